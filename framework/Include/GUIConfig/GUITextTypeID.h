// Type IDs of the text objects: built-ins below 0, TT_DUMMY_TEXT (0) for no
// text, the application's from 1.
#ifndef GUITEXTTYPEID_H
#define GUITEXTTYPEID_H

#include "Vok_Types.h"

enum TextTypeID_t : Vok_Int
{
    TT_START_TAG = -5,
    TT_RICH_TEXT = -4,
    TT_SCROLLING_TEXT = -3,
    TT_STANDARD_TEXT = -2,
    TT_EDITABLE_TEXT = -1,
    TT_DUMMY_TEXT = 0,
    ZELVARAN_INTERNAL_TT = 0x7FFFFFFF
};

#endif
