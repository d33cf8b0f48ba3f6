/*
 * Shows its children as full-size pages laid end to end along one axis, and moves between them by
 * dragging, by clicking a page indicator or by setting a value. One offset, m_vCurrentPosition,
 * places every page through UpdateChildPositions, with page i resting at -i times the page size.
 * The drag code and the scroll calls set m_vTargetPosition and m_uiCurrentIndex; m_kSnap then
 * eases from the current offset to the target until StopScrollingAnimation lands on the target and
 * reports the index to value observers. ArrangeChildren must run after any change of size,
 * direction, children or indicator settings, because it resizes the pages, refreshes the indicator
 * hit rectangles and resets the offset of a resting container.
 */
#include "GUIPageContainer.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// Period handed to m_kSnap when the container is built.
const unsigned int cuiTimerPeriod = 20;

// Current time of the shared component timer; DoButtonDown stores it when a press starts.
unsigned int Now()
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}
} // namespace

// Starts vertical, with dragging and indicator navigation on, an overshoot of 100, and
// EASE_OUT_EXPO with duration 1500 for both normal and bounce moves.
CGUIPageContainer::CGUIPageContainer()
    : CGUICompositeObject(), m_eDirection(CGUICommonEnums::OR_VERTICAL), m_bDragActive(true),
      m_vMinimumDragDistance(0.0f), m_vSwipeDistance(0.0f), m_vOverShoot(100.0f), m_kImages(),
      m_kNinePatch(0, 0, 0, 0), m_eIndicatorAlignment(CGUICommonEnums::ALIGN_BOTTOM), m_vIndicatorWidth(0.0f),
      m_vIndicatorHeight(0.0f), m_bIndicatorsActive(true), m_kSnap(cuiTimerPeriod), m_uiDragStarted(0),
      m_kDragStart(), m_eCurrentEasingType(CGUIEasing::EASE_NONE), m_vCurrentEasingDuration(0.0f),
      m_eEasingTypeNormal(CGUIEasing::EASE_OUT_EXPO), m_vEasingDurationNormal(1500.0f),
      m_eEasingTypeBounce(CGUIEasing::EASE_OUT_EXPO), m_vEasingDurationBounce(1500.0f), m_pkCurrentElement(nullptr),
      m_uiCurrentIndex(0), m_vMaxPosition(0.0f), m_vCurrentPosition(0.0f), m_vTargetPosition(0.0f),
      m_kIndicatorRects()
{
    Init();
}

// The held images are freed as m_kImages goes.
CGUIPageContainer::~CGUIPageContainer()
{
    // m_kSnap was given this when it was started, so it is stopped before the object goes.
    m_kSnap.Stop(this);
}

void CGUIPageContainer::Init()
{
    m_kNinePatch = CGUINinePatch(0, 0, 0, 0);
    SetXMLTag("GUIPageContainer");
}

void CGUIPageContainer::DeInit()
{
    // Releases the held images; ReadFromStream calls it before installing the images it reads.
    m_kImages.Release();
}

float CGUIPageContainer::PageSize() const
{
    // Extent of one page along the scroll axis: the width when horizontal, the height otherwise.
    return (m_eDirection == CGUICommonEnums::OR_HORIZONTAL) ? GetWidth() : GetHeight();
}

CGUIRect CGUIPageContainer::GetIndicatorRect(unsigned int uiIndex) const
{
    // An index past the pages yields an empty rectangle.
    return (uiIndex < m_kIndicatorRects.GetQuantity()) ? m_kIndicatorRects[uiIndex] : CGUIRect();
}

void CGUIPageContainer::SetCurrentIndex(unsigned int uiIndex)
{
    // Keeps the index and the page it names in step; DoPostDraw uses that page to pick the active
    // indicator.
    m_uiCurrentIndex = uiIndex;
    m_pkCurrentElement = GetChild(uiIndex);
}

// Layout

