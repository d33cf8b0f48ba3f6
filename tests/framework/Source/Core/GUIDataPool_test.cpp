// The data pool: change detection, once-per-pass delivery with the last value,
// cell access and resizing, binding of objects now and at creation, values
// passed from object to object, the data pool file in its versions and with
// bad counts, and deliveries that survive entries and objects going away.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataPoolConnector.h"
#include "FreeRTOS.h"
#include "DataPoolEntry.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "QueueInputMedia.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "Vok_Semaphore.h"
#include "zv_sim.h"

namespace
{

// A CGUI root covering the fixture's 800 × 480 area with no handle; the test objects are created
// as its children, so deleting it in TearDown deletes every object a test left behind.
class TestRoot : public CGUI
{
public:
    TestRoot() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

// Notes every value it is shown; an action may run on each.
class ValueObject : public CGUIObject
{
public:
    // Each object is a 10 × 10 square at the origin; an ID is passed only where AutoRegister must
    // find the object by its handle.
    ValueObject(CGUICompositeObject* pkParent, ObjectHandle_t eID = NO_HANDLE)
        : CGUIObject(pkParent, 0.0f, 0.0f, 10.0f, 10.0f, eID)
    {
    }
    using CGUIObject::SetValue;
    // The value is recorded before the action runs, and nothing touches a member after the action,
    // because several tests' actions delete this object.
    bool SetValue(const CGUIValue& kValue) override
    {
        // Kept as an int so tests can compare whole histories, e.g. {42, 43}, whatever the value's
        // type was.
        m_aiSeen.push_back(kValue.ToInt());
        if (m_fnOnValue)
        {
            m_fnOnValue();
        }
        return false;
    }
    // Hands a value to the data pool as a control does when the user changes it.
    void UserSets(int iValue) { CGUIObject::SetValue(CGUIValue(iValue)); }

    // Every value shown, in order, including the ones shown at registration; tests clear it to
    // count only what follows.
    std::vector<int> m_aiSeen;
    // Empty unless a test sets it; it may set entries, write back through UserSets or delete the
    // object.
    std::function<void()> m_fnOnValue;
};

// Reads one cell, x being the column and y the row. The value starts as -1000, so a Get that
// writes nothing (an unknown ID) is seen as -1000, not as the default 0.
int Cell(DataPoolResource_t eID, unsigned int uiX = 0, unsigned int uiY = 0)
{
    CGUIValue kValue(-1000);
    CGUIDataPool::Get(eID, kValue, uiX, uiY);
    return kValue.ToInt();
}

// Every test gets a fresh graphics wrapper, timer, root and pool with four entries, IDs 0 to 3.
class DataPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown releases the wrapper and the timer through the component manager, never through
        // these pointers.
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        m_pkTimer = new zvtest::ManualTimer(1000);
        m_pkRoot = new TestRoot();
        CGUIDataPool::Init();
        // With four entries, IDs 1 to 3 below are valid and ID 4 is the first unknown one.
        CGUIDataPool::SetNOFDataPoolResources(4);
    }
    void TearDown() override
    {
        // The root goes first, while the pool still exists; deleting an object unbinds it, as the
        // destruction test below shows.
        delete m_pkRoot;
        CGUIDataPool::DeInit();
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        // DeleteTimer is called only when a timer is present.
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        rkManager.DeleteGfxWrap();
    }

    // The tests use IDs 1 to 3; ID 0 is left alone.
    const DataPoolResource_t eOne = static_cast<DataPoolResource_t>(1);
    const DataPoolResource_t eTwo = static_cast<DataPoolResource_t>(2);
    const DataPoolResource_t eThree = static_cast<DataPoolResource_t>(3);
    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::ManualTimer* m_pkTimer = nullptr;
    TestRoot* m_pkRoot = nullptr;
    // Collects log lines for the Contains and Count checks; tests clear it to look only at one
    // step.
    zvtest::LogCapture m_kLog;
};

// A Set queues its entry only if the type or the value differs from the stored one: int 5 then
// unsigned 5 counts as a change, and so does text "5".
TEST_F(DataPoolTest, OnlyARealChangeOfTypeOrValueQueuesTheEntry)
{
    struct Case
    {
        const char* pcName;
        CGUIValue kValue;
        // How many entries must be pending right after this case's Set.
        unsigned int uiQueued;
    };
    const Case akCases[] = {
        {"first value", CGUIValue(5), 1},
        {"same type and value", CGUIValue(5), 0},
        {"same number as unsigned", CGUIValue(5u), 1},
        {"same number as text", CGUIValue(Vok_String("5"), CGUIValue::VOK_STRING), 1},
        {"same text again", CGUIValue(Vok_String("5"), CGUIValue::VOK_STRING), 0},
        {"another value", CGUIValue(Vok_String("6"), CGUIValue::VOK_STRING), 1},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIDataPool::Set(eOne, rkCase.kValue);
        EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), rkCase.uiQueued) << rkCase.pcName;
        // Empties the queue, so each case counts from zero.
        CGUIDataPool::ProcessNotifications();
    }
}

TEST_F(DataPoolTest, ManyChangesBetweenPassesAreDeliveredOnceWithTheLastValue)
{
    ValueObject* pkObject = new ValueObject(m_pkRoot);
    // Registering the same object twice shows it the value twice, but binds it once, as the pass
    // below proves.
    CGUIDataPool::Register(eOne, pkObject);
    CGUIDataPool::Register(eOne, pkObject);
    EXPECT_EQ(pkObject->m_aiSeen.size(), 2u) << "each registration shows the value at once";
    pkObject->m_aiSeen.clear();

    // Five Sets between passes leave one queued entry whose value ends as 50.
    for (int i = 1; i <= 5; ++i)
    {
        CGUIDataPool::Set(eOne, CGUIValue(i * 10));
    }
    CGUIDataPool::Set(eTwo, CGUIValue(7));
    // Two: eOne once despite its five changes, plus eTwo.
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 2u);
    EXPECT_TRUE(pkObject->m_aiSeen.empty()) << "nothing is delivered before the pass";
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkObject->m_aiSeen, std::vector<int>{50}) << "registered twice, bound once";
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
    // A pass with an empty queue delivers nothing more.
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkObject->m_aiSeen.size(), 1u);
}

