// Graph and plot: axes, labels and curves at exact pixels, dragging the
// origin, the plot's ring on the timer and the records in both stream forms.
#include "ControlFixture.h"
#include "RecordingFont.h"

#include <cmath>
#include <limits>

#include <fstream>

#include "BuilderWriter.h"
#include "GUIChart.h"
#include "GUICompositeObject.h"
#include "GUIGraph.h"
#include "GUIPlot.h"
#include "GUITimer.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// A curve with y equal to x: a diagonal through the origin.
class Identity : public CGUIGraphFunction
{
public:
    float operator()(float& vX) override { return vX; }
};

// Infinite at x 0 and 1 everywhere else, so the curve has no place at the centre.
class Pole : public CGUIGraphFunction
{
public:
    float operator()(float& vX) override { return (vX == 0.0f) ? std::numeric_limits<float>::infinity() : 1.0f; }
};

class Constant : public CGUIGraphFunction
{
public:
    explicit Constant(float vValue) : m_vValue(vValue) {}
    float operator()(float&) override { return m_vValue; }

private:
    float m_vValue;
};

// Fixture for graph and plot controls. Text drawn through m_kFont is recorded as "x,y:text", so
// label positions can be compared directly.
class GraphPlotTest : public ControlTest
{
protected:
    // Advances the fixture's timer by uiMs and then lets the component manager's timer run
    // whatever is due, for example the plot's refresh.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    // Sets position and size before the control joins the root, and returns the control so that a
    // test can create and place it in one line.
    template <typename T>
    T* Place(T* pkControl, float vX, float vY, float vW, float vH)
    {
        pkControl->SetRelXPos(vX);
        pkControl->SetRelYPos(vY);
        pkControl->SetWidth(vW);
        pkControl->SetHeight(vH);
        m_pkRoot->AddObject(pkControl);
        return pkControl;
    }
    RecordingFont m_kFont;
};

// The graph spans 100 to 300 by 50 to 150, so its origin is at (200, 100). X labels sit 20 pixels
// apart at y 106, and negative ones start 5 pixels further left: -5 at 90, 0 at 195, 1 at 215. Y
// labels are 20 pixels apart with negative ones 10 pixels further left: 0 at (184, 90), -1 at
// (174, 110).
TEST_F(GraphPlotTest, GraphDrawsLabelsHelperLinesAndBothPassesOfACurve)
{
    CGUIGraph* pkGraph = Place(new CGUIGraph(), 100, 50, 200, 100);
    Identity kIdentity;
    pkGraph->SetFunction(0, &kIdentity);
    pkGraph->SetLineColor(0, 0xFF0000FFu);
    m_kFont.m_aDrawn.clear();
    const Lines kCalls = Draw(*pkGraph);
    EXPECT_EQ((Lines{"90,106:-5", "110,106:-4", "130,106:-3", "150,106:-2", "170,106:-1", "195,106:0", "215,106:1",
                     "235,106:2", "255,106:3", "275,106:4", "295,106:5", "184,30:3", "184,50:2", "184,70:1",
                     "184,90:0", "174,110:-1", "174,130:-2"}),
              m_kFont.m_aDrawn);
    const Lines kLines = Only(kCalls, "Line");
    // The lines are 2 axes, a helper line and a tick for each of the 11 X and 6 Y labels, then two
    // passes of 21 segments for the curve. The curve therefore starts at index 2 + 22 + 12 = 36,
    // and its second pass starts at 57.
    ASSERT_EQ(2u + 2u * 11u + 2u * 6u + 21u + 21u, kLines.size());
    // The X axis runs at mid-height, y 100, and the Y axis at mid-width, x 200.
    EXPECT_EQ("Line 100 100 300 100", kLines[0]);
    EXPECT_EQ("Line 200 50 200 150", kLines[1]);
    EXPECT_EQ("Line 100 50 100 150", kLines[2]) << "vertical helper line at the first label";
    EXPECT_EQ("Line 100 96 100 104", kLines[3]) << "its tick";
    // The curve: rightwards from the centre, then leftwards from it again.
    EXPECT_EQ("Line 200 100 205 95", kLines[36]);
    // The 21st rightward segment, 36 + 20, reaches 305 and -5, outside the graph's area.
    EXPECT_EQ("Line 300 0 305 -5", kLines[56]);
    EXPECT_EQ("Line 200 100 205 95", kLines[57]);
    // The last leftward segment covers x 100 to 105 at the left edge.
    EXPECT_EQ("Line 100 200 105 195", kLines[77]);
    // The colour set for function 0 is among the colours the graph draws with.
    EXPECT_NE(Only(kCalls, "Color").end(),
              std::find(Only(kCalls, "Color").begin(), Only(kCalls, "Color").end(), "Color FF0000FF"));
}

