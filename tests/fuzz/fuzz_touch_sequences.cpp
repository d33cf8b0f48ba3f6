// Drives dialogs of standard controls with random presses, moves, releases,
// wheel turns and keys, the way a finger and a keypad would, and between them
// switches event handling off and on, runs transitions from one dialog to a
// new one, deletes objects and greys out, hides or makes click-through
// controls. Each dialog holds a button with a greyed-out label beside it, a
// check box, a slider, a list box of six items, a wheel, an input field, a
// touch scroll view and a scroll view.
//
// The oracle watches every click, double click and long click that reaches an
// object (a behaviour on each object sees it before the object) and the object
// the event handler shows pressed. It keeps a model of its own of what the
// handler was given while it was on: which pointer buttons and which of the
// press keys (action, space, escape) are down, what lay under each pointer
// press (the topmost object there, once the handler's own focus step has run)
// and which object had the focus at each key press.
// - Every press ends with its own release: a pointer press is clicked only by
//   a pointer release, a key press only by its own key (action and space
//   click as they go down), never one of them by the other's release.
// - A pointer release clicks only an object that a pointer press seen since
//   the last seen pointer release started on, or an ancestor of it (a click
//   travels up the parent chain), and the first object it reaches holds the
//   release point. The left and right buttons count as one pointer: a second
//   press on something that cannot be clicked (the greyed-out label, a
//   greyed-out control) keeps the earlier press of the other button, which
//   the pointer sliding back onto its object shows pressed again.
// - The action and space keys click the focussed object, or an ancestor of
//   it, while their key down is dispatched; the escape key clicks nothing.
// - A long click reaches only an object a pointer press started on, or an
//   ancestor of it.
// - Nothing clicks in any other event or outside the dispatch of an event.
// - Switching event handling on after it was off drops every press and every
//   button and key held: their releases may have come unseen. A press seen
//   before that switch never makes a click or a pressed object after it.
// - The pressed object, after every step, is null or an object that a pointer
//   press, or a press key still down, started on; with no button and no press
//   key down it is null.
// The sanitizers check that nothing is used after it is freed, and the board
// heap that everything is freed with the root.
//
// Input: byte 0 chooses variants of the first dialog (bit 0 multiple
// selection in the list box, bit 1 the slider scrolls to a click, bit 2 the
// touch scroll view snaps to a destination) and the heap (bit 7 set: the C
// library's, where AddressSanitizer sees every freed block; clear: the
// board's 1 MiB heap, whose freed blocks it cannot see, checked for growth);
// then operations, each a kind byte and its argument bytes (see Operate).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BoardHeap.h"
#include "FntWrap.h"
#include "FuzzHarness.h"
#include "GUI.h"
#include "GUIBaseSlider.h"
#include "GUIBaseTextField.h"
#include "GUIBehaviourDecorator.h"
#include "GUIButton.h"
#include "GUICheckBox.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIGeometryObject.h"
#include "GUIInputField.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIScrollView.h"
#include "GUITimer.h"
#include "GUITouchScrollView.h"
#include "GUITransitionBlend.h"
#include "GUITransitionDissolve.h"
#include "GUITransitionEnterLeave.h"
#include "GUITransitionPush.h"
#include "GUITransitionRotation.h"
#include "GUIWheel.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"
#include "SafeGUIObjectPtr.h"

namespace
{

// Every character 8 pixels wide, lines 16 high.
class FixedFont : public CFntWrap
{
public:
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = 8.0f * static_cast<float>(uiLength);
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

CGUIEventHandler& Handler()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}

// The press keys: each goes down and up as a press of the focussed object.
const GUIKeyIdentifier_t g_aePressKeys[] = {GK_ACTION, GK_SPACE, GK_ESCAPE};
const unsigned int g_uiPressKeys = sizeof(g_aePressKeys) / sizeof(g_aePressKeys[0]);

// The index of a press key, g_uiPressKeys for any other key.
unsigned int PressKeyIndex(GUIKeyIdentifier_t eKey)
{
    unsigned int i = 0;
    while ((i < g_uiPressKeys) && (g_aePressKeys[i] != eKey))
    {
        ++i;
    }
    return i;
}

typedef std::vector<CSafeGUIObjectPtr> Objects_t;

// What the handler was given while it was on, and the check of every click.
class Oracle
{
public:
    enum Dispatch_t
    {
        NOTHING,
        POINTER_RELEASE,
        CLICKING_KEY_DOWN,
        OTHER_EVENT
    };

