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

    CGUIObject* CreateControl(const ControlClassID_t& eControlID) override;
    CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID) override;
    CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID) override;
    CGUICommand* CreateCommand(const CommandClassID_t& eCommandID) override;
    CGUIText* CreateText(const TextTypeID_t& eTextType) override;
    CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation) override;

private:
    CustomExtensionFactory() {}
    ~CustomExtensionFactory() override {}
    static CustomExtensionFactory* ms_pkInstance;
};

#endif
