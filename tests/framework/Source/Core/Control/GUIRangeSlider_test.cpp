// Range slider: handles from the two values, the values from dragged and
// clicked handles, the drawn track, stripe and handles, and its record.
#include "ControlFixture.h"

#include "GUIControlClassID.h"
#include "GUIDataPool.h"
#include "GUIObserver.h"
#include "GUIRangeSlider.h"
#include "GUIStreamingException.h"
#include "WholeRecordLoader.h"
#include "XmlTextWriter.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Keeps every value report with its index.
class IndexedValues : public CGUIObserver
{
public:
    // Only value notifications are kept; the other overloads do nothing.
    void OnNotification() override {}
    void OnNotification(const Vok_String&) override {}
    void OnNotification(const CGUIObject*) override {}
    void OnNotification(const CGUIValue& kValue, const CGUIObject*, Vok_UInt uiX, Vok_UInt) override
    {
        // uiX is the value's index, 0 for the bar's value and 1 for the second value, so a report
        // reads like "1:75".
        m_aReports.push_back(std::to_string(uiX) + ":" + std::to_string(kValue.ToInt()));
    }
    std::vector<std::string> m_aReports;
};

// These image IDs match the ones in the record. SetUp gives them their sizes: track 50 x 8, stripe
// 10 x 6, handle 20 x 30.
const ImageResource_t eBackground = static_cast<ImageResource_t>(1);
const ImageResource_t eStripe = static_cast<ImageResource_t>(2);
const ImageResource_t eHandle = static_cast<ImageResource_t>(3);

class RangeSliderTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pkGfx->AddImage(eBackground, 50, 8);
        m_pkGfx->AddImage(eStripe, 10, 6);
        m_pkGfx->AddImage(eHandle, 20, 30);
    }

    // 220 x 40 at (100, 50) with handles 20 wide: 200 free pixels for the
    // range 0 to 100, so a value is half its handle's x.
    CGUIRangeSlider* Make(int iValue, int iValue2,
                          CGUICommonEnums::Orientation_t eOrientation = CGUICommonEnums::OR_HORIZONTAL)
    {
        CGUIRangeSlider* pkSlider = new CGUIRangeSlider();
        m_pkRoot->AddObject(pkSlider);
        pkSlider->SetRelXPos(100.0f);
        pkSlider->SetRelYPos(50.0f);
        pkSlider->SetOrientation(eOrientation);
        const bool bVertical = (eOrientation == CGUICommonEnums::OR_VERTICAL);
        // Upright, the slider is 40 x 230, and 230 minus the handle's 30 again leaves 200 free
        // pixels.
        pkSlider->SetWidth(bVertical ? 40.0f : 220.0f);
        pkSlider->SetHeight(bVertical ? 230.0f : 40.0f);
        pkSlider->SetImages(eBackground, eStripe, eHandle);
        // The first value is set before the second.
        pkSlider->SetValue(CGUIValue(iValue));
        pkSlider->SetValue2(CGUIValue(iValue2));
        Settle();
        return pkSlider;
    }

    static std::string Values(const CGUIRangeSlider& rkSlider)
    {
        // Both values as "first second", for example "25 75".
        return std::to_string(rkSlider.GetRange().GetValue()) + " " +
               std::to_string(rkSlider.GetRange2().GetValue());
    }
};

