// Queues a command per kind of event: one slot for each kind from BT_CLICK to
// BT_ONHIDE.
#ifndef GUIMULTICMDBEHAVIOUR_H
#define GUIMULTICMDBEHAVIOUR_H

#include "GUICmdBehaviour.h"

class CGUIMultiCmdBehaviour : public CGUICmdBehaviour
{
public:
    static constexpr unsigned MULTI_CMD_BEHAVIOUR_CLASS_VERSION = 2;
    static constexpr unsigned SLOT_COUNT = 26;

    CGUIMultiCmdBehaviour();

    void ExecuteCommand(const BehaviourType_t& eFromBehaviour) override;
    void SetCmdForBehaviour(CGUICommandPtr pkCommand, const BehaviourType_t& eBehaviourType);
    CGUICommandPtr GetCommand(const BehaviourType_t& eBehaviourType) const;

    CGUIBehaviourDecorator* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    CGUICommandPtr m_apkCommands[SLOT_COUNT];
};

#endif
