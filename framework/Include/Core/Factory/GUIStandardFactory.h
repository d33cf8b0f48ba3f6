// The factory of the built-in classes: each create operation maps a negative
// class ID to its class and constructs a new object of it with fixed arguments;
// the object then reads itself from the stream. Every other ID gives null
// without a message, so the next factory is asked.
#ifndef GUISTANDARDFACTORY_H
#define GUISTANDARDFACTORY_H

#include "GUIFactory.h"

class CGUIStandardFactory : public CGUIFactory
{
public:
    CGUIStandardFactory();
    ~CGUIStandardFactory() override;

protected:
    CGUIObject* CreateControl(const ControlClassID_t& eControlID) override;
    CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID) override;
    CGUICommand* CreateCommand(const CommandClassID_t& eCommandID) override;
    CGUIText* CreateText(const TextTypeID_t& eTextType) override;
    CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation) override;
};

#endif
