// The object state and visuals commands: set and toggled states over objects
// and subtrees, immediate and animated geometry and alpha, and their records.
#include <gtest/gtest.h>

#include "DynamicsFixture.h"
#include "GUIAnimationHandler.h"
#include "GUISetObjectStateCmd.h"
#include "GUISetObjectVisualsCmd.h"
#include "GUIStreamingException.h"

using dynamicstest::BasePart;

namespace
{

const ObjectHandle_t PANEL = static_cast<ObjectHandle_t>(5);
const ObjectHandle_t LEAF = static_cast<ObjectHandle_t>(6);

// Panel 5 is a 400 by 300 composite at the origin, holding an unnamed 10 by 10 child. Leaf 6 sits
// under the root at (100, 100) with size 50 by 40.
class ObjectCmdTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkPanel = new kerneltest::RecComposite("Panel", m_kJournal, m_pkRoot, 0, 0, 400, 300, PANEL);
        m_pkChild = new kerneltest::RecObject("Child", m_kJournal, m_pkPanel, 0, 0, 10, 10);
        m_pkLeaf = new kerneltest::RecObject("Leaf", m_kJournal, m_pkRoot, 100, 100, 50, 40, LEAF);
    }

    void Run(CGUICommand* pkCommand)
    {
        Commands().Execute(CGUICommandPtr(pkCommand));
        Pass(0);
    }
    // The result is four letters in the order focussable, invisible, grayed out, disabled, with
    // "-" for each state that is off. For example, "-I--" means invisible only.
    static std::string States(const CGUIObject* pkObject)
    {
        return std::string(pkObject->IsFocussable() ? "F" : "-") + (pkObject->IsInvisible() ? "I" : "-") +
               (pkObject->IsGrayedOut() ? "G" : "-") + (pkObject->IsDisabled() ? "D" : "-");
    }
    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }

    kerneltest::RecComposite* m_pkPanel = nullptr;
    kerneltest::RecObject* m_pkChild = nullptr;
    kerneltest::RecObject* m_pkLeaf = nullptr;
};

TEST_F(ObjectCmdTest, AToggleInvertsOnlyTheStatesItNamesEachTimeItRuns)
{
    m_pkLeaf->SetGrayedOut(true);
    const std::string kBefore = States(m_pkLeaf);
    // The arguments follow the record's order: target, toggle, then focussable, invisible, grayed
    // out, disabled. Only invisible is named here, so the grayed-out state set above survives both
    // runs. The second run restores kBefore.
    CGUICommandPtr pkToggle(new CGUISetObjectStateCmd(LEAF, true, false, true, false, false));
    Commands().Execute(pkToggle);
    Pass(0);
    EXPECT_TRUE(m_pkLeaf->IsInvisible());
    EXPECT_TRUE(m_pkLeaf->IsGrayedOut());
    Commands().Execute(pkToggle);
    Pass(0);
    EXPECT_EQ(States(m_pkLeaf), kBefore);
}

TEST_F(ObjectCmdTest, WithoutToggleAllFourStatesAreWrittenOverTheWholeSubtree)
{
    // The whole panel subtree starts invisible, grayed out and disabled, so the first command has
    // something to clear in every object.
    m_pkPanel->SetInvisible(true, true);
    m_pkPanel->SetGrayedOut(true, true);
    m_pkPanel->SetDisabled(true, true);
    Run(new CGUISetObjectStateCmd(PANEL, false, false, false, false, false));
    EXPECT_EQ(States(m_pkPanel), "----");
    EXPECT_EQ(States(m_pkChild), "----");

    Run(new CGUISetObjectStateCmd(PANEL, false, false, true, false, false));
    EXPECT_EQ(States(m_pkPanel), "-I--") << "setting invisible also writes the other three";
    EXPECT_EQ(States(m_pkChild), "-I--");
}

TEST_F(ObjectCmdTest, AToggleOnACompositeGivesTheCompositesNewValueToEveryDescendant)
{
    // Only the child starts disabled. Toggling the panel gives the child the panel's new value,
    // true, and not the inverse of its own value, which would be false.
    m_pkChild->SetDisabled(true);
    Run(new CGUISetObjectStateCmd(PANEL, true, false, false, false, true));
    EXPECT_TRUE(m_pkPanel->IsDisabled());
    EXPECT_TRUE(m_pkChild->IsDisabled());
    Run(new CGUISetObjectStateCmd(PANEL, true, false, false, false, true));
    EXPECT_FALSE(m_pkPanel->IsDisabled());
    EXPECT_FALSE(m_pkChild->IsDisabled());
}

