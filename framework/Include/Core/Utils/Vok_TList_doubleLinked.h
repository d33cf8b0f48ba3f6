// The doubly linked list of the whole system. Values are held by value in heap
// nodes; safe iterators registered with the list are told about every change so
// that a walk may change the list it walks. Nothing here is locked.
#ifndef VOK_TLIST_DOUBLELINKED_H
#define VOK_TLIST_DOUBLELINKED_H

#include <cassert>
#include <cstddef>
#include <new>

#include "Vok_Types.h"
#include "Vok_TList_Iterators.h"

template <typename T>
struct ListNode
{
    ListNode() : m_pkNext(nullptr), m_pkPrevious(nullptr), m_tValue() {}
    ~ListNode() {}

    ListNode* m_pkNext;
    ListNode* m_pkPrevious;
    T m_tValue;
};

template <typename T>
class Vok_TListDoubleLinked
{
    friend class Vok_TSafeIterator<T>;

public:
    typedef ListNode<T> Node;
    typedef Vok_TIterator<T> Iterator;
    typedef Vok_TSafeIterator<T> SafeIterator;
    typedef bool (*compare)(T, T);

    // The change kinds reported to safe iterators.
    enum Update_t : Vok_UByte
    {
        REMOVED = 0,
        ADDED = 1,
        KILL = 2,
        REVERSE_ORDER = 3
    };

    Vok_TListDoubleLinked()
        : m_pkFront(nullptr), m_pkLast(nullptr), m_pkIterator(nullptr), m_uiQuantity(0),
          m_ppIterRegister(nullptr), m_uiIterRegisterCnt(0), m_uiIterRegisterSize(0)
    {
    }

    // Carries the values only: no iterators, no cursor position. When memory
    // runs out the copy holds fewer values than the source.
    Vok_TListDoubleLinked(const Vok_TListDoubleLinked& kOther)
        : m_pkFront(nullptr), m_pkLast(nullptr), m_pkIterator(nullptr), m_uiQuantity(0),
          m_ppIterRegister(nullptr), m_uiIterRegisterCnt(0), m_uiIterRegisterSize(0)
    {
        *this = kOther;
    }

    Vok_TListDoubleLinked& operator=(const Vok_TListDoubleLinked& kOther)
    {
        if (&kOther == this)
        {
            return *this;
        }
        RemoveAll();
        for (Node* pNode = kOther.m_pkFront; pNode != nullptr; pNode = pNode->m_pkNext)
        {
            if (!AddAtEnd(pNode->m_tValue))
            {
                break;
            }
        }
        return *this;
    }

    // Frees every node; iterators still registered are left detached and on
    // no node, so their own destruction later touches nothing.
    ~Vok_TListDoubleLinked()
    {
        RemoveAll();
        for (Vok_UInt i = 0; i < m_uiIterRegisterCnt; ++i)
        {
            if (m_ppIterRegister[i] != nullptr)
            {
                m_ppIterRegister[i]->m_pList = nullptr;
            }
        }
        m_uiIterRegisterCnt = 0;
        delete[] m_ppIterRegister;
        m_ppIterRegister = nullptr;
    }

    Vok_UInt GetQuantity() const { return m_uiQuantity; }
    Vok_Bool IsEmpty() const { return m_uiQuantity == 0; }
    Vok_Bool Empty() const { return m_pkFront == nullptr; }

    // The insertions return false, and leave the list as it was, when no node
    // can be allocated.
    Vok_Bool Add(const T& tValue)
    {
        Node* pNew = NewNode(tValue);
        if (pNew == nullptr)
        {
            return false;
        }
        pNew->m_pkNext = m_pkFront;
        if (m_pkFront != nullptr)
        {
            m_pkFront->m_pkPrevious = pNew;
        }
        else
        {
            m_pkLast = pNew;
        }
        m_pkFront = pNew;
        Linked(pNew);
        return true;
    }

