// A read-only dial: a needle, drawn as a line with a shadow and a hub or as a
// rotated image, sweeps from the minimum to the maximum angle over an optional
// gauge image. A value change repaints only the old and the new needle. In
// simulation mode the value swings by itself on a 20 ms timer.
//
// Needle angles are degrees: 0 points left, 90 up, 180 right.
#ifndef GUIGAUGE_H
#define GUIGAUGE_H

#include "GUIAbstractBar.h"
#include "GUIColorPropertyObserver.h"
#include "GUIImageResource.h"

class CGUIGauge : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned GAUGE_CLASS_VERSION = 4;
    static constexpr unsigned GAUGE_CLASS_MIN_VERSION = 0;
    static constexpr Vok_UInt INDEX_COLOR_NEEDLE = 0;
    static constexpr Vok_UInt INDEX_COLOR_SHADOW = 1;
    static constexpr unsigned int SIMULATION_PERIOD_MS = 20;

    CGUIGauge();
    ~CGUIGauge() override;

    void Init(int iMin, int iMax, float vMinAngle, float vMaxAngle, ImageResource_t eGaugeImage);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    bool OnValueChange() override;
    void OnColorPropertyChange() override { InvalidateArea(); }
    virtual void DrawGauge();
    virtual void DrawNeedle();

    void SetGaugeImage(ImageResource_t eImage);
    void SetNeedleImage(ImageResource_t eImage);
    ImageResource_t GetGaugeImage() const { return m_eGaugeImage; }
    ImageResource_t GetNeedleImage() const { return m_eNeedleImage; }
    // The angle setters place the needle anew.
    void SetMinAngle(float vAngle);
    void SetMaxAngle(float vAngle);
    float GetMinAngle() const { return m_vMinAngle; }
    float GetMaxAngle() const { return m_vMaxAngle; }
    void SetNeedleLength(float vLength);
    float GetNeedleLength() const { return m_vNeedleLength; }
    void SetNeedleWidth(float vWidth);
    float GetNeedleWidth() const { return m_vNeedleWidth; }
    void SetNeedleColor(Vok_UInt uiColor) { SetColorProperty(INDEX_COLOR_NEEDLE, uiColor); }
    void SetNeedleColor(GlobalProperty_t eProperty) { SetColorProperty(INDEX_COLOR_NEEDLE, eProperty); }
    Vok_UInt GetNeedleColor() const { return GetColorValue(INDEX_COLOR_NEEDLE); }
    void SetShadowColor(Vok_UInt uiColor) { SetColorProperty(INDEX_COLOR_SHADOW, uiColor); }
    void SetShadowColor(GlobalProperty_t eProperty) { SetColorProperty(INDEX_COLOR_SHADOW, eProperty); }
    Vok_UInt GetShadowColor() const { return GetColorValue(INDEX_COLOR_SHADOW); }
    // Starts or stops the simulation timer.
    void SetSimulate(bool bSimulate);
    bool GetSimulate() const { return m_bSimulate; }
    // The current needle angle and the needle end relative to the centre.
    float GetAngle() const { return m_vAngle; }
    float GetEndX() const { return m_vEndX; }
    float GetEndY() const { return m_vEndY; }

    // The simulation's start time is shared by all gauges and taken at the
    // first simulated step; this forgets it, so the next step takes it anew.
    static void ResetSimulationStart();

protected:
    void UpdateNeedleAngle();
    void CalculateEndpoint();
    // Invalidates the area the needle covers at its current angle.
    void SmartInvalidation();

    float m_vMinAngle;
    float m_vMaxAngle;
    float m_vAngle;
    float m_vEndX;
    float m_vEndY;
    float m_vNeedleLength;
    float m_vNeedleWidth;
    ImageResource_t m_eGaugeImage;
    ImageResource_t m_eNeedleImage;
    bool m_bSimulate;

private:
    CGUIGauge(const CGUIGauge&);
    CGUIGauge& operator=(const CGUIGauge&);

    static bool ms_bSimulationStarted;
    static unsigned int ms_uiSimulationStart;
};

#endif
