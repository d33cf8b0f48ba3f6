// Reader of the binary stream format: a header word with byte order, alignment
// and file version, then the values in the order the reading code asks for
// them, each padded by its size and the file's alignment. No tags.
#ifndef GUISTREAMREADERBINARY_H
#define GUISTREAMREADERBINARY_H

#include "GUIStreamReader.h"

class CGUIStreamReaderBinary : public CGUIStreamReader
{
public:
    CGUIStreamReaderBinary();
    virtual ~CGUIStreamReaderBinary();

    virtual CGUIStreamReader* Clone() const;
    // ".bin"
    virtual const Vok_String& GetFileSuffix() const;

    virtual Vok_UByte ReadUByte(const char* pcTag);
    virtual Vok_Byte ReadByte(const char* pcTag);
    virtual Vok_UInt ReadUInt(const char* pcTag);
    virtual Vok_Int ReadInt(const char* pcTag);
    virtual Vok_UInt ReadHex(const char* pcTag);
    virtual ColorValue_t ReadColor(const char* pcTag);
    virtual Vok_Float ReadFloat(const char* pcTag);
    virtual Vok_String ReadString(const char* pcTag);
    virtual Vok_UShort ReadUShort(const char* pcTag);
    virtual Vok_Short ReadShort(const char* pcTag);
    virtual Vok_Bool ReadBool(const char* pcTag);
    virtual void ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag);

    // The format has no tags: both do nothing.
    virtual void DeleteCommentTag(const char* pcTag);
    virtual void DeleteCommentTag(const Vok_String& kTag);

    // Reads the header word and takes over its byte order and alignment;
    // returns the file version (0..65535) or -1 for an invalid header.
    virtual Vok_Int ReadStreamingFileHeader();

protected:
    bool SetFileEndianess(FileEndianess_t eFileEndianess);
    bool SetFileAlignment(FileAlignment_t eFileAlignment);
    // Skips the pad bytes in front of a value of that size.
    void ReadPadding(Vok_UInt uiAttributeSizeInBytes);

private:
    // No file attached: logs "CGUIStreamReaderBinary::<operation>: No valid
    // input file." and throws CGUIException.
    void CheckFile(const char* pcOperation) const;
    // The data ended before the value: logs an ERROR and throws
    // CGUIStreamingException (no value is made up from missing bytes).
    [[noreturn]] void ThrowEndOfData(const char* pcOperation) const;
    // One padded value of 4, 2 or 1 bytes in the file's byte order.
    Vok_UInt ReadWord(const char* pcOperation);
    Vok_UShort ReadHalfWord(const char* pcOperation);
    Vok_UByte ReadOneByte(const char* pcOperation);
};

#endif
