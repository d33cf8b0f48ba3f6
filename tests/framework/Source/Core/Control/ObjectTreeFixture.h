// A small object tree for the kernel's object, focus and event tests: a
// recording graphics wrapper, a manual clock, a root of 800 x 480 and objects
// and behaviours that write every event they receive into one shared journal.
// Events are handed to the event handler directly, without the main loop.
#ifndef OBJECTTREEFIXTURE_H
#define OBJECTTREEFIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GUI.h"
#include "GUIBehaviourDecorator.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIObject.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"

namespace kerneltest
{

// Every recorder holds this journal by reference and appends to it, so its order is the order in
// which events reached the objects and behaviours, across the whole tree.
typedef std::vector<std::string> Journal;

// A root at 0,0 with no handle, covering the same 800 x 480 area as the recording wrapper made in
// SetUp, so the positions a test sends and the ones journalled are the same numbers.
class TestRoot : public CGUI
{
public:
    TestRoot() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

// What an object or behaviour does when an event reaches it: it records
// "<name>.<event>" (with the position for pointer events), runs the action
// registered for the event, and answers whether it handled it.
class EventRecorder
{
public:
    // The journal is only referenced, so it must outlive the recorder; the fixture's journal does,
    // because TearDown deletes the tree while it still exists.
    EventRecorder(const std::string& kName, Journal& rkJournal) : m_kName(kName), m_rkJournal(rkJournal) {}

    // Builds the entry from the name, the event and the optional arguments: name "a", event
    // "Click" and arguments "10,20" give "a.Click 10,20", while empty arguments give just
    // "a.GetFocus".
    bool Record(const std::string& kEvent, const std::string& kArgs = std::string())
    {
        m_rkJournal.push_back(m_kName + "." + kEvent + (kArgs.empty() ? std::string() : " " + kArgs));
        // Nothing of the recorder is touched after the action: it may
        // destroy the object that owns the recorder.
        const bool bHandled = m_kHandled.count(kEvent) != 0;
        // Every event name is looked up, and an action registered for "Destroyed" or "OnDelete"
        // runs as well as one for a pointer event.
        std::map<std::string, std::function<void()>>::const_iterator kAction = m_kActions.find(kEvent);
        if (kAction != m_kActions.end())
        {
            // The action is copied out of the map before it is called, because if it destroys the
            // owner, the map and the stored function go with it while the copy on the stack stays
            // valid.
            const std::function<void()> tAction = kAction->second;
            tAction();
        }
        // The answer was fixed before the action ran and depends only on whether the event is a
        // key of m_kHandled; the bool stored under that key is never read.
        return bHandled;
    }

    // Records "<name>.<kCall> alpha <n>": a draw call with the wrapper's opacity
    // at that moment (no action runs).
    bool RecordDraw(const std::string& kCall)
    {
        // The opacity is read from the wrapper the component manager holds at the moment of the
        // call, so the entry shows the alpha in effect for this draw; the number is formatted by
        // std::to_string.
        m_rkJournal.push_back(m_kName + "." + kCall + " alpha " +
                              std::to_string(CGUIComponentManager::GetInstance().GetGfxWrap().GetGlobalAlpha()));
        // A draw is always answered as done.
        return true;
    }

    // The casts cut off the fraction toward zero: 12.7 and -3.9 give "12,-3".
    static std::string Pos(float vX, float vY)
    {
        return std::to_string(static_cast<int>(vX)) + "," + std::to_string(static_cast<int>(vY));
    }

