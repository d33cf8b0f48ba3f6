// Chart: its record in both stream forms and both class versions, the data
// bounding box, the label steps and texts, the exact axes, points and bars,
// selection by click, panning inside the data and values from the data pool.
#include "ControlFixture.h"
#include "RecordingFont.h"

#include "DataPoolEntry.h"
#include "GUIChart.h"
#include "GUIDataPool.h"
#include "GUIStreamingException.h"
#include "StringText.h"
#include "XmlTextWriter.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Each test builds its chart under m_pkRoot; m_kFont collects the label texts the chart draws, and
// the tests compare its m_aDrawn list with entries such as "30,200:0", which hold a position and
// then the text.
class ChartTest : public ControlTest
{
protected:
    // A chart at (0, 0), 320 x 220, without axes: its plot area is
    // (10, 10, 310, 210), 300 x 200 pixels, showing the values 0 to 100 at
    // the indices 0 to 10 (30 pixels a unit).
    CGUIChart* PlainChart(CGUIChart::DataRepresentation_t eKind)
    {
        CGUIChart* pkChart = new CGUIChart();
        m_pkRoot->AddObject(pkChart);
        pkChart->SetWidth(320.0f);
        pkChart->SetHeight(220.0f);
        // With both axes off, only the 10-pixel border is taken from each side, so the 300 x 200
        // plot area maps the X range 0 to 10 at 30 pixels a unit and the Y range 0 to 100 at 2
        // pixels a value.
        pkChart->SetAxisRepresentation(CGUIChart::NONE, CGUIChart::NONE);
        pkChart->SetDataRepresentation(eKind);
        pkChart->SetRangeX(0.0f, 10.0f);
        pkChart->SetRangeY(0.0f, 100.0f);
        return pkChart;
    }

    // The colours and shapes drawn inside the plot area's clip.
    static Lines Data(const Lines& aCalls, const std::string& kShape)
    {
        // Keeps the order of the calls, so a test can check which colour was set before each
        // shape.
        Lines aResult;
        bool bInside = false;
        for (const std::string& rkCall : aCalls)
        {
            // The clips come in pairs: the first narrows drawing to the plot area and the second
            // restores the whole screen, so toggling keeps only the calls between them.
            if (rkCall.compare(0, 4, "Clip") == 0)
            {
                bInside = !bInside;
            }
            else if (bInside && ((rkCall.compare(0, 5, "Color") == 0) || (rkCall.compare(0, kShape.size(), kShape) == 0)))
            {
                aResult.push_back(rkCall);
            }
        }
        return aResult;
    }

    RecordingFont m_kFont;
};

// The fields the tests vary in a chart record; the defaults give class version 2, bars, two line
// colours, X from 0 to 20 and Y from -5 to 45.
struct ChartRecord
{
    int iVersion = 2;
    int iKind = CGUIChart::BARS;
    int iLineColors = 2;
    float vMinX = 0.0f;
    float vMaxX = 20.0f;
    float vMinY = -5.0f;
    float vMaxY = 45.0f;
};

