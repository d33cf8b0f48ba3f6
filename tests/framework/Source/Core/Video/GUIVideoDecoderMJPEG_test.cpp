// The AVI check and frame walk over small files made here (frames encoded with
// the JPEG library), damaged files that must be refused without reading past
// their end, and frames decoded into every destination format against a
// reference decode of the same image.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "AviBuilder.h"
#include "GUIVideoData.h"
#include "GUIVideoDecoderMJPEG.h"
#include "LogCapture.h"
#include "Vok_File.h"

using namespace zvtest;

namespace
{

// Frame size of every built video, kept small so the pixel-by-pixel checks stay short.
const uint32_t W = 16;
const uint32_t H = 8;

// A picture with a different colour in every pixel.
AviBytes Gradient()
{
    AviBytes a;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
        {
            // Red 16x, green 32y, blue 255 - 8x - 8y; for pixel x = 15, y = 7 that is 240, 224 and
            // 79.
            a.push_back(static_cast<uint8_t>(x * 16));
            a.push_back(static_cast<uint8_t>(y * 32));
            a.push_back(static_cast<uint8_t>(255 - x * 8 - y * 8));
        }
    return a;
}

// The RGB bytes the library itself gives for a JPEG (float inverse DCT).
AviBytes ReferenceDecode(const AviBytes& rkJpeg)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, rkJpeg.data(), rkJpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    // Set between reading the header and starting decompression, where the library takes it; the
    // decoder under test must match this float inverse DCT byte for byte.
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&cinfo);
    // Room for three bytes per output pixel, the RGB output the library gives for a colour JPEG.
    AviBytes a(static_cast<size_t>(cinfo.output_width) * cinfo.output_height * 3);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        JSAMPROW pkRow = a.data() + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &pkRow, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return a;
}


class VideoDecoderTest : public ::testing::Test
{
protected:
    // Checks the file through a memory file (the decoder copies the data).
    bool Check(const AviBytes& rkFile)
    {
        // The bytes are kept in a member so the memory file's buffer outlives the call; an empty
        // file is passed as a null pointer with length 0.
        m_aFile = rkFile;
        Vok_MemoryFile kFile(m_aFile.empty() ? nullptr : m_aFile.data(), static_cast<Vok_UInt>(m_aFile.size()),
                             FS_READACCESS);
        return m_kDecoder.Decode(m_kData, &kFile);
    }

    // Lists (offset, size) for every frame the record counts, by selecting each frame in turn; the
    // const_cast is needed because selecting a frame changes the record.
    std::vector<std::pair<uint32_t, uint32_t>> Table() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> a;
        for (unsigned i = 0; i < m_kData.GetNumberOfFrames(); ++i)
        {
            const_cast<CGUIVideoData&>(m_kData).SetCurrentFrame(i);
            unsigned uiOffset = 0, uiSize = 0;
            m_kData.GetFrameData(uiOffset, uiSize);
            a.push_back({uiOffset, uiSize});
        }
        return a;
    }

    // The frame's compressed bytes as the table gives them.
    AviBytes FrameBytes(unsigned uiFrame)
    {
        // Offsets in the table count from the start of the record's data, so the slice is taken
        // from GetData().
        m_kData.SetCurrentFrame(uiFrame);
        unsigned uiOffset = 0, uiSize = 0;
        m_kData.GetFrameData(uiOffset, uiSize);
        return AviBytes(m_kData.GetData() + uiOffset, m_kData.GetData() + uiOffset + uiSize);
    }

    AviBytes m_aFile;
    CGUIVideoData m_kData;
    CGUIVideoDecoderMJPEG m_kDecoder;
};

// Overwrites the four-character code at uiPos; callers keep uiPos + 4 within the file.
AviBytes Patched(AviBytes a, size_t uiPos, const char* acBytes)
{
    std::memcpy(a.data() + uiPos, acBytes, 4);
    return a;
}

