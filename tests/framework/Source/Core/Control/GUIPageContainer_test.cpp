// The page container: pages laid out as large as the container, swipes that
// turn a page by the swipe distance, the overshoot and its bounce, indicators
// drawn and tapped, what the data pool hears on the manual clock, a container
// without extent, and the record.
#include "ControlFixture.h"
#include "VirtualSlot.h"

#include <fstream>

#include "BuilderWriter.h"
#include "DataPoolConnector.h"
#include "GUIPageContainer.h"
#include "GUIWheelContainer.h"

using namespace controltest;

namespace
{

// Fixture for the page container tests; it builds containers under the fixture's root object and
// drives their animations with the fixture's manual timer, so every step of an animation is set by
// the test.
class PageContainerTest : public ControlTest
{
protected:
    // A vertical container 100 x 480 at (20, 0) with three pages.
    template <typename Pages = CGUIPageContainer>
    Pages* Make()
    {
        // Make takes a template argument so a subclass of the container can be built and laid out
        // the same way.
        Pages* pkPages = new Pages();
        m_pkRoot->AddObject(pkPages);
        pkPages->SetRelXPos(20);
        pkPages->SetWidth(100);
        pkPages->SetHeight(480);
        for (int i = 0; i < 3; ++i)
        {
            // Each page is created at 10 x 10, but the container resizes it to its own extent, so
            // tests never rely on these numbers.
            m_apPages[i] = new CGUIObject(pkPages, 0, 0, 10, 10);
        }
        return pkPages;
    }
    // Returns the relative y positions of the three pages in creation order, which for a vertical
    // container show which page is in view.
    std::vector<float> PageYs() const
    {
        std::vector<float> aY;
        for (CGUIObject* pkPage : m_apPages)
        {
            aY.push_back(pkPage->GetRelYPos());
        }
        return aY;
    }
    // Steps the clock in 20 ms ticks, calling DoAnimate after each, for at most 200 ticks (4000
    // ms); the check after the loop fails any animation still running by then.
    void RunAnimation(CGUIPageContainer& rkPages)
    {
        for (int i = 0; (i < 200) && rkPages.IsAnimating(); ++i)
        {
            m_pkTimer->Advance(20);
            rkPages.DoAnimate();
        }
        EXPECT_FALSE(rkPages.IsAnimating());
    }

    // Holds the pages of the latest Make call; a test that deletes a page sets its entry to
    // nullptr.
    CGUIObject* m_apPages[3] = {};
};

} // namespace

TEST_F(PageContainerTest, PagesTakeTheContainersSizeAndLieOneBelowTheOther)
{
    CGUIPageContainer* pkPages = Make();
    // Vertical pages stack at multiples of the height: page i lies at 480 * i.
    EXPECT_EQ((std::vector<float>{0, 480, 960}), PageYs());
    EXPECT_EQ(100.0f, m_apPages[2]->GetWidth());
    EXPECT_EQ(480.0f, m_apPages[2]->GetHeight());
    pkPages->SetDirection(CGUICommonEnums::OR_HORIZONTAL);
    // Once horizontal, pages stack at multiples of the width instead: page 2 moves to x 200 and y
    // 0.
    EXPECT_EQ(200.0f, m_apPages[2]->GetRelXPos());
    EXPECT_EQ(0.0f, m_apPages[2]->GetRelYPos());
}

