// The main loop end to end: events from a queue-based input media, commands,
// timer callbacks and the redraw run through CGUI::RunOnce on a small tree.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Factory/DialogFixture.h"
#include "FreeRTOS.h"
#include "GUI.h"
#include "GUIAnimationHandler.h"
#include "GUICommand.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIFakeMouseCursor.h"
#include "GUIInputMedia.h"
#include "GUITimer.h"
#include "GfxEnv.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "ObjectTreeFixture.h"
#include "QueueInputMedia.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "GUIResourceFileHandler.h"
#include "GUIStandardFactory.h"
#include "StepRecorder.h"

namespace
{

using kerneltest::Journal;
using kerneltest::RecBehaviour;
using kerneltest::RecComposite;
using kerneltest::RecObject;
using kerneltest::TestRoot;

// A command that runs an action and notes its run in a journal.
class ActionCmd : public CGUICommand
{
public:
    // The journal is held by reference and is written to again from the destructor, so it must
    // outlive every command made with it. That includes commands the handler only drops when the
    // framework is taken down. The action may be left empty.
    ActionCmd(Journal& rkJournal, const std::string& kName, std::function<void()> kAction = nullptr)
        : CGUICommand(0, 0, true), m_rkJournal(rkJournal), m_kName(kName), m_kAction(kAction)
    {
    }
    // The handler drops its last reference after running a command, and this destructor then logs
    // "Released". The journals use that line to show when a command was freed, for example
    // "clickcmd.Do" followed at once by "clickcmd.Released".
    ~ActionCmd() override { m_rkJournal.push_back(m_kName + ".Released"); }
    // The Do line is written before the action runs, so a command whose action quits the loop or
    // advances the clock still leaves its Do line in the journal.
    void Do() override
    {
        m_rkJournal.push_back(m_kName + ".Do");
        if (m_kAction)
        {
            m_kAction();
        }
    }

    Journal& m_rkJournal;
    std::string m_kName;
    std::function<void()> m_kAction;
};

// The tests only read the recorded steps (m_avSteps) and set the per-step action (m_kAction) of
// this recorder.
typedef zvtest::StepRecorder Ticker;

// The start-up's part: the platform objects registered, a manual clock and
// the root; taken down in the stop order (root, then input media and graphics
// wrapper).
class MainLoopTest : public ::testing::Test
{
protected:
    // Order matters: the graphics wrapper, input media and clock are made before the root.
    // TearDown then frees them through their DeleteInstance calls, not through these pointers, so
    // the pointers are only used to drive and inspect them.
    void SetUp() override
    {
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        m_pkInput = new zvtest::QueueInputMedia();
        m_pkClock = new zvtest::ManualTimer(10000);
        m_pkRoot = new TestRoot();
    }

    // The root is deleted first. The shutdown test shows that deleting it removes the timer but
    // leaves the graphics wrapper and input media registered, so the fixture must delete those
    // itself. This is the stop order named in the class comment.
    void TearDown() override
    {
        delete m_pkRoot;
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        rkManager.DeleteTimer();
        CGUIInputMedia::DeleteInstance();
        CGfxWrap::DeleteInstance();
        CGfxEnv::DeleteInstance();
    }

    CGUIComponentManager& Manager() { return CGUIComponentManager::GetInstance(); }
    CGUIEventHandler& Events() { return Manager().GetEventHandler(); }

    // The journal lines that contain one of the words.
    Journal Only(std::initializer_list<const char*> apcWords) const
    {
        // Journal order is kept, and the break adds a line at most once even when it contains
        // several of the words. For example, "button.Click 121,116" checked against {"Click",
        // "button"} is added once.
        Journal aResult;
        for (const std::string& rkLine : m_kJournal)
        {
            for (const char* pcWord : apcWords)
            {
                if (rkLine.find(pcWord) != std::string::npos)
                {
                    aResult.push_back(rkLine);
                    break;
                }
            }
        }
        return aResult;
    }

    // Runs passes until every queued event was taken.
    void RunAllEvents()
    {
        // The click test shows that a pass can leave queued events behind, so one pass is not
        // enough to empty the queue. This loop does not end while an event stays queued.
        while (m_pkInput->Pending() != 0)
        {
            m_pkRoot->RunOnce();
        }
    }

