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

    virtual void ApplyAnimation(unsigned int uiElapsedTime);
    virtual void OnStatusChanged(AnimationStatus_t eStatus);
    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

private:
    unsigned int m_uiOnTime;
    unsigned int m_uiOffTime;
};

#endif
