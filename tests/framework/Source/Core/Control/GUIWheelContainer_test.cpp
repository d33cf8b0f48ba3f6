// The wheel container: the row laid out from the selected child, drags that
// snap by the swipe distance on the manual clock, bounded ends, animated
// selection across the wrap, what the data pool hears, and the record.
#include "ControlFixture.h"
#include "VirtualSlot.h"

#include <cmath>
#include <set>

#include "DataPoolConnector.h"
#include "GUIWheelContainer.h"
#include "GUIControlClassID.h"
#include "GUIStreamingException.h"
#include "BuilderWriter.h"

using namespace controltest;

namespace
{

class WheelContainerTest : public ControlTest
{
protected:
    // A vertical container 100 x 300 at (50, 40) with five children 80 x 100.
    template <typename Wheel = CGUIWheelContainer>
    Wheel* Make(bool bCyclic = true)
    {
        Wheel* pkWheel = new Wheel();
        m_pkRoot->AddObject(pkWheel);
        pkWheel->SetRelXPos(50);
        pkWheel->SetRelYPos(40);
        pkWheel->SetWidth(100);
        pkWheel->SetHeight(300);
        pkWheel->SetCyclic(bCyclic);
        for (int i = 0; i < 5; ++i)
        {
            m_apChildren[i] = new CGUIObject(pkWheel, 0, 0, 80, 100);
        }
        return pkWheel;
    }
    std::vector<float> ChildYs() const
    {
        std::vector<float> aY;
        for (CGUIObject* pkChild : m_apChildren)
        {
            aY.push_back(pkChild->GetRelYPos());
        }
        return aY;
    }
    // A press, one drag event of dy and the release, all in one place.
    void Swipe(CGUIWheelContainer& rkWheel, float vDY)
    {
        rkWheel.DoButtonDown(100, 200);
        rkWheel.DoDrag(0, vDY, 100, 200 + vDY);
        rkWheel.DoDragEnd(100, 200 + vDY);
    }
    // Runs the snapping animation to its end on the clock; the check sees
    // every step.
    void RunSnap(CGUIWheelContainer& rkWheel, const std::function<void()>& fnEachStep = nullptr)
    {
        for (int i = 0; (i < 400) && rkWheel.IsAnimating(); ++i)
        {
            m_pkTimer->Advance(10);
            rkWheel.DoAnimate();
            if (fnEachStep)
            {
                fnEachStep();
            }
        }
        EXPECT_FALSE(rkWheel.IsAnimating());
    }

    CGUIObject* m_apChildren[5] = {};
};

} // namespace

TEST_F(WheelContainerTest, RowIsLaidOutFromTheSelectedChildAtTheSnappingPosition)
{
    CGUIWheelContainer* pkWheel = Make();
    EXPECT_EQ((std::vector<float>{0, 100, 200, 300, 400}), ChildYs());
    EXPECT_EQ(10.0f, m_apChildren[0]->GetRelXPos()) << "centred across the direction";

    // After a selection, a new size keeps the selected child at the snapping
    // position (and does not shift the row by the children before it).
    pkWheel->ScrollTo(2);
    EXPECT_EQ((std::vector<float>{300, 400, 0, 100, 200}), ChildYs());
    pkWheel->SetWidth(120);
    EXPECT_EQ((std::vector<float>{300, 400, 0, 100, 200}), ChildYs());
    EXPECT_EQ(20.0f, m_apChildren[2]->GetRelXPos());
    pkWheel->SetSnappingPosition(50);
    EXPECT_EQ(2u, pkWheel->GetCurrentIndex());
    EXPECT_EQ((std::vector<float>{350, -50, 50, 150, 250}), ChildYs());

    // A bounded row keeps the children before the selected one before it.
    pkWheel->SetCyclic(false);
    EXPECT_EQ((std::vector<float>{-150, -50, 50, 150, 250}), ChildYs());
    pkWheel->SetCenterChildren(false);
    EXPECT_EQ(0.0f, m_apChildren[2]->GetRelXPos());
}

