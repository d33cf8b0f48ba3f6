// The clipper: region and depth-range clipping of lines and polygons.
#include "Gorv_Clipping.h"

#include "Gorv_PolyBuffers.h"
#include "Sond_Assert.h"

// Corner set read by the line functions. InitRegionV stores it with the right and bottom borders
// just under xmax + 1 and ymax + 1. ClipLine may move it for one call and then restores it.
Gorv_Vector2 Gorv_Clipper::m_akRegion[4];
// Raw region values as passed to InitRegionV. Only ClipPolygon reads them, so polygon and line
// borders differ by up to 1 - eps.
Vok_Value Gorv_Clipper::m_vXMin = 0.0f;
Vok_Value Gorv_Clipper::m_vYMin = 0.0f;
Vok_Value Gorv_Clipper::m_vXMax = 0.0f;
Vok_Value Gorv_Clipper::m_vYMax = 0.0f;
Vok_Value Gorv_Clipper::m_vRangeMin = 0.0f;
Vok_Value Gorv_Clipper::m_vRangeMax = 0.0f;
// Inset used by CheckBoundaries; it is zero until SetOverFlowMargin sets it.
Vok_Value Gorv_Clipper::m_overFlowProtectionMargin = 0.0f;

namespace
{
// Region corners by their meaning.
inline Vok_Value& XMin()
{
    // These return references into m_akRegion, so they see what SetRegion last wrote. YMax reads
    // TP_LL, whose y SetRegion keeps equal to that of TP_LR.
    return Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_UL].x;
}
inline Vok_Value& YMin()
{
    return Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_UL].y;
}
inline Vok_Value& XMax()
{
    return Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_UR].x;
}
inline Vok_Value& YMax()
{
    return Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_LL].y;
}

// Writes all four corners from two x and two y values, so each accessor above sees the same border
// whichever corner it reads.
void SetRegion(Vok_Value vXmin, Vok_Value vYmin, Vok_Value vXmax, Vok_Value vYmax)
{
    Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_LL] = Gorv_Vector2(vXmin, vYmax);
    Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_LR] = Gorv_Vector2(vXmax, vYmax);
    Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_UL] = Gorv_Vector2(vXmin, vYmin);
    Gorv_Clipper::m_akRegion[Gorv_Clipper::TP_UR] = Gorv_Vector2(vXmax, vYmin);
}

// Moves a computed end point that rounding left a hair outside onto the border.
void Snap(Gorv_Vector2& rkPoint)
{
    // QuickClassifyPoint sets at most one bit per axis, so at most one coordinate per axis is
    // replaced. A point already inside stays as it is.
    const Vok_UInt uiCode = Gorv_Clipper::ClassifyPoint(rkPoint);
    if (uiCode & Gorv_Clipper::CL_LEFT)
        rkPoint.x = XMin();
    if (uiCode & Gorv_Clipper::CL_RIGHT)
        rkPoint.x = XMax();
    if (uiCode & Gorv_Clipper::CL_TOP)
        rkPoint.y = YMin();
    if (uiCode & Gorv_Clipper::CL_BOTTOM)
        rkPoint.y = YMax();
}

// One Sutherland-Hodgman pass over the closed ring of uiCount vertices (x and y
// the first two floats, uiPitch bytes apart) into pkOut; returns the count.
template <class INSIDE, class CUT>
Vok_UInt ClipPass(const void* pvIn, Vok_UInt uiCount, Vok_UInt uiPitch, Gorv_Coord2D* pkOut, INSIDE fnInside,
                  CUT fnCut)
{
    // S starts as the last vertex, so the edge from the last vertex back to the first is handled
    // in the loop. Each input vertex emits at most two records, a cut point and itself, so pkOut
    // needs room for 2 * uiCount.
    const Vok_UByte* pubIn = (const Vok_UByte*)pvIn;
    const Vok_Value* pvS = (const Vok_Value*)(pubIn + (size_t)(uiCount - 1) * uiPitch);
    Gorv_Coord2D kS = {pvS[0], pvS[1]};
    bool bSIn = fnInside(kS);
    Vok_UInt uiOut = 0;
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        const Vok_Value* pvP = (const Vok_Value*)(pubIn + (size_t)i * uiPitch);
        const Gorv_Coord2D kP = {pvP[0], pvP[1]};
        const bool bPIn = fnInside(kP);
        // The edge S-P crosses the border only when exactly one end is inside. fnCut always gets S
        // first, so the cut formulas interpolate from S.
        if (bSIn != bPIn)
            pkOut[uiOut++] = fnCut(kS, kP);
        if (bPIn)
            pkOut[uiOut++] = kP;
        kS = kP;
        bSIn = bPIn;
    }
    return uiOut;
}

