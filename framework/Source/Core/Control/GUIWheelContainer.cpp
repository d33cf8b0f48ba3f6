/*
 * Lays out the children in one scrolling row, horizontal or vertical, that can wrap around like a
 * wheel, and keeps one selected child snapped at a configurable position. A position is a row
 * origin: the coordinate of the first child's leading edge. GetPositionForNodeIndex and
 * GetNodeIndexForPosition convert between that origin and an (index, cycle, offset) triple. Drags
 * move m_vScrollPos, SelectAtPosition picks the current child and its leading edge, and
 * AdjustNodesPosition places every child from there. On drag end or ScrollToAnimated, an eased
 * snap animation runs between two stored triples, and value observers learn of index changes only
 * once that snap stops.
 */
#include "GUIWheelContainer.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIWheelContainer";
// Handed to the snap animation member when it is constructed.
const unsigned int cuiTimerPeriod = 10;

// Time from the component manager's shared timer, used to stamp the start of a drag.
unsigned int Now()
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}

// Logs an error tagged with the caller's line, used when AdjustNodesPosition finds no usable
// selection or child.
void LogOutOfRange(int iLine)
{
    CGUITrace::Log("ERROR: ", "CGUIWheelContainer::AdjustNodesRelativePositions Iter OutOfRange!\n", kpcSource,
                   Vok_String(iLine));
}
} // namespace

CGUIWheelContainer::CGUIWheelContainer()
    : CGUICompositeObject(), m_pkCurrentNode(nullptr), m_uiCurrentNodeIndex(0), m_vCurrentScrollPosX(0.0f),
      m_vCurrentScrollPosY(0.0f), m_iAniStartNodeIndex(0), m_iAniStartNodeCycle(0), m_vAniStartScrollPos(0.0f),
      m_iAniTargetNodeIndex(0), m_iAniTargetNodeCycle(0), m_vAniTargetScrollPos(0.0f), m_bCyclic(true),
      m_kSnap(cuiTimerPeriod), m_uiDragStarted(0), m_kDragStart(), m_vDistance(0.0f), m_eBGImage(DUMMY_IMAGE),
      m_eDirection(CGUICommonEnums::OR_VERTICAL), m_eEasingType(CGUIEasing::EASE_OUT_EXPO),
      m_vEasingDuration(1500.0f), m_kNinePatch(0, 0, 0, 0), m_vTargetSnappingPos(0.0f),
      m_vMinimumDragDistance(10.0f), m_vSwipeDistance(20.0f), m_vScrollPos(0.0f), m_bCenterChildren(true),
      m_bIndexPending(false)
{
    Init();
}

CGUIWheelContainer::~CGUIWheelContainer()
{
    // m_kSnap is started with this object, so it is stopped with it here before the background
    // image is released.
    m_kSnap.Stop(this);
    CGUIControlHelper::FreeImage(m_eBGImage);
    m_eBGImage = DUMMY_IMAGE;
}

void CGUIWheelContainer::Init()
{
    m_kNinePatch = CGUINinePatch(0, 0, 0, 0);
    SetXMLTag("GUIWheelContainer");
    m_pkCurrentNode = GetChild(0);
}

// Releases the image and resets the selection to index 0 without notifying observers;
// ReadFromStream calls this before reading.
void CGUIWheelContainer::DeInit()
{
    CGUIControlHelper::FreeImage(m_eBGImage);
    m_eBGImage = DUMMY_IMAGE;
    m_pkCurrentNode = GetChild(0);
    m_uiCurrentNodeIndex = 0;
}

// Geometry of the row

float CGUIWheelContainer::NodeSize(const CGUIObject* pkChild) const
{
    // A missing child counts as zero length, so lookups past the end add nothing to sums.
    if (pkChild == nullptr)
    {
        return 0.0f;
    }
    return (m_eDirection == CGUICommonEnums::OR_HORIZONTAL) ? pkChild->GetWidth() : pkChild->GetHeight();
}

float CGUIWheelContainer::TotalSize() const
{
    // Length of one full cycle, recomputed on each call; for children of sizes 100, 50 and 80 it
    // is 230.
    float vTotal = 0.0f;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        vTotal += NodeSize(*kIter);
    }
    return vTotal;
}

float CGUIWheelContainer::GetCurrentScrollPosForCurrentDirection() const
{
    return (m_eDirection == CGUICommonEnums::OR_HORIZONTAL) ? m_vCurrentScrollPosX : m_vCurrentScrollPosY;
}

