#include <gtest/gtest.h>

#include "FreeRTOS.h"
#include "Vok_Semaphore.h"
#include "zv_sim.h"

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

// A semaphore kept for the life of the process is made again, free, by every
// reset of the simulated board's kernel, with no kernel error; one destroyed
// before the reset is not touched by it.
TEST(Vok_Semaphore, KeptAcrossKernelResetsItIsMadeAgainFree)
{
    Vok_Semaphore kKept;
    ASSERT_TRUE(kKept.Create("kept"));
    kKept.MakeAgainAtKernelReset();
    kKept.MakeAgainAtKernelReset();
    ASSERT_TRUE(kKept.Enter(0));
    Vok_Semaphore* pkGone = new Vok_Semaphore();
    ASSERT_TRUE(pkGone->Create("gone"));
    pkGone->MakeAgainAtKernelReset();
    delete pkGone;

    for (int iReset = 0; iReset < 2; ++iReset)
    {
        ZvSim_Reset();
        EXPECT_TRUE(kKept.Enter(0)) << "free after reset " << iReset;
        EXPECT_FALSE(kKept.Enter(0));
        EXPECT_EQ(ZvSim_ErrorCount(), 0u) << ZvSim_LastError();
    }
    EXPECT_TRUE(kKept.Leave());
}

// The lock outlives a reset of the simulated board's kernel (the tests reset it
// between runs of the firmware): afterwards it locks in the new kernel with no
// kernel error, also while another semaphore of the new kernel, which may stand
// where the old one stood, is held.
TEST(Vok_Atomic_sem, LocksInTheNewKernelAfterAKernelReset)
{
    volatile Vok_Int iCount = 0;
    Vok_Atomic_sem::increment(&iCount);
    ZvSim_Reset();
    Vok_Semaphore kOther;
    ASSERT_TRUE(kOther.Create("other"));
    ASSERT_TRUE(kOther.Enter(0));

    Vok_Atomic_sem::increment(&iCount);
    EXPECT_EQ(Vok_Atomic_sem::decrement(&iCount), 1);
    EXPECT_EQ(ZvSim_ErrorCount(), 0u) << ZvSim_LastError();
    EXPECT_TRUE(kOther.Leave());
}
