// The table of shared values. Each entry, addressed by its DataPoolResource_t
// ID, holds a matrix of values; objects bind to entries through their data pool
// connectors. Values may be set from any task; changed entries are queued and
// delivered on the GUI task once per main-loop pass. Never instantiated.
//
// Locks: "DataPoolSema" guards the table, the values, the sizes and the
// registry; "DataPoolNotificationSema" the pending list. The first is always
// taken before the second, and no connector, object or callback is called
// while "DataPoolSema" is held.
#ifndef GUIDATAPOOL_H
#define GUIDATAPOOL_H

#include "GUIDataPoolResource.h"
#include "GUIObjectHandleIDs.h"
#include "GUIValue.h"
#include "Vok_Semaphore.h"
#include "Vok_String.h"
#include "Vok_TArray.h"
#include "Vok_TList_doubleLinked.h"

class CDataPoolEntry;
class CDataPoolConnector;
class CGUIObject;
class Vok_File;

class CGUIDataPool
{
    friend class CDataPoolEntry;

public:
    // The entries an object ID is to be bound to as soon as an object with that
    // ID exists. Equal when the object handles are equal.
    struct DataRegistryElement
    {
        DataRegistryElement() : m_eObjectHandle(NO_HANDLE) {}
        explicit DataRegistryElement(ObjectHandle_t eObjectHandle) : m_eObjectHandle(eObjectHandle) {}
        bool operator==(const DataRegistryElement& rkOther) const
        {
            return m_eObjectHandle == rkOther.m_eObjectHandle;
        }

        ObjectHandle_t m_eObjectHandle;
        Vok_TListDoubleLinked<DataPoolResource_t> m_DataIDList;
    };

    // Creates the two semaphores and resets the pool.
    static void Init();
    // Removes the registry, every entry and the pending list.
    static void DeInit();
    // Resets the pool to cuiNOFDataPoolResources entries; the registry and the
    // pending list are emptied.
    static void Clear();
    // Resizes the table, keeping the entries below the new size. False when the
    // lock cannot be taken, and, with the table as it was, when the heap cannot
    // hold the larger table with all its new entries.
    static bool SetNOFDataPoolResources(unsigned int uiNumberOfDataPoolResources);
    static unsigned int GetNOFDataPoolResources();

    // One cell of an entry; any task. Unknown IDs are ignored (Get leaves
    // kValue unchanged).
    static void Set(DataPoolResource_t eDataID, CGUIValue kValue, unsigned int uiX = 0, unsigned int uiY = 0);
    static void Get(DataPoolResource_t eDataID, CGUIValue& kValue, unsigned int uiX = 0, unsigned int uiY = 0);
    // Resizes an entry's matrix to uiX columns by uiY rows.
    static void SetQuantity(DataPoolResource_t eDataID, unsigned int uiX, unsigned int uiY, const bool& bPreserve);

    // Bind a connector (or an object through its connector) to an entry; the
    // object shows the entry's value at once.
    static void Register(DataPoolResource_t eDataID, CDataPoolConnector* pkObserver);
    static void Register(DataPoolResource_t eDataID, CGUIObject* pkObserver);
    // Binds an object ID to an entry, now and for objects created later.
    static void AutoRegister(DataPoolResource_t eDataID, ObjectHandle_t eObjectID);
    // Binds a new object with an ID to the entries registered for that ID.
    static void NotifyOfCreation(CGUIObject* pkObject);
    // Pushes the current values of all entries the connector is bound to.
    static void GetUpdate(CDataPoolConnector* pkObserver);

    // Queues an entry for delivery (once) and wakes the main loop.
    static void AddToNotificationQueue(CDataPoolEntry& kEntry);
    // Delivers the queued entries; the main loop calls it once per pass.
    static void ProcessNotifications();
    static unsigned int GetNumberOfPendingNotifications();

    // Reads the data pool file rkPath (versions 0 to 3). A file that cannot be
    // opened logs an ERROR and throws CGUIException; a malformed file is
    // logged, and what was read so far stays (the table keeps the size the
    // file's header gave). A table the heap cannot hold is logged and leaves
    // the pool as it was before the load.
    static void ReadDataPoolFromFile(const Vok_String& rkPath);

private:
    CGUIDataPool();

    // The entry of an ID, or null; called with "DataPoolSema" held.
    static CDataPoolEntry* FindEntry(DataPoolResource_t eDataID);
    // An object's value written back into an entry, under "DataPoolSema".
    static void SetEntryFromObject(CDataPoolEntry& rkEntry, const CGUIValue& kValue, unsigned int uiX,
                                   unsigned int uiY);
    // The body of a data pool file, read from the active reader. Sets
    // rbPoolSettled once the pool has been reset for the file or is to be
    // kept as it was (its table could not be made).
    static void ReadDataPoolFile(Vok_File* pkFile, const Vok_String& kFileName, bool& rbPoolSettled);
    // One entry's record after its opening tag.
    static void ReadDataPoolEntry(Vok_File* pkFile, const Vok_String& kFileName, DataPoolResource_t eID,
                                  Vok_Int iVersion);
    // Makes a table of uiSize slots whose slots from uiFirstNew on hold new
    // entries (ID = index); the slots below are null, for the caller. False,
    // with nothing kept, when the heap cannot hold it all.
    static bool MakeTable(Vok_UInt uiSize, Vok_UInt uiFirstNew, CDataPoolEntry**& rapkTable);
    // Puts a made table in place, with "DataPoolSema" held: its slots below
    // uiKept take the current entries of the same index, every other current
    // entry is deleted.
    static void InstallTable(CDataPoolEntry** apkTable, Vok_UInt uiSize, Vok_UInt uiKept);
    // Clear followed by SetNOFDataPoolResources, made in one step: false, with
    // the pool as it was, when the heap cannot hold the new table.
    static bool ResetWithTable(unsigned int uiNumberOfDataPoolResources);
    // Empties the registry of object bindings and the pending notifications;
    // the caller holds "DataPoolSema".
    static void ForgetRegistrations();
    // Takes an entry out of the pending list and deletes it; null is allowed.
    static void DeleteEntry(CDataPoolEntry* pkEntry);
    // Creates the semaphores once; later calls find them made.
    static void CreateSemaphores();

    static Vok_TArray<CDataPoolEntry*> ms_kDataPool;
    static Vok_TListDoubleLinked<CDataPoolEntry*> ms_kPendingNotifications;
    static Vok_TListDoubleLinked<DataRegistryElement> ms_kDataRegistry;
    static Vok_Semaphore ms_kDataPoolSema;
    static Vok_Semaphore ms_kNotificationQueueSema;
    static bool ms_bSemaphoresCreated;
};

#endif
