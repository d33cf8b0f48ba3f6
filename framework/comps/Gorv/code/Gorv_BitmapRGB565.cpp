// The RGB565 surface: construction, locking, colours, clear and fill.
#include "Gorv_BitmapRGB565.h"

#include "Gorv_BlitTable.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Print.h"
#include "Gorv_Screen.h"
#include "Gorv_SurfaceOps.h"
#include "Sond_Assert.h"
#include "Vok_Memory.h"

#include <cwchar>

namespace
{
// Ops is the generic surface-operation set built over the RGB565 access class. Clear and
// ColorToRGB below go through it, so they share its pixel packing with every other user of that
// access class.
typedef Gorv_SurfaceOps<Gorv_PixelRGB565_Access> Ops;
// Lines is the line drawer built over the RGB565 pixel, offset and access types. DrawLine and
// DrawDot both go through it.
typedef Gorv_Linedraw<Gorv_PixelRGB565, Gorv_OffsetRGB565, Gorv_PixelRGB565_Access, false> Lines;
}

// The base class records width, height and buffer type. The body then attaches the pixel memory,
// so m_pkData and m_uiPitch are set before any other member can run.
Gorv_BitmapRGB565::Gorv_BitmapRGB565(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                                     void* pBitmapBuffer)
    : Gorv_Bitmap(uiWidth, uiHeight, ubBBT)
{
    // The pitch is two bytes per pixel with no row padding. For example, a 320-pixel-wide surface
    // gets 640-byte rows, and every PixelAt and loop call in this class steps rows by that pitch.
    AttachBuffer(pkScreen, Gorv::BM_RGB565, 2 * uiWidth, pBitmapBuffer);
}

Gorv_BitmapRGB565::~Gorv_BitmapRGB565()
{
    // FreeBuffer is the counterpart of the AttachBuffer call made in the constructor.
    FreeBuffer();
}

// Lock and Unlock bracket drawing. FillRect, the blits, the stretches and the rotations assert
// m_bLocked, so callers must Lock first. A second Lock before Unlock asserts.
void* Gorv_BitmapRGB565::Lock()
{
    SOND_ASSERT(!m_bLocked, "bitmap already locked");
    m_bLocked = true;
    return m_pkData;
}

// The dirty rectangle is ignored. Unlock only clears the flag, which allows the next Lock.
void Gorv_BitmapRGB565::Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt)
{
    m_bLocked = false;
}

Gorv_Color Gorv_BitmapRGB565::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Gorv_PixelRGB565_Access::PixelFromRGB(ubR, ubG, ubB);
}

Gorv_Color Gorv_BitmapRGB565::ColorFromARGB(Vok_UByte /*ubA*/, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    // RGB565 has no alpha bits, so the alpha byte is dropped and the result equals ColorFromRGB
    // for the same red, green and blue.
    return ColorFromRGB(ubR, ubG, ubB);
}

bool Gorv_BitmapRGB565::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    return Ops::ColorToRGB(uiColor, rubR, rubG, rubB);
}

void Gorv_BitmapRGB565::Clear(Gorv_Color clColor)
{
    // Unlike FillRect, Clear does not assert that the surface is locked.
    Ops::Clear(this, clColor);
}

void Gorv_BitmapRGB565::FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1,
                                 Gorv_ColorARGB32 clColor, Vok_Flag ulFlags)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    Ops::FillRect(this, uiWidth, uiHeight, iX1, iY1, clColor, ulFlags);
}

Vok_Int Gorv_BitmapRGB565::DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor)
{
    return Gorv_DebugFont_Print<Gorv_PixelRGB565_Access>::Blit_Char(
        this, ubChar, uiX, uiY, kColor);
}

void Gorv_BitmapRGB565::DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                 Vok_Flag ulFlags, Vok_Value vStartWidth, Vok_Value vEndWidth)
{
    // An end width of 0 means "same as the start". For example, start 3 and end 0 draws a line
    // that is 3 wide along its whole length.
    if (vEndWidth == 0.0f)
        vEndWidth = vStartWidth;
    Lines::DrawLine(this, kStart, kEnd, kColor, ulFlags, vStartWidth, vEndWidth);
}

void Gorv_BitmapRGB565::DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor,
                                    Vok_Flag ulFlags)
{
    // The vertex array goes through untyped, with 8 as its pitch. RenderPrimitivePoly (in the
    // polygon file) hands both to the polygon filler.
    RenderPrimitivePoly((void*)pkVertices, uiCount, 8, ulFlags, kColor);
}

void Gorv_BitmapRGB565::DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                                Vok_Flag uiFlags)
{
    // DrawDot is passed straight to the line drawer, with no lock check here.
    Lines::DrawDot(this, vCenterX, vCenterY, vRadius, kColor, uiFlags);
}

// The blits, stretches and rotations: entries into their tables.
GORV_SURFACE_BLITS(Gorv_BitmapRGB565)
