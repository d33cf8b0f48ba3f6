// The object's geometry, hit test, invalidation, drawing, state flags, focus
// requests, attachments and stream record.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "GUIBehaviourDecorator.h"
#include "GUIObserver.h"
#include "GUIValue.h"
#include "GUIFactoryManager.h"
#include "GUIStandardFactory.h"
#include "GUILayouter.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "ObjectTreeFixture.h"
#include "ReadXmlText.h"
#include "StreamBuilder.h"
#include "Vok_File.h"
#include "XmlTextWriter.h"

using namespace kerneltest;

namespace
{

// Records the layout calls it receives.
class RecLayouter : public CGUILayouter
{
public:
    RecLayouter(const std::string& kName, Journal& rkJournal, bool bParentDependent = false)
        : CGUILayouter(nullptr), m_kName(kName), m_rkJournal(rkJournal), m_bParentDependent(bParentDependent)
    {
    }
    // Logs on destruction, so the tests can see when an owning object deletes this layouter, for
    // example after it is replaced.
    ~RecLayouter() override { m_rkJournal.push_back(m_kName + ".Destroyed"); }
    bool IsDependentOnParentSize() override { return m_bParentDependent; }
    // Writes the edge value as a plain integer, so the expected journals spell it as a number,
    // such as "L.DoLayout 4".
    void DoLayout(const eMovedEdges_t eEdge) override
    {
        m_rkJournal.push_back(m_kName + ".DoLayout " + std::to_string(eEdge));
    }
    // In the geometry test, each changed setter adds one of these entries with values 0 to 3, in
    // the order the setters are called.
    void InitLayouter(const eMovedEdges_t eEdge) override
    {
        m_rkJournal.push_back(m_kName + ".InitLayouter " + std::to_string(eEdge));
    }

private:
    std::string m_kName;
    // A reference to the fixture's journal, so that journal must outlive the layouter. The tests
    // either delete the layouter before the journal goes away or let its owning object delete it.
    Journal& m_rkJournal;
    // Returned unchanged by IsDependentOnParentSize. It stays false unless the constructor is
    // given true.
    bool m_bParentDependent;
};

// Adds nothing to ObjectTreeTest. The tests use its root, journal, graphics object and Handler().
class ObjectTest : public ObjectTreeTest
{
};

// "x y width height" of a rectangle.
std::string Text(const CGUIRect& rkRect)
{
    // Four %g floats with their three spaces and the terminator need well under 80 characters.
    char acText[80];
    // Width and height are taken as X2-X1 and Y2-Y1. An object made at 10,10 with size 20,20
    // therefore prints "10 10 20 20", the same numbers the constructor was given.
    snprintf(acText, sizeof(acText), "%g %g %g %g", rkRect.GetX1(), rkRect.GetY1(), rkRect.GetX2() - rkRect.GetX1(),
             rkRect.GetY2() - rkRect.GetY1());
    return acText;
}

TEST_F(ObjectTest, HitTestTakesLeftAndTopEdgesAndMissesRightAndBottom)
{
    // A spans x from 10 up to 40 and y from 20 up to 60.
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 20, 30, 40);
    struct Case
    {
        float vX;
        float vY;
        bool bHit;
    };
    // The corner 10,20 and the point 39.9,59.9 just inside both hit. The right edge x=40 and the
    // bottom edge y=60 miss, and so do the points just left of or above the box.
    const Case akCases[] = {
        {10.0f, 20.0f, true},  {39.9f, 59.9f, true}, {40.0f, 20.0f, false},
        {10.0f, 60.0f, false}, {9.9f, 30.0f, false}, {20.0f, 19.9f, false},
    };
    for (const Case& rkCase : akCases)
    {
        // A hit is counted only when FindObject returns A itself. Any other object or nullptr
        // counts as a miss.
        EXPECT_EQ(pkA->FindObject(rkCase.vX, rkCase.vY) == pkA, rkCase.bHit) << rkCase.vX << "," << rkCase.vY;
    }

    // Each flag is tested on its own at a point inside A, and each makes FindObject return
    // nullptr.
    pkA->SetInvisible(true);
    EXPECT_EQ(pkA->FindObject(15, 25), nullptr);
    pkA->SetInvisible(false);
    pkA->SetClickThrough(true);
    EXPECT_EQ(pkA->FindObject(15, 25), nullptr);
}

TEST_F(ObjectTest, ZeroSizedObjectIsNeverHitAndInvalidatesNothing)
{
    // Settle runs before A is made, so the empty check below covers only what creating a
    // zero-width object invalidated.
    Settle();
    // Width 0 with height 20, so even x=10, its left edge, is not hit.
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 0, 20);
    EXPECT_EQ(pkA->FindObject(10, 15), nullptr);
    EXPECT_TRUE(Invalidated().empty());
}

