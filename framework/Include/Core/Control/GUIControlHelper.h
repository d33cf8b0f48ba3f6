// Small services every control uses: the graphics wrapper, the global
// properties and counted image requests, reached through the component
// manager in one place.
#ifndef GUICONTROLHELPER_H
#define GUICONTROLHELPER_H

#include "GUIGlobalProperty.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "Vok_Types.h"

class CGfxWrap;
class CGUIAnimatable;

class CGUIControlHelper
{
public:
    static CGfxWrap& Gfx();
    // Sets the foreground colour to the global colour property.
    static void SetColor(GlobalProperty_t eProperty);
    static Vok_UInt GlobalColor(GlobalProperty_t eProperty);
    static bool GlobalBool(GlobalProperty_t eProperty);
    static Vok_Int GlobalInt(GlobalProperty_t eProperty);
    // One counted request (free) of an image; DUMMY_IMAGE does nothing.
    static void RequestImage(ImageResource_t eID);
    static void FreeImage(ImageResource_t eID);
    // Replaces a held image: frees the old one and requests the new one when
    // they differ.
    static void ReplaceImage(ImageResource_t& reHeld, ImageResource_t eNew);
    // The same for a held font; the requests are counted only where a
    // resource manager exists.
    static void ReplaceFont(FontResource_t& reHeld, FontResource_t eNew);
    // Selects the font in the font wrapper for the text that follows. False
    // when the font wrapper refuses it (an ID it does not know; it logs that
    // itself) and the selection stays as it was: what was to be measured or
    // drawn in that font is then left out, and the rest of the frame draws.
    static bool SelectFont(FontResource_t eFont);
    // The size of a loaded image; 0 for DUMMY_IMAGE without asking the
    // graphics wrapper.
    static float ImgWidth(ImageResource_t eID);
    static float ImgHeight(ImageResource_t eID);
    // Starts (re-times) the animatable's timer callback with the period.
    static void AddTimerCallback(unsigned int uiPeriod, CGUIAnimatable* pkAnimatable);
    // Stops it; makes no timer when there is none.
    static void RemoveTimerCallback(CGUIAnimatable* pkAnimatable);

private:
    CGUIControlHelper();
};

#endif