TEST_F(WheelContainerTest, DragsSnapByTheSwipeDistance)
{
    struct Case
    {
        bool bCyclic;
        unsigned int uiStart;
        float vDY;
        unsigned int uiExpected;
    } akCases[] = {
        {true, 0, -15, 0}, {true, 0, -25, 1}, {true, 0, 15, 0},  {true, 0, 25, 4},
        {true, 2, 25, 1},  {true, 2, -25, 3}, {false, 0, 60, 0}, {false, 4, -60, 4},
        {false, 2, 25, 1}, {true, 0, -9, 0},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIWheelContainer* pkWheel = Make(rkCase.bCyclic);
        pkWheel->ScrollTo(rkCase.uiStart);
        pkWheel->DoButtonDown(100, 200);
        // Less than the minimum drag distance from the press is left to the
        // parent and moves nothing.
        EXPECT_FALSE(pkWheel->DoDrag(0, 5, 100, 205));
        const bool bTaken = pkWheel->DoDrag(0, rkCase.vDY, 100, 200 + rkCase.vDY);
        EXPECT_EQ(std::fabs(rkCase.vDY) >= 10.0f, bTaken);
        if (!rkCase.bCyclic)
        {
            // A bounded row stops at its ends while it is dragged.
            const float vEdge = m_apChildren[rkCase.uiStart]->GetRelYPos();
            EXPECT_TRUE(vEdge >= -100.0f && vEdge <= 100.0f) << vEdge;
            EXPECT_LE(m_apChildren[0]->GetRelYPos(), 0.0f);
            EXPECT_GE(m_apChildren[4]->GetRelYPos(), 0.0f);
        }
        pkWheel->DoDragEnd(100, 200 + rkCase.vDY);
        RunSnap(*pkWheel);
        EXPECT_EQ(rkCase.uiExpected, pkWheel->GetCurrentIndex())
            << rkCase.bCyclic << " " << rkCase.uiStart << " " << rkCase.vDY;
        EXPECT_EQ(0.0f, m_apChildren[rkCase.uiExpected]->GetRelYPos());
        delete pkWheel;
    }
}

