/*
 * Adds touch dragging, fling scrolling and snap-to-item behaviour on top of a scroll view by
 * moving its scroll bar values directly. A drag shifts the bars and keeps a running speed
 * estimate. On drag end, that speed either starts an eased fling animation, or the focusable
 * object nearest a destination line is chosen and scrolled toward it. The destination lies
 * m_vDestination pixels from the view's left or top edge, along m_eDestinationDirection. DoAnimate
 * runs on each timer tick. It either steers m_pActiveObject toward the destination or eases the
 * fling down, bouncing at the bar limits, and hands off to snapping once the fling slows. The
 * stopped animation then gives focus to the active object. The drag timestamps, speeds and active
 * object are shared state across these handlers.
 */
#include "GUITouchScrollView.h"

#include <cfloat>
#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIScrollBar.h"
#include "GUISlider.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUIValue.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUITouchScrollView";

CGUIEventHandler& Events()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}

// A missing bar or slider reads as 0, so callers add their offsets to 0.
int BarValue(const CGUIScrollBar* pkBar)
{
    return ((pkBar != nullptr) && (pkBar->GetSlider() != nullptr)) ? pkBar->GetSlider()->GetRange().GetValue() : 0;
}

// True when the bar's value plus the step would leave its range.
bool LeavesRange(const CGUIScrollBar* pkBar, float vStep)
{
    if ((pkBar == nullptr) || (pkBar->GetSlider() == nullptr))
    {
        return false;
    }
    const CGUIRange& rkRange = pkBar->GetSlider()->GetRange();
    // Widening to long long keeps the sum from overflowing int; the float step is truncated toward
    // zero, so a step of 2.7 checks value + 2.
    const long long llNext = static_cast<long long>(rkRange.GetValue()) + static_cast<long long>(vStep);
    return (llNext < rkRange.GetMinValue()) || (llNext > rkRange.GetMaxValue());
}
} // namespace

CGUITouchScrollView::CGUITouchScrollView() : CGUIScrollView()
{
    InitTouch();
}

CGUITouchScrollView::CGUITouchScrollView(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                         const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUIScrollView(pkParent, vX, vY, vWidth, vHeight, eID)
{
    InitTouch();
}

CGUITouchScrollView::~CGUITouchScrollView()
{
}

void CGUITouchScrollView::InitTouch()
{
    // m_vDestination starts at -1, and HasTargetPosition needs it above 0, so a fresh view never
    // snaps until a destination is read from a stream.
    m_pActiveObject = nullptr;
    m_uiLastDrag = 0;
    m_kDragStart = CGUIPoint(0.0f, 0.0f);
    m_vScrollSpeedX = 0.0f;
    m_vScrollSpeedY = 0.0f;
    m_vBounceBackFactor = 0.0f;
    m_vDestination = -1.0f;
    m_eDestinationDirection = CGUICommonEnums::AA_NONE;
    m_bScrollToImmediateChildrenOnly = true;
    m_bKineticScrollingVertical = false;
    m_bKineticScrollingHorizontal = false;
    m_eScrollAnimationDirection = CGUICommonEnums::AA_NONE;
    m_eCurrentDragDirection = CGUICommonEnums::AA_NONE;
    m_vActiveObjectDistanceFactor = 1.0f;
    m_uiDragTimeStamp = 0;
    m_vStartScrollSpeedX = 0.0f;
    m_vStartScrollSpeedY = 0.0f;
    m_eEasingType = CGUIEasing::EASE_LINEAR;
    m_vEasingDuration = 2000.0f;
    m_bDragActive = false;
    SetXMLTag("GUITouchScrollView");
    SetDisabled(false);
    SetScrollingInertia(3.0f);
}

bool CGUITouchScrollView::HasHorizontal(CGUICommonEnums::AxisAlignment_t eAxis)
{
    return (eAxis == CGUICommonEnums::AA_HORIZONTAL) || (eAxis == CGUICommonEnums::AA_BOTH);
}

bool CGUITouchScrollView::HasVertical(CGUICommonEnums::AxisAlignment_t eAxis)
{
    return (eAxis == CGUICommonEnums::AA_VERTICAL) || (eAxis == CGUICommonEnums::AA_BOTH);
}

unsigned int CGUITouchScrollView::Now() const
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}