AviBytes Patched32(AviBytes a, size_t uiPos, uint32_t uiValue)
{
    // Little-endian write: 0x40000000 becomes the bytes 00 00 00 40.
    for (int i = 0; i < 4; ++i)
        a[uiPos + i] = static_cast<uint8_t>(uiValue >> (8 * i));
    return a;
}

AviBytes TwoFrames()
{
    // A red frame then a blue one at 40000 microseconds per frame; the damaged-file offsets below
    // are taken from this layout.
    return AviBuilder(W, H, 40000).Frame(SolidJpeg(W, H, 255, 0, 0)).Frame(SolidJpeg(W, H, 0, 0, 255)).Build();
}

} // namespace

TEST_F(VideoDecoderTest, WellFormedFileFillsTheRecordAndTheFrameTable)
{
    const AviBytes aRed = SolidJpeg(W, H, 255, 0, 0);
    const AviBytes aBlue = SolidJpeg(W, H, 0, 0, 255);
    ASSERT_TRUE(Check(AviBuilder(W, H, 40000).Frame(aRed).Frame(aBlue).Build()));
    EXPECT_EQ(W, m_kData.GetWidth());
    EXPECT_EQ(H, m_kData.GetHeight());
    // Four bytes per pixel are recorded for the RGB frames.
    EXPECT_EQ(4, m_kData.GetBytePerPixel());
    EXPECT_EQ(2u, m_kData.GetNumberOfFrames());
    EXPECT_EQ(40000u, m_kData.GetMicroSecondsPerFrame());
    // The record covers the whole file, not just the movie data, which is why frame offsets are
    // file positions.
    EXPECT_EQ(m_aFile.size(), m_kData.GetDataLength());
    EXPECT_TRUE(m_kData.GetDeleteDataOnDestruction()) << "a memory file's data is copied";
    EXPECT_NE(m_aFile.data(), m_kData.GetData());
    EXPECT_EQ(aRed, FrameBytes(0));
    EXPECT_EQ(aBlue, FrameBytes(1));
}

TEST_F(VideoDecoderTest, ConstantDataIsUsedInPlaceAndNotFreed)
{
    const AviBytes aFile = TwoFrames();
    Vok_ROMFile kFile(aFile.data(), static_cast<Vok_UInt>(aFile.size()));
    // A ROM file's bytes are used where they lie and are left to their owner.
    ASSERT_TRUE(m_kDecoder.Decode(m_kData, &kFile));
    EXPECT_EQ(aFile.data(), m_kData.GetData());
    EXPECT_FALSE(m_kData.GetDeleteDataOnDestruction());
}

TEST_F(VideoDecoderTest, WalkStepsOverOtherChunksListsAndPadBytes)
{
    // Chunk data is padded to an even length, so an odd-sized frame makes the walk step over a pad
    // byte before the next chunk.
    AviBytes aOddFrame = SolidJpeg(W, H, 10, 200, 30);
    if (aOddFrame.size() % 2 == 0)
        aOddFrame.push_back(0); // a byte after the end of the image: odd size, then a pad byte
    const AviBytes aSecond = SolidJpeg(W, H, 0, 255, 0);
    const AviBytes aThird = SolidJpeg(W, H, 255, 255, 255);
    // Between the three frames come a junk chunk, an audio chunk, a 12-byte 00db chunk and a rec
    // list; none of them take a frame number, as the count of three shows.
    ASSERT_TRUE(Check(AviBuilder(W, H, 33333)
                          .Junk(64)
                          .Frame(aOddFrame)
                          .Chunk("01wb", AviBytes(7, 0x11))
                          .Chunk("00db", AviBytes(12, 0x22))
                          .BeginRec()
                          .Frame(aSecond)
                          .Chunk("01wb", AviBytes(4, 0x33))
                          .EndRec()
                          .Frame(aThird)
                          .Build()));
    ASSERT_EQ(3u, m_kData.GetNumberOfFrames());
    EXPECT_EQ(aOddFrame, FrameBytes(0));
    EXPECT_EQ(aSecond, FrameBytes(1)) << "the audio chunk takes no frame number";
    EXPECT_EQ(aThird, FrameBytes(2));
}

