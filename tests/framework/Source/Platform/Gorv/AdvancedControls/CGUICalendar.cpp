#include "AdvancedControlRegistry.h"
#include "GUICalendar.h"
#include "GUIControlHelper.h"

namespace
{

// A calendar with the cyan picture as background and the magenta one as the
// marker of the selected day. The calendar has no setters for its images, so
// the one made here sets them as a record would; the record carries them to
// the loaded calendar.
class ImagedCalendar : public CGUICalendar
{
public:
    ImagedCalendar()
    {
        CGUIControlHelper::ReplaceImage(m_eBackgroundImageID, zvtest::ceBoxImage);
        CGUIControlHelper::ReplaceImage(m_eMarkerImageID, zvtest::ceMarkImage);
    }
};

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUICalendar* pkCalendar = new ImagedCalendar();
    zvtest::PlaceIn(pkDialog, pkCalendar, kPlace);
    pkCalendar->SetDate(29, 2, 2024);
}

// Texts are not drawn: the calendar shows its background over its whole area
// and the marker over the selected day's cell. The headline and the weekday
// row take 30 pixels each; the six rows of cells share the 100 pixels below
// them and the seven columns the 200 pixels of width. 1 February 2024 is a
// Thursday; with Monday the first day of the week, day 1 lies in column 3 of
// row 0 and the 29th in column 3 of row 4: the cell from (85.7, 126.7) to
// (114.3, 143.3) of the calendar. The magenta picture, 20 x 20 with borders of
// 5, covers the cell whole.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vX = kPlace.GetX1();
    const float vY = kPlace.GetY1();
    for (const auto& rkPoint : {std::pair<float, float>{0, 0}, {199, 0}, {0, 159}, {199, 159}, {100, 15}, {100, 45}})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + rkPoint.first, vY + rkPoint.second, 0xFF00FFFFu);
    }
    // The marked cell, and the cells beside, above and below it.
    for (const auto& rkPoint : {std::pair<float, float>{88, 129}, {112, 129}, {88, 141}, {112, 141}, {100, 135}})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + rkPoint.first, vY + rkPoint.second, zvtest::cuiMarkColour);
    }
    for (const auto& rkPoint : {std::pair<float, float>{83, 135}, {117, 135}, {100, 124}, {100, 146}})
    {
        ZV_EXPECT_SHOWN(kFrame, vX + rkPoint.first, vY + rkPoint.second, 0xFF00FFFFu);
    }
    ZV_EXPECT_SHOWN(kFrame, vX + 200, vY + 80, 0xFF000000u);
}

ZV_ADVANCED_CONTROL(CGUICalendar, 200, 160, Make, Check);

} // namespace