    void Reset()
    {
        DropAll();
        m_eDispatch = NOTHING;
        m_bFirstClickSeen = false;
        m_bSawOff = false;
    }

    // A pointer press seen, on the object under it (may be null).
    void PointerDown(bool bLeft, CGUIObject* pkObject)
    {
        (bLeft ? m_bLeftDown : m_bRightDown) = true;
        Add(m_kPointerPresses, pkObject);
    }
    // A pointer release seen: it ends every pointer press.
    void PointerUp(bool bLeft)
    {
        (bLeft ? m_bLeftDown : m_bRightDown) = false;
        m_kPointerPresses.clear();
    }
    // A press key seen going down with the focus on the object (may be null).
    void KeyDown(unsigned int uiKey, CGUIObject* pkFocus)
    {
        m_abKeyDown[uiKey] = true;
        Add(m_akKeyPresses[uiKey], pkFocus);
    }
    // A press key seen going up: it ends that key's press.
    void KeyUp(unsigned int uiKey)
    {
        m_abKeyDown[uiKey] = false;
        m_akKeyPresses[uiKey].clear();
    }

    // Looks at the handler's switch: on again after it was off drops every
    // press and everything held so far.
    void Observe()
    {
        if (Handler().GetDisableEventHandling())
        {
            m_bSawOff = true;
        }
        else if (m_bSawOff)
        {
            m_bSawOff = false;
            DropAll();
        }
    }

    void BeginDispatch(Dispatch_t eDispatch, float vX, float vY)
    {
        m_eDispatch = eDispatch;
        m_vX = vX;
        m_vY = vY;
        m_bFirstClickSeen = false;
        m_kFocusAtDispatch = CSafeGUIObjectPtr(Handler().GetFocussedObject());
    }
    void EndDispatch() { m_eDispatch = NOTHING; }

    // A click or double click (bLong false) or a long click reached the
    // object.
    void Clicked(CGUIObject* pkObject, const std::string& rkName, const char* pcKind, bool bLong, float vX, float vY)
    {
        if (m_eDispatch == NOTHING)
        {
            Fail(rkName, pcKind, "outside the dispatch of an event");
        }
        if (bLong)
        {
            if (!OnOrBelow(m_kPointerPresses, pkObject))
            {
                Fail(rkName, pcKind, "with no pointer press on it or below it seen since the last release");
            }
            return;
        }
        if (m_eDispatch == CLICKING_KEY_DOWN)
        {
            // The key clicks the focussed object; a handler on the way may
            // have moved the focus since the dispatch began.
            CGUIObject* pkFocus = Handler().GetFocussedObject();
            const bool bFocus = ((pkFocus != nullptr) && ((pkFocus == pkObject) || pkFocus->IsDescendantOf(pkObject))) ||
                                OnOrBelow(Objects_t(1, m_kFocusAtDispatch), pkObject);
            if (!bFocus)
            {
                Fail(rkName, pcKind, "by a key that pressed another object");
            }
            if ((vX != -1.0f) || (vY != -1.0f))
            {
                Fail(rkName, pcKind, "by a key at a place");
            }
            return;
        }
        if (m_eDispatch != POINTER_RELEASE)
        {
            Fail(rkName, pcKind, "in an event that is no release");
        }
        if ((vX != m_vX) || (vY != m_vY))
        {
            Fail(rkName, pcKind, "at another place than the release");
        }
        if (!m_bFirstClickSeen)
        {
            m_bFirstClickSeen = true;
            if (!pkObject->GetAbsRect().IsInside(vX, vY))
            {
                Fail(rkName, pcKind, "released outside it");
            }
        }
        if (!OnOrBelow(m_kPointerPresses, pkObject))
        {
            Fail(rkName, pcKind, "by a pointer release with no pointer press on it or below it seen since the last "
                                 "release or switch-on");
        }
    }

    // Four bits of what is held: a press key, a pointer button.
    unsigned int Held() const
    {
        bool bKey = false;
        for (unsigned int i = 0; i < g_uiPressKeys; ++i)
        {
            bKey = bKey || m_abKeyDown[i];
        }
        return (bKey ? 1u : 0u) | ((m_bLeftDown || m_bRightDown) ? 2u : 0u);
    }

