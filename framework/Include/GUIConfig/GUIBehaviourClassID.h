// Class IDs of the behaviours: built-ins below 0, DUMMY_BEHAVIOUR (0) for no
// behaviour, the application's from 1.
#ifndef GUIBEHAVIOURCLASSID_H
#define GUIBEHAVIOURCLASSID_H

#include "Vok_Types.h"

enum BehaviourClassID_t : Vok_Int
{
    BEHAVIOUR_START_TAG = -11,
    BEHAVIOUR_CONDITIONAL = -10,
    BEHAVIOUR_OBJECT_VISUALS = -9,
    BEHAVIOUR_TABSWITCH = -8,
    BEHAVIOUR_AUTOREPEAT = -7,
    BEHAVIOUR_KEYBOARD = -6,
    BEHAVIOUR_OBJECT_STATE = -5,
    BEHAVIOUR_COMPOSITE = -4,
    BEHAVIOUR_HOTKEY = -3,
    BEHAVIOUR_SINGLE_CMD = -2,
    BEHAVIOUR_MULTI_CMD = -1,
    DUMMY_BEHAVIOUR = 0,
    ZELVARAN_INTERNAL_BHV = 0x7FFFFFFF
};

#endif
