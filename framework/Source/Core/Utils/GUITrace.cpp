#include "GUITrace.h"

#include <cstring>
#include <new>

#include "GUIComponentManager.h"
#include "Vok_File.h"
#include "Vok_Log.h"
#include "Vok_Memory.h"
#include "Vok_Platform.h"
#include "Vok_String.h"

CGUITrace* CGUITrace::ms_pkInstance = nullptr;
const CGUITrace::LinePart* CGUITrace::ms_pkUnmadeLine = nullptr;
unsigned CGUITrace::ms_uiUnmadeParts = 0;

namespace
{
// The log's own lines about the board heap. They are made during the program's
// start, before the heap is in use, so that handing them out takes no memory.
const Vok_String ckHeapExhaustedLine("ERROR: The board heap is exhausted: an allocation failed.\n");
const Vok_String ckLineNotMadeLine("ERROR: A log line could not be made: the board heap is exhausted.\n");

const char16_t ckOpen[] = u"(";
const char16_t ckClose[] = u"): ";
const char16_t ckError[] = u"ERROR: ";
const char16_t ckTextLost[] = u"(the board heap ran out since the last line: this text may be incomplete) ";
const unsigned short cusLineBreak = '\n';

CGUITrace::LinePart Part(const Vok_String& rkText)
{
    return {rkText.GetInternalUTF16(), rkText.GetLength()};
}

CGUITrace::LinePart Part(const char16_t* pkText, unsigned uiUnits)
{
    return {reinterpret_cast<const unsigned short*>(pkText), uiUnits};
}

bool EndsWithBreak(const unsigned short* pusUnits, unsigned uiUnits)
{
    return (uiUnits != 0) && (pusUnits[uiUnits - 1] == cusLineBreak);
}

// Bytes converted at a time where a line is written without the heap.
const unsigned cuiChunk = 128;
} // namespace

CGUITrace::CGUITrace()
    : CGUISubject(),
      m_pkStdOutTrace(nullptr),
      m_pkFileTrace(nullptr),
      m_pkDebuggerTrace(nullptr),
      m_kSem(),
      m_eTraceActive(GUITRACE_ACTIVE),
      m_uiFailedAllocs(Vok_GetFailedAllocs()),
      m_uiFailedBuffers(Vok_String::GetFailedBuffers())
{
    ms_pkInstance = this;
    CGUIComponentManager::GetInstance().SetTrace(this);
    m_kSem.Create("GUILOG");
    // The log outlives every run of the firmware, also across a reset of the
    // simulated board.
    m_kSem.MakeAgainAtKernelReset();
    Vok_SetLogSink(&CGUITrace::LogLowerLibraryLine);
}

CGUITrace::~CGUITrace()
{
    delete m_pkStdOutTrace;
    m_pkStdOutTrace = nullptr;
    delete m_pkFileTrace;
    m_pkFileTrace = nullptr;
    delete m_pkDebuggerTrace;
    m_pkDebuggerTrace = nullptr;

    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTrace() && &rkManager.GetTrace() == this)
    {
        rkManager.SetTrace(nullptr);
    }
    if (ms_pkInstance == this)
    {
        ms_pkInstance = nullptr;
    }
    // Without a log the lower libraries' lines are dropped, as they are before
    // the first log is made; a sink someone else installed stays.
    if (Vok_GetLogSink() == &CGUITrace::LogLowerLibraryLine)
    {
        Vok_SetLogSink(nullptr);
    }
}

void CGUITrace::CreateInstance()
{
    if (ms_pkInstance == nullptr)
    {
        // A log without its semaphore would drop every line: one whose
        // semaphore the heap could not hold is taken back (its destructor
        // unregisters it), and the getter reports the exhausted heap.
        CGUITrace* pkTrace = new (std::nothrow) CGUITrace();
        if ((pkTrace != nullptr) && !pkTrace->m_kSem.IsCreated())
        {
            delete pkTrace;
        }
    }
}

void CGUITrace::DeleteInstance()
{
    delete ms_pkInstance;
}

void CGUITrace::Log(const Vok_String& rkLogStr, const Vok_String& rkOutputStr, const Vok_String& kFileName,
                    const Vok_String& kLineNumber)
{
    CGUIComponentManager::GetInstance().GetTrace().WriteLine(rkLogStr, rkOutputStr, kFileName, kLineNumber);
}

void CGUITrace::LogLowerLibraryLine(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage)
{
    if ((acFile == nullptr) || (acFile[0] == '\0'))
    {
        Log(acLevel, acMessage, "", "");
    }
    else
    {
        Log(acLevel, acMessage, acFile, Vok_String(uiLine));
    }
}

