// Base of the sound wrapper: plays, pauses and stops sounds by ID and loads
// them by path for the resource manager.
#ifndef SNDWRAP_H
#define SNDWRAP_H

#include "GUISoundResource.h"
#include "Vok_Types.h"

class Vok_String;

class CSndWrap
{
    friend class CGUIComponentManager;
    friend class CGUIResourceManager;

public:
    // Has the component manager delete the sound wrapper.
    static void DeleteInstance();

    virtual unsigned char GetVolume() = 0;
    virtual bool PauseSnd(const SoundResource_t& eID) = 0;
    virtual bool PlaySnd(const SoundResource_t& eID, unsigned int uiRepeat) = 0;
    virtual bool ResumeSnd(const SoundResource_t& eID) = 0;
    virtual bool SetVolume(unsigned char ubVolume) = 0;
    virtual bool StopSnd(const SoundResource_t& eID) = 0;
    // The number of sound IDs; an ID is in range below it.
    virtual unsigned int GetNOFSounds();

protected:
    CSndWrap();
    virtual ~CSndWrap();

    // The base's table is fixed: two WARNING lines and false.
    virtual bool SetNOFSounds(unsigned int uiNOFSounds);
    virtual void LoadSnd(const Vok_String& kPath, const SoundResource_t& eID, unsigned int uiFlags) = 0;
    virtual void UnloadSnd(const SoundResource_t& eID) = 0;

    unsigned int m_uiNOFSounds;

private:
    CSndWrap(const CSndWrap&);
    CSndWrap& operator=(const CSndWrap&);
};

#endif
