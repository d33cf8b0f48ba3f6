// Bilinear read of the two-colour coverage format.
#include "Gorv_PixelA5_2_Access.h"

Gorv_PixelA5_2 Gorv_PixelA5_2_Access::Blend4(const Gorv_Bitmap* pBitmap, Gorv_OffsetA5_2 kOffset,
                                             Vok_UByte ubAlphaX, Vok_UByte ubAlphaY)
{
    // One byte per pixel, so adding the pitch steps one row; the right and lower neighbours must
    // lie inside the bitmap.
    const Gorv_OffsetA5_2 kBelow = kOffset + pBitmap->GetPitch();
    const Vok_Int iC1 = Decode(kOffset[0]);
    const Vok_Int iC2 = Decode(kOffset[1]);
    const Vok_Int iC3 = Decode(kBelow[0]);
    const Vok_Int iC4 = Decode(kBelow[1]);
    // Decoded levels, not raw code bits, are mixed: 0 and 255 at ubAlphaX 128 give 127.
    const Vok_Int iTop = iC1 + (((iC2 - iC1) * (Vok_Int)ubAlphaX) >> 8);
    const Vok_Int iBottom = iC3 + (((iC4 - iC3) * (Vok_Int)ubAlphaX) >> 8);
    return (Gorv_PixelA5_2)((iTop + (((iBottom - iTop) * (Vok_Int)ubAlphaY) >> 8)) & 0xFF);
}
