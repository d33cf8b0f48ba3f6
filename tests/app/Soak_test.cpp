// Monkey play: the firmware on the simulated board under seeded random input
// (taps anywhere, drags, touch events out of order, tilts of any strength,
// chattering and doubled buttons, no gaps and long ones) for minutes of board
// time. Throughout, no ERROR line is logged, no press is discarded as a
// second one, the ball stays on the field while a level plays, and the heap is
// back at the same level whenever the game is back at rest in the menu; at the
// end button 2 brings the menu and the game can be played from there.
//
// ZV_SOAK_MINUTES in the environment sets the board time of each seed (the
// soak script runs an hour); the figures of each run go to standard error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "GUITransitionBase.h"
#include "GameBoardFixture.h"
#include "LogCapture.h"
#include "Monkey.h"

namespace apptest
{

namespace
{
// Board time per seed: three minutes, a few seconds in each test stage of the
// build (the sanitizer build and the emulated board included).
uint64_t SoakMs()
{
    const char* pcMinutes = std::getenv("ZV_SOAK_MINUTES");
    if (pcMinutes != nullptr && std::atof(pcMinutes) > 0.0)
    {
        return static_cast<uint64_t>(std::atof(pcMinutes) * 60000.0);
    }
    return 180000;
}

// Heap use may differ by this much between two visits of the menu.
constexpr size_t kHeapLeeway = 4096;
}  // namespace

class GameSoak : public GameBoardTest
{
protected:
    void Soak(uint64_t ulSeed)
    {
        const uint64_t ulMs = SoakMs();
        zvfront::MonkeyOptions kOptions;
        kOptions.hotSpots = {{kTutorialX, kTutorialY}, {kLevel1X, kLevel1Y}, {kStartX, kStartY},
                             {kHardModeX, kHardModeY}};
        const std::vector<zvfront::ScriptEvent> aEvents = zvfront::MakeMonkeyEvents(ulSeed, ulMs, kOptions);
        InOwnProcess([this, ulSeed, ulMs, &aEvents] {
            Play(ulSeed, ulMs, aEvents);
            if (HasFailure())
            {
                // The run as a script for the headless front-end.
                const std::string kPath =
                    std::string(ZV_TEST_OUTPUT_DIR) + "/soak_seed_" + std::to_string(ulSeed) + ".script";
                std::ofstream(kPath) << zvfront::WriteScript(aEvents);
                ADD_FAILURE() << "replay with: zv_headless --image resources.img --script " << kPath;
            }
        });
    }

private:
    void Play(uint64_t ulSeed, uint64_t ulMs, const std::vector<zvfront::ScriptEvent>& rkEvents)
    {
        const auto kStart = std::chrono::steady_clock::now();
        Boot();
        zvtest::LogCapture kLog;
        WarmUp();
        const uint64_t ulStart = ZvSim_Ticks64();
        const auto kCheck = [this, &kLog] { Check(kLog); };
        for (const zvfront::ScriptEvent& rkEvent : rkEvents)
        {
            RunChecking(ulStart + rkEvent.ms, kCheck);
            if (HasFailure())
            {
                return;
            }
            zvfront::ApplyEvent(rkEvent);
        }
        RunChecking(ulStart + ulMs, kCheck);
        ExpectGameRecoverable();
        Check(kLog);
        const double dHost = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();

        ASSERT_FALSE(m_aMenuFree.empty()) << "the game was never at rest in the menu";
        const auto kRange = std::minmax_element(m_aMenuFree.begin(), m_aMenuFree.end());
        std::fprintf(stderr,
                     "soak seed %llu: %.0f s of board time in %.1f s (%.0f times real time); %zu times at rest in "
                     "the menu with %zu to %zu bytes of heap free; heap peak %zu bytes\n",
                     static_cast<unsigned long long>(ulSeed), static_cast<double>(ZvSim_Ticks64()) / 1000.0, dHost,
                     dHost > 0.0 ? static_cast<double>(ZvSim_Ticks64()) / 1000.0 / dHost : 0.0, m_aMenuFree.size(),
                     *kRange.first, *kRange.second, 1048560u - xPortGetMinimumEverFreeHeapSize());
        for (size_t i = 1; i < m_aMenuFree.size(); ++i)
        {
            const size_t uiDiff = m_aMenuFree[i] > m_aMenuFree[0] ? m_aMenuFree[i] - m_aMenuFree[0]
                                                                   : m_aMenuFree[0] - m_aMenuFree[i];
            EXPECT_LE(uiDiff, kHeapLeeway) << "at rest in the menu for the " << i + 1 << ". time " << m_aMenuFree[i]
                                           << " bytes free, the first time " << m_aMenuFree[0];
        }
    }

