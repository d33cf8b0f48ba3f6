// The primitive renderer: draws a primitive's vertices as points, lines,
// triangle wireframes or filled polygons through the surface's own DrawLine,
// DrawDot and RenderPrimitivePoly, in surface coordinates or as a projected
// 3D scene.
#include "Gorv_Bitmap.h"

#include "Gorv_Clipping.h"
#include "Gorv_Primitive.h"
#include "Gorv_Polytool.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"

namespace
{
// Line flags this file adds to the segment flags it passes to DrawLine: round caps at the start
// and at the end, the pattern flag when line patterns are enabled, and the rescale flag on every
// 3D strip segment.
const Vok_Flag LF_ROUND_START = 0x1;
const Vok_Flag LF_ROUND_END = 0x2;
const Vok_Flag LF_PATTERN = 0x8000000;
const Vok_Flag LF_RESCALEPATTERN = 0x20000000;

// The vertices being drawn: records of uiPitch bytes, x and y (and z) first.
struct VertexSource
{
    // Start of record 0; At2 and At3 read from byte i*uiPitch, so a pitch smaller than the values
    // read makes neighbouring records overlap.
    Vok_UByte* pub = nullptr;
    Vok_UInt uiPitch = 0;
    // Number of vertices that may be read; the draw clamps it to the primitive's base size before
    // any read.
    Vok_UInt uiCount = 0;

    Gorv_Vector2 At2(Vok_UInt i) const
    {
        const Vok_Value* pv = (const Vok_Value*)(pub + (size_t)i * uiPitch);
        return Gorv_Vector2(pv[0], pv[1]);
    }
    Gorv_Vector3 At3(Vok_UInt i) const
    {
        const Vok_Value* pv = (const Vok_Value*)(pub + (size_t)i * uiPitch);
        return Gorv_Vector3(pv[0], pv[1], pv[2]);
    }
};

// The index records of the primitive: line k or triangle k.
struct IndexSource
{
    const Vok_UShort* pus = nullptr;
    // Number of indices held, not lines or triangles; Triangle and the line-list loop check
    // against it before they read.
    Vok_UInt uiRecords = 0;
    Vok_UInt uiLayout = 0;

    // The vertices of triangle k; false when an index lies outside the buffer.
    bool Triangle(Vok_UInt k, Vok_UInt& a, Vok_UInt& b, Vok_UInt& c) const
    {
        // Trilists take records 3k..3k+2 and stripes k..k+2, and every other layout is read as a
        // fan around record 0: fan triangle 2 uses records 0, 3 and 4.
        Vok_UInt i0 = 0, i1 = 0, i2 = 0;
        if (uiLayout == Gorv_Primitive::IBLT_TRILIST)
        {
            i0 = 3 * k;
            i1 = i0 + 1;
            i2 = i0 + 2;
        }
        else if (uiLayout == Gorv_Primitive::IBLT_STRIPE)
        {
            i0 = k;
            i1 = k + 1;
            i2 = k + 2;
        }
        else
        {
            i0 = 0;
            i1 = k + 1;
            i2 = k + 2;
        }
        // Only the highest record is checked, since it is the largest of the three in each layout;
        // e.g. a stripe with 5 records has triangles 0 to 2, and k=3 returns false.
        if (i2 >= uiRecords)
            return false;
        a = pus[i0];
        b = pus[i1];
        c = pus[i2];
        return true;
    }
};
} // namespace

// Draws the primitive as stored, without a matrix: the transformed buffer when there is one, else
// the coordinates; 2D sources are marked orthographic, so only 3D ones are projected.
void Gorv_Bitmap::DrawPrimitive(Gorv_Primitive* pkPrimitive, Vok_Flag ulFlags)
{
    if (pkPrimitive == nullptr)
        return;
    const bool b3D = pkPrimitive->IsCoord3d();
    Vok_UInt ulHow = 0;
    if (pkPrimitive->CheckBuffer(Gorv_Primitive::BT_TRANSFORMED, 0, 0))
        ulHow = b3D ? PFI_USE_3D_TRANS : (PFI_ORTHO | PFI_USE_2D_TRANS);
    else
        ulHow = b3D ? PFI_USE_3D_COORD : (PFI_ORTHO | PFI_USE_2D_COORD);
    DrawPrimitive(pkPrimitive, nullptr, nullptr, ulFlags, ulHow);
}

