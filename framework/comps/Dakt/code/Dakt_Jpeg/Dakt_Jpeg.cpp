// JPEG decoder: source manager over a Vok_File, error exit back to the decoder,
// rows into a 32-bit surface. A JPEG has no alpha: its pixels are opaque.
//
// The functions that save a return point hold no object with a destructor, so
// that the jump back from the library skips nothing that must be undone.
#include "Dakt_Jpeg.h"

#include <cstring>

#include <jerror.h>

#include "Dakt_DirectTarget.h"
#include "Dakt_Limits.h"
#include "Gorv_Bitmap.h"
#include "Sond_Assert.h"
#include "Vok_File.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_Jpeg/Dakt_Jpeg";

namespace
{
const size_t JPEG_INPUT_BUFFER_SIZE = 4096;

// The file being read, its input buffer and whether no byte has been
// delivered yet: one set for the decoder type.
Vok_File* pFile = nullptr;
JOCTET* pubBuffer = nullptr;
bool bStartOfFile = false;

// The text of the last library error, for the log.
char s_acLastError[JMSG_LENGTH_MAX];

void FreeInputBuffer()
{
    delete[] pubBuffer;
    pubBuffer = nullptr;
}

// Logs the library error that ended a decode of a file that is a JPEG.
void LogLibraryError(const char* acOperation)
{
    char acMessage[JMSG_LENGTH_MAX + 64];
    std::snprintf(acMessage, sizeof(acMessage), "%s: %s.\n", acOperation, s_acLastError);
    Dakt_Log("ERROR: ", acMessage, s_acSource, __LINE__);
}
}  // namespace

extern "C" {

static void DaktJpeg_InitSource(j_decompress_ptr)
{
    bStartOfFile = true;
}

// A file whose bytes lie in constant memory is handed over in place, all that
// is left of it at once: nothing is copied, and the library's fast entropy
// decoder, which wants a long stretch of input in the buffer, applies to the
// whole image. Any other file is read in blocks of 4096 bytes.
static boolean DaktJpeg_FillInputBuffer(j_decompress_ptr cinfo)
{
    const JOCTET* pubData = pubBuffer;
    Vok_UInt uiCount = 0;
    const Vok_UByte* pubConstant = (pFile != nullptr) ? pFile->GetConstantData() : nullptr;
    if (pubConstant != nullptr)
    {
        const Vok_UInt uiPosition = pFile->GetPosition();
        const Vok_UInt uiRemaining = pFile->GetRemainingBytes();
        if ((uiRemaining != 0) && pFile->Seek(uiPosition + uiRemaining, 0))
        {
            pubData = pubConstant + uiPosition;
            uiCount = uiRemaining;
        }
    }
    else if ((pFile != nullptr) && (pubBuffer != nullptr))
    {
        uiCount = pFile->Read8(pubBuffer, JPEG_INPUT_BUFFER_SIZE);
    }
    if (uiCount == 0)
    {
        if (bStartOfFile || (pubBuffer == nullptr))
        {
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        }
        // The file ends early: an end-of-image marker lets the library finish
        // the image itself.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        pubBuffer[0] = static_cast<JOCTET>(0xFF);
        pubBuffer[1] = static_cast<JOCTET>(JPEG_EOI);
        pubData = pubBuffer;
        uiCount = 2;
    }
    cinfo->src->next_input_byte = pubData;
    cinfo->src->bytes_in_buffer = uiCount;
    bStartOfFile = false;
    return TRUE;
}

static void DaktJpeg_SkipInputData(j_decompress_ptr cinfo, long num_bytes)
{
    if (num_bytes <= 0)
    {
        return;
    }
    struct jpeg_source_mgr* pkSource = cinfo->src;
    while (num_bytes > static_cast<long>(pkSource->bytes_in_buffer))
    {
        num_bytes -= static_cast<long>(pkSource->bytes_in_buffer);
        DaktJpeg_FillInputBuffer(cinfo);
    }
    pkSource->next_input_byte += num_bytes;
    pkSource->bytes_in_buffer -= static_cast<size_t>(num_bytes);
}

static void DaktJpeg_TermSource(j_decompress_ptr)
{
}

// Formats the message and returns to the decoder's saved return point.
static void my_error_exit(j_common_ptr cinfo)
{
    my_error_mgr* pkError = reinterpret_cast<my_error_mgr*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, s_acLastError);
    longjmp(pkError->setjmp_buffer, 1);
}

// Warnings (a file that ends early) go to the log instead of the console.
static void DaktJpeg_OutputMessage(j_common_ptr cinfo)
{
    char acText[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, acText);
    char acMessage[JMSG_LENGTH_MAX + 32];
    std::snprintf(acMessage, sizeof(acMessage), "Dakt_Jpeg: %s.\n", acText);
    Dakt_Log("WARNING: ", acMessage, s_acSource, __LINE__);
}

}  // extern "C"