TEST_F(ObjectTest, InvalidationIsClippedByAncestorsAndStopsAtHiddenOrDetachedObjects)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 100, 100, 50, 50);
    RecObject* pkChild = new RecObject("C", m_kJournal, pkPanel, 30, 30, 40, 40);
    Settle();

    // The child's absolute box is 130,130 to 170,170. The panel ends at 150,150, so the reported
    // corners are clipped to 130 130 150 150.
    pkChild->InvalidateArea();
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"130 130 150 150"}));
    Settle();

    pkPanel->SetInvisible(true);
    Settle();
    // The child itself is still visible. Its hidden parent alone stops the invalidation.
    pkChild->InvalidateArea();
    EXPECT_TRUE(Invalidated().empty());

    // Made on the stack with no parent, so it is in no tree and reports nothing. It is destroyed
    // at the end of the test.
    RecObject kDetached("D", m_kJournal, nullptr, 0, 0, 10, 10);
    kDetached.InvalidateArea();
    EXPECT_TRUE(Invalidated().empty());
}

TEST_F(ObjectTest, MovedObjectIsRedrawnAtBothPlacesOnlyWhenInvalidatedBeforeTheMove)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
    Settle();

    // The object moves without being invalidated first. After the update, no rectangle is
    // reported, but the absolute position already follows.
    pkA->SetRelXPos(100);
    m_pkRoot->UpdateInvalidation();
    EXPECT_TRUE(Invalidated().empty());
    EXPECT_EQ(pkA->GetAbsXPos(), 100.0f);

    // When the object is invalidated before the move, its absolute position stays at 100 until
    // UpdateInvalidation. The update then reports the old box at 100..120 and the new one at
    // 200..220.
    pkA->InvalidateArea();
    pkA->SetRelXPos(200);
    EXPECT_EQ(pkA->GetAbsXPos(), 100.0f) << "the drawn copy lags behind until the update";
    m_pkRoot->UpdateInvalidation();
    EXPECT_EQ(Invalidated(), std::vector<std::string>({"100 10 120 30", "200 10 220 30"}));
}

TEST_F(ObjectTest, GeometrySettersTellTheLayouterOnlyOfChanges)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
    pkA->SetLayouter(new RecLayouter("L", m_kJournal));
    // Attaching a layouter already logs an InitLayouter call (value 4 in the layouter test), so
    // the journal is cleared before the setters are checked.
    m_kJournal.clear();

    // Each of these values equals the current one, so no layouter call may follow.
    pkA->SetWidth(20);
    pkA->SetHeight(20);
    pkA->SetRelXPos(10);
    pkA->SetRelYPos(10);
    EXPECT_TRUE(m_kJournal.empty());

    pkA->SetWidth(21);
    pkA->SetHeight(22);
    pkA->SetRelXPos(11);
    pkA->SetRelYPos(12);
    EXPECT_EQ(m_kJournal, Journal({"L.InitLayouter 0", "L.InitLayouter 1", "L.InitLayouter 2", "L.InitLayouter 3"}));
}

TEST_F(ObjectTest, PositionsAndSizesThatAreNoFiniteNumbersAreRefused)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
    pkA->SetLayouter(new RecLayouter("L", m_kJournal));
    // The panel's child carries layouter CL, so a change to the panel's size shows up as a
    // CL.DoLayout entry.
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 30, 30, 40, 40);
    RecObject* pkChild = new RecObject("C", m_kJournal, pkPanel, 0, 0, 5, 5);
    pkChild->SetLayouter(new RecLayouter("CL", m_kJournal));
    m_kJournal.clear();

    const float avBad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    for (const float vBad : avBad)
    {
        // Both a plain object and a composite get each of the three values on all four setters, 24
        // calls in all, and none of them may change a rectangle.
        for (CGUIObject* pkObject : {static_cast<CGUIObject*>(pkA), static_cast<CGUIObject*>(pkPanel)})
        {
            pkObject->SetRelXPos(vBad);
            pkObject->SetRelYPos(vBad);
            pkObject->SetWidth(vBad);
            pkObject->SetHeight(vBad);
        }
    }
    EXPECT_EQ(Text(pkA->GetRelRect()), "10 10 20 20");
    EXPECT_EQ(Text(pkPanel->GetRelRect()), "30 30 40 40");
    EXPECT_TRUE(m_kJournal.empty()) << "no layouter hears of a refused value";

    pkPanel->SetWidth(41);
    // Width 40 becomes 41. The child layouter is asked to lay out with value 0, the same value the
    // width setter passes to InitLayouter in the test above.
    EXPECT_EQ(m_kJournal, Journal({"CL.DoLayout 0"})) << "a real change still lays out the children";

    // Made with such a rectangle, the object stands at 0 with size 0 there.
    CGUIObject kMade(nullptr, std::numeric_limits<float>::quiet_NaN(), 2, std::numeric_limits<float>::infinity(), 4);
    // Text prints X2-X1, so a width of 0 here means both x corners are 0.
    EXPECT_EQ(Text(kMade.GetRelRect()), "0 2 0 4");
}

