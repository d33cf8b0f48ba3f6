// A rotary knob turned by dragging, around its centre or along one axis (a
// pixel a degree). It is drawn as a rotated knob image over a background image
// or, without a knob image, as a filled circle with a pointer line.
//
// Knob angles are degrees from 12 o'clock, clockwise (90 right, -90 left).
#ifndef GUIKNOB_H
#define GUIKNOB_H

#include "GUIAbstractBar.h"
#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"

class CGUIKnob : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned KNOB_CLASS_VERSION = 2;
    static constexpr unsigned KNOB_CLASS_MIN_VERSION = 1;
    static constexpr Vok_UInt INDEX_KNOBCOLOR = 0;
    static constexpr Vok_UInt INDEX_LINECOLOR = 1;

    CGUIKnob();
    ~CGUIKnob() override;

    void Init(const float& vStartAngle, const float& vEndAngle, const int& iValue, const int& iMin,
              const int& iMax, const unsigned& uiStepSize, CGUIRange::Base_t eBase);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIAbstractBar::SetValue;
    void OnColorPropertyChange() override { InvalidateArea(); }
    // The range's bounds; the knob turns to the value's angle.
    virtual void SetRange(const int& iMin, const int& iMax);

    void SetImages(const ImageResource_t& eImageBG, const ImageResource_t& eImageKnob);
    void SetStandardImages();
    ImageResource_t GetImageBG() const { return m_kImages[IMG_BACKGROUND]; }
    ImageResource_t GetImageKnob() const { return m_kImages[IMG_KNOB]; }

    void SetAxisControl(bool bAxisControl) { m_bAxisControl = bAxisControl; }
    bool GetAxisControl() const { return m_bAxisControl; }
    void SetDragOrientation(CGUICommonEnums::Orientation_t eOrientation) { m_eDragOrientation = eOrientation; }
    CGUICommonEnums::Orientation_t GetDragOrientation() const { return m_eDragOrientation; }
    void SetSmoothControl(bool bSmoothControl) { m_bSmoothControl = bSmoothControl; }
    bool GetSmoothControl() const { return m_bSmoothControl; }
    // The look setters redraw the knob.
    void SetKnobColor(Vok_UInt uiColor);
    Vok_UInt GetKnobColor() const { return m_uiKnobColor; }
    void SetKnobRadius(float vRadius);
    float GetKnobRadius() const { return m_vKnobRadius; }
    void SetLineColor(Vok_UInt uiColor);
    Vok_UInt GetLineColor() const { return m_uiLineColor; }
    void SetLineWidth(float vWidth);
    float GetLineWidth() const { return m_vLineWidth; }
    void SetLineLength(float vLength);
    float GetLineLength() const { return m_vLineLength; }
    // The angle setters turn the knob to the value's angle.
    void SetStartAngle(float vAngle);
    float GetStartAngle() const { return m_vStartAngle; }
    void SetEndAngle(float vAngle);
    float GetEndAngle() const { return m_vEndAngle; }
    float GetDrawAngle() const { return m_vDrawAngle; }
    float GetSmoothAngle() const { return m_vSmoothAngle; }
    int GetImageWidth() const { return m_iImageWidth; }
    int GetImageHeight() const { return m_iImageHeight; }

protected:
    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_KNOB,
        NUM_IMAGES
    };

    // Frees the images and holds none.
    void DeInit();
    // The value of the smooth angle, then the drawn angle.
    void UpdateValue();
    void AdjustDrawAngle();
    void CalculateLinePoints();
    // Smooth and drawn angle at the value's angle.
    void TurnToValue();

    CGUICommonEnums::Orientation_t m_eDragOrientation;
    bool m_bAxisControl;
    bool m_bSmoothControl;
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    Vok_UInt m_uiKnobColor;
    float m_vKnobRadius;
    Vok_UInt m_uiLineColor;
    float m_vLineWidth;
    float m_vLineLength;
    float m_vStartAngle;
    float m_vEndAngle;
    float m_vDrawAngle;
    float m_vSmoothAngle;
    float m_vLineStartX;
    float m_vLineEndX;
    float m_vLineStartY;
    float m_vLineEndY;
    int m_iImageWidth;
    int m_iImageHeight;

private:
    CGUIKnob(const CGUIKnob&);
    CGUIKnob& operator=(const CGUIKnob&);
};

#endif
