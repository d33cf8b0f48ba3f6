// The keyboard layout model: reading both versions in both stream forms
// through the shared reading frame, writing, key rectangles, and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GUIKeyboardLayoutLoading.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_File.h"
#include "XmlTextWriter.h"

namespace
{

using zvtest::BinaryStreamBuilder;
using zvtest::StreamBuilder;
using zvtest::Utf8;
using zvtest::XmlStreamBuilder;

// One sub-key as WriteVersion2 writes it: a type, a UTF-8 label and a code. Sub-keys carry no
// weight in the stream; the reader gives each one a weight of 1.
struct SubKeySpec
{
    int iType;
    std::string kString;
    uint32_t uiCode;
};

// One key. ubWeight is written as a single unsigned byte, and akSubKeys follows a NumSubKeys
// count. The key's pkSubChars is null only when that count is zero.
struct KeySpec
{
    int iType;
    std::string kString;
    uint32_t uiCode;
    uint8_t ubWeight;
    std::vector<SubKeySpec> akSubKeys;
};

// A page type with its rows of keys. An empty aakRows writes Rows 0 and yields a page with no
// lines.
struct PageSpec
{
    int iType;
    std::vector<std::vector<KeySpec>> aakRows;
};

// Each list is preceded by its count (Pages, Rows, NumKeys, NumSubKeys), taken from the vector
// sizes, so the counts always match the elements written. Tests that need a lying count build the
// stream by hand. iVersion lets a test wrap this same version-2 body in another version number.
void WriteVersion2(StreamBuilder& rkOut, const std::vector<PageSpec>& akPages, int32_t iVersion = 2)
{
    // The same sequence of calls serves the XML and binary builders: CommentTag pairs bracket each
    // element, and a name starting with '/' closes it.
    rkOut.CommentTag("KeyboardLayout");
    rkOut.Int("Version", iVersion);
    rkOut.UInt("Pages", static_cast<uint32_t>(akPages.size()));
    for (const PageSpec& rkPage : akPages)
    {
        rkOut.CommentTag("Page");
        // Types are held as int in the specs but written as unsigned, which is the form the stream
        // uses for Type.
        rkOut.UInt("Type", static_cast<uint32_t>(rkPage.iType));
        rkOut.UInt("Rows", static_cast<uint32_t>(rkPage.aakRows.size()));
        for (const std::vector<KeySpec>& rkRow : rkPage.aakRows)
        {
            rkOut.CommentTag("Row");
            rkOut.UInt("NumKeys", static_cast<uint32_t>(rkRow.size()));
            for (const KeySpec& rkKey : rkRow)
            {
                rkOut.CommentTag("Key");
                rkOut.UInt("Type", static_cast<uint32_t>(rkKey.iType));
                rkOut.String("String", rkKey.kString);
                rkOut.Hex("Code", rkKey.uiCode);
                // One byte per weight, so the model's row total is taken modulo 256: two keys of
                // 128 sum to 0 in the rect test.
                rkOut.UByte("Weight", rkKey.ubWeight);
                rkOut.UInt("NumSubKeys", static_cast<uint32_t>(rkKey.akSubKeys.size()));
                for (const SubKeySpec& rkSub : rkKey.akSubKeys)
                {
                    rkOut.CommentTag("SubKey");
                    rkOut.UInt("Type", static_cast<uint32_t>(rkSub.iType));
                    rkOut.String("String", rkSub.kString);
                    rkOut.Hex("Code", rkSub.uiCode);
                    rkOut.CommentTag("/SubKey");
                }
                rkOut.CommentTag("/Key");
            }
            rkOut.CommentTag("/Row");
        }
        rkOut.CommentTag("/Page");
    }
    rkOut.CommentTag("/KeyboardLayout");
}

// Four groups of rows of key texts.
void WriteVersion1(StreamBuilder& rkOut, const std::vector<std::vector<std::vector<std::string>>>& aaakGroups)
{
    // Unlike version 2, no page types and no group count are written; the number of groups comes
    // only from the caller. A version-1 file of one group fails with a stream error, as checked in
    // the truncation test.
    rkOut.CommentTag("KeyboardLayout");
    rkOut.Int("Version", 1);
    for (const auto& rkGroup : aaakGroups)
    {
        rkOut.CommentTag("Group");
        rkOut.UInt("RowCount", static_cast<uint32_t>(rkGroup.size()));
        for (const auto& rkRow : rkGroup)
        {
            rkOut.CommentTag("Row");
            // Every row gets RowWidth 0.8, but the version-1 test still expects each key to weigh
            // 1. A row's total therefore equals its key count.
            rkOut.Float("RowWidth", 0.8f);
            rkOut.UInt("CharCount", static_cast<uint32_t>(rkRow.size()));
            for (const std::string& rkChar : rkRow)
            {
                rkOut.String("Char", rkChar);
            }
            rkOut.CommentTag("/Row");
        }
        rkOut.CommentTag("/Group");
    }
    rkOut.CommentTag("/KeyboardLayout");
}

// Adapter for ReadFile, which sets up the reading frame and then calls Read() to fill the model
// from the current stream. The model is held by reference and must outlive this object.
class ModelRead : public KeyboardLayoutLoading::CReadAction
{
public:
    // Stores only the reference; nothing is read until ReadFile calls Read().
    explicit ModelRead(CGUIOnscreenKeyboardLayout& rkModel) : m_rkModel(rkModel) {}
    void Read() override { m_rkModel.ReadFromStream(); }

private:
    CGUIOnscreenKeyboardLayout& m_rkModel;
};

// The bool parameter picks the stream form: false means XML and true means binary. NewBuilder and
// Suffix must agree for a read to match the bytes written.
class KeyboardLayoutTest : public ::testing::TestWithParam<bool>
{
protected:
    // The form under test: binary when the parameter is set.
    std::unique_ptr<StreamBuilder> NewBuilder() const
    {
        if (GetParam())
        {
            return std::unique_ptr<StreamBuilder>(new BinaryStreamBuilder());
        }
        return std::unique_ptr<StreamBuilder>(new XmlStreamBuilder());
    }
    const char* Suffix() const { return GetParam() ? "bin" : "xml"; }

