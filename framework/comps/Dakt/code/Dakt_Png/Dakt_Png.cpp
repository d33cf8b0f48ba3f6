// PNG decoder: read and memory callbacks over Vok_File and Vok_Malloc, a return
// point for library errors in every call that reads, rows straight into the
// ARGB32 surface.
//
// The functions that save a return point hold no object with a destructor, so
// that the jump back from the library skips nothing that must be undone.
#include "Dakt_Png.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "Dakt_DirectTarget.h"
#include "Dakt_Limits.h"
#include "Gorv_Bitmap.h"
#include "Sond_Assert.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_Png/Dakt_Png";

double Dakt_Png::m_dScreenGamma = 2.2;

namespace
{
const Vok_UInt PNG_SIGNATURE_SIZE = 8;

// The largest buffer the library needs for its own work, whatever the file:
// the two row buffers of the widest image at 8 bytes a pixel (16-bit RGBA)
// with their filter byte and padding, zlib's 32 KiB window and its state, and
// the table of text chunks (at most 1000 of them) all stay below it.
const png_alloc_size_t PNG_WORK_BUFFER_MAX = static_cast<png_alloc_size_t>(DAKT_MAX_DIMENSION) * 8u + 1024u;

// The largest allocation the decode of a file of that size can need. Chunk
// data is read into a buffer of the chunk's length and 1, and no chunk holds
// more than the file; the library keeps some chunks in more bytes than they
// take in the file (a suggested palette's entries in up to 10/6 of them), so
// twice the file and a little more covers every chunk.
png_alloc_size_t AllocationLimit(Vok_UInt uiFileSize)
{
    // Counted in 64 bits: twice a file of more than 2 GiB passes 32 bits.
    const unsigned long long ullChunks = static_cast<unsigned long long>(uiFileSize) * 2u + 1024u;
    const unsigned long long ullLargest = static_cast<png_alloc_size_t>(-1);
    const png_alloc_size_t uiChunks =
        static_cast<png_alloc_size_t>((ullChunks < ullLargest) ? ullChunks : ullLargest);
    return (uiChunks > PNG_WORK_BUFFER_MAX) ? uiChunks : PNG_WORK_BUFFER_MAX;
}

// The text of the last library error, for the log.
char s_acLastError[128];

// Logs the library error that ended a decode of a file that is a PNG.
void LogLibraryError(const char* acOperation)
{
    char acMessage[sizeof(s_acLastError) + 64];
    std::snprintf(acMessage, sizeof(acMessage), "%s: %s.\n", acOperation, s_acLastError);
    Dakt_Log("ERROR: ", acMessage, s_acSource, __LINE__);
}
}  // namespace

Dakt_Png::Dakt_Png() :
    m_bHasAlpha(false), m_uiWidth(0), m_uiHeight(0), m_uiColorBits(0), png_ptr(nullptr), info_ptr(nullptr),
    m_uiFileSize(0), m_uiAllocationLimit(PNG_WORK_BUFFER_MAX)
{
    m_pkFile = nullptr;
}

Dakt_Png::~Dakt_Png()
{
    Release();
}

void Dakt_Png::Release()
{
    if (png_ptr != nullptr)
    {
        png_destroy_read_struct(&png_ptr, (info_ptr != nullptr) ? &info_ptr : nullptr, nullptr);
    }
    png_ptr = nullptr;
    info_ptr = nullptr;
}

void Dakt_Png::png_read_data(png_structp png_ptr, png_bytep data, png_size_t length)
{
    Vok_File* pkFile = static_cast<Vok_File*>(png_get_io_ptr(png_ptr));
    // A file that ends early is an error of the library, never stale bytes.
    if ((pkFile == nullptr) || (length > 0xFFFFFFFFu) ||
        (pkFile->Read8(data, static_cast<Vok_UInt>(length)) != length))
    {
        png_error(png_ptr, "Read Error");
    }
}

png_voidp Dakt_Png::png_user_malloc(png_structp png_ptr, png_alloc_size_t size)
{
    // A chunk that claims more than the file holds would have the library
    // ask for its claimed length: the request never reaches the heap, and the
    // library treats it as memory it cannot have.
    const Dakt_Png* pkDecoder = static_cast<const Dakt_Png*>(png_get_mem_ptr(png_ptr));
    if ((pkDecoder != nullptr) && (size > pkDecoder->m_uiAllocationLimit))
    {
        char acMessage[160];
        std::snprintf(acMessage, sizeof(acMessage),
                      "Dakt_Png: Refused %llu bytes: a file of %lu bytes needs at most %llu.\n",
                      static_cast<unsigned long long>(size), static_cast<unsigned long>(pkDecoder->m_uiFileSize),
                      static_cast<unsigned long long>(pkDecoder->m_uiAllocationLimit));
        Dakt_Log("WARNING: ", acMessage, s_acSource, __LINE__);
        return nullptr;
    }
    return Vok_Malloc(size);
}

