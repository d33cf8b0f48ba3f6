// Switches from one dialog to another through an animated transition: loads
// the destination dialog (or takes an existing object), places it next to the
// source, and starts a transition of the requested type, which deletes the
// source and itself when it ends.
#ifndef GUITRANSITIONCMD_H
#define GUITRANSITIONCMD_H

#include "GUICommand.h"
#include "GUIEasing.h"
#include "GUIObjectHandleIDs.h"

class CGUIObject;
class CGUITransitionBase;

class CGUITransitionCmd : public CGUICommand
{
public:
    enum TransitionType_t : Vok_UByte
    {
        BLEND_ONLY = 0,
        BLEND_FADE = 1,
        BLEND_AND_SHRINK = 2,
        BLEND_AND_ZOOM = 3,
        PUSH_FROM_LEFT = 4,
        PUSH_FROM_RIGHT = 5,
        PUSH_FROM_TOP = 6,
        PUSH_FROM_BOTTOM = 7,
        ROTATE_X_AXIS_CW = 8,
        ROTATE_X_AXIS_CCW = 9,
        ROTATE_Y_AXIS_CW = 10,
        ROTATE_Y_AXIS_CCW = 11,
        DISSOLVE = 12,
        BLEND_ONLY_SIMPLE = 13,
        BLEND_FADE_SIMPLE = 14,
        ENTER_FROM_LEFT = 15,
        ENTER_FROM_RIGHT = 16,
        ENTER_FROM_TOP = 17,
        ENTER_FROM_BOTTOM = 18,
        LEAVE_TO_LEFT = 19,
        LEAVE_TO_RIGHT = 20,
        LEAVE_TO_TOP = 21,
        LEAVE_TO_BOTTOM = 22
    };

    static constexpr unsigned TRANSITION_CMD_CLASS_VERSION = 2;
    static constexpr unsigned TRANSITION_CMD_CLASS_MIN_VERSION = 1;

    CGUITransitionCmd();
    CGUITransitionCmd(const TransitionType_t& eTransType, const ObjectHandle_t& eSource,
                      const Vok_String& rkDestFileName, const unsigned int& uiTransitionTime);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    void SetTransitionTime(unsigned int uiTime) { m_uiTransitionTime = uiTime; }
    unsigned int GetTransitionTime() const { return m_uiTransitionTime; }
    void SetSourceID(ObjectHandle_t eSource) { m_eSource = eSource; }
    ObjectHandle_t GetSourceID() const { return m_eSource; }
    void SetDestinationID(ObjectHandle_t eDest) { m_eDest = eDest; }
    ObjectHandle_t GetDestinationID() const { return m_eDest; }
    void SetTransitionType(TransitionType_t eType) { m_eTransitionType = eType; }
    TransitionType_t GetTransitionType() const { return m_eTransitionType; }
    void SetEasingType(CGUIEasing::EasingType_t eEasing) { m_eEasingType = eEasing; }
    CGUIEasing::EasingType_t GetEasingType() const { return m_eEasingType; }
    void SetDestFileName(const Vok_String& rkFileName) { m_kDestFileName = rkFileName; }
    const Vok_String& GetDestFileName() const { return m_kDestFileName; }

    // The transition of the last run (it deletes itself when it ends).
    CGUITransitionBase* GetTransition() const { return m_pkTransition; }

    // The transition of a type; null for a type above 22.
    static CGUITransitionBase* CreateTransition(TransitionType_t eType, unsigned int uiTime,
                                                CGUIEasing::EasingType_t eEasing);

private:
    void Init();
    void Run();

    CGUITransitionBase* m_pkTransition;
    TransitionType_t m_eTransitionType;
    CGUIEasing::EasingType_t m_eEasingType;
    unsigned int m_uiTransitionTime;
    ObjectHandle_t m_eSource;
    ObjectHandle_t m_eDest;
    Vok_String m_kDestFileName;
};

#endif