// A drag dropped when input comes back on (its release came while input was
// off) ends there: the row snaps by the swipe distance instead of staying
// between two children.
TEST_F(WheelContainerTest, ADragDroppedWhenInputComesBackOnSnapsTheRow)
{
    CGUIWheelContainer* pkWheel = Make();
    Settle();
    auto Mouse = [this](EventType_t eType, int iX, int iY) {
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    };
    Mouse(ET_LBUTTONDOWN, 100, 200);
    Mouse(ET_MOUSEMOVE, 100, 175);
    ASSERT_EQ(-25.0f, m_apChildren[0]->GetRelYPos());
    Handler().SetDisableEventHandling(true);
    Mouse(ET_LBUTTONUP, 100, 175);
    Handler().SetDisableEventHandling(false);

    RunSnap(*pkWheel);
    EXPECT_EQ(1u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(0.0f, m_apChildren[1]->GetRelYPos());
}

TEST_F(WheelContainerTest, LongDragOnACyclicRowSnapsToTheNearestChildWithoutTurningRound)
{
    CGUIWheelContainer* pkWheel = Make();
    pkWheel->DoButtonDown(100, 400);
    for (int i = 1; i <= 5; ++i)
    {
        pkWheel->DoDrag(0, -90, 100, 400 - 90.0f * i);
    }
    EXPECT_EQ(50.0f, m_apChildren[0]->GetRelYPos());
    pkWheel->DoDragEnd(100, -50);
    RunSnap(*pkWheel, [this] {
        const float vY = m_apChildren[0]->GetRelYPos();
        EXPECT_TRUE(vY >= 0.0f && vY <= 50.0f) << vY;
    });
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(0.0f, m_apChildren[0]->GetRelYPos());
}

TEST_F(WheelContainerTest, AnimatedSelectionCrossesTheWrapAndReportsOnlyTheFinalIndex)
{
    CGUIWheelContainer* pkWheel = Make();
    NoteObserver kObserver;
    pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);

    // From the first to the last child: one child backwards across the wrap.
    pkWheel->ScrollToAnimated(4);
    EXPECT_TRUE(pkWheel->IsAnimating());
    RunSnap(*pkWheel, [&] {
        const unsigned int uiIndex = pkWheel->GetCurrentIndex();
        EXPECT_TRUE(uiIndex == 0u || uiIndex == 4u) << uiIndex;
        const float vY = m_apChildren[0]->GetRelYPos();
        EXPECT_TRUE(vY >= 0.0f && vY <= 100.0f) << vY;
        if (pkWheel->IsAnimating())
        {
            EXPECT_EQ(0, kObserver.Count()) << "nothing is reported while the row snaps";
        }
    });
    EXPECT_EQ(4u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(0.0f, m_apChildren[4]->GetRelYPos());
    EXPECT_EQ(1, kObserver.Count());
    EXPECT_EQ(4, kObserver.LastValue().ToInt());

    // A press during a snap ends it on its target at once, reported once.
    pkWheel->SetValue(CGUIValue(2));
    m_pkTimer->Advance(10);
    pkWheel->DoAnimate();
    pkWheel->DoButtonDown(100, 200);
    EXPECT_FALSE(pkWheel->IsAnimating());
    EXPECT_EQ(0.0f, m_apChildren[2]->GetRelYPos());
    EXPECT_EQ(2, kObserver.Count());
    EXPECT_EQ(2, kObserver.LastValue().ToInt());

    // A drag reports the children it passes; values are ignored while the
    // container is dragged, and indices past the children always.
    pkWheel->DoDrag(0, -25, 100, 175);
    EXPECT_EQ(3, kObserver.LastValue().ToInt());
    Handler().SetDraggedObject(pkWheel);
    pkWheel->SetValue(CGUIValue(0));
    EXPECT_FALSE(pkWheel->IsAnimating());
    Handler().SetDraggedObject(nullptr);
    pkWheel->SetValue(CGUIValue(7));
    pkWheel->ScrollTo(9);
    EXPECT_FALSE(pkWheel->IsAnimating());
    EXPECT_EQ(3u, pkWheel->GetCurrentIndex());
    pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

TEST_F(WheelContainerTest, SelectionFollowsItsChildWhenChildrenLeave)
{
    CGUIWheelContainer* pkWheel = Make();
    pkWheel->ScrollTo(3);
    delete m_apChildren[1];
    EXPECT_EQ(2u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(m_apChildren[3], pkWheel->GetCurrentChild());
    EXPECT_EQ(0.0f, m_apChildren[3]->GetRelYPos());
    delete m_apChildren[3];
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(m_apChildren[0], pkWheel->GetCurrentChild());
    pkWheel->RemoveAllChildren();
    EXPECT_EQ(nullptr, pkWheel->GetCurrentChild());
    EXPECT_FALSE(pkWheel->DoButtonDown(100, 200));
    pkWheel->ScrollToAnimated(0);
    EXPECT_FALSE(pkWheel->IsAnimating());
}

// Children of size 0 make a row of length 0: every child rests at the
// snapping position, so a drag, its snap and an animated selection all end
// with the row where it was and no animation left running.
namespace
{
// A container that notes which of its own operations the container calls.
class NotingWheelContainer : public CGUIWheelContainer
{
public:
    // The calls so far, and forget them.
    std::set<std::string> Take()
    {
        std::set<std::string> kAll(m_kCalled);
        kAll.insert(m_kNoted.begin(), m_kNoted.end());
        m_kCalled.clear();
        m_kNoted.clear();
        return kAll;
    }
    float GetCurrentScrollPosForCurrentDirection() const override
    {
        m_kNoted.insert("GetCurrentScrollPosForCurrentDirection");
        return CGUIWheelContainer::GetCurrentScrollPosForCurrentDirection();
    }

protected:
    void AdjustNodesPosition() override
    {
        m_kCalled.insert("AdjustNodesPosition");
        CGUIWheelContainer::AdjustNodesPosition();
    }
    void AdjustCurrentScrollPosAndNode() override
    {
        m_kCalled.insert("AdjustCurrentScrollPosAndNode");
        CGUIWheelContainer::AdjustCurrentScrollPosAndNode();
    }
    void SetCurrentNode(unsigned int uiIndex) override
    {
        m_kCalled.insert("SetCurrentNode");
        CGUIWheelContainer::SetCurrentNode(uiIndex);
    }
    void SetCurrentScrollPosForCurrentDirection(float vPos) override
    {
        m_kCalled.insert("SetCurrentScrollPosForCurrentDirection");
        CGUIWheelContainer::SetCurrentScrollPosForCurrentDirection(vPos);
    }
    void StartScrollingAnimation() override
    {
        m_kCalled.insert("StartScrollingAnimation");
        CGUIWheelContainer::StartScrollingAnimation();
    }
    void StopScrollingAnimation() override
    {
        m_kCalled.insert("StopScrollingAnimation");
        CGUIWheelContainer::StopScrollingAnimation();
    }

private:
    std::set<std::string> m_kCalled;
    mutable std::set<std::string> m_kNoted;
};

// Each of the names is among the calls.
void ExpectCalled(const std::set<std::string>& rkCalled, const std::vector<std::string>& aNames)
{
    for (const std::string& rkName : aNames)
    {
        EXPECT_EQ(1u, rkCalled.count(rkName)) << rkName << " was not called";
    }
}
} // namespace

// An application's container that overrides the container's own operations
// is the one the container asks, when it is resized and while it is dragged.
TEST_F(WheelContainerTest, OverridesOfASubclassAreReachedFromResizeAndDrag)
{
    NotingWheelContainer* pkWheel = Make<NotingWheelContainer>();
    pkWheel->Take();
    pkWheel->SetWidth(120);
    ExpectCalled(pkWheel->Take(), {"SetCurrentScrollPosForCurrentDirection", "AdjustNodesPosition"});
    pkWheel->DoButtonDown(100, 200);
    pkWheel->DoDrag(0, -30, 100, 170);
    ExpectCalled(pkWheel->Take(), {"AdjustCurrentScrollPosAndNode", "SetCurrentNode",
                                   "SetCurrentScrollPosForCurrentDirection", "AdjustNodesPosition"});
    pkWheel->DoDragEnd(100, 170);
    ExpectCalled(pkWheel->Take(),
                 {"StopScrollingAnimation", "GetCurrentScrollPosForCurrentDirection", "StartScrollingAnimation"});
}

TEST_F(WheelContainerTest, ChildrenWithoutExtentNeitherHangNorMoveTheRow)
{
    CGUIWheelContainer* pkWheel = new CGUIWheelContainer();
    m_pkRoot->AddObject(pkWheel);
    pkWheel->SetHeight(300);
    CGUIObject* apkChildren[2] = {new CGUIObject(pkWheel, 0, 0, 10, 0), new CGUIObject(pkWheel, 0, 0, 10, 0)};
    auto fnRowAtRest = [&](const char* pcAfter) {
        SCOPED_TRACE(pcAfter);
        EXPECT_FALSE(pkWheel->IsAnimating());
        EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
        EXPECT_EQ(0.0f, pkWheel->GetCurrentScrollPosForCurrentDirection());
        for (CGUIObject* pkChild : apkChildren)
        {
            EXPECT_EQ(0.0f, pkChild->GetRelYPos());
        }
    };
    fnRowAtRest("adding");
    pkWheel->DoButtonDown(0, 100);
    EXPECT_TRUE(pkWheel->DoDrag(0, 40, 0, 140));
    EXPECT_EQ(40.0f, apkChildren[1]->GetRelYPos()) << "the row follows the finger";
    pkWheel->DoDragEnd(0, 140);
    RunSnap(*pkWheel);
    fnRowAtRest("the snap");
    // Every child lies at the same place, so the animation has nowhere to go.
    pkWheel->ScrollToAnimated(1);
    RunSnap(*pkWheel);
    fnRowAtRest("the animated selection");
}

TEST_F(WheelContainerTest, BackgroundIsANinePatchWithTheContainersAlpha)
{
    const ImageResource_t eImage = static_cast<ImageResource_t>(3);
    m_pkGfx->AddImage(eImage, 20, 20);
    CGUIWheelContainer* pkWheel = Make();
    pkWheel->SetBackgroundImage(eImage);
    pkWheel->SetNinePatch(CGUINinePatch(1, 2, 3, 4));
    pkWheel->SetAlpha(128);
    EXPECT_EQ((std::vector<std::string>{"NinePatch 3 50 40 150 340 1 2 3 4 128"}), Draw(*pkWheel));
}

TEST_F(WheelContainerTest, RecordOfEveryVersionIsReadAndWrittenBack)
{
    for (int iVersion = 0; iVersion <= 2; ++iVersion)
    {
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion).ClassVersion(1);
                ObjectRecord(rkB, 0, 0, 200, 100, 4);
                rkB.CommentTag("Children").Int("ChildCount", 4);
                for (int i = 0; i < 4; ++i)
                {
                    rkB.CommentTag("GUIObject").Int("ControlClassID", -22);
                    ObjectRecord(rkB, 0, 0, 40, 30, 10 + i);
                    rkB.CommentTag("/GUIObject");
                }
                rkB.CommentTag("/Children");
                rkB.CommentTag("GUIWheelContainer").UInt("Orientation", 0).Bool("Cyclic", false);
                rkB.Float("SnappingPosition", 30);
                if (iVersion >= 2)
                {
                    rkB.Float("MinimumDragDistance", 4).Float("SwipeDistance", 8);
                }
                rkB.UInt("CurrentIndex", 2).Bool("CenterChildren", true).Int("BackgroundImageID", 0);
                NinePatch(rkB, 1, 2, 3, 4);
                rkB.Int("EasingType", 1).Int("EasingDuration", 300);
                rkB.CommentTag("/GUIWheelContainer");
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIWheelContainer kWheel;
                fnRead([&kWheel] { kWheel.ReadFromStream(); });
                ASSERT_EQ(4u, kWheel.GetNumberOfChildren()) << iVersion;
                EXPECT_EQ(CGUICommonEnums::OR_HORIZONTAL, kWheel.GetDirection());
                EXPECT_FALSE(kWheel.IsCyclic());
                EXPECT_EQ(2u, kWheel.GetCurrentIndex());
                // The third child rests at the snapping position, the others
                // beside it in list order, centred across.
                const float afX[] = {-50, -10, 30, 70};
                for (unsigned int i = 0; i < 4; ++i)
                {
                    EXPECT_EQ(afX[i], kWheel.GetChild(i)->GetRelXPos()) << i;
                    EXPECT_EQ(35.0f, kWheel.GetChild(i)->GetRelYPos());
                }
                EXPECT_EQ(iVersion >= 2 ? 4.0f : 10.0f, kWheel.GetMinimumDragDistance());
                EXPECT_EQ(iVersion >= 2 ? 8.0f : 20.0f, kWheel.GetSwipeDistance());
                EXPECT_EQ(3u, kWheel.GetNinePatch().GetLeft());
                EXPECT_EQ(CGUIEasing::EASE_LINEAR, kWheel.GetEasingType());
                EXPECT_EQ(300.0f, kWheel.GetEasingDuration());
            });
    }
    // A version above the current one is refused.
    ForBothForms([](zvtest::StreamBuilder& rkB) { rkB.ClassVersion(3); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIWheelContainer kWheel;
                     EXPECT_THROW(fnRead([&kWheel] { kWheel.ReadFromStream(); }), CGUIStreamingException);
                 });
}

