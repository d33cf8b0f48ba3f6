// Fuzz target: lines and dots that keep the caller's promise of
// Gorv_LF_DO_NOT_CLIP, on every pixel format.
//
// The input is a sequence of drawing operations: thin, wide and tapered lines,
// plain, antialiased and high quality, with patterns, round caps and the wide
// end flags, and dots. End points and centres lie on a 1/64 pixel grid. Each
// operation draws on a surface of its own, held in a heap block of exactly its
// size (the C library's heap, where the sanitizer sees every byte outside it),
// and then once more on a larger surface, shifted by whole pixels so that it
// lies far from every edge. The two surfaces share a background and a clip
// rectangle (shifted alike).
//
// The operations:
// - a line with Gorv_LF_DO_NOT_CLIP whose whole reach (below) lies inside its
//   surface, which is made just that large, or a few pixels larger;
// - a line that may go anywhere, with or without the flag, on a surface of any
//   size: far outside, across the edges, with coordinates up to millions of
//   pixels away;
// - a dot.
//
// The oracle:
// - nothing is written outside the surface's block (the sanitizer), and no
//   arithmetic overflows (UBSan);
// - a line without the flag, and a dot, change nothing outside the clip
//   rectangle;
// - a line that keeps the promise, a line without the flag whose reach lies
//   inside the clip rectangle, a line with it that the line drawer draws as
//   promised (its own test finds it inside the surface), and a dot whose box
//   starts inside the surface give the same pixels on both surfaces, shifted,
//   and the larger surface keeps its background outside the smaller one's
//   place. Such drawings do not depend on where they lie: their set-up works
//   on whole-pixel offsets of 1/64-grid positions, which are exact;
// - what the line drawer draws as promised lies within the line's reach.
//
// The reach of a line, as the line drawer sets it up:
// - the widths as the line entry takes them: rounded to a whole number less
//   one half without antialiasing, at least 1, thin when at most 1 and not
//   patterned; round caps only from width 3;
// - a thin line: exactly the pixels of its loop, from the start rounded to the
//   nearest pixel to the end's whole part (never beyond 2048) along its major
//   axis, and across it the one pixel (plain), two (antialiased) or four
//   (high quality, starting 1.45 pixels before the line) at each step's minor
//   position, computed in 16.16 as the loop does;
// - a wide line: the rectangle around its centre line from the start to the
//   end, pushed outwards along the line by a quarter of the width at each end
//   (an eighth with Gorv_LF_WIDE_2) when Gorv_LF_WIDE_S is set, else the end
//   alone by one pixel. A tapered line is set up from a start width of at
//   least 1 and spreads its width change over its span walk, so its reach is
//   that of a line of its larger width (the raised start width plus the
//   difference) all along. A line whose end width so taken is below zero
//   narrows below nothing before its end: its set-up pushes the end back and
//   turns the end corners inside out, so that its spans may run on past its
//   end; it has no reach to keep to, and is never drawn as promised. Its pixels run from the least coordinate of the
//   rectangle less one pixel (one and a half with high quality), rounded up,
//   to the greatest plus as much, rounded down, on each axis: the line drawer
//   rounds each span to the pixels whose centres it covers, and measures the
//   end cuts at the pixels' corners, which takes in pixels up to a little
//   under a pixel beyond the rectangle; a high-quality span blends one pixel
//   beyond its far edge without the half-pixel rounding;
// - the round caps: the bounding boxes of their dots (below).
// The reach of a dot: one pixel at its centre's whole coordinates for a radius
// up to 1 (and the pixel right of and below it that an antialiased dot blends
// for a fraction of its centre); else its box, from its centre less its grown
// radius to 2 x the grown radius rounded up further on. Whole coordinates are
// rounded down here: the dot truncates toward zero, so a dot whose box would
// begin before the first pixel begins at it and steps its coverage from there,
// which gives other weights than the same dot further in; its reach takes in
// the pixel before the first.
//
// What the raster engine allocates comes from the board's 1 MiB heap.

#include "BoardHeap.h"
#include "Gorv_Config.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Pattern.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