// Writes a chart record in the field order the reader takes; ForBothForms passes it an XML or a
// binary builder, and the write-back test also uses it to build the expected text.
void WriteChart(zvtest::StreamBuilder& rkB, const ChartRecord& rkR)
{
    rkB.ClassVersion(rkR.iVersion);
    ObjectRecord(rkB, 20, 30, 320, 220, 7);
    rkB.CommentTag("GUIChart").Int("ImageIDBackground", 0);
    rkB.CommentTag("Representation").Int("DataRepresentation", rkR.iKind).Int("X-Axis-Representation", 2);
    rkB.Int("Y-Axis-Representation", 1).Int("TextFontID", 0).Color("TextColor", 0xFF010203u);
    rkB.Float("AxisLineWidth", 3).Color("AxisColor", 0xFF040506u).Float("PointSize", 8);
    rkB.CommentTag("/Representation");
    rkB.CommentTag("HelperLines").Int("AxisAlignment", 1).Color("HorizontalColor", 0xFF070809u);
    rkB.Color("VerticalColor", 0xFF0A0B0Cu).CommentTag("/HelperLines");
    rkB.Float("DrawLineWidth", 4);
    // The count comes first and that many colours follow; colour i is 0xFF000100 + i, so slot 1
    // reads 0xFF000101 and slot 9 reads 0xFF000109.
    rkB.CommentTag("DrawLineColor").Int("LineColors", rkR.iLineColors);
    for (int i = 0; i < rkR.iLineColors; ++i)
    {
        rkB.Color("Color", 0xFF000100u + static_cast<uint32_t>(i));
    }
    rkB.CommentTag("/DrawLineColor");
    rkB.CommentTag("DrawPointColor").Int("PointColors", 1).Color("Color", 0xFF112233u).CommentTag("/DrawPointColor");
    rkB.CommentTag("BarColor").Int("BarColors", 3).Color("Color", 0xFFA00000u).Color("Color", 0xFFA10000u);
    rkB.Color("Color", 0xFFA20000u).CommentTag("/BarColor");
    // Version 2 carries both ranges; version 1 has only MinValue and MaxValue, which are read as
    // the Y range.
    if (rkR.iVersion >= 2)
    {
        rkB.Float("MinValueX", rkR.vMinX).Float("MaxValueX", rkR.vMaxX);
        rkB.Float("MinValueY", rkR.vMinY).Float("MaxValueY", rkR.vMaxY);
    }
    else
    {
        rkB.Float("MinValue", rkR.vMinY).Float("MaxValue", rkR.vMaxY);
    }
    rkB.Bool("RestrictNavigation", false).UInt("ScalingXAxis", 5).UInt("ScalingYAxis", 4);
    rkB.Float("LengthOfScaling", 6).Float("ZoomFactorX", 1.5f).Float("ZoomFactorY", 2.5f).Int("StartValueX", 3);
    rkB.CommentTag("Selection").Bool("EnableSelection", true).Color("SelectionColor", 0xFF0D0E0Fu);
    rkB.Float("PointSelectionTolerance", 2).CommentTag("/Selection");
    rkB.CommentTag("/GUIChart");
}

// Reads a record of each version in both forms, then writes the chart back and expects a version 2
// record with the same values.
TEST_F(ChartTest, BothClassVersionsAreReadAndTheCurrentOneIsWrittenBack)
{
    for (int iVersion : {1, 2})
    {
        ChartRecord kRecord;
        kRecord.iVersion = iVersion;
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteChart(rkB, kRecord); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIChart kChart;
                         fnRead([&] { kChart.ReadFromStream(); });
                         EXPECT_EQ(0xFF000101u, kChart.GetLineColor(1));
                         EXPECT_EQ(0xFF112233u, kChart.GetPointColor(0));
                         EXPECT_EQ(0xFFA20000u, kChart.GetBarColor(2));
                         EXPECT_EQ(0xFF070809u, kChart.GetHorizontalHelperLineColor());
                         EXPECT_EQ(0xFF0A0B0Cu, kChart.GetVerticalHelperLineColor());
                         // A reference, read after the record is loaded.
                         const CGUIRect& rkWindow = kChart.GetFocusDataArea();
                         // Version 1 holds only the Y range; X keeps 0 to 100.
                         EXPECT_EQ((iVersion == 1) ? 100.0f : 20.0f, rkWindow.GetX2()) << "version " << iVersion;
                         EXPECT_EQ(-5.0f, rkWindow.GetY1());
                         EXPECT_EQ(45.0f, rkWindow.GetY2());

                         zvtest::XmlTextWriter kWriter;
                         // With true the written text also carries the outer GUIChart tag and the
                         // class ID -54, so the expected text wraps the record in them.
                         kChart.WriteToStream(true);
                         zvtest::XmlStreamBuilder kExpected;
                         kExpected.CommentTag("GUIChart").Int("ControlClassID", -54);
                         ChartRecord kCurrent = kRecord;
                         kCurrent.iVersion = 2;
                         // A version 1 record leaves X at 0 to 100, so the version 2 record
                         // written back holds 100 as its maximum X.
                         kCurrent.vMaxX = (iVersion == 1) ? 100.0f : 20.0f;
                         WriteChart(kExpected, kCurrent);
                         kExpected.CommentTag("/GUIChart");
                         EXPECT_EQ(kExpected.Text(), kWriter.Text()) << "version " << iVersion;
                     });
    }
}

