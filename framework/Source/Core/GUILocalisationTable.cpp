#include "GUILocalisationTable.h"

#include <new>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUILocalisationHandler.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "StringOperations.h"
#include "Vok_File.h"

static const char* const cpcSourceFile = "framework/Source/Core/GUILocalisationTable";

static const unsigned char cucLF = 0x0A;
static const unsigned char cucCR = 0x0D;

const Vok_String CGUILocalisationTable::ms_kDummyTextStr;

// Made at the start, so that replacing the line breaks of a text needs the
// heap for the result only.
static const Vok_String s_kEscapedLineBreak("\\n");
static const Vok_String s_kLineBreak("\n");

CGUILocalisationTable::CGUILocalisationTable() : m_uiNOFReadTexts(0)
{
    // A table the heap cannot give its entry stays empty; its maker sees the
    // refusal.
    if (SetNOFLocalisationTexts(1))
    {
        SetText(DUMMY_TEXT, ms_kDummyTextStr);
    }
}

CGUILocalisationTable::~CGUILocalisationTable()
{
    DeleteLocalisationTable();
}

void CGUILocalisationTable::DeleteEntry(Vok_UInt uiIndex)
{
    delete m_apLocalisationText[uiIndex];
    m_apLocalisationText[uiIndex] = nullptr;

    StringPtrArray_t* pkFragments = m_apTextFragments[uiIndex];
    if (pkFragments != nullptr)
    {
        for (Vok_UInt i = 0; i < pkFragments->GetQuantity(); ++i)
        {
            delete (*pkFragments)[i];
        }
        delete pkFragments;
        m_apTextFragments[uiIndex] = nullptr;
    }

    delete m_apLocalCopies[uiIndex];
    m_apLocalCopies[uiIndex] = nullptr;
}

bool CGUILocalisationTable::SetNOFLocalisationTexts(unsigned uiNOFLocalisationTexts)
{
    const Vok_UInt uiOldSize = m_apLocalisationText.GetQuantity();
    if (uiNOFLocalisationTexts == uiOldSize)
    {
        return true;
    }
    if (uiNOFLocalisationTexts == 0)
    {
        for (Vok_UInt i = 0; i < uiOldSize; ++i)
        {
            DeleteEntry(i);
        }
        m_apLocalisationText.SetQuantity(0, false);
        m_apTextFragments.SetQuantity(0, false);
        m_apLocalCopies.SetQuantity(0, false);
        return true;
    }

    // All three arrays are allocated before anything changes, so that a
    // failure leaves the table as it was and the three lengths never differ.
    Vok_String** apTexts = new (std::nothrow) Vok_String*[uiNOFLocalisationTexts];
    StringPtrArray_t** apFragments = new (std::nothrow) StringPtrArray_t*[uiNOFLocalisationTexts];
    Vok_String** apCopies = new (std::nothrow) Vok_String*[uiNOFLocalisationTexts];
    if ((apTexts == nullptr) || (apFragments == nullptr) || (apCopies == nullptr))
    {
        delete[] apTexts;
        delete[] apFragments;
        delete[] apCopies;
        return false;
    }

    for (Vok_UInt i = uiNOFLocalisationTexts; i < uiOldSize; ++i)
    {
        DeleteEntry(i);
    }
    for (Vok_UInt i = 0; i < uiNOFLocalisationTexts; ++i)
    {
        const bool bKept = (i < uiOldSize);
        apTexts[i] = bKept ? m_apLocalisationText[i] : nullptr;
        apFragments[i] = bKept ? m_apTextFragments[i] : nullptr;
        apCopies[i] = bKept ? m_apLocalCopies[i] : nullptr;
    }
    m_apLocalisationText.AssignBuffer(apTexts, uiNOFLocalisationTexts);
    m_apTextFragments.AssignBuffer(apFragments, uiNOFLocalisationTexts);
    m_apLocalCopies.AssignBuffer(apCopies, uiNOFLocalisationTexts);
    return true;
}

void CGUILocalisationTable::DeleteLocalisationTable()
{
    SetNOFLocalisationTexts(0);
}

bool CGUILocalisationTable::IsValidID(const TextResource_t& eID) const
{
    return (eID >= 0) && (static_cast<Vok_UInt>(eID) < m_apLocalisationText.GetQuantity());
}

