// The textured polygon fillers: the covered pixels are found exactly as by the
// plain filler; each pixel of a span gets a texture coordinate (affine, or
// perspective-correct in runs of 8 pixels), reads the nearest texel of level
// 0 (coordinates wrapped at the power-of-two size) and combines it with the
// destination through a write-back policy. Written once over the pixel
// access classes.
#ifndef GORV_POLYDRAWTEX_H
#define GORV_POLYDRAWTEX_H

#include <cmath>

#include "Gorv_Bitmap.h"
#include "Gorv_PixelA8_Access.h"
#include "Gorv_PolyScan.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"
#include "Gorv_Texture.h"
#include "Sond_Assert.h"
#include "Vok_Math.h"
#include "Vok_Types.h"

// The texture mapping frame of a screen: U, V and Z as linear forms in the
// destination pixel coordinates; 16.16 for the affine modes, float for the
// perspective one.
struct Gorv_Polygon_TextureFrame
{
    struct Fixed
    {
        // 16.16 coefficients: U at pixel (x, y) is U0 + UX·x + UY·y, and likewise for V. MakeFrame
        // fills these for TM_DIRECT and TM_PLANE2D.
        Vok_Fixed m_fxU0, m_fxUX, m_fxUY, m_fxV0, m_fxVX, m_fxVY, m_fxZ0, m_fxZX, m_fxZY;
    };
    struct Float
    {
        // Float coefficients for TM_PLANE3D. U and V here are multiplied by Z, so each pixel's
        // texel coordinate is (U/Z, V/Z).
        Vok_Value m_fU0, m_fUX, m_fUY, m_fV0, m_fVX, m_fVY, m_fZ0, m_fZX, m_fZY;
    };
    // The two sets share storage, so a frame holds only one of them; bPerspective chooses which
    // set is read.
    union
    {
        Fixed fix;
        Float flt;
    } dat;
    // What the frame was made for: a frame is made again when the texture, its
    // size or the destination differs, not only when a texture state changes.
    const void* m_pkTexture;
    Vok_UInt m_uiTexWidth;
    Vok_UInt m_uiTexHeight;
    // Compared by address only, so another bitmap at the same address counts as the same target.
    const void* m_pkTarget;
};

// The data word handed to the write-back policies (alpha, colour or 0).
typedef uintptr_t Gorv_Polydraw_data;

namespace Gorv_TexMath
{
// A float to 16.16, truncating toward zero; values beyond the range (and NaN,
// where a plane is seen edge-on) saturate instead of being undefined.
inline Vok_Fixed F(Vok_Value v)
{
    // For example, 1.5 becomes 98304 and −0.25 becomes −16384.
    const Vok_Value vScaled = v * 65536.0f;
    // Only NaN compares unequal to itself.
    if (!(vScaled == vScaled))
        return 0;
    // 2147483520 is the largest float below 2^31; anything from there up saturates.
    if (vScaled >= 2147483520.0f)
        return INT32_MAX;
    if (vScaled <= -2147483648.0f)
        return INT32_MIN;
    return (Vok_Fixed)vScaled;
}

// The sum is formed in unsigned arithmetic, so overflow wraps instead of being undefined. Texel
// coordinates are masked afterwards, so wrapping still lands on the tiled texture.
inline Vok_Fixed Add(Vok_Fixed a, Vok_Fixed b)
{
    return (Vok_Fixed)((Vok_UInt)a + (Vok_UInt)b);
}

// Unsigned multiply, for the same reason as Add.
inline Vok_Fixed Mul(Vok_Int a, Vok_Fixed b)
{
    return (Vok_Fixed)((Vok_UInt)a * (Vok_UInt)b);
}
} // namespace Gorv_TexMath

