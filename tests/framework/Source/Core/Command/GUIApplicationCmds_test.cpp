// The dialog and application commands: loading (and replacing) dialogs,
// calling the application, waiting, quitting and their records.
#include <gtest/gtest.h>

#include "DynamicsFixture.h"
#include "GUI.h"
#include "GUICallAPICmd.h"
#include "GUILoadDialogCmd.h"
#include "GUIQuitCmd.h"
#include "GUIStreamingException.h"
#include "XmlTextWriter.h"

using dialogtest::CompositeBegin;
using dialogtest::CompositeEnd;
using dialogtest::Describe;
using dialogtest::PlainObject;
using dynamicstest::BasePart;

namespace
{

// The fixture serves one dialog file, "Overlay", and builds a root holding composite 13 ("Menu")
// and plain object 14 ("Leaf"). Handle 13 gives the load commands a composite parent to attach to,
// and handle 14 gives them a parent that is not a composite.
class ApplicationCmdTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because it creates the resource file handler that Serve
        // hands the image to.
        DynamicsTest::SetUp();
        // "Overlay": composite 7 at x 70 holding plain object 8.
        AddFile("Overlay.xml", [](zvtest::StreamBuilder& rkB) {
            rkB.FileHeader("Dialog", 1);
            CompositeBegin(rkB, 7, 70, 1);
            PlainObject(rkB, -22, 8, 80);
            CompositeEnd(rkB);
        });
        // Serve builds the image from the files added so far, so it must come after every AddFile
        // call.
        Serve();
        new kerneltest::RecComposite("Menu", m_kJournal, m_pkRoot, 0, 0, 800, 480, static_cast<ObjectHandle_t>(13));
        new kerneltest::RecObject("Leaf", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(14));
        // The journal is cleared after the tree is built, so each test sees only the entries its
        // commands cause.
        m_kJournal.clear();
    }

    // Run queues the command and then runs one pass with no elapsed time. That pass lets the
    // command handler execute the command before the test checks anything.
    void Run(CGUICommand* pkCommand)
    {
        Commands().Execute(CGUICommandPtr(pkCommand));
        Pass(0);
    }
    // This overload keeps the caller's pointer, so a test can queue the same command again, as the
    // unload test does.
    void Run(const CGUICommandPtr& pkCommand)
    {
        Commands().Execute(pkCommand);
        Pass(0);
    }
};

TEST_F(ApplicationCmdTest, LoadDialogAttachesTheDialogToTheParentItNames)
{
    struct Case
    {
        const char* pcName;
        ObjectHandle_t eParent;
        const char* pcTree;
        const char* pcError;
    };
    // In the expected trees, C marks a composite and O a plain object, followed by the handle and
    // the x position after @. Children appear in brackets; for example, C7@70[O8@80] is the loaded
    // overlay. Parents 99 and 14 both fall back to the root: 99 is unknown, and 14 is not a
    // composite whose parent is the root. So those two cases end in the same tree as the case with
    // no parent.
    const Case akCases[] = {
        {"no parent: the root", NO_HANDLE, "C0@0[C13@0[],O14@0,C7@70[O8@80]]", nullptr},
        {"a composite", static_cast<ObjectHandle_t>(13), "C0@0[C13@0[C7@70[O8@80]],O14@0]", nullptr},
        {"unknown: the root", static_cast<ObjectHandle_t>(99), "C0@0[C13@0[],O14@0,C7@70[O8@80]]",
         "ERROR: CGUILoadDialogCmd::Do: Designated parent object with ID 99 not found. Using root object.\n"},
        {"no composite: its parent", static_cast<ObjectHandle_t>(14), "C0@0[C13@0[],O14@0,C7@70[O8@80]]",
         "ERROR: CGUILoadDialogCmd::Do: Designated parent object with ID 14 is no composite object. Using its "
         "parent instead.\n"},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        // The log is cleared for each case, so an error from one case cannot satisfy the check of
        // the next.
        m_kLog.Clear();
        Run(new CGUILoadDialogCmd("Overlay", rkCase.eParent, NO_HANDLE));
        EXPECT_EQ(Describe(m_pkRoot), rkCase.pcTree);
        if (rkCase.pcError != nullptr)
        {
            EXPECT_TRUE(m_kLog.Contains(rkCase.pcError)) << m_kLog.All();
            // Besides its text, each error line must carry the source location of the load
            // command.
            EXPECT_TRUE(m_kLog.Contains("Source/Core/Command/GUILoadDialogCmd(")) << m_kLog.All();
        }
        // Deleting the loaded composite 7 restores the setup tree, so every case starts from the
        // same objects.
        delete m_pkRoot->GetObjectByID(static_cast<ObjectHandle_t>(7), false);
    }
}

