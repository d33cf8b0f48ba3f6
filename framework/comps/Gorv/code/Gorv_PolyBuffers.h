// The polygon work buffers shared by the fillers of every surface and the
// clipper: grow-only global arrays of edge records, buckets, active edges,
// clipped vertices and scan-list heads; the constant tables of the antialiased
// filler; and SetupAAPolygon, which turns a vertex list into its edge records.
//
// The antialiased filler samples each pixel at 30 positions; an edge gives a
// 30-bit mask of the samples on its inside, coverage is the count of samples
// set. A getter whose array cannot be grown returns null and leaves the
// capacity 0, so that a later request tries again; every caller checks.
#ifndef GORV_POLYBUFFERS_H
#define GORV_POLYBUFFERS_H

#include "Gorv_Vector2.h"
#include "Vok_Types.h"

// Edge of the plain and textured fillers.
struct Gorv_Polygon_Edge
{
    Vok_Value m_vX1;
    Vok_Value m_vY1;
    Vok_Value m_vX2;
    Vok_Value m_vY2;
    Vok_Value m_vDx;
    union
    {
        // y extent during set-up; x on the current scanline while scanning.
        Vok_Value m_vDy;
        Vok_Value m_vSpan;
    };
    Vok_Value m_vX;
    Vok_Value m_vY;
    Vok_Value m_vIncX;
    bool m_bLeft;
};

// The two edges that start at a top vertex.
struct Gorv_Polygon_EdgeBucket
{
    Gorv_Polygon_EdgeBucket* m_pkNext;
    Vok_Int m_iTop;
    Gorv_Polygon_Edge* m_pkLeftEdge;
    Gorv_Polygon_Edge* m_pkRightEdge;
};

struct Gorv_Polygon_ActiveEdge
{
    Gorv_Polygon_ActiveEdge* m_pkNext;
    Gorv_Polygon_Edge* m_pkEdge;
    Vok_Int m_iBottom;
};

struct Gorv_AAEdgeBucket;
typedef Gorv_AAEdgeBucket* Gorv_AAEdgeBucketP;

// Edge of the antialiased filler; dist, nx and ny are 6.26 fixed point.
struct Gorv_AAEdgeBucket
{
    int ybot;
    Vok_Value X1;
    int normalmask;
    int dist;
    int nx;
    int ny;
    Vok_Value xslope;
    Vok_Value xipol;
    int xsleft;
    int xsright;
    Gorv_AAEdgeBucketP next;
    Gorv_AAEdgeBucketP AEnext;
    int cliptop;
    int clipbot;
    int edgeflags;
};

extern Gorv_Polygon_Edge* g_pkEdges;
extern Vok_UInt g_pkEdges_count;
extern Gorv_Polygon_EdgeBucket* g_pkBuckets;
extern Vok_UInt g_pkBuckets_count;
extern Gorv_AAEdgeBucket* g_pkAABuckets;
extern Vok_UInt g_pkAABuckets_count;
extern Gorv_Polygon_ActiveEdge* g_pkAEs;
extern Vok_UInt g_pkAEs_count;
extern Gorv_Coord2D* g_pkClipped1;
extern Vok_UInt g_pkClipped1_count;
extern Gorv_Coord2D* g_pkClipped2;
extern Vok_UInt g_pkClipped2_count;
extern Gorv_AAEdgeBucketP* g_pkScans;
extern Vok_UInt g_pkScans_count;

// Sample masks: index 32 * table row + distance column.
extern Vok_UInt g_auiEdgemasks[2048];
// Area covered (0..255): same index.
extern Vok_UByte g_aucEdgeArea[2048];
// Entry k: the samples at or below k / 16 of the pixel height.
extern Vok_UInt g_auiClipmasks[16];
// Samples set (0..30) to coverage 0..255.
extern Vok_UByte g_aucPoplookup[33];

// Allocates the arrays at their first sizes and fills the tables.
void Gorv_InitPolyDraw();
void Gorv_ExitPolyDraw();
void InitAAPolydraw();

// Each returns an array of at least uiQuantity records, or null when it
// cannot be allocated. The old contents are lost when an array grows; the
// scan array is cleared to null heads.
Gorv_Polygon_Edge* Gorv_PolyGetEdgeBuffer(Vok_UInt uiQuantity);
Gorv_Polygon_EdgeBucket* Gorv_PolyGetBucketBuffer(Vok_UInt uiQuantity);
Gorv_AAEdgeBucket* Gorv_PolyGetAABucketBuffer(Vok_UInt uiQuantity);
Gorv_Polygon_ActiveEdge* Gorv_PolyGetAETBuffer(Vok_UInt uiQuantity);
Gorv_Coord2D* Gorv_PolyGetClippedBuffer1(Vok_UInt uiQuantity);
Gorv_Coord2D* Gorv_PolyGetClippedBuffer2(Vok_UInt uiQuantity);
Gorv_AAEdgeBucketP* Gorv_PolyGetScanBuffer(Vok_UInt uiQuantity);

// Builds one edge record per edge of the uiNb vertices into Buckets and hangs
// it on ScanList at its first row; ystart receives the first row. False for a
// vertex outside 0 .. clip maximum + 1 (or not a number), for fewer than three
// edges, or when nothing lies within the clip height.
bool SetupAAPolygon(int iMaxY, int iMaxX, Gorv_AAEdgeBucket* Buckets, const void* pkCoords, Vok_UInt uiPitch,
                    Gorv_AAEdgeBucketP* ScanList, int& ystart, Vok_UInt uiNb);

#endif
