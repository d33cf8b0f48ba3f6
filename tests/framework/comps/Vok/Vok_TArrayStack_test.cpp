/*
 * Checks that Vok_TArrayStack returns elements in reverse push order while its storage grows, that
 * Pop and Top on an empty stack throw CGUIStackUnderflowException and leave the stack usable, and
 * that Top gives access to the stored element itself.
 */
#include <gtest/gtest.h>

#include "GUIException.h"
#include "Vok_TArrayStack.h"

TEST(Vok_TArrayStack, PopsInReverseOrderAcrossGrowth)
{
    Vok_TArrayStack<int> kStack;
    EXPECT_TRUE(kStack.IsEmpty());
    for (int i = 1; i <= 12; ++i) // through capacities 5, 10 and 15
    {
        EXPECT_TRUE(kStack.Push(i));
        EXPECT_EQ(kStack.Top(), i);
    }
    for (int i = 12; i >= 1; --i)
    {
        EXPECT_FALSE(kStack.IsEmpty());
        EXPECT_EQ(kStack.Pop(), i);
    }
    EXPECT_TRUE(kStack.IsEmpty());
}

TEST(Vok_TArrayStack, PopAndTopOfAnEmptyStackThrowUnderflow)
{
    Vok_TArrayStack<const char*> kStack;
    // An empty stack throws instead of handing back a default value, both for Pop and for Top.
    EXPECT_THROW(kStack.Pop(), CGUIStackUnderflowException);
    EXPECT_THROW(kStack.Top(), CGUIStackUnderflowException);

    const char* acA = "a";
    const char* acB = "b";
    kStack.Push(acA);
    kStack.Push(acB);
    EXPECT_EQ(kStack.Pop(), acB);
    EXPECT_EQ(kStack.Pop(), acA);
    // A third pop throws and leaves the stack as it was: usable again.
    EXPECT_THROW(kStack.Pop(), CGUIStackUnderflowException);
    EXPECT_TRUE(kStack.IsEmpty());
    kStack.Push(acB);
    EXPECT_EQ(kStack.Top(), acB);
    EXPECT_EQ(kStack.Pop(), acB);
}

TEST(Vok_TArrayStack, TopIsTheElementItself)
{
    Vok_TArrayStack<int> kStack;
    kStack.Push(1);
    // Assigning through Top must change the stored value, so Top returns a writable reference
    // rather than a copy.
    kStack.Top() = 5;
    EXPECT_EQ(kStack.Pop(), 5);
}
