// The I2C bus of the board (RIIC channels 0 to 3; the board uses channel 3).
#include "bsp.h"
#include "bsp_pins.h"
#include "r_devlink_wrapper.h"
#include "r_riic_drv_api.h"

static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_riic3_pin_table[] = {
    {P(D, 6), GPIO_FUNC_PERIPHERAL1, GPIO_TINT_DISABLE, GPIO_CURRENT_RESERVED},
    {P(D, 7), GPIO_FUNC_PERIPHERAL1, GPIO_TINT_DISABLE, GPIO_CURRENT_RESERVED},
};

int bsp_i2c_init(int channel)
{
    // Channels 0 to 2 return BSP_OK without any set-up; values outside 0 to 3 return BSP_ERR_PIN.
    if (channel != BSP_I2C_CHANNEL_3)
    {
        // Only channel 3 is wired on this board.
        return (channel >= BSP_I2C_CHANNEL_0 && channel < BSP_I2C_CHANNEL_3) ? BSP_OK : BSP_ERR_PIN;
    }
    // Channel 3 routes PD_6 and PD_7 to peripheral function 1.
    return bsp_configure_pins(yoxa_rza2m_ek_riic3_pin_table,
                              sizeof(yoxa_rza2m_ek_riic3_pin_table) / sizeof(yoxa_rza2m_ek_riic3_pin_table[0]));
}

int bsp_i2c_open(int channel)
{
    // The table is indexed by channel, so the range check has to come before the lookup. The
    // result of open is passed back as is, and it is negative on failure.
    static const char* const paths[] = {"\\\\.\\riic0", "\\\\.\\riic1", "\\\\.\\riic2", "\\\\.\\riic3"};
    if (channel < BSP_I2C_CHANNEL_0 || channel > BSP_I2C_CHANNEL_3)
    {
        return -1;
    }
    return open(paths[channel], O_RDWR);
}

static int transfer(int handle, uint32_t ctrl, uint8_t device_address, uint32_t sub_address,
                    uint8_t sub_address_length, uint8_t* data, uint32_t length)
{
    st_r_drv_riic_transfer_t record;
    // The 7-bit address moves up one bit and bit 0 stays clear: 0x19 becomes 0x32 and 0x38 becomes
    // 0x70. An address above 0x7F loses its top bit in the cast.
    record.device_address = static_cast<uint8_t>(device_address * 2u);
    // Sub-address lengths 1 to 3 pass through unchanged; any other length becomes 0.
    record.sub_address_type = (sub_address_length >= 1 && sub_address_length <= 3) ? sub_address_length : 0;
    record.sub_address = sub_address;
    record.number_of_bytes = length;
    record.p_data_buffer = data;
    return control(handle, ctrl, &record);
}

int bsp_i2c_write(int handle, uint8_t device_address, uint32_t sub_address, uint8_t sub_address_length,
                  uint8_t* data, uint32_t length)
{
    // Any negative driver result becomes BSP_ERR_DEVICE.
    if (transfer(handle, CTL_RIIC_WRITE, device_address, sub_address, sub_address_length, data, length) < 0)
    {
        return BSP_ERR_DEVICE;
    }
    // The device needs time to take the write before the next transfer.
    for (volatile uint32_t i = 0; i < 200000u; i = i + 1u)
    {
    }
    return BSP_OK;
}

int bsp_i2c_read(int handle, uint8_t device_address, uint32_t sub_address, uint8_t sub_address_length,
                 uint8_t* data, uint32_t length)
{
    // Unlike writes, reads get no delay afterwards.
    return transfer(handle, CTL_RIIC_READ, device_address, sub_address, sub_address_length, data, length) < 0
               ? BSP_ERR_DEVICE
               : BSP_OK;
}