// Writes outside the matrix are dropped without queuing, and reads outside it return the first
// cell.
TEST_F(DataPoolTest, CellsOutsideTheMatrixAreNeitherWrittenNorRead)
{
    CGUIDataPool::Set(eOne, CGUIValue(11));
    CGUIDataPool::ProcessNotifications();
    // Column 2 lies outside the entry's matrix, so 11 stays.
    CGUIDataPool::Set(eOne, CGUIValue(99), 2, 0);
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
    EXPECT_EQ(Cell(eOne), 11);
    EXPECT_EQ(Cell(eOne, 2, 0), 11) << "a cell outside gives the first cell";

    // A row far outside must not wrap round onto a cell inside.
    CGUIDataPool::SetQuantity(eOne, 2, 2, false);
    // With two columns, row 0x80000000 gives an offset of 0x80000000 × 2 = 0x100000000, which
    // would wrap to 0 in 32 bits; the test expects the write to be dropped. Cell (0,0) is 0
    // because SetQuantity with false discarded 11.
    CGUIDataPool::Set(eOne, CGUIValue(77), 0, 0x80000000u);
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
    EXPECT_EQ(Cell(eOne), 0);

    // ID 4 lies beyond the four entries; the two named IDs are checked as unknown too.
    const DataPoolResource_t eUnknown[] = {static_cast<DataPoolResource_t>(4), DATAPOOL_START_TAG,
                                           ZELVARAN_INTERNAL_DATAPOOLRESOURCE};
    for (DataPoolResource_t eID : eUnknown)
    {
        CGUIDataPool::Set(eID, CGUIValue(1));
        // Get writes nothing for an unknown ID, so Cell's -1000 stays.
        EXPECT_EQ(Cell(eID), -1000) << eID << ": an unknown ID leaves the value unchanged";
    }
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
}

// SetQuantity with true keeps the cells both matrices share; with false every cell becomes a
// default value. A zero dimension or a cell count too large is refused with an error.
TEST_F(DataPoolTest, ResizingKeepsTheOverlapOnlyWhenAskedAndRefusesZero)
{
    // Filled row by row: (0,0)=1, (1,0)=2, (0,1)=3, (1,1)=4.
    CGUIDataPool::SetQuantity(eOne, 2, 2, false);
    int iValue = 1;
    for (unsigned int y = 0; y < 2; ++y)
    {
        for (unsigned int x = 0; x < 2; ++x)
        {
            CGUIDataPool::Set(eOne, CGUIValue(iValue++), x, y);
        }
    }
    CGUIDataPool::ProcessNotifications();

    // Zero columns are refused even though keeping was asked for, and the 2 × 2 matrix stays.
    CGUIDataPool::SetQuantity(eOne, 0, 5, true);
    EXPECT_TRUE(m_kLog.Contains("ERROR: DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. "))
        << m_kLog.All();
    EXPECT_EQ(Cell(eOne, 1, 1), 4) << "the old matrix stays";

    // From 2 × 2 to 3 × 1 with keeping: row 0's cells 1 and 2 stay, the new column 2 is 0 and row
    // 1 is dropped.
    CGUIDataPool::SetQuantity(eOne, 3, 1, true);
    EXPECT_EQ(Cell(eOne, 0, 0), 1);
    EXPECT_EQ(Cell(eOne, 1, 0), 2);
    EXPECT_EQ(Cell(eOne, 2, 0), 0) << "new cells are default values";
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u) << "resizing queues nothing";

    // Without keeping, even the shared cell (0,0) returns to the default.
    CGUIDataPool::SetQuantity(eOne, 1, 3, false);
    EXPECT_EQ(Cell(eOne, 0, 0), 0);

    // More cells than a 32-bit count holds: refused, the matrix stays.
    CGUIDataPool::Set(eOne, CGUIValue(12), 0, 2);
    // Cleared so that exactly one error from the next resize can be counted.
    m_kLog.Clear();
    // 0x10000 × 0x10000 is 0x100000000 cells, one past the largest 32-bit count.
    CGUIDataPool::SetQuantity(eOne, 0x10000, 0x10000, true);
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 1u) << m_kLog.All();
    // The 1 × 3 matrix with 12 in its last cell survived the refused resize.
    EXPECT_EQ(Cell(eOne, 0, 2), 12);
}

// AutoRegister binds an object that already has the handle at once, showing it the value; for a
// handle with no object yet it records the binding, applied when an object with that handle is
// created.
TEST_F(DataPoolTest, AutoRegisterBindsExistingObjectsAtOnceAndLaterOnesAtCreation)
{
    ValueObject* pkExisting = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(20));
    pkExisting->SetInvisible(true);
    CGUIDataPool::Set(eOne, CGUIValue(3));
    CGUIDataPool::ProcessNotifications();

    // Bound and shown the value 3 at once, although the object is invisible.
    CGUIDataPool::AutoRegister(eOne, static_cast<ObjectHandle_t>(20));
    EXPECT_EQ(pkExisting->m_aiSeen, std::vector<int>{3}) << "invisible objects are found too";

    // Two entries wait for handle 21, which no object has yet.
    CGUIDataPool::AutoRegister(eTwo, static_cast<ObjectHandle_t>(21));
    CGUIDataPool::AutoRegister(eThree, static_cast<ObjectHandle_t>(21));
    // An object without a handle matches no recorded binding.
    ValueObject* pkLater = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(21));
    ValueObject* pkAnonymous = new ValueObject(m_pkRoot);
    CGUIDataPool::Set(eTwo, CGUIValue(8));
    CGUIDataPool::Set(eThree, CGUIValue(9));
    CGUIDataPool::ProcessNotifications();
    // Only the two deliveries of the pass, eTwo first because it changed first.
    EXPECT_EQ(pkLater->m_aiSeen, (std::vector<int>{8, 9}));
    EXPECT_TRUE(pkAnonymous->m_aiSeen.empty());
    // The first object is bound to eOne alone and sees nothing of eTwo or eThree.
    EXPECT_EQ(pkExisting->m_aiSeen.size(), 1u);
}

