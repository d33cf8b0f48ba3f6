// Observer side of the kernel's notification mechanism. An observer keeps the
// subjects it is attached to, so that whichever side is destroyed first unhooks
// itself from the other.
#ifndef GUIOBSERVER_H
#define GUIOBSERVER_H

#include "Vok_Types.h"
#include "Vok_TList_doubleLinked.h"

class CGUISubject;
class CGUIObject;
class CGUIValue;
class Vok_String;

class CGUIObserver
{
    friend class CGUISubject;

public:
    typedef Vok_TListDoubleLinked<CGUISubject*> SubjectList;

    CGUIObserver() : m_bAutoDelete(false) {}
    // Every subject drops this observer (without calling it back).
    virtual ~CGUIObserver();

    virtual void OnNotification() {}
    virtual void OnNotification(const Vok_String& kMessage) { (void)kMessage; }
    virtual void OnNotification(const CGUIObject* pkUpdatedObject) { (void)pkUpdatedObject; }
    virtual void OnNotification(const CGUIValue& kObservedValue, const CGUIObject* pkUpdatedObject,
                                Vok_UInt uiX, Vok_UInt uiY)
    {
        (void)kObservedValue;
        (void)pkUpdatedObject;
        (void)uiX;
        (void)uiY;
    }

    // When set, the observer deletes itself as soon as a removal leaves it
    // without any subject.
    void SetAutoDelete(bool bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    bool GetAutoDelete() const { return m_bAutoDelete; }

    const SubjectList& GetSubjectList() const { return m_kSubjectList; }

protected:
    virtual void RemoveSubject(CGUISubject* pSubjectToRemove);
    virtual void AddSubject(CGUISubject* pSubjectToAdd);

private:
    CGUIObserver(const CGUIObserver&);
    CGUIObserver& operator=(const CGUIObserver&);

    SubjectList m_kSubjectList;
    bool m_bAutoDelete;
};

#endif