// With AA_NONE, each label keeps only its tick: 11 on X and 6 on Y. One pole curve loses 1 segment
// in the rightward pass and 2 in the leftward one. Only one curve is counted, so the function set
// at index 12 draws nothing.
TEST_F(GraphPlotTest, GraphLeavesGapsWhereACurveHasNoPlaceAndSkipsDegenerateAxes)
{
    CGUIGraph* pkGraph = Place(new CGUIGraph(), 100, 50, 200, 100);
    Pole kPole;
    pkGraph->SetFunction(3, &kPole);
    pkGraph->SetFunction(12, &kPole);
    pkGraph->SetHelpLines(CGUICommonEnums::AA_NONE);
    // The segment at the centre starts on the pole in both passes, and the
    // one left of it ends there.
    EXPECT_EQ(2u + 11u + 6u + 20u + 19u, Only(Draw(*pkGraph), "Line").size());
    // No label spacing and no value spacing: the axes alone.
    pkGraph->SetAxisX(CGUICommonEnums::AS_LINEAR, 0.05f, 0, 10);
    pkGraph->SetAxisY(CGUICommonEnums::AS_LINEAR, 0.05f, 0, 10);
    pkGraph->SetValueSpacingX(0);
    EXPECT_EQ(2u, Only(Draw(*pkGraph), "Line").size());
}

// At 0.05 per pixel, a 20-pixel label step is 1 unit and needs no decimals. At 0.01 it is 0.2,
// which needs one decimal. A scaling of 0 and a logarithmic axis both give floats with 7 decimals.
// Only Y is configured, so X stays integral.
TEST_F(GraphPlotTest, GraphDecimalsAndLogarithms)
{
    struct Case
    {
        CGUICommonEnums::AxisStyle_t eStyle;
        float vScaling;
        unsigned uiSpacing;
        bool bFloat;
        int iDecimals;
    };
    const Case akCases[] = {
        {CGUICommonEnums::AS_LINEAR, 0.05f, 20, false, 0},
        {CGUICommonEnums::AS_LINEAR, 0.01f, 20, true, 1},
        {CGUICommonEnums::AS_LINEAR, 0.0f, 20, true, 7},
        {CGUICommonEnums::AS_LOGARITHMIC, 1.0f, 20, true, 7},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIGraph kGraph;
        kGraph.SetAxisY(rkCase.eStyle, rkCase.vScaling, rkCase.uiSpacing, 10);
        EXPECT_EQ(rkCase.bFloat, kGraph.IsFloatForY()) << rkCase.vScaling;
        EXPECT_EQ(rkCase.iDecimals, kGraph.GetDecimalsY()) << rkCase.vScaling;
        EXPECT_FALSE(kGraph.IsFloatForX());
    }
    // Lin2Log(10, 3) is 10 cubed and Log2Lin(2, 8) is 3. Negative input gives 0, zero gives minus
    // infinity, and base 1 gives 0.
    EXPECT_FLOAT_EQ(1000.0f, CGUIGraph::Lin2Log(10, 3.0f));
    EXPECT_FLOAT_EQ(3.0f, CGUIGraph::Log2Lin(2, 8.0f));
    EXPECT_EQ(0.0f, CGUIGraph::Log2Lin(10, -5.0f));
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), CGUIGraph::Log2Lin(10, 0.0f));
    EXPECT_EQ(0.0f, CGUIGraph::Log2Lin(1, 5.0f)) << "no division by log 1";
}

