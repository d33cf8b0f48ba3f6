// The LED, the VCOM pins and the SDRAM of the board.
#include <stdio.h>

#include "bsp.h"
#include "bsp_pins.h"
#include "zv_reg.h"

// The LED pin becomes an output that starts high.
static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_led_pin_table[] = {
    {P(12, 1), GPIO_FUNC_OUT_HIGH, GPIO_TINT_DISABLE, GPIO_CURRENT_8mA},
};

// Both VCOM pins go to peripheral function 4.
static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_vcom_pin_table[] = {
    {P(4, 6), GPIO_FUNC_PERIPHERAL4, GPIO_TINT_DISABLE, GPIO_CURRENT_8mA},
    {P(4, 5), GPIO_FUNC_PERIPHERAL4, GPIO_TINT_DISABLE, GPIO_CURRENT_RESERVED},
};

// Each SDRAM pin gets peripheral function 1, no pin interrupt and 12 mA drive; the table holds 38
// pins.
#define SDRAM_PIN(port, bit) {P(port, bit), GPIO_FUNC_PERIPHERAL1, GPIO_TINT_DISABLE, GPIO_CURRENT_12mA}
static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_sdram_pin_table[] = {
    SDRAM_PIN(0, 0), SDRAM_PIN(0, 1), SDRAM_PIN(0, 2), SDRAM_PIN(0, 3), SDRAM_PIN(0, 4), SDRAM_PIN(0, 5),
    SDRAM_PIN(0, 6), SDRAM_PIN(1, 0), SDRAM_PIN(1, 1), SDRAM_PIN(1, 2), SDRAM_PIN(1, 3), SDRAM_PIN(1, 4),
    SDRAM_PIN(2, 0), SDRAM_PIN(2, 1), SDRAM_PIN(2, 2), SDRAM_PIN(2, 3), SDRAM_PIN(8, 1), SDRAM_PIN(8, 2),
    SDRAM_PIN(8, 3), SDRAM_PIN(8, 4), SDRAM_PIN(8, 5), SDRAM_PIN(8, 6), SDRAM_PIN(8, 7), SDRAM_PIN(9, 0),
    SDRAM_PIN(9, 1), SDRAM_PIN(9, 2), SDRAM_PIN(9, 3), SDRAM_PIN(9, 4), SDRAM_PIN(9, 5), SDRAM_PIN(9, 6),
    SDRAM_PIN(9, 7), SDRAM_PIN(6, 5), SDRAM_PIN(6, 7), SDRAM_PIN(7, 0), SDRAM_PIN(7, 1), SDRAM_PIN(7, 3),
    SDRAM_PIN(7, 4), SDRAM_PIN(7, 5),
};

// Expands to the two arguments that bsp_configure_pins takes, the table and its element count. The
// count is right only for a real array, because the sizeof of a pointer is not the array size.
#define TABLE(t) (t), (sizeof(t) / sizeof((t)[0]))

int bsp_led_init(void)
{
    return bsp_configure_pins(TABLE(yoxa_rza2m_ek_led_pin_table));
}

int bsp_vcom_init(void)
{
    return bsp_configure_pins(TABLE(yoxa_rza2m_ek_vcom_pin_table));
}

int bsp_sdram_io_init(void)
{
    return bsp_configure_pins(TABLE(yoxa_rza2m_ek_sdram_pin_table));
}

// Pins are set up first, then the fixed controller registers are written. The register writes run
// even when pin set-up failed, and only the pin result is returned.
int bsp_sdram_init(void)
{
    int result = bsp_sdram_io_init();
    fputs(" Initializing SDRAM...\r\n", stdout);
    ZvReg_Write32(0x1F000010u, 0x00004C00u);
    ZvReg_Write32(0x1F000034u, 0x00002492u);
    ZvReg_Write32(0x1F00004Cu, 0x00000811u);
    ZvReg_Write32(0x1F000058u, 0xA55A0020u);
    ZvReg_Write32(0x1F000050u, 0xA55A0010u);
    ZvReg_Write16(0x1F002040u, 0u);
    return result;
}
