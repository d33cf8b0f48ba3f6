/*
 * Draws a range's value as part of a ring between a start and an end angle: first the whole arc in
 * the unfilled colour, then the filled part over it. Each setter stores its value, refreshes the
 * cached total angle when an end angle changes, and marks the area for redraw. Level turns the
 * range value into a fraction, FilledAngles turns that fraction into a fixed and a moving angle,
 * and DrawPart draws either a plain arc or a ring of the bar width between two angles. The reader
 * and the writer handle the same fields in the same order.
 */
#include "GUIRadialBar.h"

#include <cmath>

#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

// A bar built in code starts as a 270 degree ring open at the bottom, 10
// pixels wide; a record replaces all of it.
CGUIRadialBar::CGUIRadialBar()
    : CGUIAbstractBar(), CGUIColorPropertyObserver(), m_bUseArcs(false), m_bCenterFilled(false),
      m_vBarWidth(10.0f), m_vStartAngle(225.0f), m_vEndAngle(-45.0f), m_vTotalAngle(270.0f)
{
    SetXMLTag("GUIRadialBar");
    AddColorProperty(INDEX_UNFILLEDCOLOR, false, 0xFF888888u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_FILLEDCOLOR, false, 0xFFFF0000u, DUMMY_PROPERTY);
}

CGUIRadialBar::~CGUIRadialBar()
{
}

void CGUIRadialBar::Init(const char* pcXMLTag)
{
    SetFocussable(false);
    SetRange(0, 100);
    SetValue(CGUIValue(0));
    UpdateTotalAngle();
    SetXMLTag(pcXMLTag);
}

void CGUIRadialBar::UpdateTotalAngle()
{
    // Every change to either end angle must refresh this cached span, because FilledAngles scales
    // by it; with the defaults 225 and -45 it is 270.
    m_vTotalAngle = std::fabs(m_vStartAngle - m_vEndAngle);
}

void CGUIRadialBar::SetUseArcs(bool bUseArcs)
{
    m_bUseArcs = bUseArcs;
    InvalidateArea();
}

void CGUIRadialBar::SetBarWidth(float vBarWidth)
{
    m_vBarWidth = vBarWidth;
    InvalidateArea();
}

void CGUIRadialBar::SetStartAngle(float vAngle)
{
    m_vStartAngle = vAngle;
    UpdateTotalAngle();
    InvalidateArea();
}

void CGUIRadialBar::SetEndAngle(float vAngle)
{
    m_vEndAngle = vAngle;
    UpdateTotalAngle();
    InvalidateArea();
}

// Gives the value's place in the range as a fraction, so range 0..100 with value 25 gives 0.25. An
// empty range (max equal to min) gives 0 instead of dividing by zero, and both subtractions are
// done in 64 bits.
float CGUIRadialBar::Level() const
{
    const Vok_Int iMin = m_kRange.GetMinValue();
    const Vok_Int iMax = m_kRange.GetMaxValue();
    if (iMax == iMin)
    {
        return 0.0f;
    }
    const int64_t lOffset = static_cast<int64_t>(m_kRange.GetValue()) - iMin;
    const int64_t lSpan = static_cast<int64_t>(iMax) - iMin;
    return static_cast<float>(lOffset) / static_cast<float>(lSpan);
}

void CGUIRadialBar::FilledAngles(float& rvFixed, float& rvMoving) const
{
    // The fill covers the level's share of the total angle; at level 0.5 with the defaults that is
    // 135 degrees.
    const float vSpan = Level() * m_vTotalAngle;
    // With the base at maximum the fill grows upward from the end angle (from -45 to 90 in the
    // example); otherwise it grows downward from the start angle (from 225 to 90), so both cases
    // meet at the same angle for the same level.
    if (m_kRange.GetBase() == CGUIRange::BASE_AT_MAXIMUM)
    {
        rvFixed = m_vEndAngle;
        rvMoving = m_vEndAngle + vSpan;
    }
    else
    {
        rvFixed = m_vStartAngle;
        rvMoving = m_vStartAngle - vSpan;
    }
}

void CGUIRadialBar::DrawPart(float vFrom, float vTo)
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const CGUIRect kAbs = GetAbsRect();
    // The arc path ignores m_vBarWidth; only the ring path uses it.
    if (m_bUseArcs)
    {
        rkGfx.Arc(kAbs, vFrom, vTo, 0.0f, true);
    }
    else
    {
        rkGfx.Ring(kAbs, m_vBarWidth, vFrom, vTo, 0.0f, true);
    }
}

bool CGUIRadialBar::DoDraw()
{
    // The unfilled arc is drawn first so that the filled part paints over it.
    DrawUnfilled();
    DrawFilled();
    return true;
}

void CGUIRadialBar::DrawUnfilled()
{
    CGUIControlHelper::Gfx().SetForegroundColor(GetColorValue(INDEX_UNFILLEDCOLOR));
    DrawPart(m_vStartAngle, m_vEndAngle);
}

void CGUIRadialBar::DrawFilled()
{
    CGUIControlHelper::Gfx().SetForegroundColor(GetColorValue(INDEX_FILLEDCOLOR));
    float vFixed = 0.0f;
    float vMoving = 0.0f;
    FilledAngles(vFixed, vMoving);
    DrawPart(vFixed, vMoving);
}

void CGUIRadialBar::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The field order here must match WriteToStream exactly: header, base record, opening tag, two
    // colours, arc flag, width, start angle, end angle, closing tag.
    ReadStreamingHeader(RADIALBAR_CLASS_VERSION, RADIALBAR_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUIRadialBar");
    SetColorProperty(INDEX_UNFILLEDCOLOR, rkReader.ReadColor("UnfilledColor"));
    SetColorProperty(INDEX_FILLEDCOLOR, rkReader.ReadColor("FilledColor"));
    m_bUseArcs = rkReader.ReadBool("UseArcs");
    m_vBarWidth = rkReader.ReadFloat("BarWidth");
    m_vStartAngle = rkReader.ReadFloat("StartAngle");
    m_vEndAngle = rkReader.ReadFloat("EndAngle");
    rkReader.DeleteCommentTag("/GUIRadialBar");
    // The angles were assigned directly rather than through the setters, so the cached total angle
    // is refreshed here.
    UpdateTotalAngle();
}

void CGUIRadialBar::WriteToStream(bool bWriteClassID)
{
    // Written only as the part of a subclass, which writes the frame.
    (void)bWriteClassID;
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // The header carries class ID 0, and no footer is written here.
    WriteStreamingHeader(false, XMLTAG_CONTROLCLASSID, 0, RADIALBAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIRadialBar");
    rkWriter.WriteColor(GetColorProperty(INDEX_UNFILLEDCOLOR), "UnfilledColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_FILLEDCOLOR), "FilledColor");
    rkWriter.WriteBool(m_bUseArcs, "UseArcs");
    rkWriter.WriteFloat(m_vBarWidth, "BarWidth");
    rkWriter.WriteFloat(m_vStartAngle, "StartAngle");
    rkWriter.WriteFloat(m_vEndAngle, "EndAngle");
    rkWriter.WriteCommentTag("/GUIRadialBar");
}
