// The foundation's own formatted output and input. Neither engine uses the C
// library's printf or scanf family, allocates memory or keeps state between calls,
// so both may run on any task.
//
// Output (Vok_snprintf, Vok_vsnprintf): '%' [flags -+ #0] [width | *] [.precision |
// .*] [h | hh | l | ll] conversion, with the conversions d i u x X o b c s p f F %.
// Characters go to buffer[0 .. bufsz-1]; a NUL ends the text at min(count,
// bufsz-1) (nothing is written when bufsz is 0); a null buffer only counts. The
// result is the length of the whole text without its NUL, also when it did not
// fit. There are no exponent forms; fixed-point output prints every finite value.
// "%p" prints 8 upper-case hexadecimal digits, more when the address needs them.
//
// Input (Vok_sscanf, Vok_vsscanf): conversions %c %d %i %u %x %X %f %s and, for a
// long target, %li %ld %lu %lx %lX, and %lf for a double. Integers take an
// optional '-', and a "0x"/"0X" prefix (hexadecimal) or a leading '0' (octal)
// whatever the conversion letter. A number ends at a blank (space, TAB, CR, LF) or
// at the end of the input. The result is -1 for a null or empty input or a null
// format; otherwise the number of conversions stored. Text that is not a number
// of the conversion's kind stores nothing, is not counted and ends the scan.
#ifndef VOK_PRINTF_H
#define VOK_PRINTF_H

#include <cstdarg>

int Vok_snprintf(char* buffer, unsigned bufsz, const char* format, ...);
int Vok_vsnprintf(char* buffer, unsigned bufsz, const char* format, va_list arg);

int Vok_sscanf(const char* buffer, const char* format, ...);
int Vok_vsscanf(const char* s, const char* format, va_list arg);

#endif
