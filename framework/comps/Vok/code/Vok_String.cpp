// Vok_String: UTF-16 text with conversions. Every scan of the own buffer is
// bounded by its quantity, and every scan of a raw source stops at the source's
// terminator, also inside a UTF-8 sequence.
#include "Vok_String.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Vok_Printf.h"

// This is the shared empty result that SubString and GetCharacterAt return, built from an empty
// literal.
const Vok_String Vok_String::ms_ckEmptyString("");

namespace
{

// GetInternalUTF16 hands out this zero unit when the string has no buffer, so callers always get a
// terminated pointer.
const unsigned short s_usEmptyUnit = 0;

// Every buffer ends with two zero bytes, which together form one UTF-16 zero unit.
const unsigned TERMINATOR_SIZE = 2;

// Buffers that could not be had since the program started.
unsigned s_uiFailedBuffers = 0;

// A byte buffer from array new, or null when the memory cannot be had.
char* NewBytes(unsigned uiBytes)
{
    // The nothrow form gives null instead of throwing; each failed request that was not for zero
    // bytes adds one to s_uiFailedBuffers, which GetFailedBuffers reports.
    char* pcBuffer = new (std::nothrow) char[uiBytes];
    if ((pcBuffer == nullptr) && (uiBytes != 0))
    {
        ++s_uiFailedBuffers;
    }
    return pcBuffer;
}

// A buffer of n units followed by a terminator, or null.
char* NewUnitBuffer(unsigned uiUnits)
{
    // For 3 units, 8 bytes are allocated and bytes 6 and 7 are zeroed; the unit bytes stay
    // uninitialised for the caller to fill.
    char* pcBuffer = NewBytes(2 * uiUnits + TERMINATOR_SIZE);
    if (pcBuffer != nullptr)
    {
        pcBuffer[2 * uiUnits] = 0;
        pcBuffer[2 * uiUnits + 1] = 0;
    }
    return pcBuffer;
}

unsigned short* Units(char* pcBuffer)
{
    return reinterpret_cast<unsigned short*>(pcBuffer);
}

// The string of the n units at pusUnits (n may be 0: terminator only).
Vok_String MakeFromUnits(const unsigned short* pusUnits, unsigned uiUnits)
{
    Vok_String kResult;
    char* pcBuffer = NewUnitBuffer(uiUnits);
    if (pcBuffer != nullptr)
    {
        if (uiUnits > 0)
        {
            // The copy is skipped for 0 units, so pusUnits is not read in that case.
            std::memcpy(pcBuffer, pusUnits, 2 * static_cast<size_t>(uiUnits));
        }
        // With bCopy false, the result takes pcBuffer over without copying it; if the allocation
        // failed, kResult stays empty.
        kResult.AssignBuffer(pcBuffer, 2 * uiUnits + TERMINATOR_SIZE, false);
    }
    return kResult;
}

// The nominal size of the UTF-8 character whose lead byte is ubLead; 0 for a
// byte that cannot begin a character.
unsigned Utf8LeadSize(unsigned char ubLead)
{
    // Continuation bytes 0x80 to 0xBF and the bytes 0xFE and 0xFF fall through every range and
    // give 0.
    if (ubLead < 0x80)
    {
        return 1;
    }
    if ((ubLead >= 0xC0) && (ubLead <= 0xDF))
    {
        return 2;
    }
    if ((ubLead >= 0xE0) && (ubLead <= 0xEF))
    {
        return 3;
    }
    if ((ubLead >= 0xF0) && (ubLead <= 0xF7))
    {
        return 4;
    }
    if ((ubLead >= 0xF8) && (ubLead <= 0xFB))
    {
        return 5;
    }
    if ((ubLead >= 0xFC) && (ubLead <= 0xFD))
    {
        return 6;
    }
    return 0;
}

// The size of the UTF-8 character at pubText (0: invalid lead byte). When the
// terminator lies inside the sequence, rbTruncated is set and the result is the
// number of bytes before the terminator. Following bytes are otherwise not
// examined.
unsigned Utf8Span(const unsigned char* pubText, bool& rbTruncated)
{
    rbTruncated = false;
    const unsigned uiSize = Utf8LeadSize(pubText[0]);
    // Example: E2 82 followed by a zero byte has a nominal size of 3, byte 2 is 0, so the result
    // is 2 with rbTruncated set.
    for (unsigned i = 1; i < uiSize; ++i)
    {
        if (pubText[i] == 0)
        {
            rbTruncated = true;
            return i;
        }
    }
    return uiSize;
}

// The code unit of a complete character of 1 to 3 bytes.
unsigned short Utf8Decode(const unsigned char* pubText, unsigned uiSize)
{
    const unsigned b = pubText[0];
    switch (uiSize)
    {
        case 1:
            return static_cast<unsigned short>(b);
        case 2:
            // Example: C3 A9 gives (0x30C0 & 0x7C0) = 0x0C0, OR 0x29, which is U+00E9.
            return static_cast<unsigned short>(((b << 6) & 0x7C0) | (pubText[1] & 0x3F));
        case 3:
            // Masking with 0xFFFF keeps only the lead byte's low 4 bits; E2 82 AC gives 0x2000 |
            // 0x080 | 0x2C = U+20AC.
            return static_cast<unsigned short>(((b << 12) & 0xFFFF) | ((pubText[1] << 6) & 0xFC0) |
                                               (pubText[2] & 0x3F));
        default:
            // Sizes 0 and 4 to 6 decode to 0, which FromUTF8 and GetCharacterUTF32 then see as an
            // end or no character.
            return 0;
    }
}

// This is unbounded: the source must contain a zero unit.
unsigned Utf16Length(const unsigned short* pusText)
{
    unsigned n = 0;
    while (pusText[n] != 0)
    {
        ++n;
    }
    return n;
}

bool IsBlank(unsigned short usUnit)
{
    // Only space and TAB count as blanks here; CR and LF do not.
    return (usUnit == ' ') || (usUnit == '\t');
}

bool IsDigit(unsigned short usUnit)
{
    return (usUnit >= '0') && (usUnit <= '9');
}

// The units of a number's text by position, 0 past its end.
class NumberText
{
public:
    NumberText(const unsigned short* pusUnits, unsigned uiLength) : m_pusUnits(pusUnits), m_uiLength(uiLength) {}