void CGUIPageContainer::IndicatorLayout(float& rvStartX, float& rvStartY, float& rvStepX, float& rvStepY,
                                        float& rvWidth, float& rvHeight) const
{
    // A set indicator size wins over the active image's size. The row of indicators is centred
    // along the chosen edge, stepping across for top and bottom and down for left and right; e.g.
    // width 300, three pages and an indicator width of 20 give a start x of 120 and steps of 20,
    // so x is 120, 140 and 160.
    const ImageResource_t eActive = m_kImages[IMG_INDICATOR_ACTIVE];
    rvWidth = (m_vIndicatorWidth > 0.0f) ? m_vIndicatorWidth : CGUIControlHelper::ImgWidth(eActive);
    rvHeight = (m_vIndicatorHeight > 0.0f) ? m_vIndicatorHeight : CGUIControlHelper::ImgHeight(eActive);
    const float vCount = static_cast<float>(GetNumberOfChildren());
    const float vW = GetWidth();
    const float vH = GetHeight();
    rvStepX = 0.0f;
    rvStepY = 0.0f;
    switch (m_eIndicatorAlignment)
    {
    case CGUICommonEnums::ALIGN_TOP:
        rvStartX = (vW - vCount * rvWidth) * 0.5f;
        rvStartY = 0.0f;
        rvStepX = rvWidth;
        break;
    case CGUICommonEnums::ALIGN_LEFT:
        rvStartX = 0.0f;
        rvStartY = (vH - vCount * rvHeight) * 0.5f;
        rvStepY = rvHeight;
        break;
    case CGUICommonEnums::ALIGN_RIGHT:
        rvStartX = vW - rvWidth;
        rvStartY = (vH - vCount * rvHeight) * 0.5f;
        rvStepY = rvHeight;
        break;
    case CGUICommonEnums::ALIGN_BOTTOM:
    // Any other alignment is laid out as bottom.
    default:
        rvStartX = (vW - vCount * rvWidth) * 0.5f;
        rvStartY = vH - rvHeight;
        rvStepX = rvWidth;
        break;
    }
}

void CGUIPageContainer::ArrangeChildren()
{
    // Pages are first stacked at offset 0 and sized to the container; m_vMaxPosition becomes their
    // total extent, e.g. three pages of height 200 give 600.
    const float vSize = PageSize();
    const bool bHorizontal = (m_eDirection == CGUICommonEnums::OR_HORIZONTAL);
    float vPosition = 0.0f;
    for (ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkPage = *kIter;
        pkPage->SetWidth(GetWidth());
        pkPage->SetHeight(GetHeight());
        pkPage->SetRelXPos(bHorizontal ? vPosition : 0.0f);
        pkPage->SetRelYPos(bHorizontal ? 0.0f : vPosition);
        vPosition += vSize;
    }
    m_vMaxPosition = vPosition;
    // The current element is refreshed only while the index names a page.
    if (m_uiCurrentIndex < GetNumberOfChildren())
    {
        m_pkCurrentElement = GetChild(m_uiCurrentIndex);
    }
    float vStartX = 0.0f;
    float vStartY = 0.0f;
    float vStepX = 0.0f;
    float vStepY = 0.0f;
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    IndicatorLayout(vStartX, vStartY, vStepX, vStepY, vWidth, vHeight);
    // Indicator rectangles are absolute so DoClick can test raw pointer positions; AddObject,
    // RemoveObject and ReadFromStream size m_kIndicatorRects to the child count before this runs.
    const float vAbsX = GetCurrentAbsXPos() + vStartX;
    const float vAbsY = GetCurrentAbsYPos() + vStartY;
    for (unsigned int i = 0; i < m_kIndicatorRects.GetQuantity(); ++i)
    {
        const float vX = vAbsX + static_cast<float>(i) * vStepX;
        const float vY = vAbsY + static_cast<float>(i) * vStepY;
        m_kIndicatorRects[i] = CGUIRect(vX, vY, vX + vWidth, vY + vHeight);
    }
    // A resting container keeps showing its current page.
    if (!m_kSnap.IsRunning())
    {
        // Resting offset of the current page, e.g. index 2 with size 200 gives -400; while a snap
        // runs the offset is kept, so the move is not cut short.
        m_vCurrentPosition = -static_cast<float>(m_uiCurrentIndex) * vSize;
        m_vTargetPosition = m_vCurrentPosition;
    }
    // Overwrites the positions set above with the offset applied.
    UpdateChildPositions(m_vCurrentPosition);
}