// Room for what a pass over uiCount vertices can emit (at least 16 records).
inline Vok_UInt PassRoom(Vok_UInt uiCount)
{
    // Example: 3 vertices get 16 records and 10 get 20, which covers the two records per vertex
    // that ClipPass can write.
    return uiCount < 8 ? 16 : 2 * uiCount;
}

// Clamps to [vMin, vMax]; a value that is not a number ends at a border too.
inline Vok_Value Clamp(Vok_Value v, Vok_Value vMin, Vok_Value vMax)
{
    // Comparisons with NaN are false, so a NaN becomes vMax here and then keeps that value when
    // vMin <= vMax.
    if (!(v <= vMax))
        v = vMax;
    if (!(v >= vMin))
        v = vMin;
    return v;
}

// Point on the line through rkQ along rkD where z equals vPlane; z is stored exactly so rounding
// cannot leave it off the plane. Callers use this only for edges whose ends have different depth
// codes, so rkD.z is nonzero.
inline Gorv_Vector3 AtDepth(const Gorv_Vector3& rkQ, const Gorv_Vector3& rkD, Vok_Value vPlane)
{
    Gorv_Vector3 kR = rkQ + rkD * ((vPlane - rkQ.z) / rkD.z);
    kR.z = vPlane;
    return kR;
}
} // namespace

void Gorv_Clipper::InitRegionV(Vok_Value vXmin, Vok_Value vYmin, Vok_Value vXmax, Vok_Value vYmax,
                               Vok_Value vEpsilon)
{
    m_vXMin = vXmin;
    m_vYMin = vYmin;
    m_vXMax = vXmax;
    m_vYMax = vYmax;
    // Example: xmax 99 and eps 0.01 give a right border of 99.99 for lines.
    SetRegion(vXmin, vYmin, vXmax + 1.0f - vEpsilon, vYmax + 1.0f - vEpsilon);
}

void Gorv_Clipper::InitRangeV(Vok_Value vMin, Vok_Value vMax, Vok_Value vEpsilon)
{
    // Example: (0, 1, 0.001) gives the range [0.001, 0.999].
    m_vRangeMin = vMin + vEpsilon;
    m_vRangeMax = vMax - vEpsilon;
}

Vok_UInt Gorv_Clipper::ClassifyPoint(const Gorv_Vector2& kPoint)
{
    // Example: a point left of and above the region gives 4 | 2 | 0x100.
    Vok_UInt uiCode = QuickClassifyPoint(kPoint);
    if ((uiCode & (CL_LEFT | CL_RIGHT)) != 0 && (uiCode & (CL_TOP | CL_BOTTOM)) != 0)
        uiCode |= CL_2BIT;
    return uiCode;
}

