/*
 * Holds an integer value inside [minimum, maximum], snapped to a grid of step size measured from
 * the minimum. It also keeps a derived level, the value's fraction of the span, in
 * m_vPercentValue. Value setters clip the value, round it to the grid, then recompute the level.
 * Level setters turn a fraction into whole percent and place it on the range, counted from the
 * minimum or from the maximum according to the base. The settings stream under a class-version
 * header, and the level is recomputed rather than stored.
 */
#include "GUIRange.h"

#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

namespace
{
// A level clamped into [0, 1] (not a number counts as 0) in whole percent.
Vok_UInt LevelToPercentage(Vok_Value vLevel)
{
    if (!(vLevel > 0.0f))
    {
        vLevel = 0.0f;
    }
    if (vLevel > 1.0f)
    {
        vLevel = 1.0f;
    }
    return static_cast<Vok_UInt>(vLevel * 100.0f);
}
} // namespace

// The default is range [0, 1], value 0, step 1, whose level 0 agrees with CalcLevel.
CGUIRange::CGUIRange()
    : CGUIStreamableObject(),
      m_vPercentValue(0.0f),
      m_iValue(0),
      m_uiStepSize(1),
      m_iMaxValue(1),
      m_iMinValue(0),
      m_eBase(BASE_AT_MINIMUM),
      m_bMaximumLevelIsAlwaysValid(false)
{
}

CGUIRange::CGUIRange(const CGUIRange& rkOther) : CGUIStreamableObject(rkOther)
{
    CopyAttributes(rkOther);
}

CGUIRange& CGUIRange::operator=(const CGUIRange& rkOther)
{
    CopyAttributes(rkOther);
    return *this;
}

CGUIRange::~CGUIRange()
{
}

// Copies every field, including the stored level, so that the level is not recomputed.
void CGUIRange::CopyAttributes(const CGUIRange& rkOther)
{
    m_vPercentValue = rkOther.m_vPercentValue;
    m_iValue = rkOther.m_iValue;
    m_uiStepSize = rkOther.m_uiStepSize;
    m_iMaxValue = rkOther.m_iMaxValue;
    m_iMinValue = rkOther.m_iMinValue;
    m_eBase = rkOther.m_eBase;
    m_bMaximumLevelIsAlwaysValid = rkOther.m_bMaximumLevelIsAlwaysValid;
}

// Example: minimum 10, maximum 30, value 15 gives 5 / 20 = 0.25. The level is a fraction in [0, 1]
// and ignores the base.
void CGUIRange::CalcLevel()
{
    // A range of one value has level 0 (no division by zero).
    if (m_iMaxValue == m_iMinValue)
    {
        m_vPercentValue = 0.0f;
        return;
    }
    const int64_t lOffset = static_cast<int64_t>(m_iValue) - m_iMinValue;
    const int64_t lSpan = static_cast<int64_t>(m_iMaxValue) - m_iMinValue;
    m_vPercentValue = static_cast<Vok_Value>(lOffset) / static_cast<Vok_Value>(lSpan);
}

// Snaps down toward the minimum. Example: minimum 3, step 5, value 14 gives offset 11, then 11 / 5
// = 2, then 3 + 10 = 13. A maximum off the grid is reachable only with
// m_bMaximumLevelIsAlwaysValid; for example, minimum 0, maximum 12, step 5 turns 12 into 10.
Vok_Int CGUIRange::RoundToGrid(Vok_Int iValue) const
{
    if (m_uiStepSize <= 1)
    {
        return iValue;
    }
    if (m_bMaximumLevelIsAlwaysValid && (iValue == m_iMinValue || iValue == m_iMaxValue))
    {
        return iValue;
    }
    // Integer division truncating towards zero, in 64 bits so that wide ranges
    // cannot overflow.
    const int64_t lOffset = static_cast<int64_t>(iValue) - m_iMinValue;
    const int64_t lStep = m_uiStepSize;
    return static_cast<Vok_Int>(m_iMinValue + (lOffset / lStep) * lStep);
}

void CGUIRange::ClipToBounds(Vok_Int& riValue) const
{
    if (riValue < m_iMinValue)
    {
        riValue = m_iMinValue;
    }
    if (riValue > m_iMaxValue)
    {
        riValue = m_iMaxValue;
    }
}

// The check against the current value comes before clipping and rounding, so repeating the current
// value does nothing. Because clipping comes first, rounding starts from a value at or above the
// minimum and cannot leave the range.
void CGUIRange::SetValue(Vok_Int iValue)
{
    if (iValue == m_iValue)
    {
        return;
    }
    ClipToBounds(iValue);
    m_iValue = RoundToGrid(iValue);
    CalcLevel();
}

void CGUIRange::SetRange(Vok_Int iMinValue, Vok_Int iMaxValue)
{
    // The bounds may be passed in either order: SetRange(10, 2) gives [2, 10].
    const Vok_Int iLow = (iMinValue < iMaxValue) ? iMinValue : iMaxValue;
    const Vok_Int iHigh = (iMinValue < iMaxValue) ? iMaxValue : iMinValue;
    if (iLow == m_iMinValue && iHigh == m_iMaxValue)
    {
        return;
    }
    m_iMinValue = iLow;
    m_iMaxValue = iHigh;
    // A value outside the new range goes to the nearer bound, off the grid or
    // not.
    ClipToBounds(m_iValue);
    CalcLevel();
}

// A new minimum above the maximum swaps them. With maximum 10, SetMinValue(20) gives [10, 20].
void CGUIRange::SetMinValue(Vok_Int iMinValue)
{
    SetRange(iMinValue, m_iMaxValue);
}

