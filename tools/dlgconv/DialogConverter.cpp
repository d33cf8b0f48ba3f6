#include "DialogConverter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>

#include "GUIAnimationHandler.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIFontResource.h"
#include "GUIGeneralResource.h"
#include "GUIImageResource.h"
#include "GUISoundResource.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIObject.h"
#include "GUIObserver.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUITrace.h"
#include "LogLineLevel.h"
#include "RecordingReader.h"
#include "ResPackImage.h"
#include "TokenRecorder.h"
#include "Vok_File.h"
#include "XmlTextLeft.h"
#include "zvstream/VokText.h"

namespace zvdlg
{

namespace
{

// The ERROR lines logged while it exists: the framework's own account of a
// failed read, shown with the converter's message. The converter has no
// language table, no resource lists and no other files of the set, so the
// objects' complaints about text and resource IDs and about the files they
// open while they read (a fragment's dialog, a keyboard's layout) say nothing
// about the file and are left out; a list's reader logs its own failures
// through the resource manager, so those count in a list.
class ErrorLines : public CGUIObserver
{
public:
    // bSetFile: a file of a resource set other than a dialog is read.
    explicit ErrorLines(bool bSetFile) : m_bSetFile(bSetFile)
    {
        CGUITrace::CreateInstance();
        CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
    }
    ~ErrorLines() override
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasTrace())
        {
            rkManager.GetTrace().RemoveObserver(this);
        }
    }
    void OnNotification(const Vok_String& kMessage) override
    {
        const std::string kLine = zvstream::Utf8(kMessage);
        if ((NStreamRuntime::ErrorLevelAt(kMessage) != Vok_String::npos) &&
            (kLine.find("CGUIText::ReadFromStream: Encountered invalid text ID") == std::string::npos) &&
            (m_bSetFile || ((kLine.find("CGUIResourceManager::") == std::string::npos) &&
                            (kLine.find("CGUIResourceFileHandler::") == std::string::npos) &&
                            (kLine.find("LoadDialogFromFile: Could not open file") == std::string::npos) &&
                            (kLine.find("ERROR: could not load dialog '") == std::string::npos) &&
                            (kLine.find("ERROR: layout file not found!") == std::string::npos))))
        {
            if (m_uiCount == 0)
            {
                if (m_pkRecorder != nullptr)
                {
                    const std::string kObject = m_pkRecorder->InnermostObject();
                    m_kFirstWhere = m_pkRecorder->LastPosition();
                    if (!kObject.empty())
                    {
                        m_kFirstWhere += ", in " + kObject;
                    }
                }
                m_kFirst = kLine;
                while (!m_kFirst.empty() &&
                       ((m_kFirst.back() == '\n') || (m_kFirst.back() == '\r') || (m_kFirst.back() == ' ')))
                {
                    m_kFirst.pop_back();
                }
            }
            ++m_uiCount;
            std::string kShown = "  " + kLine;
            if (kLine.empty() || (kLine.back() != '\n'))
            {
                kShown += "\n";
            }
            // A failure deep in nested objects is logged once for every
            // object around it: the first and the last lines tell it.
            if (m_akFirst.size() < cuiFirstLines)
            {
                m_akFirst.push_back(kShown);
            }
            else
            {
                m_akLast.push_back(kShown);
                if (m_akLast.size() > cuiLastLines)
                {
                    m_akLast.pop_front();
                }
            }
        }
    }
    using CGUIObserver::OnNotification;

    std::string Text() const
    {
        std::string kText;
        for (const std::string& rkLine : m_akFirst)
        {
            kText += rkLine;
        }
        const size_t uiLeftOut = m_uiCount - m_akFirst.size() - m_akLast.size();
        if (uiLeftOut > 0)
        {
            kText += "  ... " + std::to_string(uiLeftOut) + " more lines ...\n";
        }
        for (const std::string& rkLine : m_akLast)
        {
            kText += rkLine;
        }
        return kText;
    }
    size_t Count() const { return m_uiCount; }
    // The recording whose last token tells where the file was read when the
    // first line was logged (none: no place is noted).
    void Watch(const TokenRecorder* pkRecorder) { m_pkRecorder = pkRecorder; }
    // The first line (without its break) and where its file was read then
    // ("line 12"; empty when unknown).
    const std::string& First() const { return m_kFirst; }
    const std::string& FirstWhere() const { return m_kFirstWhere; }

private:
    static const size_t cuiFirstLines = 12;
    static const size_t cuiLastLines = 4;
    std::vector<std::string> m_akFirst;
    std::deque<std::string> m_akLast;
    size_t m_uiCount = 0;
    bool m_bSetFile;
    const TokenRecorder* m_pkRecorder = nullptr;
    std::string m_kFirst;
    std::string m_kFirstWhere;
};

// What follows the last read: nothing but white space, and in XML the
// closing tag of the file's root once and the note lines before it (unless
// the last read read that tag), as the run's check of a file takes it. Gives
// where anything else begins, or the file's size when nothing does.
size_t WhereTheEndIsPassed(const std::vector<uint8_t>& aFile, size_t uiPosition, DialogForm_t eForm,
                           const std::string& kRootTag, bool bRootClosed)
{
    if ((eForm == FORM_BINARY) || (uiPosition >= aFile.size()))
    {
        return std::min(uiPosition, aFile.size());
    }
    const Vok_String kRoot(kRootTag.c_str(), 0, Vok_String::eUTF8);
    return NStreamRuntime::XmlTextLeftAt(aFile.data(), static_cast<Vok_UInt>(aFile.size()),
                                         static_cast<Vok_UInt>(uiPosition), kRoot, bRootClosed);
}

