// Where the BMP and TGA decoders put their pixels: a locked 32-bit surface
// (each colour the surface's own ColorFromRGB, as the loader's temporary
// surface takes it) or the RGB565 colour surface of a direct load (each colour
// narrowed by truncation, which is what the loader's copy of the temporary
// surface gives). A writer converts a colour once (Color), so that palettes
// hold converted values, and hands out the pixels of a row (Row).
#ifndef DAKT_PIXELWRITERS_H
#define DAKT_PIXELWRITERS_H

#include <cstddef>

#include "Dakt_DirectTarget.h"
#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

class Dakt_Writer32
{
public:
    typedef Vok_UInt Pixel;

    // pubBuffer: the pixels of the locked surface pkBitmap.
    Dakt_Writer32(Gorv_Bitmap* pkBitmap, Vok_UByte* pubBuffer)
        : m_pkBitmap(pkBitmap), m_pubBuffer(pubBuffer), m_uiPitch(pkBitmap->GetPitch())
    {
    }
    Pixel Color(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) { return m_pkBitmap->ColorFromRGB(ubR, ubG, ubB); }
    Pixel* Row(Vok_UInt uiY) { return reinterpret_cast<Pixel*>(m_pubBuffer + static_cast<size_t>(uiY) * m_uiPitch); }

private:
    Gorv_Bitmap* m_pkBitmap;
    Vok_UByte* m_pubBuffer;
    Vok_UInt m_uiPitch;
};

class Dakt_Writer565
{
public:
    typedef Vok_UShort Pixel;

    explicit Dakt_Writer565(Dakt_DirectTarget& rkTarget) : m_rkTarget(rkTarget) {}
    Pixel Color(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) { return Dakt_DirectTarget::To565(ubR, ubG, ubB); }
    Pixel* Row(Vok_UInt uiY) { return m_rkTarget.GetRow(uiY).GetColor(); }

private:
    Dakt_DirectTarget& m_rkTarget;
};

// A 5-5-5 value (red bits 14 to 10, green 9 to 5, blue 4 to 0) through the
// writer, each channel widened to 8 bits by repeating its top bits.
template <class WRITER>
typename WRITER::Pixel Dakt_Color555(WRITER& rkWriter, Vok_UInt uiValue)
{
    Vok_UInt uiR = (uiValue >> 10) & 0x1F;
    Vok_UInt uiG = (uiValue >> 5) & 0x1F;
    Vok_UInt uiB = uiValue & 0x1F;
    uiR = (uiR << 3) | (uiR >> 2);
    uiG = (uiG << 3) | (uiG >> 2);
    uiB = (uiB << 3) | (uiB >> 2);
    return rkWriter.Color(static_cast<Vok_UByte>(uiR), static_cast<Vok_UByte>(uiG), static_cast<Vok_UByte>(uiB));
}

// uiCount pixels of uiBytes bytes each (3: blue, green, red; 4: the same and
// a byte that is not read) through the writer.
template <class WRITER>
void Dakt_ConvertBgr(WRITER& rkWriter, typename WRITER::Pixel* pxOut, const Vok_UByte* pubBgr, Vok_UInt uiCount,
                     Vok_UInt uiBytes)
{
    for (Vok_UInt i = 0; i < uiCount; ++i, pubBgr += uiBytes)
    {
        pxOut[i] = rkWriter.Color(pubBgr[2], pubBgr[1], pubBgr[0]);
    }
}

// The RGB565 writer narrows whole runs with the direct target's loops, which
// read each pixel as one word.
inline void Dakt_ConvertBgr(Dakt_Writer565& /*rkWriter*/, Vok_UShort* pusOut, const Vok_UByte* pubBgr,
                            Vok_UInt uiCount, Vok_UInt uiBytes)
{
    if (uiBytes == 4)
    {
        Dakt_DirectTarget::NarrowBGRX(pusOut, pubBgr, uiCount);
    }
    else
    {
        Dakt_DirectTarget::NarrowBGR(pusOut, pubBgr, uiCount);
    }
}

#endif
