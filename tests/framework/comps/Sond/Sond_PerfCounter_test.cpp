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

namespace
{
// A counter that counts its own deletions.
class CountedCounter : public Sond_PerfCounter
{
public:
    explicit CountedCounter(int& riDeleted) : Sond_PerfCounter(1, "counted"), m_riDeleted(riDeleted) {}
    ~CountedCounter() override { ++m_riDeleted; }

private:
    int& m_riDeleted;
};

// A registry whose counter and timer lists a test can fill and look at.
class OpenStatistic : public Sond_Statistic
{
public:
    void AddCounter(Sond_StatCounter* pkCounter) { m_pkCounters->Add(pkCounter); }
    void AddTimer(Sond_StatCounter* pkTimer) { m_pkTimers->Add(pkTimer); }
    bool HasParts() const { return (m_pkCounters != nullptr) || (m_pkTimers != nullptr) || (m_pkFPS != nullptr); }
    const Sond_PerfCounterH* FPS() const { return m_pkFPS; }
};
} // namespace

// The registry owns its counters, timers and FPS timer: one Shutdown deletes
// each of them once, a second Shutdown and the destructor delete nothing more.
TEST(Sond_Statistic, ShutdownDeletesEveryCounterOnceAndCanRunTwice)
{
    int iDeleted = 0;
    OpenStatistic* pkStatistic = new OpenStatistic();
    ASSERT_NE(pkStatistic->FPS(), nullptr);
    EXPECT_STREQ(pkStatistic->FPS()->GetName(), "FPS");
    EXPECT_EQ(pkStatistic->FPS()->GetPriority(), 0u);
    pkStatistic->AddCounter(new CountedCounter(iDeleted));
    pkStatistic->AddCounter(new CountedCounter(iDeleted));
    pkStatistic->AddTimer(new CountedCounter(iDeleted));
    pkStatistic->Shutdown();
    EXPECT_EQ(iDeleted, 3);
    EXPECT_FALSE(pkStatistic->HasParts());
    pkStatistic->Shutdown();
    delete pkStatistic;
    EXPECT_EQ(iDeleted, 3);

    // Without a Shutdown the destructor deletes them.
    iDeleted = 0;
    {
        OpenStatistic kOnStack;
        kOnStack.AddTimer(new CountedCounter(iDeleted));
    }
    EXPECT_EQ(iDeleted, 1);
}
