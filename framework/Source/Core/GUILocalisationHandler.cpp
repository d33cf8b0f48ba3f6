/*
 * Owns one localisation table, made in Init and deleted in DeInit. The handler registers itself
 * with the component manager on construction and unregisters on destruction. A load goes through
 * the table, records the given name and tells the observers. A lookup falls back to the table's
 * dummy text.
 */
#include "GUILocalisationHandler.h"

#include "GUIComponentManager.h"
#include "GUILocalisationTable.h"

void CGUILocalisationHandler::CreateInstance()
{
    if (!CGUIComponentManager::GetInstance().HasLocalisationHandler())
    {
        // It registers itself.
        const size_t tFailed = Vok_GetFailedAllocs();
        CGUIComponentManager::KeptWhole(new (std::nothrow) CGUILocalisationHandler(), tFailed);
    }
}

void CGUILocalisationHandler::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteLocalisationHandler();
}

CGUILocalisationHandler::CGUILocalisationHandler() : m_pkLocalisationTable(nullptr)
{
    // Registration comes before Init, so the handler is registered even when its table could not
    // be made.
    CGUIComponentManager::GetInstance().SetLocalisationHandler(this);
    Init();
}

CGUILocalisationHandler::~CGUILocalisationHandler()
{
    DeInit();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The manager's pointer is cleared only while it still points here.
    if (rkManager.HasLocalisationHandler() && (&rkManager.GetLocalisationHandler() == this))
    {
        rkManager.SetLocalisationHandler(nullptr);
    }
}

void CGUILocalisationHandler::Init()
{
    if (m_pkLocalisationTable == nullptr)
    {
        // When the heap refuses memory, the table stays null: loads return at once and GetText
        // gives the dummy text.
        m_pkLocalisationTable = new (std::nothrow) CGUILocalisationTable();
    }
}

void CGUILocalisationHandler::DeInit()
{
    delete m_pkLocalisationTable;
    m_pkLocalisationTable = nullptr;
}

void CGUILocalisationHandler::LoadLocalisationFile(const Vok_String& kLangFileName)
{
    if (m_pkLocalisationTable == nullptr)
    {
        return;
    }
    try
    {
        Vok_String kFileName(kLangFileName);
        // A name without a dot gets ".lng", so "de" opens "de.lng" while "de.txt" is used as is.
        if (kFileName.Find(Vok_String(".")) == Vok_String::notfound)
        {
            kFileName += ".lng";
        }
        m_pkLocalisationTable->LoadLocalisationFile(kFileName);
        // Reached only when the table's load did not throw, so a failed load keeps the previous
        // name and tells no observers here.
        m_kLocalisationFilename = kLangFileName;
        NotifyObservers();
    }
    catch (...)
    {
        // The table has logged why, and told the observers of any texts it
        // changed (it empties itself for a file that does not open).
    }
}

const Vok_String* CGUILocalisationHandler::GetText(const TextResource_t& eTextResourcesIdx)
{
    const Vok_String* pkText = nullptr;
    if (m_pkLocalisationTable != nullptr)
    {
        pkText = m_pkLocalisationTable->GetText(eTextResourcesIdx);
    }
    return (pkText != nullptr) ? pkText : CGUILocalisationTable::GetDummyText();
}

bool CGUILocalisationHandler::IsValidID(const TextResource_t& eID) const
{
    return (m_pkLocalisationTable != nullptr) && m_pkLocalisationTable->IsValidID(eID);
}
