// The touch input media of the board.
#include <stdlib.h>

#include "GUIComponentManager.h"
#include "GUIEvent.h"
#include "GUIInputRZA2M.h"
#include "GUITrace.h"
#include "Vok_String.h"
#include "Vok_Time.h"

static const char* const kpcSource = "Common/Source/Platform/rza2m/GUIInputRZA2M_Yoxa";

// The constructed input media for the touch task's callback; cleared by the
// destructor, so that touches after shutdown are dropped.
static CGUIInputRZA2M* volatile s_pkInputDevice = nullptr;

// Reads the volatile pointer once into a local, so the null check and the AddEvent call act on the
// same object even if the destructor clears the pointer in between.
void touchevent_callback(int, const TP_TouchEvent_st* pkEvent)
{
    CGUIInputRZA2M* pkInput = s_pkInputDevice;
    if (pkInput != nullptr && pkEvent != nullptr)
    {
        // Only the first finger goes on to the GUI. The other four slots of the event are never
        // read here.
        pkInput->AddEvent(pkEvent->sFinger[0]);
    }
}

CGUIInputRZA2M* CGUIInputRZA2M::GetTouchTarget()
{
    return s_pkInputDevice;
}

// Makes the input media only when the manager holds none. A second call is ignored, and its
// arguments are dropped.
void CGUIInputRZA2M::CreateInstance(const int& iTouchScreenX, const int& iTouchScreenY,
                                    const int& iTouchScreenWidth, const int& iTouchScreenHeight,
                                    const int& iTouchFilterDelta, const unsigned int& uiIntPriority,
                                    const int& iTaskPriority)
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    if (!kManager.HasInputMedia())
    {
        kManager.SetInputMedia(new CGUIInputRZA2M(iTouchScreenX, iTouchScreenY, iTouchScreenWidth,
                                                  iTouchScreenHeight, iTouchFilterDelta, uiIntPriority,
                                                  iTaskPriority));
    }
}

// A last position of -1 and a last state of NONE mean that no finger is down yet.
CGUIInputRZA2M::CGUIInputRZA2M(const int& iTouchScreenX, const int& iTouchScreenY, const int& iTouchScreenWidth,
                               const int& iTouchScreenHeight, const int& iTouchFilterDelta,
                               const unsigned int& uiIntPriority, const int& iTaskPriority)
    : m_kLastEvent{TPEVT_ENTRY_NONE, 0, 0},
      m_bEventReady(false),
      m_iTouchScreenX(iTouchScreenX),
      m_iTouchScreenY(iTouchScreenY),
      m_iTouchScreenWidth(iTouchScreenWidth),
      m_iTouchScreenHeight(iTouchScreenHeight),
      m_iTouchFilterDelta(iTouchFilterDelta),
      m_eLastTouchEvent(TPEVT_ENTRY_NONE),
      m_iLastPositionX(-1),
      m_iLastPositionY(-1),
      m_iLastDraggedX(-1),
      m_iLastDraggedY(-1),
      m_uiIntPriority(uiIntPriority),
      m_iTaskPriority(iTaskPriority)
{
    if (m_kSemaphore.Create("Semaphore"))
    {
        CGUITrace::Log("DEBUG: ", "CGUIInputRZA2M: Semaphore created\n", kpcSource, Vok_String(__LINE__));
    }
    else
    {
        CGUITrace::Log("DEBUG: ", "CGUIInputRZA2M: Semaphore NOT created\n", kpcSource, Vok_String(__LINE__));
    }
    // The object is published to the touch task only as the last step, so a callback never reaches
    // a half-built object.
    s_pkInputDevice = this;
}

CGUIInputRZA2M::~CGUIInputRZA2M()
{
    // The pointer is cleared only if it still names this object, so destroying some other instance
    // leaves the registered one reachable.
    if (s_pkInputDevice == this)
    {
        s_pkInputDevice = nullptr;
    }
}

