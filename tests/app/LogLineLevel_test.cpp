// The level of a log line: only the line's own level makes it an ERROR line,
// never a user's text quoted in the message of another level.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLineReport.h"
#include "FileLoadCheck.h"
#include "GUITrace.h"
#include "LogLineLevel.h"
#include "StringText.h"
#include "Vok_String.h"
#include "zv_sim.h"

namespace apptest
{

namespace
{
const unsigned cuiNone = Vok_String::npos;

struct LevelCase
{
    const char* pcLine;
    unsigned uiLevelAt;  // where ErrorLevelAt finds the level, or none
};
}  // namespace

TEST(LogLineLevel, OnlyTheLevelThatBeginsTheLineOrFollowsItsSourcePositionCounts)
{
    const LevelCase akCases[] = {
        // ERROR lines with and without a source position, with and without
        // their break.
        {"ERROR: The board heap is exhausted: an allocation failed.\n", 0},
        {"ERROR: zv_headless", 0},
        {"framework/Source/Core/GUIResourceManager(343): ERROR: No path is set for image ID 3.\n", 47},
        {"app/Source/MyGUI(7): ERROR: x", 21},
        {"Common/Source/StreamRuntimeConfig(83): ERROR: ", 39},
        // An ERROR line that quotes the text too is one ERROR line.
        {"framework/Source/Core/Streaming/GUIResourceFileHandler(511): ERROR: CGUIResourceFileHandler::Open: Could "
         "not find file 'Settings (v2): ERROR: draft.xml'.\n",
         61},
        // Lines of other levels quoting a dialog's or a file's name.
        {"DEBUG: CGUIFactoryManager::LoadDialogFromFile: Opening file 'Settings (v2): ERROR: draft'.\n", cuiNone},
        {"WARNING: CGUIResourceFileHandler::Open: Could not open file Settings (2): ERROR: draft.xml.\n", cuiNone},
        {"INFO: (12): ERROR: draft", cuiNone},
        {"INFO: ERROR: draft", cuiNone},
        {"app/Source/MyGUI(12): WARNING: Settings (v2): ERROR: draft", cuiNone},
        {"app/Source/MyGUI(12): INFO: image 'a(3): ERROR: b.png'", cuiNone},
        {"framework/Source/Core/GUIResourceManager(343): DEBUG: ERROR: ", cuiNone},
        // What only looks like a source position.
        {"(12): ERROR: no file", cuiNone},
        {"file(): ERROR: no line", cuiNone},
        {"file(1a): ERROR: not a number", cuiNone},
        {"file(12):ERROR: no space", cuiNone},
        {"file (12): ERROR: a space in the path", cuiNone},
        {"file(12): ERROR:", cuiNone},
        {"file(12", cuiNone},
        {"ERROR:", cuiNone},
        {"", cuiNone},
    };
    for (const LevelCase& rkCase : akCases)
    {
        EXPECT_EQ(rkCase.uiLevelAt, NStreamRuntime::ErrorLevelAt(Vok_String(rkCase.pcLine))) << rkCase.pcLine;
    }
}

// The lines as the log writes them reach the run's report and a file's load
// check: the WARNING and DEBUG lines that quote the name leave both clean, the
// ERROR line that quotes it counts once.
TEST(LogLineLevel, TheRunsReportAndTheLoadCheckTakeOnlyTheLogsOwnErrorLines)
{
    ZvSim_Reset();
    NStreamRuntime::CErrorLineReport::Observe();
    {
        NStreamRuntime::CFileLoadCheck kCheck(false, false);
        CGUITrace::Log("DEBUG: ", "CGUIFactoryManager::LoadDialogFromFile: Opening file 'Settings (v2): ERROR: draft'.\n",
                       "", "");
        CGUITrace::Log("WARNING: ", "Could not open file Settings (2): ERROR: draft.\n", "", "");
        CGUITrace::Log("INFO: ", "Settings (v2): ERROR: draft", "app/Source/MyGUI", "12");
        EXPECT_EQ(0u, ZvSim_FirmwareErrorLineCount());
        EXPECT_EQ("", zvtest::AsciiText(kCheck.Failure(false)));

        CGUITrace::Log("ERROR: ", "Could not find file 'Settings (v2): ERROR: draft.xml'.\n",
                       "framework/Source/Core/Streaming/GUIResourceFileHandler", "511");
        EXPECT_EQ(1u, ZvSim_FirmwareErrorLineCount());
        ASSERT_NE(nullptr, ZvSim_FirstFirmwareErrorLine());
        EXPECT_EQ("framework/Source/Core/Streaming/GUIResourceFileHandler(511): ERROR: Could not find file 'Settings "
                  "(v2): ERROR: draft.xml'.",
                  std::string(ZvSim_FirstFirmwareErrorLine()));
        EXPECT_EQ("Could not find file 'Settings (v2): ERROR: draft.xml'.",
                  zvtest::AsciiText(kCheck.Failure(false)));
    }
    ZvSim_Reset();
}

}  // namespace apptest
