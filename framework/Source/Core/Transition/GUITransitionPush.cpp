/*
 * Pushes the source out while the destination follows directly behind it, moving the same way.
 * Both objects move together, with the destination offset by one source width or height.
 * InitTransition records the source's position and hides the destination, and each update shows
 * the destination again. EndTransition returns the source to its recorded position.
 */
#include "GUITransitionPush.h"

CGUITransitionPush::CGUITransitionPush(unsigned int uiTransitionTime, PushMode_t eMode,
                                       CGUIEasing::EasingType_t eEasingType, bool bAutoDelete)
    : CGUITransitionBase(uiTransitionTime, bAutoDelete), m_eMode(eMode), m_vSrcPosX(0.0f), m_vSrcPosY(0.0f),
      m_eEasingType(eEasingType)
{
}

void CGUITransitionPush::InitTransition()
{
    if (m_pkSource.get() != nullptr)
    {
        // This position is both the start of the slide and where EndTransition puts the source
        // back.
        m_vSrcPosX = m_pkSource->GetRelXPos();
        m_vSrcPosY = m_pkSource->GetRelYPos();
    }
    if (m_pkDest.get() != nullptr)
    {
        // The destination is hidden until the first step places it, so it is not seen at its old
        // position.
        m_pkDest->SetInvisible(true);
    }
}

void CGUITransitionPush::UpdateTransition(float vProgress)
{
    CGUIObject* pkSource = m_pkSource.get();
    CGUIObject* pkDest = m_pkDest.get();
    const float vTime = static_cast<float>(m_uiTransitionTime);
    const float vWidth = SourceWidth();
    const float vHeight = SourceHeight();
    if (pkDest != nullptr)
    {
        pkDest->SetInvisible(false);
        // A handler told of the show may delete either object.
        pkSource = m_pkSource.get();
        pkDest = m_pkDest.get();
    }
    const bool bHorizontal = (m_eMode == FROM_LEFT) || (m_eMode == FROM_RIGHT);
    float vValue = 0.0f;
    float vDestOffset = 0.0f;
    switch (m_eMode)
    {
    case FROM_LEFT:
        // For example, a source at x 0 with width 400 moves from 0 to 400, and the destination
        // from -400 to 0.
        vValue = Ease(m_eEasingType, vProgress, m_vSrcPosX, vWidth, vTime);
        vDestOffset = -vWidth;
        break;
    case FROM_RIGHT:
        vValue = Ease(m_eEasingType, vProgress, m_vSrcPosX, -vWidth, vTime);
        vDestOffset = vWidth;
        break;
    case FROM_TOP:
        vValue = Ease(m_eEasingType, vProgress, m_vSrcPosY, vHeight, vTime);
        vDestOffset = -vHeight;
        break;
    case FROM_BOTTOM:
        vValue = Ease(m_eEasingType, vProgress, m_vSrcPosY, -vHeight, vTime);
        vDestOffset = vHeight;
        break;
    default:
        // An unknown mode moves nothing and returns before any area is invalidated.
        return;
    }
    if (pkSource != nullptr)
    {
        if (bHorizontal)
        {
            pkSource->SetRelXPos(vValue);
        }
        else
        {
            pkSource->SetRelYPos(vValue);
        }
        pkSource->InvalidateArea();
    }
    if (pkDest != nullptr)
    {
        if (bHorizontal)
        {
            pkDest->SetRelXPos(vValue + vDestOffset);
        }
        else
        {
            pkDest->SetRelYPos(vValue + vDestOffset);
        }
        pkDest->InvalidateArea();
    }
}

void CGUITransitionPush::EndTransition()
{
    if (m_pkSource.get() != nullptr)
    {
        m_pkSource->SetRelXPos(m_vSrcPosX);
        m_pkSource->SetRelYPos(m_vSrcPosY);
    }
}
