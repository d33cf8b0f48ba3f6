// AVI check, frame walk and frame decode. Every position read from the file is
// checked against the data's length in 64 bits before it is read, so a file
// whose sizes or offsets point past its end is refused instead of read past.
//
// DecodeFrame saves a return point for the JPEG library's error exit; the code
// between it and the jump back holds no object with a destructor.
#include "GUIVideoDecoderMJPEG.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

#include "GUITrace.h"
#include "GUIVideoData.h"
#include "GUIVideoHuffmanTable.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{
// The decompressor's state right after its creation: a header read starts
// afresh while the tables it holds stay installed.
const int VIDEO_DSTATE_START = 200;

// The positions of the fixed AVI headers: the file must reach past them.
const unsigned MIN_AVI_SIZE = 116;
const unsigned MAIN_HEADER_POS = 32;

// The largest frame side and pixel count a video may state.
const unsigned MAX_FRAME_SIDE = 8192;
const unsigned long long MAX_FRAME_PIXELS = 16ull * 1024ull * 1024ull;

void LogDebug(const Vok_String& kMessage)
{
    CGUITrace::Log("DEBUG: ", kMessage, "", "");
}

unsigned GetU32(const unsigned char* pubData, unsigned long long ulPos)
{
    const unsigned char* p = pubData + ulPos;
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8) | (static_cast<unsigned>(p[2]) << 16) |
           (static_cast<unsigned>(p[3]) << 24);
}

unsigned short GetU16(const unsigned char* pubData, unsigned long long ulPos)
{
    const unsigned char* p = pubData + ulPos;
    return static_cast<unsigned short>(p[0] | (p[1] << 8));
}

bool CompareU32(const unsigned char* pkData, const char* pkValue)
{
    return std::memcmp(pkData, pkValue, 4) == 0;
}

// The library's error manager followed by the return point of a frame decode.
struct VideoErrorMgr
{
    struct jpeg_error_mgr pub;
    jmp_buf setjmp_buffer;
};
}  // namespace

extern "C" {

static void VideoJpeg_InitSource(j_decompress_ptr)
{
}

static boolean VideoJpeg_FillInputBuffer(j_decompress_ptr cinfo)
{
    // All data was handed over at once: there is no more.
    ERREXIT(cinfo, JERR_INPUT_EMPTY);
    return TRUE;
}

static void VideoJpeg_SkipInputData(j_decompress_ptr cinfo, long num_bytes)
{
    if (num_bytes <= 0)
    {
        return;
    }
    struct jpeg_source_mgr* pkSource = cinfo->src;
    // A skip past the end stops at the end; the next read runs out of input.
    size_t uiSkip = static_cast<size_t>(num_bytes);
    if (uiSkip > pkSource->bytes_in_buffer)
    {
        uiSkip = pkSource->bytes_in_buffer;
    }
    pkSource->next_input_byte += uiSkip;
    pkSource->bytes_in_buffer -= uiSkip;
}

static void VideoJpeg_TermSource(j_decompress_ptr)
{
}

// Returns to the frame decode, which abandons the frame.
static void VideoJpeg_ErrorExit(j_common_ptr cinfo)
{
    VideoErrorMgr* pkError = reinterpret_cast<VideoErrorMgr*>(cinfo->err);
    longjmp(pkError->setjmp_buffer, 1);
}

// Warnings of damaged frames are not printed: the frame is shown as far as it
// decodes.
static void VideoJpeg_OutputMessage(j_common_ptr)
{
}

}  // extern "C"

// A source manager over one memory block. The manager is allocated once per
// decompressor, from its permanent pool, and re-pointed by later calls.
static void VideoJpegMemSrc(j_decompress_ptr cinfo, const unsigned char* buffer, size_t nbytes)
{
    if (cinfo->src == nullptr)
    {
        cinfo->src = static_cast<struct jpeg_source_mgr*>((*cinfo->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(struct jpeg_source_mgr)));
    }
    struct jpeg_source_mgr* pkSource = cinfo->src;
    pkSource->init_source = VideoJpeg_InitSource;
    pkSource->fill_input_buffer = VideoJpeg_FillInputBuffer;
    pkSource->skip_input_data = VideoJpeg_SkipInputData;
    pkSource->resync_to_restart = jpeg_resync_to_restart;
    pkSource->term_source = VideoJpeg_TermSource;
    pkSource->bytes_in_buffer = nbytes;
    pkSource->next_input_byte = buffer;
}

