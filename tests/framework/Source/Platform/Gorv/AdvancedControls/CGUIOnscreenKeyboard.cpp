#include "AdvancedControlRegistry.h"
#include "GUIOnscreenKeyboard.h"

namespace
{

const uint32_t cuiBackground = 0xFF2040C0u;

// A keyboard without a layout (the dialog's resources hold none): it fills
// itself in its background colour and says so.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIOnscreenKeyboard* pkKeyboard = new CGUIOnscreenKeyboard();
    zvtest::PlaceIn(pkDialog, pkKeyboard, kPlace);
    pkKeyboard->SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkKeyboard->SetFont(DUMMY_FONT);
    pkKeyboard->SetColorProperty(CGUIOnscreenKeyboard::INDEX_BACKGROUND_COLOR, cuiBackground);
    pkKeyboard->SetUseOverlay(true);
    pkKeyboard->SetAllowSubChars(true);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1(), kPlace.GetY1(), cuiBackground);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 1, kPlace.GetY2() - 1, cuiBackground);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2(), kPlace.GetY2() - 1, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIOnscreenKeyboard, 40, 20, Make, Check);

} // namespace
