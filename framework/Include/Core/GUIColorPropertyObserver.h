// Observer mix-in of controls: numbered colour slots, each holding a fixed ARGB
// colour or following a global colour property. When a followed property
// changes, every bound slot is refreshed and OnColorPropertyChange is called.
#ifndef GUICOLORPROPERTYOBSERVER_H
#define GUICOLORPROPERTYOBSERVER_H

#include "GUIColorValue.h"
#include "GUIGlobalProperty.h"
#include "GUIObserver.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

class CGUIColorPropertyObserver : public CGUIObserver
{
public:
    struct ColorProperty_t
    {
        bool bColorIsProperty;
        Vok_UInt uiColorValue;
        GlobalProperty_t eColorProperty;

        ColorProperty_t() : bColorIsProperty(false), uiColorValue(0), eColorProperty(DUMMY_PROPERTY) {}
    };

    CGUIColorPropertyObserver() : CGUIObserver(), m_kColorProperties() {}
    ~CGUIColorPropertyObserver() override;

    // Grows the slot array when needed and writes the slot; registers nothing.
    void AddColorProperty(Vok_UInt uiIndex, bool bColorIsProperty, Vok_UInt uiColorValue,
                          GlobalProperty_t eColorProperty);

    // Makes the slot a fixed colour.
    void SetColorProperty(Vok_UInt uiIndex, Vok_UInt uiColorValue);
    // Binds the slot to a colour property.
    void SetColorProperty(Vok_UInt uiIndex, GlobalProperty_t eColorProperty);
    // Either of the two, as the value says.
    void SetColorProperty(Vok_UInt uiIndex, const ColorValue_t& kColorValue);
    // Reads the slot from the stream: a colour value (fixed or a property)
    // where the record holds one, a fixed colour in hex in older records.
    void ReadColorProperty(Vok_UInt uiIndex, const char* pcTag, bool bColorValue);

    // CT_PROPERTY with the property of a bound slot, CT_COLOR with the colour
    // otherwise (0 beyond the array).
    ColorValue_t GetColorProperty(Vok_UInt uiIndex) const;
    // The slot's current colour; 0 beyond the array.
    Vok_UInt GetColorValue(Vok_UInt uiIndex) const;

    // The slot becomes (false, 0, DUMMY_PROPERTY); the array never shrinks.
    void RemoveColorProperty(Vok_UInt uiIndex);

    // Refreshes every bound slot, then calls OnColorPropertyChange once.
    void OnNotification() override;
    using CGUIObserver::OnNotification;

    // Controls override it to redraw themselves.
    virtual void OnColorPropertyChange() {}

private:
    // True when a slot other than uiIndex names the property.
    bool IsNamedElsewhere(Vok_UInt uiIndex, GlobalProperty_t eColorProperty) const;
    // Unregisters from the slot's property when no other slot names it, and then
    // clears the slot's property.
    void ReleaseProperty(Vok_UInt uiIndex);

    Vok_TArray<ColorProperty_t> m_kColorProperties;
};

#endif