// Both axes are base-10 logarithmic with 20-pixel label steps. The constant -5 has no logarithm
// and is drawn on the origin line, y 100. For 100, log 100 is 2, which is two label steps, or 40
// pixels above 100, hence y 60.
TEST_F(GraphPlotTest, LogarithmicAxesLabelPowersAndMapNegativeValuesToTheOrigin)
{
    CGUIGraph* pkGraph = Place(new CGUIGraph(), 100, 50, 200, 100);
    pkGraph->SetHelpLines(CGUICommonEnums::AA_NONE);
    pkGraph->SetAxisX(CGUICommonEnums::AS_LOGARITHMIC, 0.05f, 20, 10);
    pkGraph->SetAxisY(CGUICommonEnums::AS_LOGARITHMIC, 0.05f, 20, 10);
    Constant kNegative(-5.0f);
    Constant kHundred(100.0f);
    pkGraph->SetFunction(0, &kNegative);
    pkGraph->SetFunction(1, &kHundred);
    m_kFont.m_aDrawn.clear();
    const Lines aLines = Only(Draw(*pkGraph), "Line");
    auto Shown = [this](const std::string& kLabel) {
        return std::find(m_kFont.m_aDrawn.begin(), m_kFont.m_aDrawn.end(), kLabel) != m_kFont.m_aDrawn.end();
    };
    EXPECT_TRUE(Shown("160,106:1.000000")) << "10 to the power 0 at the origin";
    EXPECT_TRUE(Shown("175,106:10.000000"));
    EXPECT_TRUE(Shown("104,70:10.000000")) << "20 pixels up on the Y axis";
    // Two axes and 17 ticks, then 42 segments of each function.
    ASSERT_EQ(19u + 42u + 42u, aLines.size());
    EXPECT_EQ("Line 200 100 205 100", aLines[19]) << "negative values lie on the origin";
    EXPECT_EQ("Line 200 60 205 60", aLines[61]) << "log 100 = 2, 40 pixels up";
}

// On the graph, a drag moves the origin by both deltas; the X axis moves from y 100 to 90. The
// plot takes only the vertical delta, -10, as its offset. A double click resets the offset. When
// not interactive, both controls return false and keep their offsets.
TEST_F(GraphPlotTest, DragsMoveTheOriginOnlyWhenInteractive)
{
    CGUIGraph* pkGraph = Place(new CGUIGraph(), 100, 50, 200, 100);
    EXPECT_TRUE(pkGraph->DoDrag(30, -10, 0, 0));
    EXPECT_EQ(30.0f, pkGraph->GetOffsetX());
    EXPECT_EQ(-10.0f, pkGraph->GetOffsetY());
    EXPECT_EQ("Line 100 90 300 90", Only(Draw(*pkGraph), "Line")[0]) << "the origin 10 up";
    EXPECT_TRUE(pkGraph->DoDoubleClick(0, 0));
    EXPECT_EQ(0.0f, pkGraph->GetOffsetX());
    pkGraph->SetInteractive(false);
    EXPECT_FALSE(pkGraph->DoDrag(30, -10, 0, 0));
    EXPECT_EQ(0.0f, pkGraph->GetOffsetX());

    CGUIPlot* pkPlot = Place(new CGUIPlot(), 0, 0, 350, 100);
    EXPECT_TRUE(pkPlot->DoDrag(30, -10, 0, 0));
    EXPECT_EQ(-10.0f, pkPlot->GetOffset());
    EXPECT_TRUE(pkPlot->DoDoubleClick(0, 0));
    EXPECT_EQ(0.0f, pkPlot->GetOffset());
    pkPlot->SetInteractive(false);
    EXPECT_FALSE(pkPlot->DoDrag(0, 5, 0, 0));
    EXPECT_FALSE(pkPlot->DoDoubleClick(0, 0));
    EXPECT_EQ(0.0f, pkPlot->GetOffset());
}

// A ring of 0 is raised to 1. A source count of 11 is refused and the count stays at 1. An X
// scaling of 0.5 reads back as 1. A new plot animates with a refresh interval of 100, and
// SetRefresh(false, ...) stops it.
TEST_F(GraphPlotTest, PlotWindowSourcesAndScaling)
{
    CGUIPlot* pkPlot = Place(new CGUIPlot(), 0, 0, 350, 100);
    EXPECT_EQ(30u, pkPlot->GetReadLength());
    pkPlot->SetBufferSize(20);
    EXPECT_EQ(20u, pkPlot->GetReadLength());
    pkPlot->SetBufferSize(0);
    EXPECT_EQ(1u, pkPlot->GetBufferSize());
    pkPlot->SetNumberOfDataSources(11);
    EXPECT_EQ(1u, pkPlot->GetNumberOfDataSources());
    pkPlot->SetNumberOfDataSources(3);
    EXPECT_EQ(3u, pkPlot->GetNumberOfDataSources());
    pkPlot->SetScaling(0.5f, 2.0f);
    EXPECT_EQ(1.0f, pkPlot->GetScalingX());
    EXPECT_EQ(2.0f, pkPlot->GetScalingY());
    EXPECT_TRUE(pkPlot->IsAnimating()) << "the plot runs from construction";
    EXPECT_EQ(100u, pkPlot->GetRefreshInterval());
    pkPlot->SetRefresh(false, 100);
    EXPECT_FALSE(pkPlot->IsAnimating());
}

