// A radio button whose icon is one of ten state images.
#ifndef GUIRADIOBUTTON_H
#define GUIRADIOBUTTON_H

#include "GUIBaseRadioButton.h"
#include "GUISelectableImages.h"

class CGUIRadioButton : public CGUIBaseRadioButton
{
public:
    static constexpr unsigned RADIOBUTTON_CLASS_VERSION = 3;
    static constexpr unsigned RADIOBUTTON_CLASS_MIN_VERSION = 0;

    CGUIRadioButton();
    CGUIRadioButton(CGUIRadioButtonGroup* pkGroup, const float& vX, const float& vY, const float& vWidth,
                    const float& vHeight, const bool& bSelected, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIRadioButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Same order and behaviour as CGUICheckBox::SetImages.
    void SetImages(ImageResource_t eSelFocussed, ImageResource_t eSelHighlighted, ImageResource_t eSelPressed,
                   ImageResource_t eSelNormal, ImageResource_t eSelGrayedOut, ImageResource_t eNotSelFocussed,
                   ImageResource_t eNotSelHighlighted, ImageResource_t eNotSelPressed,
                   ImageResource_t eNotSelNormal, ImageResource_t eNotSelGrayedOut);
    void SetStandardImages();
    // Both give the ten images back and hold none (all DUMMY_IMAGE), so that
    // the end, or a second call, gives nothing back twice.
    void SetDummyImages()
    {
        m_kImages.Free();
        m_kImages.SetDummyImages();
    }
    void DeInit() { SetDummyImages(); }
    CGUINinePatch& GetNinePatch() { return m_kImages.GetNinePatch(); }
    const CGUISelectableImages& GetImages() const { return m_kImages; }

private:
    CGUIRadioButton(const CGUIRadioButton&);
    CGUIRadioButton& operator=(const CGUIRadioButton&);

    CGUISelectableImages m_kImages;
};

#endif
