#include "AdvancedControlRegistry.h"
#include "GUIComboBox.h"

namespace
{

// A closed box of three items with the second selected; the open button
// shows the cyan picture in its middle.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIComboBox* pkCombo = new CGUIComboBox();
    zvtest::PlaceIn(pkDialog, pkCombo, kPlace);
    pkCombo->SetHeaderButtonWidth(30);
    const ImageResource_t eBox = static_cast<ImageResource_t>(1);
    pkCombo->SetHeaderButtonImages(eBox, eBox, eBox, eBox, eBox);
    pkCombo->AddItem(Vok_String("alpha"), true);
    pkCombo->AddItem(Vok_String("beta"), true);
    pkCombo->AddItem(Vok_String("gamma"), true);
    pkCombo->SetSelection(1);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 15, kPlace.GetY1() + 15, 0xFF00FFFFu);
}

ZV_ADVANCED_CONTROL(CGUIComboBox, 120, 30, Make, Check);

} // namespace
