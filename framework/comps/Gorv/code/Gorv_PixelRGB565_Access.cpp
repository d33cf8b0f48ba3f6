// The out-of-line mixes of the RGB565 access class, called per pixel by many
// families.
#include "Gorv_PixelRGB565_Access.h"

namespace
{
// c1 + floor((c2 - c1) * w / 256) for an even weight w of 0..256.
inline Vok_Int MixChannel(Vok_Int iC1, Vok_Int iC2, Vok_Int iWeight)
{
    return iC1 + (((iC2 - iC1) * iWeight) >> 8);
}

// The 8-bit weight rounded up to an even value: 0, 2, 2, 4, 4, ..., 254, 256.
inline Vok_Int EvenWeight(Vok_UByte ubAlpha)
{
    return ((Vok_Int)ubAlpha + 1) & 0x1FE;
}
} // namespace

Gorv_PixelRGB565 Gorv_PixelRGB565_Access::MixLinear(Gorv_PixelRGB565 pxColor1, Gorv_PixelRGB565 pxColor2,
                                                    Vok_UByte ubAlpha)
{
    const Vok_Int iW = EvenWeight(ubAlpha);
    const Vok_Int iR = MixChannel(RedFromPixel(pxColor1), RedFromPixel(pxColor2), iW);
    const Vok_Int iG = MixChannel(GreenFromPixel(pxColor1), GreenFromPixel(pxColor2), iW);
    const Vok_Int iB = MixChannel(BlueFromPixel(pxColor1), BlueFromPixel(pxColor2), iW);
    return PixelFromRGB((Vok_UByte)iR, (Vok_UByte)iG, (Vok_UByte)iB);
}

Gorv_PixelRGB565 Gorv_PixelRGB565_Access::MixBilinear(Gorv_PixelRGB565 pxPixel1, Gorv_PixelRGB565 pxPixel2,
                                                      Gorv_PixelRGB565 pxPixel3, Gorv_PixelRGB565 pxPixel4,
                                                      Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    const Vok_Int iWx = EvenWeight(ubAlphaX);
    const Vok_Int iWy = EvenWeight(ubAlphaY);

    const Vok_Int iTopR = MixChannel(RedFromPixel(pxPixel1), RedFromPixel(pxPixel2), iWx);
    const Vok_Int iBotR = MixChannel(RedFromPixel(pxPixel3), RedFromPixel(pxPixel4), iWx);
    const Vok_Int iTopG = MixChannel(GreenFromPixel(pxPixel1), GreenFromPixel(pxPixel2), iWx);
    const Vok_Int iBotG = MixChannel(GreenFromPixel(pxPixel3), GreenFromPixel(pxPixel4), iWx);
    const Vok_Int iTopB = MixChannel(BlueFromPixel(pxPixel1), BlueFromPixel(pxPixel2), iWx);
    const Vok_Int iBotB = MixChannel(BlueFromPixel(pxPixel3), BlueFromPixel(pxPixel4), iWx);

    return PixelFromRGB((Vok_UByte)MixChannel(iTopR, iBotR, iWy), (Vok_UByte)MixChannel(iTopG, iBotG, iWy),
                        (Vok_UByte)MixChannel(iTopB, iBotB, iWy));
}
