// The slider drawn from a background image and four knob images (normal,
// highlighted, pressed, greyed out), optionally stretched over the full cross
// size.
#ifndef GUISLIDER_H
#define GUISLIDER_H

#include "GUIBaseSlider.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUISlider : public CGUIBaseSlider
{
public:
    static constexpr unsigned SLIDER_CLASS_VERSION = 4;
    static constexpr unsigned SLIDER_CLASS_MIN_VERSION = 1;

    CGUISlider();
    CGUISlider(CGUICompositeObject* pkParent, const CGUIRect& kRect, int iValue, int iMin, int iMax,
               unsigned int uiStepSize, CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
               const ObjectHandle_t& eID = NO_HANDLE);
    CGUISlider(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
               const float& vHeight, int iValue, int iMin, int iMax, unsigned int uiStepSize,
               CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
               const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUISlider() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Requests the new images, takes the knob size from the normal knob and
    // frees the old images.
    void SetImages(ImageResource_t eBackground, ImageResource_t eKnobNormal, ImageResource_t eKnobHighlighted,
                   ImageResource_t eKnobPressed, ImageResource_t eKnobGrayedOut);
    void SetStandardImages();
    void SetStretchImages(const bool& bStretch);
    bool GetStretchImages() const { return m_bStretchImages; }
    void SetBackgroundMargin(float vMargin) { m_vBkgndMargin = vMargin; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }
    // Frees the five images; the slider still names them, so its end frees
    // them once more.
    void DeInit();

private:
    CGUISlider(const CGUISlider&);
    CGUISlider& operator=(const CGUISlider&);

    void InitImages();

    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_KNOB_NORMAL,
        IMG_KNOB_HIGHLIGHTED,
        IMG_KNOB_PRESSED,
        IMG_KNOB_GRAYEDOUT,
        NUM_IMAGES
    };
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    CGUINinePatch m_kNinePatch;
    float m_vBkgndMargin;
    bool m_bStretchImages;
};

#endif
