/*
 * Implements a slider with two handles that pick a lower and an upper whole-number value from one
 * range. The handle rectangles are kept in control-local coordinates. CalculateHandle turns the
 * values in m_kRange and m_kRange2 into handle positions, and CalculateValues turns handle
 * positions back into values, storing the smaller in m_kRange and the larger in m_kRange2. Pointer
 * input runs DoButtonDown to choose what is held, then DoDrag and DoDragEnd, or DoClick, which
 * move it through MoveHandle or PlaceHandle and then call CalculateValues. While CalculateValues
 * writes values back, m_bSelfUpdate stops CalculateHandle from moving the handles.
 */
#include "GUIRangeSlider.h"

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
// x1 <= x < x2 and y1 <= y < y2.
bool Contains(const CGUIRect& rkRect, float vX, float vY)
{
    return (rkRect.GetX1() <= vX) && (vX < rkRect.GetX2()) && (rkRect.GetY1() <= vY) && (vY < rkRect.GetY2());
}

// The value at a handle position: the track's length covers the range's span
// from its minimum. Kept within the range before it is cut to a whole number.
Vok_Int ValueAt(const CGUIRange& rkRange, float vPosition, float vTrackLength)
{
    // The bounds are taken as double so max minus min cannot overflow the integer type, and the
    // position's share of the track keeps its decimals until the end. Example: range 0 to 100,
    // track 200, position 50 gives 0 + 100 * 50 / 200 = 25; position 210 gives 105, which is
    // clamped to 100.
    const double dMin = static_cast<double>(rkRange.GetMinValue());
    const double dMax = static_cast<double>(rkRange.GetMaxValue());
    double dValue = dMin + (dMax - dMin) * static_cast<double>(vPosition) / static_cast<double>(vTrackLength);
    dValue = (dValue < dMin) ? dMin : ((dValue > dMax) ? dMax : dValue);
    // std::trunc rounds toward zero, so 25.9 gives 25 and -3.7 gives -3. Both bounds are whole
    // numbers, so a value already clamped stays within them after the cut.
    return static_cast<Vok_Int>(std::trunc(dValue));
}
} // namespace

CGUIRangeSlider::CGUIRangeSlider()
    : CGUIAbstractBar(), m_eOrientation(CGUICommonEnums::OR_HORIZONTAL), m_kImages(), m_vMarginX(0.0f),
      m_vMarginY(0.0f), m_eMovingHandle(MP_NONE), m_kHandle1(), m_kHandle2(), m_vHandleWidth(0.0f),
      m_vHandleHeight(0.0f), m_vRangeWidth(0.0f), m_vRangeHeight(0.0f), m_vBackgroundWidth(0.0f),
      m_vBackgroundHeight(0.0f), m_vBackgroundPosX(0.0f), m_vBackgroundPosY(0.0f), m_kRangeRect(), m_kRange2(),
      m_bSelfUpdate(false)
{
    Init();
}

// The held images are freed as m_kImages goes.
CGUIRangeSlider::~CGUIRangeSlider() {}

void CGUIRangeSlider::Init()
{
    m_vMarginX = 0.0f;
    m_vMarginY = 0.0f;
    SetLevel(0.0f);
    SetRange(0, 100);
    SetStepSize(1);
    m_eMovingHandle = MP_NONE;
    // m_kRange2 starts as a copy of m_kRange, so the two values share bounds and step.
    m_kRange2 = m_kRange;
    // These are placeholder 1 by 1 handles at the origin. CalculateImageSizes gives them the
    // handle image's size once images are set.
    m_kHandle1 = CGUIRect(0.0f, 0.0f, 1.0f, 1.0f);
    m_kHandle2 = CGUIRect(0.0f, 0.0f, 1.0f, 1.0f);
    SetXMLTag("GUIRangeSlider");
}

void CGUIRangeSlider::DeInit()
{
    // ReadFromStream calls this before loading, so images from an earlier load are released before
    // new ones are taken.
    m_kImages.Release();
}

bool CGUIRangeSlider::IsHighlightable() const
{
    return false;
}

