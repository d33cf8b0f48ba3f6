/*
 * Slides one object across by the source's full width or height, in enter or leave modes. Enter
 * modes move the destination from just beside the source onto the source's position. Leave modes
 * move the source away by one size while the destination stays put. Modes up to ENTER_FROM_BOTTOM
 * count as entering, both for drawing order and for choosing which object moves. Position and size
 * are taken from the source at the start.
 */
#include "GUITransitionEnterLeave.h"

#include "GUI.h"
#include "GUICompositeObject.h"

CGUITransitionEnterLeave::CGUITransitionEnterLeave(unsigned int uiTransitionTime, EnterLeaveMode_t eMode,
                                                   CGUIEasing::EasingType_t eEasingType, bool bAutoDelete)
    : CGUITransitionBase(uiTransitionTime, bAutoDelete), m_eMode(eMode), m_vSrcPosX(0.0f), m_vSrcPosY(0.0f),
      m_eEasingType(eEasingType), m_vWidth(0.0f), m_vHeight(0.0f)
{
}

void CGUITransitionEnterLeave::InitTransition()
{
    CGUIObject* pkSource = m_pkSource.get();
    CGUIObject* pkDest = m_pkDest.get();
    // Values are reset so a missing source gives zero offsets, and the destination then moves no
    // distance.
    m_vSrcPosX = 0.0f;
    m_vSrcPosY = 0.0f;
    m_vWidth = 0.0f;
    m_vHeight = 0.0f;
    if (pkSource != nullptr)
    {
        m_vSrcPosX = pkSource->GetRelXPos();
        m_vSrcPosY = pkSource->GetRelYPos();
        m_vWidth = pkSource->GetWidth();
        m_vHeight = pkSource->GetHeight();
    }
    if (pkDest == nullptr)
    {
        return;
    }
    float vX = m_vSrcPosX;
    float vY = m_vSrcPosY;
    switch (m_eMode)
    {
    case ENTER_FROM_LEFT:
        // For example, a source at x 100 and width 300 starts the destination at -200.
        vX -= m_vWidth;
        break;
    case ENTER_FROM_RIGHT:
        vX += m_vWidth;
        break;
    case ENTER_FROM_TOP:
        vY -= m_vHeight;
        break;
    case ENTER_FROM_BOTTOM:
        vY += m_vHeight;
        break;
    default:
        break;
    }
    pkDest->SetRelXPos(vX);
    pkDest->SetRelYPos(vY);
    // The destination's own parent is preferred; the transition's parent is the fallback.
    CGUICompositeObject* pkParent = (pkDest->GetParent() != nullptr) ? pkDest->GetParent() : m_pkParent;
    if ((pkParent != nullptr) && (pkSource != nullptr))
    {
        // The entering destination is drawn above the source, and a leaving source above the
        // destination.
        if (m_eMode <= ENTER_FROM_BOTTOM)
        {
            pkParent->DrawOnTopOf(pkDest, pkSource);
        }
        else
        {
            pkParent->DrawOnTopOf(pkSource, pkDest);
        }
    }
}

void CGUITransitionEnterLeave::UpdateTransition(float vProgress)
{
    const bool bEnter = (m_eMode <= ENTER_FROM_BOTTOM);
    CGUIObject* pkMoving = bEnter ? m_pkDest.get() : m_pkSource.get();
    if (pkMoving == nullptr)
    {
        return;
    }
    const float vTime = static_cast<float>(m_uiTransitionTime);
    // The area is invalidated before and after the move so both the old and the new area are
    // redrawn.
    pkMoving->InvalidateArea();
    switch (m_eMode)
    {
    case ENTER_FROM_LEFT:
        // Eases from the source x toward x + width, then shifts everything back by one width. With
        // x 100 and width 300 this runs from -200 to 100.
        pkMoving->SetRelXPos(Ease(m_eEasingType, vProgress, m_vSrcPosX, m_vWidth, vTime) - m_vWidth);
        break;
    case ENTER_FROM_RIGHT:
        pkMoving->SetRelXPos(Ease(m_eEasingType, vProgress, m_vSrcPosX, -m_vWidth, vTime) + m_vWidth);
        break;
    case ENTER_FROM_TOP:
        pkMoving->SetRelYPos(Ease(m_eEasingType, vProgress, m_vSrcPosY, m_vHeight, vTime) - m_vHeight);
        break;
    case ENTER_FROM_BOTTOM:
        pkMoving->SetRelYPos(Ease(m_eEasingType, vProgress, m_vSrcPosY, -m_vHeight, vTime) + m_vHeight);
        break;
    case LEAVE_TO_LEFT:
        // Leave modes move the source from its own position to one size away.
        pkMoving->SetRelXPos(Ease(m_eEasingType, vProgress, m_vSrcPosX, -m_vWidth, vTime));
        break;
    case LEAVE_TO_RIGHT:
        pkMoving->SetRelXPos(Ease(m_eEasingType, vProgress, m_vSrcPosX, m_vWidth, vTime));
        break;
    case LEAVE_TO_TOP:
        pkMoving->SetRelYPos(Ease(m_eEasingType, vProgress, m_vSrcPosY, -m_vHeight, vTime));
        break;
    case LEAVE_TO_BOTTOM:
        pkMoving->SetRelYPos(Ease(m_eEasingType, vProgress, m_vSrcPosY, m_vHeight, vTime));
        break;
    default:
        break;
    }
    pkMoving->InvalidateArea();
}

// The moved object stays at its final eased position, and the source is not moved back here.
void CGUITransitionEnterLeave::EndTransition()
{
}
