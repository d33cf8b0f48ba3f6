// The capacitive touch controller at I2C address 0x38 on channel 3; its
// interrupt line (IRQ1, interrupt 37) counts read requests for the touch task.
#include "bsp.h"
#include "bsp_pins.h"
#include "r_devlink_wrapper.h"
#include "r_intc.h"
#include "zv_reg.h"

#define TOUCH_ADDRESS 0x38u
#define TOUCH_REG_MODE 0x00u
#define TOUCH_REG_STATUS 0x02u
#define TOUCH_IRQ 37u
#define TOUCH_IRQ_PRIORITY 8u
#define INTC_ICR1 0xFCFEF802u  // sense settings of the IRQ lines
#define INTC_IRQRR 0xFCFEF804u // request flags of the IRQ lines

volatile int touch_read_request = 0;
// Handle from bsp_i2c_open, -1 while closed. Any value of 0 or less makes the register calls
// return BSP_ERR_NOT_OPEN.
static int touch_handle = -1;

static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_irq1_pin_table[] = {
    {P(5, 5), GPIO_FUNC_PERIPHERAL2, GPIO_TINT_DISABLE, GPIO_CURRENT_RESERVED},
};

int bsp_touch_init(void)
{
    if (touch_handle > 0)
    {
        close(touch_handle);
    }
    touch_handle = bsp_i2c_open(BSP_I2C_CHANNEL_3);
    // The request count is reset even when the open then fails.
    touch_read_request = 0;
    if (touch_handle <= 0)
    {
        touch_handle = -1;
        return BSP_ERR_NOT_OPEN;
    }
    // P5_5 goes to peripheral function 2 to carry the controller's interrupt line.
    int result = bsp_configure_pins(yoxa_rza2m_ek_irq1_pin_table, 1);
    if (result != BSP_OK)
    {
        return result;
    }
    // IRQ1 on the falling edge: sense bits of line 1 are 3..2 = 10b.
    uint16_t icr1 = ZvReg_Read16(INTC_ICR1);
    icr1 = static_cast<uint16_t>((icr1 & ~(1u << 2)) | (1u << 3));
    ZvReg_Write16(INTC_ICR1, icr1);

    // The line stays disabled while the handler is registered, so no request arrives without it.
    R_INTC_Disable(TOUCH_IRQ);
    R_INTC_RegistIntFunc(TOUCH_IRQ, int_irq_touch_panel);
    R_INTC_Enable(TOUCH_IRQ);
    R_INTC_SetPriority(TOUCH_IRQ, TOUCH_IRQ_PRIORITY);

    // Writing 0 to the mode register and reading it back checks that the controller answers. mode
    // starts at 0xFF so that only a 0 read back passes; any other value gives BSP_ERR_IDENTITY.
    if (bsp_touch_write_reg(TOUCH_REG_MODE, 0) != BSP_OK)
    {
        return BSP_ERR_DEVICE;
    }
    uint8_t mode = 0xFF;
    if (bsp_touch_read_reg(TOUCH_REG_MODE, &mode) != BSP_OK)
    {
        return BSP_ERR_DEVICE;
    }
    return mode == 0 ? BSP_OK : BSP_ERR_IDENTITY;
}

void int_irq_touch_panel(uint32_t)
{
    touch_read_request = touch_read_request + 1;
    ZvReg_Write16(INTC_IRQRR, static_cast<uint16_t>(ZvReg_Read16(INTC_IRQRR) & ~(1u << 1)));
}

int bsp_touch_get_status(uint8_t* status)
{
    return bsp_touch_read_reg(TOUCH_REG_STATUS, status);
}

int bsp_touch_get_data(uint8_t* data, uint32_t size)
{
    if (touch_handle <= 0)
    {
        return BSP_ERR_NOT_OPEN;
    }
    // Reads size bytes starting at register 0, so data[n] holds register n; bsp_touch_get_position
    // indexes this layout.
    return bsp_i2c_read(touch_handle, TOUCH_ADDRESS, TOUCH_REG_MODE, 1, data, size);
}

int bsp_touch_get_position(const uint8_t* data, int finger_id, uint16_t* x, uint16_t* y)
{
    // Finger IDs outside 1 to 5 give position 0, 0 and still return BSP_OK.
    if (finger_id < 1 || finger_id > 5)
    {
        *x = 0;
        *y = 0;
        return BSP_OK;
    }
    // Each finger takes 6 bytes: finger 1 uses data[3] to data[6] and finger 5 uses data[27] to
    // data[30], so data needs 31 bytes to cover all five. Only the low nibble of each high byte
    // counts.
    int i = finger_id * 6;
    unsigned px = ((data[i - 3] & 0x0Fu) << 8) | data[i - 2];
    // Values beyond the panel are clamped to its edge: a high byte of 0x83 and a low byte of 0x20
    // give 0x320, which is 800, and x becomes 799.
    unsigned py = ((data[i - 1] & 0x0Fu) << 8) | data[i];
    *x = static_cast<uint16_t>(px > BSP_LCD_WIDTH - 1 ? BSP_LCD_WIDTH - 1 : px);
    *y = static_cast<uint16_t>(py > BSP_LCD_HEIGHT - 1 ? BSP_LCD_HEIGHT - 1 : py);
    return BSP_OK;
}

int bsp_touch_write_reg(uint8_t address, uint8_t data)
{
    if (touch_handle <= 0)
    {
        return BSP_ERR_NOT_OPEN;
    }
    return bsp_i2c_write(touch_handle, TOUCH_ADDRESS, address, 1, &data, 1);
}

int bsp_touch_read_reg(uint8_t address, uint8_t* data)
{
    if (touch_handle <= 0)
    {
        return BSP_ERR_NOT_OPEN;
    }
    return bsp_i2c_read(touch_handle, TOUCH_ADDRESS, address, 1, data, 1);
}

