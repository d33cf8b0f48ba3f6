// "Touch Task": after each touch interrupt it reads the controller's points
// over I2C channel 3 and turns them into DOWN, MOVE and UP events.
#include <stdlib.h>
#include <string.h>

#include "FreeRTOS.h"
#include "TouchEvent.h"
#include "bsp.h"

// The mutex is created in the bring-up task before touch_task_start is called, so it exists before
// this task first takes it.
extern SemaphoreHandle_t i2c3_event;

#define TOUCH_DATA_SIZE 31
// A finger that is already down must move at least 3 pixels on one axis to count as MOVE. From
// (100,100), a step to (102,101) gives nothing; a step to (103,100) gives a MOVE.
#define TOUCH_MOVE_THRESHOLD 3

// Takes the pending read requests and clears them in one step, so that an
// interrupt coming while the controller is read is served by the next pass.
static int take_read_requests(void)
{
    taskDISABLE_INTERRUPTS();
    int requests = touch_read_request;
    touch_read_request = 0;
    taskENABLE_INTERRUPTS();
    return requests;
}

void touch_task(void*)
{
    TP_TouchEvent_st event;
    uint16_t last_x[TP_MAX_FINGERS];
    uint16_t last_y[TP_MAX_FINGERS];
    TpEvt_EntryType last_state[TP_MAX_FINGERS];
    uint8_t data[TOUCH_DATA_SIZE];
    uint8_t points = 0;
    memset(&event, 0, sizeof(event));
    memset(last_x, 0, sizeof(last_x));
    memset(last_y, 0, sizeof(last_y));
    memset(last_state, 0, sizeof(last_state));
    memset(data, 0, sizeof(data));

    for (;;)
    {
        // The lock is held only around the I2C transfer; turning points into events happens after
        // it is released.
        xSemaphoreTake(i2c3_event, portMAX_DELAY);
        // With no new request, points and data keep last pass's values. Unchanged positions then
        // give neither DOWN nor MOVE, so no event is sent.
        if (take_read_requests() > 0)
        {
            uint8_t status = 0;
            if (bsp_touch_get_status(&status) == BSP_OK)
            {
                points = status;
                // A count of 0 or more than 5 reads no data, and the else branch below releases
                // the fingers.
                if (points >= 1 && points <= TP_MAX_FINGERS)
                {
                    bsp_touch_get_data(data, TOUCH_DATA_SIZE);
                }
            }
        }
        xSemaphoreGive(i2c3_event);

        bool changed = false;
        if (points >= 1 && points <= TP_MAX_FINGERS)
        {
            for (int i = 0; i < points; ++i)
            {
                uint16_t x = 0;
                uint16_t y = 0;
                bsp_touch_get_position(data, i + 1, &x, &y);
                TP_TouchFinger_st& finger = event.sFinger[i];
                // A finger that was never down, or was released, starts with DOWN at its current
                // position.
                if (last_state[i] == TPEVT_ENTRY_NONE || last_state[i] == TPEVT_ENTRY_UP)
                {
                    finger.eState = TPEVT_ENTRY_DOWN;
                    finger.unPosX = x;
                    finger.unPosY = y;
                    changed = true;
                }
                else if (abs(last_x[i] - x) >= TOUCH_MOVE_THRESHOLD || abs(last_y[i] - y) >= TOUCH_MOVE_THRESHOLD)
                {
                    finger.eState = TPEVT_ENTRY_MOVE;
                    finger.unPosX = x;
                    finger.unPosY = y;
                    changed = true;
                }
                // If neither branch applied, eState keeps its previous DOWN or MOVE, so the finger
                // stays counted as down.
                last_state[i] = finger.eState;
                last_x[i] = x;
                last_y[i] = y;
            }
        }
        else
        {
            for (int i = 0; i < TP_MAX_FINGERS; ++i)
            {
                TP_TouchFinger_st& finger = event.sFinger[i];
                // Only fingers still down get UP, at their last position. After that the state
                // stays UP, so later empty passes send nothing.
                if (finger.eState != TPEVT_ENTRY_UP && finger.eState != TPEVT_ENTRY_NONE)
                {
                    finger.eState = TPEVT_ENTRY_UP;
                    finger.unPosX = last_x[i];
                    finger.unPosY = last_y[i];
                    changed = true;
                }
                last_state[i] = finger.eState;
            }
        }
        if (changed)
        {
            // The whole event is passed on, including finger 0's unchanged state when another
            // finger moved. AddEvent drops that repeat with its same-state filter.
            touchevent_callback(0, &event);
        }
        // Sleeps two ticks between passes, which sets the polling rate.
        vTaskDelay(2);
    }
}

long touch_task_start(void)
{
    // Stack depth of 2000 words, priority 1, no task handle kept. The result is returned, but
    // os_main_task_t ignores it.
    return xTaskCreate(touch_task, "Touch Task", 2000, nullptr, 1, nullptr);
}
