// Inner pixel loops: exact pixels at the weights that matter, row walking with
// pitches wider than the rectangle, and the pointer table.

#include "neonloops.h"
#include "loops_vec.h"

#include <gtest/gtest.h>
#include <map>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Formats a value as "0x" and eight upper-case hex digits, so that 8-, 16- and 32-bit results
// print at the same width in failure messages; the tests compare these strings rather than the raw
// numbers.
std::string Hex(sU32 v)
{
    // Sixteen bytes hold the eleven characters "0x" plus eight digits plus the terminator, with
    // room to spare.
    char ac[16];
    std::snprintf(ac, sizeof(ac), "0x%08X", v);
    return ac;
}

// One pixel run through a loop: the destination starts as uiDst, the source
// pixel is uiSrc (and uiSrcA for loops with an alpha source); the loop's result
// must be uiExpected.
struct OnePixelCase
{
    // Label streamed after a failed comparison so that the message names the loop and the weight.
    const char* acWhat;
    // Adapter that runs one loop on a single pixel and returns the destination afterwards; its
    // third argument is the mask or coverage byte where a loop takes one.
    std::function<sU32(sU32 uiDst, sU32 uiSrc, sU32 uiSrcA)> fRun;
    sU32 uiDst;
    sU32 uiSrc;
    // Mask byte for the rgb565a8 loops, coverage byte for the blitcolor loops; every other case
    // leaves it 0, and its adapter ignores it.
    sU32 uiSrcA;
    sU32 uiExpected;
};

// Narrows d to 16 bits before the loop sees it, so destination bits above bit 15 never reach the
// loop. The result comes back widened to sU32 for the common comparison.
sU32 Run16(std::function<void(sU16*)> f, sU32 d)
{
    sU16 us = static_cast<sU16>(d);
    f(&us);
    return us;
}

// 32-bit counterpart of Run16: the pixel starts as d and is returned after f writes it.
sU32 Run32(std::function<void(sU32*)> f, sU32 d)
{
    sU32 ui = d;
    f(&ui);
    return ui;
}

// 8-bit counterpart: only the low byte of d reaches the loop.
sU32 Run8(std::function<void(sU8*)> f, sU32 d)
{
    sU8 ub = static_cast<sU8>(d);
    f(&ub);
    return ub;
}

// Loops that blend into RGB565 with one source pixel of type S.
template <typename S>
std::function<sU32(sU32, sU32, sU32)> Blit565(void (*pLoop)(sU16*, const S*, sU32, sU32, sU32, sU32))
{
    // Calls the loop with a destination pitch of 2 bytes, a source pitch of sizeof(S), width 1 and
    // height 1. The argument order (dst, src, dst pitch, src pitch, width, height) is the one the
    // rectangle test drives with real pitches.
    return [pLoop](sU32 d, sU32 s, sU32) {
        const S src = static_cast<S>(s);
        return Run16([&](sU16* p) { pLoop(p, &src, 2, sizeof(S), 1, 1); }, d);
    };
}

template <typename S>
std::function<sU32(sU32, sU32, sU32)> Blit565Ag(void (*pLoop)(sU16*, const S*, sU32, sU32, sU32, sU32, sU32),
                                               sU32 a)
{
    // Same call as Blit565, with the global alpha a captured by value and passed as the last
    // argument.
    return [pLoop, a](sU32 d, sU32 s, sU32) {
        const S src = static_cast<S>(s);
        return Run16([&](sU16* p) { pLoop(p, &src, 2, sizeof(S), 1, 1, a); }, d);
    };
}

template <typename S>
std::function<sU32(sU32, sU32, sU32)> Blit32(void (*pLoop)(sU32*, const S*, sU32, sU32, sU32, sU32))
{
    // ARGB32-destination form: the destination pitch is 4 bytes.
    return [pLoop](sU32 d, sU32 s, sU32) {
        const S src = static_cast<S>(s);
        return Run32([&](sU32* p) { pLoop(p, &src, 4, sizeof(S), 1, 1); }, d);
    };
}

template <typename S>
std::function<sU32(sU32, sU32, sU32)> Blit32Ag(void (*pLoop)(sU32*, const S*, sU32, sU32, sU32, sU32, sU32), sU32 a)
{
    // ARGB32-destination form with the global alpha appended.
    return [pLoop, a](sU32 d, sU32 s, sU32) {
        const S src = static_cast<S>(s);
        return Run32([&](sU32* p) { pLoop(p, &src, 4, sizeof(S), 1, 1, a); }, d);
    };
}

