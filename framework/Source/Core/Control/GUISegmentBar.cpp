/*
 * Draws a bar control that shows its range value as a row or column of equal segments, one per
 * unit of range span. Segments below the value use the active image, and the rest use the inactive
 * image. UpdateValues derives the segment count, the drawn segment size and the per-segment
 * advance. Every setter that changes geometry calls it, so drawing and pointer handling rely on
 * those cached values. DoDraw blits each segment, or calls DrawShowingSegments, which visits pixel
 * columns, when there are more segments than pixels along the bar. Pointer input turns a position
 * into a segment number that becomes the value, and streaming reads and writes images, nine-patch
 * and layout fields in one fixed order.
 */
#include "GUISegmentBar.h"

#include <cmath>
#include <cstdint>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

CGUISegmentBar::CGUISegmentBar()
    : CGUIAbstractBar(), m_eOrientation(CGUICommonEnums::OR_HORIZONTAL), m_eInactiveImage(DUMMY_IMAGE),
      m_eActiveImage(DUMMY_IMAGE), m_kSegmentNinePatch(0, 0, 0, 0), m_bAutoStretch(true), m_vMarginX(0.0f),
      m_vMarginY(0.0f), m_vSegmentWidth(16.0f), m_vSegmentHeight(16.0f), m_vGapBetweenSegments(0.0f),
      m_vScaledSegmentWidth(0.0f), m_vScaledSegmentHeight(0.0f), m_vAdvanceX(0.0f), m_vAdvanceY(0.0f),
      m_uiNumberOfSegments(0)
{
    Init();
}

CGUISegmentBar::~CGUISegmentBar()
{
    DeInit();
}

// Resets layout to 16×16 horizontal segments that auto-stretch, with no margin or gap, then
// derives the cached values.
void CGUISegmentBar::Init()
{
    m_kSegmentNinePatch.Assign(0, 0, 0, 0);
    m_eOrientation = CGUICommonEnums::OR_HORIZONTAL;
    m_bAutoStretch = true;
    m_vMarginX = 0.0f;
    m_vMarginY = 0.0f;
    m_vSegmentWidth = 16.0f;
    m_vSegmentHeight = 16.0f;
    m_vGapBetweenSegments = 0.0f;
    UpdateValues();
    SetXMLTag("SegmentBar");
}

void CGUISegmentBar::DeInit()
{
    // Handles are reset to DUMMY_IMAGE after freeing; ReadFromStream calls this before it requests
    // the images it reads.
    CGUIControlHelper::FreeImage(m_eInactiveImage);
    CGUIControlHelper::FreeImage(m_eActiveImage);
    m_eInactiveImage = DUMMY_IMAGE;
    m_eActiveImage = DUMMY_IMAGE;
}

bool CGUISegmentBar::IsHighlightable() const
{
    // The segment bar never takes highlighting.
    return false;
}

void CGUISegmentBar::SetImages(ImageResource_t eInactive, ImageResource_t eActive)
{
    // Each handle is replaced through the helper, then the bar is repainted with the new images.
    CGUIControlHelper::ReplaceImage(m_eInactiveImage, eInactive);
    CGUIControlHelper::ReplaceImage(m_eActiveImage, eActive);
    InvalidateArea();
}

void CGUISegmentBar::GetImages(ImageResource_t& reInactive, ImageResource_t& reActive) const
{
    reInactive = m_eInactiveImage;
    reActive = m_eActiveImage;
}

void CGUISegmentBar::SetOrientation(CGUICommonEnums::Orientation_t eOrientation)
{
    m_eOrientation = eOrientation;
    // Geometry setters all end in UpdateValues, so the cached segment size and advance match the
    // new layout.
    UpdateValues();
}

void CGUISegmentBar::SetMargin(float vMarginX, float vMarginY)
{
    m_vMarginX = vMarginX;
    m_vMarginY = vMarginY;
    UpdateValues();
}

void CGUISegmentBar::GetMargin(float& rvMarginX, float& rvMarginY) const
{
    rvMarginX = m_vMarginX;
    rvMarginY = m_vMarginY;
}

void CGUISegmentBar::SetGap(float vGap)
{
    m_vGapBetweenSegments = vGap;
    UpdateValues();
}

