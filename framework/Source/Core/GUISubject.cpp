#include "GUISubject.h"

#include "GUIObserver.h"
#include "GUITrace.h"
#include "Vok_String.h"

CGUISubject::~CGUISubject()
{
    ClearObservers();
}

void CGUISubject::AddObserver(CGUIObserver* pObserver)
{
    if (pObserver == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUISubject::AddObserver: Trying to add NULL pointer.\n",
                       "framework/Source/Core/GUISubject", Vok_String(__LINE__));
        return;
    }
    // Both sides hold the registration or neither does: a side the heap
    // could not record would keep a pointer to the other after it is gone.
    const bool bListed = m_pObserverList.Contains(pObserver);
    if (!bListed && !m_pObserverList.AddAtEnd(pObserver))
    {
        return;
    }
    pObserver->AddSubject(this);
    if (!bListed && !pObserver->GetSubjectList().Contains(this))
    {
        m_pObserverList.Remove(pObserver);
    }
}

void CGUISubject::RemoveObserver(CGUIObserver* pObserver)
{
    if (pObserver == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUISubject::RemoveObserver: Trying to remove NULL pointer.\n",
                       "framework/Source/Core/GUISubject", Vok_String(__LINE__));
        return;
    }
    m_pObserverList.Remove(pObserver);
    pObserver->RemoveSubject(this);
}

void CGUISubject::ClearObservers()
{
    // The observers drop this subject, each taken off the front of the list:
    // a walk with a safe iterator needs memory, and a subject that goes on an
    // exhausted heap must still leave no observer a pointer to it. An
    // auto-deleting observer whose last subject this was deletes itself.
    CGUIObserver* pkObserver = nullptr;
    while (m_pObserverList.RemoveFront(pkObserver))
    {
        pkObserver->RemoveSubject(this);
    }
}

// Each walk uses a safe iterator: an observer may remove itself or others (or be
// destroyed) while it is notified, and the walk goes on with the next observer
// still in the list.

void CGUISubject::NotifyObservers()
{
    for (ObserverList::SafeIterator kIter = m_pObserverList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObserver* pkObserver = *kIter;
        pkObserver->OnNotification();
    }
}

void CGUISubject::NotifyObservers(const Vok_String& kMessage)
{
    for (ObserverList::SafeIterator kIter = m_pObserverList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObserver* pkObserver = *kIter;
        pkObserver->OnNotification(kMessage);
    }
}

void CGUISubject::NotifyObservers(const CGUIObject* pkUpdatedObject)
{
    for (ObserverList::SafeIterator kIter = m_pObserverList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObserver* pkObserver = *kIter;
        pkObserver->OnNotification(pkUpdatedObject);
    }
}

void CGUISubject::NotifyObservers(const CGUIValue& kObservedValue, const CGUIObject* pkUpdatedObject,
                                  Vok_UInt uiX, Vok_UInt uiY)
{
    for (ObserverList::SafeIterator kIter = m_pObserverList.GetBeginSafe(); kIter.IsValid(); ++kIter)
    {
        CGUIObserver* pkObserver = *kIter;
        pkObserver->OnNotification(kObservedValue, pkUpdatedObject, uiX, uiY);
    }
}

void CGUISubject::NotifyOfObserverDestruction(CGUIObserver* pObserver)
{
    m_pObserverList.Remove(pObserver);
}