TEST_F(PageContainerTest, SwipesTurnOnePageOnlyPastTheSwipeDistance)
{
    // Each case starts on a page, sets a swipe distance and drags by vDY; a negative vDY pulls the
    // next page up into view.
    struct Case
    {
        unsigned int uiStart;
        float vSwipe;
        float vDY;
        unsigned int uiExpected;
    } akCases[] = {
        {0, 50, -40, 0}, {0, 50, -60, 1}, {1, 50, 40, 1}, {1, 50, 60, 0}, {1, 50, -60, 2},
        // By default any drag turns a page in its direction.
        {1, 0, -1, 2}, {1, 0, 1, 0},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIPageContainer* pkPages = Make();
        pkPages->SetSwipeDistance(rkCase.vSwipe);
        // The start page is scrolled to and settled before the observer is added, so the observer
        // hears only the swipe's report.
        pkPages->ScrollTo(rkCase.uiStart);
        RunAnimation(*pkPages);
        NoteObserver kObserver;
        pkPages->GetDataPoolConnector()->AddObserver(&kObserver);
        EXPECT_TRUE(pkPages->DoButtonDown(60, 200));
        EXPECT_TRUE(pkPages->DoDrag(0, rkCase.vDY, 60, 200 + rkCase.vDY));
        // For example, start 1 with a drag of -60 puts page 0 at -480 - 60 = -540 while the finger
        // is still down.
        EXPECT_EQ(-480.0f * static_cast<float>(rkCase.uiStart) + rkCase.vDY, m_apPages[0]->GetRelYPos())
            << "the pages follow the finger";
        EXPECT_TRUE(pkPages->DoDragEnd(60, 200 + rkCase.vDY));
        // Releasing starts the settle animation with the normal easing.
        EXPECT_EQ(CGUIEasing::EASE_OUT_EXPO, pkPages->GetCurrentEasingType());
        RunAnimation(*pkPages);
        EXPECT_EQ(rkCase.uiExpected, pkPages->GetCurrentIndex())
            << rkCase.uiStart << " " << rkCase.vSwipe << " " << rkCase.vDY;
        // The chosen page ends at the container's origin: with a swipe distance of 50, a drag of
        // -40 stays on page 0 and -60 lands on page 1.
        EXPECT_EQ(0.0f, m_apPages[rkCase.uiExpected]->GetRelYPos());
        EXPECT_EQ(m_apPages[rkCase.uiExpected], pkPages->GetCurrentPage());
        // The data pool hears the index exactly once per swipe.
        EXPECT_EQ(1, kObserver.Count());
        EXPECT_EQ(static_cast<int>(rkCase.uiExpected), kObserver.LastValue().ToInt());
        pkPages->GetDataPoolConnector()->RemoveObserver(&kObserver);
        // Each case builds a new container; the next Make overwrites the page pointers.
        delete pkPages;
    }
}

TEST_F(PageContainerTest, PullingPastAnEndHoldsAtTheOvershootAndBouncesBack)
{
    CGUIPageContainer* pkPages = Make();
    // Linear bounce over 300 ms makes the halfway position easy to compute.
    pkPages->SetBounceEasing(CGUIEasing::EASE_LINEAR, 300);
    pkPages->DoButtonDown(60, 100);
    pkPages->DoDrag(0, 150, 60, 250);
    // A 150 drag down from page 0 holds at 100 past its end.
    EXPECT_EQ(100.0f, pkPages->GetCurrentPosition());
    EXPECT_EQ(100.0f, m_apPages[0]->GetRelYPos());
    // The target stays on page 0, and the bounce easing is already chosen during the drag.
    EXPECT_EQ(0.0f, pkPages->GetTargetPosition());
    EXPECT_EQ(CGUIEasing::EASE_LINEAR, pkPages->GetCurrentEasingType());
    pkPages->DoDragEnd(60, 250);
    m_pkTimer->Advance(150);
    pkPages->DoAnimate();
    // After 150 of the 300 ms, the linear bounce has taken the overshoot from 100 to 50.
    EXPECT_EQ(50.0f, m_apPages[0]->GetRelYPos()) << "half way of the linear bounce";
    RunAnimation(*pkPages);
    EXPECT_EQ(0u, pkPages->GetCurrentIndex());
    EXPECT_EQ(0.0f, m_apPages[0]->GetRelYPos());

    pkPages->ScrollTo(2);
    RunAnimation(*pkPages);
    pkPages->DoButtonDown(60, 300);
    pkPages->DoDrag(0, -150, 60, 150);
    // At the last page, at -960, a drag of -150 likewise holds 100 past it, at -1060, without
    // changing the index.
    EXPECT_EQ(-1060.0f, pkPages->GetCurrentPosition());
    EXPECT_EQ(-960.0f, pkPages->GetTargetPosition());
    EXPECT_EQ(2u, pkPages->GetCurrentIndex());
    EXPECT_EQ(CGUIEasing::EASE_LINEAR, pkPages->GetCurrentEasingType());
}

