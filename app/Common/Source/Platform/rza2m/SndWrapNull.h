// The sound wrapper of a board without sound: plays nothing.
#ifndef SNDWRAPNULL_H
#define SNDWRAPNULL_H

#include "SndWrap.h"

class CSndWrapNull : public CSndWrap
{
public:
    CSndWrapNull();
    virtual ~CSndWrapNull();
    virtual unsigned char GetVolume();
    virtual bool PauseSnd(const SoundResource_t& eID);
    virtual bool PlaySnd(const SoundResource_t& eID, unsigned int uiRepeat);
    virtual bool ResumeSnd(const SoundResource_t& eID);
    virtual bool SetVolume(unsigned char ubVolume);
    virtual bool StopSnd(const SoundResource_t& eID);
    virtual bool SetNOFSounds(unsigned int uiNOFSounds);

protected:
    virtual void LoadSnd(const Vok_String& kPath, const SoundResource_t& eID, unsigned int uiFlags);
    virtual void UnloadSnd(const SoundResource_t& eID);
};

#endif
