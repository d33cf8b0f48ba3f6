// The RGB32 surface: construction, locking, colours, clear and fill.
#include "Gorv_BitmapRGB32.h"

#include "Gorv_BlitTable.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Print.h"
#include "Gorv_Screen.h"
#include "Gorv_SurfaceOps.h"
#include "Sond_Assert.h"

namespace
{
// The portable operations instantiated on the RGB32 access class; ColorToRGB, Clear and FillRect
// go through it.
typedef Gorv_SurfaceOps<Gorv_PixelRGB32_Access> Ops;
// The line and dot drawer for this format, instantiated with its last template flag false, where
// the ARGB4444 instance uses true.
typedef Gorv_Linedraw<Gorv_PixelRGB32, Gorv_OffsetRGB32, Gorv_PixelRGB32_Access, false> Lines;
}

// The pitch is four bytes per pixel: a width of 640 gives 2560-byte rows.
Gorv_BitmapRGB32::Gorv_BitmapRGB32(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                                   void* pBitmapBuffer)
    : Gorv_Bitmap(uiWidth, uiHeight, ubBBT)
{
    AttachBuffer(pkScreen, Gorv::BM_RGB32, uiWidth * 4, pBitmapBuffer);
}

Gorv_BitmapRGB32::~Gorv_BitmapRGB32()
{
    FreeBuffer();
}

// Asserts that the surface is not already locked, then returns the pixel pointer. Drawing calls
// that check m_bLocked expect to run between Lock and Unlock.
void* Gorv_BitmapRGB32::Lock()
{
    SOND_ASSERT(!m_bLocked, "bitmap already locked");
    m_bLocked = true;
    return m_pkData;
}

// Only clears the lock flag. The rectangle is ignored, and no pixel scan runs because this format
// has no alpha state to track.
void Gorv_BitmapRGB32::Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt)
{
    m_bLocked = false;
}

Gorv_Color Gorv_BitmapRGB32::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Gorv_PixelRGB32_Access::PixelFromRGB(ubR, ubG, ubB);
}

// The alpha argument is dropped, so this returns exactly what ColorFromRGB returns for the same
// channels.
Gorv_Color Gorv_BitmapRGB32::ColorFromARGB(Vok_UByte /*ubA*/, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Gorv_PixelRGB32_Access::PixelFromRGB(ubR, ubG, ubB);
}

bool Gorv_BitmapRGB32::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    return Ops::ColorToRGB(uiColor, rubR, rubG, rubB);
}

// Unlike the ARGB4444 surface's Clear, this Clear asserts that the surface is locked.
void Gorv_BitmapRGB32::Clear(Gorv_Color clColor)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    Ops::Clear(this, clColor);
}

void Gorv_BitmapRGB32::FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1,
                                Gorv_ColorARGB32 clColor, Vok_Flag ulFlags)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Uses Ops::FillRect with its default template arguments.
    Ops::FillRect(this, uiWidth, uiHeight, iX1, iY1, clColor, ulFlags);
}

Vok_Int Gorv_BitmapRGB32::DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor)
{
    return Gorv_DebugFont_Print<Gorv_PixelRGB32_Access>::Blit_Char(
        this, ubChar, uiX, uiY, kColor);
}

void Gorv_BitmapRGB32::DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                Vok_Flag ulFlags, Vok_Value vStartWidth, Vok_Value vEndWidth)
{
    // A zero end width means a constant-width line at the start width.
    if (vEndWidth == 0.0f)
        vEndWidth = vStartWidth;
    Lines::DrawLine(this, kStart, kEnd, kColor, ulFlags, vStartWidth, vEndWidth);
}

void Gorv_BitmapRGB32::DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor,
                                   Vok_Flag ulFlags)
{
    // Forwards to the polygon filler with 8 as the vertex pitch.
    RenderPrimitivePoly((void*)pkVertices, uiCount, 8, ulFlags, kColor);
}

void Gorv_BitmapRGB32::DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                               Vok_Flag uiFlags)
{
    Lines::DrawDot(this, vCenterX, vCenterY, vRadius, kColor, uiFlags);
}

// The blits, stretches and rotations: entries into their tables.
GORV_SURFACE_BLITS(Gorv_BitmapRGB32)
