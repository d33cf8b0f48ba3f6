// The graphics wrapper's image table: loading from the resource file and from
// caller memory, the choice of blit, glyphs and raw ARGB32 memory.
#include "GorvWrapFixture.h"

#include <cmath>

#include "GUIImageData.h"
#include "GUIResourceFileHandler.h"
#include "LogCapture.h"
#include "RecordingTarget.h"
#include "ResourceImageBuilder.h"

using namespace gorvwraptest;

namespace
{
// These are RGB565 full red, green and blue, compared word by word against screen pixels.
const uint16_t cusRed = 0xF800;
const uint16_t cusGreen = 0x07E0;
const uint16_t cusBlue = 0x001F;

// Most tests reuse this one table id.
const ImageResource_t ceImage = static_cast<ImageResource_t>(1);

class GorvWrapImage : public GorvWrapFixture
{
protected:
    void SetUp() override
    {
        Make(16, 8);
        // Begin covers the whole 16 by 8 screen, so no draw is cut by the invalidated rectangle.
        m_pkWrap->Begin(0, 0, 16, 8);
    }

    void TearDown() override
    {
        GorvWrapFixture::TearDown();
        // The handler is set only when Serve ran.
        if (m_pkHandler != nullptr)
            delete m_pkHandler;
    }

    void Serve(const std::string& kName, const std::vector<uint8_t>& aBytes)
    {
        // The handler is created as a component-manager instance and then fetched back through the
        // manager.
        CGUIResourceFileHandler::CreateInstance();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        m_kBuilder.Add(kName, aBytes);
        // The built bytes are kept in a member, so the pointer given to the handler stays valid
        // until the test ends.
        m_aImage = m_kBuilder.Build();
        ASSERT_TRUE(m_pkHandler->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    // Draws into a recording target in place of the screen.
    RecordingTarget& Record()
    {
        m_pkWrap->SetRenderBitmap(&m_kTarget);
        return m_kTarget;
    }

    RecordingTarget m_kTarget;
    // This is null until Serve, and TearDown deletes it once the base teardown has run.
    CGUIResourceFileHandler* m_pkHandler = nullptr;
    zvtest::ResourceImageBuilder m_kBuilder;
    std::vector<uint8_t> m_aImage;
};
} // namespace

TEST_F(GorvWrapImage, TableIndicesAndGrowth)
{
    const Vok_UInt uiCount = m_pkWrap->GetNOFImages();
    uint16_t ausPixels[4] = {cusRed, cusRed, cusRed, cusRed};
    // A load under id -77 fills the first slot.
    m_pkWrap->LoadImg(ausPixels, 2, 2, CGUICommonEnums::RGB_565, static_cast<ImageResource_t>(-77));
    EXPECT_TRUE(m_pkWrap->ImageExists(static_cast<ImageResource_t>(-77)));
    EXPECT_FALSE(m_pkWrap->ImageExists(static_cast<ImageResource_t>(-78)));
    // Together, the two checks show the slot index is the id plus 77. Id -77 is slot 0, and id
    // uiCount-77 would be slot uiCount, one past the end.
    EXPECT_FALSE(m_pkWrap->ImageExists(static_cast<ImageResource_t>(static_cast<int>(uiCount) - 77)));
    // SetNOFImages only grows the table. The same or a smaller count is refused, and the count
    // stays as it was.
    EXPECT_FALSE(m_pkWrap->SetNOFImages(uiCount));
    EXPECT_FALSE(m_pkWrap->SetNOFImages(uiCount - 1));
    EXPECT_EQ(uiCount, m_pkWrap->GetNOFImages());
    EXPECT_TRUE(m_pkWrap->SetNOFImages(uiCount + 3));
    EXPECT_TRUE(m_pkWrap->ImageExists(static_cast<ImageResource_t>(-77))) << "growing keeps the entries";
    // After growing by 3, the last slot is uiCount+2, so its id is uiCount+2-77. It stays empty
    // until loaded.
    const ImageResource_t eLast = static_cast<ImageResource_t>(static_cast<int>(uiCount) + 2 - 77);
    EXPECT_FALSE(m_pkWrap->ImageExists(eLast));
    m_pkWrap->LoadImg(ausPixels, 2, 2, CGUICommonEnums::RGB_565, eLast);
    EXPECT_TRUE(m_pkWrap->ImageExists(eLast));
}

TEST_F(GorvWrapImage, MemoryImagesKeepTheirAlphaAndChannelOrder)
{
    struct Case
    {
        unsigned int eType;
        std::vector<uint32_t> auiPixels;
        std::vector<uint16_t> ausExpected;
        unsigned int uiSize;
    };
    // uiSize counts 4 bytes per pixel plus one per pixel for formats with alpha: 3 times 4 plus 3
    // gives 15, and RGB_8888, having none, gives 12. In the alpha formats the middle pixel is
    // transparent and leaves the green background. RGB_8888 ignores the top byte, so its zero
    // third pixel draws black.
    const Case akCases[] = {
        {CGUICommonEnums::ARGB_8888, {0xFFFF0000, 0x00FFFFFF, 0xFF0000FF}, {cusRed, cusGreen, cusBlue}, 15},
        {CGUICommonEnums::BGRA_8888, {0xFF0000FF, 0x00000000, 0xFFFF0000}, {cusBlue, cusGreen, cusRed}, 15},
        {CGUICommonEnums::RGB_8888, {0x00FF0000, 0x000000FF, 0x00000000}, {cusRed, cusBlue, 0}, 12},
        // Words 0xAABBGGRR (the bytes R, G, B, A): red and blue trade places.
        {CGUICommonEnums::ABGR_8888, {0xFF0000FF, 0x00FFFFFF, 0xFFFF0000}, {cusRed, cusGreen, cusBlue}, 15},
        {CGUICommonEnums::RGBA_8888, {0xFF0000FF, 0x00FFFFFF, 0xFFFF0000}, {cusRed, cusGreen, cusBlue}, 15},
    };
    for (const Case& rkCase : akCases)
    {
        // The background is repainted green each round, so a transparent pixel shows green.
        m_pkWrap->SetForegroundColor(0, 255, 0, 255);
        m_pkWrap->FilledRect(0, 0, 16, 8);
        // This is a copy, so the buffer the load saw can be compared with the original afterwards.
        std::vector<uint32_t> auiPixels(rkCase.auiPixels);
        m_pkWrap->LoadImg(auiPixels.data(), 3, 1, rkCase.eType, ceImage);
        ASSERT_TRUE(m_pkWrap->ImageExists(ceImage)) << rkCase.eType;
        EXPECT_EQ(rkCase.uiSize, m_pkWrap->GetImageSize(ceImage));
        m_pkWrap->BlitImg(ceImage, 4, 2);
        for (unsigned int x = 0; x < 3; ++x)
            EXPECT_EQ(rkCase.ausExpected[x], Pixel(4 + x, 2)) << rkCase.eType << " x " << x;
        // The column just right of the 3-pixel image stays green.
        EXPECT_EQ(cusGreen, Pixel(7, 2));
        EXPECT_EQ(rkCase.auiPixels, auiPixels) << "the caller's memory is left as it was";
        // Unloading frees the slot, so the next format can reuse the same id.
        m_pkWrap->UnloadImg(ceImage);
        EXPECT_FALSE(m_pkWrap->ImageExists(ceImage));
    }
}

TEST_F(GorvWrapImage, MemoryOfOtherFormatsIsRefused)
{
    uint32_t auiPixels[4] = {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000};
    for (unsigned int eType : {unsigned(CGUICommonEnums::ARGB_4444), unsigned(CGUICommonEnums::BGR_565),
                               unsigned(CGUICommonEnums::ALPHA_8)})
    {
        // Each round gets a new capture, so the count of one applies per format.
        zvtest::LogCapture kLog;
        m_pkWrap->LoadImg(auiPixels, 2, 2, eType, ceImage);
        EXPECT_FALSE(m_pkWrap->ImageExists(ceImage)) << eType;
        EXPECT_EQ(1u, kLog.Count("CGfxWrapGorv::LoadImg: Gorv could not load memory.")) << kLog.All();
    }
}

TEST_F(GorvWrapImage, RgbMemoryImageIsBlittedExactly)
{
    // The values are distinct and non-zero, so each copied pixel shows where it came from.
    uint16_t ausPixels[6] = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0F0F, 0xF0F0};
    m_pkWrap->LoadImg(ausPixels, 3, 2, CGUICommonEnums::RGB_565, ceImage);
    EXPECT_EQ(3u, m_pkWrap->GetImgWidth(ceImage));
    EXPECT_EQ(2u, m_pkWrap->GetImgHeight(ceImage));
    // Six pixels at 4 bytes each give 24, the same sizing as the memory images above.
    EXPECT_EQ(24u, m_pkWrap->GetImageSize(ceImage));
    m_pkWrap->SetRenderingOffset(1, 1);
    // Source columns 1 and 2 of both rows go to 4.7, 3.2. These truncate to 4, 3, and the
    // rendering offset of 1, 1 is added, so the pixels land on 5,4 through 6,5.
    m_pkWrap->BlitImgExt(ceImage, 1, 0, 2, 2, 4.7f, 3.2f, 2.0f, 2.0f);
    EXPECT_EQ(0x5678, Pixel(5, 4));
    EXPECT_EQ(0x9ABC, Pixel(6, 4));
    EXPECT_EQ(0x0F0F, Pixel(5, 5));
    EXPECT_EQ(0xF0F0, Pixel(6, 5));
    // Exactly four pixels are non-zero, so nothing else was drawn.
    EXPECT_EQ(4u, 16u * 8u - CountOf(0));
}

TEST_F(GorvWrapImage, PngFromTheResourceFileIsDecodedIntoTheScreenFormatWithItsAlpha)
{
    const uint32_t auiPixels[4] = {0xFFFF0000, 0x00000000, 0xFF0000FF, 0xFF00FF00};
    // This is a 2 by 2 ARGB picture whose top right pixel is fully transparent.
    Serve("img.png", zvtest::PngBytes(auiPixels, 2, 2, true));
    m_pkWrap->LoadImg(Vok_String("img.png"), ceImage);
    ASSERT_TRUE(m_pkWrap->ImageExists(ceImage));
    Dakt_Bitmap* pkImage = m_pkWrap->GetImage(ceImage);
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), pkImage->GetBitmap()->GetType());
    ASSERT_NE(nullptr, pkImage->GetAlpha());
    // Four pixels at 4 bytes plus four alpha bytes give 20.
    EXPECT_EQ(20u, m_pkWrap->GetImageSize(ceImage));

    m_pkWrap->SetForegroundColor(0x10, 0x20, 0x30, 255);
    m_pkWrap->FilledRect(0, 0, 16, 8);
    // The background is read back instead of computed from 0x10, 0x20, 0x30, so the test does not
    // repeat the screen's colour conversion.
    const uint16_t usBack = Pixel(0, 0);
    m_pkWrap->BlitImg(ceImage, 10, 5);
    EXPECT_EQ(cusRed, Pixel(10, 5));
    EXPECT_EQ(usBack, Pixel(11, 5));
    EXPECT_EQ(cusBlue, Pixel(10, 6));
    EXPECT_EQ(cusGreen, Pixel(11, 6));
}

