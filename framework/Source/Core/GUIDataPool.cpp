#include "GUIDataPool.h"

#include "DataPoolConnector.h"
#include "DataPoolEntry.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIInputMedia.h"
#include "GUIObject.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_File.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/GUIDataPool";
const Vok_UInt cuiWaitForever = 0xFFFFFFFFu;
// The largest table a data pool file may ask for.
const Vok_UInt cuiMaxDataPoolEntries = 0x10000;
} // namespace

Vok_TArray<CDataPoolEntry*> CGUIDataPool::ms_kDataPool;
Vok_TListDoubleLinked<CDataPoolEntry*> CGUIDataPool::ms_kPendingNotifications;
Vok_TListDoubleLinked<CGUIDataPool::DataRegistryElement> CGUIDataPool::ms_kDataRegistry;
Vok_Semaphore CGUIDataPool::ms_kDataPoolSema;
Vok_Semaphore CGUIDataPool::ms_kNotificationQueueSema;
bool CGUIDataPool::ms_bSemaphoresCreated = false;

void CGUIDataPool::CreateSemaphores()
{
    if (!ms_bSemaphoresCreated)
    {
        ms_kDataPoolSema.Create("DataPoolSema");
        ms_kNotificationQueueSema.Create("DataPoolNotificationSema");
        // Kept for later roots, also across a reset of the simulated board.
        ms_kDataPoolSema.MakeAgainAtKernelReset();
        ms_kNotificationQueueSema.MakeAgainAtKernelReset();
        ms_bSemaphoresCreated = true;
    }
}

void CGUIDataPool::Init()
{
    CreateSemaphores();
    Clear();
}

void CGUIDataPool::Clear()
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    ForgetRegistrations();
    ms_kDataPoolSema.Leave();
    SetNOFDataPoolResources(cuiNOFDataPoolResources);
}

void CGUIDataPool::DeInit()
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    for (Vok_UInt i = 0; i < ms_kDataPool.GetQuantity(); ++i)
    {
        delete ms_kDataPool[i];
        ms_kDataPool[i] = nullptr;
    }
    ms_kDataPool.SetQuantity(0, false);
    ForgetRegistrations();
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::ForgetRegistrations()
{
    ms_kDataRegistry.RemoveAll();
    if (ms_kNotificationQueueSema.Enter(cuiWaitForever))
    {
        ms_kPendingNotifications.RemoveAll();
        ms_kNotificationQueueSema.Leave();
    }
}

void CGUIDataPool::DeleteEntry(CDataPoolEntry* pkEntry)
{
    if (pkEntry == nullptr)
    {
        return;
    }
    // A deleted entry must not stay queued for delivery.
    if (ms_kNotificationQueueSema.Enter(cuiWaitForever))
    {
        ms_kPendingNotifications.Remove(pkEntry);
        ms_kNotificationQueueSema.Leave();
    }
    delete pkEntry;
}

bool CGUIDataPool::MakeTable(Vok_UInt uiSize, Vok_UInt uiFirstNew, CDataPoolEntry**& rapkTable)
{
    rapkTable = nullptr;
    if (uiSize == 0)
    {
        return true;
    }
    CDataPoolEntry** apkTable = new (std::nothrow) CDataPoolEntry*[uiSize];
    if (apkTable == nullptr)
    {
        return false;
    }
    for (Vok_UInt i = 0; i < uiSize; ++i)
    {
        apkTable[i] = nullptr;
    }
    for (Vok_UInt i = uiFirstNew; i < uiSize; ++i)
    {
        CDataPoolEntry* pkEntry = new (std::nothrow) CDataPoolEntry();
        if ((pkEntry == nullptr) || !pkEntry->HasCells())
        {
            // Nothing of a table the heap cannot hold is kept.
            delete pkEntry;
            for (Vok_UInt j = uiFirstNew; j < i; ++j)
            {
                delete apkTable[j];
            }
            delete[] apkTable;
            return false;
        }
        pkEntry->SetID(static_cast<DataPoolResource_t>(i));
        apkTable[i] = pkEntry;
    }
    rapkTable = apkTable;
    return true;
}

