// Dialog switches through the transition command and the transitions
// themselves, on the manual clock: what each object shows at chosen times,
// which object is drawn on top, that input is off while a transition runs, and
// what is left when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "../Command/DynamicsFixture.h"
#include "GUI.h"
#include "GUICallAPICmd.h"
#include "GUIEventHandler.h"
#include "GUILoadDialogCmd.h"
#include "GUITransitionBlend.h"
#include "GUITransitionCmd.h"
#include "GUITransitionDissolve.h"
#include "GUITransitionEnterLeave.h"
#include "GUITransitionPush.h"
#include "GUITransitionRotation.h"
#include "XmlTextWriter.h"

using dialogtest::CompositeBegin;
using dialogtest::CompositeEnd;
using dialogtest::Describe;
using dialogtest::PlainObject;
using dynamicstest::BasePart;

namespace
{

// The line of a log call in a source file of the tree (path without its
// extension): the first line holding __LINE__ from the line with the text on;
// 0 when there is none.
int LogCallLine(const std::string& rkSource, const std::string& rkText)
{
    std::ifstream kFile(std::string(ZV_SOURCE_DIR) + "/" + rkSource + ".cpp");
    std::string kEscaped;
    for (char c : rkText)
    {
        kEscaped += (c == '\n') ? std::string("\\n") : std::string(1, c);
    }
    std::string kLine;
    bool bFound = false;
    for (int iLine = 1; std::getline(kFile, kLine); ++iLine)
    {
        bFound = bFound || (kLine.find(kEscaped) != std::string::npos);
        if (bFound && (kLine.find("__LINE__") != std::string::npos))
        {
            return iLine;
        }
    }
    return 0;
}

const ObjectHandle_t SOURCE = static_cast<ObjectHandle_t>(20);
const ObjectHandle_t DEST = static_cast<ObjectHandle_t>(30);

class TransitionTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        // "Level": composite 30 at x 0 holding plain object 31.
        AddFile("Level.xml", [](zvtest::StreamBuilder& rkB) {
            rkB.FileHeader("Dialog", 1);
            CompositeBegin(rkB, 30, 0, 1);
            PlainObject(rkB, -22, 31, 5);
            CompositeEnd(rkB);
        });
        Serve();
        m_pkSource = new kerneltest::RecComposite("Menu", m_kJournal, m_pkRoot, 0, 0, 800, 480, SOURCE);
        new kerneltest::RecObject("Button", m_kJournal, m_pkSource, 10, 10, 100, 50);
        m_kJournal.clear();
    }

    CGUIObject* Find(ObjectHandle_t eID) { return m_pkRoot->GetObjectByID(eID, false); }
    bool EventsOff() { return CGUIComponentManager::GetInstance().GetEventHandler().GetDisableEventHandling(); }

    CGUITransitionCmd* MakeCommand(CGUITransitionCmd::TransitionType_t eType, unsigned int uiTime)
    {
        return new CGUITransitionCmd(eType, SOURCE, "Level", uiTime);
    }
    void Run(CGUICommand* pkCommand)
    {
        Commands().Execute(CGUICommandPtr(pkCommand));
        Pass(0);
    }

    kerneltest::RecComposite* m_pkSource = nullptr;
};

TEST_F(TransitionTest, ABlendSwitchesDialogsFromStartThroughTheMiddleToTheEnd)
{
    Run(MakeCommand(CGUITransitionCmd::BLEND_ONLY, 1000));
    CGUIObject* pkDest = Find(DEST);
    ASSERT_NE(pkDest, nullptr);
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[C20@0[O0@10],C30@0[O31@5]]") << "drawn directly above the source";
    EXPECT_TRUE(EventsOff());
    EXPECT_EQ(PlaneAlpha(m_pkSource), 255);
    EXPECT_EQ(PlaneAlpha(pkDest), 0);

    Pass(500);
    EXPECT_EQ(PlaneAlpha(m_pkSource), 127) << "255 - 127.5, toward zero";
    EXPECT_EQ(PlaneAlpha(pkDest), 127);
    Idle();
    m_kJournal.clear();
    Down(50, 30);
    Up(50, 30);
    EXPECT_TRUE(m_kJournal.empty()) << "no input reaches any object during the transition";

    Pass(484);
    EXPECT_NE(Find(SOURCE), nullptr);
    Pass(16);
    EXPECT_EQ(Find(SOURCE), nullptr) << "the source is deleted at the end";
    EXPECT_EQ(m_kJournal, kerneltest::Journal({"Menu.Destroyed", "Button.Destroyed"}));
    EXPECT_FALSE(EventsOff());
    EXPECT_FALSE(pkDest->IsDrawingSnapshot());
    EXPECT_EQ(pkDest->GetBitmapID(), 0u) << "the snapshot plane is gone";
    EXPECT_EQ(pkDest->GetAlpha(), 255);
    EXPECT_FALSE(pkDest->IsInvisible());
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[C30@0[O31@5]]");
}

TEST_F(TransitionTest, TheApplicationsSimpleBlendEndsAtItsFirstStepAfterTheAdditionalCommandRan)
{
    CGUITransitionCmd* pkCommand = MakeCommand(CGUITransitionCmd::BLEND_ONLY_SIMPLE, 10);
    pkCommand->AddAdditionalCmd(CGUICommandPtr(new CGUICallAPICmd("InitLevel", "1")), false);
    Run(pkCommand);
    EXPECT_EQ(m_kJournal, kerneltest::Journal({"API InitLevel(1)"})) << "in the same pass, right after the start";
    ASSERT_NE(Find(SOURCE), nullptr);
    EXPECT_EQ(Find(DEST)->GetAlpha(), 0);
    Pass(16);
    EXPECT_EQ(Find(SOURCE), nullptr);
    EXPECT_EQ(Find(DEST)->GetAlpha(), 255);
    EXPECT_FALSE(EventsOff());
}

