// Data pool and resource list files on the board's 1 MiB heap. Their tables
// are sized by the file (up to 65,536 entries), which a tiny file with a high
// first ID turns into more than the heap holds: the load must end in its
// ERROR path with the pool or the lists as they were, and give every byte back.
// Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIGeneralResourceManager.h"
#include "GUIObject.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderXML.h"
#include "DataPoolConnector.h"
#include "HeapExhaustion.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StringText.h"
#include "Vok_Memory.h"

namespace
{

// The files found by fuzzing, as the fuzz targets read them (without their
// leading mode byte).
const char* const cpcHighDataPool = "<DataPool>\n<FileVersion>2</FileVersion>\n<IDofFirstEntry>65535</IDofFirstEntry>\n"
                                    "<NumberOfEntries>1</NumberOfEntries>\n";
const char* const cpcHighGeneralList = "<GeneralResources>\n<FileVersion>1</FileVersion>\n"
                                       "<IDofFirstResource>65500</IDofFirstResource>\n"
                                       "<ResourceCount>1</ResourceCount>\n";
const char* const cpcHighImageList = "<Images>\n<FileVersion>1</FileVersion>\n<IDofFirstImage>65400</IDofFirstImage>\n"
                                     "<ImageCount>1</ImageCount>\n";

class TableFilesHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        // new must reach the board's heap, or nothing here can be shown.
        zvtest::HeapExhaustion kProbe;
        if (!kProbe.Exhaust())
        {
            GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
        }
        kProbe.Release();
        m_pkGfx = new zvtest::RecordingGfxWrap(80, 48);
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        m_pkReader = new CGUIStreamReaderXML();
        CGUIDataPool::Init();
    }

    void TearDown() override
    {
        CGUIDataPool::DeInit();
        delete m_pkReader;
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        delete m_pkFiles;
        if (m_pkGfx != nullptr)
        {
            CGUIComponentManager::GetInstance().DeleteGfxWrap();
        }
    }

    // Serves the files as the resource file image.
    void Serve(const std::vector<std::pair<std::string, std::string>>& akFiles)
    {
        zvtest::ResourceImageBuilder kBuilder;
        for (const auto& rkFile : akFiles)
        {
            kBuilder.Add(rkFile.first, rkFile.second);
        }
        m_aImage = kBuilder.Build();
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    // The heap's free bytes that a load leaves behind: the load runs once
    // first, so that what the first use of a reader or a singleton keeps is not
    // counted, then again between the two measurements.
    template <typename Fn>
    long long BytesKeptBy(Fn fnLoad)
    {
        fnLoad();
        const long long llBefore = static_cast<long long>(Vok_GetFreeMemory());
        fnLoad();
        return llBefore - static_cast<long long>(Vok_GetFreeMemory());
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUIStreamReader* m_pkReader = nullptr;
    std::vector<uint8_t> m_aImage;
};

int Cell(int iID)
{
    CGUIValue kValue(-1);
    CGUIDataPool::Get(static_cast<DataPoolResource_t>(iID), kValue);
    return kValue.ToInt();
}

// A version 2 data pool file of three entries from ID 1 with the values 10, 20
// and 30; entry 2 is bound to the object ID 102.
std::string SmallDataPool()
{
    std::string kText = "<DataPool>\n<FileVersion>2</FileVersion>\n<IDofFirstEntry>1</IDofFirstEntry>\n"
                        "<NumberOfEntries>3</NumberOfEntries>\n";
    for (int iID = 1; iID <= 3; ++iID)
    {
        kText += "<DataPoolEntry>\n<NumberOfObservers>" + std::string((iID == 2) ? "1" : "0") +
                 "</NumberOfObservers>\n<Observers>\n";
        if (iID == 2)
        {
            kText += "<ObserverObjectID>102</ObserverObjectID>\n";
        }
        kText += "</Observers>\n<ClassVersion>2</ClassVersion>\n<PropertyType>" +
                 std::to_string(CGUIValue::VOK_INT) + "</PropertyType>\n<PropertyValue>" + std::to_string(10 * iID) +
                 "</PropertyValue>\n</DataPoolEntry>\n";
    }
    return kText + "</DataPool>\n";
}

TEST_F(TableFilesHeapTest, ADataPoolTableTheHeapCannotHoldLeavesThePoolAsItWas)
{
    Serve({{"small.xml", SmallDataPool()}, {"high.xml", cpcHighDataPool}});
    CGUIDataPool::ReadDataPoolFromFile("small.xml");
    ASSERT_EQ(4u, CGUIDataPool::GetNOFDataPoolResources());
    ASSERT_EQ(3u, CGUIDataPool::GetNumberOfPendingNotifications());

    {
        zvtest::LogCapture kLog;
        CGUIDataPool::ReadDataPoolFromFile("high.xml");
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIDataPool::ReadDataPoolFromFile: Not enough memory for 65536 entries.\n"))
            << kLog.All();
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception."))
            << kLog.All();
    }
    // The table, the values, the queue and the bindings of the file read
    // before.
    EXPECT_EQ(4u, CGUIDataPool::GetNOFDataPoolResources());
    EXPECT_EQ(10, Cell(1));
    EXPECT_EQ(30, Cell(3));
    EXPECT_EQ(3u, CGUIDataPool::GetNumberOfPendingNotifications());
    CGUIObject* pkBound = new CGUIObject(nullptr, 0.0f, 0.0f, 1.0f, 1.0f, static_cast<ObjectHandle_t>(102));
    EXPECT_EQ(1u, pkBound->GetDataPoolConnector()->GetSubjectList().GetQuantity()) << "still bound to entry 2";
    delete pkBound;

    EXPECT_EQ(0, BytesKeptBy([] { CGUIDataPool::ReadDataPoolFromFile("high.xml"); }));
    // The pool goes on.
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(3), CGUIValue(7));
    EXPECT_EQ(7, Cell(3));
}

