/*
 * Holds a tagged value: m_eType names its kind, numeric, character and pointer kinds live in the
 * union m_BaseTypeValue, and text lives in m_kStringValue. Every constructor zeroes the union
 * first, so a kind narrower than 32 bits leaves the upper bytes zero. Most conversions pass
 * through ToInt32, ToUInt32 or ToFloat32, and ConvertTo rebuilds the union from them. The
 * comparison operators pick the conversion from the left operand's kind. The streaming methods
 * write the kind and then one value, and read them back in the same order.
 */
#include "GUIValue.h"

#include <cmath>
#include <cstring>

#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_Printf.h"

const Vok_String CGUIValue::ms_TrueString("true");
const Vok_String CGUIValue::ms_FalseString("false");

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/GUIValue";

// Float to signed 32 bits, truncated towards zero; values beyond the range
// saturate and NaN gives 0, so that every input has a defined result.
Vok_Int TruncateToInt32(double dValue)
{
    if (std::isnan(dValue))
    {
        return 0;
    }
    if (dValue >= 2147483647.0)
    {
        return 2147483647;
    }
    if (dValue <= -2147483648.0)
    {
        return static_cast<Vok_Int>(-2147483647 - 1);
    }
    return static_cast<Vok_Int>(dValue);
}

// Float to unsigned 32 bits, truncated towards zero; negative values and NaN give
// 0, values beyond the range saturate.
Vok_UInt TruncateToUInt32(double dValue)
{
    if (std::isnan(dValue) || dValue <= 0.0)
    {
        return 0;
    }
    if (dValue >= 4294967295.0)
    {
        return 0xFFFFFFFFu;
    }
    return static_cast<Vok_UInt>(dValue);
}

// "0x" and the lower-case hexadecimal digits without leading zeros; zero gives
// "0x00000000".
Vok_String FormatHex(uint64_t ulValue)
{
    if (ulValue == 0)
    {
        return Vok_String("0x00000000");
    }
    char acDigits[2 + 16 + 1];
    char acReversed[16];
    unsigned uiCount = 0;
    while (ulValue != 0)
    {
        acReversed[uiCount++] = "0123456789abcdef"[ulValue & 0xF];
        ulValue >>= 4;
    }
    acDigits[0] = '0';
    acDigits[1] = 'x';
    for (unsigned i = 0; i < uiCount; ++i)
    {
        acDigits[2 + i] = acReversed[uiCount - 1 - i];
    }
    acDigits[2 + uiCount] = '\0';
    return Vok_String(acDigits);
}

} // namespace

// The default value is the integer 0.
CGUIValue::CGUIValue() : CGUIStreamableObject(), m_eType(VOK_INT), m_kStringValue()
{
    ClearUnion();
}

CGUIValue::CGUIValue(bool bValue) : CGUIStreamableObject(), m_eType(VOK_BOOL), m_kStringValue()
{
    ClearUnion();
    m_BaseTypeValue.boolValue = bValue;
}

CGUIValue::CGUIValue(int iValue) : CGUIStreamableObject(), m_eType(VOK_INT), m_kStringValue()
{
    ClearUnion();
    m_BaseTypeValue.iValue = iValue;
}

CGUIValue::CGUIValue(unsigned int uiValue) : CGUIStreamableObject(), m_eType(VOK_UINT), m_kStringValue()
{
    ClearUnion();
    m_BaseTypeValue.uiValue = uiValue;
}

CGUIValue::CGUIValue(double dValue) : CGUIStreamableObject(), m_eType(VOK_FLOAT), m_kStringValue()
{
    ClearUnion();
    // The double is narrowed to Vok_Float, so precision beyond that type is lost.
    m_BaseTypeValue.fValue = static_cast<Vok_Float>(dValue);
}

CGUIValue::CGUIValue(const char* pcValue) : CGUIStreamableObject(), m_eType(VOK_STRING), m_kStringValue(pcValue)
{
    ClearUnion();
}

