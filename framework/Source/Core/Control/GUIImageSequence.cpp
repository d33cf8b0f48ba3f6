/*
 * An image control that shows one image out of a list, chosen by index, and can register itself
 * with the helper's timer for animation every m_uiFrameDelay. DeInit stops the timer and frees the
 * list.
 */
#include "GUIImageSequence.h"

#include "GUIControlHelper.h"
#include "GUIValue.h"

CGUIImageSequence::CGUIImageSequence() : CGUIImage(), m_kImages(), m_uiFrameDelay(0), m_uiVisibleImageIndex(0)
{
}

CGUIImageSequence::~CGUIImageSequence()
{
    DeInit();
}

void CGUIImageSequence::DeInit()
{
    StopAnimation();
    m_kImages.Free();
}

void CGUIImageSequence::StartAnimation()
{
    // Any earlier registration is removed first. A frame delay of zero leaves the animation
    // stopped.
    StopAnimation();
    if (m_uiFrameDelay != 0)
    {
        CGUIControlHelper::AddTimerCallback(m_uiFrameDelay, this);
    }
}

void CGUIImageSequence::StopAnimation()
{
    CGUIControlHelper::RemoveTimerCallback(this);
}

void CGUIImageSequence::SetAnimationIndex(Vok_Int iIndex)
{
    const Vok_Int iCount = static_cast<Vok_Int>(m_kImages.GetQuantity());
    if (iCount == 0)
    {
        return;
    }
    // The index wraps in both directions. Example: with 4 images, -1 gives 3 and 9 gives 1.
    const unsigned int uiIndex = static_cast<unsigned int>(((iIndex % iCount) + iCount) % iCount);
    // The same index neither sets the image nor redraws, but SetValue still notifies its
    // observers.
    if (uiIndex == m_uiVisibleImageIndex)
    {
        return;
    }
    m_uiVisibleImageIndex = uiIndex;
    SetImage(m_kImages.Get(uiIndex), false);
    InvalidateArea();
}

bool CGUIImageSequence::SetValue(const CGUIValue& kValue)
{
    SetAnimationIndex(kValue.ToInt());
    NotifyValueObservers(kValue, 0, 0);
    return true;
}
