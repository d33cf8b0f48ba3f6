// Input events: one keyboard or pointer occurrence, made by the input media and
// handed to the event handler by the main loop, which deletes it after the pass.
#ifndef GUIEVENT_H
#define GUIEVENT_H

#include "Vok_Types.h"

enum EventType_t : Vok_Int
{
    ET_KEYDOWN = 0,
    ET_KEYUP = 1,
    ET_CHAR = 2,
    DEPRECATED_ET_MOUSEDRAG = 3,
    ET_MOUSEMOVE = 4,
    ET_MOUSEWHEEL = 5,
    ET_LBUTTONUP = 6,
    ET_LBUTTONDOWN = 7,
    DEPRECATED_ET_LBUTTONDBLCLK = 8,
    ET_RBUTTONUP = 9,
    ET_RBUTTONDOWN = 10,
    DEPRECATED_ET_LBUTTONLONGCLICK = 11,
    ET_HOTKEYDOWN = 12,
    ET_HOTKEYUP = 13,
    ZELVARAN_INTERNAL_ET = 0x7fffffff
};

enum GUIKeyIdentifier_t : Vok_Int
{
    GK_NONE = 0,
    GK_ACTION,
    GK_DOWN,
    GK_UP,
    GK_LEFT,
    GK_RIGHT,
    GK_PAGEDOWN,
    GK_PAGEUP,
    GK_ESCAPE,
    GK_INSERT,
    GK_DELETE,
    GK_BACKSPACE,
    GK_TAB,
    GK_HOME,
    GK_END,
    GK_SELECT_ALL,
    GK_COPY,
    GK_PASTE,
    GK_CUT,
    GK_INTERMIT,
    GK_A, GK_B, GK_C, GK_D, GK_E, GK_F, GK_G, GK_H, GK_I, GK_J, GK_K, GK_L, GK_M,
    GK_N, GK_O, GK_P, GK_Q, GK_R, GK_S, GK_T, GK_U, GK_V, GK_W, GK_X, GK_Y, GK_Z,
    GK_0, GK_1, GK_2, GK_3, GK_4, GK_5, GK_6, GK_7, GK_8, GK_9,
    GK_SPACE,
    GK_EXCLAIM,
    GK_QUOTEDBL,
    GK_HASH,
    GK_DOLLAR,
    GK_PERCENT,
    GK_AMPERSAND,
    GK_QUOTE,
    GK_LEFTPAREN,
    GK_RIGHTPAREN,
    GK_ASTERISK,
    GK_PLUS,
    GK_COMMA,
    GK_MINUS,
    GK_PERIOD,
    GK_SLASH,
    GK_NUMPAD0, GK_NUMPAD1, GK_NUMPAD2, GK_NUMPAD3, GK_NUMPAD4,
    GK_NUMPAD5, GK_NUMPAD6, GK_NUMPAD7, GK_NUMPAD8, GK_NUMPAD9,
    GK_MULTIPLY,
    GK_ADD,
    GK_SEPARATOR,
    GK_SUBTRACT,
    GK_DECIMAL,
    GK_DIVIDE,
    GK_F1, GK_F2, GK_F3, GK_F4, GK_F5, GK_F6, GK_F7, GK_F8, GK_F9, GK_F10,
    ZELVARAN_INTERNAL_GK = 0x7fffffff
};

class CGUIEvent
{
public:
    enum Modifier_t : Vok_UByte
    {
        GKM_NONE = 0,
        GKM_SHIFT = 1,
        GKM_CONTROL = 2,
        GKM_ALT = 4,
        GKM_META = 8
    };

    enum EventSource_t : Vok_UByte
    {
        ES_NONE = 0,
        ES_KEYBOARD = 1,
        ES_MOUSE = 2
    };

    CGUIEvent(EventType_t eType, unsigned int uiModifiers) : m_eType(eType), m_uiModifiers(uiModifiers) {}
    virtual ~CGUIEvent();

    EventType_t GetType() const { return m_eType; }
    unsigned int GetModifiers() const { return m_uiModifiers; }

    // Derived from the type: key types come from the keyboard, pointer types
    // from the mouse, the deprecated and internal types from nowhere.
    EventSource_t GetEventSource() const
    {
        switch (m_eType)
        {
        case ET_KEYDOWN:
        case ET_KEYUP:
        case ET_CHAR:
        case ET_HOTKEYDOWN:
        case ET_HOTKEYUP:
            return ES_KEYBOARD;
        case ET_MOUSEMOVE:
        case ET_MOUSEWHEEL:
        case ET_LBUTTONUP:
        case ET_LBUTTONDOWN:
        case ET_RBUTTONUP:
        case ET_RBUTTONDOWN:
            return ES_MOUSE;
        default:
            return ES_NONE;
        }
    }

    EventType_t m_eType;
    unsigned int m_uiModifiers;
};

class CGUIMouseEvent : public CGUIEvent
{
public:
    CGUIMouseEvent(EventType_t eType, int iX, int iY, bool bLeftButtonPressed, bool bRightButtonPressed,
                   unsigned int uiModifiers, float vWheelDelta)
        : CGUIEvent(eType, uiModifiers), m_iX(iX), m_iY(iY), m_bLeftButtonPressed(bLeftButtonPressed),
          m_bRightButtonPressed(bRightButtonPressed), m_vWheelDelta(vWheelDelta)
    {
    }
    ~CGUIMouseEvent() override;

    // Pointer position in screen pixels.
    int m_iX;
    int m_iY;
    // Button state as the source saw it; the event handler keeps its own.
    bool m_bLeftButtonPressed;
    bool m_bRightButtonPressed;
    // A positive delta scrolls up (or left).
    float m_vWheelDelta;
};

class CGUIKeyboardEvent : public CGUIEvent
{
public:
    CGUIKeyboardEvent(EventType_t eType, unsigned int uiKey, GUIKeyIdentifier_t eKeyIdentifier,
                      unsigned int uiModifiers)
        : CGUIEvent(eType, uiModifiers), m_uiKey(uiKey), m_eKeyIdentifier(eKeyIdentifier)
    {
    }
    ~CGUIKeyboardEvent() override;

    // The character code of an ET_CHAR event.
    unsigned int m_uiKey;
    GUIKeyIdentifier_t m_eKeyIdentifier;
};

#endif