// The text is kept for every kind. Only VOK_HEX also parses it into uiValue, which stays 0 when
// the parse fails.
CGUIValue::CGUIValue(const Vok_String& StringValue, const GUIValue_t& eType)
    : CGUIStreamableObject(), m_eType(eType), m_kStringValue(StringValue)
{
    ClearUnion();
    if (eType == VOK_HEX)
    {
        // The ASCII copy is allocated with new[] and must be released with delete[]; a null result
        // leaves the union at 0.
        char* pcText = StringValue.ToASCII_Alloc();
        if (pcText != nullptr)
        {
            unsigned int uiValue = 0;
            // "%u" reads a 0x prefix as hexadecimal.
            const bool bPrefixed = (pcText[0] == '0') && (pcText[1] == 'x' || pcText[1] == 'X');
            if (Vok_sscanf(pcText, bPrefixed ? "%u" : "%x", &uiValue) == 1)
            {
                m_BaseTypeValue.uiValue = uiValue;
            }
            delete[] pcText;
        }
    }
}

// Copies both the union and the text, whatever the kind.
CGUIValue::CGUIValue(const CGUIValue& rkOther)
    : CGUIStreamableObject(rkOther), m_eType(rkOther.m_eType), m_kStringValue(rkOther.m_kStringValue)
{
    m_BaseTypeValue = rkOther.m_BaseTypeValue;
}

CGUIValue::~CGUIValue()
{
}

void CGUIValue::ClearUnion()
{
    std::memset(&m_BaseTypeValue, 0, sizeof(m_BaseTypeValue));
}

CGUIValue& CGUIValue::operator=(const CGUIValue& rkOther)
{
    if (this == &rkOther)
    {
        return *this;
    }
    m_eType = rkOther.m_eType;
    if (m_eType == VOK_STRING)
    {
        m_kStringValue = rkOther.m_kStringValue;
    }
    else
    {
        // Any kind other than text drops the old text, so later ToString calls format the union
        // and do not echo a stale text.
        if (!m_kStringValue.IsEmpty())
        {
            m_kStringValue.Empty();
        }
        // The whole union, so that a narrow kind keeps no upper bytes of this
        // value's former kind (a record writes all 32 bits).
        m_BaseTypeValue = rkOther.m_BaseTypeValue;
    }
    return *this;
}

Vok_Bool CGUIValue::IsConvertibleTo(const GUIValue_t& eType) const
{
    (void)eType;
    return true;
}

// Parses the single character as a decimal integer; for example, '7' gives 7 and 'a' gives 0.
Vok_Int CGUIValue::CharAsNumber() const
{
    Vok_String kText;
    if (m_eType == VOK_CHAR)
    {
        kText = Vok_String(m_BaseTypeValue.cValue, 1);
    }
    else
    {
        const unsigned short ausUnit[2] = {m_BaseTypeValue.wcValue, 0};
        kText = Vok_String(ausUnit, 1);
    }
    int iNumber = 0;
    if (!kText.ToInt(iNumber))
    {
        return 0;
    }
    return iNumber;
}

// Only the exact text "true" counts as true for a string, so "1" or "TRUE" give false. Unlisted
// kinds such as VOK_POINTER give false.
Vok_Bool CGUIValue::ToBool() const
{
    switch (m_eType)
    {
        case VOK_BOOL:
            return m_BaseTypeValue.boolValue;
        case VOK_BYTE:
        case VOK_SHORT:
        case VOK_INT:
        case VOK_UBYTE:
        case VOK_USHORT:
        case VOK_UINT:
        case VOK_HEX:
            return ToInt32() != 0;
        case VOK_CHAR:
            return m_BaseTypeValue.cValue != 0;
        case VOK_WCHAR:
            return m_BaseTypeValue.wcValue != 0;
        case VOK_FLOAT:
            return m_BaseTypeValue.fValue != 0.0f;
        case VOK_VALUE:
            return m_BaseTypeValue.vValue != 0.0f;
        case VOK_FIXED:
            return m_BaseTypeValue.fixValue != 0;
        case VOK_STRING:
            return m_kStringValue == ms_TrueString;
        default:
            return false;
    }
}

