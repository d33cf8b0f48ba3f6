// The loop table's pointer variables and their set-up.

#include "neonloops.h"
#include "loops_vec.h"

#define NEONLOOPS_DEFINE(name) name##_loop_fxn_t neonloops_##name = nullptr;
NEONLOOPS_TABLE(NEONLOOPS_DEFINE)
#undef NEONLOOPS_DEFINE
#define NEONLOOPS_STRETCH_DEFINE(name, type) type neonloops_##name = nullptr;
NEONLOOPS_STRETCH_TABLE(NEONLOOPS_STRETCH_DEFINE)
#undef NEONLOOPS_STRETCH_DEFINE

sBool neonloops_init()
{
#define NEONLOOPS_STORE(name) neonloops_##name = &name##_loop;
    NEONLOOPS_TABLE(NEONLOOPS_STORE)
#undef NEONLOOPS_STORE
#define NEONLOOPS_STRETCH_STORE(name, type) neonloops_##name = &name##_loop;
    NEONLOOPS_STRETCH_TABLE(NEONLOOPS_STRETCH_STORE)
#undef NEONLOOPS_STRETCH_STORE
    // The vector forms of the hottest loops, where the compiler has them: the
    // same pixels as the portable loops they replace.
#define NEONLOOPS_STORE_VECTOR(name) neonloops_##name = &name##_loop_vec;
    NEONLOOPS_VECTOR_TABLE(NEONLOOPS_STORE_VECTOR)
#undef NEONLOOPS_STORE_VECTOR
    return 1;
}
