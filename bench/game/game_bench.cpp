// The maze game on the simulated board: board time per host time of the
// bundled demo, and the host time of one game frame (the ball moves, only its
// rectangles are redrawn, then the buffers are flipped) and of a full-screen
// redraw. The firmware's heap figures come from `zv_headless --bench`, which
// runs the firmware with its own global new and delete (this program keeps
// the benchmark library's memory out of the board's heap).
//
// One board is powered up per process; the demo benchmark needs it fresh, so
// it is registered first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BoardRun.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GameIDs.h"
#include "GfxWrap.h"
#include "InputScript.h"
#include "Level.h"
#include "MyGUI.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace
{
bool g_bPowered = false;

void RunFor(uint64_t ulMs)
{
    zvfront::RunUntil(ZvSim_Ticks64() + ulMs);
}

bool PowerUp()
{
    if (g_bPowered)
    {
        return true;
    }
    if (!zvfront::PrepareBoard(ZV_GAME_IMAGE))
    {
        return false;
    }
    ZvBoard_Tilt(0, 0, 16384);
    zvfront::PowerUp();
    g_bPowered = true;
    return true;
}

CMyGUI* Gui()
{
    return CGUI::IsCreated() ? dynamic_cast<CMyGUI*>(&CGUI::GetInstance()) : nullptr;
}

// Brings the board to the tutorial with the game's own timer stopped, so that
// only the benchmark moves the ball.
CMyGUI* TutorialStopped()
{
    if (!PowerUp())
    {
        return nullptr;
    }
    RunFor(1500);
    CMyGUI* pkGui = Gui();
    if (pkGui == nullptr)
    {
        return nullptr;
    }
    if (pkGui->GetLevel()->GetDialogID() != DLG_LEVEL_TUTORIAL)
    {
        ZvBoard_Tilt(0, 0, 16384);
        if (pkGui->GetLevel()->GetDialogID() != NO_HANDLE)
        {
            ZvBoard_SetButton(2, 1);
            RunFor(250);
            ZvBoard_SetButton(2, 0);
            RunFor(500);
        }
        ZvBoard_TouchDown(400, 270);
        RunFor(100);
        ZvBoard_TouchUp();
        RunFor(500);
    }
    if (pkGui->GetLevel()->GetDialogID() != DLG_LEVEL_TUTORIAL)
    {
        return nullptr;
    }
    pkGui->GetGame()->Stop();
    return pkGui;
}

void BM_DemoRun(benchmark::State& rkState)
{
    if (g_bPowered)
    {
        rkState.SkipWithError("the demo needs a fresh board: run it first");
        return;
    }
    std::vector<zvfront::ScriptEvent> aEvents;
    std::string kError;
    if (!zvfront::LoadScript(ZV_DEMO_SCRIPT, aEvents, kError) || !PowerUp())
    {
        rkState.SkipWithError("cannot load the demo or the resource image");
        return;
    }
    double dHost = 0.0;
    uint64_t ulEnd = 0;
    for (auto _ : rkState)
    {
        const auto kStart = std::chrono::steady_clock::now();
        for (const zvfront::ScriptEvent& rkEvent : aEvents)
        {
            zvfront::RunUntil(rkEvent.ms);
            if (rkEvent.action != zvfront::Action::Shot)
            {
                zvfront::ApplyEvent(rkEvent);
            }
        }
        ulEnd = aEvents.empty() ? 0 : aEvents.back().ms + 500;
        zvfront::RunUntil(ulEnd);
        dHost += std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
    }
    const double dBoard = static_cast<double>(ulEnd) / 1000.0;
    rkState.counters["board_s"] = dBoard;
    rkState.counters["times_real_time"] = dHost > 0.0 ? dBoard / dHost : 0.0;
}
BENCHMARK(BM_DemoRun)->Iterations(1)->Unit(benchmark::kMillisecond);

// One typical frame: a game step that moves the ball by 3 pixels (back and
// forth in the open field left of the middle wall), the redraw of its old and
// new rectangles and the flip to the other buffer.
void BM_GameFrame(benchmark::State& rkState)
{
    CMyGUI* pkGui = TutorialStopped();
    if (pkGui == nullptr)
    {
        rkState.SkipWithError("the tutorial did not open");
        return;
    }
    CGame* pkGame = pkGui->GetGame();
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    unsigned uiStep = 0;
    for (auto _ : rkState)
    {
        pkGame->SetBallVelocity(CGUIPoint(((uiStep++ / 40) % 2) == 0 ? 3.0f : -3.0f, 0.0f));
        pkGame->DoAnimate(1.0f);
        rkGfx.RedrawGUI();
    }
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// The whole tutorial dialog redrawn and flipped.
void BM_FullScreenRedraw(benchmark::State& rkState)
{
    CMyGUI* pkGui = TutorialStopped();
    if (pkGui == nullptr)
    {
        rkState.SkipWithError("the tutorial did not open");
        return;
    }
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    for (auto _ : rkState)
    {
        pkGui->InvalidateArea();
        rkGfx.RedrawGUI();
    }
}
BENCHMARK(BM_FullScreenRedraw)->Unit(benchmark::kMicrosecond);
}  // namespace
