// The RGB32 polygon instances: the polygon filler family over the RGB32
// access class (the antialiased filler stores opaque inside spans).
#include "Gorv_BitmapRGB32.h"
#include "Gorv_Polydraw.h"

void Gorv_BitmapRGB32::RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                           Gorv_Color kColor)
{
    Gorv_Polydraw<Gorv_PixelRGB32, Gorv_OffsetRGB32, Gorv_PixelRGB32_Access, false>::DrawPolygon(
        this, pvValues, uiCount, uiPitch, ulFlags, kColor);
}