void CGUIDataPool::InstallTable(CDataPoolEntry** apkTable, Vok_UInt uiSize, Vok_UInt uiKept)
{
    const Vok_UInt uiOldSize = ms_kDataPool.GetQuantity();
    for (Vok_UInt i = 0; (i < uiKept) && (i < uiOldSize) && (i < uiSize); ++i)
    {
        apkTable[i] = ms_kDataPool[i];
        ms_kDataPool[i] = nullptr;
    }
    for (Vok_UInt i = 0; i < uiOldSize; ++i)
    {
        DeleteEntry(ms_kDataPool[i]);
        ms_kDataPool[i] = nullptr;
    }
    ms_kDataPool.AssignBuffer(apkTable, uiSize);
}

bool CGUIDataPool::SetNOFDataPoolResources(unsigned int uiNumberOfDataPoolResources)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return false;
    }
    const Vok_UInt uiOldSize = ms_kDataPool.GetQuantity();
    bool bResized = true;
    if (uiNumberOfDataPoolResources <= uiOldSize)
    {
        for (Vok_UInt i = uiNumberOfDataPoolResources; i < uiOldSize; ++i)
        {
            DeleteEntry(ms_kDataPool[i]);
            ms_kDataPool[i] = nullptr;
        }
        // Without memory for the shorter table the slots above the new size
        // stay, empty: every operation takes them as unknown IDs.
        bResized = ms_kDataPool.SetQuantity(uiNumberOfDataPoolResources, true);
    }
    else
    {
        // The larger table and all its new entries are made before anything
        // changes: a table the heap cannot hold leaves the pool as it was.
        CDataPoolEntry** apkTable = nullptr;
        bResized = MakeTable(uiNumberOfDataPoolResources, uiOldSize, apkTable);
        if (bResized)
        {
            InstallTable(apkTable, uiNumberOfDataPoolResources, uiOldSize);
        }
    }
    ms_kDataPoolSema.Leave();
    return bResized;
}

bool CGUIDataPool::ResetWithTable(unsigned int uiNumberOfDataPoolResources)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return false;
    }
    // What Clear followed by SetNOFDataPoolResources leaves: the entries below
    // both the reset size and the new size stay, every other entry is new.
    const Vok_UInt uiKept = std::min<Vok_UInt>(
        std::min<Vok_UInt>(ms_kDataPool.GetQuantity(), cuiNOFDataPoolResources), uiNumberOfDataPoolResources);
    CDataPoolEntry** apkTable = nullptr;
    const bool bMade = MakeTable(uiNumberOfDataPoolResources, uiKept, apkTable);
    if (bMade)
    {
        ForgetRegistrations();
        InstallTable(apkTable, uiNumberOfDataPoolResources, uiKept);
    }
    ms_kDataPoolSema.Leave();
    return bMade;
}

unsigned int CGUIDataPool::GetNOFDataPoolResources()
{
    return ms_kDataPool.GetQuantity();
}

CDataPoolEntry* CGUIDataPool::FindEntry(DataPoolResource_t eDataID)
{
    // Negative IDs compare as large unsigned numbers and are never found.
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(eDataID);
    if (uiIndex < ms_kDataPool.GetQuantity())
    {
        return ms_kDataPool[uiIndex];
    }
    return nullptr;
}

