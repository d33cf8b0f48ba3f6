// Formatted output and input: outputs are compared byte for byte.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Vok_Printf.h"

namespace
{

// Formats into a roomy buffer and checks that the result counts what was written.
std::string Fmt(const char* format, ...)
{
    // The 'Z' filler holds no terminator, so the strlen check below passes only when the formatter
    // wrote its own terminator right after the n characters it reports.
    char buf[1024];
    std::memset(buf, 'Z', sizeof(buf));
    va_list va;
    va_start(va, format);
    const int n = Vok_vsnprintf(buf, sizeof(buf), format, va);
    va_end(va);
    EXPECT_GE(n, 0);
    // The returned count must equal the text actually stored. This holds only while the output
    // fits the 1024-byte buffer; the longest output here, "%f" of -DBL_MAX, is 317 characters.
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(buf)) << "format " << format;
    return std::string(buf);
}

// Pairs text that is already formatted with its expected bytes, so a whole table is checked in one
// call and a failure names its row.
struct OutCase
{
    std::string actual;
    const char* expected;
};

void ExpectAll(const std::vector<OutCase>& cases)
{
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // The index counts table rows from 0, so a failure message points straight at the row that
        // broke.
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

// Vok_snprintf returns the length the full text would have, not the count it stored. For "%d" of
// 12345 with size 4, it stores "123" plus the terminator, filling exactly 4 bytes, and returns 5.
TEST(Vok_Printf, TruncatesToBufferAndReportsFullLength)
{
    char buf[8];
    std::memset(buf, 'Z', sizeof(buf));
    EXPECT_EQ(Vok_snprintf(buf, 4, "%d", 12345), 5);
    EXPECT_STREQ(buf, "123");
    // buf[4] is the first byte past the given size of 4, so it must keep its filler.
    EXPECT_EQ(buf[4], 'Z') << "wrote past the given size";

    // Size 0 writes nothing at all; a null buffer only counts.
    std::memset(buf, 'Z', sizeof(buf));
    // With size 0 the function still returns the full length, 3, but buf[0] stays untouched.
    EXPECT_EQ(Vok_snprintf(buf, 0, "abc"), 3);
    EXPECT_EQ(buf[0], 'Z');
    // A null buffer only counts: "ab-7" gives 4, and a size of 100 does not lead to any write.
    EXPECT_EQ(Vok_snprintf(nullptr, 100, "%s-%d", "ab", 7), 4);

    // Size 1 holds only the terminator.
    EXPECT_EQ(Vok_snprintf(buf, 1, "xyz"), 3);
    // The terminator lands in buf[0] and buf[1] keeps its filler.
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], 'Z');
}

TEST(Vok_Printf, IntegerConversionsFlagsWidthAndPrecision)
{
    // Rows worth noting: "%.0d" of 0 prints nothing, and with width 3 it prints only padding. An
    // explicit precision turns the 0 flag into space padding ("%08.3d" gives "     007"). A
    // negative "*" width left-justifies, and a negative "*" precision counts as absent. '+' has no
    // effect on %u and '#' none on %d. "%#x" of 0 gets no prefix. %b prints binary, with "0b" as
    // its alternate prefix. "%hhd" of -1 is expected as 255, and "%hd" of 65535 as -1.
    ExpectAll({
        {Fmt("%d", 0), "0"},
        {Fmt("%d|%i", -2147483647 - 1, 2147483647), "-2147483648|2147483647"},
        {Fmt("%u", 4294967295u), "4294967295"},
        {Fmt("%5d", 42), "   42"},
        {Fmt("%-5d|", 42), "42   |"},
        {Fmt("%05d", -42), "-0042"},
        {Fmt("%+d", 5), "+5"},
        {Fmt("% d", 5), " 5"},
        {Fmt("%+ d", 5), "+5"},
        {Fmt("%.3d", 7), "007"},
        {Fmt("%.0d", 0), ""},
        {Fmt("[%3.0d]", 0), "[   ]"},
        {Fmt("%.3d", 0), "000"},
        {Fmt("%08.3d", 7), "     007"},
        {Fmt("%*d", 4, 7), "   7"},
        {Fmt("%*d|", -4, 7), "7   |"},
        {Fmt("%.*d", -3, 7), "7"},
        {Fmt("%+u", 5u), "5"},
        {Fmt("%#d", 5), "5"},
        {Fmt("%x %X", 0xabcdefu, 0xabcdefu), "abcdef ABCDEF"},
        {Fmt("%#x", 255u), "0xff"},
        {Fmt("%#X", 255u), "0XFF"},
        {Fmt("%#o", 8u), "010"},
        {Fmt("%o", 8u), "10"},
        {Fmt("%b", 5u), "101"},
        {Fmt("%#b", 5u), "0b101"},
        {Fmt("%#08x", 255u), "0x0000ff"},
        {Fmt("%#x", 0u), "0"},
        {Fmt("%#6x", 255u), "  0xff"},
        {Fmt("%hhd", -1), "255"},
        {Fmt("%hhu", 0x1234), "52"},
        {Fmt("%hd", 65535), "-1"},
        {Fmt("%hu", 0x12345), "9029"},
        {Fmt("%ld", -5L), "-5"},
        {Fmt("%lu", 7UL), "7"},
    });
}

