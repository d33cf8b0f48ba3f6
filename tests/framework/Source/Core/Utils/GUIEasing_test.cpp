/*
 * Checks the easing curves against each other and against values worked out by hand. Each entry of
 * akFamilies pairs four curve member pointers with the enum value of that family's in form. One
 * loop over it can then test dispatch through Ease, the mirror link between in and out, the point
 * symmetry of the in-out and out-in forms, and how the half forms are built. Every call uses start
 * 20, change 100 and duration 400, so a curve's value is 20 plus 100 times its fraction of the
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GUIEasing.h"

namespace
{
// Pointer to a const curve member of CGUIEasing that takes time, start, change and duration in
// that order, the same order Ease takes after the type; the tests call it through
// (kEasing.*p)(...).
typedef Vok_Value (CGUIEasing::*Curve_t)(Vok_Value, Vok_Value, Vok_Value, Vok_Value) const;

// One easing family: its name for failure messages, its four curve forms and the enum value of the
// first form.
struct Family
{
    const char* acName;
    Curve_t pIn;
    Curve_t pOut;
    Curve_t pInOut;
    Curve_t pOutIn;
    // The four forms must sit at consecutive enum values in the same order as the pointers,
    // because dispatch is tested as eFirst plus 0 to 3.
    CGUIEasing::EasingType_t eFirst;  // the in form; out, in-out, out-in follow
};

// Ten families in enum order; the symmetry and dispatch tests cover exactly these, with linear
// tested on its own.
const Family akFamilies[] = {
    {"Sine", &CGUIEasing::EaseInSine, &CGUIEasing::EaseOutSine, &CGUIEasing::EaseInOutSine,
     &CGUIEasing::EaseOutInSine, CGUIEasing::EASE_IN_SINE},
    {"Quad", &CGUIEasing::EaseInQuad, &CGUIEasing::EaseOutQuad, &CGUIEasing::EaseInOutQuad,
     &CGUIEasing::EaseOutInQuad, CGUIEasing::EASE_IN_QUAD},
    {"Cubic", &CGUIEasing::EaseInCubic, &CGUIEasing::EaseOutCubic, &CGUIEasing::EaseInOutCubic,
     &CGUIEasing::EaseOutInCubic, CGUIEasing::EASE_IN_CUBIC},
    {"Quart", &CGUIEasing::EaseInQuart, &CGUIEasing::EaseOutQuart, &CGUIEasing::EaseInOutQuart,
     &CGUIEasing::EaseOutInQuart, CGUIEasing::EASE_IN_QUART},
    {"Expo", &CGUIEasing::EaseInExpo, &CGUIEasing::EaseOutExpo, &CGUIEasing::EaseInOutExpo,
     &CGUIEasing::EaseOutInExpo, CGUIEasing::EASE_IN_EXPO},
    {"Quint", &CGUIEasing::EaseInQuint, &CGUIEasing::EaseOutQuint, &CGUIEasing::EaseInOutQuint,
     &CGUIEasing::EaseOutInQuint, CGUIEasing::EASE_IN_QUINT},
    {"Circular", &CGUIEasing::EaseInCircular, &CGUIEasing::EaseOutCircular, &CGUIEasing::EaseInOutCircular,
     &CGUIEasing::EaseOutInCircular, CGUIEasing::EASE_IN_CIRC},
    {"Elastic", &CGUIEasing::EaseInElastic, &CGUIEasing::EaseOutElastic, &CGUIEasing::EaseInOutElastic,
     &CGUIEasing::EaseOutInElastic, CGUIEasing::EASE_IN_ELASTIC},
    {"Back", &CGUIEasing::EaseInBack, &CGUIEasing::EaseOutBack, &CGUIEasing::EaseInOutBack,
     &CGUIEasing::EaseOutInBack, CGUIEasing::EASE_IN_BACK},
    {"Bounce", &CGUIEasing::EaseInBounce, &CGUIEasing::EaseOutBounce, &CGUIEasing::EaseInOutBounce,
     &CGUIEasing::EaseOutInBounce, CGUIEasing::EASE_IN_BOUNCE},
};

// Start value b; a fraction f of the change gives 20 + 100 * f.
const Vok_Value cvB = 20.0f;
const Vok_Value cvC = 100.0f;
// Duration d; the test times are fractions of it, for example 0.3 * 400 = 120.
const Vok_Value cvD = 400.0f;
// Absolute tolerance in value units, so with a change of 100 it allows a fraction error of 1e-5.
const Vok_Value cvTolerance = 1e-3f;

// Casts any int to the one-byte type, including values with no named enumerator, so the tests can
// feed unknown types such as 42 or 200.
CGUIEasing::EasingType_t Type(int iValue)
{
    return static_cast<CGUIEasing::EasingType_t>(iValue);
}
}  // namespace

TEST(CGUIEasing, TypeValuesFollowTheFamilyOrder)
{
    // The one-byte values are streamed with animations.
    EXPECT_EQ(CGUIEasing::EASE_LINEAR, 1);
    // Linear is 1 and the sine forms run from 2 to 5, so the families take four values each: expo
    // in at 18, circ in at 26, the last bounce form at 41, and the count 42 one past it.
    EXPECT_EQ(CGUIEasing::EASE_OUT_IN_SINE, 5);
    EXPECT_EQ(CGUIEasing::EASE_IN_EXPO, 18);
    EXPECT_EQ(CGUIEasing::EASE_IN_CIRC, 26);
    EXPECT_EQ(CGUIEasing::EASE_OUT_IN_BOUNCE, 41);
    EXPECT_EQ(CGUIEasing::EASE_NUM_OF, 42);
    // A one-byte type keeps the streamed values within 0 to 255.
    EXPECT_EQ(sizeof(CGUIEasing::EasingType_t), 1u);
}

TEST(CGUIEasing, EaseClampsTheTimeToStartAndEndValues)
{
    CGUIEasing kEasing;
    // Covers every named curve, linear through out-in bounce, but not EASE_NONE.
    for (int iType = 1; iType <= 41; ++iType)
    {
        // A time of -50 is clamped to 0 and gives the start, 20; a time of 450 is clamped to 400
        // and gives 20 + 100 = 120.
        EXPECT_NEAR(kEasing.Ease(Type(iType), -50.0f, cvB, cvC, cvD), cvB, cvTolerance) << "type " << iType;
        EXPECT_NEAR(kEasing.Ease(Type(iType), 0.0f, cvB, cvC, cvD), cvB, cvTolerance) << "type " << iType;
        EXPECT_NEAR(kEasing.Ease(Type(iType), cvD + 50.0f, cvB, cvC, cvD), cvB + cvC, cvTolerance)
            << "type " << iType;
        // The call operator must give the same end value as Ease.
        EXPECT_NEAR(kEasing(Type(iType), cvD, cvB, cvC, cvD), cvB + cvC, cvTolerance) << "type " << iType;
        // A NaN time counts as the start.
        EXPECT_NEAR(kEasing.Ease(Type(iType), std::numeric_limits<float>::quiet_NaN(), cvB, cvC, cvD), cvB,
                    cvTolerance)
            << "type " << iType;
        // No duration: the start value, exactly.
        EXPECT_EQ(kEasing.Ease(Type(iType), 10.0f, cvB, cvC, 0.0f), cvB) << "type " << iType;
        // A negative duration is treated like zero: the start value with no curve evaluated,
        // compared exactly rather than within the tolerance.
        EXPECT_EQ(kEasing.Ease(Type(iType), 10.0f, cvB, cvC, -5.0f), cvB) << "type " << iType;
    }
}

TEST(CGUIEasing, NoneGivesTheStartAndUnknownTypesTheClampedTime)
{
    CGUIEasing kEasing;
    // EASE_NONE returns the start even mid-way, at 150 of 400, and even with no duration.
    EXPECT_EQ(kEasing.Ease(CGUIEasing::EASE_NONE, 150.0f, cvB, cvC, cvD), cvB);
    EXPECT_EQ(kEasing.Ease(CGUIEasing::EASE_NONE, 150.0f, cvB, cvC, 0.0f), cvB);
    // For a type that names no curve, Ease returns the time clamped to 0 and the duration: 150
    // stays 150, -3 becomes 0 and 900 becomes 400.
    EXPECT_EQ(kEasing.Ease(Type(42), 150.0f, cvB, cvC, cvD), 150.0f);
    EXPECT_EQ(kEasing.Ease(Type(200), -3.0f, cvB, cvC, cvD), 0.0f);
    EXPECT_EQ(kEasing.Ease(Type(255), 900.0f, cvB, cvC, cvD), cvD);
}

TEST(CGUIEasing, EaseDispatchesToTheNamedCurve)
{
    CGUIEasing kEasing;
    // 0.3 of the duration, 120, lies inside both halves of every curve's range.
    const Vok_Value vT = 0.3f * cvD;
    EXPECT_EQ(kEasing.Ease(CGUIEasing::EASE_LINEAR, vT, cvB, cvC, cvD), kEasing.EasingLinear(vT, cvB, cvC, cvD));
    for (const Family& rkFamily : akFamilies)
    {
        const Curve_t apCurves[] = {rkFamily.pIn, rkFamily.pOut, rkFamily.pInOut, rkFamily.pOutIn};
        for (int iForm = 0; iForm < 4; ++iForm)
        {
            // The type for form iForm is eFirst + iForm; for sine, 2 + 3 = 5 is out-in, matching
            // the enum check above. Exact equality is required because Ease must call the same
            // curve.
            EXPECT_EQ(kEasing.Ease(Type(rkFamily.eFirst + iForm), vT, cvB, cvC, cvD),
                      (kEasing.*apCurves[iForm])(vT, cvB, cvC, cvD))
                << rkFamily.acName << " form " << iForm;
        }
    }
}

TEST(CGUIEasing, OutIsInMirroredAndTheTwoHalfFormsAreSymmetric)
{
    CGUIEasing kEasing;
    // Fractions on both sides of the middle, including 0.5 itself, where the mirror time equals
    // the time.
    const Vok_Value avU[] = {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.77f, 0.9f};
    for (const Family& rkFamily : akFamilies)
    {
        for (Vok_Value vU : avU)
        {
            const Vok_Value vT = vU * cvD;
            // Mirror time d - t; for u = 0.1 it is 400 - 40 = 360.
            const Vok_Value vMirror = cvD - vT;
            // out(t) = b + c - (in(d - t) - b)
            EXPECT_NEAR((kEasing.*rkFamily.pOut)(vT, cvB, cvC, cvD),
                        cvB + cvC - ((kEasing.*rkFamily.pIn)(vMirror, cvB, cvC, cvD) - cvB), cvTolerance)
                << rkFamily.acName << " u " << vU;
            // in-out and out-in are point-symmetric about the middle.
            EXPECT_NEAR((kEasing.*rkFamily.pInOut)(vT, cvB, cvC, cvD) +
                            (kEasing.*rkFamily.pInOut)(vMirror, cvB, cvC, cvD),
                        2.0f * cvB + cvC, cvTolerance)
                << rkFamily.acName << " in-out u " << vU;
            // For u = 0.25 the out-in values at 100 and 300 must add up to 2 * 20 + 100 = 140.
            EXPECT_NEAR((kEasing.*rkFamily.pOutIn)(vT, cvB, cvC, cvD) +
                            (kEasing.*rkFamily.pOutIn)(vMirror, cvB, cvC, cvD),
                        2.0f * cvB + cvC, cvTolerance)
                << rkFamily.acName << " out-in u " << vU;
        }
        // The half forms are the in and out curves run at double speed.
        const Vok_Value vQuarter = cvD / 4.0f;
        // At a quarter of the duration, out-in equals the out curve at its own half way when run
        // over half the change, 50.
        EXPECT_NEAR((kEasing.*rkFamily.pOutIn)(vQuarter, cvB, cvC, cvD),
                    (kEasing.*rkFamily.pOut)(cvD / 2.0f, cvB, cvC / 2.0f, cvD), cvTolerance)
            << rkFamily.acName;
        // At three quarters, out-in equals the in curve at its half way, starting from the middle
        // value 70 and running over the other half of the change.
        EXPECT_NEAR((kEasing.*rkFamily.pOutIn)(3.0f * vQuarter, cvB, cvC, cvD),
                    (kEasing.*rkFamily.pIn)(cvD / 2.0f, cvB + cvC / 2.0f, cvC / 2.0f, cvD), cvTolerance)
            << rkFamily.acName;
        // (Elastic and back use other constants in their in-out forms.)
        if ((rkFamily.pIn != &CGUIEasing::EaseInElastic) && (rkFamily.pIn != &CGUIEasing::EaseInBack))
        {
            // In-out at a quarter is half of what the in curve reaches at its own half way: for
            // quad, in at 200 gives 45, so in-out at 100 gives 20 + 25 / 2 = 32.5.
            EXPECT_NEAR((kEasing.*rkFamily.pInOut)(vQuarter, cvB, cvC, cvD),
                        cvB + ((kEasing.*rkFamily.pIn)(cvD / 2.0f, cvB, cvC, cvD) - cvB) / 2.0f, cvTolerance)
                << rkFamily.acName;
        }
    }
}

TEST(CGUIEasing, ValuesAtKnownPoints)
{
    CGUIEasing kEasing;
    const Vok_Value vHalf = cvD / 2.0f;
    const Vok_Value vQuarter = cvD / 4.0f;
    // One checked point: a curve, a time and the expected fraction of the change, kept in double
    // so the reference maths loses no precision before the comparison.
    struct Case
    {
        CGUIEasing::EasingType_t eType;
        Vok_Value vTime;
        double dFraction;  // of the change
    };
    const Case akCases[] = {
        {CGUIEasing::EASE_LINEAR, vQuarter, 0.25},
        {CGUIEasing::EASE_IN_SINE, vHalf, 1.0 - std::cos(M_PI / 4.0)},
        {CGUIEasing::EASE_OUT_SINE, vHalf, std::sin(M_PI / 4.0)},
        {CGUIEasing::EASE_IN_OUT_SINE, vQuarter, (1.0 - std::cos(M_PI / 4.0)) / 2.0},
        {CGUIEasing::EASE_IN_QUAD, vHalf, 0.25},
        {CGUIEasing::EASE_OUT_QUAD, vHalf, 0.75},
        {CGUIEasing::EASE_IN_OUT_QUAD, 3.0f * vQuarter, 0.875},
        {CGUIEasing::EASE_IN_CUBIC, vHalf, 0.125},
        {CGUIEasing::EASE_OUT_CUBIC, vHalf, 0.875},
        {CGUIEasing::EASE_IN_OUT_CUBIC, vQuarter, 0.0625},
        {CGUIEasing::EASE_IN_QUART, vHalf, 0.0625},
        {CGUIEasing::EASE_OUT_QUART, vHalf, 0.9375},
        {CGUIEasing::EASE_IN_QUINT, vHalf, 0.03125},
        {CGUIEasing::EASE_OUT_QUINT, vHalf, 0.96875},
        {CGUIEasing::EASE_IN_EXPO, vHalf, 1.0 / 32.0},
        {CGUIEasing::EASE_OUT_EXPO, vHalf, 1.0 - 1.0 / 32.0},
        {CGUIEasing::EASE_IN_OUT_EXPO, vQuarter, 1.0 / 64.0},
        {CGUIEasing::EASE_IN_CIRC, vHalf, 1.0 - std::sqrt(0.75)},
        {CGUIEasing::EASE_OUT_CIRC, vHalf, std::sqrt(0.75)},
        {CGUIEasing::EASE_IN_OUT_CIRC, vQuarter, (1.0 - std::sqrt(0.75)) / 2.0},
        {CGUIEasing::EASE_OUT_BOUNCE, vHalf, 7.5625 * (0.5 - 0.54545456) * (0.5 - 0.54545456) + 0.75},
        {CGUIEasing::EASE_OUT_BOUNCE, 0.2f * cvD, 7.5625 * 0.04},
        {CGUIEasing::EASE_OUT_BOUNCE, 0.85f * cvD, 7.5625 * (0.85 - 0.8181818) * (0.85 - 0.8181818) + 0.9375},
        {CGUIEasing::EASE_OUT_BOUNCE, 0.95f * cvD, 7.5625 * (0.95 - 0.95454544) * (0.95 - 0.95454544) + 0.984375},
        {CGUIEasing::EASE_IN_BACK, vHalf, -0.0876975},
        {CGUIEasing::EASE_OUT_BACK, vHalf, 1.0876975},
        {CGUIEasing::EASE_IN_OUT_ELASTIC, vHalf, 0.5},
        {CGUIEasing::EASE_IN_OUT_BACK, vHalf, 0.5},
        {CGUIEasing::EASE_OUT_IN_QUAD, vHalf, 0.5},
    };
    for (const Case& rkCase : akCases)
    {
        // Expected value is b + c * fraction; for in-cubic at 200 that is 20 + 100 * 0.125 = 32.5,
        // and for in-out quad at 300 it is 20 + 87.5 = 107.5. The in-back and out-back fractions
        // lie below 0 and above 1 because those curves overshoot.
        EXPECT_NEAR(kEasing.Ease(rkCase.eType, rkCase.vTime, cvB, cvC, cvD), cvB + cvC * rkCase.dFraction,
                    cvTolerance)
            << "type " << static_cast<int>(rkCase.eType) << " t " << rkCase.vTime;
    }
    // The exponential curves hit their ends exactly.
    EXPECT_EQ(kEasing.EaseInExpo(0.0f, cvB, cvC, cvD), cvB);
    // Exact equality, not the tolerance: the expo curves must return the start and end values
    // themselves at the end times.
    EXPECT_EQ(kEasing.EaseOutExpo(cvD, cvB, cvC, cvD), cvB + cvC);
    EXPECT_EQ(kEasing.EaseInOutExpo(0.0f, cvB, cvC, cvD), cvB);
    EXPECT_EQ(kEasing.EaseInOutExpo(cvD, cvB, cvC, cvD), cvB + cvC);
    // The elastic curves overshoot inside the duration.
    EXPECT_GT(kEasing.EaseOutElastic(0.1f * cvD, cvB, cvC, cvD), cvB + cvC);
    // Near the end the in-elastic curve dips below the start, 20, mirroring out-elastic passing
    // above 120 near its beginning.
    EXPECT_LT(kEasing.EaseInElastic(0.9f * cvD, cvB, cvC, cvD), cvB);
}