bool CGUITouchScrollView::HasTargetPosition() const
{
    // A destination offset of exactly 0 counts as no destination.
    return (m_eDestinationDirection != CGUICommonEnums::AA_NONE) && (m_vDestination > 0.0f);
}

bool CGUITouchScrollView::HasTargetPositionInScrollDirection() const
{
    return (m_eScrollAnimationDirection == m_eDestinationDirection) && (m_vDestination > 0.0f);
}

bool CGUITouchScrollView::HasTargetPositionInDragDirection() const
{
    return (m_eCurrentDragDirection == m_eDestinationDirection) && (m_vDestination > 0.0f);
}

float CGUITouchScrollView::GetAbsDestinationPosX() const
{
    // Returns -1 when the destination has no horizontal part. Example: view at x 100 with
    // destination 50 gives 150.
    return HasHorizontal(m_eDestinationDirection) ? GetCurrentAbsXPos() + m_vDestination : -1.0f;
}

float CGUITouchScrollView::GetAbsDestinationPosY() const
{
    return HasVertical(m_eDestinationDirection) ? GetCurrentAbsYPos() + m_vDestination : -1.0f;
}

// Measures from the object's centre along the destination axis only, or straight-line for AA_BOTH.
// Example: a rect at x1 10, width 40 has centre 30; a point at x 50 gives 20. Null or no direction
// gives FLT_MAX.
float CGUITouchScrollView::CalcDistanceToObject(const CGUIObject* pkObject, float vX, float vY) const
{
    if (pkObject == nullptr)
    {
        return FLT_MAX;
    }
    const CGUIRect kRect = pkObject->GetCurrentAbsRect();
    const float vCX = kRect.GetX1() + kRect.GetWidth() * 0.5f;
    const float vCY = kRect.GetY1() + kRect.GetHeight() * 0.5f;
    float vDistance = FLT_MAX;
    switch (m_eDestinationDirection)
    {
    case CGUICommonEnums::AA_HORIZONTAL:
        vDistance = std::fabs(vCX - vX);
        break;
    case CGUICommonEnums::AA_VERTICAL:
        vDistance = std::fabs(vCY - vY);
        break;
    case CGUICommonEnums::AA_BOTH:
        vDistance = std::sqrt((vCX - vX) * (vCX - vX) + (vCY - vY) * (vCY - vY));
        break;
    default:
        return FLT_MAX;
    }
    const CGUIObject* pkActive = m_pActiveObject;
    // While a drag is running, the current active object and its descendants get their distance
    // scaled by m_vActiveObjectDistanceFactor. A factor below 1 makes them win the choice more
    // easily.
    if ((m_eCurrentDragDirection != CGUICommonEnums::AA_NONE) && (pkActive != nullptr) &&
        ((pkObject == pkActive) || pkObject->IsDescendantOf(pkActive)))
    {
        vDistance *= m_vActiveObjectDistanceFactor;
    }
    return vDistance;
}

// Searches the whole subtree recursively. Each child contributes itself if focusable, or its
// closest descendant if that is strictly nearer. Ties keep the earlier object in list order, and
// null comes back when nothing is focusable.
CGUIObject* CGUITouchScrollView::FindClosestObjectToPosition(const CGUICompositeObject* pkComposite, float vX,
                                                             float vY) const
{
    if (pkComposite == nullptr)
    {
        return nullptr;
    }
    CGUIObject* pkBest = nullptr;
    float vBest = FLT_MAX;
    for (ObjectPtrList::Iterator kIter = pkComposite->GetChildObjectsList().GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        CGUIObject* pkCandidate = nullptr;
        float vCandidate = FLT_MAX;
        if (pkChild->IsFocussable())
        {
            pkCandidate = pkChild;
            vCandidate = CalcDistanceToObject(pkChild, vX, vY);
        }
        if (pkChild->IsCompositeObject())
        {
            CGUIObject* pkInner =
                FindClosestObjectToPosition(static_cast<const CGUICompositeObject*>(pkChild), vX, vY);
            const float vInner = CalcDistanceToObject(pkInner, vX, vY);
            if ((pkInner != nullptr) && ((pkCandidate == nullptr) || (vInner < vCandidate)))
            {
                pkCandidate = pkInner;
                vCandidate = vInner;
            }
        }
        if ((pkCandidate != nullptr) && ((pkBest == nullptr) || (vCandidate < vBest)))
        {
            pkBest = pkCandidate;
            vBest = vCandidate;
        }
    }
    return pkBest;
}

