#include "AdvancedControlRegistry.h"
#include "GUICalendar.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUICalendar* pkCalendar = new CGUICalendar();
    zvtest::PlaceIn(pkDialog, pkCalendar, kPlace);
    pkCalendar->SetDate(29, 2, 2024);
}

ZV_ADVANCED_CONTROL(CGUICalendar, 200, 160, Make, nullptr);

} // namespace
