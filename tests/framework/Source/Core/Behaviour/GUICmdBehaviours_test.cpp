// Command behaviours, the composite behaviour and the input behaviours, driven
// through the event handler and the manual clock.
#include <gtest/gtest.h>

#include "../Command/DynamicsFixture.h"
#include "GUIAutoRepeatBehaviour.h"
#include "GUICallAPICmd.h"
#include "GUICompositeBehaviour.h"
#include "GUIConditionalBehaviour.h"
#include "GUIDataPool.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIHotkeysBehaviour.h"
#include "GUIKeyboardBehaviour.h"
#include "GUIMultiCmdBehaviour.h"
#include "GUIObjectStateBehaviour.h"
#include "GUISingleCmdBehaviour.h"
#include "GUIStreamingException.h"
#include "StringText.h"
#include "XmlTextWriter.h"
#include "../Control/RecordingFont.h"

using kerneltest::Journal;
using kerneltest::RecBehaviour;
using kerneltest::RecComposite;
using kerneltest::RecObject;

namespace
{

// Wraps a CGUICallAPICmd with the given name and an empty argument. When run it shows in the
// journal as "API name()".
CGUICommandPtr Api(const char* pcName)
{
    return CGUICommandPtr(new CGUICallAPICmd(pcName, ""));
}

// Fixture with a 400 by 300 panel (handle 5) holding a 100 by 40 button at 10,10 (handle 6). The
// journal is cleared after Idle so each test starts from an empty journal.
class BehaviourTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkPanel = new RecComposite("Panel", m_kJournal, m_pkRoot, 0, 0, 400, 300, static_cast<ObjectHandle_t>(5));
        m_pkButton = new RecObject("Button", m_kJournal, m_pkPanel, 10, 10, 100, 40, static_cast<ObjectHandle_t>(6));
        Idle();
        m_kJournal.clear();
    }
    // The default point 50,30 lies inside the button. Pass(0) comes before any journal check, so
    // queued commands have had their turn.
    void Click(int iX = 50, int iY = 30)
    {
        Down(iX, iY);
        Up(iX, iY);
        Pass(0);
    }
    // The clicks and application calls of the journal.
    Journal Clicks() const
    {
        Journal kResult;
        for (const std::string& rkLine : m_kJournal)
        {
            // Keeps lines that contain ".Click " and lines that start with "API ". An rfind from
            // position 0 is a prefix test.
            if ((rkLine.find(".Click ") != std::string::npos) || (rkLine.rfind("API ", 0) == 0))
            {
                kResult.push_back(rkLine);
            }
        }
        return kResult;
    }

    RecComposite* m_pkPanel = nullptr;
    RecObject* m_pkButton = nullptr;
};

TEST_F(BehaviourTest, ASingleCommandBehaviourQueuesItsCommandAndTheObjectStillSeesTheClick)
{
    CGUISingleCmdBehaviour* pkBehaviour = new CGUISingleCmdBehaviour();
    pkBehaviour->SetCmdForBehaviour(Api("Clicked"), BT_CLICK);
    m_pkButton->SetBehaviour(pkBehaviour);
    Click();
    // The button and then its panel see the click before the queued command runs.
    EXPECT_EQ(Clicks(), Journal({"Button.Click 50,30", "Panel.Click 50,30", "API Clicked()"}));
    m_kJournal.clear();
    Click();
    EXPECT_EQ(Clicks(), Journal({"Button.Click 50,30", "Panel.Click 50,30", "API Clicked()"}))
        << "the same command is queued again";
}

