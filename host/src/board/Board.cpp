// The simulated board as a whole: reset, resource image, test access.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BoardState.h"
#include "r_gpio_drv_api.h"
#include "zv_board_sim.h"

namespace zvboard
{

// Built on first use. The flag is set before ResetDevices runs because ResetDevices calls B()
// itself, and that nested call must return the board rather than reset it again.
Board& B()
{
    static Board board{};
    static bool initialised = false;
    if (!initialised)
    {
        initialised = true;
        ResetDevices();
    }
    return board;
}

// Searches the regCount entries one by one. When create is set and there is room, it appends a new
// register with value 0. It returns null when the address is absent and create is false, or when
// all kMaxRegisters (64) slots are taken. The caller holds b.lock.
uint32_t* FindRegister(uint32_t address, bool create)
{
    Board& b = B();
    for (int i = 0; i < b.regCount; ++i)
    {
        if (b.regs[i].address == address)
        {
            return &b.regs[i].value;
        }
    }
    if (!create || b.regCount == kMaxRegisters)
    {
        return nullptr;
    }
    b.regs[b.regCount] = Register{address, 0};
    return &b.regs[b.regCount++].value;
}

// Appends name to a space-separated log. The +2 counts the separator and the terminating null.
// When the log would overflow, it restarts empty. Example: callsLength 4090 and name "Start" (5)
// give 4090+5+2 = 4097 > 4096, so calls becomes just "Start".
void RecordDisplayCall(const char* name)
{
    Board& b = B();
    const size_t length = std::strlen(name);
    if (b.callsLength + length + 2 > sizeof(b.calls))
    {
        b.callsLength = 0;  // keep the latest calls
    }
    if (b.callsLength != 0)
    {
        b.calls[b.callsLength++] = ' ';
    }
    std::memcpy(b.calls + b.callsLength, name, length);
    b.callsLength += length;
    b.calls[b.callsLength] = '\0';
}

}  // namespace zvboard

using namespace zvboard;

// Two frames of video memory, cleared on every reset.
alignas(64) static uint8_t g_videoRam[2 * ZV_FRAME_BYTES];

extern "C" {

// Clears handles, pins, registers, busy flags, buttons, display state and the call log under the
// board lock. ResetDevices then restores the I2C device registers. The resource image, accFails,
// vdcFails and a non-zero accIdentity survive the reset.
void ZvBoard_Reset(void)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    for (Handle& h : b.handles)
    {
        h = Handle{DeviceKind::None, 0};
    }
    b.pinCount = 0;
    b.regCount = 0;
    for (bool& busy : b.riicBusy)
    {
        busy = false;
    }
    b.buttons[0] = b.buttons[1] = false;
    b.vdcInitialised = false;
    b.vdcStarted = false;
    b.shown = nullptr;
    b.vlineCallback = nullptr;
    b.frames = 0;
    b.calls[0] = '\0';
    b.callsLength = 0;
    ResetDevices();
    std::memset(g_videoRam, 0, sizeof(g_videoRam));
}

uint8_t* ZvBoard_VideoRam(void)
{
    return g_videoRam;
}

// Null until the display shows a buffer, and null again after a reset.
const uint16_t* ZvBoard_ShownBuffer(void)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    return static_cast<const uint16_t*>(b.shown);
}

uint64_t ZvBoard_FrameCount(void)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    return b.frames;
}

// The board keeps its own copy, so the caller may free pData afterwards. A null pointer or zero
// size clears the image and still returns 1. Only a failed allocation returns 0, and in that case
// the old image is already gone.
int ZvBoard_SetResourceImage(const void* pData, size_t uiSize)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    std::free(b.image);
    b.image = nullptr;
    b.imageSize = 0;
    if (pData == nullptr || uiSize == 0)
    {
        return 1;
    }
    b.image = static_cast<unsigned char*>(std::malloc(uiSize));
    if (b.image == nullptr)
    {
        return 0;
    }
    std::memcpy(b.image, pData, uiSize);
    b.imageSize = uiSize;
    return 1;
}

