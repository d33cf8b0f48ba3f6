// A button that cross-fades from the image it showed to its new state image
// whenever its state changes.
#ifndef GUIBLENDBUTTON_H
#define GUIBLENDBUTTON_H

#include "GUIButton.h"

class CGUIBlendButton : public CGUIButton
{
public:
    static constexpr unsigned BLENDBUTTON_CLASS_VERSION = 2;
    static constexpr unsigned BLENDBUTTON_CLASS_MIN_VERSION = 0;
    // Period of the blend's timer callback in milliseconds.
    static constexpr unsigned BLEND_PERIOD = 25;

    CGUIBlendButton();
    ~CGUIBlendButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    void SetBlendDuration(unsigned int uiDuration) { m_uiBlendDuration = uiDuration; }
    unsigned int GetBlendDuration() const { return m_uiBlendDuration; }
    void SetCrossFade(bool bCrossFade) { m_bCrossFade = bCrossFade; }
    bool GetCrossFade() const { return m_bCrossFade; }

private:
    CGUIBlendButton(const CGUIBlendButton&);
    CGUIBlendButton& operator=(const CGUIBlendButton&);

    ImageResource_t m_ePreviousImage;
    ImageResource_t m_eLastFrameImage;
    float m_vBlendFactor;
    unsigned int m_uiBlendDuration;
    bool m_bCrossFade;
};

#endif
