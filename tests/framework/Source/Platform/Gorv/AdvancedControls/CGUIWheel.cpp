#include "AdvancedControlRegistry.h"
#include "GUIValue.h"
#include "GUIWheel.h"

namespace
{

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIWheel* pkWheel = new CGUIWheel();
    zvtest::PlaceIn(pkDialog, pkWheel, kPlace);
    pkWheel->SetMinValue(1);
    pkWheel->SetMaxValue(12);
    pkWheel->SetStepSize(1);
    pkWheel->SetUseRange(true);
    pkWheel->SetCyclic(true);
    pkWheel->SetValue(CGUIValue(5));
}

ZV_ADVANCED_CONTROL(CGUIWheel, 60, 100, Make, nullptr);

} // namespace
