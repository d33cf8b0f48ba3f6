/*
 * Animates an object's relative X and Y position from a start value to a target value, with a
 * separate easing curve for each axis. Both constructors and ReadFromStream go through
 * SetAttributes, which rebuilds the attribute list as exactly two entries: X at index 0 and Y at
 * index 1. SetStartPos, SetTargetPos, InitAttributes, ApplyAnimation and WriteToStream all index
 * by that order. InitAttributes places the object at the start values, and ApplyAnimation then
 * sets the eased value for each elapsed time, skipping any axis whose easing is EASE_NONE.
 */
#include "GUIAnimationMove.h"

#include "GUIAnimationType.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationMove::CGUIAnimationMove() : CGUIAnimation()
{
    m_kXMLTag = "GUIAnimationMove";
    // The default object still gets both attributes, so index 0 and 1 always exist; with EASE_NONE
    // on both axes it moves nothing until configured.
    SetAttributes(CGUIEasing::EASE_NONE, CGUIEasing::EASE_NONE, 0.0f, 0.0f, 0.0f, 0.0f);
}

CGUIAnimationMove::CGUIAnimationMove(CGUIObject* pkObject, CGUIEasing::EasingType_t eEasingX,
                                     CGUIEasing::EasingType_t eEasingY, float vStartX, float vStartY, float vTargetX,
                                     float vTargetY, unsigned int uiDuration, bool bUseCurrentPosition,
                                     unsigned int uiStepTime)
    : CGUIAnimation(pkObject, uiDuration, uiStepTime, false)
{
    m_kXMLTag = "GUIAnimationMove";
    // With bUseCurrentPosition the passed start values are replaced by where the object is now.
    // For example, an object at (40, 10) with target (100, 10) starts from 40. With a null object
    // the given starts are kept.
    if (bUseCurrentPosition && (pkObject != nullptr))
    {
        vStartX = pkObject->GetRelXPos();
        vStartY = pkObject->GetRelYPos();
    }
    SetAttributes(eEasingX, eEasingY, vStartX, vStartY, vTargetX, vTargetY);
}

void CGUIAnimationMove::SetAttributes(CGUIEasing::EasingType_t eEasingX, CGUIEasing::EasingType_t eEasingY,
                                      float vStartX, float vStartY, float vTargetX, float vTargetY)
{
    // Clearing first keeps the list at exactly two entries when this runs again, as it does from
    // ReadFromStream on an already built animation.
    RemoveAnimatedAttributes();
    AddAnimatedAttribute(CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_XPOS, eEasingX, vStartX, vTargetX));
    AddAnimatedAttribute(CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_YPOS, eEasingY, vStartY, vTargetY));
}

void CGUIAnimationMove::SetStartPos(float vX, float vY)
{
    // Only the start changes; the easing and target set earlier stay as they were.
    GetAnimatedAttribute(0).SetStartValue(vX);
    GetAnimatedAttribute(1).SetStartValue(vY);
}

void CGUIAnimationMove::SetTargetPos(float vX, float vY)
{
    GetAnimatedAttribute(0).SetTargetValue(vX);
    GetAnimatedAttribute(1).SetTargetValue(vY);
}

void CGUIAnimationMove::InitAttributes()
{
    if (m_pkAnimatedObject == nullptr)
    {
        return;
    }
    for (unsigned int i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        // An axis with EASE_NONE keeps the object's present coordinate, so a Y-only move leaves X
        // alone.
        if (rkAttribute.GetEasingType() != CGUIEasing::EASE_NONE)
        {
            ApplyAttributeValue(rkAttribute.GetAttributeType(), rkAttribute.GetStartValue());
        }
    }
    m_pkAnimatedObject->InvalidateArea();
}

void CGUIAnimationMove::ApplyAnimation(unsigned int uiElapsedTime)
{
    if (m_pkAnimatedObject == nullptr)
    {
        return;
    }
    // Invalidating before and after the move marks both the old and the new area for redraw, so no
    // trace of the old position remains.
    m_pkAnimatedObject->InvalidateArea();
    for (unsigned int i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        if (rkAttribute.GetEasingType() != CGUIEasing::EASE_NONE)
        {
            ApplyAttributeValue(rkAttribute.GetAttributeType(), EaseValue(rkAttribute, uiElapsedTime));
        }
    }
    m_pkAnimatedObject->InvalidateArea();
}

void CGUIAnimationMove::ReadFromStream()
{
    // The returned version decides which field layout follows.
    const unsigned uiVersion = ReadStreamingHeader(MOVE_ANIMATION_CLASS_VERSION, MOVE_ANIMATION_CLASS_MIN_VERSION);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIAnimationMove");
    CGUIEasing::EasingType_t aeEasing[2];
    float avStart[2];
    float avTarget[2];
    // From version 3, each axis is a nested block using the same field names; older streams use
    // flat fields with the axis in the name. Reads must follow the order each version was written
    // in.
    if (uiVersion >= 3)
    {
        static const char* const apcAxes[2] = {"XPosition", "YPosition"};
        for (unsigned int i = 0; i < 2; ++i)
        {
            rkReader.DeleteCommentTag(apcAxes[i]);
            aeEasing[i] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
            avStart[i] = rkReader.ReadFloat("StartPos");
            avTarget[i] = rkReader.ReadFloat("TargetPos");
            rkReader.DeleteCommentTag(Vok_String("/") + apcAxes[i]);
        }
    }
    else
    {
        aeEasing[0] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeX"));
        aeEasing[1] = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeY"));
        avStart[0] = rkReader.ReadFloat("StartXPos");
        avStart[1] = rkReader.ReadFloat("StartYPos");
        avTarget[0] = rkReader.ReadFloat("TargetXPos");
        avTarget[1] = rkReader.ReadFloat("TargetYPos");
    }
    rkReader.DeleteCommentTag("/GUIAnimationMove");
    // Replaces whatever attributes construction set up with the values just read.
    SetAttributes(aeEasing[0], aeEasing[1], avStart[0], avStart[1], avTarget[0], avTarget[1]);
}

void CGUIAnimationMove::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_MOVE, MOVE_ANIMATION_CLASS_VERSION);
    // The base part is written without its own class ID, because the header above has already
    // written this class's ID.
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationMove");
    static const char* const apcAxes[2] = {"XPosition", "YPosition"};
    // Always writes the nested per-axis layout, even for an animation that was read from an older
    // stream.
    for (unsigned int i = 0; i < 2; ++i)
    {
        const CGUIAnimatedAttribute& rkAttribute = GetAnimatedAttribute(i);
        rkWriter.WriteCommentTag(apcAxes[i]);
        rkWriter.WriteInt(rkAttribute.GetEasingType(), "EasingType");
        rkWriter.WriteFloat(rkAttribute.GetStartValue(), "StartPos");
        rkWriter.WriteFloat(rkAttribute.GetTargetValue(), "TargetPos");
        rkWriter.WriteCommentTag(Vok_String("/") + apcAxes[i]);
    }
    rkWriter.WriteCommentTag("/GUIAnimationMove");
    WriteStreamingFooter(bWriteClassID);
}
