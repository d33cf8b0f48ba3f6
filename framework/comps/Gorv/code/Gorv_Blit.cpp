// The blit family's optional time counters; nothing in the engine sets them.

#include "Gorv_Blit.h"

Sond_PerfCounter* g_kPerf_Blit_CPY = nullptr;
Sond_PerfCounter* g_kPerf_Blit_INT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_RGB = nullptr;
Sond_PerfCounter* g_kPerf_Blit_ALPHAINT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_ALPHARGB = nullptr;
Sond_PerfCounter* g_kPerf_Blit_COLORINT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_FILLRECT = nullptr;
