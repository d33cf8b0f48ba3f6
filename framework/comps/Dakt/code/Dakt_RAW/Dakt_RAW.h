// The RAW format: a 20-byte header naming the colour and mask layouts, then the
// pixels in a raster-engine surface layout, attached as surfaces (in place when
// the file lies in memory).
#ifndef DAKT_RAW_H
#define DAKT_RAW_H

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

// The header as stored (little-endian).
struct Dakt_RAWImageInfoHeader
{
    Vok_UInt uiRAW_;
    Vok_UInt uiWidth;
    Vok_UInt uiHeight;
    Vok_UInt eColorType;
    Vok_UInt eAlphaType;
};

class Dakt_RAW : public Dakt_Decoder
{
public:
    Dakt_RAW();
    ~Dakt_RAW() override;

    bool Init(Vok_File* pkFile) override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    // Nothing to decode: the pixels are attached. False, so that a decoding
    // pass over a file whose attach failed fails too.
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    bool AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap) override;

    // The surface type of a RAW image type; BM_UNKNWON when none exists.
    static Vok_UInt SurfaceType(Vok_UInt eImageType);
};

extern Dakt_RAWImageInfoHeader g_CurrentRAWImageInfo;

#endif
