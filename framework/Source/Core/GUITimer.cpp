/*
 * Keeps one timer registered with the component manager and drives periodic animation. Each
 * CGUIAnimatable gets an entry holding its period, its remaining time and the clock value when the
 * entry was last sampled. AddAnimationCallback starts or restarts an entry. Process is called
 * repeatedly: it counts each entry down against the clock and calls DoAnimate when the entry runs
 * out. GetIdleTime tells the caller how long it may wait before the next entry is due. The
 * constructor and destructor keep the manager's timer pointer in step with the object.
 */
#include "GUITimer.h"

#include "GUIAnimatable.h"
#include "GUIComponentManager.h"
#include "Vok_Time.h"

// Does nothing when the manager already holds a timer, so repeated calls still leave a single
// timer.
void CGUITimer::CreateInstance()
{
    if (!CGUIComponentManager::GetInstance().HasTimer())
    {
        // It registers itself.
        const size_t tFailed = Vok_GetFailedAllocs();
        CGUIComponentManager::KeptWhole(new (std::nothrow) CGUITimer(), tFailed);
    }
}

void CGUITimer::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteTimer();
}

CGUITimer::CGUITimer()
{
    CGUIComponentManager::GetInstance().SetTimer(this);
}

CGUITimer::~CGUITimer()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Clears the manager's pointer only while it still refers to this object, so destroying a
    // timer that was already replaced leaves the newer one registered.
    if (rkManager.HasTimer() && (&rkManager.GetTimer() == this))
    {
        rkManager.SetTimer(nullptr);
    }
}

unsigned int CGUITimer::GetTime()
{
    return Vok_GetMS(Vok_GetTicks64());
}

// Re-adding an animatable restarts its existing entry instead of adding a second one, so each
// animatable added here has at most one entry. Its first DoAnimate comes once uiTime has passed.
void CGUITimer::AddAnimationCallback(unsigned int uiTime, CGUIAnimatable* pAnimatable)
{
    const unsigned int uiNow = GetTime();
    for (Vok_TListDoubleLinked<CTimerCallback>::Iterator kIter = m_AnimationCallbackList.GetBegin();
         kIter.IsValid(); ++kIter)
    {
        CTimerCallback& rkCallback = *kIter;
        if (rkCallback.m_pAnimatable == pAnimatable)
        {
            rkCallback.m_uiRestTime = uiTime;
            rkCallback.m_uiDuration = uiTime;
            rkCallback.m_uiOldTime = uiNow;
            return;
        }
    }
    m_AnimationCallbackList.Add(CTimerCallback(uiTime, uiTime, pAnimatable, uiNow));
}

// Removes every entry for the animatable. The safe iterator lets the walk step past each entry it
// removes.
void CGUITimer::RemoveAnimationCallback(CGUIAnimatable* pAnimatable)
{
    Vok_TListDoubleLinked<CTimerCallback>::SafeIterator kIter = m_AnimationCallbackList.GetBeginSafe();
    while (kIter.IsValid())
    {
        if ((*kIter).m_pAnimatable == pAnimatable)
        {
            m_AnimationCallbackList.Remove(kIter);
        }
        ++kIter;
    }
}

bool CGUITimer::IsAnimating(const CGUIAnimatable* pAnimatable) const
{
    for (Vok_TListDoubleLinked<CTimerCallback>::Iterator kIter = m_AnimationCallbackList.GetBegin();
         kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_pAnimatable == pAnimatable)
        {
            return true;
        }
    }
    return false;
}

void CGUITimer::Process()
{
    // The walk survives callbacks that DoAnimate adds (at the front, behind the
    // walk), re-times or removes.
    Vok_TListDoubleLinked<CTimerCallback>::SafeIterator kIter = m_AnimationCallbackList.GetBeginSafe();
    while (kIter.IsValid())
    {
        CTimerCallback& rkCallback = *kIter;
        // The clock is read again for each entry, so time spent in earlier DoAnimate calls counts
        // towards later entries. The unsigned subtraction still gives the right difference when
        // the clock value wraps past its maximum.
        const unsigned int uiNow = GetTime();
        const unsigned int uiElapsed = uiNow - rkCallback.m_uiOldTime;
        rkCallback.m_uiOldTime = uiNow;
        if (uiElapsed < rkCallback.m_uiRestTime)
        {
            rkCallback.m_uiRestTime -= uiElapsed;
        }
        else
        {
            // A zero period fires on every Process call with a step of -1. For example, with a
            // period of 100, 30 left and 50 elapsed, the time since the last run is 100 - 30 + 50
            // = 120, a step of 1.2.
            float vStep = -1.0f;
            if (rkCallback.m_uiDuration != 0)
            {
                // The time since the callback last ran, in periods.
                const unsigned int uiSinceLast = rkCallback.m_uiDuration - rkCallback.m_uiRestTime + uiElapsed;
                vStep = static_cast<float>(uiSinceLast) / static_cast<float>(rkCallback.m_uiDuration);
            }
            // The period is restored and the pointer copied before DoAnimate. That call may
            // re-time the entry through AddAnimationCallback, which must not be overwritten
            // afterwards. It may also remove the entry, leaving rkCallback invalid.
            rkCallback.m_uiRestTime = rkCallback.m_uiDuration;
            CGUIAnimatable* pAnimatable = rkCallback.m_pAnimatable;
            pAnimatable->DoAnimate(vStep);
        }
        ++kIter;
    }
}

unsigned int CGUITimer::GetIdleTime() const
{
    // Returns the smallest remaining time in the units of GetTime, capped at 1000; an empty list
    // gives 1000.
    unsigned int uiIdle = 1000;
    for (Vok_TListDoubleLinked<CTimerCallback>::Iterator kIter = m_AnimationCallbackList.GetBegin();
         kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_uiRestTime < uiIdle)
        {
            uiIdle = (*kIter).m_uiRestTime;
        }
    }
    return uiIdle;
}
