// The surfaces of a direct load: an RGB565 colour surface and, for an image
// with alpha, an A8 alpha surface, both of the image's size and locked. A
// decoder that can hand over its rows one at a time writes them here instead
// of into the 32-bit temporary surface, each pixel converted where it is
// written, so that the image needs no temporary surface, no alpha split and no
// copy. The pixels are those the temporary surface and the loader's copy give:
// red, green and blue narrowed to RGB565 by truncation, alpha as it is.
#ifndef DAKT_DIRECTTARGET_H
#define DAKT_DIRECTTARGET_H

#include "Gorv_PixelMath.h"
#include "Vok_Types.h"

class Gorv_Bitmap;

class Dakt_DirectTarget
{
public:
    // One row of the target: pixels 0 to the width less 1.
    class Row
    {
    public:
        Row(Vok_UShort* pusColor, Vok_UByte* pubAlpha) : m_pusColor(pusColor), m_pubAlpha(pubAlpha) {}
        void SetRGB(Vok_UInt uiX, Vok_UInt uiR, Vok_UInt uiG, Vok_UInt uiB)
        {
            m_pusColor[uiX] = To565(uiR, uiG, uiB);
        }
        Vok_UShort* GetColor() const { return m_pusColor; }
        // Null when the target has no alpha surface.
        Vok_UByte* GetAlpha() const { return m_pubAlpha; }

    private:
        Vok_UShort* m_pusColor;
        Vok_UByte* m_pubAlpha;
    };

    // pkColor: a locked BM_RGB565 surface; pkAlpha: null or a locked BM_ALPHA8
    // surface of the same size.
    Dakt_DirectTarget(Gorv_Bitmap* pkColor, Gorv_Bitmap* pkAlpha);

    Vok_UInt GetWidth() const { return m_uiWidth; }
    Vok_UInt GetHeight() const { return m_uiHeight; }
    // Row uiY, which must be below the height.
    Row GetRow(Vok_UInt uiY) const;

    // Red, green and blue of 8 bits as an RGB565 pixel, by truncation.
    static Vok_UShort To565(Vok_UInt uiR, Vok_UInt uiG, Vok_UInt uiB)
    {
        return static_cast<Vok_UShort>(GorvPixel::Pack565(static_cast<Vok_UByte>(uiR), static_cast<Vok_UByte>(uiG),
                                                          static_cast<Vok_UByte>(uiB)));
    }

    // uiCount pixels of 4 bytes blue, green, red, filler as RGB565 pixels.
    static void NarrowBGRX(Vok_UShort* pusColor, const Vok_UByte* pubPixels, Vok_UInt uiCount);
    // uiCount pixels of 3 bytes blue, green, red as RGB565 pixels.
    static void NarrowBGR(Vok_UShort* pusColor, const Vok_UByte* pubPixels, Vok_UInt uiCount);
    // Row uiY from uiCount pixels of 4 bytes blue, green, red, alpha: the
    // colours narrowed, the alphas into the alpha surface when there is one.
    // Returns the alphas ANDed (0xFF when every pixel is opaque).
    Vok_UInt PutBGRA(Vok_UInt uiY, const Vok_UByte* pubPixels, Vok_UInt uiCount) const;

private:
    Vok_UByte* m_pubColor;
    Vok_UInt m_uiColorPitch;
    Vok_UByte* m_pubAlpha;
    Vok_UInt m_uiAlphaPitch;
    Vok_UInt m_uiWidth;
    Vok_UInt m_uiHeight;
};

#endif
