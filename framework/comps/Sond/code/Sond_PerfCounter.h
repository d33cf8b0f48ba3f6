// Elapsed-time counters: a measurement runs from Set to Add; the counter with
// history keeps the times of the last ten frames.
#ifndef SOND_PERFCOUNTER_H
#define SOND_PERFCOUNTER_H

#include "Sond_StatCounter.h"
#include "Vok_Time.h"

class Sond_PerfCounter : public Sond_StatCounter
{
public:
    Sond_PerfCounter(unsigned uiPriority, const char* acName);
    ~Sond_PerfCounter() override;

    // Adds the time since Set to the total and counts one run; fValue is not used.
    void Add(float fValue) override;
    // Starts a measurement at the current time; fValue is not used.
    void Set(float fValue) override;
    // No output in this system.
    void Show(unsigned uiFrames) override;
    // "%.4f" of GetMS, or null when nothing was measured.
    char* Get(char* acBuffer, unsigned ulFrames) override;
    // Measured whole milliseconds per frame over ulFrames frames.
    virtual float GetMS(unsigned ulFrames);

protected:
    Vok_Time64 m_uiTimestamp;
    Vok_Time64 m_uiElapsedTime;
    unsigned m_uiRuns;
    unsigned m_uiHash;
};

class Sond_PerfCounterH : public Sond_PerfCounter
{
public:
    Sond_PerfCounterH(unsigned uiPriority, const char* acName);
    ~Sond_PerfCounterH() override;

    // "%.4f" of GetMS, or null when the history holds no time.
    char* Get(char* acBuffer, unsigned ulFrames) override;
    // Mean milliseconds per frame over the history; ulFrames is not used.
    float GetMS(unsigned ulFrames) override;
    // Closes one frame: its time enters the history and the total.
    void Nextframe() override;

protected:
    static const unsigned cuiHistorySize = 10;

    Vok_Time64 m_auiHistory[cuiHistorySize];
    Vok_Time64 m_uiAvgElapsedTime;
    Vok_Time64 m_uiAllElapsedTime;
    unsigned m_uiFrameIndex;
    bool m_bFReady;
};

#endif