// For loops that read a source pixel plus a separate 8-bit mask. After the three pointers come the
// destination and source pitches, followed by three 1s for a single pixel.
template <typename D, typename S>
std::function<sU32(sU32, sU32, sU32)> WithMask(void (*pLoop)(D*, const S*, const sU8*, sU32, sU32, sU32, sU32, sU32))
{
    return [pLoop](sU32 d, sU32 s, sU32 c) {
        D dst = static_cast<D>(d);
        const S src = static_cast<S>(s);
        // The third case value is narrowed to the one mask byte the loop reads.
        const sU8 a = static_cast<sU8>(c);
        pLoop(&dst, &src, &a, sizeof(D), sizeof(S), 1, 1, 1);
        return static_cast<sU32>(dst);
    };
}

template <typename D, typename S>
std::function<sU32(sU32, sU32, sU32)> WithMaskAg(
    void (*pLoop)(D*, const S*, const sU8*, sU32, sU32, sU32, sU32, sU32, sU32), sU32 a)
{
    // WithMask with the global alpha appended after the single-pixel arguments.
    return [pLoop, a](sU32 d, sU32 s, sU32 c) {
        D dst = static_cast<D>(d);
        const S src = static_cast<S>(s);
        const sU8 ub = static_cast<sU8>(c);
        pLoop(&dst, &src, &ub, sizeof(D), sizeof(S), 1, 1, 1, a);
        return static_cast<sU32>(dst);
    };
}

// Coverage loops: uiSrc is the colour, uiSrcA the coverage byte.
template <typename D>
std::function<sU32(sU32, sU32, sU32)> Color(void (*pLoop)(D*, const sU8*, sU32, sU32, sU32, sU32, sU32))
{
    // Coverage loops take (dst, coverage, dst pitch, coverage pitch, colour, width, height), as
    // the rectangle test also shows. The colour goes in as the full sU32, so any narrowing happens
    // inside the loop.
    return [pLoop](sU32 d, sU32 col, sU32 c) {
        D dst = static_cast<D>(d);
        const sU8 cov = static_cast<sU8>(c);
        pLoop(&dst, &cov, sizeof(D), 1, col, 1, 1);
        return static_cast<sU32>(dst);
    };
}

template <typename D>
std::function<sU32(sU32, sU32, sU32)> ColorAg(void (*pLoop)(D*, const sU8*, sU32, sU32, sU32, sU32, sU32, sU32),
                                             sU32 a)
{
    // Coverage form with the global alpha appended.
    return [pLoop, a](sU32 d, sU32 col, sU32 c) {
        D dst = static_cast<D>(d);
        const sU8 cov = static_cast<sU8>(c);
        pLoop(&dst, &cov, sizeof(D), 1, col, 1, 1, a);
        return static_cast<sU32>(dst);
    };
}

// Fills: uiSrc is the colour.
template <typename D>
std::function<sU32(sU32, sU32, sU32)> Fill(void (*pLoop)(D*, sU32, sU32, sU32, sU32))
{
    // Fills take (dst, pitch, colour, width, height), the order the zero-size calls in the
    // rectangle test rely on. The colour is passed unnarrowed: the fill_a8 case feeds 0x1C5 and
    // expects the loop to store only 0xC5.
    return [pLoop](sU32 d, sU32 col, sU32) {
        D dst = static_cast<D>(d);
        pLoop(&dst, sizeof(D), col, 1, 1);
        return static_cast<sU32>(dst);
    };
}

template <typename D>
std::function<sU32(sU32, sU32, sU32)> FillAg(void (*pLoop)(D*, sU32, sU32, sU32, sU32, sU32), sU32 a)
{
    // Fill form with the global alpha as the last argument.
    return [pLoop, a](sU32 d, sU32 col, sU32) {
        D dst = static_cast<D>(d);
        pLoop(&dst, sizeof(D), col, 1, 1, a);
        return static_cast<sU32>(dst);
    };
}

} // namespace

