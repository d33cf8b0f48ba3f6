// Vok_String: both empty forms, conversions in and out, numbers, comparison,
// search and cut, and that malformed sources and buffers are never read past.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Vok_String.h"

namespace
{

// UTF-16 code units in a vector, so gtest can compare them and print them on failure.
typedef std::vector<unsigned short> Units;

Units UnitsOf(const Vok_String& s)
{
    // Copies exactly GetLength() units from the internal buffer, without the terminator.
    const unsigned short* p = s.GetInternalUTF16();
    return Units(p, p + s.GetLength());
}

std::string Ascii(const Vok_String& s)
{
    // The caller owns the ToASCII_Alloc buffer; unique_ptr<char[]> releases it with delete[].
    std::unique_ptr<char[]> p(s.ToASCII_Alloc());
    return std::string(p.get());
}

std::string Utf8(const Vok_String& s)
{
    std::unique_ptr<unsigned char[]> p(s.ToUTF8_Alloc());
    return std::string(reinterpret_cast<const char*>(p.get()));
}

// A string made from UTF-16 units (a terminator is added).
Vok_String FromUnits(Units u)
{
    // The terminator is pushed because a length of 0 reads up to it.
    u.push_back(0);
    return Vok_String(u.data(), 0);
}

// Bytes in an exactly sized heap block, so that the sanitizers see any read
// past its end.
std::unique_ptr<unsigned char[]> HeapBytes(std::initializer_list<unsigned char> bytes)
{
    // Because the block holds exactly these bytes, a read past its end goes outside the
    // allocation, where the sanitizers catch it.
    std::unique_ptr<unsigned char[]> p(new unsigned char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), p.get());
    return p;
}

Vok_String Flt(float f, unsigned char decimals)
{
    // The second argument is the number of decimals to print.
    return Vok_String(f, decimals);
}

// The byte quantity of the buffer (0 for no buffer).
unsigned Quantity(const Vok_String& s)
{
    // GetSize() counts the text bytes without the 2-byte UTF-16 terminator, so "abc" gives 6 + 2 =
    // 8.
    return (s.GetArray() == nullptr) ? 0u : s.GetSize() + 2;
}

} // namespace

