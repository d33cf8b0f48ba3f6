// A stack on a Vok_TArray; the capacity grows in steps of 5 and never shrinks.
// The elements (pointers in every use) are not deleted with the stack.
#ifndef VOK_TARRAYSTACK_H
#define VOK_TARRAYSTACK_H

#include "GUIException.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

template <typename T>
class Vok_TArrayStack
{
public:
    Vok_TArrayStack() : m_aElements(), m_uiStackPointer(0), m_uiResizeBy(5) {}
    ~Vok_TArrayStack() {}

    Vok_Bool IsEmpty() const { return m_uiStackPointer == 0; }

    // False, with the stack unchanged, when the capacity cannot grow.
    Vok_Bool Push(const T& e)
    {
        if (m_uiStackPointer >= m_aElements.GetQuantity())
        {
            if (!m_aElements.SetQuantity(m_aElements.GetQuantity() + m_uiResizeBy, true))
            {
                return false;
            }
        }
        m_aElements[m_uiStackPointer] = e;
        ++m_uiStackPointer;
        return true;
    }

    // Removes the top and returns it. Throws CGUIStackUnderflowException when
    // the stack is empty.
    T& Pop()
    {
        if (m_uiStackPointer == 0)
        {
            throw CGUIStackUnderflowException();
        }
        --m_uiStackPointer;
        return m_aElements[m_uiStackPointer];
    }

    // Throws CGUIStackUnderflowException when the stack is empty.
    T& Top() const
    {
        if (m_uiStackPointer == 0)
        {
            throw CGUIStackUnderflowException();
        }
        return m_aElements[m_uiStackPointer - 1];
    }

private:
    Vok_TArrayStack(const Vok_TArrayStack&);
    Vok_TArrayStack& operator=(const Vok_TArrayStack&);

    Vok_TArray<T> m_aElements;
    Vok_UInt m_uiStackPointer;
    const Vok_UInt m_uiResizeBy;
};

#endif
