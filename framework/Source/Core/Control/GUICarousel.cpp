/*
 * Lays children out on a ring that can be tilted and turned, scaling each by how near the front it
 * stands and restacking them so the frontmost draws last. AddObject records each child's unscaled
 * rect, and ArrangeChildren derives every size and position from those records, the rotation angle
 * in degrees and the tilt in radians. Each geometry setter rearranges at once. Selection is a
 * child index, and only the selected child is focussable. Keys, drags and RotateToObject turn the
 * ring towards the selection through timer-driven DoAnimate steps. Flow mode spaces children by a
 * set entry count, hides those far from the selection and does not wrap.
 */
#include "GUICarousel.h"

#include <cmath>
#include <cstdlib>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEvent.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"

namespace
{
// Multiplier from degrees to radians (pi / 180). Rotation and target angles stay in degrees; only
// the tilt is kept in radians.
const float cvDegToRad = 0.017453292f;
// Periods of the timer callback: coasting after a drag, and turning to a child.
const unsigned int cuiCoastPeriod = 20;
const unsigned int cuiRotatePeriod = 40;
} // namespace

// Shared by every carousel. When set, DoKeyDown swaps which cursor key increases and which
// decreases the selection.
bool CGUICarousel::ms_bInvertInput = false;

CGUICarousel::CGUICarousel()
    : CGUICompositeObject(), m_OriginalSizes(), m_vRotationAngle(0.0f), m_vTargetAngle(0.0f), m_vTiltAngle(0.0f),
      m_iCarouselItemIndex(0), m_bRotateByCursorKeys(false), m_vRadius(50.0f), m_bDragging(false),
      m_vPerspectiveFactor(0.5f), m_bFlowMode(false), m_uiNOFEntries(0), m_bKineticAnimation(false),
      m_vDragSpeed(0.0f), m_bVertical(false)
{
    // Stores a tilt of zero; with no children yet, ArrangeChildren returns at once.
    SetTiltAngle(0.0f);
    SetDisabled(false);
    // The carousel itself takes no focus; EnforceFocusBehaviour hands it to the selected child.
    SetFocussable(false);
    SetXMLTag("GUICarousel");
}

CGUICarousel::~CGUICarousel()
{
    // The children are deleted by the composite, which no longer reaches this
    // class's RemoveObject: the records go first.
    m_OriginalSizes.RemoveAll();
}

// Linear search of the size records by child pointer. It returns a pointer into the list, valid
// only until that record is removed, or nullptr for an object that was never added.
const CGUICarousel::sSizeStorage* CGUICarousel::FindSizeRecord(const CGUIObject* pkObject) const
{
    for (Vok_TListDoubleLinked<sSizeStorage>::Iterator kIter = m_OriginalSizes.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).pObj == pkObject)
        {
            return &(*kIter);
        }
    }
    return nullptr;
}

// Reports the unscaled size recorded when the child at uiIndex was added, not its current scaled
// size. Returns false and leaves the outputs untouched when no record exists.
bool CGUICarousel::GetOriginalSize(unsigned int uiIndex, float& rvWidth, float& rvHeight) const
{
    const sSizeStorage* pkRecord = FindSizeRecord(GetChild(uiIndex));
    if ((pkRecord == nullptr) || (pkRecord->pObj == nullptr))
    {
        return false;
    }
    rvWidth = pkRecord->kRect.GetX2() - pkRecord->kRect.GetX1();
    rvHeight = pkRecord->kRect.GetY2() - pkRecord->kRect.GetY1();
    return true;
}

CGUIObject* CGUICarousel::GetSelectedObject() const
{
    // A negative index means no selection.
    return (m_iCarouselItemIndex < 0) ? nullptr : GetChild(static_cast<unsigned int>(m_iCarouselItemIndex));
}

// Children

bool CGUICarousel::AddObject(CGUIObject* pkObject)
{
    const bool bAdded = CGUICompositeObject::AddObject(pkObject);
    if (bAdded)
    {
        // The record is taken only when the composite accepts the child, so it holds the child's
        // position and size before any carousel scaling.
        sSizeStorage kRecord;
        kRecord.pObj = pkObject;
        const float vX = pkObject->GetRelXPos();
        const float vY = pkObject->GetRelYPos();
        kRecord.kRect = CGUIRect(vX, vY, vX + pkObject->GetWidth(), vY + pkObject->GetHeight());
        m_OriginalSizes.AddAtEnd(kRecord);
        // A new child is focussable only if it lands at the selected index. The whole ring is
        // recomputed because, outside flow mode, the angle step depends on the child count.
        EnforceFocusBehaviour();
        ArrangeChildren();
    }
    return bAdded;
}