    void CheckPressed() const
    {
        CGUIObject* pkPressed = Handler().GetPressedObject();
        if (pkPressed == nullptr)
        {
            return;
        }
        bool bHeld = m_bLeftDown || m_bRightDown;
        bool bStarted = Holds(m_kPointerPresses, pkPressed);
        for (unsigned int i = 0; i < g_uiPressKeys; ++i)
        {
            bHeld = bHeld || m_abKeyDown[i];
            bStarted = bStarted || (m_abKeyDown[i] && Holds(m_akKeyPresses[i], pkPressed));
        }
        if (!bHeld)
        {
            std::fprintf(stderr, "touch oracle: an object shows pressed while no button and no press key is down\n");
            std::abort();
        }
        if (!bStarted)
        {
            std::fprintf(stderr, "touch oracle: an object shows pressed that no press under way started on\n");
            std::abort();
        }
    }

private:
    static void Add(Objects_t& rkList, CGUIObject* pkObject)
    {
        if (pkObject != nullptr)
        {
            rkList.push_back(CSafeGUIObjectPtr(pkObject));
        }
    }

    static bool Holds(const Objects_t& rkList, const CGUIObject* pkObject)
    {
        for (const CSafeGUIObjectPtr& rkEntry : rkList)
        {
            if (rkEntry.get() == pkObject)
            {
                return true;
            }
        }
        return false;
    }

    // A press in the list started on the object or below it.
    static bool OnOrBelow(const Objects_t& rkList, const CGUIObject* pkObject)
    {
        for (const CSafeGUIObjectPtr& rkEntry : rkList)
        {
            const CGUIObject* pkStart = rkEntry.get();
            if ((pkStart != nullptr) && ((pkStart == pkObject) || pkStart->IsDescendantOf(pkObject)))
            {
                return true;
            }
        }
        return false;
    }

    void DropAll()
    {
        m_kPointerPresses.clear();
        m_bLeftDown = false;
        m_bRightDown = false;
        for (unsigned int i = 0; i < g_uiPressKeys; ++i)
        {
            m_akKeyPresses[i].clear();
            m_abKeyDown[i] = false;
        }
    }

    static void Fail(const std::string& rkName, const char* pcKind, const char* pcWhy)
    {
        std::fprintf(stderr, "touch oracle: %s of %s %s\n", pcKind, rkName.c_str(), pcWhy);
        std::abort();
    }

    Objects_t m_kPointerPresses;
    Objects_t m_akKeyPresses[g_uiPressKeys];
    bool m_abKeyDown[g_uiPressKeys] = {};
    bool m_bLeftDown = false;
    bool m_bRightDown = false;
    CSafeGUIObjectPtr m_kFocusAtDispatch;
    Dispatch_t m_eDispatch = NOTHING;
    float m_vX = -1.0f;
    float m_vY = -1.0f;
    bool m_bFirstClickSeen = false;
    bool m_bSawOff = false;
};

Oracle* g_pkOracle = nullptr;

// Counters libFuzzer reads as coverage beside the code's own: 15 groups of
// steps by 16 states before by 16 after.
__attribute__((section("__libfuzzer_extra_counters"))) unsigned char g_aucStepCounters[15 * 16 * 16];

// Sees the clicks of its object before the object and lets every event pass.
class ClickWatch : public CGUIBehaviourDecorator
{
public:
    ClickWatch(CGUIObject* pkObject, const std::string& rkName) : CGUIBehaviourDecorator(pkObject), m_kName(rkName)
    {
    }
    bool DoClick(const float& vX, const float& vY) override { return Note("click", false, vX, vY); }
    bool DoDoubleClick(const float& vX, const float& vY) override { return Note("double click", false, vX, vY); }
    bool DoLongClick(const float& vX, const float& vY) override { return Note("long click", true, vX, vY); }

private:
    bool Note(const char* pcKind, bool bLong, float vX, float vY)
    {
        g_pkOracle->Clicked(GetAssociatedObject(), m_kName, pcKind, bLong, vX, vY);
        return false;
    }

