// NEON forms of the hottest inner loops, eight pixels a step. The arithmetic
// is the portable loops' (loops.cpp), done per field in 16-bit lanes: every
// product and sum of a field stays below 65536, so no lane overflows, and the
// fields of an RGB565 word never carry into one another in the portable form
// either.

#include "loops_neon.h"

#if defined(__ARM_NEON)

#include <arm_neon.h>

#include "loops_pixel.h"

namespace {

using GorvLoops::NextRow;

// x + floor((y - x) * w / 64) per RGB565 field, w 0..64 per lane.
inline uint16x8_t FieldBlend8(uint16x8_t x, uint16x8_t y, uint16x8_t w)
{
    // Each field gets its own lane and is computed as (x * (64 - w) + y * w) >> 6, which equals x
    // + floor((y - x) * w / 64). The largest sum, 63 * 64, is far below 65536. Example: red 10
    // blended toward red 30 at w 32 gives (320 + 960) >> 6 = 20.
    const uint16x8_t iw = vsubq_u16(vdupq_n_u16(64), w);
    const uint16x8_t m6 = vdupq_n_u16(0x3F);
    const uint16x8_t m5 = vdupq_n_u16(0x1F);
    const uint16x8_t r = vshrq_n_u16(vmlaq_u16(vmulq_u16(vshrq_n_u16(x, 11), iw), vshrq_n_u16(y, 11), w), 6);
    const uint16x8_t g = vshrq_n_u16(
        vmlaq_u16(vmulq_u16(vandq_u16(vshrq_n_u16(x, 5), m6), iw), vandq_u16(vshrq_n_u16(y, 5), m6), w), 6);
    const uint16x8_t b = vshrq_n_u16(vmlaq_u16(vmulq_u16(vandq_u16(x, m5), iw), vandq_u16(y, m5), w), 6);
    // Each result is a weighted mean of two in-range fields, so it fits its field and the shifted
    // fields cannot overlap.
    return vorrq_u16(vorrq_u16(vshlq_n_u16(r, 11), vshlq_n_u16(g, 5)), b);
}

// Eight ARGB32 pixels (blue, green, red, alpha bytes in memory) narrowed to
// RGB565 by truncation.
inline uint16x8_t Narrow8(uint8x8x4_t s)
{
    // Red widened and shifted up 8, then masked, keeps its top five bits at bits 11..15. Green
    // shifted up 3 and masked keeps its top six bits at 5..10. Blue's top five bits land at 0..4.
    const uint16x8_t r = vandq_u16(vshll_n_u8(s.val[2], 8), vdupq_n_u16(0xF800));
    const uint16x8_t g = vandq_u16(vshll_n_u8(s.val[1], 3), vdupq_n_u16(0x07E0));
    const uint16x8_t b = vmovl_u8(vshr_n_u8(s.val[0], 3));
    return vorrq_u16(vorrq_u16(r, g), b);
}

// ARGB32 colours over RGB565 pixels widened without replication, weight w
// 0..256 per lane, narrowed by truncation.
inline uint16x8_t Blend8Over565x8(uint16x8_t d, uint8x8x4_t s, uint16x8_t w)
{
    // The sum d * iw + s * w is at most 255 * 256 = 65280, so it fits in a 16-bit lane. Example:
    // red field 31 (dr 248) under source red 0 at w 128 gives 124, which truncates to field 15.
    const uint16x8_t iw = vsubq_u16(vdupq_n_u16(256), w);
    const uint16x8_t dr = vandq_u16(vshrq_n_u16(d, 8), vdupq_n_u16(0xF8));
    const uint16x8_t dg = vandq_u16(vshrq_n_u16(d, 3), vdupq_n_u16(0xFC));
    const uint16x8_t db = vandq_u16(vshlq_n_u16(d, 3), vdupq_n_u16(0xF8));
    const uint16x8_t r = vshrq_n_u16(vmlaq_u16(vmulq_u16(dr, iw), vmovl_u8(s.val[2]), w), 8);
    const uint16x8_t g = vshrq_n_u16(vmlaq_u16(vmulq_u16(dg, iw), vmovl_u8(s.val[1]), w), 8);
    const uint16x8_t b = vshrq_n_u16(vmlaq_u16(vmulq_u16(db, iw), vmovl_u8(s.val[0]), w), 8);
    return vorrq_u16(vorrq_u16(vshlq_n_u16(vshrq_n_u16(r, 3), 11), vshlq_n_u16(vshrq_n_u16(g, 2), 5)),
                     vshrq_n_u16(b, 3));
}

// Reads 32 bytes and deinterleaves them, so each of val[0]..val[3] holds one byte position of all
// eight pixels.
inline uint8x8x4_t LoadArgb8(const sU32* p)
{
    return vld4_u8(reinterpret_cast<const sU8*>(p));
}

} // namespace

