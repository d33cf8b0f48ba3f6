/*
 * Implements a slider whose knob moves along an arc of a circle centred in the control. The
 * integer value in m_kRange maps to m_vAngle through guidial::ValueAngle (UpdateAngle). That angle
 * maps to m_kKnobRect at m_vRadius from the centre (CalculateKnobRect). Pointer input runs the
 * other way: guidial::TouchAngle gives an angle, and UpdateValue turns it back into a value
 * through guidial::SliderValue. Setters for geometry and range change their field, recompute the
 * angle and then the knob rectangle in that order, since the rectangle is built from the angle.
 * m_kImages holds a background image and four knob images, one for each state.
 */
#include "GUICircularSlider.h"

#include <cmath>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIDialMapping.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

CGUICircularSlider::CGUICircularSlider()
    : CGUIAbstractBar(), m_kKnobRect(0.0f, 0.0f, 0.0f, 0.0f), m_kImages(), m_vKnobSize(10.0f),
      m_vMinimumKnobSize(10.0f), m_bSmoothControl(false), m_vRadius(0.0f), m_vStartAngle(0.0f), m_vEndAngle(0.0f),
      m_vAngle(0.0f)
{
    // Defaults: radius 80, a full sweep from 0 to 360 degrees, value 0 in the range 0 to 10, step
    // 1.
    Init(80.0f, 0.0f, 360.0f, 0, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
}

// The held images are freed as m_kImages goes.
CGUICircularSlider::~CGUICircularSlider() {}

void CGUICircularSlider::Init(const float& vRadius, const float& vStartAngle, const float& vEndAngle,
                              const int& iValue, const int& iMin, const int& iMax, const unsigned& uiStepSize,
                              CGUIRange::Base_t eBase)
{
    SetXMLTag("GUICircularSlider");
    // Images are released before the standard set may be loaded, so calling Init again does not
    // keep the old set.
    DeInit();
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    // The minimum is set before SetKnobSize runs below, so the global knob size is clamped against
    // 10. Smooth control is turned off first, so every CalculateKnobRect call in Init takes its
    // angle from the value.
    m_vMinimumKnobSize = 10.0f;
    m_vKnobSize = 10.0f;
    m_bSmoothControl = false;
    m_vRadius = vRadius;
    m_vStartAngle = vStartAngle;
    m_vEndAngle = vEndAngle;
    UpdateAngle();
    SetKnobSize(static_cast<float>(CGUIControlHelper::GlobalInt(GUI_PROP_SLIDER_KNOB_SIZE)));
    // CheckForValueChange runs after each range, base, step and value change, so each one is
    // checked on its own rather than only the final result.
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
    m_kRange.SetBase(eBase);
    CheckForValueChange();
    m_kRange.SetStepSize(uiStepSize);
    CheckForValueChange();
    m_kRange.SetValue(iValue);
    CheckForValueChange();
    // The knob starts at the value's place.
    CalculateKnobRect();
}

void CGUICircularSlider::DeInit()
{
    m_kImages.Release();
}

void CGUICircularSlider::SetImages(const ImageResource_t& eBackground, const ImageResource_t& eKnobNormal,
                                   const ImageResource_t& eKnobHighlighted, const ImageResource_t& eKnobPressed,
                                   const ImageResource_t& eKnobGrayedOut)
{
    const ImageResource_t aeImages[NUM_IMAGES] = {eBackground, eKnobNormal, eKnobHighlighted, eKnobPressed,
                                                  eKnobGrayedOut};
    m_kImages.SetKeepingLoaded(aeImages);
    // The knob size follows the height of the normal knob image, but SetKnobSize still keeps it at
    // or above the minimum.
    SetKnobSize(CGUIControlHelper::ImgHeight(m_kImages[IMG_KNOB_NORMAL]));
    InvalidateArea();
}

void CGUICircularSlider::SetStandardImages()
{
    SetImages(IMG_STDCTRL_SLD_BG, IMG_STDCTRL_SLD_KNOB_NORMAL, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED,
              IMG_STDCTRL_SLD_KNOB_PRESSED, DUMMY_IMAGE);
}

void CGUICircularSlider::SetKnobSize(const float& vSize)
{
    // With the minimum at 10, a size of 6 becomes 10 and a size of 24 stays 24.
    m_vKnobSize = (vSize > m_vMinimumKnobSize) ? vSize : m_vMinimumKnobSize;
    // The knob rectangle takes the new size at once.
    CalculateKnobRect();
}

void CGUICircularSlider::SetRange(const int& iMin, const int& iMax)
{
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
    // A new range moves the value's place on the arc, so the angle must be recomputed before the
    // knob rectangle.
    UpdateAngle();
    CalculateKnobRect();
}

void CGUICircularSlider::SetRadius(float vRadius)
{
    // Only the knob position depends on the radius; the angle is left as it is.
    m_vRadius = vRadius;
    CalculateKnobRect();
}

void CGUICircularSlider::SetStartAngle(float vAngle)
{
    m_vStartAngle = vAngle;
    UpdateAngle();
    CalculateKnobRect();
}

void CGUICircularSlider::SetEndAngle(float vAngle)
{
    m_vEndAngle = vAngle;
    UpdateAngle();
    CalculateKnobRect();
}

bool CGUICircularSlider::SetValue(const CGUIValue& kValue)
{
    // The value is taken as an integer, and the call reports success for any input.
    m_kRange.SetValue(kValue.ToInt());
    CheckForValueChange();
    UpdateAngle();
    CalculateKnobRect();
    return true;
}

void CGUICircularSlider::UpdateAngle()
{
    m_vAngle = guidial::ValueAngle(m_kRange, m_vStartAngle, m_vEndAngle);
    // The result is clamped to the arc. With start -90 and end 90, any angle above 90 is drawn at
    // 90.
    if (m_vAngle < m_vStartAngle)
    {
        m_vAngle = m_vStartAngle;
    }
    if (m_vAngle > m_vEndAngle)
    {
        m_vAngle = m_vEndAngle;
    }
    InvalidateArea();
}

void CGUICircularSlider::CalculateKnobRect()
{
    // With smooth control off, the knob snaps to the angle of the stored value. With it on, the
    // knob uses m_vAngle as last set, for example by a touch.
    if (!m_bSmoothControl)
    {
        UpdateAngle();
    }
    // The 90 degrees are subtracted so that angle 0 sits at the top. With a control 200 by 200 and
    // radius 80, angle 0 gives a centre of (100, 20) and angle 90 gives (180, 100). The rectangle
    // is relative to the control.
    const float vPsi = (m_vAngle - 90.0f) * 0.017453292f;
    const float vCenterX = GetWidth() / 2.0f + m_vRadius * std::cos(vPsi);
    const float vCenterY = GetHeight() / 2.0f + m_vRadius * std::sin(vPsi);
    const float vHalf = m_vKnobSize / 2.0f;
    m_kKnobRect = CGUIRect(vCenterX - vHalf, vCenterY - vHalf, vCenterX + vHalf, vCenterY + vHalf);
    InvalidateArea();
}

void CGUICircularSlider::UpdateValue()
{
    // A touch outside the arc is clamped to its nearest end before it is converted to a value.
    if (m_vAngle < m_vStartAngle)
    {
        m_vAngle = m_vStartAngle;
    }
    if (m_vAngle > m_vEndAngle)
    {
        m_vAngle = m_vEndAngle;
    }
    m_kRange.SetValue(guidial::SliderValue(m_kRange, m_vAngle, m_vStartAngle, m_vEndAngle));
    CheckForValueChange();
    CalculateKnobRect();
    InvalidateArea();
}

bool CGUICircularSlider::TakeTouch(const float& vAbsX, const float& vAbsY)
{
    // Every pointer handler below goes through here, so a press, a click, each drag step and the
    // drag end all set the value from the point.
    m_vAngle = guidial::TouchAngle(*this, vAbsX, vAbsY);
    UpdateValue();
    return true;
}

bool CGUICircularSlider::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    return TakeTouch(vAbsX, vAbsY);
}