void Dakt_Png::png_user_free(png_structp, png_voidp ptr)
{
    Vok_Free(ptr);
}

void Dakt_Png::png_cexcept_error(png_structp png_ptr, png_const_charp message)
{
    std::snprintf(s_acLastError, sizeof(s_acLastError), "%s", (message != nullptr) ? message : "");
    png_longjmp(png_ptr, 1);
}

void Dakt_Png::png_log_warning(png_structp, png_const_charp message)
{
    char acMessage[192];
    std::snprintf(acMessage, sizeof(acMessage), "Dakt_Png: %s.\n", (message != nullptr) ? message : "");
    Dakt_Log("WARNING: ", acMessage, s_acSource, __LINE__);
}

bool Dakt_Png::Init(Vok_File* pkFile)
{
    // A pass that was never released ends here.
    Release();
    m_bHasAlpha = false;
    m_pkFile = pkFile;
    if (pkFile == nullptr)
    {
        return false;
    }

    png_byte aubSignature[PNG_SIGNATURE_SIZE] = {0, 0, 0, 0, 0, 0, 0, 0};
    if ((pkFile->Read8(aubSignature, PNG_SIGNATURE_SIZE) != PNG_SIGNATURE_SIZE) ||
        (png_sig_cmp(aubSignature, 0, PNG_SIGNATURE_SIZE) != 0))
    {
        return false;
    }

    m_uiFileSize = pkFile->GetFilesize();
    m_uiAllocationLimit = AllocationLimit(m_uiFileSize);
    png_ptr = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, png_cexcept_error, png_log_warning, this,
                                       png_user_malloc, png_user_free);
    if (png_ptr == nullptr)
    {
        Dakt_Log("ERROR: ", "Dakt_Png::Init: No memory for the decoder.\n", s_acSource, __LINE__);
        return false;
    }
    info_ptr = png_create_info_struct(png_ptr);
    if (info_ptr == nullptr)
    {
        Release();
        Dakt_Log("ERROR: ", "Dakt_Png::Init: No memory for the decoder.\n", s_acSource, __LINE__);
        return false;
    }
    if (setjmp(png_jmpbuf(png_ptr)))
    {
        Release();
        LogLibraryError("Dakt_Png::Init");
        return false;
    }

    // The library refuses larger headers itself, before it allocates rows.
    png_set_user_limits(png_ptr, DAKT_MAX_DIMENSION, DAKT_MAX_DIMENSION);
    // No chunk can be larger than the file. The library checks a chunk's
    // length against this for the chunks it decompresses and for critical
    // chunks; for other ancillary chunks a larger length is only a warning,
    // and it still asks for the claimed length: the allocation callback
    // refuses that request.
    png_set_chunk_malloc_max(png_ptr, (m_uiFileSize > 0) ? m_uiFileSize : 1);
    png_set_read_fn(png_ptr, pkFile, png_read_data);
    png_set_sig_bytes(png_ptr, PNG_SIGNATURE_SIZE);
    png_read_info(png_ptr, info_ptr);

    png_uint_32 uiWidth = 0;
    png_uint_32 uiHeight = 0;
    int iBitDepth = 0;
    int iColorType = 0;
    png_get_IHDR(png_ptr, info_ptr, &uiWidth, &uiHeight, &iBitDepth, &iColorType, nullptr, nullptr, nullptr);
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;

    if (iBitDepth == 16)
    {
        png_set_strip_16(png_ptr);
    }
    if (iColorType == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_expand(png_ptr);
        png_set_filler(png_ptr, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png_ptr);
    }
    if (iBitDepth < 8)
    {
        png_set_expand(png_ptr);
    }
    if (png_get_valid(png_ptr, info_ptr, PNG_INFO_tRNS) != 0)
    {
        png_set_expand(png_ptr);
    }
    if ((iColorType == PNG_COLOR_TYPE_GRAY) || (iColorType == PNG_COLOR_TYPE_GRAY_ALPHA))
    {
        png_set_gray_to_rgb(png_ptr);
        png_set_filler(png_ptr, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png_ptr);
    }
    if (iColorType == PNG_COLOR_TYPE_RGB_ALPHA)
    {
        png_set_bgr(png_ptr);
    }
    if (iColorType == PNG_COLOR_TYPE_RGB)
    {
        png_set_filler(png_ptr, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png_ptr);
    }
    double dFileGamma = 0.0;
    if (png_get_gAMA(png_ptr, info_ptr, &dFileGamma) != 0)
    {
        png_set_gamma(png_ptr, m_dScreenGamma, dFileGamma);
    }

    // Interlaced images arrive whole from the one read of the image.
    png_set_interlace_handling(png_ptr);

    png_read_update_info(png_ptr, info_ptr);
    png_get_IHDR(png_ptr, info_ptr, &uiWidth, &uiHeight, &iBitDepth, &iColorType, nullptr, nullptr, nullptr);
    if (iColorType == PNG_COLOR_TYPE_RGB_ALPHA)
    {
        m_bHasAlpha = true;
    }
    m_uiColorBits = static_cast<Vok_UInt>(iBitDepth);

    // Every row must arrive as 4 bytes a pixel: the rows go straight into a
    // 32-bit surface.
    if (png_get_rowbytes(png_ptr, info_ptr) != static_cast<png_size_t>(m_uiWidth) * 4)
    {
        Release();
        Dakt_Log("ERROR: ", "Dakt_Png::Init: Unsupported pixel layout.\n", s_acSource, __LINE__);
        return false;
    }
    return true;
}