// A value an object sets is written into the entry at once, but reaches bound objects, its source
// among them, only in the next pass.
TEST_F(DataPoolTest, AValueSetInOneObjectReachesTheOthersInTheNextPass)
{
    ValueObject* pkSource = new ValueObject(m_pkRoot);
    ValueObject* pkTarget = new ValueObject(m_pkRoot);
    CGUIDataPool::Register(eOne, pkSource);
    CGUIDataPool::Register(eOne, pkTarget);
    pkSource->m_aiSeen.clear();
    pkTarget->m_aiSeen.clear();

    pkSource->UserSets(42);
    EXPECT_EQ(Cell(eOne), 42) << "written back into the entry at once";
    EXPECT_TRUE(pkTarget->m_aiSeen.empty());
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkTarget->m_aiSeen, std::vector<int>{42});

    // Unbound by the object's destruction: later changes reach no one.
    delete pkTarget;
    CGUIDataPool::Set(eOne, CGUIValue(43));
    CGUIDataPool::ProcessNotifications();
    // 42 came back to the source in the first pass, 43 in the second; the deleted target is no
    // longer called.
    EXPECT_EQ(pkSource->m_aiSeen, (std::vector<int>{42, 43})) << "the source is bound too";
}

// GetUpdate shows an object the value of each entry it is bound to, in ascending ID order,
// regardless of registration order: eThree was registered first, yet 1 comes before 3.
TEST_F(DataPoolTest, GetUpdatePushesTheValuesOfTheBoundEntriesInIDOrder)
{
    CGUIDataPool::Set(eOne, CGUIValue(1));
    CGUIDataPool::Set(eTwo, CGUIValue(2));
    CGUIDataPool::Set(eThree, CGUIValue(3));
    CGUIDataPool::ProcessNotifications();
    ValueObject* pkObject = new ValueObject(m_pkRoot);
    CGUIDataPool::Register(eThree, pkObject);
    CGUIDataPool::Register(eOne, pkObject);
    pkObject->m_aiSeen.clear();

    CGUIDataPool::GetUpdate(pkObject->GetDataPoolConnector());
    EXPECT_EQ(pkObject->m_aiSeen, (std::vector<int>{1, 3}));
    // A null connector is passed too; the test asks only that the call returns.
    CGUIDataPool::GetUpdate(nullptr);
}

// A Set made while a pass delivers is queued and delivered before ProcessNotifications returns,
// leaving the queue empty.
TEST_F(DataPoolTest, EntriesQueuedDuringDeliveryAreDeliveredInTheSameCall)
{
    ValueObject* pkFirst = new ValueObject(m_pkRoot);
    ValueObject* pkSecond = new ValueObject(m_pkRoot);
    CGUIDataPool::Register(eOne, pkFirst);
    CGUIDataPool::Register(eTwo, pkSecond);
    // The cast names eTwo's ID, since the lambda captures nothing from the fixture.
    pkFirst->m_fnOnValue = [] { CGUIDataPool::Set(static_cast<DataPoolResource_t>(2), CGUIValue(5)); };
    CGUIDataPool::Set(eOne, CGUIValue(1));
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkSecond->m_aiSeen.back(), 5);
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
}

// The queue keeps each entry at the place of its first change: eThree, eOne, eTwo, and eThree's
// second Set does not move it.
TEST_F(DataPoolTest, EntriesAreDeliveredInTheOrderOfTheirFirstChange)
{
    std::vector<int> aiOrder;
    for (DataPoolResource_t eID : {eOne, eTwo, eThree})
    {
        ValueObject* pkObject = new ValueObject(m_pkRoot);
        CGUIDataPool::Register(eID, pkObject);
        // Records which entry reached the object; the ID converts to int in the vector.
        pkObject->m_fnOnValue = [&aiOrder, eID] { aiOrder.push_back(eID); };
    }
    CGUIDataPool::Set(eThree, CGUIValue(1));
    CGUIDataPool::Set(eOne, CGUIValue(1));
    CGUIDataPool::Set(eTwo, CGUIValue(1));
    CGUIDataPool::Set(eThree, CGUIValue(2));
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(aiOrder, (std::vector<int>{3, 1, 2}));
}

// No object is called while the data pool's lock is held, so an object that
// writes its value back while it is being shown the entry's value reaches the
// entry (a held lock would refuse the write).
TEST_F(DataPoolTest, ObjectsWriteBackWhileTheyAreShownAValue)
{
    // Handle 30 lets the AutoRegister case find this object.
    ValueObject* pkObject = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(30));
    int iWriteBack = 0;
    // Writes back only while armed; iWriteBack is zeroed before UserSets, so if the write reaches
    // this object again the action does nothing the second time.
    pkObject->m_fnOnValue = [&] {
        if (iWriteBack != 0)
        {
            const int iValue = iWriteBack;
            iWriteBack = 0;
            pkObject->UserSets(iValue);
        }
    };
    struct Case
    {
        const char* pcName;
        DataPoolResource_t eID;
        std::function<void()> fnBind;
    };
    // By the GetUpdate case the object is bound to eOne and eTwo; eOne comes first in ID order,
    // takes the write-back 63, and eTwo's showing finds the action disarmed.
    const Case akCases[] = {
        {"Register", eOne, [&] { CGUIDataPool::Register(eOne, pkObject); }},
        {"AutoRegister", eTwo, [&] { CGUIDataPool::AutoRegister(eTwo, static_cast<ObjectHandle_t>(30)); }},
        {"GetUpdate", eOne, [&] { CGUIDataPool::GetUpdate(pkObject->GetDataPoolConnector()); }},
    };
    int iValue = 60;
    for (const Case& rkCase : akCases)
    {
        // Each case arms its own value: 61, 62, then 63.
        iWriteBack = ++iValue;
        rkCase.fnBind();
        // Zero means the action ran, so the binding call did show a value.
        EXPECT_EQ(iWriteBack, 0) << rkCase.pcName << ": the object was shown a value";
        EXPECT_EQ(Cell(rkCase.eID), iValue) << rkCase.pcName;
    }
}

