// BLU and RAW: surfaces attached in place over the file's bytes or over one
// copied block, mask positions, refused layouts and files shorter than their
// headers say.
#include <gtest/gtest.h>

#include "DaktImages.h"
#include "Dakt_BLU.h"
#include "Dakt_RAW.h"
#include "LogCapture.h"
#include "Vok_Memory.h"

using namespace dakttest;

namespace
{

class BluRawTest : public DaktFixture
{
protected:
    static Bytes Counting(size_t tSize, uint8_t ubStart = 0)
    {
        Bytes k(tSize);
        for (size_t i = 0; i < tSize; ++i)
            k[i] = static_cast<uint8_t>(ubStart + i);
        return k;
    }
    // Attaches through the decoder alone; false when Init or the attach fails.
    bool Attach(Dakt_Decoder& rkDecoder, Vok_File& rkFile, Dakt_Bitmap* pkImg)
    {
        return rkDecoder.Init(&rkFile) && rkDecoder.AttachColorsAndAlphaMaskToBitmap(m_pkScreen, pkImg);
    }
};

TEST_F(BluRawTest, BluInPlaceUsesTheFileBytesAndAllocatesNothing)
{
    // Byte 3 of the tag may hold anything.
    Bytes kFile = Blu(BLU_MAGIC | 0x7A000000, 4, 2, 16, 1, Counting(24));
    Vok_ROMFile kRom(kFile.data(), static_cast<Vok_UInt>(kFile.size()));
    const size_t tAllocs = Vok_GetNumAllocs();
    Dakt_Bitmap kImg(true);
    Dakt_BLU kDecoder;
    ASSERT_TRUE(Attach(kDecoder, kRom, &kImg));
    EXPECT_EQ(tAllocs, Vok_GetNumAllocs());
    ASSERT_NE(nullptr, kImg.GetBitmap());
    ASSERT_NE(nullptr, kImg.GetAlpha());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), kImg.GetBitmap()->GetType());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_ALPHA8), kImg.GetAlpha()->GetType());
    EXPECT_EQ(kFile.data() + 20, kImg.GetBitmap()->GetData());
    EXPECT_EQ(kFile.data() + 36, kImg.GetAlpha()->GetData());
    EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_ROM), kImg.GetBitmap()->GetBufferType());
    EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_ROM), kImg.GetAlpha()->GetBufferType());
    EXPECT_EQ(4u, kImg.GetWidth());
    EXPECT_EQ(2u, kImg.GetHeight());
    EXPECT_EQ(16u, kDecoder.GetColorBits());
}

TEST_F(BluRawTest, BluCopiedIntoOneBlockOwnedByTheColourSurface)
{
    Bytes kFile = Blu(BLU_MAGIC, 4, 2, 16, 1, Counting(24, 0x40));
    Vok_MemoryFile kMem(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
    const size_t tAllocs = Vok_GetNumAllocs();
    {
        Dakt_Bitmap kImg(true);
        Dakt_BLU kDecoder;
        ASSERT_TRUE(Attach(kDecoder, kMem, &kImg));
        EXPECT_EQ(tAllocs + 1, Vok_GetNumAllocs());
        ASSERT_NE(nullptr, kImg.GetAlpha());
        EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_GORV), kImg.GetBitmap()->GetBufferType());
        EXPECT_EQ(static_cast<Vok_UByte>(Gorv::BBT_ROM), kImg.GetAlpha()->GetBufferType());
        const uint8_t* pubBlock = static_cast<const uint8_t*>(kImg.GetBitmap()->GetData());
        EXPECT_EQ(pubBlock + 16, kImg.GetAlpha()->GetData());
        EXPECT_EQ(Bytes(kFile.begin() + 20, kFile.end()), Bytes(pubBlock, pubBlock + 24));
    }
    EXPECT_EQ(tAllocs, Vok_GetNumAllocs());
}

