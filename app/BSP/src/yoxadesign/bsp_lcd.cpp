// The 800 x 480 RGB565 LCD on the VDC6 display controller, channel 0: pins,
// timing, the graphics layer that shows a frame buffer, double buffering and
// the wait for the line interrupt (vsync).
#include <string.h>

#include "FreeRTOS.h"
#include "bsp.h"
#include "bsp_pins.h"
#include "r_intc.h"
#include "r_vdc.h"
#include "zv_board_sim.h"
#include "zv_reg.h"
#include "zv_sim.h"

// Holds only the glyph size in pixels: font_22x29 is 22 wide and 29 high.
struct font_s
{
    uint8_t width;
    uint8_t height;
};
const font_t font_22x29 = {22, 29};

// 800 pixels of 2 bytes make the 1600-byte stride. One frame is therefore 1600 × 480 = 768000
// bytes, and the two frames take 1536000 bytes of video RAM.
#define LCD_FRAME_BYTES (BSP_LCD_STRIDE * BSP_LCD_HEIGHT)
#define VDC_VLINE_IRQ_PRIORITY 5u
// A vsync that does not come within this many ticks means the display does
// not run (the line interrupt comes every 16.7 ms).
#define VSYNC_TIMEOUT_TICKS 100u

// Entries 0 and 1 are the two frames. Entry 2 points to whichever of them the display layer reads,
// and bsp_lcd_swap_buffer compares against it to pick the next one.
void* frame_buffer[3];
// The working buffer, which bsp_lcd_clear fills and bsp_lcd_working_buffer returns; it is null
// until bsp_lcd_init.
static uint16_t* p;
// Line interrupts still to wait for: wait_vsync sets it and vsync_callback counts it down to 0.
static volatile int vsync_count;
// The display window, used both by the sync control and as the layer's read area, so bsp_lcd_init
// sets it before bsp_graphic_init.
static vdc_period_rect_t period_rect;
// Zeroed in bsp_lcd_init so that each buffer change passes only a new gr_base.
static vdc_read_chg_t read_chg;
static vdc_start_t gr_disp_sel;
static uint16_t background_color;
static uint16_t text_color;
static const font_t* current_font;
static int screen_rotation;
static int gpio_ready;

static const st_r_drv_gpio_pin_config_t yoxa_rza2m_ek_lcd_pin_table[] = {
    {P(B, 5), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(B, 4), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(B, 3), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(B, 2), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(B, 1), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(B, 0), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 7), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 6), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 5), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 4), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 3), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 2), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 1), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(A, 0), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(8, 0), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 0), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 1), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 2), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 3), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 4), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 5), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 6), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(11, 2), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(F, 7), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(C, 4), GPIO_FUNC_PERIPHERAL5, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(7, 2), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(7, 6), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(7, 7), GPIO_FUNC_OUT_LOW, GPIO_TINT_DISABLE, GPIO_CURRENT_8mA},
    {P(12, 6), GPIO_FUNC_PERIPHERAL3, GPIO_TINT_DISABLE, GPIO_CURRENT_4mA},
    {P(12, 7), GPIO_FUNC_OUT_LOW, GPIO_TINT_DISABLE, GPIO_CURRENT_8mA},
};

// Both pins start as low outputs in the pin table. The display and backlight therefore stay off
// until these records drive them high, after the controller is running.
static const st_r_drv_gpio_pin_rw_t display_on = {P(7, 7), GPIO_LEVEL_HIGH};
static const st_r_drv_gpio_pin_rw_t back_light_on = {P(12, 7), GPIO_LEVEL_HIGH};

// Timing controller signals of channel 0.
static const vdc_lcd_tcon_timing_t lcd_tcon_vs = {0, 3, VDC_TCON_POLMD_NORMAL, VDC_TCON_REFSEL_HSYNC,
                                                  VDC_SIG_POL_INVERTED, VDC_LCD_TCON_PIN_2, VDC_EDGE_RISING};
// VE's 64 and 960 are twice period_rect's vs of 32 and vw of 480. HE below uses its hs of 46 and
// hw of 800 directly.
static const vdc_lcd_tcon_timing_t lcd_tcon_ve = {64, 960, VDC_TCON_POLMD_NORMAL, VDC_TCON_REFSEL_HSYNC,
                                                  VDC_SIG_POL_NOT_INVERTED, VDC_LCD_TCON_PIN_NON, VDC_EDGE_RISING};
static const vdc_lcd_tcon_timing_t lcd_tcon_hs = {0, 48, VDC_TCON_POLMD_NORMAL, VDC_TCON_REFSEL_HSYNC,
                                                  VDC_SIG_POL_INVERTED, VDC_LCD_TCON_PIN_1, VDC_EDGE_RISING};