Dakt_Jpeg::Dakt_Jpeg() : m_bCreated(false)
{
    std::memset(&cinfo, 0, sizeof(cinfo));
    std::memset(&jerr, 0, sizeof(jerr));
    std::memset(&m_kSource, 0, sizeof(m_kSource));
    m_pkFile = nullptr;
}

Dakt_Jpeg::~Dakt_Jpeg()
{
    Abandon();
}

void Dakt_Jpeg::Abandon()
{
    if (m_bCreated)
    {
        jpeg_destroy_decompress(&cinfo);
        m_bCreated = false;
    }
    if (pFile == m_pkFile)
    {
        pFile = nullptr;
    }
    FreeInputBuffer();
}

bool Dakt_Jpeg::Init(Vok_File* pkFile)
{
    // A pass that was never released ends here.
    Abandon();
    if (pkFile == nullptr)
    {
        return false;
    }

    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = my_error_exit;
    jerr.pub.output_message = DaktJpeg_OutputMessage;
    if (setjmp(jerr.setjmp_buffer))
    {
        // A file that is no JPEG at all (every other format passes here
        // first) is refused quietly; a damaged JPEG is logged.
        const int iCode = jerr.pub.msg_code;
        Abandon();
        if ((iCode != JERR_NO_SOI) && (iCode != JERR_INPUT_EMPTY))
        {
            LogLibraryError("Dakt_Jpeg::Init");
        }
        return false;
    }
    jpeg_CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
    m_bCreated = true;

    m_kSource.init_source = DaktJpeg_InitSource;
    m_kSource.fill_input_buffer = DaktJpeg_FillInputBuffer;
    m_kSource.skip_input_data = DaktJpeg_SkipInputData;
    m_kSource.resync_to_restart = jpeg_resync_to_restart;
    m_kSource.term_source = DaktJpeg_TermSource;
    m_kSource.bytes_in_buffer = 0;
    m_kSource.next_input_byte = nullptr;
    cinfo.src = &m_kSource;
    pFile = pkFile;
    m_pkFile = pkFile;
    pubBuffer = new JOCTET[JPEG_INPUT_BUFFER_SIZE];
    if (pubBuffer == nullptr)
    {
        Abandon();
        Dakt_Log("ERROR: ", "Dakt_Jpeg::Init: No memory for the input buffer.\n", s_acSource, __LINE__);
        return false;
    }

    jpeg_read_header(&cinfo, TRUE);
    // Only grey and RGB images are drawn: four-component images (CMYK, YCCK)
    // would load as black and are refused.
    if ((cinfo.num_components != 1) && (cinfo.num_components != 3))
    {
        Abandon();
        Dakt_Log("ERROR: ", "Dakt_Jpeg::Init: Unsupported number of colour components.\n", s_acSource, __LINE__);
        return false;
    }
    return true;
}

void Dakt_Jpeg::Release()
{
    Abandon();
}

Vok_UInt Dakt_Jpeg::GetWidth()
{
    return cinfo.image_width;
}

Vok_UInt Dakt_Jpeg::GetHeight()
{
    return cinfo.image_height;
}

Vok_UInt Dakt_Jpeg::GetColorBits()
{
    return static_cast<Vok_UInt>(cinfo.num_components);
}

Dakt::DecoderType Dakt_Jpeg::GetDecoderType()
{
    return Dakt::DECODERTYPE_JPEG;
}

bool Dakt_Jpeg::Load(Gorv_Bitmap* pkBitmap)
{
    if ((pkBitmap == nullptr) || !m_bCreated)
    {
        return false;
    }
    // Rows are written as 32-bit pixels: a narrower surface would overflow.
    if (!SOND_ASSERT((pkBitmap->GetType() == Gorv::BM_ARGB32) || (pkBitmap->GetType() == Gorv::BM_RGB32),
                     "Dakt_Jpeg::Load does not support bitmap formats other than 32 bit"))
    {
        return false;
    }
    if ((pkBitmap->GetWidth() < GetWidth()) || (pkBitmap->GetHeight() < GetHeight()))
    {
        return false;
    }
    Vok_UByte* pubBuffer = nullptr;
    const Vok_UInt uiPitch = pkBitmap->GetPitch();
    return DecodeRows(pkBitmap, pubBuffer, [&](Vok_UInt y, const JSAMPLE* pSample, Vok_UInt uiCount, Vok_UInt uiStep) {
        // A row the library does not deliver stays as it was.
        if (pSample == nullptr)
        {
            return;
        }
        Vok_UInt* puiPixel = reinterpret_cast<Vok_UInt*>(pubBuffer + static_cast<size_t>(y) * uiPitch);
        if (uiStep == 1)
        {
            for (Vok_UInt x = 0; x < uiCount; ++x)
            {
                const Vok_UInt v = pSample[x];
                puiPixel[x] = 0xFF000000u | (v << 16) | (v << 8) | v;
            }
        }
        else
        {
            for (Vok_UInt x = 0; x < uiCount; ++x, pSample += 3)
            {
                puiPixel[x] = 0xFF000000u | (static_cast<Vok_UInt>(pSample[0]) << 16) |
                              (static_cast<Vok_UInt>(pSample[1]) << 8) | static_cast<Vok_UInt>(pSample[2]);
            }
        }
    });
}

