// The animation handler: ID assignment, removal, the policies for the
// animations of a destroyed object, observers that go away, and the
// animations file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Animation/StepAnimation.h"
#include "Control/ObjectTreeFixture.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"

using animtest::StatusObserver;
using animtest::StepAnimation;

namespace
{

// Fixture on top of the object-tree fixture; it reaches the handler through the component manager
// singleton, so every animation made here lives in that shared handler until a test or teardown
// removes it.
class AnimationHandlerTest : public kerneltest::ObjectTreeTest
{
protected:
    CGUIAnimationHandler& Handler() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    // The returned animation is already in the handler's list with an ID, as the first test's
    // Ids() check shows, so callers may drop the pointer.
    StepAnimation* Make(CGUIObject* pkObject = nullptr)
    {
        return new StepAnimation(m_kSteps, pkObject, 100, 10, false);
    }
    // Walks the handler's list from the start, so comparing the result checks both which IDs exist
    // and their order.
    std::vector<unsigned int> Ids()
    {
        std::vector<unsigned int> auiIds;
        const CGUIAnimationHandler::AnimationList& rkList = Handler().GetAnimations();
        for (CGUIAnimationHandler::AnimationList::Iterator kIter = rkList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            auiIds.push_back((*kIter)->GetID());
        }
        return auiIds;
    }

    // Journal shared by the step animations, the factory and the observers; tests clear it or
    // compare it whole.
    animtest::Journal m_kSteps;
    zvtest::LogCapture m_kLog;
};

// Traces ID assignment: four animations take 1 to 4, the fifth 5; after 5 is removed the next is
// again last ID plus one, and after a full removal counting restarts at 1.
TEST_F(AnimationHandlerTest, IdsCountFromOneAndFreedIdsAreGivenOutAgain)
{
    StepAnimation* apkAnimations[4];
    for (StepAnimation*& rpkAnimation : apkAnimations)
    {
        rpkAnimation = Make();
    }
    EXPECT_EQ(Ids(), std::vector<unsigned int>({1, 2, 3, 4}));
    EXPECT_EQ(Make()->GetID(), 5u);

    EXPECT_TRUE(Handler().RemoveAnimation(Handler().GetAnimation(5)));
    // GetAnimation(5) now finds nothing, and removing that result reports false.
    EXPECT_FALSE(Handler().RemoveAnimation(Handler().GetAnimation(5)));
    // The highest remaining ID is 4, so the new one gets 4 + 1 = 5.
    EXPECT_EQ(Make()->GetID(), 5u) << "counting starts at the last animation's ID";

    Handler().RemoveAllAnimations();
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(Make()->GetID(), 1u);

    // An ID taken from a file counts as the last one.
    Handler().GetAnimation(1)->SetID(7);
    // The only animation now carries ID 7, so the next one is 7 + 1 = 8.
    EXPECT_EQ(Make()->GetID(), 8u);
    // A null animation is refused, and 0 is the value that reports the refusal.
    EXPECT_EQ(Handler().AddAnimation(nullptr), 0u);
}

// Under the default policy, deleting an object deletes its animations: IDs 1 and 3 belong to X, so
// only 2, on Y, is left.
TEST_F(AnimationHandlerTest, DestroyedObjectTakesItsAnimationsAlongOrLeavesThemStopped)
{
    kerneltest::RecObject* pkDoomed = new kerneltest::RecObject("X", m_kJournal, m_pkRoot, 0, 0, 10, 10);
    kerneltest::RecObject* pkOther = new kerneltest::RecObject("Y", m_kJournal, m_pkRoot, 20, 0, 10, 10);
    Make(pkDoomed);
    Make(pkOther);
    Make(pkDoomed);
    delete pkDoomed;
    EXPECT_EQ(Ids(), std::vector<unsigned int>({2}));

    Handler().SetDeletionPolicy(CGUIAnimationHandler::DP_STOP);
    // Gets ID 3, one past the remaining ID 2.
    StepAnimation* pkKept = Make(pkOther);
    StatusObserver kObserver(m_kSteps);
    pkKept->AddAnimationObserver(&kObserver);
    pkKept->StartAnimation();
    // Cleared so that only what the deletion reports is compared.
    m_kSteps.clear();
    delete pkOther;
    // Under DP_STOP both of Y's animations survive but lose their object, and the running one is
    // stopped with a single STOPPED status sent to its observer.
    EXPECT_EQ(Ids(), std::vector<unsigned int>({2, 3}));
    EXPECT_FALSE(pkKept->IsAnimating());
    EXPECT_EQ(pkKept->GetAnimatedObject(), nullptr);
    EXPECT_EQ(Handler().GetAnimation(2)->GetAnimatedObject(), nullptr);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Status STOPPED"}));
}

// The observer is destroyed before the start, so the start journals only the animation's own Init
// step and no status line.
TEST_F(AnimationHandlerTest, ObserverThatGoesAwayIsNoLongerTold)
{
    StepAnimation* pkAnimation = Make();
    {
        StatusObserver kObserver(m_kSteps);
        pkAnimation->AddAnimationObserver(&kObserver);
    }
    pkAnimation->StartAnimation();
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init"}));
}

// ---------------------------------------------------------------------------
// Animations file

class AnimationsFileTest : public AnimationHandlerTest
{
protected:
    // Builds the resource file handler and the factory manager after the base setup, and registers
    // a step-animation factory writing to the same journal, so file records can be turned into
    // StepAnimation objects.
    void SetUp() override
    {
        AnimationHandlerTest::SetUp();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        CGUIFactoryManager::CreateInstance();
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(
            new animtest::StepAnimationFactory(m_kSteps), true);
    }
    // Tears down in the reverse order of SetUp; the resource file handler is deleted through the
    // pointer taken in SetUp.
    void TearDown() override
    {
        CGUIFactoryManager::DeleteInstance();
        delete m_pkFiles;
        AnimationHandlerTest::TearDown();
    }

