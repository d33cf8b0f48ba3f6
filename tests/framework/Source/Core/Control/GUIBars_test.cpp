// Bars, sliders and the progress bar: value changes and their reports, the
// animated approach, pointer handling, drawing and the records.
#include "ControlFixture.h"

#include "GUIBaseSlider.h"
#include "GUIProgressBar.h"
#include "GUISlider.h"
#include "GUITimer.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Bar and slider tests: every base slider takes its knob size from the global property set in
// SetUp, and Run moves the manual clock forward so timed callbacks such as animations and activity
// bars take their next step.
class BarTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // A knob of 20 gives a 220-pixel slider a track of 200 pixels (220 - 20). The track, knob
        // and click numbers below all rest on that.
        Properties().SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(20));
    }
    void Run(unsigned int uiMs)
    {
        // The clock is moved first so that Process sees the new time and runs whatever became due
        // within uiMs.
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    CGUIBaseSlider* Slider(int iValue, int iMin, int iMax, unsigned int uiStep,
                           CGUIRange::Base_t eBase = CGUIRange::BASE_AT_MINIMUM,
                           CGUICommonEnums::Orientation_t eOrientation = CGUICommonEnums::OR_HORIZONTAL)
    {
        // Every helper slider sits at (100, 50) with size 220 x 40 as a child of the root, so
        // absolute x = 100 + 10 (half a knob) + track position.
        return new CGUIBaseSlider(m_pkRoot, 100, 50, 220, 40, iValue, iMin, iMax, uiStep, eBase, eOrientation);
    }
};

TEST_F(BarTest, IncreaseAndDecreaseMoveByAStepAndNeverConsumeTheKey)
{
    CGUIBaseSlider* pkBar = Slider(95, 5, 100, 10);
    EXPECT_EQ(95, pkBar->GetRange().GetValue());
    // From 95 a step of 10 would reach 105, past the maximum of 100, so the value stays. Increase
    // and Decrease return false even when they move the value, which leaves the key free for other
    // handlers.
    EXPECT_FALSE(pkBar->Increase());
    EXPECT_EQ(95, pkBar->GetRange().GetValue()) << "no step past the maximum";
    CGUIBaseSlider* pkOther = Slider(90, 0, 100, 10);
    EXPECT_FALSE(pkOther->Increase());
    EXPECT_EQ(100, pkOther->GetRange().GetValue());
    EXPECT_FALSE(pkOther->Decrease());
    EXPECT_EQ(90, pkOther->GetRange().GetValue());
}

TEST_F(BarTest, OnlyARealChangeIsReportedAndInvalidated)
{
    CGUIBaseSlider* pkBar = Slider(10, 0, 100, 1);
    NoteObserver kValues;
    pkBar->AddValueObserver(&kValues);
    // Settle clears the recorded calls and brings invalidation up to date, so only invalidations
    // caused by SetValue are seen below.
    Settle();
    // Setting the value it already holds must neither notify nor invalidate.
    pkBar->SetValue(CGUIValue(10));
    EXPECT_EQ(0, kValues.Count());
    EXPECT_TRUE(m_pkGfx->GetInvalidatedRectList().IsEmpty());
    pkBar->SetValue(CGUIValue(11));
    EXPECT_EQ(1, kValues.Count());
    EXPECT_EQ(11, kValues.LastValue().ToInt());
    EXPECT_FALSE(m_pkGfx->GetInvalidatedRectList().IsEmpty());
    pkBar->RemoveValueObserver(&kValues);
}

