// An input field drawn from four state images (normal, highlighted, focussed,
// grayed out) as a nine-patch instead of the framed background.
#ifndef GUIINPUTFIELD_H
#define GUIINPUTFIELD_H

#include "GUIBaseInputField.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUIInputField : public CGUIBaseInputField
{
public:
    CGUIInputField();
    CGUIInputField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, const Vok_String& kText,
                   const CGUIEdit::AcceptedChars_t& eAcceptedChars = CGUIEdit::AC_ALL,
                   const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIInputField() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Frees the four held images, then stores and requests the new ones.
    void SetImages(const ImageResource_t& eNormal, const ImageResource_t& eHighlighted,
                   const ImageResource_t& eFocussed, const ImageResource_t& eGrayedOut);
    void SetStandardImages();
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }
    void SetNinePatch(const CGUINinePatch& kNinePatch) { m_kNinePatch.Assign(kNinePatch); }
    ImageResource_t GetNormalImage() const { return m_kImages[IMG_NORMAL]; }
    ImageResource_t GetHighlightedImage() const { return m_kImages[IMG_HIGHLIGHTED]; }
    ImageResource_t GetFocussedImage() const { return m_kImages[IMG_FOCUSSED]; }
    ImageResource_t GetGrayedOutImage() const { return m_kImages[IMG_GRAYEDOUT]; }
    // Frees the four images and holds none.
    void DeInit();

protected:
    static constexpr Vok_UInt INPUTFIELD_CLASS_VERSION = 4;
    static constexpr Vok_UInt INPUTFIELD_CLASS_MIN_VERSION = 3;

    // The images, in the order they are freed (SetImages requests them in
    // its own order).
    enum ImageSlot_t
    {
        IMG_NORMAL = 0,
        IMG_FOCUSSED,
        IMG_GRAYEDOUT,
        IMG_HIGHLIGHTED,
        NUM_IMAGES
    };

    CGUINinePatch m_kNinePatch;
    CGUIHeldImages<NUM_IMAGES> m_kImages;
};

#endif
