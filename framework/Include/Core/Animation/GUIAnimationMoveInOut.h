// Moves an object in from outside its parent (from one side to its present
// place) or out of it (from its place to that side, then hidden).
#ifndef GUIANIMATIONMOVEINOUT_H
#define GUIANIMATIONMOVEINOUT_H

#include "GUIAnimation.h"

class CGUIAnimationMoveInOut : public CGUIAnimation
{
public:
    enum MoveDirection_t : Vok_UByte
    {
        MOVE_TOP = 0,
        MOVE_BOTTOM = 1,
        MOVE_LEFT = 2,
        MOVE_RIGHT = 3
    };

    static constexpr unsigned MOVEINOUT_ANIMATION_CLASS_VERSION = 3;
    static constexpr unsigned MOVEINOUT_ANIMATION_CLASS_MIN_VERSION = 2;

    CGUIAnimationMoveInOut();
    CGUIAnimationMoveInOut(CGUIObject* pkObject, MoveDirection_t eDirection, CGUIEasing::EasingType_t eEasingX,
                           CGUIEasing::EasingType_t eEasingY, bool bMoveOut, unsigned int uiDuration,
                           unsigned int uiStepTime);

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    // Takes the object's present place as its place and computes the point
    // outside; makes the object visible.
    void InitAttributes() override;
    // Moving out, the object is hidden at every status but running.
    void OnStatusChanged(AnimationStatus_t eStatus) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    bool IsMovingOut() const { return m_bMoveOut; }
    float GetOriginalXPos() const { return m_vOriginalXPos; }
    float GetOriginalYPos() const { return m_vOriginalYPos; }

private:
    void CopyToAttributes();

    MoveDirection_t m_eDirection;
    float m_vOriginalXPos;
    float m_vOriginalYPos;
    CGUIEasing::EasingType_t m_eEasingX;
    CGUIEasing::EasingType_t m_eEasingY;
    float m_vOutOfScreenX;
    float m_vOutOfScreenY;
    bool m_bMoveOut;
};

#endif