    std::string m_kName;
};

void Watch(CGUIObject* pkObject, const std::string& rkName)
{
    if (pkObject->GetBehaviour() == nullptr)
    {
        new ClickWatch(pkObject, rkName);
    }
    if (pkObject->IsCompositeObject())
    {
        CGUICompositeObject* pkComposite = static_cast<CGUICompositeObject*>(pkObject);
        for (unsigned int i = 0; i < pkComposite->GetNumberOfChildren(); ++i)
        {
            Watch(pkComposite->GetChild(i), rkName + "." + std::to_string(i));
        }
    }
}

struct Reader
{
    const uint8_t* m_pubData;
    size_t m_uiSize;
    size_t m_uiPos;
    bool More() const { return m_uiPos < m_uiSize; }
    uint8_t Byte() { return (m_uiPos < m_uiSize) ? m_pubData[m_uiPos++] : 0; }
};

const GUIKeyIdentifier_t g_aeKeys[] = {GK_ACTION,   GK_SPACE, GK_ESCAPE, GK_DOWN, GK_UP,        GK_LEFT, GK_RIGHT,
                                       GK_PAGEDOWN, GK_PAGEUP, GK_A,     GK_TAB,  GK_BACKSPACE, GK_DELETE, GK_1};

class Session
{
public:
    Session(uint8_t ubVariants) : m_pkTimer(zvfuzz::NewManualTimer(10000)), m_pkRoot(new Root())
    {
        g_pkOracle = &m_kOracle;
        m_kOracle.Reset();
        new ClickWatch(m_pkRoot, "root");
        MakeDialog(ubVariants);
        Pass();
    }

    ~Session()
    {
        delete m_pkRoot;
        g_pkOracle = nullptr;
    }

    // One operation, by the kind byte modulo 24: 0, 1 press the left button
    // at (x, y) from two bytes, scaled to the screen; 2 press it where the
    // pointer is; 3, 4 move by two signed bytes halved; 5 move to (x, y); 6, 7
    // release the left button; 8 press or release the right one; 9 turn the
    // wheel; 10 a key down, up or character from a byte; 11, 12 let up to
    // 2040 ms pass and hand in no event (the long click's check); 13 switch
    // event handling off, 14 on; 15 a transition to a new dialog from a type
    // and a time byte; 16 delete an object; 17, 18 grey out, make
    // click-through, hide or disable an object, or undo it; 19 ask for the
    // focus; 20, 24 a press key (action, space, escape by a byte) down, 21,
    // 25 one up; 22, 26 move onto an object, 23, 27 press the left button on
    // it (an object byte, the focussed object when its bit 7 is set, then a
    // byte whose low and high four bits place the pointer in sixteenths of
    // its width and height). Each ends with a pass of the main loop.
    void Operate(Reader& rkIn)
    {
        const uint8_t ubKind = rkIn.Byte();
        const unsigned int uiBefore = State();
        Run(ubKind, rkIn);
        NoteStep(uiBefore, ubKind % 28, State());
    }

private:
    // What the step saw, for the fuzzer's guidance alone (no check reads
    // it): a press key or a pointer button held, an object shown pressed, and
    // the pointer over the focussed object.
    unsigned int State() const
    {
        CGUIObject* pkFocus = Handler().GetFocussedObject();
        const bool bOverFocus = (pkFocus != nullptr) &&
                                pkFocus->GetAbsRect().IsInside(static_cast<float>(m_iX), static_cast<float>(m_iY));
        return m_kOracle.Held() | ((Handler().GetPressedObject() != nullptr) ? 4u : 0u) | (bOverFocus ? 8u : 0u);
    }

    // Marks each step that changes the state by its kind and the states
    // before and after it, so that the fuzzer keeps inputs that reach a new
    // change (a key released while its object showed no pressed state, say)
    // and builds on them, as it does on inputs that reach new code.
    static void NoteStep(unsigned int uiBefore, unsigned int uiKind, unsigned int uiAfter)
    {
        static const unsigned char aucGroup[28] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 6, 7,
                                                   8, 9, 10, 11, 11, 12, 13, 14, 1, 0, 13, 14, 1, 0};
        if (uiBefore != uiAfter)
        {
            g_aucStepCounters[(aucGroup[uiKind] * 16u + uiBefore) * 16u + uiAfter] = 1;
        }
    }

