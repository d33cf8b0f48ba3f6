/*
 * Holds a GUI object's children in two lists kept to the same set: m_kChildObjectsList gives the
 * logical order used for indexing, ID lookup, focus traversal, layout and streaming, while
 * m_kDrawOrderList gives the paint order, walked forward to draw and backward to hit-test.
 * AddObject and RemoveObject change both lists together, and the destructor and ReadFromStream
 * delete every child through RemoveAllChildren. State flags, invalidation and layout passes run
 * down the tree recursively, and focus traversal moves through children in list order, climbing to
 * the parent at an end. Streaming writes a child count followed by each child with its class ID
 * and reads them back through the factory manager.
 */
#include "GUICompositeObject.h"

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIFactoryManager.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"

namespace
{
// Passed as the source name with every trace message logged here.
const char* const ckSourceFile = "framework/Source/Core/Control/GUICompositeObject";
} // namespace

// Comment tags bracketing the children in the stream: WriteToStream emits them around the count
// and the child records, and ReadFromStream consumes them in the same places.
const char* const CGUICompositeObject::XMLTAG_CHILDREN = "Children";
const char* const CGUICompositeObject::XMLTAG_ENDCHILDREN = "/Children";

CGUICompositeObject::CGUICompositeObject() : CGUIObject()
{
    Init();
}

CGUICompositeObject::CGUICompositeObject(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                         const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID)
{
    Init();
}

CGUICompositeObject::CGUICompositeObject(CGUICompositeObject* pkParent, const CGUIRect& kRect,
                                         const ObjectHandle_t& eID)
    : CGUIObject(pkParent, kRect, eID)
{
    Init();
}

void CGUICompositeObject::Init()
{
    // Runs in each constructor, where there are no children yet, so SetFocussable only makes the
    // composite itself unfocussable; derived classes set their own tag after this one.
    m_bCyclicFocus = false;
    SetFocussable(false, false);
    m_kXMLTag = "GUICompositeObject";
}

CGUICompositeObject::~CGUICompositeObject()
{
    // The children die while their parent counts as being destroyed.
    const CDestructionMark kMark(this);
    RemoveAllChildren();
}

bool CGUICompositeObject::IsCompositeObject() const
{
    return true;
}

bool CGUICompositeObject::IsChild(const CGUIObject* pkObject) const
{
    // Only direct children count; null is never a child.
    return (pkObject != nullptr) && m_kChildObjectsList.Contains(const_cast<CGUIObject*>(pkObject));
}

// ---------------------------------------------------------------------------
// Children

bool CGUICompositeObject::AddObject(CGUIObject* pkObject)
{
    if ((pkObject == nullptr) || (pkObject == this))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUICompositeObject::AddObject: Trying to add NULL-pointer, or the object into itself. "
                       "Ignored.\n",
                       ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    bool bAdded = false;
    // Any ancestor is refused, not only the parent: adopting one would make
    // the tree a cycle.
    if (!IsChild(pkObject) && (pkObject != m_pkParentObject) && !IsDescendantOf(pkObject))
    {
        if (m_kChildObjectsList.AddAtEnd(pkObject))
        {
            // If the draw list cannot take the object, its entry in the child list is removed
            // again, keeping both lists to the same set; the object is then not parented and false
            // is returned.
            if (m_kDrawOrderList.AddAtEnd(pkObject))
            {
                pkObject->SetParentInternal(this);
                pkObject->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
                bAdded = true;
            }
            else
            {
                m_kChildObjectsList.Remove(pkObject);
            }
        }
    }
    // Runs on every path past the null and self check, including a refused add.
    RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    return bAdded;
}

void CGUICompositeObject::RemoveObject(CGUIObject* pkObject)
{
    // Only detaches: the child leaves both lists and loses its parent but is not deleted, so the
    // caller now owns it. Anything that is not a direct child, null included, is ignored.
    if (!IsChild(pkObject))
    {
        return;
    }
    m_kChildObjectsList.Remove(pkObject);
    m_kDrawOrderList.Remove(pkObject);
    pkObject->SetParentInternal(nullptr);
}

