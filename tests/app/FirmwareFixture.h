// Runs the whole firmware in the test process on the simulated board, on
// virtual time: power-up with a resource image, runs of the scheduler in
// between which the test drives the board and reads the panel and the object
// tree, and a clean shutdown of the GUI at the end (through CGUI::Quit), so
// that the next test starts from nothing.
#ifndef ZV_TESTS_APP_FIRMWAREFIXTURE_H
#define ZV_TESTS_APP_FIRMWAREFIXTURE_H

#include <gtest/gtest.h>

#include <functional>

#include <cstdio>
#include <cstdlib>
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
public:
    // Each scenario runs in a process of its own: a second power-up in one
    // process does not start like a fresh board (the gallery's tour run a
    // second time loses some of its selections). A scenario that is the only
    // test of its process (as ctest runs them) runs directly; otherwise it runs
    // in a re-started test binary.
    // Under user-mode emulation a test cannot re-start its binary: there the
    // build registers every scenario as a test of its own and skips it in a
    // full run.
    void InOwnProcess(const std::function<void()>& rkScenario)
    {
        static bool s_bFirmwareRan = false;
        if (!s_bFirmwareRan && ::testing::UnitTest::GetInstance()->test_to_run_count() == 1)
        {
            s_bFirmwareRan = true;
            rkScenario();
            return;
        }
#ifdef ZV_TESTS_UNDER_EMULATION
        GTEST_SKIP() << "runs as a test of its own under emulation";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                rkScenario();
                std::fflush(stdout);
                std::_Exit(ReportFailures());
            },
            ::testing::ExitedWithCode(0), "")
            << "the scenario failed";
    }
    template <class Fixture>
    void InOwnProcess(void (Fixture::*pfScenario)())
    {
        Fixture* pkSelf = static_cast<Fixture*>(this);
        InOwnProcess(std::function<void()>([pkSelf, pfScenario] { (pkSelf->*pfScenario)(); }));
    }
    // In the scenario's process: writes its failures to standard error, which
    // the test shows; 1 when there were any.
    static int ReportFailures()
    {
        const ::testing::TestResult* pkResult = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < pkResult->total_part_count(); ++i)
        {
            const ::testing::TestPartResult& rkPart = pkResult->GetTestPartResult(i);
            if (rkPart.failed())
            {
                std::fprintf(stderr, "%s:%d: %s\n", rkPart.file_name() != nullptr ? rkPart.file_name() : "?",
                             rkPart.line_number(), rkPart.message());
            }
        }
        return ::testing::Test::HasFailure() ? 1 : 0;
    }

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
    static std::vector<uint8_t> GalleryImage();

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
