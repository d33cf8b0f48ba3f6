/*
 * A horizontal or vertical slider bar that maps positions along a track to integer values of its
 * range. SetSliderTrackDistance keeps the track's two knob positions consistent with the size, the
 * knob size and the orientation. DoDraw draws the track and stores the knob's absolute rectangle,
 * and DoButtonDown then hit-tests against that stored rectangle. Press, drag and click events move
 * the value either by jumping to the pointer or by stepping a fixed distance toward it. While
 * dragging, the knob follows the pointer; when the drag ends, it snaps back to the value's
 * position. Streaming reads several record layouts and writes the newest.
 */
#include "GUIBaseSlider.h"

#include <cmath>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Control/GUIBaseSlider";

// Rounds half up for the non-negative values of positions and sizes.
float Round(float vValue)
{
    // For example, 2.5 rounds to 3 and 2.4 to 2.
    return std::trunc(vValue + 0.5f);
}
} // namespace

CGUIBaseSlider::CGUIBaseSlider() : CGUIAbstractBar(), m_eStyle(CGUICommonEnums::OR_HORIZONTAL)
{
    // The default constructor passes the range's own current settings back through Init, so they
    // are kept while the geometry fields get their start values.
    Init(m_kRange.GetValue(), m_kRange.GetMinValue(), m_kRange.GetMaxValue(), m_kRange.GetStepSize(),
         m_kRange.GetBase());
}

CGUIBaseSlider::CGUIBaseSlider(CGUICompositeObject* pkParent, const CGUIRect& kRect, int iValue, int iMin,
                               int iMax, unsigned int uiStepSize, CGUIRange::Base_t eBase,
                               CGUICommonEnums::Orientation_t eOrientation, const ObjectHandle_t& eID)
    : CGUIAbstractBar(pkParent, kRect, eID), m_eStyle(eOrientation)
{
    Init(iValue, iMin, iMax, uiStepSize, eBase);
}

CGUIBaseSlider::CGUIBaseSlider(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                               const float& vWidth, const float& vHeight, int iValue, int iMin, int iMax,
                               unsigned int uiStepSize, CGUIRange::Base_t eBase,
                               CGUICommonEnums::Orientation_t eOrientation, const ObjectHandle_t& eID)
    : CGUIAbstractBar(pkParent, vX, vY, vWidth, vHeight, eID), m_eStyle(eOrientation)
{
    Init(iValue, iMin, iMax, uiStepSize, eBase);
}

CGUIBaseSlider::~CGUIBaseSlider()
{
}

void CGUIBaseSlider::Init(int iValue, int iMin, int iMax, unsigned int uiStepSize, CGUIRange::Base_t eBase)
{
    SetXMLTag("GUIBaseSlider");
    m_vSliderTrackDistance = 0.0f;
    m_vSliderMinPos = 0.0f;
    m_vSliderMaxPos = 0.0f;
    m_vDiffKnobMouse = 0.0f;
    m_vKnobSizeHorizontal = 0.0f;
    m_vKnobSizeVertical = 0.0f;
    // The minimum is set before the knob sizes, because the knob setters clamp against it.
    m_vMinimumKnobSize = 10.0f;
    const float vKnobSize = static_cast<float>(CGUIControlHelper::GlobalInt(GUI_PROP_SLIDER_KNOB_SIZE));
    SetKnobSizeHorizontal(vKnobSize);
    SetKnobSizeVertical(vKnobSize);
    m_bDraggingMode = false;
    m_bStartOnKnob = false;
    m_eSliderMode = SM_JUMPTOCLICK;
    m_iScrollDistance = 40;
    // Base, range and step are applied before the value, so the value is set within the final
    // range.
    SetBase(eBase);
    SetRange(iMin, iMax);
    SetStepSize(uiStepSize);
    CGUIAbstractBar::SetValue(CGUIValue(iValue));
}