TEST_F(GorvWrapImage, ImageThatCannotBeLoadedLeavesTheSlotEmpty)
{
    // These few bytes do not form a loadable image. The second path in the loop is never served at
    // all.
    Serve("bad.png", std::vector<uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3});
    for (const char* pcPath : {"bad.png", "missing.png"})
    {
        zvtest::LogCapture kLog;
        m_pkWrap->LoadImg(Vok_String(pcPath), ceImage);
        EXPECT_FALSE(m_pkWrap->ImageExists(ceImage));
        // Either failure logs its message exactly once, and the opening message is logged before
        // it.
        EXPECT_EQ(1u, kLog.Count(std::string("CGfxWrapGorv::LoadImg: Gorv could not load image '") + pcPath + "'."))
            << kLog.All();
        EXPECT_TRUE(kLog.Contains(std::string("CGfxWrapGorv::LoadImg: Opening file '") + pcPath + "'..."));
    }
}

TEST_F(GorvWrapImage, TheBlitFitsTheRequest)
{
    std::vector<uint16_t> ausPixels(100 * 50, cusRed);
    m_pkWrap->LoadImg(ausPixels.data(), 100, 50, CGUICommonEnums::RGB_565, ceImage);
    // The all-zero ARGB pixels give this image an alpha channel, so it takes the Alpha form of
    // each blit.
    uint32_t auiArgb[100 * 50] = {};
    const ImageResource_t eAlpha = static_cast<ImageResource_t>(2);
    m_pkWrap->LoadImg(auiArgb, 100, 50, CGUICommonEnums::ARGB_8888, eAlpha);
    struct Case
    {
        bool bSubpixel;
        ImageResource_t eID;
        float x, y, w, h, angle;
        const char* pcCall;
    };
    // A width of 100.4 without subpixel becomes the image's 100, so the call is a plain Blit, and
    // x 10.9 is truncated to 10. With subpixel on, 100.4 is rounded up to 101 and needs
    // StretchBlit. A height of 49.5 becomes 50, but the width 120 still stretches.
    const Case akCases[] = {
        {false, ceImage, 10, 20, 100.4f, 50, 0, "Blit 100 50 0 0 10 20 262144 200"},
        {false, eAlpha, 10.9f, 20, 100.4f, 50, 0, "BlitAlpha 100 50 0 0 10 20 262144 200"},
        {true, ceImage, 10, 20, 100.4f, 50, 0, "StretchBlit 100 50 0 0 101 50 10 20 262144 200"},
        {false, eAlpha, 10, 20, 120, 49.5f, 0, "StretchBlitAlpha 100 50 0 0 120 50 10 20 262144 200"},
        {false, ceImage, 10, 20, 40, 30, 90,
         "RotBlit 100 50 0 0 30 35 1.5707964 262144 0.40000001 0.60000002 0.5 0.5 200"},
        {true, eAlpha, 10.5f, 20, 100, 50, 0, "RotBlitAlpha 100 50 0 0 60.5 45 0 262144 1 1 0.5 0.5 200"},
        {true, ceImage, 10, 20, 100, 50, 0, "Blit 100 50 0 0 10 20 262144 200"},
    };
    for (const Case& rkCase : akCases)
    {
        RecordingTarget& rkTarget = Record();
        // Clearing every round leaves only the one call made for the current case.
        rkTarget.m_aCalls.clear();
        m_pkWrap->SetSubpixelEnabled(rkCase.bSubpixel);
        // Angle 90 becomes a RotBlit about the box centre 30,35 (10 plus 40/2, 20 plus 30/2) at
        // π/2, scaled 0.4 and 0.6 (40/100, 30/50). A half-pixel x with subpixel on becomes a
        // rotation by 0 centred at 60.5,45. Whole coordinates at the exact size fall back to Blit.
        // 262144 is 0x40000, the flags with filtering on, and 200 is the alpha passed in.
        m_pkWrap->BlitImgExt(rkCase.eID, 0, 0, 100, 50, rkCase.x, rkCase.y, rkCase.w, rkCase.h, 200, rkCase.angle,
                             0.5f, 0.5f);
        ASSERT_EQ(1u, rkTarget.m_aCalls.size()) << rkCase.pcCall;
        EXPECT_EQ(rkCase.pcCall, rkTarget.m_aCalls[0]);
    }
}

