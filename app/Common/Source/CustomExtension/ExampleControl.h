// Example of an application control: a filled rectangle with a border, both in
// colours that may follow global colour properties.
#ifndef EXAMPLECONTROL_H
#define EXAMPLECONTROL_H

#include "GUIColorPropertyObserver.h"
#include "GUIObject.h"

// Draws a filled rectangle with a border; the two colours are kept as colour properties of the
// observer base, holding either a fixed value or a global property.
class ExampleControl : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    // Version 3 is the one WriteToStream writes; ReadFromStream also reads versions 1 and 2.
    static constexpr unsigned EXAMPLE_CONTROL_CLASS_VERSION = 3;
    static constexpr unsigned EXAMPLE_CONTROL_CLASS_MIN_VERSION = 1;
    // The slot indices fixed by the order of the AddColorProperty calls in the constructor.
    static const Vok_UInt INDEX_INNERCOLOR = 0;
    static const Vok_UInt INDEX_BORDERCOLOR = 1;
    static bool ms_bInitialized;

    ExampleControl(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, unsigned int uiInnerColor, unsigned int uiBorderColor, float vBorderWidth,
                   const ObjectHandle_t& eID);
    static CGUIObject* Create();

    bool DoDraw() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // DoDraw takes the colours it paints from these GetColorValue results.
    unsigned int GetInnerColor() const { return GetColorValue(INDEX_INNERCOLOR); }
    unsigned int GetBorderColor() const { return GetColorValue(INDEX_BORDERCOLOR); }
    void SetInnerColor(const unsigned int& uiColor) { SetColorProperty(INDEX_INNERCOLOR, uiColor); }
    void SetBorderColor(const unsigned int& uiColor) { SetColorProperty(INDEX_BORDERCOLOR, uiColor); }
    // These overloads tie a slot to a global property instead of a fixed colour.
    void SetInnerColor(const GlobalProperty_t& eProperty) { SetColorProperty(INDEX_INNERCOLOR, eProperty); }
    void SetBorderColor(const GlobalProperty_t& eProperty) { SetColorProperty(INDEX_BORDERCOLOR, eProperty); }
    float GetBorderWidth() const { return m_vBorderWidth; }
    void SetBorderWidth(float vBorderWidth) { m_vBorderWidth = vBorderWidth; }

private:
    // The inset applied on each side by DoDraw; 0 draws no border.
    float m_vBorderWidth;
};

#endif