TEST(Vok_String, TwoEmptyFormsBehaveAsEmptyButDifferForNumbers)
{
    const Vok_String kNoBuffer;
    const Vok_String kTerminatorOnly("");
    EXPECT_EQ(kNoBuffer.GetArray(), nullptr);
    // An empty literal allocates just the 2-byte terminator, unlike the default constructor, which
    // allocates no buffer.
    EXPECT_EQ(Quantity(kTerminatorOnly), 2u);
    EXPECT_EQ(Quantity(Vok_String::ms_ckEmptyString), 2u);
    EXPECT_EQ(Quantity(Vok_String('x', 0)), 2u);
    // A zero or negative repeat count still gives a terminator-only buffer.
    EXPECT_EQ(Quantity(Vok_String('x', -3)), 2u);
    EXPECT_EQ(Vok_String(static_cast<const char*>(nullptr)).GetArray(), nullptr);

    for (const Vok_String* s : {&kNoBuffer, &kTerminatorOnly})
    {
        EXPECT_EQ(s->GetLength(), 0u);
        EXPECT_EQ(s->GetSize(), 0u);
        EXPECT_TRUE(s->IsEmpty());
        // Even without a buffer, GetInternalUTF16 returns a pointer to a zero unit, never null.
        ASSERT_NE(s->GetInternalUTF16(), nullptr);
        EXPECT_EQ(s->GetInternalUTF16()[0], 0u);
        EXPECT_EQ(s->GetFormat(), Vok_String::eUTF16);
    }
    EXPECT_TRUE(kNoBuffer == kTerminatorOnly);
    EXPECT_FALSE(kNoBuffer < kTerminatorOnly);
    EXPECT_FALSE(kNoBuffer > kTerminatorOnly);

    int i = 5;
    // ToInt on the no-buffer form fails and sets the target to 0. The terminator-only form
    // succeeds.
    EXPECT_FALSE(kNoBuffer.ToInt(i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(kTerminatorOnly.ToInt(i));
    float f = 5.0f;
    EXPECT_FALSE(kNoBuffer.ToFloat(f));
    EXPECT_TRUE(kTerminatorOnly.ToFloat(f));
    EXPECT_EQ(f, 0.0f);

    Vok_String s("abc");
    // Empty() releases the buffer and goes back to the no-buffer form.
    s.Empty();
    EXPECT_EQ(s.GetArray(), nullptr);
}

TEST(Vok_String, AsciiIsLatin1ByteForByte)
{
    const Vok_String s("abc");
    // 3 units at 2 bytes each, plus the 2-byte terminator, make 8.
    EXPECT_EQ(Quantity(s), 8u);
    EXPECT_EQ(s.GetLength(), 3u);
    EXPECT_EQ(s.length(), 3u);
    EXPECT_EQ(s.GetSize(), 6u);

    const Vok_String latin("\xE9\xFF");
    // Each byte is taken as a Latin-1 code point, so 0xE9 and 0xFF become units of the same value.
    EXPECT_EQ(UnitsOf(latin), (Units{0xE9, 0xFF}));
    EXPECT_EQ(Ascii(latin), "\xE9\xFF");

    Vok_String t;
    // FromASCII returns the byte size without the terminator: "xy" is 2 units, so 4.
    EXPECT_EQ(t.FromASCII("xy"), 4u);
    // A null source returns 0 and leaves no buffer.
    EXPECT_EQ(t.FromASCII(nullptr), 0u);
    EXPECT_EQ(t.GetArray(), nullptr);

    const Vok_String repeated('*', 3);
    EXPECT_EQ(Quantity(repeated), 8u);
    EXPECT_EQ(Ascii(repeated), "***");
}

TEST(Vok_String, FromUtf8DecodesOneToThreeByteCharacters)
{
    struct Case
    {
        std::vector<unsigned char> bytes; // without terminator
        Units expected;
        unsigned quantity;
    };
    // The 4- to 6-byte sequences are read over and dropped. The payload bits come from whatever
    // bytes follow the lead: 0xC3 0x41 gives (0x03 << 6) | (0x41 & 0x3F) = 0xC1, and 0xE2 0x62
    // 0xC3 gives (0x2 << 12) | (0x22 << 6) | 0x03 = 0x2883. The overlong 0xC0 0x80 decodes to 0,
    // which ends the text. quantity is 2 bytes per stored unit plus 2.
    const std::vector<Case> cases = {
        {{0x61, 0xC3, 0xA9, 0x62}, {0x61, 0xE9, 0x62}, 8},
        {{0xE2, 0x82, 0xAC}, {0x20AC}, 4},
        {{0xDF, 0xBF, 0xE0, 0xA0, 0x80}, {0x7FF, 0x800}, 6},
        // 4-, 5- and 6-byte characters are not stored.
        {{0x61, 0xF0, 0x9F, 0x98, 0x80, 0x62}, {0x61, 0x62}, 6},
        {{0xF8, 0x88, 0x80, 0x80, 0x80, 0x7A}, {0x7A}, 4},
        {{0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}, {}, 2},
        // An invalid lead byte anywhere gives the empty text.
        {{0x61, 0x80, 0x62}, {}, 2},
        {{0x61, 0x62, 0xFE}, {}, 2},
        {{0xFF}, {}, 2},
        // Only the lead byte is checked: the bytes a lead byte claims are
        // taken as they are, continuation bytes or not.
        {{0xC3, 0x41, 0x62}, {0xC1, 0x62}, 6},
        {{0xE2, 0x62, 0xC3, 0x63}, {0x2883, 0x63}, 6},
        // A decoded zero unit ends the text.
        {{0xC0, 0x80, 0x61}, {}, 2},
        {{0x61, 0xE0, 0x80, 0x80, 0x62}, {0x61}, 4},
        {{}, {}, 2},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        std::vector<unsigned char> source = cases[i].bytes;
        source.push_back(0);
        Vok_String s;
        // FromUTF8 returns the byte size of the decoded text, 2 per unit, without the terminator.
        EXPECT_EQ(s.FromUTF8(source.data()), 2 * cases[i].expected.size()) << "case " << i;
        EXPECT_EQ(UnitsOf(s), cases[i].expected) << "case " << i;
        EXPECT_EQ(Quantity(s), cases[i].quantity) << "case " << i;
    }
    Vok_String s("x");
    // A null source returns 0 and releases the existing buffer.
    EXPECT_EQ(s.FromUTF8(nullptr), 0u);
    EXPECT_EQ(s.GetArray(), nullptr);
}

TEST(Vok_String, Utf8SequenceCutOffByTheTerminatorEndsTheText)
{
    // Each source is exactly sized: decoding must stop at its terminator.
    struct Case
    {
        std::unique_ptr<unsigned char[]> bytes;
        Units expected;
    };
    Case cases[] = {
        {HeapBytes({0x61, 0xE2, 0x82, 0x00}), {0x61}},
        {HeapBytes({0x61, 0xC3, 0x00}), {0x61}},
        {HeapBytes({0xF0, 0x9F, 0x00}), {}},
        {HeapBytes({0x62, 0xFC, 0x80, 0x80, 0x80, 0x00}), {0x62}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        Vok_String s;
        s.FromUTF8(cases[i].bytes.get());
        EXPECT_EQ(UnitsOf(s), cases[i].expected) << "case " << i;
        // The limit of 10 is larger than every source, so only the terminator can stop the
        // decoding.
        const Vok_String limited(reinterpret_cast<const char*>(cases[i].bytes.get()), 10, Vok_String::eUTF8);
        EXPECT_EQ(UnitsOf(limited), cases[i].expected) << "case " << i;
    }
}

TEST(Vok_String, ToUtf8EncodesAndCountsExactly)
{
    // 0x7FF and 0x800 sit on either side of the 2- to 3-byte boundary, and 0xFFFF is the largest
    // 3-byte unit.
    const Vok_String s = FromUnits({0x61, 0xE9, 0x62, 0x7FF, 0x800, 0x20AC, 0xFFFF});
    const std::string expected = "a\xC3\xA9" "b\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF";
    // With a null buffer ToUTF8 only counts the encoded bytes, without a terminator: 1+2+1+2+3+3+3
    // = 15.
    EXPECT_EQ(s.ToUTF8(nullptr), expected.size());
    unsigned char buf[32];
    std::memset(buf, 0xAA, sizeof(buf));
    EXPECT_EQ(s.ToUTF8(buf), expected.size());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf)), expected);
    // The terminator sits at buf[15]. The byte after it must keep its 0xAA filler.
    EXPECT_EQ(buf[expected.size() + 1], 0xAA);

    // Round trip through UTF-8.
    Vok_String back;
    back.FromUTF8(reinterpret_cast<const unsigned char*>(expected.c_str()));
    EXPECT_TRUE(back == s);

    EXPECT_EQ(Utf8(Vok_String()), "");
}

