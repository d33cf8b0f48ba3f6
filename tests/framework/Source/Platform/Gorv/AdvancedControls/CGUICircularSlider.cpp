#include "AdvancedControlRegistry.h"
#include "GUICircularSlider.h"
#include "GUIValue.h"

namespace
{

const ImageResource_t ceBox = static_cast<ImageResource_t>(1);

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUICircularSlider* pkSlider = new CGUICircularSlider();
    zvtest::PlaceIn(pkDialog, pkSlider, kPlace);
    pkSlider->SetRadius(30.0f);
    pkSlider->SetImages(DUMMY_IMAGE, ceBox, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    // Half of 0 to 360 degrees: the knob stands straight below the centre.
    pkSlider->SetValue(CGUIValue(5));
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vCX = (kPlace.GetX1() + kPlace.GetX2()) / 2.0f;
    const float vCY = (kPlace.GetY1() + kPlace.GetY2()) / 2.0f;
    // A record's knob is as wide as its image (20): the 20 x 10 picture
    // fills the upper half of the knob, 30 below the centre.
    ZV_EXPECT_SHOWN(kFrame, vCX - 9.0f, vCY + 21.0f, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, vCX + 9.0f, vCY + 29.0f, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY + 31.0f, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY - 30.0f, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUICircularSlider, 90, 90, Make, Check);

} // namespace
