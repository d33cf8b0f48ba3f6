// Start-up of the board: power-up, the bring-up task "Main", and the GUI task
// "Zelvaran" with its whole life from the configuration to the shutdown.
#include "StreamRuntime_RZA2M_Yoxa_FreeRTOS10.h"

#include <stdio.h>

#include "ErrorLineReport.h"
#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "StreamRuntimeStartup.h"
#include "TouchEvent.h"
#include "bsp.h"
#include "r_devlink_wrapper.h"
#include "r_os_abstraction.h"
#include "zv_board_sim.h"
#include "zv_sim.h" // a GUI that failed is also told to the simulator, for its exit code

static const char* const kpcSource = "Common/Source/Platform/FreeRTOS/StreamRuntime_RZA2M_Yoxa_FreeRTOS10";

// Where the board maps its serial flash with the resource file (0x22010000);
// on the host the simulator's flash image.
#define RESOURCE_FILE_ADDRESS (ZvBoard_ResourceImage())

#define ZELVARAN_STACK_BYTES 32768u
#define ZELVARAN_PRIORITY 1

SemaphoreHandle_t i2c3_event = nullptr;
volatile bool g_bZelvaranFinished = false;

extern "C" int zv_board_main(void)
{
    R_DEVLINK_Init();
    int cpg = direct_open("cpg", 0);
    if (cpg < 0)
    {
        // No clock device: the board cannot run.
        for (;;)
        {
        }
    }
    direct_close(cpg);
    g_bZelvaranFinished = false;
    R_OS_KernelInit();
    return 0;
}

extern "C" void os_main_task_t(void)
{
    bsp_led_init();
    bsp_button_init();
    bsp_vcom_init();

    if (bsp_lcd_init() != BSP_OK)
    {
        puts("The display could not be started!\r");
    }
    bsp_lcd_clear(0);
    bsp_lcd_set_text_background_color(0x4D0C);
    bsp_lcd_set_text_color(0);
    bsp_lcd_set_font(&font_22x29);
    bsp_lcd_display_on();

    if (bsp_i2c_init(BSP_I2C_CHANNEL_3) == BSP_OK)
    {
        if (bsp_touch_init() != BSP_OK)
        {
            puts("The touch controller could not be started!\r");
        }
    }
    i2c3_event = xSemaphoreCreateMutex();
    bsp_sdram_init();
    touch_task_start();

    bsp_lcd_enable_double_buffer();
    bsp_lcd_swap_buffer();

    if (R_OS_TaskCreate("Zelvaran", prvZelvaranTask, nullptr, ZELVARAN_STACK_BYTES, ZELVARAN_PRIORITY) == nullptr)
    {
        puts("Failed to create task!\r");
        ZvSim_ReportFirmwareFailure("the GUI task could not be created");
        g_bZelvaranFinished = true;
    }
    for (;;)
    {
        R_OS_TaskSleep(10000);
    }
}

void prvZelvaranTask(void*)
{
    ZelvaranStart();
    g_bZelvaranFinished = true;
    // Nothing restarts the GUI: the task ends and gives its stack back.
    vTaskDelete(nullptr);
}

void ZelvaranStart()
{
    CGUITrace::CreateInstance();
    CGUIComponentManager::GetInstance().GetTrace().CreateStdOutTrace();
    // Every ERROR line of the log is also told to the simulator, for the
    // front-ends' exit code.
    NStreamRuntime::CErrorLineReport::Observe();
    CGUITrace::Log("DEBUG: ", "CMyGUI::Init: RESOURCE FILE ACTIVE!\n", kpcSource, Vok_String(__LINE__));
    CGUIComponentManager::GetInstance().GetResourceFileHandler().SetResourceData(RESOURCE_FILE_ADDRESS);

    NStreamRuntime::CStreamRuntimeStartup* pkStartup = new NStreamRuntime::CStreamRuntimeStartup();
    if (pkStartup == nullptr)
    {
        ZvSim_ReportFirmwareFailure("no memory for the start-up");
        return;
    }
    try
    {
        if (!pkStartup->LoadConfiguration())
        {
            ZvSim_ReportFirmwareFailure("the configuration could not be read");
            delete pkStartup;
            return;
        }
        pkStartup->ConstructWrapperClasses();
        pkStartup->CreateGUI();
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "An unrecoverable error occurred. Executing clean shutdown. \n", kpcSource, "88");
        ZvSim_ReportFirmwareFailure(Vok_GetFailedAllocs() != 0
                                        ? "an unrecoverable error ended the GUI: the board heap is exhausted"
                                        : "an unrecoverable error ended the GUI");
    }
    pkStartup->DestructWrapperClasses();
    CGUITrace::Log("DEBUG: ", "Zelvaran shutdown complete.\n", kpcSource, Vok_String(__LINE__));
    delete pkStartup;
}

extern "C" void vApplicationStackOverflowHook(TaskHandle_t, char*)
{
    taskDISABLE_INTERRUPTS();
    for (;;)
    {
    }
}