TEST_F(TransitionTest, AFadeChangesOnlyTheSourceInTheFirstHalfAndOnlyTheDestinationInTheSecond)
{
    Run(MakeCommand(CGUITransitionCmd::BLEND_FADE_SIMPLE, 1000));
    CGUIObject* pkDest = Find(DEST);
    Pass(250);
    EXPECT_EQ(m_pkSource->GetAlpha(), 127);
    EXPECT_EQ(pkDest->GetAlpha(), 0);
    Pass(500);
    EXPECT_EQ(m_pkSource->GetAlpha(), 127) << "its last update before half-way";
    EXPECT_EQ(pkDest->GetAlpha(), 127);
    Pass(250);
    EXPECT_EQ(Find(SOURCE), nullptr);
    EXPECT_EQ(pkDest->GetAlpha(), 255);
}

TEST_F(TransitionTest, ATransitionTimeOfZeroCompletesAtTheFirstStep)
{
    Run(MakeCommand(CGUITransitionCmd::BLEND_ONLY_SIMPLE, 0));
    CGUIObject* pkDest = Find(DEST);
    Pass(16);
    EXPECT_EQ(Find(SOURCE), nullptr);
    EXPECT_EQ(pkDest->GetAlpha(), 255) << "complete, not the start value of an empty easing";
    EXPECT_FALSE(EventsOff());
}

TEST_F(TransitionTest, MissingDestinationsAreReportedAndChangeNothing)
{
    Run(new CGUITransitionCmd(CGUITransitionCmd::BLEND_ONLY, SOURCE, "Missing", 100));
    EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUITransitionCmd::Do: Destination-dialog not found. Aborting\n"))
        << m_kLog.All();
    Run(new CGUITransitionCmd(CGUITransitionCmd::BLEND_ONLY, SOURCE, "", 100));
    EXPECT_TRUE(m_kLog.Contains("Source/Core/Command/GUITransitionCmd(264): ERROR: CGUITransitionCmd::Do: "
                                "Destination object not found. Aborting\n"))
        << m_kLog.All();
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[C20@0[O0@10]]");
    EXPECT_FALSE(EventsOff());
}

TEST_F(TransitionTest, AnExistingDestinationAndAMissingSourceAreServed)
{
    kerneltest::RecObject* pkOther =
        new kerneltest::RecObject("Other", m_kJournal, m_pkSource, 0, 0, 10, 10, static_cast<ObjectHandle_t>(40));
    CGUITransitionCmd* pkCommand = new CGUITransitionCmd(CGUITransitionCmd::BLEND_ONLY_SIMPLE,
                                                         static_cast<ObjectHandle_t>(99), "", 100);
    pkCommand->SetDestinationID(static_cast<ObjectHandle_t>(40));
    Run(pkCommand);
    EXPECT_TRUE(m_kLog.Contains("WARNING: CGUITransitionCmd::Do: Source object not found. ID 99. Dialog will not be "
                                "deleted at the end of the transition.\n"))
        << m_kLog.All();
    EXPECT_EQ(pkOther->GetParent(), m_pkRoot) << "moved on top of the root's children";
    EXPECT_EQ(m_pkRoot->GetChild(m_pkRoot->GetNumberOfChildren() - 1), pkOther);
    RunFor(112, 16);
    EXPECT_EQ(pkOther->GetAlpha(), 255);
    EXPECT_NE(Find(SOURCE), nullptr) << "no source, nothing deleted";
}

TEST_F(TransitionTest, AnUnknownTypeAttachesTheDestinationButStartsNothing)
{
    Run(MakeCommand(static_cast<CGUITransitionCmd::TransitionType_t>(23), 100));
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[C20@0[O0@10],C30@0[O31@5]]");
    EXPECT_FALSE(EventsOff());
    RunFor(200, 16);
    EXPECT_NE(Find(SOURCE), nullptr);
}

TEST_F(TransitionTest, ASecondTransitionOnABusyObjectIsRefusedAndDeleted)
{
    Run(MakeCommand(CGUITransitionCmd::BLEND_ONLY_SIMPLE, 100));
    Run(MakeCommand(CGUITransitionCmd::BLEND_ONLY_SIMPLE, 100));
    CGUITransitionBlend kOther(100, CGUITransitionBlend::BLEND_ONLY_SIMPLE, CGUIEasing::EASE_LINEAR, false);
    EXPECT_FALSE(kOther.StartTransition(nullptr, Find(DEST), false));
    // Each refusal is one line, at the position of its log call.
    for (const char* pcWhat : {"source", "destination"})
    {
        const std::string kText = std::string(" Transition ") + pcWhat +
                                  " is already part of a transition. Transition is aborted \n";
        const int iLine = LogCallLine("framework/Source/Core/Transition/GUITransitionBase", kText);
        ASSERT_GT(iLine, 0) << kText;
        const std::string kExpected = "framework/Source/Core/Transition/GUITransitionBase(" + std::to_string(iLine) +
                                      "): ERROR: " + kText;
        EXPECT_EQ(std::count(m_kLog.Lines().begin(), m_kLog.Lines().end(), kExpected), 1) << m_kLog.All();
    }
    // The refused transition is gone (the leak checker of the sanitizer
    // build sees it otherwise); the first one ends as usual.
    RunFor(112, 16);
    EXPECT_EQ(Find(SOURCE), nullptr);
    EXPECT_FALSE(EventsOff());
}

TEST_F(TransitionTest, ADestinationDeletedWhileTheTransitionRunsIsLeftAlone)
{
    Run(MakeCommand(CGUITransitionCmd::PUSH_FROM_LEFT, 100));
    Pass(48);
    delete Find(DEST);
    RunFor(64, 16);
    EXPECT_EQ(Find(SOURCE), nullptr) << "the transition ran to its end";
    EXPECT_FALSE(EventsOff());
}