TEST(Vok_Printf, AlternateFormNeverDropsTheValuesOwnDigits)
{
    // A text that exactly fills its width gives room to the prefix only by
    // dropping padding zeros, never digits of the value.
    EXPECT_EQ(Fmt("%#3x", 0xfffu), "0xfff");
    // The digits "10" already fill width 2. The alternate form still adds its leading 0, so the
    // text grows to "010", because width is only a minimum.
    EXPECT_EQ(Fmt("%#2o", 8u), "010");
    EXPECT_EQ(Fmt("%#3b", 5u), "0b101");
    // Zero padding to width 5 would give "000ff". The "0x" prefix takes the place of two padding
    // zeros, so the total stays 5 as "0x0ff".
    EXPECT_EQ(Fmt("%#05x", 255u), "0x0ff");
}

TEST(Vok_Printf, NumberTextIsLimitedTo32Characters)
{
    // The zero padding stops at 32 characters: 31 zeros, then the digit 1, not 40 characters.
    EXPECT_EQ(Fmt("%040d", 1), std::string(32, '0').replace(31, 1, "1"));
    // A precision of 40 hits the same 32-character limit.
    EXPECT_EQ(Fmt("%.40d", 1).size(), 32u);
}

TEST(Vok_Printf, CharactersStringsPointersAndOtherLetters)
{
    // %p prints uppercase hex with at least 8 digits and no "0x". A null %s argument prints as
    // empty text. The unsupported letters are expected as follows: "%e" prints the letter e,
    // "[%lld]" prints nothing between the brackets, and "%zu" prints "zu".
    ExpectAll({
        {Fmt("%3c", 'A'), "  A"},
        {Fmt("%-3c|", 'A'), "A  |"},
        {Fmt("%.2s", "abc"), "ab"},
        {Fmt("%.0s|", "abc"), "|"},
        {Fmt("%5s", "ab"), "   ab"},
        {Fmt("%-5s|", "ab"), "ab   |"},
        {Fmt("%5.1s", "ab"), "    a"},
        {Fmt("[%s]", static_cast<const char*>(nullptr)), "[]"},
        {Fmt("%p", reinterpret_cast<void*>(static_cast<uintptr_t>(0x1234ABCDu))), "1234ABCD"},
        {Fmt("%p", reinterpret_cast<void*>(static_cast<uintptr_t>(0x1Fu))), "0000001F"},
        {Fmt("%p", static_cast<void*>(nullptr)), "00000000"},
        {Fmt("100%%"), "100%"},
        {Fmt("%e", 1.0), "e"},
        {Fmt("[%lld]", 5LL), "[]"},
        {Fmt("%zu"), "zu"},
    });
}

