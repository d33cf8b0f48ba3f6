#include "AdvancedControlRegistry.h"
#include "GUIRadialSlider.h"
#include "GUIValue.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIRadialSlider* pkSlider = new CGUIRadialSlider();
    zvtest::PlaceIn(pkDialog, pkSlider, kPlace);
    pkSlider->SetStartAngle(180.0f);
    pkSlider->SetEndAngle(0.0f);
    pkSlider->SetBarWidth(10.0f);
    pkSlider->SetUnfilledColor(0xFF404040u);
    pkSlider->SetFilledColor(0xFF00FF00u);
    pkSlider->SetKnobImage(static_cast<ImageResource_t>(1));
    pkSlider->SetValue(CGUIValue(50));
}

// The upper half ring, filled from 9 o'clock to 12 o'clock, where the 20 x 10
// knob sits centred on the ring's middle line (radius 45 - 5).
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 5, kPlace.GetY1() + 40, 0xFF00FF00u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 5, kPlace.GetY1() + 40, 0xFF404040u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 45, kPlace.GetY1() + 5, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 45, kPlace.GetY2() - 5, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIRadialSlider, 90, 90, Make, Check);

} // namespace
