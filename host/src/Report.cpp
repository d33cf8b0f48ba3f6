// The stand-in's record of misuse: each report goes to standard error and is
// kept (count and last text) for tests. Beside it, the firmware's own reports
// of a GUI that failed and of the ERROR lines it logged, which the front-ends
// turn into their exit code.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "KernelState.h"
#include "zv_sim.h"

namespace
{
std::mutex g_reportMutex;
size_t g_reportCount = 0;
char g_lastReport[256] = {};
bool g_firmwareFailed = false;
char g_firmwareFailure[1024] = {};
size_t g_firmwareErrorLines = 0;
char g_firstFirmwareErrorLine[1024] = {};

void ClearMisuse()
{
    g_reportCount = 0;
    g_lastReport[0] = '\0';
}
}  // namespace

namespace zvhost
{

void Report(const char* format, ...)
{
    char text[sizeof(g_lastReport)];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(g_reportMutex);
    ++g_reportCount;
    memcpy(g_lastReport, text, sizeof(text));
    fprintf(stderr, "zv_host: %s\n", text);
}

void ResetReports()
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    ClearMisuse();
    g_firmwareFailed = false;
    g_firmwareFailure[0] = '\0';
    g_firmwareErrorLines = 0;
    g_firstFirmwareErrorLine[0] = '\0';
}

}  // namespace zvhost

extern "C" size_t ZvSim_ErrorCount(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    return g_reportCount;
}

extern "C" const char* ZvSim_LastError(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    return g_lastReport;
}

extern "C" void ZvSim_ClearErrors(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    ClearMisuse();
}

extern "C" void ZvSim_ReportFirmwareFailure(const char* pcWhat)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    if (!g_firmwareFailed)
    {
        g_firmwareFailed = true;
        snprintf(g_firmwareFailure, sizeof(g_firmwareFailure), "%s", pcWhat != nullptr ? pcWhat : "");
    }
}

extern "C" const char* ZvSim_FirmwareFailure(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    return g_firmwareFailed ? g_firmwareFailure : nullptr;
}

extern "C" void ZvSim_ReportFirmwareErrorLine(const char* pcLine)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    if (g_firmwareErrorLines++ == 0)
    {
        // The line without the break that may end it, and on one line: a
        // message may hold breaks of its own.
        const char* pcText = (pcLine != nullptr) ? pcLine : "";
        size_t uiLength = strlen(pcText);
        while ((uiLength > 0) && ((pcText[uiLength - 1] == '\n') || (pcText[uiLength - 1] == '\r') ||
                                  (pcText[uiLength - 1] == ' ')))
        {
            --uiLength;
        }
        snprintf(g_firstFirmwareErrorLine, sizeof(g_firstFirmwareErrorLine), "%.*s", static_cast<int>(uiLength),
                 pcText);
        for (char* pcAt = g_firstFirmwareErrorLine; *pcAt != '\0'; ++pcAt)
        {
            if ((*pcAt == '\n') || (*pcAt == '\r'))
            {
                *pcAt = ' ';
            }
        }
    }
}

extern "C" size_t ZvSim_FirmwareErrorLineCount(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    return g_firmwareErrorLines;
}

extern "C" const char* ZvSim_FirstFirmwareErrorLine(void)
{
    std::lock_guard<std::mutex> guard(g_reportMutex);
    return (g_firmwareErrorLines > 0) ? g_firstFirmwareErrorLine : nullptr;
}
