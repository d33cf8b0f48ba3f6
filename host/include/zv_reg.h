// Memory-mapped registers of the board on the host: the board code reads and
// writes them by address through these calls; the simulator keeps them in a
// small register file (zv_board_sim.h reads it back).
#ifndef ZV_HOST_ZV_REG_H
#define ZV_HOST_ZV_REG_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint8_t ZvReg_Read8(uint32_t address);
uint16_t ZvReg_Read16(uint32_t address);
uint32_t ZvReg_Read32(uint32_t address);
void ZvReg_Write8(uint32_t address, uint8_t value);
void ZvReg_Write16(uint32_t address, uint16_t value);
void ZvReg_Write32(uint32_t address, uint32_t value);

#ifdef __cplusplus
}
#endif

#endif
