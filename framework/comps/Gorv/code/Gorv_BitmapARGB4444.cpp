// The ARGB4444 surface: construction, locking with the opacity scan, colours,
// clear and fill.
#include "Gorv_BitmapARGB4444.h"

#include "Gorv_BlitTable.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Print.h"
#include "Gorv_Screen.h"
#include "Gorv_SurfaceOps.h"
#include "Sond_Assert.h"

namespace
{
typedef Gorv_SurfaceOps<Gorv_PixelARGB4444_Access> Ops;
typedef Gorv_Linedraw<Gorv_PixelARGB4444, Gorv_OffsetARGB4444, Gorv_PixelARGB4444_Access, true> Lines;
typedef Gorv_PixelARGB4444_Access Access;
} // namespace

// Starts with m_bHasAlpha set to true, so HasAlpha reports possible translucency until the first
// Unlock has scanned the pixels. The pitch is two bytes per pixel: a width of 100 gives 200-byte
// rows.
Gorv_BitmapARGB4444::Gorv_BitmapARGB4444(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                         Vok_UByte ubBBT, void* pBitmapBuffer)
    : Gorv_Bitmap(uiWidth, uiHeight, ubBBT), m_bHasAlpha(true)
{
    AttachBuffer(pkScreen, Gorv::BM_ARGB4444, uiWidth * 2, pBitmapBuffer);
}

Gorv_BitmapARGB4444::~Gorv_BitmapARGB4444()
{
    FreeBuffer();
}

// Asserts that the surface is not already locked, then hands out the raw pixel pointer. Each Lock
// must be paired with Unlock, and Unlock is where the alpha state is recomputed.
void* Gorv_BitmapARGB4444::Lock()
{
    SOND_ASSERT(!m_bLocked, "bitmap already locked");
    m_bLocked = true;
    return m_pkData;
}

// The rectangle arguments are ignored. Every Unlock rescans the whole surface to decide whether
// any pixel is translucent, so the cost grows with the surface size, not with what was drawn.
void Gorv_BitmapARGB4444::Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt)
{
    m_bLocked = false;
    // The flag is cleared before the scan. A null buffer, or a surface where every pixel is
    // opaque, leaves it false.
    m_bHasAlpha = false;
    if (m_pkData == nullptr)
        return;
    const Vok_UByte* pubRow = (const Vok_UByte*)m_pkData;
    // Rows advance by m_uiPitch bytes rather than by width, so any padding at the end of a row is
    // stepped over and never tested.
    for (Vok_UInt y = 0; y < m_uiHeight; ++y, pubRow += m_uiPitch)
    {
        const Gorv_PixelARGB4444* pusPixel = (const Gorv_PixelARGB4444*)pubRow;
        for (Vok_UInt x = 0; x < m_uiWidth; ++x)
        {
            // A 16-bit pixel below 0xF000 has its top nibble under 0xF. For example, 0xEFFF counts
            // as translucent, while 0xF000 (opaque black) does not. The scan stops at the first
            // such pixel.
            if (pusPixel[x] < 0xF000)
            {
                m_bHasAlpha = true;
                return;
            }
        }
    }
}

// Returns the result of the last Unlock scan, or true if the surface has not yet been unlocked.
bool Gorv_BitmapARGB4444::HasAlpha()
{
    return m_bHasAlpha;
}

Gorv_Color Gorv_BitmapARGB4444::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Access::PixelFromRGB(ubR, ubG, ubB);
}

Gorv_Color Gorv_BitmapARGB4444::ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    // Builds the opaque pixel from the colour channels first, then folds ubA into it through the
    // access class.
    return Access::ColorAndAlphaToPixel(Access::PixelFromRGB(ubR, ubG, ubB), ubA);
}

bool Gorv_BitmapARGB4444::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    return Ops::ColorToRGB(uiColor, rubR, rubG, rubB);
}

void Gorv_BitmapARGB4444::Clear(Gorv_Color clColor)
{
    Ops::Clear(this, clColor);
}

// The lock is checked here. The fill itself is the portable Ops member, instantiated with its
// template flag false.
void Gorv_BitmapARGB4444::FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1,
                                   Gorv_ColorARGB32 clColor, Vok_Flag ulFlags)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The format has no fill loops: the portable fill in every render state.
    Ops::FillRect<false>(this, uiWidth, uiHeight, iX1, iY1, clColor, ulFlags);
}

Vok_Int Gorv_BitmapARGB4444::DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor)
{
    return Gorv_DebugFont_Print<Gorv_PixelARGB4444_Access>::Blit_Char(
        this, ubChar, uiX, uiY, kColor);
}

void Gorv_BitmapARGB4444::DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor,
                                   Vok_Flag ulFlags, Vok_Value vStartWidth, Vok_Value vEndWidth)
{
    // An end width of zero means the line keeps its start width. A call with widths 3 and 0 draws
    // a constant width of 3.
    if (vEndWidth == 0.0f)
        vEndWidth = vStartWidth;
    Lines::DrawLine(this, kStart, kEnd, kColor, ulFlags, vStartWidth, vEndWidth);
}

void Gorv_BitmapARGB4444::DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor,
                                      Vok_Flag ulFlags)
{
    // Forwards the vertex array to the polygon filler with 8 as the pitch between vertices.
    // ulFlags and kColor are passed in swapped order to match RenderPrimitivePoly's signature.
    RenderPrimitivePoly((void*)pkVertices, uiCount, 8, ulFlags, kColor);
}

void Gorv_BitmapARGB4444::DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                                  Vok_Flag uiFlags)
{
    Lines::DrawDot(this, vCenterX, vCenterY, vRadius, kColor, uiFlags);
}

// The blits, stretches and rotations: entries into their tables.
GORV_SURFACE_BLITS(Gorv_BitmapARGB4444)