// Clear drops entries from ID 2 on, the pending queue and the AutoRegister bindings, while entry 1
// keeps its value and its direct bindings.
TEST_F(DataPoolTest, ClearKeepsTheFirstTwoEntriesAndForgetsTheRegistry)
{
    ValueObject* pkBound = new ValueObject(m_pkRoot);
    CGUIDataPool::Register(eOne, pkBound);
    CGUIDataPool::AutoRegister(eOne, static_cast<ObjectHandle_t>(40));
    CGUIDataPool::Set(eOne, CGUIValue(5));
    // Queued with eOne; both deliveries are dropped by Clear.
    CGUIDataPool::Set(eThree, CGUIValue(5));

    CGUIDataPool::Clear();
    EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 2u);
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
    EXPECT_EQ(Cell(eOne), 5) << "entry 1 keeps its value";

    // Handle 40 was recorded for eOne before Clear, but this object gets nothing.
    ValueObject* pkLater = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(40));
    pkBound->m_aiSeen.clear();
    CGUIDataPool::Set(eOne, CGUIValue(6));
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkBound->m_aiSeen, std::vector<int>{6}) << "and its bindings";
    EXPECT_TRUE(pkLater->m_aiSeen.empty()) << "the registry was emptied";
}

// Assigning an entry copies its ID and its observer links in both directions, and the copy's
// destruction removes the links it added.
TEST_F(DataPoolTest, AnAssignedEntryIsBoundToTheSameConnectorsBothWays)
{
    ValueObject* pkObject = new ValueObject(m_pkRoot);
    CDataPoolConnector* pkConnector = pkObject->GetDataPoolConnector();
    // Wired by hand both ways: the entry notifies the connector and the connector notifies the
    // entry.
    CDataPoolEntry kSource;
    kSource.SetID(eTwo);
    kSource.AddObserver(pkConnector);
    pkConnector->AddObserver(&kSource);
    {
        CDataPoolEntry kCopy;
        kCopy = kSource;
        EXPECT_EQ(kCopy.GetID(), eTwo);

        // The copy's Set is delivered through the source's connector in the next pass.
        kCopy.Set(CGUIValue(8));
        CGUIDataPool::ProcessNotifications();
        EXPECT_EQ(pkObject->m_aiSeen, std::vector<int>{8}) << "the copy notifies the source's connectors";

        // The connector notifies both the source and the copy, so both hold 9.
        pkObject->UserSets(9);
        EXPECT_EQ(kCopy.Get().ToInt(), 9) << "and observes them";
        EXPECT_EQ(kSource.Get().ToInt(), 9);
        // The pass runs while the copy still exists.
        CGUIDataPool::ProcessNotifications();
    }
    // The copy is gone: its links with it.
    pkObject->UserSets(10);
    // After the copy's destruction the connector still reaches the source.
    EXPECT_EQ(kSource.Get().ToInt(), 10);
    CGUIDataPool::ProcessNotifications();
}

// Deliveries survive what the objects they call do: deleting themselves or
// other bound objects, and entries deleted while they are queued.
TEST_F(DataPoolTest, DeliverySurvivesObjectsAndEntriesGoingAway)
{
    // Four objects on eOne; during delivery A deletes B and C deletes itself.
    ValueObject* pkA = new ValueObject(m_pkRoot);
    ValueObject* pkB = new ValueObject(m_pkRoot);
    ValueObject* pkC = new ValueObject(m_pkRoot);
    ValueObject* pkD = new ValueObject(m_pkRoot);
    for (ValueObject* pkObject : {pkA, pkB, pkC, pkD})
    {
        CGUIDataPool::Register(eOne, pkObject);
    }
    pkA->m_fnOnValue = [&] { delete pkB; };
    pkC->m_fnOnValue = [&] { delete pkC; };
    CGUIDataPool::Set(eOne, CGUIValue(6));
    CGUIDataPool::ProcessNotifications();
    EXPECT_EQ(pkD->m_aiSeen.back(), 6);
    // A and D remain under the root, and D still got 6.
    EXPECT_EQ(m_pkRoot->GetNumberOfChildren(), 2u);

    // Entry 3 is queued, then removed by shrinking the table to IDs 0 and 1.
    CGUIDataPool::Set(eThree, CGUIValue(1));
    // Returns true; the deleted entry leaves the queue with it, so the pass below delivers
    // nothing.
    EXPECT_TRUE(CGUIDataPool::SetNOFDataPoolResources(2));
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u) << "a deleted entry is not delivered";
    CGUIDataPool::ProcessNotifications();
}

// An object that deletes itself when it is shown a value ends the walks that
// would show it the values of its other entries.
TEST_F(DataPoolTest, BindingWalksEndWhenTheObjectDeletesItself)
{
    // Each walk must show one value and stop once the object deletes itself; iShown 1 shows the
    // second entry was not shown to the deleted object.
    struct Case
    {
        const char* pcName;
        std::function<void(ValueObject*)> fnWalk;
    };
    const Case akCases[] = {
        {"creation", [](ValueObject* pkObject) { CGUIDataPool::NotifyOfCreation(pkObject); }},
        {"update", [](ValueObject* pkObject) { CGUIDataPool::GetUpdate(pkObject->GetDataPoolConnector()); }},
    };
    // Both entries wait for handle 50, so NotifyOfCreation finds two.
    CGUIDataPool::AutoRegister(eOne, static_cast<ObjectHandle_t>(50));
    CGUIDataPool::AutoRegister(eTwo, static_cast<ObjectHandle_t>(50));
    for (const Case& rkCase : akCases)
    {
        // Outside the tree, so that the registry does not find it at once.
        ValueObject* pkObject = new ValueObject(nullptr, static_cast<ObjectHandle_t>(50));
        // Bound directly as well, so GetUpdate also has two entries to walk.
        CGUIDataPool::Register(eOne, pkObject);
        CGUIDataPool::Register(eTwo, pkObject);
        int iShown = 0;
        // The pointer is captured by value, as the object deletes itself inside this action.
        pkObject->m_fnOnValue = [&iShown, pkObject] {
            ++iShown;
            delete pkObject;
        };
        rkCase.fnWalk(pkObject);
        EXPECT_EQ(iShown, 1) << rkCase.pcName;
    }
    // A pass after both objects are gone must call neither.
    CGUIDataPool::Set(eOne, CGUIValue(3));
    CGUIDataPool::ProcessNotifications();
}

