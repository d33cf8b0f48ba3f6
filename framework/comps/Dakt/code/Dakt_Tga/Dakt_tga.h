// Decoder of uncompressed Truevision TGA images: 24 or 32-bit true colour,
// 8-bit grey and 8-bit colour-mapped, bottom-up or top-down as the origin bit
// of the image descriptor says. Run-length images (types 9 to 11) are
// recognised and refused.
#ifndef DAKT_TGA_H
#define DAKT_TGA_H

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

// The 18-byte header as stored (16-bit fields little-endian, unaligned).
typedef struct tagTgaHeader
{
    Vok_UByte IdLength;
    Vok_UByte CmapType;
    Vok_UByte ImageType;
    Vok_UByte CmapIndex[2];
    Vok_UByte CmapLength[2];
    Vok_UByte CmapEntrySize;
    Vok_UByte X_Origin[2];
    Vok_UByte Y_Origin[2];
    Vok_UByte ImageWidth[2];
    Vok_UByte ImageHeight[2];
    Vok_UByte PixelDepth;
    Vok_UByte ImagDesc;
} TGAHEADER;

class Dakt_Tga : public Dakt_Decoder
{
public:
    Dakt_Tga();
    ~Dakt_Tga() override;

    bool Init(Vok_File* pkFile) override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;

    bool Load_Uncompressed(Gorv_Bitmap* pkBitmap);
    bool CanLoadDirect() override;
    bool LoadDirect(Dakt_DirectTarget& rkTarget) override;

private:
    // Reads the pixels into the rows of rkWriter (Dakt_PixelWriters).
    template <class WRITER>
    void DecodeRows(WRITER& rkWriter);
    bool m_bCompressed;

    static TGAHEADER s_tgaHead;
};

#endif
