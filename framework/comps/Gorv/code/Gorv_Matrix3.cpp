// 3x3 matrix constants and the Euler-angle rotation.
#include "Gorv_Matrix3.h"

#include <cmath>

Gorv_Matrix3 Gorv_Matrix3::ZERO;
Gorv_Matrix3 Gorv_Matrix3::IDENTITY;
Vok_Value Gorv_Matrix3::EPSILON = 1e-6f;

// Until this runs, IDENTITY holds zeros from the default constructor.
void Gorv_Matrix3::InitGlobals()
{
    ZERO = Gorv_Matrix3(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    IDENTITY = Gorv_Matrix3(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EPSILON = 1e-6f;
}

void Gorv_Matrix3::FromEulerAnglesXYZ(Vok_Value fYAngle, Vok_Value fPAngle, Vok_Value fRAngle)
{
    Vok_Value fCos = cosf(fYAngle);
    Vok_Value fSin = sinf(fYAngle);
    // Rotation about X by fYAngle: with the other angles zero, (0,1,0) goes to (0, cos, sin).
    const Gorv_Matrix3 kX(1.0f, 0.0f, 0.0f, 0.0f, fCos, -fSin, 0.0f, fSin, fCos);

    fCos = cosf(fPAngle);
    fSin = sinf(fPAngle);
    const Gorv_Matrix3 kY(fCos, 0.0f, fSin, 0.0f, 1.0f, 0.0f, -fSin, 0.0f, fCos);

    fCos = cosf(fRAngle);
    fSin = sinf(fRAngle);
    const Gorv_Matrix3 kZ(fCos, -fSin, 0.0f, fSin, fCos, 0.0f, 0.0f, 0.0f, 1.0f);

    // The product X*(Y*Z) applied to a column vector rotates about Z first, then Y, then X;
    // reordering the factors changes the result.
    const Gorv_Matrix3 kT = kY * kZ;
    *this = kX * kT;
}