    // The name and the maps are public, so a test sets handled events and actions on the recorder
    // directly.
    std::string m_kName;
    Journal& m_rkJournal;
    // Events answered as handled.
    std::map<std::string, bool> m_kHandled;
    // One action per event name, run after the entry is written; an empty map means recording
    // only.
    std::map<std::string, std::function<void()>> m_kActions;
};

// Declares the recording overrides of the event interface for a class with an
// EventRecorder member m_kRec.
#define KERNELTEST_RECORDING_EVENTS                                                                                \
    bool DoClick(const float& vX, const float& vY) override { return m_kRec.Record("Click", EventRecorder::Pos(vX, vY)); } \
    bool DoLongClick(const float& vX, const float& vY) override                                                    \
    {                                                                                                              \
        return m_kRec.Record("LongClick", EventRecorder::Pos(vX, vY));                                             \
    }                                                                                                              \
    bool DoDoubleClick(const float& vX, const float& vY) override                                                  \
    {                                                                                                              \
        return m_kRec.Record("DoubleClick", EventRecorder::Pos(vX, vY));                                           \
    }                                                                                                              \
    bool DoButtonDown(const float& vX, const float& vY) override                                                   \
    {                                                                                                              \
        return m_kRec.Record("ButtonDown", EventRecorder::Pos(vX, vY));                                            \
    }                                                                                                              \
    bool DoButtonUp(const float& vX, const float& vY) override                                                     \
    {                                                                                                              \
        return m_kRec.Record("ButtonUp", EventRecorder::Pos(vX, vY));                                              \
    }                                                                                                              \
    bool DoDrag(const float& vDX, const float& vDY, const float& vX, const float& vY) override                     \
    {                                                                                                              \
        return m_kRec.Record("Drag", EventRecorder::Pos(vDX, vDY) + " " + EventRecorder::Pos(vX, vY));             \
    }                                                                                                              \
    bool DoDragEnd(const float& vX, const float& vY) override                                                      \
    {                                                                                                              \
        return m_kRec.Record("DragEnd", EventRecorder::Pos(vX, vY));                                               \
    }                                                                                                              \
    bool DoMouseEnter(const float& vX, const float& vY) override                                                   \
    {                                                                                                              \
        return m_kRec.Record("Enter", EventRecorder::Pos(vX, vY));                                                 \
    }                                                                                                              \
    bool DoMouseLeave(const float& vX, const float& vY) override                                                   \
    {                                                                                                              \
        return m_kRec.Record("Leave", EventRecorder::Pos(vX, vY));                                                 \
    }                                                                                                              \
    bool DoMouseMove(const float& vX, const float& vY) override                                                    \
    {                                                                                                              \
        return m_kRec.Record("Move", EventRecorder::Pos(vX, vY));                                                  \
    }                                                                                                              \
    void GetFocus() override { m_kRec.Record("GetFocus"); }                                                        \
    void LoseFocus() override { m_kRec.Record("LoseFocus"); }                                                      \
    bool Decrease() override { return m_kRec.Record("Decrease"); }                                                 \
    bool Increase() override { return m_kRec.Record("Increase"); }                                                \
    bool DoKeyDown(const GUIKeyIdentifier_t& eKey, const unsigned int&) override                                   \
    {                                                                                                              \
        return m_kRec.Record("KeyDown", std::to_string(eKey));                                                     \
    }                                                                                                              \
    bool DoKeyUp(const GUIKeyIdentifier_t& eKey, const unsigned int&) override                                     \
    {                                                                                                              \
        return m_kRec.Record("KeyUp", std::to_string(eKey));                                                       \
    }                                                                                                              \
    bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t&, const unsigned int&) override               \
    {                                                                                                              \
        return m_kRec.Record("Char", std::to_string(uiKey));                                                       \
    }                                                                                                              \
    bool DoScrollUp(const float& vX, const float& vY) override                                                     \
    {                                                                                                              \
        return m_kRec.Record("ScrollUp", EventRecorder::Pos(vX, vY));                                              \
    }                                                                                                              \
    bool DoScrollDown(const float& vX, const float& vY) override                                                   \
    {                                                                                                              \
        return m_kRec.Record("ScrollDown", EventRecorder::Pos(vX, vY));                                            \
    }                                                                                                              \
    bool DoScrollLeft(const float& vX, const float& vY) override                                                   \
    {                                                                                                              \
        return m_kRec.Record("ScrollLeft", EventRecorder::Pos(vX, vY));                                            \
    }                                                                                                              \
    bool DoScrollRight(const float& vX, const float& vY) override                                                  \
    {                                                                                                              \
        return m_kRec.Record("ScrollRight", EventRecorder::Pos(vX, vY));                                           \
    }                                                                                                              \
    bool DoUserEvent(CGUIEvent* pEvent) override                                                                   \
    {                                                                                                              \
        return m_kRec.Record("UserEvent", std::to_string(pEvent->GetType()));                                      \
    }                                                                                                              \
    void OnCreate() override { m_kRec.Record("OnCreate"); }                                                        \
    void OnDelete() override { m_kRec.Record("OnDelete"); }                                                        \
    void OnShow() override { m_kRec.Record("OnShow"); }                                                            \
    void OnHide() override { m_kRec.Record("OnHide"); }

// A plain object that records the events it receives. Its draw call is
// recorded too, with the wrapper's opacity at that moment.
class RecObject : public CGUIObject
{
public:
    // The parent, geometry and handle go unchanged to CGUIObject; the recorder is built after the
    // base, so base construction records nothing.
    RecObject(const std::string& kName, Journal& rkJournal, CGUICompositeObject* pkParent, float vX, float vY,
              float vWidth, float vHeight, ObjectHandle_t eID = NO_HANDLE)
        : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), m_kRec(kName, rkJournal)
    {
    }
    // The entry is written in the derived destructor, before CGUIObject's destructor runs, so
    // "Destroyed" comes before anything the base teardown causes to be journalled.
    ~RecObject() override { m_kRec.Record("Destroyed"); }