    // The bytes are copied into m_aBytes so the ROM file's buffer lives through the read. An empty
    // input gets a zero byte pushed so data() points at real storage. The length passed is still
    // the argument's size, so an empty input remains a zero-byte file. pcSuffix overrides the
    // parameter's form.
    bool Read(const std::vector<uint8_t>& aBytes, const char* pcSuffix = nullptr)
    {
        m_aBytes = aBytes;
        if (m_aBytes.empty())
        {
            m_aBytes.push_back(0);
        }
        Vok_ROMFile kFile(m_aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
        ModelRead kRead(m_kModel);
        return KeyboardLayoutLoading::ReadFile(&kFile, pcSuffix != nullptr ? pcSuffix : Suffix(),
                                               "CGUIOnscreenKeyboard", kRead);
    }

    // No bounds checks are made, and GetPage gives null past the last page. Callers assert page,
    // row and key counts first.
    const KeyboardKey_t& Key(unsigned uiPage, unsigned uiRow, unsigned uiKey) const
    {
        return *m_kModel.GetPage(uiPage)->pkLines[uiRow]->pkKeys[uiKey];
    }

    // Replaced on every Read, so only the bytes of the latest read are kept alive.
    std::vector<uint8_t> m_aBytes;
    CGUIOnscreenKeyboardLayout m_kModel;
    // Captures log output for the fixture's whole life. Tests that read in a loop Clear it so each
    // count covers one read.
    zvtest::LogCapture m_kLog;
};

// Three pages. Page 0 is a lowercase page of two rows; its first row weighs 1 + 2 + 1 = 4 and
// holds a key with an empty label and a key with five sub-keys. Page 1 is a numbers page with no
// rows. Page 2 is a second lowercase page holding one separator. The duplicated lowercase type
// exercises FindPage's first match.
const std::vector<PageSpec> kSample = {
    {PT_LOWERCASE,
     {{{KT_PRINTABLE_KEY, "", 0x41, 1, {}},
       {KT_PRINTABLE_KEY, "a", 0x61, 2, {{KT_SPECIAL_KEY, "", 0xE4}, {1, "\xC3\xA1", 0xE1}, {1, "x", 1}, {1, "y", 2},
                                         {1, "z", 3}}},
       {KT_SPECIAL_KEY, "\xE2\x8C\xAB", 8, 1, {}}},
      {{KT_PAGE_NUMBERS, "123", 0, 3, {{1, "1", 0x31}, {1, "2", 0x32}, {1, "3", 0x33}, {1, "4", 0x34},
                                       {1, "5", 0x35}, {1, "6", 0x36}}}}}},
    {PT_NUMBERS, {}},
    {PT_LOWERCASE, {{{KT_SEPARATOR, "", 0x20, 1, {}}}}},
};

TEST_P(KeyboardLayoutTest, Version2ReadsPagesRowsKeysAndSubKeys)
{
    std::unique_ptr<StreamBuilder> pkOut = NewBuilder();
    WriteVersion2(*pkOut, kSample);
    ASSERT_TRUE(Read(pkOut->Bytes())) << m_kLog.All();

    ASSERT_EQ(3u, m_kModel.GetNumberOfPages());
    // Indexes 0..2 exist, so 3 is the first one past the end.
    EXPECT_EQ(nullptr, m_kModel.GetPage(3));
    EXPECT_EQ(PT_LOWERCASE, m_kModel.GetPage(0)->eType);
    EXPECT_EQ(PT_NUMBERS, m_kModel.GetPage(1)->eType);
    EXPECT_EQ(0u, m_kModel.GetPage(1)->pkLines.GetQuantity());
    ASSERT_EQ(2u, m_kModel.GetPage(0)->pkLines.GetQuantity());
    // The row total is the sum of its key weights: 1 + 2 + 1.
    EXPECT_EQ(4u, m_kModel.GetPage(0)->pkLines[0]->uiTotalWidth);

    // An empty label takes the character of the code.
    EXPECT_EQ("A", Utf8(Key(0, 0, 0).kString));
    // A key with no sub-keys gets a null pointer, not an empty sub-key set.
    EXPECT_EQ(nullptr, Key(0, 0, 0).pkSubChars);
    const KeyboardKey_t& rkA = Key(0, 0, 1);
    EXPECT_EQ(KT_PRINTABLE_KEY, rkA.eType);
    EXPECT_EQ(0x61u, rkA.uiKeyCode);
    EXPECT_EQ(2, rkA.ubWidth);
    ASSERT_NE(nullptr, rkA.pkSubChars);
    // Five sub-keys fit in one popup row, while the six of "123" below take two.
    EXPECT_EQ(1u, rkA.pkSubChars->uiNumRows);
    ASSERT_EQ(5u, rkA.pkSubChars->pkKeys.GetQuantity());
    // A sub-key keeps its own type, takes its label from its code when empty,
    // and weighs 1.
    EXPECT_EQ(KT_SPECIAL_KEY, rkA.pkSubChars->pkKeys[0]->eType);
    EXPECT_EQ("\xC3\xA4", Utf8(rkA.pkSubChars->pkKeys[0]->kString));
    EXPECT_EQ("\xC3\xA1", Utf8(rkA.pkSubChars->pkKeys[1]->kString));
    EXPECT_EQ(1, rkA.pkSubChars->pkKeys[1]->ubWidth);
    EXPECT_EQ("\xE2\x8C\xAB", Utf8(Key(0, 0, 2).kString));

    const KeyboardKey_t& r123 = Key(0, 1, 0);
    EXPECT_EQ(KT_PAGE_NUMBERS, r123.eType);
    ASSERT_NE(nullptr, r123.pkSubChars);
    EXPECT_EQ(2u, r123.pkSubChars->uiNumRows);
    EXPECT_EQ(6u, r123.pkSubChars->pkKeys.GetQuantity());

    // 77 marks the index untouched. A found page writes its index: lowercase gives 0, the first of
    // the two lowercase pages. A failed search leaves the argument unchanged.
    Vok_UByte ubIndex = 77;
    EXPECT_TRUE(m_kModel.FindPage(PT_LOWERCASE, ubIndex));
    EXPECT_EQ(0, ubIndex);
    EXPECT_TRUE(m_kModel.FindPage(PT_NUMBERS, ubIndex));
    EXPECT_EQ(1, ubIndex);
    ubIndex = 77;
    EXPECT_FALSE(m_kModel.FindPage(PT_SYMBOLS, ubIndex));
    EXPECT_EQ(77, ubIndex);
}

// Version 1 maps its groups in order to uppercase, lowercase, numbers and symbols. The empty third
// group still yields a page, and keys are typed by their label text.
TEST_P(KeyboardLayoutTest, Version1GivesFourPagesOfConvertedKeys)
{
    std::unique_ptr<StreamBuilder> pkOut = NewBuilder();
    WriteVersion1(*pkOut, {{{"Q", "W"}, {"abc", "123", "SYM"}},
                           {{"SPACE", "space", "ENTER", "BACK", "ABC", ""}},
                           {},
                           {{"\xD0\x96"}}});
    ASSERT_TRUE(Read(pkOut->Bytes())) << m_kLog.All();

    ASSERT_EQ(4u, m_kModel.GetNumberOfPages());
    const KeyboardPageType_t aeTypes[4] = {PT_UPPERCASE, PT_LOWERCASE, PT_NUMBERS, PT_SYMBOLS};
    for (unsigned i = 0; i < 4; ++i)
    {
        EXPECT_EQ(aeTypes[i], m_kModel.GetPage(i)->eType) << i;
    }
    // Three keys of weight 1 each.
    EXPECT_EQ(3u, m_kModel.GetPage(0)->pkLines[1]->uiTotalWidth);

    struct Expected
    {
        unsigned uiPage, uiRow, uiKey;
        KeyboardKeyType_t eType;
        unsigned uiCode;
        std::string kLabel;
    };
    // Label matching is case-sensitive. "SPACE" becomes a special key with code 32 and label
    // "Space", but "space" stays printable with the code of its first letter, 0x73. "ENTER" gives
    // code 13, "BACK" gives 8, and the page labels give page keys with code 0. An empty label is
    // printable with code 0.
    const Expected akCases[] = {
        {0, 0, 0, KT_PRINTABLE_KEY, 'Q', "Q"},
        {0, 1, 0, KT_PAGE_LOWERCASE, 0, "abc"},
        {0, 1, 1, KT_PAGE_NUMBERS, 0, "123"},
        {0, 1, 2, KT_PAGE_SYMBOLS, 0, "SYM"},
        {1, 0, 0, KT_SPECIAL_KEY, 32, "Space"},
        {1, 0, 1, KT_PRINTABLE_KEY, 0x73, "space"},
        {1, 0, 2, KT_SPECIAL_KEY, 13, "\xE2\x8F\x8E"},
        {1, 0, 3, KT_SPECIAL_KEY, 8, "\xE2\x8C\xAB"},
        {1, 0, 4, KT_PAGE_UPPERCASE, 0, "ABC"},
        {1, 0, 5, KT_PRINTABLE_KEY, 0, ""},
        {3, 0, 0, KT_PRINTABLE_KEY, 0x416, "\xD0\x96"},
    };
    for (const Expected& rkCase : akCases)
    {
        const KeyboardKey_t& rkKey = Key(rkCase.uiPage, rkCase.uiRow, rkCase.uiKey);
        SCOPED_TRACE(rkCase.kLabel);
        EXPECT_EQ(rkCase.eType, rkKey.eType);
        EXPECT_EQ(rkCase.uiCode, rkKey.uiKeyCode);
        EXPECT_EQ(rkCase.kLabel, Utf8(rkKey.kString));
        // Every version-1 key weighs 1 and has no sub-keys.
        EXPECT_EQ(1, rkKey.ubWidth);
        EXPECT_EQ(nullptr, rkKey.pkSubChars);
    }
}

TEST_P(KeyboardLayoutTest, VersionZeroIsRefusedAndOthersReadAsVersion2)
{
    std::unique_ptr<StreamBuilder> pkZero = NewBuilder();
    WriteVersion2(*pkZero, kSample, 0);
    // ReadFile still returns true for version 0. The refusal shows only in the single logged error
    // and the empty model.
    EXPECT_TRUE(Read(pkZero->Bytes()));
    EXPECT_EQ(0u, m_kModel.GetNumberOfPages());
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIOnscreenKeyboard::LoadLayout: Invalid file contents. Please select "
                               "valid keyboard-layout.\n"));

