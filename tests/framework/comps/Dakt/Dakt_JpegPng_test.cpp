// JPEG and PNG through their libraries: pixel layout of the decoded rows,
// alpha reporting, the transformations, and damaged files that must come back
// as failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <zlib.h>

#include "DaktImages.h"
#include "Dakt_Jpeg.h"
#include "Dakt_Png.h"
#include "LogCapture.h"
#include "Vok_Memory.h"

using namespace dakttest;

namespace
{

// Decode helpers over DaktFixture, whose Make, Pixels and Load the tests below use throughout.
class JpegPngTest : public DaktFixture
{
protected:
    // Runs Init and Load of the decoder over the bytes into a fresh ARGB32
    // surface of the image's size. Returns what failed ("" when nothing did).
    std::string Decode(Dakt_Decoder& rkDecoder, Bytes kFile, std::vector<uint32_t>* pkPixels = nullptr,
                       bool* pbAlphaAfterInit = nullptr)
    {
        // kFile is taken by value, so the memory file reads this local copy, which lives until
        // Decode returns. An empty vector is passed as nullptr with size 0, not as whatever data()
        // gives.
        Vok_MemoryFile kVokFile(kFile.empty() ? nullptr : kFile.data(), static_cast<Vok_UInt>(kFile.size()),
                                FS_READACCESS);
        const bool bInit = rkDecoder.Init(&kVokFile);
        // The alpha report is taken right after Init, even when Init failed. Tests can then
        // compare it with HasAlpha after Load, which can differ.
        if (pbAlphaAfterInit != nullptr)
            *pbAlphaAfterInit = rkDecoder.HasAlpha();
        // On this path Release is not called; only a decoder whose Init succeeded is released
        // here.
        if (!bInit)
            return "Init";
        // The target is ARGB32 at exactly the size Init reported. Load refuses other formats or
        // smaller sizes, as the last test checks.
        Gorv_Bitmap* pkTarget = Make(Gorv::BM_ARGB32, rkDecoder.GetWidth(), rkDecoder.GetHeight());
        const bool bLoad = rkDecoder.Load(pkTarget);
        // Release runs whether Load succeeded or not, so the decoder can be used again.
        rkDecoder.Release();
        if (!bLoad)
            return "Load";
        if (pkPixels != nullptr)
            *pkPixels = Pixels(pkTarget);
        return "";
    }

