// The gauge, the knob and the circular slider: value and angle mappings,
// needles, knobs and pointer lines at exact coordinates, partial repaints,
// the simulation on the manual clock, touch and drag, and their records in
// every class version.
#include "ControlFixture.h"

#include <cmath>
#include <fstream>

#include "BuilderWriter.h"
#include "DataPoolConnector.h"
#include "GUICircularSlider.h"
#include "GUIGauge.h"
#include "GUIKnob.h"
#include "GUITimer.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Also records line widths and the angle of rotated blits.
class DialGfx : public ControlGfx
{
public:
    // Each width set is recorded as "LineWidth w" before the base sets it, so a drawn needle shows
    // as "LineWidth 4" ahead of its "Line", and the base's return value is passed on unchanged.
    float SetLineWidth(const float& vWidth) override
    {
        AddCall("LineWidth " + Num(vWidth));
        return ControlGfx::SetLineWidth(vWidth);
    }

protected:
    // The base records the blit first; only a turned blit adds a second entry, so a needle image
    // at 45 degrees lists "Blit 2 ..." followed by "Rotate 45 0.5 0.5".
    void BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiSrcX, const unsigned int& uiSrcY,
                        const unsigned int& uiSrcW, const unsigned int& uiSrcH, const float& vX, const float& vY,
                        const float& vW, const float& vH, const unsigned char& ubAlpha, const float& vAngle,
                        const float& vRotX, const float& vRotY) override
    {
        ControlGfx::BlitImgExtImpl(eID, uiSrcX, uiSrcY, uiSrcW, uiSrcH, vX, vY, vW, vH, ubAlpha, vAngle, vRotX,
                                   vRotY);
        // An angle of exactly 0 adds nothing, which keeps the draw lists of unturned images to a
        // single "Blit" line in the exact comparisons below.
        if (vAngle != 0.0f)
        {
            AddCall("Rotate " + Num(vAngle) + " " + Num(vRotX) + " " + Num(vRotY));
        }
    }
};

// Image IDs for the tests; each test gives them a size with AddImage before a control uses them.
const ImageResource_t ceImg1 = static_cast<ImageResource_t>(1);
const ImageResource_t ceImg2 = static_cast<ImageResource_t>(2);
const ImageResource_t ceImg3 = static_cast<ImageResource_t>(3);

// Places dials in the root, drives the manual clock and reads back the recorded drawing and
// invalidated areas.
class DialTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The base fixture's graphics wrapper is deleted and replaced, so every draw in these
        // tests also records line widths and rotations.
        delete m_pkGfx;
        m_pkGfx = new DialGfx();
        // Every test runs with the global slider knob size at 20, the size the circular slider
        // tests expect for their 20 x 20 knob images.
        Properties().SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(20));
        // Gauges that simulate share one start time. Resetting it here lets the first simulation
        // step of each test take a fresh start, which the simulation test's figures assume.
        CGUIGauge::ResetSimulationStart();
    }
    // Moves the manual clock on by uiMs and then processes the component manager's timer once, so
    // each timer due by then gets its turn in a single pass.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    // Places a control at (100, 50), 200 x 200 (centre 200, 150).
    template <typename T>
    T* Place(T* pkControl)
    {
        // The control joins the root before its geometry is set, so the sizes below are applied to
        // a control that is already in the tree.
        m_pkRoot->AddObject(pkControl);
        pkControl->SetRelXPos(100);
        pkControl->SetRelYPos(50);
        pkControl->SetWidth(200);
        pkControl->SetHeight(200);
        Settle();
        return pkControl;
    }
    // Lists the graphics wrapper's invalidated rectangles in list order, each as "x1 y1 x2 y2"
    // with the wrapper's number format, so repaint areas compare as exact strings.
    std::vector<std::string> Invalidated() const
    {
        std::vector<std::string> aRects;
        for (Vok_TIterator<CGUIRect> kIt = m_pkGfx->GetInvalidatedRectList().GetBegin(); kIt.IsValid(); ++kIt)
        {
            const CGUIRect& rkRect = *kIt;
            aRects.push_back(ControlGfx::Num(rkRect.GetX1()) + " " + ControlGfx::Num(rkRect.GetY1()) + " " +
                             ControlGfx::Num(rkRect.GetX2()) + " " + ControlGfx::Num(rkRect.GetY2()));
        }
        return aRects;
    }
};

// The bar part of a record: a control of 200 x 200 at (100, 50), the range
// and the animation.
void BarRecord(zvtest::StreamBuilder& rkB, int iMin, int iMax, int iValue, int iBase = 0)
{
    // Class version 4 of the bar, then the object record carrying ID 7, which the read tests check
    // with GetID, then the range, step and animation fields.
    rkB.ClassVersion(4);
    ObjectRecord(rkB, 100, 50, 200, 200, 7);
    rkB.CommentTag("GUIAbstractBar").ClassVersion(1).Int("Base", iBase).Bool("ExtremeLevelsAreAlwaysValid", false);
    rkB.Int("MinValue", iMin).Int("MaxValue", iMax).Int("StepSize", 1).Int("Value", iValue);
    rkB.Int("AnimationSpeed", 1).Int("AnimationInterval", 30).CommentTag("/GUIAbstractBar");
}

using ReadFn = std::function<void(const std::function<void()>&)>;

// ---------------------------------------------------------------- gauge

