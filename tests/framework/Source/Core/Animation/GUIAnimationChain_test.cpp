// Animation chains on the manual clock: chained and parallel runs, cyclic
// restarts, starting again after the end or a stop, deleted members and
// objects, and the chain records of an animations file.
#include <gtest/gtest.h>

#include "../Command/DynamicsFixture.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMove.h"

namespace
{

class ChainTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10,
                                               static_cast<ObjectHandle_t>(3));
    }
    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    // A linear move of the object along x from 0 to 100, stepped every 10 ms.
    CGUIAnimationMove* Move(unsigned int uiDuration, CGUIObject* pkObject = nullptr)
    {
        return new CGUIAnimationMove((pkObject != nullptr) ? pkObject : m_pkObject, CGUIEasing::EASE_LINEAR,
                                     CGUIEasing::EASE_NONE, 0, 0, 100, 0, uiDuration, false, 10);
    }
    CGUIAnimationChain* Chain(CGUIAnimationChain::AnimationChain_t eType, bool bCyclic,
                              std::initializer_list<std::pair<CGUIAnimation*, unsigned int>> kEntries)
    {
        CGUIAnimationChain* pkChain = new CGUIAnimationChain(eType, bCyclic);
        for (const auto& rkEntry : kEntries)
        {
            pkChain->AddAnimation(rkEntry.first, rkEntry.second);
        }
        return pkChain;
    }

    kerneltest::RecObject* m_pkObject = nullptr;
};

TEST_F(ChainTest, AChainedChainStartsEachAnimationItsOffsetAfterThePreviousEnded)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 500}});
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating());
    RunFor(50, 10);
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 50.0f);
    RunFor(50, 10);
    EXPECT_FALSE(pkA->IsAnimating());
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 100.0f);
    RunFor(490, 10);
    EXPECT_FALSE(pkB->IsAnimating());
    EXPECT_TRUE(pkChain->IsAnimating()) << "waiting for B's offset";
    Pass(10);
    EXPECT_TRUE(pkB->IsAnimating()) << "500 ms after A stopped";
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 0.0f) << "B starts from its start value";
    RunFor(100, 10);
    EXPECT_FALSE(pkChain->IsAnimating());
}

TEST_F(ChainTest, AChainedChainRunToItsEndOrStoppedStartsAgainFromItsFirstEntry)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 0}});
    pkChain->StartAnimation();
    RunFor(200, 10);
    ASSERT_FALSE(pkChain->IsAnimating());

    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating()) << "after the end";
    EXPECT_FALSE(pkB->IsAnimating());
    RunFor(120, 10);
    EXPECT_TRUE(pkB->IsAnimating());

    pkChain->StopAnimation();
    EXPECT_FALSE(pkChain->IsAnimating());
    EXPECT_FALSE(pkA->IsAnimating());
    EXPECT_FALSE(pkB->IsAnimating());
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating()) << "after a stop";
    EXPECT_FALSE(pkB->IsAnimating());

    // Started while it runs, it begins again with its first entry.
    RunFor(120, 10);
    ASSERT_TRUE(pkB->IsAnimating());
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating());
    EXPECT_FALSE(pkB->IsAnimating());
}

TEST_F(ChainTest, ParallelGroupsStartAtTheirOffsetsAndTheChainResetsAfterTheLongestOfTheLast)
{
    struct Case
    {
        const char* pcName;
        unsigned int uiFirstOffset;
    };
    const Case akCases[] = {{"from 0", 0}, {"waits for its smallest offset", 300}};
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIAnimationMove* pkA = Move(100);
        kerneltest::RecObject* pkBObject =
            new kerneltest::RecObject("B", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkB = Move(300, pkBObject);
        CGUIAnimationMove* pkC = Move(100);
        const unsigned int uiO = rkCase.uiFirstOffset;
        // Added out of order: the list is kept sorted by offset.
        CGUIAnimationChain* pkChain =
            Chain(CGUIAnimationChain::PARALLEL_ANIMATION, false, {{pkB, uiO + 200}, {pkA, uiO}, {pkC, uiO + 200}});
        pkChain->StartAnimation();
        EXPECT_EQ(pkA->IsAnimating(), uiO == 0);
        if (uiO != 0)
        {
            RunFor(uiO - 10, 10);
            EXPECT_FALSE(pkA->IsAnimating());
            Pass(10);
            EXPECT_TRUE(pkA->IsAnimating());
        }
        RunFor(190, 10);
        EXPECT_FALSE(pkB->IsAnimating());
        Pass(10);
        EXPECT_TRUE(pkB->IsAnimating());
        EXPECT_TRUE(pkC->IsAnimating()) << "B and C together";
        RunFor(290, 10);
        EXPECT_TRUE(pkChain->IsAnimating()) << "waits for the longer of B and C";
        Pass(10);
        EXPECT_FLOAT_EQ(pkBObject->GetRelXPos(), 100.0f) << "B has made its last step";
        Pass(1);
        EXPECT_FALSE(pkChain->IsAnimating()) << "and the chain resets";
        RunFor(500, 10);
        EXPECT_FALSE(pkA->IsAnimating()) << "not cyclic: nothing more";
        EXPECT_FLOAT_EQ(pkBObject->GetRelXPos(), 100.0f);
        Animations().RemoveAnimationChain(pkChain);
    }
}

