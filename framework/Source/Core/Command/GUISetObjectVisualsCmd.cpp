/*
 * Command that changes one object's position, size and alpha. Each group is switched on by its own
 * Active flag and is either set at once or animated over a duration with an easing. The stream
 * holds the three groups in that order, each between comment tags, and ReadFromStream must read
 * the fields in exactly the order WriteToStream writes them. Do creates any animations on the
 * heap, marks them to be deleted after finishing and starts them, keeping no pointer to them.
 * Direct changes go through a safe pointer that is checked again after each setter.
 */
#include "GUISetObjectVisualsCmd.h"

#include "GUI.h"
#include "GUIAnimationAttribute.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationSize.h"
#include "GUICommandClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "SafeGUIObjectPtr.h"

CGUISetObjectVisualsCmd::CGUISetObjectVisualsCmd()
    : CGUICommand(0, 0, true), m_eTargetObject(NO_HANDLE), m_bChangePosition(false), m_vTargetX(0.0f),
      m_vTargetY(0.0f), m_bAnimatePosition(false), m_uiPositionDuration(0), m_ePositionEasing(CGUIEasing::EASE_NONE),
      m_bChangeSize(false), m_vTargetWidth(0.0f), m_vTargetHeight(0.0f), m_bAnimateSize(false), m_uiSizeDuration(0),
      m_eSizeEasing(CGUIEasing::EASE_NONE), m_bChangeAlpha(false), m_ubTargetAlpha(0), m_bAnimateAlpha(false),
      m_uiAlphaDuration(0), m_eAlphaEasing(CGUIEasing::EASE_NONE)
{
    m_kXMLTag = "GUISetObjectVisualsCmd";
}

