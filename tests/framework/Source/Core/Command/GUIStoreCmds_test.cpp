// The commands on the shared stores: loading animations, starting and
// stopping chains, writing the data pool and switching resource sets, with
// their records.
#include <gtest/gtest.h>

#include "DynamicsFixture.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMove.h"
#include "GUIDataPool.h"
#include "GUILoadAnimationsCmd.h"
#include "GUIResourceManager.h"
#include "GUISetDataPoolCmd.h"
#include "GUIStartAnimationChainCmd.h"
#include "GUIStopAnimationChainCmd.h"
#include "GUIStreamingException.h"
#include "GUISwitchResourceSetsCmd.h"
#include "XmlTextWriter.h"

using dynamicstest::BasePart;

namespace
{

// An animations file with one linear x move of object 3 (ID iAnimation) and
// a chained chain iChain holding it.
void AnimationsFile(zvtest::StreamBuilder& rkB, int iAnimation, int iChain)
{
    // The move record has version 3 and wraps a base animation record of version 2. That base
    // record has a step time of 10 ms, a duration of 100 ms and object 3. In the chain test, x
    // reaches 50 after 50 ms.
    rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
    rkB.CommentTag("GUIAnimationMove").Int("AnimationClassID", -1).ClassVersion(3);
    rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", iAnimation).Int("StepTime", 10);
    rkB.Int("Duration", 100).Int("AnimatedObject", 3).Bool("DeleteAfterFinish", false);
    rkB.CommentTag("/GUIAnimation").CommentTag("GUIAnimationMove");
    rkB.CommentTag("XPosition").Int("EasingType", 1).Float("StartPos", 0).Float("TargetPos", 100);
    rkB.CommentTag("/XPosition");
    rkB.CommentTag("YPosition").Int("EasingType", 0).Float("StartPos", 0).Float("TargetPos", 0);
    rkB.CommentTag("/YPosition");
    rkB.CommentTag("/GUIAnimationMove").CommentTag("/GUIAnimationMove");
    rkB.Int("AnimationChainCount", 1);
    // The chain has type 1, is not cyclic, and holds the one animation at offset 0.
    rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", iChain);
    rkB.Bool("CyclicAnimation", false).Int("NofAnimations", 1);
    rkB.CommentTag("Animation").Int("AnimationID", iAnimation).Int("AnimationOffset", 0).CommentTag("/Animation");
    rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
}

// Object 3 is the object the file animates. The two files use different IDs, animation 7 with
// chain 4 and animation 8 with chain 5, so a test can tell which file's content the handler still
// holds.
class StoreCmdTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10,
                                               static_cast<ObjectHandle_t>(3));
        AddFile("First.xml", [](zvtest::StreamBuilder& rkB) { AnimationsFile(rkB, 7, 4); });
        AddFile("Second.xml", [](zvtest::StreamBuilder& rkB) { AnimationsFile(rkB, 8, 5); });
        Serve();
    }
    void TearDown() override
    {
        // The switch test changes prediction on the resource manager. Resetting it here keeps that
        // setting from outlasting the test.
        CGUIComponentManager::GetInstance().GetResourceManager().SetPredictResourceFileExtension(false);
        DynamicsTest::TearDown();
    }

    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    void Run(CGUICommand* pkCommand)
    {
        Commands().Execute(CGUICommandPtr(pkCommand));
        Pass(0);
    }
    // Load only builds the command, so a test can pass it to Run, which queues it.
    CGUILoadAnimationsCmd* Load(const char* pcFile, bool bDelete)
    {
        CGUILoadAnimationsCmd* pkLoad = new CGUILoadAnimationsCmd();
        pkLoad->m_kFileName = pcFile;
        pkLoad->m_bDeleteExistingAnimations = bDelete;
        return pkLoad;
    }
    std::string WriteText(CGUICommand& rkCommand)
    {
        // The writer must exist while WriteToStream runs; its text is then the whole record.
        zvtest::XmlTextWriter kWriter;
        rkCommand.WriteToStream(true);
        return kWriter.Text();
    }

    kerneltest::RecObject* m_pkObject = nullptr;
};

