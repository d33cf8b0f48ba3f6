// The registry of statistics counters, with its own frames-per-second timer.
#ifndef SOND_STATISTIC_H
#define SOND_STATISTIC_H

#include "Sond_PerfCounter.h"
#include "Vok_String.h"
#include "Vok_TList.h"

class Sond_Statistic
{
public:
    // Corner and alignment of an on-screen display of the counters.
    enum Sond_Origin
    {
        O_UL = 0,
        O_LL = 1,
        O_UR = 2,
        O_LR = 3
    };
    enum Sond_Alignment
    {
        A_LEFT = 0,
        A_RIGHT = 1
    };

    Sond_Statistic();
    ~Sond_Statistic();

    // Deletes every counter, timer and list and the FPS timer; safe to call twice.
    void Shutdown();

private:
    Sond_Statistic(const Sond_Statistic&) = delete;
    Sond_Statistic& operator=(const Sond_Statistic&) = delete;

    static void DeleteCounters(Vok_TList<Sond_StatCounter*>*& rpkList);

protected:
    unsigned m_uiFrames;
    Vok_TList<Sond_StatCounter*>* m_pkCounters;
    Vok_TList<Sond_StatCounter*>* m_pkTimers;
    Sond_PerfCounterH* m_pkFPS;
    bool m_bFPSready;
    float m_fAllFPS;
    Vok_String m_kNames;
    Vok_String m_kValues;
};

#endif
