// Fuzz target: lines and dots that keep the promise of Gorv_LF_DO_NOT_CLIP,
// on every pixel format.
//
// The input is a sequence of drawing operations: thin, wide and tapered lines,
// plain, antialiased and high quality, with patterns, round caps and the wide
// end flags, widths in 1/8 pixel (or 5/8) or in 1/64, and dots. End points and
// centres lie on a 1/64 pixel grid; short lines near the edges may also be
// given on a 1/32 grid, widths as well, where a fault of a narrow range of
// positions is found sooner; one operation of an input may take every such
// line from its start whose end lies half a pixel to one and a half from it
// along each axis in one quadrant, and whose width lies over 1 and up to 1.5
// pixels, where a fault of a single end and width is found from any start
// that has one. Each
// operation draws on a surface of its own, held in a heap block of exactly its
// size (the sanitizer sees every byte outside it; without the sanitizer guard
// bytes on both sides of the block are checked), then once more on a larger
// surface, shifted by whole pixels so that it lies far from every edge, and
// for a wide line with the flag once more without it, on a surface of the
// small one's size whose clip rectangle is the whole surface. The surfaces
// share a background and a clip rectangle (shifted alike).
//
// The operations:
// - a line with Gorv_LF_DO_NOT_CLIP near the edges of a surface made from
//   what it draws: drawn first far from every edge on a probe surface, the box
//   of the pixels it changes there becomes its surface, widened or narrowed by
//   up to a few pixels on each side, and then that box with each side in turn
//   moved in by one pixel and the others out by one;
// - a line that may go anywhere, with or without the flag, on a surface of any
//   size: far outside, across the edges, with coordinates up to millions of
//   pixels away;
// - a dot.
//
// The oracle takes a line's reach from its drawing, never from the line
// drawer's own measures. Its box is the box of the pixels it changes on the
// larger surface (moved back), known when none of them lies on that surface's
// border and (a wide line with the flag, which draws around every point of
// its segment) its end points lie on that surface.
// - Far from the edges a line draws within half its larger width (and a
//   little more, see FarBox) of its segment, whose ends its set-up may push
//   out by a quarter of that width.
// - Nothing is written outside the surface's block, and no arithmetic
//   overflows (UBSan).
// - A line without the flag, and a dot, change nothing outside the clip
//   rectangle.
// - A thin line with the flag draws on the small surface exactly what it draws
//   far from the edges, less what lies outside the surface (where its
//   positions lie within 16.16, which holds those beyond at its ends).
// - A wide line with the flag is held to its promise exactly when its box lies
//   on the surface: it then gives the same pixels as far from the edges (or,
//   where the line drawer finds that it may leave the surface, the pixels of
//   the line clipped to the surface); otherwise it gives the pixels of the same
//   line without the flag clipped to the surface, as the line drawer draws a
//   line that breaks the promise. A line narrowing below nothing (its width,
//   from a start width of at least 1, below zero at its end) is held only to
//   writing nothing outside. A round cap is a dot, clipped to the clip
//   rectangle: a line with round caps is drawn with the whole surface as its
//   clip rectangle, and compared with the one far from the edges only where
//   its caps' boxes begin on the surface.
// - A line without the flag whose box lies 8 pixels inside the clip rectangle,
//   so that the clipper leaves it as it is, and a dot whose box starts inside
//   the surface, give the same pixels on both surfaces, shifted.
// Such drawings do not depend on where they lie: their set-up works on
// whole-pixel offsets of 1/64-grid positions, which are exact.
//
// The reach of a dot (its own model, for where a dot is compared): one pixel
// at its centre's whole coordinates for a radius up to 1 (and the pixel right
// of and below it that an antialiased dot blends for a fraction of its
// centre); else its box, from its centre less its grown radius to 2 x the
// grown radius rounded up further on. Whole coordinates are rounded down
// here: the dot truncates toward zero, so a dot whose box would begin before
// the first pixel begins at it and steps its coverage from there, which gives
// other weights than the same dot further in; its reach takes in the pixel
// before the first.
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

// The margin of a swept short line's probe (it reaches less than 4 pixels
// from its segment).
const int kSweepMargin = 5;

// Counters the fuzzer reads as coverage of its own (libFuzzer's extra
// counters): one for each kind of antialiasing, quadrant and start on the 1/32
// grid of a swept short line, see below. Elsewhere an array nobody reads.
__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t aubSweepCounters[8 * 4 * 1024];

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

// A line as the caller gives it.
struct Line
{
    float x1, y1, x2, y2;
    float vStartWidth, vEndWidth; // as the caller gives them
    Vok_Flag ulFlags;

