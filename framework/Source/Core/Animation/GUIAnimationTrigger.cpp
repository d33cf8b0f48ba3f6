/*
 * An animation that never animates: the first time it is applied it stops itself, and the stop
 * status runs the stored command through the component manager's command handler. Loading forces
 * the duration to 0 and reads the command wrapped in this class's comment tags, and writing
 * mirrors that.
 */
#include "GUIAnimationTrigger.h"

#include "GUIAnimationType.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationTrigger::CGUIAnimationTrigger() : CGUIAnimation(), m_pkCommand()
{
    m_kXMLTag = "GUIAnimationTrigger";
}

CGUIAnimationTrigger::CGUIAnimationTrigger(CGUICommandPtr pkCommand) : CGUIAnimation(), m_pkCommand(pkCommand)
{
    m_kXMLTag = "GUIAnimationTrigger";
}

void CGUIAnimationTrigger::ApplyAnimation(unsigned int)
{
    // Every apply stops at once and ignores the elapsed time, so the command runs on the first
    // tick.
    StopAnimation();
}

void CGUIAnimationTrigger::OnStatusChanged(AnimationStatus_t eStatus)
{
    // The command runs only for the stopped status and only when one is set. It runs before the
    // base class handles the status change.
    if ((eStatus == ANIMATION_STOPPED) && m_pkCommand)
    {
        CGUIComponentManager::GetInstance().GetCommandHandler().Execute(m_pkCommand);
    }
    CGUIAnimation::OnStatusChanged(eStatus);
}

void CGUIAnimationTrigger::ReadFromStream()
{
    ReadStreamingHeader(TRIGGER_ANIMATION_CLASS_VERSION, 0);
    CGUIAnimation::ReadFromStream();
    // This overrides whatever duration the base class just read, so a loaded trigger never waits.
    m_uiDuration = 0;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("GUIAnimationTrigger");
    // The factory's result is stored as is; OnStatusChanged skips execution when it is empty.
    m_pkCommand = CGUIComponentManager::GetInstance().GetFactoryManager().LoadCommandFromStream();
    rkReader.DeleteCommentTag("/GUIAnimationTrigger");
}

void CGUIAnimationTrigger::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_TRIGGER, TRIGGER_ANIMATION_CLASS_VERSION);
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationTrigger");
    rkWriter.WriteCommandToFile(m_pkCommand);
    rkWriter.WriteCommentTag("/GUIAnimationTrigger");
    WriteStreamingFooter(bWriteClassID);
}
