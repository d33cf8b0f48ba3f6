// The root of the button family: a control that runs its command when clicked
// and may carry a label. Drawn as a capsule in the global default colours.
#ifndef GUIBASEBUTTON_H
#define GUIBASEBUTTON_H

#include "GUICommand.h"
#include "GUIObject.h"
#include "Vok_String.h"

class CGUIText;

class CGUIBaseButton : public CGUIObject
{
public:
    static constexpr unsigned BASEBUTTON_CLASS_VERSION = 2;
    static constexpr unsigned BASEBUTTON_CLASS_MIN_VERSION = 0;

    CGUIBaseButton();
    CGUIBaseButton(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, const Vok_String& kLabel, CGUICommandPtr pkCommand,
                   const ObjectHandle_t& eID = NO_HANDLE);
    CGUIBaseButton(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kLabel,
                   CGUICommandPtr pkCommand, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIBaseButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Runs the command when there is one; never consumes the click.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    // The label's text area follows the change of the button's size.
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    // Shows the value's text in the label and tells the value observers.
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;

    // Makes a centred single-line label of the string (none when empty).
    void Init(const Vok_String& kLabel);
    void DeInit();
    void SetLabel(const Vok_String& kLabel);
    CGUIText* GetLabel() const { return m_pkLabel; }
    void SetCommand(CGUICommandPtr pkCommand) { m_pkCommandObject = pkCommand; }
    CGUICommandPtr GetCommand() const { return m_pkCommandObject; }

protected:
    // The label's text record, read into a new label owned by this button.
    void ReadLabel();
    void PrintLabel();

    CGUICommandPtr m_pkCommandObject;
    CGUIText* m_pkLabel;

private:
    CGUIBaseButton(const CGUIBaseButton&);
    CGUIBaseButton& operator=(const CGUIBaseButton&);
};

#endif
