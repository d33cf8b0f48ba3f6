#ifndef GUITEXTPART_H
#define GUITEXTPART_H

#include "Vok_String.h"

// Characters [uiFrom, uiTo) of the text, the end clipped to the text's length
// (empty when the range is).
inline Vok_String TextPart(const Vok_String& kText, unsigned int uiFrom, unsigned int uiTo)
{
    const unsigned int uiLength = kText.GetLength();
    if (uiTo > uiLength)
    {
        uiTo = uiLength;
    }
    if (uiTo <= uiFrom)
    {
        return Vok_String("");
    }
    return Vok_String(kText.GetInternalUTF16() + uiFrom, uiTo - uiFrom);
}

#endif // GUITEXTPART_H
