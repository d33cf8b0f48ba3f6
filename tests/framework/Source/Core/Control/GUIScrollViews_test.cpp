// The scroll bar and the scroll view: ranges and knob from the content,
// bars shown by policy, scrolling to an object at once and on the clock, the
// arrow repeat, and their records.
#include "ControlFixture.h"

#include <limits>

#include "GUIButton.h"
#include "GUIScrollBar.h"
#include "GUIScrollView.h"
#include "GUISlider.h"
#include "BuilderWriter.h"

using namespace controltest;

namespace
{

class ScrollViewTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // The knob size is set right after the base SetUp, before any bar of a test is built.
        Properties().SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
    }
    void Run(unsigned int uiMs)
    {
        // The fake clock is advanced first, then the component timer processes whatever has become
        // due. Clock-driven scrolling and repeats advance only at these calls.
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    void Mouse(EventType_t eType, int iX, int iY)
    {
        // The left button counts as held for every event type except ET_LBUTTONUP.
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    }
    // A view of 200 x 300 at (50, 40) holding one object of the size given
    // at (0, 0) of its container.
    CGUIScrollView* View(float vContentWidth, float vContentHeight, CGUIObject** ppkContent = nullptr)
    {
        // The content is built without a parent and only placed through AddObject. With the
        // clipper's height of 300, a 1000-tall content gives a vertical range of 0..700.
        CGUIScrollView* pkView = new CGUIScrollView(m_pkRoot, 50.0f, 40.0f, 200.0f, 300.0f);
        CGUIObject* pkContent = new CGUIObject(nullptr, 0.0f, 0.0f, vContentWidth, vContentHeight);
        pkView->AddObject(pkContent);
        if (ppkContent != nullptr)
        {
            *ppkContent = pkContent;
        }
        return pkView;
    }
    // This is the bar's current value, which sets how far the container is shifted.
    static int Value(const CGUIScrollBar* pkBar) { return pkBar->GetRange().GetValue(); }
};

TEST_F(ScrollViewTest, TallContentGivesTheVerticalBarItsRangeAndKnob)
{
    CGUIObject* pkContent = nullptr;
    CGUIScrollView* pkView = View(100.0f, 1000.0f, &pkContent);
    CGUICompositeObject* pkContainer = pkView->GetContainer();
    ASSERT_NE(nullptr, pkContainer);
    EXPECT_EQ(pkContainer, pkContent->GetParent()) << "objects added after the parts go into the container";
    CGUIScrollBar* pkVer = pkView->GetVerticalScrollBar();
    CGUIScrollBar* pkHor = pkView->GetHorizontalScrollBar();
    EXPECT_FALSE(pkVer->IsInvisible());
    EXPECT_TRUE(pkHor->IsInvisible()) << "the content fits across";
    // The 20-pixel vertical bar leaves the clipper 180 of the view's 200 pixels. With the
    // horizontal bar hidden, the clipper keeps the full 300 height.
    EXPECT_EQ(180.0f, pkView->GetClipper()->GetWidth());
    EXPECT_EQ(300.0f, pkView->GetClipper()->GetHeight());
    EXPECT_EQ(180.0f, pkVer->GetRelXPos());
    EXPECT_EQ(300.0f, pkVer->GetHeight());
    EXPECT_EQ(0, pkVer->GetRange().GetMinValue());
    // The maximum is the content height less the clipper height: 1000 - 300 = 700.
    EXPECT_EQ(700, pkVer->GetRange().GetMaxValue());
    // The slider lies between the two 20-pixel buttons: 260 pixels, of which
    // the knob takes 260 x 260 / (700 + 260).
    EXPECT_EQ(20.0f, pkVer->GetSlider()->GetRelYPos());
    EXPECT_EQ(260.0f, pkVer->GetSlider()->GetHeight());
    EXPECT_FLOAT_EQ(260.0f * 260.0f / 960.0f, pkVer->GetSlider()->GetKnobSizeVertical());
    // The down button is the bar's last 20 pixels: 300 - 20 = 280.
    EXPECT_EQ(280.0f, pkVer->GetDownRightButton()->GetRelYPos());

    // Each value shifts the container up by the same amount. 900 is clamped to 700.
    pkVer->SetValue(CGUIValue(50));
    EXPECT_EQ(-50.0f, pkContainer->GetRelYPos());
    pkVer->SetValue(CGUIValue(900));
    EXPECT_EQ(-700.0f, pkContainer->GetRelYPos()) << "the value stays in the range";
    pkVer->SetValue(CGUIValue(0));
    EXPECT_EQ(0.0f, pkContainer->GetRelYPos());
}

