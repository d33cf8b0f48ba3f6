/*
 * Checks CGUIAutoPtr ownership. The constructor takes a pointer and a flag saying whether it is an
 * array. Assigning a new pointer destroys the old object first, while assigning the pointer
 * already held does nothing. Leaving scope destroys what is held. The static counters persist
 * across tests, so each test compares against values it read first.
 */
#include <gtest/gtest.h>

#include "GUIAutoPtr.h"

namespace
{
// The virtual destructor is what lets a Leaf held as Base run Leaf's destructor as well.
struct Base
{
    static int s_iBaseDestroyed;
    virtual ~Base() { ++s_iBaseDestroyed; }
};
int Base::s_iBaseDestroyed = 0;

struct Leaf : public Base
{
    static int s_iLeafDestroyed;
    ~Leaf() override { ++s_iLeafDestroyed; }
};
int Leaf::s_iLeafDestroyed = 0;

struct Item
{
    static int s_iDestroyed;
    ~Item() { ++s_iDestroyed; }
};
int Item::s_iDestroyed = 0;
} // namespace

// Array ownership is released with array delete (ASan reports a mismatch),
// destroying every element; a new pointer keeps the array flag.
TEST(CGUIAutoPtr, ArraysAreDeletedAsArrays)
{
    const int iBefore = Item::s_iDestroyed;
    {
        CGUIAutoPtr<Item> kOwner(new Item[3], true);
        // Replacing the first array destroys all 3 of its items before the new one is kept.
        kOwner = new Item[2];
        EXPECT_EQ(Item::s_iDestroyed, iBefore + 3);
        Item* pSame = kOwner.get();
        kOwner = pSame; // the owned pointer again: nothing happens
        EXPECT_EQ(Item::s_iDestroyed, iBefore + 3);
    }
    // The 2-item array goes at scope end: 3 + 2 = 5.
    EXPECT_EQ(Item::s_iDestroyed, iBefore + 5);
}

TEST(CGUIAutoPtr, SingleObjectsGoThroughTheirVirtualDestructor)
{
    const int iLeafBefore = Leaf::s_iLeafDestroyed;
    const int iBaseBefore = Base::s_iBaseDestroyed;
    {
        CGUIAutoPtr<Base> kOwner(nullptr, false);
        EXPECT_EQ(kOwner.get(), nullptr);
        kOwner = new Leaf;
        EXPECT_NE(kOwner.get(), nullptr);
        EXPECT_EQ(&*kOwner, kOwner.operator->());
        // Releasing the Leaf runs ~Leaf and then ~Base.
        kOwner = new Base;
        EXPECT_EQ(Leaf::s_iLeafDestroyed, iLeafBefore + 1);
    }
    // One Base destruction comes from the Leaf and one from the Base released at scope end.
    EXPECT_EQ(Base::s_iBaseDestroyed, iBaseBefore + 2);
}

TEST(CGUIAutoPtr, AnEmptyOwnerDestroysNothing)
{
    const int iBefore = Item::s_iDestroyed;
    {
        CGUIAutoPtr<Item> kOwner(nullptr, true);
        // Setting nullptr on an owner that holds nothing destroys nothing.
        kOwner = nullptr;
    }
    EXPECT_EQ(Item::s_iDestroyed, iBefore);
}