TEST_F(ObjectTest, OpacitiesMultiplyDownTheTreeAndAreRestoredAfterEachObject)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkChild = new RecObject("C", m_kJournal, pkPanel, 10, 10, 20, 20);
    // Both alphas are set after creation, and the journal is cleared so only the redraw is
    // compared.
    pkPanel->SetAlpha(128);
    pkChild->SetAlpha(128);
    m_kJournal.clear();

    m_pkGfx->RedrawGUI();
    // The child's 128 is scaled by the panel's 128 out of 255, which gives 64. PostDraw runs after
    // the child, and its 128 shows the panel's own alpha was restored.
    EXPECT_EQ(m_kJournal, Journal({"P.Draw alpha 128", "C.Draw alpha 64", "P.PostDraw alpha 128"}));
}

TEST_F(ObjectTest, DrawingIsSkippedOutsideTheInvalidatedRectangle)
{
    new RecObject("A", m_kJournal, m_pkRoot, 0, 0, 50, 50);
    new RecObject("B", m_kJournal, m_pkRoot, 300, 300, 50, 50);
    Settle();

    // The rectangle overlaps A at 0..50 but nowhere near B at 300..350, so only A's Draw appears.
    m_pkGfx->InvalidateRect(CGUIRect(10, 10, 20, 20));
    m_pkGfx->RedrawGUI();
    EXPECT_EQ(m_kJournal, Journal({"A.Draw alpha 255"}));
}

TEST_F(ObjectTest, HidingTakesTheFocusFromTheObjectOrItsSubtreeOnly)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkInside = new RecObject("I", m_kJournal, pkPanel, 10, 10, 20, 20);
    RecObject* pkOther = new RecObject("O", m_kJournal, m_pkRoot, 200, 10, 20, 20);

    ASSERT_TRUE(pkInside->RequestFocus());
    // Hiding an object outside the focussed subtree leaves the focus where it is.
    pkOther->SetInvisible(true);
    EXPECT_EQ(Handler().GetFocussedObject(), pkInside);

    pkPanel->SetInvisible(true);
    EXPECT_EQ(Handler().GetFocussedObject(), nullptr);
}

TEST_F(ObjectTest, GreyingOutDisablingOrMakingUnfocussableDropsFocusAndHighlight)
{
    struct Case
    {
        const char* pcName;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*pfChange)(CGUIObject*);
    };
    const Case akCases[] = {
        {"grey", [](CGUIObject* pkObj) { pkObj->SetGrayedOut(true); }},
        {"disable", [](CGUIObject* pkObj) { pkObj->SetDisabled(true); }},
        {"unfocussable", [](CGUIObject* pkObj) { pkObj->SetFocussable(false); }},
    };
    for (const Case& rkCase : akCases)
    {
        // Each case makes a fresh A and deletes it at the end, so no case inherits focus or
        // highlight from the one before.
        RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
        ASSERT_TRUE(pkA->RequestFocus());
        Handler().SetHighlightedObject(pkA);
        rkCase.pfChange(pkA);
        EXPECT_EQ(Handler().GetFocussedObject(), nullptr) << rkCase.pcName;
        // Only focus is checked for the unfocussable case. Highlight and clickability are checked
        // for grey and disable alone.
        if (std::string(rkCase.pcName) != "unfocussable")
        {
            EXPECT_EQ(Handler().GetHighlightedObject(), nullptr) << rkCase.pcName;
            EXPECT_FALSE(pkA->IsClickable()) << rkCase.pcName;
        }
        delete pkA;
    }
}