Vok_UInt Dakt_Png::GetWidth()
{
    return m_uiWidth;
}

Vok_UInt Dakt_Png::GetHeight()
{
    return m_uiHeight;
}

Vok_UInt Dakt_Png::GetColorBits()
{
    return m_uiColorBits;
}

bool Dakt_Png::HasAlpha()
{
    return m_bHasAlpha;
}

Dakt::DecoderType Dakt_Png::GetDecoderType()
{
    return Dakt::DECODERTYPE_PNG;
}

bool Dakt_Png::Load(Gorv_Bitmap* pkBitmap)
{
    if ((pkBitmap == nullptr) || (png_ptr == nullptr))
    {
        return false;
    }
    // Rows are written as 4-byte pixels: a narrower surface would overflow.
    if (!SOND_ASSERT(pkBitmap->GetType() == Gorv::BM_ARGB32,
                     "Dakt_Png::Load does not support bitmap formats other than ARGB32"))
    {
        return false;
    }
    if ((pkBitmap->GetWidth() < m_uiWidth) || (pkBitmap->GetHeight() < m_uiHeight))
    {
        return false;
    }

    // Set before the return point and only read after it.
    Gorv_Bitmap* const pkTarget = pkBitmap;
    png_bytep* const apRows = new (std::nothrow) png_bytep[m_uiHeight];
    if (apRows == nullptr)
    {
        Release();
        Dakt_Log("ERROR: ", "Dakt_Png::Load: No memory for the row table.\n", s_acSource, __LINE__);
        return false;
    }
    Vok_UByte* const pubBuffer = static_cast<Vok_UByte*>(pkTarget->Lock());
    if (pubBuffer == nullptr)
    {
        delete[] apRows;
        pkTarget->Unlock(0, 0, 0, 0);
        Release();
        return false;
    }
    for (Vok_UInt i = 0; i < m_uiHeight; ++i)
    {
        apRows[i] = pubBuffer + static_cast<size_t>(i) * pkTarget->GetPitch();
    }

    if (setjmp(png_jmpbuf(png_ptr)))
    {
        delete[] apRows;
        Release();
        pkTarget->Unlock(0, 0, 0, 0);
        LogLibraryError("Dakt_Png::Load");
        return false;
    }
    png_read_image(png_ptr, apRows);
    png_read_end(png_ptr, nullptr);

    delete[] apRows;
    Release();
    pkTarget->Unlock(0, 0, 0, 0);
    m_bHasAlpha = pkTarget->HasAlpha();
    return true;
}

bool Dakt_Png::CanLoadDirect()
{
    // Interlaced rows arrive in several passes over the whole image: they go
    // through the 32-bit surface.
    return (png_ptr != nullptr) && (info_ptr != nullptr) &&
           (png_get_interlace_type(png_ptr, info_ptr) == PNG_INTERLACE_NONE);
}

bool Dakt_Png::LoadDirect(Dakt_DirectTarget& rkTarget)
{
    if (!CanLoadDirect() || (rkTarget.GetWidth() != m_uiWidth) || (rkTarget.GetHeight() != m_uiHeight))
    {
        return false;
    }
    // One row of 4-byte pixels (blue, green, red, alpha or filler), set
    // before the return point and only read after it.
    Vok_UByte* const pubRow = static_cast<Vok_UByte*>(Vok_Malloc(static_cast<size_t>(m_uiWidth) * 4));
    if (pubRow == nullptr)
    {
        Release();
        Dakt_Log("ERROR: ", "Dakt_Png::Load: No memory for the row.\n", s_acSource, __LINE__);
        return false;
    }
    if (setjmp(png_jmpbuf(png_ptr)))
    {
        Vok_Free(pubRow);
        Release();
        LogLibraryError("Dakt_Png::Load");
        return false;
    }
    // The alpha bytes of all pixels ANDed: below 255 when one is not opaque.
    Vok_UInt uiOpaque = 0xFF;
    for (Vok_UInt y = 0; y < m_uiHeight; ++y)
    {
        png_read_row(png_ptr, pubRow, nullptr);
        uiOpaque &= rkTarget.PutBGRA(y, pubRow, m_uiWidth);
    }
    png_read_end(png_ptr, nullptr);

    Vok_Free(pubRow);
    Release();
    m_bHasAlpha = (uiOpaque != 0xFF);
    return true;
}
