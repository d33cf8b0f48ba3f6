// Whether one file of the user interface loaded whole.
#include "FileLoadCheck.h"

#include "LogLineLevel.h"

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "StringOperations.h"
#include "Vok_File.h"
#include "XmlTextLeft.h"

namespace NStreamRuntime
{

void CWholeFileReaderBinary::NoteRead()
{
    // Without a current file this is 0, which Failure treats as nothing left.
    m_uiBytesLeft = (m_pkCurrentInputFile != nullptr) ? m_pkCurrentInputFile->GetRemainingBytes() : 0;
}

void CWholeFileReaderXML::NoteRead()
{
    // It is reset first, so every early return leaves "nothing left".
    m_uiLineOfTextLeft = 0;
    Vok_File* pkFile = m_pkCurrentInputFile;
    const Vok_UByte* pubData = (pkFile != nullptr) ? pkFile->GetConstantData() : nullptr;
    if (pubData == nullptr)
    {
        return;
    }
    const Vok_UInt uiSize = pkFile->GetFilesize();
    const Vok_UInt uiAt = pkFile->GetPosition();
    // XmlTextLeftAt gives the position where text the reader would not pass over begins; a result
    // at or past the file size means nothing but such text remains.
    const Vok_UInt uiLeft = XmlTextLeftAt(pubData, uiSize, uiAt, m_kRootTag, m_bRootClosed);
    if (uiLeft >= uiSize)
    {
        return;
    }
    Vok_UInt uiLine = m_uiCurLine;
    for (Vok_UInt i = uiAt; i < uiLeft; ++i)
    {
        uiLine += (pubData[i] == '\n') ? 1 : 0;
    }
    m_uiLineOfTextLeft = uiLine;
}

void CWholeFileReaderXML::DeleteCommentTag(const char* pcTag)
{
    CGUIStreamReaderXML::DeleteCommentTag(pcTag);
    // The first tag of the file is its root.
    if (m_kRootTag.IsEmpty() && (pcTag != nullptr))
    {
        // Only the first tag becomes the root; later tags leave it as it is.
        m_kRootTag = pcTag;
    }
    // Whether the tag read closes the root, compared on the units: this runs
    // for every tag.
    const Vok_UInt uiRoot = m_kRootTag.GetLength();
    const unsigned short* pusRead = m_kLastReadTag.GetInternalUTF16();
    const unsigned short* pusRoot = m_kRootTag.GetInternalUTF16();
    // The tag last read, as the base call left it, must be '/' followed by the root. Example: root
    // "DataPool" has 8 units, and "/DataPool" has 9 units and matches.
    m_bRootClosed = (uiRoot > 0) && (m_kLastReadTag.GetLength() == uiRoot + 1) && (pusRead[0] == '/');
    for (Vok_UInt i = 0; m_bRootClosed && (i < uiRoot); ++i)
    {
        m_bRootClosed = (pusRead[i + 1] == pusRoot[i]);
    }
    // The note is taken after the closed flag is updated, because XmlTextLeftAt depends on that
    // flag.
    NoteRead();
}

void CWholeFileReaderXML::DeleteCommentTag(const Vok_String& kTag)
{
    // Reads through the other form, which notes.
    CGUIStreamReaderXML::DeleteCommentTag(kTag);
}

// At most one reader is made; when both flags are true, only the binary reader exists.
CFileLoadCheck::CFileLoadCheck(bool bBinaryStreamFile, bool bXmlStreamFile)
    : m_pkReader(bBinaryStreamFile ? new CWholeFileReaderBinary() : nullptr),
      m_pkXmlReader((bXmlStreamFile && !bBinaryStreamFile) ? new CWholeFileReaderXML() : nullptr)
{
    // The trace is made to exist before this check subscribes to it.
    CGUITrace::CreateInstance();
    CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
}

CFileLoadCheck::~CFileLoadCheck()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    // The trace may be gone by the time this runs, so the observer is removed only if the trace is
    // still there.
    if (kManager.HasTrace())
    {
        kManager.GetTrace().RemoveObserver(this);
    }
    delete m_pkXmlReader;
    delete m_pkReader;
}

void CFileLoadCheck::OnNotification(const Vok_String& kLine)
{
    // Only the first ERROR line is kept; later ones are ignored.
    if (!m_kFirstError.IsEmpty())
    {
        return;
    }
    const unsigned uiAt = ErrorLevelAt(kLine);
    if (uiAt == Vok_String::npos)
    {
        return;
    }
    // The message on one line, without its level and line breaks.
    const unsigned short* pusText = kLine.GetInternalUTF16();
    unsigned uiEnd = kLine.GetLength();
    // Example: in "a.xml(12): ERROR: bad\n", uiAt is 11 and uiStart is 18; the trailing break is
    // trimmed, leaving "bad".
    const unsigned uiStart = uiAt + 7u;  // past "ERROR: "
    while ((uiEnd > uiStart) && ((pusText[uiEnd - 1] == '\n') || (pusText[uiEnd - 1] == '\r') ||
                                 (pusText[uiEnd - 1] == ' ')))
    {
        --uiEnd;
    }
    // A level with no message after it still gets a non-empty text, so Failure reports it.
    if (uiEnd == uiStart)
    {
        m_kFirstError = "an ERROR line without a message";
        return;
    }
    m_kFirstError = kLine.SubString(uiStart, uiEnd - uiStart);
    // Spaces before a break are dropped first, then breaks become spaces, so "a \nb" becomes "a b"
    // rather than "a  b".
    StringOperations::ReplaceAll(m_kFirstError, Vok_String(" \n"), Vok_String("\n"));
    StringOperations::ReplaceAll(m_kFirstError, Vok_String("\n"), Vok_String(" "));
}

Vok_String CFileLoadCheck::Failure(bool bGaveUp) const
{
    if (!m_kFirstError.IsEmpty())
    {
        return m_kFirstError;
    }
    // The order of precedence is the first error, then the bytes left unread, then the leftover
    // line, then the loader giving up.
    if ((m_pkReader != nullptr) && (m_pkReader->GetBytesLeft() > 0))
    {
        return Vok_String(m_pkReader->GetBytesLeft()) + " bytes at its end were not read";
    }
    if ((m_pkXmlReader != nullptr) && (m_pkXmlReader->GetLineOfTextLeft() > 0))
    {
        return Vok_String("the text after its end at line ") + Vok_String(m_pkXmlReader->GetLineOfTextLeft()) +
               " was not read";
    }
    // An empty result means the file loaded whole.
    return bGaveUp ? Vok_String("its loader gave up") : Vok_String();
}

}  // namespace NStreamRuntime