// The line of a byte of an XML file, from 1.
size_t LineOf(const std::vector<uint8_t>& aFile, size_t uiByte)
{
    return static_cast<size_t>(
               std::count(aFile.begin(), aFile.begin() + static_cast<std::ptrdiff_t>(std::min(uiByte, aFile.size())),
                          '\n')) +
           1;
}

// The tables the firmware keeps for each kind of resource hold 65536 entries;
// an ID's index in them is the ID less the first built-in one.
const int64_t clListTableSize = 0x10000;

struct ListHeader
{
    FileKind_t eKind;
    const char* pcWhat; // "image", for messages
    int64_t lOffset;    // index less ID
};
const ListHeader akListHeaders[] = {
    {KIND_IMAGES, "image", -(static_cast<int64_t>(IMG_START_TAG) + 1)},
    {KIND_FONTS, "font", -(static_cast<int64_t>(FNT_START_TAG) + 1)},
    {KIND_SOUNDS, "sound", -(static_cast<int64_t>(SND_START_TAG) + 1)},
    {KIND_GENERAL_RESOURCES, "general resource", -(static_cast<int64_t>(RES_START_TAG) + 1)},
};

// What the firmware's list reader refuses in a list's first ID and count
// (root tag, file version, first ID, count): a negative count, one larger
// than the bytes left after it (each entry takes some), and IDs that reach
// past the end of the firmware's table. Empty when the header is none of
// these or the file is no list; uiAfterCount is the position after the count
// when it was the last thing read.
std::string ListHeaderFault(const std::vector<StreamToken>& aTokens, FileKind_t eKind, DialogForm_t eForm,
                            size_t uiFileSize, size_t uiAfterCount)
{
    const ListHeader* pkHeader = nullptr;
    for (const ListHeader& rkHeader : akListHeaders)
    {
        if (rkHeader.eKind == eKind)
        {
            pkHeader = &rkHeader;
        }
    }
    if ((pkHeader == nullptr) || (aTokens.size() < 4) || (aTokens[2].eKind != StreamToken::INT) ||
        (aTokens[3].eKind != StreamToken::INT))
    {
        return std::string();
    }
    const std::string kWhere = (eForm == FORM_XML) ? "line " : "byte ";
    const StreamToken& rkFirst = aTokens[2];
    const StreamToken& rkCount = aTokens[3];
    const int64_t lFirst = static_cast<int32_t>(rkFirst.uiValue);
    const int64_t lCount = static_cast<int32_t>(rkCount.uiValue);
    const std::string kRefused = ", and the firmware refuses the whole list";
    if (lCount < 0)
    {
        return kWhere + std::to_string(rkCount.uiPosition) + ": the " + rkCount.kTag + " " + std::to_string(lCount) +
               " is negative" + kRefused;
    }
    const size_t uiLeft = (uiAfterCount <= uiFileSize) ? uiFileSize - uiAfterCount : 0;
    if ((aTokens.size() == 4) && (static_cast<uint64_t>(lCount) > uiLeft))
    {
        return kWhere + std::to_string(rkCount.uiPosition) + ": the " + rkCount.kTag + " " + std::to_string(lCount) +
               " is larger than the " + std::to_string(uiLeft) +
               " bytes left in the file after it (each entry takes bytes of its own)" + kRefused;
    }
    const int64_t lLastID = clListTableSize - 1 - pkHeader->lOffset;
    if (lFirst + pkHeader->lOffset + lCount > clListTableSize)
    {
        return kWhere + std::to_string(rkFirst.uiPosition) + ": the " + rkFirst.kTag + " " + std::to_string(lFirst) +
               " with the " + rkCount.kTag + " " + std::to_string(lCount) + " reaches past the last " +
               pkHeader->pcWhat + " ID the firmware holds, " + std::to_string(lLastID) + " (the first ID plus the " +
               "count may be at most " + std::to_string(lLastID + 1) + ")" + kRefused;
    }
    return std::string();
}

// The name under which the framework's messages give the file: the name
// the caller gave without its folders, or a stand-in when it has none or one
// that no resource image can hold.
std::string ServedName(const std::string& kFileName)
{
    const size_t uiSlash = kFileName.find_last_of('/');
    const std::string kLeaf = (uiSlash == std::string::npos) ? kFileName : kFileName.substr(uiSlash + 1);
    return (!kLeaf.empty() && respack::CheckName(kLeaf).empty()) ? kLeaf : std::string("input");
}

// Loads the dialog through the active reader and the factory manager, and
// deletes what was made; false when the load failed.
bool LoadAndDiscard(Vok_File& rkFile, const std::string& kFileName, TokenRecorder& rkRecorder, std::string& rkError)
{
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // Every object must be read: a skipped one would be lost.
    const bool bSkip = rkFactories.GetSkipCorruptedData();
    rkFactories.SetSkipCorruptedData(false);
    CGUIObject* pkRoot = nullptr;
    bool bLoaded = false;
    try
    {
        // The load names the file in its messages (a file without a name as
        // the factory manager does).
        if (!kFileName.empty())
        {
            const std::string kName = ServedName(kFileName);
            rkFactories.SetCurrentFileName(Vok_String(kName.c_str(), 0, Vok_String::eUTF8));
        }
        pkRoot = rkFactories.LoadDialogFromFile(&rkFile);
        bLoaded = (pkRoot != nullptr) && !rkFactories.DialogLoadingError();
    }
    catch (...)
    {
        rkError = "the dialog could not be loaded";
    }
    rkFactories.SetSkipCorruptedData(bSkip);
    rkRecorder.CheckFrameNames();
    delete pkRoot;
    return bLoaded;
}

