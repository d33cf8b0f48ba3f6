// The three-axis accelerometer at I2C address 0x19 on channel 3.
#include <string.h>

#include "bsp.h"
#include "r_devlink_wrapper.h"

#define ACC_ADDRESS 0x19u
#define ACC_WHO_AM_I 0x0Fu
#define ACC_IDENTITY 0x44u
#define ACC_OUT_X_L 0x28u

// Device handle from bsp_i2c_open, -1 while closed. Each register call treats a value of 0 or less
// as not open and returns BSP_ERR_NOT_OPEN without touching the bus.
static int acc_handle = -1;

int bsp_acc_init(void)
{
    // Closing the earlier handle lets init run again without holding two opens of channel 3.
    if (acc_handle > 0)
    {
        close(acc_handle);
    }
    acc_handle = bsp_i2c_open(BSP_I2C_CHANNEL_3);
    if (acc_handle <= 0)
    {
        acc_handle = -1;
        return BSP_ERR_NOT_OPEN;
    }
    uint8_t identity = 0;
    int result = bsp_acc_read_reg(ACC_WHO_AM_I, &identity);
    if (result != BSP_OK)
    {
        return result;
    }
    // A wrong identity leaves the handle open, so register calls still work after this error.
    if (identity != ACC_IDENTITY)
    {
        return BSP_ERR_IDENTITY;
    }
    // Register and value pairs, written in order; the first failing write ends init with its code.
    static const uint8_t setup[][2] = {{0x20, 0x71}, {0x21, 0x0C}, {0x25, 0x00}};
    for (const auto& reg : setup)
    {
        result = bsp_acc_write_reg(reg[0], reg[1]);
        if (result != BSP_OK)
        {
            return result;
        }
    }
    return BSP_OK;
}

int bsp_acc_write_reg(uint8_t address, uint8_t data)
{
    if (acc_handle <= 0)
    {
        return BSP_ERR_NOT_OPEN;
    }
    return bsp_i2c_write(acc_handle, ACC_ADDRESS, address, 1, &data, 1);
}

int bsp_acc_read_reg(uint8_t address, uint8_t* data)
{
    return bsp_acc_read_regs(address, data, 1);
}

int bsp_acc_read_regs(uint8_t address, uint8_t* data, uint32_t length)
{
    if (acc_handle <= 0)
    {
        return BSP_ERR_NOT_OPEN;
    }
    return bsp_i2c_read(acc_handle, ACC_ADDRESS, address, 1, data, length);
}

int bsp_acc_get_acc(int16_t* x, int16_t* y, int16_t* z)
{
    uint8_t buffer[6];
    // Cleared first so that an axis reads 0 when nothing arrives. All three axes are written even
    // on error, so callers check the result. Bytes come low then high: 0x10 and 0xFF give 0xFF10,
    // read as -240.
    memset(buffer, 0, sizeof(buffer));
    int result = bsp_acc_read_regs(ACC_OUT_X_L, buffer, sizeof(buffer));
    *x = static_cast<int16_t>(buffer[0] + buffer[1] * 256);
    *y = static_cast<int16_t>(buffer[2] + buffer[3] * 256);
    *z = static_cast<int16_t>(buffer[4] + buffer[5] * 256);
    return result;
}

