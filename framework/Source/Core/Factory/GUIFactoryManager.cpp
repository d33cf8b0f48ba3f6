/*
 * Builds GUI objects and their member objects from the shared stream reader: each record's class
 * ID is read, the registered factories are asked in order until one creates an instance, and that
 * instance reads the rest of its record itself. Loading a dialog runs in three layers: a path is
 * opened as a resource file, the file's header version is checked, and the stream is read into the
 * root control. A corrupted record is either skipped, when skipping is on, or turned into a
 * control exception carrying the part-built object, which the file layers return instead of
 * throwing.
 */
#include "GUIFactoryManager.h"

#include "GUIText.h"

#include "GUIAnimation.h"
#include "GUIBehaviourDecorator.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactory.h"
#include "GUILayouter.h"
#include "GUIObject.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Factory/GUIFactoryManager";

// Logs with this file's path and the caller's line number.
void LogError(const Vok_String& kMessage, int iLine)
{
    CGUITrace::Log("ERROR: ", kMessage, cpcSourceFile, Vok_String(iLine));
}
} // namespace

// Skipping corrupted data starts off, so any bad record fails the load until it is turned on.
CGUIFactoryManager::CGUIFactoryManager()
    : m_pkCurrentlyStreamingObject(nullptr),
      m_bCurrentlyStreamingObjectExists(false),
      m_bDialogLoadingError(false),
      m_bSkipCorruptedData(false),
      m_bDialogHasSkippedElement(false),
      m_eDefaultStreamingMode(FILE_TYPE_XML)
{
}

// Deletes only factories added with the delete flag set; the others stay with whoever added them.
CGUIFactoryManager::~CGUIFactoryManager()
{
    for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const FactoryEntry& rkEntry = *kIter;
        if (rkEntry.DeleteAtRemove)
        {
            delete rkEntry.Factory;
        }
    }
    m_kFactories.RemoveAll();
}

// A repeat call keeps the existing manager. The failed-allocation count is read before the nothrow
// new and passed with its result to KeptWhole.
void CGUIFactoryManager::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasFactoryManager())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetFactoryManager(CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIFactoryManager(), tFailed));
    }
}

void CGUIFactoryManager::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteFactoryManager();
}

// Factories are asked in the order they were added, so for an ID two of them can build, the
// earlier one wins.
void CGUIFactoryManager::AddUserFactory(CGUIFactory* pkFactory, const bool& bDelete)
{
    m_kFactories.AddAtEnd(FactoryEntry(bDelete, pkFactory));
}

// Throws a plain CGUIException, not a streaming one, so the loaders take it down their general
// failure path rather than treating it as a bad record.
void CGUIFactoryManager::CheckNofFactoryEntries()
{
    if (m_kFactories.IsEmpty())
    {
        LogError("CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the factory list. Please "
                 "create and add at least the standard factory.\n",
                 __LINE__);
        throw CGUIException();
    }
}

// Reads tags until the close that matches the record already opened, counting nested tags of the
// same name. Example: for "Button", reading Button, /Button, /Button takes the nesting 1, 2, 1, 0
// and stops after the outer close.
bool CGUIFactoryManager::SkipWholeObject(const Vok_String& kTagName, const Vok_String& kControlID)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_UInt uiStartLine = rkReader.GetCurLine();
    const Vok_String kClosingTag = Vok_String("/") + kTagName;
    Vok_UInt uiNesting = 1;

    // The end of the data ends the walk with the reader's exception.
    while (uiNesting != 0)
    {
        rkReader.DeleteCommentTag("");
        const Vok_String kTag = rkReader.GetLastReadTag();
        if (kTag == kTagName)
        {
            ++uiNesting;
        }
        else if (kTag == kClosingTag)
        {
            --uiNesting;
        }
    }

    LogError(Vok_String("CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line ") +
                 Vok_String(uiStartLine) + " ID: " + kControlID + " Tag: " + kTagName + "\n",
             __LINE__);
    // Lets the caller see that the dialog came back with a record left out; the file load clears
    // it when it starts.
    m_bDialogHasSkippedElement = true;
    return true;
}

