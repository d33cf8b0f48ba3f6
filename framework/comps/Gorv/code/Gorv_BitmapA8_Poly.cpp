// The A8 polygon instances: the polygon filler family over the A8
// access class (the antialiased filler stores opaque inside spans).
#include "Gorv_BitmapA8.h"
#include "Gorv_Polydraw.h"

void Gorv_BitmapA8::RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                        Gorv_Color kColor)
{
    Gorv_Polydraw<Gorv_PixelA8, Gorv_OffsetA8, Gorv_PixelA8_Access, false>::DrawPolygon(
        this, pvValues, uiCount, uiPitch, ulFlags, kColor);
}
