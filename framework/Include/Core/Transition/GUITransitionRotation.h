// Flips a card whose front is the source and whose back is the destination,
// about the X or the Y axis, drawing both through snapshot planes.
#ifndef GUITRANSITIONROTATION_H
#define GUITRANSITIONROTATION_H

#include "GUITransitionBase.h"

class CGUITransitionRotation : public CGUITransitionBase
{
public:
    enum RotationMode_t : Vok_UByte
    {
        X_AXIS_CW = 0,
        X_AXIS_CCW = 1,
        Y_AXIS_CW = 2,
        Y_AXIS_CCW = 3
    };

    CGUITransitionRotation(unsigned int uiTransitionTime, RotationMode_t eMode,
                           CGUIEasing::EasingType_t eEasingType, bool bAutoDelete);

protected:
    void InitTransition() override;
    void EndTransition() override;
    void UpdateTransition(float vProgress) override;

private:
    RotationMode_t m_eMode;
    CGUIEasing::EasingType_t m_eEasingType;
    CSafeGUIObjectPtr m_pkRotatedObject;
    float m_vRotationOffset;
};

#endif