void CGUIPageContainer::UpdateChildPositions(float vPosition)
{
    const float vSize = PageSize();
    const bool bHorizontal = (m_eDirection == CGUICommonEnums::OR_HORIZONTAL);
    // Page i sits at vPosition plus i page sizes, so an offset of -400 with size 200 places page 2
    // at 0.
    float vPagePosition = vPosition;
    for (ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->SetRelXPos(bHorizontal ? vPagePosition : 0.0f);
        (*kIter)->SetRelYPos(bHorizontal ? 0.0f : vPagePosition);
        vPagePosition += vSize;
    }
    InvalidateChildren();
}

// Children and size

bool CGUIPageContainer::AddObject(CGUIObject* pkObject)
{
    const bool bResult = CGUICompositeObject::AddObject(pkObject);
    // Indicator rectangles are resized to the resulting child count before ArrangeChildren fills
    // them.
    m_kIndicatorRects.SetQuantity(GetNumberOfChildren(), true);
    ArrangeChildren();
    return bResult;
}

void CGUIPageContainer::RemoveObject(CGUIObject* pkObject)
{
    CGUICompositeObject::RemoveObject(pkObject);
    const unsigned int uiCount = GetNumberOfChildren();
    m_kIndicatorRects.SetQuantity(uiCount, true);
    // The current page never points at a page that left.
    if (m_uiCurrentIndex >= uiCount)
    {
        // The index clamps to the last page, e.g. removing the last of three pages while on index
        // 2 moves to index 1 with a target of minus one page size; with no pages left it is 0.
        m_uiCurrentIndex = (uiCount == 0) ? 0 : (uiCount - 1);
        m_vTargetPosition = -static_cast<float>(m_uiCurrentIndex) * PageSize();
    }
    m_pkCurrentElement = GetChild(m_uiCurrentIndex);
    // Layout is skipped once no pages remain.
    if (uiCount > 0)
    {
        ArrangeChildren();
    }
}

void CGUIPageContainer::SetWidth(const float& vWidth)
{
    // Every size change lays out the pages and indicators again.
    CGUIObject::SetWidth(vWidth);
    ArrangeChildren();
}

void CGUIPageContainer::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    ArrangeChildren();
}

void CGUIPageContainer::SetDirection(CGUICommonEnums::Orientation_t eDirection)
{
    m_eDirection = eDirection;
    ArrangeChildren();
}

void CGUIPageContainer::SetBackgroundImage(ImageResource_t eImage)
{
    // The background affects only drawing, so no new layout is needed.
    m_kImages.Replace(IMG_BACKGROUND, eImage);
    InvalidateArea();
}

void CGUIPageContainer::SetIndicatorAlignment(CGUICommonEnums::Alignment_t eAlignment)
{
    m_eIndicatorAlignment = eAlignment;
    ArrangeChildren();
}

void CGUIPageContainer::SetIndicatorImages(ImageResource_t eActive, ImageResource_t eInactive)
{
    m_kImages.Replace(IMG_INDICATOR_ACTIVE, eActive);
    m_kImages.Replace(IMG_INDICATOR_INACTIVE, eInactive);
    // The indicator images can set the indicator size, so the indicators are laid out again.
    ArrangeChildren();
}

void CGUIPageContainer::SetIndicatorSize(float vWidth, float vHeight)
{
    m_vIndicatorWidth = vWidth;
    m_vIndicatorHeight = vHeight;
    ArrangeChildren();
}

// Selection