// Write-back policies; TexAccess is the access class of the texels they read.
template <class P1, class P2, class A1>
struct Gorv_WritebackTex_Default
{
    // Fill takes the texel pointer type P3 from TexAccess, so a policy decides how the texture is
    // read.
    typedef A1 TexAccess;
    template <class T>
    static void BlendTexel(T rkSrc, P2 rkDest, Vok_Fixed u, Vok_Fixed v, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           Vok_UInt uiN, const Gorv_Polydraw_data&)
    {
        T kTexel;
        // The masks keep all 16 fraction bits and the integer bits of the texture mask. With an x
        // mask of 63, u = 70.5 (0x468000) becomes 6.5, and u = −1.0 (0xFFFF0000) becomes 63.
        A1::TextureOffset(rkSrc, (Vok_Int)((Vok_UInt)u & uiMaskX), (Vok_Int)((Vok_UInt)v & uiMaskY), uiN, kTexel);
        A1::PutPixel(rkDest, A1::GetPixel(kTexel));
    }
};

template <class P1, class P2, class A1>
struct Gorv_WritebackTex_Alpha
{
    typedef A1 TexAccess;
    template <class T>
    static void BlendTexel(T rkSrc, P2 rkDest, Vok_Fixed u, Vok_Fixed v, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           Vok_UInt uiN, const Gorv_Polydraw_data& rData)
    {
        T kTexel;
        A1::TextureOffset(rkSrc, (Vok_Int)((Vok_UInt)u & uiMaskX), (Vok_Int)((Vok_UInt)v & uiMaskY), uiN, kTexel);
        // Only the low byte of the data word is the alpha, the value Render takes from the ALPHA
        // state.
        A1::BlendPixel(rkDest, A1::GetPixel(kTexel), (Vok_UByte)(rData & 0xFF));
    }
};

template <class P1, class P2, class A1>
struct Gorv_WritebackTex_Additive
{
    typedef A1 TexAccess;
    template <class T>
    static void BlendTexel(T rkSrc, P2 rkDest, Vok_Fixed u, Vok_Fixed v, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           Vok_UInt uiN, const Gorv_Polydraw_data&)
    {
        T kTexel;
        A1::TextureOffset(rkSrc, (Vok_Int)((Vok_UInt)u & uiMaskX), (Vok_Int)((Vok_UInt)v & uiMaskY), uiN, kTexel);
        A1::AddPixel(rkDest, A1::GetPixel(kTexel));
    }
};

// The A8 texel is the weight of the colour.
template <class P1, class P2, class A1>
struct Gorv_WritebackTex_Color
{
    typedef Gorv_PixelA8_Access TexAccess;
    template <class T>
    static void BlendTexel(T rkSrc, P2 rkDest, Vok_Fixed u, Vok_Fixed v, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           Vok_UInt uiN, const Gorv_Polydraw_data& rData)
    {
        T kTexel;
        TexAccess::TextureOffset(rkSrc, (Vok_Int)((Vok_UInt)u & uiMaskX), (Vok_Int)((Vok_UInt)v & uiMaskY), uiN,
                                 kTexel);
        const Vok_UByte t = TexAccess::GetPixel(kTexel);
        // A zero weight leaves the destination untouched.
        if (t != 0)
            A1::BlendPixel(rkDest, A1::ColorToPixel((Gorv_Color)(rData & 0x00FFFFFF)), t);
    }
};

// The weight is the A8 texel times the alpha in the data word's top byte.
template <class P1, class P2, class A1>
struct Gorv_WritebackTex_ColorAlpha
{
    typedef Gorv_PixelA8_Access TexAccess;
    template <class T>
    static void BlendTexel(T rkSrc, P2 rkDest, Vok_Fixed u, Vok_Fixed v, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           Vok_UInt uiN, const Gorv_Polydraw_data& rData)
    {
        T kTexel;
        TexAccess::TextureOffset(rkSrc, (Vok_Int)((Vok_UInt)u & uiMaskX), (Vok_Int)((Vok_UInt)v & uiMaskY), uiN,
                                 kTexel);
        // For example, alpha 128 with texel 255 gives (128·255) >> 8 = 127.
        const Vok_UInt a = ((Vok_UInt)((rData >> 24) & 0xFF) * TexAccess::GetPixel(kTexel)) >> 8;
        if (a != 0)
            A1::BlendPixel(rkDest, A1::ColorToPixel((Gorv_Color)(rData & 0x00FFFFFF)), (Vok_UByte)a);
    }
};