CGUIVideoDecoderMJPEG::CGUIVideoDecoderMJPEG()
    : m_pkScanLineBuffer(nullptr),
      m_uiCurrentOffset(0),
      m_uiOffsetOfFirstFrame(0),
      m_b16BitColor(false),
      m_eDestinationFormat(CGUICommonEnums::BGRA_8888),
      m_pkHuffmanTable(nullptr),
      m_uiHuffmanTableLength(0),
      m_uiFrameWidth(0),
      m_uiFrameHeight(0)
{
    m_pkHuffmanTable = new (std::nothrow) unsigned char[huffman2_jpg_len];
    if (m_pkHuffmanTable == nullptr)
    {
        LogDebug("Init: no memory left for huffman-tables\n");
        return;
    }
    std::memcpy(m_pkHuffmanTable, huffman2_jpg, huffman2_jpg_len);
    m_uiHuffmanTableLength = huffman2_jpg_len;
}

CGUIVideoDecoderMJPEG::~CGUIVideoDecoderMJPEG()
{
    delete[] m_pkHuffmanTable;
    delete[] m_pkScanLineBuffer;
}

void CGUIVideoDecoderMJPEG::SetBPP(const unsigned char& ubBPP)
{
    m_b16BitColor = (ubBPP == 2);
}

void CGUIVideoDecoderMJPEG::SetDestinationFormat(const CGUICommonEnums::ImageType_t& eDestinationFormat)
{
    m_eDestinationFormat = eDestinationFormat;
}

bool CGUIVideoDecoderMJPEG::Decode(CGUIVideoData& rkVideoData, Vok_File* pkVideoFile)
{
    if (pkVideoFile == nullptr)
    {
        return false;
    }

    // The data: in place when the file hands out constant bytes, else a copy.
    const unsigned uiSize = pkVideoFile->GetFilesize();
    unsigned char* pubData = const_cast<unsigned char*>(pkVideoFile->GetConstantData());
    rkVideoData.SetDeleteDataOnDestruction(false);
    if (pubData == nullptr)
    {
        pubData = new (std::nothrow) unsigned char[(uiSize != 0) ? uiSize : 1];
        if (pubData == nullptr)
        {
            LogDebug("SetData: no memory left for the video data\n");
            return false;
        }
        pkVideoFile->Read8(pubData, uiSize);
        rkVideoData.SetDeleteDataOnDestruction(true);
    }
    rkVideoData.SetData(pubData);

    // The fixed positions of the headers must lie inside the file.
    if (uiSize < MIN_AVI_SIZE)
    {
        LogDebug("SetData: invalid length of file\n");
        return false;
    }

    struct FixedCheck
    {
        unsigned uiPos;
        const char* acExpected;
        const char* acMessage;
    };
    static const FixedCheck s_akChecks[] = {
        {0, "RIFF", "SetData: RIFF header not found\n"},   {8, "AVI ", "SetData: AVI header not found\n"},
        {12, "LIST", "SetData: AVI LIST not found\n"},     {20, "hdrl", "SetData: hdrl not found\n"},
        {24, "avih", "SetData: avih not found\n"},         {88, "LIST", "SetData: AVI LIST2 not found\n"},
        {96, "strl", "SetData: strl not found\n"},         {100, "strh", "SetData: strh not found\n"},
        {108, "vids", "SetData: vids not found\n"}};
    for (const FixedCheck& rkCheck : s_akChecks)
    {
        if (!CompareU32(pubData + rkCheck.uiPos, rkCheck.acExpected))
        {
            LogDebug(rkCheck.acMessage);
            return false;
        }
    }
    if (!CompareU32(pubData + 112, "MJPG") && !CompareU32(pubData + 112, "mjpg"))
    {
        LogDebug("SetData: no MJPEG-content found\n");
        return false;
    }
    const unsigned uiHeaderListSize = GetU32(pubData, 16);
    MainAVIHeader_t kHeader;
    unsigned* puiField = &kHeader.MicroSecPerFrame;
    for (unsigned i = 0; i < sizeof(kHeader) / 4; ++i)
    {
        puiField[i] = GetU32(pubData, MAIN_HEADER_POS + 4 * i);
    }

    // The movie list: step over the chunks behind the header list until one
    // is the list "movi".
    unsigned long long ulPos = static_cast<unsigned long long>(uiHeaderListSize) + 20;
    while ((ulPos + 12 <= uiSize) && !CompareU32(pubData + ulPos + 8, "movi"))
    {
        ulPos += static_cast<unsigned long long>(GetU32(pubData, ulPos + 4)) + 8;
    }
    if (ulPos + 12 > uiSize)
    {
        LogDebug("SetData: invalid length of file\n");
        return false;
    }
    const unsigned uiFirstFrame = static_cast<unsigned>(ulPos + 12);

    // Every frame chunk takes at least its 8-byte header: a count that cannot
    // fit the movie data is refused before its table is allocated.
    if (kHeader.TotalFrames > (uiSize - uiFirstFrame) / 8)
    {
        LogDebug("SetData: invalid length of file\n");
        return false;
    }
    if ((kHeader.Width > MAX_FRAME_SIDE) || (kHeader.Height > MAX_FRAME_SIDE) ||
        (static_cast<unsigned long long>(kHeader.Width) * kHeader.Height > MAX_FRAME_PIXELS))
    {
        LogDebug("SetData: invalid frame size\n");
        return false;
    }
    m_uiOffsetOfFirstFrame = uiFirstFrame;
    m_uiCurrentOffset = uiFirstFrame;

    delete[] m_pkScanLineBuffer;
    m_pkScanLineBuffer = new (std::nothrow) unsigned char[static_cast<size_t>(kHeader.Width) * 4 + 4];
    if (m_pkScanLineBuffer == nullptr)
    {
        LogDebug("SetData: no memory left for the scan line\n");
        return false;
    }
    m_uiFrameWidth = kHeader.Width;
    m_uiFrameHeight = kHeader.Height;

    rkVideoData.SetData(pubData);
    rkVideoData.SetDataLength(uiSize);
    rkVideoData.SetWidth(kHeader.Width);
    rkVideoData.SetHeight(kHeader.Height);
    rkVideoData.SetBytesPerPixel(4);
    rkVideoData.SetCurrentFrame(0);
    rkVideoData.SetNumberOfFrames(kHeader.TotalFrames);
    rkVideoData.SetMicroSecondsPerFrame(kHeader.MicroSecPerFrame);

    FillFrameOffsets(rkVideoData, rkVideoData.GetNumberOfFrames());
    return true;
}

