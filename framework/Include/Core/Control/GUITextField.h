// A text field that draws a background image as a nine-patch instead of its
// background colour when it has one.
#ifndef GUITEXTFIELD_H
#define GUITEXTFIELD_H

#include "GUIBaseTextField.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUITextField : public CGUIBaseTextField
{
public:
    CGUITextField();
    CGUITextField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                  const float& vHeight, const Vok_String& kText, const bool& bMultiLine,
                  const ImageResource_t& eBackgroundImage, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUITextField() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Frees the old image, requests the new one and redraws.
    void SetBackgroundImage(const ImageResource_t& eImage);
    ImageResource_t GetBackgroundImage() const { return m_eBackgroundImg; }
    void SetNinePatch(const CGUINinePatch& kNinePatch) { m_kNinePatch.Assign(kNinePatch); }
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }

protected:
    static constexpr Vok_UInt TEXTFIELD_CLASS_VERSION = 2;
    static constexpr Vok_UInt TEXTFIELD_CLASS_MIN_VERSION = 0;

    ImageResource_t m_eBackgroundImg;
    CGUINinePatch m_kNinePatch;
};

#endif
