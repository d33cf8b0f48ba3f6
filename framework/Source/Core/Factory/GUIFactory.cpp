/*
 * Base factory that keeps descriptor lists for controls, behaviours, commands, layouters and
 * texts, and whose Create methods build nothing. The factory manager asks each factory in turn and
 * takes a null result as a miss, so this one is always passed over.
 */
#include "GUIFactory.h"

CGUIFactory::CGUIFactory()
{
}

CGUIFactory::~CGUIFactory()
{
    // Shrinks all six descriptor lists, the animation list included, to zero before the members
    // are destroyed.
    m_kControlVector.SetQuantity(0, false);
    m_kBehaviourVector.SetQuantity(0, false);
    m_kCommandVector.SetQuantity(0, false);
    m_kLayouterVector.SetQuantity(0, false);
    m_kTextTypeVector.SetQuantity(0, false);
    m_kAnimationVector.SetQuantity(0, false);
}

bool CGUIFactory::RegisterControl(ControlDescriptor kDescriptor)
{
    return m_kControlVector.AddElement(kDescriptor, true);
}

bool CGUIFactory::RegisterBehaviour(BehaviourDescriptor kDescriptor)
{
    return m_kBehaviourVector.AddElement(kDescriptor, true);
}

bool CGUIFactory::RegisterCommand(CommandDescriptor kDescriptor)
{
    return m_kCommandVector.AddElement(kDescriptor, true);
}

bool CGUIFactory::RegisterLayouter(LayouterDescriptor kDescriptor)
{
    return m_kLayouterVector.AddElement(kDescriptor, true);
}

bool CGUIFactory::RegisterText(TextTypeDescriptor kDescriptor)
{
    return m_kTextTypeVector.AddElement(kDescriptor, true);
}

// Returns null for every ID; the factory manager then asks the next factory in its list.
CGUIObject* CGUIFactory::CreateControl(const ControlClassID_t&)
{
    return nullptr;
}

CGUILayouter* CGUIFactory::CreateLayouter(const LayouterClassID_t&)
{
    return nullptr;
}

CGUIBehaviourDecorator* CGUIFactory::CreateBehaviour(const BehaviourClassID_t&)
{
    return nullptr;
}

CGUICommand* CGUIFactory::CreateCommand(const CommandClassID_t&)
{
    return nullptr;
}

CGUIText* CGUIFactory::CreateText(const TextTypeID_t&)
{
    return nullptr;
}

CGUIAnimation* CGUIFactory::CreateAnimation(const AnimationType_t&)
{
    return nullptr;
}
