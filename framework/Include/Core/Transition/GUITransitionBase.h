// Base of the transitions: animates the change from a source object (the
// dialog on screen) to a destination object (a dialog just loaded) on its own
// timer callback, with input switched off, and at the end hides or deletes the
// source and, with auto-delete, itself. It is an object only to be a timer
// client; it is never part of the tree and draws nothing.
#ifndef GUITRANSITIONBASE_H
#define GUITRANSITIONBASE_H

#include "GUIEasing.h"
#include "GUIObject.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_TList_doubleLinked.h"

class CGUICompositeObject;

class CGUITransitionBase : public CGUIObject
{
public:
    typedef Vok_TListDoubleLinked<CGUIObject*> ObjectList;

    CGUITransitionBase(unsigned int uiTransitionTime, bool bAutoDelete);
    // A transition destroyed while it runs releases its objects and switches
    // input on again.
    ~CGUITransitionBase() override;

    // Starts the transition from pkSource to pkDest (either may be null); the
    // source is deleted at the end with bDeleteSrc, else hidden. False, with
    // an ERROR line, when either object already takes part in a transition:
    // then nothing changes and the caller still owns the transition.
    bool StartTransition(CGUIObject* pkSource, CGUIObject* pkDest, bool bDeleteSrc);

    // The timer step: advances the elapsed time by the steps that passed and
    // ends the transition at its time.
    void DoAnimate(const float& vTimes = 1.0f) override;

    void SetTransitionTime(unsigned int uiTime) { m_uiTransitionTime = uiTime; }
    unsigned int GetTransitionTime() const { return m_uiTransitionTime; }
    bool IsActive() const { return m_bTransitionActive; }
    // The timer period in milliseconds: 1000 / frame rate, at least 1.
    unsigned int GetStepPeriod() const;
    unsigned int GetFrameRate() const { return m_uiFrameRate; }

    // Whether the object takes part in a running transition.
    static bool IsInTransition(const CGUIObject* pkObject);
    // Every object tells this on its destruction: it leaves the reservations
    // at once, so that an object made later at its address is free. Its
    // transition runs on with the object it still has; one that has lost its
    // last object ends at once, without a further step or a message.
    static void NotifyOfDestruction(const CGUIObject* pkObject);

protected:
    virtual void InitTransition() = 0;
    virtual void EndTransition() = 0;
    virtual void UpdateTransition(float vProgress) = 0;

    // The easing value at the time of the progress (time x progress within
    // the transition time). A transition of time 0 is complete at once: it
    // gives begin + change.
    float Ease(CGUIEasing::EasingType_t eType, float vProgress, float vBegin, float vChange,
               float vDuration) const;
    // The easing value at a time in ms (clamped by the easing to 0 ...
    // duration); a duration of 0 gives begin + change.
    float EaseAt(CGUIEasing::EasingType_t eType, float vTime, float vBegin, float vChange, float vDuration) const;
    // Source size and position, or the root's size and (0, 0) without source.
    float SourceWidth() const;
    float SourceHeight() const;

    CGUICompositeObject* m_pkParent;
    // Safe pointers: an object destroyed while the transition runs is left
    // alone from then on.
    CSafeGUIObjectPtr m_pkSource;
    CSafeGUIObjectPtr m_pkDest;
    unsigned int m_uiFrameRate;
    float m_vElapsed;
    unsigned int m_uiTransitionTime;
    bool m_bDeleteSrc;
    bool m_bAutoDelete;
    bool m_bTransitionActive;

    static ObjectList ms_kUsedTransObjList;

private:
    typedef Vok_TListDoubleLinked<CGUITransitionBase*> TransitionList;

    void ReleaseObjects();
    // Ends a transition whose objects are all destroyed.
    void EndQuietly();
    // Ends a step of its own (m_bStepping), whose handlers may have deleted
    // the transition's last object: false when that ended the transition,
    // which is then deleted here with auto-delete and must not be touched.
    bool RunsOnAfterStep();

    // The transitions that run (have reserved their objects).
    static TransitionList ms_kRunning;
    // Set while the transition's own step runs: it must not delete itself
    // then from within the step.
    bool m_bStepping;

    // The objects as they were reserved, only compared, never followed.
    CGUIObject* m_pkReservedSource;
    CGUIObject* m_pkReservedDest;
};

#endif