    std::unique_ptr<StreamBuilder> pkThree = NewBuilder();
    // Any version other than 0 and 1 is read with the version-2 layout, so all three pages come
    // back.
    WriteVersion2(*pkThree, kSample, 3);
    EXPECT_TRUE(Read(pkThree->Bytes())) << m_kLog.All();
    EXPECT_EQ(3u, m_kModel.GetNumberOfPages());
}

// Every cut of a valid file ends in a stream error that the frame reports;
// the model keeps what was read before it and nothing reads past the data.
TEST_P(KeyboardLayoutTest, TruncatedFilesEndInAReportedStreamError)
{
    std::unique_ptr<StreamBuilder> pkOut = NewBuilder();
    WriteVersion2(*pkOut, kSample);
    const std::vector<uint8_t> aFull = pkOut->Bytes();
    // The last closing tag is left out: the XML reader takes a cut one as read.
    const size_t uiEnd = aFull.size() - (GetParam() ? 0 : std::string("</KeyboardLayout>\n").size());
    for (size_t uiCut = 0; uiCut < uiEnd; uiCut += (GetParam() ? 1 : 7))
    {
        m_kLog.Clear();
        // A cut of 0 gives an empty vector, which Read pads to a zero-length file.
        const std::vector<uint8_t> aCut(aFull.begin(), aFull.begin() + static_cast<long>(uiCut));
        // Each cut must fail and log the streaming error exactly once, not once per nested level.
        EXPECT_FALSE(Read(aCut)) << uiCut;
        EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIOnscreenKeyboard::LoadLayout: Caught a streaming exception."))
            << uiCut << m_kLog.All();
    }
    std::unique_ptr<StreamBuilder> pkOne = NewBuilder();
    WriteVersion1(*pkOne, {{{"Q"}}});
    // Only one group follows the version, so the reader runs out of data while expecting more
    // groups.
    EXPECT_FALSE(Read(pkOne->Bytes()));
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIOnscreenKeyboard::LoadLayout: Caught a streaming exception."));
}

