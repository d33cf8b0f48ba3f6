// Queues one command for one kind of event.
#ifndef GUISINGLECMDBEHAVIOUR_H
#define GUISINGLECMDBEHAVIOUR_H

#include "GUICmdBehaviour.h"

class CGUISingleCmdBehaviour : public CGUICmdBehaviour
{
public:
    static constexpr unsigned SINGLE_CMD_BEHAVIOUR_CLASS_VERSION = 1;

    CGUISingleCmdBehaviour();

    virtual void ExecuteCommand(const BehaviourType_t& eFromBehaviour);
    void SetCmdForBehaviour(CGUICommandPtr pkCommand, const BehaviourType_t& eBehaviourType);
    CGUICommandPtr GetCommand() const { return m_pkCommand; }
    BehaviourType_t GetBehaviourType() const { return m_eBehaviourType; }

    virtual CGUIBehaviourDecorator* Clone() const;
    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

private:
    BehaviourType_t m_eBehaviourType;
    CGUICommandPtr m_pkCommand;
};

#endif
