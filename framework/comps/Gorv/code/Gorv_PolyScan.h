// The scan conversion shared by the plain and the textured polygon fillers:
// edges from the vertices (each shifted by (+0.1, +0.5), so that a pixel is
// inside when its centre is), buckets of edge pairs at top vertices, and the
// active list stepped row by row. Even-odd rule: the records of a row pair
// up into spans.
#ifndef GORV_POLYSCAN_H
#define GORV_POLYSCAN_H

#include <cmath>

#include "Gorv_Bitmap.h"
#include "Gorv_PolyBuffers.h"
#include "Vok_Types.h"

namespace Gorv_PolyFill
{
// A float to 16.16, truncating toward zero; the caller keeps |v| < 32768.
inline Vok_Fixed ToFixed(Vok_Value v)
{
    return (Vok_Fixed)(v * 65536.0f);
}

inline Vok_Int FloorInt(Vok_Value v)
{
    return (Vok_Int)floorf(v);
}

// Vertex i's x and y shifted so that a pixel is inside when its centre is.
inline Vok_Value SampleX(const void* pvValues, Vok_UInt i, Vok_UInt uiPitch)
{
    return ((const Vok_Value*)((const Vok_UByte*)pvValues + (size_t)i * uiPitch))[0] + 0.1f;
}

inline Vok_Value SampleY(const void* pvValues, Vok_UInt i, Vok_UInt uiPitch)
{
    return ((const Vok_Value*)((const Vok_UByte*)pvValues + (size_t)i * uiPitch))[1] + 0.5f;
}

// Whether an edge between two shifted y values makes an edge record: false
// when both lie in one row or nearly on one height.
inline bool CrossesRows(Vok_Value vY1, Vok_Value vY2)
{
    return !(floorf(vY1) == floorf(vY2) || fabsf(vY1 - vY2) <= 0.01f);
}

// A row index from a float, truncating toward zero; out-of-range values (the
// caller clips them away) saturate.
inline Vok_Int ToRow(Vok_Value v)
{
    if (!(v > -1.0e9f))
        return -1000000000;
    if (v > 1.0e9f)
        return 1000000000;
    return (Vok_Int)v;
}

// A span from the left record's x and the right one's less 0.5, cut to the
// columns 0 .. vLast; false when nothing of it is left.
inline bool CutSpan(Vok_Value vLast, Vok_Value& xl, Vok_Value& xr)
{
    if (!(xl < xr) || xr < 0.0f || xl > vLast)
        return false;
    if (xl < 0.0f)
        xl = 0.0f;
    if (xr > vLast)
        xr = vLast;
    return true;
}

// The rows iFirst .. iEnd - 1, each with the span vXL .. vXR, of a polygon
// that is an axis-aligned rectangle.
struct RectangleRows
{
    Vok_Int iFirst;
    Vok_Int iEnd;
    Vok_Value vXL;
    Vok_Value vXR;
};

// For four vertices whose edges are in turn horizontal and vertical, the rows
// and the span the scanner below gives them, without its edge tables: false
// for any other polygon, which goes to the scanner.
bool ScanRectangle(const Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                   RectangleRows& rkRows);

// The edges, buckets and active list of the plain and textured fillers. Build
// makes them from the vertices; Next steps to the following row and reports
// whether one is left; the records of the row then come in pairs.
class Scanner
{
public:
    // False when nothing is to be drawn (no vertices, fewer than two edges, no
    // top vertex, no work memory).
    bool Build(const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch)
    {
        m_pkActive = nullptr;
        if (pvValues == nullptr || uiCount < 2 || uiCount > 0x3FFFFFFE)
            return false;
        m_pkEdges = Gorv_PolyGetEdgeBuffer(uiCount + 1);
        if (m_pkEdges == nullptr)
            return false;
        auto fnX = [&](Vok_UInt i) { return SampleX(pvValues, i, uiPitch); };
        auto fnY = [&](Vok_UInt i) { return SampleY(pvValues, i, uiPitch); };

        m_uiEdges = 0;
        Vok_Value vPX = fnX(uiCount - 1);
        Vok_Value vPY = fnY(uiCount - 1);
        for (Vok_UInt i = 0; i < uiCount; ++i)
        {
            const Vok_Value vVX = fnX(i);
            const Vok_Value vVY = fnY(i);
            if (CrossesRows(vPY, vVY))
            {
                Gorv_Polygon_Edge& e = m_pkEdges[m_uiEdges++];
                e.m_bLeft = vPY > vVY;
                const Vok_Value vTX = e.m_bLeft ? vVX : vPX;
                const Vok_Value vTY = e.m_bLeft ? vVY : vPY;
                const Vok_Value vBX = e.m_bLeft ? vPX : vVX;
                const Vok_Value vBY = e.m_bLeft ? vPY : vVY;
                e.m_vX1 = vTX;
                e.m_vY1 = vTY;
                e.m_vX2 = vBX;
                e.m_vY2 = vBY;
                e.m_vDx = vBX - vTX;
                e.m_vDy = vBY - vTY;
                e.m_vIncX = e.m_vDx / e.m_vDy;
                const Vok_Value f = 1.0f - (vTY - floorf(vTY));
                e.m_vX = vTX + e.m_vIncX * f;
                e.m_vY = vTY + f;
                e.m_vX = Clamp(e, e.m_vX);
            }
            vPX = vVX;
            vPY = vVY;
        }
        if (m_uiEdges < 2)
            return false;

        Gorv_Polygon_EdgeBucket* pkBuckets = Gorv_PolyGetBucketBuffer(m_uiEdges);
        m_pkRecords = Gorv_PolyGetAETBuffer(m_uiEdges);
        if (pkBuckets == nullptr || m_pkRecords == nullptr)
            return false;
        m_pkBucket = nullptr;
        Vok_UInt uiBuckets = 0;
        for (Vok_UInt j = 0; j < m_uiEdges; ++j)
        {
            Gorv_Polygon_Edge* pkPrev = &m_pkEdges[j == 0 ? m_uiEdges - 1 : j - 1];
            Gorv_Polygon_Edge* pkEdge = &m_pkEdges[j];
            if (!(pkPrev->m_bLeft && !pkEdge->m_bLeft))
                continue;
            Gorv_Polygon_EdgeBucket* pkB = &pkBuckets[uiBuckets++];
            pkB->m_pkLeftEdge = pkPrev;
            pkB->m_pkRightEdge = pkEdge;
            pkB->m_iTop = ToRow(pkEdge->m_vY1);
            // Sorted by top row; a new bucket goes before older ones of its row.
            Gorv_Polygon_EdgeBucket** ppkAt = &m_pkBucket;
            while (*ppkAt != nullptr && (*ppkAt)->m_iTop < pkB->m_iTop)
                ppkAt = &(*ppkAt)->m_pkNext;
            pkB->m_pkNext = *ppkAt;
            *ppkAt = pkB;
        }
        if (m_pkBucket == nullptr)
            return false;
        m_uiRecords = 0;
        m_iY = m_pkBucket->m_iTop;
        return true;
    }

