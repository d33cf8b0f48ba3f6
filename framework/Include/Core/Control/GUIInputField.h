// An input field drawn from four state images (normal, highlighted, focussed,
// grayed out) as a nine-patch instead of the framed background.
#ifndef GUIINPUTFIELD_H
#define GUIINPUTFIELD_H

#include "GUIBaseInputField.h"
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
    virtual ~CGUIInputField();

    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);
    virtual bool DoDraw();

    // Frees the four held images, then stores and requests the new ones.
    void SetImages(const ImageResource_t& eNormal, const ImageResource_t& eHighlighted,
                   const ImageResource_t& eFocussed, const ImageResource_t& eGrayedOut);
    void SetStandardImages();
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }
    void SetNinePatch(const CGUINinePatch& kNinePatch) { m_kNinePatch.Assign(kNinePatch); }
    ImageResource_t GetNormalImage() const { return m_eNormal; }
    ImageResource_t GetHighlightedImage() const { return m_eHighlighted; }
    ImageResource_t GetFocussedImage() const { return m_eFocussed; }
    ImageResource_t GetGrayedOutImage() const { return m_eGrayedOut; }
    void DeInit();

protected:
    static constexpr Vok_UInt INPUTFIELD_CLASS_VERSION = 4;
    static constexpr Vok_UInt INPUTFIELD_CLASS_MIN_VERSION = 3;

    CGUINinePatch m_kNinePatch;
    ImageResource_t m_eNormal;
    ImageResource_t m_eHighlighted;
    ImageResource_t m_eGrayedOut;
    ImageResource_t m_eFocussed;
};

#endif
