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

    virtual bool DoClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoLongClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoDoubleClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoButtonDown(const float& vAbsX, const float& vAbsY);
    virtual bool DoButtonUp(const float& vAbsX, const float& vAbsY);
    virtual bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY);
    virtual bool DoDragEnd(const float& vAbsX, const float& vAbsY);
    virtual bool DoMouseEnter(const float& vAbsX, const float& vAbsY);
    virtual bool DoMouseLeave(const float& vAbsX, const float& vAbsY);
    virtual bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false);
    virtual bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false);
    virtual void GetFocus();
    virtual void LoseFocus();
    virtual bool Decrease();
    virtual bool Increase();
    virtual bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers);
    virtual bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers);
    virtual bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers);
    virtual bool DoScrollUp(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollDown(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollLeft(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollRight(const float& vAbsX, const float& vAbsY);
    virtual void OnCreate();
    virtual void OnDelete();
    virtual void OnShow();
    virtual void OnHide();

    // Queues the command for this kind of event, if the class has one.
    virtual void ExecuteCommand(const BehaviourType_t& eFromBehaviour) = 0;

protected:
    // Hands a copy of the command to the command handler (nothing for none).
    static void Queue(const CGUICommandPtr& pkCommand);
};

#endif
