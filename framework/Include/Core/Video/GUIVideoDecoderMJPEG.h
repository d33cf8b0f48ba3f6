// Decoder of AVI files whose video stream holds Motion-JPEG frames. Decode
// checks the AVI headers and fills the frame table; DecodeFrame decodes one
// frame with the JPEG library into the destination's pixel format. Frames that
// carry no Huffman or quantisation tables of their own are decoded with the
// standard tables of a small built-in JPEG image read before each frame.
#ifndef GUIVIDEODECODERMJPEG_H
#define GUIVIDEODECODERMJPEG_H

#include "GUIVideoDecoder.h"

struct jpeg_decompress_struct;

class CGUIVideoDecoderMJPEG : public CGUIVideoDecoder
{
public:
    // The AVI main header as it lies in the file.
    struct MainAVIHeader_t
    {
        unsigned MicroSecPerFrame;
        unsigned MaxBytesPerSec;
        unsigned PaddingGranularity;
        unsigned Flags;
        unsigned TotalFrames;
        unsigned InitialFrames;
        unsigned Streams;
        unsigned SuggestedBufferSize;
        unsigned Width;
        unsigned Height;
        unsigned Reserved[4];
    };

    // One pixel of a decoded line.
    struct RGB
    {
        unsigned char R;
        unsigned char G;
        unsigned char B;
    };

    // "00" and "dc" read as little-endian 16-bit values, "LIST" as a 32-bit one.
    static const unsigned short STREAM0 = 0x3030;
    static const unsigned short TYPEDC = 0x6364;
    static const unsigned LISTck = 0x5453494C;

    CGUIVideoDecoderMJPEG();
    ~CGUIVideoDecoderMJPEG() override;

    bool Decode(CGUIVideoData& rkVideoData, Vok_File* pkVideoFile) override;
    // Decodes the frame into pkDestination, which must hold the video's width x
    // height pixels. A frame the JPEG library reports as damaged, or one larger
    // than the video's frame size, is abandoned (the destination may be partly
    // written).
    void DecodeFrame(const unsigned char* pkMJPEGData, const unsigned& uiLength,
                             unsigned char* pkDestination) override;
    // 2 selects 16-bit pixels.
    void SetBPP(const unsigned char& ubBPP) override;
    void SetDestinationFormat(const CGUICommonEnums::ImageType_t& eDestinationFormat) override;

private:
    CGUIVideoDecoderMJPEG(const CGUIVideoDecoderMJPEG&) = delete;
    CGUIVideoDecoderMJPEG& operator=(const CGUIVideoDecoderMJPEG&) = delete;

    // Walks the movie list from the first chunk and sets an entry for each of
    // the first uiNumFrames video chunks.
    void FillFrameOffsets(CGUIVideoData& rkVideoData, const unsigned& uiNumFrames);
    // Reads the frame with the created decompressor into pkDestination; the
    // library's errors jump back to DecodeFrame.
    void DecodeInto(jpeg_decompress_struct* pkInfo, const unsigned char* pkMJPEGData, unsigned uiLength,
                    unsigned char* pkDestination);
    // Converts the first uiWidth pixels of the scan-line buffer into pkDestination.
    void ConvertLine(unsigned uiWidth, unsigned char* pkDestination) const;

    unsigned char* m_pkScanLineBuffer;
    unsigned m_uiCurrentOffset;
    unsigned m_uiOffsetOfFirstFrame;
    bool m_b16BitColor;
    CGUICommonEnums::ImageType_t m_eDestinationFormat;
    unsigned char* m_pkHuffmanTable;
    unsigned m_uiHuffmanTableLength;
    // The frame size of the last video checked: larger frames are refused.
    unsigned m_uiFrameWidth;
    unsigned m_uiFrameHeight;
};

#endif
