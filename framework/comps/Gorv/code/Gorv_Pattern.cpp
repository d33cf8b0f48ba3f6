// Line colour patterns.
#include "Gorv_Pattern.h"

const Vok_Fixed g_fxWeights[64] = {
    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x0,    0x1,    0x3,
    0x5,    0xA,    0x11,   0x1D,   0x2E,   0x47,   0x6A,   0x9C,   0xDF,   0x139,  0x1AF,  0x248,  0x30B,
    0x3FF,  0x52D,  0x69F,  0x860,  0xA77,  0xCF0,  0xFD5,  0x1331, 0x170C, 0x1B6F, 0x2063, 0x25EB, 0x2C0E,
    0x32CC, 0x3A27, 0x421C, 0x4AA5, 0x53BC, 0x5D55, 0x675F, 0x71D1, 0x7C92, 0x878F, 0x92AC, 0x9DCF, 0xA8E0,
    0xB3C3, 0xBE56, 0xC87C, 0xD21A, 0xDB0C, 0xE339, 0xEA8F, 0xF0E9, 0xF641, 0xFA78, 0xFD88, 0xFF5F};

// Entry i samples the ring at i * colours / 256: colour floor(position) blended toward the next,
// the last toward the first. With 4 colours, entry 32 sits at 0.5, between colours 0 and 1.
Gorv_Pattern::Gorv_Pattern(const Vok_UInt* puiRGB32Colors, Vok_UInt uiNbOfColors, Gorv_Bitmap* pkBitmap)
{
    for (Vok_UInt i = 0; i < 256; ++i)
        aclColors[i] = 0;
    // A pattern of no colours or of more than the ring holds is refused: it
    // stays black.
    if (puiRGB32Colors != nullptr && pkBitmap != nullptr && uiNbOfColors >= 1 && uiNbOfColors <= MAX_COLORS)
    {
        const Vok_Value vStep = (Vok_Value)uiNbOfColors / 256.0f;
        Vok_Value vPos = 0.0f;
        for (Vok_UInt i = 0; i < 256; ++i)
        {
            // Float sums of vStep can reach uiNbOfColors on the last entries; the clamp keeps k a
            // valid index.
            Vok_UInt k = (Vok_UInt)vPos;
            if (k >= uiNbOfColors)
                k = uiNbOfColors - 1;
            const Vok_UInt uiA = puiRGB32Colors[k];
            const Vok_UInt uiB = puiRGB32Colors[(k + 1) % uiNbOfColors];
            // The top 6 bits of the position's fraction: 0.5 is 32768 in 16.16, and shifting right
            // by 10 gives index 32.
            const Vok_Int iW = g_fxWeights[((Vok_UInt)(Vok_Int)(vPos * 65536.0f) >> 10) & 63];
            Vok_UByte aubChannel[4];
            for (Vok_UInt c = 0; c < 4; ++c)
            {
                const Vok_Int iA = (Vok_Int)((uiA >> (24 - 8 * c)) & 0xFF);
                const Vok_Int iB = (Vok_Int)((uiB >> (24 - 8 * c)) & 0xFF);
                // A + W (B - A) / 65536, which stays within 0..255 because W is below 65536.
                aubChannel[c] = (Vok_UByte)((Vok_UInt)((iA << 16) + iW * (iB - iA)) >> 16);
            }
            aclColors[i] = pkBitmap->ColorFromARGB(aubChannel[0], aubChannel[1], aubChannel[2], aubChannel[3]);
            vPos += vStep;
        }
    }
    // Filled after the branch, so a refused pattern is black in both arrays.
    for (Vok_UInt i = 0; i < 256; ++i)
        aclColors2[255 - i] = aclColors[i];
}

Gorv_Pattern::~Gorv_Pattern()
{
}