void CGUIWheelContainer::SetCurrentScrollPosForCurrentDirection(float vPos)
{
    if (m_eDirection == CGUICommonEnums::OR_HORIZONTAL)
    {
        m_vCurrentScrollPosX = vPos;
        // The cross axis is zeroed so that, when children are not centred, AdjustNodesPosition
        // places them at 0 on that axis.
        m_vCurrentScrollPosY = 0.0f;
    }
    else
    {
        m_vCurrentScrollPosY = vPos;
        m_vCurrentScrollPosX = 0.0f;
    }
}

float CGUIWheelContainer::GetPositionForNodeIndex(int iIndex, int iCycle, float vOffset) const
{
    // Row origin at which child iIndex of cycle iCycle has its leading edge at vOffset; with sizes
    // 100, 50, 80, index 2, cycle 0 and offset 10 give 10 - 150 = -140, and cycle 1 gives -370.
    const int iCount = static_cast<int>(GetNumberOfChildren());
    if (iCount == 0)
    {
        return vOffset;
    }
    // Any index is taken modulo the child count, so -1 with three children means child 2.
    iIndex %= iCount;
    if (iIndex < 0)
    {
        iIndex += iCount;
    }
    float vBefore = 0.0f;
    int i = 0;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid() && (i < iIndex);
         ++kIter, ++i)
    {
        vBefore += NodeSize(*kIter);
    }
    return vOffset - vBefore - static_cast<float>(iCycle) * TotalSize();
}

// Inverse of GetPositionForNodeIndex: finds the child whose leading edge is the first at or after
// 0 for the given row origin, returning its index, cycle and that edge as the offset. With sizes
// 100, 50, 80 an origin of -140 gives index 2, cycle 0, offset 10.
void CGUIWheelContainer::GetNodeIndexForPosition(float vPosition, int& riIndex, int& riCycle, float& rvOffset) const
{
    const int iCount = static_cast<int>(GetNumberOfChildren());
    const float vTotal = TotalSize();
    riIndex = 0;
    riCycle = 0;
    rvOffset = std::isfinite(vPosition) ? vPosition : 0.0f;
    if ((iCount == 0) || !(vTotal > 0.0f) || !std::isfinite(vPosition))
    {
        return;
    }
    float v = vPosition;
    if ((v < -vTotal) || (v > vTotal))
    {
        // Whole cycles away: bring the position into one row length first.
        const float vCycles = std::trunc(v / vTotal);
        // With total 230, a position of 500 gives 2 whole cycles, v = 40 and cycle -2; the row
        // then starts with child 0 at 40.
        v = std::fmod(v, vTotal);
        // Cycle counts of a million or more are dropped to 0 rather than cast to int.
        riCycle = (std::fabs(vCycles) < 1.0e6f) ? -static_cast<int>(vCycles) : 0;
    }
    int iCandidate = 0;
    if (v < 0.0f)
    {
        // Forwards from the first child until an edge lies at or after 0.
        for (int k = 0; (k < iCount) && (v < 0.0f); ++k)
        {
            v += NodeSize(GetChild(static_cast<unsigned int>(k)));
            // Passing the last child wraps to child 0 of the next cycle; an origin of -230 gives
            // index 0, cycle 1, offset 0.
            if (++iCandidate == iCount)
            {
                iCandidate = 0;
                ++riCycle;
            }
        }
    }
    else
    {
        // Backwards from the last child while its whole size fits before the
        // edge.
        for (int k = 0; k < iCount; ++k)
        {
            // With sizes 100, 50, 80 an origin of 100 takes the last child (100 - 80 = 20), stops
            // at child 1, and yields index 2, cycle -1, offset 20.
            const float vSize = NodeSize(GetChild(static_cast<unsigned int>(iCount - 1 - k)));
            if (v - vSize < 0.0f)
            {
                break;
            }
            if (iCandidate == 0)
            {
                iCandidate = iCount - 1;
                --riCycle;
            }
            else
            {
                --iCandidate;
            }
            v -= vSize;
        }
    }
    riIndex = iCandidate;
    rvOffset = v;
}

// Selection

