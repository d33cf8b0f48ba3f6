// The devices on the simulated I2C bus: the accelerometer at 0x19 (identity
// 0x44 in register 0x0F, axes as little-endian 16-bit values from 0x28) and the
// touch controller at 0x38 (point count in register 2, a 6-byte record per
// finger from register 3, interrupt 37 on every change). Register reads and
// writes auto-increment. Channel 3 carries both; one transfer runs at a time.
#include <cstring>

#include "BoardState.h"
#include "r_riic_drv_api.h"
#include "zv_board_sim.h"
#include "zv_reg.h"
#include "zv_sim.h"

namespace
{
using namespace zvboard;

constexpr uint8_t kAccAddress = 0x19;
constexpr uint8_t kTouchAddress = 0x38;
constexpr uint32_t kIrqRequestRegister = 0xFCFEF804;

void SetAxes()
{
    Board& b = B();
    for (int i = 0; i < 3; ++i)
    {
        uint16_t raw = static_cast<uint16_t>(b.axes[i]);
        b.acc[0x28 + 2 * i] = static_cast<uint8_t>(raw & 0xFF);
        b.acc[0x29 + 2 * i] = static_cast<uint8_t>(raw >> 8);
    }
}

void SetFinger(uint8_t flag, int x, int y, int count)
{
    Board& b = B();
    x = x < 0 ? 0 : (x > 4095 ? 4095 : x);
    y = y < 0 ? 0 : (y > 4095 ? 4095 : y);
    b.touch[2] = static_cast<uint8_t>(count);
    b.touch[3] = static_cast<uint8_t>((flag << 6) | ((x >> 8) & 0x0F));
    b.touch[4] = static_cast<uint8_t>(x & 0xFF);
    b.touch[5] = static_cast<uint8_t>((y >> 8) & 0x0F);
    b.touch[6] = static_cast<uint8_t>(y & 0xFF);
}

void RaiseTouch()
{
    // Outside the board lock: the handler may run at once and read registers.
    uint32_t* request = FindRegister(kIrqRequestRegister, true);
    if (request != nullptr)
    {
        *request |= 0x2u;
    }
}
}  // namespace

namespace zvboard
{

void ResetDevices()
{
    Board& b = B();
    std::memset(b.acc, 0, sizeof(b.acc));
    std::memset(b.touch, 0, sizeof(b.touch));
    b.accIdentity = b.accIdentity == 0 ? 0x44 : b.accIdentity;
    b.axes[0] = 0;
    b.axes[1] = 0;
    b.axes[2] = 16384;  // lying flat: 1 g on z
    SetAxes();
    b.touch[0xA8] = 0x11;  // vendor identity
}

int I2cTransfer(int channel, uint32_t ctrl, void* arg)
{
    st_r_drv_riic_transfer_t* t = static_cast<st_r_drv_riic_transfer_t*>(arg);
    if (t == nullptr || (ctrl != CTL_RIIC_READ && ctrl != CTL_RIIC_WRITE) ||
        (t->number_of_bytes != 0 && t->p_data_buffer == nullptr) || t->sub_address_type > 3)
    {
        return -1;
    }
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    if (b.riicBusy[channel])
    {
        return -1;
    }
    uint8_t address = static_cast<uint8_t>(t->device_address >> 1);
    uint8_t* regs = nullptr;
    if (channel == 3 && address == kAccAddress && !b.accFails)
    {
        regs = b.acc;
        b.acc[0x0F] = b.accIdentity;
    }
    else if (channel == 3 && address == kTouchAddress)
    {
        regs = b.touch;
    }
    if (regs == nullptr)
    {
        return -1;  // no acknowledge
    }
    b.riicBusy[channel] = true;
    uint32_t reg = t->sub_address_type != 0 ? (t->sub_address & 0xFF) : 0;
    for (uint32_t i = 0; i < t->number_of_bytes; ++i)
    {
        uint8_t r = static_cast<uint8_t>(reg + i);
        if (ctrl == CTL_RIIC_READ)
        {
            t->p_data_buffer[i] = regs[r];
        }
        else
        {
            regs[r] = t->p_data_buffer[i];
        }
    }
    if (regs == b.acc)
    {
        SetAxes();  // axis registers are read-only
    }
    b.riicBusy[channel] = false;
    return static_cast<int>(t->number_of_bytes);
}

}  // namespace zvboard

extern "C" {

void ZvBoard_Tilt(int16_t x, int16_t y, int16_t z)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    b.axes[0] = x;
    b.axes[1] = y;
    b.axes[2] = z;
    SetAxes();
}

void ZvBoard_TouchDown(int x, int y)
{
    {
        std::lock_guard<std::mutex> guard(B().lock);
        SetFinger(0, x, y, 1);
        RaiseTouch();
    }
    ZvSim_RaiseInterrupt(kTouchIrq);
}

void ZvBoard_TouchMove(int x, int y)
{
    {
        std::lock_guard<std::mutex> guard(B().lock);
        SetFinger(2, x, y, 1);
        RaiseTouch();
    }
    ZvSim_RaiseInterrupt(kTouchIrq);
}

void ZvBoard_TouchUp(void)
{
    {
        std::lock_guard<std::mutex> guard(B().lock);
        Board& b = B();
        int x = ((b.touch[3] & 0x0F) << 8) | b.touch[4];
        int y = ((b.touch[5] & 0x0F) << 8) | b.touch[6];
        SetFinger(1, x, y, 0);
        RaiseTouch();
    }
    ZvSim_RaiseInterrupt(kTouchIrq);
}

void ZvBoard_SetAccelerometerFails(int bFails)
{
    std::lock_guard<std::mutex> guard(B().lock);
    B().accFails = bFails != 0;
}

void ZvBoard_SetAccelerometerIdentity(uint8_t ubIdentity)
{
    std::lock_guard<std::mutex> guard(B().lock);
    B().accIdentity = ubIdentity;
}

uint8_t ZvBoard_AccelerometerRegister(uint8_t ubRegister)
{
    std::lock_guard<std::mutex> guard(B().lock);
    return B().acc[ubRegister];
}

uint8_t ZvBoard_TouchRegister(uint8_t ubRegister)
{
    std::lock_guard<std::mutex> guard(B().lock);
    return B().touch[ubRegister];
}

}  // extern "C"
