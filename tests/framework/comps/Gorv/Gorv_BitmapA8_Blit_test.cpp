// Blits into the A8 surface: copies, greys of RGB32 sources, alpha blits and
// the one- and two-colour coverage blits, with the A8 blend rules.

#include "Gorv_BitmapA8.h"
#include "RasterFixture.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Short names for the two flag bits the case tables use.
const Vok_Flag CK = Gorv_Bitmap::BLIT_COLORKEY;
const Vok_Flag NOCLIP = Gorv_Bitmap::BLIT_NOCLIP;

class A8Blit : public RasterFixture
{
protected:
    // Wraps the caller's byte as a 1 x 1 A8 destination and locks it, so each draw writes straight
    // into a local the test then reads.
    Gorv_Bitmap* Dest(uint8_t& rubDst)
    {
        Gorv_Bitmap* pk = Make(Gorv::BM_ALPHA8, 1, 1, &rubDst);
        pk->Lock();
        return pk;
    }
};

// One table row: the destination's starting byte, the call to make, and the byte expected
// afterwards.
struct A8Case
{
    const char* acWhat;
    uint8_t ubDst;
    std::function<void(A8Blit&, Gorv_Bitmap*)> fDraw;
    uint8_t ubExpected;
};

TEST_F(A8Blit, EachOperationGivesItsA8Pixel)
{
    // These are static so the lambdas, which build source bitmaps over their addresses, see
    // storage that outlives this statement.
    static uint8_t ub255 = 255, ub0 = 0, ubFC = 0xFC, ubFE = 0xFE, ub82 = 0x82, ub01 = 0x01, ub06 = 0x06;
    static uint32_t uiRed = 0x12FF0000, uiRGB = 0x00102030, uiWhite = 0x00FFFFFF;
    // Greys by the RGB32 rule: red gives (255 + 0 + 0) >> 2 = 63, and green gives (0 + 2 * 255 +
    // 0) >> 2 = 127.
    const Gorv_ColorARGB32 RED = 0xFFFF0000, GREEN = 0xFF00FF00;
    auto A8 = [](A8Blit& f, uint8_t* p) { return f.Make(Gorv::BM_ALPHA8, 1, 1, p); };
    // RGB32 0x00102030 greys to (0x10 + 2 * 0x20 + 0x30) >> 2 = 128 >> 2 = 32.
    auto RGB32 = [](A8Blit& f, uint32_t* p) { return f.Make(Gorv::BM_RGB32, 1, 1, p); };
    // Worked examples: BlitAlpha at 255 over 0 gives (255 * 255) >> 8 = 254. Code 6 at 128 blends
    // grey(green) 127 over 0 by 127, giving (127 * 127) >> 8 = 63.
    const A8Case akCases[] = {
        {"A8 copy at 255 with no flags (row copy)", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(A8(f, &ub82), 1, 1, 0, 0, 0, 0, 0, 255, 0); }, 0x82},
        {"A8 copy at 255 with NOCLIP (per pixel)", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(A8(f, &ub82), 1, 1, 0, 0, 0, 0, NOCLIP, 255, 0); }, 0x82},
        {"A8 at 128: 0 + (255 * 128) >> 8", 0,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(A8(f, &ub255), 1, 1, 0, 0, 0, 0, 0, 128, 0); }, 127},
        {"key 0x100 skips source 0", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(A8(f, &ub0), 1, 1, 0, 0, 0, 0, CK, 255, 0x100); }, 7},
        {"RGB32 red is skipped by key 0xFF0000 whatever its top byte", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(RGB32(f, &uiRed), 1, 1, 0, 0, 0, 0, CK, 255, 0xFF0000); }, 7},
        {"RGB32 stores (R + 2G + B) >> 2", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit(RGB32(f, &uiRGB), 1, 1, 0, 0, 0, 0, CK, 255, 0xFF0000); }, 32},
        {"BlitAlpha A8, a 255: d + ((s - d) * 255) >> 8", 0,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->BlitAlpha(A8(f, &ub255), A8(f, &ub255), 1, 1, 0, 0, 0, 0, 0, 255); },
         254},
        {"BlitAlpha RGB32, a 0 leaves", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->BlitAlpha(RGB32(f, &uiWhite), A8(f, &ub0), 1, 1, 0, 0, 0, 0, 0, 100); },
         7},
        {"BlitAlpha RGB32, a 255 stores the grey", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->BlitAlpha(RGB32(f, &uiRGB), A8(f, &ub255), 1, 1, 0, 0, 0, 0, 0, 255); },
         32},
        {"BlitColor coverage 255 stores grey(colour)", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->BlitColor(A8(f, &ub255), 1, 1, 0, 0, 0, 0, RED, 0, 255); }, 63},
        {"BlitColor coverage 0 leaves", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->BlitColor(A8(f, &ub0), 1, 1, 0, 0, 0, 0, RED, 0, 255); }, 7},
        {"Blit2Color 0xFC stores grey(colour 1)", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ubFC), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 255); }, 63},
        {"Blit2Color 0xFE stores grey(colour 2)", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ubFE), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 255); }, 127},
        {"Blit2Color 0x82 stores the grey of the mix by 0x86", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ub82), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 255); }, 96},
        {"Blit2Color 0x82 at 128 is the same", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ub82), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 128); }, 96},
        {"Blit2Color 0x01 leaves", 7,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ub01), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 255); }, 7},
        {"Blit2Color code 6 at 128 blends colour 2 by 127", 0,
         [&](A8Blit& f, Gorv_Bitmap* d) { d->Blit2Color(A8(f, &ub06), 1, 1, 0, 0, 0, 0, RED, GREEN, 0, 128); }, 63},
    };
    // Every case runs once with UseLoops(true) and once with false, and both paths must give the
    // same byte.
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        for (const A8Case& k : akCases)
        {
            // The destination starts from a fresh copy each run, because the case table is const.
            uint8_t ubDst = k.ubDst;
            k.fDraw(*this, Dest(ubDst));
            EXPECT_EQ(int(k.ubExpected), int(ubDst)) << k.acWhat << (bLoops ? " (loops)" : " (templates)");
        }
    }
}

