// Radial progress bar and radial slider: the rings they ask for, the value of
// a touched angle, the knob's place and their records.
#include "ControlFixture.h"

#include "GUIControlClassID.h"
#include "GUIDataPool.h"
#include "GUIRadialProgressBar.h"
#include "GUIRadialSlider.h"
#include "GUIStreamingException.h"
#include "WholeRecordLoader.h"
#include "XmlTextWriter.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Fixture for both radial controls. Make builds either bar type with one geometry, so every case
// shares one centre, one radius and one arc. The caller owns the returned bar and deletes it, and
// the loops below build a fresh bar for each case so that no setting carries over into the next
// case.
class RadialTest : public ControlTest
{
protected:
    // 100 x 100 at (100, 100): the centre is (150, 150).
    template <typename Bar>
    Bar* Make()
    {
        Bar* pkBar = new Bar();
        m_pkRoot->AddObject(pkBar);
        pkBar->SetRelXPos(100.0f);
        pkBar->SetRelYPos(100.0f);
        pkBar->SetWidth(100.0f);
        pkBar->SetHeight(100.0f);
        // Start 225 and end -45 span 270 degrees through 90, which the tests call 12 o'clock, and
        // leave a 90-degree gap at the bottom. With the base at the minimum, a filled part at
        // level L ends at 225 - 270 * L.
        pkBar->SetStartAngle(225.0f);
        pkBar->SetEndAngle(-45.0f);
        // On a radius of 50, a bar width of 10 puts the middle of the ring 45 from the centre, and
        // that is where the knob is placed.
        pkBar->SetBarWidth(10.0f);
        Settle();
        return pkBar;
    }
};

TEST_F(RadialTest, ProgressBarFillsFromTheEndOfItsBase)
{
    struct Case
    {
        CGUIRange::Base_t eBase;
        bool bArcs;
        int iMin;
        int iMax;
        int iValue;
        Lines kCalls;
    };
    // Worked: value 50 of 0..100 is level 0.5, so the fill ends at 225 - 135 = 90. With the base
    // at the maximum the fill runs from -45 up to the same 90. Value 25 drawn as arcs ends at 225
    // - 67.5 = 157.5.
    const Case akCases[] = {
        // Start above end: the filling grows clockwise from 225 to 12 o'clock.
        {CGUIRange::BASE_AT_MINIMUM, false, 0, 100, 50,
         {"Color FF888888", "Ring 100 100 200 200 10 225 -45 0 1", "Color FFFF0000",
          "Ring 100 100 200 200 10 225 90 0 1"}},
        {CGUIRange::BASE_AT_MAXIMUM, false, 0, 100, 50,
         {"Color FF888888", "Ring 100 100 200 200 10 225 -45 0 1", "Color FFFF0000",
          "Ring 100 100 200 200 10 -45 90 0 1"}},
        {CGUIRange::BASE_AT_MINIMUM, true, 0, 100, 25,
         {"Color FF888888", "Arc 100 100 200 200 225 -45 0 1", "Color FFFF0000", "Arc 100 100 200 200 225 157.5 0 1"}},
        // The level is measured from the minimum.
        {CGUIRange::BASE_AT_MINIMUM, false, 100, 200, 150,
         {"Color FF888888", "Ring 100 100 200 200 10 225 -45 0 1", "Color FFFF0000",
          "Ring 100 100 200 200 10 225 90 0 1"}},
        // A range of one value has level 0.
        {CGUIRange::BASE_AT_MINIMUM, false, 7, 7, 7,
         {"Color FF888888", "Ring 100 100 200 200 10 225 -45 0 1", "Color FFFF0000",
          "Ring 100 100 200 200 10 225 225 0 1"}},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIRadialProgressBar* pkBar = Make<CGUIRadialProgressBar>();
        pkBar->SetUseArcs(rkCase.bArcs);
        pkBar->SetRange(rkCase.iMin, rkCase.iMax);
        pkBar->SetValue(CGUIValue(rkCase.iValue));
        // The base is set last, after the value, and the expected fill already reflects it.
        pkBar->SetBase(rkCase.eBase);
        // Draw returns the recorded calls. The full unfilled ring comes first in grey, then the
        // filled part in red. The case's value labels any failure.
        EXPECT_EQ(rkCase.kCalls, Draw(*pkBar)) << rkCase.iValue;
        delete pkBar;
    }
}

