// Pin tables of the board and the helper that hands one to the GPIO driver.
#ifndef BSP_PINS_H
#define BSP_PINS_H

#include <stdint.h>

#include "r_gpio_drv_api.h"

#define P(port, bit) GPIO_PIN(0x##port, bit)

// Configures the pins of a table through "gpio": 0, 1 when "gpio" cannot be
// opened, 4 when the configuration fails.
int bsp_configure_pins(const st_r_drv_gpio_pin_config_t* table, uint32_t count);
// Drives one pin through "gpio": 0, 1 or 4 as above.
int bsp_write_pin(const st_r_drv_gpio_pin_rw_t* pin);

#endif
