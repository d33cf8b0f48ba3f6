#include "AdvancedControlRegistry.h"
#include "GUIGraph.h"

namespace
{

// A graph with its origin in the middle; its function is the application's,
// so only the axes come back from a record.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIGraph* pkGraph = new CGUIGraph();
    zvtest::PlaceIn(pkDialog, pkGraph, kPlace);
    pkGraph->SetAxisY(CGUICommonEnums::AS_LINEAR, 0.1f, 20, 10);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    // The X axis, 2 pixels wide, through the centre; the helper line of the
    // label at the origin is drawn over its lower row.
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 49, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 30, kPlace.GetY1() + 50, 0xFFCCCCCCu);
}

ZV_ADVANCED_CONTROL(CGUIGraph, 160, 100, Make, Check);

} // namespace
