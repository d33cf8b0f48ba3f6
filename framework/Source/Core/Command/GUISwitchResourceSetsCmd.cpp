/*
 * Command that loads a named set of resources of one type from a file when Do runs: images, fonts,
 * sounds, texts, properties or general resources. The resource type and set name are streamed
 * under the two tag constants defined here, which reader and writer share. Do builds the file
 * name, dispatches on the type to the matching loader, and logs any exception instead of passing
 * it on.
 */
#include "GUISwitchResourceSetsCmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUILocalisationHandler.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"

// Shared by ReadFromStream and WriteToStream, so the tag names used for reading and writing cannot
// drift apart.
const char* const CGUISwitchResourceSetsCmd::XMLTAG_RESOURCETYPE = "ResourceType";
const char* const CGUISwitchResourceSetsCmd::XMLTAG_RESOURCESETNAME = "ResourceSetName";

// Defaults to an image set with an empty name.
CGUISwitchResourceSetsCmd::CGUISwitchResourceSetsCmd() : CGUISwitchResourceSetsCmd(RT_IMAGE, Vok_String())
{
}

CGUISwitchResourceSetsCmd::CGUISwitchResourceSetsCmd(ResourceType_t eResourceType, Vok_String kResourceSetName)
    : CGUICommand(0, 0, true), m_eResourceType(eResourceType), m_kResourceSetName(kResourceSetName)
{
    m_kXMLTag = "GUISwitchResourceSetsCmd";
}

void CGUISwitchResourceSetsCmd::ReadFromStream()
{
    ReadStreamingHeader(SWITCHRESOURCESETS_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Only the low 8 bits are kept before the cast; for example, a stored 0x103 becomes 3.
    m_eResourceType = static_cast<ResourceType_t>(rkReader.ReadInt(XMLTAG_RESOURCETYPE) & 0xFF);
    m_kResourceSetName = rkReader.ReadString(XMLTAG_RESOURCESETNAME);
    CGUICommand::ReadFromStream();
}

void CGUISwitchResourceSetsCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_SWITCH_RESOURCESETS,
                         SWITCHRESOURCESETS_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(m_eResourceType, XMLTAG_RESOURCETYPE);
    rkWriter.WriteString(m_kResourceSetName, XMLTAG_RESOURCESETNAME);
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUISwitchResourceSetsCmd::Do()
{
    try
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUIResourceManager& rkResources = rkManager.GetResourceManager();
        Vok_String kFileName(m_kResourceSetName);
        // The stream reader's file suffix is appended unless the resource manager predicts
        // extensions itself. Text sets never get it, and the text case uses m_kResourceSetName in
        // any case.
        if (!rkResources.GetPredictResourceFileExtension() && (m_eResourceType != RT_TEXT))
        {
            CGUITrace::Log("DEBUG: ", "Adding default extension of StreamReader to resource-set.\n", "", "");
            kFileName += CGUIStreamReader::GetInstance().GetFileSuffix();
        }
        switch (m_eResourceType)
        {
        case RT_IMAGE:
            rkResources.RegisterImageResourcesFromFile(kFileName);
            // Images and fonts invalidate the whole GUI so that it is redrawn; sounds, texts,
            // properties and general resources do not.
            CGUI::GetInstance().InvalidateArea();
            break;
        case RT_FONTRES:
            rkResources.RegisterFontResourcesFromFile(kFileName);
            CGUI::GetInstance().InvalidateArea();
            break;
        case RT_SOUND:
            rkResources.RegisterSoundResourcesFromFile(kFileName);
            break;
        case RT_TEXT:
            rkManager.GetLocalisationHandler().LoadLocalisationFile(m_kResourceSetName);
            break;
        case RT_PROPERTY:
            rkManager.GetProperties().ReadGlobalPropertiesFromFile(kFileName);
            break;
        case RT_GENERAL:
            rkResources.RegisterGeneralResourcesFromFile(kFileName);
            break;
        // Unknown types load nothing.
        default:
            break;
        }
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "error occured during resource switch.\n", "Source/Core/Command/GUISwitchResourceSetsCmd",
                       Vok_String(116));
    }
}
