// 2D vector constants and normalisation.
#include "Gorv_Vector2.h"

Gorv_Vector2 Gorv_Vector2::ZERO;
Gorv_Vector2 Gorv_Vector2::UNIT_X;
Gorv_Vector2 Gorv_Vector2::UNIT_Y;

void Gorv_Vector2::InitGlobals()
{
    ZERO = Gorv_Vector2(0.0f, 0.0f);
    UNIT_X = Gorv_Vector2(1.0f, 0.0f);
    UNIT_Y = Gorv_Vector2(0.0f, 1.0f);
}

Gorv_Vector2 Gorv_Vector2::Unitize(Vok_Value fTolerance) const
{
    const Vok_Value fLength = sqrtf(x * x + y * y);
    // A NaN length fails the comparison as well.
    if (fTolerance < fLength)
    {
        const Vok_Value fInv = 1.0f / fLength;
        return Gorv_Vector2(x * fInv, y * fInv);
    }
    return Gorv_Vector2(1.0f, 0.0f);
}