// Twelve line colours are written; the reader must take all twelve so that the point and bar
// colours after them are read from their own fields.
TEST_F(ChartTest, ColourCountsAboveTenAreReadButOnlyTenSlotsAreKeptAndWritten)
{
    ChartRecord kRecord;
    kRecord.iLineColors = 12;
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteChart(rkB, kRecord); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIChart kChart;
                     fnRead([&] { kChart.ReadFromStream(); });
                     // Slot 9 is the tenth and last slot kept.
                     EXPECT_EQ(0xFF000109u, kChart.GetLineColor(9));
                     // The point colours after them are their own.
                     EXPECT_EQ(0xFF112233u, kChart.GetPointColor(0));
                     zvtest::XmlTextWriter kWriter;
                     kChart.WriteToStream(false);
                     // Only ten colours remain, so ten is written as the count.
                     EXPECT_NE(std::string::npos, kWriter.Text().find("<LineColors>10</LineColors>"));
                 });
}

// The XML record is cut to half its length and the binary one loses its last 9 bytes; both readers
// must throw rather than stop quietly. The same chart is used for both reads.
TEST_F(ChartTest, ATruncatedRecordThrowsInBothForms)
{
    zvtest::XmlStreamBuilder kXml;
    ChartRecord kRecord;
    WriteChart(kXml, kRecord);
    std::vector<uint8_t> aXml = kXml.Bytes();
    aXml.resize(aXml.size() / 2);
    CGUIChart kChart;
    EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(aXml, [&] { kChart.ReadFromStream(); }), CGUIStreamingException);
    zvtest::BinaryStreamBuilder kBin;
    WriteChart(kBin, kRecord);
    std::vector<uint8_t> aBin = kBin.Bytes();
    aBin.resize(aBin.size() - 9);
    EXPECT_THROW(ReadWith<CGUIStreamReaderBinary>(aBin, [&] { kChart.ReadFromStream(); }), CGUIStreamingException);
}

TEST_F(ChartTest, TheBoundingBoxHoldsAllDataWithATenthMoreAtBothEnds)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    // The box is only computed here, so each change below is followed by UpdateDataArea before the
    // box is read.
    pkChart->UpdateDataArea();
    const CGUIRect& rkBox = pkChart->GetDataBoundingBox();
    EXPECT_EQ(0.0f, rkBox.GetX2());
    EXPECT_EQ(0.0f, rkBox.GetY1());
    EXPECT_EQ(0.0f, rkBox.GetY2());
    EXPECT_EQ(Lines{}, Only(Draw(*pkChart), "Ellipse")) << "an empty chart draws no data";

    pkChart->AddData(0.0f);
    pkChart->AddData(100.0f);
    pkChart->UpdateDataArea();
    // Two values give an X extent of 2; Y expects 110 at the top and -11 at the bottom.
    EXPECT_EQ(2.0f, rkBox.GetX2());
    EXPECT_NEAR(-11.0f, rkBox.GetY1(), 1e-4f);
    EXPECT_NEAR(110.0f, rkBox.GetY2(), 1e-4f);

    // Bars widen the box by half a unit to the left of index 0.
    pkChart->SetDataRepresentation(CGUIChart::BARS);
    pkChart->UpdateDataArea();
    EXPECT_EQ(-0.5f, rkBox.GetX1());
}

