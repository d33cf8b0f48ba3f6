// The 16-bit surface of the display format (red bits 15-11, green 10-5, blue
// 4-0). Its blits, stretches and rotations run through the dispatch tables
// (Gorv_BlitTable.h).
#ifndef GORV_BITMAPRGB565_H
#define GORV_BITMAPRGB565_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Vok_Types.h"

class Gorv_BitmapRGB565 : public Gorv_Bitmap
{
public:
    // Surface of pkScreen over pBitmapBuffer, or over a library buffer when that
    // is null (BBT_GORV only; other buffer types leave the pixels null).
    Gorv_BitmapRGB565(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                      void* pBitmapBuffer);

    void* Lock() override;
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    // The blits, stretches, rotations, lines, polygons and dots of Gorv_Bitmap.
    GORV_BITMAP_DRAW_OPERATIONS
    void Clear(Gorv_Color clColor) override;
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    Gorv_Color ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    ~Gorv_BitmapRGB565() override;

protected:
    Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor) override;
    void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                             Gorv_Color kColor) override;
};

#endif
