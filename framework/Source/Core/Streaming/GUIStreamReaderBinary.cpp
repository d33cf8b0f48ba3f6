/*
 * Reads typed values from a binary stream file that the base reader holds as its current input
 * file. Each scalar read checks that a file is set. It then skips the padding that the value's
 * size calls for under the current alignment, reads a word, half word or byte in the file's byte
 * order, and throws a streaming exception on a short read. Tags play no part: tag arguments are
 * dropped and the comment-tag calls read nothing. ReadStreamingFileHeader reads its version word
 * under big-endian, 8-bit settings, then switches byte order and alignment for every later read.
 */
#include "GUIStreamReaderBinary.h"

#include <cstring>
#include <new>

#include "GUIException.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_File.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Streaming/GUIStreamReaderBinary";
} // namespace

CGUIStreamReaderBinary::CGUIStreamReaderBinary() :
    CGUIStreamReader(FILE_TYPE_BINARY, FILE_ENDIANESS_BIG, FILE_ALIGNMENT_8BIT)
{
}

CGUIStreamReaderBinary::~CGUIStreamReaderBinary()
{
}

// Returns null when the heap cannot hold the copy; an exception thrown by the base constructor
// still propagates.
CGUIStreamReader* CGUIStreamReaderBinary::Clone() const
{
    return new (std::nothrow) CGUIStreamReaderBinary();
}

const Vok_String& CGUIStreamReaderBinary::GetFileSuffix() const
{
    static const Vok_String skSuffix(".bin");
    return skSuffix;
}

