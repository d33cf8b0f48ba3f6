// The event handler driven with hand-made events on a small tree: clicks,
// double and long clicks, drags, pointer enter and leave, wheel, keys, modal
// dialogs and objects that disappear while their events are offered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GUIException.h"
#include "GUILoadDialogCmd.h"
#include "LogCapture.h"
#include "Control/ObjectTreeFixture.h"

using namespace kerneltest;

namespace
{

// Root -> panel P (0,0 400x400) -> button Btn (100,100 100x50) with the
// behaviour Bh; a second button Other (250,100 100x50) in P.
class EventTest : public ObjectTreeTest
{
protected:
    void SetUp() override
    {
        ObjectTreeTest::SetUp();
        m_pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 400, 400);
        m_pkButton = new RecObject("Btn", m_kJournal, m_pkPanel, 100, 100, 100, 50);
        m_pkBehaviour = new RecBehaviour("Bh", m_kJournal, m_pkButton);
        m_pkOther = new RecObject("Other", m_kJournal, m_pkPanel, 250, 100, 100, 50);
        Idle();
        m_kJournal.clear();
    }

    // The journal lines of one kind of event, in order.
    Journal Only(const std::string& kEvent) const
    {
        Journal aLines;
        for (const std::string& rkLine : m_kJournal)
        {
            const size_t uiDot = rkLine.find('.');
            const size_t uiEnd = rkLine.find(' ');
            if (rkLine.compare(uiDot + 1, uiEnd - uiDot - 1, kEvent) == 0)
            {
                aLines.push_back(rkLine);
            }
        }
        return aLines;
    }

    // The journal lines of one object, user events left out.
    Journal Of(const std::string& kName) const
    {
        Journal aLines;
        for (const std::string& rkLine : m_kJournal)
        {
            if ((rkLine.compare(0, kName.size() + 1, kName + ".") == 0) &&
                (rkLine.find(".UserEvent") == std::string::npos))
            {
                aLines.push_back(rkLine);
            }
        }
        return aLines;
    }

    // The journal lines that tell of a focus lost or got, in order.
    Journal FocusChanges() const
    {
        Journal aLines;
        for (const std::string& rkLine : m_kJournal)
        {
            if ((rkLine.find(".LoseFocus") != std::string::npos) || (rkLine.find(".GetFocus") != std::string::npos))
            {
                aLines.push_back(rkLine);
            }
        }
        return aLines;
    }

    void Click(int iX, int iY)
    {
        Down(iX, iY);
        Up(iX, iY);
    }

    RecComposite* m_pkPanel = nullptr;
    RecObject* m_pkButton = nullptr;
    RecBehaviour* m_pkBehaviour = nullptr;
    RecObject* m_pkOther = nullptr;
    zvtest::LogCapture m_kLog;
};

TEST_F(EventTest, PressAndReleaseOfferBehaviourThenObjectThenParentsAndClick)
{
    Down(120, 110);
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
    Up(121, 111);
    // Each event is first a user event of the focussed object (Btn); the
    // release also ends the drag that every press starts.
    EXPECT_EQ(m_kJournal, Journal({"Bh.UserEvent 7", "Btn.UserEvent 7", "P.UserEvent 7", "Bh.ButtonDown 120,110",
                                   "Btn.ButtonDown 120,110", "P.ButtonDown 120,110", "Bh.UserEvent 6",
                                   "Btn.UserEvent 6", "P.UserEvent 6", "Bh.ButtonUp 121,111", "Btn.ButtonUp 121,111",
                                   "P.ButtonUp 121,111", "Bh.Click 121,111", "Btn.Click 121,111", "P.Click 121,111",
                                   "Bh.DragEnd 121,111", "Btn.DragEnd 121,111", "P.DragEnd 121,111"}));
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    EXPECT_EQ(Handler().GetFocussedObject(), m_pkButton);
}

TEST_F(EventTest, HandledEventStopsTheOfferWhereItWasHandled)
{
    m_pkBehaviour->m_kRec.m_kHandled["ButtonDown"] = true;
    m_pkButton->m_kRec.m_kHandled["Click"] = true;
    Click(120, 110);
    EXPECT_EQ(Only("ButtonDown"), Journal({"Bh.ButtonDown 120,110"}));
    EXPECT_EQ(Only("Click"), Journal({"Bh.Click 120,110", "Btn.Click 120,110"}));
}

TEST_F(EventTest, ReleaseOutsideThePressedObjectGoesToTheObjectThereAndDoesNotClick)
{
    Down(120, 110);
    Up(260, 110);
    EXPECT_EQ(Only("ButtonUp"), Journal({"Other.ButtonUp 260,110", "P.ButtonUp 260,110"}));
    EXPECT_TRUE(Only("Click").empty());
}

TEST_F(EventTest, PressedObjectShrunkToNothingDoesNotClick)
{
    Down(120, 110);
    m_pkButton->SetWidth(0);
    m_pkRoot->UpdateInvalidation();
    Up(120, 110);
    EXPECT_TRUE(Only("Click").empty());
}

TEST_F(EventTest, QuickSecondClickIsADoubleClickFollowedByItsClick)
{
    Click(120, 110);
    Advance(299);
    Click(120, 110);
    Advance(100);
    Click(120, 110);
    EXPECT_EQ(Only("DoubleClick"), Journal({"Bh.DoubleClick 120,110", "Btn.DoubleClick 120,110",
                                            "P.DoubleClick 120,110", "Bh.DoubleClick 120,110",
                                            "Btn.DoubleClick 120,110", "P.DoubleClick 120,110"}));
    EXPECT_EQ(Only("Click").size(), 9u);
    // The last release: double click, click, drag end, three lines each.
    EXPECT_EQ(m_kJournal[m_kJournal.size() - 7], "P.DoubleClick 120,110") << "the click follows the double click";
    EXPECT_EQ(m_kJournal[m_kJournal.size() - 6], "Bh.Click 120,110");

    m_kJournal.clear();
    Advance(300);
    Click(120, 110);
    EXPECT_TRUE(Only("DoubleClick").empty());

    m_kJournal.clear();
    Advance(10);
    Click(270, 110);
    EXPECT_TRUE(Only("DoubleClick").empty()) << "a click on another object is no double click";
}

