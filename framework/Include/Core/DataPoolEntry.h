// One entry of the data pool: a matrix of values (one cell by default) with
// the connectors of the objects bound to it. The entry observes its connectors
// (an object's value change is written back into the entry) and they observe
// it (a delivered change is shown by the objects).
#ifndef DATAPOOLENTRY_H
#define DATAPOOLENTRY_H

#include "GUIDataPoolResource.h"
#include "GUIObserver.h"
#include "GUISubject.h"
#include "GUIValue.h"
#include "Vok_TArray.h"

class CDataPoolEntry;

typedef void (*DataPoolCallback)(CDataPoolEntry& kEntry);

class CDataPoolEntry : public CGUIObserver, public CGUISubject
{
public:
    CDataPoolEntry();
    ~CDataPoolEntry() override;

    // Cell (uiX, uiY); the first cell when it lies outside the matrix.
    virtual const CGUIValue& Get(unsigned int uiX = 0, unsigned int uiY = 0) const;
    // Stores a value that differs (in type or value) from the cell's and queues
    // the entry for delivery; a cell outside the matrix changes nothing.
    virtual void Set(const CGUIValue& kValue, unsigned int uiX = 0, unsigned int uiY = 0);
    // Copies the ID and the callback and binds the target to the same
    // connectors as the source.
    virtual CDataPoolEntry& operator=(const CDataPoolEntry& rkOther);

    // An object's value change: stored into the cell under the data pool's
    // lock.
    void OnNotification(const CGUIValue& kObservedValue, const CGUIObject* pkUpdatedObject,
                                Vok_UInt uiX, Vok_UInt uiY) override;
    using CGUIObserver::OnNotification;

    // Resizes the matrix to uiMaxX columns by uiMaxY rows; with bPreserve the
    // overlapping cells keep their values, all others become default values.
    // A size of 0, or a matrix the heap cannot hold with every kept text,
    // logs an ERROR and changes nothing. Queues no notification.
    void SetQuantity(unsigned int uiMaxX, unsigned int uiMaxY, const bool& bPreserve);
    void GetQuantity(unsigned int& uiMaxX, unsigned int& uiMaxY) const
    {
        uiMaxX = m_uiMaxX;
        uiMaxY = m_uiMaxY;
    }

    // Calls every bound connector, in the order they were bound, then the
    // callback.
    void NotifyDataPoolConnectors();

    // False for an entry made without the memory for its first cell.
    bool HasCells() const { return m_kValue.GetQuantity() != 0; }
    DataPoolResource_t GetID() const { return m_eDataID; }
    void SetID(DataPoolResource_t eDataID) { m_eDataID = eDataID; }
    void SetCallback(DataPoolCallback pCallback) { m_pDataPoolCallback = pCallback; }

private:
    CDataPoolEntry(const CDataPoolEntry&);

    unsigned int m_uiMaxX;
    unsigned int m_uiMaxY;
    Vok_TArray<CGUIValue> m_kValue;
    DataPoolResource_t m_eDataID;
    DataPoolCallback m_pDataPoolCallback;
};

#endif