TEST_F(ObjectTest, RequestFocusFailsWhileTheFocusOwnerClaimsIt)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
    RecObject* pkB = new RecObject("B", m_kJournal, m_pkRoot, 40, 10, 20, 20);
    ASSERT_TRUE(pkA->RequestFocus());
    // A public flag on the fixture's object. While it is true, B's request fails and A keeps the
    // focus.
    pkA->m_bClaimFocus = true;
    EXPECT_FALSE(pkB->RequestFocus());
    EXPECT_EQ(Handler().GetFocussedObject(), pkA);

    pkA->m_bClaimFocus = false;
    EXPECT_TRUE(pkB->RequestFocus());
    EXPECT_EQ(Handler().GetFocussedObject(), pkB);
}

TEST_F(ObjectTest, ObjectInsideAHiddenCompositeIsNotClickable)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkChild = new RecObject("C", m_kJournal, pkPanel, 10, 10, 20, 20);
    EXPECT_TRUE(pkChild->IsClickable());
    pkPanel->SetInvisible(true);
    // Clickability takes the ancestors into account, and RequestFocus fails for the same reason.
    EXPECT_FALSE(pkChild->IsClickable());
    EXPECT_FALSE(pkChild->RequestFocus());
}

TEST_F(ObjectTest, DestructionTellsBehaviourAndEventHandlerAndFreesAttachments)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 0, 0, 100, 100);
    RecObject* pkA = new RecObject("A", m_kJournal, pkPanel, 10, 10, 20, 20);
    // The behaviour is never deleted by the test. Its "Destroyed" entry below shows that deleting
    // A disposes of it.
    new RecBehaviour("B", m_kJournal, pkA);
    pkA->SetLayouter(new RecLayouter("L", m_kJournal));
    ASSERT_TRUE(pkA->RequestFocus());
    Handler().SetHighlightedObject(pkA);
    m_kJournal.clear();

    // The expected order is: A's destructor, the behaviour's OnDelete, one more layout, the
    // behaviour being told of a null object, the behaviour's destruction, and the layouter's
    // destruction last.
    delete pkA;
    // Leaving the parent lays the object out once more.
    EXPECT_EQ(m_kJournal, Journal({"A.Destroyed", "B.OnDelete", "L.DoLayout 4", "B.ObjectChanges null", "B.Destroyed",
                                   "L.Destroyed"}));
    EXPECT_EQ(Handler().GetFocussedObject(), nullptr);
    EXPECT_EQ(Handler().GetHighlightedObject(), nullptr);
    // Both the child list and the draw-order list of the panel must lose A.
    EXPECT_EQ(pkPanel->GetNumberOfChildren(), 0u);
    EXPECT_EQ(pkPanel->GetDrawOrderList().GetQuantity(), 0u);
}

TEST_F(ObjectTest, ReplacingTheLayouterDeletesTheOldOneAndMovingItTakesItFromTheOtherObject)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20);
    RecObject* pkB = new RecObject("B", m_kJournal, m_pkRoot, 40, 10, 20, 20);
    RecLayouter* pkFirst = new RecLayouter("L1", m_kJournal);
    pkA->SetLayouter(pkFirst);
    EXPECT_EQ(pkFirst->GetAssociatedObject(), pkA);

    // Handing A's layouter to B detaches it from A without deleting it, since no "Destroyed" entry
    // is expected here.
    pkB->SetLayouter(pkFirst);
    EXPECT_EQ(pkA->GetLayouter(), nullptr);
    EXPECT_EQ(pkB->GetLayouter(), pkFirst);
    EXPECT_EQ(pkFirst->GetAssociatedObject(), pkB);

    m_kJournal.clear();
    pkB->SetLayouter(new RecLayouter("L2", m_kJournal));
    // The new layouter is initialised before the old one is destroyed.
    EXPECT_EQ(m_kJournal, Journal({"L2.InitLayouter 4", "L1.Destroyed"}));

    m_kJournal.clear();
    // Clearing the association from the layouter side also clears B's pointer and deletes the
    // layouter.
    pkB->GetLayouter()->SetAssociatedObject(nullptr);
    EXPECT_EQ(pkB->GetLayouter(), nullptr);
    EXPECT_EQ(m_kJournal, Journal({"L2.Destroyed"}));
}

// Notes every value it is told of.
class ValueRecorder : public CGUIObserver
{
public:
    explicit ValueRecorder(Journal& rkJournal) : m_rkJournal(rkJournal) {}
    // The value is printed as an int and the object's ID is cast to int, so an ID of 5 reads "#5".
    void OnNotification(const CGUIValue& kValue, const CGUIObject* pkObject, Vok_UInt uiX, Vok_UInt uiY) override
    {
        m_rkJournal.push_back("Value " + std::to_string(kValue.ToInt()) + " from #" +
                              std::to_string(static_cast<int>(pkObject->GetID())) + " at " + std::to_string(uiX) +
                              "," + std::to_string(uiY));
    }

private:
    Journal& m_rkJournal;
};

