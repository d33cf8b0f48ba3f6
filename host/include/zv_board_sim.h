// The simulated board's devices as a test or a front-end sees them: the panel,
// pin levels, registers and device-link handles can be read; the board can be
// tilted, touched and its buttons pressed. Firmware code never includes this.
#ifndef ZV_HOST_ZV_BOARD_SIM_H
#define ZV_HOST_ZV_BOARD_SIM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZV_PANEL_WIDTH 800
#define ZV_PANEL_HEIGHT 480
#define ZV_FRAME_BYTES (ZV_PANEL_WIDTH * ZV_PANEL_HEIGHT * 2)

// Back to power-up: devices closed, pins unconfigured, buttons released, the
// board lying flat, no finger, registers 0, the display stopped, video RAM
// cleared. Call it with ZvSim_Reset, while the scheduler does not run. The
// resource image and the failure switches are kept.
void ZvBoard_Reset(void);

// Video RAM: the two frame buffers of the display, one after the other.
uint8_t* ZvBoard_VideoRam(void);
// The buffer the display shows now (null before the read process is set up),
// 800 x 480 RGB565 pixels, 1600 bytes per line.
const uint16_t* ZvBoard_ShownBuffer(void);
// The number of line interrupts raised since the display started.
uint64_t ZvBoard_FrameCount(void);

// The memory-mapped serial flash holding the resource file image. The image is
// copied; null (size 0) removes it. ZvBoard_ResourceImage is null without one.
int ZvBoard_SetResourceImage(const void* pData, size_t uiSize);
int ZvBoard_LoadResourceImage(const char* pcPath);
const unsigned char* ZvBoard_ResourceImage(void);
size_t ZvBoard_ResourceImageSize(void);

// Inputs. Tilt sets the accelerometer's raw axes (16-bit signed, about 16000
// per g at the board's settings). Touch coordinates are panel pixels; the
// controller reports 12 bits, larger values are cut to 4095 and negative to 0.
// Each touch change raises the touch interrupt (37).
void ZvBoard_Tilt(int16_t x, int16_t y, int16_t z);
void ZvBoard_TouchDown(int x, int y);
void ZvBoard_TouchMove(int x, int y);
void ZvBoard_TouchUp(void);
// Buttons 1 (PE_0) and 2 (P5_4), active low.
void ZvBoard_SetButton(int iButton, int bPressed);

// Failures for tests: the accelerometer answers nothing (its transfers fail),
// or answers another identity; the display controller refuses to start.
void ZvBoard_SetAccelerometerFails(int bFails);
void ZvBoard_SetAccelerometerIdentity(uint8_t ubIdentity);
void ZvBoard_SetDisplayFails(int bFails);

// Reading the board back.
int ZvBoard_PinLevel(uint16_t uiPin);         // 0 unset, 1 low, 2 high
int ZvBoard_PinFunction(uint16_t uiPin);      // the configured function, -1 unconfigured
uint32_t ZvBoard_Register(uint32_t uiAddress);  // the register file (0 when never written)
int ZvBoard_OpenHandles(const char* pcDevice);  // open handles of "gpio", "cpg", "riic3", ...
uint8_t ZvBoard_AccelerometerRegister(uint8_t ubRegister);
uint8_t ZvBoard_TouchRegister(uint8_t ubRegister);
// The display controller calls made so far, as names separated by spaces
// ("R_VDC_Initialize R_VDC_SyncControl ..."), at most the last 4 KiB.
const char* ZvBoard_DisplayCalls(void);
int ZvBoard_DisplayStarted(void);

#ifdef __cplusplus
}
#endif

#endif
