// The out-of-line mixes of the ARGB32 access class.
#include "Gorv_PixelARGB32_Access.h"

namespace
{
// Red, green and blue of d moved towards s by w / 128 (w 0..127), packed; alpha 0.
inline Vok_UInt MixColour128(Vok_UInt uiD, Vok_UInt uiS, Vok_Int iW)
{
    // Red and blue share one signed word, red at bits 16-23 and blue at bits 0-7. The red
    // difference times 127 times 65536 stays below 2^31, since 255 * 127 * 65536 = 2,122,383,360.
    const Vok_Int iRB1 = (Vok_Int)(uiD & 0x00FF00FF);
    const Vok_Int iRB2 = (Vok_Int)(uiS & 0x00FF00FF);
    // The shift floors each lane: blue 200 towards 100 at w 64 gives 200 + (-6400 >> 7) = 150.
    // Red's fraction lands in bits 9-15, and the mask drops it without touching either lane.
    const Vok_UInt uiRB = (Vok_UInt)(iRB1 + (((iRB2 - iRB1) * iW) >> 7)) & 0x00FF00FF;
    const Vok_Int iG1 = (Vok_Int)((uiD >> 8) & 0xFF);
    const Vok_Int iG2 = (Vok_Int)((uiS >> 8) & 0xFF);
    const Vok_UInt uiG = (Vok_UInt)(iG1 + (((iG2 - iG1) * iW) >> 7)) & 0xFF;
    return uiRB | (uiG << 8);
}

// One byte lane moved by w / 128.
inline Vok_Int MixByte128(Vok_Int iC1, Vok_Int iC2, Vok_Int iW)
{
    return iC1 + (((iC2 - iC1) * iW) >> 7);
}
} // namespace

Gorv_PixelARGB32 Gorv_PixelARGB32_Access::MixLinear(Gorv_PixelARGB32 pxColor1, Gorv_PixelARGB32 pxColor2,
                                                    Vok_UByte ubAlpha)
{
    const Vok_UInt uiA = ubAlpha;
    // Coverage 128 over A1 255 gives 128 + Div255(127 * 255) = 255.
    const Vok_UInt uiAlpha = (uiA + GorvPixel::Div255((255 - uiA) * (pxColor1 >> 24))) & 0xFF;
    // Weight 255 halves to 127, so a channel going from 0 towards 255 stops at 253.
    return MixColour128(pxColor1, pxColor2, ubAlpha >> 1) | (uiAlpha << 24);
}

Gorv_PixelARGB32 Gorv_PixelARGB32_Access::MixLinearSrcAlpha(Gorv_PixelARGB32 pxARGB1, Gorv_PixelARGB32 pxARGB2,
                                                            Vok_UByte ubAlpha)
{
    // ubAlpha 255 on a source alpha of 128 gives an effective coverage of 128.
    const Vok_UInt uiE = GorvPixel::Div255((Vok_UInt)ubAlpha * (pxARGB2 >> 24));
    const Vok_UInt uiR = (uiE + GorvPixel::Div255((255 - uiE) * (pxARGB1 >> 24))) & 0xFF;
    // Over an opaque result the colour follows the effective coverage: 128 over alpha 255 gives w
    // 64. Otherwise it follows ubAlpha alone.
    const Vok_Int iW = uiR == 255 ? (Vok_Int)(uiE >> 1) : (Vok_Int)(ubAlpha >> 1);
    return MixColour128(pxARGB1, pxARGB2, iW) | (uiR << 24);
}

Gorv_PixelARGB32 Gorv_PixelARGB32_Access::MixBilinear(Gorv_PixelARGB32 pxPixel1, Gorv_PixelARGB32 pxPixel2,
                                                      Gorv_PixelARGB32 pxPixel3, Gorv_PixelARGB32 pxPixel4,
                                                      Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    const Vok_Int iWx = ubAlphaX >> 1;
    const Vok_Int iWy = ubAlphaY >> 1;
    const Vok_UInt uiTop = MixColour128(pxPixel1, pxPixel2, iWx);
    const Vok_UInt uiBottom = MixColour128(pxPixel3, pxPixel4, iWx);
    const Vok_UInt uiColour = MixColour128(uiTop, uiBottom, iWy);
    // Alpha is interpolated separately in the same order, and the colour is not weighted by it.
    const Vok_Int iTopA = MixByte128((Vok_Int)(pxPixel1 >> 24), (Vok_Int)(pxPixel2 >> 24), iWx);
    const Vok_Int iBottomA = MixByte128((Vok_Int)(pxPixel3 >> 24), (Vok_Int)(pxPixel4 >> 24), iWx);
    const Vok_UInt uiAlpha = (Vok_UInt)MixByte128(iTopA, iBottomA, iWy) & 0xFF;
    return uiColour | (uiAlpha << 24);
}