void CGUISetObjectVisualsCmd::ReadFromStream()
{
    ReadStreamingHeader(SETOBJECTVISUALS_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eTargetObject = rkReader.ReadObjectID("TargetObjectID");
    // The group tags are only markers; the names Active, Animate, Duration and EasingType repeat
    // in every group, so only the order tells the groups apart.
    rkReader.DeleteCommentTag("Position");
    m_bChangePosition = rkReader.ReadBool("Active");
    m_vTargetX = rkReader.ReadFloat("TargetX");
    m_vTargetY = rkReader.ReadFloat("TargetY");
    m_bAnimatePosition = rkReader.ReadBool("Animate");
    m_uiPositionDuration = rkReader.ReadUInt("Duration");
    // Easing is stored as a plain integer and cast back here; WriteInt writes the enum the same
    // way.
    m_ePositionEasing = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
    rkReader.DeleteCommentTag("/Position");
    rkReader.DeleteCommentTag("Size");
    m_bChangeSize = rkReader.ReadBool("Active");
    m_vTargetWidth = rkReader.ReadFloat("TargetWidth");
    m_vTargetHeight = rkReader.ReadFloat("TargetHeight");
    m_bAnimateSize = rkReader.ReadBool("Animate");
    m_uiSizeDuration = rkReader.ReadUInt("Duration");
    m_eSizeEasing = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
    rkReader.DeleteCommentTag("/Size");
    rkReader.DeleteCommentTag("Alpha");
    m_bChangeAlpha = rkReader.ReadBool("Active");
    // Alpha is one unsigned byte, from 0 to 255.
    m_ubTargetAlpha = rkReader.ReadUByte("TargetAlpha");
    m_bAnimateAlpha = rkReader.ReadBool("Animate");
    m_uiAlphaDuration = rkReader.ReadUInt("Duration");
    m_eAlphaEasing = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType"));
    rkReader.DeleteCommentTag("/Alpha");
    CGUICommand::ReadFromStream();
}

void CGUISetObjectVisualsCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_SETOBJECTVISUALS,
                         SETOBJECTVISUALS_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteObjectID(m_eTargetObject, "TargetObjectID");
    rkWriter.WriteCommentTag("Position");
    rkWriter.WriteBool(m_bChangePosition, "Active");
    rkWriter.WriteFloat(m_vTargetX, "TargetX");
    rkWriter.WriteFloat(m_vTargetY, "TargetY");
    rkWriter.WriteBool(m_bAnimatePosition, "Animate");
    rkWriter.WriteUInt(m_uiPositionDuration, "Duration");
    rkWriter.WriteInt(m_ePositionEasing, "EasingType");
    rkWriter.WriteCommentTag("/Position");
    rkWriter.WriteCommentTag("Size");
    rkWriter.WriteBool(m_bChangeSize, "Active");
    rkWriter.WriteFloat(m_vTargetWidth, "TargetWidth");
    rkWriter.WriteFloat(m_vTargetHeight, "TargetHeight");
    rkWriter.WriteBool(m_bAnimateSize, "Animate");
    rkWriter.WriteUInt(m_uiSizeDuration, "Duration");
    rkWriter.WriteInt(m_eSizeEasing, "EasingType");
    rkWriter.WriteCommentTag("/Size");
    rkWriter.WriteCommentTag("Alpha");
    rkWriter.WriteBool(m_bChangeAlpha, "Active");
    rkWriter.WriteUByte(m_ubTargetAlpha, "TargetAlpha");
    rkWriter.WriteBool(m_bAnimateAlpha, "Animate");
    rkWriter.WriteUInt(m_uiAlphaDuration, "Duration");
    rkWriter.WriteInt(m_eAlphaEasing, "EasingType");
    rkWriter.WriteCommentTag("/Alpha");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUISetObjectVisualsCmd::Do()
{
    // Without a target handle or a created GUI there is nothing to change.
    if ((m_eTargetObject == NO_HANDLE) || !CGUI::IsCreated())
    {
        return;
    }
    // The setters may end in layouters and observers: the object is looked
    // for again before each group, so a deleted one is left alone.
    CSafeGUIObjectPtr kObject(CGUI::GetInstance().GetObjectByID(m_eTargetObject, false));
    if ((kObject.get() != nullptr) && m_bChangePosition)
    {
        CGUIObject* pkObject = kObject.get();
        if (m_bAnimatePosition)
        {
            // The move starts at the object's current relative position and runs over
            // m_uiPositionDuration, for example from (10, 20) to (m_vTargetX, m_vTargetY). The
            // same easing is passed for both easing parameters, and VISUALS_STEP_TIME is passed as
            // the step time.
            CGUIAnimation* pkAnimation = new CGUIAnimationMove(
                pkObject, m_ePositionEasing, m_ePositionEasing, pkObject->GetRelXPos(), pkObject->GetRelYPos(),
                m_vTargetX, m_vTargetY, m_uiPositionDuration, false, VISUALS_STEP_TIME);
            // The animation is marked to be deleted once finished, and the command drops its
            // pointer after starting it.
            pkAnimation->SetDeletedAfterFinish(true);
            pkAnimation->StartAnimation();
        }
        else
        {
            // X is set first; pkObject is used again only after the safe pointer confirms that the
            // object survived SetRelXPos.
            pkObject->SetRelXPos(m_vTargetX);
            if (kObject.get() != nullptr)
            {
                pkObject->SetRelYPos(m_vTargetY);
            }
            if (kObject.get() != nullptr)
            {
                // Invalidated once, after both coordinates, and only when the object still exists.
                pkObject->InvalidateArea();
            }
        }
    }
    if ((kObject.get() != nullptr) && m_bChangeSize)
    {
        CGUIObject* pkObject = kObject.get();
        if (m_bAnimateSize)
        {
            // CGUIAnimationSize takes the boolean before the duration, whereas CGUIAnimationMove
            // takes it after; the animation starts from the object's current width and height.
            CGUIAnimation* pkAnimation = new CGUIAnimationSize(pkObject, m_eSizeEasing, m_eSizeEasing,
                                                               pkObject->GetWidth(), pkObject->GetHeight(),
                                                               m_vTargetWidth, m_vTargetHeight, false,
                                                               m_uiSizeDuration, VISUALS_STEP_TIME);
            pkAnimation->SetDeletedAfterFinish(true);
            pkAnimation->StartAnimation();
        }
        else
        {
            // Width is set first, and height only if the object survived SetWidth.
            pkObject->SetWidth(m_vTargetWidth);
            if (kObject.get() != nullptr)
            {
                pkObject->SetHeight(m_vTargetHeight);
            }
            if (kObject.get() != nullptr)
            {
                pkObject->InvalidateArea();
            }
        }
    }
    if ((kObject.get() != nullptr) && m_bChangeAlpha)
    {
        CGUIObject* pkObject = kObject.get();
        if (m_bAnimateAlpha)
        {
            // Alpha animates as a float attribute from the current alpha to the target, for
            // example from 255 down to 128 over m_uiAlphaDuration.
            CGUIAnimation* pkAnimation = new CGUIAnimationAttribute(
                pkObject, m_uiAlphaDuration, CGUIAnimatedAttribute::ATTR_ALPHA, m_eAlphaEasing,
                static_cast<float>(pkObject->GetAlpha()), static_cast<float>(m_ubTargetAlpha));
            pkAnimation->SetDeletedAfterFinish(true);
            pkAnimation->StartAnimation();
        }
        else
        {
            pkObject->SetAlpha(m_ubTargetAlpha);
            pkObject->InvalidateArea();
        }
    }
}
