// The polygon fillers, written once over the pixel access classes and
// instantiated by every surface: the polygon entry (the body of each
// surface's RenderPrimitivePoly), the plain scanline filler and the
// antialiased filler. Both use the even-odd rule. The textured fillers are in
// Gorv_PolydrawTex.h.
//
// bMustBlendAA: false lets interior spans at full alpha be plain stores; true
// (formats with alpha) blends every pixel so that the colour's own alpha
// counts.
#ifndef GORV_POLYDRAW_H
#define GORV_POLYDRAW_H

#include <cmath>

#include "Gorv_Bitmap.h"
#include "Gorv_Clipping.h"
#include "Gorv_PolyBuffers.h"
#include "Gorv_PolyScan.h"
#include "Gorv_Polytool.h"
#include "Gorv_PolydrawTex.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"
#include "Gorv_Spandraw.h"
#include "Vok_Types.h"


// Plain filler: samples each pixel at its centre and writes whole spans
// through the span renderer S1.
template <class P1, class S1>
class Gorv_Polydraw_NoAA
{
public:
    static void Polygon(Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                        P1 pxColor, Vok_UByte ubAlpha)
    {
        using namespace Gorv_PolyFill;
        auto fnSpan = [&](Vok_Int y, Vok_Value xl, Vok_Value xr) {
            if (ubAlpha == 255)
                S1::RenderSpan(pBitmap, y << 16, ToFixed(xl), ToFixed(xr), pxColor);
            else
                S1::RenderSpanAlpha(pBitmap, y << 16, ToFixed(xl), ToFixed(xr), pxColor, ubAlpha);
        };
        // An axis-aligned rectangle gets the scanner's rows and span without
        // its edge tables.
        RectangleRows kRect;
        if (ScanRectangle(pBitmap, pvValues, uiCount, uiPitch, kRect))
        {
            for (Vok_Int y = kRect.iFirst; y < kRect.iEnd; ++y)
                fnSpan(y, kRect.vXL, kRect.vXR);
            return;
        }
        ScanPolygon(pBitmap, pvValues, uiCount, uiPitch, fnSpan);
    }
};

