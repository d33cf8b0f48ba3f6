// 3x3 float matrix, row-major; vectors multiply as columns on the right.
#ifndef GORV_MATRIX3_H
#define GORV_MATRIX3_H

#include "Gorv_Vector3.h"
#include "Vok_Types.h"

class Gorv_Matrix3
{
public:
    Gorv_Matrix3()
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m_aafEntry[i][j] = 0.0f;
    }
    // Arguments come row by row: fRC lands in row R, column C, so the third argument is row 0,
    // column 2.
    Gorv_Matrix3(Vok_Value f00, Vok_Value f01, Vok_Value f02, Vok_Value f10, Vok_Value f11, Vok_Value f12,
                 Vok_Value f20, Vok_Value f21, Vok_Value f22)
    {
        m_aafEntry[0][0] = f00;
        m_aafEntry[0][1] = f01;
        m_aafEntry[0][2] = f02;
        m_aafEntry[1][0] = f10;
        m_aafEntry[1][1] = f11;
        m_aafEntry[1][2] = f12;
        m_aafEntry[2][0] = f20;
        m_aafEntry[2][1] = f21;
        m_aafEntry[2][2] = f22;
    }

    // Row i.
    Vok_Value* operator[](int i) { return m_aafEntry[i]; }
    // M[i][j] reads row i, column j; i must be 0, 1 or 2.
    const Vok_Value* operator[](int i) const { return m_aafEntry[i]; }

    // Entry (i, j) of the result is row i of this dotted with column j of rkB, so IDENTITY * rkB
    // returns rkB, and A * B generally differs from B * A.
    Gorv_Matrix3 operator*(const Gorv_Matrix3& rkB) const
    {
        Gorv_Matrix3 kR;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                kR.m_aafEntry[i][j] = m_aafEntry[i][0] * rkB.m_aafEntry[0][j] +
                                      m_aafEntry[i][1] * rkB.m_aafEntry[1][j] +
                                      m_aafEntry[i][2] * rkB.m_aafEntry[2][j];
        return kR;
    }
    // rkV is a column vector: each component of the result is one row dotted with it, so IDENTITY
    // times (1,2,3) gives (1,2,3).
    Gorv_Vector3 operator*(const Gorv_Vector3& rkV) const
    {
        return Gorv_Vector3(m_aafEntry[0][0] * rkV.x + m_aafEntry[0][1] * rkV.y + m_aafEntry[0][2] * rkV.z,
                            m_aafEntry[1][0] * rkV.x + m_aafEntry[1][1] * rkV.y + m_aafEntry[1][2] * rkV.z,
                            m_aafEntry[2][0] * rkV.x + m_aafEntry[2][1] * rkV.y + m_aafEntry[2][2] * rkV.z);
    }

    // Rotation X(fYAngle) * Y(fPAngle) * Z(fRAngle), angles in radians.
    void FromEulerAnglesXYZ(Vok_Value fYAngle, Vok_Value fPAngle, Vok_Value fRAngle);

    // Writes the constants; called once by Gorv::Init.
    static void InitGlobals();

    // ZERO and IDENTITY stay all zeros, from the default constructor, until InitGlobals writes
    // them.
    static Gorv_Matrix3 ZERO;
    static Gorv_Matrix3 IDENTITY;
    static Vok_Value EPSILON;

    Vok_Value m_aafEntry[3][3];
};

#endif
