// Run-length images: attached in their stored format, in place or copied, and
// drawn through the run-length blit; damaged files refused with an ERROR line
// before a surface is made, without a read outside the file.
#include <gtest/gtest.h>

#include "DaktImages.h"
#include "Dakt_RLE.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "LogCapture.h"
#include "Vok_Memory.h"

using namespace dakttest;

namespace
{

// Layout of a test image; the header fields can be set to anything.
struct RleLayout
{
    uint8_t ubBits = 8;
    uint32_t uiWidth = 3;
    uint32_t uiHeight = 2;
    // Blue, red and green as 0xAARRGGBB, so index 1 is red.
    std::vector<uint32_t> kPalette = {0xFF0000FFu, 0xFFFF0000u, 0xFF00FF00u};
    // Written into the header as given, so it can disagree with the size of kPalette.
    uint32_t uiPaletteCount = 3;
    // 0: right behind the palette.
    uint32_t uiStart = 0;
    // Units of the token stream: a run of 4 reds across the row end, then the
    // literal group green, blue, then the end token.
    std::vector<uint16_t> kUnits = {4, 1, 0, 2, 2, 0, 0, 0};
};

// The header is the tag bytes, then six 32-bit fields: width, height, palette count, two zeros and
// the stream start. That makes 16 + 24 = 40 bytes before the palette.
Bytes Rle(const RleLayout& rk)
{
    Bytes k = {'G', 'o', 'r', 'v', '_', 'R', 'L', 'E', rk.ubBits, 1, 0, 0, 8, 5, 6, 5};
    Put32(k, rk.uiWidth);
    Put32(k, rk.uiHeight);
    Put32(k, rk.uiPaletteCount);
    Put32(k, 0);
    Put32(k, 0);
    // A start of 0 puts the stream right after the palette: 40 + 4 * 3 = 52 for the default
    // layout.
    Put32(k, rk.uiStart != 0 ? rk.uiStart : 40 + 4 * static_cast<uint32_t>(rk.kPalette.size()));
    for (uint32_t ui : rk.kPalette)
        Put32(k, ui);
    for (uint16_t us : rk.kUnits)
    {
        if (rk.ubBits == 16)
            Put16(k, us);
        else
            k.push_back(static_cast<uint8_t>(us));
    }
    // Exactly the file's size on the heap, so that a read past it is seen.
    k.shrink_to_fit();
    return k;
}

// A memory file that says it is longer than the bytes it delivers.
class OverstatedFile : public Vok_MemoryFile
{
public:
    // The memory file holds rk's real bytes, and only GetFilesize adds uiExtra. A read of the
    // reported size therefore comes up short.
    OverstatedFile(Bytes& rk, Vok_UInt uiExtra) :
        Vok_MemoryFile(rk.data(), static_cast<Vok_UInt>(rk.size()), FS_READACCESS),
        m_uiSize(static_cast<Vok_UInt>(rk.size()) + uiExtra)
    {
    }
    Vok_UInt GetFilesize() override { return m_uiSize; }
    // The size reported to callers, larger than the bytes behind the file.
    Vok_UInt m_uiSize;
};

class RleTest : public DaktFixture
{
protected:
    // Draws the image with a plain blit at (1, 1) into a cleared 5 x 4 RGB565
    // surface and gives its pixels.
    std::vector<uint32_t> Draw(Gorv_Bitmap* pkImage)
    {
        // The 5 x 4 surface leaves a border of one pixel around the 3 x 2 image drawn at (1, 1).
        Gorv_Bitmap* pkDest = Make(Gorv::BM_RGB565, 5, 4);
        pkDest->Lock();
        pkDest->Blit(pkImage, pkImage->GetWidth(), pkImage->GetHeight(), 0, 0, 1, 1, 0, 255, 0);
        pkDest->Unlock(0, 0, 0, 0);
        return Pixels(pkDest);
    }
};

// RGB565 values: 0xF800 is red, 0x07E0 green and 0x001F blue. Row one holds three reds of the run
// and row two its fourth red, then the group's green and blue, with the border left at 0.
const std::vector<uint32_t> DRAWN = {
    0, 0,      0,      0,      0,  //
    0, 0xF800, 0xF800, 0xF800, 0,  //
    0, 0xF800, 0x07E0, 0x001F, 0,  //
    0, 0,      0,      0,      0,
};

TEST_F(RleTest, ImageIsAttachedInItsStoredFormatAndDrawsExactPixels)
{
    struct Case
    {
        const char* acName;
        uint8_t ubBits;
        bool bRom;
        Vok_UInt eType;
    } const akCases[] = {
        {"8-bit in place", 8, true, Gorv::BM_RGB32RLE8},
        {"8-bit copied", 8, false, Gorv::BM_RGB32RLE8},
        {"16-bit in place", 16, true, Gorv::BM_RGB32RLE16},
        {"16-bit copied", 16, false, Gorv::BM_RGB32RLE16},
    };
    for (const Case& k : akCases)
    {
        RleLayout kSpec;
        kSpec.ubBits = k.ubBits;
        Bytes kFile = Rle(kSpec);
        const size_t tAllocs = Vok_GetNumAllocs();
        {
            Dakt_Bitmap kImg(true);
            // The stored format wins over the asked one.
            ASSERT_TRUE(Load(kFile, kImg, k.bRom, Gorv::BM_RGB565)) << k.acName;
            Gorv_Bitmap* pkImage = kImg.GetBitmap();
            ASSERT_NE(nullptr, pkImage) << k.acName;
            EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
            EXPECT_EQ(k.eType, pkImage->GetType()) << k.acName;
            EXPECT_EQ(3u, pkImage->GetWidth()) << k.acName;
            EXPECT_EQ(2u, pkImage->GetHeight()) << k.acName;
            // The reported image size is the whole file, header included.
            EXPECT_EQ(static_cast<Vok_UInt>(kFile.size()), static_cast<Gorv_BitmapRGB32RLE*>(pkImage)->GetImageSize())
                << k.acName;
            if (k.bRom)
            {
                // In place the surface points at the file's own bytes and is marked ROM, so
                // loading allocated nothing.
                EXPECT_EQ(kFile.data(), pkImage->GetData()) << k.acName;
                EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_ROM), pkImage->GetBufferType()) << k.acName;
                EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
            }
            else
            {
                // A copy lives in a buffer of its own that holds every byte of the file.
                EXPECT_NE(kFile.data(), pkImage->GetData()) << k.acName;
                EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_GORV), pkImage->GetBufferType()) << k.acName;
                EXPECT_EQ(0, std::memcmp(kFile.data(), pkImage->GetData(), kFile.size())) << k.acName;
            }
            const std::vector<uint32_t> kDrawn = Draw(pkImage);
            EXPECT_EQ(DRAWN, kDrawn) << k.acName << ": " << Hex(kDrawn);
        }
        // Surfaces made through the fixture are released here, so the allocation count can return
        // to where it was.
        for (Gorv_Bitmap* pk : m_apkMade)
            pk->Release();
        m_apkMade.clear();
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
    }
}

