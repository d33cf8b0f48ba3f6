// Localised texts on the board's 1 MiB heap: a text is stored as a copy, with
// its line breaks replaced in one more. A text the heap cannot hold whole
// leaves the ID its old text, whether it is set directly or comes from a
// language file; never an empty text or one with its line breaks unreplaced.
// Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUILocalisationHandler.h"
#include "GUILocalisationTable.h"
#include "GUIResourceFileHandler.h"
#include "HeapCutTest.h"
#include "LogLinesSeen.h"
#include "ResourceImageBuilder.h"
#include "StringText.h"

namespace
{

using LocalisationHeapTest = zvtest::HeapCutTest;

// The lines of the language files.
const int ciLines = 6;

std::string Utf8(const Vok_String* pkText)
{
    return (pkText == nullptr) ? "<null>" : zvtest::Utf8(*pkText);
}

// The text of line i in a file ("\\n" as backslash and n) and as it is shown.
// The new file's lines grow, so that each needs more than the old text it
// replaces gives back, and the heap can run out at any of them.
std::string Line(const std::string& kStem, int i)
{
    const size_t tLength = (kStem == "new") ? 60 * static_cast<size_t>(i) : 10;
    return kStem + " line " + std::to_string(i) + ",\\n" + std::string(tLength, static_cast<char>('a' + i));
}
std::string Shown(const std::string& kStem, int i)
{
    const size_t tLength = (kStem == "new") ? 60 * static_cast<size_t>(i) : 10;
    return kStem + " line " + std::to_string(i) + ",\n" + std::string(tLength, static_cast<char>('a' + i));
}

// A text set with the heap cut down to every size: the ID holds the new text
// with its line breaks replaced, or its old text. The texts with a line break
// need the copy and its replacement, the one without only the copy.
TEST_F(LocalisationHeapTest, ATextTheHeapCannotHoldKeepsTheOldText)
{
    const struct
    {
        const char* pcText;
        const char* pcShown;
    } akCases[] = {
        {"the new text,\\nwith a line break", "the new text,\nwith a line break"},
        {"the new text without a line break", "the new text without a line break"},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcText);
        CGUILocalisationTable kTable;
        ASSERT_TRUE(kTable.SetNOFLocalisationTexts(3));
        const TextResource_t eID = static_cast<TextResource_t>(1);
        const Vok_String kNew(rkCase.pcText);

        size_t tSet = 0;
        size_t tKept = 0;
        std::vector<std::string> akWrong;
        for (size_t tBytes = 1024; tBytes > 0;)
        {
            tBytes -= 16;
            kTable.SetText(eID, Vok_String("the old text,\\nas it was"));
            Leave(tBytes);
            kTable.SetText(eID, kNew);
            m_kHeap.Release();
            ASSERT_TRUE(m_bExhausted);
            const std::string kText = Utf8(kTable.GetText(eID));
            if (kText == rkCase.pcShown)
            {
                ++tSet;
            }
            else if (kText == "the old text,\nas it was")
            {
                ++tKept;
            }
            else
            {
                akWrong.push_back(std::to_string(tBytes) + ": '" + kText + "'");
            }
        }
        EXPECT_NE(0u, tSet);
        EXPECT_NE(0u, tKept);
        EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong texts, the first with " << akWrong[0];
    }
}

// The second road to the texts: a language file loaded over an earlier one
// with the heap cut down to every size. Each load gives every text of the
// new file, or ends with an ERROR of the table: the IDs before the line the
// heap could not hold have the new texts, that line's ID and those after it
// the old ones; or, a file the heap cannot open being a file that does not
// open, the table is emptied.
TEST_F(LocalisationHeapTest, ALanguageFileLineTheHeapCannotHoldKeepsItsOldText)
{
    std::string kOld = "\xEF\xBB\xBF";
    std::string kNew = "\xEF\xBB\xBF";
    for (int i = 1; i <= ciLines; ++i)
    {
        kOld += Line("old", i) + "\r\n";
        kNew += Line("new", i) + "\r\n";
    }
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("old.lng", kOld);
    kBuilder.Add("new.lng", kNew);
    const std::vector<uint8_t> aImage = kBuilder.Build();
    CGUILocalisationHandler::DeleteInstance();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(pkFiles->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUILocalisationHandler& rkHandler = CGUIComponentManager::GetInstance().GetLocalisationHandler();

    // "new" for every ID, "old" for every ID, a run of new texts then old
    // ones ("stopped"), "empty" for an emptied table, else "wrong".
    const auto fnState = [&rkHandler] {
        if (!rkHandler.IsValidID(static_cast<TextResource_t>(1)))
        {
            return std::string("empty");
        }
        int iNew = 0;
        int iOld = 0;
        for (int i = 1; i <= ciLines; ++i)
        {
            const std::string kText = Utf8(rkHandler.GetText(static_cast<TextResource_t>(i)));
            if ((kText == Shown("new", i)) && (iOld == 0))
            {
                ++iNew;
            }
            else if (kText == Shown("old", i))
            {
                ++iOld;
            }
            else
            {
                return "wrong: ID " + std::to_string(i) + " '" + kText + "'";
            }
        }
        return std::string((iNew == ciLines) ? "new" : ((iOld == ciLines) ? "old" : "stopped"));
    };

    rkHandler.LoadLocalisationFile("new.lng");
    ASSERT_EQ("new", fnState());
    rkHandler.LoadLocalisationFile("old.lng");
    ASSERT_EQ("old", fnState());

    size_t tWhole = 0;
    size_t tStopped = 0;
    std::vector<std::string> akWrong;
    for (size_t tBytes = 8 * 1024; tBytes > 0;)
    {
        tBytes -= 16;
        rkHandler.LoadLocalisationFile("old.lng");
        zvtest::ErrorLineSeen kSeen("framework/Source/Core/GUILocalisationTable(");
        Leave(tBytes);
        rkHandler.LoadLocalisationFile("new.lng");
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        const std::string kState = fnState();
        if (kState == "new")
        {
            ++tWhole;
        }
        else if (kSeen.m_bSeen && ((kState == "old") || (kState == "stopped") || (kState == "empty")))
        {
            tStopped += (kState == "stopped") ? 1 : 0;
        }
        else
        {
            akWrong.push_back(std::to_string(tBytes) + ": " + kState + (kSeen.m_bSeen ? "" : ", no error logged"));
        }
    }
    EXPECT_NE(0u, tWhole);
    EXPECT_NE(0u, tStopped);
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong loads, the first with " << akWrong[0];

    CGUILocalisationHandler::DeleteInstance();
    delete pkFiles;
}

} // namespace