void CGUIPageContainer::ScrollTo(unsigned int uiIndex)
{
    // Out-of-range indices are ignored.
    if (uiIndex >= GetNumberOfChildren())
    {
        return;
    }
    SetCurrentIndex(uiIndex);
    // Jumps without easing. Because current and target match, starting the snap moves nothing, and
    // its end in StopScrollingAnimation reports the index.
    m_vTargetPosition = -static_cast<float>(uiIndex) * PageSize();
    m_vCurrentPosition = m_vTargetPosition;
    UpdateChildPositions(m_vCurrentPosition);
    StartScrollingAnimation();
}

void CGUIPageContainer::ScrollToAnimated(unsigned int uiIndex)
{
    if (uiIndex >= GetNumberOfChildren())
    {
        return;
    }
    SetCurrentIndex(uiIndex);
    // Only the target moves; the snap eases from the present offset with the normal easing.
    m_vTargetPosition = -static_cast<float>(uiIndex) * PageSize();
    m_eCurrentEasingType = m_eEasingTypeNormal;
    m_vCurrentEasingDuration = m_vEasingDurationNormal;
    StartScrollingAnimation();
}

bool CGUIPageContainer::SetValue(const CGUIValue& kValue)
{
    // A value arriving while this container is being dragged is accepted but ignored; negative
    // values are ignored as well.
    if (CGUIComponentManager::GetInstance().GetEventHandler().GetDraggedObject() == this)
    {
        return true;
    }
    const int iIndex = kValue.ToInt();
    if (iIndex >= 0)
    {
        ScrollToAnimated(static_cast<unsigned int>(iIndex));
    }
    return true;
}

// Dragging

float CGUIPageContainer::GetValidPosition(float vPosition, float vAdjust)
{
    const float vSize = PageSize();
    if (!(vSize > 0.0f))
    {
        // Pages without extent cannot be turned.
        return 0.0f;
    }
    const int iCount = static_cast<int>(GetNumberOfChildren());
    // Truncation toward zero turns the adjusted offset into a page count. With size 200, a swipe
    // distance of 50 and a drag toward later pages (adjust -150), offset -250 gives -400/200 = -2
    // and page 2, while -240 gives -1.95, truncated to -1, page 1.
    float vPages = std::trunc((vPosition + vAdjust) / vSize);
    // A non-finite quotient, e.g. from an infinite offset, falls back to the first page.
    if (!std::isfinite(vPages))
    {
        vPages = 0.0f;
    }
    // A count past the last page clamps to it: three pages and -3 give -2; with no pages the
    // result becomes 1 and then 0 below.
    if (std::fabs(vPages) >= static_cast<float>(iCount))
    {
        vPages = static_cast<float>(1 - iCount);
    }
    // Positive counts, which lie before the first page, clamp to page 0.
    if (vPages > 0.0f)
    {
        vPages = 0.0f;
    }
    const int iPage = static_cast<int>(vPages);
    // Sets the current index as a side effect; AdjustPosition then refreshes the current element.
    m_uiCurrentIndex = static_cast<unsigned int>(-iPage);
    return static_cast<float>(iPage) * vSize;
}

