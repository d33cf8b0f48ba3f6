// A composite that holds only radio buttons and keeps at most one of them
// selected.
#ifndef GUIRADIOBUTTONGROUP_H
#define GUIRADIOBUTTONGROUP_H

#include "GUICompositeObject.h"
#include "GUISubject.h"

class CGUIBaseRadioButton;

class CGUIRadioButtonGroup : public CGUICompositeObject
{
public:
    static constexpr unsigned RADIOBUTTONGROUP_CLASS_VERSION = 1;
    static constexpr unsigned RADIOBUTTONGROUP_CLASS_MIN_VERSION = 0;

    CGUIRadioButtonGroup();
    CGUIRadioButtonGroup(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                         const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIRadioButtonGroup() override;

    // After the children are read, only the first selected one stays selected.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Selects the pressed radio button; a press on anything else is ignored.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    // Selects the child at the value's index.
    bool SetValue(const CGUIValue& kValue) override;
    using CGUICompositeObject::SetValue;
    // Adopts a radio button; anything else is refused with
    // CGUIIllegalChildException.
    bool AddObject(CGUIObject* pkObject) override;
    // Adopts the button; a selected newcomer deselects the selected child.
    virtual bool AddObject(CGUIBaseRadioButton* pkButton);

    CGUIBaseRadioButton* GetSelectedRadioButton() const;
    void SetSelectedRadioButton(CGUIBaseRadioButton* pkButton);
    void AddSelectionObserver(CGUIObserver* pkObserver) { m_kSelectionSubject.AddObserver(pkObserver); }
    void RemoveSelectionObserver(CGUIObserver* pkObserver) { m_kSelectionSubject.RemoveObserver(pkObserver); }

private:
    CGUIRadioButtonGroup(const CGUIRadioButtonGroup&);
    CGUIRadioButtonGroup& operator=(const CGUIRadioButtonGroup&);

    CGUISubject m_kSelectionSubject;
};

#endif
