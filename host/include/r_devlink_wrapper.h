// Host stand-in for the chip maker's device link (our own declarations): the
// board code reaches the simulated devices by name through it. "cpg" and
// "gpio" are opened directly; the I2C channels "\\.\riic0" to "\\.\riic3"
// through open/control/close. On the host, open and close are routed to the
// device link by function-like macros so that they never reach the C library's
// file calls; include this header only in board code.
#ifndef ZV_HOST_R_DEVLINK_WRAPPER_H
#define ZV_HOST_R_DEVLINK_WRAPPER_H

#include <fcntl.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Sets up the device link; 0.
int R_DEVLINK_Init(void);

// Direct access by device name: a handle of 0 or more, or -1 for an unknown
// or failing device.
int direct_open(const char* p_name, int mode);
int direct_control(int handle, uint32_t ctrl_code, void* p_arg);
int direct_close(int handle);

// Stream access by path ("\\.\riic3"): a handle of 0 or more, -1 on failure.
int zv_devlink_open(const char* p_path, int flags);
int zv_devlink_close(int handle);
// A device's control call: its result, negative on failure.
int control(int handle, uint32_t ctrl_code, void* p_arg);

#ifdef __cplusplus
}
#endif

#define open(p_path, flags) zv_devlink_open((p_path), (flags))
#define close(handle) zv_devlink_close(handle)

#endif