void CGUISegmentBar::SetSegmentSize(float vWidth, float vHeight)
{
    m_vSegmentWidth = vWidth;
    m_vSegmentHeight = vHeight;
    UpdateValues();
}

void CGUISegmentBar::GetSegmentSize(float& rvWidth, float& rvHeight) const
{
    rvWidth = m_vSegmentWidth;
    rvHeight = m_vSegmentHeight;
}

void CGUISegmentBar::SetAutoStretch(bool bAutoStretch)
{
    m_bAutoStretch = bAutoStretch;
    UpdateValues();
}

void CGUISegmentBar::SetWidth(const float& vWidth)
{
    // A resize changes the stretched segment size, so the cached values are recomputed after the
    // base resize.
    CGUIObject::SetWidth(vWidth);
    UpdateValues();
}

void CGUISegmentBar::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    UpdateValues();
}

bool CGUISegmentBar::OnValueChange()
{
    // The segment count follows the range, so a range change recomputes the layout; it also
    // repaints through UpdateValues.
    UpdateValues();
    return true;
}

void CGUISegmentBar::UpdateValues()
{
    // The span max minus min is computed in 64 bits, so it does not overflow for far-apart int
    // bounds. A range 0..10 gives 10 segments.
    m_uiNumberOfSegments =
        static_cast<Vok_UInt>(static_cast<int64_t>(m_kRange.GetMaxValue()) - m_kRange.GetMinValue());
    const float vCount = static_cast<float>(m_uiNumberOfSegments);
    if (!m_bAutoStretch)
    {
        m_vScaledSegmentWidth = m_vSegmentWidth;
        m_vScaledSegmentHeight = m_vSegmentHeight;
    }
    else if (m_uiNumberOfSegments == 0)
    {
        // No segments share the room.
        m_vScaledSegmentWidth = 0.0f;
        m_vScaledSegmentHeight = 0.0f;
    }
    else if (IsVertical())
    {
        m_vScaledSegmentWidth = GetWidth() - 2.0f * m_vMarginX;
        m_vScaledSegmentHeight =
            (GetHeight() - 2.0f * m_vMarginY - (vCount - 1.0f) * m_vGapBetweenSegments) / vCount;
    }
    else
    {
        // Example: width 200, margin 10, gap 2 and 10 segments give (200 - 20 - 9 × 2) / 10 = 16.2
        // per segment.
        m_vScaledSegmentWidth =
            (GetWidth() - 2.0f * m_vMarginX - (vCount - 1.0f) * m_vGapBetweenSegments) / vCount;
        m_vScaledSegmentHeight = GetHeight() - 2.0f * m_vMarginY;
    }
    // The advance runs along the orientation only. In the example above it is 16.2 + 2 = 18.2 on
    // x, whether stretched or not.
    if (IsVertical())
    {
        m_vAdvanceX = 0.0f;
        m_vAdvanceY = m_vScaledSegmentHeight + m_vGapBetweenSegments;
    }
    else
    {
        m_vAdvanceX = m_vScaledSegmentWidth + m_vGapBetweenSegments;
        m_vAdvanceY = 0.0f;
    }
    InvalidateArea();
}

bool CGUISegmentBar::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    // A negative value compares as a large unsigned one: every segment is
    // active.
    const Vok_UInt uiActive = static_cast<Vok_UInt>(m_kRange.GetValue());
    // When there are more segments than pixels along the bar, most would fall in the same pixel,
    // so only the ones that can show are drawn.
    if (m_uiNumberOfSegments > GetDrawEachLimit(rkGfx))
    {
        DrawShowingSegments(rkGfx, uiActive);
        return true;
    }
    float vX = GetAbsXPos() + m_vMarginX;
    float vY = GetAbsYPos() + m_vMarginY;
    // Segments are drawn in index order, so a later segment covers an earlier one where they
    // overlap.
    for (Vok_UInt i = 0; i < m_uiNumberOfSegments; ++i)
    {
        DrawSegment(rkGfx, i, uiActive, vX, vY);
        vX += m_vAdvanceX;
        vY += m_vAdvanceY;
    }
    return true;
}

