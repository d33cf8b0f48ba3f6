// The RGB565 polygon instances: the polygon filler family over the RGB565
// access class (the antialiased filler stores opaque inside spans).
#include "Gorv_BitmapRGB565.h"
#include "Gorv_Polydraw.h"

void Gorv_BitmapRGB565::RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                            Gorv_Color kColor)
{
    Gorv_Polydraw<Gorv_PixelRGB565, Gorv_OffsetRGB565, Gorv_PixelRGB565_Access, false>::DrawPolygon(
        this, pvValues, uiCount, uiPitch, ulFlags, kColor);
}
