/*
 * Drives the animation timer held by CGUIComponentManager with a ManualTimer clock that the tests
 * move forward by hand, then calls Process to run one pass over the registered callbacks.
 * StepRecorder probes log the step each call receives: the elapsed time divided by the period, or
 * -1 for a period of 0. A probe can also run an action during its call to add, remove or re-time
 * callbacks mid-pass. GetIdleTime reports how long until the nearest callback is due, capped at
 * 1000 ms. The fixture deletes the manager's timer after each test so registrations don't carry
 * over.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "GUIAnimatable.h"
#include "GUIComponentManager.h"
#include "GUITimer.h"
#include "ManualTimer.h"
#include "StepRecorder.h"

namespace
{

typedef zvtest::StepRecorder Probe;

class TimerTest : public ::testing::Test
{
protected:
    // Starts the manual clock at 5000 ms; every timing below is relative to this, so only the
    // Advance amounts matter.
    void SetUp() override { m_pkClock = new zvtest::ManualTimer(5000); }
    void TearDown() override { CGUIComponentManager::GetInstance().DeleteTimer(); }

    CGUITimer& Timer() { return CGUIComponentManager::GetInstance().GetTimer(); }

    zvtest::ManualTimer* m_pkClock;
};

TEST_F(TimerTest, TheStepIsTheTimeSinceTheLastCallInPeriods)
{
    struct Case
    {
        unsigned int uiPeriod;
        unsigned int uiElapsed;
        std::vector<float> avSteps;
    };
    // Step is elapsed over period: 30 / 25 = 1.2 and 250 / 100 = 2.5, while 24 < 25 gives no call.
    // A period of 0 ignores the clock and passes -1.
    const Case akCases[] = {
        {25, 25, {1.0f}},  // exactly on time
        {25, 30, {1.2f}},  // late: the step says how late
        {25, 24, {}},      // not yet due
        {100, 250, {2.5f}},
        {0, 0, {-1.0f}},   // period 0: every pass, always -1
        {0, 40, {-1.0f}},
    };
    for (const Case& rkCase : akCases)
    {
        Probe kProbe;
        Timer().AddAnimationCallback(rkCase.uiPeriod, &kProbe);
        m_pkClock->Advance(rkCase.uiElapsed);
        Timer().Process();
        EXPECT_EQ(rkCase.avSteps, kProbe.m_avSteps) << "period " << rkCase.uiPeriod << ", after "
                                                      << rkCase.uiElapsed << " ms";
        // The timer is shared by the whole loop, so each case's probe is removed before it goes
        // out of scope and the next case starts from an empty timer.
        Timer().RemoveAnimationCallback(&kProbe);
    }
}

TEST_F(TimerTest, ALateCallDropsTheRemainderAndIsDueAFullPeriodLater)
{
    Probe kProbe;
    Timer().AddAnimationCallback(25, &kProbe);
    m_pkClock->Advance(30);
    Timer().Process();
    ASSERT_EQ(std::vector<float>{1.2f}, kProbe.m_avSteps);

    // The late pass at 30 ms restarts the period from that pass, not from the missed due time at
    // 25, so the next call needs a full 25 ms: 24 gives nothing, and 1 more gives a step of 1.0.
    m_pkClock->Advance(24);
    Timer().Process();
    EXPECT_EQ(1u, kProbe.m_avSteps.size()) << "due 25 ms after the late pass, not 20";
    m_pkClock->Advance(1);
    Timer().Process();
    EXPECT_EQ((std::vector<float>{1.2f, 1.0f}), kProbe.m_avSteps);
}

TEST_F(TimerTest, APeriodOfZeroRunsOnEveryPass)
{
    Probe kProbe;
    Timer().AddAnimationCallback(0, &kProbe);
    Timer().Process();
    Timer().Process();
    m_pkClock->Advance(3);
    Timer().Process();
    EXPECT_EQ((std::vector<float>{-1.0f, -1.0f, -1.0f}), kProbe.m_avSteps);
    // A zero-period callback is due on every pass, so the timer reports no idle time.
    EXPECT_EQ(0u, Timer().GetIdleTime());
}

TEST_F(TimerTest, AddingASecondCallbackOnlyRetimesTheFirst)
{
    Probe kProbe;
    Timer().AddAnimationCallback(25, &kProbe);
    m_pkClock->Advance(20);
    // Re-adding the same probe restarts its period from now (20 ms in) instead of adding a second
    // entry; 10 ms later it has 15 ms left, which is the idle time.
    Timer().AddAnimationCallback(25, &kProbe);
    m_pkClock->Advance(10);
    Timer().Process();
    EXPECT_TRUE(kProbe.m_avSteps.empty()) << "re-timed 10 ms ago with a period of 25";
    EXPECT_EQ(15u, Timer().GetIdleTime());
    m_pkClock->Advance(15);
    Timer().Process();
    EXPECT_EQ(std::vector<float>{1.0f}, kProbe.m_avSteps) << "one callback, called once";
}

TEST_F(TimerTest, IsAnimatingUntilRemovedOrDestroyed)
{
    Probe kRemoved;
    Timer().AddAnimationCallback(50, &kRemoved);
    EXPECT_TRUE(kRemoved.IsAnimating());
    Timer().RemoveAnimationCallback(&kRemoved);
    EXPECT_FALSE(kRemoved.IsAnimating());
    Timer().RemoveAnimationCallback(&kRemoved); // harmless without a callback

    Probe* pkDestroyed = new Probe();
    Timer().AddAnimationCallback(0, pkDestroyed);
    EXPECT_TRUE(Timer().IsAnimating(pkDestroyed));
    // Destroying the probe takes its callback off the timer, so the pass that follows calls
    // nothing and the idle time returns to the 1000 ms cap.
    delete pkDestroyed;
    EXPECT_FALSE(Timer().IsAnimating(pkDestroyed));
    Timer().Process(); // would call the destroyed object if its callback had outlived it
    EXPECT_EQ(1000u, Timer().GetIdleTime());
}

TEST_F(TimerTest, ADoAnimateThatRemovesTheNextCallbackPreventsItsCall)
{
    Probe kFirst;
    Probe kSecond;
    // New callbacks go to the front: kFirst is visited first.
    Timer().AddAnimationCallback(10, &kSecond);
    Timer().AddAnimationCallback(10, &kFirst);
    kFirst.m_kAction = [&]() { Timer().RemoveAnimationCallback(&kSecond); };
    m_pkClock->Advance(10);
    // kFirst's action removes kSecond before the walk reaches it, so kSecond gets no call even
    // though it was due.
    Timer().Process();
    EXPECT_EQ(1u, kFirst.m_avSteps.size());
    EXPECT_TRUE(kSecond.m_avSteps.empty());
}

TEST_F(TimerTest, CallbacksChangedDuringAPassWaitOrRunAsTheirOwnTimesSay)
{
    Probe kAdder;
    Probe kAdded;
    Probe kSelfRemover;
    Timer().AddAnimationCallback(5, &kSelfRemover);
    Timer().AddAnimationCallback(5, &kAdder);
    kAdder.m_kAction = [&]() { Timer().AddAnimationCallback(0, &kAdded); };
    kSelfRemover.m_kAction = [&]() { Timer().RemoveAnimationCallback(&kSelfRemover); };
    m_pkClock->Advance(5);
    // kAdder is visited first and adds kAdded, which this pass skips; kSelfRemover removes itself
    // after its own call is recorded.
    Timer().Process();
    EXPECT_TRUE(kAdded.m_avSteps.empty()) << "a callback added during a pass waits for the next pass";
    EXPECT_EQ(1u, kSelfRemover.m_avSteps.size());
    EXPECT_FALSE(kSelfRemover.IsAnimating());

    kAdder.m_kAction = nullptr;
    // No time has passed, so only the newly added zero-period callback is due; kAdder's 5 ms
    // period is not.
    Timer().Process();
    EXPECT_EQ(std::vector<float>{-1.0f}, kAdded.m_avSteps);
    Timer().RemoveAnimationCallback(&kAdder);
    Timer().RemoveAnimationCallback(&kAdded);
}

TEST_F(TimerTest, ACallbackRetimedBeforeTheWalkReachesItDoesNotFireInThatPass)
{
    Probe kRetimer;
    Probe kLater;
    Timer().AddAnimationCallback(10, &kLater);
    Timer().AddAnimationCallback(10, &kRetimer); // visited first
    // Re-timing kLater inside kRetimer's call restarts its period at the current time, so 0 ms
    // have elapsed when the walk reaches it; 20 ms later its step is 20 / 20 = 1.0.
    kRetimer.m_kAction = [&]() { Timer().AddAnimationCallback(20, &kLater); };
    m_pkClock->Advance(10);
    Timer().Process();
    EXPECT_EQ(1u, kRetimer.m_avSteps.size());
    EXPECT_TRUE(kLater.m_avSteps.empty()) << "examined with an elapsed time of 0";

    kRetimer.m_kAction = nullptr;
    m_pkClock->Advance(20);
    Timer().Process();
    EXPECT_EQ(std::vector<float>{1.0f}, kLater.m_avSteps) << "due a full new period after the re-timing";
    Timer().RemoveAnimationCallback(&kRetimer);
    Timer().RemoveAnimationCallback(&kLater);
}

TEST_F(TimerTest, IdleTimeIsTheNearestRestAndAtMostASecond)
{
    EXPECT_EQ(1000u, Timer().GetIdleTime());
    Probe kSlow;
    Probe kFast;
    Timer().AddAnimationCallback(3000, &kSlow);
    EXPECT_EQ(1000u, Timer().GetIdleTime());
    Timer().AddAnimationCallback(40, &kFast);
    EXPECT_EQ(40u, Timer().GetIdleTime());
    // After 15 ms the 40 ms callback is not yet due and has 25 ms left; it is still the nearest,
    // since the 3000 ms one lies beyond the cap.
    m_pkClock->Advance(15);
    Timer().Process();
    EXPECT_EQ(25u, Timer().GetIdleTime());
}

} // namespace
