/*
 * Cross-fades the source out and the destination in, and in two modes also scales them. Snapshot
 * modes draw each object from a snapshot and set alpha on its bitmap plane. The simple modes set
 * the objects' own alpha instead. InitTransition records the rectangles and the starting alphas,
 * and UpdateTransition eases alpha or size according to the mode. EndTransition turns snapshot
 * drawing off and puts resized objects back in their recorded rectangles.
 */
#include "GUITransitionBlend.h"

#include "GUIBitmapPlane.h"
#include "GUIEasedAlpha.h"

namespace
{
// Taking the snapshot shows the object: the handler told of the show may
// delete it, and the snapshot is then left.
void TakeSnapshot(const CSafeGUIObjectPtr& rkObject, unsigned char ubAlpha)
{
    rkObject->CreateSnapshot(0);
    // The pointer is checked after CreateSnapshot because the object may be gone by then.
    if (rkObject.get() == nullptr)
    {
        return;
    }
    rkObject->EnableSnapshotDrawing();
    rkObject->GetBitmapPlane()->SetAlphaValues(ubAlpha, ubAlpha, ubAlpha, ubAlpha);
}
} // namespace

// Snapshots are on by default; the simple modes turn them off in InitTransition.
CGUITransitionBlend::CGUITransitionBlend(unsigned int uiTransitionTime, BlendMode_t eMode,
                                         CGUIEasing::EasingType_t eEasingType, bool bAutoDelete)
    : CGUITransitionBase(uiTransitionTime, bAutoDelete), m_eMode(eMode), m_eEasingType(eEasingType),
      m_bUseSnapShots(true)
{
}

void CGUITransitionBlend::InitTransition()
{
    CGUIObject* pkSource = m_pkSource.get();
    CGUIObject* pkDest = m_pkDest.get();
    // Only the resizing modes need the original rectangles, and EndTransition restores them only
    // for those modes.
    if ((m_eMode == BLEND_AND_SHRINK) || (m_eMode == BLEND_AND_ZOOM))
    {
        if (pkSource != nullptr)
        {
            m_srcRect = pkSource->GetRelRect();
        }
        if (pkDest != nullptr)
        {
            m_destRect = pkDest->GetRelRect();
        }
    }
    if ((m_eMode == BLEND_ONLY_SIMPLE) || (m_eMode == BLEND_FADE_SIMPLE))
    {
        m_bUseSnapShots = false;
    }
    if (m_bUseSnapShots)
    {
        if (m_pkSource.get() != nullptr)
        {
            // The source's snapshot starts at the source's own alpha; the destination's starts at
            // 0 so it can fade in.
            TakeSnapshot(m_pkSource, m_pkSource->GetAlpha());
        }
        if (m_pkDest.get() != nullptr)
        {
            TakeSnapshot(m_pkDest, 0);
        }
    }
    else if (pkDest != nullptr)
    {
        // Without snapshots only the destination changes at the start, and the source keeps its
        // alpha.
        pkDest->SetAlpha(0);
    }
}

void CGUITransitionBlend::SetObjectAlpha(CGUIObject* pkObject, float vAlpha) const
{
    if (pkObject == nullptr)
    {
        return;
    }
    const unsigned char ubAlpha = EasedAlphaToByte(vAlpha);
    if (m_bUseSnapShots)
    {
        pkObject->GetBitmapPlane()->SetAlphaValues(ubAlpha, ubAlpha, ubAlpha, ubAlpha);
    }
    else
    {
        pkObject->SetAlpha(ubAlpha);
    }
}

