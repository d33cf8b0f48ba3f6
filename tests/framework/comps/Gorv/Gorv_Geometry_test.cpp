// Vectors and matrices of the surface view.
#include <gtest/gtest.h>

#include <cmath>

#include "Gorv_Config.h"
#include "Gorv_Matrix2.h"
#include "Gorv_Matrix3.h"
#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"

namespace
{
// Checks the vector and matrix arithmetic and the shared constants. Unitize returns a unit copy,
// or (1, 0) for a zero, NaN or not-longer-than-tolerance input, and leaves the vector as it was.
// FromEulerAnglesXYZ builds rotations whose z-only form is the usual 2D rotation block. The unit
// vectors, identity matrices and EPSILON hold their values once Gorv::Init has run.
TEST(GorvGeometry, UnitizeFallsBackToTheXAxis)
{
    struct Case
    {
        float x, y, fTolerance;
        float fOutX, fOutY;
    } const akCases[] = {
        {0.0f, 0.0f, 1e-6f, 1.0f, 0.0f},
        {3.0f, 4.0f, 1e-6f, 0.6f, 0.8f},
        {3.0f, 4.0f, 5.0f, 1.0f, 0.0f}, // not longer than the tolerance
        {0.0f, -2.0f, 1e-6f, 0.0f, -1.0f},
        {NAN, 1.0f, 1e-6f, 1.0f, 0.0f},
    };
    for (const Case& k : akCases)
    {
        const Gorv_Vector2 kV(k.x, k.y);
        const Gorv_Vector2 kU = kV.Unitize(k.fTolerance);
        EXPECT_FLOAT_EQ(k.fOutX, kU.x) << k.x << "," << k.y;
        EXPECT_FLOAT_EQ(k.fOutY, kU.y) << k.x << "," << k.y;
        // The vector itself is unchanged.
        if (!std::isnan(k.x))
        {
            EXPECT_EQ(k.x, kV.x);
        }
    }
    // The 2D cross product is x1*y2 - y1*x2: 1 * -2 - 0 * 3 = -2.
    EXPECT_FLOAT_EQ(-2.0f, Gorv_Vector2(1.0f, 0.0f).Cross(Gorv_Vector2(3.0f, -2.0f)));
}

TEST(GorvGeometry, EulerAnglesBuildXTimesYTimesZ)
{
    Gorv_Matrix3 kM;
    kM.FromEulerAnglesXYZ(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_FLOAT_EQ(i == j ? 1.0f : 0.0f, kM[i][j]);

    const float a = 0.5f;
    kM.FromEulerAnglesXYZ(0.0f, 0.0f, a);
    EXPECT_FLOAT_EQ(cosf(a), kM[0][0]);
    EXPECT_FLOAT_EQ(-sinf(a), kM[0][1]);
    EXPECT_FLOAT_EQ(sinf(a), kM[1][0]);
    EXPECT_FLOAT_EQ(1.0f, kM[2][2]);

    // X first: rotating about x by 90 degrees after z turns y into z.
    kM.FromEulerAnglesXYZ(1.5707964f, 0.0f, 0.0f);
    // The matrix is applied as kM * v, with the vector on the right. An x angle of pi/2 alone maps
    // (0, 1, 0) to (0, 0, 1).
    const Gorv_Vector3 kY = kM * Gorv_Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(0.0f, kY.y, 1e-6f);
    EXPECT_NEAR(1.0f, kY.z, 1e-6f);
}

TEST(GorvGeometry, ConstantsAreWrittenByTheLibraryStart)
{
    // The constants are read between Init and Exit, the span in which this test expects the
    // library start to have written them.
    Gorv* pk = Gorv::Init();
    ASSERT_NE(nullptr, pk);
    EXPECT_EQ(1.0f, Gorv_Vector2::UNIT_X.x);
    EXPECT_EQ(1.0f, Gorv_Vector3::UNIT_Z.z);
    EXPECT_EQ(1.0f, Gorv_Matrix3::IDENTITY[2][2]);
    EXPECT_EQ(0.0f, Gorv_Matrix3::IDENTITY[0][2]);
    EXPECT_EQ(1.0f, Gorv_Matrix2::IDENTITY[1][1]);
    EXPECT_FLOAT_EQ(1e-6f, Gorv_Matrix3::EPSILON);
    Gorv::Exit();
}
} // namespace
