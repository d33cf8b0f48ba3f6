// The stand-in's record of misuse: each report goes to standard error and is
// kept (count and last text) for tests.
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
    g_reportCount = 0;
    g_lastReport[0] = '\0';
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
    zvhost::ResetReports();
}
