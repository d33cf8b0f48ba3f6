/*
 * Builds the 16-bit-unit run-length surface, handing BM_RGB32RLE16 and this file's name to the
 * shared base.
 */
#include "Gorv_BitmapRGB32RLE16.h"

Gorv_BitmapRGB32RLE16::Gorv_BitmapRGB32RLE16(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                           Vok_UByte ubBBT, void* pBitmapBuffer)
    : Gorv_BitmapRGB32RLE(Gorv::BM_RGB32RLE16, __FILE__, pkScreen, uiWidth, uiHeight, ubBBT, pBitmapBuffer)
{
}
