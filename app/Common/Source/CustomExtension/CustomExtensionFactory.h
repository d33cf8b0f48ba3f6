// The application's factory: the classes of the application register
// themselves here before main runs, so that dialog files can name them by
// their class IDs.
#ifndef CUSTOMEXTENSIONFACTORY_H
#define CUSTOMEXTENSIONFACTORY_H

#include "GUIFactory.h"

class CustomExtensionFactory : public CGUIFactory
{
public:
    // The factory, made on the first call; it lives for the whole program.
    static CustomExtensionFactory& GetInstance();

    virtual CGUIObject* CreateControl(const ControlClassID_t& eControlID);
    virtual CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID);
    virtual CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID);
    virtual CGUICommand* CreateCommand(const CommandClassID_t& eCommandID);
    virtual CGUIText* CreateText(const TextTypeID_t& eTextType);
    virtual CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation);

private:
    CustomExtensionFactory() {}
    virtual ~CustomExtensionFactory() {}
    static CustomExtensionFactory* ms_pkInstance;
};

#endif
