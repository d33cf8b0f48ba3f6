// The graphics wrapper's drawing operations: foreground colour, line width,
// clipping, lines, rectangles and the round shapes, drawn into the drawing
// target with the coordinates the base hands over (rendering offset added).

#include <cmath>

#include "GfxEnv.h"
#include "GfxWrapGorv.h"
#include "GfxWrapGorvSupport.h"
#include "Gorv_Grobi.h"
#include "Gorv_Primitive.h"

using GfxWrapGorvSupport::TruncToInt;

namespace
{
// A colour channel times the fade factor of the redraw, low 8 bits of the
// truncated product.
Vok_UByte Scaled(Vok_UInt uiChannel, float vFactor)
{
    // For example, channel 200 with factor 0.5 gives 100.
    return static_cast<Vok_UByte>(TruncToInt(static_cast<float>(uiChannel) * vFactor) & 0xFF);
}

// The foreground colour split into its channels.
struct Channels_t
{
    Vok_UByte a;
    Vok_UByte r;
    Vok_UByte g;
    Vok_UByte b;
};

// Unpacks the ARGB layout that SetForegroundColorImpl builds: alpha in bits 24 to 31, then red,
// green and blue.
Channels_t Split(Vok_UInt uiColor)
{
    return Channels_t{static_cast<Vok_UByte>(uiColor >> 24), static_cast<Vok_UByte>(uiColor >> 16),
                      static_cast<Vok_UByte>(uiColor >> 8), static_cast<Vok_UByte>(uiColor)};
}
} // namespace

// The packed colour in m_uiColor drives all later drawing checks. COLOR1 and ALPHA are set on
// every screen, so a later target switch keeps the colour.
void CGfxWrapGorv::SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                          const unsigned char& ubBlue, const unsigned char& ubAlpha)
{
    m_uiColor = (static_cast<Vok_UInt>(ubAlpha) << 24) | (static_cast<Vok_UInt>(ubRed) << 16) |
                (static_cast<Vok_UInt>(ubGreen) << 8) | ubBlue;
    Gorv_Screen* pkTarget = TargetScreen();
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        Gorv_Screen* pkScreen = m_pkScreens[i].pkScreen;
        if (pkScreen == nullptr)
        {
            continue;
        }
        pkScreen->RenderState.Set(Gorv_RenderState::COLOR1, pkScreen->ColorFromARGB(ubAlpha, ubRed, ubGreen, ubBlue));
        pkScreen->RenderState.Set(Gorv_RenderState::ALPHA, static_cast<Vok_UInt>(ubAlpha));
        // A translucent colour turns on blending on the current target only; nothing in this
        // method turns it off again.
        if ((ubAlpha != 255) && (pkTarget != nullptr))
        {
            pkTarget->RenderState.Set(Gorv_RenderState::ALPHAENABLE, true);
        }
    }
}

// Width applied to every screen's render state; the return value comes from the base.
float CGfxWrapGorv::SetLineWidth(const float& vWidth)
{
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        if (m_pkScreens[i].pkScreen != nullptr)
        {
            m_pkScreens[i].pkScreen->RenderState.Set(Gorv_RenderState::LINEWIDTH, vWidth);
        }
    }
    return CGfxWrap::SetLineWidth(vWidth);
}

// Works in the target's pixels: the rectangle is shifted by the rendering offset, clamped to 0 and
// to the bitmap size, and truncated. Then, since the surface's clip is inclusive, it becomes
// x1..x2-1 and y1..y2-1. For example, 10.5..110.7 on a 100-wide bitmap gives 10..99.
void CGfxWrapGorv::SetCliprect(const CGUIRect& NewClipRect)
{
    CGfxWrap::SetCliprect(NewClipRect);
    // An empty clip draws nothing: the surface's inclusive rectangle cannot be
    // empty, so the wrapper remembers it and its drawing operations stop.
    m_bClipEmpty = true;
    if (m_kClippingRect.IsComprehensive() && (m_pkRenderBitmap != nullptr))
    {
        CGUIRect kClip(m_kClippingRect);
        kClip.Move(m_vRenderingOffsetX, m_vRenderingOffsetY);
        float vX1 = (kClip.GetX1() < 0.0f) ? 0.0f : kClip.GetX1();
        float vY1 = (kClip.GetY1() < 0.0f) ? 0.0f : kClip.GetY1();
        float vX2 = (kClip.GetX2() < 0.0f) ? 0.0f : kClip.GetX2();
        float vY2 = (kClip.GetY2() < 0.0f) ? 0.0f : kClip.GetY2();
        const float vWidth = static_cast<float>(m_pkRenderBitmap->GetWidth());
        const float vHeight = static_cast<float>(m_pkRenderBitmap->GetHeight());
        vX2 = (vX2 > vWidth) ? vWidth : vX2;
        vY2 = (vY2 > vHeight) ? vHeight : vY2;
        vX1 = (vX1 > vWidth) ? vWidth : vX1;
        vY1 = (vY1 > vHeight) ? vHeight : vY1;
        const Vok_Int iX1 = TruncToInt(vX1);
        const Vok_Int iY1 = TruncToInt(vY1);
        const Vok_Int iX2 = TruncToInt(vX2);
        const Vok_Int iY2 = TruncToInt(vY2);
        // Less than one pixel in either direction counts as empty.
        if ((iX2 - iX1 >= 1) && (iY2 - iY1 >= 1))
        {
            m_pkRenderBitmap->SetCliprect(static_cast<Vok_UInt>(iX1), static_cast<Vok_UInt>(iY1),
                                          static_cast<Vok_UInt>(iX2 - 1), static_cast<Vok_UInt>(iY2 - 1));
            m_bClipEmpty = false;
        }
    }
    if (m_bClipEmpty && (m_pkRenderBitmap != nullptr))
    {
        m_pkRenderBitmap->SetCliprect(0, 0, 0, 0);
    }
    // The environment receives the unclamped, unshifted rectangle.
    if (m_pkGfxEnv != nullptr)
    {
        m_pkGfxEnv->SetCliprect(NewClipRect);
    }
}

