#include "AdvancedControlRegistry.h"
#include "GUIControlHelper.h"
#include "GUIValue.h"
#include "GUIWheel.h"

namespace
{

// A wheel with the cyan picture as its background. The wheel has no setter
// for its background, so the one made here sets it as a record would; the
// record carries it to the loaded wheel.
class BackedWheel : public CGUIWheel
{
public:
    BackedWheel()
    {
        CGUIControlHelper::ReplaceImage(m_eBGImage, zvtest::ceBoxImage);
        m_kNinePatch.Assign(5, 5, 0, 0);
    }
};

// Texts are not drawn, so the wheel shows its background: the 20 x 10 image
// as a nine-patch with top and bottom borders of 5 has no rows between them,
// so it covers the wheel's top and bottom 5 rows over the full width and
// leaves the rows between them empty.
void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIWheel* pkWheel = new BackedWheel();
    zvtest::PlaceIn(pkDialog, pkWheel, kPlace);
    pkWheel->SetMinValue(1);
    pkWheel->SetMaxValue(12);
    pkWheel->SetStepSize(1);
    pkWheel->SetUseRange(true);
    pkWheel->SetCyclic(true);
    pkWheel->SetValue(CGUIValue(5));
}

void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX1 = kPlace.GetX1();
    const float vX2 = kPlace.GetX2();
    const float vY1 = kPlace.GetY1();
    const float vY2 = kPlace.GetY2();
    for (float vX : {vX1, vX1 + 30, vX2 - 1})
    {
        ZV_EXPECT_SHOWN(kFrame, vX, vY1, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, vX, vY1 + 4, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, vX, vY1 + 5, 0xFF000000u);
        ZV_EXPECT_SHOWN(kFrame, vX, vY1 + 50, 0xFF000000u);
        ZV_EXPECT_SHOWN(kFrame, vX, vY2 - 6, 0xFF000000u);
        ZV_EXPECT_SHOWN(kFrame, vX, vY2 - 5, 0xFF00FFFFu);
        ZV_EXPECT_SHOWN(kFrame, vX, vY2 - 1, 0xFF00FFFFu);
    }
    ZV_EXPECT_SHOWN(kFrame, vX1 - 1, vY1 + 2, 0xFF000000u);
    ZV_EXPECT_SHOWN(kFrame, vX2, vY1 + 2, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUIWheel, 60, 100, Make, Check);

} // namespace
