/*
 * Holds indexed color slots, each either a fixed color value or a named global color property
 * whose current value is cached in the slot. The observer registers with the properties component
 * for each property it names. It unregisters only when no other slot still names that property, so
 * several slots share one registration. On a change, OnNotification re-reads every slot backed by
 * a property and then calls OnColorPropertyChange. Slots are created by AddColorProperty; the
 * public setters and getters ignore indexes past the array's end.
 */
#include "GUIColorPropertyObserver.h"

#include "GUIComponentManager.h"
#include "GUIProperties.h"
#include "GUIStreamReader.h"

CGUIColorPropertyObserver::~CGUIColorPropertyObserver()
{
    // The observer base then detaches from every property subject.
    m_kColorProperties.SetQuantity(0, false);
}

// Grows the array to uiIndex + 1 when needed. The all-ones index is refused because uiIndex + 1
// would wrap to 0. The fields are written directly, without registering with the properties
// component.
void CGUIColorPropertyObserver::AddColorProperty(Vok_UInt uiIndex, bool bColorIsProperty, Vok_UInt uiColorValue,
                                                 GlobalProperty_t eColorProperty)
{
    if (uiIndex >= m_kColorProperties.GetQuantity())
    {
        if (uiIndex == 0xFFFFFFFFu || !m_kColorProperties.SetQuantity(uiIndex + 1, true))
        {
            return;
        }
    }
    ColorProperty_t& rkSlot = m_kColorProperties[uiIndex];
    rkSlot.bColorIsProperty = bColorIsProperty;
    rkSlot.uiColorValue = uiColorValue;
    rkSlot.eColorProperty = eColorProperty;
}

// True when any slot other than uiIndex names the same property, which means the shared
// registration must stay.
bool CGUIColorPropertyObserver::IsNamedElsewhere(Vok_UInt uiIndex, GlobalProperty_t eColorProperty) const
{
    for (Vok_UInt i = 0; i < m_kColorProperties.GetQuantity(); ++i)
    {
        if (i != uiIndex && m_kColorProperties[i].eColorProperty == eColorProperty)
        {
            return true;
        }
    }
    return false;
}

// Drops this slot's claim on its property. The observer unregisters, and the slot resets to
// DUMMY_PROPERTY, only when no other slot names that property.
void CGUIColorPropertyObserver::ReleaseProperty(Vok_UInt uiIndex)
{
    ColorProperty_t& rkSlot = m_kColorProperties[uiIndex];
    if (rkSlot.eColorProperty != DUMMY_PROPERTY && !IsNamedElsewhere(uiIndex, rkSlot.eColorProperty))
    {
        CGUIComponentManager::GetInstance().GetProperties().RemoveObserver(rkSlot.eColorProperty, this);
        rkSlot.eColorProperty = DUMMY_PROPERTY;
    }
}

void CGUIColorPropertyObserver::SetColorProperty(Vok_UInt uiIndex, Vok_UInt uiColorValue)
{
    if (uiIndex >= m_kColorProperties.GetQuantity())
    {
        return;
    }
    ColorProperty_t& rkSlot = m_kColorProperties[uiIndex];
    rkSlot.uiColorValue = uiColorValue;
    rkSlot.bColorIsProperty = false;
    // A property that another slot names stays named here, and the
    // registration stays.
    ReleaseProperty(uiIndex);
}

// Setting the same property again returns at once and keeps the cached value. The old property is
// released before the slot is overwritten, because ReleaseProperty reads it from the slot.
void CGUIColorPropertyObserver::SetColorProperty(Vok_UInt uiIndex, GlobalProperty_t eColorProperty)
{
    if (uiIndex >= m_kColorProperties.GetQuantity())
    {
        return;
    }
    if (m_kColorProperties[uiIndex].eColorProperty == eColorProperty)
    {
        return;
    }
    ReleaseProperty(uiIndex);
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    m_kColorProperties[uiIndex].eColorProperty = eColorProperty;
    // A second registration with the same property is absorbed by its subject.
    rkProperties.AddObserver(eColorProperty, this);
    // The slot starts with the property's current value, so GetColorValue is correct before any
    // notification.
    m_kColorProperties[uiIndex].uiColorValue = rkProperties.GetGlobalColorProperty(eColorProperty);
    m_kColorProperties[uiIndex].bColorIsProperty = true;
}

