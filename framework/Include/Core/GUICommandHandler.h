// The command queue. Any task may hand in a command; once per main-loop pass
// the GUI task sorts the waiting commands by priority, moves the due ones into
// the working queue and runs them outside the queue lock. Unfinished commands
// run again on every pass.
#ifndef GUICOMMANDHANDLER_H
#define GUICOMMANDHANDLER_H

#include "GUICommand.h"
#include "Vok_Semaphore.h"
#include "Vok_TList_doubleLinked.h"

class CGUICommandHandler
{
public:
    // Makes the handler unless the component manager has one and registers it.
    static void CreateInstance();
    // Has the component manager delete the handler.
    static void DeleteInstance();

    // Queues a command; from any task. True when it was queued.
    bool Execute(CGUICommandPtr pkCommand);
    // Stores a command's new delay under the lock and marks the queues for a
    // re-sort; the command need not be queued.
    void SetTimeUntilNextExecution(CGUICommand* pkCommand, unsigned int uiTime);

    // One command pass, on the GUI task.
    void Process();
    // Milliseconds until the next command is due, at most 1000.
    unsigned int GetIdleTime();
    // Empties both queues.
    void DeInit();

    virtual ~CGUICommandHandler();

private:
    // A queued command and the clock value when it was handed in: a delay
    // counts from the moment its command was queued.
    struct QueuedCommand_t
    {
        QueuedCommand_t() : m_pkCommand(), m_uiQueuedAt(0), m_bCounting(true) {}
        QueuedCommand_t(const CGUICommandPtr& pkCommand, unsigned int uiQueuedAt)
            : m_pkCommand(pkCommand), m_uiQueuedAt(uiQueuedAt), m_bCounting(false)
        {
        }
        // The queue order of the commands held (see CGUICommandPtr).
        bool operator==(const QueuedCommand_t& kOther) const { return m_pkCommand == kOther.m_pkCommand; }
        bool operator>(const QueuedCommand_t& kOther) const { return m_pkCommand > kOther.m_pkCommand; }

        CGUICommandPtr m_pkCommand;
        // Clock value at Execute, and whether a pass has counted the command's
        // delay since.
        unsigned int m_uiQueuedAt;
        bool m_bCounting;
    };
    typedef Vok_TListDoubleLinked<QueuedCommand_t> CommandQueue;

    CGUICommandHandler();
    CGUICommandHandler(const CGUICommandHandler&);
    CGUICommandHandler& operator=(const CGUICommandHandler&);

    // Strict queue order for the stable merge sort: a before b only when a's
    // priority value is smaller.
    static bool QueuedBefore(QueuedCommand_t a, QueuedCommand_t b);

    void Init();
    void InsertCommand(const QueuedCommand_t& kCommand);
    void SortQueuesAndMoveCommands();
    // The milliseconds a pass at uiNow counts down from a queued command's
    // delay.
    unsigned int ElapsedFor(QueuedCommand_t& rkCommand, unsigned int uiNow, unsigned int uiElapsed) const;

    unsigned int m_uiMaxNoOfWorkingCommands;
    CommandQueue m_WaitingQueue;
    CommandQueue m_WorkingQueue;
    unsigned int m_uiTime;
    Vok_Semaphore m_kQueueSemaphore;
    bool m_bQueueIsDirty;
};

#endif