// Content of a damaged record may be taller than an int counts: the range
// ends where an int does, instead of at a number the conversion makes up.
TEST_F(ScrollViewTest, ContentBeyondAnIntScrollsAsFarAsAnIntGoes)
{
    // 3.7e19 lies far above the largest int, 2147483647.
    CGUIScrollView* pkView = View(100.0f, 3.7e19f);
    EXPECT_EQ(std::numeric_limits<int>::max(), pkView->GetVerticalScrollBar()->GetRange().GetMaxValue());
}

TEST_F(ScrollViewTest, PoliciesDecideWhichBarsShow)
{
    // 100 x 100 fits inside 200 x 300, so both bars stay hidden.
    CGUIScrollView* pkFits = View(100.0f, 100.0f);
    EXPECT_TRUE(pkFits->GetVerticalScrollBar()->IsInvisible());
    EXPECT_TRUE(pkFits->GetHorizontalScrollBar()->IsInvisible());
    EXPECT_EQ(200.0f, pkFits->GetClipper()->GetWidth()) << "the clipper takes the room of hidden bars";
    EXPECT_EQ(300.0f, pkFits->GetClipper()->GetHeight());

    CGUIScrollView* pkNever = View(1000.0f, 1000.0f);
    pkNever->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
    pkNever->SetHorizontalScrollbarPolicy(CGUIScrollView::ALWAYS_VISIBLE);
    // The bars are recomputed after the policy change, before the checks read them.
    pkNever->AdjustScrollBars();
    EXPECT_TRUE(pkNever->GetVerticalScrollBar()->IsInvisible());
    EXPECT_FALSE(pkNever->GetHorizontalScrollBar()->IsInvisible());
    EXPECT_EQ(200.0f, pkNever->GetClipper()->GetWidth());
    // The forced horizontal bar takes 20 pixels: 300 - 20 = 280.
    EXPECT_EQ(280.0f, pkNever->GetClipper()->GetHeight());
    EXPECT_EQ(200.0f, pkNever->GetHorizontalScrollBar()->GetWidth());

    // Both bars: each ends where the other begins.
    CGUIScrollView* pkBoth = View(1000.0f, 1000.0f);
    EXPECT_EQ(280.0f, pkBoth->GetVerticalScrollBar()->GetHeight());
    EXPECT_EQ(180.0f, pkBoth->GetHorizontalScrollBar()->GetWidth());
    // With both bars shown the clipper is 180 x 280. The horizontal maximum is 1000 - 180 = 820
    // and the vertical one is 1000 - 280 = 720.
    EXPECT_EQ(820, pkBoth->GetHorizontalScrollBar()->GetRange().GetMaxValue());
    EXPECT_EQ(720, pkBoth->GetVerticalScrollBar()->GetRange().GetMaxValue());
}

TEST_F(ScrollViewTest, ScrollingToAnObjectAtOnce)
{
    CGUIScrollView* pkView = View(100.0f, 1000.0f);
    // The object's bottom edge is at 500 + 40 = 540. Showing it at the bottom of a 300-pixel area
    // needs a value of 540 - 300 = 240.
    CGUIObject* pkBelow = new CGUIObject(nullptr, 10.0f, 500.0f, 50.0f, 40.0f);
    pkView->AddObject(pkBelow);
    Settle();
    pkView->ScrollToObject(pkBelow);
    EXPECT_EQ(240, Value(pkView->GetVerticalScrollBar())) << "its bottom edge meets the area's bottom edge";
    EXPECT_EQ(pkView->GetClipper()->GetAbsYPosBEdge(), pkBelow->GetCurrentAbsRect().GetY2());

    // Taller than the area: its top meets the area's top.
    CGUIObject* pkTall = new CGUIObject(nullptr, 0.0f, 600.0f, 50.0f, 400.0f);
    pkView->AddObject(pkTall);
    Settle();
    pkView->ScrollToObject(pkTall);
    EXPECT_EQ(600, Value(pkView->GetVerticalScrollBar()));
}

