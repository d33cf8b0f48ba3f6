// Queues a command when it stops: in a chain it fires at its first step and
// lets the chain go on in the same step.
#ifndef GUIANIMATIONTRIGGER_H
#define GUIANIMATIONTRIGGER_H

#include "GUIAnimation.h"
#include "GUICommand.h"

class CGUIAnimationTrigger : public CGUIAnimation
{
public:
    static constexpr unsigned TRIGGER_ANIMATION_CLASS_VERSION = 2;

    CGUIAnimationTrigger();
    explicit CGUIAnimationTrigger(CGUICommandPtr pkCommand);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void OnStatusChanged(AnimationStatus_t eStatus) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    CGUICommandPtr GetCommand() const { return m_pkCommand; }

private:
    CGUICommandPtr m_pkCommand;
};

#endif