TEST_F(RleTest, DecoderReportsTheHeaderAndAcceptsOnlyBothTags)
{
    RleLayout kSpec;
    Bytes kFile = Rle(kSpec);
    Dakt_RLE kDecoder;
    Vok_MemoryFile kMem(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
    // The file's position is moved off its start before Init, which must still succeed.
    kMem.Seek(7, 0);
    ASSERT_TRUE(kDecoder.Init(&kMem));
    EXPECT_EQ(3u, kDecoder.GetWidth());
    EXPECT_EQ(2u, kDecoder.GetHeight());
    // 24 colour bits are reported although the units are 8-bit.
    EXPECT_EQ(24u, kDecoder.GetColorBits());
    EXPECT_FALSE(kDecoder.HasAlpha());
    EXPECT_EQ(Dakt::DECODERTYPE_RLE, kDecoder.GetDecoderType());
    // A decoding pass has nothing to decode.
    EXPECT_FALSE(kDecoder.Load(nullptr));
    // Attaching needs a target, so nullptr is refused.
    EXPECT_FALSE(kDecoder.AttachColorsAndAlphaMaskToBitmap(nullptr, nullptr));

    zvtest::LogCapture kLog;
    for (size_t i = 0; i < 8; ++i)
    {
        Bytes kBad = kFile;
        // 0x20 flips letter case, or turns '_' into another byte, in each of the first 8 tag
        // bytes. Each such change must make Init fail.
        kBad[i] ^= 0x20;
        Vok_MemoryFile kBadMem(kBad.data(), static_cast<Vok_UInt>(kBad.size()), FS_READACCESS);
        EXPECT_FALSE(kDecoder.Init(&kBadMem)) << "tag byte " << i;
    }
    // Files of other formats pass by without a word.
    EXPECT_TRUE(kLog.Lines().empty()) << kLog.All();
}

TEST_F(RleTest, DamagedFilesAreRefusedWithAnErrorAndNoSurface)
{
    // Applies one change to the default layout and returns it.
    auto Layout = [](auto fnChange) {
        RleLayout k;
        fnChange(k);
        return k;
    };
    // Truncates and shrinks, so a read past the new end falls outside the heap block.
    auto Cut = [](Bytes k, size_t tSize) {
        k.resize(tSize);
        k.shrink_to_fit();
        return k;
    };
    const Bytes kGood = Rle(RleLayout());
    const Bytes kGood16 = Rle(Layout([](RleLayout& k) { k.ubBits = 16; }));
    struct Case
    {
        // 30 bytes is short of the 40-byte header. 200 colours would need 40 + 800 bytes.
        // 0x40000000 colours times 4 wrap to 0 in 32 bits, yet must still be refused. Start 44
        // lies inside the palette at 40..51. Cutting 3 bytes leaves the group 0, 2 with a single
        // index. Cutting 7 of the 16-bit stream's 16 bytes leaves four units and half of a fifth.
        const char* acName;
        Bytes kFile;
        const char* acError;
    } const akCases[] = {
        {"header cut after the tags", Cut(kGood, 30), "Dakt_RLE::Init: The file is shorter than its header."},
        {"unit width 12", Rle(Layout([](RleLayout& k) { k.ubBits = 12; })), "Unsupported unit width."},
        {"width 0", Rle(Layout([](RleLayout& k) { k.uiWidth = 0; })), "Image size out of range."},
        {"height beyond the limit", Rle(Layout([](RleLayout& k) { k.uiHeight = 0x10000; })), "Image size out of range."},
        {"palette counted past the file", Rle(Layout([](RleLayout& k) { k.uiPaletteCount = 200; })),
         "The palette reaches past the end of the file."},
        {"palette count that wraps 32 bits", Rle(Layout([](RleLayout& k) { k.uiPaletteCount = 0x40000000; })),
         "The palette reaches past the end of the file."},
        {"stream past the end", Rle(Layout([](RleLayout& k) { k.uiStart = 4000; })),
         "The token stream lies outside the file."},
        {"stream inside the palette", Rle(Layout([](RleLayout& k) { k.uiStart = 44; })),
         "The token stream lies outside the file."},
        {"stream cut inside the literal group", Cut(kGood, kGood.size() - 3),
         "The token stream ends before the image's last pixel."},
        {"too few pixels and no end token", Rle(Layout([](RleLayout& k) { k.kUnits = {4, 1, 0, 1, 2}; })),
         "The token stream ends before the image's last pixel."},
        {"16-bit stream cut inside a unit", Cut(kGood16, kGood16.size() - 7),
         "The token stream ends before the image's last pixel."},
        {"run index beyond the palette", Rle(Layout([](RleLayout& k) { k.kUnits = {4, 3, 0, 2, 2, 0, 0, 0}; })),
         "A colour index lies beyond the palette."},
        {"group index beyond the palette", Rle(Layout([](RleLayout& k) { k.kUnits = {4, 1, 0, 2, 2, 9, 0, 0}; })),
         "A colour index lies beyond the palette."},
        {"index within the count but past the palette room",
         Rle(Layout([](RleLayout& k) {
             // Four colours are counted but three stored. With the stream at 52 the counted
             // palette would reach 56, so the stream starts inside it.
             k.uiPaletteCount = 4;
             k.uiStart = 52;
             k.kUnits = {4, 1, 0, 2, 2, 0, 0, 0};
         })),
         "The token stream lies outside the file."},
    };
    for (const Case& k : akCases)
    {
        // Each damaged file is tried both in place and copied.
        for (bool bRom : {false, true})
        {
            Bytes kFile = k.kFile;
            kFile.shrink_to_fit();
            const size_t tAllocs = Vok_GetNumAllocs();
            zvtest::LogCapture kLog;
            {
                Dakt_Bitmap kImg(true);
                EXPECT_FALSE(Load(kFile, kImg, bRom)) << k.acName;
                EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
                EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
            }
            EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
            EXPECT_TRUE(kLog.Contains(k.acError)) << k.acName << (bRom ? " in place" : " copied") << "\n"
                                                  << kLog.All();
            // Beyond the specific message, at least one ERROR line must be logged.
            EXPECT_GT(kLog.CountLevel("ERROR: "), 0u) << k.acName;
        }
    }
}

TEST_F(RleTest, StreamsThatEndEarlyOrRunOnAreAccepted)
{
    // An end token before the last pixel leaves the rest undrawn; units after
    // the last pixel are never read.
    struct Case
    {
        const char* acName;
        // First case: a run of 4 reds, then the end token, giving three reds in row one and one in
        // row two, with the rest undrawn. Second: a run of 5 greens fills row one and two pixels
        // of row two, and the run of 9 reds is cut to the one pixel left. Third: a single group of
        // six indices draws blue, red, green in each row.
        std::vector<uint16_t> kUnits;
        std::vector<uint32_t> kRow1;
        std::vector<uint32_t> kRow2;
    } const akCases[] = {
        {"end token after four pixels", {4, 1, 0, 0}, {0, 0xF800, 0xF800, 0xF800, 0}, {0, 0xF800, 0, 0, 0}},
        {"no end token, a run beyond the image", {5, 2, 9, 1}, {0, 0x07E0, 0x07E0, 0x07E0, 0},
         {0, 0x07E0, 0x07E0, 0xF800, 0}},
        {"no end token, exactly six pixels", {0, 6, 0, 1, 2, 0, 1, 2}, {0, 0x001F, 0xF800, 0x07E0, 0},
         {0, 0x001F, 0xF800, 0x07E0, 0}},
    };
    for (const Case& k : akCases)
    {
        RleLayout kSpec;
        kSpec.kUnits = k.kUnits;
        Bytes kFile = Rle(kSpec);
        Dakt_Bitmap kImg(true);
        ASSERT_TRUE(Load(kFile, kImg, true)) << k.acName;
        const std::vector<uint32_t> kDrawn = Draw(kImg.GetBitmap());
        // The top border row, then the two drawn rows, then the bottom border row, all five pixels
        // wide.
        std::vector<uint32_t> kExpected(5, 0);
        kExpected.insert(kExpected.end(), k.kRow1.begin(), k.kRow1.end());
        kExpected.insert(kExpected.end(), k.kRow2.begin(), k.kRow2.end());
        kExpected.insert(kExpected.end(), 5, 0);
        EXPECT_EQ(kExpected, kDrawn) << k.acName << ": " << Hex(kDrawn);
    }
}

TEST_F(RleTest, FileThatDeliversLessThanItsSizeIsRefusedAndItsCopyFreed)
{
    Bytes kFile = Rle(RleLayout());
    // The file reports 16 bytes more than it holds.
    OverstatedFile kFileObj(kFile, 16);
    const size_t tAllocs = Vok_GetNumAllocs();
    zvtest::LogCapture kLog;
    Dakt_RLE kDecoder;
    // Init only reads the header, so it passes. The short read shows up only when the whole file
    // is read for attaching.
    ASSERT_TRUE(kDecoder.Init(&kFileObj));
    Dakt_Bitmap kImg(true);
    // The attach fails, makes no surface, and frees whatever it allocated, so the count below is
    // unchanged.
    EXPECT_FALSE(kDecoder.AttachColorsAndAlphaMaskToBitmap(m_pkScreen, &kImg));
    EXPECT_EQ(nullptr, kImg.GetBitmap());
    EXPECT_EQ(tAllocs, Vok_GetNumAllocs());
    EXPECT_TRUE(kLog.Contains("Dakt_RLE::AttachColorsAndAlphaMaskToBitmap: The file could not be read whole."))
        << kLog.All();
}

}  // namespace
