#include "AdvancedControlRegistry.h"
#include "GUIKnob.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIKnob* pkKnob = new CGUIKnob();
    zvtest::PlaceIn(pkDialog, pkKnob, kPlace);
    // Half-way from -135 to 135 degrees: the pointer stands straight up.
    pkKnob->Init(-135.0f, 135.0f, 5, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
    pkKnob->SetKnobRadius(40.0f);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vCX = (kPlace.GetX1() + kPlace.GetX2()) / 2.0f;
    const float vCY = (kPlace.GetY1() + kPlace.GetY2()) / 2.0f;
    // The pointer runs from the rim (40 above the centre) 15 inwards.
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY - 32.0f, 0xFFFF0000u);
    // The knob's body below the centre, and outside it the ground.
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY + 20.0f, 0xFF888888u);
    ZV_EXPECT_SHOWN(kFrame, vCX + 30.0f, vCY + 35.0f, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIKnob, 90, 90, Make, Check);

} // namespace
