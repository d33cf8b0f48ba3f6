/*
 * Tests the XML stream reader. Each read takes one element, compares its opening tag exactly with
 * the expected name, and converts the text between the tags. Numbers follow C-style prefixes and
 * are narrowed to the operation's type. Strings are unescaped once, and binary values are Base64.
 * Comment tags skip an opening tag without reading text. An empty or null name accepts any tag.
 * The line counter follows every line break, and the reader resets it on attach and detach. A
 * failed conversion, a missing file or the end of the data logs an error and throws. A tag
 * mismatch throws without logging.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GUIException.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "StreamReaderFixture.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

using zvtest::Utf8;

// An XML reader attached to a file over the given text.
class XmlReaderTest : public zvtest::StreamReaderFixture<CGUIStreamReaderXML>
{
};

TEST_F(XmlReaderTest, IntegerTextsConvertAndNarrowAsTheOperationSays)
{
    struct Case
    {
        const char* pcTag;
        const char* pcText;
        long long (*pRead)(CGUIStreamReaderXML&);
        long long llExpected;
    };
    // Out-of-range texts wrap to the operation's type: 300 as a UByte is 300 - 256 = 44, and 200
    // as a Byte is 200 - 256 = -56. A leading 0 reads octal ("010" is 8) and 0x reads hex.
    // Anything else reads decimal even for ReadHex, so "17" is 17. Empty text gives 0.
    const Case akCases[] = {
        {"V", "300", [](CGUIStreamReaderXML& r) -> long long { return r.ReadUByte("V"); }, 44},
        {"V", "-1", [](CGUIStreamReaderXML& r) -> long long { return r.ReadByte("V"); }, -1},
        {"V", "200", [](CGUIStreamReaderXML& r) -> long long { return r.ReadByte("V"); }, -56},
        {"V", "-1", [](CGUIStreamReaderXML& r) -> long long { return r.ReadShort("V"); }, -1},
        {"V", "70000", [](CGUIStreamReaderXML& r) -> long long { return r.ReadUShort("V"); }, 70000 - 65536},
        {"V", "4294967295", [](CGUIStreamReaderXML& r) -> long long { return r.ReadUInt("V"); }, 4294967295LL},
        {"V", "", [](CGUIStreamReaderXML& r) -> long long { return r.ReadInt("V"); }, 0},
        {"V", "010", [](CGUIStreamReaderXML& r) -> long long { return r.ReadInt("V"); }, 8},
        {"V", "-2147483648", [](CGUIStreamReaderXML& r) -> long long { return r.ReadInt("V"); }, -2147483647LL - 1},
        {"V", "0x1F", [](CGUIStreamReaderXML& r) -> long long { return r.ReadHex("V"); }, 31},
        {"V", "0xFF00FF00", [](CGUIStreamReaderXML& r) -> long long { return r.ReadHex("V"); }, 0xFF00FF00LL},
        {"V", "17", [](CGUIStreamReaderXML& r) -> long long { return r.ReadHex("V"); }, 17},
        {"V", "-13", [](CGUIStreamReaderXML& r) -> long long { return r.ReadPropertyID("V"); }, -13},
        {"V", "-7", [](CGUIStreamReaderXML& r) -> long long { return r.ReadObjectID("V"); }, -7},
        {"V", "-24", [](CGUIStreamReaderXML& r) -> long long { return r.ReadImageID("V"); }, -24},
        {"V", "3", [](CGUIStreamReaderXML& r) -> long long { return r.ReadSoundID("V"); }, 3},
        {"V", "12", [](CGUIStreamReaderXML& r) -> long long { return r.ReadTextID("V"); }, 12},
        {"V", "-2", [](CGUIStreamReaderXML& r) -> long long { return r.ReadFontID("V"); }, -2},
        {"V", "-4", [](CGUIStreamReaderXML& r) -> long long { return r.ReadGeneralResourceID("V"); }, -4},
        {"V", "1", [](CGUIStreamReaderXML& r) -> long long { return r.ReadDataPoolID("V"); }, 1},
        {"V", "5", [](CGUIStreamReaderXML& r) -> long long { return r.ReadAnimationChainID("V"); }, 5},
        {"FileVersion", "12", [](CGUIStreamReaderXML& r) -> long long { return r.ReadStreamingFileHeader(); }, 12},
    };
    for (const Case& rkCase : akCases)
    {
        const std::string kTag = rkCase.pcTag;
        // Each case gets a new file holding just its one element.
        Attach("<" + kTag + ">" + rkCase.pcText + "</" + kTag + ">");
        EXPECT_EQ(rkCase.llExpected, rkCase.pRead(m_kReader)) << "text '" << rkCase.pcText << "'";
    }
    // None of the conversions, including the wrapping ones, counts as an error.
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
}

TEST_F(XmlReaderTest, FloatBoolAndColorTexts)
{
    // Only the exact text "true" is true. A leading space, another case, "1" or empty text all
    // give false.
    Attach("<F>1.5</F><F>-0.25</F>"
           "<B>true</B><B> true</B><B>True</B><B>1</B><B></B>"
           "<C>0X7F</C><C>0xFF00FF00</C><C>-13</C><C>0</C>");
    EXPECT_FLOAT_EQ(1.5f, m_kReader.ReadFloat("F"));
    EXPECT_FLOAT_EQ(-0.25f, m_kReader.ReadFloat("F"));
    EXPECT_TRUE(m_kReader.ReadBool("B"));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE(m_kReader.ReadBool("B")) << "bool value " << i + 1;
    }

    // The values show that a colour text with a 0x or 0X prefix is a colour. Other texts,
    // including "0", become property references.
    ColorValue_t kColor = m_kReader.ReadColor("C");
    EXPECT_EQ(CT_COLOR, kColor.eType);
    EXPECT_EQ(127u, kColor.uiColor);
    kColor = m_kReader.ReadColor("C");
    EXPECT_EQ(CT_COLOR, kColor.eType);
    EXPECT_EQ(0xFF00FF00u, kColor.uiColor);
    kColor = m_kReader.ReadColor("C");
    EXPECT_EQ(CT_PROPERTY, kColor.eType);
    EXPECT_EQ(-13, kColor.iProperty);
    kColor = m_kReader.ReadColor("C");
    EXPECT_EQ(CT_PROPERTY, kColor.eType);
    EXPECT_EQ(0, kColor.iProperty);
}

TEST_F(XmlReaderTest, TextThatIsNotANumberLogsTheOperationAndThrows)
{
    struct Case
    {
        const char* pcOperation;
        void (*pRead)(CGUIStreamReaderXML&);
    };
    const Case akCases[] = {
        {"ReadUShort", [](CGUIStreamReaderXML& r) { r.ReadUShort("V"); }},
        {"ReadInt", [](CGUIStreamReaderXML& r) { r.ReadInt("V"); }},
        {"ReadUInt", [](CGUIStreamReaderXML& r) { r.ReadUInt("V"); }},
        {"ReadFloat", [](CGUIStreamReaderXML& r) { r.ReadFloat("V"); }},
        {"ReadHex", [](CGUIStreamReaderXML& r) { r.ReadHex("V"); }},
        // A colour that does not convert reports as ReadHex.
        {"ReadHex", [](CGUIStreamReaderXML& r) { r.ReadColor("V"); }},
    };
    for (const Case& rkCase : akCases)
    {
        m_kLog.Clear();
        Attach("\n<V>abc</V>");
        try
        {
            rkCase.pRead(m_kReader);
            ADD_FAILURE() << rkCase.pcOperation << " accepted 'abc'";
        }
        catch (const CGUIStreamingException& rkException)
        {
            EXPECT_EQ(2u, rkException.GetLineNo());
        }
        // The converted text appears in the message, and the colour case reports under ReadHex.
        const std::string kMessage =
            std::string("ERROR: CGUIStreamReaderXML::") + rkCase.pcOperation + ": Could not convert input (abc).\n";
        EXPECT_EQ(1u, m_kLog.Count(kMessage)) << m_kLog.All();
    }
}

TEST_F(XmlReaderTest, WrongTagThrowsWithExpectedReadTagAndLine)
{
    Attach("<Root>\n  <Height>3</Height>\n");
    m_kReader.DeleteCommentTag("Root");
    try
    {
        m_kReader.ReadInt("Width");
        FAIL() << "no exception";
    }
    catch (const CGUIStreamingException& rkException)
    {
        EXPECT_EQ("Width", Utf8(rkException.GetExpectedTag()));
        EXPECT_EQ("Height", Utf8(rkException.GetActualTag()));
        EXPECT_EQ(2u, rkException.GetLineNo());
    }
    // A tag mismatch is reported by the exception alone.
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
}

TEST_F(XmlReaderTest, ClosingTagNameOfAValueIsNotChecked)
{
    // Only the opening tag is compared. The mismatched closing tag is skipped, and the next
    // element still reads.
    Attach("<Width>5</Height><Next>6</Next>");
    EXPECT_EQ(5, m_kReader.ReadInt("Width"));
    EXPECT_EQ(6, m_kReader.ReadInt("Next"));
}

TEST_F(XmlReaderTest, NamesThatOnlyLookAlikeDoNotMatch)
{
    // Self-closing tags, attributes, a trailing space, another case, a shorter name and a longer
    // name all differ from "Width" and must throw.
    const char* apcTexts[] = {"<Width/>", "<Width a=\"1\">5</Width>", "<Width >5</Width>", "<width>5</width>",
                              "<Widt>5</Widt>", "<Width2>5</Width2>"};
    for (const char* pcText : apcTexts)
    {
        Attach(pcText);
        EXPECT_THROW(m_kReader.ReadInt("Width"), CGUIStreamingException) << pcText;
    }
    // A NUL inside a tag name does not end the comparison early.
    Attach(std::string("<Width\0x>5</Width>", 18));
    EXPECT_THROW(m_kReader.ReadInt("Width"), CGUIStreamingException);
}

TEST_F(XmlReaderTest, CommentTagsAcceptAnyNameWhenEmptyAndKeepTheLastTag)
{
    // The byte-order mark and the text before <Dialog> are skipped while the reader looks for the
    // first tag.
    Attach("\xEF\xBB\xBFjunk before the root <Dialog>\n<GUIButton>\n</GUIButton>");
    m_kReader.DeleteCommentTag("Dialog");
    EXPECT_EQ("Dialog", Utf8(m_kReader.GetLastReadTag()));
    m_kReader.DeleteCommentTag("");
    EXPECT_EQ("GUIButton", Utf8(m_kReader.GetLastReadTag()));
    // A null name accepts the closing tag as well, but logs a debug warning naming the tag it
    // found.
    m_kReader.DeleteCommentTag(nullptr);
    EXPECT_EQ("/GUIButton", Utf8(m_kReader.GetLastReadTag()));
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIStreamReaderXML::ParseNode: Warning, no compare tag was passed to read "
                               "function, please add one to your code, found tag: /GUIButton\n"))
        << m_kLog.All();
    EXPECT_EQ(3u, m_kReader.GetCurLine());

    Attach("<A><B><C>");
    m_kReader.DeleteCommentTag(Vok_String("A"));
    // The second "A" finds <B>, so it throws. Reading <B> still moves the reader on to <C>.
    EXPECT_THROW(m_kReader.DeleteCommentTag(Vok_String("A")), CGUIStreamingException);
    // An empty string accepts any tag, as "" does.
    m_kReader.DeleteCommentTag(Vok_String());
    EXPECT_EQ("C", Utf8(m_kReader.GetLastReadTag()));
}

TEST_F(XmlReaderTest, StringsAreUnescapedOnceAndMayBeLong)
{
    const std::string kLong(200, 'x');
    // "&amp;amp;" unescapes once to "&amp;". The line break inside the third string moves the line
    // counter to 2.
    Attach("<S>&lt;b&gt;</S><S>" + kLong + "</S><S>a &amp;amp; b\nc</S><S>caf\xC3\xA9</S>");
    EXPECT_EQ("<b>", Utf8(m_kReader.ReadString("S")));
    EXPECT_EQ(kLong, Utf8(m_kReader.ReadString("S")));
    // A second unescape would give "a & b".
    EXPECT_EQ("a &amp; b\nc", Utf8(m_kReader.ReadString("S")));
    const Vok_String kCafe = m_kReader.ReadString("S");
    EXPECT_EQ(4u, kCafe.GetLength());
    EXPECT_EQ(2u, m_kReader.GetCurLine());
}

TEST_F(XmlReaderTest, LongTagNamesGrowTheBuffer)
{
    const std::string kName(300, 'T');
    // A 300-character name is more than one internal buffer holds, both in the tag and in the
    // expected name.
    Attach("<" + kName + ">7</" + kName + ">");
    EXPECT_EQ(7, m_kReader.ReadInt(kName.c_str()));
}

TEST_F(XmlReaderTest, LineBreaksAreCountedEverywhere)
{
    // The value of A contains one line break. The name "B\n" contains another and does not match,
    // and the line break after </A> adds one more. That puts the counter at 4.
    Attach("<A>1\n</A>\n<B\n>1\n\n</B>\n<C>2</C>");
    EXPECT_EQ(1, m_kReader.ReadInt("A"));
    EXPECT_EQ(2u, m_kReader.GetCurLine());
    // The name "B" plus a line break is not "B".
    EXPECT_THROW(m_kReader.ReadInt("B"), CGUIStreamingException);
    EXPECT_EQ(4u, m_kReader.GetCurLine());
    // A value over three lines adds 2.
    Attach("<V>1\n\n</V>");
    m_kReader.ReadInt("V");
    EXPECT_EQ(3u, m_kReader.GetCurLine());
    // Attaching again resets the counter to 1. Detaching does too.
    m_kReader.SetStreamingFile(m_pkFile.get());
    EXPECT_EQ(1u, m_kReader.GetCurLine());
    m_kReader.ResetStreamingFile();
    EXPECT_EQ(1u, m_kReader.GetCurLine());
}

TEST_F(XmlReaderTest, EndOfFileAnywhereLogsErrorCodeFourAndThrows)
{
    const std::string kWhole = "<Root>\n<Value>12</Value>";
    // Every cut of the file ends in the end-of-file error, wherever it falls.
    for (size_t uiCut = 1; uiCut < kWhole.size(); ++uiCut)
    {
        m_kLog.Clear();
        Attach(kWhole.substr(0, uiCut));
        bool bThrown = false;
        try
        {
            m_kReader.DeleteCommentTag("Root");
            m_kReader.ReadInt("Value");
        }
        catch (const CGUIStreamingException&)
        {
            bThrown = true;
        }
        EXPECT_TRUE(bThrown) << "cut at " << uiCut;
        EXPECT_EQ(1u, m_kLog.Count("ERROR: Error while reading file. Vok_File error code: 4\n"))
            << "cut at " << uiCut << "\n"
            << m_kLog.All();
    }
    // The whole file reads, and one more read reports the end.
    Attach(kWhole);
    m_kReader.DeleteCommentTag("Root");
    EXPECT_EQ(12, m_kReader.ReadInt("Value"));
    // After the last element, even a tag that accepts any name meets the end of the data.
    EXPECT_THROW(m_kReader.DeleteCommentTag(""), CGUIStreamingException);
}

TEST_F(XmlReaderTest, ReadsWithoutFileLogAndThrow)
{
    m_kReader.ResetStreamingFile();
    EXPECT_THROW(m_kReader.ReadInt("V"), CGUIStreamingException);
    EXPECT_THROW(m_kReader.DeleteCommentTag("V"), CGUIStreamingException);
    // Both operations log the same message, so ReadInt reports a missing file under
    // DeleteCommentTag.
    EXPECT_EQ(2u, m_kLog.Count("ERROR: CGUIStreamReaderXML::DeleteCommentTag: No streaming file.\n"))
        << m_kLog.All();
}

TEST_F(XmlReaderTest, BinaryValuesDecodeBase64AndRefuseOtherCharacters)
{
    const std::vector<uint8_t> aPayload = {0x00, 0xFF, 0x10, 0x80, 0x7F};
    // "TWFu" decodes to "Man" and "TWE=" to "Ma". The builder's Base64 round-trips bytes at both
    // ends of the range. Empty text gives no bytes, and "TW u" contains a space that Base64 does
    // not allow.
    Attach("<D>TWFu</D><D>TWE=</D><D>" + zvtest::XmlStreamBuilder::Base64(aPayload) + "</D><D></D><D>TW u</D>");

    Vok_TArray<unsigned char> aData;
    m_kReader.ReadBinary(aData, "D");
    ASSERT_EQ(3u, aData.GetQuantity());
    EXPECT_EQ(0, std::memcmp(aData.GetArray(), "Man", 3));
    m_kReader.ReadBinary(aData, "D");
    ASSERT_EQ(2u, aData.GetQuantity());
    EXPECT_EQ(0, std::memcmp(aData.GetArray(), "Ma", 2));
    m_kReader.ReadBinary(aData, "D");
    ASSERT_EQ(aPayload.size(), aData.GetQuantity());
    EXPECT_EQ(0, std::memcmp(aData.GetArray(), aPayload.data(), aPayload.size()));
    m_kReader.ReadBinary(aData, "D");
    EXPECT_EQ(0u, aData.GetQuantity());

    EXPECT_THROW(m_kReader.ReadBinary(aData, "D"), CGUIStreamingException);
    // A refused value leaves the array empty, not holding the previous four-byte value.
    EXPECT_EQ(0u, aData.GetQuantity());
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIStreamReaderXML::ReadBinary: Could not convert input (TW u).\n"))
        << m_kLog.All();
}

TEST_F(XmlReaderTest, RecordWrittenByTheTestWriterReadsBack)
{
    zvtest::XmlStreamBuilder kBuilder;
    kBuilder.FileHeader("Dialog", 1);
    kBuilder.CommentTag("GUIObject");
    kBuilder.Int("ControlClassID", -22).ClassVersion(6);
    kBuilder.UByte("Alpha", 255).Short("X", -300).Float("Width", 12.25f).Bool("Visible", true);
    kBuilder.String("Name", "a<b>&\"c'").Color("Color", 0x80FF0000).ColorProperty("Prop", -9);
    kBuilder.CommentTag("/GUIObject");
    // The builder writes a complete record with comment tags, a class version and every value
    // kind. Reading it in the same order must give each value back.
    Attach(std::string(kBuilder.Text()));

    m_kReader.DeleteCommentTag("Dialog");
    EXPECT_EQ(1, m_kReader.ReadStreamingFileHeader());
    m_kReader.DeleteCommentTag("GUIObject");
    EXPECT_EQ(-22, m_kReader.ReadInt("ControlClassID"));
    EXPECT_EQ(6, m_kReader.ReadInt("ClassVersion"));
    EXPECT_EQ(255, m_kReader.ReadUByte("Alpha"));
    EXPECT_EQ(-300, m_kReader.ReadShort("X"));
    EXPECT_FLOAT_EQ(12.25f, m_kReader.ReadFloat("Width"));
    EXPECT_TRUE(m_kReader.ReadBool("Visible"));
    // The builder escapes <, >, &, " and ', and the reader must restore each of them.
    EXPECT_EQ("a<b>&\"c'", Utf8(m_kReader.ReadString("Name")));
    EXPECT_EQ(0x80FF0000u, m_kReader.ReadColor("Color").uiColor);
    EXPECT_EQ(-9, m_kReader.ReadColor("Prop").iProperty);
    m_kReader.DeleteCommentTag("/GUIObject");
}

} // namespace
