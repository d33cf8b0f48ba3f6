#include "AdvancedControlRegistry.h"
#include "GUIGeometryObject.h"
#include "GUIPageContainer.h"

namespace
{

const unsigned int kauiColours[] = {0xFF3050A0u, 0xFFA05030u, 0xFF30A050u};

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIPageContainer* pkPages = new CGUIPageContainer();
    zvtest::PlaceIn(pkDialog, pkPages, kPlace);
    for (unsigned int uiColour : kauiColours)
    {
        pkPages->AddObject(
            new CGUIGeometryObject(nullptr, 0, 0, 10, 10, uiColour, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
    }
    // Only the current page has an indicator image (20 x 10).
    pkPages->SetIndicatorImages(static_cast<ImageResource_t>(1), DUMMY_IMAGE);
    pkPages->ScrollTo(1);
}

// Page 1 fills the container; its indicator is the second of three at the
// bottom, centred.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 50, kPlace.GetY1() + 30, kauiColours[1]);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 40, kPlace.GetY1() + 70, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 59, kPlace.GetY1() + 79, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 39, kPlace.GetY1() + 75, kauiColours[1]);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 60, kPlace.GetY1() + 75, kauiColours[1]);
}

ZV_ADVANCED_CONTROL(CGUIPageContainer, 100, 80, Make, Check);

} // namespace
