/*
 * Checks the assertion output of Sond_Assert and its helpers. Sond_DebugMark records a path and a
 * line, and a false condition then prints "<name>(<line>) Assert: <message>" with a line break and
 * returns false. A true condition prints nothing and returns true. Every test reads stdout through
 * gtest's capture and flushes first, so that output still held in the C buffer is counted.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Sond_Assert.h"

namespace
{
// Marks the position before asserting, since the printed prefix comes from the last mark. It
// captures only the assertion's own output, hands back the assertion's result through pbResult,
// and returns the captured text.
std::string AssertOutput(const char* acPath, unsigned uiLine, bool bExpr, int iValue, bool* pbResult)
{
    Sond_DebugMark(acPath, uiLine);
    testing::internal::CaptureStdout();
    *pbResult = Sond_Assert(bExpr, "x=%d", iValue);
    // Without the flush, buffered text could arrive after GetCapturedStdout and be missing from
    // the result.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
}  // namespace

TEST(Sond_Assert, ATrueConditionPrintsNothing)
{
    bool bResult = false;
    EXPECT_EQ(AssertOutput("a/b/c", 12, true, 5, &bResult), "");
    EXPECT_TRUE(bResult);
}

TEST(Sond_Assert, AFalseConditionPrintsTheBaseNameAndLine)
{
    struct Case
    {
        const char* acPath;
        const char* acExpected;
    };
    // The name is the text after the last '/', or after the last '\\' when there is no '/'. For
    // "g\\h/i\\j" that gives "i\\j". A path that ends in a separator, such as "dir/", gives an
    // empty name, so the line starts with "(12)".
    const Case akCases[] = {
        {"a/b/c", "c(12) Assert: x=5\n"},
        {"c:\\d\\e", "e(12) Assert: x=5\n"},
        {"f", "f(12) Assert: x=5\n"},
        // With both separators the last '/' counts.
        {"g\\h/i\\j", "i\\j(12) Assert: x=5\n"},
        {"dir/", "(12) Assert: x=5\n"},
    };
    for (const Case& rkCase : akCases)
    {
        bool bResult = true;
        EXPECT_EQ(AssertOutput(rkCase.acPath, 12, false, 5, &bResult), rkCase.acExpected) << rkCase.acPath;
        EXPECT_FALSE(bResult);
    }
}

TEST(Sond_Assert, MessagesUseTheStandardLibrarysFormats)
{
    // Exponent forms and large fixed-point values, which the foundation's own
    // number engine does not print.
    Sond_DebugMark("a/b.cpp", 3);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Sond_Assert(false, "%.1e %g %.0f", 12345.0, 0.5, 3e10));
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "b.cpp(3) Assert: 1.2e+04 0.5 30000000000\n");
}

TEST(Sond_Assert, TheMacroRecordsItsOwnPosition)
{
    testing::internal::CaptureStdout();
    // The expected line is the macro's own line, one below this one, and the name is this file's
    // base name.
    const unsigned uiLine = __LINE__ + 1;
    EXPECT_FALSE(SOND_ASSERT(1 > 2, "bitmap not locked"));
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Sond_Assert_test.cpp(" + std::to_string(uiLine) + ") Assert: bitmap not locked\n");
}

TEST(Sond_Assert, ALongMessageIsCutToTheBuffer)
{
    const std::string kLong(3000, 'm');
    Sond_DebugMark("src/Gorv_Bitmap.cpp", 7);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Sond_Assert(false, "%s", kLong.c_str()));
    fflush(stdout);
    const std::string kOut = testing::internal::GetCapturedStdout();
    const std::string kPrefix = "Gorv_Bitmap.cpp(7) Assert: ";
    ASSERT_EQ(kOut.substr(0, kPrefix.size()), kPrefix);
    // 1023 characters and the terminator fill the 1024-byte buffer; puts adds
    // the line break.
    EXPECT_EQ(kOut.size(), 1023u + 1u);
    EXPECT_EQ(kOut.back(), '\n');

    // A very long path is cut as well.
    const std::string kPath = "dir/" + std::string(2000, 'p');
    // This name alone is 2000 characters, longer than the buffer, so the prefix is cut too and the
    // total stays 1023 characters plus the break.
    Sond_DebugMark(kPath.c_str(), 1);
    testing::internal::CaptureStdout();
    Sond_Assert(false, "tail");
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout().size(), 1023u + 1u);
}

TEST(Sond_Output, FormatsWithALimit)
{
    char acBuffer[8];
    memset(acBuffer, '#', sizeof(acBuffer));
    // A limit of 6 keeps 5 characters and the terminator: "42-abcdef" becomes "42-ab". Byte 6
    // still holding '#' shows nothing was written past the limit.
    EXPECT_STREQ(Sond_FormatString(acBuffer, 6, "%d-%s", 42, "abcdef"), "42-ab");
    EXPECT_EQ(acBuffer[6], '#');

    Sond_DebugMark("x/y.cpp", 3);
    testing::internal::CaptureStdout();
    // Sond_AddPos only builds the prefixed text. The capture holds just "line\n", which shows that
    // Sond_DebugOutput adds the line break.
    EXPECT_STREQ(Sond_AddPos("msg"), "y.cpp(3) msg");
    Sond_DebugOutput("line");
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "line\n");
}
