// Run-length images: the cursor, whole, clipped and magnified blits into RGB565,
// palette alpha, and damaged images that must draw only what they validly hold.

#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_PrecompiledImageInfo.h"
#include "Gorv_RLECompressedBlits.h"
#include "RLEImage.h"
#include "RasterFixture.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

const uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;
const uint16_t R565 = 0xF800, G565 = 0x07E0, B565 = 0x001F, W565 = 0xFFFF, BG = 0x1234;

class RLEBlit : public RasterFixture
{
protected:
    // A locked RGB565 destination of w x h pixels, all BG.
    Gorv_Bitmap* Dest(Vok_UInt uiW, Vok_UInt uiH)
    {
        m_ausDst.assign(uiW * uiH, BG);
        m_uiDstW = uiW;
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, uiW, uiH, m_ausDst.data());
        pk->Lock();
        return pk;
    }

    // A run-length surface over the image, of the type its units ask for.
    Gorv_BitmapRGB32RLE* Source(std::vector<uint8_t>& raubImage, Vok_UInt uiSize)
    {
        const Vok_UInt eType = raubImage[8] == 16 ? Gorv::BM_RGB32RLE16 : Gorv::BM_RGB32RLE8;
        Gorv_BitmapRGB32RLE* pk = static_cast<Gorv_BitmapRGB32RLE*>(Make(eType, 0, 0, raubImage.data()));
        pk->SetImageSize(uiSize);
        return pk;
    }
    Gorv_BitmapRGB32RLE* Source(std::vector<uint8_t>& raubImage)
    {
        return Source(raubImage, static_cast<Vok_UInt>(raubImage.size()));
    }

    uint16_t At(Vok_UInt x, Vok_UInt y) const { return m_ausDst[y * m_uiDstW + x]; }

    // The destination as rows of pixels, for whole-picture comparisons.
    std::vector<uint16_t> m_ausDst;
    Vok_UInt m_uiDstW = 0;
};

TEST(RLECursor, SkipsFollowTokensAndStopAtTheEnd)
{
    std::vector<uint8_t> aub = Image(8, 5, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 5, 0, 2, 7, 9, 0, 0});
    const Gorv_PrecompiledImageInfo* pkInfo = reinterpret_cast<const Gorv_PrecompiledImageInfo*>(aub.data());
    const Vok_UByte* pubStream = pkInfo->GetRLEDataBytes();
    RLE8CurDecompressInfo k;
    k.Start(pkInfo, static_cast<Vok_UInt>(aub.size()));
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_GETNEXT, k.eCurrentToken);

    Gorv_RLECompressedBlits::SkipPixels(2, k);
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_RLE, k.eCurrentToken);
    EXPECT_EQ(2u, k.CurrentTokenDataposition);
    EXPECT_EQ(3u, k.CurrentTokenDatacount);
    EXPECT_EQ(pubStream + 1, k.pubyCurRLEDataByte);

    Gorv_RLECompressedBlits::SkipPixels(1, k);
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_GETNEXT, k.eCurrentToken);
    EXPECT_EQ(pubStream + 2, k.pubyCurRLEDataByte);

    Gorv_RLECompressedBlits::SkipPixels(1, k);
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_ABS, k.eCurrentToken);
    EXPECT_EQ(1u, k.CurrentTokenDataposition);
    EXPECT_EQ(2u, k.CurrentTokenDatacount);
    EXPECT_EQ(pubStream + 4, k.pubyCurRLEDataByte);

    RLE8CurDecompressInfo kAll;
    kAll.Start(pkInfo, static_cast<Vok_UInt>(aub.size()));
    Gorv_RLECompressedBlits::SkipPixels(10, kAll);
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_END, kAll.eCurrentToken);
    Gorv_RLECompressedBlits::SkipPixels(1, kAll);
    EXPECT_EQ(RLECURDECOMPRESSTOKEN_END, kAll.eCurrentToken);
}

// 5 x 1: a run of three index 1, a group of 2 and 3, then the end token; drawn
// the same from 8-bit and from 16-bit units.
TEST_F(RLEBlit, WholeImageDrawsItsRunsAndGroupsInEitherUnitWidth)
{
    for (uint8_t ubBits : {8, 16})
    {
        std::vector<uint8_t> aub = Image(ubBits, 5, 1, {0, RED, GREEN, BLUE}, {3, 1, 0, 2, 2, 3, 0, 0});
        Gorv_Bitmap* pkDst = Dest(6, 2);
        pkDst->Blit(Source(aub), 5, 1, 0, 0, 1, 1, 0, 255, 0);
        const std::vector<uint16_t> ausWant = {BG, BG, BG, BG, BG, BG, BG, R565, R565, R565, G565, B565};
        EXPECT_EQ(ausWant, m_ausDst) << int(ubBits);
    }
}