TEST_F(RadialTest, ProgressBarStepsAndIsNeitherFocussableNorHighlightable)
{
    CGUIRadialProgressBar* pkBar = Make<CGUIRadialProgressBar>();
    EXPECT_FALSE(pkBar->IsFocussable());
    EXPECT_FALSE(pkBar->IsHighlightable());
    EXPECT_EQ(0, pkBar->GetRange().GetMinValue());
    EXPECT_EQ(100, pkBar->GetRange().GetMaxValue());
    // With step 30 over 0..100 the values on the grid are 0, 30, 60 and 90. A fourth Increase
    // would reach 120, which the range brings back to 90, and Increase still reports the event as
    // taken.
    pkBar->SetStepSize(30);
    EXPECT_TRUE(pkBar->Increase()) << "the event is taken";
    EXPECT_TRUE(pkBar->Increase());
    EXPECT_EQ(60, pkBar->GetRange().GetValue());
    EXPECT_TRUE(pkBar->Increase());
    EXPECT_TRUE(pkBar->Increase());
    EXPECT_EQ(90, pkBar->GetRange().GetValue()) << "clamped by the range onto its grid";
    EXPECT_TRUE(pkBar->Decrease());
    EXPECT_EQ(60, pkBar->GetRange().GetValue());
}

TEST_F(RadialTest, ATouchPicksTheValueOfItsAngle)
{
    struct Case
    {
        const char* pcWhere;
        float vX;
        float vY;
        int iMin;
        int iMax;
        CGUIRange::Base_t eBase;
        float vAngle;
        int iValue;
    };
    // The current angle is measured counter-clockwise from the end angle -45. So 12 o'clock (90
    // degrees) gives 135, 3 o'clock gives 45 and 6 o'clock gives 315. The value is the share of
    // the arc between that angle and the start. At 3 o'clock, (270 - 45) / 270 = 0.833 of 0..100
    // reads as 83, while the same touch gives 84 with the base at the maximum.
    const Case akCases[] = {
        {"12 o'clock", 150, 110, 0, 100, CGUIRange::BASE_AT_MINIMUM, 135.0f, 50},
        // In the gap, nearer the end angle.
        {"5 o'clock", 150 + 20, 150 + 34.641016f, 0, 100, CGUIRange::BASE_AT_MINIMUM, 345.0f, 100},
        // The middle of the gap goes to the start angle.
        {"6 o'clock", 150, 190, 0, 100, CGUIRange::BASE_AT_MINIMUM, 315.0f, 0},
        {"3 o'clock", 190, 150, 0, 100, CGUIRange::BASE_AT_MINIMUM, 45.0f, 83},
        {"3 o'clock, base at maximum", 190, 150, 0, 100, CGUIRange::BASE_AT_MAXIMUM, 45.0f, 84},
        // The touched share of the arc maps onto the range through its level.
        {"12 o'clock over 10 to 20", 150, 110, 10, 20, CGUIRange::BASE_AT_MINIMUM, 135.0f, 15},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIRadialSlider* pkSlider = Make<CGUIRadialSlider>();
        pkSlider->SetRange(rkCase.iMin, rkCase.iMax);
        pkSlider->SetBase(rkCase.eBase);
        NoteObserver kValues;
        pkSlider->AddValueObserver(&kValues);
        EXPECT_TRUE(pkSlider->DoClick(rkCase.vX, rkCase.vY)) << rkCase.pcWhere;
        EXPECT_NEAR(rkCase.vAngle, pkSlider->GetCurrentAngle(), 1e-3f) << rkCase.pcWhere;
        EXPECT_EQ(rkCase.iValue, pkSlider->GetRange().GetValue()) << rkCase.pcWhere;
        // At 6 o'clock the value stays at the minimum it already held, so no report is checked
        // there. Every other case must have sent its new value to the observer.
        if (rkCase.iValue != rkCase.iMin)
        {
            EXPECT_EQ(rkCase.iValue, kValues.LastValue().ToInt()) << rkCase.pcWhere;
        }
        pkSlider->RemoveValueObserver(&kValues);
        delete pkSlider;
    }
}

