// Sound IDs. There are no built-in sounds: DUMMY_SOUND (0) means no sound, and
// the application's sounds count up from 1. A sound ID is its table index.
#ifndef GUISOUNDRESOURCE_H
#define GUISOUNDRESOURCE_H

#include "Vok_Types.h"

enum SoundResource_t : Vok_Int
{
    SND_START_TAG = -1,
    DUMMY_SOUND = 0
};

// Sound IDs the build knows: DUMMY_SOUND only.
const Vok_UInt cuiNOFSoundResources = 1;

#endif
