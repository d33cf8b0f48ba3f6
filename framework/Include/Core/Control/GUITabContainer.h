// Pages with a row or column of tab buttons. The container owns exactly two
// children: a radio button group of tab buttons (tagged "GUITabButtonBox")
// and a client area (tagged "GUITabClientArea") whose children are the
// pages. One page is visible at a time. The buttons are built and styled by
// the container from the pages' headlines; each carries a tab item behaviour
// that shows its page when clicked. Generated behaviours are never written.
#ifndef GUITABCONTAINER_H
#define GUITABCONTAINER_H

#include "GUIColorValue.h"
#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUIRadioButtonGroup;
class CGUITabClientArea;
class CGUITabItem;

class CGUITabContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned TABCONTAINER_CLASS_VERSION = 2;
    static constexpr unsigned TABCONTAINER_CLASS_MIN_VERSION = 0;

    // The image slots of SetButtonImages and GetButtonImages.
    enum ButtonImage_t
    {
        NOT_SELECTED_STANDARD = 0,
        NOT_SELECTED_HIGHLIGHTED,
        NOT_SELECTED_PRESSED,
        NOT_SELECTED_FOCUSSED,
        NOT_SELECTED_GRAYED_OUT,
        SELECTED_STANDARD,
        SELECTED_HIGHLIGHTED,
        SELECTED_PRESSED,
        SELECTED_FOCUSSED,
        SELECTED_GRAYED_OUT,
        NUM_BUTTON_IMAGES
    };
    // The text colour slots of SetButtonTextColor and GetButtonTextColor.
    enum TextColor_t
    {
        TEXT_STANDARD = 0,
        TEXT_HIGHLIGHTED,
        TEXT_PRESSED,
        TEXT_GRAYED_OUT,
        NUM_TEXT_COLORS
    };

    CGUITabContainer();
    ~CGUITabContainer() override;

    // A page goes into the client area.
    virtual bool AddObject(CGUITabItem* pkItem);
    // Until the two children exist objects become direct children; after
    // that they are passed to the client area, which takes pages only.
    bool AddObject(CGUIObject* pkObject) override;
    // Removing a page also removes its tab button.
    void RemoveObject(CGUIObject* pkObject) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;

    // Shows page i alone; nothing without pages or for an index at or beyond
    // the page count. The buttons' selection is not touched.
    void SetCurrentTabIndex(const unsigned& uiIndex);
    unsigned GetCurrentTabIndex() const { return m_uiActiveTabIndex; }
    // One button per page, each styled from its page. A button or a
    // behaviour the heap cannot hold is left out: the client area calls this
    // while it takes a page, which must not fail.
    void RefreshButtons();

    void SetButtonPosition(const CGUICommonEnums::Alignment_t& eAlignment);
    CGUICommonEnums::Alignment_t GetButtonPosition() const { return m_eTabButtonAlignment; }
    void SetButtonSize(const float& vWidth, const float& vHeight);
    void GetButtonSize(float& vWidth, float& vHeight) const;
    void SetButtonMaxSize(const float& vWidth, const float& vHeight);
    void GetButtonMaxSize(float& vWidth, float& vHeight) const;
    void SetButtonAutoSize(const bool& bAutoSize);
    bool GetButtonAutoSize() const { return m_bAutoSizeButtons; }
    void SetCenterButtons(const bool& bCenter);
    bool GetCenterButtons() const { return m_bCenterButtons; }
    // The ten images in ButtonImage_t order; each held with one request.
    void SetButtonImages(const ImageResource_t aeImages[NUM_BUTTON_IMAGES]);
    void GetButtonImages(ImageResource_t aeImages[NUM_BUTTON_IMAGES]) const;
    void SetFontID(const FontResource_t& eFontID);
    FontResource_t GetFontID() const { return m_eFontID; }
    void SetButtonTextColor(TextColor_t eSlot, const ColorValue_t& kColor);
    ColorValue_t GetButtonTextColor(TextColor_t eSlot) const;
    unsigned GetNumberOfTabs() const { return m_uiNumberOfTabs; }
    CGUITabClientArea* GetClientArea() const { return m_pkClientArea; }
    CGUIRadioButtonGroup* GetButtonBox() const { return m_pkButtonBox; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }

private:
    CGUITabContainer(const CGUITabContainer&);
    CGUITabContainer& operator=(const CGUITabContainer&);

    // Throws CGUIException when a child cannot be made.
    void Init();
    // Gives back the images and lets the client area go.
    void Release();
    // Finds the two children by their tags and creates the missing ones;
    // false when one is still missing (the heap could not hold it).
    bool GetOrCreateSubObjects();
    // Places the button box and the client area by the alignment.
    void AdjustContainers();
    // As many buttons as pages. The functions below that make buttons or
    // behaviours leave out one the heap cannot hold and give false.
    bool AdjustTabButtonCount();
    bool AddTabButton();
    bool UpdateTabButtons();
    // The setters' UpdateTabButtons: throws CGUIException when a part was left
    // out.
    void UpdateOrThrow();
    // Gives each tab button the behaviour that shows its page.
    bool AttachTabBehaviours();
    void DetachTabBehaviours();
    void WriteRecord(bool bWriteClassID);
    unsigned CountPages() const;

    CGUICommonEnums::Alignment_t m_eTabButtonAlignment;
    unsigned m_uiActiveTabIndex;
    float m_vButtonWidth;
    float m_vButtonHeight;
    float m_vMaxButtonWidth;
    float m_vMaxButtonHeight;
    bool m_bAutoSizeButtons;
    bool m_bCenterButtons;
    // In ButtonImage_t order: not selected standard, highlighted, pressed,
    // focussed, grayed out, then the same selected.
    ImageResource_t m_aeButtonImages[NUM_BUTTON_IMAGES];
    CGUINinePatch m_kNinePatch;
    FontResource_t m_eFontID;
    // In TextColor_t order: standard, highlighted, pressed, grayed out.
    ColorValue_t m_akTextColors[NUM_TEXT_COLORS];
    CGUIRadioButtonGroup* m_pkButtonBox;
    CGUITabClientArea* m_pkClientArea;
    unsigned m_uiNumberOfTabs;
    bool m_bInCreateSubObjects;
};

#endif
