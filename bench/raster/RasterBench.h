// The raster benchmarks' shared scene: the engine's 800 x 480 RGB565 display
// surface with test images made once, the same images as pixman images, and
// the rate counter every benchmark reports.
#ifndef RASTERBENCH_H
#define RASTERBENCH_H

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <random>
#include <vector>

namespace RasterBench {

// The surface size for every benchmark; the engine screen, the test images and the pixman images
// all use it.
const int W = 800, H = 480;
// 64 glyphs of 12 × 16 pixels side by side in one 768 × 16 strip.
const int GLYPH_W = 12, GLYPH_H = 16, GLYPHS = 64;

// The engine's screen and the test images, made once.
struct Scene
{
    // Built once through TheScene(); the destination stays locked for the whole program.
    Scene()
    {
        pkLibrary = Gorv::Init();
        const Vok_UInt uiType = 1, uiFormat = Gorv::BM_RGB565, uiWidth = W, uiHeight = H, uiBuffers = 1, uiDepth = 16;
        pkScreen = pkLibrary->CreateScreen(uiType, uiFormat, uiWidth, uiHeight, uiBuffers, uiDepth);
        // The NEON optimized-blit setting applies to every benchmark that uses the shared screen.
        pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT, static_cast<Vok_UInt>(Gorv_RenderState::OB_NEON));
        pkDest = pkScreen->GetActiveBitmap();
        pkDest->Lock();
        // ausDst is the active bitmap's memory; pxDst below wraps the same pixels, so engine and
        // pixman benchmarks draw into one buffer.
        ausDst = static_cast<uint16_t*>(pkDest->GetData());

        // A fixed seed gives the same images on every run.
        std::mt19937 kRandom(1234);
        ausSrc565.resize(W * H);
        auiSrcARGB.resize(W * H);
        aubMask.resize(W * H);
        aubGlyphs.resize(GLYPH_W * GLYPHS * GLYPH_H);
        // Image and coverage alpha as in anti-aliased artwork: mostly fully
        // transparent or opaque, the rest edges.
        auto Alpha = [&]() -> uint32_t {
            // Draws 0 to 9: 0 to 3 give 0 and 4 to 7 give 255, while 8 and 9 give a random byte,
            // so 40 % of values are transparent, 40 % opaque and 20 % edges.
            const uint32_t r = kRandom() % 10;
            return r < 4 ? 0 : r < 8 ? 255 : kRandom() & 0xFF;
        };
        for (int i = 0; i < W * H; ++i)
        {
            ausSrc565[i] = static_cast<uint16_t>(kRandom());
            // Alpha goes in the top byte, over random RGB.
            auiSrcARGB[i] = (Alpha() << 24) | (kRandom() & 0xFFFFFF);
            aubMask[i] = static_cast<uint8_t>(Alpha());
        }
        for (uint8_t& ub : aubGlyphs)
            ub = static_cast<uint8_t>(Alpha());

        pkSrc565 = pkScreen->CreateBitmap(Gorv::BM_RGB565, W, H, Gorv::BBT_RAM, ausSrc565.data());
        pkSrcARGB = pkScreen->CreateBitmap(Gorv::BM_ARGB32, W, H, Gorv::BBT_RAM, auiSrcARGB.data());
        pkMask = pkScreen->CreateBitmap(Gorv::BM_ALPHA8, W, H, Gorv::BBT_RAM, aubMask.data());
        pkGlyphs = pkScreen->CreateBitmap(Gorv::BM_ALPHA8, GLYPH_W * GLYPHS, GLYPH_H, Gorv::BBT_RAM, aubGlyphs.data());

        // pixman wraps these buffers without copying, so none of the vectors may be resized after
        // this point; strides are bytes per row, 1600 for RGB565 and 3200 for ARGB.
        pxDst = pixman_image_create_bits(PIXMAN_r5g6b5, W, H, reinterpret_cast<uint32_t*>(ausDst), W * 2);
        pxSrc565 = pixman_image_create_bits(PIXMAN_r5g6b5, W, H, reinterpret_cast<uint32_t*>(ausSrc565.data()), W * 2);
        pxSrcARGB = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, auiSrcARGB.data(), W * 4);
        pxMask = pixman_image_create_bits(PIXMAN_a8, W, H, reinterpret_cast<uint32_t*>(aubMask.data()), W);
        pxGlyphs = pixman_image_create_bits(PIXMAN_a8, GLYPH_W * GLYPHS, GLYPH_H,
                                            reinterpret_cast<uint32_t*>(aubGlyphs.data()), GLYPH_W * GLYPHS);
        // Red, green, blue and alpha in 16 bits each: the same opaque colour as 0xFF2080F0.
        const pixman_color_t kText = {0x2000, 0x8000, 0xF000, 0xFFFF};
        pxText = pixman_image_create_solid_fill(&kText);
        // Each channel is the colour of 0x802080F0 times 128 / 255, so 0x20 becomes 0x10 and 0xF0
        // becomes 0x78.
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

inline Scene& TheScene()
{
    static Scene kScene;
    return kScene;
}

inline void Pixels(benchmark::State& state, double dPerIteration)
{
    // A rate over elapsed time, in millions: 384000 pixels in each of 1000 iterations taking 1 s
    // give 384 Mpix/s.
    state.counters["Mpix/s"] =
        benchmark::Counter(dPerIteration * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

} // namespace RasterBench

#endif
