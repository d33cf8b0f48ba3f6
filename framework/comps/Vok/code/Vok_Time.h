// Microsecond time with the RTOS tick as its source, and task sleep.
#ifndef VOK_TIME_H
#define VOK_TIME_H

#include "Vok_Types.h"

// A 64-bit count of microseconds held as two 32-bit words:
// value = m_uiHigh * 2^32 + m_uiLow.
class Vok_Time64
{
public:
    Vok_Time64() : m_uiHigh(0), m_uiLow(0) {}

    void Set(Vok_UInt uiLow, Vok_UInt uiHigh)
    {
        m_uiLow = uiLow;
        m_uiHigh = uiHigh;
    }

    // Stores uiTime * 1000 exactly, built from 16-bit partial products so that
    // no intermediate needs more than 32 bits.
    void fromMS(Vok_UInt uiTime)
    {
        const Vok_UInt uiLowPart = (uiTime & 0xFFFFu) * 1000u;          // < 2^26
        const Vok_UInt uiHighPart = (uiTime >> 16) * 1000u;             // < 2^26
        // uiHighPart * 2^16 + uiLowPart
        const Vok_UInt uiShifted = uiHighPart << 16;
        m_uiLow = uiShifted + uiLowPart;
        m_uiHigh = (uiHighPart >> 16) + ((m_uiLow < uiShifted) ? 1u : 0u);
    }

    Vok_Time64 operator+(const Vok_Time64& rkOther) const
    {
        Vok_Time64 kResult;
        kResult.m_uiLow = m_uiLow + rkOther.m_uiLow;
        kResult.m_uiHigh = m_uiHigh + rkOther.m_uiHigh + ((kResult.m_uiLow < m_uiLow) ? 1u : 0u);
        return kResult;
    }

    Vok_Time64 operator-(const Vok_Time64& rkOther) const
    {
        Vok_Time64 kResult;
        kResult.m_uiLow = m_uiLow - rkOther.m_uiLow;
        kResult.m_uiHigh = m_uiHigh - rkOther.m_uiHigh - ((kResult.m_uiLow > m_uiLow) ? 1u : 0u);
        return kResult;
    }

    bool operator==(const Vok_Time64& rkOther) const
    {
        return (m_uiHigh == rkOther.m_uiHigh) && (m_uiLow == rkOther.m_uiLow);
    }

    bool operator!=(const Vok_Time64& rkOther) const { return !(*this == rkOther); }

    double toDouble() const { return static_cast<double>(m_uiHigh) * 4294967296.0 + m_uiLow; }

    Vok_UInt m_uiHigh;
    Vok_UInt m_uiLow;
};

// The RTOS tick count (1 ms per tick) as microseconds.
Vok_Time64 Vok_GetTicks64();

// Whole milliseconds of tTime, modulo 2^32; durations are unsigned differences
// of two results, which stay right across the wrap.
Vok_UInt Vok_GetMS(Vok_Time64 tTime);

// Lets the calling task sleep uiMs milliseconds. bActive is not used; true.
Vok_Bool Vok_Wait(Vok_UInt uiMs, Vok_Flag bActive = 0);

#endif
