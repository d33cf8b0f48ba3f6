// An image that shows one of a list of images, chosen by index or stepped on
// a timer: the common part of the animated image and the image stack.
#ifndef GUIIMAGESEQUENCE_H
#define GUIIMAGESEQUENCE_H

#include "GUIImage.h"
#include "GUIImageList.h"

class CGUIImageSequence : public CGUIImage
{
public:
    CGUIImageSequence();
    ~CGUIImageSequence() override;

    // The index's image is shown and the value's observers are told.
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIImage::SetValue;
    void StopAnimation() override;
    // Steps every frame delay; nothing with a delay of 0.
    void StartAnimation() override;

    // Shows the image at the index modulo the number of images.
    void SetAnimationIndex(Vok_Int iIndex);
    // Stops and frees the images.
    void DeInit();
    // Appends an image (requested).
    bool AddImage(ImageResource_t eID) { return m_kImages.Add(eID); }
    ImageResource_t GetImage(Vok_UInt uiIndex) const { return m_kImages.Get(uiIndex); }
    Vok_UInt GetNumberOfImages() const { return m_kImages.GetQuantity(); }
    unsigned int GetFrameDelay() const { return m_uiFrameDelay; }
    void SetFrameDelay(unsigned int uiDelay) { m_uiFrameDelay = uiDelay; }

protected:
    CGUIImageList m_kImages;
    unsigned int m_uiFrameDelay;
    unsigned int m_uiVisibleImageIndex;

private:
    CGUIImageSequence(const CGUIImageSequence&);
    CGUIImageSequence& operator=(const CGUIImageSequence&);
};

#endif