// Antialiased filler: 30 samples per pixel, edge pixels blended by coverage.
template <class P1, class O1, class A1, bool bMustBlendAA>
class Gorv_Polydraw_AA
{
public:
    // Fills rows from the first row set up by SetupAAPolygon to the clip bottom, keeping an active
    // edge list sorted by xsleft. The edge buckets and scan-list heads come from shared buffers.
    // Each scan head is the list of edges that start on that row. FillRow reads and advances each
    // edge's dist, and the stepping loop below moves it on to the next row.
    static void Polygon(Gorv_Bitmap* pkBitmap, const void* pvValues, Vok_UInt uiNb, Vok_UInt uiPitch, P1 pxColor,
                        Vok_UByte ubAlpha)
    {
        // Empty input, or a bitmap without pixel data, draws nothing and leaves the scan buffer
        // untouched.
        if (pvValues == nullptr || uiNb == 0 || pkBitmap->GetData() == nullptr)
            return;
        const int iMaxY = (int)pkBitmap->GetClipMaxY();
        const int iMaxX = (int)pkBitmap->GetClipMaxX();
        // One scan-list head per bitmap row plus two; the closing loop clears all uiRows of them.
        const Vok_UInt uiRows = pkBitmap->GetHeight() + 2;
        Gorv_AAEdgeBucket* pkBuckets = Gorv_PolyGetAABucketBuffer(uiNb);
        Gorv_AAEdgeBucketP* ppkScan = Gorv_PolyGetScanBuffer(uiRows);
        if (pkBuckets == nullptr || ppkScan == nullptr)
            return;
        int y = 0;
        // SetupAAPolygon links the buckets into ppkScan by starting row and sets y to the first
        // row. On failure every head is cleared, because the next polygon relies on null heads.
        if (!SetupAAPolygon(iMaxY, iMaxX, pkBuckets, pvValues, uiPitch, ppkScan, y, uiNb))
        {
            for (Vok_UInt i = 0; i < uiRows; ++i)
                ppkScan[i] = nullptr;
            return;
        }

        Gorv_AAEdgeBucketP pkActive = nullptr;
        for (; y <= iMaxY; ++y)
        {
            // New edges of this row, sorted in after equal ones.
            for (Gorv_AAEdgeBucketP pkB = ppkScan[y]; pkB != nullptr;)
            {
                Gorv_AAEdgeBucketP pkNextB = pkB->next;
                Gorv_AAEdgeBucketP* ppkAt = &pkActive;
                while (*ppkAt != nullptr && (*ppkAt)->xsleft <= pkB->xsleft)
                    ppkAt = &(*ppkAt)->AEnext;
                pkB->AEnext = *ppkAt;
                *ppkAt = pkB;
                pkB = pkNextB;
            }
            // The head is cleared as soon as it is consumed, so rows before y are already null
            // when the closing loop runs.
            ppkScan[y] = nullptr;
            // An empty active list ends the polygon; the closing loop clears the heads still left
            // from y onward.
            if (pkActive == nullptr)
                break;

            FillRow(pkBitmap, pkActive, y, pxColor, ubAlpha);

            // Step to the next row.
            Gorv_AAEdgeBucketP* ppkLink = &pkActive;
            while (*ppkLink != nullptr)
            {
                Gorv_AAEdgeBucketP e = *ppkLink;
                // An edge whose last row was y leaves the list. ppkLink is not advanced, because
                // *ppkLink now holds the following edge.
                if (e->ybot == y)
                {
                    *ppkLink = e->AEnext;
                    continue;
                }
                int iEnd = 0;
                // On the edge's last row its covered columns run to the floor of its end point X1.
                // Flag 2 makes Crossed and ClippedMask use clipbot. Pulling a column in by one is
                // matched by a dist change when xsright moves.
                if (e->ybot == y + 1)
                {
                    e->edgeflags = 2;
                    iEnd = Gorv_PolyFill::FloorInt(e->X1);
                    if (e->xslope > 0.0f)
                    {
                        if (e->xsright > iEnd)
                        {
                            e->xsright -= 1;
                            e->dist -= e->nx;
                        }
                    }
                    else if (e->xsleft < iEnd)
                        e->xsleft += 1;
                }
                else
                {
                    // A row the edge crosses completely: flag 0 makes Crossed report all 30
                    // samples, and the column is the floor of the edge x, stepped by xslope.
                    e->edgeflags = 0;
                    e->xipol += e->xslope;
                    iEnd = Gorv_PolyFill::FloorInt(e->xipol);
                    if (iEnd < 0)
                        iEnd = 0;
                }
                // Rounding must not carry a column out of the clip width.
                if (iEnd > iMaxX)
                    iEnd = iMaxX;
                if (iEnd < 0)
                    iEnd = 0;
                // FillRow adds nx to dist for each pixel the edge covers, so after a row dist
                // stands one column past the old xsright. For a positive slope the new xsleft is
                // that old xsright, so the rebase is ny for one row down minus one nx.
                if (e->xslope > 0.0f)
                {
                    e->xsleft = e->xsright;
                    e->xsright = iEnd;
                    e->dist += e->ny - e->nx;
                }
                else
                {
                    // For a negative slope, dist rewinds from old xsright+1 to iEnd. For example,
                    // an old right of 12 and a new left of 9 take 4 × nx off, plus ny for the row.
                    const int iOldRight = e->xsright;
                    e->xsright = e->xsleft;
                    e->xsleft = iEnd;
                    e->dist += e->ny - e->nx * (iOldRight - iEnd + 1);
                }
                ppkLink = &e->AEnext;
            }
            // Row y's head was already cleared, so the clear starts one row later.
            if (pkActive == nullptr)
            {
                ++y;
                break;
            }
            // Insertion sort by xsleft.
            Gorv_AAEdgeBucketP pkSorted = nullptr;
            // Stepping can reorder xsleft values, and FillRow needs the list sorted by xsleft to
            // walk left to right.
            while (pkActive != nullptr)
            {
                Gorv_AAEdgeBucketP e = pkActive;
                pkActive = e->AEnext;
                Gorv_AAEdgeBucketP* ppkAt = &pkSorted;
                while (*ppkAt != nullptr && (*ppkAt)->xsleft <= e->xsleft)
                    ppkAt = &(*ppkAt)->AEnext;
                e->AEnext = *ppkAt;
                *ppkAt = e;
            }
            pkActive = pkSorted;
        }
        // Every scan-list head must be null for the next polygon.
        for (int i = y < 0 ? 0 : y; i < (int)uiRows; ++i)
            ppkScan[i] = nullptr;
    }

private:
    // Returns the samples whose inside state flips once the edge has been passed. 0x3FFFFFFF is
    // all 30 sample bits when the edge crosses the whole row. On a first or last row only the bits
    // in cliptop or clipbot flip, and on a row that is both, their intersection.
    static Vok_UInt Crossed(const Gorv_AAEdgeBucket* e)
    {
        switch (e->edgeflags & 3)
        {
        case 0:
            return 0x3FFFFFFF;
        case 1:
            return (Vok_UInt)e->cliptop;
        case 2:
            return (Vok_UInt)e->clipbot;
        default:
            return (Vok_UInt)(e->cliptop & e->clipbot);
        }
    }
    // Picks the samples on one side of the edge for distance bucket d from g_auiEdgemasks, then
    // restricts them to the sample rows the edge spans on its first or last row.
    static Vok_UInt ClippedMask(const Gorv_AAEdgeBucket* e, int d)
    {
        Vok_UInt uiMask = g_auiEdgemasks[e->normalmask + d];
        if (e->edgeflags & 1)
            uiMask &= (Vok_UInt)e->cliptop;
        if (e->edgeflags & 2)
            uiMask &= (Vok_UInt)e->clipbot;
        return uiMask;
    }