TEST_F(PageContainerTest, IndicatorsAreDrawnAtTheirSideAndTappedToTurn)
{
    const ImageResource_t eActive = static_cast<ImageResource_t>(1);
    const ImageResource_t eInactive = static_cast<ImageResource_t>(2);
    // Both indicator images are 12 x 8.
    m_pkGfx->AddImage(eActive, 12, 8);
    m_pkGfx->AddImage(eInactive, 12, 8);
    CGUIPageContainer* pkPages = Make();
    pkPages->SetIndicatorImages(eActive, eInactive);
    // Size 0 takes the active image's size: 12 x 8.
    struct Case
    {
        CGUICommonEnums::Alignment_t eAlignment;
        float vX0, vY0, vStepX, vStepY;
    } akCases[] = {
        {CGUICommonEnums::ALIGN_TOP, 32, 0, 12, 0},
        {CGUICommonEnums::ALIGN_BOTTOM, 32, 472, 12, 0},
        {CGUICommonEnums::ALIGN_LEFT, 0, 228, 0, 8},
        {CGUICommonEnums::ALIGN_RIGHT, 88, 228, 0, 8},
    };
    for (const Case& rkCase : akCases)
    {
        pkPages->SetIndicatorAlignment(rkCase.eAlignment);
        for (unsigned int i = 0; i < 3; ++i)
        {
            const CGUIRect kRect = pkPages->GetIndicatorRect(i);
            // Indicator rects are in the root's coordinates, so the container's x of 20 is added.
            EXPECT_EQ(20.0f + rkCase.vX0 + rkCase.vStepX * static_cast<float>(i), kRect.GetX1()) << i;
            EXPECT_EQ(rkCase.vY0 + rkCase.vStepY * static_cast<float>(i), kRect.GetY1()) << i;
            EXPECT_EQ(12.0f, kRect.GetWidth());
            EXPECT_EQ(8.0f, kRect.GetHeight());
        }
    }
    // With 20 x 10 indicators at the bottom, the row is 60 wide, centered at 20 + (100 - 60) / 2 =
    // 40, at y 480 - 10 = 470.
    pkPages->SetIndicatorSize(20, 10);
    pkPages->SetIndicatorAlignment(CGUICommonEnums::ALIGN_BOTTOM);
    m_pkRoot->UpdateInvalidation();
    m_pkGfx->ClearCalls();
    pkPages->DoPostDraw();
    // Each blit draws the whole 12 x 8 image stretched into the 20 x 10 rect at full alpha; image
    // 1, the active one, marks the current page 0.
    EXPECT_EQ((std::vector<std::string>{"Blit 1 0 0 12 8 40 470 20 10 255", "Blit 2 0 0 12 8 60 470 20 10 255",
                                        "Blit 2 0 0 12 8 80 470 20 10 255"}),
              m_pkGfx->Calls());

    // A tap on the third indicator animates to page 2; the data pool hears of
    // it when the animation ends.
    NoteObserver kObserver;
    pkPages->GetDataPoolConnector()->AddObserver(&kObserver);
    // x 39 lies just left of the first indicator, which starts at 40, so the click is not taken.
    EXPECT_FALSE(pkPages->DoClick(39, 475));
    // (85, 479) lies inside the third indicator, 80 to 100 across and 470 to 480 down; the index
    // changes at once, before any animation step.
    EXPECT_TRUE(pkPages->DoClick(85, 479));
    EXPECT_EQ(2u, pkPages->GetCurrentIndex());
    m_pkTimer->Advance(20);
    pkPages->DoAnimate();
    EXPECT_EQ(0, kObserver.Count());
    // After one tick page 2 has begun moving up from 960 toward 0.
    EXPECT_LT(m_apPages[2]->GetRelYPos(), 960.0f);
    RunAnimation(*pkPages);
    EXPECT_EQ(0.0f, m_apPages[2]->GetRelYPos());
    EXPECT_EQ(1, kObserver.Count());
    EXPECT_EQ(2, kObserver.LastValue().ToInt());
    m_pkGfx->ClearCalls();
    pkPages->DoPostDraw();
    // Once landed, the active image is drawn for the third indicator, the last blit.
    EXPECT_EQ("Blit 1 0 0 12 8 80 470 20 10 255", m_pkGfx->Calls().back());

    pkPages->SetIndicatorsActive(false);
    // With indicators inactive, a click inside the first indicator is not taken.
    EXPECT_FALSE(pkPages->DoClick(45, 475));
    pkPages->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

TEST_F(PageContainerTest, ScrollToPlacesAtOnceAndReportsWhenItsStillAnimationEnds)
{
    CGUIPageContainer* pkPages = Make();
    NoteObserver kObserver;
    pkPages->GetDataPoolConnector()->AddObserver(&kObserver);
    pkPages->ScrollTo(1);
    // ScrollTo places the pages at once, with page 1 at the origin, but reports nothing yet.
    EXPECT_EQ((std::vector<float>{-480, 0, 480}), PageYs());
    EXPECT_EQ(0, kObserver.Count());
    // Right after construction the current easing lasts 0 ms.
    m_pkTimer->Advance(20);
    pkPages->DoAnimate();
    EXPECT_FALSE(pkPages->IsAnimating());
    EXPECT_EQ(1, kObserver.Count());
    EXPECT_EQ(1, kObserver.LastValue().ToInt());

    // Indices 3 and 7 lie past the three pages; neither call starts an animation.
    pkPages->ScrollTo(3);
    pkPages->ScrollToAnimated(7);
    EXPECT_FALSE(pkPages->IsAnimating());
    // While the handler reports this container as dragged, a new value does not start an
    // animation.
    Handler().SetDraggedObject(pkPages);
    pkPages->SetValue(CGUIValue(2));
    EXPECT_FALSE(pkPages->IsAnimating());
    Handler().SetDraggedObject(nullptr);
    // With no dragged object the same value animates to page 2 and reports it when it lands.
    pkPages->SetValue(CGUIValue(2));
    RunAnimation(*pkPages);
    EXPECT_EQ(2, kObserver.LastValue().ToInt());

    // Without drag the container takes no press or drag; it may have a
    // minimum drag distance.
    pkPages->SetDragActive(false);
    EXPECT_FALSE(pkPages->DoButtonDown(60, 100));
    EXPECT_FALSE(pkPages->DoDrag(0, 30, 60, 130));
    pkPages->SetDragActive(true);
    // With a minimum drag distance of 20, a drag of 15 is not taken and page 2, the current page,
    // stays at the origin.
    pkPages->SetMinimumDragDistance(20);
    pkPages->DoButtonDown(60, 100);
    EXPECT_FALSE(pkPages->DoDrag(0, 15, 60, 115));
    EXPECT_EQ(0.0f, m_apPages[2]->GetRelYPos());
    pkPages->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

// Pages of size 0 all lie at the container's origin: no swipe moves them or
// the row. A short swipe keeps the page; a pull beyond the overshoot takes the
// last page, as on any container.
TEST_F(PageContainerTest, ContainerWithoutExtentKeepsItsPagesInPlace)
{
    CGUIPageContainer* pkPages = Make();
    pkPages->SetDirection(CGUICommonEnums::OR_HORIZONTAL);
    pkPages->ScrollTo(1);
    RunAnimation(*pkPages);
    // The width is set to 0 after settling on page 1, so every later swipe works on a container
    // without extent.
    pkPages->SetWidth(0);
    const struct
    {
        float vDX;
        unsigned int uiIndex;
    } akCases[] = {{-30.0f, 1u}, {30.0f, 1u}, {-500.0f, 2u}};
    for (const auto& rkCase : akCases)
    {
        // Labels any failure with the drag distance of its case.
        SCOPED_TRACE(rkCase.vDX);
        pkPages->DoButtonDown(60, 100);
        pkPages->DoDrag(rkCase.vDX, 0, 60 + rkCase.vDX, 100);
        pkPages->DoDragEnd(60 + rkCase.vDX, 100);
        RunAnimation(*pkPages);
        EXPECT_EQ(0.0f, pkPages->GetCurrentPosition());
        for (CGUIObject* pkPage : m_apPages)
        {
            EXPECT_EQ(0.0f, pkPage->GetRelXPos());
        }
        EXPECT_EQ(rkCase.uiIndex, pkPages->GetCurrentIndex());
    }
}

TEST_F(PageContainerTest, CurrentPageNeverOutlivesItsPage)
{
    CGUIPageContainer* pkPages = Make();
    pkPages->ScrollTo(2);
    // Deleting the current page, page 2, moves the index to the last page left.
    delete m_apPages[2];
    m_apPages[2] = nullptr;
    EXPECT_EQ(1u, pkPages->GetCurrentIndex());
    EXPECT_EQ(m_apPages[1], pkPages->GetCurrentPage());
    RunAnimation(*pkPages);
    EXPECT_EQ(0.0f, m_apPages[1]->GetRelYPos()) << "the animation lands on the page that is left";
    // With no children left the current page is null, and drawing the indicators then must still
    // complete.
    pkPages->RemoveAllChildren();
    EXPECT_EQ(nullptr, pkPages->GetCurrentPage());
    m_pkRoot->UpdateInvalidation();
    pkPages->DoPostDraw();
}

namespace
{
// Notes each start and stop of the animation before the container's own.
class NotingPages : public CGUIPageContainer
{
public:
    // Records the call, then forwards to the container so its own animation still starts.
    void StartScrollingAnimation() override
    {
        m_aCalls.push_back("Start");
        CGUIPageContainer::StartScrollingAnimation();
    }
    // Records the call, then forwards so the container's stop behavior still runs.
    void StopScrollingAnimation() override
    {
        m_aCalls.push_back("Stop");
        CGUIPageContainer::StopScrollingAnimation();
    }
    // Calls in the order the container made them.
    std::vector<std::string> m_aCalls;
};
} // namespace

// An application's container that starts and stops the animation its own way
// is asked by the container itself, and other code can stop the animation.
TEST_F(PageContainerTest, AnimationStartAndStopOfASubclassAreTheOnesCalled)
{
    NotingPages* pkPages = Make<NotingPages>();
    // Drops any calls recorded while the container was built and filled, so only the calls below
    // are checked.
    pkPages->m_aCalls.clear();
    pkPages->ScrollToAnimated(2);
    pkPages->DoButtonDown(60, 100);
    pkPages->DoDragEnd(60, 100);
    // The animated scroll starts, the press stops it and the release starts the settle animation.
    EXPECT_EQ((std::vector<std::string>{"Start", "Stop", "Start"}), pkPages->m_aCalls);

    // Stopped from outside, the animation lands on its target and reports it.
    NoteObserver kObserver;
    pkPages->GetDataPoolConnector()->AddObserver(&kObserver);
    pkPages->ScrollToAnimated(1);
    // The stop is called through a base-class pointer, as other code would; the virtual call still
    // reaches the subclass.
    static_cast<CGUIPageContainer*>(pkPages)->StopScrollingAnimation();
    EXPECT_FALSE(pkPages->IsAnimating());
    // Stopping lands the pages on the target, page 1, and reports its index.
    EXPECT_EQ((std::vector<float>{-480, 0, 480}), PageYs());
    EXPECT_EQ(1, kObserver.LastValue().ToInt());
    pkPages->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

TEST_F(PageContainerTest, RecordOfEveryVersionIsReadAndWrittenBack)
{
    // Each record version is built and read back; version 1 adds AutoResize and version 2 adds
    // IndicatorNavigation.
    for (int iVersion = 0; iVersion <= 2; ++iVersion)
    {
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion).ClassVersion(1);
                // The container's own record gives it an extent of 200 x 100.
                ObjectRecord(rkB, 0, 0, 200, 100, 4);
                rkB.CommentTag("Children").Int("ChildCount", 3);
                for (int i = 0; i < 3; ++i)
                {
                    rkB.CommentTag("GUIObject").Int("ControlClassID", -22);
                    ObjectRecord(rkB, 0, 0, 40, 30, 10 + i);
                    rkB.CommentTag("/GUIObject");
                }
                rkB.CommentTag("/Children");
                // Orientation 0 is read back as horizontal.
                rkB.CommentTag("GUIPageContainer").UInt("Orientation", 0).Bool("DragActive", true);
                rkB.Float("DragDistance", 5).Float("SwipeDistance", 30).Float("Overshoot", 40);
                if (iVersion == 1)
                {
                    rkB.Bool("AutoResize", true);
                }
                rkB.UInt("CurrentIndex", 1).Int("BackgroundImageID", 0);
                NinePatch(rkB, 1, 2, 3, 4);
                rkB.CommentTag("Indicators").Int("Alignment", 0).Int("IndicatorActive", 0);
                rkB.Int("IndicatorInactive", 0).Float("IndicatorWidth", 10).Float("IndicatorHeight", 6);
                if (iVersion >= 2)
                {
                    // Only version 2 stores IndicatorNavigation, here false; earlier versions
                    // leave the indicators active.
                    rkB.Bool("IndicatorNavigation", false);
                }
                rkB.CommentTag("/Indicators");
                rkB.CommentTag("NormalEasing").Int("EasingType", 1).Int("EasingDuration", 400);
                rkB.CommentTag("/NormalEasing");
                rkB.CommentTag("BounceEasing").Int("EasingType", 2).Int("EasingDuration", 200);
                rkB.CommentTag("/BounceEasing").CommentTag("/GUIPageContainer");
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIPageContainer kPages;
                NoteObserver kObserver;
                kPages.GetDataPoolConnector()->AddObserver(&kObserver);
                fnRead([&kPages] { kPages.ReadFromStream(); });
                ASSERT_EQ(3u, kPages.GetNumberOfChildren()) << iVersion;
                EXPECT_EQ(CGUICommonEnums::OR_HORIZONTAL, kPages.GetDirection());
                EXPECT_EQ(1u, kPages.GetCurrentIndex());
                for (unsigned int i = 0; i < 3; ++i)
                {
                    // Pages take the 200 width and sit around current page 1: -200, 0, 200.
                    EXPECT_EQ(-200.0f + 200.0f * static_cast<float>(i), kPages.GetChild(i)->GetRelXPos()) << i;
                    EXPECT_EQ(100.0f, kPages.GetChild(i)->GetHeight());
                }
                EXPECT_FALSE(kPages.IsAnimating());
                // Reading sets the index without animating or reporting it.
                EXPECT_EQ(0, kObserver.Count());
                EXPECT_EQ(iVersion < 2, kPages.GetIndicatorsActive());
                EXPECT_EQ(CGUICommonEnums::ALIGN_TOP, kPages.GetIndicatorAlignment());
                // Ten-wide indicators on top: (200 - 3 * 10) / 2 = 85, with the container at x 0.
                EXPECT_EQ(85.0f, kPages.GetIndicatorRect(0).GetX1());
                EXPECT_EQ(400.0f, kPages.GetNormalEasingDuration());
                EXPECT_EQ(CGUIEasing::EASE_LINEAR, kPages.GetNormalEasingType());
                EXPECT_EQ(200.0f, kPages.GetBounceEasingDuration());
                EXPECT_EQ(40.0f, kPages.GetOverShoot());
                EXPECT_EQ(4u, kPages.GetNinePatch().GetRight());
                kPages.GetDataPoolConnector()->RemoveObserver(&kObserver);
            });
    }

    // A container built and changed in code is written, then read back by a second container.
    CGUIPageContainer* pkSource = Make();
    pkSource->SetSwipeDistance(33);
    pkSource->SetIndicatorAlignment(CGUICommonEnums::ALIGN_RIGHT);
    pkSource->SetIndicatorsActive(false);
    pkSource->SetBounceEasing(CGUIEasing::EASE_LINEAR, 250);
    pkSource->ScrollTo(2);
    ForBothForms(
        [pkSource](zvtest::StreamBuilder& rkB) {
            zvtest::BuilderWriter kWriter(rkB);
            pkSource->WriteToStream(false);
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIPageContainer kRead;
            fnRead([&kRead] { kRead.ReadFromStream(); });
            ASSERT_EQ(3u, kRead.GetNumberOfChildren());
            EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, kRead.GetDirection());
            EXPECT_EQ(2u, kRead.GetCurrentIndex());
            // The written index 2 is read back with page 2 at the origin.
            EXPECT_EQ(0.0f, kRead.GetChild(2)->GetRelYPos());
            EXPECT_EQ(33.0f, kRead.GetSwipeDistance());
            EXPECT_EQ(CGUICommonEnums::ALIGN_RIGHT, kRead.GetIndicatorAlignment());
            EXPECT_FALSE(kRead.GetIndicatorsActive());
            EXPECT_EQ(250.0f, kRead.GetBounceEasingDuration());
        });
}

