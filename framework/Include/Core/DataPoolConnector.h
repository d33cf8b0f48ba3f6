// The link of one object to the data pool. Its subject side tells the bound
// entries of the object's value changes; its observer side receives the
// entries' delivered changes and hands them to the object.
#ifndef DATAPOOLCONNECTOR_H
#define DATAPOOLCONNECTOR_H

#include "GUIObserver.h"
#include "GUISubject.h"

class CGUIObject;
class CDataPoolEntry;

class CDataPoolConnector : public CGUIObserver, public CGUISubject
{
public:
    explicit CDataPoolConnector(CGUIObject* pkParentObject);
    ~CDataPoolConnector() override;

    using CGUIObserver::OnNotification;
    // A delivered change: the owning object's SetValue(entry); nothing without
    // an owner.
    virtual void OnNotification(CDataPoolEntry& kEntry);

    CGUIObject* GetParentObject() const { return m_pkParentObject; }

private:
    CDataPoolConnector(const CDataPoolConnector&);
    CDataPoolConnector& operator=(const CDataPoolConnector&);

    CGUIObject* m_pkParentObject;
};

#endif