    Journal m_kJournal;
    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::QueueInputMedia* m_pkInput = nullptr;
    zvtest::ManualTimer* m_pkClock = nullptr;
    TestRoot* m_pkRoot = nullptr;
};

TEST_F(MainLoopTest, APressAndReleaseClickANestedObjectItsBehaviourFirst)
{
    // The panel is at 100,100, so the button's absolute box is x 110..160 and y 110..140. The
    // press at 120,115 hits the button, not just the panel.
    RecComposite* pkPanel = new RecComposite("panel", m_kJournal, m_pkRoot, 100, 100, 200, 200);
    RecObject* pkButton = new RecObject("button", m_kJournal, pkPanel, 10, 10, 50, 30);
    RecBehaviour* pkBehaviour = new RecBehaviour("behaviour", m_kJournal);
    pkButton->SetBehaviour(pkBehaviour);
    pkButton->m_kRec.m_kHandled = {{"ButtonDown", true}, {"ButtonUp", true}, {"Click", true}};
    // The click hands a command to the queue; it runs in the same pass.
    pkButton->m_kRec.m_kActions["Click"] = [this]() {
        Manager().GetCommandHandler().Execute(CGUICommandPtr(new ActionCmd(m_kJournal, "clickcmd")));
    };
    // Hit tests use the drawn geometry, so this pass must come before any event is queued.
    m_pkRoot->RunOnce(); // drawn once: hit tests use the drawn geometry

    m_pkInput->Press(120, 115);
    m_pkInput->Release(121, 116);
    // This pass takes only the press, which leaves the button as the pressed object. The release
    // waits for the next pass.
    m_pkRoot->RunOnce();
    EXPECT_EQ(pkButton, Events().GetPressedObject());
    // The second pass delivers ButtonUp and then Click. The click queues a command, and that
    // command runs and is released in the same pass, as the last two expected lines show.
    m_pkRoot->RunOnce();

    // For every event the behaviour comes before the object it is attached to.
    const Journal aExpected = {"behaviour.ButtonDown 120,115", "button.ButtonDown 120,115",
                               "behaviour.ButtonUp 121,116",   "button.ButtonUp 121,116",
                               "behaviour.Click 121,116",      "button.Click 121,116",
                               "clickcmd.Do",                  "clickcmd.Released"};
    EXPECT_EQ(aExpected, Only({"ButtonDown", "ButtonUp", "Click", "clickcmd"}));
    EXPECT_TRUE(Only({"panel.ButtonDown", "panel.Click"}).empty()) << "the button took the events";
}

TEST_F(MainLoopTest, AMoveBeyondTheThresholdMakesTheReleaseADragEndInsteadOfAClick)
{
    // The slider covers x 100..400 and y 100..140, so all presses and moves below stay inside it.
    RecObject* pkSlider = new RecObject("slider", m_kJournal, m_pkRoot, 100, 100, 300, 40);
    pkSlider->m_kRec.m_kHandled = {{"ButtonDown", true}, {"ButtonUp", true}, {"Click", true}, {"Drag", true}};
    m_pkRoot->RunOnce();

    // 20 pixels: dragged, but below the 40-pixel threshold the release clicks.
    m_pkInput->Press(110, 110);
    // The move is 20 pixels. A Drag is reported with its delta and then its position ("20,0
    // 130,110"), yet the release still counts as a Click because 20 is under the threshold.
    m_pkInput->Move(130, 110, true);
    m_pkInput->Release(130, 110);
    RunAllEvents();
    EXPECT_EQ((Journal{"slider.Drag 20,0 130,110"}), Only({"Drag "}));
    EXPECT_EQ((Journal{"slider.Click 130,110"}), Only({"Click"}));

    m_kJournal.clear();
    // Time is advanced well past the first click so that the second press is not paired with it.
    m_pkClock->Advance(1000);
    m_pkInput->Press(110, 110);
    // The first move has delta 40,2 and so reaches the threshold. The next delta, 50,0, is
    // measured from 150,112 and not from the press. Once the threshold is passed, the release
    // gives DragEnd and no Click.
    m_pkInput->Move(150, 112, true);
    m_pkInput->Move(200, 112, true);
    m_pkInput->Release(200, 112);
    RunAllEvents();
    EXPECT_EQ((Journal{"slider.Drag 40,2 150,112", "slider.Drag 50,0 200,112", "slider.DragEnd 200,112"}),
              Only({"Drag", "Click"}));
}

TEST_F(MainLoopTest, TwoQuickClicksMakeADoubleClickAndAHeldButtonALongClick)
{
    RecObject* pkTarget = new RecObject("target", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    pkTarget->m_kRec.m_kHandled = {{"ButtonDown", true}, {"ButtonUp", true}, {"Click", true}};
    m_pkRoot->RunOnce();

    m_pkInput->Press(10, 10);
    m_pkInput->Release(10, 10);
    RunAllEvents();
    // The two clicks are 150 ms apart on the manual clock, which yields exactly one DoubleClick.
    m_pkClock->Advance(150);
    m_pkInput->Press(10, 10);
    m_pkInput->Release(10, 10);
    RunAllEvents();
    EXPECT_EQ(1u, Only({"DoubleClick"}).size()) << ::testing::PrintToString(m_kJournal);

    m_kJournal.clear();
    // Time is advanced first so that this press is not paired with the earlier clicks.
    m_pkClock->Advance(2000);
    m_pkInput->Press(20, 20);
    m_pkRoot->RunOnce();
    m_pkClock->Advance(400);
    m_pkRoot->RunOnce(); // an idle pass: the wait is cut to the long-click deadline
    // The press is 400 ms old, so the 600 left to wait is the 1000 until the long-click deadline
    // minus the 400 elapsed.
    EXPECT_EQ(600u, m_pkRoot->GetIdleTime());
    EXPECT_TRUE(Only({"LongClick"}).empty());
    m_pkRoot->RunOnce();
    // The input media was asked to wait exactly the 600 ms that remain, not the default.
    EXPECT_EQ(600u, m_pkInput->Waits().back().uiRequested);
    m_pkClock->Advance(600);
    m_pkRoot->RunOnce();
    // The long click fires in the pass after the deadline is reached, at the press position.
    EXPECT_EQ((Journal{"target.LongClick 20,20"}), Only({"LongClick"}));
    // Once no deadline is pending, the idle time goes back to 1000, the same value seen in the
    // data-pool and fault tests.
    EXPECT_EQ(1000u, m_pkRoot->GetIdleTime()) << "no second long click to wait for";
}

TEST_F(MainLoopTest, ArrowKeysMoveTheFocusInFourDirections)
{
    // The centre box is x 350..450 and y 190..290. Each neighbour lies entirely off one side of
    // it: left ends at 180, right starts at 600, up ends at 100 and down starts at 380.
    RecObject* pkCentre = new RecObject("centre", m_kJournal, m_pkRoot, 350, 190, 100, 100);
    RecObject* pkLeft = new RecObject("left", m_kJournal, m_pkRoot, 100, 200, 80, 80);
    RecObject* pkRight = new RecObject("right", m_kJournal, m_pkRoot, 600, 180, 80, 80);
    RecObject* pkUp = new RecObject("up", m_kJournal, m_pkRoot, 360, 20, 80, 80);
    RecObject* pkDown = new RecObject("down", m_kJournal, m_pkRoot, 370, 380, 80, 80);
    for (CGUIObject* pkObject : {static_cast<CGUIObject*>(pkCentre), static_cast<CGUIObject*>(pkLeft),
                                 static_cast<CGUIObject*>(pkRight), static_cast<CGUIObject*>(pkUp),
                                 static_cast<CGUIObject*>(pkDown)})
    {
        pkObject->SetFocussable(true);
    }
    m_pkRoot->RunOnce(); // the drawn geometry the search measures is brought up to date

    struct Case
    {
        GUIKeyIdentifier_t eKey;
        CGUIObject* pkExpected;
    };
    const Case akCases[] = {{GK_LEFT, pkLeft}, {GK_RIGHT, pkRight}, {GK_UP, pkUp}, {GK_DOWN, pkDown}};
    for (const Case& rkCase : akCases)
    {
        // Focus goes back to the centre before each key, so every case starts from the same place.
        // The ASSERT stops the case if the centre refuses focus.
        ASSERT_TRUE(pkCentre->RequestFocus());
        m_pkInput->Key(rkCase.eKey);
        m_pkRoot->RunOnce();
        EXPECT_EQ(rkCase.pkExpected, Events().GetFocussedObject()) << "key " << rkCase.eKey;
    }
}

TEST_F(MainLoopTest, AChainOfNeighboursThatRefuseTheFocusIsCutWhereItRepeats)
{
    RecObject* pkCentre = new RecObject("centre", m_kJournal, m_pkRoot, 350, 190, 100, 100);
    // These two 10x10 boxes at x 600..630 lie to the right of the centre. A geometric search to
    // the left therefore cannot pick them; only the neighbour IDs lead there.
    RecObject* pkFirst = new RecObject("first", m_kJournal, m_pkRoot, 600, 0, 10, 10, static_cast<ObjectHandle_t>(1));
    RecObject* pkSecond = new RecObject("second", m_kJournal, m_pkRoot, 620, 0, 10, 10, static_cast<ObjectHandle_t>(2));
    RecObject* pkLeft = new RecObject("left", m_kJournal, m_pkRoot, 100, 200, 80, 80);
    pkCentre->SetFocussable(true);
    pkLeft->SetFocussable(true);
    pkFirst->SetFocussable(false);
    pkSecond->SetFocussable(false);
    // first and second are not focussable and name each other.
    pkCentre->SetNeighborLeftID(static_cast<ObjectHandle_t>(1));
    pkFirst->SetNeighborLeftID(static_cast<ObjectHandle_t>(2));
    pkSecond->SetNeighborLeftID(static_cast<ObjectHandle_t>(1));
    m_pkRoot->RunOnce();
    ASSERT_TRUE(pkCentre->RequestFocus());

    // This is called directly, without a key event. The expected result is the geometric neighbour
    // "left", found once the ID chain is given up.
    m_pkRoot->FourWayFocusNext(CGUIObject::FOCUS_LEFT);
    EXPECT_EQ(pkLeft, Events().GetFocussedObject()) << "the sector search runs after the cut chain";
}

TEST_F(MainLoopTest, TimerCallbacksRunOncePerPassWithTheirSteps)
{
    Ticker kTicker;
    // With an interval of 25, the first pass has no step to run and reports 25 as its idle time.
    Manager().GetTimer().AddAnimationCallback(25, &kTicker);
    m_pkRoot->RunOnce();
    EXPECT_TRUE(kTicker.m_avSteps.empty());
    EXPECT_EQ(25u, m_pkRoot->GetIdleTime());
    m_pkClock->Advance(30);
    m_pkRoot->RunOnce();
    m_pkClock->Advance(25);
    m_pkRoot->RunOnce();
    // Steps are elapsed time divided by the interval: 30/25 = 1.2 after the first advance and
    // 25/25 = 1.0 after the second.
    EXPECT_EQ((std::vector<float>{1.2f, 1.0f}), kTicker.m_avSteps);
}

TEST_F(MainLoopTest, TheNextWaitIsTheIdleTimeLessThePassesDuration)
{
    Ticker kTicker;
    // With a 420 ms callback and a pass whose command advances the clock by 120, the timer is idle
    // for 420 − 120 = 300.
    Manager().GetTimer().AddAnimationCallback(420, &kTicker);
    CGUICommandHandler& rkCommands = Manager().GetCommandHandler();

    // A pass of 120 ms after which the timer is idle for 300 ms waits 180.
    rkCommands.Execute(CGUICommandPtr(new ActionCmd(m_kJournal, "slow", [this]() { m_pkClock->Advance(120); })));
    m_pkRoot->RunOnce();
    m_pkRoot->RunOnce();
    // 300 idle minus the 120 ms the pass itself took gives the 180 ms wait recorded once the
    // second pass has run.
    EXPECT_EQ(180u, m_pkInput->Waits().back().uiRequested);

    // A pass longer than the idle time leaves no wait.
    rkCommands.Execute(CGUICommandPtr(new ActionCmd(m_kJournal, "slower", [this]() { m_pkClock->Advance(500); })));
    m_pkRoot->RunOnce();
    m_pkRoot->RunOnce();
    EXPECT_EQ(0u, m_pkInput->Waits().back().uiRequested);
}

TEST_F(MainLoopTest, CommandsRunInPriorityOrderWithDelaysAndAdditionalCommands)
{
    CGUICommandHandler& rkCommands = Manager().GetCommandHandler();
    CGUICommandPtr pkLate(new ActionCmd(m_kJournal, "late"));
    // The late command is handed in first but is delayed by 100 ms, so it cannot run in the first
    // pass.
    pkLate->SetTimeUntilNextExecution(100);
    CGUICommandPtr pkLow(new ActionCmd(m_kJournal, "low"));
    pkLow->SetPriority(5);
    CGUICommandPtr pkHigh(new ActionCmd(m_kJournal, "high"));
    // The lower number runs first: high (1) runs before low (5), even though low was queued
    // earlier.
    pkHigh->SetPriority(1);
    // The additional command runs straight after high and is released before low runs.
    pkHigh->AddAdditionalCmd(CGUICommandPtr(new ActionCmd(m_kJournal, "after-high")), true);
    rkCommands.Execute(pkLate);
    rkCommands.Execute(pkLow);
    rkCommands.Execute(pkHigh);
    m_pkRoot->RunOnce();
    EXPECT_EQ((Journal{"high.Do", "after-high.Do", "after-high.Released", "low.Do"}), Only({".Do", "Released"}));
    // The only pending work is the delayed command, so the idle time is its remaining 100 ms.
    EXPECT_EQ(100u, m_pkRoot->GetIdleTime()) << "the delayed command bounds the wait";

    m_kJournal.clear();
    m_pkClock->Advance(100);
    m_pkRoot->RunOnce();
    // Advancing 100 ms brings the delay to zero during this pass, but the command only runs in the
    // following one.
    EXPECT_TRUE(Only({"late.Do"}).empty()) << "its time reached 0 in this pass";
    m_pkRoot->RunOnce();
    EXPECT_EQ((Journal{"late.Do"}), Only({".Do"}));
}

TEST_F(MainLoopTest, EveryInvalidatedAreaIsRedrawnOncePerPass)
{
    // a (0..100) and b (50..150) overlap, and far (600..650, 300..350) touches neither.
    RecObject* pkA = new RecObject("a", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkB = new RecObject("b", m_kJournal, m_pkRoot, 50, 50, 100, 100);
    RecObject* pkFar = new RecObject("far", m_kJournal, m_pkRoot, 600, 300, 50, 50);
    m_pkRoot->RunOnce();
    m_kJournal.clear();
    m_pkGfx->ClearCalls();

    pkA->InvalidateArea();
    pkB->InvalidateArea();
    pkFar->InvalidateArea();
    m_pkRoot->RunOnce();
    Journal aCalls;
    for (const std::string& rkCall : m_pkGfx->Calls())
    {
        // rfind with position 0 is a prefix test, so only calls whose names start with Draw or
        // Refresh are kept.
        if ((rkCall.rfind("Draw", 0) == 0) || (rkCall.rfind("Refresh", 0) == 0))
        {
            aCalls.push_back(rkCall);
        }
    }
    // The two overlapping areas are drawn as one joined box, 0 0 150 150, and far as its own box.
    EXPECT_EQ((Journal{"Draw 0 0 150 150", "Refresh 1", "Draw 600 300 650 350", "Refresh 3"}), aCalls);
    // Each object is drawn once even where a and b overlap.
    EXPECT_EQ(1u, std::count(m_kJournal.begin(), m_kJournal.end(), "a.Draw alpha 255"));
    EXPECT_EQ(1u, std::count(m_kJournal.begin(), m_kJournal.end(), "b.Draw alpha 255"));
    EXPECT_EQ(1u, std::count(m_kJournal.begin(), m_kJournal.end(), "far.Draw alpha 255"));

    m_kJournal.clear();
    // Moving an object with nothing explicitly invalidated still causes a redraw in the next pass.
    pkFar->SetRelXPos(700);
    m_pkRoot->RunOnce();
    EXPECT_FALSE(m_pkGfx->CallsOf("Draw").empty());
}

TEST_F(MainLoopTest, AnExceptionInAStageIsLoggedAndThePassGoesOn)
{
    zvtest::LogCapture kLog;
    RecObject* pkThrower = new RecObject("thrower", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    // A framework exception is thrown from the object's ButtonDown handling.
    pkThrower->m_kRec.m_kActions["ButtonDown"] = []() { throw CGUIException(); };
    Ticker kTicker;
    // The callback throws an int, not a CGUIException, so the timer stage must catch exceptions of
    // any type.
    kTicker.m_kAction = []() { throw 3; };
    Manager().GetTimer().AddAnimationCallback(0, &kTicker);
    m_pkRoot->RunOnce();
    m_pkGfx->ClearCalls();

    m_pkInput->Press(10, 10);
    pkThrower->InvalidateArea();
    m_pkRoot->RunOnce();
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUI::RunOnce: Caught an exception during event handling.\n")) << kLog.All();
    // The capture already covers the setup pass at the line that adds the callback, and the
    // zero-interval callback throws in that pass as well as in the event pass, which gives two
    // lines.
    EXPECT_EQ(2u, kLog.Count("ERROR: CGUI::RunOnce: Caught an exception during timer processing.\n"));
    // Neither failure stops the redraw stage of the same pass.
    EXPECT_EQ((Journal{"Draw 0 0 100 100"}), m_pkGfx->CallsOf("Draw")) << "the same pass still redraws";
    // kTicker is a local, so it is taken out of the timer before it goes out of scope.
    Manager().GetTimer().RemoveAnimationCallback(&kTicker);
}

// An object whose shown value comes from the data pool; it may throw there.
class ValueObject : public RecObject
{
public:
    ValueObject(Journal& rkJournal, CGUICompositeObject* pkParent)
        : RecObject("value", rkJournal, pkParent, 0, 0, 50, 50)
    {
    }
    // When m_bThrow is set, this throws before recording anything, so a failed delivery leaves no
    // SetValue line.
    bool SetValue(const CGUIValue& kValue) override
    {
        if (m_bThrow)
        {
            throw CGUIException();
        }
        m_kRec.Record("SetValue", std::to_string(kValue.ToInt()));
        return true;
    }
    bool m_bThrow = false;
};

TEST_F(MainLoopTest, DataPoolChangesAreDeliveredInThePassAndKeepTheLoopFromWaiting)
{
    const DataPoolResource_t eID = static_cast<DataPoolResource_t>(1);
    ValueObject* pkObject = new ValueObject(m_kJournal, m_pkRoot);
    CGUIDataPool::Register(eID, pkObject);
    m_pkRoot->RunOnce();
    m_kJournal.clear();

    CGUIDataPool::Set(eID, CGUIValue(5));
    CGUIDataPool::Set(eID, CGUIValue(6));
    // Two sets arrive before any pass, and a pending notification alone makes the idle time 0.
    EXPECT_EQ(0u, m_pkRoot->GetIdleTime()) << "a notification is pending";
    m_pkRoot->RunOnce();
    // The notifications are merged, so the object sees one SetValue carrying only the last value,
    // 6.
    EXPECT_EQ((Journal{"value.SetValue 6"}), Only({"SetValue"})) << "once per pass, with the last value";
    EXPECT_EQ(1000u, m_pkRoot->GetIdleTime());

    zvtest::LogCapture kLog;
    pkObject->m_bThrow = true;
    // The set itself succeeds. The throw only happens when the pass delivers the value, where it
    // is caught and logged.
    CGUIDataPool::Set(eID, CGUIValue(7));
    pkObject->InvalidateArea();
    m_pkGfx->ClearCalls();
    m_pkRoot->RunOnce();
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUI::RunOnce: Caught an exception during DataPool processing.\n")) << kLog.All();
    EXPECT_EQ((Journal{"Draw 0 0 50 50"}), m_pkGfx->CallsOf("Draw")) << "the pass still redraws";
    pkObject->m_bThrow = false;
}

TEST_F(MainLoopTest, APassRunsItsStagesInOrder)
{
    const DataPoolResource_t eID = static_cast<DataPoolResource_t>(1);
    ValueObject* pkObject = new ValueObject(m_kJournal, m_pkRoot);
    CGUIDataPool::Register(eID, pkObject);
    Ticker kTicker;
    // The callback writes "timer" so that the timer stage appears in the same journal as the other
    // stages.
    kTicker.m_kAction = [this]() { m_kJournal.push_back("timer"); };
    m_pkRoot->RunOnce();
    // The callback is added after the first pass, so its first step comes in the pass under test.
    Manager().GetTimer().AddAnimationCallback(0, &kTicker);
    m_kJournal.clear();

    m_pkInput->Press(10, 10);
    Manager().GetCommandHandler().Execute(CGUICommandPtr(new ActionCmd(m_kJournal, "command")));
    CGUIDataPool::Set(eID, CGUIValue(5));
    m_pkRoot->RunOnce();

    // Each journal line by its stage, repeats of a stage folded.
    const std::vector<std::pair<const char*, const char*>> akStages = {
        {"ButtonDown", "event"}, {"command.Do", "command"}, {"timer", "timer"},
        {"SetValue", "data pool"}, {".Draw", "redraw"}};
    Journal aStages;
    for (const std::string& rkLine : m_kJournal)
    {
        for (const auto& rkStage : akStages)
        {
            if ((rkLine.find(rkStage.first) != std::string::npos) &&
                (aStages.empty() || (aStages.back() != rkStage.second)))
            {
                aStages.push_back(rkStage.second);
            }
        }
    }
    EXPECT_EQ((Journal{"event", "command", "timer", "data pool", "redraw"}), aStages)
        << testing::PrintToString(m_kJournal);
    Manager().GetTimer().RemoveAnimationCallback(&kTicker);
}

// A dialog: composite 1 holding plain object 2.
void SmallDialog(zvtest::StreamBuilder& rkB)
{
    // The same builder calls are made on an XML and a binary builder, so both files describe the
    // same tree: composite 1 with one child 2.
    rkB.FileHeader("Dialog", 1);
    dialogtest::CompositeBegin(rkB, 1, 10, 1);
    dialogtest::PlainObject(rkB, -22, 2, 20);
    dialogtest::CompositeEnd(rkB);
}

TEST_F(MainLoopTest, ADialogIsReadWithAReaderOfTheDefaultStreamingMode)
{
    zvtest::XmlStreamBuilder kXml;
    SmallDialog(kXml);
    // The binary builder is set to big-endian with 32-bit alignment.
    zvtest::BinaryStreamBuilder kBinary(zvtest::BinaryStreamBuilder::BIG, zvtest::BinaryStreamBuilder::ALIGN_32BIT);
    SmallDialog(kBinary);
    zvtest::ResourceImageBuilder kImage;
    kImage.Add("dlg.xml", kXml.Bytes());
    kImage.Add("dlg.bin", kBinary.Bytes());
    const std::vector<uint8_t> aImage = kImage.Build();
    // The resource image holds both files. The dialog is asked for by the bare name "dlg", so the
    // streaming mode decides which file is read.
    ASSERT_TRUE(Manager().GetResourceFileHandler().SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUIFactoryManager& rkFactories = Manager().GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);

    for (FileType_t eMode : {FILE_TYPE_XML, FILE_TYPE_BINARY})
    {
        // Each mode in turn is made the default before the same load.
        rkFactories.SetDefaultStreamingMode(eMode);
        bool bUseSnapshot = true;
        GUIBitmapPlaneID_t uiPlane = 0;
        CGUIObject* pkDialog = m_pkRoot->LoadDialog("dlg", bUseSnapshot, uiPlane);
        ASSERT_NE(nullptr, pkDialog) << "mode " << eMode;
        // The load sets the snapshot flag to false in both modes.
        EXPECT_FALSE(bUseSnapshot);
        EXPECT_EQ(nullptr, pkDialog->GetParent()) << "the caller attaches it";
        EXPECT_EQ(static_cast<ObjectHandle_t>(1), pkDialog->GetID());
        ASSERT_TRUE(pkDialog->IsCompositeObject());
        // The composite from the file comes back with its one child, showing the child was read as
        // well.
        EXPECT_EQ(1u, static_cast<CGUICompositeObject*>(pkDialog)->GetNumberOfChildren());
        const Vok_TArrayStack<CGUIStreamReader*>* pkReaders = Manager().GetStreamReaderStack();
        EXPECT_TRUE((pkReaders == nullptr) || pkReaders->IsEmpty()) << "the reader made for the load is gone";
        // The dialog has no parent, so the test owns it and deletes it before the next mode.
        delete pkDialog;
    }
    // The resource data is released before the image vector goes out of scope at the end of the
    // test.
    Manager().GetResourceFileHandler().DeInit();
}

TEST_F(MainLoopTest, ADialogThatCannotBeLoadedGivesNullAndALogLine)
{
    zvtest::LogCapture kLog;
    bool bUseSnapshot = true;
    // The plane starts at 3 so the test can show that a failed load leaves it untouched.
    GUIBitmapPlaneID_t uiPlane = 3;
    EXPECT_EQ(nullptr, m_pkRoot->LoadDialog("no_such_dialog", bUseSnapshot, uiPlane));
    // The snapshot flag is set to false even though the load failed.
    EXPECT_FALSE(bUseSnapshot);
    EXPECT_EQ(3u, uiPlane);
    EXPECT_EQ(1u, kLog.Count("could not load dialog 'no_such_dialog'.\n")) << kLog.All();
    const Vok_TArrayStack<CGUIStreamReader*>* pkReaders = Manager().GetStreamReaderStack();
    // The reader made for the load has been removed from the stack even though the load failed.
    EXPECT_TRUE((pkReaders == nullptr) || pkReaders->IsEmpty()) << "the reader made for the load is gone";
}

TEST_F(MainLoopTest, TheFakeCursorFollowsThePointerAndIsDrawnOnTop)
{
    const ImageResource_t eCursorImage = static_cast<ImageResource_t>(2);
    // The image is registered with the wrapper as 16x16, and the cursor below draws it.
    m_pkGfx->AddImage(eCursorImage, 16, 16);
    CGUIFakeMouseCursor kCursor(eCursorImage);
    m_pkRoot->SetFakeMouseCursor(&kCursor);
    m_pkRoot->RunOnce();
    m_pkGfx->ClearCalls();

    m_pkInput->Move(300, 200, false);
    m_pkRoot->RunOnce();
    // The blit is the whole 16x16 image placed at the pointer, 300,200. It is drawn after the tree
    // within the pass that handled the move.
    EXPECT_EQ((Journal{"Blit 2 0 0 16 16 300 200 16 16 255"}), m_pkGfx->CallsOf("Blit"))
        << "moved in the event's pass and drawn after the tree";

    // The areas it invalidates: the old and the new one, one pixel more than
    // the cursor; nothing when the pointer stays.
    CGUIMouseEvent kMove(ET_MOUSEMOVE, 40, 30, false, false, 0, 0.0f);
    // The event goes straight to the handler, with no pass, so only the cursor's own Update
    // decides what gets invalidated.
    Events().HandleEvent(&kMove);
    // Redrawing first empties the list, so it then holds only what Update adds.
    m_pkGfx->RedrawGUI();
    kCursor.Update();
    Journal aRects;
    for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = m_pkGfx->GetInvalidatedRectList().GetBegin();
         kIter.IsValid(); ++kIter)
    {
        aRects.push_back(std::to_string(static_cast<int>((*kIter).GetX1())) + " " +
                         std::to_string(static_cast<int>((*kIter).GetY1())) + " " +
                         std::to_string(static_cast<int>((*kIter).GetX2())) + " " +
                         std::to_string(static_cast<int>((*kIter).GetY2())));
    }
    // Each box is the cursor plus one pixel: 300+16+1 = 317 and 200+16+1 = 217 for the old place,
    // and 40+16+1 = 57 and 30+16+1 = 47 for the new one.
    EXPECT_EQ((Journal{"300 200 317 217", "40 30 57 47"}), aRects);
    m_pkGfx->RedrawGUI();
    kCursor.Update();
    EXPECT_TRUE(m_pkGfx->GetInvalidatedRectList().IsEmpty());
    // kCursor is a local, so it is detached from the root before it goes out of scope.
    m_pkRoot->SetFakeMouseCursor(nullptr);
}

// A root whose drawing throws.
class ThrowingDrawRoot : public TestRoot
{
public:
    // Any post-draw step throws while m_bThrow is true. Once it is false, the step does nothing
    // more and returns false.
    bool DoPostDraw() override
    {
        if (m_bThrow)
        {
            throw CGUIException();
        }
        return false;
    }
    bool m_bThrow = true;
};

TEST(MainLoopRedrawTest, AnExceptionWhileDrawingIsLoggedAndTheLoopGoesOn)
{
    zvtest::LogCapture kLog;
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    // The clock is not kept in a variable because the test never drives it.
    new zvtest::ManualTimer(0);
    ThrowingDrawRoot* pkRoot = new ThrowingDrawRoot();
    pkRoot->RunOnce();
    kLog.Clear();
    pkGfx->InvalidateRect(CGUIRect(0, 0, 10, 10));
    // RunOnce still returns true in a pass whose redraw threw.
    EXPECT_TRUE(pkRoot->RunOnce());
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUI::RunOnce: An error occurred while redrawing the GUI.\n")) << kLog.All();

    // The wrapper takes invalidations again after the failed pass, and the
    // next pass draws them.
    EXPECT_FALSE(pkGfx->IsCurrentlyRedrawing());
    pkGfx->InvalidateRect(CGUIRect(50, 50, 60, 60));
    bool bPending = false;
    for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = pkGfx->GetInvalidatedRectList().GetBegin();
         kIter.IsValid(); ++kIter)
    {
        // The pending list may hold a box that was joined or enlarged, so the test only asks
        // whether some box covers 50..60 in both axes.
        bPending = bPending || ((*kIter).GetX1() <= 50 && (*kIter).GetY1() <= 50 && (*kIter).GetX2() >= 60 &&
                                (*kIter).GetY2() >= 60);
    }
    EXPECT_TRUE(bPending);
    pkRoot->m_bThrow = false;
    pkGfx->ClearCalls();
    pkRoot->RunOnce();
    EXPECT_FALSE(pkGfx->CallsOf("Draw").empty());
    // The next pass draws the pending area and leaves the list empty.
    EXPECT_TRUE(pkGfx->GetInvalidatedRectList().IsEmpty());
    delete pkRoot;
    delete pkInput;
    delete pkGfx;
}

TEST_F(MainLoopTest, AQuitCommandEndsRunAfterItsPass)
{
    unsigned int uiPasses = 0;
    Ticker kCounter;
    // The counter runs once per pass through the zero-interval callback, so it counts the passes
    // Run makes.
    kCounter.m_kAction = [&uiPasses]() { ++uiPasses; };
    Manager().GetTimer().AddAnimationCallback(0, &kCounter);
    Manager().GetCommandHandler().Execute(
        CGUICommandPtr(new ActionCmd(m_kJournal, "quit", []() { CGUI::GetInstance().Quit(); })));
    // Run returns false after the quit, with no further pass.
    EXPECT_FALSE(m_pkRoot->Run());
    // The pass in which the command quit still reached the timer stage, which comes after the
    // command stage.
    EXPECT_EQ(1u, uiPasses) << "the pass that ran the command still ends";
    EXPECT_FALSE(CGUI::IsRunning());
}

// A clock that throws once when told to, as a fault after the wait would.
class FaultyClock : public zvtest::ManualTimer
{
public:
    FaultyClock() : ManualTimer(0) {}
    // m_iThrowAfter counts readings down: with 2, the first call lowers it to 1 and returns the
    // time, and the second throws and leaves 0. A value of 0 or less never throws.
    unsigned int GetTime() override
    {
        if (m_iThrowAfter > 0 && --m_iThrowAfter == 0)
        {
            throw CGUIException();
        }
        return ManualTimer::GetTime();
    }
    int m_iThrowAfter = 0;
};

TEST(MainLoopFaultTest, AnExceptionOutsideTheGuardedStagesLeavesThePassAndTheNextDoesNotWait)
{
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    FaultyClock* pkClock = new FaultyClock();
    TestRoot* pkRoot = new TestRoot();
    pkRoot->RunOnce();
    pkRoot->RunOnce();
    // Two calm passes establish the default 1000 wait before the fault is set up.
    ASSERT_EQ(1000u, pkInput->Waits().back().uiRequested);

    pkInput->Press(5, 5);
    // The first reading in the next pass is its start time, so the pass throws before any guarded
    // stage runs.
    pkClock->m_iThrowAfter = 1; // the pass's start time
    EXPECT_THROW(pkRoot->RunOnce(), CGUIException);
    // The queue is empty although the pass failed, so the press is not handed to a later pass.
    EXPECT_EQ(0u, pkInput->Pending()) << "the event was taken and deleted with the pass";
    pkRoot->RunOnce();
    // The pass after the fault asks for no wait.
    EXPECT_EQ(0u, pkInput->Waits().back().uiRequested);
    delete pkRoot;
    delete pkInput;
    delete pkGfx;
}

TEST(MainLoopFaultTest, AnExceptionInTheCommandStageIsNotCaughtAndLeavesRun)
{
    zvtest::LogCapture kLog;
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    FaultyClock* pkClock = new FaultyClock();
    TestRoot* pkRoot = new TestRoot();
    Ticker kTicker;
    CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(0, &kTicker);
    pkRoot->RunOnce();
    ASSERT_EQ(1u, kTicker.m_avSteps.size());

    // The pass's start time is the first reading of the clock, the command
    // handler's the second.
    pkClock->m_iThrowAfter = 2;
    EXPECT_THROW(pkRoot->Run(), CGUIException);
    // The ticker still has only the step from the setup pass, so the timer stage did not run.
    EXPECT_EQ(1u, kTicker.m_avSteps.size()) << "the stages after the command stage did not run";
    // No ERROR line is logged: the exception went out of Run without being caught there.
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    CGUIComponentManager::GetInstance().GetTimer().RemoveAnimationCallback(&kTicker);
    delete pkRoot;
    delete pkInput;
    delete pkGfx;
}

TEST_F(MainLoopTest, ASecondRootIsRefusedAndTheFirstStays)
{
    zvtest::LogCapture kLog;
    // The failed constructor throws, so no pointer is returned and there is nothing to delete.
    EXPECT_THROW(new TestRoot(), CGUIException);
    EXPECT_TRUE(kLog.Contains("ERROR: Trying to create a second instance of CGUI!\n")) << kLog.All();
    // The fixture's root stays the instance after the refused second one.
    EXPECT_EQ(m_pkRoot, &CGUI::GetInstance());
}

TEST_F(MainLoopTest, VersionAndPlatform)
{
    const Vok_String& rkVersion = CGUI::GetVersionString();
    // Both calls return the same object, not a fresh string each time.
    EXPECT_EQ(&rkVersion, &CGUI::GetVersionString());
    EXPECT_TRUE(rkVersion == Vok_String("2.5.XXXX"));
    EXPECT_TRUE(CGUI::GetPlatformString() == Vok_String("RZ/A2M, FreeRTOS, GCC"));
}

TEST(MainLoopRootTest, WithoutARootGetInstanceIsAnErrorAndANewRootCanFollowADeletedOne)
{
    zvtest::LogCapture kLog;
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    ASSERT_FALSE(CGUI::IsCreated());
    EXPECT_THROW(CGUI::GetInstance(), CGUIException);
    // The log line contains the condition text that failed.
    EXPECT_EQ(1u, kLog.Count("NULL != ms_pkInstance")) << kLog.All();

    for (int iRoot = 0; iRoot < 2; ++iRoot)
    {
        // A new clock is made each round, because deleting the root also removes the timer, as the
        // shutdown test shows.
        new zvtest::ManualTimer(0);
        TestRoot* pkRoot = new TestRoot();
        EXPECT_EQ(pkRoot, &CGUI::GetInstance()) << "root " << iRoot;
        // Creating a root does not make it running; that only starts with the first pass.
        EXPECT_FALSE(CGUI::IsRunning()) << "not running before the first pass";
        delete pkRoot;
        // After the delete, GetInstance throws again, and the next round's root is accepted.
        EXPECT_THROW(CGUI::GetInstance(), CGUIException);
    }
    delete pkInput;
    delete pkGfx;
}

TEST(ComponentManagerWrapperTest, AnUnregisteredWrapperIsAnErrorTheCallerCanCatch)
{
    zvtest::LogCapture kLog;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // With no wrapper registered, each getter below throws, and each of the four logs one error
    // line.
    ASSERT_FALSE(rkManager.HasInputMedia());
    EXPECT_THROW(rkManager.GetInputMedia(), CGUIException);
    EXPECT_THROW(rkManager.GetGfxWrap(), CGUIException);
    EXPECT_THROW(rkManager.GetSndWrap(), CGUIException);
    EXPECT_THROW(rkManager.GetFntWrap(), CGUIException);
    EXPECT_EQ(4u, kLog.CountLevel("ERROR: ")) << kLog.All();
    EXPECT_TRUE(kLog.Contains("CGUIComponentManager::GetInputMedia")) << kLog.All();
}

TEST(MainLoopShutdownTest, DeletingTheRootTakesTheFrameworkDownInTheStopOrder)
{
    Journal aJournal;
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    new zvtest::ManualTimer(0);
    TestRoot* pkRoot = new TestRoot();
    RecComposite* pkDialog = new RecComposite("dialog", aJournal, pkRoot, 0, 0, 400, 400);
    new RecObject("child", aJournal, pkDialog, 0, 0, 10, 10);
    CGUIObject* pkPlaneOwner = new RecObject("planeowner", aJournal, pkDialog, 20, 0, 10, 10);
    // The bitmap plane is owned by an object inside the dialog, so taking down the tree must also
    // take away the wrapper's planes.
    const GUIBitmapPlaneID_t uiPlane = pkGfx->CreateBitmapPlane(*pkPlaneOwner, 10, 10);
    CGUICommandPtr pkWaiting(new ActionCmd(aJournal, "waiting"));
    // The 5000 ms delay keeps the command queued when the root is deleted.
    pkWaiting->SetTimeUntilNextExecution(5000);
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.GetCommandHandler().Execute(pkWaiting);
    // The local reference is dropped, so the queue's reference is the last one and its release
    // shows up in the journal.
    pkWaiting = CGUICommandPtr();
    rkManager.GetAnimationHandler();
    pkRoot->RunOnce();
    aJournal.clear();

    ASSERT_TRUE(CGUI::IsRunning());
    delete pkRoot;
    EXPECT_FALSE(CGUI::IsCreated());
    // IsRunning is false as well as IsCreated, so work handed in after this does not try to wake a
    // loop.
    EXPECT_FALSE(CGUI::IsRunning()) << "work handed in later must not try to wake a loop";
    // The tree first (a composite's own destructor body before its
    // children), then the queues' commands.
    const Journal aExpected = {"dialog.Destroyed", "child.Destroyed", "planeowner.Destroyed", "waiting.Released"};
    Journal aOrder;
    for (const std::string& rkLine : aJournal)
    {
        if ((rkLine.find("Destroyed") != std::string::npos) || (rkLine.find("Released") != std::string::npos))
        {
            aOrder.push_back(rkLine);
        }
    }
    EXPECT_EQ(aExpected, aOrder);
    EXPECT_FALSE(rkManager.HasAnimationHandler());
    EXPECT_FALSE(rkManager.HasCommandHandler());
    EXPECT_FALSE(rkManager.HasEventHandler());
    EXPECT_FALSE(rkManager.HasTimer());
    // The root leaves the graphics wrapper and input media registered; the test deletes them
    // itself below.
    EXPECT_TRUE(rkManager.HasGfxWrap()) << "the start-up deletes the platform objects";
    EXPECT_TRUE(rkManager.HasInputMedia());
    // A plane ID read back as 0 shows that the wrapper no longer holds the plane.
    EXPECT_EQ(0u, pkGfx->GetBitmapPlane(uiPlane).GetID()) << "the wrapper's planes are gone";

    CGUIInputMedia::DeleteInstance();
    CGfxWrap::DeleteInstance();
    EXPECT_FALSE(rkManager.HasInputMedia());
    EXPECT_FALSE(rkManager.HasGfxWrap());
    (void)pkInput;
}

// The GUI task of the wake test: runs the loop until the command quits it.
void GuiTask(void* pvRoot)
{
    // Run returns once the worker's command calls Quit, and that ends this task.
    static_cast<CGUI*>(pvRoot)->Run();
}

// The task functions get only a void pointer, and the worker ignores it, so the journal and tick
// stamps are shared through this global instead.
struct WakeContext
{
    Journal* pkJournal;
    TickType_t uiQueuedAt;
    TickType_t uiRanAt;
};

WakeContext g_kWake;

void WorkerTask(void*)
{
    // The delay of 100 ticks lets the GUI task reach its idle wait before the command arrives.
    vTaskDelay(100);
    // The tick is taken before Execute, and the command records another when it runs. Their
    // difference is how long the idle loop took to notice the command.
    g_kWake.uiQueuedAt = xTaskGetTickCount();
    CGUIComponentManager::GetInstance().GetCommandHandler().Execute(
        CGUICommandPtr(new ActionCmd(*g_kWake.pkJournal, "fromworker", []() {
            // Both stamps are tick counts, so the check below compares ticks with the input
            // media's sleep interval.
            g_kWake.uiRanAt = xTaskGetTickCount();
            CGUI::GetInstance().Quit();
        })));
}

TEST(MainLoopTaskTest, ACommandQueuedFromAnotherTaskWakesTheIdleLoop)
{
    Journal aJournal;
    g_kWake = WakeContext{&aJournal, 0, 0};
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    // The manual clock is not made here, so the loop measures time with the RTOS tick.
    CGUIComponentManager::GetInstance().DeleteTimer(); // the real clock: the RTOS tick
    TestRoot* pkRoot = new TestRoot();
    pkRoot->RunOnce(); // idle from here on: nothing is due for a second

    ASSERT_EQ(pdPASS, xTaskCreate(GuiTask, "Zelvaran", 8192, pkRoot, 1, nullptr));
    ASSERT_EQ(pdPASS, xTaskCreate(WorkerTask, "Worker", 2000, nullptr, 1, nullptr));
    vTaskStartScheduler(); // returns when both tasks have ended

    EXPECT_EQ((Journal{"fromworker.Do", "fromworker.Released"}), aJournal);
    // A nonzero run tick shows the command actually ran before the scheduler returned.
    ASSERT_NE(0u, g_kWake.uiRanAt);
    // TickType_t is unsigned, and the run tick is never earlier than the queue tick, so the
    // difference does not wrap.
    EXPECT_LE(g_kWake.uiRanAt - g_kWake.uiQueuedAt, pkInput->GetSleepInterval())
        << "the wait ended within one sleep step of the command";
    const zvtest::QueueInputMedia::Wait& rkWait = pkInput->Waits().back();
    // The loop asked for the full default 1000 wait but left it early, which shows the queued
    // command woke it.
    EXPECT_EQ(1000u, rkWait.uiRequested);
    EXPECT_LT(rkWait.uiWaited, 1000u);
    EXPECT_FALSE(pkInput->StopIdleFlag()) << "cleared when the wait ended";
    delete pkRoot;
    delete pkInput;
    delete pkGfx;
}

} // namespace