TEST_F(TransitionTest, RecordsOfVersionOneHaveNoEasingAndTransitLinearly)
{
    CGUICommandPtr pkCommand = ReadCommand([](zvtest::StreamBuilder& rkB) {
        rkB.CommentTag("GUITransitionCmd").Int("CommandClassID", -4).ClassVersion(1);
        rkB.String("DestDialogFileName", "Level").Int("SourceObjectID", 20).Int("TransitionType", 13);
        rkB.Int("TransitionTime", 1000);
        BasePart(rkB);
        rkB.CommentTag("/GUITransitionCmd");
    });
    ASSERT_TRUE(pkCommand);
    CGUITransitionCmd* pkTransition = static_cast<CGUITransitionCmd*>(pkCommand.RawPtr());
    EXPECT_EQ(pkTransition->GetEasingType(), CGUIEasing::EASE_LINEAR);
    Commands().Execute(pkCommand);
    Pass(0);
    Pass(250);
    EXPECT_EQ(Find(DEST)->GetAlpha(), 63);

    zvtest::XmlTextWriter kWriter;
    pkTransition->WriteToStream(true);
    zvtest::XmlStreamBuilder kExpected;
    kExpected.CommentTag("GUITransitionCmd").Int("CommandClassID", -4).ClassVersion(2);
    kExpected.String("DestDialogFileName", "Level").Int("SourceObjectID", 20).Int("TransitionType", 13);
    kExpected.Int("EasingType", 1).Int("TransitionTime", 1000);
    BasePart(kExpected);
    kExpected.CommentTag("/GUITransitionCmd");
    EXPECT_EQ(kWriter.Text(), kExpected.Text());
    RunFor(768, 16);
}

// The transitions without the command: source 20 (800 x 480 at 0, 0) and a
// destination object beside it.
class TransitionClassTest : public TransitionTest
{
protected:
    void SetUp() override
    {
        TransitionTest::SetUp();
        m_pkDest = new kerneltest::RecObject("Dest", m_kJournal, m_pkRoot, 0, 0, 800, 480, DEST);
        m_kJournal.clear();
    }

    static std::string Rect(const CGUIObject* pkObject)
    {
        return std::to_string(static_cast<int>(pkObject->GetRelXPos())) + " " +
               std::to_string(static_cast<int>(pkObject->GetRelYPos())) + " " +
               std::to_string(static_cast<int>(pkObject->GetWidth())) + " " +
               std::to_string(static_cast<int>(pkObject->GetHeight()));
    }

    kerneltest::RecObject* m_pkDest = nullptr;
};

TEST_F(TransitionClassTest, APushFromTheLeftSlidesBothAndPutsTheSourceBack)
{
    CGUITransitionPush* pkPush =
        new CGUITransitionPush(800, CGUITransitionPush::FROM_LEFT, CGUIEasing::EASE_LINEAR, true);
    ASSERT_TRUE(pkPush->StartTransition(m_pkSource, m_pkDest, false));
    EXPECT_TRUE(m_pkDest->IsInvisible());
    Pass(400);
    EXPECT_FLOAT_EQ(m_pkSource->GetRelXPos(), 400.0f);
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), -400.0f);
    EXPECT_FALSE(m_pkDest->IsInvisible());
    Pass(400);
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), 0.0f);
    EXPECT_FLOAT_EQ(m_pkSource->GetRelXPos(), 0.0f);
    EXPECT_TRUE(m_pkSource->IsInvisible()) << "hidden, not deleted";
}

TEST_F(TransitionClassTest, ARotationShowsTheSourceUpToNinetyDegreesAndThenTheDestination)
{
    CGUITransitionRotation* pkRotation =
        new CGUITransitionRotation(1000, CGUITransitionRotation::Y_AXIS_CW, CGUIEasing::EASE_LINEAR, true);
    ASSERT_TRUE(pkRotation->StartTransition(m_pkSource, m_pkDest, false));
    Pass(400);
    EXPECT_FALSE(m_pkSource->IsInvisible());
    EXPECT_TRUE(m_pkDest->IsInvisible());
    EXPECT_FLOAT_EQ(m_pkSource->GetBitmapPlane()->GetYAngle(), 72.0f);
    Pass(100);
    EXPECT_TRUE(m_pkSource->IsInvisible());
    EXPECT_FALSE(m_pkDest->IsInvisible());
    EXPECT_FLOAT_EQ(m_pkDest->GetBitmapPlane()->GetYAngle(), 270.0f);
    Pass(400);
    EXPECT_FLOAT_EQ(m_pkDest->GetBitmapPlane()->GetYAngle(), 342.0f);
    Pass(100);
    EXPECT_EQ(m_pkDest->GetBitmapID(), 0u);
    EXPECT_EQ(m_pkSource->GetBitmapID(), 0u);
}

TEST_F(TransitionClassTest, AnEnterFromTheRightComesInOverTheSource)
{
    m_pkRoot->DrawOnTopOf(m_pkSource, m_pkDest);
    CGUITransitionEnterLeave* pkEnter = new CGUITransitionEnterLeave(
        1000, CGUITransitionEnterLeave::ENTER_FROM_RIGHT, CGUIEasing::EASE_LINEAR, true);
    ASSERT_TRUE(pkEnter->StartTransition(m_pkSource, m_pkDest, true));
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), 800.0f);
    EXPECT_EQ(m_pkRoot->GetChild(1), m_pkDest) << "in front of the source";
    Pass(250);
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), 600.0f);
    Pass(750);
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), 0.0f);
    EXPECT_EQ(Find(SOURCE), nullptr);
}

TEST_F(TransitionClassTest, AnObjectDestroyedWhileItsTransitionRunsLeavesTheReservationsAtOnce)
{
    CGUITransitionPush kFirst(100, CGUITransitionPush::FROM_LEFT, CGUIEasing::EASE_LINEAR, false);
    ASSERT_TRUE(kFirst.StartTransition(m_pkSource, m_pkDest, false));
    Pass(48);
    // The destination dies, and a new object is made at its very address.
    void* pvPlace = m_pkDest;
    m_pkDest->~RecObject();
    kerneltest::RecObject* pkNew =
        new (pvPlace) kerneltest::RecObject("New", m_kJournal, m_pkRoot, 0, 0, 800, 480, DEST);
    CGUITransitionBlend kSecond(100, CGUITransitionBlend::BLEND_ONLY_SIMPLE, CGUIEasing::EASE_LINEAR, false);
    EXPECT_TRUE(kSecond.StartTransition(nullptr, pkNew, false)) << "the new object is taken for the old one";
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();

    Pass(64);
    EXPECT_FALSE(kFirst.IsActive()) << "the first transition ran on with its source to its end";
    EXPECT_TRUE(m_pkSource->IsInvisible());
    EXPECT_TRUE(CGUITransitionBase::IsInTransition(pkNew)) << "its end released the new object's reservation";
    RunFor(48, 16);
    EXPECT_FALSE(kSecond.IsActive());
    EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkNew));
    EXPECT_EQ(pkNew->GetAlpha(), 255);
}