void CGUITransitionBlend::Resize(CGUIObject* pkObject, const CGUIRect& rkStart, float vProgress,
                                 float vBeginFactor, float vChangeFactor) const
{
    if (pkObject == nullptr)
    {
        return;
    }
    const float vTime = static_cast<float>(m_uiTransitionTime);
    const float vStartWidth = rkStart.GetWidth();
    const float vStartHeight = rkStart.GetHeight();
    // The width eases from start × begin factor by start × change factor. With a start width of
    // 200, shrink (1, -1) goes from 200 to 0, zoom (1, 1) from 200 to 400, and the destination (0,
    // 1) from 0 to 200.
    const float vWidth = Ease(m_eEasingType, vProgress, vStartWidth * vBeginFactor, vStartWidth * vChangeFactor, vTime);
    const float vHeight =
        Ease(m_eEasingType, vProgress, vStartHeight * vBeginFactor, vStartHeight * vChangeFactor, vTime);
    pkObject->SetWidth(vWidth);
    pkObject->SetHeight(vHeight);
    // Keeps the centre fixed: a width of 100 out of 200 with X1 at 10 gives an x of 10 + 50 = 60.
    pkObject->SetRelXPos(rkStart.GetX1() + (vStartWidth - vWidth) / 2.0f);
    pkObject->SetRelYPos(rkStart.GetY1() + (vStartHeight - vHeight) / 2.0f);
}

void CGUITransitionBlend::UpdateTransition(float vProgress)
{
    CGUIObject* pkSource = m_pkSource.get();
    CGUIObject* pkDest = m_pkDest.get();
    const float vTime = static_cast<float>(m_uiTransitionTime);
    switch (m_eMode)
    {
    case BLEND_ONLY:
    case BLEND_ONLY_SIMPLE:
        SetObjectAlpha(pkSource, Ease(m_eEasingType, vProgress, 255.0f, -255.0f, vTime));
        SetObjectAlpha(pkDest, Ease(m_eEasingType, vProgress, 0.0f, 255.0f, vTime));
        break;
    case BLEND_FADE:
    case BLEND_FADE_SIMPLE:
    {
        // Integer half: a 501 ms transition gives 250 ms per half.
        const unsigned int uiHalf = m_uiTransitionTime / 2;
        const float vHalf = static_cast<float>(uiHalf);
        // The source fades out in the first half and the destination fades in during the second
        // half. Until then the destination keeps the alpha InitTransition gave it.
        if (vProgress < 0.5f)
        {
            SetObjectAlpha(pkSource, Ease(m_eEasingType, vProgress, 255.0f, -255.0f, vHalf));
        }
        else
        {
            // Eased over the time since the half-way point itself: a detour
            // through a progress of the whole loses a step to rounding.
            SetObjectAlpha(pkDest, EaseAt(m_eEasingType, vTime * vProgress - vHalf, 0.0f, 255.0f, vHalf));
        }
        break;
    }
    case BLEND_AND_SHRINK:
        Resize(pkSource, m_srcRect, vProgress, 1.0f, -1.0f);
        Resize(pkDest, m_destRect, vProgress, 0.0f, 1.0f);
        break;
    case BLEND_AND_ZOOM:
        Resize(pkSource, m_srcRect, vProgress, 1.0f, 1.0f);
        Resize(pkDest, m_destRect, vProgress, 0.0f, 1.0f);
        break;
    default:
        break;
    }
    if (pkSource != nullptr)
    {
        pkSource->InvalidateArea();
    }
    if (pkDest != nullptr)
    {
        pkDest->InvalidateArea();
    }
}

void CGUITransitionBlend::EndTransition()
{
    CGUIObject* apkObjects[2] = {m_pkSource.get(), m_pkDest.get()};
    // Paired by index with the objects above, so object i is restored to rectangle i.
    const CGUIRect akRects[2] = {m_srcRect, m_destRect};
    for (unsigned int i = 0; i < 2; ++i)
    {
        CGUIObject* pkObject = apkObjects[i];
        if (pkObject == nullptr)
        {
            continue;
        }
        if (m_bUseSnapShots)
        {
            pkObject->DisableSnapshotDrawing(true);
        }
        if ((m_eMode == BLEND_AND_SHRINK) || (m_eMode == BLEND_AND_ZOOM))
        {
            pkObject->SetRelXPos(akRects[i].GetX1());
            pkObject->SetRelYPos(akRects[i].GetY1());
            pkObject->SetWidth(akRects[i].GetWidth());
            pkObject->SetHeight(akRects[i].GetHeight());
        }
    }
}
