// Blits, alpha blits and coverage blits into RGB565: exact pixels on the loop
// path and on the template path, where the two are specified to differ.

#include "Gorv_BitmapRGB565.h"
#include "RasterFixture.h"

#include <cstdint>
#include <string>

namespace {

// Pins the exact RGB565 results of Blit, BlitAlpha, BlitColor, Blit2Color and FillRect, mostly on
// 1 x 1 bitmaps that the RasterFixture helpers build over local variables. Most tables run each
// case on a path chosen with UseLoops. The loop path blends the 5- and 6-bit fields by weights in
// 64ths. The template path widens pixels to 8 bits, mixes by 256ths and narrows by truncation, so
// the two paths differ by one step at some alphas. Refusals are checked through the messages
// captured from stdout together with an unchanged destination. CK abbreviates the colour-key flag
// for the tables.
const Vok_Flag CK = Gorv_Bitmap::BLIT_COLORKEY;

class RGB565Blit : public RasterFixture
{
protected:
    // A 1 x 1 RGB565 destination holding usDst, locked.
    Gorv_Bitmap* Dest(uint16_t& rusDst)
    {
        // The caller's variable is the single pixel, and the test reads it back after the blit.
        // The bitmap is locked because a blit into an unlocked bitmap is reported.
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, 1, 1, &rusDst);
        pk->Lock();
        return pk;
    }

    // A 1 x 1 source of the format holding the value.
    Gorv_Bitmap* Source(Vok_UInt eFormat, void* pValue) { return Make(eFormat, 1, 1, pValue); }
};

// One Blit scenario. uiSrc is cut to 16 or 8 bits for RGB565 and A8 sources, and usExpected is the
// RGB565 result on the path that bLoops selects.
struct BlitCase
{
    const char* acWhat;
    bool bLoops;
    Vok_UInt eSource;
    // The top byte of an ARGB32 value is its alpha, which Blit does not weigh by: alpha 0 still
    // copies, and only ubAlpha blends.
    uint32_t uiSrc;
    uint16_t usDst;
    Vok_Flag ulFlags;
    Vok_UByte ubAlpha;
    // Used only with CK. An RGB565 source compares its low 16 bits and A8 its low byte, while
    // 32-bit sources compare only the pixel's colour bits against the whole key, so a key with a
    // non-zero top byte matches nothing.
    Gorv_Color cKey;
    uint16_t usExpected;
};

