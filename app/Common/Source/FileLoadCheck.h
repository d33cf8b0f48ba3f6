// Whether one file of the user interface loaded whole, for the simulator's
// report of a run: the front-ends tell a run in which a file the configuration
// names did not load whole by its exit code, beside the console lines, which
// stay as they are. The firmware itself goes on with the next file.
//
// A check lives for one file's load. It notes the first ERROR line the log
// writes meanwhile (every loader reports a file it cannot open or read whole
// so). The binary form has no closing tags, so a count one too small in a
// binary file reads without an error: in that form the check also puts a
// reader on the reader stack for the load, a binary reader like the
// configured one that notes how many bytes of its file each read left, and
// a file whose last read left bytes unread did not load whole either. In the
// XML form a reader like the configured one notes where each read ended, and
// a file with anything but white space, its closing root tag and the note
// lines before that tag after the last read (a data pool entry pasted after
// </DataPool>) did not load whole.
#ifndef FILELOADCHECK_H
#define FILELOADCHECK_H

#include "GUIObserver.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "Vok_String.h"

namespace NStreamRuntime
{

// A reader like Base that, after each of its reads, has the class made from
// it note what the read left of its file (NoteRead).
template <class Base>
class CNotingReader : public Base
{
public:
    Vok_UByte ReadUByte(const char* pcTag) override { return Noted(Base::ReadUByte(pcTag)); }
    Vok_Byte ReadByte(const char* pcTag) override { return Noted(Base::ReadByte(pcTag)); }
    Vok_UInt ReadUInt(const char* pcTag) override { return Noted(Base::ReadUInt(pcTag)); }
    Vok_Int ReadInt(const char* pcTag) override { return Noted(Base::ReadInt(pcTag)); }
    Vok_UInt ReadHex(const char* pcTag) override { return Noted(Base::ReadHex(pcTag)); }
    ColorValue_t ReadColor(const char* pcTag) override { return Noted(Base::ReadColor(pcTag)); }
    Vok_Float ReadFloat(const char* pcTag) override { return Noted(Base::ReadFloat(pcTag)); }
    Vok_String ReadString(const char* pcTag) override { return Noted(Base::ReadString(pcTag)); }
    Vok_UShort ReadUShort(const char* pcTag) override { return Noted(Base::ReadUShort(pcTag)); }
    Vok_Short ReadShort(const char* pcTag) override { return Noted(Base::ReadShort(pcTag)); }
    Vok_Bool ReadBool(const char* pcTag) override { return Noted(Base::ReadBool(pcTag)); }
    void ReadBinary(Vok_TArray<unsigned char>& aData, const char* pcTag) override
    {
        Base::ReadBinary(aData, pcTag);
        NoteRead();
    }
    Vok_Int ReadStreamingFileHeader() override { return Noted(Base::ReadStreamingFileHeader()); }

protected:
    virtual void NoteRead() = 0;

private:
    template <typename Value>
    Value Noted(Value tValue)
    {
        NoteRead();
        return tValue;
    }
};

// The binary reader that notes what its reads leave of their file.
class CWholeFileReaderBinary : public CNotingReader<CGUIStreamReaderBinary>
{
public:
    // The bytes of its file that the last read left; 0 before the first read.
    Vok_UInt GetBytesLeft() const { return m_uiBytesLeft; }

protected:
    void NoteRead() override;

private:
    Vok_UInt m_uiBytesLeft = 0;
};

// The XML reader that notes where its reads leave its file: the text after
// the last read that the reader would not pass over (XmlTextLeftAt), the line
// there, the file's root tag and whether the last tag read closed it.
class CWholeFileReaderXML : public CNotingReader<CGUIStreamReaderXML>
{
public:
    void DeleteCommentTag(const char* pcTag) override;
    void DeleteCommentTag(const Vok_String& kTag) override;

    // The line where text other than white space, the closing root tag
    // (once) and the note lines before it begins after the last read; 0 when
    // there is none, or before the first read.
    Vok_UInt GetLineOfTextLeft() const { return m_uiLineOfTextLeft; }

protected:
    void NoteRead() override;

private:
    Vok_String m_kRootTag;
    bool m_bRootClosed = false;
    Vok_UInt m_uiLineOfTextLeft = 0;
};

class CFileLoadCheck : public CGUIObserver
{
public:
    // bBinaryStreamFile: the file is a stream file read in the binary form;
    // bXmlStreamFile: one read in the XML form.
    explicit CFileLoadCheck(bool bBinaryStreamFile, bool bXmlStreamFile = false);
    ~CFileLoadCheck() override;
    CFileLoadCheck(const CFileLoadCheck&) = delete;
    CFileLoadCheck& operator=(const CFileLoadCheck&) = delete;

    void OnNotification(const Vok_String& kLine) override;
    using CGUIObserver::OnNotification;

    // Why the file did not load whole, on one line: the message of the first
    // ERROR line, the bytes its reader left or the line of the text after its
    // end; empty when it loaded whole.
    // bGaveUp: the loader ended in an exception.
    Vok_String Failure(bool bGaveUp) const;

private:
    Vok_String m_kFirstError;
    CWholeFileReaderBinary* m_pkReader;
    CWholeFileReaderXML* m_pkXmlReader;
};

}  // namespace NStreamRuntime

#endif
