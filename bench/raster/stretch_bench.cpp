// Stretched, rotated and ARGB4444 blits into the 800 x 480 RGB565 display
// surface, each beside the same operation in pixman (a transform with the
// nearest or bilinear filter). Counts destination pixels; the ratio table of
// raster_bench.cpp pairs each with its reference.

#include "RasterBench.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace RasterBench;

// Every benchmark pair runs one blit into the shared scene's destination. The Gorv side calls a
// blit method of the destination bitmap. The pixman side puts a transform and filter on a source
// image and composites it. Any transform put on a shared scene image is cleared afterwards, so the
// next benchmark starts from identity. Images come from TheScene(), plus an ARGB4444 image built
// by The4444() on its first call. Each timed loop ends in ClobberMemory, and each benchmark
// reports a pixel count through Pixels.
const int SRC = 300;  // side of the rotated image

// An opaque ARGB4444 image beside the shared scene's images.
struct Image4444
{
    // Fills W*H pixels from a generator with a fixed seed, so every run sees the same pattern.
    // OR-ing with 0xF000 sets the top four bits, the ARGB4444 alpha, to all ones, which is what
    // makes the image opaque. Both handles are made over the vector's one buffer; the pixman one
    // takes a stride of W*2 bytes because each pixel is two bytes.
    Image4444()
    {
        std::mt19937 kRandom(99);
        aus4444.resize(W * H);
        for (uint16_t& us : aus4444)
            us = static_cast<uint16_t>(kRandom() | 0xF000);
        pk4444 = TheScene().pkScreen->CreateBitmap(Gorv::BM_ARGB4444, W, H, Gorv::BBT_RAM, aus4444.data());
        px4444 = pixman_image_create_bits(PIXMAN_a4r4g4b4, W, H, reinterpret_cast<uint32_t*>(aus4444.data()), W * 2);
    }

    // Holds the pixels px4444 reads in place, so it must not be resized after construction.
    std::vector<uint16_t> aus4444;
    Gorv_Bitmap* pk4444;
    pixman_image_t* px4444;
};

// Built on the first call and kept until exit; every later call returns the same image.
Image4444& The4444()
{
    static Image4444 kImage;
    return kImage;
}