TEST_F(RadialTest, DraggingFollowsThePointerAndTheEndOfTheDragClearsTheMovingPart)
{
    CGUIRadialSlider* pkSlider = Make<CGUIRadialSlider>();
    // The press at 12 o'clock sets 50 at once. The drag's last two arguments then place the
    // pointer at 3 o'clock, which gives 83.
    EXPECT_TRUE(pkSlider->DoButtonDown(150, 110));
    EXPECT_EQ(50, pkSlider->GetRange().GetValue());
    EXPECT_TRUE(pkSlider->DoDrag(40, 40, 190, 150));
    EXPECT_EQ(83, pkSlider->GetRange().GetValue());
    EXPECT_TRUE(pkSlider->DoDragEnd(110, 150));
    // 9 o'clock: 225 from the end angle, a sixth of the arc from the start.
    EXPECT_EQ(16, pkSlider->GetRange().GetValue());
    // Once the drag ends, no part is left moving.
    EXPECT_EQ(CGUIRadialSlider::MP_NONE, pkSlider->GetMovingPart());

    // A ring without an arc gives no value and no division by zero.
    pkSlider->SetEndAngle(225.0f);
    // With the end angle equal to the start, the arc is 0 degrees. The click is still taken, but
    // the value stays at 16.
    EXPECT_TRUE(pkSlider->DoClick(150, 110));
    EXPECT_EQ(16, pkSlider->GetRange().GetValue());
}

TEST_F(RadialTest, TheDataPoolSetsTheValueAndATouchIsReportedToIt)
{
    CGUIRadialSlider* pkSlider = Make<CGUIRadialSlider>();
    CGUIDataPool::Init();
    // Two resources make entry 1 valid. Init here and DeInit at the end keep pool state out of
    // other tests.
    ASSERT_TRUE(CGUIDataPool::SetNOFDataPoolResources(2));
    const DataPoolResource_t eEntry = static_cast<DataPoolResource_t>(1);
    CGUIDataPool::Register(eEntry, pkSlider);
    CGUIDataPool::Set(eEntry, CGUIValue(25));
    // The value from Set reaches the slider only once ProcessNotifications runs.
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(25, pkSlider->GetRange().GetValue());
    pkSlider->SetFilledColor(0xFF00FF00u);
    // The filled ring is the second Ring call. A value of 25 of 0..100 ends it at 225 - 67.5 =
    // 157.5.
    EXPECT_EQ("Ring 100 100 200 200 10 225 157.5 0 1", Only(Draw(*pkSlider), "Ring")[1]);
    pkSlider->DoClick(150, 110);
    // The click at 12 o'clock sends 50 back to the pool, where it can be read after the next
    // ProcessNotifications.
    CGUIDataPool::ProcessNotifications();
    CGUIValue kValue;
    CGUIDataPool::Get(eEntry, kValue);
    EXPECT_EQ(50, kValue.ToInt());
    CGUIDataPool::DeInit();
}

TEST_F(RadialTest, TheKnobSitsOnTheMovingEndOfTheFilledRing)
{
    const ImageResource_t eKnob = static_cast<ImageResource_t>(3);
    m_pkGfx->AddImage(eKnob, 20, 20);
    CGUIRadialSlider* pkSlider = Make<CGUIRadialSlider>();
    pkSlider->SetKnobImage(eKnob);
    pkSlider->SetFilledColor(0xFF00FF00u);
    // Worked: value 50 puts the moving end at 90. The knob's centre is then 45 above (150, 150),
    // at (150, 105), so the 20 x 20 image's top-left corner is (140, 95).
    pkSlider->SetValue(CGUIValue(50));
    // Radius 50 - 5: the knob's centre is 45 above the centre.
    EXPECT_EQ((Lines{"Color FF888888", "Ring 100 100 200 200 10 225 -45 0 1", "Color FF00FF00",
                     "Ring 100 100 200 200 10 225 90 0 1", "Blit 3 0 0 20 20 140 95 20 20 255"}),
              Draw(*pkSlider));
    // Draw angle 1 is the moving end at 90. Draw angle 2 is the fixed end, here at the start angle
    // 225.
    EXPECT_EQ(90.0f, pkSlider->GetCurrentDrawAngle());
    EXPECT_EQ(225.0f, pkSlider->GetCurrentDrawAngle2());

    // Double-ended: a second knob at the fixed end, drawn first; with the base
    // at the maximum the fixed end is the end angle (3 o'clock here).
    pkSlider->SetDoubleEnded(true);
    // From 225 to 0 the arc is 225 degrees. The fixed knob sits at 0, centre (195, 150), top-left
    // (185, 140). Half the arc from that end is 0 + 112.5.
    pkSlider->SetEndAngle(0.0f);
    pkSlider->SetBase(CGUIRange::BASE_AT_MAXIMUM);
    const Lines kBlits = Only(Draw(*pkSlider), "Blit");
    ASSERT_EQ(2u, kBlits.size());
    EXPECT_EQ("Blit 3 0 0 20 20 185 140 20 20 255", kBlits[0]);
    EXPECT_EQ(112.5f, pkSlider->GetCurrentDrawAngle());
}

