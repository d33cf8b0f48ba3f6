// Data pool and resource list files on the board's 1 MiB heap. Their tables
// are sized by the file (up to 65,536 entries), which a tiny file with a high
// first ID turns into more than the heap holds: the load must end in its
// ERROR path with the pool or the lists as they were, and give every byte back.
// Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIGeneralResourceManager.h"
#include "GUIObject.h"
#include "GUIRefCntPtr.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUITrace.h"
#include "DataPoolConnector.h"
#include "FixedRecord.h"
#include "HeapCutTest.h"
#include "LogCapture.h"
#include "LogLinesSeen.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "ResourceListWriter.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_File.h"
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

class TableFilesHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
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
        std::vector<std::pair<std::string, std::vector<uint8_t>>> akBytes;
        for (const auto& rkFile : akFiles)
        {
            akBytes.emplace_back(rkFile.first, std::vector<uint8_t>(rkFile.second.begin(), rkFile.second.end()));
        }
        Serve(akBytes);
    }
    void Serve(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& akFiles)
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

    // The XML reader keeps the name of the last tag it read, a text on the
    // heap, until it reads the next one, so where a read stopped shows in the
    // heap: these are the bytes a copy of that name takes.
    static long long LastTagBytes()
    {
        const Vok_String kTag = CGUIStreamReader::GetInstance().GetLastReadTag();
        const long long llBefore = static_cast<long long>(Vok_GetFreeMemory());
        Vok_String* pkCopy = new Vok_String(kTag);
        const long long llBytes = llBefore - static_cast<long long>(Vok_GetFreeMemory());
        delete pkCopy;
        return llBytes;
    }

    // Reads (fnRead) with the heap cut to every size from a little more than
    // a whole read takes down to what still opens a file: each must leave the
    // later state (fnIsLater of fnState) with llCost bytes kept, or the
    // earlier state (fnIsEarlier) with the heap as it was (llBefore free
    // bytes), apart from the reader's last tag; fnReset goes back to the
    // earlier state. Wrong outcomes are tallied in memory reserved beforehand,
    // so that they do not count as bytes a later read kept.
    template <typename Read, typename State, typename IsLater, typename IsEarlier, typename Reset>
    void ExpectWholeOrAsItWas(long long llBefore, long long llCost, Read fnRead, State fnState, IsLater fnIsLater,
                              IsEarlier fnIsEarlier, Reset fnReset)
    {
        fnReset();
        const long long llTagBefore = LastTagBytes();
        size_t tWhole = 0;
        size_t tAsItWas = 0;
        size_t tMixed = 0;
        size_t tBytesOff = 0;
        char acFirstWrong[256] = "";
        for (long long llBytes = llCost + 2048; llBytes > 512;)
        {
            llBytes -= 16;
            Leave(static_cast<size_t>(llBytes));
            try
            {
                fnRead();
            }
            catch (const CGUIException&)
            {
                // A list file the heap cannot open is thrown to the caller.
            }
            m_kHeap.Release();
            ASSERT_TRUE(m_bExhausted);
            const long long llKept =
                llBefore - static_cast<long long>(Vok_GetFreeMemory()) - (LastTagBytes() - llTagBefore);
            const std::vector<std::string> akState = fnState();
            const bool bLater = fnIsLater(akState);
            const bool bEarlier = fnIsEarlier(akState);
            if (bLater && (llKept == llCost))
            {
                ++tWhole;
            }
            else if (bEarlier && (llKept == 0))
            {
                ++tAsItWas;
            }
            else
            {
                if ((tMixed + tBytesOff) == 0)
                {
                    std::snprintf(acFirstWrong, sizeof(acFirstWrong), "%lld: %lld of %lld bytes kept, first entry '%s'",
                                  llBytes, llKept, llCost, akState.empty() ? "" : akState[0].c_str());
                }
                ++((bLater || bEarlier) ? tBytesOff : tMixed);
            }
            fnReset();
        }
        EXPECT_NE(0u, tWhole);
        EXPECT_NE(0u, tAsItWas);
        EXPECT_EQ(0u, tMixed + tBytesOff) << tMixed << " reads left a mix of entries (or, for images, of bytes), "
                                          << tBytesOff << " the new or the earlier list with other bytes kept; "
                                          << "the first with " << acFirstWrong;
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

struct PoolText
{
    int iID;
    unsigned int uiX;
    unsigned int uiY;
    std::string kText;
};

std::string CellText(const PoolText& rkText)
{
    CGUIValue kValue;
    CGUIDataPool::Get(static_cast<DataPoolResource_t>(rkText.iID), kValue, rkText.uiX, rkText.uiY);
    return (kValue.GetType() == CGUIValue::VOK_STRING) ? zvtest::Utf8(kValue.ToString()) : "(not a text)";
}

void Entry(zvtest::StreamBuilder& rkB, int iVersion, const std::vector<std::string>& akTexts, unsigned int uiColumns)
{
    rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers").CommentTag("/Observers");
    if (iVersion == 3)
    {
        rkB.UInt("RowCount", static_cast<uint32_t>(akTexts.size() / uiColumns)).UInt("ColumnCount", uiColumns);
    }
    for (const std::string& rkText : akTexts)
    {
        rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_STRING).String("PropertyValue", rkText);
    }
    rkB.CommentTag("/DataPoolEntry");
}

// The short texts of a 12 x 12 matrix in entry 2, whose cells take more of the
// heap than their texts.
std::vector<PoolText> ShortTextMatrix()
{
    std::vector<PoolText> akTexts;
    for (unsigned int uiY = 0; uiY < 12; ++uiY)
    {
        for (unsigned int uiX = 0; uiX < 12; ++uiX)
        {
            akTexts.push_back({2, uiX, uiY, "cell " + std::to_string(uiX) + std::to_string(uiY)});
        }
    }
    return akTexts;
}

