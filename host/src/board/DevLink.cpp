// The device link and the GPIO driver of the simulated board. "cpg" and
// "gpio" open directly; "\\.\riic0" to "\\.\riic3" open as streams, at most
// two handles per channel. GPIO control 4 configures a table of pins, control
// 8 drives a pin; the buttons read low while pressed.
#include <cstring>

#include "BoardState.h"
#include "r_devlink_wrapper.h"
#include "r_gpio_drv_api.h"
#include "r_riic_drv_api.h"

namespace
{
using namespace zvboard;

// The port is in the high byte and the bit in the low byte: 0x0E00 is port E, bit 0.
constexpr uint16_t kButton1Pin = 0x0E00;  // PE_0
constexpr uint16_t kButton2Pin = 0x0504;  // P5_4

// Handles start at 3 (as file descriptors after the standard streams), so 0
// is never a valid handle.
constexpr int kFirstHandle = 3;

// Takes the first free slot from 3 upward and returns its index as the handle. Returns -1 when
// slots 3 to 15 are all taken, which allows at most 13 open handles. The caller holds b.lock.
int NewHandle(DeviceKind kind, int channel)
{
    Board& b = B();
    for (int i = kFirstHandle; i < kMaxHandles; ++i)
    {
        if (b.handles[i].kind == DeviceKind::None)
        {
            b.handles[i] = Handle{kind, channel};
            return i;
        }
    }
    return -1;
}

// Yields null for out-of-range or closed handles. Slots 0 to 2 never receive a kind, so they
// always fail. The caller holds b.lock.
Handle* Find(int handle)
{
    if (handle < 0 || handle >= kMaxHandles || B().handles[handle].kind == DeviceKind::None)
    {
        return nullptr;
    }
    return &B().handles[handle];
}

// Same pattern as the register file. A new entry starts with function -1 and the default level.
Pin* FindPin(uint16_t pin, bool create)
{
    Board& b = B();
    for (int i = 0; i < b.pinCount; ++i)
    {
        if (b.pins[i].pin == pin)
        {
            return &b.pins[i];
        }
    }
    if (!create || b.pinCount == kMaxPins)
    {
        return nullptr;
    }
    b.pins[b.pinCount] = Pin{pin, -1, GPIO_LEVEL_SC_DEFAULT};
    return &b.pins[b.pinCount++];
}

// Ports 0 to 9 and A to L (0x0A to 0x15) with bits 0 to 7 exist.
bool PinExists(uint16_t pin)
{
    // Example: 0x1507 is port L, bit 7, which exists. 0x1600 fails the port test and 0x0508 fails
    // the bit test.
    return (pin >> 8) <= 0x15 && (pin & 0xFF) <= 7;
}

// Applies the table entries in order. A nonexistent pin or a full pin table returns -1 at once,
// and the entries before it stay applied. Only the two output functions set a level; any other
// function keeps the pin's level.
int GpioControl(uint32_t ctrl, void* arg)
{
    if (arg == nullptr)
    {
        return -1;
    }
    if (ctrl == CTL_GPIO_SET_CONFIGURATION)
    {
        const st_r_drv_gpio_sc_config_t* config = static_cast<const st_r_drv_gpio_sc_config_t*>(arg);
        if (config->p_config_table == nullptr)
        {
            return -1;
        }
        for (uint32_t i = 0; i < config->count; ++i)
        {
            const st_r_drv_gpio_pin_config_t& entry = config->p_config_table[i];
            Pin* pin = PinExists(entry.pin) ? FindPin(entry.pin, true) : nullptr;
            if (pin == nullptr)
            {
                return -1;
            }
            pin->function = entry.function;
            if (entry.function == GPIO_FUNC_OUT_LOW)
            {
                pin->level = GPIO_LEVEL_LOW;
            }
            else if (entry.function == GPIO_FUNC_OUT_HIGH)
            {
                pin->level = GPIO_LEVEL_HIGH;
            }
        }
        return 0;
    }
    // Creates the pin entry if needed, so a pin can be written without first being configured.
    if (ctrl == CTL_GPIO_PIN_WRITE)
    {
        const st_r_drv_gpio_pin_rw_t* rw = static_cast<const st_r_drv_gpio_pin_rw_t*>(arg);
        Pin* pin = PinExists(rw->pin) ? FindPin(rw->pin, true) : nullptr;
        if (pin == nullptr)
        {
            return -1;
        }
        pin->level = rw->level;
        return 0;
    }
    return -1;
}
}  // namespace