TEST_F(GorvWrapImage, BlitsOfNoSizeOrUnknownImagesDrawNothing)
{
    std::vector<uint16_t> ausPixels(4 * 4, cusRed);
    m_pkWrap->LoadImg(ausPixels.data(), 4, 4, CGUICommonEnums::RGB_565, ceImage);
    RecordingTarget& rkTarget = Record();
    // In order, the calls have zero source width, zero source height, zero target width, negative
    // target height, an id that was never loaded, a memory blit of zero width and a glyph of zero
    // width. None may reach the target.
    m_pkWrap->BlitImgExt(ceImage, 0, 0, 0, 4, 0, 0, 4, 4, 255, 30.0f, 0.5f, 0.5f);
    m_pkWrap->BlitImgExt(ceImage, 0, 0, 4, 0, 0, 0, 4, 4);
    m_pkWrap->BlitImgExt(ceImage, 0, 0, 4, 4, 0, 0, 0, 4, 255, 30.0f, 0.5f, 0.5f);
    m_pkWrap->BlitImgExt(ceImage, 0, 0, 4, 4, 0, 0, 4, -1);
    m_pkWrap->BlitImgExt(static_cast<ImageResource_t>(3), 0, 0, 4, 4, 0, 0, 4, 4);
    m_pkWrap->BlitMemoryImpl(ausPixels.data(), 0, 0, 0, 4, 0, 0, 4, 4, 255, 0, 0.5f, 0.5f);
    CGUIImageData kGlyph;
    kGlyph.SetWidth(0);
    kGlyph.SetHeight(3);
    m_pkWrap->BlitImgExtImpl(kGlyph, 0, 0);
    EXPECT_TRUE(rkTarget.m_aCalls.empty()) << rkTarget.m_aCalls[0];
}

