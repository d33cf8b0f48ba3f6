/*
 * Runs queued GUI commands on timers. Execute, which any task may call, appends a command and its
 * queue time to the waiting queue under a semaphore. Each Process pass counts down every command's
 * time until next execution and moves due commands into a working queue of at most
 * m_uiMaxNoOfWorkingCommands. It then runs those commands with the semaphore released and drops
 * the finished ones. GetIdleTime reports how long until the next command is due, capped at 1000.
 * The handler lives in the component manager's slot.
 */
#include "GUICommandHandler.h"

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIInputMedia.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "Vok_String.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

static const char* const kpcSource = "framework/Source/Core/GUICommandHandler";
// Passed to Enter to wait without a time limit.
static const unsigned int cuiWaitForever = 0xFFFFFFFFu;
// The upper bound that GetIdleTime reports.
static const unsigned int cuiMaxIdleTime = 1000;

// The demangled name of the command's dynamic type.
static Vok_String TypeName(const CGUICommand& rkCommand)
{
    // A leading '*' on the type name is skipped before demangling. __cxa_demangle returns a
    // malloc'd buffer or null, and free accepts both. On failure, the raw name is used.
    const char* pcName = typeid(rkCommand).name();
    if (*pcName == '*')
    {
        ++pcName;
    }
    int iStatus = -1;
    char* pcDemangled = abi::__cxa_demangle(pcName, nullptr, nullptr, &iStatus);
    Vok_String kName((iStatus == 0) && (pcDemangled != nullptr) ? pcDemangled : pcName);
    std::free(pcDemangled);
    return kName;
}

void CGUICommandHandler::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasCommandHandler())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        CGUICommandHandler* pkHandler =
            CGUIComponentManager::KeptWhole(new (std::nothrow) CGUICommandHandler(), tFailed);
        // Without its queue's semaphore no command could be queued.
        if ((pkHandler != nullptr) && !pkHandler->m_kQueueSemaphore.IsCreated())
        {
            // The slot then stays empty, so the ZV_MADE check in GetCommandHandler throws instead
            // of handing out a handler that cannot lock.
            delete pkHandler;
            return;
        }
        rkManager.SetCommandHandler(pkHandler);
    }
}

void CGUICommandHandler::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteCommandHandler();
}

// The working queue holds at most 100 commands. Init creates the semaphore and records the start
// time for the first elapsed count.
CGUICommandHandler::CGUICommandHandler()
    : m_uiMaxNoOfWorkingCommands(100), m_WaitingQueue(), m_WorkingQueue(), m_uiTime(0), m_kQueueSemaphore(),
      m_bQueueIsDirty(false)
{
    Init();
}

// The queues are emptied without the semaphore; DeInit is the locked form.
CGUICommandHandler::~CGUICommandHandler()
{
    m_WaitingQueue.RemoveAll();
    m_WorkingQueue.RemoveAll();
}

void CGUICommandHandler::Init()
{
    m_kQueueSemaphore.Create("QueueSemaphore");
    m_uiTime = CGUIComponentManager::GetInstance().GetTimer().GetTime();
}

// Empties both queues under the semaphore. A failed Enter leaves them as they are.
void CGUICommandHandler::DeInit()
{
    if (!m_kQueueSemaphore.Enter(cuiWaitForever))
    {
        return;
    }
    m_WaitingQueue.RemoveAll();
    m_WorkingQueue.RemoveAll();
    m_kQueueSemaphore.Leave();
}

bool CGUICommandHandler::Execute(CGUICommandPtr pkCommand)
{
    if (!pkCommand)
    {
        CGUITrace::Log("WARNING: ", "CGUICommandHandler::Execute: Command pointer is NULL.\n", "", "");
        return false;
    }
    // Read before the lock: the timer belongs to the GUI task, and its clock is
    // the RTOS tick, which any task may read.
    const unsigned int uiNow = CGUIComponentManager::GetInstance().GetTimer().GetTime();
    if (!m_kQueueSemaphore.Enter(cuiWaitForever))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUICommandHandler::Execute: Could not enter QueueSemaphore. Command was NOT added to queue!\n",
                       kpcSource, Vok_String(__LINE__));
        return false;
    }
    // InsertCommand marks the queues dirty, so the next pass re-sorts them.
    InsertCommand(QueuedCommand_t(pkCommand, uiNow));
    m_kQueueSemaphore.Leave();

    if (CGUI::IsRunning())
    {
        CGUIComponentManager::GetInstance().GetInputMedia().StopIdle();
    }
    return true;
}

