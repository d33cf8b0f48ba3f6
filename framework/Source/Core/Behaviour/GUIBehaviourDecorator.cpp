#include "GUIBehaviourDecorator.h"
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
    m_pkParent = nullptr;
    if (m_pkObject != nullptr)
    {
        CGUIObject* pkOldObject = m_pkObject;
        m_pkObject = nullptr;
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
    return m_pkObject;
}

void CGUIBehaviourDecorator::SetObject(CGUIObject* pkObject)
{
    if (pkObject == m_pkObject)
    {
        return;
    }
    AssociatedObjectChanges(pkObject);
    CGUIObject* pkOldObject = m_pkObject;
    m_pkObject = pkObject;

    if ((pkObject != nullptr) && (pkObject->GetBehaviour() != this))
    {
        pkObject->SetBehaviour(this);
    }
    if ((m_pkObject != nullptr) && (m_pkParent != nullptr))
    {
        SetParentBehaviour(nullptr);
    }
    if ((pkOldObject != nullptr) && (pkOldObject->GetBehaviour() == this))
    {
        pkOldObject->SetBehaviour(nullptr);
    }
    if ((m_pkObject == nullptr) && (m_pkParent == nullptr))
    {
        delete this;
    }
}

void CGUIBehaviourDecorator::SetParentBehaviour(CGUICompositeBehaviour* pkParent)
{
    if (pkParent == m_pkParent)
    {
        return;
    }
    m_pkParent = pkParent;
    if (m_pkParent != nullptr)
    {
        SetObject(nullptr);
    }
    else if (m_pkObject == nullptr)
    {
        delete this;
    }
}
