// ARGB4444 surface: the stretched and rotated blits, each a member of the
// stretch or rotated-blit families with this format as destination; the format
// has no loops.

#include "Gorv_BitmapARGB4444.h"
#include "Gorv_SurfaceDispatch.h"

using namespace GorvBlitSupport;
using namespace GorvStretchSupport;
using namespace GorvSurfaceDispatch;

namespace {
// The surface's colour for an ARGB32 colour, back as an ARGB32 colour.
Gorv_ColorARGB32 Nibbles(Gorv_ColorARGB32 cCol)
{
    // Keeps the high nibble of each 8-bit channel, which is all a 4-bit channel can hold. For
    // example, 0x8A3C7FF1 becomes 0x803070F0.
    return cCol & 0xF0F0F0F0u;
}
} // namespace

// Dispatches on the source format. The colour-key variants take cColorKey, and the RLE path takes
// only the sizes, positions and ubAlpha.
void Gorv_BitmapARGB4444::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                      Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                                      Gorv_Color cColorKey)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // The argument is an empty access object used only as a type tag. decltype turns it into the
    // source access class for StretchOf.
    auto fnRGB = [&](auto kSource) {
        StretchOf<decltype(kSource), Gorv_PixelARGB4444_Access>::StretchBlit_RGB(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
    };
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        fnRGB(Gorv_PixelRGB32_Access{});
        break;
    case Gorv::BM_RGB32RLE8:
    // Both RLE depths share StretchRLE with its flag false, the same helper StretchBlitAlpha calls
    // with true.
    case Gorv::BM_RGB32RLE16:
        StretchRLE<false, Gorv_PixelARGB4444_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                         uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    case Gorv::BM_ARGB32:
        fnRGB(Gorv_PixelARGB32_Access{});
        break;
    case Gorv::BM_ALPHA8:
        fnRGB(Gorv_PixelA8_Access{});
        break;
    case Gorv::BM_RGB565:
        fnRGB(Gorv_PixelRGB565_Access{});
        break;
    // A source of this same format uses StretchBlit_Int over the ARGB4444 access class on both
    // sides, not the RGB member the other formats take.
    case Gorv::BM_ARGB4444:
        StretchOf<Gorv_PixelARGB4444_Access, Gorv_PixelARGB4444_Access>::StretchBlit_Int(pkSource, this, GORV_STRETCH_ARGS, cColorKey);
        break;
    // Any source format not listed above asserts and draws nothing.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// Dispatch has two levels. The switch picks the source access class, and WithA8OrARGB32 then picks
// the alpha access class from the alpha bitmap's type, so each source format is instantiated once
// per alpha format.
void Gorv_BitmapARGB4444::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                           Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                                           Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                                           Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiAlpha = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiAlpha), "alpha bitmap is not the right type");
    auto fnRGB = [&](auto kSource) {
        WithA8OrARGB32(uiAlpha, [&](auto kAlpha) {
            StretchAlphaOf<decltype(kSource), Gorv_PixelARGB4444_Access, decltype(kAlpha)>::StretchBlit_RGBAlpha(
                pkSource, pkAlpha, this, GORV_STRETCH_ARGS);
        });
    };
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_RGB32:
        fnRGB(Gorv_PixelRGB32_Access{});
        break;
    case Gorv::BM_ARGB32:
        fnRGB(Gorv_PixelARGB32_Access{});
        break;
    case Gorv::BM_ALPHA8:
        fnRGB(Gorv_PixelA8_Access{});
        break;
    case Gorv::BM_RGB32RLE8:
    case Gorv::BM_RGB32RLE16:
        // For RLE sources the alpha bitmap and ulFlags are not passed on; StretchRLE gets the flag
        // true and ubAlpha.
        StretchRLE<true, Gorv_PixelARGB4444_Access>(pkSource, this, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                        uiDstHeight, iDstX, iDstY, ubAlpha);
        break;
    // RGB565 and ARGB4444 sources, accepted by StretchBlit, are not listed here and reach this
    // assertion.
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