TEST_F(GorvWrapImage, GlyphIsCoverageInTheForegroundColour)
{
    unsigned char aubGlyph[5 * 7] = {};
    // Full coverage is set at the glyph's top-left corner and at its bottom-right corner, 4,6.
    // Every other pixel stays at zero.
    aubGlyph[0] = 255;
    aubGlyph[5 * 6 + 4] = 255;
    aubGlyph[1] = 0;
    CGUIImageData kGlyph;
    kGlyph.SetWidth(5);
    kGlyph.SetHeight(7);
    kGlyph.SetImageType(CGUICommonEnums::ALPHA_8);
    kGlyph.SetData(aubGlyph);
    kGlyph.SetMemoryType(CGUIImageData::MT_MANAGED_EXTERNAL);
    m_pkWrap->SetForegroundColor(0, 0, 255, 255);
    // The position 3.9, 0.2 truncates to 3, 0, so the two covered pixels land on 3,0 and 7,6 and
    // nothing else turns blue.
    m_pkWrap->BlitImgExtImpl(kGlyph, 3.9f, 0.2f);
    EXPECT_EQ(cusBlue, Pixel(3, 0));
    EXPECT_EQ(cusBlue, Pixel(7, 6));
    EXPECT_EQ(2u, CountOf(cusBlue));

    m_pkWrap->SetForegroundColor(255, 0, 0, 128);
    RecordingTarget& rkTarget = Record();
    // With alpha 128, the glyph becomes one BlitColor call. It carries the colour 16711680
    // (0xFF0000), the truncated target 3,4 and the filtered-blit flags 262144.
    m_pkWrap->BlitImgExtImpl(kGlyph, 3.9f, 4.2f);
    ASSERT_EQ(1u, rkTarget.m_aCalls.size());
    EXPECT_EQ("BlitColor 5 5 5 7 0 0 3 4 128 16711680 262144 128", rkTarget.m_aCalls[0]);
}