void CGUICarousel::RemoveObject(CGUIObject* pkObject)
{
    const sSizeStorage* pkRecord = FindSizeRecord(pkObject);
    if ((pkRecord != nullptr) && (pkObject != nullptr))
    {
        // The rect is copied before Remove because pkRecord points into the list node that Remove
        // frees.
        const CGUIRect kRect = pkRecord->kRect;
        sSizeStorage kKey;
        kKey.pObj = pkObject;
        m_OriginalSizes.Remove(kKey);
        // Hands the child back at its unscaled size, undoing the perspective scaling
        // ArrangeChildren applied.
        pkObject->SetWidth(kRect.GetX2() - kRect.GetX1());
        pkObject->SetHeight(kRect.GetY2() - kRect.GetY1());
    }
    CGUICompositeObject::RemoveObject(pkObject);
    // Keeps the selection a valid index after the list shrinks. For example, removing the last of
    // four children while index 3 is selected resets it to 0, not 2.
    if ((m_iCarouselItemIndex < 0) || (static_cast<unsigned int>(m_iCarouselItemIndex) >= GetNumberOfChildren()))
    {
        m_iCarouselItemIndex = 0;
    }
    EnforceFocusBehaviour();
    ArrangeChildren();
}

void CGUICarousel::EnforceFocusBehaviour()
{
    // Walks children in list order so the counter equals each child's index. Only the child at
    // m_iCarouselItemIndex becomes focussable, none if the index is out of range.
    int iIndex = 0;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        (*kIter)->SetFocussable(iIndex == m_iCarouselItemIndex);
    }
}

// Geometry

void CGUICarousel::SetWidth(const float& vWidth)
{
    // The ring centre is half the width and height, so resizing moves it and the children are
    // rearranged.
    CGUIObject::SetWidth(vWidth);
    ArrangeChildren();
}

void CGUICarousel::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    ArrangeChildren();
}

void CGUICarousel::SetTiltAngle(float vDegrees)
{
    // Clamped to 0..180 degrees and stored in radians. For example, 90 gives sin 1 and cos 0:
    // perspective scaling is strongest and the ring flattens onto one line.
    if (vDegrees < 0.0f)
    {
        vDegrees = 0.0f;
    }
    if (vDegrees > 180.0f)
    {
        vDegrees = 180.0f;
    }
    m_vTiltAngle = vDegrees * cvDegToRad;
    ArrangeChildren();
}

float CGUICarousel::GetTiltAngle() const
{
    return m_vTiltAngle / cvDegToRad;
}

void CGUICarousel::SetRadius(float vRadius)
{
    m_vRadius = vRadius;
    ArrangeChildren();
}

void CGUICarousel::EnableFlowMode(bool bFlowMode)
{
    m_bFlowMode = bFlowMode;
    ArrangeChildren();
}

void CGUICarousel::SetNumberOfFlowModeEntries(unsigned int uiEntries)
{
    m_uiNOFEntries = uiEntries;
    ArrangeChildren();
}

void CGUICarousel::SetPerspectiveFactor(float vFactor)
{
    m_vPerspectiveFactor = vFactor;
    ArrangeChildren();
}

void CGUICarousel::SetVertical(bool bVertical)
{
    m_bVertical = bVertical;
    ArrangeChildren();
}

float CGUICarousel::GetDegreesPerChild() const
{
    if (m_bFlowMode)
    {
        // In flow mode the spacing comes from the configured entry count, so children past that
        // count wrap onto the same slots. Zero entries, or zero children, give 0, which stacks
        // every child at the rotation angle.
        return (m_uiNOFEntries == 0) ? 0.0f : 360.0f / static_cast<float>(m_uiNOFEntries);
    }
    const unsigned int uiCount = GetNumberOfChildren();
    return (uiCount == 0) ? 0.0f : 360.0f / static_cast<float>(uiCount);
}

