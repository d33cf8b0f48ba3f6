// Inside of the simulated board: the state of its devices, guarded by one
// mutex so that a window front-end's thread may touch the board while the
// tasks run. Fixed-size storage only (the firmware's global new goes to the
// RTOS heap, which the simulator must not use).
#ifndef ZV_HOST_BOARD_BOARDSTATE_H
#define ZV_HOST_BOARD_BOARDSTATE_H

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "r_vdc.h"

namespace zvboard
{

constexpr int kMaxHandles = 16;
constexpr int kMaxPins = 256;
constexpr int kMaxRegisters = 64;
constexpr int kRiicChannels = 4;
constexpr int kMaxHandlesPerRiic = 2;
constexpr uint16_t kTouchIrq = 37;
constexpr uint32_t kLinePeriodUs = 16667;

enum class DeviceKind : uint8_t
{
    None,
    Cpg,
    Gpio,
    Riic
};

struct Handle
{
    DeviceKind kind;
    int channel;
};

struct Pin
{
    uint16_t pin;
    int function;  // -1 unconfigured
    int level;     // e_r_drv_gpio_level_t
};

struct Register
{
    uint32_t address;
    uint32_t value;
};

struct Board
{
    std::mutex lock;
    Handle handles[kMaxHandles];
    Pin pins[kMaxPins];
    int pinCount;
    Register regs[kMaxRegisters];
    int regCount;
    bool riicBusy[kRiicChannels];

    // Accelerometer.
    uint8_t acc[256];
    int16_t axes[3];
    bool accFails;
    uint8_t accIdentity;

    // Touch controller.
    uint8_t touch[256];

    // Buttons (true = pressed).
    bool buttons[2];

    // Display controller.
    bool vdcInitialised;
    bool vdcStarted;
    bool vdcFails;
    const void* shown;
    void (*vlineCallback)(vdc_int_type_t);
    uint64_t frames;
    char calls[4096];
    size_t callsLength;

    // Resource image.
    unsigned char* image;
    size_t imageSize;
};

Board& B();

// Register file access without taking the lock (the caller holds it).
uint32_t* FindRegister(uint32_t address, bool create);
void RecordDisplayCall(const char* name);
int I2cTransfer(int channel, uint32_t ctrl, void* arg);
void ResetDevices();

}  // namespace zvboard

#endif
