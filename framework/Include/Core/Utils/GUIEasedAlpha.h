// The opacity an eased value gives: the value truncated toward zero and cut to
// its low 8 bits. A value beyond the integers (a far target, not a number) is
// first kept to the integer range, so that the conversion is always defined:
// far above gives 255, far below 0, and not a number 0.
#ifndef GUIEASEDALPHA_H
#define GUIEASEDALPHA_H

#include <cstdint>

#include "Vok_Types.h"

inline Vok_UByte EasedAlphaToByte(float vAlpha)
{
    if (!(vAlpha == vAlpha))
    {
        return 0;
    }
    int32_t iAlpha;
    if (vAlpha >= 2147483648.0f)
    {
        iAlpha = INT32_MAX;
    }
    else if (vAlpha <= -2147483648.0f)
    {
        iAlpha = INT32_MIN;
    }
    else
    {
        iAlpha = static_cast<int32_t>(vAlpha);
    }
    return static_cast<Vok_UByte>(iAlpha & 0xFF);
}

#endif
