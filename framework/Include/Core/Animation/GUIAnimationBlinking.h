// Shows and hides an object in a cycle of on and off times; the object is
// left visible whenever the animation is not running.
#ifndef GUIANIMATIONBLINKING_H
#define GUIANIMATIONBLINKING_H

#include "GUIAnimation.h"

class CGUIAnimationBlinking : public CGUIAnimation
{
public:
    static constexpr unsigned BLINKING_ANIMATION_CLASS_VERSION = 2;

    CGUIAnimationBlinking();
    CGUIAnimationBlinking(CGUIObject* pkObject, unsigned int uiOnTime, unsigned int uiOffTime,
                          unsigned int uiDuration, unsigned int uiStepTime);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void OnStatusChanged(AnimationStatus_t eStatus) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    unsigned int m_uiOnTime;
    unsigned int m_uiOffTime;
};

#endif