    Vok_Bool AddAtEnd(const T& tValue)
    {
        Node* pNew = NewNode(tValue);
        if (pNew == nullptr)
        {
            return false;
        }
        pNew->m_pkPrevious = m_pkLast;
        if (m_pkLast != nullptr)
        {
            m_pkLast->m_pkNext = pNew;
        }
        else
        {
            m_pkFront = pNew;
        }
        m_pkLast = pNew;
        Linked(pNew);
        return true;
    }

    // Inserts before the iterator's node; at the front when it has none.
    Vok_Bool AddBefore(const T& tValue2Add, Iterator& kIter)
    {
        Node* pPos = kIter.GetNode();
        if (pPos == nullptr)
        {
            return Add(tValue2Add);
        }
        Node* pNew = NewNode(tValue2Add);
        if (pNew == nullptr)
        {
            return false;
        }
        pNew->m_pkNext = pPos;
        pNew->m_pkPrevious = pPos->m_pkPrevious;
        if (pPos->m_pkPrevious != nullptr)
        {
            pPos->m_pkPrevious->m_pkNext = pNew;
        }
        else
        {
            m_pkFront = pNew;
        }
        pPos->m_pkPrevious = pNew;
        Linked(pNew);
        return true;
    }

    // Inserts after the iterator's node; at the end when it has none.
    Vok_Bool AddAfter(const T& tValue2Add, Iterator& kIter)
    {
        Node* pPos = kIter.GetNode();
        if (pPos == nullptr)
        {
            return AddAtEnd(tValue2Add);
        }
        Node* pNew = NewNode(tValue2Add);
        if (pNew == nullptr)
        {
            return false;
        }
        pNew->m_pkPrevious = pPos;
        if (pPos->m_pkNext != nullptr)
        {
            pPos->m_pkNext->m_pkPrevious = pNew;
        }
        else
        {
            m_pkLast = pNew;
        }
        pNew->m_pkNext = pPos->m_pkNext;
        pPos->m_pkNext = pNew;
        Linked(pNew);
        return true;
    }

    Vok_Bool AddUnique(const T& tValue)
    {
        if (Contains(tValue))
        {
            return false;
        }
        return Add(tValue);
    }

    Vok_Bool AddUniqueAtEnd(const T& tValue)
    {
        if (Contains(tValue))
        {
            return false;
        }
        return AddAtEnd(tValue);
    }

    Vok_Bool Contains(const T& tValue) const { return FindNode(tValue) != nullptr; }

    // Removes the first element, from the front, equal to tValue.
    Vok_Bool Remove(const T& tValue) { return Remove(FindNode(tValue)); }

    // Removes the iterator's node and leaves the iterator in the gap. An
    // iterator on no node, or one that belongs to another list, removes nothing.
    Vok_Bool Remove(SafeIterator& kIter)
    {
        Node* pNode = kIter.GetNode();
        if ((pNode == nullptr) || (kIter.m_pList != this))
        {
            return false;
        }
        Vok_Bool bRemoved = Remove(pNode);
        kIter.m_pNode = nullptr;
        return bRemoved;
    }

    Vok_Bool RemoveFront(T& rtValue)
    {
        if (m_pkFront == nullptr)
        {
            return false;
        }
        rtValue = m_pkFront->m_tValue;
        return Remove(m_pkFront);
    }

    Vok_Bool RemoveEnd(T& rtValue)
    {
        if (m_pkLast == nullptr)
        {
            return false;
        }
        rtValue = m_pkLast->m_tValue;
        return Remove(m_pkLast);
    }

    // Frees every node, then clears every safe iterator. The internal cursor
    // ends with the nodes, so a GetNext that follows finds nothing.
    void RemoveAll()
    {
        Node* pNode = m_pkFront;
        m_pkIterator = nullptr;
        m_pkFront = nullptr;
        m_pkLast = nullptr;
        m_uiQuantity = 0;
        while (pNode != nullptr)
        {
            Node* pNext = pNode->m_pkNext;
            delete pNode;
            pNode = pNext;
        }
        UpdateIterators(nullptr, KILL);
    }

