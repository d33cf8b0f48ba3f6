// A check box that belongs to a radio button group. A click runs its command
// and goes on to the group, which selects it; it never toggles itself.
#ifndef GUIBASERADIOBUTTON_H
#define GUIBASERADIOBUTTON_H

#include "GUIBaseCheckBox.h"

class CGUIRadioButtonGroup;

class CGUIBaseRadioButton : public CGUIBaseCheckBox
{
public:
    static constexpr unsigned BASERADIOBUTTON_CLASS_VERSION = 1;
    static constexpr unsigned BASERADIOBUTTON_CLASS_MIN_VERSION = 0;

    CGUIBaseRadioButton();
    // Made without a parent and adopted by the group.
    CGUIBaseRadioButton(CGUIRadioButtonGroup* pkGroup, const CGUIRect& kRect, const bool& bSelected,
                        const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseRadioButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDraw() override;

    void SetRadioButtonGroup(CGUIRadioButtonGroup* pkGroup) { m_pkRbGroup = pkGroup; }
    CGUIRadioButtonGroup* GetRadioButtonGroup() const { return m_pkRbGroup; }

protected:
    CGUIRadioButtonGroup* m_pkRbGroup;

private:
    CGUIBaseRadioButton(const CGUIBaseRadioButton&);
    CGUIBaseRadioButton& operator=(const CGUIBaseRadioButton&);
};

#endif
