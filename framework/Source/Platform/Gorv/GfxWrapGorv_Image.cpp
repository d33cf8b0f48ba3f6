// The graphics wrapper's image table: loading from the resource file and from
// caller memory, sizes, and the blits of images, raw ARGB32 memory and glyphs.

#include "GUIBitmapPlane_Gorv.h"
#include "GUIComponentManager.h"
#include "GUIImageData.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "GfxWrapGorv.h"
#include "GfxWrapGorvSupport.h"
#include "Vok_File.h"
#include "Vok_String.h"

#include <cmath>

using GfxWrapGorvSupport::TruncToInt;

namespace
{
// Names this source in the error lines that CGUITrace::Log writes.
const char* const kpcSource = "framework/Source/Platform/Gorv/GfxWrapGorv_Image";

// Image ID -77 is table index 0.
const Vok_Int ciImageIndexOffset = 77;

// Degrees to radians (pi / 180). BlitImage hands its angle to RotBlit and RotBlitAlpha in radians.
const float cvDegToRad = 0.017453292f;

// The surface format of caller memory of a GUI pixel format, or 0 where the
// memory cannot be drawn: a 32-bit surface reads each pixel as one 32-bit word
// 0xAARRGGBB (ARGB32) or 0x..RRGGBB (RGB32) of the little-endian target, which
// is the byte order B, G, R, A of BGRA_8888 and the word order of ARGB_8888.
// ABGR_8888 (words 0xAABBGGRR) and RGBA_8888 (the bytes R, G, B, A: the same
// words) become ARGB32 too, through a converted copy (SwapsRedAndBlue).
Vok_UInt MemoryImageFormat(Vok_UInt eImageType)
{
    switch (eImageType)
    {
    case CGUICommonEnums::RGB_565:
        return Gorv::BM_RGB565;
    case CGUICommonEnums::ARGB_8888:
    case CGUICommonEnums::BGRA_8888:
    case CGUICommonEnums::ABGR_8888:
    case CGUICommonEnums::RGBA_8888:
        return Gorv::BM_ARGB32;
    case CGUICommonEnums::RGB_8888:
        return Gorv::BM_RGB32;
    // Every other GUI type gives 0. LoadImgImpl then leaves the slot empty and logs an error.
    default:
        return 0;
    }
}

// Memory whose red and blue sit the other way round than in an ARGB32 word.
bool SwapsRedAndBlue(Vok_UInt eImageType)
{
    return (eImageType == CGUICommonEnums::ABGR_8888) || (eImageType == CGUICommonEnums::RGBA_8888);
}

// An ARGB32 surface of the library's own holding the caller's words with red
// and blue exchanged; the caller's memory is only read. Null when the surface
// cannot be made.
Gorv_Bitmap* RedBlueSwappedCopy(Gorv_Screen* pkScreen, const void* pkMemory, Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    // BBT_GORV with no memory asks the screen for a surface that holds its own pixels; the
    // caller's words are copied into it below.
    Gorv_Bitmap* pkBitmap = pkScreen->CreateBitmap(Gorv::BM_ARGB32, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
    // A surface with no pixel storage cannot take the copy, so it is released and the call fails
    // as if none had been made.
    if ((pkBitmap != nullptr) && (pkBitmap->GetData() == nullptr))
    {
        pkBitmap->Release();
        pkBitmap = nullptr;
    }
    if (pkBitmap == nullptr)
    {
        return nullptr;
    }
    const Vok_UInt* puiFrom = static_cast<const Vok_UInt*>(pkMemory);
    Vok_UInt* puiTo = static_cast<Vok_UInt*>(pkBitmap->GetData());
    // The count is taken in size_t so that the product of two 32-bit sizes is not cut short. The
    // caller's memory must hold that many packed 32-bit words, one row after another with no
    // padding.
    const size_t tCount = static_cast<size_t>(uiWidth) * uiHeight;
    for (size_t i = 0; i < tCount; ++i)
    {
        const Vok_UInt uiWord = puiFrom[i];
        // Alpha and green stay where they are, and the low byte and the third byte trade places:
        // 0x11223344 becomes 0x11443322.
        puiTo[i] = (uiWord & 0xFF00FF00u) | ((uiWord >> 16) & 0xFFu) | ((uiWord & 0xFFu) << 16);
    }
    return pkBitmap;
}
} // namespace

// Image IDs are shifted so that ID -77 lands on slot 0 and ID -70 on slot 7. An ID below -77 wraps
// to a huge unsigned index, which each bounds check in this file rejects.
Vok_UInt CGfxWrapGorv::ImageIndex(ImageResource_t eID)
{
    return static_cast<Vok_UInt>(static_cast<Vok_Int>(eID) + ciImageIndexOffset);
}

bool CGfxWrapGorv::ImageExists(ImageResource_t eID)
{
    return GetImage(eID) != nullptr;
}

Dakt_Bitmap* CGfxWrapGorv::GetImage(ImageResource_t eID)
{
    const Vok_UInt uiIndex = ImageIndex(eID);
    // The index must lie under both the count set by SetNOFImagesImpl and the table's own size.
    if ((uiIndex >= m_uiNOFImages) || (uiIndex >= m_pImage.GetQuantity()))
    {
        return nullptr;
    }
    Dakt_Bitmap* pkImage = m_pImage[uiIndex];
    // A slot holding an image with no bitmap counts as empty, so callers never get an image they
    // cannot draw.
    if ((pkImage == nullptr) || (pkImage->GetBitmap() == nullptr))
    {
        return nullptr;
    }
    return pkImage;
}

unsigned int CGfxWrapGorv::GetImgWidthImpl(const ImageResource_t& eID) const
{
    // GetImage is not const but only reads the table, so the const size getters call it through a
    // cast. A missing image has width (and height) 0.
    Dakt_Bitmap* pkImage = const_cast<CGfxWrapGorv*>(this)->GetImage(eID);
    return (pkImage != nullptr) ? pkImage->GetBitmap()->GetWidth() : 0;
}

unsigned int CGfxWrapGorv::GetImgHeightImpl(const ImageResource_t& eID) const
{
    Dakt_Bitmap* pkImage = const_cast<CGfxWrapGorv*>(this)->GetImage(eID);
    return (pkImage != nullptr) ? pkImage->GetBitmap()->GetHeight() : 0;
}

unsigned int CGfxWrapGorv::GetImageSize(const ImageResource_t& eID)
{
    Dakt_Bitmap* pkImage = GetImage(eID);
    if (pkImage == nullptr)
    {
        return 0;
    }
    // Example: a 10 x 20 image gives 200 pixels, so a size of 1000 with an alpha plane and 800
    // without one. A missing image gives 0.
    const unsigned int uiPixels = pkImage->GetBitmap()->GetWidth() * pkImage->GetBitmap()->GetHeight();
    return pkImage->HasAlpha() ? uiPixels * 5 : uiPixels * 4;
}

bool CGfxWrapGorv::SetNOFImagesImpl(unsigned int uiNOFImages)
{
    // The table only grows. An equal or smaller count is refused and nothing changes.
    if (uiNOFImages <= m_uiNOFImages)
    {
        return false;
    }
    const Vok_UInt uiOld = m_pImage.GetQuantity();
    if (!m_pImage.SetQuantity(uiNOFImages, true))
    {
        // The count stays; the caller sees a refusal, and the log says why.
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxWrapGorv::SetNOFImagesImpl: Not enough memory for ") + Vok_String(uiNOFImages) +
                           " images.\n",
                       kpcSource, Vok_String(__LINE__));
        return false;
    }
    m_uiNOFImages = uiNOFImages;
    // Slots added by the resize start empty, so GetImage and the loaders see them as free.
    for (Vok_UInt i = uiOld; i < uiNOFImages; ++i)
    {
        m_pImage[i] = nullptr;
    }
    return true;
}

