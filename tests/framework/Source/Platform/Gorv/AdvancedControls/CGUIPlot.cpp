#include "AdvancedControlRegistry.h"
#include "GUIPlot.h"

namespace
{

// A plot of two sources; its values are not part of its record, so the
// loaded plots show their zero lines.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIPlot* pkPlot = new CGUIPlot();
    zvtest::PlaceIn(pkDialog, pkPlot, kPlace);
    pkPlot->SetNumberOfDataSources(2);
    pkPlot->SetLineColor(1, 0xFF0000FFu);
    pkPlot->SetRefresh(false, 100);
    pkPlot->AddData(0, 20.0f);
}

ZV_ADVANCED_CONTROL(CGUIPlot, 160, 100, Make, nullptr);

} // namespace