// Textured span renderer along a row.
template <class P1, class P2, class A1, class W1>
struct Gorv_HSpanRenderTex
{
    template <class T>
    static void RenderSpan(Gorv_Bitmap* pBitmap, Vok_Fixed y, Vok_Fixed x1, Vok_Fixed x2, T rTexture, Vok_Fixed u,
                           Vok_Fixed v, Vok_Fixed ux, Vok_Fixed vx, Vok_UInt uiN, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                           const Gorv_Polydraw_data& rData)
    {
        using namespace Gorv_TexMath;
        // The span covers the integer columns x1i through x2i, both included.
        const Vok_Int x1i = x1 >> 16;
        const Vok_Int x2i = x2 >> 16;
        P2 kDst;
        A1::GetOffset(pBitmap, x1i, y >> 16, kDst);
        // The frame is linear in absolute pixel x, so the row-start values are moved to column x1i
        // first.
        u = Add(u, Mul(x1i, ux));
        v = Add(v, Mul(x1i, vx));
        for (Vok_Int x = x1i; x <= x2i; ++x)
        {
            W1::BlendTexel(rTexture, kDst, u, v, uiMaskX, uiMaskY, uiN, rData);
            A1::IncX(pBitmap, kDst);
            u = Add(u, ux);
            v = Add(v, vx);
        }
    }

    template <class T>
    static void RenderSpanSubdivision(Gorv_Bitmap* pBitmap, Vok_Fixed y, Vok_Fixed x1, Vok_Fixed x2, T rTexture,
                                      Vok_Value uz, Vok_Value vz, Vok_Value zi, Vok_Value ux, Vok_Value vx,
                                      Vok_Value zx, Vok_UInt uiN, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                                      const Gorv_Polydraw_data& rData)
    {
        using namespace Gorv_TexMath;
        // Perspective span: exact U/Z and V/Z are computed only at the ends of runs of 8 pixels,
        // with linear steps in between. For example, a width of 21 gives two runs of 8 and one of
        // 5.
        const Vok_Int x1i = x1 >> 16;
        const Vok_Int x2i = x2 >> 16;
        const Vok_Int iWidth = x2i - x1i + 1;
        // A span whose right end lies left of its start draws nothing.
        if (iWidth <= 0)
            return;
        P2 kDst;
        A1::GetOffset(pBitmap, x1i, y >> 16, kDst);
        Vok_Value z = zi + zx * (Vok_Value)x1i;
        uz = uz + ux * (Vok_Value)x1i;
        vz = vz + vx * (Vok_Value)x1i;
        Vok_Value q = 1.0f / z;
        Vok_Fixed ul = F(uz * q);
        Vok_Fixed vl = F(vz * q);

        const Vok_Int iSubdivisions = iWidth / 8;
        const Vok_Int iModLength = iWidth % 8;
        for (Vok_Int s = 0; s < iSubdivisions; ++s)
        {
            uz += 8.0f * ux;
            vz += 8.0f * vx;
            z += 8.0f * zx;
            q = 1.0f / z;
            const Vok_Fixed ur = F(uz * q);
            const Vok_Fixed vr = F(vz * q);
            // Run advances kDst through its reference, so the next run continues at the following
            // pixel.
            Run(pBitmap, kDst, rTexture, ul, vl, ur, vr, 8, uiN, uiMaskX, uiMaskY, rData);
            ul = ur;
            vl = vr;
        }
        // The leftover pixels get their own exact end point rather than a partial step of 8.
        if (iModLength > 0)
        {
            uz += ux * (Vok_Value)iModLength;
            vz += vx * (Vok_Value)iModLength;
            z += zx * (Vok_Value)iModLength;
            q = 1.0f / z;
            const Vok_Fixed ur = F(uz * q);
            const Vok_Fixed vr = F(vz * q);
            Run(pBitmap, kDst, rTexture, ul, vl, ur, vr, iModLength, uiN, uiMaskX, uiMaskY, rData);
        }
    }

private:
    // iCount pixels from (ul, vl) linearly towards (ur, vr).
    template <class T>
    static void Run(Gorv_Bitmap* pBitmap, P2& kDst, T rTexture, Vok_Fixed ul, Vok_Fixed vl, Vok_Fixed ur,
                    Vok_Fixed vr, Vok_Int iCount, Vok_UInt uiN, Vok_UInt uiMaskX, Vok_UInt uiMaskY,
                    const Gorv_Polydraw_data& rData)
    {
        using namespace Gorv_TexMath;
        // The differences are formed in 64 bits: saturated ends must not
        // overflow.
        const Vok_Fixed du = (Vok_Fixed)(((int64_t)ur - (int64_t)ul) / iCount);
        // For example, ul 0 to ur 8.0 (524288) over 8 pixels gives du = 65536, one texel per
        // pixel. The division truncates, so the run may end a few units short of ur; the next run
        // restarts exactly at ur.
        const Vok_Fixed dv = (Vok_Fixed)(((int64_t)vr - (int64_t)vl) / iCount);
        for (Vok_Int i = 0; i < iCount; ++i)
        {
            W1::BlendTexel(rTexture, kDst, ul, vl, uiMaskX, uiMaskY, uiN, rData);
            ul = Add(ul, du);
            vl = Add(vl, dv);
            A1::IncX(pBitmap, kDst);
        }
    }
};