TEST(Vok_Printf, PointerWiderThan32BitsKeepsAllDigits)
{
    // With 4-byte pointers the 48-bit address below cannot be formed, so the test is skipped
    // there.
    if (sizeof(void*) <= 4)
    {
        GTEST_SKIP() << "32-bit addresses";
    }
    // 0x7FFF shifted left by 32, ORed with 0xABCD, gives 0x7FFF0000ABCD. The expected text keeps
    // all 12 hex digits, so the 8-digit width is a minimum and no limit.
    const uint64_t ullAddress = (static_cast<uint64_t>(0x7FFFu) << 32) | 0x0000ABCDu;
    const uintptr_t address = static_cast<uintptr_t>(ullAddress);
    EXPECT_EQ(Fmt("%p", reinterpret_cast<void*>(address)), "7FFF0000ABCD");
}

TEST(Vok_Printf, FormatEndingInsideAConversionStopsThere)
{
    char buf[16];
    std::memset(buf, 'Z', sizeof(buf));
    // The format lies at the end of an exactly sized array, so a read past its
    // terminator would leave it.
    static const char kFormat[] = {'a', 'b', '%', '-', '5', '\0'};
    // The format ends right after the flag and width of "%-5". Output stops at "ab", and the
    // return value counts those 2 characters.
    EXPECT_EQ(Vok_snprintf(buf, sizeof(buf), kFormat), 2);
    EXPECT_STREQ(buf, "ab");
    // A lone '%' at the end prints nothing further.
    EXPECT_EQ(Fmt("x%"), "x");
    // A length modifier with no conversion letter after it also ends the output.
    EXPECT_EQ(Fmt("x%hh"), "x");
}

TEST(Vok_Printf, FixedPointRounding)
{
    // Rounding works on the stored binary value. 2.675 is stored just below itself, so it prints
    // "2.67". The exact halves round to the even digit: 0.125 gives "0.12", 0.375 gives "0.38",
    // 2.5 gives "2" and 3.5 gives "4". "%#.0f" of 3.0 is expected without a decimal point.
    // Rounding 0.999 carries into the whole part and gives "1.00".
    ExpectAll({
        {Fmt("%f", 1.5), "1.500000"},
        {Fmt("%F", 1.5), "1.500000"},
        {Fmt("%.2f", 2.675), "2.67"},
        {Fmt("%.2f", 0.125), "0.12"},
        {Fmt("%.2f", 0.375), "0.38"},
        {Fmt("%.0f", 2.7), "3"},
        {Fmt("%.0f", 2.5), "2"},
        {Fmt("%.0f", 3.5), "4"},
        {Fmt("%#.0f", 3.0), "3"},
        {Fmt("%.12f", 0.5), "0.500000000000"},
        {Fmt("%.3f", 0.0005), "0.001"},
        {Fmt("%.2f", 0.999), "1.00"},
        {Fmt("%f", -0.25), "-0.250000"},
        {Fmt("%.1f", 1e9), "1000000000.0"},
        {Fmt("%.3f", 1.0 / 3.0), "0.333"},
        {Fmt("%.9f", 0.123456789), "0.123456789"},
    });
}

TEST(Vok_Printf, ExactHalfThatCarriesIntoTheWholePart)
{
    // 0.95 * 10 is exactly 9.5 in double arithmetic: the odd last digit rounds
    // up to ten tenths, which must carry into the whole part.
    ASSERT_EQ(0.95 * 10.0, 9.5);
    EXPECT_EQ(Fmt("%.1f", 0.95), "1.0");
    // The width is applied after the carry: "1.0" is 3 characters and gets 5 spaces of padding to
    // reach 8.
    EXPECT_EQ(Fmt("[%8.1f]", 0.95), "[     1.0]");
}

TEST(Vok_Printf, FixedPointSignsPaddingAndSpecialValues)
{
    // The 0 flag puts its padding between the sign and the digits ("-0003.14"). NaN and infinity
    // print in lowercase and are padded with spaces only. '+' also applies to infinity.
    ExpectAll({
        {Fmt("%8.2f", 3.14159), "    3.14"},
        {Fmt("%-8.2f|", 3.14159), "3.14    |"},
        {Fmt("%08.2f", -3.14159), "-0003.14"},
        {Fmt("%+.1f", 2.0), "+2.0"},
        {Fmt("% .1f", 2.0), " 2.0"},
        {Fmt("%f", kNaN), "nan"},
        {Fmt("%5f", kNaN), "  nan"},
        {Fmt("%+f", kInf), "+inf"},
        {Fmt("%f", kInf), "inf"},
        {Fmt("%f", -kInf), "-inf"},
        {Fmt("%-6f|", -kInf), "-inf  |"},
    });
}