TEST_F(DialTest, GaugeNeedlePointsLeftUpAndRightAndSwapsWithTheBase)
{
    // One needle position: the value, the base, the expected angle and the last line drawn.
    struct Case
    {
        int iValue;
        CGUIRange::Base_t eBase;
        float vAngle;
        const char* pcNeedle;
    };
    // With the needle 50 long from the centre (200, 150), angle 0 points left to (150, 150), 90 up
    // to (200, 100) and 180 right to (250, 150); at the maximum base value 0 takes angle 180.
    const Case akCases[] = {
        {0, CGUIRange::BASE_AT_MINIMUM, 0.0f, "Line 200 150 150 150"},
        {50, CGUIRange::BASE_AT_MINIMUM, 90.0f, "Line 200 150 200 100"},
        {100, CGUIRange::BASE_AT_MINIMUM, 180.0f, "Line 200 150 250 150"},
        {0, CGUIRange::BASE_AT_MAXIMUM, 180.0f, "Line 200 150 250 150"},
        {100, CGUIRange::BASE_AT_MAXIMUM, 0.0f, "Line 200 150 150 150"},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIGauge* pkGauge = Place(new CGUIGauge());
        pkGauge->SetBase(rkCase.eBase);
        // A different value is set first, 1 before 0 and 0 before 50 or 100, so the second call is
        // always a change of value.
        pkGauge->SetValue(CGUIValue(rkCase.iValue == 0 ? 1 : 0));
        pkGauge->SetValue(CGUIValue(rkCase.iValue));
        EXPECT_EQ(rkCase.vAngle, pkGauge->GetAngle()) << rkCase.iValue;
        // Only keeps the "Line" calls; the last is the needle, drawn after the shadow line.
        EXPECT_EQ(rkCase.pcNeedle, Only(Draw(*pkGauge), "Line").back()) << rkCase.iValue;
        delete pkGauge;
    }
}

TEST_F(DialTest, GaugeDrawsShadowHubAndNeedleInThatOrder)
{
    CGUIGauge* pkGauge = Place(new CGUIGauge());
    pkGauge->SetNeedleWidth(4);
    EXPECT_EQ((Lines{"Color 88222222", "LineWidth 4", "Line 200 154 150 154", "Color FEEEEEEE",
                     "Ellipse 195 145 205 155 1", "Color FFFF0000", "LineWidth 4", "Line 200 150 150 150"}),
              Draw(*pkGauge));

    // A gauge image stretched over the control; a needle image turned by the
    // needle angle about its middle, centred in the control.
    m_pkGfx->AddImage(ceImg1, 50, 50);
    // A 10 x 60 needle image: centred on (200, 150) it starts at 195, 120, which is where the
    // expected blit puts it.
    m_pkGfx->AddImage(ceImg2, 10, 60);
    pkGauge->SetGaugeImage(ceImg1);
    pkGauge->SetNeedleImage(ceImg2);
    // 25 is a quarter of the range, so the needle image turns 45 degrees about its middle (0.5,
    // 0.5) while the gauge image is stretched over the whole 200 x 200 control.
    pkGauge->SetValue(CGUIValue(25));
    EXPECT_EQ((Lines{"Blit 1 0 0 50 50 100 50 200 200 255", "Blit 2 0 0 10 60 195 120 10 60 255",
                     "Rotate 45 0.5 0.5"}),
              Draw(*pkGauge));
}

TEST_F(DialTest, GaugeRepaintsOnlyTheOldAndTheNewNeedle)
{
    // A needle image: the bounding boxes of the turned image, at 0 degrees
    // 10 x 60 and at 90 degrees 60 x 10, both about the centre.
    m_pkGfx->AddImage(ceImg2, 10, 60);
    CGUIGauge* pkGauge = Place(new CGUIGauge());
    pkGauge->SetNeedleImage(ceImg2);
    Settle();
    NoteObserver kValues;
    pkGauge->AddValueObserver(&kValues);
    pkGauge->SetValue(CGUIValue(50));
    // The old needle box at 0 degrees is 195 120 205 180, the new one at 90 degrees 170 145 230
    // 155; their union is 170 120 230 180.
    EXPECT_EQ((Lines{"170 120 230 180"}), Invalidated());
    // One value change gives exactly one notice, carrying the new value.
    EXPECT_EQ(1, kValues.Count());
    EXPECT_EQ(50, kValues.LastValue().ToInt());
    pkGauge->RemoveValueObserver(&kValues);

    // A drawn needle: the line from the centre, W more on the left and top
    // and 2W more on the right and bottom for the shadow.
    pkGauge->SetNeedleImage(DUMMY_IMAGE);
    pkGauge->SetValue(CGUIValue(0));
    Settle();
    pkGauge->SetValue(CGUIValue(100));
    EXPECT_EQ((Lines{"147 147 256 156"}), Invalidated());

    // Cut to the control: a needle longer than the gauge repaints no more
    // than the gauge.
    pkGauge->SetNeedleLength(300);
    Settle();
    pkGauge->SetValue(CGUIValue(0));
    EXPECT_EQ((Lines{"100 147 300 156"}), Invalidated());

    // A gauge inside an invisible parent repaints nothing.
    CGUICompositeObject* pkHidden = new CGUICompositeObject(m_pkRoot, 0, 0, 400, 400);
    // The gauge is moved under a parent that is then hidden, so its value change must invalidate
    // nothing.
    pkGauge->SetParent(pkHidden);
    pkHidden->SetInvisible(true);
    Settle();
    pkGauge->SetValue(CGUIValue(60));
    EXPECT_TRUE(Invalidated().empty());
}

TEST_F(DialTest, GaugeWithAnEmptyRangeKeepsItsNeedle)
{
    CGUIGauge* pkGauge = Place(new CGUIGauge());
    pkGauge->SetValue(CGUIValue(50));
    // The value 50 is clamped into the one-value range, while the angle stays at 90 instead of
    // being worked out from a span of zero.
    pkGauge->SetRange(40, 40);
    EXPECT_EQ(40, pkGauge->GetRange().GetValue());
    EXPECT_EQ(90.0f, pkGauge->GetAngle()) << "no division by the empty span";
    CGUIGauge kEmpty;
    // A gauge set up empty by Init must still give a finite angle and needle end.
    kEmpty.Init(5, 5, 30.0f, 150.0f, DUMMY_IMAGE);
    EXPECT_EQ(30.0f, kEmpty.GetAngle());
    EXPECT_FALSE(std::isnan(kEmpty.GetEndX()));
}