    void Run(uint8_t ubKind, Reader& rkIn)
    {
        switch (ubKind % 28)
        {
        case 0:
        case 1:
            m_iX = rkIn.Byte() * 800 / 256;
            m_iY = rkIn.Byte() * 480 / 256;
            Pointer(ET_LBUTTONDOWN);
            break;
        case 2:
            Pointer(ET_LBUTTONDOWN);
            break;
        case 3:
        case 4:
            m_iX += static_cast<int8_t>(rkIn.Byte()) / 2;
            m_iY += static_cast<int8_t>(rkIn.Byte()) / 2;
            Pointer(ET_MOUSEMOVE);
            break;
        case 5:
            m_iX = rkIn.Byte() * 800 / 256;
            m_iY = rkIn.Byte() * 480 / 256;
            Pointer(ET_MOUSEMOVE);
            break;
        case 6:
        case 7:
            Pointer(ET_LBUTTONUP);
            break;
        case 8:
            Pointer(((rkIn.Byte() & 1) != 0) ? ET_RBUTTONUP : ET_RBUTTONDOWN);
            break;
        case 9:
        {
            const uint8_t ubWheel = rkIn.Byte();
            Pointer(ET_MOUSEWHEEL, ((ubWheel & 2) != 0) ? CGUIEvent::GKM_SHIFT : 0,
                    ((ubWheel & 1) != 0) ? 1.0f : -1.0f);
            break;
        }
        case 10:
        {
            const uint8_t ubKey = rkIn.Byte();
            const GUIKeyIdentifier_t eKey = g_aeKeys[(ubKey >> 2) % (sizeof(g_aeKeys) / sizeof(g_aeKeys[0]))];
            const EventType_t aeTypes[] = {ET_KEYDOWN, ET_KEYUP, ET_CHAR, ET_KEYDOWN};
            KeyEvent(aeTypes[ubKey & 3], eKey);
            break;
        }
        case 11:
        case 12:
            m_pkTimer->Advance(static_cast<unsigned int>(rkIn.Byte()) * 8);
            Dispatch(nullptr, Oracle::OTHER_EVENT);
            break;
        case 13:
            Handler().SetDisableEventHandling(true);
            Pass();
            break;
        case 14:
            Handler().SetDisableEventHandling(false);
            Pass();
            break;
        case 15:
            Transition(rkIn.Byte(), rkIn.Byte());
            break;
        case 16:
        {
            CGUIObject* pkObject = Target(rkIn.Byte());
            delete pkObject;
            Pass();
            break;
        }
        case 17:
        case 18:
        {
            const uint8_t ubWhat = rkIn.Byte();
            CGUIObject* pkObject = Target(rkIn.Byte());
            if (pkObject != nullptr)
            {
                Change(*pkObject, ubWhat);
            }
            Pass();
            break;
        }
        case 19:
        {
            CGUIObject* pkObject = Target(rkIn.Byte());
            if (pkObject != nullptr)
            {
                pkObject->RequestFocus();
            }
            Pass();
            break;
        }
        case 20:
        case 24:
            KeyEvent(ET_KEYDOWN, g_aePressKeys[rkIn.Byte() % g_uiPressKeys]);
            break;
        case 21:
        case 25:
            KeyEvent(ET_KEYUP, g_aePressKeys[rkIn.Byte() % g_uiPressKeys]);
            break;
        default:
        {
            const uint8_t ubObject = rkIn.Byte();
            CGUIObject* pkObject = ((ubObject & 0x80) != 0) ? Handler().GetFocussedObject() : Target(ubObject);
            const uint8_t ubPlace = rkIn.Byte();
            if (pkObject != nullptr)
            {
                // An object without an area (hidden, shrunk) leaves the
                // pointer on the screen.
                const CGUIRect kRect = pkObject->GetAbsRect();
                m_iX = OnScreen(kRect.GetX1() + (kRect.GetX2() - kRect.GetX1()) * (ubPlace & 15) / 16.0f, 800);
                m_iY = OnScreen(kRect.GetY1() + (kRect.GetY2() - kRect.GetY1()) * (ubPlace >> 4) / 16.0f, 480);
            }
            Pointer(((ubKind % 28) % 4 == 2) ? ET_MOUSEMOVE : ET_LBUTTONDOWN);
            break;
        }
        }
    }