// Textured filler: the plain filler's edges and spans, written texel by texel.
template <class P1, class P2, class P3, class A1, class A2, class S1>
class Gorv_Polydraw_Tex_NoAA
{
public:
    // Maps the polygon through the frame onto texture level 0. ScanPolygonRows calls the first
    // lambda with a starting row and the second with each span. Row values are only ever stepped
    // forward, so spans are taken to come in non-decreasing rows from that start.
    static void Polygon(Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                        Gorv_Texture* pkTexture, const Gorv_Polygon_TextureFrame& kFrame, bool bPerspective,
                        const Gorv_Polydraw_data& rData)
    {
        using namespace Gorv_TexMath;
        Gorv_Bitmap* pkLevel = pkTexture->GetBitmap(0);
        // A texture without level-0 data draws nothing.
        if (pkLevel == nullptr || pkLevel->GetData() == nullptr)
            return;
        const P3 kTextureBase = (P3)pkLevel->GetData();
        const Vok_UInt uiMaskX = (pkTexture->m_uiXMask << 16) | 0xFFFF;
        const Vok_UInt uiMaskY = (pkTexture->m_uiYMask << 16) | 0xFFFF;
        // The level's pitch shift goes to the texel lookups as uiN.
        const Vok_UInt uiShift = pkTexture->m_uiPitchShift;
        const Gorv_Polygon_TextureFrame::Fixed& fix = kFrame.dat.fix;
        const Gorv_Polygon_TextureFrame::Float& flt = kFrame.dat.flt;

        Vok_Int iRow = 0;
        Vok_Fixed fxUr = 0, fxVr = 0;
        Vok_Value vZr = 0.0f, vUr = 0.0f, vVr = 0.0f;
        Gorv_PolyFill::ScanPolygonRows(
            pBitmap, pvValues, uiCount, uiPitch,
            [&](Vok_Int iYpos) {
                iRow = iYpos;
                // The shift makes the row index 16.16. Both the fixed and the float row values are
                // formed, but only the set matching bPerspective reaches a span.
                fxUr = Add(fix.m_fxU0, Vok_FixMul_RZA1H(fix.m_fxUY, (Vok_Fixed)((Vok_UInt)iYpos << 16)));
                fxVr = Add(fix.m_fxV0, Vok_FixMul_RZA1H(fix.m_fxVY, (Vok_Fixed)((Vok_UInt)iYpos << 16)));
                vZr = flt.m_fZ0 + flt.m_fZY * (Vok_Value)iYpos;
                vUr = flt.m_fU0 + flt.m_fUY * (Vok_Value)iYpos;
                vVr = flt.m_fV0 + flt.m_fVY * (Vok_Value)iYpos;
            },
            [&](Vok_Int y, Vok_Value x1, Vok_Value x2) {
                // Row values are stepped, one row at a time.
                for (; iRow < y; ++iRow)
                {
                    fxUr = Add(fxUr, fix.m_fxUY);
                    fxVr = Add(fxVr, fix.m_fxVY);
                    vZr += flt.m_fZY;
                    vUr += flt.m_fUY;
                    vVr += flt.m_fVY;
                }
                if (bPerspective)
                    S1::RenderSpanSubdivision(pBitmap, y << 16, F(x1), F(x2), kTextureBase, vUr, vVr, vZr,
                                              flt.m_fUX, flt.m_fVX, flt.m_fZX, uiShift, uiMaskX, uiMaskY, rData);
                else
                    S1::RenderSpan(pBitmap, y << 16, F(x1), F(x2), kTextureBase, fxUr, fxVr, fix.m_fxUX,
                                   fix.m_fxVX, uiShift, uiMaskX, uiMaskY, rData);
            });
    }
};

