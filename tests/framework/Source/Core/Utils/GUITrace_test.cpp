#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIObserver.h"
#include "GUITrace.h"
#include "LogCapture.h"
#include "Vok_Log.h"
#include "Vok_Semaphore.h"
#include "Vok_String.h"
#include "zv_sim.h"

namespace
{

// A fresh log for every test.
class GUITraceTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUITrace::DeleteInstance(); }
    void TearDown() override { CGUITrace::DeleteInstance(); }

    CGUITrace& Trace() { return CGUIComponentManager::GetInstance().GetTrace(); }
};

struct LineCase
{
    const char* pcLevel;
    const char* pcMessage;
    const char* pcFile;
    const char* pcLine;
    const char* pcExpected;
};

TEST_F(GUITraceTest, LineHasSourcePositionOnlyWhenFileAndLineAreGiven)
{
    const LineCase akCases[] = {
        {"INFO: ", "x\n", "", "12", "INFO: x\n"},
        {"INFO: ", "x\n", "f", "12", "f(12): INFO: x\n"},
        {"ERROR: ", "y\n", "f", "", "ERROR: y\n"},
        // The log adds no line break: observers get the line as it is built.
        {"DEBUG: ", "no break", "", "", "DEBUG: no break"},
        {"ERROR: ", "Error while reading.", "f", "3", "f(3): ERROR: Error while reading."},
        {"INFO: ", "", "", "", "INFO: "},
        {"", "", "", "", ""},
        {"WARNING: ", "w\n", "framework/Source/Core/Control/GUI", "88",
         "framework/Source/Core/Control/GUI(88): WARNING: w\n"},
    };
    for (const LineCase& rkCase : akCases)
    {
        zvtest::LogCapture kCapture;
        CGUITrace::Log(rkCase.pcLevel, rkCase.pcMessage, rkCase.pcFile, rkCase.pcLine);
        ASSERT_EQ(kCapture.Lines().size(), 1u) << rkCase.pcExpected;
        EXPECT_EQ(kCapture.Lines()[0], rkCase.pcExpected);
    }
}

// The lower libraries log through the sink the log installs: their lines read
// as the framework's own, with a position only when a file is given.
TEST_F(GUITraceTest, LowerLibraryLinesReadAsTheLogsOwn)
{
    struct LowerCase
    {
        const char* pcLevel;
        const char* pcFile;
        Vok_UInt uiLine;
        const char* pcMessage;
        const char* pcExpected;
    } const akCases[] = {
        {"ERROR: ", "framework/comps/Dakt/code/Dakt", 42, "Dakt::Load_ImgExt: x.\n",
         "framework/comps/Dakt/code/Dakt(42): ERROR: Dakt::Load_ImgExt: x.\n"},
        {"WARNING: ", nullptr, 0, "RefCounted::~RefCounted: reference count not 0.",
         "WARNING: RefCounted::~RefCounted: reference count not 0."},
        {"INFO: ", "", 7, "no file, no position\n", "INFO: no file, no position\n"},
        {"DEBUG: ", "f", 0, "line 0\n", "f(0): DEBUG: line 0\n"},
    };
    for (const LowerCase& rkCase : akCases)
    {
        zvtest::LogCapture kCapture;
        Vok_Log(rkCase.pcLevel, rkCase.pcFile, rkCase.uiLine, rkCase.pcMessage);
        ASSERT_EQ(kCapture.Lines().size(), 1u) << rkCase.pcExpected;
        EXPECT_EQ(kCapture.Lines()[0], rkCase.pcExpected);
    }
}

// A deleted log takes its sink with it, so no line reaches a log that is gone;
// a sink installed by someone else stays when the log goes.
TEST_F(GUITraceTest, DeletedLogUninstallsItsSinkOnly)
{
    Trace();
    ASSERT_NE(nullptr, Vok_GetLogSink());
    CGUITrace::DeleteInstance();
    EXPECT_EQ(nullptr, Vok_GetLogSink());
    Vok_Log("ERROR: ", "f", 1, "dropped\n");
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasTrace()) << "a lower library's line makes no log";

    struct Own
    {
        static void Sink(const char*, const char*, Vok_UInt, const char*) {}
    };
    Trace();
    Vok_SetLogSink(&Own::Sink);
    CGUITrace::DeleteInstance();
    EXPECT_EQ(&Own::Sink, Vok_GetLogSink());
    Vok_SetLogSink(nullptr);
}

// Records the lines it gets, with a shared record of who got which line.
class OrderObserver : public CGUIObserver
{
public:
    OrderObserver(const char* pcName, std::vector<std::string>& rkRecord) : m_pcName(pcName), m_rkRecord(rkRecord) {}
    void OnNotification(const Vok_String& kMessage) override
    {
        char* pcText = kMessage.ToASCII_Alloc();
        m_rkRecord.push_back(std::string(m_pcName) + ":" + pcText);
        delete[] pcText;
    }
    using CGUIObserver::OnNotification;

private:
    const char* m_pcName;
    std::vector<std::string>& m_rkRecord;
};

TEST_F(GUITraceTest, OutputsGetEachLineInCreationOrder)
{
    std::vector<std::string> kRecord;
    OrderObserver kFirst("first", kRecord);
    OrderObserver kSecond("second", kRecord);
    Trace().AddObserver(&kFirst);
    Trace().AddObserver(&kSecond);

    CGUITrace::Log("INFO: ", "a\n", "", "");

    const std::vector<std::string> kExpected = {"first:INFO: a\n", "second:INFO: a\n"};
    EXPECT_EQ(kRecord, kExpected);
    Trace().RemoveObserver(&kFirst);
    Trace().RemoveObserver(&kSecond);
}