void CGUIWheelContainer::Select(unsigned int uiIndex)
{
    CGUIObject* pkChild = GetChild(uiIndex);
    if (pkChild == nullptr)
    {
        return;
    }
    // Re-selecting the same index updates the stored pointer but reports nothing.
    const bool bChanged = (m_pkCurrentNode == nullptr) || (uiIndex != m_uiCurrentNodeIndex);
    m_pkCurrentNode = pkChild;
    m_uiCurrentNodeIndex = uiIndex;
    if (!bChanged)
    {
        return;
    }
    if (m_kSnap.IsRunning())
    {
        // While a snap runs, the report is deferred until StopScrollingAnimation.
        m_bIndexPending = true;
    }
    else
    {
        NotifyValueObservers(CGUIValue(static_cast<int>(uiIndex)), 0, 0);
    }
}

void CGUIWheelContainer::SetCurrentNode(unsigned int uiIndex)
{
    if ((m_pkCurrentNode != nullptr) && (uiIndex == m_uiCurrentNodeIndex))
    {
        return;
    }
    Select(uiIndex);
}

void CGUIWheelContainer::SelectAtPosition(float vPosition)
{
    int iIndex = 0;
    int iCycle = 0;
    float vOffset = 0.0f;
    // The triple is taken before the empty check, which is harmless because
    // GetNodeIndexForPosition returns zeros for an empty row.
    GetNodeIndexForPosition(vPosition, iIndex, iCycle, vOffset);
    const unsigned int uiCount = GetNumberOfChildren();
    if (uiCount == 0)
    {
        return;
    }
    if (m_bCyclic || (iCycle == 0))
    {
        SetCurrentNode(static_cast<unsigned int>(iIndex));
        SetCurrentScrollPosForCurrentDirection(vOffset);
    }
    else if (iCycle < 0)
    {
        // The whole bounded row lies after the origin: its first child leads.
        SetCurrentNode(0);
        SetCurrentScrollPosForCurrentDirection(vPosition);
    }
    else
    {
        // The whole bounded row lies before the origin: its last child ends it.
        SetCurrentNode(uiCount - 1);
        // With sizes 100, 50, 80 and a position of -300, the last child's edge becomes -300 + 150
        // = -150.
        SetCurrentScrollPosForCurrentDirection(vPosition - GetPositionForNodeIndex(static_cast<int>(uiCount) - 1, 0,
                                                                                   0.0f));
    }
}

void CGUIWheelContainer::SetScrollPosition(float vPosition)
{
    // m_vScrollPos is the row origin that drags accumulate and DoDragEnd later snaps from.
    m_vScrollPos = vPosition;
    SelectAtPosition(vPosition);
    AdjustNodesPosition();
}

void CGUIWheelContainer::AdjustCurrentScrollPosAndNode()
{
    SelectAtPosition(m_vScrollPos);
    AdjustNodesPosition();
}

void CGUIWheelContainer::AdaptWheel()
{
    const unsigned int uiCount = GetNumberOfChildren();
    if (uiCount == 0)
    {
        m_pkCurrentNode = nullptr;
        m_uiCurrentNodeIndex = 0;
        return;
    }
    // An index stored past the end, for example from a stream, wraps: index 5 with three children
    // becomes 2.
    if (m_uiCurrentNodeIndex >= uiCount)
    {
        m_uiCurrentNodeIndex %= uiCount;
    }
    // The selected child is the one at the selected index, so the row is laid
    // out from it with its leading edge at the snapping position.
    m_pkCurrentNode = GetChild(m_uiCurrentNodeIndex);
    // The origin is set so the selected child starts exactly at the snapping position, discarding
    // any partial drag.
    m_vScrollPos = GetPositionForNodeIndex(static_cast<int>(m_uiCurrentNodeIndex), 0, m_vTargetSnappingPos);
    SetCurrentScrollPosForCurrentDirection(m_vTargetSnappingPos);
    AdjustNodesPosition();
}

void CGUIWheelContainer::ScrollTo(unsigned int uiIndex)
{
    // Asking for the selected index returns before any running snap is stopped.
    if ((m_pkCurrentNode != nullptr) && (uiIndex == m_uiCurrentNodeIndex))
    {
        return;
    }
    // Stopping first flushes a deferred report and lets SetCurrentNode notify at once rather than
    // defer again.
    StopScrollingAnimation();
    if (uiIndex >= GetNumberOfChildren())
    {
        return;
    }
    SetCurrentNode(uiIndex);
    SetCurrentScrollPosForCurrentDirection(m_vTargetSnappingPos);
    m_vScrollPos = GetPositionForNodeIndex(static_cast<int>(uiIndex), 0, m_vTargetSnappingPos);
    AdjustNodesPosition();
}

