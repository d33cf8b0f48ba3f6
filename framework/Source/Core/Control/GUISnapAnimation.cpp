/*
 * Times a snap animation. Start records the start time and registers the owner for timer callbacks
 * once; Stop unregisters it. Position and IsOver turn the elapsed time into an eased value and an
 * end test.
 */
#include "GUISnapAnimation.h"

#include "GUIComponentManager.h"
#include "GUIControlHelper.h"
#include "GUITimer.h"

namespace
{
unsigned int Now()
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}
} // namespace

CGUISnapAnimation::CGUISnapAnimation(unsigned int uiPeriod) : m_uiPeriod(uiPeriod), m_uiClockStart(0), m_bRunning(false)
{
}

void CGUISnapAnimation::Start(CGUIAnimatable* pkOwner)
{
    // A repeated Start only restarts the clock; the owner is not registered twice.
    m_uiClockStart = Now();
    if (!m_bRunning)
    {
        CGUIControlHelper::AddTimerCallback(m_uiPeriod, pkOwner);
        m_bRunning = true;
    }
}

bool CGUISnapAnimation::Stop(CGUIAnimatable* pkOwner)
{
    if (!m_bRunning)
    {
        return false;
    }
    CGUIControlHelper::RemoveTimerCallback(pkOwner);
    m_bRunning = false;
    return true;
}

void CGUISnapAnimation::RestartClock()
{
    m_uiClockStart = Now();
}

unsigned int CGUISnapAnimation::Elapsed() const
{
    // Unsigned subtraction keeps the result right when the timer wraps between start and now.
    return Now() - m_uiClockStart;
}

float CGUISnapAnimation::Position(CGUIEasing::EasingType_t eType, unsigned int uiElapsed, float vFrom, float vTo,
                                  float vDuration)
{
    const CGUIEasing kEasing;
    return kEasing.Ease(eType, static_cast<float>(uiElapsed), vFrom, vTo - vFrom, vDuration);
}

bool CGUISnapAnimation::IsOver(float vDuration, unsigned int uiElapsed)
{
    // Negative or NaN durations count as already over.
    if (!(vDuration >= 0.0f))
    {
        return true;
    }
    // 2^32: no elapsed time reaches a duration from here on.
    if (vDuration >= 4294967296.0f)
    {
        return false;
    }
    // The duration is truncated, and the animation is over once the elapsed time passes it: 100.7
    // gives 100, so it is over at 101.
    return static_cast<unsigned int>(vDuration) < uiElapsed;
}
