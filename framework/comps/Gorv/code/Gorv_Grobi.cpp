// Ellipse, arc and ring outlines.
#include "Gorv_Grobi.h"

#include <cmath>

#include "Gorv_Primitive.h"
#include "Gorv_Screen.h"

namespace
{
// Pi over 180: the factor that turns degrees into radians.
const Vok_Value cvDegToRad = 0.017453292f;

// The primitive to fill with usCount 2D vertices, locked for writing; null
// when there is none or its coordinates cannot be held.
Gorv_Coord2D* Prepare(Gorv_Screen* pScreen, Gorv_Primitive*& rpkPrimitive, Vok_UShort usCount)
{
    // An existing primitive is reused and resized; otherwise the screen makes one. With neither,
    // the result is null.
    if (rpkPrimitive != nullptr)
        rpkPrimitive->ResizeCoordBuffer(usCount);
    else if (pScreen != nullptr)
        rpkPrimitive = pScreen->CreatePrimitive(Gorv_Primitive::CLF_XY, usCount, 0);
    if (rpkPrimitive == nullptr)
        return nullptr;
    // Callers write a packed Gorv_Coord2D array, so the buffer's stride must equal that struct and
    // it must hold usCount entries.
    if (rpkPrimitive->GetPitch(Gorv_Primitive::BT_COORD) != sizeof(Gorv_Coord2D) ||
        rpkPrimitive->GetCount(Gorv_Primitive::BT_COORD) < usCount)
        return nullptr;
    return (Gorv_Coord2D*)rpkPrimitive->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_READWRITE);
}

// The point of angle t (radians) on the ellipse of half sizes a, b about
// (cx, cy), turned by the rotation whose cosine and sine are given.
Gorv_Coord2D Point(Vok_Value cx, Vok_Value cy, Vok_Value a, Vok_Value b, Vok_Value t, bool bRotate, Vok_Value vCosR,
                   Vok_Value vSinR)
{
    const Vok_Value c = cosf(t);
    const Vok_Value s = sinf(t);
    // Y is subtracted because screen y grows downward, so rising angles run counter-clockwise on
    // the screen.
    if (!bRotate)
        return {cx + a * c, cy - b * s};
    return {cx + a * c * vCosR + b * s * vSinR, cy + a * c * vSinR - b * s * vCosR};
}
} // namespace

Gorv_Primitive* Gorv_Grobi::CreateEllipse(Gorv_Screen* pScreen, const Gorv_GROBI_RECT& rsArcRect, Vok_UInt fArcType,
                                          Vok_UShort usVertices, Vok_Value vStartAngle, Vok_Value vEndAngle,
                                          Vok_Value vRotAngle, Gorv_Primitive* pkExistingPrimitive)
{
    // The half sizes and centre come from the larger corner: x1 = 10, x2 = 30 gives a = 10 and cx
    // = 30 - 10 = 20.
    const Vok_Value a = fabsf(rsArcRect.x1 - rsArcRect.x2) / 2.0f;
    const Vok_Value b = fabsf(rsArcRect.y1 - rsArcRect.y2) / 2.0f;
    const Vok_Value cx = (rsArcRect.x1 > rsArcRect.x2 ? rsArcRect.x1 : rsArcRect.x2) - a;
    const Vok_Value cy = (rsArcRect.y1 > rsArcRect.y2 ? rsArcRect.y1 : rsArcRect.y2) - b;
    // The angles are ordered so the sweep is never negative; a start above the end sweeps the same
    // range.
    const Vok_Value lo = vStartAngle < vEndAngle ? vStartAngle : vEndAngle;
    const Vok_Value hi = vStartAngle < vEndAngle ? vEndAngle : vStartAngle;
    // No vertices at all would divide by zero: one step covers the sweep.
    const Vok_Value vStep = (hi - lo) / (Vok_Value)(usVertices != 0 ? usVertices : 1) * cvDegToRad;
    const Vok_Value vFirst = lo * cvDegToRad;
    const Vok_Value vRot = vRotAngle * cvDegToRad;
    // A sweep that is a whole multiple of 360 degrees is a full ellipse and gets no closing
    // points, for example 0 to 360.
    const bool bPartial = fmodf(hi - lo, 360.0f) != 0.0f;

    // Both ends of the sweep are included, giving usVertices + 1 points. Endpoint closing repeats
    // the first point, and midpoint closing adds the centre at both ends: 16 vertices give 19.
    Vok_UInt uiCount = (Vok_UInt)usVertices + 1;
    if (fArcType == ARC_ENDPOINT_CLOSED && bPartial)
        uiCount = (Vok_UInt)usVertices + 2;
    else if (fArcType == ARC_MIDPOINT_CLOSED && bPartial)
        uiCount = (Vok_UInt)usVertices + 3;
    // When the count exceeds 16 bits, the existing primitive is returned untouched.
    if (uiCount > 0xFFFF)
        return pkExistingPrimitive;

    Gorv_Primitive* pkPrimitive = pkExistingPrimitive;
    Gorv_Coord2D* pk = Prepare(pScreen, pkPrimitive, (Vok_UShort)uiCount);
    // A primitive made here but not lockable is still returned, so the caller owns it.
    if (pk == nullptr)
        return pkPrimitive;
    const bool bRotate = vRot != 0.0f;
    const Vok_Value vCosR = cosf(vRot);
    const Vok_Value vSinR = sinf(vRot);
    Vok_UInt n = 0;
    if (fArcType == ARC_MIDPOINT_CLOSED && bPartial)
        pk[n++] = {cx, cy};
    // With usVertices 0, the loop writes one point at the start angle.
    for (Vok_UInt i = 0; i <= usVertices; ++i)
        pk[n++] = Point(cx, cy, a, b, vFirst + vStep * (Vok_Value)i, bRotate, vCosR, vSinR);
    if (fArcType == ARC_MIDPOINT_CLOSED && bPartial)
        pk[n++] = {cx, cy};
    else if (fArcType == ARC_ENDPOINT_CLOSED && bPartial)
        pk[n++] = pk[0];
    // The coordinates are unlocked only after every point is written.
    pkPrimitive->Unlock(Gorv_Primitive::BT_COORD);
    return pkPrimitive;
}

