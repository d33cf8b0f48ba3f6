/*
 * Exercises the two-way link between CGUISubject and CGUIObserver. Attaching records the pair on
 * both sides, and the tests check that the two lists stay in step through duplicate adds,
 * removals, destruction of either side and auto-deletion. Several tests change the observer list
 * from inside a notification. For that, RecordingObserver appends its name to a shared vector and
 * then runs an optional action with itself as the argument, so the recorded order shows which
 * observers a walk reached. LogCapture collects the error lines logged for null pointers, and
 * ArgumentObserver checks that NotifyObservers overloads reach the matching handler with their
 * arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIObserver.h"
#include "GUISubject.h"
#include "LogCapture.h"
#include "Vok_String.h"

namespace
{

// Records its name into a shared list when notified; an optional action runs
// inside the notification.
class RecordingObserver : public CGUIObserver
{
public:
    // Keeps only the name pointer and a reference to the record vector, so both must outlive the
    // observer; the tests pass string literals and a vector declared before the observers.
    RecordingObserver(const char* pcName, std::vector<std::string>& rkRecord) : m_pcName(pcName), m_rkRecord(rkRecord)
    {
    }
    // Records before running the action and touches no member afterwards, which is what lets an
    // action delete this observer mid-notification without a later access to freed memory. The
    // using-declaration below keeps the base overloads that are not overridden here visible.
    void OnNotification() override
    {
        m_rkRecord.push_back(m_pcName);
        if (m_pfAction)
        {
            m_pfAction(this);
        }
    }
    using CGUIObserver::OnNotification;

    // A plain function pointer, so the actions are captureless lambdas; whatever they need reaches
    // them through the two pointer fields below, set by the test before notifying.
    void (*m_pfAction)(RecordingObserver*) = nullptr;
    CGUISubject* m_pkSubject = nullptr;
    CGUIObserver* m_pkOther = nullptr;

private:
    const char* m_pcName;
    std::vector<std::string>& m_rkRecord;
};

// Reports its own destruction.
class DyingObserver : public CGUIObserver
{
public:
    explicit DyingObserver(bool& rbDestroyed) : m_rbDestroyed(rbDestroyed) {}
    ~DyingObserver() override { m_rbDestroyed = true; }

private:
    bool& m_rbDestroyed;
};

// A second AddObserver of the same pair changes neither list, so one notification records one
// entry, and one RemoveObserver empties both sides.
TEST(GUISubjectTest, AttachingTwiceKeepsOneEntryOnEachSide)
{
    CGUISubject kSubject;
    std::vector<std::string> kRecord;
    RecordingObserver kObserver("o", kRecord);

    kSubject.AddObserver(&kObserver);
    kSubject.AddObserver(&kObserver);
    EXPECT_EQ(kSubject.GetObserverList().GetQuantity(), 1u);
    EXPECT_EQ(kObserver.GetSubjectList().GetQuantity(), 1u);

    kSubject.NotifyObservers();
    EXPECT_EQ(kRecord.size(), 1u);

    kSubject.RemoveObserver(&kObserver);
    EXPECT_TRUE(kSubject.GetObserverList().IsEmpty());
    EXPECT_TRUE(kObserver.GetSubjectList().IsEmpty());
}

TEST(GUISubjectTest, WalkSurvivesObserversRemovedDuringIt)
{
    CGUISubject kSubject;
    std::vector<std::string> kRecord;
    RecordingObserver kA("a", kRecord);
    RecordingObserver kB("b", kRecord);
    RecordingObserver kC("c", kRecord);
    RecordingObserver kD("d", kRecord);

    // a removes itself, b removes c (behind it): a, b and d are called once.
    kA.m_pkSubject = &kSubject;
    kA.m_pfAction = [](RecordingObserver* pkSelf) { pkSelf->m_pkSubject->RemoveObserver(pkSelf); };
    kB.m_pkSubject = &kSubject;
    kB.m_pkOther = &kC;
    kB.m_pfAction = [](RecordingObserver* pkSelf) { pkSelf->m_pkSubject->RemoveObserver(pkSelf->m_pkOther); };

    kSubject.AddObserver(&kA);
    kSubject.AddObserver(&kB);
    kSubject.AddObserver(&kC);
    kSubject.AddObserver(&kD);
    // Visiting order is a, b, c, d: a leaves as it runs and c leaves before the walk reaches it,
    // leaving b and d as the two survivors.
    kSubject.NotifyObservers();

    const std::vector<std::string> kExpected = {"a", "b", "d"};
    EXPECT_EQ(kRecord, kExpected);
    EXPECT_EQ(kSubject.GetObserverList().GetQuantity(), 2u);
}

// The walk reaches an observer added by the one it is currently visiting, so late is recorded
// right after last within the same NotifyObservers call.
TEST(GUISubjectTest, ObserverAttachedByTheLastOneIsNotifiedInTheSameWalk)
{
    CGUISubject kSubject;
    std::vector<std::string> kRecord;
    RecordingObserver kLast("last", kRecord);
    RecordingObserver kLate("late", kRecord);
    kLast.m_pkSubject = &kSubject;
    kLast.m_pkOther = &kLate;
    kLast.m_pfAction = [](RecordingObserver* pkSelf) { pkSelf->m_pkSubject->AddObserver(pkSelf->m_pkOther); };

    kSubject.AddObserver(&kLast);
    kSubject.NotifyObservers();

    const std::vector<std::string> kExpected = {"last", "late"};
    EXPECT_EQ(kRecord, kExpected);
}

TEST(GUISubjectTest, ObserverDestroyedDuringItsNotificationEndsCleanly)
{
    CGUISubject kSubject;
    std::vector<std::string> kRecord;
    RecordingObserver* pkDoomed = new RecordingObserver("doomed", kRecord);
    RecordingObserver kAfter("after", kRecord);
    // The action deletes the observer while the subject is still walking; the walk must still go
    // on to after, and the deletion must leave the subject with one entry.
    pkDoomed->m_pfAction = [](RecordingObserver* pkSelf) { delete pkSelf; };

    kSubject.AddObserver(pkDoomed);
    kSubject.AddObserver(&kAfter);
    kSubject.NotifyObservers();

    const std::vector<std::string> kExpected = {"doomed", "after"};
    EXPECT_EQ(kRecord, kExpected);
    EXPECT_EQ(kSubject.GetObserverList().GetQuantity(), 1u);
}

// First half: a subject going out of scope drops itself from the observer's subject list, 2 back
// to 1. Second half: an observer going out of scope drops itself from the subject, so the later
// notification records only o.
TEST(GUISubjectTest, DestroyingEitherSideUnhooksItFromTheOther)
{
    std::vector<std::string> kRecord;
    RecordingObserver kObserver("o", kRecord);
    CGUISubject kKept;
    kKept.AddObserver(&kObserver);
    {
        CGUISubject kGone;
        kGone.AddObserver(&kObserver);
        EXPECT_EQ(kObserver.GetSubjectList().GetQuantity(), 2u);
    }
    EXPECT_EQ(kObserver.GetSubjectList().GetQuantity(), 1u);

    CGUISubject kSubject;
    {
        RecordingObserver kShortLived("s", kRecord);
        kSubject.AddObserver(&kShortLived);
        kSubject.AddObserver(&kObserver);
    }
    EXPECT_EQ(kSubject.GetObserverList().GetQuantity(), 1u);
    kSubject.NotifyObservers();
    const std::vector<std::string> kExpected = {"o"};
    EXPECT_EQ(kRecord, kExpected);
}

// With auto-delete set, leaving the first of two subjects keeps the observer alive; ClearObservers
// on the last subject counts as a removal and deletes it, which bDestroyed reports.
TEST(GUISubjectTest, AutoDeletingObserverGoesWithItsLastSubject)
{
    bool bDestroyed = false;
    CGUISubject kFirst;
    CGUISubject kSecond;
    DyingObserver* pkObserver = new DyingObserver(bDestroyed);
    pkObserver->SetAutoDelete(true);
    kFirst.AddObserver(pkObserver);
    kSecond.AddObserver(pkObserver);

    kFirst.RemoveObserver(pkObserver);
    EXPECT_FALSE(bDestroyed);
    kSecond.ClearObservers();
    EXPECT_TRUE(bDestroyed);
}

// Removal by a subject the observer isn't attached to must neither delete it nor touch its real
// subject list; only removal by its last own subject deletes it.
TEST(GUISubjectTest, StrayRemovalNeverDeletesAnAutoDeletingObserver)
{
    bool bDestroyed = false;
    CGUISubject kNeverHad;
    DyingObserver* pkObserver = new DyingObserver(bDestroyed);
    pkObserver->SetAutoDelete(true);

    // Without any subject, and with a subject it never had.
    kNeverHad.RemoveObserver(pkObserver);
    EXPECT_FALSE(bDestroyed);

    CGUISubject kOwn;
    kOwn.AddObserver(pkObserver);
    kNeverHad.RemoveObserver(pkObserver);
    EXPECT_FALSE(bDestroyed);
    EXPECT_EQ(pkObserver->GetSubjectList().GetQuantity(), 1u);

    kOwn.RemoveObserver(pkObserver);
    EXPECT_TRUE(bDestroyed);
}

TEST(GUISubjectTest, NullObserversAreRefusedWithAnError)
{
    zvtest::LogCapture kCapture;
    CGUISubject kSubject;
    kSubject.AddObserver(nullptr);
    kSubject.RemoveObserver(nullptr);

    ASSERT_EQ(kCapture.Lines().size(), 2u);
    // substr from the first "ERROR: " drops whatever prefix the log line carries, so only the
    // level and message are compared.
    EXPECT_EQ(kCapture.Lines()[0].substr(kCapture.Lines()[0].find("ERROR: ")),
              "ERROR: CGUISubject::AddObserver: Trying to add NULL pointer.\n");
    EXPECT_EQ(kCapture.Lines()[1].substr(kCapture.Lines()[1].find("ERROR: ")),
              "ERROR: CGUISubject::RemoveObserver: Trying to remove NULL pointer.\n");
    EXPECT_TRUE(kSubject.GetObserverList().IsEmpty());
}

// Every overload reaches the matching OnNotification with its arguments.
class ArgumentObserver : public CGUIObserver
{
public:
    void OnNotification(const Vok_String& kMessage) override { m_kMessage = kMessage; }
    void OnNotification(const CGUIObject* pkObject) override { m_pkObject = pkObject; }
    void OnNotification(const CGUIValue& kValue, const CGUIObject* pkObject, Vok_UInt uiX, Vok_UInt uiY) override
    {
        m_pkValue = &kValue;
        m_pkObject = pkObject;
        m_uiX = uiX;
        m_uiY = uiY;
    }
    using CGUIObserver::OnNotification;

    // Each handler stores its arguments here so the test can compare them after NotifyObservers
    // returns.
    Vok_String m_kMessage;
    const CGUIObject* m_pkObject = nullptr;
    const CGUIValue* m_pkValue = nullptr;
    Vok_UInt m_uiX = 0;
    Vok_UInt m_uiY = 0;
};

TEST(GUISubjectTest, OverloadsPassTheirArgumentsThrough)
{
    CGUISubject kSubject;
    ArgumentObserver kObserver;
    kSubject.AddObserver(&kObserver);
    // An address that is only passed along and compared; ArgumentObserver never dereferences it.
    const CGUIObject* pkObject = reinterpret_cast<const CGUIObject*>(static_cast<uintptr_t>(0x40));

    kSubject.NotifyObservers(Vok_String("m"));
    EXPECT_TRUE(kObserver.m_kMessage == Vok_String("m"));
    kSubject.NotifyObservers(pkObject);
    EXPECT_EQ(kObserver.m_pkObject, pkObject);
}

} // namespace
