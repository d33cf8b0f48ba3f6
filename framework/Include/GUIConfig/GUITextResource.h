// Text IDs. Text ID i is line i of the current language file (the first line
// is ID 1); DUMMY_TEXT (0) is the empty text.
#ifndef GUITEXTRESOURCE_H
#define GUITEXTRESOURCE_H

#include "Vok_Types.h"

enum TextResource_t : Vok_Int
{
    TEXT_START_TAG = -1,
    DUMMY_TEXT = 0,
    NOF_TEXTRESOURCES = 1,
    ZELVARAN_INTERNAL_TEXT = 0x7fffffff
};

// Text IDs the build knows: DUMMY_TEXT only.
const Vok_UInt cuiNOFTextResources = 1;

#endif
