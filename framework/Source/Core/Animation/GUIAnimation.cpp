#include "GUIAnimation.h"

#include "GUI.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationObserver.h"
#include "GUIComponentManager.h"
#include "GUIEasedAlpha.h"
#include "GUIException.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Animation/GUIAnimation";

CGUITimer& Timer()
{
    return CGUIComponentManager::GetInstance().GetTimer();
}
} // namespace

const char* const CGUIAnimation::XMLTAG_ANIMATIONCLASSID = "AnimationClassID";
const char* const CGUIAnimation::XMLTAG_ANIMATIONID = "AnimationID";
const char* const CGUIAnimation::XMLTAG_ANIMATIONSTARTTAG = "GUIAnimation";
const char* const CGUIAnimation::XMLTAG_ANIMATIONENDTAG = "/GUIAnimation";

CGUIAnimation::CLifeWatch* CGUIAnimation::CLifeWatch::ms_pkInnermost = nullptr;

CGUIAnimation::CLifeWatch::CLifeWatch(const CGUIAnimation* pkAnimation)
    : m_pkAnimation(pkAnimation), m_bGone(false), m_pkOuter(ms_pkInnermost)
{
    ms_pkInnermost = this;
}

CGUIAnimation::CLifeWatch::~CLifeWatch()
{
    ms_pkInnermost = m_pkOuter;
}

void CGUIAnimation::CLifeWatch::NotifyOfDestruction(const CGUIAnimation* pkAnimation)
{
    for (CLifeWatch* pkWatch = ms_pkInnermost; pkWatch != nullptr; pkWatch = pkWatch->m_pkOuter)
    {
        if (pkWatch->m_pkAnimation == pkAnimation)
        {
            pkWatch->m_bGone = true;
        }
    }
}

CGUIAnimation::CGUIAnimation()
    : m_pkAnimatedAttributes(nullptr), m_uiID(0), m_uiDuration(0), m_uiStepTime(0), m_uiStartTime(0),
      m_uiExpiredTime(0), m_eAnimatedObject(NO_HANDLE), m_pkAnimatedObject(nullptr), m_bDeletedAfterFinish(false)
{
    Init();
}

CGUIAnimation::CGUIAnimation(CGUIObject* pAnimatedObject, unsigned int uiDuration, unsigned int uiStepTime,
                             bool bDeletedAfterFinish)
    : m_pkAnimatedAttributes(nullptr), m_uiID(0), m_uiDuration(uiDuration), m_uiStepTime(uiStepTime),
      m_uiStartTime(0), m_uiExpiredTime(0), m_eAnimatedObject(NO_HANDLE), m_pkAnimatedObject(pAnimatedObject),
      m_bDeletedAfterFinish(bDeletedAfterFinish)
{
    Init();
}

void CGUIAnimation::Init()
{
    CGUIComponentManager::GetInstance().GetAnimationHandler().AddAnimation(this);
    m_kAnimationObserver.RemoveAll();
    m_kXMLTag = XMLTAG_ANIMATIONSTARTTAG;
}

CGUIAnimation::~CGUIAnimation()
{
    CLifeWatch::NotifyOfDestruction(this);
    CGUIAnimation::StopAnimation();
    CGUIAnimation::OnStatusChanged(ANIMATION_DELETED);
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasAnimationHandler())
    {
        rkManager.GetAnimationHandler().NotifyOfDestruction(this);
    }
    delete m_pkAnimatedAttributes;
    m_pkAnimatedAttributes = nullptr;
}

void CGUIAnimation::InitAttributes()
{
}

void CGUIAnimation::StartAnimation()
{
    if (IsAnimating())
    {
        return;
    }
    if (m_uiID == 0)
    {
        CGUITrace::Log("WARNING: ",
                       "CGUIAnimation::Start: This Animation has not been added to the AnimationHandler and "
                       "therefore cannot be started!\n                      Add the Animation with "
                       "GETANIMATIONHDL.AddAnimation().\n",
                       ckSourceFile, Vok_String(__LINE__));
        return;
    }
    // An object that is being destroyed takes no animation: what its
    // destruction sets off (a chain that moves on when the object's running
    // animation stops) starts nothing on it. A start now would touch the dying
    // object, and an animation that found it by ID would keep it once it is
    // gone. The animation ends at once instead, as the destruction ends the
    // animations that hold the object: it reports its stop, without its
    // object, so that a chain waiting on it moves on and a trigger queues its
    // command.
    CGUIObject* pkObject = ObjectToAnimate();
    if (CGUIObject::IsBeingDestroyed(pkObject))
    {
        EndWithoutDyingObject(pkObject);
        return;
    }
    m_pkAnimatedObject = pkObject;
    // Showing the object at the start may end in its deletion, and this
    // animation's with it.
    const CLifeWatch kWatch(this);
    InitAttributes();
    if (kWatch.IsGone())
    {
        return;
    }
    m_uiStartTime = Timer().GetTime();
    m_uiExpiredTime = 0;
    if (m_uiStepTime == 0)
    {
        m_uiStepTime = CGUIComponentManager::GetInstance().GetAnimationHandler().GetDefaultStepTime();
    }
    Timer().AddAnimationCallback(m_uiStepTime, this);
    OnStatusChanged(ANIMATION_RUNNING);
}

