// Monkey play: the firmware on the simulated board under seeded random input
// (taps anywhere, drags, touch events out of order, tilts of any strength,
// chattering and doubled buttons, no gaps and long ones) for minutes of board
// time. On a share of the results (a goal reached, a ball lost) the monkey
// presses a button in the very GUI timer pass that reports the result.
// Throughout, no ERROR line is logged, no press is discarded as a second one,
// the ball stays on the field while a level plays, the result screen is up
// exactly while the game's state is won or lost (once the state has held for
// a moment) and the tree takes touches after a result, and the heap is back
// at the same level whenever the game is back at rest in the menu; at the end
// button 2 brings the menu and the game can be played from there.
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
#include "GUIComponentManager.h"
#include "GUITimer.h"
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

// How long the game's state must have held before the result screen has to
// agree with it: the overlay is loaded and shown over the next passes.
constexpr uint64_t kSettleMs = 500;

// Stands between the game and the application to press a button in the GUI
// timer pass that reports a result, on one result in two. The button poll
// runs every 100 ms and mostly in another pass than the game's step: the
// press is made by a timer callback of its own, which the result re-times to
// run later in the same pass (the game steps before it, as the game's
// callback is added again at every start), and which runs the poll at once.
class SamePassButtons : public CGameObserver, public CGUIAnimatable
{
public:
    explicit SamePassButtons(uint64_t ulSeed) : m_ulRandom(ulSeed ^ 0x5A17E5ULL) {}
    // Hands the game back to the application.
    ~SamePassButtons() override
    {
        if (m_pkGui != nullptr && CGUI::IsCreated())
        {
            m_pkGui->GetGame()->SetObserver(m_pkGui);
            CGUIComponentManager::GetInstance().GetTimer().RemoveAnimationCallback(this);
        }
    }

    // With the game stopped, so that its callback comes before this one's.
    void Install(CMyGUI& rkGui)
    {
        m_pkGui = &rkGui;
        m_ulStateSince = ZvSim_Ticks64();
        rkGui.GetGame()->SetObserver(this);
        CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(kIdlePeriod, this);
    }

    void OnGameStateChange(GameState_t eState) override
    {
        m_ulStateSince = ZvSim_Ticks64();
        m_pkGui->OnGameStateChange(eState);
        if (eState != GAME_WON && eState != GAME_LOST)
        {
            return;
        }
        ++m_uiResults;
        if (Next() % 2 == 0)
        {
            m_iPending = static_cast<int>(Next() % 2) + 1;
            CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(0, this);
        }
    }

    void DoAnimate(const float&) override
    {
        CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(kIdlePeriod, this);
        if (m_iPending == 0)
        {
            return;
        }
        const uint64_t ulNow = ZvSim_Ticks64();
        ZvBoard_SetButton(m_iPending, 1);
        m_aPresses.push_back({ulNow, m_iPending});
        m_iHeld = m_iPending;
        m_ulReleaseAt = ulNow + 150;
        m_iPending = 0;
        m_pkGui->GetHardware()->DoAnimate(1.0f);
    }

    // From the test between two runs: lets go of a button held long enough.
    void ReleaseDue()
    {
        if (m_iHeld != 0 && ZvSim_Ticks64() >= m_ulReleaseAt)
        {
            ZvBoard_SetButton(m_iHeld, 0);
            m_iHeld = 0;
        }
    }

    // The board time of the last state change.
    uint64_t StateSince() const { return m_ulStateSince; }

    // The presses made, as script events from ulStart on.
    std::vector<zvfront::ScriptEvent> Events(uint64_t ulStart) const
    {
        std::vector<zvfront::ScriptEvent> aEvents;
        for (const Press& rkPress : m_aPresses)
        {
            aEvents.push_back({rkPress.ulMs - ulStart, zvfront::Action::Press, rkPress.iButton, 0, 0, {}, 0});
            aEvents.push_back({rkPress.ulMs + 150 - ulStart, zvfront::Action::Release, rkPress.iButton, 0, 0, {}, 0});
        }
        return aEvents;
    }
    size_t Results() const { return m_uiResults; }
    size_t Presses() const { return m_aPresses.size(); }

private:
    static constexpr unsigned kIdlePeriod = 3600000;

    struct Press
    {
        uint64_t ulMs;
        int iButton;
    };

