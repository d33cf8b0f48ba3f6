// The board's display environment copies redrawn rectangles between the two
// frame buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "GUIRect.h"
#include "GfxEnvRZA2M.h"
#include "zv_board_sim.h"

namespace apptest
{

class TestEnv : public CGfxEnvRZA2M
{
public:
    // The board environment over the two simulated frame buffers, RGB 565 at 800 x 480.
    TestEnv() : CGfxEnvRZA2M(SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, 800, 480, 2, RZAFrameBuffers, false) {}
};

class GfxEnvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fb_index = 0;
        // After a copy from buffer 1, a copied pixel reads 0xFFFF in buffer 0, and every pixel
        // left alone stays 0.
        std::memset(RZAFrameBuffers[0], 0, ZV_FRAME_BYTES);
        std::memset(RZAFrameBuffers[1], 0xFF, ZV_FRAME_BYTES);  // the shown buffer
    }
    // Reads one RGB 565 pixel of buffer 0, with 800 pixels on each line.
    uint16_t Drawn(int x, int y) { return static_cast<uint16_t*>(RZAFrameBuffers[0])[y * 800 + x]; }
    TestEnv m_kEnv;
};

TEST_F(GfxEnvTest, RectangleIsRoundedOutAndClippedToTheScreen)
{
    m_kEnv.RefreshScreen(CGUIRect(-5.5f, 10.0f, 20.2f, 30.0f));
    // columns 0 to 19 of lines 10 to 30
    EXPECT_EQ(0xFFFF, Drawn(0, 10));
    EXPECT_EQ(0xFFFF, Drawn(19, 30));
    EXPECT_EQ(0x0000, Drawn(20, 10));
    EXPECT_EQ(0x0000, Drawn(0, 31));
    EXPECT_EQ(0x0000, Drawn(0, 9));
}

TEST_F(GfxEnvTest, RectangleOutsideTheScreenCopiesNothing)
{
    m_kEnv.RefreshScreen(CGUIRect(810.0f, 10.0f, 900.0f, 30.0f));
    m_kEnv.RefreshScreen(CGUIRect(10.0f, -90.0f, 30.0f, -20.0f));
    m_kEnv.RefreshScreen(CGUIRect(790.0f, 470.0f, 900.0f, 600.0f));  // clipped at the corner
    EXPECT_EQ(0xFFFF, Drawn(799, 479));
    EXPECT_EQ(0x0000, Drawn(789, 479));
    EXPECT_EQ(0x0000, Drawn(10, 0));
}

}  // namespace apptest