TEST_F(VideoDecoderTest, FramesTheFileDoesNotHoldStayEmpty)
{
    // The header counts four frames, the file holds two; without an index the
    // last chunk ends at the end of the data and also stops the walk.
    ASSERT_TRUE(Check(AviBuilder(W, H, 40000)
                          .TotalFrames(4)
                          .Frame(SolidJpeg(W, H, 1, 2, 3))
                          .Frame(SolidJpeg(W, H, 4, 5, 6))
                          .NoIndex()
                          .Build()));
    // The table has one entry per counted frame; entries 1 to 3, including the one for the second
    // frame the file does hold, stay (0, 0).
    const auto aTable = Table();
    ASSERT_EQ(4u, aTable.size());
    EXPECT_NE(0u, aTable[0].second);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(std::make_pair(0u, 0u), aTable[i]) << "frame " << i;
}

TEST_F(VideoDecoderTest, DamagedFilesAreRefusedWithTheirMessage)
{
    const AviBytes aGood = TwoFrames();
    // Renaming the movie list's code makes the walk find no movie data, which is reported as an
    // invalid length.
    AviBytes aNoMovi = aGood;
    // "movi" lies 8 bytes behind the start of the movie list at 164.
    std::memcpy(aNoMovi.data() + 172, "mova", 4);
    struct Case
    {
        const char* acName;
        AviBytes aFile;
        const char* acMessage;
    } akCases[] = {
        {"empty", AviBytes(), "SetData: invalid length of file\n"},
        {"shorter than the headers", AviBytes(aGood.begin(), aGood.begin() + 115), "SetData: invalid length of file\n"},
        {"no RIFF", Patched(aGood, 0, "RIFX"), "SetData: RIFF header not found\n"},
        {"no AVI", Patched(aGood, 8, "WAVE"), "SetData: AVI header not found\n"},
        {"no LIST", Patched(aGood, 12, "list"), "SetData: AVI LIST not found\n"},
        {"no hdrl", Patched(aGood, 20, "hdrX"), "SetData: hdrl not found\n"},
        {"no avih", Patched(aGood, 24, "avix"), "SetData: avih not found\n"},
        {"no LIST2", Patched(aGood, 88, "JUNK"), "SetData: AVI LIST2 not found\n"},
        {"no strl", Patched(aGood, 96, "strX"), "SetData: strl not found\n"},
        {"no strh", Patched(aGood, 100, "strf"), "SetData: strh not found\n"},
        {"audio stream", AviBuilder(W, H, 1).StreamType("auds").Build(), "SetData: vids not found\n"},
        {"other codec", AviBuilder(W, H, 1).Codec("XVID").Build(), "SetData: no MJPEG-content found\n"},
        {"no movie list", aNoMovi, "SetData: invalid length of file\n"},
        {"header list past the end", Patched32(aGood, 16, 0xFFFFFFF0u), "SetData: invalid length of file\n"},
        // A chunk size that wraps 32-bit positions back to the start.
        {"chunk size wraps", Patched32(AviBuilder(W, H, 1).Junk(8).Frame(SolidJpeg(W, H, 0, 0, 0)).Build(), 168,
                                       0xFFFFFFFFu - 163u),
         "SetData: invalid length of file\n"},
        {"frame count beyond the file", Patched32(aGood, 48, 0x40000000u), "SetData: invalid length of file\n"},
        {"frame wider than any screen", Patched32(aGood, 64, 100000u), "SetData: invalid frame size\n"},
        {"frame of too many pixels", Patched32(Patched32(aGood, 64, 8000u), 68, 8000u),
         "SetData: invalid frame size\n"},
    };
    for (const Case& rkCase : akCases)
    {
        // Each case gets its own log capture and record, so a refused file must leave a record
        // with no frames and no width.
        LogCapture kLog;
        CGUIVideoData kData;
        Vok_MemoryFile kFile(rkCase.aFile.empty() ? nullptr : const_cast<uint8_t*>(rkCase.aFile.data()),
                             static_cast<Vok_UInt>(rkCase.aFile.size()), FS_READACCESS);
        EXPECT_FALSE(m_kDecoder.Decode(kData, &kFile)) << rkCase.acName;
        // The refusal is logged at DEBUG level with the message of the first check that fails.
        EXPECT_TRUE(kLog.Contains(std::string("DEBUG: ") + rkCase.acMessage)) << rkCase.acName << ": " << kLog.All();
        EXPECT_EQ(0u, kData.GetNumberOfFrames()) << rkCase.acName;
        EXPECT_EQ(0u, kData.GetWidth()) << rkCase.acName;
    }
}