void CGUIRangeSlider::SetImages(ImageResource_t eBackground, ImageResource_t eRange, ImageResource_t eHandle)
{
    m_kImages.Replace(IMG_BACKGROUND, eBackground);
    m_kImages.Replace(IMG_RANGE, eRange);
    m_kImages.Replace(IMG_HANDLE, eHandle);
    // Sizes come first because CalculateHandle centres the handles and sizes their free track with
    // m_vHandleWidth and m_vHandleHeight.
    CalculateImageSizes();
    CalculateHandle();
}

void CGUIRangeSlider::GetImages(ImageResource_t& reBackground, ImageResource_t& reRange,
                                ImageResource_t& reHandle) const
{
    reBackground = m_kImages[IMG_BACKGROUND];
    reRange = m_kImages[IMG_RANGE];
    reHandle = m_kImages[IMG_HANDLE];
}

void CGUIRangeSlider::SetOrientation(CGUICommonEnums::Orientation_t eOrientation)
{
    m_eOrientation = eOrientation;
    // Handles are moved onto the new axis; their values stay as they were.
    CalculateHandle();
}

void CGUIRangeSlider::SetMargin(float vMarginX, float vMarginY)
{
    m_vMarginX = vMarginX;
    m_vMarginY = vMarginY;
    // Margins only offset the background in DoDraw, so handle positions need no update.
    InvalidateArea();
}

void CGUIRangeSlider::GetMargin(float& rvMarginX, float& rvMarginY) const
{
    rvMarginX = m_vMarginX;
    rvMarginY = m_vMarginY;
}

bool CGUIRangeSlider::SetValue(const CGUIValue& kValue)
{
    m_kRange.SetValue(kValue.ToInt());
    // CheckForValueChange runs before the handles move. While CalculateValues has m_bSelfUpdate
    // set, the following CalculateHandle returns at once, so a dragged handle stays under the
    // pointer instead of jumping to the exact spot of its whole-number value.
    CheckForValueChange();
    CalculateHandle();
    return true;
}

bool CGUIRangeSlider::SetValue2(const CGUIValue& kValue)
{
    m_kRange2.SetValue(kValue.ToInt());
    CalculateHandle();
    return true;
}

void CGUIRangeSlider::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    // A new size changes both the free track and the centring across the axis, so both handles are
    // placed again.
    CalculateHandle();
}

void CGUIRangeSlider::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    CalculateHandle();
}

void CGUIRangeSlider::CalculateImageSizes()
{
    m_vHandleWidth = CGUIControlHelper::ImgWidth(m_kImages[IMG_HANDLE]);
    m_vHandleHeight = CGUIControlHelper::ImgHeight(m_kImages[IMG_HANDLE]);
    m_vRangeWidth = CGUIControlHelper::ImgWidth(m_kImages[IMG_RANGE]);
    m_vRangeHeight = CGUIControlHelper::ImgHeight(m_kImages[IMG_RANGE]);
    // DoDraw replaces the background's size along the axis with the control's length; only its
    // size across the axis is kept from the image.
    m_vBackgroundWidth = CGUIControlHelper::ImgWidth(m_kImages[IMG_BACKGROUND]);
    m_vBackgroundHeight = CGUIControlHelper::ImgHeight(m_kImages[IMG_BACKGROUND]);
    m_kHandle1.SetWidth(m_vHandleWidth);
    m_kHandle1.SetHeight(m_vHandleHeight);
    m_kHandle2.SetWidth(m_vHandleWidth);
    m_kHandle2.SetHeight(m_vHandleHeight);
    InvalidateArea();
}

