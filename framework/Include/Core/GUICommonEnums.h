// Enumerations shared by the platform wrappers.
#ifndef GUICOMMONENUMS_H
#define GUICOMMONENUMS_H

#include "Vok_Types.h"

class CGUICommonEnums
{
public:
    // Pixel formats. The top byte is the number of bytes per pixel; the low
    // bits number the variants of that size.
    enum ImageType_t : Vok_UInt
    {
        IMAGE_FORMAT = 0,
        ALPHA_8 = 0x01000000,
        ALPHA_4 = 0x01000001,
        RGB_565 = 0x02000000,
        BGR_565 = 0x02000001,
        ABGR_4444 = 0x02000002,
        BGRA_4444 = 0x02000003,
        RGB_565_A8 = 0x02000004,
        ARGB_4444 = 0x02000005,
        RGBA_4444 = 0x02000006,
        RGB_888 = 0x03000000,
        BGR_888 = 0x03000001,
        ARGB_8888 = 0x04000000,
        ABGR_8888 = 0x04000001,
        RGBA_8888 = 0x04000002,
        BGRA_8888 = 0x04000003,
        RGB_8888 = 0x04000004
    };

    // Rotation of text and glyphs.
    enum Rotation_t : Vok_UByte
    {
        RO_0 = 0,
        RO_90 = 1,
        RO_180 = 2,
        RO_270 = 3
    };

    // The axes along which a control scrolls or snaps.
    enum AxisAlignment_t : Vok_UByte
    {
        AA_NONE = 0,
        AA_HORIZONTAL = 1,
        AA_VERTICAL = 2,
        AA_BOTH = 3
    };

    // Scale of a graph axis.
    enum AxisStyle_t : Vok_UByte
    {
        AS_LINEAR = 0,
        AS_LOGARITHMIC = 1
    };

    // Direction of bars, sliders and scroll bars.
    enum Orientation_t : Vok_UByte
    {
        OR_HORIZONTAL = 0,
        OR_VERTICAL = 1
    };

    // The side of a control that a row or column of parts lies on.
    enum Alignment_t : Vok_UByte
    {
        ALIGN_TOP = 0,
        ALIGN_BOTTOM = 1,
        ALIGN_LEFT = 2,
        ALIGN_RIGHT = 3
    };

    // Bytes per pixel of a format: its top byte.
    static Vok_UInt GetBytesPerPixel(ImageType_t eType) { return static_cast<Vok_UInt>(eType) >> 24; }
};

#endif