TEST_F(RGB565Blit, BlitOfEachSourceFormatGivesItsPathsPixel)
{
    // White at 254 over black: the template path mixes 255 by 254/256 to 253, and 253 >> 3 = 31
    // and 253 >> 2 = 63 give 0xFFFF, while the loop's 63/64 leaves red 30 and green 62, 0xF7DE.
    // Truncation turns 0x123456 into red 0x12 >> 3 = 2, green 0x34 >> 2 = 13 and blue 0x56 >> 3 =
    // 10, which pack to 0x11AA.
    const BlitCase akCases[] = {
        {"RGB565 opaque copies, loops", true, Gorv::BM_RGB565, 0xBEEF, 0x1234, 0, 255, 0, 0xBEEF},
        {"RGB565 opaque copies, templates", false, Gorv::BM_RGB565, 0xBEEF, 0x1234, 0, 255, 0, 0xBEEF},
        {"RGB565 at 254: loop field blend weighs 63/64", true, Gorv::BM_RGB565, 0xFFFF, 0x0000, 0, 254, 0, 0xF7DE},
        {"RGB565 at 254: template MixLinear weighs 254/256", false, Gorv::BM_RGB565, 0xFFFF, 0x0000, 0, 254, 0,
         0xFFFF},
        {"RGB565 at 0 leaves, loops", true, Gorv::BM_RGB565, 0xFFFF, 0x1234, 0, 0, 0, 0x1234},
        {"RGB565 at 0 leaves, templates", false, Gorv::BM_RGB565, 0xFFFF, 0x1234, 0, 0, 0, 0x1234},
        {"RGB565 key compares the low 16 bits", false, Gorv::BM_RGB565, 0xF800, 0x1234, CK, 255, 0xABCDF800, 0x1234},
        {"RGB565 other pixels pass the key", false, Gorv::BM_RGB565, 0xF801, 0x1234, CK, 255, 0xF800, 0xF801},
        {"a key turns the loop path off", true, Gorv::BM_RGB565, 0xFFFF, 0x0000, CK, 254, 0x1, 0xFFFF},
        {"ARGB32 source alpha 0 still copies, loops", true, Gorv::BM_ARGB32, 0x00FF0000, 0x1234, 0, 255, 0, 0xF800},
        {"ARGB32 source alpha 0 still copies, templates", false, Gorv::BM_ARGB32, 0x00FF0000, 0x1234, 0, 255, 0,
         0xF800},
        {"ARGB32 truncates, templates", false, Gorv::BM_ARGB32, 0xFF123456, 0, 0, 255, 0, 0x11AA},
        {"ARGB32 at 1: loop weighs 2/256", true, Gorv::BM_ARGB32, 0xFFFFFFFF, 0x0000, 0, 1, 0, 0x0000},
        {"ARGB32 at 128 blends, loops", true, Gorv::BM_ARGB32, 0xFFFFFFFF, 0x0000, 0, 128, 0, 0x7BEF},
        {"ARGB32 at 128 blends, templates", false, Gorv::BM_ARGB32, 0xFFFFFFFF, 0x0000, 0, 128, 0, 0x7BEF},
        {"ARGB32 key 0xFF00FF skips whatever the alpha", false, Gorv::BM_ARGB32, 0x12FF00FF, 0x1234, CK, 255,
         0xFF00FF, 0x1234},
        {"ARGB32 key with a top byte skips nothing", false, Gorv::BM_ARGB32, 0x12FF00FF, 0x1234, CK, 255, 0x01FF00FF,
         0xF81F},
        {"RGB32 converts like ARGB32, loops", true, Gorv::BM_RGB32, 0x00123456, 0, 0, 255, 0, 0x11AA},
        {"RGB32 converts, templates", false, Gorv::BM_RGB32, 0x00123456, 0, 0, 255, 0, 0x11AA},
        {"A8 grey v becomes PixelFromRGB(v, v, v)", true, Gorv::BM_ALPHA8, 0x80, 0, 0, 255, 0, 0x8410},
        {"A8 key compares the low byte", false, Gorv::BM_ALPHA8, 0x80, 0x1234, CK, 255, 0x1280, 0x1234},
        {"A8 at 128 blends its grey, loops asked for", true, Gorv::BM_ALPHA8, 0xFF, 0x0000, 0, 128, 0, 0x7BEF},
        {"RGB32 at 1: loop weighs 2 over an unreplicated destination", true, Gorv::BM_RGB32, 0x00000000, 0xFFFF, 0, 1,
         0, 0xF7DE},
        {"RGB32 at 1: template MixLinear of the widened destination", false, Gorv::BM_RGB32, 0x00000000, 0xFFFF, 0, 1,
         0, 0xFFFF},
        {"RGB32 key compares the colour bits, not the top byte", true, Gorv::BM_RGB32, 0xAB123456, 0x1234, CK, 255,
         0x00123456, 0x1234},
        {"ARGB32 at 0 leaves, loops", true, Gorv::BM_ARGB32, 0xFFFFFFFF, 0x1234, 0, 0, 0, 0x1234},
        {"ARGB32 at 0 leaves, templates", false, Gorv::BM_ARGB32, 0xFFFFFFFF, 0x1234, 0, 0, 0, 0x1234},
    };
    for (const BlitCase& k : akCases)
    {
        // A colour key sends Blit down the template path even when loops are asked for, as the
        // 0xFFFF of the "a key turns the loop path off" case shows.
        UseLoops(k.bLoops);
        uint16_t usDst = k.usDst;
        uint32_t uiSrc32 = k.uiSrc;
        // The value is copied into a local of the source format's pixel width so the 1 x 1 bitmap
        // reads exactly its own bytes. The 32-bit formats use uiSrc32.
        uint16_t usSrc16 = static_cast<uint16_t>(k.uiSrc);
        uint8_t ubSrc8 = static_cast<uint8_t>(k.uiSrc);
        void* pSrc = k.eSource == Gorv::BM_RGB565 ? static_cast<void*>(&usSrc16)
                     : k.eSource == Gorv::BM_ALPHA8 ? static_cast<void*>(&ubSrc8)
                                                     : static_cast<void*>(&uiSrc32);
        Gorv_Bitmap* pkDst = Dest(usDst);
        pkDst->Blit(Source(k.eSource, pSrc), 1, 1, 0, 0, 0, 0, k.ulFlags, k.ubAlpha, k.cKey);
        EXPECT_EQ(HexPixel(k.usExpected), HexPixel(usDst)) << k.acWhat;
    }
}

TEST_F(RGB565Blit, BlitOfAnUnsupportedSourceReportsAndDrawsNothing)
{
    uint16_t usDst = 0x1234;
    uint8_t ubSrc = 0xFF;
    Gorv_Bitmap* pkDst = Dest(usDst);
    ::testing::internal::CaptureStdout();
    // ALPHA1 is a source that Blit into RGB565 does not draw: the message goes to stdout and the
    // destination keeps 0x1234.
    pkDst->Blit(MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubSrc), 1, 1, 0, 0, 0, 0, 0, 255, 0);
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << strOut;
    EXPECT_EQ(0x1234, usDst);
}

