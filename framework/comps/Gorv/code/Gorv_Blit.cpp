// The blit family's optional time counters; nothing in the engine sets them.

#include "Gorv_Blit.h"

Sond_PerfCounter* g_kPerf_Blit_CPY = nullptr;
Sond_PerfCounter* g_kPerf_Blit_INT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_RGB = nullptr;
Sond_PerfCounter* g_kPerf_Blit_ALPHAINT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_ALPHARGB = nullptr;
Sond_PerfCounter* g_kPerf_Blit_COLORINT = nullptr;
Sond_PerfCounter* g_kPerf_Blit_FILLRECT = nullptr;

namespace {
// Pixel (iX, iY) of a bitmap of uiBpp bytes per pixel: the first pixel when a
// coordinate is negative.
Vok_UByte* At(const Gorv_Bitmap* pk, Vok_Int iX, Vok_Int iY, size_t tBpp)
{
    Vok_UByte* pub = static_cast<Vok_UByte*>(pk->GetData());
    if (iX < 0 || iY < 0)
        return pub;
    return pub + static_cast<size_t>(iY) * pk->GetPitch() + static_cast<size_t>(iX) * tBpp;
}
} // namespace

void Gorv_BlitCopy(const Gorv_BlitJob& k)
{
    GorvBlit_PerfScope kPerf(g_kPerf_Blit_CPY);
    const Vok_UInt uiType = k.pkDst->GetType();
    const size_t tBpp = uiType == Gorv::BM_ALPHA8 ? 1 : (uiType == Gorv::BM_RGB565 || uiType == Gorv::BM_ARGB4444) ? 2 : 4;
    const Vok_UByte* pubSrc = At(k.pkSrc, static_cast<Vok_Int>(k.uiSrcX), static_cast<Vok_Int>(k.uiSrcY), tBpp);
    Vok_UByte* pubDst = At(k.pkDst, k.iDstX, k.iDstY, tBpp);
    const size_t tRow = static_cast<size_t>(k.uiWidth) * tBpp;
    for (Vok_UInt y = 0; y < k.uiHeight; ++y, pubSrc += k.pkSrc->GetPitch(), pubDst += k.pkDst->GetPitch())
        Vok_Memcpy(pubDst, pubSrc, tRow);
}
