// General resource IDs: files the framework does not interpret itself. The
// built-in keyboard layouts have the IDs -4 to -1 (RES_START_TAG stands just
// below them), DUMMY_RESOURCE (0) is never loaded, and the application's
// resources count up from 1. Tables indexed by general resource ID are offset
// by 4.
#ifndef GUIGENERALRESOURCE_H
#define GUIGENERALRESOURCE_H

#include "Vok_Types.h"

enum GeneralResource_t : Vok_Int
{
    RES_START_TAG = -5,
    KBD_LAYOUT_GERMAN = -4,
    KBD_LAYOUT_ENGLISH = -3,
    KBD_LAYOUT_RUSSIAN = -2,
    KBD_LAYOUT_ARABIC = -1,
    DUMMY_RESOURCE = 0
};

// General resource IDs the build knows: the four keyboard layouts and
// DUMMY_RESOURCE.
const Vok_UInt cuiNOFGeneralResources = 5;

#endif
