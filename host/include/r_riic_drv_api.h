// Host stand-in for the chip maker's I2C (RIIC) driver (our own declarations):
// one transfer record per read or write, handed to control() on a handle of
// "\\.\riicN".
#ifndef ZV_HOST_R_RIIC_DRV_API_H
#define ZV_HOST_R_RIIC_DRV_API_H

#include <stdint.h>

typedef struct
{
    uint8_t device_address;    // 8-bit write address: 7-bit address times 2
    uint8_t sub_address_type;  // sub-address length in bytes, 0 to 3
    uint32_t sub_address;
    uint32_t number_of_bytes;
    uint8_t* p_data_buffer;
} st_r_drv_riic_transfer_t;

#define CTL_RIIC_READ 3u
#define CTL_RIIC_WRITE 4u

#endif