struct Format
{
    Vok_UInt eFormat;
    Vok_UInt uiBytes;
};
const Format akFormats[] = {{Gorv::BM_RGB565, 2},
                            {Gorv::BM_RGB32, 4},
                            {Gorv::BM_ARGB32, 4},
                            {Gorv::BM_ARGB4444, 2},
                            {Gorv::BM_ALPHA8, 1}};
const size_t kFormats = sizeof(akFormats) / sizeof(akFormats[0]);

// The largest surface side an operation makes, and the shift range of the
// larger surface: together they keep one operation's pixels under 1 MiB.
const int kMaxSide = 240;
const int kMinShift = 33;

// Made once, like the board's screen: the library, a screen whose render
// state holds the line pattern, and a pattern in each format's encoding.
struct Target
{
    Target()
    {
        pkLibrary = Gorv::Init();
        pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 4, 4, 1, 16);
        const Vok_UInt auColors[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40102030, 0xC0C0C0C0};
        for (size_t i = 0; i < kFormats; ++i)
        {
            Gorv_Bitmap* pk = pkScreen->CreateBitmap(akFormats[i].eFormat, 1, 1, Gorv::BBT_RAM, aubOne);
            apkPatterns[i] = pkScreen->CreatePattern(auColors, 6, pk);
            pk->Release();
        }
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    Gorv_Pattern* apkPatterns[kFormats];
    Vok_UByte aubOne[4] = {};
};

// Reads the input front to back; zeros once it is used up.
class Reader
{
public:
    Reader(const uint8_t* pub, size_t n) : m_pub(pub), m_n(n) {}
    bool More() const { return m_n > 0; }
    uint8_t Byte()
    {
        if (m_n == 0)
            return 0;
        --m_n;
        return *m_pub++;
    }
    int16_t Short() { return (int16_t)((Byte() << 8) | Byte()); }
    uint32_t Word()
    {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u = (u << 8) | Byte();
        return u;
    }

private:
    const uint8_t* m_pub;
    size_t m_n;
};

// An inclusive box of whole pixels.
struct Box
{
    int x0, y0, x1, y1;
    bool Empty() const { return x1 < x0 || y1 < y0; }
    void Add(const Box& k)
    {
        if (k.Empty())
            return;
        if (Empty())
        {
            *this = k;
            return;
        }
        x0 = std::min(x0, k.x0);
        y0 = std::min(y0, k.y0);
        x1 = std::max(x1, k.x1);
        y1 = std::max(y1, k.y1);
    }
};
const Box kNone = {0, 0, -1, -1};
const Box kEverywhere = {-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};

// A whole coordinate of a box, held within kEverywhere.
int Whole(double v)
{
    return (int)std::max(std::min(v, (double)(1 << 24)), -(double)(1 << 24));
}

// A float as 16.16, truncated toward zero, as the line drawer converts.
int32_t Fix(float v)
{
    return (int32_t)(v * 65536.0f);
}

// The pixels of a dot (or round cap) of the given flags.
Box DotReach(float vX, float vY, float vRadius, Vok_Flag ulFlags)
{
    if (vRadius <= 1.0f)
    {
        const int x = (int)floorf(vX), y = (int)floorf(vY);
        const bool bAA = (ulFlags & Gorv_Bitmap::DOT_ANTIALIAS) != 0;
        const int iRight = bAA && ((Fix(vX) >> 8) & 0xFF) != 0 ? 1 : 0;
        const int iBelow = bAA && ((Fix(vY) >> 8) & 0xFF) != 0 ? 1 : 0;
        return {x, y, x + iRight, y + iBelow};
    }
    if (!(vRadius < 1e6f))
        return kEverywhere;
    float vIR;
    if (ulFlags & Gorv_Bitmap::DOT_HQAA)
        vIR = vRadius + (vRadius < 6.0f ? 0.25f : 0.5f);
    else if (ulFlags & Gorv_Bitmap::DOT_ANTIALIAS)
        vIR = vRadius + 0.25f;
    else
        vIR = std::max(vRadius + 0.5f, 1.5f);
    const int iSide = 2 * (int)ceilf(vIR);
    const int x = (int)floorf(vX - vIR), y = (int)floorf(vY - vIR);
    return {x, y, x + iSide, y + iSide};
}

