// Layouters on small trees: anchors, alignment, fractions of the parent, and
// the group layouters through the layout helper.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "../Command/DynamicsFixture.h"
#include "GUILayoutHelper.h"
#include "GUILayouterAlignToParent.h"
#include "GUILayouterAnchor.h"
#include "GUILayouterGrid.h"
#include "GUILayouterList.h"
#include "GUILayouterPercentage.h"
#include "GUILayouterReposition.h"
#include "GUIStreamingException.h"
#include "XmlTextWriter.h"

using kerneltest::RecComposite;
using kerneltest::RecObject;

namespace
{

// Each test starts with a 200 by 100 panel at (100, 100) under the fixture's root. Child puts a
// leaf into that panel. The journal, log and factories come from the dynamics fixture.
class LayoutersTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkPanel = new RecComposite("Panel", m_kJournal, m_pkRoot, 100, 100, 200, 100);
    }
    RecObject* Child(float vX, float vY, float vWidth, float vHeight)
    {
        return new RecObject("Child", m_kJournal, m_pkPanel, vX, vY, vWidth, vHeight);
    }

    RecComposite* m_pkPanel = nullptr;
};

TEST_F(LayoutersTest, AnAnchoredObjectFollowsTheParentsEdgesOrItsCentre)
{
    RecObject* pkStretched = Child(10, 20, 50, 30);
    CGUILayouterAnchor* pkAnchor = new CGUILayouterAnchor(pkStretched);
    // With these flags the top and bottom edges follow the parent. When the panel's height grows
    // from 100 to 150, y stays at 20 and the height stretches from 30 to 80.
    pkAnchor->SetAnchors(true, true, true, false);
    RecObject* pkFloating = Child(90, 40, 20, 20);
    // Without SetAnchors the object keeps its centre at the same fraction of the parent. Its
    // centre x is 90 + 10 = 100, half of 200, so at width 400 it moves to 200 and x becomes 190.
    // Its centre y is 40 + 10 = 50, half of 100, so at height 150 it moves to 75 and y becomes 65.
    new CGUILayouterAnchor(pkFloating);
    m_pkPanel->SetHeight(150);
    m_pkPanel->SetWidth(400);
    EXPECT_FLOAT_EQ(pkStretched->GetHeight(), 80.0f);
    EXPECT_FLOAT_EQ(pkStretched->GetRelYPos(), 20.0f);
    EXPECT_FLOAT_EQ(pkFloating->GetRelXPos(), 190.0f) << "the centre stays at half the width";
    EXPECT_FLOAT_EQ(pkFloating->GetRelYPos(), 65.0f);
}

TEST_F(LayoutersTest, AlignToParentSnapsBackAndPercentageSetsOnlyItsFractions)
{
    RecObject* pkCentred = Child(0, 0, 40, 20);
    CGUILayouterAlignToParent* pkAlign = new CGUILayouterAlignToParent(pkCentred);
    // Centring horizontally puts a 40-wide child at (200 - 40) / 2 = 80. The move to 3 below is
    // undone, and x reads 80 again.
    pkAlign->SetAlignment(CGUILayouterAlignToParent::ALIGN_H_CENTER, CGUILayouterAlignToParent::ALIGN_V_NONE);
    pkCentred->SetRelXPos(3);
    EXPECT_FLOAT_EQ(pkCentred->GetRelXPos(), 80.0f);
    RecObject* pkHalf = Child(5, 6, 7, 8);
    // A negative value leaves that part alone, so only the 0.5 is applied. At width 300 the child
    // is 150 wide, while x stays 5 and the height stays 8.
    new CGUILayouterPercentage(pkHalf, -1, -1, 0.5f, -1);
    m_pkPanel->SetWidth(300);
    EXPECT_FLOAT_EQ(pkHalf->GetWidth(), 150.0f);
    EXPECT_FLOAT_EQ(pkHalf->GetRelXPos(), 5.0f);
    EXPECT_FLOAT_EQ(pkHalf->GetHeight(), 8.0f);
}