// Unsigned kinds are cast, so VOK_UINT 0xFFFFFFFF gives -1. A string that does not parse, and any
// unlisted kind, gives 0.
Vok_Int CGUIValue::ToInt32() const
{
    switch (m_eType)
    {
        case VOK_BOOL:
            return m_BaseTypeValue.boolValue ? 1 : 0;
        case VOK_BYTE:
            return m_BaseTypeValue.byteValue;
        case VOK_SHORT:
            return m_BaseTypeValue.sValue;
        case VOK_INT:
            return m_BaseTypeValue.iValue;
        case VOK_UBYTE:
            return m_BaseTypeValue.uByteValue;
        case VOK_USHORT:
            return m_BaseTypeValue.usValue;
        case VOK_UINT:
        case VOK_HEX:
            return static_cast<Vok_Int>(m_BaseTypeValue.uiValue);
        case VOK_CHAR:
        case VOK_WCHAR:
            return CharAsNumber();
        case VOK_FLOAT:
            return TruncateToInt32(m_BaseTypeValue.fValue);
        case VOK_VALUE:
            return TruncateToInt32(m_BaseTypeValue.vValue);
        case VOK_FIXED:
            // The integer part: the upper 16 bits, signed (-1.5 gives -2).
            return m_BaseTypeValue.fixValue >> 16;
        case VOK_STRING:
        {
            int iNumber = 0;
            return m_kStringValue.ToInt(iNumber) ? iNumber : 0;
        }
        default:
            return 0;
    }
}

// Only VOK_FLOAT takes the unsigned path, which clamps -1.5 to 0. VOK_VALUE goes through ToInt32,
// where -1.5 becomes -1 and then 0xFFFFFFFF.
Vok_UInt CGUIValue::ToUInt32() const
{
    if (m_eType == VOK_FLOAT)
    {
        return TruncateToUInt32(m_BaseTypeValue.fValue);
    }
    return static_cast<Vok_UInt>(ToInt32());
}

// The narrow getters keep only the low bits that the cast keeps and do no range check.
Vok_Byte CGUIValue::ToByte() const
{
    return static_cast<Vok_Byte>(ToInt32());
}

Vok_UByte CGUIValue::ToUByte() const
{
    return static_cast<Vok_UByte>(ToUInt32());
}

Vok_Short CGUIValue::ToShort() const
{
    return static_cast<Vok_Short>(ToInt32());
}

Vok_UShort CGUIValue::ToUShort() const
{
    return static_cast<Vok_UShort>(ToUInt32());
}

Vok_Int CGUIValue::ToInt() const
{
    return ToInt32();
}

Vok_UInt CGUIValue::ToUInt() const
{
    // Floats go through a signed integer here (-1.0 gives 0xFFFFFFFF).
    return static_cast<Vok_UInt>(ToInt32());
}

// Unsigned kinds go through ToUInt32, so VOK_UINT 0xFFFFFFFF gives about 4.29e9 rather than -1.
// VOK_FIXED is 16.16 fixed point, so 98304 gives 1.5.
Vok_Float CGUIValue::ToFloat32() const
{
    switch (m_eType)
    {
        case VOK_BOOL:
            return m_BaseTypeValue.boolValue ? 1.0f : 0.0f;
        case VOK_BYTE:
        case VOK_SHORT:
        case VOK_INT:
        case VOK_CHAR:
        case VOK_WCHAR:
            return static_cast<Vok_Float>(ToInt32());
        case VOK_UBYTE:
        case VOK_USHORT:
        case VOK_UINT:
        case VOK_HEX:
            return static_cast<Vok_Float>(ToUInt32());
        case VOK_FLOAT:
            return m_BaseTypeValue.fValue;
        case VOK_VALUE:
            return m_BaseTypeValue.vValue;
        case VOK_FIXED:
            return static_cast<Vok_Float>(m_BaseTypeValue.fixValue) / 65536.0f;
        case VOK_STRING:
        {
            float fNumber = 0.0f;
            return m_kStringValue.ToFloat(fNumber) ? fNumber : 0.0f;
        }
        default:
            return 0.0f;
    }
}

