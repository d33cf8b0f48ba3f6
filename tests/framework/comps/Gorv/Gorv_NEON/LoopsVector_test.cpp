// The vector forms of the inner loops against their portable loops: the same
// pixels for every width (narrower than a vector, whole vectors and the
// columns after them), every weight and random pixels, and nothing written
// beyond each row's width. Built where the compiler has vector forms;
// elsewhere there is nothing to compare.

#include "loops_vec.h"

#if defined(GORV_HAVE_VECTOR_LOOPS)

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

const sU32 ROWS = 3;
const sU32 MAX_WIDTH = 35;
// Row pitches in bytes leave room after each row, which must stay untouched.
const sU32 PITCH16 = (MAX_WIDTH + 5) * 2;
const sU32 PITCH32 = (MAX_WIDTH + 5) * 4;
const sU32 PITCH8 = MAX_WIDTH + 5;

struct Images
{
    // bRuns: the source alphas come in runs of one kind (0, 255 or any), so
    // that whole vectors are transparent or opaque and runs end anywhere in
    // one.
    Images(std::mt19937& rkRandom, bool bRuns)
    {
        ausDst.resize(PITCH16 / 2 * ROWS);
        ausSrc.resize(PITCH16 / 2 * ROWS);
        auiSrc.resize(PITCH32 / 4 * ROWS);
        aubSrc.resize(PITCH8 * ROWS);
        for (auto& v : ausDst)
            v = static_cast<sU16>(rkRandom());
        for (auto& v : ausSrc)
            v = static_cast<sU16>(rkRandom());
        sU32 uiKind = 0;
        for (auto& v : auiSrc)
        {
            // Alphas at the ends of the range as often as between them.
            if (!bRuns || rkRandom() % 12 == 0)
                uiKind = rkRandom() % 4;
            const sU32 a = uiKind == 0 ? 0 : uiKind == 1 ? 255 : (rkRandom() & 0xFF);
            v = (a << 24) | (rkRandom() & 0xFFFFFF);
        }
        for (auto& v : aubSrc)
        {
            const sU32 r = rkRandom() % 4;
            v = static_cast<sU8>(r == 0 ? 0 : r == 1 ? 255 : rkRandom());
        }
    }
    std::vector<sU16> ausDst, ausSrc;
    std::vector<sU32> auiSrc;
    std::vector<sU8> aubSrc;
};

typedef std::function<void(Images&, sU32 uiWidth)> Run;

void Compare(const char* acName, const Run& kPortable, const Run& kVector)
{
    std::mt19937 kRandom(7);
    for (sU32 uiWidth = 0; uiWidth <= MAX_WIDTH; ++uiWidth)
    {
        for (int iRound = 0; iRound < 8; ++iRound)
        {
            Images kA(kRandom, (iRound & 1) != 0);
            Images kB = kA;
            kPortable(kA, uiWidth);
            kVector(kB, uiWidth);
            ASSERT_EQ(kA.ausDst, kB.ausDst) << acName << " width " << uiWidth;
        }
    }
}

TEST(LoopsVector, SamePixelsAsThePortableLoops)
{
    for (sU32 uiAlpha : {0u, 1u, 2u, 127u, 128u, 200u, 254u, 255u})
    {
        Compare(
            "fill_rgb565_ag",
            [=](Images& k, sU32 w) { fill_rgb565_ag_loop(k.ausDst.data(), PITCH16, 0xA5C3, w, ROWS, uiAlpha); },
            [=](Images& k, sU32 w) { fill_rgb565_ag_loop_vec(k.ausDst.data(), PITCH16, 0xA5C3, w, ROWS, uiAlpha); });
    }
    Compare(
        "blit_rgb565_argb32",
        [](Images& k, sU32 w) { blit_rgb565_argb32_loop(k.ausDst.data(), k.auiSrc.data(), PITCH16, PITCH32, w, ROWS); },
        [](Images& k, sU32 w) {
            blit_rgb565_argb32_loop_vec(k.ausDst.data(), k.auiSrc.data(), PITCH16, PITCH32, w, ROWS);
        });
    Compare(
        "blit_rgb565_argb32_as",
        [](Images& k, sU32 w) {
            blit_rgb565_argb32_as_loop(k.ausDst.data(), k.auiSrc.data(), PITCH16, PITCH32, w, ROWS);
        },
        [](Images& k, sU32 w) {
            blit_rgb565_argb32_as_loop_vec(k.ausDst.data(), k.auiSrc.data(), PITCH16, PITCH32, w, ROWS);
        });
    Compare(
        "blit_rgb565_rgb565a8_as",
        [](Images& k, sU32 w) {
            blit_rgb565_rgb565a8_as_loop(k.ausDst.data(), k.ausSrc.data(), k.aubSrc.data(), PITCH16, PITCH16, PITCH8,
                                         w, ROWS);
        },
        [](Images& k, sU32 w) {
            blit_rgb565_rgb565a8_as_loop_vec(k.ausDst.data(), k.ausSrc.data(), k.aubSrc.data(), PITCH16, PITCH16,
                                              PITCH8, w, ROWS);
        });
    Compare(
        "blitcolor_rgb565_a8",
        [](Images& k, sU32 w) {
            blitcolor_rgb565_a8_loop(k.ausDst.data(), k.aubSrc.data(), PITCH16, PITCH8, 0x1F3C, w, ROWS);
        },
        [](Images& k, sU32 w) {
            blitcolor_rgb565_a8_loop_vec(k.ausDst.data(), k.aubSrc.data(), PITCH16, PITCH8, 0x1F3C, w, ROWS);
        });
}

} // namespace

#endif