// The destination-to-source transform of pixman for a scale (and a turn about
// the image's centre placed at the destination's centre).
void SetTransform(pixman_image_t* px, double dScale, double dAngle, bool bBilinear, double dSrcW, double dSrcH)
{
    pixman_transform_t t;
    pixman_f_transform_t f;
    // With a null second argument, each pixman_f_transform step left-multiplies f, so the steps
    // act on a destination point in written order. The point moves so the destination centre is at
    // the origin, turns by -dAngle, is divided by dScale, then shifts by the source centre. For
    // W=800, H=480 and a 300-pixel source, the destination centre (400, 240) lands on (150, 150).
    pixman_f_transform_init_identity(&f);
    pixman_f_transform_translate(&f, nullptr, -W / 2.0, -H / 2.0);
    pixman_f_transform_rotate(&f, nullptr, std::cos(-dAngle), std::sin(-dAngle));
    pixman_f_transform_scale(&f, nullptr, 1.0 / dScale, 1.0 / dScale);
    pixman_f_transform_translate(&f, nullptr, dSrcW / 2.0, dSrcH / 2.0);
    pixman_transform_from_pixman_f_transform(&t, &f);
    pixman_image_set_transform(px, &t);
    pixman_image_set_filter(px, bBilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
}

// Puts a shared image back to the identity transform and nearest filter, so a later benchmark that
// uses the same image is unaffected.
void ClearTransform(pixman_image_t* px)
{
    pixman_image_set_transform(px, nullptr);
    pixman_image_set_filter(px, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

// ---- stretches (source w x h onto the whole destination, or the reverse) ----

void Stretch_Gorv(benchmark::State& state, Vok_UInt eSource, int iSrcW, int iSrcH, int iDstW, int iDstH, bool bBi)
{
    Scene& s = TheScene();
    // Any eSource other than BM_RGB565 selects the ARGB source.
    Gorv_Bitmap* pkSrc = eSource == Gorv::BM_RGB565 ? s.pkSrc565 : s.pkSrcARGB;
    for (auto _ : state)
    {
        s.pkDest->StretchBlit(pkSrc, iSrcW, iSrcH, 0, 0, iDstW, iDstH, 0, 0, bBi ? Gorv_Bitmap::BLIT_BILINEAR : 0, 255,
                              0);
        benchmark::ClobberMemory();
    }
    // Counts destination area per iteration. Down565Near reports 400 x 240 = 96000 pixels although
    // it reads an 800 x 480 source.
    Pixels(state, double(iDstW) * iDstH);
}

void Stretch_pixman(benchmark::State& state, Vok_UInt eSource, int iSrcW, int iSrcH, int iDstW, int iDstH, bool bBi)
{
    Scene& s = TheScene();
    pixman_image_t* px = eSource == Gorv::BM_RGB565 ? s.pxSrc565 : s.pxSrcARGB;
    pixman_transform_t t;
    // The transform maps destination to source, so each factor is source size over destination
    // size. The up cases get (W/2)/W = 0.5 and the down cases 2.0. It is set once before the loop,
    // so only compositing is timed.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(double(iSrcW) / iDstW),
                                pixman_double_to_fixed(double(iSrcH) / iDstH));
    pixman_image_set_transform(px, &t);
    pixman_image_set_filter(px, bBi ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_SRC, px, nullptr, s.pxDst, 0, 0, 0, 0, 0, 0, iDstW, iDstH);
        benchmark::ClobberMemory();
    }
    ClearTransform(px);
    Pixels(state, double(iDstW) * iDstH);
}

// Expands to two registered benchmarks, name_Gorv and name_pixman, given identical arguments.
#define STRETCH_PAIR(name, src, sw, sh, dw, dh, bi)                                                                \
    void name##_Gorv(benchmark::State& state) { Stretch_Gorv(state, src, sw, sh, dw, dh, bi); }                    \
    BENCHMARK(name##_Gorv);                                                                                        \
    void name##_pixman(benchmark::State& state) { Stretch_pixman(state, src, sw, sh, dw, dh, bi); }                \
    BENCHMARK(name##_pixman);

STRETCH_PAIR(Up565Near, Gorv::BM_RGB565, W / 2, H / 2, W, H, false)
STRETCH_PAIR(Up565Bi, Gorv::BM_RGB565, W / 2, H / 2, W, H, true)
STRETCH_PAIR(Down565Near, Gorv::BM_RGB565, W, H, W / 2, H / 2, false)
STRETCH_PAIR(Down565Bi, Gorv::BM_RGB565, W, H, W / 2, H / 2, true)
STRETCH_PAIR(UpARGBNear, Gorv::BM_ARGB32, W / 2, H / 2, W, H, false)
STRETCH_PAIR(UpARGBBi, Gorv::BM_ARGB32, W / 2, H / 2, W, H, true)
STRETCH_PAIR(DownARGBNear, Gorv::BM_ARGB32, W, H, W / 2, H / 2, false)
STRETCH_PAIR(DownARGBBi, Gorv::BM_ARGB32, W, H, W / 2, H / 2, true)

// ---- rotation by 30 degrees about the centre ---------------------------------

const double ANGLE = 30.0 * 3.14159265358979 / 180.0;

void Rot_Gorv(benchmark::State& state, double dScale, bool bBi)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->RotBlit(s.pkSrc565, SRC, SRC, 0, 0, W / 2.0f, H / 2.0f, (float)ANGLE,
                          bBi ? Gorv_Bitmap::BLIT_BILINEAR : 0, (float)dScale, (float)dScale, 0.5f, 0.5f, 255, 0);
        benchmark::ClobberMemory();
    }
    // Counts the scaled image's area, not the box written: 300 x 300 = 90000 pixels at scale 1,
    // and 202500 at 1.5.
    Pixels(state, SRC * SRC * dScale * dScale);
}

void Rot_pixman(benchmark::State& state, double dScale, bool bBi)
{
    Scene& s = TheScene();
    // The source as an image of the rotated rectangle's size, composited OVER
    // its bounding box (outside the image pixman samples transparent).
    pixman_image_t* px =
        pixman_image_create_bits(PIXMAN_r5g6b5, SRC, SRC, reinterpret_cast<uint32_t*>(s.ausSrc565.data()), W * 2);
    // The stride of W*2 bytes keeps rows W pixels apart in ausSrc565, so this SRC x SRC image
    // views the top-left 300 x 300 block of those pixels.
    SetTransform(px, dScale, ANGLE, bBi, SRC, SRC);
    // Half the side of the axis-aligned box around the turned square, side*(cos+sin)/2. At scale 1
    // this is 300*(0.866+0.5)/2 ≈ 204.9, giving x0 = 195, y0 = 35 and w = h = 409. At 1.5 it is
    // about 307.4, giving y0 = -67 and h = 614, a box taller than the 480-pixel surface.
    const double dHalf = SRC * dScale * (std::cos(ANGLE) + std::sin(ANGLE)) / 2.0;
    const int x0 = int(W / 2.0 - dHalf), y0 = int(H / 2.0 - dHalf), w = int(2 * dHalf), h = int(2 * dHalf);
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_OVER, px, nullptr, s.pxDst, x0, y0, 0, 0, x0, y0, w, h);
        benchmark::ClobberMemory();
    }
    // The image is made per run, so it is released rather than cleared.
    pixman_image_unref(px);
    Pixels(state, SRC * SRC * dScale * dScale);
}