Vok_Float CGUIValue::ToFloat() const
{
    return ToFloat32();
}

Vok_Value CGUIValue::ToValue() const
{
    return ToFloat32();
}

// Returns 16.16 fixed point: the integer 3 gives 196608, and the float 1.5 gives 98304. Floats
// beyond the range saturate through TruncateToInt32. Integers wrap instead, so 40000 loses its
// upper bits.
Vok_Fixed CGUIValue::ToFix() const
{
    switch (m_eType)
    {
        case VOK_BOOL:
            return m_BaseTypeValue.boolValue ? 65536 : 0;
        case VOK_BYTE:
        case VOK_SHORT:
        case VOK_INT:
        case VOK_UBYTE:
        case VOK_USHORT:
        case VOK_UINT:
        case VOK_HEX:
        case VOK_CHAR:
        case VOK_WCHAR:
            // Shifted left by 16 with 32-bit wrap-around.
            return static_cast<Vok_Fixed>(static_cast<Vok_UInt>(ToInt32()) << 16);
        case VOK_FLOAT:
            return TruncateToInt32(static_cast<double>(m_BaseTypeValue.fValue) * 65536.0);
        case VOK_VALUE:
            return TruncateToInt32(static_cast<double>(m_BaseTypeValue.vValue) * 65536.0);
        case VOK_FIXED:
            return m_BaseTypeValue.fixValue;
        case VOK_STRING:
        {
            float fNumber = 0.0f;
            return m_kStringValue.ToFloat(fNumber) ? TruncateToInt32(static_cast<double>(fNumber) * 65536.0) : 0;
        }
        default:
            return 0;
    }
}

// Integer kinds give decimal text, VOK_HEX and VOK_POINTER give FormatHex text, and floats are
// formatted with 6 as the second argument. VOK_FIXED shows only the integer part, so 98304 gives
// "1" and -1.5 gives "-2". Unlisted kinds give empty text.
Vok_String CGUIValue::ToString() const
{
    switch (m_eType)
    {
        case VOK_BOOL:
            return m_BaseTypeValue.boolValue ? ms_TrueString : ms_FalseString;
        case VOK_BYTE:
        case VOK_SHORT:
        case VOK_INT:
        {
            const int iValue = ToInt32();
            return Vok_String(iValue);
        }
        case VOK_UBYTE:
        case VOK_USHORT:
        case VOK_UINT:
        {
            const unsigned uiValue = ToUInt32();
            return Vok_String(uiValue);
        }
        case VOK_HEX:
            return FormatHex(m_BaseTypeValue.uiValue);
        case VOK_CHAR:
            return Vok_String(m_BaseTypeValue.cValue, 1);
        case VOK_WCHAR:
        {
            const unsigned short ausUnit[2] = {m_BaseTypeValue.wcValue, 0};
            return Vok_String(ausUnit, 1);
        }
        case VOK_FLOAT:
            return Vok_String(m_BaseTypeValue.fValue, static_cast<unsigned char>(6));
        case VOK_VALUE:
            return Vok_String(m_BaseTypeValue.vValue, static_cast<unsigned char>(6));
        case VOK_FIXED:
        {
            const int iValue = m_BaseTypeValue.fixValue >> 16;
            return Vok_String(iValue);
        }
        case VOK_STRING:
            return m_kStringValue;
        case VOK_POINTER:
            return FormatHex(reinterpret_cast<uintptr_t>(m_BaseTypeValue.pPtr));
        default:
            return Vok_String("");
    }
}