void Gorv_Bitmap::DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix2& kRotation,
                                const Gorv_Vector2& kTranslation, Vok_Flag ulFlags)
{
    if (pkPrimitive == nullptr)
        return;
    // A 2D matrix can only transform 2D coordinates; a failed assertion returns without drawing.
    if (!SOND_ASSERT(!pkPrimitive->IsCoord3d(), "Gorv: 3D-Coords and 2D-rotation/rranslation is not supported"))
        return;
    DrawPrimitive(pkPrimitive, &kRotation, &kTranslation, ulFlags, PFI_TRANSFORM_2D | PFI_ORTHO | PFI_USE_2D_COORD);
}

void Gorv_Bitmap::DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix3& kRotation,
                                const Gorv_Vector3& kTranslation, Vok_Flag ulFlags)
{
    if (pkPrimitive == nullptr)
        return;
    // The 3D transform takes 2D or 3D coordinates and is never flagged orthographic, so its result
    // is always projected.
    DrawPrimitive(pkPrimitive, &kRotation, &kTranslation, ulFlags,
                  PFI_TRANSFORM_3D | (pkPrimitive->IsCoord3d() ? PFI_USE_3D_COORD : PFI_USE_2D_COORD));
}

// Common path: pkRot and pkTrans are a Matrix2/Vector2 or Matrix3/Vector3 pair, as
// PFI_TRANSFORM_2D tells, or null to draw the buffers directly; the low byte of ulHow picks the
// vertex source.
void Gorv_Bitmap::DrawPrimitive(Gorv_Primitive* pkPrim, const void* pkRot, const void* pkTrans, Vok_Flag ulFlags,
                                Vok_UInt ulHow)
{
    Gorv_Screen* pkScreen = GetScreen();
    if (pkPrim == nullptr || pkScreen == nullptr)
        return;
    Gorv_RenderState& rkState = pkScreen->RenderState;
    // COLOR1 colours every vertex or triangle the colour table does not reach, and it also colours
    // all strips, non-indexed fills and orthographic points.
    const Gorv_Color clCol = rkState.GetUInt(Gorv_RenderState::COLOR1);
    const bool bOrtho = (ulHow & PFI_ORTHO) != 0;
    const bool b3DWidth = (ulFlags & PRIM_3DWIDTH) != 0;
    const Vok_Value vBaseDepth = rkState.GetFloat(Gorv_RenderState::BASEDEPTH);

    // Colours: per vertex from the attributes, or per indexed primitive.
    const Vok_UByte* pubColors = nullptr;
    Vok_UInt uiColorPitch = 0;
    Vok_UInt uiColorCount = 0;
    const Vok_UByte* pubRefLen = nullptr;
    Vok_UInt uiRefLenPitch = 0;
    Vok_UInt uiRefLenCount = 0;
    // Vertex attributes give per-vertex colours and reference lengths at the offsets GetBuffer
    // returns for those fragments (null when the layout lacks one); both share the attribute pitch
    // and count.
    if (pkPrim->CheckBuffer(Gorv_Primitive::BT_ATTRIB, 0, 0))
    {
        pubColors = pkPrim->GetBuffer(Gorv_Primitive::BT_ATTRIB, Gorv_Primitive::ALF_COLOR);
        pubRefLen = pkPrim->GetBuffer(Gorv_Primitive::BT_ATTRIB, Gorv_Primitive::ALF_RL);
        uiColorPitch = uiRefLenPitch = pkPrim->GetPitch(Gorv_Primitive::BT_ATTRIB);
        uiColorCount = uiRefLenCount = pkPrim->GetCount(Gorv_Primitive::BT_ATTRIB);
    }
    // Per-index colours replace the vertex colours in the table fnColor reads, so colour k then
    // belongs to line or triangle k; the reference lengths stay per vertex.
    if (pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, 0) &&
        pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEXATTRIB, 0, Gorv_Primitive::IALF_COLOR))
    {
        const Vok_UInt uiCount = pkPrim->GetCount(Gorv_Primitive::BT_INDEXATTRIB);
        const Vok_UByte* pub = pkPrim->GetBuffer(Gorv_Primitive::BT_INDEXATTRIB, 0);
        const Vok_UInt uiPitch = pkPrim->GetPitch(Gorv_Primitive::BT_INDEXATTRIB);
        SOND_ASSERT(uiCount != 0, "Gorv: No index colors available");
        SOND_ASSERT(pub != nullptr, "Gorv: BT_INDEXATTRIB = 0");
        SOND_ASSERT(uiPitch != 0, "Gorv: Incorrect pitch for BT_INDEXATTRIB");
        pubColors = pub;
        uiColorPitch = uiPitch;
        uiColorCount = uiCount;
    }
    // Colours beyond the table's records take COLOR1.
    auto fnColor = [&](Vok_UInt k) -> Gorv_Color {
        // Example: with 4 records, k=5 yields COLOR1; record k is read at k times the table's
        // pitch.
        if (pubColors != nullptr && k < uiColorCount)
            return *(const Gorv_Color*)(pubColors + (size_t)k * uiColorPitch);
        return clCol;
    };

    // Only checked here: a filled, textured draw needs one of the three listed modes and a texture
    // set in the render state.
    if ((ulFlags & PRIM_FILLED) && rkState.GetBool(Gorv_RenderState::TEXTUREENABLE))
    {
        const Vok_UInt uiMode = rkState.GetUInt(Gorv_RenderState::TEXTUREMODE);
        SOND_ASSERT(uiMode == Gorv_RenderState::TM_PLANE2D || uiMode == Gorv_RenderState::TM_PLANE3D ||
                        uiMode == Gorv_RenderState::TM_DIRECT,
                    "Gorv: Texturemode not supported %d", (int)uiMode);
        SOND_ASSERT(rkState.GetPointer(Gorv_RenderState::TEXTURE) != nullptr, "Gorv: No Texture");
    }

    IndexSource kIndex;
    Vok_UInt uiLayoutCode = 0;
    // Without an index buffer the loop count is the base size; with one it becomes the index
    // count. Point draws ignore the index buffer.
    Vok_UInt uiLoops = pkPrim->GetBasesize();
    const bool bIndex = !(ulFlags & PRIM_POINTS) && pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, 0);
    if (bIndex)
    {
        // The first layout that CheckBuffer accepts wins, in this order; uiLayoutCode is added to
        // LINE or POLY below to pick the switch case.
        if (pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_TRILIST))
            kIndex.uiLayout = Gorv_Primitive::IBLT_TRILIST, uiLayoutCode = TRILIST;
        else if (pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_LINELIST))
            kIndex.uiLayout = Gorv_Primitive::IBLT_LINELIST, uiLayoutCode = LINELIST;
        else if (pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_FAN))
            kIndex.uiLayout = Gorv_Primitive::IBLT_FAN, uiLayoutCode = FAN;
        else if (pkPrim->CheckBuffer(Gorv_Primitive::BT_INDEX, 0, Gorv_Primitive::IBLT_STRIPE))
            kIndex.uiLayout = Gorv_Primitive::IBLT_STRIPE, uiLayoutCode = STRIPE;
        kIndex.pus = (const Vok_UShort*)pkPrim->GetBuffer(Gorv_Primitive::BT_INDEX, 0);
        if (!SOND_ASSERT(kIndex.pus != nullptr, "Gorv: Index buffer not available"))
            return;
        uiLoops = pkPrim->GetCount(Gorv_Primitive::BT_INDEX);
        // Index records held: the count's records of the layout's size.
        const Vok_UInt uiCount = uiLoops;
        if (kIndex.uiLayout == Gorv_Primitive::IBLT_TRILIST)
            kIndex.uiRecords = 3 * uiCount;
        else if (kIndex.uiLayout == Gorv_Primitive::IBLT_LINELIST)
            kIndex.uiRecords = 2 * uiCount;
        else if (kIndex.uiLayout == Gorv_Primitive::IBLT_STRIPE || kIndex.uiLayout == Gorv_Primitive::IBLT_FAN)
            kIndex.uiRecords = uiCount + 2;
        else
            kIndex.uiRecords = uiCount;
    }

    // Fill and point draws keep only the flag bits this mask selects; line draws replace it with a
    // wider mask below.
    Vok_Flag ulBase = ulFlags & 0x30380;
    Vok_UInt uiMode = uiLayoutCode;
    Vok_Value vWidth = 0.0f;
    Vok_UInt uiCulling = Gorv_RenderState::CULL_NONE;
    const bool bPattern = rkState.GetBool(Gorv_RenderState::LINEPATTERNENABLE);
    // Filled draws take the render state's culling; lines and points never cull.
    if (ulFlags & PRIM_FILLED)
    {
        uiMode += POLY;
        uiCulling = rkState.GetUInt(Gorv_RenderState::CULLING);
    }
    else if (ulFlags & PRIM_LINES)
    {
        uiMode += LINE;
        ulBase = ulFlags & 0x7F030380;
        if (bPattern)
        {
            // A patterned line drops its round caps and carries the pattern flag instead.
            ulFlags &= ~(Vok_Flag)PRIM_ROUND;
            ulBase |= LF_PATTERN;
        }
        // Closing applies to unindexed strips only; an indexed draw ignores PRIM_CLOSED.
        if ((ulFlags & PRIM_CLOSED) && !bIndex)
            uiMode = LINE_CLOSED;
        vWidth = rkState.GetFloat(Gorv_RenderState::LINEWIDTH);
    }
    else if (ulFlags & PRIM_POINTS)
    {
        uiMode = POINTS;
        vWidth = rkState.GetFloat(Gorv_RenderState::POINTSIZE);
    }
    else
        return;
    // With 3D width, the width is pre-scaled by the perspective's depth term and the base depth,
    // and fnWidth later multiplies it by each point's reciprocal W; orthographic draws keep the
    // plain width.
    Vok_Value vW3 = vWidth;
    if (b3DWidth && !bOrtho)
        vW3 = vWidth * m_kPerspective[2][2] * vBaseDepth;

    // The vertex source.
    const Vok_UInt uiBase = pkPrim->GetBasesize();
    VertexSource kSrc;
    Vok_UInt uiPitch = 0;
    // Sources with a matrix are transformed into the shared coordinate buffer in 12-byte records,
    // so the draw leaves the primitive's own buffers as they are.
    switch (ulHow & 0xFF)
    {
    case PFI_USE_2D_COORD:
    case PFI_USE_3D_COORD:
    {
        const bool b3DSource = (ulHow & 0xFF) == PFI_USE_3D_COORD;
        if (pkRot != nullptr)
        {
            if (!Gorv_Primitive::ResizeGlobalCoordBuffer(uiBase))
                return;
            Gorv_Coord3D* pkShared = Gorv_Primitive::GetSharedCoords(uiPitch);
            if (ulHow & PFI_TRANSFORM_2D)
                pkPrim->Transform2d(*(const Gorv_Matrix2*)pkRot, *(const Gorv_Vector2*)pkTrans, pkShared, 0);
            else
            {
                pkPrim->Transform3d(*(const Gorv_Matrix3*)pkRot, *(const Gorv_Vector3*)pkTrans, pkShared, 0);
                // The projected buffer must hold at least twice the base size: the non-indexed
                // filled path clips into it and draws nothing when it is smaller.
                if (!Gorv_Primitive::ResizeGlobalProjectedBuffer(2 * uiBase))
                    return;
            }
            kSrc.pub = (Vok_UByte*)pkShared;
            kSrc.uiPitch = 12;
            // The transformed count is the smaller of the base size and the coordinate count.
            kSrc.uiCount = uiBase < pkPrim->GetCount(Gorv_Primitive::BT_COORD)
                               ? uiBase
                               : pkPrim->GetCount(Gorv_Primitive::BT_COORD);
        }
        else
        {
            // Without a matrix the coordinates are read in place at their own pitch; 2D ones are
            // drawn as they are.
            kSrc.pub = pkPrim->GetBuffer(Gorv_Primitive::BT_COORD, 0);
            kSrc.uiPitch = pkPrim->GetPitch(Gorv_Primitive::BT_COORD);
            kSrc.uiCount = pkPrim->GetCount(Gorv_Primitive::BT_COORD);
            if (b3DSource)
            {
                SOND_ASSERT(kSrc.pub != nullptr, "Gorv: BT_COORD=0");
                if (!Gorv_Primitive::ResizeGlobalProjectedBuffer(2 * uiBase))
                    return;
            }
        }
        break;
    }
    case PFI_USE_2D_TRANS:
    case PFI_USE_3D_TRANS:
        // The transformed buffer is read as 12-byte records, whether it holds 2D or 3D data.
        kSrc.pub = pkPrim->GetBuffer(Gorv_Primitive::BT_TRANSFORMED, 0);
        kSrc.uiPitch = 12;
        kSrc.uiCount = pkPrim->GetCount(Gorv_Primitive::BT_TRANSFORMED);
        SOND_ASSERT(kSrc.pub != nullptr, "Gorv: BT_TRANSFORMED=0");
        if (!Gorv_Primitive::ResizeGlobalProjectedBuffer(2 * uiBase))
            return;
        break;
    default:
        return;
    }
    if (kSrc.pub == nullptr)
        return;
    // Never more vertices than the buffer holds.
    if (kSrc.uiCount > uiBase)
        kSrc.uiCount = uiBase;
    // N bounds every vertex read below; indexed draws skip any index at or above it.
    const Vok_UInt N = kSrc.uiCount;
    // A 3D vertex has three floats, whatever the source's pitch says.
    if (!bOrtho && kSrc.uiPitch < 12)
        return;
    if (!bOrtho)
        Gorv_Clipper::InitRangeV(m_vNear, m_vFar, 1e-4f);

    const Gorv_Vector2 kCenter(m_vCenterX, m_vCenterY);
    // Projects a 3D point; false outside the depth range.
    auto fnProject = [&](const Gorv_Vector3& v, Gorv_Vector2& rk, Vok_Value& rvRHW) {
        // ProjectPoint also gives the reciprocal W that scales 3D widths.
        return ProjectPoint(v, rk, &rvRHW);
    };
    auto fnWidth = [&](Vok_Value vRHW) { return b3DWidth ? vW3 * vRHW : vWidth; };

    // One line from vertex j to vertex i (or two 3D points), with its flags.
    // Only strips rescale a pattern to their segments' reference lengths:
    // line lists and wireframes draw it at its own scale.
    auto fnLine3D = [&](Gorv_Vector3 a, Gorv_Vector3 b, Gorv_Color kColor, Vok_Flag ulLineFlags) {
        // The segment is cut to the depth range first, so both ends can be projected; a segment
        // fully outside the range draws nothing.
        if (Gorv_Clipper::ZClipLine(a, b) == Gorv_Clipper::CF_NOTVIS)
            return;
        Gorv_Vector2 kA, kB;
        Vok_Value vRA = 1.0f, vRB = 1.0f;
        if (!fnProject(a, kA, vRA) || !fnProject(b, kB, vRB))
            return;
        DrawLine(kA, kB, kColor, ulLineFlags, fnWidth(vRA), fnWidth(vRB));
    };
    auto fnLine = [&](Vok_UInt j, Vok_UInt i, Gorv_Color kColor, Vok_Flag ulLineFlags) {
        // An index past the vertex count skips the edge instead of reading beyond the buffer.
        if (j >= N || i >= N)
            return;
        if (bOrtho)
            DrawLine(kSrc.At2(j), kSrc.At2(i), kColor, ulLineFlags, vWidth, vWidth);
        else
            fnLine3D(kSrc.At3(j), kSrc.At3(i), kColor, ulLineFlags);
    };

    switch (uiMode)
    {
    case LINE:
    case LINE_CLOSED:
    {
        if (N < 2)
            return;
        const bool bClosed = uiMode == LINE_CLOSED;
        const bool bRound = (ulFlags & PRIM_ROUND) != 0;
        // A closed strip of N vertices has N segments, an open one N-1.
        const Vok_UInt uiSegments = bClosed ? N : N - 1;
        Vok_Value vSavedRefLen = rkState.GetFloat(Gorv_RenderState::I_LINPATREFLEN);
        for (Vok_UInt s = 0; s < uiSegments; ++s)
        {
            // A closed strip starts with its closing segment.
            const Vok_UInt j = bClosed ? (s == 0 ? N - 1 : s - 1) : s;
            // Example with N=3: closed gives segments (2,0), (0,1), (1,2); open gives (0,1),
            // (1,2).
            const Vok_UInt i = bClosed ? (s == 0 ? 0 : s) : s + 1;
            Vok_Flag ulSeg = ulBase;
            // Round caps: in a closed strip with round connections every segment rounds its end,
            // where the next one starts; in an open strip the first start, the inner joints and
            // the last end are rounded as the flags ask.
            if (bRound)
            {
                if (bClosed && (ulFlags & PRIM_ROUND_CONNECT))
                    ulSeg |= LF_ROUND_END;
                else
                {
                    if (s == 0 && (ulFlags & PRIM_ROUND_START))
                        ulSeg |= LF_ROUND_START;
                    if (s + 1 < uiSegments && (ulFlags & PRIM_ROUND_CONNECT))
                        ulSeg |= LF_ROUND_END;
                    if (s + 1 == uiSegments && (ulFlags & PRIM_ROUND_END))
                        ulSeg |= LF_ROUND_END;
                }
            }
            if (bOrtho)
            {
                DrawLine(kSrc.At2(j), kSrc.At2(i), clCol, ulSeg, vWidth, vWidth);
                continue;
            }
            // 3D strip segments rescale the pattern to their reference length: the ALF_RL value of
            // the start vertex when there is one, else the saved I_LINPATREFLEN.
            ulSeg |= LF_RESCALEPATTERN;
            Gorv_Vector3 a = kSrc.At3(j);
            Gorv_Vector3 b = kSrc.At3(i);
            Vok_Value vStart = 0.0f, vEnd = 0.0f;
            // vStart and vEnd are the fractions of the segment clipped off at its start and at its
            // end.
            const Vok_UInt uiClip = Gorv_Clipper::ZClipLinePara(a, b, vStart, vEnd);
            const Vok_Value vFactor = rkState.GetFloat(Gorv_RenderState::I_LINPATFACTOR);
            Vok_Value vRefLen = vSavedRefLen;
            if (pubRefLen != nullptr && j < uiRefLenCount)
                vRefLen = *(const Vok_Value*)(pubRefLen + (size_t)j * uiRefLenPitch);
            // A hidden segment still moves the pattern offset on by its whole scaled length, so
            // the pattern stays in step on the next visible segment.
            if (uiClip == Gorv_Clipper::CF_NOTVIS)
            {
                if (bPattern)
                    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET,
                                rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET) + vRefLen * vFactor);
                continue;
            }
            // When the clip cuts a segment of a closed strip with round connections, that segment
            // also gets a round start.
            if (bClosed && (ulFlags & PRIM_ROUND_CONNECT) && bRound && (uiClip & Gorv_Clipper::CF_CLIPPED))
                ulSeg |= LF_ROUND_START;
            // The offset moves past the clipped-off front and the reference length shrinks to the
            // visible part; e.g. vStart=0.25, vEnd=0.25 and length 8 give offset +2*factor and
            // length 4, then +2*factor more for the cut-off end below.
            if (bPattern)
            {
                rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET,
                            rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET) + vRefLen * vFactor * vStart);
                const Vok_Value vLen = (1.0f - (vStart + vEnd)) * vRefLen;
                rkState.Set(Gorv_RenderState::I_LINPATREFLEN, vLen);
            }
            Gorv_Vector2 kA, kB;
            Vok_Value vRA = 1.0f, vRB = 1.0f;
            if (fnProject(a, kA, vRA) && fnProject(b, kB, vRB))
                DrawLine(kA, kB, clCol, ulSeg, fnWidth(vRA), fnWidth(vRB));
            if (bPattern && vEnd != 0.0f)
                rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET,
                            rkState.GetFloat(Gorv_RenderState::LINEPATTERNOFFSET) + vEnd * vRefLen * vFactor);
        }
        // Restores the reference length this loop overwrote for each segment.
        if (!bOrtho)
            rkState.Set(Gorv_RenderState::I_LINPATREFLEN, vSavedRefLen);
        break;
    }
    case LINE_LINELIST:
    case LINE_TRILIST:
    case LINE_STRIPE:
    case LINE_FAN:
    {
        // Indexed wireframes put both requested caps on every line.
        Vok_Flag ulLine = ulBase;
        if (ulFlags & PRIM_ROUND_START)
            ulLine |= LF_ROUND_START;
        if (ulFlags & PRIM_ROUND_END)
            ulLine |= LF_ROUND_END;
        for (Vok_UInt k = 0; k < uiLoops; ++k)
        {
            if (uiMode == LINE_LINELIST)
            {
                // Line k uses records 2k and 2k+1; the loop stops at the first pair the buffer
                // does not fully hold.
                if (2 * k + 1 >= kIndex.uiRecords)
                    break;
                fnLine(kIndex.pus[2 * k], kIndex.pus[2 * k + 1], fnColor(k), ulLine);
                continue;
            }
            Vok_UInt a = 0, b = 0, c = 0;
            if (!kIndex.Triangle(k, a, b, c))
                break;
            const Gorv_Color kColor = fnColor(k);
            // Each triangle draws its three edges c-a, a-b and b-c in one colour.
            fnLine(c, a, kColor, ulLine);
            fnLine(a, b, kColor, ulLine);
            fnLine(b, c, kColor, ulLine);
        }
        break;
    }
    case POLY:
    {
        // A non-indexed fill draws all N vertices as one polygon.
        if (N < 3)
            return;
        if (bOrtho)
        {
            Vok_UByte* pubDraw = kSrc.pub;
            Vok_UInt uiDrawPitch = kSrc.uiPitch;
            // The extrude flag moves the vertices it is given: it gets a copy,
            // so that drawing the primitive again does not grow it.
            if (ulBase & PRIM_FILLEDEXTRUDE)
            {
                Vok_UInt uiSharedPitch = 0;
                // The copy goes into the shared projected buffer as 12-byte records with z set to
                // zero.
                if (!Gorv_Primitive::ResizeGlobalProjectedBuffer(N))
                    return;
                Gorv_Coord3D* pkCopy = Gorv_Primitive::GetSharedProjected(uiSharedPitch);
                for (Vok_UInt i = 0; i < N; ++i)
                {
                    const Gorv_Vector2 v = kSrc.At2(i);
                    pkCopy[i].x = v.x;
                    pkCopy[i].y = v.y;
                    pkCopy[i].z = 0.0f;
                }
                pubDraw = (Vok_UByte*)pkCopy;
                uiDrawPitch = 12;
            }
            RenderPrimitivePoly(pubDraw, N, uiDrawPitch, ulBase | POLY_USE_RENDERSTATE, clCol);
            break;
        }
        Vok_UInt uiProjPitch = 0;
        Gorv_Coord3D* pkProjected = Gorv_Primitive::GetSharedProjected(uiProjPitch);
        // Needs the projected buffer grown earlier to at least 2*N records and a count that fits
        // the clipper's 16-bit count.
        if (pkProjected == nullptr || Gorv_Primitive::GetSharedProjectedCount() < 2 * N || N > 0xFFFF)
            return;
        // Copy the source into vectors the z-clipper reads.
        Vok_UInt uiCoordPitch = 0;
        if (!Gorv_Primitive::ResizeGlobalCoordBuffer(N))
            return;
        Gorv_Coord3D* pkIn = Gorv_Primitive::GetSharedCoords(uiCoordPitch);
        // Vertices that came from a matrix transform already lie in the shared coordinate buffer
        // and need no copy.
        if ((Vok_UByte*)pkIn != kSrc.pub)
            for (Vok_UInt i = 0; i < N; ++i)
            {
                const Gorv_Vector3 v = kSrc.At3(i);
                pkIn[i] = {v.x, v.y, v.z};
            }
        Vok_UShort usCount = (Vok_UShort)N;
        // Clips the closed polygon to the depth range into the projected buffer; usCount becomes
        // the clipped vertex count.
        if (Gorv_Clipper::ZClipPolyline((const Gorv_Vector3*)pkIn, (Gorv_Vector3*)pkProjected, usCount, true) ==
            Gorv_Clipper::CF_NOTVIS)
            return;
        // Projects the clipped vertices in place.
        pkPrim->Project3d(m_kPerspective, kCenter, m_vNear, m_vFar, pkProjected, pkProjected, usCount, 0);
        // With culling on, the polygon is drawn only when its orientation test equals whether CW
        // culling is set.
        if (uiCulling != Gorv_RenderState::CULL_NONE &&
            Gorv_Orientation2D_Polygon(usCount, (const Gorv_Vector3*)pkProjected) !=
                (uiCulling == Gorv_RenderState::CULL_CW))
            return;
        RenderPrimitivePoly(pkProjected, usCount, 12, ulBase | POLY_USE_RENDERSTATE, clCol);
        break;
    }
    case POLY_TRILIST:
    case POLY_STRIPE:
    case POLY_FAN:
    {
        for (Vok_UInt k = 0; k < uiLoops; ++k)
        {
            Vok_UInt a = 0, b = 0, c = 0;
            if (!kIndex.Triangle(k, a, b, c))
                break;
            // A triangle with any index past the vertex count is skipped; the rest of the draw
            // goes on.
            if (a >= N || b >= N || c >= N)
                continue;
            const Gorv_Color kColor = fnColor(k);
            if (bOrtho)
            {
                // Orthographic triangles are copied into three 8-byte x/y records and filled
                // directly.
                Gorv_Coord2D akTri[3];
                const Vok_UInt auiIndex[3] = {a, b, c};
                for (int i = 0; i < 3; ++i)
                {
                    const Gorv_Vector2 v = kSrc.At2(auiIndex[i]);
                    akTri[i] = {v.x, v.y};
                }
                RenderPrimitivePoly(akTri, 3, 8, ulBase | POLY_USE_RENDERSTATE, kColor);
                continue;
            }
            const Gorv_Vector3 akIn[3] = {kSrc.At3(a), kSrc.At3(b), kSrc.At3(c)};
            // Room for six vertices, twice the input, to take the clipped polygon.
            Gorv_Vector3 akOut[6];
            Vok_UShort usCount = 3;
            if (Gorv_Clipper::ZClipPolyline(akIn, akOut, usCount, true) == Gorv_Clipper::CF_NOTVIS || usCount < 3)
                continue;
            Gorv_Coord3D akProj[6];
            for (Vok_UInt i = 0; i < usCount; ++i)
                akProj[i] = {akOut[i].x, akOut[i].y, akOut[i].z};
            pkPrim->Project3d(m_kPerspective, kCenter, m_vNear, m_vFar, akProj, akProj, usCount, 0);
            if (uiCulling != Gorv_RenderState::CULL_NONE)
            {
                // 2D cross product of the first two edges, each term divided by 256 to keep the
                // product small; e.g. edges (512,0) and (0,512) give 2*2-0=4.
                Vok_Value c0 = ((akProj[1].x - akProj[0].x) / 256.0f) * ((akProj[2].y - akProj[0].y) / 256.0f) -
                               ((akProj[1].y - akProj[0].y) / 256.0f) * ((akProj[2].x - akProj[0].x) / 256.0f);
                // Odd stripe triangles have reversed winding, so their sign is flipped.
                if (uiMode == POLY_STRIPE && (k & 1))
                    c0 = -c0;
                // CW culling keeps triangles with c0 above zero, CCW culling those with c0 zero or
                // below.
                if (uiCulling == Gorv_RenderState::CULL_CW && !(c0 > 0.0f))
                    continue;
                if (uiCulling == Gorv_RenderState::CULL_CCW && !(c0 <= 0.0f))
                    continue;
            }
            RenderPrimitivePoly(akProj, usCount, 12, ulBase | POLY_USE_RENDERSTATE, kColor);
        }
        break;
    }
    case POINTS:
    {
        for (Vok_UInt k = 0; k < N; ++k)
        {
            // Orthographic points use COLOR1 at the plain size; projected points take per-vertex
            // colours and the depth-scaled size.
            if (bOrtho)
            {
                const Gorv_Vector2 v = kSrc.At2(k);
                DrawDot(v.x, v.y, vWidth, clCol, ulBase);
                continue;
            }
            Gorv_Vector2 kP;
            Vok_Value vRHW = 1.0f;
            if (!fnProject(kSrc.At3(k), kP, vRHW))
                continue;
            DrawDot(kP.x, kP.y, fnWidth(vRHW), fnColor(k), ulBase);
        }
        break;
    }
    default:
        break;
    }
}
