// A stream writer that hands every write to a stream builder, so that one
// object written once gives its record in the XML and in the binary form. It
// is the active writer while it exists.
#ifndef ZVSTREAM_BUILDERWRITER_H
#define ZVSTREAM_BUILDERWRITER_H

#include <cstdint>
#include <string>
#include <vector>

#include "GUIColorValue.h"
#include "GUIStreamWriter.h"
#include "Vok_String.h"
#include "zvstream/StreamBuilder.h"
#include "zvstream/VokText.h"

namespace zvstream
{

// Forwards each CGUIStreamWriter call with its tag and value to the builder held by reference, so
// the builder must outlive this writer.
class BuilderWriter : public CGUIStreamWriter
{
public:
    // The type, byte order and alignment go only to the base; the builder alone decides the form
    // of the output.
    explicit BuilderWriter(StreamBuilder& rkBuilder)
        : CGUIStreamWriter(FILE_TYPE_XML, FILE_ENDIANESS_LITTLE, FILE_ALIGNMENT_8BIT), m_rkB(rkBuilder)
    {
    }

    // The suffix is a default-constructed Vok_String that nothing here assigns.
    const Vok_String& GetFileSuffix() const override { return m_kSuffix; }
    void WriteUByte(unsigned char ubValue, const char* pcTag) override { m_rkB.UByte(pcTag, ubValue); }
    void WriteByte(signed char bValue, const char* pcTag) override { m_rkB.Byte(pcTag, bValue); }
    void WriteUInt(unsigned uiValue, const char* pcTag) override { m_rkB.UInt(pcTag, uiValue); }
    void WriteUShort(unsigned short usValue, const char* pcTag) override { m_rkB.UShort(pcTag, usValue); }
    void WriteInt(int iValue, const char* pcTag) override { m_rkB.Int(pcTag, iValue); }
    void WriteHex(unsigned uiValue, const char* pcTag) override { m_rkB.Hex(pcTag, uiValue); }
    void WriteColor(ColorValue_t kValue, const char* pcTag) override
    {
        // Only CT_COLOR counts as a literal colour; any other type goes out as a property ID.
        if (kValue.eType == CT_COLOR)
        {
            m_rkB.Color(pcTag, kValue.uiColor);
        }
        else
        {
            m_rkB.ColorProperty(pcTag, kValue.iProperty);
        }
    }
    void WriteFloat(float fValue, const char* pcTag) override { m_rkB.Float(pcTag, fValue); }
    // A failed UTF-8 conversion writes an empty string.
    void WriteString(const Vok_String& kValue, const char* pcTag) override { m_rkB.String(pcTag, Utf8(kValue)); }
    void WriteShort(short sValue, const char* pcTag) override { m_rkB.Short(pcTag, sValue); }
    void WriteBool(bool bValue, const char* pcTag) override { m_rkB.Bool(pcTag, bValue); }
    void WriteBinary(const Vok_TArray<unsigned char>& aData, const char* pcTag) override
    {
        // Copies GetQuantity elements starting at GetArray into a vector for the builder.
        m_rkB.Binary(pcTag, std::vector<uint8_t>(aData.GetArray(), aData.GetArray() + aData.GetQuantity()));
    }
    void WriteCommentTag(const char* pcTag) override { m_rkB.CommentTag(pcTag); }
    void WriteCommentTag(const Vok_String& kTag) override { m_rkB.CommentTag(Utf8(kTag)); }
    // Only the version goes out, as an int named "FileVersion": no root tag and no binary header
    // word, unlike FileHeader.
    void WriteStreamingFileHeader(int iVersion) override { m_rkB.Int("FileVersion", iVersion); }
    // Both setters refuse, since the builder's byte order and alignment come from its constructor
    // and header.
    bool SetFileEndianess(FileEndianess_t) override { return false; }
    bool SetFileAlignment(FileAlignment_t) override { return false; }

private:
    Vok_String m_kSuffix;
    StreamBuilder& m_rkB;
};

} // namespace zvstream

#endif