TEST_F(DialTest, GaugeSimulationSwingsFromTheMaximumOnTheSharedClock)
{
    CGUIGauge* pkGauge = Place(new CGUIGauge());
    pkGauge->SetSimulate(true);
    EXPECT_TRUE(pkGauge->IsAnimating());
    // The first step takes the start: elapsed 0 gives max + 1, clamped.
    Run(20);
    EXPECT_EQ(100, pkGauge->GetRange().GetValue());
    // 5236 ms after the start: |101 x cos(1.0472)| = 50.49...
    Run(5216);
    EXPECT_EQ(50, pkGauge->GetRange().GetValue());

    // A second gauge started later runs on the same start.
    CGUIGauge* pkOther = Place(new CGUIGauge());
    // A range of 0 to 200 swings with a larger amplitude but on the same shared start as the first
    // gauge.
    pkOther->SetRange(0, 200);
    pkOther->SetSimulate(true);
    // 7854 ms: a quarter turn, near 0.
    Run(2618);
    EXPECT_EQ(0, pkGauge->GetRange().GetValue());
    EXPECT_EQ(0, pkOther->GetRange().GetValue());

    // Stopping the simulation freezes this gauge at 0, while the other keeps moving away from 0
    // during the next second.
    pkGauge->SetSimulate(false);
    EXPECT_FALSE(pkGauge->IsAnimating());
    Run(1000);
    EXPECT_EQ(0, pkGauge->GetRange().GetValue());
    EXPECT_NE(0, pkOther->GetRange().GetValue());
}

// The fields a gauge record varies: the class version to write and the simulate flag.
struct GaugeRecord
{
    int iVersion = 4;
    bool bSimulate = false;
};

// Writes a gauge record as each version lays it out: up to version 1 the gauge fields come before
// the bar record with no GUIGauge tag; version 2 adds the tag and a hex needle colour; 3 adds a
// hex shadow colour and the needle width; 4 writes both colours as colours.
void WriteGauge(zvtest::StreamBuilder& rkB, const GaugeRecord& rkRecord)
{
    const int iVersion = rkRecord.iVersion;
    rkB.ClassVersion(iVersion);
    if (iVersion <= 1)
    {
        rkB.Float("MinAngle", 10).Float("MaxAngle", 170).Int("GaugeImageID", 1).Int("NeedleImageID", 0);
        rkB.Hex("NeedleColor", 0xFF00FF00u).Float("NeedleLength", 40).Bool("Simulate", rkRecord.bSimulate);
        BarRecord(rkB, 0, 80, 40);
        return;
    }
    BarRecord(rkB, 0, 80, 40);
    rkB.CommentTag("GUIGauge").Float("MinAngle", 10).Float("MaxAngle", 170).Int("GaugeImageID", 1);
    rkB.Int("NeedleImageID", 0);
    if (iVersion >= 4)
    {
        rkB.Color("NeedleColor", 0xFF00FF00u).Color("ShadowColor", 0x44000000u);
    }
    else
    {
        rkB.Hex("NeedleColor", 0xFF00FF00u);
        if (iVersion == 3)
        {
            rkB.Hex("ShadowColor", 0x44000000u);
        }
    }
    rkB.Float("NeedleLength", 40);
    if (iVersion >= 3)
    {
        rkB.Float("NeedleWidth", 6);
    }
    rkB.Bool("Simulate", rkRecord.bSimulate).CommentTag("/GUIGauge");
}

// Value 40 of 0 to 80 is half-way, so every version gives angle 90 between 10 and 170. Versions
// below 3 carry no shadow or width and keep the defaults 88222222 and 3.
TEST_F(DialTest, GaugeRecordsOfEveryVersionAreRead)
{
    m_pkGfx->AddImage(ceImg1, 50, 50);
    for (int iVersion = 0; iVersion <= 4; ++iVersion)
    {
        GaugeRecord kRecord;
        kRecord.iVersion = iVersion;
        // The first lambda writes the record into a builder; the second reads it through the read
        // function it is given and checks the gauge.
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteGauge(rkB, kRecord); },
                     [&](const ReadFn& fnRead) {
                         CGUIGauge kGauge;
                         fnRead([&kGauge] { kGauge.ReadFromStream(); });
                         EXPECT_EQ(40, kGauge.GetRange().GetValue()) << iVersion;
                         EXPECT_EQ(7, kGauge.GetID()) << iVersion;
                         EXPECT_EQ(90.0f, kGauge.GetAngle()) << "half-way from 10 to 170, version " << iVersion;
                         EXPECT_EQ(ceImg1, kGauge.GetGaugeImage()) << iVersion;
                         EXPECT_EQ(0xFF00FF00u, kGauge.GetNeedleColor()) << iVersion;
                         EXPECT_EQ(40.0f, kGauge.GetNeedleLength()) << iVersion;
                         EXPECT_EQ(iVersion >= 3 ? 0x44000000u : 0x88222222u, kGauge.GetShadowColor())
                             << iVersion;
                         EXPECT_EQ(iVersion >= 3 ? 6.0f : 3.0f, kGauge.GetNeedleWidth()) << iVersion;
                         EXPECT_FALSE(kGauge.IsAnimating()) << iVersion;
                     });
    }
}

TEST_F(DialTest, ASimulatingGaugeRecordStartsItsTimerAndAReadStopsIt)
{
    GaugeRecord kRecord;
    kRecord.bSimulate = true;
    zvtest::XmlStreamBuilder kXml;
    WriteGauge(kXml, kRecord);
    CGUIGauge* pkGauge = new CGUIGauge();
    m_pkRoot->AddObject(pkGauge);
    // The simulating record is read into a gauge already in the root, and its timer must be
    // running after the read.
    ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] { pkGauge->ReadFromStream(); });
    EXPECT_TRUE(pkGauge->GetSimulate());
    // The first simulation step gives the maximum, 80 here.
    Run(20);
    EXPECT_EQ(80, pkGauge->GetRange().GetValue());

    kRecord.bSimulate = false;
    zvtest::BinaryStreamBuilder kBin;
    WriteGauge(kBin, kRecord);
    // Reading a record without simulation stops the running timer and takes the record's value 40,
    // which 3000 ms on the clock no longer change.
    ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&] { pkGauge->ReadFromStream(); });
    EXPECT_FALSE(pkGauge->IsAnimating());
    Run(3000);
    EXPECT_EQ(40, pkGauge->GetRange().GetValue());

    // A version past the newest is refused.
    kRecord.iVersion = 5;
    zvtest::XmlStreamBuilder kFuture;
    WriteGauge(kFuture, kRecord);
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderXML>(kFuture.Bytes(), [&] { pkGauge->ReadFromStream(); }));
}

