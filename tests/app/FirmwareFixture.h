// Runs the whole firmware in the test process on the simulated board, on
// virtual time: power-up with a resource image, runs of the scheduler in
// between which the test drives the board and reads the panel and the object
// tree, and a clean shutdown of the GUI at the end (through CGUI::Quit), so
// that the next test starts from nothing.
#ifndef ZV_TESTS_APP_FIRMWAREFIXTURE_H
#define ZV_TESTS_APP_FIRMWAREFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardRun.h"
#include "GUI.h"
#include "GameIDs.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace apptest
{

class FirmwareFixture : public ::testing::Test
{
protected:
    void TearDown() override { ShutDown(); }

    // Powers the board up with the image (empty: no image at all).
    void PowerUp(const std::vector<uint8_t>& aImage)
    {
        zvfront::PrepareBoard(nullptr);
        if (!aImage.empty())
        {
            ZvBoard_SetResourceImage(aImage.data(), aImage.size());
        }
        zvfront::PowerUp();
        m_bPowered = true;
    }
    void PowerUpWithGame() { PowerUp(GameImage()); }

    static std::vector<uint8_t> GameImage();

    void RunFor(uint64_t ulMs) { zvfront::RunUntil(ZvSim_Ticks64() + ulMs); }

    void Tap(int iX, int iY)
    {
        ZvBoard_TouchDown(iX, iY);
        RunFor(100);
        ZvBoard_TouchUp();
        RunFor(100);
    }
    void PressButton(int iButton)
    {
        ZvBoard_SetButton(iButton, 1);
        RunFor(250);
        ZvBoard_SetButton(iButton, 0);
        RunFor(250);
    }

    CGUIObject* Find(ObjectHandle_t eID)
    {
        return CGUI::IsCreated() ? CGUI::GetInstance().GetObjectByID(eID, false) : nullptr;
    }
    uint16_t Pixel(int iX, int iY)
    {
        const uint16_t* pPanel = ZvBoard_ShownBuffer();
        return pPanel != nullptr ? pPanel[iY * ZV_PANEL_WIDTH + iX] : 0;
    }
    static uint16_t Rgb565(uint32_t uiArgb)
    {
        return static_cast<uint16_t>((((uiArgb >> 19) & 0x1F) << 11) | (((uiArgb >> 10) & 0x3F) << 5) |
                                     ((uiArgb >> 3) & 0x1F));
    }

    // Ends the GUI through its main loop and lets the firmware tear it down.
    void ShutDown()
    {
        if (!m_bPowered)
        {
            return;
        }
        m_bPowered = false;
        EXPECT_TRUE(zvfront::QuitGui()) << "the GUI task did not end";
        ZvSim_Reset();
        ZvBoard_Reset();
    }

    bool m_bPowered = false;
};

}  // namespace apptest

#endif
