/*
 * Command that moves from a source object to a destination dialog through an animated transition.
 * The destination is loaded from a dialog file or else looked up by handle, attached next to the
 * source or under the GUI root, and drawn on top. CreateTransition maps the stored transition type
 * to one of five transition classes, which is then started with the source and destination. Do
 * wraps the whole run so that no exception leaves the command.
 */
#include "GUITransitionCmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GUITransitionBlend.h"
#include "GUITransitionDissolve.h"
#include "GUITransitionEnterLeave.h"
#include "GUITransitionPush.h"
#include "GUITransitionRotation.h"

namespace
{
const char* const ckSourceFile = "Source/Core/Command/GUITransitionCmd";
} // namespace

// Defaults to a blend-only transition with time 1000, linear easing and no objects; Init only sets
// the XML tag.
CGUITransitionCmd::CGUITransitionCmd()
    : CGUICommand(0, 0, true), m_pkTransition(nullptr), m_eTransitionType(BLEND_ONLY),
      m_eEasingType(CGUIEasing::EASE_LINEAR), m_uiTransitionTime(1000), m_eSource(NO_HANDLE), m_eDest(NO_HANDLE)
{
    Init();
}

CGUITransitionCmd::CGUITransitionCmd(const TransitionType_t& eTransType, const ObjectHandle_t& eSource,
                                     const Vok_String& rkDestFileName, const unsigned int& uiTransitionTime)
    : CGUICommand(0, 0, true), m_pkTransition(nullptr), m_eTransitionType(eTransType),
      m_eEasingType(CGUIEasing::EASE_LINEAR), m_uiTransitionTime(uiTransitionTime), m_eSource(eSource),
      m_eDest(NO_HANDLE), m_kDestFileName(rkDestFileName)
{
    Init();
}

void CGUITransitionCmd::Init()
{
    m_kXMLTag = "GUITransitionCmd";
}