TEST_F(EventTest, DragBeyondTheThresholdSendsDragsButSuppressesTheClick)
{
    struct Case
    {
        int iDX;
        int iDY;
        bool bClick;
    };
    const Case akCases[] = {{39, 0, true}, {0, 39, true}, {40, 0, false}, {0, -40, false}};
    for (const Case& rkCase : akCases)
    {
        m_kJournal.clear();
        Advance(1000);
        Down(120, 110);
        MoveTo(120 + rkCase.iDX, 110 + rkCase.iDY);
        MoveTo(121, 111);
        Up(121, 111);
        SCOPED_TRACE(std::to_string(rkCase.iDX) + "," + std::to_string(rkCase.iDY));
        EXPECT_EQ(Only("Drag"), Journal({"Bh.Drag " + EventRecorder::Pos(rkCase.iDX, rkCase.iDY) + " " +
                                             EventRecorder::Pos(120 + rkCase.iDX, 110 + rkCase.iDY),
                                         "Btn.Drag " + EventRecorder::Pos(rkCase.iDX, rkCase.iDY) + " " +
                                             EventRecorder::Pos(120 + rkCase.iDX, 110 + rkCase.iDY),
                                         "P.Drag " + EventRecorder::Pos(rkCase.iDX, rkCase.iDY) + " " +
                                             EventRecorder::Pos(120 + rkCase.iDX, 110 + rkCase.iDY),
                                         "Bh.Drag " + EventRecorder::Pos(121 - 120 - rkCase.iDX, 111 - 110 - rkCase.iDY) +
                                             " 121,111",
                                         "Btn.Drag " + EventRecorder::Pos(121 - 120 - rkCase.iDX, 111 - 110 - rkCase.iDY) +
                                             " 121,111",
                                         "P.Drag " + EventRecorder::Pos(121 - 120 - rkCase.iDX, 111 - 110 - rkCase.iDY) +
                                             " 121,111"}));
        EXPECT_EQ(Only("Click").empty(), !rkCase.bClick);
        EXPECT_EQ(Only("DragEnd"), Journal({"Bh.DragEnd 121,111", "Btn.DragEnd 121,111", "P.DragEnd 121,111"}));
        EXPECT_EQ(Handler().GetDraggedObject(), nullptr);
    }
}

TEST_F(EventTest, LeavingThePressedObjectShowsItReleasedAndComingBackPressedAgain)
{
    Down(120, 110);
    MoveTo(260, 110);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    MoveTo(130, 110);
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
}

TEST_F(EventTest, HoldingStillSendsOneLongClickAtTheLastPositionAndTheReleaseStillClicks)
{
    Down(120, 110);
    MoveTo(125, 112);
    EXPECT_EQ(Handler().GetIdleTime(), 1000u);
    Advance(400);
    EXPECT_EQ(Handler().GetIdleTime(), 600u);
    Idle();
    EXPECT_TRUE(Only("LongClick").empty());
    Advance(600);
    EXPECT_EQ(Handler().GetIdleTime(), 0u);
    Idle();
    Advance(2000);
    Idle();
    EXPECT_EQ(Only("LongClick"), Journal({"Bh.LongClick 125,112", "Btn.LongClick 125,112", "P.LongClick 125,112"}));
    EXPECT_EQ(Handler().GetIdleTime(), 1000u) << "the long click of this press is over";
    Up(125, 112);
    EXPECT_EQ(Only("Click").size(), 3u);
}

TEST_F(EventTest, PressThatMovedTooFarGetsNoLongClick)
{
    Down(120, 110);
    MoveTo(160, 110);
    Advance(1000);
    Idle();
    EXPECT_TRUE(Only("LongClick").empty());
}

TEST_F(EventTest, RightButtonPressesAndClicksLikeTheLeftWithoutSettingTheLeftFlag)
{
    Mouse(ET_RBUTTONDOWN, 120, 110);
    Mouse(ET_RBUTTONUP, 120, 110);
    EXPECT_EQ(Only("ButtonDown").size(), 3u);
    EXPECT_EQ(Only("Click").size(), 3u);

    m_kJournal.clear();
    Mouse(ET_RBUTTONDOWN, 120, 110);
    Down(120, 110);
    EXPECT_EQ(Only("ButtonDown").size(), 6u) << "a left press during a right press is not a second left press";
    EXPECT_EQ(m_kLog.Count("Detected consecutive ET_LBUTTONDOWN events"), 0u);
}

TEST_F(EventTest, SecondLeftPressWithoutReleaseIsDiscardedWithAWarning)
{
    Down(120, 110);
    Down(260, 110);
    EXPECT_EQ(Only("ButtonDown").size(), 3u);
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
    EXPECT_EQ(m_kLog.Count("WARNING: CGUIEventHandler: Detected consecutive ET_LBUTTONDOWN events. Discarding. \n"),
              1u)
        << m_kLog.All();
}

TEST_F(EventTest, PointerMovesSendEnterLeaveAndMoveAndHighlight)
{
    MoveTo(120, 110);
    EXPECT_EQ(Handler().GetHighlightedObject(), m_pkButton);
    MoveTo(260, 110);
    EXPECT_EQ(Handler().GetHighlightedObject(), m_pkOther);
    EXPECT_EQ(m_kJournal,
              Journal({"Bh.UserEvent 4", "Btn.UserEvent 4", "P.UserEvent 4", "Bh.Enter 120,110", "Btn.Enter 120,110",
                       "P.Enter 120,110", "Bh.Move 120,110", "Btn.Move 120,110", "P.Move 120,110", "Bh.UserEvent 4",
                       "Btn.UserEvent 4", "P.UserEvent 4", "Bh.Leave 260,110",
                       "Btn.Leave 260,110", "P.Leave 260,110", "Other.Enter 260,110", "P.Enter 260,110",
                       "Other.Move 260,110", "P.Move 260,110"}));
}

