// Intrusive shared pointer to a NSmartPtr::RefCounted object: the object lives
// as long as some SharedPtr holds it.
#ifndef SHAREDPTR_H
#define SHAREDPTR_H

#include "RefCounted.h"

namespace NSmartPtr
{

template <class C>
class SharedPtr
{
public:
    SharedPtr() : m_RawPtr(nullptr) {}

    SharedPtr(C* rawPtr) : m_RawPtr(rawPtr)
    {
        if (m_RawPtr != nullptr)
        {
            m_RawPtr->AddRef();
        }
    }

    SharedPtr(const SharedPtr& kOther) : m_RawPtr(kOther.m_RawPtr)
    {
        if (m_RawPtr != nullptr)
        {
            m_RawPtr->AddRef();
        }
    }

    ~SharedPtr()
    {
        if (m_RawPtr != nullptr)
        {
            m_RawPtr->Release();
        }
    }

    SharedPtr& operator=(const SharedPtr& kOther)
    {
        Assign(kOther.m_RawPtr);
        return *this;
    }

    template <class C2>
    SharedPtr& operator=(C2* rawPtr)
    {
        Assign(rawPtr);
        return *this;
    }

    // Takes the new reference before releasing the old one, so assigning the
    // held pointer again never deletes the object.
    void Assign(C* rawPtr)
    {
        if (rawPtr != nullptr)
        {
            rawPtr->AddRef();
        }
        if (m_RawPtr != nullptr)
        {
            m_RawPtr->Release();
        }
        m_RawPtr = rawPtr;
    }

    C* operator->() const { return m_RawPtr; }
    C& operator*() const { return *m_RawPtr; }
    bool operator!() const { return m_RawPtr == nullptr; }
    operator bool() const { return m_RawPtr != nullptr; }
    C* RawPtr() const { return m_RawPtr; }

    // Identity of the object held. Without these, two pointers would compare
    // through their truth values and any two non-null ones would be equal.
    bool operator==(const SharedPtr& kOther) const { return m_RawPtr == kOther.m_RawPtr; }
    bool operator!=(const SharedPtr& kOther) const { return m_RawPtr != kOther.m_RawPtr; }

private:
    C* m_RawPtr;
};

} // namespace NSmartPtr

#endif
