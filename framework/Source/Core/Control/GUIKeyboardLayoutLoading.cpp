/*
 * Finds a keyboard layout resource's file and reads a layout file with an XML or binary stream
 * reader. RequestResource and FreeResource pair up around the use of a layout. ReadFile creates
 * the reader and runs the caller's CReadAction while the reader holds the file. It then closes the
 * file and deletes the reader on every path.
 */
#include "GUIKeyboardLayoutLoading.h"

#include <new>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFileSysWrap.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIKeyboardLayoutLoading";
}

namespace KeyboardLayoutLoading
{
// Returns false with the request already freed when the resource has no path; rkSuffix is set only
// on success, from the path's file suffix.
bool RequestResource(const GeneralResource_t& eLayout, Vok_String& rkSuffix)
{
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.RequestGeneralResource(eLayout);
    const Vok_String kPath = rkResources.GetGeneralResourcePath(eLayout);
    if (kPath.IsEmpty())
    {
        CGUITrace::Log("ERROR: ", "layout file not found!\n", kpcSource, Vok_String(__LINE__));
        rkResources.FreeGeneralResource(eLayout);
        return false;
    }
    rkSuffix = CGUIFileSysWrap::GetInstance().GetFileSuffix(kPath);
    return true;
}

// Gives back the request made by a successful RequestResource.
void FreeResource(const GeneralResource_t& eLayout)
{
    CGUIComponentManager::GetInstance().GetResourceManager().FreeGeneralResource(eLayout);
}

void ApplyInterpreter(const GeneralResource_t& eLayout, CGUIGeneralResourceInterpreter& rkInterpreter)
{
    CGUIComponentManager::GetInstance().GetGeneralResourceManager().ApplyInterpreter(eLayout, rkInterpreter);
}

bool ReadFile(Vok_File* pkFile, const Vok_String& kFileExtension, const char* pcClass, CReadAction& rkRead)
{
    CGUIStreamReader* pkReader = nullptr;
    try
    {
        // Only the exact extension "xml" picks the XML reader; every other extension, an empty one
        // included, gets the binary reader.
        if (kFileExtension == Vok_String("xml"))
        {
            pkReader = new (std::nothrow) CGUIStreamReaderXML;
        }
        else
        {
            pkReader = new (std::nothrow) CGUIStreamReaderBinary;
        }
    }
    catch (const CGUIException&)
    {
        // The reader stack could not take it (the reader has said so).
        pkReader = nullptr;
    }
    if (pkReader == nullptr)
    {
        // Without a reader nothing can be read: reported as a failed read.
        CGUITrace::Log("ERROR: ", Vok_String(pcClass) + "::LoadLayout: Could not read layout.", kpcSource,
                       Vok_String(__LINE__));
        if (CGUIComponentManager::GetInstance().HasResourceFileHandler())
        {
            CGUIComponentManager::GetInstance().GetResourceFileHandler().Close(pkFile);
        }
        return false;
    }
    bool bRead = false;
    // A null file is not read: the action does not run and false is returned.
    if (pkFile != nullptr)
    {
        pkReader->SetStreamingFile(pkFile);
        try
        {
            // bRead is set only after Read returns, so any exception out of it is logged below and
            // the result stays false.
            rkRead.Read();
            bRead = true;
        }
        catch (const CGUIStreamingException& rkException)
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String(pcClass) + "::LoadLayout: Caught a streaming exception." + rkException.Report(),
                           kpcSource, Vok_String(__LINE__));
        }
        catch (...)
        {
            CGUITrace::Log("ERROR: ", Vok_String(pcClass) + "::LoadLayout: Could not read layout.", kpcSource,
                           Vok_String(__LINE__));
        }
    }
    // The reader lets go of the file before the file handler closes it.
    pkReader->ResetStreamingFile();
    if (CGUIComponentManager::GetInstance().HasResourceFileHandler())
    {
        CGUIComponentManager::GetInstance().GetResourceFileHandler().Close(pkFile);
    }
    delete pkReader;
    return bRead;
}
} // namespace KeyboardLayoutLoading