TEST_F(EventTest, WheelDirectionAndExactShiftChooseTheScrollOperation)
{
    struct Case
    {
        float vDelta;
        unsigned int uiModifiers;
        const char* pcEvent;
    };
    const Case akCases[] = {
        {1.0f, 0, "ScrollUp"},
        {1.0f, CGUIEvent::GKM_SHIFT, "ScrollLeft"},
        {1.0f, CGUIEvent::GKM_SHIFT | CGUIEvent::GKM_CONTROL, "ScrollUp"},
        {-1.0f, 0, "ScrollDown"},
        {0.0f, 0, "ScrollDown"},
        {-1.0f, CGUIEvent::GKM_SHIFT, "ScrollRight"},
    };
    for (const Case& rkCase : akCases)
    {
        m_kJournal.clear();
        Mouse(ET_MOUSEWHEEL, 120, 110, rkCase.uiModifiers, rkCase.vDelta);
        EXPECT_EQ(Only(rkCase.pcEvent).size(), 3u) << rkCase.vDelta << " " << rkCase.uiModifiers;
    }
}

TEST_F(EventTest, UserEventSeesEveryEventFirstFromTheFocussedObjectUpAlsoWhenGreyedOut)
{
    ASSERT_EQ(Handler().GetFocussedObject(), m_pkButton);
    m_pkButton->SetGrayedOut(true);
    ASSERT_TRUE(m_pkButton->RequestFocus() == false);
    // Greying out took the focus away; hand it back without the checks.
    Handler().SetFocussedObject(m_pkButton);
    m_kJournal.clear();

    Key(ET_HOTKEYDOWN, GK_A);
    Mouse(DEPRECATED_ET_LBUTTONDBLCLK, 10, 10);
    EXPECT_EQ(m_kJournal, Journal({"Bh.UserEvent 12", "Btn.UserEvent 12", "P.UserEvent 12", "Bh.UserEvent 8",
                                   "Btn.UserEvent 8", "P.UserEvent 8"}));

    m_kJournal.clear();
    m_pkButton->m_kRec.m_kHandled["UserEvent"] = true;
    Key(ET_KEYDOWN, GK_PAGEUP);
    EXPECT_EQ(m_kJournal, Journal({"Bh.UserEvent 0", "Btn.UserEvent 0"}));
}

TEST_F(EventTest, KeysGoToTheFocussedObjectAndActionClicksIt)
{
    Key(ET_KEYDOWN, GK_A);
    Key(ET_CHAR, GK_A, 'a');
    Key(ET_KEYUP, GK_A);
    Key(ET_KEYDOWN, GK_PAGEDOWN);
    EXPECT_EQ(Only("KeyDown").front(), "Bh.KeyDown " + std::to_string(GK_A));
    EXPECT_EQ(Only("Char").size(), 3u);
    EXPECT_EQ(Only("Char").front(), "Bh.Char 97");
    EXPECT_EQ(Only("KeyUp").size(), 3u);
    EXPECT_EQ(Only("Decrease").size(), 3u);

    m_kJournal.clear();
    Key(ET_KEYDOWN, GK_ACTION);
    EXPECT_EQ(Only("Click"), Journal({"Bh.Click -1,-1", "Btn.Click -1,-1", "P.Click -1,-1"}));
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
    Key(ET_KEYUP, GK_ACTION);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
}

TEST_F(EventTest, EscapeShowsTheFocussedObjectPressedWithoutClickingAndKeyDownReleasesAPress)
{
    Key(ET_KEYDOWN, GK_ESCAPE);
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
    EXPECT_TRUE(Only("Click").empty());
    Key(ET_KEYUP, GK_ESCAPE);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);

    Key(ET_KEYDOWN, GK_ESCAPE);
    Key(ET_KEYDOWN, GK_B);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr) << "a key down with no button held releases the press";
}

TEST_F(EventTest, ModalDialogConfinesPointerInputExceptForItsExceptions)
{
    RecComposite* pkDialog = new RecComposite("D", m_kJournal, m_pkRoot, 500, 0, 200, 200);
    RecObject* pkOk = new RecObject("Ok", m_kJournal, pkDialog, 10, 10, 50, 50);
    m_pkRoot->UpdateInvalidation();
    Handler().SetModalDialog(pkDialog);
    EXPECT_EQ(Handler().GetFocussedObject(), pkOk) << "the focus moves into the dialog";
    m_kJournal.clear();

    Click(120, 110);
    EXPECT_TRUE(Only("ButtonDown").empty());
    EXPECT_TRUE(Only("Click").empty());
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);

    MoveTo(260, 110);
    EXPECT_EQ(Handler().GetHighlightedObject(), nullptr);
    EXPECT_EQ(Only("Enter"), Journal({"Other.Enter 260,110", "P.Enter 260,110"}))
        << "enter is sent outside the dialog too";

    Click(520, 20);
    EXPECT_EQ(Only("Click"), Journal({"Ok.Click 520,20", "D.Click 520,20"}));

    m_kJournal.clear();
    Handler().AddModalDialogException(m_pkPanel);
    Click(120, 110);
    EXPECT_EQ(Only("Click").size(), 3u);

    Handler().ReleaseModalDialog(pkDialog);
    EXPECT_EQ(Handler().GetCurrentModalDialog(), nullptr);
    Handler().ReleaseModalDialog(pkDialog);
    EXPECT_TRUE(m_kLog.Contains("CGUIEventHandler::ReleaseModalDialog: Trying to release a non-modal dialog."))
        << m_kLog.All();
}

TEST_F(EventTest, DestroyedModalDialogLeavesTheStack)
{
    RecComposite* pkFirst = new RecComposite("D1", m_kJournal, m_pkRoot, 500, 0, 200, 200);
    RecComposite* pkSecond = new RecComposite("D2", m_kJournal, m_pkRoot, 500, 250, 200, 200);
    new RecObject("InFirst", m_kJournal, pkFirst, 10, 10, 50, 50);
    Handler().SetModalDialog(pkFirst);
    Handler().SetModalDialog(pkSecond);
    EXPECT_EQ(Handler().GetCurrentModalDialog(), pkSecond);
    delete pkSecond;
    EXPECT_EQ(Handler().GetCurrentModalDialog(), pkFirst);
    delete pkFirst;
    EXPECT_EQ(Handler().GetCurrentModalDialog(), nullptr);
    m_kJournal.clear();
    Click(120, 110);
    EXPECT_EQ(Only("Click").size(), 3u);
}