// With X scaling 10, samples are 10 pixels apart, and the zero line is at y 50 in the 100-pixel
// height. The value 20 with Y scaling 1 is drawn 20 pixels up, at y 30. At the next refresh, a
// retaining plot repeats 20 at its right end, while a non-retaining one drops back to 0 at y 50.
// Either way the earlier segment moves one sample left.
TEST_F(GraphPlotTest, PlotRingKeepsOrDropsTheLastValueAndScrolls)
{
    for (bool bRetain : {true, false})
    {
        CGUIPlot* pkPlot = Place(new CGUIPlot(), 0, 0, 150, 100);
        pkPlot->SetScaling(10.0f, 1.0f);
        pkPlot->SetRetainValues(bRetain);
        pkPlot->SetLineColor(0, 0xFF00FF00u);
        Run(100);
        pkPlot->AddData(0, 20.0f);
        pkPlot->AddData(5, 1.0f);
        Run(100);
        Lines kLines = Only(Draw(*pkPlot), "Line");
        ASSERT_LE(10u, kLines.size());
        EXPECT_EQ("Line 140 50 150 30", kLines.back()) << "the newest complete sample at the right end";
        EXPECT_EQ("Line 130 50 140 50", kLines[kLines.size() - 2]);
        Run(100);
        kLines = Only(Draw(*pkPlot), "Line");
        EXPECT_EQ(bRetain ? "Line 140 30 150 30" : "Line 140 30 150 50", kLines.back()) << bRetain;
        EXPECT_EQ("Line 130 50 140 30", kLines[kLines.size() - 2]) << "scrolled one sample left";
        delete pkPlot;
    }
}

// The axes start at padding x 50 and y 5 to 55 in the 80 by 60 plot. X ticks are 10 pixels apart.
// Y ticks are 20 pixels apart, which at Y scaling 0.5 is 10 units, labelled 20 down to -10. The
// tick at y -10 lies above the plot.
TEST_F(GraphPlotTest, PlotAxisTicksAndLabels)
{
    CGUIPlot* pkPlot = Place(new CGUIPlot(), 0, 0, 80, 60);
    pkPlot->SetNumberOfDataSources(0);
    pkPlot->SetScaling(10.0f, 0.5f);
    m_kFont.m_aDrawn.clear();
    const Lines kCalls = Draw(*pkPlot);
    EXPECT_EQ((Lines{"Line 50 30 80 30", "Line 50 5 50 55", "Line 50 27 50 33", "Line 60 27 60 33",
                     "Line 70 27 70 33", "Line 80 27 80 33", "Line 47 -10 53 -10", "Line 47 10 53 10",
                     "Line 47 30 53 30", "Line 47 50 53 50"}),
              Only(kCalls, "Line"));
    EXPECT_EQ((Lines{"25,-20:20", "25,0:10", "35,20:0", "15,40:-10"}), m_kFont.m_aDrawn);
}

// After 25 steps the read index is 25. Shrinking the ring to 20 wraps it to 25 - 20 = 5, with the
// write index one ahead at 6. The next value is written at 6, which the next step reads.
TEST_F(GraphPlotTest, ShrinkingTheRingBelowTheCurrentSampleWrapsThePositions)
{
    CGUIPlot* pkPlot = Place(new CGUIPlot(), 0, 0, 350, 100);
    for (int i = 0; i < 25; ++i)
    {
        pkPlot->DoAnimate(1.0f);
    }
    EXPECT_EQ(25u, pkPlot->GetReadIndex());
    pkPlot->SetBufferSize(20);
    EXPECT_EQ(5u, pkPlot->GetReadIndex());
    EXPECT_EQ(6u, pkPlot->GetWriteIndex());
    pkPlot->AddData(0, 7.0f);
    EXPECT_EQ(7.0f, pkPlot->GetValueAt(0, 6));
    pkPlot->DoAnimate(1.0f);
    EXPECT_EQ(6u, pkPlot->GetReadIndex());
    // Two axes, 31 X ticks, 6 Y ticks and a full ring of segments.
    EXPECT_EQ(2u + 31u + 6u + 20u, Only(Draw(*pkPlot), "Line").size());
}

