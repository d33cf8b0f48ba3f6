// The ARGB4444 polygon instances: the polygon filler family over the
// ARGB4444 access class (the antialiased filler blends every pixel with the
// colour's own alpha).
#include "Gorv_BitmapARGB4444.h"
#include "Gorv_Polydraw.h"

void Gorv_BitmapARGB4444::RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                              Gorv_Color kColor)
{
    Gorv_Polydraw<Gorv_PixelARGB4444, Gorv_OffsetARGB4444, Gorv_PixelARGB4444_Access, true>::DrawPolygon(
        this, pvValues, uiCount, uiPitch, ulFlags, kColor);
}
