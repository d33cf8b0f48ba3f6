/*
 * Measures elapsed ticks between a Set and the following Add, adds each interval to a running
 * total and counts runs, and reports the total as milliseconds per frame in "%.4f" text. The
 * history counter's Nextframe moves each frame's total into a ten-slot ring whose sum it keeps
 * current, adds it to an all-frames total and clears it for the next frame.
 */
#include "Sond_PerfCounter.h"

#include <cstdio>

namespace
{
// FNV-1a over the name's bytes.
unsigned HashName(const char* acName)
{
    unsigned uiHash = 2166136261u;
    for (; *acName != 0; ++acName)
    {
        uiHash = (uiHash ^ static_cast<unsigned char>(*acName)) * 16777619u;
    }
    return uiHash;
}

char* FormatMS(char* acBuffer, float fMS)
{
    snprintf(acBuffer, SOND_COUNTER_TEXT_SIZE, "%.4f", static_cast<double>(fMS));
    return acBuffer;
}
}  // namespace

// Base classes initialise first, so the name hashed is the base's copy, already cut to 63
// characters.
Sond_PerfCounter::Sond_PerfCounter(unsigned uiPriority, const char* acName)
    : Sond_StatCounter(uiPriority, acName), m_uiRuns(0), m_uiHash(HashName(m_acName))
{
}

Sond_PerfCounter::~Sond_PerfCounter()
{
}

void Sond_PerfCounter::Add(float /*fValue*/)
{
    m_uiElapsedTime = m_uiElapsedTime + (Vok_GetTicks64() - m_uiTimestamp);
    ++m_uiRuns;
}

void Sond_PerfCounter::Set(float /*fValue*/)
{
    m_uiTimestamp = Vok_GetTicks64();
}

void Sond_PerfCounter::Show(unsigned /*uiFrames*/)
{
}

char* Sond_PerfCounter::Get(char* acBuffer, unsigned ulFrames)
{
    if (m_uiElapsedTime == Vok_Time64())
    {
        return nullptr;
    }
    return FormatMS(acBuffer, GetMS(ulFrames));
}

// For example, 30 ms over 3 frames gives 10.0, and over 0 frames 30.0.
float Sond_PerfCounter::GetMS(unsigned ulFrames)
{
    // No frames counts as one, so that the result stays a number.
    return static_cast<float>(Vok_GetMS(m_uiElapsedTime)) / static_cast<float>((ulFrames != 0) ? ulFrames : 1);
}

Sond_PerfCounterH::Sond_PerfCounterH(unsigned uiPriority, const char* acName)
    : Sond_PerfCounter(uiPriority, acName), m_uiFrameIndex(0), m_bFReady(false)
{
}

Sond_PerfCounterH::~Sond_PerfCounterH()
{
}

char* Sond_PerfCounterH::Get(char* acBuffer, unsigned ulFrames)
{
    if (m_uiAvgElapsedTime == Vok_Time64())
    {
        return nullptr;
    }
    return FormatMS(acBuffer, GetMS(ulFrames));
}

float Sond_PerfCounterH::GetMS(unsigned /*ulFrames*/)
{
    // Until the ring wraps once only the filled slots count: after four frames the sum is divided
    // by 4, and from the tenth on by 10.
    unsigned uiFrames = m_bFReady ? cuiHistorySize : m_uiFrameIndex;
    if (uiFrames == 0)
    {
        uiFrames = 1;
    }
    return static_cast<float>(Vok_GetMS(m_uiAvgElapsedTime)) / static_cast<float>(uiFrames);
}

void Sond_PerfCounterH::Nextframe()
{
    // The sum over the history: the new frame's time replaces the oldest one.
    m_uiAvgElapsedTime = m_uiAvgElapsedTime + m_uiElapsedTime - m_auiHistory[m_uiFrameIndex];
    m_auiHistory[m_uiFrameIndex] = m_uiElapsedTime;
    ++m_uiFrameIndex;
    if (m_uiFrameIndex >= cuiHistorySize)
    {
        m_uiFrameIndex = 0;
        m_bFReady = true;
    }
    m_uiAllElapsedTime = m_uiAllElapsedTime + m_uiElapsedTime;
    // Cleared so the next frame's Add calls start a fresh total.
    m_uiElapsedTime = Vok_Time64();
}