TEST_F(RangeSliderTest, DrawsTrackStripeAndBothHandles)
{
    CGUIRangeSlider* pkSlider = Make(25, 75);
    // Handle coordinates are relative. Value 25 gives x 50, and the handle sits (40 - 30) / 2 = 5
    // down.
    EXPECT_EQ(50.0f, pkSlider->GetHandle1().GetX1());
    EXPECT_EQ(5.0f, pkSlider->GetHandle1().GetY1());
    EXPECT_EQ(150.0f, pkSlider->GetHandle2().GetX1());
    // The margins count twice in the track's place; the track keeps its own
    // height, centred.
    pkSlider->SetMargin(2.0f, 3.0f);
    // Worked: the track starts at x 100 + 2 * 2 = 104 and y 50 + (40 - 8) / 2 + 2 * 3 = 72,
    // stretched to 220. The stripe runs from handle 1's centre at 100 + 50 + 10 = 160 to handle
    // 2's at 260, at y 50 + (40 - 6) / 2 = 67. The handles sit at 150 and 250, and the margins do
    // not move them.
    EXPECT_EQ((Lines{"Blit 1 0 0 50 8 104 72 220 8 255", "Blit 2 0 0 10 6 160 67 100 6 255",
                     "Blit 3 0 0 20 30 150 55 20 30 255", "Blit 3 0 0 20 30 250 55 20 30 255"}),
              Draw(*pkSlider));

    // Handle 1 right of handle 2: the stripe still runs between them.
    pkSlider->SetValue2(CGUIValue(10));
    // Handle 2 at x 20 has its centre at 130, which is 30 short of handle 1's centre at 160.
    EXPECT_EQ("Blit 2 0 0 10 6 130 67 30 6 255", Only(Draw(*pkSlider), "Blit 2")[0]);

    CGUIRangeSlider* pkVertical = Make(0, 50, CGUICommonEnums::OR_VERTICAL);
    // Upright: the track is centred at x 100 + (40 - 50) / 2 = 95 and stretched over the height of
    // 230. The stripe at x 115 runs from y 50 + 15 = 65 to handle 2's centre at 165, 100 long. The
    // handles are at x 110, y 50 and 150.
    EXPECT_EQ((Lines{"Blit 1 0 0 50 8 95 50 50 230 255", "Blit 2 0 0 10 6 115 65 10 100 255",
                     "Blit 3 0 0 20 30 110 50 20 30 255", "Blit 3 0 0 20 30 110 150 20 30 255"}),
              Draw(*pkVertical));
}

TEST_F(RangeSliderTest, DraggingAHandleSetsTheValuesInOrder)
{
    CGUIRangeSlider* pkSlider = Make(25, 75);
    IndexedValues kValues;
    pkSlider->AddValueObserver(&kValues);
    // On screen, handle 1 covers x 150..170 and y 55..85.
    EXPECT_TRUE(pkSlider->DoButtonDown(160, 70)) << "on handle 1";
    EXPECT_EQ(CGUIRangeSlider::MP_HANDLE1, pkSlider->GetMovingPart());
    EXPECT_FALSE(pkSlider->DoClick(160, 70)) << "no click while a part moves";
    // The pointer is the handle's centre: x 240 puts it at 130, value 65.
    EXPECT_TRUE(pkSlider->DoDrag(80, 0, 240, 70));
    EXPECT_EQ("65 75", Values(*pkSlider));
    // Past handle 2: the smaller position is always the bar's value.
    EXPECT_TRUE(pkSlider->DoDrag(50, 0, 290, 70));
    EXPECT_EQ("75 90", Values(*pkSlider));
    // Beyond the end the handle stops at the edge.
    EXPECT_TRUE(pkSlider->DoDragEnd(500, 70));
    EXPECT_EQ("75 100", Values(*pkSlider));
    EXPECT_EQ(CGUIRangeSlider::MP_NONE, pkSlider->GetMovingPart());
    // With no part moving, further drag events are refused.
    EXPECT_FALSE(pkSlider->DoDragEnd(500, 70));
    EXPECT_FALSE(pkSlider->DoDrag(1, 0, 501, 70));
    // The bar reports its value at index 0, the second value at index 1.
    EXPECT_EQ((std::vector<std::string>{"1:75", "0:65", "1:75", "0:75", "1:90", "1:100"}), kValues.m_aReports);
    pkSlider->RemoveValueObserver(&kValues);
}