TEST_P(KeyboardLayoutTest, ACountAboveTheBytesLeftIsRefusedBeforeItsElementsAreMade)
{
    // One page, row and key with two sub-keys, one of whose counts promises
    // 16777216 elements: no element is made below it (and none read).
    struct Case
    {
        const char* pcTag;
        unsigned int uiMade;
    };
    // uiMade is the number of elements built before the oversized count. Pages gives 0; Rows gives
    // 1, the page; NumKeys gives 2, the page and row; NumSubKeys gives 3, the page, row and key.
    // The model keeps what was built above the refused count.
    for (const Case& rkCase : {Case{"Pages", 0}, Case{"Rows", 1}, Case{"NumKeys", 2}, Case{"NumSubKeys", 3}})
    {
        const std::string kTag = rkCase.pcTag;
        // Only the count whose tag matches this case becomes 16777216; the others keep their true
        // values.
        const auto fnCount = [&kTag](const char* pcTag, uint32_t uiCount) {
            return (kTag == pcTag) ? 16777216u : uiCount;
        };
        std::unique_ptr<StreamBuilder> pkOut = NewBuilder();
        pkOut->CommentTag("KeyboardLayout").Int("Version", 2).UInt("Pages", fnCount("Pages", 1));
        pkOut->CommentTag("Page").UInt("Type", PT_LOWERCASE).UInt("Rows", fnCount("Rows", 1));
        pkOut->CommentTag("Row").UInt("NumKeys", fnCount("NumKeys", 1));
        pkOut->CommentTag("Key").UInt("Type", 1).String("String", "a").Hex("Code", 0x61).UByte("Weight", 1);
        pkOut->UInt("NumSubKeys", fnCount("NumSubKeys", 2));
        for (int i = 0; i < 2; ++i)
        {
            pkOut->CommentTag("SubKey").UInt("Type", 1).String("String", "b").Hex("Code", 0x62);
            pkOut->CommentTag("/SubKey");
        }
        pkOut->CommentTag("/Key").CommentTag("/Row").CommentTag("/Page").CommentTag("/KeyboardLayout");
        m_kLog.Clear();
        EXPECT_FALSE(Read(pkOut->Bytes())) << kTag;
        // The error names the offending tag and value, and is logged once per read.
        EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIStreamReader::CheckCount: " + kTag + " 16777216 exceeds the remaining"))
            << m_kLog.All();
        // Sums pages, rows, keys and sub-keys over whatever the model holds after the failed read.
        unsigned int uiMade = m_kModel.GetNumberOfPages();
        for (unsigned int uiPage = 0; uiPage < m_kModel.GetNumberOfPages(); ++uiPage)
        {
            const KeyboardPage_t& rkPage = *m_kModel.GetPage(uiPage);
            uiMade += rkPage.pkLines.GetQuantity();
            for (unsigned int uiRow = 0; uiRow < rkPage.pkLines.GetQuantity(); ++uiRow)
            {
                uiMade += rkPage.pkLines[uiRow]->pkKeys.GetQuantity();
                for (unsigned int uiKey = 0; uiKey < rkPage.pkLines[uiRow]->pkKeys.GetQuantity(); ++uiKey)
                {
                    const KeyboardSubChars_t* pkSub = rkPage.pkLines[uiRow]->pkKeys[uiKey]->pkSubChars;
                    uiMade += (pkSub != nullptr) ? pkSub->pkKeys.GetQuantity() : 0;
                }
            }
        }
        EXPECT_EQ(rkCase.uiMade, uiMade) << kTag;
    }
}

