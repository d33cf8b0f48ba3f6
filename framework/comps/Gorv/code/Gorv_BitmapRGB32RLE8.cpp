/*
 * Builds the 8-bit-unit run-length surface, handing BM_RGB32RLE8 and this file's name to the
 * shared base.
 */
#include "Gorv_BitmapRGB32RLE8.h"

Gorv_BitmapRGB32RLE8::Gorv_BitmapRGB32RLE8(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                           Vok_UByte ubBBT, void* pBitmapBuffer)
    : Gorv_BitmapRGB32RLE(Gorv::BM_RGB32RLE8, __FILE__, pkScreen, uiWidth, uiHeight, ubBBT, pBitmapBuffer)
{
}
