// Sequential focus traversal through the tree and the four-way search that
// the arrow keys start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "ObjectTreeFixture.h"

using namespace kerneltest;

namespace
{

// Fixture for the focus tests: objects are made under the fixture's root, the focus is read back
// through the handler, and every object writes its events into the shared m_kJournal.
class FocusTest : public ObjectTreeTest
{
protected:
    // Makes a 20 by 20 leaf under pkParent at (vX, vY). The default ID is NO_HANDLE, so only tests
    // that pass eID can refer to the leaf by its handle.
    RecObject* Leaf(const char* pcName, CGUICompositeObject* pkParent, float vX = 0.0f, float vY = 0.0f,
                    ObjectHandle_t eID = NO_HANDLE)
    {
        return new RecObject(pcName, m_kJournal, pkParent, vX, vY, 20.0f, 20.0f, eID);
    }
    // Returns "none" when the handler reports no focus, "?" when the focus is on something other
    // than a RecObject, and otherwise the recorded name.
    std::string Focussed()
    {
        CGUIObject* pkFocussed = Handler().GetFocussedObject();
        if (pkFocussed == nullptr)
        {
            return "none";
        }
        RecObject* pkObject = dynamic_cast<RecObject*>(pkFocussed);
        return (pkObject != nullptr) ? pkObject->m_kRec.m_kName : "?";
    }
    // Moves the focus n times forwards (or backwards) and collects where it
    // went.
    std::vector<std::string> Walk(int iSteps, bool bForward)
    {
        std::vector<std::string> aPath;
        for (int i = 0; i < iSteps; ++i)
        {
            // The focus is read again on every step because the previous step moved it. An object
            // must already hold the focus before a walk starts.
            CGUIObject* pkFocussed = Handler().GetFocussedObject();
            if (bForward)
            {
                pkFocussed->FocusNext();
            }
            else
            {
                pkFocussed->FocusPrevious();
            }
            aPath.push_back(Focussed());
        }
        return aPath;
    }

    // Captures the log so that tests can look for exact debug and error messages.
    zvtest::LogCapture m_kLog;
};

// With three leaves, the forward walk from A gives B, C and then A again at the root's end. The
// backward walk starts from that same A and wraps first: C, B, A.
TEST_F(FocusTest, FocusWalksTheLeavesInChildOrderAndWrapsAtTheRoot)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    Leaf("B", m_pkRoot);
    Leaf("C", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    EXPECT_EQ(Walk(3, true), std::vector<std::string>({"B", "C", "A"}));
    EXPECT_EQ(Walk(3, false), std::vector<std::string>({"C", "B", "A"}));
}

// The tree is A, P{B, Q{C}}, D. Going forwards, P is entered at its first leaf B and Q at C. Going
// backwards, the walk wraps to D and then enters P from its far end, which is C inside Q. P and Q
// never hold the focus themselves.
TEST_F(FocusTest, NestedCompositesAreEnteredFromTheirNearEnd)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 100, 200, 200);
    Leaf("B", pkPanel);
    RecComposite* pkInner = new RecComposite("Q", m_kJournal, pkPanel, 0, 50, 100, 100);
    Leaf("C", pkInner);
    Leaf("D", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    EXPECT_EQ(Walk(4, true), std::vector<std::string>({"B", "C", "D", "A"}));
    EXPECT_EQ(Walk(4, false), std::vector<std::string>({"D", "C", "B", "A"}));
}

// B refuses the focus as unfocussable, C as disabled and D as invisible. E is added after A takes
// the focus, so the walk sees the tree as it is at each step. From A the walk skips B, C and D,
// reaches E, and then wraps to A.
TEST_F(FocusTest, ObjectsThatRefuseTheFocusAreSkipped)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    RecObject* pkC = Leaf("C", m_pkRoot);
    RecObject* pkD = Leaf("D", m_pkRoot);
    pkB->SetFocussable(false);
    pkC->SetDisabled(true);
    pkD->SetInvisible(true);
    ASSERT_TRUE(pkA->RequestFocus());
    Leaf("E", m_pkRoot);
    EXPECT_EQ(Walk(2, true), std::vector<std::string>({"E", "A"}));
}

