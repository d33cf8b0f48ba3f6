// Reference-counting pointer that owns an object through a shared holder: every
// copy shares the holder, and the last copy to go deletes the holder and with it
// the object. The count changes only through Vok_Atomic_sem (RefCounted).
#ifndef GUIREFCNTPTR_H
#define GUIREFCNTPTR_H

#include "RefCounted.h"

namespace NSmartPtr
{

template <class T>
class CGUIRefCntPtr
{
public:
    // The holder: owns the object and deletes it with itself.
    class Holder : public RefCounted
    {
    public:
        explicit Holder(T* ptr) : m_ptr(ptr) {}
        ~Holder() override
        {
            delete m_ptr;
            m_ptr = nullptr;
        }

        T* m_ptr;

    private:
        Holder(const Holder&);
        Holder& operator=(const Holder&);
    };

    // A new holder owning ptr (also null), counted once.
    CGUIRefCntPtr(T* ptr = nullptr) : m_h(new Holder(ptr)) { m_h->AddRef(); }

    CGUIRefCntPtr(const CGUIRefCntPtr& kOther) : m_h(kOther.m_h) { m_h->AddRef(); }

    // Counts the other holder up before its own down, so that self-assignment
    // and assignment between copies of one holder are safe.
    CGUIRefCntPtr& operator=(const CGUIRefCntPtr& kOther)
    {
        Holder* pkOther = kOther.m_h;
        pkOther->AddRef();
        m_h->Release();
        m_h = pkOther;
        return *this;
    }

    ~CGUIRefCntPtr() { m_h->Release(); }

    T* Get() const { return m_h->m_ptr; }
    T* operator->() const { return m_h->m_ptr; }
    T& operator*() const { return *m_h->m_ptr; }

    bool operator==(const T* pkOther) const { return m_h->m_ptr == pkOther; }
    bool operator!=(const T* pkOther) const { return m_h->m_ptr != pkOther; }

private:
    Holder* m_h;
};

} // namespace NSmartPtr

#endif