TEST_F(RGB565Blit, BlitAlphaOfAnUnsupportedSourceReportsThatWhateverItsAlphaBitmap)
{
    // A source no member draws is refused as such, before its alpha bitmap's
    // type is looked at.
    uint16_t usDst = 0x1234;
    uint8_t ubSrc = 0xFF, ubMask = 0xFF;
    uint16_t usMask4444 = 0xFFFF;
    uint32_t uiMask32 = 0xFF000000;
    Gorv_Bitmap* pkDst = Dest(usDst);
    // Each case pairs a refused source with an alpha bitmap that would be refused too (missing,
    // wrong type or 0 x 0), so only the order of the checks decides which message prints.
    struct Case
    {
        const char* acWhat;
        Gorv_Bitmap* pkSource;
        Gorv_Bitmap* pkAlpha;
    } const akCases[] = {
        {"ALPHA1 without an alpha bitmap", MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubSrc), nullptr},
        {"ALPHA1 through A8", MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubSrc), Make(Gorv::BM_ALPHA8, 1, 1, &ubMask)},
        {"ALPHA1 through an A8 bitmap too small", MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubSrc),
         Make(Gorv::BM_ALPHA8, 0, 0, &ubMask)},
        {"ALPHA1 through ARGB32", MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubSrc), Make(Gorv::BM_ARGB32, 1, 1, &uiMask32)},
        {"RGB555 through ARGB32", MakeTyped(Gorv::BM_RGB555, 1, 1, &ubSrc), Make(Gorv::BM_ARGB32, 1, 1, &uiMask32)},
        {"RGB555 through ARGB4444", MakeTyped(Gorv::BM_RGB555, 1, 1, &ubSrc),
         Make(Gorv::BM_ARGB4444, 1, 1, &usMask4444)},
        {"a two-colour code through ALPHA1", MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubSrc),
         MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ubMask)},
    };
    // Both paths must refuse in the same order, so the whole table runs twice against the same
    // destination.
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        for (const Case& k : akCases)
        {
            ::testing::internal::CaptureStdout();
            pkDst->BlitAlpha(k.pkSource, k.pkAlpha, 1, 1, 0, 0, 0, 0, 0, 255);
            const std::string strOut = ::testing::internal::GetCapturedStdout();
            EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << k.acWhat << ": " << strOut;
            // The alpha-bitmap message must not appear at all, which proves the source check
            // returns first.
            EXPECT_EQ(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
            EXPECT_EQ(0x1234, usDst) << k.acWhat;
        }
    }
}

// A 4 x 3 destination with clip rectangle x 1..2, y 1..1: a 3 x 3 blit at
// (0, 0) writes only the two clipped pixels, each from its own source pixel.
TEST_F(RGB565Blit, BlitKeepsToTheClipRectangleAndReportsAnUnlockedDestination)
{
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        // Each pass starts from fresh 4 x 3 destination pixels of 0x1111 and a 3 x 3 source
        // numbered 1 to 9 row by row.
        std::vector<uint16_t> ausDst(12, 0x1111);
        std::vector<uint16_t> ausSrc = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 4, 3, ausDst.data());
        pkDst->SetCliprect(1, 1, 2, 1);
        ::testing::internal::CaptureStdout();
        // The destination is still unlocked here: the blit prints "bitmap not locked" yet draws
        // anyway, as ausWant shows.
        pkDst->Blit(Make(Gorv::BM_RGB565, 3, 3, ausSrc.data()), 3, 3, 0, 0, 0, 0, 0, 255, 0);
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, strOut.find("bitmap not locked")) << strOut;
        // Source and destination share coordinates, so destination (1, 1), index 5, gets source
        // index 1 * 3 + 1 = 4, whose value is 5, and (2, 1), index 6, gets value 6.
        const std::vector<uint16_t> ausWant = {0x1111, 0x1111, 0x1111, 0x1111, 0x1111, 5,
                                               6,      0x1111, 0x1111, 0x1111, 0x1111, 0x1111};
        EXPECT_EQ(ausWant, ausDst) << (bLoops ? "loops" : "templates");

        // Wholly outside the clip rectangle: nothing.
        pkDst->Lock();
        // A 1 x 1 blit whose coordinate pairs (0, 0) and (3, 2) both lie outside x 1..2 leaves
        // every pixel as it was.
        pkDst->Blit(Make(Gorv::BM_RGB565, 3, 3, ausSrc.data()), 1, 1, 0, 0, 3, 2, 0, 255, 0);
        EXPECT_EQ(ausWant, ausDst);
    }
}

// The effective weight combines the mask (or the source's own alpha) with ubAlpha. On the loop
// path it is ((m * g) >> 8 + 1) >> 2 in 64ths; for m 254 and g 255 that is 253 + 1 = 254, and 254
// >> 2 = 63.
struct AlphaCase
{
    const char* acWhat;
    bool bLoops;
    Vok_UInt eSource;
    uint32_t uiSrc;
    uint8_t ubMask; // A8 alpha bitmap; unused for ARGB32 sources (their own alpha)
    uint16_t usDst;
    Vok_UByte ubAlpha;
    uint16_t usExpected;
};

