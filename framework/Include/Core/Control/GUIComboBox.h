// A drop-down selector: a header line (an input field and an open button)
// and a list box of list items shown below or above the header while the
// box is open. The header shows the selected item's text; text typed into
// it becomes a new item (insert mode) or selects the best matching item
// (search mode). The selection is told to a subject, to the data pool
// connector and by running an optional command. While open, the box can
// lift itself into its grandparent when its parent is too small for the list.
#ifndef GUICOMBOBOX_H
#define GUICOMBOBOX_H

#include "GUIColorPropertyObserver.h"
#include "GUICommand.h"
#include "GUICompositeObject.h"
#include "GUIImageResource.h"
#include "GUISubject.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"

class CGUIComboBoxHeader;
class CGUIEditableText;
class CGUIListBox;
class CGUIListItem;

class CGUIComboBox : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned COMBOBOX_CLASS_VERSION = 4;
    static constexpr unsigned COMBOBOX_CLASS_MIN_VERSION = 0;
    static constexpr Vok_UInt INDEX_FRAME_COLOR = 0;

    enum InputActionType_t : Vok_UByte
    {
        INPUT_INSERTED = 0,
        INPUT_SEARCHED = 1
    };

    CGUIComboBox();
    ~CGUIComboBox() override;

    virtual void Open();
    virtual void Close();
    // The header's input field reports the start and the end of input here.
    void OnNotification(const CGUIValue& kValue, const CGUIObject* pkUpdatedObject, Vok_UInt uiX,
                                Vok_UInt uiY) override;
    using CGUIColorPropertyObserver::OnNotification;

    bool SetValue(const CGUIValue& kValue) override;
    bool SetValue(CDataPoolEntry& kEntry) override;
    bool DoDraw() override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoUserEvent(CGUIEvent* pkEvent) override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoChar(const unsigned int& uiKey, const GUIKeyIdentifier_t& eKeyIdentifier,
                        const unsigned int& uiModifiers) override;
    void LoseFocus() override;
    bool FocusAny() override;
    // Both apply the flag to the box and every descendant.
    void SetGrayedOut(const bool& bGrayOut) override;
    void SetDisabled(const bool& bDisabled) override;
    using CGUICompositeObject::SetGrayedOut;
    using CGUICompositeObject::SetDisabled;
    void SetWidth(const float& vWidth) override;
    // Sets the header's height; the box's own height follows its state.
    void SetHeight(const float& vHeight) override;
    void RemoveObject(CGUIObject* pkObject) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void OnColorPropertyChange() override { InvalidateArea(); }

    // The header, then the list box below it, closed. Throws CGUIException,
    // with neither part made, when the heap cannot hold one.
    void Init(const float& vHeaderButtonWidth);
    bool IsOpen() const;
    // Places the item across the list box and adds it.
    bool AddItem(CGUIListItem* pkItem, bool bIsAutoAdjustArrange);
    // A new item of the text in the header's font and colours.
    bool AddItem(const Vok_String& kText, bool bIsAutoAdjustArrange);
    // No selection, no items, an empty header.
    void Reset();
    void SetSelection(int iIndex);
    int GetSelection() const { return m_iSelectionIndex; }
    void SetHeaderText(const Vok_String& kText);
    CGUIComboBoxHeader* GetHeader() const { return m_pkHeader; }
    CGUIListBox* GetListBox() const { return m_pkListBox; }
    void SetFrameBorderWidth(const float& vWidth);
    float GetFrameBorderWidth() const { return m_vFrameBorderWidth; }
    void SetFrameBorderColor(const unsigned& uiColor) { SetColorProperty(INDEX_FRAME_COLOR, uiColor); }
    unsigned GetFrameBorderColor() const { return GetColorValue(INDEX_FRAME_COLOR); }
    bool FocusSelectedItem();

    void SetItemSelectedColor(const unsigned& uiColor);
    unsigned GetItemCount() const;
    CGUIListItem* GetItem(unsigned uiIndex) const;
    Vok_String GetSelectedItemStr() const;
    int FindItem(const Vok_String& kText) const;
    // Deletes the item; the selection follows the items that stay.
    void RemoveItem(CGUIListItem* pkItem);
    void RemoveItem(const Vok_String& kText);
    void SetHeaderButtonWidth(const float& vWidth);
    void SetHeaderButtonImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                               const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                               const ImageResource_t& eFocussed);
    void SetHeaderEditable(const bool& bEditable);
    Vok_String GetHeaderText() const;
    CGUIEditableText* GetHeaderLabel() const;
    // The header field's selected-text colour; 0 without a header.
    void SetHeaderSelectedTextColor(const unsigned int& uiColor);
    unsigned int GetSelectedTextColor() const;
    void SetLabel(const Vok_String& kText) { SetHeaderText(kText); }
    void SetCommand(CGUICommandPtr pkCommand) { m_pkCommand = pkCommand; }
    CGUICommandPtr GetCommand() const { return m_pkCommand; }
    const Vok_String& GetPreviousSelection() const { return m_kPrevSelectedStr; }
    void SetInputActionType(InputActionType_t eType) { m_eInputActionType = eType; }
    InputActionType_t GetInputActionType() const { return m_eInputActionType; }
    void AddSelectionObserver(CGUIObserver* pkObserver) { m_kSelectedIndexSubject.AddObserver(pkObserver); }
    void RemoveSelectionObserver(CGUIObserver* pkObserver) { m_kSelectedIndexSubject.RemoveObserver(pkObserver); }
    void SetForceVisible(const bool& bForceVisible) { m_bForceVisible = bForceVisible; }
    bool GetForceVisible() const { return m_bForceVisible; }
    // The parent the open box was lifted out of, or null.
    CGUICompositeObject* GetOriginalParent() const;

private:
    CGUIComboBox(const CGUIComboBox&);
    CGUIComboBox& operator=(const CGUIComboBox&);

    bool HasParts(const char* pcCaller) const;
    // Close, focussing the header's button only when asked.
    void CloseList(bool bFocusButton);
    void DetermineListDirection();
    void AdjustComboBox();
    void UpdateHeaderString();
    // Observes the header field's input start and end; false when the heap
    // could not hold both registrations.
    bool ObserveHeader();
    void ReadOwnFields(unsigned uiVersion);

    CGUIComboBoxHeader* m_pkHeader;
    CGUIListBox* m_pkListBox;
    CGUICommandPtr m_pkCommand;
    Vok_String m_kPrevSelectedStr;
    InputActionType_t m_eInputActionType;
    bool m_bEditing;
    CGUISubject m_kSelectedIndexSubject;
    float m_vFrameBorderWidth;
    // Cleared by itself when that parent is destroyed while the box is
    // lifted out of it.
    CSafeGUIObjectPtr m_pkOriginalParent;
    bool m_bForceVisible;
    int m_iSelectionIndex;
};

#endif