void CGUISegmentBar::DrawSegment(CGfxWrap& rkGfx, Vok_UInt uiIndex, Vok_UInt uiActive, float vX, float vY)
{
    // With value 3, segments 0, 1 and 2 use the active image.
    const ImageResource_t eImage = (uiIndex < uiActive) ? m_eActiveImage : m_eInactiveImage;
    rkGfx.BlitImgNinePatch(eImage, CGUIRect(vX, vY, vX + m_vScaledSegmentWidth, vY + m_vScaledSegmentHeight),
                           m_kSegmentNinePatch, 255);
}

Vok_UInt CGUISegmentBar::GetDrawEachLimit(CGfxWrap& rkGfx) const
{
    // Takes the shorter of the bar length and the virtual screen size on the bar's axis, truncated
    // to a whole count. Example: width 300 on an 800-wide screen gives 300; a non-positive length
    // gives 0.
    const bool bVertical = IsVertical();
    const float vLength = bVertical ? GetHeight() : GetWidth();
    const float vScreen =
        static_cast<float>(bVertical ? rkGfx.GetVirtualScreenHeight() : rkGfx.GetVirtualScreenWidth());
    const float vLimit = (vLength < vScreen) ? vLength : vScreen;
    return (vLimit > 0.0f) ? static_cast<Vok_UInt>(vLimit) : 0u;
}