void CGUICompositeObject::RemoveAllChildren()
{
    // The safe iterator is used because deleting a child may change the list while it is walked;
    // IsNextValid is checked before stepping, so an empty list or the last entry ends the loop.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            CGUIObject* pkChild = *kIter;
            if (IsInOwnDestruction(pkChild))
            {
                // What the child's destruction set off (a handler told of a
                // drag end or of an animation's stop) deletes this composite:
                // the child is let go, not destroyed a second time, and its
                // own destruction ends without a parent.
                m_kChildObjectsList.Remove(pkChild);
                m_kDrawOrderList.Remove(pkChild);
                pkChild->m_pkParentObject = nullptr;
            }
            else
            {
                delete pkChild;
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    // Entries the loop left behind are dropped, so neither list keeps a pointer to a deleted
    // child.
    if (!m_kChildObjectsList.IsEmpty())
    {
        m_kChildObjectsList.RemoveAll();
    }
    if (!m_kDrawOrderList.IsEmpty())
    {
        m_kDrawOrderList.RemoveAll();
    }
}

CGUIObject* CGUICompositeObject::GetChild(unsigned int uiIndex) const
{
    // An index past the end gives null instead of an error.
    if (uiIndex >= m_kChildObjectsList.GetQuantity())
    {
        return nullptr;
    }
    ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetAt(uiIndex);
    return kIter.IsValid() ? *kIter : nullptr;
}

int CGUICompositeObject::GetIndexOfChild(const CGUIObject* pkObject) const
{
    // Linear search by identity, in child order; -1 when the object is not a direct child.
    int iIndex = 0;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        if (*kIter == pkObject)
        {
            return iIndex;
        }
    }
    return -1;
}

bool CGUICompositeObject::IsAncestorOf(const CGUIObject* pkObject) const
{
    // Counts the composite as its own ancestor and searches the whole subtree depth first,
    // descending only into composite children.
    if (pkObject == this)
    {
        return true;
    }
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const CGUIObject* pkChild = *kIter;
        if (pkChild == pkObject)
        {
            return true;
        }
        if (pkChild->IsCompositeObject() && static_cast<const CGUICompositeObject*>(pkChild)->IsAncestorOf(pkObject))
        {
            return true;
        }
    }
    return false;
}

CGUIObject* CGUICompositeObject::GetObjectByID(const ObjectHandle_t& eID, const bool& bOnlyVisible)
{
    if (eID == NO_HANDLE)
    {
        return nullptr;
    }
    // The composite itself is checked before any child, so with duplicate IDs the first match in
    // depth-first child order wins; with bOnlyVisible an invisible child is skipped together with
    // its whole subtree.
    if ((m_eID == eID) && (!bOnlyVisible || !m_bIsInvisible))
    {
        return this;
    }
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (bOnlyVisible && pkChild->IsInvisible())
        {
            continue;
        }
        CGUIObject* pkFound = pkChild->GetObjectByID(eID, bOnlyVisible);
        if (pkFound != nullptr)
        {
            return pkFound;
        }
    }
    return nullptr;
}

void CGUICompositeObject::DrawOnTop(CGUIObject* pkObject)
{
    if (pkObject == nullptr)
    {
        return;
    }
    // The last element is read: an empty list raises the iterator's exception.
    if (*m_kDrawOrderList.GetEnd() == pkObject)
    {
        return;
    }
    // The new place is taken before the old one is given up: a place the heap
    // cannot give leaves the draw order as it was, with the object drawn.
    if (m_kDrawOrderList.Contains(pkObject) && m_kDrawOrderList.AddAtEnd(pkObject))
    {
        m_kDrawOrderList.Remove(pkObject);
        // The moved object is invalidated so its area is repainted with the new stacking.
        pkObject->InvalidateArea();
    }
}