void CGUIPageContainer::AdjustPosition(float vDelta, float vDistance)
{
    const float vSize = PageSize();
    const unsigned int uiCount = GetNumberOfChildren();
    // The adjustment sets how far a drag must go to turn a page. Toward later pages, reaching
    // m_vSwipeDistance past the page is enough; toward earlier pages the drag must exceed it. E.g.
    // with size 200 and swipe 50, offset -140 returns from page 1 to page 0, but -150 stays on
    // page 1.
    const float vAdjust = (vDistance < 0.0f) ? -(vSize - m_vSwipeDistance) : -m_vSwipeDistance;
    m_vCurrentPosition += vDelta;
    // The lowest allowed offset is m_vOverShoot past the last page: size 200, three pages and
    // overshoot 100 give 200 - 700 = -500, while the bounce target 200 - 600 = -400 is the last
    // page.
    const float vLowest = vSize - (m_vMaxPosition + m_vOverShoot);
    if (m_vCurrentPosition < vLowest)
    {
        m_vCurrentPosition = vLowest;
        m_vTargetPosition = vSize - m_vMaxPosition;
        m_uiCurrentIndex = (uiCount == 0) ? 0 : (uiCount - 1);
        m_eCurrentEasingType = m_eEasingTypeBounce;
        m_vCurrentEasingDuration = m_vEasingDurationBounce;
    }
    else if (m_vCurrentPosition > m_vOverShoot)
    {
        // Beyond the first page by more than the overshoot, the offset stops there and bounces
        // back to page 0.
        m_vCurrentPosition = m_vOverShoot;
        m_vTargetPosition = 0.0f;
        m_uiCurrentIndex = 0;
        m_eCurrentEasingType = m_eEasingTypeBounce;
        m_vCurrentEasingDuration = m_vEasingDurationBounce;
    }
    else
    {
        m_vTargetPosition = GetValidPosition(m_vCurrentPosition, vAdjust);
        m_eCurrentEasingType = m_eEasingTypeNormal;
        m_vCurrentEasingDuration = m_vEasingDurationNormal;
    }
    // The element is refreshed only for an index that names a page.
    if (m_uiCurrentIndex < uiCount)
    {
        m_pkCurrentElement = GetChild(m_uiCurrentIndex);
    }
    UpdateChildPositions(m_vCurrentPosition);
}

bool CGUIPageContainer::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // Any running snap lands on its target and reports first, even when dragging is off.
    StopScrollingAnimation();
    if (!m_bDragActive)
    {
        return false;
    }
    // The press point is the reference for the total drag distance in DoDrag.
    m_kDragStart = CGUIPoint(vAbsX, vAbsY);
    m_uiDragStarted = Now();
    return true;
}

bool CGUIPageContainer::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY)
{
    if (!m_bDragActive)
    {
        return false;
    }
    const bool bHorizontal = (m_eDirection == CGUICommonEnums::OR_HORIZONTAL);
    // Total distance from the press along the scroll axis; its sign picks the swipe adjustment in
    // AdjustPosition, while the per-event delta moves the pages.
    const float vDistance = bHorizontal ? (vAbsX - m_kDragStart.m_vX) : (vAbsY - m_kDragStart.m_vY);
    // Moves shorter than m_vMinimumDragDistance from the press are refused.
    if (std::fabs(vDistance) < m_vMinimumDragDistance)
    {
        return false;
    }
    m_kSnap.RestartClock();
    AdjustPosition(bHorizontal ? vDeltaX : vDeltaY, vDistance);
    return true;
}

bool CGUIPageContainer::DoDragEnd(const float&, const float&)
{
    if (m_bDragActive)
    {
        // Release starts the snap from the dragged offset to the target that AdjustPosition chose.
        StartScrollingAnimation();
    }
    return m_bDragActive;
}

bool CGUIPageContainer::DoClick(const float& vAbsX, const float& vAbsY)
{
    if (!m_bIndicatorsActive)
    {
        return false;
    }
    // Hit-tests the absolute rectangles from the last ArrangeChildren; the first one containing
    // the point wins.
    for (unsigned int i = 0; i < m_kIndicatorRects.GetQuantity(); ++i)
    {
        if (m_kIndicatorRects[i].IsInside(vAbsX, vAbsY))
        {
            ScrollToAnimated(i);
            return true;
        }
    }
    return false;
}

// Animation

void CGUIPageContainer::StartScrollingAnimation()
{
    m_kSnap.Start(this);
}

void CGUIPageContainer::StopScrollingAnimation()
{
    // Only a running snap lands; otherwise nothing is reported.
    if (!m_kSnap.IsRunning())
    {
        return;
    }
    m_vCurrentPosition = m_vTargetPosition;
    UpdateChildPositions(m_vCurrentPosition);
    m_kSnap.Stop(this);
    // Observers receive the final page index as an int.
    NotifyValueObservers(CGUIValue(static_cast<int>(m_uiCurrentIndex)), 0, 0);
    InvalidateArea();
}