// ---------------------------------------------------------------- knob

TEST_F(DialTest, KnobDrawsACircleWithAPointerLineFromTheRim)
{
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    // Value 5 of 0 to 10 is midway between -135 and 135, so the pointer stands at 0 degrees,
    // straight up.
    pkKnob->Init(-135.0f, 135.0f, 5, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
    EXPECT_EQ(0.0f, pkKnob->GetDrawAngle());
    // The default knob is a circle of radius 50 around (200, 150); the pointer runs 15 from the
    // rim at (200, 100) inwards to (200, 115).
    EXPECT_EQ((Lines{"Color FF888888", "Ellipse 150 100 250 200 1", "LineWidth 3", "Color FFFF0000",
                     "Line 200 100 200 115"}),
              Draw(*pkKnob));
    // 135 degrees clockwise from 12 o'clock: down to the right.
    pkKnob->SetValue(CGUIValue(10));
    EXPECT_EQ(135.0f, pkKnob->GetDrawAngle());
    // At 135 degrees the rim point is 200 + 50 sin 135 = 235.355 and 150 - 50 cos 135 = 185.355;
    // the inner end, 35 from the centre, is 224.749, 174.749.
    EXPECT_EQ("Line 235.355 185.355 224.749 174.749", Only(Draw(*pkKnob), "Line").back());

    // With a knob image: the background and the turned knob over the control.
    m_pkGfx->AddImage(ceImg1, 80, 80);
    m_pkGfx->AddImage(ceImg2, 40, 40);
    pkKnob->SetImages(ceImg1, ceImg2);
    // With images both are stretched over the whole control; the knob image turns by the draw
    // angle about its middle, and its own width, 40, is still reported.
    EXPECT_EQ(40, pkKnob->GetImageWidth());
    EXPECT_EQ((Lines{"Blit 1 0 0 80 80 100 50 200 200 255", "Blit 2 0 0 40 40 100 50 200 200 255",
                     "Rotate 135 0.5 0.5"}),
              Draw(*pkKnob));
}

TEST_F(DialTest, KnobTurnsWithTheFingerAroundItsCentre)
{
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    // Angles from -90 to 90 for values 0 to 180: one degree per value, measured clockwise from
    // straight up around the centre (200, 150).
    pkKnob->Init(-90.0f, 90.0f, 0, 0, 180, 1, CGUIRange::BASE_AT_MINIMUM);
    NoteObserver kValues;
    pkKnob->GetDataPoolConnector()->AddObserver(&kValues);
    struct Case
    {
        float vX;
        float vY;
        int iValue;
        float vDrawAngle;
    };
    const Case akCases[] = {
        {250, 150, 180, 90.0f},  // right of the centre: the end
        {200, 100, 90, 0.0f},    // straight up
        {150, 150, 0, -90.0f},   // left: the start
        {150, 200, 0, -90.0f},   // down-left (-135) is clamped to the start
        {250, 200, 180, 90.0f},  // down-right (135) is clamped to the end
        {250, 100, 135, 45.0f},  // up-right
    };
    for (const Case& rkCase : akCases)
    {
        // In direct control the finger's position sets the angle; the two leading arguments are
        // zero here.
        EXPECT_TRUE(pkKnob->DoDrag(0, 0, rkCase.vX, rkCase.vY));
        EXPECT_EQ(rkCase.iValue, pkKnob->GetRange().GetValue()) << rkCase.vX << " " << rkCase.vY;
        EXPECT_NEAR(rkCase.vDrawAngle, pkKnob->GetDrawAngle(), 1e-4f) << rkCase.vX << " " << rkCase.vY;
    }
    // The last case, 135 at up-right, is the last value the data pool connector passed on.
    EXPECT_EQ(135, kValues.LastValue().ToInt());
    // The end of a direct drag also sets the value from the finger: straight up is 90.
    EXPECT_TRUE(pkKnob->DoDragEnd(200, 100));
    EXPECT_EQ(90, pkKnob->GetRange().GetValue());

    // The knob takes no press or click of its own.
    EXPECT_FALSE(pkKnob->DoButtonDown(250, 150));
    EXPECT_FALSE(pkKnob->DoClick(250, 150));
    EXPECT_EQ(90, pkKnob->GetRange().GetValue());

    // Smooth control: the knob is drawn where the finger is, between values.
    pkKnob->SetRange(0, 2);
    pkKnob->DoDrag(0, 0, 250, 100);
    EXPECT_EQ(1, pkKnob->GetRange().GetValue());
    EXPECT_EQ(0.0f, pkKnob->GetDrawAngle()) << "snapped to the value";
    pkKnob->SetSmoothControl(true);
    pkKnob->DoDrag(0, 0, 250, 100);
    EXPECT_NEAR(45.0f, pkKnob->GetDrawAngle(), 1e-4f);
    EXPECT_EQ(1, pkKnob->GetRange().GetValue());
    pkKnob->GetDataPoolConnector()->RemoveObserver(&kValues);
}

TEST_F(DialTest, KnobInAxisControlTurnsAPixelADegree)
{
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    pkKnob->Init(-90.0f, 90.0f, 0, 0, 180, 1, CGUIRange::BASE_AT_MINIMUM);
    // In axis control the drag's offsets turn the knob and the finger's position is not used.
    pkKnob->SetAxisControl(true);
    pkKnob->SetDragOrientation(CGUICommonEnums::OR_VERTICAL);
    // 30 pixels up: 30 degrees clockwise; the finger's place is ignored.
    pkKnob->DoDrag(0, -30, 10, 10);
    // 30 pixels up turn the knob 30 degrees from -90 to -60, which is value 30.
    EXPECT_EQ(-60.0f, pkKnob->GetSmoothAngle());
    EXPECT_EQ(30, pkKnob->GetRange().GetValue());
    pkKnob->DoDrag(-50, 0, 10, 10);
    EXPECT_EQ(30, pkKnob->GetRange().GetValue()) << "a sideways drag does nothing here";
    // 500 pixels would pass the end; the angle is clamped at 90, value 180.
    pkKnob->DoDrag(0, -500, 10, 10);
    EXPECT_EQ(90.0f, pkKnob->GetSmoothAngle()) << "clamped to the end";
    EXPECT_EQ(180, pkKnob->GetRange().GetValue());
    pkKnob->DoDragEnd(10, 10);
    EXPECT_EQ(180, pkKnob->GetRange().GetValue()) << "the end of an axis drag keeps the angle";

    pkKnob->SetDragOrientation(CGUICommonEnums::OR_HORIZONTAL);
    // Horizontal drags use the x offset: 45 pixels left take 45 off 180, giving 135, and the y
    // offset of 300 is not used.
    pkKnob->DoDrag(-45, 300, 10, 10);
    EXPECT_EQ(135, pkKnob->GetRange().GetValue());
}

TEST_F(DialTest, KnobWithEqualStartAndEndAnglesGivesTheMinimum)
{
    // The default knob turns from 0 to 360, which become 0 and 0.
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    // 360 comes back as 0, so the default knob's start and end angles are equal and a value cannot
    // be mapped to an angle between them.
    EXPECT_EQ(0.0f, pkKnob->GetStartAngle());
    EXPECT_EQ(0.0f, pkKnob->GetEndAngle());
    pkKnob->SetValue(CGUIValue(7));
    EXPECT_EQ(7, pkKnob->GetRange().GetValue());
    EXPECT_EQ(0.0f, pkKnob->GetDrawAngle());
    // With equal angles a drag anywhere gives the minimum, 0, and the pointer stays straight up.
    EXPECT_TRUE(pkKnob->DoDrag(0, 0, 250, 150));
    EXPECT_EQ(0, pkKnob->GetRange().GetValue());
    EXPECT_EQ(0.0f, pkKnob->GetDrawAngle());
    EXPECT_EQ("Line 200 100 200 115", Only(Draw(*pkKnob), "Line").back());

    // An empty range neither divides: the angle is 0, clamped to the start.
    pkKnob->Init(30.0f, 120.0f, 4, 4, 4, 1, CGUIRange::BASE_AT_MINIMUM);
    EXPECT_EQ(30.0f, pkKnob->GetDrawAngle());
    pkKnob->DoDrag(0, 0, 250, 150);
    EXPECT_EQ(4, pkKnob->GetRange().GetValue());
}

TEST_F(DialTest, KnobWithTheBaseAtTheMaximumPutsTheMinimumAtTheEndAngle)
{
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    // At the maximum base the minimum sits at the end angle 90 and the maximum at -90, so value 30
    // stands at 60 degrees.
    pkKnob->Init(-90.0f, 90.0f, 0, 0, 180, 1, CGUIRange::BASE_AT_MAXIMUM);
    EXPECT_EQ(90.0f, pkKnob->GetDrawAngle()) << "the value set in code";
    pkKnob->SetValue(CGUIValue(30));
    EXPECT_EQ(60.0f, pkKnob->GetDrawAngle()) << "a value from the data pool";
    // Straight up is midway between -90 and 90, which is 90 for either base; the finger at 90
    // degrees gives the minimum, 0.
    pkKnob->DoDrag(0, 0, 200, 100);
    EXPECT_EQ(90, pkKnob->GetRange().GetValue());
    pkKnob->DoDrag(0, 0, 250, 150);
    EXPECT_EQ(0, pkKnob->GetRange().GetValue()) << "the finger at the end angle";
    EXPECT_EQ(90.0f, pkKnob->GetDrawAngle());
}

// Writes a knob record: version 1 lists four state images, version 2 one knob image with its
// colours, radius and line sizes. Orientation 1 is read as vertical drags.
void WriteKnob(zvtest::StreamBuilder& rkB, int iVersion, float vStart, float vEnd, int iMax, int iValue)
{
    rkB.ClassVersion(iVersion);
    BarRecord(rkB, 0, iMax, iValue);
    rkB.CommentTag("GUIKnob").Bool("AxisControl", true).Int("Orientation", 1).Bool("SmoothControl", false);
    rkB.Int("ImageIDBackground", 1);
    if (iVersion == 1)
    {
        rkB.Int("ImageIDKnobNormal", 2).Int("ImageIDKnobHighlighted", 3).Int("ImageIDKnobPressed", 4);
        rkB.Int("ImageIDKnobGrayedOut", 0);
    }
    else
    {
        rkB.Int("ImageIDKnob", 2).Hex("KnobColor", 0xFF0000FFu).Float("KnobRadius", 30).Hex("LineColor", 0xFF00FF00u);
        rkB.Float("LineWidth", 2).Float("LineLength", 10);
    }
    rkB.Float("StartAngle", vStart).Float("EndAngle", vEnd).CommentTag("/GUIKnob");
}

TEST_F(DialTest, KnobRecordsOfBothVersionsAreRead)
{
    m_pkGfx->AddImage(ceImg1, 80, 80);
    m_pkGfx->AddImage(ceImg2, 40, 30);
    // Both versions write -200 and 200, read back as 160 and -160; version 1's state images are
    // dropped and the knob keeps its default colour and radius 50.
    for (int iVersion : {1, 2})
    {
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteKnob(rkB, iVersion, -200.0f, 200.0f, 80, 40); },
                     [&](const ReadFn& fnRead) {
                         CGUIKnob kKnob;
                         fnRead([&kKnob] { kKnob.ReadFromStream(); });
                         EXPECT_EQ(160.0f, kKnob.GetStartAngle()) << iVersion;
                         EXPECT_EQ(-160.0f, kKnob.GetEndAngle()) << iVersion;
                         EXPECT_TRUE(kKnob.GetAxisControl()) << iVersion;
                         EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, kKnob.GetDragOrientation()) << iVersion;
                         EXPECT_EQ(ceImg1, kKnob.GetImageBG()) << iVersion;
                         if (iVersion == 1)
                         {
                             EXPECT_EQ(DUMMY_IMAGE, kKnob.GetImageKnob()) << "the state images are dropped";
                             EXPECT_EQ(0xFF888888u, kKnob.GetKnobColor());
                             EXPECT_EQ(50.0f, kKnob.GetKnobRadius());
                         }
                         else
                         {
                             EXPECT_EQ(ceImg2, kKnob.GetImageKnob());
                             EXPECT_EQ(40, kKnob.GetImageWidth());
                             EXPECT_EQ(30, kKnob.GetImageHeight());
                             EXPECT_EQ(0xFF0000FFu, kKnob.GetKnobColor());
                             EXPECT_EQ(0xFF00FF00u, kKnob.GetLineColor());
                             EXPECT_EQ(30.0f, kKnob.GetKnobRadius());
                             EXPECT_EQ(10.0f, kKnob.GetLineLength());
                         }
                     });
    }
}