TEST_F(ObjectTest, ValueObserversAreTheConnectorsObserversAndHearEveryShownValue)
{
    // The explicit handle 5 is what the journal strings show after "#".
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 20, 20, static_cast<ObjectHandle_t>(5));
    ValueRecorder kObserver(m_kJournal);

    // Without a connector nothing is told and none is made.
    pkA->NotifyValueObservers(CGUIValue(1), 0, 0);
    // Removing an observer that was never added must neither fail nor create a connector.
    pkA->RemoveValueObserver(&kObserver);
    EXPECT_FALSE(pkA->DataPoolConnectorExists());

    m_kJournal.clear();
    // Adding the first observer is what creates the connector.
    pkA->AddValueObserver(&kObserver);
    EXPECT_TRUE(pkA->DataPoolConnectorExists());
    // The qualified call reaches the base SetValue. It returns false, yet observers still hear the
    // value with coordinates 0,0.
    EXPECT_FALSE(pkA->CGUIObject::SetValue(CGUIValue(7)));
    pkA->NotifyValueObservers(CGUIValue(8), 3, 4);
    EXPECT_EQ(m_kJournal, Journal({"Value 7 from #5 at 0,0", "Value 8 from #5 at 3,4"}));

    m_kJournal.clear();
    pkA->RemoveValueObserver(&kObserver);
    pkA->NotifyValueObservers(CGUIValue(9), 0, 0);
    EXPECT_TRUE(m_kJournal.empty());

    // An observer still registered outlives the object without harm.
    pkA->AddValueObserver(&kObserver);
    // The object is deleted with kObserver still registered, while kObserver lives on the stack
    // until the end of the test.
    delete pkA;
}

TEST_F(ObjectTest, SnapshotDrawsTheObjectAloneIntoItsPlaneAndThenStandsInForIt)
{
    RecComposite* pkPanel = new RecComposite("P", m_kJournal, m_pkRoot, 50, 50, 300, 300);
    RecObject* pkA = new RecObject("A", m_kJournal, pkPanel, 100, 100, 40, 30);
    Settle();
    zvtest::LogCapture kLog;

    // After the snapshot, A has a bitmap plane and only A drew into it. Parent, relative position
    // and absolute position at 50+100=150 are all unchanged, and the render target is back to 0.
    pkA->CreateSnapshot(0xFF102030u);
    EXPECT_NE(pkA->GetBitmapID(), 0u);
    EXPECT_EQ(m_kJournal, Journal({"A.Draw alpha 255"})) << "the object alone, not its parent";
    EXPECT_EQ(pkA->GetParent(), pkPanel);
    EXPECT_EQ(pkA->GetRelXPos(), 100.0f);
    EXPECT_EQ(pkA->GetAbsXPos(), 150.0f) << "the drawn geometry is back at the object's place";
    EXPECT_EQ(m_pkGfx->GetUsedRenderBitmapID(), 0u) << "drawing goes to the screen again";

    const GUIBitmapPlaneID_t uiPlane = pkA->GetBitmapID();
    // Enabling snapshot drawing keeps the existing plane ID rather than making a new one.
    pkA->EnableSnapshotDrawing();
    EXPECT_EQ(pkA->GetBitmapID(), uiPlane) << "the plane that exists is used";
    m_kJournal.clear();
    m_pkGfx->InvalidateRect(CGUIRect(0, 0, 800, 480));
    m_pkGfx->RedrawGUI();
    // In a full redraw, A's Draw is missing between the panel's Draw and PostDraw, because its
    // plane is drawn in its place.
    EXPECT_EQ(m_kJournal, Journal({"P.Draw alpha 255", "P.PostDraw alpha 255"})) << "the plane is drawn instead";

    // Disabling resets the bitmap ID to 0 and turns snapshot drawing off.
    pkA->DisableSnapshotDrawing(true);
    EXPECT_EQ(pkA->GetBitmapID(), 0u);
    EXPECT_FALSE(pkA->IsDrawingSnapshot());
}

TEST_F(ObjectTest, RenderingAHiddenObjectShowsItOnlyForTheRendering)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 10, 10, 40, 30);
    ASSERT_TRUE(pkA->CreateBitmapPlane());
    // A second call on the same object returns false.
    EXPECT_FALSE(pkA->CreateBitmapPlane()) << "one plane per object";
    pkA->SetInvisible(true);
    Settle();
    // The object is rendered at 5,5 into its own plane while hidden. It draws once at full alpha,
    // and afterwards it is still invisible and still at x=10.
    pkA->RenderToBitmap(pkA->GetBitmapID(), 5, 5);
    EXPECT_EQ(m_kJournal, Journal({"A.Draw alpha 255"}));
    EXPECT_TRUE(pkA->IsInvisible());
    EXPECT_EQ(pkA->GetRelXPos(), 10.0f);
}

