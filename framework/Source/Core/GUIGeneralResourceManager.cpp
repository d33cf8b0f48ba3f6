#include "GUIGeneralResourceManager.h"

#include <new>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "Vok_File.h"
#include "Vok_Memory.h"
#include "Vok_String.h"

static const char* const cpcSourceFile = "framework/Source/Core/GUIGeneralResourceManager";

// The table index of a general resource ID (RES_START_TAG is -5).
static Vok_UInt IndexOf(GeneralResource_t eID)
{
    return static_cast<Vok_UInt>(static_cast<Vok_Int>(eID) + 4);
}

// Resource data

CGUIGeneralResourceManager::CGUIGeneralResourceData::CGUIGeneralResourceData(const Vok_String& rkPath)
    : m_pkData(nullptr), m_uiDataSize(0), m_bAllocatedMemory(false)
{
    CGUITrace::Log("DEBUG: ", "CGUIGeneralResourceData::CGUIGeneralResourceData: Opening file '" + rkPath + "'\n",
                   "", "");

    CGUIResourceFileHandler& rkFileHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    const size_t tFailedAllocs = Vok_GetFailedAllocs();
    Vok_File* pkFile = rkFileHandler.Open(rkPath, CGUIResourceFileHandler::BUFFERING_DEFAULT);
    if ((pkFile == nullptr) || !pkFile->IsOpen())
    {
        if (pkFile != nullptr)
        {
            rkFileHandler.Close(pkFile);
        }
        if (Vok_GetFailedAllocs() != tFailedAllocs)
        {
            // The heap refused memory on the way (the lookup's copy of the
            // path, the file, its place in the list of opened files): the
            // file may well be there, so this is no file without bytes. The
            // loader reports the exhausted heap.
            throw CGUIException();
        }
        CGUITrace::Log("ERROR: ", "CGUIGeneralResourceData::CGUIGeneralResourceData: Can not open file '" + rkPath + "'\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return;
    }

    const Vok_UInt uiSize = pkFile->GetFilesize();
    const Vok_UByte* pubInPlace = pkFile->GetConstantData();
    if (pubInPlace != nullptr)
    {
        // The bytes of the resource file image itself, which stays in place.
        m_pkData = const_cast<unsigned char*>(pubInPlace);
        m_uiDataSize = uiSize;
    }
    else
    {
        unsigned char* pubCopy = new (std::nothrow) unsigned char[(uiSize > 0) ? uiSize : 1];
        const Vok_UInt uiRead = (pubCopy != nullptr) ? pkFile->Read8(pubCopy, uiSize) : 0;
        if ((pubCopy == nullptr) || (uiRead < uiSize))
        {
            delete[] pubCopy;
            rkFileHandler.Close(pkFile);
            CGUITrace::Log("ERROR: ", "CGUIGeneralResourceData::CGUIGeneralResourceData: Error reading file '" + rkPath + "'\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIException();
        }
        m_pkData = pubCopy;
        m_uiDataSize = uiSize;
        m_bAllocatedMemory = true;
    }
    rkFileHandler.Close(pkFile);
}

CGUIGeneralResourceManager::CGUIGeneralResourceData::~CGUIGeneralResourceData()
{
    if (m_bAllocatedMemory)
    {
        delete[] m_pkData;
    }
    m_pkData = nullptr;
}

NSmartPtr::CGUIRefCntPtr<Vok_File> CGUIGeneralResourceManager::CGUIGeneralResourceData::GetFile() const
{
    if (m_pkData == nullptr)
    {
        return NSmartPtr::CGUIRefCntPtr<Vok_File>(nullptr);
    }
    Vok_File* pkFile = new (std::nothrow) Vok_MemoryFile(m_pkData, m_uiDataSize, FS_READACCESS);
    if (pkFile != nullptr)
    {
        try
        {
            return NSmartPtr::CGUIRefCntPtr<Vok_File>(pkFile);
        }
        catch (const CGUIException&)
        {
            // The pointer's holder could not be made; the pointer deleted the file.
        }
    }
    CGUITrace::Log("ERROR: ", "CGUIGeneralResourceData::GetFile: Not enough memory for the file.\n", cpcSourceFile,
                   Vok_String(__LINE__));
    throw CGUIException();
}

// Manager

void CGUIGeneralResourceManager::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasGeneralResourceManager())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetGeneralResourceManager(
            CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIGeneralResourceManager(), tFailed));
    }
}

void CGUIGeneralResourceManager::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteGeneralResourceManager();
}

CGUIGeneralResourceManager::CGUIGeneralResourceManager()
{
    SetNOFResources(cuiNOFGeneralResources);
}

CGUIGeneralResourceManager::~CGUIGeneralResourceManager()
{
    // Last entry first: observer lists go, data is released.
    for (Vok_UInt i = m_apResources.GetQuantity(); i > 0; --i)
    {
        m_apResources[i - 1].pkObserver.RemoveAll();
        m_apResources[i - 1].pkData = PGUIGeneralResourceData();
    }
    m_apResources.SetQuantity(0, false);
}