void CGUISegmentBar::DrawShowingSegments(CGfxWrap& rkGfx, Vok_UInt uiActive)
{
    // What can show: the clip rectangle within the surface drawn into (the
    // screen or a bitmap plane, placed by the rendering offset; no surface
    // is wider or higher than 2^16 pixels).
    float vTargetWidth = static_cast<float>(rkGfx.GetVirtualScreenWidth());
    float vTargetHeight = static_cast<float>(rkGfx.GetVirtualScreenHeight());
    const GUIBitmapPlaneID_t uiPlane = rkGfx.GetUsedRenderBitmapID();
    if (uiPlane != 0)
    {
        const CGUIBitmapPlane& rkPlane = rkGfx.GetBitmapPlane(uiPlane);
        vTargetWidth = rkPlane.GetWidth();
        vTargetHeight = rkPlane.GetHeight();
    }
    // Clamping keeps both sides within the 2^16 bound stated above.
    const float vMaxSide = 65536.0f;
    vTargetWidth = (vTargetWidth < vMaxSide) ? vTargetWidth : vMaxSide;
    vTargetHeight = (vTargetHeight < vMaxSide) ? vTargetHeight : vMaxSide;
    float vOffsetX = 0.0f;
    float vOffsetY = 0.0f;
    rkGfx.GetRenderingOffset(vOffsetX, vOffsetY);
    // The surface's rectangle in drawing coordinates is its origin moved back by the rendering
    // offset.
    const CGUIRect kTarget(-vOffsetX, -vOffsetY, vTargetWidth - vOffsetX, vTargetHeight - vOffsetY);
    CGUIRect kClip;
    rkGfx.GetCliprect(kClip);
    if (kClip.IsComprehensive())
    {
        kClip.InterSect(kTarget);
    }
    else
    {
        // Without a clip rectangle the surface bounds what can show.
        kClip = kTarget;
    }
    if (!kClip.IsComprehensive())
    {
        return;
    }
    const bool bVertical = IsVertical();
    const float vStartX = GetAbsXPos() + m_vMarginX;
    const float vStartY = GetAbsYPos() + m_vMarginY;
    // Across the bar every segment covers the same band: when the band misses
    // the clip, or the segments have no size, nothing shows.
    const float vAcross = bVertical ? vStartX : vStartY;
    const float vAcrossSize = bVertical ? m_vScaledSegmentWidth : m_vScaledSegmentHeight;
    const float vAcrossLow = bVertical ? kClip.GetX1() : kClip.GetY1();
    const float vAcrossHigh = bVertical ? kClip.GetX2() : kClip.GetY2();
    // Along the bar, in double precision: segment i begins at start + i x
    // advance, also where the float sum of the advances has lost the steps.
    const double dStart = bVertical ? vStartY : vStartX;
    const double dAdvance = bVertical ? m_vAdvanceY : m_vAdvanceX;
    const double dSize = bVertical ? m_vScaledSegmentHeight : m_vScaledSegmentWidth;
    const double dLow = bVertical ? kClip.GetY1() : kClip.GetX1();
    const double dHigh = bVertical ? kClip.GetY2() : kClip.GetX2();
    // Ends early for segments with no size on either axis, a band across the bar that misses the
    // clip, or any non-finite input. This comes before the loop divides by the advance and turns
    // doubles into indices.
    if (!(vAcrossSize > 0.0f) || !(vAcross < vAcrossHigh) || !(vAcross + vAcrossSize > vAcrossLow) ||
        !(dSize > 0.0) || !std::isfinite(dSize) || !std::isfinite(dStart) || !std::isfinite(dAdvance) ||
        !std::isfinite(dLow) || !std::isfinite(dHigh))
    {
        return;
    }
    const double dLast = static_cast<double>(m_uiNumberOfSegments) - 1.0;
    // A blit covers the pixel columns from the one its left edge lies in, as
    // many as its width rounded up.
    const double dCover = std::ceil(dSize);
    const double dFirstColumn = std::floor(dLow);
    const double dEndColumn = std::ceil(dHigh);
    const auto Draw = [&](double dIndex) {
        const double dAlong = dStart + dIndex * dAdvance;
        // Position is computed in double for index precision, then narrowed to float for the blit.
        float vAlong = static_cast<float>(dAlong);
        // Kept in the pixel column it was chosen for: rounding to float may
        // not carry it into the next one.
        const float vNextColumn = static_cast<float>(std::floor(dAlong) + 1.0);
        if (vAlong >= vNextColumn)
        {
            vAlong = std::nextafter(vNextColumn, -HUGE_VALF);
        }
        DrawSegment(rkGfx, static_cast<Vok_UInt>(dIndex), uiActive, bVertical ? vStartX : vAlong,
                    bVertical ? vAlong : vStartY);
    };
    const auto Covers = [&](double dIndex, double dColumn) {
        // Same rule as dCover: the segment's first column is the floor of its start.
        const double dPixel = std::floor(dStart + dIndex * dAdvance);
        return (dPixel <= dColumn) && (dColumn < dPixel + dCover);
    };
    if (dAdvance == 0.0)
    {
        // All segments lie on one another: the last one drawn is what shows.
        const double dPixel = std::floor(dStart);
        if ((dPixel < dEndColumn) && (dPixel + dCover > dFirstColumn))
        {
            Draw(dLast);
        }
        return;
    }
    // The columns are visited in the order in which the segments that show
    // in them are drawn, so that each is drawn once and over the ones before.
    const bool bForward = dAdvance > 0.0;
    // The index drawn last only ever grows, so each segment is drawn at most once and in ascending
    // order, as DoDraw would.
    double dDrawn = -1.0;
    // Each iteration handles one pixel column of the clip. Columns run forward for a positive
    // advance and backward for a negative one, which keeps the chosen indices ascending.
    for (double dStep = 0.0; dStep < dEndColumn - dFirstColumn; dStep += 1.0)
    {
        const double dColumn = bForward ? (dFirstColumn + dStep) : (dEndColumn - 1.0 - dStep);
        // Moving forward the last segment that begins in or before the
        // column; moving backward the last that still reaches it.
        double dIndex = bForward ? (std::ceil((dColumn + 1.0 - dStart) / dAdvance) - 1.0)
                                 : std::floor((dColumn - dCover + 1.0 - dStart) / dAdvance);
        // Columns past the end map to the last segment; Covers then decides whether it reaches
        // them.
        dIndex = (dIndex > dLast) ? dLast : dIndex;
        if ((dIndex > 0.0) && !Covers(dIndex, dColumn) && Covers(dIndex - 1.0, dColumn))
        {
            // Rounding put the division one segment too far.
            dIndex -= 1.0;
        }
        // Skips columns before the first segment, a NaN index, a segment already drawn, or a
        // column the chosen segment does not reach.
        if (!(dIndex >= 0.0) || (dIndex <= dDrawn) || !Covers(dIndex, dColumn))
        {
            continue;
        }
        Draw(dIndex);
        dDrawn = dIndex;
    }
}

