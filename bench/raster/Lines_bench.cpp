// Lines and dots on the display's 800 x 480 RGB565 surface, beside cairo
// (CAIRO_FORMAT_RGB16_565) drawing the same: 100-pixel lines in all
// directions, thin plain, thin antialiased, and antialiased 3, 5 and 10 pixels
// wide with round caps; antialiased dots of radius 1, 5 and 20. Plain lines 3,
// 5 and 10 pixels wide are drawn clipped and, some of them crossing the
// surface's edges, with Gorv_LF_DO_NOT_CLIP (the engine alone). Each
// iteration draws one batch; the rate counter is lines or dots per second.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "Gorv_Config.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Screen.h"

namespace
{
// Both the engine's screen and the cairo buffer use this size, so the two engines draw into
// equally sized surfaces.
const int kWidth = 800;
const int kHeight = 480;
// Segments drawn per iteration; it also spaces the directions round the circle and multiplies the
// iteration count in Rate.
const int kBatch = 256;

// Built once through Scene() and shared by every benchmark in the file, so settings one benchmark
// leaves on the cairo context carry into the next; each cairo benchmark therefore sets what it
// uses.
struct LineScene
{
    LineScene()
    {
        pkLibrary = Gorv::Init();
        pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, kWidth, kHeight, 1, 16);
        // The screen stays locked for the scene's whole life and is unlocked only in the
        // destructor.
        pkScreen->Lock();
        // A fixed seed gives the same segments on every run, and both engines draw the same list.
        std::mt19937 kRandom(14);
        // The 60-pixel margin does not keep 100-pixel lines inside: a start at x = 740 heading at
        // angle 0.01 ends near x = 840, past the 800 edge, so some lines cross the surface's
        // edges.
        std::uniform_real_distribution<float> kX(60.0f, kWidth - 60.0f);
        std::uniform_real_distribution<float> kY(60.0f, kHeight - 60.0f);
        for (int i = 0; i < kBatch; ++i)
        {
            // Directions spread round the circle, so every octant is drawn.
            const float vAngle = (float)i * 6.2831853f / kBatch + 0.01f;
            const float x = kX(kRandom), y = kY(kRandom);
            // Each end lies exactly 100 pixels from its start. Because of the 0.01 offset, no
            // direction lies on an axis or diagonal: i = 64 gives 1.5808 rad rather than π/2.
            akLines.push_back({x, y, x + 100.0f * cosf(vAngle), y + 100.0f * sinf(vAngle)});
        }
        ausCairo.assign((size_t)kWidth * kHeight, 0);
        // cairo draws into its own buffer, not into the engine's screen; the stride for 800 RGB565
        // pixels is 1600 bytes, exactly one row of ausCairo.
        pkCairoSurface =
            cairo_image_surface_create_for_data((unsigned char*)ausCairo.data(), CAIRO_FORMAT_RGB16_565, kWidth,
                                                kHeight, cairo_format_stride_for_width(CAIRO_FORMAT_RGB16_565, kWidth));
        pkCairo = cairo_create(pkCairoSurface);
        // This is the cairo counterpart of the engine's ColorFromRGB(255, 128, 64) in the Gorv
        // benchmarks.
        cairo_set_source_rgb(pkCairo, 1.0, 0.5, 0.25);
    }
    ~LineScene()
    {
        // The context is destroyed before the surface it draws on, and the screen is unlocked and
        // released before the library exits.
        cairo_destroy(pkCairo);
        cairo_surface_destroy(pkCairoSurface);
        pkScreen->Unlock(0, 0, 0, 0);
        pkScreen->Release();
        Gorv::Exit();
    }

    struct Segment
    {
        // Start and end points; the dot benchmarks use only the start, as a centre.
        float x1, y1, x2, y2;
    };
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    std::vector<Segment> akLines;
    std::vector<uint16_t> ausCairo;
    cairo_surface_t* pkCairoSurface;
    cairo_t* pkCairo;
};

LineScene& Scene()
{
    // A function-local static is built on the first call, which each benchmark makes before its
    // timed loop, so setup is not timed.
    static LineScene kScene;
    return kScene;
}

void Rate(benchmark::State& state, const char* acName)
{
    // kIsRate divides the total by elapsed time: 1000 iterations of 256 lines in 0.5 s report
    // 512000 lines/s.
    state.counters[acName] =
        benchmark::Counter((double)kBatch * (double)state.iterations(), benchmark::Counter::kIsRate);
}

// Argument: width; flags by name.
void GorvLines(benchmark::State& state, Vok_Flag ulFlags)
{
    LineScene& k = Scene();
    // The benchmark argument, passed as both of DrawLine's width arguments.
    const float vWidth = (float)state.range(0);
    const Gorv_Color kColor = k.pkScreen->ColorFromRGB(255, 128, 64);
    for (auto _ : state)
    {
        for (const LineScene::Segment& s : k.akLines)
            k.pkScreen->DrawLine(Gorv_Vector2(s.x1, s.y1), Gorv_Vector2(s.x2, s.y2), kColor, ulFlags, vWidth, vWidth);
        // Keeps the compiler from treating the drawn pixels as unused.
        benchmark::ClobberMemory();
    }
    Rate(state, "lines/s");
}