// Writes the fuzz target's seeds of a dialog with a wheel container and a page
// container; run by hand with --gtest_also_run_disabled_tests.
TEST_F(PageContainerTest, DISABLED_WriteDialogSeeds)
{
    CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0, 0, 400, 300);
    pkDialog->SetXMLTag("GUICompositeObject");
    CGUIPageContainer* pkPages = new CGUIPageContainer();
    pkDialog->AddObject(pkPages);
    pkPages->SetWidth(100);
    pkPages->SetHeight(80);
    // Two 1 x 1 pages, resized by the container to 100 x 80.
    new CGUIObject(pkPages, 0, 0, 1, 1);
    new CGUIObject(pkPages, 0, 0, 1, 1);
    pkPages->ScrollTo(1);
    CGUIWheelContainer* pkWheel = new CGUIWheelContainer();
    pkDialog->AddObject(pkWheel);
    pkWheel->SetRelXPos(150);
    pkWheel->SetWidth(60);
    pkWheel->SetHeight(100);
    new CGUIObject(pkWheel, 0, 0, 40, 30);
    new CGUIObject(pkWheel, 0, 0, 40, 50);
    new CGUIObject(pkWheel, 0, 0, 40, 20);
    // The wheel snaps at 25 and scrolls to its third child before writing, so the seeds hold a
    // settled wheel.
    pkWheel->SetSnappingPosition(25);
    pkWheel->ScrollTo(2);
    // One seed is written for each form, XML and binary.
    for (const bool bBinary : {false, true})
    {
        zvtest::XmlStreamBuilder kXml;
        zvtest::BinaryStreamBuilder kBin;
        zvtest::StreamBuilder& rkB = bBinary ? static_cast<zvtest::StreamBuilder&>(kBin) : kXml;
        rkB.FileHeader("Dialog", 1);
        {
            // The writer's scope closes before the bytes are taken from the builder.
            zvtest::BuilderWriter kWriter(rkB);
            pkDialog->WriteToStream(true);
        }
        const std::vector<uint8_t> aBytes = rkB.Bytes();
        // The seed path is taken from this source file's path, cut at its tests directory.
        std::string kPath = __FILE__;
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_containers.bin" : "xml_containers.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        // Each seed starts with one byte marking its form, 1 for binary and 0 for XML, followed by
        // the stream's bytes.
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    }
    delete pkDialog;
}