TEST_F(ChainTest, CyclicChainsBeginAgain)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, true, {{pkA, 0}, {pkB, 0}});
    pkChain->StartAnimation();
    const unsigned int uiStart = m_pkTimer->GetTime();
    EXPECT_EQ(pkChain->GetStartTime(), uiStart);
    RunFor(100, 10);
    EXPECT_TRUE(pkB->IsAnimating());
    RunFor(100, 10);
    EXPECT_TRUE(pkA->IsAnimating()) << "the sequence begins again when the last finishes";
    EXPECT_FALSE(pkB->IsAnimating());
    EXPECT_EQ(pkChain->GetStartTime(), uiStart + 200);
    Animations().RemoveAnimationChain(pkChain);

    // Parallel: after the last group the chain starts its first group again.
    CGUIAnimationMove* pkP = Move(100);
    CGUIAnimationMove* pkQ = Move(100);
    pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkP, 0}, {pkQ, 50}});
    pkChain->StartAnimation();
    RunFor(50, 10);
    EXPECT_TRUE(pkQ->IsAnimating());
    RunFor(100, 10);
    EXPECT_TRUE(pkP->IsAnimating()) << "after the rest of the chain's 150 ms";
    Animations().RemoveAnimationChain(pkChain);

    // A cyclic parallel chain of one animation repeats it after its duration.
    CGUIAnimationMove* pkOnly = Move(100);
    pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkOnly, 0}});
    pkChain->StartAnimation();
    RunFor(100, 10);
    EXPECT_TRUE(pkOnly->IsAnimating());
    RunFor(50, 10);
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 50.0f) << "half-way through its second run";
}

TEST_F(ChainTest, DeletedMembersAndObjectsLeaveTheChainWhichGoesOn)
{
    kerneltest::RecObject* pkDoomed = new kerneltest::RecObject("Doomed", m_kJournal, m_pkRoot, 0, 0, 10, 10);
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100, pkDoomed);
    CGUIAnimationMove* pkC = Move(100);
    CGUIAnimationChain* pkChain =
        Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 0}, {pkC, 200}});
    pkChain->StartAnimation();
    Animations().RemoveAnimation(pkA);
    EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 2u);
    EXPECT_TRUE(pkB->IsAnimating()) << "the chain moves on to B";

    // The object of the running animation goes: its animation goes with it,
    // and C follows after its pause.
    delete pkDoomed;
    EXPECT_EQ(Animations().GetAnimations().GetQuantity(), 1u);
    EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 1u);
    RunFor(190, 10);
    EXPECT_FALSE(pkC->IsAnimating());
    Pass(10);
    EXPECT_TRUE(pkC->IsAnimating());

    // Deleting the chain deletes its animations.
    const unsigned int uiChainID = pkChain->GetID();
    EXPECT_TRUE(Animations().RemoveAnimationChain(pkChain));
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
    EXPECT_EQ(Animations().GetAnimationChain(uiChainID), nullptr);
    RunFor(200, 10);
}

TEST_F(ChainTest, AnEmptyChainWarnsAndDoesNothing)
{
    CGUIAnimationChain* pkChain = new CGUIAnimationChain();
    pkChain->StartAnimation();
    EXPECT_TRUE(m_kLog.Contains("WARNING: no animations contained in AnimationChain.\n")) << m_kLog.All();
    EXPECT_FALSE(pkChain->IsAnimating());
}

TEST_F(ChainTest, ChainRecordsSkipUnknownAnimationsAndFallBackToChainedForBadTypes)
{
    AddFile("Anim.xml", [](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
        rkB.CommentTag("GUIAnimationMove").Int("AnimationClassID", -1).ClassVersion(3);
        rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 7).Int("StepTime", 10);
        rkB.Int("Duration", 100).Int("AnimatedObject", 3).Bool("DeleteAfterFinish", false);
        rkB.CommentTag("/GUIAnimation");
        rkB.CommentTag("GUIAnimationMove");
        rkB.CommentTag("XPosition").Int("EasingType", 1).Float("StartPos", 0).Float("TargetPos", 100);
        rkB.CommentTag("/XPosition");
        rkB.CommentTag("YPosition").Int("EasingType", 0).Float("StartPos", 0).Float("TargetPos", 0);
        rkB.CommentTag("/YPosition");
        rkB.CommentTag("/GUIAnimationMove").CommentTag("/GUIAnimationMove");
        rkB.Int("AnimationChainCount", 1);
        rkB.CommentTag("AnimationChain").ClassVersion(1).Int("ChainType", 5).Int("AnimationChainID", 4);
        rkB.Int("NofAnimations", 2);
        rkB.CommentTag("Animation").Int("AnimationID", 99).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("Animation").Int("AnimationID", 7).Int("AnimationOffset", 30).CommentTag("/Animation");
        rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
    });
    Serve();
    EXPECT_TRUE(Animations().ReadAnimationsFromFile(Vok_String("Anim.xml")));
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using "
                                "CHAINED_ANIMATION as default"))
        << m_kLog.All();
    CGUIAnimationChain* pkChain = Animations().GetAnimationChain(4);
    ASSERT_NE(pkChain, nullptr);
    EXPECT_EQ(pkChain->GetChainType(), CGUIAnimationChain::CHAINED_ANIMATION);
    EXPECT_FALSE(pkChain->GetCyclicAnimation()) << "version 1 has no cyclic flag";
    ASSERT_EQ(pkChain->GetAnimations().GetQuantity(), 1u) << "ID 99 names no animation";
    EXPECT_EQ((*pkChain->GetAnimations().GetBegin()).m_uiOffset, 30u);
}

} // namespace