extern "C" {

int R_DEVLINK_Init(void)
{
    return 0;
}

// Each open gets its own handle; repeated opens of one name are limited only by free slots.
int direct_open(const char* p_name, int)
{
    if (p_name == nullptr)
    {
        return -1;
    }
    std::lock_guard<std::mutex> guard(B().lock);
    if (std::strcmp(p_name, "cpg") == 0)
    {
        return NewHandle(DeviceKind::Cpg, 0);
    }
    if (std::strcmp(p_name, "gpio") == 0)
    {
        return NewHandle(DeviceKind::Gpio, 0);
    }
    return -1;
}

// A cpg handle accepts any control code, does nothing and returns 0.
int direct_control(int handle, uint32_t ctrl_code, void* p_arg)
{
    std::lock_guard<std::mutex> guard(B().lock);
    Handle* h = Find(handle);
    if (h == nullptr)
    {
        return -1;
    }
    if (h->kind == DeviceKind::Gpio)
    {
        return GpioControl(ctrl_code, p_arg);
    }
    return h->kind == DeviceKind::Cpg ? 0 : -1;
}

// Riic handles are refused here; they close through zv_devlink_close.
int direct_close(int handle)
{
    std::lock_guard<std::mutex> guard(B().lock);
    Handle* h = Find(handle);
    if (h == nullptr || h->kind == DeviceKind::Riic)
    {
        return -1;
    }
    *h = Handle{DeviceKind::None, 0};
    return 0;
}

// Needs exactly one digit from 0 to 3 after the prefix. "\\.\riic3" gives channel 3, while
// "\\.\riic4" and "\\.\riic31" are rejected. A third open on the same channel returns -1.
int zv_devlink_open(const char* p_path, int)
{
    static const char kPrefix[] = "\\\\.\\riic";
    if (p_path == nullptr || std::strncmp(p_path, kPrefix, sizeof(kPrefix) - 1) != 0)
    {
        return -1;
    }
    const char* rest = p_path + sizeof(kPrefix) - 1;
    if (rest[0] < '0' || rest[0] >= '0' + kRiicChannels || rest[1] != '\0')
    {
        return -1;
    }
    int channel = rest[0] - '0';
    std::lock_guard<std::mutex> guard(B().lock);
    int open = 0;
    for (const Handle& h : B().handles)
    {
        open += (h.kind == DeviceKind::Riic && h.channel == channel) ? 1 : 0;
    }
    return open < kMaxHandlesPerRiic ? NewHandle(DeviceKind::Riic, channel) : -1;
}

int zv_devlink_close(int handle)
{
    std::lock_guard<std::mutex> guard(B().lock);
    Handle* h = Find(handle);
    if (h == nullptr || h->kind != DeviceKind::Riic)
    {
        return -1;
    }
    *h = Handle{DeviceKind::None, 0};
    return 0;
}

// The channel is copied and the lock released before I2cTransfer, because that function takes the
// non-recursive board mutex itself.
int control(int handle, uint32_t ctrl_code, void* p_arg)
{
    int channel = 0;
    {
        std::lock_guard<std::mutex> guard(B().lock);
        Handle* h = Find(handle);
        if (h == nullptr || h->kind != DeviceKind::Riic)
        {
            return -1;
        }
        channel = h->channel;
    }
    return I2cTransfer(channel, ctrl_code, p_arg);
}

// A button reports low while pressed and high otherwise. Any other pin reports its stored level,
// or the default if the pin was never touched, since reading never creates an entry.
e_r_drv_gpio_err_t R_GPIO_PinRead(r_gpio_port_pin_t pin, e_r_drv_gpio_level_t* p_level)
{
    if (p_level == nullptr || !PinExists(pin))
    {
        return GPIO_ERR_INVALID_PIN;
    }
    Board& b = B();
    std::lock_guard<std::mutex> guard(b.lock);
    if (pin == kButton1Pin || pin == kButton2Pin)
    {
        bool pressed = b.buttons[pin == kButton1Pin ? 0 : 1];
        *p_level = pressed ? GPIO_LEVEL_LOW : GPIO_LEVEL_HIGH;
        return GPIO_SUCCESS;
    }
    const Pin* entry = FindPin(pin, false);
    *p_level = entry != nullptr ? static_cast<e_r_drv_gpio_level_t>(entry->level) : GPIO_LEVEL_SC_DEFAULT;
    return GPIO_SUCCESS;
}

}  // extern "C"
