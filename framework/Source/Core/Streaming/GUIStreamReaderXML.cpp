/*
 * Reads typed values from a text stream, one character at a time, in which each value is an
 * element such as <Width>12</Width>. ParseNode skips to the next '<', reads the tag name up to '>'
 * and matches it against the expected tag. It then reads the value text up to the next '<' into
 * the shared read buffer and skips the closing tag. Each typed reader converts that buffer by
 * scanf-style parsing, UTF-8 decoding and XML unescaping, or base64, and throws a streaming
 * exception with the current line on failure.
 */
#include "GUIStreamReaderXML.h"

#include <cstring>
#include <new>

#include "GUIBase64.h"
#include "GUIException.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "StringOperations.h"
#include "Vok_File.h"
#include "Vok_Printf.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIStreamReaderXML";
} // namespace

CGUIStreamReaderXML::CGUIStreamReaderXML() :
    CGUIStreamReader(FILE_TYPE_XML, FILE_ENDIANESS_INVALID, FILE_ALIGNMENT_INVALID)
{
}

CGUIStreamReaderXML::~CGUIStreamReaderXML()
{
}

// Returns null when the heap cannot hold the copy; an exception thrown by the base constructor
// still propagates.
CGUIStreamReader* CGUIStreamReaderXML::Clone() const
{
    return new (std::nothrow) CGUIStreamReaderXML();
}

const Vok_String& CGUIStreamReaderXML::GetFileSuffix() const
{
    static const Vok_String skSuffix(".xml");
    return skSuffix;
}

// Reads one byte and counts lines; any file error, end of file included, throws.
char CGUIStreamReaderXML::ReadCharacter()
{
    // The end of the file is reported when one more character is wanted: a
    // memory file flags it already on the read that delivered its last byte.
    Vok_File_Errors eError = m_pkCurrentInputFile->GetError();
    Vok_UByte ubChar = 0;
    if ((eError == ERR_NONE) && (m_pkCurrentInputFile->Read8(&ubChar, 1) != 1))
    {
        // A file that delivers nothing without flagging an error would
        // otherwise be read for ever.
        eError = m_pkCurrentInputFile->GetError();
        if (eError == ERR_NONE)
        {
            eError = ERR_ENDOFFILE;
        }
    }
    if (eError != ERR_NONE)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("Error while reading file. Vok_File error code: ") +
                           Vok_String(static_cast<int>(eError)) + "\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }
    // This count is the line that every streaming exception here reports.
    if (ubChar == '\n')
    {
        ++m_uiCurLine;
    }
    return static_cast<char>(ubChar);
}

// Reads into the shared buffer up to the stop character, which is consumed but not stored, and
// terminates the text: "abc<" leaves "abc" and returns 3. Callers reset the buffer to its first
// size beforehand, so it is never empty here.
Vok_UInt CGUIStreamReaderXML::ReadUntil(char cStop)
{
    Vok_UInt uiUsed = 0;
    for (;;)
    {
        const char cChar = ReadCharacter();
        if (cChar == cStop)
        {
            break;
        }
        // Keep one byte free for the terminator.
        if (uiUsed + 1 >= m_aReadBuffer.GetQuantity())
        {
            ResizeReadBuffer(false);
        }
        m_aReadBuffer[uiUsed++] = cChar;
    }
    m_aReadBuffer[uiUsed] = '\0';
    return uiUsed;
}

// Discards characters up to and including the stop character.
void CGUIStreamReaderXML::SkipUntil(char cStop)
{
    while (ReadCharacter() != cStop)
    {
    }
}