TEST_F(GorvWrapImage, RawArgbMemoryIsDrawnWithItsOwnAlpha)
{
    uint32_t auiPixels[4] = {0xFFFF0000, 0x00FF0000, 0xFF0000FF, 0xFF0000FF};
    m_pkWrap->SetForegroundColor(0, 255, 0, 255);
    m_pkWrap->FilledRect(0, 0, 16, 8);
    // The 2 by 2 source is copied to 1,1 at full global alpha. The second pixel has alpha 0 and
    // leaves the green showing, while the others are opaque.
    m_pkWrap->BlitMemoryImpl(auiPixels, 0, 0, 2, 2, 1, 1, 2, 2, 255, 0, 0.5f, 0.5f);
    EXPECT_EQ(cusRed, Pixel(1, 1));
    EXPECT_EQ(cusGreen, Pixel(2, 1));
    EXPECT_EQ(cusBlue, Pixel(1, 2));
    EXPECT_EQ(cusBlue, Pixel(2, 2));
    EXPECT_EQ(0xFF0000FFu, auiPixels[3]) << "the caller's memory is left alone";
}

TEST_F(GorvWrapImage, EmptyClipStopsImageAndGlyphBlits)
{
    std::vector<uint16_t> ausPixels(4 * 4, cusRed);
    m_pkWrap->LoadImg(ausPixels.data(), 4, 4, CGUICommonEnums::RGB_565, ceImage);
    // The clip lies wholly beyond the 16 by 8 screen, so it is empty.
    m_pkWrap->SetCliprect(CGUIRect(50, 50, 60, 60));
    m_pkWrap->BlitImg(ceImage, 0, 0);
    unsigned char aubGlyph[4] = {255, 255, 255, 255};
    CGUIImageData kGlyph;
    kGlyph.SetWidth(2);
    kGlyph.SetHeight(2);
    kGlyph.SetData(aubGlyph);
    kGlyph.SetMemoryType(CGUIImageData::MT_MANAGED_EXTERNAL);
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    m_pkWrap->BlitImgExtImpl(kGlyph, 0, 0);
    EXPECT_EQ(0u, CountOf(cusRed));
}