TEST_F(ApplicationCmdTest, LoadDialogReplacesOrOnlyUnloadsADialog)
{
    // A single command both attaches the overlay and removes the dialog with the delete ID, which
    // here is Menu.
    Run(new CGUILoadDialogCmd("Overlay", NO_HANDLE, static_cast<ObjectHandle_t>(13)));
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[O14@0,C7@70[O8@80]]");

    // An empty file name with a delete ID only unloads. Running the same command again finds no
    // object 7 and logs the deletion error.
    CGUICommandPtr pkUnload(new CGUILoadDialogCmd("", NO_HANDLE, static_cast<ObjectHandle_t>(7)));
    Run(pkUnload);
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[O14@0]");
    Run(pkUnload);
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUILoadDialogCmd::Do: Object for deletion not found. ID 7.\n"))
        << m_kLog.All();
}

TEST_F(ApplicationCmdTest, ADialogFileThatCannotBeOpenedEndsTheRunAndTheLoopGoesOn)
{
    CGUICommandPtr pkCall(new CGUICallAPICmd("After", ""));
    CGUICommand* pkLoad = new CGUILoadDialogCmd("Missing", NO_HANDLE, static_cast<ObjectHandle_t>(13));
    // The false flag keeps the additional command after it runs.
    pkLoad->AddAdditionalCmd(pkCall, false);
    Run(pkLoad);
    // The failed open stops the command before the deletion too, so Menu stays.
    EXPECT_EQ(Describe(m_pkRoot), "C0@0[C13@0[],O14@0]") << "nothing attached and nothing deleted";
    EXPECT_TRUE(m_kLog.Contains("CGUIFactoryManager::LoadDialogFromFile: Could not open file")) << m_kLog.All();
    EXPECT_EQ(m_kJournal, kerneltest::Journal({"API After()"})) << "the command finished normally";
}

// The delay lasts 500 ms and carries one API call whose RemoveAfterExecution is false. Because of
// that flag, the call survives to the second round.
TEST_F(ApplicationCmdTest, ADelayRunsItsAdditionalCommandsAfterItsDurationEachTimeItIsQueued)
{
    CGUICommandPtr pkDelay = ReadCommand([](zvtest::StreamBuilder& rkB) {
        rkB.CommentTag("GUIDelayCmd").Int("CommandClassID", -10).ClassVersion(1).UInt("Duration", 500);
        rkB.ClassVersion(1).Int("AdditionalCmdCount", 1).Bool("RemoveAfterExecution", false);
        rkB.CommentTag("GUICallAPICmd").Int("CommandClassID", -11).ClassVersion(1);
        rkB.String("ApplicationAPI", "InitLevel").String("Parameter", "2");
        BasePart(rkB);
        rkB.CommentTag("/GUICallAPICmd");
        rkB.CommentTag("/GUIDelayCmd");
    });
    ASSERT_TRUE(pkDelay);
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        SCOPED_TRACE(iRound);
        m_kJournal.clear();
        Commands().Execute(pkDelay);
        // At 499 ms nothing may have run yet. Each Pass runs the commands before the timer, so the
        // extra zero-time pass gives the command handler a turn after whatever the timer did.
        Pass(499);
        Pass(0);
        EXPECT_TRUE(m_kJournal.empty());
        // The clock reaches exactly 500 ms here. The following zero-time pass processes whatever
        // the delay queued at expiry.
        Pass(1);
        Pass(0);
        EXPECT_EQ(m_kJournal, kerneltest::Journal({"API InitLevel(2)"}));
    }
}