TEST_F(BluRawTest, BluMaskPositionAndPresence)
{
    struct Case
    {
        const char* acName;
        uint32_t uiNumberOfBytes;
        uint32_t uiHasAlpha;
        bool bRom;
        ptrdiff_t tMaskOffset;  // from the colour data; -1: no mask
    } const akCases[] = {
        {"no mask", 16, 0, true, -1},
        {"in place, after uiNumberOfBytes", 18, 1, true, 18},
        {"copied, after 2 x width x height", 18, 1, false, 16},
    };
    for (const Case& k : akCases)
    {
        Bytes kFile = Blu(BLU_MAGIC, 4, 2, k.uiNumberOfBytes, k.uiHasAlpha, Counting(26));
        Dakt_Bitmap kImg(true);
        ASSERT_TRUE(Load(kFile, kImg, k.bRom)) << k.acName;
        if (k.tMaskOffset < 0)
        {
            EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
            continue;
        }
        ASSERT_NE(nullptr, kImg.GetAlpha()) << k.acName;
        EXPECT_EQ(static_cast<const uint8_t*>(kImg.GetBitmap()->GetData()) + k.tMaskOffset,
                  kImg.GetAlpha()->GetData())
            << k.acName;
    }
}

TEST_F(BluRawTest, RawLayoutsGiveTheirSurfaceTypesOverTheFile)
{
    Bytes kRgb565 = Raw(RAW_MAGIC, 10, 10, Dakt_Bitmap::RGB_565, Dakt_Bitmap::ALPHA_8, Counting(300));
    Dakt_Bitmap kImg(true);
    ASSERT_TRUE(Load(kRgb565, kImg, true, Gorv::BM_ARGB32));
    ASSERT_NE(nullptr, kImg.GetAlpha());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), kImg.GetBitmap()->GetType());
    EXPECT_EQ(kRgb565.data() + 20, kImg.GetBitmap()->GetData());
    EXPECT_EQ(kRgb565.data() + 220, kImg.GetAlpha()->GetData());

    // An ARGB32 colour surface works out its alpha flag at the attach.
    struct Case
    {
        const char* acName;
        uint32_t eColorType;
        uint32_t uiPixel;
        Vok_UInt eSurface;
        bool bHasAlpha;
    } const akCases[] = {
        {"BGRA_8888 opaque", Dakt_Bitmap::BGRA_8888, 0xFF102030, Gorv::BM_ARGB32, false},
        {"BGRA_8888 translucent", Dakt_Bitmap::BGRA_8888, 0x80102030, Gorv::BM_ARGB32, true},
        {"RGB_8888", Dakt_Bitmap::RGB_8888, 0x00102030, Gorv::BM_RGB32, false},
    };
    for (const Case& k : akCases)
    {
        Bytes kData;
        for (int i = 0; i < 4; ++i)
            Put32(kData, k.uiPixel);
        Bytes kFile = Raw(RAW_MAGIC, 2, 2, k.eColorType, Dakt_Bitmap::IMAGE_FORMAT, kData);
        for (bool bRom : {true, false})
        {
            Dakt_Bitmap kOne(true);
            ASSERT_TRUE(Load(kFile, kOne, bRom)) << k.acName;
            EXPECT_EQ(nullptr, kOne.GetAlpha()) << k.acName;
            EXPECT_EQ(k.eSurface, kOne.GetBitmap()->GetType()) << k.acName;
            EXPECT_EQ(k.bHasAlpha, kOne.HasAlpha()) << k.acName;
            EXPECT_EQ(Hex({k.uiPixel, k.uiPixel, k.uiPixel, k.uiPixel}), Hex(Pixels(kOne.GetBitmap())))
                << k.acName;
        }
    }
}