TEST_F(ScrollViewTest, InertiaApproachesTheFocussedObjectOnTheClock)
{
    CGUIScrollView* pkView = View(100.0f, 1000.0f);
    pkView->SetScrollingInertia(4.0f);
    CGUIObject* pkTarget = new CGUIObject(nullptr, 10.0f, 500.0f, 50.0f, 40.0f);
    pkView->AddObject(pkTarget);
    Settle();
    // The focus reaches the view, which scrolls towards the object.
    Handler().SetFocussedObject(pkTarget);
    EXPECT_TRUE(pkView->IsScrollingAnimationRunning());
    std::vector<int> aValues = {Value(pkView->GetVerticalScrollBar())};
    // The loop is capped at 40 rounds, so an animation that never stops cannot hang the test.
    for (int i = 0; (i < 40) && pkView->IsScrollingAnimationRunning(); ++i)
    {
        Settle();
        Run(25);
        aValues.push_back(Value(pkView->GetVerticalScrollBar()));
    }
    // A quarter of the remaining 240 pixels, then of what is left, ... and at
    // least one pixel, until the rest is within one step.
    ASSERT_GE(aValues.size(), 4u);
    // Steps with inertia 4: 240 / 4 = 60. Then 180 / 4 = 45 gives 105, and 135 / 4 = 33.75 adds 33
    // to give 138.
    EXPECT_EQ(60, aValues[0]);
    EXPECT_EQ(105, aValues[1]);
    EXPECT_EQ(138, aValues[2]);
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning());
    EXPECT_EQ(240, aValues.back()) << "its bottom edge meets the area's bottom edge";
    // 237, 238, 239 and 240 are the last four values, one pixel apart.
    EXPECT_EQ(237, aValues[aValues.size() - 4]) << "the last steps are one pixel each";
}

TEST_F(ScrollViewTest, IllegalInertiaAndViewportAreRefused)
{
    CGUIScrollView* pkView = View(10.0f, 10.0f);
    // 2 is accepted. 0.5 is refused and logged, and the inertia stays at 2.
    pkView->SetScrollingInertia(2.0f);
    pkView->SetScrollingInertia(0.5f);
    EXPECT_EQ(2.0f, pkView->GetScrollingInertia());
    EXPECT_TRUE(m_kLog.Contains("CGUIScrollView::SetScrollingInertia  0.500000 is not a legal value. Must be >= 1"))
        << m_kLog.All();
    // A negative X border is refused and logged.
    pkView->SetScrollingViewport(-1.0f, 3.0f);
    EXPECT_TRUE(m_kLog.Contains("CGUIScrollView::SetScrollingViewport  vX=-1.000000 is not a legal value"))
        << m_kLog.All();
}

TEST_F(ScrollViewTest, HeldArrowButtonRepeatsItsStep)
{
    CGUIScrollView* pkView = View(100.0f, 1000.0f);
    CGUIScrollBar* pkVer = pkView->GetVerticalScrollBar();
    pkVer->SetScrollSpeed(5);
    Settle();
    // The down button is the bar's last 20 pixels: (230..250, 320..340).
    Mouse(ET_LBUTTONDOWN, 240, 330);
    EXPECT_EQ(pkVer->GetDownRightButton(), Handler().GetPressedObject());
    // Ten advances of 40 ms each fire one step of 5, giving 50.
    for (int i = 0; i < 10; ++i)
    {
        Run(40);
    }
    EXPECT_EQ(50, Value(pkVer)) << "ten steps in 400 ms";
    Mouse(ET_LBUTTONUP, 240, 330);
    EXPECT_EQ(55, Value(pkVer)) << "the release adds one step";
    Run(200);
    EXPECT_EQ(55, Value(pkVer)) << "and ends the repeat";
    // The container follows the bar's final value of 55.
    EXPECT_EQ(-55.0f, pkView->GetContainer()->GetRelYPos());
}

// Neither a bar nor its slider and arrow buttons ever take the focus: the
// focus goes past them to the content, or nowhere.
TEST_F(ScrollViewTest, BarsAndTheirPartsTakeNoFocus)
{
    // This bar stands alone under the root, with no scrolled object.
    CGUIScrollBar* pkAlone =
        new CGUIScrollBar(m_pkRoot, nullptr, 1, CGUIRange::BASE_AT_MINIMUM, CGUICommonEnums::OR_VERTICAL);
    CGUIObject* pkContent = nullptr;
    CGUIScrollView* pkView = View(100.0f, 1000.0f, &pkContent);
    for (CGUIScrollBar* pkBar : {pkAlone, pkView->GetHorizontalScrollBar(), pkView->GetVerticalScrollBar()})
    {
        for (CGUIObject* pkPart : {static_cast<CGUIObject*>(pkBar), static_cast<CGUIObject*>(pkBar->GetSlider()),
                                   static_cast<CGUIObject*>(pkBar->GetUpLeftButton()),
                                   static_cast<CGUIObject*>(pkBar->GetDownRightButton())})
        {
            EXPECT_FALSE(pkPart->IsFocussable());
        }
    }
    // The lone bar has nothing focusable under it, so FocusAny fails and no object has the focus.
    EXPECT_FALSE(pkAlone->FocusAny());
    EXPECT_EQ(nullptr, Handler().GetFocussedObject());

    // The only focusable candidate in the view is the content. Toggling its flag decides whether
    // FocusAny succeeds and where the focus lands.
    pkContent->SetFocussable(false);
    EXPECT_FALSE(pkView->FocusAny());
    EXPECT_EQ(nullptr, Handler().GetFocussedObject());
    pkContent->SetFocussable(true);
    EXPECT_TRUE(pkView->FocusAny());
    EXPECT_EQ(pkContent, Handler().GetFocussedObject());
}

