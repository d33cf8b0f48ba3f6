// Vok_String, the system's only string type: a value type that holds its text as
// UTF-16 code units in the processor's byte order with a two-byte terminator, and
// converts from and to ASCII (ISO 8859-1 bytes), UTF-8, UTF-16, numbers and
// pointers. One character is one code unit; surrogate pairs are not combined.
//
// A string has one of two empty forms: no buffer (default construction, a null
// source, Empty) or a terminator only (an empty source text). Both are empty for
// the measures and the comparisons; ToInt and ToFloat fail on the first.
#ifndef VOK_STRING_H
#define VOK_STRING_H

#include "Vok_TArray.h"
#include "Vok_Types.h"

class Vok_String
{
public:
    // Encodings of sources and targets. The internal format is always eUTF16.
    enum eStringFormat_t : Vok_UByte
    {
        eASCII = 0,
        eUTF8 = 1,
        eUTF16 = 2
    };

    // The result of Find when nothing is found.
    enum : Vok_UInt
    {
        notfound = 0xFFFFFFFFu,
        npos = 0xFFFFFFFFu
    };

    static const Vok_UInt cuiSurrogateBegin = 0xD800;
    static const Vok_UInt cuiSurrogateEnd = 0xDFFF;

    // The empty ASCII text (terminator only).
    static const Vok_String ms_ckEmptyString;

    // Converts pcString from eFormat (for eUTF16 it addresses 16-bit units). A
    // non-zero uiLength takes at most that many characters of the source; the
    // source is never read past its terminator. Null gives no buffer.
    Vok_String(const char* pcString = nullptr, unsigned uiLength = 0, eStringFormat_t eFormat = eASCII);
    Vok_String(const unsigned short* pwcString, unsigned uiLength = 0);
    Vok_String(const Vok_String& rkString);
    // iSize copies of cData (its byte value as the code unit); none for iSize <= 0.
    Vok_String(char cData, int iSize);
    Vok_String(const int& iNumber);
    Vok_String(const unsigned& uiNumber);
    Vok_String(const float& fNumber, const unsigned char& ubNumberOfDecimals);
    Vok_String(const void* pAddress);
    ~Vok_String();

    Vok_String& operator=(const Vok_String& rkString);

    // Each replaces the content by the converted source (null: no buffer) and
    // returns the byte count of the new text without its terminator.
    unsigned FromASCII(const char* pcString);
    unsigned FromUTF8(const unsigned char* pubString);
    unsigned FromUTF16(const unsigned short* pwcString);

    void FromInt(const int& iNumber);
    void FromUInt(const unsigned& uiNumber);
    // At most 6 decimals; values beyond +-3.402e38 (infinities included) give
    // "Number not within boundary ]-3.402E38,3.402E38[".
    void FromFloat(const float& fNumber, const unsigned& uiNumberOfDecimals);
    void FromPointer(const void* pAddress);

    // Sets the raw buffer: with bCopy (or pcString being the own buffer) the
    // buffer is resized to uiByteSize bytes and, from another buffer, filled
    // from it; otherwise a non-null pcString (from array new) is taken over; a
    // null one without copy gives a fresh buffer of uiByteSize bytes.
    void AssignBuffer(char* pcString, unsigned uiByteSize, bool bCopy);
    // Frees the buffer (no buffer).
    void Empty();

    // Each writes into pcDest (only counts when it is null) and returns the byte
    // count of the converted text without its terminator.
    unsigned ToUTF16(unsigned short* pcDest) const;
    unsigned ToUTF8(unsigned char* pcDest) const;
    unsigned ToASCII(char* pcDest) const;
    // New arrays (array new) the caller frees with array delete.
    unsigned short* ToUTF16_Alloc() const;
    unsigned char* ToUTF8_Alloc() const;
    char* ToASCII_Alloc() const;

    bool ToInt(int& iRetVal) const;
    bool ToFloat(float& fRetVal) const;

    // The internal text; never null (a static empty text for no buffer).
    const unsigned short* GetInternalUTF16() const;
    // Only valid for the matching GetFormat, which is never the case: calling
    // them is a programming error that stops the program.
    const unsigned char* GetInternalUTF8() const;
    const char* GetInternalASCII() const;
    // The raw byte buffer (may be null).
    char* GetArray() const { return m_acData.GetArray(); }

    // How often a string's buffer could not be allocated since the program
    // started: each time a text was left without its content, or a text made
    // from others without a part of it.
    static unsigned GetFailedBuffers();

    unsigned GetLength() const;
    unsigned length() const { return GetLength(); }
    unsigned GetSize() const;
    bool IsEmpty() const { return m_acData.GetQuantity() <= 2; }
    eStringFormat_t GetFormat() const { return eUTF16; }

    bool operator==(const Vok_String& rkString) const;
    bool operator!=(const Vok_String& rkString) const { return !(*this == rkString); }
    // Compare the little-endian bytes of the texts (code order for Latin-1).
    bool operator<(const Vok_String& rkString) const;
    bool operator>(const Vok_String& rkString) const;

    unsigned Find(const Vok_String& kToFind, const unsigned& uiOffset = 0, bool bBackwards = false) const;
    // utf32UntilChar 0 means no stop character.
    Vok_String SubString(unsigned uiStartPos, unsigned uiChars = 0, unsigned long utf32UntilChar = 0) const;
    unsigned CutString(unsigned uiLength, Vok_String* pResultStr, Vok_String* pRestStr,
                       unsigned long utf32UntilChar = 0);
    Vok_String GetCharacterAt(unsigned uiIndex) const;

    Vok_String operator+(const Vok_String& rkString) const;
    Vok_String operator+(const char* pcString) const;
    friend Vok_String operator+(const char* pcString, const Vok_String& rkString);
    Vok_String& operator+=(const Vok_String& rkString);
    Vok_String& operator+=(const char* pcString);
    Vok_String& append(const char* pcString) { return *this += pcString; }

    // Size in bytes and code point of the character that begins at pcString. A
    // null pointer, an invalid UTF-8 lead byte or a UTF-8 sequence cut off by
    // the terminator give size 0 and code point 0.
    static unsigned GetCharacterSize(const char* pcString, eStringFormat_t eFormat);
    static Vok_UTF32 GetCharacterUTF32(const char* pcString, eStringFormat_t eFormat);
    // Byte offset of the character index uiIndex in a raw source; for eUTF8 it
    // stops at the terminator and is 0 as soon as a character is invalid.
    unsigned CharacterIndexToByteIndex(const char* pcString, unsigned uiIndex, eStringFormat_t eFormat) const;

private:
    Vok_TArray<char> m_acData;
};

#endif
