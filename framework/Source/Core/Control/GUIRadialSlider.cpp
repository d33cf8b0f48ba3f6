/*
 * A radial bar that the user sets by touch. The press, click, drag and drag-end handlers each turn
 * the touch point into an angle around the control's centre, fit that angle into the arc, and set
 * the range level from it. m_bSelfUpdate is held true while that level is written, so
 * CalculateHandle returns at once if it is reached during the update. Drawing does nothing for an
 * empty range; otherwise it draws the bar and blits the knob at the moving end of the fill, and
 * also at the fixed end when the slider is double-ended. The knob image is freed in the
 * destructor, swapped by the setter, and released and requested again when a record is read.
 */
#include "GUIRadialSlider.h"

#include <cmath>
#include <cstdint>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
const float cvDegreesPerRadian = 180.0f / 3.1415927f;
const float cvRadiansPerDegree = 3.1415927f / 180.0f;
} // namespace

CGUIRadialSlider::CGUIRadialSlider()
    : CGUIRadialBar(), m_eImageKnob(DUMMY_IMAGE), m_bDoubleEnded(false), m_vKnobWidth(0.0f), m_vKnobHeight(0.0f),
      m_kHandle1(), m_kHandle2(), m_bSelfUpdate(false), m_eMovingHandle(MP_NONE), m_vCurrentAngle(0.0f),
      m_vCurrentAngle2(0.0f), m_vCurrentDrawAngle(0.0f), m_vCurrentDrawAngle2(0.0f)
{
    Init("GUIRadialSlider");
}

CGUIRadialSlider::~CGUIRadialSlider()
{
    CGUIControlHelper::FreeImage(m_eImageKnob);
}

void CGUIRadialSlider::SetKnobImage(ImageResource_t eImage)
{
    CGUIControlHelper::ReplaceImage(m_eImageKnob, eImage);
    CalculateImageSizes();
    CalculateHandle();
}

void CGUIRadialSlider::SetDoubleEnded(bool bDoubleEnded)
{
    m_bDoubleEnded = bDoubleEnded;
    InvalidateArea();
}

bool CGUIRadialSlider::SetValue(const CGUIValue& kValue)
{
    m_kRange.SetValue(kValue.ToInt());
    CheckForValueChange();
    CalculateHandle();
    return true;
}

void CGUIRadialSlider::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    CalculateHandle();
}

void CGUIRadialSlider::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    CalculateHandle();
}

void CGUIRadialSlider::CalculateHandle()
{
    if (m_bSelfUpdate)
    {
        return;
    }
    // The handle runs along the width over the range's span; an empty range
    // leaves it at the start.
    const int64_t lSpan = static_cast<int64_t>(m_kRange.GetMaxValue()) - m_kRange.GetMinValue();
    float vX = 0.0f;
    if (lSpan != 0)
    {
        const int64_t lOffset = static_cast<int64_t>(m_kRange.GetValue()) - m_kRange.GetMinValue();
        // The handle moves across the width minus the knob's width; for example width 200, knob
        // 20, range 0..100 and value 50 give x = 50 * 180 / 100 = 90.
        vX = static_cast<float>(lOffset) * (GetWidth() - m_vKnobWidth) / static_cast<float>(lSpan);
    }
    // The handle is centred vertically.
    m_kHandle1.MoveTo(vX, (GetHeight() - m_vKnobHeight) / 2.0f);
    InvalidateArea();
}

void CGUIRadialSlider::CalculateImageSizes()
{
    m_vKnobWidth = CGUIControlHelper::ImgWidth(m_eImageKnob);
    m_vKnobHeight = CGUIControlHelper::ImgHeight(m_eImageKnob);
    m_kHandle1.SetWidth(m_vKnobWidth);
    m_kHandle1.SetHeight(m_vKnobHeight);
    m_kHandle2.SetWidth(m_vKnobWidth);
    m_kHandle2.SetHeight(m_vKnobHeight);
    InvalidateArea();
}

float CGUIRadialSlider::GetAngle(float vAbsX, float vAbsY) const
{
    // Screen y grows downward, so the y offset from the centre is negated; this makes atan2
    // measure angles counterclockwise, with 0 pointing right.
    const float vDY = GetHeight() / 2.0f - (vAbsY - GetAbsYPos());
    const float vDX = (vAbsX - GetAbsXPos()) - GetWidth() / 2.0f;
    // Angles are counted from the end angle, and 360 is added once if the result is negative. With
    // end angle -45, a point straight above the centre gives 90 + 45 = 135, and a point straight
    // below gives -90 + 45 = -45, then 315.
    float vAngle = std::atan2(vDY, vDX) * cvDegreesPerRadian - m_vEndAngle;
    if (vAngle < 0.0f)
    {
        vAngle += 360.0f;
    }
    return vAngle;
}