TEST_F(EventTest, ExceptionCompositeIsKeptOnceAndLeavesTheListWhenDestroyed)
{
    RecComposite* pkDialog = new RecComposite("D", m_kJournal, m_pkRoot, 500, 0, 200, 200);
    RecComposite* pkTools = new RecComposite("T", m_kJournal, m_pkRoot, 500, 250, 200, 200);
    new RecObject("Tool", m_kJournal, pkTools, 10, 10, 50, 50);
    m_pkRoot->UpdateInvalidation();
    Handler().SetModalDialog(pkDialog);

    // Added twice, removed once: no longer an exception.
    Handler().AddModalDialogException(m_pkPanel);
    Handler().AddModalDialogException(m_pkPanel);
    Handler().RemoveModalDialogException(m_pkPanel);
    m_kJournal.clear();
    Click(120, 110);
    EXPECT_TRUE(Only("Click").empty());

    // A destroyed exception is forgotten: later tests against the list do not
    // reach it.
    Handler().AddModalDialogException(pkTools);
    Click(520, 270);
    EXPECT_EQ(Only("Click"), Journal({"Tool.Click 520,270", "T.Click 520,270"}));
    delete pkTools;
    m_kJournal.clear();
    Click(120, 110);
    EXPECT_TRUE(Only("Click").empty());
    EXPECT_FALSE(m_pkButton->IsClickable());
}

// A composite holds two modal dialogs, the one set first and the current one,
// while the focus lies in a modal exception beside it. Deleting the composite
// releases the first dialog while the current one is still whole: the current
// one draws no focus into itself, as its destruction has begun with the
// composite's, and the focus stays where it would be had the composite gone
// at once. No focus handler in the composite is told, so one that would close
// the composite never runs, and nothing is destroyed twice.
TEST_F(EventTest, DeletingACompositeThatHoldsTheModalDialogsTellsNoFocusHandlerAndKeepsTheFocus)
{
    for (const bool bCloses : {false, true})
    {
        SCOPED_TRACE(bCloses ? "a focus handler in the current dialog closes the composite" : "no handler acts");
        RecComposite* pkHolder = new RecComposite("H", m_kJournal, m_pkRoot, 400, 0, 400, 400);
        RecComposite* pkFirst = new RecComposite("M1", m_kJournal, pkHolder, 0, 0, 200, 200);
        new RecObject("W", m_kJournal, pkFirst, 10, 10, 50, 50);
        RecComposite* pkSecond = new RecComposite("M2", m_kJournal, pkHolder, 0, 200, 200, 200);
        RecObject* pkZ = new RecObject("Z", m_kJournal, pkSecond, 10, 10, 50, 50);
        RecComposite* pkException = new RecComposite("E", m_kJournal, m_pkRoot, 0, 400, 400, 80);
        RecObject* pkY = new RecObject("Y", m_kJournal, pkException, 10, 10, 50, 50);
        Handler().SetModalDialog(pkFirst);
        Handler().SetModalDialog(pkSecond);
        Handler().AddModalDialogException(pkException);
        ASSERT_TRUE(pkY->RequestFocus());
        if (bCloses)
        {
            pkZ->m_kRec.m_kActions["GetFocus"] = [pkHolder]() { delete pkHolder; };
        }
        m_kJournal.clear();

        delete pkHolder;

        EXPECT_EQ(m_kJournal, Journal({"H.Destroyed", "M1.Destroyed", "W.Destroyed", "M2.Destroyed", "Z.Destroyed"}));
        EXPECT_EQ(Handler().GetFocussedObject(), pkY);
        EXPECT_EQ(Handler().GetCurrentModalDialog(), nullptr);
        delete pkException;
    }
}

// The other way round: the focus lies in a modal exception inside the
// composite being deleted, and the release of the composite's modal dialog
// brings back a dialog that stays. The focus moves into that dialog, which
// the dying object that holds the focus can no longer refuse by claiming it,
// and none of the dying objects hears that it lost the focus: a handler that
// would close the composite never runs. The composite is deleted by pointer
// or, by its ID, by a load-dialog command.
TEST_F(EventTest, ADialogThatADeletionBringsBackTakesTheFocusWithoutTellingTheDyingObjects)
{
    const ObjectHandle_t HOLDER = static_cast<ObjectHandle_t>(41);
    const struct
    {
        const char* pcName;
        bool bByID;
        bool bClaims;
    } akCases[] = {{"deleted by pointer", false, false},
                   {"deleted by its ID", true, false},
                   {"the dying focus owner claims the focus", false, true}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        RecComposite* pkBelow = new RecComposite("M0", m_kJournal, m_pkRoot, 0, 400, 400, 80);
        RecObject* pkStays = new RecObject("Z0", m_kJournal, pkBelow, 10, 10, 50, 50);
        RecComposite* pkHolder = new RecComposite("H", m_kJournal, m_pkRoot, 400, 0, 400, 400, HOLDER);
        RecComposite* pkTop = new RecComposite("M1", m_kJournal, pkHolder, 0, 0, 200, 200);
        RecComposite* pkException = new RecComposite("E", m_kJournal, pkHolder, 0, 200, 200, 200);
        RecObject* pkX = new RecObject("X", m_kJournal, pkException, 10, 10, 50, 50);
        Handler().SetModalDialog(pkBelow);
        Handler().SetModalDialog(pkTop);
        Handler().AddModalDialogException(pkException);
        ASSERT_TRUE(pkX->RequestFocus());
        pkX->m_bClaimFocus = rkCase.bClaims;
        pkX->m_kRec.m_kActions["LoseFocus"] = [pkHolder]() { delete pkHolder; };
        m_kJournal.clear();

        if (rkCase.bByID)
        {
            CGUILoadDialogCmd kDelete("", NO_HANDLE, HOLDER);
            kDelete.Do();
        }
        else
        {
            delete pkHolder;
        }

        EXPECT_EQ(m_kJournal, Journal({"H.Destroyed", "M1.Destroyed", "Z0.GetFocus", "M0.GetFocus", "E.Destroyed",
                                       "X.Destroyed"}));
        EXPECT_EQ(Handler().GetFocussedObject(), pkStays);
        EXPECT_EQ(Handler().GetCurrentModalDialog(), pkBelow);
        Handler().ReleaseModalDialog(pkBelow);
        delete pkBelow;
    }
}