// Maps a pointer position to floor((position - margin) / pitch) + 1. With margin 10 and pitch
// 18.2, position 50 gives floor(40 / 18.2) + 1 = 3. Positions before the margin give 0. When the
// pitch is not positive, the value is left unchanged.
void CGUISegmentBar::CalculateValue(float vAbsX, float vAbsY)
{
    const bool bVertical = IsVertical();
    const float vPosition = bVertical ? (vAbsY - GetAbsYPos()) : (vAbsX - GetAbsXPos());
    const float vMargin = bVertical ? m_vMarginY : m_vMarginX;
    const float vPitch =
        (bVertical ? m_vScaledSegmentHeight : m_vScaledSegmentWidth) + m_vGapBetweenSegments;
    double dValue = 0.0;
    if (vPosition >= vMargin)
    {
        // Segments without room have no number to pick.
        if (!(vPitch > 0.0f))
        {
            return;
        }
        dValue = std::floor(static_cast<double>(vPosition - vMargin) / static_cast<double>(vPitch)) + 1.0;
    }
    // The range clamps what lies past the last segment.
    dValue = (dValue > static_cast<double>(INT32_MAX)) ? static_cast<double>(INT32_MAX) : dValue;
    SetValue(CGUIValue(static_cast<Vok_Int>(dValue)));
    InvalidateArea();
}

bool CGUISegmentBar::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // Pressing, dragging and clicking all set the value from the pointer in the same way, and each
    // reports the event as handled.
    CalculateValue(vAbsX, vAbsY);
    return true;
}

bool CGUISegmentBar::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    CalculateValue(vAbsX, vAbsY);
    return true;
}

bool CGUISegmentBar::DoClick(const float& vAbsX, const float& vAbsY)
{
    CalculateValue(vAbsX, vAbsY);
    return true;
}

void CGUISegmentBar::ReadFromStream()
{
    // The current images are freed first. The new handles are read into locals and requested only
    // after the whole block is read.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(SEGMENTBAR_CLASS_VERSION, SEGMENTBAR_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUISegmentBar");
    const ImageResource_t eInactive = rkReader.ReadImageID("InactiveImage");
    const ImageResource_t eActive = rkReader.ReadImageID("ActiveImage");
    m_kSegmentNinePatch.ReadFromStream();
    // Fields are read in the same order WriteToStream writes them; any change must keep both in
    // step.
    m_eOrientation = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadUInt("Orientation"));
    m_vMarginX = rkReader.ReadFloat("MarginX");
    m_vMarginY = rkReader.ReadFloat("MarginY");
    m_vGapBetweenSegments = rkReader.ReadFloat("Gap");
    m_vSegmentWidth = rkReader.ReadFloat("SegmentWidth");
    m_vSegmentHeight = rkReader.ReadFloat("SegmentHeight");
    m_bAutoStretch = rkReader.ReadBool("AutoStretch");
    rkReader.DeleteCommentTag("/GUISegmentBar");
    m_eInactiveImage = eInactive;
    m_eActiveImage = eActive;
    CGUIControlHelper::RequestImage(m_eInactiveImage);
    CGUIControlHelper::RequestImage(m_eActiveImage);
    // The cached layout is rebuilt from the loaded fields and the range that the base class read.
    UpdateValues();
}

void CGUISegmentBar::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the base bar first, then this class's tagged block in the order ReadFromStream
    // expects.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SEGMENTBAR, SEGMENTBAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUISegmentBar");
    rkWriter.WriteImageID(m_eInactiveImage, "InactiveImage");
    rkWriter.WriteImageID(m_eActiveImage, "ActiveImage");
    m_kSegmentNinePatch.WriteToStream();
    rkWriter.WriteUInt(static_cast<unsigned>(m_eOrientation), "Orientation");
    rkWriter.WriteFloat(m_vMarginX, "MarginX");
    rkWriter.WriteFloat(m_vMarginY, "MarginY");
    rkWriter.WriteFloat(m_vGapBetweenSegments, "Gap");
    rkWriter.WriteFloat(m_vSegmentWidth, "SegmentWidth");
    rkWriter.WriteFloat(m_vSegmentHeight, "SegmentHeight");
    rkWriter.WriteBool(m_bAutoStretch, "AutoStretch");
    rkWriter.WriteCommentTag("/GUISegmentBar");
    WriteStreamingFooter(bWriteClassID);
}
