// The 32-bit RGB surface (0x00RRGGBB; the top byte carries no colour). The
// blits are in Gorv_BitmapRGB32_Blit.cpp and Gorv_BitmapRGB32_Stretch.cpp.
#ifndef GORV_BITMAPRGB32_H
#define GORV_BITMAPRGB32_H

#include "Gorv_Bitmap.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Vok_Types.h"

// Overrides every drawing, blitting, colour and locking virtual of Gorv_Bitmap for this format.
// The lock flag, pixel pointer and pitch it works on belong to the base class.
class Gorv_BitmapRGB32 : public Gorv_Bitmap
{
public:
    // Surface of pkScreen over pBitmapBuffer, or over a library buffer when that
    // is null (BBT_GORV only; other buffer types leave the pixels null).
    Gorv_BitmapRGB32(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                     void* pBitmapBuffer);

    // Asserts that the surface is not already locked, sets the flag and returns the pixel pointer.
    void* Lock() override;
    // The four coordinates are accepted but not used; unlocking only clears the lock flag.
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    // Copies a uiWidth by uiHeight rectangle from (uiSrcX, uiSrcY) in pkSource. The destination
    // position is signed, so it may start left of or above the surface.
    void Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
              Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey) override;
    // Like Blit, but the per-pixel coverage comes from the separate bitmap pkAlpha.
    void BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                   Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    // Draws the single colour cCol shaped by pkAlpha's coverage; no source image is involved.
    void BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                   Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    // The coverage variant that takes two colours, cCol1 and col2, instead of one.
    void Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                    Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 col2, Vok_Flag ulFlags,
                    Vok_UByte ubAlpha) override;
    // The source and destination rectangles have separate sizes, so the source is scaled to
    // uiDstWidth by uiDstHeight.
    void StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                     Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                     Vok_UByte ubAlpha, Gorv_Color cColorKey) override;
    // The scaled form of BlitAlpha, with pkAlpha supplying coverage.
    void StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                          Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                          Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    // The scaled form of BlitColor.
    void StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                          Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                          Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    // The scaled form of Blit2Color.
    void StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                           Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                           Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags,
                           Vok_UByte ubAlpha) override;
    // Draws the source rotated by vAngle about the pivot (vRotPosX, vRotPosY). The destination
    // position, scale factors and pivot are fractional values.
    void RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                 Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                 Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha,
                 Gorv_Color cColorKey) override;
    // The rotated form of BlitAlpha.
    void RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                      Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                      Vok_Value vRotPosY, Vok_UByte ubAlpha) override;
    // The rotated form of BlitColor.
    void RotBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                      Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol, Vok_Value vAngle, Vok_Flag ulFlags,
                      Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                      Vok_UByte ubAlpha) override;
    // The rotated form of Blit2Color.
    void RotBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                       Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,
                       Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                       Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha) override;
    // A vEndWidth of zero is replaced by vStartWidth before drawing.
    void DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor, Vok_Flag ulFlags,
                  Vok_Value vStartWidth, Vok_Value vEndWidth) override;
    // Does not fill the polygon itself; it forwards to RenderPrimitivePoly with a vertex pitch of
    // 8.
    void DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor, Vok_Flag ulFlags) override;
    void DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                 Vok_Flag uiFlags) override;
    // Asserts that the surface is locked before filling every pixel with clColor.
    void Clear(Gorv_Color clColor) override;
    // Asserts that the surface is locked. The colour is given as ARGB32 rather than as a surface
    // colour.
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    // ubA is ignored, so the result equals ColorFromRGB's result.
    Gorv_Color ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    // Releases the pixel buffer through FreeBuffer.
    ~Gorv_BitmapRGB32() override;

protected:
    // Draws one debug-font character at (uiX, uiY) and returns whatever the debug font printer
    // returns.
    Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor) override;
    // The hook DrawPolygon calls, with uiPitch as the byte step between vertices.
    void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                             Gorv_Color kColor) override;
};

#endif