TEST_F(VideoDecoderTest, LowerCaseCodecIsAccepted)
{
    // The codec code is matched without regard to case.
    EXPECT_TRUE(Check(AviBuilder(W, H, 1).Codec("mjpg").Frame(SolidJpeg(W, H, 0, 0, 0)).Build()));
}

TEST_F(VideoDecoderTest, FramesWithoutHuffmanTablesDecodeLikeTheLibraryInEveryFormat)
{
    const AviBytes aRGB = Gradient();
    // The reference comes from the same image encoded with the last flag set, while the frame
    // stored in the file has it cleared, so the decoder must supply the missing tables itself.
    const AviBytes aReference = ReferenceDecode(EncodeJpeg(W, H, aRGB, 90, true));
    ASSERT_TRUE(Check(AviBuilder(W, H, 40000).Frame(EncodeJpeg(W, H, aRGB, 90, false)).Build()));
    const AviBytes aFrame = FrameBytes(0);

    using E = CGUICommonEnums;
    struct Case
    {
        E::ImageType_t eFormat;
        unsigned char ubBPP;
        // For each byte written per pixel: which reference channel it copies, or -1 for a constant
        // 255. ARGB_8888 and RGB_8888 write the same order, and ALPHA_8 writes 255 in all four
        // bytes.
        int aiOrder[4]; // source channel (0 R, 1 G, 2 B) or -1 for 255, per written byte
        unsigned uiBytes;
    } akCases[] = {
        {E::RGB_888, 3, {0, 1, 2, 0}, 3},     {E::BGR_888, 3, {2, 1, 0, 0}, 3},
        {E::ARGB_8888, 4, {-1, 0, 1, 2}, 4},  {E::RGB_8888, 4, {-1, 0, 1, 2}, 4},
        {E::ABGR_8888, 4, {-1, 2, 1, 0}, 4},  {E::RGBA_8888, 4, {0, 1, 2, -1}, 4},
        {E::BGRA_8888, 4, {2, 1, 0, -1}, 4},  {E::ALPHA_8, 4, {-1, -1, -1, -1}, 4},
    };
    for (const Case& rkCase : akCases)
    {
        // The bytes per pixel and the destination format are set together before each decode.
        m_kDecoder.SetBPP(rkCase.ubBPP);
        m_kDecoder.SetDestinationFormat(rkCase.eFormat);
        // Four guard bytes of 0xEE follow the frame; for RGB_888 the frame is 16 * 8 * 3 = 384
        // bytes, so byte 384 must stay 0xEE.
        AviBytes aOut(W * H * rkCase.uiBytes + 4, 0xEE);
        m_kDecoder.DecodeFrame(aFrame.data(), static_cast<unsigned>(aFrame.size()), aOut.data());
        for (uint32_t p = 0; p < W * H; ++p)
            for (unsigned b = 0; b < rkCase.uiBytes; ++b)
            {
                const int iSource = rkCase.aiOrder[b];
                const uint8_t ubExpected = (iSource < 0) ? 255 : aReference[p * 3 + iSource];
                ASSERT_EQ(ubExpected, aOut[p * rkCase.uiBytes + b])
                    << "format 0x" << std::hex << rkCase.eFormat << std::dec << " pixel " << p << " byte " << b;
            }
        EXPECT_EQ(0xEE, aOut[W * H * rkCase.uiBytes]) << "nothing written past the frame";
    }
}