// Returns 0 when the file cannot be opened, is empty, has no readable size, or reads short. The
// temporary buffer is freed after SetResourceImage has copied it.
int ZvBoard_LoadResourceImage(const char* pcPath)
{
    FILE* file = std::fopen(pcPath, "rb");
    if (file == nullptr)
    {
        return 0;
    }
    int ok = 0;
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        long size = std::ftell(file);
        if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0)
        {
            void* data = std::malloc(static_cast<size_t>(size));
            if (data != nullptr && std::fread(data, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size))
            {
                ok = ZvBoard_SetResourceImage(data, static_cast<size_t>(size));
            }
            std::free(data);
        }
    }
    std::fclose(file);
    return ok;
}

const unsigned char* ZvBoard_ResourceImage(void)
{
    return B().image;
}

size_t ZvBoard_ResourceImageSize(void)
{
    return B().imageSize;
}

// Only buttons 1 and 2 exist; any other number is ignored.
void ZvBoard_SetButton(int iButton, int bPressed)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    if (iButton == 1 || iButton == 2)
    {
        b.buttons[iButton - 1] = bPressed != 0;
    }
}

// Goes through the GPIO driver's read, so a pressed button reads low. Returns -1 for a pin outside
// the existing ports and bits.
int ZvBoard_PinLevel(uint16_t uiPin)
{
    e_r_drv_gpio_level_t level = GPIO_LEVEL_SC_DEFAULT;
    return R_GPIO_PinRead(uiPin, &level) == GPIO_SUCCESS ? static_cast<int>(level) : -1;
}

// Returns -1 for a pin never configured. A pin that was only written also reports -1, because a
// write creates its entry with no function.
int ZvBoard_PinFunction(uint16_t uiPin)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    for (int i = 0; i < b.pinCount; ++i)
    {
        if (b.pins[i].pin == uiPin)
        {
            return b.pins[i].function;
        }
    }
    return -1;
}

// An address never written reads 0.
uint32_t ZvBoard_Register(uint32_t uiAddress)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    const uint32_t* value = FindRegister(uiAddress, false);
    return value != nullptr ? *value : 0;
}

// Matches "cpg", "gpio", or "riic" followed by one digit equal to the handle's channel. Example:
// "riic3" counts the open handles of channel 3. The name carries no "\\.\" prefix here.
int ZvBoard_OpenHandles(const char* pcDevice)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    int count = 0;
    for (const Handle& h : b.handles)
    {
        bool match = false;
        switch (h.kind)
        {
        case DeviceKind::Cpg: match = std::strcmp(pcDevice, "cpg") == 0; break;
        case DeviceKind::Gpio: match = std::strcmp(pcDevice, "gpio") == 0; break;
        case DeviceKind::Riic:
            match = std::strncmp(pcDevice, "riic", 4) == 0 && pcDevice[4] == static_cast<char>('0' + h.channel) &&
                    pcDevice[5] == '\0';
            break;
        case DeviceKind::None: break;
        }
        count += match ? 1 : 0;
    }
    return count;
}

const char* ZvBoard_DisplayCalls(void)
{
    return B().calls;
}

int ZvBoard_DisplayStarted(void)
{
    return B().vdcStarted ? 1 : 0;
}

// Registers.
uint8_t ZvReg_Read8(uint32_t address)
{
    // The narrower reads keep only the low bits of the stored 32-bit value.
    return static_cast<uint8_t>(ZvBoard_Register(address));
}

uint16_t ZvReg_Read16(uint32_t address)
{
    return static_cast<uint16_t>(ZvBoard_Register(address));
}

uint32_t ZvReg_Read32(uint32_t address)
{
    return ZvBoard_Register(address);
}

// Every width stores a full 32-bit value, so an 8- or 16-bit write zero-extends and clears the
// upper bits. A write to a new address is dropped once 64 addresses are in use.
static void WriteRegister(uint32_t address, uint32_t value)
{
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    uint32_t* reg = FindRegister(address, true);
    if (reg != nullptr)
    {
        *reg = value;
    }
}

void ZvReg_Write8(uint32_t address, uint8_t value)
{
    WriteRegister(address, value);
}

void ZvReg_Write16(uint32_t address, uint16_t value)
{
    WriteRegister(address, value);
}

void ZvReg_Write32(uint32_t address, uint32_t value)
{
    WriteRegister(address, value);
}

}  // extern "C"
