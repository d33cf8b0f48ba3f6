// A button built of child objects: one descendant per interaction state, of
// which the button shows the current state's and hides the others.
#ifndef GUIPRIMITIVEBUTTON_H
#define GUIPRIMITIVEBUTTON_H

#include "GUICommand.h"
#include "GUICompositeObject.h"
#include "Vok_String.h"

class CGUIText;

class CGUIPrimitiveButton : public CGUICompositeObject
{
public:
    enum ButtonState_t : Vok_UByte
    {
        BUTTON_STATE_PRESSED = 0,
        BUTTON_STATE_HIGHLIGHTED = 1,
        BUTTON_STATE_STANDARD = 2,
        BUTTON_STATE_GRAYEDOUT = 3,
        BUTTON_STATE_FOCUSED = 4
    };

    static constexpr unsigned PRIMITIVEBUTTON_CLASS_VERSION = 1;

    CGUIPrimitiveButton();
    ~CGUIPrimitiveButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseEnter(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseLeave(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseMove(const float& vAbsX, const float& vAbsY) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool DoDraw() override;
    void SetGrayedOut(const bool& bGrayOut) override;
    using CGUICompositeObject::SetGrayedOut;
    // Stores the state, shows its object and hides the other four.
    virtual void SetButtonState(ButtonState_t eState);

    void Init(const Vok_String& kLabel);
    void DeInit();
    // Each handle names the descendant shown in the state of the same name. The handles are passed
    // in the order standard, pressed, highlighted, grayed out, focused, which is not the order of
    // the ButtonState_t values.
    void SetHandles(ObjectHandle_t eStandard, ObjectHandle_t ePressed, ObjectHandle_t eHighlighted,
                    ObjectHandle_t eGrayedOut, ObjectHandle_t eFocused);
    // Hands back, through the references, the same five handles in the same order that SetHandles
    // takes them.
    void GetHandles(ObjectHandle_t& reStandard, ObjectHandle_t& rePressed, ObjectHandle_t& reHighlighted,
                    ObjectHandle_t& reGrayedOut, ObjectHandle_t& reFocused) const;
    ButtonState_t GetButtonState() const { return m_eButtonState; }
    void SetCommand(CGUICommandPtr pkCommand) { m_pkCommandObject = pkCommand; }
    CGUICommandPtr GetCommand() const { return m_pkCommandObject; }
    CGUIText* GetLabel() const { return m_pkLabel; }

private:
    // Declared private and never defined, so copying or assigning a button from outside the class
    // does not compile.
    CGUIPrimitiveButton(const CGUIPrimitiveButton&);
    CGUIPrimitiveButton& operator=(const CGUIPrimitiveButton&);

    // The state last stored by SetButtonState and returned by GetButtonState. It decides which of
    // the five handles below is shown.
    ButtonState_t m_eButtonState;
    ObjectHandle_t m_eBtnStandard;
    ObjectHandle_t m_eBtnPressed;
    ObjectHandle_t m_eBtnHighlighted;
    ObjectHandle_t m_eBtnGrayedOut;
    ObjectHandle_t m_eBtnFocused;
    // Held by value as a CGUICommandPtr. SetCommand replaces it, and GetCommand returns a copy of
    // the pointer, not of the command.
    CGUICommandPtr m_pkCommandObject;
    CGUIText* m_pkLabel;
};

#endif