void CGfxWrapGorv::Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    Channels_t c = Split(m_uiColor);
    // Nothing is drawn for a fully transparent colour, an empty clip or no target.
    if ((c.a == 0) || m_bClipEmpty || (m_pkRenderBitmap == nullptr))
    {
        return;
    }
    // Translucent lines enable blending and scale the colour channels by the global alpha factor,
    // while alpha itself stays unchanged.
    if (c.a != 255)
    {
        if (Gorv_Screen* pkScreen = TargetScreen())
        {
            pkScreen->RenderState.Set(Gorv_RenderState::ALPHAENABLE, true);
        }
        c.r = Scaled(c.r, m_vGlobalAlphaFactor);
        c.g = Scaled(c.g, m_vGlobalAlphaFactor);
        c.b = Scaled(c.b, m_vGlobalAlphaFactor);
    }
    m_pkRenderBitmap->DrawLine(Gorv_Vector2(vX1, vY1), Gorv_Vector2(vX2, vY2),
                               m_pkRenderBitmap->ColorFromARGB(c.a, c.r, c.g, c.b),
                               Gorv_Bitmap::LINE_ANTIALIAS | Gorv_Bitmap::LINE_ROUND_START, m_vLineWidth, 0.0f);
}

// Edges run along the inclusive right and bottom pixels. For example, (0, 0, 10, 5) draws lines at
// x 0 and 9, and at y 0 and 4.
void CGfxWrapGorv::Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    const float vRight = vX2 - 1.0f;
    const float vBottom = vY2 - 1.0f;
    Line(vX1, vY1, vRight, vY1);
    Line(vRight, vY1, vRight, vBottom);
    Line(vRight, vBottom, vX1, vBottom);
    Line(vX1, vBottom, vX1, vY1);
}

void CGfxWrapGorv::FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    const Channels_t c = Split(m_uiColor);
    if ((c.a == 0) || m_bClipEmpty || (m_pkRenderBitmap == nullptr))
    {
        return;
    }
    // The opaque path fills directly with the packed colour. Negative extents become 0, and for
    // example 10.7..20.2 fills 9 pixels from x 10.
    if (c.a == 255)
    {
        const float vWidth = (vX2 - vX1 > 0.0f) ? vX2 - vX1 : 0.0f;
        const float vHeight = (vY2 - vY1 > 0.0f) ? vY2 - vY1 : 0.0f;
        m_pkRenderBitmap->FillRect(static_cast<Vok_UInt>(TruncToInt(vWidth)),
                                   static_cast<Vok_UInt>(TruncToInt(vHeight)), TruncToInt(vX1), TruncToInt(vY1),
                                   m_uiColor, 0);
        return;
    }
    // Translucent fills go through a blended quad whose corners are kept in a static array reused
    // by every call.
    static Gorv_Coord2D s_akCorners[4];
    s_akCorners[0].x = vX1;
    s_akCorners[0].y = vY1;
    s_akCorners[1].x = vX2;
    s_akCorners[1].y = vY1;
    s_akCorners[2].x = vX2;
    s_akCorners[2].y = vY2;
    s_akCorners[3].x = vX1;
    s_akCorners[3].y = vY2;
    Gorv_Screen* pkScreen = TargetScreen();
    bool bAlphaWasEnabled = false;
    if (pkScreen != nullptr)
    {
        bAlphaWasEnabled = pkScreen->RenderState.GetBool(Gorv_RenderState::ALPHAENABLE);
        pkScreen->RenderState.Set(Gorv_RenderState::ALPHAENABLE, true);
    }
    m_pkRenderBitmap->DrawPolygon(s_akCorners, 4, m_pkRenderBitmap->ColorFromARGB(c.a, c.r, c.g, c.b),
                                  Gorv_Bitmap::POLY_USE_RENDERSTATE);
    // Blending stays as it was for the shapes drawn after this one.
    if (pkScreen != nullptr)
    {
        pkScreen->RenderState.Set(Gorv_RenderState::ALPHAENABLE, bAlphaWasEnabled);
    }
}

