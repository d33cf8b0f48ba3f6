// Starts the animation chain with an ID; an ID without a chain does nothing.
#ifndef GUISTARTANIMATIONCHAINCMD_H
#define GUISTARTANIMATIONCHAINCMD_H

#include "GUIAnimationHandleIDs.h"
#include "GUICommand.h"

class CGUIStartAnimationChainCmd : public CGUICommand
{
public:
    static constexpr unsigned STARTCHAIN_CMD_CLASS_VERSION = 2;

    explicit CGUIStartAnimationChainCmd(AnimationHandle_t eAnimationChainID = DUMMY_ANIMATION);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    AnimationHandle_t GetChainID() const { return m_eAnimationChainID; }

private:
    AnimationHandle_t m_eAnimationChainID;
};

#endif