TEST_F(BehaviourTest, ScrollingSidewaysSendsTheWheelKindsAndNeverMoveOrUserEvents)
{
    CGUIMultiCmdBehaviour* pkBehaviour = new CGUIMultiCmdBehaviour();
    pkBehaviour->SetCmdForBehaviour(Api("Up"), BT_WHEEL_UP);
    pkBehaviour->SetCmdForBehaviour(Api("Down"), BT_WHEEL_DOWN);
    pkBehaviour->SetCmdForBehaviour(Api("Move"), BT_MOUSE_MOVE);
    pkBehaviour->SetCmdForBehaviour(Api("User"), BT_USER_EVENT);
    m_pkButton->SetBehaviour(pkBehaviour);
    // A sideways scroll to the left sends the WHEEL_UP command, and one to the right sends
    // WHEEL_DOWN.
    pkBehaviour->DoScrollLeft(0, 0);
    pkBehaviour->DoScrollRight(0, 0);
    pkBehaviour->DoMouseMove(0, 0);
    CGUIEvent kEvent(ET_KEYDOWN, 0);
    // A key-down event handed in as a user event. Like the mouse move, it sends no command,
    // although commands are set for both.
    pkBehaviour->DoUserEvent(&kEvent);
    Pass(0);
    EXPECT_EQ(m_kJournal, Journal({"API Up()", "API Down()"}));
}

TEST_F(BehaviourTest, ACompositeStopsAtTheFirstMemberThatHandlesButDecreaseReachesAll)
{
    CGUICompositeBehaviour* pkComposite = new CGUICompositeBehaviour();
    RecBehaviour* pkFirst = new RecBehaviour("First", m_kJournal);
    RecBehaviour* pkSecond = new RecBehaviour("Second", m_kJournal);
    // First is added twice, the second time with true. The journal shows it was called only once.
    pkComposite->AddBehaviour(pkFirst, false);
    pkComposite->AddBehaviour(pkSecond, false);
    pkComposite->AddBehaviour(pkFirst, true);
    m_pkButton->SetBehaviour(pkComposite);
    m_kJournal.clear();
    // First handles clicks and Second handles Decrease. The click stops at First, while Decrease
    // reaches First and then Second.
    pkFirst->m_kRec.m_kHandled["Click"] = true;
    pkSecond->m_kRec.m_kHandled["Decrease"] = true;
    EXPECT_TRUE(pkComposite->DoClick(1, 2));
    EXPECT_TRUE(pkComposite->Decrease());
    // OnShow reaches neither member, as the journal shows.
    pkComposite->OnShow();
    EXPECT_EQ(m_kJournal, Journal({"First.Click 1,2", "First.Decrease", "Second.Decrease"}))
        << "added once; OnShow is not passed on";
    EXPECT_EQ(pkFirst->GetAssociatedObject(), m_pkButton) << "a member acts for the composite's object";
}

TEST_F(BehaviourTest, AMemberThatDeletesTheObjectEndsTheDispatchAtOnce)
{
    CGUICompositeBehaviour* pkComposite = new CGUICompositeBehaviour();
    RecBehaviour* pkFirst = new RecBehaviour("First", m_kJournal);
    pkComposite->AddBehaviour(pkFirst, false);
    pkComposite->AddBehaviour(new RecBehaviour("Second", m_kJournal), false);
    m_pkButton->SetBehaviour(pkComposite);
    m_kJournal.clear();
    RecObject* pkButton = m_pkButton;
    pkFirst->m_kRec.m_kHandled["Drag"] = true;
    // The pointer is copied into the action, so the action deletes the button even though
    // m_pkButton is a fixture member.
    pkFirst->m_kRec.m_kActions["Drag"] = [pkButton]() { delete pkButton; };
    EXPECT_TRUE(pkComposite->DoDrag(1, 1, 2, 2));
    // Deleting the button deletes its composite and both members. Second never sees the drag, so
    // the dispatch ends as soon as First's action returns.
    EXPECT_EQ(m_kJournal, Journal({"First.Drag 1,1 2,2", "Button.Destroyed", "First.Destroyed", "Second.Destroyed"}));
}

