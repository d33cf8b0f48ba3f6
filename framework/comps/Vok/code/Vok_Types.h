// Scalar types of the foundation library. Every type has an exact width so that
// the host build and the 32-bit board agree on sizes and wrap-around.
#ifndef VOK_TYPES_H
#define VOK_TYPES_H

#include <cstddef>
#include <cstdint>

typedef bool Vok_Bool;
typedef char Vok_Char;
typedef uint8_t Vok_UByte;
typedef int8_t Vok_Byte;
typedef uint16_t Vok_UShort;
typedef int16_t Vok_Short;
typedef int32_t Vok_Int;
typedef uint32_t Vok_UInt;
typedef uint32_t Vok_Flag;
typedef float Vok_Float;
typedef float Vok_Value;
typedef int32_t Vok_Fixed;
typedef uint8_t Vok_UTF8;
typedef uint16_t Vok_UTF16;
typedef uint32_t Vok_UTF32;

#endif
