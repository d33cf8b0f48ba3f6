// Plays a list of images on a timer: once, in a loop, or back and forth.
#ifndef GUIANIMATEDIMAGE_H
#define GUIANIMATEDIMAGE_H

#include "GUIImage.h"
#include "GUIImageList.h"

class CGUIAnimatedImage : public CGUIImage
{
public:
    static constexpr unsigned ANIMATEDIMAGE_CLASS_VERSION = 5;
    static constexpr unsigned ANIMATEDIMAGE_CLASS_MIN_VERSION = 2;

    CGUIAnimatedImage();
    virtual ~CGUIAnimatedImage();

    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);
    virtual bool DoDraw();
    virtual bool SetValue(const CGUIValue& kValue);
    using CGUIImage::SetValue;
    virtual void StopAnimation();
    virtual void StartAnimation();
    // One frame step.
    virtual void DoAnimate(const float& vTimes = 1.0f);

    // Shows the frame at the index modulo the number of frames.
    void SetAnimationIndex(Vok_Int iIndex);
    void DeInit();
    // Appends a frame (requested).
    bool AddImage(ImageResource_t eID) { return m_kImages.Add(eID); }
    ImageResource_t GetImage(Vok_UInt uiIndex) const { return m_kImages.Get(uiIndex); }
    Vok_UInt GetNumberOfImages() const { return m_kImages.GetQuantity(); }
    unsigned int GetVisibleImageIndex() const { return m_uiVisibleImageIndex; }
    unsigned int GetFrameDelay() const { return m_uiFrameDelay; }
    void SetFrameDelay(unsigned int uiDelay) { m_uiFrameDelay = uiDelay; }
    void SetRepeat(bool bRepeat) { m_bRepeat = bRepeat; }
    void SetToggle(bool bToggle) { m_bToggle = bToggle; }
    void SetAutoStart(bool bAutoStart) { m_bAutoStart = bAutoStart; }

protected:
    CGUIImageList m_kImages;
    bool m_bRepeat;
    bool m_bAutoStart;
    unsigned int m_uiFrameDelay;
    unsigned int m_uiVisibleImageIndex;
    bool m_bToggle;
    bool m_bForward;

private:
    CGUIAnimatedImage(const CGUIAnimatedImage&);
    CGUIAnimatedImage& operator=(const CGUIAnimatedImage&);
};

#endif
