// Class IDs of the commands: built-ins below 0, DUMMY_COMMAND (0) for no
// command, the application's from 1.
#ifndef GUICOMMANDCLASSID_H
#define GUICOMMANDCLASSID_H

#include "Vok_Types.h"

enum CommandClassID_t : Vok_Int
{
    COMMAND_START_TAG = -14,
    CMD_SETDATAPOOL = -13,
    CMD_STOP_ANIMATIONCHAIN = -12,
    CMD_CALLAPI = -11,
    CMD_DELAY = -10,
    CMD_SETOBJECTVISUALS = -9,
    CMD_SWITCH_RESOURCESETS = -8,
    CMD_START_ANIMATIONCHAIN = -7,
    CMD_LOAD_ANIMATIONS = -6,
    CMD_SETOBJECTSTATE = -5,
    CMD_DIALOG_TRANSITION = -4,
    CMD_PLAYBACK_SOUND = -3,
    CMD_LOAD_DIALOG = -2,
    CMD_QUIT = -1,
    DUMMY_COMMAND = 0,
    NOF_COMMANDCLASSES = 1,
    ZELVARAN_INTERNAL_CMD = 0x7FFFFFFF
};

#endif