void CGUICarousel::ArrangeChildren()
{
    if (GetNumberOfChildren() == 0)
    {
        return;
    }
    // Centre of the ring in the carousel's own coordinates.
    const float vCX = GetWidth() * 0.5f;
    const float vCY = GetHeight() * 0.5f;
    const float vDegrees = GetDegreesPerChild();
    const float vSinT = std::sin(m_vTiltAngle);
    const float vCosT = std::cos(m_vTiltAngle);
    const float vR = m_vRadius;
    // Flow mode shows only children within this many indices of the selection. For example, 8
    // entries give a reach of 3, so with index 5 selected, children 2 through 8 stay visible.
    const long long llVisibleReach = static_cast<long long>(m_uiNOFEntries / 4) + 1;

    // Back to front; equal depths keep the child-list order.
    Vok_TListDoubleLinked<ZOrderEntry> kDepthList;
    int iIndex = 0;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        CGUIObject* pkChild = *kIter;
        // Hidden children are left unmoved and kept out of the depth list.
        if (m_bFlowMode && (std::llabs(static_cast<long long>(m_iCarouselItemIndex) - iIndex) > llVisibleReach))
        {
            pkChild->SetInvisible(true);
            continue;
        }
        pkChild->SetInvisible(false);
        const sSizeStorage* pkRecord = FindSizeRecord(pkChild);
        // A child without a record falls back to a default rect.
        const CGUIRect kRect = (pkRecord != nullptr) ? pkRecord->kRect : CGUIRect();

        // Angle in radians of this child's slot; at 0 the child sits at the front.
        const float vAngle = (m_vRotationAngle + vDegrees * static_cast<float>(iIndex)) * cvDegToRad;
        const float vC = std::cos(vAngle);
        const float vS = std::sin(vAngle);
        // Scale is 1 plus perspective times sin(tilt) times cos(angle). With factor 0.5 and tilt
        // 90, a front child (cos 1) is drawn at 1.5 times its recorded size and a back one (cos
        // -1) at 0.5.
        const float vK = m_vPerspectiveFactor * (vSinT * vC) + 1.0f;
        pkChild->SetWidth(vK * (kRect.GetX2() - kRect.GetX1()));
        pkChild->SetHeight(vK * (kRect.GetY2() - kRect.GetY1()));
        const float vW = pkChild->GetWidth();
        const float vH = pkChild->GetHeight();
        // Vertical mode swaps the axes: the sine runs down the height and the tilted cosine across
        // the width. Each child is centred on its ring point using its scaled size.
        if (m_bVertical)
        {
            pkChild->SetRelXPos((vCX + vCosT * (vC * vR)) - vW * 0.5f);
            pkChild->SetRelYPos((vCY - vH * 0.5f) + vR * vS);
        }
        else
        {
            // The sine spreads children sideways, while cos(tilt)·cos(angle)·R pushes front ones
            // below the centre. For example, R 50, tilt 0 and angle 0 put the child's centre 50
            // below the ring centre.
            pkChild->SetRelXPos((vCX - vW * 0.5f) + vR * vS);
            pkChild->SetRelYPos((vCY + vCosT * (vC * vR)) - vH * 0.5f);
        }

        ZOrderEntry kEntry;
        kEntry.pkObject = pkChild;
        kEntry.vScaleFactor = vC;
        Vok_TListDoubleLinked<ZOrderEntry>::Iterator kPos = kDepthList.GetBegin();
        // Insertion sort by cosine, ascending: the entry goes before the first one with a strictly
        // greater cosine, so ties keep child-list order.
        while (kPos.IsValid() && !((*kPos).vScaleFactor > vC))
        {
            ++kPos;
        }
        if (kPos.IsValid())
        {
            kDepthList.AddBefore(kEntry, kPos);
        }
        else
        {
            kDepthList.AddAtEnd(kEntry);
        }
        pkChild->InvalidateArea();
    }
    // Raising from back to front leaves the child with the largest cosine, the front one, on top.
    for (Vok_TListDoubleLinked<ZOrderEntry>::Iterator kIter = kDepthList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        DrawOnTop((*kIter).pkObject);
    }
}

// Selection and rotation