void CGUIWheelContainer::ScrollToAnimated(unsigned int uiIndex)
{
    const unsigned int uiCount = GetNumberOfChildren();
    if ((uiCount == 0) || (uiIndex >= uiCount))
    {
        return;
    }
    StopScrollingAnimation();
    if ((m_pkCurrentNode != nullptr) && (uiIndex == m_uiCurrentNodeIndex))
    {
        return;
    }
    // With sizes 100, 50, 80, child 0 at snap 0 and a request for child 2, the start origin is 0
    // and the direct distance is -150.
    const float vTotal = TotalSize();
    m_iAniStartNodeIndex = static_cast<int>(m_uiCurrentNodeIndex);
    m_iAniStartNodeCycle = 0;
    m_vAniStartScrollPos = GetCurrentScrollPosForCurrentDirection();
    float vStart = GetPositionForNodeIndex(m_iAniStartNodeIndex, 0, m_vAniStartScrollPos);
    // An origin more than half a row back is moved one cycle on so the distance below is measured
    // from the nearer copy of the row.
    if (vStart < -vTotal * 0.5f)
    {
        // The same row one cycle on (a cycle counts towards the left or top).
        vStart += vTotal;
        m_iAniStartNodeCycle = -1;
    }
    float vD = GetPositionForNodeIndex(static_cast<int>(uiIndex), 0, m_vTargetSnappingPos) - vStart;
    // Wrapping takes the shorter way round: -150 becomes 80, so the target decodes to child 2,
    // cycle -1, offset 0, entering from before child 0.
    if (m_bCyclic && (std::fabs(vD) > vTotal * 0.5f))
    {
        vD = (vD > 0.0f) ? (vD - vTotal) : (vD + vTotal);
    }
    GetNodeIndexForPosition(vStart + vD, m_iAniTargetNodeIndex, m_iAniTargetNodeCycle, m_vAniTargetScrollPos);
    if (!m_bCyclic)
    {
        // A bounded row has no other cycle: the target is the child itself.
        m_iAniStartNodeCycle = 0;
        m_iAniTargetNodeIndex = static_cast<int>(uiIndex);
        m_iAniTargetNodeCycle = 0;
        m_vAniTargetScrollPos = m_vTargetSnappingPos;
    }
    StartScrollingAnimation();
}

