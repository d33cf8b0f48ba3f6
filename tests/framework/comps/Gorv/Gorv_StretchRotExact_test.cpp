// Stretched and rotated blits checked pixel by pixel against the reference model
// (RasterModel.h): checkerboards stretched at scales other than 1:1 into the
// 32-bit surfaces on the family path and on the loop path, and images rotated
// at 30 and 45 degrees (and in the other quadrants) with and without bilinear
// filtering into the RGB565 and ARGB32 surfaces, from every source they take.

#include "RasterFixture.h"
#include "RasterModel.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace RasterModel;

const Vok_Flag BI = Gorv_Bitmap::BLIT_BILINEAR;

Vok_UInt BitmapType(Format e)
{
    switch (e)
    {
    case RGB565:
        return Gorv::BM_RGB565;
    case RGB32:
        return Gorv::BM_RGB32;
    case ARGB32:
        return Gorv::BM_ARGB32;
    case A8:
        return Gorv::BM_ALPHA8;
    }
    return 0;
}

const char* Name(Format e)
{
    static const char* const aac[] = {"RGB565", "RGB32", "ARGB32", "A8"};
    return aac[e];
}

class ExactBlits : public RasterFixture
{
protected:
    // An engine surface holding the model image's pixels in its format.
    Gorv_Bitmap* Surface(const Image& k)
    {
        const size_t tCount = k.auiPixels.size();
        m_aaubBuffers.emplace_back(tCount * 4);
        std::vector<uint8_t>& rab = m_aaubBuffers.back();
        for (size_t i = 0; i < tCount; ++i)
        {
            const uint32_t v = k.auiPixels[i];
            switch (k.eFormat)
            {
            case A8:
                rab[i] = (uint8_t)v;
                break;
            case RGB565:
                reinterpret_cast<uint16_t*>(rab.data())[i] = (uint16_t)v;
                break;
            default:
                reinterpret_cast<uint32_t*>(rab.data())[i] = v;
                break;
            }
        }
        return Make(BitmapType(k.eFormat), (Vok_UInt)k.iWidth, (Vok_UInt)k.iHeight, rab.data());
    }

    // The surface's pixels back as a model image of its format.
    static Image Read(Gorv_Bitmap* pk, Format e)
    {
        Image k{e, (int)pk->GetWidth(), (int)pk->GetHeight(), {}};
        for (int y = 0; y < k.iHeight; ++y)
            for (int x = 0; x < k.iWidth; ++x)
            {
                const uint8_t* pub = (const uint8_t*)pk->GetData() + (size_t)y * pk->GetPitch();
                k.auiPixels.push_back(e == A8 ? pub[x] : e == RGB565 ? ((const uint16_t*)pub)[x]
                                                                     : ((const uint32_t*)pub)[x]);
            }
        return k;
    }

    // Every pixel that differs, as "x,y expected/actual".
    static std::string Differences(const Image& kExpected, const Image& kActual)
    {
        std::string s;
        for (size_t i = 0; i < kExpected.auiPixels.size(); ++i)
            if (kExpected.auiPixels[i] != kActual.auiPixels[i])
            {
                char ac[64];
                std::snprintf(ac, sizeof(ac), "%d,%d %08X/%08X ", (int)(i % kExpected.iWidth),
                              (int)(i / kExpected.iWidth), kExpected.auiPixels[i], kActual.auiPixels[i]);
                s += ac;
            }
        return s;
    }

    std::vector<std::vector<uint8_t>> m_aaubBuffers;
};

// A source of the format from a function of the position giving 0xAARRGGBB.
template <class F>
Image MakeImage(Format e, int w, int h, F fnColour)
{
    Image k{e, w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const uint32_t c = fnColour(x, y);
            k.auiPixels.push_back(e == RGB565 ? Narrow565((int)Ch(c, 16), (int)Ch(c, 8), (int)Ch(c, 0))
                                  : e == A8   ? Ch(c, 16)
                                              : c);
        }
    return k;
}

// Two colours in a checkerboard; the RGB32 words carry a stray top byte.
Image Checkerboard(Format e, int w, int h)
{
    return MakeImage(e, w, h, [](int x, int y) { return ((x + y) & 1) ? 0x5AE8A014u : 0xC020609Cu; });
}

// A destination of mixed alphas: opaque and translucent pixels alternate.
Image Background(Format e, int w, int h)
{
    return MakeImage(e, w, h, [](int x, int y) { return ((x ^ y) & 1) ? 0xFF405060u : 0x30B0A090u; });
}

