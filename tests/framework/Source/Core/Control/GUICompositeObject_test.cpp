// The composite's two child orders, hit test, drawing, adoption and removal,
// tree-wide setters, layouts and stream record.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "GUILayouter.h"
#include "LogCapture.h"
#include "ObjectTreeFixture.h"

using namespace kerneltest;

namespace
{

class CompositeTest : public ObjectTreeTest
{
protected:
    std::vector<std::string> Names(const ObjectPtrList& rkList)
    {
        std::vector<std::string> aNames;
        for (ObjectPtrList::Iterator kIter = rkList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            RecObject* pkObject = dynamic_cast<RecObject*>(*kIter);
            RecComposite* pkComposite = dynamic_cast<RecComposite*>(*kIter);
            aNames.push_back(pkObject != nullptr ? pkObject->m_kRec.m_kName
                                                 : (pkComposite != nullptr ? pkComposite->m_kRec.m_kName : "?"));
        }
        return aNames;
    }

    zvtest::LogCapture m_kLog;
};

// B is created after A, and both cover (40, 40): A spans 10..60 and B spans 30..80. So B is later
// in the draw order and wins the hit test. DrawOnTop moves only A in the draw order; the child
// list keeps creation order. It invalidates A's rectangle, written x, y, right, bottom: 10 10 60
// 60.
TEST_F(CompositeTest, LaterInDrawOrderIsHitAndDrawOnTopChangesWhichOne)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 50, 50);
    RecObject* pkB = new RecObject("B", m_kJournal, m_pkRoot, 30, 30, 50, 50);
    EXPECT_EQ(m_pkRoot->FindObject(40, 40), pkB);

    // Settle runs before DrawOnTop, so the Invalidated check below sees only the area that
    // DrawOnTop added.
    Settle();
    m_pkRoot->DrawOnTop(pkA);
    EXPECT_EQ(m_pkRoot->FindObject(40, 40), pkA);
    EXPECT_EQ(Names(m_pkRoot->GetChildObjectsList()), std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(Names(m_pkRoot->GetDrawOrderList()), std::vector<std::string>({"B", "A"}));
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"10 10 60 60"}));

    // The whole 800 x 480 screen is invalidated so that both children are redrawn. The journal
    // order B then A shows that drawing follows the draw order list, so the later entry ends up on
    // top.
    m_pkGfx->InvalidateRect(CGUIRect(0, 0, 800, 480));
    m_pkGfx->RedrawGUI();
    EXPECT_EQ(m_kJournal, Journal({"B.Draw alpha 255", "A.Draw alpha 255"}));
}

TEST_F(CompositeTest, DrawOnTopOfTheCompositePutsTheChildAtTheBottomWithoutInvalidating)
{
    // Three overlapping children, so both forms of DrawOnTopOf below have a neighbour to move
    // relative to.
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 50, 50);
    RecObject* pkB = new RecObject("B", m_kJournal, m_pkRoot, 30, 30, 50, 50);
    RecObject* pkC = new RecObject("C", m_kJournal, m_pkRoot, 50, 50, 50, 50);
    Settle();

    // When the reference is the composite itself, the child goes to the front of the draw order,
    // the bottom: C, A, B. Moving A on top of B then places A right after B. Neither call
    // invalidates anything.
    m_pkRoot->DrawOnTopOf(pkC, m_pkRoot);
    EXPECT_EQ(Names(m_pkRoot->GetDrawOrderList()), std::vector<std::string>({"C", "A", "B"}));
    m_pkRoot->DrawOnTopOf(pkA, pkB);
    EXPECT_EQ(Names(m_pkRoot->GetDrawOrderList()), std::vector<std::string>({"C", "B", "A"}));
    EXPECT_TRUE(Invalidated().empty());

    // Neither the object nor the reference may be a stranger.
    RecObject kStranger("S", m_kJournal, nullptr, 0, 0, 5, 5);
    // The stranger has no parent, so it lives on the stack and no tree deletes it. Both calls
    // below leave the order as it was.
    m_pkRoot->DrawOnTopOf(&kStranger, pkA);
    m_pkRoot->DrawOnTopOf(pkA, &kStranger);
    EXPECT_EQ(Names(m_pkRoot->GetDrawOrderList()), std::vector<std::string>({"C", "B", "A"}));
}

TEST_F(CompositeTest, ChildOutsideItsParentCannotBeHit)
{
    // The panel spans 100..150 on both axes. The child starts 40 inside it and is 30 wide, so it
    // spans 140..170. (145, 145) lies in both, but (160, 160) lies only in the child, so the
    // search falls back to the root.
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 100, 100, 50, 50);
    RecObject* pkChild = new RecObject("C", m_kJournal, pkPanel, 40, 40, 30, 30);
    // Brings the drawn geometry up to date before the hit test, as the adoption test below also
    // does.
    m_pkRoot->UpdateInvalidation();
    EXPECT_EQ(m_pkRoot->FindObject(145, 145), pkChild);
    EXPECT_EQ(m_pkRoot->FindObject(160, 160), m_pkRoot) << "the part outside the parent is not hit";
}