float CGUIBaseSlider::GetSliderTrackLength() const
{
    return std::fabs(m_vSliderMaxPos - m_vSliderMinPos);
}

void CGUIBaseSlider::SetSliderTrackDistance(float vDistance)
{
    const float vOldMin = m_vSliderMinPos;
    const float vOldMax = m_vSliderMaxPos;
    const float vOldDistance = m_vSliderTrackDistance;
    m_vSliderMinPos = vDistance;
    m_vSliderTrackDistance = vDistance;
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // The track runs from the distance to the far side minus the knob and the distance. With
        // width 200, knob 10 and distance 5, it runs from 5 to 185.
        m_vSliderMaxPos = GetWidth() - m_vKnobSizeHorizontal - vDistance;
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        m_vSliderMaxPos = GetHeight() - m_vKnobSizeVertical - vDistance;
    }
    // In a control too small for the track, say width 12 with knob 10 and distance 5, the far
    // position is -3. The two are swapped to -3 and 5 so that min stays below max.
    if (m_vSliderMaxPos < vDistance)
    {
        m_vSliderMinPos = m_vSliderMaxPos;
        m_vSliderMaxPos = vDistance;
    }
    // Redraws only when one of the three positions actually changed.
    if ((vOldMin != m_vSliderMinPos) || (vOldMax != m_vSliderMaxPos) || (vOldDistance != m_vSliderTrackDistance))
    {
        InvalidateArea();
    }
}

void CGUIBaseSlider::SetKnobSizeHorizontal(const float& vSize)
{
    // The minimum applies only to the knob's extent along the track. The size across the track is
    // taken as given.
    m_vKnobSizeHorizontal = ((m_eStyle == CGUICommonEnums::OR_HORIZONTAL) && (vSize < m_vMinimumKnobSize))
                                ? m_vMinimumKnobSize
                                : vSize;
    SetSliderTrackDistance(m_vSliderTrackDistance);
}

void CGUIBaseSlider::SetKnobSizeVertical(const float& vSize)
{
    m_vKnobSizeVertical =
        ((m_eStyle == CGUICommonEnums::OR_VERTICAL) && (vSize < m_vMinimumKnobSize)) ? m_vMinimumKnobSize : vSize;
    SetSliderTrackDistance(m_vSliderTrackDistance);
}

void CGUIBaseSlider::SetWidth(const float& vWidth)
{
    // The track is recomputed only when the width lies along the track's axis; a vertical slider
    // keeps its track.
    CGUIObject::SetWidth(vWidth);
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        SetSliderTrackDistance(m_vSliderTrackDistance);
    }
}

void CGUIBaseSlider::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        SetSliderTrackDistance(m_vSliderTrackDistance);
    }
}

CGUIRect CGUIBaseSlider::CalculateKnobRect()
{
    const float vLength = GetSliderTrackLength();
    const float vLevel = m_kRange.GetLevel();
    const bool bBaseAtMin = (m_kRange.GetBase() == CGUIRange::BASE_AT_MINIMUM);
    const float vLow = (m_vSliderMinPos < m_vSliderMaxPos) ? m_vSliderMinPos : m_vSliderMaxPos;
    const float vHigh = (m_vSliderMinPos < m_vSliderMaxPos) ? m_vSliderMaxPos : m_vSliderMinPos;
    float vX = 0.0f;
    float vY = 0.0f;
    // While dragging, the knob is centred on the drag point and kept between the track ends.
    // Otherwise it sits at the range level. For example, with level 0.25, min 5 and length 180,
    // the knob is at 5 + 45 = 50, or at 5 + 135 = 140 when the base is at the maximum.
    auto Along = [&](float vDragCoordinate, float vKnobSize) {
        if (m_bDraggingMode)
        {
            float vPos = vDragCoordinate - vKnobSize * 0.5f;
            vPos = (vPos < vLow) ? vLow : ((vPos > vHigh) ? vHigh : vPos);
            return vPos;
        }
        return m_vSliderMinPos + (bBaseAtMin ? vLevel : 1.0f - vLevel) * vLength;
    };
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        vX = Along(m_kRelDraggingPoint.m_vX, m_vKnobSizeHorizontal);
        // Across the track, the knob is centred in the control.
        vY = GetHeight() * 0.5f - m_vKnobSizeVertical * 0.5f;
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        vY = Along(m_kRelDraggingPoint.m_vY, m_vKnobSizeVertical);
        vX = GetWidth() * 0.5f - m_vKnobSizeHorizontal * 0.5f;
    }
    vX = Round(vX);
    vY = Round(vY);
    return CGUIRect(vX, vY, vX + Round(m_vKnobSizeHorizontal), vY + Round(m_vKnobSizeVertical));
}

