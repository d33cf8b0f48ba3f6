// The family members of the display surface's table rows, compiled for speed
// (Gorv_DisplayMembers.h).

#include "Gorv_DisplayMembers.h"

GORV_DISPLAY_MEMBERS(GORV_DISPLAY_MEMBER_DEFINE)
