#include "AdvancedControlRegistry.h"
#include "GUIChart.h"

namespace
{

// A bar chart over the cyan picture, with plain axis lines: the plot area
// lies 10 pixels inside the chart on every side.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIChart* pkChart = new CGUIChart();
    zvtest::PlaceIn(pkDialog, pkChart, kPlace);
    pkChart->SetImages(static_cast<ImageResource_t>(1));
    pkChart->SetAxisRepresentation(CGUIChart::LINE, CGUIChart::LINE);
    pkChart->SetDataRepresentation(CGUIChart::BARS);
    pkChart->SetRangeX(0.0f, 4.0f);
    pkChart->SetRangeY(0.0f, 10.0f);
    pkChart->AddData(4.0f);
    pkChart->AddData(8.0f);
    pkChart->AddData(2.0f);
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1() + 2, kPlace.GetY1() + 2, 0xFF00FFFFu);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 3, kPlace.GetY2() - 3, 0xFF00FFFFu);
}

ZV_ADVANCED_CONTROL(CGUIChart, 160, 100, Make, Check);

} // namespace