// The dialog that a deletion brings back holds the composite being deleted:
// its search for an object to focus passes over the dying objects and ends on
// one that stays, as it would had the composite gone at once.
TEST_F(EventTest, TheFocusSearchOfADialogThatADeletionBringsBackPassesOverTheDyingObjects)
{
    RecComposite* pkBelow = new RecComposite("M0", m_kJournal, m_pkRoot, 400, 0, 400, 400);
    RecComposite* pkHolder = new RecComposite("H", m_kJournal, pkBelow, 0, 0, 200, 400);
    RecComposite* pkTop = new RecComposite("M1", m_kJournal, pkHolder, 0, 0, 200, 200);
    new RecObject("K", m_kJournal, pkHolder, 10, 210, 50, 50);
    RecObject* pkStays = new RecObject("L", m_kJournal, pkBelow, 210, 10, 50, 50);
    RecComposite* pkException = new RecComposite("E", m_kJournal, m_pkRoot, 0, 400, 400, 80);
    RecObject* pkY = new RecObject("Y", m_kJournal, pkException, 10, 10, 50, 50);
    Handler().SetModalDialog(pkBelow);
    Handler().SetModalDialog(pkTop);
    Handler().AddModalDialogException(pkException);
    ASSERT_TRUE(pkY->RequestFocus());
    m_kJournal.clear();

    delete pkHolder;

    EXPECT_EQ(m_kJournal, Journal({"H.Destroyed", "M1.Destroyed", "Y.LoseFocus", "E.LoseFocus", "L.GetFocus",
                                   "M0.GetFocus", "K.Destroyed"}));
    EXPECT_EQ(Handler().GetFocussedObject(), pkStays);
    EXPECT_EQ(Handler().GetCurrentModalDialog(), pkBelow);
}

// A live composite P holds the composite H being deleted; H holds the current
// modal dialog M1 and a modal exception E with the focus on X. The release of
// M1 brings back the live dialog M0 beside P and moves the focus to Z0 in it.
// The dying X and E and their behaviours hear nothing, but P and its
// behaviour, which stay, are told that they lost the focus, and Z0 and M0 that
// they got it. H goes by pointer, by its ID through a load-dialog command,
// inside a second dying composite G between it and P (G deleted), and while
// P's handler, told of the loss, deletes P itself in the middle of H's
// deletion: H is let go, and nothing is used after it is freed.
TEST_F(EventTest, ALiveCompositeAroundADeletedHolderOfTheFocusIsToldThatItLostTheFocus)
{
    const ObjectHandle_t HOLDER = static_cast<ObjectHandle_t>(42);
    const struct
    {
        const char* pcName;
        bool bByID;
        bool bNested;
        bool bCloses;
    } akCases[] = {{"deleted by pointer", false, false, false},
                   {"deleted by its ID", true, false, false},
                   {"deleted inside a dying composite", false, true, false},
                   {"the live composite closes when told", false, true, true}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        RecComposite* pkBelow = new RecComposite("M0", m_kJournal, m_pkRoot, 0, 400, 400, 80);
        RecObject* pkStays = new RecObject("Z0", m_kJournal, pkBelow, 10, 10, 50, 50);
        RecComposite* pkLive = new RecComposite("P", m_kJournal, m_pkRoot, 400, 0, 400, 400);
        new RecBehaviour("Pb", m_kJournal, pkLive);
        RecComposite* pkNest = rkCase.bNested ? new RecComposite("G", m_kJournal, pkLive, 0, 0, 400, 400) : nullptr;
        RecComposite* pkHolder =
            new RecComposite("H", m_kJournal, rkCase.bNested ? pkNest : pkLive, 0, 0, 400, 400, HOLDER);
        RecComposite* pkTop = new RecComposite("M1", m_kJournal, pkHolder, 0, 0, 200, 200);
        RecComposite* pkException = new RecComposite("E", m_kJournal, pkHolder, 0, 200, 200, 200);
        new RecBehaviour("Eb", m_kJournal, pkException);
        RecObject* pkX = new RecObject("X", m_kJournal, pkException, 10, 10, 50, 50);
        new RecBehaviour("Xb", m_kJournal, pkX);
        Handler().SetModalDialog(pkBelow);
        Handler().SetModalDialog(pkTop);
        Handler().AddModalDialogException(pkException);
        ASSERT_TRUE(pkX->RequestFocus());
        bool bClosed = false;
        if (rkCase.bCloses)
        {
            pkLive->m_kRec.m_kActions["LoseFocus"] = [pkLive, &bClosed]() {
                bClosed = true;
                delete pkLive;
            };
        }
        m_kJournal.clear();

        if (rkCase.bNested)
        {
            delete pkNest;
        }
        else if (rkCase.bByID)
        {
            CGUILoadDialogCmd kDelete("", NO_HANDLE, HOLDER);
            kDelete.Do();
        }
        else
        {
            delete pkHolder;
        }

        EXPECT_EQ(FocusChanges(), Journal({"Pb.LoseFocus", "P.LoseFocus", "Z0.GetFocus", "M0.GetFocus"}));
        EXPECT_EQ(Handler().GetFocussedObject(), pkStays);
        EXPECT_EQ(Handler().GetCurrentModalDialog(), pkBelow);
        EXPECT_EQ(m_pkRoot->GetObjectByID(HOLDER, false), nullptr);
        Handler().ReleaseModalDialog(pkBelow);
        delete pkBelow;
        EXPECT_EQ(bClosed, rkCase.bCloses);
        if (!bClosed)
        {
            delete pkLive;
        }
    }
}

// A dialog's focus search that overrides FocusAny records that it ran.
class SearchedComposite : public RecComposite
{
public:
    using RecComposite::RecComposite;
    bool FocusAny() override
    {
        m_kRec.Record("FocusAny");
        return RecComposite::FocusAny();
    }
};

class SearchedObject : public RecObject
{
public:
    using RecObject::RecObject;
    bool FocusAny() override
    {
        m_kRec.Record("FocusAny");
        return RecObject::FocusAny();
    }
};

