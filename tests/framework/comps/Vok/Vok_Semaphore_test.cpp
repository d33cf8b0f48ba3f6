#include <gtest/gtest.h>

#include "FreeRTOS.h"
#include "Vok_Semaphore.h"

TEST(Vok_Semaphore, StartsFreeAndIsBinary)
{
    Vok_Semaphore kSem;
    ASSERT_TRUE(kSem.Create("test"));
    EXPECT_TRUE(kSem.Enter(0));
    EXPECT_FALSE(kSem.Enter(0));
    EXPECT_TRUE(kSem.Leave());
    // A second give without a take fails: the count never exceeds one.
    EXPECT_FALSE(kSem.Leave());
    EXPECT_TRUE(kSem.Enter(0));
    EXPECT_FALSE(kSem.Enter(0));
}

TEST(Vok_Semaphore, EnterOnATakenSemaphoreTimesOutAfterTheWait)
{
    Vok_Semaphore kSem;
    ASSERT_TRUE(kSem.Create("test"));
    ASSERT_TRUE(kSem.Enter(0xFFFFFFFFu));
    const TickType_t tBefore = xTaskGetTickCount();
    EXPECT_FALSE(kSem.Enter(30));
    EXPECT_GE(xTaskGetTickCount() - tBefore, 30u);
    EXPECT_TRUE(kSem.Leave());
}

TEST(Vok_Semaphore, WithoutCreateEveryOperationFails)
{
    Vok_Semaphore kSem;
    EXPECT_FALSE(kSem.Enter(0));
    EXPECT_FALSE(kSem.Enter(0xFFFFFFFFu));
    EXPECT_FALSE(kSem.Leave());
}

TEST(Vok_Atomic_sem, ChangesTheCountAndReturnsTheNewValue)
{
    volatile Vok_Int iCount = 1;
    EXPECT_EQ(Vok_Atomic_sem::decrement(&iCount), 0);
    EXPECT_EQ(iCount, 0);
    EXPECT_EQ(Vok_Atomic_sem::decrement(&iCount), -1);
    Vok_Atomic_sem::increment(&iCount);
    Vok_Atomic_sem::increment(&iCount);
    EXPECT_EQ(iCount, 1);
    EXPECT_EQ(&Vok_Atomic_sem::getInstance(), &Vok_Atomic_sem::getInstance());
}
