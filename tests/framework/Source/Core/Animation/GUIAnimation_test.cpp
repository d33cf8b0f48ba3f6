// The animation base: start, timer steps, finish, deletion after finishing,
// status reports to observers, lookup of the animated object and the base
// part of the animation record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GUIAnimationBlinking.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMoveInOut.h"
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

// Fixture for the animation tests, built on the object tree fixture: m_kSteps collects what
// StepAnimation and StatusObserver write, m_kLog captures log output, and animations are driven
// only through the manual clock.
class AnimationTest : public kerneltest::ObjectTreeTest
{
protected:
    CGUIAnimationHandler& Handler() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    // Moves the manual clock by uiMs and then lets the timer run whatever became due. Advance on
    // its own moves the time but runs no animation step.
    void Step(unsigned int uiMs)
    {
        Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }

    // Shared journal: StepAnimation writes Init, Apply and Destroyed entries to it, and
    // StatusObserver writes Status entries, all in call order.
    animtest::Journal m_kSteps;
    zvtest::LogCapture m_kLog;
};

TEST_F(AnimationTest, RunsFromStartToFinishReportingEachStatus)
{
    // Duration 100 ms, step time 10 ms, kept after it finishes.
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    // The same observer is added a second time; the journal below shows it is told only once.
    pkAnimation->AddAnimationObserver(&kObserver);

    pkAnimation->StartAnimation();
    EXPECT_TRUE(pkAnimation->IsAnimating());
    Step(10);
    // After 10 + 85 = 95 ms it is still short of its 100 ms duration, so it keeps running.
    Step(85);
    EXPECT_TRUE(pkAnimation->IsAnimating());
    // The step at 105 ms passes the duration. ApplyAnimation gets 105, not a value capped at 100,
    // and STOPPED then FINISHED follow.
    Step(10);
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Status RUNNING", "Apply 10", "Apply 95", "Apply 105",
                                           "Status STOPPED", "Status FINISHED"}))
        << "an observer added twice is told once; the last step may pass the duration";
    // Without delete-after-finish, the handler still finds the finished animation under its ID.
    EXPECT_EQ(Handler().GetAnimation(pkAnimation->GetID()), pkAnimation) << "kept without delete-after-finish";
}

TEST_F(AnimationTest, ZeroDurationFinishesAtTheFirstStepOfTheDefaultPeriod)
{
    // Both the duration and the step time are 0, and no observer is added, so the journal holds no
    // Status entries.
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 0, 0, false);
    pkAnimation->StartAnimation();
    // Once it has started, a step time of 0 reads back as the default of 20 ms.
    EXPECT_EQ(pkAnimation->GetStepTime(), 20u);
    // At 19 ms no step is due yet.
    Step(19);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init"}));
    // At 20 ms the first step applies elapsed 20. Any elapsed time reaches a duration of 0, so
    // this step also ends it.
    Step(1);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 20"}));
    EXPECT_FALSE(pkAnimation->IsAnimating());
}

TEST_F(AnimationTest, SecondStartKeepsTheFirstStartTime)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 1000, 10, false);
    pkAnimation->StartAnimation();
    // The clock moves 5 ms without any step running, and then the animation is started a second
    // time.
    Advance(5);
    pkAnimation->StartAnimation();
    Step(5);
    // Elapsed 10 = 5 + 5, counted from the first start. The second start also runs no second Init.
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 10"}));
}

TEST_F(AnimationTest, DeleteAfterFinishRemovesTheAnimationInItsLastStep)
{
    // Duration and step time are both 30 ms, so the one step that is due is also the last.
    // Delete-after-finish is set.
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 30, 30, true);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    const unsigned int uiID = pkAnimation->GetID();
    pkAnimation->StartAnimation();
    // Drops Init so that only the last step's entries are compared.
    m_kSteps.clear();
    // The Destroyed entry comes from StepAnimation's destructor and sits before DELETED, so the
    // deletion is reported after the derived part is gone.
    Step(30);
    EXPECT_EQ(m_kSteps, animtest::Journal({"Apply 30", "Status STOPPED", "Status FINISHED",
                                           "Destroyed " + std::to_string(uiID), "Status DELETED"}));
    // Once it has deleted itself, its ID no longer finds it.
    EXPECT_EQ(Handler().GetAnimation(uiID), nullptr);
    // A later step has nothing left to run and must not reach the deleted animation.
    Step(30);
}

