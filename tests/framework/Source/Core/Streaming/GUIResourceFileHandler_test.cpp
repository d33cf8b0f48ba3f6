/*
 * Checks the resource file handler against in-memory images built with the test's image builder.
 * An image is registered as a segment, either by pointer and size or by pointer alone. Its entries
 * are then opened by exact name as Vok_File handles, read and closed, and the captured log is
 * checked for the expected DEBUG, WARNING and ERROR lines. The fixture creates the handler,
 * reaches it through the component manager and deletes it at the end. It also keeps every
 * registered image alive, because entries can be served straight from the image's bytes. Damaged,
 * truncated, oversized and surplus images must be refused, or must open only what lies inside
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <cstring>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

using zvtest::ResourceImageBuilder;

class ResourceFileHandlerTest : public ::testing::Test
{
protected:
    ResourceFileHandlerTest()
    {
        // CreateInstance must run first so that the manager has a handler to return. The fixture
        // then holds that handler and deletes it in its destructor.
        CGUIResourceFileHandler::CreateInstance();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    }
    ~ResourceFileHandlerTest() override { delete m_pkHandler; }

    // Registers a copy of the image (kept alive by the fixture), with its size
    // or, as the board does, by its address alone.
    bool Register(const std::vector<uint8_t>& aImage, bool bSized = true)
    {
        // The handler reads this copy, not the caller's vector. Growing m_aaImages moves the inner
        // vectors, whose buffers stay where they are, so pointers from earlier registrations
        // remain valid for the whole test.
        m_aaImages.push_back(aImage);
        const std::vector<uint8_t>& rkImage = m_aaImages.back();
        // Without a size, the image has only its own header to bound it, as later tests check.
        return bSized ? m_pkHandler->SetResourceData(rkImage.data(), static_cast<Vok_UInt>(rkImage.size()))
                      : m_pkHandler->SetResourceData(rkImage.data());
    }

    // The file's whole content, or "<null>" when it does not open.
    std::string ReadFile(const std::string& kName,
                         CGUIResourceFileHandler::BufferingStrategy_t eStrategy = CGUIResourceFileHandler::BUFFERING_DEFAULT)
    {
        // The name is converted from UTF-8, so multibyte names reach the handler as the same
        // characters.
        Vok_File* pkFile = m_pkHandler->Open(Vok_String(kName.c_str(), 0, Vok_String::eUTF8), eStrategy);
        if (pkFile == nullptr) return "<null>";
        // The string is sized from the file before reading, and a zero-length file skips the read.
        std::string kContent(pkFile->GetFilesize(), '\0');
        if (!kContent.empty())
        {
            pkFile->Read8(reinterpret_cast<Vok_UByte*>(&kContent[0]), static_cast<Vok_UInt>(kContent.size()));
        }
        // Every read closes its handle, so only tests that open files themselves leave any open.
        EXPECT_TRUE(m_pkHandler->Close(pkFile));
        return kContent;
    }

    zvtest::LogCapture m_kLog;
    CGUIResourceFileHandler* m_pkHandler;
    std::vector<std::vector<uint8_t>> m_aaImages;
};

// Names whose padding differs: 5 ASCII bytes (2 pad bytes with alignment 4),
// 3 bytes (none), 4 bytes (3), a 2-byte character that counts once, and a
// 3-byte character.
const char* const apcNames[] = {"abcde", "abc", "abcd", "dir/\xC3\xA9.txt", "\xE2\x82\xAC", "x"};

std::string ContentOf(const std::string& kName)
{
    // Each entry's content is derived from its name, so a wrong entry being served shows up as a
    // mismatch.
    return "content of " + kName;
}

ResourceImageBuilder MakeImage(uint32_t uiVersion, uint32_t uiAlignment)
{
    ResourceImageBuilder kBuilder(uiVersion, uiAlignment);
    // The six entries are added in the order of apcNames, so directory entry i is apcNames[i].
    // Later tests rely on that when they patch entries by index.
    for (const char* pcName : apcNames) kBuilder.Add(pcName, ContentOf(pcName));
    return kBuilder;
}

TEST_F(ResourceFileHandlerTest, EveryVersionAndAlignmentFindsEveryFile)
{
    struct Case
    {
        uint32_t uiVersion;
        uint32_t uiAlignment;
    };
    // Versions 0 to 2 are tried at an alignment of 4, then version 2 at alignments 0, 1, 2 and 8.
    const Case akCases[] = {{0, 4}, {1, 4}, {2, 4}, {2, 0}, {2, 1}, {2, 2}, {2, 8}};
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE("version " + std::to_string(rkCase.uiVersion) + " alignment " +
                     std::to_string(rkCase.uiAlignment));
        // Each case starts from an empty handler, so a name can only be found in the image just
        // registered.
        m_pkHandler->UnloadResourceFile();
        ASSERT_TRUE(Register(MakeImage(rkCase.uiVersion, rkCase.uiAlignment).Build())) << m_kLog.All();
        for (const char* pcName : apcNames)
        {
            EXPECT_EQ(ContentOf(pcName), ReadFile(pcName)) << pcName;
        }
    }
    // No line at ERROR level may appear across all the cases.
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
}

TEST_F(ResourceFileHandlerTest, PaddingFollowsTheNameLengthInCharacters)
{
    const ResourceImageBuilder kBuilder = MakeImage(2, 4);
    // The counts fit the name length plus one, rounded up to 4: 5 + 1 = 6 pads to 8, 3 + 1 = 4
    // needs none, and 4 + 1 = 5 pads to 8.
    EXPECT_EQ(2u, kBuilder.NamePadding("abcde"));
    EXPECT_EQ(0u, kBuilder.NamePadding("abc"));
    EXPECT_EQ(3u, kBuilder.NamePadding("abcd"));
    // "dir/é.txt" has 10 bytes but 9 characters.
    EXPECT_EQ(2u, kBuilder.NamePadding("dir/\xC3\xA9.txt"));
}

TEST_F(ResourceFileHandlerTest, LogsTheHeaderAsItRegistersIt)
{
    const std::vector<uint8_t> aImage = MakeImage(2, 4).Build();
    ASSERT_TRUE(Register(aImage));
    // The header is logged word by word: version 2, six files as in apcNames, the exact image
    // size, and an alignment of 4 bytes shown as 32 bits.
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIResourceFileHandler::SetResourceData: Version:2.\n"));
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIResourceFileHandler::SetResourceData: uiFileCnt:6.\n"));
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIResourceFileHandler::SetResourceData: uiFileSize:" +
                               std::to_string(aImage.size()) + ".\n"));
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIResourceFileHandler::SetResourceFile: uiAlignment:32 bits.\n"))
        << m_kLog.All();
}

TEST_F(ResourceFileHandlerTest, DirectoryOrderDoesNotMatterAndNamesMatchExactly)
{
    ResourceImageBuilder kBuilder;
    // Entries go in out of order, and two names differ only in case, so a lookup must find each
    // entry regardless of position and must not fold case.
    kBuilder.Add("zeta", "z").Add("Alpha", "A").Add("alpha", "a").Add("dir/file", "f").Add("m", "m");
    ASSERT_TRUE(Register(kBuilder.Build()));
    EXPECT_EQ("z", ReadFile("zeta"));
    EXPECT_EQ("A", ReadFile("Alpha"));
    EXPECT_EQ("a", ReadFile("alpha"));
    EXPECT_EQ("m", ReadFile("m"));
    EXPECT_EQ("f", ReadFile("dir/file"));
    // Under the null file system the separator is "/": a backslash is just a
    // character of another name.
    EXPECT_EQ("<null>", ReadFile("dir\\file"));
    // A name in the wrong case is not found. Open logs one ERROR saying it could not find the file
    // and one WARNING saying it could not open it.
    EXPECT_EQ("<null>", ReadFile("ALPHA"));
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIResourceFileHandler::Open: Could not find file 'ALPHA'.\n"))
        << m_kLog.All();
    EXPECT_EQ(1u, m_kLog.Count("WARNING: CGUIResourceFileHandler::Open: Could not open file ALPHA.\n"));
}

TEST_F(ResourceFileHandlerTest, VersionAboveTwoIsRejectedAndAddsNoSegment)
{
    std::vector<uint8_t> aImage = MakeImage(2, 4).Build();
    // Only the version word is changed, so the refusal comes from the version alone.
    ResourceImageBuilder::PutWord(aImage, ResourceImageBuilder::VERSION_POS, 3);
    EXPECT_THROW(Register(aImage), CGUIException);
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIResourceFileHandler::ReadResourceHeader: HandlerVersion (2) < "
                               "ResourceFileVersion (3).\n"))
        << m_kLog.All();
    // The throw adds no segment, so even a good entry name finds nothing.
    EXPECT_EQ("<null>", ReadFile("abc"));
}

TEST_F(ResourceFileHandlerTest, SameEntryOpenedTwiceIsOneFileUntilTheLastClose)
{
    ASSERT_TRUE(Register(MakeImage(2, 4).Build()));
    Vok_File* pkFirst = m_pkHandler->Open("abc", CGUIResourceFileHandler::BUFFERING_DEFAULT);
    // The strategy of the second Open makes no difference. The same entry yields the same handle,
    // which is shared until it has been closed as often as it was opened.
    Vok_File* pkSecond = m_pkHandler->Open("abc", CGUIResourceFileHandler::BUFFERING_ALWAYS);
    ASSERT_NE(nullptr, pkFirst);
    EXPECT_EQ(pkFirst, pkSecond);

    EXPECT_TRUE(m_pkHandler->Close(pkFirst));
    // Still usable after the first Close (the sanitizers see a freed file).
    EXPECT_EQ(ContentOf("abc").size(), pkSecond->GetFilesize());
    // The first byte of the content "content of abc" is 'c'.
    EXPECT_EQ('c', static_cast<char>(pkSecond->Read8i()));
    EXPECT_TRUE(m_pkHandler->Close(pkSecond));
    // Both opens are closed by now, so a third Close finds no such handle and returns false.
    EXPECT_FALSE(m_pkHandler->Close(pkSecond));
}

TEST_F(ResourceFileHandlerTest, EntriesAreServedInPlaceUnlessBufferingIsAskedFor)
{
    const std::vector<uint8_t> aImage = MakeImage(2, 4).Build();
    ASSERT_TRUE(Register(aImage));
    // The handler reads the fixture's copy, not aImage, so in-place data must point into that
    // copy.
    const uint8_t* pubImage = m_aaImages.back().data();
    const ResourceImageBuilder kBuilder = MakeImage(2, 4);
    // The word 4 bytes after an entry's size word holds its data offset; here it is the offset of
    // entry 0, "abcde".
    const uint32_t uiOffset = ResourceImageBuilder::GetWord(aImage, kBuilder.SizeWordPosition(0) + 4);

    for (auto eStrategy : {CGUIResourceFileHandler::BUFFERING_OFF, CGUIResourceFileHandler::BUFFERING_DEFAULT})
    {
        Vok_File* pkFile = m_pkHandler->Open("abcde", eStrategy);
        ASSERT_NE(nullptr, pkFile);
        // Without forced buffering, the file's data is the image itself at the entry's offset,
        // with no copy made.
        EXPECT_EQ(pubImage + uiOffset, pkFile->GetConstantData());
        EXPECT_TRUE(m_pkHandler->Close(pkFile));
    }
    Vok_File* pkCopy = m_pkHandler->Open("abcde", CGUIResourceFileHandler::BUFFERING_ALWAYS);
    ASSERT_NE(nullptr, pkCopy);
    // Forced buffering makes a copy. The copy has no constant data in the image, yet it reads the
    // same content.
    EXPECT_EQ(nullptr, pkCopy->GetConstantData());
    EXPECT_TRUE(m_pkHandler->Close(pkCopy));
    EXPECT_EQ(ContentOf("abcde"), ReadFile("abcde", CGUIResourceFileHandler::BUFFERING_ALWAYS));
}

// Whether a file is there is asked without a line in the log, in every
// segment, for exact names only.
TEST_F(ResourceFileHandlerTest, HasFileFindsWhatOpenFindsWithoutALogLine)
{
    ResourceImageBuilder kFirst;
    kFirst.Add("Menu.xml", "m").Add("empty.txt", "");
    ResourceImageBuilder kSecond(1);
    kSecond.Add("Level_1.bin", "1");
    ASSERT_TRUE(Register(kFirst.Build()));
    // Only segments that have been registered are searched.
    EXPECT_FALSE(m_pkHandler->HasFile("Level_1.bin")) << "before its segment is registered";
    ASSERT_TRUE(Register(kSecond.Build()));
    // The log is cleared after both registrations, so any line counted below would have to come
    // from HasFile.
    m_kLog.Clear();
    EXPECT_TRUE(m_pkHandler->HasFile("Menu.xml"));
    EXPECT_TRUE(m_pkHandler->HasFile("Level_1.bin"));
    EXPECT_TRUE(m_pkHandler->HasFile("empty.txt"));
    // A prefix of a name, a different case and the empty name all fail, while an empty entry still
    // counts as present.
    EXPECT_FALSE(m_pkHandler->HasFile("Menu"));
    EXPECT_FALSE(m_pkHandler->HasFile("menu.xml"));
    EXPECT_FALSE(m_pkHandler->HasFile(""));
    EXPECT_EQ(0u, m_kLog.Lines().size()) << m_kLog.All();
    // Unloading drops every segment.
    m_pkHandler->UnloadResourceFile();
    EXPECT_FALSE(m_pkHandler->HasFile("Menu.xml"));
}

TEST_F(ResourceFileHandlerTest, EmptyEntryEmptyNameAndForeignFilesFail)
{
    ResourceImageBuilder kBuilder;
    kBuilder.Add("empty.txt", "").Add("full.txt", "x");
    ASSERT_TRUE(Register(kBuilder.Build()));

    // An empty entry exists but does not open. Only a WARNING is logged, with no ERROR.
    EXPECT_EQ(nullptr, m_pkHandler->Open("empty.txt", CGUIResourceFileHandler::BUFFERING_DEFAULT));
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
    EXPECT_EQ(1u, m_kLog.Count("WARNING: CGUIResourceFileHandler::Open: Could not open file empty.txt.\n"));

    // An empty path fails at an earlier point and logs its own ERROR.
    EXPECT_EQ(nullptr, m_pkHandler->Open("", CGUIResourceFileHandler::BUFFERING_DEFAULT));
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIResourceFileHandler::Open: Could not open file. Uninitialized path.\n"))
        << m_kLog.All();

    // Close refuses null and any file the handler did not open, and it leaves the foreign file
    // open.
    EXPECT_FALSE(m_pkHandler->Close(nullptr));
    unsigned char aubData[4] = {1, 2, 3, 4};
    Vok_MemoryFile kForeign(aubData, sizeof(aubData), FS_READACCESS);
    EXPECT_FALSE(m_pkHandler->Close(&kForeign));
    EXPECT_TRUE(kForeign.IsOpen());
}

TEST_F(ResourceFileHandlerTest, DeInitWarnsAboutOpenFilesAndDestroysThem)
{
    ASSERT_TRUE(Register(MakeImage(2, 4).Build()));
    ASSERT_NE(nullptr, m_pkHandler->Open("abc", CGUIResourceFileHandler::BUFFERING_DEFAULT));
    ASSERT_NE(nullptr, m_pkHandler->Open("x", CGUIResourceFileHandler::BUFFERING_ALWAYS));
    // DeInit counts the two handles still open, one per strategy, warns once and destroys them.
    // Afterwards nothing opens, not even an entry of the image registered before.
    m_pkHandler->DeInit();
    EXPECT_EQ(1u, m_kLog.Count("WARNING: CGUIResourceFileHandler::DeInit: There were 2 file handles not closed! \n"))
        << m_kLog.All();
    EXPECT_EQ("<null>", ReadFile("abc"));
}

TEST_F(ResourceFileHandlerTest, SecondSegmentAddsItsFiles)
{
    ResourceImageBuilder kFirst;
    kFirst.Add("one", "1").Add("three", "3");
    ResourceImageBuilder kSecond(1);
    kSecond.Add("two", "2").Add("four", "4");
    ASSERT_TRUE(Register(kFirst.Build()));
    // Each name is found in whichever of the two segments holds it.
    ASSERT_TRUE(Register(kSecond.Build()));
    EXPECT_EQ("1", ReadFile("one"));
    EXPECT_EQ("2", ReadFile("two"));
    EXPECT_EQ("3", ReadFile("three"));
    EXPECT_EQ("4", ReadFile("four"));
}

TEST_F(ResourceFileHandlerTest, ImageWithoutKnownSizeAndNullImage)
{
    // A null image is refused without any log line.
    EXPECT_FALSE(m_pkHandler->SetResourceData(nullptr));
    EXPECT_EQ(0u, m_kLog.Lines().size());
    m_aaImages.push_back(MakeImage(2, 4).Build());
    // When the image is registered by address alone, its size comes from its own header.
    ASSERT_TRUE(m_pkHandler->SetResourceData(m_aaImages.back().data()));
    EXPECT_EQ(ContentOf("abcd"), ReadFile("abcd"));
}

TEST_F(ResourceFileHandlerTest, PathPrefixGetsTheSeparator)
{
    m_pkHandler->SetResourcePathPrefix("res");
    // A '/' is appended to the prefix as given, even when it already ends in one: "res" becomes
    // "res/" and "res/" becomes "res//". An empty prefix stays empty.
    EXPECT_EQ(Vok_String("res/"), m_pkHandler->GetResourcePathPrefix());
    EXPECT_EQ(1u, m_kLog.Count("DEBUG: CGUIResourceFileHandler: ResourcePathPrefix set to: 'res/'.\n"))
        << m_kLog.All();
    m_pkHandler->SetResourcePathPrefix("res/");
    EXPECT_EQ(Vok_String("res//"), m_pkHandler->GetResourcePathPrefix());
    m_pkHandler->SetResourcePathPrefix("");
    EXPECT_TRUE(m_pkHandler->GetResourcePathPrefix().IsEmpty());
}

// Damaged images: each is refused, or opens only what lies inside it.
TEST_F(ResourceFileHandlerTest, DamagedHeadersAndDirectoriesAreRefused)
{
    const ResourceImageBuilder kBuilder = MakeImage(2, 4);
    const std::vector<uint8_t> aGood = kBuilder.Build();
    struct Case
    {
        const char* pcWhat;
        // Captureless lambdas convert to plain function pointers, so each case can damage its own
        // copy of the good image.
        void (*pDamage)(std::vector<uint8_t>&, const ResourceImageBuilder&);
        const char* pcError;
    };
    const Case akCases[] = {
        {"header length beyond the image",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder&) {
             ResourceImageBuilder::PutWord(a, ResourceImageBuilder::HEADER_LENGTH_POS,
                                           static_cast<uint32_t>(a.size() + 1));
         },
         "exceeds the resource data"},
        {"more entries than the directory can hold",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder&) {
             ResourceImageBuilder::PutWord(a, ResourceImageBuilder::FILE_COUNT_POS, 0x40000000);
         },
         "directory entries"},
        {"header length shorter than the header",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder&) {
             // A length of 20 is shorter than the header, so the same directory-entries check
             // refuses the image.
             ResourceImageBuilder::PutWord(a, ResourceImageBuilder::HEADER_LENGTH_POS, 20);
         },
         "directory entries"},
        {"directory cut inside the last entry",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder&) {
             const uint32_t uiLength = ResourceImageBuilder::GetWord(a, ResourceImageBuilder::HEADER_LENGTH_POS);
             // Taking 3 bytes off the header length ends the directory inside the last entry.
             ResourceImageBuilder::PutWord(a, ResourceImageBuilder::HEADER_LENGTH_POS, uiLength - 3);
         },
         "The directory of the resource data is damaged"},
        {"last name runs to the end of the directory without its NUL",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder& b) {
             const uint32_t uiLength = ResourceImageBuilder::GetWord(a, ResourceImageBuilder::HEADER_LENGTH_POS);
             // This overwrites the last name, entry 5, and everything after it up to the header
             // length, so no NUL ends that name.
             for (size_t i = b.NamePosition(5); i < uiLength; ++i) a[i] = 'X';
         },
         "The directory of the resource data is damaged"},
        {"line break in a name",
         [](std::vector<uint8_t>& a, const ResourceImageBuilder& b) { a[b.NamePosition(1) + 1] = '\n'; },
         "The directory of the resource data is damaged"},
    };
    // Each kind of damage is tried both sized and by address, so both ways of registering go
    // through the same checks.
    for (const bool bSized : {true, false})
    {
        for (const Case& rkCase : akCases)
        {
            SCOPED_TRACE(std::string(rkCase.pcWhat) + (bSized ? ", sized" : ", by address"));
            m_kLog.Clear();
            std::vector<uint8_t> aImage = aGood;
            rkCase.pDamage(aImage, kBuilder);
            // Each refusal logs its message exactly once and adds no segment, so "abc" does not
            // open.
            EXPECT_FALSE(Register(aImage, bSized));
            EXPECT_EQ(1u, m_kLog.Count(rkCase.pcError)) << m_kLog.All();
            EXPECT_EQ("<null>", ReadFile("abc"));
        }
    }
}

// An image handed over by address alone is bounded by the size in its own
// header: entries that run past it open nothing, and a size that cannot hold
// the header refuses the image.
TEST_F(ResourceFileHandlerTest, ImageByAddressIsBoundedByItsOwnFileSize)
{
    const ResourceImageBuilder kBuilder = MakeImage(2, 4);
    std::vector<uint8_t> aImage = kBuilder.Build();
    const uint32_t uiSize = static_cast<uint32_t>(aImage.size());
    // The last entry's size and the third entry's offset run past the image.
    ResourceImageBuilder::PutWord(aImage, kBuilder.SizeWordPosition(5), uiSize);
    ResourceImageBuilder::PutWord(aImage, kBuilder.SizeWordPosition(2) + 4, uiSize + 1);
    for (const bool bSized : {true, false})
    {
        SCOPED_TRACE(bSized ? "sized" : "by address");
        m_pkHandler->UnloadResourceFile();
        // Sized or not, the image registers. Only the two patched entries fail to open, while
        // entry 0 still does.
        ASSERT_TRUE(Register(aImage, bSized)) << m_kLog.All();
        EXPECT_EQ("<null>", ReadFile(apcNames[5]));
        EXPECT_EQ("<null>", ReadFile(apcNames[2]));
        EXPECT_EQ(ContentOf(apcNames[0]), ReadFile(apcNames[0]));
    }

    m_pkHandler->UnloadResourceFile();
    m_kLog.Clear();
    std::vector<uint8_t> aTiny = kBuilder.Build();
    // A by-address registration takes its size from this word, and 31 bytes is too small to hold
    // the header.
    ResourceImageBuilder::PutWord(aTiny, ResourceImageBuilder::FILE_SIZE_POS, 31);
    EXPECT_FALSE(Register(aTiny, false));
    EXPECT_EQ(1u, m_kLog.Count("A file size of 31 bytes cannot hold its own header.")) << m_kLog.All();
}

// Names are read with a limit of 254 bytes: the longest name opens, one byte
// more would misread the rest of the directory and refuses the image.
TEST_F(ResourceFileHandlerTest, NamesUpToTheReadLimitOpenAndLongerOnesRefuseTheImage)
{
    // A name of 254 bytes, the read limit, is read whole.
    const std::string kLongest(254, 'n');
    ResourceImageBuilder kFits;
    kFits.Add(kLongest, "254").Add("after", "a");
    ASSERT_TRUE(Register(kFits.Build())) << m_kLog.All();
    EXPECT_EQ("254", ReadFile(kLongest));
    EXPECT_EQ("a", ReadFile("after"));

    m_pkHandler->UnloadResourceFile();
    m_kLog.Clear();
    ResourceImageBuilder kTooLong;
    // One byte more refuses the whole image, so even "after" finds nothing.
    kTooLong.Add(kLongest + "n", "255").Add("after", "a");
    EXPECT_FALSE(Register(kTooLong.Build()));
    EXPECT_EQ(1u, m_kLog.Count("The directory of the resource data is damaged")) << m_kLog.All();
    EXPECT_EQ("<null>", ReadFile("after"));
}

// A header cut short is a read error, not a header of zeros.
TEST_F(ResourceFileHandlerTest, HeaderCutShortIsAReadError)
{
    const std::vector<uint8_t> aGood = MakeImage(2, 4).Build();
    // Eighteen bytes end inside the header. Reading it must throw rather than take the missing
    // words as zero.
    EXPECT_THROW(Register(std::vector<uint8_t>(aGood.begin(), aGood.begin() + 18)), CGUIException);
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIResourceFileHandler::ReadResourceHeader: Resource file read error.\n"))
        << m_kLog.All();
}

// Segment numbers are one byte: a 257th image would share segment 0's number
// and serve its entries from the wrong image.
TEST_F(ResourceFileHandlerTest, At256SegmentsFurtherImagesAreRefused)
{
    // 256 images fill every one-byte segment number from 0 to 255.
    for (int i = 0; i < 256; ++i)
    {
        ResourceImageBuilder kBuilder;
        kBuilder.Add("seg" + std::to_string(i), std::to_string(i));
        ASSERT_TRUE(Register(kBuilder.Build())) << i;
    }
    ResourceImageBuilder kExtra;
    kExtra.Add("extra", "x");
    // The 257th image is refused and logs one line, while the first and last segments still serve
    // their own contents.
    EXPECT_FALSE(Register(kExtra.Build()));
    EXPECT_EQ(1u, m_kLog.Count("No more resource files can be registered")) << m_kLog.All();
    EXPECT_EQ("<null>", ReadFile("extra"));
    EXPECT_EQ("0", ReadFile("seg0"));
    EXPECT_EQ("255", ReadFile("seg255"));
}

TEST_F(ResourceFileHandlerTest, FileOutsideTheImageDoesNotOpen)
{
    const ResourceImageBuilder kBuilder = MakeImage(2, 4);
    std::vector<uint8_t> aImage = kBuilder.Build();
    // "abc" (entry 1) gets a size that runs past the end, "abcd" an offset beyond it.
    ResourceImageBuilder::PutWord(aImage, kBuilder.SizeWordPosition(1), 0xFFFFFFF0u);
    ResourceImageBuilder::PutWord(aImage, kBuilder.SizeWordPosition(2) + 4, static_cast<uint32_t>(aImage.size() + 1));
    ASSERT_TRUE(Register(aImage));
    EXPECT_EQ("<null>", ReadFile("abc"));
    EXPECT_EQ("<null>", ReadFile("abcd"));
    // Only the ERROR line for "abc" is counted, and the untouched "abcde" still reads.
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIResourceFileHandler::Open: File 'abc' lies outside the resource data.\n"))
        << m_kLog.All();
    EXPECT_EQ(ContentOf("abcde"), ReadFile("abcde"));
}

TEST_F(ResourceFileHandlerTest, TruncatedImagesNeverReadOutsideTheirBytes)
{
    const std::vector<uint8_t> aGood = MakeImage(2, 4).Build();
    // Every prefix length is tried, from 0 up to one byte short of the full image.
    for (size_t uiCut = 0; uiCut < aGood.size(); ++uiCut)
    {
        m_pkHandler->UnloadResourceFile();
        // An exactly sized heap copy, so that the sanitizers see any read past it.
        std::vector<uint8_t> aImage(aGood.begin(), aGood.begin() + static_cast<long>(uiCut));
        bool bRegistered = false;
        // A cut image may throw, be refused or register, and any of these outcomes is allowed.
        try
        {
            bRegistered = Register(aImage);
        }
        catch (const CGUIException&)
        {
        }
        for (const char* pcName : apcNames)
        {
            const std::string kContent = ReadFile(pcName);
            // Any entry that does open must come from a successful registration and carry its
            // full, correct content.
            if (kContent != "<null>")
            {
                EXPECT_TRUE(bRegistered);
                EXPECT_EQ(ContentOf(pcName), kContent) << "cut at " << uiCut;
            }
        }
    }
}

} // namespace

// Writes a large seed of the resource image fuzz target: a directory of many
// entries and files of realistic size. Run once by hand with
// --gtest_also_run_disabled_tests.
TEST(ResourceFileFuzzSeeds, DISABLED_WriteLargeSeed)
{
    // Forty files of 1000 to 4900 bytes (1000 + 39 * 100) are filled with letters cycling from
    // 'a', followed by one 30000-byte XML file.
    ResourceImageBuilder kBuilder(2, 4);
    for (int i = 0; i < 40; ++i)
    {
        std::string kContent(1000 + i * 100, static_cast<char>('a' + i % 26));
        kBuilder.Add("Images/image_" + std::to_string(i) + ".png", kContent);
    }
    kBuilder.Add("StreamRuntimeConfig.xml", std::string(30000, 'x'));
    const std::vector<uint8_t> aImage = kBuilder.Build();
    std::string kPath = __FILE__;
    // The path is cut at the last "/tests/" in this source file's path and leads into the resource
    // corpus under that tests directory.
    kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/resource/large_v2.bin";
    std::ofstream kOut(kPath, std::ios::binary);
    ASSERT_TRUE(kOut.good()) << kPath;
    // The file is opened in binary mode, so the bytes are written unchanged.
    kOut.write(reinterpret_cast<const char*>(aImage.data()), static_cast<std::streamsize>(aImage.size()));
}