TEST_F(LayoutersTest, RepositionStacksFromTheTopOrTheBottomWithBorderAndGap)
{
    RecObject* pkFirst = Child(0, 0, 10, 10);
    RecObject* pkSecond = Child(0, 0, 10, 20);
    // Border 5 and gap 2 from the top put the first child at 5 and the second at 5 + 10 + 2 = 17.
    // The panel is resized to 17 + 20 + 5 = 42.
    CGUILayoutHelper::RepositionChildren(m_pkPanel, 5, 2, CGUILayoutHelper::REPOSITION_ALIGN_TOP, true, true);
    EXPECT_FLOAT_EQ(pkFirst->GetRelYPos(), 5.0f);
    EXPECT_FLOAT_EQ(pkSecond->GetRelYPos(), 17.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetHeight(), 42.0f);
    m_pkPanel->SetHeight(100);
    // From the bottom the order turns round: the last child sits at 5 and the first at 5 + 20 + 2
    // = 27. The resize moves the top, so the bottom edge stays at 100 + 100 = 200.
    CGUILayoutHelper::RepositionChildren(m_pkPanel, 5, 2, CGUILayoutHelper::REPOSITION_ALIGN_BOTTOM, true, true);
    EXPECT_FLOAT_EQ(pkSecond->GetRelYPos(), 5.0f);
    EXPECT_FLOAT_EQ(pkFirst->GetRelYPos(), 27.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetRelYPos() + m_pkPanel->GetHeight(), 200.0f) << "the bottom edge stays";
}

TEST_F(LayoutersTest, AListFlowsIntoFurtherColumnsAndAGridWarnsAboutTooManyChildren)
{
    m_pkPanel->SetWidth(100);
    m_pkPanel->SetHeight(100);
    std::vector<RecObject*> apkItems;
    for (int i = 0; i < 5; ++i)
    {
        apkItems.push_back(Child(50, 50, 20, 30));
    }
    // In a 100 by 100 area, 30-high items fit three to a column, since a fourth would end at 120.
    // Items 3 and 4 therefore start a new column at x 20, which is the width of an item.
    CGUILayoutHelper::AdjustListArrangement(m_pkPanel, CGUIRect(0, 0, 100, 100), false,
                                            CGUILayoutHelper::LIST_ALIGN_VERTICAL);
    const float avExpected[5][2] = {{0, 0}, {0, 30}, {0, 60}, {20, 0}, {20, 30}};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_FLOAT_EQ(apkItems[i]->GetRelXPos(), avExpected[i][0]) << i;
        EXPECT_FLOAT_EQ(apkItems[i]->GetRelYPos(), avExpected[i][1]) << i;
    }
    // Two by two cells of 50 hold only four of the five children. The fifth is still placed, one
    // row below at y 100, and it takes the cell width.
    CGUILayoutHelper::AlignToGrid(m_pkPanel, 2, 2, true);
    EXPECT_TRUE(m_kLog.Contains("WARNING: CGUILayoutHelper::AlignChildrenToGrid: The number 5 of child objects in "
                                "this object is greater than the number 4 of the grids.\n"))
        << m_kLog.All();
    EXPECT_FLOAT_EQ(apkItems[4]->GetRelYPos(), 100.0f) << "a third row below the area";
    EXPECT_FLOAT_EQ(apkItems[4]->GetWidth(), 50.0f);
}

TEST_F(LayoutersTest, GroupLayoutersNeedACompositeAndAParentToTakeOverItsLayout)
{
    // Bound from either side, a leaf gets the layouter all the same, with one
    // ERROR line for the one binding.
    const char* const pcNoComposite = "ERROR: A GUIGroupLayouter may only be associated to a composite object. \n";
    RecObject* pkLeaf = Child(0, 0, 10, 10);
    CGUILayouterGrid* pkGrid = new CGUILayouterGrid();
    pkLeaf->SetLayouter(pkGrid);
    EXPECT_EQ(1u, m_kLog.Count(pcNoComposite)) << m_kLog.All();
    RecObject* pkOtherLeaf = Child(20, 0, 10, 10);
    CGUILayouterList* pkBound = new CGUILayouterList();
    m_kLog.Clear();
    // Clearing the log first means the count below belongs to this binding alone.
    pkBound->SetAssociatedObject(pkOtherLeaf);
    EXPECT_EQ(1u, m_kLog.Count(pcNoComposite)) << m_kLog.All();
    EXPECT_EQ(pkBound, pkOtherLeaf->GetLayouter());
    EXPECT_EQ(pkOtherLeaf, pkBound->GetAssociatedObject());
    RecComposite* pkLoose = new RecComposite("Loose", m_kJournal, nullptr, 7, 7, 10, 10);
    new RecObject("Inner", m_kJournal, pkLoose, 3, 3, 4, 4);
    // The composite was made with no parent, so the explicit DoLayout below leaves Inner at the
    // (3, 3) it was made with.
    CGUILayouterList* pkList = new CGUILayouterList(pkLoose, CGUILayoutHelper::LIST_ALIGN_VERTICAL, true);
    pkList->DoLayout(CGUILayouter::CHANGED_EDGE_ALL);
    EXPECT_FLOAT_EQ(pkLoose->GetChild(0)->GetRelXPos(), 3.0f) << "nothing arranged without a parent";
    delete pkLoose;
    // The leaf sits at 0 inside the panel, which is at 100, so its absolute rectangle starts at
    // 100.
    CGUIRect kRect = CGUILayoutHelper::GetCurrentAbsRect(pkLeaf);
    EXPECT_FLOAT_EQ(kRect.GetX1(), 100.0f);
    RecComposite* pkEmpty = new RecComposite("Empty", m_kJournal, m_pkRoot, 30, 40, 50, 60);
    // With no children there is nothing to bound. The position stays (30, 40) and the width
    // becomes 0.
    CGUILayoutHelper::UseBoundingRectangleOfChildren(pkEmpty);
    EXPECT_FLOAT_EQ(pkEmpty->GetRelXPos(), 30.0f);
    EXPECT_FLOAT_EQ(pkEmpty->GetWidth(), 0.0f);
}