// The value texts of a data pool file, read with the heap cut down to every
// size from plenty to nothing, so that the allocations of the read are refused
// in turn: the text read, its copy into the value, the entry's copy and, over
// a text, the copies the comparison with it makes; in a matrix, its cells and
// each cell's texts.
// Each read gives every text whole, or ends in an error the data pool logs
// (the streaming error) or throws to the caller, before the integer of the
// file's last entry; never an entry without its text, read on as if whole.
TEST_F(TableFilesHeapTest, ADataPoolTextTheHeapCannotCopyEndsTheRead)
{
    const std::string kText = "the value text of an entry, " + std::string(1000, 't');
    struct Case
    {
        const char* pcName;
        int iVersion;
        int iFirst;
        std::vector<PoolText> akTexts;
        unsigned int uiColumns;
    };
    const Case akCases[] = {
        {"one text", 2, 2, {{2, 0, 0, kText}}, 1},
        // A text over the text that entry 1 keeps across the read's reset.
        {"a text over a text", 2, 1, {{1, 0, 0, kText + " (new)"}}, 1},
        {"a matrix of texts", 3, 2,
         {{2, 0, 0, kText + " 00"}, {2, 1, 0, kText + " 10"}, {2, 0, 1, kText + " 01"}, {2, 1, 1, kText + " 11"}},
         2},
        // The matrix itself the heap may not hold.
        {"a matrix of short texts", 3, 2, ShortTextMatrix(), 12},
    };
    for (const Case& rkCase : akCases)
    {
        for (const bool bBinary : {false, true})
        {
            SCOPED_TRACE(std::string(rkCase.pcName) + (bBinary ? ", binary" : ", XML"));
            zvtest::XmlStreamBuilder kXml;
            zvtest::BinaryStreamBuilder kBin;
            zvtest::StreamBuilder& rkB = bBinary ? static_cast<zvtest::StreamBuilder&>(kBin) : kXml;
            rkB.FileHeader("DataPool", static_cast<uint16_t>(rkCase.iVersion));
            rkB.Int("IDofFirstEntry", rkCase.iFirst).Int("NumberOfEntries", 2);
            std::vector<std::string> akTexts;
            for (const PoolText& rkText : rkCase.akTexts)
            {
                akTexts.push_back(rkText.kText);
            }
            Entry(rkB, rkCase.iVersion, akTexts, rkCase.uiColumns);
            // The last entry's integer tells that the read went past the texts.
            const DataPoolResource_t eLast = static_cast<DataPoolResource_t>(rkCase.iFirst + 1);
            rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers");
            rkB.CommentTag("/Observers");
            if (rkCase.iVersion == 3)
            {
                rkB.UInt("RowCount", 1).UInt("ColumnCount", 1);
            }
            rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT).Int("PropertyValue", 7);
            rkB.CommentTag("/DataPoolEntry").CommentTag("/DataPool");
            const std::vector<uint8_t> aFile = rkB.Bytes();
            Serve({{"pool", std::string(aFile.begin(), aFile.end())}});
            const std::unique_ptr<CGUIStreamReader> pkReader(
                bBinary ? static_cast<CGUIStreamReader*>(new CGUIStreamReaderBinary()) : new CGUIStreamReaderXML());

            // Each read starts from the pool of a board that has read no file
            // yet: what a former read made is not there to be freed.
            const auto fnRead = [&](size_t tBytes, bool& rbThrown) {
                CGUIDataPool::Clear();
                CGUIDataPool::Set(static_cast<DataPoolResource_t>(1), CGUIValue("the former text of entry 1"));
                Leave(tBytes);
                rbThrown = false;
                try
                {
                    CGUIDataPool::ReadDataPoolFromFile("pool");
                }
                catch (const CGUIException&)
                {
                    rbThrown = true;
                }
                m_kHeap.Release();
            };
            const auto fnWhole = [&rkCase, eLast] {
                for (const PoolText& rkText : rkCase.akTexts)
                {
                    if (CellText(rkText) != rkText.kText)
                    {
                        return false;
                    }
                }
                return Cell(eLast) == 7;
            };

            const size_t ctPlenty = 32 * 1024;
            bool bThrown = false;
            fnRead(ctPlenty, bThrown);
            ASSERT_TRUE(m_bExhausted);
            ASSERT_FALSE(bThrown);
            ASSERT_TRUE(fnWhole());

            size_t tWhole = 0;
            size_t tEnded = 0;
            std::vector<std::string> akWrong;
            for (size_t tBytes = ctPlenty; tBytes > 0;)
            {
                tBytes -= 16;
                zvtest::ErrorLineSeen kSeen("framework/Source/Core/GUIDataPool(");
                fnRead(tBytes, bThrown);
                if (fnWhole())
                {
                    ++tWhole;
                }
                else if (bThrown || ((Cell(eLast) != 7) && kSeen.m_bSeen))
                {
                    ++tEnded;
                }
                else
                {
                    akWrong.push_back(std::to_string(tBytes) + ": '" + CellText(rkCase.akTexts.back()) + "'" +
                                      ((Cell(eLast) == 7) ? ", read on" : ", no error logged"));
                }
            }
            EXPECT_NE(0u, tWhole);
            EXPECT_NE(0u, tEnded);
            EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " reads lost a text, the first with " << akWrong[0];
            m_pkFiles->UnloadResourceFile();
        }
    }
}