void CGUITransitionCmd::ReadFromStream()
{
    // Going by the constant's name, the second header argument is the minimum version this reader
    // accepts.
    const unsigned uiVersion = ReadStreamingHeader(TRANSITION_CMD_CLASS_VERSION, TRANSITION_CMD_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_kDestFileName = rkReader.ReadString("DestDialogFileName");
    m_eSource = rkReader.ReadObjectID("SourceObjectID");
    // Masked to the low 8 bits before the cast, like the easing.
    m_eTransitionType = static_cast<TransitionType_t>(rkReader.ReadInt("TransitionType") & 0xFF);
    // Only version 2 streams carry an easing. For other versions m_eEasingType keeps its current
    // value, which is EASE_LINEAR on a fresh command, while WriteToStream always writes one.
    if (uiVersion == 2)
    {
        m_eEasingType = static_cast<CGUIEasing::EasingType_t>(rkReader.ReadInt("EasingType") & 0xFF);
    }
    m_uiTransitionTime = static_cast<unsigned int>(rkReader.ReadInt("TransitionTime"));
    CGUICommand::ReadFromStream();
}

void CGUITransitionCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_DIALOG_TRANSITION, TRANSITION_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteString(m_kDestFileName, "DestDialogFileName");
    rkWriter.WriteObjectID(m_eSource, "SourceObjectID");
    rkWriter.WriteInt(m_eTransitionType, "TransitionType");
    rkWriter.WriteInt(m_eEasingType, "EasingType");
    rkWriter.WriteInt(static_cast<int>(m_uiTransitionTime), "TransitionTime");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

CGUITransitionBase* CGUITransitionCmd::CreateTransition(TransitionType_t eType, unsigned int uiTime,
                                                        CGUIEasing::EasingType_t eEasing)
{
    // Grouped cases rely on each group's enumerators being consecutive and in the same order as
    // the mode enum. Blend types are cast unchanged, while the other groups subtract the group's
    // first value; for example, ROTATE_Y_AXIS_CW minus ROTATE_X_AXIS_CW gives rotation mode 2 when
    // the four are consecutive.
    switch (eType)
    {
    case BLEND_ONLY:
    case BLEND_FADE:
    case BLEND_AND_SHRINK:
    case BLEND_AND_ZOOM:
        return new CGUITransitionBlend(uiTime, static_cast<CGUITransitionBlend::BlendMode_t>(eType), eEasing, true);
    case PUSH_FROM_LEFT:
    case PUSH_FROM_RIGHT:
    case PUSH_FROM_TOP:
    case PUSH_FROM_BOTTOM:
        return new CGUITransitionPush(uiTime, static_cast<CGUITransitionPush::PushMode_t>(eType - PUSH_FROM_LEFT),
                                      eEasing, true);
    case ROTATE_X_AXIS_CW:
    case ROTATE_X_AXIS_CCW:
    case ROTATE_Y_AXIS_CW:
    case ROTATE_Y_AXIS_CCW:
        return new CGUITransitionRotation(
            uiTime, static_cast<CGUITransitionRotation::RotationMode_t>(eType - ROTATE_X_AXIS_CW), eEasing, true);
    // Dissolve takes no easing.
    case DISSOLVE:
        return new CGUITransitionDissolve(uiTime, true);
    case BLEND_ONLY_SIMPLE:
        return new CGUITransitionBlend(uiTime, CGUITransitionBlend::BLEND_ONLY_SIMPLE, eEasing, true);
    case BLEND_FADE_SIMPLE:
        return new CGUITransitionBlend(uiTime, CGUITransitionBlend::BLEND_FADE_SIMPLE, eEasing, true);
    case ENTER_FROM_LEFT:
    case ENTER_FROM_RIGHT:
    case ENTER_FROM_TOP:
    case ENTER_FROM_BOTTOM:
    case LEAVE_TO_LEFT:
    case LEAVE_TO_RIGHT:
    case LEAVE_TO_TOP:
    case LEAVE_TO_BOTTOM:
        return new CGUITransitionEnterLeave(
            uiTime, static_cast<CGUITransitionEnterLeave::EnterLeaveMode_t>(eType - ENTER_FROM_LEFT), eEasing, true);
    // Unknown types yield no transition, and Run then stops after the destination has already been
    // attached.
    default:
        return nullptr;
    }
}

void CGUITransitionCmd::Do()
{
    try
    {
        // Run returns early at each failed step; Do only adds the guard against exceptions.
        Run();
    }
    catch (...)
    {
        // Ends the run; what failed was reported where it failed.
    }
}

void CGUITransitionCmd::Run()
{
    CGUI& rkRoot = CGUI::GetInstance();
    CGUIObject* pkDest = nullptr;
    // A file name takes precedence over m_eDest. A load that throws ends the run, while a load
    // that returns null falls back to the handle.
    if (!m_kDestFileName.IsEmpty())
    {
        try
        {
            pkDest = CGUIComponentManager::GetInstance().GetFactoryManager().LoadDialogFromFile(m_kDestFileName);
        }
        catch (...)
        {
            CGUITrace::Log("DEBUG: ", "CGUITransitionCmd::Do: Destination-dialog not found. Aborting\n", "", "");
            return;
        }
    }
    // Records whether the destination was created here, since only such a dialog is deleted on the
    // failure below.
    const bool bLoaded = (pkDest != nullptr);
    if ((pkDest == nullptr) && (m_eDest != NO_HANDLE))
    {
        pkDest = rkRoot.GetObjectByID(m_eDest, false);
    }
    if (pkDest == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUITransitionCmd::Do: Destination object not found. Aborting\n", ckSourceFile,
                       Vok_String(264));
        return;
    }

    // A source without a parent counts as not found, so the destination then goes under the root.
    CGUIObject* pkSource = (m_eSource != NO_HANDLE) ? rkRoot.GetObjectByID(m_eSource, false) : nullptr;
    const bool bBesideSource = (pkSource != nullptr) && (pkSource->GetParent() != nullptr);
    CGUICompositeObject* pkParent = bBesideSource ? pkSource->GetParent() : &rkRoot;
    pkDest->SetParent(pkParent);
    if (pkDest->GetParent() != pkParent)
    {
        // The heap refused the parent's records of the destination: a dialog
        // loaded for the transition goes, and the transition does not run.
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUITransitionCmd::Do: Could not attach the destination '") + m_kDestFileName +
                           "'. Aborting\n",
                       ckSourceFile, Vok_String(__LINE__));
        if (bLoaded)
        {
            delete pkDest;
        }
        return;
    }
    // Beside a found source the destination is drawn directly above it; otherwise it goes on top
    // of everything under the root.
    if (bBesideSource)
    {
        pkParent->DrawOnTopOf(pkDest, pkSource);
    }
    else
    {
        rkRoot.DrawOnTop(pkDest);
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUITransitionCmd::Do: Source object not found. ID ") +
                           Vok_String(static_cast<int>(m_eSource)) +
                           ". Dialog will not be deleted at the end of the transition.\n",
                       ckSourceFile, Vok_String(__LINE__));
        // StartTransition then gets no source, which the warning above reports as the dialog not
        // being deleted at the end.
        pkSource = nullptr;
    }

    // Created only after the destination has been attached and ordered, so StartTransition sees
    // both objects in place.
    m_pkTransition = CreateTransition(m_eTransitionType, m_uiTransitionTime, m_eEasingType);
    if (m_pkTransition == nullptr)
    {
        return;
    }
    if (!m_pkTransition->StartTransition(pkSource, pkDest, true))
    {
        // Refused (an object already takes part in a transition): nobody else
        // would ever delete it.
        delete m_pkTransition;
        m_pkTransition = nullptr;
    }
}
