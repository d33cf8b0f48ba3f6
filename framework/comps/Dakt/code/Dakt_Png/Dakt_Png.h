// PNG decoder: glue around the PNG reading library. The library reads the
// image file through a read callback, allocates through Vok_Malloc and
// reports its errors through an error callback that jumps back to the decoder,
// which destroys the library structures and returns false.
#ifndef DAKT_PNG_H
#define DAKT_PNG_H

#include <png.h>

#include "Dakt_Decoder.h"
#include "Vok_Types.h"

class Dakt_Png : public Dakt_Decoder
{
public:
    Dakt_Png();
    ~Dakt_Png() override;

    bool Init(Vok_File* pkFile) override;
    // Destroys the library structures (harmless when they are gone).
    void Release() override;
    Vok_UInt GetWidth() override;
    Vok_UInt GetHeight() override;
    Vok_UInt GetColorBits() override;
    bool HasAlpha() override;
    bool Load(Gorv_Bitmap* pkBitmap) override;
    Dakt::DecoderType GetDecoderType() override;
    bool CanLoadDirect() override;
    bool LoadDirect(Dakt_DirectTarget& rkTarget) override;

    // Library callbacks. The allocation callback refuses, on every heap, a
    // request larger than the decode of the file can need (see Init).
    static void png_read_data(png_structp png_ptr, png_bytep data, png_size_t length);
    static png_voidp png_user_malloc(png_structp png_ptr, png_alloc_size_t size);
    static void png_user_free(png_structp png_ptr, png_voidp ptr);
    static void png_cexcept_error(png_structp png_ptr, png_const_charp message);
    // Library warnings go to the log.
    static void png_log_warning(png_structp png_ptr, png_const_charp message);

    // The display gamma of the gamma correction.
    static double m_dScreenGamma;

private:
    bool m_bHasAlpha;
    Vok_UInt m_uiWidth;
    Vok_UInt m_uiHeight;
    Vok_UInt m_uiColorBits;
    png_structp png_ptr;
    png_infop info_ptr;
    // The size of the file being decoded and the largest allocation its
    // decode is granted.
    Vok_UInt m_uiFileSize;
    png_alloc_size_t m_uiAllocationLimit;
};

#endif