// The test names get the suffix Xml for false and Binary for true.
INSTANTIATE_TEST_SUITE_P(BothForms, KeyboardLayoutTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& rkInfo) {
                             return rkInfo.param ? std::string("Binary") : std::string("Xml");
                         });

TEST(KeyboardLayoutSuffix, OnlyLowerCaseXmlSelectsTheXmlForm)
{
    XmlStreamBuilder kOut;
    WriteVersion2(kOut, kSample);
    std::vector<uint8_t> aBytes = kOut.Bytes();
    zvtest::LogCapture kLog;
    // Only the exact lower-case "xml" chooses the XML form. "XML", the empty suffix and "bin" read
    // these XML bytes as binary and fail.
    for (const char* pcSuffix : {"xml", "XML", "", "bin"})
    {
        // A fresh model and file for each suffix, so an earlier read leaves nothing behind.
        CGUIOnscreenKeyboardLayout kModel;
        Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
        ModelRead kRead(kModel);
        const bool bXml = std::string(pcSuffix) == "xml";
        EXPECT_EQ(bXml, KeyboardLayoutLoading::ReadFile(&kFile, pcSuffix, "CGUIOnscreenKeyboard", kRead))
            << pcSuffix;
        if (bXml)
        {
            EXPECT_EQ(3u, kModel.GetNumberOfPages());
        }
    }
    // A null file reads nothing.
    CGUIOnscreenKeyboardLayout kModel;
    ModelRead kRead(kModel);
    // A null file makes ReadFile return false without calling Read.
    EXPECT_FALSE(KeyboardLayoutLoading::ReadFile(nullptr, "xml", "CGUIOnscreenKeyboard", kRead));
}

