// Pieces the fuzz targets share: making before the first checked input what
// the framework makes on first use and keeps, serving the input as one file of
// a resource file image, and reading it with the XML or the binary stream
// reader active.
#ifndef FUZZHARNESS_H
#define FUZZHARNESS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardHeap.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "ManualTimer.h"
#include "ResourceImageBuilder.h"
#include "Vok_String.h"

namespace zvfuzz
{

// What the framework makes on its first use and keeps for the program's life,
// made here so that an input that is the first to reach it is not taken to
// have lost it, whichever paths the warm-up inputs took: the component manager
// and every component its getter makes when none is registered (the null
// display environment and the timer on the host's clock among them: a target
// that brings its own puts it in their place), the log with the register of
// iterators that its observer list makes when the first line is logged, the
// reader stack with its first capacity, and the file suffixes the two readers
// keep.
// Left out are the profiler, which needs the graphics wrapper that the targets
// register per input (the targets that reach it, through the main loop or the
// redraw, make it in every run), and the writer stack, which only a writer
// makes (the control resources target warms its own up).
inline void MakeFirstUseParts()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.GetGfxEnv();
    rkManager.GetAnimationHandler();
    rkManager.GetClipboard();
    rkManager.GetCommandHandler();
    rkManager.GetEventHandler();
    rkManager.GetFactoryManager();
    rkManager.GetGeneralResourceManager();
    rkManager.GetLocalisationHandler();
    rkManager.GetProperties();
    rkManager.GetResourceFileHandler();
    rkManager.GetResourceManager();
    rkManager.GetTimer();
    // A notification without a line, which the observers take as nothing.
    rkManager.GetTrace().NotifyObservers();
    CGUIStreamReaderXML kXml;
    CGUIStreamReaderBinary kBinary;
    kXml.GetFileSuffix();
    kBinary.GetFileSuffix();
}

// Makes the parts above in the board heap without the check. A target calls
// it from LLVMFuzzerInitialize after registering its own stand-ins (which the
// getters then find) and before its warm-up runs, so that these find the
// components as the checked inputs will, and make what the components
// themselves keep once used (the timer's, say, when an object goes).
inline void WarmUpFirstUse()
{
    BoardHeap::WarmUpWith(&MakeFirstUseParts);
}

// A timer on a clock the target sets, registered in place of the timer
// registered now (one a first use made on the host's clock), which goes.
inline zvtest::ManualTimer* NewManualTimer(unsigned int uiNow)
{
    CGUITimer::DeleteInstance();
    return new zvtest::ManualTimer(uiNow);
}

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
