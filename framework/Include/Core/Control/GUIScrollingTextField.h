// A text field whose text scrolls through its area (a scrolling text).
#ifndef GUISCROLLINGTEXTFIELD_H
#define GUISCROLLINGTEXTFIELD_H

#include "GUITextField.h"

class CGUIScrollingTextField : public CGUITextField
{
public:
    CGUIScrollingTextField();
    CGUIScrollingTextField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                           const float& vHeight, const Vok_String& kText, const bool& bMultiLine,
                           const ImageResource_t& eBackgroundImage, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIScrollingTextField() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Act on the scrolling text the field holds; nothing without one.
    void SetAnimationActive(bool bActive);
    bool GetAnimationActive() const;
    void SetScrollVertical(bool bVertical);

protected:
    static constexpr Vok_UInt SCROLLINGTEXTFIELD_CLASS_VERSION = 4;
    static constexpr Vok_UInt SCROLLINGTEXTFIELD_CLASS_MIN_VERSION = 4;

    // Turns the field's text into a scrolling one.
    void MakeTextScroll();
};

#endif
