/*
 * Adds a 120 x 60 split container to the registry: Make gives it two coloured rectangles and moves
 * the handle, and Check finds each colour on its side.
 */
#include "AdvancedControlRegistry.h"
#include "GUIGeometryObject.h"
#include "GUISplitContainer.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUISplitContainer* pkSplit = new CGUISplitContainer();
    zvtest::PlaceIn(pkDialog, pkSplit, kPlace);
    pkSplit->AddObject(new CGUIGeometryObject(nullptr, 0, 0, 10, 10, 0xFF3050A0u, CGUIGeometryObject::PS_RECTANGLE,
                                              1.0f, true));
    pkSplit->AddObject(new CGUIGeometryObject(nullptr, 0, 0, 10, 10, 0xFFA05030u, CGUIGeometryObject::PS_RECTANGLE,
                                              1.0f, true));
    // With the handle at 40, Check expects the first child at y 10 and the second at y 55, which
    // is 60 less 5.
    pkSplit->SetHandlePosition(40.0f);
}

// The two children lie above and below the handle.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 10, kPlace.GetY1() + 10, 0xFF3050A0u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 10, kPlace.GetY2() - 5, 0xFFA05030u);
}

ZV_ADVANCED_CONTROL(CGUISplitContainer, 120, 60, Make, Check);

} // namespace
