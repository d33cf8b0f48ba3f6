// Animates one attribute (x, y, width, height or alpha) of an object; the
// object is left visible whenever the animation is not running.
#ifndef GUIANIMATIONATTRIBUTE_H
#define GUIANIMATIONATTRIBUTE_H

#include "GUIAnimation.h"

class CGUIAnimationAttribute : public CGUIAnimation
{
public:
    static constexpr unsigned ANIMATION_ATTRIBUTE_CLASS_VERSION = 1;
    static constexpr unsigned ATTRIBUTE_STEP_TIME = 10;

    CGUIAnimationAttribute();
    // Step time 10 ms.
    CGUIAnimationAttribute(CGUIObject* pkObject, unsigned int uiDuration,
                           CGUIAnimatedAttribute::AnimatedAttribute_t eAttribute,
                           CGUIEasing::EasingType_t eEasingType, float vStartValue, float vTargetValue);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void OnStatusChanged(AnimationStatus_t eStatus) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
};

#endif
