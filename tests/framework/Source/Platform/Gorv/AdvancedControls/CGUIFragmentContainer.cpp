#include "AdvancedControlRegistry.h"
#include "GUIFragmentContainer.h"

namespace
{

// A fragment that the resource image does not hold: the container keeps its
// placeholder in both forms.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIFragmentContainer* pkFragment = new CGUIFragmentContainer();
    zvtest::PlaceIn(pkDialog, pkFragment, kPlace);
    pkFragment->SetFragmentName("absent");
}

// The placeholder is green away from its crossed lines.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 40, kPlace.GetY1() + 5, 0xFF44FF11u);
}

ZV_ADVANCED_CONTROL(CGUIFragmentContainer, 80, 60, Make, Check);

} // namespace
