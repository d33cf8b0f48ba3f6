// The animation base: start, timer steps, finish, deletion after finishing,
// status reports to observers, lookup of the animated object and the base
// part of the animation record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIAnimationHandler.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "GUITimer.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "StepAnimation.h"
#include "StreamBuilder.h"
#include "Vok_File.h"
#include "../Control/ObjectTreeFixture.h"

using animtest::StatusObserver;
using animtest::StepAnimation;

namespace
{

class AnimationTest : public kerneltest::ObjectTreeTest
{
protected:
    CGUIAnimationHandler& Handler() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    void Step(unsigned int uiMs)
    {
        Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }

    animtest::Journal m_kSteps;
    zvtest::LogCapture m_kLog;
};

TEST_F(AnimationTest, RunsFromStartToFinishReportingEachStatus)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    pkAnimation->AddAnimationObserver(&kObserver);

    pkAnimation->StartAnimation();
    EXPECT_TRUE(pkAnimation->IsAnimating());
    Step(10);
    Step(85);
    EXPECT_TRUE(pkAnimation->IsAnimating());
    Step(10);
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Status RUNNING", "Apply 10", "Apply 95", "Apply 105",
                                           "Status STOPPED", "Status FINISHED"}))
        << "an observer added twice is told once; the last step may pass the duration";
    EXPECT_EQ(Handler().GetAnimation(pkAnimation->GetID()), pkAnimation) << "kept without delete-after-finish";
}

TEST_F(AnimationTest, ZeroDurationFinishesAtTheFirstStepOfTheDefaultPeriod)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 0, 0, false);
    pkAnimation->StartAnimation();
    EXPECT_EQ(pkAnimation->GetStepTime(), 20u);
    Step(19);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init"}));
    Step(1);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 20"}));
    EXPECT_FALSE(pkAnimation->IsAnimating());
}

TEST_F(AnimationTest, SecondStartKeepsTheFirstStartTime)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 1000, 10, false);
    pkAnimation->StartAnimation();
    Advance(5);
    pkAnimation->StartAnimation();
    Step(5);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 10"}));
}

TEST_F(AnimationTest, DeleteAfterFinishRemovesTheAnimationInItsLastStep)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 30, 30, true);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    const unsigned int uiID = pkAnimation->GetID();
    pkAnimation->StartAnimation();
    m_kSteps.clear();
    Step(30);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Apply 30", "Status STOPPED", "Status FINISHED",
                                           "Destroyed " + std::to_string(uiID), "Status DELETED"}));
    EXPECT_EQ(Handler().GetAnimation(uiID), nullptr);
    Step(30);
}

TEST_F(AnimationTest, DeletingARunningAnimationStopsItAndReportsTheDeletion)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 1000, 10, false);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    pkAnimation->StartAnimation();
    m_kSteps.clear();
    EXPECT_TRUE(Handler().RemoveAnimation(pkAnimation));
    // It stops while it is still its own kind, before its destruction begins.
    EXPECT_EQ(m_kSteps, animtest::Journal({"Status STOPPED", "Destroyed 1", "Status DELETED"}));
    Step(10);
    EXPECT_EQ(m_kSteps.size(), 3u) << "no callback outlives the animation";
}

TEST_F(AnimationTest, UnregisteredAnimationRefusesToStart)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    const unsigned int uiID = pkAnimation->GetID();
    pkAnimation->SetID(0);
    pkAnimation->StartAnimation();
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_TRUE(m_kLog.Contains(
        "WARNING: CGUIAnimation::Start: This Animation has not been added to the AnimationHandler and therefore "
        "cannot be started!\n                      Add the Animation with GETANIMATIONHDL.AddAnimation().\n"))
        << m_kLog.All();
    pkAnimation->SetID(uiID);
}

TEST_F(AnimationTest, AnimatedObjectNamedByIdIsLookedUpAtStart)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps);
    pkAnimation->SetAnimatedObjectID(static_cast<ObjectHandle_t>(5));
    EXPECT_EQ(pkAnimation->GetAnimatedObject(), nullptr);
    kerneltest::RecObject* pkObject =
        new kerneltest::RecObject("O", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(5));
    pkObject->SetInvisible(true);
    pkAnimation->SetDuration(100);
    pkAnimation->StartAnimation();
    EXPECT_EQ(pkAnimation->GetAnimatedObject(), pkObject) << "invisible objects are found too";
}

TEST_F(AnimationTest, RunsItsFullDurationAcrossTheWrapOfTheMillisecondClock)
{
    m_pkTimer->Set(0xFFFFFFF0u);
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    pkAnimation->StartAnimation();
    Step(10);
    Step(10);
    EXPECT_TRUE(pkAnimation->IsAnimating()) << "the start time plus the duration wraps, the elapsed time does not";
    Step(80);
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 10", "Apply 20", "Apply 100"}));
}

// ---------------------------------------------------------------------------
// Base part of the record

class AnimationRecordTest : public AnimationTest
{
protected:
    void Read(const std::string& kText, CGUIAnimation& rkAnimation)
    {
        zvtest::ReadXmlText(kText, [&rkAnimation] { rkAnimation.CGUIAnimation::ReadFromStream(); });
    }
};

TEST_F(AnimationRecordTest, VersionOneHasNoDurationAndTheReadIdReplacesTheRegisteredOne)
{
    new kerneltest::RecObject("O", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(9));
    struct Case
    {
        int iVersion;
        unsigned int uiDuration;
    };
    const Case akCases[] = {{0, 500}, {1, 500}, {2, 750}};
    for (const Case& rkCase : akCases)
    {
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(rkCase.iVersion).CommentTag("GUIAnimation").Int("AnimationID", 42).Int("StepTime", 15);
        if (rkCase.iVersion >= 2)
        {
            kXml.Int("Duration", 750);
        }
        kXml.Int("AnimatedObject", 9).Bool("DeleteAfterFinish", true).CommentTag("/GUIAnimation");
        StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 500, 0, false);
        Read(kXml.Text(), *pkAnimation);
        SCOPED_TRACE("version " + std::to_string(rkCase.iVersion));
        EXPECT_EQ(pkAnimation->GetID(), 42u);
        EXPECT_EQ(pkAnimation->GetStepTime(), 15u);
        EXPECT_EQ(pkAnimation->GetDuration(), rkCase.uiDuration);
        EXPECT_TRUE(pkAnimation->IsDeletedAfterFinish());
        ASSERT_NE(pkAnimation->GetAnimatedObject(), nullptr);
        EXPECT_EQ(pkAnimation->GetAnimatedObject()->GetID(), static_cast<ObjectHandle_t>(9));
        Handler().RemoveAnimation(pkAnimation);
    }

    zvtest::XmlStreamBuilder kTooNew;
    kTooNew.ClassVersion(3).CommentTag("GUIAnimation");
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps);
    EXPECT_THROW(Read(kTooNew.Text(), *pkAnimation), CGUIStreamingException);
}

} // namespace
