// One-click changes of another object: its states (set or toggled), its
// geometry and alpha, or which child of a container is visible.
#ifndef GUIOBJECTSTATEBEHAVIOUR_H
#define GUIOBJECTSTATEBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"
#include "GUIObjectHandleIDs.h"

class CGUIObjectStateBehaviour : public CGUIBehaviourDecorator
{
public:
    static constexpr unsigned OBJECTSTATE_BEHAVIOUR_CLASS_VERSION = 2;

    CGUIObjectStateBehaviour();
    // The flags follow the fields' order after the target handle; bToggle chooses between setting
    // and toggling the other four states.
    CGUIObjectStateBehaviour(ObjectHandle_t eObjID, bool bToggle, bool bFocusable, bool bInvisible, bool bGrayedOut,
                             bool bDisabled);

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    ObjectHandle_t m_eObjID;
    bool m_bToggle;
    bool m_bFocusable;
    bool m_bInvisible;
    bool m_bGrayedOut;
    bool m_bDisabled;
};

class CGUIObjectVisualsBehaviour : public CGUIBehaviourDecorator
{
public:
    static constexpr unsigned OBJECTVISUALS_BEHAVIOUR_CLASS_VERSION = 1;

    // No constructor arguments and no setters: only the class's own methods, among them
    // ReadFromStream, can fill its fields.
    CGUIObjectVisualsBehaviour();

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    ObjectHandle_t m_eTargetObject;
    // Each of position, size and alpha comes with its own change flag, so any of them can be left
    // as it is.
    bool m_bChangePosition;
    float m_vTargetX;
    float m_vTargetY;
    bool m_bChangeSize;
    float m_vTargetWidth;
    float m_vTargetHeight;
    bool m_bChangeAlpha;
    // Held as an unsigned char, so the target alpha ranges from 0 to 255.
    unsigned char m_ubTargetAlpha;
};

class CGUITabSwitchBehaviour : public CGUIBehaviourDecorator
{
public:
    static constexpr unsigned TABSWITCH_BEHAVIOUR_CLASS_VERSION = 2;

    CGUITabSwitchBehaviour();
    // Both objects are named by handle, not pointer: the container whose child is shown, and that
    // child.
    CGUITabSwitchBehaviour(ObjectHandle_t eContainer, ObjectHandle_t eTargetObject);

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    ObjectHandle_t m_eContainer;
    ObjectHandle_t m_eTargetObject;
};

#endif