void CGUITrace::WriteLine(const Vok_String& rkLogStr, const Vok_String& rkOutputStr, const Vok_String& kFileName,
                          const Vok_String& kLineNumber)
{
    // Never wait for the log: a line that meets another one being written (from
    // another task, or logged from inside an output) is dropped.
    if (!m_kSem.Enter(0))
    {
        return;
    }
    if (m_eTraceActive == GUITRACE_NOT_ACTIVE)
    {
        m_kSem.Leave();
        return;
    }

    // A refused allocation since the last line may have cut texts made
    // meanwhile, this line's among them: say first what ran out.
    if (Vok_GetFailedAllocs() != m_uiFailedAllocs)
    {
        m_uiFailedAllocs = Vok_GetFailedAllocs();
        NotifyObservers(ckHeapExhaustedLine);
    }

    // A string that lost text since the last line may be one of this line's.
    const bool bTextLost = Vok_String::GetFailedBuffers() != m_uiFailedBuffers;

    LinePart akParts[7];
    unsigned uiParts = 0;
    if (!kFileName.IsEmpty() && !kLineNumber.IsEmpty())
    {
        akParts[uiParts++] = Part(kFileName);
        akParts[uiParts++] = Part(ckOpen, 1);
        akParts[uiParts++] = Part(kLineNumber);
        akParts[uiParts++] = Part(ckClose, 3);
    }
    akParts[uiParts++] = (bTextLost && rkLogStr.IsEmpty()) ? Part(ckError, 7) : Part(rkLogStr);
    if (bTextLost)
    {
        akParts[uiParts++] = Part(ckTextLost, static_cast<unsigned>(sizeof(ckTextLost) / sizeof(ckTextLost[0]) - 1));
    }
    akParts[uiParts++] = Part(rkOutputStr);

    // The line in one block, so that it is made whole or not at all.
    unsigned uiUnits = 0;
    for (unsigned i = 0; i < uiParts; ++i)
    {
        uiUnits += akParts[i].m_uiUnits;
    }
    Vok_String kLine;
    kLine.AssignBuffer(nullptr, 2 * uiUnits + 2, false);
    if ((kLine.GetArray() != nullptr) && (kLine.GetLength() == uiUnits))
    {
        unsigned short* pusLine = reinterpret_cast<unsigned short*>(kLine.GetArray());
        for (unsigned i = 0; i < uiParts; ++i)
        {
            std::memcpy(pusLine, akParts[i].m_pusUnits, 2 * static_cast<size_t>(akParts[i].m_uiUnits));
            pusLine += akParts[i].m_uiUnits;
        }
        *pusLine = 0;
        NotifyObservers(kLine);
    }
    else
    {
        // The console and the file write the parts; the others learn that a
        // line went missing.
        ms_pkUnmadeLine = akParts;
        ms_uiUnmadeParts = uiParts;
        NotifyObservers(ckLineNotMadeLine);
        ms_pkUnmadeLine = nullptr;
        ms_uiUnmadeParts = 0;
    }
    m_uiFailedAllocs = Vok_GetFailedAllocs();
    m_uiFailedBuffers = Vok_String::GetFailedBuffers();
    m_kSem.Leave();
}

void CGUITrace::CreateStdOutTrace()
{
    if (m_pkStdOutTrace == nullptr)
    {
        m_pkStdOutTrace = new CStdOutTrace();
        AddObserver(m_pkStdOutTrace);
    }
}

void CGUITrace::CreateFileTrace(const Vok_String& TraceFileName)
{
    if (m_pkFileTrace == nullptr)
    {
        m_pkFileTrace = new CFileTrace(TraceFileName);
        AddObserver(m_pkFileTrace);
    }
}

void CGUITrace::CreateDebuggerTrace()
{
    if (m_pkDebuggerTrace == nullptr)
    {
        m_pkDebuggerTrace = new CDebuggerTrace();
        AddObserver(m_pkDebuggerTrace);
    }
}

void CGUITrace::CStdOutTrace::OnNotification(const Vok_String& kMessage)
{
    if (ms_pkUnmadeLine != nullptr)
    {
        for (unsigned i = 0; i < ms_uiUnmadeParts; ++i)
        {
            WriteUnits(ms_pkUnmadeLine[i].m_pusUnits, ms_pkUnmadeLine[i].m_uiUnits);
        }
        const LinePart& rkLast = ms_pkUnmadeLine[ms_uiUnmadeParts - 1];
        if (!EndsWithBreak(rkLast.m_pusUnits, rkLast.m_uiUnits))
        {
            Vok_PlatformStringOut("\n");
        }
        return;
    }
    unsigned char* pubText = kMessage.ToUTF8_Alloc();
    if (pubText != nullptr)
    {
        Vok_PlatformStringOut(reinterpret_cast<const char*>(pubText));
        delete[] pubText;
    }
    else
    {
        WriteUnits(kMessage.GetInternalUTF16(), kMessage.GetLength());
    }
    if (!EndsWithBreak(kMessage.GetInternalUTF16(), kMessage.GetLength()))
    {
        Vok_PlatformStringOut("\n");
    }
}

