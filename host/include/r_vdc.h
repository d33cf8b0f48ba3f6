// Host stand-in for the chip maker's VDC6 display controller driver (our own
// declarations, only what the board code passes). The simulated controller
// records the calls, shows the buffer last handed to the read process of the
// graphics layer and raises its line interrupt at 60 Hz once it is started.
#ifndef ZV_HOST_R_VDC_H
#define ZV_HOST_R_VDC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Channel numbers index the controller's channels; VDC_CHANNEL_NUM is their count (2), not a
// channel.
typedef enum
{
    VDC_CHANNEL_0 = 0,
    VDC_CHANNEL_1,
    VDC_CHANNEL_NUM
} vdc_channel_t;

typedef enum
{
    // VDC_OK is 0, so a result can be tested against zero; every error code is non-zero.
    VDC_OK = 0,
    VDC_ERR_PARAM_CHANNEL,
    VDC_ERR_PARAM_LAYER_ID,
    VDC_ERR_PARAM_NULL,
    VDC_ERR_PARAM_BIT_WIDTH,
    VDC_ERR_PARAM_UNDEFINED,
    VDC_ERR_PARAM_EXCEED_RANGE,
    VDC_ERR_RESOURCE_CLK,
    VDC_ERR_RESOURCE_VSYNC,
    VDC_ERR_RESOURCE_LAYER,
    VDC_ERR_RESOURCE_INPUT
} vdc_error_t;

typedef enum
{
    // VDC_LAYER_ID_ALL (-1) names every layer at once; the real layers run 0 to 3, and
    // VDC_LAYER_ID_NUM (4) sizes the per-layer array in vdc_start_t.
    VDC_LAYER_ID_ALL = -1,
    VDC_LAYER_ID_0_WR = 0,
    VDC_LAYER_ID_0_RD,
    VDC_LAYER_ID_2_RD,
    VDC_LAYER_ID_3_RD,
    VDC_LAYER_ID_NUM
} vdc_layer_id_t;

typedef enum
{
    VDC_GR_FORMAT_RGB565 = 0,
    VDC_GR_FORMAT_RGB888,
    VDC_GR_FORMAT_ARGB8888
} vdc_gr_format_t;

typedef enum
{
    // The values are fixed explicitly; VDC_INT_TYPE_NUM (4) is a count, not an interrupt type.
    VDC_INT_TYPE_S0_VI_VSYNC = 0,
    VDC_INT_TYPE_S0_LO_VSYNC = 1,
    VDC_INT_TYPE_S0_VSYNCERR = 2,
    VDC_INT_TYPE_VLINE = 3,
    VDC_INT_TYPE_NUM
} vdc_int_type_t;

typedef enum { VDC_PANEL_ICKSEL_IMG = 0, VDC_PANEL_ICKSEL_IMG_DV, VDC_PANEL_ICKSEL_EXT_0, VDC_PANEL_ICKSEL_PERI } vdc_panel_clksel_t;
typedef enum { VDC_PANEL_CLKDIV_1_1 = 0, VDC_PANEL_CLKDIV_1_2, VDC_PANEL_CLKDIV_1_3, VDC_PANEL_CLKDIV_1_4 } vdc_panel_clk_dcdr_t;
typedef enum { VDC_OFF = 0, VDC_ON = 1 } vdc_onoff_t;
typedef enum { VDC_EDGE_RISING = 0, VDC_EDGE_FALLING } vdc_edge_t;
typedef enum { VDC_SIG_POL_NOT_INVERTED = 0, VDC_SIG_POL_INVERTED } vdc_sig_pol_t;
typedef enum { VDC_TCON_POLMD_NORMAL = 0, VDC_TCON_POLMD_1X1REV, VDC_TCON_POLMD_1X2REV, VDC_TCON_POLMD_2X2REV } vdc_tcon_polmode_t;
typedef enum { VDC_TCON_REFSEL_HSYNC = 0, VDC_TCON_REFSEL_OFFSET_H } vdc_tcon_refsel_t;
// VDC_LCD_TCON_PIN_NON (-1) sits below the numbered pins 0 to 4.
typedef enum { VDC_LCD_TCON_PIN_NON = -1, VDC_LCD_TCON_PIN_0 = 0, VDC_LCD_TCON_PIN_1, VDC_LCD_TCON_PIN_2, VDC_LCD_TCON_PIN_3, VDC_LCD_TCON_PIN_4 } vdc_lcd_tcon_pin_t;
typedef enum { VDC_LCD_OUTFORMAT_RGB888 = 0, VDC_LCD_OUTFORMAT_RGB666, VDC_LCD_OUTFORMAT_RGB565 } vdc_lcd_outformat_t;
typedef enum { VDC_LCD_PARALLEL_CLKFRQ_1 = 0 } vdc_lcd_clkfreqsel_t;
typedef enum { VDC_LCD_SCAN_NORMAL = 0 } vdc_lcd_scan_t;
typedef enum { VDC_LCD_DATA_PHASE_0 = 0 } vdc_lcd_phase_t;
// VDC_LCD_TCONSIG_NUM (8) is the count of these signals and sizes vdc_output_t::outctrl, so each
// signal selects one entry there.
typedef enum { VDC_LCD_TCONSIG_STVA_VS = 0, VDC_LCD_TCONSIG_STVB_VE, VDC_LCD_TCONSIG_STH_SP_HS, VDC_LCD_TCONSIG_STB_LP_HE, VDC_LCD_TCONSIG_CPV_GCK, VDC_LCD_TCONSIG_POLA, VDC_LCD_TCONSIG_POLB, VDC_LCD_TCONSIG_DE, VDC_LCD_TCONSIG_NUM } vdc_lcd_tcon_sigsel_t;
typedef enum { VDC_GR_FLM_SEL_FLM_NUM = 0, VDC_GR_FLM_SEL_POINTER_BUFF } vdc_gr_flm_sel_t;
typedef enum { VDC_GR_DISP_SEL_BACK = 0, VDC_GR_DISP_SEL_LOWER, VDC_GR_DISP_SEL_CURRENT, VDC_GR_DISP_SEL_BLEND } vdc_gr_disp_sel_t;
// 255 lies outside the enum's values 0 to 3, so it cannot be mistaken for a real selection; the
// cast lets it be stored in a vdc_gr_disp_sel_t.
#define VDC_GR_DISP_SEL_NONE ((vdc_gr_disp_sel_t)255)

