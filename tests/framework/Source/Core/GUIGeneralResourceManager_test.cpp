/*
 * Tests the general resource manager, which keeps one slot per resource ID and loads each from an
 * in-memory resource image. The tests cover four areas: applying interpreters to loaded data,
 * notifying observers, resizing the slot table, and the request/free counting of the resource
 * manager layered on top. They also test the reference-counted pointer that keeps loaded data
 * alive. Each fixture test first deletes both manager singletons, then creates the file handler,
 * hands it the image, and only then fetches the general resource manager, so no test sees data or
 * observers left by another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIGeneralResourceManager.h"
#include "GUIRefCntPtr.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

// Reads every byte of the file it is given.
class ByteInterpreter : public CGUIGeneralResourceInterpreter
{
public:
    // Sizes the buffer from GetFilesize and reads the whole file in one Read8 call. The call count
    // lets tests assert that the interpreter never ran.
    void Interpret(Vok_File* pkFile) override
    {
        ++m_iCalls;
        m_aBytes.assign(pkFile->GetFilesize(), 0);
        pkFile->Read8(m_aBytes.data(), static_cast<Vok_UInt>(m_aBytes.size()));
    }
    int m_iCalls = 0;
    std::vector<uint8_t> m_aBytes;
};

// Counts OnResourceChange calls so tests can check how often, and for which loads, observers are
// notified.
class CountingObserver : public CGUIGeneralResourceObserver
{
public:
    void OnResourceChange() override { ++m_iCount; }
    int m_iCount = 0;
};

// Fresh general resource manager and a resource file handler serving
// "layout.xml" and "movie.avi".
class GeneralResourceTest : public ::testing::Test
{
protected:
    GeneralResourceTest()
    {
        // Both managers are deleted before the file handler is recreated, so slots and observer
        // lists from an earlier test cannot reach this one.
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        zvtest::ResourceImageBuilder kBuilder;
        kBuilder.Add("layout.xml", std::string("<KeyboardLayout/>"));
        kBuilder.Add("movie.avi", std::vector<uint8_t>{1, 2, 3, 4, 5});
        // The image holds two files: 17 bytes of XML and 5 raw bytes.
        m_aImage = kBuilder.Build();
        // The handler serves files from m_aImage in place, so the fixture must keep the image
        // alive while the handler exists.
        EXPECT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
        m_pkManager = &CGUIComponentManager::GetInstance().GetGeneralResourceManager();
    }
    ~GeneralResourceTest() override
    {
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        // The fixture owns the handler and deletes it after both managers are gone.
        delete m_pkFiles;
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUIGeneralResourceManager* m_pkManager = nullptr;
    std::vector<uint8_t> m_aImage;
};

TEST_F(GeneralResourceTest, DataInTheResourceFileIsUsedInPlace)
{
    m_pkManager->LoadResource("movie.avi", KBD_LAYOUT_ENGLISH);
    // A second data object for the same path exposes the fields that a loaded slot would have.
    CGUIGeneralResourceManager::CGUIGeneralResourceData kData("movie.avi");
    // No copy was made: the data points straight into the image.
    EXPECT_FALSE(kData.m_bAllocatedMemory);
    ASSERT_EQ(5u, kData.m_uiDataSize);
    // The pointer lies inside the image and points at the file's bytes.
    EXPECT_GE(kData.m_pkData, m_aImage.data());
    // Both ends of the 5-byte span must fall inside the image, not merely the start.
    EXPECT_LE(kData.m_pkData + 5, m_aImage.data() + m_aImage.size());
    EXPECT_EQ(0, std::memcmp(kData.m_pkData, "\x01\x02\x03\x04\x05", 5));

    ByteInterpreter kInterpreter;
    m_pkManager->ApplyInterpreter(KBD_LAYOUT_ENGLISH, kInterpreter);
    EXPECT_EQ(std::vector<uint8_t>({1, 2, 3, 4, 5}), kInterpreter.m_aBytes);
}

TEST_F(GeneralResourceTest, InterpreterOnDataNotLoadedThrowsAfterTheNotFoundError)
{
    ByteInterpreter kInterpreter;
    {
        zvtest::LogCapture kLog;
        // KBD_LAYOUT_GERMAN appears as -4 in the log, and nothing was ever loaded there.
        EXPECT_THROW(m_pkManager->ApplyInterpreter(KBD_LAYOUT_GERMAN, kInterpreter), CGUIException);
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: "
                                 "-4. Failed to apply CGUIGeneralResourceInterpreter.\n"))
            << kLog.All();
    }
    // A file that cannot be opened leaves empty data: still not found.
    {
        zvtest::LogCapture kLog;
        // Opening fails and is logged, but the slot still counts as not found for
        // ApplyInterpreter.
        m_pkManager->LoadResource("missing.bin", KBD_LAYOUT_GERMAN);
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIGeneralResourceData::CGUIGeneralResourceData: Can not open file "
                                 "'missing.bin'\n"))
            << kLog.All();
        EXPECT_THROW(m_pkManager->ApplyInterpreter(KBD_LAYOUT_GERMAN, kInterpreter), CGUIException);
    }
    // Neither failed apply reached Interpret.
    EXPECT_EQ(0, kInterpreter.m_iCalls);
}

TEST_F(GeneralResourceTest, IDsOutsideTheTableThrowForEveryOperation)
{
    ByteInterpreter kInterpreter;
    CountingObserver kObserver;
    // One past the last index, and one below the first.
    for (GeneralResource_t eID : {static_cast<GeneralResource_t>(1), RES_START_TAG})
    {
        // Labels any failure inside the loop with the numeric ID being tried.
        SCOPED_TRACE(static_cast<int>(eID));
        const std::string kID = std::to_string(static_cast<int>(eID));
        zvtest::LogCapture kLog;
        EXPECT_THROW(m_pkManager->LoadResource("movie.avi", eID), CGUIException);
        EXPECT_THROW(m_pkManager->UnloadResource(eID), CGUIException);
        EXPECT_THROW(m_pkManager->ApplyInterpreter(eID, kInterpreter), CGUIException);
        EXPECT_THROW(m_pkManager->AddObserver(eID, &kObserver), CGUIException);
        EXPECT_THROW(m_pkManager->RemoveObserver(eID, &kObserver), CGUIException);
        for (const char* pcOperation : {"LoadResource", "UnloadResource", "ApplyInterpreter"})
        {
            EXPECT_EQ(1u, kLog.Count(std::string("ERROR: CGUIGeneralResourceManager::") + pcOperation +
                                     ": Given resource ID is out of range: " + kID + "\n"))
                << kLog.All();
        }
        // The count is two because both AddObserver and RemoveObserver are expected to log this
        // same AddObserver text.
        EXPECT_EQ(2u, kLog.Count("ERROR: CGUIGeneralResourceManager::AddObserver: Given resource ID is out of "
                                 "range: " + kID + "\n"))
            << kLog.All();
    }
}

TEST_F(GeneralResourceTest, ObserversAreToldOnceEachWhenDataIsLoaded)
{
    CountingObserver kFirst;
    CountingObserver kSecond;
    m_pkManager->AddObserver(DUMMY_RESOURCE, &kFirst);
    // Adding kFirst a second time must not make it be notified twice.
    m_pkManager->AddObserver(DUMMY_RESOURCE, &kFirst);
    m_pkManager->AddObserver(DUMMY_RESOURCE, &kSecond);
    m_pkManager->RemoveObserver(DUMMY_RESOURCE, &kSecond);
    m_pkManager->RemoveObserver(DUMMY_RESOURCE, &kSecond); // never there: no change
    // Loading notifies every current observer once, so the count is 1 for kFirst and 0 for the
    // removed kSecond.
    m_pkManager->LoadResource("layout.xml", DUMMY_RESOURCE);
    EXPECT_EQ(1, kFirst.m_iCount);
    EXPECT_EQ(0, kSecond.m_iCount);
    // Unloading tells nobody.
    m_pkManager->UnloadResource(DUMMY_RESOURCE);
    EXPECT_EQ(1, kFirst.m_iCount);
    // Removed before kFirst leaves scope, so the manager holds no pointer to it.
    m_pkManager->RemoveObserver(DUMMY_RESOURCE, &kFirst);
}

// Stops observing its ID while it is told, as a video control does when a
// reload makes it deinitialise.
class LeavingObserver : public CGUIGeneralResourceObserver
{
public:
    void OnResourceChange() override
    {
        ++m_iCount;
        // Removes itself from the list that is being walked to notify it.
        CGUIComponentManager::GetInstance().GetGeneralResourceManager().RemoveObserver(KBD_LAYOUT_ARABIC, this);
    }
    int m_iCount = 0;
};

TEST_F(GeneralResourceTest, ObserverThatLeavesWhileToldDoesNotStopTheOthers)
{
    LeavingObserver kLeaving;
    CountingObserver kAfter;
    m_pkManager->AddObserver(KBD_LAYOUT_ARABIC, &kLeaving);
    m_pkManager->AddObserver(KBD_LAYOUT_ARABIC, &kAfter);
    m_pkManager->LoadResource("movie.avi", KBD_LAYOUT_ARABIC);
    // On the first load both observers are told and kLeaving removes itself. On the second load
    // only kAfter is told, so kLeaving stays at 1 and kAfter reaches 2.
    m_pkManager->LoadResource("layout.xml", KBD_LAYOUT_ARABIC);
    EXPECT_EQ(1, kLeaving.m_iCount);
    EXPECT_EQ(2, kAfter.m_iCount);
    m_pkManager->RemoveObserver(KBD_LAYOUT_ARABIC, &kAfter);
}

TEST_F(GeneralResourceTest, ResizingKeepsDataAndObserversBelowTheNewSize)
{
    CountingObserver kObserver;
    m_pkManager->AddObserver(KBD_LAYOUT_ARABIC, &kObserver);
    m_pkManager->LoadResource("movie.avi", KBD_LAYOUT_ARABIC);
    m_pkManager->LoadResource("layout.xml", DUMMY_RESOURCE);

    // The call returns true, but the next line expects the table to stay at 5 entries.
    EXPECT_TRUE(m_pkManager->SetNOFResources(0));
    EXPECT_EQ(5u, m_pkManager->GetNOFResources());
    EXPECT_TRUE(m_pkManager->SetNOFResources(12));
    EXPECT_EQ(12u, m_pkManager->GetNOFResources());
    m_pkManager->LoadResource("movie.avi", static_cast<GeneralResource_t>(7));
    // Index 4 and up go, so KBD_LAYOUT_ARABIC must lie below 4 for its data and observer to
    // survive.
    EXPECT_TRUE(m_pkManager->SetNOFResources(4)); // drops DUMMY_RESOURCE and ID 7

    ByteInterpreter kInterpreter;
    m_pkManager->ApplyInterpreter(KBD_LAYOUT_ARABIC, kInterpreter);
    // The 5 bytes of movie.avi loaded before the shrink are still there.
    EXPECT_EQ(5u, kInterpreter.m_aBytes.size());
    m_pkManager->LoadResource("movie.avi", KBD_LAYOUT_ARABIC);
    // One notification from the first load and one from this reload: the observer survived the
    // resize.
    EXPECT_EQ(2, kObserver.m_iCount);
    m_pkManager->RemoveObserver(KBD_LAYOUT_ARABIC, &kObserver);
}

TEST_F(GeneralResourceTest, DataStaysAliveWhileACopyOfItsPointerIsHeld)
{
    m_pkManager->LoadResource("layout.xml", KBD_LAYOUT_RUSSIAN);
    CGUIGeneralResourceManager::PGUIGeneralResourceData pkCopy(
        new CGUIGeneralResourceManager::CGUIGeneralResourceData("layout.xml"));
    // Copying the file pointer adds a holder, so the unload below cannot free the file.
    NSmartPtr::CGUIRefCntPtr<Vok_File> pkFile = pkCopy->GetFile();
    m_pkManager->UnloadResource(KBD_LAYOUT_RUSSIAN);
    ASSERT_NE(nullptr, pkFile.Get());
    // 17 is the length of "<KeyboardLayout/>", and its first byte is '<'.
    EXPECT_EQ(17u, pkFile->GetFilesize());
    EXPECT_EQ('<', pkFile->Read8i());
}

// The resource manager's request loads through the general resource manager
// and its last free unloads.
TEST_F(GeneralResourceTest, RequestAndFreeThroughTheResourceManager)
{
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    CountingObserver kObserver;
    m_pkManager->AddObserver(KBD_LAYOUT_GERMAN, &kObserver);
    rkResources.RegisterGeneralResource("layout.xml", KBD_LAYOUT_GERMAN, false);
    rkResources.RequestGeneralResource(KBD_LAYOUT_GERMAN);
    // A second request only raises the use count, so the observer is told once, not twice.
    rkResources.RequestGeneralResource(KBD_LAYOUT_GERMAN);
    EXPECT_EQ(1, kObserver.m_iCount);
    EXPECT_TRUE(rkResources.GetGeneralResourcePath(KBD_LAYOUT_GERMAN) == Vok_String("layout.xml"));

    ByteInterpreter kInterpreter;
    m_pkManager->ApplyInterpreter(KBD_LAYOUT_GERMAN, kInterpreter);
    EXPECT_EQ("<KeyboardLayout/>", std::string(kInterpreter.m_aBytes.begin(), kInterpreter.m_aBytes.end()));

    // A path registered while in use reloads at once.
    rkResources.RegisterGeneralResource("movie.avi", KBD_LAYOUT_GERMAN, false);
    EXPECT_EQ(2, kObserver.m_iCount);

    rkResources.FreeGeneralResource(KBD_LAYOUT_GERMAN);
    // Only the second free brings the count to zero and unloads, which is why the apply below
    // throws.
    rkResources.FreeGeneralResource(KBD_LAYOUT_GERMAN);
    EXPECT_THROW(m_pkManager->ApplyInterpreter(KBD_LAYOUT_GERMAN, kInterpreter), CGUIException);

    zvtest::LogCapture kLog;
    // English has no registered path, so the request logs the error with its ID, -3, and loads
    // nothing.
    rkResources.RequestGeneralResource(KBD_LAYOUT_ENGLISH);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RequestGeneralResource: No path is set for resource ID "
                             "-3. Could not load resource.\n"))
        << kLog.All();
    // Free is called on the ID whose request failed, and the test expects it not to throw.
    rkResources.FreeGeneralResource(KBD_LAYOUT_ENGLISH);
    m_pkManager->RemoveObserver(KBD_LAYOUT_GERMAN, &kObserver);
}

// Counts its own destructions.
struct Tracked
{
    // Stores a pointer to an external counter that the destructor increments, letting the test see
    // deletions after the object is gone.
    explicit Tracked(int* piDeleted) : m_piDeleted(piDeleted) {}
    ~Tracked() { ++*m_piDeleted; }
    int* m_piDeleted;
};

TEST(RefCntPtr, LastCopyDeletesTheObjectOnceWhateverTheAssignments)
{
    int iDeleted = 0;
    {
        NSmartPtr::CGUIRefCntPtr<Tracked> pkA(new Tracked(&iDeleted));
        NSmartPtr::CGUIRefCntPtr<Tracked> pkB(pkA);
        NSmartPtr::CGUIRefCntPtr<Tracked>& rkSame = pkA;
        // Self-assignment must neither delete the object nor change its count.
        pkA = rkSame; // self-assignment
        pkB = pkA; // copies of one holder
        EXPECT_EQ(pkA.Get(), pkB.Get());
        NSmartPtr::CGUIRefCntPtr<Tracked> pkC(new Tracked(&iDeleted));
        // pkC was the only holder of the second Tracked, so reassigning it deletes that object,
        // and iDeleted becomes 1.
        pkC = pkA; // C's own object goes
        EXPECT_EQ(1, iDeleted);
        EXPECT_TRUE(pkC == pkA.Get());
        EXPECT_TRUE(pkC != nullptr);
    }
    // A, B and C all end up sharing the first Tracked, so leaving the scope deletes it exactly
    // once, and the total becomes 2.
    EXPECT_EQ(2, iDeleted);

    NSmartPtr::CGUIRefCntPtr<Tracked> pkNull;
    // A default-constructed pointer holds nothing and compares equal to nullptr.
    EXPECT_TRUE(pkNull == nullptr);
}

} // namespace
