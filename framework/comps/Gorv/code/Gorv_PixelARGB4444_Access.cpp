// The out-of-line mixes of the ARGB4444 access class.
#include "Gorv_PixelARGB4444_Access.h"

#include "Gorv_PixelARGB32_Access.h"

namespace
{
// One widened channel moved from c1 towards c2 by w / 128 (arithmetic shift:
// rounds towards minus infinity).
inline Vok_Int Step128(Vok_Int iC1, Vok_Int iC2, Vok_Int iW)
{
    // The result lies between c1 and c2: 255 towards 0 at w 64 is 255 + (-16320 >> 7) = 127.
    return iC1 + ((iW * (iC2 - iC1)) >> 7);
}

// The colour channels of p1 moved towards p2 by w / 128, narrowed, alpha
// nibble uiAlpha (8-bit).
inline Gorv_PixelARGB4444 MixColour(Gorv_PixelARGB4444 p1, Gorv_PixelARGB4444 p2, Vok_Int iW, Vok_UInt uiAlpha)
{
    typedef Gorv_PixelARGB4444_Access A;
    const Vok_UInt r = (Vok_UInt)Step128(A::RedFromPixel(p1), A::RedFromPixel(p2), iW) & 0xFF;
    const Vok_UInt g = (Vok_UInt)Step128(A::GreenFromPixel(p1), A::GreenFromPixel(p2), iW) & 0xFF;
    const Vok_UInt b = (Vok_UInt)Step128(A::BlueFromPixel(p1), A::BlueFromPixel(p2), iW) & 0xFF;
    // Each 8-bit value, alpha included, narrows by dropping its low nibble: 253 becomes 15 and 127
    // becomes 7.
    return (Gorv_PixelARGB4444)(((uiAlpha >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
}
} // namespace

Gorv_PixelARGB4444 Gorv_PixelARGB4444_Access::MixLinear(Gorv_PixelARGB4444 pxColor1, Gorv_PixelARGB4444 pxColor2,
                                                        Vok_UByte ubAlpha)
{
    const Vok_UInt uiA = ubAlpha;
    // Both alphas are widened nibbles. Coverage 128 over nibble 8 (136) gives 128 + Div255(136 *
    // 127) = 195, which is stored as nibble 12.
    const Vok_UInt uiAlpha = (uiA + GorvPixel::Div255(AlphaFromPixel(pxColor1) * (255 - uiA))) & 0xFF;
    // As in the 32-bit formats, weight 255 halves to 127, so 0 towards 255 gives 253 before it
    // narrows to 15.
    return MixColour(pxColor1, pxColor2, ubAlpha >> 1, uiAlpha);
}

Gorv_PixelARGB4444 Gorv_PixelARGB4444_Access::MixLinearSrcAlpha(Gorv_PixelARGB4444 pxARGB1,
                                                                Gorv_PixelARGB4444 pxARGB2, Vok_UByte ubAlpha)
{
    // Source alpha nibble 8 widens to 136, and at ubAlpha 255 the effective coverage stays 136.
    const Vok_UInt uiE = GorvPixel::Div255((Vok_UInt)ubAlpha * AlphaFromPixel(pxARGB2)) & 0xFF;
    const Vok_UInt uiOut = (uiE + GorvPixel::Div255((255 - uiE) * AlphaFromPixel(pxARGB1))) & 0xFF;
    // The opaque test runs on the 8-bit composite before narrowing. Over a destination alpha of
    // nibble 15, 136 + Div255(119 * 255) = 255, so the colour moves by 68/128; otherwise it moves
    // by ubAlpha >> 1.
    const Vok_Int iW = uiOut == 255 ? (Vok_Int)(uiE >> 1) : (Vok_Int)(ubAlpha >> 1);
    return MixColour(pxARGB1, pxARGB2, iW, uiOut);
}

Gorv_PixelARGB4444 Gorv_PixelARGB4444_Access::MixBilinear(Gorv_PixelARGB4444 pxPixel1, Gorv_PixelARGB4444 pxPixel2,
                                                          Gorv_PixelARGB4444 pxPixel3, Gorv_PixelARGB4444 pxPixel4,
                                                          Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    const Vok_Int iWx = ubAlphaX >> 1;
    const Vok_Int iWy = ubAlphaY >> 1;
    // Red and blue of the two rows go through a nibble before the vertical step.
    const auto Renarrow = [](Vok_Int iC) { return (Vok_Int)GorvPixel::Widen4((Vok_UInt)((iC & 0xFF) >> 4)); };
    // Red and blue are cut back to a widened nibble before the vertical step, so 127 becomes 7 *
    // 17 = 119. Green and alpha keep all eight bits of their row results.
    const Vok_Int iTopR = Renarrow(Step128(RedFromPixel(pxPixel1), RedFromPixel(pxPixel2), iWx));
    const Vok_Int iBotR = Renarrow(Step128(RedFromPixel(pxPixel3), RedFromPixel(pxPixel4), iWx));
    const Vok_Int iTopB = Renarrow(Step128(BlueFromPixel(pxPixel1), BlueFromPixel(pxPixel2), iWx));
    const Vok_Int iBotB = Renarrow(Step128(BlueFromPixel(pxPixel3), BlueFromPixel(pxPixel4), iWx));
    const Vok_Int iTopG = Step128(GreenFromPixel(pxPixel1), GreenFromPixel(pxPixel2), iWx);
    const Vok_Int iBotG = Step128(GreenFromPixel(pxPixel3), GreenFromPixel(pxPixel4), iWx);
    const Vok_Int iTopA = Step128(AlphaFromPixel(pxPixel1), AlphaFromPixel(pxPixel2), iWx);
    const Vok_Int iBotA = Step128(AlphaFromPixel(pxPixel3), AlphaFromPixel(pxPixel4), iWx);
    // The two row results are mixed by iWy, and then every channel narrows to its high nibble.
    const Vok_UInt r = (Vok_UInt)Step128(iTopR, iBotR, iWy) & 0xFF;
    const Vok_UInt g = (Vok_UInt)Step128(iTopG, iBotG, iWy) & 0xFF;
    const Vok_UInt b = (Vok_UInt)Step128(iTopB, iBotB, iWy) & 0xFF;
    const Vok_UInt a = (Vok_UInt)Step128(iTopA, iBotA, iWy) & 0xFF;
    return (Gorv_PixelARGB4444)(((a >> 4) << 12) | ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
}
