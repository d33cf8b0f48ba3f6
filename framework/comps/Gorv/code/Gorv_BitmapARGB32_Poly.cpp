// The ARGB32 polygon instances: the polygon filler family over the ARGB32
// access class (the antialiased filler blends every pixel with the colour's
// own alpha).
#include "Gorv_BitmapARGB32.h"
#include "Gorv_Polydraw.h"

void Gorv_BitmapARGB32::RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                            Gorv_Color kColor)
{
    Gorv_Polydraw<Gorv_PixelARGB32, Gorv_OffsetARGB32, Gorv_PixelARGB32_Access, true>::DrawPolygon(
        this, pvValues, uiCount, uiPitch, ulFlags, kColor);
}