// Writes a graph record field by field: class version, object record, both axes, offsets, font,
// axis and helper settings, then iColors line colours valued 0xFF000000 + i, line width and an
// interactive flag of false.
void WriteGraph(zvtest::StreamBuilder& rkB, int iVersion, int iColors)
{
    rkB.ClassVersion(iVersion);
    ObjectRecord(rkB, 0, 0, 200, 100);
    rkB.CommentTag("GUIGraph").CommentTag("X-Axis").UInt("AxisStyle", 0).Float("Scaling", 0.01f);
    rkB.UInt("Label-Spacing", 20).UInt("LogBase", 10).UInt("Value-Spacing", 4).CommentTag("/X-Axis");
    rkB.CommentTag("Y-Axis").UInt("AxisStyle", 1).Float("Scaling", 0.1f).UInt("Label-Spacing", 25);
    rkB.UInt("LogBase", 2).CommentTag("/Y-Axis").Float("OffsetX", 12).Float("OffsetY", -3).Int("Font", 0);
    rkB.Color("AxisColor", 0xFF010203u).Float("AxisLineWidth", 3).CommentTag("HelperLines");
    rkB.UInt("AxisAlignment", 1).Color("HelperColor", 0xFF040506u).Float("HelperLineWidth", 1);
    rkB.CommentTag("/HelperLines").Int("LineColors", iColors);
    for (int i = 0; i < iColors; ++i)
    {
        rkB.Color("Color", 0xFF000000u + static_cast<uint32_t>(i));
    }
    rkB.Float("DrawLineWidth", 2).Bool("Interactive", false).CommentTag("/GUIGraph");
}

// Writes a plot record with the given source count, ring size and refresh mode. The rest is fixed:
// interval 40, X scaling 0.25, Y scaling 0.01, padding 50 by 5, and two line colours.
void WritePlot(zvtest::StreamBuilder& rkB, uint32_t uiSources, uint32_t uiBufferSize, bool bAutomatic)
{
    rkB.ClassVersion(1);
    ObjectRecord(rkB, 0, 0, 250, 100);
    rkB.CommentTag("GUIPlot").UInt("NumberOfDataSources", uiSources).UInt("BufferSize", uiBufferSize);
    rkB.Bool("AutomaticRefresh", bAutomatic).UInt("RefreshInterval", 40).Bool("RetainValues", false);
    rkB.UInt("Label-Spacing", 20).Float("ScalingX", 0.25f).Float("ScalingY", 0.01f).Float("Offset", 4);
    rkB.Float("PaddingX", 50).Float("PaddingY", 5).Int("Font", 0).Color("AxisColor", 0xFF0A0B0Cu);
    rkB.Float("AxisLineWidth", 1).Int("LineColors", 2).Color("Color", 0xFF111111u).Color("Color", 0xFF222222u);
    rkB.Float("DrawLineWidth", 1).Bool("Interactive", true).CommentTag("/GUIPlot");
}

