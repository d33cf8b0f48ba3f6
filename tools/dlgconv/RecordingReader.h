// One of the framework's stream readers that hands everything it reads to a
// token recorder as well. The framework's own reading code decides what is
// read, in which order and under which tag; this reader only writes it down,
// value for value as the reader returned it.
//
// A read that calls another read of the same reader (an identifier read is
// an int read, a binary colour two reads) is recorded once, as the outer one.
// A read that throws is recorded as the recording's failure and the exception
// goes on to the framework. A read that ran into the end of the file says so.
// An XML value whose closing tag has another name than its opening one (which
// the reader takes as it comes) fails the recording. Once the recorder has seen
// frames nested too deep, every read throws a streaming exception, so that the
// framework's reading unwinds instead of going deeper.
#ifndef ZVDLG_RECORDINGREADER_H
#define ZVDLG_RECORDINGREADER_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "GUIColorValue.h"
#include "GUIException.h"
#include "GUIStreamingException.h"
#include "StreamToken.h"
#include "TokenRecorder.h"
#include "Vok_File.h"
#include "zvstream/VokText.h"

namespace zvdlg
{

template <typename Reader>
class RecordingReader : public Reader
{
public:
    explicit RecordingReader(TokenRecorder& rkRecorder) : m_rkRecorder(rkRecorder), m_uiDepth(0) {}

    Vok_UByte ReadUByte(const char* pcTag) override
    {
        return Record(StreamToken::UBYTE, pcTag, [&] { return Reader::ReadUByte(pcTag); });
    }
    Vok_Byte ReadByte(const char* pcTag) override
    {
        return Record(StreamToken::BYTE, pcTag, [&] { return Reader::ReadByte(pcTag); });
    }
    Vok_UInt ReadUInt(const char* pcTag) override
    {
        return Record(StreamToken::UINT, pcTag, [&] { return Reader::ReadUInt(pcTag); });
    }
    Vok_Int ReadInt(const char* pcTag) override
    {
        return Record(StreamToken::INT, pcTag, [&] { return Reader::ReadInt(pcTag); });
    }
    Vok_UInt ReadHex(const char* pcTag) override
    {
        return Record(StreamToken::HEX, pcTag, [&] { return Reader::ReadHex(pcTag); });
    }
    Vok_UShort ReadUShort(const char* pcTag) override
    {
        return Record(StreamToken::USHORT, pcTag, [&] { return Reader::ReadUShort(pcTag); });
    }
    Vok_Short ReadShort(const char* pcTag) override
    {
        return Record(StreamToken::SHORT, pcTag, [&] { return Reader::ReadShort(pcTag); });
    }
    Vok_Bool ReadBool(const char* pcTag) override
    {
        return Record(StreamToken::BOOL, pcTag, [&] { return Reader::ReadBool(pcTag); });
    }
    Vok_Float ReadFloat(const char* pcTag) override
    {
        return Record(StreamToken::FLOAT, pcTag, [&] { return Reader::ReadFloat(pcTag); });
    }
    ColorValue_t ReadColor(const char* pcTag) override
    {
        return Record(StreamToken::COLOR, pcTag, [&] { return Reader::ReadColor(pcTag); });
    }
    Vok_String ReadString(const char* pcTag) override
    {
        return Record(StreamToken::STRING, pcTag, [&] { return Reader::ReadString(pcTag); });
    }
    void ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag) override
    {
        Record(StreamToken::BINARY, pcTag, [&] {
            Reader::ReadBinary(aData, pcTag);
            return &aData;
        });
    }
    void DeleteCommentTag(const char* pcTag) override
    {
        Record(StreamToken::TAG, pcTag, [&] {
            Reader::DeleteCommentTag(pcTag);
            return Boundary{};
        });
    }
    void DeleteCommentTag(const Vok_String& kTag) override
    {
        const std::string kName = zvstream::Utf8(kTag);
        Record(StreamToken::TAG, kName.c_str(), [&] {
            Reader::DeleteCommentTag(kTag);
            return Boundary{};
        });
    }
    Vok_Int ReadStreamingFileHeader() override
    {
        return Record(StreamToken::FILE_HEADER, "FileVersion", [&] { return Reader::ReadStreamingFileHeader(); });
    }

private:
    // What a boundary read gives: nothing but its name, which the reader
    // keeps.
    struct Boundary
    {
    };

