// The guide for dialog authors (docs/dialogs.md) stays true to the code: every
// class the factories make for dialogs has its section there, and each
// section's table lists the fields the class's reader takes, in its order,
// with their types and the current class versions, and the oldest version
// it names is the oldest one the reader takes.
//
// The guide's tables: a section begins with a heading "#### Name (kind IDs)"
// for a class or "#### Name" for a record shared by several classes, then a
// line "Tag `...`." for a class, then a table of rows | Field | Type | Since |
// Meaning |. A field is a value (`Tag`), a boundary (`<Tag>`), a member or
// child object (*kind*, with its kind as type), a link to another section
// whose record is read at that place, or *repeat* for "the N rows above"
// read again. Rows that the reader reads only under a condition may be
// absent from a record, so every row may go unused.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClassRecords.h"
#include "ConverterEnvironment.h"
#include "CustomExtensionFactory.h"
#include "GUIAnimationBlinking.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMove.h"
#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"

namespace
{

struct GuideRow
{
    enum Kind_t
    {
        VALUE,
        BOUNDARY,
        MEMBER,
        LINK,
        REPEAT
    };
    Kind_t eKind = VALUE;
    std::string kTag;  // value tag, boundary name, member kind or linked section
    std::string kType; // value type
    int iVersion = -1; // of a ClassVersion row
    int iOldest = -1;  // of a class's own ClassVersion row
    unsigned uiRepeat = 0;
};

struct GuideSection
{
    std::string kName;
    std::string kKind; // empty for a shared record
    std::vector<int> aiIDs;
    std::string kTag;
    std::vector<GuideRow> akRows;
};

std::string Trim(const std::string& kText)
{
    const size_t uiFirst = kText.find_first_not_of(" \t");
    const size_t uiLast = kText.find_last_not_of(" \t");
    return (uiFirst == std::string::npos) ? std::string() : kText.substr(uiFirst, uiLast - uiFirst + 1);
}

// A name without a trailing " record": "Object record" and a link "[Object
// record](...)" name the same section, as "CGUIButton record" names
// "CGUIButton (control -20)".
std::string SectionKey(std::string kName)
{
    const std::string kSuffix = " record";
    if ((kName.size() > kSuffix.size()) && (kName.compare(kName.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0))
    {
        kName.erase(kName.size() - kSuffix.size());
    }
    return kName;
}

bool ParseRow(const std::string& kLine, GuideRow& rkRow, std::string& rkError)
{
    std::vector<std::string> akCells;
    std::stringstream kIn(kLine);
    std::string kCell;
    while (std::getline(kIn, kCell, '|'))
    {
        akCells.push_back(Trim(kCell));
    }
    if (akCells.size() < 5)
    {
        rkError = "a row with fewer than four cells: " + kLine;
        return false;
    }
    const std::string& rkField = akCells[1];
    const std::string& rkType = akCells[2];
    const std::string& rkMeaning = akCells[4];
    std::smatch kMatch;
    if (std::regex_match(rkField, kMatch, std::regex(R"(\[(.+)\]\(#[^)]*\))")))
    {
        rkRow.eKind = GuideRow::LINK;
        rkRow.kTag = SectionKey(kMatch[1]);
    }
    else if (rkField == "*repeat*")
    {
        rkRow.eKind = GuideRow::REPEAT;
        if (std::regex_search(rkMeaning, kMatch, std::regex(R"(the (\d+) rows above)")))
        {
            rkRow.uiRepeat = static_cast<unsigned>(std::stoul(kMatch[1]));
        }
        else if (rkMeaning.find("the row above") != std::string::npos)
        {
            rkRow.uiRepeat = 1;
        }
        else
        {
            rkError = "a repeat row that says no rows: " + kLine;
            return false;
        }
    }
    else if ((rkField.size() > 2) && (rkField.front() == '*') && (rkField.back() == '*'))
    {
        rkRow.eKind = GuideRow::MEMBER;
        rkRow.kTag = rkType;
    }
    else if (std::regex_match(rkField, kMatch, std::regex(R"(`<([^>]+)>`)")))
    {
        rkRow.eKind = GuideRow::BOUNDARY;
        rkRow.kTag = kMatch[1];
    }
    else if (std::regex_match(rkField, kMatch, std::regex(R"(`([^`]+)`)")))
    {
        rkRow.eKind = GuideRow::VALUE;
        rkRow.kTag = kMatch[1];
        rkRow.kType = rkType.substr(0, rkType.find(' '));
        if (rkRow.kTag == "ClassVersion")
        {
            if (!std::regex_search(rkMeaning, kMatch, std::regex(R"(^(\d+)(?: \(oldest (\d+)\))?)")))
            {
                rkError = "a ClassVersion row without its version: " + kLine;
                return false;
            }
            rkRow.iVersion = std::stoi(kMatch[1]);
            if (kMatch[2].matched)
            {
                rkRow.iOldest = std::stoi(kMatch[2]);
            }
        }
    }
    else
    {
        rkError = "a row of no kind the guide knows: " + kLine;
        return false;
    }
    return true;
}

bool ParseGuide(const std::string& kText, std::map<std::string, GuideSection>& rkSections, std::string& rkError)
{
    std::stringstream kIn(kText);
    std::string kLine;
    GuideSection* pkSection = nullptr;
    bool bInTable = false;
    bool bTableDone = false;
    const std::regex kClassHeading(R"(#### (\S+) \((control|text|command|behaviour|layouter) ([-0-9, ]+)\))");
    while (std::getline(kIn, kLine))
    {
        if (kLine.compare(0, 5, "#### ") == 0)
        {
            GuideSection kSection;
            std::smatch kMatch;
            if (std::regex_match(kLine, kMatch, kClassHeading))
            {
                kSection.kName = kMatch[1];
                kSection.kKind = kMatch[2];
                std::stringstream kIDs(kMatch[3].str());
                std::string kID;
                while (std::getline(kIDs, kID, ','))
                {
                    kSection.aiIDs.push_back(std::stoi(Trim(kID)));
                }
            }
            else
            {
                kSection.kName = Trim(kLine.substr(5));
            }
            const std::string kKey = SectionKey(kSection.kName);
            if (rkSections.count(kKey) != 0)
            {
                rkError = "two sections named " + kKey;
                return false;
            }
            pkSection = &(rkSections[kKey] = kSection);
            bInTable = false;
            bTableDone = false;
            continue;
        }
        if ((kLine.compare(0, 3, "## ") == 0) || (kLine.compare(0, 4, "### ") == 0))
        {
            pkSection = nullptr;
            continue;
        }
        if (pkSection == nullptr)
        {
            continue;
        }
        std::smatch kMatch;
        if (pkSection->kTag.empty() && std::regex_search(kLine, kMatch, std::regex(R"(^Tag `([^`]+)`)")))
        {
            pkSection->kTag = kMatch[1];
        }
        if (!bTableDone && (kLine.compare(0, 1, "|") == 0))
        {
            if (!bInTable)
            {
                bInTable = true;
                std::getline(kIn, kLine); // the separator below the header
                continue;
            }
            GuideRow kRow;
            if (!ParseRow(kLine, kRow, rkError))
            {
                rkError = pkSection->kName + ": " + rkError;
                return false;
            }
            pkSection->akRows.push_back(kRow);
        }
        else if (bInTable)
        {
            bInTable = false;
            bTableDone = true;
        }
    }
    return true;
}

// The section's rows with the linked sections' rows in place of the links.
bool Expand(const std::map<std::string, GuideSection>& rkSections, const std::string& kName,
            std::vector<GuideRow>& raRows, std::string& rkError, int iDepth = 0)
{
    const auto kIter = rkSections.find(kName);
    if (kIter == rkSections.end())
    {
        rkError = "no section " + kName;
        return false;
    }
    if (iDepth > 20)
    {
        rkError = "links go round in circles at " + kName;
        return false;
    }
    for (const GuideRow& rkRow : kIter->second.akRows)
    {
        if (rkRow.eKind == GuideRow::LINK)
        {
            if (!Expand(rkSections, rkRow.kTag, raRows, rkError, iDepth + 1))
            {
                return false;
            }
        }
        else
        {
            raRows.push_back(rkRow);
        }
    }
    return true;
}

bool Matches(const GuideRow& rkRow, const zvtest::RecordField& rkField)
{
    switch (rkRow.eKind)
    {
        case GuideRow::VALUE:
            return (rkField.kType == rkRow.kType) && (rkField.kTag == rkRow.kTag) &&
                   ((rkRow.iVersion < 0) || (rkField.kValue == std::to_string(rkRow.iVersion)));
        case GuideRow::BOUNDARY: return (rkField.kType == "boundary") && (rkField.kTag == rkRow.kTag);
        case GuideRow::MEMBER: return rkField.kType == rkRow.kTag;
        default: return false;
    }
}

// Whether the fields are the rows read in order, each row used once or not
// at all, repeat rows going back over their rows any number of times.
bool Follows(const std::vector<zvtest::RecordField>& akFields, const std::vector<GuideRow>& akRows)
{
    const size_t uiEnd = akRows.size();
    auto Closure = [&](std::set<size_t> kStates) {
        std::vector<size_t> akWork(kStates.begin(), kStates.end());
        while (!akWork.empty())
        {
            const size_t uiState = akWork.back();
            akWork.pop_back();
            if (uiState >= uiEnd)
            {
                continue;
            }
            std::vector<size_t> akNext{uiState + 1};
            const GuideRow& rkRow = akRows[uiState];
            if ((rkRow.eKind == GuideRow::REPEAT) && (rkRow.uiRepeat <= uiState))
            {
                akNext.push_back(uiState - rkRow.uiRepeat);
            }
            for (size_t uiNext : akNext)
            {
                if (kStates.insert(uiNext).second)
                {
                    akWork.push_back(uiNext);
                }
            }
        }
        return kStates;
    };
    std::set<size_t> kStates = Closure({0});
    for (const zvtest::RecordField& rkField : akFields)
    {
        std::set<size_t> kNext;
        for (size_t uiState : kStates)
        {
            if ((uiState < uiEnd) && Matches(akRows[uiState], rkField))
            {
                kNext.insert(uiState + 1);
            }
        }
        if (kNext.empty())
        {
            return false;
        }
        kStates = Closure(kNext);
    }
    return kStates.count(uiEnd) != 0;
}

std::string Listing(const std::vector<zvtest::RecordField>& akFields)
{
    std::string kText;
    for (const zvtest::RecordField& rkField : akFields)
    {
        kText += "  " + rkField.kType + " " + rkField.kTag + " " + rkField.kValue + "\n";
    }
    return kText;
}

class DialogGuide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ifstream kIn(ZV_DIALOG_GUIDE);
        ASSERT_TRUE(kIn.good()) << ZV_DIALOG_GUIDE;
        m_kText.assign((std::istreambuf_iterator<char>(kIn)), std::istreambuf_iterator<char>());
        std::string kError;
        ASSERT_TRUE(ParseGuide(m_kText, m_kSections, kError)) << kError;
    }

