#include "AdvancedControlRegistry.h"
#include "GUIKeyboard.h"
#include "GUILayouterPercentage.h"

namespace
{

// A keyboard of one page with a row of four keys, each 10 x 20. A key in its
// normal state shows the 20 x 10 cyan picture as a nine-patch with borders of
// 5: the picture has no rows or columns between its borders, so a key shows a
// cyan band 5 high across its top and one across its bottom and nothing
// between them. Every other state has the magenta picture, so a key drawn in
// a wrong state shows magenta. The page key and the key behaviours travel
// through both stream forms with the buttons.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIKeyboard* pkKeyboard = new CGUIKeyboard();
    zvtest::PlaceIn(pkDialog, pkKeyboard, kPlace);
    pkKeyboard->SetImages(zvtest::ceBoxImage, zvtest::ceMarkImage, zvtest::ceMarkImage, zvtest::ceMarkImage,
                          zvtest::ceMarkImage);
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

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    for (float vKey : {0.0f, 10.0f, 20.0f, 30.0f})
    {
        SCOPED_TRACE(vKey);
        for (float vColumn : {0.0f, 4.0f, 5.0f, 9.0f})
        {
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 0, 0xFF00FFFFu);
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 4, 0xFF00FFFFu);
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 5, 0xFF000000u);
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 14, 0xFF000000u);
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 15, 0xFF00FFFFu);
            ZV_EXPECT_SHOWN(kFrame, vX + vKey + vColumn, vY + 19, 0xFF00FFFFu);
        }
    }
    // Nothing beyond the keyboard.
    ZV_EXPECT_SHOWN(kFrame, vX + 40, vY + 2, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, vX + 20, vY + 20, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIKeyboard, 40, 20, Make, Check);

} // namespace