bool CGUICircularSlider::DoClick(const float& vAbsX, const float& vAbsY)
{
    return TakeTouch(vAbsX, vAbsY);
}

bool CGUICircularSlider::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    return TakeTouch(vAbsX, vAbsY);
}

bool CGUICircularSlider::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    return TakeTouch(vAbsX, vAbsY);
}

bool CGUICircularSlider::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    if (m_kImages[IMG_BACKGROUND] != DUMMY_IMAGE)
    {
        rkGfx.BlitImgExt(m_kImages[IMG_BACKGROUND], GetAbsRect(), true, 255);
    }
    ImageResource_t eKnob = m_kImages[IMG_KNOB_NORMAL];
    // Priority runs pressed, then highlighted or focussed, then grayed out, then normal. The
    // standard set uses DUMMY_IMAGE for grayed out, so no knob is drawn in that state.
    if (IsPressed())
    {
        eKnob = m_kImages[IMG_KNOB_PRESSED];
    }
    else if (IsHighlighted() || IsFocussed())
    {
        eKnob = m_kImages[IMG_KNOB_HIGHLIGHTED];
    }
    else if (IsGrayedOut())
    {
        eKnob = m_kImages[IMG_KNOB_GRAYEDOUT];
    }
    if (eKnob != DUMMY_IMAGE)
    {
        // The knob rectangle is relative to the control, so it is shifted by the control's
        // absolute position here.
        const float vX = GetAbsXPos();
        const float vY = GetAbsYPos();
        rkGfx.BlitImgExt(eKnob,
                         CGUIRect(vX + m_kKnobRect.GetX1(), vY + m_kKnobRect.GetY1(), vX + m_kKnobRect.GetX2(),
                                  vY + m_kKnobRect.GetY2()),
                         false, 255);
    }
    return true;
}

