#include "AdvancedControlRegistry.h"
#include "GUIPlot.h"

namespace
{

// A plot of two sources with white axes. Its values are not part of its
// record, so the loaded plot shows both sources at 0.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIPlot* pkPlot = new CGUIPlot();
    zvtest::PlaceIn(pkDialog, pkPlot, kPlace);
    pkPlot->SetNumberOfDataSources(2);
    pkPlot->SetColorProperty(CGUIPlot::INDEX_AXISCOLOR, 0xFFFFFFFFu);
    pkPlot->SetLineColor(1, 0xFF0000FFu);
    pkPlot->SetRefresh(false, 100);
    pkPlot->AddData(0, 20.0f);
}

// With the default padding (50 left, 5 at top and bottom), X scaling 10 and
// label spacing 20: the Y axis runs at x 50 of the plot from y 5 to 95, with
// ticks 3 to either side at y 10, 30, 50, 70 and 90; the X axis runs along
// the middle (y 50) from x 50 to the right edge, with ticks 3 up and down at
// x 50, 60, ... The 11 segments of each source that fit the 110 pixels right
// of the Y axis lie on the X axis, the second source (blue) over the first.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    const uint32_t cuiWhite = 0xFFFFFFFFu;
    const uint32_t cuiBlack = 0xFF000000u;
    // Y axis and its ticks.
    for (float vDY : {7.0f, 20.0f, 40.0f, 93.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + 50, vY + vDY, cuiWhite);
        ZV_EXPECT_SHOWN(kFrame, vX + 49, vY + vDY, cuiBlack);
        ZV_EXPECT_SHOWN(kFrame, vX + 51, vY + vDY, cuiBlack);
    }
    ZV_EXPECT_SHOWN(kFrame, vX + 50, vY + 2, cuiBlack);
    ZV_EXPECT_SHOWN(kFrame, vX + 50, vY + 97, cuiBlack);
    for (float vDY : {10.0f, 30.0f, 70.0f, 90.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + 48, vY + vDY, cuiWhite);
        ZV_EXPECT_SHOWN(kFrame, vX + 52, vY + vDY, cuiWhite);
        ZV_EXPECT_SHOWN(kFrame, vX + 45, vY + vDY, cuiBlack);
        ZV_EXPECT_SHOWN(kFrame, vX + 55, vY + vDY, cuiBlack);
        ZV_EXPECT_SHOWN(kFrame, vX + 48, vY + vDY + 1, cuiBlack);
    }
    // The data lines over the X axis, and the X axis ticks.
    for (float vDX : {53.0f, 75.0f, 104.0f, 158.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 50, 0xFF0000FFu);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 49, cuiBlack);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 51, cuiBlack);
    }
    for (float vDX : {60.0f, 100.0f, 150.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 48, cuiWhite);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 52, cuiWhite);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX, vY + 55, cuiBlack);
        ZV_EXPECT_SHOWN(kFrame, vX + vDX + 1, vY + 48, cuiBlack);
    }
    // Nothing left of the axis but the labels, which are not drawn.
    ZV_EXPECT_SHOWN(kFrame, vX + 20, vY + 50, cuiBlack);
}

ZV_ADVANCED_CONTROL(CGUIPlot, 160, 100, Make, Check);

} // namespace
