// The foundation's formatted output and input engines. Numbers are built in
// local buffers and written one character at a time; nothing is allocated.
#include "Vok_Printf.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

// Output routine: puts one character at position idx of a buffer of maxlen
// characters (or nowhere).
typedef void (*out_fct_type)(char c, char* buffer, size_t idx, size_t maxlen);

// Bits gathered for one conversion: the flag characters, the length modifiers (hh and h set CHAR
// and SHORT, l and ll set LONG and LONG_LONG) and whether an explicit '.' precision was given.
const unsigned FLAGS_ZEROPAD = 1u << 0;
const unsigned FLAGS_LEFT = 1u << 1;
const unsigned FLAGS_PLUS = 1u << 2;
const unsigned FLAGS_SPACE = 1u << 3;
const unsigned FLAGS_HASH = 1u << 4;
const unsigned FLAGS_UPPERCASE = 1u << 5;
const unsigned FLAGS_CHAR = 1u << 6;
const unsigned FLAGS_SHORT = 1u << 7;
const unsigned FLAGS_LONG = 1u << 8;
const unsigned FLAGS_LONG_LONG = 1u << 9;
const unsigned FLAGS_PRECISION = 1u << 10;

// The text of one number, padding, prefix and sign included, never exceeds this.
const size_t NTOA_BUFFER_SIZE = 32;
const size_t FTOA_BUFFER_SIZE = 32;
// A double's integral part has at most 309 decimal digits.
const size_t MAX_WHOLE_DIGITS = 320;
// Six decimals when no precision is given; at most nine are computed, because the fraction is held
// in a uint32_t and 10^9 still fits.
const unsigned DEFAULT_FLOAT_PRECISION = 6;
const unsigned MAX_FLOAT_DIGITS = 9;

// Characters at or past maxlen are dropped, while the caller's index still counts them, so the
// returned length is the untruncated one.
void _out_buffer(char c, char* buffer, size_t idx, size_t maxlen)
{
    if (idx < maxlen)
    {
        buffer[idx] = c;
    }
}

// Used when there is no buffer: formatting then only measures the length.
void _out_null(char, char*, size_t, size_t)
{
}

bool _is_digit(char c)
{
    return (c >= '0') && (c <= '9');
}

// Moves the format pointer past the digits it reads: "12.3f" gives 12 and leaves the pointer at
// '.'.
unsigned _atoi(const char** ppcFormat)
{
    unsigned i = 0;
    while (_is_digit(**ppcFormat))
    {
        i = i * 10u + static_cast<unsigned>(*((*ppcFormat)++) - '0');
    }
    return i;
}

// Writes the len characters of buf in reverse order, padded with spaces to the
// width (in front unless left-aligned or zero-padded; behind when left-aligned).
size_t _out_rev(out_fct_type out, char* buffer, size_t idx, size_t maxlen, const char* buf, size_t len,
                unsigned width, unsigned flags)
{
    // Kept so that trailing padding measures the whole field.
    const size_t start_idx = idx;
    // Zero-padded numbers already carry their zeros in buf, so no spaces go in front of them.
    if (!(flags & FLAGS_LEFT) && !(flags & FLAGS_ZEROPAD))
    {
        for (size_t i = len; i < width; i++)
        {
            out(' ', buffer, idx++, maxlen);
        }
    }
    // buf is reversed because digits are produced least significant first.
    while (len)
    {
        out(buf[--len], buffer, idx++, maxlen);
    }
    if (flags & FLAGS_LEFT)
    {
        while (idx - start_idx < width)
        {
            out(' ', buffer, idx++, maxlen);
        }
    }
    return idx;
}

// Adds the sign to the reversed number text in buf: '-' for a negative number,
// else '+' or ' ' as the flags ask; nothing when the text fills cap bytes.
// Returns the new length.
size_t _put_sign(char* buf, size_t len, size_t cap, bool negative, unsigned flags)
{
    if (len < cap)
    {
        if (negative)
        {
            buf[len++] = '-';
        }
        else if (flags & FLAGS_PLUS)
        {
            buf[len++] = '+';
        }
        else if (flags & FLAGS_SPACE)
        {
            buf[len++] = ' ';
        }
    }
    return len;
}