TEST_F(BehaviourTest, MembersLeaveTheirObjectsAndDieWhenTheyLeaveTheComposite)
{
    RecBehaviour* pkMember = new RecBehaviour("Member", m_kJournal, m_pkPanel);
    CGUICompositeBehaviour* pkComposite = new CGUICompositeBehaviour();
    m_pkButton->SetBehaviour(pkComposite);
    // Adding the member takes it from the panel, which is left with no behaviour, and the member
    // is not deleted.
    pkComposite->AddBehaviour(pkMember, false);
    EXPECT_EQ(m_pkPanel->GetBehaviour(), nullptr) << "taken away from its object, not deleted";
    EXPECT_EQ(pkComposite->GetBehaviours().GetQuantity(), 1u);
    m_kJournal.clear();
    // Removing the member from the composite deletes it.
    pkComposite->RemoveBehaviour(pkMember);
    EXPECT_EQ(m_kJournal, Journal({"Member.Destroyed"}));
    EXPECT_TRUE(pkComposite->GetBehaviours().IsEmpty());
}

TEST_F(BehaviourTest, AConditionalBehaviourComparesTheCellConvertedToTheStoredType)
{
    CGUIDataPool::Init();
    // Four data pool cells, with cell 2 holding the text "5" while the behaviour's value is the
    // integer 5.
    CGUIDataPool::SetNOFDataPoolResources(4);
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(2), CGUIValue("5"));
    CGUIConditionalBehaviour* pkBehaviour = new CGUIConditionalBehaviour();
    pkBehaviour->SetValue(CGUIValue(5));
    pkBehaviour->SetTrueCommand(Api("True"));
    pkBehaviour->SetFalseCommand(Api("False"));
    m_pkButton->SetBehaviour(pkBehaviour);
    // With data pool ID 0 no command is queued.
    pkBehaviour->ExecuteCommand(BT_CLICK);
    Pass(0);
    EXPECT_TRUE(m_kJournal.empty()) << "data pool ID 0 does nothing";

    pkBehaviour->SetDataPoolID(static_cast<DataPoolResource_t>(2));
    // "5" converted to an integer equals 5, so the click queues True. The double click that
    // follows adds nothing to the journal.
    pkBehaviour->ExecuteCommand(BT_CLICK);
    pkBehaviour->ExecuteCommand(BT_DOUBLE_CLICK);
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(2), CGUIValue(6));
    // Cell 2 now holds 6, which differs from 5, so the click queues False.
    pkBehaviour->ExecuteCommand(BT_CLICK);
    Pass(0);
    EXPECT_EQ(m_kJournal, Journal({"API True()", "API False()"}));
    // The clone is a plain decorator and, being unbound, is deleted here directly.
    CGUIBehaviourDecorator* pkClone = pkBehaviour->Clone();
    EXPECT_EQ(dynamic_cast<CGUICmdBehaviour*>(pkClone), nullptr) << "a plain decorator";
    delete pkClone;
}