    // Repeats one pixel's channel bytes uiPixels times: Flat(2, {1, 2, 3}) gives 1, 2, 3, 1, 2, 3.
    static Bytes Flat(uint32_t uiPixels, std::initializer_list<uint8_t> kSample)
    {
        Bytes k;
        for (uint32_t i = 0; i < uiPixels; ++i)
            k.insert(k.end(), kSample);
        return k;
    }
};

// Channels of two 0x00RRGGBB pixels differ by at most iTolerance.
::testing::AssertionResult Near(uint32_t uiExpected, uint32_t uiActual, int iTolerance)
{
    // All four bytes are compared, alpha included. At tolerance 2, 0xFF808080 against 0xFF828180
    // passes, but against 0xFF838080 it fails.
    for (int iShift = 0; iShift < 32; iShift += 8)
    {
        const int iE = (uiExpected >> iShift) & 0xFF;
        const int iA = (uiActual >> iShift) & 0xFF;
        if (std::abs(iE - iA) > iTolerance)
            return ::testing::AssertionFailure() << Hex({uiExpected}) << "expected, got " << Hex({uiActual});
    }
    return ::testing::AssertionSuccess();
}

Bytes Gradient(uint32_t uiWidth, uint32_t uiHeight)
{
    Bytes k;
    for (uint32_t y = 0; y < uiHeight; ++y)
        for (uint32_t x = 0; x < uiWidth; ++x)
        {
            // Red ramps 0..255 across the image, green ramps down it, and blue is fixed at 0x40.
            // For width 32, x = 16 gives 16 * 255 / 31 = 131. Width and height must be at least 2,
            // since each is divided by after subtracting 1.
            k.push_back(static_cast<uint8_t>(x * 255 / (uiWidth - 1)));
            k.push_back(static_cast<uint8_t>(y * 255 / (uiHeight - 1)));
            k.push_back(0x40);
        }
    return k;
}

TEST_F(JpegPngTest, JpegRowsArriveAsOpaqueRgb)
{
    // A one-component case is expected back with equal red, green and blue. The tolerance of 2
    // allows for JPEG's lossy coding, but alpha must be exactly 0xFF.
    struct Case
    {
        const char* acName;
        int iComponents;
        std::initializer_list<uint8_t> kSample;
        uint32_t uiExpected;
    } const akCases[] = {
        {"grey 0x80", 1, {0x80}, 0xFF808080},
        {"red", 3, {255, 0, 0}, 0xFFFF0000},
        {"blue-green", 3, {0, 0x80, 0xC0}, 0xFF0080C0},
    };
    for (const Case& k : akCases)
    {
        Dakt_Jpeg kDecoder;
        std::vector<uint32_t> kPixels;
        ASSERT_EQ("", Decode(kDecoder, Jpeg(16, 8, k.iComponents, Flat(16 * 8, k.kSample)), &kPixels)) << k.acName;
        ASSERT_EQ(16u * 8u, kPixels.size());
        for (uint32_t v : kPixels)
        {
            EXPECT_EQ(0xFFu, v >> 24) << k.acName;
            EXPECT_TRUE(Near(k.uiExpected, v, 2)) << k.acName;
        }
        // The JPEG decoder reports no alpha for any of these component counts.
        EXPECT_FALSE(kDecoder.HasAlpha());
    }
}

TEST_F(JpegPngTest, JpegGradientKeepsItsPixelsAndRowOrder)
{
    const Bytes kSamples = Gradient(32, 24);
    Dakt_Jpeg kDecoder;
    std::vector<uint32_t> kPixels;
    ASSERT_EQ("", Decode(kDecoder, Jpeg(32, 24, 3, kSamples), &kPixels));
    // A three-component JPEG reports 3 colour bits.
    EXPECT_EQ(3u, kDecoder.GetColorBits());
    for (size_t i = 0; i < kPixels.size(); ++i)
    {
        // Expected pixels are built from the samples in their stored order. Rows that came back
        // flipped or shifted would miss by far more than the tolerance of 8.
        const uint32_t uiExpected = 0xFF000000u | (uint32_t(kSamples[i * 3]) << 16) | (uint32_t(kSamples[i * 3 + 1]) << 8) |
                                    kSamples[i * 3 + 2];
        EXPECT_TRUE(Near(uiExpected, kPixels[i], 8)) << "pixel " << i;
    }
}

TEST_F(JpegPngTest, JpegCutAfterTheHeaderLoadsWithAWarning)
{
    Bytes kFile = Jpeg(64, 64, 3, Gradient(64, 64), 90);
    // Keep the headers and a few bytes of the scan.
    size_t tScan = 0;
    // 0xFF 0xDA is the start-of-scan marker, and the loop keeps the last one found. Entropy-coded
    // data cannot hold it, because a 0xFF there is followed by a 0 byte.
    for (size_t i = 0; i + 1 < kFile.size(); ++i)
        if (kFile[i] == 0xFF && kFile[i + 1] == 0xDA)
            tScan = i;
    // Offset 0 is the start-of-image marker, so 0 here means no scan marker was found.
    ASSERT_NE(0u, tScan);
    // The file is cut 40 bytes past the marker, keeping the headers whole and the scan truncated.
    // Load must still succeed, with the library's warning in the log.
    kFile.resize(tScan + 40);
    zvtest::LogCapture kLog;
    Dakt_Jpeg kDecoder;
    EXPECT_EQ("", Decode(kDecoder, kFile));
    EXPECT_TRUE(kLog.Contains("WARNING: Dakt_Jpeg: Premature end of JPEG file")) << kLog.All();
}

TEST_F(JpegPngTest, JpegWithFourComponentsIsRefused)
{
    zvtest::LogCapture kLog;
    Dakt_Jpeg kDecoder;
    // Four components are refused at Init, both by the bare decoder and through the loader below,
    // which then keeps no bitmap.
    EXPECT_EQ("Init", Decode(kDecoder, Jpeg(8, 8, 4, Flat(64, {10, 20, 30, 40}))));
    EXPECT_TRUE(kLog.Contains("ERROR: ")) << kLog.All();
    EXPECT_TRUE(kLog.Contains("Dakt_Jpeg::Init: Unsupported number of colour components.")) << kLog.All();
    Dakt_Bitmap kImg(true);
    Bytes kFile = Jpeg(8, 8, 4, Flat(64, {10, 20, 30, 40}));
    EXPECT_FALSE(Load(kFile, kImg));
    EXPECT_EQ(nullptr, kImg.GetBitmap());
}

TEST_F(JpegPngTest, DamagedJpegComesBackAsFailure)
{
    const Bytes kGood = Jpeg(16, 16, 3, Gradient(16, 16));
    Bytes kNoFrame = kGood;
    // The start-of-frame marker's height and width become 0.
    for (size_t i = 0; i + 8 < kNoFrame.size(); ++i)
        if (kNoFrame[i] == 0xFF && kNoFrame[i + 1] == 0xC0)
        {
            kNoFrame[i + 5] = kNoFrame[i + 6] = kNoFrame[i + 7] = kNoFrame[i + 8] = 0;
            break;
        }
    Bytes kBadTable = kGood;
    // A Huffman table whose code counts exceed what a table can hold.
    for (size_t i = 0; i + 20 < kBadTable.size(); ++i)
        if (kBadTable[i] == 0xFF && kBadTable[i + 1] == 0xC4)
        {
            for (size_t j = 0; j < 16; ++j)
                kBadTable[i + 5 + j] = 0xFF;
            break;
        }
    // 30 bytes stop inside the tables, before any frame or scan.
    Bytes kHeaderOnly(kGood.begin(), kGood.begin() + 30);
    struct Case
    {
        const char* acName;
        Bytes kFile;
        bool bLogged;  // files that are no JPEG at all are refused quietly
    } const akCases[] = {
        {"empty file", {}, false},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, false},
        {"zero-sized frame", kNoFrame, true},
        {"impossible Huffman table", kBadTable, true},
        {"cut inside the tables", kHeaderOnly, true},
    };
    for (const Case& k : akCases)
    {
        zvtest::LogCapture kLog;
        Dakt_Jpeg kDecoder;
        // Any failing stage counts; only the log expectation separates the cases.
        EXPECT_NE("", Decode(kDecoder, k.kFile)) << k.acName;
        EXPECT_EQ(k.bLogged, kLog.Contains("Dakt_Jpeg::Init: ")) << k.acName << ": " << kLog.All();
        // The loader runs in its own scope, so the count taken after it includes the Dakt_Bitmap's
        // destruction. Nothing made during the failed load may stay allocated.
        const size_t tAllocs = Vok_GetNumAllocs();
        {
            Dakt_Bitmap kImg(true);
            Bytes kFile = k.kFile;
            EXPECT_FALSE(Load(kFile, kImg)) << k.acName;
            EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
        }
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
    }
}

