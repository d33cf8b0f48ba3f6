// The set-up of every stretch blit: 16.16 start and step, and the destination
// rectangle clipped to the destination's clip rectangle.
#include "Gorv_StretchBlit.h"

#include "Vok_Math.h"

namespace
{
// The largest size or coordinate whose 16.16 form fits a signed 32-bit value.
const long long cllMax16 = 32767;

// The 16.16 form of a whole coordinate, negative ones included (shifted as an
// unsigned value: a negative value may not be shifted left).
inline Vok_Fixed Fix16(Vok_Int iValue)
{
    return (Vok_Fixed)((Vok_UInt)iValue << 16);
}

// Start offset and step of one axis, s source onto d destination pixels.
void AxisMapping(bool bBilinear, Vok_Int s, Vok_Int d, Vok_Fixed& rfxOffset, Vok_Fixed& rfxStep)
{
    if (!bBilinear)
    {
        rfxStep = Vok_FixDiv_RZA1H(s << 16, d << 16);
        rfxOffset = (s << 16) - d * rfxStep;
    }
    else if (d <= 1)
    {
        rfxOffset = 0;
        rfxStep = 0;
    }
    else if (s <= d)
    {
        rfxOffset = 0;
        rfxStep = Vok_FixDiv_RZA1H((s - 1) << 16, (d - 1) << 16) - 1;
    }
    else
    {
        rfxOffset = 0x10000 - Vok_FixDiv_RZA1H(d << 16, s << 16);
        rfxStep = Vok_FixDiv_RZA1H(((s - 1) << 16) - 2 * rfxOffset, (d - 1) << 16);
    }
}
} // namespace

bool Gorv_StretchBlitParam::CalcParams(Gorv_Bitmap* pkSrc, Gorv_Bitmap* pkAlpha, Gorv_Bitmap* pkDest,
                                       Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_Int iSrcX, Vok_Int iSrcY,
                                       Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,
                                       Vok_Flag ulFlags, Vok_Fixed& src_left, Vok_Fixed& src_top,
                                       Vok_Fixed& src_right, Vok_Fixed& src_bottom, Vok_Fixed& dst_left,
                                       Vok_Fixed& dst_top, Vok_Fixed& dst_right, Vok_Fixed& dst_bottom,
                                       Vok_Fixed& dx, Vok_Fixed& dy, Vok_Int& iWidth, Vok_Int& iHeight)
{
    // A zero size would divide by zero, and sizes or coordinates beyond the
    // 16.16 range would wrap: nothing is drawn.
    if (uiSrcWidth == 0 || uiSrcHeight == 0 || uiDstWidth == 0 || uiDstHeight == 0)
        return false;
    if (uiSrcWidth > cllMax16 || uiSrcHeight > cllMax16 || uiDstWidth > cllMax16 || uiDstHeight > cllMax16)
        return false;
    if (iSrcX < -cllMax16 || iSrcY < -cllMax16 || iDstX < -cllMax16 || iDstY < -cllMax16 ||
        iSrcX + (long long)uiSrcWidth > cllMax16 || iSrcY + (long long)uiSrcHeight > cllMax16 ||
        iDstX + (long long)uiDstWidth > cllMax16 || iDstY + (long long)uiDstHeight > cllMax16)
        return false;

    const bool bBilinear = Bilinear(ulFlags, uiSrcWidth, uiSrcHeight);
    Vok_Fixed vCx, vCy;
    AxisMapping(bBilinear, (Vok_Int)uiSrcWidth, (Vok_Int)uiDstWidth, vCx, dx);
    AxisMapping(bBilinear, (Vok_Int)uiSrcHeight, (Vok_Int)uiDstHeight, vCy, dy);
    if (dy < 0)
        dy = 0;

    src_left = vCx + Fix16(iSrcX);
    src_right = Fix16(iSrcX + (Vok_Int)uiSrcWidth - 1);
    src_top = vCy + Fix16(iSrcY);
    src_bottom = Fix16(iSrcY + (Vok_Int)uiSrcHeight - 1);
    dst_left = Fix16(iDstX);
    dst_right = Fix16(iDstX + (Vok_Int)uiDstWidth - 1);
    dst_top = Fix16(iDstY);
    dst_bottom = Fix16(iDstY + (Vok_Int)uiDstHeight - 1);

    // The source rectangle must lie inside the source; it is refused, not
    // clipped.
    if (src_left < 0 || src_right > (Vok_Fixed)((pkSrc->GetWidth() - 1) << 16) || src_top < 0 ||
        src_bottom > (Vok_Fixed)((pkSrc->GetHeight() - 1) << 16) || pkSrc->GetWidth() == 0 ||
        pkSrc->GetHeight() == 0 || pkSrc->GetWidth() > cllMax16 || pkSrc->GetHeight() > cllMax16)
        return false;
    const Vok_Int iClipMinX = (Vok_Int)pkDest->GetClipMinX(), iClipMaxX = (Vok_Int)pkDest->GetClipMaxX();
    const Vok_Int iClipMinY = (Vok_Int)pkDest->GetClipMinY(), iClipMaxY = (Vok_Int)pkDest->GetClipMaxY();
    if (iClipMaxX > cllMax16 || iClipMaxY > cllMax16)
        return false;
    if (dst_right < (iClipMinX << 16) || dst_left > (iClipMaxX << 16) || dst_bottom < (iClipMinY << 16) ||
        dst_top > (iClipMaxY << 16))
        return false;
    if (pkAlpha != nullptr && (pkAlpha->GetWidth() == 0 || pkAlpha->GetHeight() == 0 ||
                               src_right > (Vok_Fixed)((pkAlpha->GetWidth() - 1) << 16) ||
                               src_bottom > (Vok_Fixed)((pkAlpha->GetHeight() - 1) << 16)))
        return false;

    if (dst_left < (iClipMinX << 16))
    {
        src_left += Vok_FixMul_RZA1H(dx, (iClipMinX << 16) - dst_left);
        dst_left = iClipMinX << 16;
    }
    if (dst_right > (iClipMaxX << 16))
    {
        src_right += Vok_FixMul_RZA1H(dx, (iClipMaxX << 16) - dst_right);
        dst_right = iClipMaxX << 16;
    }
    if (dst_top < (iClipMinY << 16))
    {
        src_top += Vok_FixMul_RZA1H(dy, (iClipMinY << 16) - dst_top);
        dst_top = iClipMinY << 16;
    }
    if (dst_bottom > (iClipMaxY << 16))
    {
        src_bottom += Vok_FixMul_RZA1H(dy, (iClipMaxY << 16) - dst_bottom);
        dst_bottom = iClipMaxY << 16;
    }
    iHeight = ((dst_bottom - dst_top) >> 16) + 1;
    iWidth = ((dst_right - dst_left) >> 16) + 1;
    return iHeight > 0 && iWidth > 0;
}
