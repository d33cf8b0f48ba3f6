// Base of the behaviours that turn an object's events into queued commands.
// Every event operation hands its kind to ExecuteCommand and answers false, so
// the object and its parents still see the event.
#ifndef GUICMDBEHAVIOUR_H
#define GUICMDBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"
#include "GUICommand.h"

class CGUICmdBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUICmdBehaviour();

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoLongClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseEnter(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseLeave(const float& vAbsX, const float& vAbsY) override;
    bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool Decrease() override;
    bool Increase() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers) override;
    bool DoScrollUp(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollDown(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollLeft(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollRight(const float& vAbsX, const float& vAbsY) override;
    void OnCreate() override;
    void OnDelete() override;
    void OnShow() override;
    void OnHide() override;

    // Queues the command for this kind of event, if the class has one.
    virtual void ExecuteCommand(const BehaviourType_t& eFromBehaviour) = 0;

protected:
    // Hands a copy of the command to the command handler (nothing for none).
    static void Queue(const CGUICommandPtr& pkCommand);
};

#endif