// The dialog M0 that a deletion brings back holds the composite H being
// deleted, beside the object L that stays. Its focus search asks no child of
// H, a plain object K or a composite G that both override FocusAny, whose
// destruction has begun with H's: their overrides never run, and the focus
// ends on L. H goes by pointer and by its ID through a load-dialog command.
TEST_F(EventTest, TheFocusSearchOfADialogThatADeletionBringsBackAsksNoDyingChild)
{
    const ObjectHandle_t HOLDER = static_cast<ObjectHandle_t>(43);
    for (const bool bByID : {false, true})
    {
        SCOPED_TRACE(bByID ? "deleted by its ID" : "deleted by pointer");
        SearchedComposite* pkBelow = new SearchedComposite("M0", m_kJournal, m_pkRoot, 400, 0, 400, 400);
        SearchedComposite* pkHolder = new SearchedComposite("H", m_kJournal, pkBelow, 0, 0, 200, 400, HOLDER);
        RecComposite* pkTop = new RecComposite("M1", m_kJournal, pkHolder, 0, 0, 200, 200);
        new SearchedObject("K", m_kJournal, pkHolder, 10, 210, 50, 50);
        SearchedComposite* pkInner = new SearchedComposite("G", m_kJournal, pkHolder, 100, 210, 100, 100);
        new SearchedObject("J", m_kJournal, pkInner, 10, 10, 50, 50);
        SearchedObject* pkStays = new SearchedObject("L", m_kJournal, pkBelow, 210, 10, 50, 50);
        RecComposite* pkException = new RecComposite("E", m_kJournal, m_pkRoot, 0, 400, 400, 80);
        RecObject* pkY = new RecObject("Y", m_kJournal, pkException, 10, 10, 50, 50);
        Handler().SetModalDialog(pkBelow);
        Handler().SetModalDialog(pkTop);
        Handler().AddModalDialogException(pkException);
        ASSERT_TRUE(pkY->RequestFocus());
        m_kJournal.clear();

        if (bByID)
        {
            CGUILoadDialogCmd kDelete("", NO_HANDLE, HOLDER);
            kDelete.Do();
        }
        else
        {
            delete pkHolder;
        }

        EXPECT_EQ(Only("FocusAny"), Journal({"M0.FocusAny", "L.FocusAny"}));
        EXPECT_EQ(Handler().GetFocussedObject(), pkStays);
        EXPECT_EQ(Handler().GetCurrentModalDialog(), pkBelow);
        Handler().ReleaseModalDialog(pkBelow);
        delete pkBelow;
        delete pkException;
    }
}

TEST_F(EventTest, ObjectDestroyedByItsOwnClickEndsTheOfferAndLeavesNoPointerBehind)
{
    RecObject* pkButton = m_pkButton;
    pkButton->m_kRec.m_kActions["Click"] = [pkButton]() { delete pkButton; };
    MoveTo(120, 110);
    Click(120, 110);
    EXPECT_EQ(Only("Click"), Journal({"Bh.Click 120,110", "Btn.Click 120,110"}));
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    EXPECT_EQ(Handler().GetFocussedObject(), nullptr);
    EXPECT_EQ(Handler().GetHighlightedObject(), nullptr);
    EXPECT_EQ(Handler().GetDraggedObject(), nullptr);

    m_kJournal.clear();
    MoveTo(260, 110);
    Click(260, 110);
    EXPECT_EQ(Only("Click").size(), 2u) << "the handler goes on with the rest of the tree";
}

TEST_F(EventTest, DisabledDispatchIgnoresEventsAndReenablingDropsTheUnreleasedPress)
{
    Down(120, 110);
    Handler().SetDisableEventHandling(true);
    m_kJournal.clear();
    Up(120, 110);
    Click(260, 110);
    EXPECT_TRUE(m_kJournal.empty());
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
    Handler().SetDisableEventHandling(false);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    EXPECT_EQ(Handler().GetDraggedObject(), nullptr);
    // Its drag ends where the press was last seen, so that no object is left
    // in the middle of a drag.
    EXPECT_EQ(m_kJournal, Journal({"Bh.DragEnd 120,110", "Btn.DragEnd 120,110", "P.DragEnd 120,110"}));

    // The release was never seen: the next tap is a new press, not a second one.
    m_kJournal.clear();
    Click(260, 110);
    EXPECT_EQ(m_kLog.CountLevel("WARNING: "), 0u) << m_kLog.All();
    EXPECT_EQ(Only("Click"), Journal({"Other.Click 260,110", "P.Click 260,110"}));
}

// A press whose release came while handling was off is forgotten whole when
// handling comes back, also the object it started on: a later press on a
// greyed-out label beside the button that slides onto the button neither shows
// the button pressed nor clicks it. The press is left by three roads: held on
// the button, slid off the button before the release, and held by a key.
TEST_F(EventTest, DroppedPressLeavesNoObjectThatALaterSlideCouldPressOrClick)
{
    struct Road
    {
        const char* pcName;
        std::function<void()> fnPress;
        std::function<void()> fnRelease;
    };
    const Road akRoads[] = {
        {"held on the button", [this]() { Down(120, 110); }, [this]() { Up(120, 110); }},
        {"slid off the button",
         [this]() {
             Down(120, 110);
             MoveTo(120, 200);
         },
         [this]() { Up(120, 200); }},
        {"held by a key", [this]() { Key(ET_KEYDOWN, GK_ESCAPE); }, [this]() { Key(ET_KEYUP, GK_ESCAPE); }},
    };
    RecObject* pkLabel = new RecObject("Label", m_kJournal, m_pkPanel, 50, 100, 45, 50);
    pkLabel->SetGrayedOut(true);
    m_pkRoot->UpdateInvalidation();
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        Idle();
        ASSERT_EQ(Handler().GetFocussedObject(), m_pkButton);
        rkRoad.fnPress();
        Handler().SetDisableEventHandling(true);
        rkRoad.fnRelease();
        Handler().SetDisableEventHandling(false);
        m_kJournal.clear();

        Down(90, 120);
        MoveTo(110, 120);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr);
        Up(110, 120);
        EXPECT_TRUE(Only("Click").empty());
        EXPECT_EQ(Only("ButtonUp"), Journal({"Bh.ButtonUp 110,120", "Btn.ButtonUp 110,120", "P.ButtonUp 110,120"}));
        Advance(1000);
    }
}

