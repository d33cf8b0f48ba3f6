// The 32-bit surface with straight alpha (0xAARRGGBB). It remembers at each
// Unlock whether any pixel is not fully opaque, so that readers can take
// opaque paths. Its blits, stretches and rotations run through the dispatch
// tables (Gorv_BlitTable.h).
#ifndef GORV_BITMAPARGB32_H
#define GORV_BITMAPARGB32_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Vok_Types.h"

class Gorv_BitmapARGB32 : public Gorv_Bitmap
{
public:
    void* Lock() override;
    // Clears the lock and rescans the pixels for alpha below 255.
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    // The blits, stretches, rotations, lines, polygons and dots of Gorv_Bitmap.
    GORV_BITMAP_DRAW_OPERATIONS
    void Clear(Gorv_Color clColor) override;
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    Gorv_Color ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    // Whether some pixel had alpha below 255 at the last Unlock (true before the
    // first one).
    bool HasAlpha() override;

protected:
    // Made by the screen's factory only and destroyed through Release.
    // Surface of pkScreen over pBitmapBuffer, or over a library buffer when that
    // is null (BBT_GORV only; other buffer types leave the pixels null).
    Gorv_BitmapARGB32(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                      void* pBitmapBuffer);
    ~Gorv_BitmapARGB32() override;

private:
    friend class Gorv_Screen;

    Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor) override;
    void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                             Gorv_Color kColor) override;

    bool m_bHasAlpha;
};

#endif
