/*
 * Keeps a table of global GUI property values, each paired with a subject whose observers are
 * notified whenever the value is set. The first cuiNOFGlobalProperties entries are fixed
 * properties. AddDynamicProperty adds entries after them, either by reusing a dynamic slot that
 * has no subject or by growing the table. IndexOf turns an ID into a table index by subtracting
 * GUI_PROP_START_TAG + 1, and IDOfIndex adds it back. ReadGlobalPropertiesFromFile streams values
 * from a properties file into existing entries or into new dynamic ones. The single instance is
 * held by CGUIComponentManager, between CreateInstance and DeleteInstance.
 */
#include "GUIProperties.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "GUISubject.h"
#include "GUITrace.h"

#include <new>

namespace
{
// Passed as the source-file argument of every error this file logs.
const char* const cpcSourceFile = "framework/Source/Core/GUIProperties";

// The ID of the entry at an index: index - 18.
GlobalProperty_t IDOfIndex(Vok_UInt uiIndex)
{
    // Inverse of IndexOf: index 0 gives GUI_PROP_START_TAG + 1, and IndexOf of that ID gives 0
    // again.
    return static_cast<GlobalProperty_t>(static_cast<Vok_Int>(uiIndex) + GUI_PROP_START_TAG + 1);
}
} // namespace

// The table starts null so that Init allocates it. If that allocation fails, the size stays 0 and
// IndexOf rejects every ID.
CGUIProperties::CGUIProperties()
    : m_pkGUIPropertyTable(nullptr), m_uiGUIPropertyTableSize(0), m_kPropertyFilename()
{
    Init();
}

CGUIProperties::~CGUIProperties()
{
    DeInit();
}

void CGUIProperties::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasProperties())
    {
        // The failed-allocation count taken before the object is made is handed to KeptWhole
        // together with the new object, which is null when the heap refused it.
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetProperties(CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIProperties(), tFailed));
    }
}

void CGUIProperties::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteProperties();
}

void CGUIProperties::Init()
{
    // A second call keeps the existing table and its subjects instead of allocating again.
    if (m_pkGUIPropertyTable != nullptr)
    {
        return;
    }
    m_pkGUIPropertyTable = new (std::nothrow) GUI_GlobalProperties_t[cuiNOFGlobalProperties];
    if (m_pkGUIPropertyTable == nullptr)
    {
        return;
    }
    // The size is set only once the table exists, so a failed allocation leaves both the pointer
    // and the size at their empty values.
    m_uiGUIPropertyTableSize = cuiNOFGlobalProperties;
    for (Vok_UInt i = 0; i < cuiNOFGlobalProperties; ++i)
    {
        // A subject that could not be allocated stays null. Every method here checks for a null
        // subject, so that property still stores values but never notifies anyone.
        m_pkGUIPropertyTable[i].pkPropertySubject = new (std::nothrow) CGUISubject();
    }
}

void CGUIProperties::DeInit()
{
    if (m_pkGUIPropertyTable != nullptr)
    {
        for (Vok_UInt i = 0; i < m_uiGUIPropertyTableSize; ++i)
        {
            // The subject's destructor detaches its observers.
            CGUISubject* pkSubject = m_pkGUIPropertyTable[i].pkPropertySubject;
            // The entry is cleared before the delete, so the table no longer points at the subject
            // while its destructor runs.
            m_pkGUIPropertyTable[i].pkPropertySubject = nullptr;
            delete pkSubject;
        }
        delete[] m_pkGUIPropertyTable;
        m_pkGUIPropertyTable = nullptr;
    }
    // Reset even when there was no table, so IndexOf rejects every ID afterwards.
    m_uiGUIPropertyTableSize = 0;
}

// Example: GUI_PROP_START_TAG itself gives -1 in 64 bits, which wraps to the largest unsigned
// value and is rejected. This is why AddDynamicProperty can use that ID as its failure result.
Vok_Int CGUIProperties::IndexOf(GlobalProperty_t ePropertyID) const
{
    // Valid when ID + 18, taken as an unsigned 32-bit number, is below the size.
    const Vok_UInt uiIndex =
        static_cast<Vok_UInt>(static_cast<int64_t>(ePropertyID) - static_cast<int64_t>(GUI_PROP_START_TAG) - 1);
    if (uiIndex >= m_uiGUIPropertyTableSize)
    {
        return -1;
    }
    return static_cast<Vok_Int>(uiIndex);
}