CGUIObject* CGUITouchScrollView::GetValidScrollTarget(CGUIObject* pkObject)
{
    if (!HasTargetPosition())
    {
        return nullptr;
    }
    if (pkObject == nullptr)
    {
        // A null object clears the active object only when a destination exists; otherwise the
        // state is left untouched.
        m_pActiveObject = nullptr;
        return nullptr;
    }
    if ((m_pkClipper == nullptr) || !pkObject->IsDescendantOf(m_pkClipper))
    {
        return nullptr;
    }
    if (!m_bScrollToImmediateChildrenOnly)
    {
        return pkObject;
    }
    CGUIObject* pkTarget = pkObject;
    // Climbs until the object's parent is a direct child of the clipper, so the result sits two
    // levels below it. If the climb reaches an object without a parent first, the result is null.
    while ((pkTarget->GetParent() != nullptr) && (pkTarget->GetParent()->GetParent() != m_pkClipper))
    {
        pkTarget = pkTarget->GetParent();
    }
    return (pkTarget->GetParent() != nullptr) ? pkTarget : nullptr;
}

void CGUITouchScrollView::RemoveAnimation()
{
    // Unlike StopScrollingAnimation, this only detaches the timer and requests no focus, so the
    // scroll-view base state and direction stay as they are.
    CGUIControlHelper::RemoveTimerCallback(this);
    m_bAnimationRunning = false;
}

void CGUITouchScrollView::StopScrollingAnimation()
{
    CGUIScrollView::StopScrollingAnimation();
    m_eScrollAnimationDirection = CGUICommonEnums::AA_NONE;
    CGUIObject* pkActive = m_pActiveObject;
    if (pkActive != nullptr)
    {
        // The snapped-to object receives focus only once scrolling has stopped.
        pkActive->RequestFocus();
    }
}

void CGUITouchScrollView::ScrollToObjectAnimated(CGUIObject* pkObject)
{
    CGUIObject* pkTarget = GetValidScrollTarget(pkObject);
    if (pkTarget == nullptr)
    {
        return;
    }
    // CalcDistanceToObject is never negative, so fabs changes nothing here.
    const float vDistance = std::fabs(CalcDistanceToObject(pkTarget, GetAbsDestinationPosX(), GetAbsDestinationPosY()));
    m_pActiveObject = pkTarget;
    // A target less than one pixel from the destination counts as already in place, and stopping
    // at once gives it focus.
    if (vDistance >= 1.0f)
    {
        m_eScrollAnimationDirection = m_eDestinationDirection;
        StartScrollingAnimation();
    }
    else
    {
        StopScrollingAnimation();
    }
}

