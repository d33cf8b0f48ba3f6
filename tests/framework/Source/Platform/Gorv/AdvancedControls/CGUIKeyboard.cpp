#include "AdvancedControlRegistry.h"
#include "GUIKeyboard.h"
#include "GUILayouterPercentage.h"

namespace
{

// A keyboard of one page with a row of three keys 40 x 40, each drawn as
// the fixture's 20 x 10 cyan image in its middle; the page keys and the key
// behaviours travel through both stream forms with the buttons.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
    zvtest::PlaceIn(pkDialog, pkKeyboard, kPlace);
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    pkKeyboard->SetImages(eImage, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkKeyboard->SetFont(DUMMY_FONT);
    CGUICompositeObject* pkPage =
        new CGUICompositeObject(pkKeyboard, 0.0f, 0.0f, 0.0f, 0.0f, OBJ_KEYBOARD_LAYOUT_ABC_CAPITAL);
    pkPage->SetLayouter(new CGUILayouterPercentage(nullptr, 0.0f, 0.0f, 1.0f, 1.0f));
    const float avWidths[3] = {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f};
    const Vok_String akLabels[3] = {Vok_String("Q"), Vok_String("BACK"), Vok_String("abc")};
    pkKeyboard->CreateKeyboardRow(pkPage, 1, 0, 0.0f, 3, avWidths, akLabels);
    pkKeyboard->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    pkPage->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    for (float vKey : {0.0f, 40.0f, 80.0f})
    {
        // The image spans x 10..30 and y 15..25 of the key.
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 10, kPlace.GetY1() + 15, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 29, kPlace.GetY1() + 24, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 9, kPlace.GetY1() + 15, 0xFF000000u);
    }
}

ZV_ADVANCED_CONTROL(CGUIKeyboard, 120, 40, Make, Check);

} // namespace
