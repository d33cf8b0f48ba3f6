/*
 * Turns StreamBuilder calls into output: XmlStreamBuilder appends one element line per value to a
 * text buffer and tracks open boundaries for indentation, while BinaryStreamBuilder appends bytes
 * to a vector, padding each value by its size and writing multi-byte values in its current byte
 * order. Every call returns the builder, so writes chain, and Bytes copies out what has been
 * built. The binary builder starts big-endian and unpadded and takes on the announced order and
 * alignment only once the header word is written, so values meant to follow the file's layout must
 * come after FileHeader.
 */
#include "zvstream/StreamBuilder.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Vok_Printf.h"

namespace zvstream
{

// ---- XML ----

StreamBuilder& XmlStreamBuilder::FileHeader(const std::string& kRootTag, uint16_t usVersion)
{
    // Opens the root element, raising the depth, and leaves it open: the caller closes it with a
    // CommentTag of "/" followed by the root tag.
    CommentTag(kRootTag);
    return Int("FileVersion", usVersion);
}

StreamBuilder& XmlStreamBuilder::CommentTag(const std::string& kTag)
{
    // A tag starting with "/" closes a boundary; the depth drops before the indent is made so the
    // closing line lines up with its opening one, and it never goes below zero on an unmatched
    // close. Example: "A" at depth 0 writes "<A>" and sets depth 1, a value then gets two spaces
    // in author layout, and "/A" returns to depth 0 and writes "</A>".
    const bool bClosing = !kTag.empty() && (kTag[0] == '/');
    if (bClosing && (m_uiDepth > 0))
    {
        --m_uiDepth;
    }
    m_kText += Indent() + "<" + kTag + ">\n";
    if (!bClosing)
    {
        ++m_uiDepth;
    }
    return *this;
}

XmlStreamBuilder& XmlStreamBuilder::Value(const std::string& kTag, const std::string& kText)
{
    // The text goes in unchanged; String and Binary escape or encode before calling this.
    m_kText += Indent() + "<" + kTag + ">" + kText + "</" + kTag + ">\n";
    return *this;
}

std::string XmlStreamBuilder::Indent() const
{
    // Only in front of a tag: the reader skips what lies between elements but
    // keeps every character of a value. Deeper levels keep the indentation of
    // the deepest indented one, so that the text grows with the file, not with
    // the square of its depth.
    const unsigned uiLevels = (m_uiDepth < cuiMaxIndentLevels) ? m_uiDepth : cuiMaxIndentLevels;
    return (m_eLayout == LAYOUT_AUTHOR) ? std::string(2 * uiLevels, ' ') : std::string();
}

XmlStreamBuilder& XmlStreamBuilder::Raw(const std::string& kText)
{
    // No indentation or line end is added.
    m_kText += kText;
    return *this;
}

StreamBuilder& XmlStreamBuilder::UByte(const std::string& kTag, uint8_t ubValue)
{
    return Value(kTag, std::to_string(ubValue));
}

StreamBuilder& XmlStreamBuilder::Byte(const std::string& kTag, int8_t bValue)
{
    return Value(kTag, std::to_string(bValue));
}

StreamBuilder& XmlStreamBuilder::UShort(const std::string& kTag, uint16_t usValue)
{
    return Value(kTag, std::to_string(usValue));
}

StreamBuilder& XmlStreamBuilder::Short(const std::string& kTag, int16_t sValue)
{
    return Value(kTag, std::to_string(sValue));
}

StreamBuilder& XmlStreamBuilder::UInt(const std::string& kTag, uint32_t uiValue)
{
    return Value(kTag, std::to_string(uiValue));
}

StreamBuilder& XmlStreamBuilder::Int(const std::string& kTag, int32_t iValue)
{
    return Value(kTag, std::to_string(iValue));
}

StreamBuilder& XmlStreamBuilder::Hex(const std::string& kTag, uint32_t uiValue)
{
    char acText[16];
    // Eight uppercase hex digits behind "0x" take 11 bytes with the NUL, so they fit the buffer;
    // 255 becomes "0x000000FF".
    std::snprintf(acText, sizeof(acText), "0x%08X", static_cast<unsigned>(uiValue));
    return Value(kTag, acText);
}

StreamBuilder& XmlStreamBuilder::Float(const std::string& kTag, float fValue)
{
    std::string kText;
    // Flat layout, a NaN, or a value with no exact text fall back to six fixed decimals, which
    // need not read back as the same float.
    if ((m_eLayout == LAYOUT_AUTHOR) && ExactFloatText(fValue, kText))
    {
        return Value(kTag, kText);
    }
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%.6f", static_cast<double>(fValue));
    return Value(kTag, acText);
}

namespace
{

// True when the XML reader's conversion of the text gives the value.
bool ReadsBack(const std::string& kText, float fValue)
{
    float fRead = 0.0f;
    // The comparison is exact float equality, so a candidate passes only when the reader's
    // rounding lands on the very same value.
    return (Vok_sscanf(kText.c_str(), "%f", &fRead) == 1) && (fRead == fValue);
}

// The value as "%.<digits>e" with the exponent's plus sign and leading zeros
// dropped: the reader takes a leading zero of the exponent for octal.
std::string ExponentText(float fValue, int iDigits)
{
    char acText[64];
    std::snprintf(acText, sizeof(acText), "%.*e", iDigits, static_cast<double>(fValue));
    std::string kText(acText);
    // Trace: 1e-8 with 0 digits prints "1e-08"; the "-" is kept and "08" becomes "8", giving
    // "1e-8", while "1e+10" becomes "1e10". The loop keeps one digit, so "e+00" becomes "e0".
    const size_t uiE = kText.find('e');
    if (uiE == std::string::npos)
    {
        return kText;
    }
    std::string kExponent = kText.substr(uiE + 1);
    std::string kSign;
    if (!kExponent.empty() && ((kExponent[0] == '+') || (kExponent[0] == '-')))
    {
        kSign = (kExponent[0] == '-') ? "-" : "";
        kExponent.erase(0, 1);
    }
    while ((kExponent.size() > 1) && (kExponent[0] == '0'))
    {
        kExponent.erase(0, 1);
    }
    return kText.substr(0, uiE) + "e" + kSign + kExponent;
}

} // namespace

bool XmlStreamBuilder::ExactFloatText(float fValue, std::string& rkText)
{
    if (std::isnan(fValue))
    {
        return false;
    }
    if (std::isinf(fValue))
    {
        // Beyond the largest float, so the conversion gives infinity.
        rkText = (fValue < 0.0f) ? "-1e39" : "1e39";
        return ReadsBack(rkText, fValue);
    }
    // Fixed notation with the fewest decimals for the usual sizes, the
    // exponent form with the fewest digits for very small and very large
    // values; the other form when the first has no exact text.
    std::vector<std::string> akFixed;
    // Candidates run from fewest to most digits (1 to 9 fixed decimals, 0 to 16 exponent digits),
    // so the first one that reads back is the shortest of its form.
    for (int iDecimals = 1; iDecimals <= 9; ++iDecimals)
    {
        char acText[64];
        std::snprintf(acText, sizeof(acText), "%.*f", iDecimals, static_cast<double>(fValue));
        akFixed.push_back(acText);
    }
    std::vector<std::string> akExponent;
    for (int iDigits = 0; iDigits <= 16; ++iDigits)
    {
        akExponent.push_back(ExponentText(fValue, iDigits));
    }
    const float fMagnitude = std::fabs(fValue);
    // Zero and magnitudes from 1e-4 up to but below 1e9 try fixed notation first; 800.0f prints
    // "800.0" at one decimal, which reads back, so the exponent list is never tried.
    const bool bFixedFirst = (fMagnitude == 0.0f) || ((fMagnitude >= 1e-4f) && (fMagnitude < 1e9f));
    for (const std::vector<std::string>* pakCandidates : {bFixedFirst ? &akFixed : &akExponent,
                                                          bFixedFirst ? &akExponent : &akFixed})
    {
        for (const std::string& rkCandidate : *pakCandidates)
        {
            if (ReadsBack(rkCandidate, fValue))
            {
                rkText = rkCandidate;
                return true;
            }
        }
    }
    // Reached only when no candidate of either form reads back.
    return false;
}

StreamBuilder& XmlStreamBuilder::Bool(const std::string& kTag, bool bValue)
{
    return Value(kTag, bValue ? "true" : "false");
}

StreamBuilder& XmlStreamBuilder::Color(const std::string& kTag, uint32_t uiColor)
{
    return Hex(kTag, uiColor);
}

StreamBuilder& XmlStreamBuilder::ColorProperty(const std::string& kTag, int32_t iProperty)
{
    return Value(kTag, std::to_string(iProperty));
}

StreamBuilder& XmlStreamBuilder::String(const std::string& kTag, const std::string& kValue)
{
    return Value(kTag, Escape(kValue));
}

StreamBuilder& XmlStreamBuilder::Binary(const std::string& kTag, const std::vector<uint8_t>& aData)
{
    return Value(kTag, Base64(aData));
}

std::vector<uint8_t> XmlStreamBuilder::Bytes() const
{
    return std::vector<uint8_t>(m_kText.begin(), m_kText.end());
}

std::string XmlStreamBuilder::Escape(const std::string& kText)
{
    std::string kOut;
    for (char c : kText)
    {
        switch (c)
        {
            // Each byte is checked alone; bytes of UTF-8 multi-byte sequences never equal these
            // ASCII characters, so they pass through unchanged.
            case '&': kOut += "&amp;"; break;
            case '<': kOut += "&lt;"; break;
            case '>': kOut += "&gt;"; break;
            case '"': kOut += "&quot;"; break;
            case '\'': kOut += "&apos;"; break;
            default: kOut += c; break;
        }
    }
    return kOut;
}

std::string XmlStreamBuilder::Base64(const std::vector<uint8_t>& aData)
{
    static const char acAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string kOut;
    size_t i = 0;
    // Each full group of three bytes becomes four characters; writing the test as i + 2 < size
    // avoids unsigned wrap on inputs shorter than three, and empty input gives an empty string.
    for (; i + 2 < aData.size(); i += 3)
    {
        const uint32_t v = (uint32_t(aData[i]) << 16) | (uint32_t(aData[i + 1]) << 8) | aData[i + 2];
        kOut += acAlphabet[(v >> 18) & 63];
        kOut += acAlphabet[(v >> 12) & 63];
        kOut += acAlphabet[(v >> 6) & 63];
        kOut += acAlphabet[v & 63];
    }
    // One leftover byte gives two characters and "==" (0x4D becomes "TQ=="); two leftover bytes
    // give three characters and "=".
    if (i + 1 == aData.size())
    {
        const uint32_t v = uint32_t(aData[i]) << 16;
        kOut += acAlphabet[(v >> 18) & 63];
        kOut += acAlphabet[(v >> 12) & 63];
        kOut += "==";
    }
    else if (i + 2 == aData.size())
    {
        const uint32_t v = (uint32_t(aData[i]) << 16) | (uint32_t(aData[i + 1]) << 8);
        kOut += acAlphabet[(v >> 18) & 63];
        kOut += acAlphabet[(v >> 12) & 63];
        kOut += acAlphabet[(v >> 6) & 63];
        kOut += "=";
    }
    return kOut;
}

// ---- binary ----

BinaryStreamBuilder::BinaryStreamBuilder(Endian_t eEndian, Alignment_t eAlignment, uint8_t ubPadByte) :
    m_eEndian(BIG), m_eAlignment(ALIGN_8BIT), m_eFileEndian(eEndian), m_eFileAlignment(eAlignment),
    m_ubPadByte(ubPadByte)
{
}

StreamBuilder& BinaryStreamBuilder::FileHeader(const std::string&, uint16_t usVersion)
{
    // Writes the announced order and alignment as the header and, through HeaderBytes, switches
    // the builder to them for every later value.
    return HeaderBytes(static_cast<uint8_t>(m_eFileEndian), static_cast<uint8_t>(m_eFileAlignment), usVersion);
}

BinaryStreamBuilder& BinaryStreamBuilder::HeaderBytes(uint8_t ubEndian, uint8_t ubAlignment, uint16_t usVersion)
{
    // The header word itself is big-endian and unpadded.
    m_aBytes.push_back(ubEndian);
    m_aBytes.push_back(ubAlignment);
    m_aBytes.push_back(static_cast<uint8_t>(usVersion >> 8));
    m_aBytes.push_back(static_cast<uint8_t>(usVersion));
    // Any endian byte other than LITTLE selects big-endian and any alignment above ALIGN_64BIT
    // selects no padding, while the header keeps the bytes exactly as given.
    m_eEndian = (ubEndian == LITTLE) ? LITTLE : BIG;
    m_eAlignment = (ubAlignment <= ALIGN_64BIT) ? static_cast<Alignment_t>(ubAlignment) : ALIGN_8BIT;
    return *this;
}

BinaryStreamBuilder& BinaryStreamBuilder::Raw(const std::vector<uint8_t>& aBytes)
{
    m_aBytes.insert(m_aBytes.end(), aBytes.begin(), aBytes.end());
    return *this;
}

StreamBuilder& BinaryStreamBuilder::CommentTag(const std::string&)
{
    // Boundaries leave no trace in the binary form.
    return *this;
}

uint32_t BinaryStreamBuilder::Padding(uint32_t uiSize) const
{
    // The padding depends only on the value's size, not on how long the output already is: under
    // 32-bit alignment a byte gets 3 pad bytes, a short 2 and an int none; under 16-bit only odd
    // sizes get one.
    switch (m_eAlignment)
    {
        case ALIGN_16BIT: return uiSize % 2;
        case ALIGN_32BIT: return (4 - uiSize % 4) % 4;
        case ALIGN_64BIT: return (8 - uiSize % 8) % 8;
        default: return 0;
    }
}

void BinaryStreamBuilder::Pad(uint32_t uiSize)
{
    // Pad bytes take the value given to the constructor.
    m_aBytes.insert(m_aBytes.end(), Padding(uiSize), m_ubPadByte);
}

void BinaryStreamBuilder::Put16(uint16_t usValue)
{
    if (m_eEndian == BIG)
    {
        m_aBytes.push_back(static_cast<uint8_t>(usValue >> 8));
        m_aBytes.push_back(static_cast<uint8_t>(usValue));
    }
    else
    {
        m_aBytes.push_back(static_cast<uint8_t>(usValue));
        m_aBytes.push_back(static_cast<uint8_t>(usValue >> 8));
    }
}

void BinaryStreamBuilder::Put32(uint32_t uiValue)
{
    for (int i = 0; i < 4; ++i)
    {
        // Big-endian shifts by 24, 16, 8, 0 and little-endian by 0, 8, 16, 24.
        const int iShift = (m_eEndian == BIG) ? (24 - 8 * i) : (8 * i);
        m_aBytes.push_back(static_cast<uint8_t>(uiValue >> iShift));
    }
}

StreamBuilder& BinaryStreamBuilder::UByte(const std::string&, uint8_t ubValue)
{
    // The pad comes in front of the value.
    Pad(1);
    m_aBytes.push_back(ubValue);
    return *this;
}

StreamBuilder& BinaryStreamBuilder::Byte(const std::string& kTag, int8_t bValue)
{
    return UByte(kTag, static_cast<uint8_t>(bValue));
}

StreamBuilder& BinaryStreamBuilder::UShort(const std::string&, uint16_t usValue)
{
    Pad(2);
    Put16(usValue);
    return *this;
}

StreamBuilder& BinaryStreamBuilder::Short(const std::string& kTag, int16_t sValue)
{
    return UShort(kTag, static_cast<uint16_t>(sValue));
}

StreamBuilder& BinaryStreamBuilder::UInt(const std::string&, uint32_t uiValue)
{
    Pad(4);
    Put32(uiValue);
    return *this;
}

StreamBuilder& BinaryStreamBuilder::Int(const std::string& kTag, int32_t iValue)
{
    return UInt(kTag, static_cast<uint32_t>(iValue));
}

StreamBuilder& BinaryStreamBuilder::Hex(const std::string& kTag, uint32_t uiValue)
{
    return UInt(kTag, uiValue);
}

StreamBuilder& BinaryStreamBuilder::Float(const std::string& kTag, float fValue)
{
    uint32_t uiBits;
    // The float's bit pattern goes out as a 32-bit int, so it follows the byte order and padding
    // of UInt.
    std::memcpy(&uiBits, &fValue, sizeof(uiBits));
    return UInt(kTag, uiBits);
}

StreamBuilder& BinaryStreamBuilder::Bool(const std::string& kTag, bool bValue)
{
    // A boolean takes a full 32-bit word, 1 or 0.
    return UInt(kTag, bValue ? 1u : 0u);
}

StreamBuilder& BinaryStreamBuilder::Color(const std::string& kTag, uint32_t uiColor)
{
    // A leading word of 0 marks a literal colour; ColorProperty writes 1 instead, then the ID.
    UInt(kTag, 0);
    return UInt(kTag, uiColor);
}

StreamBuilder& BinaryStreamBuilder::ColorProperty(const std::string& kTag, int32_t iProperty)
{
    UInt(kTag, 1);
    return Int(kTag, iProperty);
}

StreamBuilder& BinaryStreamBuilder::String(const std::string&, const std::string& kValue)
{
    // The bytes and a NUL, with the pad after the string, sized by its length plus the NUL: "ab"
    // takes 3 bytes and one pad byte under 32-bit alignment.
    m_aBytes.insert(m_aBytes.end(), kValue.begin(), kValue.end());
    m_aBytes.push_back(0);
    Pad(static_cast<uint32_t>(kValue.size() + 1));
    return *this;
}

StreamBuilder& BinaryStreamBuilder::Binary(const std::string&, const std::vector<uint8_t>& aData)
{
    // The length goes out as a padded 32-bit int ahead of the raw bytes, and the pad follows the
    // data.
    UInt("", static_cast<uint32_t>(aData.size()));
    m_aBytes.insert(m_aBytes.end(), aData.begin(), aData.end());
    Pad(static_cast<uint32_t>(aData.size()));
    return *this;
}

} // namespace zvstream
