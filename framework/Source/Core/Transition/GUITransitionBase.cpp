/*
 * Runs timed transitions between a source and a destination object, which subclasses draw through
 * InitTransition, UpdateTransition and EndTransition. StartTransition reserves both objects in a
 * static list so no object joins two transitions at once. It then turns input off, calls
 * InitTransition and registers a timer callback. Each DoAnimate step adds to the elapsed time and
 * passes the progress, from 0 up to 1, to UpdateTransition. The last step also calls
 * EndTransition, turns input back on, releases the objects and hides or deletes the source.
 * m_bStepping postpones self-deletion while a subclass call is running, and RunsOnAfterStep
 * carries it out afterwards. NotifyOfDestruction drops a destroyed object, and a transition left
 * with no object ends quietly.
 */
#include "GUITransitionBase.h"

#include <algorithm>

#include "GUI.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUITimer.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Transition/GUITransitionBase";

CGUITimer& Timer()
{
    return CGUIComponentManager::GetInstance().GetTimer();
}

// Turning input back on is skipped when the manager has no event handler; turning it off always
// goes to the handler.
void SetEventHandlingDisabled(bool bDisabled)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!bDisabled && !rkManager.HasEventHandler())
    {
        return;
    }
    rkManager.GetEventHandler().SetDisableEventHandling(bDisabled);
}
} // namespace

// Objects reserved by running transitions, listed once per role they play.
CGUITransitionBase::ObjectList CGUITransitionBase::ms_kUsedTransObjList;
// Transitions from StartTransition until ReleaseObjects takes them out.
CGUITransitionBase::TransitionList CGUITransitionBase::ms_kRunning;

// The default frame rate of 60 gives a step period of 1000 / 60 = 16 ms.
CGUITransitionBase::CGUITransitionBase(unsigned int uiTransitionTime, bool bAutoDelete)
    : CGUIObject(), m_pkParent(nullptr), m_pkSource(), m_pkDest(), m_uiFrameRate(60), m_vElapsed(0.0f),
      m_uiTransitionTime(uiTransitionTime), m_bDeleteSrc(false), m_bAutoDelete(bAutoDelete),
      m_bTransitionActive(false), m_bStepping(false), m_pkReservedSource(nullptr), m_pkReservedDest(nullptr)
{
}

CGUITransitionBase::~CGUITransitionBase()
{
    // Only an active transition holds reservations and has input turned off, so only it has
    // anything to undo.
    if (m_bTransitionActive)
    {
        m_bTransitionActive = false;
        ReleaseObjects();
        SetEventHandlingDisabled(false);
    }
}

// Takes this transition and its two reserved objects out of the static lists. Clearing the
// pointers means a later call removes no object entries again.
void CGUITransitionBase::ReleaseObjects()
{
    ms_kRunning.Remove(this);
    if (m_pkReservedSource != nullptr)
    {
        ms_kUsedTransObjList.Remove(m_pkReservedSource);
    }
    if (m_pkReservedDest != nullptr)
    {
        ms_kUsedTransObjList.Remove(m_pkReservedDest);
    }
    m_pkReservedSource = nullptr;
    m_pkReservedDest = nullptr;
}

bool CGUITransitionBase::IsInTransition(const CGUIObject* pkObject)
{
    return (pkObject != nullptr) && ms_kUsedTransObjList.Contains(const_cast<CGUIObject*>(pkObject));
}

void CGUITransitionBase::NotifyOfDestruction(const CGUIObject* pkObject)
{
    if (!IsInTransition(pkObject))
    {
        return;
    }
    // An object is reserved once for each role it has: an object that is both
    // the source and the destination of a transition is in the list twice.
    while (ms_kUsedTransObjList.Remove(const_cast<CGUIObject*>(pkObject)))
    {
    }
    // An object takes part in one transition at most, in one role or in both.
    for (TransitionList::Iterator kIter = ms_kRunning.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUITransitionBase* pkTransition = *kIter;
        if ((pkTransition->m_pkReservedSource != pkObject) && (pkTransition->m_pkReservedDest != pkObject))
        {
            continue;
        }
        if (pkTransition->m_pkReservedSource == pkObject)
        {
            pkTransition->m_pkReservedSource = nullptr;
        }
        if (pkTransition->m_pkReservedDest == pkObject)
        {
            pkTransition->m_pkReservedDest = nullptr;
        }
        // With neither object left there is nothing to animate. EndQuietly may delete this
        // transition, so the function returns right away and the iterator is not used again.
        if ((pkTransition->m_pkReservedSource == nullptr) && (pkTransition->m_pkReservedDest == nullptr))
        {
            pkTransition->EndQuietly();
        }
        return;
    }
}

// Stops without calling UpdateTransition or EndTransition. The timer callback is removed only if a
// timer exists. While m_bStepping is set, deletion waits for RunsOnAfterStep.
void CGUITransitionBase::EndQuietly()
{
    ReleaseObjects();
    m_bTransitionActive = false;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
    SetEventHandlingDisabled(false);
    if (m_bAutoDelete && !m_bStepping)
    {
        delete this;
    }
}

// Called after each subclass call made with m_bStepping set. It returns true while the transition
// is still active. Otherwise it deletes the transition if auto-delete is set, so after false the
// caller must not touch members.
bool CGUITransitionBase::RunsOnAfterStep()
{
    m_bStepping = false;
    if (m_bTransitionActive)
    {
        return true;
    }
    if (m_bAutoDelete)
    {
        delete this;
    }
    return false;
}

