/*
 * Tests CGUIRange, an integer range with a step grid, a current value and a level from 0 to 1. The
 * Range helper sets the bounds before the step, so the step applies to the final bounds. The tests
 * trace how values snap down onto the grid, how the bounds clamp them, and how a level maps to a
 * value from either base. They also check that the full int range and very large steps are handled
 * without overflow, and they stream a range from generated XML through a local XML reader.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "GUIRange.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"
#include "StreamBuilder.h"
#include "Vok_File.h"

namespace
{

CGUIRange Range(Vok_Int iMin, Vok_Int iMax, Vok_UInt uiStep)
{
    CGUIRange kRange;
    kRange.SetRange(iMin, iMax);
    kRange.SetStepSize(uiStep);
    return kRange;
}

TEST(GUIRangeTest, DefaultsAreZeroToOne)
{
    const CGUIRange kRange;
    EXPECT_EQ(kRange.GetMinValue(), 0);
    EXPECT_EQ(kRange.GetMaxValue(), 1);
    EXPECT_EQ(kRange.GetValue(), 0);
    EXPECT_EQ(kRange.GetStepSize(), 1u);
    EXPECT_EQ(kRange.GetLevel(), 0.0f);
}

TEST(GUIRangeTest, ValuesSnapToTheStepGrid)
{
    CGUIRange kRange = Range(0, 10, 3);
    // The grid is 0, 3, 6, 9, and values round down onto it: 8 gives 6 rather than the nearer 9,
    // and 10 gives 9.
    kRange.SetValue(8);
    EXPECT_EQ(kRange.GetValue(), 6);
    kRange.SetValue(10);
    EXPECT_EQ(kRange.GetValue(), 9);
    // A value below the minimum clamps to 0.
    kRange.SetValue(-4);
    EXPECT_EQ(kRange.GetValue(), 0);

    // With this flag set, the maximum is accepted even though it is off the grid.
    kRange.SetMaximumLevelIsAlwaysValid(true);
    kRange.SetValue(10);
    EXPECT_EQ(kRange.GetValue(), 10);
    EXPECT_EQ(kRange.GetLevel(), 1.0f);
}

TEST(GUIRangeTest, SetRangeOrdersTheBoundsAndClampsTheValue)
{
    CGUIRange kRange;
    kRange.SetRange(10, 0);
    EXPECT_EQ(kRange.GetMinValue(), 0);
    EXPECT_EQ(kRange.GetMaxValue(), 10);
    kRange.SetValue(7);
    // Lowering the maximum below the value clamps the value to 5, which is now the top, so the
    // level is 1.
    kRange.SetMaxValue(5);
    EXPECT_EQ(kRange.GetValue(), 5);
    EXPECT_EQ(kRange.GetLevel(), 1.0f);
    kRange.SetRange(5, 5);
    EXPECT_EQ(kRange.GetLevel(), 0.0f); // a single value: level 0, no division by zero
}

TEST(GUIRangeTest, LevelsFromEitherBase)
{
    CGUIRange kRange = Range(0, 100, 1);
    kRange.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    // With the base at the maximum, 25 percent lies 25 below 100.
    kRange.SetLevelPercentage(25);
    EXPECT_EQ(kRange.GetValue(), 75);
    EXPECT_EQ(kRange.GetLevel(), 0.75f);

    kRange.SetBase(CGUIRange::BASE_AT_MINIMUM);
    EXPECT_EQ(kRange.GetValue(), 25); // mirrored
    EXPECT_EQ(kRange.GetLevel(), 0.75f); // the stored level is not recomputed

    // Out-of-range percentages and levels clamp: 250 percent gives the maximum, and -3 gives the
    // minimum.
    kRange.SetLevelPercentage(250);
    EXPECT_EQ(kRange.GetValue(), 100);
    kRange.SetLevel(-3.0f);
    EXPECT_EQ(kRange.GetValue(), 0);
    kRange.SetLevel(0.5f);
    EXPECT_EQ(kRange.GetValue(), 50);
}

TEST(GUIRangeTest, IncreaseAndDecreaseStopAtTheBounds)
{
    CGUIRange kRange = Range(0, 10, 4);
    // Step 4 on 0..10 goes 0, 4, 8; 12 would pass the maximum, so the third Increase fails and
    // keeps 8.
    EXPECT_TRUE(kRange.Increase());
    EXPECT_TRUE(kRange.Increase());
    EXPECT_EQ(kRange.GetValue(), 8);
    EXPECT_FALSE(kRange.Increase());
    EXPECT_EQ(kRange.GetValue(), 8);
    EXPECT_TRUE(kRange.Decrease());
    EXPECT_TRUE(kRange.Decrease());
    EXPECT_FALSE(kRange.Decrease());
    EXPECT_EQ(kRange.GetValue(), 0);
}

TEST(GUIRangeTest, FullIntegerRangeDoesNotOverflow)
{
    // The span from INT_MIN to INT_MAX is 2^32 - 1, more than an int holds, yet the level comes
    // out as exactly 1.
    CGUIRange kRange = Range(INT_MIN, INT_MAX, 1);
    kRange.SetValue(INT_MAX);
    EXPECT_EQ(kRange.GetLevel(), 1.0f);
    // Mirroring INT_MAX about this range gives INT_MIN.
    kRange.SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(kRange.GetValue(), INT_MIN);
    // A step of 2^31 puts grid points only at INT_MIN and 0, so 5 rounds down to 0.
    kRange.SetStepSize(0x80000000u);
    kRange.SetValue(5);
    EXPECT_EQ(kRange.GetValue(), 0);
    // A step larger than the whole range cannot move the value, so Increase fails.
    EXPECT_FALSE(Range(0, INT_MAX, 0xFFFFFFFFu).Increase());
}

TEST(GUIRangeTest, StepChangeMovesTheValueOntoTheNewGrid)
{
    CGUIRange kRange = Range(0, 100, 1);
    kRange.SetValue(47);
    // Changing the step re-snaps 47 to 40 and updates the level to 40/100.
    kRange.SetStepSize(10);
    EXPECT_EQ(kRange.GetValue(), 40);
    EXPECT_EQ(kRange.GetLevel(), 0.4f);

    CGUIRange kCopy;
    kCopy = kRange;
    EXPECT_EQ(kCopy.GetValue(), 40);
    EXPECT_EQ(kCopy.GetStepSize(), 10u);
    int iClamped = 500;
    // ClipToBounds clamps the given int in place to the copied bounds.
    kCopy.ClipToBounds(iClamped);
    EXPECT_EQ(iClamped, 100);
}

TEST(GUIRangeStreamTest, ReadValueIsClampedAndRounded)
{
    zvtest::LogCapture kLog;
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(1)
        .Int("Base", CGUIRange::BASE_AT_MINIMUM)
        .Bool("ExtremeLevelsAreAlwaysValid", false)
        .Int("MinValue", 20)
        .Int("MaxValue", 0)
        .Int("StepSize", 3)
        .Int("Value", 17);
    const std::string kText = kXml.Text();
    // The bytes live in a vector that outlives kFile, which reads from them.
    std::vector<unsigned char> aBytes(kText.begin(), kText.end());
    Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
    CGUIStreamReaderXML kReader;
    // The local reader streams from kFile; ReadFromStream below reads through it.
    kReader.SetStreamingFile(&kFile);

    CGUIRange kRange;
    kRange.ReadFromStream();
    // Min 20 and max 0 are put in order on read, and value 17 snaps down to 15 on the grid 0, 3,
    // ..., 18.
    EXPECT_EQ(kRange.GetMinValue(), 0);
    EXPECT_EQ(kRange.GetMaxValue(), 20);
    EXPECT_EQ(kRange.GetStepSize(), 3u);
    EXPECT_EQ(kRange.GetValue(), 15);
}

} // namespace