    // Whether the line entry takes it as thin: its widths rounded to a whole
    // number less one half without antialiasing, at most 1, not patterned.
    bool Thin() const
    {
        float vW0 = vStartWidth, vW1 = vEndWidth == 0.0f ? vStartWidth : vEndWidth;
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
        {
            vW0 = ceilf(vW0 - 0.5f) - 0.5f;
            vW1 = ceilf(vW1 - 0.5f) - 0.5f;
        }
        return std::max(vW0, vW1) <= 1.0f && !(ulFlags & Gorv_LF_PATTERN);
    }

    // Whether, with the widths the entry takes, it narrows below nothing
    // before its end in the direction it is drawn (from a start width of at
    // least 1): the line drawer then draws it only up to where that width
    // reaches nothing, clipped to the surface.
    bool Narrows() const
    {
        float vW0, vW1;
        DrawnWidths(vW0, vW1);
        return !(std::max(vW0, 1.0f) + (vW1 - vW0) >= 0.0f);
    }

    // The widths the entry takes, start and end in the direction it is drawn.
    void DrawnWidths(float& rvW0, float& rvW1) const
    {
        // Widths above 2048 are drawn 2048 wide.
        float vW0 = std::min(vStartWidth, 2048.0f);
        float vW1 = std::min(vEndWidth == 0.0f ? vStartWidth : vEndWidth, 2048.0f);
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
        {
            vW0 = ceilf(vW0 - 0.5f) - 0.5f;
            vW1 = ceilf(vW1 - 0.5f) - 0.5f;
        }
        if (std::max(vW0, vW1) < 1.0f)
            vW0 = vW1 = 1.0f;
        const float vDx = x2 - x1, vDy = y2 - y1;
        if ((fabsf(vDy) >= fabsf(vDx) ? vDy : vDx) < 0.0f)
            std::swap(vW0, vW1);
        rvW0 = vW0;
        rvW1 = vW1;
    }

    // The larger width of the line as it is set up: its start width in the
    // direction it is drawn raised to at least 1, plus the width difference.
    float LargerWidth() const
    {
        float vW0, vW1;
        DrawnWidths(vW0, vW1);
        const float vStart = std::max(vW0, 1.0f);
        return std::max(vStart, vStart + (vW1 - vW0));
    }

    // Whether a round cap's box begins before the first pixel (the dot's
    // own rule, see the head of the file): the entry's widths, rounded to a
    // whole number less one half without antialiasing, keep their caps from
    // 3 pixels on, each a dot of half its end's width.
    bool CapBeforeFirstPixel() const
    {
        float vW0 = vStartWidth, vW1 = vEndWidth == 0.0f ? vStartWidth : vEndWidth;
        if (!(ulFlags & Gorv_LF_ANTIALIAS))
        {
            vW0 = ceilf(vW0 - 0.5f) - 0.5f;
            vW1 = ceilf(vW1 - 0.5f) - 0.5f;
        }
        if (!(std::max(vW0, vW1) >= 3.0f))
            return false;
        Box k = kNone;
        if (ulFlags & Gorv_LF_ROUND_START)
            k.Add(DotReach(x1, y1, vW0 * 0.5f, ulFlags & 0xF0000u));
        if (ulFlags & Gorv_LF_ROUND_END)
            k.Add(DotReach(x2, y2, vW1 * 0.5f, ulFlags & 0xF0000u));
        return !k.Empty() && (k.x0 < 0 || k.y0 < 0);
    }

    void Move(int iDx, int iDy)
    {
        x1 += iDx;
        x2 += iDx;
        y1 += iDy;
        y2 += iDy;
    }
};

// The loops that only read pixels give the fuzzer nothing to steer by: they
// are left without its coverage, which made a sweep (see below) a sixth
// slower.
#if defined(__clang__)
#define ZV_LINE_CONTRACT_SCAN __attribute__((no_sanitize("coverage")))
#else
#define ZV_LINE_CONTRACT_SCAN
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZV_LINE_CONTRACT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZV_LINE_CONTRACT_ASAN 1
#endif