TEST_F(LayoutersTest, ARepositionLayouterLaysOutAtOnceAndAgainForEveryNewChild)
{
    RecObject* pkFirst = Child(0, 0, 30, 10);
    // Constructing on the panel lays out at once. The one child goes to x 0, and with border 0 the
    // panel shrinks to the child's width of 30.
    new CGUILayouterReposition(m_pkPanel, CGUILayoutHelper::REPOSITION_ALIGN_LEFT, 4, false);
    EXPECT_FLOAT_EQ(pkFirst->GetRelXPos(), 0.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetWidth(), 30.0f) << "resized: border 0";
    RecObject* pkSecond = Child(0, 0, 20, 10);
    RecObject* pkHidden = new RecObject("Hidden", m_kJournal, nullptr, 77, 0, 20, 10);
    pkHidden->SetInvisible(true);
    m_pkPanel->AddObject(pkHidden);
    // Each new child triggers a new layout. The second goes to 30 + 4 = 34, the hidden one is
    // skipped and keeps x 77, and the third goes to 34 + 20 + 4 = 58. The width becomes 58 + 10 =
    // 68.
    RecObject* pkThird = Child(0, 5, 10, 10);
    EXPECT_FLOAT_EQ(pkSecond->GetRelXPos(), 34.0f);
    EXPECT_FLOAT_EQ(pkThird->GetRelXPos(), 58.0f) << "the invisible child takes no place";
    EXPECT_FLOAT_EQ(pkThird->GetRelYPos(), 5.0f) << "only the stacking coordinate is set";
    EXPECT_FLOAT_EQ(pkHidden->GetRelXPos(), 77.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetWidth(), 68.0f);
}

TEST_F(LayoutersTest, ARepositionLayouterWhoseSumsAreNoNumbersLeavesTheSizeAlone)
{
    // A gap that is no number makes every sum after the first child NaN; a
    // NaN size never equals the stored one, and stored it would lay out again
    // on every change, for ever.
    RecObject* pkFirst = Child(0, 3, 10, 10);
    RecObject* pkSecond = Child(0, 7, 10, 20);
    new CGUILayouterReposition(m_pkPanel, CGUILayoutHelper::REPOSITION_ALIGN_TOP,
                               std::numeric_limits<float>::quiet_NaN(), false);
    // The first child comes before any gap, so its sum is a number and y becomes 0. The second
    // child's sum is NaN, and it keeps the 7 it was made with.
    EXPECT_FLOAT_EQ(pkFirst->GetRelYPos(), 0.0f);
    EXPECT_FLOAT_EQ(pkSecond->GetRelYPos(), 7.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetHeight(), 100.0f);
    // The new child triggers another layout. The NaN height is again not stored, so the panel
    // keeps its 100.
    Child(0, 0, 10, 10);
    EXPECT_FLOAT_EQ(m_pkPanel->GetHeight(), 100.0f);
}

