// The precompiled run-length image: a 44-byte header, an ARGB32 palette and a
// stream of palette indices, run-length coded in 8- or 16-bit units. Images come
// from files and are untrusted: a cursor is bounded by the image's byte size and
// by its palette, so a damaged image draws what it validly holds and nothing is
// ever read outside its data.
//
// Token stream (units of ubRLEBits bits), one sequence of width x height pixels:
//   n, i            (n != 0)  run of n pixels of palette index i
//   0, m, i1 .. im  (m != 0)  literal group of m indices
//   0, 0                      end of the image
#ifndef GORV_PRECOMPILEDIMAGEINFO_H
#define GORV_PRECOMPILEDIMAGEINFO_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

#include <cstring>

// "Gorv" and "_RLE" as little-endian 32-bit values.
static const Vok_UInt GORV_RLE_TAG_GORV = 0x76726F47u;
static const Vok_UInt GORV_RLE_TAG_RLE = 0x454C525Fu;

struct Gorv_PrecompiledImageInfo
{
    Vok_UInt uiGorv;
    Vok_UInt ui_RLE;
    Vok_UByte ubRLEBits;
    Vok_UByte ubVersion;
    Vok_UByte bOpaqueColorsOnly;
    Vok_UByte ubReserved;
    Vok_UByte ubColorBitsA;
    Vok_UByte ubColorBitsR;
    Vok_UByte ubColorBitsG;
    Vok_UByte ubColorBitsB;
    Vok_UInt uiWidth;
    Vok_UInt uiHeight;
    Vok_UInt uiPaletteColorCount;
    Vok_UInt uiReserved1;
    Vok_UInt uiReserved2;
    Vok_UInt uiStartIndexOfColorIndices;
    // The palette continues past the header.
    Gorv_ColorARGB32 acolColorPalette[1];

    // First unit of the token stream.
    const Vok_UByte* GetRLEDataBytes() const
    {
        return reinterpret_cast<const Vok_UByte*>(this) + uiStartIndexOfColorIndices;
    }
};

// Size of the header up to the palette.
static const Vok_UInt GORV_RLE_HEADER_SIZE = 40;

enum RLECurDecompresstoken
{
    RLECURDECOMPRESSTOKEN_GETNEXT = 0,
    RLECURDECOMPRESSTOKEN_ABS = 1,
    RLECURDECOMPRESSTOKEN_RLE = 2,
    RLECURDECOMPRESSTOKEN_END = 3
};

// Decoding cursor over units of type U. In GETNEXT the pointer is at the next
// token's first unit; in RLE at the run's index unit; in ABS at the group's first
// index (the current pixel's index is the unit at pointer + position); in END
// position and count are 0. pubyEnd is one past the last whole unit of the
// image, and uiPaletteCount the number of palette entries that lie inside it.
template <typename U>
struct Gorv_RLECursor
{
    typedef U Unit;

    const Vok_UByte* pubyCurRLEDataByte;
    Vok_UByte eCurrentToken;
    Vok_UInt CurrentTokenDataposition;
    Vok_UInt CurrentTokenDatacount;
    const Vok_UByte* pubyEnd;
    const Gorv_PrecompiledImageInfo* pkImage;
    Vok_UInt uiPaletteCount;

    // A cursor at the start of the image's stream. uiImageBytes is the size of the
    // whole image (header, palette and stream); a stream that starts outside it,
    // or a header that does not fit, leaves the cursor in END.
    void Start(const Gorv_PrecompiledImageInfo* pkInfo, Vok_UInt uiImageBytes)
    {
        pkImage = pkInfo;
        CurrentTokenDataposition = 0;
        CurrentTokenDatacount = 0;
        eCurrentToken = RLECURDECOMPRESSTOKEN_END;
        pubyCurRLEDataByte = nullptr;
        pubyEnd = nullptr;
        uiPaletteCount = 0;
        if (pkInfo == nullptr || uiImageBytes < GORV_RLE_HEADER_SIZE)
            return;
        const Vok_UByte* pubyBase = reinterpret_cast<const Vok_UByte*>(pkInfo);
        const Vok_UInt uiPaletteRoom = (uiImageBytes - GORV_RLE_HEADER_SIZE) / 4;
        uiPaletteCount = pkInfo->uiPaletteColorCount < uiPaletteRoom ? pkInfo->uiPaletteColorCount : uiPaletteRoom;
        const Vok_UInt uiStart = pkInfo->uiStartIndexOfColorIndices;
        if (uiStart >= uiImageBytes)
            return;
        const Vok_UInt uiUnits = (uiImageBytes - uiStart) / sizeof(U);
        pubyCurRLEDataByte = pubyBase + uiStart;
        pubyEnd = pubyCurRLEDataByte + static_cast<size_t>(uiUnits) * sizeof(U);
        eCurrentToken = RLECURDECOMPRESSTOKEN_GETNEXT;
    }

