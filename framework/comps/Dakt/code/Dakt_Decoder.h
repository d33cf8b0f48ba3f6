// The base of the image loader's decoders. A decoding pass runs from a
// successful Init (the file is of the decoder's format and its header was
// read) through Load or AttachColorsAndAlphaMaskToBitmap to Release.
#ifndef DAKT_DECODER_H
#define DAKT_DECODER_H

#include "Dakt.h"
#include "Gorv_Base.h"
#include "Vok_Types.h"

class Vok_File;
class Gorv_Bitmap;
class Gorv_Screen;
class Dakt_DirectTarget;

class Dakt_Decoder : public Gorv_Base
{
public:
    Dakt_Decoder() : m_pkFile(nullptr) {}
    ~Dakt_Decoder() override {}

    // Checks the file's format and reads its header; the file stays the
    // caller's.
    virtual bool Init(Vok_File* pkFile) = 0;
    // Ends the pass and frees what the decoder's library holds.
    virtual void Release() {}
    virtual Vok_UInt GetWidth() = 0;
    virtual Vok_UInt GetHeight() = 0;
    virtual Vok_UInt GetColorBits() = 0;
    virtual bool HasAlpha() { return false; }
    // Writes the pixels into the 32-bit surface pkBitmap (of the decoder's size).
    virtual bool Load(Gorv_Bitmap* pkBitmap) = 0;
    virtual Dakt::DecoderType GetDecoderType() = 0;
    // Whether LoadDirect can decode the image of the last successful Init.
    virtual bool CanLoadDirect() { return false; }
    // Decodes the image straight into the RGB565 (and A8) surfaces of
    // rkTarget, which have the image's size: the pixels, and HasAlpha after
    // it, are those that Load and the loader's copy into these formats give.
    virtual bool LoadDirect(Dakt_DirectTarget& /*rkTarget*/) { return false; }
    // Makes surfaces over the stored pixels and puts them into pkImgBitmap.
    virtual bool AttachColorsAndAlphaMaskToBitmap(Gorv_Screen* /*pkScreen*/, Dakt_Bitmap* /*pkImgBitmap*/)
    {
        return false;
    }

protected:
    Vok_File* m_pkFile;

private:
    Dakt_Decoder(const Dakt_Decoder&);
    Dakt_Decoder& operator=(const Dakt_Decoder&);
};

#endif