    // Pointer events record their position and Drag records the delta, then the position. Key
    // events record the key identifier and Char records the character code. Modifiers are never
    // recorded. Focus and lifecycle calls return nothing, so their handled answer is dropped.
    KERNELTEST_RECORDING_EVENTS

    bool DoDraw() override { return m_kRec.RecordDraw("Draw"); }
    // Setting m_bClaimFocus makes the object claim focus whatever the base would answer; left
    // false, the base answer decides.
    bool ClaimFocus() override { return m_bClaimFocus || CGUIObject::ClaimFocus(); }

    EventRecorder m_kRec;
    // Off by default, so only a test that sets it changes the focus choice.
    bool m_bClaimFocus = false;
};

// A composite that records its own events and its draw calls.
class RecComposite : public CGUICompositeObject
{
public:
    // Built like RecObject, but as a composite, so other recording objects can take it as their
    // parent.
    RecComposite(const std::string& kName, Journal& rkJournal, CGUICompositeObject* pkParent, float vX, float vY,
                 float vWidth, float vHeight, ObjectHandle_t eID = NO_HANDLE)
        : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_kRec(kName, rkJournal)
    {
    }
    // The entry is written before CGUICompositeObject's destructor runs.
    ~RecComposite() override { m_kRec.Record("Destroyed"); }

    // The same recording overrides as RecObject; unlike it, this class keeps the base ClaimFocus.
    KERNELTEST_RECORDING_EVENTS

    bool DoDraw() override { return m_kRec.RecordDraw("Draw"); }
    // Journalled as "PostDraw" with its own alpha reading, so a test can tell the two drawing
    // passes apart and check the opacity at each.
    bool DoPostDraw() override { return m_kRec.RecordDraw("PostDraw"); }

    EventRecorder m_kRec;
};

// A behaviour decorator that records the events it receives; its destruction
// is recorded as well.
class RecBehaviour : public CGUIBehaviourDecorator
{
public:
    // With the default null object the behaviour starts unattached.
    RecBehaviour(const std::string& kName, Journal& rkJournal, CGUIObject* pkObject = nullptr)
        : CGUIBehaviourDecorator(pkObject), m_kRec(kName, rkJournal)
    {
    }
    // The entry is written before CGUIBehaviourDecorator's destructor runs, and the journal gets
    // "Destroyed" even if no object is associated.
    ~RecBehaviour() override { m_kRec.Record("Destroyed"); }

    // Gives the behaviour the same event entries as the objects, so the journal shows whether an
    // event reached the behaviour, its object or both.
    KERNELTEST_RECORDING_EVENTS

    void AssociatedObjectChanges(CGUIObject* pkNew) override
    {
        // Only whether the new object is null is journalled, not which one, so tests check the
        // sequence of detach and attach steps.
        m_kRec.Record("ObjectChanges", pkNew == nullptr ? "null" : "object");
    }

    using CGUIBehaviourDecorator::GetAssociatedObject;

    // Public like the objects' recorders, so tests register handled events and actions on the
    // behaviour too.
    EventRecorder m_kRec;
};