// The cells (0, 0) to (2, 2) of an entry as Get gives them (a cell outside
// the matrix gives the first cell), so that the texts and the matrix's size
// show alike.
std::vector<std::string> Cells(int iID)
{
    std::vector<std::string> akCells;
    for (unsigned int uiY = 0; uiY < 3; ++uiY)
    {
        for (unsigned int uiX = 0; uiX < 3; ++uiX)
        {
            CGUIValue kValue;
            CGUIDataPool::Get(static_cast<DataPoolResource_t>(iID), kValue, uiX, uiY);
            akCells.push_back((kValue.GetType() == CGUIValue::VOK_STRING) ? zvtest::Utf8(kValue.ToString())
                                                                           : "(int) " + std::to_string(kValue.ToInt()));
        }
    }
    return akCells;
}

// An entry's 2 x 2 matrix of texts resized with its cells kept, with the heap
// cut down to every size, so that the new matrix and each cell's copy are
// refused in turn: the entry is resized with every kept text whole, or stays
// as it was with the resize's ERROR; never a kept cell left empty. The texts
// come from the application's Set or from a data pool file, and the matrix
// grows or shrinks.
TEST_F(TableFilesHeapTest, APreservingResizeTheHeapCannotCopyLeavesTheEntryAsItWas)
{
    const std::string kText = "the text of a cell, " + std::string(300, 'c');
    const std::vector<std::string> akTexts = {kText + " 00", kText + " 10", kText + " 01", kText + " 11"};
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("DataPool", 3).Int("IDofFirstEntry", 1).Int("NumberOfEntries", 1);
    Entry(kXml, 3, akTexts, 2);
    kXml.CommentTag("/DataPool");
    const std::vector<uint8_t> aFile = kXml.Bytes();
    Serve({{"pool", std::string(aFile.begin(), aFile.end())}});
    const DataPoolResource_t eID = static_cast<DataPoolResource_t>(1);

    for (const bool bFromFile : {false, true})
    {
        for (const bool bGrow : {true, false})
        {
            SCOPED_TRACE(std::string(bFromFile ? "texts from a file" : "texts set by the application") +
                         (bGrow ? ", growing to 3 x 3" : ", shrinking to 1 x 2"));
            const auto fnReset = [bFromFile, &akTexts] {
                const DataPoolResource_t eID = static_cast<DataPoolResource_t>(1);
                CGUIDataPool::Clear();
                if (bFromFile)
                {
                    CGUIDataPool::ReadDataPoolFromFile("pool");
                    return;
                }
                CGUIDataPool::SetQuantity(eID, 2, 2, false);
                for (unsigned int i = 0; i < 4; ++i)
                {
                    CGUIDataPool::Set(eID, CGUIValue(akTexts[i].c_str()), i % 2, i / 2);
                }
            };
            const unsigned int uiColumns = bGrow ? 3 : 1;
            const unsigned int uiRows = bGrow ? 3 : 2;

            fnReset();
            const std::vector<std::string> akBefore = Cells(1);
            ASSERT_EQ(akTexts[3], akBefore[4]);
            CGUIDataPool::SetQuantity(eID, uiColumns, uiRows, true);
            const std::vector<std::string> akResized = Cells(1);
            ASSERT_NE(akBefore, akResized);
            ASSERT_EQ(akTexts[2], akResized[3]);

            size_t tResized = 0;
            size_t tAsItWas = 0;
            std::vector<std::string> akWrong;
            for (size_t tBytes = 4 * 1024; tBytes > 0;)
            {
                tBytes -= 16;
                fnReset();
                zvtest::ErrorLineSeen kSeen("framework/Source/Core/DataPoolEntry(");
                Leave(tBytes);
                CGUIDataPool::SetQuantity(eID, uiColumns, uiRows, true);
                m_kHeap.Release();
                ASSERT_TRUE(m_bExhausted);
                const std::vector<std::string> akCells = Cells(1);
                if (akCells == akResized)
                {
                    ++tResized;
                }
                else if ((akCells == akBefore) && kSeen.m_bSeen)
                {
                    ++tAsItWas;
                }
                else
                {
                    size_t tLost = 0;
                    for (const std::string& rkCell : akCells)
                    {
                        tLost += rkCell.empty() ? 1 : 0;
                    }
                    akWrong.push_back(std::to_string(tBytes) + ": " + std::to_string(tLost) + " empty cells" +
                                      (kSeen.m_bSeen ? "" : ", no error logged"));
                }
            }
            EXPECT_NE(0u, tResized);
            EXPECT_NE(0u, tAsItWas);
            EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong resizes, the first with " << akWrong[0];
        }
    }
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

// A list of iCount entries from iFirst; the paths are long, as a set's paths
// with folders are, so that the entries take a good part of a small heap.
std::string ResourceList(const std::string& kKind, int iFirst, int iCount, const std::string& kPathStem, int iSize,
                         int iStyle, bool bPermanent)
{
    const bool bFonts = (kKind == "Fonts");
    const std::string kEntry = bFonts ? "Font" : "Image";
    std::string kText = "<" + kKind + ">\n<FileVersion>1</FileVersion>\n<IDof" + (bFonts ? "FirstFont" : "FirstImage") +
                        ">" + std::to_string(iFirst) + "</IDof" + (bFonts ? "FirstFont" : "FirstImage") + ">\n<" +
                        kEntry + "Count>" + std::to_string(iCount) + "</" + kEntry + "Count>\n";
    for (int i = 0; i < iCount; ++i)
    {
        kText += "<" + kEntry + ">\n<" + kEntry + "Path>" + kPathStem + std::to_string(iFirst + i) + "_" +
                 std::string(40, 'p') + (bFonts ? ".ttf" : ".png") + "</" + kEntry + "Path>\n";
        if (bFonts)
        {
            kText += "<FontSize>" + std::to_string(iSize) + "</FontSize>\n<FontStyle>" + std::to_string(iStyle) +
                     "</FontStyle>\n";
        }
        kText += std::string("<Permanent>") + (bPermanent ? "true" : "false") + "</Permanent>\n<Comment></Comment>\n</" +
                 kEntry + ">\n";
    }
    return kText + "</" + kKind + ">\n";
}

long long FreeBytes()
{
    return static_cast<long long>(Vok_GetFreeMemory());
}

// A list read on a cut heap: a list file the heap cannot open is thrown to the
// caller, which counts as a read that registered nothing.
template <typename Fn>
void ReadCut(Fn fnRead)
{
    try
    {
        fnRead();
    }
    catch (const CGUIException&)
    {
    }
}

// An image list whose entries' paths the heap runs out of, as a list filled
// up to a high first ID does on the board. Cut to every size, each read
// registers every entry or, ending on the value text or on the path the heap
// cannot hold, gives back all it registered: the heap is back to the byte.
TEST_F(TableFilesHeapTest, AnImageListTheHeapCannotFinishGivesBackItsEntries)
{
    // The built-in image IDs: this wrapper's count of images is fixed.
    Serve({{"images.xml", ResourceList("Images", -77, 40, "images/dialogs/entry_", 0, 0, false)}});
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    const auto fnForget = [&rkResources] {
        rkResources.DeInit();
        rkResources.Init();
    };
    // The first read makes what the reader keeps.
    ASSERT_TRUE(rkResources.RegisterImageResourcesFromFile("images.xml"));
    const long long llFull = FreeBytes();
    fnForget();
    const long long llCost = FreeBytes() - llFull;
    ASSERT_GT(llCost, 40 * 100);

    // Half the entries fit: the read says which entry the heap could not hold.
    // The lines are counted as they come, since the heap is cut meanwhile.
    {
        zvtest::LinesHolding kEntry("CGUIResourceManager::RegisterImageResourcesFromFile: Not enough memory for "
                                    "the entry of ID -");
        zvtest::LinesHolding kTakenBack("; the entries of this read are taken back.\n");
        zvtest::LinesHolding kCaught("ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Caught a "
                                     "streaming exception.Problem encountered while streaming file images.xml");
        Leave(static_cast<size_t>(llCost / 2));
        rkResources.RegisterImageResourcesFromFile("images.xml");
        m_kHeap.Release();
        // The line comes right after the refused allocation, so the log may
        // put its note on the heap between the level and the text.
        EXPECT_EQ(1u, kEntry.m_uiCount);
        EXPECT_EQ(1u, kTakenBack.m_uiCount);
        EXPECT_EQ(1u, kCaught.m_uiCount);
    }
    fnForget();

    const long long llBefore = FreeBytes();

    size_t tWhole = 0;
    size_t tTakenBack = 0;
    std::vector<std::string> akWrong;
    // Down to a heap that still opens the file.
    for (long long llBytes = llCost + 2048; llBytes > 512;)
    {
        llBytes -= 16;
        Leave(static_cast<size_t>(llBytes));
        ReadCut([&rkResources] { rkResources.RegisterImageResourcesFromFile("images.xml"); });
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        const long long llKept = llBefore - FreeBytes();
        if (llKept == llCost)
        {
            ++tWhole;
        }
        else if (llKept == 0)
        {
            ++tTakenBack;
        }
        else
        {
            akWrong.push_back(std::to_string(llBytes) + ": " + std::to_string(llKept) + " bytes kept");
        }
        fnForget();
    }
    EXPECT_NE(0u, tWhole);
    EXPECT_NE(0u, tTakenBack);
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " reads kept part of the list, the first with " << akWrong[0];
}

// Path, size and style of the fonts from iFirst on, one text per font.
std::vector<std::string> Fonts(CGUIResourceManager& rkResources, int iFirst, int iCount)
{
    std::vector<std::string> akFonts;
    for (int iID = iFirst; iID < iFirst + iCount; ++iID)
    {
        const FontResource_t eID = static_cast<FontResource_t>(iID);
        akFonts.push_back(zvtest::Utf8(rkResources.GetFontPath(eID)) + " " +
                          std::to_string(rkResources.GetFontSize(eID)) + " " +
                          std::to_string(rkResources.GetFontStyle(eID)));
    }
    return akFonts;
}

// The second road: a font list read after an image list took part of the heap,
// over fonts an earlier list registered, with fonts of its own beyond them.
// Cut to every size, the image list keeps its entries, and the fonts are
// those of the new list or, path, size and style, those from before it.
TEST_F(TableFilesHeapTest, AFontListTheHeapCannotFinishRestoresTheFontsItReplaced)
{
    Serve({{"images.xml", ResourceList("Images", -77, 20, "images/dialogs/entry_", 0, 0, false)},
           {"earlier.xml", ResourceList("Fonts", 100, 10, "f/a_", 12, 1, true)},
           {"later.xml", ResourceList("Fonts", 100, 30, "fonts/regular/b_", 20, 4, false)}});
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    // The earlier fonts in tables grown for the later list, as the reads
    // below find them; the font IDs are dynamic, so that their paths go when
    // the keep flag clears.
    const auto fnReset = [&rkResources] {
        rkResources.DeInit();
        rkResources.Init();
        rkResources.RegisterFontResourcesFromFile("later.xml");
        rkResources.KeepDynamicFonts(true);
        rkResources.KeepDynamicFonts(false);
        rkResources.RegisterFontResourcesFromFile("earlier.xml");
    };
    ASSERT_TRUE(rkResources.RegisterFontResourcesFromFile("later.xml"));
    const std::vector<std::string> akLater = Fonts(rkResources, 100, 30);
    ASSERT_EQ("fonts/regular/b_129_" + std::string(40, 'p') + ".ttf 20 4", akLater[29]);
    fnReset();
    const std::vector<std::string> akEarlier = Fonts(rkResources, 100, 30);
    ASSERT_EQ("f/a_100_" + std::string(40, 'p') + ".ttf 12 1", akEarlier[0]);
    ASSERT_EQ(" 0 0", akEarlier[10]);
    const long long llBefore = FreeBytes();
    ASSERT_TRUE(rkResources.RegisterImageResourcesFromFile("images.xml"));
    const long long llImages = llBefore - FreeBytes();
    ASSERT_TRUE(rkResources.RegisterFontResourcesFromFile("later.xml"));
    const long long llFonts = llBefore - llImages - FreeBytes();
    fnReset();
    ASSERT_EQ(llBefore, FreeBytes());
    ASSERT_GT(llImages, 20 * 100);
    ASSERT_GT(llFonts, 20 * 100);

    // Each list is whole or gives back all it took, the images on their own;
    // the font list must also have run out after a whole image list.
    size_t tWhole = 0;
    size_t tRestoredAfterImages = 0;
    std::vector<std::string> akWrong;
    for (long long llBytes = llImages + llFonts + 4096; llBytes > llImages;)
    {
        llBytes -= 16;
        Leave(static_cast<size_t>(llBytes));
        ReadCut([&rkResources] { rkResources.RegisterImageResourcesFromFile("images.xml"); });
        ReadCut([&rkResources] { rkResources.RegisterFontResourcesFromFile("later.xml"); });
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        const long long llKept = llBefore - FreeBytes();
        const std::vector<std::string> akFonts = Fonts(rkResources, 100, 30);
        if ((akFonts == akLater) && ((llKept == llImages + llFonts) || (llKept == llFonts)))
        {
            ++tWhole;
        }
        else if ((akFonts == akEarlier) && ((llKept == llImages) || (llKept == 0)))
        {
            tRestoredAfterImages += (llKept == llImages) ? 1 : 0;
        }
        else
        {
            akWrong.push_back(std::to_string(llBytes) + ": " + std::to_string(llKept) + " bytes kept, font 100 '" +
                              akFonts[0] + "'");
        }
        fnReset();
    }
    EXPECT_NE(0u, tWhole);
    EXPECT_NE(0u, tRestoredAfterImages);
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong outcomes, the first with " << akWrong[0];
}

// A list file in the XML or the binary stream form.
std::vector<uint8_t> ListFile(bool bBinary, const std::string& kRoot, int iFirst,
                              const std::vector<zvtest::ListEntry>& akEntries)
{
    std::unique_ptr<zvtest::StreamBuilder> pkOut;
    if (bBinary)
    {
        pkOut.reset(new zvtest::BinaryStreamBuilder());
    }
    else
    {
        pkOut.reset(new zvtest::XmlStreamBuilder());
    }
    zvtest::WriteList(*pkOut, kRoot, 1, iFirst, static_cast<int>(akEntries.size()), akEntries);
    return pkOut->Bytes();
}

// Reads a list of the kind ("Images", "Fonts", "GeneralResources").
bool ReadList(CGUIResourceManager& rkResources, const std::string& kRoot, const char* pcName)
{
    if (kRoot == "Images")
    {
        return rkResources.RegisterImageResourcesFromFile(pcName);
    }
    if (kRoot == "Fonts")
    {
        return rkResources.RegisterFontResourcesFromFile(pcName);
    }
    return rkResources.RegisterGeneralResourcesFromFile(pcName);
}

// The paths of the general resources from iFirst on, one text per ID.
std::vector<std::string> GeneralPaths(CGUIResourceManager& rkResources, int iFirst, int iCount)
{
    std::vector<std::string> akPaths;
    for (int iID = iFirst; iID < iFirst + iCount; ++iID)
    {
        akPaths.push_back(zvtest::Utf8(rkResources.GetGeneralResourcePath(static_cast<GeneralResource_t>(iID))));
    }
    return akPaths;
}

// Each entry of these lists has a path or a comment longer than the 128 bytes
// the reader starts every value with, so its read grows the reader's buffer.
// Read in both forms over the entries of an earlier list, with the heap cut to
// every size, a growth the heap refuses ends the read as any other text the
// heap cannot hold: each read leaves the whole new list, or the earlier one
// with the heap back to the byte.
TEST_F(TableFilesHeapTest, AListWhoseLongTextTheReaderCannotHoldIsWholeOrAsItWas)
{
    struct Case
    {
        const char* pcRoot;
        bool bBinary;
        bool bLongPath; // else a long comment
    };
    const Case akCases[] = {
        {"Fonts", false, true},
        {"Fonts", false, false},
        {"Fonts", true, true},
        {"Fonts", true, false},
        {"GeneralResources", false, true},
        {"GeneralResources", false, false},
        {"GeneralResources", true, true},
        {"GeneralResources", true, false},
        // The second road: an image list, over the built-in image IDs.
        {"Images", false, true},
        {"Images", true, true},
    };
    // Each case's two lists, "earlier<n>" and "later<n>", all in one image.
    const std::string kLong(200, 'p');
    std::vector<std::pair<std::string, std::vector<uint8_t>>> akFiles;
    for (const Case& rkCase : akCases)
    {
        const std::string kRoot = rkCase.pcRoot;
        const int iFirst = (kRoot == "Images") ? -77 : ((kRoot == "Fonts") ? 100 : 1);
        std::vector<zvtest::ListEntry> akEarlier;
        std::vector<zvtest::ListEntry> akLater;
        for (int i = 0; i < 8; ++i)
        {
            const std::string kID = std::to_string(iFirst + i);
            if (i < 4)
            {
                akEarlier.push_back({"e/" + kID + ".x", true, 12, 1, ""});
            }
            akLater.push_back(rkCase.bLongPath ? zvtest::ListEntry{"later/" + kLong + kID + ".x", false, 20, 4, "c"}
                                               : zvtest::ListEntry{"later/" + kID + ".x", false, 20, 4, kLong});
        }
        const std::string kCase = std::to_string(akFiles.size() / 2);
        akFiles.emplace_back("earlier" + kCase, ListFile(rkCase.bBinary, kRoot, iFirst, akEarlier));
        akFiles.emplace_back("later" + kCase, ListFile(rkCase.bBinary, kRoot, iFirst, akLater));
    }
    Serve(akFiles);

    for (const Case& rkCase : akCases)
    {
        const std::string kRoot = rkCase.pcRoot;
        SCOPED_TRACE(kRoot + (rkCase.bBinary ? " binary" : " XML") +
                     (rkCase.bLongPath ? " with long paths" : " with long comments"));
        const int iFirst = (kRoot == "Images") ? -77 : ((kRoot == "Fonts") ? 100 : 1);
        const std::string kCase = std::to_string(&rkCase - akCases);
        const std::string kEarlierName = "earlier" + kCase;
        const std::string kLaterName = "later" + kCase;
        const char* const pcEarlier = kEarlierName.c_str();
        const char* const pcLater = kLaterName.c_str();
        std::unique_ptr<CGUIStreamReader> pkBinary(rkCase.bBinary ? new CGUIStreamReaderBinary() : nullptr);

        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        // The earlier entries in tables grown for the later list, as the
        // reads below find them; dynamic IDs lose their paths when the keep
        // flag clears.
        const auto fnReset = [&rkResources, &kRoot, pcEarlier, pcLater] {
            rkResources.DeInit();
            rkResources.Init();
            ReadList(rkResources, kRoot, pcLater);
            rkResources.KeepDynamicFonts(true);
            rkResources.KeepDynamicFonts(false);
            rkResources.KeepDynamicGeneralResources(true);
            rkResources.KeepDynamicGeneralResources(false);
            if (kRoot == "Images")
            {
                rkResources.DeInit();
                rkResources.Init();
            }
            ReadList(rkResources, kRoot, pcEarlier);
        };
        // What the lists name; the image paths show in the heap alone.
        const auto fnState = [&rkResources, &kRoot, iFirst] {
            if (kRoot == "Fonts")
            {
                return Fonts(rkResources, iFirst, 8);
            }
            if (kRoot == "GeneralResources")
            {
                return GeneralPaths(rkResources, iFirst, 8);
            }
            return std::vector<std::string>();
        };

        // The first reads make what the reader and the handlers keep.
        fnReset();
        ASSERT_TRUE(ReadList(rkResources, kRoot, pcLater));
        const std::vector<std::string> akLaterState = fnState();
        fnReset();
        const std::vector<std::string> akEarlierState = fnState();
        if (kRoot != "Images")
        {
            ASSERT_NE(akEarlierState, akLaterState);
        }
        const long long llBefore = FreeBytes();
        ReadList(rkResources, kRoot, pcLater);
        const long long llCost = llBefore - FreeBytes();
        fnReset();
        ASSERT_EQ(llBefore, FreeBytes());
        ASSERT_GT(llCost, 0);

        ExpectWholeOrAsItWas(
            llBefore, llCost, [&rkResources, &kRoot, pcLater] { ReadList(rkResources, kRoot, pcLater); }, fnState,
            [&akLaterState](const std::vector<std::string>& akState) { return akState == akLaterState; },
            [&akEarlierState](const std::vector<std::string>& akState) { return akState == akEarlierState; },
            fnReset);
    }
}

// Hands out the bytes of the general resource it reads.
class ByteInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    void Interpret(Vok_File* pkFile) override
    {
        m_aBytes.assign(pkFile->GetFilesize(), 0);
        pkFile->Read8(reinterpret_cast<Vok_UByte*>(&m_aBytes[0]), static_cast<Vok_UInt>(m_aBytes.size()));
    }
    std::string m_aBytes;
};