CGUIObject* CGUIFactoryManager::LoadDialogFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIObject* pkObject = nullptr;

    try
    {
        // The opening tag's name is kept so a corrupted record can be skipped to its matching
        // close.
        rkReader.DeleteCommentTag("");
        const Vok_String kTagName = rkReader.GetLastReadTag();

        // Cleared for each record, so it says only whether this record's control was built.
        m_bCurrentlyStreamingObjectExists = false;
        const Vok_Int iID = rkReader.ReadInt(CGUIObject::XMLTAG_CONTROLCLASSID);
        bool bCorrupted = false;

        // ID 0 builds nothing and falls through to the invalid-ID handling below.
        if (iID != 0)
        {
            // Constructors must not load the standard images: the object's
            // record says which images it uses.
            CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
            const bool bUseStandardImages = rkProperties.GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES);
            rkProperties.SetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES, false);
            try
            {
                const ControlClassID_t eID = static_cast<ControlClassID_t>(iID);
                // The first factory that returns non-null wins; later factories are not asked.
                for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid(); ++kIter)
                {
                    pkObject = (*kIter).Factory->CreateControl(eID);
                    if (pkObject != nullptr)
                    {
                        m_bCurrentlyStreamingObjectExists = true;
                        break;
                    }
                }
            }
            catch (...)
            {
                delete pkObject;
                pkObject = nullptr;
                rkProperties.SetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES, bUseStandardImages);
                LogError(Vok_String("CGUIFactoryManager::LoadDialogFromStream: Can not construct control. ControlID ") +
                             Vok_String(iID) + ". ID is valid, but call to CreateControl failed.\n",
                         __LINE__);
                throw CGUIException();
            }
            // Restored here as well as in the handler above, so the setting comes back whether or
            // not a factory threw.
            rkProperties.SetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES, bUseStandardImages);

            if (pkObject != nullptr)
            {
                // The previous value is put back after a good read, so during any read the current
                // object is the one whose record is being read.
                CGUIObject* pkPrevious = m_pkCurrentlyStreamingObject;
                m_pkCurrentlyStreamingObject = pkObject;
                try
                {
                    pkObject->ReadFromStream();
                    m_pkCurrentlyStreamingObject = pkPrevious;
                }
                catch (const CGUIStreamingException&)
                {
                    // A streaming failure inside the record marks the object corrupted; it is kept
                    // so the code below can skip past it or delete it.
                    m_pkCurrentlyStreamingObject = nullptr;
                    bCorrupted = true;
                }
                catch (...)
                {
                    // Kept as read so far; the load goes on.
                }
            }
        }

        if ((pkObject == nullptr) || bCorrupted)
        {
            // With skipping on, the part-read or null object is returned and the load counts as a
            // success; an empty tag name cannot be matched, so that case takes the error path.
            if (m_bSkipCorruptedData && (kTagName.GetLength() != 0))
            {
                // The skip consumes the object's closing tag.
                SkipWholeObject(kTagName, Vok_String(iID));
                m_bDialogLoadingError = false;
                return pkObject;
            }

            // What was read of a corrupted object goes nowhere: release it.
            delete pkObject;
            pkObject = nullptr;
            // With no factories registered this throws a plain CGUIException instead, which the
            // last handler below logs and rethrows.
            CheckNofFactoryEntries();
            LogError(Vok_String("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID ") + Vok_String(iID) +
                         ".\n",
                     __LINE__);
            // Caught by the first handler below, which marks the load failed and rethrows it
            // unchanged, with no object attached.
            throw CGUIStreamingControlException("", rkReader.GetCurLine(), "", "", nullptr);
        }

        // Moves the reader past the record's closing tag, which the skip consumes on the other
        // path.
        rkReader.DeleteCommentTag("");
        m_bDialogLoadingError = false;
        return pkObject;
    }
    catch (const CGUIStreamingControlException&)
    {
        m_pkCurrentlyStreamingObject = nullptr;
        m_bDialogLoadingError = true;
        throw;
    }
    catch (const CGUIStreamingException& rkException)
    {
        m_pkCurrentlyStreamingObject = nullptr;
        m_bDialogLoadingError = true;
        CGUIStreamingControlException kControlException(rkException);
        kControlException.SetGUIObject(pkObject);
        throw kControlException;
    }
    catch (...)
    {
        m_pkCurrentlyStreamingObject = nullptr;
        m_bDialogLoadingError = true;
        delete pkObject;
        LogError("CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n", __LINE__);
        throw;
    }
}

