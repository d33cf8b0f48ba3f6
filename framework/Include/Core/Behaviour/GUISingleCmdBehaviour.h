// Queues one command for one kind of event.
#ifndef GUISINGLECMDBEHAVIOUR_H
#define GUISINGLECMDBEHAVIOUR_H

#include "GUICmdBehaviour.h"

class CGUISingleCmdBehaviour : public CGUICmdBehaviour
{
public:
    static constexpr unsigned SINGLE_CMD_BEHAVIOUR_CLASS_VERSION = 1;

    CGUISingleCmdBehaviour();

    // Gets the kind from every CGUICmdBehaviour handler; only the kind stored in m_eBehaviourType
    // is bound to m_pkCommand.
    void ExecuteCommand(const BehaviourType_t& eFromBehaviour) override;
    // Sets the command and its kind together, replacing the previous pair.
    void SetCmdForBehaviour(CGUICommandPtr pkCommand, const BehaviourType_t& eBehaviourType);
    CGUICommandPtr GetCommand() const { return m_pkCommand; }
    BehaviourType_t GetBehaviourType() const { return m_eBehaviourType; }

    CGUIBehaviourDecorator* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    BehaviourType_t m_eBehaviourType;
    CGUICommandPtr m_pkCommand;
};

#endif
