// The loader front: decoder table and search order, attaching before
// decoding, the alpha split, copies and stretches into the asked formats,
// dithering, size limits and what a failed load leaves behind.
#include <gtest/gtest.h>

#include "DaktImages.h"
#include "Dakt_Decoder.h"
#include "Gorv_BitmapRGB565.h"
#include "LogCapture.h"
#include "Vok_Memory.h"

#include <png.h>

using namespace dakttest;

namespace
{

// An RGB565 surface that records the stretch blits it is asked for.
class StretchSpy : public Gorv_BitmapRGB565
{
public:
    // The base RGB565 surface is built with Gorv::BBT_GORV and no data pointer. StretchBlit is the
    // only method overridden.
    StretchSpy(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight) :
        Gorv_BitmapRGB565(pkScreen, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr)
    {
    }
    // Instead of drawing, the spy appends one formatted description per call, so a test can
    // compare the whole call history as one string. The trailing colour argument is not recorded.
    void StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                     Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                     Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color) override
    {
        // snprintf truncates at the 128-byte buffer rather than writing past it.
        char ac[128];
        std::snprintf(ac, sizeof(ac), "type %u %ux%u at %u,%u -> %ux%u at %d,%d flags %X alpha %u",
                      pkSource->GetType(), uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX,
                      iDstY, ulFlags, ubAlpha);
        // Calls are joined with no separator, so the stretch test's single expected line only
        // matches when exactly one call arrived.
        m_kCalls += ac;
    }
    // Holds every StretchBlit received, in order. It stays empty until the first call.
    std::string m_kCalls;
};

class DaktTest : public DaktFixture
{
protected:
    // This is a 2 x 1, 24-bit BMP: two 3-byte pixels plus two padding bytes, since BMP rows are
    // padded to a multiple of four (6 + 2 = 8).
    static Bytes SmallBmp() { return Bmp({2, 1, 24, {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}}); }
    // Builds a one-row RGBA PNG with one pixel per given alpha. Pixel i is (0xF8 - 0x40 * i, 0x80,
    // 0x40 * i), so the first two are (F8,80,00) and (B8,80,40), which RGB565 stores as 0xFC00 and
    // 0xBC08.
    static Bytes RgbaPng(std::initializer_list<uint8_t> kAlphas)
    {
        PngLayout k{static_cast<uint32_t>(kAlphas.size()), 1, PNG_COLOR_TYPE_RGB_ALPHA, 8};
        uint8_t ub = 0;
        for (uint8_t ubAlpha : kAlphas)
        {
            k.kRows.insert(k.kRows.end(), {static_cast<uint8_t>(0xF8 - ub), 0x80, static_cast<uint8_t>(ub), ubAlpha});
            // ub wraps after four pixels (4 * 0x40 = 0x100), so a fifth alpha would repeat the
            // first colour.
            ub = static_cast<uint8_t>(ub + 0x40);
        }
        return Png(k);
    }
    static Bytes OneRle()
    {
        // 5 x 1 image, 8-bit units, palette of 10, stream 3,5, 0,2,7,9, 0,0.
        Bytes k = {'G', 'o', 'r', 'v', '_', 'R', 'L', 'E', 8, 1, 1, 0, 8, 8, 8, 8};
        Put32(k, 5);
        Put32(k, 1);
        Put32(k, 10);
        Put32(k, 0);
        Put32(k, 0);
        Put32(k, 40 + 40);
        // Palette entry i is an opaque grey with all three channels equal to i * 0x11; for
        // example, entry 3 is 0xFF333333.
        for (uint32_t i = 0; i < 10; ++i)
            Put32(k, 0xFF000000u | (i * 0x111111u));
        // The token stream from the comment above follows the ten palette words.
        k.insert(k.end(), {3, 5, 0, 2, 7, 9, 0, 0});
        return k;
    }
};

