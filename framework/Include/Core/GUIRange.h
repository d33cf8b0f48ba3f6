// The integer range model behind sliders, scroll bars and progress bars: a value
// within [minimum, maximum] on the grid minimum + k * step, and its level.
#ifndef GUIRANGE_H
#define GUIRANGE_H

#include "GUIStreamableObject.h"
#include "Vok_Types.h"

class CGUIRange : public CGUIStreamableObject
{
public:
    // The end from which levels given to SetLevel and SetLevelPercentage are
    // measured.
    enum Base_t : Vok_UByte
    {
        BASE_AT_MINIMUM = 0,
        BASE_AT_MAXIMUM = 1
    };

    CGUIRange();
    CGUIRange(const CGUIRange& rkOther);
    CGUIRange& operator=(const CGUIRange& rkOther);
    ~CGUIRange() override;

    // Copies everything except the streamable base.
    void CopyAttributes(const CGUIRange& rkOther);

    Vok_Int GetValue() const { return m_iValue; }
    Vok_Int GetMinValue() const { return m_iMinValue; }
    Vok_Int GetMaxValue() const { return m_iMaxValue; }
    Vok_UInt GetStepSize() const { return m_uiStepSize; }
    // (value - minimum) / (maximum - minimum), always measured from the minimum.
    Vok_Value GetLevel() const { return m_vPercentValue; }
    Base_t GetBase() const { return m_eBase; }
    Vok_Bool GetMaximumLevelIsAlwaysValid() const { return m_bMaximumLevelIsAlwaysValid; }

    void SetValue(Vok_Int iValue);
    void SetRange(Vok_Int iMinValue, Vok_Int iMaxValue);
    void SetMinValue(Vok_Int iMinValue);
    void SetMaxValue(Vok_Int iMaxValue);
    void SetStepSize(Vok_UInt uiStepSize);
    // The step as a part of the range (maximum - minimum): a percentage above
    // 100 counts as 100, a level is clamped into [0, 1]; a part smaller than
    // one value unit gives the step 1.
    void SetStepSizeLevelPercentage(Vok_UInt uiPercentage);
    void SetStepSizeLevel(Vok_Value vLevel);
    void SetLevel(Vok_Value vLevel);
    void SetLevelPercentage(Vok_UInt uiPercentage);
    Vok_Bool Increase();
    Vok_Bool Decrease();
    void SetBase(Base_t eBase);
    void SetMaximumLevelIsAlwaysValid(Vok_Bool bAlwaysValid) { m_bMaximumLevelIsAlwaysValid = bAlwaysValid; }
    void ClipToBounds(Vok_Int& riValue) const;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    static constexpr Vok_UInt RANGE_CLASS_VERSION = 1;

private:
    void CalcLevel();
    Vok_Int RoundToGrid(Vok_Int iValue) const;

    Vok_Value m_vPercentValue;
    Vok_Int m_iValue;
    Vok_UInt m_uiStepSize;
    Vok_Int m_iMaxValue;
    Vok_Int m_iMinValue;
    Base_t m_eBase;
    Vok_Bool m_bMaximumLevelIsAlwaysValid;
};

#endif
