/*
 * Makes an object blink: each step hides or shows it by where the elapsed time falls in a cycle of
 * on time plus off time, and any status other than running leaves it visible. From version 2 on,
 * the streamed layout puts this class's times after the base's block; older streams hold them
 * first and untagged.
 */
#include "GUIAnimationBlinking.h"

#include "GUIAnimationType.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIAnimationBlinking::CGUIAnimationBlinking() : CGUIAnimation(), m_uiOnTime(0), m_uiOffTime(0)
{
    m_kXMLTag = "GUIAnimationBlinking";
}

CGUIAnimationBlinking::CGUIAnimationBlinking(CGUIObject* pkObject, unsigned int uiOnTime, unsigned int uiOffTime,
                                             unsigned int uiDuration, unsigned int uiStepTime)
    : CGUIAnimation(pkObject, uiDuration, uiStepTime, false), m_uiOnTime(uiOnTime), m_uiOffTime(uiOffTime)
{
    m_kXMLTag = "GUIAnimationBlinking";
}

void CGUIAnimationBlinking::ApplyAnimation(unsigned int uiElapsedTime)
{
    if (m_pkAnimatedObject == nullptr)
    {
        return;
    }
    // A cycle of length 0 has no off phase: the object stays visible.
    const unsigned long long ullCycle = static_cast<unsigned long long>(m_uiOnTime) + m_uiOffTime;
    // The cycle is summed in 64 bits, so large times cannot wrap it. With on 300 and off 200, the
    // cycle is 500: at 1350 ms the position is 350, past 300, so the object is hidden; at 1300 ms
    // it is 300 and still shown.
    const unsigned long long ullPosition = (ullCycle == 0) ? 0 : (uiElapsedTime % ullCycle);
    m_pkAnimatedObject->SetInvisible(ullPosition > m_uiOnTime);
}

void CGUIAnimationBlinking::OnStatusChanged(AnimationStatus_t eStatus)
{
    // Showing or hiding the object may end in its deletion, and this
    // animation's with it: the observers are then told nothing more.
    const CLifeWatch kWatch(this);
    if ((eStatus != ANIMATION_RUNNING) && (m_pkAnimatedObject != nullptr))
    {
        // Ends a stop, finish or deletion with the object shown, so it is never left hidden in an
        // off phase.
        m_pkAnimatedObject->SetInvisible(false);
    }
    if (!kWatch.IsGone())
    {
        CGUIAnimation::OnStatusChanged(eStatus);
    }
}

void CGUIAnimationBlinking::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(BLINKING_ANIMATION_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 1 streams store the times before the base's block and without their own tags.
    if (uiVersion < 2)
    {
        m_uiOnTime = static_cast<unsigned int>(rkReader.ReadInt("OnTime"));
        m_uiOffTime = static_cast<unsigned int>(rkReader.ReadInt("OffTime"));
        CGUIAnimation::ReadFromStream();
        return;
    }
    CGUIAnimation::ReadFromStream();
    rkReader.DeleteCommentTag("GUIAnimationBlinking");
    m_uiOnTime = static_cast<unsigned int>(rkReader.ReadInt("OnTime"));
    m_uiOffTime = static_cast<unsigned int>(rkReader.ReadInt("OffTime"));
    rkReader.DeleteCommentTag("/GUIAnimationBlinking");
}

void CGUIAnimationBlinking::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_ANIMATIONCLASSID, ANIMATION_BLINKING,
                         BLINKING_ANIMATION_CLASS_VERSION);
    CGUIAnimation::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("GUIAnimationBlinking");
    rkWriter.WriteInt(static_cast<int>(m_uiOnTime), "OnTime");
    rkWriter.WriteInt(static_cast<int>(m_uiOffTime), "OffTime");
    rkWriter.WriteCommentTag("/GUIAnimationBlinking");
    WriteStreamingFooter(bWriteClassID);
}