// Adds padding zeros, the alternate-form prefix and the sign to the reversed
// digits in buf (ndigits of its len characters are digits of the value).
size_t _ntoa_format(out_fct_type out, char* buffer, size_t idx, size_t maxlen, char* buf, size_t len,
                    bool negative, unsigned base, unsigned prec, unsigned width, unsigned flags)
{
    const size_t ndigits = len;
    if (!(flags & FLAGS_LEFT))
    {
        // One column of the width is kept for the sign. Example "%05d" of -42: width 4, digits
        // "24" padded to "2400", the sign gives "2400-", printed as "-0042".
        if (width && (flags & FLAGS_ZEROPAD) && (negative || (flags & (FLAGS_PLUS | FLAGS_SPACE))))
        {
            width--;
        }
        while ((len < prec) && (len < NTOA_BUFFER_SIZE))
        {
            buf[len++] = '0';
        }
        while ((flags & FLAGS_ZEROPAD) && (len < width) && (len < NTOA_BUFFER_SIZE))
        {
            buf[len++] = '0';
        }
    }

    if (flags & FLAGS_HASH)
    {
        // Make room for the prefix inside a text that exactly fills its width,
        // taking padding zeros only: the value's own digits always stay.
        if (!(flags & FLAGS_PRECISION) && len && ((len == prec) || (len == width)))
        {
            if (len > ndigits)
            {
                len--;
            }
            if ((base == 16u) && (len > ndigits))
            {
                len--;
            }
        }
        if ((base == 16u) && !(flags & FLAGS_UPPERCASE) && (len < NTOA_BUFFER_SIZE))
        {
            buf[len++] = 'x';
        }
        else if ((base == 16u) && (flags & FLAGS_UPPERCASE) && (len < NTOA_BUFFER_SIZE))
        {
            buf[len++] = 'X';
        }
        else if ((base == 2u) && (len < NTOA_BUFFER_SIZE))
        {
            buf[len++] = 'b';
        }
        if (len < NTOA_BUFFER_SIZE)
        {
            buf[len++] = '0';
        }
    }

    len = _put_sign(buf, len, NTOA_BUFFER_SIZE, negative, flags);

    return _out_rev(out, buffer, idx, maxlen, buf, len, width, flags);
}

// Integer text of the magnitude value in the given base.
size_t _ntoa_long(out_fct_type out, char* buffer, size_t idx, size_t maxlen, uint64_t value, bool negative,
                  unsigned base, unsigned prec, unsigned width, unsigned flags)
{
    char buf[NTOA_BUFFER_SIZE];
    size_t len = 0;

    // Zero has no prefix: "%#x" of 0 prints "0".
    if (!value)
    {
        flags &= ~FLAGS_HASH;
    }
    // An explicit precision with the value 0 produces no digits, so "%.0u" of 0 prints only
    // padding.
    if (!(flags & FLAGS_PRECISION) || value)
    {
        // A do-while, so a zero without explicit precision still gives one '0'.
        do
        {
            // Example 255 in base 16: 'f', then 'f', then the value is 0 and the loop ends.
            const unsigned digit = static_cast<unsigned>(value % base);
            buf[len++] = static_cast<char>(digit < 10u ? '0' + digit
                                                       : ((flags & FLAGS_UPPERCASE) ? 'A' : 'a') + digit - 10u);
            value /= base;
        } while (value && (len < NTOA_BUFFER_SIZE));
    }
    return _ntoa_format(out, buffer, idx, maxlen, buf, len, negative, base, prec, width, flags);
}