bool CGUIWheelContainer::SetValue(const CGUIValue& kValue)
{
    // A value pushed while the user drags this wheel is accepted but ignored; negative indices are
    // ignored too.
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

// Children

bool CGUIWheelContainer::AddObject(CGUIObject* pkObject)
{
    const bool bResult = CGUICompositeObject::AddObject(pkObject);
    // The first child added becomes the selection; later additions keep the current one.
    if (m_pkCurrentNode == nullptr)
    {
        m_pkCurrentNode = GetChild(0);
        m_uiCurrentNodeIndex = 0;
    }
    AdjustNodesPosition();
    return bResult;
}

void CGUIWheelContainer::RemoveObject(CGUIObject* pkObject)
{
    CGUICompositeObject::RemoveObject(pkObject);
    // The selection follows its child, or falls back on the first child; this
    // also runs while a record replaces the children, so nothing is reported.
    const int iIndex = (pkObject == m_pkCurrentNode) ? -1 : GetIndexOfChild(m_pkCurrentNode);
    m_uiCurrentNodeIndex = (iIndex < 0) ? 0 : static_cast<unsigned int>(iIndex);
    m_pkCurrentNode = GetChild(m_uiCurrentNodeIndex);
    AdjustNodesPosition();
}

void CGUIWheelContainer::SetWidth(const float& vWidth)
{
    // Any resize calls AdaptWheel, which re-snaps the selected child and drops any drag offset.
    CGUICompositeObject::SetWidth(vWidth);
    AdaptWheel();
}

void CGUIWheelContainer::SetHeight(const float& vHeight)
{
    CGUICompositeObject::SetHeight(vHeight);
    AdaptWheel();
}

void CGUIWheelContainer::SetCyclic(bool bCyclic)
{
    m_bCyclic = bCyclic;
    AdaptWheel();
}

void CGUIWheelContainer::SetDirection(CGUICommonEnums::Orientation_t eDirection)
{
    m_eDirection = eDirection;
    AdaptWheel();
}

void CGUIWheelContainer::SetSnappingPosition(float vPosition)
{
    m_vTargetSnappingPos = vPosition;
    AdaptWheel();
}

void CGUIWheelContainer::SetCenterChildren(bool bCenter)
{
    m_bCenterChildren = bCenter;
    // Only the layout is redone; selection and scroll position stay as they are.
    AdjustNodesPosition();
}

void CGUIWheelContainer::SetBackgroundImage(ImageResource_t eImage)
{
    // ReplaceImage swaps the held image; the area is invalidated so the new background is drawn.
    CGUIControlHelper::ReplaceImage(m_eBGImage, eImage);
    InvalidateArea();
}

// Layout

void CGUIWheelContainer::AdjustNodesPosition()
{
    // Places children one after another from the selected child at its leading edge, wrapping to
    // child 0 after the last. With sizes 100, 50, 80, a cyclic row and child 2 at 10, child 1 goes
    // to -40, child 2 to 10 and child 0 to 90.
    const unsigned int uiCount = GetNumberOfChildren();
    if (uiCount == 0)
    {
        return;
    }
    if ((m_pkCurrentNode == nullptr) || (m_uiCurrentNodeIndex >= uiCount))
    {
        LogOutOfRange(__LINE__);
        return;
    }
    const bool bHorizontal = (m_eDirection == CGUICommonEnums::OR_HORIZONTAL);
    const float vTotal = TotalSize();
    unsigned int uiIndex = m_uiCurrentNodeIndex;
    float vPosition = 0.0f;
    // A positive leading edge leaves a gap before the selected child, so layout starts one child
    // earlier, placed just before it; a bounded row at child 0 has nothing earlier.
    if ((m_bCyclic || (uiIndex != 0)) && (GetCurrentScrollPosForCurrentDirection() > 0.0f))
    {
        uiIndex = (uiIndex == 0) ? (uiCount - 1) : (uiIndex - 1);
        vPosition = -NodeSize(GetChild(uiIndex));
    }
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        CGUIObject* pkChild = GetChild(uiIndex);
        if (pkChild == nullptr)
        {
            LogOutOfRange(__LINE__);
            break;
        }
        float vX = m_vCurrentScrollPosX;
        float vY = m_vCurrentScrollPosY;
        if (bHorizontal)
        {
            vX += vPosition;
            if (m_bCenterChildren)
            {
                // Centring overrides the cross-axis coordinate for each child by its own size.
                vY = (GetHeight() - pkChild->GetHeight()) * 0.5f;
            }
        }
        else
        {
            vY += vPosition;
            if (m_bCenterChildren)
            {
                vX = (GetWidth() - pkChild->GetWidth()) * 0.5f;
            }
        }
        pkChild->SetRelXPos(vX);
        pkChild->SetRelYPos(vY);
        vPosition += NodeSize(pkChild);
        if (++uiIndex == uiCount)
        {
            uiIndex = 0;
            if (!m_bCyclic)
            {
                // The children before the selected one lie before it.
                vPosition -= vTotal;
            }
        }
    }
    InvalidateArea();
}

// Input

bool CGUIWheelContainer::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    const unsigned int uiCount = GetNumberOfChildren();
    if (uiCount == 0)
    {
        return false;
    }
    // A press during a snap ends it on its target: the index is normalised, selected at the
    // snapping position, and the deferred report is flushed by StopScrollingAnimation.
    if (m_kSnap.IsRunning())
    {
        // The snap ends at once on its target.
        int iTarget = m_iAniTargetNodeIndex % static_cast<int>(uiCount);
        if (iTarget < 0)
        {
            iTarget += static_cast<int>(uiCount);
        }
        SetCurrentNode(static_cast<unsigned int>(iTarget));
        SetCurrentScrollPosForCurrentDirection(m_vTargetSnappingPos);
        StopScrollingAnimation();
        AdjustNodesPosition();
    }
    m_kDragStart = CGUIPoint(vAbsX, vAbsY);
    m_uiDragStarted = Now();
    m_vDistance = 0.0f;
    // The drag starts from the row origin with the selected child exactly at the snapping
    // position.
    m_vScrollPos = GetPositionForNodeIndex(static_cast<int>(m_uiCurrentNodeIndex), 0, m_vTargetSnappingPos);
    return true;
}

