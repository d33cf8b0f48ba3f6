// What the two read-only run-length surfaces share.

#include "Gorv_BitmapRGB32RLE.h"

#include "Gorv_PrecompiledImageInfo.h"
#include "Sond_Assert.h"

// Shared by the two run-length surfaces, which pass in their own type. No buffer is allocated.
// acSourceFile names the file reported in this class's debug marks.
Gorv_BitmapRGB32RLE::Gorv_BitmapRGB32RLE(Vok_UInt eType, const char* acSourceFile, Gorv_Screen* pkScreen,
                                         Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT, void* pBitmapBuffer)
    : Gorv_Bitmap(uiWidth, uiHeight, ubBBT), m_acSourceFile(acSourceFile), m_uiImageSize(0)
{
    // The base fields are set directly instead of through AttachBuffer, so the given buffer is
    // adopted as it is.
    m_uiType = eType;
    m_pkScreen = pkScreen;
    m_pkData = pBitmapBuffer;
    if (pBitmapBuffer != nullptr)
    {
        const Gorv_PrecompiledImageInfo* pkInfo = static_cast<const Gorv_PrecompiledImageInfo*>(pBitmapBuffer);
        // When a buffer is given, its image header's width and height replace the constructor's
        // arguments.
        m_uiWidth = pkInfo->uiWidth;
        m_uiHeight = pkInfo->uiHeight;
    }
    else if (ubBBT == Gorv::BBT_ROM)
    {
        Mark(__LINE__);
        // A null ROM buffer asserts. A null buffer of any other type keeps the argument dimensions
        // and has no pixels.
        Sond_Assert(false, "ReadonlyBitmap must contain Data!");
    }
    // The pitch is computed after the header read, so it follows the header width: a header width
    // of 50 gives 200.
    m_uiPitch = m_uiWidth * 4;
}

Gorv_BitmapRGB32RLE::~Gorv_BitmapRGB32RLE()
{
    // The buffer is released through the library with this surface's buffer type. If there is no
    // library, nothing is freed.
    Gorv* pkLibrary = GetLibrary();
    if (pkLibrary != nullptr)
        pkLibrary->FreeBitmapBuffer(m_pkData, m_ubBBT);
}

// Records the stored source file name and the given line, so each assertion that follows reports
// where it came from.
void Gorv_BitmapRGB32RLE::Mark(unsigned uiLine) const
{
    Sond_DebugMark(m_acSourceFile, uiLine);
}

void Gorv_BitmapRGB32RLE::CheckLocked(unsigned uiLine) const
{
    Mark(uiLine);
    Sond_Assert(m_bLocked, "bitmap not locked");
}

// A null alpha bitmap skips the check. Passing a type more than once lets a caller accept fewer
// than three formats.
void Gorv_BitmapRGB32RLE::CheckAlphaType(unsigned uiLine, const Gorv_Bitmap* pkAlpha, Vok_UInt uiType1,
                                         Vok_UInt uiType2, Vok_UInt uiType3) const
{
    if (pkAlpha == nullptr)
        return;
    const Vok_UInt uiType = pkAlpha->GetType();
    Mark(uiLine);
    Sond_Assert(uiType == uiType1 || uiType == uiType2 || uiType == uiType3, "alpha bitmap is not the right type");
}

void Gorv_BitmapRGB32RLE::ReadOnly(unsigned uiLine) const
{
    Mark(uiLine);
    Sond_Assert(false, "ReadOnly, Method not supported");
}

void Gorv_BitmapRGB32RLE::NotSupported(unsigned uiLine) const
{
    Mark(uiLine);
    Sond_Assert(false, "blit not supported");
}

void* Gorv_BitmapRGB32RLE::Lock()
{
    Mark(__LINE__);
    Sond_Assert(!m_bLocked, "bitmap already locked");
    m_bLocked = true;
    return m_pkData;
}

void Gorv_BitmapRGB32RLE::Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt)
{
    m_bLocked = false;
}