TEST_F(ObjectCmdTest, UnknownTargetsChangeNothingAndReportNothing)
{
    // Handle 77 is in no tree and NO_HANDLE names no object. None of the three commands may change
    // the leaf or write a log line.
    Run(new CGUISetObjectStateCmd(static_cast<ObjectHandle_t>(77), false, false, true, false, false));
    Run(new CGUISetObjectStateCmd(NO_HANDLE, false, false, true, false, false));
    CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
    pkVisuals->m_eTargetObject = static_cast<ObjectHandle_t>(77);
    pkVisuals->m_bChangeAlpha = true;
    Run(pkVisuals);
    EXPECT_FALSE(m_pkLeaf->IsInvisible());
    EXPECT_EQ(m_kLog.Lines().size(), 0u) << m_kLog.All();
}

TEST_F(ObjectCmdTest, AnImmediateMoveSetsThePositionAndInvalidatesBothPlaces)
{
    CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
    pkVisuals->m_eTargetObject = LEAF;
    pkVisuals->m_bChangePosition = true;
    pkVisuals->m_vTargetX = 300;
    pkVisuals->m_vTargetY = 200;
    Settle();
    Run(pkVisuals);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetRelXPos(), 300.0f);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetRelYPos(), 200.0f);
    m_pkRoot->UpdateInvalidation();
    // The leaf's old rectangle is (100, 100) to (150, 140), its position plus 50 by 40. The new
    // one is (300, 200) to (350, 240).
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"100 100 150 140", "300 200 350 240"}));
}

TEST_F(ObjectCmdTest, AnimatedGroupsRunSideBySideEachForItsOwnDurationAndThenGo)
{
    // The move and the resize each become their own animation: 500 ms for x from 100 to 200, and
    // 1000 ms for width from 50 to 150.
    CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
    pkVisuals->m_eTargetObject = LEAF;
    pkVisuals->m_bChangePosition = true;
    pkVisuals->m_vTargetX = 200;
    pkVisuals->m_vTargetY = 100;
    pkVisuals->m_bAnimatePosition = true;
    pkVisuals->m_uiPositionDuration = 500;
    pkVisuals->m_ePositionEasing = CGUIEasing::EASE_LINEAR;
    pkVisuals->m_bChangeSize = true;
    pkVisuals->m_vTargetWidth = 150;
    pkVisuals->m_vTargetHeight = 40;
    pkVisuals->m_bAnimateSize = true;
    pkVisuals->m_uiSizeDuration = 1000;
    pkVisuals->m_eSizeEasing = CGUIEasing::EASE_LINEAR;
    Run(pkVisuals);
    EXPECT_EQ(Animations().GetAnimations().GetQuantity(), 2u);
    Pass(250);
    // At 250 ms, linear easing gives x = 100 + 100 * 250/500 = 150 and width = 50 + 100 * 250/1000
    // = 75.
    EXPECT_FLOAT_EQ(m_pkLeaf->GetRelXPos(), 150.0f);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetWidth(), 75.0f);
    Pass(250);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetRelXPos(), 200.0f);
    EXPECT_EQ(Animations().GetAnimations().GetQuantity(), 1u) << "the move is gone after 500 ms";
    // At 1000 ms the resize ends at 150 by 40. The height stays 40 because it already was 40, and
    // the handler is left empty.
    Pass(500);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetWidth(), 150.0f);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetHeight(), 40.0f);
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
}

TEST_F(ObjectCmdTest, AnAlphaAnimationStepsEveryTenMilliseconds)
{
    CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
    pkVisuals->m_eTargetObject = LEAF;
    pkVisuals->m_bChangeAlpha = true;
    pkVisuals->m_ubTargetAlpha = 0;
    pkVisuals->m_bAnimateAlpha = true;
    pkVisuals->m_uiAlphaDuration = 1000;
    pkVisuals->m_eAlphaEasing = CGUIEasing::EASE_LINEAR;
    Run(pkVisuals);
    // Nine milliseconds is still short of the first 10 ms step, so the alpha stays 255.
    Pass(9);
    EXPECT_EQ(m_pkLeaf->GetAlpha(), 255);
    Pass(1);
    EXPECT_EQ(m_pkLeaf->GetAlpha(), 252) << "255 - 2.55, toward zero";
    // Ninety-nine more steps of 10 ms bring the clock to 1000 ms, the alpha duration, where the
    // value must be zero.
    RunFor(990, 10);
    EXPECT_EQ(m_pkLeaf->GetAlpha(), 0);
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
}