TEST_F(JpegPngTest, PngTransformationsGiveBgraRowsAndTheirAlphaReport)
{
    struct Case
    {
        // Init's alpha report and the one after Load can differ. A grey-with-alpha file reports
        // alpha at Init but none after Load, because all its pixels turned out opaque.
        const char* acName;
        // The 16-bit case keeps the high byte of each sample, 0x1234, 0x5678 and 0x9ABC, and gives
        // 0xFF12569A. The 1-bit byte 0xA0 reads 1, 0, 1, 0: white, black, white, black. The
        // interlaced case must come back in plain row order.
        PngLayout kSpec;
        // Pixels as 0xAARRGGBB words. A palette without transparency gets 0xFF alpha, and tRNS
        // value 0x40 becomes the first pixel's alpha.
        std::vector<uint32_t> kExpected;
        bool bAlphaAfterInit;
        bool bAlphaAfterLoad;
        // Every case expects 8 colour bits, the 1-bit and 16-bit files included.
        Vok_UInt uiColorBits;
    } const akCases[] = {
        {"palette without transparency: opaque filler",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80}},
         {0xFF102030, 0xFFFF0080},
         false,
         false,
         8},
        {"palette with transparency",
         {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80}, {0x40, 0xFF}},
         {0x40102030, 0xFFFF0080},
         true,
         true,
         8},
        {"16-bit RGB stripped to 8 bits",
         {1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}},
         {0xFF12569A},
         false,
         false,
         8},
        {"RGB with alpha",
         {2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 0xFF}},
         {0x04010203, 0xFF050607},
         true,
         true,
         8},
        {"grey with alpha, all opaque",
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x80, 0xFF, 0x11, 0xFF}},
         {0xFF808080, 0xFF111111},
         true,
         false,
         8},
        {"interlaced RGB",
         {3, 3, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                        23, 24, 25, 26, 27},
          {}, {}, 0.0, true},
         {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112, 0xFF131415, 0xFF161718, 0xFF191A1B},
         false,
         false,
         8},
        {"1-bit grey expanded",
         {4, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}},
         {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
         false,
         false,
         8},
    };
    for (const Case& k : akCases)
    {
        Dakt_Png kDecoder;
        std::vector<uint32_t> kPixels;
        bool bAlphaAfterInit = false;
        ASSERT_EQ("", Decode(kDecoder, Png(k.kSpec), &kPixels, &bAlphaAfterInit)) << k.acName;
        EXPECT_EQ(Hex(k.kExpected), Hex(kPixels)) << k.acName;
        EXPECT_EQ(k.bAlphaAfterInit, bAlphaAfterInit) << k.acName;
        EXPECT_EQ(k.bAlphaAfterLoad, kDecoder.HasAlpha()) << k.acName;
        EXPECT_EQ(k.uiColorBits, kDecoder.GetColorBits()) << k.acName;
    }
}