    // Walks the pixels of one row from the leftmost edge. uiFilled is the sample mask that is
    // inside at the current column. A gap between edge spans is filled at once when uiFilled has
    // any bit set, and otherwise skipped by moving the offset. Each pixel an edge covers gets one
    // coverage blend, and the edge's dist is advanced by nx.
    static void FillRow(Gorv_Bitmap* pkBitmap, Gorv_AAEdgeBucketP pkActive, int y, P1 pxColor, Vok_UByte ubAlpha)
    {
        int x = pkActive->xsleft;
        O1 kOffset;
        A1::GetOffset(pkBitmap, x, y, kOffset);
        Vok_UInt uiFilled = 0;
        Gorv_AAEdgeBucketP E = pkActive;
        while (E != nullptr)
        {
            if (E->xsleft > x)
            {
                const int iRun = E->xsleft - x;
                if (uiFilled != 0)
                {
                    if (!bMustBlendAA && ubAlpha == 255)
                        A1::PutSpan(kOffset, pxColor, iRun);
                    else
                    {
                        for (int i = 0; i < iRun; ++i)
                        {
                            A1::BlendPixelSrcAlpha(kOffset, pxColor, ubAlpha);
                            A1::IncX(pkBitmap, kOffset);
                        }
                    }
                }
                else
                    A1::AddOffset(pkBitmap, kOffset, iRun, 0, kOffset);
                x = E->xsleft;
            }

            bool bSingle = true;
            // Looks for another edge whose column span also covers x. If one is found, the pixel
            // needs the combined masks instead of the single-edge area table.
            for (Gorv_AAEdgeBucketP F = E->AEnext; F != nullptr; F = F->AEnext)
            {
                if (F->xsright < x)
                    continue;
                if (F->xsleft > x)
                    break;
                bSingle = false;
                break;
            }

            Vok_UInt uiNext = uiFilled;
            if (x == E->xsright)
                uiNext ^= Crossed(E);
            // Bits 22 to 26 of dist pick one of 32 distance buckets for the edge-mask and area
            // tables.
            const int d = (E->dist >> 22) & 31;
            E->dist += E->nx;

            Vok_UInt uiCoverage = 0;
            // With a single edge that has never shared a pixel, the area table is used. When the
            // pixel is entered from inside, the mirrored bucket (32 − d) & 31 is used instead, for
            // example d 5 becomes 27.
            if (bSingle && (E->edgeflags & 4) == 0)
                uiCoverage = g_aucEdgeArea[E->normalmask + (uiFilled == 0 ? d : (32 - d) & 31)];
            else if (bSingle)
                uiCoverage = g_aucPoplookup[__builtin_popcount(uiFilled ^ ClippedMask(E, d))];
            else
            {
                Vok_UInt uiMask = ClippedMask(E, d);
                // Bit 4 marks edges that shared a pixel, so their later pixels take the
                // sample-mask path.
                E->edgeflags |= 4;
                for (Gorv_AAEdgeBucketP F = E->AEnext; F != nullptr && F->xsleft <= x; F = F->AEnext)
                {
                    if (F->xsright < x)
                        continue;
                    const int dF = (F->dist >> 22) & 31;
                    uiMask ^= ClippedMask(F, dF);
                    if (x == F->xsright)
                        uiNext ^= Crossed(F);
                    F->edgeflags |= 4;
                    F->dist += F->nx;
                }
                uiCoverage = g_aucPoplookup[__builtin_popcount(uiMask ^ uiFilled)];
            }
            // Coverage is scaled by the global alpha. For example, alpha 128 with coverage 200
            // gives 100.
            if (ubAlpha < 255)
                uiCoverage = (ubAlpha * uiCoverage) >> 8;
            uiFilled = uiNext;

            // E moves past every edge whose span ends at x, so the next pass may start a gap run
            // or continue with an overlapping edge.
            while (E != nullptr && x >= E->xsright)
                E = E->AEnext;
            A1::BlendPixelSrcAlpha(kOffset, pxColor, (Vok_UByte)uiCoverage);
            A1::IncX(pkBitmap, kOffset);
            ++x;
        }
    }
};

