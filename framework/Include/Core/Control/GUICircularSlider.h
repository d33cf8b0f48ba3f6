// A slider whose knob image moves along a circle of given radius; touching
// anywhere moves the knob to the touch angle and picks the value there.
//
// Angles are degrees from 12 o'clock, clockwise (90 right, -90 left).
#ifndef GUICIRCULARSLIDER_H
#define GUICIRCULARSLIDER_H

#include "GUIAbstractBar.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUIRect.h"

class CGUICircularSlider : public CGUIAbstractBar
{
public:
    static constexpr unsigned CIRCULARSLIDER_CLASS_VERSION = 1;
    static constexpr unsigned CIRCULARSLIDER_CLASS_MIN_VERSION = 1;

    CGUICircularSlider();
    ~CGUICircularSlider() override;

    void Init(const float& vRadius, const float& vStartAngle, const float& vEndAngle, const int& iValue,
              const int& iMin, const int& iMax, const unsigned& uiStepSize, CGUIRange::Base_t eBase);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoDraw() override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIAbstractBar::SetValue;

    void SetImages(const ImageResource_t& eBackground, const ImageResource_t& eKnobNormal,
                   const ImageResource_t& eKnobHighlighted, const ImageResource_t& eKnobPressed,
                   const ImageResource_t& eKnobGrayedOut);
    void SetStandardImages();
    // The knob's edge length, never below the minimum knob size.
    void SetKnobSize(const float& vSize);
    float GetKnobSize() const { return m_vKnobSize; }
    // The range's bounds; the knob moves to the value's angle.
    void SetRange(const int& iMin, const int& iMax);
    // The geometry setters move the knob to the value's angle.
    void SetRadius(float vRadius);
    float GetRadius() const { return m_vRadius; }
    void SetStartAngle(float vAngle);
    float GetStartAngle() const { return m_vStartAngle; }
    void SetEndAngle(float vAngle);
    float GetEndAngle() const { return m_vEndAngle; }
    void SetSmoothControl(bool bSmoothControl) { m_bSmoothControl = bSmoothControl; }
    bool GetSmoothControl() const { return m_bSmoothControl; }
    float GetAngle() const { return m_vAngle; }
    // The knob rectangle relative to the control.
    const CGUIRect& GetKnobRect() const { return m_kKnobRect; }
    ImageResource_t GetBackgroundImage() const { return m_kImages[IMG_BACKGROUND]; }
    ImageResource_t GetKnobImageNormal() const { return m_kImages[IMG_KNOB_NORMAL]; }

protected:
    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_KNOB_NORMAL,
        IMG_KNOB_HIGHLIGHTED,
        IMG_KNOB_PRESSED,
        IMG_KNOB_GRAYEDOUT,
        NUM_IMAGES
    };

    // Frees the images and holds none.
    void DeInit();
    void UpdateAngle();
    void CalculateKnobRect();
    void UpdateValue();
    // Moves the knob to the touch angle and picks the value there.
    bool TakeTouch(const float& vAbsX, const float& vAbsY);

    CGUIRect m_kKnobRect;
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    float m_vKnobSize;
    float m_vMinimumKnobSize;
    bool m_bSmoothControl;
    float m_vRadius;
    float m_vStartAngle;
    float m_vEndAngle;
    float m_vAngle;

private:
    CGUICircularSlider(const CGUICircularSlider&);
    CGUICircularSlider& operator=(const CGUICircularSlider&);
};

#endif
