// The RGB32 surface: construction, locking, colours, clear and fill.
#include "Gorv_BitmapRGB32.h"

#include "Gorv_Blit.h"
#include "Gorv_Print.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "neonloops.h"

namespace
{
typedef Gorv_Blit<Gorv_PixelRGB32, Gorv_OffsetRGB32, Gorv_PixelRGB32_Access, Gorv_PixelRGB32, Gorv_OffsetRGB32,
                  Gorv_PixelRGB32_Access>
    BlitRGB32;
}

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

void* Gorv_BitmapRGB32::Lock()
{
    SOND_ASSERT(!m_bLocked, "bitmap already locked");
    m_bLocked = true;
    return m_pkData;
}

void Gorv_BitmapRGB32::Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt)
{
    m_bLocked = false;
}

Gorv_Color Gorv_BitmapRGB32::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Gorv_PixelRGB32_Access::PixelFromRGB(ubR, ubG, ubB);
}

Gorv_Color Gorv_BitmapRGB32::ColorFromARGB(Vok_UByte /*ubA*/, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return Gorv_PixelRGB32_Access::PixelFromRGB(ubR, ubG, ubB);
}

bool Gorv_BitmapRGB32::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    rubR = Gorv_PixelRGB32_Access::RedFromPixel(uiColor);
    rubG = Gorv_PixelRGB32_Access::GreenFromPixel(uiColor);
    rubB = Gorv_PixelRGB32_Access::BlueFromPixel(uiColor);
    return true;
}

void Gorv_BitmapRGB32::Clear(Gorv_Color clColor)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    if (m_pkData == nullptr)
        return;
    Vok_UByte* pubRow = (Vok_UByte*)m_pkData;
    for (Vok_UInt y = 0; y < m_uiHeight; ++y, pubRow += m_uiPitch)
    {
        Gorv_OffsetRGB32 kPixel = (Gorv_OffsetRGB32)pubRow;
        Gorv_PixelRGB32_Access::PutSpan(kPixel, clColor, (Vok_Int)m_uiWidth);
    }
}

void Gorv_BitmapRGB32::FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1,
                                Gorv_ColorARGB32 clColor, Vok_Flag ulFlags)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // A surface whose buffer could not be had has nothing to fill.
    if (m_pkData == nullptr)
        return;
    if ((ulFlags & BLIT_NOCLIP) == 0 && !ClipFillrect(uiWidth, uiHeight, iX1, iY1))
        return;
    const Vok_UInt uiAlpha = clColor >> 24;
    if ((ulFlags & BLIT_COLORKEY) == 0 && m_pkScreen != nullptr &&
        GetState(Gorv_RenderState::OPTIMIZED_BLIT).uiValue == Gorv_RenderState::OB_NEON)
    {
        Gorv_OffsetRGB32 kStart;
        Gorv_PixelRGB32_Access::GetOffset(this, iX1, iY1, kStart);
        if (uiAlpha == 255)
            neonloops_fill_argb32(kStart, m_uiPitch, clColor, uiWidth, uiHeight);
        else
            neonloops_fill_argb32_ag(kStart, m_uiPitch, clColor, uiWidth, uiHeight, uiAlpha);
        return;
    }
    BlitRGB32::Fill_Color(this, uiWidth, uiHeight, (Vok_UInt)iX1, (Vok_UInt)iY1, clColor);
}

Vok_Int Gorv_BitmapRGB32::DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor)
{
    return Gorv_DebugFont_Print<Gorv_PixelRGB32, Gorv_OffsetRGB32, Gorv_PixelRGB32_Access>::Blit_Char(
        this, ubChar, uiX, uiY, kColor);
}

// Lines, polygons and dots have no rasteriser yet: report it, draw nothing.
void Gorv_BitmapRGB32::DrawLine(const Gorv_Vector2&, const Gorv_Vector2&, Gorv_Color, Vok_Flag, Vok_Value, Vok_Value)
{
    SOND_ASSERT(false, "line drawing not supported");
}

void Gorv_BitmapRGB32::DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor,
                                   Vok_Flag ulFlags)
{
    RenderPrimitivePoly((void*)pkVertices, uiCount, 8, ulFlags, kColor);
}

void Gorv_BitmapRGB32::DrawDot(Vok_Value, Vok_Value, Vok_Value, Gorv_Color, Vok_Flag)
{
    SOND_ASSERT(false, "dot drawing not supported");
}

void Gorv_BitmapRGB32::RenderPrimitivePoly(void*, Vok_UInt, Vok_UInt, Vok_Flag, Gorv_Color)
{
    SOND_ASSERT(false, "polygon filling not supported");
}