// The polygon entry of every surface.
template <class P1, class P2, class A1, bool bMustBlendAA>
class Gorv_Polydraw
{
public:
    // Reads alpha and texturing from the screen's render state when asked, converts the colour and
    // optionally extrudes the vertices. It then clips to the bitmap's clip rectangle, or only to
    // the surface when POLY_NOCLIP is set and a vertex lies outside. Finally it dispatches to the
    // textured, antialiased or plain filler.
    static void DrawPolygon(Gorv_Bitmap* pkBitmap, void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                            Vok_Flag ulFlags, Gorv_Color kColor)
    {
        if (pvValues == nullptr || pkBitmap->GetData() == nullptr || pkBitmap->GetWidth() == 0 ||
            pkBitmap->GetHeight() == 0)
            return;
        Vok_UByte ubAlpha = 255;
        bool bTextured = false;
        Gorv_Screen* pkScreen = pkBitmap->GetScreen();
        // Without POLY_USE_RENDERSTATE or a screen, the polygon is opaque and untextured.
        if ((ulFlags & Gorv_Bitmap::POLY_USE_RENDERSTATE) && pkScreen != nullptr)
        {
            const Gorv_RenderState& rkState = pkScreen->RenderState;
            if (rkState.GetBool(Gorv_RenderState::ALPHAENABLE))
                ubAlpha = (Vok_UByte)rkState.GetUInt(Gorv_RenderState::ALPHA);
            bTextured = rkState.GetBool(Gorv_RenderState::TEXTUREENABLE);
        }
        const P1 pxColor = A1::ColorToPixel(kColor);
        // Extrusion runs before clipping, so the clipper sees the extruded vertices.
        if (ulFlags & Gorv_Bitmap::POLY_EXTRUDE)
            Gorv_Extrude_Polygon(pvValues, uiPitch, uiCount, ulFlags & 0x300);

        const void* pvDraw = pvValues;
        Vok_UInt uiDrawCount = uiCount;
        Vok_UInt uiDrawPitch = uiPitch;
        bool bClip = (ulFlags & Gorv_Bitmap::POLY_NOCLIP) == 0;
        // The clip maxima are inclusive pixel indices, so the region edge is one past them.
        if (bClip)
            Gorv_Clipper::InitRegionV((Vok_Value)pkBitmap->GetClipMinX(), (Vok_Value)pkBitmap->GetClipMinY(),
                                      (Vok_Value)pkBitmap->GetClipMaxX() + 1.0f,
                                      (Vok_Value)pkBitmap->GetClipMaxY() + 1.0f, 1e-4f);
        else if (!InsideSurface(pkBitmap, pvValues, uiCount, uiPitch))
        {
            // Unclipped vertices must lie on the surface; others are cut to it
            // so that nothing is written outside the pixel buffer.
            Gorv_Clipper::InitRegionV(0.0f, 0.0f, (Vok_Value)pkBitmap->GetWidth(),
                                      (Vok_Value)pkBitmap->GetHeight(), 1e-4f);
            bClip = true;
        }
        if (bClip)
        {
            Vok_UInt uiNewCount = 0;
            pvDraw = Gorv_Clipper::ClipPolygon(pvValues, uiCount, uiPitch, uiNewCount);
            if (pvDraw == nullptr || uiNewCount == 0)
                return;
            uiDrawCount = uiNewCount;
            // The clipper's output is packed Gorv_Coord2D vertices, so the pitch changes with it.
            uiDrawPitch = sizeof(Gorv_Coord2D);
        }

        // Texturing takes precedence over POLY_ANTIALIAS; the textured fillers have no antialiased
        // path.
        if (bTextured)
            renderTextured(pkBitmap, pvDraw, uiDrawCount, uiDrawPitch, pxColor);
        else if (ulFlags & Gorv_Bitmap::POLY_ANTIALIAS)
            Gorv_Polydraw_AA<P1, P2, A1, bMustBlendAA>::Polygon(pkBitmap, pvDraw, uiDrawCount, uiDrawPitch, pxColor,
                                                                ubAlpha);
        else
            Gorv_Polydraw_NoAA<P1, Gorv_HSpanRender<P1, P2, P1, A1> >::Polygon(pkBitmap, pvDraw, uiDrawCount,
                                                                               uiDrawPitch, pxColor, ubAlpha);
    }

    static void renderTextured(Gorv_Bitmap* pBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch,
                               P1 /*pxColor*/)
    {
        Gorv_PolydrawTextured<P1, P2, A1>::Render(pBitmap, pvValues, uiCount, uiPitch);
    }

private:
    // A vertex may lie exactly on the right or bottom border, since these are edge coordinates
    // rather than pixel indices. A zero count passes.
    static bool InsideSurface(const Gorv_Bitmap* pkBitmap, const void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch)
    {
        const Vok_Value vW = (Vok_Value)pkBitmap->GetWidth();
        const Vok_Value vH = (Vok_Value)pkBitmap->GetHeight();
        const Vok_UByte* pub = (const Vok_UByte*)pvValues;
        for (Vok_UInt i = 0; i < uiCount; ++i)
        {
            const Vok_Value* pv = (const Vok_Value*)(pub + (size_t)i * uiPitch);
            if (!(pv[0] >= 0.0f && pv[0] <= vW && pv[1] >= 0.0f && pv[1] <= vH))
                return false;
        }
        return true;
    }
};

#endif