// ---- 32-bit stretches -----------------------------------------------------

struct StretchCase
{
    const char* acWhat;
    Format eDst, eSrc;
    bool bLoops, bBilinear;
    Vok_UByte ubAlpha;
    int sw, sh, dw, dh;
};

// The channel blend of the loops: every channel (alpha included, the value
// blended in taken as 0xFF) moves by w / 256.
uint32_t Blend256(uint32_t d, uint32_t s, int w)
{
    uint32_t uiResult = 0;
    for (int i = 0; i < 32; i += 8)
    {
        const int c1 = (int)Ch(d, i), c2 = i == 24 ? 255 : (int)Ch(s, i);
        uiResult |= (uint32_t)(c1 + Floor((c2 - c1) * w, 256)) << i;
    }
    return uiResult;
}

// The pixel the case writes over d from a source sample s.
uint32_t StretchPixel(const StretchCase& k, const Image& kSrc, uint32_t d, uint32_t s)
{
    const int g = k.ubAlpha;
    const bool bOpaque = g == 255;
    const RGB c = kSrc.Colour(s);
    const uint32_t uiRGB = ((uint32_t)c.r << 16) | ((uint32_t)c.g << 8) | (uint32_t)c.b;
    if (k.bLoops)
    {
        // Into ARGB32 words: the RGB565 loops widen their (filtered) fields and
        // blend by the global alpha; the ARGB32 loops copy at 255 and blend by
        // the source's alpha times the global alpha below it.
        if (kSrc.eFormat == RGB565)
            return Blend256(d, 0xFF000000u | uiRGB, Even(g));
        if (bOpaque)
            return s;
        const uint32_t w = k.bBilinear ? (Ch(s, 24) * (uint32_t)Even(g)) >> 8
                                       : ((((uint32_t)Even(g) * Ch(s, 24)) >> 8 & 0xFFFF) + 1) & 0xFFFE;
        return Blend256(d, s, (int)w);
    }
    if (k.eDst == RGB32)  // RGB32 from RGB32: the words, mixed by g below 255.
        return bOpaque ? s : MixLinearRGB32(d, s, g);
    if (kSrc.eFormat == ARGB32)  // same format: copied, or laid over by its alpha and g
        return bOpaque ? s : MixLinearSrcAlphaARGB32(d, s, g);
    // Converting into ARGB32: nearest samples are opaque and mixed by g;
    // bilinear ones keep their alpha and are laid over by it and g.
    if (!k.bBilinear)
        return bOpaque ? 0xFF000000u | uiRGB : MixLinearARGB32(d, 0xFF000000u | uiRGB, g);
    const uint32_t uiRGBA = uiRGB | (kSrc.Alpha(s) << 24);
    return bOpaque ? uiRGBA : MixLinearSrcAlphaARGB32(d, uiRGBA, g);
}