TEST_F(RGB565Blit, BlitAlphaWeighsBySourceAlphaOrMask)
{
    // Mask 200 at global 100 on the loop path: 20000 >> 8 = 78, plus 1 is 79, and 79 >> 2 is 19.
    // Then 19/64 of white truncates to red 9, green 18 and blue 9, or 0x4A49, while the template
    // path lands green at 19, giving 0x4A69.
    const AlphaCase akCases[] = {
        {"ARGB32 own alpha 0 leaves, loops", true, Gorv::BM_ARGB32, 0x00FFFFFF, 0, 0x1234, 255, 0x1234},
        {"ARGB32 own alpha 0 leaves, templates", false, Gorv::BM_ARGB32, 0x00FFFFFF, 0, 0x1234, 255, 0x1234},
        {"ARGB32 own alpha 255 writes, loops", true, Gorv::BM_ARGB32, 0xFF123456, 0, 0x1234, 255, 0x11AA},
        {"ARGB32 own alpha 255 writes, templates", false, Gorv::BM_ARGB32, 0xFF123456, 0, 0x1234, 255, 0x11AA},
        {"ARGB32 alpha 1: loop weighs 2 over an unreplicated destination", true, Gorv::BM_ARGB32, 0x01000000, 0,
         0xFFFF, 255, 0xF7DE},
        {"ARGB32 alpha 1: template mixes by 1 over the widened destination", false, Gorv::BM_ARGB32, 0x01000000, 0,
         0xFFFF, 255, 0xFFFF},
        {"ARGB32 at global 128, templates", false, Gorv::BM_ARGB32, 0xFFFFFFFF, 0, 0x0000, 128, 0x7BEF},
        {"ARGB32 at global 128, loops", true, Gorv::BM_ARGB32, 0xFFFFFFFF, 0, 0x0000, 128, 0x7BEF},
        {"RGB565 mask 255 copies, loops", true, Gorv::BM_RGB565, 0xBEEF, 255, 0x1234, 255, 0xBEEF},
        {"RGB565 mask 255 copies, templates", false, Gorv::BM_RGB565, 0xBEEF, 255, 0x1234, 255, 0xBEEF},
        {"RGB565 mask 0 leaves, templates", false, Gorv::BM_RGB565, 0xBEEF, 0, 0x1234, 255, 0x1234},
        {"RGB565 mask 254: loop weighs 63/64", true, Gorv::BM_RGB565, 0xFFFF, 254, 0x0000, 255, 0xF7DE},
        {"RGB565 mask 254: template weighs 254/256", false, Gorv::BM_RGB565, 0xFFFF, 254, 0x0000, 255, 0xFFFF},
        // mul255(255, 254) = 254, which MixLinear rounds to 254 of 256.
        {"RGB565 mask 255 at global 254, templates", false, Gorv::BM_RGB565, 0xBEEF, 255, 0, 254, 0xBEEF},
        {"RGB32 mask 1 at global 128 leaves ((1 * 128) >> 8 = 0)", false, Gorv::BM_RGB32, 0x00FFFFFF, 1, 0x1234, 128,
         0x1234},
        {"RGB32 mask 255 writes", false, Gorv::BM_RGB32, 0x00123456, 255, 0x1234, 255, 0x11AA},
        {"A8 source through mask 255 writes its grey", false, Gorv::BM_ALPHA8, 0x80, 255, 0, 255, 0x8410},
        {"A8 source at global 128: (255 * 128) >> 8 = 127", false, Gorv::BM_ALPHA8, 0xFF, 255, 0, 128, 0x7BEF},
        {"RGB32 mask 128 mixes the widened destination by 128", false, Gorv::BM_RGB32, 0x00FFFFFF, 128, 0, 255,
         0x7BEF},
        {"RGB565 mask 4: loop weighs 1/64", true, Gorv::BM_RGB565, 0x0000, 4, 0xFFFF, 255, 0xF7DE},
        {"RGB565 mask 4: template weighs 4/256", false, Gorv::BM_RGB565, 0x0000, 4, 0xFFFF, 255, 0xFFDF},
        {"RGB565 mask 200 at global 100: loop ((200 * 100) >> 8 + 1) >> 2", true, Gorv::BM_RGB565, 0xFFFF, 200, 0,
         100, 0x4A49},
        {"RGB565 mask 200 at global 100: template mul255", false, Gorv::BM_RGB565, 0xFFFF, 200, 0, 100, 0x4A69},
    };
    for (const AlphaCase& k : akCases)
    {
        UseLoops(k.bLoops);
        uint16_t usDst = k.usDst;
        uint32_t uiSrc32 = k.uiSrc;
        uint16_t usSrc16 = static_cast<uint16_t>(k.uiSrc);
        uint8_t ubSrc8 = static_cast<uint8_t>(k.uiSrc);
        uint8_t ubMask = k.ubMask;
        void* pSrc = k.eSource == Gorv::BM_RGB565 ? static_cast<void*>(&usSrc16)
                     : k.eSource == Gorv::BM_ALPHA8 ? static_cast<void*>(&ubSrc8)
                                                     : static_cast<void*>(&uiSrc32);
        // ARGB32 sources get no alpha bitmap, so their own alpha weighs. Every other source gets a
        // 1 x 1 A8 mask holding ubMask.
        Gorv_Bitmap* pkMask = k.eSource == Gorv::BM_ARGB32 ? nullptr : Make(Gorv::BM_ALPHA8, 1, 1, &ubMask);
        Gorv_Bitmap* pkDst = Dest(usDst);
        pkDst->BlitAlpha(Source(k.eSource, pSrc), pkMask, 1, 1, 0, 0, 0, 0, 0, k.ubAlpha);
        EXPECT_EQ(HexPixel(k.usExpected), HexPixel(usDst)) << k.acWhat;
    }
}

