// Changes an object's width and height; with keep-centre the object's centre
// stays where it was.
#ifndef GUIANIMATIONSIZE_H
#define GUIANIMATIONSIZE_H

#include "GUIAnimation.h"

class CGUIAnimationSize : public CGUIAnimation
{
public:
    static constexpr unsigned SIZE_ANIMATION_CLASS_VERSION = 4;
    static constexpr unsigned SIZE_ANIMATION_CLASS_MIN_VERSION = 2;

    CGUIAnimationSize();
    // The easing, start and target arguments come in the same order as SetAttributes takes them;
    // the keep-centre flag and the two timings are the only extra ones.
    CGUIAnimationSize(CGUIObject* pkObject, CGUIEasing::EasingType_t eEasingWidth,
                      CGUIEasing::EasingType_t eEasingHeight, float vStartWidth, float vStartHeight,
                      float vTargetWidth, float vTargetHeight, bool bKeepCenterPosition, unsigned int uiDuration,
                      unsigned int uiStepTime);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    void SetAttributes(CGUIEasing::EasingType_t eEasingWidth, CGUIEasing::EasingType_t eEasingHeight,
                       float vStartWidth, float vStartHeight, float vTargetWidth, float vTargetHeight);

    // The only field this class declares, and not a parameter of SetAttributes, so it is set apart
    // from the eased values.
    bool m_bKeepCenterPosition;
};

#endif
