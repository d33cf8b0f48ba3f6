/*
 * Computes eased animation values. Given an elapsed time t, a start value b, a total change c and
 * a duration d, each curve returns where the value sits along b..b+c: usually b at t=0 and b+c at
 * t=d, though the back, elastic and bounce curves pass those ends on the way. Ease, and operator()
 * which forwards to it, clamps the time to the duration and picks the curve by easing type. The
 * curve methods read only their arguments and the constants below, so calls need no order. The
 * in-out forms run the in curve to b+c/2 over the first half and the out curve from there; the
 * out-in forms join them the other way round.
 */
#include "GUIEasing.h"

#include <cmath>

namespace
{
// Float roundings of π/2, π and 2π, used as the angle scales of the sine and elastic curves.
const Vok_Value cvHalfPi = 1.5707964f;
const Vok_Value cvPi = 3.1415927f;
const Vok_Value cvTwoPi = 6.2831855f;

// Overshoot of the back curves, and that value + 1.
const Vok_Value cvBackS = 1.70158f;
const Vok_Value cvBackS1 = 2.70158f;
// The in-out back curve's overshoot (1.70158 * 1.525), and that value + 1.
const Vok_Value cvBackInOutS = 2.5949094f;
const Vok_Value cvBackInOutS1 = 3.5949094f;
}  // namespace

CGUIEasing::~CGUIEasing()
{
}

Vok_Value CGUIEasing::operator()(EasingType_t eEasingType, Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange,
                                 Vok_Value vDuration) const
{
    return Ease(eEasingType, vTime, vBegin, vChange, vDuration);
}

