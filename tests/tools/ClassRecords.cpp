/*
 * Builds a record for each class the standard and application factories create. Each new object
 * writes itself to XML through a BuilderWriter, that XML is read back through the framework with a
 * token-recording reader, and the tokens are flattened into fields. Controls are read as a whole
 * dialog with ReadDialog, while texts, commands, behaviours and layouters are loaded one at a time
 * through the component manager's factory manager by LoadMember. FieldsOf collapses nested frames,
 * so a record lists its own values plus one entry for each embedded member.
 */
#include "ClassRecords.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "BuilderWriter.h"
#include "CustomExtensionFactory.h"
#include "DialogConverter.h"
#include "GUIBehaviourDecorator.h"
#include "GUICommand.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUILayouter.h"
#include "GUIObject.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUIText.h"
#include "RecordingReader.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "TokenRecorder.h"
#include "Vok_File.h"

namespace zvtest
{

namespace
{

// The standard factory with its create operations open to the test.
class OpenStandardFactory : public CGUIStandardFactory
{
public:
    using CGUIStandardFactory::CreateBehaviour;
    using CGUIStandardFactory::CreateCommand;
    using CGUIStandardFactory::CreateControl;
    using CGUIStandardFactory::CreateLayouter;
    using CGUIStandardFactory::CreateText;
};

// The descriptor arrays of a factory, where the application's factory keeps
// the classes registered with it (a pointer to the protected member, formed
// through a derived class, reads them from any factory).
struct FactoryArrays : CGUIFactory
{
    // &FactoryArrays::m_kControlVector names the protected member through the derived class, which
    // access rules allow. Applying that pointer to a CGUIFactory reference then reads the array of
    // any factory; the other accessors work the same way.
    static const ControlVector& Controls(const CGUIFactory& rkFactory)
    {
        return rkFactory.*(&FactoryArrays::m_kControlVector);
    }
    static const TextTypeVector& Texts(const CGUIFactory& rkFactory)
    {
        return rkFactory.*(&FactoryArrays::m_kTextTypeVector);
    }
    static const CommandVector& Commands(const CGUIFactory& rkFactory)
    {
        return rkFactory.*(&FactoryArrays::m_kCommandVector);
    }
    static const BehaviourVector& Behaviours(const CGUIFactory& rkFactory)
    {
        return rkFactory.*(&FactoryArrays::m_kBehaviourVector);
    }
    static const LayouterVector& Layouters(const CGUIFactory& rkFactory)
    {
        return rkFactory.*(&FactoryArrays::m_kLayouterVector);
    }
};

// Maps the class-ID tag that follows a frame's opening tag to the frame's kind. Any other tag
// gives null, which is how FieldsOf tells a frame apart from a plain boundary.
const char* FrameKind(const std::string& kIDTag)
{
    if (kIDTag == "ControlClassID") return "object";
    if (kIDTag == "TextTypeID") return "text";
    if (kIDTag == "CommandClassID") return "command";
    if (kIDTag == "BehaviourClassID") return "behaviour";
    if (kIDTag == "LayouterClassID") return "layouter";
    if (kIDTag == "AnimationClassID") return "animation";
    return nullptr;
}

// INT and FILE_HEADER reinterpret the stored unsigned bits as signed, so 0xFFFFFFEB prints as -21;
// kinds without a case print uiValue unsigned.
std::string ValueText(const zvdlg::StreamToken& rkToken)
{
    switch (rkToken.eKind)
    {
        case zvdlg::StreamToken::INT:
        case zvdlg::StreamToken::FILE_HEADER: return std::to_string(static_cast<int32_t>(rkToken.uiValue));
        case zvdlg::StreamToken::FLOAT:
        {
            float fValue = 0.0f;
            // The float's bits are kept in uiValue; memcpy reinterprets them, so 0x3F800000 prints
            // as 1.
            std::memcpy(&fValue, &rkToken.uiValue, sizeof(fValue));
            char acText[32];
            std::snprintf(acText, sizeof(acText), "%g", static_cast<double>(fValue));
            return acText;
        }
        case zvdlg::StreamToken::STRING: return rkToken.kText;
        case zvdlg::StreamToken::BOOL: return rkToken.uiValue ? "true" : "false";
        default: return std::to_string(rkToken.uiValue);
    }
}

// Writes the object whole into an XML text with fnWrite.
std::vector<uint8_t> Written(const std::function<void()>& fnWrite, bool bDialog)
{
    XmlStreamBuilder kXml;
    // With bDialog, the Dialog root header of version 1 comes first, so a control's record reads
    // as a whole dialog. Members are written without it.
    if (bDialog)
    {
        kXml.FileHeader("Dialog", 1);
    }
    {
        // kWriter exists only while fnWrite runs, and the bytes are taken after it is destroyed.
        BuilderWriter kWriter(kXml);
        fnWrite();
    }
    return kXml.Bytes();
}

// Reads a member record with fnLoad through a recording reader.
bool ReadMember(const std::vector<uint8_t>& aXml, const std::function<void()>& fnLoad,
                std::vector<zvdlg::StreamToken>& raTokens, std::string& rkError)
{
    zvdlg::TokenRecorder kRecorder(true);
    {
        // The XML is read in place from memory; kFile stays alive until the reader has been
        // detached below.
        Vok_ROMFile kFile(aXml.data(), static_cast<Vok_UInt>(aXml.size()));
        zvdlg::RecordingReader<CGUIStreamReaderXML> kReader(kRecorder);
        kReader.SetStreamingFile(&kFile);
        try
        {
            fnLoad();
        }
        catch (...)
        {
            // Any exception from the load becomes a recorded failure, so Finish reports it through
            // rkError instead of letting it escape.
            kRecorder.Fail("the member could not be loaded");
        }
        kReader.ResetStreamingFile();
    }
    // Tokens are copied out even when reading failed, so callers see how far it got.
    raTokens = kRecorder.Tokens();
    return kRecorder.Finish(rkError);
}

// Reads a member record of the kind given.
bool LoadMember(const std::string& kKind, const std::vector<uint8_t>& aXml, std::vector<zvdlg::StreamToken>& raTokens,
                std::string& rkError)
{
    CGUIFactoryManager& rkManager = CGUIComponentManager::GetInstance().GetFactoryManager();
    std::function<void()> fnLoad;
    if (kKind == "text")
    {
        // A loaded text, behaviour or layouter is needed only for its tokens and is deleted at
        // once.
        fnLoad = [&rkManager] { delete rkManager.LoadTextFromStream(); };
    }
    else if (kKind == "command")
    {
        // The loaded command is not deleted.
        fnLoad = [&rkManager] { rkManager.LoadCommandFromStream(); };
    }
    else if (kKind == "behaviour")
    {
        fnLoad = [&rkManager] { delete rkManager.LoadBehaviourFromStream(); };
    }
    else
    {
        // Any kind other than text, command or behaviour is loaded as a layouter.
        fnLoad = [&rkManager] { delete rkManager.LoadLayouterFromStream(); };
    }
    return ReadMember(aXml, fnLoad, raTokens, rkError);
}

ClassRecord ControlRecord(int iID, CGUIObject* pkObject)
{
    ClassRecord kRecord{"control", iID, Utf8(pkObject->GetXMLTag()), {}, "", {}};
    const std::vector<uint8_t> aXml = Written([pkObject] { pkObject->WriteToStream(true); }, true);
    kRecord.aXml = aXml;
    // The object is deleted once written and before the read, so ControlRecord takes ownership of
    // pkObject.
    delete pkObject;
    std::vector<zvdlg::StreamToken> aTokens;
    if (!zvdlg::ReadDialog(aXml, zvdlg::FORM_XML, aTokens, kRecord.kError))
    {
        // A control made bare by its factory may lack parts that its reader
        // looks for and logs as missing (a scroll view without its clipper):
        // its record reads whole all the same, and its fields are the record's.
        if (aTokens.empty() || (kRecord.kError.find("the framework logged an ERROR while reading it") ==
                                std::string::npos))
        {
            // Any other failure, or one with no tokens, returns the record with kError set and no
            // fields.
            return kRecord;
        }
        kRecord.kError.clear();
    }
    // The root tag and file version, the frame and the class ID come first;
    // the frame's end last.
    kRecord.akFields = FieldsOf(aTokens, 4, aTokens.size() - 1);
    return kRecord;
}

template <typename Member>
ClassRecord MemberRecord(const char* pcKind, int iID, Member* pkMember)
{
    // The caller keeps pkMember and disposes of it after the record is made.
    ClassRecord kRecord{pcKind, iID, Utf8(pkMember->GetXMLTag()), {}, "", {}};
    const std::vector<uint8_t> aXml = Written([pkMember] { pkMember->WriteToStream(true); }, false);
    kRecord.aXml = aXml;
    std::vector<zvdlg::StreamToken> aTokens;
    if (LoadMember(pcKind, aXml, aTokens, kRecord.kError))
    {
        // A member is written without the dialog header, so its tokens start with the frame tag
        // and the class ID; fields begin at index 2, and the last token, the frame's end, is left
        // out. On failure, kError stays set and akFields empty.
        kRecord.akFields = FieldsOf(aTokens, 2, aTokens.size() - 1);
    }
    return kRecord;
}

// Members made for their records go again; a command is shared.
void Dispose(CGUIText* pkText)
{
    delete pkText;
}
void Dispose(CGUIBehaviourDecorator* pkBehaviour)
{
    delete pkBehaviour;
}
void Dispose(CGUILayouter* pkLayouter)
{
    delete pkLayouter;
}
void Dispose(CGUICommand* pkCommand)
{
    // The command is wrapped in a CGUICommandPtr that ends at once, so its release is left to that
    // pointer type instead of a plain delete.
    CGUICommandPtr pkHeld(pkCommand);
}

} // namespace

// Reads aXml the way a record of this kind is read. Controls go through ReadDialog, so their text
// must carry the dialog header that Written adds.
bool RecordReads(const ClassRecord& rkRecord, const std::vector<uint8_t>& aXml)
{
    std::vector<zvdlg::StreamToken> aTokens;
    std::string kError;
    if (rkRecord.kKind == "control")
    {
        return zvdlg::ReadDialog(aXml, zvdlg::FORM_XML, aTokens, kError);
    }
    return LoadMember(rkRecord.kKind, aXml, aTokens, kError);
}

std::vector<RecordField> FieldsOf(const std::vector<zvdlg::StreamToken>& aTokens, size_t uiFirst, size_t uiEnd)
{
    std::vector<RecordField> akFields;
    for (size_t i = uiFirst; i < uiEnd; ++i)
    {
        const zvdlg::StreamToken& rkToken = aTokens[i];
        // A named TAG token whose next token is a class-ID tag opens a nested frame. The check i +
        // 1 < uiEnd keeps the look-ahead inside the range.
        const char* pcFrame = ((rkToken.eKind == zvdlg::StreamToken::TAG) && rkToken.bAnyName && (i + 1 < uiEnd))
                                  ? FrameKind(aTokens[i + 1].kTag)
                                  : nullptr;
        if (pcFrame != nullptr)
        {
            // Up to the end of this frame: frames inside it open and close
            // in pairs.
            int iDepth = 0;
            size_t j = i;
            for (; j < uiEnd; ++j)
            {
                const zvdlg::StreamToken& rkInner = aTokens[j];
                if ((rkInner.eKind != zvdlg::StreamToken::TAG) || !rkInner.bAnyName)
                {
                    continue;
                }
                const bool bOpens = (j + 1 < uiEnd) && (FrameKind(aTokens[j + 1].kTag) != nullptr);
                // Every named tag either opens a frame, when a class-ID tag follows it, or closes
                // one. For open A (1), open B (2), close B (1), close A (0), the loop stops at A's
                // end.
                iDepth += bOpens ? 1 : -1;
                if (iDepth == 0)
                {
                    break;
                }
            }
            // The whole frame becomes one field: its opening tag, the kind from FrameKind, and its
            // class ID as the value.
            akFields.push_back(RecordField{rkToken.kTag, pcFrame, ValueText(aTokens[i + 1])});
            // Resuming at j skips the frame's contents, and the loop's ++i then steps past its
            // closing tag. If no closing tag is found, j reaches uiEnd and the rest of the range
            // is consumed.
            i = j;
            continue;
        }
        // Any other token, including a named tag without a class ID after it, becomes a field of
        // its own, typed by KindName.
        akFields.push_back(RecordField{rkToken.kTag, zvdlg::KindName(rkToken.eKind), ValueText(rkToken)});
    }
    return akFields;
}

std::vector<ClassRecord> AllClassRecords()
{
    std::vector<ClassRecord> akRecords;
    auto AddControl = [&akRecords](int iID, CGUIObject* pkObject) {
        // A factory returns null for an ID it does not make, and that ID is skipped.
        if (pkObject != nullptr)
        {
            akRecords.push_back(ControlRecord(iID, pkObject));
        }
    };
    // auto* lets one lambda take each member pointer type, so Dispose picks the matching overload
    // for it.
    auto AddMember = [&akRecords](const char* pcKind, int iID, auto* pkMember) {
        if (pkMember != nullptr)
        {
            akRecords.push_back(MemberRecord(pcKind, iID, pkMember));
            Dispose(pkMember);
        }
    };

    // Built-in IDs count down from -1; every ID the standard factory makes.
    OpenStandardFactory kStandard;
    // The IDs -1 down to -200 are tried for all five kinds, so the records for each ID come
    // together, in the order control, text, command, behaviour, layouter.
    for (int iID = -1; iID >= -200; --iID)
    {
        AddControl(iID, kStandard.CreateControl(static_cast<ControlClassID_t>(iID)));
        AddMember("text", iID, kStandard.CreateText(static_cast<TextTypeID_t>(iID)));
        AddMember("command", iID, kStandard.CreateCommand(static_cast<CommandClassID_t>(iID)));
        AddMember("behaviour", iID, kStandard.CreateBehaviour(static_cast<BehaviourClassID_t>(iID)));
        AddMember("layouter", iID, kStandard.CreateLayouter(static_cast<LayouterClassID_t>(iID)));
    }

    // The application's classes, as registered with its factory.
    CustomExtensionFactory& rkCustom = CustomExtensionFactory::GetInstance();
    // Walks a factory's descriptor array by index and passes each entry's m_iID to fnAdd.
    auto ForEachID = [](const auto& rkVector, auto fnAdd) {
        for (Vok_UInt i = 0; i < rkVector.GetQuantity(); ++i)
        {
            fnAdd(rkVector[i].m_iID);
        }
    };
    ForEachID(FactoryArrays::Controls(rkCustom),
              [&](int iID) { AddControl(iID, rkCustom.CreateControl(static_cast<ControlClassID_t>(iID))); });
    ForEachID(FactoryArrays::Texts(rkCustom),
              [&](int iID) { AddMember("text", iID, rkCustom.CreateText(static_cast<TextTypeID_t>(iID))); });
    ForEachID(FactoryArrays::Commands(rkCustom),
              [&](int iID) { AddMember("command", iID, rkCustom.CreateCommand(static_cast<CommandClassID_t>(iID))); });
    ForEachID(FactoryArrays::Behaviours(rkCustom), [&](int iID) {
        AddMember("behaviour", iID, rkCustom.CreateBehaviour(static_cast<BehaviourClassID_t>(iID)));
    });
    ForEachID(FactoryArrays::Layouters(rkCustom), [&](int iID) {
        AddMember("layouter", iID, rkCustom.CreateLayouter(static_cast<LayouterClassID_t>(iID)));
    });
    // The standard classes come first, by descending ID, followed by the application's controls,
    // texts, commands, behaviours and layouters, each in registration order.
    return akRecords;
}

} // namespace zvtest
