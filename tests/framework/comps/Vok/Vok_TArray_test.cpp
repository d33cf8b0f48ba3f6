#include <gtest/gtest.h>

#include <string>

#include "Vok_TArray.h"

namespace
{
// Counts constructions and destructions; a fresh element holds 7.
struct Tracked
{
    static int s_iLive;
    static int s_iDestroyed;
    int iValue;
    Tracked() : iValue(7) { ++s_iLive; }
    Tracked(const Tracked& o) : iValue(o.iValue) { ++s_iLive; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked()
    {
        --s_iLive;
        ++s_iDestroyed;
    }
};
int Tracked::s_iLive = 0;
int Tracked::s_iDestroyed = 0;

void Fill(Vok_TArray<int>& a)
{
    for (Vok_UInt i = 0; i < a.GetQuantity(); ++i)
    {
        a[i] = static_cast<int>(i + 1) * 10;
    }
}
} // namespace

TEST(Vok_TArray, ConstructionAllocatesExactlyTheQuantity)
{
    Vok_TArray<int> kEmpty;
    EXPECT_EQ(kEmpty.GetQuantity(), 0u);
    EXPECT_EQ(kEmpty.GetArray(), nullptr);

    const int iLiveBefore = Tracked::s_iLive;
    {
        Vok_TArray<Tracked> kThree(3);
        EXPECT_EQ(kThree.GetQuantity(), 3u);
        EXPECT_EQ(Tracked::s_iLive, iLiveBefore + 3);
        EXPECT_EQ(kThree[2].iValue, 7);
    }
    EXPECT_EQ(Tracked::s_iLive, iLiveBefore);
}

TEST(Vok_TArray, SetQuantityKeepsTheCommonPrefix)
{
    // Shrinking with copy keeps the first elements.
    {
        Vok_TArray<int> a(5);
        Fill(a);
        EXPECT_TRUE(a.SetQuantity(3, true));
        ASSERT_EQ(a.GetQuantity(), 3u);
        EXPECT_EQ(a[0], 10);
        EXPECT_EQ(a[2], 30);
    }
    // Growing with copy keeps all and default-constructs the new class elements.
    {
        Vok_TArray<Tracked> a(3);
        for (Vok_UInt i = 0; i < 3; ++i)
        {
            a[i].iValue = static_cast<int>(i);
        }
        EXPECT_TRUE(a.SetQuantity(5, true));
        ASSERT_EQ(a.GetQuantity(), 5u);
        EXPECT_EQ(a[0].iValue, 0);
        EXPECT_EQ(a[2].iValue, 2);
        EXPECT_EQ(a[3].iValue, 7);
        EXPECT_EQ(a[4].iValue, 7);
    }
    // The same quantity changes nothing, also without copy.
    {
        Vok_TArray<int> a(4);
        Fill(a);
        int* pBefore = a.GetArray();
        EXPECT_TRUE(a.SetQuantity(4, false));
        EXPECT_EQ(a.GetArray(), pBefore);
        EXPECT_EQ(a[3], 40);
    }
    // Without copy nothing of the old elements is carried over.
    {
        Vok_TArray<Tracked> a(2);
        a[0].iValue = 1;
        EXPECT_TRUE(a.SetQuantity(3, false));
        EXPECT_EQ(a[0].iValue, 7);
    }
    // Zero frees the storage.
    {
        const int iLiveBefore = Tracked::s_iLive;
        Vok_TArray<Tracked> a(4);
        EXPECT_TRUE(a.SetQuantity(0, true));
        EXPECT_EQ(a.GetQuantity(), 0u);
        EXPECT_EQ(a.GetArray(), nullptr);
        EXPECT_EQ(Tracked::s_iLive, iLiveBefore);
    }
}

// Elements that own memory are carried over by assignment, never by their
// bytes (which would free the same memory twice; ASan watches).
TEST(Vok_TArray, ResizingOwningElementsWithCopyKeepsThem)
{
    Vok_TArray<std::string> a(2);
    a[0] = std::string(100, 'x');
    a[1] = std::string(200, 'y');
    EXPECT_TRUE(a.SetQuantity(3, true));
    EXPECT_EQ(a[0], std::string(100, 'x'));
    EXPECT_EQ(a[1], std::string(200, 'y'));
    EXPECT_TRUE(a[2].empty());
    EXPECT_TRUE(a.AddElement(std::string(50, 'z'), true));
    EXPECT_EQ(a.GetQuantity(), 4u);
    EXPECT_EQ(a[3], std::string(50, 'z'));
    EXPECT_EQ(a[1], std::string(200, 'y'));
}

TEST(Vok_TArray, AddElementAppends)
{
    Vok_TArray<unsigned int> a;
    for (unsigned int i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(a.AddElement(i * i, true));
    }
    ASSERT_EQ(a.GetQuantity(), 6u);
    for (unsigned int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(a[i], i * i);
    }
}

TEST(Vok_TArray, AssignBufferTakesOwnershipOrMakesFreshElements)
{
    struct Case
    {
        const char* pcName;
        bool bGiveBuffer;
        Vok_UInt uiQuantity;
        Vok_UInt uiExpected;
    };
    const Case akCases[] = {
        {"own buffer of 2", true, 2, 2},
        {"null buffer, 4 fresh", false, 4, 4},
        {"null buffer, none", false, 0, 0},
    };
    for (const Case& c : akCases)
    {
        SCOPED_TRACE(c.pcName);
        const int iLiveBefore = Tracked::s_iLive;
        {
            Vok_TArray<Tracked> a(3);
            a[0].iValue = 1;
            Tracked* pBuffer = nullptr;
            if (c.bGiveBuffer)
            {
                pBuffer = new Tracked[c.uiQuantity];
                pBuffer[1].iValue = 55;
            }
            const int iDestroyedBefore = Tracked::s_iDestroyed;
            a.AssignBuffer(pBuffer, c.uiQuantity);
            EXPECT_EQ(Tracked::s_iDestroyed, iDestroyedBefore + 3); // the old storage went
            ASSERT_EQ(a.GetQuantity(), c.uiExpected);
            EXPECT_EQ(a.GetArray() == nullptr, c.uiExpected == 0);
            if (c.bGiveBuffer)
            {
                EXPECT_EQ(a.GetArray(), pBuffer);
                EXPECT_EQ(a[1].iValue, 55);
            }
            else if (c.uiExpected > 0)
            {
                EXPECT_EQ(a[0].iValue, 7);
            }
        }
        EXPECT_EQ(Tracked::s_iLive, iLiveBefore); // the array freed what it took
    }
}

// An index at or beyond the quantity never reaches outside the storage (ASan
// watches): it reads a default value, and what is written there is lost.
TEST(Vok_TArray, OutOfRangeIndexGivesAScratchElement)
{
    Vok_TArray<int> a(3);
    Fill(a);
    for (Vok_UInt uiIndex : {3u, 4u, 1000u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(uiIndex);
        EXPECT_EQ(a[uiIndex], 0);
        a[uiIndex] = 99;
        EXPECT_EQ(a[uiIndex], 0);
    }
    EXPECT_EQ(a[0], 10);
    EXPECT_EQ(a[2], 30);

    Vok_TArray<int> kEmpty;
    kEmpty[0] = 5;
    EXPECT_EQ(kEmpty[0], 0);
}

// Arrays of arrays (data rows) are resized without copy; an out-of-range row
// is a fresh empty scratch row each time, and what was put into it is freed.
TEST(Vok_TArray, ArraysOfArrays)
{
    Vok_TArray<Vok_TArray<int>> kRows(2);
    kRows[0].SetQuantity(3, false);
    kRows[1].AddElement(5, true);
    EXPECT_TRUE(kRows.SetQuantity(3, false));
    ASSERT_EQ(kRows.GetQuantity(), 3u);
    EXPECT_EQ(kRows[0].GetQuantity(), 0u);
    EXPECT_EQ(kRows[2].GetQuantity(), 0u);
    kRows[2].AddElement(9, true);
    EXPECT_EQ(kRows[2][0], 9);

    kRows[7].SetQuantity(4, false);
    EXPECT_EQ(kRows[7].GetQuantity(), 0u);
    EXPECT_EQ(kRows[7].GetArray(), nullptr);
}