Vok_UInt Gorv_Clipper::ClipLineSegment(Gorv_Vector2& kA, Gorv_Vector2& kB, Vok_UInt uiCodeA, Vok_UInt uiCodeB,
                                       Vok_Value& vTa, Vok_Value& vTb, bool /*checkOverFlow*/, Vok_Value /*x1*/,
                                       Vok_Value /*y1*/, Vok_Value /*x2*/, Vok_Value /*y2*/,
                                       Vok_UInt uiOverFlowFlag)
{
    // Both ends lie beyond the same border, so no part of the segment can be inside.
    if ((uiCodeA & uiCodeB) != 0)
        return CF_NOTVIS;
    const Vok_UInt c = uiCodeA | uiCodeB;
    if (c == 0)
    {
        vTa = 0.0f;
        vTb = 1.0f;
        return CF_VIS | uiOverFlowFlag;
    }
    // If dx is zero, both ends share an x class, so any left or right bit is in both codes and the
    // call has already returned. The same holds for dy, so the divisions below never divide by
    // zero.
    const Vok_Value dx = kB.x - kA.x;
    const Vok_Value dy = kB.y - kA.y;
    // Along A + t * (B - A), te is where the visible part begins and tl is where it ends. Both
    // only narrow from [0, 1].
    Vok_Value te = 0.0f;
    Vok_Value tl = 1.0f;

    if (c & (CL_LEFT | CL_RIGHT))
    {
        // t is the crossing of the left border and t2 the crossing of the right. Example: A (-10,
        // 5), B (10, 5), borders 0 and 99.99 give t 0.5 and t2 about 5.5, so te becomes 0.5 and tl
        // stays 1.
        const Vok_Value t = (XMin() - kA.x) / dx;
        const Vok_Value t2 = (XMax() - kA.x) / dx;
        if (dx >= 0.0f)
        {
            if (t > 1.0f)
                return CF_NOTVIS;
            if (t > 0.0f)
                te = t;
            if (te > t2)
                return CF_NOTVIS;
            if (t2 < 1.0f)
                tl = t2;
        }
        else
        {
            // Moving left, the left border is the exit, so a negative t means A already lies left
            // of it.
            if (t < 0.0f)
                return CF_NOTVIS;
            if (t < 1.0f)
                tl = t;
            if (tl < t2)
                return CF_NOTVIS;
            if (t2 > 0.0f)
                te = t2;
        }
    }
    // y grows downward, so with dy >= 0 YMin is the entry and YMax the exit. The tests against te
    // and tl combine these limits with the x limits found above.
    if (c & (CL_TOP | CL_BOTTOM))
    {
        const Vok_Value t = (YMin() - kA.y) / dy;
        const Vok_Value t2 = (YMax() - kA.y) / dy;
        if (dy >= 0.0f)
        {
            if (tl < t)
                return CF_NOTVIS;
            if (t > te)
                te = t;
            if (te >= t2)
                return CF_NOTVIS;
            if (t2 < tl)
                tl = t2;
        }
        else
        {
            if (te > t)
                return CF_NOTVIS;
            if (t < tl)
                tl = t;
            if (tl < t2)
                return CF_NOTVIS;
            if (t2 > te)
                te = t2;
        }
    }

    // These parameters refer to the segment as it was passed in, before either end moves.
    vTa = te;
    vTb = tl;
    Vok_UInt uiResult = CF_VIS;
    // Both new ends are computed from the original A held in kStart, even after kA is overwritten.
    const Gorv_Vector2 kStart = kA;
    if (tl < 1.0f)
    {
        kB = Gorv_Vector2(kStart.x + tl * dx, kStart.y + tl * dy);
        // tl * dx can land a hair outside the border; Snap puts the point back onto it.
        Snap(kB);
        uiResult = CF_VIS | CF_CLIPPED | uiOverFlowFlag;
    }
    if (te > 0.0f)
    {
        kA = Gorv_Vector2(kStart.x + te * dx, kStart.y + te * dy);
        Snap(kA);
    }
    // Every segment that reaches this point is reported with CF_CLIPPED, whether or not an end
    // moved.
    return uiResult | uiOverFlowFlag | CF_CLIPPED;
}