// A ColorValue_t of any other type leaves the slot unchanged.
void CGUIColorPropertyObserver::SetColorProperty(Vok_UInt uiIndex, const ColorValue_t& kColorValue)
{
    if (kColorValue.eType == CT_COLOR)
    {
        SetColorProperty(uiIndex, kColorValue.uiColor);
    }
    else if (kColorValue.eType == CT_PROPERTY)
    {
        SetColorProperty(uiIndex, static_cast<GlobalProperty_t>(kColorValue.iProperty));
    }
}

// bColorValue chooses ReadColor, which can yield a color or a property, over ReadHex, which yields
// a plain value.
void CGUIColorPropertyObserver::ReadColorProperty(Vok_UInt uiIndex, const char* pcTag, bool bColorValue)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    if (bColorValue)
    {
        SetColorProperty(uiIndex, rkReader.ReadColor(pcTag));
    }
    else
    {
        SetColorProperty(uiIndex, rkReader.ReadHex(pcTag));
    }
}

// Indexes past the end give CT_COLOR with color 0. For a slot backed by a property, only iProperty
// is filled, not uiColor.
ColorValue_t CGUIColorPropertyObserver::GetColorProperty(Vok_UInt uiIndex) const
{
    ColorValue_t kValue;
    kValue.eType = CT_COLOR;
    kValue.uiColor = 0;
    if (uiIndex < m_kColorProperties.GetQuantity())
    {
        const ColorProperty_t& rkSlot = m_kColorProperties[uiIndex];
        if (rkSlot.bColorIsProperty)
        {
            kValue.eType = CT_PROPERTY;
            kValue.iProperty = rkSlot.eColorProperty;
        }
        else
        {
            kValue.uiColor = rkSlot.uiColorValue;
        }
    }
    return kValue;
}

Vok_UInt CGUIColorPropertyObserver::GetColorValue(Vok_UInt uiIndex) const
{
    if (uiIndex >= m_kColorProperties.GetQuantity())
    {
        return 0;
    }
    return m_kColorProperties[uiIndex].uiColorValue;
}

// Unregisters only when the slot is backed by a property and no other slot names it, then resets
// the slot to the plain color 0.
void CGUIColorPropertyObserver::RemoveColorProperty(Vok_UInt uiIndex)
{
    if (uiIndex >= m_kColorProperties.GetQuantity())
    {
        return;
    }
    ColorProperty_t& rkSlot = m_kColorProperties[uiIndex];
    if (rkSlot.bColorIsProperty && rkSlot.eColorProperty != DUMMY_PROPERTY &&
        !IsNamedElsewhere(uiIndex, rkSlot.eColorProperty))
    {
        CGUIComponentManager::GetInstance().GetProperties().RemoveObserver(rkSlot.eColorProperty, this);
    }
    rkSlot.bColorIsProperty = false;
    rkSlot.uiColorValue = 0;
    rkSlot.eColorProperty = DUMMY_PROPERTY;
}

void CGUIColorPropertyObserver::OnNotification()
{
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    for (Vok_UInt i = 0; i < m_kColorProperties.GetQuantity(); ++i)
    {
        ColorProperty_t& rkSlot = m_kColorProperties[i];
        if (rkSlot.bColorIsProperty && rkSlot.eColorProperty != DUMMY_PROPERTY)
        {
            rkSlot.uiColorValue = rkProperties.GetGlobalColorProperty(rkSlot.eColorProperty);
        }
    }
    OnColorPropertyChange();
}
