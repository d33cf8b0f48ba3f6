#include "AdvancedControlRegistry.h"
#include "GUIRadialProgressBar.h"
#include "GUIValue.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIRadialProgressBar* pkBar = new CGUIRadialProgressBar();
    zvtest::PlaceIn(pkDialog, pkBar, kPlace);
    pkBar->SetStartAngle(225.0f);
    pkBar->SetEndAngle(-45.0f);
    pkBar->SetBarWidth(10.0f);
    pkBar->SetUnfilledColor(0xFF808080u);
    pkBar->SetFilledColor(0xFFFF0000u);
    pkBar->SetValue(CGUIValue(50));
}

// Half filled: clockwise from the lower left to 12 o'clock, through 9
// o'clock; 3 o'clock stays unfilled and the middle is left free.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vMiddleY = kPlace.GetY1() + 40.0f;
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 5, vMiddleY, 0xFFFF0000u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 5, 0xFFFF0000u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 5, vMiddleY, 0xFF808080u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 40, vMiddleY, 0xFF000000u);
    // The gap of the ring at 6 o'clock.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 40, kPlace.GetY2() - 5, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIRadialProgressBar, 80, 80, Make, Check);

} // namespace
