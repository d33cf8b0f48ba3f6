// Host stand-in for the chip maker's GPIO driver (our own declarations): pin
// configuration tables and pin writes go through the device "gpio"
// (direct_control), pin reads through R_GPIO_PinRead.
#ifndef ZV_HOST_R_GPIO_DRV_API_H
#define ZV_HOST_R_GPIO_DRV_API_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// A pin: port in the high byte, bit in the low byte (PE_0 is 0x0E00).
typedef uint16_t r_gpio_port_pin_t;
#define GPIO_PIN(port, bit) ((r_gpio_port_pin_t)((((unsigned)(port)) << 8) | ((unsigned)(bit))))

typedef enum
{
    GPIO_FUNC_SC_DEFAULT = 0,
    GPIO_FUNC_OUT_LOW,
    GPIO_FUNC_OUT_HIGH,
    GPIO_FUNC_IN,
    GPIO_FUNC_PERIPHERAL0,
    GPIO_FUNC_PERIPHERAL1,
    GPIO_FUNC_PERIPHERAL2,
    GPIO_FUNC_PERIPHERAL3,
    GPIO_FUNC_PERIPHERAL4,
    GPIO_FUNC_PERIPHERAL5,
    GPIO_FUNC_PERIPHERAL6,
    GPIO_FUNC_PERIPHERAL7
} e_r_drv_gpio_function_t;

typedef enum
{
    GPIO_TINT_DISABLE = 0,
    GPIO_TINT_ENABLE,
    GPIO_TINT_RESERVED
} e_r_drv_gpio_tint_t;

typedef enum
{
    GPIO_CURRENT_RESERVED = 0,
    GPIO_CURRENT_2mA,
    GPIO_CURRENT_4mA,
    GPIO_CURRENT_8mA,
    GPIO_CURRENT_12mA
} e_r_drv_gpio_current_t;

typedef enum
{
    GPIO_LEVEL_SC_DEFAULT = 0,
    GPIO_LEVEL_LOW = 1,
    GPIO_LEVEL_HIGH = 2
} e_r_drv_gpio_level_t;

typedef enum
{
    GPIO_SUCCESS = 0,
    GPIO_ERR_INVALID_PIN = -1,
    GPIO_ERR_INVALID_CFG = -2
} e_r_drv_gpio_err_t;

typedef struct
{
    r_gpio_port_pin_t pin;
    e_r_drv_gpio_function_t function;
    e_r_drv_gpio_tint_t tint;
    e_r_drv_gpio_current_t current;
} st_r_drv_gpio_pin_config_t;

// Argument of control 4: a table of pin settings.
typedef struct
{
    const st_r_drv_gpio_pin_config_t* p_config_table;
    uint32_t count;
} st_r_drv_gpio_sc_config_t;

// Argument of control 8: one pin and the level to drive.
typedef struct
{
    r_gpio_port_pin_t pin;
    e_r_drv_gpio_level_t level;
} st_r_drv_gpio_pin_rw_t;

#define CTL_GPIO_SET_CONFIGURATION 4u
#define CTL_GPIO_PIN_WRITE 8u

// Reads the level of a pin; GPIO_ERR_INVALID_PIN for a pin that does not exist.
e_r_drv_gpio_err_t R_GPIO_PinRead(r_gpio_port_pin_t pin, e_r_drv_gpio_level_t* p_level);

#ifdef __cplusplus
}
#endif

#endif
