// A typed value (integers of several widths, float, 16.16 fixed point, boolean,
// character, text, hexadecimal number, pointer) with conversions between all
// kinds and a comparison in the kind of the left operand.
#ifndef GUIVALUE_H
#define GUIVALUE_H

#include "GUIStreamableObject.h"
#include "Vok_String.h"
#include "Vok_Types.h"

class CGUIValue : public CGUIStreamableObject
{
public:
    enum GUIValue_t : Vok_UByte
    {
        VOK_INT = 0,
        VOK_FLOAT = 1,
        VOK_STRING = 2,
        VOK_HEX = 3,
        VOK_BOOL = 4,
        VOK_BYTE = 5,
        VOK_UBYTE = 6,
        VOK_CHAR = 7,
        VOK_WCHAR = 8,
        VOK_SHORT = 9,
        VOK_USHORT = 10,
        VOK_UINT = 11,
        VOK_VALUE = 12,
        VOK_FIXED = 13,
        VOK_POINTER = 14
    };

    CGUIValue();
    CGUIValue(bool bValue);
    CGUIValue(int iValue);
    CGUIValue(unsigned int uiValue);
    CGUIValue(double dValue);
    CGUIValue(const char* pcValue);
    // Stores the text with the given type; a VOK_HEX text is also parsed.
    CGUIValue(const Vok_String& StringValue, const GUIValue_t& eType);
    CGUIValue(const CGUIValue& rkOther);
    ~CGUIValue() override;

    // Copies the type and the value of that type (not the streamable base).
    CGUIValue& operator=(const CGUIValue& rkOther);

    GUIValue_t GetType() const { return m_eType; }
    Vok_Bool IsConvertibleTo(const GUIValue_t& eType) const;

    Vok_Bool ToBool() const;
    Vok_Byte ToByte() const;
    Vok_UByte ToUByte() const;
    Vok_Char ToChar() const;
    Vok_UTF16 ToWChar() const;
    Vok_Short ToShort() const;
    Vok_UShort ToUShort() const;
    Vok_Int ToInt() const;
    Vok_UInt ToUInt() const;
    Vok_Float ToFloat() const;
    Vok_Value ToValue() const;
    Vok_Fixed ToFix() const;
    Vok_String ToString() const;

    // Converts to any type from VOK_INT to VOK_FIXED; false for VOK_POINTER.
    Vok_Bool ConvertTo(const GUIValue_t& eType);

    // Record (class version 2): "PropertyType", then "PropertyValue".
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    static const Vok_String ms_TrueString;
    static const Vok_String ms_FalseString;

    static constexpr Vok_UInt VALUE_CLASS_VERSION = 2;

private:
    union BaseType_t
    {
        bool boolValue;
        Vok_Byte byteValue;
        Vok_UByte uByteValue;
        Vok_Char cValue;
        Vok_UTF16 wcValue;
        Vok_Short sValue;
        Vok_UShort usValue;
        Vok_Int iValue;
        Vok_UInt uiValue;
        Vok_Float fValue;
        Vok_Value vValue;
        Vok_Fixed fixValue;
        // A pointer keeps its full width on every host.
        void* pPtr;
    };

    // The value read as a signed or unsigned integer (the integer-target rule of
    // each kind before narrowing).
    Vok_Int ToInt32() const;
    Vok_UInt ToUInt32() const;
    // The value as a float (the float-target rule).
    Vok_Float ToFloat32() const;
    // The one-character text read as a decimal number (0 when it is none).
    Vok_Int CharAsNumber() const;
    void ClearUnion();

    GUIValue_t m_eType;
    Vok_String m_kStringValue;
    BaseType_t m_BaseTypeValue;
};

Vok_Bool operator==(const CGUIValue& rkLeft, const CGUIValue& rkRight);
Vok_Bool operator!=(const CGUIValue& rkLeft, const CGUIValue& rkRight);

#endif
