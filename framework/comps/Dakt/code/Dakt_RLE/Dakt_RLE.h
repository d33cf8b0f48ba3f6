// Precompiled run-length images: a 44-byte header, an ARGB32 palette and a
// token stream, attached as a read-only run-length surface (in place when the
// file lies in memory). The pixels are never unpacked; the run-length blits
// decode them while they draw.
#ifndef DAKT_RLE_H
#define DAKT_RLE_H

#include "Dakt_Decoder.h"
#include "Gorv_PrecompiledImageInfo.h"
#include "Vok_Types.h"

class Dakt_RLE : public Dakt_Decoder
{
public:
    Dakt_RLE();
    ~Dakt_RLE() override;

    // Reads the 44-byte header and accepts the file when both tags match.
    bool Init(Vok_File* pkFile) override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    // The sum of the four channel widths of the header.
    Vok_UInt GetColorBits() override;
    // Nothing to decode: the image is attached. False, so that a decoding pass
    // over a file whose attach failed fails too.
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    // Makes one run-length surface over the image (never an alpha surface)
    // after checking the header, palette and token stream against the file.
    bool AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap) override;
};

// The header of the last file the decoder accepted.
extern Gorv_PrecompiledImageInfo g_CurrentPrecompiledImageInfo;

#endif