// A rectangle of the active area: first line, line count, first pixel, pixel count.
typedef struct
{
    uint16_t vs;
    uint16_t vw;
    uint16_t hs;
    uint16_t hw;
} vdc_period_rect_t;

typedef struct
{
    uint16_t tcon_hsvs;
    uint16_t tcon_hwvw;
    vdc_tcon_polmode_t tcon_md;
    vdc_tcon_refsel_t tcon_hs_sel;
    vdc_sig_pol_t tcon_inv;
    vdc_lcd_tcon_pin_t tcon_pin;
    vdc_edge_t outcnt_edge;
} vdc_lcd_tcon_timing_t;

typedef struct
{
    vdc_panel_clksel_t panel_icksel;
    vdc_panel_clk_dcdr_t panel_dcdr;
} vdc_init_t;

typedef struct
{
    vdc_onoff_t res_vs_sel;
    uint16_t res_fv;
    uint16_t res_fh;
    uint16_t res_vsdly;
    vdc_period_rect_t res_f;
} vdc_sync_ctrl_t;

typedef struct
{
    uint16_t tcon_half;
    uint16_t tcon_offset;
    // One timing pointer per output signal, indexed by vdc_lcd_tcon_sigsel_t (entries 0 to 7).
    const vdc_lcd_tcon_timing_t* outctrl[VDC_LCD_TCONSIG_NUM];
    vdc_edge_t outcnt_lcd_edge;
    vdc_onoff_t out_endian_on;
    vdc_onoff_t out_swap_on;
    vdc_lcd_outformat_t out_format;
    vdc_lcd_clkfreqsel_t out_frq_sel;
    vdc_lcd_scan_t out_dir_sel;
    vdc_lcd_phase_t out_phase;
    uint32_t bg_color;
} vdc_output_t;

typedef struct
{
    vdc_gr_flm_sel_t gr_flm_sel;
    // Handing a buffer here sets up the read process; from then on ZvBoard_ShownBuffer is no
    // longer null.
    void* gr_base;
    uint32_t gr_ln_off;
    vdc_gr_format_t gr_format;
    uint32_t gr_rdswa;
    vdc_period_rect_t gr_grc;
} vdc_read_t;

typedef struct
{
    // The only field of a read change: a new gr_base passed through R_VDC_ChangeReadProcess
    // becomes the buffer the simulated controller shows.
    void* gr_base;
} vdc_read_chg_t;

typedef struct
{
    // One display selection per layer, indexed by vdc_layer_id_t from VDC_LAYER_ID_0_WR (0) to
    // VDC_LAYER_ID_3_RD (3).
    vdc_gr_disp_sel_t gr_disp_sel[VDC_LAYER_ID_NUM];
} vdc_start_t;

typedef struct
{
    vdc_int_type_t type;
    // The callback receives the interrupt type it was registered for, so one function can serve
    // several types.
    void (*callback)(vdc_int_type_t int_type);
    uint16_t line_num;
} vdc_int_t;

typedef void (*vdc_isr_t)(uint32_t int_sense);

vdc_error_t R_VDC_Initialize(vdc_channel_t ch, const vdc_init_t* param, void (*init_func)(uint32_t), uint32_t user_num);
vdc_error_t R_VDC_VideoInput(vdc_channel_t ch, const void* param);
vdc_error_t R_VDC_SyncControl(vdc_channel_t ch, const vdc_sync_ctrl_t* param);
vdc_error_t R_VDC_DisplayOutput(vdc_channel_t ch, const vdc_output_t* param);
vdc_error_t R_VDC_ReadDataControl(vdc_channel_t ch, vdc_layer_id_t layer_id, const vdc_read_t* param);
vdc_error_t R_VDC_StartProcess(vdc_channel_t ch, vdc_layer_id_t layer_id, const vdc_start_t* param);
vdc_error_t R_VDC_CallbackISR(vdc_channel_t ch, const vdc_int_t* param);
vdc_isr_t R_VDC_GetISR(vdc_channel_t ch, vdc_int_type_t type);
vdc_error_t R_VDC_ChangeReadProcess(vdc_channel_t ch, vdc_layer_id_t layer_id, const vdc_read_chg_t* param);

// The interrupt line of the display controller's line interrupt (channel 0).
#define VDC_INTC_ID_VLINE 76u

#ifdef __cplusplus
}
#endif

#endif
