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

// A blit loop whose source has an A8 alpha bitmap at its position.
template <class D, class S, auto* tpl_ppLoop>
void LoopBlitAlpha(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<S>(k.pkSrc, k), SrcAt<sU8>(k.pkAlpha, k), k.pkDst->GetPitch(),
                  k.pkSrc->GetPitch(), k.pkAlpha->GetPitch(), k.uiWidth, k.uiHeight);
}

template <class D, class S, auto* tpl_ppLoop>
void LoopBlitAlphaAg(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<S>(k.pkSrc, k), SrcAt<sU8>(k.pkAlpha, k), k.pkDst->GetPitch(),
                  k.pkSrc->GetPitch(), k.pkAlpha->GetPitch(), k.uiWidth, k.uiHeight, k.ubAlpha);
}

// The colour of a coverage loop: the destination's own encoding of the job's
// ARGB32 colour.
inline sU32 LoopColour(const Gorv_BlitJob& k)
{
    return k.pkDst->ColorFromARGB(static_cast<Vok_UByte>(k.cCol1 >> 24), static_cast<Vok_UByte>(k.cCol1 >> 16),
                                  static_cast<Vok_UByte>(k.cCol1 >> 8), static_cast<Vok_UByte>(k.cCol1));
}

// A coverage loop: the colour through the A8 coverage of the job's source.
template <class D, auto* tpl_ppLoop>
void LoopColor(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<sU8>(k.pkSrc, k), k.pkDst->GetPitch(), k.pkSrc->GetPitch(), LoopColour(k),
                  k.uiWidth, k.uiHeight);
}

template <class D, auto* tpl_ppLoop>
void LoopColorAg(const Gorv_BlitJob& k)
{
    (*tpl_ppLoop)(DstAt<D>(k), SrcAt<sU8>(k.pkSrc, k), k.pkDst->GetPitch(), k.pkSrc->GetPitch(), LoopColour(k),
                  k.uiWidth, k.uiHeight, k.ubAlpha);
}

} // namespace GorvLoopRows

#endif