void CGUICommandHandler::InsertCommand(const QueuedCommand_t& kCommand)
{
    m_WaitingQueue.AddAtEnd(kCommand);
    m_bQueueIsDirty = true;
}

// Marking the queues dirty makes the next pass drain the working queue back into the waiting
// queue. A working command then counts down to zero again before it runs.
void CGUICommandHandler::SetTimeUntilNextExecution(CGUICommand* pkCommand, unsigned int uiTime)
{
    if (pkCommand == nullptr)
    {
        CGUITrace::Log("WARNING: ", "CGUICommandHandler::SetTimeUntilNextExecution: Command pointer is NULL.\n", "",
                       "");
        return;
    }
    if (!m_kQueueSemaphore.Enter(cuiWaitForever))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUICommandHandler::SetTimeUntilNextExecution: could not enter semaphore, Time unchanged.\n",
                       "", "");
        return;
    }
    pkCommand->m_uiTimeUntilNextExecution = uiTime;
    m_bQueueIsDirty = true;
    m_kQueueSemaphore.Leave();
}

// When dirty, every working command returns to the waiting queue, and that queue is re-sorted with
// QueuedBefore. Waiting commands whose time is zero then move, in queue order, into the working
// queue until it is full. Due commands left over wait for a later pass.
void CGUICommandHandler::SortQueuesAndMoveCommands()
{
    if (m_bQueueIsDirty)
    {
        QueuedCommand_t kCommand;
        while (m_WorkingQueue.RemoveEnd(kCommand))
        {
            m_WaitingQueue.Add(kCommand);
        }
        m_WaitingQueue.Sort(false, &QueuedBefore);
        m_bQueueIsDirty = false;
    }

    CommandQueue::SafeIterator kIter = m_WaitingQueue.GetBeginSafe();
    while (kIter.IsValid())
    {
        if (m_WorkingQueue.GetQuantity() >= m_uiMaxNoOfWorkingCommands)
        {
            break;
        }
        if ((*kIter).m_pkCommand->m_uiTimeUntilNextExecution == 0)
        {
            m_WorkingQueue.AddAtEnd(*kIter);
            m_WaitingQueue.Remove(kIter);
        }
        ++kIter;
    }
}

// Example: previous pass at 1000, command queued at 1040, this pass at 1050. The elapsed time is
// 50, but the command counts 10. m_bCounting makes this happen once; after that the whole elapsed
// time counts.
unsigned int CGUICommandHandler::ElapsedFor(QueuedCommand_t& rkCommand, unsigned int uiNow,
                                            unsigned int uiElapsed) const
{
    // The first count after queueing starts at the moment of Execute, not at
    // the previous pass.
    if (!rkCommand.m_bCounting)
    {
        rkCommand.m_bCounting = true;
        const unsigned int uiSinceQueued = uiNow - rkCommand.m_uiQueuedAt;
        if (uiSinceQueued < uiElapsed)
        {
            return uiSinceQueued;
        }
    }
    return uiElapsed;
}