// The bytes loaded for a general resource, or "none".
std::string LoadedBytes(GeneralResource_t eID)
{
    ByteInterpreter kInterpreter;
    try
    {
        CGUIComponentManager::GetInstance().GetGeneralResourceManager().ApplyInterpreter(eID, kInterpreter);
    }
    catch (const CGUIException&)
    {
        return "none";
    }
    return kInterpreter.m_aBytes;
}

// A general resource list that replaces entries in use loads their new data
// at once, and its take-back loads the earlier data again. Read in both forms
// with the heap cut to every size, each read leaves the new paths with the
// new data loaded, or the earlier paths with the earlier data and the heap
// back to the byte. ID 2 is in use once, ID 3 by two users, and ID 6, the
// list's last, was requested before any list gave it a path, so that its
// data is made where no earlier data made room.
TEST_F(TableFilesHeapTest, AGeneralListReplacingEntriesInUseIsWholeOrAsItWas)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> akFiles;
    std::vector<zvtest::ListEntry> akEarlier;
    std::vector<zvtest::ListEntry> akLater;
    for (int iID = 1; iID <= 6; ++iID)
    {
        const std::string kOld = "old_" + std::to_string(iID) + ".dat";
        const std::string kNew = "data/new_" + std::to_string(iID) + ".dat";
        akFiles.emplace_back(kOld, std::vector<uint8_t>(kOld.begin(), kOld.end()));
        akFiles.emplace_back(kNew, std::vector<uint8_t>(kNew.begin(), kNew.end()));
        if (iID <= 4)
        {
            akEarlier.push_back({kOld, false, 0, 0, ""});
        }
        akLater.push_back({kNew, false, 0, 0, "c"});
    }
    for (const bool bBinary : {false, true})
    {
        const std::string kForm = bBinary ? "_bin" : "_xml";
        akFiles.emplace_back("earlier" + kForm, ListFile(bBinary, "GeneralResources", 1, akEarlier));
        akFiles.emplace_back("later" + kForm, ListFile(bBinary, "GeneralResources", 1, akLater));
    }
    Serve(akFiles);
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "XML");
        const std::string kEarlierName = bBinary ? "earlier_bin" : "earlier_xml";
        const std::string kLaterName = bBinary ? "later_bin" : "later_xml";
        const char* const pcEarlier = kEarlierName.c_str();
        const char* const pcLater = kLaterName.c_str();
        std::unique_ptr<CGUIStreamReader> pkBinary(bBinary ? new CGUIStreamReaderBinary() : nullptr);

        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        const GeneralResource_t eOnce = static_cast<GeneralResource_t>(2);
        const GeneralResource_t eTwice = static_cast<GeneralResource_t>(3);
        const GeneralResource_t eWaiting = static_cast<GeneralResource_t>(6);
        const auto fnReset = [&rkResources, eOnce, eTwice, eWaiting, pcEarlier, pcLater] {
            rkResources.DeInit();
            rkResources.Init();
            rkResources.RegisterGeneralResourcesFromFile(pcLater);
            rkResources.KeepDynamicGeneralResources(true);
            rkResources.KeepDynamicGeneralResources(false);
            rkResources.RegisterGeneralResourcesFromFile(pcEarlier);
            rkResources.RequestGeneralResource(eOnce);
            rkResources.RequestGeneralResource(eTwice);
            rkResources.RequestGeneralResource(eTwice);
            rkResources.RequestGeneralResource(eWaiting);
            // An entry's observer list keeps the room for its iterators once
            // it was told of a load, as those of the loaded IDs have.
            CGUIGeneralResourceManager& rkGeneral = CGUIComponentManager::GetInstance().GetGeneralResourceManager();
            rkGeneral.LoadResource("old_1.dat", eWaiting);
            rkGeneral.UnloadResource(eWaiting);
        };
        const auto fnState = [&rkResources, eOnce, eTwice, eWaiting] {
            std::vector<std::string> akState = GeneralPaths(rkResources, 1, 6);
            akState.push_back(LoadedBytes(eOnce));
            akState.push_back(LoadedBytes(eTwice));
            akState.push_back(LoadedBytes(eWaiting));
            return akState;
        };

        fnReset();
        ASSERT_TRUE(rkResources.RegisterGeneralResourcesFromFile(pcLater));
        const std::vector<std::string> akLaterState = fnState();
        ASSERT_EQ("data/new_3.dat", akLaterState[7]);
        ASSERT_EQ("data/new_6.dat", akLaterState[8]);
        fnReset();
        const std::vector<std::string> akEarlierState = fnState();
        ASSERT_EQ("old_2.dat", akEarlierState[6]);
        ASSERT_EQ("none", akEarlierState[8]);
        const long long llBefore = FreeBytes();
        rkResources.RegisterGeneralResourcesFromFile(pcLater);
        const long long llCost = llBefore - FreeBytes();
        fnReset();
        ASSERT_EQ(llBefore, FreeBytes());

        // A new file that is there but that the resource file handler cannot
        // open for want of heap is a read the heap could not finish, not a
        // file without bytes: no entry in use is left without its data.
        ExpectWholeOrAsItWas(
            llBefore, llCost, [&rkResources, pcLater] { rkResources.RegisterGeneralResourcesFromFile(pcLater); },
            fnState, [&akLaterState](const std::vector<std::string>& akState) { return akState == akLaterState; },
            [&akEarlierState](const std::vector<std::string>& akState) { return akState == akEarlierState; },
            fnReset);
    }
}

