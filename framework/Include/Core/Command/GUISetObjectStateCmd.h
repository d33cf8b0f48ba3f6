// Sets or toggles the focussable, invisible, greyed-out and disabled states of
// one object of the tree (a composite together with its whole subtree).
#ifndef GUISETOBJECTSTATECMD_H
#define GUISETOBJECTSTATECMD_H

#include "GUICommand.h"
#include "GUIObjectHandleIDs.h"

class CGUISetObjectStateCmd : public CGUICommand
{
public:
    static constexpr unsigned SETOBJECTSTATE_CMD_CLASS_VERSION = 2;

    CGUISetObjectStateCmd();
    CGUISetObjectStateCmd(ObjectHandle_t eTargetObject, bool bToggle, bool bFocussable, bool bInvisible,
                          bool bGrayedOut, bool bDisabled);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

private:
    ObjectHandle_t m_eTargetObject;
    bool m_bToggle;
    bool m_bFocussable;
    bool m_bInvisible;
    bool m_bGrayedOut;
    bool m_bDisabled;
};

#endif
