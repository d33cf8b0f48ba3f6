/*
 * Draws and drives a rotary control over the integer range of CGUIAbstractBar. Drags set
 * m_vSmoothAngle, either from axis movement or from the touch point's angle. UpdateValue clamps
 * that angle between the start and end angles, turns it into a range value with
 * guidial::SliderValue and calls AdjustDrawAngle, which picks the drawn angle and recomputes the
 * indicator line. Value and range setters go the other way through TurnToValue and
 * guidial::ValueAngle. DoDraw blits a background and a rotated knob image, or, without a knob
 * image, draws a filled circle with a line.
 */
#include "GUIKnob.h"

#include <cmath>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIDialMapping.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// Brings a start angle below -180 into range by one turn: -200 becomes 160. Only one turn is
// added, so -600 becomes -240.
float StartAngleInRange(float vAngle)
{
    return (vAngle < -180.0f) ? vAngle + 360.0f : vAngle;
}

// The same for an end angle above 180: 200 becomes -160.
float EndAngleInRange(float vAngle)
{
    return (vAngle > 180.0f) ? vAngle - 360.0f : vAngle;
}
} // namespace

CGUIKnob::CGUIKnob()
    : CGUIAbstractBar(), CGUIColorPropertyObserver(), m_eDragOrientation(CGUICommonEnums::OR_HORIZONTAL),
      m_bAxisControl(false), m_bSmoothControl(false), m_kImages(), m_uiKnobColor(0xFF888888u),
      m_vKnobRadius(50.0f), m_uiLineColor(0xFFFF0000u), m_vLineWidth(3.0f), m_vLineLength(15.0f),
      m_vStartAngle(0.0f), m_vEndAngle(0.0f), m_vDrawAngle(0.0f), m_vSmoothAngle(0.0f), m_vLineStartX(0.0f),
      m_vLineEndX(0.0f), m_vLineStartY(0.0f), m_vLineEndY(0.0f), m_iImageWidth(0), m_iImageHeight(0)
{
    // A knob made in code starts with the range 0 to 10, value 0, step size 1 and its base at the
    // minimum.
    Init(0.0f, 360.0f, 0, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
}

// The held images are freed as m_kImages goes.
CGUIKnob::~CGUIKnob() {}

void CGUIKnob::Init(const float& vStartAngle, const float& vEndAngle, const int& iValue, const int& iMin,
                    const int& iMax, const unsigned& uiStepSize, CGUIRange::Base_t eBase)
{
    SetXMLTag("GUIKnob");
    // CheckForValueChange follows every change to m_kRange, here and in the other setters.
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
    m_kRange.SetBase(eBase);
    CheckForValueChange();
    m_kRange.SetStepSize(uiStepSize);
    CheckForValueChange();
    m_eDragOrientation = CGUICommonEnums::OR_HORIZONTAL;
    m_bAxisControl = false;
    m_bSmoothControl = false;
    // Releases any held images before the standard ones may be set.
    DeInit();
    // A knob made in code keeps the size of the standard knob image.
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    // Without the global standard-images property, no images are set here.
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_vStartAngle = StartAngleInRange(vStartAngle);
    m_vEndAngle = EndAngleInRange(vEndAngle);
    m_uiKnobColor = 0xFF888888u;
    m_vKnobRadius = 50.0f;
    m_uiLineColor = 0xFFFF0000u;
    m_vLineWidth = 3.0f;
    m_vLineLength = 15.0f;
    // SetValue places both angles for iValue, so the start and end angles must be set before it.
    SetValue(CGUIValue(iValue));
    AddColorProperty(INDEX_KNOBCOLOR, false, m_uiKnobColor, DUMMY_PROPERTY);
    AddColorProperty(INDEX_LINECOLOR, false, m_uiLineColor, DUMMY_PROPERTY);
}

void CGUIKnob::DeInit()
{
    m_kImages.Release();
}

bool CGUIKnob::IsHighlightable() const
{
    return false;
}

// The image sizes come from the knob image; DoDraw uses them as the source rectangle.
void CGUIKnob::SetImages(const ImageResource_t& eImageBG, const ImageResource_t& eImageKnob)
{
    const ImageResource_t aeImages[NUM_IMAGES] = {eImageBG, eImageKnob};
    m_kImages.SetKeepingLoaded(aeImages);
    m_iImageWidth = static_cast<int>(CGUIControlHelper::ImgWidth(m_kImages[IMG_KNOB]));
    m_iImageHeight = static_cast<int>(CGUIControlHelper::ImgHeight(m_kImages[IMG_KNOB]));
    InvalidateArea();
}

void CGUIKnob::SetStandardImages()
{
    SetImages(IMG_STDCTRL_KNOB_BG, IMG_STDCTRL_KNOB_HANDLE);
}

void CGUIKnob::SetKnobColor(Vok_UInt uiColor)
{
    m_uiKnobColor = uiColor;
    SetColorProperty(INDEX_KNOBCOLOR, uiColor);
    InvalidateArea();
}

void CGUIKnob::SetLineColor(Vok_UInt uiColor)
{
    m_uiLineColor = uiColor;
    SetColorProperty(INDEX_LINECOLOR, uiColor);
    InvalidateArea();
}

void CGUIKnob::SetKnobRadius(float vRadius)
{
    // Radius and line length move the line points, so those are recomputed; the line width does
    // not move them.
    m_vKnobRadius = vRadius;
    CalculateLinePoints();
    InvalidateArea();
}

void CGUIKnob::SetLineWidth(float vWidth)
{
    m_vLineWidth = vWidth;
    InvalidateArea();
}

void CGUIKnob::SetLineLength(float vLength)
{
    m_vLineLength = vLength;
    CalculateLinePoints();
    InvalidateArea();
}

void CGUIKnob::SetStartAngle(float vAngle)
{
    m_vStartAngle = StartAngleInRange(vAngle);
    TurnToValue();
}

void CGUIKnob::SetEndAngle(float vAngle)
{
    m_vEndAngle = EndAngleInRange(vAngle);
    TurnToValue();
}

void CGUIKnob::TurnToValue()
{
    // The same placement and limits as the drawn angle's, for either base.
    float vAngle = guidial::ValueAngle(m_kRange, m_vStartAngle, m_vEndAngle);
    vAngle = (vAngle < m_vStartAngle) ? m_vStartAngle : vAngle;
    vAngle = (vAngle > m_vEndAngle) ? m_vEndAngle : vAngle;
    // The area is redrawn only when one of the two angles changes; both are then set, so a
    // following UpdateValue starts from the value's angle.
    if ((vAngle != m_vDrawAngle) || (vAngle != m_vSmoothAngle))
    {
        InvalidateArea();
    }
    m_vSmoothAngle = vAngle;
    m_vDrawAngle = vAngle;
    CalculateLinePoints();
}

bool CGUIKnob::SetValue(const CGUIValue& kValue)
{
    // Always returns true; the value is handed to m_kRange as an int.
    m_kRange.SetValue(kValue.ToInt());
    CheckForValueChange();
    TurnToValue();
    return true;
}

void CGUIKnob::SetRange(const int& iMin, const int& iMax)
{
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
    TurnToValue();
}

void CGUIKnob::AdjustDrawAngle()
{
    // With smooth control, the knob is drawn at the dragged angle itself; otherwise it is drawn at
    // the angle of the range's current value, so it moves in steps.
    if (m_bSmoothControl)
    {
        m_vDrawAngle = m_vSmoothAngle;
    }
    else
    {
        m_vDrawAngle = guidial::ValueAngle(m_kRange, m_vStartAngle, m_vEndAngle);
    }
    if (m_vDrawAngle < m_vStartAngle)
    {
        m_vDrawAngle = m_vStartAngle;
    }
    if (m_vDrawAngle > m_vEndAngle)
    {
        m_vDrawAngle = m_vEndAngle;
    }
    CalculateLinePoints();
    InvalidateArea();
}

void CGUIKnob::CalculateLinePoints()
{
    // Phi is the angle plus 90 degrees, in radians. Together with the subtraction in DoDraw, this
    // puts angle 0 straight up: cos is 0 and sin is 1, so with radius 50 and length 15 the line
    // runs from the centre minus (0, 50) to the centre minus (0, 35). At 90 the line points right,
    // so growing angles turn clockwise on screen.
    const float vPhi = (m_vDrawAngle + 90.0f) * 0.017453292f;
    const float vCos = std::cos(vPhi);
    const float vSin = std::sin(vPhi);
    m_vLineStartX = m_vKnobRadius * vCos;
    m_vLineEndX = (m_vKnobRadius - m_vLineLength) * vCos;
    m_vLineStartY = m_vKnobRadius * vSin;
    m_vLineEndY = (m_vKnobRadius - m_vLineLength) * vSin;
}

void CGUIKnob::UpdateValue()
{
    // The dragged angle is clamped first, so dragging past an end stops there rather than
    // wrapping.
    if (m_vSmoothAngle < m_vStartAngle)
    {
        m_vSmoothAngle = m_vStartAngle;
    }
    if (m_vSmoothAngle > m_vEndAngle)
    {
        m_vSmoothAngle = m_vEndAngle;
    }
    // SliderValue maps the clamped angle back onto the range; AdjustDrawAngle then draws either
    // that angle or the value's angle.
    m_kRange.SetValue(guidial::SliderValue(m_kRange, m_vSmoothAngle, m_vStartAngle, m_vEndAngle));
    CheckForValueChange();
    AdjustDrawAngle();
    InvalidateArea();
}

bool CGUIKnob::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY)
{
    if (m_bAxisControl)
    {
        // A pixel a degree; dragging up or right turns clockwise.
        if (m_eDragOrientation == CGUICommonEnums::OR_VERTICAL)
        {
            m_vSmoothAngle -= vDeltaY;
        }
        else
        {
            m_vSmoothAngle += vDeltaX;
        }
    }
    else
    {
        // Without axis control, the knob follows the touch point: TouchAngle gives that point's
        // angle around this knob.
        m_vSmoothAngle = guidial::TouchAngle(*this, vAbsX, vAbsY);
    }
    UpdateValue();
    return true;
}

