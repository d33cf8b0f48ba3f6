// Reference-counting pointer that owns an object through a shared holder: every
// copy shares the holder, and the last copy to go deletes the holder and with it
// the object. The count changes only through Vok_Atomic_sem (RefCounted).
#ifndef GUIREFCNTPTR_H
#define GUIREFCNTPTR_H

#include <new>

#include "GUIException.h"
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

    // A new holder owning ptr, counted once. A pointer to nothing has no
    // holder, so making, copying, emptying and dropping one takes no memory.
    // When the heap cannot hold the holder, ptr is deleted (nothing else owns
    // it) and CGUIException is thrown.
    CGUIRefCntPtr(T* ptr = nullptr) : m_h(MakeHolder(ptr)) {}

    CGUIRefCntPtr(const CGUIRefCntPtr& kOther) : m_h(kOther.m_h) { AddRef(m_h); }

    // Counts the other holder up before its own down, so that self-assignment
    // and assignment between copies of one holder are safe.
    CGUIRefCntPtr& operator=(const CGUIRefCntPtr& kOther)
    {
        Holder* pkOther = kOther.m_h;
        AddRef(pkOther);
        Release(m_h);
        m_h = pkOther;
        return *this;
    }

    ~CGUIRefCntPtr() { Release(m_h); }

    T* Get() const { return (m_h != nullptr) ? m_h->m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const T* pkOther) const { return Get() == pkOther; }
    bool operator!=(const T* pkOther) const { return Get() != pkOther; }

private:
    static Holder* MakeHolder(T* ptr)
    {
        if (ptr == nullptr)
        {
            return nullptr;
        }
        Holder* pkHolder = new (std::nothrow) Holder(ptr);
        if (pkHolder == nullptr)
        {
            delete ptr;
            throw CGUIException();
        }
        pkHolder->AddRef();
        return pkHolder;
    }
    static void AddRef(Holder* pkHolder)
    {
        if (pkHolder != nullptr)
        {
            pkHolder->AddRef();
        }
    }
    static void Release(Holder* pkHolder)
    {
        if (pkHolder != nullptr)
        {
            pkHolder->Release();
        }
    }

    Holder* m_h;
};

} // namespace NSmartPtr

#endif