// The operations the container appends to the composite's take their slots in
// this order; its override of the animatable's IsAnimating takes the slot after
// them.
TEST_F(PageContainerTest, AppendedOperationsTakeTheirSlotsInOrder)
{
    // Entries are listed in the slot order the test requires; SlotOrderProblem returns an empty
    // string when the slots follow that order.
    const NamedSlots akSlots = {
        {"ScrollTo", VirtualSlot(&CGUIPageContainer::ScrollTo)},
        {"ScrollToAnimated", VirtualSlot(&CGUIPageContainer::ScrollToAnimated)},
        {"GetCurrentIndex", VirtualSlot(&CGUIPageContainer::GetCurrentIndex)},
        {"DoAnimate", VirtualSlot(&CGUIPageContainer::DoAnimate)},
        {"StartScrollingAnimation", VirtualSlot(&CGUIPageContainer::StartScrollingAnimation)},
        {"StopScrollingAnimation", VirtualSlot(&CGUIPageContainer::StopScrollingAnimation)},
        {"IsAnimating", VirtualSlot(&CGUIPageContainer::IsAnimating)},
    };
    EXPECT_EQ("", SlotOrderProblem(akSlots));
    // The cast selects the SetClickThrough overload taking two const bool references.
    typedef void (CGUICompositeObject::*ClickThrough)(const bool&, const bool&);
    // The composite's SetClickThrough slot must lie before the first slot the container appends.
    EXPECT_LT(VirtualSlot(static_cast<ClickThrough>(&CGUICompositeObject::SetClickThrough)), akSlots.front().second);
}