    // The font cache keeps every glyph drawn, up to its size: before the heap
    // is measured, every dialog and overlay screen is shown once, so that the
    // glyphs of all the game's texts are in the cache. The tutorial is won, the
    // first level lost in hard mode.
    void WarmUp()
    {
        Tap(kTutorialX, kTutorialY);
        ZvBoard_Tilt(4000, 0, kFlat);
        RunUntilState(GAME_WON, 8000);
        RunFor(300);
        ZvBoard_Tilt(0, 0, kFlat);
        PressButton(2);
        Tap(kLevel1X, kLevel1Y);
        RunFor(300);
        Tap(kHardModeX, kHardModeY);
        Tap(kStartX, kStartY);
        ZvBoard_Tilt(0, -4000, kFlat);
        RunUntilState(GAME_LOST, 8000);
        RunFor(300);
        ZvBoard_Tilt(0, 0, kFlat);
        PressButton(2);
        ASSERT_TRUE(AtRestInMenu()) << "the warm-up did not end in the menu";
    }
    void RunUntilState(GameState_t eState, uint64_t ulMaxMs)
    {
        for (uint64_t ul = 0; ul < ulMaxMs && State() != eState; ul += 25)
        {
            RunFor(25);
        }
        ASSERT_EQ(eState, State()) << "the warm-up did not reach the state";
    }

    // Every 25 ms of board time.
    void Check(zvtest::LogCapture& rkLog)
    {
        EXPECT_EQ(0u, rkLog.CountLevel("ERROR: ")) << "at " << ZvSim_Ticks64() << " ms:\n" << rkLog.All();
        // A press taken for a second one is a tap lost.
        EXPECT_EQ(std::string::npos, rkLog.All().find("Detected consecutive ET_LBUTTONDOWN"))
            << "at " << ZvSim_Ticks64() << " ms:\n" << rkLog.All();
        rkLog.Clear();
        ExpectBallInField();
        const bool bAtMenu = AtRestInMenu();
        if (bAtMenu && !m_bAtMenu)
        {
            m_aMenuFree.push_back(xPortGetFreeHeapSize());
        }
        m_bAtMenu = bAtMenu;
    }

    // The menu is the only dialog, no switch or transition runs and the game
    // stands still.
    bool AtRestInMenu()
    {
        if (!CGUI::IsCreated() || Gui().GetNumberOfChildren() != 1)
        {
            return false;
        }
        CGUIObject* pkMenu = Gui().GetChild(0);
        return pkMenu->GetID() == DLG_MENU && !CGUITransitionBase::IsInTransition(pkMenu) &&
               Gui().GetLevel()->GetDialogID() == NO_HANDLE && !GameRuns() && !Gui().IsOverlayRequested();
    }

    std::vector<size_t> m_aMenuFree;
    bool m_bAtMenu = false;
};

TEST_F(GameSoak, MonkeySeed1)
{
    Soak(1);
}

TEST_F(GameSoak, MonkeySeed2)
{
    Soak(2);
}

TEST_F(GameSoak, MonkeySeed3)
{
    Soak(3);
}

}  // namespace apptest
