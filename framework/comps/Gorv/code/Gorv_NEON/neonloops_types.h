#ifndef NEONLOOPS_TYPES_H
#define NEONLOOPS_TYPES_H

// Element types of the inner pixel loops. They do not depend on the raster
// library's own headers, so the loops can be built and measured on their own.

#include <cstdint>

typedef uint8_t sU8;
typedef uint16_t sU16;
typedef uint32_t sU32;
typedef int16_t sS16;
typedef int32_t sS32;
typedef unsigned int sUI;
typedef signed int sSI;
typedef sSI sBool;
typedef float sF32;
// 16.16 fixed point: integer part in the top 16 bits.
typedef sU32 sFix;

#endif