void CGUIVideoDecoderMJPEG::FillFrameOffsets(CGUIVideoData& rkVideoData, const unsigned& uiNumFrames)
{
    const unsigned char* pubData = rkVideoData.GetData();
    if (pubData == nullptr)
    {
        return;
    }
    const unsigned long long ulLength = rkVideoData.GetDataLength();
    unsigned long long ulPos = m_uiOffsetOfFirstFrame;
    unsigned uiFrame = 1;
    while (uiFrame <= uiNumFrames)
    {
        // A list header ("LIST", size, type) is stepped into.
        if ((ulPos + 4 <= ulLength) && (GetU32(pubData, ulPos) == LISTck))
        {
            ulPos += 12;
        }
        if (ulPos + 8 > ulLength)
        {
            ulPos = m_uiOffsetOfFirstFrame;
            break;
        }
        const unsigned short usStream = GetU16(pubData, ulPos);
        const unsigned short usType = GetU16(pubData, ulPos + 2);
        const unsigned long long ulChunkSize = GetU32(pubData, ulPos + 4);
        if (ulChunkSize + ulPos + 8 >= ulLength)
        {
            ulPos = m_uiOffsetOfFirstFrame;
            break;
        }
        if ((usStream == STREAM0) && (usType == TYPEDC))
        {
            rkVideoData.SetFrameOffset(uiFrame - 1, static_cast<unsigned>(ulPos + 8),
                                       static_cast<unsigned>(ulChunkSize));
            ++uiFrame;
        }
        ulPos = (ulPos + ulChunkSize + 9) & ~1ull;
    }
    m_uiCurrentOffset = static_cast<unsigned>(ulPos);
}