void CGUICompositeObject::DrawOnTopOf(CGUIObject* pkObject, CGUIObject* pDrawOnTopOf)
{
    // The object must be a direct child distinct from the reference, and the reference must be
    // this composite or one of its children; anything else leaves the draw order untouched.
    if (!IsChild(pkObject) || (pkObject == pDrawOnTopOf))
    {
        return;
    }
    if ((pDrawOnTopOf != this) && !IsChild(pDrawOnTopOf))
    {
        return;
    }
    m_kDrawOrderList.Remove(pkObject);
    bool bPlaced = false;
    // The composite draws itself before any child, so naming it as the reference inserts with Add
    // instead of after a sibling.
    if (pDrawOnTopOf == this)
    {
        bPlaced = m_kDrawOrderList.Add(pkObject);
    }
    else
    {
        // Example: draw order A, B, C and DrawOnTopOf(A, C): A is removed, giving B, C, then
        // inserted after C, giving B, C, A.
        ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetFind(pDrawOnTopOf);
        bPlaced = m_kDrawOrderList.AddAfter(pkObject, kIter);
    }
    if (!bPlaced)
    {
        // The heap refused the new place: the block of the old one, just
        // given back, keeps the child drawn, on top.
        m_kDrawOrderList.AddAtEnd(pkObject);
    }
}

void CGUICompositeObject::InvalidateChildren()
{
    // Only direct children are invalidated; their own children are not visited here.
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->InvalidateArea();
    }
}

void CGUICompositeObject::UpdateInvalidation()
{
    CGUIObject::UpdateInvalidation();
    // Each descendant is updated after its parent, depth first in child order.
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->UpdateInvalidation();
        }
        else
        {
            pkChild->UpdateInvalidation();
        }
    }
}

// ---------------------------------------------------------------------------
// Hit test, drawing, layout

CGUIObject* CGUICompositeObject::FindObject(const float& vX, const float& vY)
{
    const CGUIRect kRect = GetAbsRect();
    // A point outside the composite's absolute rectangle, or a rectangle IsComprehensive rejects,
    // misses the whole subtree, children included.
    if (!kRect.IsComprehensive() || !kRect.IsInside(vX, vY))
    {
        return nullptr;
    }
    // Walked from the end of the draw order so the child painted last, the topmost, wins;
    // invisible children are skipped.
    for (ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetEnd(); kIter.IsValid(); --kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsInvisible())
        {
            continue;
        }
        CGUIObject* pkFound = pkChild->FindObject(vX, vY);
        if (pkFound != nullptr)
        {
            return pkFound;
        }
    }
    // With no child hit, an invisible or click-through composite lets the point pass; a
    // click-through composite still lets its children be hit.
    if (m_bIsInvisible || m_bClickThrough)
    {
        return nullptr;
    }
    return this;
}

void CGUICompositeObject::HandleDraw(const CGUIRect& kClipRect)
{
    CGUIRect kRect = GetAbsRect();
    if (m_bIsInvisible)
    {
        return;
    }
    // Drawing is limited to the part of the composite inside the caller's clip rectangle; nothing
    // is drawn if that part is empty or touches no invalidated area.
    kRect.InterSect(kClipRect);
    if (!kRect.IsComprehensive())
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    if (!kRect.Overlaps(rkGfx.GetInvalidatedRect()))
    {
        return;
    }
    rkGfx.SetCliprect(kRect);
    // The incoming global alpha is saved and restored at the end so this composite's alpha does
    // not carry over to its siblings.
    const unsigned char ubSavedAlpha = rkGfx.GetGlobalAlpha();
    rkGfx.UpdateGlobalAlpha(m_ubAlpha);
    // A snapshot stands in for the whole subtree: neither DoDraw, the children nor DoPostDraw run.
    if (m_bDrawSnapshot)
    {
        DoDrawSnapshot();
    }
    else
    {
        DoDraw();
        // Children draw in draw order, later ones over earlier ones, each clipped to this
        // composite's visible part.
        for (ObjectPtrList::Iterator kIter = m_kDrawOrderList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            (*kIter)->HandleDraw(kRect);
        }
        // Children may set their own clip rectangle, so it is reset before DoPostDraw paints over
        // them.
        rkGfx.SetCliprect(kRect);
        DoPostDraw();
    }
    rkGfx.SetGlobalAlpha(ubSavedAlpha);
}