// ---------------------------------------------------------------------------
// A value set on another task while the loop waits for input

struct WakeContext
{
    // Tick at which the setter task wrote the value.
    TickType_t uiSetAt;
    // Tick at which the object was shown the value; zero means it never was.
    TickType_t uiShownAt;
    // How many waits the input had recorded when the value was shown; compared with the final
    // count to prove no wait followed.
    size_t uiWaitsWhenShown;
    zvtest::QueueInputMedia* pkInput;
};
// Global because the object's action captures nothing and the tasks get only a void pointer.
WakeContext g_kWake;

// Runs the root's loop until the object's action calls Quit.
void LoopTask(void* pvRoot)
{
    static_cast<CGUI*>(pvRoot)->Run();
}

void SetterTask(void*)
{
    // Delays so that the Set lands while the loop waits for input.
    vTaskDelay(100);
    g_kWake.uiSetAt = xTaskGetTickCount();
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(1), CGUIValue(9));
}

// A Set on another task must end the loop's input wait early, and the value must be delivered in
// the pass that wait belonged to.
TEST(DataPoolTaskTest, AValueSetFromAnotherTaskEndsTheWaitAndIsDeliveredInThatPass)
{
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap();
    zvtest::QueueInputMedia* pkInput = new zvtest::QueueInputMedia();
    // Zeroed so the checks see only this run's ticks.
    g_kWake = WakeContext{0, 0, 0, pkInput};
    // The real clock: the RTOS tick.
    if (CGUIComponentManager::GetInstance().HasTimer())
    {
        CGUIComponentManager::GetInstance().DeleteTimer();
    }
    TestRoot* pkRoot = new TestRoot();
    ValueObject* pkObject = new ValueObject(pkRoot);
    CGUIDataPool::Register(static_cast<DataPoolResource_t>(1), pkObject);
    // Records the tick and the wait count at delivery, then ends the loop so the scheduler can
    // return.
    pkObject->m_fnOnValue = [] {
        g_kWake.uiShownAt = xTaskGetTickCount();
        g_kWake.uiWaitsWhenShown = g_kWake.pkInput->Waits().size();
        CGUI::GetInstance().Quit();
    };
    pkRoot->RunOnce(); // idle from here on: nothing is due for a second

    // Both tasks share priority 1; the loop gets the larger stack.
    ASSERT_EQ(pdPASS, xTaskCreate(LoopTask, "Zelvaran", 8192, pkRoot, 1, nullptr));
    ASSERT_EQ(pdPASS, xTaskCreate(SetterTask, "Setter", 2000, nullptr, 1, nullptr));
    vTaskStartScheduler(); // returns when both tasks have ended

    ASSERT_NE(0u, g_kWake.uiShownAt);
    EXPECT_EQ(pkObject->m_aiSeen.back(), 9);
    // The gap between the Set and the delivery is at most the input's sleep interval.
    EXPECT_LE(g_kWake.uiShownAt - g_kWake.uiSetAt, pkInput->GetSleepInterval())
        << "the wait ended within one sleep step of the change";
    // No wait was recorded after the delivery, so the pass did not start another wait first.
    EXPECT_EQ(g_kWake.uiWaitsWhenShown, pkInput->Waits().size()) << "delivered in the pass whose wait it ended";
    const zvtest::QueueInputMedia::Wait& rkWait = pkInput->Waits().back();
    // The last wait asked for 1000 and returned earlier, woken by the Set.
    EXPECT_EQ(1000u, rkWait.uiRequested);
    EXPECT_LT(rkWait.uiWaited, 1000u);
    delete pkRoot;
    delete pkInput;
    delete pkGfx;
}

// ---------------------------------------------------------------------------
// A reset of the simulated board's kernel (the tests reset it between runs of
// the firmware)

// The pool's locks are kept for later roots, also across a reset: afterwards
// the pool works in the new kernel with no kernel error, also while another
// semaphore of the new kernel, which may stand where an old one stood, is held.
TEST(DataPoolResetTest, AfterAKernelResetThePoolLocksInTheNewKernel)
{
    // The pool's locks are made in the kernel that the reset then discards.
    CGUIDataPool::Init();
    ZvSim_Reset();
    // Held while the pool works, so that a lock of the pool standing in this semaphore's place
    // would show up as a kernel error.
    Vok_Semaphore kOther;
    ASSERT_TRUE(kOther.Create("other"));
    ASSERT_TRUE(kOther.Enter(0));

    // The second Init must give the pool working locks in the new kernel.
    CGUIDataPool::Init();
    EXPECT_TRUE(CGUIDataPool::SetNOFDataPoolResources(5));
    EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 5u);
    CGUIDataPool::Set(static_cast<DataPoolResource_t>(4), CGUIValue(7));
    EXPECT_EQ(Cell(static_cast<DataPoolResource_t>(4)), 7);
    EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 1u);
    // Zero kernel errors for the whole sequence.
    EXPECT_EQ(ZvSim_ErrorCount(), 0u) << ZvSim_LastError();
    CGUIDataPool::DeInit();
    EXPECT_TRUE(kOther.Leave());
}

// ---------------------------------------------------------------------------
// Data pool file