// There is no A8 blit from an RGB565 source. The call prints a report to stdout and leaves the
// destination at 7.
TEST_F(A8Blit, UnsupportedSourceOrCoverageTypeIsReported)
{
    uint8_t ubDst = 7;
    uint16_t usSrc = 0xFFFF;
    Gorv_Bitmap* pkDst = Dest(ubDst);
    ::testing::internal::CaptureStdout();
    pkDst->Blit(Make(Gorv::BM_RGB565, 1, 1, &usSrc), 1, 1, 0, 0, 0, 0, 0, 255, 0);
    std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << strOut;
    EXPECT_EQ(7, ubDst);
}

// A coverage, code or alpha bitmap of another type than A8 is reported, and its
// bytes are then read as A8 values, row by row with its own pitch: here an
// ALPHA5_2 bitmap as coverage and as codes, and an RGB565 alpha bitmap whose
// two pixels are the bytes FF 00 00 00.
TEST_F(A8Blit, BitmapsOfAnotherTypeAreReportedAndReadAsBytes)
{
    // Static so the non-capturing lambdas below can name them.
    static uint8_t ubCov = 255, ubCode = 0xFC, ubSrc = 255;
    static uint16_t ausAlpha[2] = {0x00FF, 0x0000};
    const Gorv_ColorARGB32 RED = 0xFFFF0000, GREEN = 0xFF00FF00;
    struct Case
    {
        const char* acWhat;
        std::function<void(A8Blit&, Gorv_Bitmap*)> fDraw;
        // Expected bytes at x 0 and x 1 of the 2 x 1 destination, which both start at 7.
        uint8_t aubExpected[2];
    } const akCases[] = {
        {"BlitColor through ALPHA5_2 coverage 255 stores grey(colour)",
         [](A8Blit& f, Gorv_Bitmap* d) {
             d->BlitColor(f.MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubCov), 1, 1, 0, 0, 0, 0, RED, 0, 255);
         },
         {63, 7}},
        {"Blit2Color through ALPHA5_2 code 0xFC stores grey(colour 1)",
         [&](A8Blit& f, Gorv_Bitmap* d) {
             // Draws at destination x 1, so only the second byte may change.
             d->Blit2Color(f.MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubCode), 1, 1, 0, 0, 1, 0, RED, GREEN, 0, 255);
         },
         {7, 63}},
        {"BlitAlpha through the bytes of an RGB565 alpha bitmap",
         [](A8Blit& f, Gorv_Bitmap* d) {
             uint8_t* pub = &ubSrc;
             d->BlitAlpha(f.Make(Gorv::BM_ALPHA8, 1, 1, pub), f.Make(Gorv::BM_RGB565, 2, 1, ausAlpha), 1, 1, 0, 0,
                          0, 0, 0, 255);
             // This call reads alpha byte 1, which is zero, so destination x 1 keeps its 7.
             d->BlitAlpha(f.Make(Gorv::BM_ALPHA8, 1, 1, pub), f.Make(Gorv::BM_RGB565, 2, 1, ausAlpha), 1, 1, 1, 0,
                          1, 0, 0, 255);
         },
         {254, 7}},
    };
    for (const Case& k : akCases)
    {
        uint8_t aubDst[2] = {7, 7};
        Gorv_Bitmap* pkDst = Make(Gorv::BM_ALPHA8, 2, 1, aubDst);
        pkDst->Lock();
        ::testing::internal::CaptureStdout();
        k.fDraw(*this, pkDst);
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
        EXPECT_EQ(int(k.aubExpected[0]), int(aubDst[0])) << k.acWhat;
        EXPECT_EQ(int(k.aubExpected[1]), int(aubDst[1])) << k.acWhat;
    }
}

