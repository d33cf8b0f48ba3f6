// One blit, stretch or rotation as the surfaces hand it to their dispatch
// tables (Gorv_BlitTable.h): the public operation's arguments below its
// signature, the bitmaps it reads, and the conditions the table's rows test.
#ifndef GORV_BLITJOB_H
#define GORV_BLITJOB_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

struct Gorv_BlitJob
{
    // The surface drawn into.
    Gorv_Bitmap* pkDst;
    // The source, or the coverage (two-colour code) bitmap of a colour
    // operation: the bitmap the family member reads as its source.
    Gorv_Bitmap* pkSrc;
    // The alpha bitmap of an alpha operation (null for the others).
    Gorv_Bitmap* pkAlpha;
    // The source rectangle: its size (the source size of a stretch) and its
    // top-left corner.
    Vok_UInt uiWidth, uiHeight, uiSrcX, uiSrcY;
    // The destination point, and the destination size of a stretch.
    Vok_Int iDstX, iDstY;
    Vok_UInt uiDstWidth, uiDstHeight;
    // The geometry of a rotation (Gorv_RotBlitParam::RotBlitCalc).
    Vok_Value vDstX, vDstY, vAngle, vStretchX, vStretchY, vRotPosX, vRotPosY;
    Vok_Flag ulFlags;
    Vok_UByte ubAlpha;
    Gorv_Color cColorKey;
    // The colour of a one-colour operation (cCol1), or the two colours.
    Gorv_ColorARGB32 cCol1, cCol2;
    // Which of the table's conditions hold (GorvBlitTable::When).
    Vok_UInt uiWhen;
    // The public operation's source file and line, which its reports name.
    const char* acFile;
    unsigned uiLine;

    // Reports a message through the assertion channel, from the public
    // operation's position.
    void Report(const char* acMessage) const;
};

#endif
