/*
 * Base decorator that is attached either directly to a GUI object or to a composite behaviour as a
 * member. SetObject and SetParentBehaviour each update this side and then the other, and attaching
 * to one owner detaches from the other. A decorator left with neither owner deletes itself, so a
 * caller must not touch it after passing nullptr. GetAssociatedObject resolves through the parent,
 * so members act on the composite's object.
 */
#include "GUIBehaviourDecorator.h"
#include "GUICompositeBehaviour.h"
#include "GUIObject.h"

CGUIBehaviourDecorator::CGUIBehaviourDecorator(CGUIObject* pkObject) : m_pkObject(nullptr), m_pkParent(nullptr)
{
    SetObject(pkObject);
}

CGUIBehaviourDecorator::CGUIBehaviourDecorator(const CGUIBehaviourDecorator&)
    : CGUIBehaviour(), m_pkObject(nullptr), m_pkParent(nullptr)
{
    m_kXMLTag = Vok_String();
}

CGUIBehaviourDecorator::~CGUIBehaviourDecorator()
{
    // Each pointer is cleared before the other side is told, so that its call
    // back finds nothing left to release or delete.
    if (m_pkParent != nullptr)
    {
        CGUICompositeBehaviour* pkOldParent = m_pkParent;
        m_pkParent = nullptr;
        pkOldParent->RemoveBehaviour(this);
    }
    if (m_pkObject != nullptr)
    {
        CGUIObject* pkOldObject = m_pkObject;
        m_pkObject = nullptr;
        // The object's behaviour is cleared only if it still points here, so one that was already
        // replaced is left alone.
        if (pkOldObject->GetBehaviour() == this)
        {
            pkOldObject->SetBehaviour(nullptr);
        }
    }
}

CGUIBehaviourDecorator* CGUIBehaviourDecorator::Clone() const
{
    return new CGUIBehaviourDecorator(*this);
}

bool CGUIBehaviourDecorator::IsCompositeBehaviour() const
{
    return false;
}

void CGUIBehaviourDecorator::AssociatedObjectChanges(CGUIObject*)
{
}

CGUIObject* CGUIBehaviourDecorator::GetAssociatedObject() const
{
    if (m_pkParent != nullptr)
    {
        // A member reports its composite's object, walking up through any nested composites.
        return m_pkParent->GetAssociatedObject();
    }
    return m_pkObject;
}

void CGUIBehaviourDecorator::SetObject(CGUIObject* pkObject)
{
    if (pkObject == m_pkObject)
    {
        return;
    }
    // The hook sees the new object before the pointer changes; in this class it does nothing.
    AssociatedObjectChanges(pkObject);
    CGUIObject* pkOldObject = m_pkObject;
    m_pkObject = pkObject;

    // The object is linked only when it does not already point here.
    if ((pkObject != nullptr) && (pkObject->GetBehaviour() != this))
    {
        pkObject->SetBehaviour(this);
    }
    if ((m_pkObject != nullptr) && (m_pkParent != nullptr))
    {
        // The composite lets the member go and clears its parent.
        m_pkParent->RemoveBehaviour(this);
    }
    if ((pkOldObject != nullptr) && (pkOldObject->GetBehaviour() == this))
    {
        pkOldObject->SetBehaviour(nullptr);
    }
    if ((m_pkObject == nullptr) && (m_pkParent == nullptr))
    {
        // With neither owner left, the decorator deletes itself.
        delete this;
    }
}

void CGUIBehaviourDecorator::SetParentBehaviour(CGUICompositeBehaviour* pkParent)
{
    if (pkParent == m_pkParent)
    {
        return;
    }
    CGUICompositeBehaviour* pkOldParent = m_pkParent;
    // The parent is set before AddBehaviour, so the composite's call back to
    // SetParentBehaviour(this) meets the equality check and returns.
    m_pkParent = pkParent;
    if (m_pkParent != nullptr)
    {
        m_pkParent->AddBehaviour(this, false);
    }
    if (pkOldParent != nullptr)
    {
        // The old composite then sees a different parent here, so its RemoveBehaviour does not
        // call back.
        pkOldParent->RemoveBehaviour(this);
    }
    if (m_pkParent != nullptr)
    {
        // Joining a composite drops any direct object. This does not delete, because the parent is
        // already set.
        SetObject(nullptr);
    }
    else if (m_pkObject == nullptr)
    {
        delete this;
    }
}
