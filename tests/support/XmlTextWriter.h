// A stream writer that puts every write into an XML text in memory, element by
// element as the XML stream form has them. It is the active writer while it
// exists.
#ifndef XMLTEXTWRITER_H
#define XMLTEXTWRITER_H

#include <string>

#include "GUIStreamWriter.h"
#include "StreamBuilder.h"
#include "Vok_String.h"

namespace zvtest
{

class XmlTextWriter : public CGUIStreamWriter
{
public:
    XmlTextWriter();

    const Vok_String& GetFileSuffix() const override { return m_kSuffix; }
    void WriteUByte(unsigned char ubValue, const char* pcTag) override;
    void WriteByte(signed char bValue, const char* pcTag) override;
    void WriteUInt(unsigned uiValue, const char* pcTag) override;
    void WriteUShort(unsigned short usValue, const char* pcTag) override;
    void WriteInt(int iValue, const char* pcTag) override;
    void WriteHex(unsigned uiValue, const char* pcTag) override;
    void WriteColor(ColorValue_t kValue, const char* pcTag) override;
    void WriteFloat(float fValue, const char* pcTag) override;
    void WriteString(const Vok_String& kValue, const char* pcTag) override;
    void WriteShort(short sValue, const char* pcTag) override;
    void WriteBool(bool bValue, const char* pcTag) override;
    void WriteBinary(const Vok_TArray<unsigned char>& aData, const char* pcTag) override;
    void WriteCommentTag(const char* pcTag) override;
    void WriteCommentTag(const Vok_String& kTag) override;
    void WriteStreamingFileHeader(int iVersion) override;
    bool SetFileEndianess(FileEndianess_t) override { return false; }
    bool SetFileAlignment(FileAlignment_t) override { return false; }

    const std::string& Text() const { return m_kXml.Text(); }

private:
    Vok_String m_kSuffix;
    XmlStreamBuilder m_kXml;
};

} // namespace zvtest

#endif