    // The first XML block after the heading, or an empty text.
    std::string FirstXmlBlockAfter(const std::string& kHeading) const
    {
        const std::string kOpen = "```xml\n";
        const size_t uiHeading = m_kText.find("\n" + kHeading + "\n");
        const size_t uiBlock = (uiHeading == std::string::npos) ? uiHeading : m_kText.find(kOpen, uiHeading);
        const size_t uiEnd = (uiBlock == std::string::npos) ? uiBlock : m_kText.find("```", uiBlock + kOpen.size());
        return (uiEnd == std::string::npos) ? std::string()
                                            : m_kText.substr(uiBlock + kOpen.size(), uiEnd - uiBlock - kOpen.size());
    }

    // The section of the class, or null.
    const GuideSection* SectionOf(const zvtest::ClassRecord& rkRecord) const
    {
        for (const auto& rkEntry : m_kSections)
        {
            const GuideSection& rkSection = rkEntry.second;
            if (rkSection.kKind != rkRecord.kKind)
            {
                continue;
            }
            for (int iID : rkSection.aiIDs)
            {
                if (iID == rkRecord.iID)
                {
                    return &rkSection;
                }
            }
        }
        return nullptr;
    }

    zvtest::LogCapture m_kLog;
    zvdlg::ConverterEnvironment m_kEnvironment{{&CustomExtensionFactory::GetInstance()}};
    std::string m_kText;
    std::map<std::string, GuideSection> m_kSections;
};

