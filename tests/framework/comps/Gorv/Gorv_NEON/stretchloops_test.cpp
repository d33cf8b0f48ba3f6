// The stretch loops over a whole row against the same loops one destination
// pixel at a time: column x of a span samples the position start + x * step,
// so each pixel drawn alone (a span of one starting there) is the pixel of the
// whole span. Steps of whole columns take their own paths through the walks
// (one, two and more columns, four samples at once), fractional steps the
// general one.

#include "loops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

const sU32 SRC_W = 64, SRC_H = 4, DST_W = 29;

struct Images
{
    explicit Images(std::mt19937& rkRandom)
    {
        auiSrc.resize(SRC_W * SRC_H);
        ausSrc.resize(SRC_W * SRC_H);
        aubSrc.resize(SRC_W * SRC_H);
        auiDst.resize(DST_W);
        ausDst.resize(DST_W);
        for (auto& v : auiSrc)
        {
            const sU32 r = rkRandom() % 4;
            const sU32 a = r == 0 ? 0 : r == 1 ? 255 : (rkRandom() & 0xFF);
            v = (a << 24) | (rkRandom() & 0xFFFFFF);
        }
        for (auto& v : ausSrc)
            v = static_cast<sU16>(rkRandom());
        for (auto& v : aubSrc)
            v = static_cast<sU8>(rkRandom());
        for (auto& v : auiDst)
            v = rkRandom();
        for (auto& v : ausDst)
            v = static_cast<sU16>(rkRandom());
    }
    std::vector<sU32> auiSrc;
    std::vector<sU16> ausSrc;
    std::vector<sU8> aubSrc;
    std::vector<sU32> auiDst;
    std::vector<sU16> ausDst;
};

// Draws one row of uiCount destination pixels from pixel uiFirst on, with the
// span's source start; the loop writes either image's destination row.
typedef std::function<void(Images& k, sU32 uiFirst, sU32 uiCount, sFix srcX, sFix srcXStep, sFix srcY)> Loop;

struct Case
{
    const char* acName;
    Loop fLoop;
};

// The loop's pitch argument is the destination's, which one row does not use.
#define SRC_ARGS(T, src) static_cast<const void*>(src), 0, SRC_W * sizeof(T), uiCount, 1, srcX, srcY, srcXStep, 0x10000
#define STRETCH(name, dst, S, src, ...)                                                                            \
    Case                                                                                                           \
    {                                                                                                              \
        #name, [](Images& k, sU32 uiFirst, sU32 uiCount, sFix srcX, sFix srcXStep, sFix srcY) {                     \
            name##_loop(k.dst.data() + uiFirst, SRC_ARGS(S, k.src.data()), SRC_W, SRC_H, ##__VA_ARGS__);          \
        }                                                                                                          \
    }
#define STRETCH_A(name, dst, ...)                                                                                   \
    Case                                                                                                           \
    {                                                                                                              \
        #name, [](Images& k, sU32 uiFirst, sU32 uiCount, sFix srcX, sFix srcXStep, sFix srcY) {                     \
            name##_loop(k.dst.data() + uiFirst, k.ausSrc.data(), k.aubSrc.data(), 0, SRC_W * 2, SRC_W, uiCount, 1, \
                        srcX, srcY, srcXStep, 0x10000, SRC_W, SRC_H, ##__VA_ARGS__);                               \
        }                                                                                                          \
    }