TEST_F(LayoutersTest, RecordsWrittenAndReadAgainAreTheSame)
{
    // None of these layouters is bound to an object, so the vector owns them and deletes them.
    std::vector<std::unique_ptr<CGUILayouter>> apkLayouters;
    CGUILayouterAnchor* pkAnchor = new CGUILayouterAnchor(nullptr);
    pkAnchor->SetAnchors(true, false, true, true);
    apkLayouters.emplace_back(pkAnchor);
    apkLayouters.emplace_back(
        new CGUILayouterReposition(nullptr, CGUILayoutHelper::REPOSITION_ALIGN_RIGHT, 3.5f, true));
    apkLayouters.emplace_back(new CGUILayouterGrid(nullptr, 2, 3, true, false));
    apkLayouters.emplace_back(new CGUILayouterList(nullptr, CGUILayoutHelper::LIST_ALIGN_VERTICAL, true));
    CGUILayouterAlignToParent* pkAlign = new CGUILayouterAlignToParent(nullptr);
    pkAlign->SetAlignment(CGUILayouterAlignToParent::ALIGN_H_RIGHT, CGUILayouterAlignToParent::ALIGN_V_CENTER);
    apkLayouters.emplace_back(pkAlign);
    apkLayouters.emplace_back(new CGUILayouterPercentage(nullptr, 0.25f, -1.0f, 0.5f, 1.0f));
    for (const std::unique_ptr<CGUILayouter>& rpkLayouter : apkLayouters)
    {
        std::string kText;
        {
            zvtest::XmlTextWriter kWriter;
            rpkLayouter->WriteToStream(true);
            kText = kWriter.Text();
        }
        SCOPED_TRACE(kText);
        std::unique_ptr<CGUILayouter> pkRead;
        zvtest::ReadXmlText(kText, [&]() { pkRead.reset(Factories().LoadLayouterFromStream()); });
        ASSERT_NE(pkRead, nullptr);
        zvtest::XmlTextWriter kWriter;
        pkRead->WriteToStream(true);
        // Comparing whole texts shows that every written field survived the read.
        EXPECT_EQ(kWriter.Text(), kText);
    }
}

TEST_F(LayoutersTest, OlderRecordsHoldTheGroupPartAfterTheirFieldsAndNewerOnesAreRefused)
{
    // Reposition version 1: no resize flag, the group part last.
    std::unique_ptr<CGUILayouter> pkRead;
    zvtest::XmlStreamBuilder kOld;
    // Class ID -2 selects the reposition record. Its gap of 2 and border of 5 are the values the
    // layout below shows.
    kOld.CommentTag("GUILayouterReposition").Int("LayouterClassID", -2).ClassVersion(1);
    kOld.Int("BasePoint", 0).Float("GapBetweenChildren", 2).Float("BorderSpace", 5);
    kOld.ClassVersion(1).Bool("TakeOverParentLayout", false).CommentTag("/GUILayouterReposition");
    zvtest::ReadXmlText(kOld.Text(), [&]() { pkRead.reset(Factories().LoadLayouterFromStream()); });
    ASSERT_NE(pkRead, nullptr);
    RecObject* pkFirst = Child(0, 0, 10, 10);
    RecObject* pkSecond = Child(0, 0, 10, 20);
    // Ownership passes to the panel, since an object owns its layouter.
    m_pkPanel->SetLayouter(pkRead.release());
    m_pkPanel->RefreshLayout(CGUILayouter::CHANGED_EDGE_ALL);
    // The border of 5 applies at both ends and the gap is 2: the first child sits at 5, the second
    // at 5 + 10 + 2 = 17, and the height is 17 + 20 + 5 = 42.
    EXPECT_FLOAT_EQ(pkFirst->GetRelYPos(), 5.0f);
    EXPECT_FLOAT_EQ(pkSecond->GetRelYPos(), 17.0f);
    EXPECT_FLOAT_EQ(m_pkPanel->GetHeight(), 42.0f) << "resizing is on, with a double border";

    // Each entry pairs a class ID with a version the reader must refuse, and reading any of them
    // must throw.
    const struct
    {
        const char* pcTag;
        int iID;
        int iVersion;
    } akNewer[] = {{"GUILayouterAnchor", -1, 2},         {"GUILayouterReposition", -2, 4},
                   {"GUILayouterGrid", -3, 3},           {"GUILayouterList", -4, 3},
                   {"GUILayouterAlignToParent", -5, 2},  {"GUILayouterPercentage", -6, 2}};
    for (const auto& rkCase : akNewer)
    {
        SCOPED_TRACE(rkCase.pcTag);
        zvtest::XmlStreamBuilder kB;
        kB.CommentTag(rkCase.pcTag).Int("LayouterClassID", rkCase.iID).ClassVersion(rkCase.iVersion);
        // The delete covers a load that returns instead of throwing, so no layouter is left
        // behind.
        EXPECT_THROW(zvtest::ReadXmlText(kB.Text(), [&]() { delete Factories().LoadLayouterFromStream(); }),
                     CGUIStreamingException);
    }
}

} // namespace