bool CGUIWheelContainer::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY)
{
    const bool bHorizontal = (m_eDirection == CGUICommonEnums::OR_HORIZONTAL);
    const float vFromPress = bHorizontal ? (vAbsX - m_kDragStart.m_vX) : (vAbsY - m_kDragStart.m_vY);
    // The threshold is measured from the press point along the scroll axis, not per event; below
    // it the drag is declined.
    if ((std::fabs(vFromPress) < m_vMinimumDragDistance) || (GetNumberOfChildren() == 0))
    {
        return false;
    }
    m_kSnap.RestartClock();
    const float vDelta = bHorizontal ? vDeltaX : vDeltaY;
    m_vScrollPos += vDelta;
    m_vDistance += vDelta;
    const float vTotal = TotalSize();
    if (m_bCyclic)
    {
        // Only one cycle is removed per event, which keeps the origin within one row length as
        // long as no single delta exceeds a row.
        if (m_vScrollPos < -vTotal)
        {
            m_vScrollPos += vTotal;
        }
        else if (m_vScrollPos > vTotal)
        {
            m_vScrollPos -= vTotal;
        }
    }
    else
    {
        // The bounded row stops with the last child at the snapping position; sizes 100, 50, 80
        // and snap 0 give a lower limit of -150 and an upper limit of 0.
        const float vLow = NodeSize(GetChild(GetNumberOfChildren() - 1)) - vTotal + m_vTargetSnappingPos;
        if (m_vScrollPos < vLow)
        {
            m_vScrollPos = vLow;
        }
        if (m_vScrollPos > m_vTargetSnappingPos)
        {
            m_vScrollPos = m_vTargetSnappingPos;
        }
    }
    AdjustCurrentScrollPosAndNode();
    return true;
}

bool CGUIWheelContainer::DoDragEnd(const float&, const float&)
{
    const unsigned int uiCount = GetNumberOfChildren();
    if ((uiCount == 0) || (m_pkCurrentNode == nullptr))
    {
        return true;
    }
    StopScrollingAnimation();
    m_iAniStartNodeIndex = static_cast<int>(m_uiCurrentNodeIndex);
    m_iAniStartNodeCycle = 0;
    m_vAniStartScrollPos = GetCurrentScrollPosForCurrentDirection();
    // The target is taken where the row stands now, in the start's own cycle,
    // so that a long drag on a cyclic row never turns it a whole cycle back.
    int iIndex = m_iAniStartNodeIndex;
    int iCycle = 0;
    // vD is how far the selected child's edge sits past the snapping position.
    const float vD = m_vAniStartScrollPos - m_vTargetSnappingPos;
    const float vSize = NodeSize(m_pkCurrentNode);
    // With swipe 20, a forward drag goes back one child when vD exceeds 20, such as 30; a backward
    // drag does so when vD is within 20 of the selected child's size, such as 90 for size 100.
    const bool bPrevious = (m_vDistance > 0.0f) ? (vD > m_vSwipeDistance) : ((vSize - vD) <= m_vSwipeDistance);
    if (bPrevious)
    {
        if (iIndex > 0)
        {
            --iIndex;
        }
        else if (m_bCyclic)
        {
            iIndex = static_cast<int>(uiCount) - 1;
            // From child 0 a cyclic row targets the last child one cycle back, so it slides in
            // before child 0; a bounded row stays on child 0.
            --iCycle;
        }
    }
    m_iAniTargetNodeIndex = iIndex;
    m_iAniTargetNodeCycle = m_bCyclic ? iCycle : 0;
    m_vAniTargetScrollPos = m_vTargetSnappingPos;
    StartScrollingAnimation();
    return true;
}

// Animation

void CGUIWheelContainer::StartScrollingAnimation()
{
    // The start and target triples must be set before this, since DoAnimate reads them on each
    // step.
    m_kSnap.Start(this);
}

void CGUIWheelContainer::StopScrollingAnimation()
{
    // Only when m_kSnap.Stop reports true is a deferred index report delivered, with the index
    // then current.
    if (!m_kSnap.Stop(this))
    {
        return;
    }
    if (m_bIndexPending)
    {
        m_bIndexPending = false;
        NotifyValueObservers(CGUIValue(static_cast<int>(m_uiCurrentNodeIndex)), 0, 0);
    }
}