TEST_F(WheelContainerTest, WrittenRecordComesBack)
{
    CGUIWheelContainer* pkSource = Make(false);
    pkSource->SetDirection(CGUICommonEnums::OR_HORIZONTAL);
    pkSource->SetSnappingPosition(12);
    pkSource->SetMinimumDragDistance(3);
    pkSource->SetSwipeDistance(7);
    pkSource->SetEasing(CGUIEasing::EASE_LINEAR, 250);
    pkSource->ScrollTo(3);
    ForBothForms(
        [pkSource](zvtest::StreamBuilder& rkB) {
            zvtest::BuilderWriter kWriter(rkB);
            pkSource->WriteToStream(false);
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIWheelContainer kRead;
            fnRead([&kRead] { kRead.ReadFromStream(); });
            ASSERT_EQ(5u, kRead.GetNumberOfChildren());
            EXPECT_EQ(CGUICommonEnums::OR_HORIZONTAL, kRead.GetDirection());
            EXPECT_FALSE(kRead.IsCyclic());
            EXPECT_EQ(3u, kRead.GetCurrentIndex());
            EXPECT_EQ(12.0f, kRead.GetChild(3)->GetRelXPos());
            EXPECT_EQ(3.0f, kRead.GetMinimumDragDistance());
            EXPECT_EQ(7.0f, kRead.GetSwipeDistance());
            EXPECT_EQ(250.0f, kRead.GetEasingDuration());
        });
}