bool CGUICompositeObject::DoPostDraw()
{
    // Default post-draw hook: draws nothing and returns false.
    return false;
}

void CGUICompositeObject::RefreshLayout(CGUILayouter::eMovedEdges_t eMovedEdges)
{
    // A layouter that depends on the parent's size is not run here: the parent's RefreshLayout
    // runs it, in the loop that lays out each child.
    if ((m_pkLayouter != nullptr) && !m_pkLayouter->IsDependentOnParentSize())
    {
        m_pkLayouter->DoLayout(eMovedEdges);
    }
    // The safe iterator and the IsNextValid step let a layouter change the child list during the
    // pass.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            CGUILayouter* pkLayouter = (*kIter)->GetLayouter();
            if (pkLayouter != nullptr)
            {
                pkLayouter->DoLayout(eMovedEdges);
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

// The children are laid out again only when the object's setter took the
// size: an unchanged size, or one it refuses, leaves them alone.
void CGUICompositeObject::SetWidth(const float& vWidth)
{
    const float vOld = m_vWidth;
    CGUIObject::SetWidth(vWidth);
    // Example: from 100, a call with 120 lays the children out with CHANGED_WIDTH; a second call
    // with 120 leaves them alone.
    if (m_vWidth != vOld)
    {
        RefreshLayout(CGUILayouter::CHANGED_WIDTH);
    }
}

void CGUICompositeObject::SetHeight(const float& vHeight)
{
    const float vOld = m_vHeight;
    CGUIObject::SetHeight(vHeight);
    if (m_vHeight != vOld)
    {
        RefreshLayout(CGUILayouter::CHANGED_HEIGHT);
    }
}

// ---------------------------------------------------------------------------
// Flags

void CGUICompositeObject::SetGrayedOut(const bool& bGrayOut)
{
    // The one-argument flag setters change only the composite itself; the two-argument forms below
    // also set the whole subtree.
    CGUIObject::SetGrayedOut(bGrayOut);
}

void CGUICompositeObject::SetInvisible(const bool& bInvisible)
{
    CGUIObject::SetInvisible(bInvisible);
}

void CGUICompositeObject::SetDisabled(const bool& bDisabled)
{
    CGUIObject::SetDisabled(bDisabled);
}

void CGUICompositeObject::SetFocussable(const bool& bFocussable)
{
    CGUIObject::SetFocussable(bFocussable);
}

void CGUICompositeObject::SetDisabled(const bool& bDisabled, const bool& bChildrenDisabled)
{
    // A focus handler may delete children while they are visited.
    CSafeGUIObjectPtr kThis(this);
    // Every descendant gets bChildrenDisabled, composites passing it on as both their own and
    // their children's value; only this composite takes bDisabled, after all children, and a
    // deletion of this object mid-walk returns before it is touched.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->SetDisabled(bChildrenDisabled, bChildrenDisabled);
        }
        else
        {
            pkChild->SetDisabled(bChildrenDisabled);
        }
        if (kThis.get() == nullptr)
        {
            return;
        }
    }
    CGUIObject::SetDisabled(bDisabled);
}

void CGUICompositeObject::SetInvisible(const bool& bInvisible, const bool& bChildrenInvisible)
{
    // A focus handler may delete children while they are visited.
    CSafeGUIObjectPtr kThis(this);
    // Same order as the disabled setter: the whole subtree gets bChildrenInvisible, this object
    // bInvisible last.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->SetInvisible(bChildrenInvisible, bChildrenInvisible);
        }
        else
        {
            pkChild->SetInvisible(bChildrenInvisible);
        }
        if (kThis.get() == nullptr)
        {
            return;
        }
    }
    CGUIObject::SetInvisible(bInvisible);
}

