// The firmware's report of a failed GUI, which the front-ends turn into their
// exit code: made in a task, seen after the run; the first report is the one
// kept; clearing the stand-in's misuse record leaves it; only a reset (the
// next power-up) clears it.
#include "HostTestSupport.h"

namespace
{
class FirmwareFailureTest : public HostKernelTest
{
};

TEST_F(FirmwareFailureTest, FirstReportIsKeptUntilTheNextReset)
{
    EXPECT_EQ(nullptr, ZvSim_FirmwareFailure());
    xTaskCreate(
        [](void*) {
            ZvSim_ReportFirmwareFailure("the configuration could not be read");
            vTaskDelay(5);
            ZvSim_ReportFirmwareFailure("a later failure");
        },
        "Gui", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    ASSERT_NE(nullptr, ZvSim_FirmwareFailure());
    EXPECT_STREQ("the configuration could not be read", ZvSim_FirmwareFailure());

    ZvSim_ClearErrors();
    EXPECT_STREQ("the configuration could not be read", ZvSim_FirmwareFailure());
    EXPECT_EQ(0u, ZvSim_ErrorCount());

    ZvSim_Reset();
    EXPECT_EQ(nullptr, ZvSim_FirmwareFailure());
    ZvSim_ReportFirmwareFailure(nullptr);
    ASSERT_NE(nullptr, ZvSim_FirmwareFailure()) << "a report without a text is a failure too";
    EXPECT_STREQ("", ZvSim_FirmwareFailure());
}
}  // namespace

// The ERROR lines: every one counts, the first is kept on one line without its
// line break (a line that has none is kept whole), and a reset clears both.
TEST_F(FirmwareFailureTest, ErrorLinesAreCountedAndTheFirstKeptUntilTheNextReset)
{
    EXPECT_EQ(0u, ZvSim_FirmwareErrorLineCount());
    EXPECT_EQ(nullptr, ZvSim_FirstFirmwareErrorLine());
    xTaskCreate(
        [](void*) {
            ZvSim_ReportFirmwareErrorLine(
                "Core/GUIResourceManager(330): ERROR: No path is set for image ID 3.\nCould not load image.\r\n");
            vTaskDelay(5);
            ZvSim_ReportFirmwareErrorLine("ERROR: a later one");
        },
        "Gui", 200, nullptr, 1, nullptr);
    vTaskStartScheduler();
    EXPECT_EQ(2u, ZvSim_FirmwareErrorLineCount());
    EXPECT_STREQ("Core/GUIResourceManager(330): ERROR: No path is set for image ID 3. Could not load image.",
                 ZvSim_FirstFirmwareErrorLine());
    EXPECT_EQ(nullptr, ZvSim_FirmwareFailure()) << "an ERROR line is not a failure report";

    ZvSim_Reset();
    EXPECT_EQ(0u, ZvSim_FirmwareErrorLineCount());
    EXPECT_EQ(nullptr, ZvSim_FirstFirmwareErrorLine());
    ZvSim_ReportFirmwareErrorLine("ERROR: without a break");
    EXPECT_STREQ("ERROR: without a break", ZvSim_FirstFirmwareErrorLine());
    ZvSim_ReportFirmwareErrorLine(nullptr);
    EXPECT_EQ(2u, ZvSim_FirmwareErrorLineCount());
}
