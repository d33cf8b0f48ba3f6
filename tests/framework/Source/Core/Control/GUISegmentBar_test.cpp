// Segment bar: the segments it lays out and draws, the value of a touched
// segment and its record.
#include "ControlFixture.h"

#include <cmath>
#include <cstdio>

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

// A drawn nine-patch line: its image and rectangle.
struct Drawn
{
    int iImage;
    float vX1;
    float vY1;
    float vX2;
    float vY2;
};

std::vector<Drawn> Parse(const Lines& aLines)
{
    std::vector<Drawn> aDrawn;
    for (const std::string& rkLine : aLines)
    {
        Drawn kDrawn{};
        if (std::sscanf(rkLine.c_str(), "NinePatch %d %f %f %f %f", &kDrawn.iImage, &kDrawn.vX1, &kDrawn.vY1,
                        &kDrawn.vX2, &kDrawn.vY2) == 5)
        {
            aDrawn.push_back(kDrawn);
        }
    }
    return aDrawn;
}

TEST_F(SegmentBarTest, AHugeRangeDrawsNoMoreSegmentsThanTheBarHasPixels)
{
    // 10^8 segments on a bar 100 pixels long: a segment is a millionth of a
    // pixel. Half of them are active.
    const int iRange = 100000000;
    for (CGUICommonEnums::Orientation_t eOrientation : {CGUICommonEnums::OR_HORIZONTAL, CGUICommonEnums::OR_VERTICAL})
    {
        SCOPED_TRACE(static_cast<int>(eOrientation));
        const bool bVertical = (eOrientation == CGUICommonEnums::OR_VERTICAL);
        CGUISegmentBar* pkBar = Make(0, iRange, 0.0f, eOrientation);
        pkBar->SetValue(CGUIValue(iRange / 2));
        ASSERT_EQ(static_cast<Vok_UInt>(iRange), pkBar->GetNumberOfSegments());
        const std::vector<Drawn> aDrawn = Parse(Draw(*pkBar));
        ASSERT_FALSE(aDrawn.empty());
        EXPECT_LE(aDrawn.size(), 102u);
        // The segments drawn begin in the first pixel of the bar and go on
        // into its last (the lines give six digits); the active ones lie in
        // the first half.
        EXPECT_GE(11.0f, bVertical ? aDrawn.front().vY1 : aDrawn.front().vX1);
        EXPECT_LT(109.0f, bVertical ? aDrawn.back().vY1 : aDrawn.back().vX1);
        for (const Drawn& rkDrawn : aDrawn)
        {
            const float vAlong = bVertical ? rkDrawn.vY1 : rkDrawn.vX1;
            const float vAcross = bVertical ? rkDrawn.vX1 : rkDrawn.vY1;
            EXPECT_EQ(10.0f, vAcross);
            EXPECT_LE(10.0f, vAlong);
            EXPECT_GE(110.0f, vAlong);
            // The boundary falls within a pixel: its neighbourhood may go
            // either way.
            if (std::fabs(vAlong - 60.0f) > 0.01f)
            {
                EXPECT_EQ((vAlong < 60.0f) ? 2 : 1, rkDrawn.iImage) << vAlong;
            }
        }
        delete pkBar;
    }

    // With a gap of 1 between them the stretched segments have no width left
    // (the bar of the fuzzed dialog): nothing to draw.
    CGUISegmentBar* pkGapped = Make(0, iRange, 1.0f);
    EXPECT_GT(0.0f, pkGapped->GetScaledSegmentWidth());
    EXPECT_TRUE(Draw(*pkGapped).empty());

    // Segments of a set size run far past the screen: only those on it are
    // drawn, in order.
    CGUISegmentBar* pkLong = Make(0, iRange, 0.0f);
    pkLong->SetAutoStretch(false);
    pkLong->SetSegmentSize(16.0f, 16.0f);
    pkLong->SetValue(CGUIValue(3));
    const std::vector<Drawn> aLong = Parse(Draw(*pkLong));
    ASSERT_EQ(50u, aLong.size());
    for (size_t i = 0; i < aLong.size(); ++i)
    {
        EXPECT_EQ(10.0f + 16.0f * static_cast<float>(i), aLong[i].vX1);
        EXPECT_EQ((i < 3) ? 2 : 1, aLong[i].iImage);
    }

    // A redraw of a few columns draws only the segments in them; one that
    // misses the bar's band draws none; one far larger than the screen draws
    // no more than the screen holds.
    CGUISegmentBar* pkBar = Make(0, iRange, 0.0f);
    pkBar->SetValue(CGUIValue(iRange / 2));
    m_pkRoot->UpdateInvalidation();
    struct Redraw
    {
        CGUIRect kClip;
        size_t uiMost;
        float vFrom;
        float vTo;
    };
    for (const Redraw& rkRedraw : {Redraw{CGUIRect(55.0f, 0.0f, 65.0f, 480.0f), 11, 54.0f, 65.0f},
                                   Redraw{CGUIRect(0.0f, 40.0f, 800.0f, 480.0f), 0, 0.0f, 0.0f},
                                   Redraw{CGUIRect(-1e30f, -1e30f, 1e30f, 1e30f), 102, 10.0f, 110.0f}})
    {
        const CGUIRect& rkClip = rkRedraw.kClip;
        m_pkGfx->ClearCalls();
        m_pkGfx->SetInvalidatedRect(rkClip.GetX1(), rkClip.GetY1(), rkClip.GetX2(), rkClip.GetY2());
        m_pkGfx->SetCliprect(rkClip);
        pkBar->DoDraw();
        const std::vector<Drawn> aDrawn = Parse(m_pkGfx->Calls());
        EXPECT_EQ(rkRedraw.uiMost == 0, aDrawn.empty()) << rkClip.GetX1();
        EXPECT_LE(aDrawn.size(), rkRedraw.uiMost) << rkClip.GetX1();
        for (const Drawn& rkDrawn : aDrawn)
        {
            EXPECT_LE(rkRedraw.vFrom, rkDrawn.vX1);
            EXPECT_GE(rkRedraw.vTo, rkDrawn.vX1);
            if (std::fabs(rkDrawn.vX1 - 60.0f) > 0.01f)
            {
                EXPECT_EQ((rkDrawn.vX1 < 60.0f) ? 2 : 1, rkDrawn.iImage) << rkDrawn.vX1;
            }
        }
    }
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
