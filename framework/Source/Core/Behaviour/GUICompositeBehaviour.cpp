/*
 * Holds an ordered list of member decorators and forwards each event to them in turn through
 * Dispatch. The list is kept in step with each member's parent pointer: adding and removing call
 * the member's SetParentBehaviour, and each side's equality or contains check ends the call back.
 * Most events stop at the first member that answers true. Focus gain and loss and Decrease reach
 * every member. Dispatch registers a stack flag, so a member that deletes the composite mid-call
 * stops the loop. Cloning copies each member through its own Clone, and streaming writes the count
 * followed by each member.
 */
#include "GUICompositeBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUICompositeBehaviour::CGUICompositeBehaviour() : CGUIBehaviourDecorator(nullptr), CGUIDeleteNotification()
{
    m_kXMLTag = "GUICompositeBehaviour";
}

CGUICompositeBehaviour::~CGUICompositeBehaviour()
{
    // Each member is taken off the list and left without a parent; a member with no object then
    // deletes itself. After that, NotifyDeleted lets a Dispatch still on the stack see that the
    // composite is gone.
    RemoveAllBehaviours();
    m_Behaviours.RemoveAll();
    NotifyDeleted();
}

bool CGUICompositeBehaviour::IsCompositeBehaviour() const
{
    return true;
}

void CGUICompositeBehaviour::AddBehaviour(CGUIBehaviourDecorator* pBehaviour, bool bAtFront)
{
    // A null pointer, the composite itself or a member already in the list is ignored, so no
    // member appears twice.
    if ((pBehaviour == nullptr) || (pBehaviour == this) || m_Behaviours.Contains(pBehaviour))
    {
        return;
    }
    // The order in the list is the order Dispatch calls members in; bAtFront picks Add, otherwise
    // AddAtEnd.
    if (bAtFront)
    {
        m_Behaviours.Add(pBehaviour);
    }
    else
    {
        m_Behaviours.AddAtEnd(pBehaviour);
    }
    // The member records this parent and leaves its old composite and its object. Its call back
    // into AddBehaviour stops at the Contains check.
    pBehaviour->SetParentBehaviour(this);
}

void CGUICompositeBehaviour::RemoveBehaviour(CGUIBehaviourDecorator* pBehaviour)
{
    if ((pBehaviour == nullptr) || !m_Behaviours.Remove(pBehaviour))
    {
        return;
    }
    // This is skipped when the member started the removal itself, since its parent has already
    // changed.
    if (pBehaviour->m_pkParent == this)
    {
        // Left with neither parent nor object, the member deletes itself.
        pBehaviour->SetParentBehaviour(nullptr);
    }
}

void CGUICompositeBehaviour::RemoveAllBehaviours()
{
    CGUIBehaviourDecorator* pBehaviour = nullptr;
    // Each member is off the list before SetParentBehaviour runs, so the member's call back to
    // RemoveBehaviour finds nothing to do.
    while (m_Behaviours.RemoveFront(pBehaviour))
    {
        if ((pBehaviour != nullptr) && (pBehaviour->m_pkParent == this))
        {
            pBehaviour->SetParentBehaviour(nullptr);
        }
    }
}

void CGUICompositeBehaviour::CopyBehaviours(const CGUICompositeBehaviour& rSource)
{
    for (BehaviourList::Iterator kIter = rSource.m_Behaviours.GetBegin(); kIter.IsValid(); ++kIter)
    {
        // Each clone joins at the end, which keeps the source's order. The new composite has no
        // object.
        AddBehaviour((*kIter)->Clone(), false);
    }
}

CGUIBehaviourDecorator* CGUICompositeBehaviour::Clone() const
{
    CGUICompositeBehaviour* pkClone = new CGUICompositeBehaviour();
    pkClone->CopyBehaviours(*this);
    return pkClone;
}

void CGUICompositeBehaviour::ReadFromStream()
{
    ReadStreamingHeader(COMPOSITE_BEHAVIOUR_CLASS_VERSION, 0);
    // Existing members are released, and those without an object delete themselves, before the new
    // ones load.
    RemoveAllBehaviours();
    const int iCount = CGUIStreamReader::GetInstance().ReadInt("NumberOfBehaviours");
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    for (int i = 0; i < iCount; ++i)
    {
        // A null result from the factory is ignored by AddBehaviour.
        AddBehaviour(rkFactories.LoadBehaviourFromStream(), false);
    }
}

void CGUICompositeBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_COMPOSITE,
                         COMPOSITE_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(static_cast<int>(m_Behaviours.GetQuantity()), "NumberOfBehaviours");
    for (BehaviourList::Iterator kIter = m_Behaviours.GetBegin(); kIter.IsValid(); ++kIter)
    {
        rkWriter.WriteBehaviourToFile(*kIter);
    }
    WriteStreamingFooter(bWriteClassID);
}

template <typename Call>
bool CGUICompositeBehaviour::Dispatch(const Call& fnCall, bool bStopOnHandled)
{
    bool bDeleted = false;
    // The flag lives on this stack frame, so it stays readable even if a member's call deletes the
    // composite.
    InitDeletedFlag(&bDeleted);
    bool bResult = false;
    // IsValid is tested before each call and IsNextValid before advancing, so an empty list
    // returns false without calling anything.
    for (BehaviourList::SafeIterator kIter = m_Behaviours.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            // When the loop does not stop on a handled answer, the result is the last member's
            // answer. For example, Decrease with members answering true and then false returns
            // false.
            bResult = fnCall(*kIter);
            if (bDeleted)
            {
                // Nothing of the composite may be touched any more.
                return bResult;
            }
            if (bStopOnHandled && bResult)
            {
                break;
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    // The flag is unregistered before it goes out of scope. This is skipped on the deleted path,
    // because the registration went with the composite.
    ResetDeletedFlag();
    return bResult;
}

// Wraps a member call in a lambda and stops at the first member that answers true.
#define ZV_COMPOSITE_DISPATCH(call) Dispatch([&](CGUIBehaviourDecorator* pkMember) { return pkMember->call; }, true)

bool CGUICompositeBehaviour::DoClick(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoClick(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoLongClick(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoLongClick(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoDoubleClick(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoDoubleClick(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoButtonDown(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoButtonUp(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoButtonUp(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX,
                                    const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoDrag(vDeltaX, vDeltaY, vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoDragEnd(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoMouseEnter(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoMouseEnter(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoMouseLeave(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoMouseLeave(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoMouseMove(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoMouseMove(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::FocusPrevious(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    return ZV_COMPOSITE_DISPATCH(FocusPrevious(pRefObj, bSubTreeOfRefObjDone));
}

bool CGUICompositeBehaviour::FocusNext(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    return ZV_COMPOSITE_DISPATCH(FocusNext(pRefObj, bSubTreeOfRefObjDone));
}

void CGUICompositeBehaviour::GetFocus()
{
    // Every member gets the focus change and its answer is ignored; the same holds for LoseFocus.
    Dispatch(
        [](CGUIBehaviourDecorator* pkMember) {
            pkMember->GetFocus();
            return false;
        },
        false);
}

void CGUICompositeBehaviour::LoseFocus()
{
    Dispatch(
        [](CGUIBehaviourDecorator* pkMember) {
            pkMember->LoseFocus();
            return false;
        },
        false);
}

bool CGUICompositeBehaviour::Decrease()
{
    // Every member sees it, whatever the others answer.
    return Dispatch([](CGUIBehaviourDecorator* pkMember) { return pkMember->Decrease(); }, false);
}

bool CGUICompositeBehaviour::Increase()
{
    // Unlike Decrease, Increase stops at the first member that answers true.
    return ZV_COMPOSITE_DISPATCH(Increase());
}

bool CGUICompositeBehaviour::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers)
{
    return ZV_COMPOSITE_DISPATCH(DoKeyDown(eKeyIdentifier, uiModifiers));
}

bool CGUICompositeBehaviour::DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers)
{
    return ZV_COMPOSITE_DISPATCH(DoKeyUp(eKeyIdentifier, uiModifiers));
}

bool CGUICompositeBehaviour::DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                                    const unsigned int& uiModifiers)
{
    return ZV_COMPOSITE_DISPATCH(DoChar(uiKey, eKeyIdentifier, uiModifiers));
}

bool CGUICompositeBehaviour::DoScrollUp(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoScrollUp(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoScrollDown(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoScrollDown(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoScrollLeft(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoScrollLeft(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoScrollRight(const float& vAbsX, const float& vAbsY)
{
    return ZV_COMPOSITE_DISPATCH(DoScrollRight(vAbsX, vAbsY));
}

bool CGUICompositeBehaviour::DoUserEvent(CGUIEvent* pEvent)
{
    // User events follow the same stop-at-first-handled rule.
    return ZV_COMPOSITE_DISPATCH(DoUserEvent(pEvent));
}