void CGUIAnimation::EndWithoutDyingObject(CGUIObject* pkDying)
{
    // An animation that holds the dying object lets go of it before it
    // reports (its kind's stop handling must not show, hide or move it), and
    // then meets what the destruction does to the animations of the object:
    // removed under the removing policy, kept without it under the stopping
    // one. Its report may end in anything that deletes it: then there is
    // nothing left to remove.
    const bool bHeld = (pkDying != nullptr) && (m_pkAnimatedObject == pkDying);
    if (bHeld)
    {
        m_pkAnimatedObject = nullptr;
    }
    const CLifeWatch kWatch(this);
    OnStatusChanged(ANIMATION_STOPPED);
    if (kWatch.IsGone())
    {
        return;
    }
    CGUIAnimationHandler& rkHandler = CGUIComponentManager::GetInstance().GetAnimationHandler();
    if (bHeld && (rkHandler.GetDeletionPolicy() == CGUIAnimationHandler::DP_REMOVE))
    {
        rkHandler.RemoveAnimation(this);
    }
}

void CGUIAnimation::StopAnimation()
{
    if (!CGUIComponentManager::GetInstance().HasTimer())
    {
        return;
    }
    if (IsAnimating() && (m_uiID != 0))
    {
        Timer().RemoveAnimationCallback(this);
        OnStatusChanged(ANIMATION_STOPPED);
    }
}

void CGUIAnimation::DoAnimate(const float&)
{
    const unsigned int uiNow = Timer().GetTime();
    // The time since the start, as an unsigned difference, stays right when
    // the millisecond clock wraps.
    const unsigned int uiElapsed = uiNow - m_uiStartTime;
    const bool bFinished = (uiElapsed >= m_uiDuration);
    // What the step sets off (a handler told of a show, an observer told of
    // the stop) may delete the object and, with it, this animation: the step
    // then ends where it is.
    const CLifeWatch kWatch(this);
    ApplyAnimation(uiElapsed);
    if (bFinished && !kWatch.IsGone())
    {
        StopAnimation();
        if (kWatch.IsGone())
        {
            return;
        }
        OnStatusChanged(ANIMATION_FINISHED);
        if (!kWatch.IsGone() && m_bDeletedAfterFinish)
        {
            // Deletes this animation: nothing of it may be touched afterwards.
            CGUIComponentManager::GetInstance().GetAnimationHandler().RemoveAnimation(this);
        }
    }
}