void CGUIPageContainer::DoAnimate(const float&)
{
    // m_vCurrentPosition stays at the snap's start until the snap ends, so each frame eases
    // between a fixed start and target; StopScrollingAnimation then moves the current offset to
    // the target.
    const unsigned int uiElapsed = m_kSnap.Elapsed();
    UpdateChildPositions(CGUISnapAnimation::Position(m_eCurrentEasingType, uiElapsed, m_vCurrentPosition,
                                                     m_vTargetPosition, m_vCurrentEasingDuration));
    if (CGUISnapAnimation::IsOver(m_vCurrentEasingDuration, uiElapsed))
    {
        StopScrollingAnimation();
    }
}

// Drawing

bool CGUIPageContainer::DoDraw()
{
    // The nine-patch background is drawn only when an image is set, and before the children so
    // they cover it.
    if (m_kImages[IMG_BACKGROUND] != DUMMY_IMAGE)
    {
        CGUIControlHelper::Gfx().BlitImgNinePatch(m_kImages[IMG_BACKGROUND], GetAbsRect(), m_kNinePatch,
                                                  m_ubAlpha);
    }
    return CGUICompositeObject::DoDraw();
}

bool CGUIPageContainer::DoPostDraw()
{
    float vStartX = 0.0f;
    float vStartY = 0.0f;
    float vStepX = 0.0f;
    float vStepY = 0.0f;
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    // Indicators are drawn after the children, from a fresh layout at the current absolute
    // position rather than from m_kIndicatorRects.
    IndicatorLayout(vStartX, vStartY, vStepX, vStepY, vWidth, vHeight);
    const float vAbsX = GetCurrentAbsXPos() + vStartX;
    const float vAbsY = GetCurrentAbsYPos() + vStartY;
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    unsigned int i = 0;
    for (ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetBegin(); kIter.IsValid(); ++kIter, ++i)
    {
        // The indicator of the page equal to m_pkCurrentElement uses the active image and all
        // others the inactive one; i follows draw order, the same order ArrangeChildren uses when
        // stacking pages.
        const ImageResource_t eImage = (*kIter == m_pkCurrentElement) ? m_kImages[IMG_INDICATOR_ACTIVE]
                                                                      : m_kImages[IMG_INDICATOR_INACTIVE];
        rkGfx.BlitImgExt(eImage, vAbsX + static_cast<float>(i) * vStepX, vAbsY + static_cast<float>(i) * vStepY,
                         vWidth, vHeight, true, 255);
    }
    return true;
}

// Streaming