// 16-bit units carry counts above 255: a run of 300 and a group of 258.
TEST_F(RLEBlit, SixteenBitUnitsCarryLongRunsAndGroups)
{
    std::vector<uint32_t> auiUnits = {300, 1, 0, 258};
    for (int i = 0; i < 258; ++i)
        auiUnits.push_back(i == 257 ? 2 : 0);
    auiUnits.push_back(0);
    auiUnits.push_back(0);
    std::vector<uint8_t> aub = Image(16, 558, 1, {RED, GREEN, BLUE}, auiUnits);
    Gorv_Bitmap* pkDst = Dest(558, 1);
    pkDst->Blit(Source(aub), 558, 1, 0, 0, 0, 0, 0, 255, 0);
    std::vector<uint16_t> ausWant(300, G565);
    ausWant.insert(ausWant.end(), 257, R565);
    ausWant.push_back(B565);
    EXPECT_EQ(ausWant, m_ausDst);
}

TEST_F(RLEBlit, TwoByTwoBlueImageLandsAtItsPosition)
{
    std::vector<uint8_t> aub = Image(8, 2, 2, {0, BLUE}, {4, 1, 0, 0});
    Gorv_Bitmap* pkDst = Dest(8, 8);
    pkDst->Blit(Source(aub), 2, 2, 0, 0, 5, 5, 0, 255, 0);
    for (Vok_UInt y = 0; y < 8; ++y)
        for (Vok_UInt x = 0; x < 8; ++x)
        {
            const bool bIn = x >= 5 && x <= 6 && y >= 5 && y <= 6;
            EXPECT_EQ(HexPixel(bIn ? B565 : BG), HexPixel(At(x, y))) << x << "," << y;
        }
}

// 2 x 1 red, green magnified 2 x 3 at (9, 0): with the clip x 10..12, y 1..10
// the red block keeps one column and two rows, the green one two columns.
TEST_F(RLEBlit, MagnifiedBlocksAreCutAtTheClipEdges)
{
    struct Case
    {
        Vok_UInt uiClipMaxX;
        std::vector<std::pair<Vok_UInt, uint16_t>> akRow; // x and pixel in rows 1 and 2
    };
    const Case akCases[] = {
        {12, {{10, R565}, {11, G565}, {12, G565}}},
        {10, {{10, R565}}},
    };
    for (const Case& k : akCases)
    {
        std::vector<uint8_t> aub = Image(8, 2, 1, {RED, GREEN}, {0, 2, 0, 1, 0, 0});
        Gorv_Bitmap* pkDst = Dest(16, 12);
        pkDst->SetCliprect(10, 1, k.uiClipMaxX, 10);
        BlitMag_ARGB32RLE8<Gorv_PixelRGB565_Access>(Source(aub), pkDst, 2, 1, 0, 0, 9, 0, 255, 2, 3);
        std::vector<uint16_t> ausWant(16 * 12, BG);
        for (Vok_UInt y = 1; y <= 2; ++y)
            for (const auto& kPix : k.akRow)
                ausWant[y * 16 + kPix.first] = kPix.second;
        EXPECT_EQ(ausWant, m_ausDst) << "clip max x " << k.uiClipMaxX;
    }
}