TEST_F(ScrollViewTest, ScrollWheelMovesTheBarsBySpeed)
{
    CGUIScrollView* pkView = View(1000.0f, 1000.0f);
    pkView->GetVerticalScrollBar()->SetScrollSpeed(7);
    pkView->DoScrollDown(0.0f, 0.0f);
    pkView->DoScrollDown(0.0f, 0.0f);
    pkView->DoScrollUp(0.0f, 0.0f);
    pkView->GetHorizontalScrollBar()->SetScrollSpeed(3);
    pkView->DoScrollRight(0.0f, 0.0f);
    // Two steps down and one up at speed 7 leave 7; one step right at speed 3 gives 3.
    EXPECT_EQ(7, Value(pkView->GetVerticalScrollBar()));
    EXPECT_EQ(3, Value(pkView->GetHorizontalScrollBar()));
    // The position saved here is brought back after the scroll left, so the horizontal value
    // returns to 3.
    pkView->SaveScrollPosition();
    pkView->DoScrollLeft(0.0f, 0.0f);
    pkView->RestoreScrollPosition();
    EXPECT_EQ(3, Value(pkView->GetHorizontalScrollBar()));
}

// ---------------------------------------------------------------------------
// Records.

TEST_F(ScrollViewTest, WrittenViewReadsBackWithItsPartsFoundAgain)
{
    CGUIScrollView* pkView = View(100.0f, 1000.0f);
    pkView->SetScrollingInertia(3.0f);
    pkView->SetScrollingViewport(4.0f, 6.0f);
    // The writer lambda fills the builder. The reader lambda is given a function that feeds that
    // record to the read call it wraps, once for each of the two forms.
    ForBothForms([pkView](zvtest::StreamBuilder& rkB) { zvtest::BuilderWriter kWriter(rkB); pkView->WriteToStream(false); },
                 [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                     // A default-built view is added to the root before reading; its clipper,
                     // container and bars must then be found in the record.
                     CGUIScrollView* pkRead = new CGUIScrollView();
                     m_pkRoot->AddObject(pkRead);
                     fnRead([pkRead] { pkRead->ReadFromStream(); });
                     EXPECT_FALSE(m_kLog.Contains("CGUIScrollView::ReadFromStream")) << m_kLog.All();
                     ASSERT_NE(nullptr, pkRead->GetClipper());
                     ASSERT_NE(nullptr, pkRead->GetContainer());
                     ASSERT_NE(nullptr, pkRead->GetVerticalScrollBar());
                     ASSERT_NE(nullptr, pkRead->GetHorizontalScrollBar());
                     EXPECT_EQ(pkRead->GetContainer(), pkRead->GetVerticalScrollBar()->GetScrolledObject());
                     EXPECT_EQ(1u, pkRead->GetContainer()->GetNumberOfChildren());
                     // The single 1000-tall child and the 300-pixel clipper give 700 again.
                     EXPECT_EQ(700, pkRead->GetVerticalScrollBar()->GetRange().GetMaxValue());
                     EXPECT_EQ(3.0f, pkRead->GetScrollingInertia());
                     EXPECT_EQ(CGUIScrollView::AUTOMATIC, pkRead->GetVerticalScrollbarPolicy());
                     // The bar still scrolls the container it found.
                     pkRead->GetVerticalScrollBar()->SetValue(CGUIValue(30));
                     // Setting the read bar's value moves the read container, so the link is live
                     // and not only stored.
                     EXPECT_EQ(-30.0f, pkRead->GetContainer()->GetRelYPos());
                     delete pkRead;
                 });
}