void CairoLines(benchmark::State& state, cairo_antialias_t eAntialias, cairo_line_cap_t eCap)
{
    LineScene& k = Scene();
    cairo_set_antialias(k.pkCairo, eAntialias);
    cairo_set_line_cap(k.pkCairo, eCap);
    // Antialias mode, cap and width are set on the shared context before timing, because the
    // previous benchmark may have changed them.
    cairo_set_line_width(k.pkCairo, (double)state.range(0));
    for (auto _ : state)
    {
        for (const LineScene::Segment& s : k.akLines)
        {
            cairo_move_to(k.pkCairo, s.x1, s.y1);
            cairo_line_to(k.pkCairo, s.x2, s.y2);
            // Each segment is its own path and stroke, one primitive per call, as on the engine
            // side.
            cairo_stroke(k.pkCairo);
        }
        // Flushing makes cairo finish pending drawing into the buffer inside the timed loop.
        cairo_surface_flush(k.pkCairoSurface);
        benchmark::ClobberMemory();
    }
    Rate(state, "lines/s");
}

void ThinPlain_Gorv(benchmark::State& state)
{
    GorvLines(state, 0);
}
BENCHMARK(ThinPlain_Gorv)->Arg(1);
void ThinPlain_cairo(benchmark::State& state)
{
    CairoLines(state, CAIRO_ANTIALIAS_NONE, CAIRO_LINE_CAP_BUTT);
}
BENCHMARK(ThinPlain_cairo)->Arg(1);
void ThinAA_Gorv(benchmark::State& state)
{
    GorvLines(state, Gorv_LF_ANTIALIAS);
}
BENCHMARK(ThinAA_Gorv)->Arg(1);
void ThinAA_cairo(benchmark::State& state)
{
    CairoLines(state, CAIRO_ANTIALIAS_DEFAULT, CAIRO_LINE_CAP_BUTT);
}
BENCHMARK(ThinAA_cairo)->Arg(1);
void WideAARound_Gorv(benchmark::State& state)
{
    GorvLines(state, Gorv_LF_ANTIALIAS | Gorv_LF_ROUND_START | Gorv_LF_ROUND_END);
}
BENCHMARK(WideAARound_Gorv)->Arg(3)->Arg(5)->Arg(10);
void WideAARound_cairo(benchmark::State& state)
{
    CairoLines(state, CAIRO_ANTIALIAS_DEFAULT, CAIRO_LINE_CAP_ROUND);
}
BENCHMARK(WideAARound_cairo)->Arg(3)->Arg(5)->Arg(10);

void WidePlain_Gorv(benchmark::State& state)
{
    GorvLines(state, 0);
}
BENCHMARK(WidePlain_Gorv)->Arg(3)->Arg(5)->Arg(10);
void WidePlain_cairo(benchmark::State& state)
{
    CairoLines(state, CAIRO_ANTIALIAS_NONE, CAIRO_LINE_CAP_BUTT);
}
BENCHMARK(WidePlain_cairo)->Arg(3)->Arg(5)->Arg(10);
void WidePlainUnclipped_Gorv(benchmark::State& state)
{
    // The lines that cross the edges, as traced above, are drawn here with the flag that turns
    // clipping off.
    GorvLines(state, Gorv_LF_DO_NOT_CLIP);
}
BENCHMARK(WidePlainUnclipped_Gorv)->Arg(3)->Arg(5)->Arg(10);

// Argument: radius.
void DotsAA_Gorv(benchmark::State& state)
{
    LineScene& k = Scene();
    const float vRadius = (float)state.range(0);
    const Gorv_Color kColor = k.pkScreen->ColorFromRGB(255, 128, 64);
    for (auto _ : state)
    {
        // Centres are the segment starts shifted by 0.3 and 0.6 pixels, so none sits on
        // whole-pixel coordinates; cairo uses the same offsets.
        for (const LineScene::Segment& s : k.akLines)
            k.pkScreen->DrawDot(s.x1 + 0.3f, s.y1 + 0.6f, vRadius, kColor, Gorv_Bitmap::DOT_ANTIALIAS);
        benchmark::ClobberMemory();
    }
    Rate(state, "dots/s");
}
BENCHMARK(DotsAA_Gorv)->Arg(1)->Arg(5)->Arg(20);

void DotsAA_cairo(benchmark::State& state)
{
    LineScene& k = Scene();
    // Cap and line width left by other benchmarks do not affect a fill, so only antialiasing is
    // set.
    cairo_set_antialias(k.pkCairo, CAIRO_ANTIALIAS_DEFAULT);
    const double dRadius = (double)state.range(0);
    for (auto _ : state)
    {
        for (const LineScene::Segment& s : k.akLines)
        {
            // cairo_fill clears the path, so each arc starts a fresh subpath and no line joins it
            // to the previous dot.
            cairo_arc(k.pkCairo, s.x1 + 0.3, s.y1 + 0.6, dRadius, 0.0, 6.283185307179586);
            cairo_fill(k.pkCairo);
        }
        cairo_surface_flush(k.pkCairoSurface);
        benchmark::ClobberMemory();
    }
    Rate(state, "dots/s");
}
BENCHMARK(DotsAA_cairo)->Arg(1)->Arg(5)->Arg(20);

} // namespace