    // SplitMix64, as the monkey's own.
    uint64_t Next()
    {
        uint64_t z = (m_ulRandom += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    uint64_t m_ulRandom;
    CMyGUI* m_pkGui = nullptr;
    uint64_t m_ulStateSince = 0;
    size_t m_uiResults = 0;
    int m_iPending = 0;
    int m_iHeld = 0;
    uint64_t m_ulReleaseAt = 0;
    std::vector<Press> m_aPresses;
};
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
        // Into the tutorial's goal, into level 1's hard holes, and aimless.
        kOptions.goes = {{{{kTutorialX, kTutorialY}}, 4000, 0},
                         {{{kTutorialX, kTutorialY}}, 0, 0},
                         {{{kLevel1X, kLevel1Y}, {kHardModeX, kHardModeY}, {kStartX, kStartY}}, 0, -4000},
                         {{{kLevel1X, kLevel1Y}, {kStartX, kStartY}}, 0, 0}};
        const std::vector<zvfront::ScriptEvent> aEvents = zvfront::MakeMonkeyEvents(ulSeed, ulMs, kOptions);
        InOwnProcess([this, ulSeed, ulMs, &aEvents] {
            SamePassButtons kButtons(ulSeed);
            Play(ulSeed, ulMs, aEvents, kButtons);
            if (HasFailure())
            {
                // The run as a script for the headless front-end, with the
                // presses made in the passes of results.
                std::vector<zvfront::ScriptEvent> aAll = aEvents;
                for (const zvfront::ScriptEvent& rkPress : kButtons.Events(m_ulStart))
                {
                    aAll.push_back(rkPress);
                }
                std::stable_sort(aAll.begin(), aAll.end(),
                                 [](const zvfront::ScriptEvent& rkA, const zvfront::ScriptEvent& rkB) {
                                     return rkA.ms < rkB.ms;
                                 });
                const std::string kPath =
                    std::string(ZV_TEST_OUTPUT_DIR) + "/soak_seed_" + std::to_string(ulSeed) + ".script";
                std::ofstream(kPath) << zvfront::WriteScript(aAll);
                ADD_FAILURE() << "replay with: zv_headless --image resources.img --script " << kPath;
            }
        });
    }

private:
    void Play(uint64_t ulSeed, uint64_t ulMs, const std::vector<zvfront::ScriptEvent>& rkEvents,
              SamePassButtons& rkButtons)
    {
        const auto kStart = std::chrono::steady_clock::now();
        Boot();
        zvtest::LogCapture kLog;
        WarmUp();
        const uint64_t ulStart = ZvSim_Ticks64();
        m_ulStart = ulStart;
        rkButtons.Install(Gui());
        const auto kCheck = [this, &kLog, &rkButtons] {
            rkButtons.ReleaseDue();
            Check(kLog);
            ExpectResultScreenAgrees(rkButtons);
        };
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
        rkButtons.ReleaseDue();
        ExpectGameRecoverable();
        Check(kLog);
        const double dHost = std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();

        ASSERT_FALSE(m_aMenuFree.empty()) << "the game was never at rest in the menu";
        const auto kRange = std::minmax_element(m_aMenuFree.begin(), m_aMenuFree.end());
        std::fprintf(stderr,
                     "soak seed %llu: %.0f s of board time in %.1f s (%.0f times real time); %zu times at rest in "
                     "the menu with %zu to %zu bytes of heap free; heap peak %zu bytes; %zu results, %zu with a "
                     "button in their pass\n",
                     static_cast<unsigned long long>(ulSeed), static_cast<double>(ZvSim_Ticks64()) / 1000.0, dHost,
                     dHost > 0.0 ? static_cast<double>(ZvSim_Ticks64()) / 1000.0 / dHost : 0.0, m_aMenuFree.size(),
                     *kRange.first, *kRange.second, 1048560u - xPortGetMinimumEverFreeHeapSize(), rkButtons.Results(),
                     rkButtons.Presses());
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

    // Once the game's state has held for the settling time, the won screen is
    // up exactly while the state is won, and the lost screen exactly while it
    // is lost; after a result the tree takes touches.
    void ExpectResultScreenAgrees(const SamePassButtons& rkButtons)
    {
        const GameState_t eState = State();
        const uint64_t ulNow = ZvSim_Ticks64();
        if (m_bScreenWrong || ulNow < rkButtons.StateSince() + kSettleMs)
        {
            return;
        }
        const bool bWon = Visible(SCREEN_WIN);
        const bool bLost = Visible(SCREEN_LOSE);
        if (bWon != (eState == GAME_WON) || bLost != (eState == GAME_LOST))
        {
            m_bScreenWrong = true;  // one report is enough
            ADD_FAILURE() << "at " << ulNow << " ms (" << ulNow - m_ulStart << " ms into the monkey's play), "
                          << ulNow - rkButtons.StateSince() << " ms after the game's state became "
                          << static_cast<int>(eState) << ", the won screen is " << (bWon ? "up" : "down")
                          << " and the lost screen " << (bLost ? "up" : "down");
        }
        // A result takes the game's click-through away again: the root and
        // the level dialog (clickable in their records) take touches.
        const ObjectHandle_t eDialog = Gui().GetLevel()->GetDialogID();
        const CGUIObject* pkDialog = eDialog != NO_HANDLE ? Find(eDialog) : nullptr;
        if ((eState == GAME_WON || eState == GAME_LOST) &&
            (Gui().IsClickThrough() || (pkDialog != nullptr && pkDialog->IsClickThrough())))
        {
            m_bScreenWrong = true;
            ADD_FAILURE() << "at " << ulNow << " ms (" << ulNow - m_ulStart << " ms into the monkey's play), "
                          << ulNow - rkButtons.StateSince() << " ms after a result, the "
                          << (Gui().IsClickThrough() ? "root" : "level dialog") << " is click-through";
        }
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
    uint64_t m_ulStart = 0;
    bool m_bScreenWrong = false;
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
