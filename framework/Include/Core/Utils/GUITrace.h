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
    // A piece of a line: code units that need no memory of their own.
    struct LinePart
    {
        const unsigned short* m_pusUnits;
        unsigned m_uiUnits;
    };

    // Writes each line to the console as UTF-8, and a line break after a line
    // that does not end with one.
    class CStdOutTrace : public CGUIObserver
    {
    public:
        void OnNotification(const Vok_String& kMessage) override;
        using CGUIObserver::OnNotification;

    private:
        // Writes the code units without taking memory from the heap.
        void WriteUnits(const unsigned short* pusUnits, unsigned uiUnits);
    };

    // Writes each line as ASCII to a file opened for writing when the output is
    // created, and a line break after a line that does not end with one; a file
    // that did not open loses every line silently.
    class CFileTrace : public CGUIObserver
    {
    public:
        explicit CFileTrace(const Vok_String& kTraceFileName);
        ~CFileTrace() override;
        void OnNotification(const Vok_String& kMessage) override;
        using CGUIObserver::OnNotification;

    private:
        // Writes the code units without taking memory from the heap.
        void WriteUnits(const unsigned short* pusUnits, unsigned uiUnits);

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
    // the message, as they are (the outputs end a line that has no break). A
    // line logged while another is being written is dropped.
    //
    // When the board heap refused an allocation since the last line, the line
    // "ERROR: The board heap is exhausted: an allocation failed." goes first.
    // When a string lost text meanwhile, for want of memory, the line says so
    // after its level (an empty level reads "ERROR: " then). A line that
    // cannot be made on the heap reaches the console and the file whole all
    // the same (they write its parts); the other observers then receive the
    // line "ERROR: A log line could not be made: the board heap is exhausted."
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

    // The parts of the line the log could not make on the heap, for its own
    // outputs while the others receive the note about it; null otherwise.
    static const LinePart* ms_pkUnmadeLine;
    static unsigned ms_uiUnmadeParts;

    CStdOutTrace* m_pkStdOutTrace;
    CFileTrace* m_pkFileTrace;
    CDebuggerTrace* m_pkDebuggerTrace;
    Vok_Semaphore m_kSem;
    GUITraceActivation_t m_eTraceActive;
    // The heap's count of failed allocations, and the strings' count of
    // buffers that could not be had, when the last line was written.
    size_t m_uiFailedAllocs;
    unsigned m_uiFailedBuffers;

    static CGUITrace* ms_pkInstance;
};

#endif