// A separate ARGB32 alpha bitmap weighs by its own alpha byte, not the source's,
// and takes the template path even when the loops are asked for.
TEST_F(RGB565Blit, BlitAlphaOfARGB32ThroughASeparateAlphaBitmapUsesThatBitmapsAlpha)
{
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        // The source's own alpha is 0 but the alpha bitmap's is FF, and the white source is
        // written in full, so the alpha bitmap's alpha wins.
        uint32_t uiSrc = 0x00FFFFFF, uiMask = 0xFF000000;
        uint16_t usDst = 0x0000;
        Dest(usDst)->BlitAlpha(Source(Gorv::BM_ARGB32, &uiSrc), Source(Gorv::BM_ARGB32, &uiMask), 1, 1, 0, 0, 0, 0, 0,
                               255);
        EXPECT_EQ(HexPixel(0xFFFF), HexPixel(usDst)) << bLoops;

        // An opaque source through a clear alpha bitmap leaves the destination as it was.
        uint32_t uiOpaque = 0xFFFFFFFF, uiClear = 0x00FFFFFF;
        usDst = 0x1234;
        Dest(usDst)->BlitAlpha(Source(Gorv::BM_ARGB32, &uiOpaque), Source(Gorv::BM_ARGB32, &uiClear), 1, 1, 0, 0, 0, 0,
                               0, 255);
        EXPECT_EQ(HexPixel(0x1234), HexPixel(usDst)) << bLoops;
    }
}

