// Frame cost of the GUI on the raster engine: a dialog of 30 objects (opaque
// panels, images with and without alpha, translucent panes) on the host's
// double-buffered 800 x 480 RGB565 display, redrawn through the graphics
// wrapper's redraw pass with its refresh: once over the whole screen and once
// for a 40 x 40 rectangle. The floor is a plain memcpy of one frame. Prints
// microseconds per frame, frames per second and the multiple of the floor.

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIResourceManager.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const int W = 800, H = 480;
const ImageResource_t ceOpaqueImage = static_cast<ImageResource_t>(1);
const ImageResource_t ceAlphaImage = static_cast<ImageResource_t>(2);

CGfxWrap& Gfx()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

// A panel in one colour (0xAARRGGBB; below 0xFF000000 a translucent pane).
class Panel : public CGUIObject
{
public:
    Panel(CGUICompositeObject* pkParent, float x, float y, float w, float h, uint32_t uiColour)
        : CGUIObject(pkParent, x, y, w, h), m_uiColour(uiColour)
    {
    }
    bool DoDraw() override
    {
        Gfx().SetForegroundColor(m_uiColour);
        Gfx().FilledRect(GetAbsRect());
        return true;
    }

private:
    uint32_t m_uiColour;
};

class Picture : public CGUIObject
{
public:
    Picture(CGUICompositeObject* pkParent, float x, float y, ImageResource_t eID)
        : CGUIObject(pkParent, x, y, 120, 80), m_eID(eID)
    {
    }
    bool DoDraw() override
    {
        Gfx().BlitImg(m_eID, GetAbsRect().GetX1(), GetAbsRect().GetY1());
        return true;
    }

private:
    ImageResource_t m_eID;
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, static_cast<float>(W), static_cast<float>(H)) {}
};

// The display, the wrapper, two images and the dialog, made once.
struct Scene
{
    Scene()
    {
        CGfxWrapGorv::CreateInstance(&kEnv);
        auiAlphaImage.resize(120 * 80);
        ausOpaqueImage.resize(120 * 80);
        for (int i = 0; i < 120 * 80; ++i)
        {
            const uint32_t uiAlpha = (i % 120 < 40) ? 0 : (i % 120 < 80) ? 255 : (i * 7) & 0xFF;
            auiAlphaImage[i] = (uiAlpha << 24) | static_cast<uint32_t>(i * 2654435761u >> 8);
            ausOpaqueImage[i] = static_cast<uint16_t>(i * 40503u);
        }
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.RegisterImageResource(ausOpaqueImage.data(), 120, 80, CGUICommonEnums::RGB_565, ceOpaqueImage,
                                          true);
        rkResources.RegisterImageResource(auiAlphaImage.data(), 120, 80, CGUICommonEnums::ARGB_8888, ceAlphaImage,
                                          true);
        rkResources.RequestImageResource(ceOpaqueImage);
        rkResources.RequestImageResource(ceAlphaImage);

        pkRoot = new Root();
        new Panel(pkRoot, 0, 0, W, H, 0xFF203040);
        // 20 panels in a grid, 6 images, 3 translucent panes.
        for (int i = 0; i < 20; ++i)
            new Panel(pkRoot, 10.0f + (i % 5) * 156, 10.0f + (i / 5) * 116, 150, 110,
                      0xFF000000u | static_cast<uint32_t>(i * 0x0A1B2C));
        for (int i = 0; i < 6; ++i)
            new Picture(pkRoot, 30.0f + i * 125, 200.0f + (i % 2) * 100, (i % 2) ? ceAlphaImage : ceOpaqueImage);
        for (int i = 0; i < 3; ++i)
            new Panel(pkRoot, 50.0f + i * 250, 60.0f, 200, 360, 0x80FFFFFFu);
        Frame(CGUIRect(0, 0, W, H));
    }

    ~Scene()
    {
        delete pkRoot;
        CGfxWrap::DeleteInstance();
    }

    void Frame(const CGUIRect& rkRect)
    {
        Gfx().InvalidateRect(rkRect);
        Gfx().RedrawGUI();
    }

    CGfxEnvHost kEnv;
    std::vector<uint32_t> auiAlphaImage;
    std::vector<uint16_t> ausOpaqueImage;
    Root* pkRoot = nullptr;
};

Scene& TheScene()
{
    static Scene s_kScene;
    return s_kScene;
}

void BM_Floor_MemcpyFrame(benchmark::State& rkState)
{
    std::vector<uint16_t> ausFrom(W * H, 0x1234), ausTo(W * H);
    for (auto _ : rkState)
    {
        std::memcpy(ausTo.data(), ausFrom.data(), sizeof(uint16_t) * W * H);
        benchmark::DoNotOptimize(ausTo.data());
        benchmark::ClobberMemory();
    }
}

void BM_Dialog30_FullScreenRedraw(benchmark::State& rkState)
{
    Scene& rkScene = TheScene();
    for (auto _ : rkState)
        rkScene.Frame(CGUIRect(0, 0, W, H));
}

void BM_Dialog30_Redraw40x40(benchmark::State& rkState)
{
    Scene& rkScene = TheScene();
    for (auto _ : rkState)
        rkScene.Frame(CGUIRect(300, 200, 340, 240));
}

BENCHMARK(BM_Floor_MemcpyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Dialog30_FullScreenRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Dialog30_Redraw40x40)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Collects the medians and prints them as microseconds per frame, frames per
// second and multiples of the floor.
class FrameReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& akRuns) override
    {
        ConsoleReporter::ReportRuns(akRuns);
        for (const Run& rkRun : akRuns)
        {
            if (rkRun.aggregate_name == "median")
                m_kMedians[rkRun.run_name.function_name] = rkRun.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double vFloor = m_kMedians["BM_Floor_MemcpyFrame"];
        std::printf("\n%-32s %12s %10s %10s\n", "frame", "us/frame", "fps", "x floor");
        for (const auto& rkEntry : m_kMedians)
        {
            const double vMicros = rkEntry.second;
            std::printf("%-32s %12.1f %10.0f %10.1f\n", rkEntry.first.c_str(), vMicros,
                        vMicros > 0 ? 1e6 / vMicros : 0.0, vFloor > 0 ? vMicros / vFloor : 0.0);
        }
    }

private:
    std::map<std::string, double> m_kMedians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FrameReporter kReporter;
    benchmark::RunSpecifiedBenchmarks(&kReporter);
    benchmark::Shutdown();
    return 0;
}