// Reads a file of a resource set through the framework's reader of its kind,
// which opens it by name: it is served under its own name as the one file of
// a resource file image. False when the reader failed or logged an error.
bool LoadSetFile(const std::vector<uint8_t>& aFile, FileKind_t eKind, const std::string& kFileName,
                 const ErrorLines& rkErrors, std::string& rkError)
{
    const std::string kServedName = ServedName(kFileName);
    std::vector<uint8_t> aImage;
    std::string kImageError;
    if (!respack::BuildImage({respack::InputFile{kServedName, aFile, std::string()}}, aImage, kImageError))
    {
        rkError = kImageError;
        return false;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkFiles = rkManager.GetResourceFileHandler();
    rkFiles.UnloadResourceFile();
    if (!rkFiles.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())))
    {
        rkError = "the file could not be served to its reader";
        return false;
    }
    // The animations and chains of one file do not meet those of another.
    if (eKind == KIND_ANIMATIONS)
    {
        rkManager.GetAnimationHandler().RemoveAllAnimations();
        rkManager.GetAnimationHandler().RemoveAllAnimationChains();
    }
    const size_t uiErrorsBefore = rkErrors.Count();
    const Vok_String kName(kServedName.c_str(), 0, Vok_String::eUTF8);
    bool bRead = true;
    try
    {
        CGUIResourceManager& rkResources = rkManager.GetResourceManager();
        switch (eKind)
        {
            case KIND_IMAGES: bRead = rkResources.RegisterImageResourcesFromFile(kName); break;
            case KIND_FONTS: bRead = rkResources.RegisterFontResourcesFromFile(kName); break;
            case KIND_SOUNDS: bRead = rkResources.RegisterSoundResourcesFromFile(kName); break;
            case KIND_GENERAL_RESOURCES: bRead = rkResources.RegisterGeneralResourcesFromFile(kName); break;
            case KIND_PROPERTIES: rkManager.GetProperties().ReadGlobalPropertiesFromFile(kName); break;
            case KIND_DATA_POOL: CGUIDataPool::ReadDataPoolFromFile(kName); break;
            case KIND_ANIMATIONS: bRead = rkManager.GetAnimationHandler().ReadAnimationsFromFile(kName); break;
            case KIND_DIALOG: bRead = false; break;
        }
    }
    catch (...)
    {
        bRead = false;
    }
    rkFiles.UnloadResourceFile();
    if (eKind == KIND_ANIMATIONS)
    {
        rkManager.GetAnimationHandler().RemoveAllAnimations();
        rkManager.GetAnimationHandler().RemoveAllAnimationChains();
    }
    if (!bRead || (rkErrors.Count() != uiErrorsBefore))
    {
        rkError = "the file could not be read";
        return false;
    }
    return true;
}

template <typename Reader>
bool ReadWith(const std::vector<uint8_t>& aFile, DialogForm_t eForm, FileKind_t eKind, const std::string& kFileName,
              ErrorLines& rkErrors, std::vector<StreamToken>& raTokens, std::string& rkError)
{
    Vok_ROMFile kFile(aFile.data(), static_cast<Vok_UInt>(aFile.size()));
    TokenRecorder kRecorder(eForm == FORM_XML);
    std::string kLoadError;
    bool bLoaded = false;
    rkErrors.Watch(&kRecorder);
    {
        RecordingReader<Reader> kReader(kRecorder);
        bLoaded = (eKind == KIND_DIALOG) ? LoadAndDiscard(kFile, kFileName, kRecorder, kLoadError)
                                         : LoadSetFile(aFile, eKind, kFileName, rkErrors, kLoadError);
    }
    rkErrors.Watch(nullptr);
    std::string kRecordError;
    const bool bRecorded = kRecorder.Finish(kRecordError);
    if (!bRecorded)
    {
        rkError = kRecordError;
        return false;
    }
    const std::vector<StreamToken>& rkTokens = kRecorder.Tokens();
    // A list the firmware's reader refuses for its first ID or count: the
    // reason, which its log gives as a streaming problem only.
    const std::string kHeaderFault = ListHeaderFault(rkTokens, eKind, eForm, aFile.size(), kRecorder.End());
    if (!kHeaderFault.empty())
    {
        rkError = kHeaderFault;
        return false;
    }
    if (bLoaded && (eKind == KIND_DIALOG) && (rkErrors.Count() > 0))
    {
        // The objects were made, but the framework found something wrong on
        // the way (a list box's items without their container): the firmware
        // shows a dialog other than the one written.
        const std::string& rkFirst = rkErrors.First();
        const size_t uiLevel = rkFirst.find("ERROR: ");
        kLoadError = (rkErrors.FirstWhere().empty() ? std::string() : rkErrors.FirstWhere() + ": ") +
                     "the framework logged an ERROR while reading it: " +
                     ((uiLevel == std::string::npos) ? rkFirst : rkFirst.substr(uiLevel + 7));
        rkError = kLoadError;
        // The file reads whole all the same: what was read is given too.
        raTokens = rkTokens;
        return false;
    }
    if (!bLoaded)
    {
        rkError = kLoadError.empty() ? "the file could not be read" : kLoadError;
        return false;
    }
    const std::string kRoot = (!rkTokens.empty() && (rkTokens[0].eKind == StreamToken::TAG)) ? rkTokens[0].kTag : "";
    const bool bRootClosed = !kRoot.empty() && (rkTokens.back().eKind == StreamToken::TAG) &&
                             (rkTokens.back().kTag == "/" + kRoot);
    const size_t uiPassed = WhereTheEndIsPassed(aFile, kRecorder.End(), eForm, kRoot, bRootClosed);
    if (uiPassed < aFile.size())
    {
        rkError = (eForm == FORM_XML)
                      ? "unexpected text after the end of the file's content, at line " +
                            std::to_string(LineOf(aFile, uiPassed))
                      : "unexpected data after the end of the file's content (from byte " + std::to_string(uiPassed) +
                            ")";
        return false;
    }
    raTokens = rkTokens;
    return true;
}

