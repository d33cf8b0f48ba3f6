// JPEG decoder: glue around the JPEG decompression library (6b interface). The
// library reads the image file through a source manager of this decoder and
// reports its errors through an error exit that jumps back to the decoder,
// which abandons the image and returns false.
#ifndef DAKT_JPEG_H
#define DAKT_JPEG_H

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

// The library's error manager followed by the return point for its errors.
struct my_error_mgr
{
    struct jpeg_error_mgr pub;
    jmp_buf setjmp_buffer;
};

class Dakt_Jpeg : public Dakt_Decoder
{
public:
    Dakt_Jpeg();
    ~Dakt_Jpeg() override;

    bool Init(Vok_File* pkFile) override;
    // Destroys the decompression object.
    void Release() override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    bool CanLoadDirect() override;
    bool LoadDirect(Dakt_DirectTarget& rkTarget) override;

private:
    // Decodes the image row by row: fnRow(y, samples, count, step) for every
    // row the library delivers (y from 0, below the height; count pixels of
    // step bytes: 1 grey, 3 red, green, blue, 4 blue, green, red, filler),
    // fnRow(y, null, count, 0) for every other row up to the height.
    // pkLock: a surface locked once decoding has started (its pixels into
    // rpubLocked) and unlocked at the end or on an error; null for none.
    template <class ROW>
    bool DecodeRows(Gorv_Bitmap* pkLock, Vok_UByte*& rpubLocked, ROW fnRow);

    // Destroys the object (when it exists) and frees the input buffer.
    void Abandon();

    struct jpeg_decompress_struct cinfo;
    struct my_error_mgr jerr;
    struct jpeg_source_mgr m_kSource;
    // A decompression object exists (between a successful create and destroy).
    bool m_bCreated;
};

#endif