    // An animations file with one record per animation ID and no chains;
    // bComplete false cuts it after the first record.
    static void File(zvtest::StreamBuilder& rkB, const std::vector<int>& aiIds, bool bComplete = true)
    {
        // The count always names every ID, so a cut file promises more records than it holds.
        rkB.FileHeader("Animations", 1).Int("AnimationCount", static_cast<int32_t>(aiIds.size()));
        for (int iID : aiIds)
        {
            rkB.CommentTag("StepAnimation").Int("AnimationClassID", 1).ClassVersion(1);
            rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", iID).Int("StepTime", 10);
            rkB.Int("Duration", 100).Int("AnimatedObject", 0).Bool("DeleteAfterFinish", false);
            rkB.CommentTag("/GUIAnimation").CommentTag("/StepAnimation");
            // Leaving here also drops the chain count and the closing tag.
            if (!bComplete)
            {
                return;
            }
        }
        rkB.Int("AnimationChainCount", 0).CommentTag("/Animations");
    }
    // Packs the bytes as a resource named "anims"; the image stays in a member because the file
    // handler is given a pointer to its data, which must outlive every read.
    void Serve(const std::vector<uint8_t>& aBytes)
    {
        zvtest::ResourceImageBuilder kBuilder;
        kBuilder.Add("anims", aBytes);
        m_aImage = kBuilder.Build();
        // An ASSERT inside this helper ends only the helper, not the calling test.
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    std::vector<uint8_t> m_aImage;
};

// Runs the same check once with XML and once with 32-bit aligned little-endian binary data.
TEST_F(AnimationsFileTest, StoredIdsReplaceTheAssignedOnesInBothForms)
{
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        SCOPED_TRACE(iForm == 0 ? "XML" : "binary");
        // Each pass starts from an empty handler, so the IDs seen come only from this pass's file.
        Handler().RemoveAllAnimations();
        zvtest::XmlStreamBuilder kXml;
        zvtest::BinaryStreamBuilder kBin(zvtest::BinaryStreamBuilder::LITTLE, zvtest::BinaryStreamBuilder::ALIGN_32BIT);
        zvtest::StreamBuilder& rkB = (iForm == 0) ? static_cast<zvtest::StreamBuilder&>(kXml) : kBin;
        File(rkB, {7, 8});
        Serve(rkB.Bytes());
        CGUIStreamReaderXML kXmlReader;
        CGUIStreamReaderBinary kBinReader;
        CGUIStreamReader* pkReader = (iForm == 0) ? kXmlReader.Clone() : kBinReader.Clone();

        EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
        // IDs 7 and 8 from the file replace the counter's 1 and 2.
        EXPECT_EQ(Ids(), std::vector<unsigned int>({7, 8}));
        ASSERT_NE(Handler().GetAnimation(8), nullptr);
        EXPECT_EQ(Handler().GetAnimation(8)->GetDuration(), 100u);
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        delete pkReader;
        // Unloaded so the next pass's Serve can set new data.
        m_pkFiles->UnloadResourceFile();
    }
}

// Reads the same two records twice: the list grows to 7, 8, 7, 8, lookup by ID still returns the
// first 7, and each duplicate ID logs one error, two in all.
TEST_F(AnimationsFileTest, ReadingTheSameFileTwiceReportsEachDuplicateAndKeepsBothCopies)
{
    zvtest::XmlStreamBuilder kXml;
    File(kXml, {7, 8});
    Serve(kXml.Bytes());
    CGUIStreamReaderXML kReader;
    EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
    CGUIAnimation* pkFirst7 = Handler().GetAnimation(7);
    EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
    EXPECT_EQ(Ids(), std::vector<unsigned int>({7, 8, 7, 8}));
    EXPECT_EQ(Handler().GetAnimation(7), pkFirst7);
    EXPECT_EQ(m_kLog.Count("ERROR: CGUIAnimationHandler::AddAnimationInternal: The animation id 7 already exists. "
                           "The animation will not be added.\n"),
              1u)
        << m_kLog.All();
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 2u);
}