TEST_F(RGB565Blit, BlitAlphaWithoutAMaskForASourceWithoutAlphaReportsAndDrawsNothing)
{
    uint16_t usDst = 0x1234, usSrc = 0xFFFF;
    Gorv_Bitmap* pkDst = Dest(usDst);
    ::testing::internal::CaptureStdout();
    // An RGB565 source has no alpha of its own, so BlitAlpha without an alpha bitmap refuses it.
    pkDst->BlitAlpha(Source(Gorv::BM_RGB565, &usSrc), nullptr, 1, 1, 0, 0, 0, 0, 0, 255);
    std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << strOut;
    EXPECT_EQ(0x1234, usDst);

    // A missing source or coverage bitmap is refused the same way.
    ::testing::internal::CaptureStdout();
    pkDst->Blit(nullptr, 1, 1, 0, 0, 0, 0, 0, 255, 0);
    // One capture spans both calls, so the check holds if either call prints the message.
    pkDst->BlitAlpha(nullptr, nullptr, 1, 1, 0, 0, 0, 0, 0, 255);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << strOut;
    ::testing::internal::CaptureStdout();
    // BlitColor and Blit2Color report a null coverage bitmap as the wrong alpha type, not as an
    // unsupported blit.
    pkDst->BlitColor(nullptr, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
    pkDst->Blit2Color(nullptr, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 255);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << strOut;
    EXPECT_EQ(0x1234, usDst);
}

TEST_F(RGB565Blit, AlphaBitmapOfAnotherFormatOrTooSmallIsReportedAndNeverReadPast)
{
    // An ARGB32 source reads its separate alpha bitmap as ARGB32 pixels: an A8 mask
    // (one byte a pixel) would be read four times past its end. Masks that do not
    // cover the rectangle would be read past their last row.
    uint16_t ausDst[4] = {0x1234, 0x1234, 0x1234, 0x1234};
    Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 2, 2, ausDst);
    pkDst->Lock();
    uint32_t auiSrc[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    uint16_t ausSrc[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint8_t aubMask[4] = {255, 255, 255, 255};
    uint32_t uiOneMask = 0xFF000000;
    // Each case has either the wrong alpha-bitmap type or the right type smaller than the 2 x 2
    // rectangle. Each must print the alpha message and leave all four pixels at 0x1234.
    struct Case
    {
        const char* acWhat;
        Gorv_Bitmap* pkSource;
        Gorv_Bitmap* pkAlpha;
    } akCases[] = {
        {"ARGB32 source with an A8 mask", Make(Gorv::BM_ARGB32, 2, 2, auiSrc), Make(Gorv::BM_ALPHA8, 2, 2, aubMask)},
        {"RGB565 source with an ARGB32 mask", Make(Gorv::BM_RGB565, 2, 2, ausSrc),
         Make(Gorv::BM_ARGB32, 1, 1, &uiOneMask)},
        {"RGB565 source with a 2 x 1 A8 mask", Make(Gorv::BM_RGB565, 2, 2, ausSrc),
         Make(Gorv::BM_ALPHA8, 2, 1, aubMask)},
        {"ARGB32 source with a 1 x 1 ARGB32 mask", Make(Gorv::BM_ARGB32, 2, 2, auiSrc),
         Make(Gorv::BM_ARGB32, 1, 1, &uiOneMask)},
    };
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        for (const Case& k : akCases)
        {
            ::testing::internal::CaptureStdout();
            pkDst->BlitAlpha(k.pkSource, k.pkAlpha, 2, 2, 0, 0, 0, 0, 0, 255);
            std::string strOut = ::testing::internal::GetCapturedStdout();
            EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
            for (uint16_t usPixel : ausDst)
                EXPECT_EQ(0x1234, usPixel) << k.acWhat << (bLoops ? " (loops)" : " (templates)");
        }
    }
}

// ubCoverage is the single A8 coverage byte. The alpha byte of cColor plays no part, as the "alpha
// is ignored" cases show.
struct ColorCase
{
    const char* acWhat;
    bool bLoops;
    uint8_t ubCoverage;
    uint16_t usDst;
    Gorv_ColorARGB32 cColor;
    Vok_UByte ubAlpha;
    uint16_t usExpected;
};

TEST_F(RGB565Blit, BlitColorLaysTheColourOverByCoverage)
{
    // Coverage 4 at global 255: the loop's 2/64 gives green 63 * 2 / 64 = 1 and red 0, so 0x0020.
    // The template's 4/256 of 255 is 3, which narrows to 0 in every field.
    const ColorCase akCases[] = {
        {"coverage 0 leaves, loops", true, 0, 0x1234, 0xFFFFFFFF, 255, 0x1234},
        {"coverage 0 leaves, templates", false, 0, 0x1234, 0xFFFFFFFF, 255, 0x1234},
        {"coverage 255 writes the colour, loops", true, 255, 0x1234, 0xFF123456, 255, 0x11AA},
        {"coverage 255 writes the colour, templates", false, 255, 0x1234, 0xFF123456, 255, 0x11AA},
        {"the colour's alpha is ignored, loops", true, 255, 0x1234, 0x00FF0000, 255, 0xF800},
        {"the colour's alpha is ignored, templates", false, 255, 0x1234, 0x00FF0000, 255, 0xF800},
        {"global alpha 0 leaves, loops", true, 255, 0x1234, 0xFFFFFFFF, 0, 0x1234},
        {"global alpha 0 leaves, templates", false, 255, 0x1234, 0xFFFFFFFF, 0, 0x1234},
        {"coverage 4: loop weighs 2/64", true, 4, 0x0000, 0xFFFFFFFF, 255, 0x0020},
        {"coverage 4: template weighs 4/256", false, 4, 0x0000, 0xFFFFFFFF, 255, 0x0000},
        {"coverage 128 at 255, templates: 127 per channel", false, 128, 0x0000, 0xFFFFFFFF, 255, 0x7BEF},
        {"coverage 255 at 128, loops", true, 255, 0x0000, 0xFFFFFFFF, 128, 0x7BEF},
        {"coverage 255 at 128, templates: mul255 gives 128", false, 255, 0x0000, 0xFFFFFFFF, 128, 0x7BEF},
    };
    for (const ColorCase& k : akCases)
    {
        UseLoops(k.bLoops);
        uint16_t usDst = k.usDst;
        uint8_t ubCov = k.ubCoverage;
        Gorv_Bitmap* pkDst = Dest(usDst);
        pkDst->BlitColor(Make(Gorv::BM_ALPHA8, 1, 1, &ubCov), 1, 1, 0, 0, 0, 0, k.cColor, 0, k.ubAlpha);
        EXPECT_EQ(HexPixel(k.usExpected), HexPixel(usDst)) << k.acWhat;
    }
}

// The key flag only turns the loop path off: coverage 4 then weighs 4/256
// (nothing after narrowing) instead of the loop's 2/64.
TEST_F(RGB565Blit, BlitColorWithTheKeyFlagTakesTheTemplatePath)
{
    // Loops are asked for in both iterations; only the key flag changes.
    UseLoops(true);
    for (Vok_Flag ulFlags : {Vok_Flag(0), CK})
    {
        uint16_t usDst = 0x0000;
        uint8_t ubCov = 4;
        Dest(usDst)->BlitColor(Make(Gorv::BM_ALPHA8, 1, 1, &ubCov), 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, ulFlags, 255);
        // 0x0020 is the loop path's 2/64 result; 0x0000 is the template path's 4/256 result.
        EXPECT_EQ(HexPixel(ulFlags == 0 ? 0x0020 : 0x0000), HexPixel(usDst)) << ulFlags;
    }
}

TEST_F(RGB565Blit, BlitColorTakesARGB32CoverageFromItsAlphaAndRefusesOtherTypes)
{
    uint16_t usDst = 0x0000;
    uint32_t uiCov = 0xFF000000; // alpha 255, colour bits black
    Gorv_Bitmap* pkDst = Dest(usDst);
    // An ARGB32 coverage bitmap weighs by its alpha byte, 255 here, so the white colour is written
    // in full even though the coverage pixel's colour bits are black.
    pkDst->BlitColor(Source(Gorv::BM_ARGB32, &uiCov), 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
    EXPECT_EQ(HexPixel(0xFFFF), HexPixel(usDst));

    usDst = 0x1234;
    uint16_t usCov = 0xFFFF;
    ::testing::internal::CaptureStdout();
    // RGB565 offers no coverage byte and is refused, so the destination keeps 0x1234.
    pkDst->BlitColor(Source(Gorv::BM_RGB565, &usCov), 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, 255);
    const std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << strOut;
    EXPECT_EQ(0x1234, usDst);
}

// Blit2Color reads two-colour codes byte by byte over the rectangle: a
// run-length image (a token stream) or a code bitmap too small for an unclipped
// rectangle is reported and never read.
TEST_F(RGB565Blit, Blit2ColorRefusesBitmapsThatCannotBeReadAsBytes)
{
    // An 8 x 8 destination and an 8 x 8 rectangle, so a 1 x 1 code bitmap drawn unclipped would be
    // read far past its single byte.
    uint16_t ausDst[64];
    uint8_t ubToken = 0xFC, ubCode = 0xFC;
    Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 8, 8, ausDst);
    pkDst->Lock();
    struct Case
    {
        const char* acWhat;
        Gorv_Bitmap* pkCodes;
        Vok_Flag ulFlags;
    } const akCases[] = {
        {"run-length image", MakeTyped(Gorv::BM_RGB32RLE8, 8, 8, &ubToken), 0},
        {"1 x 1 codes, unclipped", MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubCode), Gorv_Bitmap::BLIT_NOCLIP},
        {"1 x 1 A8 bitmap, unclipped", Make(Gorv::BM_ALPHA8, 1, 1, &ubCode), Gorv_Bitmap::BLIT_NOCLIP},
    };
    for (const Case& k : akCases)
    {
        // The destination is reset before each case so ASSERT_EQ sees only that case's writes.
        for (uint16_t& us : ausDst)
            us = 0x1234;
        ::testing::internal::CaptureStdout();
        pkDst->Blit2Color(k.pkCodes, 8, 8, 0, 0, 0, 0, 0xFFFFFFFF, 0xFF000000, k.ulFlags, 255);
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
        for (uint16_t us : ausDst)
            ASSERT_EQ(0x1234, us) << k.acWhat;
    }
}