TEST_F(AnimationTest, DeletingARunningAnimationStopsItAndReportsTheDeletion)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 1000, 10, false);
    StatusObserver kObserver(m_kSteps);
    pkAnimation->AddAnimationObserver(&kObserver);
    pkAnimation->StartAnimation();
    m_kSteps.clear();
    // RemoveAnimation returns true and deletes a running animation. The journal shows the order:
    // stopped first, then destroyed, then DELETED.
    EXPECT_TRUE(Handler().RemoveAnimation(pkAnimation));
    // It stops while it is still its own kind, before its destruction begins.
    EXPECT_EQ(m_kSteps, animtest::Journal({"Status STOPPED", "Destroyed 1", "Status DELETED"}));
    // Once the animation is removed, the timer must not step it again.
    Step(10);
    EXPECT_EQ(m_kSteps.size(), 3u) << "no callback outlives the animation";
}

// Deletes the object it is given when it is told of one status.
class DeletingObserver : public CGUIAnimationObserver
{
public:
    // Holds a reference to the caller's pointer, so the caller sees it set to null once the object
    // is deleted.
    DeletingObserver(CGUIObject*& rpkObject, CGUIAnimation::AnimationStatus_t eOn)
        : m_rpkObject(rpkObject), m_eOn(eOn)
    {
    }
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
    {
        // Acts only on the chosen status and only while the object still exists.
        if ((eStatus == m_eOn) && (m_rpkObject != nullptr))
        {
            CGUIObject* pkObject = m_rpkObject;
            // The pointer is nulled before the delete. Deleting the object removes the animation,
            // which reports to this observer again during that delete, and then it finds nothing
            // left to delete.
            m_rpkObject = nullptr;
            delete pkObject;
        }
    }

    // Reference to the caller's own variable, not a copy of the pointer.
    CGUIObject*& m_rpkObject;
    CGUIAnimation::AnimationStatus_t m_eOn;
};

// What an animation's start or step sets off may delete its object and, under
// the removing policy, the animation with it: an observer told of a status
// deletes the object. The start or step ends there: nothing of the animation
// is touched afterwards, and the observers behind that one are told only of
// what the removal reports.
TEST_F(AnimationTest, AnAnimationAnObserverDeletesIsNotTouchedAfterwards)
{
    // Traces: on RUNNING, the deleter is told first and deletes the object, so kBehind never logs
    // RUNNING and logs only the removal's STOPPED and DELETED. On STOPPED, the animation is
    // already stopped, so the removal reports no second STOPPED. On FINISHED, kBehind has seen
    // STOPPED but never FINISHED.
    const struct
    {
        CGUIAnimation::AnimationStatus_t eOn;
        animtest::Journal kSteps;
    } akCases[] = {
        // Running, it is stopped as it is removed.
        {CGUIAnimation::ANIMATION_RUNNING, {"Init", "Status STOPPED", "Destroyed 1", "Status DELETED"}},
        {CGUIAnimation::ANIMATION_STOPPED,
         {"Init", "Status RUNNING", "Apply 10", "Apply 20", "Apply 30", "Destroyed 1", "Status DELETED"}},
        {CGUIAnimation::ANIMATION_FINISHED,
         {"Init", "Status RUNNING", "Apply 10", "Apply 20", "Apply 30", "Status STOPPED", "Destroyed 1",
          "Status DELETED"}},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(static_cast<int>(rkCase.eOn));
        m_kSteps.clear();
        // Each case needs a fresh object, because the deleter destroys it.
        CGUIObject* pkObject = new CGUIObject(m_pkRoot, 0, 0, 10, 10);
        // Duration 30 ms with a 10 ms step time, so the third step reaches the end, and removal
        // after finishing is on.
        StepAnimation* pkAnimation = new StepAnimation(m_kSteps, pkObject, 30, 10, true);
        DeletingObserver kDeleter(pkObject, rkCase.eOn);
        StatusObserver kBehind(m_kSteps);
        // The deleter is added first so that it is told of each status before kBehind.
        pkAnimation->AddAnimationObserver(&kDeleter);
        pkAnimation->AddAnimationObserver(&kBehind);
        pkAnimation->StartAnimation();
        // Three steps reach 30 ms. The fourth checks that nothing is stepped after the removal.
        for (int i = 0; i < 4; ++i)
        {
            Step(10);
        }
        // DeletingObserver nulled the pointer when it deleted the object.
        EXPECT_EQ(pkObject, nullptr);
        EXPECT_EQ(m_kSteps, rkCase.kSteps);
        EXPECT_TRUE(Handler().GetAnimations().IsEmpty()) << "the animation went with its object";
    }
}