struct KindEntry
{
    FileKind_t eKind;
    const char* pcRoot;
    const char* pcPrefix;
    const char* pcWord;
};
const KindEntry akKinds[] = {
    {KIND_DIALOG, "Dialog", "", "dialog"},
    {KIND_IMAGES, "Images", "images_", "images"},
    {KIND_FONTS, "Fonts", "fonts_", "fonts"},
    {KIND_SOUNDS, "Sounds", "sounds_", "sounds"},
    {KIND_GENERAL_RESOURCES, "GeneralResources", "other_resources_", "resources"},
    {KIND_PROPERTIES, "Properties", "properties_", "properties"},
    {KIND_DATA_POOL, "DataPool", "", "datapool"},
    {KIND_ANIMATIONS, "Animations", "animations_", "animations"},
};

} // namespace

bool KindOfXml(const std::vector<uint8_t>& aFile, FileKind_t& reKind)
{
    const std::string kText(aFile.begin(), aFile.end());
    const size_t uiOpen = kText.find('<');
    const size_t uiClose = kText.find('>', uiOpen);
    if ((uiOpen == std::string::npos) || (uiClose == std::string::npos))
    {
        return false;
    }
    const std::string kRoot = kText.substr(uiOpen + 1, uiClose - uiOpen - 1);
    for (const KindEntry& rkKind : akKinds)
    {
        if (kRoot == rkKind.pcRoot)
        {
            reKind = rkKind.eKind;
            return true;
        }
    }
    return false;
}

std::string WhyNoKind(const std::vector<uint8_t>& aFile)
{
    const std::string kText(aFile.begin(), aFile.end());
    const size_t uiOpen = kText.find('<');
    if (uiOpen == std::string::npos)
    {
        return "it has no tag";
    }
    const auto kAt = kText.begin() + static_cast<std::ptrdiff_t>(uiOpen);
    const std::string kLine = "line " + std::to_string(std::count(kText.begin(), kAt, '\n') + 1);
    const size_t uiClose = kText.find('>', uiOpen);
    if (uiClose == std::string::npos)
    {
        return "its first tag at " + kLine + " is not closed";
    }
    // A '<' in a note or in the text before it begins a tag that may run on
    // over the line's end.
    const std::string kTag = OneLine(kText.substr(uiOpen, uiClose - uiOpen + 1));
    if (kTag.compare(0, 2, "<?") == 0)
    {
        return "it begins with an XML declaration (<?xml ...?>) at " + kLine +
               ", which the firmware's reader does not take: leave it out";
    }
    if (kTag.compare(0, 4, "<!--") == 0)
    {
        return "it begins with a comment at " + kLine + ", which the firmware's reader does not take: leave it out";
    }
    std::string kRoots;
    for (const KindEntry& rkKind : akKinds)
    {
        kRoots += std::string(kRoots.empty() ? "" : ", ") + "<" + rkKind.pcRoot + ">";
    }
    return "its first tag " + kTag + " at " + kLine + " is none of " + kRoots;
}

FileKind_t KindOfName(const std::string& kFileName)
{
    const size_t uiSlash = kFileName.find_last_of('/');
    const std::string kLeaf = (uiSlash == std::string::npos) ? kFileName : kFileName.substr(uiSlash + 1);
    for (const KindEntry& rkKind : akKinds)
    {
        const std::string kPrefix(rkKind.pcPrefix);
        if (!kPrefix.empty() && (kLeaf.compare(0, kPrefix.size(), kPrefix) == 0))
        {
            return rkKind.eKind;
        }
    }
    return KIND_DIALOG;
}

bool KindOfWord(const std::string& kWord, FileKind_t& reKind)
{
    for (const KindEntry& rkKind : akKinds)
    {
        if (kWord == rkKind.pcWord)
        {
            reKind = rkKind.eKind;
            return true;
        }
    }
    return false;
}

DialogForm_t DetectForm(const std::vector<uint8_t>& aFile)
{
    return (!aFile.empty() && (aFile[0] <= 1)) ? FORM_BINARY : FORM_XML;
}

const char* const pcTextBeforeFirstTagWarning = "text before the first tag is skipped";