// Each case pins one loop at a weight where a rounding rule shows. Examples: an even-rounded
// weight of 128 gives 255 * 128 / 256 = 127.5, which floors to 127. For blit_rgb565_argb32,
// 0x123456 truncates to red 0x12 >> 3 = 2, green 0x34 >> 2 = 13 and blue 0x56 >> 3 = 10, giving
// 0x11AA. For a half-weight RGB565 blend from 0xFFFF to 0, red 31 - 15.5 floors to 15, green 63 -
// 31.5 to 31 and blue to 15, giving 0x7BEF.
TEST(InnerLoops, EachLoopGivesItsExactPixelAtTheWeightsThatMatter)
{
    // The ARGB32 cases at 128 that expect 0x7F7F7F7F show the alpha channel blending towards 0xFF,
    // even when the colour's or the source's own alpha is 0 or 0x80. The widening case 0x8410 ->
    // 0xFF848284 repeats the top bits: red 16 becomes 0x84 and green 32 becomes 0x82. For coverage
    // 4 the weight is 2 of 64, so green goes from 0 to floor(63 * 2 / 64) = 1, which is 0x0020.
    const std::vector<OnePixelCase> akCases = {
        // Fills.
        {"fill_a8 stores the byte", Fill(fill_a8_loop), 0x11, 0x1C5, 0, 0xC5},
        {"fill_a8_ag at 255 stores the byte", FillAg(fill_a8_ag_loop, 255), 0x11, 0xC5, 0, 0xC5},
        {"fill_a8_ag at 0 leaves", FillAg(fill_a8_ag_loop, 0), 0x11, 0xC5, 0, 0x11},
        {"fill_a8_ag at 128: 0 + 255 * 128 / 256", FillAg(fill_a8_ag_loop, 128), 0x00, 0xFF, 0, 127},
        {"fill_a8_ag rounds the weight up to even: 127 -> 128", FillAg(fill_a8_ag_loop, 127), 0x00, 0xFF, 0, 127},
        {"fill_rgb565 stores", Fill(fill_rgb565_loop), 0x1234, 0x11AA, 0, 0x11AA},
        {"fill_rgb565_ag at 255 stores exactly", FillAg(fill_rgb565_ag_loop, 255), 0x1234, 0x11AA, 0, 0x11AA},
        {"fill_rgb565_ag at 3 weighs 0", FillAg(fill_rgb565_ag_loop, 3), 0x1234, 0xFFFF, 0, 0x1234},
        {"fill_rgb565_ag at 128: fields floor towards minus infinity", FillAg(fill_rgb565_ag_loop, 128), 0xFFFF,
         0x0000, 0, 0x7BEF},
        {"fill_rgb565_ag at 128 upwards", FillAg(fill_rgb565_ag_loop, 128), 0x0000, 0xFFFF, 0, 0x7BEF},
        {"fill_argb32 stores", Fill(fill_argb32_loop), 0, 0x12345678, 0, 0x12345678},
        {"fill_argb32_ag at 255 forces alpha 0xFF", FillAg(fill_argb32_ag_loop, 255), 0, 0x00123456, 0,
         0xFF123456},
        {"fill_argb32_ag at 128", FillAg(fill_argb32_ag_loop, 128), 0, 0x00FFFFFF, 0, 0x7F7F7F7F},
        {"fill_argb32_ag at 0 leaves", FillAg(fill_argb32_ag_loop, 0), 0x01020304, 0xFFFFFFFF, 0, 0x01020304},
        // Into A8.
        {"blit_a8_rgb565 clamps white at 255", [](sU32 d, sU32 s, sU32) {
             const sU16 src = static_cast<sU16>(s);
             return Run8([&](sU8* p) { blit_a8_rgb565_loop(p, &src, 1, 2, 1, 1); }, d);
         }, 0, 0xFFFF, 0, 255},
        {"blit_a8_rgb565 of R5 16, G6 32, B5 16", [](sU32 d, sU32 s, sU32) {
             const sU16 src = static_cast<sU16>(s);
             return Run8([&](sU8* p) { blit_a8_rgb565_loop(p, &src, 1, 2, 1, 1); }, d);
         }, 0, 0x8410, 0, 32 + 96 + 8},
        {"blit_a8_argb32 of grey 0x80", [](sU32 d, sU32 s, sU32) {
             return Run8([&](sU8* p) { blit_a8_argb32_loop(p, &s, 1, 4, 1, 1); }, d);
         }, 0, 0x00808080, 0, 32 + 96 + 8},
        {"blit_a8_argb32 clamps white", [](sU32 d, sU32 s, sU32) {
             return Run8([&](sU8* p) { blit_a8_argb32_loop(p, &s, 1, 4, 1, 1); }, d);
         }, 0, 0xFFFFFFFF, 0, 255},
        // Into RGB565.
        {"blit_rgb565_rgb565 copies", Blit565<sU16>(blit_rgb565_rgb565_loop), 0, 0xBEEF, 0, 0xBEEF},
        {"blit_rgb565_rgb565_ag at 255 copies exactly", Blit565Ag<sU16>(blit_rgb565_rgb565_ag_loop, 255), 0x1234,
         0xBEEF, 0, 0xBEEF},
        {"blit_rgb565_rgb565_ag at 2 weighs 0", Blit565Ag<sU16>(blit_rgb565_rgb565_ag_loop, 2), 0x1234, 0xBEEF, 0,
         0x1234},
        {"blit_rgb565_rgb565_ag at 128 weighs 32", Blit565Ag<sU16>(blit_rgb565_rgb565_ag_loop, 128), 0xFFFF, 0, 0,
         0x7BEF},
        {"blit_rgb565_argb32 truncates and ignores alpha", Blit565<sU32>(blit_rgb565_argb32_loop), 0, 0x00123456, 0,
         0x11AA},
        {"blit_rgb565_argb32_as at source alpha 255 stores", Blit565<sU32>(blit_rgb565_argb32_as_loop), 0x1234,
         0xFF123456, 0, 0x11AA},
        {"blit_rgb565_argb32_as at source alpha 0 leaves", Blit565<sU32>(blit_rgb565_argb32_as_loop), 0x1234,
         0x00FFFFFF, 0, 0x1234},
        {"blit_rgb565_argb32_as widens the destination without replication",
         Blit565<sU32>(blit_rgb565_argb32_as_loop), 0xFFFF, 0x80000000, 0, 0x7BEF},
        {"blit_rgb565_argb32_ag at 255 stores", Blit565Ag<sU32>(blit_rgb565_argb32_ag_loop, 255), 0x1234,
         0x00123456, 0, 0x11AA},
        {"blit_rgb565_argb32_ag at 0 leaves", Blit565Ag<sU32>(blit_rgb565_argb32_ag_loop, 0), 0x1234, 0x00FFFFFF, 0,
         0x1234},
        {"blit_rgb565_argb32_as_ag at 255, 255 stores", Blit565Ag<sU32>(blit_rgb565_argb32_as_ag_loop, 255),
         0x1234, 0xFF123456, 0, 0x11AA},
        {"blit_rgb565_argb32_as_ag at 128, 255", Blit565Ag<sU32>(blit_rgb565_argb32_as_ag_loop, 128), 0xFFFF,
         0xFF000000, 0, 0x7BEF},
        {"blit_rgb565_rgb565a8_as at 255 stores", WithMask<sU16, sU16>(blit_rgb565_rgb565a8_as_loop), 0x1234,
         0xBEEF, 255, 0xBEEF},
        {"blit_rgb565_rgb565a8_as at 2 leaves", WithMask<sU16, sU16>(blit_rgb565_rgb565a8_as_loop), 0x1234, 0xBEEF,
         2, 0x1234},
        {"blit_rgb565_rgb565a8_as_ag at 255, 255 stores", WithMaskAg<sU16, sU16>(blit_rgb565_rgb565a8_as_ag_loop, 255),
         0x1234, 0xBEEF, 255, 0xBEEF},
        {"blit_rgb565_rgb565a8_as_ag at 128, 255", WithMaskAg<sU16, sU16>(blit_rgb565_rgb565a8_as_ag_loop, 128),
         0xFFFF, 0, 255, 0x7BEF},
        // Into ARGB32.
        {"blit_argb32_rgb565 widens by replication", Blit32<sU16>(blit_argb32_rgb565_loop), 0, 0x8410, 0,
         0xFF848284},
        {"blit_argb32_rgb565_ag at 255 stores", Blit32Ag<sU16>(blit_argb32_rgb565_ag_loop, 255), 0, 0xF800, 0,
         0xFFFF0000},
        {"blit_argb32_rgb565_ag at 128 blends alpha towards 0xFF", Blit32Ag<sU16>(blit_argb32_rgb565_ag_loop, 128),
         0, 0xFFFF, 0, 0x7F7F7F7F},
        {"blit_argb32_argb32 copies", Blit32<sU32>(blit_argb32_argb32_loop), 0, 0x12345678, 0, 0x12345678},
        {"blit_argb32_argb32_as at 255 stores", Blit32<sU32>(blit_argb32_argb32_as_loop), 0x01020304, 0xFFABCDEF,
         0, 0xFFABCDEF},
        {"blit_argb32_argb32_as at 0 leaves", Blit32<sU32>(blit_argb32_argb32_as_loop), 0x01020304, 0x00ABCDEF, 0,
         0x01020304},
        {"blit_argb32_argb32_as at 128 takes alpha 0xFF", Blit32<sU32>(blit_argb32_argb32_as_loop), 0, 0x80FFFFFF,
         0, 0x7F7F7F7F},
        {"blit_argb32_rgb32_ag at 255 stores opaque", Blit32Ag<sU32>(blit_argb32_rgb32_ag_loop, 255), 0, 0x00ABCDEF,
         0, 0xFFABCDEF},
        {"blit_argb32_argb32_as_ag at 128, 255", Blit32Ag<sU32>(blit_argb32_argb32_as_ag_loop, 128), 0,
         0xFFFFFFFF, 0, 0x7F7F7F7F},
        {"blit_argb32_argb32_as_ag at 255, 0 leaves", Blit32Ag<sU32>(blit_argb32_argb32_as_ag_loop, 255),
         0x01020304, 0x00FFFFFF, 0, 0x01020304},
        {"blit_argb32_rgb565a8 stores the mask as alpha", WithMask<sU32, sU16>(blit_argb32_rgb565a8_loop), 0,
         0x8410, 0x40, 0x40848284},
        {"blit_argb32_rgb565a8_as at 255 stores opaque", WithMask<sU32, sU16>(blit_argb32_rgb565a8_as_loop), 0,
         0x001F, 255, 0xFF0000FF},
        {"blit_argb32_rgb565a8_as at 0 leaves", WithMask<sU32, sU16>(blit_argb32_rgb565a8_as_loop), 0x01020304,
         0xFFFF, 0, 0x01020304},
        {"blit_argb32_rgb565a8_as_ag at 128, 255",
         WithMaskAg<sU32, sU16>(blit_argb32_rgb565a8_as_ag_loop, 128), 0, 0xFFFF, 255, 0x7F7F7F7F},
        // Coverage.
        {"blitcolor_rgb565_a8 coverage 255 writes the colour", Color<sU16>(blitcolor_rgb565_a8_loop), 0x1234,
         0xBEEF, 255, 0xBEEF},
        {"blitcolor_rgb565_a8 coverage 3 weighs 0", Color<sU16>(blitcolor_rgb565_a8_loop), 0x1234, 0xFFFF, 3,
         0x1234},
        {"blitcolor_rgb565_a8 coverage 4 weighs 2", Color<sU16>(blitcolor_rgb565_a8_loop), 0x0000, 0xFFFF, 4,
         0x0020},
        {"blitcolor_rgb565_a8_ag at 255 and coverage 255 writes the colour",
         ColorAg<sU16>(blitcolor_rgb565_a8_ag_loop, 255), 0x1234, 0xBEEF, 255, 0xBEEF},
        {"blitcolor_rgb565_a8_ag at 0 leaves", ColorAg<sU16>(blitcolor_rgb565_a8_ag_loop, 0), 0x1234, 0xBEEF, 255,
         0x1234},
        {"blitcolor_rgb565_a8_ag at 128, coverage 255", ColorAg<sU16>(blitcolor_rgb565_a8_ag_loop, 128), 0x0000,
         0xFFFF, 255, 0x7BEF},
        {"blitcolor_argb32_a8 coverage 255 writes the colour with its alpha",
         Color<sU32>(blitcolor_argb32_a8_loop), 0, 0x80FF0000, 255, 0x80FF0000},
        {"blitcolor_argb32_a8 coverage 0 leaves", Color<sU32>(blitcolor_argb32_a8_loop), 0x01020304, 0xFFFFFFFF, 0,
         0x01020304},
        {"blitcolor_argb32_a8_ag at 128", ColorAg<sU32>(blitcolor_argb32_a8_ag_loop, 128), 0, 0xFFFFFFFF, 255,
         0x7F7F7F7F},
    };
    // EXPECT rather than ASSERT, so a single run reports every failing loop instead of stopping at
    // the first.
    for (const OnePixelCase& k : akCases)
    {
        const sU32 uiGot = k.fRun(k.uiDst, k.uiSrc, k.uiSrcA);
        // Comparing the Hex strings prints expected and actual pixels in hex when they differ.
        EXPECT_EQ(Hex(k.uiExpected), Hex(uiGot)) << k.acWhat;
    }
}