void CGUIRangeSlider::CalculateHandle()
{
    // Skips the update while CalculateValues writes values back (see SetValue).
    if (m_bSelfUpdate)
    {
        return;
    }
    // The track covers the range's span from its minimum; an empty range has
    // no position but the start.
    const Vok_Int iMin = m_kRange.GetMinValue();
    // The span is taken in 64 bits so that max minus min cannot wrap when Vok_Int is no wider than
    // 32 bits.
    const int64_t lSpan = static_cast<int64_t>(m_kRange.GetMaxValue()) - iMin;
    auto Position = [&](Vok_Int iValue, float vFree) -> float {
        if (lSpan == 0)
        {
            return 0.0f;
        }
        // The position is the value's share of the span times the free track. Example: range 0 to
        // 100, control 220 wide, handle 20 wide, so vFree is 200; value 25 gives 25 * 200 / 100 =
        // 50, and ValueAt at position 50 with track 200 turns it back into 25.
        return static_cast<float>(static_cast<int64_t>(iValue) - iMin) * vFree / static_cast<float>(lSpan);
    };
    if (IsVertical())
    {
        // Across the axis a handle is centred: a 30-wide control with a 20-wide handle puts it at
        // x = 5.
        const float vX = (GetWidth() - m_vHandleWidth) / 2.0f;
        const float vFree = GetHeight() - m_vHandleHeight;
        m_kHandle1.MoveTo(vX, Position(m_kRange.GetValue(), vFree));
        m_kHandle2.MoveTo(vX, Position(m_kRange2.GetValue(), vFree));
    }
    else
    {
        const float vY = (GetHeight() - m_vHandleHeight) / 2.0f;
        const float vFree = GetWidth() - m_vHandleWidth;
        m_kHandle1.MoveTo(Position(m_kRange.GetValue(), vFree), vY);
        m_kHandle2.MoveTo(Position(m_kRange2.GetValue(), vFree), vY);
    }
    InvalidateArea();
}

void CGUIRangeSlider::CalculateValues()
{
    const bool bVertical = IsVertical();
    // The track is the length a handle's start edge can travel, the same as vFree in
    // CalculateHandle.
    const float vTrack = bVertical ? (GetHeight() - m_vHandleHeight) : (GetWidth() - m_vHandleWidth);
    // A handle that fills the control, or an empty range, has no value to
    // move to.
    if (!(vTrack > 0.0f) || (m_kRange.GetMaxValue() == m_kRange.GetMinValue()))
    {
        return;
    }
    // Each handle's start edge maps to a value. The handles may have crossed, so which one is
    // lower is decided by value, not by handle.
    const Vok_Int iValue1 = ValueAt(m_kRange, bVertical ? m_kHandle1.GetY1() : m_kHandle1.GetX1(), vTrack);
    const Vok_Int iValue2 = ValueAt(m_kRange, bVertical ? m_kHandle2.GetY1() : m_kHandle2.GetX1(), vTrack);
    m_bSelfUpdate = true;
    // The smaller value goes to m_kRange and the larger to m_kRange2, so the first never exceeds
    // the second, and the handles themselves are not swapped. Example: range 0 to 100, track 200,
    // handle 1 at 150 and handle 2 at 50 give 75 and 25, so the values become 25 and 75.
    SetValue(CGUIValue((iValue1 < iValue2) ? iValue1 : iValue2));
    m_kRange2.SetValue((iValue1 < iValue2) ? iValue2 : iValue1);
    m_bSelfUpdate = false;
    // m_kRange2 is written directly rather than through SetValue2, so this call is what tells
    // observers of it. A change of the first value goes through SetValue's CheckForValueChange.
    NotifyValueObservers(CGUIValue(m_kRange2.GetValue()), 1, 0);
}

void CGUIRangeSlider::CalculateRangeRect()
{
    if (IsVertical())
    {
        const bool bFirstUpper = m_kHandle1.GetY1() < m_kHandle2.GetY1();
        const CGUIRect& rkUpper = bFirstUpper ? m_kHandle1 : m_kHandle2;
        const CGUIRect& rkLower = bFirstUpper ? m_kHandle2 : m_kHandle1;
        const float vX = (GetWidth() - m_vRangeWidth) / 2.0f;
        // The bar runs from the centre of the upper handle to the centre of the lower one and is
        // centred across the axis.
        m_kRangeRect = CGUIRect(vX, rkUpper.GetY1() + m_vHandleHeight / 2.0f, vX + m_vRangeWidth,
                                rkLower.GetY2() - m_vHandleHeight / 2.0f);
    }
    else
    {
        const bool bFirstLeft = m_kHandle1.GetX1() < m_kHandle2.GetX1();
        const CGUIRect& rkLeft = bFirstLeft ? m_kHandle1 : m_kHandle2;
        const CGUIRect& rkRight = bFirstLeft ? m_kHandle2 : m_kHandle1;
        const float vY = (GetHeight() - m_vRangeHeight) / 2.0f;
        // Example: handles 20 wide at x 30 and x 130 give a bar from 30 + 10 = 40 to 150 - 10 =
        // 140, whichever handle is the first.
        m_kRangeRect = CGUIRect(rkLeft.GetX1() + m_vHandleWidth / 2.0f, vY,
                                rkRight.GetX2() - m_vHandleWidth / 2.0f, vY + m_vRangeHeight);
    }
}

