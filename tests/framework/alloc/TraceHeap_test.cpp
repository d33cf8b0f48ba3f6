// The log when the board's heap refuses memory: every line reaches the console
// with its position, level and whole message, after a line that names the heap
// as what ran out; a line whose texts lost their content says so; the log's
// other observers learn of a line it could not make. Runs with the firmware's
// global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FixedRecord.h"
#include "GUIComponentManager.h"
#include "GUITrace.h"
#include "HeapCutTest.h"
#include "Vok_Memory.h"
#include "Vok_String.h"

namespace
{

const char* const cpcHeapLine = "ERROR: The board heap is exhausted: an allocation failed.\n";
const char* const cpcNotMadeLine = "ERROR: A log line could not be made: the board heap is exhausted.\n";

class TraceHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        CGUITrace::DeleteInstance();
        CGUITrace& rkTrace = CGUIComponentManager::GetInstance().GetTrace();
        rkTrace.CreateStdOutTrace();
        rkTrace.AddObserver(&m_kRecord);
        // The probe's refusals are told with this line, before the test's own.
        ::testing::internal::CaptureStdout();
        CGUITrace::Log("DEBUG: ", "ready\n", "", "");
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        m_kRecord.Clear();
    }
    void TearDown() override { CGUITrace::DeleteInstance(); }

    zvtest::FixedRecord m_kRecord;
};

TEST_F(TraceHeapTest, LinesLoggedOnAnExhaustedHeapReachTheConsoleWhole)
{
    // The texts exist before the heap runs out, as a caller's would when it
    // made them in time.
    const Vok_String kLevel("ERROR: ");
    const Vok_String kMessage("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21.\n");
    const Vok_String kFile("framework/Source/Core/Factory/GUIFactoryManager");
    const Vok_String kLine("194");
    const Vok_String kDebug("DEBUG: ");
    const Vok_String kNoBreak("caf\xE9 without a break");
    ::testing::internal::CaptureStdout();
    {
        zvtest::HeapExhaustion kHeap;
        ASSERT_TRUE(kHeap.Exhaust());
        CGUITrace::Log(kLevel, kMessage, kFile, kLine);
        CGUITrace::Log(kDebug, kNoBreak, Vok_String(), Vok_String());
    }
    std::fflush(stdout);
    EXPECT_EQ(std::string(cpcHeapLine) +
                  "framework/Source/Core/Factory/GUIFactoryManager(194): ERROR: CGUIFactoryManager::"
                  "LoadDialogFromStream: Invalid control ID -21.\n"
                  "DEBUG: caf\xC3\xA9 without a break\n",
              ::testing::internal::GetCapturedStdout());
    EXPECT_EQ((std::vector<std::string>{cpcHeapLine, cpcNotMadeLine, cpcNotMadeLine}), m_kRecord.Lines());

    // With memory back, lines are made again, and no refusal is left to tell.
    ::testing::internal::CaptureStdout();
    CGUITrace::Log("INFO: ", "again", "f", "3");
    std::fflush(stdout);
    EXPECT_EQ("f(3): INFO: again\n", ::testing::internal::GetCapturedStdout());
    EXPECT_EQ((std::vector<std::string>{cpcHeapLine, cpcNotMadeLine, cpcNotMadeLine, "f(3): INFO: again"}),
              m_kRecord.Lines());
}

// Texts made while the heap is exhausted lose their content: a line made of
// them says so, with a level, also when its own level was lost.
TEST_F(TraceHeapTest, ALineWhoseTextsWereCutSaysWhatRanOut)
{
    const Vok_String kHead("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID ");
    const Vok_String kInfo("INFO: ");
    ::testing::internal::CaptureStdout();
    {
        zvtest::HeapExhaustion kHeap;
        ASSERT_TRUE(kHeap.Exhaust());
        CGUITrace::Log(kInfo, kHead + Vok_String(-21) + ".\n", Vok_String(), Vok_String());
        CGUITrace::Log("DEBUG: ", "made while the heap is exhausted\n", "", "");
    }
    CGUITrace::Log("DEBUG: ", "made again\n", "", "");
    std::fflush(stdout);
    const std::string kLost = "(the board heap ran out since the last line: this text may be incomplete) ";
    const std::string kOut = ::testing::internal::GetCapturedStdout();
    const std::string kFirst = std::string(cpcHeapLine) + "INFO: " + kLost;
    ASSERT_EQ(kFirst, kOut.substr(0, kFirst.size())) << kOut;
    const size_t uiSecond = kOut.find('\n', kFirst.size()) + 1;
    // The second line's own texts were refused after the first line.
    EXPECT_EQ(std::string(cpcHeapLine) + "ERROR: " + kLost + "\nDEBUG: made again\n", kOut.substr(uiSecond)) << kOut;
}

// One refused allocation on a heap that has memory otherwise (a table or an
// image larger than the heap): the next line names the heap first and comes
// whole to every observer; the line after it comes alone.
TEST_F(TraceHeapTest, ARefusedAllocationIsToldBeforeTheNextLine)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, Vok_Malloc(Vok_GetFreeMemory() + 1));
    CGUITrace::Log("ERROR: ", "CGUIDataPool::ReadDataPoolFromFile: Not enough memory for 65536 entries.\n", "", "");
    CGUITrace::Log("INFO: ", "next", "f", "7");
    std::fflush(stdout);
    EXPECT_EQ(std::string(cpcHeapLine) +
                  "ERROR: CGUIDataPool::ReadDataPoolFromFile: Not enough memory for 65536 entries.\n"
                  "f(7): INFO: next\n",
              ::testing::internal::GetCapturedStdout());
    EXPECT_EQ((std::vector<std::string>{
                  cpcHeapLine, "ERROR: CGUIDataPool::ReadDataPoolFromFile: Not enough memory for 65536 entries.\n",
                  "f(7): INFO: next"}),
              m_kRecord.Lines());
}

} // namespace
