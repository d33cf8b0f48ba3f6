// 2x2 matrix constants.
#include "Gorv_Matrix2.h"

Gorv_Matrix2 Gorv_Matrix2::ZERO;
Gorv_Matrix2 Gorv_Matrix2::IDENTITY;
Vok_Value Gorv_Matrix2::EPSILON = 1e-6f;

// Until this runs, IDENTITY holds the default constructor's zeros; ZERO and EPSILON already hold
// their values.
void Gorv_Matrix2::InitGlobals()
{
    ZERO = Gorv_Matrix2(0.0f, 0.0f, 0.0f, 0.0f);
    IDENTITY = Gorv_Matrix2(1.0f, 0.0f, 0.0f, 1.0f);
    EPSILON = 1e-6f;
}