// A kind other than a character takes the first character of its text form, so the integer 42
// gives '4' and the bool true gives 't'.
Vok_Char CGUIValue::ToChar() const
{
    if (m_eType == VOK_CHAR)
    {
        return m_BaseTypeValue.cValue;
    }
    const Vok_String kText = ToString();
    if (kText.IsEmpty())
    {
        return 0;
    }
    char* pcText = kText.ToASCII_Alloc();
    Vok_Char cResult = 0;
    if (pcText != nullptr)
    {
        cResult = pcText[0];
        delete[] pcText;
    }
    return cResult;
}

// Same as ToChar, but returns the first UTF-16 unit of the text form.
Vok_UTF16 CGUIValue::ToWChar() const
{
    if (m_eType == VOK_WCHAR)
    {
        return m_BaseTypeValue.wcValue;
    }
    const Vok_String kText = ToString();
    if (kText.IsEmpty())
    {
        return 0;
    }
    return kText.GetInternalUTF16()[0];
}

// The new union starts from zero, and every value is read from the current kind before anything is
// written, so the conversion reads the old state. An unlisted target returns false and leaves the
// value unchanged.
Vok_Bool CGUIValue::ConvertTo(const GUIValue_t& eType)
{
    BaseType_t kNew;
    std::memset(&kNew, 0, sizeof(kNew));
    switch (eType)
    {
        case VOK_INT:
            kNew.iValue = ToInt();
            break;
        case VOK_FLOAT:
            kNew.fValue = ToFloat();
            break;
        case VOK_STRING:
            // The union stays as it was.
            m_kStringValue = ToString();
            m_eType = eType;
            return true;
        case VOK_HEX:
            kNew.uiValue = ToUInt();
            break;
        case VOK_BOOL:
            kNew.boolValue = ToBool();
            break;
        case VOK_BYTE:
            kNew.byteValue = ToByte();
            break;
        case VOK_UBYTE:
            kNew.uByteValue = ToUByte();
            break;
        case VOK_CHAR:
            kNew.cValue = ToChar();
            break;
        case VOK_WCHAR:
            kNew.wcValue = ToWChar();
            break;
        case VOK_SHORT:
            kNew.sValue = ToShort();
            break;
        case VOK_USHORT:
            kNew.usValue = ToUShort();
            break;
        case VOK_UINT:
            kNew.uiValue = ToUInt();
            break;
        case VOK_VALUE:
            kNew.vValue = ToValue();
            break;
        case VOK_FIXED:
            kNew.fixValue = ToFix();
            break;
        default:
            return false;
    }
    // Converting away from a text keeps the text.
    m_BaseTypeValue = kNew;
    m_eType = eType;
    return true;
}

// Only the left kind decides which conversion is compared, so the operator is not symmetric. A
// left FLOAT 1.5 against a right INT 1 compares 1.5 with 1.0 and gives false. Swapping them
// compares 1 with 1 and gives true. VOK_POINTER and other unlisted kinds compare unequal even to
// themselves.
Vok_Bool operator==(const CGUIValue& rkLeft, const CGUIValue& rkRight)
{
    switch (rkLeft.GetType())
    {
        case CGUIValue::VOK_INT:
            return rkLeft.ToInt() == rkRight.ToInt();
        case CGUIValue::VOK_FLOAT:
            return rkLeft.ToFloat() == rkRight.ToFloat();
        case CGUIValue::VOK_STRING:
            return rkLeft.ToString() == rkRight.ToString();
        case CGUIValue::VOK_HEX:
        case CGUIValue::VOK_UINT:
            return rkLeft.ToUInt() == rkRight.ToUInt();
        case CGUIValue::VOK_BOOL:
            return rkLeft.ToBool() == rkRight.ToBool();
        case CGUIValue::VOK_BYTE:
            return rkLeft.ToByte() == rkRight.ToByte();
        case CGUIValue::VOK_UBYTE:
            return rkLeft.ToUByte() == rkRight.ToUByte();
        case CGUIValue::VOK_CHAR:
            return rkLeft.ToChar() == rkRight.ToChar();
        case CGUIValue::VOK_WCHAR:
            return rkLeft.ToWChar() == rkRight.ToWChar();
        case CGUIValue::VOK_SHORT:
            return rkLeft.ToShort() == rkRight.ToShort();
        case CGUIValue::VOK_USHORT:
            return rkLeft.ToUShort() == rkRight.ToUShort();
        case CGUIValue::VOK_VALUE:
            return rkLeft.ToValue() == rkRight.ToValue();
        case CGUIValue::VOK_FIXED:
            return rkLeft.ToFix() == rkRight.ToFix();
        default:
            return false;
    }
}

