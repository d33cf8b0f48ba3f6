#include "AdvancedControlRegistry.h"
#include "GUIChart.h"

namespace
{

// A bar chart over the cyan picture with a white axis line on each axis,
// red horizontal and blue vertical helper lines. Its values are not part of
// its record, so the loaded chart shows no bars.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIChart* pkChart = new CGUIChart();
    zvtest::PlaceIn(pkDialog, pkChart, kPlace);
    pkChart->SetImages(zvtest::ceBoxImage);
    pkChart->SetAxisRepresentation(CGUIChart::LINE, CGUIChart::LINE);
    pkChart->SetDataRepresentation(CGUIChart::BARS);
    pkChart->SetColorProperty(CGUIChart::INDEX_AXISCOLOR, 0xFFFFFFFFu);
    pkChart->SetColorProperty(CGUIChart::INDEX_HELPERHORCOLOR, 0xFFFF0000u);
    pkChart->SetColorProperty(CGUIChart::INDEX_HELPERVERCOLOR, 0xFF0000FFu);
    pkChart->SetRangeX(0.0f, 4.0f);
    pkChart->SetRangeY(0.0f, 10.0f);
    pkChart->AddData(4.0f);
    pkChart->AddData(8.0f);
    pkChart->AddData(2.0f);
}

// Plain axis lines leave a border of 10 on every side: the plot area runs
// from (10, 10) to (150, 90) of the chart, 140 x 80 for the window X 0..4,
// Y 0..10. X: 10 intervals wanted, 14 pixels each, give the step 1 value
// (35 pixels): vertical helper lines, 2 wide, at x 10, 45, 80 and 115 (not
// at the area's right edge). Y: 8 pixels are one value: horizontal helper
// lines, 2 wide, at y 10, 18, ..., 90. Drawn in order: X axis line, vertical
// helpers, Y axis line (x 10), horizontal helpers (the one at y 90 over the X
// axis line).
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    const uint32_t cuiCyan = 0xFF00FFFFu;
    const uint32_t cuiRed = 0xFFFF0000u;
    const uint32_t cuiBlue = 0xFF0000FFu;
    // The picture around the plot area.
    for (const auto& rkPoint : {std::pair<float, float>{0, 0}, {159, 99}, {5, 50}, {80, 5}, {155, 50}, {80, 95}})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + rkPoint.first, vY + rkPoint.second, cuiCyan);
    }
    // Y axis line between the horizontal helpers.
    for (float vDY : {14.0f, 54.0f, 86.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + 10, vY + vDY, 0xFFFFFFFFu);
    }
    // Vertical helpers, and clear columns beside them.
    for (float vDX : {45.0f, 80.0f, 115.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 14, cuiBlue);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 52, cuiBlue);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX + 3, vY + 52, cuiCyan);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX - 3, vY + 52, cuiCyan);
    }
    ZV_EXPECT_SHOWN(kFrame, vX + 140, vY + 52, cuiCyan);
    ZV_EXPECT_SHOWN(kFrame, vX + 150, vY + 52, cuiCyan);
    // Horizontal helpers over everything, the one at y 90 over the X axis.
    for (float vDY : {10.0f, 18.0f, 50.0f, 82.0f, 90.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + 30, vY + vDY, cuiRed);
        ZV_EXPECT_SHOWN(kFrame, vX + 45, vY + vDY, cuiRed);
        ZV_EXPECT_SHOWN(kFrame, vX + 140, vY + vDY, cuiRed);
        ZV_EXPECT_SHOWN(kFrame, vX + 30, vY + vDY + 4, cuiCyan);
    }
}

ZV_ADVANCED_CONTROL(CGUIChart, 160, 100, Make, Check);

} // namespace
