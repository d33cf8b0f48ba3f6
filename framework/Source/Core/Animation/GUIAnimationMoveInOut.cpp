/*
 * Slides an object between its current position and a spot just past one edge, either out of view
 * or back in. InitAttributes records the current relative position as the original, computes the
 * outside position for the chosen direction and makes the object visible. ApplyAnimation then
 * eases between the two on each axis whose easing isn't EASE_NONE, with m_bMoveOut deciding which
 * end is the start. Once a move-out stops running, OnStatusChanged hides the object. Only the
 * easing, the direction and the flag are streamed; positions are recomputed from the object when
 * read.
 */
#include "GUIAnimationMoveInOut.h"

#include "GUIAnimationType.h"
#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationMoveInOut::CGUIAnimationMoveInOut()
    : CGUIAnimation(), m_eDirection(MOVE_BOTTOM), m_vOriginalXPos(0.0f), m_vOriginalYPos(0.0f),
      m_eEasingX(CGUIEasing::EASE_NONE), m_eEasingY(CGUIEasing::EASE_NONE), m_vOutOfScreenX(0.0f),
      m_vOutOfScreenY(0.0f), m_bMoveOut(false)
{
    m_kXMLTag = "GUIAnimationMoveInOut";
    // Zero positions and EASE_NONE give two attributes that move nothing until InitAttributes
    // captures real positions.
    CopyToAttributes();
}

CGUIAnimationMoveInOut::CGUIAnimationMoveInOut(CGUIObject* pkObject, MoveDirection_t eDirection,
                                               CGUIEasing::EasingType_t eEasingX, CGUIEasing::EasingType_t eEasingY,
                                               bool bMoveOut, unsigned int uiDuration, unsigned int uiStepTime)
    : CGUIAnimation(pkObject, uiDuration, uiStepTime, false), m_eDirection(eDirection), m_vOriginalXPos(0.0f),
      m_vOriginalYPos(0.0f), m_eEasingX(eEasingX), m_eEasingY(eEasingY), m_vOutOfScreenX(0.0f),
      m_vOutOfScreenY(0.0f), m_bMoveOut(bMoveOut)
{
    m_kXMLTag = "GUIAnimationMoveInOut";
    CopyToAttributes();
}

void CGUIAnimationMoveInOut::CopyToAttributes()
{
    // The stored list mirrors the fields, with X at index 0 and Y at index 1, the start as the
    // original and the target as outside, whatever m_bMoveOut is. ApplyAnimation does not read it.
    RemoveAnimatedAttributes();
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_XPOS, m_eEasingX, m_vOriginalXPos, m_vOutOfScreenX));
    AddAnimatedAttribute(
        CGUIAnimatedAttribute(CGUIAnimatedAttribute::ATTR_YPOS, m_eEasingY, m_vOriginalYPos, m_vOutOfScreenY));
}

void CGUIAnimationMoveInOut::InitAttributes()
{
    CGUIObject* pkObject = m_pkAnimatedObject;
    if (pkObject == nullptr)
    {
        return;
    }
    // The position at this moment becomes the resting spot, so this must run while the object is
    // at its in-view place.
    m_vOriginalXPos = pkObject->GetRelXPos();
    m_vOriginalYPos = pkObject->GetRelYPos();
    // The axis the direction doesn't touch gets equal ends, so it stays still even with easing
    // set.
    m_vOutOfScreenX = m_vOriginalXPos;
    m_vOutOfScreenY = m_vOriginalYPos;
    const CGUICompositeObject* pkParent = pkObject->GetParent();
    switch (m_eDirection)
    {
    case MOVE_TOP:
        // The object is placed one full height above its parent's origin; for example, a height of
        // 50 gives Y = -50.
        m_vOutOfScreenY = -pkObject->GetHeight();
        break;
    case MOVE_BOTTOM:
        if (pkParent != nullptr)
        {
            // Just below the parent, e.g. Y = 480 for a parent 480 high; without a parent Y stays
            // at the original.
            m_vOutOfScreenY = pkParent->GetHeight();
        }
        break;
    case MOVE_LEFT:
        // One full width to the left, e.g. width 100 gives X = -100.
        m_vOutOfScreenX = -pkObject->GetWidth();
        break;
    case MOVE_RIGHT:
        if (pkParent != nullptr)
        {
            // Just past the parent's right edge; without a parent X stays at the original.
            m_vOutOfScreenX = pkParent->GetWidth();
        }
        break;
    // An unknown direction leaves both outside values equal to the original, so the object doesn't
    // move.
    default:
        break;
    }
    // Made visible for both directions, so an object hidden by an earlier move-out is shown from
    // the first step of a move in.
    pkObject->SetInvisible(false);
}