// Decimal digits of an integral double of 2^64 or more, least significant first.
// Returns the number of digits.
size_t _big_whole_digits(double value, char* digits)
{
    // frexp gives a mantissa in [0.5, 1); scaled by 2^53 it is the exact 53-bit integer
    // significand, so value = bits * 2^(exponent - 53).
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    const uint64_t bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const unsigned shift = static_cast<unsigned>(exponent - 53);

    // value = bits * 2^shift as little-endian 32-bit limbs (at most 1024 bits).
    uint32_t limbs[40] = {};
    const unsigned word = shift / 32u;
    const unsigned bit = shift % 32u;
    // Example 2^64: mantissa 0.5, exponent 65, bits 2^52, shift 12. low wraps to 0 and high is 1,
    // so limbs[2] = 1, which is 2^64.
    const uint64_t low = bits << bit;
    const uint64_t high = bit ? (bits >> (64u - bit)) : 0u;
    limbs[word] = static_cast<uint32_t>(low);
    limbs[word + 1] = static_cast<uint32_t>(low >> 32);
    limbs[word + 2] = static_cast<uint32_t>(high);
    size_t n = word + 3;

    size_t len = 0;
    // Top zero limbs are dropped so the division starts at the highest non-zero one.
    while ((n > 0) && (limbs[n - 1] == 0))
    {
        n--;
    }
    // Repeated long division by 10^9 from the top limb; cur stays below 2^62 because rem is under
    // 10^9. For 2^64 the groups are 709551616, 446744073 and 18, giving the digits of
    // 18446744073709551616.
    while (n > 0)
    {
        uint64_t rem = 0;
        for (size_t i = n; i-- > 0;)
        {
            const uint64_t cur = (rem << 32) | limbs[i];
            limbs[i] = static_cast<uint32_t>(cur / 1000000000u);
            rem = cur % 1000000000u;
        }
        while ((n > 0) && (limbs[n - 1] == 0))
        {
            n--;
        }
        // Nine digits per group, except the most significant group.
        for (unsigned d = 0; (d < 9u) && ((n > 0) || (rem != 0)); ++d)
        {
            digits[len++] = static_cast<char>('0' + rem % 10u);
            rem /= 10u;
        }
    }
    return len;
}