void CGUICircularSlider::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(CIRCULARSLIDER_CLASS_VERSION, CIRCULARSLIDER_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUICircularSlider");
    m_bSmoothControl = rkReader.ReadBool("SmoothControl");
    ImageResource_t aeImages[NUM_IMAGES];
    aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("ImageIDBackground");
    aeImages[IMG_KNOB_NORMAL] = rkReader.ReadImageID("ImageIDKnobNormal");
    aeImages[IMG_KNOB_HIGHLIGHTED] = rkReader.ReadImageID("ImageIDKnobHighlighted");
    aeImages[IMG_KNOB_PRESSED] = rkReader.ReadImageID("ImageIDKnobPressed");
    aeImages[IMG_KNOB_GRAYEDOUT] = rkReader.ReadImageID("ImageIDKnobGrayedOut");
    m_vRadius = rkReader.ReadFloat("CircleRadius");
    m_vStartAngle = rkReader.ReadFloat("StartAngle");
    m_vEndAngle = rkReader.ReadFloat("EndAngle");
    rkReader.DeleteCommentTag("/GUICircularSlider");
    // An arc given with start after end is shifted so that start is at most end. For example,
    // start 270 and end 90 become -90 to 90, which passes through the top. The shifted start is
    // what WriteToStream stores, so reading the record again does not shift it twice.
    if (m_vStartAngle > m_vEndAngle)
    {
        m_vStartAngle -= 360.0f;
    }
    m_kImages.Set(aeImages);
    // The record's knob is as wide as its image, whatever the minimum.
    m_vKnobSize = CGUIControlHelper::ImgWidth(m_kImages[IMG_KNOB_NORMAL]);
    UpdateAngle();
    CalculateKnobRect();
}

void CGUICircularSlider::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CIRCULARSLIDER, CIRCULARSLIDER_CLASS_VERSION);
    // The fields are written in exactly the order ReadFromStream reads them, and the two must
    // change together.
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUICircularSlider");
    rkWriter.WriteBool(m_bSmoothControl, "SmoothControl");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "ImageIDBackground");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_NORMAL], "ImageIDKnobNormal");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_HIGHLIGHTED], "ImageIDKnobHighlighted");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_PRESSED], "ImageIDKnobPressed");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_GRAYEDOUT], "ImageIDKnobGrayedOut");
    rkWriter.WriteFloat(m_vRadius, "CircleRadius");
    rkWriter.WriteFloat(m_vStartAngle, "StartAngle");
    rkWriter.WriteFloat(m_vEndAngle, "EndAngle");
    rkWriter.WriteCommentTag("/GUICircularSlider");
    WriteStreamingFooter(bWriteClassID);
}
