// Class IDs of the layouters: built-ins below 0, DUMMY_LAYOUTER (0) for no
// layouter, the application's from 1.
#ifndef GUILAYOUTERCLASSID_H
#define GUILAYOUTERCLASSID_H

#include "Vok_Types.h"

enum LayouterClassID_t : Vok_Int
{
    LAYOUTER_START_TAG = -7,
    LAYOUTER_PERCENTAGE = -6,
    LAYOUTER_ALIGN_TO_PARENT = -5,
    LAYOUTER_LIST = -4,
    LAYOUTER_GRID = -3,
    LAYOUTER_REPOSITION = -2,
    LAYOUTER_ANCHOR = -1,
    DUMMY_LAYOUTER = 0,
    ZELVARAN_INTERNAL_LAYOUTER = 0x7FFFFFFF
};

#endif
