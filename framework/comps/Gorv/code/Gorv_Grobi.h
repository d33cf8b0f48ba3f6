// The outline builder: ellipses, elliptic arcs and rings as 2D vertex lists in
// a primitive, for DrawPrimitive. Angles are in degrees and run
// counter-clockwise on the screen from the 3 o'clock direction; the rotation
// turns the figure clockwise on the screen.
#ifndef GORV_GROBI_H
#define GORV_GROBI_H

#include "Vok_Types.h"

class Gorv_Screen;
class Gorv_Primitive;

// Two opposite corners of a bounding box, in any order.
struct Gorv_GROBI_RECT
{
    Vok_Value x1;
    Vok_Value y1;
    Vok_Value x2;
    Vok_Value y2;
};

class Gorv_Grobi
{
public:
    enum ARC_TYPE
    {
        ARC_OPEN = 0,
        ARC_MIDPOINT_CLOSED = 1,
        ARC_ENDPOINT_CLOSED = 2
    };

    // Fills pkExistingPrimitive (resized) or a new primitive of the screen;
    // the caller owns and releases the result. Null when no primitive can be
    // had.
    static Gorv_Primitive* CreateEllipse(Gorv_Screen* pScreen, const Gorv_GROBI_RECT& rsArcRect, Vok_UInt fArcType,
                                         Vok_UShort usVertices, Vok_Value vStartAngle, Vok_Value vEndAngle,
                                         Vok_Value vRotAngle, Gorv_Primitive* pkExistingPrimitive = nullptr);
    // The outer arc from the start to the end angle, the inner arc (the half
    // sizes less vRingWidth) back, and the first outer point again.
    static Gorv_Primitive* CreateRing(Gorv_Screen* pScreen, const Gorv_GROBI_RECT& rsArcRect, Vok_UInt fArcType,
                                      Vok_UShort usVertices, Vok_Value vRingWidth, Vok_Value vStartAngle,
                                      Vok_Value vEndAngle, Vok_Value vRotAngle,
                                      Gorv_Primitive* pkExistingPrimitive = nullptr);
};

#endif
