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
    // The blits, stretches, rotations, lines, polygons and dots of Gorv_Bitmap.
    GORV_BITMAP_DRAW_OPERATIONS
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
