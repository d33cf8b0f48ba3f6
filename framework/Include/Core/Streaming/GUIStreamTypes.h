// One-byte enumerations of the stream formats; the colour record that the
// readers return for colour fields comes from GUIColorValue.h.
#ifndef GUISTREAMTYPES_H
#define GUISTREAMTYPES_H

#include "Vok_Types.h"
#include "GUIColorValue.h"

// The kind of a stream file (and of the reader or writer for it).
enum FileType_t : Vok_UByte
{
    FILE_TYPE_XML = 0,
    FILE_TYPE_BINARY = 1,
    FILE_TYPE_CUSTOM = 2
};

// Byte order of the values of a binary stream file.
enum FileEndianess_t : Vok_UByte
{
    FILE_ENDIANESS_BIG = 0,
    FILE_ENDIANESS_LITTLE = 1,
    FILE_ENDIANESS_INVALID = 255
};

// Padding rule of the values of a binary stream file.
enum FileAlignment_t : Vok_UByte
{
    FILE_ALIGNMENT_8BIT = 0,
    FILE_ALIGNMENT_16BIT = 1,
    FILE_ALIGNMENT_32BIT = 2,
    FILE_ALIGNMENT_64BIT = 3,
    FILE_ALIGNMENT_INVALID = 255
};

#endif