// The same by a kind that shows its object: a blink shows it at its last
// step, a move in at its start, and the object's behaviour deletes the object
// when it is shown.
TEST_F(AnimationTest, AnAnimationThatShowingItsObjectDeletesIsNotTouchedAfterwards)
{
    for (const bool bBlink : {true, false})
    {
        SCOPED_TRACE(bBlink ? "a blink at its last step" : "a move in at its start");
        // A recording object whose behaviour runs a chosen action when the object is shown.
        kerneltest::RecObject* pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("Behaviour", m_kJournal, pkObject);
        // Captures pkObject by reference, so the loop's own variable reads null after the delete.
        pkBehaviour->m_kRec.m_kActions["OnShow"] = [&pkObject]() {
            delete pkObject;
            pkObject = nullptr;
        };
        CGUIAnimation* pkAnimation = nullptr;
        if (bBlink)
        {
            // Visible for 10 ms and hidden for 20 in each cycle of 30: hidden
            // at 20, shown again by the step at 30, which finishes it.
            pkAnimation = new CGUIAnimationBlinking(pkObject, 10, 20, 25, 10);
        }
        else
        {
            // Hidden first, so that the move in shows it, and the delete happens as soon as it
            // starts.
            pkObject->SetInvisible(true);
            pkAnimation = new CGUIAnimationMoveInOut(pkObject, CGUIAnimationMoveInOut::MOVE_LEFT,
                                                     CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_NONE, false, 30, 10);
        }
        StatusObserver kObserver(m_kSteps);
        pkAnimation->AddAnimationObserver(&kObserver);
        m_kSteps.clear();
        pkAnimation->StartAnimation();
        for (int i = 0; i < 4; ++i)
        {
            Step(10);
        }
        // Both kinds leave the object deleted, the handler empty and DELETED as the last report.
        EXPECT_EQ(pkObject, nullptr);
        EXPECT_TRUE(Handler().GetAnimations().IsEmpty()) << "the animation went with its object";
        EXPECT_EQ(m_kSteps.back(), "Status DELETED");
        // The deletion cuts the run short, so FINISHED is never reported.
        EXPECT_EQ(std::count(m_kSteps.begin(), m_kSteps.end(), "Status FINISHED"), 0);
    }
}

TEST_F(AnimationTest, UnregisteredAnimationRefusesToStart)
{
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    const unsigned int uiID = pkAnimation->GetID();
    // ID 0 marks it as not added to the handler, so the start is refused with a warning.
    pkAnimation->SetID(0);
    pkAnimation->StartAnimation();
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_TRUE(m_kLog.Contains(
        "WARNING: CGUIAnimation::Start: This Animation has not been added to the AnimationHandler and therefore "
        "cannot be started!\n                      Add the Animation with GETANIMATIONHDL.AddAnimation().\n"))
        << m_kLog.All();
    // The original ID is put back, so the animation is again known under the ID it was given.
    pkAnimation->SetID(uiID);
}

TEST_F(AnimationTest, AnimatedObjectNamedByIdIsLookedUpAtStart)
{
    // Built without an object. The object is named by its ID below instead.
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps);
    // Only the ID is recorded here, since no object with handle 5 exists yet.
    pkAnimation->SetAnimatedObjectID(static_cast<ObjectHandle_t>(5));
    EXPECT_EQ(pkAnimation->GetAnimatedObject(), nullptr);
    kerneltest::RecObject* pkObject =
        new kerneltest::RecObject("O", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(5));
    // Made invisible to show that the lookup at start does not skip hidden objects.
    pkObject->SetInvisible(true);
    pkAnimation->SetDuration(100);
    pkAnimation->StartAnimation();
    EXPECT_EQ(pkAnimation->GetAnimatedObject(), pkObject) << "invisible objects are found too";
}