// The fixture: wrapper, clock (starting at 10000 ms) and root, made in this
// order and taken down by deleting the root (which deletes the tree and the
// framework's components) and then the wrapper.
class ObjectTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The wrapper is given the same 800 x 480 size as TestRoot.
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        // Time then only moves when a test calls Advance.
        m_pkTimer = new zvtest::ManualTimer(10000);
        m_pkRoot = new TestRoot();
    }

    void TearDown() override
    {
        // The root goes first, while m_kJournal still exists, because the destructors and any
        // OnDelete calls write to it.
        delete m_pkRoot;
        m_pkRoot = nullptr;
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        // DeleteTimer only runs when the manager still reports a timer; the fixture's own timer
        // pointer is not deleted directly.
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        // The wrapper is released last, through the manager rather than through m_pkGfx.
        rkManager.DeleteGfxWrap();
    }

    CGUIEventHandler& Handler() { return CGUIComponentManager::GetInstance().GetEventHandler(); }

    // The event goes straight to HandleEvent and is handled before Send returns, so a test can
    // check the journal on the next line.
    void Send(CGUIEvent* pkEvent) { Handler().HandleEvent(pkEvent); }
    void Mouse(EventType_t eType, int iX, int iY, unsigned int uiModifiers = 0, float vWheel = 0.0f)
    {
        // The button flags are set only for their own press: Down(10,20) sends ET_LBUTTONDOWN at
        // 10,20 with the left flag set, while Up and MoveTo carry both flags cleared.
        CGUIMouseEvent kEvent(eType, iX, iY, eType == ET_LBUTTONDOWN, eType == ET_RBUTTONDOWN, uiModifiers, vWheel);
        Send(&kEvent);
    }
    void Down(int iX, int iY) { Mouse(ET_LBUTTONDOWN, iX, iY); }
    void Up(int iX, int iY) { Mouse(ET_LBUTTONUP, iX, iY); }
    void MoveTo(int iX, int iY) { Mouse(ET_MOUSEMOVE, iX, iY); }
    // No modifiers are ever sent, and uiChar defaults to 0 for events that carry no character.
    void Key(EventType_t eType, GUIKeyIdentifier_t eKey, unsigned int uiChar = 0)
    {
        // The character code comes first and the key identifier second, the order that DoChar
        // receives them in.
        CGUIKeyboardEvent kEvent(eType, uiChar, eKey, 0);
        Send(&kEvent);
    }
    // Passes a null pointer in place of an event object, so the handler runs without any input.
    void Idle() { Send(nullptr); }
    // Moves only the manual clock forward by uiMs; nothing here calls the handler.
    void Advance(unsigned int uiMs) { m_pkTimer->Advance(uiMs); }

    // The rectangles waiting for the redraw, as "x1 y1 x2 y2" texts.
    std::vector<std::string> Invalidated() const
    {
        std::vector<std::string> aRects;
        // The rectangles come in the order of the wrapper's invalidated list, so tests compare
        // them in that order.
        const Vok_TListDoubleLinked<CGUIRect>& rkList = m_pkGfx->GetInvalidatedRectList();
        for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = rkList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            const CGUIRect& rkRect = *kIter;
            // Each corner is cut toward zero: a rectangle from 10.5,20.9 to 100.2,50.7 gives "10
            // 20 100 50".
            aRects.push_back(std::to_string(static_cast<int>(rkRect.GetX1())) + " " +
                             std::to_string(static_cast<int>(rkRect.GetY1())) + " " +
                             std::to_string(static_cast<int>(rkRect.GetX2())) + " " +
                             std::to_string(static_cast<int>(rkRect.GetY2())));
        }
        return aRects;
    }

    // Brings the drawn geometry up to date and forgets what is invalidated, as
    // the start of a redraw would, so a test sees only its own invalidations.
    void Settle()
    {
        // The update comes before the redraw, so any rectangles it invalidates are also dropped by
        // RedrawGUI rather than left in the list.
        m_pkRoot->UpdateInvalidation();
        m_pkGfx->RedrawGUI();
        // Entries written while settling are dropped as well, so the journal starts empty for the
        // test's own steps.
        m_kJournal.clear();
    }

    // Declared first among the members, so the other members' destruction cannot reach a destroyed
    // journal; the tree itself is deleted earlier, in TearDown.
    Journal m_kJournal;
    // Kept for reading the invalidated list and redrawing; it is released through the manager.
    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::ManualTimer* m_pkTimer = nullptr;
    // Owned by the fixture and deleted in TearDown, which deletes the whole tree with it.
    TestRoot* m_pkRoot = nullptr;
};

} // namespace kerneltest

#endif
