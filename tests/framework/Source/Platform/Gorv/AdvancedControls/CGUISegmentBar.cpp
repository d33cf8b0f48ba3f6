#include "AdvancedControlRegistry.h"
#include "GUISegmentBar.h"
#include "GUIValue.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUISegmentBar* pkBar = new CGUISegmentBar();
    pkBar->SetRange(0, 5);
    pkBar->SetGap(6.0f);
    zvtest::PlaceIn(pkDialog, pkBar, kPlace);
    // Active segments show the picture; inactive ones have none.
    pkBar->SetImages(DUMMY_IMAGE, static_cast<ImageResource_t>(1));
    pkBar->SetValue(CGUIValue(3));
}

// Five segments 25.2 wide with gaps of 6: three lit, the gaps and the last two
// dark.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vY = kPlace.GetY1() + 10.0f;
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 10, vY, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 28, vY, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 75, vY, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 110, vY, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUISegmentBar, 150, 20, Make, Check);

} // namespace
