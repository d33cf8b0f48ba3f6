// An animation kind for tests: it records every step it applies, and the
// status changes its observer sees, into a shared journal. Its record is its
// own class version (1) followed by the animation base part.
#ifndef STEPANIMATION_H
#define STEPANIMATION_H

#include <string>
#include <vector>

#include "GUIAnimation.h"
#include "GUIAnimationObserver.h"
#include "GUIFactory.h"

namespace animtest
{

typedef std::vector<std::string> Journal;

class StepAnimation : public CGUIAnimation
{
public:
    explicit StepAnimation(Journal& rkJournal) : CGUIAnimation(), m_rkJournal(rkJournal) {}
    StepAnimation(Journal& rkJournal, CGUIObject* pkObject, unsigned int uiDuration, unsigned int uiStepTime,
                  bool bDeleteAfterFinish)
        : CGUIAnimation(pkObject, uiDuration, uiStepTime, bDeleteAfterFinish), m_rkJournal(rkJournal)
    {
    }
    ~StepAnimation() override { m_rkJournal.push_back("Destroyed " + std::to_string(m_uiID)); }

    void ApplyAnimation(unsigned int uiElapsedTime) override
    {
        m_rkJournal.push_back("Apply " + std::to_string(uiElapsedTime));
    }
    void InitAttributes() override { m_rkJournal.push_back("Init"); }
    void ReadFromStream() override
    {
        ReadStreamingHeader(1, 0);
        CGUIAnimation::ReadFromStream();
    }

    Journal& m_rkJournal;
};

class StatusObserver : public CGUIAnimationObserver
{
public:
    explicit StatusObserver(Journal& rkJournal) : m_rkJournal(rkJournal) {}
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
    {
        static const char* const apcNames[] = {"RUNNING", "PAUSED", "STOPPED", "FINISHED", "DELETED"};
        m_rkJournal.push_back(std::string("Status ") + apcNames[eStatus]);
    }

    Journal& m_rkJournal;
};

// Makes StepAnimation for the animation class ID 1.
class StepAnimationFactory : public CGUIFactory
{
public:
    explicit StepAnimationFactory(Journal& rkJournal) : m_rkJournal(rkJournal) {}

protected:
    CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation) override
    {
        return (static_cast<int>(eAnimation) == 1) ? new StepAnimation(m_rkJournal) : nullptr;
    }

private:
    Journal& m_rkJournal;
};

} // namespace animtest

#endif