Vok_UInt CGUIGeneralResourceManager::GetNOFResources() const
{
    return m_apResources.GetQuantity();
}

bool CGUIGeneralResourceManager::SetNOFResources(Vok_UInt uiNOFResources)
{
    if (uiNOFResources == 0)
    {
        return true;
    }
    // Entries below the new size keep their data and observers; entries beyond
    // it release their data.
    return m_apResources.SetQuantity(uiNOFResources, true);
}

Vok_UInt CGUIGeneralResourceManager::CheckedIndex(GeneralResource_t eID, const char* pcMessage, int iLine) const
{
    const Vok_UInt uiIndex = IndexOf(eID);
    if (uiIndex >= GetNOFResources())
    {
        CGUITrace::Log("ERROR: ", Vok_String(pcMessage) + Vok_String(static_cast<int>(eID)) + "\n", cpcSourceFile,
                       Vok_String(iLine));
        throw CGUIException();
    }
    return uiIndex;
}

bool CGUIGeneralResourceManager::LoadResource(const Vok_String& rkPath, GeneralResource_t eID)
{
    const Vok_UInt uiIndex =
        CheckedIndex(eID, "CGUIGeneralResourceManager::LoadResource: Given resource ID is out of range: ", __LINE__);

    // The data and its pointer are made before the entry changes, so that a
    // heap that cannot hold them leaves the entry as it was. A data object
    // that throws while the heap refuses memory (its file could not be opened
    // or copied for want of it) counts the same; one that throws on a whole
    // heap met a file that did not read, which is the caller's to handle.
    const size_t tFailedAllocs = Vok_GetFailedAllocs();
    PGUIGeneralResourceData kData;
    try
    {
        CGUIGeneralResourceData* pkData = new (std::nothrow) CGUIGeneralResourceData(rkPath);
        if (pkData != nullptr)
        {
            // A holder the heap cannot hold throws; the pointer deletes the data.
            kData = PGUIGeneralResourceData(pkData);
        }
    }
    catch (const CGUIException&)
    {
        if (Vok_GetFailedAllocs() == tFailedAllocs)
        {
            throw;
        }
    }
    if (kData == nullptr)
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIGeneralResourceManager::LoadResource: Not enough memory for the data of resource ID " +
                           Vok_String(static_cast<int>(eID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return false;
    }
    m_apResources[uiIndex].pkData = kData;

    // An observer may remove itself while it is told.
    ObserverList_t& rkObservers = m_apResources[uiIndex].pkObserver;
    for (ObserverList_t::SafeIterator kIter = rkObservers.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            (*kIter)->OnResourceChange();
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    return true;
}

void CGUIGeneralResourceManager::UnloadResource(GeneralResource_t eID)
{
    const Vok_UInt uiIndex =
        CheckedIndex(eID, "CGUIGeneralResourceManager::UnloadResource: Given resource ID is out of range: ", __LINE__);
    if (m_apResources[uiIndex].pkData != nullptr)
    {
        m_apResources[uiIndex].pkData = PGUIGeneralResourceData();
    }
}

void CGUIGeneralResourceManager::ApplyInterpreter(GeneralResource_t eResourceID,
                                                  CGUIGeneralResourceInterpreter& rkInterpreter)
{
    const Vok_UInt uiIndex = CheckedIndex(
        eResourceID, "CGUIGeneralResourceManager::ApplyInterpreter: Given resource ID is out of range: ", __LINE__);

    // A local copy keeps the data alive while the interpreter runs.
    PGUIGeneralResourceData pkData = m_apResources[uiIndex].pkData;
    if ((pkData != nullptr) && (pkData->m_pkData != nullptr))
    {
        NSmartPtr::CGUIRefCntPtr<Vok_File> pkFile = pkData->GetFile();
        rkInterpreter.Interpret(pkFile.Get());
        return;
    }
    CGUITrace::Log("ERROR: ",
                   "CGUIGeneralResourceManager::ApplyInterpreter: Requested resource not found: " +
                       Vok_String(static_cast<int>(eResourceID)) +
                       ". Failed to apply CGUIGeneralResourceInterpreter.\n",
                   cpcSourceFile, Vok_String(__LINE__));
    throw CGUIException();
}

void CGUIGeneralResourceManager::AddObserver(const GeneralResource_t& eID, CGUIGeneralResourceObserver* pkObserver)
{
    const Vok_UInt uiIndex =
        CheckedIndex(eID, "CGUIGeneralResourceManager::AddObserver: Given resource ID is out of range: ", __LINE__);
    m_apResources[uiIndex].pkObserver.AddUniqueAtEnd(pkObserver);
}

void CGUIGeneralResourceManager::RemoveObserver(const GeneralResource_t& eID, CGUIGeneralResourceObserver* pkObserver)
{
    const Vok_UInt uiIndex =
        CheckedIndex(eID, "CGUIGeneralResourceManager::AddObserver: Given resource ID is out of range: ", __LINE__);
    m_apResources[uiIndex].pkObserver.Remove(pkObserver);
}
