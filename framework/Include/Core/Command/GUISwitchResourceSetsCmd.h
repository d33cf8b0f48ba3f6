// Switches a resource set (images, fonts, sounds, language, global
// properties or general resources) at run time.
#ifndef GUISWITCHRESOURCESETSCMD_H
#define GUISWITCHRESOURCESETSCMD_H

#include "GUICommand.h"

class CGUISwitchResourceSetsCmd : public CGUICommand
{
public:
    enum ResourceType_t : Vok_UByte
    {
        RT_IMAGE = 0,
        RT_FONTRES = 1,
        RT_SOUND = 2,
        RT_TEXT = 3,
        RT_PROPERTY = 4,
        RT_GENERAL = 5
    };

    static constexpr unsigned SWITCHRESOURCESETS_CMD_CLASS_VERSION = 1;
    // "ResourceType", "ResourceSetName"
    static const char* const XMLTAG_RESOURCETYPE;
    static const char* const XMLTAG_RESOURCESETNAME;

    CGUISwitchResourceSetsCmd();
    CGUISwitchResourceSetsCmd(ResourceType_t eResourceType, Vok_String kResourceSetName);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

private:
    ResourceType_t m_eResourceType;
    Vok_String m_kResourceSetName;
};

#endif
