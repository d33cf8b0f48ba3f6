// The containers when the heap is exhausted: every failed allocation is seen
// by the caller and leaves the container as it was; nothing is written through
// a null pointer. Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <vector>

#include "HeapExhaustion.h"
#include "Vok_Memory.h"
#include "Vok_TArray.h"
#include "Vok_TArrayStack.h"
#include "Vok_TList.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_String.h"

namespace
{
typedef Vok_TListDoubleLinked<int> IntList;

// Exhausts the RTOS heap between Exhaust and Release.
class AllocFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
    }

    void TearDown() override { Release(); }

    bool Exhaust() { return m_kHeap.Exhaust(); }
    void Release() { m_kHeap.Release(); }

    static std::vector<int> Values(const IntList& kList)
    {
        std::vector<int> kOut;
        for (IntList::Iterator it = kList.GetBegin(); it.IsValid(); ++it)
        {
            kOut.push_back(*it);
        }
        std::vector<int> kBack;
        for (IntList::Iterator it = kList.GetEnd(); it.IsValid(); --it)
        {
            kBack.insert(kBack.begin(), *it);
        }
        EXPECT_EQ(kOut, kBack);
        EXPECT_EQ(kOut.size(), kList.GetQuantity());
        return kOut;
    }

    zvtest::HeapExhaustion m_kHeap;
};

#define EXHAUST_OR_SKIP()                                                                    \
    if (!Exhaust())                                                                          \
    {                                                                                        \
        GTEST_SKIP() << "new does not go to Vok_Malloc in this build";                       \
    }
} // namespace

