/*
 * Adds a 60 x 100 wheel container to the registry: Make stacks three 40 x 40 coloured squares in
 * it and scrolls to the second, and Check samples each square.
 */
#include "AdvancedControlRegistry.h"
#include "GUIGeometryObject.h"
#include "GUIWheelContainer.h"

namespace
{

const unsigned int kauiColours[] = {0xFF3050A0u, 0xFFA05030u, 0xFF30A050u};

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIWheelContainer* pkWheel = new CGUIWheelContainer();
    zvtest::PlaceIn(pkDialog, pkWheel, kPlace);
    for (unsigned int uiColour : kauiColours)
    {
        pkWheel->AddObject(
            new CGUIGeometryObject(nullptr, 0, 0, 40, 40, uiColour, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
    }
    // With the snap point at 30 and the second child scrolled to it, that child spans y 30 to 70,
    // between the first and the third.
    pkWheel->SetSnappingPosition(30.0f);
    pkWheel->ScrollTo(1);
}

// The second child rests at the snapping position, centred across, with the
// first one before it and the third after it.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 10, kauiColours[0]);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 50, kauiColours[1]);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 90, kauiColours[2]);
    // x 5 lies left of the centred 40-wide column (x 10 to 50), so the backdrop shows there.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 5, kPlace.GetY1() + 50, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIWheelContainer, 60, 100, Make, Check);

} // namespace
