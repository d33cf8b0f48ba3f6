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
    virtual ~CGUIPlaybackSoundCmd();

    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);
    virtual void Do();

    SoundResource_t GetSoundID() const { return m_eID; }

private:
    SoundResource_t m_eID;
};

#endif
