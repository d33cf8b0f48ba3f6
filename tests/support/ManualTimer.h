// A GUI timer whose clock the test sets: it replaces the timer's clock
// operation, so callbacks and command delays see exactly the times a test
// gives. Constructing it registers it as the timer.
#ifndef MANUALTIMER_H
#define MANUALTIMER_H

#include "GUITimer.h"

namespace zvtest
{

class ManualTimer : public CGUITimer
{
public:
    explicit ManualTimer(unsigned int uiNow = 0) : CGUITimer(), m_uiNow(uiNow) {}

    unsigned int GetTime() override { return m_uiNow; }

    void Set(unsigned int uiNow) { m_uiNow = uiNow; }
    void Advance(unsigned int uiMs) { m_uiNow += uiMs; }

private:
    unsigned int m_uiNow;
};

} // namespace zvtest

#endif
