// A colour as colour slots and stream readers exchange it: either a fixed ARGB
// value or a reference to a global colour property.
#ifndef GUICOLORVALUE_H
#define GUICOLORVALUE_H

#include "Vok_Types.h"
#include "GUIGlobalProperty.h"

enum ColorType_t : Vok_UByte
{
    CT_COLOR = 0,
    CT_PROPERTY = 1
};

struct ColorValue_t
{
    ColorType_t eType;
    union
    {
        Vok_UInt uiColor;
        Vok_Int iProperty;
    };

    ColorValue_t() : eType(CT_COLOR), uiColor(0) {}
};

#endif
