// Writers of the two stream forms. A record is written once through the
// StreamBuilder interface and comes out as XML text or as binary stream bytes,
// in either byte order and any alignment the binary reader knows. The dialog
// converter writes its output through them, and the tests build their files
// with them.
#ifndef ZVSTREAM_STREAMBUILDER_H
#define ZVSTREAM_STREAMBUILDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvstream
{

class StreamBuilder
{
public:
    virtual ~StreamBuilder() {}

    // The file's streaming header: root tag and "FileVersion" in XML, the
    // header word in binary (where the root tag is not written).
    virtual StreamBuilder& FileHeader(const std::string& kRootTag, uint16_t usVersion) = 0;
    // An element boundary ("GUIButton", "/GUIButton"); nothing in binary.
    virtual StreamBuilder& CommentTag(const std::string& kTag) = 0;

    virtual StreamBuilder& UByte(const std::string& kTag, uint8_t ubValue) = 0;
    virtual StreamBuilder& Byte(const std::string& kTag, int8_t bValue) = 0;
    virtual StreamBuilder& UShort(const std::string& kTag, uint16_t usValue) = 0;
    virtual StreamBuilder& Short(const std::string& kTag, int16_t sValue) = 0;
    virtual StreamBuilder& UInt(const std::string& kTag, uint32_t uiValue) = 0;
    virtual StreamBuilder& Int(const std::string& kTag, int32_t iValue) = 0;
    virtual StreamBuilder& Hex(const std::string& kTag, uint32_t uiValue) = 0;
    virtual StreamBuilder& Float(const std::string& kTag, float fValue) = 0;
    virtual StreamBuilder& Bool(const std::string& kTag, bool bValue) = 0;
    // A literal ARGB colour, or a global property ID.
    virtual StreamBuilder& Color(const std::string& kTag, uint32_t uiColor) = 0;
    virtual StreamBuilder& ColorProperty(const std::string& kTag, int32_t iProperty) = 0;
    // UTF-8 text (escaped as needed in XML).
    virtual StreamBuilder& String(const std::string& kTag, const std::string& kValue) = 0;
    virtual StreamBuilder& Binary(const std::string& kTag, const std::vector<uint8_t>& aData) = 0;

    // Streaming header of a record: "ClassVersion" as an int.
    StreamBuilder& ClassVersion(int32_t iVersion) { return Int("ClassVersion", iVersion); }

    virtual std::vector<uint8_t> Bytes() const = 0;
};

// The XML form: one element per value, a line per element.
class XmlStreamBuilder : public StreamBuilder
{
public:
    enum Layout_t
    {
        // No indentation, floats with six decimals.
        LAYOUT_FLAT,
        // Two spaces of indentation per open boundary (at most
        // cuiMaxIndentLevels levels), floats in the shortest text that the XML
        // reader turns back into the same value: the form written for people
        // to read and edit.
        LAYOUT_AUTHOR
    };
    // Boundaries open beyond this many indent no further.
    static const unsigned cuiMaxIndentLevels = 40;

    explicit XmlStreamBuilder(Layout_t eLayout = LAYOUT_FLAT) : m_eLayout(eLayout), m_uiDepth(0) {}

    StreamBuilder& FileHeader(const std::string& kRootTag, uint16_t usVersion) override;
    StreamBuilder& CommentTag(const std::string& kTag) override;
    StreamBuilder& UByte(const std::string& kTag, uint8_t ubValue) override;
    StreamBuilder& Byte(const std::string& kTag, int8_t bValue) override;
    StreamBuilder& UShort(const std::string& kTag, uint16_t usValue) override;
    StreamBuilder& Short(const std::string& kTag, int16_t sValue) override;
    StreamBuilder& UInt(const std::string& kTag, uint32_t uiValue) override;
    StreamBuilder& Int(const std::string& kTag, int32_t iValue) override;
    StreamBuilder& Hex(const std::string& kTag, uint32_t uiValue) override;
    StreamBuilder& Float(const std::string& kTag, float fValue) override;
    StreamBuilder& Bool(const std::string& kTag, bool bValue) override;
    StreamBuilder& Color(const std::string& kTag, uint32_t uiColor) override;
    StreamBuilder& ColorProperty(const std::string& kTag, int32_t iProperty) override;
    StreamBuilder& String(const std::string& kTag, const std::string& kValue) override;
    StreamBuilder& Binary(const std::string& kTag, const std::vector<uint8_t>& aData) override;
    std::vector<uint8_t> Bytes() const override;

    // An element with the value text exactly as given (no escaping).
    XmlStreamBuilder& Value(const std::string& kTag, const std::string& kText);
    // Text put into the file as it is.
    XmlStreamBuilder& Raw(const std::string& kText);
    const std::string& Text() const { return m_kText; }

    static std::string Escape(const std::string& kText);
    static std::string Base64(const std::vector<uint8_t>& aData);
    // The shortest text of the value that the XML reader reads back as the
    // same value (one decimal at least: "800.0", "0.1", "1e-8"); false for a
    // NaN, which has no such text. A negative zero reads back as zero.
    static bool ExactFloatText(float fValue, std::string& rkText);

private:
    std::string Indent() const;

    std::string m_kText;
    Layout_t m_eLayout;
    unsigned m_uiDepth;
};

// The binary form: a header word, then each value padded by its size and the
// alignment, in the chosen byte order.
class BinaryStreamBuilder : public StreamBuilder
{
public:
    enum Endian_t
    {
        BIG = 0,
        LITTLE = 1
    };
    enum Alignment_t
    {
        ALIGN_8BIT = 0,
        ALIGN_16BIT = 1,
        ALIGN_32BIT = 2,
        ALIGN_64BIT = 3
    };

    // Values written before FileHeader (a file without header) are big-endian
    // and unpadded, as the reader starts out. The pad bytes are 0xEE by
    // default, so that a reader taking them for data is caught; files to
    // ship are padded with 0.
    BinaryStreamBuilder(Endian_t eEndian = BIG, Alignment_t eAlignment = ALIGN_8BIT, uint8_t ubPadByte = 0xEE);

    StreamBuilder& FileHeader(const std::string& kRootTag, uint16_t usVersion) override;
    StreamBuilder& CommentTag(const std::string& kTag) override;
    StreamBuilder& UByte(const std::string& kTag, uint8_t ubValue) override;
    StreamBuilder& Byte(const std::string& kTag, int8_t bValue) override;
    StreamBuilder& UShort(const std::string& kTag, uint16_t usValue) override;
    StreamBuilder& Short(const std::string& kTag, int16_t sValue) override;
    StreamBuilder& UInt(const std::string& kTag, uint32_t uiValue) override;
    StreamBuilder& Int(const std::string& kTag, int32_t iValue) override;
    StreamBuilder& Hex(const std::string& kTag, uint32_t uiValue) override;
    StreamBuilder& Float(const std::string& kTag, float fValue) override;
    StreamBuilder& Bool(const std::string& kTag, bool bValue) override;
    StreamBuilder& Color(const std::string& kTag, uint32_t uiColor) override;
    StreamBuilder& ColorProperty(const std::string& kTag, int32_t iProperty) override;
    StreamBuilder& String(const std::string& kTag, const std::string& kValue) override;
    StreamBuilder& Binary(const std::string& kTag, const std::vector<uint8_t>& aData) override;
    std::vector<uint8_t> Bytes() const override { return m_aBytes; }

    // The header word with any byte values (for malformed headers).
    BinaryStreamBuilder& HeaderBytes(uint8_t ubEndian, uint8_t ubAlignment, uint16_t usVersion);
    // Bytes put into the file as they are.
    BinaryStreamBuilder& Raw(const std::vector<uint8_t>& aBytes);

    // Pad bytes in front of a value of uiSize bytes under the current alignment.
    uint32_t Padding(uint32_t uiSize) const;

private:
    void Pad(uint32_t uiSize);
    void Put16(uint16_t usValue);
    void Put32(uint32_t uiValue);

    std::vector<uint8_t> m_aBytes;
    Endian_t m_eEndian;
    Alignment_t m_eAlignment;
    // Byte order and alignment that the header announces.
    Endian_t m_eFileEndian;
    Alignment_t m_eFileAlignment;
    uint8_t m_ubPadByte;
};

} // namespace zvstream

#endif
