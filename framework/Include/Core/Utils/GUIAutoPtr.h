// Scoped owner of one heap object or one heap array, deleted in the matching
// way when the owner goes or is given another pointer. Not copyable.
#ifndef GUIAUTOPTR_H
#define GUIAUTOPTR_H

#include "Vok_Types.h"

template <class T>
class CGUIAutoPtr
{
public:
    typedef T element_type;

    // p may be null; bIsArray says it came from array new.
    CGUIAutoPtr(element_type* p, Vok_Bool bIsArray) : m_ptr(p), m_bIsArray(bIsArray) {}

    ~CGUIAutoPtr() { DestroyPointer(); }

    // Destroys the owned pointer and owns p instead, under the same array flag;
    // the owned pointer itself changes nothing.
    CGUIAutoPtr& operator=(element_type* p)
    {
        if (p != m_ptr)
        {
            DestroyPointer();
            m_ptr = p;
        }
        return *this;
    }

    element_type* get() const { return m_ptr; }
    element_type* operator->() const { return m_ptr; }
    element_type& operator*() const { return *m_ptr; }

private:
    CGUIAutoPtr(const CGUIAutoPtr&);
    CGUIAutoPtr& operator=(const CGUIAutoPtr&);

    void DestroyPointer()
    {
        if (m_bIsArray)
        {
            delete[] m_ptr;
        }
        else
        {
            delete m_ptr;
        }
        m_ptr = nullptr;
    }

    element_type* m_ptr;
    Vok_Bool m_bIsArray;
};

#endif
