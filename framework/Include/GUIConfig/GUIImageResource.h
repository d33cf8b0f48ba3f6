// Image IDs. The built-in images have the IDs -77 to -1 (IMG_START_TAG stands
// just below them), DUMMY_IMAGE (0) is never loaded or drawn, and the
// application's images count up from 1. Tables indexed by image ID are offset
// by 77.
#ifndef GUIIMAGERESOURCE_H
#define GUIIMAGERESOURCE_H

#include "Vok_Types.h"

enum ImageResource_t : Vok_Int
{
    IMG_START_TAG = -78,
    DUMMY_IMAGE = 0,
    ZELVARAN_INTERNAL_IMAGE = 0x7fffffff
};

// Image IDs the build knows: the 77 built-in images, DUMMY_IMAGE and the
// application's three.
const Vok_UInt cuiNOFImageResources = 81;

#endif