// A code bitmap of another type is reported and then read byte by byte as
// codes: the bytes FC 06 of an A8 bitmap, and the same two bytes as the first
// pixel of an RGB565 bitmap, give colour 1 and colour 2.
TEST_F(RGB565Blit, Blit2ColorReportsABitmapOfAnotherTypeAndReadsItsBytes)
{
    uint8_t aubCodes[2] = {0xFC, 0x06};
    // On a little-endian host 0x06FC is stored as the bytes FC 06, the same bytes as the A8 case.
    uint16_t ausCodes[2] = {0x06FC, 0x0000};
    struct Case
    {
        const char* acWhat;
        Gorv_Bitmap* pkCodes;
    } const akCases[] = {
        {"A8 bitmap", Make(Gorv::BM_ALPHA8, 2, 1, aubCodes)},
        {"RGB565 bitmap", Make(Gorv::BM_RGB565, 2, 1, ausCodes)},
    };
    for (const Case& k : akCases)
    {
        uint16_t ausDst[2] = {0x1234, 0x1234};
        Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 2, 1, ausDst);
        pkDst->Lock();
        ::testing::internal::CaptureStdout();
        // Colour 1 is red and colour 2 is green, so byte FC should give 0xF800 and byte 06 should
        // give 0x07E0.
        pkDst->Blit2Color(k.pkCodes, 2, 1, 0, 0, 0, 0, 0xFFFF0000, 0xFF00FF00, 0, 255);
        const std::string strOut = ::testing::internal::GetCapturedStdout();
        // The message prints, yet the blit goes on and draws from the bytes.
        EXPECT_NE(std::string::npos, strOut.find("alpha bitmap is not the right type")) << k.acWhat;
        EXPECT_EQ(HexPixel(0xF800), HexPixel(ausDst[0])) << k.acWhat;
        EXPECT_EQ(HexPixel(0x07E0), HexPixel(ausDst[1])) << k.acWhat;
    }
}

// One code byte drawn with colour 1 red and colour 2 blue at global ubAlpha over usDst.
struct TwoColorCase
{
    const char* acWhat;
    uint8_t ubCode;
    uint16_t usDst;
    Vok_UByte ubAlpha;
    uint16_t usExpected;
};

// Colour 1 red, colour 2 blue.
TEST_F(RGB565Blit, Blit2ColorFollowsTheCodeOfEachByte)
{
    // Code 0x82 mixes the two colours into 0x7810 (red 15, blue 16) whatever the destination or
    // global alpha. Codes that write one colour in full are scaled by the global alpha, and 128
    // gives 127 per channel, so 127 >> 3 = 15.
    const TwoColorCase akCases[] = {
        {"0x06 writes colour 2", 0x06, 0x1234, 255, 0x001F},
        {"0x00 leaves", 0x00, 0x1234, 255, 0x1234},
        {"0xFA (code 2, w 255) writes colour 2", 0xFA, 0x1234, 255, 0x001F},
        {"0xFC (code 4, w 255) writes colour 1", 0xFC, 0x1234, 255, 0xF800},
        {"0x82 (code 2, w 0x86) mixes the colours over one destination", 0x82, 0x0000, 255, 0x7810},
        {"0x82 mixes the colours over another destination alike", 0x82, 0xFFFF, 255, 0x7810},
        {"0x82 ignores the global alpha", 0x82, 0xFFFF, 128, 0x7810},
        {"code 6 at 128 blends colour 2 by 127", 0x06, 0x0000, 128, 0x000F},
        {"0xFC at 128 blends colour 1 by 127", 0xFC, 0x0000, 128, 0x7800},
    };
    for (const TwoColorCase& k : akCases)
    {
        uint16_t usDst = k.usDst;
        uint8_t ubCode = k.ubCode;
        Gorv_Bitmap* pkDst = Dest(usDst);
        pkDst->Blit2Color(MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubCode), 1, 1, 0, 0, 0, 0, 0xFFFF0000, 0xFF0000FF, 0,
                          k.ubAlpha);
        EXPECT_EQ(HexPixel(k.usExpected), HexPixel(usDst)) << k.acWhat;
    }
}

