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

    virtual bool DoClick(const float& vAbsX, const float& vAbsY);
    virtual bool DoButtonUp(const float& vAbsX, const float& vAbsY);
    void HandleKey(unsigned int uiKeyCode);

    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

private:
    ObjectHandle_t m_eTargetObject;
    unsigned int m_uiKeyCode;
};

#endif
