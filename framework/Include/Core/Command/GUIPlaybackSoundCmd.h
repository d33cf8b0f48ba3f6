// Plays a sound through the registered sound wrapper. The command holds one
// request of its sound resource.
#ifndef GUIPLAYBACKSOUNDCMD_H
#define GUIPLAYBACKSOUNDCMD_H

#include "GUICommand.h"
#include "GUISoundResource.h"

class CGUIPlaybackSoundCmd : public CGUICommand
{
public:
    static constexpr unsigned PLAYBACKSOUND_CMD_CLASS_VERSION = 1;

    CGUIPlaybackSoundCmd();
    ~CGUIPlaybackSoundCmd() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    SoundResource_t GetSoundID() const { return m_eID; }

private:
    SoundResource_t m_eID;
};

#endif