TEST_F(ScrollViewTest, EveryScrollBarVersionIsRead)
{
    CGUIScrollBar* pkBar =
        new CGUIScrollBar(m_pkRoot, nullptr, 1, CGUIRange::BASE_AT_MINIMUM, CGUICommonEnums::OR_VERTICAL);
    // The target carries ID 12, which a version 4 record names as its scrolled object.
    CGUIObject* pkTarget = new CGUIObject(m_pkRoot, 0.0f, 0.0f, 10.0f, 10.0f, static_cast<ObjectHandle_t>(12));
    pkBar->SetScrolledObject(pkTarget);
    // Version 1 writes AnimationScrollSpeed and OldValue before the composite record, and version
    // 2 writes ScrollInterval there. Versions 3 and 4 write the interval after it inside a
    // GUIScrollBar comment block, and only version 4 adds the scrolled object's ID. Every version
    // should read back an interval of 77.
    for (int iVersion = 1; iVersion <= 4; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [pkBar, iVersion](zvtest::StreamBuilder& rkB) {
                zvtest::BuilderWriter kWriter(rkB);
                rkB.ClassVersion(iVersion);
                if (iVersion == 1)
                {
                    rkB.Int("AnimationScrollSpeed", 77).UInt("OldValue", 5);
                }
                else if (iVersion == 2)
                {
                    rkB.Int("ScrollInterval", 77);
                }
                // The qualified call writes only the composite part, so the bar's own fields come
                // only from the builder.
                pkBar->CGUICompositeObject::WriteToStream(false);
                if (iVersion >= 3)
                {
                    rkB.CommentTag("GUIScrollBar").Int("ScrollInterval", 77);
                    if (iVersion == 4)
                    {
                        rkB.Int("ScrolledObject", 12);
                    }
                    rkB.CommentTag("/GUIScrollBar");
                }
            },
            [this, iVersion](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIScrollBar* pkRead = new CGUIScrollBar();
                m_pkRoot->AddObject(pkRead);
                fnRead([pkRead] { pkRead->ReadFromStream(); });
                EXPECT_EQ(77u, pkRead->GetScrollInterval());
                ASSERT_NE(nullptr, pkRead->GetSlider());
                EXPECT_NE(nullptr, pkRead->GetUpLeftButton());
                EXPECT_NE(nullptr, pkRead->GetDownRightButton());
                EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, pkRead->GetOrientation());
                // Version 4 finds its scrolled object by ID at the first change.
                pkRead->GetSlider()->SetRange(0, 100);
                pkRead->SetValue(CGUIValue(4));
                CGUIObject* pkTarget = m_pkRoot->GetObjectByID(static_cast<ObjectHandle_t>(12), false);
                EXPECT_EQ((iVersion == 4) ? -4.0f : 0.0f, pkTarget->GetRelYPos());
                // The target is reset, so the next version starts again from 0.
                pkTarget->SetRelYPos(0.0f);
                delete pkRead;
            });
    }
}

TEST_F(ScrollViewTest, MissingPartsAreLoggedAndSkipped)
{
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            // The view fields are followed by a composite record with no children, so the clipper,
            // container and both bars are all absent.
            rkB.ClassVersion(2).Int("VerticalScrollbarPolicy", 2).Int("HorizontalScrollbarPolicy", 1);
            rkB.Float("ScrollingInertia", 0.25f).Int("ViewportXBorder", 1).Int("ViewportYBorder", 2);
            rkB.ClassVersion(1);
            ObjectRecord(rkB, 0, 0, 100, 100);
            rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
        },
        [this](const std::function<void(const std::function<void()>&)>& fnRead) {
            zvtest::LogCapture kLog;
            CGUIScrollView* pkRead = new CGUIScrollView();
            m_pkRoot->AddObject(pkRead);
            fnRead([pkRead] { pkRead->ReadFromStream(); });
            // The record's inertia of 0.25 reads as 1.
            EXPECT_EQ(1.0f, pkRead->GetScrollingInertia()) << "below 1 reads as 1";
            // The written vertical policy 2 reads back as NEVER_VISIBLE.
            EXPECT_EQ(CGUIScrollView::NEVER_VISIBLE, pkRead->GetVerticalScrollbarPolicy());
            for (const char* pcLine : {"Could not find Clipper.", "Could not find Container.",
                                       "Could not find horizontal ScrollBar.", "Could not find vertical ScrollBar."})
            {
                EXPECT_TRUE(kLog.Contains(pcLine)) << pcLine;
            }
            // Scrolling a view that lacks its parts is exercised here; the test only requires
            // these calls to return.
            pkRead->ScrollToObject(pkRead);
            pkRead->DoScrollDown(0.0f, 0.0f);
            delete pkRead;
        });
}

} // namespace