class DataPoolFileTest : public DataPoolTest
{
protected:
    // Adds a resource file handler, which the data pool file is read through.
    void SetUp() override
    {
        DataPoolTest::SetUp();
        CGUIResourceFileHandler::CreateInstance();
        // Taken from the component manager; TearDown deletes it before the base tears down.
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    }
    void TearDown() override
    {
        // Deleted before the base TearDown releases the graphics wrapper and the timer.
        delete m_pkHandler;
        DataPoolTest::TearDown();
    }

    // Builds an image holding one file under kName and hands it to the handler.
    void Serve(const std::string& kName, const std::vector<uint8_t>& aBytes)
    {
        zvtest::ResourceImageBuilder kBuilder;
        kBuilder.Add(kName, aBytes);
        // Kept in a member rather than a local, so the bytes outlive this call.
        m_aImage = kBuilder.Build();
        ASSERT_TRUE(m_pkHandler->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    // A file whose entries each have one observer (object ID 100 + entry ID)
    // and, in version 2, the value 10 × entry ID; in version 3 a matrix of
    // uiRows × uiColumns values 100 × row + column. At most four entries are
    // written, whatever the count says.
    static void File(zvtest::StreamBuilder& rkB, int iVersion, int iFirst, int iNumber, unsigned int uiRows = 0,
                     unsigned int uiColumns = 0)
    {
        rkB.FileHeader("DataPool", static_cast<uint16_t>(iVersion));
        rkB.Int("IDofFirstEntry", iFirst).Int("NumberOfEntries", iNumber);
        // Computed in 64 bits so that a first ID near the int limit does not overflow: 0x7FFFFFF0
        // with two entries ends at 0x7FFFFFF2. A negative count gives an end below the start, so
        // no entry is written.
        const int64_t lEnd = static_cast<int64_t>(iFirst) + ((iNumber < 4) ? iNumber : 4);
        for (int64_t lID = iFirst; lID < lEnd; ++lID)
        {
            rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 1).CommentTag("Observers");
            // The mask keeps the ID in int32 range for such first IDs; entry 2 gets observer 102.
            rkB.Int("ObserverObjectID", static_cast<int32_t>((100 + lID) & 0x7FFFFFFF)).CommentTag("/Observers");
            if (iVersion == 2)
            {
                rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT);
                // Entry 1 gets 10, entry 3 gets 30.
                rkB.Int("PropertyValue", static_cast<int32_t>((10 * lID) & 0x7FFFFFFF));
            }
            else if (iVersion == 3)
            {
                rkB.UInt("RowCount", uiRows).UInt("ColumnCount", uiColumns);
                for (unsigned int r = 0; r < uiRows; ++r)
                {
                    for (unsigned int c = 0; c < uiColumns; ++c)
                    {
                        rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT);
                        // Row 1, column 2 gives 100 × 1 + 2 = 102.
                        rkB.Int("PropertyValue", static_cast<int32_t>(100 * r + c));
                    }
                }
            }
            rkB.CommentTag("/DataPoolEntry");
        }
        rkB.CommentTag("/DataPool");
    }

    CGUIResourceFileHandler* m_pkHandler = nullptr;
    std::vector<uint8_t> m_aImage;
};

// Both forms of a version 2 file must size the table to first ID plus count, bind each entry's
// observer and queue each entry's value.
TEST_F(DataPoolFileTest, Version2SizesTheTableBindsObserversAndQueuesTheValues)
{
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        SCOPED_TRACE(iForm == 0 ? "XML" : "binary");
        // A reset keeps entries 0 and 1 with their values: start afresh.
        CGUIDataPool::DeInit();
        CGUIDataPool::Init();
        zvtest::XmlStreamBuilder kXml;
        // Little-endian with 32-bit alignment.
        zvtest::BinaryStreamBuilder kBin(zvtest::BinaryStreamBuilder::LITTLE, zvtest::BinaryStreamBuilder::ALIGN_32BIT);
        zvtest::StreamBuilder& rkB = (iForm == 0) ? static_cast<zvtest::StreamBuilder&>(kXml) : kBin;
        // Entries 1 to 3 with values 10, 20 and 30: 1 + 3 = 4 entries in the table.
        File(rkB, 2, 1, 3);
        Serve("pool", rkB.Bytes());
        CGUIStreamReaderXML kXmlReader;
        CGUIStreamReaderBinary kBinReader;
        CGUIStreamReader* pkReader = (iForm == 0) ? kXmlReader.Clone() : kBinReader.Clone();
        // Handle 102 is the observer the file names for entry 2.
        ValueObject* pkObserver = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(102));

        CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
        EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 4u) << m_kLog.All();
        EXPECT_EQ(Cell(eOne), 10);
        EXPECT_EQ(Cell(eThree), 30);
        // All three entries read were queued by their values.
        EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 3u);
        CGUIDataPool::ProcessNotifications();
        EXPECT_EQ(pkObserver->m_aiSeen.back(), 20) << "bound to entry 2 by the file";
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        delete pkObserver;
        delete pkReader;
        m_pkHandler->UnloadResourceFile();
    }
}

// Version 0 and 1 files bind the observers they name but hold no values, so nothing is queued and
// the entries stay at their defaults.
TEST_F(DataPoolFileTest, Versions0And1BindObserversButCarryNoValues)
{
    for (int iVersion : {0, 1})
    {
        SCOPED_TRACE(iVersion);
        CGUIDataPool::DeInit();
        CGUIDataPool::Init();
        zvtest::XmlStreamBuilder kXml;
        // Entries 1 and 2: the table becomes 1 + 2 = 3.
        File(kXml, iVersion, 1, 2);
        Serve("pool", kXml.Bytes());
        CGUIStreamReaderXML kReader;
        ValueObject* pkObserver = new ValueObject(m_pkRoot, static_cast<ObjectHandle_t>(102));

        CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
        EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 3u);
        EXPECT_EQ(CGUIDataPool::GetNumberOfPendingNotifications(), 0u);
        EXPECT_EQ(Cell(eTwo), 0);
        // The observer exists when the file binds it, so it is shown the default 0 at once.
        EXPECT_EQ(pkObserver->m_aiSeen, std::vector<int>{0}) << "bound at once, shown the entry's value";

        CGUIDataPool::Set(eTwo, CGUIValue(7));
        CGUIDataPool::ProcessNotifications();
        EXPECT_EQ(pkObserver->m_aiSeen.back(), 7);
        delete pkObserver;
        m_pkHandler->UnloadResourceFile();
    }
}