TEST(StretchLoops, EachPixelOfASpanIsThePixelOfItsOwnPosition)
{
    const Case akCases[] = {
        STRETCH(stretchblitcolor_nearest_rgb565_a8, ausDst, sU8, aubSrc, 0x1F3C),
        STRETCH(stretchblitcolor_nearest_rgb565_a8_ag, ausDst, sU8, aubSrc, 0x1F3C, 200),
        STRETCH(stretchblitcolor_bilinear_rgb565_a8, ausDst, sU8, aubSrc, 0x1F3C),
        STRETCH(stretchblitcolor_bilinear_rgb565_a8_ag, ausDst, sU8, aubSrc, 0x1F3C, 200),
        STRETCH(stretchblitcolor_nearest_argb32_a8, auiDst, sU8, aubSrc, 0x80A0B0C0),
        STRETCH(stretchblitcolor_bilinear_argb32_a8_ag, auiDst, sU8, aubSrc, 0x80A0B0C0, 77),
        STRETCH(stretchblit_nearest_rgb565_rgb565, ausDst, sU16, ausSrc),
        STRETCH(stretchblit_bilinear_rgb565_rgb565, ausDst, sU16, ausSrc),
        STRETCH(stretchblit_nearest_rgb565_rgb565_ag, ausDst, sU16, ausSrc, 100),
        STRETCH(stretchblit_bilinear_rgb565_rgb565_ag, ausDst, sU16, ausSrc, 100),
        STRETCH(stretchblit_nearest_argb32_rgb565, auiDst, sU16, ausSrc),
        STRETCH(stretchblit_bilinear_argb32_rgb565_ag, auiDst, sU16, ausSrc, 150),
        STRETCH(stretchblit_nearest_rgb565_argb32, ausDst, sU32, auiSrc),
        STRETCH(stretchblit_bilinear_rgb565_argb32, ausDst, sU32, auiSrc),
        STRETCH(stretchblit_nearest_rgb565_argb32_as_ag, ausDst, sU32, auiSrc, 255),
        STRETCH(stretchblit_bilinear_rgb565_argb32_as_ag, ausDst, sU32, auiSrc, 255),
        STRETCH(stretchblit_bilinear_rgb565_argb32_as_ag, ausDst, sU32, auiSrc, 90),
        STRETCH(stretchblit_nearest_argb32_argb32, auiDst, sU32, auiSrc),
        STRETCH(stretchblit_bilinear_argb32_argb32, auiDst, sU32, auiSrc),
        STRETCH(stretchblit_nearest_argb32_argb32_as_ag, auiDst, sU32, auiSrc, 180),
        STRETCH(stretchblit_bilinear_argb32_argb32_as_ag, auiDst, sU32, auiSrc, 180),
        STRETCH_A(stretchblit_nearest_rgb565_rgb565a8_as_ag, ausDst, 255),
        STRETCH_A(stretchblit_bilinear_rgb565_rgb565a8_as_ag, ausDst, 120),
        STRETCH_A(stretchblit_nearest_argb32_rgb565a8, auiDst),
        STRETCH_A(stretchblit_bilinear_argb32_rgb565a8, auiDst),
        STRETCH_A(stretchblit_bilinear_argb32_rgb565a8_as_ag, auiDst, 60),
    };
    // Whole steps of one, two and three columns, and a fractional one; starts
    // on a column, between columns, and so that the span ends at the last
    // column (where bilinear sampling has no right neighbour). A fraction of
    // 1/256 is the least that mixes in the right or lower neighbour.
    const sFix afSteps[] = {0x10000, 0x20000, 0x30000, 0x18000};
    const sFix afStarts[] = {0, 0x8000, 0x10000 + 0x4321, 0x100};
    const sFix afRows[] = {0, 0x18000, 0x10100};
    std::mt19937 kRandom(11);
    for (const Case& kCase : akCases)
        for (sFix fStep : afSteps)
            for (sFix fStart : afStarts)
                for (sFix fRow : afRows)
                    for (sU32 uiCount = 1; uiCount <= DST_W; ++uiCount)
                    {
                        // The span must end inside the source: the long spans
                        // of the wide steps start at column 0 or are left out.
                        auto Fits = [&](sFix f) {
                            return ((static_cast<unsigned long long>(f) +
                                     static_cast<unsigned long long>(uiCount) * fStep) >> 16) <= SRC_W;
                        };
                        if (!Fits(0))
                            continue;
                        const sFix fFirst = Fits(fStart) ? fStart : 0;
                        Images kWhole(kRandom);
                        Images kOne = kWhole;
                        kCase.fLoop(kWhole, 0, uiCount, fFirst, fStep, fRow);
                        for (sU32 x = 0; x < uiCount; ++x)
                            kCase.fLoop(kOne, x, 1, fFirst + x * fStep, fStep, fRow);
                        ASSERT_EQ(kOne.ausDst, kWhole.ausDst)
                            << kCase.acName << " step " << fStep << " start " << fFirst << " width " << uiCount;
                        ASSERT_EQ(kOne.auiDst, kWhole.auiDst)
                            << kCase.acName << " step " << fStep << " start " << fFirst << " width " << uiCount;
                    }
}

} // namespace