TEST_F(VideoDecoderTest, SixteenBitPixelsPackRgb565AndOtherFormatsGiveZero)
{
    const AviBytes aRGB = Gradient();
    const AviBytes aReference = ReferenceDecode(EncodeJpeg(W, H, aRGB, 90, true));
    ASSERT_TRUE(Check(AviBuilder(W, H, 40000).Frame(EncodeJpeg(W, H, aRGB, 90, false)).Build()));
    const AviBytes aFrame = FrameBytes(0);
    m_kDecoder.SetBPP(2);

    m_kDecoder.SetDestinationFormat(CGUICommonEnums::RGB_565);
    std::vector<uint16_t> aOut(W * H, 0xBEEF);
    m_kDecoder.DecodeFrame(aFrame.data(), static_cast<unsigned>(aFrame.size()),
                           reinterpret_cast<unsigned char*>(aOut.data()));
    for (uint32_t p = 0; p < W * H; ++p)
    {
        // Packs the reference pixel to RGB565; for bytes 240, 224, 79 that gives 0xF000 | 0x0700 |
        // 0x0009 = 0xF709.
        const unsigned R = aReference[p * 3], G = aReference[p * 3 + 1], B = aReference[p * 3 + 2];
        const uint16_t usExpected = static_cast<uint16_t>(((R << 8) & 0xF800) | ((G << 3) & 0x07E0) | (B >> 3));
        ASSERT_EQ(usExpected, aOut[p]) << "pixel " << p;
    }

    // With two bytes per pixel, a 32-bit destination format writes zero into every 16-bit pixel
    // rather than leaving the buffer as it was.
    m_kDecoder.SetDestinationFormat(CGUICommonEnums::BGRA_8888);
    m_kDecoder.DecodeFrame(aFrame.data(), static_cast<unsigned>(aFrame.size()),
                           reinterpret_cast<unsigned char*>(aOut.data()));
    for (uint32_t p = 0; p < W * H; ++p)
        ASSERT_EQ(0, aOut[p]) << "pixel " << p;
}

TEST_F(VideoDecoderTest, WhiteAndBlueInRgb565AndRedInBgra)
{
    ASSERT_TRUE(Check(AviBuilder(W, H, 40000)
                          .Frame(SolidJpeg(W, H, 255, 255, 255))
                          .Frame(SolidJpeg(W, H, 0, 0, 255))
                          .Frame(SolidJpeg(W, H, 255, 0, 0))
                          .Build()));
    std::vector<uint16_t> aOut(W * H);
    m_kDecoder.SetBPP(2);
    m_kDecoder.SetDestinationFormat(CGUICommonEnums::RGB_565);
    // White packs to 0xFFFF and pure blue to 0x001F; the first and last pixels are checked.
    for (auto kCase : {std::make_pair(0u, 0xFFFF), std::make_pair(1u, 0x001F)})
    {
        const AviBytes aFrame = FrameBytes(kCase.first);
        m_kDecoder.DecodeFrame(aFrame.data(), static_cast<unsigned>(aFrame.size()),
                               reinterpret_cast<unsigned char*>(aOut.data()));
        EXPECT_EQ(kCase.second, aOut[0]) << "frame " << kCase.first;
        EXPECT_EQ(kCase.second, aOut[W * H - 1]) << "frame " << kCase.first;
    }
    m_kDecoder.SetBPP(4);
    m_kDecoder.SetDestinationFormat(CGUICommonEnums::BGRA_8888);
    AviBytes aBgra(W * H * 4);
    const AviBytes aRed = FrameBytes(2);
    m_kDecoder.DecodeFrame(aRed.data(), static_cast<unsigned>(aRed.size()), aBgra.data());
    // In BGRA, red gives blue and green at most 2 and red at least 253, leaving room for JPEG
    // rounding, while alpha is exactly 255.
    EXPECT_LE(aBgra[0], 2);
    EXPECT_LE(aBgra[1], 2);
    EXPECT_GE(aBgra[2], 253);
    EXPECT_EQ(255, aBgra[3]);
}

