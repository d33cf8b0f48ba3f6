// Font IDs. The built-in fonts have the IDs -2 and -1 (FNT_START_TAG stands just
// below them), DUMMY_FONT (0) is never loaded, and the application's fonts
// count up from 1. Tables indexed by font ID are offset by 2.
#ifndef GUIFONTRESOURCE_H
#define GUIFONTRESOURCE_H

#include "Vok_Types.h"

enum FontResource_t : Vok_Int
{
    FNT_START_TAG = -3,
    FNT_KEYBOARD = -2,
    FNT_DEFAULT = -1,
    DUMMY_FONT = 0
};

// Font IDs the build knows: the two built-in fonts, DUMMY_FONT and the
// application's three.
const Vok_UInt cuiNOFFontResources = 6;

#endif