// A binding for which the heap has no record is dropped: the registration
// neither throws nor leaves a half-made record.
TEST_F(TableFilesHeapTest, ABindingTheHeapCannotRecordIsDropped)
{
    zvtest::HeapExhaustion kHeap;
    ASSERT_TRUE(kHeap.Exhaust());
    bool bThrown = false;
    try
    {
        CGUIDataPool::AutoRegister(static_cast<DataPoolResource_t>(1), static_cast<ObjectHandle_t>(102));
    }
    catch (...)
    {
        bThrown = true;
    }
    kHeap.Release();
    EXPECT_FALSE(bThrown);
    CGUIObject* pkObject = new CGUIObject(nullptr, 0.0f, 0.0f, 1.0f, 1.0f, static_cast<ObjectHandle_t>(102));
    EXPECT_EQ(0u, pkObject->GetDataPoolConnector()->GetSubjectList().GetQuantity());
    delete pkObject;
}

// A table the heap holds, for a file that ends before its first entry: the
// read fails, the table its header asked for stays and is usable, and reading
// the file again keeps no further byte.
TEST_F(TableFilesHeapTest, AFailedDataPoolReadKeepsTheTableItsHeaderAskedFor)
{
    Serve({{"cut.xml", "<DataPool>\n<FileVersion>2</FileVersion>\n<IDofFirstEntry>1000</IDofFirstEntry>\n"
                       "<NumberOfEntries>1</NumberOfEntries>\n"}});
    {
        zvtest::LogCapture kLog;
        CGUIDataPool::ReadDataPoolFromFile("cut.xml");
        EXPECT_EQ(0u, kLog.Count("Not enough memory")) << kLog.All();
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception."))
            << kLog.All();
    }
    EXPECT_EQ(1001u, CGUIDataPool::GetNOFDataPoolResources());
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(1000), CGUIValue(7));
    EXPECT_EQ(7, Cell(1000));
    EXPECT_EQ(0, BytesKeptBy([] { CGUIDataPool::ReadDataPoolFromFile("cut.xml"); }));
}

TEST_F(TableFilesHeapTest, ResourceListsTheHeapCannotHoldLeaveTheListsAsTheyWere)
{
    // A list whose own table would fit while the general resource manager's
    // table for the same IDs would not.
    const std::string kOwnerTooLarge = "<GeneralResources>\n<FileVersion>1</FileVersion>\n"
                                       "<IDofFirstResource>30000</IDofFirstResource>\n"
                                       "<ResourceCount>1</ResourceCount>\n";
    Serve({{"general.xml", cpcHighGeneralList}, {"images.xml", cpcHighImageList}, {"owner.xml", kOwnerTooLarge}});
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    CGUIGeneralResourceManager& rkGeneral = CGUIComponentManager::GetInstance().GetGeneralResourceManager();
    rkResources.RegisterGeneralResource("kept.dat", KBD_LAYOUT_GERMAN, false);
    const unsigned int uiImages = m_pkGfx->GetNOFImages();
    // Half the heap is in use, as while dialogs are shown: then the manager's
    // own table of 65,536 entries fits on neither word size, also where the
    // owner's count is fixed (this wrapper's, which refuses with warnings).
    void* const pvInUse = Vok_Malloc(Vok_GetFreeMemory() - 512 * 1024);
    ASSERT_NE(nullptr, pvInUse);

    struct Case
    {
        const char* pcFile;
        bool bImages;
        const char* pcError;
    };
    const Case akCases[] = {
        {"general.xml", false,
         "ERROR: CGUIResourceManager::RegisterGeneralResourcesFromFile: Could not grow the tables to 65505 entries.\n"},
        {"images.xml", true,
         "ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Could not grow the tables to 65478 entries.\n"},
        {"owner.xml", false,
         "ERROR: CGUIResourceManager::RegisterGeneralResourcesFromFile: Could not grow the tables to 30005 entries.\n"},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcFile);
        const auto fnLoad = [&rkResources, &rkCase] {
            if (rkCase.bImages)
            {
                EXPECT_TRUE(rkResources.RegisterImageResourcesFromFile(rkCase.pcFile));
            }
            else
            {
                EXPECT_TRUE(rkResources.RegisterGeneralResourcesFromFile(rkCase.pcFile));
            }
        };
        {
            zvtest::LogCapture kLog;
            fnLoad();
            EXPECT_EQ(1u, kLog.Count(rkCase.pcError)) << kLog.All();
            EXPECT_EQ(1u, kLog.Count("Caught a streaming exception.")) << kLog.All();
        }
        EXPECT_EQ(5u, rkGeneral.GetNOFResources());
        EXPECT_EQ(uiImages, m_pkGfx->GetNOFImages());
        EXPECT_EQ("kept.dat", zvtest::Utf8(rkResources.GetGeneralResourcePath(KBD_LAYOUT_GERMAN)));
        EXPECT_EQ(0, BytesKeptBy(fnLoad));
    }
    Vok_Free(pvInUse);
}

} // namespace