TEST_F(ApplicationCmdTest, QuitEndsTheLoopAndItsRecordIsItsVersionAndTheBasePart)
{
    Run(new CGUIQuitCmd());
    EXPECT_FALSE(CGUI::IsRunning());

    // The writer has to exist while WriteToStream runs, since the call is given no writer and the
    // writer's text is checked afterwards.
    zvtest::XmlTextWriter kWriter;
    CGUIQuitCmd().WriteToStream(true);
    zvtest::XmlStreamBuilder kExpected;
    // The expected record is the tag, class ID -1, class version 1 and the base part, followed by
    // the closing tag.
    kExpected.CommentTag("GUIQuitCommand").Int("CommandClassID", -1).ClassVersion(1);
    BasePart(kExpected);
    kExpected.CommentTag("/GUIQuitCommand");
    EXPECT_EQ(kWriter.Text(), kExpected.Text());
}

TEST_F(ApplicationCmdTest, RecordsWrittenAndReadAgainKeepTheirFields)
{
    // The record is written with its class ID, so the factory manager can choose the command type
    // again when reading. The nested call is flagged true and so is written with
    // RemoveAfterExecution set.
    CGUICommandPtr pkLoad(new CGUILoadDialogCmd("Menu", static_cast<ObjectHandle_t>(3), static_cast<ObjectHandle_t>(4)));
    CGUICommandPtr pkCall(new CGUICallAPICmd("Start", "x"));
    pkLoad->AddAdditionalCmd(pkCall, true);
    std::string kText;
    {
        zvtest::XmlTextWriter kWriter;
        pkLoad->WriteToStream(true);
        kText = kWriter.Text();
    }
    CGUICommandPtr pkRead;
    zvtest::ReadXmlText(kText, [&]() { pkRead = Factories().LoadCommandFromStream(); });
    ASSERT_TRUE(pkRead);
    // The dynamic_cast checks that reading built a load-dialog command and not some other command
    // type.
    const CGUILoadDialogCmd* pkCopy = dynamic_cast<const CGUILoadDialogCmd*>(pkRead.RawPtr());
    ASSERT_NE(pkCopy, nullptr);
    EXPECT_EQ(zvtest::Utf8(pkCopy->GetFileName()), "Menu");
    EXPECT_EQ(pkCopy->GetParentID(), 3);
    EXPECT_EQ(pkCopy->GetDeleteID(), 4);
    ASSERT_EQ(pkRead->GetNumberOfAdditionalCmds(), 1u);
    const CGUICallAPICmd* pkNested = dynamic_cast<const CGUICallAPICmd*>(pkRead->GetAdditionalCmd(0).RawPtr());
    ASSERT_NE(pkNested, nullptr);
    EXPECT_EQ(zvtest::Utf8(pkNested->GetAPI()), "Start");
    EXPECT_EQ(zvtest::Utf8(pkNested->GetParam()), "x");
}

// Every case gives class version 2 right after the class ID. Each read must throw and must leave
// at least one ERROR line in the log.
TEST_F(ApplicationCmdTest, RecordsOfANewerVersionAreRefused)
{
    const struct
    {
        const char* pcTag;
        int iClassID;
    } akCases[] = {{"GUIQuitCommand", -1}, {"GUILoadDialogCommand", -2}, {"GUIDelayCmd", -10}, {"GUICallAPICmd", -11}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcTag);
        m_kLog.Clear();
        EXPECT_THROW(ReadCommand([&](zvtest::StreamBuilder& rkB) {
                         rkB.CommentTag(rkCase.pcTag).Int("CommandClassID", rkCase.iClassID).ClassVersion(2);
                     }),
                     CGUIStreamingException);
        EXPECT_GE(m_kLog.CountLevel("ERROR: "), 1u);
    }
}

} // namespace
