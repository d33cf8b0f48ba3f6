// The simulator's headless front-end: runs the firmware on virtual time for a
// given board time with an input script, saves the panel as PNG at the
// script's "shot" lines and every N frames, and passes the console through.
// The same script gives the same frames, byte for byte.
//
//   zv_headless --image FILE [--script FILE] [--time MS] [--out DIR]
//               [--every N] [--bench]
//
// At the end the firmware's GUI is shut down through its main loop, as the
// board does it; the console shows its teardown.
//
// Exit code 0 after a run whose GUI started with every file its configuration
// names and with its start dialog, logged no ERROR line and shut down; 1 when
// the firmware reported that its GUI did not run, that a file the
// configuration names (language, properties, data pool, a resource list,
// animations) did not load whole, that it ran without its start dialog (none
// named, or one that did not load whole) or that it ended on an unrecoverable
// error, when its log wrote an ERROR line at any time of the run (the number
// of them and the first are given), or when the GUI did not shut down; every
// frame is written first all the same. 2 on wrong usage or when the script or
// the output folder fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BoardRun.h"
#include "FreeRTOS.h"
#include "InputScript.h"
#include "PanelPng.h"
#include "Vok_Memory.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace
{
void Usage()
{
    std::fprintf(stderr,
                 "usage: zv_headless --image FILE [--script FILE] [--time MS] [--out DIR] [--every N] [--bench]\n"
                 "Runs the firmware on the resource image on virtual time. Exit code 0 when every file the\n"
                 "configuration names and the start dialog loaded whole, the firmware logged no ERROR line\n"
                 "and the GUI shut down; 1 when a file did not load whole, the GUI ran without its start\n"
                 "dialog or did not run, it failed or it logged an ERROR line; 2 on wrong usage, or when\n"
                 "the script or the output folder fails.\n");
}

bool ParseCount(const char* pcText, unsigned long ulMax, unsigned long& rulValue)
{
    char* pcEnd = nullptr;
    unsigned long ulValue = std::strtoul(pcText, &pcEnd, 10);
    if (pcText[0] == '\0' || pcText[0] == '-' || *pcEnd != '\0' || ulValue > ulMax)
    {
        return false;
    }
    rulValue = ulValue;
    return true;
}

// The tick right after the k-th line interrupt (every 16667 us, on the first
// tick at or after the end of each period).
uint64_t FrameTick(uint64_t ulFrame)
{
    return (ulFrame * 16667 + 999) / 1000;
}

char g_acPath[4096];

bool Save(const std::string& rkDir, const char* pcName)
{
    std::snprintf(g_acPath, sizeof(g_acPath), "%s/%s.png", rkDir.c_str(), pcName);
    const uint16_t* pPanel = ZvBoard_ShownBuffer();
    if (pPanel == nullptr || !zvfront::SavePanelPng(g_acPath, pPanel, ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT))
    {
        std::fprintf(stderr, "zv_headless: cannot write %s\n", g_acPath);
        return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string kImage;
    std::string kScript;
    std::string kOut = "frames";
    unsigned long ulTime = 0;
    unsigned long ulEvery = 0;
    bool bTimeGiven = false;
    bool bBench = false;
    for (int i = 1; i < argc; ++i)
    {
        const char* pcArg = argv[i];
        const bool bHasValue = i + 1 < argc;
        if (std::strcmp(pcArg, "--image") == 0 && bHasValue)
        {
            kImage = argv[++i];
        }
        else if (std::strcmp(pcArg, "--script") == 0 && bHasValue)
        {
            kScript = argv[++i];
        }
        else if (std::strcmp(pcArg, "--out") == 0 && bHasValue)
        {
            kOut = argv[++i];
        }
        else if (std::strcmp(pcArg, "--time") == 0 && bHasValue)
        {
            if (!ParseCount(argv[++i], 86400000UL, ulTime))
            {
                std::fprintf(stderr, "zv_headless: --time takes milliseconds up to 86400000\n");
                return 2;
            }
            bTimeGiven = true;
        }
        else if (std::strcmp(pcArg, "--every") == 0 && bHasValue)
        {
            if (!ParseCount(argv[++i], 1000000UL, ulEvery))
            {
                std::fprintf(stderr, "zv_headless: --every takes a number of frames\n");
                return 2;
            }
        }
        else if (std::strcmp(pcArg, "--bench") == 0)
        {
            bBench = true;
        }
        else
        {
            Usage();
            return 2;
        }
    }

    std::vector<zvfront::ScriptEvent> akEvents;
    if (!kScript.empty())
    {
        std::string kError;
        if (!zvfront::LoadScript(kScript, akEvents, kError))
        {
            std::fprintf(stderr, "ERROR: zv_headless: %s: %s\n", kScript.c_str(), kError.c_str());
            return 2;
        }
    }
    if (!bTimeGiven)
    {
        ulTime = akEvents.empty() ? 5000 : static_cast<unsigned long>(akEvents.back().ms) + 500;
    }
    const bool bFrames = ulEvery != 0 || !akEvents.empty();
    std::error_code kFolderError;
    if (bFrames && !std::filesystem::create_directories(kOut, kFolderError) && kFolderError)
    {
        std::fprintf(stderr, "ERROR: zv_headless: cannot make the folder %s: %s\n", kOut.c_str(),
                     kFolderError.message().c_str());
        return 2;
    }
    std::vector<std::string> akNames;
    akNames.reserve(akEvents.size());
    for (const zvfront::ScriptEvent& rkEvent : akEvents)
    {
        akNames.push_back(rkEvent.name);
    }
    char acFrameName[32];

    if (!zvfront::PrepareBoard(kImage.empty() ? nullptr : kImage.c_str()))
    {
        std::fprintf(stderr, "ERROR: zv_headless: the board starts with an empty flash\n");
    }
    const auto kStart = std::chrono::steady_clock::now();
    zvfront::PowerUp();

    size_t uiNext = 0;
    uint64_t ulNextFrame = 1;
    unsigned uiWritten = 0;
    for (;;)
    {
        uint64_t ulTarget = ulTime;
        if (uiNext < akEvents.size() && akEvents[uiNext].ms < ulTarget)
        {
            ulTarget = akEvents[uiNext].ms;
        }
        if (ulEvery != 0 && FrameTick(ulNextFrame * ulEvery) < ulTarget)
        {
            ulTarget = FrameTick(ulNextFrame * ulEvery);
        }
        zvfront::RunUntil(ulTarget);
        const uint64_t ulNow = ZvSim_Ticks64();
        if (ulEvery != 0 && FrameTick(ulNextFrame * ulEvery) <= ulNow)
        {
            std::snprintf(acFrameName, sizeof(acFrameName), "frame_%06llu",
                          static_cast<unsigned long long>(ulNextFrame * ulEvery));
            uiWritten += Save(kOut, acFrameName) ? 1 : 0;
            ++ulNextFrame;
        }
        while (uiNext < akEvents.size() && akEvents[uiNext].ms <= ulNow)
        {
            const zvfront::ScriptEvent& rkEvent = akEvents[uiNext];
            if (rkEvent.action == zvfront::Action::Shot)
            {
                uiWritten += Save(kOut, akNames[uiNext].c_str()) ? 1 : 0;
            }
            else
            {
                zvfront::ApplyEvent(rkEvent);
            }
            ++uiNext;
        }
        if (ulNow >= ulTime)
        {
            break;
        }
    }
    const double dHostSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
    std::fflush(stdout);
    if (bFrames)
    {
        std::fprintf(stderr, "zv_headless: %u frame(s) written to %s/\n", uiWritten, kOut.c_str());
    }
    if (bBench)
    {
        const double dBoardSeconds = static_cast<double>(ZvSim_Ticks64()) / 1000.0;
        std::fprintf(stderr, "zv_headless: board time %.3f s in host time %.3f s: %.1f times real time\n",
                     dBoardSeconds, dHostSeconds, dHostSeconds > 0.0 ? dBoardSeconds / dHostSeconds : 0.0);
        // The RTOS heap holds everything of the firmware: the task stacks and
        // queues, and all it allocates through the foundation's allocator.
        const size_t uiUsable = 1048560u;
        const size_t uiPeak = uiUsable - xPortGetMinimumEverFreeHeapSize();
        std::fprintf(stderr,
                     "zv_headless: heap peak %zu bytes of 1048576 (%.1f%%), in use at the end %zu bytes; "
                     "the allocator's own peak %zu bytes\n",
                     uiPeak, 100.0 * static_cast<double>(uiPeak) / 1048576.0,
                     static_cast<size_t>(uiUsable - xPortGetFreeHeapSize()), Vok_GetUsedMemoryMax());
    }
    // The GUI ends through its main loop and the firmware tears it down; the
    // program then ends normally, so that leak checkers and coverage counters
    // see the whole run.
    const bool bShutDown = zvfront::QuitGui();
    std::fflush(stdout);
    if (bBench)
    {
        std::fprintf(stderr,
                     "zv_headless: in use after the GUI's shutdown %zu bytes (the other tasks and what the "
                     "framework keeps for the process)\n",
                     static_cast<size_t>(1048560u - xPortGetFreeHeapSize()));
    }
    if (!bShutDown)
    {
        std::fprintf(stderr, "ERROR: zv_headless: the firmware's GUI did not shut down\n");
    }
    const bool bTrouble = zvfront::ReportFirmwareTrouble("zv_headless");
    return (bShutDown && !bTrouble) ? 0 : 1;
}
