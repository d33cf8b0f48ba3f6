/*
 * Sound wrapper whose number of sounds is fixed to cuiNOFSoundResources at construction; the count
 * can be read, but any request to change it is logged as two warnings and refused with false.
 */
#include "SndWrap.h"

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "Vok_String.h"

void CSndWrap::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteSndWrap();
}

CSndWrap::CSndWrap() : m_uiNOFSounds(cuiNOFSoundResources)
{
}

CSndWrap::~CSndWrap()
{
}

unsigned int CSndWrap::GetNOFSounds()
{
    return m_uiNOFSounds;
}

bool CSndWrap::SetNOFSounds(unsigned int uiNOFSounds)
{
    CGUITrace::Log("WARNING: ", " Total number of sounds is fix for this SndWrapper. \n", "", "");
    CGUITrace::Log("WARNING: ",
                   Vok_String(" Request for a total of ") + Vok_String(uiNOFSounds) + " sounds has been ignored. \n",
                   "", "");
    return false;
}
