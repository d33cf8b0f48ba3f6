// The raster engine's graphics wrapper on the board's 1 MiB heap: the table of
// images a list's IDs ask for is one more table sized by the file. Runs with
// the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderXML.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "HeapExhaustion.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "Vok_Memory.h"

namespace
{

// A list whose IDs the manager's table can hold but, beside it, not the
// wrapper's: the wrapper keeps its count, the list's entry is ignored, and
// the log says what ran out.
TEST(GorvImagesHeapTest, AnImageTableTheHeapCannotHoldIsLogged)
{
    if (!zvtest::HeapExhaustion::UseRTOSHeap())
    {
        GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
    }
    {
        zvtest::HeapExhaustion kProbe;
        if (!kProbe.Exhaust())
        {
            GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
        }
    }
    std::vector<uint16_t> aus0(32 * 16);
    std::vector<uint16_t> aus1(32 * 16);
    CGfxEnvHost kEnv(32, 16, aus0.data(), aus1.data());
    ASSERT_TRUE(CGfxWrapGorv::CreateInstance(&kEnv));
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("images.xml", "<Images>\n<FileVersion>1</FileVersion>\n<IDofFirstImage>20000</IDofFirstImage>\n"
                               "<ImageCount>1</ImageCount>\n<Image>\n<ImagePath>a.png</ImagePath>\n"
                               "<Permanent>false</Permanent>\n<Comment></Comment>\n</Image>\n</Images>\n");
    const std::vector<uint8_t> aImage = kBuilder.Build();
    ASSERT_TRUE(pkFiles->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUIStreamReader* pkReader = new CGUIStreamReaderXML();
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    const unsigned int uiImages = rkGfx.GetNOFImages();

    const size_t tManagerTable = 20078 * sizeof(CGUIResourceManager::ImageEntry_t);
    {
        zvtest::LogCapture kLog;
        zvtest::HeapExhaustion kHeap;
        void* pvSpare = Vok_Malloc(tManagerTable + 16 * 1024);
        const bool bExhausted = kHeap.Exhaust();
        Vok_Free(pvSpare);
        const bool bResult = rkResources.RegisterImageResourcesFromFile("images.xml");
        kHeap.Release();
        ASSERT_TRUE(bExhausted);
        EXPECT_TRUE(bResult);
        EXPECT_EQ(1u, kLog.Count("ERROR: CGfxWrapGorv::SetNOFImagesImpl: Not enough memory for 20078 images.\n"))
            << kLog.All();
    }
    EXPECT_EQ(uiImages, rkGfx.GetNOFImages());

    delete pkReader;
    CGUIResourceManager::DeleteInstance();
    CGUIGeneralResourceManager::DeleteInstance();
    delete pkFiles;
    CGUIComponentManager::GetInstance().DeleteGfxWrap();
}

} // namespace