TEST(ChartFormat, TrailingZerosOfSixDecimalsAreCut)
{
    // Whole numbers and halves lose all six decimals; "0.031250" stays as it is, and "100", which
    // has no point, is left alone.
    const std::pair<const char*, const char*> akCases[] = {
        {"12.000000", "12"},       {"2.500000", "2.5"},          {"0.125000", "0.125"}, {"10000.500000", "10000.5"},
        {"1000.125000", "1000.125"}, {"-3.000000", "-3"},        {"0.031250", "0.031250"}, {"100", "100"}};
    for (const auto& rkCase : akCases)
    {
        EXPECT_EQ(rkCase.second, zvtest::Utf8(CGUIChart::FormatString(Vok_String(rkCase.first)))) << rkCase.first;
    }
}

TEST_F(ChartTest, TheYStepIsAWholeNumberOrANegativePowerOfTwo)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    // With the default scaling the range 0 to 100 gives a step of -10; every step this test reads
    // is negative.
    EXPECT_EQ(-10.0f, pkChart->CalculateYLabelStepSizeInData());
    pkChart->SetRangeY(0.0f, 0.3f);
    // A range of 0.3 gives -1/32 rather than a decimal step.
    EXPECT_EQ(-1.0f / 32.0f, pkChart->CalculateYLabelStepSizeInData());
    // A scaling of 0 counts as one interval across the plot area.
    pkChart->SetRangeY(0.0f, 100.0f);
    pkChart->SetScaling(10, 0);
    // A Y scaling of 0 gives one interval, so the step covers the whole range of 100.
    EXPECT_EQ(-100.0f, pkChart->CalculateYLabelStepSizeInData());
    pkChart->SetScaling(0, 0);
    pkChart->SetAxisRepresentation(CGUIChart::LINE_SCALING_AND_TEXT, CGUIChart::NONE);
    Draw(*pkChart);
    // With an X scaling of 0 only the label for index 0 is drawn, at 5 on the left and 192 from
    // the top.
    EXPECT_EQ((std::vector<std::string>{"5,192:0"}), m_kFont.m_aDrawn) << "one X label for a scaling of 0";
}

TEST_F(ChartTest, YLabelsTicksAndHelperLinesSitOnTheirSteps)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    pkChart->SetWidth(350.0f);
    pkChart->SetAxisRepresentation(CGUIChart::NONE, CGUIChart::LINE_SCALING_AND_TEXT);
    pkChart->SetHelperLines(CGUICommonEnums::AA_HORIZONTAL);
    const Lines aCalls = Draw(*pkChart);
    // The widest label of the offsets ("-10", "90") is 30 pixels: the plot
    // area begins at 10 + 30 + 10.
    EXPECT_EQ(50.0f, pkChart->GetChartArea().GetX1());
    // Each label is right-aligned to x 40, where the ticks start: "0" begins at 30, two digits at
    // 20 and "100" at 10. Each label sits 10 pixels above the pixel of its value, so 0 at y 210 is
    // drawn at 200.
    const Lines aExpected = {"30,200:0",  "20,180:10", "20,160:20", "20,140:30", "20,120:40", "20,100:50",
                             "20,80:60",  "20,60:70",  "20,40:80",  "20,20:90",  "10,0:100"};
    EXPECT_EQ(aExpected, m_kFont.m_aDrawn);
    const Lines aLines = Only(aCalls, "Line");
    // One axis line, then one tick and one helper line for each of the 11 steps; the helper lines
    // run from the plot area's left edge at 50 to 340, which is the width 350 less the border.
    ASSERT_EQ(1u + 2u * 11u, aLines.size());
    EXPECT_EQ("Line 50 10 50 210", aLines[0]) << "the axis";
    EXPECT_EQ("Line 40 210 50 210", aLines[1]) << "the first tick";
    EXPECT_EQ("Line 50 210 340 210", aLines[2]) << "its helper line";
    // Index 21 is the last tick, at the top of the plot area.
    EXPECT_EQ("Line 40 10 50 10", aLines[21]);
}

