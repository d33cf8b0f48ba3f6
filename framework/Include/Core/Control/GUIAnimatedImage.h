// Plays a list of images on a timer: once, in a loop, or back and forth.
#ifndef GUIANIMATEDIMAGE_H
#define GUIANIMATEDIMAGE_H

#include "GUIImageSequence.h"

class CGUIAnimatedImage : public CGUIImageSequence
{
public:
    static constexpr unsigned ANIMATEDIMAGE_CLASS_VERSION = 5;
    static constexpr unsigned ANIMATEDIMAGE_CLASS_MIN_VERSION = 2;

    CGUIAnimatedImage();
    ~CGUIAnimatedImage() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    // One frame step.
    void DoAnimate(const float& vTimes = 1.0f) override;

    // The index is kept by the image sequence base, and each DoAnimate call is one frame step.
    unsigned int GetVisibleImageIndex() const { return m_uiVisibleImageIndex; }
    void SetRepeat(bool bRepeat) { m_bRepeat = bRepeat; }
    void SetToggle(bool bToggle) { m_bToggle = bToggle; }
    void SetAutoStart(bool bAutoStart) { m_bAutoStart = bAutoStart; }

protected:
    bool m_bRepeat;
    bool m_bAutoStart;
    bool m_bToggle;
    // Current direction through the image list, which toggling reverses for back-and-forth play.
    bool m_bForward;

private:
    // Copy construction and assignment are private, so an animated image cannot be copied from
    // outside the class.
    CGUIAnimatedImage(const CGUIAnimatedImage&);
    CGUIAnimatedImage& operator=(const CGUIAnimatedImage&);
};

#endif
