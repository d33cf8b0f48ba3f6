#include <gtest/gtest.h>

#include "FreeRTOS.h"
#include "Vok_Time.h"

namespace
{
Vok_Time64 Make(Vok_UInt uiHigh, Vok_UInt uiLow)
{
    Vok_Time64 kTime;
    kTime.Set(uiLow, uiHigh);
    return kTime;
}

uint64_t Value(const Vok_Time64& rkTime)
{
    return (static_cast<uint64_t>(rkTime.m_uiHigh) << 32) | rkTime.m_uiLow;
}
}  // namespace

TEST(Vok_Time64, FromMSIsTheExactProductForEveryWidth)
{
    const Vok_UInt auiCases[] = {0u, 1u, 5000u, 0xFFFFu, 0x10000u, 4294967u, 4294968u, 0x7FFFFFFFu, 0xFFFFFFFFu};
    for (Vok_UInt uiMS : auiCases)
    {
        Vok_Time64 kTime;
        kTime.fromMS(uiMS);
        EXPECT_EQ(Value(kTime), static_cast<uint64_t>(uiMS) * 1000u) << "ms " << uiMS;
    }
}

TEST(Vok_Time64, AdditionCarriesAndSubtractionBorrows)
{
    struct Case
    {
        uint64_t ulA;
        uint64_t ulB;
    };
    const Case akCases[] = {
        {0xFFFFFFFFull, 1ull},                    // carry out of the low word
        {0x1FFFFFFFFull, 0xFFFFFFFFull},          // carry with a high word
        {0x100000000ull, 1ull},                   // borrow into the high word
        {0x123456789ABull, 0x23456789ull},
        {5000000ull, 5000000ull},
    };
    for (const Case& rkCase : akCases)
    {
        const Vok_Time64 kA = Make(static_cast<Vok_UInt>(rkCase.ulA >> 32), static_cast<Vok_UInt>(rkCase.ulA));
        const Vok_Time64 kB = Make(static_cast<Vok_UInt>(rkCase.ulB >> 32), static_cast<Vok_UInt>(rkCase.ulB));
        EXPECT_EQ(Value(kA + kB), rkCase.ulA + rkCase.ulB);
        EXPECT_EQ(Value(kA - kB), rkCase.ulA - rkCase.ulB);
        EXPECT_TRUE((kA - kB) + kB == kA);
    }
    EXPECT_TRUE(Make(1, 2) != Make(2, 1));
    EXPECT_DOUBLE_EQ(Make(3, 7).toDouble(), 3.0 * 4294967296.0 + 7.0);
}

TEST(Vok_GetMS, GivesTheWholeMillisecondsModulo2To32)
{
    struct Case
    {
        Vok_UInt uiHigh;
        Vok_UInt uiLow;
        Vok_UInt uiExpected;
    };
    const Case akCases[] = {
        {0, 5000000u, 5000u},
        {0, 999u, 0u},
        {1, 0u, 4294967u},
        // 2^41 us is 2199023255.552 ms: the count goes on past the 9 bits of
        // the high word.
        {512, 0u, 2199023255u},
        // 2^32 ms = 4294967296000 us = 1000 * 2^32: wraps to 0.
        {1000, 0u, 0u},
        {1000, 1000u, 1u},
    };
    for (const Case& rkCase : akCases)
    {
        EXPECT_EQ(Vok_GetMS(Make(rkCase.uiHigh, rkCase.uiLow)), rkCase.uiExpected)
            << rkCase.uiHigh << ":" << rkCase.uiLow;
    }
}

TEST(Vok_GetMS, DifferencesStayRightAcrossTheWrap)
{
    // Every tick value, converted and read back, gives the same count, so the
    // GUI's durations as unsigned differences are right at every moment,
    // including across the tick's own wrap after 2^32 ms.
    const Vok_UInt auiTicks[] = {0u, 4294966u, 4294967u, 4294968u, 2199023255u, 2199023256u, 0xFFFFF000u, 0xFFFFFFFFu};
    for (Vok_UInt uiTick : auiTicks)
    {
        Vok_Time64 kTime;
        kTime.fromMS(uiTick);
        EXPECT_EQ(Vok_GetMS(kTime), uiTick);
        Vok_Time64 kLater;
        kLater.fromMS(uiTick + 5000u);
        EXPECT_EQ(Vok_GetMS(kLater) - Vok_GetMS(kTime), 5000u) << "tick " << uiTick;
    }
}

TEST(Vok_GetTicks64, FollowsTheTickAndWaitSleepsThatLong)
{
    const TickType_t tBefore = xTaskGetTickCount();
    const Vok_Time64 kBefore = Vok_GetTicks64();
    EXPECT_EQ(Vok_GetMS(kBefore), tBefore);
    EXPECT_EQ(kBefore.m_uiLow, static_cast<Vok_UInt>(tBefore * 1000u));

    EXPECT_TRUE(Vok_Wait(250, 0));

    const Vok_Time64 kAfter = Vok_GetTicks64();
    EXPECT_EQ(Vok_GetMS(kAfter) - Vok_GetMS(kBefore), 250u);
    EXPECT_EQ(Value(kAfter - kBefore), 250000u);
}
