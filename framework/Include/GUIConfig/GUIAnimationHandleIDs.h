// IDs of the animations and animation chains that the animation handler
// registers. DUMMY_ANIMATION (0) names none; the handler numbers from 1.
#ifndef GUIANIMATIONHANDLEIDS_H
#define GUIANIMATIONHANDLEIDS_H

#include "Vok_Types.h"

enum AnimationHandle_t : Vok_Int
{
    ANIMATION_START_TAG = -1,
    DUMMY_ANIMATION = 0,
    NOF_ANIMATIONIDS = 1,
    ZELVARAN_INTERNAL_ANIMID = 0x7fffffff
};

#endif