// Fixed-point text of a double.
size_t _ftoa(out_fct_type out, char* buffer, size_t idx, size_t maxlen, double value, unsigned prec,
             unsigned width, unsigned flags)
{
    // Indexed by the precision, 0 to 9.
    static const double pow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

    // Only NaN compares unequal to itself.
    if (value != value)
    {
        return _out_rev(out, buffer, idx, maxlen, "nan", 3, width, flags);
    }
    // Only negative infinity is below -DBL_MAX. The texts are reversed because _out_rev prints
    // backwards, so "fni-" appears as "-inf".
    if (value < -DBL_MAX)
    {
        return _out_rev(out, buffer, idx, maxlen, "fni-", 4, width, flags);
    }
    if (value > DBL_MAX)
    {
        return _out_rev(out, buffer, idx, maxlen, (flags & FLAGS_PLUS) ? "fni+" : "fni",
                        (flags & FLAGS_PLUS) ? 4u : 3u, width, flags);
    }

    bool negative = false;
    if (value < 0)
    {
        negative = true;
        value = 0 - value;
    }

    if (!(flags & FLAGS_PRECISION))
    {
        prec = DEFAULT_FLOAT_PRECISION;
    }
    // Decimals beyond the ninth are printed as '0'.
    unsigned extraZeros = 0;
    // Example "%.12f": 9 decimals are computed and 3 zeros are appended.
    if (prec > MAX_FLOAT_DIGITS)
    {
        extraZeros = prec - MAX_FLOAT_DIGITS;
        prec = MAX_FLOAT_DIGITS;
    }

    // Whole part (least significant digit first) and fraction.
    char whole_digits[MAX_WHOLE_DIGITS];
    size_t whole_len = 0;
    uint32_t frac = 0;
    // Below 2^64 the whole part fits in a uint64_t.
    if (value < 18446744073709551616.0)
    {
        uint64_t whole = static_cast<uint64_t>(value);
        // The fraction scaled to prec digits. Example 0.375 with prec 2: tmp 37.5, frac 37, diff
        // 0.5 and frac odd, so 38. With 0.125, frac 12 is even and stays. 0.999 gives 99.9, rounds
        // to 100, which carries: frac 0, whole 1, "1.00".
        const double tmp = (value - static_cast<double>(whole)) * pow10[prec];
        frac = static_cast<uint32_t>(tmp);
        const double diff = tmp - static_cast<double>(frac);
        if (prec > 0)
        {
            // Above the half rounds up; exactly the half rounds up a 0 or odd
            // last digit. A fraction that reaches 10^prec carries into the whole.
            if ((diff > 0.5) || ((diff == 0.5) && ((frac == 0u) || (frac & 1u))))
            {
                ++frac;
                if (frac >= pow10[prec])
                {
                    frac = 0;
                    ++whole;
                }
            }
        }
        else
        {
            // With no decimals an exact half goes to the even whole: 2.5 gives 2, 3.5 gives 4.
            const double fraction = value - static_cast<double>(whole);
            if ((fraction > 0.5) || ((fraction == 0.5) && (whole & 1u)))
            {
                ++whole;
            }
        }
        do
        {
            whole_digits[whole_len++] = static_cast<char>('0' + whole % 10u);
            whole /= 10u;
        } while (whole);
    }
    else
    {
        // A double this large has no fraction.
        whole_len = _big_whole_digits(value, whole_digits);
    }

    // The 32-character limit, widened by the whole part's digits beyond ten.
    const size_t cap = FTOA_BUFFER_SIZE + ((whole_len > 10u) ? (whole_len - 10u) : 0u);
    char buf[FTOA_BUFFER_SIZE + MAX_WHOLE_DIGITS];
    size_t len = 0;

    // Extra zeros come first in buf because it is printed reversed, so they end up last.
    while ((len < cap) && (extraZeros > 0))
    {
        buf[len++] = '0';
        extraZeros--;
    }
    if (prec > 0)
    {
        // count tracks the decimals still owed, so leading fraction zeros are added after the
        // digits. Example frac 5 with prec 3: '5', then '0', '0', then '.', printed as ".005".
        unsigned count = prec;
        while (len < cap)
        {
            --count;
            buf[len++] = static_cast<char>('0' + frac % 10u);
            frac /= 10u;
            if (!frac)
            {
                break;
            }
        }
        while ((len < cap) && (count > 0))
        {
            buf[len++] = '0';
            count--;
        }
        if (len < cap)
        {
            buf[len++] = '.';
        }
    }
    for (size_t i = 0; (i < whole_len) && (len < cap); ++i)
    {
        buf[len++] = whole_digits[i];
    }

    // Zero padding for floats, one column kept for the sign as with integers.
    if (!(flags & FLAGS_LEFT) && (flags & FLAGS_ZEROPAD))
    {
        if (width && (negative || (flags & (FLAGS_PLUS | FLAGS_SPACE))))
        {
            width--;
        }
        while ((len < width) && (len < cap))
        {
            buf[len++] = '0';
        }
    }

    len = _put_sign(buf, len, cap, negative, flags);

    return _out_rev(out, buffer, idx, maxlen, buf, len, width, flags);
}

