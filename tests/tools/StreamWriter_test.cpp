// The shared stream writers: what they write reads back through the
// framework's readers as the value written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GUIColorValue.h"
#include "GUIStreamReaderXML.h"
#include "ReadXmlText.h"
#include "zvstream/StreamBuilder.h"
#include "zvstream/XmlTextWriter.h"

namespace
{

// A property colour (index -13) and a literal ARGB colour are written under tags A and B; each
// must read back with its type and value unchanged, so a property is never flattened into a plain
// colour.
TEST(XmlTextWriter, KeepsAPropertyColourAProperty)
{
    ColorValue_t kProperty;
    kProperty.eType = CT_PROPERTY;
    kProperty.iProperty = -13;
    ColorValue_t kLiteral;
    kLiteral.eType = CT_COLOR;
    kLiteral.uiColor = 0xFF00FF00u;
    std::string kText;
    {
        zvstream::XmlTextWriter kWriter;
        kWriter.WriteColor(kProperty, "A");
        kWriter.WriteColor(kLiteral, "B");
        kText = kWriter.Text();
    }
    ColorValue_t kReadProperty{};
    ColorValue_t kReadLiteral{};
    // The reads follow the order of the writes, A then B, against the text kText holds.
    zvtest::ReadXmlText(kText, [&] {
        kReadProperty = CGUIStreamReader::GetInstance().ReadColor("A");
        kReadLiteral = CGUIStreamReader::GetInstance().ReadColor("B");
    });
    // kText goes out with a failure so the written form can be seen.
    EXPECT_EQ(CT_PROPERTY, kReadProperty.eType) << kText;
    EXPECT_EQ(-13, kReadProperty.iProperty);
    EXPECT_EQ(CT_COLOR, kReadLiteral.eType);
    EXPECT_EQ(0xFF00FF00u, kReadLiteral.uiColor);
}

// The author layout writes each float in a text the XML reader turns back
// into the very same value, however small, large or odd.
TEST(XmlStreamBuilder, AuthorLayoutFloatsReadBackExactly)
{
    struct Case
    {
        float fValue;
        const char* pcText; // the text expected, or null when any exact text will do
    };
    // Cases with a text expect that exact short text; the rest only need to read back exactly,
    // among them 16777217.0f (stored as 16777216, since a float keeps 24 bits of mantissa), the
    // smallest normal and denormal values, the largest magnitudes and both infinities.
    const Case akCases[] = {
        {800.0f, "800.0"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.0f, "0.0"},
        {1.0f / 3.0f, nullptr},
        {123456.789f, nullptr},
        {16777217.0f, nullptr},
        {1e-8f, "1e-8"},
        {1.17549435e-38f, nullptr},
        {1e-45f, nullptr},
        {3.4028235e38f, nullptr},
        {-3.4028235e38f, nullptr},
        {std::numeric_limits<float>::infinity(), nullptr},
        {-std::numeric_limits<float>::infinity(), nullptr},
    };
    zvstream::XmlStreamBuilder kXml(zvstream::XmlStreamBuilder::LAYOUT_AUTHOR);
    for (const Case& rkCase : akCases)
    {
        // Every case is written under the one tag F, so the reads at the end must take them back
        // in this same order.
        kXml.Float("F", rkCase.fValue);
        std::string kText;
        // The exact text must exist for every case, infinities included.
        ASSERT_TRUE(zvstream::XmlStreamBuilder::ExactFloatText(rkCase.fValue, kText)) << rkCase.fValue;
        if (rkCase.pcText != nullptr)
        {
            EXPECT_EQ(rkCase.pcText, kText);
        }
    }
    zvtest::ReadXmlText(kXml.Text(), [&] {
        for (const Case& rkCase : akCases)
        {
            const float fRead = CGUIStreamReader::GetInstance().ReadFloat("F");
            EXPECT_EQ(rkCase.fValue, fRead) << kXml.Text();
        }
    });
    std::string kText;
    // NaN never compares equal to itself, so no text could be shown to read back as it, and
    // ExactFloatText refuses it.
    EXPECT_FALSE(zvstream::XmlStreamBuilder::ExactFloatText(std::nanf(""), kText)) << "no text reads as NaN";
}

TEST(XmlStreamBuilder, AuthorLayoutIndentsBetweenBoundariesOnly)
{
    zvstream::XmlStreamBuilder kXml(zvstream::XmlStreamBuilder::LAYOUT_AUTHOR);
    kXml.FileHeader("Dialog", 1);
    kXml.CommentTag("GUIObject");
    kXml.String("Text", " two  spaces ");
    kXml.CommentTag("/GUIObject");
    kXml.CommentTag("/Dialog");
    // Two spaces per nesting level, with each comment tag opening or closing a level; the spaces
    // inside the string's value are kept as written.
    EXPECT_EQ("<Dialog>\n"
              "  <FileVersion>1</FileVersion>\n"
              "  <GUIObject>\n"
              "    <Text> two  spaces </Text>\n"
              "  </GUIObject>\n"
              "</Dialog>\n",
              kXml.Text());
}

TEST(BinaryStreamBuilder, PadsWithTheByteGiven)
{
    zvstream::BinaryStreamBuilder kBin(zvstream::BinaryStreamBuilder::LITTLE, zvstream::BinaryStreamBuilder::ALIGN_32BIT,
                                       0x00);
    kBin.FileHeader("Dialog", 1);
    kBin.UByte("B", 7);
    kBin.UShort("S", 0x0102);
    // After the four header bytes, each value fills a 32-bit slot, padded ahead of it with the
    // byte given (0x00). The byte 7 becomes 0,0,0,7, and the little-endian short 0x0102 becomes
    // 0,0,0x02,0x01.
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x02, 0x00, 0x01, 0, 0, 0, 7, 0, 0, 0x02, 0x01}), kBin.Bytes());
}

} // namespace