void CGUIVideoDecoderMJPEG::ConvertLine(unsigned uiWidth, unsigned char* pkDestination) const
{
    const unsigned char* pubSource = m_pkScanLineBuffer;
    if (m_b16BitColor)
    {
        for (unsigned x = 0; x < uiWidth; ++x, pubSource += 3, pkDestination += 2)
        {
            unsigned short usValue = 0;
            if ((m_eDestinationFormat == CGUICommonEnums::RGB_565) ||
                (m_eDestinationFormat == CGUICommonEnums::ABGR_4444))
            {
                usValue = static_cast<unsigned short>(((pubSource[0] << 8) & 0xF800) | ((pubSource[1] << 3) & 0x07E0) |
                                                      (pubSource[2] >> 3));
            }
            std::memcpy(pkDestination, &usValue, 2);
        }
        return;
    }
    const bool b24 = (m_eDestinationFormat == CGUICommonEnums::RGB_888) ||
                     (m_eDestinationFormat == CGUICommonEnums::BGR_888);
    for (unsigned x = 0; x < uiWidth; ++x, pubSource += 3)
    {
        const unsigned char R = pubSource[0];
        const unsigned char G = pubSource[1];
        const unsigned char B = pubSource[2];
        unsigned char aubPixel[4] = {255, 255, 255, 255};
        switch (m_eDestinationFormat)
        {
        case CGUICommonEnums::RGB_888:
            aubPixel[0] = R, aubPixel[1] = G, aubPixel[2] = B;
            break;
        case CGUICommonEnums::BGR_888:
            aubPixel[0] = B, aubPixel[1] = G, aubPixel[2] = R;
            break;
        case CGUICommonEnums::ARGB_8888:
        case CGUICommonEnums::RGB_8888:
            aubPixel[1] = R, aubPixel[2] = G, aubPixel[3] = B;
            break;
        case CGUICommonEnums::ABGR_8888:
            aubPixel[1] = B, aubPixel[2] = G, aubPixel[3] = R;
            break;
        case CGUICommonEnums::RGBA_8888:
            aubPixel[0] = R, aubPixel[1] = G, aubPixel[2] = B;
            break;
        case CGUICommonEnums::BGRA_8888:
            aubPixel[0] = B, aubPixel[1] = G, aubPixel[2] = R;
            break;
        default:
            break;
        }
        const unsigned uiBytes = b24 ? 3 : 4;
        std::memcpy(pkDestination, aubPixel, uiBytes);
        pkDestination += uiBytes;
    }
}

void CGUIVideoDecoderMJPEG::DecodeFrame(const unsigned char* pkMJPEGData, const unsigned& uiLength,
                                        unsigned char* pkDestination)
{
    if ((uiLength == 0) || (pkDestination == nullptr) || (m_pkScanLineBuffer == nullptr))
    {
        return;
    }

    struct jpeg_decompress_struct cinfo;
    VideoErrorMgr jerr;
    std::memset(&cinfo, 0, sizeof(cinfo));
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = VideoJpeg_ErrorExit;
    jerr.pub.output_message = VideoJpeg_OutputMessage;
    if (setjmp(jerr.setjmp_buffer))
    {
        char acText[JMSG_LENGTH_MAX];
        (*jerr.pub.format_message)(reinterpret_cast<j_common_ptr>(&cinfo), acText);
        jpeg_destroy_decompress(&cinfo);
        LogDebug(Vok_String("DecodeFrame: frame abandoned: ") + acText + "\n");
        return;
    }
    jpeg_CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
    DecodeInto(&cinfo, pkMJPEGData, uiLength, pkDestination);
    jpeg_destroy_decompress(&cinfo);
}

void CGUIVideoDecoderMJPEG::DecodeInto(jpeg_decompress_struct* pkInfo, const unsigned char* pkMJPEGData,
                                       unsigned uiLength, unsigned char* pkDestination)
{
    struct jpeg_decompress_struct& cinfo = *pkInfo;
    // The table image installs the standard tables; the frame header is then
    // read afresh on top of them.
    VideoJpegMemSrc(&cinfo, m_pkHuffmanTable, m_uiHuffmanTableLength);
    jpeg_read_header(&cinfo, FALSE);
    cinfo.global_state = VIDEO_DSTATE_START;
    VideoJpegMemSrc(&cinfo, pkMJPEGData, uiLength);
    jpeg_read_header(&cinfo, TRUE);

    // The destination holds the video's frame size: a larger frame is refused.
    if ((cinfo.image_width > m_uiFrameWidth) || (cinfo.image_height > m_uiFrameHeight))
    {
        LogDebug("DecodeFrame: frame larger than the video\n");
        return;
    }
    cinfo.dct_method = JDCT_FLOAT;
    // Grey frames are expanded, so every line holds three bytes per pixel.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3)
    {
        return;
    }

    const unsigned uiWidth = cinfo.image_width;
    const size_t uiLineBytes = static_cast<size_t>(uiWidth) *
                               (m_b16BitColor ? 2
                                              : (((m_eDestinationFormat == CGUICommonEnums::RGB_888) ||
                                                  (m_eDestinationFormat == CGUICommonEnums::BGR_888))
                                                     ? 3
                                                     : 4));
    JSAMPROW pkRow = m_pkScanLineBuffer;
    while (cinfo.output_scanline < cinfo.image_height)
    {
        jpeg_read_scanlines(&cinfo, &pkRow, 1);
        ConvertLine(uiWidth, pkDestination);
        pkDestination += uiLineBytes;
    }
    jpeg_finish_decompress(&cinfo);
}
