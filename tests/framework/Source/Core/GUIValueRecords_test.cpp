// Records written by the value and geometry types are read back by the same
// types: the writer here puts every write into an XML text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUINinePatch.h"
#include "GUIRange.h"
#include "GUIRect.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "ReadXmlText.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"
#include "XmlTextWriter.h"

namespace
{

using zvtest::Utf8;

using zvtest::XmlTextWriter;

// Writes with a fresh writer, then reads the text back with a fresh reader.
class RecordTest : public ::testing::Test
{
protected:
    // kWriter is created before the call and read after it, so everything the object writes during
    // WriteToStream, which takes no writer argument, ends up in the returned text.
    template <typename T>
    std::string Write(T& rkObject)
    {
        XmlTextWriter kWriter;
        rkObject.WriteToStream();
        return kWriter.Text();
    }
    std::string WriteValue(CGUIValue& rkValue)
    {
        XmlTextWriter kWriter;
        rkValue.WriteToStream(true);
        return kWriter.Text();
    }
    std::string WriteRange(CGUIRange& rkRange)
    {
        XmlTextWriter kWriter;
        rkRange.WriteToStream(true);
        return kWriter.Text();
    }
    template <typename T>
    void Read(const std::string& kText, T& rkObject)
    {
        // The lambda is handed to ReadXmlText together with the text, so ReadFromStream runs there
        // rather than here; it takes no stream argument either.
        zvtest::ReadXmlText(kText, [&rkObject] { rkObject.ReadFromStream(); });
    }

