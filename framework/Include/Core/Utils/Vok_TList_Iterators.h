// Iterators of the doubly linked list.
//
// Vok_TIterator is a plain node pointer for walks that leave the list alone.
// Vok_TSafeIterator registers itself with its list; the list reports every
// insertion, removal and wholesale change to it, so a walk may remove its own
// element, any other one, or add elements, and then step on.
#ifndef VOK_TLIST_ITERATORS_H
#define VOK_TLIST_ITERATORS_H

#include <cassert>
#include <cstddef>

#include "Vok_Types.h"

template <typename T> struct ListNode;
template <typename T> class Vok_TListDoubleLinked;

template <typename T>
class Vok_TIterator
{
    friend class Vok_TListDoubleLinked<T>;

public:
    typedef ListNode<T> Node;

    Vok_TIterator() : m_pNode(nullptr) {}
    Vok_TIterator(Node* pNode) : m_pNode(pNode) {}
    Vok_TIterator(const Vok_TIterator& kOther) : m_pNode(kOther.m_pNode) {}
    virtual ~Vok_TIterator() {}

    Vok_TIterator& operator=(const Vok_TIterator& kOther)
    {
        m_pNode = kOther.m_pNode;
        return *this;
    }

    Vok_Bool IsValid() const { return m_pNode != nullptr; }

    virtual Vok_Bool IsInsideList() const { return m_pNode != nullptr; }

    Vok_TIterator& operator++()
    {
        if (m_pNode != nullptr)
        {
            m_pNode = m_pNode->m_pkNext;
        }
        return *this;
    }

    Vok_TIterator operator++(int)
    {
        Vok_TIterator kOld(*this);
        ++(*this);
        return kOld;
    }

    Vok_TIterator& operator--()
    {
        if (m_pNode != nullptr)
        {
            m_pNode = m_pNode->m_pkPrevious;
        }
        return *this;
    }

    Vok_Bool operator==(const Vok_TIterator& kOther) const { return m_pNode == kOther.m_pNode; }

    // Without a node there is no element: throws the integer 0.
    T& operator*() const
    {
        if (m_pNode == nullptr)
        {
            throw 0;
        }
        return m_pNode->m_tValue;
    }

protected:
    Node* GetNode() const { return m_pNode; }

    Node* m_pNode;
};

template <typename T>
class Vok_TSafeIterator : public Vok_TIterator<T>
{
    friend class Vok_TListDoubleLinked<T>;

public:
    typedef ListNode<T> Node;

    Vok_TSafeIterator()
        : Vok_TIterator<T>(), m_pList(nullptr), m_pSaveNextNode(nullptr), m_pSavePrevNode(nullptr)
    {
    }

    // The copy stands where the source stands and is registered with the same
    // list. When the list cannot take one more iterator, the copy stays
    // detached and on no node, so that it never outlives a node unnoticed.
    Vok_TSafeIterator(const Vok_TSafeIterator& kOther)
        : Vok_TIterator<T>(kOther), m_pList(nullptr), m_pSaveNextNode(nullptr), m_pSavePrevNode(nullptr)
    {
        SetList(kOther.m_pList);
        m_pSaveNextNode = kOther.m_pSaveNextNode;
        m_pSavePrevNode = kOther.m_pSavePrevNode;
        if (m_pList != kOther.m_pList)
        {
            Clear();
        }
    }

    Vok_TSafeIterator& operator=(const Vok_TSafeIterator& kOther)
    {
        this->m_pNode = kOther.m_pNode;
        SetList(kOther.m_pList);
        m_pSaveNextNode = kOther.m_pSaveNextNode;
        m_pSavePrevNode = kOther.m_pSavePrevNode;
        if (m_pList != kOther.m_pList)
        {
            Clear();
        }
        return *this;
    }

    ~Vok_TSafeIterator() override
    {
        if (m_pList != nullptr)
        {
            Vok_TListDoubleLinked<T>* pList = m_pList;
            m_pList = nullptr;
            pList->UnregisterIterator(this);
        }
    }

