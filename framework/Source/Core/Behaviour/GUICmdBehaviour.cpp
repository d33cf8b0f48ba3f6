/*
 * Turns each behaviour event into a BehaviourType_t tag and passes it to ExecuteCommand, which
 * derived classes such as CGUIConditionalBehaviour override to choose a command. Queue hands a
 * chosen command to the command handler. Every handler that returns a value returns false, so an
 * event is never marked handled here and still reaches others.
 */
#include "GUICmdBehaviour.h"

#include "GUICommandHandler.h"
#include "GUIComponentManager.h"

CGUICmdBehaviour::CGUICmdBehaviour() : CGUIBehaviourDecorator(nullptr)
{
}

void CGUICmdBehaviour::Queue(const CGUICommandPtr& pkCommand)
{
    // An empty command is dropped; anything else goes straight to the command handler's Execute.
    if (pkCommand)
    {
        CGUIComponentManager::GetInstance().GetCommandHandler().Execute(pkCommand);
    }
}

bool CGUICmdBehaviour::DoClick(const float&, const float&)
{
    ExecuteCommand(BT_CLICK);
    // Returning false never consumes the click, even when a command ran.
    return false;
}

bool CGUICmdBehaviour::DoLongClick(const float&, const float&)
{
    ExecuteCommand(BT_LONG_CLICK);
    return false;
}

bool CGUICmdBehaviour::DoDoubleClick(const float&, const float&)
{
    ExecuteCommand(BT_DOUBLE_CLICK);
    return false;
}

bool CGUICmdBehaviour::DoButtonDown(const float&, const float&)
{
    ExecuteCommand(BT_BUTTON_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoButtonUp(const float&, const float&)
{
    ExecuteCommand(BT_BUTTON_UP);
    return false;
}

bool CGUICmdBehaviour::DoDrag(const float&, const float&, const float&, const float&)
{
    ExecuteCommand(BT_DRAG);
    return false;
}

bool CGUICmdBehaviour::DoDragEnd(const float&, const float&)
{
    ExecuteCommand(BT_DRAGEND);
    return false;
}

bool CGUICmdBehaviour::DoMouseEnter(const float&, const float&)
{
    ExecuteCommand(BT_MOUSE_ENTER);
    return false;
}

bool CGUICmdBehaviour::DoMouseLeave(const float&, const float&)
{
    ExecuteCommand(BT_MOUSE_LEAVE);
    return false;
}

bool CGUICmdBehaviour::FocusPrevious(CGUIObject*, const bool&)
{
    // Focus moves also answer false, so this behaviour never claims to have moved focus.
    ExecuteCommand(BT_FOCUS_PREVIOUS);
    return false;
}

bool CGUICmdBehaviour::FocusNext(CGUIObject*, const bool&)
{
    ExecuteCommand(BT_FOCUS_NEXT);
    return false;
}

void CGUICmdBehaviour::GetFocus()
{
    // Focus gain and loss only raise their tag; they have no answer to give.
    ExecuteCommand(BT_GETFOCUS);
}

void CGUICmdBehaviour::LoseFocus()
{
    ExecuteCommand(BT_LOSEFOCUS);
}

bool CGUICmdBehaviour::Decrease()
{
    ExecuteCommand(BT_DECREASE);
    return false;
}

bool CGUICmdBehaviour::Increase()
{
    ExecuteCommand(BT_INCREASE);
    return false;
}

bool CGUICmdBehaviour::DoKeyDown(const GUIKeyIdentifier_t&, const unsigned int&)
{
    ExecuteCommand(BT_KEY_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoKeyUp(const GUIKeyIdentifier_t&, const unsigned int&)
{
    ExecuteCommand(BT_KEY_UP);
    return false;
}

bool CGUICmdBehaviour::DoChar(const unsigned int&, const GUIKeyIdentifier_t&, const unsigned int&)
{
    ExecuteCommand(BT_CHAR);
    return false;
}

bool CGUICmdBehaviour::DoScrollUp(const float&, const float&)
{
    ExecuteCommand(BT_WHEEL_UP);
    return false;
}

bool CGUICmdBehaviour::DoScrollDown(const float&, const float&)
{
    ExecuteCommand(BT_WHEEL_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoScrollLeft(const float&, const float&)
{
    // Scrolling left reuses the wheel-up tag, so a command keyed on wheel up also fires for it;
    // scrolling right likewise reuses wheel down.
    ExecuteCommand(BT_WHEEL_UP);
    return false;
}

bool CGUICmdBehaviour::DoScrollRight(const float&, const float&)
{
    ExecuteCommand(BT_WHEEL_DOWN);
    return false;
}

void CGUICmdBehaviour::OnCreate()
{
    // The lifecycle hooks for create, delete, show and hide each raise their own tag in the same
    // way.
    ExecuteCommand(BT_ONCREATE);
}

void CGUICmdBehaviour::OnDelete()
{
    ExecuteCommand(BT_ONDELETE);
}

void CGUICmdBehaviour::OnShow()
{
    ExecuteCommand(BT_ONSHOW);
}

void CGUICmdBehaviour::OnHide()
{
    ExecuteCommand(BT_ONHIDE);
}