// A surface in a heap block of exactly its pixels, every pixel the background.
// Without the sanitizer the block has guard bytes on both sides, which Guarded
// checks.
struct Surface
{
#ifdef ZV_LINE_CONTRACT_ASAN
    static const size_t kGuard = 0;
#else
    static const size_t kGuard = 1 << 14;
#endif
    ZV_LINE_CONTRACT_SCAN Surface(Gorv_Screen* pkScreen, const Format& f, int iWidth, int iHeight,
                                  uint32_t uiBackground)
        : m_f(f), m_iWidth(iWidth), m_iHeight(iHeight), m_uiBackground(0)
    {
        std::memcpy(&m_uiBackground, &uiBackground, f.uiBytes);
        const size_t n = (size_t)iWidth * iHeight;
        m_pubBlock = (uint8_t*)std::malloc(n * f.uiBytes + 2 * kGuard);
        std::memset(m_pubBlock, 0xA5, kGuard);
        std::memset(m_pubBlock + kGuard + n * f.uiBytes, 0xA5, kGuard);
        m_pub = m_pubBlock + kGuard;
        for (size_t i = 0; i < n; ++i)
            std::memcpy(m_pub + i * f.uiBytes, &uiBackground, f.uiBytes);
        m_pk = pkScreen->CreateBitmap(f.eFormat, (Vok_UInt)iWidth, (Vok_UInt)iHeight, Gorv::BBT_RAM, m_pub);
        m_pk->Lock();
    }
    ~Surface()
    {
        m_pk->Unlock(0, 0, 0, 0);
        m_pk->Release();
        std::free(m_pubBlock);
    }
    uint32_t Background() const { return m_uiBackground; }
    ZV_LINE_CONTRACT_SCAN uint32_t Pixel(int x, int y) const
    {
        const uint8_t* pub = m_pub + ((size_t)y * m_iWidth + x) * m_f.uiBytes;
        if (m_f.uiBytes == 1)
            return *pub;
        if (m_f.uiBytes == 2)
        {
            uint16_t u;
            std::memcpy(&u, pub, 2);
            return u;
        }
        uint32_t u;
        std::memcpy(&u, pub, 4);
        return u;
    }
    ZV_LINE_CONTRACT_SCAN bool Guarded() const
    {
        const size_t n = (size_t)m_iWidth * m_iHeight * m_f.uiBytes;
        for (size_t i = 0; i < kGuard; ++i)
            if (m_pubBlock[i] != 0xA5 || m_pubBlock[kGuard + n + i] != 0xA5)
                return false;
        return true;
    }
    // The box of the pixels that differ from the background.
    ZV_LINE_CONTRACT_SCAN Box Changed() const
    {
        Box k = kNone;
        for (int y = 0; y < m_iHeight; ++y)
            for (int x = 0; x < m_iWidth; ++x)
                if (Pixel(x, y) != m_uiBackground)
                    k.Add({x, y, x, y});
        return k;
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    Format m_f;
    int m_iWidth, m_iHeight;
    uint32_t m_uiBackground;
    uint8_t* m_pubBlock;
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

    void Draw(Gorv_Bitmap* pk, int iDx, int iDy, Vok_Flag ulDrop = 0) const
    {
        if (bDot)
            pk->DrawDot(kLine.x1 + iDx, kLine.y1 + iDy, kLine.vStartWidth, uiColor, ulDotFlags);
        else
            pk->DrawLine(Gorv_Vector2(kLine.x1 + iDx, kLine.y1 + iDy), Gorv_Vector2(kLine.x2 + iDx, kLine.y2 + iDy),
                         uiColor, kLine.ulFlags & ~ulDrop, kLine.vStartWidth, kLine.vEndWidth);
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

// The flags of a line; rbFine (bit 3 of the second byte) asks for widths
// in 1/64 pixel, rbCoarse (bit 6 without bit 7, which no seed of the grids
// before had) for a short line near the edges on a 1/32 pixel grid, and
// rbSweep (bit 4 with it) for every such line from its start in a block of
// ends and widths.
Vok_Flag LineFlags(Reader& r, bool& rbFine, bool& rbCoarse, bool& rbSweep)
{
    rbFine = false;
    rbCoarse = false;
    rbSweep = false;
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
        rbFine = (ub2 & 8) != 0;
        rbCoarse = (ub2 & 0xC0) == 0x40;
        rbSweep = rbCoarse && (ub2 & 0x10) != 0;
    }
    return ul;
}

// Draws with the line pattern's offset where it was before the operation.
void DrawFrom(Target& kTarget, float vOffset, const Drawing& kDrawing, Surface& k, int iDx, int iDy,
              Vok_Flag ulDrop = 0)
{
    kTarget.pkScreen->RenderState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vOffset);
    kDrawing.Draw(k.m_pk, iDx, iDy, ulDrop);
    if (!k.Guarded())
    {
        kDrawing.Print("written outside the surface's block", k, {0, 0, k.m_iWidth - 1, k.m_iHeight - 1}, iDx, iDy);
        std::abort();
    }
}

// Whether every pixel of kSurface's box kB that differs from the background
// lies within vReach of the segment from (vAx, vAy) along (vDx, vDy), of
// length vLength, made longer at each end by vPush; else the first that does
// not, in (rx, ry).
ZV_LINE_CONTRACT_SCAN bool Within(const Surface& kSurface, const Box& kB, double vAx, double vAy, double vDx,
                                  double vDy, double vLength, double vPush, double vReach, int& rx, int& ry)
{
    for (int y = kB.y0; y <= kB.y1; ++y)
        for (int x = kB.x0; x <= kB.x1; ++x)
        {
            if (kSurface.Pixel(x, y) == kSurface.Background())
                continue;
            // The distance of the pixel's centre from the lengthened segment.
            const double vPx = x + 0.5 - vAx, vPy = y + 0.5 - vAy;
            const double vAlong = (vPx * vDx + vPy * vDy) / vLength;
            const double vAcross = fabs(vPx * vDy - vPy * vDx) / vLength;
            const double vBeyond = std::max({0.0, -vPush - vAlong, vAlong - vLength - vPush});
            if (std::sqrt(vBeyond * vBeyond + vAcross * vAcross) > vReach)
            {
                rx = x;
                ry = y;
                return false;
            }
        }
    return true;
}

// The box of what a line changes far from every edge, in its own
// coordinates: drawn on a probe surface around a box of its end points grown
// by three quarters of its width and 16 pixels. False when its pixels reach
// the probe's border (or the probe would be too large).
bool FarBox(Target& kTarget, const Format& f, uint32_t uiBackground, float vOffset, const Drawing& kDrawing,
            Box& rkBox, float vMargin = 16.0f)
{
    const Line& k = kDrawing.kLine;
    const float vGrow = 0.75f * std::max({fabsf(k.vStartWidth), fabsf(k.vEndWidth), 1.0f}) + vMargin;
    const float vX0 = std::min(k.x1, k.x2) - vGrow, vY0 = std::min(k.y1, k.y2) - vGrow;
    const float vX1 = std::max(k.x1, k.x2) + vGrow, vY1 = std::max(k.y1, k.y2) + vGrow;
    if (!(vX1 - vX0 < 2.0f * kMaxSide && vY1 - vY0 < 2.0f * kMaxSide))
        return false;
    const int iDx = 1 - (int)floorf(vX0), iDy = 1 - (int)floorf(vY0);
    Surface kProbe(kTarget.pkScreen, f, (int)ceilf(vX1 - vX0) + 3, (int)ceilf(vY1 - vY0) + 3, uiBackground);
    DrawFrom(kTarget, vOffset, kDrawing, kProbe, iDx, iDy);
    const Box kB = kProbe.Changed();
    if (kB.Empty())
    {
        rkBox = kNone;
        return true;
    }
    if (kB.x0 == 0 || kB.y0 == 0 || kB.x1 == kProbe.m_iWidth - 1 || kB.y1 == kProbe.m_iHeight - 1)
        return false;
    rkBox = {kB.x0 - iDx, kB.y0 - iDy, kB.x1 - iDx, kB.y1 - iDy};

    // Its shape: every pixel it changes lies within half its larger width (as
    // the line is set up), an eighth of it more (the steps of a wide line's
    // spans across a slanting edge) and 2 pixels (2.5 with high quality) of its
    // segment, the segment made longer at each end by a quarter of that width
    // where the ends are pushed out (the end flag, or a width below 3). Not
    // asked of a line narrowing below nothing (see the head of the file), nor
    // of one shorter than half a pixel, whose direction the 1/64 grid barely
    // gives.
    const double vDx = k.x2 - k.x1, vDy = k.y2 - k.y1;
    const double vLength = std::sqrt(vDx * vDx + vDy * vDy);
    if (k.Narrows() || vLength < 0.5)
        return true;
    const float vWidth = k.LargerWidth();
    const float vReach = 0.625f * vWidth + ((k.ulFlags & Gorv_LF_HQ_AA) ? 2.5f : 2.0f);
    const float vPush = (k.ulFlags & Gorv_LF_WIDE_S) || vWidth < 3.0f ? 0.25f * vWidth : 0.0f;
    int x = 0, y = 0;
    if (!Within(kProbe, kB, k.x1 + iDx, k.y1 + iDy, vDx, vDy, vLength, vPush, vReach, x, y))
    {
        kDrawing.Print("far from the edges a pixel is drawn beyond the line's width", kProbe,
                       {0, 0, kProbe.m_iWidth - 1, kProbe.m_iHeight - 1}, x - iDx, y - iDy);
        std::abort();
    }
    return true;
}

// Whether the pixels of kSmall are those of kOther at (iDx, iDy) on it, and
// kOther keeps its background outside that place when bAll.
ZV_LINE_CONTRACT_SCAN bool Same(const Surface& kSmall, const Surface& kOther, int iDx, int iDy, bool bAll, int& rx,
                                int& ry)
{
    for (int y = 0; y < kOther.m_iHeight; ++y)
        for (int x = 0; x < kOther.m_iWidth; ++x)
        {
            const int sx = x - iDx, sy = y - iDy;
            const bool bInside = sx >= 0 && sx < kSmall.m_iWidth && sy >= 0 && sy < kSmall.m_iHeight;
            if (!bInside && !bAll)
                continue;
            const uint32_t uiWant = bInside ? kSmall.Pixel(sx, sy) : kOther.Background();
            if (kOther.Pixel(x, y) != uiWant)
            {
                rx = sx;
                ry = sy;
                return false;
            }
        }
    return true;
}

// Draws on the surface of exactly its size and on the larger one; checks
// what the head of the file says. bCompare (lines without the flag and dots):
// the drawing does not depend on where it lies.
void Check(Target& kTarget, const Format& f, size_t uiFormat, int iWidth, int iHeight, const Box& kClip,
           uint32_t uiBackground, const Drawing& kDrawing, bool bCompare, int iShiftX, int iShiftY,
           const Box* pkFar = nullptr)
{
    Gorv_RenderState& rkState = kTarget.pkScreen->RenderState;
    rkState.Set(Gorv_RenderState::LINEPATTERN, (void*)kTarget.apkPatterns[uiFormat]);
    const float vOffset = rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET);

