// The table rows that run an inner loop (Gorv_NEON/neonloops.h) over a job:
// each takes the loop's pointer variable and reads the loop that the pointer
// holds when the row runs.
#ifndef GORV_LOOPROWS_H
#define GORV_LOOPROWS_H

#include "Gorv_BlitJob.h"
#include "Gorv_BlitSupport.h"
#include "neonloops.h"

namespace GorvLoopRows {

template <class T>
T* DstAt(const Gorv_BlitJob& k)
{
    return GorvBlitSupport::PixelAt<T>(k.pkDst, k.iDstX, k.iDstY);
}

template <class T>
const T* SrcAt(Gorv_Bitmap* pk, const Gorv_BlitJob& k)
{
    return GorvBlitSupport::PixelAt<T>(pk, static_cast<Vok_Int>(k.uiSrcX), static_cast<Vok_Int>(k.uiSrcY));
}

// A blit loop of destination pixels D and source pixels S over the rectangle.
template <class D, class S, auto* tpl_ppLoop>
void LoopBlit(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<S>(k.pkSrc, k), k.pkDst->GetPitch(), k.pkSrc->GetPitch(), k.uiWidth, k.uiHeight);
}

// The same with the global alpha.
template <class D, class S, auto* tpl_ppLoop>
void LoopBlitAg(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<S>(k.pkSrc, k), k.pkDst->GetPitch(), k.pkSrc->GetPitch(), k.uiWidth, k.uiHeight,
                  k.ubAlpha);
}

} // namespace GorvLoopRows

#endif
