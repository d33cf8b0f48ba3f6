/*
 * Checks how the resource manager counts requests and frees for images, fonts, sounds and general
 * resources, and what it loads, unloads, registers or logs as a result. ResourceManagerTest
 * deletes the manager singletons and hands the fresh ones an ImageWrap and a SoundWrap that record
 * every wrapper call, plus an XML reader as the active stream reader. Serve packs named byte files
 * into a resource image for the file handler, and XmlList or WriteList build the list files that
 * the Register...FromFile methods read from it. Each test drives the manager, then compares the
 * recorded calls, the table sizes and the captured log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "NullWrappers.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "ResourceListWriter.h"
#include "SndWrap.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_String.h"

namespace
{

using zvtest::Utf8;

// Graphics wrapper that records image loads and unloads and may grow its
// image table.
class ImageWrap : public zvtest::RecordingGfxWrap
{
public:
    bool ImageExists(ImageResource_t eID) override { return m_kLoaded.count(eID) != 0; }
    // Same set as ImageExists, but with an int parameter so tests can pass literal IDs such as -5.
    bool IsLoaded(int iID) const { return m_kLoaded.count(iID) != 0; }
    std::vector<std::string> m_akImageCalls;
    // When false, SetNOFImagesImpl refuses every size, which is how tests simulate a full image
    // table.
    bool m_bCanGrow = true;

protected:
    void LoadImgImpl(const Vok_String& kPath, const ImageResource_t& eID) override
    {
        m_akImageCalls.push_back("Load " + std::to_string(eID) + " " + Utf8(kPath));
        m_kLoaded.insert(eID);
    }
    // Records size, type and whether a pixel pointer was given, for example "LoadMem 4 2x1 type 3
    // data".
    void LoadImgImpl(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                     const unsigned int& eImageType, const ImageResource_t& eID) override
    {
        m_akImageCalls.push_back("LoadMem " + std::to_string(eID) + " " + std::to_string(uiWidth) + "x" +
                                 std::to_string(uiHeight) + " type " + std::to_string(eImageType) +
                                 (pkMemory != nullptr ? " data" : " null"));
        m_kLoaded.insert(eID);
    }
    void UnloadImg(const ImageResource_t& eID) override
    {
        if (m_kLoaded.erase(eID) != 0)
        {
            m_akImageCalls.push_back("Unload " + std::to_string(eID));
        }
    }
    // Every attempt is recorded, refused or not. Growth succeeds only when allowed and larger: 81
    // to 91 is accepted, while 81 to 81 is refused.
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override
    {
        m_akImageCalls.push_back("SetNOFImages " + std::to_string(uiNOFImages));
        if (!m_bCanGrow || (uiNOFImages <= m_uiNOFImages))
        {
            return false;
        }
        m_uiNOFImages = uiNOFImages;
        return true;
    }

private:
    std::set<int> m_kLoaded;
};

// Sound wrapper that records loads and unloads and grows its table.
class SoundWrap : public zvdlg::NullSndWrap
{
public:
    std::vector<std::string> m_akCalls;
    // Grows the wrapper's count of sound IDs behind the resource manager's back.
    void GrowBehindTheManager(unsigned int uiNOFSounds) { m_uiNOFSounds = uiNOFSounds; }

protected:
    void LoadSnd(const Vok_String& kPath, const SoundResource_t& eID, unsigned int uiFlags) override
    {
        // The load flags go at the end, so a request with no flags reads "Load 1 beep.wav 0".
        m_akCalls.push_back("Load " + std::to_string(eID) + " " + Utf8(kPath) + " " + std::to_string(uiFlags));
    }
    void UnloadSnd(const SoundResource_t& eID) override { m_akCalls.push_back("Unload " + std::to_string(eID)); }
};

using zvtest::ListEntry;
using zvtest::WriteList;

// The count is written as given, not taken from akEntries, so tests can build lists whose count
// and entries disagree.
std::vector<uint8_t> XmlList(const std::string& kRoot, int iVersion, int iFirst, int iCount,
                             const std::vector<ListEntry>& akEntries)
{
    zvtest::XmlStreamBuilder kXml;
    WriteList(kXml, kRoot, iVersion, iFirst, iCount, akEntries);
    return kXml.Bytes();
}

// Fresh resource manager over recording graphics and sound wrappers, an XML
// reader as the active reader and a resource file handler.
class ResourceManagerTest : public ::testing::Test
{
protected:
    ResourceManagerTest()
    {
        // Deleting both singletons gives each test empty tables; the Get calls below then return
        // newly made managers.
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        m_pkManager = &CGUIComponentManager::GetInstance().GetResourceManager();
    }
    ~ResourceManagerTest() override
    {
        // The managers go first, then the reader and the file handler they read through.
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        m_pkReader.reset();
        delete m_pkFiles;
    }

    // Each Serve builds a new image, and m_aaImages keeps its bytes for the life of the fixture.
    // Moving the inner vectors when the outer one grows leaves their data buffers where they are.
    void Serve(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& akFiles)
    {
        zvtest::ResourceImageBuilder kBuilder;
        for (const auto& rkFile : akFiles)
        {
            kBuilder.Add(rkFile.first, rkFile.second);
        }
        m_aaImages.push_back(kBuilder.Build());
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aaImages.back().data(),
                                               static_cast<Vok_UInt>(m_aaImages.back().size())));
    }

    // Image calls since the last look.
    std::vector<std::string> TakeImageCalls()
    {
        std::vector<std::string> akCalls;
        // Swapping leaves the wrapper's list empty, so the next call returns only calls made after
        // this one.
        akCalls.swap(m_kGfx.m_akImageCalls);
        return akCalls;
    }

    ImageWrap m_kGfx;
    SoundWrap m_kSnd;
    // XML is the active form unless a test resets this pointer, either to a binary reader or to
    // nothing.
    std::unique_ptr<CGUIStreamReader> m_pkReader{new CGUIStreamReaderXML()};
    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUIResourceManager* m_pkManager = nullptr;
    std::vector<std::vector<uint8_t>> m_aaImages;
};

typedef std::vector<std::string> Calls;

TEST_F(ResourceManagerTest, ImageIsLoadedByTheFirstRequestAndUnloadedByTheLastFree)
{
    // A negative, built-in ID; the manager's tables start with built-in IDs -77 to -1, then 0,
    // then 1 to 3.
    const ImageResource_t eID = static_cast<ImageResource_t>(-5);
    m_pkManager->RegisterImageResource("a.png", eID, false);
    TakeImageCalls();

    m_pkManager->RequestImageResource(eID);
    m_pkManager->RequestImageResource(eID);
    // Two requests, one load: only the move from 0 to 1 loads the image.
    EXPECT_EQ(Calls({"Load -5 a.png"}), TakeImageCalls());
    m_pkManager->FreeImageResource(eID);
    // One free leaves a count of 1, so the image stays loaded.
    EXPECT_TRUE(m_kGfx.IsLoaded(-5));
    m_pkManager->FreeImageResource(eID);
    EXPECT_EQ(Calls({"Unload -5"}), TakeImageCalls());
    // A third free keeps the count at 0: the next request loads again once.
    m_pkManager->FreeImageResource(eID);
    EXPECT_EQ(Calls(), TakeImageCalls());
    m_pkManager->RequestImageResource(eID);
    EXPECT_EQ(Calls({"Load -5 a.png"}), TakeImageCalls());
    m_pkManager->FreeImageResource(eID);
}

TEST_F(ResourceManagerTest, PermanentImageStaysLoadedAndARegisteredPathReplacesAnImageInUse)
{
    const ImageResource_t eID = static_cast<ImageResource_t>(1);
    // The true flag marks the image permanent, so the free that brings its count to 0 does not
    // unload it.
    m_pkManager->RegisterImageResource("p.png", eID, true);
    m_pkManager->RequestImageResource(eID);
    m_pkManager->FreeImageResource(eID);
    EXPECT_TRUE(m_kGfx.IsLoaded(1));
    TakeImageCalls();

    m_pkManager->RequestImageResource(eID);
    // A new path registered while the count is 1 unloads the old image and loads the new path at
    // once.
    m_pkManager->RegisterImageResource("q.png", eID, false);
    EXPECT_EQ(Calls({"Unload 1", "Load 1 q.png"}), TakeImageCalls());
    // Registering an image nobody uses only unloads it.
    m_pkManager->FreeImageResource(eID);
    m_pkManager->RegisterImageResource("r.png", eID, false);
    EXPECT_EQ(Calls({"Unload 1"}), TakeImageCalls());
}

TEST_F(ResourceManagerTest, IDZeroOfEveryKindDoesNothing)
{
    zvtest::LogCapture kLog;
    // The zero ID of every kind makes no log line and no wrapper call.
    m_pkManager->RequestImageResource(DUMMY_IMAGE);
    m_pkManager->FreeImageResource(DUMMY_IMAGE);
    m_pkManager->RequestFontResource(DUMMY_FONT);
    m_pkManager->FreeFontResource(DUMMY_FONT);
    m_pkManager->RequestSoundResource(DUMMY_SOUND);
    m_pkManager->FreeSoundResource(DUMMY_SOUND);
    m_pkManager->RequestGeneralResource(DUMMY_RESOURCE);
    m_pkManager->FreeGeneralResource(DUMMY_RESOURCE);
    m_pkManager->RegisterImageResource("x", DUMMY_IMAGE, false);
    EXPECT_TRUE(kLog.Lines().empty()) << kLog.All();
    EXPECT_TRUE(TakeImageCalls().empty());
    EXPECT_TRUE(m_kSnd.m_akCalls.empty());
}

TEST_F(ResourceManagerTest, InvalidIDsAreLoggedAndChangeNothing)
{
    // Each case is one invalid call and the single error line it must log.
    struct Case
    {
        const char* pcName;
        void (*pfnCall)(CGUIResourceManager&);
        const char* pcLine;
    };
    const std::vector<Case> akCases = {
        {"request image 200", [](CGUIResourceManager& r) { r.RequestImageResource(static_cast<ImageResource_t>(200)); },
         "ERROR: CGUIResourceManager::RequestImageResource: Invalid image ID 200.\n"},
        {"request image below start", [](CGUIResourceManager& r) { r.RequestImageResource(IMG_START_TAG); },
         "ERROR: CGUIResourceManager::RequestImageResource: Invalid image ID -78.\n"},
        {"free image 81", [](CGUIResourceManager& r) { r.FreeImageResource(static_cast<ImageResource_t>(4)); },
         "ERROR: CGUIResourceManager::FreeImageResource: Invalid image ID 4.\n"},
        {"request font 4", [](CGUIResourceManager& r) { r.RequestFontResource(static_cast<FontResource_t>(4)); },
         "ERROR: CGUIResourceManager::RequestFontResource: Invalid font ID 4.\n"},
        {"free font -3", [](CGUIResourceManager& r) { r.FreeFontResource(FNT_START_TAG); },
         "ERROR: CGUIResourceManager::FreeFontResource: Invalid font ID -3.\n"},
        {"request sound 1", [](CGUIResourceManager& r) { r.RequestSoundResource(static_cast<SoundResource_t>(1)); },
         "ERROR: CGUIResourceManager::RequestSoundResource: Invalid sound ID.\n"},
        {"free sound -1", [](CGUIResourceManager& r) { r.FreeSoundResource(SND_START_TAG); },
         "ERROR: CGUIResourceManager::FreeSoundResource: Invalid sound ID -1.\n"},
        {"request resource 1",
         [](CGUIResourceManager& r) { r.RequestGeneralResource(static_cast<GeneralResource_t>(1)); },
         "ERROR: CGUIResourceManager::RequestGeneralResource: Invalid resource ID.\n"},
        {"free resource 7", [](CGUIResourceManager& r) { r.FreeGeneralResource(static_cast<GeneralResource_t>(7)); },
         "ERROR: CGUIResourceManager::FreeGeneralResource: Invalid general resource ID 7.\n"},
        {"font size 9", [](CGUIResourceManager& r) { r.GetFontSize(static_cast<FontResource_t>(9)); },
         "ERROR: CGUIResourceManager::GetFontSize: font ID 9 is out of range.\n"},
        {"font path -3", [](CGUIResourceManager& r) { r.GetFontPath(FNT_START_TAG); },
         "ERROR: CGUIResourceManager::GetFontPath: font ID -3 is out of range.\n"},
        {"font style 4", [](CGUIResourceManager& r) { r.GetFontStyle(static_cast<FontResource_t>(4)); },
         "ERROR: CGUIResourceManager::GetFontStyle: font ID 4 is out of range.\n"},
        {"resource path 1", [](CGUIResourceManager& r) { r.GetGeneralResourcePath(static_cast<GeneralResource_t>(1)); },
         "ERROR: CGUIResourceManager::GetGeneralResourcePath: resource ID 1 is out of range.\n"},
    };
    // Each case gets its own LogCapture, so "exactly one line" applies to that call alone.
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        zvtest::LogCapture kLog;
        rkCase.pfnCall(*m_pkManager);
        ASSERT_EQ(1u, kLog.Lines().size()) << kLog.All();
        EXPECT_EQ(1u, kLog.Count(rkCase.pcLine)) << kLog.All();
        // Each error line also carries the source location of the logging code.
        EXPECT_EQ(1u, kLog.Count("framework/Source/Core/GUIResourceManager(")) << kLog.All();
    }
    EXPECT_TRUE(TakeImageCalls().empty());
    EXPECT_TRUE(m_kSnd.m_akCalls.empty());
}

TEST_F(ResourceManagerTest, StaticImageWithoutPathIsReportedAndStillCounted)
{
    zvtest::LogCapture kLog;
    const ImageResource_t eID = static_cast<ImageResource_t>(-1);
    // Only the first request, which moves the count from 0 to 1, tries to load the image, so the
    // two-line report appears once.
    m_pkManager->RequestImageResource(eID);
    m_pkManager->RequestImageResource(eID);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RequestImageResource: No path is set for image ID -1.\n"
                             "CGUIResourceManager::RequestImageResource: Could not load image.\n"))
        << kLog.All();
    // Both requests counted: a path registered now loads at once.
    m_pkManager->RegisterImageResource("late.png", eID, false);
    // After one free the count is still 1, so the image loaded at registration stays loaded.
    m_pkManager->FreeImageResource(eID);
    EXPECT_TRUE(m_kGfx.IsLoaded(-1));
    m_pkManager->FreeImageResource(eID);
    EXPECT_FALSE(m_kGfx.IsLoaded(-1));
}

TEST_F(ResourceManagerTest, DynamicImageIDsAreReusedAndGrowTheTableByTen)
{
    // The pixel values do not matter; the wrapper only records whether the pointer is non-null.
    unsigned char aubPixels[4] = {0};
    zvtest::LogCapture kLog;
    // The first dynamic ID is 4, one past the last static ID 3. The table grows by ten, from 81 to
    // 91, before the pixels are loaded.
    const ImageResource_t eFirst = m_pkManager->RegisterDynamicImage(aubPixels, 2, 1, 3, false);
    EXPECT_EQ(4, eFirst);
    EXPECT_EQ(91u, m_kGfx.GetNOFImages());
    EXPECT_EQ(Calls({"SetNOFImages 91", "LoadMem 4 2x1 type 3 data"}), TakeImageCalls());
    EXPECT_TRUE(m_pkManager->IsDynamicImage(eFirst));
    EXPECT_FALSE(m_pkManager->IsDynamicImage(static_cast<ImageResource_t>(3)));

    // Not yet requested: the same ID again, with the new picture.
    EXPECT_EQ(4, m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 3, false));
    // Re-registering an ID that no one has requested replaces its picture: unload, then load from
    // memory.
    EXPECT_EQ(Calls({"Unload 4", "LoadMem 4 1x1 type 3 data"}), TakeImageCalls());

    m_pkManager->RequestImageResource(eFirst);
    // ID 4 now has a count of 1, so the next free dynamic ID is 5.
    EXPECT_EQ(5, m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 3, false));
    // The free that brings ID 4 back to 0 gives the ID back.
    m_pkManager->FreeImageResource(eFirst);
    // The free brought ID 4 back to 0, so it is the lowest free dynamic ID again.
    EXPECT_EQ(4, m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 3, false));
    // A dynamic ID without a path is requested silently.
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(6));
    m_pkManager->FreeImageResource(static_cast<ImageResource_t>(6));
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
}

TEST_F(ResourceManagerTest, DynamicImageWithoutRoomGivesIDZero)
{
    // With growth refused, the manager can make no room for a dynamic ID.
    m_kGfx.m_bCanGrow = false;
    unsigned char aubPixels[4] = {0};
    EXPECT_EQ(DUMMY_IMAGE, m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 0, false));
    // The single attempt to reach 91 entries is recorded, and nothing is loaded.
    EXPECT_EQ(Calls({"SetNOFImages 91"}), TakeImageCalls());
}

TEST_F(ResourceManagerTest, FreeingADynamicEntryDropsItsPathUnlessKept)
{
    // Dynamic general resources: make room through a list file.
    Serve({{"res.xml", XmlList("GeneralResources", 1, 1, 2, {{"one.dat", false, 0, 0}, {"two.dat", false, 0, 0}})},
           {"one.dat", {1, 2, 3}},
           {"two.dat", {4}}});
    ASSERT_TRUE(m_pkManager->RegisterGeneralResourcesFromFile("res.xml"));
    const GeneralResource_t eOne = static_cast<GeneralResource_t>(1);
    const GeneralResource_t eTwo = static_cast<GeneralResource_t>(2);
    EXPECT_TRUE(m_pkManager->IsDynamicGeneralResource(eOne));
    EXPECT_FALSE(m_pkManager->IsDynamicGeneralResource(KBD_LAYOUT_ARABIC));

    m_pkManager->RequestGeneralResource(eOne);
    m_pkManager->FreeGeneralResource(eOne);
    // The last free of a dynamic entry drops its path unless the keep flag is set.
    EXPECT_EQ("", Utf8(m_pkManager->GetGeneralResourcePath(eOne)));

    // While set, freed dynamic entries keep their paths.
    m_pkManager->KeepDynamicGeneralResources(true);
    m_pkManager->RequestGeneralResource(eTwo);
    m_pkManager->FreeGeneralResource(eTwo);
    EXPECT_EQ("two.dat", Utf8(m_pkManager->GetGeneralResourcePath(eTwo)));
    // Clearing the flag drops the kept paths of entries not in use.
    m_pkManager->KeepDynamicGeneralResources(false);
    EXPECT_EQ("", Utf8(m_pkManager->GetGeneralResourcePath(eTwo)));

    // A static entry keeps its path.
    m_pkManager->RegisterGeneralResource("kbd.xml", KBD_LAYOUT_GERMAN, false);
    m_pkManager->FreeGeneralResource(KBD_LAYOUT_GERMAN);
    EXPECT_EQ("kbd.xml", Utf8(m_pkManager->GetGeneralResourcePath(KBD_LAYOUT_GERMAN)));
}

TEST_F(ResourceManagerTest, FontEntriesKeepPathSizeAndStyleUntilADynamicOneIsFreed)
{
    // Built-in fonts start permanent: nothing of theirs is dropped.
    m_pkManager->RegisterFontResource("f.ttf", FNT_DEFAULT, 12, 4, true);
    m_pkManager->RequestFontResource(FNT_DEFAULT);
    m_pkManager->FreeFontResource(FNT_DEFAULT);
    EXPECT_EQ("f.ttf", Utf8(m_pkManager->GetFontPath(FNT_DEFAULT)));
    EXPECT_EQ(12u, m_pkManager->GetFontSize(FNT_DEFAULT));
    EXPECT_EQ(4, m_pkManager->GetFontStyle(FNT_DEFAULT));
    // No path: size and style read 0.
    EXPECT_EQ(0u, m_pkManager->GetFontSize(FNT_KEYBOARD));
    EXPECT_EQ("", Utf8(m_pkManager->GetFontPath(FNT_KEYBOARD)));

    // One dynamic font at ID 4, size 20, style 0x105.
    Serve({{"fonts.xml", XmlList("Fonts", 1, 4, 1, {{"dyn.ttf", false, 20, 0x105}})}});
    zvtest::LogCapture kLog;
    ASSERT_TRUE(m_pkManager->RegisterFontResourcesFromFile("fonts.xml"));
    const FontResource_t eDynamic = static_cast<FontResource_t>(4);
    EXPECT_EQ("dyn.ttf", Utf8(m_pkManager->GetFontPath(eDynamic)));
    EXPECT_EQ(20u, m_pkManager->GetFontSize(eDynamic));
    EXPECT_EQ(5, m_pkManager->GetFontStyle(eDynamic)); // the low byte of 0x105
    m_pkManager->RequestFontResource(eDynamic);
    m_pkManager->FreeFontResource(eDynamic);
    // The last free of a dynamic font empties its path and its size.
    EXPECT_EQ("", Utf8(m_pkManager->GetFontPath(eDynamic)));
    EXPECT_EQ(0u, m_pkManager->GetFontSize(eDynamic));
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
}

TEST_F(ResourceManagerTest, SoundsLoadThroughTheSoundWrapperWithUnloadFirst)
{
    // IDs 1 and 2; the second entry has an empty path, so ID 2 is dynamic with no path.
    Serve({{"snd.xml", XmlList("Sounds", 1, 1, 2, {{"beep.wav", false, 0, 0}, {"", false, 0, 0}})}});
    ASSERT_TRUE(m_pkManager->RegisterSoundResourcesFromFile("snd.xml"));
    // IDs 0 to 2 make three sounds.
    EXPECT_EQ(3u, m_kSnd.GetNOFSounds());
    m_kSnd.m_akCalls.clear();

    const SoundResource_t eBeep = static_cast<SoundResource_t>(1);
    m_pkManager->RequestSoundResource(eBeep);
    m_pkManager->RequestSoundResource(eBeep);
    // The first request unloads the ID before loading it; the second request only counts.
    EXPECT_EQ(Calls({"Unload 1", "Load 1 beep.wav 0"}), m_kSnd.m_akCalls);
    m_pkManager->FreeSoundResource(eBeep);
    m_pkManager->FreeSoundResource(eBeep);
    // One unload, at the free that brings the count to 0.
    EXPECT_EQ(Calls({"Unload 1", "Load 1 beep.wav 0", "Unload 1"}), m_kSnd.m_akCalls);

    // A dynamic sound without a path is silent.
    zvtest::LogCapture kLog;
    m_pkManager->RequestSoundResource(static_cast<SoundResource_t>(2));
    m_pkManager->FreeSoundResource(static_cast<SoundResource_t>(2));
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
}

// The same image list in both stream forms registers the same paths.
TEST_F(ResourceManagerTest, ImageListInBothFormsRegistersBuiltInAndNewImages)
{
    // The second entry's true flag makes -76 permanent.
    const std::vector<ListEntry> akEntries = {{"b77.png", false, 0, 0}, {"b76.png", true, 0, 0}};
    zvtest::BinaryStreamBuilder kBinary;
    // The binary list holds the same IDs and entries as the XML list.
    WriteList(kBinary, "Images", 1, -77, 2, akEntries);
    Serve({{"xml.xml", XmlList("Images", 1, -77, 2, akEntries)},
           {"bin.bin", kBinary.Bytes()},
           {"big.xml", XmlList("Images", 1, 3, 3, {{"x.png", false, 0, 0}, {"y.png", false, 0, 0},
                                                     {"z.png", false, 0, 0}})}});

    for (int iForm = 0; iForm < 2; ++iForm)
    {
        SCOPED_TRACE(iForm == 0 ? "XML" : "binary");
        if (iForm == 1)
        {
            // From here the active reader reads binary, so bin.bin is parsed in that form.
            m_pkReader.reset(new CGUIStreamReaderBinary());
        }
        // The second pass registers the same two IDs again; both were freed in the first pass, so
        // the requests below load again.
        ASSERT_TRUE(m_pkManager->RegisterImageResourcesFromFile(iForm == 0 ? "xml.xml" : "bin.bin"));
        TakeImageCalls();
        m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-77));
        m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-76));
        EXPECT_EQ(Calls({"Load -77 b77.png", "Load -76 b76.png"}), TakeImageCalls());
        m_pkManager->FreeImageResource(static_cast<ImageResource_t>(-77));
        m_pkManager->FreeImageResource(static_cast<ImageResource_t>(-76));
        // -76 is permanent.
        EXPECT_EQ(Calls({"Unload -77"}), TakeImageCalls());
    }

    // IDs 3 to 5 end at index 83: the image table grows to it.
    m_pkReader.reset(new CGUIStreamReaderXML());
    // ID 3 already exists; 4 and 5 are new. ID 5 sits at index 5 + 77 = 82, so the table needs 83
    // entries.
    ASSERT_TRUE(m_pkManager->RegisterImageResourcesFromFile("big.xml"));
    EXPECT_EQ(83u, m_kGfx.GetNOFImages());
    TakeImageCalls();
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(5));
    EXPECT_EQ(Calls({"Load 5 z.png"}), TakeImageCalls());
    m_pkManager->FreeImageResource(static_cast<ImageResource_t>(5));
}

TEST_F(ResourceManagerTest, ListFileNamesTakeTheReaderSuffixAndTheKindPrefix)
{
    // The same list is served under three names, one for each expected name.
    const std::vector<uint8_t> aList = XmlList("Images", 1, 1, 1, {{"one.png", false, 0, 0}});
    Serve({{"images_dir/set1.xml", aList}, {"dir/set1.xml", aList}, {"images_dir/set1", aList}});
    struct Case
    {
        bool bPredict;
        bool bPrefix;
        const char* pcOpened;
    };
    // With prediction on, the active XML reader's suffix ".xml" is appended. With the prefix on,
    // "dir/set1" becomes "images_dir/set1": "images_" goes before the last directory.
    for (const Case& rkCase : {Case{true, true, "images_dir/set1.xml"}, Case{true, false, "dir/set1.xml"},
                               Case{false, true, "images_dir/set1"}})
    {
        SCOPED_TRACE(rkCase.pcOpened);
        m_pkManager->SetPredictResourceFileExtension(rkCase.bPredict);
        m_pkManager->SetAddResourceFilePrefix(rkCase.bPrefix);
        zvtest::LogCapture kLog;
        // Each case succeeds because every expected name is served.
        EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile("dir/set1"));
        EXPECT_EQ(1u, kLog.Count(std::string("DEBUG: CGUIResourceManager::RegisterImageResourcesFromFile: Opening "
                                             "file '") +
                                 rkCase.pcOpened + "'.\n"))
            << kLog.All();
        EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    }
}

TEST_F(ResourceManagerTest, WrongVersionIsLoggedForImagesAndFontsAndThrownForSoundsAndResources)
{
    // Every list has version 2, which none of the readers accepts.
    Serve({{"img.xml", XmlList("Images", 2, 1, 1, {{"a.png", false, 0, 0}})},
           {"fnt.xml", XmlList("Fonts", 2, 1, 1, {{"a.ttf", false, 10, 0}})},
           {"snd.xml", XmlList("Sounds", 2, 1, 1, {{"a.wav", false, 0, 0}})},
           {"res.xml", XmlList("GeneralResources", 2, 1, 1, {{"a.dat", false, 0, 0}})}});
    {
        zvtest::LogCapture kLog;
        // Image lists report a bad version but still return true.
        EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile("img.xml"));
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Invalid file version 2.\n"))
            << kLog.All();
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterImageResourcesFromFile: Caught a streaming "
                                 "exception.Problem encountered while streaming file img.xml"))
            << kLog.All();
    }
    {
        zvtest::LogCapture kLog;
        EXPECT_TRUE(m_pkManager->RegisterFontResourcesFromFile("fnt.xml"));
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterFontResourcesFromFile: Invalid file version 2.\n"))
            << kLog.All();
        EXPECT_EQ(1u, kLog.Count("Caught a streaming exception.")) << kLog.All();
        // Font 1 is not registered from the rejected list.
        EXPECT_EQ("", Utf8(m_pkManager->GetFontPath(static_cast<FontResource_t>(1))));
    }
    {
        zvtest::LogCapture kLog;
        // For sounds the bad version reaches the caller as a CGUIException, after two log lines.
        EXPECT_THROW(m_pkManager->RegisterSoundResourcesFromFile("snd.xml"), CGUIException);
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterSoundResourcesFromFile: Invalid file version 2.\n"))
            << kLog.All();
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterSoundResourcesFromFile: Could not read sound "
                                 "resources.\n"))
            << kLog.All();
    }
    {
        zvtest::LogCapture kLog;
        EXPECT_THROW(m_pkManager->RegisterGeneralResourcesFromFile("res.xml"), CGUIException);
        EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterGeneralResourcesFromFile: Could not read "
                                 "general resources.\n"))
            << kLog.All();
    }
    // Every list file was given back, so a second pass opens them again.
    EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile("img.xml"));
}

TEST_F(ResourceManagerTest, MissingListFileIsThrownToTheCaller)
{
    zvtest::LogCapture kLog;
    // A missing font list is logged twice and then thrown as a CGUIException.
    EXPECT_THROW(m_pkManager->RegisterFontResourcesFromFile("none.xml"), CGUIException);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterFontResourcesFromFile: Could not load file "
                             "'none.xml'\n"))
        << kLog.All();
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RegisterFontResourcesFromFile: Could not read font "
                             "resources.\n"))
        << kLog.All();
}

// A list that promises more entries than it holds keeps what it read; one whose
// count cannot fit its bytes is refused before any table grows.
TEST_F(ResourceManagerTest, DamagedListsKeepTheEntriesReadAndGrowNothingOnAbsurdCounts)
{
    // The list promises three entries but holds one.
    std::vector<uint8_t> aCut = XmlList("Images", 1, 1, 3, {{"one.png", false, 0, 0}});
    Serve({{"cut.xml", aCut},
           {"huge.xml", XmlList("Images", 1, 1, 0x7FFFFFF0, {{"one.png", false, 0, 0}})},
           {"negative.xml", XmlList("Sounds", 1, 1, -5, {})},
           {"far.xml", XmlList("GeneralResources", 1, 0x7FFFFFF0, 1, {{"a", false, 0, 0}})}});

    {
        zvtest::LogCapture kLog;
        EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile("cut.xml"));
        EXPECT_EQ(1u, kLog.Count("Caught a streaming exception.")) << kLog.All();
        TakeImageCalls();
        m_pkManager->RequestImageResource(static_cast<ImageResource_t>(1));
        // The one entry read before the cut list failed stays registered.
        EXPECT_EQ(Calls({"Load 1 one.png"}), TakeImageCalls());
        m_pkManager->FreeImageResource(static_cast<ImageResource_t>(1));
        TakeImageCalls();
    }
    for (const char* pcName : {"huge.xml", "negative.xml", "far.xml"})
    {
        SCOPED_TRACE(pcName);
        zvtest::LogCapture kLog;
        const std::string kName(pcName);
        if (kName == "huge.xml")
        {
            EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile(pcName));
        }
        else if (kName == "negative.xml")
        {
            EXPECT_TRUE(m_pkManager->RegisterSoundResourcesFromFile(pcName));
        }
        else
        {
            EXPECT_TRUE(m_pkManager->RegisterGeneralResourcesFromFile(pcName));
        }
        // Each absurd list is reported as a streaming exception, yet the call returns true.
        EXPECT_EQ(1u, kLog.Count("Caught a streaming exception")) << kLog.All();
    }
    EXPECT_EQ(Calls(), TakeImageCalls()) << "no table may grow";
    // The image table still has 81 entries, the sound table 1 and the general table 5.
    EXPECT_EQ(81u, m_kGfx.GetNOFImages());
    EXPECT_EQ(1u, m_kSnd.GetNOFSounds());
    EXPECT_EQ(5u, CGUIComponentManager::GetInstance().GetGeneralResourceManager().GetNOFResources());
}

// An owner whose count is fixed keeps it: the entries within it are
// registered, those beyond it ignored, and nothing is an error.
TEST_F(ResourceManagerTest, AListBeyondAnOwnerOfFixedCountRegistersTheEntriesWithinIt)
{
    // Growth is refused, so the image table stays at 81 entries and ends at ID 3.
    m_kGfx.m_bCanGrow = false;
    std::vector<ListEntry> akEntries(10, ListEntry{"x.png", false, 0, 0});
    akEntries[0].kPath = "last-built-in.png";
    // IDs -1 to 8: -1 to 3 fit in the table and are registered, and 4 to 8 are dropped without an
    // error.
    Serve({{"i.xml", XmlList("Images", 1, -1, 10, akEntries)}});
    zvtest::LogCapture kLog;
    EXPECT_TRUE(m_pkManager->RegisterImageResourcesFromFile("i.xml"));
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    EXPECT_EQ(81u, m_kGfx.GetNOFImages());
    TakeImageCalls();
    kLog.Clear();
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-1));
    // -1 got its path from the list, so requesting it logs no missing-path error.
    EXPECT_EQ(0u, kLog.Count("No path is set")) << kLog.All();
    m_pkManager->FreeImageResource(static_cast<ImageResource_t>(-1));
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(4));
    // ID 4 lies outside the fixed table, so the request is rejected.
    EXPECT_EQ(1u, kLog.Count("Invalid image ID 4")) << kLog.All();
}

TEST_F(ResourceManagerTest, FontListWarnsAboutAnEmptyPathAndRegistersItAllTheSame)
{
    // IDs -1 and 0, both with empty paths and size 9.
    Serve({{"f.xml", XmlList("Fonts", 1, -1, 2, {{"", false, 9, 0}, {"", false, 9, 0}})}});
    zvtest::LogCapture kLog;
    EXPECT_TRUE(m_pkManager->RegisterFontResourcesFromFile("f.xml"));
    EXPECT_EQ(1u, kLog.Count("WARNING: CGUIResourceManager::RegisterFontResourcesFromFile f.xml: Could not register "
                             "font -1. Uninitialized font path.\n"))
        << kLog.All();
    EXPECT_EQ(1u, kLog.CountLevel("WARNING: ")) << kLog.All(); // none for ID 0
    // FNT_DEFAULT is ID -1, which got size 9 despite the warning; DUMMY_FONT (ID 0) got no size.
    EXPECT_EQ(9u, m_pkManager->GetFontSize(FNT_DEFAULT));
    EXPECT_EQ(0u, m_pkManager->GetFontSize(DUMMY_FONT));
}

TEST_F(ResourceManagerTest, DeInitUnloadsWhatIsInUseAndReportsForgottenFrees)
{
    m_pkManager->RegisterImageResource("kept.png", static_cast<ImageResource_t>(2), false);
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(2));
    m_pkManager->RequestFontResource(FNT_DEFAULT);
    // Makes a general resource manager so the check below can show that DeInit removes it.
    CGUIComponentManager::GetInstance().GetGeneralResourceManager();
    TakeImageCalls();

    zvtest::LogCapture kLog;
    // DeInit unloads image 2, which is still in use, and reports both unpaired requests.
    m_pkManager->DeInit();
    EXPECT_EQ(Calls({"Unload 2"}), TakeImageCalls());
    EXPECT_EQ(1u, kLog.Count("DEBUG: CGUIResourceManager::DeInit: RequestCount for non-permanent image with ID 2 "
                             "(path = 'kept.png') should be 0 but is 1. Forgot to free the resource?\n"))
        << kLog.All();
    EXPECT_EQ(1u, kLog.Count("DEBUG: CGUIResourceManager::DeInit: RequestCount for non-permanent font with ID -1 "
                             "('NULL') is not 0. Forgot to free the resource?\n"))
        << kLog.All();
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasGeneralResourceManager());
    // After DeInit nothing is valid any more; Init brings the static tables back.
    m_pkManager->Init();
    TakeImageCalls();
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(2));
    m_pkManager->FreeImageResource(static_cast<ImageResource_t>(2));
}

// The last free of a dynamic image gives its ID back: its own path goes, also
// when it is permanent and stays loaded, while the other dynamic images, in use
// or only registered, keep theirs.
TEST_F(ResourceManagerTest, LastFreeOfADynamicImageDropsOnlyItsOwnPath)
{
    unsigned char aubPixels[4] = {0};
    // A permanent dynamic image; its ID 4 is the first dynamic ID.
    const ImageResource_t eKept = m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 0, true);
    ASSERT_EQ(4, eKept);
    m_pkManager->RequestImageResource(eKept);
    const ImageResource_t eOther = static_cast<ImageResource_t>(5);
    // IDs 5 and 6 lie in the grown dynamic range and are registered with paths; only 5 is
    // requested.
    m_pkManager->RegisterImageResource("other.png", eOther, false);
    m_pkManager->RequestImageResource(eOther);
    const ImageResource_t eUnused = static_cast<ImageResource_t>(6);
    m_pkManager->RegisterImageResource("six.png", eUnused, false);
    TakeImageCalls();

    // The last free of permanent ID 4 unloads nothing, but it still drops the path and gives the
    // ID back.
    m_pkManager->FreeImageResource(eKept);
    EXPECT_EQ(Calls(), TakeImageCalls()) << "a permanent image stays loaded";
    EXPECT_TRUE(m_kGfx.IsLoaded(4));
    // A registered dynamic image nobody has requested yet keeps its path.
    m_pkManager->RequestImageResource(eUnused);
    EXPECT_EQ(Calls({"Load 6 six.png"}), TakeImageCalls());
    m_pkManager->FreeImageResource(eUnused);
    // Without a path and unused, ID 4 is the first free dynamic ID again.
    EXPECT_EQ(4, m_pkManager->RegisterDynamicImage(aubPixels, 1, 1, 0, false));

    zvtest::LogCapture kLog;
    m_pkManager->DeInit();
    // ID 5 was never freed, so DeInit reports it.
    EXPECT_EQ(1u, kLog.Count("DEBUG: CGUIResourceManager::DeInit: RequestCount for non-permanent image with ID 5 "
                             "(path = 'other.png') should be 0 but is 1. Forgot to free the resource?\n"))
        << kLog.All();
    m_pkManager->Init();
}

// The forgotten-free report says NULL only where no path was ever set; a path
// registered empty is shown as it is.
TEST_F(ResourceManagerTest, DeInitReportShowsAnEmptyPathAsEmpty)
{
    // An empty path registered for -3, while -2 never gets a path.
    m_pkManager->RegisterImageResource("", static_cast<ImageResource_t>(-3), false);
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-3));
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-2));
    m_pkManager->RegisterFontResource("", FNT_KEYBOARD, 8, 0, false);
    m_pkManager->RequestFontResource(FNT_KEYBOARD);

    zvtest::LogCapture kLog;
    m_pkManager->DeInit();
    EXPECT_EQ(1u, kLog.Count("image with ID -3 (path = '') should be 0 but is 1.")) << kLog.All();
    EXPECT_EQ(1u, kLog.Count("image with ID -2 (path = 'NULL') should be 0 but is 1.")) << kLog.All();
    // FNT_KEYBOARD is font ID -2, registered with an empty path.
    EXPECT_EQ(1u, kLog.Count("font with ID -2 ('') is not 0.")) << kLog.All();
    m_pkManager->Init();
}

// An owner whose count of IDs grew without the manager's table (a wrapper or
// the general resource manager resized directly) does not let a registration
// write past the table: the ID is ignored like any other outside the table.
TEST_F(ResourceManagerTest, RegistrationBeyondTheTableIsIgnoredWhenTheOwnerGrewAlone)
{
    // The sound wrapper reports 6 IDs and the general resource manager 12, while the manager's own
    // tables stay smaller.
    m_kSnd.GrowBehindTheManager(6);
    CGUIComponentManager::GetInstance().GetGeneralResourceManager().SetNOFResources(12);

    zvtest::LogCapture kLog;
    // IDs past the manager's tables are ignored: no wrapper call and no log line.
    m_pkManager->RegisterSoundResource("far.wav", static_cast<SoundResource_t>(4), false);
    m_pkManager->RegisterGeneralResource("far.dat", static_cast<GeneralResource_t>(5), false);
    EXPECT_TRUE(m_kSnd.m_akCalls.empty());
    EXPECT_TRUE(kLog.Lines().empty()) << kLog.All();

    m_pkManager->RequestSoundResource(static_cast<SoundResource_t>(4));
    m_pkManager->RequestGeneralResource(static_cast<GeneralResource_t>(5));
    // The requests fail the range check, proving the registrations above stored nothing.
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RequestSoundResource: Invalid sound ID.\n")) << kLog.All();
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUIResourceManager::RequestGeneralResource: Invalid resource ID.\n"))
        << kLog.All();
    EXPECT_TRUE(m_kSnd.m_akCalls.empty());
}

// Init on tables in use empties every entry and resets the flags, without
// leaking the paths it drops.
TEST_F(ResourceManagerTest, InitEmptiesEveryEntryOfTablesInUse)
{
    // A permanent image, a font, a general resource and the prefix flag are set, so Init has
    // something to reset.
    m_pkManager->RegisterImageResource("a.png", static_cast<ImageResource_t>(-7), true);
    m_pkManager->RegisterFontResource("f.ttf", FNT_DEFAULT, 10, 1, false);
    m_pkManager->RegisterGeneralResource("k.xml", KBD_LAYOUT_GERMAN, false);
    m_pkManager->SetAddResourceFilePrefix(true);

    m_pkManager->Init();
    // Init turns the prefix flag back off.
    EXPECT_FALSE(m_pkManager->GetAddResourceFilePrefix());
    EXPECT_EQ("", Utf8(m_pkManager->GetFontPath(FNT_DEFAULT)));
    EXPECT_EQ(0u, m_pkManager->GetFontSize(FNT_DEFAULT));
    EXPECT_EQ("", Utf8(m_pkManager->GetGeneralResourcePath(KBD_LAYOUT_GERMAN)));
    zvtest::LogCapture kLog;
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(-7));
    // Init dropped the path of permanent image -7 as well.
    EXPECT_EQ(1u, kLog.Count("No path is set for image ID -7.")) << kLog.All();
    m_pkManager->FreeImageResource(static_cast<ImageResource_t>(-7));
}

// Without an active stream reader every list file is still given back to the
// resource file handler, and the failure reaches the caller.
TEST_F(ResourceManagerTest, ListFileWithoutAReaderIsClosedAndThrown)
{
    Serve({{"l.xml", XmlList("Images", 1, 1, 0, {})}});
    // Leaves no active stream reader.
    m_pkReader.reset();
    struct Case
    {
        // Each case names one list-reading method and its failure line.
        bool (CGUIResourceManager::*pfnRead)(const Vok_String&);
        const char* pcOtherText;
    };
    for (const Case& rkCase :
         {Case{&CGUIResourceManager::RegisterImageResourcesFromFile,
               "RegisterImageResourcesFromFile: Error while reading images from file.\n"},
          Case{&CGUIResourceManager::RegisterFontResourcesFromFile,
               "RegisterFontResourcesFromFile: Could not read font resources.\n"},
          Case{&CGUIResourceManager::RegisterSoundResourcesFromFile,
               "RegisterSoundResourcesFromFile: Could not read sound resources.\n"},
          Case{&CGUIResourceManager::RegisterGeneralResourcesFromFile,
               "RegisterGeneralResourcesFromFile: Could not read general resources.\n"}})
    {
        SCOPED_TRACE(rkCase.pcOtherText);
        zvtest::LogCapture kLog;
        // Every kind of list throws when there is no reader.
        EXPECT_THROW((m_pkManager->*rkCase.pfnRead)("l.xml"), CGUIException);
        EXPECT_EQ(1u, kLog.Count(std::string("ERROR: CGUIResourceManager::") + rkCase.pcOtherText)) << kLog.All();
    }
    zvtest::LogCapture kLog;
    // DeInit finds no open handles, so every list file was given back.
    m_pkFiles->DeInit();
    EXPECT_EQ(0u, kLog.Count("file handles not closed")) << kLog.All();
}

// Tearing down after the graphics wrapper is gone reports what was in use and
// unloads nothing through a wrapper that is not there.
TEST_F(ResourceManagerTest, DeInitWithoutAGraphicsWrapperStillReports)
{
    m_pkManager->RegisterImageResource("a.png", static_cast<ImageResource_t>(1), false);
    m_pkManager->RequestImageResource(static_cast<ImageResource_t>(1));
    TakeImageCalls();
    // Removes the graphics wrapper before teardown.
    CGUIComponentManager::GetInstance().SetGfxWrap(nullptr);

    zvtest::LogCapture kLog;
    // DeInit completes and still reports image 1 as in use.
    EXPECT_NO_THROW(m_pkManager->DeInit());
    EXPECT_EQ(1u, kLog.Count("image with ID 1 (path = 'a.png') should be 0 but is 1.")) << kLog.All();
    // The wrapper is put back before Init; it recorded no unload during DeInit.
    CGUIComponentManager::GetInstance().SetGfxWrap(&m_kGfx);
    EXPECT_EQ(Calls(), TakeImageCalls());
    m_pkManager->Init();
}

} // namespace