// The file stops after record 7: that record stays, the streaming exception is caught and logged,
// and the read still reports success.
TEST_F(AnimationsFileTest, TruncatedFileKeepsWhatWasReadAndStillReturnsTrue)
{
    zvtest::XmlStreamBuilder kXml;
    File(kXml, {7, 8}, false);
    Serve(kXml.Bytes());
    CGUIStreamReaderXML kReader;
    EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
    EXPECT_NE(Handler().GetAnimation(7), nullptr);
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception."))
        << m_kLog.All();
}

// A hand-built file with one animation, then two chains: chain 5 of class version 2 lists
// animation 7 at offset 0, and the second chain is of version 3.
TEST_F(AnimationsFileTest, ChainsFollowTheAnimationsAndABadChainRecordKeepsWhatWasRead)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Animations", 1).Int("AnimationCount", 1);
    kXml.CommentTag("StepAnimation").Int("AnimationClassID", 1).ClassVersion(1);
    kXml.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 7).Int("StepTime", 10);
    kXml.Int("Duration", 100).Int("AnimatedObject", 0).Bool("DeleteAfterFinish", false);
    kXml.CommentTag("/GUIAnimation").CommentTag("/StepAnimation");
    kXml.Int("AnimationChainCount", 2);
    kXml.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", 5);
    kXml.Bool("CyclicAnimation", false).Int("NofAnimations", 1);
    kXml.CommentTag("Animation").Int("AnimationID", 7).Int("AnimationOffset", 0).CommentTag("/Animation");
    kXml.CommentTag("/AnimationChain");
    // A chain of a newer class version ends the read.
    kXml.CommentTag("AnimationChain").ClassVersion(3).CommentTag("/AnimationChain").CommentTag("/Animations");
    Serve(kXml.Bytes());
    CGUIStreamReaderXML kReader;
    // Reading twice from emptied lists gives the same result each time, so a read does not depend
    // on what a previous read left behind.
    for (int iRead = 0; iRead < 2; ++iRead)
    {
        m_kLog.Clear();
        Handler().RemoveAllAnimationChains();
        Handler().RemoveAllAnimations();
        EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
        EXPECT_EQ(Ids(), std::vector<unsigned int>({7}));
        CGUIAnimationChain* pkChain = Handler().GetAnimationChain(5);
        ASSERT_NE(pkChain, nullptr);
        ASSERT_EQ(pkChain->GetAnimations().GetQuantity(), 1u);
        // The chain entry points at the very object the handler holds under ID 7.
        EXPECT_EQ((*pkChain->GetAnimations().GetBegin()).m_pkAnimation, Handler().GetAnimation(7));
        EXPECT_TRUE(m_kLog.Contains("CGUIAnimationChain::ReadFromStream: Incompatible class version! Current "
                                    "version is 2, read version is 3.\n"))
            << m_kLog.All();
        EXPECT_TRUE(
            m_kLog.Contains("ERROR: CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception."))
            << m_kLog.All();
    }
    // Removing the chain deletes its animation with it.
    EXPECT_TRUE(Handler().RemoveAnimationChain(Handler().GetAnimationChain(5)));
    // Removing chain 5 also removes animation 7, the only one, so the list ends empty.
    EXPECT_TRUE(Ids().empty());
}

// The image holds no file named "nothere": the read logs a debug line on opening, a load error and
// a streaming error, then throws a CGUIException.
TEST_F(AnimationsFileTest, MissingFileIsReportedTwiceAndThrown)
{
    Serve(std::vector<uint8_t>(4, 0));
    CGUIStreamReaderXML kReader;
    EXPECT_THROW(Handler().ReadAnimationsFromFile(Vok_String("nothere")), CGUIException);
    EXPECT_TRUE(m_kLog.Contains("CGUIAnimationHandler::ReadAnimationsFromFile: Could not load file 'nothere'.\n"))
        << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("CGUIAnimationHandler::ReadAnimationsFromFile: Error while streaming the animation "
                                "file."));
    EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUIAnimationHandler::ReadAnimationsFromFile: Opening file 'nothere'.\n"));
}


// The file is stored only as "animations_anims.xml"; with both settings on, "anims" gets the
// prefix "animations_" and the suffix ".xml" and is found under that name.
TEST_F(AnimationsFileTest, ConfiguredSuffixAndPrefixAreAddedToThePath)
{
    zvtest::XmlStreamBuilder kXml;
    File(kXml, {3});
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("animations_anims.xml", kXml.Bytes());
    m_aImage = kBuilder.Build();
    ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    CGUIStreamReaderXML kReader;
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.SetPredictResourceFileExtension(true);
    rkResources.SetAddResourceFilePrefix(true);
    EXPECT_TRUE(Handler().ReadAnimationsFromFile(Vok_String("anims")));
    EXPECT_NE(Handler().GetAnimation(3), nullptr) << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("Opening file 'animations_anims.xml'"));
}

} // namespace