// The decoder table is already filled when the body starts. A second Init must keep the same
// decoders, Exit must null every slot, and after Exit nothing can be found or loaded.
TEST_F(DaktTest, TableIsFilledOnceAndEmptiedByExit)
{
    Dakt_Decoder* apkBefore[Dakt::DECODERTYPE_QUANTITY];
    for (Vok_UInt i = 0; i < Dakt::DECODERTYPE_QUANTITY; ++i)
    {
        apkBefore[i] = Dakt::apkDecoders[i];
        ASSERT_NE(nullptr, apkBefore[i]) << "slot " << i;
        // Slot i holds the decoder whose type is i, so table order is type order; the reset counts
        // in the next test build on this.
        EXPECT_EQ(i, static_cast<Vok_UInt>(apkBefore[i]->GetDecoderType()));
    }
    Dakt::Init();
    for (Vok_UInt i = 0; i < Dakt::DECODERTYPE_QUANTITY; ++i)
        EXPECT_EQ(apkBefore[i], Dakt::apkDecoders[i]) << "slot " << i;

    Dakt::Exit();
    for (Vok_UInt i = 0; i < Dakt::DECODERTYPE_QUANTITY; ++i)
        EXPECT_EQ(nullptr, Dakt::apkDecoders[i]) << "slot " << i;
    Bytes kFile = SmallBmp();
    Vok_MemoryFile kMem(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
    // With every slot empty, no decoder matches, and Load fails without leaving a bitmap behind.
    EXPECT_EQ(nullptr, Dakt::FindDecoder(&kMem));
    Dakt_Bitmap kImg(true);
    EXPECT_FALSE(Load(kFile, kImg));
    EXPECT_EQ(nullptr, kImg.GetBitmap());
}

// The file is rewound before each slot is checked, so the reset count gives the number of slots
// tried. A file matching slot i costs i + 1 resets; one matching nothing costs one reset per slot.
TEST_F(DaktTest, FindDecoderTriesTheSlotsInOrderAfterARewindEach)
{
    struct Case
    {
        const char* acName;
        Bytes kFile;
        // For the "none" case this is DECODERTYPE_UNKNWON, the same value a null decoder is mapped
        // to below.
        Vok_UInt eExpected;
    } const akCases[] = {
        {"JPEG", Jpeg(2, 2, 1, {1, 2, 3, 4}), Dakt::DECODERTYPE_JPEG},
        {"PNG", RgbaPng({0xFF}), Dakt::DECODERTYPE_PNG},
        {"BMP", SmallBmp(), Dakt::DECODERTYPE_BMP},
        {"TGA", Tga({2, 1, 1, 24, {1, 2, 3}}), Dakt::DECODERTYPE_TGA},
        {"run-length", OneRle(), Dakt::DECODERTYPE_RLE},
        {"RAW", Raw(RAW_MAGIC, 1, 1, Dakt_Bitmap::RGB_565, 0, {1, 2}), Dakt::DECODERTYPE_RAW},
        {"BLU", Blu(BLU_MAGIC, 1, 1, 2, 0, {1, 2}), Dakt::DECODERTYPE_BLU},
        {"none", {'n', 'o', 'n', 'e', ' ', 'o', 'f', ' ', 'u', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         Dakt::DECODERTYPE_UNKNWON},
    };
    for (const Case& k : akCases)
    {
        // Each case works on its own copy, and CountingFile tallies the resets and reads made on
        // it.
        Bytes kFile = k.kFile;
        CountingFile kCounting(kFile);
        Dakt_Decoder* pkDecoder = Dakt::FindDecoder(&kCounting);
        const Vok_UInt eFound = (pkDecoder != nullptr) ? pkDecoder->GetDecoderType() : Dakt::DECODERTYPE_UNKNWON;
        EXPECT_EQ(k.eExpected, eFound) << k.acName;
        // min caps the unmatched case at DECODERTYPE_QUANTITY resets, one for each slot in the
        // table.
        EXPECT_EQ(std::min<Vok_UInt>(k.eExpected + 1, Dakt::DECODERTYPE_QUANTITY), kCounting.m_uiResets) << k.acName;
        // A decoder that FindDecoder hands back is released here, before the next case.
        if (pkDecoder != nullptr)
            pkDecoder->Release();
        // A type at or past DECODERTYPE_QUANTITY names no slot and yields null, and FindDecoder on
        // a null file does the same.
        EXPECT_EQ(nullptr, Dakt::CheckDecoder(&kCounting, Dakt::DECODERTYPE_QUANTITY)) << k.acName;
        EXPECT_EQ(nullptr, Dakt::FindDecoder(nullptr));
    }
}

// When Load's third argument is true, a run-length file is not converted to the asked RGB565. The
// bitmap keeps the stored BM_RGB32RLE8 type, points straight into the file's own bytes, and gets
// no alpha surface.
TEST_F(DaktTest, RunLengthImagesAreAttachedInTheirStoredFormat)
{
    Bytes kFile = OneRle();
    Dakt_Bitmap kImg(true);
    ASSERT_TRUE(Load(kFile, kImg, true, Gorv::BM_RGB565));
    ASSERT_NE(nullptr, kImg.GetBitmap());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB32RLE8), kImg.GetBitmap()->GetType());
    EXPECT_EQ(kFile.data(), kImg.GetBitmap()->GetData());
    EXPECT_EQ(nullptr, kImg.GetAlpha());
}