TEST(Vok_Printf, FixedPointPrintsValuesBeyondOneBillion)
{
    // 1234567890123.25 is an exact binary half, so "%.1f" rounds it to the even digit 2.
    // 18446744073709551616.0 is 2^64, and all 20 of its digits are printed.
    ExpectAll({
        {Fmt("[%f]", 2e9), "[2000000000.000000]"},
        {Fmt("%.2f", -2e9), "-2000000000.00"},
        {Fmt("%.1f", 1234567890123.25), "1234567890123.2"},
        {Fmt("%.0f", 1e20), "100000000000000000000"},
        {Fmt("%+.0f", 18446744073709551616.0), "+18446744073709551616"},
        {Fmt("%25.0f", 1e20), "    100000000000000000000"},
    });

    // Past 2^53 every double is an integer, so the exact decimal expansion
    // is the only correct text; the C library serves as the reference here.
    std::vector<double> values = {9007199254740993.0, 1.8446744073709550e19, 1e21,   1e22,
                                  1e23,               123456789e30,         1e100, -1e200,
                                  1e300,              DBL_MAX,              -DBL_MAX};
    // The exponents run 60, 97, ... up to 1022, 27 values in all. 4/3 has a repeating binary
    // fraction, so every mantissa bit is set, and each value has a long exact decimal expansion.
    for (int e = 60; e < 1024; e += 37)
    {
        values.push_back(std::ldexp(1.0 + 1.0 / 3.0, e));
    }
    for (double v : values)
    {
        // Each value past 2^53 is an integer, so the fractional digits under "%.2f" and "%f" must
        // all be zeros.
        for (const char* format : {"%.0f", "%.2f", "%f"})
        {
            // 400 bytes fit the longest reference: "%f" of -DBL_MAX is a sign, 309 digits and
            // ".000000", 317 characters.
            char expected[400];
            std::snprintf(expected, sizeof(expected), format, v);
            EXPECT_EQ(Fmt(format, v), expected) << format << " of " << v;
        }
    }
}

// ---------------------------------------------------------------------------
// Input

TEST(Vok_Scanf, IntegerConversions)
{
    struct Case
    {
        const char* input;
        const char* format;
        uint32_t expected;
    };
    // Under %d, the prefixes 0x and 0 still select hexadecimal and octal, and under %x a leading 0
    // still means octal ("017" gives 15). "019" gives 0*64 + 1*8 + 9 = 17. "4294967296" wraps
    // modulo 2^32 to 0. Only the first number of "12 34" is read. Leading spaces, tabs and line
    // breaks are skipped.
    const Case cases[] = {
        {"42", "%u", 42u},
        {"-17", "%d", static_cast<uint32_t>(-17)},
        {"0xFF00FF00", "%i", 0xFF00FF00u},
        {"0XfF", "%d", 255u},
        {"010", "%d", 8u},
        {"017", "%x", 15u},
        {"0x1F", "%d", 31u},
        // Every decimal digit keeps its value in octal too.
        {"019", "%d", 17u},
        {"ff", "%x", 255u},
        {"Ab", "%X", 0xABu},
        {"0", "%d", 0u},
        {"  \t\r\n12", "%d", 12u},
        {"12 34", "%d", 12u},
        {"-0x10", "%i", static_cast<uint32_t>(-16)},
        {"4294967295", "%u", 4294967295u},
        {"4294967296", "%u", 0u},
        {"-2147483648", "%d", 0x80000000u},
    };
    for (const Case& c : cases)
    {
        // 0xDEADBEEF is a sentinel that shows whether any store happened.
        uint32_t value = 0xDEADBEEFu;
        // The return value counts the conversions that were stored.
        EXPECT_EQ(Vok_sscanf(c.input, c.format, &value), 1) << c.input;
        EXPECT_EQ(value, c.expected) << c.input << " with " << c.format;
    }
}

