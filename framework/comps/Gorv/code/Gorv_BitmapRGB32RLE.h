// The read-only run-length surfaces. Their data is a precompiled run-length
// image (Gorv_PrecompiledImageInfo.h) used in place; they exist to be blit
// sources: a destination locks one for the image header, decodes the stream into
// itself and unlocks it. Every operation that would draw into them reports and
// draws nothing.
//
// Gorv_BitmapRGB32RLE holds what the two classes share; Gorv_BitmapRGB32RLE8 and
// Gorv_BitmapRGB32RLE16 differ only in their type and the width of the units of
// their image.
//
// The image's byte size bounds every read of its palette and token stream. Whoever
// attaches an image gives it with SetImageSize; an image of unknown size (0) is
// never decoded.
#ifndef GORV_BITMAPRGB32RLE_H
#define GORV_BITMAPRGB32RLE_H

#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Vok_Types.h"

class Gorv_BitmapRGB32RLE : public Gorv_Bitmap
{
public:
    void* Lock() override;
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    void Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
              Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey) override;
    void BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                   Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    void BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                   Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    void Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                    Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 col2, Vok_Flag ulFlags,
                    Vok_UByte ubAlpha) override;
    void StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                     Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                     Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey) override;
    void StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                          Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                          Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    void StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                          Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                          Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    void StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                           Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                           Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;
    void RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                 Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                 Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha,
                 Gorv_Color cColorKey) override;
    void RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                      Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                      Vok_Value vRotPosY, Vok_UByte ubAlpha) override;
    void RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                      Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol, Vok_Value vAngle, Vok_Flag ulFlags,
                      Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                      Vok_UByte ubAlpha) override;
    void RotBlit2Color(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                       Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,
                       Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                       Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha) override;
    void DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor, Vok_Flag ulFlags,
                  Vok_Value vStartWidth, Vok_Value vEndWidth) override;
    void DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor, Vok_Flag ulFlags) override;
    void DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                 Vok_Flag uiFlags) override;
    void Clear(Gorv_Color clColor) override;
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    // True when an image is attached and its header does not say it is opaque.
    bool HasAlpha() override;
    ~Gorv_BitmapRGB32RLE() override;

    // Byte size of the attached image (header, palette and stream); 0 unknown.
    void SetImageSize(Vok_UInt uiBytes) { m_uiImageSize = uiBytes; }
    Vok_UInt GetImageSize() const { return m_pkData != nullptr ? m_uiImageSize : 0; }

protected:
    // eType BM_RGB32RLE8 or BM_RGB32RLE16; acSourceFile names the reporting file.
    Gorv_BitmapRGB32RLE(Vok_UInt eType, const char* acSourceFile, Gorv_Screen* pkScreen, Vok_UInt uiWidth,
                        Vok_UInt uiHeight, Vok_UByte ubBBT, void* pBitmapBuffer);

    Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor) override;
    void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                             Gorv_Color kColor) override;

private:
    // Records this surface's source file and the line for the next assertion.
    void Mark(unsigned uiLine) const;
    void CheckLocked(unsigned uiLine) const;
    // "alpha bitmap is not the right type" unless the type is one of the given
    // ones; a missing alpha bitmap is not checked.
    void CheckAlphaType(unsigned uiLine, const Gorv_Bitmap* pkAlpha, Vok_UInt uiType1, Vok_UInt uiType2,
                        Vok_UInt uiType3) const;
    void ReadOnly(unsigned uiLine) const;
    void NotSupported(unsigned uiLine) const;

    const char* m_acSourceFile;
    Vok_UInt m_uiImageSize;
};

class Gorv_BitmapRGB32RLE8 : public Gorv_BitmapRGB32RLE
{
public:
    // A BM_RGB32RLE8 surface over the image pBitmapBuffer (8-bit units); with an
    // image, width and height come from its header.
    Gorv_BitmapRGB32RLE8(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                         void* pBitmapBuffer);
};

class Gorv_BitmapRGB32RLE16 : public Gorv_BitmapRGB32RLE
{
public:
    // The same with BM_RGB32RLE16 and 16-bit units.
    Gorv_BitmapRGB32RLE16(Gorv_Screen* pkScreen, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                          void* pBitmapBuffer);
};

#endif
