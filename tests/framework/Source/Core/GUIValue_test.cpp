/*
 * Checks CGUIValue's conversions between its kinds: text output per kind, the integer, fixed-point
 * and boolean readings, ConvertTo, comparison and assignment. It also reads value records from XML
 * built with XmlStreamBuilder. Typed builds a value of a given kind by converting from text, so
 * several expectations show how text is parsed into that kind. The stream tests attach a built
 * text to the fixture's CGUIStreamReaderXML and call ReadFromStream, covering an older and a newer
 * class version and the pointer kind, which ConvertTo refuses as a target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "StreamReaderFixture.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

std::string Text(const Vok_String& rkText) { return zvtest::Utf8(rkText); }

CGUIValue Typed(const char* pcText, CGUIValue::GUIValue_t eType)
{
    // Values of any kind are built as text and converted, as older files do.
    CGUIValue kValue(Vok_String(pcText), CGUIValue::VOK_STRING);
    // The result of ConvertTo is not checked here; a refused kind leaves the former kind and value
    // in place, as the ConvertTo test shows.
    kValue.ConvertTo(eType);
    return kValue;
}

TEST(GUIValueTest, ToStringPerKind)
{
    // Fixed values print with no fraction, so -1.5 prints as -2. A char built from 65 keeps the
    // first character of its text, 6. 300 as an unsigned byte wraps to 300 - 256 = 44, and -1 as
    // an unsigned short is 65535. Hex zero prints padded to eight digits, while the other hex
    // values print unpadded.
    const std::pair<CGUIValue, const char*> akCases[] = {
        {CGUIValue(true), "true"},
        {CGUIValue(false), "false"},
        {CGUIValue(-5), "-5"},
        {CGUIValue(4000000000u), "4000000000"},
        {CGUIValue(1.5), "1.500000"},
        {CGUIValue(Vok_String("0"), CGUIValue::VOK_HEX), "0x00000000"},
        {Typed("255", CGUIValue::VOK_HEX), "0xff"},
        {CGUIValue(Vok_String("ff"), CGUIValue::VOK_HEX), "0xff"},
        {CGUIValue(Vok_String("0x1F"), CGUIValue::VOK_HEX), "0x1f"},
        {CGUIValue("text"), "text"},
        {Typed("-1.5", CGUIValue::VOK_FIXED), "-2"},
        {Typed("65", CGUIValue::VOK_CHAR), "6"},
        {Typed("300", CGUIValue::VOK_UBYTE), "44"},
        {Typed("-1", CGUIValue::VOK_SHORT), "-1"},
        {Typed("-1", CGUIValue::VOK_USHORT), "65535"},
    };
    for (const auto& rkCase : akCases)
    {
        EXPECT_EQ(Text(rkCase.first.ToString()), rkCase.second);
    }
}

TEST(GUIValueTest, ToBoolOfTextIsExactlyTrue)
{
    // For text, only the exact lower-case true is true; numbers are true when non-zero, 0.25
    // included.
    EXPECT_TRUE(CGUIValue("true").ToBool());
    EXPECT_FALSE(CGUIValue("True").ToBool());
    EXPECT_FALSE(CGUIValue("1").ToBool());
    EXPECT_TRUE(CGUIValue(0.25).ToBool());
    EXPECT_FALSE(CGUIValue(0).ToBool());
}

TEST(GUIValueTest, IntegerTargetsFollowTheSourceKind)
{
    // From VOK_FLOAT the unsigned 8- and 16-bit targets go through an unsigned
    // integer (negative: 0); from VOK_VALUE through a signed one.
    const CGUIValue kFloat(-1.5);
    // ToInt truncates -1.5 toward zero, giving -1, while the unsigned byte and short readings give
    // 0.
    EXPECT_EQ(kFloat.ToUByte(), 0);
    EXPECT_EQ(kFloat.ToUShort(), 0);
    EXPECT_EQ(kFloat.ToInt(), -1);
    EXPECT_EQ(CGUIValue(-1.0).ToUInt(), 0xFFFFFFFFu);

    const CGUIValue kValue = Typed("-1.5", CGUIValue::VOK_VALUE);
    // Through a signed -1, the unsigned 8- and 16-bit readings wrap to 255 and 65535.
    EXPECT_EQ(kValue.ToUByte(), 255);
    EXPECT_EQ(kValue.ToUShort(), 65535);

    // Fixed -1.5 reads as -2, while fixed 1.5 in the stream test reads as 1: the fraction is
    // floored.
    EXPECT_EQ(Typed("-1.5", CGUIValue::VOK_FIXED).ToInt(), -2);
    EXPECT_EQ(Typed("7", CGUIValue::VOK_CHAR).ToInt(), 7);
    EXPECT_EQ(Typed("A", CGUIValue::VOK_CHAR).ToInt(), 0);
    EXPECT_EQ(CGUIValue(0xFFFFFFFFu).ToInt(), -1);
    EXPECT_EQ(CGUIValue(300).ToUByte(), 44);
    // 300 keeps its low byte, 44, for both byte readings; 200 as a signed byte is 200 - 256 = -56.
    EXPECT_EQ(CGUIValue(300).ToByte(), 44);
    EXPECT_EQ(CGUIValue(200).ToByte(), -56);
    EXPECT_EQ(CGUIValue("12").ToInt(), 12);
    EXPECT_EQ(CGUIValue("x").ToInt(), 0);
    EXPECT_EQ(CGUIValue(65).ToChar(), '6');
    // Fixed point has 16 fraction bits, so true is 1 << 16 = 65536 and 2 is 131072.
    EXPECT_EQ(CGUIValue(true).ToFix(), 65536);
    EXPECT_EQ(CGUIValue(2).ToFix(), 131072);
}

TEST(GUIValueTest, FloatsOutsideTheIntegerRangeGiveDefinedResults)
{
    // Out-of-range floats saturate at the int limits rather than wrap, NaN reads as 0, and
    // exponent text does not read as a fixed number.
    EXPECT_EQ(CGUIValue(1e10).ToInt(), 2147483647);
    EXPECT_EQ(CGUIValue(-1e10).ToInt(), -2147483647 - 1);
    EXPECT_EQ(CGUIValue(1e10).ToUByte(), 255);
    EXPECT_EQ(CGUIValue(std::nan("")).ToInt(), 0);
    EXPECT_EQ(CGUIValue(1e10).ToFix(), 2147483647);
    EXPECT_EQ(CGUIValue("1e3").ToFix(), 0);
}

TEST(GUIValueTest, ConvertTo)
{
    CGUIValue kValue("42");
    EXPECT_TRUE(kValue.ConvertTo(CGUIValue::VOK_INT));
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_INT);
    EXPECT_EQ(kValue.ToInt(), 42);

    // A refused conversion returns false and keeps the former kind and value.
    EXPECT_FALSE(kValue.ConvertTo(CGUIValue::VOK_POINTER));
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_INT);

    EXPECT_TRUE(kValue.ConvertTo(CGUIValue::VOK_STRING));
    EXPECT_EQ(Text(kValue.ToString()), "42");

    CGUIValue kFloat(2.75);
    EXPECT_TRUE(kFloat.ConvertTo(CGUIValue::VOK_FIXED));
    // 2.75 * 65536 = 180224 exactly, so the float reading gives 2.75 back; converting to hex drops
    // the fraction, giving 0x2.
    EXPECT_EQ(kFloat.ToFix(), 180224);
    EXPECT_FLOAT_EQ(kFloat.ToFloat(), 2.75f);
    EXPECT_TRUE(kFloat.ConvertTo(CGUIValue::VOK_HEX));
    EXPECT_EQ(Text(kFloat.ToString()), "0x2");
}

TEST(GUIValueTest, ComparisonReadsBothInTheLeftKind)
{
    const CGUIValue kInt(1);
    const CGUIValue kFloat(1.5);
    // The right side is read in the left's kind. 1.5 read as an int is 1, which equals 1, while 1
    // read as a float is 1.0, which is not 1.5. Text 1 against int 1 compares as text.
    EXPECT_TRUE(kInt == kFloat);
    EXPECT_FALSE(kFloat == kInt);
    EXPECT_TRUE(kFloat != kInt);
    EXPECT_TRUE(CGUIValue("abc") == CGUIValue("abc"));
    EXPECT_FALSE(CGUIValue("abc") == CGUIValue("ABC"));
    EXPECT_TRUE(CGUIValue("1") == CGUIValue(1));
    const CGUIValue kNaN(std::nan(""));
    // NaN never equals NaN, so a float comparison follows IEEE rules here.
    EXPECT_FALSE(kNaN == kNaN);
}

TEST(GUIValueTest, AssignmentCopiesTypeAndValue)
{
    CGUIValue kValue("text");
    // Assigning a value of another kind replaces the kind too, so the text and number readings
    // follow the new value.
    kValue = CGUIValue(7);
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_INT);
    EXPECT_EQ(kValue.ToInt(), 7);
    EXPECT_EQ(Text(kValue.ToString()), "7");

    kValue = CGUIValue("again");
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_STRING);
    EXPECT_EQ(Text(kValue.ToString()), "again");

    const CGUIValue kCopy(kValue);
    EXPECT_TRUE(kCopy == kValue);
}

// A reader over an XML text for the value records.
class GUIValueStreamTest : public zvtest::StreamReaderFixture<CGUIStreamReaderXML>
{
};

TEST_F(GUIValueStreamTest, RecordsOfEachKind)
{
    {
        zvtest::XmlStreamBuilder kXml;
        // 98304 = 1.5 * 65536; the fixed value reads as 1 in integer and text form and as 1.5 as a
        // float.
        kXml.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_FIXED).Float("PropertyValue", 1.5f);
        Attach(kXml.Text());
        CGUIValue kValue;
        kValue.ReadFromStream();
        EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_FIXED);
        EXPECT_EQ(kValue.ToFix(), 98304);
        EXPECT_EQ(kValue.ToInt(), 1);
        EXPECT_FLOAT_EQ(kValue.ToFloat(), 1.5f);
        EXPECT_EQ(Text(kValue.ToString()), "1");
    }
    {
        zvtest::XmlStreamBuilder kXml;
        // Class version 1 names the type element Type instead of PropertyType.
        kXml.ClassVersion(1).Int("Type", CGUIValue::VOK_STRING).String("PropertyValue", "old");
        Attach(kXml.Text());
        CGUIValue kValue;
        kValue.ReadFromStream();
        EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_STRING);
        EXPECT_EQ(Text(kValue.ToString()), "old");
    }
    {
        // VOK_VALUE is stored as the float's bit pattern.
        zvtest::XmlStreamBuilder kXml;
        // The type field carries 0x100 on top of the kind, and the reader still yields VOK_VALUE
        // with 1.5 from the stored bit pattern.
        kXml.ClassVersion(2).Int("PropertyType", 0x100 + CGUIValue::VOK_VALUE).Int("PropertyValue", 0x3FC00000);
        Attach(kXml.Text());
        CGUIValue kValue;
        kValue.ReadFromStream();
        EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_VALUE);
        EXPECT_FLOAT_EQ(kValue.ToValue(), 1.5f);
    }
    {
        zvtest::XmlStreamBuilder kXml;
        // The hex kind is written as hex text and reads back as the same 32-bit unsigned value.
        kXml.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_HEX).Hex("PropertyValue", 0xFF00FF00u);
        Attach(kXml.Text());
        CGUIValue kValue;
        kValue.ReadFromStream();
        EXPECT_EQ(kValue.ToUInt(), 0xFF00FF00u);
    }
}

TEST_F(GUIValueStreamTest, NewerClassVersionIsRefused)
{
    zvtest::XmlStreamBuilder kXml;
    // Version 3 is above the 2 the other records use, and reading it throws
    // CGUIStreamingException.
    kXml.ClassVersion(3).Int("PropertyType", 0).Int("PropertyValue", 1);
    Attach(kXml.Text());
    CGUIValue kValue;
    EXPECT_THROW(kValue.ReadFromStream(), CGUIStreamingException);
}

TEST_F(GUIValueStreamTest, PointerValueFormatsAsHexAndNeverEqualsItself)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_POINTER).Int("PropertyValue", 0x1234);
    Attach(kXml.Text());
    CGUIValue kValue;
    kValue.ReadFromStream();
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_POINTER);
    EXPECT_EQ(Text(kValue.ToString()), "0x1234");
    // A pointer value compares unequal even to itself and reads as 0 and false; ConvertTo refuses
    // it as a target and keeps the kind.
    EXPECT_FALSE(kValue == kValue);
    EXPECT_EQ(kValue.ToInt(), 0);
    EXPECT_FALSE(kValue.ToBool());
    EXPECT_FALSE(kValue.ConvertTo(CGUIValue::VOK_POINTER));
    EXPECT_EQ(kValue.GetType(), CGUIValue::VOK_POINTER);
}

} // namespace
