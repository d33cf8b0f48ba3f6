// Waits: queued through the command handler, it runs (and so runs its
// additional commands) the given number of milliseconds after it was queued,
// and waits as long again each time it is queued again.
#ifndef GUIDELAYCMD_H
#define GUIDELAYCMD_H

#include "GUICommand.h"

class CGUIDelayCmd : public CGUICommand
{
public:
    static constexpr unsigned DELAY_CMD_CLASS_VERSION = 1;

    CGUIDelayCmd();

    // Reading makes the duration the time until the first run.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    unsigned int GetDuration() const { return m_uiDuration; }
    void SetDuration(unsigned int uiDuration) { m_uiDuration = uiDuration; }

private:
    unsigned int m_uiDuration;
    [[maybe_unused]] bool m_bTimerStarted;
};

#endif
