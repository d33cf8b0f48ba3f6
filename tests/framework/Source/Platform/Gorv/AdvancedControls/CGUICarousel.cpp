#include "AdvancedControlRegistry.h"
#include "GUICarousel.h"
#include "GUIGeometryObject.h"

namespace
{

const Vok_UInt cauiColors[4] = {0xFFE04020u, 0xFF20C040u, 0xFF2040E0u, 0xFFC0C020u};

// Four 40 x 20 children on a ring of radius 30 seen at a tilt of 60 degrees:
// the front child is scaled by 1 + 0.5 * sin 60, the back one by
// 1 - 0.5 * sin 60, and the ring's depth is squeezed to half.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUICarousel* pkCarousel = new CGUICarousel();
    zvtest::PlaceIn(pkDialog, pkCarousel, kPlace);
    for (Vok_UInt uiColor : cauiColors)
    {
        CGUIGeometryObject* pkChild =
            new CGUIGeometryObject(nullptr, 0, 0, 40, 20, uiColor, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
        pkChild->SetBorderColor(uiColor);
        pkCarousel->AddObject(pkChild);
    }
    pkCarousel->SetRadius(30.0f);
    pkCarousel->SetTiltAngle(60.0f);
}

// Relative to the carousel (centre 80, 50): the front child spans about
// (51.3, 50.7) to (108.7, 79.3), the back one (68.7, 29.3) to (91.3, 40.7),
// the side ones (90, 40) to (130, 60) and (30, 40) to (70, 60). The front child
// is drawn over the side ones.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    ZV_EXPECT_SHOWN(kFrame, vX + 80, vY + 65, cauiColors[0]);
    ZV_EXPECT_SHOWN(kFrame, vX + 120, vY + 45, cauiColors[1]);
    ZV_EXPECT_SHOWN(kFrame, vX + 80, vY + 35, cauiColors[2]);
    ZV_EXPECT_SHOWN(kFrame, vX + 40, vY + 45, cauiColors[3]);
    ZV_EXPECT_SHOWN(kFrame, vX + 100, vY + 55, cauiColors[0]);
    ZV_EXPECT_SHOWN(kFrame, vX + 60, vY + 55, cauiColors[0]);
    // Outside every child the backdrop shows.
    ZV_EXPECT_SHOWN(kFrame, vX + 80, vY + 10, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, vX + 80, vY + 85, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUICarousel, 160, 100, Make, Check);

} // namespace