// w = (((a >> 2) & 0xFFFF) + 1) & 0xFFFE
void fill_rgb565_ag_loop_neon(sU16* _dst, sU32 _dstPitch, sU32 _rgb565, sU32 _sx, sU32 _sy, sU32 _a)
{
    // The columns done eight at a time. For _sx 13 this is 8, and the last 5 columns of each row
    // go to the portable loop.
    const sU32 uiWhole = _sx & ~7u;
    // For _a 0..255 this gives an even weight from 0 to 64: 255 gives 64, 128 gives 32 and 0 gives
    // 0.
    const uint16x8_t w = vdupq_n_u16(static_cast<sU16>((((_a >> 2) & 0xFFFF) + 1) & 0xFFFE));
    const uint16x8_t c = vdupq_n_u16(static_cast<sU16>(_rgb565));
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch))
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
            vst1q_u16(_dst + x, FieldBlend8(vld1q_u16(_dst + x), c, w));
        // The portable loop runs once per row with height 1, starting at the first leftover
        // column.
        if (uiWhole < _sx)
            fill_rgb565_ag_loop(_dst + uiWhole, _dstPitch, _rgb565, _sx - uiWhole, 1, _a);
    }
}

void blit_rgb565_argb32_loop_neon(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx, sU32 _sy)
{
    const sU32 uiWhole = _sx & ~7u;
    // Each pointer advances by its own pitch, counted in bytes rather than pixels.
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
            vst1q_u16(_dst + x, Narrow8(LoadArgb8(_src + x)));
        if (uiWhole < _sx)
            blit_rgb565_argb32_loop(_dst + uiWhole, _src + uiWhole, _dstPitch, _srcPitch, _sx - uiWhole, 1);
    }
}

// w = (sa + 1) & 0xFFFE
void blit_rgb565_argb32_as_loop_neon(sU16* _dst, const sU32* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _sx,
                                     sU32 _sy)
{
    const sU32 uiWhole = _sx & ~7u;
    const uint16x8_t one = vdupq_n_u16(1);
    const uint16x8_t even = vdupq_n_u16(0xFFFE);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
        {
            const uint8x8x4_t s = LoadArgb8(_src + x);
            // Alpha is widened before adding 1, so 255 + 1 reaches 256 instead of wrapping.
            // Weights are even from 0 to 256; for example, alpha 127 gives 128.
            const uint16x8_t w = vandq_u16(vaddq_u16(vmovl_u8(s.val[3]), one), even);
            vst1q_u16(_dst + x, Blend8Over565x8(vld1q_u16(_dst + x), s, w));
        }
        if (uiWhole < _sx)
            blit_rgb565_argb32_as_loop(_dst + uiWhole, _src + uiWhole, _dstPitch, _srcPitch, _sx - uiWhole, 1);
    }
}

// w = (c + 1) >> 2
void blit_rgb565_rgb565a8_as_loop_neon(sU16* _dst, const sU16* _src, const sU8* _srcA, sU32 _dstPitch,
                                       sU32 _srcPitch, sU32 _srcAPitch, sU32 _sx, sU32 _sy)
{
    const sU32 uiWhole = _sx & ~7u;
    const uint16x8_t one = vdupq_n_u16(1);
    // The coverage rows hold one byte per pixel and advance by their own pitch.
    for (sU32 y = 0; y < _sy;
         ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch), _srcA = NextRow(_srcA, _srcAPitch))
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
        {
            // Coverage 255 gives weight 64, 128 gives 32 and 0 gives 0. Widening first keeps 255 +
            // 1 from wrapping in 8-bit lanes.
            const uint16x8_t w = vshrq_n_u16(vaddq_u16(vmovl_u8(vld1_u8(_srcA + x)), one), 2);
            vst1q_u16(_dst + x, FieldBlend8(vld1q_u16(_dst + x), vld1q_u16(_src + x), w));
        }
        if (uiWhole < _sx)
            blit_rgb565_rgb565a8_as_loop(_dst + uiWhole, _src + uiWhole, _srcA + uiWhole, _dstPitch, _srcPitch,
                                         _srcAPitch, _sx - uiWhole, 1);
    }
}

// w = ((c >> 2) + 1) & 0x7E
void blitcolor_rgb565_a8_loop_neon(sU16* _dst, const sU8* _src, sU32 _dstPitch, sU32 _srcPitch, sU32 _rgb565,
                                   sU32 _sx, sU32 _sy)
{
    const sU32 uiWhole = _sx & ~7u;
    const uint16x8_t c = vdupq_n_u16(static_cast<sU16>(_rgb565));
    const uint16x8_t one = vdupq_n_u16(1);
    const uint16x8_t mask = vdupq_n_u16(0x7E);
    for (sU32 y = 0; y < _sy; ++y, _dst = NextRow(_dst, _dstPitch), _src = NextRow(_src, _srcPitch))
    {
        for (sU32 x = 0; x < uiWhole; x += 8)
        {
            // Coverage 255 gives (63 + 1) & 0x7E = 64, 0 gives 0 and 4 gives 2, so the weight
            // stays even and at most 64, as FieldBlend8 requires.
            const uint16x8_t w = vandq_u16(vaddq_u16(vshrq_n_u16(vmovl_u8(vld1_u8(_src + x)), 2), one), mask);
            vst1q_u16(_dst + x, FieldBlend8(vld1q_u16(_dst + x), c, w));
        }
        if (uiWhole < _sx)
            blitcolor_rgb565_a8_loop(_dst + uiWhole, _src + uiWhole, _dstPitch, _srcPitch, _rgb565, _sx - uiWhole,
                                     1);
    }
}

#endif