    // ZV_FUZZ_TRACE in the environment lists every drawing before it is made.
    static const bool bTrace = std::getenv("ZV_FUZZ_TRACE") != nullptr;
    Surface kSmall(kTarget.pkScreen, f, iWidth, iHeight, uiBackground);
    if (bTrace)
        kDrawing.Print("drawn", kSmall, kClip, iShiftX, iShiftY);
    kSmall.m_pk->SetCliprect((Vok_UInt)kClip.x0, (Vok_UInt)kClip.y0, (Vok_UInt)kClip.x1, (Vok_UInt)kClip.y1);
    DrawFrom(kTarget, vOffset, kDrawing, kSmall, 0, 0);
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
    if (!bCompare && !bUnclipped)
        return;

    // A wide line whose box far from the edges is known (pkFar, on the small
    // surface) is not drawn there again.
    if (pkFar && bUnclipped && !kDrawing.kLine.Thin())
    {
        if (kDrawing.kLine.Narrows())
            return;
        const bool bOnSurface = pkFar->Empty() || (pkFar->x0 >= 0 && pkFar->y0 >= 0 && pkFar->x1 < iWidth &&
                                                   pkFar->y1 < iHeight);
        Surface kClipped(kTarget.pkScreen, f, iWidth, iHeight, uiBackground);
        DrawFrom(kTarget, vOffset, kDrawing, kClipped, 0, 0, Gorv_LF_DO_NOT_CLIP);
        rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vOffsetAfter);
        int xc = 0, yc = 0;
        if (!bOnSurface && !Same(kSmall, kClipped, 0, 0, true, xc, yc))
        {
            kDrawing.Print("a line that breaks the promise is not drawn clipped to the surface", kSmall, kClip, xc,
                           yc);
            std::abort();
        }
        return;
    }

    Surface kLarge(kTarget.pkScreen, f, iWidth + 2 * iShiftX, iHeight + 2 * iShiftY, uiBackground);
    kLarge.m_pk->SetCliprect((Vok_UInt)(kClip.x0 + iShiftX), (Vok_UInt)(kClip.y0 + iShiftY),
                             (Vok_UInt)(kClip.x1 + iShiftX), (Vok_UInt)(kClip.y1 + iShiftY));
    DrawFrom(kTarget, vOffset, kDrawing, kLarge, iShiftX, iShiftY);
    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vOffsetAfter);
    int x = 0, y = 0;
    if (!bUnclipped || kDrawing.kLine.Thin())
    {
        // Positions beyond 16.16 are held at its ends, which a shift does not
        // move: such a thin line is not compared.
        const Line& k = kDrawing.kLine;
        const float vFar = 16384.0f;
        if (bUnclipped && !(fabsf(k.x1) < vFar && fabsf(k.y1) < vFar && fabsf(k.x2) < vFar && fabsf(k.y2) < vFar))
            return;
        // Compared whole, or (a thin line with the flag) on the small
        // surface only.
        if (!Same(kSmall, kLarge, iShiftX, iShiftY, !bUnclipped, x, y))
        {
            kDrawing.Print("a pixel differs from the one far from the edges", kSmall, kClip, x, y);
            std::abort();
        }
        return;
    }

    // A wide line with the flag narrowing below nothing keeps to the surface
    // only (its drawing is cut where its width reaches nothing).
    if (kDrawing.kLine.Narrows())
        return;
    // A wide line with the flag: its box far from the edges, known when none
    // of its pixels lies on the larger surface's border and both its end
    // points lie on that surface (a wide line draws around every point of its
    // segment, so the drawing of one that leaves the surface is not all there
    // however little it drew).
    const Box kB = kLarge.Changed();
    const Line& kL = kDrawing.kLine;
    const bool bEndsOn = std::min(kL.x1, kL.x2) + iShiftX >= 0.0f && std::min(kL.y1, kL.y2) + iShiftY >= 0.0f &&
                         std::max(kL.x1, kL.x2) + iShiftX < (float)kLarge.m_iWidth &&
                         std::max(kL.y1, kL.y2) + iShiftY < (float)kLarge.m_iHeight;
    const bool bKnown = bEndsOn && (kB.Empty() || (kB.x0 > 0 && kB.y0 > 0 && kB.x1 < kLarge.m_iWidth - 1 &&
                                                   kB.y1 < kLarge.m_iHeight - 1));
    const bool bOnSurface = bKnown && (kB.Empty() || (kB.x0 >= iShiftX && kB.y0 >= iShiftY &&
                                                      kB.x1 < iShiftX + iWidth && kB.y1 < iShiftY + iHeight));
    // The same line without the flag, clipped to the surface.
    Surface kClipped(kTarget.pkScreen, f, iWidth, iHeight, uiBackground);
    DrawFrom(kTarget, vOffset, kDrawing, kClipped, 0, 0, Gorv_LF_DO_NOT_CLIP);
    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, vOffsetAfter);
    int xc = 0, yc = 0;
    const bool bAsClipped = Same(kSmall, kClipped, 0, 0, true, xc, yc);
    if (bOnSurface && !bAsClipped && !kDrawing.kLine.CapBeforeFirstPixel() &&
        !Same(kSmall, kLarge, iShiftX, iShiftY, true, x, y))
    {
        kDrawing.Print("a line that keeps the promise differs from the one far from the edges", kSmall, kClip, x, y);
        std::abort();
    }
    if (!bOnSurface && !bAsClipped)
    {
        kDrawing.Print("a line that breaks the promise is not drawn clipped to the surface", kSmall, kClip, xc, yc);
        std::abort();
    }
}