Vok_Value CGUIEasing::Ease(EasingType_t eEasingType, Vok_Value vTime, Vok_Value vBegin, Vok_Value vChange,
                           Vok_Value vDuration) const
{
    // Written so that a NaN time becomes 0.
    Vok_Value vT = (vTime > 0.0f) ? vTime : 0.0f;
    // Written as !(d > t) so that a time past the duration is cut back to it: time 5 with duration
    // 4 gives 4. A zero or negative duration also lands here, and each curve then returns b
    // through its own d <= 0 check.
    if (!(vDuration > vT))
    {
        vT = vDuration;
    }

    switch (eEasingType)
    {
    // No easing holds the start value whatever the time.
    case EASE_NONE:
        return vBegin;
    // Example: Ease(EASE_LINEAR, 5, 10, 20, 4) clamps the time to 4, so the result is 10 + 20 * (4
    // / 4) = 30.
    case EASE_LINEAR:
        return EasingLinear(vT, vBegin, vChange, vDuration);
    case EASE_IN_SINE:
        return EaseInSine(vT, vBegin, vChange, vDuration);
    case EASE_OUT_SINE:
        return EaseOutSine(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_SINE:
        return EaseInOutSine(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_SINE:
        return EaseOutInSine(vT, vBegin, vChange, vDuration);
    case EASE_IN_QUAD:
        return EaseInQuad(vT, vBegin, vChange, vDuration);
    case EASE_OUT_QUAD:
        return EaseOutQuad(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_QUAD:
        return EaseInOutQuad(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_QUAD:
        return EaseOutInQuad(vT, vBegin, vChange, vDuration);
    case EASE_IN_CUBIC:
        return EaseInCubic(vT, vBegin, vChange, vDuration);
    case EASE_OUT_CUBIC:
        return EaseOutCubic(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_CUBIC:
        return EaseInOutCubic(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_CUBIC:
        return EaseOutInCubic(vT, vBegin, vChange, vDuration);
    case EASE_IN_QUART:
        return EaseInQuart(vT, vBegin, vChange, vDuration);
    case EASE_OUT_QUART:
        return EaseOutQuart(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_QUART:
        return EaseInOutQuart(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_QUART:
        return EaseOutInQuart(vT, vBegin, vChange, vDuration);
    case EASE_IN_EXPO:
        return EaseInExpo(vT, vBegin, vChange, vDuration);
    case EASE_OUT_EXPO:
        return EaseOutExpo(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_EXPO:
        return EaseInOutExpo(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_EXPO:
        return EaseOutInExpo(vT, vBegin, vChange, vDuration);
    case EASE_IN_QUINT:
        return EaseInQuint(vT, vBegin, vChange, vDuration);
    case EASE_OUT_QUINT:
        return EaseOutQuint(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_QUINT:
        return EaseInOutQuint(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_QUINT:
        return EaseOutInQuint(vT, vBegin, vChange, vDuration);
    case EASE_IN_CIRC:
        return EaseInCircular(vT, vBegin, vChange, vDuration);
    case EASE_OUT_CIRC:
        return EaseOutCircular(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_CIRC:
        return EaseInOutCircular(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_CIRC:
        return EaseOutInCircular(vT, vBegin, vChange, vDuration);
    case EASE_IN_ELASTIC:
        return EaseInElastic(vT, vBegin, vChange, vDuration);
    case EASE_OUT_ELASTIC:
        return EaseOutElastic(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_ELASTIC:
        return EaseInOutElastic(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_ELASTIC:
        return EaseOutInElastic(vT, vBegin, vChange, vDuration);
    case EASE_IN_BACK:
        return EaseInBack(vT, vBegin, vChange, vDuration);
    case EASE_OUT_BACK:
        return EaseOutBack(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_BACK:
        return EaseInOutBack(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_BACK:
        return EaseOutInBack(vT, vBegin, vChange, vDuration);
    case EASE_IN_BOUNCE:
        return EaseInBounce(vT, vBegin, vChange, vDuration);
    case EASE_OUT_BOUNCE:
        return EaseOutBounce(vT, vBegin, vChange, vDuration);
    case EASE_IN_OUT_BOUNCE:
        return EaseInOutBounce(vT, vBegin, vChange, vDuration);
    case EASE_OUT_IN_BOUNCE:
        return EaseOutInBounce(vT, vBegin, vChange, vDuration);
    default:
        return vT;
    }
}

Vok_Value CGUIEasing::EasingLinear(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    // A zero duration would divide by zero. This curve and every one below return the start value
    // in that case.
    if (d <= 0.0f)
    {
        return b;
    }
    return b + c * (t / d);
}

Vok_Value CGUIEasing::EaseInSine(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // cos falls from 1 to 0 over a quarter turn, so c - c*cos rises from 0 to c; because cvHalfPi
    // is rounded, the end is b+c only within float rounding.
    return c - c * cosf((t / d) * cvHalfPi) + b;
}

Vok_Value CGUIEasing::EaseOutSine(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    return b + c * sinf((t / d) * cvHalfPi);
}

Vok_Value CGUIEasing::EaseInOutSine(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // cos(πt/d) is 1, 0 and -1 at t = 0, d/2 and d, giving b, b+c/2 and b+c.
    return b - (c / 2.0f) * (cosf(t * cvPi / d) - 1.0f);
}

Vok_Value CGUIEasing::EaseInQuad(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    return b + c * u * u;
}

Vok_Value CGUIEasing::EaseOutQuad(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    // -c*u*(u-2) equals c*(2u - u²): it is steepest at the start and flat at the end, and u = 0.5
    // gives b + 0.75c.
    return b - c * u * (u - 2.0f);
}

Vok_Value CGUIEasing::EaseInOutQuad(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // v is the time in half-durations, 0..2, and v < 1 is the first half; the same split is used
    // by each in-out curve below.
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        return b + (c / 2.0f) * v * v;
    }
    // At v=1, (v-3)(v-1)-1 is -1, giving b+c/2 to meet the first half; at v=2 it is -2, giving
    // b+c.
    return b - (c / 2.0f) * ((v - 3.0f) * (v - 1.0f) - 1.0f);
}

Vok_Value CGUIEasing::EaseInCubic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    return b + c * u * u * u;
}

Vok_Value CGUIEasing::EaseOutCubic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // w runs from -1 to 0, so w³+1 runs from 0 to 1.
    const Vok_Value w = t / d - 1.0f;
    return b + c * (w * w * w + 1.0f);
}

Vok_Value CGUIEasing::EaseInOutCubic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        return b + (c / 2.0f) * v * v * v;
    }
    const Vok_Value w = v - 2.0f;
    // w runs from -1 to 0 over the second half: v=1 gives b+c/2, where the first half ended, and
    // v=2 gives b+c.
    return b + (c / 2.0f) * (w * w * w + 2.0f);
}

Vok_Value CGUIEasing::EaseInQuart(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    return b + c * u * u * u * u;
}

Vok_Value CGUIEasing::EaseOutQuart(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value w = t / d - 1.0f;
    // w⁴-1 runs from 0 up to -1 wait
    return b - c * (w * w * w * w - 1.0f);
}

Vok_Value CGUIEasing::EaseInOutQuart(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        return b + (c / 2.0f) * v * v * v * v;
    }
    const Vok_Value w = v - 2.0f;
    // At v=1, w=-1 and -(1-2) = 1 gives b+c/2; at v=2, w=0 gives b+c.
    return b - (c / 2.0f) * (w * w * w * w - 2.0f);
}

Vok_Value CGUIEasing::EaseInQuint(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    return b + c * u * u * u * u * u;
}

Vok_Value CGUIEasing::EaseOutQuint(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value w = t / d - 1.0f;
    // The odd fifth power keeps w⁵+1 between 0 and 1 as w runs from -1 to 0.
    return b + c * (w * w * w * w * w + 1.0f);
}

Vok_Value CGUIEasing::EaseInOutQuint(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        return b + (c / 2.0f) * v * v * v * v * v;
    }
    const Vok_Value w = v - 2.0f;
    return b + (c / 2.0f) * (w * w * w * w * w + 2.0f);
}

Vok_Value CGUIEasing::EaseInExpo(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // At t=0 the formula gives 2^-10 = 1/1024 of c, not zero, so the start is returned exactly.
    if (t == 0.0f)
    {
        return b;
    }
    return b + c * powf(2.0f, 10.0f * (t / d - 1.0f));
}

Vok_Value CGUIEasing::EaseOutExpo(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // At t=d the formula leaves 1 - 1/1024 of c, so the end is returned exactly.
    if (t == d)
    {
        return b + c;
    }
    return b + c * (1.0f - powf(2.0f, -10.0f * (t / d)));
}

Vok_Value CGUIEasing::EaseInOutExpo(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // Both ends are pinned, for the same 1/1024 remainder the one-sided expo curves have.
    if (t == 0.0f)
    {
        return b;
    }
    if (t == d)
    {
        return b + c;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        // At v=1, 2^0 = 1 in both branches, so the halves meet at b+c/2.
        return b + (c / 2.0f) * powf(2.0f, 10.0f * (v - 1.0f));
    }
    return b + (c / 2.0f) * (2.0f - powf(2.0f, -10.0f * (v - 1.0f)));
}

Vok_Value CGUIEasing::EaseInCircular(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    // sqrtf needs |u| <= 1, which Ease's clamp keeps; a direct call with a time outside 0..d makes
    // sqrtf return NaN. u=0 gives b and u=1 gives b+c.
    return b - c * (sqrtf(1.0f - u * u) - 1.0f);
}

Vok_Value CGUIEasing::EaseOutCircular(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value w = t / d - 1.0f;
    return b + c * sqrtf(1.0f - w * w);
}

Vok_Value CGUIEasing::EaseInOutCircular(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        return b - (c / 2.0f) * (sqrtf(1.0f - v * v) - 1.0f);
    }
    const Vok_Value w = v - 2.0f;
    // At v=1, w=-1, sqrt(0)+1 gives b+c/2; at v=2 it gives b+c.
    return b + (c / 2.0f) * (sqrtf(1.0f - w * w) + 1.0f);
}

Vok_Value CGUIEasing::EaseInElastic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // The formula would leave a 1/1024-amplitude wiggle at the start and at the end, so both are
    // pinned.
    if (t <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    if (u >= 1.0f)
    {
        return b + c;
    }
    // p is the oscillation period as a share of the duration, and s, a quarter of it, sets the
    // phase. As u nears 1 the sine argument nears -s·2π/p = -π/2, so the sine is -1 and the value
    // nears b+c, matching the pinned end. With d=2: p=0.6 and s=0.15.
    const Vok_Value p = 0.3f * d;
    const Vok_Value s = p * 0.25f;
    const Vok_Value w = u - 1.0f;
    return b - c * powf(2.0f, 10.0f * w) * sinf((d * w - s) * cvTwoPi / p);
}

Vok_Value CGUIEasing::EaseOutElastic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    if (t <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    if (u >= 1.0f)
    {
        return b + c;
    }
    const Vok_Value p = 0.3f * d;
    const Vok_Value s = p * 0.25f;
    // At u=0 the sine term is sin(-π/2) = -1 with factor 1, so the formula itself gives b. At u=1
    // the amplitude is 1/1024, which the u >= 1 case above removes.
    return b + c + c * powf(2.0f, -10.0f * u) * sinf((d * u - s) * cvTwoPi / p);
}

Vok_Value CGUIEasing::EaseInOutElastic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    if (t <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v >= 2.0f)
    {
        return b + c;
    }
    const Vok_Value w = v - 1.0f;
    // The period here is longer (0.45 of the duration). w = v-1 runs from -1 to 1 and is negative
    // in the first half.
    const Vok_Value p = 0.45f * d;
    const Vok_Value s = p * 0.25f;
    const Vok_Value x = (d * w - s) * cvTwoPi / p;
    // At w=0 both branches give b+c/2, since the sine is sin(-π/2) = -1 and the power is 1.
    if (w < 0.0f)
    {
        return b - 0.5f * c * powf(2.0f, 10.0f * w) * sinf(x);
    }
    return b + c + 0.5f * c * powf(2.0f, -10.0f * w) * sinf(x);
}

Vok_Value CGUIEasing::EaseInBack(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value u = t / d;
    // S1*u - S is negative for u below S/S1 (about 0.63), so the value first dips below b; at u=1,
    // S1 - S = 1 gives b+c.
    return b + c * u * u * (cvBackS1 * u - cvBackS);
}

Vok_Value CGUIEasing::EaseOutBack(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value w = t / d - 1.0f;
    // At u=0, w=-1, and (-S1 + S) + 1 = 0 gives b; before u=1 the value rises above b+c, then
    // settles there.
    return b + c * (w * w * (cvBackS1 * w + cvBackS) + 1.0f);
}

Vok_Value CGUIEasing::EaseInOutBack(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value v = t / (d / 2.0f);
    if (v < 1.0f)
    {
        // The in-out overshoot constants also differ by 1, so v=1 gives c/2 in both branches and
        // v=2 gives b+c.
        return b + (c / 2.0f) * (v * v * (cvBackInOutS1 * v - cvBackInOutS));
    }
    const Vok_Value w = v - 2.0f;
    return b + (c / 2.0f) * (w * w * (cvBackInOutS1 * w + cvBackInOutS) + 2.0f);
}

Vok_Value CGUIEasing::EaseOutBounce(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // Thresholds 1/2.75, 2/2.75, 2.5/2.75; shifts 1.5/2.75, 2.25/2.75, 2.625/2.75.
    const Vok_Value u = t / d;
    // 7.5625 equals 2.75², so the first arc 7.5625*u² reaches 1 at u = 1/2.75. Each later arc is a
    // parabola whose lowest point, at its shift, is 0.75, 0.9375 or 0.984375 of c.
    if (u < 0.36363637f)
    {
        return b + c * (7.5625f * u * u);
    }
    if (u < 0.72727275f)
    {
        const Vok_Value w = u - 0.54545456f;
        return b + c * (7.5625f * w * w + 0.75f);
    }
    if (u < 0.90909094f)
    {
        const Vok_Value w = u - 0.8181818f;
        return b + c * (7.5625f * w * w + 0.9375f);
    }
    // At u=1, w ≈ 0.0454545 and 7.5625*w² ≈ 0.015625, which plus 0.984375 gives exactly c.
    const Vok_Value w = u - 0.95454544f;
    return b + c * (7.5625f * w * w + 0.984375f);
}

Vok_Value CGUIEasing::EaseInBounce(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // Mirrors the out bounce in time and value. t=0 gives OutBounce(d) = c and so b; t=d gives
    // OutBounce(0) = 0 and so b+c; d-t stays in 0..d while t does.
    return b + c - EaseOutBounce(d - t, 0.0f, c, d);
}

Vok_Value CGUIEasing::EaseInOutBounce(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    if (t < d / 2.0f)
    {
        // 2t covers 0..d in the first half. The in bounce ends at c, and halved that gives b+c/2
        // at the midpoint, where the second half starts.
        return b + 0.5f * EaseInBounce(t * 2.0f, 0.0f, c, d);
    }
    return b + c / 2.0f + 0.5f * EaseOutBounce(t * 2.0f - d, 0.0f, c, d);
}

// Out-in forms: the out curve over the first half to the middle value, the in
// curve over the second half.
Vok_Value CGUIEasing::EaseOutInSine(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // Each half runs its curve over the full duration d with the time doubled, so 2t and 2t-d both
    // stay in 0..d and the inner curve reaches its own ends at the midpoint and at the end.
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutSine(t * 2.0f, b, vHalf, d);
    }
    return EaseInSine(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInQuad(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    // Example: b=0, c=100, d=2, t=0.5 gives vHalf=50 and EaseOutQuad(1, 0, 50, 2) = 37.5; at t=1
    // the second branch gives EaseInQuad(0, 50, 50, 2) = 50.
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutQuad(t * 2.0f, b, vHalf, d);
    }
    return EaseInQuad(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInCubic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutCubic(t * 2.0f, b, vHalf, d);
    }
    return EaseInCubic(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInQuart(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutQuart(t * 2.0f, b, vHalf, d);
    }
    return EaseInQuart(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInExpo(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutExpo(t * 2.0f, b, vHalf, d);
    }
    return EaseInExpo(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInQuint(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutQuint(t * 2.0f, b, vHalf, d);
    }
    return EaseInQuint(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInCircular(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutCircular(t * 2.0f, b, vHalf, d);
    }
    return EaseInCircular(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInElastic(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutElastic(t * 2.0f, b, vHalf, d);
    }
    return EaseInElastic(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInBack(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutBack(t * 2.0f, b, vHalf, d);
    }
    return EaseInBack(t * 2.0f - d, b + vHalf, vHalf, d);
}

Vok_Value CGUIEasing::EaseOutInBounce(Vok_Value t, Vok_Value b, Vok_Value c, Vok_Value d) const
{
    if (d <= 0.0f)
    {
        return b;
    }
    const Vok_Value vHalf = c / 2.0f;
    if (t < d / 2.0f)
    {
        return EaseOutBounce(t * 2.0f, b, vHalf, d);
    }
    return EaseInBounce(t * 2.0f - d, b + vHalf, vHalf, d);
}
