// Host stand-in for the chip maker's interrupt controller driver (our own
// declarations). The simulator (zv_sim.h) raises interrupts; a registered
// handler runs between two task switches, never inside a task's code.
#ifndef ZV_HOST_R_INTC_H
#define ZV_HOST_R_INTC_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum
{
    INTC_SUCCESS = 0,
    INTC_ERR_INVALID = -1
} e_r_drv_intc_err_t;

// Interrupt IDs run from 0 to INTC_ID_TOTAL - 1; priorities from 0 (most
// urgent) to INTC_PRIORITY_LOWEST.
#define INTC_ID_TOTAL 512u
#define INTC_PRIORITY_LOWEST 31u

// The sense value handed to a handler.
#define INTC_LEVEL_SENSITIVE 0u
#define INTC_EDGE_TRIGGER 1u

typedef void (*r_intc_handler_t)(uint32_t int_sense);

// Registers the handler of an interrupt (null removes it).
e_r_drv_intc_err_t R_INTC_RegistIntFunc(uint16_t int_id, r_intc_handler_t func);
// Sets an interrupt's priority; among interrupts pending at the same moment the
// lower value runs first.
e_r_drv_intc_err_t R_INTC_SetPriority(uint16_t int_id, uint8_t priority);
// Enables an interrupt; one raised while it was disabled is delivered then,
// like any raised interrupt (at the next task switch, or at once when no task
// runs).
e_r_drv_intc_err_t R_INTC_Enable(uint16_t int_id);
e_r_drv_intc_err_t R_INTC_Disable(uint16_t int_id);

#ifdef __cplusplus
}
#endif

#endif