TEST_F(RLEBlit, PaletteAlphaSkipsStoresOrBlends)
{
    struct Case
    {
        const char* acWhat;
        uint32_t uiColor;
        bool bAlphaBlit;
        Vok_UByte ubAlpha;
        uint16_t usExpected;
    };
    const Case akCases[] = {
        {"alpha 0 leaves, Blit", 0x00FFFFFF, false, 255, 0x0000},
        {"alpha 0 leaves, BlitAlpha", 0x00FFFFFF, true, 255, 0x0000},
        {"alpha 128 is stored by Blit at 255", 0x80FFFFFF, false, 255, W565},
        {"alpha 128 blends by 128 in BlitAlpha", 0x80FFFFFF, true, 255, 0x7BEF},
        {"alpha 128 blends by mul255(128, 128) = 64 in Blit at 128", 0x80FFFFFF, false, 128, 0x39E7},
        {"Blit at global alpha 0 draws nothing", WHITE, false, 0, 0x0000},
        {"alpha 128 blends by mul255(128, 128) = 64 in BlitAlpha at 128", 0x80FFFFFF, true, 128, 0x39E7},
        {"opaque white at global 128 blends by 128", WHITE, false, 128, 0x7BEF},
    };
    for (const Case& k : akCases)
    {
        std::vector<uint8_t> aub = Image(8, 1, 1, {k.uiColor}, {1, 0, 0, 0});
        Gorv_Bitmap* pkDst = Dest(1, 1);
        m_ausDst[0] = 0x0000;
        if (k.bAlphaBlit)
            pkDst->BlitAlpha(Source(aub), nullptr, 1, 1, 0, 0, 0, 0, 0, k.ubAlpha);
        else
            pkDst->Blit(Source(aub), 1, 1, 0, 0, 0, 0, 0, k.ubAlpha, 0);
        EXPECT_EQ(HexPixel(k.usExpected), HexPixel(m_ausDst[0])) << k.acWhat;
    }
}