void CGUIDataPool::Set(DataPoolResource_t eDataID, CGUIValue kValue, unsigned int uiX, unsigned int uiY)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    CDataPoolEntry* pkEntry = FindEntry(eDataID);
    if (pkEntry != nullptr)
    {
        pkEntry->Set(kValue, uiX, uiY);
    }
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::Get(DataPoolResource_t eDataID, CGUIValue& kValue, unsigned int uiX, unsigned int uiY)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    CDataPoolEntry* pkEntry = FindEntry(eDataID);
    if (pkEntry != nullptr)
    {
        kValue = pkEntry->Get(uiX, uiY);
    }
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::SetQuantity(DataPoolResource_t eDataID, unsigned int uiX, unsigned int uiY,
                               const bool& bPreserve)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    CDataPoolEntry* pkEntry = FindEntry(eDataID);
    if (pkEntry != nullptr)
    {
        pkEntry->SetQuantity(uiX, uiY, bPreserve);
    }
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::SetEntryFromObject(CDataPoolEntry& rkEntry, const CGUIValue& kValue, unsigned int uiX,
                                      unsigned int uiY)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    rkEntry.Set(kValue, uiX, uiY);
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::Register(DataPoolResource_t eDataID, CDataPoolConnector* pkObserver)
{
    if ((pkObserver == nullptr) || !ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    CDataPoolEntry* pkEntry = FindEntry(eDataID);
    ms_kDataPoolSema.Leave();
    if (pkEntry == nullptr)
    {
        return;
    }
    pkEntry->AddObserver(pkObserver);
    pkObserver->AddObserver(pkEntry);
    // The object shows the entry's value at once.
    pkObserver->OnNotification(*pkEntry);
}

void CGUIDataPool::Register(DataPoolResource_t eDataID, CGUIObject* pkObserver)
{
    if (pkObserver == nullptr)
    {
        return;
    }
    Register(eDataID, pkObserver->GetDataPoolConnector());
}

void CGUIDataPool::AutoRegister(DataPoolResource_t eDataID, ObjectHandle_t eObjectID)
{
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    const DataRegistryElement kKey(eObjectID);
    // Without memory for the object's record the registration is dropped.
    if (ms_kDataRegistry.Contains(kKey) || ms_kDataRegistry.AddAtEnd(kKey))
    {
        (*ms_kDataRegistry.GetFind(kKey)).m_DataIDList.AddUniqueAtEnd(eDataID);
    }
    ms_kDataPoolSema.Leave();

    if (CGUI::IsCreated())
    {
        CGUIObject* pkObject = CGUI::GetInstance().GetObjectByID(eObjectID, false);
        if (pkObject != nullptr)
        {
            Register(eDataID, pkObject);
        }
    }
}

void CGUIDataPool::NotifyOfCreation(CGUIObject* pkObject)
{
    if ((pkObject == nullptr) || (pkObject->GetID() == NO_HANDLE))
    {
        return;
    }
    if (!ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    // Copied, so that the registrations below run without the lock.
    Vok_TListDoubleLinked<DataPoolResource_t> kDataIDs;
    const DataRegistryElement kKey(pkObject->GetID());
    Vok_TListDoubleLinked<DataRegistryElement>::Iterator kFound = ms_kDataRegistry.GetFind(kKey);
    if (kFound.IsValid())
    {
        kDataIDs = (*kFound).m_DataIDList;
    }
    ms_kDataPoolSema.Leave();

    // An object may delete itself when it is shown a value: then the walk ends.
    const CSafeGUIObjectPtr kObject(pkObject);
    for (Vok_TListDoubleLinked<DataPoolResource_t>::Iterator kIter = kDataIDs.GetBegin();
         kIter.IsValid() && (kObject.get() != nullptr); ++kIter)
    {
        Register(*kIter, kObject.get());
    }
}

void CGUIDataPool::GetUpdate(CDataPoolConnector* pkObserver)
{
    if ((pkObserver == nullptr) || !ms_kDataPoolSema.Enter(cuiWaitForever))
    {
        return;
    }
    const Vok_UInt uiBound = pkObserver->GetSubjectList().GetQuantity();
    Vok_UInt uiDone = 0;
    // The owner may delete itself, and with it the connector, when it is
    // shown a value: then the walk ends.
    CGUIObject* pkOwner = pkObserver->GetParentObject();
    const CSafeGUIObjectPtr kOwner(pkOwner);
    // The table is read afresh after every call: the object may change it.
    for (Vok_UInt i = 0; (i < ms_kDataPool.GetQuantity()) && (uiDone < uiBound); ++i)
    {
        CDataPoolEntry* pkEntry = ms_kDataPool[i];
        if ((pkEntry == nullptr) || !pkObserver->GetSubjectList().Contains(pkEntry))
        {
            continue;
        }
        ms_kDataPoolSema.Leave();
        pkObserver->OnNotification(*pkEntry);
        ++uiDone;
        if ((pkOwner != nullptr) && (kOwner.get() == nullptr))
        {
            return;
        }
        if (!ms_kDataPoolSema.Enter(cuiWaitForever))
        {
            return;
        }
    }
    ms_kDataPoolSema.Leave();
}

void CGUIDataPool::AddToNotificationQueue(CDataPoolEntry& kEntry)
{
    if (!ms_kNotificationQueueSema.Enter(cuiWaitForever))
    {
        return;
    }
    ms_kPendingNotifications.AddUniqueAtEnd(&kEntry);
    if (CGUI::IsRunning())
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasInputMedia())
        {
            rkManager.GetInputMedia().StopIdle();
        }
    }
    ms_kNotificationQueueSema.Leave();
}