    // Takes the buckets that start on the current row and steps the active
    // records onto it; false when the polygon has ended.
    bool Row()
    {
        while (m_pkBucket != nullptr && m_pkBucket->m_iTop <= m_iY)
        {
            Gorv_Polygon_EdgeBucket* pkB = m_pkBucket;
            m_pkBucket = pkB->m_pkNext;
            Gorv_Polygon_Edge* pkL = pkB->m_pkLeftEdge;
            Gorv_Polygon_Edge* pkR = pkB->m_pkRightEdge;
            if (pkR->m_vX1 < pkL->m_vX1 || (pkR->m_vX1 == pkL->m_vX1 && pkR->m_vIncX < pkL->m_vIncX))
            {
                Gorv_Polygon_Edge* pkT = pkL;
                pkL = pkR;
                pkR = pkT;
            }
            if (m_uiRecords + 2 > m_uiEdges)
                return false;
            Gorv_Polygon_ActiveEdge* pkA1 = &m_pkRecords[m_uiRecords++];
            Gorv_Polygon_ActiveEdge* pkA2 = &m_pkRecords[m_uiRecords++];
            pkA1->m_pkEdge = pkL;
            pkA1->m_iBottom = ToRow(pkL->m_vY2);
            pkA2->m_pkEdge = pkR;
            pkA2->m_iBottom = ToRow(pkR->m_vY2);
            Gorv_Polygon_ActiveEdge** ppkAt = &m_pkActive;
            while (*ppkAt != nullptr)
            {
                const Gorv_Polygon_Edge* pkE = (*ppkAt)->m_pkEdge;
                if (pkE->m_vX > pkL->m_vX || (pkE->m_vX == pkL->m_vX && pkE->m_vIncX > pkL->m_vIncX))
                    break;
                ppkAt = &(*ppkAt)->m_pkNext;
            }
            pkA2->m_pkNext = *ppkAt;
            pkA1->m_pkNext = pkA2;
            *ppkAt = pkA1;
        }

        Vok_Value vPrev = 0.0f;
        Gorv_Polygon_ActiveEdge** ppkLink = &m_pkActive;
        Gorv_Polygon_ActiveEdge* pkBefore = nullptr;
        while (*ppkLink != nullptr)
        {
            Gorv_Polygon_ActiveEdge* pkA = *ppkLink;
            if (!Continue(pkA))
            {
                *ppkLink = pkA->m_pkNext;
                continue;
            }
            Gorv_Polygon_Edge* pkE = pkA->m_pkEdge;
            pkE->m_vSpan = Clamp(*pkE, pkE->m_vX);
            pkE->m_vX += pkE->m_vIncX;
            if (pkE->m_vSpan < vPrev)
            {
                // Out of order: move it back among the records already stepped.
                *ppkLink = pkA->m_pkNext;
                Gorv_Polygon_ActiveEdge** ppkAt = &m_pkActive;
                while (*ppkAt != *ppkLink && (*ppkAt)->m_pkEdge->m_vSpan < pkE->m_vSpan)
                    ppkAt = &(*ppkAt)->m_pkNext;
                pkA->m_pkNext = *ppkAt;
                *ppkAt = pkA;
                vPrev = pkBefore != nullptr ? pkBefore->m_pkEdge->m_vSpan : 0.0f;
                continue;
            }
            vPrev = pkE->m_vSpan;
            pkBefore = pkA;
            ppkLink = &pkA->m_pkNext;
        }
        return m_pkActive != nullptr;
    }