// The output engine.
int p_vsnprintf(out_fct_type out, char* buffer, size_t maxlen, const char* format, va_list va)
{
    size_t idx = 0;
    // Without a buffer nothing is written, but the length is still counted.
    if (!buffer)
    {
        out = _out_null;
    }
    if (!format)
    {
        format = "";
    }

    while (*format)
    {
        if (*format != '%')
        {
            out(*format, buffer, idx++, maxlen);
            format++;
            continue;
        }
        format++;

        unsigned flags = 0;
        bool more = true;
        // Flag characters may come in any order and may repeat.
        while (more)
        {
            switch (*format)
            {
                case '0': flags |= FLAGS_ZEROPAD; format++; break;
                case '-': flags |= FLAGS_LEFT; format++; break;
                case '+': flags |= FLAGS_PLUS; format++; break;
                case ' ': flags |= FLAGS_SPACE; format++; break;
                case '#': flags |= FLAGS_HASH; format++; break;
                default: more = false; break;
            }
        }

        unsigned width = 0;
        if (_is_digit(*format))
        {
            width = _atoi(&format);
        }
        else if (*format == '*')
        {
            // A negative '*' width means left-aligned with its magnitude; 0u minus the unsigned
            // value also handles INT_MIN.
            const int w = va_arg(va, int);
            if (w < 0)
            {
                flags |= FLAGS_LEFT;
                width = 0u - static_cast<unsigned>(w);
            }
            else
            {
                width = static_cast<unsigned>(w);
            }
            format++;
        }

        unsigned precision = 0;
        if (*format == '.')
        {
            flags |= FLAGS_PRECISION;
            format++;
            if (_is_digit(*format))
            {
                precision = _atoi(&format);
            }
            else if (*format == '*')
            {
                const int p = va_arg(va, int);
                // A negative '*' precision becomes 0, and the precision flag stays set.
                precision = (p > 0) ? static_cast<unsigned>(p) : 0u;
                format++;
            }
        }

        // At most two 'l' or two 'h' are taken; any other modifier, such as 'z', reaches the
        // conversion switch and is printed as it stands, so "%zu" prints "zu".
        if (*format == 'l')
        {
            flags |= FLAGS_LONG;
            format++;
            if (*format == 'l')
            {
                flags |= FLAGS_LONG_LONG;
                format++;
            }
        }
        else if (*format == 'h')
        {
            flags |= FLAGS_SHORT;
            format++;
            if (*format == 'h')
            {
                flags |= FLAGS_CHAR;
                format++;
            }
        }

        const char conversion = *format;
        if (conversion == '\0')
        {
            // The format ends inside a conversion: nothing more to print.
            break;
        }
        format++;

        switch (conversion)
        {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
            case 'b':
            {
                unsigned base = 10u;
                if ((conversion == 'x') || (conversion == 'X'))
                {
                    base = 16u;
                }
                else if (conversion == 'o')
                {
                    base = 8u;
                }
                else if (conversion == 'b')
                {
                    base = 2u;
                }
                else
                {
                    // Decimal conversions have no alternate form.
                    flags &= ~FLAGS_HASH;
                }
                if (conversion == 'X')
                {
                    flags |= FLAGS_UPPERCASE;
                }
                // '+' and ' ' only apply to signed conversions.
                if ((conversion != 'i') && (conversion != 'd'))
                {
                    flags &= ~(FLAGS_PLUS | FLAGS_SPACE);
                }
                // An explicit precision turns off zero padding: "%08.3d" of 5 prints five spaces
                // and "005".
                if (flags & FLAGS_PRECISION)
                {
                    flags &= ~FLAGS_ZEROPAD;
                }

                if (flags & FLAGS_LONG_LONG)
                {
                    // No 64-bit integers: nothing printed, no argument taken.
                }
                else if ((conversion == 'i') || (conversion == 'd'))
                {
                    int64_t value = 0;
                    if (flags & FLAGS_LONG)
                    {
                        value = va_arg(va, long);
                    }
                    else if (flags & FLAGS_CHAR)
                    {
                        value = static_cast<unsigned char>(va_arg(va, int));
                    }
                    else if (flags & FLAGS_SHORT)
                    {
                        value = static_cast<short>(va_arg(va, int));
                    }
                    else
                    {
                        value = va_arg(va, int);
                    }
                    // The magnitude is taken in unsigned arithmetic, so the most negative value
                    // needs no signed negation; -5 becomes 5 with the negative flag.
                    const uint64_t magnitude =
                        (value < 0) ? (0u - static_cast<uint64_t>(value)) : static_cast<uint64_t>(value);
                    idx = _ntoa_long(out, buffer, idx, maxlen, magnitude, value < 0, base, precision, width,
                                     flags);
                }
                else
                {
                    uint64_t value = 0;
                    if (flags & FLAGS_LONG)
                    {
                        value = va_arg(va, unsigned long);
                    }
                    else if (flags & FLAGS_CHAR)
                    {
                        value = static_cast<unsigned char>(va_arg(va, unsigned int));
                    }
                    else if (flags & FLAGS_SHORT)
                    {
                        value = static_cast<unsigned short>(va_arg(va, unsigned int));
                    }
                    else
                    {
                        value = va_arg(va, unsigned int);
                    }
                    idx = _ntoa_long(out, buffer, idx, maxlen, value, false, base, precision, width, flags);
                }
                break;
            }
            case 'f':
            case 'F':
            {
                // Float arguments arrive promoted to double.
                const double value = va_arg(va, double);
                idx = _ftoa(out, buffer, idx, maxlen, value, precision, width, flags);
                break;
            }
            case 'c':
            {
                // Width minus one spaces: for width 3, l runs 1 and 2 before stopping, giving two
                // spaces.
                unsigned l = 1u;
                if (!(flags & FLAGS_LEFT))
                {
                    while (l++ < width)
                    {
                        out(' ', buffer, idx++, maxlen);
                    }
                }
                out(static_cast<char>(va_arg(va, int)), buffer, idx++, maxlen);
                if (flags & FLAGS_LEFT)
                {
                    while (l++ < width)
                    {
                        out(' ', buffer, idx++, maxlen);
                    }
                }
                break;
            }
            case 's':
            {
                const char* p = va_arg(va, const char*);
                if (!p)
                {
                    // A null string prints as empty.
                    p = "";
                }
                unsigned l = 0;
                // With a precision the string is not read past that many characters: "%.2s" of
                // "abc" prints "ab".
                while (p[l] && (!(flags & FLAGS_PRECISION) || (l < precision)))
                {
                    l++;
                }
                const unsigned taken = l;
                if (!(flags & FLAGS_LEFT))
                {
                    while (l++ < width)
                    {
                        out(' ', buffer, idx++, maxlen);
                    }
                }
                for (unsigned i = 0; i < taken; ++i)
                {
                    out(p[i], buffer, idx++, maxlen);
                }
                if (flags & FLAGS_LEFT)
                {
                    l = taken;
                    while (l++ < width)
                    {
                        out(' ', buffer, idx++, maxlen);
                    }
                }
                break;
            }
            case 'p':
            {
                // At least 8 upper-case digits; a wider address keeps all of its.
                flags |= FLAGS_ZEROPAD | FLAGS_UPPERCASE;
                flags &= ~(FLAGS_PLUS | FLAGS_SPACE);
                const uintptr_t value = reinterpret_cast<uintptr_t>(va_arg(va, void*));
                idx = _ntoa_long(out, buffer, idx, maxlen, value, false, 16u, precision, 8u, flags);
                break;
            }
            case '%':
                out('%', buffer, idx++, maxlen);
                break;
            // An unknown conversion character is printed as it stands.
            default:
                out(conversion, buffer, idx++, maxlen);
                break;
        }
    }

    // Terminate at min(count, maxlen - 1); nothing fits when maxlen is 0.
    out('\0', buffer, (idx < maxlen) ? idx : maxlen - 1u, maxlen);
    // The untruncated length, so a result of maxlen or more shows the text was cut.
    return static_cast<int>(idx);
}