TEST_F(BehaviourTest, RecordsOfTheCommandBehavioursAreReadAsWritten)
{
    // Three different command behaviours in one composite, each with settings that can be checked
    // after the read.
    CGUICompositeBehaviour kComposite;
    CGUISingleCmdBehaviour* pkSingle = new CGUISingleCmdBehaviour();
    pkSingle->SetCmdForBehaviour(Api("One"), BT_LONG_CLICK);
    CGUIMultiCmdBehaviour* pkMulti = new CGUIMultiCmdBehaviour();
    pkMulti->SetCmdForBehaviour(Api("Hide"), BT_ONHIDE);
    CGUIConditionalBehaviour* pkConditional = new CGUIConditionalBehaviour();
    pkConditional->SetDataPoolID(static_cast<DataPoolResource_t>(3));
    pkConditional->SetValue(CGUIValue(7));
    pkConditional->SetFalseCommand(Api("No"));
    kComposite.AddBehaviour(pkSingle, false);
    kComposite.AddBehaviour(pkMulti, false);
    kComposite.AddBehaviour(pkConditional, false);
    std::string kText;
    {
        // The text is taken while the writer still exists.
        zvtest::XmlTextWriter kWriter;
        kComposite.WriteToStream(true);
        kText = kWriter.Text();
    }
    CGUIBehaviourDecorator* pkRead = nullptr;
    // The factory chooses each member's class from the record.
    zvtest::ReadXmlText(kText, [&]() { pkRead = Factories().LoadBehaviourFromStream(); });
    ASSERT_NE(pkRead, nullptr);
    // Binding the read composite to the button gives the button ownership of it.
    m_pkButton->SetBehaviour(pkRead);
    const CGUICompositeBehaviour::BehaviourList& rkMembers =
        static_cast<CGUICompositeBehaviour*>(pkRead)->GetBehaviours();
    ASSERT_EQ(rkMembers.GetQuantity(), 3u);
    CGUISingleCmdBehaviour* pkReadSingle = dynamic_cast<CGUISingleCmdBehaviour*>(*rkMembers.GetAt(0));
    ASSERT_NE(pkReadSingle, nullptr);
    EXPECT_EQ(pkReadSingle->GetBehaviourType(), BT_LONG_CLICK);
    CGUIMultiCmdBehaviour* pkReadMulti = dynamic_cast<CGUIMultiCmdBehaviour*>(*rkMembers.GetAt(1));
    ASSERT_NE(pkReadMulti, nullptr);
    EXPECT_TRUE(pkReadMulti->GetCommand(BT_ONHIDE));
    EXPECT_FALSE(pkReadMulti->GetCommand(BT_CLICK));
    CGUIConditionalBehaviour* pkReadConditional = dynamic_cast<CGUIConditionalBehaviour*>(*rkMembers.GetAt(2));
    ASSERT_NE(pkReadConditional, nullptr);
    // The value is read back as an integer, not as text, so the conditional's comparison type
    // survives the round trip.
    EXPECT_EQ(pkReadConditional->GetValue().GetType(), CGUIValue::VOK_INT) << "the value keeps its type";
    EXPECT_EQ(pkReadConditional->GetValue().ToInt(), 7);
    EXPECT_FALSE(pkReadConditional->GetTrueCommand());
    EXPECT_TRUE(pkReadConditional->GetFalseCommand());

    // A multi-command record with class version 1 is refused with a streaming exception.
    EXPECT_THROW(zvtest::ReadXmlText("<GUIMultiCmdBehaviour/><BehaviourClassID>-1</BehaviourClassID>"
                                     "<ClassVersion>1</ClassVersion>",
                                     [&]() { Factories().LoadBehaviourFromStream(); }),
                 CGUIStreamingException)
        << "a multi-command record below version 2";
}

TEST_F(BehaviourTest, AutoRepeatClicksAfterTheDelayAndOnceAnIntervalAndEatsTheReleaseClick)
{
    // Uses the behaviour's default delay and interval.
    m_pkButton->SetBehaviour(new CGUIAutoRepeatBehaviour());
    Down(50, 30);
    // Repeat clicks come at 1100 and 1200 ms, at the button's centre: x = 10 + 100 / 2 = 60, y =
    // 10 + 40 / 2 = 30.
    RunFor(1250, 50);
    Up(50, 30);
    EXPECT_EQ(Clicks(), Journal({"Button.Click 60,30", "Panel.Click 60,30", "Button.Click 60,30",
                                 "Panel.Click 60,30"}))
        << "at 1100 and 1200 ms, at the object's centre; none on release";
    m_kJournal.clear();
    Down(50, 30);
    // Released after 300 ms, before any repeat: one ordinary click at the press point.
    RunFor(300, 50);
    Up(50, 30);
    EXPECT_EQ(Clicks(), Journal({"Button.Click 50,30", "Panel.Click 50,30"})) << "a short press is one click";
}