// Two blends overlap, of 100 and 400 ms: the end of the first switches input on,
// the end of the second switches it on again while it is on. A press and drag
// made between the two ends goes on across the second end, ends with its drag
// end and makes no click.
TEST_F(TransitionClassTest, APressAndDragBetweenTheEndsOfOverlappingTransitionsGoesOnToItsDragEnd)
{
    kerneltest::RecObject* pkSecondSource = new kerneltest::RecObject("S2", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    kerneltest::RecObject* pkSecondDest = new kerneltest::RecObject("D2", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    new kerneltest::RecObject("Slider", m_kJournal, m_pkRoot, 200, 200, 300, 50);
    CGUITransitionBlend kLong(400, CGUITransitionBlend::BLEND_ONLY, CGUIEasing::EASE_LINEAR, false);
    CGUITransitionBlend kShort(100, CGUITransitionBlend::BLEND_ONLY, CGUIEasing::EASE_LINEAR, false);
    ASSERT_TRUE(kLong.StartTransition(m_pkSource, m_pkDest, false));
    ASSERT_TRUE(kShort.StartTransition(pkSecondSource, pkSecondDest, false));
    RunFor(112, 16);
    ASSERT_FALSE(kShort.IsActive());
    ASSERT_TRUE(kLong.IsActive());
    ASSERT_FALSE(EventsOff()) << "the end of the first transition switched input on";

    m_pkRoot->UpdateInvalidation();
    m_kJournal.clear();
    Down(210, 210);
    MoveTo(260, 210);
    for (int i = 0; (i < 40) && kLong.IsActive(); ++i)
    {
        Pass(16);
    }
    ASSERT_FALSE(kLong.IsActive());
    MoveTo(310, 210);
    Up(310, 210);

    kerneltest::Journal aPointer;
    for (const std::string& rkLine : m_kJournal)
    {
        for (const char* pcEvent : {"ButtonDown ", "Drag ", "Move ", "ButtonUp ", "Click ", "DragEnd "})
        {
            if (rkLine.find(std::string("Slider.") + pcEvent) == 0)
            {
                aPointer.push_back(rkLine);
            }
        }
    }
    EXPECT_EQ(aPointer, kerneltest::Journal({"Slider.ButtonDown 210,210", "Slider.Drag 50,0 260,210",
                                             "Slider.Drag 50,0 310,210", "Slider.ButtonUp 310,210",
                                             "Slider.DragEnd 310,210"}));
}

// A transition that reports its destruction.
class WatchedBlend : public CGUITransitionBlend
{
public:
    explicit WatchedBlend(bool& rbDestroyed)
        : CGUITransitionBlend(1000, BLEND_ONLY_SIMPLE, CGUIEasing::EASE_LINEAR, true), m_rbDestroyed(rbDestroyed)
    {
    }
    ~WatchedBlend() override { m_rbDestroyed = true; }

    bool& m_rbDestroyed;
};

TEST_F(TransitionClassTest, ARootDeletedWhileATransitionRunsEndsTheTransitionQuietly)
{
    bool bDestroyed = false;
    ASSERT_TRUE((new WatchedBlend(bDestroyed))->StartTransition(m_pkSource, m_pkDest, true));
    Pass(500);
    const CGUIObject* pkOldSource = m_pkSource;
    const CGUIObject* pkOldDest = m_pkDest;
    delete m_pkRoot;  // its timer goes with it: the transition would never step again
    m_pkRoot = new kerneltest::TestRoot();
    EXPECT_TRUE(bDestroyed) << "the transition lost its last object and deleted itself";
    EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkOldSource));
    EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkOldDest));
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    EXPECT_EQ(m_kLog.CountLevel("WARNING: "), 0u) << m_kLog.All();
}

// A transition command may name one object as its source and its destination.
// When that object dies while the transition runs, the transition has lost both
// and ends at once, whether the object goes by itself or with the root.
TEST_F(TransitionClassTest, AnObjectThatIsSourceAndDestinationEndsItsTransitionWhenItDies)
{
    for (const bool bWithRoot : {false, true})
    {
        SCOPED_TRACE(bWithRoot ? "with the root" : "by itself");
        bool bDestroyed = false;
        ASSERT_TRUE((new WatchedBlend(bDestroyed))->StartTransition(m_pkDest, m_pkDest, true));
        Pass(500);
        const CGUIObject* pkOld = m_pkDest;
        if (bWithRoot)
        {
            delete m_pkRoot;
            m_pkRoot = new kerneltest::TestRoot();
        }
        else
        {
            delete m_pkDest;
        }
        m_pkDest = nullptr;
        EXPECT_TRUE(bDestroyed) << "the transition lost its last object and deleted itself";
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkOld)) << "no reservation is left at the address";
        EXPECT_FALSE(CGUIComponentManager::GetInstance().GetEventHandler().GetDisableEventHandling());
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        m_pkDest = new kerneltest::RecObject("Dest", m_kJournal, m_pkRoot, 0, 0, 800, 480, DEST);
    }
}

// A transition that counts its destructions.
template <typename T>
class Counted : public T
{
public:
    template <typename... Args>
    explicit Counted(int& riDestroyed, Args... args) : T(args...), m_riDestroyed(riDestroyed)
    {
    }
    ~Counted() override { ++m_riDestroyed; }

    int& m_riDestroyed;
};

