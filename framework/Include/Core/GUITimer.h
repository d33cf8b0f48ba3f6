// The GUI's millisecond clock and the callbacks of the objects that move by
// themselves. Each animatable has at most one callback with its own period; one
// timer pass per main-loop pass calls every due callback with the time since it
// last ran, in periods.
#ifndef GUITIMER_H
#define GUITIMER_H

#include "Vok_TList_doubleLinked.h"

class CGUIAnimatable;

// One callback: all times in milliseconds.
class CTimerCallback
{
public:
    CTimerCallback() : m_uiRestTime(0), m_uiDuration(0), m_pAnimatable(nullptr), m_uiOldTime(0) {}
    CTimerCallback(unsigned int uiRestTime, unsigned int uiDuration, CGUIAnimatable* pAnimatable,
                   unsigned int uiOldTime)
        : m_uiRestTime(uiRestTime), m_uiDuration(uiDuration), m_pAnimatable(pAnimatable), m_uiOldTime(uiOldTime)
    {
    }

    // Callbacks are found by their animatable.
    bool operator==(const CTimerCallback& kOther) const { return m_pAnimatable == kOther.m_pAnimatable; }

    unsigned int m_uiRestTime;
    unsigned int m_uiDuration;
    CGUIAnimatable* m_pAnimatable;
    unsigned int m_uiOldTime;
};

class CGUITimer
{
public:
    // Makes the timer unless the component manager has one; it registers
    // itself.
    static void CreateInstance();
    // Has the component manager delete the timer.
    static void DeleteInstance();

    // The clock: milliseconds of the RTOS tick. Virtual so that it can be
    // replaced.
    virtual unsigned int GetTime();

    // Starts or re-times the callback of pAnimatable with a period of uiTime ms.
    void AddAnimationCallback(unsigned int uiTime, CGUIAnimatable* pAnimatable);
    // Stops it; harmless when there is none.
    void RemoveAnimationCallback(CGUIAnimatable* pAnimatable);
    bool IsAnimating(const CGUIAnimatable* pAnimatable) const;

    // One timer pass.
    void Process();
    // Milliseconds until the earliest callback is due, at most 1000.
    unsigned int GetIdleTime() const;

    virtual ~CGUITimer();

protected:
    CGUITimer();

private:
    CGUITimer(const CGUITimer&);
    CGUITimer& operator=(const CGUITimer&);

    Vok_TListDoubleLinked<CTimerCallback> m_AnimationCallbackList;
};

#endif
