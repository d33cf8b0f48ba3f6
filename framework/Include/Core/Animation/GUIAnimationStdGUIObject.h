// Animates x, y, width, height and alpha of an object together, each with its
// own easing; an enabled attribute with EASE_NONE is held at its start value.
#ifndef GUIANIMATIONSTDGUIOBJECT_H
#define GUIANIMATIONSTDGUIOBJECT_H

#include "GUIAnimation.h"

class CGUIAnimationStdGUIObject : public CGUIAnimation
{
public:
    static constexpr unsigned STDGUIOBJECT_ANIMATION_CLASS_VERSION = 2;
    static constexpr unsigned ATTRIBUTE_COUNT = 5;
    // "XPosition", "YPosition", "Width", "Height", "Alpha"
    static const char* const XMLTAG_ATTRIBUTES[ATTRIBUTE_COUNT];

    CGUIAnimationStdGUIObject();

    void ApplyAnimation(unsigned int uiElapsedTime) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Sets attribute n (0 x, 1 y, 2 width, 3 height, 4 alpha) of the object and
    // invalidates its area.
    void SetAnimatedObjectNthAttribute(unsigned int uiIndex, float vValue);
    void SetEnabled(unsigned int uiIndex, bool bEnabled);

private:
    CGUIAnimatedAttribute::AnimatedAttribute_t m_eType[ATTRIBUTE_COUNT];
    bool m_bEnabled[ATTRIBUTE_COUNT];
};

#endif
