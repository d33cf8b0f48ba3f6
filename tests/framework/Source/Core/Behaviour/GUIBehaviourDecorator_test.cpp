// Who owns a behaviour decorator: the object it is bound to releases it, and a
// decorator bound to nothing deletes itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "../Control/ObjectTreeFixture.h"

using namespace kerneltest;

namespace
{

// Fixture with two 10 by 10 recording objects side by side under the root: A at x 0 and B at x 20,
// so a point such as 25,5 lies only in B.
class DecoratorTest : public ObjectTreeTest
{
protected:
    void SetUp() override
    {
        ObjectTreeTest::SetUp();
        m_pkA = new RecObject("A", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        m_pkB = new RecObject("B", m_kJournal, m_pkRoot, 20, 0, 10, 10);
    }

    RecObject* m_pkA = nullptr;
    RecObject* m_pkB = nullptr;
};

TEST_F(DecoratorTest, ReleasingOrReplacingAnObjectsBehaviourDeletesIt)
{
    // Passing an object to the constructor binds the decorator to it both ways.
    RecBehaviour* pkFirst = new RecBehaviour("D1", m_kJournal, m_pkA);
    EXPECT_EQ(m_pkA->GetBehaviour(), pkFirst);
    EXPECT_EQ(pkFirst->GetAssociatedObject(), m_pkA);

    m_kJournal.clear();
    RecBehaviour* pkSecond = new RecBehaviour("D2", m_kJournal);
    m_pkA->SetBehaviour(pkSecond);
    // Replacing a behaviour tells the old one it has no object and deletes it, and only then tells
    // the new one of its object.
    EXPECT_EQ(m_kJournal, Journal({"D1.ObjectChanges null", "D1.Destroyed", "D2.ObjectChanges object"}));
    EXPECT_EQ(m_pkA->GetBehaviour(), pkSecond);

    m_kJournal.clear();
    // Binding the decorator that is already bound produces no calls at all.
    m_pkA->SetBehaviour(pkSecond);
    EXPECT_TRUE(m_kJournal.empty()) << "setting the same decorator again changes nothing";
    // Setting null releases the current decorator and deletes it.
    m_pkA->SetBehaviour(nullptr);
    EXPECT_EQ(m_kJournal, Journal({"D2.ObjectChanges null", "D2.Destroyed"}));
    EXPECT_EQ(m_pkA->GetBehaviour(), nullptr);
}

TEST_F(DecoratorTest, BindingToASecondObjectMovesTheDecoratorWithoutDeletingIt)
{
    RecBehaviour* pkDecorator = new RecBehaviour("D", m_kJournal, m_pkA);
    m_kJournal.clear();
    // Binding to B takes the decorator from A. It is told only of its new object and is not
    // deleted.
    m_pkB->SetBehaviour(pkDecorator);
    EXPECT_EQ(m_pkA->GetBehaviour(), nullptr);
    EXPECT_EQ(m_pkB->GetBehaviour(), pkDecorator);
    EXPECT_EQ(pkDecorator->GetAssociatedObject(), m_pkB);
    EXPECT_EQ(m_kJournal, Journal({"D.ObjectChanges object"}));

    // The event dispatch now offers B's events to it.
    m_pkRoot->UpdateInvalidation();
    m_kJournal.clear();
    // The press and release at 25,5 fall inside B.
    Down(25, 5);
    Up(25, 5);
    // The decorator's entry must come right before B's own, so the decorator is offered the event
    // first.
    const Journal::const_iterator kAt = std::find(m_kJournal.begin(), m_kJournal.end(), "D.ButtonDown 25,5");
    ASSERT_NE(kAt, m_kJournal.end());
    EXPECT_EQ(*(kAt + 1), "B.ButtonDown 25,5");
}

TEST_F(DecoratorTest, DeletingTheDecoratorLeavesItsObjectWithoutBehaviour)
{
    RecBehaviour* pkDecorator = new RecBehaviour("D", m_kJournal, m_pkA);
    // Deleting the decorator unbinds it from A. Deleting A afterwards then reaches no behaviour.
    delete pkDecorator;
    EXPECT_EQ(m_pkA->GetBehaviour(), nullptr);
    m_kJournal.clear();
    delete m_pkA;
    EXPECT_EQ(m_kJournal, Journal({"A.Destroyed"}));
}

TEST_F(DecoratorTest, UnboundDecoratorLivesUntilItIsBoundAndReleased)
{
    RecBehaviour* pkDecorator = new RecBehaviour("D", m_kJournal);
    // Made without an object, so it stays unbound and is not deleted.
    EXPECT_EQ(pkDecorator->GetAssociatedObject(), nullptr);
    m_pkA->SetBehaviour(pkDecorator);
    m_kJournal.clear();
    delete m_pkA;
    // A's destructor entry comes first. Only after it is the bound decorator told of the deletion,
    // released and deleted.
    EXPECT_EQ(m_kJournal, Journal({"A.Destroyed", "D.OnDelete", "D.ObjectChanges null", "D.Destroyed"}));
}

TEST_F(DecoratorTest, BaseCloneIsAFreshDecoratorThatHandlesNothing)
{
    RecBehaviour* pkDecorator = new RecBehaviour("D", m_kJournal, m_pkA);
    pkDecorator->SetXMLTag("GUIRecBehaviour");
    // The qualified call runs the base Clone: the result is a plain decorator, not a RecBehaviour,
    // with an empty XML tag.
    CGUIBehaviourDecorator* pkClone = pkDecorator->CGUIBehaviourDecorator::Clone();
    ASSERT_NE(pkClone, nullptr);
    EXPECT_EQ(dynamic_cast<RecBehaviour*>(pkClone), nullptr);
    EXPECT_EQ(pkClone->GetXMLTag().GetLength(), 0u);
    EXPECT_FALSE(pkClone->IsCompositeBehaviour());
    EXPECT_FALSE(pkClone->DoClick(1, 1));
    EXPECT_FALSE(pkClone->DoKeyDown(GK_A, 0));
    // Binding the clone to B gives B ownership of it, and setting null then deletes it.
    m_pkB->SetBehaviour(pkClone);
    EXPECT_EQ(m_pkA->GetBehaviour(), pkDecorator) << "the original stays where it is";
    m_pkB->SetBehaviour(nullptr);
}

} // namespace
