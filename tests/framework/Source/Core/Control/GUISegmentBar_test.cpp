// Segment bar: the segments it lays out and draws, the value of a touched
// segment and its record.
#include "ControlFixture.h"

#include "GUIControlClassID.h"
#include "GUISegmentBar.h"
#include "GUIStreamingException.h"
#include "WholeRecordLoader.h"
#include "XmlTextWriter.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

const ImageResource_t eInactive = static_cast<ImageResource_t>(1);
const ImageResource_t eActive = static_cast<ImageResource_t>(2);

class SegmentBarTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pkGfx->AddImage(eInactive, 8, 8);
        m_pkGfx->AddImage(eActive, 8, 8);
    }

    // At (10, 10), 100 x 20 (or 20 x 100), range first: the segments follow
    // the size.
    CGUISegmentBar* Make(int iMin, int iMax, float vGap,
                         CGUICommonEnums::Orientation_t eOrientation = CGUICommonEnums::OR_HORIZONTAL)
    {
        CGUISegmentBar* pkBar = new CGUISegmentBar();
        m_pkRoot->AddObject(pkBar);
        pkBar->SetRange(iMin, iMax);
        pkBar->SetImages(eInactive, eActive);
        pkBar->SetOrientation(eOrientation);
        pkBar->SetGap(vGap);
        pkBar->SetRelXPos(10.0f);
        pkBar->SetRelYPos(10.0f);
        const bool bVertical = (eOrientation == CGUICommonEnums::OR_VERTICAL);
        pkBar->SetWidth(bVertical ? 20.0f : 100.0f);
        pkBar->SetHeight(bVertical ? 100.0f : 20.0f);
        Settle();
        return pkBar;
    }
};

TEST_F(SegmentBarTest, SegmentsStretchOverTheBarAndTheValueCountsTheActiveOnes)
{
    CGUISegmentBar* pkBar = Make(0, 5, 5.0f);
    pkBar->SetValue(CGUIValue(2));
    EXPECT_EQ((Lines{"NinePatch 2 10 10 26 30 0 0 0 0 255", "NinePatch 2 31 10 47 30 0 0 0 0 255",
                     "NinePatch 1 52 10 68 30 0 0 0 0 255", "NinePatch 1 73 10 89 30 0 0 0 0 255",
                     "NinePatch 1 94 10 110 30 0 0 0 0 255"}),
              Draw(*pkBar));

    // Margins move the first segment and shrink all; the nine-patch borders
    // are handed on. Vertical bars stack their segments downwards.
    CGUISegmentBar* pkVertical = Make(0, 4, 4.0f, CGUICommonEnums::OR_VERTICAL);
    pkVertical->SetMargin(2.0f, 4.0f);
    pkVertical->GetNinePatch().Assign(1, 2, 3, 4);
    pkVertical->SetValue(CGUIValue(1));
    EXPECT_EQ((Lines{"NinePatch 2 12 14 28 34 1 2 3 4 255", "NinePatch 1 12 38 28 58 1 2 3 4 255",
                     "NinePatch 1 12 62 28 82 1 2 3 4 255", "NinePatch 1 12 86 28 106 1 2 3 4 255"}),
              Draw(*pkVertical));

    // Without stretching the set size is kept, whatever the bar's size.
    pkBar->SetAutoStretch(false);
    pkBar->SetSegmentSize(10.0f, 6.0f);
    EXPECT_EQ("NinePatch 2 25 10 35 16 0 0 0 0 255", Only(Draw(*pkBar), "NinePatch")[1]);
}

TEST_F(SegmentBarTest, ATouchSetsTheNumberOfTheTouchedSegment)
{
    struct Case
    {
        float vMargin;
        float vX;
        int iValue;
    };
    const Case akCases[] = {
        {0.0f, 30.0f, 2},
        {0.0f, 0.0f, 1},
        {0.0f, 99.0f, 5},
        // Before the margin: 0.
        {4.0f, 3.0f, 0},
        {4.0f, 4.0f, 1},
        // Past the last segment the range clamps.
        {0.0f, 400.0f, 5},
    };
    for (const Case& rkCase : akCases)
    {
        CGUISegmentBar* pkBar = Make(0, 5, 5.0f);
        pkBar->SetMargin(rkCase.vMargin, 0.0f);
        pkBar->SetValue(CGUIValue(3));
        NoteObserver kValues;
        pkBar->AddValueObserver(&kValues);
        EXPECT_TRUE(pkBar->DoClick(10.0f + rkCase.vX, 20.0f)) << rkCase.vX;
        EXPECT_EQ(rkCase.iValue, pkBar->GetRange().GetValue()) << rkCase.vMargin << " " << rkCase.vX;
        EXPECT_EQ(rkCase.iValue, kValues.LastValue().ToInt()) << rkCase.vX;
        pkBar->RemoveValueObserver(&kValues);
        delete pkBar;
    }
    CGUISegmentBar* pkBar = Make(0, 5, 5.0f);
    EXPECT_TRUE(pkBar->DoButtonDown(15.0f, 20.0f));
    EXPECT_TRUE(pkBar->DoDrag(60.0f, 0.0f, 75.0f, 20.0f));
    EXPECT_EQ(4, pkBar->GetRange().GetValue());
}

