#include "DataPoolEntry.h"

#include "DataPoolConnector.h"
#include "GUIDataPool.h"
#include "GUITrace.h"
#include "Vok_String.h"

#include <cstdint>
#include <new>

CDataPoolEntry::CDataPoolEntry()
    : m_uiMaxX(1), m_uiMaxY(1), m_kValue(1), m_eDataID(DUMMY_DATAPOOLRESOURCE), m_pDataPoolCallback(nullptr)
{
}

CDataPoolEntry::~CDataPoolEntry()
{
}

const CGUIValue& CDataPoolEntry::Get(unsigned int uiX, unsigned int uiY) const
{
    // Computed wide, so that a large row cannot wrap round onto a cell inside.
    const uint64_t ulIndex = static_cast<uint64_t>(uiX) + static_cast<uint64_t>(uiY) * m_uiMaxX;
    if (ulIndex < m_kValue.GetQuantity())
    {
        return m_kValue[static_cast<Vok_UInt>(ulIndex)];
    }
    return m_kValue[0];
}

void CDataPoolEntry::Set(const CGUIValue& kValue, unsigned int uiX, unsigned int uiY)
{
    const CGUIValue kOld(Get(uiX, uiY));
    const bool bChanged = (kValue.GetType() != kOld.GetType()) || (kValue != kOld);
    const uint64_t ulIndex = static_cast<uint64_t>(uiX) + static_cast<uint64_t>(uiY) * m_uiMaxX;
    if (bChanged && (ulIndex < m_kValue.GetQuantity()))
    {
        m_kValue[static_cast<Vok_UInt>(ulIndex)] = kValue;
        CGUIDataPool::AddToNotificationQueue(*this);
    }
}

CDataPoolEntry& CDataPoolEntry::operator=(const CDataPoolEntry& rkOther)
{
    if (this == &rkOther)
    {
        return *this;
    }
    m_eDataID = rkOther.m_eDataID;
    m_pDataPoolCallback = rkOther.m_pDataPoolCallback;

    // Bound to the same connectors in both directions as the source.
    for (ObserverList::Iterator kIter = rkOther.GetObserverList().GetBegin(); kIter.IsValid(); ++kIter)
    {
        AddObserver(*kIter);
    }
    for (SubjectList::Iterator kIter = rkOther.GetSubjectList().GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->AddObserver(this);
    }
    return *this;
}

void CDataPoolEntry::OnNotification(const CGUIValue& kObservedValue, const CGUIObject*, Vok_UInt uiX, Vok_UInt uiY)
{
    CGUIDataPool::SetEntryFromObject(*this, kObservedValue, uiX, uiY);
}

void CDataPoolEntry::SetQuantity(unsigned int uiMaxX, unsigned int uiMaxY, const bool& bPreserve)
{
    if ((uiMaxX == 0) || (uiMaxY == 0))
    {
        CGUITrace::Log("ERROR: ", "DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. \n",
                       "framework/Source/Core/DataPoolEntry", Vok_String(__LINE__));
        return;
    }
    if ((uiMaxX == m_uiMaxX) && (uiMaxY == m_uiMaxY))
    {
        return;
    }
    const uint64_t ulCells = static_cast<uint64_t>(uiMaxX) * uiMaxY;
    CGUIValue* akNew = (ulCells > 0xFFFFFFFFu) ? nullptr : new (std::nothrow) CGUIValue[static_cast<Vok_UInt>(ulCells)];
    // A kept cell whose text the heap could not copy would be left empty: the
    // new cells are dropped then, as a matrix the heap cannot hold is.
    const unsigned uiRefusedBefore = Vok_String::GetFailedBuffers();
    if ((akNew != nullptr) && bPreserve)
    {
        const unsigned int uiKeepX = (uiMaxX < m_uiMaxX) ? uiMaxX : m_uiMaxX;
        const unsigned int uiKeepY = (uiMaxY < m_uiMaxY) ? uiMaxY : m_uiMaxY;
        for (unsigned int y = 0; y < uiKeepY; ++y)
        {
            for (unsigned int x = 0; x < uiKeepX; ++x)
            {
                akNew[x + y * uiMaxX] = m_kValue[x + y * m_uiMaxX];
            }
        }
    }
    if ((akNew == nullptr) || (Vok_String::GetFailedBuffers() != uiRefusedBefore))
    {
        delete[] akNew;
        CGUITrace::Log("ERROR: ",
                       Vok_String("DataPoolEntry::SetMaxSize: No memory for ") + Vok_String(uiMaxX) + "/" +
                           Vok_String(uiMaxY) + ". Ignored. \n",
                       "framework/Source/Core/DataPoolEntry", Vok_String(__LINE__));
        return;
    }
    // The new cells are handed over as they are: a second allocation, after
    // the old cells were freed, could leave the entry without any.
    m_kValue.AssignBuffer(akNew, static_cast<Vok_UInt>(ulCells));
    m_uiMaxX = uiMaxX;
    m_uiMaxY = uiMaxY;
}

void CDataPoolEntry::NotifyDataPoolConnectors()
{
    // A connector may be unbound or deleted by the object it calls: walk a copy
    // of the list and call only connectors that are still bound.
    const ObserverList kObservers(GetObserverList());
    for (ObserverList::Iterator kIter = kObservers.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIObserver* pkObserver = *kIter;
        if (!GetObserverList().Contains(pkObserver))
        {
            continue;
        }
        CDataPoolConnector* pkConnector = dynamic_cast<CDataPoolConnector*>(pkObserver);
        if (pkConnector != nullptr)
        {
            pkConnector->OnNotification(*this);
        }
    }
    if (m_pDataPoolCallback != nullptr)
    {
        m_pDataPoolCallback(*this);
    }
}