#define ROT_PAIR(name, scale, bi)                                                                                  \
    void name##_Gorv(benchmark::State& state) { Rot_Gorv(state, scale, bi); }                                      \
    BENCHMARK(name##_Gorv);                                                                                        \
    void name##_pixman(benchmark::State& state) { Rot_pixman(state, scale, bi); }                                  \
    BENCHMARK(name##_pixman);

ROT_PAIR(Rot30Near, 1.0, false)
ROT_PAIR(Rot30Bi, 1.0, true)
ROT_PAIR(Rot30x15Near, 1.5, false)
ROT_PAIR(Rot30x15Bi, 1.5, true)

// ---- A8 coloured stretch and ARGB4444 copy ----------------------------------

void ColourStretch_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->StretchBlitColor(s.pkMask, W / 2, H / 2, 0, 0, W, H, 0, 0, 0xFF2080F0, 0, 255);
        benchmark::ClobberMemory();
    }
    Pixels(state, double(W) * H);
}
BENCHMARK(ColourStretch_Gorv);

void ColourStretch_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    pixman_transform_t t;
    // A factor of 0.5 maps each destination pixel to half its coordinates. The W/2 x H/2 part of
    // the mask therefore covers the whole W x H destination, matching the W/2, H/2 source size of
    // the Gorv call.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    pixman_image_set_transform(s.pxMask, &t);
    for (auto _ : state)
    {
        pixman_image_composite32(PIXMAN_OP_OVER, s.pxText, s.pxMask, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    // Only the mask carries a transform in this benchmark, so only the mask is cleared.
    ClearTransform(s.pxMask);
    Pixels(state, double(W) * H);
}
BENCHMARK(ColourStretch_pixman);

void Copy4444_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        s.pkDest->Blit(The4444().pk4444, W, H, 0, 0, 0, 0, 0, 255, 0);
        benchmark::ClobberMemory();
    }
    Pixels(state, double(W) * H);
}
BENCHMARK(Copy4444_Gorv);

void Copy4444_pixman(benchmark::State& state)
{
    Scene& s = TheScene();
    for (auto _ : state)
    {
        // PIXMAN_OP_SRC converts each ARGB4444 pixel to the destination format, and with alpha
        // forced to all ones nothing is blended.
        pixman_image_composite32(PIXMAN_OP_SRC, The4444().px4444, nullptr, s.pxDst, 0, 0, 0, 0, 0, 0, W, H);
        benchmark::ClobberMemory();
    }
    Pixels(state, double(W) * H);
}
BENCHMARK(Copy4444_pixman);

} // namespace