Vok_UInt Gorv_Clipper::ClipLine(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, bool checkOverFlow, Vok_Value x1,
                                Vok_Value y1, Vok_Value x2, Vok_Value y2)
{
    Vok_UInt uiFlag = 0;
    Gorv_Vector2 akSaved[4];
    if (checkOverFlow)
    {
        // Tested against the region before it is moved: an end near or past any border sets
        // CF_OVERFLOW.
        if (CheckBoundaries(kStart) || CheckBoundaries(kEnd))
            uiFlag = CF_OVERFLOW;
        for (int i = 0; i < 4; ++i)
            akSaved[i] = m_akRegion[i];
        // The offsets are added to the borders. Example: x1 -5 and x2 5 widen the region by 5 on
        // each side, for this call only.
        SetRegion(XMin() + x1, YMin() + y1, XMax() + x2, YMax() + y2);
    }
    Vok_Value vTa = 0.0f;
    Vok_Value vTb = 0.0f;
    // The ends are classified against the moved region, and the parameters are discarded.
    const Vok_UInt uiResult = ClipLineSegment(kStart, kEnd, QuickClassifyPoint(kStart), QuickClassifyPoint(kEnd),
                                              vTa, vTb, checkOverFlow, x1, y1, x2, y2, uiFlag);
    if (checkOverFlow)
    {
        for (int i = 0; i < 4; ++i)
            m_akRegion[i] = akSaved[i];
    }
    return uiResult;
}

Vok_UInt Gorv_Clipper::ClipLinePara(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, Vok_Value& vStart, Vok_Value& vEnd)
{
    return ClipLineSegment(kStart, kEnd, QuickClassifyPoint(kStart), QuickClassifyPoint(kEnd), vStart, vEnd, false,
                           0.0f, 0.0f, 0.0f, 0.0f, 0);
}

Gorv_Coord2D* Gorv_Clipper::ClipPolygon(const void* pvInput, Vok_UInt uiCount, Vok_UInt uiPitch,
                                        Vok_UInt& uiNewCount)
{
    // A count whose passes could not be held in 32-bit record counts is no
    // polygon that can be drawn.
    if (uiCount <= 2 || pvInput == nullptr || uiCount > 0x3FFFFFFF)
    {
        uiNewCount = 0;
        return nullptr;
    }
    // Polygons use the raw values, not the +1 - eps line region.
    const Vok_Value vXMin = m_vXMin;
    const Vok_Value vYMin = m_vYMin;
    const Vok_Value vXMax = m_vXMax;
    const Vok_Value vYMax = m_vYMax;

    // Each pass can emit up to twice its input, so its target grows to that
    // before the pass (a strongly non-convex polygon outgrows a fixed size).
    Gorv_Coord2D* pkBuf1 = Gorv_PolyGetClippedBuffer1(PassRoom(uiCount));
    if (pkBuf1 == nullptr)
    {
        uiNewCount = 0;
        return nullptr;
    }
    // Four passes keep y >= YMin, y <= YMax, x >= XMin and x <= XMax in turn, alternating between
    // the two work buffers. The ! form makes a NaN coordinate count as inside, and the final clamp
    // then moves it.
    Vok_UInt n = ClipPass(
        pvInput, uiCount, uiPitch, pkBuf1, [&](const Gorv_Coord2D& v) { return !(v.y < vYMin); },
        [&](const Gorv_Coord2D& s, const Gorv_Coord2D& p) {
            // p.y - s.y is nonzero because exactly one end is inside. Example: s (0, -10), p (10,
            // 10), YMin 0 give the cut (5, 0).
            return Gorv_Coord2D{s.x + (p.x - s.x) * (vYMin - s.y) / (p.y - s.y), vYMin};
        });
    if (n == 0)
        return nullptr;

    Gorv_Coord2D* pkBuf2 = Gorv_PolyGetClippedBuffer2(PassRoom(n));
    if (pkBuf2 == nullptr)
    {
        uiNewCount = 0;
        return nullptr;
    }
    n = ClipPass(
        pkBuf1, n, sizeof(Gorv_Coord2D), pkBuf2, [&](const Gorv_Coord2D& v) { return !(v.y > vYMax); },
        [&](const Gorv_Coord2D& s, const Gorv_Coord2D& p) {
            return Gorv_Coord2D{s.x + (p.x - s.x) * (vYMax - s.y) / (p.y - s.y), vYMax};
        });
    if (n == 0)
        return nullptr;

    // Buffer 1 is fetched again for pass three, because pass two has already consumed its first
    // contents.
    pkBuf1 = Gorv_PolyGetClippedBuffer1(PassRoom(n));
    if (pkBuf1 == nullptr)
    {
        uiNewCount = 0;
        return nullptr;
    }
    n = ClipPass(
        pkBuf2, n, sizeof(Gorv_Coord2D), pkBuf1, [&](const Gorv_Coord2D& v) { return !(v.x < vXMin); },
        [&](const Gorv_Coord2D& s, const Gorv_Coord2D& p) {
            return Gorv_Coord2D{vXMin, s.y + (p.y - s.y) * (vXMin - s.x) / (p.x - s.x)};
        });
    if (n == 0)
        return nullptr;

    pkBuf2 = Gorv_PolyGetClippedBuffer2(PassRoom(n));
    if (pkBuf2 == nullptr)
    {
        uiNewCount = 0;
        return nullptr;
    }
    n = ClipPass(
        pkBuf1, n, sizeof(Gorv_Coord2D), pkBuf2, [&](const Gorv_Coord2D& v) { return !(v.x > vXMax); },
        [&](const Gorv_Coord2D& s, const Gorv_Coord2D& p) {
            return Gorv_Coord2D{vXMax, s.y + (p.y - s.y) * (vXMax - s.x) / (p.x - s.x)};
        });
    if (n == 0)
        return nullptr;

    uiNewCount = n;
    // Fewer than three vertices enclose no area.
    if (n <= 2)
    {
        uiNewCount = 0;
        return nullptr;
    }
    // The cut formulas can overshoot a border through rounding; clamping puts every vertex inside
    // the raw region.
    for (Vok_UInt i = 0; i < n; ++i)
    {
        pkBuf2[i].x = Clamp(pkBuf2[i].x, vXMin, vXMax);
        pkBuf2[i].y = Clamp(pkBuf2[i].y, vYMin, vYMax);
    }
    return pkBuf2;
}

