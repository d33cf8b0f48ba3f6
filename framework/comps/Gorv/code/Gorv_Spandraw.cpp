// The Gaussian filter of the high-quality lines and the gamma ramp of the dots.
#include "Gorv_Spandraw.h"

#include "Vok_Math.h"

Vok_UByte g_Gorv_ubFilter[65];
Vok_UByte g_Gorv_ubGammaRamp[256];

void Gorv_InitLineFilter()
{
    for (Vok_UInt i = 0; i <= 64; ++i)
    {
        const Vok_Value x = (Vok_Value)i * 0.03125f;
        g_Gorv_ubFilter[i] = (Vok_UByte)(Vok_UInt)((1.0f / Vok_FltExp_Default(x * x)) * 255.0f);
    }
}

void Gorv_InitGammaRamp(Vok_Value vGamma)
{
    const Vok_Value g = 1.0f / vGamma;
    for (Vok_UInt i = 0; i < 256; ++i)
    {
        Vok_Value v = 0.5f + Vok_FltPow_Default((Vok_Value)i / 255.0f, g) * 255.0f;
        // Also a gamma of 0 or a NaN ends in the byte range.
        if (!(v >= 0.0f))
            v = 0.0f;
        if (v > 255.0f)
            v = 255.0f;
        g_Gorv_ubGammaRamp[i] = (Vok_UByte)(Vok_UInt)v;
    }
}
