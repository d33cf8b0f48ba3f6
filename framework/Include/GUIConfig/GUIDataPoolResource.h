// Data pool entry IDs. The application's entries are positive; their number is
// set at run time by the data pool file. DUMMY_DATAPOOLRESOURCE (0) is no entry.
#ifndef GUIDATAPOOLRESOURCE_H
#define GUIDATAPOOLRESOURCE_H

#include "Vok_Types.h"

enum DataPoolResource_t : Vok_Int
{
    DATAPOOL_START_TAG = -1,
    DUMMY_DATAPOOLRESOURCE = 0,
    NOF_DATAPOOLRESOURCES = 1,
    ZELVARAN_INTERNAL_DATAPOOLRESOURCE = 0x7fffffff
};

// The number of entries of the data pool after a reset.
const Vok_UInt cuiNOFDataPoolResources = 2;

#endif
