// A button that draws a state icon over its state image and label.
#ifndef GUIICONBUTTON_H
#define GUIICONBUTTON_H

#include "GUIButton.h"

class CGUIIconButton : public CGUIButton
{
public:
    static constexpr unsigned ICONBUTTON_CLASS_VERSION = 3;
    static constexpr unsigned ICONBUTTON_CLASS_MIN_VERSION = 2;

    CGUIIconButton();
    ~CGUIIconButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    // Stores and requests the five icons; the icon alpha becomes 255.
    void Init(const ImageResource_t& eNormal, const ImageResource_t& ePressed, const ImageResource_t& eHighlighted,
              const ImageResource_t& eGrayedOut, const ImageResource_t& eFocussed);
    // Frees the five icons and holds none.
    void DeInit();
    void SetIconPos(float vX, float vY)
    {
        m_vIconPosX = vX;
        m_vIconPosY = vY;
    }
    void SetIconAlpha(unsigned char ubAlpha) { m_ubIconAlpha = ubAlpha; }

private:
    CGUIIconButton(const CGUIIconButton&);
    CGUIIconButton& operator=(const CGUIIconButton&);

    // The icons, in the order they are freed and requested.
    enum IconSlot_t
    {
        ICON_FOCUSSED = 0,
        ICON_GRAYEDOUT,
        ICON_HIGHLIGHTED,
        ICON_NORMAL,
        ICON_PRESSED,
        NUM_ICONS
    };
    CGUIHeldImages<NUM_ICONS> m_kIcons;
    float m_vIconPosX;
    float m_vIconPosY;
    unsigned char m_ubIconAlpha;
};

#endif
