// A raster library with a small RGB565 screen whose factory makes the surfaces
// under test, plus console capture for the engine's assertion lines.
#ifndef SURFACETESTSCREEN_H
#define SURFACETESTSCREEN_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Gorv_Config.h"
#include "Gorv_Screen.h"

// "0x...." for failure messages, so a wrong pixel reads as a pixel.
inline std::string Hex(Vok_UInt uiValue)
{
    char ac[16];
    std::snprintf(ac, sizeof(ac), "0x%08X", uiValue);
    return ac;
}

#define EXPECT_PIXEL(expected, actual) \
    EXPECT_EQ(Hex((Vok_UInt)(expected)), Hex((Vok_UInt)(actual)))

class SurfaceTestScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkLibrary = Gorv::Init();
        ASSERT_NE(nullptr, m_pkLibrary);
        m_pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 8, 8, 1, 0);
        ASSERT_NE(nullptr, m_pkScreen);
    }

    void TearDown() override
    {
        if (m_pkScreen != nullptr)
            m_pkScreen->Release();
        Gorv::Exit();
    }

    // Fills and blits take the inner loops (true) or the template families.
    void UseLoops(bool bLoops)
    {
        m_pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT,
                                    (Vok_UInt)(bLoops ? Gorv_RenderState::OB_NEON : Gorv_RenderState::OB_NONE));
    }

    Gorv* m_pkLibrary = nullptr;
    Gorv_Screen* m_pkScreen = nullptr;
};

// Runs an action and returns what the engine wrote to the console meanwhile.
template <class F>
std::string ConsoleOf(F fAction)
{
    ::testing::internal::CaptureStdout();
    fAction();
    return ::testing::internal::GetCapturedStdout();
}

#endif