TEST_F(SegmentBarTest, ANegativeValueLightsEverySegmentAndAnEmptyRangeHasNone)
{
    CGUISegmentBar* pkBar = Make(-3, 2, 0.0f);
    pkBar->SetValue(CGUIValue(-1));
    const Lines kDrawn = Draw(*pkBar);
    ASSERT_EQ(5u, kDrawn.size());
    for (const std::string& rkLine : kDrawn)
    {
        EXPECT_EQ(0u, rkLine.find("NinePatch 2 ")) << rkLine;
    }

    CGUISegmentBar* pkEmpty = Make(4, 4, 0.0f);
    EXPECT_EQ(0u, pkEmpty->GetNumberOfSegments());
    EXPECT_EQ(0.0f, pkEmpty->GetScaledSegmentWidth());
    EXPECT_TRUE(Draw(*pkEmpty).empty());
    EXPECT_TRUE(pkEmpty->DoClick(50.0f, 20.0f));
    EXPECT_EQ(4, pkEmpty->GetRange().GetValue());
}

void SegmentBarRecord(zvtest::StreamBuilder& rkB, int iVersion)
{
    rkB.CommentTag("SegmentBar").Int("ControlClassID", GUI_SEGMENTBAR).ClassVersion(iVersion);
    rkB.ClassVersion(4);
    ObjectRecord(rkB, 10, 10, 100, 20, 77);
    rkB.CommentTag("GUIAbstractBar").ClassVersion(1).Int("Base", 0).Bool("ExtremeLevelsAreAlwaysValid", false);
    rkB.Int("MinValue", 0).Int("MaxValue", 5).Int("StepSize", 1).Int("Value", 2);
    rkB.Int("AnimationSpeed", 1).Int("AnimationInterval", 30).CommentTag("/GUIAbstractBar");
    rkB.CommentTag("GUISegmentBar").Int("InactiveImage", 1).Int("ActiveImage", 2);
    NinePatch(rkB, 1, 1, 2, 2);
    rkB.UInt("Orientation", 0).Float("MarginX", 0).Float("MarginY", 0).Float("Gap", 5);
    rkB.Float("SegmentWidth", 16).Float("SegmentHeight", 16).Bool("AutoStretch", true);
    rkB.CommentTag("/GUISegmentBar").CommentTag("/SegmentBar");
}

TEST_F(SegmentBarTest, TheRecordIsMadeByTheFactoryAndWrittenAsItIsRead)
{
    zvtest::XmlStreamBuilder kXml;
    SegmentBarRecord(kXml, 1);
    for (CGUIObject* pkObject : LoadWholeRecordBothForms([](zvtest::StreamBuilder& rkB) { SegmentBarRecord(rkB, 1); }))
    {
        CGUISegmentBar* pkBar = dynamic_cast<CGUISegmentBar*>(pkObject);
        ASSERT_NE(nullptr, pkBar) << m_kLog.All();
        m_pkRoot->AddObject(pkBar);
        EXPECT_EQ(5u, pkBar->GetNumberOfSegments());
        EXPECT_EQ(16.0f, pkBar->GetScaledSegmentWidth());
        EXPECT_EQ("NinePatch 1 94 10 110 30 1 1 2 2 255", Draw(*pkBar)[4]);
        zvtest::XmlTextWriter kWriter;
        pkBar->WriteToStream(true);
        EXPECT_EQ(kXml.Text(), kWriter.Text());
        // A second record into the same bar.
        ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] {
            CGUIStreamReader::GetInstance().DeleteCommentTag("SegmentBar");
            CGUIStreamReader::GetInstance().ReadInt("ControlClassID");
            pkBar->ReadFromStream();
        });
        EXPECT_EQ(2, pkBar->GetRange().GetValue());
        delete pkBar;
    }
    for (int iVersion : {0, 2})
    {
        zvtest::XmlStreamBuilder kBad;
        SegmentBarRecord(kBad, iVersion);
        CGUISegmentBar kBar;
        EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(kBad.Bytes(),
                                                   [&kBar] {
                                                       CGUIStreamReader::GetInstance().DeleteCommentTag(
                                                           "SegmentBar");
                                                       CGUIStreamReader::GetInstance().ReadInt("ControlClassID");
                                                       kBar.ReadFromStream();
                                                   }),
                     CGUIStreamingException)
            << iVersion;
    }
}

} // namespace
