// Moves, resizes and changes the alpha of one object of the tree, each at once
// or through an animation that it starts and that deletes itself at its end.
#ifndef GUISETOBJECTVISUALSCMD_H
#define GUISETOBJECTVISUALSCMD_H

#include "GUICommand.h"
#include "GUIEasing.h"
#include "GUIObjectHandleIDs.h"

class CGUISetObjectVisualsCmd : public CGUICommand
{
public:
    static constexpr unsigned SETOBJECTVISUALS_CMD_CLASS_VERSION = 1;
    static constexpr unsigned VISUALS_STEP_TIME = 25;

    CGUISetObjectVisualsCmd();

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    // Filled directly by code or read from a stream.
    ObjectHandle_t m_eTargetObject;
    bool m_bChangePosition;
    float m_vTargetX;
    float m_vTargetY;
    bool m_bAnimatePosition;
    unsigned int m_uiPositionDuration;
    CGUIEasing::EasingType_t m_ePositionEasing;
    bool m_bChangeSize;
    float m_vTargetWidth;
    float m_vTargetHeight;
    bool m_bAnimateSize;
    unsigned int m_uiSizeDuration;
    CGUIEasing::EasingType_t m_eSizeEasing;
    bool m_bChangeAlpha;
    unsigned char m_ubTargetAlpha;
    bool m_bAnimateAlpha;
    unsigned int m_uiAlphaDuration;
    CGUIEasing::EasingType_t m_eAlphaEasing;
};

#endif