bool TextBeforeFirstTag(const std::vector<uint8_t>& aFile, size_t& ruiLine)
{
    // What is written before the first tag on purpose: a UTF-8 byte-order
    // mark at the start, then white space and note lines. The text after the
    // mark begins the first line, so a note may stand right after it.
    const size_t uiMark =
        ((aFile.size() >= 3) && (aFile[0] == 0xEF) && (aFile[1] == 0xBB) && (aFile[2] == 0xBF)) ? 3 : 0;
    const Vok_UInt uiText = static_cast<Vok_UInt>(std::min<size_t>(aFile.size() - uiMark, 0xFFFFFFFFu));
    const size_t uiFirst =
        uiMark + NStreamRuntime::XmlTextLeftAt(aFile.data() + uiMark, uiText, 0, Vok_String(), false);
    if ((uiFirst >= aFile.size()) || (aFile[uiFirst] == '<') ||
        (std::find(aFile.begin() + static_cast<std::ptrdiff_t>(uiFirst), aFile.end(), '<') == aFile.end()))
    {
        return false;
    }
    ruiLine = LineOf(aFile, uiFirst);
    return true;
}

bool ReadDialog(const std::vector<uint8_t>& aFile, DialogForm_t eForm, std::vector<StreamToken>& raTokens,
                std::string& rkError)
{
    return ReadStreamFile(aFile, eForm, KIND_DIALOG, raTokens, rkError);
}

bool ReadStreamFile(const std::vector<uint8_t>& aFile, DialogForm_t eForm, FileKind_t eKind,
                    std::vector<StreamToken>& raTokens, std::string& rkError, const std::string& kFileName)
{
    raTokens.clear();
    if (aFile.empty())
    {
        rkError = "the file is empty";
        return false;
    }
    if (aFile.size() > 0x7FFFFFFFu)
    {
        rkError = "the file is too large";
        return false;
    }
    ErrorLines kErrors(eKind != KIND_DIALOG);
    const bool bRead = (eForm == FORM_XML)
                           ? ReadWith<CGUIStreamReaderXML>(aFile, eForm, eKind, kFileName, kErrors, raTokens, rkError)
                           : ReadWith<CGUIStreamReaderBinary>(aFile, eForm, eKind, kFileName, kErrors, raTokens,
                                                              rkError);
    if (!bRead && !kErrors.Text().empty())
    {
        rkError += "\nThe framework logged:\n" + kErrors.Text();
    }
    return bRead;
}

bool WriteStreamFile(const std::vector<StreamToken>& aTokens, DialogForm_t eForm, const BinaryLayout& rkLayout,
                 std::vector<uint8_t>& raFile, std::string& rkError)
{
    zvstream::XmlStreamBuilder kXml(zvstream::XmlStreamBuilder::LAYOUT_AUTHOR);
    zvstream::BinaryStreamBuilder kBinary(rkLayout.eEndian, rkLayout.eAlignment, 0x00);
    zvstream::StreamBuilder& rkOut = (eForm == FORM_XML) ? static_cast<zvstream::StreamBuilder&>(kXml) : kBinary;
    std::string kRoot;
    for (size_t i = 0; i < aTokens.size(); ++i)
    {
        const StreamToken& rkToken = aTokens[i];
        const std::string& rkTag = rkToken.kTag;
        switch (rkToken.eKind)
        {
            case StreamToken::TAG:
                if ((i + 1 < aTokens.size()) && (aTokens[i + 1].eKind == StreamToken::FILE_HEADER))
                {
                    // The root tag and the version are the file's header.
                    kRoot = rkTag;
                    rkOut.FileHeader(rkTag, static_cast<uint16_t>(aTokens[++i].uiValue));
                }
                else
                {
                    rkOut.CommentTag(rkTag);
                }
                break;
            case StreamToken::FILE_HEADER:
                kRoot = "Dialog";
                rkOut.FileHeader(kRoot, static_cast<uint16_t>(rkToken.uiValue));
                break;
            case StreamToken::UBYTE: rkOut.UByte(rkTag, static_cast<uint8_t>(rkToken.uiValue)); break;
            case StreamToken::BYTE: rkOut.Byte(rkTag, static_cast<int8_t>(rkToken.uiValue)); break;
            case StreamToken::USHORT: rkOut.UShort(rkTag, static_cast<uint16_t>(rkToken.uiValue)); break;
            case StreamToken::SHORT: rkOut.Short(rkTag, static_cast<int16_t>(rkToken.uiValue)); break;
            case StreamToken::UINT: rkOut.UInt(rkTag, rkToken.uiValue); break;
            case StreamToken::INT: rkOut.Int(rkTag, static_cast<int32_t>(rkToken.uiValue)); break;
            case StreamToken::HEX: rkOut.Hex(rkTag, rkToken.uiValue); break;
            case StreamToken::BOOL: rkOut.Bool(rkTag, rkToken.uiValue != 0); break;
            case StreamToken::COLOR: rkOut.Color(rkTag, rkToken.uiValue); break;
            case StreamToken::COLOR_PROPERTY: rkOut.ColorProperty(rkTag, static_cast<int32_t>(rkToken.uiValue)); break;
            case StreamToken::COLOR_UNUSED:
                if (eForm == FORM_XML)
                {
                    rkError = "the colour \"" + rkTag + "\" is of type " + std::to_string(rkToken.uiType) +
                              ", which the XML form cannot hold (only colours and properties)";
                    return false;
                }
                // The binary form: the type word, then the value.
                kBinary.UInt(rkTag, rkToken.uiType);
                kBinary.Int(rkTag, static_cast<int32_t>(rkToken.uiValue));
                break;
            case StreamToken::STRING: rkOut.String(rkTag, rkToken.kText); break;
            case StreamToken::BINARY: rkOut.Binary(rkTag, rkToken.aData); break;
            case StreamToken::FLOAT:
            {
                float fValue = 0.0f;
                std::memcpy(&fValue, &rkToken.uiValue, sizeof(fValue));
                std::string kText;
                if ((eForm == FORM_XML) && !zvstream::XmlStreamBuilder::ExactFloatText(fValue, kText))
                {
                    rkError = "the float \"" + rkTag + "\" is not a number, which the XML form cannot hold";
                    return false;
                }
                rkOut.Float(rkTag, fValue);
                break;
            }
        }
    }
    // A dialog's reader does not read the closing root tag; the others do.
    if ((eForm == FORM_XML) && !kRoot.empty() &&
        (aTokens.empty() || (aTokens.back().eKind != StreamToken::TAG) || (aTokens.back().kTag != "/" + kRoot)))
    {
        rkOut.CommentTag("/" + kRoot);
    }
    raFile = rkOut.Bytes();
    return true;
}