TEST_F(DialogGuide, HasEveryClassWithItsRecord)
{
    const std::vector<zvtest::ClassRecord> akRecords = zvtest::AllClassRecords();
    ASSERT_FALSE(akRecords.empty());
    for (const zvtest::ClassRecord& rkRecord : akRecords)
    {
        const std::string kWhat = rkRecord.kKind + " " + std::to_string(rkRecord.iID) + " (" + rkRecord.kTag + ")";
        ASSERT_EQ("", rkRecord.kError) << kWhat << ": the object's own record does not read back";
        const GuideSection* pkSection = SectionOf(rkRecord);
        if (pkSection == nullptr)
        {
            ADD_FAILURE() << kWhat << " has no section in the guide";
            continue;
        }
        EXPECT_EQ(rkRecord.kTag, pkSection->kTag) << kWhat;
        std::vector<GuideRow> akRows;
        std::string kError;
        ASSERT_TRUE(Expand(m_kSections, SectionKey(pkSection->kName), akRows, kError)) << kError;
        EXPECT_TRUE(Follows(rkRecord.akFields, akRows))
            << kWhat << ": the guide's table of " << pkSection->kName << " does not hold the record as read:\n"
            << Listing(rkRecord.akFields);

        // The oldest version the guide names is the oldest the reader takes
        // (the first row of a table that begins with a link is the linked
        // record's).
        ASSERT_FALSE(akRows.empty()) << kWhat;
        const GuideRow& rkVersion = akRows.front();
        ASSERT_TRUE((rkVersion.kTag == "ClassVersion") && (rkVersion.iOldest >= 0))
            << kWhat << ": the table does not begin with the class version and its oldest version";
        // A version below the oldest is refused by the version check, which
        // names the oldest; at the oldest 0 there is no such check.
        std::string kXml(rkRecord.aXml.begin(), rkRecord.aXml.end());
        const std::string kCurrent = "<ClassVersion>" + std::to_string(rkVersion.iVersion) + "<";
        const size_t uiAt = kXml.find(kCurrent);
        ASSERT_NE(std::string::npos, uiAt) << kWhat;
        const int iProbe = (rkVersion.iOldest > 0) ? (rkVersion.iOldest - 1) : 0;
        kXml.replace(uiAt, kCurrent.size(), "<ClassVersion>" + std::to_string(iProbe) + "<");
        m_kLog.Clear();
        zvtest::RecordReads(rkRecord, std::vector<uint8_t>(kXml.begin(), kXml.end()));
        if (rkVersion.iOldest > 0)
        {
            EXPECT_TRUE(m_kLog.Contains("Versions before " + std::to_string(rkVersion.iOldest) + " are not supported"))
                << kWhat << ": version " << iProbe << " is not refused as older than the oldest";
        }
        else
        {
            EXPECT_FALSE(m_kLog.Contains("Versions before ")) << kWhat << ": version 0 is refused as too old";
        }
    }
}

