// Small helpers of the graphics wrapper's files.
#ifndef GFXWRAPGORVSUPPORT_H
#define GFXWRAPGORVSUPPORT_H

#include "Vok_Types.h"

namespace GfxWrapGorvSupport
{
// A float truncated toward zero, held to +-2^30 (NaN gives 0), so that
// coordinates far outside any surface convert without overflow.
inline Vok_Int TruncToInt(float vValue)
{
    const float cvLimit = 1073741824.0f;
    if (!(vValue == vValue))
    {
        return 0;
    }
    if (vValue >= cvLimit)
    {
        return 1073741824;
    }
    if (vValue <= -cvLimit)
    {
        return -1073741824;
    }
    return static_cast<Vok_Int>(vValue);
}
} // namespace GfxWrapGorvSupport

#endif
