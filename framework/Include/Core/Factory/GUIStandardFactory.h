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
    virtual ~CGUIStandardFactory();

protected:
    virtual CGUIObject* CreateControl(const ControlClassID_t& eControlID);
    virtual CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID);
    virtual CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID);
    virtual CGUICommand* CreateCommand(const CommandClassID_t& eCommandID);
    virtual CGUIText* CreateText(const TextTypeID_t& eTextType);
    virtual CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation);
};

#endif
