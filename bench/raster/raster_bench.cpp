// Raster engine throughput on the display's 800 x 480 RGB565 surface, each
// operation beside its reference: memset and memcpy for clears, fills and
// same-format copies, pixman for the blended blits and the coverage blits.
// Prints Mpixel/s per benchmark (the median of five repetitions) and, at the
// end, the ratio of each engine median to its references' medians.

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const int W = 800, H = 480;
const int GLYPH_W = 12, GLYPH_H = 16, GLYPHS = 64;

// The engine's screen and the test images, made once.
struct Scene
{
    Scene()
    {
        pkLibrary = Gorv::Init();
        const Vok_UInt uiType = 1, uiFormat = Gorv::BM_RGB565, uiWidth = W, uiHeight = H, uiBuffers = 1, uiDepth = 16;
        pkScreen = pkLibrary->CreateScreen(uiType, uiFormat, uiWidth, uiHeight, uiBuffers, uiDepth);
        pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT, static_cast<Vok_UInt>(Gorv_RenderState::OB_NEON));
        pkDest = pkScreen->GetActiveBitmap();
        pkDest->Lock();
        ausDst = static_cast<uint16_t*>(pkDest->GetData());

        std::mt19937 kRandom(1234);
        ausSrc565.resize(W * H);
        auiSrcARGB.resize(W * H);
        aubMask.resize(W * H);
        aubGlyphs.resize(GLYPH_W * GLYPHS * GLYPH_H);
        // Image and coverage alpha as in anti-aliased artwork: mostly fully
        // transparent or opaque, the rest edges.
        auto Alpha = [&]() -> uint32_t {
            const uint32_t r = kRandom() % 10;
            return r < 4 ? 0 : r < 8 ? 255 : kRandom() & 0xFF;
        };
        for (int i = 0; i < W * H; ++i)
        {
            ausSrc565[i] = static_cast<uint16_t>(kRandom());
            auiSrcARGB[i] = (Alpha() << 24) | (kRandom() & 0xFFFFFF);
            aubMask[i] = static_cast<uint8_t>(Alpha());
        }
        for (uint8_t& ub : aubGlyphs)
            ub = static_cast<uint8_t>(Alpha());

        pkSrc565 = pkScreen->CreateBitmap(Gorv::BM_RGB565, W, H, Gorv::BBT_RAM, ausSrc565.data());
        pkSrcARGB = pkScreen->CreateBitmap(Gorv::BM_ARGB32, W, H, Gorv::BBT_RAM, auiSrcARGB.data());
        pkMask = pkScreen->CreateBitmap(Gorv::BM_ALPHA8, W, H, Gorv::BBT_RAM, aubMask.data());
        pkGlyphs = pkScreen->CreateBitmap(Gorv::BM_ALPHA8, GLYPH_W * GLYPHS, GLYPH_H, Gorv::BBT_RAM, aubGlyphs.data());

        pxDst = pixman_image_create_bits(PIXMAN_r5g6b5, W, H, reinterpret_cast<uint32_t*>(ausDst), W * 2);
        pxSrc565 = pixman_image_create_bits(PIXMAN_r5g6b5, W, H, reinterpret_cast<uint32_t*>(ausSrc565.data()), W * 2);
        pxSrcARGB = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, auiSrcARGB.data(), W * 4);
        pxMask = pixman_image_create_bits(PIXMAN_a8, W, H, reinterpret_cast<uint32_t*>(aubMask.data()), W);
        pxGlyphs = pixman_image_create_bits(PIXMAN_a8, GLYPH_W * GLYPHS, GLYPH_H,
                                            reinterpret_cast<uint32_t*>(aubGlyphs.data()), GLYPH_W * GLYPHS);
        const pixman_color_t kText = {0x2000, 0x8000, 0xF000, 0xFFFF};
        pxText = pixman_image_create_solid_fill(&kText);
        const pixman_color_t kHalf = {0x1010, 0x4040, 0x7878, 0x8080}; // premultiplied, alpha 128
        pxHalf = pixman_image_create_solid_fill(&kHalf);
    }

    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    Gorv_Bitmap* pkDest;
    Gorv_Bitmap* pkSrc565;
    Gorv_Bitmap* pkSrcARGB;
    Gorv_Bitmap* pkMask;
    Gorv_Bitmap* pkGlyphs;
    uint16_t* ausDst;
    std::vector<uint16_t> ausSrc565;
    std::vector<uint32_t> auiSrcARGB;
    std::vector<uint8_t> aubMask;
    std::vector<uint8_t> aubGlyphs;
    pixman_image_t* pxDst;
    pixman_image_t* pxSrc565;
    pixman_image_t* pxSrcARGB;
    pixman_image_t* pxMask;
    pixman_image_t* pxGlyphs;
    pixman_image_t* pxText;
    pixman_image_t* pxHalf;
};