// A release that finds no object shown pressed still ends the press: the
// object the press started on is forgotten, so that the pointer coming back
// over it neither shows it pressed nor lets a press on the greyed-out label
// beside it that slides onto it click it. The press loses its pressed object
// by two roads: the pointer slid off the button, and handling switched on
// while it was on.
TEST_F(EventTest, ReleaseWithNoPressedObjectLeavesNoObjectThatALaterSlideCouldPressOrClick)
{
    struct Road
    {
        const char* pcName;
        std::function<void()> fnLoseThePressedObject;
        int iReleaseY;
    };
    const Road akRoads[] = {
        {"slid off the button", [this]() { MoveTo(120, 200); }, 200},
        {"handling switched on while on", [this]() { Handler().SetDisableEventHandling(false); }, 110},
    };
    RecObject* pkLabel = new RecObject("Label", m_kJournal, m_pkPanel, 50, 100, 45, 50);
    pkLabel->SetGrayedOut(true);
    m_pkRoot->UpdateInvalidation();
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        Down(120, 110);
        rkRoad.fnLoseThePressedObject();
        ASSERT_EQ(Handler().GetPressedObject(), nullptr);
        Up(120, rkRoad.iReleaseY);
        m_kJournal.clear();

        MoveTo(130, 120);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr) << "hovering over the button";
        Down(90, 120);
        MoveTo(110, 120);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr);
        Up(110, 120);
        EXPECT_TRUE(Only("Click").empty());
        Advance(1000);
    }
}

// A key release ends the key's press also when the pointer, moved off the
// object while the key was held, left no object shown pressed: the object the
// key pressed is forgotten, so that hovering over it later does not show it
// pressed and a press on the greyed-out label beside it that slides onto it
// does not click it. Roads: escape and action released on the label, and
// space released after the focus moved on to the other button.
TEST_F(EventTest, KeyReleaseWithNoPressedObjectLeavesNoObjectThatHoverOrASlideCouldPressOrClick)
{
    struct Road
    {
        const char* pcName;
        GUIKeyIdentifier_t eKey;
        bool bMoveFocus;
    };
    const Road akRoads[] = {
        {"escape", GK_ESCAPE, false},
        {"action", GK_ACTION, false},
        {"space, focus moved on", GK_SPACE, true},
    };
    RecObject* pkLabel = new RecObject("Label", m_kJournal, m_pkPanel, 50, 100, 45, 50);
    pkLabel->SetGrayedOut(true);
    m_pkRoot->UpdateInvalidation();
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        ASSERT_TRUE(m_pkButton->RequestFocus());
        MoveTo(120, 110);
        Key(ET_KEYDOWN, rkRoad.eKey);
        ASSERT_EQ(Handler().GetPressedObject(), m_pkButton);
        MoveTo(70, 120);
        ASSERT_EQ(Handler().GetPressedObject(), nullptr) << "the pointer left the button";
        if (rkRoad.bMoveFocus)
        {
            ASSERT_TRUE(m_pkOther->RequestFocus());
        }
        Key(ET_KEYUP, rkRoad.eKey);
        m_kJournal.clear();

        MoveTo(130, 120);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr) << "hovering over the button";
        Down(90, 120);
        MoveTo(110, 120);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr) << "a press on the label slid onto the button";
        Up(110, 120);
        EXPECT_TRUE(Only("Click").empty());
        Advance(1000);
    }
}

// A key press and a pointer press each end with their own release. A key held
// on the button is not clicked by a pointer press that starts on the
// greyed-out label and slides onto the button, with either pointer button; a
// key that goes down during a pointer press on the label neither lets that
// press click the button nor leaves the button pressed at its own release. A
// pointer release whose press was never seen does not click the key's object.
// A pointer press on the button itself keeps its click through a key going
// down and up.
TEST_F(EventTest, KeyAndPointerPressesEndWithTheirOwnRelease)
{
    struct Case
    {
        const char* pcName;
        std::function<void()> fnRun;
        Journal kClicks;
    };
    const Case akCases[] = {
        {"escape held, left press on the label slid onto the button",
         [this]() {
             Key(ET_KEYDOWN, GK_ESCAPE);
             Down(90, 120);
             MoveTo(110, 120);
             EXPECT_EQ(Handler().GetPressedObject(), nullptr);
             Up(110, 120);
             Key(ET_KEYUP, GK_ESCAPE);
         },
         {}},
        {"action held, pointer moved off, left press on the label slid onto the button",
         [this]() {
             Key(ET_KEYDOWN, GK_ACTION);
             m_kJournal.clear();
             MoveTo(300, 300);
             Down(90, 120);
             MoveTo(110, 120);
             EXPECT_EQ(Handler().GetPressedObject(), nullptr);
             Up(110, 120);
             Key(ET_KEYUP, GK_ACTION);
         },
         {}},
        {"space held, right press on the label slid onto the button",
         [this]() {
             Key(ET_KEYDOWN, GK_SPACE);
             m_kJournal.clear();
             Mouse(ET_RBUTTONDOWN, 90, 120);
             MoveTo(110, 120);
             Mouse(ET_RBUTTONUP, 110, 120);
             Key(ET_KEYUP, GK_SPACE);
         },
         {}},
        {"escape down and up during a press on the label",
         [this]() {
             Down(90, 120);
             Key(ET_KEYDOWN, GK_ESCAPE);
             Key(ET_KEYUP, GK_ESCAPE);
             EXPECT_EQ(Handler().GetPressedObject(), nullptr) << "the key is up, the press on the label goes on";
             MoveTo(110, 120);
             EXPECT_EQ(Handler().GetPressedObject(), nullptr);
             Up(110, 120);
         },
         {}},
        {"action down during a press on the label, slid onto the button",
         [this]() {
             Down(90, 120);
             Key(ET_KEYDOWN, GK_ACTION);
             MoveTo(110, 120);
             Up(110, 120);
             Key(ET_KEYUP, GK_ACTION);
         },
         {"Bh.Click -1,-1", "Btn.Click -1,-1", "P.Click -1,-1"}},
        {"action held, a release of either button without its press",
         [this]() {
             Key(ET_KEYDOWN, GK_ACTION);
             m_kJournal.clear();
             MoveTo(120, 110);
             Up(120, 110);
             Key(ET_KEYDOWN, GK_ESCAPE);
             Mouse(ET_RBUTTONUP, 120, 110);
             Key(ET_KEYUP, GK_ACTION);
             Key(ET_KEYUP, GK_ESCAPE);
         },
         {}},
        {"escape down and up during a press on the button",
         [this]() {
             Down(120, 110);
             Key(ET_KEYDOWN, GK_ESCAPE);
             Key(ET_KEYUP, GK_ESCAPE);
             Up(125, 115);
         },
         {"Bh.Click 125,115", "Btn.Click 125,115", "P.Click 125,115"}},
    };
    RecObject* pkLabel = new RecObject("Label", m_kJournal, m_pkPanel, 50, 100, 45, 50);
    pkLabel->SetGrayedOut(true);
    m_pkRoot->UpdateInvalidation();
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        Advance(1000);
        ASSERT_TRUE(m_pkButton->RequestFocus());
        m_kJournal.clear();
        rkCase.fnRun();
        EXPECT_EQ(Only("Click"), rkCase.kClicks);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    }
}