Vok_UInt Gorv_Clipper::ZClipLine(Gorv_Vector3& kVec1, Gorv_Vector3& kVec2)
{
    Vok_Value vStart = 0.0f;
    Vok_Value vEnd = 0.0f;
    const Vok_Value vNear = m_vRangeMin;
    const Vok_Value vFar = m_vRangeMax;
    // d is the original direction; both ends move along it even after kVec1 has changed.
    const Gorv_Vector3 d = kVec2 - kVec1;
    const Vok_Value z1 = kVec1.z;
    const Vok_Value z2 = kVec2.z;
    if ((z1 > vFar && z2 > vFar) || (z1 < vNear && z2 < vNear))
        return CF_NOTVIS;
    Vok_UInt uiResult = CF_VIS;
    int iStartCut = 0;
    if (z1 < vNear)
    {
        // Here z1 is below near and z2 is not, so d.z is positive and vStart lies in (0, 1].
        vStart = (vNear - z1) / d.z;
        kVec1 = kVec1 + d * vStart;
        kVec1.z = vNear;
        uiResult = CF_VIS | CF_CLIPPED;
        iStartCut = 1;
    }
    else if (z1 > vFar)
    {
        // Example: z1 2, z2 0 and far 1 give d.z -2 and vStart 0.5, which puts kVec1 at z 1.
        vStart = -((z1 - vFar) / d.z);
        kVec1 = kVec1 + d * vStart;
        kVec1.z = vFar;
        uiResult = CF_VIS | CF_CLIPPED;
        iStartCut = 2;
    }
    if (z2 < vNear)
    {
        if (iStartCut == 1)
            return CF_NOTVIS;
        // vEnd is the fraction cut off the second end, measured back from it. Example: z1 5, z2 -1
        // and near 0 give d.z -6 and vEnd 1/6, which moves kVec2 to z 0.
        vEnd = -((vNear - z2) / d.z);
        kVec2 = kVec2 - d * vEnd;
        kVec2.z = vNear;
        uiResult |= CF_CLIPPED;
    }
    else if (z2 > vFar)
    {
        if (iStartCut == 2)
            return CF_NOTVIS;
        vEnd = (z2 - vFar) / d.z;
        kVec2 = kVec2 - d * vEnd;
        kVec2.z = vFar;
        uiResult |= CF_CLIPPED;
    }
    return uiResult;
}