void CGUICompositeObject::SetGrayedOut(const bool& bGrayedOut, const bool& bChildrenGrayedOut)
{
    // A focus handler may delete children while they are visited.
    CSafeGUIObjectPtr kThis(this);
    // Same order as the disabled setter: the whole subtree gets bChildrenGrayedOut, this object
    // bGrayedOut last.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->SetGrayedOut(bChildrenGrayedOut, bChildrenGrayedOut);
        }
        else
        {
            pkChild->SetGrayedOut(bChildrenGrayedOut);
        }
        if (kThis.get() == nullptr)
        {
            return;
        }
    }
    CGUIObject::SetGrayedOut(bGrayedOut);
}

void CGUICompositeObject::SetFocussable(const bool& bFocussable, const bool& bChildrenFocussable)
{
    // A focus handler may delete children while they are visited.
    CSafeGUIObjectPtr kThis(this);
    // Same order as the disabled setter; this is the form Init calls, with both values false.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->SetFocussable(bChildrenFocussable, bChildrenFocussable);
        }
        else
        {
            pkChild->SetFocussable(bChildrenFocussable);
        }
        if (kThis.get() == nullptr)
        {
            return;
        }
    }
    CGUIObject::SetFocussable(bFocussable);
}

void CGUICompositeObject::SetClickThrough(const bool& bClickThrough)
{
    m_bClickThrough = bClickThrough;
}

void CGUICompositeObject::SetClickThrough(const bool& bClickThrough, const bool& bChildrenClickThrough)
{
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObject* pkChild = *kIter;
        if (pkChild->IsCompositeObject())
        {
            static_cast<CGUICompositeObject*>(pkChild)->SetClickThrough(bChildrenClickThrough, bChildrenClickThrough);
        }
        else
        {
            // A leaf's flag is written directly, so no override of its setter runs.
            pkChild->m_bClickThrough = bChildrenClickThrough;
        }
    }
    m_bClickThrough = bClickThrough;
}

// ---------------------------------------------------------------------------
// Focus