TEST(Vok_String, SurrogatesAreSkippedWithOneLineEach)
{
    const Vok_String s = FromUnits({0x61, 0xD800, 0x62, 0xDFFF});
    testing::internal::CaptureStdout();
    // Each surrogate unit (0xD800 to 0xDFFF) is skipped, so only "ab" is counted. A count-only
    // call prints nothing.
    EXPECT_EQ(s.ToUTF8(nullptr), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "counting prints nothing";

    testing::internal::CaptureStdout();
    unsigned char buf[8];
    // Writing prints one line on stdout for each skipped surrogate.
    EXPECT_EQ(s.ToUTF8(buf), 2u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Surrogate detected and skipped!\nSurrogate detected and skipped!\n");
    EXPECT_STREQ(reinterpret_cast<char*>(buf), "ab");
}

TEST(Vok_String, AsciiAndUtf16Out)
{
    const Vok_String s = FromUnits({0x61, 0x100, 0x62});
    char buf[8];
    // The unit 0x100 does not fit a byte and is left out. The return value counts the 2 characters
    // written, without the terminator.
    EXPECT_EQ(s.ToASCII(buf), 2u);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(s.ToASCII(nullptr), 2u);

    unsigned short units[8];
    // ToUTF16 returns 6, the bytes of 3 units, and also writes the terminator unit.
    EXPECT_EQ(s.ToUTF16(units), 6u);
    EXPECT_EQ(Units(units, units + 4), (Units{0x61, 0x100, 0x62, 0}));
    std::unique_ptr<unsigned short[]> alloc(s.ToUTF16_Alloc());
    EXPECT_EQ(Units(alloc.get(), alloc.get() + 4), (Units{0x61, 0x100, 0x62, 0}));

    // The copy out stops at the first zero unit.
    const Vok_String zeros('\0', 3);
    EXPECT_EQ(zeros.GetLength(), 3u);
    // The length counts all three zero units, but the copy out stops at the first one, so 0 bytes
    // are copied.
    EXPECT_EQ(zeros.ToUTF16(units), 0u);
    EXPECT_EQ(units[0], 0u);
    EXPECT_EQ(zeros.ToUTF8(nullptr), 0u);

    std::unique_ptr<char[]> none(Vok_String().ToASCII_Alloc());
    EXPECT_STREQ(none.get(), "");
}

TEST(Vok_String, LengthLimitedConstructionNeverReadsPastTheSource)
{
    std::unique_ptr<unsigned char[]> shortAscii = HeapBytes({'h', 'i', 0});
    const unsigned short shortUnits[] = {0x41, 0x100, 0};
    const unsigned char utf8[] = {0x61, 0xC3, 0xA9, 0x62, 0};
    const unsigned char invalid[] = {0x61, 0x80, 0x62, 0};

    struct Case
    {
        Vok_String s;
        Units expected;
    };
    // For the UTF-8 form the limit counts characters, not bytes: 2 takes "a" and the 2-byte "é". A
    // limit of 0 reads up to the terminator. An invalid lead byte empties the result only when it
    // falls inside the limit.
    const Case cases[] = {
        {Vok_String("hello", 3), {'h', 'e', 'l'}},
        {Vok_String(reinterpret_cast<const char*>(shortAscii.get()), 10), {'h', 'i'}},
        {Vok_String(shortUnits, 1), {0x41}},
        {Vok_String(shortUnits, 9), {0x41, 0x100}},
        {Vok_String(reinterpret_cast<const char*>(utf8), 2, Vok_String::eUTF8), {0x61, 0xE9}},
        {Vok_String(reinterpret_cast<const char*>(utf8), 0, Vok_String::eUTF8), {0x61, 0xE9, 0x62}},
        {Vok_String(reinterpret_cast<const char*>(invalid), 1, Vok_String::eUTF8), {0x61}},
        {Vok_String(reinterpret_cast<const char*>(invalid), 3, Vok_String::eUTF8), {}},
        {Vok_String("", 4), {}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        EXPECT_EQ(UnitsOf(cases[i].s), cases[i].expected) << "case " << i;
    }
    // An empty source with a limit still gets a terminator-only buffer.
    EXPECT_EQ(Quantity(Vok_String("", 4)), 2u);
}

TEST(Vok_String, RawSourceCharacterFunctions)
{
    struct Case
    {
        const char* source;
        Vok_String::eStringFormat_t format;
        unsigned size;
        Vok_UTF32 code;
    };
    // GetCharacterSize gives the byte length of one character. 4- to 6-byte leads report their
    // size, but their code is 0. Invalid leads and sequences cut off by the terminator give size 0
    // and code 0.
    const Case cases[] = {
        {nullptr, Vok_String::eUTF8, 0, 0},
        {"A", Vok_String::eASCII, 1, 0x41},
        {"\xE9", Vok_String::eASCII, 1, 0xE9},
        {"a", Vok_String::eUTF8, 1, 0x61},
        {"\xC3\xA9", Vok_String::eUTF8, 2, 0xE9},
        {"\xE2\x82\xAC", Vok_String::eUTF8, 3, 0x20AC},
        {"\xF0\x9F\x98\x80", Vok_String::eUTF8, 4, 0},
        {"\xF8\x88\x80\x80\x80", Vok_String::eUTF8, 5, 0},
        {"\xFC\x84\x80\x80\x80\x80", Vok_String::eUTF8, 6, 0},
        {"\x80", Vok_String::eUTF8, 0, 0},
        {"\xFE", Vok_String::eUTF8, 0, 0},
        // Cut off by the terminator.
        {"\xE2\x82", Vok_String::eUTF8, 0, 0},
        {"\xC3", Vok_String::eUTF8, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Vok_String::GetCharacterSize(c.source, c.format), c.size) << (c.source ? c.source : "null");
        EXPECT_EQ(Vok_String::GetCharacterUTF32(c.source, c.format), c.code) << (c.source ? c.source : "null");
    }
    const unsigned short unit[] = {0x20AC, 0};
    EXPECT_EQ(Vok_String::GetCharacterSize(reinterpret_cast<const char*>(unit), Vok_String::eUTF16), 2u);
    EXPECT_EQ(Vok_String::GetCharacterUTF32(reinterpret_cast<const char*>(unit), Vok_String::eUTF16), 0x20ACu);

    const Vok_String s;
    // CharacterIndexToByteIndex turns a character index into a byte offset. For eUTF16 each
    // character is 2 bytes, so index 2 is byte 4.
    EXPECT_EQ(s.CharacterIndexToByteIndex("abc", 2, Vok_String::eASCII), 2u);
    EXPECT_EQ(s.CharacterIndexToByteIndex("abc", 2, Vok_String::eUTF16), 4u);
    // 'a', "é" and "€" take 1 + 2 + 3 = 6 bytes before 'b'.
    EXPECT_EQ(s.CharacterIndexToByteIndex("a\xC3\xA9\xE2\x82\xAC" "b", 3, Vok_String::eUTF8), 6u);
    // An index past the end gives the byte length, 2.
    EXPECT_EQ(s.CharacterIndexToByteIndex("ab", 9, Vok_String::eUTF8), 2u);
    // An invalid lead byte gives 0.
    EXPECT_EQ(s.CharacterIndexToByteIndex("a\x80" "b", 3, Vok_String::eUTF8), 0u);
    std::unique_ptr<unsigned char[]> cut = HeapBytes({0x61, 0xE2, 0x82, 0x00});
    // The 3-byte lead cut off by the terminator gives 3, the offset of the terminator, so nothing
    // past it is read.
    EXPECT_EQ(s.CharacterIndexToByteIndex(reinterpret_cast<const char*>(cut.get()), 5, Vok_String::eUTF8), 3u);
}

TEST(Vok_String, NumbersToText)
{
    const float fInf = std::numeric_limits<float>::infinity();
    // Any value outside the open interval ]-3.402E38, 3.402E38[, infinities included, becomes this
    // message as the text.
    const char* kBoundary = "Number not within boundary ]-3.402E38,3.402E38[";
    struct Case
    {
        Vok_String s;
        const char* expected;
    };
    // Decimals above 6 are capped at 6, so 9 gives "3.141590". Large values print the exact float:
    // the float nearest 3e10 is 30000001024. The step above 3.402e38f is already out of range.
    const Case cases[] = {
        {Vok_String(0), "0"},
        {Vok_String(-2147483647 - 1), "-2147483648"},
        {Vok_String(4294967295u), "4294967295"},
        {Vok_String(static_cast<const void*>(nullptr)), "00000000"},
        {Vok_String(reinterpret_cast<const void*>(static_cast<uintptr_t>(0x1234ABCDu))), "1234ABCD"},
        {Flt(3.14159f, 2), "3.14"},
        {Flt(3.14159f, 9), "3.141590"},
        {Flt(-0.5f, 1), "-0.5"},
        {Flt(1.0f, 0), "1"},
        // Values beyond a billion print in full.
        {Flt(2e9f, 2), "2000000000.00"},
        {Flt(-3e10f, 0), "-30000001024"},
        {Flt(3.4e38f, 0), "339999995214436424907732413799364296704"},
        {Flt(fInf, 2), kBoundary},
        {Flt(-fInf, 2), kBoundary},
        {Flt(std::nextafter(3.402e38f, fInf), 2), kBoundary},
        {Flt(std::numeric_limits<float>::quiet_NaN(), 2), "nan"},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        EXPECT_EQ(Ascii(cases[i].s), cases[i].expected) << "case " << i;
    }

    Vok_String s("old");
    // -3.4e38 is inside the boundary, so all of its digits and 6 decimals are printed.
    s.FromFloat(-3.4e38f, 6);
    EXPECT_EQ(Ascii(s), "-339999995214436424907732413799364296704.000000");
    s.FromInt(-7);
    EXPECT_EQ(Ascii(s), "-7");
    s.FromUInt(7u);
    EXPECT_EQ(Ascii(s), "7");
    s.FromPointer(reinterpret_cast<const void*>(static_cast<uintptr_t>(0xABCu)));
    EXPECT_EQ(Ascii(s), "00000ABC");
}

TEST(Vok_String, ToIntParsesDecimalWithOverflowDetection)
{
    struct Case
    {
        const char* text;
        bool ok;
        int value;
    };
    // Leading blanks and one sign are accepted; a lone sign or blanks give true and 0. Any other
    // trailing character fails, and the value keeps the digits read so far. An overflow fails and
    // keeps the wrapped value: 9999999999 - 2 * 2^32 = 1410065407, and "2147483648" wraps to
    // INT_MIN.
    const Case cases[] = {
        {" -12", true, -12},
        {"\t+34", true, 34},
        {"12 ", false, 12},
        {"+", true, 0},
        {"-", true, 0},
        {"   ", true, 0},
        {"", true, 0},
        {"0012", true, 12},
        {"12a3", false, 12},
        {"- 5", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, -2147483647 - 1},
        {"-2147483649", false, 2147483647},
        // Wraps far past the limit while still growing: an overflow all the same.
        {"9999999999", false, 1410065407},
        {"99999999999999999999", false, 1410065407},
    };
    for (const Case& c : cases)
    {
        int value = 77;
        EXPECT_EQ(Vok_String(c.text).ToInt(value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    int value = 5;
    // The low byte of 0x131 is 0x31, the digit '1', so the check must use the whole unit. The
    // value keeps the first digit, 1.
    EXPECT_FALSE(FromUnits({'1', 0x131}).ToInt(value)) << "a unit above 255 is no digit";
    EXPECT_EQ(value, 1);
}

TEST(Vok_String, ToFloatParsesFixedPointWithoutExponent)
{
    struct Case
    {
        const char* text;
        bool ok;
        float value;
    };
    // A comma or a point may separate the fraction. An exponent is not accepted. On failure the
    // value keeps what was read so far, and "-3x" is expected as +3.0, without its sign.
    const Case cases[] = {
        {"1,5", true, 1.5f},
        {"1.5", true, 1.5f},
        {" -2.25", true, -2.25f},
        {"+3", true, 3.0f},
        {"7.", true, 7.0f},
        {".5", true, 0.5f},
        {"", true, 0.0f},
        {"1e3", false, 1.0f},
        {"-3x", false, 3.0f},
        {"1.2.3", false, 1.2f},
    };
    for (const Case& c : cases)
    {
        float value = 77.0f;
        EXPECT_EQ(Vok_String(c.text).ToFloat(value), c.ok) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(Vok_String, ComparisonFollowsLittleEndianBytes)
{
    const Vok_String a("ab");
    const Vok_String abc("abc");
    const Vok_String b("b");
    const Vok_String u101 = FromUnits({0x101});
    const Vok_String u200 = FromUnits({0x200});
    EXPECT_TRUE(a < abc);
    EXPECT_TRUE(abc > a);
    EXPECT_TRUE(b > abc);
    EXPECT_FALSE(b < abc);
    // Bytes are compared in memory order. 0x101 is stored as 01 01 and 0x200 as 00 02, so the
    // first bytes, 0x01 and 0x00, decide.
    EXPECT_TRUE(u101 > u200) << "low byte first";
    // The no-buffer form sorts before any non-empty text, just as the terminator-only form does.
    EXPECT_TRUE(Vok_String() < a);
    EXPECT_TRUE(Vok_String("") < a);
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a == Vok_String("ab"));
    EXPECT_TRUE(a != abc);
    EXPECT_TRUE(Vok_String() != a);
}

TEST(Vok_String, FindForwardAndBackward)
{
    const Vok_String text("abcabc");
    const Vok_String bc("bc");
    const unsigned nf = Vok_String::notfound;
    struct Case
    {
        const Vok_String& hay;
        Vok_String needle;
        unsigned offset;
        bool backwards;
        unsigned expected;
    };
    // Forward search looks for a match starting at or after offset. Backward search looks for a
    // match starting at or before it, so "bc" from 3 backwards finds 1. An offset at or past the
    // length, an empty needle, or a needle longer than the haystack gives notfound.
    const Case cases[] = {
        {text, bc, 0, false, 1},
        {text, bc, 2, false, 4},
        {text, bc, 5, true, 4},
        {text, bc, 3, true, 1},
        {text, bc, 0, true, nf},
        {text, Vok_String("abc"), 1, true, 0},
        {text, Vok_String("c"), 5, false, 5},
        {text, Vok_String("x"), 0, false, nf},
        {text, bc, 6, false, nf},
        {text, bc, 6, true, nf},
        {text, bc, 0xFFFFFFFFu, true, nf},
        {text, Vok_String(), 0, false, nf},
        {text, Vok_String("abcabcd"), 0, false, nf},
        {Vok_String("abc"), Vok_String("abcd"), 0, false, nf},
        {Vok_String(), bc, 0, false, nf},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(c.hay.Find(c.needle, c.offset, c.backwards), c.expected) << "case " << i;
    }
    // npos converts to the same unsigned value as notfound.
    EXPECT_EQ(static_cast<unsigned>(Vok_String::npos), nf);
}

TEST(Vok_String, SubStringAndCharacterAt)
{
    const Vok_String s("hello world");
    struct Case
    {
        Vok_String result;
        const char* expected;
    };
    // A count of 0 runs to the end. A stop character ends the result and is left out, so starting
    // at 5 on the space gives "". A start past the end gives "", even with 0xFFFFFFFF for both
    // start and count.
    const Case cases[] = {
        {s.SubString(6, 0, 0), "world"},
        {s.SubString(0, 20, ' '), "hello"},
        {s.SubString(20, 1, 0), ""},
        {s.SubString(0xFFFFFFFFu, 0xFFFFFFFFu, 0), ""},
        {s.SubString(3, 0xFFFFFFFFu, 0), "lo world"},
        {s.SubString(2, 3, 0), "llo"},
        {s.SubString(5, 3, ' '), ""},
        {Vok_String().SubString(0, 1, 0), ""},
        {s.GetCharacterAt(4), "o"},
        {s.GetCharacterAt(11), ""},
        {Vok_String().GetCharacterAt(0), ""},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        EXPECT_EQ(Ascii(cases[i].result), cases[i].expected) << "case " << i;
    }
    // Out-of-range and empty results are copies of the empty text (terminator only).
    EXPECT_EQ(Quantity(s.SubString(20, 1, 0)), 2u);
    EXPECT_EQ(Quantity(s.SubString(5, 3, ' ')), 2u);
    EXPECT_EQ(Quantity(s.GetCharacterAt(99)), 2u);
    // A single character takes 2 bytes plus the 2-byte terminator, 4 in all.
    EXPECT_EQ(Quantity(s.GetCharacterAt(0)), 4u);
}

TEST(Vok_String, CutStringSplitsAtTheStopCharacter)
{
    Vok_String s("hello world");
    Vok_String result("x");
    Vok_String rest("y");
    // The cut ends after the last stop character within the first count characters, and that stop
    // character is kept. The return value is the result's byte size, "hello " being 6 units or 12
    // bytes. rest takes everything after the cut, and s is left unchanged.
    EXPECT_EQ(s.CutString(8, &result, &rest, ' '), 12u);
    EXPECT_EQ(Ascii(result), "hello ");
    EXPECT_EQ(Ascii(rest), "world");
    EXPECT_EQ(Ascii(s), "hello world");

    // No 'x' in the first 3 characters means no cut: the result is empty, the return value is 0
    // and rest gets the whole text.
    EXPECT_EQ(s.CutString(3, &result, &rest, 'x'), 0u);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Ascii(rest), "hello world");

    // With stop 0 the cut takes min(count, length) characters: the whole text of 22 bytes, leaving
    // rest empty.
    EXPECT_EQ(s.CutString(99, &result, &rest, 0), 22u);
    EXPECT_EQ(Ascii(result), "hello world");
    EXPECT_TRUE(rest.IsEmpty());

    // Null outputs still return the size of the cut: 4 characters, 8 bytes.
    EXPECT_EQ(s.CutString(4, nullptr, nullptr, 0), 8u);

    // The string itself as the result: the rest still comes from the old text.
    Vok_String self("key=value");
    EXPECT_EQ(self.CutString(4, &self, &rest, '='), 8u);
    EXPECT_EQ(Ascii(self), "key=");
    // The result buffer is resized to the 4 kept characters: 8 + 2 = 10 bytes.
    EXPECT_EQ(Quantity(self), 10u);
    EXPECT_EQ(Ascii(rest), "value");

    // The string itself as the rest.
    Vok_String other("a,b,c");
    // The last ',' within 5 characters is at index 3, so the result is "a,b," and the string
    // itself keeps only "c".
    EXPECT_EQ(other.CutString(5, &result, &other, ','), 8u);
    EXPECT_EQ(Ascii(result), "a,b,");
    EXPECT_EQ(Ascii(other), "c");

    Vok_String none;
    EXPECT_EQ(none.CutString(3, &result, &rest, 0), 0u);
}

TEST(Vok_String, ConcatenationAndSelfAppend)
{
    const Vok_String ab("ab");
    EXPECT_EQ(Ascii(ab + Vok_String("cd")), "abcd");
    // 4 units and the terminator make 10 bytes.
    EXPECT_EQ(Quantity(ab + Vok_String("cd")), 10u);
    EXPECT_EQ(Ascii(ab + Vok_String()), "ab");
    EXPECT_EQ(Ascii(Vok_String() + ab), "ab");
    EXPECT_EQ(Ascii(ab + "c"), "abc");
    // A const char* on the left also concatenates, and its text comes first.
    EXPECT_EQ(Ascii("z" + ab), "zab");
    EXPECT_EQ(Ascii(ab + static_cast<const char*>(nullptr)), "ab");
    EXPECT_EQ(Quantity(Vok_String("") + Vok_String("")), 2u);

    Vok_String s("ab");
    // The self-append must read the old text of s while s grows.
    s += s;
    EXPECT_EQ(Ascii(s), "abab");
    EXPECT_EQ(Quantity(s), 10u);
    // The terminator follows the 4 appended units.
    EXPECT_EQ(s.GetInternalUTF16()[4], 0u);

    s += static_cast<const char*>(nullptr);
    s += Vok_String();
    EXPECT_EQ(Ascii(s), "abab");
    s.append("!");
    EXPECT_EQ(Ascii(s), "abab!");

    Vok_String empty;
    empty += ab;
    EXPECT_EQ(Ascii(empty), "ab");
}

TEST(Vok_String, CopiesAreDeep)
{
    Vok_String a("abc");
    Vok_String b(a);
    Vok_String c;
    c = a;
    a.FromASCII("xyz");
    EXPECT_EQ(Ascii(b), "abc");
    EXPECT_EQ(Ascii(c), "abc");
    // Each copy owns its own buffer, so changing a leaves b and c as they were.
    EXPECT_NE(b.GetArray(), c.GetArray());
    const Vok_String& alias = c;
    // Self-assignment keeps the text intact.
    c = alias;
    EXPECT_EQ(Ascii(c), "abc");
    // Assigning the no-buffer form releases the existing buffer.
    c = Vok_String();
    EXPECT_EQ(c.GetArray(), nullptr);
}

TEST(Vok_String, AssignBufferCopiesTakesOverOrResizes)
{
    const unsigned short units[] = {'h', 'i', 0};

    Vok_String s;
    // With true the bytes are copied, so the string's array differs from units.
    s.AssignBuffer(const_cast<char*>(reinterpret_cast<const char*>(units)), 6, true);
    EXPECT_EQ(Ascii(s), "hi");
    EXPECT_NE(s.GetArray(), reinterpret_cast<const char*>(units));

    char* owned = new char[4];
    owned[0] = 'A';
    owned[1] = 0;
    owned[2] = 0;
    owned[3] = 0;
    // With false the string keeps the given pointer as its own array.
    s.AssignBuffer(owned, 4, false);
    EXPECT_EQ(s.GetArray(), owned);
    EXPECT_EQ(Ascii(s), "A");

    // Own buffer: resized, content kept.
    s.AssignBuffer(s.GetArray(), 8, false);
    EXPECT_EQ(s.GetLength(), 3u);
    EXPECT_EQ(s.GetInternalUTF16()[0], 'A');

    // A null buffer with quantity 6 gives GetSize 6 - 2 = 4.
    s.AssignBuffer(nullptr, 6, false);
    EXPECT_EQ(s.GetSize(), 4u);
    // A null buffer with quantity 0 leaves no buffer.
    s.AssignBuffer(nullptr, 0, false);
    EXPECT_EQ(s.GetArray(), nullptr);
}

TEST(Vok_String, RawBuffersWithoutTerminatorAreNotReadPast)
{
    // Buffers filled by a caller need not hold a terminator or an even size:
    // every operation stays inside the quantity.
    const unsigned short odd[] = {'7', '8', '9'};
    Vok_String s;
    // Quantity 5 gives GetSize 5 - 2 = 3 and length 3 / 2 = 1, so only '7' counts as text.
    s.AssignBuffer(const_cast<char*>(reinterpret_cast<const char*>(odd)), 5, true);
    EXPECT_EQ(s.GetLength(), 1u);
    EXPECT_EQ(s.GetSize(), 3u);
    int value = 0;
    EXPECT_TRUE(s.ToInt(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(Utf8(s), "7");
    EXPECT_EQ(Ascii(s), "7");
    EXPECT_EQ(s.Find(Vok_String("7"), 0, false), 0u);
    EXPECT_EQ(Ascii(s.SubString(0, 9, 0)), "7");

    Vok_String full;
    // Quantity 6 holds 2 units of text. The slot of '9' serves as the terminator.
    full.AssignBuffer(const_cast<char*>(reinterpret_cast<const char*>(odd)), 6, true);
    EXPECT_EQ(Ascii(full), "78");
    EXPECT_EQ(Ascii(full + Vok_String("x")), "78x");

    Vok_String tiny;
    // A 1-byte quantity holds no text. The internal view still starts with a zero unit, even
    // though the buffer holds 'q'.
    tiny.AssignBuffer(const_cast<char*>("q"), 1, true);
    EXPECT_EQ(tiny.GetLength(), 0u);
    EXPECT_EQ(tiny.GetInternalUTF16()[0], 0u);
    EXPECT_TRUE(tiny.IsEmpty());
}

TEST(Vok_StringDeathTest, InternalUtf8AndAsciiAreProgrammingErrors)
{
    const Vok_String s("a");
    // Asking for the internal UTF-8 or ASCII form ends the process with a message that mentions
    // UTF-16.
    EXPECT_DEATH(s.GetInternalUTF8(), "UTF-16");
    EXPECT_DEATH(s.GetInternalASCII(), "UTF-16");
}
