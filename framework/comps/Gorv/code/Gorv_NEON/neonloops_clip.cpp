// The clipping wrappers of the stretch loops: clip the destination rectangle to
// the frame, work out the 16.16 source stepping from the unclipped sizes, and run
// the loop behind the wrapper's pointer over the source rectangle.

#include "neonloops.h"

#include <cstddef>

namespace {

// Trims the destination rectangle to the frame and moves the 16.16 source start
// by the clipped amount; false when nothing is left.
sBool loc_stretchblit_clip(sS32* _dstX, sS32* _dstY, sU32* _sx, sU32* _sy, sFix* _srcX, sFix* _srcY,
                           const sU32* _srcSx, const sU32* _srcSy, sU32 _fbSx, sU32 _fbSy)
{
    // A zero destination size leaves nothing to draw, and it must be caught here because the two
    // divisions below use these sizes as divisors.
    if (*_sx == 0 || *_sy == 0)
        return 0;
    // Source pixels per destination pixel, taken from the sizes before any trimming. For example,
    // a source of 100 over a destination of 50 gives 2.0.
    const sF32 sfx = static_cast<sF32>(*_srcSx) / static_cast<sF32>(*_sx);
    const sF32 sfy = static_cast<sF32>(*_srcSy) / static_cast<sF32>(*_sy);
    // The unclipped corner is kept so the source start can be moved by the amount trimmed. For
    // example, if dstX is -10 and sfx is 2.0, then srcX gains 10 * 2 * 65536 = 1310720, which is
    // 20 source pixels in 16.16.
    const sS32 origDstX = *_dstX, origDstY = *_dstY;
    // Edges in 64 bits: a rectangle far outside the frame cannot wrap into it.
    if (*_dstX < 0)
    {
        // The part of the rectangle at or right of column 0. For example, dstX -10 and sx 50 give
        // t = 40. A t of zero or less means the rectangle lies wholly left of the frame.
        const long long t = static_cast<long long>(*_sx) + *_dstX;
        *_dstX = 0;
        if (t <= 0)
            return 0;
        *_sx = static_cast<sU32>(t);
    }
    // Same trim as for X, applied to rows above row 0.
    if (*_dstY < 0)
    {
        const long long t = static_cast<long long>(*_sy) + *_dstY;
        *_dstY = 0;
        if (t <= 0)
            return 0;
        *_sy = static_cast<sU32>(t);
    }
    // Runs after the left trim, so dstX is at least 0 here. For example, a frame of 320, dstX 300
    // and sx 50 reach 350, so sx becomes 20.
    if (static_cast<long long>(*_dstX) + *_sx > static_cast<long long>(_fbSx))
    {
        const long long t = static_cast<long long>(_fbSx) - *_dstX;
        // Zero or less when the rectangle starts at or beyond the frame's right edge.
        if (t <= 0)
            return 0;
        *_sx = static_cast<sU32>(t);
    }
    // Same trim as for X, applied to rows below the frame's bottom.
    if (static_cast<long long>(*_dstY) + *_sy > static_cast<long long>(_fbSy))
    {
        const long long t = static_cast<long long>(_fbSy) - *_dstY;
        if (t <= 0)
            return 0;
        *_sy = static_cast<sU32>(t);
    }
    *_srcX = static_cast<sFix>(static_cast<sF32>(*_srcX) +
                               (static_cast<sF32>(*_dstX - origDstX) * sfx) * 65536.0f);
    *_srcY = static_cast<sFix>(static_cast<sF32>(*_srcY) +
                               (static_cast<sF32>(*_dstY - origDstY) * sfy) * 65536.0f);
    // Success means the rectangle is inside the frame, neither size is zero, and the source start
    // is shifted by the trimmed amount.
    return 1;
}

// The 16.16 step of srcSize source pixels over dstSize destination pixels; false
// when it does not fit 16.16 (a shrink by 65536 or more).
bool StepOf(sU32 uiSrcSize, sU32 uiDstSize, sFix& rStep)
{
    // For example, 100 source pixels over 50 destination pixels give 131072 (2.0). One over three
    // gives 21845.33.
    const sF32 fStep = (static_cast<sF32>(uiSrcSize) / static_cast<sF32>(uiDstSize)) * 65536.0f;
    // Written as a negated less-than so that a NaN is rejected as well as a value too large. Setup
    // rules out zero sizes before this is called.
    if (!(fStep < 4294967296.0f))
        return false;
    // The conversion truncates toward zero, so 21845.33 becomes 21845.
    rStep = static_cast<sFix>(fStep);
    return true;
}

// The clipped destination rectangle and the source stepping of a wrapper call,
// or false when nothing is drawn.
struct StretchSetup
{
    // The first destination pixel inside the frame, computed as a byte offset from the frame
    // origin.
    void* pDst;
    sU32 sx, sy;
    sFix srcX, srcY, stepX, stepY;
    // The exclusive end of the source rectangle, in whole pixels.
    sU32 srcEndX, srcEndY;
};

bool Setup(void* _dst, sU32 _dstBpp, sU32 _dstPitch, sS32 _dstX, sS32 _dstY, sU32 _sx, sU32 _sy, sU32 _srcSx,
           sU32 _srcSy, sU16 _srcX, sU16 _srcY, sU32 _fbSx, sU32 _fbSy, StretchSetup& k)
{
    // Zero sizes are rejected before StepOf divides by the destination size.
    if (_sx == 0 || _sy == 0 || _srcSx == 0 || _srcSy == 0)
        return false;
    // 16.16 positions address at most 65536 source columns and rows.
    if (static_cast<sU32>(_srcX) + _srcSx > 0xFFFFu || static_cast<sU32>(_srcY) + _srcSy > 0xFFFFu)
        return false;
    // The steps are taken before clipping changes _sx and _sy, so a partly clipped rectangle keeps
    // the scale of the whole one.
    if (!StepOf(_srcSx, _sx, k.stepX) || !StepOf(_srcSy, _sy, k.stepY))
        return false;
    // Whole source pixels become 16.16. For example, a srcX of 5 becomes 327680.
    k.srcX = static_cast<sFix>(_srcX) << 16;
    k.srcY = static_cast<sFix>(_srcY) << 16;
    // _srcSx and _srcSy are passed by pointer but only read, so the end values below still see the
    // caller's sizes.
    if (!loc_stretchblit_clip(&_dstX, &_dstY, &_sx, &_sy, &k.srcX, &k.srcY, &_srcSx, &_srcSy, _fbSx, _fbSy))
        return false;
    // The pitch is in bytes. For example, with RGB565, dstX 10, dstY 2 and a pitch of 640, the
    // offset is 1280 + 20 = 1300 bytes.
    k.pDst = static_cast<sU8*>(_dst) + static_cast<size_t>(_dstY) * _dstPitch + static_cast<size_t>(_dstX) * _dstBpp;
    k.sx = _sx;
    k.sy = _sy;
    // The loop reads no further than the source rectangle, whatever the clip did
    // to the start.
    k.srcEndX = static_cast<sU32>(_srcX) + _srcSx;
    k.srcEndY = static_cast<sU32>(_srcY) + _srcSy;
    return true;
}

// The loop pointers are tried in a fixed order: colour, colour with global alpha, plain, then
// global alpha. The first one that is non-null runs. If all are null nothing is drawn, which is
// what happens for any wrapper called before neonloops_init() has filled the table.
void loc_stretchblit_helper(void* _dst, sU32 _dstBpp, const void* _src, sU32 _dstPitch, sU32 _srcPitch, sS32 _dstX,
                            sS32 _dstY, sU32 _sx, sU32 _sy, sU32 _srcSx, sU32 _srcSy, sU16 _srcX, sU16 _srcY,
                            sU32 _fbSx, sU32 _fbSy, stretchblitcolor_loop_fxn_t _loopFxnColor,
                            stretchblitcolor_ag_loop_fxn_t _loopFxnColorAg, stretchblit_loop_fxn_t _loopFxn,
                            stretchblit_ag_loop_fxn_t _loopFxnAg, sU32 _color, sU32 _a)
{
    StretchSetup k;
    if (!Setup(_dst, _dstBpp, _dstPitch, _dstX, _dstY, _sx, _sy, _srcSx, _srcSy, _srcX, _srcY, _fbSx, _fbSy, k))
        return;
    // _color goes only to the colour loops, and _a only to the loops with global alpha.
    if (_loopFxnColor != nullptr)
        _loopFxnColor(k.pDst, _src, _dstPitch, _srcPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX, k.stepY, k.srcEndX,
                      k.srcEndY, _color);
    else if (_loopFxnColorAg != nullptr)
        _loopFxnColorAg(k.pDst, _src, _dstPitch, _srcPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX, k.stepY,
                        k.srcEndX, k.srcEndY, _color, _a);
    else if (_loopFxn != nullptr)
        _loopFxn(k.pDst, _src, _dstPitch, _srcPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX, k.stepY, k.srcEndX,
                 k.srcEndY);
    else if (_loopFxnAg != nullptr)
        _loopFxnAg(k.pDst, _src, _dstPitch, _srcPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX, k.stepY, k.srcEndX,
                   k.srcEndY, _a);
}

// Does the same as loc_stretchblit_helper for a source with a separate A8 mask plane. The mask has
// its own pitch but shares the source coordinates and steps.
void loc_stretchblit_srca_helper(void* _dst, sU32 _dstBpp, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                 sU32 _srcPitch, sU32 _srcAPitch, sS32 _dstX, sS32 _dstY, sU32 _sx, sU32 _sy,
                                 sU32 _srcSx, sU32 _srcSy, sU16 _srcX, sU16 _srcY, sU32 _fbSx, sU32 _fbSy,
                                 stretchblit_srca_loop_fxn_t _loopFxn, stretchblit_srca_ag_loop_fxn_t _loopFxnAg,
                                 sU32 _a)
{
    StretchSetup k;
    if (!Setup(_dst, _dstBpp, _dstPitch, _dstX, _dstY, _sx, _sy, _srcSx, _srcSy, _srcX, _srcY, _fbSx, _fbSy, k))
        return;
    // The plain pointer is tried before the one with global alpha. With both null, nothing is
    // drawn.
    if (_loopFxn != nullptr)
        _loopFxn(k.pDst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX,
                 k.stepY, k.srcEndX, k.srcEndY);
    else if (_loopFxnAg != nullptr)
        _loopFxnAg(k.pDst, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, k.sx, k.sy, k.srcX, k.srcY, k.stepX,
                   k.stepY, k.srcEndX, k.srcEndY, _a);
}

} // namespace