int CGUIBaseSlider::ValueAt(float vAbsX, float vAbsY) const
{
    const int iMin = m_kRange.GetMinValue();
    const int iMax = m_kRange.GetMaxValue();
    // The span is computed in double, because iMax - iMin can exceed int for wide ranges.
    const double dUnits = static_cast<double>(iMax) - static_cast<double>(iMin);
    const double dLength = static_cast<double>(GetSliderTrackLength());
    // No range, or no track to spread it over: the degenerate value.
    if (dUnits == 0.0)
    {
        return 0;
    }
    double dOffset = 0.0;
    if (dLength > 0.0)
    {
        // For min 0, max 100, a track of 200 starting at 5 and a knob of 10, a horizontal press at
        // relative x 110 gives (110 - 5 - 5) / 2 = 50. That is 50 with the base at the minimum and
        // 100 - 50 = 50 with it at the maximum.
        const double dPixelsPerUnit = dLength / dUnits;
        if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
        {
            dOffset = (vAbsX - GetAbsXPos() - m_vSliderMinPos - m_vKnobSizeHorizontal * 0.5f) / dPixelsPerUnit;
        }
        else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
        {
            dOffset = (vAbsY - GetAbsYPos() - m_vSliderMinPos - m_vKnobSizeVertical * 0.5f) / dPixelsPerUnit;
        }
    }
    // Floor for one base and ceiling for the other round a press between two units toward the
    // base, and the result is then clamped into the range. With a zero-length track the offset
    // stays 0, so the result is iMin or iMax depending on the base.
    double dValue = (m_kRange.GetBase() == CGUIRange::BASE_AT_MINIMUM) ? iMin + std::floor(dOffset)
                                                                       : iMax - std::ceil(dOffset);
    dValue = (dValue < iMin) ? iMin : ((dValue > iMax) ? iMax : dValue);
    return static_cast<int>(dValue);
}

void CGUIBaseSlider::SetSliderPos(const float& vAbsX, const float& vAbsY)
{
    CGUIAbstractBar::SetValue(CGUIValue(ValueAt(vAbsX, vAbsY)));
    // The relative point is what CalculateKnobRect centres the knob on while dragging.
    m_kRelDraggingPoint = CGUIPoint(vAbsX - GetAbsXPos(), vAbsY - GetAbsYPos());
    InvalidateArea();
}

bool CGUIBaseSlider::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // m_kKnobAbsRect is set by DoDraw, so the hit test uses the knob as last drawn, with half-open
    // bounds.
    const CGUIRect& kKnob = m_kKnobAbsRect;
    const bool bHit = kKnob.IsComprehensive() && (kKnob.GetWidth() > 0.0f) && (kKnob.GetHeight() > 0.0f) &&
                      (kKnob.GetX1() <= vAbsX) && (vAbsX < kKnob.GetX2()) && (kKnob.GetY1() <= vAbsY) &&
                      (vAbsY < kKnob.GetY2());
    if (!bHit)
    {
        return false;
    }
    m_bStartOnKnob = true;
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // Stores how far the press lies from the knob's centre. DoDrag subtracts this so the knob
        // keeps the spot where it was grabbed.
        m_vDiffKnobMouse = vAbsX - (kKnob.GetX1() + m_vKnobSizeHorizontal * 0.5f);
        return true;
    }
    if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        m_vDiffKnobMouse = vAbsY - (kKnob.GetY1() + m_vKnobSizeVertical * 0.5f);
        return true;
    }
    return false;
}

