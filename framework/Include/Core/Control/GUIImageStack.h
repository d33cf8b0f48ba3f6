// Shows a list of images as a stack: the front image and, shrunk behind it,
// the one before. Vertical drags and page keys step through the list with an
// animated cross-fade and zoom.
#ifndef GUIIMAGESTACK_H
#define GUIIMAGESTACK_H

#include "GUIImageSequence.h"

class CGUIImageStack : public CGUIImageSequence
{
public:
    enum AnimationDirection : Vok_UByte
    {
        AD_NONE = 0,
        AD_IN = 1,
        AD_OUT = 2
    };

    static constexpr unsigned IMAGESTACK_CLASS_VERSION = 3;
    static constexpr unsigned IMAGESTACK_CLASS_MIN_VERSION = 0;
    // Period of the stepping callback in milliseconds.
    static constexpr unsigned STEP_PERIOD = 20;

    CGUIImageStack();
    ~CGUIImageStack() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoDraw() override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    void ShowNext();
    void ShowPrevious();
    unsigned int GetIndexOfVisibleImage() const { return m_uiVisibleImageIndex; }
    void SetMaximumZoomFactor(float vScale) { m_vMaxScale = vScale; }
    void SetMinimumZoomFactor(float vScale) { m_vMinScale = vScale; }
    void SetStaticZoomFactor(float vScale) { m_vStaticScale = vScale; }
    float GetMaximumZoomFactor() const { return m_vMaxScale; }
    float GetMinimumZoomFactor() const { return m_vMinScale; }
    float GetStaticZoomFactor() const { return m_vStaticScale; }
    float GetAnimationPercentage() const { return m_vAnimationPercentage; }

private:
    CGUIImageStack(const CGUIImageStack&);
    CGUIImageStack& operator=(const CGUIImageStack&);

    // The image at the scale, moved down by the offset, stretched, at alpha.
    void BlitScaledImage(ImageResource_t eImage, float vScale, float vOffset, unsigned char ubAlpha);
    // Ends a step: the front image is shown and the index reported.
    void FinishStep();
    void ReadOldAnimatedImage(bool bTakeOver);

    AnimationDirection m_eDirection;
    float m_vAnimationPercentage;
    float m_vMaxScale;
    float m_vMinScale;
    float m_vStaticScale;
    float m_vDragStartY;
};

#endif