TEST_F(StoreCmdTest, LoadingAnimationsAddsOrReplacesWhatTheHandlerHolds)
{
    // Load First with delete: chain 4 and animation 7. Load Second without delete: chains 4 and 5.
    // Load First with delete again: only chain 4 and one animation.
    Run(Load("First.xml", true));
    ASSERT_NE(Animations().GetAnimationChain(4), nullptr);
    ASSERT_NE(Animations().GetAnimation(7), nullptr);

    Run(Load("Second.xml", false));
    EXPECT_NE(Animations().GetAnimationChain(4), nullptr) << "kept";
    EXPECT_NE(Animations().GetAnimationChain(5), nullptr);

    // Deleting the existing ones leaves exactly the file's content.
    Run(Load("First.xml", true));
    EXPECT_NE(Animations().GetAnimationChain(4), nullptr);
    EXPECT_EQ(Animations().GetAnimationChain(5), nullptr);
    EXPECT_EQ(Animations().GetAnimations().GetQuantity(), 1u);

    // A file that is not there ends the command quietly; the loop goes on.
    m_kLog.Clear();
    Run(Load("Missing.xml", false));
    EXPECT_TRUE(m_kLog.Contains("Could not load file 'Missing.xml'")) << m_kLog.All();
    EXPECT_NE(Animations().GetAnimationChain(4), nullptr);

    // No file name: only the removal.
    Run(Load("", true));
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
    EXPECT_TRUE(Animations().GetAnimationChains().IsEmpty());
}

// Chain 4 moves x from 0 to 100 in 100 ms. After 50 ms of 10 ms passes it stands at 50.
TEST_F(StoreCmdTest, ChainCommandsStartAndStopChainsByIdOrAll)
{
    Run(Load("First.xml", true));
    Run(Load("Second.xml", false));
    CGUIAnimationChain* pkFirst = Animations().GetAnimationChain(4);
    CGUIAnimationChain* pkSecond = Animations().GetAnimationChain(5);

    // A version-1 start record carries a flag that is read and ignored.
    CGUICommandPtr pkStart = ReadCommand([](zvtest::StreamBuilder& rkB) {
        rkB.CommentTag("GUIStartAnimationChainCmd").Int("CommandClassID", -7).ClassVersion(1);
        rkB.Int("AnimationChainID", 4).Bool("StartSingleAnimationChain", true);
        BasePart(rkB);
        rkB.CommentTag("/GUIStartAnimationChainCmd");
    });
    ASSERT_TRUE(pkStart);
    Commands().Execute(pkStart);
    Pass(0);
    EXPECT_TRUE(pkFirst->IsAnimating());
    RunFor(50, 10);
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 50.0f);
    Run(new CGUIStartAnimationChainCmd(static_cast<AnimationHandle_t>(5)));
    // Starting the unknown chain 99 must not disturb chains 4 and 5.
    Run(new CGUIStartAnimationChainCmd(static_cast<AnimationHandle_t>(99)));
    EXPECT_TRUE(pkSecond->IsAnimating());

    Run(new CGUIStopAnimationChainCmd(static_cast<AnimationHandle_t>(99), false));
    EXPECT_TRUE(pkFirst->IsAnimating()) << "an unknown ID stops nothing";
    Run(new CGUIStopAnimationChainCmd(static_cast<AnimationHandle_t>(4), false));
    EXPECT_FALSE(pkFirst->IsAnimating());
    EXPECT_TRUE(pkSecond->IsAnimating());
    Run(new CGUIStartAnimationChainCmd(static_cast<AnimationHandle_t>(4)));
    // With the stop-all flag set, the ID 99 is irrelevant.
    Run(new CGUIStopAnimationChainCmd(static_cast<AnimationHandle_t>(99), true));
    EXPECT_FALSE(pkFirst->IsAnimating()) << "stop-all stops every chain whatever its ID";
    EXPECT_FALSE(pkSecond->IsAnimating());

    // The stop command writes its record under the start command's tag.
    CGUIStopAnimationChainCmd kStop(static_cast<AnimationHandle_t>(4), true);
    zvtest::XmlStreamBuilder kExpected;
    kExpected.CommentTag("GUIStartAnimationChainCmd").Int("CommandClassID", -12).ClassVersion(1);
    kExpected.Int("AnimationChainID", 4).Bool("StopAllChains", true);
    BasePart(kExpected);
    kExpected.CommentTag("/GUIStartAnimationChainCmd");
    EXPECT_EQ(WriteText(kStop), kExpected.Text());
}

TEST_F(StoreCmdTest, SetDataPoolWritesItsCellAndItsRecordKeepsTheValuesType)
{
    CGUIDataPool::Init();
    // The pool gets four resources, and entry 2 is sized before the write, since the command
    // writes cell (1, 1) of it.
    ASSERT_TRUE(CGUIDataPool::SetNOFDataPoolResources(4));
    const DataPoolResource_t eEntry = static_cast<DataPoolResource_t>(2);
    CGUIDataPool::SetQuantity(eEntry, 2, 2, false);

    CGUISetDataPoolCmd kWrite;
    kWrite.m_eDataPoolID = eEntry;
    kWrite.m_kValue = CGUIValue(5);
    kWrite.m_uiX = 1;
    kWrite.m_uiY = 1;
    const std::string kText = WriteText(kWrite);
    CGUICommandPtr pkRead;
    // The record goes through text and back, so the type check covers both writing and reading of
    // the value.
    zvtest::ReadXmlText(kText, [&]() { pkRead = Factories().LoadCommandFromStream(); });
    ASSERT_TRUE(pkRead);
    const CGUISetDataPoolCmd* pkCopy = dynamic_cast<const CGUISetDataPoolCmd*>(pkRead.RawPtr());
    ASSERT_NE(pkCopy, nullptr);
    EXPECT_EQ(pkCopy->m_kValue.GetType(), CGUIValue(5).GetType()) << "an integer stays an integer";
    EXPECT_EQ(pkCopy->m_kValue.ToInt(), 5);

    Commands().Execute(pkRead);
    Pass(0);
    CGUIValue kCell;
    CGUIDataPool::Get(eEntry, kCell, 1, 1);
    EXPECT_EQ(kCell.GetType(), CGUIValue(5).GetType());
    EXPECT_EQ(kCell.ToInt(), 5);
    // Exactly one notification is pending after the write.
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 1u);
    CGUIDataPool::DeInit();
}