    // Steps to the saved next node; from a node the left node becomes the saved
    // previous one. Stepping from a gap (after the node was removed) reaches the
    // removed node's old successor.
    Vok_TSafeIterator& operator++()
    {
        Node* pOld = this->m_pNode;
        this->m_pNode = m_pSaveNextNode;
        if (pOld != nullptr)
        {
            m_pSavePrevNode = pOld;
        }
        if (this->m_pNode != nullptr)
        {
            m_pSaveNextNode = this->m_pNode->m_pkNext;
        }
        return *this;
    }

    Vok_TSafeIterator& operator--()
    {
        Node* pOld = this->m_pNode;
        this->m_pNode = m_pSavePrevNode;
        if (pOld != nullptr)
        {
            m_pSaveNextNode = pOld;
        }
        if (this->m_pNode != nullptr)
        {
            m_pSavePrevNode = this->m_pNode->m_pkPrevious;
        }
        return *this;
    }

    Vok_Bool IsInsideList() const override
    {
        return (this->m_pNode != nullptr) || ((m_pSaveNextNode != nullptr) && (m_pSavePrevNode == nullptr));
    }

    Vok_Bool IsNextValid() const { return m_pSaveNextNode != nullptr; }

    Vok_Bool operator==(const Vok_TSafeIterator& kOther) const
    {
        return (this->m_pNode == kOther.m_pNode) && (m_pSavePrevNode == kOther.m_pSavePrevNode) &&
               (m_pSaveNextNode == kOther.m_pSaveNextNode);
    }

    Vok_Bool operator!=(const Vok_TSafeIterator& kOther) const { return !(*this == kOther); }

    // Binds the iterator to pList: unregisters it from its old list and
    // registers it with pList (null leaves it detached).
    void SetList(Vok_TListDoubleLinked<T>* pList)
    {
        if (pList == m_pList)
        {
            return;
        }
        if (m_pList != nullptr)
        {
            m_pList->UnregisterIterator(this);
            m_pList = nullptr;
        }
        if (pList != nullptr)
        {
            pList->RegisterIterator(this);
        }
    }

private:
    // Applies the list's change report to this iterator; the first rule of
    // the kind that applies ends the update.
    void Update(Node* pkNode, Vok_UByte eUpdate)
    {
        typedef Vok_TListDoubleLinked<T> List;
        switch (eUpdate)
        {
        case List::REMOVED:
            if (pkNode == this->m_pNode)
            {
                this->m_pNode = nullptr;
            }
            else if (pkNode == m_pSaveNextNode)
            {
                assert(m_pSaveNextNode != NULL);
                m_pSaveNextNode = pkNode->m_pkNext;
            }
            else if (pkNode == m_pSavePrevNode)
            {
                assert(m_pSavePrevNode != NULL);
                m_pSavePrevNode = pkNode->m_pkPrevious;
            }
            break;
        case List::ADDED:
            if ((this->m_pNode != nullptr) && (this->m_pNode == pkNode->m_pkNext))
            {
                m_pSavePrevNode = pkNode;
            }
            else if ((this->m_pNode != nullptr) && (this->m_pNode == pkNode->m_pkPrevious))
            {
                m_pSaveNextNode = pkNode;
            }
            else if ((this->m_pNode == nullptr) && (m_pSavePrevNode == pkNode->m_pkPrevious) &&
                     (m_pSaveNextNode == pkNode->m_pkNext))
            {
                this->m_pNode = pkNode;
            }
            break;
        case List::KILL:
            Clear();
            break;
        case List::REVERSE_ORDER:
        {
            Node* pSwap = m_pSaveNextNode;
            m_pSaveNextNode = m_pSavePrevNode;
            m_pSavePrevNode = pSwap;
            break;
        }
        default:
            break;
        }
    }

    void Clear()
    {
        this->m_pNode = nullptr;
        m_pSaveNextNode = nullptr;
        m_pSavePrevNode = nullptr;
    }

    Vok_TListDoubleLinked<T>* m_pList;
    Node* m_pSaveNextNode;
    Node* m_pSavePrevNode;
};

#include "Vok_TList_doubleLinked.h"

#endif