TEST_F(CompositeTest, ClickThroughCompositePassesEmptyPlacesOnButKeepsItsChildrenClickable)
{
    // The overlay covers Below completely and is later in the draw order, so without click-through
    // it would take every hit in 0..200.
    RecObject* pkBelow = new RecObject("Below", m_kJournal, m_pkRoot, 0, 0, 200, 200);
    RecComposite* pkOverlay = new RecComposite("O", m_kJournal, m_pkRoot, 0, 0, 200, 200);
    RecObject* pkButton = new RecObject("Btn", m_kJournal, pkOverlay, 10, 10, 20, 20);
    pkOverlay->SetClickThrough(true);

    // A click-through composite returns null for a point that none of its children cover. The
    // root's search then goes on to Below, while (15, 15) still reaches the button at 10..30.
    EXPECT_EQ(pkOverlay->FindObject(100, 100), nullptr);
    EXPECT_EQ(m_pkRoot->FindObject(100, 100), pkBelow);
    EXPECT_EQ(m_pkRoot->FindObject(15, 15), pkButton);
}

TEST_F(CompositeTest, AddingAChildOfAnotherCompositeMovesItAndInvalidatesBothPlaces)
{
    RecComposite* pkLeft = new RecComposite("L", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecComposite* pkRight = new RecComposite("R", m_kJournal, m_pkRoot, 400, 0, 100, 100);
    RecObject* pkA = new RecObject("A", m_kJournal, pkLeft, 10, 10, 20, 20);
    new RecObject("B", m_kJournal, pkRight, 50, 50, 20, 20);
    Settle();

    // A keeps its relative position 10, 10 and is appended last to both of R's orders. Its old
    // place at 10 10 30 30 and its new place under R at 400, 0, which is 410 10 430 30, are both
    // invalidated.
    EXPECT_TRUE(pkRight->AddObject(pkA));
    EXPECT_EQ(pkA->GetParent(), pkRight);
    EXPECT_EQ(pkLeft->GetNumberOfChildren(), 0u);
    EXPECT_EQ(pkLeft->GetDrawOrderList().GetQuantity(), 0u);
    EXPECT_EQ(Names(pkRight->GetChildObjectsList()), std::vector<std::string>({"B", "A"}));
    EXPECT_EQ(Names(pkRight->GetDrawOrderList()), std::vector<std::string>({"B", "A"}));
    // The new place counts from the new parent once the drawn geometry is
    // brought up to date.
    m_pkRoot->UpdateInvalidation();
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"10 10 30 30", "410 10 430 30"}));
}

TEST_F(CompositeTest, AdoptionRefusesNullItselfAChildAndEveryAncestor)
{
    RecComposite* pkOuter = new RecComposite("Outer", m_kJournal, m_pkRoot, 0, 0, 300, 300);
    RecComposite* pkMiddle = new RecComposite("Middle", m_kJournal, pkOuter, 0, 0, 200, 200);
    RecComposite* pkInner = new RecComposite("Inner", m_kJournal, pkMiddle, 0, 0, 100, 100);

    // Only the null and self cases log a warning. The three refusals after them leave the count at
    // 2, and so does the SetParent call.
    EXPECT_FALSE(pkInner->AddObject(nullptr));
    EXPECT_FALSE(pkInner->AddObject(pkInner));
    EXPECT_EQ(m_kLog.CountLevel("WARNING: "), 2u);
    EXPECT_FALSE(pkOuter->AddObject(pkMiddle)) << "already a child";
    EXPECT_FALSE(pkInner->AddObject(pkMiddle)) << "its parent";
    EXPECT_FALSE(pkInner->AddObject(pkOuter)) << "a more distant ancestor would make the tree a cycle";
    // Making Outer a child of its own descendant is refused as well, so Outer stays under the
    // root.
    pkOuter->SetParent(pkInner);
    EXPECT_EQ(pkOuter->GetParent(), m_pkRoot);
    EXPECT_FALSE(pkInner->IsAncestorOf(pkOuter));
    EXPECT_TRUE(pkOuter->IsAncestorOf(pkInner));
    EXPECT_EQ(m_kLog.CountLevel("WARNING: "), 2u);
}

