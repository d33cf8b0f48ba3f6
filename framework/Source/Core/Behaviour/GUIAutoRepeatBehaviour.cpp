/*
 * Makes a held press fire the associated object's click handler again and again through the
 * component manager's timer. In normal mode, button down moves to the delay state and schedules a
 * callback after the initial delay. The first callback only switches to the repeat state with the
 * base interval, and every later callback fires a click. In long-click mode, DoLongClick goes
 * straight to repeating. Additional phases switch the interval once their start time has passed
 * since the last phase began. Button up or drag end cancels the timer and resets the phase.
 * m_bIgnoreNextClick swallows the one click that follows a repeat.
 */
#include "GUIAutoRepeatBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"

namespace
{
// Every call here that schedules or reads time goes through this shared timer.
CGUITimer& Timer()
{
    return CGUIComponentManager::GetInstance().GetTimer();
}
} // namespace

// Defaults: no long click, initial delay 1000, repeat interval 100, in timer units.
CGUIAutoRepeatBehaviour::CGUIAutoRepeatBehaviour() : CGUIAutoRepeatBehaviour(false, 1000, 100)
{
}

CGUIAutoRepeatBehaviour::CGUIAutoRepeatBehaviour(bool bUseLongClick, unsigned int uiInitialDelay,
                                                 unsigned int uiInterval)
    : CGUIBehaviourDecorator(nullptr), CGUIAnimatable(), m_bUseLongClick(bUseLongClick),
      m_uiInitialDelay(uiInitialDelay), m_uiInterval(uiInterval), m_eState(ARS_IDLE), m_uiNumAdditionalPhases(0),
      m_uiCurrentPhase(0), m_uiLastPhaseStart(0), m_bIgnoreNextClick(false)
{
    m_kXMLTag = "GUIAutoRepeatBehaviour";
}

void CGUIAutoRepeatBehaviour::AddAdditionalPhase(unsigned int uiStartTime, unsigned int uiInterval)
{
    // The phase counts only when both adds report success. DoAnimate also checks both array
    // lengths before it indexes them.
    if (m_aStartTimes.AddElement(uiStartTime, true) && m_aIntervals.AddElement(uiInterval, true))
    {
        ++m_uiNumAdditionalPhases;
    }
}

bool CGUIAutoRepeatBehaviour::DoButtonDown(const float&, const float&)
{
    if (m_bUseLongClick)
    {
        // The press alone starts nothing, and the click that ends it is marked to be swallowed
        // unless DoLongClick clears the mark first.
        m_bIgnoreNextClick = true;
        return false;
    }
    m_eState = ARS_DELAY;
    // The first callback comes after the initial delay and only switches state; it does not click.
    Timer().AddAnimationCallback(m_uiInitialDelay, this);
    m_bIgnoreNextClick = false;
    return false;
}

bool CGUIAutoRepeatBehaviour::DoLongClick(const float&, const float&)
{
    if (m_bUseLongClick)
    {
        m_bIgnoreNextClick = false;
        // A long click skips the initial delay and starts repeating at once.
        EnterRepeatPhase(m_uiInterval);
    }
    return false;
}

void CGUIAutoRepeatBehaviour::EnterRepeatPhase(const unsigned int& uiInterval)
{
    // Any pending callback is removed first, so only one schedule is ever active for this
    // behaviour.
    Timer().RemoveAnimationCallback(this);
    m_eState = ARS_REPEAT;
    Timer().AddAnimationCallback(uiInterval, this);
    // Phase start times are measured from here. For example, entering repeat at time 5000 with
    // phase 0 at 2000 switches the interval once the time passes 7000, and that switch resets this
    // mark.
    m_uiLastPhaseStart = Timer().GetTime();
}

