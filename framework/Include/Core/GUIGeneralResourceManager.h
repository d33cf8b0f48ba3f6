// General resources: files of any content, named by GeneralResource_t, that the
// framework does not interpret itself (keyboard layouts, videos, ...). The
// resource manager registers and request-counts them and has this manager load
// an ID's bytes on the first request and drop them on the last free. Users read
// the bytes through an interpreter and may observe an ID to hear when its data
// is reloaded. Bytes that lie in a resource file image are used in place.
#ifndef GUIGENERALRESOURCEMANAGER_H
#define GUIGENERALRESOURCEMANAGER_H

#include "GUIGeneralResource.h"
#include "GUIRefCntPtr.h"
#include "Vok_TArray.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_Types.h"

class Vok_File;
class Vok_String;

// Reads a general resource from the file it is given; it must neither keep nor
// delete the file.
class CGUIGeneralResourceInterpreter
{
public:
    virtual ~CGUIGeneralResourceInterpreter() {}
    virtual void Interpret(Vok_File* pkFile) = 0;
};

// Told after new data of the observed ID has been loaded.
class CGUIGeneralResourceObserver
{
public:
    virtual void OnResourceChange() = 0;

protected:
    ~CGUIGeneralResourceObserver() {}
};

class CGUIGeneralResourceManager
{
public:
    // The bytes of one loaded general resource.
    class CGUIGeneralResourceData
    {
    public:
        // Opens the file through the resource file handler and takes its bytes:
        // in place when the file lies in a resource file image, else as a copy.
        // A file that cannot be opened leaves the object empty; one that
        // delivers fewer bytes than its size throws CGUIException, and so does
        // an open that failed while the heap refused memory (the file may be
        // there).
        explicit CGUIGeneralResourceData(const Vok_String& rkPath);
        ~CGUIGeneralResourceData();

        // A new memory file over the bytes, or a pointer holding null when
        // there are none. The file does not keep this object alive. A file or
        // a pointer the heap cannot hold logs an ERROR and throws
        // CGUIException.
        NSmartPtr::CGUIRefCntPtr<Vok_File> GetFile() const;

        unsigned char* m_pkData;
        Vok_UInt m_uiDataSize;
        bool m_bAllocatedMemory;

    private:
        CGUIGeneralResourceData(const CGUIGeneralResourceData&);
        CGUIGeneralResourceData& operator=(const CGUIGeneralResourceData&);
    };

    typedef NSmartPtr::CGUIRefCntPtr<CGUIGeneralResourceData> PGUIGeneralResourceData;
    typedef Vok_TListDoubleLinked<CGUIGeneralResourceObserver*> ObserverList_t;

    // One entry per general resource ID.
    struct LoadedResources
    {
        PGUIGeneralResourceData pkData;
        ObserverList_t pkObserver;
    };

    // Creates the manager unless the component manager has one; it registers
    // itself.
    static void CreateInstance();
    // Has the component manager delete the manager.
    static void DeleteInstance();

    Vok_UInt GetNOFResources() const;
    // Resizes the table keeping the entries below the new size; 0 changes
    // nothing. Always true.
    bool SetNOFResources(Vok_UInt uiNOFResources);

    // Loads the file into the ID's entry and tells the ID's observers. An ID out
    // of range logs an ERROR and throws CGUIException. A data object or pointer
    // the heap cannot hold, or a file the heap cannot open, logs an ERROR and
    // gives false, with the entry as it was and no observer told. A missing
    // file, where the heap refused nothing on the way, loads as data without
    // bytes.
    bool LoadResource(const Vok_String& rkPath, GeneralResource_t eID);
    // Drops the entry's data (deleted once nobody else holds it).
    void UnloadResource(GeneralResource_t eID);
    // Runs the interpreter on the loaded bytes; throws CGUIException after an
    // ERROR when the ID is out of range or nothing is loaded for it.
    void ApplyInterpreter(GeneralResource_t eResourceID, CGUIGeneralResourceInterpreter& rkInterpreter);

    void AddObserver(const GeneralResource_t& eID, CGUIGeneralResourceObserver* pkObserver);
    void RemoveObserver(const GeneralResource_t& eID, CGUIGeneralResourceObserver* pkObserver);

    virtual ~CGUIGeneralResourceManager();

private:
    CGUIGeneralResourceManager();
    CGUIGeneralResourceManager(const CGUIGeneralResourceManager&);
    CGUIGeneralResourceManager& operator=(const CGUIGeneralResourceManager&);

    // The table index of the ID; logs the operation's out-of-range ERROR and
    // throws CGUIException when it is not below the table size.
    Vok_UInt CheckedIndex(GeneralResource_t eID, const char* pcMessage, int iLine) const;

    Vok_TArray<LoadedResources> m_apResources;
};

#endif