TEST_F(RadialTest, TheHandleRunsOverTheRangesSpan)
{
    const ImageResource_t eKnob = static_cast<ImageResource_t>(3);
    // The knob is 20 wide and 10 high, which leaves 100 - 20 = 80 free pixels across and places it
    // (100 - 10) / 2 = 45 down.
    m_pkGfx->AddImage(eKnob, 20, 10);
    CGUIRadialSlider* pkSlider = Make<CGUIRadialSlider>();
    pkSlider->SetKnobImage(eKnob);
    pkSlider->SetRange(10, 20);
    // A value from the data pool: half the span of 80 free pixels.
    pkSlider->SetValue(CGUIValue(15));
    // Handle coordinates are relative to the slider. Value 15 is half of 10..20, and 0.5 * 80 =
    // 40.
    EXPECT_EQ(40.0f, pkSlider->GetHandle1().GetX1());
    EXPECT_EQ(45.0f, pkSlider->GetHandle1().GetY1());
    EXPECT_EQ(20.0f, pkSlider->GetHandle1().GetWidth());
    // An empty range leaves the handle at the start and shows nothing.
    pkSlider->SetRange(10, 10);
    pkSlider->SetValue(CGUIValue(10));
    EXPECT_EQ(0.0f, pkSlider->GetHandle1().GetX1());
    // A new width leaves the handle of an empty range at 0.
    pkSlider->SetWidth(60.0f);
    EXPECT_EQ(0.0f, pkSlider->GetHandle1().GetX1());
    EXPECT_TRUE(Draw(*pkSlider).empty());
}

// The radial bar part of a record, class version 1.
void RadialBarRecord(zvtest::StreamBuilder& rkB, int iRadialVersion)
{
    // Writes the radial bar's class version first, then object class version 4 and the object
    // fields: at (10, 20), sized 120 x 120, ID 41. The abstract bar follows with range 0..200 and
    // value 60, then the radial fields. Start 180 and end 0 give a 180-degree arc.
    rkB.ClassVersion(iRadialVersion).ClassVersion(4);
    ObjectRecord(rkB, 10, 20, 120, 120, 41);
    rkB.CommentTag("GUIAbstractBar").ClassVersion(1).Int("Base", 0).Bool("ExtremeLevelsAreAlwaysValid", false);
    rkB.Int("MinValue", 0).Int("MaxValue", 200).Int("StepSize", 1).Int("Value", 60);
    rkB.Int("AnimationSpeed", 1).Int("AnimationInterval", 30).CommentTag("/GUIAbstractBar");
    rkB.CommentTag("GUIRadialBar").Color("UnfilledColor", 0xFF112233u).Color("FilledColor", 0xFF445566u);
    rkB.Bool("UseArcs", true).Float("BarWidth", 12).Float("StartAngle", 180).Float("EndAngle", 0);
    rkB.CommentTag("/GUIRadialBar");
}

void ProgressBarRecord(zvtest::StreamBuilder& rkB, int iVersion, int iRadialVersion)
{
    // The outer tag and class ID are what the factory reads to choose the class. The class version
    // follows them for ReadFromStream.
    rkB.CommentTag("GUIRadialProgressBar").Int("ControlClassID", GUI_RADIALPROGRESSBAR).ClassVersion(iVersion);
    RadialBarRecord(rkB, iRadialVersion);
    rkB.CommentTag("/GUIRadialProgressBar");
}

void SliderRecord(zvtest::StreamBuilder& rkB, int iVersion)
{
    rkB.CommentTag("GUIRadialSlider").Int("ControlClassID", GUI_RADIALSLIDER).ClassVersion(iVersion);
    RadialBarRecord(rkB, 1);
    // The slider's own field sits in a second, inner GUIRadialSlider tag after the radial bar
    // part.
    rkB.CommentTag("GUIRadialSlider").Int("ImageKnob", 3).CommentTag("/GUIRadialSlider");
    rkB.CommentTag("/GUIRadialSlider");
}