TEST_F(RangeSliderTest, TheDataPoolKeepsBothEnds)
{
    CGUIRangeSlider* pkSlider = Make(25, 75);
    CGUIDataPool::Init();
    ASSERT_TRUE(CGUIDataPool::SetNOFDataPoolResources(2));
    const DataPoolResource_t eEntry = static_cast<DataPoolResource_t>(1);
    // The entry is read below at index 0 and at index 1, one for each end.
    CGUIDataPool::SetQuantity(eEntry, 2, 1, false);
    CGUIDataPool::Register(eEntry, pkSlider);
    // A Set without an index reaches only the first value, which gives "40 75" and handle 1 at 2 *
    // 40 = 80.
    CGUIDataPool::Set(eEntry, CGUIValue(40));
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ("40 75", Values(*pkSlider));
    EXPECT_EQ(80.0f, pkSlider->GetHandle1().GetX1());
    // Handle 2 dragged to the end: the lower end at index 0, the upper at 1.
    EXPECT_TRUE(pkSlider->DoButtonDown(260, 70));
    EXPECT_TRUE(pkSlider->DoDragEnd(400, 70));
    CGUIDataPool::ProcessNotifications();
    CGUIValue kLower;
    CGUIValue kUpper;
    CGUIDataPool::Get(eEntry, kLower, 0);
    CGUIDataPool::Get(eEntry, kUpper, 1);
    EXPECT_EQ(40, kLower.ToInt());
    EXPECT_EQ(100, kUpper.ToInt());
    CGUIDataPool::DeInit();
}

TEST_F(RangeSliderTest, TheStripeDragsBothHandlesUntilOneMeetsAnEdge)
{
    CGUIRangeSlider* pkSlider = Make(25, 75);
    // Between the handles, above the stripe image but within the control.
    EXPECT_TRUE(pkSlider->DoButtonDown(210, 52));
    EXPECT_EQ(CGUIRangeSlider::MP_MIDDLE, pkSlider->GetMovingPart());
    // A drag of 20 pixels moves both values by 10.
    EXPECT_TRUE(pkSlider->DoDrag(20, 0, 230, 52));
    EXPECT_EQ("35 85", Values(*pkSlider));
    // Handle 2's right edge would pass the control's: neither moves.
    EXPECT_TRUE(pkSlider->DoDrag(40, 0, 270, 52));
    EXPECT_EQ("35 85", Values(*pkSlider));
    // Each step moves by its own delta. The refused 40 is dropped, so this 30 takes "35 85" to "50
    // 100", and no further.
    EXPECT_TRUE(pkSlider->DoDrag(30, 0, 300, 52));
    EXPECT_EQ("50 100", Values(*pkSlider)) << "up to the edge itself";
    EXPECT_TRUE(pkSlider->DoDragEnd(300, 52));
    EXPECT_EQ("50 100", Values(*pkSlider));
}

TEST_F(RangeSliderTest, APressBesideTheHandlesIsNotTakenAndTheClickMovesTheNearHandle)
{
    CGUIRangeSlider* pkSlider = Make(25, 75);
    // 120 is left of handle 1 (150..170), so the press is not taken and nothing starts moving.
    EXPECT_FALSE(pkSlider->DoButtonDown(120, 70));
    EXPECT_EQ(CGUIRangeSlider::MP_NONE, pkSlider->GetMovingPart());
    // Left of handle 1: it jumps with its centre to the click.
    EXPECT_TRUE(pkSlider->DoClick(120, 70));
    // 120 - 10 - 100 puts the handle at x 10, which is value 5.
    EXPECT_EQ("5 75", Values(*pkSlider));
    // Right of handle 2, beyond the end: to the end.
    EXPECT_TRUE(pkSlider->DoClick(330, 70));
    EXPECT_EQ("5 100", Values(*pkSlider));
    // Between the handles nothing moves.
    EXPECT_TRUE(pkSlider->DoClick(200, 70));
    EXPECT_EQ("5 100", Values(*pkSlider));

    // With the handles the other way round the roles swap.
    CGUIRangeSlider* pkSwapped = Make(25, 75);
    pkSwapped->SetValue(CGUIValue(75));
    pkSwapped->SetValue2(CGUIValue(25));
    EXPECT_TRUE(pkSwapped->DoClick(120, 70));
    // Here handle 2 is the left one, so the click moves it to x 10, value 5, while the bar's value
    // is still the lower end.
    EXPECT_EQ("5 75", Values(*pkSwapped)) << "handle 2 holds the lower end";
    EXPECT_EQ(10.0f, pkSwapped->GetHandle2().GetX1());
}