// A step given as a part of the range: the value moves onto the new grid and
// the bar reports it; a part too small for one value unit still steps by one.
TEST_F(BarTest, StepSizeGivenAsAPartOfTheRange)
{
    // Each case sets the step in one way on a fresh 0..200 bar holding 130, then gives the
    // expected step and value. For example, 25 percent of 200 gives a step of 50 and 130 lands on
    // 100; a level of 0.1 gives 20 and 130 lands on 120.
    const struct
    {
        const char* pcName;
        void (*pfSet)(CGUIAbstractBar&);
        unsigned int uiStep;
        int iValue;
    } akCases[] = {
        {"25 percent", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevelPercentage(25); }, 50, 100},
        {"above 100 percent counts as 100", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevelPercentage(150); },
         200, 0},
        {"0 percent", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevelPercentage(0); }, 1, 130},
        {"level 0.1", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevel(0.1f); }, 20, 120},
        {"level above 1", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevel(4.0f); }, 200, 0},
        {"negative level", [](CGUIAbstractBar& rkBar) { rkBar.SetStepSizeLevel(-0.5f); }, 1, 130},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIBaseSlider* pkBar = Slider(130, 0, 200, 1);
        NoteObserver kValues;
        pkBar->AddValueObserver(&kValues);
        // The percentage 150 and the level 4.0 give a step of the whole range (200), which puts
        // 130 at 0. A percentage of 0 and a negative level give the smallest step, 1, which leaves
        // 130 unchanged.
        rkCase.pfSet(*pkBar);
        EXPECT_EQ(rkCase.uiStep, pkBar->GetRange().GetStepSize());
        EXPECT_EQ(rkCase.iValue, pkBar->GetRange().GetValue());
        // Exactly one report when the step change moved the value, none when it did not.
        EXPECT_EQ((rkCase.iValue != 130) ? 1 : 0, kValues.Count());
        pkBar->RemoveValueObserver(&kValues);
    }
}

TEST_F(BarTest, AnimatedApproachStepsToTheTargetAndStops)
{
    // pcVisited lists the value after each 30 ms Run until IsAnimating turns false.
    struct Case
    {
        int iTarget;
        unsigned int uiSpeed;
        unsigned int uiStep;
        const char* pcVisited;
    };
    // In the first case a speed of 3 with step 1 moves 0 to 3, 6, then 7. In the second a speed of
    // 1 with step 5 still moves a whole step per tick.
    const Case akCases[] = {
        {7, 3, 1, "3 6 7"},
        // The call that reaches the target is followed by the one that ends.
        {20, 1, 5, "5 10 15 20 20"},
        // A target outside the range is clamped: the approach ends at the end.
        {250, 40, 1, "40 80 100"},
        {-30, 40, 1, "0"},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIBaseSlider* pkBar = Slider(0, 0, 100, rkCase.uiStep);
        pkBar->SetAnimationSpeed(rkCase.uiSpeed);
        pkBar->AnimateToValue(rkCase.iTarget);
        std::string kVisited;
        // The limit of 20 ticks keeps the loop finite if the approach never stops, and the final
        // EXPECT_FALSE then reports it.
        for (int i = 0; (i < 20) && pkBar->IsAnimating(); ++i)
        {
            Run(30);
            kVisited += (kVisited.empty() ? "" : " ") + std::to_string(pkBar->GetRange().GetValue());
        }
        EXPECT_EQ(rkCase.pcVisited, kVisited) << rkCase.iTarget;
        EXPECT_FALSE(pkBar->IsAnimating()) << rkCase.iTarget;
        // Each bar is deleted so it cannot keep animating on the shared timer while the next case
        // runs.
        delete pkBar;
    }
}

TEST_F(BarTest, AnApproachTheRangeCannotFinishEndsWhereItStands)
{
    CGUIBaseSlider* pkBar = Slider(0, 0, 100, 1);
    pkBar->AnimateToValue(90);
    Run(30);
    // After one tick the value has moved by the default speed, here 1.
    EXPECT_EQ(1, pkBar->GetRange().GetValue());
    // The range shrinks under the running approach: its target is now out of
    // reach and the approach stops at the end instead of calling for ever.
    pkBar->SetRange(0, 5);
    for (int i = 0; i < 10; ++i)
    {
        Run(30);
    }
    EXPECT_EQ(5, pkBar->GetRange().GetValue());
    EXPECT_FALSE(pkBar->IsAnimating());
}