TEST_F(DialTest, AKnobRecordKeepsItsValue)
{
    // Every value of a small range over an angle that does not divide
    // evenly: reading turns the knob to the value's angle and back to a
    // value, which must be the value read.
    for (int iValue = 0; iValue <= 3; ++iValue)
    {
        // Four values over 100 degrees give 33.33 degrees each; reading turns the knob to the
        // value's angle and back, and must land on the value written.
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteKnob(rkB, 2, 0.0f, 100.0f, 3, iValue); },
                     [&](const ReadFn& fnRead) {
                         CGUIKnob kKnob;
                         fnRead([&kKnob] { kKnob.ReadFromStream(); });
                         EXPECT_EQ(iValue, kKnob.GetRange().GetValue());
                     });
    }
    // A record with equal angles gives the minimum.
    zvtest::BinaryStreamBuilder kBin;
    // Equal angles of 45 read as the minimum, 0, drawn at 45, even though the record holds 6.
    WriteKnob(kBin, 2, 45.0f, 45.0f, 10, 6);
    CGUIKnob kKnob;
    ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&] { kKnob.ReadFromStream(); });
    EXPECT_EQ(0, kKnob.GetRange().GetValue());
    EXPECT_EQ(45.0f, kKnob.GetDrawAngle());

    zvtest::XmlStreamBuilder kXml;
    // Version 3 is past the newest knob version, so the read throws.
    WriteKnob(kXml, 3, 0.0f, 90.0f, 10, 6);
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] { kKnob.ReadFromStream(); }));
}

