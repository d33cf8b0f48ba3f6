// Checking and completing the resource lists of an image.
#include "ListCheck.h"

#include <map>
#include <memory>
#include <set>

#include "ConverterEnvironment.h"
#include "DialogConverter.h"

namespace respack
{

namespace
{

// Describes one kind of resource list: the file kind handed to the reader, the name prefix that
// marks a file as that kind, and the words used in its error messages and notes.
struct ListKind
{
    zvdlg::FileKind_t eKind;
    const char* pcPrefix;
    const char* pcIDWord; // "image ID 2"
    const char* pcWhat;   // "images", for the note
};
// KindOfList searches this table in order and takes the first matching prefix. No prefix here
// begins another one, so the order does not change the result.
const ListKind akListKinds[] = {
    {zvdlg::KIND_IMAGES, "images_", "image", "images"},
    {zvdlg::KIND_FONTS, "fonts_", "font", "fonts"},
    {zvdlg::KIND_SOUNDS, "sounds_", "sound", "sounds"},
    {zvdlg::KIND_GENERAL_RESOURCES, "other_resources_", "resource", "general resources"},
};

// compare(0, n, s) compares the first min(n, size) characters. A text shorter than kStart
// therefore gives a shorter substring and yields false.
bool StartsWith(const std::string& kText, const std::string& kStart)
{
    return kText.compare(0, kStart.size(), kStart) == 0;
}

// The size test comes first because kText.size() - kEnd.size() would wrap around for a shorter
// text.
bool EndsWith(const std::string& kText, const std::string& kEnd)
{
    return (kText.size() >= kEnd.size()) && (kText.compare(kText.size() - kEnd.size(), kEnd.size(), kEnd) == 0);
}

// The ending is tested before the prefix: "images_standard.xml" gives the images kind, and
// "images_notes.txt" gives nullptr. The returned pointer points into the static table, so it stays
// valid.
const ListKind* KindOfList(const std::string& kName)
{
    if (!EndsWith(kName, ".xml") && !EndsWith(kName, ".bin"))
    {
        return nullptr;
    }
    for (const ListKind& rkKind : akListKinds)
    {
        if (StartsWith(kName, rkKind.pcPrefix))
        {
            return &rkKind;
        }
    }
    return nullptr;
}

// A list as read: its header tokens (root tag, file version, first ID, count),
// its entries (each from its opening to its closing boundary) and its closing
// boundary.
struct ReadList
{
    // After SplitList this holds four tokens: [0] the root tag, [1] the file header, [2] the first
    // ID and [3] the entry count.
    std::vector<zvdlg::StreamToken> aHeader;
    std::vector<std::vector<zvdlg::StreamToken>> aaEntries;
    zvdlg::StreamToken kClosing;
    zvdlg::DialogForm_t eForm = zvdlg::FORM_XML;