    // Collects log output for the whole test; the round-trip test checks that it holds no ERROR
    // lines.
    zvtest::LogCapture m_kLog;
};

// CGUIValue(5) is written as a class version, a type and the value, and the expected text has no
// class ID element.
TEST_F(RecordTest, ValueRecordHasTypeAndValueWithoutClassID)
{
    CGUIValue kValue(5);
    EXPECT_EQ(WriteValue(kValue),
              "<ClassVersion>2</ClassVersion>\n<PropertyType>0</PropertyType>\n<PropertyValue>5</PropertyValue>\n");
}

TEST_F(RecordTest, NarrowValuesWriteNoStaleBytesOfTheFormerKind)
{
    // A record writes the union's 32 bits: a conversion or an assignment to a
    // narrower kind must leave none of the former value's upper bytes behind.
    CGUIValue kConverted(0x12345678);
    // 0x12345678 converted to an unsigned byte keeps its low byte 0x78, written as 120, with
    // nothing left of the upper three bytes.
    ASSERT_TRUE(kConverted.ConvertTo(CGUIValue::VOK_UBYTE));
    EXPECT_EQ(WriteValue(kConverted),
              "<ClassVersion>2</ClassVersion>\n<PropertyType>6</PropertyType>\n<PropertyValue>120</PropertyValue>\n");

    CGUIValue kNarrow(7);
    ASSERT_TRUE(kNarrow.ConvertTo(CGUIValue::VOK_BYTE));
    CGUIValue kAssigned(-1);
    // kAssigned starts as -1 with every bit set, so copying only the narrow byte would leave set
    // upper bits in the written record instead of 7.
    kAssigned = kNarrow;
    EXPECT_EQ(WriteValue(kAssigned),
              "<ClassVersion>2</ClassVersion>\n<PropertyType>5</PropertyType>\n<PropertyValue>7</PropertyValue>\n");
}

TEST_F(RecordTest, ValuesOfEveryKindSurviveTheRoundTrip)
{
    const CGUIValue::GUIValue_t aeTypes[] = {
        CGUIValue::VOK_INT,   CGUIValue::VOK_FLOAT, CGUIValue::VOK_HEX,    CGUIValue::VOK_BOOL,
        CGUIValue::VOK_BYTE,  CGUIValue::VOK_UBYTE, CGUIValue::VOK_CHAR,   CGUIValue::VOK_WCHAR,
        CGUIValue::VOK_SHORT, CGUIValue::VOK_USHORT, CGUIValue::VOK_UINT, CGUIValue::VOK_VALUE,
        CGUIValue::VOK_FIXED,
    };
    for (CGUIValue::GUIValue_t eType : aeTypes)
    {
        // Every kind starts from the text -2.5 and is converted, giving each its own reading of
        // that value; == then compares in the read value's kind, which must match the original's.
        CGUIValue kOriginal(Vok_String("-2.5"), CGUIValue::VOK_STRING);
        kOriginal.ConvertTo(eType);
        CGUIValue kRead;
        Read(WriteValue(kOriginal), kRead);
        EXPECT_EQ(kRead.GetType(), eType);
        EXPECT_TRUE(kRead == kOriginal) << "type " << static_cast<int>(eType) << ": " << Utf8(kRead.ToString())
                                        << " vs " << Utf8(kOriginal.ToString());
    }

    // The quotes, angle brackets and ampersand must pass through the XML record and come back
    // unchanged.
    CGUIValue kText("a <b> & \"c\"");
    CGUIValue kReadText;
    Read(WriteValue(kText), kReadText);
    EXPECT_EQ(Utf8(kReadText.ToString()), "a <b> & \"c\"");
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

TEST_F(RecordTest, RectangleRecordKeepsOriginAndSize)
{
    CGUIRect kRect(1.5f, 2, 11.5f, 42);
    // The constructor takes the corners (1.5, 2) and (11.5, 42); the record stores origin and
    // size, 11.5 - 1.5 = 10 and 42 - 2 = 40, and reading rebuilds the same far corner.
    EXPECT_EQ(Write(kRect), "<ClassVersion>1</ClassVersion>\n<X>1.500000</X>\n<Y>2.000000</Y>\n<Width>10.000000</Width>\n"
                           "<Height>40.000000</Height>\n");
    CGUIRect kRead;
    Read(Write(kRect), kRead);
    EXPECT_TRUE(kRead.IsComprehensive());
    EXPECT_EQ(kRead.GetX1(), 1.5f);
    EXPECT_EQ(kRead.GetY2(), 42.0f);
}

TEST_F(RecordTest, RangeRecordRoundTrip)
{
    CGUIRange kRange;
    kRange.SetRange(-10, 50);
    kRange.SetStepSize(5);
    kRange.SetMaximumLevelIsAlwaysValid(true);
    kRange.SetValue(23);
    // Each setting made here is checked on the range read back, with the value compared through
    // GetValue on both sides.
    kRange.SetBase(CGUIRange::BASE_AT_MAXIMUM);

    CGUIRange kRead;
    Read(WriteRange(kRange), kRead);
    EXPECT_EQ(kRead.GetMinValue(), -10);
    EXPECT_EQ(kRead.GetMaxValue(), 50);
    EXPECT_EQ(kRead.GetStepSize(), 5u);
    EXPECT_EQ(kRead.GetBase(), CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_TRUE(kRead.GetMaximumLevelIsAlwaysValid());
    EXPECT_EQ(kRead.GetValue(), kRange.GetValue());
}

TEST_F(RecordTest, NinePatchRecordIsFramedByItsTags)
{
    CGUINinePatch kPatch(1, 2, 3, 4);
    // Unlike the value and rectangle records, this one has no class version and is wrapped in a
    // NinePatchBorders element; the constructor arguments appear as Top, Bottom, Left, Right in
    // that order.
    EXPECT_EQ(Write(kPatch), "<NinePatchBorders>\n<Top>1</Top>\n<Bottom>2</Bottom>\n<Left>3</Left>\n<Right>4</Right>\n"
                             "</NinePatchBorders>\n");
    CGUINinePatch kRead;
    Read(Write(kPatch), kRead);
    EXPECT_EQ(kRead.GetTop(), 1u);
    EXPECT_EQ(kRead.GetBottom(), 2u);
    EXPECT_EQ(kRead.GetLeft(), 3u);
    EXPECT_EQ(kRead.GetRight(), 4u);
}

} // namespace
