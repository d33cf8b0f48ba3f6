// 3D float vector and the plain 3D vertex record of vertex buffers.
#ifndef GORV_VECTOR3_H
#define GORV_VECTOR3_H

#include <cmath>

#include "Vok_Types.h"

// A vertex as stored in buffers: 12 bytes, x, y, z.
struct Gorv_Coord3D
{
    Vok_Value x;
    Vok_Value y;
    Vok_Value z;
};

class Gorv_Vector3
{
public:
    Gorv_Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    Gorv_Vector3(Vok_Value fX, Vok_Value fY, Vok_Value fZ) : x(fX), y(fY), z(fZ) {}

    Gorv_Vector3 operator+(const Gorv_Vector3& rkV) const { return Gorv_Vector3(x + rkV.x, y + rkV.y, z + rkV.z); }
    Gorv_Vector3 operator-(const Gorv_Vector3& rkV) const { return Gorv_Vector3(x - rkV.x, y - rkV.y, z - rkV.z); }
    Gorv_Vector3 operator*(Vok_Value fScale) const { return Gorv_Vector3(x * fScale, y * fScale, z * fScale); }
    Vok_Value& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    Vok_Value operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    Vok_Value Length() const { return sqrtf(x * x + y * y + z * z); }

    // Writes the constants; called once by Gorv::Init.
    static void InitGlobals();

    static Gorv_Vector3 ZERO;
    static Gorv_Vector3 UNIT_X;
    static Gorv_Vector3 UNIT_Y;
    static Gorv_Vector3 UNIT_Z;

    Vok_Value x;
    Vok_Value y;
    Vok_Value z;
};

#endif
