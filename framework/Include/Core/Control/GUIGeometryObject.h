// Draws one primitive shape (line, ellipse, rectangle, arc or ring) with a fill
// colour and a border colour, each fixed or bound to a global colour property.
#ifndef GUIGEOMETRYOBJECT_H
#define GUIGEOMETRYOBJECT_H

#include "GUIColorPropertyObserver.h"
#include "GUIObject.h"

class CGUIGeometryObject : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum PrimitiveShape_t : Vok_UByte
    {
        PS_LINE1 = 0,
        PS_LINE2 = 1,
        PS_VERTICAL_LINE = 2,
        PS_HORIZONTAL_LINE = 3,
        PS_ELLIPSE = 4,
        PS_RECTANGLE = 5,
        PS_ARC = 6,
        PS_RING = 7
    };

    // Colour slots.
    static constexpr Vok_UInt INDEX_BORDERCOLOR = 0;
    // The fill colour's slot; the border uses slot 0, and both getters read their value through
    // the colour observer, so either slot may be a fixed colour or a global property.
    static constexpr Vok_UInt INDEX_COLOR = 1;

    static constexpr unsigned GEOMETRYOBJECT_CLASS_VERSION = 5;
    static constexpr unsigned GEOMETRYOBJECT_CLASS_MIN_VERSION = 0;

    CGUIGeometryObject();
    // Takes a single colour value; the border colour has no parameter here and is set afterwards
    // with SetBorderColor.
    CGUIGeometryObject(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const Vok_UInt& uiColor, const PrimitiveShape_t& eShape,
                       const float& vThickness, const bool& bFilled, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIGeometryObject() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;

    void SetColor(Vok_UInt uiColor);
    void SetBorderColor(Vok_UInt uiColor);
    Vok_UInt GetColor() const { return GetColorValue(INDEX_COLOR); }
    Vok_UInt GetBorderColor() const { return GetColorValue(INDEX_BORDERCOLOR); }
    void SetShape(PrimitiveShape_t eShape) { m_eShape = eShape; }
    PrimitiveShape_t GetShape() const { return m_eShape; }
    // Keeps the thickness and its adjustment in step; assigning m_vThickness any other way would
    // leave the adjustment stale.
    void SetThickness(float vThickness)
    {
        m_vThickness = vThickness;
        // Half of the thickness beyond one pixel: thickness 5 gives 2.0, thickness 1 gives 0, and
        // a thickness below 1 gives a negative value.
        m_vDimensionAdjustment = (vThickness - 1.0f) * 0.5f;
    }
    float GetThickness() const { return m_vThickness; }
    void SetFilled(bool bFilled) { m_bFilled = bFilled; }
    bool IsFilled() const { return m_bFilled; }
    // Only stores the three angles, like the other inline setters; nothing here repaints the
    // object.
    void SetAngles(float vStart, float vEnd, float vRotation)
    {
        m_vStartAngle = vStart;
        m_vEndAngle = vEnd;
        m_vRotationAngle = vRotation;
    }
    void SetRingWidth(float vRingWidth) { m_vRingWidth = vRingWidth; }

private:
    // Declared private and not defined, so the object cannot be copied or assigned.
    CGUIGeometryObject(const CGUIGeometryObject&);
    CGUIGeometryObject& operator=(const CGUIGeometryObject&);

    void Init();

    PrimitiveShape_t m_eShape;
    float m_vThickness;
    bool m_bFilled;
    float m_vStartAngle;
    float m_vEndAngle;
    float m_vRotationAngle;
    float m_vRingWidth;
    // Assigned together with m_vThickness in SetThickness.
    float m_vDimensionAdjustment;
};

#endif