// In version 3 the cells come row by row, so row 1 follows all of row 0.
TEST_F(DataPoolFileTest, Version3ReadsAMatrixRowByRow)
{
    zvtest::XmlStreamBuilder kXml;
    // One entry, ID 1, with 2 rows of 3 columns.
    File(kXml, 3, 1, 1, 2, 3);
    Serve("pool", kXml.Bytes());
    CGUIStreamReaderXML kReader;
    CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    EXPECT_EQ(Cell(eOne, 0, 0), 0);
    EXPECT_EQ(Cell(eOne, 2, 0), 2);
    EXPECT_EQ(Cell(eOne, 0, 1), 100);
    // Column 2 of row 1: 100 × 1 + 2.
    EXPECT_EQ(Cell(eOne, 2, 1), 102);
}

// A matrix without cells reads no values, however many rows the file names
// (the resize is refused as too small), and the next entry is read.
TEST_F(DataPoolFileTest, AMatrixWithoutCellsReadsNothingAndTheFileGoesOn)
{
    // Entry 1 names 0xFFFFFFFF rows of zero columns; only the refused resize is logged and entry
    // 2's single cell is still read.
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        SCOPED_TRACE(iForm == 0 ? "XML" : "binary");
        m_kLog.Clear();
        zvtest::XmlStreamBuilder kXml;
        zvtest::BinaryStreamBuilder kBin;
        zvtest::StreamBuilder& rkB = (iForm == 0) ? static_cast<zvtest::StreamBuilder&>(kXml) : kBin;
        rkB.FileHeader("DataPool", 3);
        rkB.Int("IDofFirstEntry", 1).Int("NumberOfEntries", 2);
        rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers").CommentTag("/Observers");
        rkB.UInt("RowCount", 0xFFFFFFFFu).UInt("ColumnCount", 0).CommentTag("/DataPoolEntry");
        rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers").CommentTag("/Observers");
        rkB.UInt("RowCount", 1).UInt("ColumnCount", 1);
        rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT).Int("PropertyValue", 5);
        rkB.CommentTag("/DataPoolEntry").CommentTag("/DataPool");
        Serve("pool", rkB.Bytes());
        CGUIStreamReaderXML kXmlReader;
        CGUIStreamReaderBinary kBinReader;
        CGUIStreamReader* pkReader = (iForm == 0) ? kXmlReader.Clone() : kBinReader.Clone();
        CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
        delete pkReader;
        m_pkHandler->UnloadResourceFile();

        // Counted without the level prefix: one refusal, from entry 1.
        EXPECT_EQ(m_kLog.Count("DataPoolEntry::SetMaxSize: Minimum dimension is at least 1/1. Ignored. "), 1u)
            << m_kLog.All();
        EXPECT_FALSE(m_kLog.Contains("Caught a streaming exception")) << m_kLog.All();
        EXPECT_EQ(Cell(eTwo), 5);
    }
}

// Every bad file, in both forms, logs its own error and the streaming-exception line and leaves
// the table at uiEntries.
TEST_F(DataPoolFileTest, BadFilesAreLoggedAndLeaveWhatWasRead)
{
    struct Case
    {
        const char* pcName;
        std::function<void(zvtest::StreamBuilder&)> fnWrite;
        const char* pcError;
        unsigned int uiEntries;
    };
    // Sizes: version 4 and bad counts leave the two entries the reset keeps; a cut after entry 1
    // gives 1 + 2 = 3; first ID 60000 with one entry gives 60001.
    const Case akCases[] = {
        {"version 4", [](zvtest::StreamBuilder& rkB) { File(rkB, 4, 1, 1); },
         "CGUIDataPool::ReadDataPoolFromFile: Invalid file version 4.", 2},
        {"more entries than the file holds", [](zvtest::StreamBuilder& rkB) { File(rkB, 0, 1, 0x7FFFFFFF); },
         "CGUIDataPool::ReadDataPoolFromFile: Invalid entries", 2},
        {"negative count", [](zvtest::StreamBuilder& rkB) { File(rkB, 0, 1, -3); },
         "CGUIDataPool::ReadDataPoolFromFile: Invalid entries", 2},
        {"first ID far out", [](zvtest::StreamBuilder& rkB) { File(rkB, 0, 0x7FFFFFF0, 2); },
         "CGUIDataPool::ReadDataPoolFromFile: Invalid entries", 2},
        {"matrix larger than the file",
         [](zvtest::StreamBuilder& rkB) {
             // Names 0x10000 × 0x10000 cells, more than a 32-bit count holds, and ends before any
             // of them.
             rkB.FileHeader("DataPool", 3);
             rkB.Int("IDofFirstEntry", 1).Int("NumberOfEntries", 1);
             rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers");
             rkB.CommentTag("/Observers").UInt("RowCount", 0x10000).UInt("ColumnCount", 0x10000);
         },
         "CGUIDataPool::ReadDataPoolFromFile: Invalid size", 2},
        {"cut in the second entry",
         [](zvtest::StreamBuilder& rkB) {
             // Entry 1 is complete with value 5; entry 2 names a million observers and the file
             // ends.
             rkB.FileHeader("DataPool", 2);
             rkB.Int("IDofFirstEntry", 1).Int("NumberOfEntries", 2);
             rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers");
             rkB.CommentTag("/Observers");
             rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT).Int("PropertyValue", 5);
             rkB.CommentTag("/DataPoolEntry");
             rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 1000000);
         },
         "CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception.", 3},
        // The header sizes the table, also when not one entry can be read.
        {"cut in the entry of a high first ID",
         [](zvtest::StreamBuilder& rkB) {
             // The only entry is cut at once, yet the header has already sized the table.
             rkB.FileHeader("DataPool", 2);
             rkB.Int("IDofFirstEntry", 60000).Int("NumberOfEntries", 1);
             rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 1000000);
         },
         "CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception.", 60001},
    };
    // Each case is written once as XML and once as binary.
    for (const Case& rkCase : akCases)
    {
        for (int iForm = 0; iForm < 2; ++iForm)
        {
            m_kLog.Clear();
            zvtest::XmlStreamBuilder kXml;
            zvtest::BinaryStreamBuilder kBin;
            zvtest::StreamBuilder& rkB = (iForm == 0) ? static_cast<zvtest::StreamBuilder&>(kXml) : kBin;
            rkCase.fnWrite(rkB);
            Serve("pool", rkB.Bytes());
            CGUIStreamReaderXML kXmlReader;
            CGUIStreamReaderBinary kBinReader;
            CGUIStreamReader* pkReader = (iForm == 0) ? kXmlReader.Clone() : kBinReader.Clone();
            CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
            delete pkReader;
            m_pkHandler->UnloadResourceFile();

            EXPECT_TRUE(m_kLog.Contains(rkCase.pcError)) << rkCase.pcName << iForm << "\n" << m_kLog.All();
            EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception."))
                << rkCase.pcName << iForm;
            // Checked after each read, as each read resets the table first.
            EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), rkCase.uiEntries) << rkCase.pcName << iForm;
        }
    }
    // Entry 1 got 5 in the second-entry cut case; the later reads' resets keep entries 0 and 1
    // with their values.
    EXPECT_EQ(Cell(eOne), 5) << "what was read before the cut stays";
}

