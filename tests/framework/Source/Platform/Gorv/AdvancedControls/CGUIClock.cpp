#include "AdvancedControlRegistry.h"
#include "GUIClock.h"

namespace
{

// A clock starting at 9:00:00: the hour needle points left, the minute and
// second needles up, each in a colour of its own over the cyan picture as
// background. The clock has no setter for its start time, so the one made
// here sets it as a record would; a loaded clock shows its start time.
class NineOClock : public CGUIClock
{
public:
    NineOClock()
    {
        m_ubStartHours = 9;
        m_ubStartMinutes = 0;
        m_ubStartSeconds = 0;
    }
};

void Make(CGUICompositeObject* pkDialog, const CGUIRect& kPlace)
{
    CGUIClock* pkClock = new NineOClock();
    zvtest::PlaceIn(pkDialog, pkClock, kPlace);
    pkClock->SetImages(zvtest::ceBoxImage, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkClock->SetNeedleSizes(30.0f, 6.0f, 40.0f, 6.0f, 45.0f, 2.0f);
    pkClock->SetColorProperty(CGUIClock::INDEX_COLOR_HOUR, 0xFFFF0000u);
    pkClock->SetColorProperty(CGUIClock::INDEX_COLOR_MINUTE, 0xFF00FF00u);
    pkClock->SetColorProperty(CGUIClock::INDEX_COLOR_SECOND, 0xFF0000FFu);
}

// The background is stretched over the clock; the needles run from the
// centre (50, 50) of the clock, drawn in this order: the hour needle 30 long
// and 6 wide to the left, the minute needle 40 long and 6 wide up, the second
// needle 45 long and 2 wide up, over the middle of the minute needle.
void Check(const zvtest::ShownFrame& kFrame, const CGUIRect& kPlace)
{
    const float vCX = kPlace.GetX1() + 50.0f;
    const float vCY = kPlace.GetY1() + 50.0f;
    const uint32_t cuiCyan = 0xFF00FFFFu;
    const uint32_t cuiBlue = 0xFF0000FFu;
    // Hour: the rows 2 above and below the centre's are inside the needle.
    for (float vDX : {-28.0f, -15.0f, -6.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vCX + vDX, vCY - 2, 0xFFFF0000u);
        ZV_EXPECT_SHOWN(kFrame, vCX + vDX, vCY + 2, 0xFFFF0000u);
        ZV_EXPECT_SHOWN(kFrame, vCX + vDX, vCY - 5, cuiCyan);
        ZV_EXPECT_SHOWN(kFrame, vCX + vDX, vCY + 5, cuiCyan);
    }
    ZV_EXPECT_SHOWN(kFrame, vCX - 33, vCY, cuiCyan);
    // Minute, with the second needle along its middle.
    for (float vDY : {-37.0f, -20.0f, -6.0f})
    {
        ZV_EXPECT_SHOWN(kFrame, vCX - 2, vCY + vDY, 0xFF00FF00u);
        ZV_EXPECT_SHOWN(kFrame, vCX + 2, vCY + vDY, 0xFF00FF00u);
        ZV_EXPECT_SHOWN(kFrame, vCX, vCY + vDY, cuiBlue);
        ZV_EXPECT_SHOWN(kFrame, vCX - 5, vCY + vDY, cuiCyan);
        ZV_EXPECT_SHOWN(kFrame, vCX + 5, vCY + vDY, cuiCyan);
    }
    // The second needle goes on past the minute needle's end.
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY - 43, cuiBlue);
    ZV_EXPECT_SHOWN(kFrame, vCX - 2, vCY - 43, cuiCyan);
    ZV_EXPECT_SHOWN(kFrame, vCX + 2, vCY - 43, cuiCyan);
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY - 48, cuiCyan);
    // Nothing below the centre but the background, to the clock's corners.
    ZV_EXPECT_SHOWN(kFrame, vCX, vCY + 10, cuiCyan);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX1(), kPlace.GetY1(), cuiCyan);
    ZV_EXPECT_SHOWN(kFrame, kPlace.GetX2() - 1, kPlace.GetY2() - 1, cuiCyan);
}

ZV_ADVANCED_CONTROL(CGUIClock, 100, 100, Make, Check);

} // namespace
