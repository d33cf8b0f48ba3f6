/*
 * Registers a center-focus container holding one blue 20 x 20 square and checks that the square is
 * drawn where it was placed. Make puts the focus centre on the square's middle, and Check samples
 * pixels inside and outside it.
 */
#include "AdvancedControlRegistry.h"
#include "GUICenterFocusContainer.h"
#include "GUIGeometryObject.h"

namespace
{

// A container with one focussable child whose middle already stands on the
// focus centre, so the container rests where it is placed.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUICenterFocusContainer* pkContainer = new CGUICenterFocusContainer();
    zvtest::PlaceIn(pkDialog, pkContainer, kPlace);
    CGUIGeometryObject* pkChild = new CGUIGeometryObject(pkContainer, 50, 30, 20, 20, 0xFF40A0E0u,
                                                         CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
    pkChild->SetBorderColor(0xFF40A0E0u);
    pkChild->SetFocussable(true);
    // The focus centre is in dialog coordinates: the child at 50, 30 with size 20 has its middle
    // at 60, 40 of the container.
    pkContainer->SetFocusCenter(kPlace.GetX1() + 60.0f, kPlace.GetY1() + 40.0f);
    pkContainer->SetCenterObject(pkChild);
    pkContainer->SetDragSensitivity(20, 25);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 60, kPlace.GetY1() + 40, 0xFF40A0E0u);
    // One pixel inside the child's top-left corner at 50, 30.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 51, kPlace.GetY1() + 31, 0xFF40A0E0u);
    // Outside the child the black backdrop shows.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 10, kPlace.GetY1() + 10, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUICenterFocusContainer, 120, 80, Make, Check);

} // namespace
