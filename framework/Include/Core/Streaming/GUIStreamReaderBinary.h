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
    ~CGUIStreamReaderBinary() override;

    CGUIStreamReader* Clone() const override;
    // ".bin"
    const Vok_String& GetFileSuffix() const override;

    Vok_UByte ReadUByte(const char* pcTag) override;
    Vok_Byte ReadByte(const char* pcTag) override;
    Vok_UInt ReadUInt(const char* pcTag) override;
    Vok_Int ReadInt(const char* pcTag) override;
    Vok_UInt ReadHex(const char* pcTag) override;
    ColorValue_t ReadColor(const char* pcTag) override;
    Vok_Float ReadFloat(const char* pcTag) override;
    Vok_String ReadString(const char* pcTag) override;
    Vok_UShort ReadUShort(const char* pcTag) override;
    Vok_Short ReadShort(const char* pcTag) override;
    Vok_Bool ReadBool(const char* pcTag) override;
    void ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag) override;

    // The format has no tags: both do nothing.
    void DeleteCommentTag(const char* pcTag) override;
    void DeleteCommentTag(const Vok_String& kTag) override;

    // Reads the header word and takes over its byte order and alignment;
    // returns the file version (0..65535) or -1 for an invalid header.
    Vok_Int ReadStreamingFileHeader() override;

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
