// Pixel access class of the ARGB4444 format: 16 bits, alpha in bits 15-12, red
// 11-8, green 7-4, blue 3-0, straight alpha. A nibble n widens to n * 17 and an
// 8-bit value narrows to its high nibble. Mixes weigh in steps of 1/128 with half
// the 8-bit weight, as the 32-bit formats do, and compose the alpha of a colour
// laid over the destination.
#ifndef GORV_PIXELARGB4444_ACCESS_H
#define GORV_PIXELARGB4444_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelMath.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UShort Gorv_PixelARGB4444;
typedef Gorv_PixelARGB4444* Gorv_OffsetARGB4444;

class Gorv_PixelARGB4444_Access
    : public Gorv_PixelStore<Gorv_PixelARGB4444, Gorv_PixelARGB4444_Access, 0xFFFFu>
{
public:
    typedef Gorv_PixelARGB4444 Pixel;
    typedef Gorv_OffsetARGB4444 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_ARGB4444;

    static Gorv_PixelARGB4444 ColorToPixel(Gorv_Color kColor) { return (Gorv_PixelARGB4444)(kColor & 0xFFFF); }
    static Gorv_PixelARGB4444 ColorAndAlphaToPixel(Gorv_Color kColor, Vok_UByte ubAlpha)
    {
        return (Gorv_PixelARGB4444)((kColor & 0x0FFF) | ((Vok_UInt)(ubAlpha >> 4) << 12));
    }
    static Gorv_Color PixelToColor(Gorv_PixelARGB4444 pxPixel) { return pxPixel & 0x0FFFu; }
    static Gorv_Color PixelToColorAndAlpha(Gorv_PixelARGB4444 pxPixel, Vok_UByte& rubAlpha)
    {
        rubAlpha = AlphaFromPixel(pxPixel);
        return PixelToColor(pxPixel);
    }
    // Always opaque.
    static Gorv_PixelARGB4444 PixelFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
    {
        return (Gorv_PixelARGB4444)(0xF000u | ((Vok_UInt)(ubR >> 4) << 8) | (ubG & 0xF0u) | (ubB >> 4));
    }
    static Gorv_PixelARGB4444 PixelFromColorARGB32(Gorv_ColorARGB32 c)
    {
        return (Gorv_PixelARGB4444)(((c >> 16) & 0xF000u) | ((c >> 12) & 0x0F00u) | ((c >> 8) & 0x00F0u) |
                                    ((c >> 4) & 0x000Fu));
    }
    // The colour widened; the alpha is always 0xFF.
    static Gorv_ColorARGB32 ColorARGB32FromPixel(Gorv_PixelARGB4444 pxPixel)
    {
        return 0xFF000000u | ((Vok_UInt)RedFromPixel(pxPixel) << 16) | ((Vok_UInt)GreenFromPixel(pxPixel) << 8) |
               BlueFromPixel(pxPixel);
    }
    static Vok_UByte RedFromPixel(Gorv_PixelARGB4444 pxPixel) { return (Vok_UByte)GorvPixel::Widen4(pxPixel >> 8); }
    static Vok_UByte GreenFromPixel(Gorv_PixelARGB4444 pxPixel) { return (Vok_UByte)GorvPixel::Widen4(pxPixel >> 4); }
    static Vok_UByte BlueFromPixel(Gorv_PixelARGB4444 pxPixel) { return (Vok_UByte)GorvPixel::Widen4(pxPixel); }
    static Vok_UByte AlphaFromPixel(Gorv_PixelARGB4444 pxPixel) { return (Vok_UByte)GorvPixel::Widen4(pxPixel >> 12); }
    // Widened blue in bits 7-0 and widened red in bits 23-16.
    static Vok_UInt RedBlueFromPixel(Gorv_PixelARGB4444 pxPixel)
    {
        return (Vok_UInt)BlueFromPixel(pxPixel) | ((Vok_UInt)RedFromPixel(pxPixel) << 16);
    }
    // Red and blue from a word in pixel layout, green from the high nibble of ubG;
    // alpha 0.
    static Gorv_PixelARGB4444 PixelFromParts(Vok_UInt pxRB, Vok_UInt ubG)
    {
        return (Gorv_PixelARGB4444)((pxRB & 0x0F0Fu) | (ubG & 0xF0u));
    }

    // Texel (u, v) of a texture 2^uiN pixels wide; u and v are 16.16.
    static void TextureOffset(Gorv_OffsetARGB4444 base, Vok_Int iU, Vok_Int iV, Vok_UInt uiN,
                              Gorv_OffsetARGB4444& res)
    {
        res = base + (Vok_UInt)(iU >> 16) + ((Vok_UInt)(iV >> 16) << uiN);
    }

    // pxColor2 laid over pxColor1 with coverage ubAlpha: colour by
    // (ubAlpha >> 1) / 128, alpha ubAlpha + A1 * (255 - ubAlpha) / 255.
    static Gorv_PixelARGB4444 MixLinear(Gorv_PixelARGB4444 pxColor1, Gorv_PixelARGB4444 pxColor2,
                                        Vok_UByte ubAlpha);
    // pxARGB2 with its alpha scaled by ubAlpha laid over pxARGB1.
    static Gorv_PixelARGB4444 MixLinearSrcAlpha(Gorv_PixelARGB4444 pxARGB1, Gorv_PixelARGB4444 pxARGB2,
                                                Vok_UByte ubAlpha);
    // 2 x 2 interpolation of all four channels; red and blue are narrowed to
    // nibbles between the horizontal and the vertical step.
    static Gorv_PixelARGB4444 MixBilinear(Gorv_PixelARGB4444 pxPixel1, Gorv_PixelARGB4444 pxPixel2,
                                          Gorv_PixelARGB4444 pxPixel3, Gorv_PixelARGB4444 pxPixel4,
                                          Vok_UByte ubAlphaX, Vok_UByte ubAlphaY);
    // Per-channel mean of the nibbles.
    static Gorv_PixelARGB4444 MixAverage(Gorv_PixelARGB4444 pxColor1, Gorv_PixelARGB4444 pxColor2)
    {
        return (Gorv_PixelARGB4444)((((pxColor1 & 0xEEEEu) >> 1) + ((pxColor2 & 0xEEEEu) >> 1)) & 0xFFFFu);
    }
    // Each colour channel the saturated sum of the widened channels; opaque.
    static Gorv_PixelARGB4444 MixAdditive(Gorv_PixelARGB4444 pxColor1, Gorv_PixelARGB4444 pxColor2)
    {
        const Vok_UInt r = (Vok_UInt)RedFromPixel(pxColor1) + RedFromPixel(pxColor2);
        const Vok_UInt g = (Vok_UInt)GreenFromPixel(pxColor1) + GreenFromPixel(pxColor2);
        const Vok_UInt b = (Vok_UInt)BlueFromPixel(pxColor1) + BlueFromPixel(pxColor2);
        return PixelFromRGB((Vok_UByte)(r > 255 ? 255 : r), (Vok_UByte)(g > 255 ? 255 : g),
                            (Vok_UByte)(b > 255 ? 255 : b));
    }
    static void BlendPixel(Gorv_OffsetARGB4444 kOffset, Gorv_PixelARGB4444 pxColor, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinear(*kOffset, pxColor, ubAlpha);
    }
    static void BlendPixelSrcAlpha(Gorv_OffsetARGB4444 kOffset, Gorv_PixelARGB4444 pxARGB, Vok_UByte ubAlpha)
    {
        *kOffset = MixLinearSrcAlpha(*kOffset, pxARGB, ubAlpha);
    }
    static void AddPixel(Gorv_OffsetARGB4444 kOffset, Gorv_PixelARGB4444 pxColor)
    {
        *kOffset = MixAdditive(*kOffset, pxColor);
    }
};

#endif