// A dialog is being dragged when a transition that reserves it starts, so its
// release goes unseen. At the transition's last step input comes back on, the
// dropped press's drag end reaches the dialog, and the dialog's handler deletes
// the dialog: the transition loses its last object inside its own last step. It
// ends and is destroyed once, and nothing of it runs afterwards. The dialog is
// the source only, source and destination, or the destination after the
// source died half-way; the source is hidden or deleted at the end.
TEST_F(TransitionClassTest, ADialogItsDragEndDeletesAtTheLastStepEndsItsTransitionOnce)
{
    enum Road
    {
        SOURCE_ONLY,
        SOURCE_AND_DESTINATION,
        DESTINATION_AFTER_THE_SOURCE_DIED
    };
    const struct
    {
        const char* pcName;
        Road eRoad;
        bool bDeleteSrc;
    } akCases[] = {{"source only, hidden at the end", SOURCE_ONLY, false},
                   {"source only, deleted at the end", SOURCE_ONLY, true},
                   {"source and destination", SOURCE_AND_DESTINATION, false},
                   {"destination after the source died", DESTINATION_AFTER_THE_SOURCE_DIED, true}};
    m_pkSource->SetInvisible(true);
    m_pkDest->SetInvisible(true);
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        kerneltest::RecComposite* pkDialog =
            new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 100, 100, 400, 300);
        new kerneltest::RecObject("Handle", m_kJournal, pkDialog, 10, 10, 100, 50);
        const CGUIObject* pkOld = pkDialog;
        pkDialog->m_kRec.m_kActions["DragEnd"] = [&pkDialog]() {
            delete pkDialog;
            pkDialog = nullptr;
        };
        kerneltest::RecObject* pkOther = new kerneltest::RecObject("Other", m_kJournal, m_pkRoot, 600, 0, 100, 100);
        m_pkRoot->UpdateInvalidation();
        m_kJournal.clear();

        Down(120, 120);
        MoveTo(150, 130);
        int iDestroyed = 0;
        CGUITransitionBase* pkBlend = new Counted<CGUITransitionBlend>(
            iDestroyed, 1000, CGUITransitionBlend::BLEND_ONLY_SIMPLE, CGUIEasing::EASE_LINEAR, true);
        switch (rkCase.eRoad)
        {
        case SOURCE_ONLY:
            ASSERT_TRUE(pkBlend->StartTransition(pkDialog, nullptr, rkCase.bDeleteSrc));
            break;
        case SOURCE_AND_DESTINATION:
            ASSERT_TRUE(pkBlend->StartTransition(pkDialog, pkDialog, rkCase.bDeleteSrc));
            break;
        case DESTINATION_AFTER_THE_SOURCE_DIED:
            ASSERT_TRUE(pkBlend->StartTransition(pkOther, pkDialog, rkCase.bDeleteSrc));
            break;
        }
        Up(150, 130);  // unseen: input is off
        RunFor(496, 16);
        if (rkCase.eRoad == DESTINATION_AFTER_THE_SOURCE_DIED)
        {
            delete pkOther;
            pkOther = nullptr;
        }
        ASSERT_NE(pkDialog, nullptr) << "the dialog lives until the last step";
        ASSERT_EQ(iDestroyed, 0);
        RunFor(528, 16);

        EXPECT_EQ(iDestroyed, 1) << "the transition is destroyed once";
        EXPECT_EQ(pkDialog, nullptr) << "the drag end was delivered";
        EXPECT_NE(std::find(m_kJournal.begin(), m_kJournal.end(), "Dialog.DragEnd 150,130"), m_kJournal.end());
        EXPECT_FALSE(EventsOff());
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkOld));
        EXPECT_FALSE(CGUITransitionBase::IsInTransition(pkOther));
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        delete pkOther;
    }
}

// The lines of the journal that tell a destruction or a drag end.
kerneltest::Journal DestructionsAndDragEnds(const kerneltest::Journal& rkJournal)
{
    kerneltest::Journal aLines;
    for (const std::string& rkLine : rkJournal)
    {
        if ((rkLine.find(".Destroyed") != std::string::npos) || (rkLine.find(".DragEnd") != std::string::npos))
        {
            aLines.push_back(rkLine);
        }
    }
    return aLines;
}

// A dialog made of two pages is being dragged when a blend between its pages
// starts, so the release goes unseen. A load-dialog command then deletes the
// dialog while the blend runs: its pages die inside its destruction, the blend
// loses its last object and ends, and input comes back on. The dropped
// press's drag end reaches neither the dialog nor its behaviour, whose handler
// closes the dialog: the dialog is destroyed once.
TEST_F(TransitionTest, TheDragEndOfADialogThatACommandDeletesUnderABlendOfItsPagesReachesNoHandlerOfIt)
{
    const ObjectHandle_t DIALOG = static_cast<ObjectHandle_t>(40);
    m_pkSource->SetInvisible(true);
    kerneltest::RecComposite* pkDialog =
        new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 100, 100, 400, 300, DIALOG);
    kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("DialogBehaviour", m_kJournal, pkDialog);
    pkBehaviour->m_kRec.m_kActions["DragEnd"] = [pkBehaviour]() { delete pkBehaviour->GetAssociatedObject(); };
    kerneltest::RecObject* pkPage1 = new kerneltest::RecObject("Page1", m_kJournal, pkDialog, 200, 0, 200, 300);
    kerneltest::RecObject* pkPage2 = new kerneltest::RecObject("Page2", m_kJournal, pkDialog, 200, 0, 200, 300);
    pkPage2->SetInvisible(true);
    m_pkRoot->UpdateInvalidation();

    Down(120, 120);
    MoveTo(150, 130);
    ASSERT_EQ(Handler().GetDraggedObject(), pkDialog);
    int iDestroyed = 0;
    ASSERT_TRUE((new Counted<CGUITransitionBlend>(iDestroyed, 1000, CGUITransitionBlend::BLEND_ONLY_SIMPLE,
                                                  CGUIEasing::EASE_LINEAR, true))
                    ->StartTransition(pkPage1, pkPage2, false));
    Up(150, 130);  // unseen: input is off
    RunFor(96, 16);
    m_kJournal.clear();

    Run(new CGUILoadDialogCmd("", NO_HANDLE, DIALOG));

    EXPECT_EQ(DestructionsAndDragEnds(m_kJournal),
              kerneltest::Journal({"Dialog.Destroyed", "Page1.Destroyed", "Page2.Destroyed",
                                   "DialogBehaviour.Destroyed"}));
    EXPECT_EQ(Find(DIALOG), nullptr);
    EXPECT_EQ(iDestroyed, 1) << "the blend lost its last object and ended";
    EXPECT_FALSE(EventsOff());
    EXPECT_EQ(Handler().GetDraggedObject(), nullptr);
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