    // A position past the length reads as 0, so the parsers treat the end of the buffer like a
    // terminator.
    unsigned short operator()(unsigned i) const { return (i < m_uiLength) ? m_pusUnits[i] : 0; }

    // Skips the blanks and the sign in front of the digits; returns the position
    // after them and sets rbNegative when the sign was '-'.
    unsigned SkipBlanksAndSign(bool& rbNegative) const
    {
        unsigned i = 0;
        while (IsBlank((*this)(i)))
        {
            ++i;
        }
        // Only one sign is skipped; in "--5" the second '-' stops the digit loop.
        rbNegative = ((*this)(i) == '-');
        if (rbNegative || ((*this)(i) == '+'))
        {
            ++i;
        }
        return i;
    }

private:
    const unsigned short* m_pusUnits;
    unsigned m_uiLength;
};

// Converts pcSource of eFormat into rkTarget without a length limit.
void ConvertFrom(Vok_String& rkTarget, const char* pcSource, Vok_String::eStringFormat_t eFormat)
{
    switch (eFormat)
    {
        case Vok_String::eUTF8:
            rkTarget.FromUTF8(reinterpret_cast<const unsigned char*>(pcSource));
            break;
        case Vok_String::eUTF16:
            rkTarget.FromUTF16(reinterpret_cast<const unsigned short*>(pcSource));
            break;
        case Vok_String::eASCII:
        default:
            rkTarget.FromASCII(pcSource);
            break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and assignment

Vok_String::Vok_String(const char* pcString, unsigned uiLength, eStringFormat_t eFormat) : m_acData()
{
    if (pcString == nullptr)
    {
        // A null source leaves the string empty.
        return;
    }
    // A length of 0 means the whole source up to its terminator, handled by the conversion at the
    // end.
    if (uiLength != 0)
    {
        // The byte extent of the first uiLength characters, never past the
        // source's terminator.
        unsigned uiExtent = 0;
        if (eFormat == eUTF8)
        {
            // This counts uiLength UTF-8 characters as bytes; an invalid lead byte gives 0, which
            // sends control to the full conversion below.
            uiExtent = CharacterIndexToByteIndex(pcString, uiLength, eUTF8);
        }
        else if (eFormat == eUTF16)
        {
            const unsigned short* pusSource = reinterpret_cast<const unsigned short*>(pcString);
            unsigned n = 0;
            while ((n < uiLength) && (pusSource[n] != 0))
            {
                ++n;
            }
            // Each UTF-16 unit is 2 bytes, so 4 units give an extent of 8.
            uiExtent = 2 * n;
        }
        else
        {
            while ((uiExtent < uiLength) && (pcString[uiExtent] != 0))
            {
                ++uiExtent;
            }
        }
        // An extent of 0 (empty source or invalid UTF-8) falls back to converting the whole
        // source.
        if (uiExtent != 0)
        {
            char* pcTemp = NewBytes(uiExtent + TERMINATOR_SIZE);
            if (pcTemp == nullptr)
            {
                return;
            }
            std::memcpy(pcTemp, pcString, uiExtent);
            // Two zero bytes end the copy in all three formats, so each converter stops exactly at
            // the extent.
            pcTemp[uiExtent] = 0;
            pcTemp[uiExtent + 1] = 0;
            ConvertFrom(*this, pcTemp, eFormat);
            // The converters copy into the string's own buffer, so the temporary copy can be freed
            // right away.
            delete[] pcTemp;
            return;
        }
    }
    ConvertFrom(*this, pcString, eFormat);
}

Vok_String::Vok_String(const unsigned short* pwcString, unsigned uiLength)
    : Vok_String(reinterpret_cast<const char*>(pwcString), uiLength, eUTF16)
{
}

Vok_String::Vok_String(const Vok_String& rkString) : m_acData()
{
    *this = rkString;
}

Vok_String::Vok_String(char cData, int iSize) : m_acData()
{
    // A negative or zero count gives an empty text that still has its terminator.
    const unsigned uiCount = (iSize > 0) ? static_cast<unsigned>(iSize) : 0u;
    char* pcBuffer = NewUnitBuffer(uiCount);
    if (pcBuffer == nullptr)
    {
        return;
    }
    unsigned short* pusUnits = Units(pcBuffer);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        // Going through unsigned char maps bytes of 0x80 and above to units U+0080 to U+00FF
        // instead of sign-extending them.
        pusUnits[i] = static_cast<unsigned char>(cData);
    }
    m_acData.AssignBuffer(pcBuffer, 2 * uiCount + TERMINATOR_SIZE);
}

Vok_String::Vok_String(const int& iNumber) : m_acData()
{
    FromInt(iNumber);
}

Vok_String::Vok_String(const unsigned& uiNumber) : m_acData()
{
    FromUInt(uiNumber);
}

Vok_String::Vok_String(const float& fNumber, const unsigned char& ubNumberOfDecimals) : m_acData()
{
    FromFloat(fNumber, ubNumberOfDecimals);
}

Vok_String::Vok_String(const void* pAddress) : m_acData()
{
    FromPointer(pAddress);
}

Vok_String::~Vok_String()
{
}

Vok_String& Vok_String::operator=(const Vok_String& rkString)
{
    if (&rkString == this)
    {
        // On self-assignment the buffer is kept as it is.
        return *this;
    }
    const Vok_UInt uiQuantity = rkString.m_acData.GetQuantity();
    // A source without a buffer makes this string empty too.
    if (uiQuantity == 0)
    {
        Empty();
        return *this;
    }
    char* pcBuffer = NewBytes(uiQuantity);
    if (pcBuffer == nullptr)
    {
        // When the allocation fails, the target is emptied rather than keeping its old text.
        Empty();
        return *this;
    }
    // The whole quantity is copied, terminator included.
    std::memcpy(pcBuffer, rkString.m_acData.GetArray(), uiQuantity);
    m_acData.AssignBuffer(pcBuffer, uiQuantity);
    return *this;
}

unsigned Vok_String::FromASCII(const char* pcString)
{
    if (pcString == nullptr)
    {
        Empty();
        return 0;
    }
    // The source must be NUL-terminated; each byte becomes one unit.
    const unsigned uiCount = static_cast<unsigned>(std::strlen(pcString));
    char* pcBuffer = NewUnitBuffer(uiCount);
    if (pcBuffer == nullptr)
    {
        Empty();
        return 0;
    }
    unsigned short* pusUnits = Units(pcBuffer);
    for (unsigned i = 0; i < uiCount; ++i)
    {
        pusUnits[i] = static_cast<unsigned char>(pcString[i]);
    }
    m_acData.AssignBuffer(pcBuffer, 2 * uiCount + TERMINATOR_SIZE);
    // The result is the number of bytes stored without the terminator: "abc" gives 6.
    return 2 * uiCount;
}

unsigned Vok_String::FromUTF8(const unsigned char* pubString)
{
    if (pubString == nullptr)
    {
        Empty();
        return 0;
    }

    // Counting pass: an invalid lead byte anywhere gives the empty text; a
    // sequence cut off by the terminator ends the text without the partial
    // character; characters of 4 to 6 bytes are not stored; a zero unit ends
    // the stored text.
    unsigned uiCount = 0;
    bool bEnded = false;
    bool bInvalid = false;
    for (const unsigned char* p = pubString; *p != 0;)
    {
        bool bTruncated = false;
        const unsigned uiSize = Utf8Span(p, bTruncated);
        if (bTruncated)
        {
            break;
        }
        if (uiSize == 0)
        {
            bInvalid = true;
            break;
        }
        // After a zero unit (for example C0 80, which decodes to 0), the rest is still walked so
        // that a later invalid lead byte is found, but nothing more is counted.
        if (!bEnded && (uiSize <= 3))
        {
            if (Utf8Decode(p, uiSize) == 0)
            {
                bEnded = true;
            }
            else
            {
                ++uiCount;
            }
        }
        p += uiSize;
    }
    if (bInvalid)
    {
        // An invalid lead byte anywhere, even after a zero unit, leaves only the terminator.
        uiCount = 0;
    }

    char* pcBuffer = NewUnitBuffer(uiCount);
    if (pcBuffer == nullptr)
    {
        Empty();
        return 0;
    }
    unsigned short* pusUnits = Units(pcBuffer);
    unsigned uiStored = 0;
    // The same walk as the counting pass; characters of 4 to 6 bytes are stepped over. All counted
    // characters come before any cut-off sequence, so the loop stops before reaching one.
    for (const unsigned char* p = pubString; uiStored < uiCount;)
    {
        bool bTruncated = false;
        const unsigned uiSize = Utf8Span(p, bTruncated);
        if (uiSize <= 3)
        {
            pusUnits[uiStored++] = Utf8Decode(p, uiSize);
        }
        p += uiSize;
    }
    m_acData.AssignBuffer(pcBuffer, 2 * uiCount + TERMINATOR_SIZE);
    // Example: "h" followed by C3 A9 stores 2 units and returns 4.
    return 2 * uiCount;
}

unsigned Vok_String::FromUTF16(const unsigned short* pwcString)
{
    if (pwcString == nullptr)
    {
        Empty();
        return 0;
    }
    // The count stops at the first zero unit.
    const unsigned uiCount = Utf16Length(pwcString);
    char* pcBuffer = NewUnitBuffer(uiCount);
    if (pcBuffer == nullptr)
    {
        Empty();
        return 0;
    }
    std::memcpy(pcBuffer, pwcString, 2 * static_cast<size_t>(uiCount));
    m_acData.AssignBuffer(pcBuffer, 2 * uiCount + TERMINATOR_SIZE);
    return 2 * uiCount;
}

void Vok_String::FromInt(const int& iNumber)
{
    char acBuffer[50];
    // 50 bytes hold the decimal text of any int with its sign.
    Vok_snprintf(acBuffer, sizeof(acBuffer), "%d", iNumber);
    FromASCII(acBuffer);
}

void Vok_String::FromUInt(const unsigned& uiNumber)
{
    char acBuffer[50];
    Vok_snprintf(acBuffer, sizeof(acBuffer), "%u", uiNumber);
    FromASCII(acBuffer);
}

void Vok_String::FromFloat(const float& fNumber, const unsigned& uiNumberOfDecimals)
{
    // Values beyond about plus or minus 3.402e38, infinities included, give this message text
    // instead of a number.
    if ((fNumber > 3.402e38f) || (fNumber < -3.402e38f))
    {
        FromASCII("Number not within boundary ]-3.402E38,3.402E38[");
        return;
    }
    // More than 6 decimals is clamped: a request for 9 prints 6.
    const int iDecimals = (uiNumberOfDecimals > 6u) ? 6 : static_cast<int>(uiNumberOfDecimals);
    // The largest float has 39 digits: with sign, point and 6 decimals it fits.
    char acBuffer[50];
    // The float is widened to double because the variadic %f reads a double.
    Vok_snprintf(acBuffer, sizeof(acBuffer), "%.*f", iDecimals, static_cast<double>(fNumber));
    FromASCII(acBuffer);
}

void Vok_String::FromPointer(const void* pAddress)
{
    char acBuffer[20];
    // The 20 bytes hold up to 16 hexadecimal digits and the NUL.
    Vok_snprintf(acBuffer, sizeof(acBuffer), "%p", pAddress);
    FromASCII(acBuffer);
}

void Vok_String::AssignBuffer(char* pcString, unsigned uiByteSize, bool bCopy)
{
    char* pcOwn = m_acData.GetArray();
    // A pointer to this string's own array is treated like a copy, so the new buffer is filled
    // before the old one is replaced.
    const bool bOwn = (pcString != nullptr) && (pcString == pcOwn);
    if (bCopy || bOwn)
    {
        if (uiByteSize == 0)
        {
            Empty();
            return;
        }
        char* pcBuffer = NewBytes(uiByteSize);
        if (pcBuffer == nullptr)
        {
            Empty();
            return;
        }
        std::memset(pcBuffer, 0, uiByteSize);
        if (bOwn)
        {
            const Vok_UInt uiQuantity = m_acData.GetQuantity();
            // At most the old quantity is copied: growing 6 bytes to 10 copies 6 and leaves 4 zero
            // bytes.
            std::memcpy(pcBuffer, pcOwn, (uiQuantity < uiByteSize) ? uiQuantity : uiByteSize);
        }
        else if (pcString != nullptr)
        {
            std::memcpy(pcBuffer, pcString, uiByteSize);
        }
        m_acData.AssignBuffer(pcBuffer, uiByteSize);
    }
    else if (pcString != nullptr)
    {
        if (uiByteSize == 0)
        {
            // Nothing to hold: the handed-over array is not kept.
            delete[] pcString;
            Empty();
            return;
        }
        m_acData.AssignBuffer(pcString, uiByteSize);
    }
    else
    {
        // A null source with a size gives a zero-filled buffer of that size, which is an empty
        // text with room.
        Empty();
        if (uiByteSize != 0)
        {
            char* pcBuffer = NewBytes(uiByteSize);
            if (pcBuffer != nullptr)
            {
                std::memset(pcBuffer, 0, uiByteSize);
                m_acData.AssignBuffer(pcBuffer, uiByteSize);
            }
        }
    }
}

void Vok_String::Empty()
{
    // A quantity of 0 means no buffer; GetLength and GetSize then give 0, and GetInternalUTF16
    // returns the static zero unit.
    m_acData.SetQuantity(0, false);
}

// ---------------------------------------------------------------------------
// Conversion out

namespace
{

// The units of the text up to the first zero unit, never past the buffer.
unsigned TextUnits(const Vok_String& rkString)
{
    const unsigned short* pusUnits = rkString.GetInternalUTF16();
    const unsigned uiLength = rkString.GetLength();
    unsigned n = 0;
    // The walk is bounded by GetLength, so a buffer without a zero unit is not overrun; it stops
    // early at an embedded zero unit.
    while ((n < uiLength) && (pusUnits[n] != 0))
    {
        ++n;
    }
    return n;
}

} // namespace

unsigned Vok_String::ToUTF16(unsigned short* pcDest) const
{
    // pcDest must hold the units plus one; the result is the byte count without the terminator.
    const unsigned uiUnits = TextUnits(*this);
    if (pcDest != nullptr)
    {
        if (uiUnits > 0)
        {
            std::memcpy(pcDest, GetInternalUTF16(), 2 * static_cast<size_t>(uiUnits));
        }
        // The terminator is written even for an empty text.
        pcDest[uiUnits] = 0;
    }
    return 2 * uiUnits;
}

unsigned Vok_String::ToUTF8(unsigned char* pcDest) const
{
    const unsigned short* pusUnits = GetInternalUTF16();
    const unsigned uiUnits = TextUnits(*this);

    unsigned uiCount = 0;
    for (unsigned i = 0; i < uiUnits; ++i)
    {
        const unsigned u = pusUnits[i];
        // Units in the surrogate range add no bytes and are skipped, so characters beyond U+FFFF
        // are lost.
        if ((u >= cuiSurrogateBegin) && (u <= cuiSurrogateEnd))
        {
            continue;
        }
        // Example: 'A' takes 1 byte, U+00E9 takes 2 and U+20AC takes 3.
        uiCount += (u < 0x80) ? 1u : ((u < 0x800) ? 2u : 3u);
    }
    if (pcDest == nullptr)
    {
        return uiCount;
    }

    unsigned uiPos = 0;
    for (unsigned i = 0; i < uiUnits; ++i)
    {
        const unsigned u = pusUnits[i];
        if ((u >= cuiSurrogateBegin) && (u <= cuiSurrogateEnd))
        {
            // This notice goes to standard output only in the filling pass; the sizing call with a
            // null pcDest prints nothing.
            std::puts("Surrogate detected and skipped!");
            continue;
        }
        if (u < 0x80)
        {
            pcDest[uiPos++] = static_cast<unsigned char>(u);
        }
        else if (u < 0x800)
        {
            // Example: U+00E9 gives 0xC0|0x03 = C3, then 0x80|0x29 = A9.
            pcDest[uiPos++] = static_cast<unsigned char>(0xC0 | (u >> 6));
            pcDest[uiPos++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
        else
        {
            pcDest[uiPos++] = static_cast<unsigned char>(0xE0 | (u >> 12));
            pcDest[uiPos++] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            pcDest[uiPos++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
    // The terminator is written but not counted in the result.
    pcDest[uiPos] = 0;
    return uiCount;
}

unsigned Vok_String::ToASCII(char* pcDest) const
{
    const unsigned short* pusUnits = GetInternalUTF16();
    const unsigned uiUnits = TextUnits(*this);
    unsigned uiCount = 0;
    for (unsigned i = 0; i < uiUnits; ++i)
    {
        // Units above 0xFF are dropped, not replaced, so the output can be shorter than the text.
        if (pusUnits[i] <= 0xFF)
        {
            if (pcDest != nullptr)
            {
                pcDest[uiCount] = static_cast<char>(pusUnits[i]);
            }
            ++uiCount;
        }
    }
    if (pcDest != nullptr)
    {
        pcDest[uiCount] = 0;
    }
    return uiCount;
}

unsigned short* Vok_String::ToUTF16_Alloc() const
{
    // GetLength()+1 units always hold TextUnits and the terminator; the caller owns the array and
    // frees it with delete[].
    unsigned short* pusResult = new (std::nothrow) unsigned short[GetLength() + 1];
    if (pusResult != nullptr)
    {
        ToUTF16(pusResult);
    }
    return pusResult;
}

unsigned char* Vok_String::ToUTF8_Alloc() const
{
    // A sizing pass with a null destination gives the byte count; one more byte holds the
    // terminator.
    unsigned char* pubResult = new (std::nothrow) unsigned char[ToUTF8(nullptr) + 1];
    if (pubResult != nullptr)
    {
        ToUTF8(pubResult);
    }
    return pubResult;
}

char* Vok_String::ToASCII_Alloc() const
{
    char* pcResult = new (std::nothrow) char[ToASCII(nullptr) + 1];
    if (pcResult != nullptr)
    {
        ToASCII(pcResult);
    }
    return pcResult;
}

bool Vok_String::ToInt(int& iRetVal) const
{
    iRetVal = 0;
    if (m_acData.GetQuantity() == 0)
    {
        return false;
    }
    const NumberText at(GetInternalUTF16(), GetLength());
    bool bNegative = false;
    unsigned i = at.SkipBlanksAndSign(bNegative);
    // The sign is applied to each digit, so "-2147483648" reaches INT32_MIN without first passing
    // the positive limit.
    const int64_t iSign = bNegative ? -1 : 1;
    int64_t iValue = 0;
    while (IsDigit(at(i)))
    {
        iValue = iValue * 10 + iSign * static_cast<int64_t>(at(i) - '0');
        // Keeps the 32-bit two's complement of what was read so far.
        iRetVal = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(iValue)));
        if ((iValue > INT32_MAX) || (iValue < INT32_MIN))
        {
            // The parse stops with false at the first digit that takes the value out of the 32-bit
            // range.
            return false;
        }
        ++i;
    }
    // Any character after the digits gives false: "12a" returns false with iRetVal already 12.
    return at(i) == 0;
}

bool Vok_String::ToFloat(float& fRetVal) const
{
    fRetVal = 0.0f;
    if (m_acData.GetQuantity() == 0)
    {
        return false;
    }
    const NumberText at(GetInternalUTF16(), GetLength());
    bool bNegative = false;
    unsigned i = at.SkipBlanksAndSign(bNegative);
    const float fSign = bNegative ? -1.0f : 1.0f;
    float fValue = 0.0f;
    while (IsDigit(at(i)))
    {
        fValue = fValue * 10.0f + static_cast<float>(at(i) - '0');
        ++i;
    }
    // Both '.' and ',' are taken as the decimal separator.
    if ((at(i) == '.') || (at(i) == ','))
    {
        ++i;
        // Each fractional digit is weighted by a falling power of 0.1f: "1.25" adds 1, 0.2 and
        // 0.05, with float rounding.
        float fScale = 0.1f;
        while (IsDigit(at(i)))
        {
            fValue += static_cast<float>(at(i) - '0') * fScale;
            fScale *= 0.1f;
            ++i;
        }
    }
    if (at(i) == 0)
    {
        // The sign is applied only when the whole text parsed.
        fRetVal = fSign * fValue;
        return true;
    }
    fRetVal = fValue;
    return false;
}

const unsigned short* Vok_String::GetInternalUTF16() const
{
    // With no buffer or one shorter than a terminator, the static zero unit is returned.
    if (m_acData.GetQuantity() < TERMINATOR_SIZE)
    {
        return &s_usEmptyUnit;
    }
    return reinterpret_cast<const unsigned short*>(m_acData.GetArray());
}

const unsigned char* Vok_String::GetInternalUTF8() const
{
    std::fputs("Vok_String::GetInternalUTF8: the internal format is UTF-16\n", stderr);
    // The storage is UTF-16 only, so there is no internal UTF-8 form; every call aborts the
    // program.
    std::abort();
}

const char* Vok_String::GetInternalASCII() const
{
    std::fputs("Vok_String::GetInternalASCII: the internal format is UTF-16\n", stderr);
    std::abort();
}

// ---------------------------------------------------------------------------
// Measures and comparison

unsigned Vok_String::GetFailedBuffers()
{
    return s_uiFailedBuffers;
}

unsigned Vok_String::GetLength() const
{
    const Vok_UInt uiQuantity = m_acData.GetQuantity();
    // Example: a quantity of 8 gives (8 - 2) / 2 = 3 units.
    return (uiQuantity < TERMINATOR_SIZE) ? 0u : (uiQuantity - TERMINATOR_SIZE) / 2;
}

unsigned Vok_String::GetSize() const
{
    const Vok_UInt uiQuantity = m_acData.GetQuantity();
    return (uiQuantity < TERMINATOR_SIZE) ? 0u : uiQuantity - TERMINATOR_SIZE;
}

bool Vok_String::operator==(const Vok_String& rkString) const
{
    const unsigned uiSize = GetSize();
    if (uiSize != rkString.GetSize())
    {
        return false;
    }
    // The comparison is byte for byte over the text's size, embedded zero units included.
    return (uiSize == 0) || (std::memcmp(GetArray(), rkString.GetArray(), uiSize) == 0);
}

bool Vok_String::operator<(const Vok_String& rkString) const
{
    const unsigned uiSizeA = GetSize();
    const unsigned uiSizeB = rkString.GetSize();
    const unsigned uiCommon = (uiSizeA < uiSizeB) ? uiSizeA : uiSizeB;
    if (uiCommon > 0)
    {
        // The order follows the raw bytes of the units; with equal common bytes, the shorter text
        // sorts first.
        const int iResult = std::memcmp(GetArray(), rkString.GetArray(), uiCommon);
        if (iResult != 0)
        {
            return iResult < 0;
        }
    }
    return uiSizeA < uiSizeB;
}

bool Vok_String::operator>(const Vok_String& rkString) const
{
    return rkString < *this;
}

// ---------------------------------------------------------------------------
// Search and cut

unsigned Vok_String::Find(const Vok_String& kToFind, const unsigned& uiOffset, bool bBackwards) const
{
    const unsigned uiLength = GetLength();
    const unsigned uiNeedle = kToFind.GetLength();
    // An empty needle, a needle longer than the text, or an offset at or past the end gives
    // notfound.
    if ((uiLength == 0) || (uiNeedle == 0) || (uiNeedle > uiLength) || (uiOffset >= uiLength))
    {
        return notfound;
    }
    const unsigned short* pusText = GetInternalUTF16();
    const unsigned short* pusNeedle = kToFind.GetInternalUTF16();
    // uiLast is the last start position at which the needle still fits.
    const unsigned uiLast = uiLength - uiNeedle;
    auto matches = [&](unsigned p) {
        return std::memcmp(pusText + p, pusNeedle, 2 * static_cast<size_t>(uiNeedle)) == 0;
    };
    if (!bBackwards)
    {
        for (unsigned p = uiOffset; p <= uiLast; ++p)
        {
            if (matches(p))
            {
                return p;
            }
        }
        return notfound;
    }
    // The backward scan starts at min(offset, last) and checks p == 0 before decrementing, so the
    // unsigned index never wraps; with length 10, needle 3 and offset 9 it starts at 7.
    for (unsigned p = (uiOffset < uiLast) ? uiOffset : uiLast;; --p)
    {
        if (matches(p))
        {
            return p;
        }
        if (p == 0)
        {
            break;
        }
    }
    return notfound;
}

Vok_String Vok_String::SubString(unsigned uiStartPos, unsigned uiChars, unsigned long utf32UntilChar) const
{
    const unsigned uiLength = GetLength();
    if ((uiLength == 0) || (uiStartPos >= uiLength))
    {
        return ms_ckEmptyString;
    }
    // A count of 0, or one that reaches past the end, takes the rest of the text.
    if ((uiChars == 0) || (uiChars >= uiLength - uiStartPos))
    {
        uiChars = uiLength - uiStartPos;
    }
    const unsigned short* pusText = GetInternalUTF16() + uiStartPos;
    unsigned uiTaken = 0;
    // The scan stops before the first unit equal to utf32UntilChar, which is left out; values
    // above 0xFFFF never match.
    while ((uiTaken < uiChars) && (pusText[uiTaken] != utf32UntilChar))
    {
        ++uiTaken;
    }
    if (uiTaken == 0)
    {
        // When the stop character is at the start, the shared empty string is returned.
        return ms_ckEmptyString;
    }
    return MakeFromUnits(pusText, uiTaken);
}

unsigned Vok_String::CutString(unsigned uiLength, Vok_String* pResultStr, Vok_String* pRestStr,
                               unsigned long utf32UntilChar)
{
    if (m_acData.GetQuantity() == 0)
    {
        return 0;
    }
    const unsigned uiTextLength = GetLength();
    unsigned uiCut = (uiLength > uiTextLength) ? uiTextLength : uiLength;
    const unsigned short* pusText = GetInternalUTF16();
    if (utf32UntilChar != 0)
    {
        // With a stop character, the cut moves back to just after its last occurrence within
        // uiLength: for "ab cd ef" and 6 with ' ', the parts are "ab cd " and "ef". With none
        // found, the cut is 0 and everything goes to the rest.
        while ((uiCut > 0) && (pusText[uiCut - 1] != utf32UntilChar))
        {
            --uiCut;
        }
    }
    // Both parts come from the text as it was before the call, also when this
    // string is one of the targets.
    Vok_String kResult = MakeFromUnits(pusText, uiCut);
    Vok_String kRest = MakeFromUnits(pusText + uiCut, uiTextLength - uiCut);
    if (pResultStr != nullptr)
    {
        *pResultStr = kResult;
    }
    if (pRestStr != nullptr)
    {
        *pRestStr = kRest;
    }
    // The result is the byte size of the first part; this string changes only when it is itself
    // one of the targets.
    return 2 * uiCut;
}

Vok_String Vok_String::GetCharacterAt(unsigned uiIndex) const
{
    if (uiIndex >= GetLength())
    {
        return ms_ckEmptyString;
    }
    // Exactly one unit is taken, so a surrogate half comes out on its own.
    return MakeFromUnits(GetInternalUTF16() + uiIndex, 1);
}

// ---------------------------------------------------------------------------
// Concatenation

namespace
{

// A new buffer of a's bytes, b's bytes and a terminator (ruiQuantity bytes), or
// null. b may be a itself.
char* JoinBuffers(const Vok_String& rkA, const Vok_String& rkB, unsigned& ruiQuantity)
{
    const unsigned uiSizeA = rkA.GetSize();
    const unsigned uiSizeB = rkB.GetSize();
    // Example: sizes 4 and 6 give a quantity of 12.
    ruiQuantity = uiSizeA + uiSizeB + TERMINATOR_SIZE;
    char* pcBuffer = NewBytes(ruiQuantity);
    if (pcBuffer != nullptr)
    {
        if (uiSizeA > 0)
        {
            std::memcpy(pcBuffer, rkA.GetArray(), uiSizeA);
        }
        if (uiSizeB > 0)
        {
            std::memcpy(pcBuffer + uiSizeA, rkB.GetArray(), uiSizeB);
        }
        pcBuffer[uiSizeA + uiSizeB] = 0;
        pcBuffer[uiSizeA + uiSizeB + 1] = 0;
    }
    return pcBuffer;
}

} // namespace

Vok_String Vok_String::operator+(const Vok_String& rkString) const
{
    // When one side is empty, a copy of the other is returned.
    if (m_acData.GetQuantity() == 0)
    {
        return rkString;
    }
    if (rkString.m_acData.GetQuantity() == 0)
    {
        return *this;
    }
    Vok_String kResult;
    unsigned uiQuantity = 0;
    char* pcBuffer = JoinBuffers(*this, rkString, uiQuantity);
    if (pcBuffer != nullptr)
    {
        // If the allocation fails, the result is empty.
        kResult.m_acData.AssignBuffer(pcBuffer, uiQuantity);
    }
    return kResult;
}

Vok_String Vok_String::operator+(const char* pcString) const
{
    return *this + Vok_String(pcString);
}

Vok_String operator+(const char* pcString, const Vok_String& rkString)
{
    return Vok_String(pcString) + rkString;
}

Vok_String& Vok_String::operator+=(const Vok_String& rkString)
{
    if (rkString.m_acData.GetQuantity() == 0)
    {
        return *this;
    }
    if (m_acData.GetQuantity() == 0)
    {
        // An empty string takes a copy of the operand.
        return *this = rkString;
    }
    // The operand may be this string: both are read before the old buffer goes.
    unsigned uiQuantity = 0;
    char* pcBuffer = JoinBuffers(*this, rkString, uiQuantity);
    if (pcBuffer != nullptr)
    {
        // If the allocation fails, this string keeps its old text.
        m_acData.AssignBuffer(pcBuffer, uiQuantity);
    }
    return *this;
}

Vok_String& Vok_String::operator+=(const char* pcString)
{
    return *this += Vok_String(pcString);
}

// ---------------------------------------------------------------------------
// Raw sources

unsigned Vok_String::GetCharacterSize(const char* pcString, eStringFormat_t eFormat)
{
    if (pcString == nullptr)
    {
        return 0;
    }
    if (eFormat == eUTF16)
    {
        // UTF-16 always gives 2, without reading the source.
        return 2;
    }
    if (eFormat == eUTF8)
    {
        bool bTruncated = false;
        const unsigned uiSize = Utf8Span(reinterpret_cast<const unsigned char*>(pcString), bTruncated);
        // A cut-off sequence gives 0, the same as an invalid lead byte.
        return bTruncated ? 0u : uiSize;
    }
    return 1;
}

Vok_UTF32 Vok_String::GetCharacterUTF32(const char* pcString, eStringFormat_t eFormat)
{
    if (pcString == nullptr)
    {
        return 0;
    }
    if (eFormat == eUTF16)
    {
        // One unit is read; the halves of a surrogate pair are not combined.
        return *reinterpret_cast<const unsigned short*>(pcString);
    }
    if (eFormat == eUTF8)
    {
        bool bTruncated = false;
        const unsigned char* pubText = reinterpret_cast<const unsigned char*>(pcString);
        const unsigned uiSize = Utf8Span(pubText, bTruncated);
        if (bTruncated)
        {
            return 0;
        }
        // Characters of 4 to 6 bytes and invalid lead bytes decode to 0.
        return Utf8Decode(pubText, uiSize);
    }
    return static_cast<unsigned char>(*pcString);
}

unsigned Vok_String::CharacterIndexToByteIndex(const char* pcString, unsigned uiIndex,
                                               eStringFormat_t eFormat) const
{
    // For UTF-16 and ASCII the byte index is pure arithmetic, without reading pcString.
    if (eFormat == eUTF16)
    {
        return 2 * uiIndex;
    }
    if (eFormat != eUTF8)
    {
        return uiIndex;
    }
    if (pcString == nullptr)
    {
        return 0;
    }
    const unsigned char* pubText = reinterpret_cast<const unsigned char*>(pcString);
    unsigned uiBytes = 0;
    for (unsigned i = 0; (i < uiIndex) && (pubText[uiBytes] != 0); ++i)
    {
        bool bTruncated = false;
        const unsigned uiSize = Utf8Span(pubText + uiBytes, bTruncated);
        if (uiSize == 0)
        {
            // An invalid lead byte makes the whole result 0.
            return 0;
        }
        uiBytes += uiSize;
        if (bTruncated)
        {
            // A cut-off sequence counts the bytes before the terminator and stops: "a" followed by
            // C3 and index 2 gives 1 + 1 = 2.
            break;
        }
    }
    return uiBytes;
}
