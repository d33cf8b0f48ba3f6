// Polygon work buffers, the tables of the antialiased filler and its edge set-up.
#include "Gorv_PolyBuffers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Vok_Memory.h"

// Grow-only work arrays; each _count is the capacity in records that Grow set, not how many
// records are in use.
Gorv_Polygon_Edge* g_pkEdges = nullptr;
Vok_UInt g_pkEdges_count = 0;
Gorv_Polygon_EdgeBucket* g_pkBuckets = nullptr;
Vok_UInt g_pkBuckets_count = 0;
Gorv_AAEdgeBucket* g_pkAABuckets = nullptr;
Vok_UInt g_pkAABuckets_count = 0;
Gorv_Polygon_ActiveEdge* g_pkAEs = nullptr;
Vok_UInt g_pkAEs_count = 0;
Gorv_Coord2D* g_pkClipped1 = nullptr;
Vok_UInt g_pkClipped1_count = 0;
Gorv_Coord2D* g_pkClipped2 = nullptr;
Vok_UInt g_pkClipped2_count = 0;
Gorv_AAEdgeBucketP* g_pkScans = nullptr;
Vok_UInt g_pkScans_count = 0;

// 64 normal rows of 32 distance columns each, filled by InitAAPolydraw.
Vok_UInt g_auiEdgemasks[2048];
Vok_UByte g_aucEdgeArea[2048];
Vok_UInt g_auiClipmasks[16];
// Entries 31 and 32 are set to 0.
Vok_UByte g_aucPoplookup[33];

namespace
{
// Grows an array to uiQuantity records of tSize bytes. When the allocation
// fails the array is null with capacity 0, and null is returned.
template <class T>
T* Grow(T*& rpArray, Vok_UInt& ruiCount, Vok_UInt uiQuantity, bool bClear)
{
    // A big enough array is returned as it is, so asking for 0 records returns any existing one;
    // otherwise the old contents are freed, not copied.
    if (rpArray != nullptr && ruiCount >= uiQuantity)
        return rpArray;
    if (rpArray != nullptr)
        Vok_Free(rpArray);
    rpArray = nullptr;
    ruiCount = 0;
    // The size is computed in 64 bits so that a huge count on a 32-bit size_t is refused instead
    // of wrapping into a small allocation.
    const uint64_t ulBytes = (uint64_t)uiQuantity * sizeof(T);
    if (uiQuantity == 0 || ulBytes > (uint64_t)SIZE_MAX)
        return nullptr;
    rpArray = (T*)Vok_Malloc((size_t)ulBytes);
    if (rpArray == nullptr)
        return nullptr;
    ruiCount = uiQuantity;
    // Only the scan-list array asks for clearing, so that every row head starts empty.
    if (bClear)
        memset((void*)rpArray, 0, (size_t)ulBytes);
    return rpArray;
}

template <class T>
void Release(T*& rpArray, Vok_UInt& ruiCount)
{
    if (rpArray != nullptr)
        Vok_Free(rpArray);
    rpArray = nullptr;
    ruiCount = 0;
}

// Sample b = 5g + c of the slightly rotated 6 x 5 grid, relative to the
// pixel's top-left corner.
void SamplePosition(int b, double& rdX, double& rdY)
{
    // Five columns per group make 6 groups for b = 0..29. For b = 7: g = 1, c = 2, so x = 1/12 +
    // 1/6 - 2/30 ≈ 0.183 and y = 1/60 + 1/30 + 2/5 = 0.45.
    const int g = b / 5;
    const int c = b % 5;
    rdX = 1.0 / 12.0 + g / 6.0 - c / 30.0;
    rdY = 1.0 / 60.0 + g / 30.0 + c / 5.0;
}

// The edge normal (length 1.25) of table row r.
void RowNormal(int r, double& rdNx, double& rdNy)
{
    // Row r: bit 0 of r / 16 puts the larger component on x, bit 1 makes ny positive, and nx is
    // never positive. For r = 20: m = 0.25, M = sqrt(1.5) ≈ 1.225, so the normal is (-1.225,
    // -0.25).
    const int cls = r / 16;
    const double m = (r % 16) / 16.0;
    const double M = sqrt(1.5625 - m * m);
    const double dAbsX = (cls & 1) ? M : m;
    const double dAbsY = (cls & 1) ? m : M;
    rdNx = -dAbsX;
    rdNy = (cls & 2) ? dAbsY : -dAbsY;
}

inline int FloorInt(Vok_Value v)
{
    return (int)floorf(v);
}

inline Vok_Value Frac(Vok_Value v)
{
    return v - floorf(v);
}
} // namespace