Vok_Bool operator!=(const CGUIValue& rkLeft, const CGUIValue& rkRight)
{
    return !(rkLeft == rkRight);
}

// Reads in the order that WriteToStream writes. Streams at version 1 or lower name the kind "Type"
// instead of "PropertyType".
void CGUIValue::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(VALUE_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();

    const Vok_Int iType = rkReader.ReadInt((uiVersion <= 1) ? "Type" : "PropertyType");
    // Only the low eight bits of the stored kind are used.
    m_eType = static_cast<GUIValue_t>(iType & 0xFF);

    switch (m_eType)
    {
        case VOK_FLOAT:
            ClearUnion();
            m_BaseTypeValue.fValue = rkReader.ReadFloat("PropertyValue");
            break;
        case VOK_STRING:
            m_kStringValue = rkReader.ReadString("PropertyValue");
            // The text read always has a buffer: none here means that its copy
            // could not be made, which ends the read as the reader's own
            // refused text does.
            if (m_kStringValue.GetArray() == nullptr)
            {
                CGUITrace::Log("ERROR: ", "CGUIValue::ReadFromStream: Could not allocate the value text.\n",
                               cpcSourceFile, Vok_String(__LINE__));
                CGUIStreamingException kException("", rkReader.GetCurLine(), "", "");
                kException.SetOutOfMemory(true);
                throw kException;
            }
            break;
        case VOK_HEX:
            ClearUnion();
            m_BaseTypeValue.uiValue = rkReader.ReadHex("PropertyValue");
            break;
        // A fixed-point value is stored as a float and scaled back to 16.16, so 1.5 read in
        // becomes 98304.
        case VOK_FIXED:
        {
            const Vok_Float fValue = rkReader.ReadFloat("PropertyValue");
            ClearUnion();
            m_BaseTypeValue.fixValue = TruncateToInt32(static_cast<double>(fValue) * 65536.0);
            break;
        }
        default:
        {
            // The 32 bits as they are (a VOK_VALUE file holds the float's bits).
            const Vok_Int iValue = rkReader.ReadInt("PropertyValue");
            ClearUnion();
            m_BaseTypeValue.iValue = iValue;
            break;
        }
    }
}

// bWriteClassID is ignored and the header is always written without a class ID. Kinds outside the
// four listed cases write the union's first 32 bits as an integer.
void CGUIValue::WriteToStream(bool bWriteClassID)
{
    (void)bWriteClassID;
    WriteStreamingHeader(false, "", 0, VALUE_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(m_eType, "PropertyType");
    switch (m_eType)
    {
        case VOK_FLOAT:
            rkWriter.WriteFloat(m_BaseTypeValue.fValue, "PropertyValue");
            break;
        case VOK_STRING:
            rkWriter.WriteString(m_kStringValue, "PropertyValue");
            break;
        case VOK_HEX:
            rkWriter.WriteHex(m_BaseTypeValue.uiValue, "PropertyValue");
            break;
        case VOK_FIXED:
            // Written as a float so that ReadFromStream can scale it back; 98304 is written as
            // 1.5.
            rkWriter.WriteFloat(static_cast<Vok_Float>(m_BaseTypeValue.fixValue) / 65536.0f, "PropertyValue");
            break;
        default:
            rkWriter.WriteInt(m_BaseTypeValue.iValue, "PropertyValue");
            break;
    }
    WriteStreamingFooter(false);
}