// Reads the next opening tag, skipping any text before it, and stores its name as the last read
// tag. A null expected tag is accepted with a debug note and an empty one accepts any tag. Any
// other tag must match the name exactly, or a streaming exception names both.
void CGUIStreamReaderXML::DeleteCommentTag(const char* pcTag)
{
    ResizeReadBuffer(true);
    if (m_pkCurrentInputFile == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIStreamReaderXML::DeleteCommentTag: No streaming file.\n", cpcSourceFile,
                       Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }

    SkipUntil('<');
    // Everything up to '>' counts as the name, so "<Width a=1>" gives "Width a=1", which does not
    // match "Width".
    const Vok_UInt uiLength = ReadUntil('>');
    m_kLastReadTag.FromUTF8(reinterpret_cast<const unsigned char*>(m_aReadBuffer.GetArray()));

    if (pcTag == nullptr)
    {
        CGUITrace::Log("DEBUG: ",
                       Vok_String("CGUIStreamReaderXML::ParseNode: Warning, no compare tag was passed to read "
                                  "function, please add one to your code, found tag: ") +
                           m_kLastReadTag + "\n",
                       "", "");
        return;
    }
    if (pcTag[0] == '\0')
    {
        return;
    }
    // Compare the bytes read, not only up to a NUL that the file might hold.
    if ((std::strlen(pcTag) != uiLength) || (std::memcmp(pcTag, m_aReadBuffer.GetArray(), uiLength) != 0))
    {
        Vok_String kExpected;
        kExpected.FromUTF8(reinterpret_cast<const unsigned char*>(pcTag));
        throw CGUIStreamingException("", m_uiCurLine, kExpected, m_kLastReadTag);
    }
}

// Works on an ASCII copy of the tag, which is freed on both the normal and the exceptional path.
void CGUIStreamReaderXML::DeleteCommentTag(const Vok_String& kTag)
{
    char* pcTag = kTag.ToASCII_Alloc();
    if (pcTag == nullptr)
    {
        throw CGUIException();
    }
    try
    {
        DeleteCommentTag(pcTag);
    }
    catch (...)
    {
        delete[] pcTag;
        throw;
    }
    delete[] pcTag;
}

// The closing tag's name is not checked. The value text stays in the read buffer until the next
// read resets or grows it. Returns true on every path that does not throw.
bool CGUIStreamReaderXML::ParseNode(const char* pcTag)
{
    ResizeReadBuffer(true);
    DeleteCommentTag(pcTag);
    // The value text up to the next '<', then the rest of the closing tag,
    // whatever its name.
    ReadUntil('<');
    SkipUntil('>');
    return true;
}

// The pointer is valid only until the next read resets or grows the buffer.
const char* CGUIStreamReaderXML::GetValueText() const
{
    return m_aReadBuffer.GetArray();
}

// Logs the failed value text, decoded from UTF-8, and throws with the current line.
void CGUIStreamReaderXML::ThrowConversionError(const char* pcOperation)
{
    Vok_String kText;
    kText.FromUTF8(reinterpret_cast<const unsigned char*>(GetValueText()));
    CGUITrace::Log("ERROR: ",
                   Vok_String("CGUIStreamReaderXML::") + pcOperation + ": Could not convert input (" + kText +
                       ").\n",
                   cpcSourceFile, Vok_String(__LINE__));
    throw CGUIStreamingException("", m_uiCurLine, "", "");
}

// The text is parsed as an unsigned decimal; a scan result of 0 is taken as no number converted.
Vok_UInt CGUIStreamReaderXML::ReadUnsignedValue(const char* pcTag, const char* pcOperation)
{
    ParseNode(pcTag);
    unsigned int uiValue = 0;
    if (Vok_sscanf(GetValueText(), "%u", &uiValue) == 0)
    {
        ThrowConversionError(pcOperation);
    }
    return uiValue;
}

Vok_Int CGUIStreamReaderXML::ReadSignedValue(const char* pcTag, const char* pcOperation)
{
    ParseNode(pcTag);
    int iValue = 0;
    if (Vok_sscanf(GetValueText(), "%d", &iValue) == 0)
    {
        ThrowConversionError(pcOperation);
    }
    return iValue;
}

Vok_UByte CGUIStreamReaderXML::ReadUByte(const char* pcTag)
{
    // The narrowing cast keeps the low byte, so "300" reads as 44.
    return static_cast<Vok_UByte>(ReadUnsignedValue(pcTag, "ReadUByte"));
}

Vok_Byte CGUIStreamReaderXML::ReadByte(const char* pcTag)
{
    return static_cast<Vok_Byte>(ReadSignedValue(pcTag, "ReadByte"));
}

Vok_UInt CGUIStreamReaderXML::ReadUInt(const char* pcTag)
{
    return ReadUnsignedValue(pcTag, "ReadUInt");
}

Vok_Int CGUIStreamReaderXML::ReadInt(const char* pcTag)
{
    return ReadSignedValue(pcTag, "ReadInt");
}

Vok_UShort CGUIStreamReaderXML::ReadUShort(const char* pcTag)
{
    return static_cast<Vok_UShort>(ReadUnsignedValue(pcTag, "ReadUShort"));
}