// An A8 surface is made only when BM_ALPHA8 is asked and the image has a translucent pixel.
// All-opaque alpha, another alpha format, or a JPEG each leave none.
TEST_F(DaktTest, AlphaChannelIsSplitIntoAnA8SurfaceOnlyWhenAskedAndPresent)
{
    struct Case
    {
        const char* acName;
        Bytes kFile;
        Vok_UInt eAlphaFormat;
        std::vector<uint32_t> kColor;
        std::vector<uint32_t> kAlpha;  // empty: no alpha surface
    } const akCases[] = {
        {"translucent PNG with A8", RgbaPng({0x00, 0x80, 0xFF, 0x40}), Gorv::BM_ALPHA8,
         {0xFC00, 0xBC08, 0x7C10, 0x3C18}, {0x00, 0x80, 0xFF, 0x40}},
        {"opaque PNG with an alpha channel", RgbaPng({0xFF, 0xFF}), Gorv::BM_ALPHA8, {0xFC00, 0xBC08}, {}},
        {"translucent PNG, alpha not as A8", RgbaPng({0x00, 0x80}), Gorv::BM_ARGB32, {0xFC00, 0xBC08}, {}},
        {"JPEG", Jpeg(2, 1, 1, {0xFF, 0xFF}), Gorv::BM_ALPHA8, {0xFFFF, 0xFFFF}, {}},
    };
    // Colour is checked in every case; the JPEG's all-0xFF samples come out as white 0xFFFF.
    for (const Case& k : akCases)
    {
        Bytes kFile = k.kFile;
        Dakt_Bitmap kImg(true);
        ASSERT_TRUE(Load(kFile, kImg, false, Gorv::BM_RGB565, k.eAlphaFormat)) << k.acName;
        ASSERT_NE(nullptr, kImg.GetBitmap()) << k.acName;
        EXPECT_EQ(Hex(k.kColor), Hex(Pixels(kImg.GetBitmap()))) << k.acName;
        if (k.kAlpha.empty())
        {
            EXPECT_EQ(nullptr, kImg.GetAlpha()) << k.acName;
            EXPECT_FALSE(kImg.HasAlpha()) << k.acName;
        }
        else
        {
            ASSERT_NE(nullptr, kImg.GetAlpha()) << k.acName;
            EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_ALPHA8), kImg.GetAlpha()->GetType()) << k.acName;
            EXPECT_EQ(Hex(k.kAlpha), Hex(Pixels(kImg.GetAlpha()))) << k.acName;
        }
    }
}

