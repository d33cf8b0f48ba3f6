// 3D vector constants.
#include "Gorv_Vector3.h"

Gorv_Vector3 Gorv_Vector3::ZERO;
Gorv_Vector3 Gorv_Vector3::UNIT_X;
Gorv_Vector3 Gorv_Vector3::UNIT_Y;
Gorv_Vector3 Gorv_Vector3::UNIT_Z;

// Until this runs, the constants hold the zeros of their default constructor, so the unit vectors
// read as zero.
void Gorv_Vector3::InitGlobals()
{
    ZERO = Gorv_Vector3(0.0f, 0.0f, 0.0f);
    UNIT_X = Gorv_Vector3(1.0f, 0.0f, 0.0f);
    UNIT_Y = Gorv_Vector3(0.0f, 1.0f, 0.0f);
    UNIT_Z = Gorv_Vector3(0.0f, 0.0f, 1.0f);
}
