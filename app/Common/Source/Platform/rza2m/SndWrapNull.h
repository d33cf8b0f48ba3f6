// The sound wrapper of a board without sound: plays nothing.
#ifndef SNDWRAPNULL_H
#define SNDWRAPNULL_H

#include "SndWrap.h"

// Derives from CSndWrap and overrides its volume, play, pause, resume, stop, sound-count, load and
// unload methods, so it can be set wherever the GUI takes a sound wrapper.
class CSndWrapNull : public CSndWrap
{
public:
    CSndWrapNull();
    ~CSndWrapNull() override;
    unsigned char GetVolume() override;
    bool PauseSnd(const SoundResource_t& eID) override;
    bool PlaySnd(const SoundResource_t& eID, unsigned int uiRepeat) override;
    bool ResumeSnd(const SoundResource_t& eID) override;
    bool SetVolume(unsigned char ubVolume) override;
    bool StopSnd(const SoundResource_t& eID) override;
    bool SetNOFSounds(unsigned int uiNOFSounds) override;

protected:
    void LoadSnd(const Vok_String& kPath, const SoundResource_t& eID, unsigned int uiFlags) override;
    void UnloadSnd(const SoundResource_t& eID) override;
};

#endif
