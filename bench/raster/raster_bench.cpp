// Raster engine throughput on the display's 800 x 480 RGB565 surface, each
// operation beside its reference: memset and memcpy for clears, fills and
// same-format copies, pixman for the blended blits and the coverage blits.
// Prints Mpixel/s per benchmark (the median of five repetitions) and, at the
// end, the ratio of each engine median to its references' medians.

#include "RasterBench.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace RasterBench;

// Pixels in a full screen: 800 × 480 = 384000.
const double FULL = double(W) * H;
// The same colour as the pixman solid fill pxText, so the glyph and mask blits match.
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
        // memset repeats one byte, so the pixels become 0x1212 rather than 0x1234; it serves as a
        // bound for writing the same 768000 bytes.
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
        // Alpha 0xFF in the top byte makes this an opaque fill.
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
        // pixman_fill takes the stride in 32-bit words (1600 bytes / 4 = 400) and 16 bits per
        // pixel.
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
        // Top byte 0x80 makes the fill blend at alpha 128, the same colour that pxHalf holds
        // premultiplied.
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
        // With no mask, the premultiplied half-alpha solid is blended over every pixel.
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
        // Copies the 768000 bytes of the RGB565 source, as the bound for Copy565_Gorv.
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
        // SRC replaces destination pixels with no blending, a same-format copy.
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
        // Each pixel's own alpha, mostly 0 or 255 as made in Scene, decides the blend.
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
        // Reset each iteration, so after the loop it holds one pass's glyph count: 30 rows × 66
        // columns = 1980 glyphs, since a 67th column would end at 804.
        iCount = 0;
        for (int y = 0; y + GLYPH_H <= H; y += GLYPH_H)
            for (int x = 0; x + GLYPH_W <= W; x += GLYPH_W, ++iCount)
                s.pkDest->BlitColor(s.pkGlyphs, GLYPH_W, GLYPH_H, (iCount % GLYPHS) * GLYPH_W, 0, x, y, TEXT_COLOR, 0,
                                    255);
        benchmark::ClobberMemory();
    }
    // 1980 × 12 × 16 = 380160 pixels per pass.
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
        // The full-screen coverage mask applied to the text colour.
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
        // Prints as usual first, then records rates for the ratio table.
        ConsoleReporter::ReportRuns(akRuns);
        for (const Run& k : akRuns)
        {
            auto it = k.counters.end();
            // Takes the first of the known rate counters the run has; runs with none are skipped.
            for (const char* acRate : {"Mpix/s", "lines/s", "dots/s", "shapes/s"})
                if (it == k.counters.end())
                    it = k.counters.find(acRate);
            if (it == k.counters.end())
                continue;
            // With repetitions, only the median aggregate is kept; a single run is kept as it is,
            // and individual repetitions are never stored.
            if (k.run_type == Run::RT_Aggregate)
            {
                if (k.aggregate_name == "median")
                    m_kRates[k.run_name.str()] = it->second.value;
            }
            else if (k.repetitions <= 1)
                m_kRates[k.run_name.str()] = it->second.value;
        }
    }

    // Each engine benchmark beside its references: the memset and memcpy
    // bounds named here, and the pixman or cairo benchmark of the same name.
    void PrintRatios() const
    {
        // Fixed pairs against the memset and memcpy bounds; FillOpaque_Gorv is measured against
        // the clear's memset.
        std::vector<std::pair<std::string, std::string>> akPairs = {
            {"Clear_Gorv", "Clear_memset"}, {"FillOpaque_Gorv", "Clear_memset"}, {"Copy565_Gorv", "Copy565_memcpy"}};
        for (const auto& k : m_kRates)
        {
            // A name containing _Gorv gets both partners by replacing those five characters:
            // Glyphs_Gorv pairs with Glyphs_pixman and Glyphs_cairo, and pairs whose reference
            // never ran are dropped below.
            const size_t i = k.first.find("_Gorv");
            if (i == std::string::npos)
                continue;
            for (const char* acPeer : {"_pixman", "_cairo"})
                akPairs.push_back({k.first, std::string(k.first).replace(i, 5, acPeer)});
        }
        std::printf("\n%-22s %-24s %10s %10s %7s\n", "engine", "reference", "rate", "ref", "ratio");
        for (const auto& k : akPairs)
        {
            auto a = m_kRates.find(k.first);
            auto b = m_kRates.find(k.second);
            // A missing or zero rate skips the row, which also avoids dividing by zero.
            if (a == m_kRates.end() || b == m_kRates.end() || b->second <= 0)
                continue;
            std::printf("%-22s %-24s %10.1f %10.1f %7.2f\n", k.first.c_str(), k.second.c_str(), a->second, b->second,
                        a->second / b->second);
        }
    }

private:
    // Keyed by run name; the map's order sorts the derived pairs alphabetically after the fixed
    // ones.
    std::map<std::string, double> m_kRates;
};

} // namespace

int main(int argc, char** argv)
{
    // Five repetitions and their median by default; flags given on the
    // command line come later and override these.
    std::vector<char*> apcArgs(argv, argv + argc);
    // Writable arrays, because argv holds non-const char pointers.
    char acRepetitions[] = "--benchmark_repetitions=5";
    char acAggregates[] = "--benchmark_report_aggregates_only=true";
    // Inserted right after the program name and before the user's flags.
    apcArgs.insert(apcArgs.begin() + 1, {acRepetitions, acAggregates});
    int iArgs = static_cast<int>(apcArgs.size());
    // A null terminator, as after a real argv; argc counts only the arguments.
    apcArgs.push_back(nullptr);
    argv = apcArgs.data();
    argc = iArgs;
    // Initialize parses the benchmark flags and removes them from argc and argv.
    benchmark::Initialize(&argc, argv);
    RatioReporter kReporter;
    benchmark::RunSpecifiedBenchmarks(&kReporter);
    // Ratios print once all benchmarks have run and every median is recorded.
    kReporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