// A 2 x 2 rectangle at (1, 1) of 5-pixel-wide buffers: only the rectangle
// changes, and each destination row takes its own source and coverage row.
TEST(InnerLoops, RectangleWalksRowsByTheirPitchesAndTouchesNothingElse)
{
    // The buffers are 5 pixels wide, while each rectangle is narrower, so the pitch differs from
    // the row width and a loop that ignored it would land on the wrong pixels.
    const sU32 uiW = 5, uiH = 4;
    std::vector<sU16> ausDst(uiW * uiH, 0x5555);
    std::vector<sU8> aubCov(uiW * uiH, 0);
    // The coverage is a diagonal inside the 2 x 2 rectangle. Coverage 0 must leave 0x5555, so a
    // pixel that changed under coverage 0 or stayed put under coverage 255 shows which row or
    // column went astray.
    aubCov[1 * uiW + 1] = 255; // row 0 of the rectangle: full, none
    aubCov[2 * uiW + 2] = 255; // row 1: none, full
    // The destination pitch is in bytes (uiW * 2 for 16-bit pixels); the coverage pitch is uiW
    // bytes.
    blitcolor_rgb565_a8_loop(&ausDst[1 * uiW + 1], &aubCov[1 * uiW + 1], uiW * 2, uiW, 0xF800, 2, 2);
    for (sU32 y = 0; y < uiH; ++y)
        for (sU32 x = 0; x < uiW; ++x)
        {
            const bool bFull = (x == 1 && y == 1) || (x == 2 && y == 2);
            EXPECT_EQ(Hex(bFull ? 0xF800 : 0x5555), Hex(ausDst[y * uiW + x])) << x << "," << y;
        }

    // The second rectangle is placed differently in each image: destination at (2, 1) and source
    // at (0, 2), 3 wide and 2 high. Destination (x, y) must therefore hold source (x - 2, y + 1).
    std::vector<sU32> auiDst(uiW * uiH, 0);
    std::vector<sU32> auiSrc(uiW * uiH);
    // Each source pixel is opaque and carries its own index, so a pixel read from the wrong row or
    // column shows up as a different value.
    for (sU32 i = 0; i < auiSrc.size(); ++i)
        auiSrc[i] = 0xFF000000 | i;
    blit_argb32_argb32_as_loop(&auiDst[1 * uiW + 2], &auiSrc[2 * uiW + 0], uiW * 4, uiW * 4, 3, 2);
    for (sU32 y = 0; y < uiH; ++y)
        for (sU32 x = 0; x < uiW; ++x)
        {
            // x >= 2 together with the 5-pixel width covers exactly the three columns 2 to 4.
            const bool bIn = y >= 1 && y < 3 && x >= 2;
            const sU32 uiWant = bIn ? auiSrc[(y + 1) * uiW + (x - 2)] : 0;
            EXPECT_EQ(Hex(uiWant), Hex(auiDst[y * uiW + x])) << x << "," << y;
        }

    // Rows that lie back to back in both images (pitch = row bytes) copy alike.
    std::vector<sU16> ausSrc = {1, 2, 3, 4, 5, 6};
    std::vector<sU16> ausCopy(8, 0x7777);
    // A pitch of 6 bytes is exactly three 16-bit pixels, so the two rows are contiguous. The two
    // trailing 0x7777 entries must survive, which shows the loop wrote no more than 3 x 2 pixels.
    blit_rgb565_rgb565_loop(ausCopy.data(), ausSrc.data(), 6, 6, 3, 2);
    EXPECT_EQ((std::vector<sU16>{1, 2, 3, 4, 5, 6, 0x7777, 0x7777}), ausCopy);
    std::vector<sU8> aubCopy(5, 9);
    // Copies the 2 x 2 block of the coverage diagonal (255, 0 / 0, 255) into a packed 2-byte-pitch
    // buffer. The fifth byte must stay 9.
    blit_a8_a8_loop(aubCopy.data(), aubCov.data() + 1 * uiW + 1, 2, uiW, 2, 2);
    EXPECT_EQ((std::vector<sU8>{255, 0, 0, 255, 9}), aubCopy);

    // A zero width or height draws nothing.
    std::vector<sU16> ausBefore = ausDst;
    // Width 0 with the full height; the ag call below uses the full width with height 0. Neither
    // call may write anything.
    fill_rgb565_loop(ausDst.data(), uiW * 2, 0, 0, uiH);
    fill_rgb565_ag_loop(ausDst.data(), uiW * 2, 0, uiW, 0, 128);
    EXPECT_EQ(ausBefore, ausDst);
}