void CGUIRadialSlider::CalculateValues()
{
    const float vTotal = m_vTotalAngle;
    // A ring without an arc has no angle to pick a value from.
    if (!(vTotal > 0.0f))
    {
        return;
    }
    float vAngle = m_vCurrentAngle;
    // With a total of 270 the gap spans 270..360 and its middle is 315, so an angle of 300 snaps
    // to 270 and an angle of 330 snaps to 0.
    if (vAngle > vTotal)
    {
        // In the gap of the ring: the nearer end of the arc.
        vAngle = (vAngle > vTotal + (360.0f - vTotal) / 2.0f) ? 0.0f : vTotal;
    }
    const float vLevel = vAngle / vTotal;
    // The flag stays set until the value change has been reported.
    m_bSelfUpdate = true;
    // Angles are counted from the end angle, so the fraction is the level when the base is at
    // maximum and 1 minus it otherwise; for example 135 of 270 gives 0.5 either way.
    m_kRange.SetLevel((m_kRange.GetBase() == CGUIRange::BASE_AT_MAXIMUM) ? vLevel : 1.0f - vLevel);
    CheckForValueChange();
    m_bSelfUpdate = false;
}

void CGUIRadialSlider::TakeTouch(float vAbsX, float vAbsY)
{
    m_vCurrentAngle = GetAngle(vAbsX, vAbsY);
    CalculateValues();
    InvalidateArea();
}

bool CGUIRadialSlider::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    TakeTouch(vAbsX, vAbsY);
    return true;
}

bool CGUIRadialSlider::DoClick(const float& vAbsX, const float& vAbsY)
{
    TakeTouch(vAbsX, vAbsY);
    return true;
}

bool CGUIRadialSlider::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    TakeTouch(vAbsX, vAbsY);
    return true;
}

bool CGUIRadialSlider::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    TakeTouch(vAbsX, vAbsY);
    m_eMovingHandle = MP_NONE;
    return true;
}

void CGUIRadialSlider::BlitKnob(float vAngle)
{
    // The knob is centred on the middle of the bar's thickness, for example at radius 100 - 5 = 95
    // for width 200 and bar width 10. Its y is subtracted because screen y grows downward, and
    // half the knob's size is taken off so the image is centred on that point.
    const float vRadius = GetWidth() / 2.0f - m_vBarWidth / 2.0f;
    const float vRad = vAngle * cvRadiansPerDegree;
    const float vX = GetAbsXPos() + GetWidth() / 2.0f + vRadius * std::cos(vRad) - m_vKnobWidth / 2.0f;
    const float vY = GetAbsYPos() + GetHeight() / 2.0f - vRadius * std::sin(vRad) - m_vKnobHeight / 2.0f;
    CGUIControlHelper::Gfx().BlitImg(m_eImageKnob, vX, vY);
}

bool CGUIRadialSlider::DoDraw()
{
    // An empty range draws nothing, not even the unfilled ring.
    if (m_kRange.GetMaxValue() == m_kRange.GetMinValue())
    {
        return true;
    }
    return CGUIRadialBar::DoDraw();
}

void CGUIRadialSlider::DrawFilled()
{
    CGUIControlHelper::Gfx().SetForegroundColor(GetColorValue(INDEX_FILLEDCOLOR));
    // The fixed end goes to m_vCurrentDrawAngle2 and the moving end to m_vCurrentDrawAngle; both
    // stay stored after drawing.
    FilledAngles(m_vCurrentDrawAngle2, m_vCurrentDrawAngle);
    DrawPart(m_vCurrentDrawAngle2, m_vCurrentDrawAngle);
    if (m_bDoubleEnded)
    {
        BlitKnob(m_vCurrentDrawAngle2);
    }
    BlitKnob(m_vCurrentDrawAngle);
}

void CGUIRadialSlider::ReadFromStream()
{
    // The current knob is released and reset before reading. The new ID is requested only after
    // the closing tag, and then the knob sizes and the handle position are recomputed from it.
    CGUIControlHelper::FreeImage(m_eImageKnob);
    m_eImageKnob = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(RADIALSLIDER_CLASS_VERSION, RADIALSLIDER_CLASS_MIN_VERSION);
    CGUIRadialBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUIRadialSlider");
    const ImageResource_t eKnob = rkReader.ReadImageID("ImageKnob");
    rkReader.DeleteCommentTag("/GUIRadialSlider");
    m_eImageKnob = eKnob;
    CGUIControlHelper::RequestImage(m_eImageKnob);
    CalculateImageSizes();
    CalculateHandle();
}

void CGUIRadialSlider::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_RADIALSLIDER, RADIALSLIDER_CLASS_VERSION);
    CGUIRadialBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIRadialSlider");
    rkWriter.WriteImageID(m_eImageKnob, "ImageKnob");
    rkWriter.WriteCommentTag("/GUIRadialSlider");
    WriteStreamingFooter(bWriteClassID);
}