void CGUIInputRZA2M::AddEvent(TP_TouchFinger_st kFinger)
{
    // A report with the same state as the last one, within the filter distance on both axes, is
    // dropped. For example, with a delta of 5, a MOVE to (103,98) after a MOVE at (100,100) is
    // dropped.
    if (kFinger.eState == m_eLastTouchEvent && abs(m_iLastPositionX - kFinger.unPosX) <= m_iTouchFilterDelta &&
        abs(m_iLastPositionY - kFinger.unPosY) <= m_iTouchFilterDelta)
    {
        return;
    }
    if (kFinger.eState == TPEVT_ENTRY_DOWN || kFinger.eState == TPEVT_ENTRY_MOVE)
    {
        m_iLastPositionX = kFinger.unPosX;
        m_iLastPositionY = kFinger.unPosY;
    }
    else if (kFinger.eState == TPEVT_ENTRY_UP)
    {
        // After UP, the stored position returns to -1, the same "no finger down" mark the
        // constructor sets.
        m_iLastPositionX = -1;
        m_iLastPositionY = -1;
        m_iLastDraggedX = -1;
        m_iLastDraggedY = -1;
    }
    m_eLastTouchEvent = kFinger.eState;
    // The queue is shared with the GUI task, so AddEvent waits as long as needed for the lock
    // before appending.
    m_kSemaphore.Enter(0xFFFFFFFFu);
    m_kEventQueue.AddAtEnd(kFinger);
    m_kSemaphore.Leave();
    // GetEvent's wait loop checks m_bStopIdle and the queue after each 10 ms step, so a queued
    // touch ends the wait at the next step.
    StopIdle();
}

CGUIEvent* CGUIInputRZA2M::GetEvent(unsigned int uiIdleTime)
{
    try
    {
        if (uiIdleTime != 0 && uiIdleTime < 10)
        {
            // Shorter than one 10 ms step: wait it out once. On the board the
            // pass itself takes that time; on virtual time a loop that never
            // waits would stop the clock.
            Vok_Wait(uiIdleTime);
        }
        else if (uiIdleTime != 0)
        {
            // Waits in 10 ms steps, and any remainder is dropped. For example, an idle time of 35
            // gives three steps, 30 ms in all, unless a touch arrives sooner.
            for (unsigned int i = 0; i < uiIdleTime / 10; ++i)
            {
                Vok_Wait(10);
                if (m_bStopIdle || !m_kEventQueue.IsEmpty())
                {
                    break;
                }
            }
        }
        // The flag is cleared on every pass, so the next call waits again.
        m_bStopIdle = false;
        if (m_kEventQueue.IsEmpty())
        {
            return nullptr;
        }
        TP_TouchFinger_st kFinger{TPEVT_ENTRY_NONE, 0, 0};
        m_kSemaphore.Enter(0xFFFFFFFFu);
        m_kEventQueue.RemoveFront(kFinger);
        // A run of MOVEs collapses into the newest one. With a queue of MOVE a, MOVE b, MOVE c,
        // UP, only c is returned, and UP stays queued for the next call.
        if (kFinger.eState == TPEVT_ENTRY_MOVE)
        {
            TP_TouchFinger_st kNext{TPEVT_ENTRY_NONE, 0, 0};
            while (m_kEventQueue.GetFirst(kNext) && kNext.eState == TPEVT_ENTRY_MOVE)
            {
                m_kEventQueue.RemoveFront(kFinger);
            }
        }
        m_kSemaphore.Leave();

        // DOWN and MOVE report the button as pressed; UP reports it as released.
        switch (kFinger.eState)
        {
        case TPEVT_ENTRY_DOWN:
            return new CGUIMouseEvent(ET_LBUTTONDOWN, kFinger.unPosX, kFinger.unPosY, true, false, 0, 0.0f);
        case TPEVT_ENTRY_MOVE:
            return new CGUIMouseEvent(ET_MOUSEMOVE, kFinger.unPosX, kFinger.unPosY, true, false, 0, 0.0f);
        case TPEVT_ENTRY_UP:
            return new CGUIMouseEvent(ET_LBUTTONUP, kFinger.unPosX, kFinger.unPosY, false, false, 0, 0.0f);
        default:
            // Any other state gives null, the same result as an empty queue.
            return nullptr;
        }
    }
    catch (...)
    {
        // Any exception ends in a null event, so the caller's loop simply sees no input.
        CGUITrace::Log("ERROR: ", "CGUIInputRZA2M: something went wrong while acquiring event.\n", kpcSource, "240");
        return nullptr;
    }
}
