/*
 * Owns the counter and timer lists and the FPS counter, all created in the constructor; Shutdown
 * deletes each listed counter, then its list, and nulls every pointer, so a second call or the
 * destructor's call deletes nothing twice.
 */
#include "Sond_Statistic.h"

Sond_Statistic::Sond_Statistic()
    : m_uiFrames(1),
      m_pkCounters(new Vok_TList<Sond_StatCounter*>()),
      m_pkTimers(new Vok_TList<Sond_StatCounter*>()),
      m_pkFPS(new Sond_PerfCounterH(0, "FPS")),
      m_bFPSready(false),
      m_fAllFPS(0.0f)
{
}

Sond_Statistic::~Sond_Statistic()
{
    Shutdown();
}

void Sond_Statistic::DeleteCounters(Vok_TList<Sond_StatCounter*>*& rpkList)
{
    if (rpkList == nullptr)
    {
        return;
    }
    Sond_StatCounter* pkCounter = nullptr;
    if (rpkList->GetFirst(pkCounter))
    {
        do
        {
            delete pkCounter;
        } while (rpkList->GetNext(pkCounter));
    }
    delete rpkList;
    rpkList = nullptr;
}

void Sond_Statistic::Shutdown()
{
    DeleteCounters(m_pkCounters);
    DeleteCounters(m_pkTimers);
    delete m_pkFPS;
    m_pkFPS = nullptr;
}
