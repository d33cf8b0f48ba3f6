// An optional software pointer that the main loop moves after each event.
#ifndef GUIFAKEMOUSECURSOR_H
#define GUIFAKEMOUSECURSOR_H

#include "GUIImageResource.h"

class CGUIFakeMouseCursor
{
public:
    // A cursor drawn with the image given, at (0, 0), 16 x 16 pixels.
    explicit CGUIFakeMouseCursor(ImageResource_t eCursorImage = DUMMY_IMAGE);
    virtual ~CGUIFakeMouseCursor();

    // Follows the event handler's last pointer position: the old and the new
    // area are invalidated when it moved.
    void Update();
    // Invalidates the cursor's area, one pixel wider and higher than its size.
    void Invalidate();
    // Draws the cursor image at its position.
    virtual bool DoDraw();

    unsigned int GetPosX() const { return m_uiPosX; }
    unsigned int GetPosY() const { return m_uiPosY; }

    static constexpr unsigned int m_cSW_CURSOR_WIDTH = 16;
    static constexpr unsigned int m_cSW_CURSOR_HEIGHT = 16;

protected:
    ImageResource_t m_eCursorImage;
    unsigned int m_uiPosX;
    unsigned int m_uiPosY;
    unsigned int m_uiWidth;
    unsigned int m_uiHeight;
};

#endif
