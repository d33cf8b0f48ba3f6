// The board support functions on the simulated board.
#include "BoardFixture.h"
#include "bsp.h"
#include "r_gpio_drv_api.h"

namespace apptest
{

using BspTest = BoardFixture;

// The registers are read after RunInTask returns, so they hold what bsp_acc_init wrote during the
// task.
TEST_F(BspTest, AccelerometerChecksItsIdentityAndSetsItUp)
{
    RunInTask([] {
        EXPECT_EQ(BSP_OK, bsp_i2c_init(BSP_I2C_CHANNEL_3));
        EXPECT_EQ(BSP_OK, bsp_acc_init());
    });
    EXPECT_EQ(0x71, ZvBoard_AccelerometerRegister(0x20));
    EXPECT_EQ(0x0C, ZvBoard_AccelerometerRegister(0x21));
    EXPECT_EQ(0x00, ZvBoard_AccelerometerRegister(0x25));
}

TEST_F(BspTest, AccelerometerOfAnotherIdentityIsRefusedAndNotWritten)
{
    // 0x33 differs from the 0x44 that SetUp sets, so initialisation must stop at the identity
    // check and leave register 0x20 at its reset value 0.
    ZvBoard_SetAccelerometerIdentity(0x33);
    RunInTask([] { EXPECT_EQ(BSP_ERR_IDENTITY, bsp_acc_init()); });
    EXPECT_EQ(0x00, ZvBoard_AccelerometerRegister(0x20));
}

TEST_F(BspTest, AccelerometerAxesAreLittleEndianSignedValues)
{
    // The values cover both signs and both bytes: -2 is 0xFFFE, 300 is 0x012C and 16384 is 0x4000.
    // Each value must come back exactly, so the byte order and sign are checked.
    ZvBoard_Tilt(-2, 300, 16384);
    RunInTask([] {
        ASSERT_EQ(BSP_OK, bsp_acc_init());
        int16_t x = 0, y = 0, z = 0;
        EXPECT_EQ(BSP_OK, bsp_acc_get_acc(&x, &y, &z));
        EXPECT_EQ(-2, x);
        EXPECT_EQ(300, y);
        EXPECT_EQ(16384, z);
    });
}

TEST_F(BspTest, FailedAccelerometerReadIsAFailureWithZeroAxes)
{
    ZvBoard_Tilt(1000, 1000, 1000);
    RunInTask([] {
        ASSERT_EQ(BSP_OK, bsp_acc_init());
        // Failures are switched on only after a successful init, so only the read fails.
        ZvBoard_SetAccelerometerFails(1);
        // The axes start at 7, so the zeros show that the failed read overwrites them.
        int16_t x = 7, y = 7, z = 7;
        EXPECT_EQ(BSP_ERR_DEVICE, bsp_acc_get_acc(&x, &y, &z));
        EXPECT_EQ(0, x);
        EXPECT_EQ(0, y);
        EXPECT_EQ(0, z);
    });
}

TEST_F(BspTest, OpeningAChannelThatDoesNotExistGivesNoHandle)
{
    RunInTask([] {
        // Channel 4 and channel -1 must both give a negative result. Channel 3 must give a
        // positive handle, and that one open is the only handle left on riic3 afterwards.
        EXPECT_LT(bsp_i2c_open(4), 0);
        EXPECT_LT(bsp_i2c_open(-1), 0);
        EXPECT_GT(bsp_i2c_open(BSP_I2C_CHANNEL_3), 0);
    });
    EXPECT_EQ(1, ZvBoard_OpenHandles("riic3"));
}

TEST_F(BspTest, TouchPositionsAreTwelveBitsLimitedToThePanel)
{
    struct Case
    {
        uint8_t hi_x, lo_x, hi_y, lo_y;
        int finger;
        uint16_t x, y;
    };
    // Each row puts finger 1's position bytes into data[3..6]. For example, 0x03 and 0xFF make
    // 0x3FF = 1023, which is above 799 and so becomes 799. In the same way, 0x0FFF = 4095 becomes
    // 479.
    const Case cases[] = {
        {0x12, 0x34, 0x01, 0x10, 1, 0x234, 0x110},  // only the low 4 bits of the high byte count
        {0x03, 0xFF, 0x00, 0x05, 1, 799, 5},        // x limited to 799
        {0x00, 0x10, 0x0F, 0xFF, 1, 16, 479},       // y limited to 479
        {0x00, 0x10, 0x00, 0x20, 0, 0, 0},          // finger 0 does not exist
        {0x00, 0x10, 0x00, 0x20, 6, 0, 0},          // nor finger 6
    };
    for (const Case& c : cases)
    {
        uint8_t data[31] = {};
        data[3] = c.hi_x;
        data[4] = c.lo_x;
        data[5] = c.hi_y;
        data[6] = c.lo_y;
        // x and y start at 1, so the zeros of fingers 0 and 6 show that they are written even
        // though the call returns BSP_OK.
        uint16_t x = 1, y = 1;
        EXPECT_EQ(BSP_OK, bsp_touch_get_position(data, c.finger, &x, &y));
        EXPECT_EQ(c.x, x) << "finger " << c.finger;
        EXPECT_EQ(c.y, y) << "finger " << c.finger;
    }
}

TEST_F(BspTest, TouchControllerRaisesReadRequestsOnEveryChange)
{
    RunInTask([] {
        ASSERT_EQ(BSP_OK, bsp_i2c_init(BSP_I2C_CHANNEL_3));
        ASSERT_EQ(BSP_OK, bsp_touch_init());
    });
    // The press and the release each raise the touch interrupt once, so the request count goes
    // from 0 to 2 without any task running.
    EXPECT_EQ(0, touch_read_request);
    ZvBoard_TouchDown(100, 200);
    ZvBoard_TouchUp();
    EXPECT_EQ(2, touch_read_request);
    RunInTask([] {
        uint8_t count = 9;
        EXPECT_EQ(BSP_OK, bsp_touch_get_status(&count));
        // After the release no finger is down, so the status read reports 0 touches.
        EXPECT_EQ(0, count);
    });
    // The handler clears the request flag of IRQ line 1.
    EXPECT_EQ(0u, ZvBoard_Register(0xFCFEF804u) & 0x2u);
}

TEST_F(BspTest, ButtonsReadLowWhilePressed)
{
    RunInTask([] { EXPECT_EQ(BSP_OK, bsp_button_init()); });
    EXPECT_EQ(GPIO_FUNC_IN, ZvBoard_PinFunction(BSP_BUTTON_1_PIN));
    // Button 2 is pressed. Button 1 is left released and must read high, while button 2 reads low.
    ZvBoard_SetButton(2, 1);
    EXPECT_EQ(GPIO_LEVEL_HIGH, bsp_button_get_state(BSP_BUTTON_1_PIN));
    EXPECT_EQ(GPIO_LEVEL_LOW, bsp_button_get_state(BSP_BUTTON_2_PIN));
}

TEST_F(BspTest, LcdStartsAndEverySwapShowsTheOtherBufferAfterOneVsync)
{
    RunInTask([] {
        ASSERT_EQ(BSP_OK, bsp_lcd_init());
        // Right after init, buffer 0 is shown and a swap shows buffer 1.
        EXPECT_EQ(frame_buffer[0], ZvBoard_ShownBuffer());
        ASSERT_EQ(BSP_OK, bsp_lcd_swap_buffer());
        EXPECT_EQ(frame_buffer[1], ZvBoard_ShownBuffer());
        const uint64_t frames = ZvBoard_FrameCount();
        ASSERT_EQ(BSP_OK, bsp_lcd_swap_buffer());
        EXPECT_EQ(frame_buffer[0], ZvBoard_ShownBuffer());
        // The second swap waits for exactly one line interrupt, so the frame count goes up by one.
        EXPECT_EQ(frames + 1, ZvBoard_FrameCount());
    });
    EXPECT_EQ(GPIO_LEVEL_HIGH, ZvBoard_PinLevel(GPIO_PIN(0x7, 7)));   // display on
    EXPECT_EQ(GPIO_LEVEL_HIGH, ZvBoard_PinLevel(GPIO_PIN(0x12, 7)));  // backlight on
    // The three calls must appear next to each other in this order in the recorded call text.
    EXPECT_NE(nullptr, strstr(ZvBoard_DisplayCalls(), "R_VDC_Initialize R_VDC_SyncControl R_VDC_DisplayOutput"));
}

TEST_F(BspTest, DisplayThatDoesNotStartIsReportedAndTheVsyncWaitEnds)
{
    // R_VDC_Initialize now fails, so no start call can set the line interrupt and no frames are
    // counted. wait_vsync must give up with an error within 200 ticks, well inside RunInTask's
    // 1000.
    ZvBoard_SetDisplayFails(1);
    RunInTask([] {
        EXPECT_EQ(BSP_ERR_DEVICE, bsp_lcd_init());
        const TickType_t start = xTaskGetTickCount();
        EXPECT_EQ(BSP_ERR_DEVICE, wait_vsync(1));
        EXPECT_LE(xTaskGetTickCount() - start, 200u);
    });
}

TEST_F(BspTest, SdramControllerIsWrittenAsTheBoardNeedsIt)
{
    RunInTask([] { EXPECT_EQ(BSP_OK, bsp_sdram_init()); });
    // These register values and the pin function are what bsp_sdram_init must leave behind, read
    // after the task has finished.
    EXPECT_EQ(0x00004C00u, ZvBoard_Register(0x1F000010u));
    EXPECT_EQ(0xA55A0010u, ZvBoard_Register(0x1F000050u));
    EXPECT_EQ(GPIO_FUNC_PERIPHERAL1, ZvBoard_PinFunction(GPIO_PIN(0x9, 7)));
}

}  // namespace apptest