TEST_F(BehaviourTest, AutoRepeatOnLongClickGivesNoClickForAShortPress)
{
    zvtest::XmlStreamBuilder kB;
    kB.CommentTag("GUIAutoRepeatBehaviour").Int("BehaviourClassID", -7).ClassVersion(2);
    // With UseLongClick set, a press shorter than the 1000 ms delay leads to no click at all.
    kB.Bool("UseLongClick", true).UInt("InitialDelay", 1000).UInt("Interval", 100).Int("RepeatPhases", 0);
    kB.CommentTag("/GUIAutoRepeatBehaviour");
    CGUIBehaviourDecorator* pkRead = nullptr;
    zvtest::ReadXmlText(kB.Text(), [&]() { pkRead = Factories().LoadBehaviourFromStream(); });
    ASSERT_NE(pkRead, nullptr);
    m_pkButton->SetBehaviour(pkRead);
    Down(50, 30);
    RunFor(300, 50);
    Up(50, 30);
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(BehaviourTest, HotkeysClickMappedChildrenAndQueueCommands)
{
    CGUIHotkeysBehaviour* pkHotkeys = new CGUIHotkeysBehaviour(false);
    // ACTION clicks child 6 and ESCAPE queues Back. The first LEFT entry is inactive, so the later
    // LEFT entry with Never is not reached, and RIGHT names object 99, which does not exist.
    pkHotkeys->AddHotKeyMap(GK_ACTION, 0, false, static_cast<ObjectHandle_t>(6), false, CGUICommandPtr(), true);
    pkHotkeys->AddHotKeyMap(GK_ESCAPE, 0, false, NO_HANDLE, false, Api("Back"), true);
    pkHotkeys->AddHotKeyMap(GK_LEFT, 0, false, static_cast<ObjectHandle_t>(6), false, CGUICommandPtr(), false);
    pkHotkeys->AddHotKeyMap(GK_LEFT, 0, false, static_cast<ObjectHandle_t>(6), false, Api("Never"), true);
    pkHotkeys->AddHotKeyMap(GK_RIGHT, 0, false, static_cast<ObjectHandle_t>(99), false, CGUICommandPtr(), true);
    m_pkPanel->SetBehaviour(pkHotkeys);
    // The button handles the click, so the hotkey that clicks it reports true.
    m_pkButton->m_kRec.m_kHandled["Click"] = true;
    EXPECT_TRUE(pkHotkeys->DoKeyDown(GK_ACTION, CGUIEvent::GKM_SHIFT)) << "any modifiers without the check";
    EXPECT_TRUE(pkHotkeys->DoKeyDown(GK_ESCAPE, 0));
    EXPECT_FALSE(pkHotkeys->DoKeyDown(GK_LEFT, 0)) << "an inactive entry ends the search";
    EXPECT_FALSE(pkHotkeys->DoKeyDown(GK_RIGHT, 0));
    Pass(0);
    // The mapped child is clicked at -1,-1, not at a real point.
    EXPECT_EQ(m_kJournal, Journal({"Button.Click -1,-1", "API Back()"}));
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIHotkeysBehaviour::HandleHotKeyContent: The mapped object with ID 99 for "
                                "the key content "))
        << m_kLog.All();
    // Only the missing object 99 is logged. The ESCAPE entry has no object and a command, and logs
    // no error.
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 1u) << "the command entry without object reports nothing";
}