// The textured-fill entry of a destination format: reads the texture render
// states, brings the screen's frame up to date and picks the filler by the
// blending mode.
template <class P1, class P2, class A1>
class Gorv_PolydrawTextured
{
public:
    // The order matters: texture and blend checks, then the frame cache, then the writeback
    // choice. Every early return draws nothing.
    static void Render(Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch)
    {
        Gorv_Screen* pkScreen = pBitmap->GetScreen();
        if (pkScreen == nullptr)
            return;
        Gorv_RenderState& rkState = pkScreen->RenderState;
        Gorv_Texture* pkTexture = (Gorv_Texture*)rkState.GetPointer(Gorv_RenderState::TEXTURE);
        if (pkTexture == nullptr)
            return;
        Gorv_Bitmap* pkLevel = pkTexture->GetBitmap(0);
        if (pkLevel == nullptr)
            return;
        const Vok_UInt uiBlend = rkState.GetUInt(Gorv_RenderState::TEXTUREBLENDING);
        Gorv_Polydraw_data pData = 0;
        // Colour blending needs an A8 level; its texel is the weight of COLOR1. Only the format
        // check of the other modes makes Render return on a mismatch.
        if (uiBlend == Gorv_RenderState::TB_COLOR)
        {
            SOND_ASSERT(pkLevel->GetType() == Gorv::BM_ALPHA8, "texture has to be alpha8 type for color blendmode");
            pData = rkState.GetUInt(Gorv_RenderState::COLOR1);
        }
        else if (!SOND_ASSERT(pkLevel->GetType() == pBitmap->GetType(),
                              "texture format does not match destination format"))
            return;

        // The frame lives in render state, so a rebuilt frame is reused by later polygons until
        // the checks below fail.
        Gorv_Polygon_TextureFrame* pkFrame =
            (Gorv_Polygon_TextureFrame*)rkState.GetPointer(Gorv_RenderState::I_TEXMATCACHE);
        if (pkFrame == nullptr)
            return;
        const Vok_UInt uiMode = rkState.GetUInt(Gorv_RenderState::TEXTUREMODE);
        bool bPerspective = false;
        // Only TM_PLANE3D is perspective; TM_DIRECT and TM_PLANE2D are affine. Any other mode
        // returns before the frame is touched.
        if (uiMode == Gorv_RenderState::TM_PLANE3D)
            bPerspective = true;
        else if (uiMode != Gorv_RenderState::TM_DIRECT && uiMode != Gorv_RenderState::TM_PLANE2D)
            return;
        // The frame is rebuilt when the state flag is cleared, and also when the texture, its
        // level-0 size or the target bitmap differ from what it was built for. The flag is then
        // set again.
        if (!rkState.GetBool(Gorv_RenderState::I_TEXMATVALID) || pkFrame->m_pkTexture != pkTexture ||
            pkFrame->m_uiTexWidth != pkLevel->GetWidth() || pkFrame->m_uiTexHeight != pkLevel->GetHeight() ||
            pkFrame->m_pkTarget != pBitmap)
        {
            MakeFrame(pBitmap, rkState, uiMode, pkLevel, *pkFrame);
            pkFrame->m_pkTexture = pkTexture;
            pkFrame->m_uiTexWidth = pkLevel->GetWidth();
            pkFrame->m_uiTexHeight = pkLevel->GetHeight();
            pkFrame->m_pkTarget = pBitmap;
            rkState.Set(Gorv_RenderState::I_TEXMATVALID, true);
        }

        const bool bAlpha = rkState.GetBool(Gorv_RenderState::ALPHAENABLE);
        const Vok_UInt uiAlpha = rkState.GetUInt(Gorv_RenderState::ALPHA);
        switch (uiBlend)
        {
        case Gorv_RenderState::TB_NORMAL:
            if (bAlpha)
            {
                // The alpha goes in the low byte, where Gorv_WritebackTex_Alpha reads it.
                pData = uiAlpha;
                Fill<Gorv_WritebackTex_Alpha<P1, P2, A1> >(pBitmap, pvValues, uiCount, uiPitch, pkTexture, *pkFrame,
                                                           bPerspective, pData);
            }
            else
                Fill<Gorv_WritebackTex_Default<P1, P2, A1> >(pBitmap, pvValues, uiCount, uiPitch, pkTexture,
                                                             *pkFrame, bPerspective, pData);
            break;
        case Gorv_RenderState::TB_ADD:
            Fill<Gorv_WritebackTex_Additive<P1, P2, A1> >(pBitmap, pvValues, uiCount, uiPitch, pkTexture, *pkFrame,
                                                          bPerspective, pData);
            break;
        case Gorv_RenderState::TB_COLOR:
            if (bAlpha)
            {
                // COLOR1 keeps the low 24 bits and the alpha goes in the top byte. Any top byte
                // COLOR1 had is ORed in with it.
                pData = (Vok_UInt)pData | (uiAlpha << 24);
                Fill<Gorv_WritebackTex_ColorAlpha<P1, P2, A1> >(pBitmap, pvValues, uiCount, uiPitch, pkTexture,
                                                                *pkFrame, bPerspective, pData);
            }
            else
                Fill<Gorv_WritebackTex_Color<P1, P2, A1> >(pBitmap, pvValues, uiCount, uiPitch, pkTexture,
                                                           *pkFrame, bPerspective, pData);
            break;
        default:
            // TB_MULTIPLY and unknown modes draw nothing.
            break;
        }
    }

private:
    template <class W1>
    static void Fill(Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                     Gorv_Texture* pkTexture, const Gorv_Polygon_TextureFrame& kFrame, bool bPerspective,
                     const Gorv_Polydraw_data& rData)
    {
        // The texture is read through the policy's access class, so colour modes read A8 texels
        // whatever the destination format.
        typedef typename W1::TexAccess A2;
        typedef typename A2::Offset P3;
        Gorv_Polydraw_Tex_NoAA<P1, P2, P3, A1, A2, Gorv_HSpanRenderTex<P1, P2, A1, W1> >::Polygon(
            pBitmap, pvValues, uiCount, uiPitch, pkTexture, kFrame, bPerspective, rData);
    }