// Once P is cyclic, the walk from B bounces between B and C in both directions. A and D outside P
// are never reached.
TEST_F(FocusTest, CyclicCompositeKeepsTheFocusInside)
{
    Leaf("A", m_pkRoot);
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 100, 200, 200);
    RecObject* pkB = Leaf("B", pkPanel);
    Leaf("C", pkPanel);
    Leaf("D", m_pkRoot);
    pkPanel->SetCyclicFocus(true);
    ASSERT_TRUE(pkB->RequestFocus());
    EXPECT_EQ(Walk(3, true), std::vector<std::string>({"C", "B", "C"}));
    EXPECT_EQ(Walk(2, false), std::vector<std::string>({"B", "C"}));
}

// Inside a stop-focus composite, the first step from B still succeeds and lands on C. The step
// from C, the last leaf, returns false instead of leaving P for D or wrapping, and C keeps the
// focus.
TEST_F(FocusTest, StopFocusEndsTheTraversalInsideTheComposite)
{
    Leaf("A", m_pkRoot);
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 100, 200, 200);
    RecObject* pkB = Leaf("B", pkPanel);
    Leaf("C", pkPanel);
    Leaf("D", m_pkRoot);
    pkPanel->SetStopFocus(true);
    ASSERT_TRUE(pkB->RequestFocus());
    EXPECT_TRUE(pkB->FocusNext());
    EXPECT_EQ(Focussed(), "C");
    EXPECT_FALSE(Handler().GetFocussedObject()->FocusNext());
    EXPECT_EQ(Focussed(), "C");
}

// A is the only object that accepts the focus: B refuses it and "Empty" has no children. Both
// directions return false and the focus stays on A.
TEST_F(FocusTest, WithNoOtherFocussableObjectTheTraversalEndsAndTheFocusStays)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 100, 200, 200);
    Leaf("B", pkPanel)->SetFocussable(false);
    new RecComposite("Empty", m_kJournal, pkPanel, 0, 0, 10, 10);
    ASSERT_TRUE(pkA->RequestFocus());
    EXPECT_FALSE(pkA->FocusNext());
    EXPECT_FALSE(pkA->FocusPrevious());
    EXPECT_EQ(Focussed(), "A");
}

// While nothing holds the focus, FocusNext on B succeeds and the focus goes to A, the first taker,
// not to the object after B. Once A has the focus, the same call on B, which does not hold it, is
// refused and logged.
TEST_F(FocusTest, TraversalOnAnUnfocussedObjectIsRefusedAndWithoutFocusTheFirstObjectTakesIt)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    EXPECT_TRUE(pkB->FocusNext());
    EXPECT_EQ(Focussed(), "A") << "nothing had the focus: the root gives it to the first taker";

    // Clearing first means the Contains check sees only output from the refused call.
    m_kLog.Clear();
    EXPECT_FALSE(pkB->FocusNext());
    EXPECT_EQ(Focussed(), "A");
    EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUIObject::FocusNext: Warning, called with default parameters on "
                                "unfocussed object. This offences against our calling convention.\n"))
        << m_kLog.All();
    (void)pkA;
}

// B's handle is 3. The debug line names the target by that number and by its namespace-qualified
// class name.
TEST_F(FocusTest, EachRequestOfATraversalIsLoggedWithIdAndTypeName)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    Leaf("B", m_pkRoot, 0.0f, 0.0f, static_cast<ObjectHandle_t>(3));
    ASSERT_TRUE(pkA->RequestFocus());
    m_kLog.Clear();
    pkA->FocusNext();
    EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUIObject::FocusNextDown: Calling RequestFocus() on object #3 "
                                "(kerneltest::RecObject).\n"))
        << m_kLog.All();
}

// A's LoseFocus handler requests C and then D while the change to B is still under way. Both
// requests wait until that change is done and are then applied in order, so each in-between owner
// receives both GetFocus and LoseFocus, and D ends with the focus.
TEST_F(FocusTest, FocusRequestsFromFocusHandlersAreAppliedAfterTheCurrentChangeInOrder)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    RecObject* pkC = Leaf("C", m_pkRoot);
    RecObject* pkD = Leaf("D", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    pkA->m_kRec.m_kActions["LoseFocus"] = [pkC, pkD]() {
        pkC->RequestFocus();
        pkD->RequestFocus();
    };
    // Clearing the journal keeps only the events caused by the next request.
    m_kJournal.clear();
    pkB->RequestFocus();
    EXPECT_EQ(Focussed(), "D");
    EXPECT_EQ(m_kJournal, Journal({"A.LoseFocus", "B.GetFocus", "B.LoseFocus", "C.GetFocus", "C.LoseFocus",
                                   "D.GetFocus"}));
}

