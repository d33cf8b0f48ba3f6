// A pointer to an object of the tree that becomes null when the object is
// destroyed: every live safe pointer stands in a class-wide register, which the
// object's destructor has cleared through NotifyOfDestruction.
#ifndef SAFEGUIOBJECTPTR_H
#define SAFEGUIOBJECTPTR_H

#include "Vok_TList_doubleLinked.h"

class CGUIObject;

class CSafeGUIObjectPtr
{
public:
    CSafeGUIObjectPtr();
    CSafeGUIObjectPtr(CGUIObject* pkObject);
    CSafeGUIObjectPtr(const CSafeGUIObjectPtr& rkOther);
    ~CSafeGUIObjectPtr();

    CSafeGUIObjectPtr& operator=(CGUIObject* pkObject);
    CSafeGUIObjectPtr& operator=(const CSafeGUIObjectPtr& rkOther);

    CGUIObject* get() const { return m_ptr; }
    operator CGUIObject*() const { return m_ptr; }
    CGUIObject& operator*() const { return *m_ptr; }
    CGUIObject* operator->() const { return m_ptr; }
    void Reset() { m_ptr = nullptr; }

    // Nulls every safe pointer to the object.
    static void NotifyOfDestruction(const CGUIObject* pObject);

private:
    typedef Vok_TListDoubleLinked<CSafeGUIObjectPtr*> SafePtrList;

    CGUIObject* m_ptr;

    static SafePtrList ms_kSafeGUIObjectPointerList;
};

#endif
