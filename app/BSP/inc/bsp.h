// Board support of the Yoxa RZ/A2M evaluation board: plain functions over the
// chip maker's drivers that return small status codes.
#ifndef BSP_H
#define BSP_H

#include <stdint.h>

#include "r_gpio_drv_api.h"

#ifdef __cplusplus
extern "C" {
#endif

// Status codes.
#define BSP_OK 0
#define BSP_ERR_DEVICE 1      // a device or driver call failed
#define BSP_ERR_IDENTITY 2    // wrong device identity
#define BSP_ERR_PIN 4         // pin set-up failed or bad channel
#define BSP_ERR_NOT_OPEN 6    // the I2C channel was not opened

typedef enum
{
    BSP_I2C_CHANNEL_0 = 0,
    BSP_I2C_CHANNEL_1,
    BSP_I2C_CHANNEL_2,
    BSP_I2C_CHANNEL_3
} bsp_i2c_channel_t;

// I2C.
int bsp_i2c_init(int channel);
// The device link handle of the channel, or a negative value when the channel
// does not exist or cannot be opened.
int bsp_i2c_open(int channel);
int bsp_i2c_write(int handle, uint8_t device_address, uint32_t sub_address, uint8_t sub_address_length,
                  uint8_t* data, uint32_t length);
int bsp_i2c_read(int handle, uint8_t device_address, uint32_t sub_address, uint8_t sub_address_length,
                 uint8_t* data, uint32_t length);

// Accelerometer at 0x19 on channel 3.
int bsp_acc_init(void);
int bsp_acc_write_reg(uint8_t address, uint8_t data);
int bsp_acc_read_reg(uint8_t address, uint8_t* data);
int bsp_acc_read_regs(uint8_t address, uint8_t* data, uint32_t length);
int bsp_acc_get_acc(int16_t* x, int16_t* y, int16_t* z);

// Buttons: button 1 is PE_0, button 2 P5_4; both read low while pressed.
#define BSP_BUTTON_1_PIN ((r_gpio_port_pin_t)0x0E00)
#define BSP_BUTTON_2_PIN ((r_gpio_port_pin_t)0x0504)
int bsp_button_init(void);
e_r_drv_gpio_level_t bsp_button_get_state(r_gpio_port_pin_t pin);

// Touch controller at 0x38 on channel 3, interrupt 37.
extern volatile int touch_read_request;
int bsp_touch_init(void);
void int_irq_touch_panel(uint32_t int_sense);
int bsp_touch_get_status(uint8_t* status);
int bsp_touch_get_data(uint8_t* data, uint32_t size);
int bsp_touch_get_position(const uint8_t* data, int finger_id, uint16_t* x, uint16_t* y);
int bsp_touch_write_reg(uint8_t address, uint8_t data);
int bsp_touch_read_reg(uint8_t address, uint8_t* data);

// LCD and display controller.
#define BSP_LCD_WIDTH 800
#define BSP_LCD_HEIGHT 480
#define BSP_LCD_STRIDE 1600
typedef struct font_s font_t;
extern const font_t font_22x29;
extern void* frame_buffer[3];
int bsp_lcd_io_init(void);
int bsp_lcd_init(void);
int bsp_lcd_display_on(void);
int bsp_lcd_backlight_on(void);
void bsp_lcd_clear(uint16_t color);
void bsp_lcd_set_text_background_color(uint16_t color);
void bsp_lcd_set_text_color(uint16_t color);
void bsp_lcd_set_font(const font_t* font);
// Waits until wait_count line interrupts have come; 0, or 1 when none came
// within the time-out (the display does not run).
int wait_vsync(int wait_count);
int bsp_lcd_set_display_buffer(int index);
int bsp_lcd_set_working_buffer(int index);
int bsp_lcd_enable_double_buffer(void);
int bsp_lcd_swap_buffer(void);

// Others.
int bsp_led_init(void);
int bsp_vcom_init(void);
int bsp_sdram_io_init(void);
int bsp_sdram_init(void);

#ifdef __cplusplus
}
#endif

#endif