// ---------------------------------------------------------------- circular slider

TEST_F(DialTest, CircularSliderKnobFollowsTheTouchAngle)
{
    m_pkGfx->AddImage(ceImg2, 20, 20);
    CGUICircularSlider* pkSlider = Place(new CGUICircularSlider());
    // Values 0 to 360 give one value per degree, clockwise from straight up around (200, 150).
    pkSlider->SetRange(0, 360);
    pkSlider->SetImages(DUMMY_IMAGE, ceImg2, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    NoteObserver kValues;
    pkSlider->GetDataPoolConnector()->AddObserver(&kValues);
    struct Case
    {
        float vX;
        float vY;
        int iValue;
        const char* pcKnobRect;
    };
    // The knob sits 80 from the centre; its rectangle is relative to the control and is moved by
    // (100, 50) below for comparison.
    const Case akCases[] = {
        // Right of the centre: 90 degrees, the knob 80 to the right.
        {300, 150, 90, "270 140 290 160"},
        {200, 50, 0, "190 60 210 80"},
        // Straight down is -180 degrees and left of the centre -90, below the
        // start of 0.
        {200, 250, 0, "190 60 210 80"},
        {100, 150, 0, "190 60 210 80"},
    };
    for (const Case& rkCase : akCases)
    {
        EXPECT_TRUE(pkSlider->DoButtonDown(rkCase.vX, rkCase.vY));
        EXPECT_EQ(rkCase.iValue, pkSlider->GetRange().GetValue()) << rkCase.vX << " " << rkCase.vY;
        const CGUIRect& rkKnob = pkSlider->GetKnobRect();
        const std::string kRect = ControlGfx::Num(rkKnob.GetX1() + 100) + " " +
                                  ControlGfx::Num(rkKnob.GetY1() + 50) + " " +
                                  ControlGfx::Num(rkKnob.GetX2() + 100) + " " + ControlGfx::Num(rkKnob.GetY2() + 50);
        EXPECT_EQ(rkCase.pcKnobRect, kRect) << rkCase.vX << " " << rkCase.vY;
    }
    // A drag, a click and the end of a drag each set the value from the finger's angle, so the
    // last one leaves 90.
    EXPECT_TRUE(pkSlider->DoDrag(5, 5, 300, 150));
    EXPECT_EQ(90, pkSlider->GetRange().GetValue());
    EXPECT_TRUE(pkSlider->DoClick(200, 250));
    EXPECT_EQ(0, pkSlider->GetRange().GetValue());
    EXPECT_TRUE(pkSlider->DoDragEnd(300, 150));
    EXPECT_EQ(90, pkSlider->GetRange().GetValue());
    EXPECT_EQ(90, kValues.LastValue().ToInt());
    pkSlider->GetDataPoolConnector()->RemoveObserver(&kValues);

    // A value from the data pool moves the knob.
    pkSlider->SetValue(CGUIValue(270));
    EXPECT_EQ(270.0f, pkSlider->GetAngle());
    EXPECT_EQ((Lines{"Blit 2 0 0 20 20 110 140 20 20 255"}), Draw(*pkSlider));
}

TEST_F(DialTest, CircularSliderSnapsToTheValueUnlessSmooth)
{
    CGUICircularSlider* pkSlider = Place(new CGUICircularSlider());
    // Values 0 to 4 over 0 to 360 give 90 degrees per value: right of the centre, 90 degrees, is
    // value 1.
    pkSlider->SetRange(0, 4);
    // Right of the centre is 90 degrees of 0 to 360: value 1.
    pkSlider->DoDrag(0, 0, 250, 150);
    EXPECT_EQ(1, pkSlider->GetRange().GetValue());
    EXPECT_EQ(90.0f, pkSlider->GetAngle());
    // 45 degrees (up-right) is value 0; the knob snaps to 0 degrees.
    pkSlider->DoDrag(0, 0, 250, 100);
    EXPECT_EQ(0, pkSlider->GetRange().GetValue());
    EXPECT_EQ(0.0f, pkSlider->GetAngle());
    pkSlider->SetSmoothControl(true);
    pkSlider->DoDrag(0, 0, 250, 100);
    EXPECT_EQ(0, pkSlider->GetRange().GetValue());
    EXPECT_NEAR(45.0f, pkSlider->GetAngle(), 1e-4f) << "the knob stays under the finger";

    // Equal start and end angles give the minimum; an empty range its value.
    pkSlider->SetSmoothControl(false);
    // An end angle of 0 equals the start, so a drag gives the minimum; with the range 3 to 3 it
    // gives 3 and angle 0.
    pkSlider->SetEndAngle(0.0f);
    pkSlider->DoDrag(0, 0, 200, 250);
    EXPECT_EQ(0, pkSlider->GetRange().GetValue());
    pkSlider->SetRange(3, 3);
    pkSlider->DoDrag(0, 0, 200, 250);
    EXPECT_EQ(3, pkSlider->GetRange().GetValue());
    EXPECT_EQ(0.0f, pkSlider->GetAngle());
}

TEST_F(DialTest, CircularSliderDrawsTheKnobOfItsState)
{
    m_pkGfx->AddImage(ceImg1, 100, 100);
    for (ImageResource_t eID : {ceImg2, ceImg3, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED})
    {
        m_pkGfx->AddImage(eID, 20, 20);
    }
    // The background image doubles as the grayed-out knob.
    CGUICircularSlider* pkSlider = Place(new CGUICircularSlider());
    // The fifth image, the grayed-out knob, is the background image again; each state draws its
    // own knob image at the top position 190, 60.
    pkSlider->SetImages(ceImg1, ceImg2, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED, ceImg3, ceImg1);
    EXPECT_EQ(20.0f, pkSlider->GetKnobSize());
    EXPECT_EQ((Lines{"Blit 1 0 0 100 100 100 50 200 200 255", "Blit 2 0 0 20 20 190 60 20 20 255"}),
              Draw(*pkSlider));
    pkSlider->SetGrayedOut(true);
    EXPECT_EQ("Blit 1 0 0 20 20 190 60 20 20 255", Only(Draw(*pkSlider), "Blit").back());
    pkSlider->SetGrayedOut(false);
    Handler().SetHighlightedObject(pkSlider);
    // The highlighted state draws the knob image with that constant's ID, which the recorded blit
    // prints as a number.
    EXPECT_EQ("Blit -22 0 0 20 20 190 60 20 20 255", Only(Draw(*pkSlider), "Blit").back());
    Handler().SetPressedObject(pkSlider, true);
    EXPECT_EQ("Blit 3 0 0 20 20 190 60 20 20 255", Only(Draw(*pkSlider), "Blit").back());
    Handler().SetPressedObject(nullptr, true);
    Handler().SetHighlightedObject(nullptr);

    // The knob is never smaller than the minimum.
    pkSlider->SetKnobSize(4.0f);
    EXPECT_EQ(10.0f, pkSlider->GetKnobSize());
}

// Writes a version 1 circular slider record of radius 60 with smooth control on and only a normal
// knob image.
void WriteCircularSlider(zvtest::StreamBuilder& rkB, int iVersion, float vStart, float vEnd)
{
    rkB.ClassVersion(iVersion);
    BarRecord(rkB, 0, 100, 50);
    rkB.CommentTag("GUICircularSlider").Bool("SmoothControl", true).Int("ImageIDBackground", 1);
    rkB.Int("ImageIDKnobNormal", 2).Int("ImageIDKnobHighlighted", 0).Int("ImageIDKnobPressed", 0);
    rkB.Int("ImageIDKnobGrayedOut", 0).Float("CircleRadius", 60).Float("StartAngle", vStart);
    rkB.Float("EndAngle", vEnd).CommentTag("/GUICircularSlider");
}

TEST_F(DialTest, CircularSliderRecordIsRead)
{
    m_pkGfx->AddImage(ceImg1, 100, 100);
    m_pkGfx->AddImage(ceImg2, 6, 24);
    // A start of 270 reads as -90, so value 50 of 0 to 100 is half-way at 0 degrees, straight up.
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteCircularSlider(rkB, 1, 270.0f, 90.0f); },
                 [&](const ReadFn& fnRead) {
                     CGUICircularSlider kSlider;
                     fnRead([&kSlider] { kSlider.ReadFromStream(); });
                     EXPECT_EQ(-90.0f, kSlider.GetStartAngle());
                     EXPECT_EQ(90.0f, kSlider.GetEndAngle());
                     EXPECT_EQ(60.0f, kSlider.GetRadius());
                     EXPECT_TRUE(kSlider.GetSmoothControl());
                     EXPECT_EQ(50, kSlider.GetRange().GetValue());
                     EXPECT_EQ(0.0f, kSlider.GetAngle()) << "half-way from -90 to 90";
                     EXPECT_EQ(6.0f, kSlider.GetKnobSize()) << "the image's width, below the minimum";
                     // Straight up, 60 from the centre (100, 100).
                     EXPECT_EQ(97.0f, kSlider.GetKnobRect().GetX1());
                     EXPECT_EQ(37.0f, kSlider.GetKnobRect().GetY1());
                 });
    zvtest::BinaryStreamBuilder kBin;
    WriteCircularSlider(kBin, 2, 0.0f, 90.0f);
    CGUICircularSlider kSlider;
    // Version 2 is past the newest the slider reads, so the read throws.
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&] { kSlider.ReadFromStream(); }));
}

