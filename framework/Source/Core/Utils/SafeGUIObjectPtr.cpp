/*
 * Keeps GUI object pointers that turn null when their object is destroyed. Each constructor here
 * adds the instance to one static list and the destructor takes it out. NotifyOfDestruction walks
 * that list and clears every entry that still points at the destroyed object.
 */
#include "SafeGUIObjectPtr.h"

CSafeGUIObjectPtr::SafePtrList CSafeGUIObjectPtr::ms_kSafeGUIObjectPointerList;

CSafeGUIObjectPtr::CSafeGUIObjectPtr() : m_ptr(nullptr)
{
    ms_kSafeGUIObjectPointerList.AddAtEnd(this);
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(CGUIObject* pkObject) : m_ptr(pkObject)
{
    ms_kSafeGUIObjectPointerList.AddAtEnd(this);
}

CSafeGUIObjectPtr::CSafeGUIObjectPtr(const CSafeGUIObjectPtr& rkOther) : m_ptr(rkOther.m_ptr)
{
    ms_kSafeGUIObjectPointerList.AddAtEnd(this);
}

CSafeGUIObjectPtr::~CSafeGUIObjectPtr()
{
    m_ptr = nullptr;
    ms_kSafeGUIObjectPointerList.Remove(this);
}

// Only the target changes: the instance is already in the list from its constructor, so assignment
// adds no entry.
CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(CGUIObject* pkObject)
{
    m_ptr = pkObject;
    return *this;
}

CSafeGUIObjectPtr& CSafeGUIObjectPtr::operator=(const CSafeGUIObjectPtr& rkOther)
{
    m_ptr = rkOther.m_ptr;
    return *this;
}

void CSafeGUIObjectPtr::NotifyOfDestruction(const CGUIObject* pObject)
{
    // Several pointers to the same object are all cleared; pointers to other objects are left as
    // they are.
    for (Vok_TIterator<CSafeGUIObjectPtr*> kIter = ms_kSafeGUIObjectPointerList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter)->m_ptr == pObject)
        {
            (*kIter)->m_ptr = nullptr;
        }
    }
}
