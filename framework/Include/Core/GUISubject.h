// Subject side of the kernel's notification mechanism: a list of observers, each
// at most once, called front to back by the NotifyObservers overloads.
#ifndef GUISUBJECT_H
#define GUISUBJECT_H

#include "Vok_Types.h"
#include "Vok_TList_doubleLinked.h"

class CGUIObserver;
class CGUIObject;
class CGUIValue;
class Vok_String;

class CGUISubject
{
    friend class CGUIObserver;

public:
    typedef Vok_TListDoubleLinked<CGUIObserver*> ObserverList;

    CGUISubject() {}
    // Detaches every observer (an auto-deleting observer may delete itself).
    virtual ~CGUISubject();

    void AddObserver(CGUIObserver* pObserver);
    void RemoveObserver(CGUIObserver* pObserver);
    void ClearObservers();

    void NotifyObservers();
    void NotifyObservers(const Vok_String& kMessage);
    void NotifyObservers(const CGUIObject* pkUpdatedObject);
    void NotifyObservers(const CGUIValue& kObservedValue, const CGUIObject* pkUpdatedObject,
                         Vok_UInt uiX, Vok_UInt uiY);

    const ObserverList& GetObserverList() const { return m_pObserverList; }

private:
    CGUISubject(const CGUISubject&);
    CGUISubject& operator=(const CGUISubject&);

    // Called by a dying observer: drops it without calling it back.
    void NotifyOfObserverDestruction(CGUIObserver* pObserver);

    ObserverList m_pObserverList;
};

#endif