TEST(KeyboardLayoutWriter, WrittenLayoutReadsBackTheSameModel)
{
    XmlStreamBuilder kOut;
    WriteVersion2(kOut, kSample);
    CGUIOnscreenKeyboardLayout kFirst;
    zvtest::ReadXmlText(kOut.Text(), [&] { kFirst.ReadFromStream(); });

    // WriteToStream is given no writer, so kWriter must exist during the call for its Text() to
    // hold the output.
    zvtest::XmlTextWriter kWriter;
    kFirst.WriteToStream(true);
    // The writer stores the version as unsigned: the same text as the signed
    // value 2.
    EXPECT_NE(std::string::npos, kWriter.Text().find("<Version>2</Version>"));
    CGUIOnscreenKeyboardLayout kSecond;
    zvtest::ReadXmlText(kWriter.Text(), [&] { kSecond.ReadFromStream(); });

    // Types, labels, codes and key weights are compared; sub-key weights and rectangles are not.
    ASSERT_EQ(kFirst.GetNumberOfPages(), kSecond.GetNumberOfPages());
    for (unsigned p = 0; p < kFirst.GetNumberOfPages(); ++p)
    {
        const KeyboardPage_t& rkA = *kFirst.GetPage(p);
        const KeyboardPage_t& rkB = *kSecond.GetPage(p);
        EXPECT_EQ(rkA.eType, rkB.eType);
        ASSERT_EQ(rkA.pkLines.GetQuantity(), rkB.pkLines.GetQuantity());
        for (unsigned r = 0; r < rkA.pkLines.GetQuantity(); ++r)
        {
            ASSERT_EQ(rkA.pkLines[r]->pkKeys.GetQuantity(), rkB.pkLines[r]->pkKeys.GetQuantity());
            for (unsigned k = 0; k < rkA.pkLines[r]->pkKeys.GetQuantity(); ++k)
            {
                const KeyboardKey_t& rkKeyA = *rkA.pkLines[r]->pkKeys[k];
                const KeyboardKey_t& rkKeyB = *rkB.pkLines[r]->pkKeys[k];
                EXPECT_EQ(rkKeyA.eType, rkKeyB.eType);
                EXPECT_EQ(Utf8(rkKeyA.kString), Utf8(rkKeyB.kString));
                EXPECT_EQ(rkKeyA.uiKeyCode, rkKeyB.uiKeyCode);
                EXPECT_EQ(rkKeyA.ubWidth, rkKeyB.ubWidth);
                ASSERT_EQ(rkKeyA.pkSubChars == nullptr, rkKeyB.pkSubChars == nullptr);
                if (rkKeyA.pkSubChars != nullptr)
                {
                    ASSERT_EQ(rkKeyA.pkSubChars->pkKeys.GetQuantity(), rkKeyB.pkSubChars->pkKeys.GetQuantity());
                    for (unsigned s = 0; s < rkKeyA.pkSubChars->pkKeys.GetQuantity(); ++s)
                    {
                        EXPECT_EQ(rkKeyA.pkSubChars->pkKeys[s]->eType, rkKeyB.pkSubChars->pkKeys[s]->eType);
                        EXPECT_EQ(Utf8(rkKeyA.pkSubChars->pkKeys[s]->kString),
                                  Utf8(rkKeyB.pkSubChars->pkKeys[s]->kString));
                        EXPECT_EQ(rkKeyA.pkSubChars->pkKeys[s]->uiKeyCode,
                                  rkKeyB.pkSubChars->pkKeys[s]->uiKeyCode);
                    }
                }
            }
        }
    }
}

