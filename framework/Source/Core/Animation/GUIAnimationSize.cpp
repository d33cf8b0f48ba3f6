/*
 * Animates an object's width and height from start to target values, with a separate easing per
 * side, and can keep the object's center fixed while it resizes. The constructors and
 * ReadFromStream go through SetAttributes, which rebuilds the list as exactly two attributes:
 * width at index 0 and height at index 1. ApplyAnimation and WriteToStream index by that order.
 * Each step applies eased values for sides whose easing isn't EASE_NONE and, when centering,
 * shifts the position by half the size change. Reading accepts three stream layouts chosen by
 * version; writing always produces the newest.
 */
#include "GUIAnimationSize.h"

#include "GUIAnimationType.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationSize::CGUIAnimationSize() : CGUIAnimation(), m_bKeepCenterPosition(false)
{
    m_kXMLTag = "GUIAnimationSize";
    // The default object has both sides at EASE_NONE and centering off, so it changes nothing
    // until configured.
    SetAttributes(CGUIEasing::EASE_NONE, CGUIEasing::EASE_NONE, 0.0f, 0.0f, 0.0f, 0.0f);
}

CGUIAnimationSize::CGUIAnimationSize(CGUIObject* pkObject, CGUIEasing::EasingType_t eEasingWidth,
                                     CGUIEasing::EasingType_t eEasingHeight, float vStartWidth, float vStartHeight,
                                     float vTargetWidth, float vTargetHeight, bool bKeepCenterPosition,
                                     unsigned int uiDuration, unsigned int uiStepTime)
    : CGUIAnimation(pkObject, uiDuration, uiStepTime, false), m_bKeepCenterPosition(bKeepCenterPosition)
{
    m_kXMLTag = "GUIAnimationSize";
    SetAttributes(eEasingWidth, eEasingHeight, vStartWidth, vStartHeight, vTargetWidth, vTargetHeight);
}

void CGUIAnimationSize::SetAttributes(CGUIEasing::EasingType_t eEasingWidth, CGUIEasing::EasingType_t eEasingHeight,
                                      float vStartWidth, float vStartHeight, float vTargetWidth, float vTargetHeight)
{
    // Clearing first keeps exactly two entries when this is called again from ReadFromStream.
    RemoveAnimatedAttributes();
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_WIDTH, eEasingWidth, vStartWidth, vTargetWidth));
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_HEIGHT, eEasingHeight, vStartHeight, vTargetHeight));
}

void CGUIAnimationSize::ApplyAnimation(unsigned int uiElapsedTime)
{
    CGUIObject* pkObject = m_pkAnimatedObject;
    if (pkObject == nullptr)
    {
        return;
    }
    pkObject->InvalidateArea();
    // The size before this step is captured so that the centering below uses only the change made
    // in this step.
    const float vOldWidth = pkObject->GetWidth();
    const float vOldHeight = pkObject->GetHeight();
    for (unsigned int i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        if (rkAttribute.GetEasingType() != CGUIEasing::EASE_NONE)
        {
            ApplyAttributeValue(rkAttribute.GetAttributeType(), EaseValue(rkAttribute, uiElapsedTime));
        }
    }
    if (m_bKeepCenterPosition)
    {
        // Moving back by half the growth keeps the center in place. For example, with X = 50 and
        // width going from 100 to 120, X becomes 40 and the center stays at 100. Shrinking gives a
        // negative difference and moves the position forward.
        pkObject->SetRelXPos(pkObject->GetRelXPos() - (pkObject->GetWidth() - vOldWidth) * 0.5f);
        pkObject->SetRelYPos(pkObject->GetRelYPos() - (pkObject->GetHeight() - vOldHeight) * 0.5f);
    }
    // Invalidating before and after the resize marks both the old and the new area for redraw.
    pkObject->InvalidateArea();
}

void CGUIAnimationSize::ReadFromStream()
{
    // The returned version picks one of three layouts for the size fields.
    const unsigned uiVersion = ReadStreamingHeader(SIZE_ANIMATION_CLASS_VERSION, SIZE_ANIMATION_CLASS_MIN_VERSION);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIAnimationSize");
    CGUIEasing::EasingType_t aeEasing[2];
    float avStart[2];
    float avTarget[2];
    // From version 4, each side is a nested block using the same field names for width and height.
    if (uiVersion >= 4)
    {
        static const char* const apcSides[2] = {"Width", "Height"};
        for (unsigned int i = 0; i < 2; ++i)
        {
            rkReader.DeleteCommentTag(apcSides[i]);
            aeEasing[i] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
            avStart[i] = rkReader.ReadFloat("StartValue");
            avTarget[i] = rkReader.ReadFloat("TargetValue");
            rkReader.DeleteCommentTag(Vok_String("/") + apcSides[i]);
        }
    }
    else if (uiVersion == 3)
    {
        // Version 3 writes flat fields grouped by side, all width values first.
        aeEasing[0] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeWidth"));
        avStart[0] = rkReader.ReadFloat("StartWidth");
        avTarget[0] = rkReader.ReadFloat("TargetWidth");
        aeEasing[1] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeHeight"));
        avStart[1] = rkReader.ReadFloat("StartHeight");
        avTarget[1] = rkReader.ReadFloat("TargetHeight");
    }
    else
    {
        // Older versions group the flat fields by kind: both easings, then both starts, then both
        // targets.
        aeEasing[0] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeWidth"));
        aeEasing[1] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeHeight"));
        avStart[0] = rkReader.ReadFloat("StartWidth");
        avStart[1] = rkReader.ReadFloat("StartHeight");
        avTarget[0] = rkReader.ReadFloat("TargetWidth");
        avTarget[1] = rkReader.ReadFloat("TargetHeight");
    }
    // In every layout the centering flag comes after the size fields.
    m_bKeepCenterPosition = rkReader.ReadBool("KeepCenterPosition");
    rkReader.DeleteCommentTag("/GUIAnimationSize");
    // Replaces the attributes set at construction with the values just read.
    SetAttributes(aeEasing[0], aeEasing[1], avStart[0], avStart[1], avTarget[0], avTarget[1]);
}

void CGUIAnimationSize::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_SIZE, SIZE_ANIMATION_CLASS_VERSION);
    // The base part is written without its own class ID, because the header has already written
    // this class's ID.
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationSize");
    static const char* const apcSides[2] = {"Width", "Height"};
    // Always writes the version 4 nested layout, even for an animation read from an older stream.
    for (unsigned int i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        rkWriter.WriteCommentTag(apcSides[i]);
        rkWriter.WriteInt(rkAttribute.GetEasingType(), "EasingType");
        rkWriter.WriteFloat(rkAttribute.GetStartValue(), "StartValue");
        rkWriter.WriteFloat(rkAttribute.GetTargetValue(), "TargetValue");
        rkWriter.WriteCommentTag(Vok_String("/") + apcSides[i]);
    }
    // Written after the sizes, matching the order the reader expects.
    rkWriter.WriteBool(m_bKeepCenterPosition, "KeepCenterPosition");
    rkWriter.WriteCommentTag("/GUIAnimationSize");
    WriteStreamingFooter(bWriteClassID);
}
