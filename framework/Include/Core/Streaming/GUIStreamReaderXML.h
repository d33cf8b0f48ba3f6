// Reader of the XML stream format: one element per value named after the
// field's tag, plus bare tags that frame objects and the file's root. A
// sequential tag scanner, not an XML parser.
#ifndef GUISTREAMREADERXML_H
#define GUISTREAMREADERXML_H

#include "GUIStreamReader.h"

class CGUIStreamReaderXML : public CGUIStreamReader
{
public:
    CGUIStreamReaderXML();
    ~CGUIStreamReaderXML() override;

    CGUIStreamReader* Clone() const override;
    // ".xml"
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

    void DeleteCommentTag(const char* pcTag) override;
    void DeleteCommentTag(const Vok_String& kTag) override;

    // The value of "FileVersion".
    Vok_Int ReadStreamingFileHeader() override;

    // Reads one value element whose opening tag must be pcTag and leaves its
    // value text, zero-terminated, at the start of the read buffer.
    bool ParseNode(const char* pcTag);

private:
    // The next character of the file (line breaks counted). A file error or
    // the end of the file logs an ERROR and throws CGUIStreamingException.
    char ReadCharacter();
    // Reads into the read buffer up to cStop (not stored) and terminates the
    // text; returns the bytes stored.
    Vok_UInt ReadUntil(char cStop);
    void SkipUntil(char cStop);
    // The value text left by ParseNode.
    const char* GetValueText() const;
    // Logs "CGUIStreamReaderXML::<operation>: Could not convert input (...)"
    // and throws CGUIStreamingException.
    [[noreturn]] void ThrowConversionError(const char* pcOperation);
    Vok_UInt ReadUnsignedValue(const char* pcTag, const char* pcOperation);
    Vok_Int ReadSignedValue(const char* pcTag, const char* pcOperation);
};

#endif
