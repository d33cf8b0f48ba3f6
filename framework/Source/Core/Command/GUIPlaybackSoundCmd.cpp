/*
 * Command that plays one sound and holds a request on that sound's resource for as long as it
 * keeps the ID. ReadFromStream releases the sound it held, reads the new ID, and then requests it.
 * The destructor releases whatever ID is held, and Do plays the sound only when a sound wrapper
 * exists. WriteToStream emits the fields in the order the reader expects.
 */
#include "GUIPlaybackSoundCmd.h"

#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "SndWrap.h"

CGUIPlaybackSoundCmd::CGUIPlaybackSoundCmd() : CGUICommand(0, 0, true), m_eID(DUMMY_SOUND)
{
    m_kXMLTag = "GUIPlaybackSoundCommand";
}

CGUIPlaybackSoundCmd::~CGUIPlaybackSoundCmd()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeSoundResource(m_eID);
    }
}

void CGUIPlaybackSoundCmd::ReadFromStream()
{
    ReadStreamingHeader(PLAYBACKSOUND_CMD_CLASS_VERSION, 0);
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.FreeSoundResource(m_eID);
    // Cleared before the read so that, if ReadSoundID throws, the destructor frees DUMMY_SOUND
    // rather than the ID already released above.
    m_eID = DUMMY_SOUND;
    m_eID = CGUIStreamReader::GetInstance().ReadSoundID("SoundID");
    CGUICommand::ReadFromStream();
    rkResources.RequestSoundResource(m_eID);
}

void CGUIPlaybackSoundCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_PLAYBACK_SOUND, PLAYBACKSOUND_CMD_CLASS_VERSION);
    CGUIStreamWriter::GetInstance().WriteSoundID(m_eID, "SoundID");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUIPlaybackSoundCmd::Do()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasSndWrap())
    {
        rkManager.GetSndWrap().PlaySnd(m_eID, 2);
    }
}
