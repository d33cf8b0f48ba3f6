// The log. Every subsystem reports through CGUITrace::Log with four texts
// (level, message, source file, source line); the log builds one line and hands
// it to its outputs in the order they were created. While a log exists it is
// also the sink of the lower libraries' lines (Vok_Log), which read the same.
#ifndef GUITRACE_H
#define GUITRACE_H

#include "Vok_Types.h"
#include "Vok_Semaphore.h"
#include "GUISubject.h"
#include "GUIObserver.h"

class Vok_String;
class Vok_File;

enum GUITraceActivation_t
{
    GUITRACE_NOT_ACTIVE = 0,
    GUITRACE_ACTIVE = 1
};

class CGUITrace : public CGUISubject
{
public:
    // Writes each line to the console as UTF-8.
    class CStdOutTrace : public CGUIObserver
    {
    public:
        void OnNotification(const Vok_String& kMessage) override;
        using CGUIObserver::OnNotification;
    };

    // Writes each line as ASCII to a file opened for writing when the output is
    // created; a file that did not open loses every line silently.
    class CFileTrace : public CGUIObserver
    {
    public:
        explicit CFileTrace(const Vok_String& kTraceFileName);
        ~CFileTrace() override;
        void OnNotification(const Vok_String& kMessage) override;
        using CGUIObserver::OnNotification;

    private:
        Vok_File* m_pkTraceFile;
    };

    // Debugger output: discards the lines.
    class CDebuggerTrace : public CGUIObserver
    {
    public:
        void OnNotification(const Vok_String& kMessage) override;
        using CGUIObserver::OnNotification;
    };

    // Creates the log when there is none; it registers itself with the
    // component manager.
    static void CreateInstance();
    // Deletes the log (the component manager's slot is cleared), so that a fresh
    // one can be made.
    static void DeleteInstance();

    // Writes one line: "file(line): " when both are given, then the level and
    // the message, and a line break when the message does not end with one.
    // A line logged while another is being written is dropped.
    static void Log(const Vok_String& rkLogStr, const Vok_String& rkOutputStr,
                    const Vok_String& kFileName, const Vok_String& kLineNumber);

    void CreateStdOutTrace();
    void CreateFileTrace(const Vok_String& TraceFileName);
    void CreateDebuggerTrace();

    GUITraceActivation_t GetTraceActive() const { return m_eTraceActive; }
    void SetTraceActive(GUITraceActivation_t eTraceActive) { m_eTraceActive = eTraceActive; }

    ~CGUITrace() override;

private:
    CGUITrace();
    CGUITrace(const CGUITrace&);
    CGUITrace& operator=(const CGUITrace&);

    // The lower libraries' sink: a line with a file has its position.
    static void LogLowerLibraryLine(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage);

    void WriteLine(const Vok_String& rkLogStr, const Vok_String& rkOutputStr,
                   const Vok_String& kFileName, const Vok_String& kLineNumber);

    CStdOutTrace* m_pkStdOutTrace;
    CFileTrace* m_pkFileTrace;
    CDebuggerTrace* m_pkDebuggerTrace;
    Vok_Semaphore m_kSem;
    GUITraceActivation_t m_eTraceActive;

    static CGUITrace* ms_pkInstance;
};

#endif
