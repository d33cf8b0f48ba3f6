// Class IDs of the animations: built-ins below 0, DUMMY_ANIMATION_TYPE (0) for
// no animation, the application's from 1.
#ifndef GUIANIMATIONTYPE_H
#define GUIANIMATIONTYPE_H

#include "Vok_Types.h"

enum AnimationType_t : Vok_Int
{
    ANIMATION_TYPE_START_TAG = -8,
    ANIMATION_TRIGGER = -7,
    ANIMATION_ATTRIBUTE = -6,
    ANIMATION_STDGUIOBJECT = -5,
    ANIMATION_BLINKING = -4,
    ANIMATION_MOVE_IN_OUT = -3,
    ANIMATION_SIZE = -2,
    ANIMATION_MOVE = -1,
    DUMMY_ANIMATION_TYPE = 0,
    ZELVARAN_INTERNAL_ANIMATION_TYPE = 0x7FFFFFFF
};

#endif
