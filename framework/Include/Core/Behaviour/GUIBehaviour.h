// The event interface shared by every object of the tree and every behaviour
// decorator. Each operation that answers reports whether it handled the event;
// the defaults handle nothing and do nothing.
#ifndef GUIBEHAVIOUR_H
#define GUIBEHAVIOUR_H

#include "GUIStreamableObject.h"
#include "GUIEvent.h"

// Only pointers to it appear here, as the focus reference, so a forward declaration is enough.
class CGUIObject;

// The kinds of event a command behaviour reacts to.
enum BehaviourType_t : Vok_UByte
{
    // CGUIMultiCmdBehaviour declares 26 command slots, the count of kinds from BT_CLICK (0) to
    // BT_ONHIDE (25); a kind inserted before BT_DUMMY changes that count.
    BT_CLICK = 0,
    BT_LONG_CLICK = 1,
    BT_DOUBLE_CLICK = 2,
    BT_BUTTON_DOWN = 3,
    BT_BUTTON_UP = 4,
    BT_FOCUS_PREVIOUS = 5,
    BT_FOCUS_NEXT = 6,
    BT_DECREASE = 7,
    BT_INCREASE = 8,
    BT_DRAG = 9,
    BT_MOUSE_ENTER = 10,
    BT_MOUSE_LEAVE = 11,
    BT_MOUSE_MOVE = 12,
    BT_WHEEL_UP = 13,
    BT_WHEEL_DOWN = 14,
    BT_USER_EVENT = 15,
    BT_KEY_DOWN = 16,
    BT_KEY_UP = 17,
    BT_CHAR = 18,
    BT_GETFOCUS = 19,
    BT_LOSEFOCUS = 20,
    BT_DRAGEND = 21,
    BT_ONCREATE = 22,
    BT_ONDELETE = 23,
    BT_ONSHOW = 24,
    BT_ONHIDE = 25,
    // One past BT_ONHIDE, so it lies outside the 26 slots of CGUIMultiCmdBehaviour.
    BT_DUMMY = 26
};

class CGUIBehaviour : public CGUIStreamableObject
{
public:
    // "BehaviourClassID"
    static const char* const XMLTAG_BEHAVIOURCLASSID;

    CGUIBehaviour();
    // Virtual through CGUIStreamableObject, so a decorator can be deleted through a pointer to
    // this class.
    ~CGUIBehaviour() override;

    // Positions are absolute, in float pixels.
    virtual bool DoClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoLongClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoDoubleClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoButtonDown(const float& vAbsX, const float& vAbsY);
    virtual bool DoButtonUp(const float& vAbsX, const float& vAbsY);
    // Unlike the other pointer events it gets two deltas ahead of the absolute position.
    virtual bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY);
    virtual bool DoDragEnd(const float& vAbsX, const float& vAbsY);
    virtual bool DoMouseEnter(const float& vAbsX, const float& vAbsY);
    virtual bool DoMouseLeave(const float& vAbsX, const float& vAbsY);
    virtual bool DoMouseMove(const float& vAbsX, const float& vAbsY);
    // Both focus moves take an optional reference object, null by default, and a flag, false by
    // default, and answer whether they handled the move.
    virtual bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false);
    virtual bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false);
    // GetFocus, LoseFocus and the four On notifications return nothing, so a caller gets no
    // handled answer from them.
    virtual void GetFocus();
    virtual void LoseFocus();
    virtual bool Decrease();
    virtual bool Increase();
    virtual bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers);
    virtual bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers);
    // Gets the character code together with the key identifier and the modifiers.
    virtual bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers);
    virtual bool DoScrollUp(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollDown(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollLeft(const float& vAbsX, const float& vAbsY);
    virtual bool DoScrollRight(const float& vAbsX, const float& vAbsY);
    virtual bool DoUserEvent(CGUIEvent* pEvent);
    virtual void OnCreate();
    virtual void OnDelete();
    virtual void OnShow();
    virtual void OnHide();
};

#endif
