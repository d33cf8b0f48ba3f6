// IDs of the objects of the tree. Built-in IDs are negative, NO_HANDLE (0)
// marks an anonymous object, and the application's IDs count from 1.
#ifndef GUIOBJECTHANDLEIDS_H
#define GUIOBJECTHANDLEIDS_H

#include "Vok_Types.h"

enum ObjectHandle_t : Vok_Int
{
    NO_HANDLE = 0,
    ZELVARAN_INTERNAL_OBJECTHANDLE = 0x7fffffff
};

#endif