bool Dakt_Jpeg::CanLoadDirect()
{
    return m_bCreated;
}

bool Dakt_Jpeg::LoadDirect(Dakt_DirectTarget& rkTarget)
{
    if (!m_bCreated || (rkTarget.GetWidth() != GetWidth()) || (rkTarget.GetHeight() != GetHeight()))
    {
        return false;
    }
#if defined(JCS_EXTENSIONS)
    // Colour images come as 32-bit pixels blue, green, red, filler (the same
    // colour conversion as three-byte rows), which narrow to RGB565 in a loop
    // the compiler vectorises.
    if ((cinfo.jpeg_color_space == JCS_YCbCr) || (cinfo.jpeg_color_space == JCS_RGB))
    {
        cinfo.out_color_space = JCS_EXT_BGRX;
    }
#endif
    Vok_UByte* pubUnused = nullptr;
    return DecodeRows(nullptr, pubUnused, [&](Vok_UInt y, const JSAMPLE* pSample, Vok_UInt uiCount, Vok_UInt uiStep) {
        Dakt_DirectTarget::Row kRow = rkTarget.GetRow(y);
        // A row the library does not deliver is black, as the cleared
        // temporary surface leaves it.
        if (pSample == nullptr)
        {
            std::memset(kRow.GetColor(), 0, static_cast<size_t>(rkTarget.GetWidth()) * sizeof(Vok_UShort));
            return;
        }
        if (uiStep == 1)
        {
            for (Vok_UInt x = 0; x < uiCount; ++x)
            {
                kRow.SetRGB(x, pSample[x], pSample[x], pSample[x]);
            }
        }
        else if (uiStep == 4)
        {
            Dakt_DirectTarget::NarrowBGRX(kRow.GetColor(), pSample, uiCount);
        }
        else
        {
            for (Vok_UInt x = 0; x < uiCount; ++x, pSample += 3)
            {
                kRow.SetRGB(x, pSample[0], pSample[1], pSample[2]);
            }
        }
    });
}

template <class ROW>
bool Dakt_Jpeg::DecodeRows(Gorv_Bitmap* pkLock, Vok_UByte*& rpubLocked, ROW fnRow)
{
    const Vok_UInt uiWidth = GetWidth();
    const Vok_UInt uiHeight = GetHeight();
    // Set before the return point and only read after it.
    Gorv_Bitmap* const pkTarget = pkLock;
    if (setjmp(jerr.setjmp_buffer))
    {
        if ((pkTarget != nullptr) && pkTarget->IsLocked())
        {
            pkTarget->Unlock(0, 0, 0, 0);
        }
        Abandon();
        LogLibraryError("Dakt_Jpeg::Load");
        return false;
    }

    jpeg_start_decompress(&cinfo);
    const Vok_UInt uiComponents = static_cast<Vok_UInt>(cinfo.output_components);
    JSAMPARRAY ppRow = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                  cinfo.output_width * uiComponents, 1);
    if (pkTarget != nullptr)
    {
        rpubLocked = static_cast<Vok_UByte*>(pkTarget->Lock());
        if (rpubLocked == nullptr)
        {
            pkTarget->Unlock(0, 0, 0, 0);
            Abandon();
            return false;
        }
    }
    const Vok_UInt uiRowWidth = (cinfo.output_width < uiWidth) ? cinfo.output_width : uiWidth;
    // Grey rows of one sample a pixel, colour rows of three (or of four when
    // a 32-bit layout was asked for); rows of other images stay unwritten.
    const bool bRows = ((cinfo.num_components == 1) && (uiComponents == 1)) ||
                       ((cinfo.num_components == 3) && ((uiComponents == 3) || (uiComponents == 4)));

    Vok_UInt y = 0;
    for (; (y < uiHeight) && (cinfo.output_scanline < cinfo.output_height); ++y)
    {
        if ((jpeg_read_scanlines(&cinfo, ppRow, 1) != 0) && bRows)
        {
            fnRow(y, ppRow[0], uiRowWidth, uiComponents);
        }
        else
        {
            fnRow(y, nullptr, uiRowWidth, 0);
        }
    }
    for (; y < uiHeight; ++y)
    {
        fnRow(y, nullptr, uiRowWidth, 0);
    }

    jpeg_finish_decompress(&cinfo);
    if (pkTarget != nullptr)
    {
        pkTarget->Unlock(0, 0, 0, 0);
    }
    return true;
}
