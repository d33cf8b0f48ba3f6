// An on-screen key: a click sends its key code to the target object (by ID,
// or the focussed object) as a key press or a character.
#ifndef GUIKEYBOARDBEHAVIOUR_H
#define GUIKEYBOARDBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"
#include "GUIObjectHandleIDs.h"

class CGUIKeyboardBehaviour : public CGUIBehaviourDecorator
{
public:
    static constexpr unsigned KEYBOARD_BEHAVIOUR_CLASS_VERSION = 1;

    CGUIKeyboardBehaviour(unsigned int uiKeyCode = 0, ObjectHandle_t eTargetObject = NO_HANDLE);

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    void HandleKey(unsigned int uiKeyCode);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    ObjectHandle_t m_eTargetObject;
    unsigned int m_uiKeyCode;
};

#endif
