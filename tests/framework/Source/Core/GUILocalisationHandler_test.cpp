/*
 * Tests the localisation handler and its table against language files served from memory. Each
 * fixture test deletes the handler singleton, creates a resource file handler, fetches both
 * through the component manager and registers a counting observer. Serve packs pairs of name and
 * content into a resource image and hands it to the file handler, and Text reads a text by ID as
 * UTF-8. The cases cover line decoding, table growth in steps of ten, the language suffix, failed
 * loads, notifications and the table's own ID rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingObserver.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUILocalisationHandler.h"
#include "GUILocalisationTable.h"
#include "GUIObserver.h"
#include "GUIResourceFileHandler.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StringText.h"
#include "Vok_String.h"

namespace
{

// A null text becomes "<null>", so an expected "" shows that the handler returned an empty text
// rather than no text at all.
std::string Utf8(const Vok_String* pkText)
{
    if (pkText == nullptr)
    {
        return "<null>";
    }
    return zvtest::Utf8(*pkText);
}

// Files the tests treat as well formed start with this UTF-8 byte-order mark; a file without it
// makes the handler log the warning below once.
const std::string cBOM = "\xEF\xBB\xBF";
const char* const cpcNoBOMWarning =
    "WARNING: CGUILocalisationTable::LoadLocalisationFile: Language file does not contain a UTF-8 byte-order mark.\n";

using zvtest::CountingObserver;

// A fresh localisation handler and a resource file handler serving the files
// given to Serve.
class LocalisationTest : public ::testing::Test
{
protected:
    LocalisationTest()
    {
        // Deleting the handler first gives each test a fresh table. The destructor deletes it
        // again, along with the resource file handler fetched here, so no state carries over to
        // the next test.
        CGUILocalisationHandler::DeleteInstance();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetLocalisationHandler();
        m_pkHandler->AddObserver(&m_kObserver);
    }
    ~LocalisationTest() override
    {
        CGUILocalisationHandler::DeleteInstance();
        delete m_pkFiles;
    }

    void Serve(const std::vector<std::pair<std::string, std::string>>& akFiles)
    {
        zvtest::ResourceImageBuilder kBuilder;
        for (const auto& rkFile : akFiles)
        {
            kBuilder.Add(rkFile.first, rkFile.second);
        }
        // The image is kept for the fixture's lifetime because SetResourceData gets only its
        // address and size. Moving the inner vectors when m_aImages grows keeps their buffers, so
        // earlier addresses stay valid.
        m_aImages.push_back(kBuilder.Build());
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImages.back().data(),
                                               static_cast<Vok_UInt>(m_aImages.back().size())));
    }

    std::string Text(int iID) { return Utf8(m_pkHandler->GetText(static_cast<TextResource_t>(iID))); }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    CGUILocalisationHandler* m_pkHandler = nullptr;
    CountingObserver m_kObserver;
    std::vector<std::vector<uint8_t>> m_aImages;
};

// Two lines fill IDs 1 and 2. CR LF ends a line just as LF does, and the last line needs no line
// end.
TEST_F(LocalisationTest, LinesBecomeTextsByIDWithTheTableGrownByTen)
{
    Serve({{"en.lng", cBOM + "Hello\r\nWorld"}});
    zvtest::LogCapture kLog;
    m_pkHandler->LoadLocalisationFile("en");

    EXPECT_EQ("Hello", Text(1));
    EXPECT_EQ("World", Text(2));
    // A fresh table grows from 1 to 11: ID 3 is valid and empty, 11 is not.
    EXPECT_TRUE(m_pkHandler->IsValidID(static_cast<TextResource_t>(3)));
    EXPECT_EQ("", Text(3));
    EXPECT_FALSE(m_pkHandler->IsValidID(static_cast<TextResource_t>(11)));
    EXPECT_EQ("", Text(11));
    // Through the handler, out-of-range IDs and the dummy ID 0 read as empty text, not null,
    // unlike the bare table further down.
    EXPECT_EQ("", Text(-1));
    EXPECT_EQ("", Text(0));
    EXPECT_EQ("en", Utf8(&m_pkHandler->GetLocalisationFilename()));
    EXPECT_EQ(1, m_kObserver.m_iCount);
    EXPECT_EQ(0u, kLog.CountLevel("WARNING: ")) << kLog.All();
}

// Twenty-five lines need IDs up to 25, which is 26 entries with the dummy at 0. A fresh table of 1
// grows by ten to 11, 21 and then 31, the first size that holds them, so ID 30 is the last valid
// one.
TEST_F(LocalisationTest, TwentyFiveLinesGrowAFreshTableToThirtyOne)
{
    std::string kFile = cBOM;
    for (int i = 1; i <= 25; ++i)
    {
        kFile += "t" + std::to_string(i) + "\n";
    }
    Serve({{"many.lng", kFile}});
    m_pkHandler->LoadLocalisationFile("many.lng");
    EXPECT_EQ("t25", Text(25));
    EXPECT_TRUE(m_pkHandler->IsValidID(static_cast<TextResource_t>(30)));
    EXPECT_FALSE(m_pkHandler->IsValidID(static_cast<TextResource_t>(31)));
}

// Line ends, line breaks written as backslash-n and undecodable lines.
TEST_F(LocalisationTest, LineContentsAreDecodedAsTheFormatSays)
{
    struct Case
    {
        const char* pcName;
        std::string kFile;
        std::vector<std::string> akTexts; // IDs 1, 2, ...
    };
    // A backslash followed by n in the file becomes a line feed in the text. A CR not followed by
    // LF stays in the text. A byte that cannot begin a UTF-8 character empties its whole line, but
    // not the next one.
    const std::vector<Case> akCases = {
        {"backslash n is a line break", cBOM + "a\\nb\n", {"a\nb"}},
        {"two written breaks", cBOM + "\\n\\nx\r\n", {"\n\nx"}},
        {"lone CR belongs to the text", cBOM + "a\rb\nc\n", {"a\rb", "c"}},
        {"empty lines keep their IDs", cBOM + "A\n\r\n\nD\n", {"A", "", "", "D"}},
        {"last line without line end", cBOM + "x\ny", {"x", "y"}},
        {"multibyte characters", cBOM + "gr\xC3\xBC\xC3\x9F" "e\n", {"gr\xC3\xBC\xC3\x9F" "e"}},
        {"a line with a byte that cannot lead is empty", cBOM + "a\x80" "b\nok\n", {"", "ok"}},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        const std::string kName = std::string(rkCase.pcName) + ".lng";
        Serve({{kName, rkCase.kFile}});
        // A fresh table, since a load keeps what lies beyond its last line.
        m_pkHandler->DeInit();
        m_pkHandler->Init();
        m_pkHandler->LoadLocalisationFile(kName.c_str());
        for (size_t i = 0; i < rkCase.akTexts.size(); ++i)
        {
            EXPECT_EQ(rkCase.akTexts[i], Text(static_cast<int>(i + 1))) << "ID " << (i + 1);
        }
        EXPECT_EQ("", Text(static_cast<int>(rkCase.akTexts.size() + 1)));
    }
}

TEST_F(LocalisationTest, FileWithoutByteOrderMarkIsReadFromItsFirstByteWithAWarning)
{
    Serve({{"plain.lng", "first\nsecond\n"}});
    zvtest::LogCapture kLog;
    m_pkHandler->LoadLocalisationFile("plain");
    EXPECT_EQ(1u, kLog.Count(cpcNoBOMWarning)) << kLog.All();
    EXPECT_EQ("first", Text(1));
    EXPECT_EQ("second", Text(2));
}

TEST_F(LocalisationTest, NameWithoutDotGetsTheLanguageSuffix)
{
    // The three files differ only by suffix. A name without a dot must pick german.lng, not the
    // bare file, while a name with a dot is taken as it is; either way the stored name is the one
    // passed.
    Serve({{"german.lng", cBOM + "lng\n"}, {"german.txt", cBOM + "txt\n"}, {"german", cBOM + "bare\n"}});
    m_pkHandler->LoadLocalisationFile("german");
    EXPECT_EQ("lng", Text(1));
    EXPECT_EQ("german", Utf8(&m_pkHandler->GetLocalisationFilename()));
    m_pkHandler->LoadLocalisationFile("german.txt");
    EXPECT_EQ("txt", Text(1));
    EXPECT_EQ("german.txt", Utf8(&m_pkHandler->GetLocalisationFilename()));
}

// A load writes the lines it has and leaves the rest of the table alone: a
// shorter file keeps the earlier texts of the IDs beyond its last line, and
// the table keeps its size.
TEST_F(LocalisationTest, ShorterLanguageKeepsTheEarlierTextsBeyondItsLastLine)
{
    std::string kLong = cBOM;
    for (int i = 1; i <= 12; ++i)
    {
        kLong += "t" + std::to_string(i) + "\n";
    }
    // "five" fills IDs 1 to 5 and grows the table to 11. "two" then overwrites only IDs 1 and 2,
    // so IDs 3 to 5 keep "3" to "5" and ID 6 stays empty.
    Serve({{"five.lng", cBOM + "1\n2\n3\n4\n5\n"}, {"two.lng", cBOM + "one\ntwo\n"}, {"long.lng", kLong}});
    m_pkHandler->LoadLocalisationFile("five");
    ASSERT_EQ("5", Text(5));
    m_pkHandler->LoadLocalisationFile("two");
    EXPECT_EQ("one", Text(1));
    EXPECT_EQ("two", Text(2));
    for (int iID = 3; iID <= 5; ++iID)
    {
        EXPECT_EQ(std::to_string(iID), Text(iID)) << "ID " << iID;
    }
    EXPECT_EQ("", Text(6));
    EXPECT_EQ(2, m_kObserver.m_iCount);

    // A table grown to 21 by a long file stays that long after a short one.
    m_pkHandler->LoadLocalisationFile("long");
    // Twelve lines grew the table from 11 to 21, so after the two-line file ID 12 still holds t12
    // and IDs 0 to 20 stay valid.
    m_pkHandler->LoadLocalisationFile("two");
    EXPECT_EQ("t12", Text(12));
    EXPECT_TRUE(m_pkHandler->IsValidID(static_cast<TextResource_t>(20)));
    EXPECT_FALSE(m_pkHandler->IsValidID(static_cast<TextResource_t>(21)));
}

// What a text that shows text IDs does: on every notification it fetches its
// texts again, and sees the new language at once.
class TextsObserver : public CGUIObserver
{
public:
    // Drops the old texts and fetches IDs 1 to 3 again, so m_akTexts shows whatever language the
    // handler held at the last notification.
    void OnNotification() override
    {
        CGUILocalisationHandler& rkHandler = CGUIComponentManager::GetInstance().GetLocalisationHandler();
        m_akTexts.clear();
        for (int iID = 1; iID <= 3; ++iID)
        {
            m_akTexts.push_back(Utf8(rkHandler.GetText(static_cast<TextResource_t>(iID))));
        }
    }
    using CGUIObserver::OnNotification;
    std::vector<std::string> m_akTexts;
};

TEST_F(LocalisationTest, LanguageSwitchLetsObserversReloadEveryText)
{
    Serve({{"en.lng", cBOM + "Yes\nNo\nCancel\n"}, {"de.lng", cBOM + "Ja\nNein\nAbbrechen\n"}});
    TextsObserver kText;
    m_pkHandler->AddObserver(&kText);
    // The observer already reads the new texts when the load returns, so the notification comes
    // after the table is filled.
    m_pkHandler->LoadLocalisationFile("en");
    EXPECT_EQ(std::vector<std::string>({"Yes", "No", "Cancel"}), kText.m_akTexts);
    m_pkHandler->LoadLocalisationFile("de");
    EXPECT_EQ(std::vector<std::string>({"Ja", "Nein", "Abbrechen"}), kText.m_akTexts);
    // No fr file is served. The failed load still notifies, and the observer reads empty strings,
    // not null.
    m_pkHandler->LoadLocalisationFile("fr");
    EXPECT_EQ(std::vector<std::string>({"", "", ""}), kText.m_akTexts);
    m_pkHandler->RemoveObserver(&kText);
}

TEST_F(LocalisationTest, MissingFileEmptiesTheTableAndNotifiesOnce)
{
    Serve({{"en.lng", cBOM + "Hello\n"}});
    m_pkFiles->SetResourcePathPrefix("res");
    m_pkHandler->LoadLocalisationFile("en");
    ASSERT_EQ("Hello", Text(1));
    m_kObserver.m_iCount = 0;

    zvtest::LogCapture kLog;
    m_pkHandler->LoadLocalisationFile("missing");
    EXPECT_EQ(1, m_kObserver.m_iCount);
    EXPECT_EQ("", Text(1));
    EXPECT_EQ("", Text(0));
    // ID 0 reads empty even though DUMMY_TEXT is no longer valid, which is the same behaviour the
    // handler shows without a table in the last test of this file.
    EXPECT_FALSE(m_pkHandler->IsValidID(DUMMY_TEXT));
    EXPECT_EQ("en", Utf8(&m_pkHandler->GetLocalisationFilename()));
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUILocalisationTable::LoadLocalisationFile: Could not open language file: "
                             "'res/missing.lng'.\n"))
        << kLog.All();
    EXPECT_EQ(1u, kLog.Count("framework/Source/Core/GUILocalisationTable(")) << kLog.All();

    // A later good load fills the table again.
    m_pkHandler->LoadLocalisationFile("en");
    EXPECT_EQ("Hello", Text(1));
}

TEST_F(LocalisationTest, TinyAndEmptyFilesGiveEmptyTexts)
{
    // "one" has no mark and a single byte, "bom" holds only the mark, and "lf" only a line end.
    // Only "one" yields a text, "x" at ID 1, and ID 2 is empty for all three.
    Serve({{"one.lng", "x"}, {"bom.lng", cBOM}, {"lf.lng", "\n"}});
    for (const char* pcName : {"one", "bom", "lf"})
    {
        SCOPED_TRACE(pcName);
        m_pkHandler->LoadLocalisationFile(pcName);
        EXPECT_EQ(pcName, Utf8(&m_pkHandler->GetLocalisationFilename()));
        EXPECT_EQ(std::string(pcName) == "one" ? "x" : "", Text(1));
        EXPECT_EQ("", Text(2));
    }
}

// A bare table starts with one entry, the empty dummy at ID 0. Unlike the handler, it returns null
// for every other ID, including negative ones.
TEST(LocalisationTable, FreshTableHoldsTheEmptyDummyTextAtIDZero)
{
    CGUILocalisationTable kTable;
    EXPECT_TRUE(kTable.IsValidID(DUMMY_TEXT));
    EXPECT_FALSE(kTable.IsValidID(static_cast<TextResource_t>(1)));
    ASSERT_NE(nullptr, kTable.GetText(DUMMY_TEXT));
    EXPECT_TRUE(kTable.GetText(DUMMY_TEXT)->IsEmpty());
    EXPECT_EQ(nullptr, kTable.GetText(static_cast<TextResource_t>(1)));
    EXPECT_EQ(nullptr, kTable.GetText(static_cast<TextResource_t>(-1)));
}

TEST(LocalisationTable, SetTextHandlesLineBreaksAndRefusesInvalidIDs)
{
    CGUILocalisationTable kTable;
    ASSERT_TRUE(kTable.SetNOFLocalisationTexts(3));
    kTable.SetText(static_cast<TextResource_t>(2), "x\\ny");
    EXPECT_EQ("x\ny", Utf8(kTable.GetText(static_cast<TextResource_t>(2))));

    zvtest::LogCapture kLog;
    // With three entries only IDs 0 to 2 are valid. IDs 3 and -2 each throw CGUIException and log
    // one error naming the ID.
    EXPECT_THROW(kTable.SetText(static_cast<TextResource_t>(3), "z"), CGUIException);
    EXPECT_THROW(kTable.SetText(static_cast<TextResource_t>(-2), "z"), CGUIException);
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUILocalisationTable::SetText: Invalid text ID 3.\n")) << kLog.All();
    EXPECT_EQ(1u, kLog.Count("ERROR: CGUILocalisationTable::SetText: Invalid text ID -2.\n")) << kLog.All();

    // Shrinking drops the texts from the new size up.
    ASSERT_TRUE(kTable.SetNOFLocalisationTexts(2));
    EXPECT_FALSE(kTable.IsValidID(static_cast<TextResource_t>(2)));
    // Growing back gives ID 2 a slot again, but it is null rather than the earlier text.
    ASSERT_TRUE(kTable.SetNOFLocalisationTexts(3));
    EXPECT_EQ(nullptr, kTable.GetText(static_cast<TextResource_t>(2)));
}

TEST(LocalisationHandler, WithoutTableEveryTextIsTheDummyAndLoadsAreIgnored)
{
    CGUILocalisationHandler::DeleteInstance();
    CGUILocalisationHandler& rkHandler = CGUIComponentManager::GetInstance().GetLocalisationHandler();
    CountingObserver kObserver;
    rkHandler.AddObserver(&kObserver);
    // After DeInit no ID is valid, not even the dummy, yet GetText still returns a non-null empty
    // text, and a load is ignored without notifying.
    rkHandler.DeInit();
    EXPECT_FALSE(rkHandler.IsValidID(DUMMY_TEXT));
    ASSERT_NE(nullptr, rkHandler.GetText(static_cast<TextResource_t>(1)));
    EXPECT_TRUE(rkHandler.GetText(static_cast<TextResource_t>(1))->IsEmpty());
    rkHandler.LoadLocalisationFile("anything");
    EXPECT_EQ(0, kObserver.m_iCount);
    rkHandler.Init();
    EXPECT_TRUE(rkHandler.IsValidID(DUMMY_TEXT));
    CGUILocalisationHandler::DeleteInstance();
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasLocalisationHandler());
}

} // namespace