TEST_F(VideoDecoderTest, NothingIsDecodedWithoutInputDestinationOrACheckedVideo)
{
    const AviBytes aJpeg = SolidJpeg(W, H, 9, 9, 9);
    AviBytes aOut(W * H * 4, 0xEE);
    // No video checked yet: no scan-line buffer.
    m_kDecoder.DecodeFrame(aJpeg.data(), static_cast<unsigned>(aJpeg.size()), aOut.data());
    EXPECT_EQ(AviBytes(W * H * 4, 0xEE), aOut);
    ASSERT_TRUE(Check(TwoFrames()));
    // A zero-length frame also writes nothing, and a null destination must return without writing.
    m_kDecoder.DecodeFrame(aJpeg.data(), 0, aOut.data());
    EXPECT_EQ(AviBytes(W * H * 4, 0xEE), aOut);
    m_kDecoder.DecodeFrame(aJpeg.data(), static_cast<unsigned>(aJpeg.size()), nullptr);
}

TEST_F(VideoDecoderTest, DamagedFramesAreAbandonedAndTheNextFrameStillDecodes)
{
    ASSERT_TRUE(Check(TwoFrames()));
    const AviBytes aGood = FrameBytes(1);
    // A valid JPEG twice as wide as the checked video, so its rows would not fit the scan-line
    // buffer.
    const AviBytes aLarge = SolidJpeg(W * 2, H, 1, 2, 3);
    AviBytes aGarbage(200);
    // Bytes 11, 48, 85, ... wrapping at 256, which do not form a valid JPEG from the first byte
    // on.
    for (size_t i = 0; i < aGarbage.size(); ++i)
        aGarbage[i] = static_cast<uint8_t>(i * 37 + 11);
    AviBytes aCutInHeader(aGood.begin(), aGood.begin() + 20);
    AviBytes aCutInData(aGood.begin(), aGood.end() - 8);
    // A marker segment whose length points far past the frame.
    AviBytes aLongSkip = {0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xF0, 0x00};
    m_kDecoder.SetBPP(4);
    m_kDecoder.SetDestinationFormat(CGUICommonEnums::BGRA_8888);
    for (const AviBytes* pkBad : std::vector<const AviBytes*>{&aGarbage, &aCutInHeader, &aCutInData, &aLongSkip, &aLarge})
    {
        LogCapture kLog;
        AviBytes aOut(W * H * 4 + 64, 0xEE);
        m_kDecoder.DecodeFrame(pkBad->data(), static_cast<unsigned>(pkBad->size()), aOut.data());
        // Each damaged frame is abandoned with a DEBUG message and leaves the 64 guard bytes after
        // the frame untouched.
        EXPECT_TRUE(kLog.Contains("DEBUG: DecodeFrame: ")) << kLog.All();
        EXPECT_EQ(AviBytes(64, 0xEE), AviBytes(aOut.end() - 64, aOut.end())) << "nothing past the frame";
    }
    AviBytes aOut(W * H * 4, 0xEE);
    m_kDecoder.DecodeFrame(aGood.data(), static_cast<unsigned>(aGood.size()), aOut.data());
    // The blue second frame still decodes after all the failures: byte 0 of BGRA is blue and byte
    // 3 alpha.
    EXPECT_GE(aOut[0], 253) << "blue";
    EXPECT_EQ(255, aOut[3]);
}

