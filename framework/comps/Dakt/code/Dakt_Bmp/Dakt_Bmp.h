// Decoder of uncompressed Windows bitmaps with 8, 16, 24 or 32 bits per pixel.
// The info header may be of any version: its fields are read from the first
// 40 bytes, and the palette follows it at 14 plus its own size. Compressed
// bitmaps are refused.
#ifndef DAKT_BMP_H
#define DAKT_BMP_H

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

// The 14-byte file header as stored.
struct bm_header
{
    Vok_UByte acType[2];
    Vok_UByte acSize[4];
    Vok_UByte acR1[4];
    Vok_UByte acOffBits[4];
};

// The first 40 bytes of the info header (all of its first version).
struct bm_info
{
    Vok_UInt ulSize;
    Vok_Int lWidth;
    Vok_Int lHeight;
    Vok_UShort usPlanes;
    Vok_UShort usBitCount;
    Vok_UInt ulCompression;
    Vok_UInt ulSizeImage;
    Vok_Int lXPPM;
    Vok_Int lYPPM;
    Vok_UInt ulTotalColors;
    Vok_UInt ulImportantColors;
};

class Dakt_Bmp : public Dakt_Decoder
{
public:
    Dakt_Bmp();
    ~Dakt_Bmp() override;

    bool Init(Vok_File* pkFile) override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    bool CanLoadDirect() override;
    bool LoadDirect(Dakt_DirectTarget& rkTarget) override;

private:
    // Reads the pixels into the rows of rkWriter (Dakt_PixelWriters).
    template <class WRITER>
    bool DecodeRows(WRITER& rkWriter);
    // Offset of the pixel data, assembled from its four stored bytes.
    static Vok_UInt GetOffBits();

    static bm_header s_tHeader;
    static bm_info s_tInfo;
};

#endif