    // Reorders the nodes (values are not copied): a quick sort or a stable
    // merge sort. comp(a, b) true puts a before b; without comp, a stands before
    // b when it is neither > b nor == b. Safe iterators are cleared afterwards.
    // False when the scratch memory could not be had: the list then holds all
    // its nodes, not (fully) sorted.
    Vok_Bool Sort(Vok_Bool bIsQuicksort, compare comp)
    {
        if (m_uiQuantity < 2)
        {
            return true;
        }
        Node** ppNodes = new (std::nothrow) Node*[m_uiQuantity];
        if (ppNodes == nullptr)
        {
            return false;
        }
        Vok_UInt uiCount = 0;
        for (Node* pNode = m_pkFront; (pNode != nullptr) && (uiCount < m_uiQuantity); pNode = pNode->m_pkNext)
        {
            ppNodes[uiCount++] = pNode;
        }

        Vok_Bool bSorted = true;
        if (bIsQuicksort)
        {
            QuickSort(ppNodes, 0, static_cast<std::ptrdiff_t>(uiCount) - 1, comp);
        }
        else
        {
            bSorted = MergeSort(ppNodes, uiCount, comp);
        }

        m_pkFront = ppNodes[0];
        m_pkFront->m_pkPrevious = nullptr;
        for (Vok_UInt i = 1; i < uiCount; ++i)
        {
            ppNodes[i - 1]->m_pkNext = ppNodes[i];
            ppNodes[i]->m_pkPrevious = ppNodes[i - 1];
        }
        m_pkLast = ppNodes[uiCount - 1];
        m_pkLast->m_pkNext = nullptr;
        delete[] ppNodes;

        UpdateIterators(nullptr, KILL);
        return bSorted;
    }

    // The internal cursor walk. Removing the node the cursor stands on moves the
    // cursor to that node's successor, so the cursor never names a freed node.
    Vok_Bool GetFirst(T& rtValue) const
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

    Vok_Bool GetNext(T& rtValue) const
    {
        if (m_pkIterator == nullptr)
        {
            return false;
        }
        rtValue = m_pkIterator->m_tValue;
        m_pkIterator = m_pkIterator->m_pkNext;
        return true;
    }

    Iterator GetBegin() const { return Iterator(m_pkFront); }
    Iterator GetEnd() const { return Iterator(m_pkLast); }
    Iterator GetFind(const T& tValue) const { return Iterator(FindNode(tValue)); }

    // The node uiPos steps from the front, or no node when the list ends first.
    Iterator GetAt(Vok_UInt uiPos) const { return Iterator(NodeAt(uiPos)); }

    SafeIterator GetBeginSafe() { return MakeSafe(m_pkFront); }
    SafeIterator GetEndSafe() { return MakeSafe(m_pkLast); }
    SafeIterator GetFindSafe(const T& tValue) { return MakeSafe(FindNode(tValue)); }
    SafeIterator GetAtSafe(Vok_UInt uiPos) { return MakeSafe(NodeAt(uiPos)); }

private:
    Node* NewNode(const T& tValue)
    {
        Node* pNew = new (std::nothrow) Node;
        if (pNew != nullptr)
        {
            pNew->m_tValue = tValue;
        }
        return pNew;
    }

    void Linked(Node* pNew)
    {
        ++m_uiQuantity;
        UpdateIterators(pNew, ADDED);
    }

    Node* FindNode(const T& tValue) const
    {
        for (Node* pNode = m_pkFront; pNode != nullptr; pNode = pNode->m_pkNext)
        {
            if (pNode->m_tValue == tValue)
            {
                return pNode;
            }
        }
        return nullptr;
    }

    Node* NodeAt(Vok_UInt uiPos) const
    {
        Node* pNode = m_pkFront;
        for (Vok_UInt i = 0; (i < uiPos) && (pNode != nullptr); ++i)
        {
            pNode = pNode->m_pkNext;
        }
        return pNode;
    }

