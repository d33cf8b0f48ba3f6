/*
 * Animates one attribute of an object, such as position, size or alpha, from a start value to a
 * target value along an easing curve. The class keeps its attribute at index 0: both constructors
 * add it, each step reads it, and reading from a stream swaps it for the one read. The base's
 * timer step calls ApplyAnimation with the time since the start, and on every status but running
 * the object is made visible before observers are told. Streamed data is this class's header, then
 * the base's block, then this class's tagged block.
 */
#include "GUIAnimationAttribute.h"

#include "GUIAnimationType.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationAttribute::CGUIAnimationAttribute() : CGUIAnimation()
{
    m_kXMLTag = "GUIAnimationAttribute";
    AddAnimatedAttribute(CGUIAnimatedAttribute());
}

// Fixes the step time to ATTRIBUTE_STEP_TIME and keeps the animation after it finishes.
CGUIAnimationAttribute::CGUIAnimationAttribute(CGUIObject* pkObject, unsigned int uiDuration,
                                               CGUIAnimatedAttribute::AnimatedAttribute_t eAttribute,
                                               CGUIEasing::EasingType_t eEasingType, float vStartValue,
                                               float vTargetValue)
    : CGUIAnimation(pkObject, uiDuration, ATTRIBUTE_STEP_TIME, false)
{
    m_kXMLTag = "GUIAnimationAttribute";
    AddAnimatedAttribute(CGUIAnimatedAttribute(eAttribute, eEasingType, vStartValue, vTargetValue));
}

void CGUIAnimationAttribute::ApplyAnimation(unsigned int uiElapsedTime)
{
    if (m_pkAnimatedObject == nullptr)
    {
        return;
    }
    const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(0);
    if (rkAttribute.GetEasingType() == CGUIEasing::EASE_NONE)
    {
        return;
    }
    // Invalidating both before and after the change repaints the object's old area and its new
    // one.
    m_pkAnimatedObject->InvalidateArea();
    // With a duration of 0, EaseValue yields start plus change, which is the target value, on the
    // first step.
    ApplyAttributeValue(rkAttribute.GetAttributeType(), EaseValue(rkAttribute, uiElapsedTime));
    m_pkAnimatedObject->InvalidateArea();
}

void CGUIAnimationAttribute::OnStatusChanged(AnimationStatus_t eStatus)
{
    // Showing or hiding the object may end in its deletion, and this
    // animation's with it: the observers are then told nothing more.
    const CLifeWatch kWatch(this);
    if ((eStatus != ANIMATION_RUNNING) && (m_pkAnimatedObject != nullptr))
    {
        m_pkAnimatedObject->SetInvisible(false);
    }
    if (!kWatch.IsGone())
    {
        CGUIAnimation::OnStatusChanged(eStatus);
    }
}

void CGUIAnimationAttribute::ReadFromStream()
{
    ReadStreamingHeader(ANIMATION_ATTRIBUTE_CLASS_VERSION, 0);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIAnimationAttribute");
    const CGUIAnimatedAttribute::AnimatedAttribute_t eAttribute =
        static_cast<CGUIAnimatedAttribute::AnimatedAttribute_t>(rkReader.ReadInt("TargetAttribute"));
    const CGUIEasing::EasingType_t eEasing = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
    const float vStart = rkReader.ReadFloat("StartValue");
    const float vTarget = rkReader.ReadFloat("TargetValue");
    rkReader.DeleteCommentTag("/GUIAnimationAttribute");
    // Clears the attribute the constructor added, so the one just read lands at index 0, where the
    // other methods look.
    RemoveAnimatedAttributes();
    AddAnimatedAttribute(CGUIAnimatedAttribute(eAttribute, eEasing, vStart, vTarget));
}

void CGUIAnimationAttribute::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_ATTRIBUTE,
                         ANIMATION_ATTRIBUTE_CLASS_VERSION);
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(0);
    rkWriter.WriteCommentTag("GUIAnimationAttribute");
    rkWriter.WriteInt(rkAttribute.GetAttributeType(), "TargetAttribute");
    rkWriter.WriteInt(rkAttribute.GetEasingType(), "EasingType");
    rkWriter.WriteFloat(rkAttribute.GetStartValue(), "StartValue");
    rkWriter.WriteFloat(rkAttribute.GetTargetValue(), "TargetValue");
    rkWriter.WriteCommentTag("/GUIAnimationAttribute");
    WriteStreamingFooter(bWriteClassID);
}
