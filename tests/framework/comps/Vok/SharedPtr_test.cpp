#include <gtest/gtest.h>

#include <string>

#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "SharedPtr.h"
#include "Vok_TList_doubleLinked.h"

namespace
{
struct Counted : public NSmartPtr::RefCounted
{
    static int s_iDeleted;
    explicit Counted(int iId = 0) : iId(iId) {}
    ~Counted() override { ++s_iDeleted; }
    int iId;
};
int Counted::s_iDeleted = 0;

struct Derived : public Counted
{
};

typedef NSmartPtr::SharedPtr<Counted> CountedPtr;

bool IdBefore(CountedPtr a, CountedPtr b)
{
    return a->iId < b->iId;
}

// Creates the log with its console output and removes it again.
class SharedPtrLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUITrace::CreateInstance();
        CGUIComponentManager::GetInstance().GetTrace().CreateStdOutTrace();
    }
    void TearDown() override { CGUITrace::DeleteInstance(); }
};
} // namespace

TEST(SharedPtr, TheLastHolderDeletesTheObjectOnce)
{
    const int iBefore = Counted::s_iDeleted;
    {
        CountedPtr a(new Counted);
        {
            CountedPtr b(a);
            CountedPtr c;
            c = b;
            EXPECT_EQ(c.RawPtr(), a.RawPtr());
        }
        EXPECT_EQ(Counted::s_iDeleted, iBefore);
        EXPECT_EQ(a->iId, 0);
    }
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 1);
}

TEST(SharedPtr, AssigningTheHeldObjectAgainKeepsIt)
{
    const int iBefore = Counted::s_iDeleted;
    CountedPtr a(new Counted(4));
    CountedPtr& rSelf = a;
    a = rSelf;
    a = a.RawPtr();
    a.Assign(a.RawPtr());
    EXPECT_EQ(Counted::s_iDeleted, iBefore);
    EXPECT_EQ(a->iId, 4);
    a = static_cast<Counted*>(nullptr);
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 1);
    EXPECT_TRUE(!a);
}

TEST(SharedPtr, ReassigningReleasesTheOldObject)
{
    const int iBefore = Counted::s_iDeleted;
    CountedPtr a(new Counted(1));
    a = new Derived; // from a pointer to a derived class
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 1);
    CountedPtr b(new Counted(2));
    a = b;
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 2);
    EXPECT_EQ(a->iId, 2);
    EXPECT_EQ((*a).iId, 2);
}

TEST(SharedPtr, NullPointer)
{
    CountedPtr a;
    CountedPtr b(nullptr);
    EXPECT_TRUE(!a);
    EXPECT_FALSE(static_cast<bool>(b));
    EXPECT_EQ(b.RawPtr(), nullptr);
    CountedPtr c(b);
    EXPECT_TRUE(!c);
}

// Lists compare shared pointers by the object they hold: two different
// objects are never equal, whatever their truth values.
TEST(SharedPtr, ListsFindSharedPointersByIdentity)
{
    const int iBefore = Counted::s_iDeleted;
    {
        CountedPtr a(new Counted(1));
        CountedPtr b(new Counted(2));
        EXPECT_FALSE(a == b);
        EXPECT_TRUE(a != b);
        EXPECT_TRUE(a == CountedPtr(a));

        Vok_TListDoubleLinked<CountedPtr> kList;
        kList.AddAtEnd(a);
        EXPECT_FALSE(kList.Contains(b));
        EXPECT_TRUE(kList.AddUniqueAtEnd(b));
        EXPECT_TRUE(kList.Remove(b));
        ASSERT_EQ(kList.GetQuantity(), 1u);
        EXPECT_EQ((*kList.GetBegin()).RawPtr(), a.RawPtr());
    }
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 2);
}

// A list holds a reference per node; sorting (comparisons take copies) leaves
// the counts as they were.
TEST(SharedPtr, ListNodesHoldReferences)
{
    const int iBefore = Counted::s_iDeleted;
    Vok_TListDoubleLinked<CountedPtr> kList;
    for (int iId : {3, 1, 2})
    {
        kList.AddAtEnd(CountedPtr(new Counted(iId)));
    }
    EXPECT_EQ(Counted::s_iDeleted, iBefore);
    EXPECT_TRUE(kList.Sort(false, IdBefore));
    EXPECT_TRUE(kList.Sort(true, IdBefore));
    EXPECT_EQ(Counted::s_iDeleted, iBefore);
    EXPECT_EQ((*kList.GetBegin())->iId, 1);

    CountedPtr kFront;
    EXPECT_TRUE(kList.RemoveFront(kFront));
    EXPECT_EQ(Counted::s_iDeleted, iBefore); // kFront still holds it
    kFront = static_cast<Counted*>(nullptr);
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 1);
    kList.RemoveAll();
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 3);
}

TEST_F(SharedPtrLog, DeletingACountedObjectWarnsOnce)
{
    Counted* pObject = new Counted;
    pObject->AddRef(); // a holder that never lets go
    ::testing::internal::CaptureStdout();
    delete pObject;
    const std::string kOut = ::testing::internal::GetCapturedStdout();
    const std::string kLine = "WARNING: RefCounted::~RefCounted: reference count not 0.";
    ASSERT_NE(kOut.find(kLine), std::string::npos) << kOut;
    EXPECT_EQ(kOut.find(kLine, kOut.find(kLine) + 1), std::string::npos) << kOut;
}

TEST_F(SharedPtrLog, AnObjectNeverSharedIsDeletedSilently)
{
    ::testing::internal::CaptureStdout();
    delete new Counted;
    CountedPtr a(new Counted); // released to 0 by its last holder
    a = static_cast<Counted*>(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

// A copy of a shared object is a new object that nobody holds yet: deleting it
// is silent. Assigning one object to another keeps each one's own holders.
TEST_F(SharedPtrLog, CopiesAndAssignmentsKeepTheirOwnCount)
{
    const int iBefore = Counted::s_iDeleted;
    CountedPtr a(new Counted(5));
    CountedPtr a2(a);
    CountedPtr b(new Counted(6));
    ::testing::internal::CaptureStdout();
    Counted* pCopy = new Counted(*a);
    EXPECT_EQ(pCopy->iId, 5);
    delete pCopy;
    *b = *a;
    EXPECT_EQ(b->iId, 5);
    b = static_cast<Counted*>(nullptr); // its one holder lets go
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 2);
    a = static_cast<Counted*>(nullptr);
    a2 = static_cast<Counted*>(nullptr);
    EXPECT_EQ(Counted::s_iDeleted, iBefore + 3);
}
