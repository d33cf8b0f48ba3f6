// The BLU format: a 20-byte header, RGB565 pixels and an optional A8 mask,
// attached as surfaces (in place when the file lies in memory).
#ifndef DAKT_BLU_H
#define DAKT_BLU_H

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

// The header as stored (little-endian).
struct Dakt_BLUImageInfoHeader
{
    Vok_UInt uiBLU_;
    Vok_UInt uiWidth;
    Vok_UInt uiHeight;
    Vok_UInt uiNumberOfBytes;
    Vok_UInt uiHasAlpha;
};

class Dakt_BLU : public Dakt_Decoder
{
public:
    Dakt_BLU();
    ~Dakt_BLU() override;

    bool Init(Vok_File* pkFile) override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    // Nothing to decode: the pixels are attached. False, so that a decoding
    // pass over a file whose attach failed fails too.
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    bool AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap) override;
};

extern Dakt_BLUImageInfoHeader g_CurrentBLUImageInfo;

#endif
