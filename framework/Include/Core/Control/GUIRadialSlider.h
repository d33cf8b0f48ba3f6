// A radial bar with a knob image at the moving end of the filled part.
// Touching or dragging anywhere picks the value of the touched angle; a touch
// in the gap of the ring snaps to the nearer end of the arc.
#ifndef GUIRADIALSLIDER_H
#define GUIRADIALSLIDER_H

#include "GUIImageResource.h"
#include "GUIRadialBar.h"
#include "GUIRect.h"

class CGUIRadialSlider : public CGUIRadialBar
{
public:
    enum MovingPart_t : Vok_UByte
    {
        MP_NONE = 0,
        MP_HANDLE1 = 1,
        MP_HANDLE2 = 2,
        MP_MIDDLE = 3
    };

    static constexpr unsigned RADIALSLIDER_CLASS_VERSION = 1;
    static constexpr unsigned RADIALSLIDER_CLASS_MIN_VERSION = 1;

    CGUIRadialSlider();
    ~CGUIRadialSlider() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // Nothing for an empty range, which has no value to show.
    bool DoDraw() override;
    void DrawFilled() override;
    // Each takes the value of the touched angle.
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIRadialBar::SetValue;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;

    // Requests the new knob image and frees the old one.
    void SetKnobImage(ImageResource_t eImage);
    ImageResource_t GetKnobImage() const { return m_eImageKnob; }
    // A second knob at the fixed end of the filled part.
    void SetDoubleEnded(bool bDoubleEnded);
    bool IsDoubleEnded() const { return m_bDoubleEnded; }
    float GetKnobWidth() const { return m_vKnobWidth; }
    float GetKnobHeight() const { return m_vKnobHeight; }
    const CGUIRect& GetHandle1() const { return m_kHandle1; }
    MovingPart_t GetMovingPart() const { return m_eMovingHandle; }
    // The last touched angle, counter-clockwise from the end angle.
    float GetCurrentAngle() const { return m_vCurrentAngle; }
    // The filled part's moving and fixed end as last drawn.
    float GetCurrentDrawAngle() const { return m_vCurrentDrawAngle; }
    float GetCurrentDrawAngle2() const { return m_vCurrentDrawAngle2; }

    // The angle of an absolute point, counter-clockwise from the end angle in
    // [0, 360).
    float GetAngle(float vAbsX, float vAbsY) const;

protected:
    // The value from the current angle.
    void CalculateValues();
    void CalculateHandle();
    void CalculateImageSizes();
    void TakeTouch(float vAbsX, float vAbsY);
    void BlitKnob(float vAngle);

    ImageResource_t m_eImageKnob;
    bool m_bDoubleEnded;
    float m_vKnobWidth;
    float m_vKnobHeight;
    CGUIRect m_kHandle1;
    CGUIRect m_kHandle2;
    bool m_bSelfUpdate;
    MovingPart_t m_eMovingHandle;
    float m_vCurrentAngle;
    float m_vCurrentAngle2;
    float m_vCurrentDrawAngle;
    float m_vCurrentDrawAngle2;

private:
    CGUIRadialSlider(const CGUIRadialSlider&);
    CGUIRadialSlider& operator=(const CGUIRadialSlider&);
};

#endif