TEST(KeyboardLayoutRects, KeysShareTheRowByWeightAndRowsTheHeight)
{
    XmlStreamBuilder kOut;
    // Four rows on a 400 x 120 keyboard, each 30 high. Row 0 weighs 1 + 2 + 1 = 4, so one weight
    // unit is 400 / 4 = 100: a spans 0..100, b 100..300 and c 300..400. Row 1 has one key, which
    // takes the whole width. Rows 2 and 3 total 0 and 256, which is 0 in one byte.
    WriteVersion2(kOut, {{PT_LOWERCASE,
                          {{{1, "a", 0, 1, {}}, {1, "b", 0, 2, {}}, {1, "c", 0, 1, {}}},
                           {{1, "d", 0, 1, {}}},
                           {{1, "e", 0, 0, {}}, {1, "f", 0, 0, {}}},
                           {{1, "g", 0, 128, {}}, {1, "h", 0, 128, {}}}}}});
    CGUIOnscreenKeyboardLayout kModel;
    zvtest::ReadXmlText(kOut.Text(), [&] { kModel.ReadFromStream(); });
    // The results checked below are those after both calls. The zero call must leave the 400 x 120
    // rectangles in place.
    kModel.CalcKeyRects(400.0f, 120.0f);
    // A zero keeps the stored size.
    kModel.CalcKeyRects(0.0f, 0.0f);

    const KeyboardPage_t& rkPage = *kModel.GetPage(0);
    const float afX[4] = {0.0f, 100.0f, 300.0f, 400.0f};
    for (unsigned k = 0; k < 3; ++k)
    {
        const CGUIRect& rkRect = rkPage.pkLines[0]->pkKeys[k]->kRect;
        EXPECT_FLOAT_EQ(afX[k], rkRect.GetX1());
        EXPECT_FLOAT_EQ(afX[k + 1], rkRect.GetX2());
        EXPECT_FLOAT_EQ(0.0f, rkRect.GetY1());
        EXPECT_FLOAT_EQ(30.0f, rkRect.GetY2());
    }
    EXPECT_FLOAT_EQ(30.0f, rkPage.pkLines[1]->kRect.GetY1());
    EXPECT_FLOAT_EQ(400.0f, rkPage.pkLines[1]->kRect.GetX2());
    EXPECT_FLOAT_EQ(400.0f, rkPage.pkLines[1]->pkKeys[0]->kRect.GetX2());

    // Rows whose weights add up to 0 in 8 bits (all 0, or 128 + 128) get no
    // key widths and no division by zero: their keys are empty and finite.
    for (unsigned r = 2; r < 4; ++r)
    {
        const KeyboardLine_t& rkLine = *rkPage.pkLines[r];
        EXPECT_EQ(0u, rkLine.uiTotalWidth) << r;
        // Rows of zero weight still take their share of the height, so row r starts at 30 * r.
        EXPECT_FLOAT_EQ(30.0f * static_cast<float>(r), rkLine.kRect.GetY1());
        for (unsigned k = 0; k < 2; ++k)
        {
            const CGUIRect& rkRect = rkLine.pkKeys[k]->kRect;
            EXPECT_FALSE(rkRect.IsComprehensive()) << r << " " << k;
            EXPECT_TRUE(std::isfinite(rkRect.GetX1()) && std::isfinite(rkRect.GetX2())) << r << " " << k;
        }
    }
    // Reading and measuring leave the page's ubIndex at 0.
    EXPECT_EQ(0, rkPage.ubIndex);
}

} // namespace

