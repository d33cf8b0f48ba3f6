// The carousel: the ring's arrangement at a tilt, dragging, coasting and
// settling on the manual clock, turning the short way, keys, flow mode, the
// data pool and the record in every version and both stream forms.
#include "ControlFixture.h"

#include <cmath>
#include <fstream>
#include <memory>

#include "BuilderWriter.h"
#include "DataPoolConnector.h"
#include "GUIControlHelper.h"
#include "GUICarousel.h"
#include "GUICenterFocusContainer.h"
#include "GUIControlClassID.h"
#include "GUIEvent.h"
#include "GUIStreamingException.h"

using namespace controltest;

namespace
{

// Opens the create operation of the standard factory to the test.
class OpenFactory : public CGUIStandardFactory
{
public:
    using CGUIStandardFactory::CreateControl;
};

class CarouselTest : public ControlTest
{
protected:
    // A carousel of 200 x 100 at (100, 50): its centre is (100, 50) relative,
    // (200, 100) absolute. Each child is 40 x 20.
    CGUICarousel* Carousel(unsigned int uiChildren)
    {
        CGUICarousel* pkCarousel = new CGUICarousel();
        m_pkRoot->AddObject(pkCarousel);
        pkCarousel->SetRelXPos(100.0f);
        pkCarousel->SetRelYPos(50.0f);
        pkCarousel->SetWidth(200.0f);
        pkCarousel->SetHeight(100.0f);
        for (unsigned int i = 0; i < uiChildren; ++i)
        {
            new CGUIObject(pkCarousel, 0.0f, 0.0f, 40.0f, 20.0f, static_cast<ObjectHandle_t>(i + 1));
        }
        return pkCarousel;
    }
    // Runs the timer in steps of the period until the carousel's callback is
    // removed; the number of steps taken.
    int RunUntilRest(CGUICarousel& rkCarousel, unsigned int uiPeriod)
    {
        int iSteps = 0;
        while (rkCarousel.IsAnimating() && (iSteps < 1000))
        {
            m_pkTimer->Advance(uiPeriod);
            CGUIComponentManager::GetInstance().GetTimer().Process();
            ++iSteps;
        }
        return iSteps;
    }
    static void ExpectPlace(const CGUIObject* pkChild, float vX, float vY, float vW, float vH, const char* pcWhat)
    {
        ASSERT_NE(nullptr, pkChild) << pcWhat;
        EXPECT_NEAR(vX, pkChild->GetRelXPos(), 1e-3f) << pcWhat;
        EXPECT_NEAR(vY, pkChild->GetRelYPos(), 1e-3f) << pcWhat;
        EXPECT_NEAR(vW, pkChild->GetWidth(), 1e-3f) << pcWhat;
        EXPECT_NEAR(vH, pkChild->GetHeight(), 1e-3f) << pcWhat;
    }
    void Mouse(EventType_t eType, int iX, int iY)
    {
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    }
    void Key(GUIKeyIdentifier_t eKey)
    {
        CGUIKeyboardEvent kEvent(ET_KEYDOWN, 0, eKey, 0);
        Handler().HandleEvent(&kEvent);
    }
};

TEST_F(CarouselTest, RingIsPlacedScaledAndOrderedByDepth)
{
    CGUICarousel* pkCarousel = Carousel(4);
    EXPECT_EQ(90.0f, pkCarousel->GetDegreesPerChild());

    struct Case
    {
        float vTilt;
        bool bVertical;
        // x, y, width, height of children 0 to 3.
        float avPlace[4][4];
    };
    const Case akCases[] = {
        // Seen from above: a circle of radius 50 round (100, 50), sizes kept.
        {0.0f, false, {{80, 90, 40, 20}, {130, 40, 40, 20}, {80, -10, 40, 20}, {30, 40, 40, 20}}},
        {0.0f, true, {{130, 40, 40, 20}, {80, 90, 40, 20}, {30, 40, 40, 20}, {80, -10, 40, 20}}},
        // Seen from the side: a line through the centre, the front child 1.5
        // times its size, the back one half of it.
        {90.0f, false, {{70, 35, 60, 30}, {130, 40, 40, 20}, {90, 45, 20, 10}, {30, 40, 40, 20}}},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.vTilt);
        pkCarousel->SetVertical(rkCase.bVertical);
        pkCarousel->SetTiltAngle(rkCase.vTilt);
        for (unsigned int i = 0; i < 4; ++i)
        {
            const float* pvPlace = rkCase.avPlace[i];
            ExpectPlace(pkCarousel->GetChild(i), pvPlace[0], pvPlace[1], pvPlace[2], pvPlace[3],
                        std::to_string(i).c_str());
        }
        // The front child is drawn last, the back one first.
        EXPECT_EQ(pkCarousel->GetChild(0), *pkCarousel->GetDrawOrderList().GetEnd());
        EXPECT_EQ(pkCarousel->GetChild(2), *pkCarousel->GetDrawOrderList().GetBegin());
    }
    // The tilt is clamped to [0, 180] degrees; the recorded sizes stay.
    pkCarousel->SetTiltAngle(400.0f);
    EXPECT_NEAR(180.0f, pkCarousel->GetTiltAngle(), 1e-3f);
    pkCarousel->SetTiltAngle(-5.0f);
    EXPECT_EQ(0.0f, pkCarousel->GetTiltAngle());
    float vW = 0.0f;
    float vH = 0.0f;
    EXPECT_TRUE(pkCarousel->GetOriginalSize(0, vW, vH));
    EXPECT_EQ(40.0f, vW);
    EXPECT_EQ(20.0f, vH);
    EXPECT_FALSE(pkCarousel->GetOriginalSize(4, vW, vH));