Vok_Short CGUIStreamReaderXML::ReadShort(const char* pcTag)
{
    return static_cast<Vok_Short>(ReadSignedValue(pcTag, "ReadShort"));
}

Vok_UInt CGUIStreamReaderXML::ReadHex(const char* pcTag)
{
    ParseNode(pcTag);
    unsigned int uiValue = 0;
    // The %i conversion takes the base from the text: "0x1F" and "31" both read as 31, while "017"
    // reads as octal 15.
    if (Vok_sscanf(GetValueText(), "%i", &uiValue) == 0)
    {
        ThrowConversionError("ReadHex");
    }
    return uiValue;
}

Vok_Float CGUIStreamReaderXML::ReadFloat(const char* pcTag)
{
    ParseNode(pcTag);
    float fValue = 0.0f;
    if (Vok_sscanf(GetValueText(), "%f", &fValue) == 0)
    {
        ThrowConversionError("ReadFloat");
    }
    return fValue;
}

// Value text starting with "0x" or "0X" is a literal color; any other number is a property id. So
// "0xFF0000FF" gives a color and "12" gives property 12.
ColorValue_t CGUIStreamReaderXML::ReadColor(const char* pcTag)
{
    ParseNode(pcTag);
    ColorValue_t kColor;
    kColor.eType = CT_COLOR;
    kColor.uiColor = 0;

    const char* pcText = GetValueText();
    unsigned int uiValue = 0;
    if (Vok_sscanf(pcText, "%i", &uiValue) == 0)
    {
        ThrowConversionError("ReadHex");
    }
    if ((pcText[0] == '0') && ((pcText[1] == 'x') || (pcText[1] == 'X')))
    {
        kColor.uiColor = uiValue;
    }
    else
    {
        kColor.eType = CT_PROPERTY;
        kColor.iProperty = static_cast<Vok_Int>(uiValue);
    }
    return kColor;
}

Vok_String CGUIStreamReaderXML::ReadString(const char* pcTag)
{
    ParseNode(pcTag);
    Vok_String kValue;
    kValue.FromUTF8(reinterpret_cast<const unsigned char*>(GetValueText()));
    // A decoded text always has a buffer (an empty one its terminator): none
    // means the heap could not hold it.
    if ((kValue.GetArray() == nullptr) || !StringOperations::UnescapeXML(kValue))
    {
        // A false result from the unescaping ends the same way, flagged as out of memory.
        CGUITrace::Log("ERROR: ", "CGUIStreamReaderXML::ReadString: Could not allocate the value text.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        CGUIStreamingException kException("", m_uiCurLine, "", "");
        kException.SetOutOfMemory(true);
        throw kException;
    }
    return kValue;
}

Vok_Bool CGUIStreamReaderXML::ReadBool(const char* pcTag)
{
    ParseNode(pcTag);
    // Only the exact text "true" gives true; "TRUE" or "1" read as false.
    return std::strcmp(GetValueText(), "true") == 0;
}

void CGUIStreamReaderXML::ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag)
{
    ParseNode(pcTag);
    const char* pcText = GetValueText();
    // Base64 yields at most 3 bytes per 4 characters, so the array first gets three quarters of
    // the text length. The 64-bit product keeps length times 3 from overflowing.
    const Vok_UInt uiCapacity = static_cast<Vok_UInt>((static_cast<unsigned long long>(std::strlen(pcText)) * 3u) / 4u);
    if (!aData.SetQuantity(uiCapacity, false))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIStreamReaderXML::ReadBinary: Could not allocate ") + Vok_String(uiCapacity) +
                           " bytes.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }
    const int iDecoded = CGUIBase64::Decode(aData.GetArray(), uiCapacity, pcText);
    if (iDecoded < 0)
    {
        // Not a byte count: the text holds a character outside the alphabet.
        aData.SetQuantity(0, false);
        ThrowConversionError("ReadBinary");
    }
    // The array shrinks to the decoded count and keeps its content: padded text such as "QUI=" has
    // room for 3 bytes but decodes to 2.
    aData.SetQuantity(static_cast<Vok_UInt>(iDecoded), true);
}

// XML carries no byte order or alignment, so the header is only the FileVersion element.
Vok_Int CGUIStreamReaderXML::ReadStreamingFileHeader()
{
    return ReadInt("FileVersion");
}