TEST_F(FocusTest, FocusChangeTellsEveryAncestorAndSurvivesAHandlerDeletingTheOldFocus)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 200, 200);
    RecObject* pkA = Leaf("A", pkPanel);
    RecObject* pkB = Leaf("B", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    m_kJournal.clear();
    pkB->RequestFocus();
    EXPECT_EQ(m_kJournal, Journal({"A.LoseFocus", "P.LoseFocus", "B.GetFocus"}));

    // A handler that deletes the composite on its way up ends that walk.
    RecComposite* pkDoomed = new RecComposite("X", m_kJournal, m_pkRoot, 300, 0, 200, 200);
    RecObject* pkInside = Leaf("I", pkDoomed);
    ASSERT_TRUE(pkInside->RequestFocus());
    pkInside->m_kRec.m_kActions["LoseFocus"] = [pkDoomed]() { delete pkDoomed; };
    m_kJournal.clear();
    pkB->RequestFocus();
    EXPECT_EQ(m_kJournal, Journal({"I.LoseFocus", "X.Destroyed", "I.Destroyed", "B.GetFocus"}));
    EXPECT_EQ(Focussed(), "B");
}

// C's request is queued by A's handler, and C is deleted by B's GetFocus handler before its turn
// comes. The queued request is dropped: no C.GetFocus appears and B keeps the focus.
TEST_F(FocusTest, ObjectDestroyedWhileItsFocusRequestWaitsNeverGetsTheFocus)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    RecObject* pkC = Leaf("C", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    pkA->m_kRec.m_kActions["LoseFocus"] = [pkC]() { pkC->RequestFocus(); };
    pkB->m_kRec.m_kActions["GetFocus"] = [pkC]() { delete pkC; };
    m_kJournal.clear();
    pkB->RequestFocus();
    EXPECT_EQ(Focussed(), "B");
    EXPECT_EQ(m_kJournal, Journal({"A.LoseFocus", "B.GetFocus", "C.Destroyed"}));
}

// Each of the three parts deletes the object whose change is being applied, from inside the old
// focus's LoseFocus handler. The deleted target never receives GetFocus, and any request queued
// before or after the deletion is still applied.
TEST_F(FocusTest, ObjectDestroyedWhileItsFocusChangeIsAppliedLeavesNoFocusAndTheQueueGoesOn)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    RecObject* pkC = Leaf("C", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    // The old focus's handler queues C and then deletes B, whose change is
    // being applied.
    pkA->m_kRec.m_kActions["LoseFocus"] = [pkB, pkC]() {
        pkC->RequestFocus();
        delete pkB;
    };
    m_kJournal.clear();
    pkB->RequestFocus();
    EXPECT_EQ(m_kJournal, Journal({"A.LoseFocus", "B.Destroyed", "C.GetFocus"}));
    EXPECT_EQ(Focussed(), "C");

    // Alone in the queue, the destroyed object leaves no focus behind.
    pkC->m_kRec.m_kActions["LoseFocus"] = [pkA]() { delete pkA; };
    m_kJournal.clear();
    pkA->RequestFocus();
    EXPECT_EQ(m_kJournal, Journal({"C.LoseFocus", "A.Destroyed"}));
    EXPECT_EQ(Focussed(), "none");

    // A request made after that destruction still waits for the change under
    // way, which is then applied once.
    RecObject* pkD = Leaf("D", m_pkRoot);
    RecObject* pkE = Leaf("E", m_pkRoot);
    // Nothing holds the focus at this point, so no LoseFocus fires. C's previous handler, which
    // deletes the already destroyed A, therefore never runs before it is replaced below.
    ASSERT_TRUE(pkC->RequestFocus());
    pkC->m_kRec.m_kActions["LoseFocus"] = [pkD, pkE]() {
        delete pkD;
        pkE->RequestFocus();
    };
    m_kJournal.clear();
    pkD->RequestFocus();
    EXPECT_EQ(m_kJournal, Journal({"C.LoseFocus", "D.Destroyed", "E.GetFocus"}));
    EXPECT_EQ(Focussed(), "E");
}

