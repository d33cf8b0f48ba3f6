// Moves an object from a start to a target position; an axis whose easing is
// EASE_NONE is left alone.
#ifndef GUIANIMATIONMOVE_H
#define GUIANIMATIONMOVE_H

#include "GUIAnimation.h"

class CGUIAnimationMove : public CGUIAnimation
{
public:
    static constexpr unsigned MOVE_ANIMATION_CLASS_VERSION = 3;
    static constexpr unsigned MOVE_ANIMATION_CLASS_MIN_VERSION = 2;

    CGUIAnimationMove();
    // With bUseCurrentPosition the start is the object's present position.
    CGUIAnimationMove(CGUIObject* pkObject, CGUIEasing::EasingType_t eEasingX, CGUIEasing::EasingType_t eEasingY,
                      float vStartX, float vStartY, float vTargetX, float vTargetY, unsigned int uiDuration,
                      bool bUseCurrentPosition, unsigned int uiStepTime);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void InitAttributes() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    void SetStartPos(float vX, float vY);
    void SetTargetPos(float vX, float vY);

private:
    void SetAttributes(CGUIEasing::EasingType_t eEasingX, CGUIEasing::EasingType_t eEasingY, float vStartX,
                       float vStartY, float vTargetX, float vTargetY);
};

#endif