void CGUIDataPool::ProcessNotifications()
{
    if (!ms_kNotificationQueueSema.Enter(cuiWaitForever))
    {
        CGUITrace::Log("WARNING: ",
                       "CGUIDataPool::ProcessNotifications: Could not enter QueueSemaphore. Processing of DataPool "
                       "notifications skipped. \n",
                       cpcSourceFile, Vok_String(__LINE__));
        return;
    }
    // Entries queued during the walk are appended behind it and delivered in
    // this call; an entry already in the list is not queued a second time.
    for (Vok_TListDoubleLinked<CDataPoolEntry*>::SafeIterator kIter = ms_kPendingNotifications.GetBeginSafe();
         kIter.IsValid(); ++kIter)
    {
        CDataPoolEntry* pkEntry = *kIter;
        ms_kNotificationQueueSema.Leave();
        pkEntry->NotifyDataPoolConnectors();
        if (!ms_kNotificationQueueSema.Enter(cuiWaitForever))
        {
            return;
        }
    }
    ms_kPendingNotifications.RemoveAll();
    ms_kNotificationQueueSema.Leave();
}

unsigned int CGUIDataPool::GetNumberOfPendingNotifications()
{
    if (!ms_kNotificationQueueSema.Enter(cuiWaitForever))
    {
        return 0;
    }
    const unsigned int uiCount = ms_kPendingNotifications.GetQuantity();
    ms_kNotificationQueueSema.Leave();
    return uiCount;
}

// ---------------------------------------------------------------------------
// Data pool file