// Presses that end where they belong keep their outcome: the release of a
// press that left its object and came back, or lost its pressed object and
// regained it, clicks; a drag across the other button and back does not; a
// release on the other button clicks nothing, and the next tap there clicks
// it; a key on the focussed button clicks it with the pointer on it.
TEST_F(EventTest, PressesThatEndWhereTheyBelongKeepTheirClicks)
{
    struct Case
    {
        const char* pcName;
        std::function<void()> fnRun;
        Journal kClicks;
    };
    const Case akCases[] = {
        {"slid out and back in",
         [this]() {
             Down(120, 110);
             MoveTo(120, 90);
             MoveTo(125, 115);
             Up(125, 115);
         },
         {"Bh.Click 125,115", "Btn.Click 125,115", "P.Click 125,115"}},
        {"pressed object lost and regained",
         [this]() {
             Down(120, 110);
             Handler().SetDisableEventHandling(false);
             MoveTo(125, 115);
             Up(125, 115);
         },
         {"Bh.Click 125,115", "Btn.Click 125,115", "P.Click 125,115"}},
        {"dragged across the other button and back",
         [this]() {
             Down(190, 110);
             MoveTo(260, 110);
             MoveTo(190, 110);
             Up(190, 110);
         },
         {}},
        {"released on the other button, then a tap there",
         [this]() {
             Down(120, 110);
             Up(260, 110);
             Advance(1000);
             Click(260, 110);
         },
         {"Other.Click 260,110", "P.Click 260,110"}},
        {"action key with the pointer on the focussed button",
         [this]() {
             ASSERT_TRUE(m_pkButton->RequestFocus());
             MoveTo(120, 110);
             Key(ET_KEYDOWN, GK_ACTION);
             Key(ET_KEYUP, GK_ACTION);
         },
         {"Bh.Click -1,-1", "Btn.Click -1,-1", "P.Click -1,-1"}},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        Advance(1000);
        m_kJournal.clear();
        rkCase.fnRun();
        EXPECT_EQ(Only("Click"), rkCase.kClicks);
        EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    }
}

// Handling switched on while it is on (a second transition ends after the
// first) only lets the pressed object go: the press under way goes on, its drag
// reaches its end, and a drag makes no click.
TEST_F(EventTest, SwitchingHandlingOnWhileItIsOnKeepsAHeldDragGoing)
{
    Down(110, 110);
    MoveTo(150, 110);
    Handler().SetDisableEventHandling(false);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    EXPECT_EQ(Handler().GetDraggedObject(), m_pkButton);
    MoveTo(190, 110);
    Up(190, 110);
    EXPECT_EQ(Of("Btn"), Journal({"Btn.ButtonDown 110,110", "Btn.Drag 40,0 150,110", "Btn.Drag 40,0 190,110",
                                  "Btn.ButtonUp 190,110", "Btn.DragEnd 190,110"}));
    EXPECT_EQ(m_kLog.CountLevel("WARNING: "), 0u) << m_kLog.All();
}

TEST_F(EventTest, ExecuteClickHandlerClicksAtTheCentreAndKeepsThePressedObject)
{
    Key(ET_KEYDOWN, GK_ESCAPE);
    ASSERT_EQ(Handler().GetPressedObject(), m_pkButton);
    m_pkOther->m_kRec.m_kHandled["Click"] = true;
    EXPECT_TRUE(Handler().ExecuteClickHandler(m_pkOther));
    EXPECT_FALSE(Handler().ExecuteClickHandler(nullptr));
    EXPECT_EQ(Only("Click"), Journal({"Other.Click 300,125"}));
    EXPECT_EQ(Handler().GetPressedObject(), m_pkButton);
}


TEST_F(EventTest, ExceptionFromAHandlerLeavesNoCurrentEventBehind)
{
    m_pkButton->m_kRec.m_kActions["Click"] = []() { throw CGUIException(); };
    Down(120, 110);
    EXPECT_THROW(Up(120, 110), CGUIException);
    EXPECT_EQ(Handler().GetCurrentEvent(), nullptr);
    m_pkButton->m_kRec.m_kActions.clear();
    m_kJournal.clear();
    Click(270, 110);
    EXPECT_EQ(Only("Click").size(), 2u);
}

TEST_F(EventTest, SimulatedClickThatDestroysThePreviouslyPressedObjectLeavesNoneBehind)
{
    Key(ET_KEYDOWN, GK_ESCAPE);
    ASSERT_EQ(Handler().GetPressedObject(), m_pkButton);
    RecObject* pkButton = m_pkButton;
    m_pkOther->m_kRec.m_kActions["Click"] = [pkButton]() { delete pkButton; };
    Handler().ExecuteClickHandler(m_pkOther);
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
}


TEST_F(EventTest, PressOnAnObjectThatItsFocusHandlerDestroysOffersNothingFurther)
{
    RecObject* pkOther = m_pkOther;
    pkOther->m_kRec.m_kActions["GetFocus"] = [pkOther]() { delete pkOther; };
    Down(260, 110);
    EXPECT_EQ(Only("ButtonDown"), Journal()) << "the destroyed object is not offered the press";
    EXPECT_EQ(Handler().GetPressedObject(), nullptr);
    Up(260, 110);
    EXPECT_TRUE(Only("Click").empty());
}

} // namespace
