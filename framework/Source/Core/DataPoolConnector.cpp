/*
 * Passes a changed data pool entry to the parent GUI object given at construction, which takes its
 * value; with a null parent nothing happens.
 */
#include "DataPoolConnector.h"

#include "DataPoolEntry.h"
#include "GUIObject.h"

CDataPoolConnector::CDataPoolConnector(CGUIObject* pkParentObject) : m_pkParentObject(pkParentObject)
{
}

CDataPoolConnector::~CDataPoolConnector()
{
}

void CDataPoolConnector::OnNotification(CDataPoolEntry& kEntry)
{
    if (m_pkParentObject != nullptr)
    {
        m_pkParentObject->SetValue(kEntry);
    }
}