CGUIObject* CGUIFactoryManager::LoadDialogFromFile(Vok_File* pkFile)
{
    if (pkFile == nullptr)
    {
        LogError("CGUIFactoryManager::LoadDialogFromFile: File pointer is NULL.\n", __LINE__);
        return nullptr;
    }

    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Rewinds the file so the header is read from its start, even if the file was read before.
    pkFile->Reset();
    rkReader.SetStreamingFile(pkFile);
    rkReader.DeleteCommentTag("Dialog");
    const Vok_Int iVersion = rkReader.ReadStreamingFileHeader();
    // Only version 1 is accepted; any other header gives null once the reader has let go of the
    // file.
    if (iVersion != 1)
    {
        rkReader.ResetStreamingFile();
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Invalid file version ") + Vok_String(iVersion) +
                     ".\n",
                 __LINE__);
        return nullptr;
    }

    // A file handed in directly has no name for reports; the path load sets the real one before it
    // calls here.
    if (m_kCurrentFileName.GetLength() == 0)
    {
        m_kCurrentFileName = "Unknown, user file";
    }
    // Cleared for each load, so it reports only records skipped in this dialog.
    m_bDialogHasSkippedElement = false;

    CGUIObject* pkObject = nullptr;
    try
    {
        pkObject = LoadDialogFromStream();
    }
    catch (CGUIStreamingControlException& rkException)
    {
        rkReader.ResetStreamingFile();
        rkException.SetStreamingFilePath(m_kCurrentFileName);
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception.\n") +
                     rkException.Report(),
                 __LINE__);
        m_kCurrentFileName = "";
        return rkException.GetGUIObject();
    }
    catch (CGUIStreamingException& rkException)
    {
        rkReader.ResetStreamingFile();
        rkException.SetStreamingFilePath(m_kCurrentFileName);
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming exception.\n") +
                     rkException.Report(),
                 __LINE__);
        m_kCurrentFileName = "";
        return nullptr;
    }
    catch (...)
    {
        rkReader.ResetStreamingFile();
        LogError("CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file.\n",
                 __LINE__);
        m_kCurrentFileName = "";
        throw;
    }

    rkReader.ResetStreamingFile();
    m_kCurrentFileName = "";
    return pkObject;
}

CGUIObject* CGUIFactoryManager::LoadDialogFromFile(const Vok_String& rkPath)
{
    // A refused allocation can cost a dialog a child, a text or a setting
    // without a word from the code that met it: such a dialog is not given.
    const size_t tFailedAllocs = Vok_GetFailedAllocs();
    CGUIObject* pkObject = OpenAndLoadDialog(rkPath);
    // Example: a count of 3 before and 4 after means an allocation was refused during the load, so
    // the dialog is deleted and null returned even though loading finished.
    if (Vok_GetFailedAllocs() != tFailedAllocs)
    {
        delete pkObject;
        pkObject = nullptr;
        m_bDialogLoadingError = true;
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Not enough memory for dialog '") + rkPath +
                     "'.\n",
                 __LINE__);
    }
    return pkObject;
}

CGUIObject* CGUIFactoryManager::OpenAndLoadDialog(const Vok_String& rkPath)
{
    CGUITrace::Log("DEBUG: ", Vok_String("CGUIFactoryManager::LoadDialogFromFile: Opening file '") + rkPath + "'.\n",
                   Vok_String(""), Vok_String(""));

    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The name with the reader's suffix is tried first, then the path exactly as given; with a
    // suffix such as ".xml", "Main" tries "Main.xml" and then "Main".
    m_kCurrentFileName = rkPath + rkReader.GetFileSuffix();
    // Copied because the inner load empties the current name before it returns or throws.
    const Vok_String kFileName(m_kCurrentFileName);

    CGUIResourceFileHandler& rkFileHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = rkFileHandler.Open(m_kCurrentFileName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    if (pkFile == nullptr)
    {
        pkFile = rkFileHandler.Open(rkPath, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    }
    if (pkFile == nullptr)
    {
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Could not open file '") + rkPath + "'.\n",
                 __LINE__);
        m_kCurrentFileName = "";
        // A file that cannot be opened is thrown as a plain CGUIException, unlike read failures,
        // which come back as null or as a part-built object.
        throw CGUIException();
    }

    CGUIObject* pkObject = nullptr;
    try
    {
        pkObject = LoadDialogFromFile(pkFile);
    }
    catch (CGUIStreamingControlException& rkException)
    {
        rkFileHandler.Close(pkFile);
        rkReader.ResetStreamingFile();
        rkException.SetStreamingFilePath(m_kCurrentFileName);
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming control exception. ") +
                     rkException.Report(),
                 __LINE__);
        m_kCurrentFileName = "";
        return rkException.GetGUIObject();
    }
    catch (CGUIStreamingException& rkException)
    {
        rkFileHandler.Close(pkFile);
        rkReader.ResetStreamingFile();
        rkException.SetStreamingFilePath(m_kCurrentFileName);
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: Caught streaming exception. ") +
                     rkException.Report(),
                 __LINE__);
        m_kCurrentFileName = "";
        return nullptr;
    }
    catch (...)
    {
        rkFileHandler.Close(pkFile);
        rkReader.ResetStreamingFile();
        // The inner load has emptied the current name already: report the
        // name this load opened.
        LogError(Vok_String("CGUIFactoryManager::LoadDialogFromFile: LoadDialogFromStream: Failed while processing "
                            "file '") +
                     kFileName + "'.\n",
                 __LINE__);
        m_kCurrentFileName = "";
        return nullptr;
    }

    // Rewinds the file before the handler closes it.
    pkFile->Reset();
    rkFileHandler.Close(pkFile);
    m_kCurrentFileName = "";
    return pkObject;
}

