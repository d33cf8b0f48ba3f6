// Moves the destination in over the source from one side, or moves the source
// out over the destination to one side.
#ifndef GUITRANSITIONENTERLEAVE_H
#define GUITRANSITIONENTERLEAVE_H

#include "GUITransitionBase.h"

class CGUITransitionEnterLeave : public CGUITransitionBase
{
public:
    enum EnterLeaveMode_t : Vok_UByte
    {
        ENTER_FROM_LEFT = 0,
        ENTER_FROM_RIGHT = 1,
        ENTER_FROM_TOP = 2,
        ENTER_FROM_BOTTOM = 3,
        LEAVE_TO_LEFT = 4,
        LEAVE_TO_RIGHT = 5,
        LEAVE_TO_TOP = 6,
        LEAVE_TO_BOTTOM = 7
    };

    CGUITransitionEnterLeave(unsigned int uiTransitionTime, EnterLeaveMode_t eMode,
                             CGUIEasing::EasingType_t eEasingType, bool bAutoDelete);

protected:
    void InitTransition() override;
    void EndTransition() override;
    void UpdateTransition(float vProgress) override;

private:
    EnterLeaveMode_t m_eMode;
    float m_vSrcPosX;
    float m_vSrcPosY;
    CGUIEasing::EasingType_t m_eEasingType;
    float m_vWidth;
    float m_vHeight;
};

#endif