TEST_F(ObjectCmdTest, AnAnimationWhoseObjectIsDeletedEndsQuietly)
{
    CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
    pkVisuals->m_eTargetObject = LEAF;
    pkVisuals->m_bChangePosition = true;
    pkVisuals->m_bAnimatePosition = true;
    pkVisuals->m_uiPositionDuration = 500;
    pkVisuals->m_ePositionEasing = CGUIEasing::EASE_LINEAR;
    Run(pkVisuals);
    Pass(100);
    // Deleting the object removes its animation from the handler at once. The later passes must
    // then run without touching the deleted leaf.
    delete m_pkLeaf;
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
    RunFor(500, 25);
}

TEST_F(ObjectCmdTest, RecordsAreReadInTheirVersionsAndOthersAreRefused)
{
    // This is a version-2 state record that toggles invisible on object 6, with its fields in
    // constructor order and the base part last.
    CGUICommandPtr pkState = ReadCommand([](zvtest::StreamBuilder& rkB) {
        rkB.CommentTag("GUISetObjectStateCmd").Int("CommandClassID", -5).ClassVersion(2);
        rkB.Int("TargetObjectID", 6).Bool("Toggle", true).Bool("Focussable", false).Bool("Invisible", true);
        rkB.Bool("GrayedOut", false).Bool("Disabled", false);
        BasePart(rkB);
        rkB.CommentTag("/GUISetObjectStateCmd");
    });
    ASSERT_TRUE(pkState);
    Commands().Execute(pkState);
    Pass(0);
    EXPECT_TRUE(m_pkLeaf->IsInvisible());

    CGUICommandPtr pkVisuals = ReadCommand([](zvtest::StreamBuilder& rkB) {
        // The visuals record holds three framed groups: position, size and alpha. Each group has
        // an active flag, its targets, an animate flag, a duration and an easing. Position (7, 8)
        // and alpha 90 are active without animation, so one pass applies them.
        rkB.CommentTag("GUISetObjectVisualsCmd").Int("CommandClassID", -9).ClassVersion(1).Int("TargetObjectID", 6);
        rkB.CommentTag("Position").Bool("Active", true).Float("TargetX", 7).Float("TargetY", 8);
        rkB.Bool("Animate", false).UInt("Duration", 0).Int("EasingType", 0).CommentTag("/Position");
        rkB.CommentTag("Size").Bool("Active", false).Float("TargetWidth", 0).Float("TargetHeight", 0);
        rkB.Bool("Animate", false).UInt("Duration", 0).Int("EasingType", 0).CommentTag("/Size");
        rkB.CommentTag("Alpha").Bool("Active", true).UByte("TargetAlpha", 90);
        rkB.Bool("Animate", false).UInt("Duration", 0).Int("EasingType", 0).CommentTag("/Alpha");
        BasePart(rkB);
        rkB.CommentTag("/GUISetObjectVisualsCmd");
    });
    ASSERT_TRUE(pkVisuals);
    Commands().Execute(pkVisuals);
    Pass(0);
    EXPECT_FLOAT_EQ(m_pkLeaf->GetRelXPos(), 7.0f);
    EXPECT_EQ(m_pkLeaf->GetAlpha(), 90);

    // A state record of version 1 and a visuals record of version 2 must both be refused.
    EXPECT_THROW(ReadCommand([](zvtest::StreamBuilder& rkB) {
                     rkB.CommentTag("GUISetObjectStateCmd").Int("CommandClassID", -5).ClassVersion(1);
                 }),
                 CGUIStreamingException);
    EXPECT_THROW(ReadCommand([](zvtest::StreamBuilder& rkB) {
                     rkB.CommentTag("GUISetObjectVisualsCmd").Int("CommandClassID", -9).ClassVersion(2);
                 }),
                 CGUIStreamingException);
}

} // namespace