void CGfxWrapGorv::Ellipse(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                           const bool& bFilled)
{
    Channels_t c = Split(m_uiColor);
    if ((c.a == 0) || m_bClipEmpty || (m_pkRenderBitmap == nullptr))
    {
        return;
    }
    // A filled shape whose width and height differ by less than one pixel is drawn as an
    // anti-aliased dot. For example, box 0..20 by 0..20.5 gives a dot at (10, 10.25) with radius
    // 10.
    if ((std::fabs((vY2 - vY1) - (vX2 - vX1)) < 1.0f) && bFilled)
    {
        if (c.a != 255)
        {
            c.r = Scaled(c.r, m_vGlobalAlphaFactor);
            c.g = Scaled(c.g, m_vGlobalAlphaFactor);
            c.b = Scaled(c.b, m_vGlobalAlphaFactor);
        }
        m_pkRenderBitmap->DrawDot((vX1 + vX2) * 0.5f, (vY1 + vY2) * 0.5f, (vX2 - vX1) * 0.5f,
                                  m_pkRenderBitmap->ColorFromARGB(c.a, c.r, c.g, c.b), Gorv_Bitmap::DOT_ANTIALIAS);
        return;
    }
    // The outline as a 64-vertex closed polygon (a circle more than a pixel off
    // square, or an outline).
    const Gorv_GROBI_RECT kBox = {vX1, vY1, vX2 - 1.0f, vY2 - 1.0f};
    Gorv_Primitive* pkOutline =
        Gorv_Grobi::CreateEllipse(TargetScreen(), kBox, Gorv_Grobi::ARC_ENDPOINT_CLOSED, 64, 0.0f, 360.0f, 0.0f, nullptr);
    DrawOutline(pkOutline, m_uiColor,
                bFilled ? (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_FILLED | Gorv_Bitmap::PRIM_POINTS)
                        : (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_LINES | Gorv_Bitmap::PRIM_POINTS));
}

// Draws the primitive into the current target and releases it; a null primitive from the shape
// builders is skipped. The colour is only pushed for translucent colours, with channels scaled by
// the global alpha; opaque ones rely on COLOR1 from SetForegroundColorImpl.
void CGfxWrapGorv::DrawOutline(Gorv_Primitive* pkOutline, Vok_UInt uiColor, Vok_Flag ulFlags)
{
    if (pkOutline == nullptr)
    {
        return;
    }
    Channels_t c = Split(uiColor);
    if (c.a != 255)
    {
        c.r = Scaled(c.r, m_vGlobalAlphaFactor);
        c.g = Scaled(c.g, m_vGlobalAlphaFactor);
        c.b = Scaled(c.b, m_vGlobalAlphaFactor);
        if (Gorv_Screen* pkScreen = TargetScreen())
        {
            pkScreen->RenderState.Set(Gorv_RenderState::COLOR1, pkScreen->ColorFromARGB(c.a, c.r, c.g, c.b));
        }
    }
    m_pkRenderBitmap->DrawPrimitive(pkOutline, ulFlags);
    pkOutline->Release();
}

void CGfxWrapGorv::Arc(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                       const float& vStartAngle, const float& vEndAngle, const float& vRotationAngle,
                       const bool& bFilled)
{
    // Same transparency, clip and target guard as the other shapes, tested on the alpha byte
    // directly.
    if (((m_uiColor >> 24) == 0) || m_bClipEmpty || (m_pkRenderBitmap == nullptr))
    {
        return;
    }
    const Gorv_GROBI_RECT kBox = {vX1, vY1, vX2 - 1.0f, vY2 - 1.0f};
    // Arc outline with 32 segments, closed through its midpoint, between the start and end angles
    // and rotated by the given angle.
    Gorv_Primitive* pkOutline = Gorv_Grobi::CreateEllipse(TargetScreen(), kBox, Gorv_Grobi::ARC_MIDPOINT_CLOSED, 32,
                                                          vStartAngle, vEndAngle, vRotationAngle, nullptr);
    DrawOutline(pkOutline, m_uiColor,
                bFilled ? (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_FILLED)
                        : (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_LINES));
}

void CGfxWrapGorv::Ring(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                        const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
                        const float& vRotationAngle, const bool& bFilled)
{
    if (((m_uiColor >> 24) == 0) || m_bClipEmpty || (m_pkRenderBitmap == nullptr))
    {
        return;
    }
    const Gorv_GROBI_RECT kBox = {vX1, vY1, vX2 - 1.0f, vY2 - 1.0f};
    // Ring of the given width, built like the arc; filled or outlined by the flags passed to
    // DrawOutline.
    Gorv_Primitive* pkOutline = Gorv_Grobi::CreateRing(TargetScreen(), kBox, Gorv_Grobi::ARC_MIDPOINT_CLOSED, 32,
                                                       vRingWidth, vStartAngle, vEndAngle, vRotationAngle, nullptr);
    DrawOutline(pkOutline, m_uiColor,
                bFilled ? (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_FILLED)
                        : (Gorv_Bitmap::PRIM_ANTIALIAS | Gorv_Bitmap::PRIM_LINES));
}