// Unless BLIT_NOCLIP is set, a rectangle clipped to nothing returns quietly. Any blit that is left
// then asserts, because nothing can be drawn into this surface.
void Gorv_BitmapRGB32RLE::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte,
                               Gorv_Color)
{
    CheckLocked(__LINE__);
    if (pkSource != nullptr && !(ulFlags & BLIT_NOCLIP) &&
        !ClipBlitrect(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    NotSupported(__LINE__);
}

// No clipping is done first, so every call with a locked surface reaches the not-supported
// assertion.
void Gorv_BitmapRGB32RLE::BlitAlpha(Gorv_Bitmap*, Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                    Vok_Int, Vok_Int, Vok_Flag, Vok_UByte)
{
    CheckLocked(__LINE__);
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                    Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32, Vok_Flag ulFlags,
                                    Vok_UByte)
{
    CheckLocked(__LINE__);
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    if (pkAlpha != nullptr && !(ulFlags & BLIT_NOCLIP) &&
        !ClipBlitrect(pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                     Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32,
                                     Gorv_ColorARGB32, Vok_Flag ulFlags, Vok_UByte)
{
    CheckLocked(__LINE__);
    // Accepts only BM_ALPHA5_2 or BM_ALPHA8, with the A8 type given twice.
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ALPHA5_2, Gorv::BM_ALPHA8, Gorv::BM_ALPHA8);
    if (pkAlpha != nullptr && !(ulFlags & BLIT_NOCLIP) &&
        !ClipBlitrect(pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY))
        return;
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::StretchBlit(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                      Vok_Int, Vok_Int, Vok_Flag, Vok_UByte, Gorv_Color)
{
    CheckLocked(__LINE__);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::StretchBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt,
                                           Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Vok_Flag, Vok_UByte)
{
    CheckLocked(__LINE__);
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                           Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Vok_Flag, Vok_UByte)
{
    CheckLocked(__LINE__);
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                            Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                            Vok_UByte)
{
    CheckLocked(__LINE__);
    // Only BM_ALPHA5_2 passes; the type is repeated in all three slots.
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ALPHA5_2, Gorv::BM_ALPHA5_2, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::RotBlit(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value,
                                  Vok_Value, Vok_Flag, Vok_Value, Vok_Value, Vok_Value, Vok_Value, Vok_UByte,
                                  Gorv_Color)
{
    CheckLocked(__LINE__);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::RotBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                       Vok_Value, Vok_Value, Vok_Value, Vok_Flag, Vok_Value, Vok_Value, Vok_Value,
                                       Vok_Value, Vok_UByte)
{
    CheckLocked(__LINE__);
    CheckAlphaType(__LINE__, pkAlpha, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

void Gorv_BitmapRGB32RLE::RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                                       Vok_Value, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value, Vok_Value,
                                       Vok_Value, Vok_Value, Vok_UByte)
{
    CheckLocked(__LINE__);
    // The type check is applied to the first argument, which this signature names pkSource.
    CheckAlphaType(__LINE__, pkSource, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ALPHA5_2);
    NotSupported(__LINE__);
}

// Empty: unlike every other blit here, it makes no lock check and asserts nothing.
void Gorv_BitmapRGB32RLE::RotBlit2Color(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value,
                                        Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value, Vok_Value,
                                        Vok_Value, Vok_Value, Vok_UByte)
{
}

void Gorv_BitmapRGB32RLE::DrawLine(const Gorv_Vector2&, const Gorv_Vector2&, Gorv_Color, Vok_Flag, Vok_Value,
                                   Vok_Value)
{
    // Drawing calls assert through ReadOnly without first checking the lock.
    ReadOnly(__LINE__);
}

void Gorv_BitmapRGB32RLE::DrawPolygon(const Gorv_Coord2D*, Vok_UInt, Gorv_Color, Vok_Flag)
{
    ReadOnly(__LINE__);
}

void Gorv_BitmapRGB32RLE::DrawDot(Vok_Value, Vok_Value, Vok_Value, Gorv_Color, Vok_Flag)
{
    ReadOnly(__LINE__);
}

void Gorv_BitmapRGB32RLE::Clear(Gorv_Color)
{
    // The lock is checked first, so an unlocked call reports both assertions.
    CheckLocked(__LINE__);
    ReadOnly(__LINE__);
}

void Gorv_BitmapRGB32RLE::FillRect(Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Vok_Flag)
{
    CheckLocked(__LINE__);
    ReadOnly(__LINE__);
}

Gorv_Color Gorv_BitmapRGB32RLE::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    // Packs the channels as 0x00RRGGBB. For example, 0x12, 0x34, 0x56 gives 0x00123456.
    return (static_cast<Vok_UInt>(ubR) << 16) | (static_cast<Vok_UInt>(ubG) << 8) | ubB;
}

bool Gorv_BitmapRGB32RLE::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    // The inverse of ColorFromRGB. The top byte is ignored, and the call always returns true.
    rubR = static_cast<Vok_UByte>(uiColor >> 16);
    rubG = static_cast<Vok_UByte>(uiColor >> 8);
    rubB = static_cast<Vok_UByte>(uiColor);
    return true;
}

bool Gorv_BitmapRGB32RLE::HasAlpha()
{
    // Reads the opaque-colours flag from the image header at the start of the buffer. A null
    // buffer reports no alpha.
    return m_pkData != nullptr && static_cast<const Gorv_PrecompiledImageInfo*>(m_pkData)->bOpaqueColorsOnly == 0;
}

Vok_Int Gorv_BitmapRGB32RLE::DebugFontChar(Vok_UByte, Vok_UInt, Vok_UInt, Gorv_Color)
{
    ReadOnly(__LINE__);
    // Reports a zero return after the read-only assertion, because no character is drawn.
    return 0;
}

void Gorv_BitmapRGB32RLE::RenderPrimitivePoly(void*, Vok_UInt, Vok_UInt, Vok_Flag, Gorv_Color)
{
    ReadOnly(__LINE__);
}