    // The stored value is cast to int32_t, so a value of 0xFFFFFFFF reads as -1. CheckLists never
    // merges into a list whose first ID is negative.
    int32_t First() const { return static_cast<int32_t>(aHeader[2].uiValue); }
};

// Splits the tokens of a list that read whole; false when they do not have
// the shape of a list.
bool SplitList(const std::vector<zvdlg::StreamToken>& aTokens, ReadList& rkList)
{
    // Five tokens is the least a list can have: the four header tokens and the closing tag. A list
    // with a count of 0 has exactly five.
    if ((aTokens.size() < 5) || (aTokens[0].eKind != zvdlg::StreamToken::TAG) ||
        (aTokens[1].eKind != zvdlg::StreamToken::FILE_HEADER) || (aTokens[2].eKind != zvdlg::StreamToken::INT) ||
        (aTokens[3].eKind != zvdlg::StreamToken::INT) || (aTokens.back().eKind != zvdlg::StreamToken::TAG))
    {
        return false;
    }
    // The entries are scanned from token 4 up to the token before the last, so the closing tag is
    // never taken as part of an entry.
    rkList.aHeader.assign(aTokens.begin(), aTokens.begin() + 4);
    rkList.kClosing = aTokens.back();
    for (size_t i = 4; i + 1 < aTokens.size();)
    {
        // Each entry must open with a tag; any other token between entries rejects the whole list.
        if (aTokens[i].eKind != zvdlg::StreamToken::TAG)
        {
            return false;
        }
        // An entry ends at the first tag named "/" followed by its opening tag's name. For
        // example, an entry opened by "Image" ends at "/Image", and tags of other names stay
        // inside the entry.
        const std::string kEnd = "/" + aTokens[i].kTag;
        size_t uiEnd = i + 1;
        // The search stops before the last token, so the list's closing tag can never end an
        // entry.
        while ((uiEnd + 1 < aTokens.size()) &&
               !((aTokens[uiEnd].eKind == zvdlg::StreamToken::TAG) && (aTokens[uiEnd].kTag == kEnd)))
        {
            ++uiEnd;
        }
        // Reaching the closing tag without a matching end tag means the tokens do not form a list.
        if (uiEnd + 1 >= aTokens.size())
        {
            return false;
        }
        // The entry is copied including its end tag.
        rkList.aaEntries.emplace_back(aTokens.begin() + static_cast<std::ptrdiff_t>(i),
                                      aTokens.begin() + static_cast<std::ptrdiff_t>(uiEnd) + 1);
        i = uiEnd + 1;
    }
    // The header count must match the entries found: a count of 3 with two entries gives false. A
    // count of 2^31 or more reads as negative and never matches.
    return static_cast<int64_t>(rkList.aaEntries.size()) == static_cast<int32_t>(rkList.aHeader[3].uiValue);
}

// The path an entry names: its first string.
const zvdlg::StreamToken* PathOf(const std::vector<zvdlg::StreamToken>& aEntry)
{
    // The first STRING token anywhere in the entry is taken as the path, whatever its tag. The
    // result is nullptr when the entry has no string.
    for (const zvdlg::StreamToken& rkToken : aEntry)
    {
        if (rkToken.eKind == zvdlg::StreamToken::STRING)
        {
            return &rkToken;
        }
    }
    return nullptr;
}

// An entry of the same shape that names nothing: empty texts, numbers 0,
// false; the comment says which ID it stands for.
std::vector<zvdlg::StreamToken> EmptyEntry(const std::vector<zvdlg::StreamToken>& aTemplate, int64_t lID)
{
    // Copying the template keeps every tag and token kind; only the values are cleared.
    std::vector<zvdlg::StreamToken> aEntry = aTemplate;
    for (zvdlg::StreamToken& rkToken : aEntry)
    {
        if (rkToken.eKind == zvdlg::StreamToken::STRING)
        {
            // For lID 7 the Comment string becomes "ID 7: none". Every other string becomes empty,
            // so PathOf of this entry yields an empty text.
            rkToken.kText = (rkToken.kTag == "Comment") ? "ID " + std::to_string(lID) + ": none" : "";
        }
        else if (rkToken.eKind != zvdlg::StreamToken::TAG)
        {
            // Every token that is neither a string nor a tag gets the value 0.
            rkToken.uiValue = 0;
        }
    }
    return aEntry;
}

// pkFile points into the caller's vector. CheckLists never changes the vector's size, so the
// pointer stays valid.
struct ListFile
{
    InputFile* pkFile;
    const ListKind* pkKind;
    ReadList kList;
};

} // namespace

bool CheckLists(std::vector<InputFile>& files, std::vector<std::string>& aErrors, std::vector<std::string>& aNotes,
                std::vector<std::string>& aWarnings)
{
    // All names are collected first, so a list may name a file that comes after it in files.
    std::set<std::string> akNames;
    for (const InputFile& rkFile : files)
    {
        akNames.insert(rkFile.name);
    }
    // The environment is created only when at least one file is a list, and it is kept until
    // CheckLists returns.
    std::unique_ptr<zvdlg::ConverterEnvironment> pkEnvironment;
    std::vector<ListFile> akLists;
    for (InputFile& rkFile : files)
    {
        const ListKind* pkKind = KindOfList(rkFile.name);
        if (pkKind == nullptr)
        {
            continue;
        }
        if (!pkEnvironment)
        {
            pkEnvironment.reset(new zvdlg::ConverterEnvironment());
        }
        // The form comes from the file's contents, not from its ending, so a ".bin" file can still
        // read as XML.
        const zvdlg::DialogForm_t eForm = zvdlg::DetectForm(rkFile.data);
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        // A list that does not read gets one error and takes no further part in checking or
        // merging.
        if (!zvdlg::ReadStreamFile(rkFile.data, eForm, pkKind->eKind, aTokens, kError, rkFile.name))
        {
            aErrors.push_back(rkFile.name + ": " + kError);
            continue;
        }
        size_t uiLine = 0;
        // The warning is given only for the XML form; the list is still checked and may still be
        // merged.
        if ((eForm == zvdlg::FORM_XML) && zvdlg::TextBeforeFirstTag(rkFile.data, uiLine))
        {
            aWarnings.push_back(rkFile.name + ", line " + std::to_string(uiLine) +
                                ": warning: " + zvdlg::pcTextBeforeFirstTagWarning);
        }
        ListFile kList{&rkFile, pkKind, ReadList()};
        kList.kList.eForm = eForm;
        if (!SplitList(aTokens, kList.kList))
        {
            aErrors.push_back(rkFile.name + ": does not read as a list of " + pkKind->pcWhat);
            continue;
        }
        // Every file the list names must be in the image: the firmware opens it
        // by that name when the ID is first used.
        const int64_t lFirst = kList.kList.First();
        // Entry i stands for ID lFirst + i: with a first ID of 100, entry 2 is ID 102. Entries
        // with an empty path are not checked.
        for (size_t i = 0; i < kList.kList.aaEntries.size(); ++i)
        {
            const zvdlg::StreamToken* pkPath = PathOf(kList.kList.aaEntries[i]);
            if ((pkPath != nullptr) && !pkPath->kText.empty() && (akNames.count(pkPath->kText) == 0))
            {
                aErrors.push_back(rkFile.name + ", " + ((eForm == zvdlg::FORM_XML) ? "line " : "byte ") +
                                  std::to_string(pkPath->uiPosition) + ": " + pkKind->pcIDWord + " ID " +
                                  std::to_string(lFirst + static_cast<int64_t>(i)) + " names '" + pkPath->kText +
                                  "', which is not in the image");
            }
        }
        // Lists with missing files are kept too, but any error stops CheckLists before merging.
        akLists.push_back(kList);
    }

    // The built-in lists of each kind and form.
    std::map<std::string, const ListFile*> akBuiltIn;
    // The key is the prefix plus the form's number, so XML and binary built-in lists are kept
    // apart, and a list merges only with the built-in list of its own form. If two standard files
    // of a kind read in the same form, the later one in files wins.
    for (const ListFile& rkList : akLists)
    {
        const std::string& rkName = rkList.pkFile->name;
        const std::string kStandard = std::string(rkList.pkKind->pcPrefix) + "standard";
        if ((rkName == kStandard + ".xml") || (rkName == kStandard + ".bin"))
        {
            akBuiltIn[std::string(rkList.pkKind->pcPrefix) + std::to_string(rkList.kList.eForm)] = &rkList;
        }
    }
    // Returning here means an error in any list leaves the data of every file unchanged.
    if (!aErrors.empty())
    {
        return false;
    }

    // A list of the application's own IDs alone: the firmware reads one list
    // of each kind, so the built-in entries go in front of it.
    for (ListFile& rkList : akLists)
    {
        const auto itBuiltIn = akBuiltIn.find(std::string(rkList.pkKind->pcPrefix) + std::to_string(rkList.kList.eForm));
        // A list is skipped when no built-in list of its kind and form exists, when it is that
        // built-in list itself, or when its first ID is negative.
        if ((itBuiltIn == akBuiltIn.end()) || (itBuiltIn->second == &rkList) || (rkList.kList.First() < 0))
        {
            continue;
        }
        const ReadList& rkBuiltIn = itBuiltIn->second->kList;
        const int64_t lBuiltInFirst = rkBuiltIn.First();
        const int64_t lBuiltInEnd = lBuiltInFirst + static_cast<int64_t>(rkBuiltIn.aaEntries.size());
        const int64_t lFirst = rkList.kList.First();
        // A merge happens only when the built-in list is not empty and ends at or before the
        // list's first ID. When the IDs overlap, the file stays as it is and no note is given.
        if (rkBuiltIn.aaEntries.empty() || (lBuiltInEnd > lFirst))
        {
            continue;
        }
        // The header is taken from the application's list. The merged list starts at the built-in
        // first ID and spans up to its last ID. For example, a built-in list from 0 with 10
        // entries and an application list from 12 with 5 entries give a first ID of 0 and a count
        // of 12 - 0 + 5 = 17: 10 built-in entries, 2 empty ones and 5 of the application.
        std::vector<zvdlg::StreamToken> aMerged = rkList.kList.aHeader;
        aMerged[2].uiValue = static_cast<uint32_t>(lBuiltInFirst);
        aMerged[3].uiValue = static_cast<uint32_t>(lFirst - lBuiltInFirst + static_cast<int64_t>(rkList.kList.aaEntries.size()));
        for (const std::vector<zvdlg::StreamToken>& rkEntry : rkBuiltIn.aaEntries)
        {
            aMerged.insert(aMerged.end(), rkEntry.begin(), rkEntry.end());
        }
        for (int64_t lID = lBuiltInEnd; lID < lFirst; ++lID)
        {
            // Each gap entry takes the shape of the first built-in entry.
            const std::vector<zvdlg::StreamToken> aEntry = EmptyEntry(rkBuiltIn.aaEntries.front(), lID);
            aMerged.insert(aMerged.end(), aEntry.begin(), aEntry.end());
        }
        for (const std::vector<zvdlg::StreamToken>& rkEntry : rkList.kList.aaEntries)
        {
            aMerged.insert(aMerged.end(), rkEntry.begin(), rkEntry.end());
        }
        // The merged list ends with the application list's own closing tag.
        aMerged.push_back(rkList.kList.kClosing);

        zvdlg::BinaryLayout kLayout;
        const std::vector<uint8_t>& rkData = rkList.pkFile->data;
        // For the binary form the layout is read from the original file's first two bytes: byte 0
        // equal to 1 means little-endian, and any other value means big-endian. The low two bits
        // of byte 1 give the alignment. The XML form keeps the default layout.
        if ((rkList.kList.eForm == zvdlg::FORM_BINARY) && (rkData.size() >= 2))
        {
            kLayout.eEndian = (rkData[0] == 1) ? zvstream::BinaryStreamBuilder::LITTLE : zvstream::BinaryStreamBuilder::BIG;
            kLayout.eAlignment = static_cast<zvstream::BinaryStreamBuilder::Alignment_t>(rkData[1] & 3u);
        }
        std::vector<uint8_t> aFile;
        std::string kError;
        // When writing fails, the file keeps its original data and CheckLists returns false.
        if (!zvdlg::WriteStreamFile(aMerged, rkList.kList.eForm, kLayout, aFile, kError))
        {
            aErrors.push_back(rkList.pkFile->name + ": the built-in entries could not be put in front of it: " + kError);
            continue;
        }
        // The merged list replaces the data in the caller's vector.
        rkList.pkFile->data = aFile;
        std::string kNote = rkList.pkFile->name + " holds IDs from " + std::to_string(lFirst) +
                            " on only: the entries " + std::to_string(lBuiltInFirst) + " to " +
                            std::to_string(lBuiltInEnd - 1) + " of " + itBuiltIn->second->pkFile->name +
                            " are put in front of it";
        // With no gap the note ends at the built-in range. With a built-in end of 10 and a first
        // ID of 12, the note ends "and empty ones for IDs 10 to 11".
        if (lFirst - lBuiltInEnd == 1)
        {
            kNote += ", and an empty one for ID " + std::to_string(lBuiltInEnd);
        }
        else if (lFirst - lBuiltInEnd > 1)
        {
            kNote += ", and empty ones for IDs " + std::to_string(lBuiltInEnd) + " to " + std::to_string(lFirst - 1);
        }
        aNotes.push_back(kNote);
    }
    return aErrors.empty();
}

} // namespace respack