TEST_F(StoreCmdTest, SwitchingResourceSetsNamesTheFileByTypeAndPrediction)
{
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    const char* const pcSuffixLine = "DEBUG: Adding default extension of StreamReader to resource-set.\n";
    struct Case
    {
        const char* pcName;
        CGUISwitchResourceSetsCmd::ResourceType_t eType;
        bool bPredict;
        bool bSuffixLine;
        const char* pcOpened;
    };
    // With prediction off, the default-suffix line appears for images, fonts, sounds, general and
    // type 6, but never for text. With prediction on, no suffix line is logged, yet the opened
    // name still ends in .xml. Type 6 opens no file and reports no error.
    const Case akCases[] = {
        {"images, no prediction", CGUISwitchResourceSetsCmd::RT_IMAGE, false, true, "Opening file 'Night.xml"},
        {"images, prediction", CGUISwitchResourceSetsCmd::RT_IMAGE, true, false, "Opening file 'Night.xml"},
        {"fonts", CGUISwitchResourceSetsCmd::RT_FONTRES, false, true, "Opening file 'Night.xml"},
        {"sounds", CGUISwitchResourceSetsCmd::RT_SOUND, false, true, "Opening file 'Night.xml"},
        {"general", CGUISwitchResourceSetsCmd::RT_GENERAL, false, true, "Opening file 'Night.xml"},
        {"language: never a suffix", CGUISwitchResourceSetsCmd::RT_TEXT, false, false, nullptr},
        {"type 6: nothing", static_cast<CGUISwitchResourceSetsCmd::ResourceType_t>(6), false, true, nullptr},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        m_kLog.Clear();
        rkResources.SetPredictResourceFileExtension(rkCase.bPredict);
        Run(new CGUISwitchResourceSetsCmd(rkCase.eType, "Night"));
        // The suffix line is checked in every case, including text and type 6.
        EXPECT_EQ(m_kLog.Contains(pcSuffixLine), rkCase.bSuffixLine) << m_kLog.All();
        if (rkCase.pcOpened != nullptr)
        {
            EXPECT_TRUE(m_kLog.Contains(rkCase.pcOpened)) << m_kLog.All();
            // The set is not in the resource file: the switch reports it and ends.
            EXPECT_TRUE(m_kLog.Contains("ERROR: error occured during resource switch.\n")) << m_kLog.All();
            // The error must also name the switch command's source location.
            EXPECT_TRUE(m_kLog.Contains("Source/Core/Command/GUISwitchResourceSetsCmd(116)")) << m_kLog.All();
        }
        else if (rkCase.eType != CGUISwitchResourceSetsCmd::RT_TEXT)
        {
            EXPECT_FALSE(m_kLog.Contains("Opening file")) << m_kLog.All();
            EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u);
        }
    }
}

// Each case gives the first class version the command no longer reads. Start has two cases: class
// ID -7 refuses version 3, which the chain test's version-1 record passes, and class ID -12, the
// stop, refuses version 2.
TEST_F(StoreCmdTest, RecordsOfANewerVersionAreRefused)
{
    const struct
    {
        const char* pcTag;
        int iClassID;
        int iVersion;
    } akCases[] = {{"GUILoadAnimationsCommand", -6, 2},
                   {"GUIStartAnimationChainCmd", -7, 3},
                   {"GUISwitchResourceSetsCmd", -8, 2},
                   {"GUIStartAnimationChainCmd", -12, 2},
                   {"GUISetDataPoolCmd", -13, 3}};
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.iClassID);
        EXPECT_THROW(ReadCommand([&](zvtest::StreamBuilder& rkB) {
                         rkB.CommentTag(rkCase.pcTag).Int("CommandClassID", rkCase.iClassID);
                         rkB.ClassVersion(rkCase.iVersion);
                     }),
                     CGUIStreamingException);
    }
}

} // namespace