int vsnprintf_(char* buffer, size_t count, const char* format, va_list va)
{
    return p_vsnprintf(_out_buffer, buffer, count, format, va);
}

// ---------------------------------------------------------------------------
// Input

// Blanks end numbers and words; the end of the input is one of them.
bool isblank_(char c)
{
    // '\0' counts, so every scan stops at the end of the input.
    return (c == '\0') || (c == '\t') || (c == '\n') || (c == '\r') || (c == ' ');
}

// Blanks that a format blank matches: everything but the end of the input.
bool isspace_(char c)
{
    return (c != '\0') && isblank_(c);
}

// Larger than any digit value of a supported base.
const unsigned NO_DIGIT = 255u;

// Letters are digits only in base 16.
unsigned char2int(char c, unsigned base)
{
    if ((c >= '0') && (c <= '9'))
    {
        return static_cast<unsigned>(c - '0');
    }
    if (base == 16u)
    {
        if ((c >= 'a') && (c <= 'f'))
        {
            return static_cast<unsigned>(c - 'a') + 10u;
        }
        if ((c >= 'A') && (c <= 'F'))
        {
            return static_cast<unsigned>(c - 'A') + 10u;
        }
    }
    return NO_DIGIT;
}

// Reads an integer at s: an optional '-', then "0x"/"0X" (base 16) or a leading
// '0' (base 8), else the given base, and digits up to the next blank, in
// wrap-around arithmetic (the caller keeps the width it needs). s is left at the
// blank. False when the text is no number: no digit, or a character that is no
// digit.
bool read_longint(const char*& s, unsigned base, bool bSkipBlanks, uint64_t& ruiValue)
{
    if (bSkipBlanks)
    {
        while (isspace_(*s))
        {
            ++s;
        }
    }
    bool negative = false;
    if (*s == '-')
    {
        negative = true;
        ++s;
    }
    bool digits = false;
    // A prefix overrides the base asked for: "010" reads as 8 and "0x1F" as 31, even for %d.
    if ((s[0] == '0') && ((s[1] == 'x') || (s[1] == 'X')))
    {
        base = 16u;
        s += 2;
    }
    else if (s[0] == '0')
    {
        base = 8u;
        // The leading '0' counts as a digit, so "0" alone is a valid 0, while "0x" alone has none
        // and fails.
        digits = true;
        ++s;
    }
    uint64_t value = 0;
    bool valid = true;
    // Invalid characters are still consumed, so s ends at the blank whether or not the number is
    // valid.
    while (!isblank_(*s))
    {
        const unsigned digit = char2int(*s, base);
        if (digit == NO_DIGIT)
        {
            valid = false;
        }
        else
        {
            // Negative digits are subtracted as they come: "-12" gives 0*10 - 1, then -1*10 - 2 =
            // -12 in wrap-around.
            value = value * base + (negative ? (0u - static_cast<uint64_t>(digit)) : digit);
            digits = true;
        }
        ++s;
    }
    ruiValue = value;
    return valid && digits;
}

