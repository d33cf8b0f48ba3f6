// Touch input: the touch task on the simulated controller, and the input
// media's filter and move merging.
#include "BoardFixture.h"
#include "GUIComponentManager.h"
#include "GUIEvent.h"
#include "GUIInputRZA2M.h"
#include "GUITrace.h"
#include "StreamRuntime_RZA2M_Yoxa_FreeRTOS10.h"
#include "TouchEvent.h"
#include "bsp.h"

#include <memory>

namespace apptest
{

// One fetched event, reduced to its type and position so that tests can compare values after the
// event itself is deleted.
struct Seen
{
    EventType_t type;
    int x;
    int y;
};

class TouchInputTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // A new media for each test, so no queued event carries over from the test before.
        m_pkInput.reset(new CGUIInputRZA2M(0, 0, 800, 480, 2, 30, 10));
    }
    void TearDown() override
    {
        // No task runs between runs of the scheduler: the media can go first.
        m_pkInput.reset();
        // The simulation is reset only once the media is gone, after the scheduler has stopped
        // running tasks.
        ZvSim_Reset();
        BoardFixture::TearDown();
    }

    void StartTouchTask()
    {
        // The I2C channel and touch controller are set up and the mutex is created inside a
        // scheduler task, all before the touch task starts.
        RunInTask([] {
            ASSERT_EQ(BSP_OK, bsp_i2c_init(BSP_I2C_CHANNEL_3));
            ASSERT_EQ(BSP_OK, bsp_touch_init());
            i2c3_event = xSemaphoreCreateMutex();
            touch_task_start();
        });
    }

    std::vector<Seen> Fetch()
    {
        std::vector<Seen> seen;
        // A timeout of 0 drains the queue without waiting. The caller owns each event, so it is
        // deleted once copied.
        while (CGUIEvent* pkEvent = m_pkInput->GetEvent(0))
        {
            CGUIMouseEvent* pkMouse = static_cast<CGUIMouseEvent*>(pkEvent);
            seen.push_back(Seen{pkMouse->GetType(), pkMouse->m_iX, pkMouse->m_iY});
            delete pkEvent;
        }
        return seen;
    }

    std::unique_ptr<CGUIInputRZA2M> m_pkInput;
};

TEST_F(TouchInputTest, TouchTaskTurnsAPressIntoDownMoveAndUp)
{
    StartTouchTask();
    // Each 10 ms run gives the touch task time to see one controller state before the next one is
    // set.
    ZvBoard_TouchDown(100, 200);
    ZvSim_RunFor(10);
    ZvBoard_TouchMove(110, 200);
    ZvSim_RunFor(10);
    ZvBoard_TouchUp();
    ZvSim_RunFor(10);
    const std::vector<Seen> seen = Fetch();
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(ET_LBUTTONDOWN, seen[0].type);
    EXPECT_EQ(100, seen[0].x);
    EXPECT_EQ(ET_MOUSEMOVE, seen[1].type);
    EXPECT_EQ(110, seen[1].x);
    EXPECT_EQ(ET_LBUTTONUP, seen[2].type);
    EXPECT_EQ(110, seen[2].x);
}

TEST_F(TouchInputTest, SlowDriftMakesNoMoveButAJumpOfThreePixelsDoes)
{
    StartTouchTask();
    ZvBoard_TouchDown(100, 100);
    ZvSim_RunFor(4);
    // Twenty steps of 2 pixels move the finger from x 100 to 140 while only the down is reported;
    // the later step from 140 to 143 is enough for a move.
    for (int i = 1; i <= 20; ++i)
    {
        ZvBoard_TouchMove(100 + 2 * i, 100);
        ZvSim_RunFor(2);
    }
    ASSERT_EQ(1u, Fetch().size());
    ZvBoard_TouchMove(143, 100);
    ZvSim_RunFor(4);
    const std::vector<Seen> seen = Fetch();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(ET_MOUSEMOVE, seen[0].type);
}

TEST_F(TouchInputTest, TouchesBeforeTheInputMediaExistsAreDropped)
{
    m_pkInput.reset();
    StartTouchTask();
    // This touch is made while no media exists, and the media created afterwards must not receive
    // it.
    ZvBoard_TouchDown(10, 10);
    ZvSim_RunFor(10);
    m_pkInput.reset(new CGUIInputRZA2M(0, 0, 800, 480, 2, 30, 10));
    EXPECT_TRUE(Fetch().empty());
}

TEST_F(TouchInputTest, RepeatWithinTheFilterIsDroppedAndMovesAreMerged)
{
    // Events are added directly here, without the touch task. The three moves merge into one that
    // carries the last x, 140.
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_DOWN, 100, 100});
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_DOWN, 101, 102});  // within 2 pixels: dropped
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_MOVE, 120, 100});
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_MOVE, 130, 100});
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_MOVE, 140, 100});
    m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_UP, 140, 100});
    const std::vector<Seen> seen = Fetch();
    ASSERT_EQ(3u, seen.size());
    EXPECT_EQ(ET_LBUTTONDOWN, seen[0].type);
    EXPECT_EQ(ET_MOUSEMOVE, seen[1].type);
    EXPECT_EQ(140, seen[1].x);
    EXPECT_EQ(ET_LBUTTONUP, seen[2].type);
}

TEST_F(TouchInputTest, WaitEndsEarlyWhenAnEventIsQueued)
{
    // The wait runs inside a task so that ticks advance. With a limit of 1000 ticks, it still
    // returns after a single step.
    RunInTask([this] {
        m_pkInput->AddEvent(TP_TouchFinger_st{TPEVT_ENTRY_DOWN, 5, 5});
        const TickType_t start = xTaskGetTickCount();
        CGUIEvent* pkEvent = m_pkInput->GetEvent(1000);
        EXPECT_NE(nullptr, pkEvent);
        delete pkEvent;
        EXPECT_EQ(10u, xTaskGetTickCount() - start);  // one 10 ms step, even with an event waiting
    });
}

}  // namespace apptest