// Guards every low-level read; a missing file throws the general exception, not a streaming one,
// so no line is reported.
void CGUIStreamReaderBinary::CheckFile(const char* pcOperation) const
{
    if (m_pkCurrentInputFile == nullptr)
    {
        CGUITrace::Log("ERROR: ", Vok_String("CGUIStreamReaderBinary::") + pcOperation + ": No valid input file.",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }
}

// The streaming exception carries the line counter, which no binary read advances; it keeps the
// value it had when the file was attached.
void CGUIStreamReaderBinary::ThrowEndOfData(const char* pcOperation) const
{
    CGUITrace::Log("ERROR: ",
                   Vok_String("CGUIStreamReaderBinary::") + pcOperation + ": Unexpected end of the streaming data.\n",
                   cpcSourceFile, Vok_String(__LINE__));
    throw CGUIStreamingException("", m_uiCurLine, "", "");
}

Vok_UInt CGUIStreamReaderBinary::ReadWord(const char* pcOperation)
{
    CheckFile(pcOperation);
    // Padding comes before the value and depends only on its size, not on the file offset: a word
    // gets 4 pad bytes under 64-bit alignment and none under 8-, 16- or 32-bit alignment.
    ReadPadding(4);
    Vok_UInt uiValue = 0;
    // The result is compared with the byte count; anything other than 4 is taken as the end of the
    // data.
    if (m_pkCurrentInputFile->Read32(&uiValue, 1) != 4)
    {
        ThrowEndOfData(pcOperation);
    }
    return uiValue;
}

Vok_UShort CGUIStreamReaderBinary::ReadHalfWord(const char* pcOperation)
{
    CheckFile(pcOperation);
    // Under 32-bit alignment a half word is preceded by 2 pad bytes, under 64-bit alignment by 6.
    ReadPadding(2);
    Vok_UShort usValue = 0;
    if (m_pkCurrentInputFile->Read16(&usValue, 1) != 2)
    {
        ThrowEndOfData(pcOperation);
    }
    return usValue;
}

Vok_UByte CGUIStreamReaderBinary::ReadOneByte(const char* pcOperation)
{
    CheckFile(pcOperation);
    // Under 16-bit alignment a byte is preceded by 1 pad byte, under 32-bit by 3 and under 64-bit
    // by 7.
    ReadPadding(1);
    Vok_UByte ubValue = 0;
    if (m_pkCurrentInputFile->Read8(&ubValue, 1) != 1)
    {
        ThrowEndOfData(pcOperation);
    }
    return ubValue;
}

// The binary format stores no tags, so the tag is ignored and the method name goes on for error
// messages; the signed variants reinterpret the same unsigned read.
Vok_UByte CGUIStreamReaderBinary::ReadUByte(const char*)
{
    return ReadOneByte("ReadUByte");
}

Vok_Byte CGUIStreamReaderBinary::ReadByte(const char*)
{
    return static_cast<Vok_Byte>(ReadOneByte("ReadByte"));
}

Vok_UShort CGUIStreamReaderBinary::ReadUShort(const char*)
{
    return ReadHalfWord("ReadUShort");
}

Vok_Short CGUIStreamReaderBinary::ReadShort(const char*)
{
    return static_cast<Vok_Short>(ReadHalfWord("ReadShort"));
}

Vok_UInt CGUIStreamReaderBinary::ReadUInt(const char*)
{
    return ReadWord("ReadUInt");
}

Vok_Int CGUIStreamReaderBinary::ReadInt(const char*)
{
    return static_cast<Vok_Int>(ReadWord("ReadInt"));
}

// Hex and decimal values are stored alike, as one word.
Vok_UInt CGUIStreamReaderBinary::ReadHex(const char* pcTag)
{
    return ReadUInt(pcTag);
}

Vok_Float CGUIStreamReaderBinary::ReadFloat(const char*)
{
    // The word's bit pattern is copied into the float unchanged, so no numeric conversion takes
    // place.
    const Vok_UInt uiBits = ReadWord("ReadFloat");
    Vok_Float fValue;
    std::memcpy(&fValue, &uiBits, sizeof(fValue));
    return fValue;
}

Vok_Bool CGUIStreamReaderBinary::ReadBool(const char*)
{
    // Only the lowest bit counts: a stored 2 reads as false, a stored 3 as true.
    return (ReadWord("ReadBool") & 1u) != 0;
}

ColorValue_t CGUIStreamReaderBinary::ReadColor(const char* pcTag)
{
    // The first word's low byte is the color type and its upper bytes are dropped. Type 0 is
    // followed by a literal color word and any other type by a property number, so a color always
    // takes two words.
    const Vok_Int iType = ReadInt(pcTag);
    ColorValue_t kColor;
    kColor.eType = static_cast<ColorType_t>(iType & 0xFF);
    if ((iType & 0xFF) == 0)
    {
        kColor.uiColor = ReadHex(pcTag);
    }
    else
    {
        kColor.iProperty = ReadInt(pcTag);
    }
    return kColor;
}

Vok_String CGUIStreamReaderBinary::ReadString(const char*)
{
    // Starts from the first buffer size; strings have no padding before them, only after.
    ResizeReadBuffer(true);
    CheckFile("ReadString");

    Vok_UInt uiCount = 0;
    for (;;)
    {
        Vok_UByte ubChar = 0;
        // Bytes are read one by one up to and including the NUL, which stays in the buffer so that
        // it holds a terminated text for the decoder.
        if (m_pkCurrentInputFile->Read8(&ubChar, 1) != 1)
        {
            ThrowEndOfData("ReadString");
        }
        if (uiCount >= m_aReadBuffer.GetQuantity())
        {
            // A full buffer doubles and keeps its content: 128, 256, 512 bytes and so on.
            ResizeReadBuffer(false);
        }
        m_aReadBuffer[uiCount++] = static_cast<char>(ubChar);
        if (ubChar == 0)
        {
            break;
        }
    }
    // Padding follows the string and counts its terminator: "Hi" takes 3 bytes, so 32-bit
    // alignment skips 1 more byte and 64-bit alignment 5.
    ReadPadding(uiCount);

    Vok_String kValue;
    kValue.FromUTF8(reinterpret_cast<const unsigned char*>(m_aReadBuffer.GetArray()));
    // A decoded text always has a buffer (an empty one its terminator): none
    // means the heap could not hold it.
    if (kValue.GetArray() == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIStreamReaderBinary::ReadString: Could not allocate the value text.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        CGUIStreamingException kException("", m_uiCurLine, "", "");
        kException.SetOutOfMemory(true);
        throw kException;
    }
    return kValue;
}

void CGUIStreamReaderBinary::ReadBinary(Vok_TArray<unsigned char>& aData, const char*)
{
    // The count word goes through ReadWord, which also throws when no file is set, so the file is
    // known to exist below.
    const Vok_UInt uiCount = ReadWord("ReadBinary");
    // The count comes from the file: it must not promise more than is left.
    if (uiCount > m_pkCurrentInputFile->GetRemainingBytes())
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIStreamReaderBinary::ReadBinary: Byte count ") + Vok_String(uiCount) +
                           " exceeds the remaining " + Vok_String(m_pkCurrentInputFile->GetRemainingBytes()) +
                           " bytes.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }
    // Old content is not kept; the read below fills the whole array.
    if (!aData.SetQuantity(uiCount, false))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIStreamReaderBinary::ReadBinary: Could not allocate ") + Vok_String(uiCount) +
                           " bytes.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", m_uiCurLine, "", "");
    }
    // A zero count reads nothing, and the padding step after it skips nothing either.
    if ((uiCount > 0) && (m_pkCurrentInputFile->Read8(aData.GetArray(), uiCount) != uiCount))
    {
        ThrowEndOfData("ReadBinary");
    }
    // Padding follows the data: 5 bytes under 32-bit alignment are followed by 3 pad bytes.
    ReadPadding(uiCount);
}

