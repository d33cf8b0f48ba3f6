// Turns streamed class IDs into objects. The manager reads a class ID from the
// active stream reader, asks its factories in the order they were added until
// one creates an object of that class, and lets the new object read itself.
// Composites read their children through LoadDialogFromStream, so loading a
// dialog file is a recursion through the composites' ReadFromStream.
#ifndef GUIFACTORYMANAGER_H
#define GUIFACTORYMANAGER_H

#include "GUICommand.h"
#include "GUIStreamTypes.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

class CGUIFactory;
class CGUIObject;
class CGUICompositeObject;
class CGUILayouter;
class CGUIBehaviourDecorator;
class CGUIText;
class CGUIAnimation;
class Vok_File;
class CGUIStreamableObject;

class CGUIFactoryManager
{
    // Composites read their children as object records.
    friend class CGUICompositeObject;

public:
    struct FactoryEntry
    {
        FactoryEntry() : DeleteAtRemove(false), Factory(nullptr) {}
        FactoryEntry(bool bDelete, CGUIFactory* pkFactory) : DeleteAtRemove(bDelete), Factory(pkFactory) {}
        bool operator==(const FactoryEntry& rkOther) const
        {
            return (DeleteAtRemove == rkOther.DeleteAtRemove) && (Factory == rkOther.Factory);
        }

        // The manager deletes the factory when it is destroyed.
        bool DeleteAtRemove;
        CGUIFactory* Factory;
    };
    typedef Vok_TListDoubleLinked<FactoryEntry> FactoryList;

    // Creates the manager and registers it with the component manager unless
    // one exists.
    static void CreateInstance();
    // Has the component manager delete it.
    static void DeleteInstance();

    // Appends the factory as the last one asked; no check for null or
    // duplicates. With bDelete the manager deletes it when it is destroyed.
    void AddUserFactory(CGUIFactory* pkFactory, const bool& bDelete);

    // Opens the dialog file rkPath (first with the active reader's suffix,
    // then as given) and loads it. A file that cannot be opened logs an ERROR
    // and throws CGUIException; every other failure is logged and gives null
    // (or the object a streaming control exception carried). A load during
    // which the heap refused memory gives null after an ERROR that names the
    // dialog: what it read may lack any part.
    CGUIObject* LoadDialogFromFile(const Vok_String& rkPath);
    // Loads a dialog from an open file (attached to the active reader while it
    // is read). Streaming failures of the object tree are logged and give null
    // or the object carried; those of the root tag and header, and exceptions
    // of other kinds, leave the operation.
    CGUIObject* LoadDialogFromFile(Vok_File* pkFile);

    // Member records: the class ID with its kind's tag and the class's record.
    // ID 0 gives null. The caller owns what is returned. An unknown ID or a
    // record that cannot be read is skipped (skipping on, XML form) or ends in
    // CGUIStreamingException.
    CGUIText* LoadTextFromStream();
    CGUICommandPtr LoadCommandFromStream();
    CGUILayouter* LoadLayouterFromStream();
    CGUIBehaviourDecorator* LoadBehaviourFromStream();
    CGUIAnimation* LoadAnimationFromStream();

    CGUIObject* GetCurrentlyStreamingObject() const { return m_pkCurrentlyStreamingObject.get(); }
    bool CurrentlyStreamingObjectExists() const { return m_bCurrentlyStreamingObjectExists; }
    bool DialogLoadingError() const { return m_bDialogLoadingError; }
    bool DialogHasSkippedElements() const { return m_bDialogHasSkippedElement; }

    void SetCurrentFileName(const Vok_String& kFileName) { m_kCurrentFileName = kFileName; }
    const Vok_String& GetCurrentFileName() const { return m_kCurrentFileName; }

    // Skip objects that cannot be created or read (works in the XML form only,
    // where the tags mark where an object ends).
    void SetSkipCorruptedData(const bool& bSkip) { m_bSkipCorruptedData = bSkip; }
    bool GetSkipCorruptedData() const { return m_bSkipCorruptedData; }

    // Stream format of the user-interface files; CGUI::LoadDialog chooses its
    // reader by it.
    void SetDefaultStreamingMode(FileType_t eMode) { m_eDefaultStreamingMode = eMode; }
    FileType_t GetDefaultStreamingMode() const { return m_eDefaultStreamingMode; }

    // Deletes, in list order, every factory added with bDelete true.
    ~CGUIFactoryManager();

private:
    CGUIFactoryManager();
    CGUIFactoryManager(const CGUIFactoryManager&);
    CGUIFactoryManager& operator=(const CGUIFactoryManager&);

    // LoadDialogFromFile(rkPath) without its check of the heap.
    CGUIObject* OpenAndLoadDialog(const Vok_String& rkPath);
    // Reads one object record: any opening tag, "ControlClassID", the class's
    // record, any closing tag.
    CGUIObject* LoadDialogFromStream();
    // Logs an ERROR and throws CGUIException when there are no factories.
    void CheckNofFactoryEntries();
    // Skips to the end of the object whose opening tag kTagName was read.
    bool SkipWholeObject(const Vok_String& kTagName, const Vok_String& kControlID);

    // Steps shared by the member loaders: the opening tag and the ID (true
    // when the ID is not 0); the member's own record (false when it threw);
    // an unknown or corrupted member (skipped, or logged and thrown); the
    // closing tag.
    bool BeginMember(const char* pcIDTag, Vok_String& rkTagName, Vok_Int& riID);
    static bool ReadMember(CGUIStreamableObject& rkMember);
    void FailMember(const Vok_String& kTagName, const Vok_Int& iID, const char* pcInvalidID);
    void EndMember();

    Vok_String m_kCurrentFileName;
    FactoryList m_kFactories;
    // Null once the object is deleted: a record that throws another kind of
    // exception leaves its object current after the load.
    CSafeGUIObjectPtr m_pkCurrentlyStreamingObject;
    bool m_bCurrentlyStreamingObjectExists;
    bool m_bDialogLoadingError;
    bool m_bSkipCorruptedData;
    bool m_bDialogHasSkippedElement;
    FileType_t m_eDefaultStreamingMode;
};

#endif
