// The simulated VDC6 display controller, channel 0: it records the calls,
// shows the buffer last handed to the read process of its graphics layer and,
// once started, raises its line interrupt (76) every 16667 us, which calls the
// callback registered for the line interrupt.
#include "BoardState.h"
#include "r_vdc.h"
#include "zv_sim.h"

namespace
{
using namespace zvboard;

// Returned by R_VDC_GetISR for the line interrupt. It counts a frame even when no callback is
// registered, so the frame count moves with board time alone. It copies the callback under the
// lock but calls it after the guard's scope ends, so a callback that calls back into these
// functions does not try to take the non-recursive mutex a second time.
void LineIsr(uint32_t)
{
    void (*callback)(vdc_int_type_t) = nullptr;
    {
        std::lock_guard<std::mutex> guard(B().lock);
        ++B().frames;
        callback = B().vlineCallback;
    }
    if (callback != nullptr)
    {
        callback(VDC_INT_TYPE_VLINE);
    }
}

// The call is recorded before any check, so a call that then fails still shows up in the call
// list. The channel is checked before the pointer, so channel 1 with a null param gives
// VDC_ERR_PARAM_CHANNEL.
vdc_error_t Check(vdc_channel_t ch, const void* param, const char* name)
{
    std::lock_guard<std::mutex> guard(B().lock);
    RecordDisplayCall(name);
    if (ch != VDC_CHANNEL_0)
    {
        return VDC_ERR_PARAM_CHANNEL;
    }
    return param == nullptr ? VDC_ERR_PARAM_NULL : VDC_OK;
}
}  // namespace

extern "C" {

vdc_error_t R_VDC_Initialize(vdc_channel_t ch, const vdc_init_t* param, void (*init_func)(uint32_t),
                             uint32_t user_num)
{
    vdc_error_t error = Check(ch, param, "R_VDC_Initialize");
    if (error != VDC_OK)
    {
        return error;
    }
    {
        std::lock_guard<std::mutex> guard(B().lock);
        // With display failures switched on, vdcInitialised is left as it was. A later sync,
        // output, read or start call then also ends in VDC_ERR_RESOURCE_CLK.
        if (B().vdcFails)
        {
            return VDC_ERR_RESOURCE_CLK;
        }
        B().vdcInitialised = true;
    }
    // The user function runs only on success and outside the lock.
    if (init_func != nullptr)
    {
        init_func(user_num);
    }
    return VDC_OK;
}

vdc_error_t R_VDC_VideoInput(vdc_channel_t ch, const void* param)
{
    return Check(ch, param, "R_VDC_VideoInput");
}

vdc_error_t R_VDC_SyncControl(vdc_channel_t ch, const vdc_sync_ctrl_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_SyncControl");
    // A channel or null error takes precedence over the not-initialised error.
    return (error == VDC_OK && !B().vdcInitialised) ? VDC_ERR_RESOURCE_CLK : error;
}

vdc_error_t R_VDC_DisplayOutput(vdc_channel_t ch, const vdc_output_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_DisplayOutput");
    return (error == VDC_OK && !B().vdcInitialised) ? VDC_ERR_RESOURCE_CLK : error;
}

vdc_error_t R_VDC_ReadDataControl(vdc_channel_t ch, vdc_layer_id_t layer_id, const vdc_read_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_ReadDataControl");
    if (error != VDC_OK)
    {
        return error;
    }
    // Only the read process of graphics layer 2 is accepted.
    if (layer_id != VDC_LAYER_ID_2_RD)
    {
        return VDC_ERR_PARAM_LAYER_ID;
    }
    std::lock_guard<std::mutex> guard(B().lock);
    if (!B().vdcInitialised)
    {
        return VDC_ERR_RESOURCE_CLK;
    }
    // The new base counts as shown at once, without waiting for a line interrupt.
    B().shown = param->gr_base;
    return VDC_OK;
}

// The layer id is not looked at.
vdc_error_t R_VDC_StartProcess(vdc_channel_t ch, vdc_layer_id_t, const vdc_start_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_StartProcess");
    if (error != VDC_OK)
    {
        return error;
    }
    {
        std::lock_guard<std::mutex> guard(B().lock);
        if (!B().vdcInitialised)
        {
            return VDC_ERR_RESOURCE_CLK;
        }
        B().vdcStarted = true;
    }
    // The periodic interrupt is set after the guard's scope ends. From here on it fires every
    // kLinePeriodUs.
    ZvSim_SetPeriodicInterrupt(VDC_INTC_ID_VLINE, kLinePeriodUs);
    return VDC_OK;
}

vdc_error_t R_VDC_CallbackISR(vdc_channel_t ch, const vdc_int_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_CallbackISR");
    if (error != VDC_OK)
    {
        return error;
    }
    if (param->type != VDC_INT_TYPE_VLINE)
    {
        return VDC_ERR_PARAM_UNDEFINED;
    }
    std::lock_guard<std::mutex> guard(B().lock);
    // A null callback is stored as given, and LineIsr then skips the call.
    B().vlineCallback = param->callback;
    return VDC_OK;
}

vdc_isr_t R_VDC_GetISR(vdc_channel_t ch, vdc_int_type_t type)
{
    {
        std::lock_guard<std::mutex> guard(B().lock);
        RecordDisplayCall("R_VDC_GetISR");
    }
    // The call is recorded even when the result is nullptr.
    return (ch == VDC_CHANNEL_0 && type == VDC_INT_TYPE_VLINE) ? LineIsr : nullptr;
}

vdc_error_t R_VDC_ChangeReadProcess(vdc_channel_t ch, vdc_layer_id_t layer_id, const vdc_read_chg_t* param)
{
    vdc_error_t error = Check(ch, param, "R_VDC_ChangeReadProcess");
    if (error != VDC_OK)
    {
        return error;
    }
    if (layer_id != VDC_LAYER_ID_2_RD)
    {
        return VDC_ERR_PARAM_LAYER_ID;
    }
    std::lock_guard<std::mutex> guard(B().lock);
    // Changing the buffer needs a started process, not just initialisation; otherwise the error is
    // VDC_ERR_RESOURCE_LAYER.
    if (!B().vdcStarted)
    {
        return VDC_ERR_RESOURCE_LAYER;
    }
    B().shown = param->gr_base;
    return VDC_OK;
}

void ZvBoard_SetDisplayFails(int bFails)
{
    std::lock_guard<std::mutex> guard(B().lock);
    // Any nonzero value switches failures on.
    B().vdcFails = bFails != 0;
}

}  // extern "C"
