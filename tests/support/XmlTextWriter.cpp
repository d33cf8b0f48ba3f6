/*
 * Adapts the framework's stream-writer interface to an XML builder: each Write call passes its
 * value and tag on to the matching method of m_kXml, so objects that write themselves produce XML
 * text. Strings and comment tags given as Vok_String are converted with Utf8 first, and binary
 * arrays are copied into a byte vector.
 */
#include "XmlTextWriter.h"

#include <cstdint>
#include <vector>

#include "StringText.h"

namespace zvtest
{

// The base class is told XML, little-endian and 8-bit alignment; the value text itself comes from
// m_kXml.
XmlTextWriter::XmlTextWriter() : CGUIStreamWriter(FILE_TYPE_XML, FILE_ENDIANESS_LITTLE, FILE_ALIGNMENT_8BIT)
{
}

void XmlTextWriter::WriteUByte(unsigned char ubValue, const char* pcTag) { m_kXml.UByte(pcTag, ubValue); }
void XmlTextWriter::WriteByte(signed char bValue, const char* pcTag) { m_kXml.Byte(pcTag, bValue); }
void XmlTextWriter::WriteUInt(unsigned uiValue, const char* pcTag) { m_kXml.UInt(pcTag, uiValue); }
void XmlTextWriter::WriteUShort(unsigned short usValue, const char* pcTag) { m_kXml.UShort(pcTag, usValue); }
void XmlTextWriter::WriteInt(int iValue, const char* pcTag) { m_kXml.Int(pcTag, iValue); }
void XmlTextWriter::WriteHex(unsigned uiValue, const char* pcTag) { m_kXml.Hex(pcTag, uiValue); }
// Only kValue.uiColor is written.
void XmlTextWriter::WriteColor(ColorValue_t kValue, const char* pcTag) { m_kXml.Color(pcTag, kValue.uiColor); }
void XmlTextWriter::WriteFloat(float fValue, const char* pcTag) { m_kXml.Float(pcTag, fValue); }
void XmlTextWriter::WriteString(const Vok_String& kValue, const char* pcTag) { m_kXml.String(pcTag, Utf8(kValue)); }
void XmlTextWriter::WriteShort(short sValue, const char* pcTag) { m_kXml.Short(pcTag, sValue); }
void XmlTextWriter::WriteBool(bool bValue, const char* pcTag) { m_kXml.Bool(pcTag, bValue); }

void XmlTextWriter::WriteBinary(const Vok_TArray<unsigned char>& aData, const char* pcTag)
{
    m_kXml.Binary(pcTag, std::vector<uint8_t>(aData.GetArray(), aData.GetArray() + aData.GetQuantity()));
}

void XmlTextWriter::WriteCommentTag(const char* pcTag) { m_kXml.CommentTag(pcTag); }
void XmlTextWriter::WriteCommentTag(const Vok_String& kTag) { m_kXml.CommentTag(Utf8(kTag)); }
// The file version is written as an ordinary int under the tag FileVersion.
void XmlTextWriter::WriteStreamingFileHeader(int iVersion) { m_kXml.Int("FileVersion", iVersion); }

} // namespace zvtest
