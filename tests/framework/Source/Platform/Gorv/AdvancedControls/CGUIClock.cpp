#include "AdvancedControlRegistry.h"
#include "GUIClock.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIClock* pkClock = new CGUIClock();
    zvtest::PlaceIn(pkDialog, pkClock, kPlace);
    pkClock->SetTime(10, 10, 30);
}

ZV_ADVANCED_CONTROL(CGUIClock, 100, 100, Make, nullptr);

} // namespace