void RangeSliderRecord(zvtest::StreamBuilder& rkB, int iVersion, int iMin = -100, int iMax = 100,
                       unsigned int uiStep = 10, int iValue = -40, int iValue2 = 57)
{
    // Builds the record in the order the factory reads it: the outer tag and class ID, the range
    // slider's class version, object version 4, the object fields, the abstract bar, then the
    // range slider fields. The defaults give -100..100 with step 10 and values -40 and 57.
    rkB.CommentTag("GUIRangeSlider").Int("ControlClassID", GUI_RANGESLIDER).ClassVersion(iVersion);
    rkB.ClassVersion(4);
    ObjectRecord(rkB, 100, 50, 220, 40, 12);
    rkB.CommentTag("GUIAbstractBar").ClassVersion(1).Int("Base", 0).Bool("ExtremeLevelsAreAlwaysValid", false);
    rkB.Int("MinValue", iMin).Int("MaxValue", iMax).Int("StepSize", static_cast<int>(uiStep)).Int("Value", iValue);
    rkB.Int("AnimationSpeed", 1).Int("AnimationInterval", 30).CommentTag("/GUIAbstractBar");
    rkB.CommentTag("GUIRangeSlider").Int("BackgroundImage", 1).Int("HandleImage", 3).Int("RangeImage", 2);
    rkB.UInt("Orientation", 0).Float("MarginX", 1.5f).Float("MarginY", 0).Int("Value2", iValue2);
    rkB.CommentTag("/GUIRangeSlider").CommentTag("/GUIRangeSlider");
}

TEST_F(RangeSliderTest, HandlesRunOverTheRangesSpanAndAnEmptyRangeDrawsNothing)
{
    // Range 50..150 with values 100 and 150 puts the handles at 100 and 200 pixels.
    CGUIObject* pkObject = LoadWholeRecord<CGUIStreamReaderXML, zvtest::XmlStreamBuilder>(
        [](zvtest::StreamBuilder& rkB) { RangeSliderRecord(rkB, 1, 50, 150, 1, 100, 150); });
    CGUIRangeSlider* pkSlider = dynamic_cast<CGUIRangeSlider*>(pkObject);
    ASSERT_NE(nullptr, pkSlider);
    m_pkRoot->AddObject(pkSlider);
    // Half the span of 200 free pixels.
    EXPECT_EQ(100.0f, pkSlider->GetHandle1().GetX1());
    EXPECT_EQ(200.0f, pkSlider->GetHandle2().GetX1());
    // 210 lies on handle 1 (200..220 on screen). A drag of 20 pixels moves it 10 values, to 110.
    EXPECT_TRUE(pkSlider->DoButtonDown(210, 70));
    EXPECT_TRUE(pkSlider->DoDrag(20, 0, 230, 70));
    EXPECT_EQ("110 150", Values(*pkSlider));
    EXPECT_TRUE(pkSlider->DoDragEnd(230, 70));

    pkObject = LoadWholeRecord<CGUIStreamReaderBinary, zvtest::BinaryStreamBuilder>(
        [](zvtest::StreamBuilder& rkB) { RangeSliderRecord(rkB, 1, 50, 50, 1, 50, 50); });
    CGUIRangeSlider* pkEmpty = dynamic_cast<CGUIRangeSlider*>(pkObject);
    ASSERT_NE(nullptr, pkEmpty);
    m_pkRoot->AddObject(pkEmpty);
    // Over the empty range 50..50 both handles sit at 0 and nothing is drawn. Presses, drags and
    // clicks are still taken, but the values stay at 50.
    EXPECT_EQ(0.0f, pkEmpty->GetHandle1().GetX1());
    EXPECT_EQ(0.0f, pkEmpty->GetHandle2().GetX1());
    EXPECT_TRUE(Draw(*pkEmpty).empty());
    EXPECT_TRUE(pkEmpty->DoButtonDown(110, 70));
    EXPECT_TRUE(pkEmpty->DoDragEnd(300, 70));
    EXPECT_TRUE(pkEmpty->DoClick(300, 70));
    EXPECT_EQ("50 50", Values(*pkEmpty));
}

