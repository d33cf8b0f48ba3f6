/*
 * Tests the binary stream reader against byte layouts written by hand and by the test builder. The
 * file header sets byte order and alignment for every later read. Each value read skips padding
 * that depends only on the value's size and the alignment, and takes its bytes in the file's
 * order. Missing bytes, impossible counts and a missing file are logged and thrown, never filled
 * with zeros. Comment tags read nothing in binary files. The header must be read before values
 * whose layout depends on it. Without a header, reads use big-endian 32-bit words with no padding.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GUIException.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "StreamReaderFixture.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

using zvtest::BinaryStreamBuilder;

using zvtest::Utf8;

// The fixture supplies Attach, m_kReader, m_pkFile and m_kLog. Each Attach starts the reader on a
// new byte buffer.
class BinaryReaderTest : public zvtest::StreamReaderFixture<CGUIStreamReaderBinary>
{
};

TEST_F(BinaryReaderTest, HeaderWordGivesVersionByteOrderAndAlignment)
{
    struct Case
    {
        std::vector<uint8_t> aHeader;
        int iVersion;
        FileEndianess_t eEndianess;
        FileAlignment_t eAlignment;
        const char* pcError;
    };
    // Byte 0 gives the order (0 big, 1 little) and byte 1 the alignment (0 to 3 for 8, 16, 32 and
    // 64 bits). Bytes 2 and 3 give the version, read big-endian whatever byte 0 says: 0xFF,0xFE
    // gives 65534. An unknown order (2) or alignment (4) returns -1 and leaves both settings at
    // big-endian 8-bit.
    const Case akCases[] = {
        {{0x01, 0x02, 0x00, 0x05}, 5, FILE_ENDIANESS_LITTLE, FILE_ALIGNMENT_32BIT, nullptr},
        {{0x00, 0x00, 0x00, 0x01}, 1, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT, nullptr},
        {{0x00, 0x03, 0xFF, 0xFE}, 65534, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_64BIT, nullptr},
        {{0x02, 0x00, 0x00, 0x01}, -1, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT,
         "ERROR: Streaming header could not be loaded, unknown file endianess\n"},
        {{0x00, 0x04, 0x00, 0x01}, -1, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT,
         "ERROR: Streaming header could not be loaded, unknown file alignment\n"},
        // The byte order is checked first.
        {{0x02, 0x04, 0x00, 0x01}, -1, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT,
         "ERROR: Streaming header could not be loaded, unknown file endianess\n"},
    };
    for (const Case& rkCase : akCases)
    {
        m_kLog.Clear();
        Attach(rkCase.aHeader);
        EXPECT_EQ(rkCase.iVersion, m_kReader.ReadStreamingFileHeader());
        EXPECT_EQ(rkCase.eEndianess, m_kReader.GetFileEndianess());
        EXPECT_EQ(rkCase.eAlignment, m_kReader.GetFileAlignment());
        if (rkCase.pcError != nullptr)
        {
            EXPECT_EQ(1u, m_kLog.Count(rkCase.pcError)) << m_kLog.All();
        }
        else
        {
            // A valid header must log no error at all, not just not the expected one.
            EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
        }
    }
}

// The layouts the format fixes, byte for byte.
TEST_F(BinaryReaderTest, PaddingDependsOnValueSizeAndAlignmentOnly)
{
    // E marks bytes the reader must skip as padding. Their value must never reach a result.
    const uint8_t E = 0xEE;
    // 32-bit: UByte 7 then UInt 9 take 8 bytes.
    Attach({0x00, 0x02, 0x00, 0x01, E, E, E, 0x07, 0x00, 0x00, 0x00, 0x09});
    ASSERT_EQ(1, m_kReader.ReadStreamingFileHeader());
    EXPECT_EQ(7, m_kReader.ReadUByte("A"));
    EXPECT_EQ(9u, m_kReader.ReadUInt("B"));

    // 32-bit strings: three letters in 4 bytes, four letters in 8, empty in 4.
    Attach({0x00, 0x02, 0x00, 0x01, 'a', 'b', 'c', 0, 'a', 'b', 'c', 'd', 0, E, E, E, 0, E, E, E, 0x00, 0x00, 0x00,
            0x2A});
    ASSERT_EQ(1, m_kReader.ReadStreamingFileHeader());
    EXPECT_EQ("abc", Utf8(m_kReader.ReadString("S")));
    EXPECT_EQ("abcd", Utf8(m_kReader.ReadString("S")));
    EXPECT_EQ("", Utf8(m_kReader.ReadString("S")));
    EXPECT_EQ(42, m_kReader.ReadInt("I"));

    // 16-bit: a byte after one pad byte, a 16-bit value without, an even
    // string followed by one pad byte.
    Attach({0x00, 0x01, 0x00, 0x01, E, 0x05, 0x12, 0x34, 'a', 'b', 0, E, 0x00, 0x07});
    ASSERT_EQ(1, m_kReader.ReadStreamingFileHeader());
    EXPECT_EQ(5, m_kReader.ReadUByte("A"));
    EXPECT_EQ(0x1234, m_kReader.ReadUShort("B"));
    EXPECT_EQ("ab", Utf8(m_kReader.ReadString("S")));
    EXPECT_EQ(7, m_kReader.ReadShort("C"));

    // 64-bit: a 32-bit value takes 4 pad bytes; little-endian.
    Attach({0x01, 0x03, 0x00, 0x02, E, E, E, E, 0x78, 0x56, 0x34, 0x12});
    ASSERT_EQ(2, m_kReader.ReadStreamingFileHeader());
    EXPECT_EQ(0x12345678u, m_kReader.ReadHex("H"));
}

TEST_F(BinaryReaderTest, EveryValueKindReadsBackInEveryByteOrderAndAlignment)
{
    const std::vector<uint8_t> aBlob = {1, 2, 3, 4, 5};
    // The builder writes the same record in all 8 combinations of two byte orders and four
    // alignments. Every reader must then get the values back exactly.
    for (int iEndian = 0; iEndian < 2; ++iEndian)
    {
        for (int iAlign = 0; iAlign < 4; ++iAlign)
        {
            BinaryStreamBuilder kBuilder(static_cast<BinaryStreamBuilder::Endian_t>(iEndian),
                                         static_cast<BinaryStreamBuilder::Alignment_t>(iAlign));
            kBuilder.FileHeader("Dialog", 3);
            kBuilder.UByte("", 200).Byte("", -5).UShort("", 0xBEEF).Short("", -2).UInt("", 0xDEADBEEF);
            kBuilder.Int("", -123456).Hex("", 0x80FF0000).Float("", -1.75f).Bool("", true).Bool("", false);
            kBuilder.Color("", 0xFF00FF00).ColorProperty("", -13).String("", "caf\xC3\xA9").Binary("", aBlob);
            kBuilder.String("", "").UByte("", 1).Int("", -18);
            Attach(kBuilder.Bytes());
            SCOPED_TRACE("endian " + std::to_string(iEndian) + " alignment " + std::to_string(iAlign));

            ASSERT_EQ(3, m_kReader.ReadStreamingFileHeader());
            EXPECT_EQ(200, m_kReader.ReadUByte(""));
            EXPECT_EQ(-5, m_kReader.ReadByte(""));
            EXPECT_EQ(0xBEEF, m_kReader.ReadUShort(""));
            EXPECT_EQ(-2, m_kReader.ReadShort(""));
            EXPECT_EQ(0xDEADBEEFu, m_kReader.ReadUInt(""));
            EXPECT_EQ(-123456, m_kReader.ReadInt(""));
            EXPECT_EQ(0x80FF0000u, m_kReader.ReadHex(""));
            EXPECT_EQ(-1.75f, m_kReader.ReadFloat(""));
            EXPECT_TRUE(m_kReader.ReadBool(""));
            EXPECT_FALSE(m_kReader.ReadBool(""));
            ColorValue_t kColor = m_kReader.ReadColor("");
            EXPECT_EQ(CT_COLOR, kColor.eType);
            EXPECT_EQ(0xFF00FF00u, kColor.uiColor);
            kColor = m_kReader.ReadColor("");
            EXPECT_EQ(CT_PROPERTY, kColor.eType);
            EXPECT_EQ(-13, kColor.iProperty);
            // "café" is 5 UTF-8 bytes but 4 characters, so the string is decoded rather than kept
            // as bytes.
            EXPECT_EQ(4u, m_kReader.ReadString("").GetLength());
            Vok_TArray<unsigned char> aData;
            m_kReader.ReadBinary(aData, "");
            ASSERT_EQ(aBlob.size(), aData.GetQuantity());
            EXPECT_EQ(0, std::memcmp(aData.GetArray(), aBlob.data(), aBlob.size()));
            EXPECT_EQ("", Utf8(m_kReader.ReadString("")));
            EXPECT_EQ(1, m_kReader.ReadUByte(""));
            // The Int written as -18 is read back as a property ID and must equal this constant.
            EXPECT_EQ(GUI_PROP_DEFAULT_LINE_WIDTH, m_kReader.ReadPropertyID(""));
            // With no bytes left over, every padding rule in reader and builder agrees.
            EXPECT_EQ(0u, m_pkFile->GetRemainingBytes());
        }
    }
}

TEST_F(BinaryReaderTest, BoolTakesBitZeroOnly)
{
    // Without a header the reader uses big-endian 32-bit words. The three words are 2, 3 and
    // 0xFFFFFFFE, so only bit 0 decides each bool.
    Attach({0, 0, 0, 2, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFE});
    EXPECT_FALSE(m_kReader.ReadBool("B"));
    EXPECT_TRUE(m_kReader.ReadBool("B"));
    EXPECT_FALSE(m_kReader.ReadBool("B"));
}

TEST_F(BinaryReaderTest, StringsLongerThanTheBufferReadWhole)
{
    // 300 characters are more than one internal buffer holds, so the reader must keep going until
    // the terminating zero.
    const std::string kLong(300, 'q');
    BinaryStreamBuilder kBuilder;
    kBuilder.String("", kLong).Int("", 5);
    Attach(kBuilder.Bytes());
    EXPECT_EQ(kLong, Utf8(m_kReader.ReadString("")));
    EXPECT_EQ(5, m_kReader.ReadInt(""));
}

// Missing bytes are an error, never zeros: a cut anywhere inside a value throws.
TEST_F(BinaryReaderTest, DataThatEndsInsideAValueThrows)
{
    BinaryStreamBuilder kBuilder(BinaryStreamBuilder::LITTLE, BinaryStreamBuilder::ALIGN_32BIT);
    kBuilder.FileHeader("", 1);
    kBuilder.UByte("", 1).UShort("", 2).UInt("", 3).Float("", 4.0f).Color("", 5).String("", "six");
    kBuilder.Binary("", {7, 7, 7, 7});
    const std::vector<uint8_t> aWhole = kBuilder.Bytes();

    auto ReadAll = [this]() {
        m_kReader.ReadStreamingFileHeader();
        m_kReader.ReadUByte("");
        m_kReader.ReadUShort("");
        m_kReader.ReadUInt("");
        m_kReader.ReadFloat("");
        m_kReader.ReadColor("");
        m_kReader.ReadString("");
        Vok_TArray<unsigned char> aData;
        m_kReader.ReadBinary(aData, "");
    };
    // Each proper prefix of the record must throw, whether the cut falls in the header, in a pad,
    // in a value or in the binary payload.
    for (size_t uiCut = 1; uiCut < aWhole.size(); ++uiCut)
    {
        Attach(std::vector<uint8_t>(aWhole.begin(), aWhole.begin() + static_cast<long>(uiCut)));
        EXPECT_THROW(ReadAll(), CGUIStreamingException) << "cut at " << uiCut;
    }
    Attach(aWhole);
    EXPECT_NO_THROW(ReadAll());
    m_kLog.Clear();
    // After the whole record has been read, one more byte is past the end.
    EXPECT_THROW(m_kReader.ReadUByte(""), CGUIStreamingException);
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIStreamReaderBinary::ReadUByte: Unexpected end of the streaming data.\n"))
        << m_kLog.All();
}

TEST_F(BinaryReaderTest, ByteCountBeyondTheDataIsRefusedBeforeAllocating)
{
    BinaryStreamBuilder kBuilder;
    // 0xFFFFFFF0 = 4294967280 bytes are announced and only 3 follow, so ReadBinary must refuse
    // before it resizes the array.
    kBuilder.UInt("", 0xFFFFFFF0u);
    kBuilder.Raw({1, 2, 3});
    Attach(kBuilder.Bytes());
    Vok_TArray<unsigned char> aData(2);
    EXPECT_THROW(m_kReader.ReadBinary(aData, ""), CGUIStreamingException);
    // The array keeps its old 2 elements because the refusal comes before any change.
    EXPECT_EQ(2u, aData.GetQuantity());
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIStreamReaderBinary::ReadBinary: Byte count 4294967280 exceeds the "
                               "remaining 3 bytes.\n"))
        << m_kLog.All();
}

TEST_F(BinaryReaderTest, ReadsWithoutFileLogTheOperationAndThrow)
{
    // Every case below runs with no file attached.
    m_kReader.ResetStreamingFile();
    struct Case
    {
        const char* pcOperation;
        void (*pRead)(CGUIStreamReaderBinary&);
    };
    const Case akCases[] = {
        {"ReadUByte", [](CGUIStreamReaderBinary& r) { r.ReadUByte(""); }},
        {"ReadInt", [](CGUIStreamReaderBinary& r) { r.ReadInt(""); }},
        {"ReadFloat", [](CGUIStreamReaderBinary& r) { r.ReadFloat(""); }},
        {"ReadString", [](CGUIStreamReaderBinary& r) { r.ReadString(""); }},
        {"ReadBinary", [](CGUIStreamReaderBinary& r) {
             Vok_TArray<unsigned char> aData;
             r.ReadBinary(aData, "");
         }},
        // The header sets the file's byte order: without a file it must
        // throw, not reach through a null file.
        {"ReadStreamingFileHeader", [](CGUIStreamReaderBinary& r) { r.ReadStreamingFileHeader(); }},
    };
    for (const Case& rkCase : akCases)
    {
        m_kLog.Clear();
        // The exception is caught as its base CGUIException. The log line names the operation that
        // found the file missing.
        EXPECT_THROW(rkCase.pRead(m_kReader), CGUIException) << rkCase.pcOperation;
        EXPECT_EQ(1u, m_kLog.Count(std::string("ERROR: CGUIStreamReaderBinary::") + rkCase.pcOperation +
                                   ": No valid input file."))
            << m_kLog.All();
    }
}

TEST_F(BinaryReaderTest, CommentTagsReadNothing)
{
    // Binary comment tags consume no bytes, so the int that follows is the first word. A null tag
    // is accepted too.
    Attach({0, 0, 0, 9});
    m_kReader.DeleteCommentTag("GUIButton");
    m_kReader.DeleteCommentTag(Vok_String("/GUIButton"));
    m_kReader.DeleteCommentTag(nullptr);
    EXPECT_EQ(9, m_kReader.ReadInt("V"));
    // Binary data has no line breaks, so the line counter stays at its start value of 1.
    EXPECT_EQ(1u, m_kReader.GetCurLine());
}

TEST_F(BinaryReaderTest, OneReaderReadsFilesOfDifferentSettingsInTurn)
{
    // The second file must read correctly after the first left the reader little-endian and
    // 64-bit.
    BinaryStreamBuilder kLittle(BinaryStreamBuilder::LITTLE, BinaryStreamBuilder::ALIGN_64BIT);
    kLittle.FileHeader("", 1);
    kLittle.UByte("", 1).UInt("", 0x01020304);
    Attach(kLittle.Bytes());
    ASSERT_EQ(1, m_kReader.ReadStreamingFileHeader());
    m_kReader.ReadUByte("");
    EXPECT_EQ(0x01020304u, m_kReader.ReadUInt(""));

    // The next file's header returns the reader to big-endian without padding
    // before it reads the header word.
    BinaryStreamBuilder kBig;
    kBig.FileHeader("", 2);
    kBig.UByte("", 1).UInt("", 0x01020304);
    Attach(kBig.Bytes());
    ASSERT_EQ(2, m_kReader.ReadStreamingFileHeader());
    EXPECT_EQ(FILE_ENDIANESS_BIG, m_kReader.GetFileEndianess());
    m_kReader.ReadUByte("");
    EXPECT_EQ(0x01020304u, m_kReader.ReadUInt(""));
}

} // namespace