TEST(Vok_Scanf, DecimalConversions)
{
    struct Case
    {
        const char* input;
        double expected;
    };
    // The exponent is read as an integer, so "2e0x2" is 2 * 10^0x2 = 200 and "1e010" is 1 * 10^8.
    const Case cases[] = {
        {"1.25", 1.25},   {"-2.5e2", -250.0}, {"3", 3.0},        {".5", 0.5},       {"5.", 5.0},
        {"1e-3", 0.001},  {"0.1", 0.1},       {"-0.75", -0.75},  {"12.5E1", 125.0}, {"1e20", 1e20},
        {"2.5e-12", 2.5e-12},
        // The exponent is read as an integer: a leading 0 makes it octal, 0x
        // hexadecimal.
        {"1e010", 1e8},   {"2e0x2", 200.0},   {"5e-010", 5e-8},
    };
    for (const Case& c : cases)
    {
        float f = -1.0f;
        // "%f" stores a float and "%lf" a double, so each input is checked at both widths against
        // the same expected value.
        EXPECT_EQ(Vok_sscanf(c.input, "%f", &f), 1) << c.input;
        // EXPECT_FLOAT_EQ allows 4 units in the last place, which absorbs the rounding of float
        // values such as 0.1.
        EXPECT_FLOAT_EQ(f, static_cast<float>(c.expected)) << c.input;
        double d = -1.0;
        EXPECT_EQ(Vok_sscanf(c.input, "%lf", &d), 1) << c.input;
        EXPECT_DOUBLE_EQ(d, c.expected) << c.input;
    }
}

TEST(Vok_Scanf, LongTargetsKeepTheirWidth)
{
    long l = 0;
    EXPECT_EQ(Vok_sscanf("-5", "%li", &l), 1);
    EXPECT_EQ(l, -5L);
    EXPECT_EQ(Vok_sscanf("0x7fffffff", "%ld", &l), 1);
    EXPECT_EQ(l, 0x7fffffffL);
    // The 40-bit value only fits when long is wider than 4 bytes, so this part is skipped on
    // 32-bit longs.
    if (sizeof(long) > 4)
    {
        unsigned long ul = 0;
        EXPECT_EQ(Vok_sscanf("0x123456789A", "%lx", &ul), 1);
        EXPECT_EQ(ul, 0x123456789AUL);
    }
}

