// A button with a selected flag: a click toggles the selection and then runs
// the command. The icon rectangle is placed by a layout rule and the label is
// laid out beside it. Drawn as a square with a tick in the global colours.
#ifndef GUIBASECHECKBOX_H
#define GUIBASECHECKBOX_H

#include "GUIBaseButton.h"
#include "GUISubject.h"

class CGUIBaseCheckBox : public CGUIBaseButton
{
public:
    enum CheckBoxLayout_t : Vok_UByte
    {
        MANUAL_LAYOUT = 0,
        ICON_LEFT_AUTOSCALE = 1,
        ICON_RIGHT_AUTOSCALE = 2,
        ICON_LEFT_CENTERED = 3,
        ICON_RIGHT_CENTERED = 4,
        ICON_FILL_OBJECT = 5
    };

    static constexpr unsigned BASECHECKBOX_CLASS_VERSION = 4;
    static constexpr unsigned BASECHECKBOX_CLASS_MIN_VERSION = 1;

    CGUIBaseCheckBox();
    CGUIBaseCheckBox(CGUICompositeObject* pkParent, const CGUIRect& kRect, const bool& bSelected,
                     const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseCheckBox() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDraw() override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIBaseButton::SetValue;

    // Stores a changed selection, invalidates and tells the selection
    // observers and then the value observers.
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected() const;
    // The icon rectangle of the current layout, relative to the check box;
    // stored as the new icon rectangle.
    virtual CGUIRect CalculateIconRect();
    // The label's rectangle beside the icon rectangle given.
    virtual CGUIRect CalculateLabelRect(const CGUIRect& kIconRect);

    void SetCheckBoxLayout(CheckBoxLayout_t eLayout);
    CheckBoxLayout_t GetCheckBoxLayout() const { return m_eCheckBoxLayout; }
    void SetIconRect(const CGUIRect& kRect) { m_kIconRelRect = kRect; }
    const CGUIRect& GetIconRect() const { return m_kIconRelRect; }
    void AddSelectionObserver(CGUIObserver* pkObserver) { m_kSelectionSubject.AddObserver(pkObserver); }
    void RemoveSelectionObserver(CGUIObserver* pkObserver) { m_kSelectionSubject.RemoveObserver(pkObserver); }

protected:
    // The check box's own record without its frame, as the derived classes
    // write it.
    void WriteCheckBoxRecord();
    // The icon rectangle in absolute coordinates.
    CGUIRect GetAbsIconRect();
    // Places the label beside the icon and prints it.
    void PlaceAndPrintLabel(const CGUIRect& kIconRect);

    CheckBoxLayout_t m_eCheckBoxLayout;
    CGUIRect m_kIconRelRect;
    bool m_bIsSelected;
    CGUISubject m_kSelectionSubject;

private:
    CGUIBaseCheckBox(const CGUIBaseCheckBox&);
    CGUIBaseCheckBox& operator=(const CGUIBaseCheckBox&);

    void Init(bool bSelected);
};

#endif
