// Pixel access class of the two-colour coverage format: one byte whose bits 1
// and 2 are a code (0 nothing, 2 transition between colour 1 and colour 2, 4
// colour 1 over the background, 6 solid colour 2) and whose other bits carry a
// level. It is only ever read: bitmaps of this format are surfaces of another
// class whose type says BM_ALPHA5_2.
#ifndef GORV_PIXELA5_2_ACCESS_H
#define GORV_PIXELA5_2_ACCESS_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelStore.h"
#include "Vok_Types.h"

typedef Vok_UByte Gorv_PixelA5_2;
typedef Gorv_PixelA5_2* Gorv_OffsetA5_2;

class Gorv_PixelA5_2_Access : public Gorv_PixelAddressing<Gorv_PixelA5_2>
{
public:
    typedef Gorv_PixelA5_2 Pixel;
    typedef Gorv_OffsetA5_2 Offset;
    // The bitmap type whose pixels the class reads and writes.
    static constexpr Vok_UInt uiType = Gorv::BM_ALPHA5_2;

    // The level a byte stands for: code 2 gives the byte with its top three
    // bits copied into bits 0-2, code 6 gives 255, codes 0 and 4 give 0.
    static Gorv_PixelA5_2 Decode(Gorv_PixelA5_2 ubValue)
    {
        switch (ubValue & 6)
        {
        case 2:
            return (Gorv_PixelA5_2)(ubValue | (ubValue >> 5));
        case 6:
            return 255;
        default:
            return 0;
        }
    }

    // The decoded level.
    static Gorv_PixelA5_2 GetPixel(Gorv_OffsetA5_2 kOffset) { return Decode(*kOffset); }
    // The stored byte with its code.
    static Gorv_PixelA5_2 GetRawPixel(Gorv_OffsetA5_2 kOffset) { return *kOffset; }

    // A decoded level read as a grey.
    static Vok_UByte RedFromPixel(Gorv_PixelA5_2 pxPixel) { return pxPixel; }
    static Vok_UByte GreenFromPixel(Gorv_PixelA5_2 pxPixel) { return pxPixel; }
    static Vok_UByte BlueFromPixel(Gorv_PixelA5_2 pxPixel) { return pxPixel; }
    static Vok_UByte AlphaFromPixel(Gorv_PixelA5_2 pxPixel) { return pxPixel; }

    // Bilinear mix of the decoded levels of the 2 x 2 block at kOffset, with the
    // weights used as given.
    static Gorv_PixelA5_2 Blend4(const Gorv_Bitmap* pBitmap, Gorv_OffsetA5_2 kOffset, Vok_UByte ubAlphaX,
                                 Vok_UByte ubAlphaY);
};

#endif