TEST_F(DialTest, TheStandardFactoryMakesAllThree)
{
    // The derived class only lifts the standard factory's CreateControl to public so the test can
    // call it.
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    std::unique_ptr<CGUIObject> pkGauge(kFactory.CreateControl(GUI_GAUGE));
    EXPECT_NE(nullptr, dynamic_cast<CGUIGauge*>(pkGauge.get()));
    std::unique_ptr<CGUIObject> pkKnob(kFactory.CreateControl(GUI_KNOB));
    EXPECT_NE(nullptr, dynamic_cast<CGUIKnob*>(pkKnob.get()));
    std::unique_ptr<CGUIObject> pkSlider(kFactory.CreateControl(GUI_CIRCULARSLIDER));
    EXPECT_NE(nullptr, dynamic_cast<CGUICircularSlider*>(pkSlider.get()));
}

// Each control is written in both forms, read into a fresh control from the factory, and must draw
// alike and write the same XML again.
TEST_F(DialTest, RecordsWrittenAreReadBackAlike)
{
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    m_pkGfx->AddImage(ceImg1, 100, 100);
    m_pkGfx->AddImage(ceImg2, 12, 12);
    CGUIGauge* pkGauge = Place(new CGUIGauge());
    pkGauge->SetRange(-20, 20);
    pkGauge->SetValue(CGUIValue(5));
    pkGauge->SetNeedleColor(GUI_PROP_DEFAULT_COLOR);
    pkGauge->SetMaxAngle(200.0f);
    CGUIKnob* pkKnob = Place(new CGUIKnob());
    pkKnob->Init(-120.0f, 120.0f, 3, 0, 12, 1, CGUIRange::BASE_AT_MINIMUM);
    pkKnob->SetImages(ceImg1, ceImg2);
    CGUICircularSlider* pkSlider = Place(new CGUICircularSlider());
    pkSlider->SetImages(ceImg1, ceImg2, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkSlider->SetValue(CGUIValue(7));

    const std::pair<CGUIObject*, ControlClassID_t> akControls[] = {
        {pkGauge, GUI_GAUGE}, {pkKnob, GUI_KNOB}, {pkSlider, GUI_CIRCULARSLIDER}};
    for (const auto& rkControl : akControls)
    {
        const std::vector<std::string> aOriginal = Draw(*rkControl.first);
        zvtest::XmlStreamBuilder kXml;
        zvtest::BinaryStreamBuilder kBin;
        {
            zvtest::BuilderWriter kWriter(kXml);
            rkControl.first->WriteToStream(false);
        }
        {
            zvtest::BuilderWriter kWriter(kBin);
            rkControl.first->WriteToStream(false);
        }
        // Both reads are checked against the original's XML, so a binary read must give back every
        // field the XML holds.
        auto Check = [&](CGUIObject* pkRead) {
            ASSERT_NE(nullptr, pkRead);
            m_pkRoot->AddObject(pkRead);
            Settle();
            EXPECT_EQ(aOriginal, Draw(*pkRead)) << rkControl.second;
            zvtest::XmlStreamBuilder kAgain;
            {
                zvtest::BuilderWriter kWriter(kAgain);
                pkRead->WriteToStream(false);
            }
            EXPECT_EQ(kXml.Bytes(), kAgain.Bytes()) << rkControl.second;
            delete pkRead;
        };
        CGUIObject* pkFromXml = kFactory.CreateControl(rkControl.second);
        ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] { pkFromXml->ReadFromStream(); });
        Check(pkFromXml);
        CGUIObject* pkFromBin = kFactory.CreateControl(rkControl.second);
        ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&] { pkFromBin->ReadFromStream(); });
        Check(pkFromBin);
    }
}

} // namespace

