/*
 * Adds a 200 x 30 range slider to the registry: Make sets both values and gives all three images
 * the same picture, and Check samples the track.
 */
#include "AdvancedControlRegistry.h"
#include "GUIRangeSlider.h"
#include "GUIValue.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIRangeSlider* pkSlider = new CGUIRangeSlider();
    zvtest::PlaceIn(pkDialog, pkSlider, kPlace);
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    pkSlider->SetImages(eImage, eImage, eImage);
    pkSlider->SetValue(CGUIValue(20));
    pkSlider->SetValue2(CGUIValue(60));
}

// The track keeps the image's height, centred; above it the dialog shows.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    // Two pixels in from either end, at mid-height, the cyan picture shows, so the track spans the
    // slider's full width.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 2, kPlace.GetY1() + 15, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 2, kPlace.GetY1() + 15, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 50, kPlace.GetY1() + 3, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIRangeSlider, 200, 30, Make, Check);

} // namespace
