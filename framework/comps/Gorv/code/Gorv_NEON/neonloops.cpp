// The loop table's pointer variables and their set-up.

#include "neonloops.h"

#define NEONLOOPS_DEFINE(name) name##_loop_fxn_t neonloops_##name = nullptr;
NEONLOOPS_TABLE(NEONLOOPS_DEFINE)
#undef NEONLOOPS_DEFINE

sBool neonloops_init()
{
#define NEONLOOPS_STORE(name) neonloops_##name = &name##_loop;
    NEONLOOPS_TABLE(NEONLOOPS_STORE)
#undef NEONLOOPS_STORE
    return 1;
}
