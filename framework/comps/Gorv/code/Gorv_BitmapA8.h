// The 8-bit coverage surface: one byte of coverage, alpha or grey per pixel
// (pitch = width). Its blits, stretches and rotations run through the dispatch
// tables (Gorv_BlitTable.h).
#ifndef GORV_BITMAPA8_H
#define GORV_BITMAPA8_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelA8_Access.h"
#include "Vok_Types.h"

class Gorv_BitmapA8 : public Gorv_Bitmap
{
public:
    // Surface of pkScreen over pBitmapBuffer, or over a library buffer when that
    // is null (BBT_GORV only; other buffer types leave the pixels null).
    Gorv_BitmapA8(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                      void* pBitmapBuffer);

    void* Lock() override;
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    // The blits, stretches, rotations, lines, polygons and dots of Gorv_Bitmap.
    GORV_BITMAP_DRAW_OPERATIONS
    void Clear(Gorv_Color clColor) override;
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    ~Gorv_BitmapA8() override;

protected:
    Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor) override;
    void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                             Gorv_Color kColor) override;
};

#endif