bool CGUIRangeSlider::DoDraw()
{
    // An empty range has nothing to show.
    if (m_kRange.GetMaxValue() == m_kRange.GetMinValue())
    {
        return true;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    if (IsVertical())
    {
        // The background stretches along the axis to the control's length and keeps its image size
        // across it, centred there. This overwrites the size taken in CalculateImageSizes.
        m_vBackgroundHeight = GetHeight();
        m_vBackgroundPosX = (GetWidth() - m_vBackgroundWidth) / 2.0f;
        m_vBackgroundPosY = 0.0f;
    }
    else
    {
        m_vBackgroundWidth = GetWidth();
        m_vBackgroundPosX = 0.0f;
        m_vBackgroundPosY = (GetHeight() - m_vBackgroundHeight) / 2.0f;
    }
    CGUIRect kBackground(m_vMarginX, m_vMarginY, m_vMarginX + m_vBackgroundWidth, m_vMarginY + m_vBackgroundHeight);
    kBackground.Move(m_vMarginX + vAX + m_vBackgroundPosX, m_vMarginY + vAY + m_vBackgroundPosY);
    rkGfx.BlitImgExt(m_kImages[IMG_BACKGROUND], kBackground, true, 255);

    // The rectangle is recomputed on each draw so the bar follows handles moved since the last
    // one.
    CalculateRangeRect();
    CGUIRect kRange(m_kRangeRect);
    kRange.Move(vAX, vAY);
    rkGfx.BlitImgExt(m_kImages[IMG_RANGE], kRange, true, 255);

    // Handles are drawn after the bar so they cover its ends. Handle 2 is drawn last and lies on
    // top where the two overlap.
    rkGfx.BlitImg(m_kImages[IMG_HANDLE], vAX + m_kHandle1.GetX1(), vAY + m_kHandle1.GetY1());
    rkGfx.BlitImg(m_kImages[IMG_HANDLE], vAX + m_kHandle2.GetX1(), vAY + m_kHandle2.GetY1());
    return true;
}

// Returns the pointer's distance from the control's start along the axis, clamped so that a handle
// centred there stays inside the control. Example: length 200 and a 20-wide handle give the range
// 10 to 190. When the control is shorter than a handle, the lower clamp runs last and the result
// is half the handle.
float CGUIRangeSlider::AxisPosition(float vAbsX, float vAbsY) const
{
    const bool bVertical = IsVertical();
    const float vHalf = (bVertical ? m_vHandleHeight : m_vHandleWidth) / 2.0f;
    const float vLength = bVertical ? GetHeight() : GetWidth();
    float vQ = bVertical ? (vAbsY - GetAbsYPos()) : (vAbsX - GetAbsXPos());
    if (vQ > vLength - vHalf)
    {
        vQ = vLength - vHalf;
    }
    if (vQ < vHalf)
    {
        vQ = vHalf;
    }
    return vQ;
}

void CGUIRangeSlider::PlaceHandle(CGUIRect& rkHandle, float vPosition)
{
    if (IsVertical())
    {
        // Centres the handle on vPosition along the axis and leaves its place across the axis as
        // it is.
        rkHandle.MoveTo(rkHandle.GetX1(), vPosition - m_vHandleHeight / 2.0f);
    }
    else
    {
        rkHandle.MoveTo(vPosition - m_vHandleWidth / 2.0f, rkHandle.GetY1());
    }
}

void CGUIRangeSlider::MoveHandle(float vDeltaX, float vDeltaY, float vAbsX, float vAbsY)
{
    const bool bVertical = IsVertical();
    // A single handle follows the pointer's absolute position, so the deltas matter only when the
    // middle is dragged.
    switch (m_eMovingHandle)
    {
    case MP_HANDLE1:
        PlaceHandle(m_kHandle1, AxisPosition(vAbsX, vAbsY));
        break;
    case MP_HANDLE2:
        PlaceHandle(m_kHandle2, AxisPosition(vAbsX, vAbsY));
        break;
    case MP_MIDDLE:
    {
        // Both move, or neither when one would pass an edge.
        const float vDelta = bVertical ? vDeltaY : vDeltaX;
        const float vLength = bVertical ? GetHeight() : GetWidth();
        const float vStart1 = (bVertical ? m_kHandle1.GetY1() : m_kHandle1.GetX1()) + vDelta;
        const float vStart2 = (bVertical ? m_kHandle2.GetY1() : m_kHandle2.GetX1()) + vDelta;
        const float vEnd1 = (bVertical ? m_kHandle1.GetY2() : m_kHandle1.GetX2()) + vDelta;
        const float vEnd2 = (bVertical ? m_kHandle2.GetY2() : m_kHandle2.GetX2()) + vDelta;
        // Example: length 200, 20-wide handles starting at 50 and 170, and a delta of +15 put
        // handle 2's end at 205, so both handles stay where they were rather than stopping at the
        // edge.
        if ((vStart1 >= 0.0f) && (vStart2 >= 0.0f) && (vEnd1 <= vLength) && (vEnd2 <= vLength))
        {
            m_kHandle1.Move(bVertical ? 0.0f : vDelta, bVertical ? vDelta : 0.0f);
            m_kHandle2.Move(bVertical ? 0.0f : vDelta, bVertical ? vDelta : 0.0f);
        }
        break;
    }
    default:
        break;
    }
}

bool CGUIRangeSlider::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    const float vX = vAbsX - GetAbsXPos();
    const float vY = vAbsY - GetAbsYPos();
    CalculateRangeRect();
    // The hit area for the middle is the bar stretched across the whole control, so a press
    // anywhere between the handles' centres grabs both handles.
    CGUIRect kStripe(m_kRangeRect);
    if (IsVertical())
    {
        kStripe.SetX1(0.0f);
        kStripe.SetX2(GetWidth());
    }
    else
    {
        kStripe.SetY1(0.0f);
        kStripe.SetY2(GetHeight());
    }
    // Handles are tested before the bar, and handle 1 before handle 2, so where the handles
    // overlap handle 1 is taken. Contains excludes the right and bottom edges.
    if (Contains(m_kHandle1, vX, vY))
    {
        m_eMovingHandle = MP_HANDLE1;
    }
    else if (Contains(m_kHandle2, vX, vY))
    {
        m_eMovingHandle = MP_HANDLE2;
    }
    else if (Contains(kStripe, vX, vY))
    {
        m_eMovingHandle = MP_MIDDLE;
    }
    else
    {
        m_eMovingHandle = MP_NONE;
        // A miss leaves nothing held, so the DoDrag and DoDragEnd that follow return false.
        return false;
    }
    // Values are read back from the handles on the press as well, even though nothing has moved
    // yet.
    CalculateValues();
    InvalidateArea();
    return true;
}