namespace
{

// Whether the text is wholly a number of the kind the reader reads it as
// (white space around it aside).
bool IsWholeNumber(const std::string& kText, StreamToken::Kind_t eKind)
{
    const char* pcText = kText.c_str();
    char* pcEnd = nullptr;
    errno = 0;
    switch (eKind)
    {
        case StreamToken::FLOAT: static_cast<void>(std::strtof(pcText, &pcEnd)); break;
        case StreamToken::HEX: static_cast<void>(std::strtoul(pcText, &pcEnd, 0)); break;
        case StreamToken::UBYTE:
        case StreamToken::USHORT:
        case StreamToken::UINT: static_cast<void>(std::strtoul(pcText, &pcEnd, 10)); break;
        default: static_cast<void>(std::strtol(pcText, &pcEnd, 10)); break;
    }
    if ((pcEnd == pcText) || (pcEnd == nullptr))
    {
        return false;
    }
    while ((*pcEnd == ' ') || (*pcEnd == '\t') || (*pcEnd == '\r') || (*pcEnd == '\n'))
    {
        ++pcEnd;
    }
    return *pcEnd == '\0';
}

const char* const apcValueTypes[] = {"int",  "float", "string", "hex",   "bool",   "byte", "ubyte",
                                     "char", "wide char", "short", "ushort", "uint", "value", "fixed point"};

void DataPoolWarnings(const std::vector<StreamToken>& aTokens, const std::string& kWhere,
                      std::vector<std::string>& raWarnings)
{
    int64_t lID = 0;
    int64_t lEntry = -1;
    for (size_t i = 0; i < aTokens.size(); ++i)
    {
        const StreamToken& rkToken = aTokens[i];
        if ((rkToken.eKind == StreamToken::INT) && (rkToken.kTag == "IDofFirstEntry"))
        {
            lID = static_cast<int32_t>(rkToken.uiValue);
        }
        else if ((rkToken.eKind == StreamToken::TAG) && (rkToken.kTag == "DataPoolEntry"))
        {
            ++lEntry;
        }
        else if ((rkToken.eKind == StreamToken::INT) && (rkToken.kTag == "PropertyType") && (i + 1 < aTokens.size()))
        {
            const StreamToken& rkValue = aTokens[i + 1];
            if ((rkValue.kTag == "PropertyValue") && (rkValue.eKind != StreamToken::STRING) &&
                !rkValue.kSource.empty() && !IsWholeNumber(rkValue.kSource, rkValue.eKind))
            {
                const uint32_t uiType = rkToken.uiValue & 0xFFu;
                const std::string kType = (uiType < sizeof(apcValueTypes) / sizeof(apcValueTypes[0]))
                                              ? std::string(" (") + apcValueTypes[uiType] + ")"
                                              : std::string();
                std::string kRead = Describe(rkValue);
                kRead = kRead.substr(kRead.rfind(' ') + 1);
                if (rkValue.eKind == StreamToken::FLOAT)
                {
                    float fValue = 0.0f;
                    std::memcpy(&fValue, &rkValue.uiValue, sizeof(fValue));
                    std::string kText;
                    kRead = zvstream::XmlStreamBuilder::ExactFloatText(fValue, kText) ? kText : "?";
                }
                else if (rkValue.eKind == StreamToken::HEX)
                {
                    char acHex[16];
                    std::snprintf(acHex, sizeof(acHex), "0x%X", rkValue.uiValue);
                    kRead = acHex;
                }
                raWarnings.push_back(kWhere + std::to_string(rkValue.uiPosition) + ": the data pool entry ID " +
                                     std::to_string(lID + std::max<int64_t>(lEntry, 0)) + " is of type " +
                                     std::to_string(rkToken.uiValue) + kType + ", but its value \"" +
                                     rkValue.kSource + "\" is not a number: the firmware reads it as " + kRead);
            }
        }
    }
}

bool OpensFrame(const std::vector<StreamToken>& aTokens, size_t i)
{
    static const char* const apcIDTags[] = {"ControlClassID",   "TextTypeID",      "CommandClassID",
                                            "BehaviourClassID", "LayouterClassID", "AnimationClassID"};
    if ((i + 1 >= aTokens.size()) || (aTokens[i + 1].eKind != StreamToken::INT))
    {
        return false;
    }
    for (const char* pcTag : apcIDTags)
    {
        if (aTokens[i + 1].kTag == pcTag)
        {
            return true;
        }
    }
    return false;
}

void DialogWarnings(const std::vector<StreamToken>& aTokens, const std::string& kWhere,
                    std::vector<std::string>& raWarnings)
{
    // The frames of objects and members as the factories read them: an
    // any-name boundary followed by a class ID opens one, another closes the
    // innermost.
    struct Frame
    {
        bool bControl;
        int32_t iClassID;
        size_t uiObject; // the control's number, in reading order
    };
    struct FirstOfID
    {
        uint32_t uiPosition;
        size_t uiParent; // the number of the control around it; npos for none
        int32_t iParentClassID;
    };
    std::vector<Frame> akFrames;
    std::map<uint32_t, FirstOfID> akFirstOfID;
    size_t uiObjects = 0;
    for (size_t i = 0; i < aTokens.size(); ++i)
    {
        const StreamToken& rkBoundary = aTokens[i];
        if ((rkBoundary.eKind == StreamToken::TAG) && rkBoundary.bAnyName)
        {
            if (OpensFrame(aTokens, i))
            {
                const bool bControl = (aTokens[i + 1].kTag == "ControlClassID");
                akFrames.push_back(Frame{bControl, static_cast<int32_t>(aTokens[i + 1].uiValue),
                                         bControl ? uiObjects++ : std::string::npos});
            }
            else if (!akFrames.empty())
            {
                akFrames.pop_back();
            }
            continue;
        }
        // Each object's own record begins with the boundary "GUIObject": its
        // position, size and ID follow before any other boundary, its
        // behaviour and layouter then before "/GUIObject".
        if ((rkBoundary.eKind != StreamToken::TAG) || (rkBoundary.kTag != "GUIObject"))
        {
            continue;
        }
        const StreamToken* pkWidth = nullptr;
        const StreamToken* pkHeight = nullptr;
        const StreamToken* pkID = nullptr;
        bool bLaidOut = false;
        for (size_t j = i + 1; j < aTokens.size(); ++j)
        {
            const StreamToken& rkToken = aTokens[j];
            if ((rkToken.eKind == StreamToken::TAG) && (rkToken.kTag == "/GUIObject"))
            {
                break;
            }
            if ((rkToken.eKind == StreamToken::FLOAT) && (rkToken.kTag == "Width") && (pkID == nullptr))
            {
                pkWidth = &rkToken;
            }
            else if ((rkToken.eKind == StreamToken::FLOAT) && (rkToken.kTag == "Height") && (pkID == nullptr))
            {
                pkHeight = &rkToken;
            }
            else if ((rkToken.eKind == StreamToken::INT) && (rkToken.kTag == "ObjectID") && (pkID == nullptr))
            {
                pkID = &rkToken;
            }
            else if ((rkToken.eKind == StreamToken::INT) && (rkToken.kTag == "LayouterClassID"))
            {
                bLaidOut = (rkToken.uiValue != 0);
            }
        }
        if (pkID == nullptr)
        {
            continue;
        }
        const std::string kID = std::to_string(static_cast<int32_t>(pkID->uiValue));
        // A layouter gives the object its size (a scroll bar's parts come so
        // from their bar), whatever the record says.
        for (const StreamToken* pkSize : {pkWidth, pkHeight})
        {
            float fSize = 0.0f;
            if (pkSize != nullptr)
            {
                std::memcpy(&fSize, &pkSize->uiValue, sizeof(fSize));
            }
            if ((fSize < 0.0f) && !bLaidOut)
            {
                std::string kSize;
                zvstream::XmlStreamBuilder::ExactFloatText(fSize, kSize);
                raWarnings.push_back(kWhere + std::to_string(pkSize->uiPosition) + ": the object ID " + kID +
                                     " has the " + ((pkSize == pkWidth) ? "width " : "height ") + kSize +
                                     ", which is negative: the object is not drawn and takes no touch");
            }
        }
        if (pkID->uiValue == 0)
        {
            continue;
        }
        // The control around the object: the frame below its own.
        size_t uiParent = std::string::npos;
        int32_t iParentClassID = 0;
        bool bOwnFrameSeen = false;
        for (auto itFrame = akFrames.rbegin(); itFrame != akFrames.rend(); ++itFrame)
        {
            if (!itFrame->bControl)
            {
                continue;
            }
            if (bOwnFrameSeen)
            {
                uiParent = itFrame->uiObject;
                iParentClassID = itFrame->iClassID;
                break;
            }
            bOwnFrameSeen = true;
        }
        const auto itFirst = akFirstOfID.find(pkID->uiValue);
        if (itFirst == akFirstOfID.end())
        {
            akFirstOfID[pkID->uiValue] = FirstOfID{pkID->uiPosition, uiParent, iParentClassID};
            continue;
        }
        // A primitive button finds its looks among its own children by their
        // IDs: the looks of two buttons may have the same IDs.
        const FirstOfID& rkFirst = itFirst->second;
        if ((rkFirst.iParentClassID == GUI_PRIMITIVE_BUTTON) && (iParentClassID == GUI_PRIMITIVE_BUTTON) &&
            (rkFirst.uiParent != uiParent))
        {
            continue;
        }
        raWarnings.push_back(kWhere + std::to_string(pkID->uiPosition) + ": the object ID " + kID +
                             " is the ID of the object at " + kWhere + std::to_string(rkFirst.uiPosition) +
                             " too: a data pool entry, a command or a behaviour that names the ID cannot tell "
                             "them apart");
    }
}

} // namespace