void CGUIPageContainer::ReadFromStream()
{
    // A running snap is stopped and the old images are released before anything is read.
    m_kSnap.Stop(this);
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Fields must be read in the order WriteToStream writes them; the version decides which
    // optional fields exist.
    const unsigned uiVersion = ReadStreamingHeader(PAGECONTAINER_CLASS_VERSION, PAGECONTAINER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIPageContainer");
    // A stored 0 means horizontal; any other value means vertical.
    m_eDirection = (rkReader.ReadUInt("Orientation") == 0) ? CGUICommonEnums::OR_HORIZONTAL
                                                           : CGUICommonEnums::OR_VERTICAL;
    m_bDragActive = rkReader.ReadBool("DragActive");
    m_vMinimumDragDistance = rkReader.ReadFloat("DragDistance");
    m_vSwipeDistance = rkReader.ReadFloat("SwipeDistance");
    m_vOverShoot = rkReader.ReadFloat("Overshoot");
    if (uiVersion == 1)
    {
        // Version 1 stored an AutoResize flag, read only to skip it.
        rkReader.ReadBool("AutoResize");
    }
    const unsigned int uiIndex = rkReader.ReadUInt("CurrentIndex");
    ImageResource_t aeImages[NUM_IMAGES];
    aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("BackgroundImageID");
    m_kNinePatch.ReadFromStream();
    rkReader.DeleteCommentTag("Indicators");
    m_eIndicatorAlignment = static_cast<CGUICommonEnums::Alignment_t>(rkReader.ReadInt("Alignment") & 0xFF);
    aeImages[IMG_INDICATOR_ACTIVE] = rkReader.ReadImageID("IndicatorActive");
    aeImages[IMG_INDICATOR_INACTIVE] = rkReader.ReadImageID("IndicatorInactive");
    m_vIndicatorWidth = rkReader.ReadFloat("IndicatorWidth");
    m_vIndicatorHeight = rkReader.ReadFloat("IndicatorHeight");
    // Before version 2, indicator navigation is always on.
    m_bIndicatorsActive = (uiVersion >= 2) ? rkReader.ReadBool("IndicatorNavigation") : true;
    rkReader.DeleteCommentTag("/Indicators");
    rkReader.DeleteCommentTag("NormalEasing");
    m_eEasingTypeNormal = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType") & 0xFF);
    // Durations are stored as whole numbers.
    m_vEasingDurationNormal = static_cast<float>(rkReader.ReadInt("EasingDuration"));
    rkReader.DeleteCommentTag("/NormalEasing");
    rkReader.DeleteCommentTag("BounceEasing");
    m_eEasingTypeBounce = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType") & 0xFF);
    m_vEasingDurationBounce = static_cast<float>(rkReader.ReadInt("EasingDuration"));
    rkReader.DeleteCommentTag("/BounceEasing");
    rkReader.DeleteCommentTag("/GUIPageContainer");

    // Images are installed only after the whole block is read.
    m_kImages.Set(aeImages);
    m_kIndicatorRects.SetQuantity(GetNumberOfChildren(), true);
    // An index past the pages is ignored, as ScrollTo ignores it.
    SetCurrentIndex((uiIndex < GetNumberOfChildren()) ? uiIndex : 0);
    // Lays out pages and indicators for the size and index just read.
    ArrangeChildren();
    InvalidateArea();
}

void CGUIPageContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Header, then base-class fields, then this class's fields; the order must match
    // ReadFromStream.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_PAGECONTAINER, PAGECONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIPageContainer");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eDirection), "Orientation");
    rkWriter.WriteBool(m_bDragActive, "DragActive");
    rkWriter.WriteFloat(m_vMinimumDragDistance, "DragDistance");
    rkWriter.WriteFloat(m_vSwipeDistance, "SwipeDistance");
    rkWriter.WriteFloat(m_vOverShoot, "Overshoot");
    rkWriter.WriteUInt(m_uiCurrentIndex, "CurrentIndex");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "BackgroundImageID");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag("Indicators");
    rkWriter.WriteInt(static_cast<int>(m_eIndicatorAlignment), "Alignment");
    rkWriter.WriteImageID(m_kImages[IMG_INDICATOR_ACTIVE], "IndicatorActive");
    rkWriter.WriteImageID(m_kImages[IMG_INDICATOR_INACTIVE], "IndicatorInactive");
    rkWriter.WriteFloat(m_vIndicatorWidth, "IndicatorWidth");
    rkWriter.WriteFloat(m_vIndicatorHeight, "IndicatorHeight");
    // Always written; ReadFromStream reads it only for versions 2 and later.
    rkWriter.WriteBool(m_bIndicatorsActive, "IndicatorNavigation");
    rkWriter.WriteCommentTag("/Indicators");
    rkWriter.WriteCommentTag("NormalEasing");
    rkWriter.WriteInt(static_cast<int>(m_eEasingTypeNormal), "EasingType");
    // Durations are truncated to whole numbers, e.g. 1500.7 is stored as 1500.
    rkWriter.WriteInt(static_cast<int>(m_vEasingDurationNormal), "EasingDuration");
    rkWriter.WriteCommentTag("/NormalEasing");
    rkWriter.WriteCommentTag("BounceEasing");
    rkWriter.WriteInt(static_cast<int>(m_eEasingTypeBounce), "EasingType");
    rkWriter.WriteInt(static_cast<int>(m_vEasingDurationBounce), "EasingDuration");
    rkWriter.WriteCommentTag("/BounceEasing");
    rkWriter.WriteCommentTag("/GUIPageContainer");
    WriteStreamingFooter(bWriteClassID);
}