TEST_F(RangeSliderTest, TheRecordIsMadeByTheFactoryAndWrittenAsItIsRead)
{
    zvtest::XmlStreamBuilder kXml;
    RangeSliderRecord(kXml, 1);
    // The second value takes the bounds and the step of the first.
    const std::string kExpected = [&] {
        std::string kText = kXml.Text();
        const std::string kFrom = "<Value2>57</Value2>";
        kText.replace(kText.find(kFrom), kFrom.size(), "<Value2>50</Value2>");
        return kText;
    }();
    for (CGUIObject* pkObject : LoadWholeRecordBothForms([](zvtest::StreamBuilder& rkB) { RangeSliderRecord(rkB, 1); }))
    {
        CGUIRangeSlider* pkSlider = dynamic_cast<CGUIRangeSlider*>(pkObject);
        ASSERT_NE(nullptr, pkSlider) << m_kLog.All();
        EXPECT_EQ("-40 50", Values(*pkSlider));
        EXPECT_EQ(-100, pkSlider->GetRange2().GetMinValue());
        EXPECT_EQ(10u, pkSlider->GetRange2().GetStepSize());
        ImageResource_t aeImages[3] = {};
        pkSlider->GetImages(aeImages[0], aeImages[1], aeImages[2]);
        EXPECT_EQ(eStripe, aeImages[1]);
        EXPECT_EQ(eHandle, aeImages[2]);
        // -40 is 60 of 200 above the minimum, so 0.3 * 200 = 60 pixels. The value 50 gives 150
        // pixels.
        EXPECT_EQ(60.0f, pkSlider->GetHandle1().GetX1());
        EXPECT_EQ(150.0f, pkSlider->GetHandle2().GetX1());
        EXPECT_EQ(30.0f, pkSlider->GetHandle2().GetHeight());
        zvtest::XmlTextWriter kWriter;
        pkSlider->WriteToStream(true);
        EXPECT_EQ(kExpected, kWriter.Text());
        // A second record into the same slider.
        ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] {
            // The outer tag and class ID are consumed as the factory would, so ReadFromStream
            // starts at the class version. Reading again into the same slider yields the same
            // values.
            CGUIStreamReader::GetInstance().DeleteCommentTag("GUIRangeSlider");
            CGUIStreamReader::GetInstance().ReadInt("ControlClassID");
            pkSlider->ReadFromStream();
        });
        EXPECT_EQ("-40 50", Values(*pkSlider));
        delete pkSlider;
    }
    // Versions 0 and 2, on either side of the 1 that loads above, are refused with a streaming
    // exception.
    for (int iVersion : {0, 2})
    {
        zvtest::XmlStreamBuilder kBad;
        RangeSliderRecord(kBad, iVersion);
        CGUIRangeSlider kSlider;
        EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(kBad.Bytes(),
                                                   [&kSlider] {
                                                       CGUIStreamReader::GetInstance().DeleteCommentTag(
                                                           "GUIRangeSlider");
                                                       CGUIStreamReader::GetInstance().ReadInt("ControlClassID");
                                                       kSlider.ReadFromStream();
                                                   }),
                     CGUIStreamingException)
            << iVersion;
    }
}

} // namespace