// Reads a decimal number at s: an optional '-', digits with at most one '.', and
// an optional exponent 'e'/'E' read as an integer, up to the next blank.
bool read_double(const char*& s, double& rdValue)
{
    static const double exact_pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    while (isspace_(*s))
    {
        ++s;
    }
    bool negative = false;
    if (*s == '-')
    {
        negative = true;
        ++s;
    }
    double sum = 0.0;
    int64_t decimals = 0;
    int64_t exponent = 0;
    bool dot = false;
    bool digits = false;
    bool valid = true;
    while (valid && !isblank_(*s))
    {
        const char c = *s;
        if (c == '.')
        {
            if (dot)
            {
                valid = false;
            }
            dot = true;
            ++s;
        }
        else if ((c == 'e') || (c == 'E'))
        {
            ++s;
            uint64_t bits = 0;
            if (!read_longint(s, 10u, false, bits))
            {
                valid = false;
            }
            // The exponent is read to the next blank, so it always ends the number; its value is
            // cut to a signed 32-bit int.
            exponent = static_cast<int32_t>(static_cast<uint32_t>(bits));
        }
        else
        {
            const unsigned digit = char2int(c, 10u);
            if (digit == NO_DIGIT)
            {
                valid = false;
            }
            else
            {
                // The sum carries the sign as it grows, so "-0.5" gives -5 here.
                sum = sum * 10.0 + (negative ? -static_cast<double>(digit) : static_cast<double>(digit));
                if (dot)
                {
                    decimals++;
                }
                digits = true;
            }
            ++s;
        }
    }
    if (!valid || !digits)
    {
        return false;
    }
    // Example "1.25e2": sum 125, two decimals, exponent 2, scale 0, value 125. "-0.5" has scale
    // -1, giving -5 / 10.
    const int64_t scale = exponent - decimals;
    uint64_t steps = static_cast<uint64_t>(scale < 0 ? -scale : scale);
    double factor = 1.0;
    // Beyond 400 steps the factor is infinite: a large negative scale gives 0, a large positive
    // one gives infinity for a non-zero sum.
    if (steps > 400u)
    {
        factor = HUGE_VAL;
    }
    else
    {
        // Powers of ten up to 10^22 are exact doubles, so bigger steps go in chunks of 10^22: 50
        // steps give 1e22 * 1e22 * 1e6.
        while (steps > 22u)
        {
            factor *= 1e22;
            steps -= 22u;
        }
        factor *= exact_pow10[steps];
    }
    rdValue = (scale < 0) ? (sum / factor) : (sum * factor);
    return true;
}

enum ReadResult
{
    READ_STORED,
    READ_FAILED
};