// An invalid ID is only logged, not thrown. Observers are notified after the assignment so they
// read the new value, and they are notified even when the value did not change.
void CGUIProperties::SetGlobalProperty(GlobalProperty_t ePropertyID, const CGUIValue& kPropertyValue)
{
    const Vok_Int iIndex = IndexOf(ePropertyID);
    if (iIndex < 0)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIProperties::SetGlobalProperty: Invalid property ID ") +
                           Vok_String(static_cast<int>(ePropertyID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return;
    }
    GUI_GlobalProperties_t& rkEntry = m_pkGUIPropertyTable[iIndex];
    rkEntry.kPropertyValue = kPropertyValue;
    if (rkEntry.pkPropertySubject != nullptr)
    {
        rkEntry.pkPropertySubject->NotifyObservers();
    }
}

void CGUIProperties::SetGlobalBoolProperty(GlobalProperty_t ePropertyID, bool bPropertyValue)
{
    SetGlobalProperty(ePropertyID, CGUIValue(bPropertyValue));
}

// Unlike the setter, an invalid ID throws CGUIException. The returned reference points into the
// table, so it must not be kept across AddDynamicProperty, because growing the table deletes the
// old array.
const CGUIValue& CGUIProperties::GetGlobalProperty(GlobalProperty_t ePropertyID) const
{
    const Vok_Int iIndex = IndexOf(ePropertyID);
    if (iIndex < 0)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIProperties::GetGlobalProperty: Invalid property ID ") +
                           Vok_String(static_cast<int>(ePropertyID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIException();
    }
    return m_pkGUIPropertyTable[iIndex].kPropertyValue;
}

Vok_Int CGUIProperties::GetGlobalIntegerProperty(GlobalProperty_t ePropertyID) const
{
    return GetGlobalProperty(ePropertyID).ToInt();
}

// A colour is the stored integer reinterpreted as unsigned, so every bit pattern of the integer
// survives.
Vok_UInt CGUIProperties::GetGlobalColorProperty(GlobalProperty_t ePropertyID) const
{
    return static_cast<Vok_UInt>(GetGlobalProperty(ePropertyID).ToInt());
}

Vok_Float CGUIProperties::GetGlobalFloatProperty(GlobalProperty_t ePropertyID) const
{
    return GetGlobalProperty(ePropertyID).ToFloat();
}

Vok_Bool CGUIProperties::GetGlobalBoolProperty(GlobalProperty_t ePropertyID) const
{
    return GetGlobalProperty(ePropertyID).ToBool();
}

// An invalid ID is logged. A property without a subject ignores the observer without any message.
void CGUIProperties::AddObserver(GlobalProperty_t ePropertyID, CGUIObserver* pObserver)
{
    const Vok_Int iIndex = IndexOf(ePropertyID);
    if (iIndex < 0)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIProperties::AddObserver: Invalid property ID ") +
                           Vok_String(static_cast<int>(ePropertyID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return;
    }
    CGUISubject* pkSubject = m_pkGUIPropertyTable[iIndex].pkPropertySubject;
    if (pkSubject != nullptr)
    {
        pkSubject->AddObserver(pObserver);
    }
}

// Mirrors AddObserver: an invalid ID is logged, and a missing subject is skipped.
void CGUIProperties::RemoveObserver(GlobalProperty_t ePropertyID, CGUIObserver* pObserver)
{
    const Vok_Int iIndex = IndexOf(ePropertyID);
    if (iIndex < 0)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIProperties::RemoveObserver: Invalid property ID ") +
                           Vok_String(static_cast<int>(ePropertyID)) + ".\n",
                       cpcSourceFile, Vok_String(__LINE__));
        return;
    }
    CGUISubject* pkSubject = m_pkGUIPropertyTable[iIndex].pkPropertySubject;
    if (pkSubject != nullptr)
    {
        pkSubject->RemoveObserver(pObserver);
    }
}

// Returns GUI_PROP_START_TAG on every failure, an ID that IndexOf always rejects. On success it
// returns the new property's ID.
GlobalProperty_t CGUIProperties::AddDynamicProperty(const CGUIValue& kPropertyValue)
{
    // A property the heap cannot hold whole (its subject, a larger table, or
    // a copy of a text: the new value's or, in a larger table, any other
    // property's) is not added, and the table stays as it was.
    CGUISubject* pkSubject = new (std::nothrow) CGUISubject();
    if (pkSubject == nullptr)
    {
        return GUI_PROP_START_TAG;
    }
    // Snapshot of the refused-buffer count. Any increase after a value assignment below means that
    // copying a text failed.
    const unsigned uiRefusedBefore = Vok_String::GetFailedBuffers();

    // A free dynamic slot first.
    for (Vok_UInt i = cuiNOFGlobalProperties; i < m_uiGUIPropertyTableSize; ++i)
    {
        GUI_GlobalProperties_t& rkEntry = m_pkGUIPropertyTable[i];
        if (rkEntry.pkPropertySubject == nullptr)
        {
            rkEntry.kPropertyValue = kPropertyValue;
            if (Vok_String::GetFailedBuffers() != uiRefusedBefore)
            {
                // The slot stays free.
                rkEntry.kPropertyValue = CGUIValue();
                delete pkSubject;
                return GUI_PROP_START_TAG;
            }
            // The subject is attached last. It is what marks the slot as used, so it is set only
            // after the value copy has succeeded.
            rkEntry.pkPropertySubject = pkSubject;
            return IDOfIndex(i);
        }
    }

    // Otherwise the table grows by ten entries, made whole before it takes
    // the old one's place.
    const Vok_UInt uiOldSize = m_uiGUIPropertyTableSize;
    // Example: a table of 30 entries becomes 40, and the new property takes index 30, whose ID is
    // IDOfIndex(30).
    const Vok_UInt uiNewSize = uiOldSize + 10;
    GUI_GlobalProperties_t* pkNewTable = new (std::nothrow) GUI_GlobalProperties_t[uiNewSize];
    if (pkNewTable == nullptr)
    {
        delete pkSubject;
        return GUI_PROP_START_TAG;
    }
    for (Vok_UInt i = 0; i < uiOldSize; ++i)
    {
        // Values are copied before any subject moves. If a copy fails, the new table can be
        // discarded while the old one still holds every subject.
        pkNewTable[i].kPropertyValue = m_pkGUIPropertyTable[i].kPropertyValue;
    }
    pkNewTable[uiOldSize].kPropertyValue = kPropertyValue;
    if (Vok_String::GetFailedBuffers() != uiRefusedBefore)
    {
        delete[] pkNewTable;
        delete pkSubject;
        return GUI_PROP_START_TAG;
    }
    for (Vok_UInt i = 0; i < uiOldSize; ++i)
    {
        // Subjects move by pointer, so observers already attached to a property stay attached
        // after the growth.
        pkNewTable[i].pkPropertySubject = m_pkGUIPropertyTable[i].pkPropertySubject;
    }
    pkNewTable[uiOldSize].pkPropertySubject = pkSubject;
    delete[] m_pkGUIPropertyTable;
    m_pkGUIPropertyTable = pkNewTable;
    m_uiGUIPropertyTableSize = uiNewSize;
    // The new entry sits directly after the old entries.
    return IDOfIndex(uiOldSize);
}

void CGUIProperties::ReadGlobalPropertiesFromFile(const Vok_String& kPath)
{
    // The configured name, with the active reader's suffix when the resource
    // manager predicts extensions, then with the kind prefix in front.
    Vok_String kFullPath(kPath);
    // The file name is built the same way as CGUIResourceManager::MakeListFileName builds list
    // names, using the "properties_" prefix.
    const CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    if (rkResources.GetPredictResourceFileExtension())
    {
        kFullPath += CGUIStreamReader::GetInstance().GetFileSuffix();
    }
    if (rkResources.GetAddResourceFilePrefix())
    {
        kFullPath = Vok_String("properties_") + kFullPath;
    }

    CGUITrace::Log("DEBUG: ",
                   Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Opening file '") + kFullPath + "'.\n",
                   Vok_String(""), Vok_String(""));

    CGUIResourceFileHandler& rkFileHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = nullptr;
    CGUIStreamReader* pkReader = nullptr;
    try
    {
        // A file that cannot be opened throws CGUIException. The catch-all handler below rethrows
        // it to the caller.
        pkFile = rkFileHandler.Open(kFullPath, CGUIResourceFileHandler::BUFFERING_DEFAULT);
        if (pkFile == nullptr)
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Could not open file ") +
                               kFullPath + ".\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIException();
        }

        // The reader is a shared singleton bound to this file. Every path out of the try block
        // resets it.
        pkReader = &CGUIStreamReader::GetInstance();
        pkReader->SetStreamingFile(pkFile);
        pkReader->DeleteCommentTag("Properties");
        // A version mismatch also throws CGUIException and reaches the caller. Streaming errors,
        // by contrast, are only logged.
        const Vok_Int iVersion = pkReader->ReadStreamingFileHeader();
        if (iVersion != PROPERTIES_FILE_VERSION)
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Invalid file version, got "
                                      "version ") +
                               Vok_String(iVersion) + ", expected version " + Vok_String(PROPERTIES_FILE_VERSION) +
                               ".\n",
                           cpcSourceFile, Vok_String(__LINE__));
            throw CGUIException();
        }

        const Vok_Int iFirstID = pkReader->ReadInt("IDofFirstProp");
        const Vok_Int iCount = pkReader->ReadInt("PropertyCount");
        // A negative count reads no entries but still counts as success, so the filename below is
        // recorded.
        if (iCount < 0)
        {
            CGUITrace::Log("WARNING: ",
                           Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Invalid property count ") +
                               Vok_String(iCount) + ". No properties are read.\n",
                           cpcSourceFile, Vok_String(__LINE__));
        }
        else
        {
            for (Vok_Int i = 0; i < iCount; ++i)
            {
                pkReader->DeleteCommentTag("GlobalProp");
                CGUIValue kValue;
                kValue.ReadFromStream();
                pkReader->ReadString("Comment");
                pkReader->DeleteCommentTag("/GlobalProp");

                // An ID outside the table, or of a free slot, becomes the next
                // dynamic property.
                const int64_t lID = static_cast<int64_t>(iFirstID) + i;
                // The range is checked before the cast to GlobalProperty_t, so only IDs between
                // these two tags are converted. An in-range ID beyond the table size still gets -1
                // from IndexOf.
                const bool bInRange = (lID >= GUI_PROP_START_TAG) && (lID <= ZELVARAN_INTERNAL_GUI_PROP);
                const Vok_Int iIndex = bInRange ? IndexOf(static_cast<GlobalProperty_t>(lID)) : -1;
                // The property's copy of a text can be refused without a
                // word, and so can a dynamic property; either ends the read
                // in the streaming error, as a text the reader could not make
                // does, instead of going on with a property left empty.
                const unsigned uiRefusedBefore = Vok_String::GetFailedBuffers();
                bool bStored = true;
                if (iIndex >= 0 && m_pkGUIPropertyTable[iIndex].pkPropertySubject != nullptr)
                {
                    // Setting an existing entry notifies its observers. A failed text copy here is
                    // caught by the buffer count below.
                    SetGlobalProperty(static_cast<GlobalProperty_t>(lID), kValue);
                }
                else
                {
                    // A new dynamic property gets its own ID, not lID. GUI_PROP_START_TAG is
                    // AddDynamicProperty's only failure result.
                    bStored = (AddDynamicProperty(kValue) != GUI_PROP_START_TAG);
                }
                if (!bStored || (Vok_String::GetFailedBuffers() != uiRefusedBefore))
                {
                    CGUITrace::Log("ERROR: ",
                                   Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Not enough memory for "
                                              "the value of property ") +
                                       Vok_String(static_cast<int>(lID)) + ".\n",
                                   cpcSourceFile, Vok_String(__LINE__));
                    // Marked out-of-memory and caught by the handler below, which logs it without
                    // rethrowing. Properties stored before this entry keep their new values.
                    CGUIStreamingException kException(kFullPath, pkReader->GetCurLine(), "", "");
                    kException.SetOutOfMemory(true);
                    throw kException;
                }
            }
        }

        pkReader->ResetStreamingFile();
        rkFileHandler.Close(pkFile);
        // Records the caller's name, not the decorated path, and only after a complete read.
        m_kPropertyFilename = kPath;
    }
    catch (CGUIStreamingException& rkException)
    {
        if (pkReader != nullptr)
        {
            pkReader->ResetStreamingFile();
        }
        if (pkFile != nullptr)
        {
            rkFileHandler.Close(pkFile);
        }
        rkException.SetStreamingFilePath(kFullPath);
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIProperties::ReadGlobalPropertiesFromFile: Caught a streaming exception.") +
                           rkException.Report(),
                       cpcSourceFile, Vok_String(__LINE__));
    }
    catch (...)
    {
        if (pkReader != nullptr)
        {
            pkReader->ResetStreamingFile();
        }
        if (pkFile != nullptr)
        {
            rkFileHandler.Close(pkFile);
        }
        CGUITrace::Log("ERROR: ", "CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw;
    }
}