// A run-length image holds a token stream, not pitch x height bytes: given as
// coverage or alpha bitmap to a blit, stretch or rotation, it is reported and
// never read (its one byte here would be read 64 times over otherwise); so is
// an A8 bitmap too small for the rectangle of an unclipped blit.
TEST_F(A8Blit, CoverageAndAlphaBitmapsOfAnotherTypeOrTooSmallAreNeverRead)
{
    // Filled with 7 before each case, so any write shows up as a changed byte.
    uint8_t aubDst[64];
    uint8_t ubToken = 0xFF, ubSmall = 0xFF, ubSrc = 0xFF;
    Gorv_Bitmap* pkDst = Make(Gorv::BM_ALPHA8, 8, 8, aubDst);
    pkDst->Lock();
    // An 8 x 8 run-length bitmap over a single byte: reading it as 64 plain bytes would run 63
    // bytes past it.
    Gorv_Bitmap* pkRle = MakeTyped(Gorv::BM_RGB32RLE8, 8, 8, &ubToken);
    // A 1 x 1 A8 asked to cover 8 x 8 under BLIT_NOCLIP, so no clipping limits the read to its one
    // byte.
    Gorv_Bitmap* pkSmall = Make(Gorv::BM_ALPHA8, 1, 1, &ubSmall);
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_ALPHA8, 1, 1, &ubSrc);
    const Vok_Flag ulNoClip = Gorv_Bitmap::BLIT_NOCLIP;
    struct Case
    {
        const char* acWhat;
        std::function<void()> fnBlit;
    } const akCases[] = {
        {"BlitColor from a run-length image",
         [&] { pkDst->BlitColor(pkRle, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255); }},
        {"Blit2Color from a run-length image",
         [&] { pkDst->Blit2Color(pkRle, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255); }},
        {"BlitAlpha with a run-length alpha bitmap",
         [&] { pkDst->BlitAlpha(pkSrc, pkRle, 1, 1, 0, 0, 0, 0, 0, 255); }},
        {"unclipped BlitColor from a 1 x 1 bitmap",
         [&] { pkDst->BlitColor(pkSmall, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, ulNoClip, 255); }},
        {"unclipped Blit2Color from a 1 x 1 bitmap",
         [&] { pkDst->Blit2Color(pkSmall, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, ulNoClip, 255); }},
        {"StretchBlitColor from a run-length image",
         [&] { pkDst->StretchBlitColor(pkRle, 8, 8, 0, 0, 8, 8, 0, 0, 0xFFFFFFFF, 0, 255); }},
        {"StretchBlit2Color from a run-length image",
         [&] { pkDst->StretchBlit2Color(pkRle, 8, 8, 0, 0, 8, 8, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255); }},
        {"StretchBlitAlpha with a run-length alpha bitmap",
         [&] { pkDst->StretchBlitAlpha(pkSrc, pkRle, 1, 1, 0, 0, 1, 1, 0, 0, 0, 255); }},
        {"RotBlitColor from a run-length image",
         [&] { pkDst->RotBlitColor(pkRle, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0, 0, 1, 1, 0, 0, 255); }},
        {"RotBlit2Color from a run-length image",
         [&] { pkDst->RotBlit2Color(pkRle, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 1, 1, 0, 0, 255); }},
        {"RotBlitAlpha with a run-length alpha bitmap",
         [&] { pkDst->RotBlitAlpha(pkSrc, pkRle, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 255); }},
    };
    for (const Case& k : akCases)
    {
        std::memset(aubDst, 7, sizeof(aubDst));
        ::testing::internal::CaptureStdout();
        k.fnBlit();
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
        // ASSERT stops at the first changed byte, so a case reports one failure rather than 64.
        for (uint8_t ub : aubDst)
            ASSERT_EQ(7, ub) << k.acWhat;
    }
}

