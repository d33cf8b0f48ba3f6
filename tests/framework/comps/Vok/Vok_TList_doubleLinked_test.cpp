/*
 * Tests Vok_TListDoubleLinked: inserting at either end or beside an iterator, unique inserts,
 * searches, removals, both sort algorithms and the internal GetFirst/GetNext cursor. Most cases
 * cover SafeIterator, which the list registers so that it moves into a gap when its node is
 * removed and keeps saved neighbours for the next ++ or --. Inserting into that gap puts the
 * iterator on the new node. RemoveAll and Sort clear the iterator, and destroying the list
 * detaches it. Every list is read back through Values, which cross-checks the forward chain
 * against the back links and the quantity before returning the values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Vok_TList_doubleLinked.h"

namespace
{
typedef Vok_TListDoubleLinked<int> IntList;

// Appends in the order given, so the list reads front to back as written; the returned address is
// not used by the callers here.
IntList* MakeList(IntList& kList, std::initializer_list<int> kValues)
{
    for (int i : kValues)
    {
        kList.AddAtEnd(i);
    }
    return &kList;
}

// The values front to back, after checking that the back links, the ends and
// the quantity agree with the forward chain.
template <typename T>
std::vector<T> Values(const Vok_TListDoubleLinked<T>& kList)
{
    std::vector<T> kForward;
    // Node addresses are compared rather than values, so duplicates such as {1, 2, 3, 2, 4} cannot
    // hide a node linked in the wrong place.
    std::vector<const T*> kForwardNodes;
    for (Vok_TIterator<T> it = kList.GetBegin(); it.IsValid(); ++it)
    {
        kForward.push_back(*it);
        kForwardNodes.push_back(&*it);
    }
    std::vector<const T*> kBackwardNodes;
    // Starts at the last node and follows the back links; reversing the collected addresses must
    // give the forward order, so a stale end pointer or a broken previous link shows up as a
    // mismatch.
    for (Vok_TIterator<T> it = kList.GetEnd(); it.IsValid(); --it)
    {
        kBackwardNodes.push_back(&*it);
    }
    std::reverse(kBackwardNodes.begin(), kBackwardNodes.end());
    EXPECT_EQ(kForwardNodes, kBackwardNodes) << "back links disagree with the forward chain";
    EXPECT_EQ(kForward.size(), kList.GetQuantity());
    EXPECT_EQ(kForward.empty(), kList.IsEmpty());
    // The list offers both IsEmpty and Empty, and both must agree with the walk.
    EXPECT_EQ(kForward.empty(), kList.Empty());
    return kForward;
}

typedef std::vector<int> Ints;
} // namespace

TEST(Vok_TListDoubleLinked, InsertionsLinkAtTheirPlace)
{
    IntList kList;
    // Add inserts at the front, so adding 2 and then 1 gives 1, 2 before 3 is appended.
    kList.Add(2);
    kList.Add(1);
    kList.AddAtEnd(3);
    EXPECT_EQ(Values(kList), (Ints{1, 2, 3}));

    // GetFind returns an iterator on the first node holding 2; both inserts are placed relative to
    // that node, giving 1, 10, 2, 20, 3.
    IntList::Iterator kOnTwo = kList.GetFind(2);
    kList.AddBefore(10, kOnTwo);
    kList.AddAfter(20, kOnTwo);
    EXPECT_EQ(Values(kList), (Ints{1, 10, 2, 20, 3}));

    IntList::Iterator kFirst = kList.GetBegin();
    IntList::Iterator kLast = kList.GetEnd();
    // Inserting before the first node and after the last must also move the list's ends, which the
    // backward walk in Values checks.
    kList.AddBefore(0, kFirst);
    kList.AddAfter(99, kLast);
    EXPECT_EQ(Values(kList), (Ints{0, 1, 10, 2, 20, 3, 99}));

    // An iterator on no node: before means at the front, after at the end.
    IntList::Iterator kNone;
    kList.AddBefore(-1, kNone);
    kList.AddAfter(100, kNone);
    EXPECT_EQ(Values(kList), (Ints{-1, 0, 1, 10, 2, 20, 3, 99, 100}));
}

TEST(Vok_TListDoubleLinked, UniqueInsertionsAndSearches)
{
    IntList kList;
    MakeList(kList, {5, 6});
    // The unique variants return false and insert nothing when an equal value is present;
    // otherwise they insert at the front or at the end like Add and AddAtEnd.
    EXPECT_FALSE(kList.AddUnique(5));
    EXPECT_FALSE(kList.AddUniqueAtEnd(6));
    EXPECT_TRUE(kList.AddUnique(4));
    EXPECT_TRUE(kList.AddUniqueAtEnd(7));
    EXPECT_EQ(Values(kList), (Ints{4, 5, 6, 7}));

    EXPECT_TRUE(kList.Contains(7));
    EXPECT_FALSE(kList.Contains(8));
    EXPECT_EQ(*kList.GetFind(6), 6);
    EXPECT_FALSE(kList.GetFind(8).IsValid());
    // GetAt counts from zero at the front; an index equal to the quantity (4) or far beyond it
    // gives an invalid iterator rather than some other node.
    EXPECT_EQ(*kList.GetAt(0), 4);
    EXPECT_EQ(*kList.GetAt(3), 7);
    EXPECT_FALSE(kList.GetAt(4).IsValid());
    EXPECT_FALSE(kList.GetAt(1000).IsValid());
}

TEST(Vok_TListDoubleLinked, RemovalsAndTheirFailures)
{
    IntList kList;
    MakeList(kList, {1, 2, 3, 2, 4});

    EXPECT_TRUE(kList.Remove(2)); // the first 2 from the front
    EXPECT_EQ(Values(kList), (Ints{1, 3, 2, 4}));
    // When no node matches, Remove by value reports false and leaves the list as it was.
    EXPECT_FALSE(kList.Remove(9));
    EXPECT_TRUE(kList.Remove(4)); // last
    EXPECT_TRUE(kList.Remove(1)); // first
    EXPECT_EQ(Values(kList), (Ints{3, 2}));

    int iOut = 0;
    EXPECT_TRUE(kList.RemoveFront(iOut));
    EXPECT_EQ(iOut, 3);
    EXPECT_TRUE(kList.RemoveEnd(iOut));
    EXPECT_EQ(iOut, 2);
    EXPECT_EQ(Values(kList), Ints{});

    // On an empty list RemoveFront and RemoveEnd return false without writing the output argument,
    // so it keeps 77.
    iOut = 77;
    EXPECT_FALSE(kList.RemoveFront(iOut));
    EXPECT_FALSE(kList.RemoveEnd(iOut));
    EXPECT_EQ(iOut, 77);
    EXPECT_FALSE(kList.Remove(1));

    // On an empty list GetBeginSafe stands on no node, so removing through it fails.
    IntList::SafeIterator kNone = kList.GetBeginSafe();
    EXPECT_FALSE(kList.Remove(kNone));

    // Removing the only node leaves both ends cleared; the list is usable again.
    kList.Add(8);
    EXPECT_TRUE(kList.Remove(8));
    kList.AddAtEnd(9);
    EXPECT_EQ(Values(kList), (Ints{9}));
}

TEST(Vok_TListDoubleLinked, DereferencingWithoutANodeThrowsZero)
{
    IntList kList;
    IntList::Iterator kPlain = kList.GetBegin();
    IntList::SafeIterator kSafe = kList.GetBeginSafe();
    // Dereferencing an iterator with no node throws the int 0, so the test catches int and checks
    // the value for both iterator kinds.
    try
    {
        (void)*kPlain;
        ADD_FAILURE() << "no exception";
    }
    catch (int iThrown)
    {
        EXPECT_EQ(iThrown, 0);
    }
    try
    {
        (void)*kSafe;
        ADD_FAILURE() << "no exception";
    }
    catch (int iThrown)
    {
        EXPECT_EQ(iThrown, 0);
    }
}

// A walk that removes every element it visits, in each way a caller may remove
// the current element.
TEST(Vok_TListDoubleLinked, WalkRemovingEveryElementVisitsEachOnce)
{
    enum Way
    {
        THROUGH_ITERATOR,
        BY_VALUE,
        FRONT
    };
    for (Way eWay : {THROUGH_ITERATOR, BY_VALUE, FRONT})
    {
        SCOPED_TRACE(eWay);
        IntList kList;
        MakeList(kList, {1, 2, 3, 4});
        Ints kVisited;
        // The condition also accepts an iterator that stands in a gap with a saved next node;
        // after removing through the iterator IsValid is false, yet the walk has to continue.
        for (IntList::SafeIterator it = kList.GetBeginSafe(); it.IsValid() || it.IsNextValid(); ++it)
        {
            int iValue = *it;
            kVisited.push_back(iValue);
            if (eWay == THROUGH_ITERATOR)
            {
                // Removing through the iterator leaves it on no node while it remembers the
                // neighbours, so ++ moves to the old successor.
                EXPECT_TRUE(kList.Remove(it));
                EXPECT_FALSE(it.IsValid());
            }
            else if (eWay == BY_VALUE)
            {
                // Removing by value the node that the registered iterator stands on is expected to
                // move the iterator into the gap in the same way.
                EXPECT_TRUE(kList.Remove(iValue));
            }
            else
            {
                int iFront = 0;
                // The current node is always the front in this walk, so RemoveFront removes it as
                // well.
                EXPECT_TRUE(kList.RemoveFront(iFront));
            }
        }
        EXPECT_EQ(kVisited, (Ints{1, 2, 3, 4}));
        EXPECT_EQ(Values(kList), Ints{});
    }
}

TEST(Vok_TListDoubleLinked, RemovingNeighboursDuringAWalk)
{
    // The element after the current one is skipped.
    {
        IntList kList;
        MakeList(kList, {1, 2, 3, 4});
        Ints kVisited;
        for (IntList::SafeIterator it = kList.GetBeginSafe(); it.IsValid(); ++it)
        {
            kVisited.push_back(*it);
            if (*it == 2)
            {
                kList.Remove(3);
            }
        }
        // 3 is removed while the iterator stands on 2, so ++ follows the relinked next of 2
        // straight to 4.
        EXPECT_EQ(kVisited, (Ints{1, 2, 4}));
    }
    // The element before the current one: stepping back passes over the gap.
    {
        IntList kList;
        MakeList(kList, {1, 2, 3, 4});
        // The iterator stands on 3; removing 2 relinks 3 back to 1, so the first -- reaches 1
        // directly.
        IntList::SafeIterator it = kList.GetFindSafe(3);
        kList.Remove(2);
        --it;
        EXPECT_EQ(*it, 1);
        --it;
        EXPECT_FALSE(it.IsValid());
        EXPECT_TRUE(it.IsInsideList()); // before the front: next is saved, no previous
        // Stepping forward from before the front returns to the first node, 1.
        ++it;
        EXPECT_EQ(*it, 1);
    }
    // The current node removed, then the saved neighbours too: ++ and -- still
    // land on live nodes.
    {
        IntList kList;
        MakeList(kList, {1, 2, 3, 4, 5});
        IntList::SafeIterator kFwd = kList.GetFindSafe(3);
        IntList::SafeIterator kBack = kList.GetFindSafe(3);
        // Removing 3 leaves both iterators in the gap between 2 and 4; the later removals of 4 and
        // 2 must move the saved neighbours on, to 5 and to 1.
        kList.Remove(3);
        kList.Remove(4);
        kList.Remove(2);
        ++kFwd;
        --kBack;
        EXPECT_EQ(*kFwd, 5);
        EXPECT_EQ(*kBack, 1);
        EXPECT_EQ(Values(kList), (Ints{1, 5}));
    }
}

TEST(Vok_TListDoubleLinked, TwoIteratorsOnTheRemovedNodeBothStepOn)
{
    IntList kList;
    MakeList(kList, {1, 2, 3});
    IntList::SafeIterator a = kList.GetFindSafe(2);
    // The copy is registered as well, so both iterators move into the gap when node 2 is removed.
    IntList::SafeIterator b = a; // a registered copy
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(kList.Remove(a));
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    // Both step to the saved successor 3 and compare equal again because they stand on the same
    // node.
    ++a;
    ++b;
    EXPECT_EQ(*a, 3);
    EXPECT_EQ(*b, 3);
    EXPECT_TRUE(a == b);
}

TEST(Vok_TListDoubleLinked, InsertionsDuringAWalk)
{
    // Appending while on the last node: the next step reaches the new element.
    {
        IntList kList;
        MakeList(kList, {1, 2});
        Ints kVisited;
        for (IntList::SafeIterator it = kList.GetBeginSafe(); it.IsValid(); ++it)
        {
            kVisited.push_back(*it);
            if (*it == 2)
            {
                // The iterator on the last node has no successor until 3 is appended, and the
                // following ++ reaches it.
                kList.AddAtEnd(3);
            }
        }
        EXPECT_EQ(kVisited, (Ints{1, 2, 3}));
    }
    // Inserting right after and right before the current node.
    {
        IntList kList;
        MakeList(kList, {1, 3});
        IntList::SafeIterator it = kList.GetBeginSafe();
        ++it;
        // it stands on 3; 4 goes after it and 2 before it, so ++ from 3 gives 4 and -- from its
        // copy gives 2.
        kList.AddAfter(4, it);
        kList.AddBefore(2, it);
        IntList::SafeIterator kBack = it;
        ++it;
        EXPECT_EQ(*it, 4);
        --kBack;
        EXPECT_EQ(*kBack, 2);
    }
    // An iterator on an empty list stands on the first element added.
    {
        IntList kList;
        // On an empty list the iterator stands on no node; the first node added becomes its
        // current node.
        IntList::SafeIterator it = kList.GetBeginSafe();
        kList.Add(7);
        ASSERT_TRUE(it.IsValid());
        EXPECT_EQ(*it, 7);
        kList.AddAtEnd(8);
        ++it;
        EXPECT_EQ(*it, 8);
    }
    // An iterator that stepped past the end stands on an appended element.
    {
        IntList kList;
        MakeList(kList, {1});
        IntList::SafeIterator it = kList.GetBeginSafe();
        // Stepping past the only node leaves the iterator outside the list, neither valid nor
        // inside, until appending 2 puts it on the new node.
        ++it;
        EXPECT_FALSE(it.IsValid());
        EXPECT_FALSE(it.IsInsideList());
        kList.AddAtEnd(2);
        ASSERT_TRUE(it.IsValid());
        EXPECT_EQ(*it, 2);
    }
    // An element put into the gap left by the removed current node is where the
    // iterator now stands.
    {
        IntList kList;
        MakeList(kList, {1, 2, 3});
        IntList::SafeIterator it = kList.GetFindSafe(2);
        IntList::Iterator kOnOne = kList.GetBegin();
        // After the removal the iterator sits in the gap between 1 and 3; AddAfter on 1 fills that
        // gap with 9, so the iterator stands on 9 and ++ then reaches 3.
        kList.Remove(it);
        kList.AddAfter(9, kOnOne);
        ASSERT_TRUE(it.IsValid());
        EXPECT_EQ(*it, 9);
        ++it;
        EXPECT_EQ(*it, 3);
    }
}

TEST(Vok_TListDoubleLinked, RemoveAllAndSortClearEveryIterator)
{
    for (bool bSort : {false, true})
    {
        SCOPED_TRACE(bSort ? "Sort" : "RemoveAll");
        IntList kList;
        MakeList(kList, {3, 1, 2});
        // Index 1 of {3, 1, 2} puts the iterator on the node holding 1.
        IntList::SafeIterator it = kList.GetAtSafe(1);
        if (bSort)
        {
            // Sort relinks every node, so, like RemoveAll, it leaves registered iterators with no
            // node and no saved neighbours.
            kList.Sort(true, nullptr);
        }
        else
        {
            kList.RemoveAll();
            EXPECT_EQ(Values(kList), Ints{});
        }
        EXPECT_FALSE(it.IsValid());
        EXPECT_FALSE(it.IsNextValid());
        // A cleared iterator still throws int on dereference, and ++ or -- keeps it off every
        // node.
        EXPECT_THROW((void)*it, int);
        ++it;
        EXPECT_FALSE(it.IsValid());
        --it;
        EXPECT_FALSE(it.IsValid());
    }
}

TEST(Vok_TListDoubleLinked, SafeIteratorsFromEveryAccessor)
{
    IntList kList;
    MakeList(kList, {10, 20, 30});
    struct Case
    {
        const char* pcName;
        IntList::SafeIterator kIter;
        bool bValid;
        int iValue;
    };
    // The iterators are copied into the array, so the copies must be registered; an absent value,
    // an index equal to the quantity and the largest unsigned index all give iterators with no
    // node and no next.
    Case akCases[] = {
        {"begin", kList.GetBeginSafe(), true, 10},       {"end", kList.GetEndSafe(), true, 30},
        {"find", kList.GetFindSafe(20), true, 20},       {"find absent", kList.GetFindSafe(5), false, 0},
        {"at 2", kList.GetAtSafe(2), true, 30},          {"at quantity", kList.GetAtSafe(3), false, 0},
        {"at far", kList.GetAtSafe(0xFFFFFFFFu), false, 0},
    };
    for (Case& c : akCases)
    {
        SCOPED_TRACE(c.pcName);
        ASSERT_EQ(c.kIter.IsValid(), c.bValid);
        if (c.bValid)
        {
            EXPECT_EQ(*c.kIter, c.iValue);
        }
        else
        {
            EXPECT_FALSE(c.kIter.IsNextValid());
        }
    }
    // Every one of them is registered: removing their nodes leaves them in gaps.
    kList.Remove(10);
    kList.Remove(20);
    kList.Remove(30);
    for (Case& c : akCases)
    {
        SCOPED_TRACE(c.pcName);
        EXPECT_FALSE(c.kIter.IsValid());
        // With the list emptied every saved neighbour is gone too, so stepping on from the gap
        // still gives no node.
        ++c.kIter;
        EXPECT_FALSE(c.kIter.IsValid());
    }
}

// Many iterators force the register to grow (5, 10, 15); dropping some from
// the middle must keep the others registered and updated.
TEST(Vok_TListDoubleLinked, RegisterGrowsAndShrinksKeepingEveryIterator)
{
    IntList kList;
    for (int i = 0; i < 14; ++i)
    {
        kList.AddAtEnd(i);
    }
    std::vector<IntList::SafeIterator*> kIters;
    for (int i = 0; i < 14; ++i)
    {
        // Heap allocation lets some iterators be destroyed out of order, which unregisters entries
        // from the middle of the register.
        kIters.push_back(new IntList::SafeIterator(kList.GetAtSafe(i)));
    }
    // Destroy every third one.
    for (int i = 1; i < 14; i += 3)
    {
        // Indices 1, 4, 7, 10 and 13 are destroyed; the nine iterators left must stay registered.
        delete kIters[i];
        kIters[i] = nullptr;
    }
    // Remove every node; the remaining iterators each step to their successor.
    for (int i = 0; i < 14; ++i)
    {
        // Removing value i removes old node i; the iterator on it moves into the gap, and each
        // later removal moves its saved successor further on.
        kList.Remove(i);
        kList.AddAtEnd(100 + i); // and keep the list from running dry
    }
    for (int i = 0; i < 14; ++i)
    {
        if (kIters[i] == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(i);
        EXPECT_FALSE(kIters[i]->IsValid());
        ++(*kIters[i]);
        // The successor of node i was node i + 1 (also removed, so the saved link
        // moved on), ending at the first appended value after the old nodes.
        ASSERT_TRUE(kIters[i]->IsValid());
        // A value of 100 or more shows that the iterator ended on an appended node and not on a
        // removed one.
        EXPECT_GE(*(*kIters[i]), 100);
        delete kIters[i];
    }
}

TEST(Vok_TListDoubleLinked, DestroyingTheListDetachesItsIterators)
{
    IntList::SafeIterator* apIters[3];
    {
        IntList kList;
        MakeList(kList, {1, 2, 3});
        apIters[0] = new IntList::SafeIterator(kList.GetBeginSafe());
        apIters[1] = new IntList::SafeIterator(kList.GetEndSafe());
        // A default-constructed iterator belongs to no list and must also get through the end of
        // the list unharmed.
        apIters[2] = new IntList::SafeIterator();
    }
    for (IntList::SafeIterator* p : apIters)
    {
        // Each iterator is detached once the list is destroyed: invalid, with no next, and ++ does
        // nothing.
        EXPECT_FALSE(p->IsValid());
        EXPECT_FALSE(p->IsNextValid());
        ++(*p);
        delete p; // must not touch the freed list (checked under ASan)
    }
}

TEST(Vok_TListDoubleLinked, AssignedIteratorFollowsItsNewList)
{
    IntList kA;
    IntList kB;
    MakeList(kA, {1, 2});
    MakeList(kB, {7, 8});
    IntList::SafeIterator it = kA.GetBeginSafe();
    // Assignment moves the registration from kA to kB, so clearing kA leaves it on 7, and removing
    // 7 from kB moves it into kB's gap before 8.
    it = kB.GetBeginSafe();
    kA.RemoveAll(); // no longer its list: untouched
    EXPECT_EQ(*it, 7);
    kB.Remove(7);
    ++it;
    EXPECT_EQ(*it, 8);
}

TEST(Vok_TListDoubleLinked, RemoveThroughAnIteratorOfAnotherListRemovesNothing)
{
    IntList kA;
    IntList kB;
    MakeList(kA, {1, 2});
    MakeList(kB, {1, 2});
    IntList::SafeIterator it = kA.GetBeginSafe();
    // kB also holds a 1, but the iterator belongs to kA, so nothing is removed from either list
    // and the iterator stays on kA's 1.
    EXPECT_FALSE(kB.Remove(it));
    EXPECT_EQ(Values(kA), (Ints{1, 2}));
    EXPECT_EQ(Values(kB), (Ints{1, 2}));
    EXPECT_EQ(*it, 1);
}

TEST(Vok_TListDoubleLinked, CopyAndAssignmentCarryValuesOnly)
{
    IntList kSource;
    MakeList(kSource, {1, 2, 3});
    IntList::SafeIterator it = kSource.GetBeginSafe();

    // The copy gets new nodes holding the same values; iterators on the source stay with the
    // source.
    IntList kCopy(kSource);
    EXPECT_EQ(Values(kCopy), (Ints{1, 2, 3}));

    IntList kTarget;
    MakeList(kTarget, {9, 9, 9, 9});
    IntList::SafeIterator kOnTarget = kTarget.GetBeginSafe();
    // Assignment replaces the four nodes of kTarget with copies of the values of kSource.
    kTarget = kSource;
    EXPECT_EQ(Values(kTarget), (Ints{1, 2, 3}));
    // Its nodes went away; cleared, it took the first node of the refilled list.
    ASSERT_TRUE(kOnTarget.IsValid());
    EXPECT_EQ(*kOnTarget, 1);

    // Clearing both copies leaves kSource and its iterator as they were, showing that no node is
    // shared.
    kCopy.RemoveAll();
    kTarget.RemoveAll();
    EXPECT_EQ(Values(kSource), (Ints{1, 2, 3}));
    EXPECT_EQ(*it, 1);

    IntList& kSelf = kSource;
    // Self-assignment must keep the values and leave the iterator on 1.
    kSource = kSelf;
    EXPECT_EQ(Values(kSource), (Ints{1, 2, 3}));
    EXPECT_EQ(*it, 1);
}

TEST(Vok_TListDoubleLinked, CursorWalkAndItsSafetyAfterRemovals)
{
    IntList kList;
    int iValue = 0;
    // On an empty list both calls return false, and GetNext needs no earlier GetFirst.
    EXPECT_FALSE(kList.GetFirst(iValue));
    EXPECT_FALSE(kList.GetNext(iValue));

    MakeList(kList, {1, 2, 3, 4});
    Ints kSeen;
    // GetFirst writes the first value and sets the list's internal cursor; each GetNext writes the
    // following value and returns false past the end.
    for (bool b = kList.GetFirst(iValue); b; b = kList.GetNext(iValue))
    {
        kSeen.push_back(iValue);
    }
    EXPECT_EQ(kSeen, (Ints{1, 2, 3, 4}));

    // Removing the node the cursor stands on moves the cursor to its successor.
    ASSERT_TRUE(kList.GetFirst(iValue)); // cursor on 2
    kList.Remove(2);
    ASSERT_TRUE(kList.GetNext(iValue));
    EXPECT_EQ(iValue, 3);

    // After RemoveAll the cursor names no freed node.
    kList.RemoveAll();
    // With the list empty after RemoveAll, GetNext returns false.
    EXPECT_FALSE(kList.GetNext(iValue));
}

namespace
{
// Equality and > compare only iKey, so iOrder records the insertion position and shows whether
// equal keys kept their order.
struct Keyed
{
    int iKey;
    int iOrder;
    bool operator==(const Keyed& o) const { return iKey == o.iKey; }
    bool operator>(const Keyed& o) const { return iKey > o.iKey; }
};
// Strict less-than on the key only, used as the comparison passed to Sort.
bool KeyBefore(Keyed a, Keyed b)
{
    return a.iKey < b.iKey;
}
// Returns true when a is to come first, so the larger value leads and the sort is descending.
bool Descending(int a, int b)
{
    return a > b;
}
} // namespace

TEST(Vok_TListDoubleLinked, SortOrdersByComparisonOrByTheElementsOperators)
{
    struct Case
    {
        const char* pcName;
        Ints kIn;
        bool bQuick;
        Vok_TListDoubleLinked<int>::compare pComp;
        Ints kOut;
    };
    // bQuick true selects the quick sort and false the merge sort; a null comparison sorts
    // ascending by the elements' own operators.
    const Case akCases[] = {
        {"quick, no comparison", {3, 1, 2}, true, nullptr, {1, 2, 3}},
        {"merge, no comparison", {3, 1, 2}, false, nullptr, {1, 2, 3}},
        {"quick, descending", {3, 1, 2, 5, 4}, true, Descending, {5, 4, 3, 2, 1}},
        {"merge, descending", {3, 1, 2, 5, 4}, false, Descending, {5, 4, 3, 2, 1}},
        {"quick, duplicates", {2, 2, 1, 2, 1, 3, 3, 1}, true, nullptr, {1, 1, 1, 2, 2, 2, 3, 3}},
        {"merge, duplicates", {2, 2, 1, 2, 1, 3, 3, 1}, false, nullptr, {1, 1, 1, 2, 2, 2, 3, 3}},
        {"quick, two", {2, 1}, true, nullptr, {1, 2}},
        {"merge, one", {5}, false, nullptr, {5}},
        {"quick, empty", {}, true, nullptr, {}},
    };
    for (const Case& c : akCases)
    {
        SCOPED_TRACE(c.pcName);
        IntList kList;
        for (int i : c.kIn)
        {
            kList.AddAtEnd(i);
        }
        // Sort returns true for every case here, including one element and no elements.
        EXPECT_TRUE(kList.Sort(c.bQuick, c.pComp));
        EXPECT_EQ(Values(kList), c.kOut);
    }
}

TEST(Vok_TListDoubleLinked, SortMatchesAReferenceOnRandomData)
{
    // A fixed seed makes the 40 runs repeatable; up to 63 values drawn from 0 to 15 force many
    // duplicates, and both algorithms are checked against std::sort.
    std::mt19937 kRng(12345);
    for (int iRun = 0; iRun < 40; ++iRun)
    {
        const int iCount = static_cast<int>(kRng() % 64);
        Ints kIn;
        for (int i = 0; i < iCount; ++i)
        {
            kIn.push_back(static_cast<int>(kRng() % 16));
        }
        Ints kExpected = kIn;
        std::sort(kExpected.begin(), kExpected.end());
        for (bool bQuick : {true, false})
        {
            SCOPED_TRACE(::testing::Message() << "run " << iRun << (bQuick ? " quick" : " merge"));
            IntList kList;
            for (int i : kIn)
            {
                kList.AddAtEnd(i);
            }
            kList.Sort(bQuick, nullptr);
            EXPECT_EQ(Values(kList), kExpected);
        }
    }
}

TEST(Vok_TListDoubleLinked, MergeSortKeepsEqualElementsInOrder)
{
    std::mt19937 kRng(99);
    for (bool bWithComp : {true, false})
    {
        SCOPED_TRACE(bWithComp ? "comparison" : "operators");
        Vok_TListDoubleLinked<Keyed> kList;
        std::vector<Keyed> kIn;
        for (int i = 0; i < 50; ++i)
        {
            kIn.push_back(Keyed{static_cast<int>(kRng() % 5), i});
            kList.AddAtEnd(kIn.back());
        }
        // std::stable_sort gives the reference: equal keys keep their insertion order, and merge
        // sort must match it both with KeyBefore and with the operators of Keyed.
        std::stable_sort(kIn.begin(), kIn.end(), KeyBefore);
        EXPECT_TRUE(kList.Sort(false, bWithComp ? KeyBefore : nullptr));
        size_t n = 0;
        for (Vok_TIterator<Keyed> it = kList.GetBegin(); it.IsValid(); ++it, ++n)
        {
            ASSERT_LT(n, kIn.size());
            EXPECT_EQ((*it).iKey, kIn[n].iKey);
            // Matching iOrder as well as iKey shows stability and not only key order.
            EXPECT_EQ((*it).iOrder, kIn[n].iOrder);
        }
        EXPECT_EQ(n, kIn.size());
    }
}

// Values that order with nothing (NaN), or a comparison that is not strict,
// must not make a partition scan leave the array (ASan watches); every node
// stays in the list.
TEST(Vok_TListDoubleLinked, SortWithUnorderedValuesStaysInsideTheList)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<float>> kInputs = {
        {fNaN, fNaN, fNaN}, {1.0f, fNaN, 2.0f, fNaN, 0.5f}, {fNaN, 3.0f, 1.0f, 2.0f}};
    for (const std::vector<float>& kIn : kInputs)
    {
        for (bool bQuick : {true, false})
        {
            Vok_TListDoubleLinked<float> kList;
            for (float f : kIn)
            {
                kList.AddAtEnd(f);
            }
            // NaN orders with nothing, so only the number of elements and the number of NaNs are
            // compared, not their order.
            kList.Sort(bQuick, nullptr);
            std::vector<float> kOut = Values(kList);
            EXPECT_EQ(kOut.size(), kIn.size());
            EXPECT_EQ(std::count_if(kOut.begin(), kOut.end(), [](float f) { return std::isnan(f); }),
                      std::count_if(kIn.begin(), kIn.end(), [](float f) { return std::isnan(f); }));
        }
    }
    // a <= b is true for equal values, so the run of 4s gives the partition no strict stop; only
    // the survival of all six nodes is checked.
    auto NotStrict = [](int a, int b) { return a <= b; };
    IntList kList;
    MakeList(kList, {4, 4, 4, 1, 4, 4});
    kList.Sort(true, NotStrict);
    EXPECT_EQ(Values(kList).size(), 6u);
}