TEST_F(AllocFailure, ListInsertionsReportFailureAndChangeNothing)
{
    IntList kList;
    kList.AddAtEnd(1);
    kList.AddAtEnd(2);
    kList.AddAtEnd(3);
    IntList::SafeIterator it = kList.GetFindSafe(2);

    EXHAUST_OR_SKIP();
    const bool abAdded[] = {kList.Add(9),           kList.AddAtEnd(9),     kList.AddBefore(9, it),
                            kList.AddAfter(9, it),  kList.AddUnique(9),    kList.AddUniqueAtEnd(9)};
    IntList kCopy(kList);
    const Vok_UInt uiCopied = kCopy.GetQuantity();
    Release();

    for (bool b : abAdded)
    {
        EXPECT_FALSE(b);
    }
    EXPECT_EQ(Values(kList), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(uiCopied, 0u);
    EXPECT_EQ(*it, 2);
    ++it;
    EXPECT_EQ(*it, 3);
}

// A safe iterator the full register cannot take stays detached and on no
// node, so a later removal cannot leave it on freed memory (ASan watches).
TEST_F(AllocFailure, IteratorsTheRegisterCannotTakeStandOnNothing)
{
    IntList kList;
    kList.AddAtEnd(1);
    kList.AddAtEnd(2);
    // Five registered iterators fill the register's first five places.
    IntList::SafeIterator kFirst = kList.GetBeginSafe();
    IntList::SafeIterator akHeld[] = {kFirst, kFirst, kFirst, kFirst};

    EXHAUST_OR_SKIP();
    IntList::SafeIterator kFromList = kList.GetEndSafe();
    IntList::SafeIterator kCopied(kFirst);
    IntList::SafeIterator kAssigned;
    kAssigned = kFirst;
    const bool abValid[] = {kFromList.IsValid(), kCopied.IsValid(), kAssigned.IsValid(),
                            kCopied.IsNextValid()};
    Release();

    for (bool b : abValid)
    {
        EXPECT_FALSE(b);
    }
    kList.Remove(1);
    kList.Remove(2);
    ++kFromList;
    ++kCopied;
    EXPECT_FALSE(kFromList.IsValid());
    EXPECT_FALSE(kCopied.IsValid());
    EXPECT_FALSE(kFirst.IsValid());
    for (IntList::SafeIterator& k : akHeld)
    {
        EXPECT_FALSE(k.IsValid());
    }
}

bool Descending(int a, int b)
{
    return a > b;
}

// With no memory at all, neither sort can start; with room for the pointer
// array only, the quick sort works and the merge sort, which needs part
// arrays, reports failure. Every node stays in the list either way.
TEST_F(AllocFailure, SortWithoutScratchMemoryKeepsEveryNode)
{
    IntList kList;
    const std::vector<int> kIn = {5, 3, 8, 1, 9, 2, 7, 4, 6, 0, 15, 11, 13, 12, 14, 10};
    for (int i : kIn)
    {
        kList.AddAtEnd(i);
    }
    void* pReserve = Vok_Malloc(kIn.size() * sizeof(void*));
    ASSERT_NE(pReserve, nullptr);

    EXHAUST_OR_SKIP();
    const bool bQuickNone = kList.Sort(true, nullptr);
    const bool bMergeNone = kList.Sort(false, nullptr);
    Vok_Free(pReserve);
    const bool bQuickArrayOnly = kList.Sort(true, nullptr);
    const bool bMergeArrayOnly = kList.Sort(false, Descending);
    Release();

    EXPECT_FALSE(bQuickNone);
    EXPECT_FALSE(bMergeNone);
    EXPECT_TRUE(bQuickArrayOnly);
    EXPECT_FALSE(bMergeArrayOnly);
    std::vector<int> kSorted = kIn;
    std::sort(kSorted.begin(), kSorted.end());
    EXPECT_EQ(Values(kList), kSorted);
}

TEST_F(AllocFailure, ArraysKeepTheirContentsWhenTheyCannotGrow)
{
    Vok_TArray<int> kArray(3);
    for (Vok_UInt i = 0; i < 3; ++i)
    {
        kArray[i] = static_cast<int>(i) + 1;
    }
    Vok_TArray<int> kReassigned(2);

    EXHAUST_OR_SKIP();
    Vok_TArray<int> kNew(4);
    const Vok_UInt uiNewQuantity = kNew.GetQuantity();
    const bool bGrown = kArray.SetQuantity(10, true);
    const bool bAppended = kArray.AddElement(4, true);
    const bool bShrunkToZero = kArray.SetQuantity(3, false); // same quantity: no allocation
    kReassigned.AssignBuffer(nullptr, 4);
    const Vok_UInt uiReassigned = kReassigned.GetQuantity();
    int* pReassigned = kReassigned.GetArray();
    Release();

    EXPECT_EQ(uiNewQuantity, 0u);
    EXPECT_FALSE(bGrown);
    EXPECT_FALSE(bAppended);
    EXPECT_TRUE(bShrunkToZero);
    ASSERT_EQ(kArray.GetQuantity(), 3u);
    EXPECT_EQ(kArray[0], 1);
    EXPECT_EQ(kArray[2], 3);
    EXPECT_EQ(uiReassigned, 0u);
    EXPECT_EQ(pReassigned, nullptr);
}

TEST_F(AllocFailure, StackPushReportsFailure)
{
    Vok_TArrayStack<int> kStack;
    for (int i = 1; i <= 5; ++i)
    {
        kStack.Push(i); // capacity 5, full
    }

    EXHAUST_OR_SKIP();
    const bool bPushed = kStack.Push(6);
    const int iTop = kStack.Top();
    Release();

    EXPECT_FALSE(bPushed);
    EXPECT_EQ(iTop, 5);
    for (int i = 5; i >= 1; --i)
    {
        EXPECT_EQ(kStack.Pop(), i);
    }
    EXPECT_TRUE(kStack.IsEmpty());
}

TEST_F(AllocFailure, SinglyLinkedListAddReportsFailure)
{
    Vok_TList<int> kList;
    kList.Add(1);

    EXHAUST_OR_SKIP();
    const bool bAdded = kList.Add(2);
    const bool bAddedUnique = kList.AddUnique(3);
    const unsigned int uiQuantity = kList.GetQuantity();
    Release();

    EXPECT_FALSE(bAdded);
    EXPECT_FALSE(bAddedUnique);
    EXPECT_EQ(uiQuantity, 1u);
    int iValue = 0;
    ASSERT_TRUE(kList.GetFirst(iValue));
    EXPECT_EQ(iValue, 1);
    EXPECT_FALSE(kList.GetNext(iValue));
}

TEST_F(AllocFailure, StringsWithoutABufferAreEmpty)
{
    const Vok_String kSource("abc");
    Vok_String kAssigned("xy");
    Vok_String kAppended("de");

    EXHAUST_OR_SKIP();
    const Vok_String kNew("hello");
    const Vok_String kCopy(kSource);
    kAppended += kSource;
    const Vok_String kJoined = kSource + kSource;
    const Vok_String kPart = kSource.SubString(1, 1, 0);
    Vok_String kUtf8;
    kUtf8.FromUTF8(reinterpret_cast<const unsigned char*>("\xC3\xA9"));
    const Vok_String kNumber(-12);
    unsigned char* pubUtf8 = kSource.ToUTF8_Alloc();
    // Last: an assignment that fails frees the old buffer, which gives the
    // heap memory back.
    kAssigned = kSource;
    const char* apcArrays[] = {kNew.GetArray(),  kCopy.GetArray(), kJoined.GetArray(), kPart.GetArray(),
                               kUtf8.GetArray(), kNumber.GetArray(), kAssigned.GetArray()};
    const unsigned uiAppendedLength = kAppended.GetLength();
    Release();

    for (size_t i = 0; i < sizeof(apcArrays) / sizeof(apcArrays[0]); ++i)
    {
        EXPECT_EQ(apcArrays[i], nullptr) << "string " << i;
    }
    EXPECT_TRUE(kNew.IsEmpty());
    EXPECT_EQ(kJoined.GetLength(), 0u);
    // An append that cannot grow keeps the text it had.
    EXPECT_EQ(uiAppendedLength, 2u);
    EXPECT_EQ(pubUtf8, nullptr);
    delete[] pubUtf8;
}