bool CGUIRangeSlider::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY)
{
    if (m_eMovingHandle == MP_NONE)
    {
        return false;
    }
    MoveHandle(vDeltaX, vDeltaY, vAbsX, vAbsY);
    CalculateValues();
    InvalidateArea();
    return true;
}

bool CGUIRangeSlider::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    if (m_eMovingHandle == MP_NONE)
    {
        return false;
    }
    // The release point is applied once more: a held handle is centred on it, while a middle drag
    // gets a zero delta and stays put.
    MoveHandle(0.0f, 0.0f, vAbsX, vAbsY);
    CalculateValues();
    InvalidateArea();
    // This is cleared last so that MoveHandle above still knows what was held.
    m_eMovingHandle = MP_NONE;
    return true;
}

bool CGUIRangeSlider::DoClick(const float& vAbsX, const float& vAbsY)
{
    // Clicks are ignored while something is held; m_eMovingHandle is cleared by DoDragEnd or by a
    // press that hits nothing.
    if (m_eMovingHandle != MP_NONE)
    {
        return false;
    }
    const bool bVertical = IsVertical();
    const float vQ = AxisPosition(vAbsX, vAbsY);
    // When both starts are equal, handle 2 counts as the lower handle.
    const float vStart1 = bVertical ? m_kHandle1.GetY1() : m_kHandle1.GetX1();
    const float vStart2 = bVertical ? m_kHandle2.GetY1() : m_kHandle2.GetX1();
    // The handle nearer the start and the one nearer the end.
    CGUIRect& rkLow = (vStart2 > vStart1) ? m_kHandle1 : m_kHandle2;
    CGUIRect& rkHigh = (vStart2 > vStart1) ? m_kHandle2 : m_kHandle1;
    // A click at or before the lower handle's end moves that handle, a click at or after the upper
    // handle's start moves the upper one, and a click strictly between them moves nothing.
    // Example: lower at 40 to 60 and upper at 120 to 140. A click at 30 centres the lower handle
    // on 30, one at 90 changes nothing, and one at 150 centres the upper handle on 150.
    if (vQ <= (bVertical ? rkLow.GetY2() : rkLow.GetX2()))
    {
        PlaceHandle(rkLow, vQ);
    }
    else if (vQ >= (bVertical ? rkHigh.GetY1() : rkHigh.GetX1()))
    {
        PlaceHandle(rkHigh, vQ);
    }
    // This runs even when no handle moved, so values are re-read from the handles after every
    // click.
    CalculateValues();
    InvalidateArea();
    return true;
}