bool CGUICompositeObject::FocusAny()
{
    // The composite itself is offered focus before any child; then children are tried in child
    // order, recursively, and the first that takes focus ends the search.
    if (RequestFocus())
    {
        return true;
    }
    // A child whose destruction has begun is not asked: it could take no
    // focus, and its own or its children's FocusAny (an application's
    // override) must not run on what is going.
    for (ObjectPtrList::SafeIterator kIter = m_kChildObjectsList.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid() && !IsBeingDestroyed(*kIter) && (*kIter)->FocusAny())
        {
            return true;
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    return false;
}

bool CGUICompositeObject::FocusNextDown()
{
    return EnterFocusTraversal(true);
}

bool CGUICompositeObject::FocusPreviousDown()
{
    return EnterFocusTraversal(false);
}

bool CGUICompositeObject::FocusNext(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    // With no reference and nothing done yet the traversal starts fresh; every other call
    // continues from a child of this composite.
    if ((pRefObj == nullptr) && !bSubTreeOfRefObjDone)
    {
        return StartFocusTraversal(true);
    }
    return ContinueCompositeTraversal(true, pRefObj, bSubTreeOfRefObjDone);
}

bool CGUICompositeObject::FocusPrevious(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    if ((pRefObj == nullptr) && !bSubTreeOfRefObjDone)
    {
        return StartFocusTraversal(false);
    }
    return ContinueCompositeTraversal(false, pRefObj, bSubTreeOfRefObjDone);
}

bool CGUICompositeObject::ContinueCompositeTraversal(bool bForward, CGUIObject* pRefObj, bool bSubTreeOfRefObjDone)
{
    const char* pcCaller = bForward ? "CGUICompositeObject::FocusNext: " : "CGUICompositeObject::FocusPrevious: ";
    // ms_pkFocusTerminatingObj is shared by all composites; the one it names is where a traversal
    // may stop or wrap, as m_bStopFocus and m_bCyclicFocus decide.
    const bool bIsTerminating = (ms_pkFocusTerminatingObj == this);
    const bool bFocussed = (CGUIComponentManager::GetInstance().GetEventHandler().GetFocussedObject() == this);

    if (m_kChildObjectsList.IsEmpty())
    {
        Vok_String kMessage(pcCaller);
        kMessage += "Composite object has no children.\n";
        CGUITrace::Log("DEBUG: ", kMessage, ckSourceFile, Vok_String(__LINE__));
        // A childless terminating composite that stops or cycles takes focus itself, unless it
        // already has it, in which case the traversal reports false.
        if (bIsTerminating && (m_bStopFocus || m_bCyclicFocus))
        {
            return !bFocussed && (TryFocus(this, pcCaller) == FOCUS_TRY_TOOK);
        }
        // A root has no parent to climb to, so the traversal ends here without focus.
        if (m_pkParentObject == nullptr)
        {
            return false;
        }
        return ClimbFocusTraversal(bForward, pcCaller);
    }

    const int iIndex = GetIndexOfChild(pRefObj);
    // The reference must be a direct child; otherwise the walk cannot go on and reports false.
    if ((pRefObj == nullptr) || (iIndex < 0))
    {
        Vok_String kMessage(pcCaller);
        kMessage += "Panic, pRefObj is not a child of current object.\n";
        CGUITrace::Log("DEBUG: ", kMessage, ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    // The reference's subtree is not yet done, so the traversal descends into it.
    if (!bSubTreeOfRefObjDone)
    {
        return bForward ? pRefObj->FocusNextDown() : pRefObj->FocusPreviousDown();
    }
    const unsigned int uiCount = GetNumberOfChildren();
    // Example: children A, B, C going forward: with B done the walk moves to C and descends into
    // it, while with C done the end is reached; going backward the end is index 0.
    const bool bAtEnd = bForward ? (static_cast<unsigned int>(iIndex) + 1 == uiCount) : (iIndex == 0);
    if (!bAtEnd)
    {
        CGUIObject* pkNext = GetChild(bForward ? static_cast<unsigned int>(iIndex) + 1
                                               : static_cast<unsigned int>(iIndex) - 1);
        return bForward ? FocusNext(pkNext, false) : FocusPrevious(pkNext, false);
    }

    // At an end, a root or a cyclic terminating composite offers focus to itself; if TryFocus
    // neither takes it nor gives up, the walk goes down again through FocusNextDown or
    // FocusPreviousDown.
    if ((bIsTerminating && m_bCyclicFocus) || (m_pkParentObject == nullptr))
    {
        // The traversal wraps to this composite's other end.
        const FocusTry_t eTry = TryFocus(this, pcCaller);
        if (eTry == FOCUS_TRY_TOOK)
        {
            return true;
        }
        if (eTry == FOCUS_TRY_GIVE_UP)
        {
            return false;
        }
        return bForward ? FocusNextDown() : FocusPreviousDown();
    }
    if (bIsTerminating && m_bStopFocus)
    {
        // The traversal ends inside this composite.
        return !bFocussed && (TryFocus(this, pcCaller) == FOCUS_TRY_TOOK);
    }
    // Otherwise the walk leaves this subtree through the parent.
    return ClimbFocusTraversal(bForward, pcCaller);
}

bool CGUICompositeObject::ClimbFocusTraversal(bool bForward, const char* pcCaller)
{
    // Callers reach this only with a parent present, the root cases having returned earlier. The
    // composite is offered focus after its children, on the way out; any result other than taking
    // focus or giving up sends the parent on past this subtree.
    const FocusTry_t eTry = TryFocus(this, pcCaller);
    if (eTry == FOCUS_TRY_TOOK)
    {
        return true;
    }
    if (eTry == FOCUS_TRY_GIVE_UP)
    {
        return false;
    }
    return bForward ? m_pkParentObject->FocusNext(this, true) : m_pkParentObject->FocusPrevious(this, true);
}

bool CGUICompositeObject::FourWayNext(FourWayFocus_t eFocusDirection)
{
    // The base step runs first; then direct children are asked in child order, and the first that
    // reports true ends the walk with true.
    CGUIObject::FourWayNext(eFocusDirection);
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter)->FourWayNext(eFocusDirection))
        {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Streaming

void CGUICompositeObject::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_COMPOSITEOBJECT,
                         COMPOSITE_OBJECT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag(XMLTAG_CHILDREN);
    // The count precedes the children so ReadFromStream knows how many records to load; each child
    // is written with its own class ID, in child order, the order they are read back and added in.
    rkWriter.WriteInt(static_cast<int>(GetNumberOfChildren()), "ChildCount");
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->WriteToStream(true);
    }
    rkWriter.WriteCommentTag(XMLTAG_ENDCHILDREN);
    WriteStreamingFooter(bWriteClassID);
}

void CGUICompositeObject::ReadFromStream()
{
    // Existing children are deleted first, so the streamed children replace them instead of
    // joining them.
    RemoveAllChildren();
    ReadStreamingHeader(COMPOSITE_OBJECT_CLASS_VERSION, 0);
    CGUIObject::ReadFromStream();

    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag(XMLTAG_CHILDREN);
    // Exactly this many child records are loaded; a child that fails with anything but a streaming
    // control exception is skipped and still counts toward the total.
    const Vok_UInt uiChildCount = static_cast<Vok_UInt>(rkReader.ReadInt("ChildCount"));
    CGUIFactoryManager& rkFactoryManager = CGUIComponentManager::GetInstance().GetFactoryManager();
    for (Vok_UInt uiChild = 0; uiChild < uiChildCount; ++uiChild)
    {
        try
        {
            CGUIObject* pkChild = rkFactoryManager.LoadDialogFromStream();
            if (pkChild != nullptr)
            {
                // A composite that refuses the child (by throwing) does not
                // own it: it goes, and reading goes on with the next one.
                bool bAdded = false;
                try
                {
                    bAdded = AddObject(pkChild);
                }
                catch (...)
                {
                    delete pkChild;
                    throw;
                }
                // A child refused without an exception is not owned by
                // anyone either: it goes too.
                if (!bAdded && (pkChild->GetParent() == nullptr))
                {
                    delete pkChild;
                    continue;
                }
                // Reached also by a child refused while it already has a parent: it stays where it
                // is and is still notified and laid out.
                pkChild->NotifyOfCreation();
                if (pkChild->GetLayouter() != nullptr)
                {
                    pkChild->GetLayouter()->InitLayouter(CGUILayouter::CHANGED_EDGE_ALL);
                }
            }
        }
        catch (CGUIStreamingControlException& rkException)
        {
            // What was read of the child stays with this composite, which
            // travels on with the exception.
            CGUIObject* pkPartial = rkException.GetGUIObject();
            if (pkPartial != nullptr)
            {
                AddObject(pkPartial);
            }
            rkException.SetGUIObject(this);
            throw;
        }
        catch (...)
        {
            // The child is skipped; reading goes on with the next one.
        }
    }
    // As in RefreshLayout, a layouter that depends on the parent's size is left to the parent's
    // pass.
    if ((m_pkLayouter != nullptr) && !m_pkLayouter->IsDependentOnParentSize())
    {
        RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    }
    // The closing tag is consumed only after all children, matching the order WriteToStream
    // writes.
    rkReader.DeleteCommentTag(XMLTAG_ENDCHILDREN);
}