void CGUIWheelContainer::DoAnimate(const float&)
{
    // Both ends are recomputed from their triples on every step, so child size changes during a
    // snap move the end points.
    const unsigned int uiElapsed = m_kSnap.Elapsed();
    const float vFrom = GetPositionForNodeIndex(m_iAniStartNodeIndex, m_iAniStartNodeCycle, m_vAniStartScrollPos);
    const float vTo = GetPositionForNodeIndex(m_iAniTargetNodeIndex, m_iAniTargetNodeCycle, m_vAniTargetScrollPos);
    // SetScrollPosition reselects and re-lays out the children on each step, so the selection
    // follows the row as it moves.
    SetScrollPosition(CGUISnapAnimation::Position(m_eEasingType, uiElapsed, vFrom, vTo, m_vEasingDuration));
    if (CGUISnapAnimation::IsOver(m_vEasingDuration, uiElapsed))
    {
        StopScrollingAnimation();
    }
}

// Drawing

bool CGUIWheelContainer::DoDraw()
{
    // The nine-patch background is drawn over the full area before the children, using the
    // object's alpha.
    CGUIControlHelper::Gfx().BlitImgNinePatch(m_eBGImage, GetAbsRect(), m_kNinePatch, m_ubAlpha);
    return CGUICompositeObject::DoDraw();
}

// Streaming

void CGUIWheelContainer::ReadFromStream()
{
    // A running snap is stopped first so a deferred report goes out before DeInit resets the
    // selection.
    StopScrollingAnimation();
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(WHEELCONTAINER_CLASS_VERSION, WHEELCONTAINER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIWheelContainer");
    // A stored orientation of 0 means horizontal; any other value reads as vertical.
    m_eDirection = (rkReader.ReadUInt("Orientation") == 0) ? CGUICommonEnums::OR_HORIZONTAL
                                                           : CGUICommonEnums::OR_VERTICAL;
    m_bCyclic = rkReader.ReadBool("Cyclic");
    m_vTargetSnappingPos = rkReader.ReadFloat("SnappingPosition");
    // The drag threshold and swipe distance exist only from version 2; older records keep the
    // current values.
    if (uiVersion >= 2)
    {
        m_vMinimumDragDistance = rkReader.ReadFloat("MinimumDragDistance");
        m_vSwipeDistance = rkReader.ReadFloat("SwipeDistance");
    }
    m_uiCurrentNodeIndex = rkReader.ReadUInt("CurrentIndex");
    m_bCenterChildren = rkReader.ReadBool("CenterChildren");
    const ImageResource_t eImage = rkReader.ReadImageID("BackgroundImageID");
    m_kNinePatch.ReadFromStream();
    // Only the low 8 bits of the stored easing type are used.
    m_eEasingType = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType") & 0xFF);
    m_vEasingDuration = static_cast<float>(rkReader.ReadInt("EasingDuration"));
    rkReader.DeleteCommentTag("/GUIWheelContainer");
    // The image is taken only after all fields are read, then requested; AdaptWheel wraps the
    // stored index and lays the row out.
    m_eBGImage = eImage;
    CGUIControlHelper::RequestImage(m_eBGImage);
    AdaptWheel();
}

void CGUIWheelContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Fields are written in the order ReadFromStream reads them, always including the version 2
    // fields; the easing duration is written as a truncated int.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_WHEELCONTAINER, WHEELCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIWheelContainer");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eDirection), "Orientation");
    rkWriter.WriteBool(m_bCyclic, "Cyclic");
    rkWriter.WriteFloat(m_vTargetSnappingPos, "SnappingPosition");
    rkWriter.WriteFloat(m_vMinimumDragDistance, "MinimumDragDistance");
    rkWriter.WriteFloat(m_vSwipeDistance, "SwipeDistance");
    rkWriter.WriteUInt(m_uiCurrentNodeIndex, "CurrentIndex");
    rkWriter.WriteBool(m_bCenterChildren, "CenterChildren");
    rkWriter.WriteImageID(m_eBGImage, "BackgroundImageID");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteInt(static_cast<int>(m_eEasingType), "EasingType");
    rkWriter.WriteInt(static_cast<int>(m_vEasingDuration), "EasingDuration");
    rkWriter.WriteCommentTag("/GUIWheelContainer");
    WriteStreamingFooter(bWriteClassID);
}