// ---------------------------------------------------------------------------
// Stream record

using zvtest::XmlTextWriter;

class ObjectRecordTest : public ObjectTreeTest
{
protected:
    // A template, so both CGUIObject and CGUICompositeObject can be read. ReadXmlText runs the
    // lambda while the given text serves as the stream.
    template <typename T>
    void Read(const std::string& kText, T& rkObject)
    {
        zvtest::ReadXmlText(kText, [&rkObject] { rkObject.ReadFromStream(); });
    }

    // The common record from "XPos" to "Disabled".
    static void Geometry(zvtest::XmlStreamBuilder& rkXml)
    {
        // These values are what ExpectRead checks: x 1.5, width 30, height 40, ID 7 and grayed
        // out.
        rkXml.Float("XPos", 1.5f).Float("YPos", 2.0f).Float("Width", 30.0f).Float("Height", 40.0f);
        rkXml.Int("ObjectID", 7).Bool("Focussable", false).Bool("Invisible", false);
        rkXml.Bool("GrayedOut", true).Bool("Disabled", false);
    }
    static void Neighbors(zvtest::XmlStreamBuilder& rkXml)
    {
        // Right 11 and bottom 14 are checked by ExpectRead. Left and top only have to be read past
        // in the right order.
        rkXml.Bool("OverriddenNeighbors", true).Int("NeighborRight", 11).Int("NeighborLeft", 12);
        rkXml.Int("NeighborTop", 13).Int("NeighborBottom", 14);
    }
    // Takes the builder base type so both the XML and the binary builders can use it. These are
    // the tags and zero class IDs the writer produced for an object with no behaviour and no
    // layouter in the write test.
    static void EmptyMembers(zvtest::StreamBuilder& rkXml)
    {
        rkXml.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
        rkXml.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    }

    static void ExpectRead(const CGUIObject& rkObject, unsigned char ubAlpha, bool bClickThrough)
    {
        EXPECT_EQ(rkObject.GetRelXPos(), 1.5f);
        // The object has no parent, so its absolute x equals the relative 1.5 read from the
        // record.
        EXPECT_EQ(rkObject.GetAbsXPos(), 1.5f) << "the drawn copy takes the value too";
        EXPECT_EQ(rkObject.GetWidth(), 30.0f);
        EXPECT_EQ(rkObject.GetHeight(), 40.0f);
        EXPECT_EQ(rkObject.GetID(), static_cast<ObjectHandle_t>(7));
        EXPECT_TRUE(rkObject.IsGrayedOut());
        EXPECT_EQ(rkObject.GetNeighborRightID(), static_cast<ObjectHandle_t>(11));
        EXPECT_EQ(rkObject.GetNeighborBottomID(), static_cast<ObjectHandle_t>(14));
        EXPECT_EQ(rkObject.GetAlpha(), ubAlpha);
        EXPECT_EQ(rkObject.IsClickThrough(), bClickThrough);
    }

    // Captures log output for the whole test, so tests can count "ERROR: " lines or print them on
    // failure.
    zvtest::LogCapture m_kLog;
};

TEST_F(ObjectRecordTest, RecordIsWrittenInItsFieldOrder)
{
    CGUIObject kObject(nullptr, 1, 2, 3, 4, static_cast<ObjectHandle_t>(5));
    kObject.SetAlpha(200);
    kObject.SetNeighborBottomID(static_cast<ObjectHandle_t>(9));
    // The writer is constructed before WriteToStream and is the only place its text is read from.
    XmlTextWriter kWriter;
    kObject.WriteToStream(true);

    zvtest::XmlStreamBuilder kExpected;
    // The element tag and the record tag are both "GUIObject", so the expected text opens with two
    // of them and closes with two.
    kExpected.CommentTag("GUIObject").Int("ControlClassID", -22).ClassVersion(6).CommentTag("GUIObject");
    kExpected.Float("XPos", 1).Float("YPos", 2).Float("Width", 3).Float("Height", 4).Int("ObjectID", 5);
    kExpected.Bool("Focussable", true).Bool("Invisible", false).Bool("GrayedOut", false).Bool("Disabled", false);
    // In version 6, Alpha follows ClickThrough and precedes the neighbour block.
    // OverriddenNeighbors is expected to be true once the bottom neighbour has been set to 9.
    kExpected.Bool("ClickThrough", false).UByte("Alpha", 200).Bool("OverriddenNeighbors", true);
    kExpected.Int("NeighborRight", 0).Int("NeighborLeft", 0).Int("NeighborTop", 0).Int("NeighborBottom", 9);
    EmptyMembers(kExpected);
    kExpected.CommentTag("/GUIObject").CommentTag("/GUIObject");
    EXPECT_EQ(kWriter.Text(), kExpected.Text());
}