void CGUIDataPool::ReadDataPoolFile(Vok_File* pkFile, const Vok_String& kFileName, bool& rbPoolSettled)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("DataPool");
    const Vok_Int iVersion = rkReader.ReadStreamingFileHeader();
    // -1 is a header that could not be read.
    if ((iVersion < 0) || (iVersion > 3))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIDataPool::ReadDataPoolFromFile: Invalid file version ") + Vok_String(iVersion) +
                           ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException(kFileName, rkReader.GetCurLine(), "", "");
    }

    const Vok_Int iFirst = rkReader.ReadInt("IDofFirstEntry");
    const Vok_Int iNumber = rkReader.ReadInt("NumberOfEntries");
    // The table is sized by the file: a count that is negative, or that the
    // rest of the file cannot hold (every entry takes at least one byte), or
    // an end beyond the largest table, is refused before anything is made.
    const int64_t lEnd = static_cast<int64_t>(iFirst) + iNumber;
    if ((iNumber < 0) || (lEnd < 0) || (lEnd > static_cast<int64_t>(cuiMaxDataPoolEntries)) ||
        (static_cast<Vok_UInt>(iNumber) > pkFile->GetRemainingBytes()))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIDataPool::ReadDataPoolFromFile: Invalid entries ") + Vok_String(iFirst) +
                           " to " + Vok_String(iFirst) + " + " + Vok_String(iNumber) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException(kFileName, rkReader.GetCurLine(), "NumberOfEntries", Vok_String(iNumber));
    }
    // The reset and the new table in one step: a table the heap cannot hold
    // leaves the pool as it was before the file, registry and values included.
    rbPoolSettled = true;
    const unsigned int uiEnd = static_cast<unsigned int>(lEnd);
    if (!ResetWithTable(uiEnd))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIDataPool::ReadDataPoolFromFile: Not enough memory for ") + Vok_String(uiEnd) +
                           " entries.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException(kFileName, rkReader.GetCurLine(), "NumberOfEntries", Vok_String(iNumber));
    }

    // The table stays as the header made it when the read fails later on:
    // what was read so far stays, and the entries not reached are usable.
    for (int64_t lID = iFirst; lID < lEnd; ++lID)
    {
        const DataPoolResource_t eID = static_cast<DataPoolResource_t>(lID);
        rkReader.DeleteCommentTag("DataPoolEntry");
        ReadDataPoolEntry(pkFile, kFileName, eID, iVersion);
    }
    rkReader.DeleteCommentTag("/DataPool");
}

namespace
{
// Stores a value read from the file with Set. Set copies the value twice (its
// argument and the entry's cell, and a text cell it replaces once more to
// compare), and a text copy the heap refuses is left empty without a word; a
// text buffer refused meanwhile therefore ends the read in the streaming error,
// as a text the reader could not make does.
void StoreReadValue(const Vok_String& kFileName, DataPoolResource_t eID, const CGUIValue& kValue, Vok_UInt uiX,
                    Vok_UInt uiY)
{
    const unsigned uiRefusedBefore = Vok_String::GetFailedBuffers();
    CGUIDataPool::Set(eID, kValue, uiX, uiY);
    if (Vok_String::GetFailedBuffers() != uiRefusedBefore)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIDataPool::ReadDataPoolFromFile: Not enough memory for the value of entry ") +
                           Vok_String(static_cast<int>(eID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        CGUIStreamingException kException(kFileName, CGUIStreamReader::GetInstance().GetCurLine(), "", "");
        kException.SetOutOfMemory(true);
        throw kException;
    }
}
} // namespace

void CGUIDataPool::ReadDataPoolEntry(Vok_File* pkFile, const Vok_String& kFileName, DataPoolResource_t eID,
                                     Vok_Int iVersion)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_Int iObservers = rkReader.ReadInt("NumberOfObservers");
    rkReader.DeleteCommentTag("Observers");
    for (Vok_Int i = 0; i < iObservers; ++i)
    {
        AutoRegister(eID, rkReader.ReadObjectID("ObserverObjectID"));
    }
    rkReader.DeleteCommentTag("/Observers");

