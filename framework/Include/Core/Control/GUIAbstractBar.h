// Base of the controls that show or edit one integer of a range: sliders,
// progress bar, the scroll bar's slider. Every change of the range's value is
// reported once (hook, value observers, invalidation); the value can approach
// a target step by step on the timer.
#ifndef GUIABSTRACTBAR_H
#define GUIABSTRACTBAR_H

#include "GUIObject.h"
#include "GUIRange.h"

class CGUIAbstractBar : public CGUIObject
{
public:
    static constexpr unsigned ABSTRACTBAR_CLASS_VERSION = 4;
    static constexpr unsigned ABSTRACTBAR_CLASS_MIN_VERSION = 1;

    CGUIAbstractBar();
    CGUIAbstractBar(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID = NO_HANDLE);
    CGUIAbstractBar(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                    const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIAbstractBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // One step of the range; never consume the event.
    bool Decrease() override;
    bool Increase() override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    // Hook of a value change: true when it has invalidated what is needed.
    virtual bool OnValueChange();
    // One step of the animated approach.
    void DoAnimate(const float& vTimes = 1.0f) override;

    void SetLevel(float vLevel);
    void SetLevelPercentage(unsigned int uiPercentage);
    void SetMinValue(int iMin);
    void SetMaxValue(int iMax);
    void SetRange(int iMin, int iMax);
    void SetStepSizeLevelPercentage(unsigned int uiPercentage);
    void SetStepSizeLevel(float vLevel);
    void SetStepSize(unsigned int uiStepSize);
    void SetBase(CGUIRange::Base_t eBase);
    void SetMaximumLevelIsAlwaysValid(bool bValid);
    const CGUIRange& GetRange() const { return m_kRange; }
    void SetAnimationSpeed(unsigned int uiSpeed) { m_uiAnimationSpeed = uiSpeed; }
    unsigned int GetAnimationSpeed() const { return m_uiAnimationSpeed; }
    void SetAnimationInterval(unsigned int uiInterval) { m_uiAnimationInterval = uiInterval; }
    unsigned int GetAnimationInterval() const { return m_uiAnimationInterval; }
    // Moves the value towards the target (clamped to the range) on the timer.
    void AnimateToValue(int iTarget);
    // Reports a change of the range's value since the last check.
    void CheckForValueChange();

protected:
    // The bar part's record (version 4) without a frame of its own.
    void WriteBarRecord();

    CGUIRange m_kRange;
    int m_iOldValue;
    unsigned int m_uiAnimationSpeed;
    unsigned int m_uiAnimationInterval;
    int m_iTargetValue;

private:
    CGUIAbstractBar(const CGUIAbstractBar&);
    CGUIAbstractBar& operator=(const CGUIAbstractBar&);

    void Init();
};

#endif