    // An empty carousel arranges nothing and has no angle per child.
    CGUICarousel kEmpty;
    kEmpty.SetTiltAngle(45.0f);
    EXPECT_EQ(0.0f, kEmpty.GetDegreesPerChild());
    EXPECT_EQ(nullptr, kEmpty.GetSelectedObject());
}

TEST_F(CarouselTest, DragTurnsTheRingAndSelectsTheFrontChild)
{
    CGUICarousel* pkCarousel = Carousel(4);
    NoteObserver kObserver;
    pkCarousel->GetDataPoolConnector()->AddObserver(&kObserver);

    // 10 pixels at radius 50: 180 / (100 / 10) = 18 degrees; child 0 stays in
    // front.
    EXPECT_TRUE(pkCarousel->DoDrag(10.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(18.0f, pkCarousel->GetRotationAngle(), 1e-4f);
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(0, kObserver.Count());
    // 30 more: 72 degrees, child 3 (at 342) comes to the front and is selected,
    // reported and focussed; the former one is no longer focussable.
    pkCarousel->DoDrag(30.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(72.0f, pkCarousel->GetRotationAngle(), 1e-4f);
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(1, kObserver.Count());
    EXPECT_EQ(3, kObserver.LastValue().ToInt());
    EXPECT_EQ(pkCarousel->GetChild(3), Handler().GetFocussedObject());
    EXPECT_FALSE(pkCarousel->GetChild(0)->IsFocussable());
    // A vertical drag does not turn a horizontal ring; past +180 the rotation
    // wraps once.
    pkCarousel->DoDrag(0.0f, 25.0f, 0.0f, 0.0f);
    EXPECT_NEAR(72.0f, pkCarousel->GetRotationAngle(), 1e-4f);
    for (int i = 0; i < 4; ++i)
    {
        pkCarousel->DoDrag(20.0f, 0.0f, 0.0f, 0.0f);
    }
    EXPECT_NEAR(72.0f + 144.0f - 360.0f, pkCarousel->GetRotationAngle(), 1e-3f);

    // A radius of 0 leaves the rotation unchanged.
    pkCarousel->SetRadius(0.0f);
    const float vBefore = pkCarousel->GetRotationAngle();
    pkCarousel->DoDrag(15.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(vBefore, pkCarousel->GetRotationAngle());
    pkCarousel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

TEST_F(CarouselTest, ReleasedRingCoastsAndSettlesOnTheFrontChild)
{
    CGUICarousel* pkCarousel = Carousel(4);
    pkCarousel->DoDrag(10.0f, 0.0f, 0.0f, 0.0f);
    pkCarousel->DoDrag(30.0f, 0.0f, 0.0f, 0.0f);
    // The averaged drag delta is (0 + 10) / 2 = 5, then (5 + 30) / 2 = 17.5: the
    // ring coasts towards 72 + 35 degrees on a 20 ms callback.
    EXPECT_TRUE(pkCarousel->DoDragEnd(0.0f, 0.0f));
    EXPECT_NEAR(107.0f, pkCarousel->GetTargetAngle(), 1e-4f);
    EXPECT_TRUE(pkCarousel->IsCoasting());
    EXPECT_TRUE(pkCarousel->IsAnimating());

    m_pkTimer->Advance(20);
    CGUIComponentManager::GetInstance().GetTimer().Process();
    EXPECT_NEAR(72.0f + 3.5f, pkCarousel->GetRotationAngle(), 1e-4f) << "a tenth of the way per period";

    const int iSteps = RunUntilRest(*pkCarousel, 20);
    EXPECT_LT(iSteps, 1000);
    EXPECT_FALSE(pkCarousel->IsCoasting());
    // Child 3 was at the front when coasting ended; the ring turned the short
    // way round to it and rests within a tenth of a degree.
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(-270.0f, pkCarousel->GetTargetAngle());
    EXPECT_NEAR(-270.0f, pkCarousel->GetRotationAngle(), 0.1f);
    EXPECT_NEAR(80.0f, pkCarousel->GetChild(3)->GetRelXPos(), 0.1f);
    EXPECT_NEAR(90.0f, pkCarousel->GetChild(3)->GetRelYPos(), 0.1f);

    // Ticks far apart take at most ten periods' worth of a step at once.
    pkCarousel->DoDrag(40.0f, 0.0f, 0.0f, 0.0f);
    pkCarousel->DoDragEnd(0.0f, 0.0f);
    const float vGap = pkCarousel->GetTargetAngle() - pkCarousel->GetRotationAngle();
    const float vStart = pkCarousel->GetRotationAngle();
    m_pkTimer->Advance(20 * 50);
    CGUIComponentManager::GetInstance().GetTimer().Process();
    EXPECT_NEAR(vStart + vGap, pkCarousel->GetRotationAngle(), 1e-3f);
}

TEST_F(CarouselTest, TouchDragAndReleaseThroughTheEventHandler)
{
    CGUICarousel* pkCarousel = Carousel(4);
    Settle();
    // Child 0 is the front one at (180..220, 140..160) absolute, of which the
    // part above y 150 lies inside the carousel. Press it and drag 40 pixels
    // to the right in 10 ms steps of 10 pixels.
    Mouse(ET_LBUTTONDOWN, 200, 145);
    for (int i = 1; i <= 4; ++i)
    {
        m_pkTimer->Advance(10);
        Mouse(ET_MOUSEMOVE, 200 + 10 * i, 145);
    }
    EXPECT_NEAR(72.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());
    Mouse(ET_LBUTTONUP, 240, 145);
    EXPECT_TRUE(pkCarousel->IsCoasting());
    RunUntilRest(*pkCarousel, 20);
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());
    EXPECT_NEAR(-270.0f, pkCarousel->GetRotationAngle(), 0.1f);

    // A press and release without movement does not turn the ring.
    Settle();
    Mouse(ET_LBUTTONDOWN, 200, 145);
    Mouse(ET_LBUTTONUP, 200, 145);
    RunUntilRest(*pkCarousel, 20);
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());
    EXPECT_NEAR(-270.0f, pkCarousel->GetRotationAngle(), 0.1f);

    // The cursor keys reach the carousel through its focussed child.
    pkCarousel->SetRotateByCursorKeys(true);
    ASSERT_EQ(pkCarousel->GetChild(3), Handler().GetFocussedObject());
    Key(GK_LEFT);
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(pkCarousel->GetChild(0), Handler().GetFocussedObject());
    // From -270 a whole turn is added, so the ring turns 90 degrees to 0, not
    // 270 back.
    EXPECT_NEAR(90.0f, pkCarousel->GetRotationAngle(), 0.1f);
    RunUntilRest(*pkCarousel, 40);
    EXPECT_NEAR(0.0f, pkCarousel->GetRotationAngle(), 0.1f);
}

TEST_F(CarouselTest, RotatingToAChildTakesTheShortWay)
{
    CGUICarousel* pkCarousel = Carousel(4);
    // A drag of 100 / 18 * d pixels turns the ring by d degrees. At 170
    // degrees, child 2 (target -180) is reached by going on to -190.
    pkCarousel->DoDrag(170.0f * 10.0f / 18.0f, 0.0f, 0.0f, 0.0f);
    pkCarousel->DoDragEnd(0.0f, 0.0f);
    CGUIControlHelper::RemoveTimerCallback(pkCarousel);
    EXPECT_NEAR(170.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    pkCarousel->RotateToObject(pkCarousel->GetChild(2));
    EXPECT_NEAR(-190.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    EXPECT_EQ(-180.0f, pkCarousel->GetTargetAngle());
    EXPECT_TRUE(pkCarousel->IsAnimating());
    EXPECT_EQ(2, pkCarousel->GetSelectedIndex());
    // From -190 to child 0 (target 0) a whole turn is added: 170.
    pkCarousel->RotateToObject(pkCarousel->GetChild(0));
    EXPECT_NEAR(170.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    EXPECT_EQ(0.0f, pkCarousel->GetTargetAngle());
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    // From 170 to child 1 (target -90) the ring goes on through -190: 100
    // degrees rather than 260 back.
    pkCarousel->RotateToObject(pkCarousel->GetChild(1));
    EXPECT_NEAR(-190.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    EXPECT_EQ(-90.0f, pkCarousel->GetTargetAngle());
    // Within half a turn nothing is added.
    pkCarousel->RotateToObject(pkCarousel->GetChild(2));
    EXPECT_NEAR(-190.0f, pkCarousel->GetRotationAngle(), 1e-3f);
    EXPECT_EQ(-180.0f, pkCarousel->GetTargetAngle());
    // Something that is no child changes nothing.
    CGUIObject kStranger;
    pkCarousel->RotateToObject(&kStranger);
    pkCarousel->JumpToObject(nullptr);
    EXPECT_EQ(2, pkCarousel->GetSelectedIndex());
}

// A drag delta far outside the screen turns the ring beyond float precision,
// where adding whole turns no longer changes the rotation: turning to a child
// still returns.
TEST_F(CarouselTest, RotationBeyondFloatPrecisionDoesNotHangTheShortWayRound)
{
    CGUICarousel* pkCarousel = Carousel(4);
    pkCarousel->DoDrag(1.0e10f, 0.0f, 0.0f, 0.0f);
    EXPECT_GT(pkCarousel->GetRotationAngle(), 1.0e10f);
    pkCarousel->DoDragEnd(0.0f, 0.0f);
    pkCarousel->Increase();
    EXPECT_EQ(-90.0f * pkCarousel->GetSelectedIndex(), pkCarousel->GetTargetAngle());
    RunUntilRest(*pkCarousel, 40);
    EXPECT_FALSE(pkCarousel->IsAnimating());
    EXPECT_NEAR(pkCarousel->GetTargetAngle(), pkCarousel->GetRotationAngle(), 0.1f);
}

TEST_F(CarouselTest, KeysIncreaseAndDecreaseWrapOutsideFlowMode)
{
    CGUICarousel* pkCarousel = Carousel(4);
    // Without the key option no key is taken.
    EXPECT_FALSE(pkCarousel->DoKeyDown(GK_LEFT, 0));
    pkCarousel->SetRotateByCursorKeys(true);

    struct Case
    {
        bool bVertical;
        bool bInvert;
        GUIKeyIdentifier_t eKey;
        bool bTaken;
        int iExpected;
    };
    // Each case starts with child 0 selected.
    const Case akCases[] = {
        {false, false, GK_LEFT, true, 1},  {false, false, GK_RIGHT, true, 3}, {false, true, GK_LEFT, true, 3},
        {false, true, GK_RIGHT, true, 1},  {false, false, GK_UP, false, 0},   {true, false, GK_UP, true, 1},
        {true, false, GK_DOWN, true, 3},   {true, true, GK_UP, true, 3},      {true, false, GK_LEFT, false, 0},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(std::to_string(rkCase.eKey) + (rkCase.bVertical ? " vertical" : "") +
                     (rkCase.bInvert ? " inverted" : ""));
        pkCarousel->JumpToObject(pkCarousel->GetChild(0));
        pkCarousel->SetVertical(rkCase.bVertical);
        CGUICarousel::SetInvertInput(rkCase.bInvert);
        EXPECT_EQ(rkCase.bTaken, pkCarousel->DoKeyDown(rkCase.eKey, 0));
        EXPECT_EQ(rkCase.iExpected, pkCarousel->GetSelectedIndex());
    }
    CGUICarousel::SetInvertInput(false);

    // Increase on the last child wraps to the first and reports false.
    pkCarousel->JumpToObject(pkCarousel->GetChild(3));
    EXPECT_FALSE(pkCarousel->Increase());
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(0.0f, pkCarousel->GetTargetAngle());
    EXPECT_FALSE(pkCarousel->Decrease());
    EXPECT_EQ(3, pkCarousel->GetSelectedIndex());

    // An empty carousel selects nothing.
    CGUICarousel kEmpty;
    kEmpty.Increase();
    kEmpty.Decrease();
    EXPECT_EQ(nullptr, kEmpty.GetSelectedObject());
}

TEST_F(CarouselTest, FlowModeShowsTheNeighboursAndStopsAtItsEnds)
{
    CGUICarousel* pkCarousel = Carousel(6);
    pkCarousel->SetNumberOfFlowModeEntries(8);
    pkCarousel->EnableFlowMode(true);
    EXPECT_EQ(45.0f, pkCarousel->GetDegreesPerChild());
    for (unsigned int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(i > 3, pkCarousel->GetChild(i)->IsInvisible()) << i;
    }

    // Dragging outwards at the first child turns a fifth as much and does not
    // wrap; inwards the full amount.
    pkCarousel->DoDrag(10.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(3.6f, pkCarousel->GetRotationAngle(), 1e-4f);
    pkCarousel->DoDrag(-10.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_NEAR(3.6f - 18.0f, pkCarousel->GetRotationAngle(), 1e-4f);
    pkCarousel->DoDragEnd(0.0f, 0.0f);
    RunUntilRest(*pkCarousel, 20);
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    EXPECT_NEAR(0.0f, pkCarousel->GetRotationAngle(), 0.1f) << "the end pulls the ring back";

    // Decrease at the first child and Increase at the last keep the selection
    // and turn the ring back to it.
    pkCarousel->Decrease();
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex());
    pkCarousel->JumpToObject(pkCarousel->GetChild(5));
    EXPECT_EQ(-225.0f, pkCarousel->GetRotationAngle());
    for (unsigned int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(i < 2, pkCarousel->GetChild(i)->IsInvisible()) << i;
    }
    pkCarousel->Increase();
    EXPECT_EQ(5, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(-225.0f, pkCarousel->GetTargetAngle());

    // Without a number of entries the ring has no angle per child.
    pkCarousel->SetNumberOfFlowModeEntries(0);
    EXPECT_EQ(0.0f, pkCarousel->GetDegreesPerChild());
}

TEST_F(CarouselTest, DataPoolValueRotatesAndIsPassedOn)
{
    CGUICarousel* pkCarousel = Carousel(4);
    NoteObserver kObserver;
    pkCarousel->GetDataPoolConnector()->AddObserver(&kObserver);
    EXPECT_TRUE(pkCarousel->SetValue(CGUIValue(2)));
    EXPECT_EQ(2, pkCarousel->GetSelectedIndex());
    EXPECT_EQ(-180.0f, pkCarousel->GetTargetAngle());
    // The selection and then the value itself are reported.
    EXPECT_EQ(2, kObserver.Count());
    RunUntilRest(*pkCarousel, 40);
    EXPECT_NEAR(-180.0f, pkCarousel->GetRotationAngle(), 0.1f);

    // An index that names no child selects nothing.
    for (int iIndex : {4, -1})
    {
        EXPECT_TRUE(pkCarousel->SetValue(CGUIValue(iIndex)));
        EXPECT_EQ(2, pkCarousel->GetSelectedIndex());
        EXPECT_FALSE(pkCarousel->IsAnimating());
    }
    pkCarousel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

TEST_F(CarouselTest, RemovedChildGetsItsSizeBackAndTheSelectionStaysInRange)
{
    CGUICarousel* pkCarousel = Carousel(4);
    pkCarousel->SetTiltAngle(90.0f);
    pkCarousel->JumpToObject(pkCarousel->GetChild(3));
    CGUIObject* pkFront = pkCarousel->GetChild(3);
    EXPECT_NEAR(60.0f, pkFront->GetWidth(), 1e-3f);
    pkCarousel->RemoveObject(pkFront);
    EXPECT_EQ(40.0f, pkFront->GetWidth());
    EXPECT_EQ(20.0f, pkFront->GetHeight());
    EXPECT_EQ(nullptr, pkFront->GetParent());
    EXPECT_EQ(0, pkCarousel->GetSelectedIndex()) << "index 3 of three children is past the end";
    EXPECT_EQ(120.0f, pkCarousel->GetDegreesPerChild());
    EXPECT_TRUE(pkCarousel->GetChild(0)->IsFocussable());
    EXPECT_FALSE(pkCarousel->GetChild(1)->IsFocussable());
    delete pkFront;
    // A child deleted while in the ring leaves no record behind.
    delete pkCarousel->GetChild(1);
    EXPECT_EQ(2u, pkCarousel->GetNumberOfChildren());
    EXPECT_EQ(180.0f, pkCarousel->GetDegreesPerChild());
    float vW = 0.0f;
    float vH = 0.0f;
    EXPECT_TRUE(pkCarousel->GetOriginalSize(1, vW, vH));
    EXPECT_EQ(40.0f, vW);
}

// The carousel's own fields.
struct Fields
{
    int iSelected;
    float vTilt;
    bool bVertical;
};

void CarouselFields(zvtest::StreamBuilder& rkB, const Fields& rkFields, bool bWithVertical)
{
    rkB.Int("SelectedItemIndex", rkFields.iSelected).Bool("RotateByCursorKeys", true).Float("Radius", 80.0f);
    rkB.Float("TiltAngle", rkFields.vTilt).Int("NumberOfEntries", 6).Bool("FlowMode", false);
    rkB.Float("PerspectiveFactor", 0.25f);
    if (bWithVertical)
    {
        rkB.Bool("Vertical", rkFields.bVertical);
    }
}

void CompositeWithChildren(zvtest::StreamBuilder& rkB, int iChildren)
{
    rkB.ClassVersion(1);
    ObjectRecord(rkB, 10, 20, 300, 200, 7);
    rkB.CommentTag("Children").Int("ChildCount", iChildren);
    for (int i = 0; i < iChildren; ++i)
    {
        rkB.CommentTag("GUIObject").Int("ControlClassID", GUI_OBJECT);
        ObjectRecord(rkB, 0, 0, 50, 30, 100 + i);
        rkB.CommentTag("/GUIObject");
    }
    rkB.CommentTag("/Children");
}

TEST_F(CarouselTest, RecordOfEveryVersionIsRead)
{
    for (int iVersion = 2; iVersion <= 4; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        const Fields kFields = {2, 90.0f, true};
        ForBothForms(
            [&](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                if (iVersion >= 4)
                {
                    CompositeWithChildren(rkB, 4);
                    rkB.CommentTag("GUICarousel");
                    CarouselFields(rkB, kFields, true);
                    rkB.CommentTag("/GUICarousel");
                }
                else
                {
                    CarouselFields(rkB, kFields, iVersion == 3);
                    CompositeWithChildren(rkB, 4);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUICarousel* pkCarousel = new CGUICarousel();
                m_pkRoot->AddObject(pkCarousel);
                fnRead([pkCarousel] { pkCarousel->ReadFromStream(); });
                ASSERT_EQ(4u, pkCarousel->GetNumberOfChildren());
                EXPECT_EQ(80.0f, pkCarousel->GetRadius());
                EXPECT_NEAR(90.0f, pkCarousel->GetTiltAngle(), 1e-3f);
                EXPECT_EQ(0.25f, pkCarousel->GetPerspectiveFactor());
                EXPECT_EQ(6u, pkCarousel->GetNumberOfFlowModeEntries());
                EXPECT_TRUE(pkCarousel->IsRotateByCursorKeys());
                // A version 2 record has no orientation: the ring stays
                // horizontal.
                EXPECT_EQ(iVersion >= 3, pkCarousel->IsVertical());
                // The selected child stands at the front, scaled by 1.25.
                EXPECT_EQ(2, pkCarousel->GetSelectedIndex());
                EXPECT_EQ(-180.0f, pkCarousel->GetRotationAngle());
                EXPECT_EQ(pkCarousel->GetChild(2), *pkCarousel->GetDrawOrderList().GetEnd());
                EXPECT_NEAR(62.5f, pkCarousel->GetChild(2)->GetWidth(), 1e-3f);
                for (unsigned int i = 0; i < 4; ++i)
                {
                    EXPECT_EQ(i == 2, pkCarousel->GetChild(i)->IsFocussable()) << i;
                }
                delete pkCarousel;
            });
    }
}

TEST_F(CarouselTest, WrittenRecordHoldsUnscaledSizesAndReadsBack)
{
    CGUICarousel* pkSource = Carousel(3);
    pkSource->SetTiltAngle(60.0f);
    pkSource->SetVertical(true);
    pkSource->JumpToObject(pkSource->GetChild(1));
    ForBothForms(
        [pkSource](zvtest::StreamBuilder& rkB) {
            zvtest::BuilderWriter kWriter(rkB);
            pkSource->WriteToStream(false);
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            // The standard factory makes the class for its ID.
            OpenFactory kFactory;
            CGUICarousel* pkCarousel = dynamic_cast<CGUICarousel*>(kFactory.CreateControl(GUI_CAROUSEL));
            ASSERT_NE(nullptr, pkCarousel);
            fnRead([pkCarousel] { pkCarousel->ReadFromStream(); });
            ASSERT_EQ(3u, pkCarousel->GetNumberOfChildren());
            for (unsigned int i = 0; i < 3; ++i)
            {
                float vW = 0.0f;
                float vH = 0.0f;
                EXPECT_TRUE(pkCarousel->GetOriginalSize(i, vW, vH));
                // The record keeps corners: the size comes back within rounding.
                EXPECT_FLOAT_EQ(40.0f, vW) << i;
                EXPECT_FLOAT_EQ(20.0f, vH) << i;
                EXPECT_FLOAT_EQ(pkSource->GetChild(i)->GetWidth(), pkCarousel->GetChild(i)->GetWidth()) << i;
                EXPECT_NEAR(pkSource->GetChild(i)->GetRelYPos(), pkCarousel->GetChild(i)->GetRelYPos(), 1e-3f) << i;
            }
            EXPECT_EQ(1, pkCarousel->GetSelectedIndex());
            EXPECT_TRUE(pkCarousel->IsVertical());
            delete pkCarousel;
        });
    // Writing leaves the source arranged as before.
    EXPECT_NEAR(40.0f * (0.5f * std::sin(60.0f * 0.017453292f) + 1.0f), pkSource->GetChild(1)->GetWidth(), 1e-3f);

    // A version outside 2 to 4 is refused.
    for (int iVersion : {1, 5})
    {
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(iVersion);
        CGUICarousel kCarousel;
        EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&kCarousel] { kCarousel.ReadFromStream(); }),
                     CGUIStreamingException)
            << iVersion;
    }
}

} // namespace

namespace
{

// Writes a dialog with a carousel and a centre-focus container as seeds of the
// dialog fuzz target (first byte: bit 0 set for the binary form).
TEST_F(CarouselTest, DISABLED_WriteSeeds)
{
    CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
    CGUICarousel* pkCarousel = new CGUICarousel();
    pkDialog->AddObject(pkCarousel);
    pkCarousel->SetWidth(200.0f);
    pkCarousel->SetHeight(100.0f);
    for (int i = 0; i < 3; ++i)
    {
        new CGUIObject(pkCarousel, 0.0f, 0.0f, 40.0f, 20.0f);
    }
    pkCarousel->SetTiltAngle(45.0f);
    pkCarousel->SetNumberOfFlowModeEntries(4);
    CGUICenterFocusContainer* pkContainer = new CGUICenterFocusContainer();
    pkDialog->AddObject(pkContainer);
    pkContainer->SetWidth(100.0f);
    pkContainer->SetHeight(100.0f);
    new CGUIObject(pkContainer, 10.0f, 10.0f, 20.0f, 20.0f);
    for (const bool bBinary : {false, true})
    {
        std::unique_ptr<zvtest::StreamBuilder> pkBuilder;
        if (bBinary)
        {
            pkBuilder.reset(new zvtest::BinaryStreamBuilder());
        }
        else
        {
            pkBuilder.reset(new zvtest::XmlStreamBuilder());
        }
        pkBuilder->FileHeader("Dialog", 1);
        {
            zvtest::BuilderWriter kWriter(*pkBuilder);
            pkDialog->WriteToStream(true);
        }
        const std::vector<uint8_t> aBytes = pkBuilder->Bytes();
        std::string kPath = __FILE__;
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_carousel.bin" : "xml_carousel.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
    delete pkDialog;
}

} // namespace