bool CGUIKnob::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    // In axis mode the drag end adds no movement; the angle built up during the drag is applied
    // once more.
    if (!m_bAxisControl)
    {
        m_vSmoothAngle = guidial::TouchAngle(*this, vAbsX, vAbsY);
    }
    UpdateValue();
    return true;
}

bool CGUIKnob::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    // The background is stretched over the control's full size.
    if (m_kImages[IMG_BACKGROUND] != DUMMY_IMAGE)
    {
        rkGfx.BlitImgExt(m_kImages[IMG_BACKGROUND], vX, vY, GetWidth(), GetHeight(), true, 255);
    }
    // The knob image is drawn from its full source size, scaled to the control and turned by
    // m_vDrawAngle; when it is drawn, the circle and line are not.
    if (m_kImages[IMG_KNOB] != DUMMY_IMAGE)
    {
        rkGfx.BlitImgExt(m_kImages[IMG_KNOB], 0u, 0u, static_cast<unsigned int>(m_iImageWidth),
                         static_cast<unsigned int>(m_iImageHeight), vX, vY, GetWidth(), GetHeight(), 255,
                         m_vDrawAngle, 0.5f, 0.5f);
        return true;
    }
    // The circle has the fixed pixel radius m_vKnobRadius around the control's centre, whatever
    // the control's size.
    const float vCenterX = GetAbsXPosCenter();
    const float vCenterY = GetAbsYPosCenter();
    rkGfx.SetForegroundColor(m_uiKnobColor);
    rkGfx.Ellipse(CGUIRect(vCenterX - m_vKnobRadius, vCenterY - m_vKnobRadius, vCenterX + m_vKnobRadius,
                           vCenterY + m_vKnobRadius),
                  true);
    rkGfx.SetLineWidth(m_vLineWidth);
    rkGfx.SetForegroundColor(m_uiLineColor);
    rkGfx.Line(CGUIRect(vCenterX - m_vLineStartX, vCenterY - m_vLineStartY, vCenterX - m_vLineEndX,
                        vCenterY - m_vLineEndY));
    return true;
}