// Forwards the wrapper's own parameters in the order the helpers expect.
#define CLIP_ARGS _dstPitch, _srcPitch, _dstX, _dstY, _sx, _sy, _srcSx, _srcSy, _srcX, _srcY, _fbSx, _fbSy

// Passes 255 as the global alpha, which the plain colour loop never receives.
#define WRAP_COLOR(name, D, bpp)                                                                                   \
    void neonloops_##name##_clip(NEONLOOPS_CLIP_PARAMS(D, sU8), sU32 _color)                                      \
    {                                                                                                              \
        loc_stretchblit_helper(_dst, bpp, _src, CLIP_ARGS, neonloops_##name, nullptr, nullptr, nullptr, _color,    \
                               255);                                                                               \
    }
// Fills the colour-with-global-alpha slot, passing both _color and _a through.
#define WRAP_COLOR_AG(name, D, bpp)                                                                                \
    void neonloops_##name##_clip(NEONLOOPS_CLIP_PARAMS(D, sU8), sU32 _color, sU32 _a)                             \
    {                                                                                                              \
        loc_stretchblit_helper(_dst, bpp, _src, CLIP_ARGS, nullptr, neonloops_##name, nullptr, nullptr, _color,    \
                               _a);                                                                                \
    }
// Passes a colour of 0 and an alpha of 255, neither of which reaches the plain loop.
#define WRAP_PLAIN(name, D, S, bpp)                                                                                \
    void neonloops_##name##_clip(NEONLOOPS_CLIP_PARAMS(D, S))                                                     \
    {                                                                                                              \
        loc_stretchblit_helper(_dst, bpp, _src, CLIP_ARGS, nullptr, nullptr, neonloops_##name, nullptr, 0, 255);   \
    }
// Fills the global-alpha slot, passing the caller's _a with a colour of 0.
#define WRAP_AG(name, D, S, bpp)                                                                                   \
    void neonloops_##name##_clip(NEONLOOPS_CLIP_PARAMS(D, S), sU32 _a)                                            \
    {                                                                                                              \
        loc_stretchblit_helper(_dst, bpp, _src, CLIP_ARGS, nullptr, nullptr, nullptr, neonloops_##name, 0, _a);    \
    }
// The byte size is fixed at 2 because the destination in NEONLOOPS_CLIP_SRCA_PARAMS is always
// sU16.
#define WRAP_SRCA_AG(name)                                                                                         \
    void neonloops_##name##_clip(NEONLOOPS_CLIP_SRCA_PARAMS, sU32 _a)                                             \
    {                                                                                                              \
        loc_stretchblit_srca_helper(_dst, 2, _src, _srcA, _dstPitch, _srcPitch, _srcAPitch, _dstX, _dstY, _sx,     \
                                    _sy, _srcSx, _srcSy, _srcX, _srcY, _fbSx, _fbSy, nullptr, neonloops_##name,    \
                                    _a);                                                                           \
    }

// The bpp argument must match the destination type (2 for sU16, 4 for sU32), because Setup uses it
// to compute the byte offset of the first pixel.
WRAP_COLOR(stretchblitcolor_nearest_rgb565_a8, sU16, 2)
WRAP_COLOR_AG(stretchblitcolor_nearest_rgb565_a8_ag, sU16, 2)
WRAP_COLOR(stretchblitcolor_bilinear_rgb565_a8, sU16, 2)
WRAP_COLOR_AG(stretchblitcolor_bilinear_rgb565_a8_ag, sU16, 2)
WRAP_COLOR(stretchblitcolor_nearest_argb32_a8, sU32, 4)
WRAP_COLOR_AG(stretchblitcolor_nearest_argb32_a8_ag, sU32, 4)
WRAP_COLOR(stretchblitcolor_bilinear_argb32_a8, sU32, 4)
WRAP_COLOR_AG(stretchblitcolor_bilinear_argb32_a8_ag, sU32, 4)
WRAP_PLAIN(stretchblit_nearest_rgb565_rgb565, sU16, sU16, 2)
WRAP_PLAIN(stretchblit_bilinear_rgb565_rgb565, sU16, sU16, 2)
WRAP_AG(stretchblit_nearest_rgb565_rgb565_ag, sU16, sU16, 2)
WRAP_AG(stretchblit_bilinear_rgb565_rgb565_ag, sU16, sU16, 2)
WRAP_PLAIN(stretchblit_nearest_rgb565_argb32, sU16, sU32, 2)
WRAP_PLAIN(stretchblit_bilinear_rgb565_argb32, sU16, sU32, 2)
WRAP_AG(stretchblit_nearest_rgb565_argb32_as_ag, sU16, sU32, 2)
WRAP_AG(stretchblit_bilinear_rgb565_argb32_as_ag, sU16, sU32, 2)
WRAP_SRCA_AG(stretchblit_nearest_rgb565_rgb565a8_as_ag)
WRAP_SRCA_AG(stretchblit_bilinear_rgb565_rgb565a8_as_ag)
WRAP_PLAIN(stretchblit_nearest_argb32_rgb565, sU32, sU16, 4)
WRAP_PLAIN(stretchblit_bilinear_argb32_rgb565, sU32, sU16, 4)
WRAP_AG(stretchblit_nearest_argb32_rgb565_ag, sU32, sU16, 4)
WRAP_AG(stretchblit_bilinear_argb32_rgb565_ag, sU32, sU16, 4)
WRAP_PLAIN(stretchblit_nearest_argb32_argb32, sU32, sU32, 4)
WRAP_PLAIN(stretchblit_bilinear_argb32_argb32, sU32, sU32, 4)
WRAP_AG(stretchblit_nearest_argb32_argb32_as_ag, sU32, sU32, 4)
WRAP_AG(stretchblit_bilinear_argb32_argb32_as_ag, sU32, sU32, 4)
