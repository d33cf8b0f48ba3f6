/*
 * Tests the command handler's passes using a command that records each run by name in a shared
 * journal. The fixture registers a manual timer starting at 1000 ms, and each Pass moves that
 * clock forward and then runs one Process, so delays are checked in exact milliseconds. The tests
 * cover run order by priority and queue position, delays counted from queuing, commands queued or
 * retimed during a run, additional commands, thrown exceptions, the per-pass limit, DeInit, and a
 * command outliving its last holder. The last test checks how command pointers compare.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GUICommand.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "LogCapture.h"
#include "ManualTimer.h"

namespace
{

// A command that writes its name into a shared journal when it runs. It
// finishes after a number of runs, or throws, or runs an extra action.
class JournalCmd : public CGUICommand
{
public:
    JournalCmd(std::vector<std::string>& rkJournal, const std::string& kName, unsigned int uiPriority = 0,
               unsigned int uiRunsToFinish = 1)
        : CGUICommand(uiPriority, 0, true), m_rkJournal(rkJournal), m_kName(kName),
          m_uiRunsToFinish(uiRunsToFinish), m_uiRuns(0), m_bThrow(false)
    {
    }

    // Records the run and sets the finished flag before the action, so the action sees this run
    // counted; the throw comes last, so m_bThrow is read after the action.
    void Do() override
    {
        m_rkJournal.push_back(m_kName);
        ++m_uiRuns;
        SetToBeFinished(m_uiRuns >= m_uiRunsToFinish);
        if (m_kAction)
        {
            m_kAction();
        }
        if (m_bThrow)
        {
            throw 17;
        }
    }

    std::vector<std::string>& m_rkJournal;
    std::string m_kName;
    unsigned int m_uiRunsToFinish;
    unsigned int m_uiRuns;
    bool m_bThrow;
    std::function<void()> m_kAction;
};

class CommandHandlerTest : public ::testing::Test
{
protected:
    // The timer is removed in TearDown through the component manager's DeleteTimer, never through
    // this pointer.
    void SetUp() override { m_pkClock = new zvtest::ManualTimer(1000); }
    void TearDown() override
    {
        CGUIComponentManager::GetInstance().DeleteCommandHandler();
        CGUIComponentManager::GetInstance().DeleteTimer();
    }

    CGUICommandHandler& Handler() { return CGUIComponentManager::GetInstance().GetCommandHandler(); }

    // A new command held by a pointer.
    CGUICommandPtr Cmd(const std::string& kName, unsigned int uiPriority = 0, unsigned int uiRunsToFinish = 1)
    {
        return CGUICommandPtr(new JournalCmd(m_aJournal, kName, uiPriority, uiRunsToFinish));
    }
    // Valid only for commands made by Cmd, which are all JournalCmd.
    static JournalCmd& As(const CGUICommandPtr& pkCmd) { return static_cast<JournalCmd&>(*pkCmd); }

    // One command pass after the clock moved on by uiMs.
    void Pass(unsigned int uiMs = 0)
    {
        // The clock moves before Process, so the pass sees the whole interval.
        m_pkClock->Advance(uiMs);
        Handler().Process();
    }

    zvtest::ManualTimer* m_pkClock;
    std::vector<std::string> m_aJournal;
};

// A lower number runs first: D (0), then C (1), then the three of priority 5 in the order they
// were queued.
TEST_F(CommandHandlerTest, DueCommandsRunByAscendingPriorityEqualOnesInQueueOrder)
{
    Handler().Execute(Cmd("A", 5));
    Handler().Execute(Cmd("B", 5));
    Handler().Execute(Cmd("C", 1));
    Handler().Execute(Cmd("D", 0));
    Handler().Execute(Cmd("E", 5));
    Pass();
    EXPECT_EQ((std::vector<std::string>{"D", "C", "A", "B", "E"}), m_aJournal);
    // With nothing left in the queues the reported idle time is 1000.
    EXPECT_EQ(1000u, Handler().GetIdleTime()) << "finished commands are gone";
}

// "long" needs three runs; its second run comes before the two newer commands of equal priority,
// and its third runs alone in the next pass.
TEST_F(CommandHandlerTest, WorkingCommandsStayAheadOfNewOnesOfEqualPriority)
{
    Handler().Execute(Cmd("long", 0, 3));
    Pass();
    Handler().Execute(Cmd("new", 0));
    Handler().Execute(Cmd("urgent-but-late", 0));
    Pass();
    EXPECT_EQ((std::vector<std::string>{"long", "long", "new", "urgent-but-late"}), m_aJournal);
    EXPECT_EQ(0u, Handler().GetIdleTime()) << "an unfinished command keeps the loop from waiting";
    Pass();
    EXPECT_EQ("long", m_aJournal.back());
    Pass();
    EXPECT_EQ(5u, m_aJournal.size()) << "finished after its third run";
}

// The command is queued 80 ms after the last pass; the next pass is 110 ms after that pass but
// only 30 ms after queuing, so 100 - 30 = 70 ms remain.
TEST_F(CommandHandlerTest, ADelayCountsFromTheMomentTheCommandWasQueued)
{
    Pass();        // the handler's previous pass at t = 1000
    Pass(0);
    m_pkClock->Advance(80);
    CGUICommandPtr pkDelayed = Cmd("delayed");
    pkDelayed->SetTimeUntilNextExecution(100);
    Handler().Execute(pkDelayed);

    Pass(30);      // 110 ms since the previous pass, 30 ms since Execute
    EXPECT_EQ(70u, pkDelayed->GetTimeUntilNextExecution());
    EXPECT_EQ(70u, Handler().GetIdleTime());
    EXPECT_TRUE(m_aJournal.empty());

    // 70 - 69 = 1 ms left.
    Pass(69);
    EXPECT_EQ(1u, pkDelayed->GetTimeUntilNextExecution());
    EXPECT_TRUE(m_aJournal.empty());
    Pass(1);       // the time reaches 0 in this pass ...
    EXPECT_TRUE(m_aJournal.empty());
    Pass(0);       // ... and the command runs in the next one
    EXPECT_EQ(std::vector<std::string>{"delayed"}, m_aJournal);
}

// A command queued while another runs waits until the next pass.
TEST_F(CommandHandlerTest, ACommandQueuedByARunningCommandWaitsForTheNextPass)
{
    CGUICommandPtr pkFirst = Cmd("first");
    As(pkFirst).m_kAction = [this]() { Handler().Execute(Cmd("queued-inside")); };
    Handler().Execute(pkFirst);
    Pass();
    EXPECT_EQ(std::vector<std::string>{"first"}, m_aJournal);
    Pass();
    EXPECT_EQ((std::vector<std::string>{"first", "queued-inside"}), m_aJournal);
}

// Its first run sets a 50 ms delay and leaves it unfinished (1 of 2 runs); 20 + 20 = 40 ms is not
// enough, the next 10 ms brings it to 0, and it runs in the pass after that.
TEST_F(CommandHandlerTest, ARetimedCommandGoesBackToWaiting)
{
    CGUICommandPtr pkCmd = Cmd("retimed", 0, 2);
    JournalCmd& rkCmd = As(pkCmd);
    rkCmd.m_kAction = [&rkCmd]() { rkCmd.SetTimeUntilNextExecution(50); };
    Handler().Execute(pkCmd);
    Pass();
    EXPECT_EQ(1u, m_aJournal.size());
    rkCmd.m_kAction = nullptr;
    Pass(20);
    Pass(20);
    EXPECT_EQ(1u, m_aJournal.size()) << "waiting for its new delay";
    Pass(10);
    Pass(0);
    EXPECT_EQ(2u, m_aJournal.size());
}

// Additional commands run straight after their parent, each followed by its own additionals before
// the next sibling, whatever delay they carry; entries added with true are dropped after running.
TEST_F(CommandHandlerTest, AdditionalCommandsRunDepthFirstAndRunOnceEntriesGoAway)
{
    CGUICommandPtr pkParent = Cmd("parent");
    CGUICommandPtr pkOnce = Cmd("once");
    CGUICommandPtr pkNested = Cmd("nested");
    CGUICommandPtr pkAlways = Cmd("always");
    pkOnce->AddAdditionalCmd(pkNested, false);
    pkAlways->SetTimeUntilNextExecution(1000); // additional commands run at once all the same
    pkParent->AddAdditionalCmd(pkOnce, true);
    pkParent->AddAdditionalCmd(pkAlways, false);
    pkParent->AddAdditionalCmd(CGUICommandPtr(), false); // an empty pointer adds no entry
    ASSERT_EQ(2u, pkParent->GetNumberOfAdditionalCmds());

    Handler().Execute(pkParent);
    Pass();
    EXPECT_EQ((std::vector<std::string>{"parent", "once", "nested", "always"}), m_aJournal);
    ASSERT_EQ(1u, pkParent->GetNumberOfAdditionalCmds());
    EXPECT_EQ(pkAlways.RawPtr(), pkParent->GetAdditionalCmd(0).RawPtr());

    // The second run of the same parent finds only the entry added with false.
    m_aJournal.clear();
    Handler().Execute(pkParent);
    Pass();
    EXPECT_EQ((std::vector<std::string>{"parent", "always"}), m_aJournal);
}

// "slow" is unfinished after its first run, so it is queued and runs in the next two passes;
// "after-slow" runs in the pass that finishes it, and nothing runs after that.
TEST_F(CommandHandlerTest, AnUnfinishedAdditionalCommandIsQueuedAndItsOwnAdditionalsRunWhenItFinishes)
{
    CGUICommandPtr pkParent = Cmd("parent");
    CGUICommandPtr pkSlow = Cmd("slow", 0, 3);
    pkSlow->AddAdditionalCmd(Cmd("after-slow"), false);
    pkParent->AddAdditionalCmd(pkSlow, false);
    Handler().Execute(pkParent);
    Pass();
    EXPECT_EQ((std::vector<std::string>{"parent", "slow"}), m_aJournal);
    Pass();
    Pass();
    EXPECT_EQ((std::vector<std::string>{"parent", "slow", "slow", "slow", "after-slow"}), m_aJournal);
    Pass();
    EXPECT_EQ(5u, m_aJournal.size());
}

// The thrower ends its first run unfinished (1 of 5 runs) and throws; the handler logs it once
// with its class name, marks it finished, skips its additional and goes on to "next".
TEST_F(CommandHandlerTest, ACommandThatThrowsIsLoggedOnceFinishedAndRemovedWithoutItsAdditionals)
{
    zvtest::LogCapture kLog;
    CGUICommandPtr pkThrower = Cmd("thrower", 0, 5);
    As(pkThrower).m_bThrow = true;
    pkThrower->AddAdditionalCmd(Cmd("never"), false);
    Handler().Execute(pkThrower);
    Handler().Execute(Cmd("next"));
    Pass();
    EXPECT_EQ((std::vector<std::string>{"thrower", "next"}), m_aJournal) << "the pass goes on";
    EXPECT_TRUE(pkThrower->IsFinished());
    EXPECT_EQ(1u, kLog.Count("CGUICommandHandler::Process: Caught an exception from command #")) << kLog.All();
    EXPECT_EQ(1u, kLog.Count("JournalCmd)")) << kLog.All();
    Pass();
    EXPECT_EQ(2u, m_aJournal.size()) << "removed at the end of its pass";
}

// 101 commands: the pass stops after 100, "0" to "99", leaves "100" due, hence the idle time 0,
// and runs it in the next pass.
TEST_F(CommandHandlerTest, AtMostAHundredCommandsWorkInOnePass)
{
    for (int i = 0; i < 101; ++i)
    {
        Handler().Execute(Cmd(std::to_string(i)));
    }
    Pass();
    ASSERT_EQ(100u, m_aJournal.size());
    EXPECT_EQ("99", m_aJournal.back());
    EXPECT_EQ(0u, Handler().GetIdleTime()) << "the last one is due and waiting";
    Pass();
    ASSERT_EQ(101u, m_aJournal.size());
    EXPECT_EQ("100", m_aJournal.back());
}

// Both null entries are refused with a warning; Execute also reports false.
TEST_F(CommandHandlerTest, AnEmptyCommandIsRefusedWithAWarning)
{
    zvtest::LogCapture kLog;
    EXPECT_FALSE(Handler().Execute(CGUICommandPtr()));
    EXPECT_TRUE(kLog.Contains("WARNING: CGUICommandHandler::Execute: Command pointer is NULL.\n")) << kLog.All();
    Handler().SetTimeUntilNextExecution(nullptr, 5);
    EXPECT_TRUE(kLog.Contains("WARNING: CGUICommandHandler::SetTimeUntilNextExecution: Command pointer is NULL.\n"))
        << kLog.All();
}

// After DeInit neither the delayed command nor the unfinished one runs again, even once the delay
// is long over, and the idle time is back to 1000.
TEST_F(CommandHandlerTest, DeInitDropsTheQueuesReferences)
{
    CGUICommandPtr pkWaiting = Cmd("waiting");
    pkWaiting->SetTimeUntilNextExecution(500);
    Handler().Execute(pkWaiting);
    Handler().Execute(Cmd("working", 0, 10));
    Pass();
    Handler().DeInit();
    Pass(600);
    EXPECT_EQ(std::vector<std::string>{"working"}, m_aJournal);
    EXPECT_EQ(1000u, Handler().GetIdleTime());
}

TEST_F(CommandHandlerTest, ACommandWhoseLastHolderLetsGoWhileItRunsLivesToTheEndOfItsRun)
{
    // Only the queue holds it, and its run empties the queues.
    CGUICommandPtr pkQueued = Cmd("queued");
    // DeInit inside the run drops the queue's reference, which is the last one after pkQueued is
    // reset below.
    As(pkQueued).m_kAction = [this]() { Handler().DeInit(); };
    As(pkQueued).m_bThrow = true; // read after the queue let go
    Handler().Execute(pkQueued);
    pkQueued = CGUICommandPtr();
    Pass();

    // Only its entry holds an additional command, and its run removes the
    // entry.
    CGUICommandPtr pkParent = Cmd("parent");
    CGUICommand* pkRawParent = pkParent.RawPtr();
    CGUICommandPtr pkAdditional = Cmd("additional");
    // Removing the parent's additionals drops the entry's reference, the only one left after
    // pkAdditional is reset.
    As(pkAdditional).m_kAction = [pkRawParent]() { pkRawParent->RemoveAllAdditionalCmds(); };
    pkParent->AddAdditionalCmd(pkAdditional, true);
    pkAdditional = CGUICommandPtr();
    Handler().Execute(pkParent);
    Pass();
    EXPECT_EQ((std::vector<std::string>{"queued", "parent", "additional"}), m_aJournal);
    EXPECT_EQ(0u, pkParent->GetNumberOfAdditionalCmds());
}

// Pointers compare by the commands' priority: equal priorities compare equal even for different
// commands, a non-empty pointer is greater than an empty one, two empty pointers are equal, and an
// empty pointer is never greater than any.
TEST(CommandPtrTest, CompareByPriorityAndEmptiness)
{
    std::vector<std::string> aJournal;
    const CGUICommandPtr pkEmpty;
    const CGUICommandPtr pkLow(new JournalCmd(aJournal, "low", 1));
    const CGUICommandPtr pkLowToo(new JournalCmd(aJournal, "low too", 1));
    const CGUICommandPtr pkHigh(new JournalCmd(aJournal, "high", 7));

    EXPECT_TRUE(pkLow == pkLowToo) << "equal sort keys, different commands";
    EXPECT_FALSE(pkLow == pkHigh);
    EXPECT_FALSE(pkLow == pkEmpty);
    EXPECT_FALSE(pkEmpty == pkLow);
    EXPECT_TRUE(pkEmpty == CGUICommandPtr());

    EXPECT_TRUE(pkHigh > pkLow);
    EXPECT_FALSE(pkLow > pkHigh);
    EXPECT_FALSE(pkLow > pkLowToo);
    EXPECT_TRUE(pkLow > pkEmpty);
    EXPECT_FALSE(pkEmpty > pkLow);
    EXPECT_FALSE(pkEmpty > CGUICommandPtr()) << "an empty left side is never greater";
}

} // namespace