void CGUIKnob::ReadFromStream()
{
    // Held images are released before the record is read, and the new set is held only after all
    // fields are read.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(KNOB_CLASS_VERSION, KNOB_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUIKnob");
    m_bAxisControl = rkReader.ReadBool("AxisControl");
    m_eDragOrientation = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadInt("Orientation"));
    m_bSmoothControl = rkReader.ReadBool("SmoothControl");
    ImageResource_t aeImages[NUM_IMAGES] = {};
    aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("ImageIDBackground");
    // Version 1 has no knob image, colours, radius or line fields; those keep the values already
    // held.
    if (uiVersion == 1)
    {
        // The old state images of the knob are no longer drawn.
        rkReader.ReadImageID("ImageIDKnobNormal");
        rkReader.ReadImageID("ImageIDKnobHighlighted");
        rkReader.ReadImageID("ImageIDKnobPressed");
        rkReader.ReadImageID("ImageIDKnobGrayedOut");
    }
    else
    {
        aeImages[IMG_KNOB] = rkReader.ReadImageID("ImageIDKnob");
        // The colour setters keep the fields and the colour properties in step. The radius and
        // line fields are assigned directly, and AdjustDrawAngle recomputes the line points at the
        // end.
        SetKnobColor(rkReader.ReadHex("KnobColor"));
        m_vKnobRadius = rkReader.ReadFloat("KnobRadius");
        SetLineColor(rkReader.ReadHex("LineColor"));
        m_vLineWidth = rkReader.ReadFloat("LineWidth");
        m_vLineLength = rkReader.ReadFloat("LineLength");
    }
    m_vStartAngle = StartAngleInRange(rkReader.ReadFloat("StartAngle"));
    m_vEndAngle = EndAngleInRange(rkReader.ReadFloat("EndAngle"));
    rkReader.DeleteCommentTag("/GUIKnob");
    m_kImages.Set(aeImages);
    m_iImageWidth = static_cast<int>(CGUIControlHelper::ImgWidth(m_kImages[IMG_KNOB]));
    m_iImageHeight = static_cast<int>(CGUIControlHelper::ImgHeight(m_kImages[IMG_KNOB]));
    // SetValue places the angles for the streamed value; UpdateValue then maps that angle back to
    // a value, and AdjustDrawAngle draws it.
    SetValue(CGUIValue(m_kRange.GetValue()));
    UpdateValue();
    AdjustDrawAngle();
}

void CGUIKnob::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the current version with every field, in the order the non-version-1 branch of
    // ReadFromStream reads them.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_KNOB, KNOB_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIKnob");
    rkWriter.WriteBool(m_bAxisControl, "AxisControl");
    rkWriter.WriteInt(static_cast<int>(m_eDragOrientation), "Orientation");
    rkWriter.WriteBool(m_bSmoothControl, "SmoothControl");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "ImageIDBackground");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB], "ImageIDKnob");
    rkWriter.WriteHex(m_uiKnobColor, "KnobColor");
    rkWriter.WriteFloat(m_vKnobRadius, "KnobRadius");
    rkWriter.WriteHex(m_uiLineColor, "LineColor");
    rkWriter.WriteFloat(m_vLineWidth, "LineWidth");
    rkWriter.WriteFloat(m_vLineLength, "LineLength");
    rkWriter.WriteFloat(m_vStartAngle, "StartAngle");
    rkWriter.WriteFloat(m_vEndAngle, "EndAngle");
    rkWriter.WriteCommentTag("/GUIKnob");
    WriteStreamingFooter(bWriteClassID);
}