// A's handler queues C and then throws the int 7, which leaves RequestFocus. B was already made
// the focus and stays so. C's queued request is thrown away as well, as the later journal shows:
// no C.GetFocus.
TEST_F(FocusTest, FocusHandlerThatThrowsAbandonsItsChangeButNotLaterOnes)
{
    RecObject* pkA = Leaf("A", m_pkRoot);
    RecObject* pkB = Leaf("B", m_pkRoot);
    RecObject* pkC = Leaf("C", m_pkRoot);
    ASSERT_TRUE(pkA->RequestFocus());
    pkA->m_kRec.m_kActions["LoseFocus"] = [pkC]() {
        pkC->RequestFocus();
        throw 7;
    };
    EXPECT_THROW(pkB->RequestFocus(), int);
    EXPECT_EQ(Focussed(), "B") << "the entry under way was made the focus before its handler threw";

    pkA->m_kRec.m_kActions.erase("LoseFocus");
    m_kJournal.clear();
    EXPECT_TRUE(pkA->RequestFocus());
    EXPECT_EQ(Focussed(), "A");
    EXPECT_EQ(m_kJournal, Journal({"B.LoseFocus", "A.GetFocus"})) << "C's abandoned request is not applied late";
}

// ---------------------------------------------------------------------------
// Four-way search

TEST_F(FocusTest, EachDiagonalBelongsToExactlyOneSector)
{
    // F spans 90 to 110, so its centre is (100, 100). Each candidate is 20 by 20 and centred on
    // the case's point. On exact diagonals, up-left goes to left, up-right to up, down-right to
    // right and down-left to down. Near a diagonal, (141, 60) has |dx| 41 greater than |dy| 40 and
    // is right, while (139, 60) has 39 against 40 and is up. The same centre as F belongs to no
    // sector.
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 90, 90, 20, 20);
    ASSERT_TRUE(pkF->RequestFocus());
    struct Case
    {
        float vCentreX;
        float vCentreY;
        const char* pcSector;
    };
    const Case akCases[] = {
        {60, 140, "down"}, {60, 60, "left"},   {140, 60, "up"},   {140, 140, "right"},
        {100, 60, "up"},   {100, 140, "down"}, {60, 100, "left"}, {140, 100, "right"},
        {100, 100, "none"}, {130, 61, "up"},   {141, 60, "right"}, {139, 60, "up"},
    };
    // The loop casts 0 to 3 to FourWayFocus_t and reads those values with this order of names.
    const char* const apcNames[] = {"left", "right", "up", "down"};
    for (const Case& rkCase : akCases)
    {
        // Subtracting half the 20-pixel size puts the candidate's centre on the case's point.
        RecObject kCandidate("X", m_kJournal, m_pkRoot, rkCase.vCentreX - 10, rkCase.vCentreY - 10, 20, 20);
        std::string kFound = "none";
        for (int i = 0; i < 4; ++i)
        {
            if (kCandidate.IsInSector(static_cast<CGUIObject::FourWayFocus_t>(i)))
            {
                // Fails if one centre is claimed by more than one sector.
                EXPECT_EQ(kFound, "none") << "in two sectors at " << rkCase.vCentreX << "," << rkCase.vCentreY;
                kFound = apcNames[i];
            }
        }
        EXPECT_EQ(kFound, rkCase.pcSector) << rkCase.vCentreX << "," << rkCase.vCentreY;
    }
}

// Far lies at x 5e9 and FarUp at y -5e9, both beyond the 32-bit integer range. They still fall
// into the right and up sectors, and the right arrow still reaches Far.
TEST_F(FocusTest, CandidatesBeyondTheIntegerRangeAreMeasuredAtItsLimit)
{
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 90, 90, 20, 20);
    RecObject* pkFar = new RecObject("Far", m_kJournal, m_pkRoot, 5e9f, 90, 20, 20);
    RecObject* pkFarUp = new RecObject("FarUp", m_kJournal, m_pkRoot, 90, -5e9f, 20, 20);
    m_pkRoot->UpdateInvalidation();
    ASSERT_TRUE(pkF->RequestFocus());
    EXPECT_TRUE(pkFar->IsInSector(CGUIObject::FOCUS_RIGHT));
    EXPECT_FALSE(pkFar->IsInSector(CGUIObject::FOCUS_LEFT));
    EXPECT_TRUE(pkFarUp->IsInSector(CGUIObject::FOCUS_UP));
    Key(ET_KEYDOWN, GK_RIGHT);
    EXPECT_EQ(Focussed(), "Far");
}

