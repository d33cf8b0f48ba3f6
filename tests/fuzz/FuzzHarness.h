// Pieces the fuzz targets share: serving the input as one file of a resource
// file image, and reading it with the XML or the binary stream reader active.
#ifndef FUZZHARNESS_H
#define FUZZHARNESS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "ResourceImageBuilder.h"
#include "Vok_String.h"

namespace zvfuzz
{

// A resource file image (version 2, names without padding) holding uiSize
// bytes at pubFile as the one file acName. A target makes it before it opens
// its board heap scope: the image stands for the board's flash.
inline std::vector<uint8_t> InputSegment(const char* acName, const uint8_t* pubFile, size_t uiSize)
{
    zvtest::ResourceImageBuilder kBuilder(2, 1);
    kBuilder.Add(acName, std::vector<uint8_t>(pubFile, pubFile + uiSize));
    return kBuilder.Build();
}

// Creates the resource file handler and hands it the image, which must stay
// while the server lives; deletes the handler when it goes.
class ResourceFileServer
{
public:
    explicit ResourceFileServer(const std::vector<uint8_t>& aImage)
    {
        CGUIResourceFileHandler::CreateInstance();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        m_pkHandler->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size()));
    }
    ~ResourceFileServer() { delete m_pkHandler; }

    ResourceFileServer(const ResourceFileServer&) = delete;
    ResourceFileServer& operator=(const ResourceFileServer&) = delete;

private:
    CGUIResourceFileHandler* m_pkHandler;
};

// Runs fnRead with the binary stream reader active when bBinary is set, the XML
// one otherwise. A CGUIException is the input's fault and ends the read quietly.
template <typename Fn>
void ReadWith(bool bBinary, Fn fnRead)
{
    CGUIStreamReaderXML kXml;
    CGUIStreamReaderBinary kBinary;
    // The newest reader is the active one.
    CGUIStreamReader* pkReader = bBinary ? kBinary.Clone() : kXml.Clone();
    try
    {
        fnRead();
    }
    catch (const CGUIException&)
    {
    }
    delete pkReader;
}

} // namespace zvfuzz

#endif