// A line with the flag near the edges, moved by (vSubX, vSubY): its surface is
// the box of what it draws far from them, each side moved out by the margins,
// then that box with one side moved in by a pixel and the others out by one
// (the drawing's outermost pixels on that side just off it, room on the
// others). The clip rectangle's bytes come from pubClip, or from the input as
// the first surface needs them.
void CheckNearEdges(Target& kTarget, const Format& f, size_t uiFormat, uint32_t uiBackground, Drawing& kDrawing,
                    const Line& kFirst, float vSubX, float vSubY, uint8_t ubScale, uint8_t ubMargin,
                    const uint8_t* pubClip, Reader& r, int iShiftX, int iShiftY, bool bSwept = false)
{
    Gorv_RenderState& rkState = kTarget.pkScreen->RenderState;
    Line& k = kDrawing.kLine;
    k = kFirst;
    k.x1 += vSubX;
    k.x2 += vSubX;
    k.y1 += vSubY;
    k.y2 += vSubY;
    rkState.Set(Gorv_RenderState::LINEPATTERN, (void*)kTarget.apkPatterns[uiFormat]);
    Box kB;
    if (!FarBox(kTarget, f, uiBackground, rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET), kDrawing, kB,
                bSwept ? (float)kSweepMargin : 16.0f) ||
        kB.Empty())
        return;
    const int iIn = (ubScale & 128) ? 2 : 0;
    const Line kGiven = k;
    for (int iTry = bSwept ? 1 : 0; iTry < 5; ++iTry)
    {
        int iLeft = (ubMargin & 3) - iIn, iTop = ((ubMargin >> 2) & 3) - iIn, iRight = ((ubMargin >> 4) & 3) - iIn,
            iBottom = (ubMargin >> 6) - iIn;
        if (iTry > 0)
        {
            iLeft = iTry == 1 ? -1 : 1;
            iTop = iTry == 2 ? -1 : 1;
            iRight = iTry == 3 ? -1 : 1;
            iBottom = iTry == 4 ? -1 : 1;
        }
        const int iWidth = kB.x1 - kB.x0 + 1 + iLeft + iRight;
        const int iHeight = kB.y1 - kB.y0 + 1 + iTop + iBottom;
        if (iWidth < 1 || iHeight < 1 || iWidth > kMaxSide || iHeight > kMaxSide)
            continue;
        k = kGiven;
        k.Move(iLeft - kB.x0, iTop - kB.y0);
        Box kClip = {0, 0, iWidth - 1, iHeight - 1};
        if ((ubScale & 32) && iTry == 0)
        {
            kClip.x0 = (pubClip ? pubClip[0] : r.Byte()) % iWidth;
            kClip.y0 = (pubClip ? pubClip[1] : r.Byte()) % iHeight;
            kClip.x1 = kClip.x0 + (pubClip ? pubClip[2] : r.Byte()) % (iWidth - kClip.x0);
            kClip.y1 = kClip.y0 + (pubClip ? pubClip[3] : r.Byte()) % (iHeight - kClip.y0);
        }
        if (k.ulFlags & (Gorv_LF_ROUND_START | Gorv_LF_ROUND_END))
            kClip = {0, 0, iWidth - 1, iHeight - 1};
        // A swept line is drawn only on the surfaces with a side moved in,
        // where its box far from the edges does not lie on the surface.
        const Box kFar = {iLeft, iTop, iLeft + kB.x1 - kB.x0, iTop + kB.y1 - kB.y0};
        Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, false, iShiftX, iShiftY,
              bSwept ? &kFar : nullptr);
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
    // One operation of an input sweeps its short lines (see below), which
    // keeps an input's cost bounded; later ones draw as without the sweep.
    bool bSweptOnce = false;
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
            // A line with the flag near the edges: its surface is the box of
            // what it draws far from them, each side moved out by 0 to 3
            // pixels, or (bit 7 of the scale byte) by -2 to 1; a clip
            // rectangle anywhere on it, which the line itself ignores.
            Line& k = kDrawing.kLine;
            bool bFine, bCoarse, bSweep;
            k.ulFlags = LineFlags(r, bFine, bCoarse, bSweep) | Gorv_LF_DO_NOT_CLIP;
            const uint8_t ubScale = r.Byte();
            const bool bLarge = (ubScale & 8) != 0;
            if (bCoarse)
            {
                // A short line on a 1/32 pixel grid: its start within 8
                // pixels, its end within 2 pixels of it, its widths below 2
                // pixels in 1/32. Fewer positions, so that a fault of a
                // narrow range of them is found; the line is drawn from the
                // 4 x 4 starts of 1/32 pixel steps from the one given.
                k.x1 = r.Byte() / 32.0f;
                k.y1 = r.Byte() / 32.0f;
                k.x2 = k.x1 + (int8_t)r.Byte() % 64 / 32.0f;
                k.y2 = k.y1 + (int8_t)r.Byte() % 64 / 32.0f;
                k.vStartWidth = (r.Byte() & 63) / 32.0f;
                k.vEndWidth = (ubScale & 16) ? (r.Byte() & 63) / 32.0f : k.vStartWidth;
            }
            else
            {
                const int iShift = ubScale & 7;
                k.x1 = Grid(r.Byte());
                k.y1 = Grid(r.Byte());
                k.x2 = k.x1 + Grid(r.Short() >> iShift);
                k.y2 = k.y1 + Grid(r.Short() >> iShift);
                k.vStartWidth = bFine ? r.Byte() / 64.0f : Width(r.Byte(), bLarge);
                k.vEndWidth = (ubScale & 16) ? (bFine ? r.Byte() / 64.0f : Width(r.Byte(), bLarge)) : k.vStartWidth;
            }
            if (ubScale & 64)
                k.vEndWidth = -k.vEndWidth;
            const uint8_t ubMargin = r.Byte();
            uint8_t aubClip[4] = {};
            if (bCoarse && (ubScale & 32))
                for (uint8_t& rub : aubClip)
                    rub = r.Byte();
            const Line kFirst = k;
            if (bSweep && !bSweptOnce)
            {
                bSweptOnce = true;
                // Every line from the given start whose end lies half a pixel
                // to one and a half from it along each axis, in the quadrant
                // the given end picks, each over 1 and up to 1.5 pixels wide
                // (the end width apart from the start's as given), all on the
                // 1/32 grid: lines about as long as they are wide, where a
                // fault of a single end and width is found from any start
                // that has one.
                const int iSx = kFirst.x2 < kFirst.x1 ? -1 : 1, iSy = kFirst.y2 < kFirst.y1 ? -1 : 1;
                const float vTaper = kFirst.vEndWidth - kFirst.vStartWidth;
                // A sweep from a start, quadrant and kind of antialiasing not
                // swept before is new to the fuzzer, which then keeps it and
                // goes on from it: the start is the one thing a sweep does not
                // cover.
                const Vok_Flag ulAA = kFirst.ulFlags;
                const size_t uiKind = (ulAA & Gorv_LF_ANTIALIAS ? 1 : 0) | (ulAA & Gorv_LF_HQ_AA ? 2 : 0) |
                                      (ulAA & Gorv_LF_AA_CLIP_END_PART_CORRECTION ? 4 : 0);
                const size_t uiQuadrant = (iSx < 0 ? 1 : 0) | (iSy < 0 ? 2 : 0);
                const size_t uiStart = (size_t)(Fix(kFirst.x1) >> 11 & 31) | (size_t)(Fix(kFirst.y1) >> 11 & 31) << 5;
                aubSweepCounters[(uiKind * 4 + uiQuadrant) * 1024 + uiStart] = 1;
                for (int iW = 33; iW <= 48; ++iW)
                    for (int iDy = 16; iDy < 48; ++iDy)
                        for (int iDx = 16; iDx < 48; ++iDx)
                        {
                            Line kSwept = kFirst;
                            kSwept.x2 = kFirst.x1 + iSx * iDx / 32.0f;
                            kSwept.y2 = kFirst.y1 + iSy * iDy / 32.0f;
                            kSwept.vStartWidth = iW / 32.0f;
                            kSwept.vEndWidth = kSwept.vStartWidth + vTaper;
                            CheckNearEdges(kTarget, f, uiFormat, uiBackground, kDrawing, kSwept, 0.0f, 0.0f,
                                           ubScale, ubMargin, aubClip, r, iShiftX, iShiftY, true);
                        }
                continue;
            }
            const int iSweep = bCoarse ? 4 : 1;
            for (int iStart = 0; iStart < iSweep * iSweep; ++iStart)
                CheckNearEdges(kTarget, f, uiFormat, uiBackground, kDrawing, kFirst, (iStart % iSweep) / 32.0f,
                               (iStart / iSweep) / 32.0f, ubScale, ubMargin, bCoarse ? aubClip : nullptr, r,
                               iShiftX, iShiftY);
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
            if (iKind == 6)
            {
                kDrawing.bDot = true;
                const uint8_t ub = r.Byte();
                kDrawing.ulDotFlags = (ub & 1 ? Gorv_Bitmap::DOT_ANTIALIAS : 0) | (ub & 2 ? Gorv_Bitmap::DOT_HQAA : 0) |
                                      (ub & 4 ? Gorv_Bitmap::DOT_NOCLIP : 0);
                k.x1 = Grid(r.Short());
                k.y1 = Grid(r.Short());
                k.vStartWidth = (ub & 8) ? Width(r.Byte(), false) : (float)r.Byte() / 128.0f;
                const Box kReach = DotReach(k.x1, k.y1, k.vStartWidth, kDrawing.ulDotFlags);
                // Its box is cut where the clip rectangle cuts it, wherever it
                // lies, unless it begins before the first pixel (see above).
                const bool bCompare = kReach.x0 >= 0 && kReach.y0 >= 0;
                Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, bCompare, iShiftX,
                      iShiftY);
                continue;
            }
            bool bFine, bCoarse, bSweep;
            k.ulFlags = LineFlags(r, bFine, bCoarse, bSweep);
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
            k.vStartWidth = bFine ? r.Byte() / 64.0f : Width(r.Byte(), bLarge);
            k.vEndWidth = (ubMode & 8) ? (bFine ? r.Byte() / 64.0f : Width(r.Byte(), bLarge)) : k.vStartWidth;
            if (ubMode & 16)
                k.vEndWidth = -k.vEndWidth;
            if (ubMode & 64)
            {
                // A width beyond what 16.16 holds, or beyond 2048.
                const float avHuge[] = {1e30f, -1e30f, 3e9f, -3e9f, 40000.0f, -40000.0f, 2048.5f, -2048.5f};
                (ubMode & 128 ? k.vEndWidth : k.vStartWidth) = avHuge[r.Byte() & 7];
            }
            if ((k.ulFlags & Gorv_LF_DO_NOT_CLIP) && (k.ulFlags & (Gorv_LF_ROUND_START | Gorv_LF_ROUND_END)))
                kClip = {0, 0, iWidth - 1, iHeight - 1};
            // A clipped line whose box lies 8 pixels inside the clip rectangle
            // is not moved by the clipper (its end points lie inside the box).
            bool bCompare = false;
            if (!(k.ulFlags & Gorv_LF_DO_NOT_CLIP))
            {
                rkState.Set(Gorv_RenderState::LINEPATTERN, (void*)kTarget.apkPatterns[uiFormat]);
                Box kB;
                bCompare = FarBox(kTarget, f, uiBackground, rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET),
                                  kDrawing, kB) &&
                           !kB.Empty() && kB.x0 >= kClip.x0 + 8 && kB.y0 >= kClip.y0 + 8 && kB.x1 <= kClip.x1 - 8 &&
                           kB.y1 <= kClip.y1 - 8;
            }
            Check(kTarget, f, uiFormat, iWidth, iHeight, kClip, uiBackground, kDrawing, bCompare, iShiftX, iShiftY);
        }
    }
    return 0;
}