void CGUIRangeSlider::ReadFromStream()
{
    // Images held so far are given back first, so a second record keeps one
    // request per image.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The read order must match WriteToStream field by field: base bar, images, orientation,
    // margins, then the second value.
    ReadStreamingHeader(RANGESLIDER_CLASS_VERSION, RANGESLIDER_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUIRangeSlider");
    ImageResource_t aeImages[NUM_IMAGES];
    aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("BackgroundImage");
    aeImages[IMG_HANDLE] = rkReader.ReadImageID("HandleImage");
    aeImages[IMG_RANGE] = rkReader.ReadImageID("RangeImage");
    m_eOrientation = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadUInt("Orientation"));
    m_vMarginX = rkReader.ReadFloat("MarginX");
    m_vMarginY = rkReader.ReadFloat("MarginY");
    const Vok_Int iValue2 = rkReader.ReadInt("Value2");
    rkReader.DeleteCommentTag("/GUIRangeSlider");
    // The copy is made after the base bar is read, so the second value takes the streamed bounds
    // and step before its own value is set.
    m_kRange2 = m_kRange;
    m_kRange2.SetValue(iValue2);
    // Images are set before their sizes are read and the handles placed, as in SetImages.
    m_kImages.Set(aeImages);
    CalculateImageSizes();
    CalculateHandle();
}

void CGUIRangeSlider::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_RANGESLIDER, RANGESLIDER_CLASS_VERSION);
    // Passing false keeps the base from writing a class ID of its own inside this record.
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIRangeSlider");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "BackgroundImage");
    rkWriter.WriteImageID(m_kImages[IMG_HANDLE], "HandleImage");
    rkWriter.WriteImageID(m_kImages[IMG_RANGE], "RangeImage");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eOrientation), "Orientation");
    rkWriter.WriteFloat(m_vMarginX, "MarginX");
    rkWriter.WriteFloat(m_vMarginY, "MarginY");
    rkWriter.WriteInt(m_kRange2.GetValue(), "Value2");
    rkWriter.WriteCommentTag("/GUIRangeSlider");
    WriteStreamingFooter(bWriteClassID);
}