namespace
{

// A missing file fails to open, and the iterators then yield nothing, giving an empty vector that
// the caller asserts against.
std::vector<uint8_t> ReadResourceFile(const std::string& kName)
{
    std::ifstream kIn(std::string(ZV_RESOURCES_DIR) + "/" + kName, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kIn), std::istreambuf_iterator<char>());
}

// The built-in layouts read without an error, show their letters first, reach
// every page their page keys name, and their special keys carry the codes and
// texts both keyboards know.
TEST(BuiltInKeyboardLayouts, ReadCompleteAndConsistent)
{
    // uiFirstLetter is the code of the first key in the first row of page 0.
    struct Case
    {
        const char* pcFile;
        unsigned uiPages;
        unsigned uiFirstLetter;
    };
    // The Arabic layout has three pages and no uppercase page; the page-key check below allows for
    // that.
    const Case akCases[] = {{"KeyboardLayout_German.xml", 4, 'Q'},
                            {"KeyboardLayout_English.xml", 4, 'Q'},
                            {"KeyboardLayout_Russian.xml", 4, 0x419},
                            {"KeyboardLayout_Arabic.xml", 3, 0x636}};
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcFile);
        std::vector<uint8_t> aBytes = ReadResourceFile(rkCase.pcFile);
        ASSERT_FALSE(aBytes.empty());
        zvtest::LogCapture kLog;
        CGUIOnscreenKeyboardLayout kModel;
        Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
        ModelRead kRead(kModel);
        ASSERT_TRUE(KeyboardLayoutLoading::ReadFile(&kFile, "xml", "CGUIOnscreenKeyboard", kRead)) << kLog.All();
        ASSERT_EQ(rkCase.uiPages, kModel.GetNumberOfPages());
        EXPECT_EQ(rkCase.uiFirstLetter, kModel.GetPage(0)->pkLines[0]->pkKeys[0]->uiKeyCode);
        // At 800 wide, the last key of every row must end exactly at 800, and no row may weigh
        // zero.
        kModel.CalcKeyRects(800.0f, 240.0f);
        for (unsigned p = 0; p < kModel.GetNumberOfPages(); ++p)
        {
            const KeyboardPage_t& rkPage = *kModel.GetPage(p);
            for (unsigned r = 0; r < rkPage.pkLines.GetQuantity(); ++r)
            {
                const KeyboardLine_t& rkLine = *rkPage.pkLines[r];
                EXPECT_NE(0u, rkLine.uiTotalWidth);
                EXPECT_FLOAT_EQ(800.0f, rkLine.pkKeys[rkLine.pkKeys.GetQuantity() - 1]->kRect.GetX2());
                for (unsigned k = 0; k < rkLine.pkKeys.GetQuantity(); ++k)
                {
                    const KeyboardKey_t& rkKey = *rkLine.pkKeys[k];
                    const std::string kLabel = Utf8(rkKey.kString);
                    // This relies on the four page-key types following KT_PAGE_UPPERCASE in the
                    // order of aeTarget, since the target is found by eType - KT_PAGE_UPPERCASE.
                    if (rkKey.eType >= KT_PAGE_UPPERCASE)
                    {
                        const KeyboardPageType_t aeTarget[4] = {PT_UPPERCASE, PT_LOWERCASE, PT_NUMBERS, PT_SYMBOLS};
                        Vok_UByte ubIndex = 0;
                        // With three pages, a key naming the uppercase page has no target, so it
                        // is passed over.
                        const bool bUpperMissing = (rkKey.eType == KT_PAGE_UPPERCASE) && (rkCase.uiPages == 3);
                        EXPECT_TRUE(bUpperMissing || kModel.FindPage(aeTarget[rkKey.eType - KT_PAGE_UPPERCASE], ubIndex))
                            << kLabel;
                    }
                    else if (rkKey.eType == KT_SPECIAL_KEY)
                    {
                        // Special keys are checked by label: BACK must carry 8, SPACE 32, and any
                        // other special key 13.
                        const unsigned uiCode = (kLabel == "BACK") ? 8u : (kLabel == "SPACE") ? 32u : 13u;
                        EXPECT_EQ(uiCode, rkKey.uiKeyCode) << kLabel;
                    }
                    else
                    {
                        EXPECT_EQ(KT_PRINTABLE_KEY, rkKey.eType) << kLabel;
                        // A printable key's code must equal the first UTF-16 unit of its label.
                        EXPECT_EQ(rkKey.kString.GetInternalUTF16()[0], rkKey.uiKeyCode) << kLabel;
                    }
                }
            }
        }
    }
}

} // namespace
