// A fixture for tests that cut the RTOS heap down: it skips where new does not
// reach the board's heap, and Leave takes the whole heap but one free block.
#ifndef HEAPCUTTEST_H
#define HEAPCUTTEST_H

#include <gtest/gtest.h>

#include "GUIComponentManager.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUITrace.h"
#include "HeapExhaustion.h"

namespace zvtest
{

// Deletes what controls make on their first use and keep: the timer, the
// resource manager and the properties.
inline void DeleteControlComponents()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.DeleteTimer();
    }
    CGUIResourceManager::DeleteInstance();
    CGUIProperties::DeleteInstance();
}

class HeapCutTest : public ::testing::Test
{
protected:
    // A derived SetUp calls this first and returns when IsSkipped().
    void SetUp() override
    {
        if (!HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        // new must reach the board's heap, or nothing here can be shown.
        HeapExhaustion kProbe;
        if (!kProbe.Exhaust())
        {
            GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
        }
    }

    // Takes the whole heap but one free block of tBytes (none for 0).
    void Leave(size_t tBytes)
    {
        void* pvSpare = (tBytes > 0) ? Vok_Malloc(tBytes) : nullptr;
        m_bExhausted = m_kHeap.Exhaust();
        Vok_Free(pvSpare);
    }

    // Makes the log afresh with the observer on it. Its first line sets up
    // what its later lines need to reach their observers on an exhausted heap.
    static void ObserveLog(CGUIObserver& rkObserver)
    {
        CGUITrace::DeleteInstance();
        CGUIComponentManager::GetInstance().GetTrace().AddObserver(&rkObserver);
        CGUITrace::Log("DEBUG: ", "ready\n", "", "");
    }

    HeapExhaustion m_kHeap;
    bool m_bExhausted = false;
};

} // namespace zvtest

#endif