void CGfxWrapGorv::LoadImgImpl(const Vok_String& kPath, const ImageResource_t& eID)
{
    CGUITrace::Log("DEBUG: ", Vok_String("CGfxWrapGorv::LoadImg: Opening file '") + kPath + "'...\n", "", "");
    const Vok_UInt uiIndex = ImageIndex(eID);
    // Only the table's size bounds the slot here. An ID outside it is ignored without a log line.
    if (uiIndex >= m_pImage.GetQuantity())
    {
        return;
    }
    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = rkFiles.Open(kPath, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    Gorv_Screen* pkScreen = GetScreen();
    if (pkFile != nullptr)
    {
        // The new image goes into the slot before loading, so the check below handles in one place
        // a load that gave no bitmap.
        Dakt_Bitmap* pkImage = new Dakt_Bitmap(true);
        m_pImage[uiIndex] = pkImage;
        if ((pkImage != nullptr) && (pkScreen != nullptr))
        {
            Dakt::Load_Img(pkFile, pkScreen, pkImage, pkScreen->GetType(), Gorv::BM_ALPHA8, 0, 0, 0);
        }
        pkFile->Reset();
        rkFiles.Close(pkFile);
    }
    // When the file did not open, this tests what the slot held before. Any entry without a bitmap
    // is deleted and the slot emptied, so the table never keeps an undrawable image.
    Dakt_Bitmap* pkImage = m_pImage[uiIndex];
    if ((pkImage == nullptr) || (pkImage->GetBitmap() == nullptr))
    {
        CGUITrace::Log("ERROR: ", Vok_String("CGfxWrapGorv::LoadImg: Gorv could not load image '") + kPath + "'.\n",
                       kpcSource, Vok_String(__LINE__));
        delete pkImage;
        m_pImage[uiIndex] = nullptr;
    }
}

void CGfxWrapGorv::LoadImgImpl(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                               const unsigned int& eImageType, const ImageResource_t& eID)
{
    CGUITrace::Log("DEBUG: ", "CGfxWrapGorv::LoadImg: Loading memory...\n", "", "");
    const Vok_UInt uiIndex = ImageIndex(eID);
    if (uiIndex >= m_pImage.GetQuantity())
    {
        return;
    }
    // This follows the same pattern as the file load: the slot gets the image first, and the check
    // at the end empties it on any failure. That includes a null pkMemory and an eImageType that
    // MemoryImageFormat maps to 0.
    Dakt_Bitmap* pkImage = new Dakt_Bitmap(true);
    m_pImage[uiIndex] = pkImage;
    Gorv_Screen* pkScreen = GetScreen();
    const Vok_UInt uiFormat = MemoryImageFormat(eImageType);
    if ((pkImage != nullptr) && (pkScreen != nullptr) && (uiFormat != 0) && (pkMemory != nullptr))
    {
        // ABGR_8888 and RGBA_8888 are drawn from a swapped copy the screen owns. The other formats
        // get a BBT_RAM surface over the caller's memory.
        pkImage->SetBitmap(SwapsRedAndBlue(eImageType)
                               ? RedBlueSwappedCopy(pkScreen, pkMemory, uiWidth, uiHeight)
                               : pkScreen->CreateBitmap(uiFormat, uiWidth, uiHeight, Gorv::BBT_RAM, pkMemory));
        // Memory images carry no separate alpha plane.
        pkImage->SetAlpha(nullptr);
    }
    if ((pkImage == nullptr) || (pkImage->GetBitmap() == nullptr))
    {
        CGUITrace::Log("ERROR: ", "CGfxWrapGorv::LoadImg: Gorv could not load memory.\n", kpcSource,
                       Vok_String(__LINE__));
        delete pkImage;
        m_pImage[uiIndex] = nullptr;
    }
}

void CGfxWrapGorv::UnloadImg(const ImageResource_t& eID)
{
    Dakt_Bitmap* pkImage = GetImage(eID);
    if (pkImage == nullptr)
    {
        return;
    }
    // The slot is cleared before the image is deleted. An ID with no drawable image is ignored.
    m_pImage[ImageIndex(eID)] = nullptr;
    delete pkImage;
}

void CGfxWrapGorv::BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiAbsSrcX,
                                  const unsigned int& uiAbsSrcY, const unsigned int& uiSrcWidth,
                                  const unsigned int& uiSrcHeight, const float& vAbsDestX, const float& vAbsDestY,
                                  const float& vDestWidth, const float& vDestHeight, const unsigned char& ubAlpha,
                                  const float& vAngle, const float& vRotCenterX, const float& vRotCenterY)
{
    Dakt_Bitmap* pkImage = GetImage(eID);
    if (pkImage == nullptr)
    {
        return;
    }
    // Drawing goes through BlitImage, which BlitMemoryImpl shares.
    BlitImage(*pkImage, uiAbsSrcX, uiAbsSrcY, uiSrcWidth, uiSrcHeight, vAbsDestX, vAbsDestY, vDestWidth, vDestHeight,
              ubAlpha, vAngle, vRotCenterX, vRotCenterY);
}