void CGUICarousel::SetSelectedObject(CGUIObject* pkObject)
{
    // Ignores null, foreign and already-selected objects, so observers hear only real changes.
    if ((pkObject == nullptr) || (pkObject->GetParent() != this) || (pkObject == GetSelectedObject()))
    {
        return;
    }
    CGUIObject* pkFormer = GetSelectedObject();
    m_iCarouselItemIndex = GetIndexOfChild(pkObject);
    NotifyValueObservers(CGUIValue(m_iCarouselItemIndex), 0, 0);
    // The new child becomes focussable and takes focus before the former one loses focussability.
    pkObject->SetFocussable(true);
    pkObject->FocusAny();
    if (pkFormer != nullptr)
    {
        pkFormer->SetFocussable(false);
    }
}

void CGUICarousel::SelectFrontChild()
{
    if (!m_kDrawOrderList.IsEmpty())
    {
        // The end of the draw order is the topmost child, which ArrangeChildren leaves as the
        // frontmost one.
        SetSelectedObject(*m_kDrawOrderList.GetEnd());
    }
}

void CGUICarousel::RotateToObject(CGUIObject* pkObject)
{
    if ((pkObject == nullptr) || (pkObject->GetParent() != this))
    {
        return;
    }
    SetSelectedObject(pkObject);
    // Target in degrees that brings this child's slot to angle 0, the front.
    m_vTargetAngle = -(GetDegreesPerChild() * static_cast<float>(GetIndexOfChild(pkObject)));
    // The ring is turned by whole turns towards the target so that it takes
    // the short way. A step that no longer changes the value (a rotation far
    // beyond float precision) ends the loop instead of spinning for ever.
    if (std::fabs(m_vTargetAngle - m_vRotationAngle) > 180.0f)
    {
        // For example, with six children, rotation 10 and child 5 targeted at -300, the difference
        // of 310 exceeds 180. The rotation drops by one turn to -350, and the ring then turns 50
        // degrees.
        if (m_vTargetAngle > m_vRotationAngle)
        {
            while ((m_vTargetAngle > m_vRotationAngle + 180.0f) && (m_vRotationAngle + 360.0f != m_vRotationAngle))
            {
                m_vRotationAngle += 360.0f;
            }
        }
        else
        {
            while ((m_vRotationAngle > m_vTargetAngle + 180.0f) && (m_vRotationAngle - 360.0f != m_vRotationAngle))
            {
                m_vRotationAngle -= 360.0f;
            }
        }
    }
    // A new rotate timer is registered only when IsAnimating reports false. DoAnimate then moves
    // the angle towards the target.
    if (!IsAnimating())
    {
        CGUIControlHelper::AddTimerCallback(cuiRotatePeriod, this);
    }
    InvalidateArea();
}

void CGUICarousel::JumpToObject(CGUIObject* pkObject)
{
    if ((pkObject == nullptr) || (pkObject->GetParent() != this))
    {
        return;
    }
    SetSelectedObject(pkObject);
    // Sets the angle directly and arranges at once, with no animation or timer.
    m_vRotationAngle = -(GetDegreesPerChild() * static_cast<float>(GetIndexOfChild(pkObject)));
    ArrangeChildren();
}

void CGUICarousel::StepSelection(int iIndex)
{
    // A negative index leaves the selection as it is and only turns the ring back to the current
    // one.
    if (iIndex >= 0)
    {
        SetSelectedObject(GetChild(static_cast<unsigned int>(iIndex)));
    }
    RotateToObject(GetSelectedObject());
}

bool CGUICarousel::Increase()
{
    int iIndex = m_iCarouselItemIndex + 1;
    // Outside flow mode the index wraps past the last child to 0. In flow mode it is passed on
    // unwrapped.
    if (!m_bFlowMode && (iIndex >= static_cast<int>(GetNumberOfChildren())))
    {
        iIndex = 0;
    }
    StepSelection(iIndex);
    return false;
}

bool CGUICarousel::Decrease()
{
    int iIndex = m_iCarouselItemIndex - 1;
    // Outside flow mode, stepping below 0 wraps to the last child. In flow mode, a step below 0
    // leaves the selection unchanged.
    if (!m_bFlowMode && (iIndex < 0))
    {
        iIndex = static_cast<int>(GetNumberOfChildren()) - 1;
    }
    StepSelection(iIndex);
    return false;
}

