// A linear slider with two handles that select a range: the lower end is the
// bar's value, the upper end a second value kept in a second range with the
// same bounds. A handle is dragged or jumps to a click on its side; the stripe
// between them drags both. Drawn from a track, a range and a handle image.
#ifndef GUIRANGESLIDER_H
#define GUIRANGESLIDER_H

#include "GUIAbstractBar.h"
#include "GUICommonEnums.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUIRect.h"

class CGUIRangeSlider : public CGUIAbstractBar
{
public:
    enum MovingPart_t : Vok_UByte
    {
        MP_NONE = 0,
        MP_HANDLE1 = 1,
        MP_HANDLE2 = 2,
        MP_MIDDLE = 3
    };

    static constexpr unsigned RANGESLIDER_CLASS_VERSION = 1;
    static constexpr unsigned RANGESLIDER_CLASS_MIN_VERSION = 1;

    CGUIRangeSlider();
    ~CGUIRangeSlider() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIAbstractBar::SetValue;
    // The upper end; no notification.
    virtual bool SetValue2(const CGUIValue& kValue);
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;

    // Replaces each image that differs from the held one.
    void SetImages(ImageResource_t eBackground, ImageResource_t eRange, ImageResource_t eHandle);
    void GetImages(ImageResource_t& reBackground, ImageResource_t& reRange, ImageResource_t& reHandle) const;
    void SetOrientation(CGUICommonEnums::Orientation_t eOrientation);
    CGUICommonEnums::Orientation_t GetOrientation() const { return m_eOrientation; }
    void SetMargin(float vMarginX, float vMarginY);
    void GetMargin(float& rvMarginX, float& rvMarginY) const;
    const CGUIRange& GetRange2() const { return m_kRange2; }
    // Relative to the control.
    const CGUIRect& GetHandle1() const { return m_kHandle1; }
    const CGUIRect& GetHandle2() const { return m_kHandle2; }
    const CGUIRect& GetRangeRect() const { return m_kRangeRect; }
    MovingPart_t GetMovingPart() const { return m_eMovingHandle; }

protected:
    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_RANGE,
        IMG_HANDLE,
        NUM_IMAGES
    };

    void Init();
    // Frees the images and holds none.
    void DeInit();
    bool IsVertical() const { return m_eOrientation == CGUICommonEnums::OR_VERTICAL; }
    // Both handles from the two values.
    void CalculateHandle();
    // The two values from the handles' positions.
    void CalculateValues();
    void CalculateImageSizes();
    // The range image's rectangle between the handles.
    void CalculateRangeRect();
    void MoveHandle(float vDeltaX, float vDeltaY, float vAbsX, float vAbsY);
    // The pointer along the axis, relative to the control, kept where a
    // handle's centre can be.
    float AxisPosition(float vAbsX, float vAbsY) const;
    // Moves a handle's near edge along the axis.
    void PlaceHandle(CGUIRect& rkHandle, float vPosition);

    CGUICommonEnums::Orientation_t m_eOrientation;
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    float m_vMarginX;
    float m_vMarginY;
    MovingPart_t m_eMovingHandle;
    CGUIRect m_kHandle1;
    CGUIRect m_kHandle2;
    float m_vHandleWidth;
    float m_vHandleHeight;
    float m_vRangeWidth;
    float m_vRangeHeight;
    float m_vBackgroundWidth;
    float m_vBackgroundHeight;
    float m_vBackgroundPosX;
    float m_vBackgroundPosY;
    CGUIRect m_kRangeRect;
    CGUIRange m_kRange2;
    bool m_bSelfUpdate;

private:
    CGUIRangeSlider(const CGUIRangeSlider&);
    CGUIRangeSlider& operator=(const CGUIRangeSlider&);
};

#endif
