// The rectangle case of the plain polygon scan.
#include "Gorv_PolyScan.h"

#include <cmath>

namespace Gorv_PolyFill
{
// What the scanner makes of such a rectangle: its horizontal edges give no
// record; the vertical ones run from the top y to the bottom y with no slope,
// so both records keep their x, which is also where they start (the step from
// the top vertex to the first row centre adds 0 * f). The pair takes its rows
// from ToRow(top) up to but not including ToRow(bottom), and every row the
// span from the smaller x to the larger less 0.5, cut to the surface.
bool ScanRectangle(const Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                   RectangleRows& rkRows)
{
    if (pvValues == nullptr || uiCount != 4)
        return false;
    Vok_Value avX[4];
    Vok_Value avY[4];
    for (Vok_UInt i = 0; i < 4; ++i)
    {
        avX[i] = SampleX(pvValues, i, uiPitch);
        avY[i] = SampleY(pvValues, i, uiPitch);
    }
    // Edges in turn horizontal and vertical, from the first vertex either
    // way; a NaN fails every comparison.
    const bool bFlatFirst = avY[0] == avY[1] && avX[1] == avX[2] && avY[2] == avY[3] && avX[3] == avX[0];
    const bool bUprightFirst = avX[0] == avX[1] && avY[1] == avY[2] && avX[2] == avX[3] && avY[3] == avY[0];
    if (!bFlatFirst && !bUprightFirst)
        return false;
    // Opposite corners hold both x and both y values. Infinities would make
    // the scanner's start x NaN, and a left x below 0 takes its reordering
    // path: both stay with the scanner.
    const Vok_Value vLeft = avX[0] < avX[2] ? avX[0] : avX[2];
    const Vok_Value vRight = avX[0] < avX[2] ? avX[2] : avX[0];
    const Vok_Value vTop = avY[0] < avY[2] ? avY[0] : avY[2];
    const Vok_Value vBottom = avY[0] < avY[2] ? avY[2] : avY[0];
    if (!(vLeft >= 0.0f) || !std::isfinite(vRight) || !std::isfinite(vTop) || !std::isfinite(vBottom))
        return false;

    rkRows.iFirst = 0;
    rkRows.iEnd = 0;
    rkRows.vXL = vLeft;
    rkRows.vXR = vRight - 0.5f;
    if (!CrossesRows(vTop, vBottom) ||
        !CutSpan((Vok_Value)pBitmap->GetWidth() - 0.5f, rkRows.vXL, rkRows.vXR))
        return true;
    const Vok_Int iHeight = (Vok_Int)pBitmap->GetHeight();
    const Vok_Int iFirst = ToRow(vTop);
    const Vok_Int iEnd = ToRow(vBottom);
    rkRows.iFirst = iFirst < 0 ? 0 : iFirst;
    rkRows.iEnd = iEnd > iHeight ? iHeight : iEnd;
    return true;
}
} // namespace Gorv_PolyFill