TEST(Vok_Scanf, CharactersWordsAndLiteralText)
{
    char c = 0;
    // Unlike the other conversions, %c does not skip leading blanks, so it stores the space.
    EXPECT_EQ(Vok_sscanf(" x", "%c", &c), 1);
    EXPECT_EQ(c, ' ');

    char word[16];
    // %s skips the leading blanks and stops at the next blank, so "hello" fits in the 16-byte
    // target.
    EXPECT_EQ(Vok_sscanf("  hello world", "%s", word), 1);
    EXPECT_STREQ(word, "hello");

    int v = 0;
    EXPECT_EQ(Vok_sscanf("ab5", "ab%d", &v), 1);
    EXPECT_EQ(v, 5);
    v = 99;
    // A literal that does not match ends the scan with 0 stored values and leaves v unchanged.
    EXPECT_EQ(Vok_sscanf("x5", "y%d", &v), 0);
    EXPECT_EQ(v, 99);

    int a = 0;
    int b = 0;
    // A number ends only at a blank: "3," is no number.
    EXPECT_EQ(Vok_sscanf("3, 4", "%d,%d", &a, &b), 0);
    // A blank in the format consumes the blank after "3", so the ',' literal then matches.
    EXPECT_EQ(Vok_sscanf("3 ,4", "%d ,%d", &a, &b), 2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    // "%%" matches a literal '%' in the input.
    EXPECT_EQ(Vok_sscanf("50 %", "%d %%", &a), 1);
    EXPECT_EQ(a, 50);
    // When the '%' does not match, the scan ends, but the conversion already stored still counts.
    EXPECT_EQ(Vok_sscanf("50 !", "%d %%", &a), 1);
}

TEST(Vok_Scanf, EmptyOrNullInputGivesMinusOneAndStoresNothing)
{
    int v = 7;
    // Empty input gives -1, not 0, and stores nothing.
    EXPECT_EQ(Vok_sscanf("", "%d", &v), -1);
    EXPECT_EQ(Vok_sscanf(nullptr, "%d", &v), -1);
    EXPECT_EQ(Vok_sscanf("5", nullptr), -1);
    EXPECT_EQ(v, 7);
}

TEST(Vok_Scanf, TextThatIsNoNumberIsNoConversion)
{
    // A number must end at a blank or at the end of the input, so "12abc" and "1-2" fail. A
    // leading '+' is not accepted, and "0x" needs at least one hex digit.
    for (const char* text : {"abc", "12abc", "-", "0x", "0xG1", "+5", "   ", "1-2", "5 "})
    {
        int v = 77;
        // Of these texts only "5 " converts; its trailing blank ends the number.
        const int expected = (std::strcmp(text, "5 ") == 0) ? 1 : 0;
        EXPECT_EQ(Vok_sscanf(text, "%d", &v), expected) << '"' << text << '"';
        if (expected == 0)
        {
            EXPECT_EQ(v, 77) << '"' << text << '"';
        }
    }
    // Floats accept neither nan or inf, a comma separator, a trailing letter, nor an exponent with
    // an explicit '+' sign.
    for (const char* text : {"1.2.3", "1e", "1e-", "nan", "inf", "-", ".", "1,5", "1.5x", "e5", "1e+5"})
    {
        float f = 7.0f;
        EXPECT_EQ(Vok_sscanf(text, "%f", &f), 0) << '"' << text << '"';
        EXPECT_EQ(f, 7.0f) << '"' << text << '"';
    }
    // A failed conversion ends the scan: later ones are not attempted.
    int a = 1;
    int b = 2;
    EXPECT_EQ(Vok_sscanf("x 5", "%d %d", &a, &b), 0);
    // The first conversion stores 4, the second fails on "x", and b keeps 2.
    EXPECT_EQ(Vok_sscanf("4 x", "%d %d", &a, &b), 1);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);
}

TEST(Vok_Scanf, NeverReadsPastTheInputOrFormat)
{
    // Exactly sized arrays: a read past either terminator leaves them.
    static const char kInput[] = {'a', '\0'};
    static const char kFormat[] = {'a', '%', 'c', '\0'};
    char c = 'Q';
    // The literal 'a' consumes the whole input. %c then meets the terminator, stores nothing and
    // returns 0.
    EXPECT_EQ(Vok_sscanf(kInput, kFormat, &c), 0);
    EXPECT_EQ(c, 'Q');

    static const char kDangling[] = {'%', '\0'};
    EXPECT_EQ(Vok_sscanf("5", kDangling), 0);
    static const char kDanglingLong[] = {'%', 'l', '\0'};
    EXPECT_EQ(Vok_sscanf("5", kDanglingLong), 0);

    int v = 0;
    // An unknown conversion letter ends the scan with no value stored.
    EXPECT_EQ(Vok_sscanf("5", "%q", &v), 0) << "unknown conversion";
    // The trailing literal 'x' fails against the end of the input after 5 was stored, so the
    // result is still 1.
    EXPECT_EQ(Vok_sscanf("5", "%dx", &v), 1);
}

TEST(Vok_Scanf, HugeExponentsGiveInfinityOrZero)
{
    double d = 0.0;
    // An exponent far past the double range gives infinity, not a failed conversion.
    EXPECT_EQ(Vok_sscanf("1e999999", "%lf", &d), 1);
    EXPECT_TRUE(std::isinf(d));
    // A very negative exponent gives exactly 0.0.
    EXPECT_EQ(Vok_sscanf("1e-999999", "%lf", &d), 1);
    EXPECT_EQ(d, 0.0);
}