TEST(VideoData, CurrentFrameAndTableKeepToTheCount)
{
    CGUIVideoData kData;
    unsigned uiOffset = 7, uiSize = 7;
    // A record with no frames gives zero offset and size and keeps frame 0 as current.
    kData.GetFrameData(uiOffset, uiSize);
    EXPECT_EQ(0u, uiOffset);
    EXPECT_EQ(0u, uiSize);
    kData.SetCurrentFrame(0);
    EXPECT_EQ(0u, kData.GetCurrentFrame());

    kData.SetNumberOfFrames(3);
    kData.SetFrameOffset(2, 100, 20);
    // Frame number 3 equals the count of 3, so both this entry and the later selection of frame 3
    // are ignored.
    kData.SetFrameOffset(3, 999, 999);
    kData.SetCurrentFrame(2);
    kData.SetCurrentFrame(3);
    EXPECT_EQ(2u, kData.GetCurrentFrame()) << "a frame at the count keeps the current one";
    kData.GetFrameData(uiOffset, uiSize);
    EXPECT_EQ(100u, uiOffset);
    EXPECT_EQ(20u, uiSize);
    kData.SetCurrentFrame(1);
    kData.GetFrameData(uiOffset, uiSize);
    // Entry 1 was never set, so it reads as empty.
    EXPECT_EQ(0u, uiOffset) << "entries the walk did not reach are empty";
    EXPECT_EQ(0u, uiSize);
}

// Writes the seed corpus of the video fuzz target (tests/fuzz/corpus/avi). Run
// once by hand with --gtest_also_run_disabled_tests.
TEST(VideoFuzzSeeds, DISABLED_WriteCorpus)
{
    std::string kDir = __FILE__;
    // The corpus folder is found relative to this source file's path.
    kDir = kDir.substr(0, kDir.rfind('/')) + "/../../../../fuzz/corpus/avi/";
    const AviBytes aPlain = AviBuilder(8, 8, 40000)
                                .Frame(SolidJpeg(8, 8, 255, 0, 0))
                                .Frame(SolidJpeg(8, 8, 0, 0, 255, true))
                                .Build();
    const AviBytes aMixed = AviBuilder(8, 8, 33333)
                                .Junk(16)
                                .Frame(SolidJpeg(8, 8, 0, 255, 0))
                                .Chunk("01wb", AviBytes(5, 1))
                                .BeginRec()
                                .Frame(SolidJpeg(8, 8, 9, 99, 199))
                                .EndRec()
                                .Build();
    AviBytes aDamagedFrame = aPlain;
    // Flips the bits of up to 40 bytes from byte 400 on, staying inside the file.
    for (size_t i = 400; i < 440 && i < aDamagedFrame.size(); ++i)
        aDamagedFrame[i] ^= 0x5A;
    const struct
    {
        const char* acName;
        AviBytes aFile;
    } akSeeds[] = {
        {"plain", aPlain},
        {"junk_audio_rec", aMixed},
        {"lower_codec", AviBuilder(8, 8, 1).Codec("mjpg").TotalFrames(3).Frame(SolidJpeg(8, 8, 1, 2, 3)).NoIndex().Build()},
        {"cut", AviBytes(aPlain.begin(), aPlain.begin() + static_cast<long>(aPlain.size() / 2))},
        {"damaged_frame", aDamagedFrame},
    };
    for (const auto& rkSeed : akSeeds)
    {
        FILE* pkFile = std::fopen((kDir + rkSeed.acName).c_str(), "wb");
        // Stops if the folder cannot be opened for writing; the path is shown in the failure.
        ASSERT_NE(nullptr, pkFile) << kDir;
        std::fwrite(rkSeed.aFile.data(), 1, rkSeed.aFile.size(), pkFile);
        std::fclose(pkFile);
    }
}
