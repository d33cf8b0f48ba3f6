// Easing curves: turn the time since an animation's start into its current
// value, given the start value, the total change and the duration. All
// arithmetic is single precision.
#ifndef GUIEASING_H
#define GUIEASING_H

#include "Vok_Types.h"

// Holds no data, so every result depends only on the arguments. Ease and operator() are virtual,
// and operator() forwards to Ease, so a subclass that overrides Ease changes what callers of
// either one get.
class CGUIEasing
{
public:
    // After EASE_NONE and EASE_LINEAR come ten families of four, each in the order In, Out, InOut,
    // OutIn, so type = 2 + 4 × family + variant. For example, cubic is family index 2: 2 + 8 = 10
    // gives EASE_IN_CUBIC, and 10 + 3 = 13 gives EASE_OUT_IN_CUBIC. The families are not ordered
    // by power: expo (18) sits between quart and quint.
    enum EasingType_t : Vok_UByte
    {
        // Holds the value at vBegin for the whole animation, so it never reaches vBegin + vChange,
        // even at the end.
        EASE_NONE = 0,
        EASE_LINEAR = 1,
        EASE_IN_SINE = 2,
        EASE_OUT_SINE = 3,
        EASE_IN_OUT_SINE = 4,
        EASE_OUT_IN_SINE = 5,
        EASE_IN_QUAD = 6,
        EASE_OUT_QUAD = 7,
        EASE_IN_OUT_QUAD = 8,
        EASE_OUT_IN_QUAD = 9,
        EASE_IN_CUBIC = 10,
        EASE_OUT_CUBIC = 11,
        EASE_IN_OUT_CUBIC = 12,
        EASE_OUT_IN_CUBIC = 13,
        EASE_IN_QUART = 14,
        EASE_OUT_QUART = 15,
        EASE_IN_OUT_QUART = 16,
        EASE_OUT_IN_QUART = 17,
        EASE_IN_EXPO = 18,
        EASE_OUT_EXPO = 19,
        EASE_IN_OUT_EXPO = 20,
        EASE_OUT_IN_EXPO = 21,
        EASE_IN_QUINT = 22,
        EASE_OUT_QUINT = 23,
        EASE_IN_OUT_QUINT = 24,
        EASE_OUT_IN_QUINT = 25,
        EASE_IN_CIRC = 26,
        EASE_OUT_CIRC = 27,
        EASE_IN_OUT_CIRC = 28,
        EASE_OUT_IN_CIRC = 29,
        EASE_IN_ELASTIC = 30,
        EASE_OUT_ELASTIC = 31,
        EASE_IN_OUT_ELASTIC = 32,
        EASE_OUT_IN_ELASTIC = 33,
        EASE_IN_BACK = 34,
        EASE_OUT_BACK = 35,
        EASE_IN_OUT_BACK = 36,
        EASE_OUT_IN_BACK = 37,
        EASE_IN_BOUNCE = 38,
        EASE_OUT_BOUNCE = 39,
        EASE_IN_OUT_BOUNCE = 40,
        EASE_OUT_IN_BOUNCE = 41,
        // A count, not a curve: every valid type is below it, and 42 = 2 + 10 families × 4.
        EASE_NUM_OF = 42
    };

    // There is nothing to set up, so any instance, even a temporary, gives the same results as any
    // other.
    CGUIEasing() {}
    // Virtual because the class has virtual members, so deleting a subclass through a CGUIEasing
    // pointer runs the subclass's destructor.
    virtual ~CGUIEasing();

    // Calls Ease.
    virtual Vok_Value operator()(EasingType_t eEasingType, Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange,
                                 Vok_Value vDuration) const;

    // Clamps the time to [0, vDuration] and evaluates the curve: vBegin for
    // EASE_NONE, the clamped time itself for a value outside the curves.
    virtual Vok_Value Ease(EasingType_t eEasingType, Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange,
                           Vok_Value vDuration) const;

    // The curves themselves, without clamping; each gives vBegin for a duration
    // that is not above 0.
    Vok_Value EasingLinear(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    // Called directly, these take the time as given: with time 1500 and duration 1000 they
    // evaluate at 1500, where Ease first cuts the time to 1000. They follow the enum's order,
    // starting from EASE_IN_SINE.
    Vok_Value EaseInSine(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutSine(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutSine(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInSine(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    // At a duration of 0 these give vBegin, whereas CGUITransitionBase::Ease and EaseAt give begin
    // + change. A zero-time animation therefore ends at different values depending on which path
    // computes it.
    Vok_Value EaseInQuad(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutQuad(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutQuad(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInQuad(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInCubic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutCubic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutCubic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInCubic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInQuart(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutQuart(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutQuart(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInQuart(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInExpo(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutExpo(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutExpo(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInExpo(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInQuint(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutQuint(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutQuint(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInQuint(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInCircular(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutCircular(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutCircular(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInCircular(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    // Nothing here keeps a result inside vBegin ... vBegin + vChange. Passed to EasedAlphaToByte,
    // 256.5 becomes 0 (256 & 0xFF) and -1.5 becomes 255 (-1 & 0xFF), so an opacity outside 0 ...
    // 255 wraps rather than saturates.
    Vok_Value EaseInElastic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutElastic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutElastic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInElastic(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInBack(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutBack(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutBack(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutInBack(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInBounce(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseOutBounce(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    Vok_Value EaseInOutBounce(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
    // Like every curve method, it is const and reads no member, so a single instance can be shared
    // by all animations.
    Vok_Value EaseOutInBounce(Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange, Vok_Value vDuration) const;
};

#endif