TEST_F(ExactBlits, CheckerboardsStretchedInto32BitSurfacesGiveTheModelsPixels)
{
    const StretchCase akCases[] = {
        {"ARGB32 nearest, 4x4 onto 6x5", ARGB32, ARGB32, false, false, 255, 4, 4, 6, 5},
        {"ARGB32 bilinear, 4x4 onto 6x5", ARGB32, ARGB32, false, true, 255, 4, 4, 6, 5},
        {"ARGB32 bilinear at 128, 4x4 onto 7x6", ARGB32, ARGB32, false, true, 128, 4, 4, 7, 6},
        {"ARGB32 bilinear, shrinking 5x5 onto 3x4", ARGB32, ARGB32, false, true, 255, 5, 5, 3, 4},
        {"ARGB32 loops nearest, 4x4 onto 6x5", ARGB32, ARGB32, true, false, 255, 4, 4, 6, 5},
        {"ARGB32 loops bilinear, 4x4 onto 6x5", ARGB32, ARGB32, true, true, 255, 4, 4, 6, 5},
        {"ARGB32 loops bilinear at 128, 4x4 onto 7x6", ARGB32, ARGB32, true, true, 128, 4, 4, 7, 6},
        {"ARGB32 loops nearest at 200, shrinking 5x5 onto 3x4", ARGB32, ARGB32, true, false, 200, 5, 5, 3, 4},
        {"ARGB32 loops bilinear, shrinking 5x5 onto 3x4", ARGB32, ARGB32, true, true, 255, 5, 5, 3, 4},
        {"ARGB32 from RGB565, bilinear", ARGB32, RGB565, false, true, 255, 4, 4, 6, 5},
        {"ARGB32 from RGB565, nearest at 128", ARGB32, RGB565, false, false, 128, 4, 4, 6, 5},
        {"ARGB32 from RGB565, loops bilinear", ARGB32, RGB565, true, true, 255, 4, 4, 6, 5},
        {"ARGB32 from RGB565, loops nearest at 128", ARGB32, RGB565, true, false, 128, 4, 4, 6, 5},
        {"ARGB32 from RGB32, bilinear", ARGB32, RGB32, false, true, 255, 4, 4, 6, 5},
        {"ARGB32 from RGB32, bilinear at 100", ARGB32, RGB32, false, true, 100, 4, 4, 6, 5},
        {"ARGB32 from RGB32, nearest at 128", ARGB32, RGB32, false, false, 128, 4, 4, 6, 5},
        {"RGB32 nearest, 4x4 onto 6x5", RGB32, RGB32, false, false, 255, 4, 4, 6, 5},
        {"RGB32 bilinear, 4x4 onto 6x5", RGB32, RGB32, false, true, 255, 4, 4, 6, 5},
        {"RGB32 bilinear at 128, shrinking 5x5 onto 3x4", RGB32, RGB32, false, true, 128, 5, 5, 3, 4},
        {"RGB32 from RGB565, loops bilinear", RGB32, RGB565, true, true, 255, 4, 4, 6, 5},
    };
    const int W = 9, H = 8, X = 1, Y = 2;
    for (const StretchCase& k : akCases)
    {
        const Image kSrc = Checkerboard(k.eSrc, k.sw, k.sh);
        Image kExpected = Background(k.eDst, W, H);
        Gorv_Bitmap* pkDst = Surface(kExpected);
        Gorv_Bitmap* pkSrc = Surface(kSrc);
        pkDst->Lock();
        UseLoops(k.bLoops);
        pkDst->StretchBlit(pkSrc, k.sw, k.sh, 0, 0, k.dw, k.dh, X, Y, k.bBilinear ? BI : 0, k.ubAlpha, 0);
        auto fnPut = [&](int x, int y, uint32_t s) {
            uint32_t& rd = kExpected.auiPixels[(size_t)y * W + x];
            rd = StretchPixel(k, kSrc, rd, s);
        };
        if (k.bLoops)
            LoopWalk(k.bBilinear, kSrc.eFormat == RGB565 ? 5 : 8, k.sw, k.sh, k.dw, k.dh, X, Y, kSrc, fnPut);
        else
            StretchWalk(Stretch(k.bBilinear, k.sw, k.sh, 0, 0, k.dw, k.dh, X, Y, Rect{0, 0, W - 1, H - 1}), kSrc,
                        fnPut);
        EXPECT_EQ("", Differences(kExpected, Read(pkDst, k.eDst))) << k.acWhat;
    }
}

// ---- Rotations ------------------------------------------------------------

enum RotOp
{
    ROT,        // RotBlit
    ROT_ALPHA,  // RotBlitAlpha through an A8 mask, or an ARGB32 source's own alpha
    ROT_COLOR   // RotBlitColor through A8 coverage
};

struct RotCase
{
    const char* acWhat;
    RotOp eOp;
    Format eDst, eSrc;
    float vDegrees;
    bool bBilinear;
    Vok_UByte ubAlpha;
    float vStretchX, vStretchY;
    bool bClip;
};

const Gorv_ColorARGB32 ROT_COLOUR = 0x60E05020;

// A source whose every pixel differs, with a wide spread of alphas.
Image Varied(Format e)
{
    return MakeImage(e, 8, 8, [](int x, int y) {
        return ((uint32_t)(x * 29 + y * 31 + 20) << 24) | ((uint32_t)(x * 34 + 8) << 16) |
               ((uint32_t)(y * 33 + 3) << 8) | (uint32_t)(((x + y) & 1) ? 0xE0 : 0x18);
    });
}

// A mask whose values differ from the source's.
Image Mask()
{
    return MakeImage(A8, 8, 8, [](int x, int y) { return (uint32_t)((x * 37 + y * 23 + 5) & 0xFF) << 16; });
}

