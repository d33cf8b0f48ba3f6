// The opacity an eased value gives: the value truncated toward zero and kept
// to the alpha's range 0 to 255. A curve that overshoots its end, or a target
// far outside the range, stops at the nearer end instead of wrapping round,
// and a value beyond every integer is never converted.
#ifndef GUIEASEDALPHA_H
#define GUIEASEDALPHA_H

#include "Vok_Types.h"

inline Vok_UByte EasedAlphaToByte(float vAlpha)
{
    // Not a number counts as transparent.
    if (!(vAlpha > 0.0f))
    {
        return 0;
    }
    if (vAlpha >= 255.0f)
    {
        return 255;
    }
    return static_cast<Vok_UByte>(vAlpha);
}

#endif
