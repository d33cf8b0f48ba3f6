#include "Sond_StatCounter.h"

Sond_StatCounter::Sond_StatCounter(unsigned uiPriority, const char* acName) : m_uiPriority(uiPriority)
{
    // A name that does not fit is cut, and always terminated.
    unsigned i = 0;
    if (acName != nullptr)
    {
        for (; (i < sizeof(m_acName) - 1) && (acName[i] != 0); ++i)
        {
            m_acName[i] = acName[i];
        }
    }
    m_acName[i] = 0;
}

Sond_StatCounter::~Sond_StatCounter()
{
}

void Sond_StatCounter::Nextframe()
{
}
