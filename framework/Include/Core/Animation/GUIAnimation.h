// Base of the animations: changes attributes of one object over a duration,
// stepped by a timer callback. Every animation registers itself with the
// animation handler when it is constructed; the handler owns it under its ID.
#ifndef GUIANIMATION_H
#define GUIANIMATION_H

#include "GUIAnimatable.h"
#include "GUIStreamableObject.h"
#include "GUIAnimatedAttribute.h"
#include "GUIAnimationHandleIDs.h"
#include "GUIObjectHandleIDs.h"
#include "Vok_TList_doubleLinked.h"

class CGUIObject;
class CGUIAnimationObserver;

class CGUIAnimation : public CGUIAnimatable, public CGUIStreamableObject
{
public:
    enum AnimationStatus_t : Vok_UByte
    {
        ANIMATION_RUNNING = 0,
        ANIMATION_PAUSED = 1,
        ANIMATION_STOPPED = 2,
        ANIMATION_FINISHED = 3,
        ANIMATION_DELETED = 4
    };

    typedef Vok_TListDoubleLinked<CGUIAnimatedAttribute> AttributeList;
    typedef Vok_TListDoubleLinked<CGUIAnimationObserver*> ObserverList;

    // "AnimationClassID", "AnimationID", "GUIAnimation", "/GUIAnimation"
    static const char* const XMLTAG_ANIMATIONCLASSID;
    static const char* const XMLTAG_ANIMATIONID;
    static const char* const XMLTAG_ANIMATIONSTARTTAG;
    static const char* const XMLTAG_ANIMATIONENDTAG;

    static constexpr unsigned ANIMATION_CLASS_VERSION = 2;
    static constexpr unsigned ANIMATION_CLASS_MIN_VERSION = 0;

    // No object, duration 0, step time 0 (the handler's default at start).
    CGUIAnimation();
    CGUIAnimation(CGUIObject* pAnimatedObject, unsigned int uiDuration, unsigned int uiStepTime,
                  bool bDeletedAfterFinish);
    // Stops the animation, reports ANIMATION_DELETED and makes the handler
    // forget it.
    ~CGUIAnimation() override;

    // The timer step: applies the animation for the time since its start and
    // finishes it once the duration has run out.
    void DoAnimate(const float& vTimes = 1.0f) override;
    // Does nothing while running or unregistered. While its object is being
    // destroyed it does not start either, and reports ANIMATION_STOPPED at
    // once, without its object.
    void StartAnimation() override;
    void StopAnimation() override;
    // Sets the object's attributes for the time since the start.
    virtual void ApplyAnimation(unsigned int uiElapsedTime) = 0;
    // Called at every start; nothing here.
    virtual void InitAttributes();
    // The base part of the animation record.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Tells every observer, front to back.
    virtual void OnStatusChanged(AnimationStatus_t eStatus);

    // Looks the animated object up by its ID when the pointer is missing or
    // points to an object with another ID. An object that is being destroyed
    // is not taken.
    void UpdateAnimatedObjectPointer();

    unsigned int GetDuration() const { return m_uiDuration; }
    void SetDuration(unsigned int uiDuration) { m_uiDuration = uiDuration; }
    unsigned int GetStepTime() const { return m_uiStepTime; }
    unsigned int GetID() const { return m_uiID; }
    void SetID(unsigned int uiID) { m_uiID = uiID; }

    CGUIObject* GetAnimatedObject() const { return m_pkAnimatedObject; }
    void SetAnimatedObject(CGUIObject* pkObject);
    ObjectHandle_t GetAnimatedObjectID() const { return m_eAnimatedObject; }
    void SetAnimatedObjectID(ObjectHandle_t eObjectID);
    bool IsDeletedAfterFinish() const { return m_bDeletedAfterFinish; }
    void SetDeletedAfterFinish(bool bDeletedAfterFinish) { m_bDeletedAfterFinish = bDeletedAfterFinish; }

    // Appends a copy (the list is made on first use).
    void AddAnimatedAttribute(const CGUIAnimatedAttribute& kAttribute);
    void RemoveAnimatedAttributes();
    // The attribute at that position, which must exist.
    CGUIAnimatedAttribute& GetAnimatedAttribute(const unsigned int& uiIndex);
    AttributeList* GetAnimatedAttributes() const { return m_pkAnimatedAttributes; }

    // Adds an observer once.
    void AddAnimationObserver(CGUIAnimationObserver* pkObserver);
    void RemoveAnimationObserver(CGUIAnimationObserver* pkObserver);

    // The attribute's value after uiElapsedTime ms of this animation's
    // duration (the time clamped to the duration). A duration of 0 is
    // complete at once: the target value.
    float EaseValue(const CGUIAnimatedAttribute& rkAttribute, unsigned int uiElapsedTime) const;
    // Sets x, y, width, height or alpha of the animated object by the
    // attribute type (alpha toward zero, low 8 bits); ATTR_NONE sets nothing.
    void ApplyAttributeValue(CGUIAnimatedAttribute::AnimatedAttribute_t eAttribute, float vValue) const;

    AttributeList* m_pkAnimatedAttributes;
    unsigned int m_uiID;
    unsigned int m_uiDuration;
    unsigned int m_uiStepTime;
    unsigned int m_uiStartTime;
    unsigned int m_uiExpiredTime;
    ObjectHandle_t m_eAnimatedObject;
    CGUIObject* m_pkAnimatedObject;
    ObserverList m_kAnimationObserver;
    bool m_bDeletedAfterFinish;

    // Tells whether the animation was destroyed while the watch lived. A step,
    // a report and the reading of a record hold one: an observer, or a
    // handler that what they set off reaches, may delete the animation, and
    // nothing of it is touched afterwards. Watches nest.
    class CLifeWatch
    {
    public:
        explicit CLifeWatch(const CGUIAnimation* pkAnimation);
        ~CLifeWatch();
        bool IsGone() const { return m_bGone; }
        // Marks every watch of the animation: it is being destroyed.
        static void NotifyOfDestruction(const CGUIAnimation* pkAnimation);

    private:
        CLifeWatch(const CLifeWatch&);
        CLifeWatch& operator=(const CLifeWatch&);

        const CGUIAnimation* m_pkAnimation;
        bool m_bGone;
        CLifeWatch* m_pkOuter;
        // The innermost watch, null while none lives.
        static CLifeWatch* ms_pkInnermost;
    };

private:
    CGUIAnimation(const CGUIAnimation&);
    CGUIAnimation& operator=(const CGUIAnimation&);

    void Init();
    // The object a start would animate: the one with the animated object's ID
    // (the pointer kept while it still has that ID), or the pointer when no ID
    // is set.
    CGUIObject* ObjectToAnimate() const;
    // A start refused because pkDying is being destroyed: reports the stop
    // without the dying object; one that held it by pointer then goes as the
    // destruction's animations go (removed, or kept without it).
    void EndWithoutDyingObject(CGUIObject* pkDying);
};

#endif