// A line as the line entry sets it up.
struct Line
{
    float x1, y1, x2, y2;
    float vStartWidth, vEndWidth; // as the caller gives them
    Vok_Flag ulFlags;

    // The widths and flags the entry works with; false for a thin line.
    bool Setup(float& rvW0, float& rvW1, Vok_Flag& rulFlags) const
    {
        rvW0 = vStartWidth;
        rvW1 = vEndWidth == 0.0f ? vStartWidth : vEndWidth;
        rulFlags = ulFlags;
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
        {
            rvW0 = ceilf(rvW0 - 0.5f) - 0.5f;
            rvW1 = ceilf(rvW1 - 0.5f) - 0.5f;
        }
        float vWidth = std::max(rvW0, rvW1);
        if (vWidth < 1.0f)
            vWidth = rvW0 = rvW1 = 1.0f;
        if (vWidth < 3.0f)
            rulFlags = (rulFlags & ~(Vok_Flag)(Gorv_LF_ROUND_START | Gorv_LF_ROUND_END)) | Gorv_LF_WIDE_S;
        return !(vWidth <= 1.0f && !(ulFlags & Gorv_LF_PATTERN));
    }

    // Exactly the pixels of the thin-line loop.
    Box ThinReach() const
    {
        float dx = x2 - x1, dy = y2 - y1;
        const bool bYMajor = fabsf(dy) >= fabsf(dx);
        float vStartMaj = bYMajor ? y1 : x1, vStartMin = bYMajor ? x1 : y1;
        float vDeltaMaj = bYMajor ? dy : dx, vDeltaMin = bYMajor ? dx : dy;
        if (vDeltaMaj < 0.0f)
        {
            vStartMaj = bYMajor ? y2 : x2;
            vStartMin = bYMajor ? x2 : y2;
            vDeltaMaj = -vDeltaMaj;
            vDeltaMin = -vDeltaMin;
        }
        const float vIncMin = vDeltaMaj > 0.001f ? vDeltaMin / vDeltaMaj : 0.0f;
        const int32_t fxStartMaj = Fix(vStartMaj), fxIncMin = Fix(vIncMin);
        const int32_t fxPosMaj = (int32_t)((uint32_t)(fxStartMaj + 0x7FFF) & 0xFFFF0000u);
        int32_t fxPos = Fix(vStartMin) + (fxIncMin >> 8) * ((fxPosMaj - fxStartMaj) >> 8);
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
            fxPos += 0x8000;
        int iAcross = 1;
        if (ulFlags & Gorv_LF_HQ_AA)
        {
            fxPos -= 0x17333;
            iAcross = 4;
        }
        else if (ulFlags & Gorv_LF_ANTIALIAS)
            iAcross = 2;
        const int32_t fxEnd = std::min(fxStartMaj + Fix(vDeltaMaj), (int32_t)(2048 << 16));
        if (fxPosMaj > fxEnd)
            return kNone;
        const int iSteps = (fxEnd - fxPosMaj) >> 16;
        const int iFirst = fxPos >> 16, iLast = (fxPos + iSteps * fxIncMin) >> 16;
        const int iMaj0 = fxPosMaj >> 16;
        const int iMin0 = std::min(iFirst, iLast), iMin1 = std::max(iFirst, iLast) + iAcross - 1;
        return bYMajor ? Box{iMin0, iMaj0, iMin1, iMaj0 + iSteps} : Box{iMaj0, iMin0, iMaj0 + iSteps, iMin1};
    }