// ---------------------------------------------------------------------------
// Member records: texts, commands, layouters, behaviours and animations. ID 0
// is an absent member; every exception of the member's own reader counts as
// corruption, and the failure is a plain CGUIStreamingException.

bool CGUIFactoryManager::BeginMember(const char* pcIDTag, Vok_String& rkTagName, Vok_Int& riID)
{
    // Returns false for ID 0, the absent member, and the caller then only reads the tag after the
    // record.
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("");
    rkTagName = rkReader.GetLastReadTag();
    riID = rkReader.ReadInt(pcIDTag);
    return riID != 0;
}

// The member is kept when this returns false, so the caller can skip its record or delete it.
bool CGUIFactoryManager::ReadMember(CGUIStreamableObject& rkMember)
{
    try
    {
        rkMember.ReadFromStream();
    }
    catch (...)
    {
        return false;
    }
    return true;
}

// With skipping on, this returns after the skip and the caller hands back the part-read member, or
// null when no factory built one; otherwise it throws, and the caller's handler deletes the
// member.
void CGUIFactoryManager::FailMember(const Vok_String& kTagName, const Vok_Int& iID, const char* pcInvalidID)
{
    if (m_bSkipCorruptedData && (kTagName.GetLength() != 0))
    {
        // The skip consumes the member's closing tag.
        SkipWholeObject(kTagName, Vok_String(iID));
        return;
    }
    CheckNofFactoryEntries();
    LogError(Vok_String(pcInvalidID) + Vok_String(iID) + ".\n", __LINE__);
    throw CGUIStreamingException("", CGUIStreamReader::GetInstance().GetCurLine(), "", "");
}

// Reads the tag after the member's record, which on the normal path is its closing tag.
void CGUIFactoryManager::EndMember()
{
    CGUIStreamReader::GetInstance().DeleteCommentTag("");
}

CGUIText* CGUIFactoryManager::LoadTextFromStream()
{
    CGUIText* pkText = nullptr;
    try
    {
        Vok_String kTagName;
        Vok_Int iID = 0;
        if (BeginMember("TextTypeID", kTagName, iID))
        {
            const TextTypeID_t eID = static_cast<TextTypeID_t>(iID);
            // The loop condition stops at the first factory that builds a text.
            for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid() && (pkText == nullptr);
                 ++kIter)
            {
                pkText = (*kIter).Factory->CreateText(eID);
            }
            if ((pkText == nullptr) || !ReadMember(*pkText))
            {
                FailMember(kTagName, iID, "CGUIFactoryManager::LoadTextFromStream: Invalid text type ID ");
                // Reached only after a skip, since FailMember throws in every other case.
                return pkText;
            }
        }
        EndMember();
        return pkText;
    }
    catch (...)
    {
        // Frees the text on any failure, including the throw from FailMember, so none escapes.
        delete pkText;
        LogError("CGUIFactoryManager::LoadTextFromStream: Could not load text from streaming file.\n", __LINE__);
        throw;
    }
}

CGUICommandPtr CGUIFactoryManager::LoadCommandFromStream()
{
    // Held in a CGUICommandPtr, so the failure path drops it by assigning an empty pointer instead
    // of deleting it.
    CGUICommandPtr pkCommand;
    try
    {
        Vok_String kTagName;
        Vok_Int iID = 0;
        if (BeginMember("CommandClassID", kTagName, iID))
        {
            const CommandClassID_t eID = static_cast<CommandClassID_t>(iID);
            for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid() && !pkCommand; ++kIter)
            {
                pkCommand = (*kIter).Factory->CreateCommand(eID);
            }
            if (!pkCommand || !ReadMember(*pkCommand))
            {
                FailMember(kTagName, iID, "CGUIFactoryManager::LoadCommandFromStream: Invalid command ID ");
                return pkCommand;
            }
        }
        EndMember();
        return pkCommand;
    }
    catch (...)
    {
        pkCommand = CGUICommandPtr();
        LogError("CGUIFactoryManager::LoadCommandFromStream: Could not load command from streaming file.\n",
                 __LINE__);
        throw;
    }
}