// The guide's worked animations file reads whole, and holds what its text
// says: a move of object 50 from x 100 to x 600 in a second that leaves y
// alone, a blinking of object 51 for 1.2 seconds, and chain 1 that runs them
// one after the other, the second half a second after the first has ended.
TEST_F(DialogGuide, AnimationsExampleHoldsWhatItsTextSays)
{
    const std::string kFile = FirstXmlBlockAfter("### The animations file");
    ASSERT_FALSE(kFile.empty()) << "no XML block in the animations file's section";
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("animations_demo.xml", kFile);
    const std::vector<uint8_t> aImage = kBuilder.Build();
    CGUIResourceFileHandler::CreateInstance();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceFileHandler& rkFiles = rkManager.GetResourceFileHandler();
    ASSERT_TRUE(rkFiles.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUIStreamReaderXML kReader;
    CGUIAnimationHandler& rkHandler = rkManager.GetAnimationHandler();
    m_kLog.Clear();
    EXPECT_TRUE(rkHandler.ReadAnimationsFromFile(Vok_String("animations_demo.xml")));
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();

    CGUIAnimationMove* pkMove = dynamic_cast<CGUIAnimationMove*>(rkHandler.GetAnimation(1));
    ASSERT_NE(nullptr, pkMove);
    EXPECT_EQ(1000u, pkMove->GetDuration());
    EXPECT_EQ(static_cast<ObjectHandle_t>(50), pkMove->GetAnimatedObjectID());
    const CGUIAnimatedAttribute& rkX = pkMove->GetAnimatedAttribute(0);
    EXPECT_EQ(CGUIAnimatedAttribute::ATTR_XPOS, rkX.GetAttributeType());
    EXPECT_NE(CGUIEasing::EASE_NONE, rkX.GetEasingType());
    EXPECT_EQ(100.0f, rkX.GetStartValue());
    EXPECT_EQ(600.0f, rkX.GetTargetValue());
    EXPECT_EQ(CGUIEasing::EASE_NONE, pkMove->GetAnimatedAttribute(1).GetEasingType());
    const CGUIAnimation* pkBlink = rkHandler.GetAnimation(2);
    ASSERT_NE(nullptr, dynamic_cast<const CGUIAnimationBlinking*>(pkBlink));
    EXPECT_EQ(1200u, pkBlink->GetDuration());
    EXPECT_EQ(static_cast<ObjectHandle_t>(51), pkBlink->GetAnimatedObjectID());

    const CGUIAnimationChain* pkChain = rkHandler.GetAnimationChain(1);
    ASSERT_NE(nullptr, pkChain);
    EXPECT_EQ(static_cast<int>(CGUIAnimationChain::CHAINED_ANIMATION), static_cast<int>(pkChain->GetChainType()));
    EXPECT_FALSE(pkChain->GetCyclicAnimation());
    std::vector<std::pair<const CGUIAnimation*, unsigned int>> akEntries;
    for (auto kIter = pkChain->GetAnimations().GetBegin(); kIter.IsValid(); ++kIter)
    {
        akEntries.emplace_back((*kIter).m_pkAnimation, (*kIter).m_uiOffset);
    }
    const std::vector<std::pair<const CGUIAnimation*, unsigned int>> akExpected{{pkMove, 0u}, {pkBlink, 500u}};
    EXPECT_EQ(akExpected, akEntries);

    rkHandler.RemoveAllAnimationChains();
    rkHandler.RemoveAllAnimations();
    rkFiles.UnloadResourceFile();
}

// The anchor a heading gets: lower case, punctuation other than '-' dropped,
// spaces as '-'.
std::string Anchor(const std::string& kHeading)
{
    std::string kAnchor;
    for (char c : kHeading)
    {
        if (std::isalnum(static_cast<unsigned char>(c)) || (c == '-'))
        {
            kAnchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        else if (c == ' ')
        {
            kAnchor += '-';
        }
    }
    return kAnchor;
}

TEST(DialogGuideText, LinksPointAtItsHeadingsAndFiles)
{
    std::ifstream kIn(ZV_DIALOG_GUIDE);
    const std::string kText((std::istreambuf_iterator<char>(kIn)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(kText.empty());
    std::set<std::string> kAnchors;
    std::stringstream kLines(kText);
    std::string kLine;
    while (std::getline(kLines, kLine))
    {
        const size_t uiText = kLine.find_first_not_of('#');
        if ((uiText != std::string::npos) && (uiText > 0) && (kLine[uiText] == ' '))
        {
            kAnchors.insert(Anchor(kLine.substr(uiText + 1)));
        }
    }
    const std::string kGuideDir = std::string(ZV_DIALOG_GUIDE).substr(0, std::string(ZV_DIALOG_GUIDE).rfind('/') + 1);
    const std::regex kLink(R"(\]\(([^)]+)\))");
    for (auto kIter = std::sregex_iterator(kText.begin(), kText.end(), kLink); kIter != std::sregex_iterator(); ++kIter)
    {
        const std::string kTarget = (*kIter)[1];
        if (kTarget[0] == '#')
        {
            EXPECT_EQ(1u, kAnchors.count(kTarget.substr(1))) << "no heading for the link " << kTarget;
        }
        else
        {
            EXPECT_TRUE(std::filesystem::exists(kGuideDir + kTarget)) << "no file for the link " << kTarget;
        }
    }
}

// Prints every class's record, to write the guide's tables from.
TEST_F(DialogGuide, DISABLED_PrintRecords)
{
    for (const zvtest::ClassRecord& rkRecord : zvtest::AllClassRecords())
    {
        std::printf("== %s %d %s %s\n", rkRecord.kKind.c_str(), rkRecord.iID, rkRecord.kTag.c_str(),
                    rkRecord.kError.c_str());
        for (const zvtest::RecordField& rkField : rkRecord.akFields)
        {
            std::printf("   %-10s %-28s %s\n", rkField.kType.c_str(), rkField.kTag.c_str(), rkField.kValue.c_str());
        }
    }
}

} // namespace