TEST_F(ChartTest, XLabelsCountIndicesFromTheStartingNumber)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    pkChart->SetHeight(250.0f);
    pkChart->SetAxisRepresentation(CGUIChart::LINE_SCALING_AND_TEXT, CGUIChart::NONE);
    pkChart->SetHelperLines(CGUICommonEnums::AA_NONE);
    pkChart->SetStartingNumber(1);
    const Lines aCalls = Draw(*pkChart);
    // Label height 20, border 10 and tick 10 below the plot area.
    EXPECT_EQ(210.0f, pkChart->GetChartArea().GetY2());
    // Labels start from 1 because of SetStartingNumber and are 30 pixels apart; each one is
    // centred on its index, so "1" starts at 5 and the two-digit "10" starts at 270, below x 280.
    const Lines aExpected = {"5,222:1",   "35,222:2",  "65,222:3",  "95,222:4",  "125,222:5",
                             "155,222:6", "185,222:7", "215,222:8", "245,222:9", "270,222:10"};
    EXPECT_EQ(aExpected, m_kFont.m_aDrawn);
    const Lines aLines = Only(aCalls, "Line");
    // The axis line and 10 ticks, from x 10 to 280 for the indices 0 to 9; no tick is drawn at
    // 310.
    ASSERT_EQ(11u, aLines.size());
    EXPECT_EQ("Line 10 210 310 210", aLines[0]);
    EXPECT_EQ("Line 10 220 10 210", aLines[1]);
    EXPECT_EQ("Line 280 220 280 210", aLines[10]);
}

TEST_F(ChartTest, BarsStandSideBySideFromTheirIndexAndThinOnesBecomeLines)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::BARS);
    pkChart->SetHelperLines(CGUICommonEnums::AA_NONE);
    pkChart->SetBarColor(1, 0xFFB1B1B1u);
    pkChart->SetBarColor(2, 0xFFB2B2B2u);
    CGUIDataPool::Init();
    // The entry used below is resource 1, so two resources are made.
    ASSERT_TRUE(CGUIDataPool::SetNOFDataPoolResources(2));
    const DataPoolResource_t eEntry = static_cast<DataPoolResource_t>(1);
    // Two columns and three rows; each row becomes one series of two values.
    CGUIDataPool::SetQuantity(eEntry, 2, 3, false);
    const float avValues[3][2] = {{50.0f, 100.0f}, {25.0f, 0.0f}, {12.5f, 75.0f}};
    for (unsigned r = 0; r < 3; ++r)
    {
        for (unsigned c = 0; c < 2; ++c)
        {
            CGUIDataPool::Set(eEntry, CGUIValue(avValues[r][c]), c, r);
        }
    }
    // The chart receives the values only when the pool's notifications are processed.
    CGUIDataPool::Register(eEntry, pkChart);
    CGUIDataPool::ProcessNotifications();
    ASSERT_EQ(3u, pkChart->GetNumberOfCharts());

    // Series 0 holds 50 at index 0, so its bar spans x 10 to 19 and reaches up to 210 - 50 * 2 =
    // 110. Series 1 starts at 19 and series 2 at 28, each 9 pixels wide.
    const Lines aCalls = Draw(*pkChart);
    // 30 pixels a unit and three series: bars of 9 pixels; a bar of 0 has no
    // height and is not drawn.
    const Lines aExpected = {"Color FF4B6113", "FilledRect 10 110 19 210", "Color FF4B6113",
                             "FilledRect 40 10 49 210", "Color FFB1B1B1", "FilledRect 19 160 28 210",
                             "Color FFB2B2B2", "FilledRect 28 185 37 210", "Color FFB2B2B2",
                             "FilledRect 58 60 67 210"};
    EXPECT_EQ(aExpected, Data(aCalls, "FilledRect"));
    EXPECT_EQ((Lines{"Clip 10 10 310 210", "Clip 0 0 800 480"}), Only(aCalls, "Clip")) << "drawn inside the plot area";

    // The range 0 to 300 gives 1 pixel a unit.
    pkChart->SetRangeX(0.0f, 300.0f);
    const Lines aThin = Draw(*pkChart);
    EXPECT_EQ(Lines{}, Only(aThin, "FilledRect")) << "a unit of 1 pixel";
    // Each series becomes a line from its first value to its second: series 0 runs from y 110, its
    // 50, to y 10, its 100.
    EXPECT_EQ((Lines{"Line 10 110 11 10", "Line 10 160 11 210", "Line 10 185 11 60"}), Only(aThin, "Line"));
    // Clears the pool set up by Init so that later tests start without it.
    CGUIDataPool::DeInit();
}