static const vdc_lcd_tcon_timing_t lcd_tcon_he = {46, 800, VDC_TCON_POLMD_NORMAL, VDC_TCON_REFSEL_HSYNC,
                                                  VDC_SIG_POL_NOT_INVERTED, VDC_LCD_TCON_PIN_NON, VDC_EDGE_RISING};
static const vdc_lcd_tcon_timing_t lcd_tcon_de = {0, 0, VDC_TCON_POLMD_NORMAL, VDC_TCON_REFSEL_HSYNC,
                                                  VDC_SIG_POL_NOT_INVERTED, VDC_LCD_TCON_PIN_NON, VDC_EDGE_RISING};

// Run by R_VDC_Initialize. It clears bit 1 of the first register and reads it back so the write
// lands before the next step. It then clears bit 5 of the second register and spins until bit 5 of
// the third reads 0; that loop has no time-out.
static void init_func(uint32_t)
{
    // Out of standby: the display controller's clock and its bus.
    uint8_t stbcr = ZvReg_Read8(0xFCFE0434u);
    ZvReg_Write8(0xFCFE0434u, static_cast<uint8_t>(stbcr & ~(1u << 1)));
    (void)ZvReg_Read8(0xFCFE0434u);
    ZvReg_Write8(0xFCFE0034u, static_cast<uint8_t>(ZvReg_Read8(0xFCFE0034u) & ~(1u << 5)));
    while ((ZvReg_Read8(0xFCFE0044u) & (1u << 5)) != 0)
    {
        ZvSim_Spin();
    }
}

// Stops at 0, so line interrupts that arrive with nobody waiting leave the count at 0.
static void vsync_callback(vdc_int_type_t)
{
    if (vsync_count > 0)
    {
        vsync_count = vsync_count - 1;
    }
}

int bsp_lcd_io_init(void)
{
    int result = bsp_configure_pins(yoxa_rza2m_ek_lcd_pin_table,
                                    sizeof(yoxa_rza2m_ek_lcd_pin_table) / sizeof(yoxa_rza2m_ek_lcd_pin_table[0]));
    // True only when the driver accepted the whole pin table.
    gpio_ready = (result == BSP_OK);
    return result;
}

static int bsp_lcd_config_interrupt(vdc_channel_t channel)
{
    // The driver's own handler for the line interrupt. It is registered with the interrupt
    // controller before the line is enabled, so the interrupt never arrives without a handler.
    vdc_isr_t isr = R_VDC_GetISR(channel, VDC_INT_TYPE_VLINE);
    if (isr == nullptr)
    {
        return BSP_ERR_DEVICE;
    }
    R_INTC_RegistIntFunc(VDC_INTC_ID_VLINE, isr);
    R_INTC_SetPriority(VDC_INTC_ID_VLINE, VDC_VLINE_IRQ_PRIORITY);
    R_INTC_Enable(VDC_INTC_ID_VLINE);
    return BSP_OK;
}

// Fills the eight output signal slots; a null slot marks a signal that is not driven.
static void bsp_lcd_tcon_setting_ch0(const vdc_lcd_tcon_timing_t** outctrl)
{
    outctrl[VDC_LCD_TCONSIG_STVA_VS] = &lcd_tcon_vs;
    outctrl[VDC_LCD_TCONSIG_STVB_VE] = &lcd_tcon_ve;
    outctrl[VDC_LCD_TCONSIG_STH_SP_HS] = &lcd_tcon_hs;
    outctrl[VDC_LCD_TCONSIG_STB_LP_HE] = &lcd_tcon_he;
    outctrl[VDC_LCD_TCONSIG_CPV_GCK] = nullptr;
    outctrl[VDC_LCD_TCONSIG_POLA] = nullptr;
    outctrl[VDC_LCD_TCONSIG_POLB] = nullptr;
    outctrl[VDC_LCD_TCONSIG_DE] = &lcd_tcon_de;
}

static void bsp_set_lcd_tcon_settings(vdc_channel_t channel, const vdc_lcd_tcon_timing_t** outctrl)
{
    // Other channels leave outctrl as given. bsp_graphic_init zeroes it first, so they get no
    // signals.
    if (channel == VDC_CHANNEL_0)
    {
        bsp_lcd_tcon_setting_ch0(outctrl);
    }
}