    if (iVersion == 2)
    {
        CGUIValue kValue;
        kValue.ReadFromStream();
        StoreReadValue(kFileName, eID, kValue, 0, 0);
    }
    else if (iVersion == 3)
    {
        const Vok_UInt uiRows = rkReader.ReadUInt("RowCount");
        const Vok_UInt uiColumns = rkReader.ReadUInt("ColumnCount");
        // Every cell's record takes at least one byte of what is left.
        const uint64_t ulCells = static_cast<uint64_t>(uiRows) * uiColumns;
        if (ulCells > pkFile->GetRemainingBytes())
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUIDataPool::ReadDataPoolFromFile: Invalid size ") + Vok_String(uiRows) +
                               " x " + Vok_String(uiColumns) + ".\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIStreamingException(kFileName, rkReader.GetCurLine(), "RowCount", Vok_String(uiRows));
        }
        SetQuantity(eID, uiColumns, uiRows, false);
        // A matrix the heap could not hold was logged and left as it was; the
        // file's cells would be dropped or land in the wrong places.
        if (ulCells != 0)
        {
            unsigned int uiMaxX = uiColumns;
            unsigned int uiMaxY = uiRows;
            if (ms_kDataPoolSema.Enter(cuiWaitForever))
            {
                const CDataPoolEntry* pkEntry = FindEntry(eID);
                if (pkEntry != nullptr)
                {
                    pkEntry->GetQuantity(uiMaxX, uiMaxY);
                }
                ms_kDataPoolSema.Leave();
            }
            if ((uiMaxX != uiColumns) || (uiMaxY != uiRows))
            {
                CGUIStreamingException kException(kFileName, rkReader.GetCurLine(), "RowCount", Vok_String(uiRows));
                kException.SetOutOfMemory(true);
                throw kException;
            }
        }
        // With no cells there is nothing to read, however many rows the file
        // names.
        for (Vok_UInt uiRow = 0; (ulCells != 0) && (uiRow < uiRows); ++uiRow)
        {
            for (Vok_UInt uiColumn = 0; uiColumn < uiColumns; ++uiColumn)
            {
                CGUIValue kValue;
                kValue.ReadFromStream();
                StoreReadValue(kFileName, eID, kValue, uiColumn, uiRow);
            }
        }
    }
    rkReader.DeleteCommentTag("/DataPoolEntry");
}

void CGUIDataPool::ReadDataPoolFromFile(const Vok_String& rkPath)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    Vok_String kFileName(rkPath);
    if (rkManager.GetResourceManager().GetPredictResourceFileExtension())
    {
        kFileName += CGUIStreamReader::GetInstance().GetFileSuffix();
    }

    CGUITrace::Log("DEBUG: ", Vok_String("CGUIDataPool::ReadDataPoolFromFile: Opening file '") + kFileName + "'.\n",
                   Vok_String(""), Vok_String(""));

    // The pool is reset when the file's table has been made (see
    // ReadDataPoolFile); a load that fails before that point resets it here,
    // so that every load but one whose table the heap cannot hold starts
    // from the reset pool.
    bool bPoolSettled = false;
    CGUIResourceFileHandler& rkFileHandler = rkManager.GetResourceFileHandler();
    Vok_File* pkFile = rkFileHandler.Open(kFileName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    CGUIStreamReader* pkReader = nullptr;
    try
    {
        if (pkFile == nullptr)
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUIDataPool::ReadDataPoolFromFile: Could not load file '") + kFileName + "'.\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIException();
        }
        pkReader = &CGUIStreamReader::GetInstance();
        pkReader->SetStreamingFile(pkFile);
        ReadDataPoolFile(pkFile, kFileName, bPoolSettled);
    }
    catch (CGUIStreamingException& rkException)
    {
        if (!bPoolSettled)
        {
            Clear();
        }
        rkException.SetStreamingFilePath(kFileName);
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception.") +
                           rkException.Report(),
                       cpcSourceFile, Vok_String(__LINE__));
    }
    catch (...)
    {
        if (!bPoolSettled)
        {
            Clear();
        }
        if (pkReader != nullptr)
        {
            pkReader->ResetStreamingFile();
        }
        if (pkFile != nullptr)
        {
            rkFileHandler.Close(pkFile);
        }
        CGUITrace::Log("ERROR: ", "CGUIDataPool::ReadDataPoolFromFile: Error while reading DataPool from file.",
                       cpcSourceFile, Vok_String(__LINE__));
        throw;
    }
    if (pkReader != nullptr)
    {
        pkReader->ResetStreamingFile();
    }
    rkFileHandler.Close(pkFile);
}
