// A singly linked list with an internal cursor and no iterators. Values are
// passed and held by value.
#ifndef VOK_TLIST_H
#define VOK_TLIST_H

#include <new>

#include "Vok_Types.h"

template <typename T>
class Vok_TList
{
public:
    Vok_TList() : m_uiQuantity(0), m_pkFront(nullptr), m_pkIterator(nullptr) {}
    ~Vok_TList() { RemoveAll(); }

    unsigned int GetQuantity() const { return m_uiQuantity; }

    // Links a new node in at the front. False, with the list unchanged, when no
    // node can be allocated.
    Vok_Bool Add(T tValue)
    {
        Node* pNew = new (std::nothrow) Node(tValue, m_pkFront);
        if (pNew == nullptr)
        {
            return false;
        }
        m_pkFront = pNew;
        ++m_uiQuantity;
        return true;
    }

    // False when an equal value is already present (or no node can be had).
    Vok_Bool AddUnique(T tValue)
    {
        for (Node* pNode = m_pkFront; pNode != nullptr; pNode = pNode->m_pkNext)
        {
            if (pNode->m_tValue == tValue)
            {
                return false;
            }
        }
        return Add(tValue);
    }

    // Removes the first node, from the front, whose value equals tValue.
    Vok_Bool Remove(T tValue)
    {
        Node* pPrevious = nullptr;
        for (Node* pNode = m_pkFront; pNode != nullptr; pNode = pNode->m_pkNext)
        {
            if (pNode->m_tValue == tValue)
            {
                if (pPrevious != nullptr)
                {
                    pPrevious->m_pkNext = pNode->m_pkNext;
                }
                else
                {
                    m_pkFront = pNode->m_pkNext;
                }
                if (m_pkIterator == pNode)
                {
                    m_pkIterator = pNode->m_pkNext;
                }
                pNode->m_pkNext = nullptr;
                delete pNode;
                --m_uiQuantity;
                return true;
            }
            pPrevious = pNode;
        }
        return false;
    }

    // Deletes the nodes one by one (each unlinked first, so no chain of
    // destructors builds up).
    void RemoveAll()
    {
        m_pkIterator = m_pkFront;
        while (m_pkIterator != nullptr)
        {
            Node* pNext = m_pkIterator->m_pkNext;
            m_pkIterator->m_pkNext = nullptr;
            delete m_pkIterator;
            m_pkIterator = pNext;
        }
        m_pkFront = nullptr;
        m_uiQuantity = 0;
    }

    Vok_Bool GetFirst(T& rtValue)
    {
        if (m_pkFront == nullptr)
        {
            m_pkIterator = nullptr;
            return false;
        }
        rtValue = m_pkFront->m_tValue;
        m_pkIterator = m_pkFront->m_pkNext;
        return true;
    }

    Vok_Bool GetNext(T& rtValue)
    {
        if (m_pkIterator == nullptr)
        {
            return false;
        }
        rtValue = m_pkIterator->m_tValue;
        m_pkIterator = m_pkIterator->m_pkNext;
        return true;
    }

private:
    class Node
    {
    public:
        Node(T tValue, Node* pkNext) : m_tValue(tValue), m_pkNext(pkNext) {}
        // Destroying a node destroys the chain behind it.
        ~Node() { delete m_pkNext; }

        T m_tValue;
        Node* m_pkNext;
    };

    Vok_TList(const Vok_TList&);
    Vok_TList& operator=(const Vok_TList&);

    unsigned int m_uiQuantity;
    Node* m_pkFront;
    Node* m_pkIterator;
};

#endif