// Binary files hold no tags, so there is nothing to skip or check.
void CGUIStreamReaderBinary::DeleteCommentTag(const char*)
{
}

void CGUIStreamReaderBinary::DeleteCommentTag(const Vok_String&)
{
}

// Reads the header word as big-endian with no padding. Its top byte selects the byte order, the
// next byte the alignment, and the low 16 bits are the returned version: 0x01020005 gives order
// byte 1, alignment byte 2 and version 5. Returns -1 for an unknown order or alignment.
Vok_Int CGUIStreamReaderBinary::ReadStreamingFileHeader()
{
    CheckFile("ReadStreamingFileHeader");
    SetFileEndianess(FILE_ENDIANESS_BIG);
    SetFileAlignment(FILE_ALIGNMENT_8BIT);

    const Vok_UInt uiWord = static_cast<Vok_UInt>(ReadInt("FileVersion"));
    // Any value above 0x01FFFFFF has an order byte above 1.
    if (uiWord > 0x01FFFFFFu)
    {
        CGUITrace::Log("ERROR: ", "Streaming header could not be loaded, unknown file endianess\n", cpcSourceFile,
                       Vok_String(__LINE__));
        return -1;
    }
    const Vok_UInt uiAlignment = (uiWord >> 16) & 0xFFu;
    if (uiAlignment > 3)
    {
        CGUITrace::Log("ERROR: ", "Streaming header could not be loaded, unknown file alignment\n", cpcSourceFile,
                       Vok_String(__LINE__));
        return -1;
    }
    ReadPadding(4);
    // Only from here on do reads use the file's own order and alignment; if the order byte maps to
    // neither big nor little, the stored order stays as it was.
    SetFileEndianess(static_cast<FileEndianess_t>(uiWord >> 24));
    SetFileAlignment(static_cast<FileAlignment_t>(uiAlignment));
    return static_cast<Vok_Int>(uiWord & 0xFFFFu);
}

// Needs a file, because the order is set on it; an unknown value returns false and keeps the
// previous order.
bool CGUIStreamReaderBinary::SetFileEndianess(FileEndianess_t eFileEndianess)
{
    if (m_pkCurrentInputFile == nullptr)
    {
        return false;
    }
    if (eFileEndianess == FILE_ENDIANESS_BIG)
    {
        m_pkCurrentInputFile->SetEndian(FS_BIGENDIAN);
    }
    else if (eFileEndianess == FILE_ENDIANESS_LITTLE)
    {
        m_pkCurrentInputFile->SetEndian(FS_LITTLEENDIAN);
    }
    else
    {
        return false;
    }
    m_eFileEndianess = eFileEndianess;
    return true;
}

// Stores any value but the invalid one; values that ReadPadding does not list add no padding.
bool CGUIStreamReaderBinary::SetFileAlignment(FileAlignment_t eFileAlignment)
{
    if (eFileAlignment == FILE_ALIGNMENT_INVALID)
    {
        return false;
    }
    m_eFileAlignment = eFileAlignment;
    return true;
}

void CGUIStreamReaderBinary::ReadPadding(Vok_UInt uiAttributeSizeInBytes)
{
    // Padding is derived from the size alone: under 32-bit alignment a 6-byte item gets (4 - 6 %
    // 4) % 4 = 2 pad bytes. 8-bit alignment and any unlisted alignment give none.
    Vok_UInt uiPadding = 0;
    switch (m_eFileAlignment)
    {
        case FILE_ALIGNMENT_16BIT:
            uiPadding = uiAttributeSizeInBytes % 2;
            break;
        case FILE_ALIGNMENT_32BIT:
            uiPadding = (4 - uiAttributeSizeInBytes % 4) % 4;
            break;
        case FILE_ALIGNMENT_64BIT:
            uiPadding = (8 - uiAttributeSizeInBytes % 8) % 8;
            break;
        default:
            break;
    }
    if ((uiPadding > 0) && (m_pkCurrentInputFile != nullptr))
    {
        // Pad bytes carry nothing; a file that ends inside the padding after
        // its last value has still delivered every value.
        Vok_UByte aubScratch[8];
        // The 8 scratch bytes cover the largest padding, which is 7 bytes under 64-bit alignment.
        m_pkCurrentInputFile->Read8(aubScratch, uiPadding);
    }
}
