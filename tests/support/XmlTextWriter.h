// A stream writer that puts every write into an XML text in memory, element by
// element as the XML stream form has them. It is the active writer while it
// exists.
#ifndef XMLTEXTWRITER_H
#define XMLTEXTWRITER_H

#include <cstdint>
#include <string>
#include <vector>

#include "GUIStreamWriter.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_String.h"

namespace zvtest
{

class XmlTextWriter : public CGUIStreamWriter
{
public:
    XmlTextWriter() : CGUIStreamWriter(FILE_TYPE_XML, FILE_ENDIANESS_LITTLE, FILE_ALIGNMENT_8BIT) {}

    const Vok_String& GetFileSuffix() const override { return m_kSuffix; }
    void WriteUByte(unsigned char ubValue, const char* pcTag) override { m_kXml.UByte(pcTag, ubValue); }
    void WriteByte(signed char bValue, const char* pcTag) override { m_kXml.Byte(pcTag, bValue); }
    void WriteUInt(unsigned uiValue, const char* pcTag) override { m_kXml.UInt(pcTag, uiValue); }
    void WriteUShort(unsigned short usValue, const char* pcTag) override { m_kXml.UShort(pcTag, usValue); }
    void WriteInt(int iValue, const char* pcTag) override { m_kXml.Int(pcTag, iValue); }
    void WriteHex(unsigned uiValue, const char* pcTag) override { m_kXml.Hex(pcTag, uiValue); }
    void WriteColor(ColorValue_t kValue, const char* pcTag) override { m_kXml.Color(pcTag, kValue.uiColor); }
    void WriteFloat(float fValue, const char* pcTag) override { m_kXml.Float(pcTag, fValue); }
    void WriteString(const Vok_String& kValue, const char* pcTag) override { m_kXml.String(pcTag, Utf8(kValue)); }
    void WriteShort(short sValue, const char* pcTag) override { m_kXml.Short(pcTag, sValue); }
    void WriteBool(bool bValue, const char* pcTag) override { m_kXml.Bool(pcTag, bValue); }
    void WriteBinary(const Vok_TArray<unsigned char>& aData, const char* pcTag) override
    {
        m_kXml.Binary(pcTag, std::vector<uint8_t>(aData.GetArray(), aData.GetArray() + aData.GetQuantity()));
    }
    void WriteCommentTag(const char* pcTag) override { m_kXml.CommentTag(pcTag); }
    void WriteCommentTag(const Vok_String& kTag) override { m_kXml.CommentTag(Utf8(kTag)); }
    void WriteStreamingFileHeader(int iVersion) override { m_kXml.Int("FileVersion", iVersion); }
    bool SetFileEndianess(FileEndianess_t) override { return false; }
    bool SetFileAlignment(FileAlignment_t) override { return false; }

    const std::string& Text() const { return m_kXml.Text(); }

private:
    Vok_String m_kSuffix;
    XmlStreamBuilder m_kXml;
};

} // namespace zvtest

#endif
