// Stops the animation chain with an ID, or every chain.
#ifndef GUISTOPANIMATIONCHAINCMD_H
#define GUISTOPANIMATIONCHAINCMD_H

#include "GUIAnimationHandleIDs.h"
#include "GUICommand.h"

class CGUIStopAnimationChainCmd : public CGUICommand
{
public:
    static constexpr unsigned STOPCHAIN_CMD_CLASS_VERSION = 1;

    // Both arguments have defaults, so a command can be built before its fields are set; as built
    // by default it names DUMMY_ANIMATION and does not stop every chain.
    CGUIStopAnimationChainCmd(AnimationHandle_t eAnimationChainID = DUMMY_ANIMATION, bool bStopAllChains = false);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

private:
    AnimationHandle_t m_eAnimationChainID;
    // When set, every chain is stopped rather than only m_eAnimationChainID.
    bool m_bStopAllChains;
};

#endif