bool CGUIBaseSlider::DoClick(const float& vAbsX, const float& vAbsY)
{
    m_bStartOnKnob = false;
    switch (m_eSliderMode)
    {
    case SM_JUMPTOCLICK:
        // A click that ends a drag changes nothing, because the drag has already set the value.
        if (m_bDraggingMode)
        {
            return false;
        }
        CGUIAbstractBar::SetValue(CGUIValue(ValueAt(vAbsX, vAbsY)));
        return true;
    case SM_SCROLLTOCLICK:
    {
        if (m_bDraggingMode)
        {
            return false;
        }
        if (m_kKnobAbsRect.IsInside(vAbsX, vAbsY))
        {
            return true;
        }
        const int iValue = m_kRange.GetValue();
        // The value steps m_iScrollDistance toward the click. At value 50 with the default
        // distance of 40, a click resolving below 50 asks for 10, and a click resolving above it
        // asks for 90.
        const int iNew = (ValueAt(vAbsX, vAbsY) < iValue) ? iValue - m_iScrollDistance : iValue + m_iScrollDistance;
        SetValue(CGUIValue(iNew));
        return true;
    }
    default:
        CGUITrace::Log("WARNING: ", "invalid state\n", cpcSourceFile, Vok_String(__LINE__));
        return false;
    }
}

bool CGUIBaseSlider::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    m_bDraggingMode = true;
    // In scroll mode only a drag that began on the knob moves it. In jump mode any drag does.
    if ((m_eSliderMode == SM_JUMPTOCLICK) || ((m_eSliderMode == SM_SCROLLTOCLICK) && m_bStartOnKnob))
    {
        float vX = vAbsX;
        float vY = vAbsY;
        if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
        {
            vX -= m_vDiffKnobMouse;
        }
        else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
        {
            vY -= m_vDiffKnobMouse;
        }
        SetSliderPos(vX, vY);
        return true;
    }
    return false;
}

bool CGUIBaseSlider::DoDragEnd(const float&, const float&)
{
    if (!m_bDraggingMode)
    {
        return false;
    }
    // Clearing the dragging mode and redrawing moves the knob from the pointer back to the
    // position of its value.
    m_bDraggingMode = false;
    m_bStartOnKnob = false;
    InvalidateArea();
    return true;
}

bool CGUIBaseSlider::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    rkGfx.SetForegroundColor(47, 47, 47, 255);
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // The track runs between the knob centres at its two ends, with 10-unit ticks across it at
        // each end.
        const float vX1 = vAX + m_vSliderMinPos + m_vKnobSizeHorizontal * 0.5f;
        const float vX2 = vAX + m_vSliderMaxPos + m_vKnobSizeHorizontal * 0.5f;
        const float vY = vAY + GetHeight() * 0.5f;
        rkGfx.Line(CGUIRect(vX1, vY, vX2, vY));
        rkGfx.Line(CGUIRect(vX1, vY - 5.0f, vX1, vY + 5.0f));
        rkGfx.Line(CGUIRect(vX2, vY - 5.0f, vX2, vY + 5.0f));
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        const float vY1 = vAY + m_vSliderMinPos + m_vKnobSizeVertical * 0.5f;
        const float vY2 = vAY + m_vSliderMaxPos + m_vKnobSizeVertical * 0.5f;
        const float vX = vAX + GetWidth() * 0.5f;
        rkGfx.Line(CGUIRect(vX, vY1, vX, vY2));
        rkGfx.Line(CGUIRect(vX - 5.0f, vY1, vX + 5.0f, vY1));
        rkGfx.Line(CGUIRect(vX - 5.0f, vY2, vX + 5.0f, vY2));
    }
    else
    {
        // An unknown orientation draws nothing and leaves the stored knob rectangle as it was.
        return false;
    }
    // The knob is stored in absolute coordinates for DoButtonDown and DoClick. The rectangle is
    // drawn twice: once as a ring, then shrunk by 2 and filled with the state colour.
    m_kKnobAbsRect = CalculateKnobRect();
    m_kKnobAbsRect.Move(vAX, vAY);
    rkGfx.Ellipse(m_kKnobAbsRect, true);
    if (IsPressed())
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_PRESSED_COLOR);
    }
    else if (IsHighlighted() || IsFocussed())
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
    }
    else
    {
        CGUIControlHelper::SetColor(GUI_PROP_DEFAULT_COLOR);
    }
    m_kKnobAbsRect.Expand(-2.0f, CGUIRect::EXPAND_ALL);
    rkGfx.Ellipse(m_kKnobAbsRect, true);
    return true;
}