void CGUIRange::SetMaxValue(Vok_Int iMaxValue)
{
    SetRange(m_iMinValue, iMaxValue);
}

// A step of 0 or 1 means no grid in RoundToGrid.
void CGUIRange::SetStepSize(Vok_UInt uiStepSize)
{
    if (uiStepSize == m_uiStepSize)
    {
        return;
    }
    m_uiStepSize = uiStepSize;
    // SetValue returns early when the value is already on the new grid.
    SetValue(RoundToGrid(m_iValue));
}

void CGUIRange::SetStepSizeLevelPercentage(Vok_UInt uiPercentage)
{
    if (uiPercentage > 100)
    {
        uiPercentage = 100;
    }
    const int64_t lSpan = static_cast<int64_t>(m_iMaxValue) - m_iMinValue;
    // Example: span 200 at 25 percent gives a step of 50. Span 3 at 10 percent truncates to 0 and
    // becomes 1.
    int64_t lStep = lSpan * uiPercentage / 100;
    // A step of 0 would stop Increase and Decrease.
    if (lStep < 1)
    {
        lStep = 1;
    }
    SetStepSize(static_cast<Vok_UInt>(lStep));
}

void CGUIRange::SetStepSizeLevel(Vok_Value vLevel)
{
    SetStepSizeLevelPercentage(LevelToPercentage(vLevel));
}

void CGUIRange::SetLevelPercentage(Vok_UInt uiPercentage)
{
    if (uiPercentage > 100)
    {
        uiPercentage = 100;
    }
    const Vok_Float vX = static_cast<Vok_Float>(uiPercentage) / 100.0f;
    const Vok_Float vSpan = static_cast<Vok_Float>(static_cast<int64_t>(m_iMaxValue) - m_iMinValue);
    Vok_Float vNewValue = 0.0f;
    if (m_eBase == BASE_AT_MAXIMUM)
    {
        // Example: minimum 0, maximum 200, base at maximum, 25 percent gives 200 - 50 = 150. At
        // the minimum base the same input gives 50, which SetValue then snaps to the grid.
        vNewValue = static_cast<Vok_Float>(m_iMaxValue) - vSpan * vX;
    }
    else
    {
        vNewValue = static_cast<Vok_Float>(m_iMinValue) + vSpan * vX;
    }
    // The result lies within [minimum, maximum]; float rounding may put it a
    // step outside, which the clamp of SetValue takes back.
    int64_t lNewValue = static_cast<int64_t>(vNewValue);
    if (lNewValue < m_iMinValue)
    {
        lNewValue = m_iMinValue;
    }
    if (lNewValue > m_iMaxValue)
    {
        lNewValue = m_iMaxValue;
    }
    SetValue(static_cast<Vok_Int>(lNewValue));
}

void CGUIRange::SetLevel(Vok_Value vLevel)
{
    SetLevelPercentage(LevelToPercentage(vLevel));
}

// Refuses the whole step rather than stopping at the bound. Value 8, step 5, maximum 10 gives 13 >
// 10, so the method returns false and the value stays 8.
Vok_Bool CGUIRange::Increase()
{
    const int64_t lNext = static_cast<int64_t>(m_iValue) + m_uiStepSize;
    if (lNext > m_iMaxValue)
    {
        return false;
    }
    SetValue(static_cast<Vok_Int>(lNext));
    return true;
}

// Same rule toward the minimum. The 64-bit sum keeps a value near the type's limit from wrapping.
Vok_Bool CGUIRange::Decrease()
{
    const int64_t lNext = static_cast<int64_t>(m_iValue) - m_uiStepSize;
    if (lNext < m_iMinValue)
    {
        return false;
    }
    SetValue(static_cast<Vok_Int>(lNext));
    return true;
}

void CGUIRange::SetBase(Base_t eBase)
{
    if (eBase == m_eBase)
    {
        return;
    }
    // The value is mirrored; the stored level stays as it was.
    m_iValue = static_cast<Vok_Int>(static_cast<int64_t>(m_iMinValue) + m_iMaxValue - m_iValue);
    m_eBase = eBase;
}

// The order matters. The base is set first, so its mirroring is applied to the old value and then
// overwritten. The range comes before the step so the grid uses the new minimum, and the value
// comes last so it is clipped and snapped with every setting in place.
void CGUIRange::ReadFromStream()
{
    ReadStreamingHeader(RANGE_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    SetBase(static_cast<Base_t>(rkReader.ReadInt("Base") & 0xFF));
    m_bMaximumLevelIsAlwaysValid = rkReader.ReadBool("ExtremeLevelsAreAlwaysValid");
    const Vok_Int iMinValue = rkReader.ReadInt("MinValue");
    const Vok_Int iMaxValue = rkReader.ReadInt("MaxValue");
    SetRange(iMinValue, iMaxValue);
    SetStepSize(static_cast<Vok_UInt>(rkReader.ReadInt("StepSize")));
    SetValue(rkReader.ReadInt("Value"));
}

void CGUIRange::WriteToStream(bool bWriteClassID)
{
    (void)bWriteClassID;
    WriteStreamingHeader(false, "", 0, RANGE_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Fields are written in exactly the order ReadFromStream reads them. The level is not written.
    rkWriter.WriteInt(m_eBase, "Base");
    rkWriter.WriteBool(m_bMaximumLevelIsAlwaysValid, "ExtremeLevelsAreAlwaysValid");
    rkWriter.WriteInt(m_iMinValue, "MinValue");
    rkWriter.WriteInt(m_iMaxValue, "MaxValue");
    rkWriter.WriteInt(static_cast<Vok_Int>(m_uiStepSize), "StepSize");
    rkWriter.WriteInt(m_iValue, "Value");
    WriteStreamingFooter(false);
}
