// BMP and TGA: stored layouts, row order, channel order and alpha of the
// decoded pixels; refused variants and damaged headers.
#include <gtest/gtest.h>

#include "DaktImages.h"
#include "Dakt_Bmp.h"
#include "Dakt_tga.h"
#include "LogCapture.h"
#include "Vok_Memory.h"

using namespace dakttest;

namespace
{

class BmpTgaTest : public DaktFixture
{
protected:
    // Decodes with the decoder alone into a fresh ARGB32 surface of the
    // image's size; empty when Init or Load refuses.
    std::vector<uint32_t> Decode(Dakt_Decoder& rkDecoder, Bytes kFile)
    {
        Vok_MemoryFile kVokFile(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
        if (!rkDecoder.Init(&kVokFile))
            return {};
        Gorv_Bitmap* pkTarget = Make(Gorv::BM_ARGB32, rkDecoder.GetWidth(), rkDecoder.GetHeight());
        if (!rkDecoder.Load(pkTarget))
            return {};
        return Pixels(pkTarget);
    }
};

TEST_F(BmpTgaTest, BmpVariantsDecodeWithTheirRowOrderAndOpaqueAlpha)
{
    Bytes kPalette(1024, 0);
    // Entries as blue, green, red, reserved.
    const uint8_t aubEntries[] = {0x30, 0x20, 0x10, 0x99, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00};
    std::copy(std::begin(aubEntries), std::end(aubEntries), kPalette.begin());
    struct Case
    {
        const char* acName;
        BmpLayout kSpec;
        std::vector<uint32_t> kExpected;
    } const akCases[] = {
        {"24 bit bottom-up: the first stored row is the last",
         {2, 2, 24, {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE}},
         {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
        {"24 bit whose last row lacks its padding",
         {2, 2, 24, {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12}},
         {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
        {"24 bit top-down",
         {2, -2, 24, {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE}},
         {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A}},
        {"16 bit 5-5-5 widened, bit 15 ignored",
         {3, 1, 16, {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x7C, 0xEE, 0xEE}},
         {0xFFFFFFFF, 0xFF000000, 0xFFFF0000}},
        {"8 bit through the palette, one padding byte per row of 3",
         {3, -2, 8, {0, 1, 2, 0xEE, 2, 2, 1, 0xEE}, kPalette},
         {0xFF102030, 0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFF0000}},
        {"32 bit: the fourth byte is ignored",
         {2, 1, 32, {1, 2, 3, 0x00, 4, 5, 6, 0x80}},
         {0xFF030201, 0xFF060504}},
        {"8 bit with a version 5 header: the palette follows at 14 + 124",
         {3, -1, 8, {0, 1, 2, 0xEE}, kPalette, 0, 1, 124},
         {0xFF102030, 0xFFFF0000, 0xFFFFFFFF}},
        {"8 bit with a version 4 header",
         {2, 1, 8, {2, 0, 0xEE, 0xEE}, kPalette, 0, 1, 108},
         {0xFFFFFFFF, 0xFF102030}},
        // Two palette entries, then the pixel bytes: index 5 must not read
        // the pixel data as a colour.
        {"8 bit with biClrUsed 2: indices beyond the palette are black",
         {3, -1, 8, {1, 5, 0xFF, 0xEE}, Bytes(aubEntries, aubEntries + 8), 0, 1, 40, 2},
         {0xFFFF0000, 0xFF000000, 0xFF000000}},
    };
    for (const Case& k : akCases)
    {
        Dakt_Bmp kDecoder;
        EXPECT_EQ(Hex(k.kExpected), Hex(Decode(kDecoder, Bmp(k.kSpec)))) << k.acName;
        EXPECT_EQ(static_cast<Vok_UInt>(std::abs(k.kSpec.lHeight)), kDecoder.GetHeight()) << k.acName;
        EXPECT_FALSE(kDecoder.HasAlpha()) << k.acName;
    }
}

TEST_F(BmpTgaTest, RowsWiderThanOneReadDecodeWhole)
{
    const uint32_t uiWidth = 1000;
    // Pixel x has blue x, green x >> 8, red 0x5A (16 bit: the 5-bit fields of x).
    auto Expected = [&](int iBits) {
        std::vector<uint32_t> k;
        for (uint32_t x = 0; x < uiWidth; ++x)
        {
            if (iBits == 16)
            {
                const uint32_t b = x & 0x1F, g = (x >> 5) & 0x1F;
                k.push_back(0xFF000000u | (((g << 3) | (g >> 2)) << 8) | ((b << 3) | (b >> 2)));
            }
            else if (iBits == 8)
                k.push_back(0xFF000000u | (x & 0xFF));
            else
                k.push_back(0xFF5A0000u | ((x >> 8) << 8) | (x & 0xFF));
        }
        return k;
    };
    Bytes k24, k32, k16, k8, kPalette;
    for (uint32_t x = 0; x < uiWidth; ++x)
    {
        k24.insert(k24.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), 0x5A});
        k32.insert(k32.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), 0x5A, 0x00});
        Put16(k16, x & 0x3FF);
        k8.push_back(static_cast<uint8_t>(x));
    }
    for (uint32_t i = 0; i < 256; ++i)
        kPalette.insert(kPalette.end(), {static_cast<uint8_t>(i), 0, 0, 0});
    struct Case
    {
        const char* acName;
        Bytes kFile;
        int iBits;
    } const akCases[] = {
        {"BMP 24 bit", Bmp({static_cast<int32_t>(uiWidth), 1, 24, k24}), 24},
        {"BMP 32 bit", Bmp({static_cast<int32_t>(uiWidth), 1, 32, k32}), 32},
        {"BMP 16 bit", Bmp({static_cast<int32_t>(uiWidth), 1, 16, k16}), 16},
        {"BMP 8 bit", Bmp({static_cast<int32_t>(uiWidth), 1, 8, k8, kPalette}), 8},
        {"TGA 24 bit", Tga({2, static_cast<uint16_t>(uiWidth), 1, 24, k24}), 24},
        {"TGA 32 bit", Tga({2, static_cast<uint16_t>(uiWidth), 1, 32, k32}), 32},
    };
    for (const Case& k : akCases)
    {
        Dakt_Bmp kBmp;
        Dakt_Tga kTga;
        Dakt_Decoder& rkDecoder = (k.kFile[0] == 'B') ? static_cast<Dakt_Decoder&>(kBmp) : kTga;
        EXPECT_EQ(Hex(Expected(k.iBits)), Hex(Decode(rkDecoder, k.kFile))) << k.acName;
    }
}

TEST_F(BmpTgaTest, BmpThroughTheLoaderArrivesInTheScreenFormat)
{
    Bytes kFile = Bmp({2, 1, 24, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}});
    Dakt_Bitmap kImg(true);
    ASSERT_TRUE(Load(kFile, kImg));
    ASSERT_NE(nullptr, kImg.GetBitmap());
    EXPECT_EQ(nullptr, kImg.GetAlpha());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), kImg.GetBitmap()->GetType());
    EXPECT_EQ(Hex({0xF800, 0xFFFF}), Hex(Pixels(kImg.GetBitmap())));
}