TEST_F(JpegPngTest, PngGammaIsCorrectedForTheDisplayGamma)
{
    struct Case
    {
        // With a file gamma of 1/2.2 the sample 128 stays 128. At gamma 1.0 it is raised to the
        // power 1/2.2: 255 * (128/255)^(1/2.2) ≈ 186.4, which rounds to 186, checked within 1.
        double dFileGamma;
        int iExpected;
    } const akCases[] = {
        {1.0 / 2.2, 128},
        {1.0, static_cast<int>(std::lround(255.0 * std::pow(128.0 / 255.0, 1.0 / 2.2)))},
    };
    for (const Case& k : akCases)
    {
        // One grey pixel, so the low byte of the ARGB result holds the corrected value.
        PngLayout kSpec{1, 1, PNG_COLOR_TYPE_GRAY, 8, {128}};
        kSpec.dGamma = k.dFileGamma;
        Dakt_Png kDecoder;
        std::vector<uint32_t> kPixels;
        ASSERT_EQ("", Decode(kDecoder, Png(kSpec), &kPixels));
        EXPECT_NEAR(k.iExpected, static_cast<int>(kPixels[0] & 0xFF), 1) << k.dFileGamma;
    }
}

TEST_F(JpegPngTest, DamagedPngComesBackAsFailureWithALogLine)
{
    const Bytes kGood = Png({8, 8, PNG_COLOR_TYPE_RGB, 8, Gradient(8, 8)});
    Bytes kHeaderCrc = kGood;
    // IHDR holds 13 data bytes after its 4 length and 4 type bytes, so +8+13 is the first byte of
    // its CRC.
    kHeaderCrc[PngChunk(kGood, "IHDR") + 8 + 13] ^= 0xFF;
    Bytes kDataCrc = kGood;
    const size_t tData = PngChunk(kGood, "IDAT");
    ASSERT_NE(0u, tData);
    // Only the low 16 bits of the big-endian length are read, which covers this small file's IDAT.
    const uint32_t uiDataLength = (uint32_t(kGood[tData + 2]) << 8) | kGood[tData + 3];
    kDataCrc[tData + 8 + uiDataLength] ^= 0x01;
    // Keeps IDAT's length, its type and 4 of its data bytes, so the header passes and Load runs
    // out of data.
    Bytes kCut(kGood.begin(), kGood.begin() + tData + 12);
    // The header's width replaced, with its CRC redone by hand.
    auto WithWidth = [](uint32_t uiWidth) {
        Bytes k = Png({8, 1, PNG_COLOR_TYPE_RGB, 8, Gradient(8, 2)});
        const size_t t = PngChunk(k, "IHDR");
        for (int i = 0; i < 4; ++i)
            k[t + 8 + i] = static_cast<uint8_t>(uiWidth >> (24 - 8 * i));
        // The CRC covers the 4 type bytes and the 13 data bytes, 17 bytes from t+4, and is stored
        // right after them at t+21. Only the width is then wrong.
        uint32_t uiCrc = static_cast<uint32_t>(crc32(0, &k[t + 4], 17));
        for (int i = 0; i < 4; ++i)
            k[t + 21 + i] = static_cast<uint8_t>(uiCrc >> (24 - 8 * i));
        return k;
    };
    const Bytes kWide = WithWidth(10000);
    const Bytes kZeroWidth = WithWidth(0);
    struct Case
    {
        const char* acName;
        Bytes kFile;
        const char* acFailed;
        const char* acLog;
    } const akCases[] = {
        {"bad CRC in the header", kHeaderCrc, "Init", "Dakt_Png::Init: IHDR: CRC error"},
        {"bad CRC in the image data", kDataCrc, "Load", "Dakt_Png::Load: IDAT: CRC error"},
        {"cut inside the image data", kCut, "Load", "Dakt_Png::Load: Read Error"},
        {"10000 pixels wide", kWide, "Init", "Dakt_Png::Init: Invalid IHDR data"},
        {"zero width", kZeroWidth, "Init", "Dakt_Png::Init: Invalid IHDR data"},
        {"signature only", Bytes(kGood.begin(), kGood.begin() + 8), "Init", "Dakt_Png::Init: Read Error"},
        {"not a PNG", {'P', 'N', 'G', 0, 0, 0, 0, 0}, "Init", nullptr},
    };
    for (const Case& k : akCases)
    {
        zvtest::LogCapture kLog;
        Dakt_Png kDecoder;
        EXPECT_EQ(k.acFailed, Decode(kDecoder, k.kFile)) << k.acName;
        // When no log line is named, the file must fail without logging anything, as a non-PNG
        // does.
        if (k.acLog != nullptr)
            EXPECT_TRUE(kLog.Contains(k.acLog)) << k.acName << ": " << kLog.All();
        else
            EXPECT_EQ(0u, kLog.Lines().size()) << k.acName << ": " << kLog.All();
        // Through the loader nothing made on the way stays allocated.
        const size_t tAllocs = Vok_GetNumAllocs();
        {
            Dakt_Bitmap kImg(true);
            Bytes kFile = k.kFile;
            EXPECT_FALSE(Load(kFile, kImg)) << k.acName;
            EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
            EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
        }
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
    }
}