// 4 x 2: a run of six index 1 crosses the row end, then a group 2, 3.
// Rows: 1 1 1 1 / 1 1 2 3.
TEST_F(RLEBlit, PartOfTheImageSkipsThroughRunsAndGroups)
{
    std::vector<uint8_t> aub = Image(8, 4, 2, {0, RED, GREEN, BLUE}, {6, 1, 0, 2, 2, 3, 0, 0});
    Gorv_Bitmap* pkDst = Dest(2, 2);
    pkDst->Blit(Source(aub), 2, 2, 1, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ((std::vector<uint16_t>{R565, R565, R565, G565}), m_ausDst);

    // Only the bottom right pixel.
    Dest(2, 2);
    pkDst = m_apkMade.back();
    pkDst->Blit(Source(aub), 1, 1, 3, 1, 1, 1, 0, 255, 0);
    EXPECT_EQ((std::vector<uint16_t>{BG, BG, BG, B565}), m_ausDst);

    // A source rectangle one column past the image draws nothing.
    Dest(2, 2);
    pkDst = m_apkMade.back();
    pkDst->Blit(Source(aub), 2, 1, 3, 0, 0, 0, Gorv_Bitmap::BLIT_NOCLIP, 255, 0);
    EXPECT_EQ((std::vector<uint16_t>(4, BG)), m_ausDst);
}

// The destination position may lie left of and above the surface: the clipper
// cuts the source rectangle and the cursor skips to its first visible pixel.
// Rows: 1 1 1 1 / 1 1 2 3, drawn at (-2, -1).
TEST_F(RLEBlit, ImageAboveAndLeftOfTheSurfaceShowsItsBottomRightPart)
{
    for (bool bLoops : {true, false})
    {
        UseLoops(bLoops);
        std::vector<uint8_t> aub = Image(8, 4, 2, {0, RED, GREEN, BLUE}, {6, 1, 0, 2, 2, 3, 0, 0});
        Gorv_Bitmap* pkDst = Dest(3, 2);
        pkDst->Blit(Source(aub), 4, 2, 0, 0, -2, -1, Gorv_Bitmap::BLIT_COLORKEY, 255, 0);
        EXPECT_EQ((std::vector<uint16_t>{G565, B565, BG, BG, BG, BG}), m_ausDst) << (bLoops ? "loops" : "templates");
    }
}

TEST_F(RLEBlit, MagnificationZeroOrASourceCornerWithItsTopBitSetDrawsNothing)
{
    std::vector<uint8_t> aub = Image(8, 2, 2, {0, BLUE}, {4, 1, 0, 0});
    Gorv_Bitmap* pkDst = Dest(4, 4);
    BlitMag_ARGB32RLE8<Gorv_PixelRGB565_Access>(Source(aub), pkDst, 2, 2, 0, 0, 0, 0, 255, 0, 2);
    BlitMag_ARGB32RLE8<Gorv_PixelRGB565_Access>(Source(aub), pkDst, 2, 2, 0, 0, 0, 0, 255, 2, 0);
    EXPECT_EQ(std::vector<uint16_t>(16, BG), m_ausDst);
    BlitMag_ARGB32RLE8<Gorv_PixelRGB565_Access>(Source(aub), pkDst, 2, 2, 0, 0, 0, 0, 255, 2, 2);
    EXPECT_EQ(std::vector<uint16_t>(16, B565), m_ausDst);

    // An image 0xFFFFFFFF pixels wide, red up to column 2147450879 and green from
    // there on: a source rectangle at column 0x80000000 lies inside the image but
    // is still refused.
    std::vector<uint32_t> auiUnits;
    for (int i = 0; i < 32769; ++i)
    {
        auiUnits.push_back(65535);
        auiUnits.push_back(i < 32768 ? 0 : 1);
    }
    std::vector<uint8_t> aubWide = Image(16, 0xFFFFFFFFu, 1, {RED, GREEN}, auiUnits);
    pkDst = Dest(1, 1);
    BlitMag_ARGB32RLE16<Gorv_PixelRGB565_Access>(Source(aubWide), pkDst, 1, 1, 0x80000000u, 0, 0, 0, 255, 1, 1);
    EXPECT_EQ(HexPixel(BG), HexPixel(m_ausDst[0]));
    // The column before it, green too, is drawn: the long skip itself works.
    BlitMag_ARGB32RLE16<Gorv_PixelRGB565_Access>(Source(aubWide), pkDst, 1, 1, 0x7FFFFFFFu, 0, 0, 0, 255, 1, 1);
    EXPECT_EQ(HexPixel(G565), HexPixel(m_ausDst[0]));
}

// Damaged images draw what they validly hold and read nothing outside their
// bytes (each image is allocated to its exact size, so the sanitizer build
// catches any read past it).
TEST_F(RLEBlit, DamagedImagesDrawOnlyWhatTheyValidlyHold)
{
    struct Case
    {
        const char* acWhat;
        uint8_t ubBits;
        std::vector<uint32_t> auiUnits;
        int iCutBytes;             // bytes dropped from the end of the image
        int iPaletteCount;         // overrides the header's count when >= 0
        int iStart;                // overrides the stream start when >= 0
        std::vector<uint16_t> ausWant;
    };
    const Case akCases[] = {
        {"an index beyond the palette ends the image there", 8, {1, 1, 0, 2, 2, 7, 0, 0}, 0, -1, -1,
         {G565, B565, BG, BG}},
        {"a run index beyond the palette draws nothing of it", 8, {2, 1, 2, 9, 0, 0}, 0, -1, -1,
         {G565, G565, BG, BG}},
        {"a stream without end token stops at the image end", 8, {3, 1}, 0, -1, -1, {G565, G565, G565, BG}},
        {"a group cut by the image end keeps its whole indices", 8, {0, 4, 1, 2}, 0, -1, -1, {G565, B565, BG, BG}},
        {"a run without its index unit draws nothing", 8, {1, 1, 3}, 0, -1, -1, {G565, BG, BG, BG}},
        {"a 16-bit stream with a stray last byte", 16, {1, 1, 1, 2}, 1, -1, -1, {G565, BG, BG, BG}},
        {"a stream start beyond the image draws nothing", 8, {4, 1, 0, 0}, 0, -1, 1000, {BG, BG, BG, BG}},
        {"a palette count beyond the image bounds the indices", 8, {1, 2, 1, 1000, 0, 0}, 0, 1000000, -1,
         {B565, BG, BG, BG}},
    };
    for (const Case& k : akCases)
    {
        std::vector<uint8_t> aub = Image(k.ubBits, 4, 1, {RED, GREEN, BLUE}, k.auiUnits);
        if (k.iPaletteCount >= 0)
            std::memcpy(&aub[24], &k.iPaletteCount, 4);
        if (k.iStart >= 0)
            std::memcpy(&aub[36], &k.iStart, 4);
        std::vector<uint8_t> aubExact(aub.begin(), aub.end() - k.iCutBytes);
        Gorv_Bitmap* pkDst = Dest(4, 1);
        pkDst->Blit(Source(aubExact), 4, 1, 0, 0, 0, 0, 0, 255, 0);
        EXPECT_EQ(k.ausWant, m_ausDst) << k.acWhat;
    }

    // An image whose size nobody gave is never decoded.
    std::vector<uint8_t> aub = Image(8, 1, 1, {RED}, {1, 0, 0, 0});
    Gorv_Bitmap* pkDst = Dest(1, 1);
    pkDst->Blit(Source(aub, 0), 1, 1, 0, 0, 0, 0, 0, 255, 0);
    EXPECT_EQ(BG, m_ausDst[0]);
}

TEST_F(RLEBlit, ReadOnlySurfaceTakesItsSizeFromTheHeaderAndRefusesDrawing)
{
    std::vector<uint8_t> aub = Image(8, 320, 240, {RED}, {0, 0}, 1);
    Gorv_BitmapRGB32RLE* pkRLE = Source(aub);
    EXPECT_EQ(320u, pkRLE->GetWidth());
    EXPECT_EQ(240u, pkRLE->GetHeight());
    EXPECT_EQ(Gorv::BM_RGB32RLE8, pkRLE->GetType());
    EXPECT_FALSE(pkRLE->HasAlpha()); // the header says opaque

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(aub.data(), pkRLE->Lock());
    EXPECT_EQ(aub.data(), pkRLE->Lock());
    std::string strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("bitmap already locked")) << strOut;
    pkRLE->Unlock(0, 0, 0, 0);

    ::testing::internal::CaptureStdout();
    pkRLE->FillRect(1, 1, 0, 0, WHITE, 0);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("bitmap not locked")) << strOut;
    EXPECT_NE(std::string::npos, strOut.find("ReadOnly, Method not supported")) << strOut;

    // The clip rectangle keeps the constructor's size, not the header's.
    Gorv_Bitmap* pkSized = Make(Gorv::BM_RGB32RLE8, 10, 5, aub.data());
    EXPECT_EQ(320u, pkSized->GetWidth());
    EXPECT_EQ(9u, pkSized->GetClipMaxX());
    EXPECT_EQ(4u, pkSized->GetClipMaxY());
    EXPECT_EQ(320u * 4, pkSized->GetPitch());

    // Blitting into it (made with its real size, so that the clip rectangle is
    // the image's): a rectangle that clips away reports only the lock.
    uint16_t usSrc = 0;
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 1, 1, &usSrc);
    pkRLE = static_cast<Gorv_BitmapRGB32RLE*>(Make(Gorv::BM_RGB32RLE8, 320, 240, aub.data()));
    ::testing::internal::CaptureStdout();
    pkRLE->Blit(pkSrc, 1, 1, 0, 0, 1000, 1000, 0, 255, 0);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("bitmap not locked")) << strOut;
    EXPECT_EQ(std::string::npos, strOut.find("blit not supported")) << strOut;
    pkRLE->Lock();
    ::testing::internal::CaptureStdout();
    pkRLE->Blit(pkSrc, 1, 1, 0, 0, 1000, 1000, 0, 255, 0);
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout());
    ::testing::internal::CaptureStdout();
    pkRLE->Blit(pkSrc, 1, 1, 0, 0, 0, 0, 0, 255, 0);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << strOut;
    pkRLE->Unlock(0, 0, 0, 0);

    // Missing source, alpha or coverage bitmaps are not read: only the refusal.
    pkRLE->Lock();
    ::testing::internal::CaptureStdout();
    pkRLE->Blit(nullptr, 1, 1, 0, 0, 0, 0, 0, 255, 0);
    pkRLE->BlitAlpha(pkSrc, nullptr, 1, 1, 0, 0, 0, 0, 0, 255);
    pkRLE->BlitColor(nullptr, 1, 1, 0, 0, 0, 0, WHITE, 0, 255);
    pkRLE->Blit2Color(nullptr, 1, 1, 0, 0, 0, 0, WHITE, WHITE, 0, 255);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, strOut.find("alpha bitmap is not the right type")) << strOut;
    EXPECT_NE(std::string::npos, strOut.find("blit not supported")) << strOut;
    pkRLE->Unlock(0, 0, 0, 0);

    ::testing::internal::CaptureStdout();
    Gorv_Bitmap* pkEmpty = Make(Gorv::BM_RGB32RLE16, 3, 2, nullptr);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ("", strOut);
    EXPECT_FALSE(pkEmpty->HasAlpha());
    EXPECT_EQ(3u, pkEmpty->GetWidth());

    ::testing::internal::CaptureStdout();
    Gorv_Bitmap* pkRom = m_pkScreen->CreateBitmap(Gorv::BM_RGB32RLE8, 1, 1, Gorv::BBT_ROM, nullptr);
    strOut = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, strOut.find("ReadonlyBitmap must contain Data!")) << strOut;
    pkRom->Release();
}

} // namespace