// The same drop when the destruction begins above the dialog: the root is
// deleted, or a load-dialog command deletes a composite that holds the pages
// (in a composite of their own) and then the dialog. The pages die first, and
// the dragged dialog is still whole when input comes back on, but it lies in
// an object whose destruction has begun: its drag end reaches no handler of
// it, and its behaviour does not close it inside its parent's destruction.
TEST_F(TransitionTest, TheDragEndOfADialogWhoseParentIsBeingDestroyedReachesNoHandlerOfIt)
{
    const ObjectHandle_t HOLDER = static_cast<ObjectHandle_t>(41);
    m_pkSource->SetInvisible(true);
    for (const bool bRoot : {false, true})
    {
        SCOPED_TRACE(bRoot ? "the root is deleted" : "a command deletes the dialog's parent");
        CGUICompositeObject* pkHolder =
            bRoot ? static_cast<CGUICompositeObject*>(m_pkRoot)
                  : new kerneltest::RecComposite("Holder", m_kJournal, m_pkRoot, 0, 0, 800, 480, HOLDER);
        kerneltest::RecComposite* pkPages =
            new kerneltest::RecComposite("Pages", m_kJournal, pkHolder, 600, 0, 200, 300);
        kerneltest::RecObject* pkPage1 = new kerneltest::RecObject("Page1", m_kJournal, pkPages, 0, 0, 200, 300);
        kerneltest::RecObject* pkPage2 = new kerneltest::RecObject("Page2", m_kJournal, pkPages, 0, 0, 200, 300);
        pkPage2->SetInvisible(true);
        kerneltest::RecComposite* pkDialog =
            new kerneltest::RecComposite("Dialog", m_kJournal, pkHolder, 100, 100, 400, 300);
        kerneltest::RecBehaviour* pkBehaviour =
            new kerneltest::RecBehaviour("DialogBehaviour", m_kJournal, pkDialog);
        pkBehaviour->m_kRec.m_kActions["DragEnd"] = [pkBehaviour]() { delete pkBehaviour->GetAssociatedObject(); };
        m_pkRoot->UpdateInvalidation();

        Down(120, 120);
        MoveTo(150, 130);
        ASSERT_EQ(Handler().GetDraggedObject(), pkDialog);
        int iDestroyed = 0;
        ASSERT_TRUE((new Counted<CGUITransitionBlend>(iDestroyed, 1000, CGUITransitionBlend::BLEND_ONLY_SIMPLE,
                                                      CGUIEasing::EASE_LINEAR, true))
                        ->StartTransition(pkPage1, pkPage2, false));
        Up(150, 130);  // unseen: input is off
        RunFor(96, 16);
        m_kJournal.clear();

        if (bRoot)
        {
            delete m_pkRoot;
            m_pkRoot = new kerneltest::TestRoot();
            m_pkSource = nullptr;
        }
        else
        {
            Run(new CGUILoadDialogCmd("", NO_HANDLE, HOLDER));
        }

        kerneltest::Journal aExpected = {"Pages.Destroyed", "Page1.Destroyed", "Page2.Destroyed", "Dialog.Destroyed",
                                         "DialogBehaviour.Destroyed"};
        if (!bRoot)
        {
            aExpected.insert(aExpected.begin(), "Holder.Destroyed");
        }
        kerneltest::Journal aSeen = DestructionsAndDragEnds(m_kJournal);
        // The root's own objects (the menu and its button) are left out.
        aSeen.erase(std::remove_if(aSeen.begin(), aSeen.end(),
                                   [](const std::string& rkLine) {
                                       return (rkLine.find("Menu.") == 0) || (rkLine.find("Button.") == 0);
                                   }),
                    aSeen.end());
        EXPECT_EQ(aSeen, aExpected);
        EXPECT_EQ(iDestroyed, 1) << "the blend lost its last object and ended";
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    }
}

// A dialog is being dragged when a blend of one of its pages starts, so the
// release goes unseen; a load-dialog command then deletes that page. The blend
// loses its last object inside the page's destruction and switches input on:
// the drag end reaches the dialog, which is whole, and its behaviour closes it
// while the page is still being destroyed. The dialog lets the page go rather
// than destroy it a second time.
TEST_F(TransitionTest, ADialogThatItsDragEndClosesWhileAPageOfItDiesDestroysThePageOnce)
{
    const ObjectHandle_t DIALOG = static_cast<ObjectHandle_t>(40);
    const ObjectHandle_t PAGE = static_cast<ObjectHandle_t>(41);
    m_pkSource->SetInvisible(true);
    kerneltest::RecComposite* pkDialog =
        new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 100, 100, 400, 300, DIALOG);
    kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("DialogBehaviour", m_kJournal, pkDialog);
    pkBehaviour->m_kRec.m_kActions["DragEnd"] = [pkBehaviour]() { delete pkBehaviour->GetAssociatedObject(); };
    kerneltest::RecObject* pkPage1 =
        new kerneltest::RecObject("Page1", m_kJournal, pkDialog, 200, 0, 200, 300, PAGE);
    new kerneltest::RecObject("Page2", m_kJournal, pkDialog, 200, 0, 200, 300);
    m_pkRoot->UpdateInvalidation();

    Down(120, 120);
    MoveTo(150, 130);
    ASSERT_EQ(Handler().GetDraggedObject(), pkDialog);
    int iDestroyed = 0;
    ASSERT_TRUE((new Counted<CGUITransitionBlend>(iDestroyed, 1000, CGUITransitionBlend::BLEND_ONLY_SIMPLE,
                                                  CGUIEasing::EASE_LINEAR, true))
                    ->StartTransition(pkPage1, nullptr, false));
    Up(150, 130);  // unseen: input is off
    RunFor(96, 16);
    m_kJournal.clear();

    Run(new CGUILoadDialogCmd("", NO_HANDLE, PAGE));

    EXPECT_EQ(DestructionsAndDragEnds(m_kJournal),
              kerneltest::Journal({"Page1.Destroyed", "DialogBehaviour.DragEnd 150,130", "Dialog.Destroyed",
                                   "Page2.Destroyed", "DialogBehaviour.Destroyed"}));
    EXPECT_EQ(Find(DIALOG), nullptr);
    EXPECT_EQ(iDestroyed, 1) << "the blend lost its last object and ended";
    EXPECT_FALSE(EventsOff());
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