TEST_F(ChartTest, StackedBarsStandOnTheEarlierSeries)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::STACKED_BARS);
    pkChart->SetHelperLines(CGUICommonEnums::AA_NONE);
    // Connects the chart to the data pool, so that SetValue gives one series per row.
    pkChart->GetDataPoolConnector();
    CDataPoolEntry kEntry;
    CGUIDataPool::Init();
    kEntry.SetQuantity(1, 2, false);
    kEntry.Set(CGUIValue(25.0f), 0, 0);
    kEntry.Set(CGUIValue(50.0f), 0, 1);
    pkChart->SetValue(kEntry);
    EXPECT_EQ(25.0f, pkChart->GetData(1, 0).vOffset);
    // Bars take the full 27 pixels when there is one series. Series 0 spans 25 * 2 = 50 pixels
    // from 210 up to 160, and series 1 spans the next 100 pixels, from 160 up to 60.
    EXPECT_EQ((Lines{"FilledRect 10 160 37 210", "FilledRect 10 60 37 160"}), Only(Draw(*pkChart), "FilledRect"));
    CGUIDataPool::DeInit();
}

TEST_F(ChartTest, DataPoolEntriesGiveOneSeriesPerRowAndUnknownSeriesTakeNothing)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::LINES);
    CGUIDataPool::Init();
    CDataPoolEntry kEntry;
    kEntry.SetQuantity(4, 2, false);
    for (unsigned c = 0; c < 4; ++c)
    {
        kEntry.Set(CGUIValue(static_cast<float>(c)), c, 0);
        kEntry.Set(CGUIValue(static_cast<float>(10 * c)), c, 1);
    }
    pkChart->GetDataPoolConnector();
    EXPECT_TRUE(pkChart->SetValue(kEntry));
    ASSERT_EQ(2u, pkChart->GetNumberOfCharts());
    EXPECT_EQ(4u, pkChart->GetNumberOfValues(0));
    EXPECT_EQ(30.0f, pkChart->GetData(1, 3).vData);
    // The chart's starting number is not set here, yet index 3 is labelled 4.
    EXPECT_EQ(4, pkChart->GetData(1, 3).iNumberForLabel);

    // A changed value is replaced in place.
    kEntry.Set(CGUIValue(7.0f), 1, 1);
    pkChart->SetValue(kEntry);
    // The count stays at 4, so the new value replaced the old one instead of being appended.
    EXPECT_EQ(4u, pkChart->GetNumberOfValues(1));
    EXPECT_EQ(7.0f, pkChart->GetData(1, 1).vData);

    // Connected: each series gets its own values; one that does not exist
    // takes none.
    pkChart->AddData(5.0f, 1);
    pkChart->AddData(6.0f, 2);
    EXPECT_EQ(5u, pkChart->GetNumberOfValues(1));
    EXPECT_EQ(2u, pkChart->GetNumberOfCharts());
    EXPECT_EQ(4u, pkChart->GetNumberOfValues(0));
    CGUIDataPool::DeInit();

    // Not connected: every value goes to series 0.
    CGUIChart kAlone;
    kAlone.AddData(1.0f, 3);
    EXPECT_EQ(1u, kAlone.GetNumberOfValues(0));
}