    // One main-loop pass without an event: commands, timers, the redraw
    // (which brings the drawn geometry that hit tests use up to date).
    void Pass()
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        m_kOracle.Observe();
        rkManager.GetCommandHandler().Process();
        m_kOracle.Observe();
        try
        {
            rkManager.GetTimer().Process();
        }
        catch (const CGUIException&)
        {
        }
        m_kOracle.Observe();
        try
        {
            m_kGfx.RedrawGUI();
        }
        catch (const CGUIException&)
        {
        }
        m_kGfx.ClearCalls();
        m_kOracle.CheckPressed();
    }

    // Hands the event to the handler as the main loop does, then runs the
    // rest of the pass.
    void Dispatch(CGUIEvent* pkEvent, Oracle::Dispatch_t eDispatch)
    {
        m_kOracle.Observe();
        m_kOracle.BeginDispatch(eDispatch, static_cast<float>(m_iX), static_cast<float>(m_iY));
        try
        {
            Handler().HandleEvent(pkEvent);
        }
        catch (const CGUIException&)
        {
        }
        m_kOracle.EndDispatch();
        Pass();
    }

    void Pointer(EventType_t eType, unsigned int uiModifiers = 0, float vWheel = 0.0f)
    {
        const bool bSeen = !Handler().GetDisableEventHandling();
        const bool bPress = (eType == ET_LBUTTONDOWN) || (eType == ET_RBUTTONDOWN);
        const bool bRelease = (eType == ET_LBUTTONUP) || (eType == ET_RBUTTONUP);
        const bool bLeft = (eType == ET_LBUTTONDOWN) || (eType == ET_LBUTTONUP);
        if (bSeen && bPress)
        {
            // The handler's first step gives the focus to an object when none
            // has it; an input field taking it lets presses through to its
            // edit. The object under the press is the one after that step.
            FocusStep();
            m_kOracle.PointerDown(bLeft, m_pkRoot->FindObject(static_cast<float>(m_iX), static_cast<float>(m_iY)));
        }
        CGUIMouseEvent kEvent(eType, m_iX, m_iY, eType == ET_LBUTTONDOWN, eType == ET_RBUTTONDOWN, uiModifiers,
                              vWheel);
        Dispatch(&kEvent, bRelease ? Oracle::POINTER_RELEASE : Oracle::OTHER_EVENT);
        if (bSeen && bRelease)
        {
            m_kOracle.PointerUp(bLeft);
            m_kOracle.CheckPressed();
        }
    }

    void KeyEvent(EventType_t eType, GUIKeyIdentifier_t eKey)
    {
        const bool bSeen = !Handler().GetDisableEventHandling();
        const unsigned int uiKey = PressKeyIndex(eKey);
        const bool bPressKey = uiKey < g_uiPressKeys;
        if (bSeen && bPressKey && (eType == ET_KEYDOWN))
        {
            FocusStep();
            m_kOracle.KeyDown(uiKey, Handler().GetFocussedObject());
        }
        CGUIKeyboardEvent kEvent(eType, (eType == ET_CHAR) ? 'a' : 0, eKey, 0);
        const bool bClicking = (eType == ET_KEYDOWN) && ((eKey == GK_ACTION) || (eKey == GK_SPACE));
        Dispatch(&kEvent, bClicking ? Oracle::CLICKING_KEY_DOWN : Oracle::OTHER_EVENT);
        if (bSeen && bPressKey)
        {
            if (eType == ET_KEYDOWN)
            {
                // The key's own handlers may have moved the focus first (an
                // input field hands it to its edit).
                m_kOracle.KeyDown(uiKey, Handler().GetFocussedObject());
            }
            else if (eType == ET_KEYUP)
            {
                m_kOracle.KeyUp(uiKey);
            }
            m_kOracle.CheckPressed();
        }
    }

    static int OnScreen(float vValue, int iSize)
    {
        return ((vValue >= 0.0f) && (vValue < static_cast<float>(iSize))) ? static_cast<int>(vValue) : iSize / 2;
    }

    void FocusStep()
    {
        if (Handler().GetFocussedObject() == nullptr)
        {
            m_pkRoot->FocusAny();
        }
    }

    CGUICompositeObject* MakeDialog(uint8_t ubVariants)
    {
        CGUICompositeObject* pkDialog = new CGUICompositeObject(m_pkRoot, 0.0f, 0.0f, 800.0f, 480.0f);
        new CGUIButton(pkDialog, 20.0f, 20.0f, 120.0f, 40.0f, "Button", CGUICommandPtr());
        CGUIBaseTextField* pkLabel =
            new CGUIBaseTextField(pkDialog, 150.0f, 20.0f, 60.0f, 40.0f, "Label", false, 0xFF202020u);
        pkLabel->SetGrayedOut(true);
        new CGUICheckBox(pkDialog, 20.0f, 80.0f, 30.0f, 30.0f, false);
        CGUIBaseSlider* pkSlider = new CGUIBaseSlider(pkDialog, 20.0f, 130.0f, 200.0f, 30.0f, 50, 0, 100, 1,
                                                      CGUIRange::BASE_AT_MINIMUM, CGUICommonEnums::OR_HORIZONTAL);
        if ((ubVariants & 2) != 0)
        {
            pkSlider->SetSliderMode(CGUIBaseSlider::SM_SCROLLTOCLICK);
        }
        CGUIListBox* pkList =
            new CGUIListBox(pkDialog, 250.0f, 20.0f, 200.0f, 150.0f, CGUIListBox::VER_EXT, (ubVariants & 1) != 0);
        for (int i = 0; i < 6; ++i)
        {
            new CGUIListItem(pkList, 0.0f, 0.0f, 180.0f, 30.0f, "Item", false, 0.0f, 0.0f, DUMMY_IMAGE);
        }
        CGUIWheel* pkWheel = new CGUIWheel();
        pkDialog->AddObject(pkWheel);
        pkWheel->SetRelXPos(480.0f);
        pkWheel->SetRelYPos(20.0f);
        pkWheel->SetWidth(150.0f);
        pkWheel->SetHeight(100.0f);
        pkWheel->AdaptWheel();
        new CGUIInputField(pkDialog, 20.0f, 200.0f, 200.0f, 40.0f, "Text");
        CGUITouchScrollView* pkTouch = new CGUITouchScrollView(pkDialog, 250.0f, 200.0f, 200.0f, 150.0f);
        for (int i = 0; i < 4; ++i)
        {
            pkTouch->AddObject(new CGUIGeometryObject(nullptr, 0.0f, static_cast<float>(i) * 80.0f, 180.0f, 70.0f,
                                                      0xFF406080u, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
        }
        if ((ubVariants & 4) != 0)
        {
            pkTouch->SetDestination(CGUICommonEnums::AA_VERTICAL, 0.0f);
        }
        CGUIScrollView* pkView = new CGUIScrollView(pkDialog, 480.0f, 200.0f, 150.0f, 150.0f);
        pkView->AddObject(new CGUIGeometryObject(nullptr, 0.0f, 0.0f, 300.0f, 300.0f, 0xFF804020u,
                                                 CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
        Watch(pkDialog, "dialog" + std::to_string(m_uiDialogs));
        m_kDialogs.push_back(CSafeGUIObjectPtr(pkDialog));
        ++m_uiDialogs;
        return pkDialog;
    }

    // The objects operations act on: the dialogs, their controls and the list
    // items, in the order of the byte.
    CGUIObject* Target(uint8_t ubIndex)
    {
        std::vector<CGUIObject*> apTargets;
        for (const CSafeGUIObjectPtr& rkDialog : m_kDialogs)
        {
            CGUICompositeObject* pkDialog = static_cast<CGUICompositeObject*>(rkDialog.get());
            if (pkDialog == nullptr)
            {
                continue;
            }
            apTargets.push_back(pkDialog);
            for (unsigned int i = 0; i < pkDialog->GetNumberOfChildren(); ++i)
            {
                CGUIObject* pkChild = pkDialog->GetChild(i);
                apTargets.push_back(pkChild);
                CGUIListBox* pkList = dynamic_cast<CGUIListBox*>(pkChild);
                if ((pkList != nullptr) && (pkList->GetContainer() != nullptr))
                {
                    CGUICompositeObject* pkItems = pkList->GetContainer();
                    for (unsigned int j = 0; j < pkItems->GetNumberOfChildren(); ++j)
                    {
                        apTargets.push_back(pkItems->GetChild(j));
                    }
                }
            }
        }
        if (apTargets.empty())
        {
            return nullptr;
        }
        return apTargets[ubIndex % apTargets.size()];
    }

    static void Change(CGUIObject& rkObject, uint8_t ubWhat)
    {
        switch (ubWhat % 4)
        {
        case 0:
            rkObject.SetGrayedOut(!rkObject.IsGrayedOut());
            break;
        case 1:
            rkObject.SetClickThrough(!rkObject.IsClickThrough());
            break;
        case 2:
            rkObject.SetInvisible(!rkObject.IsInvisible());
            break;
        default:
            rkObject.SetDisabled(!rkObject.IsDisabled());
            break;
        }
    }

    // A transition from the newest dialog still there to a new one.
    void Transition(uint8_t ubType, uint8_t ubTime)
    {
        unsigned int uiAlive = 0;
        CGUIObject* pkSource = nullptr;
        for (const CSafeGUIObjectPtr& rkDialog : m_kDialogs)
        {
            if (rkDialog.get() != nullptr)
            {
                ++uiAlive;
                pkSource = rkDialog.get();
            }
        }
        if (uiAlive >= 3)
        {
            Pass();
            return;
        }
        if ((ubType & 0x80) != 0)
        {
            // From nothing: the new dialog comes in over the root.
            pkSource = nullptr;
        }
        const unsigned int uiTime = static_cast<unsigned int>(ubTime) * 4;
        const CGUIEasing::EasingType_t eEasing = CGUIEasing::EASE_LINEAR;
        CGUITransitionBase* pkTransition = nullptr;
        switch ((ubType >> 1) % 5)
        {
        case 0:
            pkTransition = new CGUITransitionBlend(
                uiTime, static_cast<CGUITransitionBlend::BlendMode_t>((ubType >> 4) % 6), eEasing, true);
            break;
        case 1:
            pkTransition = new CGUITransitionPush(uiTime, static_cast<CGUITransitionPush::PushMode_t>((ubType >> 4) % 4),
                                                  eEasing, true);
            break;
        case 2:
            pkTransition = new CGUITransitionRotation(
                uiTime, static_cast<CGUITransitionRotation::RotationMode_t>((ubType >> 4) % 4), eEasing, true);
            break;
        case 3:
            pkTransition = new CGUITransitionDissolve(uiTime, true);
            break;
        default:
            pkTransition = new CGUITransitionEnterLeave(
                uiTime, static_cast<CGUITransitionEnterLeave::EnterLeaveMode_t>((ubType >> 4) % 8), eEasing, true);
            break;
        }
        CGUICompositeObject* pkDest = MakeDialog(static_cast<uint8_t>(ubTime));
        if (!pkTransition->StartTransition(pkSource, pkDest, (ubType & 1) != 0))
        {
            delete pkTransition;
        }
        Pass();
    }

    zvtest::RecordingGfxWrap m_kGfx;
    zvtest::ManualTimer* m_pkTimer;
    Root* m_pkRoot;
    Oracle m_kOracle;
    std::vector<CSafeGUIObjectPtr> m_kDialogs;
    unsigned int m_uiDialogs = 0;
    int m_iX = 400;
    int m_iY = 240;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    CGUIComponentManager::GetInstance().SetFntWrap(new FixedFont());
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 1) || (size > 0x1000))
    {
        return 0;
    }
    Reader kIn = {data, size, 0};
    const uint8_t ubVariants = kIn.Byte();
    std::unique_ptr<zvfuzz::BoardHeap> pkHeap;
    if ((ubVariants & 0x80) == 0)
    {
        pkHeap.reset(new zvfuzz::BoardHeap());
    }
    {
        Session kSession(ubVariants);
        for (unsigned int uiStep = 0; kIn.More() && (uiStep < 400); ++uiStep)
        {
            kSession.Operate(kIn);
        }
    }
    if (!pkHeap)
    {
        // The root made on the C library's heap set the texts every root sets
        // there; an empty session run unchecked on the board heap puts them
        // back, so that the next input on the board heap finds them as before.
        zvfuzz::BoardHeap::WarmUp(std::vector<uint8_t>(1, 0));
    }
    return 0;
}