void CGUITouchScrollView::ScrollToObject(CGUIObject* pkObject)
{
    CGUIObject* pkTarget = GetValidScrollTarget(pkObject);
    if (pkTarget == nullptr)
    {
        return;
    }
    const CGUIRect kRect = pkTarget->GetCurrentAbsRect();
    // With AA_BOTH only the vertical bar moves. The bar shifts by the rounded-up offset of the
    // target centre from the destination; for example, centre Y 230 against destination Y 200 adds
    // 30.
    if (HasVertical(m_eDestinationDirection))
    {
        if (m_pkVerScrollBar != nullptr)
        {
            const float vCY = kRect.GetY1() + kRect.GetHeight() * 0.5f;
            m_pkVerScrollBar->SetValue(
                CGUIValue(BarValue(m_pkVerScrollBar) + static_cast<int>(std::ceil(vCY - GetAbsDestinationPosY()))));
        }
    }
    else if ((m_eDestinationDirection == CGUICommonEnums::AA_HORIZONTAL) && (m_pkHorScrollBar != nullptr))
    {
        const float vCX = kRect.GetX1() + kRect.GetWidth() * 0.5f;
        m_pkHorScrollBar->SetValue(
            CGUIValue(BarValue(m_pkHorScrollBar) + static_cast<int>(std::ceil(vCX - GetAbsDestinationPosX()))));
    }
    // The jump is immediate, so any running animation is detached and focus is requested here
    // directly.
    RemoveAnimation();
    m_pActiveObject = pkTarget;
    pkTarget->RequestFocus();
}

void CGUITouchScrollView::ScrollToFocussedObject()
{
    ScrollToObjectAnimated(Events().GetFocussedObject());
}

bool CGUITouchScrollView::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // The press time seeds the first drag's elapsed time, and pressing during an animation kills
    // it with zero speed, so a tap stops a fling.
    m_kDragStart = CGUIPoint(vAbsX, vAbsY);
    m_uiLastDrag = Now();
    if (m_bAnimationRunning)
    {
        RemoveAnimation();
        m_eScrollAnimationDirection = CGUICommonEnums::AA_NONE;
        m_vScrollSpeedX = 0.0f;
        m_vScrollSpeedY = 0.0f;
    }
    return true;
}

bool CGUITouchScrollView::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    CGUIObject* pkDragged = Events().GetDraggedObject();
    // Drags on the scroll bars themselves are left for the bars to handle.
    if ((pkDragged != nullptr) &&
        (((m_pkVerScrollBar != nullptr) && ((pkDragged == m_pkVerScrollBar) || pkDragged->IsDescendantOf(m_pkVerScrollBar))) ||
         ((m_pkHorScrollBar != nullptr) && ((pkDragged == m_pkHorScrollBar) || pkDragged->IsDescendantOf(m_pkHorScrollBar)))))
    {
        return false;
    }
    const unsigned int uiNow = Now();
    m_uiDragTimeStamp = uiNow;
    m_bDragActive = true;
    // Only axes in the destination direction move. The other axis delta becomes 0, so its bar
    // value is set back unchanged.
    m_eCurrentDragDirection = m_eDestinationDirection;
    const float vMoveX = HasHorizontal(m_eDestinationDirection) ? vDeltaX : 0.0f;
    const float vMoveY = HasVertical(m_eDestinationDirection) ? vDeltaY : 0.0f;
    // Elapsed time is counted in units of 20 timer ticks. Each new speed averages the old one with
    // the current rate, sign flipped to match the bar's direction. Example: old speed 0, 30 px
    // moved in 40 ticks gives (0 - 30/2) * 0.5 = -7.5. An elapsed time of 0 leaves the speeds as
    // they were, which avoids a division by zero.
    const float vElapsed = static_cast<float>(uiNow - m_uiLastDrag) / 20.0f;
    m_uiLastDrag = uiNow;
    if (vElapsed > 0.0f)
    {
        m_vScrollSpeedX = (m_vScrollSpeedX - vMoveX / vElapsed) * 0.5f;
        m_vScrollSpeedY = (m_vScrollSpeedY - vMoveY / vElapsed) * 0.5f;
    }
    if (m_pkVerScrollBar != nullptr)
    {
        // The bar value drops by the finger movement, truncated to whole pixels.
        m_pkVerScrollBar->SetValue(CGUIValue(BarValue(m_pkVerScrollBar) - static_cast<int>(vMoveY)));
        m_pkVerScrollBar->InvalidateArea();
    }
    if (m_pkHorScrollBar != nullptr)
    {
        m_pkHorScrollBar->SetValue(CGUIValue(BarValue(m_pkHorScrollBar) - static_cast<int>(vMoveX)));
        m_pkHorScrollBar->InvalidateArea();
    }
    return true;
}