TEST_F(ChartTest, AClickSelectsAPointWithinTheToleranceAndShowsItsLabel)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    pkChart->SetHelperLines(CGUICommonEnums::AA_NONE);
    pkChart->SetSelection(true, 2.0f);
    pkChart->SetStartingNumber(1);
    pkChart->AddData(50.0f);
    pkChart->AddData(25.0f);
    Draw(*pkChart);

    // Point 0 lies at (10, 110); half-size 3 plus twice the tolerance.
    EXPECT_FALSE(pkChart->DoClick(17.0f, 110.0f));
    EXPECT_TRUE(pkChart->DoClick(16.0f, 116.0f));
    EXPECT_EQ(0u, pkChart->GetSelectedDataIndex());
    // Point 1 lies at (40, 160): index 1 at 30 pixels a unit and 25 at 2 pixels a value.
    EXPECT_TRUE(pkChart->DoClick(40.0f, 160.0f));
    EXPECT_EQ(1u, pkChart->GetSelectedDataIndex());
    m_kFont.m_aDrawn.clear();
    const Lines aCalls = Draw(*pkChart);
    // The label shows the index as its label number, 2, together with the value.
    EXPECT_EQ((Lines{"125,0:(2, 25)"}), m_kFont.m_aDrawn);
    // Each ellipse is the point's centre plus or minus its half-size of 3.
    const Lines aExpected = {"Color FF5D06E9", "Ellipse 7 107 13 113 1", "Color FF000000", "Ellipse 37 157 43 163 1",
                             "Color FF000000"};
    EXPECT_EQ(aExpected, Data(aCalls, "Ellipse")) << "the selected point in the selection colour";

    // A click near no point returns false and hides the selection, so the next draw shows no
    // label.
    EXPECT_FALSE(pkChart->DoClick(200.0f, 200.0f));
    EXPECT_FALSE(pkChart->IsSelectionShown());
    m_kFont.m_aDrawn.clear();
    Draw(*pkChart);
    EXPECT_EQ(Lines{}, m_kFont.m_aDrawn) << "a click beside every entry clears the selection";
}

