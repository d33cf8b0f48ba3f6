// The touch scroll view: dragging the content, kinetic scrolling eased to
// rest with bounces at the ends, and snapping the nearest child onto the
// destination line, all on the manual clock.
#include "ControlFixture.h"

#include "BuilderWriter.h"
#include "GUIScrollBar.h"
#include "GUISlider.h"
#include "GUITouchScrollView.h"
#include "SafeGUIObjectPtr.h"

using namespace controltest;

namespace
{

class TouchScrollTest : public ControlTest
{
protected:
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    // A view of 200 x 300 at (50, 40) whose container holds ten focussable
    // rows of 180 x 50, one below the other: 500 pixels, a range of 200.
    CGUITouchScrollView* View(CGUICommonEnums::AxisAlignment_t eDirection, float vDestination)
    {
        CGUITouchScrollView* pkView = new CGUITouchScrollView(m_pkRoot, 50.0f, 40.0f, 200.0f, 300.0f);
        pkView->SetVerticalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
        pkView->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
        for (int i = 0; i < 10; ++i)
        {
            m_apkRows.push_back(new CGUIObject(nullptr, 0.0f, 50.0f * static_cast<float>(i), 180.0f, 50.0f));
            pkView->AddObject(m_apkRows.back());
        }
        pkView->SetDestination(eDirection, vDestination);
        Settle();
        return pkView;
    }
    static int Value(const CGUITouchScrollView* pkView)
    {
        return pkView->GetVerticalScrollBar()->GetRange().GetValue();
    }
    // Steps the clock by 25 ms until the animation ends; the values seen.
    std::vector<int> Animate(CGUITouchScrollView* pkView, int iMaxSteps = 200)
    {
        std::vector<int> aValues;
        for (int i = 0; (i < iMaxSteps) && pkView->IsScrollingAnimationRunning(); ++i)
        {
            Run(25);
            aValues.push_back(Value(pkView));
        }
        return aValues;
    }
    // A drag of dy pixels 20 ms after the press, released after the pause.
    void Flick(CGUITouchScrollView* pkView, float vDY, unsigned int uiPause = 0)
    {
        pkView->DoButtonDown(100.0f, 200.0f);
        Run(20);
        pkView->DoDrag(0.0f, vDY, 100.0f, 200.0f + vDY);
        Run(uiPause);
        pkView->DoDragEnd(100.0f, 200.0f + vDY);
    }

    std::vector<CGUIObject*> m_apkRows;
};

TEST_F(TouchScrollTest, WithoutADirectionDraggingMovesNothing)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_NONE, 100.0f);
    EXPECT_EQ(200, pkView->GetVerticalScrollBar()->GetRange().GetMaxValue());
    Flick(pkView, -60.0f);
    EXPECT_EQ(0, Value(pkView));
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning());
    EXPECT_EQ(nullptr, pkView->GetActiveObject());
}

TEST_F(TouchScrollTest, SnapMovesByAThirdOfTheRestAndFocussesTheObject)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, 100.0f);
    // Row 3's centre lies 75 pixels below the destination line.
    pkView->ScrollToObjectAnimated(m_apkRows[3]);
    EXPECT_EQ(m_apkRows[3], pkView->GetActiveObject());
    const std::vector<int> aValues = Animate(pkView);
    EXPECT_EQ((std::vector<int>{25, 41, 52, 59, 64, 67, 69, 71, 72, 73, 74, 75}), aValues);
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning());
    EXPECT_EQ(m_apkRows[3], Handler().GetFocussedObject());
    EXPECT_EQ(140.0f, m_apkRows[3]->GetCurrentAbsYPos() + 25.0f) << "its centre on the line";
}

TEST_F(TouchScrollTest, ImmediateScrollPutsTheCentreOnTheLine)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, 100.0f);
    pkView->ScrollToObject(m_apkRows[5]);
    EXPECT_EQ(175, Value(pkView));
    EXPECT_EQ(m_apkRows[5], Handler().GetFocussedObject());
}