// Value 25 of 0..100 on a 200-pixel track puts the knob at 50 relative. Its top is (40 - 20) / 2 =
// 10. With the base at the maximum it sits at 200 - 50 = 150.
TEST_F(BarTest, TrackAndKnobFollowTheValueAndTheBase)
{
    // 220 wide, knob 20: the track runs from 0 to 200.
    CGUIBaseSlider* pkBar = Slider(25, 0, 100, 1);
    EXPECT_EQ(0.0f, pkBar->GetSliderMinPos());
    EXPECT_EQ(200.0f, pkBar->GetSliderMaxPos());
    EXPECT_EQ(50.0f, pkBar->CalculateKnobRect().GetX1());
    EXPECT_EQ(10.0f, pkBar->CalculateKnobRect().GetY1());
    pkBar->SetBase(CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(150.0f, pkBar->CalculateKnobRect().GetX1()) << "the maximum at the left end";

    CGUIBaseSlider* pkVertical =
        new CGUIBaseSlider(m_pkRoot, 0, 0, 40, 120, 0, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM,
                           CGUICommonEnums::OR_VERTICAL);
    EXPECT_EQ(0.0f, pkVertical->CalculateKnobRect().GetY1()) << "the minimum at the top";

    // A track distance beyond half the free length swaps the ends.
    pkBar->SetSliderTrackDistance(150.0f);
    EXPECT_EQ(50.0f, pkBar->GetSliderMinPos());
    EXPECT_EQ(150.0f, pkBar->GetSliderMaxPos());
}

TEST_F(BarTest, BaseSliderDrawsTrackTicksAndKnob)
{
    CGUIBaseSlider* pkBar = Slider(50, 0, 100, 1);
    // The track line runs at y 50 + 20 = 70 from 100 + 10 to 100 + 210, with ticks 5 pixels above
    // and below each end. The knob for 50 spans 200..220. The inner ellipse, in the default
    // colour, is inset by 2 pixels.
    const Lines kCalls = {"Color FF2F2F2F",          "Line 110 70 310 70",        "Line 110 65 110 75",
                          "Line 310 65 310 75",      "Ellipse 200 60 220 80 1",   "Color FF101010",
                          "Ellipse 202 62 218 78 1"};
    EXPECT_EQ(kCalls, Draw(*pkBar));
    EXPECT_EQ(202.0f, pkBar->GetKnobAbsRect().GetX1()) << "the hit rectangle stays shrunk";
}

TEST_F(BarTest, ClicksJumpOrScrollAndDragsKeepTheGrip)
{
    CGUIBaseSlider* pkBar = Slider(50, 0, 100, 1);
    Draw(*pkBar);
    // Jump: the click at x 160 is 50 pixels into the track: value 25.
    EXPECT_TRUE(pkBar->DoClick(160, 70));
    EXPECT_EQ(25, pkBar->GetRange().GetValue());

    pkBar->SetSliderMode(CGUIBaseSlider::SM_SCROLLTOCLICK);
    Draw(*pkBar);
    // In scroll mode a click on the knob (now at 25, hit rectangle 152..168) changes nothing but
    // is still consumed.
    EXPECT_TRUE(pkBar->DoClick(160, 70)) << "on the knob: no change";
    EXPECT_EQ(25, pkBar->GetRange().GetValue());
    // A click at 350 lies right of the knob and moves the value up by 40, from 25 to 65. The click
    // at 120 then moves it down by 40, back to 25.
    EXPECT_TRUE(pkBar->DoClick(350, 70));
    EXPECT_EQ(65, pkBar->GetRange().GetValue());
    EXPECT_TRUE(pkBar->DoClick(120, 70));
    EXPECT_EQ(25, pkBar->GetRange().GetValue());

    // A drag that starts on the knob keeps its grip, measured from the
    // shrunk hit rectangle (152 .. 168): 2 pixels right of the centre.
    Draw(*pkBar);
    // A button down at 164 lands inside the hit rectangle 152..168, so the drag takes hold of the
    // knob.
    EXPECT_TRUE(pkBar->DoButtonDown(164, 70));
    // Moving the pointer to 204 leaves the knob's centre at about 202, that is 92 pixels into the
    // track: 92 / 200 of 100 is 46.
    EXPECT_TRUE(pkBar->DoDrag(40, 0, 204, 70));
    EXPECT_EQ(46, pkBar->GetRange().GetValue());
    EXPECT_FALSE(pkBar->DoClick(204, 70)) << "no click action during a drag";
    EXPECT_TRUE(pkBar->DoDragEnd(204, 70));
    // The second DragEnd returns false because the drag has already ended.
    EXPECT_FALSE(pkBar->DoDragEnd(204, 70));
    // In scroll mode a drag that did not start on the knob does nothing.
    EXPECT_FALSE(pkBar->DoButtonDown(300, 70));
    EXPECT_FALSE(pkBar->DoDrag(10, 0, 310, 70));
    pkBar->DoDragEnd(310, 70);

    pkBar->SetSliderMode(CGUIBaseSlider::SM_NONE);
    // With no slider mode a click is not consumed, and a warning is logged.
    EXPECT_FALSE(pkBar->DoClick(160, 70));
    EXPECT_TRUE(m_kLog.Contains("WARNING: invalid state\n")) << m_kLog.All();
}

// A drag dropped when input comes back on (its release came while input was
// off) ends there: the slider is not left dragging, so the next tap jumps.
TEST_F(BarTest, ADragDroppedWhenInputComesBackOnLeavesTheSliderReadyForTaps)
{
    CGUIBaseSlider* pkBar = Slider(50, 0, 100, 1);
    Draw(*pkBar);
    // The left button counts as held for every event except the release, so the move between down
    // and up acts as a drag.
    auto Mouse = [this](EventType_t eType, int iX, int iY) {
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    };
    const CGUIRect& rkKnob = pkBar->GetKnobAbsRect();
    // Pressing at the knob centre starts a drag that keeps its grip.
    const int iKnobX = static_cast<int>((rkKnob.GetX1() + rkKnob.GetX2()) * 0.5f);
    Mouse(ET_LBUTTONDOWN, iKnobX, 70);
    Mouse(ET_MOUSEMOVE, iKnobX + 50, 70);
    ASSERT_GT(pkBar->GetRange().GetValue(), 50) << "the knob follows the drag";
    // With event handling off, the release never reaches the slider.
    Handler().SetDisableEventHandling(true);
    Mouse(ET_LBUTTONUP, iKnobX + 50, 70);
    Handler().SetDisableEventHandling(false);

    Draw(*pkBar);
    // The tap at 160 is 50 pixels into the track, so a jump gives 25. A slider still dragging
    // would not take it as a click.
    Mouse(ET_LBUTTONDOWN, 160, 70);
    Mouse(ET_LBUTTONUP, 160, 70);
    EXPECT_EQ(25, pkBar->GetRange().GetValue());
}

TEST_F(BarTest, ImageSliderDrawsBackgroundAndStateKnob)
{
    // The images are registered with the recording wrapper by size; 1 is 50 x 8 and the knob
    // images are 24 x 30.
    const ImageResource_t eBackground = static_cast<ImageResource_t>(1);
    const ImageResource_t eKnob = static_cast<ImageResource_t>(2);
    const ImageResource_t eKnobPressed = static_cast<ImageResource_t>(3);
    m_pkGfx->AddImage(eBackground, 50, 8);
    m_pkGfx->AddImage(eKnob, 24, 30);
    m_pkGfx->AddImage(eKnobPressed, 24, 30);
    CGUISlider* pkSlider = new CGUISlider(m_pkRoot, 100, 50, 224, 40, 0, 0, 100, 1, CGUIRange::BASE_AT_MINIMUM,
                                          CGUICommonEnums::OR_HORIZONTAL);
    pkSlider->SetImages(eBackground, eKnob, DUMMY_IMAGE, eKnobPressed, DUMMY_IMAGE);
    // The knob size comes from the knob image width (24), so a 224-wide slider again has a
    // 200-pixel track.
    EXPECT_EQ(24.0f, pkSlider->GetKnobSizeHorizontal());
    EXPECT_EQ(200.0f, pkSlider->GetSliderMaxPos());
    pkSlider->SetBackgroundMargin(2.0f);
    // With a margin of 2 the background starts at x 102, is 224 - 4 = 220 wide, and is centred
    // vertically: 50 + (40 - 8) / 2 = 66. The knob for value 0 spans 100..124 horizontally and
    // 55..85 vertically, which is 30 high and centred in 40.
    EXPECT_EQ((Lines{"Blit 1 0 0 50 8 102 66 220 8 255", "NinePatch 2 100 55 124 85 0 0 0 0 255"}),
              Draw(*pkSlider));
    Handler().SetPressedObject(pkSlider, true);
    pkSlider->SetStretchImages(true);
    // When stretched, the background and the knob fill the full height 50..90. While pressed, knob
    // image 3 is drawn.
    EXPECT_EQ((Lines{"NinePatch 1 102 50 322 90 0 0 0 0 255", "NinePatch 3 100 50 124 90 0 0 0 0 255"}),
              Draw(*pkSlider));
    Handler().SetHighlightedObject(pkSlider);
    Handler().SetPressedObject(nullptr, true);
    // The highlighted knob image is DUMMY_IMAGE, which ControlGfx skips, so only the background is
    // recorded.
    EXPECT_EQ(1u, Draw(*pkSlider).size()) << "no highlighted knob image: only the background";
}

TEST_F(BarTest, ProgressBarFillsFromItsBase)
{
    CGUIProgressBar* pkBar = new CGUIProgressBar();
    m_pkRoot->AddObject(pkBar);
    pkBar->SetRelXPos(10);
    pkBar->SetRelYPos(20);
    pkBar->SetWidth(100);
    pkBar->SetHeight(10);
    EXPECT_EQ(100.0f, pkBar->GetBarWidth()) << "the bar follows the control's size";
    pkBar->SetWidth(80);
    EXPECT_EQ(80.0f, pkBar->GetBarWidth());
    pkBar->SetValue(CGUIValue(50));
    // The fill of value 50 on an 80-wide bar at x 10 covers 10..50. Drawing is clipped to the bar,
    // and the clip goes back to the whole screen afterwards.
    EXPECT_EQ((Lines{"Clip 10 20 90 30", "Color FF1177FF", "FilledRect 10 20 50 30", "Clip 0 0 800 480"}),
              Draw(*pkBar));
    pkBar->SetBase(CGUIRange::BASE_AT_MAXIMUM);
    // With the base at the maximum the same value fills from the right end: 90 - 40 = 50.
    EXPECT_EQ("FilledRect 50 20 90 30", Only(Draw(*pkBar), "FilledRect")[0]) << "the right half";
    EXPECT_FALSE(pkBar->IsFocussable());
    EXPECT_FALSE(pkBar->IsHighlightable());
}

// The full range size is the bar's length along its orientation; the other
// side keeps its size, and half the range fills half the new length.
TEST_F(BarTest, FullRangeSizeIsTheBarsLengthAlongItsOrientation)
{
    struct Case
    {
        bool bVertical;
        float vBefore;
        float vBarWidth;
        float vBarHeight;
        const char* pcFilling;
    };
    // Horizontal: the full range size is the width (100); setting it to 60 gives a 60 x 40 bar,
    // half filled to 30. Vertical: it is the height (40); 60 gives a 100 x 60 bar filled to height
    // 30.
    const Case akCases[] = {
        {false, 100.0f, 60.0f, 40.0f, "FilledRect 0 0 30 40"},
        {true, 40.0f, 100.0f, 60.0f, "FilledRect 0 0 100 30"},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIProgressBar* pkBar = new CGUIProgressBar();
        m_pkRoot->AddObject(pkBar);
        pkBar->SetWidth(100);
        pkBar->SetHeight(40);
        pkBar->SetValue(CGUIValue(50));
        pkBar->SetVertical(rkCase.bVertical);
        EXPECT_EQ(rkCase.vBefore, pkBar->GetFullRangeSize()) << rkCase.bVertical;
        pkBar->SetFullRangeSize(60);
        EXPECT_EQ(60.0f, pkBar->GetFullRangeSize()) << rkCase.bVertical;
        EXPECT_EQ(rkCase.vBarWidth, pkBar->GetBarWidth()) << rkCase.bVertical;
        EXPECT_EQ(rkCase.vBarHeight, pkBar->GetBarHeight()) << rkCase.bVertical;
        EXPECT_EQ(Lines{rkCase.pcFilling}, Only(Draw(*pkBar), "FilledRect")) << rkCase.bVertical;
        delete pkBar;
    }
}

TEST_F(BarTest, ActivityBarLoopsAsItsModeSays)
{
    struct Case
    {
        CGUIProgressBar::LoopMode_t eMode;
        const char* pcValues;
    };
    // With step 10 each 30 ms tick advances the activity bar by one step. Loop mode wraps from 90
    // straight to 0, fill up shows 100 before 0, and revert loop turns back down after 100.
    const Case akCases[] = {
        {CGUIProgressBar::LM_LOOP_MODE, "10 20 30 40 50 60 70 80 90 0 10 20"},
        {CGUIProgressBar::LM_FILL_UP, "10 20 30 40 50 60 70 80 90 100 0 10"},
        {CGUIProgressBar::LM_REVERTLOOP_MODE, "10 20 30 40 50 60 70 80 90 100 90 80"},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIProgressBar* pkBar = new CGUIProgressBar();
        m_pkRoot->AddObject(pkBar);
        pkBar->SetStepSize(10);
        pkBar->SetLoopMode(rkCase.eMode);
        pkBar->SetTypeOfProgressBar(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY);
        std::string kValues;
        for (int i = 0; i < 12; ++i)
        {
            Run(30);
            kValues += (i == 0 ? "" : " ") + std::to_string(pkBar->GetRange().GetValue());
        }
        EXPECT_EQ(rkCase.pcValues, kValues) << static_cast<int>(rkCase.eMode);
        delete pkBar;
    }
}

TEST_F(BarTest, TiledFillingWithAnImageWithoutWidthDrawsNothing)
{
    const ImageResource_t eFlat = static_cast<ImageResource_t>(1);
    // An image with width 0 is registered to check that tiled filling draws no blit at all.
    m_pkGfx->AddImage(eFlat, 0, 8);
    CGUIProgressBar* pkBar = new CGUIProgressBar();
    m_pkRoot->AddObject(pkBar);
    pkBar->SetWidth(100);
    pkBar->SetHeight(10);
    pkBar->SetImages(eFlat, DUMMY_IMAGE);
    pkBar->SetLoopMode(CGUIProgressBar::LM_FILL_UP_TILE);
    pkBar->SetValue(CGUIValue(50));
    EXPECT_TRUE(Only(Draw(*pkBar), "Blit").empty());
}

TEST_F(BarTest, SliderAndProgressBarRecordsAreRead)
{
    // Bar writes the shared object and abstract-bar parts of the record; each ForBothForms call
    // reads the full record once from XML and once from binary.
    auto Bar = [](zvtest::StreamBuilder& rkB) {
        rkB.ClassVersion(4);
        ObjectRecord(rkB, 1, 2, 220, 40, 31);
        rkB.CommentTag("GUIAbstractBar").ClassVersion(1).Int("Base", 0).Bool("ExtremeLevelsAreAlwaysValid", false);
        rkB.Int("MinValue", 0).Int("MaxValue", 100).Int("StepSize", 5).Int("Value", 42);
        rkB.Int("AnimationSpeed", 3).Int("AnimationInterval", 40).CommentTag("/GUIAbstractBar");
    };
    ForBothForms(
        [&](zvtest::StreamBuilder& rkB) {
            // The two version numbers precede the shared part that Bar writes.
            rkB.ClassVersion(4).ClassVersion(5);
            Bar(rkB);
            rkB.CommentTag("GUIBaseSlider").UInt("Orientation", 1).Float("MinPos", 3).Float("MaxPos", 170);
            rkB.Float("TrackDistance", 3).UInt("ScrollMode", 2).Int("ScrollDistance", 7);
            rkB.CommentTag("/GUIBaseSlider");
            rkB.CommentTag("GUISlider").Int("ImageIDBackground", 1).Int("ImageIDKnobNormal", 2);
            rkB.Int("ImageIDKnobHighlighted", 0).Int("ImageIDKnobPressed", 0).Int("ImageIDKnobGrayedOut", 0);
            rkB.Float("BackgroundMargin", 1).Bool("Stretch", true);
            NinePatch(rkB, 1, 1, 1, 1);
            rkB.CommentTag("/GUISlider");
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUISlider kSlider;
            fnRead([&kSlider] { kSlider.ReadFromStream(); });
            // The value 42 read with step 5 comes back as 40.
            EXPECT_EQ(40, kSlider.GetRange().GetValue()) << "rounded onto the step grid";
            EXPECT_EQ(3u, kSlider.GetAnimationSpeed());
            EXPECT_EQ(40u, kSlider.GetAnimationInterval());
            // Orientation 1 reads as vertical and ScrollMode 2 as scroll-to-click; the ID 31 comes
            // from ObjectRecord.
            EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, kSlider.GetOrientation());
            EXPECT_EQ(CGUIBaseSlider::SM_SCROLLTOCLICK, kSlider.GetSliderMode());
            EXPECT_EQ(7, kSlider.GetScrollDistance());
            EXPECT_TRUE(kSlider.GetStretchImages());
            EXPECT_EQ(31, kSlider.GetID());
        });
    ForBothForms(
        [&](zvtest::StreamBuilder& rkB) {
            rkB.ClassVersion(7);
            Bar(rkB);
            rkB.CommentTag("GUIProgressBar").UInt("Orientation", 1).Float("BarX", 2).Float("BarY", 3);
            rkB.Float("BarWidth", 50).Float("BarHeight", 6).Int("ProgressBarType", 1).Int("LoopMode", 0);
            rkB.Int("ImageBackground", 0).Int("ImageForeground", 0);
            NinePatch(rkB, 0, 0, 0, 0);
            rkB.Color("ForegroundColor", 0xFF00FF00u).CommentTag("/GUIProgressBar");
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIProgressBar kBar;
            fnRead([&kBar] { kBar.ReadFromStream(); });
            EXPECT_TRUE(kBar.IsVertical());
            EXPECT_EQ(50.0f, kBar.GetBarWidth());
            EXPECT_EQ(CGUIProgressBar::LM_LOOP_MODE, kBar.GetLoopMode());
            EXPECT_EQ(CGUIProgressBar::PBT_PROGRESSBAR_TYPE_ACTIVITY, kBar.GetTypeOfProgressBar());
            EXPECT_TRUE(kBar.IsAnimating()) << "an activity bar runs after reading";
            EXPECT_EQ(0xFF00FF00u, kBar.GetForegroundColor());
        });
}

} // namespace