void InitAAPolydraw()
{
    for (int r = 0; r < 64; ++r)
    {
        double dNx = 0.0;
        double dNy = 0.0;
        RowNormal(r, dNx, dNy);
        for (int d = 0; d < 32; ++d)
        {
            // Column d stands for the distance d / 16. A sample is inside when d plus the normal's
            // dot product with the sample's offset from the pixel centre is at most 1.
            const double dD = d / 16.0;
            Vok_UInt uiMask = 0;
            for (int b = 0; b < 30; ++b)
            {
                double dSx = 0.0;
                double dSy = 0.0;
                SamplePosition(b, dSx, dSy);
                if (dD + dNx * (dSx - 0.5) + dNy * (dSy - 0.5) <= 1.0)
                    uiMask |= 1u << b;
            }
            // Area is counted on a 16 x 16 grid and scaled by 255 / 256, so a full count of 256
            // gives 255 and 128 gives 127.
            Vok_UInt uiCount = 0;
            for (int i = 0; i < 16; ++i)
                for (int j = 0; j < 16; ++j)
                    if (dD + dNx * (i / 16.0 - 0.5) + dNy * (j / 16.0 - 0.5) < 1.0)
                        ++uiCount;
            g_auiEdgemasks[32 * r + d] = uiMask;
            g_aucEdgeArea[32 * r + d] = (Vok_UByte)(255 * uiCount / 256);
        }
    }
    // Sample y ranges from 1/60 up, so entry 0 holds all 30 bits.
    for (int k = 0; k < 16; ++k)
    {
        Vok_UInt uiMask = 0;
        for (int b = 0; b < 30; ++b)
        {
            double dSx = 0.0;
            double dSy = 0.0;
            SamplePosition(b, dSx, dSy);
            if (dSy >= k / 16.0)
                uiMask |= 1u << b;
        }
        g_auiClipmasks[k] = uiMask;
    }
    // Maps i samples to 255 * i / 30, e.g. 15 gives 127.
    for (int i = 0; i <= 30; ++i)
        g_aucPoplookup[i] = (Vok_UByte)(255 * i / 30);
    g_aucPoplookup[31] = 0;
    g_aucPoplookup[32] = 0;
}

// The pointers and capacities are zeroed before growing, so each getter allocates afresh. Scan
// heads start at 256 and the rest at 16 records.
void Gorv_InitPolyDraw()
{
    g_pkEdges = nullptr;
    g_pkBuckets = nullptr;
    g_pkAABuckets = nullptr;
    g_pkAEs = nullptr;
    g_pkClipped1 = nullptr;
    g_pkClipped2 = nullptr;
    g_pkScans = nullptr;
    g_pkEdges_count = g_pkBuckets_count = g_pkAABuckets_count = g_pkAEs_count = 0;
    g_pkClipped1_count = g_pkClipped2_count = g_pkScans_count = 0;
    Gorv_PolyGetEdgeBuffer(16);
    Gorv_PolyGetBucketBuffer(16);
    Gorv_PolyGetAABucketBuffer(16);
    Gorv_PolyGetAETBuffer(16);
    Gorv_PolyGetClippedBuffer1(16);
    Gorv_PolyGetClippedBuffer2(16);
    Gorv_PolyGetScanBuffer(256);
    InitAAPolydraw();
}

// Zeroed capacities let a later getter allocate again.
void Gorv_ExitPolyDraw()
{
    Release(g_pkEdges, g_pkEdges_count);
    Release(g_pkBuckets, g_pkBuckets_count);
    Release(g_pkAABuckets, g_pkAABuckets_count);
    Release(g_pkAEs, g_pkAEs_count);
    Release(g_pkClipped1, g_pkClipped1_count);
    Release(g_pkClipped2, g_pkClipped2_count);
    Release(g_pkScans, g_pkScans_count);
}

