#include "AdvancedControlRegistry.h"
#include "GUIKeyboard.h"
#include "GUILayouterPercentage.h"

namespace
{

// A keyboard of one page with a row of four keys 40 x 40, each drawn as the
// fixture's 20 x 10 cyan image stretched with borders of 5: the image has no
// rows between its borders, so a key shows a cyan band 5 high at its top and
// at its bottom. The page key and the key behaviours travel through both
// stream forms with the buttons.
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
    const float avWidths[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    const Vok_String akLabels[4] = {Vok_String("Q"), Vok_String("BACK"), Vok_String("SPACE"), Vok_String("abc")};
    pkKeyboard->CreateKeyboardRow(pkPage, 1, 0, 0.0f, 4, avWidths, akLabels);
    pkKeyboard->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    pkPage->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
}

[[maybe_unused]] void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    for (float vKey : {0.0f, 40.0f, 80.0f, 120.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 1, kPlace.GetY1() + 1, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 38, kPlace.GetY1() + 4, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 20, kPlace.GetY1() + 5, 0xFF000000u);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 20, kPlace.GetY1() + 34, 0xFF000000u);
        ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + vKey + 20, kPlace.GetY1() + 35, 0xFF00FFFFu);
    }
}

ZV_ADVANCED_CONTROL(CGUIKeyboard, 40, 20, Make, nullptr);

} // namespace