const Vok_String* CGUILocalisationTable::GetText(const TextResource_t& eID)
{
    if (!IsValidID(eID))
    {
        return nullptr;
    }
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(eID);
    if (m_apTextFragments[uiIndex] == nullptr)
    {
        return m_apLocalisationText[uiIndex];
    }
    Vok_String* pkCopy = new Vok_String(FormatText(uiIndex));
    delete m_apLocalCopies[uiIndex];
    m_apLocalCopies[uiIndex] = pkCopy;
    return pkCopy;
}

void CGUILocalisationTable::SetText(TextResource_t eID, const Vok_String& rkText)
{
    if (!IsValidID(eID))
    {
        CGUITrace::Log("ERROR: ", "CGUILocalisationTable::SetText: Invalid text ID " + Vok_String(static_cast<int>(eID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(eID);
    Vok_String* pkOld = m_apLocalisationText[uiIndex];
    if ((pkOld != nullptr) && (*pkOld == rkText))
    {
        return;
    }
    // A copy the heap could not give its text, or its line breaks, is not the
    // new text: the old one stays.
    Vok_String* pkNew = new (std::nothrow) Vok_String(rkText);
    if (pkNew == nullptr)
    {
        return;
    }
    if (((pkNew->GetArray() == nullptr) && (rkText.GetArray() != nullptr)) || !HandleLineBreak(*pkNew))
    {
        delete pkNew;
        return;
    }
    delete pkOld;
    m_apLocalisationText[uiIndex] = pkNew;
}

// Tells the localisation handler's observers that the texts are gone.
static void NotifyHandlerObservers()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasLocalisationHandler())
    {
        rkManager.GetLocalisationHandler().NotifyObservers();
    }
}

void CGUILocalisationTable::LoadLocalisationFile(const Vok_String& kLangFileName)
{
    CGUIResourceFileHandler& rkFileHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();

    Vok_File* pkFile = rkFileHandler.Open(kLangFileName, CGUIResourceFileHandler::BUFFERING_OFF);
    if ((pkFile == nullptr) || !pkFile->IsOpen() || (pkFile->GetError() != ERR_NONE))
    {
        if (pkFile != nullptr)
        {
            rkFileHandler.Close(pkFile);
        }
        DeleteLocalisationTable();
        NotifyHandlerObservers();
        CGUITrace::Log("ERROR: ",
                       "CGUILocalisationTable::LoadLocalisationFile: Could not open language file: '" +
                           rkFileHandler.GetResourcePathPrefix() + kLangFileName + "'.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }

    const Vok_UInt uiFileSize = pkFile->GetRemainingBytes();
    // Two spare bytes for a line end when the last line has none.
    unsigned char* pucBuffer = new (std::nothrow) unsigned char[static_cast<size_t>(uiFileSize) + 2];
    if (pucBuffer == nullptr)
    {
        rkFileHandler.Close(pkFile);
        CGUITrace::Log("ERROR: ",
                       "CGUILocalisationTable::LoadLocalisationFile: Failed to allocate memory for file '" +
                           kLangFileName + "'.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }

    // Only the bytes that really arrive are parsed.
    pkFile->Seek(0, 0);
    const Vok_UInt uiRead = pkFile->Read8(pucBuffer, uiFileSize);
    rkFileHandler.Close(pkFile);

    Vok_UInt uiBytes = uiRead;
    const bool bEndsWithLineEnd = (uiRead >= 2) && (pucBuffer[uiRead - 1] == cucLF);
    if (!bEndsWithLineEnd)
    {
        pucBuffer[uiBytes++] = cucCR;
        pucBuffer[uiBytes++] = cucLF;
    }

    Vok_UInt uiPos = 0;
    if ((uiBytes >= 3) && (pucBuffer[0] == 0xEF) && (pucBuffer[1] == 0xBB) && (pucBuffer[2] == 0xBF))
    {
        uiPos = 3;
    }
    else
    {
        CGUITrace::Log("WARNING: ",
                       "CGUILocalisationTable::LoadLocalisationFile: Language file does not contain a UTF-8 byte-order mark.\n",
                       "", "");
    }

    // The table is not cleared: IDs beyond the file's last line keep their
    // texts, and ID 0 is not touched. The table grows by ten IDs whenever a
    // line does not fit; it is given the size that this ends with at once
    // (every line ends with an LF by now): growing step by step would copy the
    // table once per ten lines.
    Vok_UInt uiLines = 0;
    for (Vok_UInt i = uiPos; i < uiBytes; ++i)
    {
        uiLines += (pucBuffer[i] == cucLF) ? 1 : 0;
    }
    const Vok_UInt uiHave = m_apLocalisationText.GetQuantity();
    if ((uiLines >= uiHave) && !SetNOFLocalisationTexts(uiHave + 10 * ((uiLines - uiHave + 10) / 10)))
    {
        delete[] pucBuffer;
        CGUITrace::Log("ERROR: ",
                       "CGUILocalisationTable::LoadLocalisationFile: Failed to resize localisation table for file '" +
                           kLangFileName + "'.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }

    m_uiNOFReadTexts = 0;
    for (Vok_UInt uiID = 1; uiPos < uiBytes; ++uiID)
    {
        // Every line ends with a line end by now, so the line is decoded; a
        // text without its buffer, or without its line breaks, is one the heap
        // could not hold. Its ID keeps the old text, and the load ends there:
        // the lines before it are the new file's, and the observers are told.
        Vok_String* pkLine = new (std::nothrow) Vok_String();
        if (pkLine != nullptr)
        {
            uiPos += ReadLine(pucBuffer + uiPos, uiBytes - uiPos, *pkLine);
        }
        if ((pkLine == nullptr) || (pkLine->GetArray() == nullptr) || !HandleLineBreak(*pkLine))
        {
            delete pkLine;
            delete[] pucBuffer;
            NotifyHandlerObservers();
            CGUITrace::Log("ERROR: ",
                           "CGUILocalisationTable::LoadLocalisationFile: Not enough memory for text ID " +
                               Vok_String(uiID) + " of file '" + kLangFileName + "'.\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIException();
        }
        DeleteEntry(uiID);
        m_apLocalisationText[uiID] = pkLine;
        ++m_uiNOFReadTexts;
    }

    delete[] pucBuffer;
}

Vok_UInt CGUILocalisationTable::ReadLine(unsigned char* pcSourceBuffer, Vok_UInt uiBufferSize,
                                         Vok_String& kDestinationString)
{
    for (Vok_UInt i = 0; i < uiBufferSize; ++i)
    {
        if (HandleEOL(pcSourceBuffer + i, pcSourceBuffer) != LINE_END_NONE)
        {
            // The line end is now zero bytes, so the line is a terminated text.
            kDestinationString.FromUTF8(pcSourceBuffer);
            return i + 1;
        }
    }
    return uiBufferSize;
}

CGUILocalisationTable::LineEndType_t CGUILocalisationTable::HandleEOL(unsigned char* pucBuf,
                                                                      const unsigned char* pucBufStart)
{
    if (*pucBuf != cucLF)
    {
        return LINE_END_NONE;
    }
    *pucBuf = 0;
    if ((pucBuf > pucBufStart) && (pucBuf[-1] == cucCR))
    {
        pucBuf[-1] = 0;
        return LINE_END_CRLF;
    }
    return LINE_END_CR;
}

bool CGUILocalisationTable::HandleLineBreak(Vok_String& kLineString)
{
    return StringOperations::ReplaceAll(kLineString, s_kEscapedLineBreak, s_kLineBreak);
}

Vok_String CGUILocalisationTable::FormatText(Vok_UInt uiTextIndex) const
{
    Vok_String kResult;
    if (m_apLocalisationText[uiTextIndex] != nullptr)
    {
        kResult = *m_apLocalisationText[uiTextIndex];
    }
    const StringPtrArray_t* pkFragments = m_apTextFragments[uiTextIndex];
    for (Vok_UInt i = 0; i < pkFragments->GetQuantity(); ++i)
    {
        const Vok_String* pkFragment = (*pkFragments)[i];
        if (pkFragment == nullptr)
        {
            continue;
        }
        const Vok_String kPlaceholder = "{" + Vok_String(i + 1) + "}";
        const Vok_UInt uiPos = kResult.Find(kPlaceholder);
        if (uiPos != Vok_String::notfound)
        {
            // A count of 0 would mean "to the end".
            const Vok_String kBefore = (uiPos > 0) ? kResult.SubString(0, uiPos) : Vok_String();
            kResult = kBefore + *pkFragment + kResult.SubString(uiPos + kPlaceholder.GetLength());
        }
    }
    return kResult;
}