    // A registered safe iterator on pNode with that node's neighbours saved. A
    // list that cannot register one more iterator gives one on no node.
    SafeIterator MakeSafe(Node* pNode)
    {
        SafeIterator kIter;
        kIter.SetList(this);
        if ((kIter.m_pList == this) && (pNode != nullptr))
        {
            kIter.m_pNode = pNode;
            kIter.m_pSaveNextNode = pNode->m_pkNext;
            kIter.m_pSavePrevNode = pNode->m_pkPrevious;
        }
        return kIter;
    }

    // Unlinks pNode (which must belong to this list), tells the iterators while
    // the node still holds its links, then frees it.
    Vok_Bool Remove(Node* ptNode)
    {
        if ((ptNode == nullptr) || (m_pkFront == nullptr))
        {
            return false;
        }
        if (ptNode == m_pkFront)
        {
            m_pkFront = ptNode->m_pkNext;
            if (m_pkFront != nullptr)
            {
                m_pkFront->m_pkPrevious = nullptr;
            }
            else
            {
                m_pkLast = nullptr;
            }
        }
        else if (ptNode == m_pkLast)
        {
            m_pkLast = ptNode->m_pkPrevious;
            if (m_pkLast != nullptr)
            {
                m_pkLast->m_pkNext = nullptr;
            }
            else
            {
                m_pkFront = nullptr;
            }
        }
        else
        {
            ptNode->m_pkPrevious->m_pkNext = ptNode->m_pkNext;
            ptNode->m_pkNext->m_pkPrevious = ptNode->m_pkPrevious;
        }
        if (m_pkIterator == ptNode)
        {
            m_pkIterator = ptNode->m_pkNext;
        }
        --m_uiQuantity;
        UpdateIterators(ptNode, REMOVED);
        delete ptNode;
        return true;
    }

    // False when the register cannot grow; the iterator then stays detached.
    Vok_Bool RegisterIterator(SafeIterator* pIter)
    {
        if (pIter == nullptr)
        {
            return false;
        }
        if (m_uiIterRegisterSize == m_uiIterRegisterCnt)
        {
            SafeIterator** ppNew = new (std::nothrow) SafeIterator*[m_uiIterRegisterSize + 5];
            if (ppNew == nullptr)
            {
                return false;
            }
            for (Vok_UInt i = 0; i < m_uiIterRegisterCnt; ++i)
            {
                ppNew[i] = m_ppIterRegister[i];
            }
            delete[] m_ppIterRegister;
            m_ppIterRegister = ppNew;
            m_uiIterRegisterSize += 5;
        }
        m_ppIterRegister[m_uiIterRegisterCnt] = pIter;
        ++m_uiIterRegisterCnt;
        if ((pIter->m_pList != nullptr) && (pIter->m_pList != this))
        {
            pIter->m_pList->UnregisterIterator(pIter);
        }
        pIter->m_pList = this;
        return true;
    }

    void UnregisterIterator(SafeIterator* pIter)
    {
        if (pIter == nullptr)
        {
            return;
        }
        for (Vok_UInt i = 0; i < m_uiIterRegisterCnt; ++i)
        {
            if (m_ppIterRegister[i] == pIter)
            {
                if (pIter->m_pList == this)
                {
                    pIter->m_pList = nullptr;
                }
                for (Vok_UInt j = i + 1; j < m_uiIterRegisterCnt; ++j)
                {
                    m_ppIterRegister[j - 1] = m_ppIterRegister[j];
                }
                --m_uiIterRegisterCnt;
                return;
            }
        }
    }

    void UpdateIterators(Node* pkNode, Update_t eUpdate) const
    {
        for (Vok_UInt i = 0; i < m_uiIterRegisterCnt; ++i)
        {
            SafeIterator* pIter = m_ppIterRegister[i];
            assert(m_ppIterRegister[i] != NULL);
            if (pIter == nullptr)
            {
                continue;
            }
            pIter->Update(pkNode, eUpdate);
        }
    }