CGUILayouter* CGUIFactoryManager::LoadLayouterFromStream()
{
    CGUILayouter* pkLayouter = nullptr;
    try
    {
        Vok_String kTagName;
        Vok_Int iID = 0;
        if (BeginMember("LayouterClassID", kTagName, iID))
        {
            const LayouterClassID_t eID = static_cast<LayouterClassID_t>(iID);
            for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid() && (pkLayouter == nullptr);
                 ++kIter)
            {
                pkLayouter = (*kIter).Factory->CreateLayouter(eID);
            }
            // Covers both an ID that no factory builds and a layouter whose own read failed.
            if ((pkLayouter == nullptr) || !ReadMember(*pkLayouter))
            {
                FailMember(kTagName, iID, "CGUIFactoryManager::LoadLayouterFromStream: Invalid layouter ID ");
                return pkLayouter;
            }
        }
        EndMember();
        return pkLayouter;
    }
    catch (...)
    {
        // Frees the layouter on any failure, including the throw from FailMember.
        delete pkLayouter;
        LogError("CGUIFactoryManager::LoadLayouterFromStream: Could not load layouter from streaming file.\n",
                 __LINE__);
        throw;
    }
}

CGUIBehaviourDecorator* CGUIFactoryManager::LoadBehaviourFromStream()
{
    CGUIBehaviourDecorator* pkBehaviour = nullptr;
    try
    {
        Vok_String kTagName;
        Vok_Int iID = 0;
        if (BeginMember("BehaviourClassID", kTagName, iID))
        {
            const BehaviourClassID_t eID = static_cast<BehaviourClassID_t>(iID);
            for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid() && (pkBehaviour == nullptr);
                 ++kIter)
            {
                pkBehaviour = (*kIter).Factory->CreateBehaviour(eID);
            }
            // Same as the other loaders: no factory result or a failed read goes to FailMember.
            if ((pkBehaviour == nullptr) || !ReadMember(*pkBehaviour))
            {
                FailMember(kTagName, iID, "CGUIFactoryManager::LoadBehaviourFromStream: Invalid behaviour ID ");
                return pkBehaviour;
            }
        }
        EndMember();
        return pkBehaviour;
    }
    catch (...)
    {
        delete pkBehaviour;
        LogError("CGUIFactoryManager::LoadBehaviourFromStream: Could not load behaviour from streaming file.\n",
                 __LINE__);
        throw;
    }
}

CGUIAnimation* CGUIFactoryManager::LoadAnimationFromStream()
{
    CGUIAnimation* pkAnimation = nullptr;
    try
    {
        Vok_String kTagName;
        Vok_Int iID = 0;
        if (BeginMember("AnimationClassID", kTagName, iID))
        {
            const AnimationType_t eID = static_cast<AnimationType_t>(iID);
            for (FactoryList::Iterator kIter = m_kFactories.GetBegin(); kIter.IsValid() && (pkAnimation == nullptr);
                 ++kIter)
            {
                pkAnimation = (*kIter).Factory->CreateAnimation(eID);
            }
            bool bRead = false;
            if (pkAnimation != nullptr)
            {
                // Reading a move in or out shows its object: the handler told
                // of the show may delete the object and, under the removing
                // policy, the animation with it. It then gives no animation.
                const CGUIAnimation::CLifeWatch kWatch(pkAnimation);
                bRead = ReadMember(*pkAnimation);
                // A deletion seen during the read counts as a finished read, so the record is
                // closed normally and null returned instead of being treated as corruption.
                if (kWatch.IsGone())
                {
                    pkAnimation = nullptr;
                    bRead = true;
                }
            }
            // Only the case where the animation was deleted during its read arrives here with a
            // null animation and a good read.
            if ((pkAnimation == nullptr) && bRead)
            {
                EndMember();
                return nullptr;
            }
            // Covers both an ID that no factory builds and a failed read of an animation that
            // still exists.
            if ((pkAnimation == nullptr) || !bRead)
            {
                FailMember(kTagName, iID, "CGUIFactoryManager::LoadAnimationFromStream: Invalid animation ID ");
                return pkAnimation;
            }
        }
        EndMember();
        return pkAnimation;
    }
    catch (...)
    {
        // The pointer is already null after a deletion seen by the watch, so a later failure does
        // not delete it a second time.
        delete pkAnimation;
        LogError("CGUIFactoryManager::LoadAnimationFromStream: Could not load animation from streaming file.\n",
                 __LINE__);
        throw;
    }
}