// The pixel a rotated blit writes over d from a sample s and, for the alpha
// and colour blits, a mask or coverage value m.
uint32_t RotPixel(const RotCase& k, const Image& kSrc, uint32_t d, uint32_t s, uint32_t m)
{
    const int g = k.ubAlpha;
    const RGB c = kSrc.Colour(s);
    if (k.eOp != ROT)
    {
        // Weighted by the mask or coverage, scaled by g through the division
        // by 255; every pixel is mixed.
        const int w = g == 255 ? (int)m : (int)(D255(m * (uint32_t)g) & 0xFF);
        if (k.eDst == RGB565)
        {
            const uint32_t p = k.eOp == ROT_COLOR ? Narrow565((int)Ch(ROT_COLOUR, 16), (int)Ch(ROT_COLOUR, 8),
                                                              (int)Ch(ROT_COLOUR, 0))
                               : kSrc.eFormat == RGB565 ? s
                                                        : Narrow565(c.r, c.g, c.b);
            return MixLinear565(d, p, w);
        }
        const uint32_t p = k.eOp == ROT_COLOR ? ROT_COLOUR
                           : kSrc.eFormat == A8 ? 0xFF000000u | (s * 0x010101u)
                                                : s;
        return MixLinearARGB32(d, p, w);
    }
    if (k.eDst == RGB565)
    {
        const uint32_t p = kSrc.eFormat == RGB565 ? s : Narrow565(c.r, c.g, c.b);
        return g == 255 ? p : MixLinear565(d, p, g);
    }
    // ARGB32: RGB32 words as they are, ARGB32 samples with their alpha, A8
    // values as grey v with alpha v; laid over by their alpha below 255.
    const uint32_t p = kSrc.eFormat == A8 ? s * 0x01010101u : s;
    return g == 255 ? p : MixLinearSrcAlphaARGB32(d, p, g);
}