// A push shows its destination at its first step, a rotation at half-way. The
// destination's handler, told of the show, deletes the source or the
// destination itself: the step goes on with what is left and touches nothing
// of the deleted object, and the transition ends and is destroyed once.
TEST_F(TransitionClassTest, AnObjectThatTheShowOfTheDestinationDeletesIsLeftAlone)
{
    const struct
    {
        const char* pcName;
        bool bRotation;
        bool bDeleteSource;
    } akCases[] = {{"a rotation, deleting the source", true, true},
                   {"a push, deleting the source", false, true},
                   {"a rotation, deleting the destination", true, false},
                   {"a push, deleting the destination", false, false}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        kerneltest::RecObject* pkSource = new kerneltest::RecObject("S", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        kerneltest::RecObject* pkDest = new kerneltest::RecObject("D", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("DBehaviour", m_kJournal, pkDest);
        kerneltest::RecObject** ppkDoomed = rkCase.bDeleteSource ? &pkSource : &pkDest;
        int iDestroyed = 0;
        CGUITransitionBase* pkTransition = nullptr;
        if (rkCase.bRotation)
        {
            pkTransition = new Counted<CGUITransitionRotation>(iDestroyed, 1000, CGUITransitionRotation::Y_AXIS_CW,
                                                               CGUIEasing::EASE_LINEAR, true);
        }
        else
        {
            pkTransition = new Counted<CGUITransitionPush>(iDestroyed, 1000, CGUITransitionPush::FROM_LEFT,
                                                           CGUIEasing::EASE_LINEAR, true);
        }
        ASSERT_TRUE(pkTransition->StartTransition(pkSource, pkDest, false));
        pkBehaviour->m_kRec.m_kActions["OnShow"] = [ppkDoomed]() {
            delete *ppkDoomed;
            *ppkDoomed = nullptr;
        };
        RunFor(1024, 16);
        EXPECT_EQ(*ppkDoomed, nullptr) << "the show deleted it";
        EXPECT_EQ(iDestroyed, 1);
        EXPECT_FALSE(EventsOff());
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        delete pkSource;
        delete pkDest;
    }
}

// A snapshot shows its object while it is drawn; the handler told of the show
// deletes the hidden destination. A blend or a rotation with a source goes on
// with the source; one whose destination was its only object ends at its start
// and is destroyed once.
TEST_F(TransitionClassTest, ADestinationThatItsSnapshotsShowDeletesLeavesTheRest)
{
    const struct
    {
        const char* pcName;
        bool bRotation;
        bool bWithSource;
    } akCases[] = {{"a blend with a source", false, true},
                   {"a rotation with a source", true, true},
                   {"a blend of the destination alone", false, false},
                   {"a rotation of the destination alone", true, false}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        m_pkSource->SetInvisible(false);
        kerneltest::RecObject* pkDest = new kerneltest::RecObject("D", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        pkDest->SetInvisible(true);
        kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("DBehaviour", m_kJournal, pkDest);
        pkBehaviour->m_kRec.m_kActions["OnShow"] = [&pkDest]() {
            delete pkDest;
            pkDest = nullptr;
        };
        int iDestroyed = 0;
        CGUITransitionBase* pkTransition = nullptr;
        if (rkCase.bRotation)
        {
            pkTransition = new Counted<CGUITransitionRotation>(iDestroyed, 1000, CGUITransitionRotation::Y_AXIS_CW,
                                                               CGUIEasing::EASE_LINEAR, true);
        }
        else
        {
            pkTransition = new Counted<CGUITransitionBlend>(iDestroyed, 1000, CGUITransitionBlend::BLEND_ONLY,
                                                            CGUIEasing::EASE_LINEAR, true);
        }
        EXPECT_TRUE(pkTransition->StartTransition(rkCase.bWithSource ? m_pkSource : nullptr, pkDest, false));
        EXPECT_EQ(pkDest, nullptr) << "the snapshot's show deleted it";
        EXPECT_EQ(iDestroyed, rkCase.bWithSource ? 0 : 1);
        RunFor(1024, 16);
        EXPECT_EQ(iDestroyed, 1);
        EXPECT_FALSE(EventsOff());
        EXPECT_EQ(m_pkSource->IsInvisible(), rkCase.bWithSource) << "hidden at the end";
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    }
}

// A rotation turns its source up to half-way and its destination after it.
// The source is deleted before the first step or in the first half: the
// rotation has no rotated object from then on, so its steps change nothing,
// and it ends at its time with the destination still hidden. A source deleted
// in the second half leaves the destination turning on to its end, shown.
TEST_F(TransitionClassTest, ARotationWhoseSourceGoesInItsFirstHalfLeavesTheDestinationHidden)
{
    const struct
    {
        const char* pcName;
        unsigned int uiDeletedAt;
        bool bDestShown;
    } akCases[] = {{"before the first step", 0, false},
                   {"in the first half", 400, false},
                   {"in the second half", 600, true}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        kerneltest::RecObject* pkSource = new kerneltest::RecObject("S", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        kerneltest::RecObject* pkDest = new kerneltest::RecObject("D", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        int iDestroyed = 0;
        CGUITransitionBase* pkTransition = new Counted<CGUITransitionRotation>(
            iDestroyed, 1000, CGUITransitionRotation::Y_AXIS_CW, CGUIEasing::EASE_LINEAR, true);
        ASSERT_TRUE(pkTransition->StartTransition(pkSource, pkDest, false));
        Pass(rkCase.uiDeletedAt);
        delete pkSource;
        Pass(800 - rkCase.uiDeletedAt);
        EXPECT_EQ(pkDest->IsInvisible(), !rkCase.bDestShown) << "at 800 ms";
        EXPECT_FLOAT_EQ(pkDest->GetBitmapPlane()->GetYAngle(), rkCase.bDestShown ? 324.0f : 0.0f);
        EXPECT_EQ(iDestroyed, 0) << "the rotation runs to its time";
        EXPECT_TRUE(EventsOff());
        Pass(200);
        EXPECT_EQ(iDestroyed, 1);
        EXPECT_FALSE(EventsOff());
        EXPECT_EQ(pkDest->IsInvisible(), !rkCase.bDestShown) << "at the end";
        EXPECT_EQ(pkDest->GetBitmapID(), 0u) << "its snapshot drawing stopped";
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        delete pkDest;
    }
}

TEST_F(TransitionClassTest, ADissolveSpreadsTileByTileFromTheTopLeft)
{
    CGUITransitionDissolve* pkDissolve = new CGUITransitionDissolve(1000, false);
    EXPECT_EQ(pkDissolve->GetFrameRate(), 21u);
    EXPECT_EQ(pkDissolve->GetStepPeriod(), 47u);
    ASSERT_TRUE(pkDissolve->StartTransition(m_pkSource, m_pkDest, false));
    Pass(47);
    EXPECT_FLOAT_EQ(m_pkDest->GetRelXPos(), 0.0f) << "the first step brings the destination back";
    Settle();
    Pass(47);
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"0 48 80 96", "80 0 160 48"}));
    for (unsigned int uiStep = 2; uiStep <= 18; ++uiStep)
    {
        Pass(47);
        unsigned int uiSet = 0;
        bool bShape = true;
        for (unsigned int c = 0; c < 10; ++c)
        {
            for (unsigned int r = 0; r < 10; ++r)
            {
                uiSet += pkDissolve->IsTileSet(c, r) ? 1 : 0;
                bShape = bShape && (pkDissolve->IsTileSet(c, r) == (c + r <= uiStep));
            }
        }
        EXPECT_TRUE(bShape) << "step " << uiStep;
        if (uiStep == 18)
        {
            EXPECT_EQ(uiSet, 100u);
        }
    }
    RunFor(47 * 3, 47);
    EXPECT_FALSE(pkDissolve->IsActive());
    EXPECT_FLOAT_EQ(m_pkSource->GetRelXPos(), 0.0f) << "back at its place, hidden";
    EXPECT_TRUE(m_pkSource->IsInvisible());
    delete pkDissolve;
}

TEST_F(TransitionClassTest, EveryDissolveHasAStepPeriodOfAtLeastOneMillisecond)
{
    const struct
    {
        unsigned int uiTime;
        unsigned int uiFrameRate;
        unsigned int uiPeriod;
    } akCases[] = {{0, 1000, 1}, {20, 1050, 1}, {1000, 21, 47}, {21000, 1, 1000}, {60000, 1, 1000}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.uiTime);
        CGUITransitionDissolve kDissolve(rkCase.uiTime, false);
        EXPECT_EQ(kDissolve.GetFrameRate(), rkCase.uiFrameRate);
        EXPECT_EQ(kDissolve.GetStepPeriod(), rkCase.uiPeriod);
    }
    CGUITransitionDissolve* pkShort = new CGUITransitionDissolve(20, true);
    ASSERT_TRUE(pkShort->StartTransition(m_pkSource, m_pkDest, false));
    RunFor(20, 1);
    EXPECT_FALSE(EventsOff()) << "a 20 ms dissolve ends after 20 ms";
}

TEST_F(TransitionClassTest, ShrinkAndZoomKeepTheSourceCentredAndGiveBothTheirRectanglesBack)
{
    const struct
    {
        CGUITransitionBlend::BlendMode_t eMode;
        float vSourceWidth;
    } akCases[] = {{CGUITransitionBlend::BLEND_AND_SHRINK, 400.0f}, {CGUITransitionBlend::BLEND_AND_ZOOM, 1200.0f}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(static_cast<int>(rkCase.eMode));
        m_pkSource->SetInvisible(false);
        CGUITransitionBlend* pkBlend = new CGUITransitionBlend(1000, rkCase.eMode, CGUIEasing::EASE_LINEAR, true);
        ASSERT_TRUE(pkBlend->StartTransition(m_pkSource, m_pkDest, false));
        Pass(500);
        EXPECT_FLOAT_EQ(m_pkSource->GetWidth(), rkCase.vSourceWidth);
        EXPECT_FLOAT_EQ(m_pkSource->GetRelXPos(), (800.0f - rkCase.vSourceWidth) / 2.0f);
        EXPECT_FLOAT_EQ(m_pkDest->GetWidth(), 400.0f);
        EXPECT_FLOAT_EQ(m_pkDest->GetRelYPos(), 120.0f);
        Pass(500);
        EXPECT_EQ(Rect(m_pkSource), "0 0 800 480");
        EXPECT_EQ(Rect(m_pkDest), "0 0 800 480");
    }
}

// The second half of a fade eases the destination over the time since the
// half-way point itself: with a linear easing these steps of 16 ms give whole
// alphas, which a detour through a progress of the whole misses by one.
TEST_F(TransitionClassTest, AFadeGivesTheDestinationTheAlphaOfTheTimeSinceHalfWay)
{
    const struct
    {
        unsigned int uiTime;
        unsigned int uiElapsed;
        int iAlpha;
    } akCases[] = {{69, 64, 225}, {97, 80, 170}, {201, 160, 153}, {321, 288, 204}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(std::to_string(rkCase.uiTime) + " ms at " + std::to_string(rkCase.uiElapsed));
        m_pkSource->SetInvisible(false);
        m_pkDest->SetAlpha(255);
        CGUITransitionBlend* pkFade = new CGUITransitionBlend(rkCase.uiTime, CGUITransitionBlend::BLEND_FADE_SIMPLE,
                                                              CGUIEasing::EASE_LINEAR, true);
        ASSERT_TRUE(pkFade->StartTransition(m_pkSource, m_pkDest, false));
        RunFor(rkCase.uiElapsed, 16);
        EXPECT_EQ(static_cast<int>(m_pkDest->GetAlpha()), rkCase.iAlpha);
        RunFor(rkCase.uiTime, 16);
        EXPECT_FALSE(EventsOff()) << "ended";
        EXPECT_EQ(m_pkDest->GetAlpha(), 255);
    }
}

} // namespace
