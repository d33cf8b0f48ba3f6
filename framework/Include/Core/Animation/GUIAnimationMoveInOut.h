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

    virtual void ApplyAnimation(unsigned int uiElapsedTime);
    // Takes the object's present place as its place and computes the point
    // outside; makes the object visible.
    virtual void InitAttributes();
    // Moving out, the object is hidden at every status but running.
    virtual void OnStatusChanged(AnimationStatus_t eStatus);
    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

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