// F is centred at (200, 200). Left at (100, 200) beats FarLeft at (20, 200) because it is nearer.
// Right at (300, 210) and Down at (190, 300) are off-axis by 10 pixels and stay in their sectors.
// The focus is given back to F before each key.
TEST_F(FocusTest, ArrowKeysMoveTheFocusToTheNearestObjectOfTheirSector)
{
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 190, 190, 20, 20);
    new RecObject("Left", m_kJournal, m_pkRoot, 90, 190, 20, 20);
    new RecObject("FarLeft", m_kJournal, m_pkRoot, 10, 190, 20, 20);
    new RecObject("Right", m_kJournal, m_pkRoot, 290, 200, 20, 20);
    new RecObject("Up", m_kJournal, m_pkRoot, 190, 90, 20, 20);
    new RecObject("Down", m_kJournal, m_pkRoot, 180, 290, 20, 20);
    struct Case
    {
        GUIKeyIdentifier_t eKey;
        const char* pcTarget;
    };
    const Case akCases[] = {{GK_LEFT, "Left"}, {GK_RIGHT, "Right"}, {GK_UP, "Up"}, {GK_DOWN, "Down"}};
    for (const Case& rkCase : akCases)
    {
        ASSERT_TRUE(pkF->RequestFocus());
        Key(ET_KEYDOWN, rkCase.eKey);
        EXPECT_EQ(Focussed(), rkCase.pcTarget) << "key " << rkCase.eKey;
    }
}

// Upper, centred at (300, 190) inside P, and Lower, centred at (300, 210) under the root, are both
// 100 pixels right of F and 10 pixels off its axis. Lower is added after P and so comes later in
// the tree, and it wins.
TEST_F(FocusTest, OfTwoEquallyNearCandidatesTheLaterInTreeOrderWins)
{
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 190, 190, 20, 20);
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 800, 480);
    new RecObject("Upper", m_kJournal, pkPanel, 290, 180, 20, 20);
    new RecObject("Lower", m_kJournal, m_pkRoot, 290, 200, 20, 20);
    ASSERT_TRUE(pkF->RequestFocus());
    Key(ET_KEYDOWN, GK_RIGHT);
    EXPECT_EQ(Focussed(), "Lower");
}

// With F's m_bClaimFocus set, the right arrow leaves the focus on F even though R1 to R3 all lie
// in the right sector. R2 and R3 share a position.
TEST_F(FocusTest, ClaimedFocusStaysWhereItIsAfterEveryCandidateIsRefused)
{
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 190, 190, 20, 20);
    new RecObject("R1", m_kJournal, m_pkRoot, 290, 190, 20, 20);
    new RecObject("R2", m_kJournal, m_pkRoot, 390, 190, 20, 20);
    new RecObject("R3", m_kJournal, m_pkRoot, 390, 190, 20, 20);
    ASSERT_TRUE(pkF->RequestFocus());
    pkF->m_bClaimFocus = true;
    Key(ET_KEYDOWN, GK_RIGHT);
    EXPECT_EQ(Focussed(), "F");
}

// F's right neighbour is handle 11, Grey, which is grayed out, so the chain follows Grey's right
// neighbour, handle 12. That is Far, top-left of F and in no right sector at all, yet it wins over
// Near, which lies just to the right.
TEST_F(FocusTest, NeighbourIdWinsOverNearerObjectsAndItsChainPassesRefusingObjects)
{
    const ObjectHandle_t eGrey = static_cast<ObjectHandle_t>(11);
    const ObjectHandle_t eFar = static_cast<ObjectHandle_t>(12);
    RecObject* pkF = new RecObject("F", m_kJournal, m_pkRoot, 190, 190, 20, 20);
    new RecObject("Near", m_kJournal, m_pkRoot, 250, 190, 20, 20);
    RecObject* pkGrey = new RecObject("Grey", m_kJournal, m_pkRoot, 600, 400, 20, 20, eGrey);
    new RecObject("Far", m_kJournal, m_pkRoot, 10, 10, 20, 20, eFar);
    pkGrey->SetGrayedOut(true);
    pkGrey->SetNeighborRightID(eFar);
    pkF->SetNeighborRightID(eGrey);
    ASSERT_TRUE(pkF->RequestFocus());
    Key(ET_KEYDOWN, GK_RIGHT);
    EXPECT_EQ(Focussed(), "Far");
}

} // namespace
