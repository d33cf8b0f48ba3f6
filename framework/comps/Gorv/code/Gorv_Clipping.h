// The clipper: cuts 2D lines and polygons to a rectangular region in float
// pixel coordinates, and 3D lines and polylines to a depth range. A drawing
// operation sets the region (or range) first, then clips against it. All
// state is static and shared by every surface (GUI task only).
#ifndef GORV_CLIPPING_H
#define GORV_CLIPPING_H

#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"
#include "Vok_Types.h"

class Gorv_Clipper
{
public:
    // Corners of m_akRegion; y grows downward, so "upper" is the smaller y.
    enum TurningPoints
    {
        TP_NONE = -1,
        TP_LL = 0,
        TP_LR = 1,
        TP_UL = 2,
        TP_UR = 3
    };

    // Outcodes of a point.
    enum RegionCodes
    {
        CL_INSIDE = 0,
        CL_RIGHT = 1,
        CL_TOP = 2,
        CL_LEFT = 4,
        CL_BOTTOM = 8,
        CL_2BIT = 0x100
    };

    enum ClipFlags
    {
        CF_NOTVIS = 0,
        CF_VIS = 1,
        CF_CLIPPED = 2,
        CB_OUTOFBOUND = 4,
        CF_OVERFLOW = 8
    };

    // Depth outcodes of ZClipPolyline.
    enum PlaneCodes
    {
        CP_NONE = 0,
        CP_MIN = 1,
        CP_MAX = 2
    };

    // Region [xmin, xmax + 1 - eps] x [ymin, ymax + 1 - eps] for lines; polygons
    // use the four values as given.
    static void InitRegionV(Vok_Value vXmin, Vok_Value vYmin, Vok_Value vXmax, Vok_Value vYmax, Vok_Value vEpsilon);
    static void InitRegion(Vok_UInt uiXmin, Vok_UInt uiYmin, Vok_UInt uiXmax, Vok_UInt uiYmax, Vok_Value vEpsilon)
    {
        InitRegionV((Vok_Value)uiXmin, (Vok_Value)uiYmin, (Vok_Value)uiXmax, (Vok_Value)uiYmax, vEpsilon);
    }
    // Depth range [vMin + eps, vMax - eps].
    static void InitRangeV(Vok_Value vMin, Vok_Value vMax, Vok_Value vEpsilon);
    static void SetOverFlowMargin(Vok_Value vMargin) { m_overFlowProtectionMargin = vMargin; }

    // Outcode with CL_2BIT when outside in both axes.
    static Vok_UInt ClassifyPoint(const Gorv_Vector2& kPoint);
    static Vok_UInt QuickClassifyPoint(const Gorv_Vector2& kPoint)
    {
        Vok_UInt uiCode = CL_INSIDE;
        if (kPoint.x < m_akRegion[TP_UL].x)
            uiCode |= CL_LEFT;
        else if (kPoint.x > m_akRegion[TP_UR].x)
            uiCode |= CL_RIGHT;
        if (kPoint.y < m_akRegion[TP_UL].y)
            uiCode |= CL_TOP;
        else if (kPoint.y > m_akRegion[TP_LL].y)
            uiCode |= CL_BOTTOM;
        return uiCode;
    }
    // True when the point lies outside the region shrunk by the overflow margin.
    static bool CheckBoundaries(const Gorv_Vector2& kPoint)
    {
        const Vok_Value m = m_overFlowProtectionMargin;
        return kPoint.x < m_akRegion[TP_UL].x + m || kPoint.x > m_akRegion[TP_UR].x - m ||
               kPoint.y < m_akRegion[TP_UL].y + m || kPoint.y > m_akRegion[TP_LL].y - m;
    }

    // Parametric clipping of the segment kA-kB; the core of the line operations.
    static Vok_UInt ClipLineSegment(Gorv_Vector2& kA, Gorv_Vector2& kB, Vok_UInt uiCodeA, Vok_UInt uiCodeB,
                                    Vok_Value& vTa, Vok_Value& vTb, bool checkOverFlow, Vok_Value x1, Vok_Value y1,
                                    Vok_Value x2, Vok_Value y2, Vok_UInt uiOverFlowFlag);
    // With checkOverFlow the region is moved by (x1, y1, x2, y2) for this call
    // and the ends are tested against the overflow margin.
    static Vok_UInt ClipLine(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, bool checkOverFlow, Vok_Value x1, Vok_Value y1,
                             Vok_Value x2, Vok_Value y2);
    static Vok_UInt ClipLinePara(Gorv_Vector2& kStart, Gorv_Vector2& kEnd, Vok_Value& vStart, Vok_Value& vEnd);
    // Sutherland-Hodgman against the raw region values; returns the clipped
    // polygon (vertices 8 bytes apart, valid until the next use of the polygon
    // work buffers) or null when fewer than three vertices remain.
    static Gorv_Coord2D* ClipPolygon(const void* pvInput, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_UInt& uiNewCount);

    static Vok_UInt ZClipLine(Gorv_Vector3& kVec1, Gorv_Vector3& kVec2);
    static Vok_UInt ZClipLinePara(Gorv_Vector3& kVec1, Gorv_Vector3& kVec2, Vok_Value& vStart, Vok_Value& vEnd);
    // pkDest holds twice the source count.
    static Vok_UInt ZClipPolyline(const Gorv_Vector3* pkSource, Gorv_Vector3* pkDest, Vok_UShort& usCount,
                                  bool bClosed);

    static Gorv_Vector2 m_akRegion[4];
    static Vok_Value m_vXMin;
    static Vok_Value m_vYMin;
    static Vok_Value m_vXMax;
    static Vok_Value m_vYMax;
    static Vok_Value m_vRangeMin;
    static Vok_Value m_vRangeMax;
    static Vok_Value m_overFlowProtectionMargin;
};

#endif