// Counts the loads an observed general resource was told of.
class LoadCount : public CGUIGeneralResourceObserver
{
public:
    void OnResourceChange() override { ++m_iLoads; }
    int m_iLoads = 0;
};

// The second road to a file that is there but that the heap cannot open: a
// direct load over data in use. Cut to every size up to what the load takes,
// each refusal on the way, those inside the resource file handler's open
// among them, makes the load fail: false after its ERROR, the entry's earlier
// data kept, no observer told and the heap back to the byte, and never the
// line of a file that cannot be opened. A file that is missing still loads as
// data without bytes, with that line.
TEST_F(TableFilesHeapTest, AFileThatIsThereButTheHeapCannotOpenFailsItsLoad)
{
    Serve({{"old.dat", "old"}, {"data/new.dat", "new"}});
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIGeneralResourceManager& rkGeneral = rkManager.GetGeneralResourceManager();
    LoadCount kObserver;
    rkGeneral.AddObserver(KBD_LAYOUT_GERMAN, &kObserver);
    zvtest::FixedRecord kRecord;
    rkManager.GetTrace().AddObserver(&kRecord);
    // The first loads make what the log and the observer list keep.
    ASSERT_TRUE(rkGeneral.LoadResource("data/new.dat", KBD_LAYOUT_GERMAN));
    ASSERT_TRUE(rkGeneral.LoadResource("old.dat", KBD_LAYOUT_GERMAN));
    ASSERT_EQ("old", LoadedBytes(KBD_LAYOUT_GERMAN));
    const std::string kFailure = "CGUIGeneralResourceManager::LoadResource: Not enough memory for the data of "
                                 "resource ID -4.\n";
    const std::string kUnmade = "ERROR: A log line could not be made: the board heap is exhausted.\n";
    const long long llBefore = FreeBytes();
    bool bLoaded = false;
    unsigned uiRefusals = 0;
    size_t tBytes = 0;
    for (; !bLoaded && (tBytes < 8192); tBytes += 8)
    {
        kObserver.m_iLoads = 0;
        kRecord.Clear();
        Leave(tBytes);
        bLoaded = rkGeneral.LoadResource("data/new.dat", KBD_LAYOUT_GERMAN);
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        const long long llKept = llBefore - FreeBytes();
        const std::vector<std::string> akLines = kRecord.Lines();
        for (const std::string& rkLine : akLines)
        {
            ASSERT_EQ(std::string::npos, rkLine.find("Can not open file")) << tBytes << " bytes: " << rkLine;
        }
        if (bLoaded)
        {
            EXPECT_EQ("new", LoadedBytes(KBD_LAYOUT_GERMAN)) << tBytes << " bytes";
            EXPECT_EQ(1, kObserver.m_iLoads) << tBytes << " bytes";
            break;
        }
        ++uiRefusals;
        ASSERT_EQ(0, kObserver.m_iLoads) << tBytes << " bytes";
        ASSERT_EQ(0, llKept) << tBytes << " bytes";
        ASSERT_EQ("old", LoadedBytes(KBD_LAYOUT_GERMAN)) << tBytes << " bytes";
        ASSERT_FALSE(akLines.empty()) << tBytes << " bytes";
        const std::string& rkLast = akLines.back();
        const bool bFailureLine = (rkLast.size() > kFailure.size()) &&
                                  (rkLast.compare(rkLast.size() - kFailure.size(), kFailure.size(), kFailure) == 0) &&
                                  (rkLast.find("ERROR: ") != std::string::npos);
        ASSERT_TRUE(bFailureLine || (rkLast == kUnmade)) << tBytes << " bytes: " << rkLast;
    }
    EXPECT_TRUE(bLoaded);
    EXPECT_GT(uiRefusals, 1u);

    // A missing file, with the heap to spare.
    kObserver.m_iLoads = 0;
    {
        zvtest::LogCapture kLog;
        EXPECT_TRUE(rkGeneral.LoadResource("missing.dat", KBD_LAYOUT_GERMAN));
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIGeneralResourceData::CGUIGeneralResourceData: Can not open file "
                                 "'missing.dat'\n"))
            << kLog.All();
    }
    EXPECT_EQ(1, kObserver.m_iLoads);
    EXPECT_EQ("none", LoadedBytes(KBD_LAYOUT_GERMAN));
    rkManager.GetTrace().RemoveObserver(&kRecord);
    rkGeneral.RemoveObserver(KBD_LAYOUT_GERMAN, &kObserver);
}