Vok_UInt Gorv_Clipper::ZClipLinePara(Gorv_Vector3& kVec1, Gorv_Vector3& kVec2, Vok_Value& vStart, Vok_Value& vEnd)
{
    vStart = 0.0f;
    vEnd = 0.0f;
    const Vok_Value vNear = m_vRangeMin;
    const Vok_Value vFar = m_vRangeMax;
    const Vok_Value z1 = kVec1.z;
    const Vok_Value z2 = kVec2.z;
    // The depths and dz are read before ZClipLine moves the points, so vStart and vEnd are
    // fractions of the original segment.
    const Vok_Value dz = z2 - z1;
    const Vok_UInt uiResult = ZClipLine(kVec1, kVec2);
    if (uiResult == CF_NOTVIS)
        return uiResult;
    if (z1 < vNear)
        vStart = (vNear - z1) / dz;
    else if (z1 > vFar)
        vStart = -((z1 - vFar) / dz);
    if (z2 < vNear)
        vEnd = -((vNear - z2) / dz);
    else if (z2 > vFar)
        vEnd = (z2 - vFar) / dz;
    SOND_ASSERT(!(vStart < 0.0f), "Z-ClipLine: ERROR1");
    SOND_ASSERT(!(vEnd < 0.0f), "Z-ClipLine: ERROR2");
    return uiResult;
}

Vok_UInt Gorv_Clipper::ZClipPolyline(const Gorv_Vector3* pkSource, Gorv_Vector3* pkDest, Vok_UShort& usCount,
                                     bool bClosed)
{
    const Vok_Value vNear = m_vRangeMin;
    const Vok_Value vFar = m_vRangeMax;
    auto fnCode = [&](const Gorv_Vector3& v) -> Vok_UInt {
        // A point exactly at near counts as outside. An edge from it to an inside point is cut at
        // t 0, which yields that same point with z exactly near.
        if (v.z <= vNear)
            return CP_MIN;
        if (v.z > vFar)
            return CP_MAX;
        return CP_NONE;
    };
    const Vok_UInt uiCount = usCount;
    Vok_UInt uiOut = 0;
    bool bClipped = false;
    if (uiCount == 0)
    {
        usCount = 0;
        return CF_NOTVIS;
    }
    Gorv_Vector3 q;
    Vok_UInt i = 0;
    // When closed, the previous point starts as the last vertex, so the closing edge is clipped
    // first. When open, the first vertex is only kept or dropped.
    if (bClosed)
        q = pkSource[uiCount - 1];
    else
    {
        q = pkSource[0];
        if (fnCode(q) == CP_NONE)
            pkDest[uiOut++] = q;
        i = 1;
    }
    for (; i < uiCount; ++i)
    {
        const Gorv_Vector3 p = pkSource[i];
        const Vok_UInt c = fnCode(p);
        const Vok_UInt cq = fnCode(q);
        if (c != cq)
        {
            const Gorv_Vector3 d = p - q;
            const Vok_UInt u = c | cq;
            // With one end inside and the other beyond a single plane, only one cut is written.
            if (u == CP_MIN)
                pkDest[uiOut++] = AtDepth(q, d, vNear);
            else if (u == CP_MAX)
                pkDest[uiOut++] = AtDepth(q, d, vFar);
            else
            {
                // An edge that crosses both planes gets two cuts in travel order. Example: q z -1,
                // p z 10 and range [0, 5] give cuts at z 0 and then z 5.
                pkDest[uiOut++] = AtDepth(q, d, cq == CP_MIN ? vNear : vFar);
                pkDest[uiOut++] = AtDepth(q, d, c == CP_MIN ? vNear : vFar);
            }
            bClipped = true;
        }
        // Each iteration writes at most two points, so pkDest needs twice the source count.
        if (c == CP_NONE)
            pkDest[uiOut++] = p;
        q = p;
    }
    usCount = (Vok_UShort)uiOut;
    // No vertex was inside the range and no edge crossed into it.
    if (uiOut == 0)
        return CF_NOTVIS;
    return bClipped ? (CF_VIS | CF_CLIPPED) : CF_VIS;
}