TEST_F(BehaviourTest, AnOnScreenKeySendsKeysAndCharactersToItsTarget)
{
    const struct
    {
        unsigned int uiCode;
        std::string kExpected;
    } akCases[] = {{0x2192, "Target.KeyDown " + std::to_string(GK_RIGHT)},
                   {0x41, "Target.Char 65"},
                   {8, "Target.KeyDown " + std::to_string(GK_BACKSPACE)},
                   {127, "Target.KeyDown " + std::to_string(GK_DELETE)}};
    // Target 9 is a recording object, not an edit field.
    new RecObject("Target", m_kJournal, m_pkRoot, 500, 0, 10, 10, static_cast<ObjectHandle_t>(9));
    for (const auto& rkCase : akCases)
    {
        m_kJournal.clear();
        CGUIKeyboardBehaviour kKey(rkCase.uiCode, static_cast<ObjectHandle_t>(9));
        kKey.DoClick(0, 0);
        EXPECT_EQ(m_kJournal, Journal({rkCase.kExpected}));
    }
    // A target that is no edit field is warned about and served all the same,
    // once per key; an edit field is served without a word.
    const char* const pcNoEdit = "WARNING: CGUIKeyboard::HandleKey: Target object (ID: 9) is not of type CGUIEdit \n";
    // One warning for each of the four keys.
    EXPECT_EQ(std::size(akCases), m_kLog.Count(pcNoEdit)) << m_kLog.All();
    controltest::RecordingFont kFont;
    // An edit field with handle 10 that gets the character directly.
    CGUIEdit* pkEdit = new CGUIEdit(m_pkRoot, 500, 20, 100, 20, Vok_String(""), CGUIEdit::AC_ALL,
                                    static_cast<ObjectHandle_t>(10));
    m_kLog.Clear();
    CGUIKeyboardBehaviour kToEdit(0x41, static_cast<ObjectHandle_t>(10));
    kToEdit.DoClick(0, 0);
    EXPECT_EQ("A", zvtest::Utf8(pkEdit->GetLabel()->GetText())) << m_kLog.All();
    EXPECT_EQ(0u, m_kLog.CountLevel("WARNING: ")) << m_kLog.All();
    // No object with ID 77 exists, so the key only produces a warning.
    CGUIKeyboardBehaviour kLost(0x41, static_cast<ObjectHandle_t>(77));
    kLost.HandleKey(0x41);
    EXPECT_TRUE(m_kLog.Contains("WARNING: CGUIKeyboard::HandleKey: No target object found with ID 77\n"))
        << m_kLog.All();
}

TEST_F(BehaviourTest, StateVisualsAndTabSwitchBehavioursChangeOtherObjectsOnAClick)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkPanel, 0, 100, 10, 10, static_cast<ObjectHandle_t>(21));
    RecObject* pkB = new RecObject("B", m_kJournal, m_pkPanel, 0, 120, 10, 10, static_cast<ObjectHandle_t>(22));
    pkA->SetInvisible(true);
    // Each click toggles object 21's visibility: hidden, then shown, then hidden again.
    CGUIObjectStateBehaviour kToggle(static_cast<ObjectHandle_t>(21), true, false, true, false, false);
    kToggle.DoClick(0, 0);
    EXPECT_FALSE(pkA->IsInvisible());
    kToggle.DoClick(0, 0);
    EXPECT_TRUE(pkA->IsInvisible());

    // Switching the panel's tab to object 22 hides the panel's other children and shows 22.
    CGUITabSwitchBehaviour kTab(static_cast<ObjectHandle_t>(5), static_cast<ObjectHandle_t>(22));
    kTab.DoClick(0, 0);
    EXPECT_TRUE(m_pkButton->IsInvisible());
    EXPECT_TRUE(pkA->IsInvisible());
    EXPECT_FALSE(pkB->IsInvisible());

    zvtest::XmlStreamBuilder kB;
    // Record for target 22: position active at 33,44, size inactive, alpha active at 9.
    kB.CommentTag("GUIObjectStateBehaviour").Int("BehaviourClassID", -9).ClassVersion(1).Int("TargetObjectID", 22);
    kB.CommentTag("Position").Bool("Active", true).Float("TargetX", 33).Float("TargetY", 44).CommentTag("/Position");
    kB.CommentTag("Size").Bool("Active", false).Float("TargetWidth", 0).Float("TargetHeight", 0).CommentTag("/Size");
    kB.CommentTag("Alpha").Bool("Active", true).UByte("TargetAlpha", 9).CommentTag("/Alpha");
    kB.CommentTag("/GUIObjectStateBehaviour");
    CGUIBehaviourDecorator* pkRead = nullptr;
    zvtest::ReadXmlText(kB.Text(), [&]() { pkRead = Factories().LoadBehaviourFromStream(); });
    ASSERT_NE(pkRead, nullptr);
    pkRead->DoClick(0, 0);
    EXPECT_FLOAT_EQ(pkB->GetRelXPos(), 33.0f);
    EXPECT_FLOAT_EQ(pkB->GetRelYPos(), 44.0f);
    EXPECT_EQ(pkB->GetAlpha(), 9);
    // Never bound to an object, so it is deleted here directly.
    delete pkRead;
}

} // namespace