void CGUIAnimationMoveInOut::ApplyAnimation(unsigned int uiElapsedTime)
{
    CGUIObject* pkObject = m_pkAnimatedObject;
    if (pkObject == nullptr)
    {
        return;
    }
    pkObject->InvalidateArea();
    const CGUIEasing::EasingType_t aeEasing[2] = {m_eEasingX, m_eEasingY};
    const float avOriginal[2] = {m_vOriginalXPos, m_vOriginalYPos};
    const float avOutside[2] = {m_vOutOfScreenX, m_vOutOfScreenY};
    for (unsigned int i = 0; i < 2; ++i)
    {
        if (aeEasing[i] == CGUIEasing::EASE_NONE)
        {
            continue;
        }
        // A move-out eases from original to outside and a move in does the reverse. For MOVE_LEFT
        // with width 100 and X = 20, moving in takes X from -100 to 20.
        const float vFrom = m_bMoveOut ? avOriginal[i] : avOutside[i];
        const float vTo = m_bMoveOut ? avOutside[i] : avOriginal[i];
        // A temporary attribute passes the chosen ends to EaseValue; the stored attributes stay as
        // they are.
        const CGUIAnimatedAttribute kAttribute(
            (i == 0) ? CGUIAnimatedAttribute::ATTR_XPOS : CGUIAnimatedAttribute::ATTR_YPOS, aeEasing[i], vFrom, vTo);
        ApplyAttributeValue(kAttribute.GetAttributeType(), EaseValue(kAttribute, uiElapsedTime));
    }
    pkObject->InvalidateArea();
}

void CGUIAnimationMoveInOut::OnStatusChanged(AnimationStatus_t eStatus)
{
    // Showing or hiding the object may end in its deletion, and this
    // animation's with it: the observers are then told nothing more.
    const CLifeWatch kWatch(this);
    // Any status other than running hides a move-out object; a move in never hides it.
    if ((eStatus != ANIMATION_RUNNING) && m_bMoveOut && (m_pkAnimatedObject != nullptr))
    {
        m_pkAnimatedObject->SetInvisible(true);
    }
    if (!kWatch.IsGone())
    {
        CGUIAnimation::OnStatusChanged(eStatus);
    }
}

void CGUIAnimationMoveInOut::ReadFromStream()
{
    // The version chooses how the two easings are laid out; the direction and the move-out flag
    // follow in the same form for every version.
    const unsigned uiVersion =
        ReadStreamingHeader(MOVEINOUT_ANIMATION_CLASS_VERSION, MOVEINOUT_ANIMATION_CLASS_MIN_VERSION);
    CGUIAnimation::ReadFromStream();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIAnimationMoveInOut");
    // From version 3, each easing sits in its own block under a shared field name; older streams
    // use axis-suffixed names.
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("EasingX");
        m_eEasingX = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
        rkReader.DeleteCommentTag("/EasingX");
        rkReader.DeleteCommentTag("EasingY");
        m_eEasingY = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
        rkReader.DeleteCommentTag("/EasingY");
    }
    else
    {
        m_eEasingX = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeX"));
        m_eEasingY = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingTypeY"));
    }
    m_eDirection = static_cast<MoveDirection_t>(rkReader.ReadInt("Direction"));
    m_bMoveOut = rkReader.ReadBool("MoveOutOfScreen");
    rkReader.DeleteCommentTag("/GUIAnimationMoveInOut");
    // Showing the object may end in its deletion, and this animation's with
    // it.
    const CLifeWatch kWatch(this);
    // Positions aren't streamed, so they are taken again from the object's present place.
    InitAttributes();
    if (!kWatch.IsGone())
    {
        // Brings the stored attributes in line with the newly computed fields, only while this
        // animation still exists.
        CopyToAttributes();
    }
}

void CGUIAnimationMoveInOut::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_MOVE_IN_OUT,
                         MOVEINOUT_ANIMATION_CLASS_VERSION);
    // The base part is written without its own class ID, because the header has already written
    // this class's ID.
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationMoveInOut");
    // Always writes the nested easing blocks, the layout read for version 3 and later.
    rkWriter.WriteCommentTag("EasingX");
    rkWriter.WriteInt(m_eEasingX, "EasingType");
    rkWriter.WriteCommentTag("/EasingX");
    rkWriter.WriteCommentTag("EasingY");
    rkWriter.WriteInt(m_eEasingY, "EasingType");
    rkWriter.WriteCommentTag("/EasingY");
    rkWriter.WriteInt(m_eDirection, "Direction");
    rkWriter.WriteBool(m_bMoveOut, "MoveOutOfScreen");
    rkWriter.WriteCommentTag("/GUIAnimationMoveInOut");
    WriteStreamingFooter(bWriteClassID);
}
