// The graphics wrapper's shapes drawn by the raster engine: translucent fills
// and filled ellipses, arcs and rings on an RGB565 screen.
#include "GorvWrapFixture.h"

#include <functional>

using namespace gorvwraptest;

namespace
{
const uint16_t cusRed = 0xF800;

class GorvWrapShapes : public GorvWrapFixture
{
protected:
    void SetUp() override
    {
        Make(64, 48);
        m_pkWrap->Begin(0, 0, 64, 48);
    }
    size_t Touched() const { return 64u * 48u - CountOf(0); }
};
} // namespace

TEST_F(GorvWrapShapes, TranslucentFilledRectBlendsHalfWayAndLaterShapesStillBlend)
{
    m_pkWrap->SetForegroundColor(255, 0, 0, 255);
    m_pkWrap->FilledRect(0, 0, 64, 48);
    m_pkWrap->SetForegroundColor(0, 0, 255, 128);
    m_pkWrap->FilledRect(10, 20, 30, 25);
    const uint16_t usMix = Pixel(15, 22);
    EXPECT_NE(cusRed, usMix);
    EXPECT_NE(0x001F, usMix);
    EXPECT_EQ(20u * 5u, CountOf(usMix)) << BoxOf(usMix);
    EXPECT_EQ("10,20-29,24", BoxOf(usMix));
    // A filled ellipse after it in the same colour blends too.
    m_pkWrap->Ellipse(40, 5, 60, 17, true);
    EXPECT_EQ(usMix, Pixel(50, 11));
}

TEST_F(GorvWrapShapes, EllipsesArcsAndRingsStayInTheirBoxes)
{
    struct Case
    {
        const char* pcWhat;
        std::function<void(TestWrap&)> fnDraw;
        unsigned int uiSetX, uiSetY, uiClearX, uiClearY;
    };
    // Each case with a point inside the shape and one inside its box but
    // outside the shape.
    const Case akCases[] = {
        {"filled ellipse", [](TestWrap& w) { w.Ellipse(10, 10, 50, 31, true); }, 30, 20, 11, 11},
        {"filled arc", [](TestWrap& w) { w.Arc(10, 10, 50, 31, 0, 270, 0, true); }, 22, 25, 38, 26},
        {"filled ring", [](TestWrap& w) { w.Ring(10, 10, 50, 31, 5, 0, 360, 0, true); }, 12, 20, 30, 20},
    };
    for (const Case& rkCase : akCases)
    {
        Screen()->Clear(0);
        m_pkWrap->SetForegroundColor(255, 0, 0, 255);
        rkCase.fnDraw(*m_pkWrap);
        EXPECT_GT(Touched(), 20u) << rkCase.pcWhat;
        for (unsigned int y = 0; y < 48; ++y)
        {
            for (unsigned int x = 0; x < 64; ++x)
            {
                if ((x < 9) || (x > 50) || (y < 9) || (y > 31))
                {
                    ASSERT_EQ(0u, Pixel(x, y)) << rkCase.pcWhat << " at " << x << "," << y;
                }
            }
        }
        EXPECT_NE(0u, Pixel(rkCase.uiSetX, rkCase.uiSetY)) << rkCase.pcWhat;
        EXPECT_EQ(0u, Pixel(rkCase.uiClearX, rkCase.uiClearY)) << rkCase.pcWhat;
    }
    // Angles run counter-clockwise from 3 o'clock: a quarter arc from 0 to 90
    // fills the upper right.
    Screen()->Clear(0);
    m_pkWrap->Arc(10, 10, 50, 31, 0, 90, 0, true);
    EXPECT_EQ(cusRed, Pixel(38, 15));
    EXPECT_EQ(0u, Pixel(22, 15));
    EXPECT_EQ(0u, Pixel(38, 26));
}
