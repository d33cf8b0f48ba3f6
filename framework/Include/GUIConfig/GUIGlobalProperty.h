// IDs of the global properties. The built-in properties have negative IDs,
// 0 is the dummy property (in a colour slot: no property), and properties added
// at run time take the IDs from 1 up.
#ifndef GUIGLOBALPROPERTY_H
#define GUIGLOBALPROPERTY_H

#include "Vok_Types.h"

enum GlobalProperty_t : Vok_Int
{
    GUI_PROP_START_TAG = -19,
    GUI_PROP_DEFAULT_LINE_WIDTH = -18,
    GUI_PROP_DEFAULT_TEXT_ALIGNMENT = -17,
    GUI_PROP_DEFAULT_TEXT_COLOR = -16,
    GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR = -15,
    GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR = -14,
    GUI_PROP_DEFAULT_COLOR = -13,
    GUI_PROP_DEFAULT_PRESSED_COLOR = -12,
    GUI_PROP_DEFAULT_HIGHLIGHT_COLOR = -11,
    GUI_PROP_DEFAULT_FOREGROUND_COLOR = -10,
    GUI_PROP_DEFAULT_BACKGROUND_COLOR = -9,
    GUI_PROP_DEFAULT_FONT = -8,
    GUI_PROP_DEFAULT_FONT_SIZE = -7,
    GUI_PROP_DEFAULT_FONT_SPACING = -6,
    GUI_PROP_DEFAULT_BG_LIGHT_COLOR = -5,
    GUI_PROP_DEFAULT_BG_DARK_COLOR = -4,
    GUI_PROP_SLIDER_KNOB_SIZE = -3,
    GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR = -2,
    GUI_PROP_USE_STANDARD_IMAGES = -1,
    DUMMY_PROPERTY = 0,
    NOF_PROPERTIES = 1,
    ZELVARAN_INTERNAL_GUI_PROP = 0x7fffffff
};

// Size of the built-in property table: the IDs -18 to 0.
const Vok_UInt cuiNOFGlobalProperties = 19;

#endif