TEST_F(TouchScrollTest, KineticScrollEasesToRestAndBouncesAtTheEnd)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, -1.0f);
    pkView->SetKineticScrolling(true, false);
    // 30 pixels up in 20 ms: a speed of 15 units per step.
    Flick(pkView, -30.0f);
    EXPECT_EQ(30, Value(pkView));
    EXPECT_FLOAT_EQ(15.0f, pkView->GetScrollSpeedY());
    ASSERT_TRUE(pkView->IsScrollingAnimationRunning());
    Run(25);
    EXPECT_EQ(44, Value(pkView)) << "15 eased over 2000 ms: 14.8 after 25 ms";
    const std::vector<int> aValues = Animate(pkView);
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning()) << "ends after the easing's 2000 ms";
    // The step that would pass the end stops the movement (bounce factor 0).
    ASSERT_GE(aValues.size(), 10u);
    EXPECT_GE(aValues.back(), 186);
    EXPECT_LE(aValues.back(), 200);
    EXPECT_EQ(aValues.back(), aValues[aValues.size() - 10]);

    // With a bounce factor the movement turns back at the end.
    pkView->GetVerticalScrollBar()->SetValue(CGUIValue(150));
    pkView->SetBounceBackFactor(0.5f);
    Flick(pkView, -30.0f);
    const std::vector<int> aBounced = Animate(pkView, 10);
    ASSERT_GE(aBounced.size(), 3u);
    EXPECT_LT(aBounced.back(), 200);
    EXPECT_LT(pkView->GetScrollSpeedY(), 0.0f) << "moving back";
}

TEST_F(TouchScrollTest, ALateReleaseLeavesNoKineticScrolling)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, -1.0f);
    pkView->SetKineticScrolling(true, true);
    Flick(pkView, -30.0f, 250);
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning());
    EXPECT_EQ(30, Value(pkView));
}

TEST_F(TouchScrollTest, AClickSnapsTheNearestObject)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, 100.0f);
    Handler().SetMouseWasUsed(true);
    // (100, 275) lies in row 4 (abs y 240..290).
    EXPECT_TRUE(pkView->DoClick(100.0f, 275.0f));
    EXPECT_EQ(m_apkRows[4], pkView->GetActiveObject());
    Animate(pkView);
    EXPECT_EQ(125, Value(pkView));
}

TEST_F(TouchScrollTest, ADeletedActiveObjectIsLetGo)
{
    CGUITouchScrollView* pkView = View(CGUICommonEnums::AA_VERTICAL, 100.0f);
    pkView->ScrollToObjectAnimated(m_apkRows[6]);
    Run(25);
    delete m_apkRows[6];
    EXPECT_EQ(nullptr, pkView->GetActiveObject());
    const int iBefore = Value(pkView);
    // The steps go on by the kinetic rules, which have no speed left, and
    // end without touching the deleted row.
    Animate(pkView);
    EXPECT_FALSE(pkView->IsScrollingAnimationRunning());
    EXPECT_EQ(nullptr, pkView->GetActiveObject());
    EXPECT_EQ(iBefore, Value(pkView));
}

TEST_F(TouchScrollTest, RecordsOfEveryVersionAreRead)
{
    CGUITouchScrollView* pkSource = View(CGUICommonEnums::AA_BOTH, 80.0f);
    pkSource->SetKineticScrolling(true, false);
    pkSource->SetBounceBackFactor(0.25f);
    for (int iVersion : {3, 4, 5})
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [pkSource, iVersion](zvtest::StreamBuilder& rkB) {
                zvtest::BuilderWriter kWriter(rkB);
                if (iVersion == 5)
                {
                    pkSource->WriteToStream(false);
                    return;
                }
                rkB.ClassVersion(iVersion).Int("TargetDirection", 3).Float("TargetPositionCenter", 80.0f);
                rkB.Bool("OnlyScrollToDirectChildren", true).Bool("KineticScrollingVertical", true);
                rkB.Bool("KineticScrollingHorizontal", false).Float("BounceBackFactor", 0.25f);
                rkB.Int("EasingType", 1).Int("EasingDuration", 2000);
                pkSource->CGUIScrollView::WriteToStream(false);
            },
            [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUITouchScrollView* pkRead = new CGUITouchScrollView();
                m_pkRoot->AddObject(pkRead);
                fnRead([pkRead] { pkRead->ReadFromStream(); });
                EXPECT_EQ(CGUICommonEnums::AA_BOTH, pkRead->GetDestinationDirection());
                EXPECT_EQ(80.0f, pkRead->GetDestinationPosition());
                EXPECT_TRUE(pkRead->HasKineticScrollingVertical());
                EXPECT_FALSE(pkRead->HasKineticScrollingHorizontal());
                EXPECT_EQ(0.25f, pkRead->GetBounceBackFactor());
                ASSERT_NE(nullptr, pkRead->GetContainer());
                EXPECT_EQ(10u, pkRead->GetContainer()->GetNumberOfChildren());
                delete pkRead;
            });
    }
}

} // namespace