void CGfxWrapGorv::BlitImage(const Dakt_Bitmap& rkImage, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiSrcWidth,
                             Vok_UInt uiSrcHeight, float vDestX, float vDestY, float vDestWidth, float vDestHeight,
                             Vok_UByte ubAlpha, float vAngle, float vRotCenterX, float vRotCenterY)
{
    // A blit of no width or height draws nothing (and scales by nothing).
    if (m_bClipEmpty || (m_pkRenderBitmap == nullptr) || (uiSrcWidth == 0) || (uiSrcHeight == 0) ||
        !(vDestWidth > 0.0f) || !(vDestHeight > 0.0f))
    {
        // Also reached for a NaN destination size, because every comparison with NaN is false and
        // the negated tests therefore reject it. It is reached too while the clip area is empty or
        // no render target is set.
        return;
    }
    Gorv_Bitmap* pkBitmap = rkImage.GetBitmap();
    Gorv_Bitmap* pkAlpha = rkImage.GetAlpha();
    const bool bHasAlpha = rkImage.HasAlpha();
    // The unturned blits take the destination corner as the integers TruncToInt makes of it.
    const Vok_Int iDestX = TruncToInt(vDestX);
    const Vok_Int iDestY = TruncToInt(vDestY);
    // Subpixel placement applies only when it is enabled and the position has a fractional part.
    // Such a blit takes the rotating path below even at angle 0.
    const bool bSubpixel = m_bSubpixelEnabled && ((vDestX != static_cast<float>(iDestX)) ||
                                                  (vDestY != static_cast<float>(iDestY)));
    // With subpixel drawing, any size that differs from the source counts as stretched. Without
    // it, only the integer TruncToInt makes of the size is compared, so 10.5 over a 10-pixel
    // source is stretched in the first case and, where TruncToInt gives 10, not in the second.
    bool bStretched = false;
    if (m_bSubpixelEnabled)
    {
        bStretched = (vDestWidth != static_cast<float>(uiSrcWidth)) || (vDestHeight != static_cast<float>(uiSrcHeight));
    }
    else
    {
        bStretched = (static_cast<Vok_UInt>(TruncToInt(vDestWidth)) != uiSrcWidth) ||
                     (static_cast<Vok_UInt>(TruncToInt(vDestHeight)) != uiSrcHeight);
    }

    if ((vAngle == 0.0f) && !bSubpixel)
    {
        if (!bStretched)
        {
            // The two-plane blit is chosen whenever the image has an alpha plane. ubAlpha is
            // passed to both kinds.
            if (bHasAlpha)
            {
                m_pkRenderBitmap->BlitAlpha(pkBitmap, pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDestX, iDestY,
                                            m_uiBlitFlags, ubAlpha);
            }
            else
            {
                m_pkRenderBitmap->Blit(pkBitmap, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, iDestX, iDestY,
                                       m_uiBlitFlags, ubAlpha, 0);
            }
            return;
        }
        // The size is rounded up before truncating so that a fractional destination is covered:
        // 10.2 becomes 11 pixels.
        const Vok_UInt uiDestWidth = static_cast<Vok_UInt>(TruncToInt(std::ceil(vDestWidth)));
        const Vok_UInt uiDestHeight = static_cast<Vok_UInt>(TruncToInt(std::ceil(vDestHeight)));
        if (bHasAlpha)
        {
            m_pkRenderBitmap->StretchBlitAlpha(pkBitmap, pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY,
                                               uiDestWidth, uiDestHeight, iDestX, iDestY, m_uiBlitFlags, ubAlpha);
        }
        else
        {
            m_pkRenderBitmap->StretchBlit(pkBitmap, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDestWidth,
                                          uiDestHeight, iDestX, iDestY, m_uiBlitFlags, ubAlpha, 0);
        }
        return;
    }

    // The rotation point is given as fractions of the destination size: with vDestX 100,
    // vDestWidth 40 and vRotCenterX 0.5 it lies at x 120.
    const float vRotX = vDestX + vDestWidth * vRotCenterX;
    const float vRotY = vDestY + vDestHeight * vRotCenterY;
    const float vRadians = vAngle * cvDegToRad;
    // The rotating blits take scale factors rather than a size: 40 pixels wide over a 20-pixel
    // source gives 2.
    const float vStretchX = vDestWidth / static_cast<float>(uiSrcWidth);
    const float vStretchY = vDestHeight / static_cast<float>(uiSrcHeight);
    if (bHasAlpha)
    {
        m_pkRenderBitmap->RotBlitAlpha(pkBitmap, pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, vRotX, vRotY,
                                       vRadians, m_uiBlitFlags, vStretchX, vStretchY, vRotCenterX, vRotCenterY,
                                       ubAlpha);
    }
    else
    {
        m_pkRenderBitmap->RotBlit(pkBitmap, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, vRotX, vRotY, vRadians,
                                  m_uiBlitFlags, vStretchX, vStretchY, vRotCenterX, vRotCenterY, ubAlpha, 0);
    }
}