Gorv_Polygon_Edge* Gorv_PolyGetEdgeBuffer(Vok_UInt uiQuantity)
{
    return Grow(g_pkEdges, g_pkEdges_count, uiQuantity, false);
}

Gorv_Polygon_EdgeBucket* Gorv_PolyGetBucketBuffer(Vok_UInt uiQuantity)
{
    return Grow(g_pkBuckets, g_pkBuckets_count, uiQuantity, false);
}

Gorv_AAEdgeBucket* Gorv_PolyGetAABucketBuffer(Vok_UInt uiQuantity)
{
    return Grow(g_pkAABuckets, g_pkAABuckets_count, uiQuantity, false);
}

Gorv_Polygon_ActiveEdge* Gorv_PolyGetAETBuffer(Vok_UInt uiQuantity)
{
    return Grow(g_pkAEs, g_pkAEs_count, uiQuantity, false);
}

Gorv_Coord2D* Gorv_PolyGetClippedBuffer1(Vok_UInt uiQuantity)
{
    return Grow(g_pkClipped1, g_pkClipped1_count, uiQuantity, false);
}

Gorv_Coord2D* Gorv_PolyGetClippedBuffer2(Vok_UInt uiQuantity)
{
    return Grow(g_pkClipped2, g_pkClipped2_count, uiQuantity, false);
}

Gorv_AAEdgeBucketP* Gorv_PolyGetScanBuffer(Vok_UInt uiQuantity)
{
    return Grow(g_pkScans, g_pkScans_count, uiQuantity, true);
}