    // The rectangle of the larger width with the end pushes, grown by the
    // rounding of the spans (see the head of the file). vSlack widens it a
    // little further than the engine's own test, so that float rounding
    // never has the engine find outside what this finds inside.
    // bNarrowed: a line narrowing below nothing counts with its start width
    // (the most it can cover) instead of reaching everywhere.
    Box WideReach(float vW0, float vW1, Vok_Flag ulSetFlags, double vSlack, bool bNarrowed = false) const
    {
        const double dx = (double)x2 - x1, dy = (double)y2 - y1;
        const float fdx = x2 - x1, fdy = y2 - y1;
        if (!(sqrtf(fdx * fdx + fdy * fdy) > 1e-4f))
            return kNone;
        const bool bFlip = (fabsf(fdy) >= fabsf(fdx) ? fdy : fdx) < 0.0f;
        double fx = x1, fy = y1, tx = x2, ty = y2, ux = dx, uy = dy;
        double w0 = vW0, w1 = vW1;
        if (bFlip)
        {
            std::swap(fx, tx);
            std::swap(fy, ty);
            ux = -ux;
            uy = -uy;
            std::swap(w0, w1);
        }
        const double len = sqrt(dx * dx + dy * dy);
        ux /= len;
        uy /= len;
        const double w0r = std::max(w0, 1.0);
        if (w0r + (w1 - w0) < 0.0 && !bNarrowed)
            return kEverywhere;
        const double h = std::max(w0r, w0r + (w1 - w0)) * 0.5;
        double e0 = 0.0, e1 = 1.0;
        if (ulSetFlags & Gorv_LF_WIDE_S)
            e0 = e1 = h * ((ulSetFlags & Gorv_LF_WIDE_2) ? 0.25 : 0.5);
        fx -= e0 * ux;
        fy -= e0 * uy;
        tx += e1 * ux;
        ty += e1 * uy;
        const double g = ((ulSetFlags & Gorv_LF_HQ_AA) ? 1.5 : 1.0) + vSlack;
        const double ex = h * fabs(uy) + g, ey = h * fabs(ux) + g;
        return {Whole(ceil(std::min(fx, tx) - ex)), Whole(ceil(std::min(fy, ty) - ey)),
                Whole(floor(std::max(fx, tx) + ex)), Whole(floor(std::max(fy, ty) + ey))};
    }

    // The round caps of a wide line.
    Box CapsReach(float vW0, float vW1, Vok_Flag ulSet) const
    {
        Box k = kNone;
        if (ulSet & Gorv_LF_ROUND_START)
            k.Add(DotReach(x1, y1, vW0 * 0.5f, ulSet & 0xF0000u));
        if (ulSet & Gorv_LF_ROUND_END)
            k.Add(DotReach(x2, y2, vW1 * 0.5f, ulSet & 0xF0000u));
        return k;
    }

    Box Reach() const
    {
        float vW0, vW1;
        Vok_Flag ulSet;
        if (!Setup(vW0, vW1, ulSet))
            return ThinReach();
        Box k = WideReach(vW0, vW1, ulSet, 1.0 / 256);
        k.Add(CapsReach(vW0, vW1, ulSet));
        return k;
    }

    void Move(int iDx, int iDy)
    {
        x1 += iDx;
        x2 += iDx;
        y1 += iDy;
        y2 += iDy;
    }
};

// A surface in a heap block of exactly its pixels, every pixel the background.
struct Surface
{
    Surface(Gorv_Screen* pkScreen, const Format& f, int iWidth, int iHeight, uint32_t uiBackground)
        : m_f(f), m_iWidth(iWidth), m_iHeight(iHeight), m_uiBackground(0)
    {
        std::memcpy(&m_uiBackground, &uiBackground, f.uiBytes);
        const size_t n = (size_t)iWidth * iHeight;
        m_pub = (uint8_t*)std::malloc(n * f.uiBytes);
        for (size_t i = 0; i < n; ++i)
            std::memcpy(m_pub + i * f.uiBytes, &uiBackground, f.uiBytes);
        m_pk = pkScreen->CreateBitmap(f.eFormat, (Vok_UInt)iWidth, (Vok_UInt)iHeight, Gorv::BBT_RAM, m_pub);
        m_pk->Lock();
    }
    ~Surface()
    {
        m_pk->Unlock(0, 0, 0, 0);
        m_pk->Release();
        std::free(m_pub);
    }
    uint32_t Background() const { return m_uiBackground; }
    uint32_t Pixel(int x, int y) const
    {
        uint32_t u = 0;
        std::memcpy(&u, m_pub + ((size_t)y * m_iWidth + x) * m_f.uiBytes, m_f.uiBytes);
        return u;
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Format m_f;
    int m_iWidth, m_iHeight;
    uint32_t m_uiBackground;
    uint8_t* m_pub;
    Gorv_Bitmap* m_pk;
};

// One drawing on the surface, shifted by (iDx, iDy).
struct Drawing
{
    bool bDot;
    Line kLine;
    Vok_Flag ulDotFlags;
    uint32_t uiColor;

