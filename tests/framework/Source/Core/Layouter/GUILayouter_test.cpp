// The layouter base: binding at construction and through the object, and
// the release that deletes it.
#include <gtest/gtest.h>

#include "GUILayouter.h"
#include "../Control/ObjectTreeFixture.h"

using namespace kerneltest;

namespace
{

// Counts its initialisations and notes its destruction.
class CountingLayouter : public CGUILayouter
{
public:
    // The base constructor receives the object, so binding happens during construction. The flag
    // is a reference to a local of the test, and that local must outlive the layouter.
    CountingLayouter(CGUIObject* pkObject, bool& rbDestroyed) : CGUILayouter(pkObject), m_rbDestroyed(rbDestroyed) {}
    ~CountingLayouter() override { m_rbDestroyed = true; }
    bool IsDependentOnParentSize() override { return true; }
    void DoLayout(const eMovedEdges_t) override {}
    // Only calls of this override are counted. The tests read the count to tell whether a binding
    // ran the initialisation.
    void InitLayouter(const eMovedEdges_t) override { ++m_iInits; }

    bool& m_rbDestroyed;
    int m_iInits = 0;
};

class LayouterTest : public ObjectTreeTest
{
};

TEST_F(LayouterTest, LayouterMadeWithAnObjectIsThatObjectsLayouter)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 0, 0, 10, 10);
    bool bDestroyed = false;
    CountingLayouter* pkLayouter = new CountingLayouter(pkA, bDestroyed);
    // Constructing with an object binds both ways: the object returns the layouter, and the
    // layouter returns the object.
    EXPECT_EQ(pkA->GetLayouter(), pkLayouter);
    EXPECT_EQ(pkLayouter->GetAssociatedObject(), pkA);
    EXPECT_FALSE(pkLayouter->IsGroupLayouter());
    pkLayouter->SetAssociatedObject(pkA);
    EXPECT_EQ(pkLayouter->m_iInits, 0) << "binding to the same object again does nothing";

    // Deleting the object also destroys its layouter, which sets the flag.
    delete pkA;
    EXPECT_TRUE(bDestroyed) << "the object owns its layouter";
}

TEST_F(LayouterTest, DeletingALayouterDetachesItFromItsObject)
{
    RecObject* pkA = new RecObject("A", m_kJournal, m_pkRoot, 0, 0, 10, 10);
    bool bDestroyed = false;
    CountingLayouter* pkLayouter = new CountingLayouter(nullptr, bDestroyed);
    // Binding from the object's side runs the initialisation once, as the count below checks.
    pkA->SetLayouter(pkLayouter);
    EXPECT_EQ(pkLayouter->m_iInits, 1);
    delete pkLayouter;
    EXPECT_EQ(pkA->GetLayouter(), nullptr);
    // This size change comes after the layouter is deleted, so it must find no layouter left to
    // run.
    pkA->SetWidth(20);
}

} // namespace
