// Run-length image blits: draw a precompiled run-length image (see
// Gorv_PrecompiledImageInfo.h) into a destination of any format, decoding the
// token stream on the fly. Every source pixel becomes a block of usXMag x
// usYMag destination pixels; blocks are cut at the destination's clip
// rectangle.
//
// Palette alpha p and global alpha g: below g = 255 the effective alpha is
// mul255(p, g); an effective alpha of 0 skips the pixel, 255 stores it,
// anything between blends it: BlendPixel by the effective alpha when the
// global alpha applies or the palette's alpha blends (the alpha routines),
// otherwise BlendPixelSrcAlpha of the opaque colour by g (255 here), which
// formats with alpha compose as a source over the pixel.
//
// The decoder is written once; only the writing of a block of one colour
// depends on the destination's pixel access class (Gorv_RLEWriter).
#ifndef GORV_RLECOMPRESSEDBLITS_H
#define GORV_RLECOMPRESSEDBLITS_H

#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_PrecompiledImageInfo.h"
#include "Vok_Types.h"

// How a blit writes a block of one colour into its destination: uiWidth x
// uiHeight pixels from pvTopLeft (rows the destination's pitch apart), the
// colour 0xAARRGGBB at effective alpha uiAlpha (1 to 255). bMix: mixed by
// uiAlpha (BlendPixel), else laid over by ubGlobalAlpha (BlendPixelSrcAlpha).
struct Gorv_RLEWriter
{
    void (*pfnBlock)(Gorv_Bitmap* pkDest, void* pvTopLeft, Gorv_ColorARGB32 cColor, Vok_UInt uiAlpha, bool bMix,
                     Vok_UByte ubGlobalAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight);
    // Bytes per destination pixel.
    Vok_UInt uiBytes;
};

// The writer of the destination format of pixel access class A2: RGB565,
// RGB32, ARGB32, ARGB4444 and A8 have one (Gorv_RLECompressedBlits.cpp).
template <class A2>
const Gorv_RLEWriter& Gorv_RLEWriterOf();

class Gorv_PixelRGB565_Access;
class Gorv_PixelRGB32_Access;
class Gorv_PixelARGB32_Access;
class Gorv_PixelARGB4444_Access;
class Gorv_PixelA8_Access;
template <>
const Gorv_RLEWriter& Gorv_RLEWriterOf<Gorv_PixelRGB565_Access>();
template <>
const Gorv_RLEWriter& Gorv_RLEWriterOf<Gorv_PixelRGB32_Access>();
template <>
const Gorv_RLEWriter& Gorv_RLEWriterOf<Gorv_PixelARGB32_Access>();
template <>
const Gorv_RLEWriter& Gorv_RLEWriterOf<Gorv_PixelARGB4444_Access>();
template <>
const Gorv_RLEWriter& Gorv_RLEWriterOf<Gorv_PixelA8_Access>();

class Gorv_RLECompressedBlits
{
public:
    // Moves the cursor uiCount pixels on without drawing; stops at the end token.
    template <typename RLECurDecompressInfo>
    static void SkipPixels(Vok_UInt uiCount, RLECurDecompressInfo& CurDecompressInfo)
    {
        if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
            return;
        while (uiCount > 0)
        {
            if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_GETNEXT)
            {
                CurDecompressInfo.ReadToken();
                if (CurDecompressInfo.eCurrentToken == RLECURDECOMPRESSTOKEN_END)
                    return;
            }
            const Vok_UInt uiLeft = CurDecompressInfo.CurrentTokenDatacount - CurDecompressInfo.CurrentTokenDataposition;
            if (uiCount < uiLeft)
            {
                CurDecompressInfo.CurrentTokenDataposition += uiCount;
                return;
            }
            uiCount -= uiLeft;
            CurDecompressInfo.FinishToken();
        }
    }

    // Draws the source rectangle (uiWidth x uiHeight at uiSrcX, uiSrcY) of the
    // image, in units of ubUnitBits (8 or 16), at (iDstX, iDstY), each pixel
    // enlarged to usXMag x usYMag. The image is uiImageBytes bytes long (header,
    // palette and stream); nothing outside them is read. A source rectangle not
    // wholly inside the image, an empty extent or a destination area outside
    // the clip rectangle draws nothing. bBlendPixels: the palette's alpha blends.
    static void Blit_ARGB32RLE(const Gorv_PrecompiledImageInfo* pstRLECompressedInfo, Vok_UByte ubUnitBits,
                               const Gorv_RLEWriter& kWriter, bool bBlendPixels, Gorv_Bitmap* pkDest, Vok_UInt uiWidth,
                               Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY,
                               Vok_UByte ubAlpha, Vok_UShort usXMag, Vok_UShort usYMag, Vok_UInt uiImageBytes);
};

// Draws a run-length source (a surface of type BM_RGB32RLE8 or BM_RGB32RLE16):
// locks the source for its header, draws it with units of ubUnitBits, unlocks
// it.
void Gorv_BlitRLESource(Gorv_Bitmap* pkSource, Vok_UByte ubUnitBits, const Gorv_RLEWriter& kWriter,
                        bool bBlendPixels, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                        Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha, Vok_UShort usXMag,
                        Vok_UShort usYMag);

// The routines the surfaces call for a run-length source: Blit draws palette
// alpha by skip or store, BlitAlpha blends it; the Mag forms enlarge every
// pixel.
#define GORV_RLE_ROUTINE(name, blend, bits)                                                                          \
    template <class A2>                                                                                              \
    inline void name(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,               \
                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha)              \
    {                                                                                                                \
        Gorv_BlitRLESource(pkSource, bits, Gorv_RLEWriterOf<A2>(), blend, pkDest, uiWidth, uiHeight, uiSrcX, uiSrcY, \
                           iDstX, iDstY, ubAlpha, 1, 1);                                                             \
    }

#define GORV_RLE_MAG_ROUTINE(name, blend, bits)                                                                      \
    template <class A2>                                                                                              \
    inline void name(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkDest, Vok_UInt uiWidth, Vok_UInt uiHeight,               \
                     Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_UByte ubAlpha,              \
                     Vok_UShort usXMag, Vok_UShort usYMag)                                                           \
    {                                                                                                                \
        Gorv_BlitRLESource(pkSource, bits, Gorv_RLEWriterOf<A2>(), blend, pkDest, uiWidth, uiHeight, uiSrcX, uiSrcY, \
                           iDstX, iDstY, ubAlpha, usXMag, usYMag);                                                   \
    }

GORV_RLE_ROUTINE(Blit_ARGB32RLE8, false, 8)
GORV_RLE_ROUTINE(Blit_ARGB32RLE16, false, 16)
GORV_RLE_ROUTINE(BlitAlpha_ARGB32RLE8, true, 8)
GORV_RLE_ROUTINE(BlitAlpha_ARGB32RLE16, true, 16)
GORV_RLE_MAG_ROUTINE(BlitMag_ARGB32RLE8, false, 8)
GORV_RLE_MAG_ROUTINE(BlitMag_ARGB32RLE16, false, 16)
GORV_RLE_MAG_ROUTINE(BlitMagAlpha_ARGB32RLE8, true, 8)
GORV_RLE_MAG_ROUTINE(BlitMagAlpha_ARGB32RLE16, true, 16)

#undef GORV_RLE_ROUTINE
#undef GORV_RLE_MAG_ROUTINE

#endif
