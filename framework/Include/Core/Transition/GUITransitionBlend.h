// Blends from the source to the destination: cross-fade, fade out then in,
// shrink or zoom the source while the destination grows. The snapshot modes
// draw both objects through snapshot planes and change the planes' alphas; the
// simple modes change the objects' own alphas.
#ifndef GUITRANSITIONBLEND_H
#define GUITRANSITIONBLEND_H

#include "GUIRect.h"
#include "GUITransitionBase.h"

class CGUITransitionBlend : public CGUITransitionBase
{
public:
    enum BlendMode_t : Vok_UByte
    {
        BLEND_ONLY = 0,
        BLEND_FADE = 1,
        BLEND_AND_SHRINK = 2,
        BLEND_AND_ZOOM = 3,
        BLEND_ONLY_SIMPLE = 4,
        BLEND_FADE_SIMPLE = 5
    };

    CGUITransitionBlend(unsigned int uiTransitionTime, BlendMode_t eMode, CGUIEasing::EasingType_t eEasingType,
                        bool bAutoDelete);

protected:
    void InitTransition() override;
    void EndTransition() override;
    void UpdateTransition(float vProgress) override;

private:
    void SetObjectAlpha(CGUIObject* pkObject, float vAlpha) const;
    void Resize(CGUIObject* pkObject, const CGUIRect& rkStart, float vProgress, float vBeginFactor,
                float vChangeFactor) const;

    BlendMode_t m_eMode;
    CGUIEasing::EasingType_t m_eEasingType;
    bool m_bUseSnapShots;
    CGUIRect m_srcRect;
    CGUIRect m_destRect;
};

#endif