TEST_F(CompositeTest, DeletingACompositeDeletesItsChildrenFirstWhileRemovingKeepsTheChild)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    new RecObject("A", m_kJournal, pkPanel, 0, 0, 10, 10);
    RecObject* pkB = new RecObject("B", m_kJournal, pkPanel, 20, 0, 10, 10);
    new RecObject("C", m_kJournal, pkPanel, 40, 0, 10, 10);

    // RemoveObject unlinks B without deleting it, so the test deletes B itself at the end.
    pkPanel->RemoveObject(pkB);
    EXPECT_EQ(pkB->GetParent(), nullptr);
    EXPECT_EQ(Names(pkPanel->GetChildObjectsList()), std::vector<std::string>({"A", "C"}));

    m_kJournal.clear();
    delete pkPanel;
    // The panel's own entry comes first, then its children in child order. The panel also unlinks
    // itself from the root.
    EXPECT_EQ(m_kJournal, Journal({"P.Destroyed", "A.Destroyed", "C.Destroyed"}));
    EXPECT_EQ(m_pkRoot->GetNumberOfChildren(), 0u);
    delete pkB;
}

TEST_F(CompositeTest, ChildRemovingItsSiblingWhileTheTreeIsDeletedIsSurvived)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkA = new RecObject("A", m_kJournal, pkPanel, 0, 0, 10, 10);
    RecObject* pkB = new RecObject("B", m_kJournal, pkPanel, 20, 0, 10, 10);
    new RecObject("C", m_kJournal, pkPanel, 40, 0, 10, 10);
    // While the panel deletes its children, A's destructor action deletes its sibling B. The
    // journal expects B destroyed once and C still reached, so the walk survives losing a later
    // child.
    pkA->m_kRec.m_kActions["Destroyed"] = [pkB]() { delete pkB; };

    m_kJournal.clear();
    delete pkPanel;
    EXPECT_EQ(m_kJournal, Journal({"P.Destroyed", "A.Destroyed", "B.Destroyed", "C.Destroyed"}));
}

TEST_F(CompositeTest, GetObjectByIdSearchesDepthFirstAndSkipsHiddenSubtreesOnRequest)
{
    // Two objects share handle 5. Deep sits inside P1, and Later is a root child created after P1.
    // A depth-first walk therefore reaches Deep first.
    const ObjectHandle_t eTarget = static_cast<ObjectHandle_t>(5);
    RecComposite* pkFirst = new RecComposite("P1", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkDeep = new RecObject("Deep", m_kJournal, pkFirst, 0, 0, 10, 10, eTarget);
    RecObject* pkLater = new RecObject("Later", m_kJournal, m_pkRoot, 200, 0, 10, 10, eTarget);

    EXPECT_EQ(m_pkRoot->GetObjectByID(eTarget, true), pkDeep);
    // With the second argument true, the hidden P1 subtree is skipped and Later is found. With
    // false, Deep is found again despite P1 being hidden.
    pkFirst->SetInvisible(true);
    EXPECT_EQ(m_pkRoot->GetObjectByID(eTarget, true), pkLater);
    EXPECT_EQ(m_pkRoot->GetObjectByID(eTarget, false), pkDeep);
    EXPECT_EQ(m_pkRoot->GetObjectByID(NO_HANDLE, false), nullptr);
}

TEST_F(CompositeTest, TreeWideSettersGiveTheSubtreeTheSecondFlag)
{
    RecComposite* pkOuter = new RecComposite("O", m_kJournal, m_pkRoot, 0, 0, 300, 300);
    RecComposite* pkInner = new RecComposite("I", m_kJournal, pkOuter, 0, 0, 200, 200);
    RecObject* pkLeaf = new RecObject("L", m_kJournal, pkInner, 0, 0, 10, 10);

    // The first flag sets the composite itself and the second sets its whole subtree. Here Outer
    // stays enabled while Inner and Leaf are disabled.
    pkOuter->SetDisabled(false, true);
    EXPECT_FALSE(pkOuter->IsDisabled());
    EXPECT_TRUE(pkInner->IsDisabled());
    EXPECT_TRUE(pkLeaf->IsDisabled());

    pkOuter->SetClickThrough(true, false);
    EXPECT_TRUE(pkOuter->IsClickThrough());
    EXPECT_FALSE(pkInner->IsClickThrough());

    // IsFocussable also reflects the disabled state. The leaf reports false until
    // SetDisabled(false, false) enables the subtree again.
    pkOuter->SetFocussable(true, true);
    EXPECT_FALSE(pkLeaf->IsFocussable()) << "still disabled";
    pkOuter->SetDisabled(false, false);
    EXPECT_TRUE(pkLeaf->IsFocussable());
    EXPECT_TRUE(pkInner->IsFocussable());
}

TEST_F(CompositeTest, TreeWideSetterSurvivesAFocusHandlerThatDeletesTheChildItVisits)
{
    // A child that goes away when it loses the focus, as a drop-down does.
    struct Case
    {
        const char* pcName;
        std::function<void(CGUICompositeObject*)> tSet;
    };
    // Each setter walks the panel's children. Its first effect on Drop, the focussed child, makes
    // Drop lose focus, and Drop's handler deletes Drop.
    const Case akCases[] = {
        {"hide", [](CGUICompositeObject* pkPanel) { pkPanel->SetInvisible(true, true); }},
        {"grey out", [](CGUICompositeObject* pkPanel) { pkPanel->SetGrayedOut(true, true); }},
        {"disable", [](CGUICompositeObject* pkPanel) { pkPanel->SetDisabled(true, true); }},
        {"unfocussable", [](CGUICompositeObject* pkPanel) { pkPanel->SetFocussable(false, false); }},
    };
    // Each case builds a fresh panel and deletes it at the end, so the cases share no state.
    // SCOPED_TRACE names the failing case.
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
        RecObject* pkDrop = new RecObject("Drop", m_kJournal, pkPanel, 0, 0, 10, 10);
        RecObject* pkNext = new RecObject("Next", m_kJournal, pkPanel, 20, 0, 10, 10);
        // Drop must hold the focus, or the setter would never trigger its LoseFocus action.
        ASSERT_TRUE(pkDrop->RequestFocus());
        pkDrop->m_kRec.m_kActions["LoseFocus"] = [pkDrop]() { delete pkDrop; };
        m_kJournal.clear();
        rkCase.tSet(pkPanel);
        EXPECT_EQ(Names(pkPanel->GetChildObjectsList()), std::vector<std::string>({"Next"}));
        EXPECT_EQ(Handler().GetFocussedObject(), nullptr);
        EXPECT_FALSE(pkNext->IsFocussable()) << "the walk went on to the next child";
        delete pkPanel;
    }

    // The handler may take the whole composite with it.
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkDrop = new RecObject("Drop", m_kJournal, pkPanel, 0, 0, 10, 10);
    new RecObject("Next", m_kJournal, pkPanel, 20, 0, 10, 10);
    ASSERT_TRUE(pkDrop->RequestFocus());
    // Here the handler deletes the whole panel in the middle of SetDisabled. The root is then left
    // empty and nothing holds the focus.
    pkDrop->m_kRec.m_kActions["LoseFocus"] = [pkPanel]() { delete pkPanel; };
    pkPanel->SetDisabled(true, true);
    EXPECT_EQ(m_pkRoot->GetNumberOfChildren(), 0u);
    EXPECT_EQ(Handler().GetFocussedObject(), nullptr);
}