// Surfaces whose buffer could not be had (no pixels) are neither written nor
// read: every blit draws nothing.
TEST_F(A8Blit, BlitsIntoOrFromASurfaceWithoutPixelsDrawNothing)
{
    // Each round runs under one UseLoops path, so both paths are covered.
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        uint8_t ubDst = 7, ubSrc = 255;
        uint32_t uiSrc = 0x00FFFFFF;
        Gorv_Bitmap* pkDst = Dest(ubDst);
        // Null data gives a surface with no pixels, used here as source, alpha and coverage bitmap
        // in turn.
        Gorv_Bitmap* pkNone = Make(Gorv::BM_ALPHA8, 1, 1, nullptr);
        Gorv_Bitmap* pkSrc = Make(Gorv::BM_ALPHA8, 1, 1, &ubSrc);
        pkDst->Blit(pkNone, 1, 1, 0, 0, 0, 0, 0, 255, 0);
        pkDst->Blit(Make(Gorv::BM_RGB32, 1, 1, nullptr), 1, 1, 0, 0, 0, 0, 0, 128, 0);
        pkDst->BlitAlpha(pkNone, pkSrc, 1, 1, 0, 0, 0, 0, 0, 255);
        pkDst->BlitAlpha(Make(Gorv::BM_RGB32, 1, 1, &uiSrc), pkNone, 1, 1, 0, 0, 0, 0, 0, 255);
        pkDst->BlitColor(pkNone, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
        pkDst->Blit2Color(pkNone, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255);
        // None of the six calls may have changed the 7.
        EXPECT_EQ(7, ubDst) << bLoops;

        // Locking a surface created with null data does not give it a buffer, and blits into it
        // must write nowhere.
        Gorv_Bitmap* pkEmpty = Make(Gorv::BM_ALPHA8, 1, 1, nullptr);
        pkEmpty->Lock();
        pkEmpty->Blit(pkSrc, 1, 1, 0, 0, 0, 0, 0, 255, 0);
        pkEmpty->BlitAlpha(pkSrc, pkSrc, 1, 1, 0, 0, 0, 0, 0, 128);
        pkEmpty->BlitColor(pkSrc, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
        pkEmpty->Blit2Color(pkSrc, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255);
        EXPECT_EQ(nullptr, pkEmpty->GetData());
    }
}

} // namespace