bool CGUITouchScrollView::DoDragEnd(const float&, const float&)
{
    if (!m_bDragActive)
    {
        return false;
    }
    // A pause of more than 200 ticks between the last drag move and release means the finger
    // rested, so no fling follows.
    if (Now() - m_uiDragTimeStamp > 200)
    {
        m_vScrollSpeedX = 0.0f;
        m_vScrollSpeedY = 0.0f;
    }
    // Speed survives only on axes that were dragged and have kinetic scrolling on.
    if (!(HasHorizontal(m_eCurrentDragDirection) && m_bKineticScrollingHorizontal))
    {
        m_vScrollSpeedX = 0.0f;
    }
    if (!(HasVertical(m_eCurrentDragDirection) && m_bKineticScrollingVertical))
    {
        m_vScrollSpeedY = 0.0f;
    }
    // The start speeds are the easing origin for DoAnimate and the values the bounce-back flips.
    m_vStartScrollSpeedX = m_vScrollSpeedX;
    m_vStartScrollSpeedY = m_vScrollSpeedY;
    if ((m_vScrollSpeedX != 0.0f) || (m_vScrollSpeedY != 0.0f))
    {
        // Dropping the active object sends DoAnimate down the easing path instead of steering back
        // to the old item.
        if (HasTargetPositionInDragDirection())
        {
            m_pActiveObject = nullptr;
        }
        StartScrollingAnimation();
        m_eScrollAnimationDirection = m_eCurrentDragDirection;
    }
    else if (HasTargetPosition())
    {
        // With no fling, the item nearest the destination line is snapped there at once.
        ScrollToObjectAnimated(FindClosestObjectToPosition(m_pkClipper, GetAbsDestinationPosX(), GetAbsDestinationPosY()));
    }
    m_eCurrentDragDirection = CGUICommonEnums::AA_NONE;
    m_bDragActive = false;
    return true;
}

bool CGUITouchScrollView::DoClick(const float& vAbsX, const float& vAbsY)
{
    if (!HasTargetPosition())
    {
        return false;
    }
    // Only mouse clicks snap and are consumed; touch clicks return false.
    const bool bMouse = Events().MouseWasUsed();
    if (bMouse && (m_eDestinationDirection != CGUICommonEnums::AA_NONE))
    {
        ScrollToObjectAnimated(FindClosestObjectToPosition(m_pkClipper, vAbsX, vAbsY));
    }
    return bMouse;
}