TEST_F(ExactBlits, ImagesRotatedAtTheirAnglesGiveTheModelsPixels)
{
    const RotCase akCases[] = {
        {"RGB565 from RGB565, 30 degrees, bilinear", ROT, RGB565, RGB565, 30.0f, true, 255, 1.0f, 1.0f, false},
        {"RGB565 from ARGB32, 30 degrees, bilinear", ROT, RGB565, ARGB32, 30.0f, true, 255, 1.0f, 1.0f, false},
        {"RGB565 from ARGB32, 30 degrees, nearest", ROT, RGB565, ARGB32, 30.0f, false, 255, 1.0f, 1.0f, false},
        {"RGB565 from RGB32, 45 degrees, bilinear", ROT, RGB565, RGB32, 45.0f, true, 255, 1.0f, 1.0f, false},
        {"RGB565 from A8, 45 degrees, bilinear at 128", ROT, RGB565, A8, 45.0f, true, 128, 1.0f, 1.0f, false},
        {"RGB565 from ARGB32, 45 degrees scaled, bilinear, clipped", ROT, RGB565, ARGB32, 45.0f, true, 255, 1.5f,
         0.75f, true},
        {"ARGB32 from ARGB32, 30 degrees, bilinear", ROT, ARGB32, ARGB32, 30.0f, true, 255, 1.0f, 1.0f, false},
        {"ARGB32 from ARGB32, 45 degrees, bilinear at 128", ROT, ARGB32, ARGB32, 45.0f, true, 128, 1.0f, 1.0f,
         false},
        {"ARGB32 from RGB32, 45 degrees, bilinear", ROT, ARGB32, RGB32, 45.0f, true, 255, 1.0f, 1.0f, false},
        {"ARGB32 from RGB32, 30 degrees, nearest", ROT, ARGB32, RGB32, 30.0f, false, 255, 1.0f, 1.0f, false},
        {"ARGB32 from A8, 30 degrees, bilinear", ROT, ARGB32, A8, 30.0f, true, 255, 1.0f, 1.0f, false},
        {"ARGB32 from ARGB32, -30 degrees scaled, bilinear, clipped", ROT, ARGB32, ARGB32, -30.0f, true, 200, 1.25f,
         0.8f, true},
        {"ARGB32 from ARGB32, 120 degrees, bilinear", ROT, ARGB32, ARGB32, 120.0f, true, 255, 1.0f, 1.0f, false},
        {"ARGB32 from ARGB32, 210 degrees, bilinear, clipped", ROT, ARGB32, ARGB32, 210.0f, true, 255, 1.2f, 1.2f,
         true},
        {"RGB565 from RGB565 through a mask, 30 degrees, bilinear", ROT_ALPHA, RGB565, RGB565, 30.0f, true, 255,
         1.0f, 1.0f, false},
        {"RGB565 from ARGB32 by its alpha, 45 degrees, bilinear at 128", ROT_ALPHA, RGB565, ARGB32, 45.0f, true, 128,
         1.0f, 1.0f, false},
        {"ARGB32 from A8 through a mask, 45 degrees, bilinear", ROT_ALPHA, ARGB32, A8, 45.0f, true, 255, 1.0f, 1.0f,
         false},
        {"ARGB32 from ARGB32 read as RGB32 through a mask, 30 degrees, bilinear at 160", ROT_ALPHA, ARGB32, ARGB32,
         30.0f, true, 160, 1.0f, 1.0f, false},
        {"RGB565 colour through coverage, 30 degrees, bilinear", ROT_COLOR, RGB565, A8, 30.0f, true, 255, 1.0f, 1.0f,
         false},
        {"ARGB32 colour through coverage, 45 degrees, bilinear at 128", ROT_COLOR, ARGB32, A8, 45.0f, true, 128,
         1.0f, 1.0f, false},
    };
    const int W = 16, H = 16;
    const Rect kWhole{0, 0, W - 1, H - 1}, kCut{3, 2, 12, 11};
    const Image kMask = Mask();
    for (const RotCase& k : akCases)
    {
        const Image kSrc = Varied(k.eSrc);
        Image kExpected = Background(k.eDst, W, H);
        Gorv_Bitmap* pkDst = Surface(kExpected);
        Gorv_Bitmap* pkSrc = Surface(kSrc);
        // An ARGB32 source weighs an RGB565 destination by its own alpha; every
        // other alpha blit reads the A8 mask.
        const bool bOwnAlpha = k.eOp == ROT_ALPHA && k.eSrc == ARGB32 && k.eDst == RGB565;
        Gorv_Bitmap* pkMask = k.eOp == ROT_ALPHA && !bOwnAlpha ? Surface(kMask) : nullptr;
        const Rect& kClip = k.bClip ? kCut : kWhole;
        pkDst->SetCliprect((Vok_UInt)kClip.x1, (Vok_UInt)kClip.y1, (Vok_UInt)kClip.x2, (Vok_UInt)kClip.y2);
        pkDst->Lock();
        const float vRadians = k.vDegrees * 0.017453292f;
        const Vok_Flag ulFlags = k.bBilinear ? BI : 0;
        // The 6 x 6 rectangle at (1, 1) of the 8 x 8 source, turned about its
        // centre, which lands on (8.3, 7.6).
        switch (k.eOp)
        {
        case ROT:
            pkDst->RotBlit(pkSrc, 6, 6, 1, 1, 8.3f, 7.6f, vRadians, ulFlags, k.vStretchX, k.vStretchY, 0.5f, 0.5f,
                           k.ubAlpha, 0);
            break;
        case ROT_ALPHA:
            pkDst->RotBlitAlpha(pkSrc, pkMask, 6, 6, 1, 1, 8.3f, 7.6f, vRadians, ulFlags, k.vStretchX, k.vStretchY,
                                0.5f, 0.5f, k.ubAlpha);
            break;
        case ROT_COLOR:
            pkDst->RotBlitColor(pkSrc, 6, 6, 1, 1, 8.3f, 7.6f, ROT_COLOUR, vRadians, ulFlags, k.vStretchX,
                                k.vStretchY, 0.5f, 0.5f, k.ubAlpha);
            break;
        }
        // An ARGB32 source read as RGB32 is filtered without its alpha.
        Image kRead = kSrc;
        if (k.eOp == ROT_ALPHA && k.eDst == ARGB32 && k.eSrc == ARGB32)
            kRead.eFormat = RGB32;
        RotWalk(RotGeometry{6, 6, 1, 1, 8.3f, 7.6f, vRadians, k.bBilinear, k.vStretchX, k.vStretchY, 0.5f, 0.5f},
                kClip, [&](int x, int y, int32_t v, int32_t u) {
                    uint32_t& rd = kExpected.auiPixels[(size_t)y * W + x];
                    const uint32_t s = RotSample(kRead, k.bBilinear, v, u);
                    const uint32_t m = k.eOp == ROT_COLOR ? s
                                       : bOwnAlpha        ? Ch(s, 24)
                                                          : RotSample(kMask, k.bBilinear, v, u);
                    rd = RotPixel(k, kRead, rd, s, m);
                });
        const Image kActual = Read(pkDst, k.eDst);
        EXPECT_EQ("", Differences(kExpected, kActual)) << k.acWhat << " (" << Name(k.eSrc) << ")";
        // The image was drawn: a rotation that drew nothing would match a model
        // that drew nothing too.
        EXPECT_NE(Background(k.eDst, W, H).auiPixels, kActual.auiPixels) << k.acWhat;
    }
}

} // namespace