bool CGUICarousel::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int&)
{
    if (!m_bRotateByCursorKeys)
    {
        return false;
    }
    // Horizontal carousels use Left to increase and Right to decrease; vertical ones use Up and
    // Down. Other keys, or any key while cursor rotation is off, go unhandled.
    const GUIKeyIdentifier_t eIncreaseKey = m_bVertical ? GK_UP : GK_LEFT;
    const GUIKeyIdentifier_t eDecreaseKey = m_bVertical ? GK_DOWN : GK_RIGHT;
    bool bIncrease = false;
    if (eKeyIdentifier == eIncreaseKey)
    {
        bIncrease = true;
    }
    else if (eKeyIdentifier != eDecreaseKey)
    {
        return false;
    }
    if (ms_bInvertInput)
    {
        bIncrease = !bIncrease;
    }
    if (bIncrease)
    {
        Increase();
    }
    else
    {
        Decrease();
    }
    return true;
}

bool CGUICarousel::SetValue(const CGUIValue& kValue)
{
    // A non-negative value turns the ring to that child index. The base value is stored either
    // way, and the call always reports success.
    const int iIndex = kValue.ToInt();
    if (iIndex >= 0)
    {
        RotateToObject(GetChild(static_cast<unsigned int>(iIndex)));
    }
    CGUIObject::SetValue(kValue);
    return true;
}

// Dragging and animation

bool CGUICarousel::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    // The first move of a drag cancels any running rotation or coasting timer.
    if (!m_bDragging)
    {
        CGUIControlHelper::RemoveTimerCallback(this);
        m_bDragging = true;
    }
    const float vDelta = m_bVertical ? vDeltaY : vDeltaX;
    // Running average of drag deltas that halves the old speed each move. For example, deltas of
    // 10 then 10 give 5 then 7.5. DoDragEnd coasts on this value.
    m_vDragSpeed = (m_vDragSpeed + vDelta) * 0.5f;
    // Rotation per move is 180/vF, which equals 90·delta/R degrees. For example, R 50 and a
    // 10-pixel move turn the ring 18 degrees.
    const float vF = (vDelta == 0.0f) ? 0.0f : (2.0f * m_vRadius) / vDelta;
    if (vF != 0.0f)
    {
        const int iLast = static_cast<int>(GetNumberOfChildren()) - 1;
        // Dragging past either end in flow mode turns the ring at a fifth of that rate, without
        // wrapping.
        if (m_bFlowMode && (((m_iCarouselItemIndex == 0) && (vDelta > 0.0f)) ||
                            ((m_iCarouselItemIndex == iLast) && (vDelta < 0.0f))))
        {
            m_vRotationAngle += (180.0f / vF) * 0.2f;
        }
        else
        {
            m_vRotationAngle += 180.0f / vF;
            // Keeps the angle within -180..180 degrees.
            if (m_vRotationAngle > 180.0f)
            {
                m_vRotationAngle -= 360.0f;
            }
            else if (m_vRotationAngle < -180.0f)
            {
                m_vRotationAngle += 360.0f;
            }
        }
    }
    ArrangeChildren();
    // Selection follows whichever child is frontmost during the drag.
    SelectFrontChild();
    return true;
}

bool CGUICarousel::DoDragEnd(const float&, const float&)
{
    // Coasts on from the release point by twice the averaged drag speed, using the shorter coast
    // timer. DoAnimate later turns to the selected child.
    m_vTargetAngle = m_vRotationAngle + 2.0f * m_vDragSpeed;
    m_bKineticAnimation = true;
    CGUIControlHelper::AddTimerCallback(cuiCoastPeriod, this);
    m_vDragSpeed = 0.0f;
    m_bDragging = false;
    return true;
}