TEST_F(WheelContainerTest, TapOnABoundedRowOfSmallChildrenNeverJumpsToItsLastChild)
{
    CGUIWheelContainer* pkWheel = new CGUIWheelContainer();
    m_pkRoot->AddObject(pkWheel);
    pkWheel->SetHeight(300);
    pkWheel->SetCyclic(false);
    for (int i = 0; i < 4; ++i)
    {
        new CGUIObject(pkWheel, 0, 0, 10, 10);
    }
    // Children no longer than the swipe distance: a release without a drag
    // asks for the child before the first one, which a bounded row lacks.
    pkWheel->DoButtonDown(5, 100);
    pkWheel->DoDragEnd(5, 100);
    RunSnap(*pkWheel);
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
    EXPECT_EQ(0.0f, pkWheel->GetChild(0)->GetRelYPos());
}

// The operations the container appends to the composite's take their slots in
// this order (of those it has: it selects by index and has no iterator
// operations). Its override of the animatable's IsAnimating takes the slot
// after GetCurrentScrollPosForCurrentDirection.
TEST_F(WheelContainerTest, AppendedOperationsTakeTheirSlotsInOrder)
{
    struct Open : CGUIWheelContainer
    {
        using CGUIWheelContainer::AdjustCurrentScrollPosAndNode;
        using CGUIWheelContainer::AdjustNodesPosition;
        using CGUIWheelContainer::SetCurrentNode;
        using CGUIWheelContainer::SetCurrentScrollPosForCurrentDirection;
        using CGUIWheelContainer::StartScrollingAnimation;
        using CGUIWheelContainer::StopScrollingAnimation;
    };
    const NamedSlots akSlots = {
        {"AdaptWheel", VirtualSlot(&Open::AdaptWheel)},
        {"ScrollTo", VirtualSlot(&Open::ScrollTo)},
        {"ScrollToAnimated", VirtualSlot(&Open::ScrollToAnimated)},
        {"GetCurrentIndex", VirtualSlot(&Open::GetCurrentIndex)},
        {"DoAnimate", VirtualSlot(&Open::DoAnimate)},
        {"AdjustNodesPosition", VirtualSlot(&Open::AdjustNodesPosition)},
        {"AdjustCurrentScrollPosAndNode", VirtualSlot(&Open::AdjustCurrentScrollPosAndNode)},
        {"SetCurrentNode", VirtualSlot(&Open::SetCurrentNode)},
        {"GetCurrentNode", VirtualSlot(&Open::GetCurrentNode)},
        {"GetCurrentScrollPosForCurrentDirection", VirtualSlot(&Open::GetCurrentScrollPosForCurrentDirection)},
        {"IsAnimating", VirtualSlot(&Open::IsAnimating)},
        {"SetCurrentScrollPosForCurrentDirection", VirtualSlot(&Open::SetCurrentScrollPosForCurrentDirection)},
        {"StartScrollingAnimation", VirtualSlot(&Open::StartScrollingAnimation)},
        {"StopScrollingAnimation", VirtualSlot(&Open::StopScrollingAnimation)},
    };
    EXPECT_EQ("", SlotOrderProblem(akSlots));
    // All after the composite's own.
    typedef void (CGUICompositeObject::*ClickThrough)(const bool&, const bool&);
    EXPECT_LT(VirtualSlot(static_cast<ClickThrough>(&CGUICompositeObject::SetClickThrough)), akSlots.front().second);
}
