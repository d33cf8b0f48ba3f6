// A text field with a selected state, a selected colour and two icons, which
// registers itself with the list box it is put into.
#ifndef GUILISTITEM_H
#define GUILISTITEM_H

#include "GUIImageResource.h"
#include "GUITextField.h"

class CGUIListBox;

class CGUIListItem : public CGUITextField
{
public:
    static constexpr Vok_UInt INDEX_COLOR_SELECTED = 1;
    static constexpr unsigned LISTITEM_CLASS_VERSION = 3;
    static constexpr unsigned LISTITEM_CLASS_MIN_VERSION = 0;

    CGUIListItem();
    // Builds the text field without a parent; a list box given adds the
    // item to itself.
    CGUIListItem(CGUIListBox* pkListBox, const float& vX, const float& vY, const float& vWidth,
                 const float& vHeight, const Vok_String& kText, const bool& bMultiLine, const float& vIconX,
                 const float& vIconY, const ImageResource_t& eBackgroundImage,
                 const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIListItem() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Into a list box (or its container): the list box adds the item.
    void SetParent(CGUICompositeObject* pkParent) override;
    bool DoDraw() override;

    void SetSelected(const bool& bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetSelectedColor(const unsigned& uiColor) { SetColorProperty(INDEX_COLOR_SELECTED, uiColor); }
    unsigned GetSelectedColor() const { return GetColorValue(INDEX_COLOR_SELECTED); }
    void SetIcons(ImageResource_t eNormal, ImageResource_t eSelected);
    // The string of the item's text; empty without one.
    Vok_String GetItemText() const;

private:
    CGUIListItem(const CGUIListItem&);
    CGUIListItem& operator=(const CGUIListItem&);

    void Init(CGUIListBox* pkListBox, float vIconX, float vIconY);

    bool m_bSelected;
    ImageResource_t m_eIconNormal;
    ImageResource_t m_eIconSelected;
    float m_vRelXPosIcon;
    float m_vRelYPosIcon;
};

#endif
