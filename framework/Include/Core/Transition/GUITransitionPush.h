// Pushes the source out of its place while the destination follows it in from
// one side.
#ifndef GUITRANSITIONPUSH_H
#define GUITRANSITIONPUSH_H

#include "GUITransitionBase.h"

class CGUITransitionPush : public CGUITransitionBase
{
public:
    enum PushMode_t : Vok_UByte
    {
        FROM_LEFT = 0,
        FROM_RIGHT = 1,
        FROM_TOP = 2,
        FROM_BOTTOM = 3
    };

    CGUITransitionPush(unsigned int uiTransitionTime, PushMode_t eMode, CGUIEasing::EasingType_t eEasingType,
                       bool bAutoDelete);

protected:
    void InitTransition() override;
    void EndTransition() override;
    void UpdateTransition(float vProgress) override;

private:
    PushMode_t m_eMode;
    float m_vSrcPosX;
    float m_vSrcPosY;
    CGUIEasing::EasingType_t m_eEasingType;
};

#endif