TEST_F(JpegPngTest, PngChunkClaimingMoreThanTheFileFailsWithoutAllocatingIt)
{
    // Signature, header and a text chunk that claims 4 MiB (less than the
    // library's own default limit) but holds 16 bytes: 57 bytes in all.
    const Bytes kGood = Png({1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}});
    // Signature and IHDR: +25 spans the length, the type, 13 data bytes and the CRC, 33 bytes from
    // the file's start.
    Bytes kFile(kGood.begin(), kGood.begin() + PngChunk(kGood, "IHDR") + 25);
    Put32(kFile, 0);
    Set32(kFile, kFile.size() - 4, 0x00004000);  // 0x00400000 stored big-endian
    kFile.insert(kFile.end(), {'z', 'T', 'X', 't'});
    // 33 + 4 length + 4 type bytes = 41, so padding to 57 leaves 16 data bytes.
    kFile.resize(57, 'a');
    const size_t tUsedBefore = Vok_GetUsedMemory();
    zvtest::LogCapture kLog;
    Dakt_Png kDecoder;
    EXPECT_EQ("Init", Decode(kDecoder, kFile));
    EXPECT_TRUE(kLog.Contains("ERROR: ")) << kLog.All();
    // Refused at its length, before any buffer was asked for.
    EXPECT_TRUE(kLog.Contains("zTXt: chunk data is too large")) << kLog.All();
    // Peak use must stay within 1 MiB above the start, well below the 4 MiB the chunk claims.
    EXPECT_LT(Vok_GetUsedMemoryMax(), tUsedBefore + 1024 * 1024);
}

