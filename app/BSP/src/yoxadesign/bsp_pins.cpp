// Pin set-up through the GPIO driver, shared by the board functions.
#include "bsp.h"
#include "bsp_pins.h"
#include "r_devlink_wrapper.h"

// Opens "gpio" anew for each call and closes it afterwards, so no handle is kept between calls.
static int gpio_call(uint32_t ctrl, void* arg)
{
    int handle = direct_open("gpio", 0);
    if (handle < 0)
    {
        return BSP_ERR_DEVICE;
    }
    int result = direct_control(handle, ctrl, arg);
    direct_close(handle);
    return result < 0 ? BSP_ERR_PIN : BSP_OK;
}

int bsp_configure_pins(const st_r_drv_gpio_pin_config_t* table, uint32_t count)
{
    // The driver receives the table pointer and its count together in one configuration record.
    st_r_drv_gpio_sc_config_t config = {table, count};
    return gpio_call(CTL_GPIO_SET_CONFIGURATION, &config);
}

int bsp_write_pin(const st_r_drv_gpio_pin_rw_t* pin)
{
    return gpio_call(CTL_GPIO_PIN_WRITE, const_cast<st_r_drv_gpio_pin_rw_t*>(pin));
}
