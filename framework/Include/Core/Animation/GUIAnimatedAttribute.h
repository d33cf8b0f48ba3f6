// One animated attribute of an animation: which attribute, its easing curve,
// and its start and target values. A plain value, copied into lists.
#ifndef GUIANIMATEDATTRIBUTE_H
#define GUIANIMATEDATTRIBUTE_H

#include "GUIEasing.h"
#include "Vok_Types.h"

// Holds four fields set by the constructors. Only the attribute type has no setter, so it stays
// fixed once constructed, while the easing and both values can be changed in place.
class CGUIAnimatedAttribute
{
public:
    enum AnimatedAttribute_t : Vok_Byte
    {
        // Marks an unset attribute; the default constructor pairs it with EASE_NONE and zero
        // values.
        ATTR_NONE = -1,
        // ATTR_FIRST up to ATTR_COUNT - 1 spans the five real attributes, 0 to 4.
        ATTR_FIRST = 0,
        ATTR_XPOS = 0,
        ATTR_YPOS = 1,
        ATTR_WIDTH = 2,
        ATTR_HEIGHT = 3,
        ATTR_ALPHA = 4,
        ATTR_COUNT = 5
    };

    CGUIAnimatedAttribute()
        : m_eAttributeType(ATTR_NONE), m_eEasingType(CGUIEasing::EASE_NONE), m_vStartValue(0.0f),
          m_vTargetValue(0.0f)
    {
    }

    CGUIAnimatedAttribute(AnimatedAttribute_t eAttributeType, CGUIEasing::EasingType_t eEasingType,
                          float vStartValue, float vTargetValue)
        : m_eAttributeType(eAttributeType), m_eEasingType(eEasingType), m_vStartValue(vStartValue),
          m_vTargetValue(vTargetValue)
    {
    }

    AnimatedAttribute_t GetAttributeType() const { return m_eAttributeType; }
    CGUIEasing::EasingType_t GetEasingType() const { return m_eEasingType; }
    void SetEasingType(CGUIEasing::EasingType_t eEasingType) { m_eEasingType = eEasingType; }
    float GetStartValue() const { return m_vStartValue; }
    void SetStartValue(float vStartValue) { m_vStartValue = vStartValue; }
    float GetTargetValue() const { return m_vTargetValue; }
    void SetTargetValue(float vTargetValue) { m_vTargetValue = vTargetValue; }

    // Compares all four fields, the floats with exact ==, so values reached by different
    // arithmetic can compare unequal.
    bool operator==(const CGUIAnimatedAttribute& rkOther) const
    {
        return (m_eAttributeType == rkOther.m_eAttributeType) && (m_eEasingType == rkOther.m_eEasingType) &&
               (m_vStartValue == rkOther.m_vStartValue) && (m_vTargetValue == rkOther.m_vTargetValue);
    }

private:
    AnimatedAttribute_t m_eAttributeType;
    CGUIEasing::EasingType_t m_eEasingType;
    float m_vStartValue;
    float m_vTargetValue;
};

#endif