    // Fills the frame for uiMode from the TEXORIGIN and TEXUAXIS/TEXVAXIS states and the level-0
    // size.
    static void MakeFrame(Gorv_Bitmap* pBitmap, const Gorv_RenderState& rkState, Vok_UInt uiMode,
                          Gorv_Bitmap* pkLevel, Gorv_Polygon_TextureFrame& rkFrame)
    {
        using Gorv_TexMath::F;
        const Vok_Value vOX = rkState.GetFloat(Gorv_RenderState::TEXORIGINX);
        const Vok_Value vOY = rkState.GetFloat(Gorv_RenderState::TEXORIGINY);
        const Vok_Value vOZ = rkState.GetFloat(Gorv_RenderState::TEXORIGINZ);
        const Vok_Value vUX = rkState.GetFloat(Gorv_RenderState::TEXUAXISX);
        const Vok_Value vUY = rkState.GetFloat(Gorv_RenderState::TEXUAXISY);
        const Vok_Value vUZ = rkState.GetFloat(Gorv_RenderState::TEXUAXISZ);
        const Vok_Value vVX = rkState.GetFloat(Gorv_RenderState::TEXVAXISX);
        const Vok_Value vVY = rkState.GetFloat(Gorv_RenderState::TEXVAXISY);
        const Vok_Value vVZ = rkState.GetFloat(Gorv_RenderState::TEXVAXISZ);
        const Vok_Value vWidth = (Vok_Value)pkLevel->GetWidth();
        const Vok_Value vHeight = (Vok_Value)pkLevel->GetHeight();
        Gorv_Polygon_TextureFrame::Fixed& fix = rkFrame.dat.fix;
        Gorv_Polygon_TextureFrame::Float& flt = rkFrame.dat.flt;
        if (uiMode == Gorv_RenderState::TM_DIRECT)
        {
            // TM_DIRECT takes the states as the linear forms themselves: U = OX + UX·x + UY·y and
            // V = OY + VX·x + VY·y.
            fix.m_fxU0 = F(vOX);
            fix.m_fxV0 = F(vOY);
            fix.m_fxUX = F(vUX);
            fix.m_fxUY = F(vUY);
            fix.m_fxVX = F(vVX);
            fix.m_fxVY = F(vVY);
        }
        else if (uiMode == Gorv_RenderState::TM_PLANE2D)
        {
            // TM_PLANE2D inverts the 2×2 axis matrix, so that origin + a·Uaxis + b·Vaxis maps to
            // (a·width, b·height). With axes (64,0) and (0,64) and a 64-wide texture, n is 4096
            // and UX is 1, one texel per pixel. A zero determinant has no inverse and falls back
            // to scale 1.
            const Vok_Value n = vUX * vVY - vUY * vVX;
            Vok_Value nu = 1.0f;
            Vok_Value nv = 1.0f;
            if (n != 0.0f)
            {
                nu = vWidth / n;
                nv = vHeight / n;
            }
            fix.m_fxUX = F(nu * vVY);
            fix.m_fxUY = F(-nu * vVX);
            fix.m_fxVX = F(-nv * vUY);
            fix.m_fxVY = F(nv * vUX);
            // The 0.5 samples each pixel at its centre, relative to the origin.
            const Vok_Fixed bx = F(0.5f - vOX);
            const Vok_Fixed by = F(0.5f - vOY);
            fix.m_fxU0 = Gorv_TexMath::Add(Vok_FixMul_RZA1H(bx, fix.m_fxUX), Vok_FixMul_RZA1H(by, fix.m_fxUY));
            fix.m_fxV0 = Gorv_TexMath::Add(Vok_FixMul_RZA1H(bx, fix.m_fxVX), Vok_FixMul_RZA1H(by, fix.m_fxVY));
        }
        else
        {
            // TM_PLANE3D uses only the diagonal of the prescale matrix. With p = (x − cx, y − cy,
            // 1), U is width·(Su·p) and Z is Sz·p, and RenderSpanSubdivision divides one by the
            // other per run end.
            const Gorv_Matrix3 kScale = pBitmap->GetPrescaleMatrix();
            const Gorv_Vector2 kCenter = pBitmap->GetViewCenter();
            const Vok_Value s0 = kScale[0][0];
            const Vok_Value s1 = kScale[1][1];
            const Vok_Value s2 = kScale[2][2];
            const Gorv_Vector3 B(s0 * vOX, s1 * vOY, s2 * vOZ);
            const Gorv_Vector3 U(s0 * vUX, s1 * vUY, s2 * vUZ);
            const Gorv_Vector3 V(s0 * vVX, s1 * vVY, s2 * vVZ);
            const Gorv_Vector3 Sz = Cross(U, V);
            const Gorv_Vector3 Su = Cross(V, B);
            const Gorv_Vector3 Sv = Cross(B, U);
            const Vok_Value cx = kCenter.x;
            const Vok_Value cy = kCenter.y;
            flt.m_fZX = Sz.x;
            flt.m_fZY = Sz.y;
            flt.m_fZ0 = Sz.z - Sz.x * cx - Sz.y * cy;
            flt.m_fUX = vWidth * Su.x;
            flt.m_fUY = vWidth * Su.y;
            flt.m_fU0 = vWidth * (Su.z - Su.x * cx - Su.y * cy);
            flt.m_fVX = vHeight * Sv.x;
            flt.m_fVY = vHeight * Sv.y;
            flt.m_fV0 = vHeight * (Sv.z - Sv.x * cx - Sv.y * cy);
        }
    }

    // The standard right-handed cross product a × b.
    static Gorv_Vector3 Cross(const Gorv_Vector3& a, const Gorv_Vector3& b)
    {
        return Gorv_Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
};

#endif