unsigned int CGUITransitionBase::GetStepPeriod() const
{
    // A frame rate of 0, or one above 1000, would give no period: the
    // transition would divide by zero or never advance.
    const unsigned int uiFrameRate = std::max(1u, m_uiFrameRate);
    // For example, 60 gives 16 ms, and 2000 gives 0, which is raised to 1 ms.
    return std::max(1u, 1000u / uiFrameRate);
}

bool CGUITransitionBase::StartTransition(CGUIObject* pkSource, CGUIObject* pkDest, bool bDeleteSrc)
{
    // Both checks come before anything is reserved, so a refused start leaves every list
    // unchanged.
    if (IsInTransition(pkSource))
    {
        CGUITrace::Log("ERROR: ", " Transition source is already part of a transition. Transition is aborted \n",
                       ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    if (IsInTransition(pkDest))
    {
        CGUITrace::Log("ERROR: ",
                       " Transition destination is already part of a transition. Transition is aborted \n",
                       ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    if (pkSource != nullptr)
    {
        ms_kUsedTransObjList.AddAtEnd(pkSource);
    }
    if (pkDest != nullptr)
    {
        ms_kUsedTransObjList.AddAtEnd(pkDest);
    }
    m_pkReservedSource = pkSource;
    m_pkReservedDest = pkDest;
    ms_kRunning.AddAtEnd(this);

    // Removing any earlier callback first keeps a restarted transition from being registered
    // twice.
    Timer().RemoveAnimationCallback(this);
    m_pkSource = pkSource;
    m_pkDest = pkDest;
    // The parent is the source's parent, else the GUI root if one exists, else null.
    m_pkParent = (pkSource != nullptr) ? pkSource->GetParent() : nullptr;
    if ((m_pkParent == nullptr) && CGUI::IsCreated())
    {
        m_pkParent = &CGUI::GetInstance();
    }
    m_vElapsed = 0.0f;
    m_bDeleteSrc = bDeleteSrc;
    m_bTransitionActive = true;

    SetEventHandlingDisabled(true);
    // Taking a snapshot shows an object, whose handler may delete it: a
    // transition that loses its last object so has ended, and is deleted
    // here with auto-delete.
    m_bStepping = true;
    InitTransition();
    if (!RunsOnAfterStep())
    {
        return true;
    }
    // The callback is registered only if the transition survived InitTransition.
    Timer().AddAnimationCallback(GetStepPeriod(), this);
    return true;
}

void CGUITransitionBase::DoAnimate(const float& vTimes)
{
    const float vTime = static_cast<float>(m_uiTransitionTime);
    // Elapsed time is clamped to the transition time. For example, with 500 ms, a 16 ms period and
    // vTimes 1, step 31 reaches 496 (progress 0.992). Step 32 would reach 512, is clamped to 500,
    // and takes the end branch.
    m_vElapsed = std::min(m_vElapsed + static_cast<float>(GetStepPeriod()) * vTimes, vTime);
    // A transition time of 0 keeps elapsed at 0, which is not below 0. It therefore ends on the
    // first step without dividing by zero.
    if (m_vElapsed < vTime)
    {
        m_bStepping = true;
        UpdateTransition(m_vElapsed / vTime);
        RunsOnAfterStep();
        return;
    }

    // The callback is removed before the final calls so no further step can arrive.
    Timer().RemoveAnimationCallback(this);
    m_bStepping = true;
    UpdateTransition(1.0f);
    EndTransition();
    // Switching input on sends a press that input off dropped its drag end,
    // and the handler may delete the transition's last object: the
    // transition has then ended, and is deleted here, once.
    SetEventHandlingDisabled(false);
    if (!RunsOnAfterStep())
    {
        return;
    }
    // The reservations are released before the source is deleted, so it is no longer listed as in
    // transition when it goes.
    ReleaseObjects();
    CGUIObject* pkSource = m_pkSource.get();
    if (pkSource != nullptr)
    {
        if (m_bDeleteSrc)
        {
            m_pkSource = nullptr;
            delete pkSource;
        }
        else
        {
            pkSource->SetInvisible(true);
        }
    }
    m_bTransitionActive = false;
    if (m_bAutoDelete)
    {
        delete this;
    }
}

float CGUITransitionBase::Ease(CGUIEasing::EasingType_t eType, float vProgress, float vBegin, float vChange,
                               float vDuration) const
{
    // Turns progress into milliseconds: progress 0.5 of a 400 ms transition is time 200.
    return EaseAt(eType, static_cast<float>(m_uiTransitionTime) * vProgress, vBegin, vChange, vDuration);
}

float CGUITransitionBase::EaseAt(CGUIEasing::EasingType_t eType, float vTime, float vBegin, float vChange,
                                 float vDuration) const
{
    // A duration of zero or less gives the end value at once.
    if (vDuration <= 0.0f)
    {
        return vBegin + vChange;
    }
    // One easing object is shared by all transitions and built on first use.
    static const CGUIEasing kEasing;
    return static_cast<float>(kEasing.Ease(eType, vTime, vBegin, vChange, vDuration));
}

float CGUITransitionBase::SourceWidth() const
{
    if (m_pkSource.get() != nullptr)
    {
        return m_pkSource->GetWidth();
    }
    // With no source, the size of the GUI root is used, or 0 if there is none.
    return CGUI::IsCreated() ? CGUI::GetInstance().GetWidth() : 0.0f;
}

float CGUITransitionBase::SourceHeight() const
{
    if (m_pkSource.get() != nullptr)
    {
        return m_pkSource->GetHeight();
    }
    return CGUI::IsCreated() ? CGUI::GetInstance().GetHeight() : 0.0f;
}
