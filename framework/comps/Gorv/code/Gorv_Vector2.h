// 2D float vector and the plain 2D vertex record of vertex buffers.
#ifndef GORV_VECTOR2_H
#define GORV_VECTOR2_H

#include <cmath>

#include "Vok_Types.h"

// A vertex as stored in buffers: 8 bytes, x then y.
struct Gorv_Coord2D
{
    Vok_Value x;
    Vok_Value y;
};

class Gorv_Vector2
{
public:
    Gorv_Vector2() : x(0.0f), y(0.0f) {}
    Gorv_Vector2(Vok_Value fX, Vok_Value fY) : x(fX), y(fY) {}

    Gorv_Vector2 operator+(const Gorv_Vector2& rkV) const { return Gorv_Vector2(x + rkV.x, y + rkV.y); }
    Gorv_Vector2 operator-(const Gorv_Vector2& rkV) const { return Gorv_Vector2(x - rkV.x, y - rkV.y); }
    Gorv_Vector2 operator*(Vok_Value fScale) const { return Gorv_Vector2(x * fScale, y * fScale); }
    Vok_Value& operator[](int i) { return i == 0 ? x : y; }
    Vok_Value operator[](int i) const { return i == 0 ? x : y; }

    Vok_Value Length() const { return sqrtf(x * x + y * y); }
    // The z component of the 3D cross product.
    Vok_Value Cross(const Gorv_Vector2& rkV) const { return x * rkV.y - y * rkV.x; }
    // The vector scaled to length 1; UNIT_X when it is not longer than fTolerance.
    Gorv_Vector2 Unitize(Vok_Value fTolerance) const;

    // Writes the constants; called once by Gorv::Init.
    static void InitGlobals();

    static Gorv_Vector2 ZERO;
    static Gorv_Vector2 UNIT_X;
    static Gorv_Vector2 UNIT_Y;

    Vok_Value x;
    Vok_Value y;
};

#endif