    void Draw(Gorv_Bitmap* pk, int iDx, int iDy) const
    {
        if (bDot)
            pk->DrawDot(kLine.x1 + iDx, kLine.y1 + iDy, kLine.vStartWidth, uiColor, ulDotFlags);
        else
            pk->DrawLine(Gorv_Vector2(kLine.x1 + iDx, kLine.y1 + iDy), Gorv_Vector2(kLine.x2 + iDx, kLine.y2 + iDy),
                         uiColor, kLine.ulFlags, kLine.vStartWidth, kLine.vEndWidth);
    }
    void Print(const char* acWhy, const Surface& k, const Box& kClip, int x, int y) const
    {
        std::fprintf(stderr,
                     "%s at %d,%d: format %u, surface %dx%d, clip %d,%d-%d,%d, %s (%.6f, %.6f)-(%.6f, %.6f) widths "
                     "%.6f %.6f flags %X colour %08X\n",
                     acWhy, x, y, k.m_f.eFormat, k.m_iWidth, k.m_iHeight, kClip.x0, kClip.y0, kClip.x1, kClip.y1,
                     bDot ? "dot" : "line", kLine.x1, kLine.y1, kLine.x2, kLine.y2, kLine.vStartWidth,
                     kLine.vEndWidth, bDot ? ulDotFlags : kLine.ulFlags, uiColor);
    }
};

// A coordinate step of the input: iUnits of 1/64 pixel.
float Grid(int32_t iUnits)
{
    return (float)iUnits / 64.0f;
}

// A width: mostly up to 32 pixels in 1/8, now and then up to 160.
float Width(uint8_t ub, bool bLarge)
{
    return bLarge ? (float)ub * 0.625f : (float)ub / 8.0f;
}

Vok_Flag LineFlags(Reader& r)
{
    const uint8_t ub = r.Byte();
    Vok_Flag ul = (ub & 1 ? Gorv_LF_ANTIALIAS : 0) | (ub & 2 ? Gorv_LF_HQ_AA : 0) |
                  (ub & 4 ? Gorv_LF_PATTERN : 0) | (ub & 8 ? Gorv_LF_ADVANCEPATTERN : 0) |
                  (ub & 16 ? Gorv_LF_RESCALEPATTERN : 0) | (ub & 32 ? Gorv_LF_ROUND_START : 0) |
                  (ub & 64 ? Gorv_LF_ROUND_END : 0);
    if (ub & 128)
    {
        // The end flags a caller may give, and the high-quality correction.
        const uint8_t ub2 = r.Byte();
        ul |= (ub2 & 1 ? Gorv_LF_WIDE_S : 0) | (ub2 & 2 ? Gorv_LF_WIDE_2 : 0) |
              (ub2 & 4 ? Gorv_LF_AA_CLIP_END_PART_CORRECTION : 0);
    }
    return ul;
}

// Draws on the surface of exactly its size and on the larger one; checks
// what the head of the file says. bCompare: the drawing does not depend on
// where it lies.
void Check(Target& kTarget, const Format& f, size_t uiFormat, int iWidth, int iHeight, const Box& kClip,
           uint32_t uiBackground, const Drawing& kDrawing, bool bCompare, int iShiftX, int iShiftY,
           const Box* pkWithin = nullptr)
{
    Gorv_RenderState& rkState = kTarget.pkScreen->RenderState;
    rkState.Set(Gorv_RenderState::LINEPATTERN, (void*)kTarget.apkPatterns[uiFormat]);
    const float vOffset = rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET);