    template <typename Read>
    auto Record(StreamToken::Kind_t eKind, const char* pcTag, Read fnRead) -> decltype(fnRead())
    {
        if (m_rkRecorder.TooDeep())
        {
            throw CGUIStreamingException(Vok_String(""), this->m_uiCurLine, Vok_String(""), Vok_String(""));
        }
        if (m_uiDepth > 0)
        {
            return fnRead();
        }
        // A binary value is found by the offset where it begins, an XML one by
        // the line it ends on (where its tag is).
        uint32_t uiPosition = Position();
        ++m_uiDepth;
        try
        {
            auto kValue = fnRead();
            --m_uiDepth;
            if (this->m_eFileType == FILE_TYPE_XML)
            {
                uiPosition = Position();
            }
            if (this->m_pkCurrentInputFile != nullptr)
            {
                m_rkRecorder.NoteEnd(this->m_pkCurrentInputFile->GetPosition());
            }
            m_kValueText.clear();
            if ((this->m_eFileType == FILE_TYPE_XML) && (eKind != StreamToken::TAG) && (pcTag != nullptr))
            {
                CheckClosingTag(pcTag, uiPosition);
            }
            Note(eKind, (pcTag != nullptr) ? pcTag : "", kValue, uiPosition);
            return kValue;
        }
        catch (const CGUIStreamingException& rkException)
        {
            --m_uiDepth;
            if (this->m_eFileType == FILE_TYPE_XML)
            {
                uiPosition = Position();
            }
            const std::string kExpected = zvstream::Utf8(rkException.GetExpectedTag());
            const std::string kFound = zvstream::Utf8(rkException.GetActualTag());
            if (AtEnd())
            {
                FailAtEnd(eKind, pcTag);
            }
            else if (!kExpected.empty())
            {
                // A tag found runs over lines when a '<' stands where no tag
                // should (in a note before the root tag): it is shown on one
                // line, at the line where it begins.
                const uint32_t uiBreaks = static_cast<uint32_t>(std::count(kFound.begin(), kFound.end(), '\n'));
                m_rkRecorder.Fail("<" + OneLine(kFound) + "> found where <" + kExpected + "> belongs, at " +
                                  Where((uiPosition > uiBreaks) ? uiPosition - uiBreaks : uiPosition));
            }
            else
            {
                FailToRead(eKind, pcTag, uiPosition);
            }
            throw;
        }
        catch (...)
        {
            --m_uiDepth;
            if (this->m_eFileType == FILE_TYPE_XML)
            {
                uiPosition = Position();
            }
            if (AtEnd())
            {
                FailAtEnd(eKind, pcTag);
            }
            else
            {
                FailToRead(eKind, pcTag, uiPosition);
            }
            throw;
        }
    }

    // The XML reader has just read a value element and skipped its closing
    // tag up to and including the '>': that tag must close the element read.
    void CheckClosingTag(const char* pcTag, uint32_t uiLine)
    {
        Vok_File* pkFile = this->m_pkCurrentInputFile;
        const Vok_UByte* pubData = (pkFile != nullptr) ? pkFile->GetConstantData() : nullptr;
        const uint32_t uiEnd = (pkFile != nullptr) ? pkFile->GetPosition() : 0;
        if ((pubData == nullptr) || (uiEnd < 2) || (pubData[uiEnd - 1] != '>'))
        {
            return;
        }
        uint32_t uiOpen = uiEnd - 1;
        while ((uiOpen > 0) && (pubData[uiOpen] != '<'))
        {
            --uiOpen;
        }
        const std::string kClosing(reinterpret_cast<const char*>(pubData) + uiOpen + 1,
                                   reinterpret_cast<const char*>(pubData) + uiEnd - 1);
        if ((pubData[uiOpen] == '<') && (kClosing != std::string("/") + pcTag))
        {
            m_rkRecorder.Fail(std::string("<") + pcTag + "> at " + Where(uiLine) + " is closed by <" + kClosing +
                              ">");
        }
        // The value's text: from the end of its opening tag to its closing one.
        uint32_t uiText = uiOpen;
        while ((uiText > 0) && (pubData[uiText - 1] != '>'))
        {
            --uiText;
        }
        m_kValueText.assign(reinterpret_cast<const char*>(pubData) + uiText,
                            reinterpret_cast<const char*>(pubData) + uiOpen);
    }

    // Whether the read took the file to its end: the readers read on until
    // they run out of bytes, so a file cut short is read up to its last byte.
    bool AtEnd()
    {
        return (this->m_pkCurrentInputFile != nullptr) && (this->m_pkCurrentInputFile->GetRemainingBytes() == 0);
    }

    // A read that the end of the file cut short: where the file ends (its last
    // line, or its size in bytes) and what should have followed.
    void FailAtEnd(StreamToken::Kind_t eKind, const char* pcTag)
    {
        Vok_File& rkFile = *this->m_pkCurrentInputFile;
        uint32_t uiEnd = rkFile.GetFilesize();
        if (this->m_eFileType == FILE_TYPE_XML)
        {
            // A last line break ends the last line; it begins no other.
            const Vok_UByte* pubData = rkFile.GetConstantData();
            uiEnd = this->m_uiCurLine;
            if ((pubData != nullptr) && (rkFile.GetFilesize() > 0) && (pubData[rkFile.GetFilesize() - 1] == '\n') &&
                (uiEnd > 1))
            {
                --uiEnd;
            }
        }
        const std::string kTag = (pcTag != nullptr) ? pcTag : "";
        std::string kWhat;
        if (eKind != StreamToken::TAG)
        {
            kWhat = std::string("the ") + KindName(eKind) + " \"" + kTag + "\"";
        }
        else
        {
            kWhat = kTag.empty() ? std::string("a tag") : "<" + kTag + ">";
        }
        m_rkRecorder.Fail("the file ends at " + Where(uiEnd) + ", where " + kWhat + " belongs");
    }