    // a stands before b.
    static Vok_Bool Before(const T& a, const T& b, compare comp)
    {
        if (comp != nullptr)
        {
            return comp(a, b);
        }
        return !(a > b) && !(a == b);
    }

    // Hoare partition around the middle value. The scans are also held inside
    // [iFirst, iLast], so a comparison that is not a strict order (or values
    // such as NaN that order with nothing) cannot walk off the array.
    static void QuickSort(Node** ppNodes, std::ptrdiff_t iFirst, std::ptrdiff_t iLast, compare comp)
    {
        const T tPivot = ppNodes[(iFirst + iLast) / 2]->m_tValue;
        std::ptrdiff_t i = iFirst;
        std::ptrdiff_t j = iLast;
        while (i <= j)
        {
            if (comp != nullptr)
            {
                while ((i < iLast) && comp(ppNodes[i]->m_tValue, tPivot))
                {
                    ++i;
                }
                while ((j > iFirst) && comp(tPivot, ppNodes[j]->m_tValue))
                {
                    --j;
                }
            }
            else
            {
                while ((i < iLast) && !(ppNodes[i]->m_tValue > tPivot) && !(ppNodes[i]->m_tValue == tPivot))
                {
                    ++i;
                }
                while ((j > iFirst) && (ppNodes[j]->m_tValue > tPivot))
                {
                    --j;
                }
            }
            if (i <= j)
            {
                Node* pSwap = ppNodes[i];
                ppNodes[i] = ppNodes[j];
                ppNodes[j] = pSwap;
                ++i;
                --j;
            }
        }
        if (iFirst < j)
        {
            QuickSort(ppNodes, iFirst, j, comp);
        }
        if (i < iLast)
        {
            QuickSort(ppNodes, i, iLast, comp);
        }
    }

    // Stable: on a tie the left part's element goes first. False when a part
    // array could not be allocated; the array then still holds every node.
    static Vok_Bool MergeSort(Node** ppNodes, Vok_UInt uiCount, compare comp)
    {
        if (uiCount <= 1)
        {
            return true;
        }
        const Vok_UInt uiLeft = uiCount / 2;
        const Vok_UInt uiRight = uiCount - uiLeft;
        Node** ppLeft = new (std::nothrow) Node*[uiLeft];
        Node** ppRight = new (std::nothrow) Node*[uiRight];
        if ((ppLeft == nullptr) || (ppRight == nullptr))
        {
            delete[] ppLeft;
            delete[] ppRight;
            return false;
        }
        for (Vok_UInt i = 0; i < uiLeft; ++i)
        {
            ppLeft[i] = ppNodes[i];
        }
        for (Vok_UInt i = 0; i < uiRight; ++i)
        {
            ppRight[i] = ppNodes[uiLeft + i];
        }
        Vok_Bool bSorted = MergeSort(ppLeft, uiLeft, comp);
        bSorted = MergeSort(ppRight, uiRight, comp) && bSorted;

        Vok_UInt l = 0;
        Vok_UInt r = 0;
        for (Vok_UInt k = 0; k < uiCount; ++k)
        {
            if (l == uiLeft)
            {
                ppNodes[k] = ppRight[r++];
            }
            else if (r == uiRight)
            {
                ppNodes[k] = ppLeft[l++];
            }
            else if (Before(ppRight[r]->m_tValue, ppLeft[l]->m_tValue, comp))
            {
                ppNodes[k] = ppRight[r++];
            }
            else
            {
                ppNodes[k] = ppLeft[l++];
            }
        }
        delete[] ppLeft;
        delete[] ppRight;
        return bSorted;
    }

    Node* m_pkFront;
    Node* m_pkLast;
    mutable Node* m_pkIterator;
    Vok_UInt m_uiQuantity;
    SafeIterator** m_ppIterRegister;
    Vok_UInt m_uiIterRegisterCnt;
    Vok_UInt m_uiIterRegisterSize;
};

#endif
