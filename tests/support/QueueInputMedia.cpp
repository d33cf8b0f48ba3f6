/*
 * Test input media: tests or other tasks queue events under a lock, and GetEvent sleeps in short
 * steps until an event is queued, the stop flag is set or the idle time runs out, then hands out
 * the oldest. Each wait is recorded, and events still queued are deleted with the object.
 */
#include "QueueInputMedia.h"

#include "GUIComponentManager.h"
#include "GUIEvent.h"
#include "Vok_Time.h"

namespace zvtest
{

QueueInputMedia::QueueInputMedia()
{
    // The lock is made before the object is registered, so the first GetEvent finds it ready.
    m_kLock.Create("QueueInputMedia");
    CGUIComponentManager::GetInstance().SetInputMedia(this);
}

QueueInputMedia::~QueueInputMedia()
{
    for (CGUIEvent* pkEvent : m_kQueue)
    {
        delete pkEvent;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Unregisters only if it is still the registered media, so a newer one set meanwhile stays in
    // place.
    if (rkManager.HasInputMedia() && (&rkManager.GetInputMedia() == this))
    {
        rkManager.SetInputMedia(nullptr);
    }
}

size_t QueueInputMedia::Pending()
{
    m_kLock.Enter(0xFFFFFFFFu);
    const size_t uiCount = m_kQueue.size();
    m_kLock.Leave();
    return uiCount;
}

CGUIEvent* QueueInputMedia::GetEvent(unsigned int uiIdleTime)
{
    const unsigned int uiStart = Vok_GetMS(Vok_GetTicks64());
    unsigned int uiWaited = 0;
    while ((Pending() == 0) && !m_bStopIdle && (uiWaited < uiIdleTime))
    {
        // Steps never overshoot the idle time: with 25 ms asked and a 10 ms interval, the sleeps
        // are 10, 10 and 5.
        unsigned int uiStep = m_uiSleepInterval;
        if (uiStep > uiIdleTime - uiWaited)
        {
            uiStep = uiIdleTime - uiWaited;
        }
        Vok_Wait(uiStep, 0);
        uiWaited = Vok_GetMS(Vok_GetTicks64()) - uiStart;
    }
    // Cleared here, so one StopIdle ends a single wait.
    m_bStopIdle = false;
    m_aWaits.push_back(Wait{uiIdleTime, uiWaited});

    CGUIEvent* pkEvent = nullptr;
    m_kLock.Enter(0xFFFFFFFFu);
    if (!m_kQueue.empty())
    {
        pkEvent = m_kQueue.front();
        m_kQueue.pop_front();
    }
    m_kLock.Leave();
    return pkEvent;
}

void QueueInputMedia::AddEvent(CGUIEvent* pkEvent)
{
    m_kLock.Enter(0xFFFFFFFFu);
    m_kQueue.push_back(pkEvent);
    m_kLock.Leave();
    StopIdle();
}

void QueueInputMedia::Press(int iX, int iY)
{
    AddEvent(new CGUIMouseEvent(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f));
}

void QueueInputMedia::Release(int iX, int iY)
{
    AddEvent(new CGUIMouseEvent(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f));
}

void QueueInputMedia::Move(int iX, int iY, bool bLeftButtonPressed)
{
    AddEvent(new CGUIMouseEvent(ET_MOUSEMOVE, iX, iY, bLeftButtonPressed, false, 0, 0.0f));
}

void QueueInputMedia::Key(GUIKeyIdentifier_t eKey)
{
    AddEvent(new CGUIKeyboardEvent(ET_KEYDOWN, 0, eKey, 0));
}

} // namespace zvtest
