// The out-of-line mixes of the RGB32 access class.
#include "Gorv_PixelRGB32_Access.h"

Gorv_PixelRGB32 Gorv_PixelRGB32_Access::MixLinear(Gorv_PixelRGB32 pxColor1, Gorv_PixelRGB32 pxColor2,
                                                  Vok_UByte ubAlpha)
{
    const Vok_Int iW = ubAlpha >> 1;
    // Red and blue share one word; the signed difference times 127 cannot
    // overflow, and the arithmetic shift floors each lane.
    const Vok_Int iRB1 = (Vok_Int)RedBlueFromPixel(pxColor1);
    const Vok_Int iRB2 = (Vok_Int)RedBlueFromPixel(pxColor2);
    const Vok_UInt uiRB = (Vok_UInt)(iRB1 + (((iRB2 - iRB1) * iW) >> 7)) & 0x00FF00FF;
    const Vok_Int iG1 = GreenFromPixel(pxColor1);
    const Vok_Int iG2 = GreenFromPixel(pxColor2);
    const Vok_UInt uiG = (Vok_UInt)(iG1 + (((iG2 - iG1) * iW) >> 7));
    return PixelFromParts(uiRB, uiG);
}

Gorv_PixelRGB32 Gorv_PixelRGB32_Access::MixBilinear(Gorv_PixelRGB32 pxPixel1, Gorv_PixelRGB32 pxPixel2,
                                                    Gorv_PixelRGB32 pxPixel3, Gorv_PixelRGB32 pxPixel4,
                                                    Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    return MixLinear(MixLinear(pxPixel1, pxPixel2, ubAlphaX), MixLinear(pxPixel3, pxPixel4, ubAlphaX), ubAlphaY);
}
