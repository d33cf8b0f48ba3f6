// Stores of one value over a run of pixels with the widest stores the C
// library has: the opaque fills and clears of every format go through them.
#ifndef GORV_FILL_H
#define GORV_FILL_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "Vok_Types.h"

// Below this many pixels a plain loop is cheaper than the library call.
const size_t GORV_FILL_LIBRARY_MIN = 16;

inline void Gorv_Fill32(Vok_UInt* puiDst, Vok_UInt uiValue, size_t tCount)
{
    if constexpr (sizeof(wchar_t) == sizeof(Vok_UInt))
    {
        if (tCount >= GORV_FILL_LIBRARY_MIN)
        {
            std::wmemset(reinterpret_cast<wchar_t*>(puiDst), static_cast<wchar_t>(uiValue), tCount);
            return;
        }
    }
    for (size_t i = 0; i < tCount; ++i)
        puiDst[i] = uiValue;
}

// pusDst need only be aligned for 16-bit pixels: a first pixel on an odd
// half-word is stored alone, then pairs go out as 32-bit words.
inline void Gorv_Fill16(Vok_UShort* pusDst, Vok_UShort usValue, size_t tCount)
{
    if (tCount < GORV_FILL_LIBRARY_MIN || sizeof(wchar_t) != sizeof(Vok_UInt))
    {
        for (size_t i = 0; i < tCount; ++i)
            pusDst[i] = usValue;
        return;
    }
    if ((reinterpret_cast<uintptr_t>(pusDst) & 3) != 0)
    {
        *pusDst++ = usValue;
        --tCount;
    }
    const Vok_UInt uiPair = static_cast<Vok_UInt>(usValue) | (static_cast<Vok_UInt>(usValue) << 16);
    std::wmemset(reinterpret_cast<wchar_t*>(pusDst), static_cast<wchar_t>(uiPair), tCount / 2);
    if ((tCount & 1) != 0)
        pusDst[tCount - 1] = usValue;
}

inline void Gorv_Fill8(Vok_UByte* pubDst, Vok_UByte ubValue, size_t tCount)
{
    std::memset(pubDst, ubValue, tCount);
}

// One fill of any pixel size (1, 2 or 4 bytes).
template <class PIXEL>
inline void Gorv_FillPixels(PIXEL* pDst, PIXEL pxValue, size_t tCount)
{
    if constexpr (sizeof(PIXEL) == 4)
        Gorv_Fill32(reinterpret_cast<Vok_UInt*>(pDst), static_cast<Vok_UInt>(pxValue), tCount);
    else if constexpr (sizeof(PIXEL) == 2)
        Gorv_Fill16(reinterpret_cast<Vok_UShort*>(pDst), static_cast<Vok_UShort>(pxValue), tCount);
    else if constexpr (sizeof(PIXEL) == 1)
        Gorv_Fill8(reinterpret_cast<Vok_UByte*>(pDst), static_cast<Vok_UByte>(pxValue), tCount);
    else
        for (size_t i = 0; i < tCount; ++i)
            pDst[i] = pxValue;
}

// A rectangle of uiWidth x uiHeight pixels from pubFirst, rows uiPitch bytes
// apart: one fill when the rows lie back to back, one per row otherwise.
template <class PIXEL>
inline void Gorv_FillRows(void* pFirst, size_t tPitch, PIXEL pxValue, size_t tWidth, size_t tHeight)
{
    Vok_UByte* pubRow = static_cast<Vok_UByte*>(pFirst);
    if (tPitch == tWidth * sizeof(PIXEL))
    {
        Gorv_FillPixels(reinterpret_cast<PIXEL*>(pubRow), pxValue, tWidth * tHeight);
        return;
    }
    for (size_t y = 0; y < tHeight; ++y, pubRow += tPitch)
        Gorv_FillPixels(reinterpret_cast<PIXEL*>(pubRow), pxValue, tWidth);
}

#endif