// The colour is cut to its high nibbles before it reaches the stretch member. The unsigned source
// position is cast to the signed form that member takes.
void Gorv_BitmapARGB4444::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                           Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                           Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol,
                                           Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    WithA8OrARGB32(uiType, [&](auto kAlpha) {
        StretchOf<decltype(kAlpha), Gorv_PixelARGB4444_Access>::StretchBlit_IntCol(pkAlpha, this, uiSrcWidth, uiSrcHeight,
                                                                     (Vok_Int)uiSrcX, (Vok_Int)uiSrcY, uiDstWidth,
                                                                     uiDstHeight, iDstX, iDstY, Nibbles(cCol),
                                                                     ulFlags, ubAlpha);
    });
}

void Gorv_BitmapARGB4444::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                            Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag,
                                            Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Unlike the other alpha checks in this file, this one requires exactly BM_ALPHA5_2 rather
    // than whatever AcceptedAlphaType admits.
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}

// The colour-key argument is unnamed and unused. Only ARGB32, A8 and RGB32 sources are drawn;
// RGB565, RLE and same-format sources reach the default assertion.
void Gorv_BitmapARGB4444::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                                  Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                                  Vok_Value vRotPosY, Vok_UByte ubAlpha, Gorv_Color)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    auto fnRGB = [&](auto kSource) {
        RotOf<decltype(kSource), Gorv_PixelARGB4444_Access>::RotBlit_RGB(pkSource, this, GORV_ROT_ARGS);
    };
    switch (TypeOf(pkSource))
    {
    case Gorv::BM_ARGB32:
        fnRGB(Gorv_PixelARGB32_Access{});
        break;
    case Gorv::BM_ALPHA8:
        fnRGB(Gorv_PixelA8_Access{});
        break;
    case Gorv::BM_RGB32:
        // The converting member has no colour key, and the keyed member copies
        // pixels of this format only: a keyed RGB32 source is refused rather
        // than drawn with its key-coloured pixels.
        if (ulFlags & BLIT_COLORKEY)
            SOND_ASSERT(false, "RotBlit RGB32 to ARGB4444 with colorkey not supported.");
        else
            fnRGB(Gorv_PixelRGB32_Access{});
        break;
    default:
        SOND_ASSERT(false, "blit not supported");
        break;
    }
}

void Gorv_BitmapARGB4444::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth,
                                       Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
                                       Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                       Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Source and alpha format selection are both left to the shared helper. Its flag is false, as
    // in the AlphaBlitThrough calls in Gorv_BitmapARGB4444_Blit.cpp.
    RotBlitAlphaThroughA8OrARGB32<Gorv_PixelARGB4444_Access, false>(pkSource, pkAlpha, this, GORV_ROT_ARGS);
}

// Works like RotBlitColor's stretch counterpart: the alpha type picks the access class, and the
// colour is first reduced by Nibbles.
void Gorv_BitmapARGB4444::RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                       Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                                       Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                                       Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    const Vok_UInt uiType = TypeOf(pkAlpha);
    SOND_ASSERT(AcceptedAlphaType(uiType), "alpha bitmap is not the right type");
    WithA8OrARGB32(uiType, [&](auto kAlpha) {
        RotOf<decltype(kAlpha), Gorv_PixelARGB4444_Access>::RotBlit_IntCol(pkAlpha, this, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX,
                                                             vDstY, Nibbles(cCol), vAngle, ulFlags, vStretchX,
                                                             vStretchY, vRotPosX, vRotPosY, ubAlpha);
    });
}

void Gorv_BitmapARGB4444::RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                                        Vok_Value, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value,
                                        Vok_Value, Vok_Value, Vok_Value, Vok_UByte)
{
    // Checked; this surface draws nothing between two colours.
    SOND_ASSERT(m_bLocked, "bitmap not locked");
    // Only BM_ALPHA5_2 passes this check. Nothing is drawn either way.
    SOND_ASSERT(TypeOf(pkAlpha) == Gorv::BM_ALPHA5_2, "alpha bitmap is not the right type");
}