void CGUITouchScrollView::DoAnimate(const float&)
{
    // The elapsed time since the last drag move drives the easing curve. vSpeed is the speed from
    // the previous tick, taken before it is recomputed below.
    const unsigned int uiElapsed = Now() - m_uiDragTimeStamp;
    const float vSpeed = std::sqrt(m_vScrollSpeedX * m_vScrollSpeedX + m_vScrollSpeedY * m_vScrollSpeedY);
    // The timer is removed here, but this tick still runs to the end.
    if (m_eScrollAnimationDirection == CGUICommonEnums::AA_NONE)
    {
        RemoveAnimation();
        CGUITrace::Log("DEBUG: ",
                       "CGUITouchScrollView::DoAnimate: Scroll direction is DIRECTION_NONE and animation is active.\n",
                       kpcSource, Vok_String(__LINE__));
    }
    float vDX = 0.0f;
    float vDY = 0.0f;
    CGUIObject* pkActive = m_pActiveObject;
    // Steering path: each tick covers 1/inertia of the remaining distance. With inertia 3 and a
    // centre 90 px past the destination, the bar moves 30, then 20, and so on.
    if ((pkActive != nullptr) && HasTargetPositionInScrollDirection() && (m_vScrollingInertia > 0.0f))
    {
        const CGUIRect kRect = pkActive->GetCurrentAbsRect();
        const float vCX = kRect.GetX1() + kRect.GetWidth() * 0.5f;
        const float vCY = kRect.GetY1() + kRect.GetHeight() * 0.5f;
        // An axis outside a one-axis destination has no destination: it
        // neither counts as distance nor moves.
        if (HasHorizontal(m_eDestinationDirection))
        {
            const float vD = GetAbsDestinationPosX() - vCX;
            vDX = std::fabs(vD);
            m_vScrollSpeedX = -vD / m_vScrollingInertia;
        }
        else
        {
            m_vScrollSpeedX = 0.0f;
        }
        if (HasVertical(m_eDestinationDirection))
        {
            const float vD = GetAbsDestinationPosY() - vCY;
            vDY = std::fabs(vD);
            m_vScrollSpeedY = -vD / m_vScrollingInertia;
        }
        else
        {
            m_vScrollSpeedY = 0.0f;
        }
    }
    else
    {
        // Easing path: the speed eases from its start value down to 0 over m_vEasingDuration
        // ticks.
        const CGUIEasing kEasing;
        const float vTime = static_cast<float>(uiElapsed);
        m_vScrollSpeedX = kEasing.Ease(m_eEasingType, vTime, m_vStartScrollSpeedX, -m_vStartScrollSpeedX, m_vEasingDuration);
        m_vScrollSpeedY = kEasing.Ease(m_eEasingType, vTime, m_vStartScrollSpeedY, -m_vStartScrollSpeedY, m_vEasingDuration);
        // When the next step would leave a bar's range, every speed reverses and scales by the
        // bounce-back factor. A factor of 0.5 turns 10 into -5; the default of 0 stops the fling
        // dead.
        if ((HasHorizontal(m_eDestinationDirection) && LeavesRange(m_pkHorScrollBar, m_vScrollSpeedX)) ||
            (HasVertical(m_eDestinationDirection) && LeavesRange(m_pkVerScrollBar, m_vScrollSpeedY)))
        {
            m_vScrollSpeedX *= -m_vBounceBackFactor;
            m_vScrollSpeedY *= -m_vBounceBackFactor;
            m_vStartScrollSpeedX *= -m_vBounceBackFactor;
            m_vStartScrollSpeedY *= -m_vBounceBackFactor;
        }
        // Once the fling drops below 3 px per tick, it hands off to snapping the item nearest the
        // destination.
        if ((vSpeed < 3.0f) && HasTargetPositionInScrollDirection())
        {
            CGUIObject* pkClosest =
                FindClosestObjectToPosition(m_pkClipper, GetAbsDestinationPosX(), GetAbsDestinationPosY());
            if (pkClosest != nullptr)
            {
                ScrollToObjectAnimated(pkClosest);
            }
            else
            {
                StopScrollingAnimation();
            }
            return;
        }
    }
    pkActive = m_pActiveObject;
    // vDX and vDY are non-zero only on the steering path. Speeds there are kept at least 1 px, so
    // integer truncation cannot stall short of the target.
    if ((pkActive != nullptr) && (m_vDestination >= 0.0f) && ((vDX > 0.0f) || (vDY > 0.0f)))
    {
        if (std::fabs(m_vScrollSpeedX) < 1.0f)
        {
            m_vScrollSpeedX = (m_vScrollSpeedX < 0.0f) ? -1.0f : 1.0f;
        }
        if (std::fabs(m_vScrollSpeedY) < 1.0f)
        {
            m_vScrollSpeedY = (m_vScrollSpeedY < 0.0f) ? -1.0f : 1.0f;
        }
    }
    if (HasHorizontal(m_eDestinationDirection) && (m_pkHorScrollBar != nullptr))
    {
        const int iBefore = BarValue(m_pkHorScrollBar);
        m_pkHorScrollBar->SetValue(CGUIValue(iBefore + static_cast<int>(m_vScrollSpeedX)));
        // An unchanged bar while steering means a range limit was hit or the step truncated to 0,
        // so the animation stops instead of ticking forever.
        if ((pkActive != nullptr) && (BarValue(m_pkHorScrollBar) == iBefore))
        {
            StopScrollingAnimation();
            return;
        }
    }
    if (HasVertical(m_eDestinationDirection) && (m_pkVerScrollBar != nullptr))
    {
        const int iBefore = BarValue(m_pkVerScrollBar);
        m_pkVerScrollBar->SetValue(CGUIValue(iBefore + static_cast<int>(m_vScrollSpeedY)));
        if ((pkActive != nullptr) && (BarValue(m_pkVerScrollBar) == iBefore))
        {
            StopScrollingAnimation();
            return;
        }
    }
    if ((pkActive != nullptr) && HasTargetPositionInScrollDirection())
    {
        // Steering ends once the remaining distance fits within one previous step.
        if (std::sqrt(vDX * vDX + vDY * vDY) <= vSpeed)
        {
            StopScrollingAnimation();
        }
        return;
    }
    // With an active object but no destination on the animation axis, the unchanged-bar checks
    // above end the loop instead of the easing timeout.
    if (pkActive != nullptr)
    {
        return;
    }
    // A free fling ends once its easing time has run out.
    if (static_cast<float>(uiElapsed) > m_vEasingDuration)
    {
        StopScrollingAnimation();
    }
}