TEST_F(AnimationTest, RunsItsFullDurationAcrossTheWrapOfTheMillisecondClock)
{
    // The clock starts 16 ms below the 32-bit wrap.
    m_pkTimer->Set(0xFFFFFFF0u);
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 100, 10, false);
    pkAnimation->StartAnimation();
    Step(10);
    // The clock has now wrapped to 4. Start plus duration wraps to 84, but unsigned subtraction
    // still gives 4 - 0xFFFFFFF0 = 20 ms elapsed.
    Step(10);
    EXPECT_TRUE(pkAnimation->IsAnimating()) << "the start time plus the duration wraps, the elapsed time does not";
    // 20 + 80 = 100 ms elapsed reaches the duration, so it finishes.
    Step(80);
    EXPECT_FALSE(pkAnimation->IsAnimating());
    EXPECT_EQ(m_kSteps, animtest::Journal({"Init", "Apply 10", "Apply 20", "Apply 100"}));
}

// ---------------------------------------------------------------------------
// Base part of the record

class AnimationRecordTest : public AnimationTest
{
protected:
    // The qualified call runs only CGUIAnimation's own ReadFromStream. It skips StepAnimation's
    // override and its class version header, so the text holds just the base part.
    void Read(const std::string& kText, CGUIAnimation& rkAnimation)
    {
        zvtest::ReadXmlText(kText, [&rkAnimation] { rkAnimation.CGUIAnimation::ReadFromStream(); });
    }
};

TEST_F(AnimationRecordTest, VersionOneHasNoDurationAndTheReadIdReplacesTheRegisteredOne)
{
    // The object with handle 9 that the record's AnimatedObject entry names.
    new kerneltest::RecObject("O", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(9));
    struct Case
    {
        int iVersion;
        unsigned int uiDuration;
    };
    // Versions 0 and 1 carry no Duration, so the 500 ms from the constructor stays. Version 2
    // reads 750.
    const Case akCases[] = {{0, 500}, {1, 500}, {2, 750}};
    for (const Case& rkCase : akCases)
    {
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(rkCase.iVersion).CommentTag("GUIAnimation").Int("AnimationID", 42).Int("StepTime", 15);
        // Duration is written only from version 2 on, in the same order the reader expects it.
        if (rkCase.iVersion >= 2)
        {
            kXml.Int("Duration", 750);
        }
        kXml.Int("AnimatedObject", 9).Bool("DeleteAfterFinish", true).CommentTag("/GUIAnimation");
        // Built with a 500 ms duration and a 0 step time, so each value the read changes can be
        // seen.
        StepAnimation* pkAnimation = new StepAnimation(m_kSteps, nullptr, 500, 0, false);
        Read(kXml.Text(), *pkAnimation);
        SCOPED_TRACE("version " + std::to_string(rkCase.iVersion));
        // The read ID 42 replaces the one the animation was given when it was made.
        EXPECT_EQ(pkAnimation->GetID(), 42u);
        EXPECT_EQ(pkAnimation->GetStepTime(), 15u);
        EXPECT_EQ(pkAnimation->GetDuration(), rkCase.uiDuration);
        EXPECT_TRUE(pkAnimation->IsDeletedAfterFinish());
        ASSERT_NE(pkAnimation->GetAnimatedObject(), nullptr);
        EXPECT_EQ(pkAnimation->GetAnimatedObject()->GetID(), static_cast<ObjectHandle_t>(9));
        // Each case's animation is removed before the next one is read.
        Handler().RemoveAnimation(pkAnimation);
    }

    zvtest::XmlStreamBuilder kTooNew;
    kTooNew.ClassVersion(3).CommentTag("GUIAnimation");
    StepAnimation* pkAnimation = new StepAnimation(m_kSteps);
    // Version 3 is newer than the reader accepts, so reading it throws.
    EXPECT_THROW(Read(kTooNew.Text(), *pkAnimation), CGUIStreamingException);
}

} // namespace