Scene& TheScene()
{
    static Scene kScene;
    return kScene;
}

void Pixels(benchmark::State& state, double dPerIteration)
{
    state.counters["Mpix/s"] =
        benchmark::Counter(dPerIteration * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

const double FULL = double(W) * H;
const Gorv_ColorARGB32 TEXT_COLOR = 0xFF2080F0;

// ---- clear -----------------------------------------------------------------

void Clear_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->Clear(0x1234);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Clear_Gorv);

void Clear_memset(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        std::memset(s.ausDst, 0x12, W * H * 2);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Clear_memset);

// ---- fills -----------------------------------------------------------------

void FillOpaque_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->FillRect(W, H, 0, 0, 0xFF123456, 0);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(FillOpaque_Gorv);

void FillOpaque_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        pixman_fill(reinterpret_cast<uint32_t*>(s.ausDst), W * 2 / 4, 16, 0, 0, W, H, 0x11AA);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(FillOpaque_pixman);

void Fill128_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->FillRect(W, H, 0, 0, 0x802080F0, 0);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Fill128_Gorv);

void Fill128_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_OVER, s.pxHalf, nullptr, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Fill128_pixman);

// ---- copies and blended blits ------------------------------------------------

void Copy565_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->Blit(s.pkSrc565, W, H, 0, 0, 0, 0, 0, 255, 0);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Copy565_Gorv);

void Copy565_memcpy(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        std::memcpy(s.ausDst, s.ausSrc565.data(), W * H * 2);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Copy565_memcpy);

void Copy565_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_SRC, s.pxSrc565, nullptr, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(Copy565_pixman);

void AlphaARGB_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->BlitAlpha(s.pkSrcARGB, nullptr, W, H, 0, 0, 0, 0, 0, 255);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(AlphaARGB_Gorv);

void AlphaARGB_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_OVER, s.pxSrcARGB, nullptr, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(AlphaARGB_pixman);

// ---- coverage ----------------------------------------------------------------

void Glyphs_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    int iCount = 0;
    for (auto _ : state)
    {
        iCount = 0;
        for (int y = 0; y + GLYPH_H <= H; y += GLYPH_H)
            for (int x = 0; x + GLYPH_W <= W; x += GLYPH_W, ++iCount)
                s.pkDest->BlitColor(s.pkGlyphs, GLYPH_W, GLYPH_H, (iCount % GLYPHS) * GLYPH_W, 0, x, y, TEXT_COLOR, 0,
                                    255);
        benchmark::ClobberMemory();
    }
    Pixels(state, double(iCount) * GLYPH_W * GLYPH_H);
}
BENCHMARK(Glyphs_Gorv);

void Glyphs_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    int iCount = 0;
    for (auto _ : state)
    {
        iCount = 0;
        for (int y = 0; y + GLYPH_H <= H; y += GLYPH_H)
            for (int x = 0; x + GLYPH_W <= W; x += GLYPH_W, ++iCount)
                pixman_image_composite32(PIXMAN_OP_OVER, s.pxText, s.pxGlyphs, s.pxDst, 0, 0,
                                         (iCount % GLYPHS) * GLYPH_W, 0, x, y, GLYPH_W, GLYPH_H);
        benchmark::ClobberMemory();
    }
    Pixels(state, double(iCount) * GLYPH_W * GLYPH_H);
}
BENCHMARK(Glyphs_pixman);

