// The out-of-line bilinear mix of the RGB565 access class.
#include "Gorv_PixelRGB565_Access.h"

Gorv_PixelRGB565 Gorv_PixelRGB565_Access::MixBilinear(Gorv_PixelRGB565 pxPixel1, Gorv_PixelRGB565 pxPixel2,
                                                      Gorv_PixelRGB565 pxPixel3, Gorv_PixelRGB565 pxPixel4,
                                                      Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    // EvenWeight maps 255 to 256, so MixChannel(c1, c2, 256) returns c2 exactly; a weight of 1
    // becomes 2.
    const Vok_Int iWx = (Vok_Int)GorvPixel::EvenWeight(ubAlphaX);
    const Vok_Int iWy = (Vok_Int)GorvPixel::EvenWeight(ubAlphaY);

    // Each channel is widened to 8 bits and mixed along its row first. The results stay between
    // the two inputs, inside 0..255.
    const Vok_Int iTopR = MixChannel(RedFromPixel(pxPixel1), RedFromPixel(pxPixel2), iWx);
    const Vok_Int iBotR = MixChannel(RedFromPixel(pxPixel3), RedFromPixel(pxPixel4), iWx);
    const Vok_Int iTopG = MixChannel(GreenFromPixel(pxPixel1), GreenFromPixel(pxPixel2), iWx);
    const Vok_Int iBotG = MixChannel(GreenFromPixel(pxPixel3), GreenFromPixel(pxPixel4), iWx);
    const Vok_Int iTopB = MixChannel(BlueFromPixel(pxPixel1), BlueFromPixel(pxPixel2), iWx);
    const Vok_Int iBotB = MixChannel(BlueFromPixel(pxPixel3), BlueFromPixel(pxPixel4), iWx);

    // After the vertical mix by iWy, PixelFromRGB truncates back to 5, 6 and 5 bits, so a red of
    // 248 becomes field 31.
    return PixelFromRGB((Vok_UByte)MixChannel(iTopR, iBotR, iWy), (Vok_UByte)MixChannel(iTopG, iBotG, iWy),
                        (Vok_UByte)MixChannel(iTopB, iBotB, iWy));
}
