#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Sond_PerfCounter.h"
#include "Sond_Statistic.h"
#include "Vok_Time.h"

namespace
{
// Feeds exact microsecond times into a counter.
template <class Counter>
class TimedCounter : public Counter
{
public:
    TimedCounter() : Counter(3, "timed") {}
    void Measured(Vok_UInt uiMicroseconds)
    {
        Vok_Time64 kTime;
        kTime.Set(uiMicroseconds, 0);
        this->m_uiElapsedTime = this->m_uiElapsedTime + kTime;
    }
};
}  // namespace

TEST(Sond_PerfCounterH, AveragesTheLastTenFrames)
{
    TimedCounter<Sond_PerfCounterH> kCounter;
    const Vok_UInt auiFirst[] = {2000, 4000, 6000};
    for (Vok_UInt uiTime : auiFirst)
    {
        kCounter.Measured(uiTime);
        kCounter.Nextframe();
    }
    EXPECT_FLOAT_EQ(kCounter.GetMS(0), 4.0f);  // 12 ms over 3 frames

    // Seven more frames of 10 ms: the history is full and divides by 10.
    for (int i = 0; i < 7; ++i)
    {
        kCounter.Measured(10000);
        kCounter.Nextframe();
    }
    EXPECT_FLOAT_EQ(kCounter.GetMS(0), 8.2f);  // (12 + 70) / 10

    // The eleventh frame replaces the first (2 ms) in the sum.
    kCounter.Measured(22000);
    kCounter.Nextframe();
    EXPECT_FLOAT_EQ(kCounter.GetMS(0), 10.2f);  // (82 - 2 + 22) / 10

    char acBuffer[SOND_COUNTER_TEXT_SIZE];
    EXPECT_STREQ(kCounter.Get(acBuffer, 1), "10.2000");
}

TEST(Sond_PerfCounter, GetShowsWholeMillisecondsPerFrame)
{
    TimedCounter<Sond_PerfCounter> kCounter;
    char acBuffer[SOND_COUNTER_TEXT_SIZE];
    EXPECT_EQ(kCounter.Get(acBuffer, 1), nullptr);

    kCounter.Measured(1500);
    EXPECT_STREQ(kCounter.Get(acBuffer, 1), "1.0000");
    kCounter.Measured(8500);  // 10 ms
    EXPECT_STREQ(kCounter.Get(acBuffer, 4), "2.5000");
    // No frames count as one rather than dividing by zero.
    EXPECT_STREQ(kCounter.Get(acBuffer, 0), "10.0000");

    TimedCounter<Sond_PerfCounterH> kHistory;
    EXPECT_EQ(kHistory.Get(acBuffer, 1), nullptr);
    EXPECT_FLOAT_EQ(kHistory.GetMS(1), 0.0f);
}

TEST(Sond_PerfCounter, MeasuresTheTickBetweenSetAndAdd)
{
    Sond_PerfCounter kCounter(1, "blit");
    kCounter.Set(0.0f);
    Vok_Wait(7, 0);
    kCounter.Add(1.0f);
    kCounter.Set(0.0f);
    Vok_Wait(5, 0);
    kCounter.Add(1.0f);
    EXPECT_FLOAT_EQ(kCounter.GetMS(1), 12.0f);
    EXPECT_FLOAT_EQ(kCounter.GetMS(2), 6.0f);
}

TEST(Sond_StatCounter, KeepsNameAndPriorityAndCutsLongNames)
{
    Sond_PerfCounter kShort(4, "FPS");
    EXPECT_STREQ(kShort.GetName(), "FPS");
    EXPECT_EQ(kShort.GetPriority(), 4u);

    const std::string kLong(100, 'n');
    Sond_PerfCounterH kLongName(0, kLong.c_str());
    EXPECT_EQ(std::string(kLongName.GetName()), kLong.substr(0, 63));
}

TEST(Sond_Statistic, ShutdownCanRunTwice)
{
    Sond_Statistic* pkStatistic = new Sond_Statistic();
    pkStatistic->Shutdown();
    pkStatistic->Shutdown();
    delete pkStatistic;
    Sond_Statistic kOnStack;
}
