// Builds precompiled run-length images for the tests.
#ifndef RLEIMAGE_H
#define RLEIMAGE_H

#include "Gorv_PrecompiledImageInfo.h"

#include <cstdint>
#include <cstring>
#include <vector>

// A run-length image: header, palette, then the stream in units of ubBits.
inline std::vector<uint8_t> Image(uint8_t ubBits, uint32_t uiW, uint32_t uiH, const std::vector<uint32_t>& auiPalette,
                           const std::vector<uint32_t>& auiUnits, uint8_t ubOpaque = 0)
{
    // The header starts as GORV_RLE_HEADER_SIZE zero bytes, so every field not written below stays
    // 0.
    std::vector<uint8_t> aub(GORV_RLE_HEADER_SIZE);
    auto Put32 = [&](size_t tAt, uint32_t v) { std::memcpy(&aub[tAt], &v, 4); };
    std::memcpy(&aub[0], "Gorv_RLE", 8);
    aub[8] = ubBits;
    aub[10] = ubOpaque;
    Put32(16, uiW);
    Put32(20, uiH);
    Put32(24, static_cast<uint32_t>(auiPalette.size()));
    // Offset 36 holds where the stream starts: after the header and 4 bytes per palette colour, so
    // two colours put it 8 bytes past the header.
    Put32(36, static_cast<uint32_t>(GORV_RLE_HEADER_SIZE + 4 * auiPalette.size()));
    // Each palette colour is stored low byte first.
    for (uint32_t c : auiPalette)
        for (int i = 0; i < 4; ++i)
            aub.push_back(static_cast<uint8_t>(c >> (8 * i)));
    for (uint32_t u : auiUnits)
    {
        aub.push_back(static_cast<uint8_t>(u));
        // A 16-bit unit takes two bytes, low byte first; any other width writes one byte per unit.
        if (ubBits == 16)
            aub.push_back(static_cast<uint8_t>(u >> 8));
    }
    aub.shrink_to_fit();
    return aub;
}

#endif