TEST_F(BmpTgaTest, BmpRefusesCompressionOtherFormatsAndImpossibleSizes)
{
    auto Layout = [](int32_t w, int32_t h, uint16_t bits) {
        BmpLayout k{w, h, bits, Bytes(16, 0)};
        return k;
    };
    BmpLayout kBitfields = Layout(2, 2, 24);
    kBitfields.ulCompression = 3;
    BmpLayout kPlanes = Layout(2, 2, 24);
    kPlanes.usPlanes = 2;
    Bytes kWrongType = Bmp(Layout(2, 2, 24));
    kWrongType[1] = 'A';
    Bytes kShort = Bmp(Layout(2, 2, 24));
    kShort.resize(10);
    Bytes kTruncated = Bmp(Layout(4, 4, 24));  // needs 48 bytes of pixels, has 16

    struct Case
    {
        const char* acName;
        Bytes kFile;
        const char* acLog;  // null: refused silently (not a bitmap of ours)
    } const akCases[] = {
        {"bit fields", Bmp(kBitfields), nullptr},
        {"two planes", Bmp(kPlanes), nullptr},
        {"4 bits per pixel", Bmp(Layout(2, 2, 4)), nullptr},
        {"wrong signature", kWrongType, nullptr},
        {"header cut short", kShort, nullptr},
        {"65535 x 65535", Bmp(Layout(65535, 65535, 24)), "Dakt_Bmp::Init: Image size out of range."},
        {"zero width", Bmp(Layout(0, 2, 24)), "Dakt_Bmp::Init: Image size out of range."},
        {"zero height", Bmp(Layout(2, 0, 24)), "Dakt_Bmp::Init: Image size out of range."},
        {"negative width", Bmp(Layout(-2, 2, 24)), "Dakt_Bmp::Init: Image size out of range."},
        {"most negative height", Bmp(Layout(2, INT32_MIN, 24)), "Dakt_Bmp::Init: Image size out of range."},
        {"pixel data beyond the end", kTruncated, "Dakt_Bmp::Init: The file is shorter than its pixel data."},
    };
    for (const Case& k : akCases)
    {
        zvtest::LogCapture kLog;
        Bytes kFile = k.kFile;
        Vok_MemoryFile kVokFile(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
        Dakt_Bmp kDecoder;
        EXPECT_FALSE(kDecoder.Init(&kVokFile)) << k.acName;
        if (k.acLog != nullptr)
            EXPECT_TRUE(kLog.Contains(k.acLog)) << k.acName << ": " << kLog.All();
        else
            EXPECT_EQ(0u, kLog.Lines().size()) << k.acName << ": " << kLog.All();

        // Through the loader: no decoder takes it, nothing is allocated.
        const size_t tAllocs = Vok_GetNumAllocs();
        {
            Dakt_Bitmap kImg(true);
            EXPECT_FALSE(Load(kFile, kImg)) << k.acName;
            EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
        }
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
    }
}

TEST_F(BmpTgaTest, DecodersRefuseTargetsTheyWouldOverflow)
{
    Bytes kFile = Bmp({4, 2, 24, Bytes(24, 0x55)});
    Vok_MemoryFile kVokFile(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
    Dakt_Bmp kDecoder;
    ASSERT_TRUE(kDecoder.Init(&kVokFile));
    // 16-bit rows are half as wide as the 32-bit pixels written; a smaller
    // surface has too few rows.
    EXPECT_FALSE(kDecoder.Load(Make(Gorv::BM_RGB565, 4, 2)));
    EXPECT_FALSE(kDecoder.Load(Make(Gorv::BM_ARGB32, 4, 1)));
    EXPECT_TRUE(kDecoder.Load(Make(Gorv::BM_RGB32, 4, 2)));
}

TEST_F(BmpTgaTest, TgaTrueColourAndEightBitImagesDecodeBottomUp)
{
    Bytes kMap16x24;
    for (int i = 0; i < 16; ++i)
    {
        kMap16x24.push_back(0xA0);
        kMap16x24.push_back(0xB0);
        kMap16x24.push_back(static_cast<uint8_t>(i));
    }
    struct Case
    {
        const char* acName;
        TgaLayout kSpec;
        std::vector<uint32_t> kExpected;
    } const akCases[] = {
        {"24 bit after an image ID of 5 bytes",
         {2, 2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {'a', 'b', 'c', 'd', 'e'}},
         {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
        {"true colour after a colour map of 16 entries of 24 bits",
         {2, 1, 1, 24, {0x11, 0x22, 0x33}, {'x'}, 16, 24, kMap16x24},
         {0xFF332211}},
        {"32 bit: the alpha byte is ignored",
         {2, 2, 1, 32, {1, 2, 3, 0x00, 4, 5, 6, 0x7F}},
         {0xFF030201, 0xFF060504}},
        {"8 bit grey", {3, 2, 1, 8, {0x00, 0x80}}, {0xFF000000, 0xFF808080}},
        {"8 bit through a colour map of 24-bit entries",
         {1, 3, 1, 8, {15, 0, 16}, {}, 16, 24, kMap16x24},
         {0xFF0FB0A0, 0xFF00B0A0, 0xFF000000}},
        {"8 bit through a colour map whose first entry is index 10",
         {1, 4, 1, 8, {10, 25, 9, 26}, {'i'}, 16, 24, kMap16x24, 10},
         {0xFF00B0A0, 0xFF0FB0A0, 0xFF000000, 0xFF000000}},
        {"8 bit colour map of 16-bit entries",
         {1, 2, 1, 8, {0, 1}, {}, 2, 16, {0x00, 0x7C, 0x1F, 0x00}},
         {0xFFFF0000, 0xFF0000FF}},
        {"24 bit with the top-left origin bit: stored rows from the top",
         {2, 2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, 0, 0, {}, 0, 0x20},
         {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A}},
        {"8 bit grey with the top-left origin bit",
         {3, 1, 2, 8, {0x10, 0x20}, {}, 0, 0, {}, 0, 0x28},
         {0xFF101010, 0xFF202020}},
    };
    for (const Case& k : akCases)
    {
        Dakt_Tga kDecoder;
        EXPECT_EQ(Hex(k.kExpected), Hex(Decode(kDecoder, Tga(k.kSpec)))) << k.acName;
    }
}

TEST_F(BmpTgaTest, TgaRefusesRunLengthOtherDepthsAndImpossibleSizes)
{
    Bytes kShort = Tga({2, 1, 1, 24, {1, 2, 3}});
    kShort.resize(17);
    struct Case
    {
        const char* acName;
        Bytes kFile;
        const char* acLog;
    } const akCases[] = {
        {"run-length true colour", Tga({10, 1, 1, 24, {1, 2, 3}}), nullptr},
        {"run-length colour-mapped", Tga({9, 1, 1, 8, {1}}), nullptr},
        {"16 bits per pixel", Tga({2, 1, 1, 16, {1, 2}}), nullptr},
        {"8-bit true colour", Tga({2, 1, 1, 8, {1}}), "Dakt_Tga::Init: Unsupported 8-bit image."},
        {"8-bit colour-mapped without a map", Tga({1, 1, 1, 8, {1}}), "Dakt_Tga::Init: Unsupported 8-bit image."},
        {"8-bit colour map of 8-bit entries", Tga({1, 1, 1, 8, {0}, {}, 1, 8, {7}}),
         "Dakt_Tga::Init: Unsupported 8-bit image."},
        {"colour map of 257 entries", Tga({1, 1, 1, 8, {0}, {}, 257, 24, Bytes(771, 0)}), nullptr},
        {"no image type", Tga({0, 1, 1, 24, {1, 2, 3}}), nullptr},
        {"unknown image type", Tga({5, 1, 1, 24, {1, 2, 3}}), nullptr},
        {"zero width", Tga({2, 0, 1, 24, {1, 2, 3}}), nullptr},
        {"header cut short", kShort, nullptr},
        {"pixel data beyond the end", Tga({2, 300, 200, 24, {1, 2, 3}}),
         "Dakt_Tga::Init: The file is shorter than its pixel data."},
        {"65535 x 65535", Tga({2, 65535, 65535, 32, {1, 2, 3, 4}}), "Dakt_Tga::Init: Image size out of range."},
    };
    for (const Case& k : akCases)
    {
        zvtest::LogCapture kLog;
        Bytes kFile = k.kFile;
        Vok_MemoryFile kVokFile(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
        Dakt_Tga kDecoder;
        EXPECT_FALSE(kDecoder.Init(&kVokFile)) << k.acName;
        if (k.acLog != nullptr)
            EXPECT_TRUE(kLog.Contains(k.acLog)) << k.acName << ": " << kLog.All();
        else
            EXPECT_EQ(0u, kLog.Lines().size()) << k.acName << ": " << kLog.All();
        Dakt_Bitmap kImg(true);
        EXPECT_FALSE(Load(kFile, kImg)) << k.acName;
        EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
    }
}

}  // namespace
