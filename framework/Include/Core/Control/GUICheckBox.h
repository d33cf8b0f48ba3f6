// A check box whose icon is one of ten state images.
#ifndef GUICHECKBOX_H
#define GUICHECKBOX_H

#include "GUIBaseCheckBox.h"
#include "GUISelectableImages.h"

class CGUICheckBox : public CGUIBaseCheckBox
{
public:
    static constexpr unsigned CHECKBOX_CLASS_VERSION = 3;
    static constexpr unsigned CHECKBOX_CLASS_MIN_VERSION = 0;

    CGUICheckBox();
    CGUICheckBox(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                 const float& vHeight, const bool& bChecked, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUICheckBox() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Selected focussed, highlighted, pressed, normal, grayed out, then the
    // same five not selected.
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
    CGUICheckBox(const CGUICheckBox&);
    CGUICheckBox& operator=(const CGUICheckBox&);

    void Init();

    CGUISelectableImages m_kImages;
};

#endif
