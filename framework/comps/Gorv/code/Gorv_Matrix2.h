// 2x2 float matrix, row-major.
#ifndef GORV_MATRIX2_H
#define GORV_MATRIX2_H

#include "Vok_Types.h"

class Gorv_Matrix2
{
public:
    // All four entries start at zero, which is also what ZERO and IDENTITY hold before
    // InitGlobals.
    Gorv_Matrix2()
    {
        m_aafEntry[0][0] = m_aafEntry[0][1] = m_aafEntry[1][0] = m_aafEntry[1][1] = 0.0f;
    }
    // Arguments come row by row: fRC lands in row R, column C.
    Gorv_Matrix2(Vok_Value f00, Vok_Value f01, Vok_Value f10, Vok_Value f11)
    {
        m_aafEntry[0][0] = f00;
        m_aafEntry[0][1] = f01;
        m_aafEntry[1][0] = f10;
        m_aafEntry[1][1] = f11;
    }

    // Row i.
    Vok_Value* operator[](int i) { return m_aafEntry[i]; }
    // M[i][j] reads row i, column j; i must be 0 or 1.
    const Vok_Value* operator[](int i) const { return m_aafEntry[i]; }

    // Writes the constants; called once by Gorv::Init.
    static void InitGlobals();

    static Gorv_Matrix2 ZERO;
    static Gorv_Matrix2 IDENTITY;
    static Vok_Value EPSILON;

    Vok_Value m_aafEntry[2][2];
};

#endif