    Gorv_Polygon_ActiveEdge* First() const { return m_pkActive; }
    Vok_Int GetY() const { return m_iY; }
    void NextRow() { ++m_iY; }

private:
    // Keeps x from passing the edge's bottom end.
    static Vok_Value Clamp(const Gorv_Polygon_Edge& e, Vok_Value x)
    {
        if (e.m_vDx < 0.0f)
            return x < e.m_vX2 ? e.m_vX2 : x;
        return x > e.m_vX2 ? e.m_vX2 : x;
    }
    // A record whose edge has ended goes on with the next edge of its chain
    // when that runs the same way; false when the record ends.
    bool Continue(Gorv_Polygon_ActiveEdge* pkA)
    {
        for (Vok_UInt uiGuard = 0; pkA->m_iBottom <= m_iY; ++uiGuard)
        {
            if (uiGuard >= m_uiEdges)
                return false;
            const Vok_UInt uiIndex = (Vok_UInt)(pkA->m_pkEdge - m_pkEdges);
            const bool bUp = pkA->m_pkEdge->m_bLeft;
            const Vok_UInt uiNext =
                bUp ? (uiIndex == 0 ? m_uiEdges - 1 : uiIndex - 1) : (uiIndex + 1 == m_uiEdges ? 0 : uiIndex + 1);
            Gorv_Polygon_Edge* pkNext = &m_pkEdges[uiNext];
            if (pkNext->m_bLeft != bUp)
                return false;
            pkA->m_pkEdge = pkNext;
            pkA->m_iBottom = ToRow(pkNext->m_vY2);
        }
        return true;
    }

    Gorv_Polygon_Edge* m_pkEdges = nullptr;
    Vok_UInt m_uiEdges = 0;
    Gorv_Polygon_EdgeBucket* m_pkBucket = nullptr;
    Gorv_Polygon_ActiveEdge* m_pkRecords = nullptr;
    Vok_UInt m_uiRecords = 0;
    Gorv_Polygon_ActiveEdge* m_pkActive = nullptr;
    Vok_Int m_iY = 0;
};

// Walks the rows of a polygon: fnStart(first row), then every span (row, first and last
// column as given by the pair of records) to fnSpan(y, xl, xr) with the
// floats of the records: xl the left record's x, xr the right one's less 0.5.
// Rows and spans outside the surface are cut off, so that a polygon given
// without clipping cannot reach outside the pixel buffer.
template <class START, class SPAN>
void ScanPolygonRows(const Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                     START fnStart, SPAN fnSpan)
{
    Scanner kScan;
    if (!kScan.Build(pvValues, uiCount, uiPitch))
        return;
    fnStart(kScan.GetY());
    const Vok_Int iHeight = (Vok_Int)pBitmap->GetHeight();
    const Vok_Value vLast = (Vok_Value)pBitmap->GetWidth() - 0.5f;
    while (kScan.Row())
    {
        const Vok_Int y = kScan.GetY();
        if (y >= iHeight)
            break;
        if (y >= 0)
        {
            for (Gorv_Polygon_ActiveEdge* pkA = kScan.First(); pkA != nullptr && pkA->m_pkNext != nullptr;
                 pkA = pkA->m_pkNext->m_pkNext)
            {
                Vok_Value xl = pkA->m_pkEdge->m_vSpan;
                Vok_Value xr = pkA->m_pkNext->m_pkEdge->m_vSpan - 0.5f;
                if (CutSpan(vLast, xl, xr))
                    fnSpan(y, xl, xr);
            }
        }
        kScan.NextRow();
    }
}
} // namespace Gorv_PolyFill

namespace Gorv_PolyFill
{
template <class SPAN>
void ScanPolygon(const Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, SPAN fnSpan)
{
    ScanPolygonRows(pBitmap, pvValues, uiCount, uiPitch, [](Vok_Int) {}, fnSpan);
}
} // namespace Gorv_PolyFill

#endif
