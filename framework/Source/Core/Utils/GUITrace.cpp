#include "GUITrace.h"

#include "GUIComponentManager.h"
#include "Vok_File.h"
#include "Vok_Log.h"
#include "Vok_Platform.h"
#include "Vok_String.h"

CGUITrace* CGUITrace::ms_pkInstance = nullptr;

CGUITrace::CGUITrace()
    : CGUISubject(),
      m_pkStdOutTrace(nullptr),
      m_pkFileTrace(nullptr),
      m_pkDebuggerTrace(nullptr),
      m_kSem(),
      m_eTraceActive(GUITRACE_ACTIVE)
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
        new CGUITrace();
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

    Vok_String kLine;
    if (!kFileName.IsEmpty() && !kLineNumber.IsEmpty())
    {
        kLine = kFileName;
        kLine += "(";
        kLine += kLineNumber;
        kLine += "): ";
    }
    kLine += rkLogStr;
    kLine += rkOutputStr;
    // Every line ends with its line break: a message written without one
    // would run into the next line on the console and in the file.
    const unsigned uiLength = kLine.GetLength();
    if ((uiLength == 0) || (kLine.GetInternalUTF16()[uiLength - 1] != '\n'))
    {
        kLine += "\n";
    }

    NotifyObservers(kLine);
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
    unsigned char* pubText = kMessage.ToUTF8_Alloc();
    if (pubText != nullptr)
    {
        Vok_PlatformStringOut(reinterpret_cast<const char*>(pubText));
        delete[] pubText;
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
    char* pcText = kMessage.ToASCII_Alloc();
    if (pcText != nullptr)
    {
        // The count of bytes without the terminator; a file that is not open
        // refuses the write, and the line is lost.
        Vok_UInt uiLength = kMessage.ToASCII(nullptr);
        m_pkTraceFile->Write8(reinterpret_cast<const Vok_UByte*>(pcText), uiLength);
        delete[] pcText;
    }
}

void CGUITrace::CDebuggerTrace::OnNotification(const Vok_String& kMessage)
{
    (void)kMessage;
}