// Surfaces whose buffer could not be had (no pixels) are neither written nor
// read by any blit, on either path; the blit draws nothing.
TEST_F(RGB565Blit, BlitsIntoOrFromASurfaceWithoutPixelsDrawNothing)
{
    for (bool bLoops : {true, false})
    {
        // Every blit below runs on both paths and at both an opaque and a blended global alpha.
        UseLoops(bLoops);
        for (Vok_UByte ubAlpha : {Vok_UByte(255), Vok_UByte(128)})
        {
            uint16_t usDst = 0x1234, usSrc = 0xFFFF;
            uint32_t uiSrc = 0xFFFFFFFF;
            uint8_t ubCov = 255;
            Gorv_Bitmap* pkDst = Dest(usDst);
            // These bitmaps are made over nullptr and have no pixels; no blit from them may change
            // usDst.
            Gorv_Bitmap* pkNone565 = Make(Gorv::BM_RGB565, 1, 1, nullptr);
            Gorv_Bitmap* pkNoneARGB = Make(Gorv::BM_ARGB32, 1, 1, nullptr);
            Gorv_Bitmap* pkNoneA8 = Make(Gorv::BM_ALPHA8, 1, 1, nullptr);
            Gorv_Bitmap* pkNoneCode = MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, nullptr);
            pkDst->Blit(pkNone565, 1, 1, 0, 0, 0, 0, 0, ubAlpha, 0);
            pkDst->Blit(pkNoneARGB, 1, 1, 0, 0, 0, 0, 0, ubAlpha, 0);
            pkDst->BlitAlpha(pkNoneARGB, nullptr, 1, 1, 0, 0, 0, 0, 0, ubAlpha);
            pkDst->BlitAlpha(Source(Gorv::BM_RGB565, &usSrc), pkNoneA8, 1, 1, 0, 0, 0, 0, 0, ubAlpha);
            pkDst->BlitColor(pkNoneA8, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, ubAlpha);
            pkDst->Blit2Color(pkNoneCode, 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0, ubAlpha);
            EXPECT_EQ(HexPixel(0x1234), HexPixel(usDst)) << bLoops << " " << int(ubAlpha);

            // A locked destination with no pixels: each blit into it must draw nothing, and its
            // data pointer stays null.
            Gorv_Bitmap* pkEmpty = Make(Gorv::BM_RGB565, 1, 1, nullptr);
            pkEmpty->Lock();
            pkEmpty->Blit(Source(Gorv::BM_RGB565, &usSrc), 1, 1, 0, 0, 0, 0, 0, ubAlpha, 0);
            pkEmpty->Blit(Source(Gorv::BM_ARGB32, &uiSrc), 1, 1, 0, 0, 0, 0, 0, ubAlpha, 0);
            pkEmpty->BlitAlpha(Source(Gorv::BM_ARGB32, &uiSrc), nullptr, 1, 1, 0, 0, 0, 0, 0, ubAlpha);
            pkEmpty->BlitColor(Make(Gorv::BM_ALPHA8, 1, 1, &ubCov), 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0, ubAlpha);
            pkEmpty->Blit2Color(MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ubCov), 1, 1, 0, 0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF,
                                0, ubAlpha);
            EXPECT_EQ(nullptr, pkEmpty->GetData());
        }
    }
}

// One expected pixel for each path, since the loop and template fills differ at some alphas.
struct FillAlphaCase
{
    const char* acWhat;
    uint16_t usDst;
    Gorv_ColorARGB32 cColor;
    uint16_t usLoops;
    uint16_t usTemplates;
};

// FillRect at several alphas: the loop blends the fields by
// (((a >> 2) + 1) & ~1) / 64, the template path mixes the widened pixel by a / 256.
TEST_F(RGB565Blit, FillRectAtSeveralAlphasOnBothPaths)
{
    // Black at alpha 7 over white: the loop weight ((7 >> 2) + 1) & ~1 = 2 keeps 62/64, taking red
    // 31 to 30 and green 63 to 61, or 0xF7BE. The template keeps 249/256 of 255, which is 248 and
    // narrows to 31 and 62, or 0xFFDF. At 254 the loop weight (63 + 1) & ~1 = 64 is full.
    const FillAlphaCase akCases[] = {
        {"alpha 0 leaves", 0x1234, 0x00FFFFFF, 0x1234, 0x1234},
        {"black at 7 over white: 2/64 against 7/256", 0xFFFF, 0x07000000, 0xF7BE, 0xFFDF},
        {"blue at 64 over red", 0xF800, 0x400000FF, 0xB807, 0xB807},
        {"white at 200 over black", 0x0000, 0xC8FFFFFF, 0xC638, 0xC638},
        {"white at 254 over black", 0x0000, 0xFEFFFFFF, 0xFFFF, 0xFFFF},
        {"opaque stores the narrowed colour", 0x0000, 0xFF123456, 0x11AA, 0x11AA},
    };
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        for (const FillAlphaCase& k : akCases)
        {
            std::vector<uint16_t> ausDst(3 * 2, k.usDst);
            Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 3, 2, ausDst.data());
            pkDst->Lock();
            // A 2 x 2 fill at (1, 0) covers columns 1 and 2 of both rows, and column 0 shows that
            // nothing spills.
            pkDst->FillRect(2, 2, 1, 0, k.cColor, 0);
            const uint16_t usWant = bLoops ? k.usLoops : k.usTemplates;
            const std::vector<uint16_t> ausWant = {k.usDst, usWant, usWant, k.usDst, usWant, usWant};
            EXPECT_EQ(ausWant, ausDst) << k.acWhat << (bLoops ? " (loops)" : " (templates)");
        }
    }
}

} // namespace