// The arc type is not read: a ring is always closed by repeating its first point.
Gorv_Primitive* Gorv_Grobi::CreateRing(Gorv_Screen* pScreen, const Gorv_GROBI_RECT& rsArcRect, Vok_UInt /*fArcType*/,
                                       Vok_UShort usVertices, Vok_Value vRingWidth, Vok_Value vStartAngle,
                                       Vok_Value vEndAngle, Vok_Value vRotAngle, Gorv_Primitive* pkExistingPrimitive)
{
    const Vok_Value a = fabsf(rsArcRect.x1 - rsArcRect.x2) / 2.0f;
    const Vok_Value b = fabsf(rsArcRect.y1 - rsArcRect.y2) / 2.0f;
    const Vok_Value cx = (rsArcRect.x1 > rsArcRect.x2 ? rsArcRect.x1 : rsArcRect.x2) - a;
    const Vok_Value cy = (rsArcRect.y1 > rsArcRect.y2 ? rsArcRect.y1 : rsArcRect.y2) - b;
    const Vok_Value ai = a - vRingWidth;
    const Vok_Value bi = b - vRingWidth;
    const Vok_Value lo = vStartAngle < vEndAngle ? vStartAngle : vEndAngle;
    const Vok_Value hi = vStartAngle < vEndAngle ? vEndAngle : vStartAngle;
    const Vok_Value vStep = (hi - lo) / (Vok_Value)(usVertices != 0 ? usVertices : 1) * cvDegToRad;
    const Vok_Value vLo = lo * cvDegToRad;
    const Vok_Value vHi = hi * cvDegToRad;
    const Vok_Value vRot = vRotAngle * cvDegToRad;
    // The count is taken as 16 bits, as the primitive holds it.
    const Vok_UShort usCount = (Vok_UShort)((Vok_UInt)usVertices * 2 + 3);
    // The untruncated sum is checked here; usCount is only used once this check passes.
    if ((Vok_UInt)usVertices * 2 + 3 > 0xFFFF)
        return pkExistingPrimitive;

    Gorv_Primitive* pkPrimitive = pkExistingPrimitive;
    Gorv_Coord2D* pk = Prepare(pScreen, pkPrimitive, usCount);
    if (pk == nullptr)
        return pkPrimitive;
    const bool bRotate = vRot != 0.0f;
    const Vok_Value vCosR = cosf(vRot);
    const Vok_Value vSinR = sinf(vRot);
    Vok_UInt n = 0;
    // The outer arc runs from lo to hi and the inner arc runs back from hi to lo, so the outline
    // is one loop: 8 vertices give 9 + 9 + 1 = 19 points.
    for (Vok_UInt i = 0; i <= usVertices; ++i)
        pk[n++] = Point(cx, cy, a, b, vLo + vStep * (Vok_Value)i, bRotate, vCosR, vSinR);
    for (Vok_UInt i = 0; i <= usVertices; ++i)
        pk[n++] = Point(cx, cy, ai, bi, vHi - vStep * (Vok_Value)i, bRotate, vCosR, vSinR);
    pk[n++] = pk[0];
    pkPrimitive->Unlock(Gorv_Primitive::BT_COORD);
    return pkPrimitive;
}
