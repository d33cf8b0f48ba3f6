// A heap array with an explicit element count, resized on demand. It owns its
// storage and its elements and is not copyable.
#ifndef VOK_TARRAY_H
#define VOK_TARRAY_H

#include <new>
#include <type_traits>

#include "Vok_Memory.h"
#include "Vok_Types.h"

template <typename T>
class Vok_TArray
{
public:
    // A non-zero quantity allocates that many elements (class elements
    // default-constructed, plain ones unset). When the memory cannot be had the
    // array starts empty.
    Vok_TArray(Vok_UInt uiQuantity = 0) : m_uiQuantity(0), m_atArray(nullptr)
    {
        if (uiQuantity > 0)
        {
            m_atArray = new (std::nothrow) T[uiQuantity];
            if (m_atArray != nullptr)
            {
                m_uiQuantity = uiQuantity;
            }
        }
    }

    ~Vok_TArray() { delete[] m_atArray; }

    // Callers keep uiIndex below the quantity. An index at or beyond it never
    // reaches outside the storage: it gives a scratch element, freshly
    // default-initialised on every such access, and writes to it are lost.
    T& operator[](Vok_UInt uiIndex) const
    {
        if (uiIndex < m_uiQuantity)
        {
            return m_atArray[uiIndex];
        }
        return OutOfRange();
    }

    T* GetArray() const { return m_atArray; }
    Vok_UInt GetQuantity() const { return m_uiQuantity; }

    // Resizes to uiNewQuantity. With bCopy the first min(old, new) elements are
    // kept: bytewise for element types that may be moved that way, by element
    // assignment for the others; elements that cannot be assigned (nested
    // arrays) are never kept, their owners carry the contents over. False, with
    // the array unchanged, when the new storage cannot be allocated.
    Vok_Bool SetQuantity(Vok_UInt uiNewQuantity, Vok_Bool bCopy)
    {
        if (uiNewQuantity == m_uiQuantity)
        {
            return true;
        }
        if (uiNewQuantity == 0)
        {
            delete[] m_atArray;
            m_atArray = nullptr;
            m_uiQuantity = 0;
            return true;
        }
        T* atNew = new (std::nothrow) T[uiNewQuantity];
        if (atNew == nullptr)
        {
            return false;
        }
        if (bCopy && (m_atArray != nullptr))
        {
            const Vok_UInt uiKeep = (m_uiQuantity < uiNewQuantity) ? m_uiQuantity : uiNewQuantity;
            if constexpr (std::is_trivially_copyable<T>::value)
            {
                Vok_Memcpy(atNew, m_atArray, static_cast<size_t>(uiKeep) * sizeof(T));
            }
            else if constexpr (std::is_copy_assignable<T>::value)
            {
                for (Vok_UInt i = 0; i < uiKeep; ++i)
                {
                    atNew[i] = m_atArray[i];
                }
            }
        }
        delete[] m_atArray;
        m_atArray = atNew;
        m_uiQuantity = uiNewQuantity;
        return true;
    }

    // Appends one element. False, with the array unchanged, when it cannot grow.
    Vok_Bool AddElement(const T& rkElement, Vok_Bool bCopy)
    {
        if (!SetQuantity(m_uiQuantity + 1, bCopy))
        {
            return false;
        }
        m_atArray[m_uiQuantity - 1] = rkElement;
        return true;
    }

    // Takes ownership of atBuffer (from array new) with uiQuantity elements. A
    // null buffer gives uiQuantity fresh elements instead (none when that
    // memory cannot be had). The old storage is freed in every case.
    void AssignBuffer(T* atBuffer, Vok_UInt uiQuantity)
    {
        delete[] m_atArray;
        m_atArray = nullptr;
        m_uiQuantity = 0;
        if (atBuffer != nullptr)
        {
            m_atArray = atBuffer;
            m_uiQuantity = uiQuantity;
        }
        else if (uiQuantity > 0)
        {
            m_atArray = new (std::nothrow) T[uiQuantity];
            if (m_atArray != nullptr)
            {
                m_uiQuantity = uiQuantity;
            }
        }
    }

private:
    Vok_TArray(const Vok_TArray&);
    Vok_TArray& operator=(const Vok_TArray&);

    static T& OutOfRange()
    {
        static T s_tScratch;
        s_tScratch.~T();
        ::new (static_cast<void*>(&s_tScratch)) T();
        return s_tScratch;
    }

    Vok_UInt m_uiQuantity;
    T* m_atArray;
};

#endif