void LargeMask_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->BlitColor(s.pkMask, W, H, 0, 0, 0, 0, TEXT_COLOR, 0, 255);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(LargeMask_Gorv);

void LargeMask_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_OVER, s.pxText, s.pxMask, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    Pixels(state, FULL);
}
BENCHMARK(LargeMask_pixman);

// Keeps each benchmark's Mpixel/s for the ratio table: the median of the
// repetitions when there are several, so that one lucky run does not decide.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& akRuns) override
    {
        ConsoleReporter::ReportRuns(akRuns);
        for (const Run& k : akRuns)
        {
            auto it = k.counters.find("Mpix/s");
            if (it == k.counters.end())
                it = k.counters.find("lines/s");
            if (it == k.counters.end())
                it = k.counters.find("dots/s");
            if (it == k.counters.end())
                continue;
            if (k.run_type == Run::RT_Aggregate)
            {
                if (k.aggregate_name == "median")
                    m_kRates[k.run_name.str()] = it->second.value;
            }
            else if (k.repetitions <= 1)
                m_kRates[k.run_name.str()] = it->second.value;
        }
    }

    void PrintRatios() const
    {
        const char* aacPairs[][2] = {
            {"Clear_Gorv", "Clear_memset"},          {"FillOpaque_Gorv", "Clear_memset"},
            {"FillOpaque_Gorv", "FillOpaque_pixman"}, {"Fill128_Gorv", "Fill128_pixman"},
            {"Copy565_Gorv", "Copy565_memcpy"},      {"Copy565_Gorv", "Copy565_pixman"},
            {"AlphaARGB_Gorv", "AlphaARGB_pixman"},  {"Glyphs_Gorv", "Glyphs_pixman"},
            {"LargeMask_Gorv", "LargeMask_pixman"},
            {"ThinPlain_Gorv/1", "ThinPlain_cairo/1"},
            {"ThinAA_Gorv/1", "ThinAA_cairo/1"},
            {"WideAARound_Gorv/3", "WideAARound_cairo/3"},
            {"WideAARound_Gorv/5", "WideAARound_cairo/5"},
            {"WideAARound_Gorv/10", "WideAARound_cairo/10"},
            {"DotsAA_Gorv/1", "DotsAA_cairo/1"},
            {"DotsAA_Gorv/5", "DotsAA_cairo/5"},
            {"DotsAA_Gorv/20", "DotsAA_cairo/20"},
        };
        std::printf("\n%-18s %-20s %10s %10s %7s\n", "engine", "reference", "Mpix/s", "ref", "ratio");
        for (const auto& ac : aacPairs)
        {
            auto a = m_kRates.find(ac[0]);
            auto b = m_kRates.find(ac[1]);
            if (a == m_kRates.end() || b == m_kRates.end() || b->second <= 0)
                continue;
            std::printf("%-18s %-20s %10.1f %10.1f %7.2f\n", ac[0], ac[1], a->second, b->second, a->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_kRates;
};

} // namespace

int main(int argc, char** argv)
{
    // Five repetitions and their median by default; flags given on the
    // command line come later and override these.
    std::vector<char*> apcArgs(argv, argv + argc);
    char acRepetitions[] = "--benchmark_repetitions=5";
    char acAggregates[] = "--benchmark_report_aggregates_only=true";
    apcArgs.insert(apcArgs.begin() + 1, {acRepetitions, acAggregates});
    int iArgs = static_cast<int>(apcArgs.size());
    apcArgs.push_back(nullptr);
    argv = apcArgs.data();
    argc = iArgs;
    benchmark::Initialize(&argc, argv);
    RatioReporter kReporter;
    benchmark::RunSpecifiedBenchmarks(&kReporter);
    kReporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