void CGUIBaseSlider::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(BASESLIDER_CLASS_VERSION, BASESLIDER_CLASS_MIN_VERSION);
    // Version 2 and later put the bar record first. Version 3 adds the comment tags, version 4
    // reads the orientation as an unsigned value under a new name, and version 5 adds the scroll
    // mode and distance. Older records keep the mode and distance from Init.
    if (uiVersion >= 2)
    {
        CGUIAbstractBar::ReadFromStream();
        if (uiVersion >= 3)
        {
            rkReader.DeleteCommentTag("GUIBaseSlider");
        }
        m_eStyle = static_cast<CGUICommonEnums::Orientation_t>(
            (uiVersion >= 4) ? rkReader.ReadUInt("Orientation") : static_cast<Vok_UInt>(rkReader.ReadInt("SliderOrientation")));
        m_vSliderMinPos = rkReader.ReadFloat("MinPos");
        m_vSliderMaxPos = rkReader.ReadFloat("MaxPos");
        m_vSliderTrackDistance = rkReader.ReadFloat("TrackDistance");
        if (uiVersion >= 5)
        {
            m_eSliderMode = static_cast<SliderMode_t>(rkReader.ReadUInt("ScrollMode"));
            m_iScrollDistance = rkReader.ReadInt("ScrollDistance");
        }
        if (uiVersion >= 3)
        {
            rkReader.DeleteCommentTag("/GUIBaseSlider");
        }
    }
    else
    {
        // Records before version 2 hold the slider fields before the bar record.
        m_eStyle = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadInt("SliderOrientation"));
        m_vSliderMinPos = rkReader.ReadFloat("MinPos");
        m_vSliderMaxPos = rkReader.ReadFloat("MaxPos");
        m_vSliderTrackDistance = rkReader.ReadFloat("TrackDistance");
        CGUIAbstractBar::ReadFromStream();
    }
}

void CGUIBaseSlider::WriteSliderRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the newest layout: the bar record first, then the fields inside the comment tags,
    // including the scroll mode and distance.
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIBaseSlider");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eStyle), "Orientation");
    rkWriter.WriteFloat(m_vSliderMinPos, "MinPos");
    rkWriter.WriteFloat(m_vSliderMaxPos, "MaxPos");
    rkWriter.WriteFloat(m_vSliderTrackDistance, "TrackDistance");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eSliderMode), "ScrollMode");
    rkWriter.WriteInt(m_iScrollDistance, "ScrollDistance");
    rkWriter.WriteCommentTag("/GUIBaseSlider");
}

void CGUIBaseSlider::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BASESLIDER, BASESLIDER_CLASS_VERSION);
    WriteSliderRecord();
    WriteStreamingFooter(bWriteClassID);
}