TEST_F(ChartTest, PanningFollowsTheFingerAndStaysInsideTheData)
{
    CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
    // Ten values from 0 to 90; with the window at 0 to 5 and 0 to 50, a unit of X is 60 pixels and
    // a unit of Y is 4 pixels.
    for (int i = 0; i < 10; ++i)
    {
        pkChart->AddData(static_cast<float>(10 * i));
    }
    pkChart->SetRangeX(0.0f, 5.0f);
    pkChart->SetRangeY(0.0f, 50.0f);
    pkChart->UpdateDataArea();
    const CGUIRect& rkWindow = pkChart->GetFocusDataArea();

    // x 5 lies inside the border, outside the plot area, so no pan starts and the drag that
    // follows moves nothing.
    EXPECT_FALSE(pkChart->DoButtonDown(5.0f, 100.0f)) << "left of the plot area";
    EXPECT_FALSE(pkChart->DoDrag(-150.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(0.0f, rkWindow.GetX1());

    EXPECT_TRUE(pkChart->DoButtonDown(100.0f, 100.0f));
    EXPECT_TRUE(pkChart->DoDrag(-150.0f, 0.0f, 0.0f, 0.0f));
    // -150 pixels at 60 pixels a unit moves the window 2.5 units to the right.
    EXPECT_EQ(2.5f, rkWindow.GetX1());
    // Another 5 units would reach 7.5, but the ten values end at index 10, so the 5-unit window
    // stops at 5 to 10.
    pkChart->DoDrag(-300.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(5.0f, rkWindow.GetX1()) << "stopped at the right end of the data";
    EXPECT_EQ(10.0f, rkWindow.GetX2());
    pkChart->DoDrag(1000.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(0.0f, rkWindow.GetX1());
    // 400 pixels at 4 pixels a unit is 100 units upward; the top stops at 99, the upper edge of
    // the box, and the 50-unit window then begins at 49.
    pkChart->DoDrag(0.0f, 400.0f, 0.0f, 0.0f);
    EXPECT_NEAR(99.0f, rkWindow.GetY2(), 1e-4f) << "stopped at the top of the data";
    EXPECT_NEAR(49.0f, rkWindow.GetY1(), 1e-4f);
    pkChart->DoDrag(0.0f, -1000.0f, 0.0f, 0.0f);
    // The drag down stops at -9.9, the lower edge of the box.
    EXPECT_NEAR(-9.9f, rkWindow.GetY1(), 1e-4f);
    EXPECT_TRUE(pkChart->DoDragEnd(0.0f, 0.0f));
    EXPECT_FALSE(pkChart->DoDragEnd(0.0f, 0.0f));
}

TEST_F(ChartTest, PansThatOverflowOrLoseFloatPrecisionAreUndone)
{
    struct Case
    {
        float vMinY;
        float vMaxY;
        float vDeltaY;
    };
    // A 150-pixel pan moves 0.75 of the range, and 0.75 * 3e38 added to 3e38 passes the float
    // maximum. Near 1e9 floats are 64 apart, so the 3.2 units of a 10-pixel pan are lost. Each pan
    // must leave the window as it was.
    const Case akCases[] = {{0.0f, 3.0e38f, 150.0f}, {-3.0e38f, 0.0f, -150.0f}, {1.0e9f, 1.0e9f + 64.0f, 10.0f}};
    for (const Case& rkCase : akCases)
    {
        CGUIChart* pkChart = PlainChart(CGUIChart::POINTS);
        pkChart->SetRangeY(rkCase.vMinY, rkCase.vMaxY);
        ASSERT_TRUE(pkChart->DoButtonDown(100.0f, 100.0f));
        pkChart->DoDrag(0.0f, rkCase.vDeltaY, 0.0f, 0.0f);
        EXPECT_EQ(rkCase.vMinY, pkChart->GetFocusDataArea().GetY1()) << rkCase.vMaxY;
        EXPECT_EQ(rkCase.vMaxY, pkChart->GetFocusDataArea().GetY2()) << rkCase.vMaxY;
        // Removed and deleted here, so the root holds no deleted object.
        m_pkRoot->RemoveObject(pkChart);
        delete pkChart;
    }
}

TEST_F(ChartTest, ARangeAboveTheWindowBecomesTheWholeWindow)
{
    CGUIChart kChart;
    kChart.SetRangeY(200.0f, 300.0f);
    EXPECT_EQ(200.0f, kChart.GetFocusDataArea().GetY1());
    EXPECT_EQ(300.0f, kChart.GetFocusDataArea().GetY2());
    kChart.SetMinValueY(400.0f);
    // A new minimum above the window turns the old maximum, 300, into the lower bound.
    EXPECT_EQ(300.0f, kChart.GetFocusDataArea().GetY1()) << "a lower bound above the window swaps";
    EXPECT_EQ(400.0f, kChart.GetFocusDataArea().GetY2());
    kChart.SetMaxValueY(100.0f);
    // A new maximum below the window turns the old minimum, 300, into the upper bound.
    EXPECT_EQ(100.0f, kChart.GetFocusDataArea().GetY1());
    EXPECT_EQ(300.0f, kChart.GetFocusDataArea().GetY2());
}

TEST_F(ChartTest, TheStandardFactoryMakesTheChart)
{
    // Makes the protected CreateControl callable; the unique_ptr deletes the created chart.
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    std::unique_ptr<CGUIObject> pkObject(kFactory.CreateControl(GUI_CHART));
    EXPECT_NE(nullptr, dynamic_cast<CGUIChart*>(pkObject.get()));
    EXPECT_FALSE(pkObject->IsHighlightable());
}

} // namespace