void CGUITrace::CStdOutTrace::WriteUnits(const unsigned short* pusUnits, unsigned uiUnits)
{
    // Without the heap: a few characters at a time, converted on the stack as
    // the string's own conversion does (surrogates left out, up to a terminator).
    char acChunk[cuiChunk + 4];
    unsigned uiBytes = 0;
    for (unsigned i = 0; (i < uiUnits) && (pusUnits[i] != 0); ++i)
    {
        const unsigned u = pusUnits[i];
        if ((u >= Vok_String::cuiSurrogateBegin) && (u <= Vok_String::cuiSurrogateEnd))
        {
            continue;
        }
        if (u < 0x80)
        {
            acChunk[uiBytes++] = static_cast<char>(u);
        }
        else if (u < 0x800)
        {
            acChunk[uiBytes++] = static_cast<char>(0xC0 | (u >> 6));
            acChunk[uiBytes++] = static_cast<char>(0x80 | (u & 0x3F));
        }
        else
        {
            acChunk[uiBytes++] = static_cast<char>(0xE0 | (u >> 12));
            acChunk[uiBytes++] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            acChunk[uiBytes++] = static_cast<char>(0x80 | (u & 0x3F));
        }
        if (uiBytes >= cuiChunk)
        {
            acChunk[uiBytes] = 0;
            Vok_PlatformStringOut(acChunk);
            uiBytes = 0;
        }
    }
    if (uiBytes != 0)
    {
        acChunk[uiBytes] = 0;
        Vok_PlatformStringOut(acChunk);
    }
}

CGUITrace::CFileTrace::CFileTrace(const Vok_String& kTraceFileName) : m_pkTraceFile(nullptr)
{
    unsigned char* pubName = kTraceFileName.ToUTF8_Alloc();
    m_pkTraceFile = new Vok_PlatformFile(reinterpret_cast<const char*>(pubName), FS_WRITEACCESS);
    delete[] pubName;
}

CGUITrace::CFileTrace::~CFileTrace()
{
    delete m_pkTraceFile;
    m_pkTraceFile = nullptr;
}

void CGUITrace::CFileTrace::OnNotification(const Vok_String& kMessage)
{
    if (m_pkTraceFile == nullptr)
    {
        return;
    }
    static const Vok_UByte cubBreak = '\n';
    if (ms_pkUnmadeLine != nullptr)
    {
        for (unsigned i = 0; i < ms_uiUnmadeParts; ++i)
        {
            WriteUnits(ms_pkUnmadeLine[i].m_pusUnits, ms_pkUnmadeLine[i].m_uiUnits);
        }
        const LinePart& rkLast = ms_pkUnmadeLine[ms_uiUnmadeParts - 1];
        if (!EndsWithBreak(rkLast.m_pusUnits, rkLast.m_uiUnits))
        {
            m_pkTraceFile->Write8(&cubBreak, 1);
        }
        return;
    }
    // The count of bytes without the terminator; a file that is not open
    // refuses the write, and the line is lost.
    char* pcText = kMessage.ToASCII_Alloc();
    if (pcText != nullptr)
    {
        m_pkTraceFile->Write8(reinterpret_cast<const Vok_UByte*>(pcText), kMessage.ToASCII(nullptr));
        delete[] pcText;
    }
    else
    {
        WriteUnits(kMessage.GetInternalUTF16(), kMessage.GetLength());
    }
    if (!EndsWithBreak(kMessage.GetInternalUTF16(), kMessage.GetLength()))
    {
        m_pkTraceFile->Write8(&cubBreak, 1);
    }
}

void CGUITrace::CFileTrace::WriteUnits(const unsigned short* pusUnits, unsigned uiUnits)
{
    // Without the heap: ASCII a few characters at a time on the stack, as the
    // string's own conversion gives it (characters above 255 left out, up to a
    // terminator).
    Vok_UByte aubChunk[cuiChunk];
    unsigned uiBytes = 0;
    for (unsigned i = 0; (i < uiUnits) && (pusUnits[i] != 0); ++i)
    {
        if (pusUnits[i] <= 0xFF)
        {
            aubChunk[uiBytes++] = static_cast<Vok_UByte>(pusUnits[i]);
        }
        if (uiBytes == cuiChunk)
        {
            m_pkTraceFile->Write8(aubChunk, uiBytes);
            uiBytes = 0;
        }
    }
    if (uiBytes != 0)
    {
        m_pkTraceFile->Write8(aubChunk, uiBytes);
    }
}

void CGUITrace::CDebuggerTrace::OnNotification(const Vok_String& kMessage)
{
    (void)kMessage;
}