TEST_F(BluRawTest, RefusedAndTruncatedFilesMakeNothing)
{
    Bytes kRawTag = Raw(RAW_MAGIC, 2, 2, Dakt_Bitmap::RGB_565, 0, Counting(8));
    kRawTag[3] = 'x';
    struct Case
    {
        const char* acName;
        Bytes kFile;
        const char* acLog;
    } const akCases[] = {
        {"RAW tag without the blank", kRawTag, nullptr},
        {"RAW BGR_565 colour", Raw(RAW_MAGIC, 2, 2, Dakt_Bitmap::BGR_565, 0, Counting(8)), nullptr},
        {"RAW RGB_888 colour", Raw(RAW_MAGIC, 2, 2, Dakt_Bitmap::RGB_888, 0, Counting(12)), nullptr},
        {"RAW mask beyond the end", Raw(RAW_MAGIC, 2, 2, Dakt_Bitmap::RGB_565, Dakt_Bitmap::ALPHA_8, Counting(10)),
         "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: The file is shorter than its pixel data."},
        {"RAW 65535 x 65535", Raw(RAW_MAGIC, 65535, 65535, Dakt_Bitmap::BGRA_8888, 0, Counting(16)),
         "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: Image size out of range."},
        {"RAW zero width", Raw(RAW_MAGIC, 0, 2, Dakt_Bitmap::RGB_565, 0, Counting(8)),
         "Dakt_RAW::AttachColorsAndAlphaMaskToBitmap: Image size out of range."},
        {"BLU header only", Blu(BLU_MAGIC, 100, 100, 20000, 0, {}),
         "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: The file is shorter than its pixel data."},
        {"BLU mask beyond the end", Blu(BLU_MAGIC, 4, 2, 16, 1, Counting(20)),
         "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: The file is shorter than its pixel data."},
        {"BLU zero height", Blu(BLU_MAGIC, 2, 0, 0, 0, Counting(4)),
         "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: Image size out of range."},
        {"BLU 65535 x 65535", Blu(BLU_MAGIC, 65535, 65535, 0xFFFE0002, 0, Counting(16)),
         "Dakt_BLU::AttachColorsAndAlphaMaskToBitmap: Image size out of range."},
        {"header cut short", Bytes(kRawTag.begin(), kRawTag.begin() + 19), nullptr},
    };
    for (const Case& k : akCases)
    {
        for (bool bRom : {true, false})
        {
            zvtest::LogCapture kLog;
            const size_t tAllocs = Vok_GetNumAllocs();
            Bytes kFile = k.kFile;
            {
                Dakt_Bitmap kImg(true);
                // A file the attach refused does not fall back to an empty decoded image.
                EXPECT_FALSE(Load(kFile, kImg, bRom)) << k.acName;
                EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
                EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
            }
            EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
            if (k.acLog != nullptr)
            {
                EXPECT_TRUE(kLog.Contains(k.acLog)) << k.acName << ": " << kLog.All();
            }
        }
    }
}

TEST_F(BluRawTest, AttachNeedsAnImageAndAScreen)
{
    Bytes kFile = Blu(BLU_MAGIC, 1, 1, 2, 0, Counting(2));
    Vok_ROMFile kRom(kFile.data(), static_cast<Vok_UInt>(kFile.size()));
    Dakt_BLU kBlu;
    ASSERT_TRUE(kBlu.Init(&kRom));
    EXPECT_FALSE(kBlu.AttachColorsAndAlphaMaskToBitmap(m_pkScreen, nullptr));
    Dakt_Bitmap kImg(true);
    EXPECT_FALSE(kBlu.AttachColorsAndAlphaMaskToBitmap(nullptr, &kImg));
    EXPECT_EQ(nullptr, kImg.GetBitmap());
    EXPECT_FALSE(Dakt::Load_ImgBLU(&kRom, m_pkScreen, nullptr, 0, 0, 0));
    EXPECT_FALSE(Dakt::Load_ImgRAW(&kRom, m_pkScreen, nullptr, 0, 0, 0));
    EXPECT_FALSE(Dakt::Load_Img(&kRom, m_pkScreen, nullptr, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, 0));
}

}  // namespace
