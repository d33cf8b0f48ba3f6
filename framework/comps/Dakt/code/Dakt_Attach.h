// Attaching an image of the system's own formats (BLU, RAW): the pixels follow the
// header and are used as they stand, with an optional mask behind them.
#ifndef DAKT_ATTACH_H
#define DAKT_ATTACH_H

#include "Vok_Types.h"

class Dakt_Bitmap;
class Gorv_Screen;
class Vok_File;

struct Dakt_AttachRequest
{
    Vok_UInt uiHeaderSize;  // bytes before the pixels
    void* pvHeader;         // where the header is read again when the file is copied
    Vok_UInt eColorType;    // surface type of the colour pixels
    Vok_UInt eMaskType;     // surface type of the mask, Gorv::BM_UNKNWON for none
    size_t tMaskOffset;     // the mask's offset from the first colour byte
    Vok_UInt uiWidth;
    Vok_UInt uiHeight;
    const char* acNoMemory; // the decoder's message when the copy gets no memory
};

// Hands the pixels to a colour surface (and the mask to an A8 or other surface):
// in place when the file lies in memory, else as one copied block that the colour
// surface then owns. The caller has checked that the file holds every byte the
// surfaces will read. Without the colour surface nothing is kept.
bool Dakt_AttachPixels(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap,
                       const Dakt_AttachRequest& rkRequest);

#endif