std::vector<std::string> Warnings(const std::vector<StreamToken>& aTokens, FileKind_t eKind, DialogForm_t eForm)
{
    const std::string kWhere = (eForm == FORM_XML) ? "line " : "byte ";
    std::vector<std::string> akWarnings;
    if (eKind == KIND_DATA_POOL)
    {
        DataPoolWarnings(aTokens, kWhere, akWarnings);
    }
    else if (eKind == KIND_DIALOG)
    {
        DialogWarnings(aTokens, kWhere, akWarnings);
    }
    return akWarnings;
}

bool ConvertStreamFile(const std::vector<uint8_t>& aInput, FileKind_t eKind, DialogForm_t eOutputForm,
                       const BinaryLayout& rkLayout, std::vector<uint8_t>& raOutput, std::string& rkError,
                       const std::string& kFileName, std::vector<std::string>* paWarnings)
{
    std::vector<StreamToken> aTokens;
    const DialogForm_t eForm = DetectForm(aInput);
    if (!ReadStreamFile(aInput, eForm, eKind, aTokens, rkError, kFileName) ||
        !WriteStreamFile(aTokens, eOutputForm, rkLayout, raOutput, rkError))
    {
        return false;
    }
    if (paWarnings != nullptr)
    {
        paWarnings->clear();
        size_t uiLine = 0;
        if ((eForm == FORM_XML) && TextBeforeFirstTag(aInput, uiLine))
        {
            paWarnings->push_back("line " + std::to_string(uiLine) + ": " + pcTextBeforeFirstTagWarning);
        }
        const std::vector<std::string> akRead = Warnings(aTokens, eKind, eForm);
        paWarnings->insert(paWarnings->end(), akRead.begin(), akRead.end());
    }
    return true;
}

