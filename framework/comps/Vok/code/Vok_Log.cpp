#include "Vok_Log.h"

#include <atomic>

namespace
{
// Set once at start-up by the GUI task, read by whichever task logs.
std::atomic<Vok_LogSink_t> s_pSink{nullptr};
} // namespace

void Vok_SetLogSink(Vok_LogSink_t pSink)
{
    s_pSink.store(pSink);
}

Vok_LogSink_t Vok_GetLogSink()
{
    return s_pSink.load();
}

void Vok_Log(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage)
{
    const Vok_LogSink_t pSink = s_pSink.load();
    if (pSink != nullptr)
    {
        pSink(acLevel, acFile, uiLine, acMessage);
    }
}