void CGUIAnimation::OnStatusChanged(AnimationStatus_t eStatus)
{
    // An observer may delete the animation: the others are then not told.
    const CLifeWatch kWatch(this);
    for (ObserverList::SafeIterator kIter = m_kAnimationObserver.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            (*kIter)->OnStatusChanged(eStatus, this);
            if (kWatch.IsGone())
            {
                return;
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

CGUIObject* CGUIAnimation::ObjectToAnimate() const
{
    if (m_eAnimatedObject == NO_HANDLE)
    {
        return m_pkAnimatedObject;
    }
    if ((m_pkAnimatedObject != nullptr) && (m_pkAnimatedObject->GetID() == m_eAnimatedObject))
    {
        return m_pkAnimatedObject;
    }
    return CGUI::IsCreated() ? CGUI::GetInstance().GetObjectByID(m_eAnimatedObject, false) : nullptr;
}

void CGUIAnimation::UpdateAnimatedObjectPointer()
{
    // An object found by ID that is being destroyed is not taken (see
    // StartAnimation): the pointer stays as it was.
    CGUIObject* pkObject = ObjectToAnimate();
    if (!CGUIObject::IsBeingDestroyed(pkObject))
    {
        m_pkAnimatedObject = pkObject;
    }
}

void CGUIAnimation::SetAnimatedObject(CGUIObject* pkObject)
{
    m_pkAnimatedObject = pkObject;
    m_eAnimatedObject = NO_HANDLE;
}

void CGUIAnimation::SetAnimatedObjectID(ObjectHandle_t eObjectID)
{
    m_eAnimatedObject = eObjectID;
    UpdateAnimatedObjectPointer();
}

void CGUIAnimation::AddAnimatedAttribute(const CGUIAnimatedAttribute& kAttribute)
{
    if (m_pkAnimatedAttributes == nullptr)
    {
        m_pkAnimatedAttributes = new AttributeList();
        if (m_pkAnimatedAttributes == nullptr)
        {
            return;
        }
    }
    m_pkAnimatedAttributes->AddAtEnd(kAttribute);
}

void CGUIAnimation::RemoveAnimatedAttributes()
{
    if (m_pkAnimatedAttributes != nullptr)
    {
        m_pkAnimatedAttributes->RemoveAll();
    }
}

CGUIAnimatedAttribute& CGUIAnimation::GetAnimatedAttribute(const unsigned int& uiIndex)
{
    if (m_pkAnimatedAttributes == nullptr)
    {
        throw CGUIException();
    }
    return *m_pkAnimatedAttributes->GetAt(uiIndex);
}

void CGUIAnimation::AddAnimationObserver(CGUIAnimationObserver* pkObserver)
{
    if (pkObserver != nullptr)
    {
        m_kAnimationObserver.AddUniqueAtEnd(pkObserver);
    }
}

void CGUIAnimation::RemoveAnimationObserver(CGUIAnimationObserver* pkObserver)
{
    m_kAnimationObserver.Remove(pkObserver);
}

void CGUIAnimation::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(ANIMATION_CLASS_VERSION, ANIMATION_CLASS_MIN_VERSION);
    rkReader.DeleteCommentTag(XMLTAG_ANIMATIONSTARTTAG);
    m_uiID = static_cast<unsigned int>(rkReader.ReadInt(XMLTAG_ANIMATIONID));
    m_uiStepTime = static_cast<unsigned int>(rkReader.ReadInt("StepTime"));
    if (uiVersion >= 2)
    {
        m_uiDuration = static_cast<unsigned int>(rkReader.ReadInt("Duration"));
    }
    m_eAnimatedObject = rkReader.ReadObjectID("AnimatedObject");
    if (m_eAnimatedObject != NO_HANDLE)
    {
        m_pkAnimatedObject =
            CGUI::IsCreated() ? CGUI::GetInstance().GetObjectByID(m_eAnimatedObject, false) : nullptr;
    }
    m_bDeletedAfterFinish = rkReader.ReadBool("DeleteAfterFinish");
    rkReader.DeleteCommentTag(XMLTAG_ANIMATIONENDTAG);
}

void CGUIAnimation::WriteToStream(bool)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(false, XMLTAG_ANIMATIONCLASSID, 0, ANIMATION_CLASS_VERSION);
    rkWriter.WriteCommentTag(XMLTAG_ANIMATIONSTARTTAG);
    rkWriter.WriteInt(static_cast<int>(m_uiID), XMLTAG_ANIMATIONID);
    rkWriter.WriteInt(static_cast<int>(m_uiStepTime), "StepTime");
    rkWriter.WriteInt(static_cast<int>(m_uiDuration), "Duration");
    rkWriter.WriteObjectID(m_eAnimatedObject, "AnimatedObject");
    rkWriter.WriteBool(m_bDeletedAfterFinish, "DeleteAfterFinish");
    rkWriter.WriteCommentTag(XMLTAG_ANIMATIONENDTAG);
}

float CGUIAnimation::EaseValue(const CGUIAnimatedAttribute& rkAttribute, unsigned int uiElapsedTime) const
{
    const float vStart = rkAttribute.GetStartValue();
    const float vChange = rkAttribute.GetTargetValue() - vStart;
    if (rkAttribute.GetEasingType() == CGUIEasing::EASE_NONE)
    {
        return vStart;
    }
    if (m_uiDuration == 0)
    {
        return vStart + vChange;
    }
    static const CGUIEasing kEasing;
    return static_cast<float>(kEasing.Ease(rkAttribute.GetEasingType(), static_cast<float>(uiElapsedTime), vStart,
                                           vChange, static_cast<float>(m_uiDuration)));
}

void CGUIAnimation::ApplyAttributeValue(CGUIAnimatedAttribute::AnimatedAttribute_t eAttribute, float vValue) const
{
    CGUIObject* pkObject = m_pkAnimatedObject;
    if (pkObject == nullptr)
    {
        return;
    }
    switch (eAttribute)
    {
    case CGUIAnimatedAttribute::ATTR_XPOS:
        pkObject->SetRelXPos(vValue);
        break;
    case CGUIAnimatedAttribute::ATTR_YPOS:
        pkObject->SetRelYPos(vValue);
        break;
    case CGUIAnimatedAttribute::ATTR_WIDTH:
        pkObject->SetWidth(vValue);
        break;
    case CGUIAnimatedAttribute::ATTR_HEIGHT:
        pkObject->SetHeight(vValue);
        break;
    case CGUIAnimatedAttribute::ATTR_ALPHA:
        pkObject->SetAlpha(EasedAlphaToByte(vValue));
        break;
    default:
        break;
    }
}
