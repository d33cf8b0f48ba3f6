#include "GUIObserver.h"

#include "GUISubject.h"

CGUIObserver::~CGUIObserver()
{
    for (SubjectList::Iterator kIter = m_kSubjectList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->NotifyOfObserverDestruction(this);
    }
    m_kSubjectList.RemoveAll();
}

void CGUIObserver::AddSubject(CGUISubject* pSubjectToAdd)
{
    m_kSubjectList.AddUniqueAtEnd(pSubjectToAdd);
}

void CGUIObserver::RemoveSubject(CGUISubject* pSubjectToRemove)
{
    // Only the removal of a subject this observer really had can leave it
    // without subjects; a stray removal never deletes it.
    const bool bRemoved = m_kSubjectList.Remove(pSubjectToRemove);
    if (bRemoved && m_bAutoDelete && m_kSubjectList.IsEmpty())
    {
        delete this;
    }
}