void CGUICommandHandler::Process()
{
    if (!m_kQueueSemaphore.Enter(cuiWaitForever))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUICommandHandler::Process: Could not enter QueueSemaphore. Processing of command queue "
                       "skipped. \n",
                       "", "");
        return;
    }
    const unsigned int uiNow = CGUIComponentManager::GetInstance().GetTimer().GetTime();
    // Unsigned subtraction stays correct across a wrap of the tick count: from 4294967290 to 6
    // gives 12.
    const unsigned int uiElapsed = uiNow - m_uiTime;
    m_uiTime = uiNow;

    if (m_WaitingQueue.IsEmpty() && m_WorkingQueue.IsEmpty())
    {
        m_kQueueSemaphore.Leave();
        return;
    }

    // Moving happens before the countdown, so a waiting command that reaches zero in this pass
    // joins the working queue on the next pass.
    SortQueuesAndMoveCommands();

    for (CommandQueue::Iterator kIter = m_WaitingQueue.GetBegin(); kIter.IsValid(); ++kIter)
    {
        QueuedCommand_t& rkQueued = *kIter;
        const unsigned int uiCount = ElapsedFor(rkQueued, uiNow, uiElapsed);
        CGUICommand& rkCommand = *rkQueued.m_pkCommand;
        // Times stop at zero instead of wrapping below it.
        if (uiCount < rkCommand.m_uiTimeUntilNextExecution)
        {
            rkCommand.m_uiTimeUntilNextExecution -= uiCount;
        }
        else
        {
            rkCommand.m_uiTimeUntilNextExecution = 0;
        }
    }

    CommandQueue::SafeIterator kIter = m_WorkingQueue.GetBeginSafe();
    while (kIter.IsValid())
    {
        const unsigned int uiCount = ElapsedFor(*kIter, uiNow, uiElapsed);
        // The queue's reference may go while the command runs: hold our own.
        const CGUICommandPtr pkCommand = (*kIter).m_pkCommand;
        if (uiCount < pkCommand->m_uiTimeUntilNextExecution)
        {
            pkCommand->m_uiTimeUntilNextExecution -= uiCount;
        }
        else
        {
            pkCommand->m_uiTimeUntilNextExecution = 0;
            // The semaphore is released while the command runs, so other tasks and the command
            // itself can enter the locked methods during Do.
            m_kQueueSemaphore.Leave();
            try
            {
                pkCommand->Do();
                // Additional commands run only once the command reports that it has finished.
                if (pkCommand->IsFinished())
                {
                    pkCommand->ExecuteAdditionalCmds();
                }
            }
            catch (...)
            {
                // A command that throws is marked to finish, so the removal loop below drops it.
                // The log names its address and demangled dynamic type.
                pkCommand->SetToBeFinished(true);
                Vok_String kMessage("CGUICommandHandler::Process: Caught an exception from command #");
                kMessage += Vok_String(static_cast<const void*>(pkCommand.RawPtr()));
                kMessage += " (";
                kMessage += TypeName(*pkCommand);
                kMessage += ")\n";
                CGUITrace::Log("DEBUG: ", kMessage, kpcSource, Vok_String(__LINE__));
            }
            if (!m_kQueueSemaphore.Enter(cuiWaitForever))
            {
                CGUITrace::Log("WARNING: ",
                               "CGUICommandHandler::Process: Could not enter QueueSemaphore. Processing of command "
                               "queue aborted. \n",
                               "", "");
                // The semaphore is not held at this point, so the pass returns without leaving it.
                return;
            }
        }
        ++kIter;
    }

    // Finished commands leave the working queue only here, after every due command has run.
    // Unfinished ones stay and run again when their time reaches zero.
    CommandQueue::SafeIterator kRemove = m_WorkingQueue.GetBeginSafe();
    while (kRemove.IsValid())
    {
        if ((*kRemove).m_pkCommand->IsFinished())
        {
            m_WorkingQueue.Remove(kRemove);
        }
        ++kRemove;
    }
    m_kQueueSemaphore.Leave();
}

// Example: times of 250 and 40 give 40. Empty queues or a failed Enter give 1000.
unsigned int CGUICommandHandler::GetIdleTime()
{
    if (!m_kQueueSemaphore.Enter(cuiWaitForever))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUICommandHandler::GetIdleTime: Could not enter QueueSemaphore. Returning default IdleTime "
                       "of 1000ms. \n",
                       "", "");
        return cuiMaxIdleTime;
    }
    unsigned int uiIdle = cuiMaxIdleTime;
    for (CommandQueue::Iterator kIter = m_WorkingQueue.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const unsigned int uiTime = (*kIter).m_pkCommand->m_uiTimeUntilNextExecution;
        if (uiTime < uiIdle)
        {
            uiIdle = uiTime;
        }
    }
    for (CommandQueue::Iterator kIter = m_WaitingQueue.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const unsigned int uiTime = (*kIter).m_pkCommand->m_uiTimeUntilNextExecution;
        if (uiTime < uiIdle)
        {
            uiIdle = uiTime;
        }
    }
    m_kQueueSemaphore.Leave();
    return uiIdle;
}

// Comparator for the waiting queue's sort: a sorts first when b's command pointer compares
// greater. The order therefore follows the command pointers, not the queue times.
bool CGUICommandHandler::QueuedBefore(QueuedCommand_t a, QueuedCommand_t b)
{
    return b.m_pkCommand > a.m_pkCommand;
}