    // Units left from the pointer to the end of the image.
    size_t UnitsLeft() const
    {
        return static_cast<size_t>(pubyEnd - pubyCurRLEDataByte) / sizeof(U);
    }

    // The unit k units after the pointer (caller checked that it exists).
    Vok_UInt UnitAt(size_t k) const
    {
        U u;
        std::memcpy(&u, pubyCurRLEDataByte + k * sizeof(U), sizeof(U));
        return u;
    }

    void End()
    {
        eCurrentToken = RLECURDECOMPRESSTOKEN_END;
        CurrentTokenDataposition = 0;
        CurrentTokenDatacount = 0;
    }

    // Reads the token at the pointer (cursor in GETNEXT). A token cut off by the
    // end of the image keeps what lies inside it (a literal group shrinks to its
    // whole indices) or, when nothing does, ends the image.
    void ReadToken()
    {
        const size_t tLeft = UnitsLeft();
        if (tLeft == 0)
        {
            End();
            return;
        }
        const Vok_UInt u = UnitAt(0);
        if (u != 0)
        {
            if (tLeft < 2)
            {
                End();
                return;
            }
            eCurrentToken = RLECURDECOMPRESSTOKEN_RLE;
            CurrentTokenDataposition = 0;
            CurrentTokenDatacount = u;
            pubyCurRLEDataByte += sizeof(U);
            return;
        }
        if (tLeft < 2)
        {
            End();
            return;
        }
        pubyCurRLEDataByte += sizeof(U);
        const Vok_UInt m = UnitAt(0);
        if (m == 0)
        {
            End();
            return;
        }
        const size_t tIndices = tLeft - 2;
        if (tIndices == 0)
        {
            End();
            return;
        }
        eCurrentToken = RLECURDECOMPRESSTOKEN_ABS;
        CurrentTokenDataposition = 0;
        CurrentTokenDatacount = m < tIndices ? m : static_cast<Vok_UInt>(tIndices);
        pubyCurRLEDataByte += sizeof(U);
    }

    // All pixels of the current token passed: on to the next token.
    void FinishToken()
    {
        if (eCurrentToken == RLECURDECOMPRESSTOKEN_ABS)
            pubyCurRLEDataByte += static_cast<size_t>(CurrentTokenDatacount) * sizeof(U);
        else
            pubyCurRLEDataByte += sizeof(U);
        eCurrentToken = RLECURDECOMPRESSTOKEN_GETNEXT;
        CurrentTokenDataposition = 0;
        CurrentTokenDatacount = 0;
    }

    // Palette colour of an index; false (and the image ends) for an index beyond
    // the palette.
    bool ColorOf(Vok_UInt uiIndex, Gorv_ColorARGB32& rcColor)
    {
        if (uiIndex >= uiPaletteCount)
        {
            End();
            return false;
        }
        std::memcpy(&rcColor,
                    reinterpret_cast<const Vok_UByte*>(pkImage) + GORV_RLE_HEADER_SIZE + static_cast<size_t>(uiIndex) * 4,
                    4);
        return true;
    }
};

typedef Gorv_RLECursor<Vok_UByte> RLE8CurDecompressInfo;
typedef Gorv_RLECursor<Vok_UShort> RLE16CurDecompressInfo;

#endif
