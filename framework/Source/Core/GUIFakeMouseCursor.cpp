/*
 * Draws a software cursor image at the last mouse position the event handler reports. Update moves
 * the stored position. When the position changes, it invalidates the cursor rectangle at the old
 * and new spots through the graphics wrapper. DoDraw then blits the image at the stored position.
 */
#include "GUIFakeMouseCursor.h"

#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIRect.h"
#include "GfxWrap.h"

CGUIFakeMouseCursor::CGUIFakeMouseCursor(ImageResource_t eCursorImage)
    : m_eCursorImage(eCursorImage), m_uiPosX(0), m_uiPosY(0), m_uiWidth(m_cSW_CURSOR_WIDTH),
      m_uiHeight(m_cSW_CURSOR_HEIGHT)
{
}

CGUIFakeMouseCursor::~CGUIFakeMouseCursor()
{
}

void CGUIFakeMouseCursor::Invalidate()
{
    // The rectangle reaches one pixel past the width and height, so a cursor 16 wide at x 10
    // invalidates 10 to 27.
    CGUIComponentManager::GetInstance().GetGfxWrap().InvalidateRect(
        CGUIRect(static_cast<float>(m_uiPosX), static_cast<float>(m_uiPosY),
                 static_cast<float>(m_uiPosX + m_uiWidth + 1), static_cast<float>(m_uiPosY + m_uiHeight + 1)));
}

void CGUIFakeMouseCursor::Update()
{
    unsigned int uiX = 0;
    unsigned int uiY = 0;
    CGUIComponentManager::GetInstance().GetEventHandler().GetLastMousePos(uiX, uiY);
    if ((uiX == m_uiPosX) && (uiY == m_uiPosY))
    {
        return;
    }
    // Invalidating before and after the move repaints both the spot the cursor leaves and the spot
    // it enters.
    Invalidate();
    m_uiPosX = uiX;
    m_uiPosY = uiY;
    Invalidate();
}

bool CGUIFakeMouseCursor::DoDraw()
{
    // DUMMY_IMAGE means there is no cursor image, so nothing is blitted and false is returned.
    if (m_eCursorImage == DUMMY_IMAGE)
    {
        return false;
    }
    CGUIComponentManager::GetInstance().GetGfxWrap().BlitImg(m_eCursorImage, static_cast<float>(m_uiPosX),
                                                             static_cast<float>(m_uiPosY));
    return true;
}