TEST_F(JpegPngTest, PngAncillaryChunkClaimingAGibibyteIsRefusedByTheAllocator)
{
    // Signature, header and an ancillary chunk that claims 2^30 - 1 bytes
    // but holds 4, then the end chunk: 57 bytes. The library asks for the
    // claimed length (and 1) for such chunks whatever limit it was given; the
    // request is refused before it reaches the heap.
    const Bytes kGood = Png({1, 1, PNG_COLOR_TYPE_PALETTE, 1, {0}, {0, 0, 0}});
    // The signature and IHDR, 33 bytes, shared by each of the seven chunk types.
    const Bytes kHeader(kGood.begin(), kGood.begin() + PngChunk(kGood, "IHDR") + 25);
    for (const char* acType : {"tEXt", "zTXt", "iTXt", "eXIf", "pCAL", "sCAL", "sPLT"})
    {
        Bytes kFile = kHeader;
        Put32(kFile, 0);
        Set32(kFile, kFile.size() - 4, 0xFFFFFF3Fu);  // 0x3FFFFFFF stored big-endian
        kFile.insert(kFile.end(), acType, acType + 4);
        // Four bytes follow the type, then a complete zero-length IEND chunk: 33 + 4 + 4 + 4 + 12
        // = 57.
        kFile.insert(kFile.end(), {0x96, 0x42, 0xC5, 0x85});
        kFile.insert(kFile.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
        ASSERT_EQ(57u, kFile.size());
        zvtest::LogCapture kLog;
        Dakt_Png kDecoder;
        EXPECT_EQ("Init", Decode(kDecoder, kFile)) << acType;
        // The claimed length, or one more.
        EXPECT_TRUE(kLog.Contains("WARNING: Dakt_Png: Refused 107374182")) << acType << ": " << kLog.All();
        EXPECT_TRUE(kLog.Contains(" bytes: a file of 57 bytes needs at most 66560.\n")) << acType << ": " << kLog.All();
        // The refused request must surface as an Init error for every chunk type.
        EXPECT_TRUE(kLog.Contains("ERROR: Dakt_Png::Init: ")) << acType << ": " << kLog.All();
    }
}

TEST_F(JpegPngTest, PngOfTheWidestRowsInASmallFileDecodes)
{
    // 8192 pixels of 16-bit RGBA a row in a file of a few hundred bytes: the
    // library's row buffers are far larger than the file and must be granted.
    const uint32_t uiWidth = 8192;
    // 16-bit RGBA is 8 bytes a pixel, so two rows of 8192 pixels take 131072 bytes.
    Bytes kRows(static_cast<size_t>(uiWidth) * 8 * 2, 0);
    for (size_t i = 0; i < kRows.size(); i += 8)
    {
        kRows[i] = 0x12;      // red, high byte
        kRows[i + 2] = 0x34;  // green
        kRows[i + 4] = 0x56;  // blue
        kRows[i + 6] = 0xFF;  // alpha
    }
    // Both the plain and the interlaced layout must decode at this width.
    for (bool bInterlaced : {false, true})
    {
        PngLayout kSpec{uiWidth, 2, PNG_COLOR_TYPE_RGB_ALPHA, 16, kRows};
        kSpec.bInterlaced = bInterlaced;
        const Bytes kFile = Png(kSpec);
        // The rows are all alike, so the compressed file stays under 4096 bytes.
        ASSERT_LT(kFile.size(), 4096u);
        zvtest::LogCapture kLog;
        Dakt_Png kDecoder;
        std::vector<uint32_t> kPixels;
        ASSERT_EQ("", Decode(kDecoder, kFile, &kPixels)) << bInterlaced << ": " << kLog.All();
        ASSERT_EQ(static_cast<size_t>(uiWidth) * 2, kPixels.size());
        // The high bytes 0x12, 0x34 and 0x56 with alpha 0xFF give 0xFF123456 for every pixel. The
        // zero low bytes are dropped when 16 bits are stripped to 8.
        EXPECT_EQ(std::vector<uint32_t>(kPixels.size(), 0xFF123456u), kPixels) << bInterlaced;
    }
}

TEST_F(JpegPngTest, PngWarningsGoToTheLog)
{
    // A damaged ancillary chunk is a warning of the library: the image loads.
    Bytes kFile = Png({1, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3}, {}, {}, 1.0 / 2.2});
    const size_t tGamma = PngChunk(kFile, "gAMA");
    ASSERT_NE(0u, tGamma);
    // gAMA holds 4 data bytes, so +12 is the first byte of its CRC. The data stays valid and only
    // the check fails.
    kFile[tGamma + 12] ^= 0xFF;
    zvtest::LogCapture kLog;
    Dakt_Png kDecoder;
    EXPECT_EQ("", Decode(kDecoder, kFile));
    EXPECT_TRUE(kLog.Contains("WARNING: Dakt_Png: gAMA: CRC error.")) << kLog.All();
}