bool SetupAAPolygon(int iMaxY, int iMaxX, Gorv_AAEdgeBucket* Buckets, const void* pkCoords, Vok_UInt uiPitch,
                    Gorv_AAEdgeBucketP* ScanList, int& ystart, Vok_UInt uiNb)
{
    // 0x7FFF means no record is hung yet; it makes the final test fail.
    ystart = 0x7FFF;
    if (uiNb == 0 || pkCoords == nullptr)
        return false;
    const Vok_UByte* pubCoords = (const Vok_UByte*)pkCoords;
    // Vertices may lie up to iMaxX + 1, but x is pulled to iMaxX + 0.99 so its column stays within
    // the clip. E.g. iMaxX = 319: x = 320 becomes 319.99, column 319.
    const Vok_Value vMaxX = (Vok_Value)(iMaxX + 1);
    const Vok_Value vMaxY = (Vok_Value)(iMaxY + 1);
    const Vok_Value xlim = (Vok_Value)iMaxX + 0.99f;
    // Starting from the last vertex makes the first edge close the polygon.
    const Vok_Value* pvLast = (const Vok_Value*)(pubCoords + (size_t)(uiNb - 1) * uiPitch);
    Vok_Value xl = pvLast[0];
    Vok_Value yl = pvLast[1];
    if (xl > xlim)
        xl = xlim;
    Vok_UInt uiBuckets = 0;

    for (Vok_UInt i = 0; i < uiNb; ++i)
    {
        const Vok_Value* pv = (const Vok_Value*)(pubCoords + (size_t)i * uiPitch);
        Vok_Value x = pv[0];
        const Vok_Value y = pv[1];
        // Written so that a coordinate that is not a number is refused too.
        if (!(x >= 0.0f && x <= vMaxX && y >= 0.0f && y <= vMaxY))
            return false;
        if (x > xlim)
            x = xlim;
        // A vertex repeating the previous one gives no edge.
        if (x == xl && y == yl)
            continue;

        Vok_Value X0, Y0, Xb, Yb;
        // (X0, Y0) is the upper end; for a level edge it is the current vertex.
        if (y <= yl)
        {
            X0 = x;
            Y0 = y;
            Xb = xl;
            Yb = yl;
        }
        else
        {
            X0 = xl;
            Y0 = yl;
            Xb = x;
            Yb = y;
        }
        const int ytop = FloorInt(Y0);
        const int ybot = FloorInt(Yb);
        const Vok_Value dx = Xb - X0;
        const Vok_Value dy = Yb - Y0;
        // Dividing by 0.8 times the length gives the normal length 1.25 used by the table rows.
        // For dx = 3 and dy = 4: L = 4, n = (-1, 0.75), cls = 3, normalmask = (12 + 48) * 32 =
        // 1920.
        const Vok_Value L = 0.8f * sqrtf(dx * dx + dy * dy);
        Vok_Value vNx = 0.0f;
        Vok_Value vNy = 1.0f;
        if (L != 0.0f)
        {
            vNx = -dy / L;
            vNy = dx / L;
        }

        Gorv_AAEdgeBucket& rkB = Buckets[uiBuckets++];
        rkB.ybot = ybot;
        rkB.X1 = Xb;
        // The fractions of Y0 and Yb within their rows pick which samples of the first and last
        // rows are cut away. The complement is kept to the 30 sample bits.
        rkB.cliptop = (int)g_auiClipmasks[(int)(Frac(Y0) * 16.0f) & 15];
        rkB.clipbot = (int)(~g_auiClipmasks[(int)(Frac(Yb) * 16.0f) & 15] & 0x3FFFFFFF);
        int iFar = 0;
        // An edge within one row keeps only its direction in xslope. A longer edge's xipol is x
        // where it leaves its first row: X0 = 10, Y0 = 2.25 and slope 2 give 11.5, column 11.
        if (ytop == ybot)
        {
            rkB.xslope = X0 > Xb ? -1.0f : 1.0f;
            rkB.xipol = 0.0f;
            rkB.edgeflags = 3;
            iFar = FloorInt(Xb);
        }
        else
        {
            rkB.xslope = dx / dy;
            rkB.xipol = X0 + (1.0f - Frac(Y0)) * rkB.xslope;
            rkB.edgeflags = 1;
            iFar = FloorInt(rkB.xipol);
        }
        // Rounding must not carry a column out of the clip width.
        if (iFar < 0)
            iFar = 0;
        if (iFar > iMaxX)
            iFar = iMaxX;
        // xsleft .. xsright are the columns that the edge touches in its first row. A zero slope
        // takes the else branch.
        if (rkB.xslope > 0.0f)
        {
            rkB.xsleft = FloorInt(X0);
            rkB.xsright = iFar;
        }
        else
        {
            rkB.xsleft = iFar;
            rkB.xsright = FloorInt(X0);
        }
        // Scaling by 2^26 gives the 6.26 format. dist is the normal's dot product with the offset
        // from the upper end to the centre of pixel (xsleft, ytop), plus 1.
        rkB.nx = (int)(vNx * 67108864.0f);
        rkB.ny = (int)(vNy * 67108864.0f);
        rkB.dist = (int)((((Vok_Value)rkB.xsleft + 0.5f - X0) * vNx + ((Vok_Value)ytop + 0.5f - Y0) * vNy + 1.0f) *
                         67108864.0f);
        const Vok_Value vAbsX = fabsf(vNx);
        const Vok_Value vAbsY = fabsf(vNy);
        const Vok_Value vMin = vAbsX < vAbsY ? vAbsX : vAbsY;
        const int cls = (vAbsX > vAbsY ? 1 : 0) | (vNy >= 0.0f ? 2 : 0);
        rkB.normalmask = ((int)(vMin * 16.0f) + 16 * cls) * 32;
        rkB.AEnext = nullptr;

        // Records are pushed on the head of their first row. ytop can reach iMaxY + 1, so ScanList
        // needs iMaxY + 2 heads, and Buckets needs uiNb records.
        rkB.next = ScanList[ytop];
        ScanList[ytop] = &rkB;
        if (ytop < ystart)
            ystart = ytop;
        // The clamped x becomes the start of the next edge.
        xl = x;
        yl = y;
    }
    // Records already hung on ScanList stay there when false is returned.
    return !(ystart > iMaxY || uiBuckets < 3 || ystart == 0x7FFF);
}
