// The eased snap shared by the wheel, the wheel container and the page
// container: its timer callback, its clock and when it is over.
#include <gtest/gtest.h>

#include <limits>

#include "GUIAnimatable.h"
#include "GUIComponentManager.h"
#include "GUISnapAnimation.h"
#include "GUITimer.h"
#include "ManualTimer.h"

namespace
{

class CountingAnimatable : public CGUIAnimatable
{
public:
    void DoAnimate(const float&) override { ++m_iSteps; }
    int m_iSteps = 0;
};

class SnapAnimationTest : public ::testing::Test
{
protected:
    ~SnapAnimationTest() override
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
    }

    zvtest::ManualTimer* m_pkTimer = new zvtest::ManualTimer(1000);
    CountingAnimatable m_kOwner;
};

// The callback starts once with the period; a second start only restarts the
// clock, so the callback keeps its timing.
TEST_F(SnapAnimationTest, StartRestartsTheClockAndStartsTheCallbackOnce)
{
    CGUISnapAnimation kSnap(50);
    kSnap.Start(&m_kOwner);
    EXPECT_TRUE(kSnap.IsRunning());
    EXPECT_TRUE(m_pkTimer->IsAnimating(&m_kOwner));
    m_pkTimer->Advance(30);
    EXPECT_EQ(30u, kSnap.Elapsed());
    kSnap.Start(&m_kOwner);
    EXPECT_EQ(1030u, kSnap.GetClockStart());
    EXPECT_EQ(0u, kSnap.Elapsed());
    m_pkTimer->Advance(20);
    m_pkTimer->Process();
    EXPECT_EQ(1, m_kOwner.m_iSteps) << "due 50 ms after the first start";
    m_pkTimer->Advance(5);
    kSnap.RestartClock();
    EXPECT_EQ(0u, kSnap.Elapsed());

    EXPECT_TRUE(kSnap.Stop(&m_kOwner));
    EXPECT_FALSE(kSnap.IsRunning());
    EXPECT_FALSE(m_pkTimer->IsAnimating(&m_kOwner));
    EXPECT_FALSE(kSnap.Stop(&m_kOwner));
}

// Over once the duration in whole milliseconds is less than the time passed,
// compared exactly also where a float no longer holds every millisecond.
TEST_F(SnapAnimationTest, SnapIsOverOnceItsWholeMillisecondsHavePassed)
{
    const struct
    {
        const char* pcName;
        float vDuration;
        unsigned int uiElapsed;
        bool bOver;
    } akCases[] = {
        {"at the duration", 100.0f, 100, false},
        {"past the duration", 100.0f, 101, true},
        {"fraction ignored", 100.5f, 100, false},
        {"fraction ignored, past", 100.5f, 101, true},
        {"no duration, no time", 0.0f, 0, false},
        {"no duration", 0.0f, 1, true},
        {"negative", -1.0f, 0, true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, true},
        {"beyond float steps", 16777216.0f, 16777217, true},
        {"beyond the clock", 5e9f, 0xFFFFFFFFu, false},
    };
    for (const auto& rkCase : akCases)
    {
        EXPECT_EQ(rkCase.bOver, CGUISnapAnimation::IsOver(rkCase.vDuration, rkCase.uiElapsed)) << rkCase.pcName;
    }
}

} // namespace
