// Clear and rectangle fills of a full 800 x 480 RGB565 screen buffer, on the
// loop path and on the template path.
#include <benchmark/benchmark.h>

#include "Gorv_Config.h"
#include "Gorv_Screen.h"

namespace
{
class ScreenBench
{
public:
    explicit ScreenBench(bool bLoops)
    {
        m_pkLibrary = Gorv::Init();
        m_pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 800, 480, 1, 16);
        m_pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT,
                                    (Vok_UInt)(bLoops ? Gorv_RenderState::OB_NEON : Gorv_RenderState::OB_NONE));
        m_pkScreen->Lock();
    }
    ~ScreenBench()
    {
        m_pkScreen->Unlock(0, 0, 0, 0);
        m_pkScreen->Release();
        Gorv::Exit();
    }
    Gorv_Screen* Screen() { return m_pkScreen; }

private:
    Gorv* m_pkLibrary;
    Gorv_Screen* m_pkScreen;
};

void BM_ClearRGB565(benchmark::State& rkState)
{
    ScreenBench kBench(true);
    for (auto _ : rkState)
    {
        kBench.Screen()->Clear(0x1234);
        benchmark::ClobberMemory();
    }
    rkState.SetItemsProcessed(rkState.iterations() * 800 * 480);
}
BENCHMARK(BM_ClearRGB565);

// Argument 0: template path, 1: loop path; second argument the fill alpha.
void BM_FillRectRGB565(benchmark::State& rkState)
{
    ScreenBench kBench(rkState.range(0) != 0);
    const Vok_UInt uiColour = ((Vok_UInt)rkState.range(1) << 24) | 0x123456;
    for (auto _ : rkState)
    {
        kBench.Screen()->FillRect(800, 480, 0, 0, uiColour, 0);
        benchmark::ClobberMemory();
    }
    rkState.SetItemsProcessed(rkState.iterations() * 800 * 480);
}
BENCHMARK(BM_FillRectRGB565)->Args({0, 255})->Args({1, 255})->Args({0, 128})->Args({1, 128});
} // namespace