// X scaling 0.01 with 20-pixel labels gives steps of 0.2, hence one decimal. Of the 12 colours
// written, the ten for index 0 to 9 are kept (index 9 is 0xFF000009) and index 10 reads 0. The
// record is not interactive, so the drag is refused.
TEST_F(GraphPlotTest, GraphAndPlotRecordsInBothForms)
{
    for (int iVersion : {0, 1})
    {
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteGraph(rkB, iVersion, 12); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIGraph kGraph;
                         fnRead([&kGraph] { kGraph.ReadFromStream(); });
                         EXPECT_EQ(12.0f, kGraph.GetOffsetX());
                         EXPECT_EQ(1, kGraph.GetDecimalsX());
                         EXPECT_EQ(7, kGraph.GetDecimalsY()) << "logarithmic";
                         EXPECT_EQ(0xFF010203u, kGraph.GetColorValue(CGUIGraph::INDEX_AXISCOLOR));
                         EXPECT_EQ(0xFF000009u, kGraph.GetColorValue(CGUIGraph::INDEX_LINECOLOR + 9));
                         EXPECT_EQ(0u, kGraph.GetColorValue(CGUIGraph::INDEX_LINECOLOR + 10))
                             << "colours beyond ten functions are read and dropped";
                         EXPECT_FALSE(kGraph.DoDrag(1, 1, 0, 0));
                     });
    }
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WritePlot(rkB, 2, 100, true); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIPlot kPlot;
                     fnRead([&kPlot] { kPlot.ReadFromStream(); });
                     EXPECT_EQ(2u, kPlot.GetNumberOfDataSources());
                     EXPECT_EQ(100u, kPlot.GetBufferSize());
                     EXPECT_EQ(1.0f, kPlot.GetScalingX());
                     // X scaling 0.25 reads as 1. The 250-pixel width minus 50 of padding fits 200
                     // samples, but the ring holds only 100.
                     EXPECT_EQ(100u, kPlot.GetReadLength()) << "200 samples fit, the ring holds 100";
                     EXPECT_EQ(1, kPlot.GetDecimals()) << "0.2, then 2 at the second step";
                     EXPECT_TRUE(kPlot.IsAnimating());
                     EXPECT_EQ(40u, kPlot.GetRefreshInterval());
                     EXPECT_EQ(0xFF222222u, kPlot.GetColorValue(CGUIPlot::INDEX_LINECOLOR + 1));
                 });
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WritePlot(rkB, 1, 10, false); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIPlot kPlot;
                     fnRead([&kPlot] { kPlot.ReadFromStream(); });
                     EXPECT_FALSE(kPlot.IsAnimating());
                 });
    // A ring far beyond any screen is refused before it is allocated; a
    // colour count the data cannot hold ends at the end of the data.
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WritePlot(rkB, 10, 0x40000000u, true); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIPlot kPlot;
                     EXPECT_ANY_THROW(fnRead([&kPlot] { kPlot.ReadFromStream(); }));
                     EXPECT_FALSE(kPlot.IsAnimating());
                 });
    zvtest::BinaryStreamBuilder kBin;
    WriteGraph(kBin, 1, 0);
    std::vector<uint8_t> aBytes = kBin.Bytes();
    // Cuts 9 bytes from the end of a graph written with no colours and appends 8 other bytes. The
    // reader must then throw on a colour count the remaining data cannot hold.
    const size_t uiCut = aBytes.size() - 4 - 1 - 4;
    aBytes.resize(uiCut);
    aBytes.insert(aBytes.end(), {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    CGUIGraph kGraph;
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderBinary>(aBytes, [&] { kGraph.ReadFromStream(); }));
}

TEST_F(GraphPlotTest, TheStandardFactoryMakesBoth)
{
    // The using-declaration exposes CreateControl from CGUIStandardFactory so the test can call it
    // directly.
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    std::unique_ptr<CGUIObject> pkGraph(kFactory.CreateControl(GUI_GRAPH));
    EXPECT_NE(nullptr, dynamic_cast<CGUIGraph*>(pkGraph.get()));
    std::unique_ptr<CGUIObject> pkPlot(kFactory.CreateControl(GUI_PLOT));
    EXPECT_NE(nullptr, dynamic_cast<CGUIPlot*>(pkPlot.get()));
    EXPECT_FALSE(pkPlot->IsHighlightable());
}

// Writes a dialog of a chart, a graph and a plot as seeds of the dialog fuzz
// target (first byte: bit 0 set for the binary form).
TEST_F(GraphPlotTest, DISABLED_WriteDialogSeeds)
{
    for (const bool bBinary : {false, true})
    {
        // The dialog has no parent; it is deleted here after each form is written.
        CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
        pkDialog->SetXMLTag("GUICompositeObject");
        CGUIChart* pkChart = new CGUIChart();
        pkDialog->AddObject(pkChart);
        pkChart->SetWidth(200.0f);
        pkChart->SetHeight(100.0f);
        pkChart->SetLineColor(1, 0xFF123456u);
        pkDialog->AddObject(new CGUIGraph());
        CGUIPlot* pkPlot = new CGUIPlot();
        pkDialog->AddObject(pkPlot);
        pkPlot->SetNumberOfDataSources(2);
        std::unique_ptr<zvtest::StreamBuilder> pkB;
        if (bBinary)
        {
            pkB.reset(new zvtest::BinaryStreamBuilder());
        }
        else
        {
            pkB.reset(new zvtest::XmlStreamBuilder());
        }
        pkB->FileHeader("Dialog", 1);
        {
            // The block ends kWriter before pkB->Bytes() is read.
            zvtest::BuilderWriter kWriter(*pkB);
            pkDialog->WriteToStream(true);
        }
        delete pkDialog;
        const std::vector<uint8_t> aBytes = pkB->Bytes();
        // The corpus path is built from this source file's own path, cut at its "/tests/"
        // directory.
        std::string kPath = __FILE__;
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_chart_graph_plot.bin" : "xml_chart_graph_plot.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        // One flag byte comes first, 1 for the binary form and 0 for XML, followed by the stream
        // bytes.
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
}

} // namespace