    void FailToRead(StreamToken::Kind_t eKind, const char* pcTag, uint32_t uiPosition)
    {
        if (eKind == StreamToken::TAG)
        {
            m_rkRecorder.Fail(std::string("no boundary could be read at ") + Where(uiPosition));
        }
        else
        {
            m_rkRecorder.Fail(std::string("the ") + KindName(eKind) + " \"" + ((pcTag != nullptr) ? pcTag : "") +
                              "\" could not be read at " + Where(uiPosition));
        }
    }

    uint32_t Position() const
    {
        if (this->m_eFileType == FILE_TYPE_XML)
        {
            return this->m_uiCurLine;
        }
        return (this->m_pkCurrentInputFile != nullptr) ? this->m_pkCurrentInputFile->GetPosition() : 0;
    }
    std::string Where(uint32_t uiPosition) const
    {
        return ((this->m_eFileType == FILE_TYPE_XML) ? "line " : "byte ") + std::to_string(uiPosition);
    }

    void Note(StreamToken::Kind_t, const std::string& kTag, Boundary, uint32_t uiPosition)
    {
        // The name read is the last tag in XML; binary has none.
        const std::string kRead = (this->m_eFileType == FILE_TYPE_XML) ? zvstream::Utf8(this->m_kLastReadTag) : "";
        m_rkRecorder.Boundary(kTag, kRead, uiPosition);
    }
    template <typename Integer, typename = std::enable_if_t<std::is_integral<Integer>::value>>
    void Note(StreamToken::Kind_t eKind, const std::string& kTag, Integer tValue, uint32_t uiPosition)
    {
        StreamToken kToken = Make(eKind, kTag, uiPosition);
        kToken.uiValue = static_cast<uint32_t>(static_cast<int64_t>(tValue));
        kToken.kSource = m_kValueText;
        m_rkRecorder.Value(kToken);
    }
    void Note(StreamToken::Kind_t eKind, const std::string& kTag, Vok_Float fValue, uint32_t uiPosition)
    {
        StreamToken kToken = Make(eKind, kTag, uiPosition);
        std::memcpy(&kToken.uiValue, &fValue, sizeof(kToken.uiValue));
        kToken.kSource = m_kValueText;
        m_rkRecorder.Value(kToken);
    }
    void Note(StreamToken::Kind_t, const std::string& kTag, const ColorValue_t& kColor, uint32_t uiPosition)
    {
        // The objects take a colour of another type than colour or property
        // as neither: they keep the colour they had.
        const StreamToken::Kind_t eKind = (kColor.eType == CT_COLOR)      ? StreamToken::COLOR
                                          : (kColor.eType == CT_PROPERTY) ? StreamToken::COLOR_PROPERTY
                                                                          : StreamToken::COLOR_UNUSED;
        StreamToken kToken = Make(eKind, kTag, uiPosition);
        kToken.uiValue = kColor.uiColor;
        kToken.uiType = static_cast<uint32_t>(kColor.eType);
        m_rkRecorder.Value(kToken);
    }
    void Note(StreamToken::Kind_t eKind, const std::string& kTag, const Vok_String& kText, uint32_t uiPosition)
    {
        StreamToken kToken = Make(eKind, kTag, uiPosition);
        kToken.kText = zvstream::Utf8(kText);
        m_rkRecorder.Value(kToken);
    }
    void Note(StreamToken::Kind_t eKind, const std::string& kTag, const Vok_TArray<unsigned char>* paData,
              uint32_t uiPosition)
    {
        StreamToken kToken = Make(eKind, kTag, uiPosition);
        kToken.aData.assign(paData->GetArray(), paData->GetArray() + paData->GetQuantity());
        m_rkRecorder.Value(kToken);
    }
    static StreamToken Make(StreamToken::Kind_t eKind, const std::string& kTag, uint32_t uiPosition)
    {
        StreamToken kToken;
        kToken.eKind = eKind;
        kToken.kTag = kTag;
        kToken.uiPosition = uiPosition;
        return kToken;
    }

    TokenRecorder& m_rkRecorder;
    unsigned m_uiDepth;
    // The text of the XML value just read.
    std::string m_kValueText;
};

} // namespace zvdlg

#endif