namespace
{

// Writes the dialog fuzz target's seeds of the three dials: a dialog holding
// a gauge, a knob and a circular slider, in the XML and the binary form.
TEST_F(DialTest, DISABLED_WriteSeeds)
{
    // The dialog has no parent; its children are added before their setters run.
    CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
    pkDialog->SetXMLTag("GUICompositeObject");
    CGUIGauge* pkGauge = new CGUIGauge();
    pkDialog->AddObject(pkGauge);
    pkGauge->SetSimulate(true);
    CGUIKnob* pkKnob = new CGUIKnob();
    pkDialog->AddObject(pkKnob);
    // The knob's -200 to 200 and the slider's 270 to 90 are angles the read tests above show being
    // brought into -180 to 180.
    pkKnob->Init(-200.0f, 200.0f, 3, 0, 12, 1, CGUIRange::BASE_AT_MAXIMUM);
    CGUICircularSlider* pkSlider = new CGUICircularSlider();
    pkDialog->AddObject(pkSlider);
    pkSlider->SetStartAngle(270.0f);
    pkSlider->SetEndAngle(90.0f);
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
        // The size check adds one byte for the form byte written ahead of the data.
        const std::vector<uint8_t> aBytes = pkBuilder->Bytes();
        ASSERT_LT(aBytes.size() + 1, 0x4000u) << "above the fuzz target's limit";
        std::string kPath = __FILE__;
        // The corpus path is built from this source file's path, cut at its last "/tests/".
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_dials.bin" : "xml_dials.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        // One leading byte names the form, 0 for XML and 1 for binary, followed by the dialog
        // bytes.
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
    delete pkDialog;
}

} // namespace
