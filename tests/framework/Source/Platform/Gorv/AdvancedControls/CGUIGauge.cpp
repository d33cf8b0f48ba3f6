#include "AdvancedControlRegistry.h"
#include "GUIGauge.h"
#include "GUIValue.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIGauge* pkGauge = new CGUIGauge();
    zvtest::PlaceIn(pkDialog, pkGauge, kPlace);
    // The maximum: the needle points right, 50 long and 3 wide.
    pkGauge->SetValue(CGUIValue(100));
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vCX = (kPlace.GetX1() + kPlace.GetX2()) / 2.0f;
    const float vCY = (kPlace.GetY1() + kPlace.GetY2()) / 2.0f;
    // The needle, 3 wide, is centred on the centre's row to the right.
    ZV_EXPECT_SHOWN(kFrame, vCX + 30.0f, vCY, 0xFFFF0000u);
    ZV_EXPECT_SHOWN(kFrame, vCX + 49.0f, vCY, 0xFFFF0000u);
    // The hub above the needle, and nothing to the left.
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY - 4.0f, 0xFFEEEEEEu);
    ZV_EXPECT_SHOWN(kFrame, vCX - 30.0f, vCY, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, vCX + 30.0f, vCY - 3.0f, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIGauge, 100, 100, Make, Check);

} // namespace
