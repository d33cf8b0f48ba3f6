// Loads the input as a dialog file through the factory chain with the standard
// factory. The first byte chooses the XML (bit 0 clear) or the binary reader
// and, by bit 1, whether corrupted objects are skipped; the rest is the file,
// served from a resource file image made around it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "Vok_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x4000) return 0;
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("d", std::vector<uint8_t>(data + 1, data + size));
    const std::vector<uint8_t> aImage = kBuilder.Build();

    // Objects attached to a parent invalidate through the graphics wrapper.
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    (void)pkGfx;
    CGUIResourceFileHandler::CreateInstance();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceFileHandler* pkHandler = &rkManager.GetResourceFileHandler();
    pkHandler->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size()));
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& rkFactories = rkManager.GetFactoryManager();
    rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
    rkFactories.SetSkipCorruptedData((data[0] & 2) != 0);
    {
        CGUIStreamReaderXML kXml;
        CGUIStreamReaderBinary kBinary;
        // The newest reader is the active one.
        CGUIStreamReader* pkReader = ((data[0] & 1) == 0) ? kXml.Clone() : kBinary.Clone();
        try
        {
            delete rkFactories.LoadDialogFromFile(Vok_String("d"));
        }
        catch (const CGUIException&)
        {
        }
        delete pkReader;
    }
    CGUIFactoryManager::DeleteInstance();
    delete pkHandler;
    CGUIProperties::DeleteInstance();
    rkManager.DeleteGfxWrap();
    return 0;
}