// The loop each pointer must hold: the vector form where the compiler has one,
// else the portable loop.
void* ExpectedLoop(const char* acName, void* pPortable)
{
    // Maps each name in NEONLOOPS_VECTOR_TABLE to the address of its _loop_vec. A name found there
    // expects the vector form; any other name expects the portable _loop passed in. The map is
    // rebuilt on every call.
    std::map<std::string, void*> kVector;
#define ADD_VECTOR(name) kVector[#name] = reinterpret_cast<void*>(&name##_loop_vec);
    NEONLOOPS_VECTOR_TABLE(ADD_VECTOR)
#undef ADD_VECTOR
    auto it = kVector.find(acName);
    return it == kVector.end() ? pPortable : it->second;
}

// Before init, a pointer may be null or may already hold its loop. After init, every pointer
// listed in NEONLOOPS_TABLE must hold exactly the loop ExpectedLoop picks.
TEST(InnerLoops, InitFillsEveryPointerWithItsLoop)
{
#define EXPECT_NULL_OR_SAME(name)                                                                                   \
    EXPECT_TRUE(neonloops_##name == nullptr ||                                                                     \
                reinterpret_cast<void*>(neonloops_##name) == ExpectedLoop(#name, reinterpret_cast<void*>(&name##_loop))) \
        << #name;
    NEONLOOPS_TABLE(EXPECT_NULL_OR_SAME)
#undef EXPECT_NULL_OR_SAME
    EXPECT_EQ(1, neonloops_init());
    EXPECT_EQ(1, neonloops_init());
#define EXPECT_SAME(name)                                                                                          \
    EXPECT_EQ(ExpectedLoop(#name, reinterpret_cast<void*>(&name##_loop)), reinterpret_cast<void*>(neonloops_##name)) \
        << #name;
    NEONLOOPS_TABLE(EXPECT_SAME)
#undef EXPECT_SAME
}

// The loops blend several fields or channels in one word (and in 16-bit
// arithmetic); every weight must give what each field computed on its own
// gives: x + floor((y - x) * w / steps), with negative differences too.
TEST(InnerLoops, WordBlendsEqualThePerFieldFormulaAtEveryWeight)
{
    // Integer division in C++ truncates towards zero, so for negative products the negated value
    // is divided with steps - 1 added, which floors instead. Example: x 31, y 0, w 32 over 64
    // gives p = -992 and (992 + 63) / 64 = 16, so the result is 15; truncation would have given
    // 16.
    auto Floor = [](int x, int y, int w, int iSteps) {
        const int p = (y - x) * w;
        return x + (p >= 0 ? p / iSteps : -((-p + iSteps - 1) / iSteps));
    };
    // The pairs cover all-zero to all-one in both directions, and fields moving in opposite
    // directions within one word (0xF800 against 0x07FF). A borrow or carry between packed fields
    // would therefore change a neighbouring field.
    const sU32 auiPairs565[][2] = {{0x0000, 0xFFFF}, {0xFFFF, 0x0000}, {0xF800, 0x07FF}, {0x07E0, 0xF81F},
                                   {0x8410, 0x7BEF}, {0x1234, 0xBEEF}};
    for (const auto& p : auiPairs565)
        for (sU32 a = 0; a < 256; ++a)
        {
            sU16 d = static_cast<sU16>(p[0]);
            const sU16 s = static_cast<sU16>(p[1]);
            blit_rgb565_rgb565_ag_loop(&d, &s, 2, 2, 1, 1, a);
            // The weight for this loop is (a + 1) >> 2 out of 64: a = 2 gives 0, a = 128 gives 32
            // and a = 255 gives 64, a full copy.
            const int w = static_cast<int>((a + 1) >> 2);
            const sU32 uiWant = (Floor(p[0] >> 11, p[1] >> 11, w, 64) << 11) |
                                (Floor((p[0] >> 5) & 63, (p[1] >> 5) & 63, w, 64) << 5) |
                                Floor(p[0] & 31, p[1] & 31, w, 64);
            // ASSERT stops at the first mismatch, so the 1536 blends do not flood the log.
            ASSERT_EQ(Hex(uiWant), Hex(d)) << Hex(p[0]) << " towards " << Hex(p[1]) << " at " << a;

            // ARGB32 over the same RGB565 destination, widened without replication.
            const sU32 uiSrc = (a << 24) | (p[1] * 0x01010101u & 0xFFFFFF);
            sU16 d2 = static_cast<sU16>(p[0]);
            blit_rgb565_argb32_as_loop(&d2, &uiSrc, 2, 4, 1, 1);
            // The weight here is out of 256 and rounded up to even: a = 127 and a = 128 both give
            // 128, and a = 255 gives 256.
            const int w2 = static_cast<int>((a + 1) & 0xFFFE);
            // The destination fields are widened by a plain shift (<< 3, << 2), blended at 8 bits
            // and narrowed back by the same shifts.
            const sU32 uiWant2 = ((Floor((p[0] >> 11) << 3, (uiSrc >> 16) & 0xFF, w2, 256) >> 3) << 11) |
                                 ((Floor(((p[0] >> 5) & 63) << 2, (uiSrc >> 8) & 0xFF, w2, 256) >> 2) << 5) |
                                 (Floor((p[0] & 31) << 3, uiSrc & 0xFF, w2, 256) >> 3);
            ASSERT_EQ(Hex(uiWant2), Hex(d2)) << Hex(p[0]) << " under " << Hex(uiSrc);
        }

    // The third pair moves neighbouring channels in opposite directions within one 32-bit word, so
    // lanes that leaked into each other would show.
    const sU32 auiPairs32[][2] = {{0x00000000, 0xFFFFFFFF}, {0xFFFFFFFF, 0x00000000}, {0x12FF00AB, 0xED00FF54},
                                  {0x80808080, 0x7F7F7F7F}};
    for (const auto& p : auiPairs32)
        for (sU32 c = 0; c < 256; ++c)
        {
            sU32 d = p[0];
            const sU8 cov = static_cast<sU8>(c);
            blitcolor_argb32_a8_loop(&d, &cov, 4, 1, p[1], 1, 1);
            // The coverage weight is (c + 1) rounded down to even, out of 256, so c = 255 gives
            // 256 and c = 0 gives 0.
            const int w = static_cast<int>((c + 1) & 0x1FE);
            sU32 uiWant = 0;
            // All four channels, alpha included, blend towards the colour's bytes.
            for (int iShift = 0; iShift < 32; iShift += 8)
                uiWant |= static_cast<sU32>(Floor((p[0] >> iShift) & 0xFF, (p[1] >> iShift) & 0xFF, w, 256)) << iShift;
            ASSERT_EQ(Hex(uiWant), Hex(d)) << Hex(p[0]) << " towards " << Hex(p[1]) << " at " << c;
        }
}

// The coverage blit into RGB565 (the glyphs' loop) over long and short rows,
// so that its vector form and the pixels after it run: every destination pixel
// at every coverage gives each field's x + floor((y - x) * w / 64),
// w = ((c >> 2) + 1) & 0x7E.
TEST(InnerLoops, CoverageBlitInto565EqualsThePerFieldFormulaForEveryPixel)
{
    // 65536 16-bit pixels hold every RGB565 value exactly once, laid out as 256 rows of 256.
    std::vector<sU16> aus(65536);
    std::vector<sU8> aubCoverage(65536);
    for (sU32 uiColor : {0x0000u, 0xFFFFu, 0xA5C3u, 0x0821u})
        for (sU32 c = 0; c < 256; ++c)
        {
            // The buffer is refilled before each colour and coverage, because the blit overwrites
            // it in place.
            for (sU32 i = 0; i < 65536; ++i)
                aus[i] = static_cast<sU16>(i);
            std::fill(aubCoverage.begin(), aubCoverage.end(), static_cast<sU8>(c));
            // 256 rows of 256 pixels, as 251 columns (eight at a time and
            // three after them) and the 5 columns left.
            blitcolor_rgb565_a8_loop(aus.data(), aubCoverage.data(), 512, 256, uiColor, 251, 256);
            blitcolor_rgb565_a8_loop(aus.data() + 251, aubCoverage.data() + 251, 512, 256, uiColor, 5, 256);
            // c = 3 gives weight 0, c = 4 and c = 7 give 2, and c = 255 gives (63 + 1) & 0x7E =
            // 64.
            const int w = static_cast<int>(((c >> 2) + 1) & 0x7E);
            for (sU32 i = 0; i < 65536; ++i)
            {
                // The same floored formula, applied to the field at iShift; the masks 31 and 63
                // select the five- and six-bit fields.
                auto Field = [&](int iShift, int iMask) {
                    const int x = static_cast<int>((i >> iShift) & iMask);
                    const int y = static_cast<int>((uiColor >> iShift) & iMask);
                    const int p = (y - x) * w;
                    return static_cast<sU32>(x + (p >= 0 ? p / 64 : -((-p + 63) / 64))) << iShift;
                };
                const sU32 uiWant = Field(11, 31) | Field(5, 63) | Field(0, 31);
                ASSERT_EQ(Hex(uiWant), Hex(aus[i])) << Hex(i) << " towards " << Hex(uiColor) << " at " << c;
            }
        }
}

// The alpha-weighted ARGB32 blit into RGB565 takes eight transparent or eight
// opaque source pixels as a whole: rows of such stretches at every offset,
// mixed with partly transparent pixels, at several global alphas, must give
// what the loop gives one pixel at a time.
TEST(InnerLoops, AlphaBlitOfStretchesEqualsThePixelByPixelBlit)
{
    // The width of 203 is not a multiple of eight, and there are two rows, so eight-pixel
    // stretches also straddle the row end and the row change.
    const sU32 uiWidth = 203;
    std::vector<sU32> auiSrc(uiWidth * 2);
    for (sU32 i = 0; i < auiSrc.size(); ++i)
    {
        // Alternating runs of 11 pixels are transparent, opaque and mixed. Since 11 is not a
        // multiple of eight, the all-transparent and all-opaque stretches begin at every offset
        // modulo eight.
        const sU32 uiRun = (i / 11) % 3;
        const sU32 uiAlpha = (uiRun == 0) ? 0 : (uiRun == 1) ? 255 : (i * 37) & 0xFF;
        // Multiplying by 2654435761 scatters the colour bits, so neighbouring pixels differ.
        auiSrc[i] = (uiAlpha << 24) | ((i * 2654435761u) & 0xFFFFFF);
    }
    std::vector<sU16> ausStart(uiWidth * 2);
    for (sU32 i = 0; i < ausStart.size(); ++i)
        ausStart[i] = static_cast<sU16>(i * 40503u);
    // Global alphas at both ends and one step inside each, plus the midpoint.
    for (sU32 uiAlpha : {255u, 254u, 128u, 1u, 0u})
    {
        std::vector<sU16> ausRows(ausStart);
        // Both rows in a single call, against the single-pixel calls below, which use one-pixel
        // pitches and therefore take no stretch path.
        blit_rgb565_argb32_as_ag_loop(ausRows.data(), auiSrc.data(), uiWidth * 2, uiWidth * 4, uiWidth, 2, uiAlpha);
        std::vector<sU16> ausPixels(ausStart);
        for (sU32 i = 0; i < ausPixels.size(); ++i)
            blit_rgb565_argb32_as_ag_loop(&ausPixels[i], &auiSrc[i], 2, 4, 1, 1, uiAlpha);
        for (sU32 i = 0; i < ausPixels.size(); ++i)
            ASSERT_EQ(Hex(ausPixels[i]), Hex(ausRows[i])) << "pixel " << i << " at global alpha " << uiAlpha;
    }
}