TEST_F(JpegPngTest, OpaqueImagesGetNoAlphaMask)
{
    struct Case
    {
        const char* acName;
        Bytes kFile;
    } const akCases[] = {
        {"RGB PNG", Png({2, 2, PNG_COLOR_TYPE_RGB, 8, Gradient(2, 2)})},
        {"palette PNG without transparency",
         Png({2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80}})},
        {"grey JPEG", Jpeg(2, 2, 1, Flat(4, {0x40}))},
        {"RGB JPEG", Jpeg(2, 2, 3, Gradient(2, 2))},
    };
    for (const Case& k : akCases)
    {
        Dakt_Bitmap kImg(true);
        Bytes kFile = k.kFile;
        // Goes through the loader asking for RGB565 colour and an ALPHA8 mask. Images without
        // transparency must come back with no mask.
        ASSERT_TRUE(Load(kFile, kImg, false, Gorv::BM_RGB565, Gorv::BM_ALPHA8)) << k.acName;
        EXPECT_NE(nullptr, kImg.GetBitmap()) << k.acName;
        EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
    }
}

TEST_F(JpegPngTest, LibraryDecodersRefuseTargetsTheyWouldOverflow)
{
    // Both files are 4 x 2. Each case below is refused at Load: RGB565 or RGB32 at the right size,
    // or ARGB32 one column too narrow for the PNG and one row too short for the JPEG.
    Bytes kPng = Png({4, 2, PNG_COLOR_TYPE_RGB, 8, Gradient(4, 2)});
    Bytes kJpeg = Jpeg(4, 2, 3, Gradient(4, 2));
    Dakt_Png kPngDecoder;
    Dakt_Jpeg kJpegDecoder;
    struct Case
    {
        Dakt_Decoder* pkDecoder;
        Bytes* pkFile;
        Vok_UInt eFormat;
        Vok_UInt uiWidth;
        Vok_UInt uiHeight;
    } const akCases[] = {
        {&kPngDecoder, &kPng, Gorv::BM_RGB565, 4, 2},
        {&kPngDecoder, &kPng, Gorv::BM_RGB32, 4, 2},
        {&kPngDecoder, &kPng, Gorv::BM_ARGB32, 3, 2},
        {&kJpegDecoder, &kJpeg, Gorv::BM_RGB565, 4, 2},
        {&kJpegDecoder, &kJpeg, Gorv::BM_ARGB32, 4, 1},
    };
    for (const Case& k : akCases)
    {
        Vok_MemoryFile kFile(k.pkFile->data(), static_cast<Vok_UInt>(k.pkFile->size()), FS_READACCESS);
        // The two decoders are reused, so each case runs Init afresh and Release afterwards.
        ASSERT_TRUE(k.pkDecoder->Init(&kFile));
        EXPECT_FALSE(k.pkDecoder->Load(Make(k.eFormat, k.uiWidth, k.uiHeight)))
            << k.eFormat << " " << k.uiWidth << "x" << k.uiHeight;
        k.pkDecoder->Release();
    }
}

}  // namespace
