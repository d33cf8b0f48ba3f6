/*
 * Tests the profiler's CPU load, redraw and refresh times, frame counters, runtime clock, redraw
 * outlines, memory bar and log line. Each test deletes the profiler and timer singletons, installs
 * a manual timer and a recording wrapper of 100 x 50 pixels, then fetches the profiler through the
 * component manager. Loop, counter and runtime figures follow the time that Vok_Wait lets pass,
 * while redraw, refresh and the timer callback follow the manual timer's Advance. The hooks only
 * act once SetActive(true) turns the main switch on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "GUIComponentManager.h"
#include "GUIProfiler.h"
#include "GUIRect.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"
#include "StringText.h"
#include "Vok_Memory.h"
#include "Vok_String.h"
#include "Vok_Time.h"

namespace
{

using zvtest::Utf8;

// Records the filled rectangles, outlines and lines with the colour they were
// drawn in, as "FilledRect x1 x2 #AARRGGBB".
class ColourGfxWrap : public zvtest::RecordingGfxWrap
{
public:
    // The memory bar's last part ends at x 100, which is this width.
    ColourGfxWrap() : RecordingGfxWrap(100, 50) {}
    std::vector<std::string> m_akShapes;

protected:
    // Each override records the shape and then calls the base, so the base wrapper's own handling
    // still runs.
    void FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override
    {
        Shape("FilledRect", vX1, vX2);
        RecordingGfxWrap::FilledRect(vX1, vY1, vX2, vY2);
    }
    void Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override
    {
        Shape("Rect", vX1, vX2);
        RecordingGfxWrap::Rect(vX1, vY1, vX2, vY2);
    }
    void Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override
    {
        Shape("Line", vX1, vX2);
        RecordingGfxWrap::Line(vX1, vY1, vX2, vY2);
    }

private:
    // %g prints whole coordinates without decimals, as in "Rect 1 11". The colour is the
    // foreground colour current at the draw call, written as eight hex digits.
    void Shape(const char* pcName, float vX1, float vX2)
    {
        char acLine[80];
        std::snprintf(acLine, sizeof(acLine), "%s %g %g #%08X", pcName, static_cast<double>(vX1),
                      static_cast<double>(vX2), GetForegroundColor());
        m_akShapes.push_back(acLine);
    }
};

// A fresh profiler over a recording wrapper of 100 x 50 pixels and a timer
// whose clock the test sets.
class ProfilerTest : public ::testing::Test
{
protected:
    // The timer singleton is deleted before the manual timer is made, and the profiler is fetched
    // last, so each test gets a new profiler after this timer and wrapper exist.
    ProfilerTest()
    {
        CGUIProfiler::DeleteInstance();
        CGUITimer::DeleteInstance();
        m_pkTimer = new zvtest::ManualTimer(1000);
        m_pkGfx = new ColourGfxWrap();
        m_pkProfiler = &CGUIComponentManager::GetInstance().GetProfiler();
    }
    ~ProfilerTest() override
    {
        CGUIProfiler::DeleteInstance();
        CGUITimer::DeleteInstance();
        delete m_pkGfx;
    }

    zvtest::ManualTimer* m_pkTimer = nullptr;
    ColourGfxWrap* m_pkGfx = nullptr;
    CGUIProfiler* m_pkProfiler = nullptr;
};

TEST_F(ProfilerTest, LoadIsTheShareOfTheLoopSpentProcessingRoundedUp)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetCPUProfilingActive(true);
    // No processing time from the start: the text stays empty.
    m_pkProfiler->BeginLoop();
    Vok_Wait(10);
    m_pkProfiler->BeginProcess();
    m_pkProfiler->EndLoop();
    // A first loop with no processing leaves the text empty, while the last case below, a 0 that
    // follows a load of 50, does print "CPU: 0%".
    EXPECT_EQ(0u, m_pkProfiler->GetCPUUsage());
    EXPECT_EQ("", Utf8(m_pkProfiler->GetCPUUsageText()));

    struct Case
    {
        Vok_UInt uiWaitMs;
        Vok_UInt uiProcessMs;
        Vok_UInt uiLoad;
    };
    // Load is processing time over the whole loop, rounded up. For example, 10 of 10 ms gives 100,
    // 10 of 30 ms is 33.3 and shows 34, 10 of 20 ms gives 50, and 0 of 10 ms gives 0.
    for (const Case& rkCase : {Case{0, 10, 100}, Case{20, 10, 34}, Case{10, 10, 50}, Case{10, 0, 0}})
    {
        m_pkProfiler->BeginLoop();
        Vok_Wait(rkCase.uiWaitMs);
        m_pkProfiler->BeginProcess();
        Vok_Wait(rkCase.uiProcessMs);
        m_pkProfiler->EndLoop();
        EXPECT_EQ(rkCase.uiLoad, m_pkProfiler->GetCPUUsage()) << rkCase.uiWaitMs << "+" << rkCase.uiProcessMs;
        EXPECT_EQ("CPU: " + std::to_string(rkCase.uiLoad) + "%", Utf8(m_pkProfiler->GetCPUUsageText()));
    }
}

// Processing measured over a loop of no time (the hooks called out of order)
// gives no load rather than a division by zero.
TEST_F(ProfilerTest, LoopOfNoMeasuredTimeCountsAsNoLoad)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetCPUProfilingActive(true);
    // Four ms that are all processing give 100, so the next measurement is seen to change it.
    m_pkProfiler->BeginLoop();
    m_pkProfiler->BeginProcess();
    Vok_Wait(4);
    m_pkProfiler->EndLoop();
    ASSERT_EQ(100u, m_pkProfiler->GetCPUUsage());

    // BeginLoop after BeginProcess starts the loop after the 5 ms of processing, so the loop
    // measures 0 ms and the load reads 0.
    m_pkProfiler->BeginProcess();
    Vok_Wait(5);
    m_pkProfiler->BeginLoop();
    m_pkProfiler->EndLoop();
    EXPECT_EQ(0u, m_pkProfiler->GetCPUUsage());
    EXPECT_EQ("CPU: 0%", Utf8(m_pkProfiler->GetCPUUsageText()));
}

// Every sub-switch is on, but SetActive is never called: nothing is measured and Draw draws
// nothing.
TEST_F(ProfilerTest, HooksDoNothingWithTheMainSwitchOff)
{
    m_pkProfiler->SetCPUProfilingActive(true);
    m_pkProfiler->SetGraphicsProfilingActive(true);
    m_pkProfiler->SetInvalidationActive(true);
    m_pkProfiler->BeginLoop();
    m_pkProfiler->BeginProcess();
    Vok_Wait(5);
    m_pkProfiler->EndLoop();
    m_pkProfiler->StartRedraw();
    m_pkTimer->Advance(7);
    m_pkProfiler->EndRedraw();
    m_pkProfiler->DisplayInvalidation(CGUIRect(0, 0, 10, 10));
    m_pkProfiler->Draw();
    EXPECT_EQ(0u, m_pkProfiler->GetCPUUsage());
    EXPECT_EQ(0u, m_pkProfiler->GetRedrawDuration());
    EXPECT_TRUE(m_pkGfx->m_akShapes.empty());
}

// Each duration is the manual timer's advance between the Start and End calls, 5 and 2 ms here.
TEST_F(ProfilerTest, RedrawAndRefreshDurationsComeFromTheTimer)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetGraphicsProfilingActive(true);
    m_pkProfiler->StartRedraw();
    m_pkTimer->Advance(5);
    m_pkProfiler->EndRedraw();
    m_pkProfiler->StartRefresh();
    m_pkTimer->Advance(2);
    m_pkProfiler->EndRefresh();
    EXPECT_EQ("DRW: 5ms", Utf8(m_pkProfiler->GetRedrawText()));
    EXPECT_EQ("RFR: 2ms", Utf8(m_pkProfiler->GetRefreshText()));
}

TEST_F(ProfilerTest, CountersGiveFramesPerMeasuredSecondAtMostEveryTwoHundredMs)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetFPSActive(true);
    const CGUIProfiler::FPSCounterID eID = m_pkProfiler->AddCounter("X:");
    // The first counter added gets ID 2.
    ASSERT_EQ(2, eID);
    // Read before any measurement: a new counter's text is empty.
    const std::string kBefore = Utf8(*m_pkProfiler->GetCounterText(eID));

    // 3 frames in 40 ms.
    m_pkProfiler->StartMeasurement(eID);
    Vok_Wait(40);
    m_pkProfiler->StopMeasurement(eID);
    for (int i = 0; i < 3; ++i)
    {
        m_pkProfiler->CountFrame(eID);
    }
    Vok_Wait(200);
    // Three frames over 40 measured ms give 3 * 1000 / 40 = 75 per second. The 200 ms wait lets
    // EndMeasurementFPS recalculate.
    m_pkProfiler->EndMeasurementFPS();
    EXPECT_EQ("", kBefore);
    EXPECT_EQ("X:75", Utf8(*m_pkProfiler->GetCounterText(eID)));

    // Frames in no measured time keep the rate.
    m_pkProfiler->CountFrame(eID);
    Vok_Wait(200);
    // With 0 measured ms the rate stays 75, and this lone frame does not show up in the later
    // figure of 200.
    m_pkProfiler->EndMeasurementFPS();
    EXPECT_EQ("X:75", Utf8(*m_pkProfiler->GetCounterText(eID)));

    // Within 200 ms of the last recalculation nothing is recalculated; the
    // frames accumulate: 2 frames in 10 ms plus 2 more in 10 ms.
    for (int iRound = 0; iRound < 2; ++iRound)
    {
        m_pkProfiler->StartMeasurement(eID);
        Vok_Wait(10);
        m_pkProfiler->StopMeasurement(eID);
        m_pkProfiler->CountFrame(eID);
        m_pkProfiler->CountFrame(eID);
        Vok_Wait(100 - 10);
        // Round 0 ends 100 ms after the last recalculation, which is too soon. Round 1 reaches 200
        // ms and recalculates 4 frames over 20 ms as 200.
        m_pkProfiler->EndMeasurementFPS();
        if (iRound == 0)
        {
            EXPECT_EQ("X:75", Utf8(*m_pkProfiler->GetCounterText(eID)));
        }
    }
    EXPECT_EQ("X:200", Utf8(*m_pkProfiler->GetCounterText(eID)));

    // 20000 frames in 1 ms show the limit.
    m_pkProfiler->StartMeasurement(eID);
    Vok_Wait(1);
    m_pkProfiler->StopMeasurement(eID);
    for (int i = 0; i < 20000; ++i)
    {
        m_pkProfiler->CountFrame(eID);
    }
    Vok_Wait(200);
    m_pkProfiler->EndMeasurementFPS();
    // 20000 frames in 1 ms would be 20,000,000 per second, but the text stops at 9999.
    EXPECT_EQ("X:9999", Utf8(*m_pkProfiler->GetCounterText(eID)));
}

// ID 5 and INVALID_COUNTER_ID, printed as -1, each log one DEBUG line naming the call and change
// nothing; GetCounterText gives null for them.
TEST_F(ProfilerTest, UnknownCounterIsLoggedAndIgnored)
{
    zvtest::LogCapture kLog;
    const CGUIProfiler::FPSCounterID eBad = static_cast<CGUIProfiler::FPSCounterID>(5);
    m_pkProfiler->StartMeasurement(eBad);
    m_pkProfiler->StopMeasurement(eBad);
    m_pkProfiler->CountFrame(CGUIProfiler::INVALID_COUNTER_ID);
    EXPECT_EQ(std::vector<std::string>({"DEBUG: CGUIProfiler::StartMeasurement: There is no Counter with ID: 5\n",
                                        "DEBUG: CGUIProfiler::StopMeasurement: There is no Counter with ID: 5\n",
                                        "DEBUG: CGUIProfiler::CountFrame: There is no Counter with ID: -1\n"}),
              kLog.Lines());
    EXPECT_EQ(nullptr, m_pkProfiler->GetCounterText(eBad));
}

// The profiler's timer callback is registered only while the main switch is on together with the
// display switch or the log switch.
TEST_F(ProfilerTest, TimerCallbackFollowsTheMainAndDisplaySwitches)
{
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    m_pkProfiler->SetDisplayActive(true);
    EXPECT_FALSE(rkTimer.IsAnimating(m_pkProfiler));
    m_pkProfiler->SetActive(true);
    EXPECT_TRUE(rkTimer.IsAnimating(m_pkProfiler));
    m_pkProfiler->SetActive(false);
    EXPECT_FALSE(rkTimer.IsAnimating(m_pkProfiler));
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetDisplayActive(false);
    EXPECT_FALSE(rkTimer.IsAnimating(m_pkProfiler));
    // The log switch alone keeps it too.
    m_pkProfiler->SetConsoleActive(true);
    EXPECT_TRUE(rkTimer.IsAnimating(m_pkProfiler));

    // The callback runs every 500 ms and writes the log line.
    m_pkProfiler->SetGraphicsProfilingActive(true);
    zvtest::LogCapture kLog;
    // 500 ms on the manual timer make Process run the callback, which writes one log line with the
    // graphics part.
    m_pkTimer->Advance(500);
    rkTimer.Process();
    EXPECT_EQ(1u, kLog.Count("INFO: GUIProfiler:   | \n")) << kLog.All();
}

TEST_F(ProfilerTest, RuntimeClockShowsHoursMinutesAndSeconds)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetDisplayActive(true);
    m_pkProfiler->SetRuntimeActive(true);
    // 9000 ms is 0:00:09.
    Vok_Wait(9000);
    m_pkProfiler->Update();
    EXPECT_EQ("Time: 0:00:09", Utf8(m_pkProfiler->GetRuntimeText()));
    // Another 3,841,000 ms makes 3,850,000 ms, which is 1 h, 4 min and 10 s.
    Vok_Wait(3600000u + 4 * 60000u + 1000u);
    m_pkProfiler->Update();
    EXPECT_EQ("Time: 1:04:10", Utf8(m_pkProfiler->GetRuntimeText()));
    // This brings the total to exactly 43,200,000 ms. The hours show as 12, while minutes and
    // seconds stay padded to two digits.
    Vok_Wait(12u * 3600000u - (3600000u + 4 * 60000u + 10000u));
    m_pkProfiler->Update();
    EXPECT_EQ("Time: 12:00:00", Utf8(m_pkProfiler->GetRuntimeText()));
}

TEST_F(ProfilerTest, OutlinesOfRedrawnAreasCycleThroughTheEightColours)
{
    static const unsigned int auiColours[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF,
                                               0xFFFFFF00, 0xFF00FFFF, 0xFFFFFFFF, 0xFF888888};
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetInvalidationActive(true);
    std::vector<unsigned int> auiSeen;
    for (int i = 0; i < 9; ++i)
    {
        m_pkGfx->m_akShapes.clear();
        // Each call draws an outline Rect and a Line, both from x 1 to x 11.
        m_pkProfiler->DisplayInvalidation(CGUIRect(1, 2, 11, 12));
        ASSERT_EQ(2u, m_pkGfx->m_akShapes.size());
        EXPECT_EQ(0u, m_pkGfx->m_akShapes[0].find("Rect 1 11 #"));
        EXPECT_EQ(0u, m_pkGfx->m_akShapes[1].find("Line 1 11 #"));
        // "Rect 1 11 #" is 11 characters long, so substr(11) is the hex colour.
        auiSeen.push_back(static_cast<unsigned int>(std::stoul(m_pkGfx->m_akShapes[0].substr(11), nullptr, 16)));
    }
    // Each outline takes the next colour of the table; nine wrap around once.
    size_t uiStart = 0;
    // The test does not fix the first colour. It finds the first outline's place in the table and
    // then expects each later outline to take the next entry, so the ninth equals the first.
    while ((uiStart < 8) && (auiColours[uiStart] != auiSeen[0]))
    {
        ++uiStart;
    }
    ASSERT_LT(uiStart, 8u);
    for (size_t i = 0; i < auiSeen.size(); ++i)
    {
        EXPECT_EQ(auiColours[(uiStart + i) % 8], auiSeen[i]) << "outline " << i;
    }
}

// Both thresholds 0: any used memory counts as above the alert threshold.
TEST_F(ProfilerTest, MemoryBarAndLogLineWithoutThresholds)
{
    // Put the RTOS heap in use, so that the allocator reports figures.
    void* pvHeapUser = pvPortMalloc(16);
    // Freed only at the end, so the used figure stays non-zero during the checks.
    void* pvBlock = Vok_Malloc(100);
    ASSERT_NE(0u, Vok_GetAvailableMemory());

    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetDisplayActive(true);
    m_pkProfiler->SetConsoleActive(true);
    m_pkProfiler->SetMemoryProfilingActive(true);
    m_pkProfiler->SetMemoryUsageBarActive(true);
    m_pkProfiler->SetMemoryThresholds(0, 0);
    m_pkProfiler->Update();
    // Both texts must equal the allocator's figures as read right after Update.
    EXPECT_EQ("Used: " + std::to_string(Vok_GetUsedMemory()), Utf8(m_pkProfiler->GetMemoryUsedText()));
    EXPECT_EQ("Num: " + std::to_string(Vok_GetNumAllocs()), Utf8(m_pkProfiler->GetMemoryNumAllocsText()));

    m_pkGfx->m_akShapes.clear();
    m_pkProfiler->Draw();
    // Background, then the used part in red from x 0, the part up to the
    // heap's peak in blue when earlier allocations of this process raised the
    // peak above the current use, the free part in grey to the bar's width,
    // and no threshold lines.
    const auto& akShapes = m_pkGfx->m_akShapes;
    ASSERT_TRUE(akShapes.size() == 3u || akShapes.size() == 4u) << akShapes.size();
    EXPECT_EQ(0u, akShapes[0].find("FilledRect ")) << akShapes[0];
    EXPECT_NE(std::string::npos, akShapes[0].find("#FF888888")) << akShapes[0];
    EXPECT_EQ(0u, akShapes[1].find("FilledRect 0 ")) << akShapes[1];
    EXPECT_NE(std::string::npos, akShapes[1].find("#FFFF1111")) << akShapes[1];
    if (akShapes.size() == 4u)
    {
        EXPECT_NE(std::string::npos, akShapes[2].find("#FF1111CC")) << akShapes[2];
    }
    EXPECT_NE(std::string::npos, akShapes.back().find(" 100 #FF888888")) << akShapes.back();

    zvtest::LogCapture kLog;
    m_pkProfiler->ConsoleOutput();
    ASSERT_EQ(1u, kLog.Lines().size()) << kLog.All();
    EXPECT_EQ(0u, kLog.Lines()[0].find("INFO: GUIProfiler: ALERT Used: ")) << kLog.All();
    EXPECT_NE(std::string::npos, kLog.Lines()[0].find(" | \n")) << kLog.All();

    // With thresholds above the use, the bar is green and both lines drawn.
    m_pkProfiler->SetMemoryThresholds(1000000, 1040000);
    m_pkGfx->m_akShapes.clear();
    m_pkProfiler->Draw();
    // (One more, the blue peak part, when the peak lies above the use.)
    const size_t tPeak = akShapes.size() - 5u;
    ASSERT_TRUE(akShapes.size() == 5u || akShapes.size() == 6u) << akShapes.size();
    EXPECT_NE(std::string::npos, akShapes[1].find("#FF11CC11")) << akShapes[1];
    // The two threshold lines come last, one per threshold, each in its own colour.
    EXPECT_EQ(0u, akShapes[3 + tPeak].find("Line ")) << akShapes[3 + tPeak];
    EXPECT_NE(std::string::npos, akShapes[3 + tPeak].find("#FFFFCC44")) << akShapes[3 + tPeak];
    EXPECT_NE(std::string::npos, akShapes[4 + tPeak].find("#FFFF1111")) << akShapes[4 + tPeak];

    Vok_Free(pvBlock);
    vPortFree(pvHeapUser);
}

TEST_F(ProfilerTest, LogLineHasOnePartPerSwitch)
{
    m_pkProfiler->SetActive(true);
    m_pkProfiler->SetConsoleActive(true);
    m_pkProfiler->SetCPUProfilingActive(true);
    m_pkProfiler->SetGraphicsProfilingActive(true);
    m_pkProfiler->SetFPSActive(true);
    m_pkProfiler->BeginLoop();
    m_pkProfiler->BeginProcess();
    Vok_Wait(4);
    m_pkProfiler->EndLoop();
    m_pkProfiler->StartRedraw();
    m_pkTimer->Advance(5);
    m_pkProfiler->EndRedraw();
    m_pkProfiler->StartRefresh();
    m_pkTimer->Advance(2);
    m_pkProfiler->EndRefresh();
    // One frame drawn in 250 ms; the absolute count runs from construction,
    // 254 ms before.
    m_pkProfiler->StartMeasurementFPS();
    Vok_Wait(250);
    m_pkProfiler->EndMeasurementFPS();

    zvtest::LogCapture kLog;
    m_pkProfiler->ConsoleOutput();
    // CPU 100% comes from 4 ms that are all processing, and DRW and RFR from the manual timer. FPS
    // 4 is one frame in 250 ms, and AbsFPS is one frame over 254 ms, 1000 / 254 = 3.9 shown as 3.
    EXPECT_EQ(std::vector<std::string>({"INFO: GUIProfiler: CPU: 100% | DRW: 5ms RFR: 2ms | FPS:4 | AbsFPS:3 | \n"}),
              kLog.Lines());
}

} // namespace