// The 4 x 1 PNG meets an 8 x 3 target, so the loader stretches it into the target in one call. The
// spy is locked around the load, as any target is.
TEST_F(DaktTest, OtherSizesAreStretchedWithTheCallersFlags)
{
    Bytes kFile = RgbaPng({0xFF, 0xFF, 0xFF, 0xFF});
    Vok_MemoryFile kMem(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
    StretchSpy* pkSpy = new StretchSpy(m_pkScreen, 8, 3);
    m_apkMade.push_back(pkSpy);
    pkSpy->Lock();
    // The recorded flags and alpha 255 in the expected string pin down what the loader passes on
    // from this flags word.
    EXPECT_TRUE(Dakt::Load_ImgExt(&kMem, m_pkScreen, pkSpy, nullptr, Gorv_Bitmap::BLIT_BILINEAR | 0x4, nullptr));
    pkSpy->Unlock(0, 0, 0, 0);
    EXPECT_EQ("type 4 4x1 at 0,0 -> 8x3 at 0,0 flags 140000 alpha 255", pkSpy->m_kCalls);
}

// With LOAD_TARGETSIZE the image is decoded into the target at its own size. A 2-wide target for
// this 4 x 2 image is refused, while the equal 4-wide one is accepted.
TEST_F(DaktTest, TargetSizedDecodingRefusesATargetSmallerThanTheImage)
{
    // At 24 bits, a 4-pixel row is 12 bytes, already a multiple of four, so 24 bytes of 0x80 fill
    // both rows with no padding.
    Bytes kFile = Bmp({4, 2, 24, Bytes(24, 0x80)});
    for (Vok_UInt uiWidth : {2u, 4u})
    {
        Vok_MemoryFile kMem(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
        Gorv_Bitmap* pkTarget = Make(Gorv::BM_RGB565, uiWidth, 2);
        pkTarget->Lock();
        EXPECT_EQ(uiWidth == 4, Dakt::Load_ImgExt(&kMem, m_pkScreen, pkTarget, nullptr, Dakt::LOAD_TARGETSIZE,
                                                  nullptr))
            << uiWidth;
        pkTarget->Unlock(0, 0, 0, 0);
    }
}

// Both calls have null targets and must fail before touching the file, so the reset and read
// counts stay at zero.
TEST_F(DaktTest, LoadWithoutTargetsTouchesNoFile)
{
    Bytes kFile = SmallBmp();
    CountingFile kCounting(kFile);
    EXPECT_FALSE(Dakt::Load_ImgExt(&kCounting, m_pkScreen, static_cast<Gorv_Bitmap**>(nullptr), nullptr,
                                   Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, 0));
    EXPECT_FALSE(Dakt::Load_ImgExt(&kCounting, m_pkScreen, static_cast<Gorv_Bitmap*>(nullptr), nullptr, 0, nullptr));
    EXPECT_EQ(0u, kCounting.m_uiResets + kCounting.m_uiReads);
    Dakt_Bitmap kImg(true);
    // A null second argument also fails and leaves the Dakt_Bitmap without a bitmap.
    EXPECT_FALSE(Dakt::Load_Img(&kCounting, nullptr, &kImg, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, 0));
    EXPECT_EQ(nullptr, kImg.GetBitmap());
}

// With a null colour target and a pointer for alpha, the whole image is still decoded. Alpha comes
// back only if the image has it, and no case may leave an allocation behind.
TEST_F(DaktTest, AlphaOnlyLoadDecodesTheImageAndHandsBackItsAlphaWhenItHasOne)
{
    Bytes kPng = RgbaPng({0x00, 0x80});
    Bytes kJpeg = Jpeg(2, 1, 1, {0xFF, 0xFF});
    // The file is kept only up to 12 bytes past the offset PngChunk reports for IDAT, so decoding
    // starts and then runs out of data.
    Bytes kCutPng(kPng.begin(), kPng.begin() + PngChunk(kPng, "IDAT") + 12);
    struct Case
    {
        const char* acName;
        Bytes* pkFile;
        bool bResult;
        std::vector<uint32_t> kAlpha;  // empty: no alpha surface
    } const akCases[] = {
        {"translucent PNG", &kPng, true, {0x00, 0x80}},
        {"JPEG: no alpha, but decoded", &kJpeg, true, {}},
        {"PNG cut inside the image data", &kCutPng, false, {}},
    };
    for (const Case& k : akCases)
    {
        zvtest::LogCapture kLog;
        const size_t tAllocs = Vok_GetNumAllocs();
        Vok_MemoryFile kMem(k.pkFile->data(), static_cast<Vok_UInt>(k.pkFile->size()), FS_READACCESS);
        // A non-null value that is never dereferenced; the null expected in the no-alpha cases
        // shows the load overwrote it.
        Gorv_Bitmap* pkAlpha = reinterpret_cast<Gorv_Bitmap*>(1);
        EXPECT_EQ(k.bResult, Dakt::Load_ImgExt(&kMem, m_pkScreen, nullptr, &pkAlpha, Gorv::BM_RGB565,
                                               Gorv::BM_ALPHA8, 0, 0, 0))
            << k.acName;
        if (k.kAlpha.empty())
        {
            EXPECT_EQ(nullptr, pkAlpha) << k.acName;
        }
        else
        {
            ASSERT_NE(nullptr, pkAlpha) << k.acName;
            EXPECT_EQ(Hex(k.kAlpha), Hex(Pixels(pkAlpha))) << k.acName;
            // The returned alpha surface belongs to the caller and is released before the
            // allocation count is compared.
            pkAlpha->Release();
        }
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
    }
}

TEST_F(DaktTest, DitherRoundsToFiveBitsWithTheOrderedPattern)
{
    Gorv_Bitmap* pkBitmap = Make(Gorv::BM_ARGB32, 2, 2);
    uint32_t* puiPixel = static_cast<uint32_t*>(pkBitmap->GetData());
    // (0,0) +4, (1,0) -1, (0,1) -4, (1,1) +1
    const uint32_t auiIn[4] = {0xFFFFFFFF, 0x00FFFFFF, 0x80FF0203, 0x00FC0700};
    std::copy(std::begin(auiIn), std::end(auiIn), puiPixel);
    // Worked example: (0,1) 0x80FF0203 gets -4, so red 0xFB masks to 0xF8, green 2 and blue 3
    // clamp to 0, and the result is 0x00F80000. (1,1) gets +1: green 7 becomes 8, giving
    // 0x00F80800.
    Dakt::Dither_Img(pkBitmap);
    EXPECT_EQ(Hex({0x00FFFFFF, 0x00F8F8F8, 0x00F80000, 0x00F80800}), Hex(Pixels(pkBitmap)));

    // Rows of a 16-bit surface are not walked as 32-bit pixels.
    Gorv_Bitmap* pkNarrow = Make(Gorv::BM_RGB565, 2, 1);
    // Only the second 16-bit pixel is set. Both pixels keeping their values shows that the dither
    // leaves this surface's rows alone.
    static_cast<uint16_t*>(pkNarrow->GetData())[1] = 0x1234;
    Dakt::Dither_Img(pkNarrow);
    EXPECT_EQ(Hex({0x0000, 0x1234}), Hex(Pixels(pkNarrow)));
}

TEST_F(DaktTest, DitherFlagDithersBeforeTheCopy)
{
    // One pixel with every channel 0x14, padded to four bytes.
    Bytes kFile = Bmp({1, 1, 24, {0x14, 0x14, 0x14, 0}});
    Dakt_Bitmap kPlain(true);
    Dakt_Bitmap kDithered(true);
    ASSERT_TRUE(Load(kFile, kPlain));
    ASSERT_TRUE(Load(kFile, kDithered, false, Gorv::BM_RGB565, Gorv::BM_ALPHA8, 0, 0, Dakt::LOAD_DITHER));
    // Plain load: 0x14 gives R 2, G 5, B 2, so 0x10A2. With dither, +4 at (0,0) makes 0x18, which
    // gives R 3, G 6, B 3, so 0x18C3.
    EXPECT_EQ(Hex({0x10A2}), Hex(Pixels(kPlain.GetBitmap())));
    EXPECT_EQ(Hex({0x18C3}), Hex(Pixels(kDithered.GetBitmap())));
}

// Each case must fail with the size message, and the allocation count must be unchanged once the
// bitmap's scope closes. The cases are an over-wide JPEG and two oversized asked sizes for a small
// BMP.
TEST_F(DaktTest, SizesBeyondTheLimitsAreRefusedBeforeAllocating)
{
    Bytes kWideJpeg = Jpeg(9000, 1, 1, Bytes(9000, 0x80), 50);
    Bytes kBmp = SmallBmp();
    struct Case
    {
        const char* acName;
        Bytes* pkFile;
        Vok_UInt uiWidth;
        Vok_UInt uiHeight;
    } const akCases[] = {
        {"JPEG 9000 pixels wide", &kWideJpeg, 0, 0},
        {"asked for 100000 x 1", &kBmp, 100000, 1},
        {"asked for 8192 x 8192", &kBmp, 8192, 8192},
    };
    for (const Case& k : akCases)
    {
        // Captures log output for this case so the size message can be searched for.
        zvtest::LogCapture kLog;
        const size_t tAllocs = Vok_GetNumAllocs();
        {
            Dakt_Bitmap kImg(true);
            EXPECT_FALSE(Load(*k.pkFile, kImg, false, Gorv::BM_RGB565, Gorv::BM_ALPHA8, k.uiWidth, k.uiHeight))
                << k.acName;
            EXPECT_EQ(nullptr, kImg.GetBitmap()) << k.acName;
        }
        EXPECT_EQ(tAllocs, Vok_GetNumAllocs()) << k.acName;
        EXPECT_TRUE(kLog.Contains("Dakt::Load_ImgExt: Image size out of range.")) << k.acName << kLog.All();
    }
}

// Each format is loaded with Load's third argument false and then true. The inner scope destroys
// the Dakt_Bitmap, so the count is compared after it has released everything.
TEST_F(DaktTest, EveryFormatLoadsAndUnloadsWithoutLeavingAnAllocation)
{
    Bytes akFiles[] = {
        Jpeg(8, 8, 3, Bytes(192, 0x33)),
        RgbaPng({0x00, 0x80}),
        SmallBmp(),
        Tga({2, 1, 1, 24, {1, 2, 3}}),
        OneRle(),
        Raw(RAW_MAGIC, 2, 1, Dakt_Bitmap::RGB_565, Dakt_Bitmap::ALPHA_8, {1, 2, 3, 4, 5, 6}),
        Blu(BLU_MAGIC, 2, 1, 4, 1, {1, 2, 3, 4, 5, 6}),
    };
    for (Bytes& rkFile : akFiles)
    {
        for (bool bRom : {false, true})
        {
            const size_t tAllocs = Vok_GetNumAllocs();
            {
                Dakt_Bitmap kImg(true);
                EXPECT_TRUE(Load(rkFile, kImg, bRom));
                EXPECT_NE(nullptr, kImg.GetBitmap());
            }
            EXPECT_EQ(tAllocs, Vok_GetNumAllocs());
        }
    }
}

}  // namespace

namespace
{

// Takes the heap's memory until at most about tLeave bytes are free and gives
// it back when it goes.
class HeapSqueeze
{
public:
    // Allocates blocks of halving size, from 256 KiB down to 16 bytes, while free memory exceeds
    // tLeave plus the block plus 64. Large blocks take most of the heap quickly; small ones bring
    // what is left close to tLeave.
    explicit HeapSqueeze(size_t tLeave)
    {
        for (size_t tBlock = 256 * 1024; tBlock >= 16; tBlock /= 2)
        {
            while (Vok_GetFreeMemory() > tLeave + tBlock + 64)
            {
                void* p = Vok_Malloc(tBlock);
                // A failed allocation ends the loop for this size and moves on to the next smaller
                // one, so a fragmented heap cannot loop forever.
                if (p == nullptr)
                    break;
                m_apBlocks.push_back(p);
            }
        }
    }
    // Frees every block held, returning the heap before the next step.
    ~HeapSqueeze()
    {
        for (void* p : m_apBlocks)
            Vok_Free(p);
    }

private:
    std::vector<void*> m_apBlocks;
};

// Whatever allocation of a load runs out of heap, the load either succeeds or
// fails with an ERROR line: never a silent failure.
TEST_F(DaktTest, LoadsThatRunOutOfHeapFailWithAnErrorLine)
{
    // A 32 x 32 image in one grey, three bytes per pixel.
    Bytes kGrey(32 * 32 * 3, 0x40);
    struct Case
    {
        const char* acName;
        Bytes kFile;
        bool bRom;
    } const akCases[] = {
        {"PNG", Png({32, 32, PNG_COLOR_TYPE_RGB, 8, kGrey}), false},
        {"JPEG", Jpeg(32, 32, 3, kGrey), false},
        {"BMP", Bmp({32, 32, 24, kGrey}), false},
        {"BLU copied", Blu(BLU_MAGIC, 32, 32, 32 * 32 * 2, 0, Bytes(32 * 32 * 2, 0x11)), false},
    };
    for (const Case& k : akCases)
    {
        // 97 steps of 512 bytes, from 0 to 48 KiB free, so each allocation a load makes gets a
        // turn at being the one that fails.
        for (size_t tLeave = 0; tLeave <= 48 * 1024; tLeave += 512)
        {
            zvtest::LogCapture kLog;
            Bytes kFile = k.kFile;
            bool bLoaded;
            {
                // kImg is declared after kSqueeze, so it is destroyed first and releases the image
                // while the heap is still squeezed.
                HeapSqueeze kSqueeze(tLeave);
                Dakt_Bitmap kImg(true);
                bLoaded = Load(kFile, kImg, k.bRom);
            }
            EXPECT_TRUE(bLoaded || kLog.Contains("ERROR: ")) << k.acName << " with " << tLeave << " bytes free";
        }
    }
}

} // namespace

namespace
{

// One image of every decoding decoder into every target the front accepts.
// The image is 2 x 1: (0xF8, 0x80, 0x00) and (0x00, 0x40, 0xF8), the PNG's
// second pixel half transparent. A target whose format cannot take the
// decoded pixels is refused with an ERROR line, never handed back unwritten.
TEST_F(DaktTest, EveryDecoderIntoEveryTarget)
{
    const Bytes kRgb = {0xF8, 0x80, 0x00, 0x00, 0x40, 0xF8};
    const Bytes kBgr = {0x00, 0x80, 0xF8, 0xF8, 0x40, 0x00};
    struct Image
    {
        const char* acName;
        Bytes kFile;
        bool bTranslucent;
    } const akImages[] = {
        {"PNG", Png({2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {0xF8, 0x80, 0x00, 0xFF, 0x00, 0x40, 0xF8, 0x80}}), true},
        {"BMP", Bmp({2, 1, 24, {0x00, 0x80, 0xF8, 0xF8, 0x40, 0x00, 0, 0}}), false},
        {"TGA", Tga({2, 2, 1, 24, kBgr}), false},
        {"JPEG", Jpeg(2, 1, 1, {0x80, 0x80}), false},
    };
    struct Target
    {
        const char* acName;
        Vok_UInt eFormat;
        Vok_UInt eAlpha;
        bool bTakes;
    } const akTargets[] = {
        {"RGB565", Gorv::BM_RGB565, Gorv::BM_UNKNWON, true},
        {"RGB565 with an A8 mask", Gorv::BM_RGB565, Gorv::BM_ALPHA8, true},
        {"RGB32", Gorv::BM_RGB32, Gorv::BM_UNKNWON, true},
        {"ARGB32", Gorv::BM_ARGB32, Gorv::BM_UNKNWON, true},
        {"ARGB4444", Gorv::BM_ARGB4444, Gorv::BM_UNKNWON, false},
    };
    for (const Image& kImage : akImages)
    {
        // Only "JPEG" starts with 'J'. Its image is one grey component, so its expectations ignore
        // the colour pixels.
        const bool bJpeg = kImage.acName[0] == 'J';
        for (const Target& kTarget : akTargets)
        {
            SCOPED_TRACE(std::string(kImage.acName) + " into " + kTarget.acName);
            zvtest::LogCapture kLog;
            Bytes kFile = kImage.kFile;
            Dakt_Bitmap kImg(true);
            const bool bLoaded = Load(kFile, kImg, false, kTarget.eFormat, kTarget.eAlpha);
            if (!kTarget.bTakes)
            {
                EXPECT_FALSE(bLoaded);
                EXPECT_TRUE(kLog.Contains("ERROR: Dakt::Load_ImgExt: The target format cannot take the decoded image."))
                    << kLog.All();
                EXPECT_EQ(nullptr, kImg.GetBitmap());
                continue;
            }
            ASSERT_TRUE(bLoaded) << kLog.All();
            ASSERT_NE(nullptr, kImg.GetBitmap());
            // Pixels are compared as 32-bit words whatever the surface depth.
            std::vector<uint32_t> kColor = Pixels(kImg.GetBitmap());
            // RGB32 does not read its top byte.
            if (kTarget.eFormat == Gorv::BM_RGB32)
                for (uint32_t& ui : kColor)
                    ui |= 0xFF000000u;
            std::vector<uint32_t> kExpected;
            // RGB565 values: (F8,80,00) gives 31<<11 | 32<<5 = 0xFC00, (00,40,F8) gives 16<<5 | 31
            // = 0x021F, and grey 0x80 gives 16<<11 | 32<<5 | 16 = 0x8410.
            if (kTarget.eFormat == Gorv::BM_RGB565)
                kExpected = bJpeg ? std::vector<uint32_t>{0x8410, 0x8410} : std::vector<uint32_t>{0xFC00, 0x021F};
            else if (bJpeg)
                kExpected = {0xFF808080, 0xFF808080};
            else if (kTarget.eFormat == Gorv::BM_ARGB32)
                // The image's own alpha: opaque, and the PNG's half transparent second pixel.
                kExpected = {0xFFF88000, kImage.bTranslucent ? 0x800040F8u : 0xFF0040F8u};
            else
                kExpected = {0xFFF88000, 0xFF0040F8};
            EXPECT_EQ(Hex(kExpected), Hex(kColor));
            // Only the translucent PNG with an A8 mask asked gets a separate alpha surface,
            // holding the file's alphas FF and 80.
            const bool bMask = kImage.bTranslucent && kTarget.eAlpha == Gorv::BM_ALPHA8;
            ASSERT_EQ(bMask, kImg.GetAlpha() != nullptr);
            if (bMask)
            {
                EXPECT_EQ(Hex({0xFF, 0x80}), Hex(Pixels(kImg.GetAlpha())));
            }
        }
    }
}

} // namespace