static vdc_error_t bsp_graphic_init(const void* ext_input_sig)
{
    // Each step runs only when the one before it succeeded, and the first error is returned. The
    // panel clock is the peripheral clock divided by 2.
    vdc_init_t init = {VDC_PANEL_ICKSEL_PERI, VDC_PANEL_CLKDIV_1_2};
    vdc_error_t error = R_VDC_Initialize(VDC_CHANNEL_0, &init, init_func, 0);
    // No video input is set up when ext_input_sig is null, which is what bsp_lcd_init passes.
    if (error == VDC_OK && ext_input_sig != nullptr)
    {
        error = R_VDC_VideoInput(VDC_CHANNEL_0, ext_input_sig);
    }
    if (error == VDC_OK)
    {
        vdc_sync_ctrl_t sync;
        memset(&sync, 0, sizeof(sync));
        sync.res_vs_sel = VDC_ON;
        // 525 and 928 are larger than the visible 480 and 800. The memset leaves every other sync
        // field at 0.
        sync.res_fv = 525;
        sync.res_fh = 928;
        sync.res_vsdly = 0;
        // Copies period_rect, so it must be filled in before this call.
        sync.res_f = period_rect;
        error = R_VDC_SyncControl(VDC_CHANNEL_0, &sync);
    }
    if (error == VDC_OK)
    {
        vdc_output_t output;
        memset(&output, 0, sizeof(output));
        // 464 is half of the 928 set as res_fh above.
        output.tcon_half = 464;
        output.tcon_offset = 0;
        bsp_set_lcd_tcon_settings(VDC_CHANNEL_0, output.outctrl);
        output.outcnt_lcd_edge = VDC_EDGE_RISING;
        output.out_endian_on = VDC_OFF;
        output.out_swap_on = VDC_ON;
        // The output is RGB888 although the layer reads RGB565 pixels; bg_color 0xFFFFFF sets the
        // background.
        output.out_format = VDC_LCD_OUTFORMAT_RGB888;
        output.out_frq_sel = VDC_LCD_PARALLEL_CLKFRQ_1;
        output.out_dir_sel = VDC_LCD_SCAN_NORMAL;
        output.out_phase = VDC_LCD_DATA_PHASE_0;
        output.bg_color = 0xFFFFFFu;
        error = R_VDC_DisplayOutput(VDC_CHANNEL_0, &output);
    }
    return error;
}

static vdc_error_t bsp_graphic_create_surface(vdc_layer_id_t layer_id, void* framebuff, uint32_t fb_stride,
                                              vdc_gr_format_t gr_format, const vdc_period_rect_t* rect)
{
    vdc_read_t read;
    memset(&read, 0, sizeof(read));
    read.gr_flm_sel = VDC_GR_FLM_SEL_FLM_NUM;
    read.gr_base = framebuff;
    // Line offset in bytes: BSP_LCD_STRIDE, which is 1600 for 800 pixels of 2 bytes.
    read.gr_ln_off = fb_stride;
    read.gr_format = gr_format;
    read.gr_rdswa = 6;  // swap of 16-bit pixels
    read.gr_grc = *rect;
    return R_VDC_ReadDataControl(VDC_CHANNEL_0, layer_id, &read);
}

static vdc_error_t bsp_graphic_start_surfaces(const vdc_start_t* disp_sel)
{
    // Starts every layer; gr_disp_sel decides, layer by layer, what is shown.
    return R_VDC_StartProcess(VDC_CHANNEL_0, VDC_LAYER_ID_ALL, disp_sel);
}

int bsp_lcd_init(void)
{
    // Frame 1 starts right after frame 0. Entry 2 starts at frame 0, so at first the shown buffer
    // and the drawn buffer are the same.
    uint8_t* vram = ZvBoard_VideoRam();
    frame_buffer[0] = vram;
    frame_buffer[1] = vram + LCD_FRAME_BYTES;
    frame_buffer[2] = frame_buffer[0];
    p = static_cast<uint16_t*>(frame_buffer[0]);
    vsync_count = 0;

    // A pin failure returns its own code, 1 or 4; every later failure becomes BSP_ERR_DEVICE.
    int result = bsp_lcd_io_init();
    if (result != BSP_OK)
    {
        return result;
    }
    screen_rotation = 0;
    memset(&read_chg, 0, sizeof(read_chg));
    // Every layer starts off; only entry 1 is switched to its current frame further down.
    for (int i = 0; i < VDC_LAYER_ID_NUM; ++i)
    {
        gr_disp_sel.gr_disp_sel[i] = VDC_GR_DISP_SEL_NONE;
    }
    period_rect.vs = 32;
    period_rect.vw = BSP_LCD_HEIGHT;
    period_rect.hs = 46;
    period_rect.hw = BSP_LCD_WIDTH;
    // The interrupt is hooked before the controller is initialised, and the vsync callback only
    // after the layer exists.
    if (bsp_lcd_config_interrupt(VDC_CHANNEL_0) != BSP_OK)
    {
        return BSP_ERR_DEVICE;
    }
    if (bsp_graphic_init(nullptr) != VDC_OK)
    {
        return BSP_ERR_DEVICE;
    }
    if (bsp_graphic_create_surface(VDC_LAYER_ID_2_RD, frame_buffer[2], BSP_LCD_STRIDE, VDC_GR_FORMAT_RGB565,
                                   &period_rect) != VDC_OK)
    {
        return BSP_ERR_DEVICE;
    }
    vdc_int_t line_interrupt = {VDC_INT_TYPE_VLINE, vsync_callback, 0};
    if (R_VDC_CallbackISR(VDC_CHANNEL_0, &line_interrupt) != VDC_OK)
    {
        return BSP_ERR_DEVICE;
    }
    gr_disp_sel.gr_disp_sel[1] = VDC_GR_DISP_SEL_CURRENT;
    if (bsp_graphic_start_surfaces(&gr_disp_sel) != VDC_OK)
    {
        return BSP_ERR_DEVICE;
    }
    // Their results are ignored, so init returns BSP_OK once the layers have started.
    bsp_lcd_display_on();
    bsp_lcd_backlight_on();
    return BSP_OK;
}