// Performs one conversion at s, storing through the next argument.
ReadResult read_format(const char*& s, char conversion, bool bLong, va_list& arg)
{
    switch (conversion)
    {
        case 'c':
        {
            // Takes the very next character, blanks included; fails at the end of the input and
            // for %lc.
            if (bLong || (*s == '\0'))
            {
                return READ_FAILED;
            }
            *va_arg(arg, char*) = *s++;
            return READ_STORED;
        }
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        {
            const unsigned base = ((conversion == 'x') || (conversion == 'X')) ? 16u : 10u;
            uint64_t value = 0;
            if (!read_longint(s, base, true, value))
            {
                return READ_FAILED;
            }
            const bool bSigned = (conversion == 'd') || (conversion == 'i');
            // With 'l' the value is stored as long or unsigned long; without it, cut to 32 bits.
            if (bLong)
            {
                if (bSigned)
                {
                    *va_arg(arg, long*) = static_cast<long>(value);
                }
                else
                {
                    *va_arg(arg, unsigned long*) = static_cast<unsigned long>(value);
                }
            }
            else if (bSigned)
            {
                *va_arg(arg, int32_t*) = static_cast<int32_t>(static_cast<uint32_t>(value));
            }
            else
            {
                *va_arg(arg, uint32_t*) = static_cast<uint32_t>(value);
            }
            return READ_STORED;
        }
        case 'f':
        {
            double value = 0.0;
            if (!read_double(s, value))
            {
                return READ_FAILED;
            }
            // %lf stores a double, %f a float.
            if (bLong)
            {
                *va_arg(arg, double*) = value;
            }
            else
            {
                *va_arg(arg, float*) = static_cast<float>(value);
            }
            return READ_STORED;
        }
        case 's':
        {
            if (bLong)
            {
                return READ_FAILED;
            }
            // Copies the word up to the next blank, then adds a terminator.
            while (isspace_(*s))
            {
                ++s;
            }
            char* target = va_arg(arg, char*);
            while (!isblank_(*s))
            {
                *target++ = *s++;
            }
            *target = '\0';
            return READ_STORED;
        }
        default:
            return READ_FAILED;
    }
}

} // namespace

// bufsz is passed on as the buffer's length; the return is the untruncated length.
int Vok_snprintf(char* buffer, unsigned bufsz, const char* format, ...)
{
    va_list va;
    va_start(va, format);
    const int ret = vsnprintf_(buffer, bufsz, format, va);
    va_end(va);
    return ret;
}

int Vok_vsnprintf(char* buffer, unsigned bufsz, const char* format, va_list arg)
{
    return vsnprintf_(buffer, bufsz, format, arg);
}

int Vok_sscanf(const char* buffer, const char* format, ...)
{
    va_list va;
    va_start(va, format);
    const int ret = Vok_vsscanf(buffer, format, va);
    va_end(va);
    return ret;
}

int Vok_vsscanf(const char* s, const char* format, va_list arg)
{
    // -1 for a null or empty input; otherwise the number of values stored.
    if (!s || !format || (*s == '\0'))
    {
        return -1;
    }
    va_list args;
    // A local copy that read_format advances by reference, so each conversion takes the next
    // argument.
    va_copy(args, arg);
    int count = 0;
    while (*format)
    {
        const char f = *format;
        if ((f == ' ') || (f == '\t') || (f == '\r') || (f == '\n'))
        {
            // A blank in the format matches any run of blanks, also none.
            while (isspace_(*s))
            {
                ++s;
            }
            ++format;
            continue;
        }
        // Any other format character must match the input exactly, or scanning stops.
        if (f != '%')
        {
            if (*s != f)
            {
                break;
            }
            ++s;
            ++format;
            continue;
        }
        ++format;
        // "%%" matches one '%' in the input and stores nothing.
        if (*format == '%')
        {
            if (*s != '%')
            {
                break;
            }
            ++s;
            ++format;
            continue;
        }
        bool bLong = false;
        // Only one 'l' is taken.
        if (*format == 'l')
        {
            bLong = true;
            ++format;
        }
        const char conversion = *format;
        if (conversion == '\0')
        {
            break;
        }
        ++format;
        // Stops at the first failed conversion: "12 ab" with "%d %d" stores 12 and returns 1.
        if (read_format(s, conversion, bLong, args) != READ_STORED)
        {
            break;
        }
        ++count;
    }
    va_end(args);
    return count;
}