TEST_F(CompositeTest, SizeChangeRunsOwnIndependentLayouterAndEveryChildsLayouter)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkA = new RecObject("A", m_kJournal, pkPanel, 0, 0, 10, 10);
    new RecObject("B", m_kJournal, pkPanel, 20, 0, 10, 10);

    // A layouter that records and either depends on the parent's size or not.
    class Layouter : public CGUILayouter
    {
    public:
        Layouter(const char* pcName, Journal& rkJournal, bool bDependent)
            : m_pcName(pcName), m_rkJournal(rkJournal), m_bDependent(bDependent)
        {
        }
        bool IsDependentOnParentSize() override { return m_bDependent; }
        void DoLayout(const eMovedEdges_t eEdge) override
        {
            m_rkJournal.push_back(std::string(m_pcName) + ".DoLayout " + std::to_string(eEdge));
        }
        const char* m_pcName;
        Journal& m_rkJournal;
        bool m_bDependent;
    };
    pkPanel->SetLayouter(new Layouter("Own", m_kJournal, false));
    pkA->SetLayouter(new Layouter("A", m_kJournal, true));
    m_kJournal.clear();

    // Setting the current width again changes nothing, so no layouter runs.
    pkPanel->SetWidth(100);
    EXPECT_TRUE(m_kJournal.empty());
    pkPanel->SetWidth(150);
    pkPanel->SetHeight(150);
    // For each change, the panel's own independent layouter runs first, then A's. B has no
    // layouter. The edge value printed is 0 for the width change and 1 for the height change.
    EXPECT_EQ(m_kJournal, Journal({"Own.DoLayout 0", "A.DoLayout 0", "Own.DoLayout 1", "A.DoLayout 1"}));

    m_kJournal.clear();
    pkPanel->GetLayouter()->SetAssociatedObject(nullptr);
    // A's layouter becomes independent and the panel's new own layouter is dependent. Only A's
    // layouter then runs, so a child's layouter runs whatever its flag says.
    static_cast<Layouter*>(pkA->GetLayouter())->m_bDependent = false;
    pkPanel->SetLayouter(new Layouter("Dependent", m_kJournal, true));
    m_kJournal.clear();
    pkPanel->SetWidth(120);
    EXPECT_EQ(m_kJournal, Journal({"A.DoLayout 0"})) << "a parent-dependent layouter is not run for its own size";
}

} // namespace
