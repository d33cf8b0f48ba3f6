// A fixture for the board's own code on the simulated board: it resets the
// kernel and the devices around each test and runs a piece of board code as an
// RTOS task, so that busy-waits and delays can pass board time.
#ifndef ZV_TESTS_APP_BOARDFIXTURE_H
#define ZV_TESTS_APP_BOARDFIXTURE_H

#include <gtest/gtest.h>

#include <functional>

#include "FreeRTOS.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace apptest
{

class BoardFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZvSim_Reset();
        ZvBoard_SetAccelerometerFails(0);
        ZvBoard_SetAccelerometerIdentity(0x44);
        ZvBoard_SetDisplayFails(0);
        ZvBoard_Reset();
    }
    void TearDown() override
    {
        ZvSim_Reset();
        ZvBoard_SetAccelerometerFails(0);
        ZvBoard_SetAccelerometerIdentity(0x44);
        ZvBoard_SetDisplayFails(0);
        ZvBoard_Reset();
    }

    // Runs the function in a task of its own for at most ulTicks of board time.
    void RunInTask(std::function<void()> fn, TickType_t ulTicks = 1000)
    {
        m_fn = std::move(fn);
        m_bDone = false;
        xTaskCreate(&BoardFixture::Body, "Test", 4096, this, 1, nullptr);
        ZvSim_RunFor(ulTicks);
        ASSERT_TRUE(m_bDone) << "the task did not finish within " << ulTicks << " ticks";
    }

private:
    static void Body(void* pv)
    {
        BoardFixture* self = static_cast<BoardFixture*>(pv);
        self->m_fn();
        self->m_bDone = true;
    }
    std::function<void()> m_fn;
    volatile bool m_bDone = false;
};

}  // namespace apptest

#endif