// The header sizes the table before the entries are read, and what was read
// before a cut stays: ten entries from ID 1, cut in the second, leave eleven,
// entry 1 with its value and the ones never reached usable.
TEST_F(DataPoolFileTest, AFileCutInAnEntryKeepsTheTableItsHeaderAskedFor)
{
    // Inside the eleven entries, but the read never reached it.
    const DataPoolResource_t eEight = static_cast<DataPoolResource_t>(8);
    for (int iForm = 0; iForm < 2; ++iForm)
    {
        SCOPED_TRACE(iForm == 0 ? "XML" : "binary");
        CGUIDataPool::DeInit();
        CGUIDataPool::Init();
        m_kLog.Clear();
        zvtest::XmlStreamBuilder kXml;
        zvtest::BinaryStreamBuilder kBin;
        zvtest::StreamBuilder& rkB = (iForm == 0) ? static_cast<zvtest::StreamBuilder&>(kXml) : kBin;
        rkB.FileHeader("DataPool", 2);
        // Ten entries from ID 1: the table becomes 1 + 10 = 11.
        rkB.Int("IDofFirstEntry", 1).Int("NumberOfEntries", 10);
        rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 0).CommentTag("Observers").CommentTag("/Observers");
        rkB.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT).Int("PropertyValue", 5);
        rkB.CommentTag("/DataPoolEntry");
        // Entry 2 names a million observers and the file ends, so reading stops inside it.
        rkB.CommentTag("DataPoolEntry").Int("NumberOfObservers", 1000000);
        Serve("pool", rkB.Bytes());
        CGUIStreamReaderXML kXmlReader;
        CGUIStreamReaderBinary kBinReader;
        CGUIStreamReader* pkReader = (iForm == 0) ? kXmlReader.Clone() : kBinReader.Clone();
        CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
        delete pkReader;
        m_pkHandler->UnloadResourceFile();

        EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Caught a streaming exception."))
            << m_kLog.All();
        // The size the header asked for, though only entry 1 was read.
        EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 11u);
        EXPECT_EQ(Cell(eOne), 5);
        EXPECT_EQ(Cell(eEight), 0);
        CGUIDataPool::Set(eEight, CGUIValue(42));
        // An entry the read never reached still takes a value.
        EXPECT_EQ(Cell(eEight), 42);
    }
}

// With prediction on, the name gets the suffix of the binary reader in use, so "pool" opens
// "pool.bin".
TEST_F(DataPoolFileTest, PredictedExtensionIsTheActiveReadersSuffix)
{
    zvtest::BinaryStreamBuilder kBin;
    File(kBin, 2, 1, 1);
    Serve("pool.bin", kBin.Bytes());
    CGUIStreamReaderBinary kReader;
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    // Switched off again after the read, then the manager is deleted.
    rkResources.SetPredictResourceFileExtension(true);
    CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
    rkResources.SetPredictResourceFileExtension(false);
    CGUIResourceManager::DeleteInstance();
    EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Opening file 'pool.bin'.")) << m_kLog.All();
    EXPECT_EQ(Cell(eOne), 10) << m_kLog.All();
}

// A header the reader cannot read gives version -1 and the same refusal as an unknown version.
TEST_F(DataPoolFileTest, AHeaderThatCannotBeReadIsRefusedLikeAWrongVersion)
{
    zvtest::BinaryStreamBuilder kBin;
    kBin.HeaderBytes(7, 0, 2);
    kBin.Int("IDofFirstEntry", 1).Int("NumberOfEntries", 3);
    Serve("pool", kBin.Bytes());
    CGUIStreamReaderBinary kReader;
    CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool"));
    // The table stays at the two entries the reset keeps.
    EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Invalid file version -1.")) << m_kLog.All();
    EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 2u);
}

// A file that cannot be loaded is logged twice and thrown as a CGUIException, after the table was
// already reset.
TEST_F(DataPoolFileTest, MissingFileIsLoggedAndThrown)
{
    // The image holds only "other", so "pool" cannot be loaded.
    Serve("other", std::vector<uint8_t>{1});
    CGUIStreamReaderXML kReader;
    EXPECT_THROW(CGUIDataPool::ReadDataPoolFromFile(Vok_String("pool")), CGUIException);
    EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Could not load file 'pool'.")) << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("CGUIDataPool::ReadDataPoolFromFile: Error while reading DataPool from file."));
    // Two entries: the reset happened before the load failed.
    EXPECT_EQ(CGUIDataPool::GetNOFDataPoolResources(), 2u) << "the pool was reset first";
}

} // namespace