void CGUIAutoRepeatBehaviour::DoAnimate(const float&)
{
    if (m_eState == ARS_DELAY)
    {
        EnterRepeatPhase(m_uiInterval);
        return;
    }
    if (m_eState != ARS_REPEAT)
    {
        return;
    }
    // Phases advance in list order, at most one for each callback, and only while both arrays
    // still have an entry.
    if ((m_uiCurrentPhase < m_uiNumAdditionalPhases) && (m_uiCurrentPhase < m_aStartTimes.GetQuantity()) &&
        (m_uiCurrentPhase < m_aIntervals.GetQuantity()) &&
        (m_uiLastPhaseStart + m_aStartTimes[m_uiCurrentPhase] < Timer().GetTime()))
    {
        const unsigned int uiInterval = m_aIntervals[m_uiCurrentPhase];
        EnterRepeatPhase(uiInterval);
        ++m_uiCurrentPhase;
    }
    CGUIObject* pkObject = GetAssociatedObject();
    if (pkObject != nullptr)
    {
        // Every repeat callback, including one that just switched phase, fires one click.
        CGUIComponentManager::GetInstance().GetEventHandler().ExecuteClickHandler(pkObject);
    }
}

bool CGUIAutoRepeatBehaviour::DoButtonUp(const float&, const float&)
{
    // While idle there is nothing to cancel, and the event passes on.
    if (m_eState == ARS_IDLE)
    {
        return false;
    }
    if (m_eState == ARS_REPEAT)
    {
        // Only the release after repeating swallows the next click. A release during the delay
        // lets the normal click through.
        m_bIgnoreNextClick = true;
    }
    Timer().RemoveAnimationCallback(this);
    m_eState = ARS_IDLE;
    m_uiCurrentPhase = 0;
    return false;
}

bool CGUIAutoRepeatBehaviour::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    // The end of a drag counts as a release, so dragging off stops the repetition.
    return DoButtonUp(vAbsX, vAbsY);
}

bool CGUIAutoRepeatBehaviour::DoClick(const float&, const float&)
{
    if (m_bIgnoreNextClick)
    {
        m_bIgnoreNextClick = false;
        // Returning true marks the click handled, and the flag is used up so only one click is
        // swallowed.
        return true;
    }
    return false;
}

void CGUIAutoRepeatBehaviour::ReadFromStream()
{
    ReadStreamingHeader(AUTOREPEAT_BEHAVIOUR_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_bUseLongClick = rkReader.ReadBool("UseLongClick");
    m_uiInitialDelay = rkReader.ReadUInt("InitialDelay");
    m_uiInterval = rkReader.ReadUInt("Interval");
    // The phases are rebuilt from scratch. A negative count reads none.
    const int iPhases = rkReader.ReadInt("RepeatPhases");
    m_aStartTimes.SetQuantity(0, false);
    m_aIntervals.SetQuantity(0, false);
    m_uiNumAdditionalPhases = 0;
    for (int i = 0; i < iPhases; ++i)
    {
        const unsigned int uiStart = rkReader.ReadUInt("StartTime");
        const unsigned int uiInterval = rkReader.ReadUInt("Interval");
        AddAdditionalPhase(uiStart, uiInterval);
    }
    // A loaded behaviour starts idle whatever state it had before.
    m_eState = ARS_IDLE;
}

void CGUIAutoRepeatBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_AUTOREPEAT,
                         AUTOREPEAT_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteBool(m_bUseLongClick, "UseLongClick");
    rkWriter.WriteUInt(m_uiInitialDelay, "InitialDelay");
    rkWriter.WriteUInt(m_uiInterval, "Interval");
    // The count written matches the number of start and interval pairs that follow it.
    rkWriter.WriteInt(static_cast<int>(m_uiNumAdditionalPhases), "RepeatPhases");
    for (unsigned int i = 0; i < m_uiNumAdditionalPhases; ++i)
    {
        rkWriter.WriteUInt(m_aStartTimes[i], "StartTime");
        rkWriter.WriteUInt(m_aIntervals[i], "Interval");
    }
    WriteStreamingFooter(bWriteClassID);
}