int bsp_lcd_display_on(void)
{
    return bsp_write_pin(&display_on);
}

int bsp_lcd_backlight_on(void)
{
    return bsp_write_pin(&back_light_on);
}

void bsp_lcd_clear(uint16_t color)
{
    // Does nothing until bsp_lcd_init has set p. Otherwise it writes 800 × 480 = 384000 pixels of
    // the working buffer, which is not the shown buffer once double buffering is on.
    if (p == nullptr)
    {
        return;
    }
    for (int i = 0; i < BSP_LCD_WIDTH * BSP_LCD_HEIGHT; ++i)
    {
        p[i] = color;
    }
}

void bsp_lcd_set_text_background_color(uint16_t color)
{
    background_color = color;
}

void bsp_lcd_set_text_color(uint16_t color)
{
    text_color = color;
}

void bsp_lcd_set_font(const font_t* font)
{
    current_font = font;
}

int wait_vsync(int wait_count)
{
    // Unsigned tick arithmetic keeps the elapsed time right across a counter wrap. The wait ends
    // with BSP_ERR_DEVICE once more than 100 ticks have passed. Clearing the count at that point
    // stops later interrupts from counting toward a wait that is already over.
    vsync_count = wait_count;
    TickType_t start = xTaskGetTickCount();
    while (vsync_count > 0)
    {
        if (xTaskGetTickCount() - start > VSYNC_TIMEOUT_TICKS)
        {
            vsync_count = 0;
            return BSP_ERR_DEVICE;
        }
        ZvSim_Spin();
    }
    return BSP_OK;
}

int bsp_lcd_set_display_buffer(int index)
{
    // Index 1 picks frame 0 and any other value picks frame 1, so 0 and 2 both give frame 1.
    read_chg.gr_base = index == 1 ? frame_buffer[0] : frame_buffer[1];
    if (R_VDC_ChangeReadProcess(VDC_CHANNEL_0, VDC_LAYER_ID_2_RD, &read_chg) != VDC_OK)
    {
        return BSP_ERR_DEVICE;
    }
    // Recorded only after the driver accepts the change. The call then returns after the next line
    // interrupt, or after the time-out.
    frame_buffer[2] = read_chg.gr_base;
    return wait_vsync(1);
}

int bsp_lcd_set_working_buffer(int index)
{
    // Uses the same index mapping as bsp_lcd_set_display_buffer; the index is returned unchecked.
    p = static_cast<uint16_t*>(index == 1 ? frame_buffer[0] : frame_buffer[1]);
    return index;
}

int bsp_lcd_enable_double_buffer(void)
{
    // Shows frame 0 and draws into frame 1; the working buffer changes even if showing the frame
    // failed.
    int result = bsp_lcd_set_display_buffer(1);
    bsp_lcd_set_working_buffer(2);
    return result;
}

int bsp_lcd_swap_buffer(void)
{
    // While frame 0 is shown, this shows frame 1 and draws into frame 0; otherwise it shows frame
    // 0 and draws into frame 1. So after bsp_lcd_enable_double_buffer, the first swap shows frame
    // 1 and draws into frame 0.
    if (frame_buffer[2] == frame_buffer[0])
    {
        int result = bsp_lcd_set_display_buffer(2);
        bsp_lcd_set_working_buffer(1);
        return result;
    }
    int result = bsp_lcd_set_display_buffer(1);
    bsp_lcd_set_working_buffer(2);
    return result;
}

// Null before bsp_lcd_init; after it, the same buffer that bsp_lcd_clear fills.
extern "C" uint16_t* bsp_lcd_working_buffer(void)
{
    return p;
}
