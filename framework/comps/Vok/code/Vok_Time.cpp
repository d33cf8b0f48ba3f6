// Time and task sleep over the RTOS tick (1 ms per tick).
#include "Vok_Time.h"

#include "FreeRTOS.h"

Vok_Time64 Vok_GetTicks64()
{
    Vok_Time64 kTime;
    kTime.fromMS(static_cast<Vok_UInt>(xTaskGetTickCount()));
    return kTime;
}

Vok_UInt Vok_GetMS(Vok_Time64 tTime)
{
    // The exact count of whole milliseconds, cut to 32 bits: the result wraps
    // after 2^32 ms like the tick itself, so unsigned differences of two results
    // give the right duration across the wrap.
    const uint64_t ulMicroseconds = (static_cast<uint64_t>(tTime.m_uiHigh) << 32) | tTime.m_uiLow;
    return static_cast<Vok_UInt>(ulMicroseconds / 1000u);
}

Vok_Bool Vok_Wait(Vok_UInt uiMs, Vok_Flag /*bActive*/)
{
    vTaskDelay(static_cast<TickType_t>(uiMs));
    return true;
}