void CGUITouchScrollView::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(TOUCHSCROLLVIEW_CLASS_VERSION, TOUCHSCROLLVIEW_CLASS_MIN_VERSION);
    // Version 5 and later put the base fields first and wrap this class's fields in comment tags,
    // as WriteToStream does. Older streams have these fields first, then the base fields, with no
    // tags.
    if (uiVersion >= 5)
    {
        CGUIScrollView::ReadFromStream();
        rkReader.DeleteCommentTag("GUITouchScrollView");
    }
    m_eDestinationDirection = static_cast<CGUICommonEnums::AxisAlignment_t>(rkReader.ReadInt("TargetDirection"));
    m_vDestination = rkReader.ReadFloat("TargetPositionCenter");
    m_bScrollToImmediateChildrenOnly = rkReader.ReadBool("OnlyScrollToDirectChildren");
    m_bKineticScrollingVertical = rkReader.ReadBool("KineticScrollingVertical");
    m_bKineticScrollingHorizontal = rkReader.ReadBool("KineticScrollingHorizontal");
    m_vBounceBackFactor = rkReader.ReadFloat("BounceBackFactor");
    m_eEasingType = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
    // The duration is stored as an int, so a fractional duration loses its fraction over a write
    // and read.
    m_vEasingDuration = static_cast<float>(rkReader.ReadInt("EasingDuration"));
    if (uiVersion >= 5)
    {
        rkReader.DeleteCommentTag("/GUITouchScrollView");
    }
    else
    {
        CGUIScrollView::ReadFromStream();
    }
    SetXMLTag("GUITouchScrollView");
}

void CGUITouchScrollView::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout: base fields first, then the tagged own fields, with false
    // keeping the base from writing its own class-ID header.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_TOUCHSCROLLVIEW, TOUCHSCROLLVIEW_CLASS_VERSION);
    CGUIScrollView::WriteToStream(false);
    rkWriter.WriteCommentTag("GUITouchScrollView");
    rkWriter.WriteInt(m_eDestinationDirection, "TargetDirection");
    rkWriter.WriteFloat(m_vDestination, "TargetPositionCenter");
    rkWriter.WriteBool(m_bScrollToImmediateChildrenOnly, "OnlyScrollToDirectChildren");
    rkWriter.WriteBool(m_bKineticScrollingVertical, "KineticScrollingVertical");
    rkWriter.WriteBool(m_bKineticScrollingHorizontal, "KineticScrollingHorizontal");
    rkWriter.WriteFloat(m_vBounceBackFactor, "BounceBackFactor");
    rkWriter.WriteInt(m_eEasingType, "EasingType");
    rkWriter.WriteInt(static_cast<int>(m_vEasingDuration), "EasingDuration");
    rkWriter.WriteCommentTag("/GUITouchScrollView");
    WriteStreamingFooter(bWriteClassID);
}
