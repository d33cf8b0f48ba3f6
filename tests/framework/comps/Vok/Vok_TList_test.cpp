#include <gtest/gtest.h>

#include <vector>

#include "Vok_TList.h"

namespace
{
std::vector<int> Walk(Vok_TList<int>& kList)
{
    std::vector<int> kSeen;
    int iValue = 0;
    for (bool b = kList.GetFirst(iValue); b; b = kList.GetNext(iValue))
    {
        kSeen.push_back(iValue);
    }
    EXPECT_EQ(kSeen.size(), kList.GetQuantity());
    return kSeen;
}
} // namespace

TEST(Vok_TList, AddPutsValuesInFront)
{
    Vok_TList<int> kList;
    int iValue = 0;
    EXPECT_FALSE(kList.GetFirst(iValue));
    EXPECT_FALSE(kList.GetNext(iValue));
    kList.Add(1);
    kList.Add(2);
    kList.Add(3);
    EXPECT_EQ(Walk(kList), (std::vector<int>{3, 2, 1}));
}

TEST(Vok_TList, AddUniqueAndRemove)
{
    Vok_TList<int> kList;
    EXPECT_TRUE(kList.AddUnique(1));
    EXPECT_TRUE(kList.AddUnique(2));
    EXPECT_TRUE(kList.AddUnique(3));
    EXPECT_FALSE(kList.AddUnique(2));
    EXPECT_EQ(kList.GetQuantity(), 3u);

    EXPECT_TRUE(kList.Remove(3)); // front
    EXPECT_EQ(Walk(kList), (std::vector<int>{2, 1}));
    EXPECT_TRUE(kList.Remove(1)); // last
    EXPECT_EQ(Walk(kList), (std::vector<int>{2}));
    EXPECT_FALSE(kList.Remove(9));
    EXPECT_TRUE(kList.Remove(2));
    EXPECT_FALSE(kList.Remove(2));
    EXPECT_EQ(Walk(kList), std::vector<int>{});
    kList.Add(4);
    EXPECT_EQ(Walk(kList), (std::vector<int>{4}));
}

// Removing the node the cursor stands on moves the cursor past it, so the walk
// goes on without touching freed memory (ASan watches).
TEST(Vok_TList, RemovingTheCursorsNodeDuringAWalk)
{
    Vok_TList<int> kList;
    for (int i = 1; i <= 4; ++i)
    {
        kList.Add(i); // 4 3 2 1
    }
    int iValue = 0;
    ASSERT_TRUE(kList.GetFirst(iValue)); // 4; cursor on 3
    EXPECT_TRUE(kList.Remove(3));
    ASSERT_TRUE(kList.GetNext(iValue));
    EXPECT_EQ(iValue, 2);
    kList.RemoveAll();
    EXPECT_FALSE(kList.GetNext(iValue));
    EXPECT_EQ(kList.GetQuantity(), 0u);
}

// Destroying a long list must not chain one node destructor into the next.
TEST(Vok_TList, LongListIsFreedWithoutDeepRecursion)
{
    Vok_TList<int> kList;
    for (int i = 0; i < 500000; ++i)
    {
        kList.Add(i);
    }
    EXPECT_EQ(kList.GetQuantity(), 500000u);
    kList.RemoveAll();
    EXPECT_EQ(kList.GetQuantity(), 0u);
    for (int i = 0; i < 500000; ++i)
    {
        kList.Add(i);
    }
}