TEST_F(RadialTest, RecordsAreMadeByTheFactoryAndWrittenAsTheyAreRead)
{
    // Image 3 has to exist before loading, because the slider reads the knob's 16-pixel width from
    // it.
    m_pkGfx->AddImage(static_cast<ImageResource_t>(3), 16, 12);
    const std::function<void(zvtest::StreamBuilder&)> afnRecords[] = {
        [](zvtest::StreamBuilder& rkB) { ProgressBarRecord(rkB, 1, 1); },
        [](zvtest::StreamBuilder& rkB) { SliderRecord(rkB, 1); },
    };
    for (const auto& fnRecord : afnRecords)
    {
        zvtest::XmlStreamBuilder kXml;
        fnRecord(kXml);
        // Each record is built in both forms and loaded through the factory. The XML text from
        // kXml is what writing must reproduce.
        for (CGUIObject* pkObject : LoadWholeRecordBothForms(fnRecord))
        {
            CGUIRadialBar* pkBar = dynamic_cast<CGUIRadialBar*>(pkObject);
            ASSERT_NE(nullptr, pkBar) << m_kLog.All();
            EXPECT_EQ(41, pkBar->GetID());
            EXPECT_EQ(60, pkBar->GetRange().GetValue());
            EXPECT_EQ(0xFF112233u, pkBar->GetUnfilledColor());
            EXPECT_EQ(0xFF445566u, pkBar->GetFilledColor());
            EXPECT_TRUE(pkBar->GetUseArcs());
            EXPECT_EQ(12.0f, pkBar->GetBarWidth());
            // The total angle is 180 - 0.
            EXPECT_EQ(180.0f, pkBar->GetTotalAngle());
            if (CGUIRadialSlider* pkSlider = dynamic_cast<CGUIRadialSlider*>(pkBar))
            {
                EXPECT_EQ(static_cast<ImageResource_t>(3), pkSlider->GetKnobImage());
                EXPECT_EQ(16.0f, pkSlider->GetKnobWidth());
                // 60 of 200 along 120 - 16 free pixels.
                EXPECT_FLOAT_EQ(31.2f, pkSlider->GetHandle1().GetX1());
            }
            zvtest::XmlTextWriter kWriter;
            pkBar->WriteToStream(true);
            // The written text must match the built XML exactly, which shows every field is
            // written as it was read.
            EXPECT_EQ(kXml.Text(), kWriter.Text());
            delete pkBar;
        }
    }
}

TEST_F(RadialTest, AnUnknownVersionIsRefused)
{
    struct Case
    {
        bool bSlider;
        int iVersion;
        int iRadialVersion;
    };
    // Refused cases: progress bar versions 2 and 0, and radial version 2; slider version 2, and
    // radial version 0 under a slider. Version 1 in each place is what loads in the test above.
    const Case akCases[] = {{false, 2, 1}, {false, 0, 1}, {false, 1, 2}, {true, 2, 1}, {true, 1, 0}};
    for (const Case& rkCase : akCases)
    {
        // The record from the class version on, as the class reads it.
        zvtest::BinaryStreamBuilder kBin;
        // The builder starts at the class version, because the factory's tag and class ID are
        // never read here.
        kBin.ClassVersion(rkCase.iVersion);
        RadialBarRecord(kBin, rkCase.iRadialVersion);
        if (rkCase.bSlider)
        {
            // Slider cases add the knob field after the radial bar part.
            kBin.Int("ImageKnob", 0);
        }
        CGUIRadialSlider kSlider;
        CGUIRadialProgressBar kBar;
        // Both controls live on the stack. The choice here picks the one whose ReadFromStream
        // runs, through the base class.
        CGUIRadialBar& rkTarget =
            rkCase.bSlider ? static_cast<CGUIRadialBar&>(kSlider) : static_cast<CGUIRadialBar&>(kBar);
        EXPECT_THROW(ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&rkTarget] { rkTarget.ReadFromStream(); }),
                     CGUIStreamingException)
            << rkCase.iVersion << " " << rkCase.iRadialVersion;
    }
}

} // namespace