TEST_F(ObjectRecordTest, EachClassVersionIsReadInItsOwnLayout)
{
    struct Case
    {
        int iVersion;
        unsigned char ubAlpha;
        bool bClickThrough;
    };
    // Version 1 has no Alpha, so 255 is expected, and no ClickThrough, so false. From version 2
    // on, Alpha is 90, and from version 3 on, ClickThrough is true.
    const Case akCases[] = {{1, 255, false}, {2, 90, false}, {3, 90, true}, {4, 90, true}, {5, 90, true}, {6, 90, true}};
    for (const Case& rkCase : akCases)
    {
        const int v = rkCase.iVersion;
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(v);
        // Only versions 4 to 6 wrap the record in its own GUIObject tag.
        if (v >= 4)
        {
            kXml.CommentTag("GUIObject");
        }
        Geometry(kXml);
        if (v >= 3)
        {
            kXml.Bool("ClickThrough", true);
        }
        // Version 6 puts Alpha as a byte before the neighbours. Version 5 puts the byte after
        // them, and versions 2 to 4 put an int Alpha after them.
        if (v == 6)
        {
            kXml.UByte("Alpha", 90);
            Neighbors(kXml);
        }
        else
        {
            Neighbors(kXml);
            if (v == 5)
            {
                kXml.UByte("Alpha", 90);
            }
            else if (v >= 2)
            {
                kXml.Int("Alpha", 90);
            }
        }
        EmptyMembers(kXml);
        if (v >= 4)
        {
            kXml.CommentTag("/GUIObject");
        }
        // A fresh object for each version, so no value can be carried over from the previous case.
        CGUIObject kObject;
        Read(kXml.Text(), kObject);
        // The trace is opened after reading, so it labels the expectations for this version.
        SCOPED_TRACE("version " + std::to_string(v));
        ExpectRead(kObject, rkCase.ubAlpha, rkCase.bClickThrough);
    }
    // Checked once after the loop, covering the reads of all six versions.
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

TEST_F(ObjectRecordTest, PositionsAndSizesThatAreNoFiniteNumbersAreReadAsZero)
{
    zvtest::BinaryStreamBuilder kBin;
    kBin.ClassVersion(6);
    kBin.Float("XPos", std::numeric_limits<float>::quiet_NaN()).Float("YPos", 2.0f);
    kBin.Float("Width", std::numeric_limits<float>::infinity()).Float("Height", -std::numeric_limits<float>::infinity());
    kBin.Int("ObjectID", 7).Bool("Focussable", true).Bool("Invisible", false).Bool("GrayedOut", false);
    kBin.Bool("Disabled", false).Bool("ClickThrough", false).UByte("Alpha", 255);
    // False, so no neighbour IDs follow and the builder writes none.
    kBin.Bool("OverriddenNeighbors", false);
    EmptyMembers(kBin);
    std::vector<uint8_t> aBytes = kBin.Bytes();
    // The binary reader reads from this in-memory file. It must still be alive until
    // ResetStreamingFile below.
    Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
    CGUIStreamReaderBinary kReader;
    kReader.SetStreamingFile(&kFile);
    // Starts at 5,5,5,5 so that zeros in the result can only come from reading.
    CGUIObject kObject(nullptr, 5, 5, 5, 5);
    kObject.ReadFromStream();
    kReader.ResetStreamingFile();

    // NaN x, infinite width and negative-infinite height all become 0, while y=2 is kept.
    EXPECT_EQ(Text(kObject.GetRelRect()), "0 2 0 0");
    EXPECT_EQ(Text(kObject.GetAbsRect()), "0 2 0 0") << "the drawn copy too";
}

TEST_F(ObjectRecordTest, VersionAboveTheCurrentOneIsRefused)
{
    zvtest::XmlStreamBuilder kXml;
    // The class version 7 is one above the 6 the writer uses, and reading it throws.
    kXml.ClassVersion(7).CommentTag("GUIObject");
    Geometry(kXml);
    CGUIObject kObject;
    EXPECT_THROW(Read(kXml.Text(), kObject), CGUIStreamingException);
}


TEST_F(ObjectRecordTest, CompositeRecordCarriesItsChildrenInChildOrderAndReadingReplacesThem)
{
    CGUICompositeObject kOriginal(nullptr, 5, 6, 300, 200, static_cast<ObjectHandle_t>(1));
    new CGUIObject(&kOriginal, 10, 0, 20, 20, static_cast<ObjectHandle_t>(2));
    CGUICompositeObject* pkInner = new CGUICompositeObject(&kOriginal, 50, 0, 100, 100, static_cast<ObjectHandle_t>(3));
    // Child 4 sits inside composite 3, so the record nests one composite within another.
    new CGUIObject(pkInner, 1, 1, 5, 5, static_cast<ObjectHandle_t>(4));
    std::string kText;
    {
        XmlTextWriter kWriter;
        kOriginal.WriteToStream(true);
        kText = kWriter.Text();
    }
    // find returning 0 means the text starts with exactly this: the composite's own version 1
    // followed by the object record's version 6.
    EXPECT_EQ(kText.find("<GUICompositeObject>\n<ControlClassID>-21</ControlClassID>\n<ClassVersion>1</ClassVersion>\n"
                         "<ClassVersion>6</ClassVersion>"),
              0u)
        << kText;

    CGUIFactoryManager::CreateInstance();
    // The children are rebuilt from their class IDs, which needs the factory manager with the
    // standard factory added.
    CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
    // The record begins behind the element tag and the class ID, which the
    // factory manager reads.
    const std::string kPrefix = "<GUICompositeObject>\n<ControlClassID>-21</ControlClassID>\n";
    CGUICompositeObject kRead;
    // A child that is not in the record. Reading must replace it, not add to it.
    new CGUIObject(&kRead, 0, 0, 1, 1, static_cast<ObjectHandle_t>(99));
    Read(kText.substr(kPrefix.size()), kRead);

    EXPECT_EQ(kRead.GetID(), static_cast<ObjectHandle_t>(1));
    ASSERT_EQ(kRead.GetNumberOfChildren(), 2u) << m_kLog.All();
    EXPECT_EQ(kRead.GetChild(0)->GetID(), static_cast<ObjectHandle_t>(2));
    EXPECT_EQ(kRead.GetChild(1)->GetID(), static_cast<ObjectHandle_t>(3));
    ASSERT_TRUE(kRead.GetChild(1)->IsCompositeObject());
    CGUICompositeObject* pkReadInner = static_cast<CGUICompositeObject*>(kRead.GetChild(1));
    ASSERT_EQ(pkReadInner->GetNumberOfChildren(), 1u);
    // The grandchild keeps its x of 1 and is parented to the newly made inner composite.
    EXPECT_EQ(pkReadInner->GetChild(0)->GetRelXPos(), 1.0f);
    EXPECT_EQ(pkReadInner->GetChild(0)->GetParent(), pkReadInner);
    EXPECT_EQ(kRead.GetObjectByID(static_cast<ObjectHandle_t>(99), false), nullptr) << "the old child is gone";
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    // Deletes the singleton created above.
    CGUIFactoryManager::DeleteInstance();
}

TEST_F(ObjectRecordTest, CompositeWithoutChildrenStillConsumesItsClosingTag)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(1).ClassVersion(6).CommentTag("GUIObject");
    Geometry(kXml);
    kXml.Bool("ClickThrough", false).UByte("Alpha", 90);
    Neighbors(kXml);
    EmptyMembers(kXml);
    // The child count is 0, so no child records follow. The value written after the closing tag is
    // read back to prove the reader stopped right past it.
    kXml.CommentTag("/GUIObject").CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
    kXml.Int("After", 77);

    // Created for the composite's read, though no factory is added, since no child has to be
    // built.
    CGUIFactoryManager::CreateInstance();
    std::vector<unsigned char> aBytes(kXml.Text().begin(), kXml.Text().end());
    Vok_ROMFile kFile(aBytes.data(), static_cast<Vok_UInt>(aBytes.size()));
    CGUIStreamReaderXML kReader;
    kReader.SetStreamingFile(&kFile);
    CGUICompositeObject kRead;
    kRead.ReadFromStream();
    // Reading 77 here shows ReadFromStream consumed the closing Children tag and nothing beyond
    // it.
    EXPECT_EQ(kReader.ReadInt("After"), 77);
    kReader.ResetStreamingFile();
    ExpectRead(kRead, 90, false);
    EXPECT_EQ(kRead.GetNumberOfChildren(), 0u);
    CGUIFactoryManager::DeleteInstance();
}

} // namespace