void CGfxWrapGorv::BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY)
{
    const Vok_UInt uiWidth = kImageData.GetWidth();
    const Vok_UInt uiHeight = kImageData.GetHeight();
    if (m_bClipEmpty || (m_pkRenderBitmap == nullptr) || (m_pkModifyableGlyphBitmap == nullptr) ||
        (kImageData.GetData() == nullptr) || (uiWidth == 0) || (uiHeight == 0))
    {
        return;
    }
    // The shared glyph surface is pointed at the caller's 8-bit coverage with a pitch equal to the
    // width, so the data must be packed rows of uiWidth bytes.
    m_pkModifyableGlyphBitmap->Set(Gorv::BM_ALPHA8, uiWidth, uiHeight, Gorv::BBT_ROM, kImageData.GetData(), uiWidth);
    // The coverage is tinted with m_uiColor, whose top byte serves as the global alpha. The
    // position is truncated and nothing is scaled.
    m_pkRenderBitmap->BlitColor(m_pkModifyableGlyphBitmap, uiWidth, uiHeight, 0, 0, TruncToInt(vAbsX),
                                TruncToInt(vAbsY), m_uiColor, m_uiBlitFlags, static_cast<Vok_UByte>(m_uiColor >> 24));
}

void CGfxWrapGorv::BlitMemoryImpl(void* pkMemory, const unsigned int& uiSrcX, const unsigned int& uiSrcY,
                                  const unsigned int& uiSrcWidth, const unsigned int& uiSrcHeight,
                                  const float& vDestX, const float& vDestY, const float& vDestWidth,
                                  const float& vDestHeight, const unsigned char& ubAlpha, const float& vAngle,
                                  const float& vRotCenterX, const float& vRotCenterY)
{
    Gorv_Screen* pkScreen = GetScreen();
    if ((pkMemory == nullptr) || (pkScreen == nullptr) || (uiSrcWidth == 0) || (uiSrcHeight == 0))
    {
        return;
    }
    // The memory is read as ARGB32 of exactly uiSrcWidth x uiSrcHeight, whatever its real format.
    // It is wrapped in a temporary image that lives only for this blit.
    Dakt_Bitmap* pkImage = new Dakt_Bitmap(true);
    if (pkImage == nullptr)
    {
        return;
    }
    pkImage->SetBitmap(pkScreen->CreateBitmap(Gorv::BM_ARGB32, uiSrcWidth, uiSrcHeight, Gorv::BBT_RAM, pkMemory));
    pkImage->SetAlpha(nullptr);
    if (pkImage->GetBitmap() != nullptr)
    {
        BlitImage(*pkImage, uiSrcX, uiSrcY, uiSrcWidth, uiSrcHeight, vDestX, vDestY, vDestWidth, vDestHeight, ubAlpha,
                  vAngle, vRotCenterX, vRotCenterY);
    }
    // The temporary is deleted after drawing, and also when the screen could not make a surface.
    delete pkImage;
}

CGUIBitmapPlane* CGfxWrapGorv::CreateGfxDependentBitmap(GUIBitmapPlaneID_t uiNewBitmapID,
                                                        const CGUIObject& rkParentObject, const float& vWidth,
                                                        const float& vHeight)
{
    return new CGUIBitmapPlane_Gorv(uiNewBitmapID, rkParentObject, vWidth, vHeight);
}
