// IDs of the objects of the tree. Built-in IDs are negative, NO_HANDLE (0)
// marks an anonymous object, and the application's IDs count from 1.
#ifndef GUIOBJECTHANDLEIDS_H
#define GUIOBJECTHANDLEIDS_H

#include "Vok_Types.h"

enum ObjectHandle_t : Vok_Int
{
    // The four pages of the button keyboard.
    OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL = -4,
    OBJ_KEYBOARD_LAYOUT_ABC = -3,
    OBJ_KEYBOARD_LAYOUT_123 = -2,
    OBJ_KEYBOARD_LAYOUT_SYM = -1,
    NO_HANDLE = 0,
    ZELVARAN_INTERNAL_OBJECTHANDLE = 0x7fffffff
};

#endif