void CGUICarousel::DoAnimate(const float& vTimes)
{
    // Each tick covers a tenth of the remaining distance per elapsed time unit, capped at the
    // whole distance. For example, vTimes 1, target 60 and rotation 0 give steps of 6, then 5.4.
    // The step uses the target as it stood before the flow-mode check below.
    const float vStep = std::fmin(vTimes, 10.0f) * 0.1f * (m_vTargetAngle - m_vRotationAngle);
    const int iLast = static_cast<int>(GetNumberOfChildren()) - 1;
    // At either end in flow mode, the target is reset to the selected child's slot each tick.
    if (m_bFlowMode && ((m_iCarouselItemIndex == 0) || (m_iCarouselItemIndex == iLast)))
    {
        RotateToObject(GetSelectedObject());
    }
    m_vRotationAngle += vStep;
    // Within 0.1 degrees the timer stops; the angle is not snapped onto the target.
    if (std::fabs(m_vTargetAngle - m_vRotationAngle) < 0.1f)
    {
        CGUIControlHelper::RemoveTimerCallback(this);
    }
    ArrangeChildren();
    if (m_bDragging || m_bKineticAnimation)
    {
        SelectFrontChild();
    }
    // Coasting ends once a step drops under one degree, and the ring then turns to the selected
    // child's slot.
    if (m_bKineticAnimation && (std::fabs(vStep) < 1.0f))
    {
        m_bKineticAnimation = false;
        RotateToObject(GetSelectedObject());
    }
}

// Streaming

void CGUICarousel::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned int uiVersion = ReadStreamingHeader(CAROUSEL_CLASS_VERSION, CAROUSEL_CLASS_MIN_VERSION);
    // From version 4 on, the composite's data comes first and the carousel fields sit inside
    // GUICarousel comment tags. Older streams hold the fields first and the composite data after
    // them.
    if (uiVersion >= 4)
    {
        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUICarousel");
    }
    const int iSelected = rkReader.ReadInt("SelectedItemIndex");
    m_bRotateByCursorKeys = rkReader.ReadBool("RotateByCursorKeys");
    m_vRadius = rkReader.ReadFloat("Radius");
    const float vTilt = rkReader.ReadFloat("TiltAngle");
    m_uiNOFEntries = static_cast<unsigned int>(rkReader.ReadInt("NumberOfEntries"));
    m_bFlowMode = rkReader.ReadBool("FlowMode");
    m_vPerspectiveFactor = rkReader.ReadFloat("PerspectiveFactor");
    // Vertical exists only from version 3; older streams keep the current value.
    if (uiVersion >= 3)
    {
        m_bVertical = rkReader.ReadBool("Vertical");
    }
    if (uiVersion >= 4)
    {
        rkReader.DeleteCommentTag("/GUICarousel");
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
    }
    // Tilt and selection are applied after the children are read, so clamping and layout see the
    // full child list. The ring is then set to the selected child without animation.
    SetTiltAngle(vTilt);
    m_iCarouselItemIndex = iSelected;
    EnforceFocusBehaviour();
    JumpToObject(GetSelectedObject());
}

void CGUICarousel::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CAROUSEL, CAROUSEL_CLASS_VERSION);
    // The record holds every child at its unscaled size.
    for (Vok_TListDoubleLinked<sSizeStorage>::Iterator kIter = m_OriginalSizes.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const sSizeStorage& rkRecord = *kIter;
        rkRecord.pObj->SetWidth(rkRecord.kRect.GetX2() - rkRecord.kRect.GetX1());
        rkRecord.pObj->SetHeight(rkRecord.kRect.GetY2() - rkRecord.kRect.GetY1());
    }
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUICarousel");
    rkWriter.WriteInt(m_iCarouselItemIndex, "SelectedItemIndex");
    rkWriter.WriteBool(m_bRotateByCursorKeys, "RotateByCursorKeys");
    rkWriter.WriteFloat(m_vRadius, "Radius");
    // Tilt is written in degrees, matching what ReadFromStream passes to SetTiltAngle.
    rkWriter.WriteFloat(m_vTiltAngle / cvDegToRad, "TiltAngle");
    rkWriter.WriteInt(static_cast<int>(m_uiNOFEntries), "NumberOfEntries");
    rkWriter.WriteBool(m_bFlowMode, "FlowMode");
    rkWriter.WriteFloat(m_vPerspectiveFactor, "PerspectiveFactor");
    rkWriter.WriteBool(m_bVertical, "Vertical");
    rkWriter.WriteCommentTag("/GUICarousel");
    WriteStreamingFooter(bWriteClassID);
    // Reapplies the perspective scaling that was removed above for writing.
    ArrangeChildren();
}