    // ZV_FUZZ_TRACE in the environment lists every drawing before it is made.
    static const bool bTrace = std::getenv("ZV_FUZZ_TRACE") != nullptr;
    Surface kSmall(kTarget.pkScreen, f, iWidth, iHeight, uiBackground);
    if (bTrace)
        kDrawing.Print(bCompare ? "compared" : "drawn", kSmall, kClip, iShiftX, iShiftY);
    kSmall.m_pk->SetCliprect((Vok_UInt)kClip.x0, (Vok_UInt)kClip.y0, (Vok_UInt)kClip.x1, (Vok_UInt)kClip.y1);
    kDrawing.Draw(kSmall.m_pk, 0, 0);
    const float vOffsetAfter = rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET);

    const bool bUnclipped = !kDrawing.bDot && (kDrawing.kLine.ulFlags & Gorv_LF_DO_NOT_CLIP);
    if (!bUnclipped)
        for (int y = 0; y < iHeight; ++y)
            for (int x = 0; x < iWidth; ++x)
                if ((x < kClip.x0 || x > kClip.x1 || y < kClip.y0 || y > kClip.y1) &&
                    kSmall.Pixel(x, y) != kSmall.Background())
                {
                    kDrawing.Print("drawn outside the clip rectangle", kSmall, kClip, x, y);
                    std::abort();
                }
    if (!bCompare)
        return;

    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vOffset);
    Surface kLarge(kTarget.pkScreen, f, iWidth + 2 * iShiftX, iHeight + 2 * iShiftY, uiBackground);
    kLarge.m_pk->SetCliprect((Vok_UInt)(kClip.x0 + iShiftX), (Vok_UInt)(kClip.y0 + iShiftY),
                             (Vok_UInt)(kClip.x1 + iShiftX), (Vok_UInt)(kClip.y1 + iShiftY));
    kDrawing.Draw(kLarge.m_pk, iShiftX, iShiftY);
    if (rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET) != vOffsetAfter)
    {
        kDrawing.Print("the pattern advanced differently", kSmall, kClip, 0, 0);
        std::abort();
    }
    const uint32_t uiBack = kLarge.Background();
    for (int y = 0; y < kLarge.m_iHeight; ++y)
        for (int x = 0; x < kLarge.m_iWidth; ++x)
        {
            const int sx = x - iShiftX, sy = y - iShiftY;
            const bool bInside = sx >= 0 && sx < iWidth && sy >= 0 && sy < iHeight;
            const uint32_t uiWant = bInside ? kSmall.Pixel(sx, sy) : uiBack;
            if (pkWithin != nullptr && kLarge.Pixel(x, y) != uiBack &&
                (sx < pkWithin->x0 || sx > pkWithin->x1 || sy < pkWithin->y0 || sy > pkWithin->y1))
            {
                kDrawing.Print("a pixel drawn as promised lies outside the line's reach", kSmall, kClip, sx, sy);
                std::abort();
            }
            if (kLarge.Pixel(x, y) != uiWant)
            {
                kDrawing.Print(bInside ? "a pixel differs from the one far from the edges"
                                       : "far from the edges a pixel is drawn outside the surface's place",
                               kSmall, kClip, sx, sy);
                std::fprintf(stderr, "near the edges %X, far from them %X\n", uiWant, kLarge.Pixel(x, y));
                std::abort();
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 2048)
        return 0;
    zvfuzz::BoardHeap kHeap;
    static Target kTarget;
    Reader r(data, size);
    Gorv_RenderState& rkState = kTarget.pkScreen->RenderState;
    rkState.Set(Gorv_RenderState::LINEPATTERNSCALE, 1.0f / 8.0f);
    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    for (int iOp = 0; iOp < 24 && r.More(); ++iOp)
    {
        const uint8_t ubOp = r.Byte();
        const size_t uiFormat = (ubOp & 7) % kFormats;
        const Format& f = akFormats[uiFormat];
        const int iKind = (ubOp >> 3) & 7;
        const uint32_t uiBackground = r.Word();
        const uint8_t ubPlace = r.Byte();
        const int iShiftX = kMinShift + (ubPlace & 15), iShiftY = kMinShift + (ubPlace >> 4);
        Drawing kDrawing = {};
        kDrawing.uiColor = r.Word();
        if (iKind == 7)
        {
            // Pattern state for the lines that follow.
            rkState.Set(Gorv_RenderState::LINEPATTERNSCALE, Width(r.Byte(), false) + 0.125f);
            rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, Grid(r.Short()));
            continue;
        }
        if (iKind <= 3)
        {
            // A line that keeps the promise: its surface is its reach and a
            // margin of 0 to 3 pixels on each side; a clip rectangle anywhere
            // on it, which the line itself ignores.
            Line& k = kDrawing.kLine;
            k.ulFlags = LineFlags(r) | Gorv_LF_DO_NOT_CLIP;
            const uint8_t ubScale = r.Byte();
            const int iShift = ubScale & 7;
            k.x1 = Grid(r.Byte());
            k.y1 = Grid(r.Byte());
            k.x2 = k.x1 + Grid(r.Short() >> iShift);
            k.y2 = k.y1 + Grid(r.Short() >> iShift);
            const bool bLarge = (ubScale & 8) != 0;
            k.vStartWidth = Width(r.Byte(), bLarge);
            k.vEndWidth = (ubScale & 16) ? Width(r.Byte(), bLarge) : k.vStartWidth;
            if (ubScale & 64)
                k.vEndWidth = -k.vEndWidth;
            const uint8_t ubMargin = r.Byte();
            const Box kReach = k.Reach();
            if (kReach.Empty())
                continue;
            const int iLeft = ubMargin & 3, iTop = (ubMargin >> 2) & 3, iRight = (ubMargin >> 4) & 3,
                      iBottom = ubMargin >> 6;
            const int iWidth = kReach.x1 - kReach.x0 + 1 + iLeft + iRight;
            const int iHeight = kReach.y1 - kReach.y0 + 1 + iTop + iBottom;
            if (iWidth > kMaxSide || iHeight > kMaxSide)
                continue;
            k.Move(iLeft - kReach.x0, iTop - kReach.y0);
            // Whole-pixel moves keep the reach where it was put.
            const Box kMoved = k.Reach();
            if (kMoved.x0 != iLeft || kMoved.y0 != iTop || kMoved.x1 != iWidth - 1 - iRight ||
                kMoved.y1 != iHeight - 1 - iBottom)
                continue;
            Box kClip = {0, 0, iWidth - 1, iHeight - 1};
            if (ubScale & 32)
            {
                kClip.x0 = r.Byte() % iWidth;
                kClip.y0 = r.Byte() % iHeight;
                kClip.x1 = kClip.x0 + r.Byte() % (iWidth - kClip.x0);
                kClip.y1 = kClip.y0 + r.Byte() % (iHeight - kClip.y0);
            }
            Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, true, iShiftX, iShiftY);
        }
        else
        {
            // A line that may go anywhere, or a dot, on a surface of any size.
            const int iWidth = 1 + r.Byte() % 64, iHeight = 1 + r.Byte() % 64;
            Box kClip = {0, 0, iWidth - 1, iHeight - 1};
            const uint8_t ubClip = r.Byte();
            if (ubClip & 1)
            {
                kClip.x0 = r.Byte() % iWidth;
                kClip.y0 = r.Byte() % iHeight;
                kClip.x1 = kClip.x0 + r.Byte() % (iWidth - kClip.x0);
                kClip.y1 = kClip.y0 + r.Byte() % (iHeight - kClip.y0);
            }
            Line& k = kDrawing.kLine;
            Box kReach;
            if (iKind == 6)
            {
                kDrawing.bDot = true;
                const uint8_t ub = r.Byte();
                kDrawing.ulDotFlags = (ub & 1 ? Gorv_Bitmap::DOT_ANTIALIAS : 0) | (ub & 2 ? Gorv_Bitmap::DOT_HQAA : 0) |
                                      (ub & 4 ? Gorv_Bitmap::DOT_NOCLIP : 0);
                k.x1 = Grid(r.Short());
                k.y1 = Grid(r.Short());
                k.vStartWidth = (ub & 8) ? Width(r.Byte(), false) : (float)r.Byte() / 128.0f;
                kReach = DotReach(k.x1, k.y1, k.vStartWidth, kDrawing.ulDotFlags);
                // Its box is cut where the clip rectangle cuts it, wherever it
                // lies, unless it begins before the first pixel (see above).
                const bool bCompare = kReach.x0 >= 0 && kReach.y0 >= 0;
                Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, bCompare, iShiftX,
                      iShiftY);
                continue;
            }
            k.ulFlags = LineFlags(r);
            const uint8_t ubMode = r.Byte();
            if (ubMode & 1)
                k.ulFlags |= Gorv_LF_DO_NOT_CLIP;
            // Within 1024 pixels, now and then within 32 pixels of the
            // surface's corner or up to 2^25 pixels away.
            const int iScale = (ubMode & 2) ? 0 : ((ubMode & 32) ? 20 : 15);
            k.x1 = Grid((int32_t)r.Word() >> iScale);
            k.y1 = Grid((int32_t)r.Word() >> iScale);
            k.x2 = Grid((int32_t)r.Word() >> iScale);
            k.y2 = Grid((int32_t)r.Word() >> iScale);
            const bool bLarge = (ubMode & 4) != 0;
            k.vStartWidth = Width(r.Byte(), bLarge);
            k.vEndWidth = (ubMode & 8) ? Width(r.Byte(), bLarge) : k.vStartWidth;
            if (ubMode & 16)
                k.vEndWidth = -k.vEndWidth;
            if (ubMode & 64)
            {
                // A width beyond what 16.16 holds, or beyond 2048.
                const float avHuge[] = {1e30f, -1e30f, 3e9f, -3e9f, 40000.0f, -40000.0f, 2048.5f, -2048.5f};
                (ubMode & 128 ? k.vEndWidth : k.vStartWidth) = avHuge[r.Byte() & 7];
            }
            // Its reach only where 16.16 holds it (nothing far away is compared).
            const float vFar = 8192.0f;
            kReach = fabsf(k.x1) < vFar && fabsf(k.y1) < vFar && fabsf(k.x2) < vFar && fabsf(k.y2) < vFar ? k.Reach()
                                                                                                            : kNone;
            // A clipped line whose reach lies inside the clip rectangle is not
            // moved by the clipper.
            bool bCompare = !(k.ulFlags & Gorv_LF_DO_NOT_CLIP) && !kReach.Empty() && kReach.x0 >= kClip.x0 &&
                            kReach.y0 >= kClip.y0 && kReach.x1 <= kClip.x1 && kReach.y1 <= kClip.y1;
            // An unclipped one is compared whenever it is drawn as promised: a
            // thin one whose loop stays on the surface, and a wide one that the
            // line drawer's own test finds inside it, whatever its reach (its
            // caps, which are clipped, only where their boxes begin on it).
            float vW0, vW1;
            Vok_Flag ulSet;
            Box kWithin = kNone;
            if ((k.ulFlags & Gorv_LF_DO_NOT_CLIP) && !kReach.Empty())
            {
                if (!k.Setup(vW0, vW1, ulSet))
                    bCompare = kReach.x0 >= 0 && kReach.y0 >= 0 && kReach.x1 < iWidth && kReach.y1 < iHeight;
                else
                {
                    Gorv_Bitmap* pkProbe = kTarget.pkScreen->CreateBitmap(f.eFormat, (Vok_UInt)iWidth,
                                                                          (Vok_UInt)iHeight, Gorv::BBT_RAM, nullptr);
                    const Box kCaps = k.CapsReach(vW0, vW1, ulSet);
                    bCompare = Gorv_WideSetup::Inside(pkProbe, Gorv_Vector2(k.x1, k.y1), Gorv_Vector2(k.x2, k.y2),
                                                      vW0, vW1, ulSet) &&
                               (kCaps.Empty() || (kCaps.x0 >= 0 && kCaps.y0 >= 0));
                    pkProbe->Release();
                    // What it draws so lies within its reach (for a line
                    // narrowing below nothing, that of its start width).
                    kWithin = k.WideReach(vW0, vW1, ulSet, 1.0 / 256, true);
                    kWithin.Add(kCaps);
                }
            }
            Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, bCompare, iShiftX, iShiftY,
                  kWithin.Empty() ? nullptr : &kWithin);
        }
    }
    return 0;
}