// Counts its own destructions.
struct Tracked
{
    explicit Tracked(int* piDeleted) : m_piDeleted(piDeleted) {}
    ~Tracked() { ++*m_piDeleted; }
    int* m_piDeleted;
};

// The second road to the pointer whose holder the heap cannot hold: the
// pointer itself. On an exhausted heap a pointer made for an object throws
// and deletes the object, which nothing else owns; a second holder of an
// object already held, an empty pointer and the emptying of a pointer need
// no memory; a resource's file whose pointer cannot be made is a failure
// the interpreter's caller sees.
TEST_F(TableFilesHeapTest, APointerWhoseHolderTheHeapCannotHoldThrowsAndDeletesItsObject)
{
    int iDeleted = 0;
    Tracked* pkOwned = new Tracked(&iDeleted);
    NSmartPtr::CGUIRefCntPtr<Tracked> kFirst(new Tracked(&iDeleted));
    Serve({{"layout.dat", "abc"}});
    CGUIGeneralResourceManager& rkGeneral = CGUIComponentManager::GetInstance().GetGeneralResourceManager();
    rkGeneral.LoadResource("layout.dat", KBD_LAYOUT_GERMAN);
    ASSERT_EQ("abc", LoadedBytes(KBD_LAYOUT_GERMAN));

    Leave(0);
    bool bThrown = false;
    try
    {
        NSmartPtr::CGUIRefCntPtr<Tracked> kNew(pkOwned);
    }
    catch (const CGUIException&)
    {
        bThrown = true;
    }
    const int iDeletedByTheThrow = iDeleted;
    bool bSecondHolderShares = false;
    bool bEmptied = false;
    {
        NSmartPtr::CGUIRefCntPtr<Tracked> kSecond(kFirst);
        NSmartPtr::CGUIRefCntPtr<Tracked> kEmpty;
        bSecondHolderShares = (kSecond.Get() == kFirst.Get()) && (kEmpty == nullptr);
        kSecond = kEmpty;
        bEmptied = (kSecond == nullptr) && (kFirst != nullptr);
    }
    const int iDeletedBySecond = iDeleted;
    bool bInterpreterFailure = false;
    try
    {
        ByteInterpreter kInterpreter;
        rkGeneral.ApplyInterpreter(KBD_LAYOUT_GERMAN, kInterpreter);
    }
    catch (const CGUIException&)
    {
        bInterpreterFailure = true;
    }
    m_kHeap.Release();
    ASSERT_TRUE(m_bExhausted);

    EXPECT_TRUE(bThrown);
    EXPECT_EQ(1, iDeletedByTheThrow);
    EXPECT_TRUE(bSecondHolderShares);
    EXPECT_TRUE(bEmptied);
    EXPECT_EQ(1, iDeletedBySecond) << "the first holder keeps its object";
    EXPECT_TRUE(bInterpreterFailure);
    EXPECT_EQ("abc", LoadedBytes(KBD_LAYOUT_GERMAN));
}

} // namespace
