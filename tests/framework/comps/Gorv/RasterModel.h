// A reference model of the stretched and rotated blits, written from their
// descriptions and sharing no code with the engine: the stretch set-up and walk,
// the stretch loops' own stepping and filter, the rotation set-up with its edge
// chains and row walk, and the pixel arithmetic of the formats involved. The
// tests draw with the engine and compare every pixel with what the model gives.
#ifndef RASTERMODEL_H
#define RASTERMODEL_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace RasterModel {

// ---- 16.16 arithmetic -----------------------------------------------------

inline int32_t FixMul(int32_t a, int32_t b)
{
    return (int32_t)(((int64_t)a * b) >> 16);
}

inline int32_t FixDiv(int32_t a, int32_t b)
{
    return (int32_t)(((int64_t)a * 65536) / b);
}

inline int32_t ToFix(float v)
{
    return (int32_t)(v * 65536.0f);
}

// Sums and products that the engine forms in wrapping 32-bit arithmetic.
inline int32_t Add(int32_t a, int32_t b)
{
    return (int32_t)((uint32_t)a + (uint32_t)b);
}

inline int32_t Times(int32_t n, int32_t a)
{
    return (int32_t)((uint32_t)n * (uint32_t)a);
}

// floor(n / d) for d > 0.
inline int Floor(int n, int d)
{
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// The division by 255 of a product of two bytes.
inline uint32_t D255(uint32_t t)
{
    return (t + (t >> 8) + 1) >> 8;
}

inline uint32_t Ch(uint32_t p, int iShift)
{
    return (p >> iShift) & 0xFF;
}

// ---- RGB565 ---------------------------------------------------------------

struct RGB
{
    int r, g, b;
};

inline RGB Widen565(uint32_t p)
{
    const int r5 = (p >> 11) & 31, g6 = (p >> 5) & 63, b5 = p & 31;
    return {(r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2)};
}

inline uint32_t Narrow565(int r, int g, int b)
{
    return (uint32_t)(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The 8-bit weight rounded up to an even value of at most 256.
inline int Even(int a)
{
    return (a + 1) & 0x1FE;
}

inline uint32_t MixLinear565(uint32_t p1, uint32_t p2, int a)
{
    const RGB c1 = Widen565(p1), c2 = Widen565(p2);
    const int w = Even(a);
    return Narrow565(c1.r + Floor((c2.r - c1.r) * w, 256), c1.g + Floor((c2.g - c1.g) * w, 256),
                     c1.b + Floor((c2.b - c1.b) * w, 256));
}

inline uint32_t MixBilinear565(uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4, int ax, int ay)
{
    const RGB c[4] = {Widen565(p1), Widen565(p2), Widen565(p3), Widen565(p4)};
    const int wx = Even(ax), wy = Even(ay);
    auto Lerp = [&](int a, int b, int w) { return a + Floor((b - a) * w, 256); };
    auto One = [&](int RGB::*m) {
        const int top = Lerp(c[0].*m, c[1].*m, wx), bottom = Lerp(c[2].*m, c[3].*m, wx);
        return Lerp(top, bottom, wy);
    };
    return Narrow565(One(&RGB::r), One(&RGB::g), One(&RGB::b));
}

// ---- 32-bit words ---------------------------------------------------------

// 2 x 2 interpolation in steps of 1/128 with half the weights, per channel;
// the alpha channel too, or a top byte of 0 (RGB32).
inline uint32_t MixBilinear32(uint32_t p1, uint32_t p2, uint32_t p3, uint32_t p4, int ax, int ay, bool bAlpha)
{
    const int wx = ax >> 1, wy = ay >> 1;
    uint32_t uiResult = 0;
    for (int iShift = 0; iShift < (bAlpha ? 32 : 24); iShift += 8)
    {
        const int c1 = (int)Ch(p1, iShift), c2 = (int)Ch(p2, iShift), c3 = (int)Ch(p3, iShift),
                  c4 = (int)Ch(p4, iShift);
        const int top = c1 + Floor((c2 - c1) * wx, 128), bottom = c3 + Floor((c4 - c3) * wx, 128);
        uiResult |= (uint32_t)(top + Floor((bottom - top) * wy, 128)) << iShift;
    }
    return uiResult;
}

// The colour channels of d moved toward s by w in steps of 1/128.
inline uint32_t Colour128(uint32_t d, uint32_t s, int w)
{
    uint32_t uiResult = 0;
    for (int iShift = 0; iShift < 24; iShift += 8)
    {
        const int c1 = (int)Ch(d, iShift), c2 = (int)Ch(s, iShift);
        uiResult |= (uint32_t)(c1 + Floor((c2 - c1) * w, 128)) << iShift;
    }
    return uiResult;
}

// RGB32: the colour moved by a >> 1, top byte 0.
inline uint32_t MixLinearRGB32(uint32_t d, uint32_t s, int a)
{
    return Colour128(d, s, a >> 1);
}

// ARGB32: s at coverage a over d.
inline uint32_t MixLinearARGB32(uint32_t d, uint32_t s, int a)
{
    return Colour128(d, s, a >> 1) | ((a + D255((255 - a) * Ch(d, 24))) << 24);
}

// ARGB32: s with its alpha scaled by g over d.
inline uint32_t MixLinearSrcAlphaARGB32(uint32_t d, uint32_t s, int g)
{
    const uint32_t e = D255(g * Ch(s, 24));
    const uint32_t uiA = (e + D255((255 - e) * Ch(d, 24))) & 0xFF;
    const int w = uiA == 255 ? (int)(e >> 1) : g >> 1;
    return Colour128(d, s, w) | (uiA << 24);
}

// ---- A8 -------------------------------------------------------------------

inline uint32_t Blend4A8(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int fx, int fy)
{
    const int top = (int)a + Floor(((int)b - (int)a) * fx, 256);
    const int bottom = (int)c + Floor(((int)d - (int)c) * fx, 256);
    return (uint32_t)(top + Floor((bottom - top) * fy, 256)) & 0xFF;
}

// ---- A source image -------------------------------------------------------

enum Format
{
    RGB565,
    RGB32,
    ARGB32,
    A8
};

// Pixels of one format as 32-bit values, row after row.
struct Image
{
    Format eFormat;
    int iWidth, iHeight;
    std::vector<uint32_t> auiPixels;

    uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0)
            return auiPixels[0];
        return auiPixels[(size_t)y * iWidth + x];
    }

    // The format's 2 x 2 filter of the block whose top left is (x, y).
    uint32_t Bilinear(int x, int y, int fx, int fy) const
    {
        const uint32_t p1 = At(x, y), p2 = At(x + 1, y), p3 = At(x, y + 1), p4 = At(x + 1, y + 1);
        switch (eFormat)
        {
        case RGB565:
            return MixBilinear565(p1, p2, p3, p4, fx, fy);
        case RGB32:
            return MixBilinear32(p1, p2, p3, p4, fx, fy, false);
        case ARGB32:
            return MixBilinear32(p1, p2, p3, p4, fx, fy, true);
        case A8:
            return Blend4A8(p1, p2, p3, p4, fx, fy);
        }
        return 0;
    }

    // The sample's colour as red, green and blue, and its alpha.
    RGB Colour(uint32_t p) const
    {
        switch (eFormat)
        {
        case RGB565:
            return Widen565(p);
        case A8:
            return {(int)p, (int)p, (int)p};
        default:
            return {(int)Ch(p, 16), (int)Ch(p, 8), (int)Ch(p, 0)};
        }
    }
    uint32_t Alpha(uint32_t p) const
    {
        switch (eFormat)
        {
        case RGB565:
            return 255;
        case A8:
            return p;
        default:
            return Ch(p, 24);
        }
    }
};

// ---- Stretch set-up and walk ----------------------------------------------

struct Rect
{
    int x1, y1, x2, y2;  // inclusive
};

struct StretchSetup
{
    bool bOk = false;
    bool bBilinear = false;
    int32_t fxLeft = 0, fxTop = 0, fxDx = 0, fxDy = 0;
    int iDstX = 0, iDstY = 0, iWidth = 0, iHeight = 0;
};

// Start offset and step of one axis, s source pixels onto d destination pixels.
inline void StretchAxis(bool bBilinear, int s, int d, int32_t& rfxOffset, int32_t& rfxStep)
{
    if (!bBilinear)
    {
        rfxStep = FixDiv(s << 16, d << 16);
        rfxOffset = (s << 16) - d * rfxStep;
    }
    else if (d > 1 && s <= d)
    {
        rfxOffset = 0;
        rfxStep = FixDiv((s - 1) << 16, (d - 1) << 16) - 1;
    }
    else if (d > 1)
    {
        rfxOffset = 0x10000 - FixDiv(d << 16, s << 16);
        rfxStep = FixDiv(((s - 1) << 16) - 2 * rfxOffset, (d - 1) << 16);
    }
    else
        rfxOffset = rfxStep = 0;
}

// The family's set-up for a source rectangle that lies inside its bitmap.
inline StretchSetup Stretch(bool bBilinearAsked, int sw, int sh, int sx, int sy, int dw, int dh, int dx, int dy,
                            const Rect& kClip)
{
    StretchSetup k;
    k.bBilinear = bBilinearAsked && sw >= 2 && sh >= 2;
    int32_t fxCx, fxCy;
    StretchAxis(k.bBilinear, sw, dw, fxCx, k.fxDx);
    StretchAxis(k.bBilinear, sh, dh, fxCy, k.fxDy);
    k.fxLeft = fxCx + (sx << 16);
    k.fxTop = fxCy + (sy << 16);
    int iLeft = dx, iTop = dy, iRight = dx + dw - 1, iBottom = dy + dh - 1;
    if (iRight < kClip.x1 || iLeft > kClip.x2 || iBottom < kClip.y1 || iTop > kClip.y2)
        return k;
    if (iLeft < kClip.x1)
    {
        k.fxLeft += FixMul(k.fxDx, (kClip.x1 - iLeft) << 16);
        iLeft = kClip.x1;
    }
    iRight = std::min(iRight, kClip.x2);
    if (iTop < kClip.y1)
    {
        k.fxTop += FixMul(k.fxDy, (kClip.y1 - iTop) << 16);
        iTop = kClip.y1;
    }
    iBottom = std::min(iBottom, kClip.y2);
    k.iDstX = iLeft;
    k.iDstY = iTop;
    k.iWidth = iRight - iLeft + 1;
    k.iHeight = iBottom - iTop + 1;
    k.bOk = k.iWidth > 0 && k.iHeight > 0;
    return k;
}

// fn(x, y, sample) for every destination pixel of the family's stretch walk:
// the nearest pixel, or the filtered block with the 8-bit fractions.
template <class Fn>
void StretchWalk(const StretchSetup& k, const Image& kSrc, Fn fn)
{
    if (!k.bOk)
        return;
    for (int j = 0; j < k.iHeight; ++j)
    {
        const int32_t fxV = k.fxTop + j * k.fxDy;
        for (int i = 0; i < k.iWidth; ++i)
        {
            const int32_t fxU = k.fxLeft + i * k.fxDx;
            const uint32_t uiSample = k.bBilinear ? kSrc.Bilinear(fxU >> 16, fxV >> 16, (fxU >> 8) & 0xFF,
                                                                  (fxV >> 8) & 0xFF)
                                                  : kSrc.At(fxU >> 16, fxV >> 16);
            fn(k.iDstX + i, k.iDstY + j, uiSample);
        }
    }
}

// ---- The stretch loops ----------------------------------------------------

// fn(x, y, sample) for every destination pixel a stretch loop draws for a
// destination rectangle inside the clip rectangle (no clipping), with its own
// float steps, its 8-bit (ARGB32) or 5-bit (RGB565 fields) filter and its
// clamped right-edge columns; iFraction is the filter's fraction width.
template <class Fn>
void LoopWalk(bool bBilinear, int iFraction, int sw, int sh, int dw, int dh, int dx, int dy, const Image& kSrc, Fn fn)
{
    const uint32_t uiStepX = (uint32_t)(((float)sw / (float)dw) * 65536.0f);
    const uint32_t uiStepY = (uint32_t)(((float)sh / (float)dh) * 65536.0f);
    if ((uint32_t)sw < ((uint32_t)dw * uiStepX) >> 16)
        return;
    uint32_t uiNoClip = (uint32_t)dw;
    if (bBilinear && uiStepX != 0 && (((uint32_t)dw * uiStepX) >> 16) >= (uint32_t)(sw - 1))
        uiNoClip = std::min((uint32_t)dw, (uint32_t)((float)((uint32_t)(sw - 1) * 65536u) / (float)uiStepX));
    const int iShift = 16 - iFraction, iUnit = 1 << iFraction;
    // Interpolation of one channel or field by an iFraction-bit fraction.
    auto Lerp = [&](int a, int b, int f) { return a + Floor((b - a) * f, iUnit); };
    auto Mix = [&](uint32_t p1, uint32_t p2, int f) {
        uint32_t uiResult = 0;
        if (kSrc.eFormat == RGB565)
        {
            const int aiShift[3] = {11, 5, 0}, aiMask[3] = {31, 63, 31};
            for (int c = 0; c < 3; ++c)
                uiResult |= (uint32_t)Lerp((p1 >> aiShift[c]) & aiMask[c], (p2 >> aiShift[c]) & aiMask[c], f)
                            << aiShift[c];
        }
        else
            for (int iCh = 0; iCh < 32; iCh += 8)
                uiResult |= (uint32_t)Lerp((int)Ch(p1, iCh), (int)Ch(p2, iCh), f) << iCh;
        return uiResult;
    };
    uint32_t uiV = 0;
    for (int j = 0; j < dh; ++j, uiV += uiStepY)
    {
        const int iRow = (int)(uiV >> 16);
        const int iNext = iRow + 1 < sh ? iRow + 1 : iRow;
        const int fy = (int)((uiV >> iShift) & (uint32_t)(iUnit - 1));
        uint32_t uiU = 0;
        for (int i = 0; i < dw; ++i, uiU += uiStepX)
        {
            uint32_t uiSample;
            if (!bBilinear)
                uiSample = kSrc.At((int)(uiU >> 16), iRow);
            else if ((uint32_t)i < uiNoClip)
            {
                const int iCol = (int)(uiU >> 16), fx = (int)((uiU >> iShift) & (uint32_t)(iUnit - 1));
                uiSample = Mix(Mix(kSrc.At(iCol, iRow), kSrc.At(iCol + 1, iRow), fx),
                               Mix(kSrc.At(iCol, iNext), kSrc.At(iCol + 1, iNext), fx), fy);
            }
            else
                uiSample = Mix(kSrc.At(sw - 1, iRow), kSrc.At(sw - 1, iNext), fy);
            fn(dx + i, dy + j, uiSample);
        }
    }
}

// ---- Rotation set-up and walk ---------------------------------------------

struct RotGeometry
{
    int iWidth, iHeight, iSrcX, iSrcY;
    float vDstX, vDstY, vAngle;
    bool bBilinear;
    float vStretchX, vStretchY, vRotPosX, vRotPosY;
};

// fn(x, y, v, u) for every destination pixel of a rotated blit, v and u the
// 16.16 source column and row it samples.
template <class Fn>
void RotWalk(const RotGeometry& g, const Rect& kClip, Fn fn)
{
    const int32_t fxStretchX = ToFix(g.vStretchX), fxStretchY = ToFix(g.vStretchY);
    const int32_t fxRotX = ToFix(g.vRotPosX), fxRotY = ToFix(g.vRotPosY);
    const int32_t fxSin = ToFix(sinf(g.vAngle)), fxCos = ToFix(cosf(g.vAngle));
    const int32_t fxDstX = ToFix(g.vDstX), fxDstY = ToFix(g.vDstY);
    if (fxStretchX < 656 || fxStretchY < 656)
        return;
    const int32_t ny0 = fxSin != 0 ? FixDiv(fxCos, fxSin) : 0;
    const int32_t ny1 = fxCos != 0 ? FixDiv(-fxSin, fxCos) : 0;
    const int32_t W = g.iWidth * fxStretchX, H = g.iHeight * fxStretchY;
    int32_t fxStepX = FixDiv(0x10000, fxStretchX), fxStepY = FixDiv(0x10000, fxStretchY);
    if (g.bBilinear)
    {
        fxStepX = FixMul(fxStepX, (int32_t)(((uint32_t)(g.iWidth - 1) << 16) / (uint32_t)g.iWidth));
        fxStepY = FixMul(fxStepY, (int32_t)(((uint32_t)(g.iHeight - 1) << 16) / (uint32_t)g.iHeight));
    }
    const int32_t avu00 = fxSin != 0 ? FixMul(FixDiv(0x10000, fxSin), fxStepX) : 0;
    const int32_t avu11 = fxCos != 0 ? FixMul(FixDiv(0x10000, fxCos), fxStepY) : 0;
    const int32_t Ex = FixMul(fxCos, W), Ey = FixMul(fxSin, W);
    const int32_t Fx = FixMul(-fxSin, H), Fy = FixMul(H, fxCos);
    int32_t px[4], py[4];
    px[0] = fxDstX - FixMul(fxRotX, Ex) - FixMul(fxRotY, Fx);
    py[0] = fxDstY - FixMul(Ey, fxRotX) - FixMul(Fy, fxRotY);
    px[1] = px[0] + Ex, py[1] = py[0] + Ey;
    px[2] = px[0] + Fx, py[2] = py[0] + Fy;
    px[3] = px[2] + Ex, py[3] = py[2] + Ey;
    const int iEnd = g.bBilinear ? 1 : 0;
    int32_t av[4], au[4];
    av[0] = g.iSrcX << 16;
    au[0] = g.iSrcY << 16;
    av[1] = ((g.iSrcX + g.iWidth - iEnd) << 16) - 1;
    au[1] = au[0];
    av[2] = av[0];
    au[2] = ((g.iSrcY + g.iHeight - iEnd) << 16) - 1;
    av[3] = av[1];
    au[3] = au[2];

    // Chains, slopes, texture row steps and bottom corner by orientation.
    const int iCode = (fxCos < 0 ? 9 : 0) | (fxSin > 0 ? 2 : 0) | (fxSin < 0 ? 4 : 0);
    struct Step
    {
        int32_t dv, du;
    };
    const Step kAlongW = {avu00, 0}, kAlongH = {0, avu11};
    int l[3], r[3], iBottom;
    int32_t aLeftSlope[2], aRightSlope[2];
    Step aLeftStep[2];
    if (iCode == 0 || iCode == 2)
    {
        l[0] = 0, l[1] = 2, l[2] = 3, r[0] = 0, r[1] = 1, r[2] = 3, iBottom = 3;
        aLeftSlope[0] = ny1, aLeftSlope[1] = ny0, aRightSlope[0] = ny0, aRightSlope[1] = ny1;
        aLeftStep[0] = kAlongH, aLeftStep[1] = kAlongW;
    }
    else if (iCode == 4)
    {
        l[0] = 1, l[1] = 0, l[2] = 2, r[0] = 1, r[1] = 3, r[2] = 2, iBottom = 2;
        aLeftSlope[0] = ny0, aLeftSlope[1] = ny1, aRightSlope[0] = ny1, aRightSlope[1] = ny0;
        aLeftStep[0] = kAlongW, aLeftStep[1] = kAlongH;
    }
    else if (iCode == 9 || iCode == 11)
    {
        l[0] = 2, l[1] = 3, l[2] = 1, r[0] = 2, r[1] = 0, r[2] = 1, iBottom = 1;
        aLeftSlope[0] = ny0, aLeftSlope[1] = ny1, aRightSlope[0] = ny1, aRightSlope[1] = ny0;
        aLeftStep[0] = kAlongW, aLeftStep[1] = kAlongH;
    }
    else
    {
        l[0] = 3, l[1] = 1, l[2] = 0, r[0] = 3, r[1] = 2, r[2] = 0, iBottom = 0;
        aLeftSlope[0] = ny1, aLeftSlope[1] = ny0, aRightSlope[0] = ny0, aRightSlope[1] = ny1;
        aLeftStep[0] = kAlongH, aLeftStep[1] = kAlongW;
    }
    int iEy = py[iBottom] >> 16;
    const int iClipMinY = kClip.y1, iClipMaxY = kClip.y2 + 1;
    if (iEy < iClipMinY)
        return;
    iEy = std::min(iEy, iClipMaxY);
    const int32_t fxAV = FixMul(fxCos, fxStepX), fxAU = FixMul(-fxSin, fxStepY);

    struct Edge
    {
        int y1;
        int32_t dx, sx, v, u, dv, du;
    };
    std::vector<Edge> akLeft, akRight;
    for (int iSide = 0; iSide < 2; ++iSide)
        for (int j = 0; j < 2; ++j)
        {
            const int a = iSide == 0 ? l[j] : r[j], b = iSide == 0 ? l[j + 1] : r[j + 1];
            const int sy = py[a] >> 16, ey = py[b] >> 16;
            if (sy == ey || sy >= iClipMaxY || ey <= iClipMinY)
                continue;
            const int32_t fxFrac = (~py[a]) & 0xFFFF;
            Edge e;
            e.dx = iSide == 0 ? aLeftSlope[j] : aRightSlope[j];
            e.dv = iSide == 0 ? aLeftStep[j].dv : 0;
            e.du = iSide == 0 ? aLeftStep[j].du : 0;
            e.sx = px[a] + FixMul(fxFrac, e.dx);
            e.y1 = sy;
            e.v = av[a] + FixMul(e.dv, fxFrac);
            e.u = au[a] + FixMul(e.du, fxFrac);
            if (sy < iClipMinY)
            {
                const int d = iClipMinY - sy;
                e.sx = Add(e.sx, Times(d, e.dx));
                e.v = Add(e.v, Times(d, e.dv));
                e.u = Add(e.u, Times(d, e.du));
                e.y1 = iClipMinY;
            }
            (iSide == 0 ? akLeft : akRight).push_back(e);
        }
    if (akLeft.empty() || akRight.empty())
        return;

    const int iClipLeft = kClip.x1, iClipRight = kClip.x2 + 1;
    int32_t lx = 0, dlx = 0, lv = 0, dlv = 0, lu = 0, dlu = 0, rx = 0, drx = 0;
    size_t iL = 0, iR = 0;
    for (int y = akRight[0].y1; y < iEy; ++y)
    {
        if (iR < akRight.size() && akRight[iR].y1 == y)
        {
            rx = akRight[iR].sx;
            drx = akRight[iR].dx;
            ++iR;
        }
        if (iL < akLeft.size() && akLeft[iL].y1 == y)
        {
            const Edge& e = akLeft[iL++];
            lx = e.sx, dlx = e.dx, lv = e.v, dlv = e.dv, lu = e.u, dlu = e.du;
        }
        int sx = lx >> 16, ex = rx >> 16;
        if (iClipLeft < ex && sx < iClipRight)
        {
            int32_t v = lv, u = lu;
            if (sx < iClipLeft)
            {
                const int d = iClipLeft - sx;
                v = Add(lv, Times(d, fxAV));
                u = Add(lu, Times(d, fxAU));
                sx = iClipLeft;
            }
            ex = std::min(ex, iClipRight);
            fn(sx, y, v, u);
            v = Add(v, FixMul(fxAV, 0x10000 - (lx & 0xFFFF)));
            u = Add(u, FixMul(fxAU, 0x10000 - (lx & 0xFFFF)));
            for (int x = sx + 1; x < ex; ++x)
            {
                fn(x, y, v, u);
                v = Add(v, fxAV);
                u = Add(u, fxAU);
            }
        }
        rx = Add(rx, drx);
        lu = Add(lu, dlu);
        lv = Add(lv, dlv);
        lx = Add(lx, dlx);
    }
}

// The sample of a rotated blit at (v, u): the pixel, or the filtered block; a
// negative coordinate reads the bitmap's first pixel, and a block or pixel
// beyond the last column or row is read from that column or row.
inline uint32_t RotSample(const Image& kSrc, bool bBilinear, int32_t v, int32_t u)
{
    if (v < 0 || u < 0)
        return bBilinear ? kSrc.Bilinear(0, 0, (v >> 8) & 0xFF, (u >> 8) & 0xFF) : kSrc.At(0, 0);
    const int iLast = bBilinear ? 2 : 1;
    const int x = std::min(v >> 16, kSrc.iWidth - iLast), y = std::min(u >> 16, kSrc.iHeight - iLast);
    return bBilinear ? kSrc.Bilinear(x, y, (v >> 8) & 0xFF, (u >> 8) & 0xFF) : kSrc.At(x, y);
}

} // namespace RasterModel

#endif
