// The two push buttons (active low).
#include "bsp.h"
#include "bsp_pins.h"

static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_sw_pin_table[] = {
    {P(E, 0), GPIO_FUNC_IN, GPIO_TINT_RESERVED, GPIO_CURRENT_4mA},
    {P(5, 4), GPIO_FUNC_IN, GPIO_TINT_RESERVED, GPIO_CURRENT_4mA},
};

int bsp_button_init(void)
{
    return bsp_configure_pins(yoxa_rza2m_ek_sw_pin_table,
                              sizeof(yoxa_rza2m_ek_sw_pin_table) / sizeof(yoxa_rza2m_ek_sw_pin_table[0]));
}

e_r_drv_gpio_level_t bsp_button_get_state(r_gpio_port_pin_t pin)
{
    e_r_drv_gpio_level_t level = GPIO_LEVEL_SC_DEFAULT;
    if (R_GPIO_PinRead(pin, &level) != GPIO_SUCCESS)
    {
        // A pin that cannot be read is no pressed button.
        return GPIO_LEVEL_HIGH;
    }
    return level;
}
