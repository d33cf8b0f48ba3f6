// An analogue clock: hour, minute and second needles drawn as lines (with
// optional shadows) or as rotated images over a background image. It can run
// by itself on a one-second timer and publishes its time to the data pool as
// the text "hh:mm:ss".
#ifndef GUICLOCK_H
#define GUICLOCK_H

#include "GUIColorPropertyObserver.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUIObject.h"

class CGUIClock : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned CLOCK_CLASS_VERSION = 2;
    static constexpr unsigned CLOCK_CLASS_MIN_VERSION = 1;
    static constexpr Vok_UInt INDEX_COLOR_HOUR = 0;
    static constexpr Vok_UInt INDEX_COLOR_MINUTE = 1;
    static constexpr Vok_UInt INDEX_COLOR_SECOND = 2;
    static constexpr Vok_UInt INDEX_COLOR_SHADOW = 3;
    static constexpr unsigned int CLOCK_PERIOD_MS = 1000;

    CGUIClock();
    ~CGUIClock() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    // Takes the value as seconds of the day and publishes "hh:mm:ss".
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    bool IsHighlightable() const override;
    void OnColorPropertyChange() override { InvalidateArea(); }

    void SetImages(ImageResource_t eBackground, ImageResource_t eHour, ImageResource_t eMinute,
                   ImageResource_t eSecond);
    void SetStandardImages();
    void SetHour(Vok_UByte ubHour);
    void SetMinute(Vok_UByte ubMinute);
    void SetSecond(Vok_UByte ubSecond);
    void SetTime(Vok_UByte ubHour, Vok_UByte ubMinute, Vok_UByte ubSecond);
    void SetTimeInSeconds(Vok_UInt uiSeconds);
    Vok_UInt GetTimeInSeconds() const;
    Vok_UByte GetHour() const { return m_ubHour; }
    Vok_UByte GetMinute() const { return m_ubMinute; }
    Vok_UByte GetSecond() const { return m_ubSecond; }
    float GetExactSeconds() const { return m_vExactSeconds; }

    // Needle angles in degrees clockwise from 12 o'clock.
    void RecalculateAngles();
    float GetHourAngle() const { return m_vHourAngle; }
    float GetMinuteAngle() const { return m_vMinuteAngle; }
    float GetSecondAngle() const { return m_vSecondAngle; }

    void SetShowShadows(bool bShow) { m_bShowShadows = bShow; }
    void SetShowSecondHandle(bool bShow) { m_bShowSecondHandle = bShow; }
    bool GetAutoStart() const { return m_bAutoStart; }
    void SetNeedleSizes(float vHourLength, float vHourWidth, float vMinuteLength, float vMinuteWidth,
                        float vSecondLength, float vSecondWidth);

protected:
    // The images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_BACKGROUND = 0,
        IMG_HOUR,
        IMG_MINUTE,
        IMG_SECOND,
        NUM_IMAGES
    };

    void Init();
    // Frees the images, holds none and stops the clock's timer.
    void DeInit();
    void CalculateEndpoint(float vAngle, float vLength);
    void DrawNeedle(float vAngle, float vWidth, float vLength, Vok_UInt uiColor, Vok_UInt uiShadowColor,
                    ImageResource_t eImage);

    CGUIHeldImages<NUM_IMAGES> m_kImages;
    Vok_UByte m_ubHour;
    Vok_UByte m_ubMinute;
    Vok_UByte m_ubSecond;
    Vok_UByte m_ubStartHours;
    Vok_UByte m_ubStartMinutes;
    Vok_UByte m_ubStartSeconds;
    float m_vHourAngle;
    float m_vMinuteAngle;
    float m_vSecondAngle;
    float m_vExactSeconds;
    float m_vEndX;
    float m_vEndY;
    bool m_bShowShadows;
    float m_vHourNeedleLength;
    float m_vMinuteNeedleLength;
    float m_vSecondNeedleLength;
    float m_vHourNeedleWidth;
    float m_vMinuteNeedleWidth;
    float m_vSecondNeedleWidth;
    bool m_bShowSecondHandle;
    bool m_bAutoStart;

private:
    CGUIClock(const CGUIClock&);
    CGUIClock& operator=(const CGUIClock&);
};

#endif