TEST_F(GUITraceTest, StandardOutputIsCreatedOnceAndWritesUTF8)
{
    Trace().CreateStdOutTrace();
    Trace().CreateStdOutTrace();

    // "é" (U+00E9) as UTF-8 is C3 A9.
    const unsigned char aubMessage[] = {'c', 'a', 'f', 0xC3, 0xA9, '\n', 0};
    Vok_String kMessage;
    kMessage.FromUTF8(aubMessage);

    ::testing::internal::CaptureStdout();
    CGUITrace::Log("INFO: ", kMessage, "f", "3");
    fflush(stdout);
    const std::string kOut = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(kOut, "f(3): INFO: caf\xC3\xA9\n");
}

// The console ends a line that has no break of its own, and only such a line,
// so that no two lines run together there.
TEST_F(GUITraceTest, StandardOutputEndsALineThatLacksABreak)
{
    Trace().CreateStdOutTrace();
    zvtest::LogCapture kCapture;

    ::testing::internal::CaptureStdout();
    CGUITrace::Log("WARNING: ", "RefCounted::~RefCounted: reference count not 0.", "", "");
    CGUITrace::Log("ERROR: ", "CGUIStreamReaderBinary::ReadUByte: No valid input file.", "f", "9");
    CGUITrace::Log("INFO: ", "two\nlines\n", "", "");
    CGUITrace::Log("", "", "", "");
    CGUITrace::Log("DEBUG: ", "last", "", "");
    fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "WARNING: RefCounted::~RefCounted: reference count not 0.\n"
              "f(9): ERROR: CGUIStreamReaderBinary::ReadUByte: No valid input file.\n"
              "INFO: two\nlines\n"
              "\n"
              "DEBUG: last\n");
    const std::vector<std::string> kExpected = {
        "WARNING: RefCounted::~RefCounted: reference count not 0.",
        "f(9): ERROR: CGUIStreamReaderBinary::ReadUByte: No valid input file.", "INFO: two\nlines\n", "",
        "DEBUG: last"};
    EXPECT_EQ(kCapture.Lines(), kExpected);
}

TEST_F(GUITraceTest, InactiveLogDropsLines)
{
    zvtest::LogCapture kCapture;
    Trace().SetTraceActive(GUITRACE_NOT_ACTIVE);
    CGUITrace::Log("INFO: ", "dropped\n", "", "");
    Trace().SetTraceActive(GUITRACE_ACTIVE);
    CGUITrace::Log("INFO: ", "kept\n", "", "");

    ASSERT_EQ(kCapture.Lines().size(), 1u);
    EXPECT_EQ(kCapture.Lines()[0], "INFO: kept\n");
}

// An output that logs while it writes: the inner line meets the held lock and
// is dropped, and the log stays usable.
class LoggingObserver : public CGUIObserver
{
public:
    void OnNotification(const Vok_String& kMessage) override
    {
        (void)kMessage;
        CGUITrace::Log("ERROR: ", "inner\n", "", "");
    }
    using CGUIObserver::OnNotification;
};

TEST_F(GUITraceTest, LineLoggedFromInsideAnOutputIsDropped)
{
    zvtest::LogCapture kCapture;
    LoggingObserver kLogging;
    Trace().AddObserver(&kLogging);

    CGUITrace::Log("INFO: ", "outer\n", "", "");
    Trace().RemoveObserver(&kLogging);
    CGUITrace::Log("INFO: ", "after\n", "", "");

    const std::vector<std::string> kExpected = {"INFO: outer\n", "INFO: after\n"};
    EXPECT_EQ(kCapture.Lines(), kExpected);
}

TEST_F(GUITraceTest, FileOutputThatCannotOpenLosesLinesQuietly)
{
    zvtest::LogCapture kCapture;
    Trace().CreateFileTrace("StreamRuntime.log");
    Trace().CreateDebuggerTrace();

    CGUITrace::Log("INFO: ", "x\n", "", "");

    ASSERT_EQ(kCapture.Lines().size(), 1u);
    EXPECT_EQ(kCapture.Lines()[0], "INFO: x\n");
}

TEST_F(GUITraceTest, DeletedLogIsRecreatedOnNextUse)
{
    CGUITrace* pkFirst = &Trace();
    CGUITrace::DeleteInstance();
    EXPECT_FALSE(CGUIComponentManager::GetInstance().HasTrace());

    zvtest::LogCapture kCapture;
    CGUITrace::Log("INFO: ", "again\n", "", "");
    EXPECT_TRUE(CGUIComponentManager::GetInstance().HasTrace());
    ASSERT_EQ(kCapture.Lines().size(), 1u);
    (void)pkFirst;
}

// The log outlives a reset of the simulated board's kernel (the tests reset it
// between runs of the firmware): it writes on in the new kernel with no kernel
// error, also while another semaphore of the new kernel is held.
TEST_F(GUITraceTest, LogWritesOnAfterAKernelReset)
{
    zvtest::LogCapture kCapture;
    CGUITrace::Log("INFO: ", "before\n", "", "");
    ZvSim_Reset();
    Vok_Semaphore kOther;
    ASSERT_TRUE(kOther.Create("other"));
    ASSERT_TRUE(kOther.Enter(0));

    CGUITrace::Log("INFO: ", "after\n", "", "");
    CGUITrace::Log("INFO: ", "and on\n", "", "");
    EXPECT_EQ(kCapture.Lines(), std::vector<std::string>({"INFO: before\n", "INFO: after\n", "INFO: and on\n"}));
    EXPECT_EQ(ZvSim_ErrorCount(), 0u) << ZvSim_LastError();
    EXPECT_TRUE(kOther.Leave());
}

} // namespace