bool ConvertDialog(const std::vector<uint8_t>& aInput, DialogForm_t eOutputForm, const BinaryLayout& rkLayout,
                   std::vector<uint8_t>& raOutput, std::string& rkError)
{
    return ConvertStreamFile(aInput, KIND_DIALOG, eOutputForm, rkLayout, raOutput, rkError);
}

const char* KindName(StreamToken::Kind_t eKind)
{
    switch (eKind)
    {
        case StreamToken::TAG: return "boundary";
        case StreamToken::FILE_HEADER: return "file version";
        case StreamToken::UBYTE: return "ubyte";
        case StreamToken::BYTE: return "byte";
        case StreamToken::USHORT: return "ushort";
        case StreamToken::SHORT: return "short";
        case StreamToken::UINT: return "uint";
        case StreamToken::INT: return "int";
        case StreamToken::HEX: return "hex";
        case StreamToken::FLOAT: return "float";
        case StreamToken::BOOL: return "bool";
        case StreamToken::COLOR: return "colour";
        case StreamToken::COLOR_PROPERTY: return "colour";
        case StreamToken::COLOR_UNUSED: return "colour";
        case StreamToken::STRING: return "string";
        case StreamToken::BINARY: return "binary";
    }
    return "?";
}

std::string Describe(const StreamToken& rkToken)
{
    std::string kText = std::string(KindName(rkToken.eKind)) + " " + rkToken.kTag;
    switch (rkToken.eKind)
    {
        case StreamToken::TAG: break;
        case StreamToken::STRING: kText += " \"" + rkToken.kText + "\""; break;
        case StreamToken::BINARY: kText += " (" + std::to_string(rkToken.aData.size()) + " bytes)"; break;
        case StreamToken::COLOR_PROPERTY:
            kText += " property " + std::to_string(static_cast<int32_t>(rkToken.uiValue));
            break;
        default: kText += " " + std::to_string(rkToken.uiValue); break;
    }
    return kText;
}

std::string OneLine(const std::string& kText)
{
    std::string kLine;
    for (const char cChar : kText)
    {
        const unsigned char ucChar = static_cast<unsigned char>(cChar);
        if (ucChar == '\n')
        {
            kLine += "\\n";
        }
        else if (ucChar == '\r')
        {
            kLine += "\\r";
        }
        else if ((ucChar < 0x20) || (ucChar == 0x7F))
        {
            char acHex[8];
            std::snprintf(acHex, sizeof(acHex), "\\x%02X", ucChar);
            kLine += acHex;
        }
        else
        {
            kLine += cChar;
        }
    }
    return kLine;
}

std::string FirstDifference(const std::vector<StreamToken>& aA, const std::vector<StreamToken>& aB)
{
    for (size_t i = 0; (i < aA.size()) && (i < aB.size()); ++i)
    {
        StreamToken kA = aA[i];
        StreamToken kB = aB[i];
        if (kA.bAnyName && kB.bAnyName)
        {
            kA.kTag.clear();
            kB.kTag.clear();
        }
        if ((kA.eKind == StreamToken::FLOAT) && (kB.eKind == StreamToken::FLOAT))
        {
            // A negative zero is zero: the XML form has no text for it.
            float fA = 0.0f;
            float fB = 0.0f;
            std::memcpy(&fA, &kA.uiValue, sizeof(fA));
            std::memcpy(&fB, &kB.uiValue, sizeof(fB));
            if (fA == fB)
            {
                kB.uiValue = kA.uiValue;
            }
        }
        if ((kA != kB) || (kA.bAnyName != kB.bAnyName))
        {
            return "token " + std::to_string(i) + ": " + Describe(aA[i]) + " / " + Describe(aB[i]);
        }
    }
    if (aA.size() != aB.size())
    {
        return std::to_string(aA.size()) + " tokens / " + std::to_string(aB.size()) + " tokens";
    }
    return std::string();
}

} // namespace zvdlg
