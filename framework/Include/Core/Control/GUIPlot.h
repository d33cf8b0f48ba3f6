// A strip chart: up to ten data sources each keep a ring buffer of values; a
// timer closes the current sample at a fixed interval and the plot shows the
// most recent samples as connected lines scrolling from right to left.
#ifndef GUIPLOT_H
#define GUIPLOT_H

#include "GUIColorPropertyObserver.h"
#include "GUIFontResource.h"
#include "GUIObject.h"
#include "Vok_TArray.h"

class CGUIPlot : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned PLOT_CLASS_VERSION = 1;
    static constexpr unsigned PLOT_CLASS_MIN_VERSION = 0;
    static constexpr Vok_UInt INDEX_AXISCOLOR = 0;
    static constexpr Vok_UInt INDEX_LINECOLOR = 10;
    static constexpr unsigned MAX_NUMBER_OF_DATA_SOURCES = 10;
    // The longest ring a record may ask for: ten of them stay well inside
    // the board's heap.
    static constexpr unsigned MAX_BUFFER_SIZE = 8192;

    CGUIPlot();
    ~CGUIPlot() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool IsHighlightable() const override;
    void OnColorPropertyChange() override { InvalidateArea(); }

    void SetRefresh(bool bAutomatic, unsigned uiInterval);
    void SetBufferSize(unsigned uiSize);
    void SetNumberOfDataSources(unsigned uiCount);
    // Stores the value in the source's ring at the write position.
    void AddData(unsigned uiSource, float vValue);
    void SetScaling(float vScalingX, float vScalingY);
    void SetRetainValues(bool bRetain) { m_bRetainValues = bRetain; }
    void SetInteractive(bool bInteractive) { m_bInteractive = bInteractive; }
    void SetLineColor(unsigned uiSource, Vok_UInt uiColor);
    void UpdateWindow();

    unsigned GetBufferSize() const { return m_uiBufferSize; }
    unsigned GetReadLength() const { return m_uiReadLength; }
    unsigned GetReadIndex() const { return m_uiReadIndex; }
    unsigned GetWriteIndex() const { return m_uiWriteIndex; }
    unsigned GetNumberOfDataSources() const { return m_uiNumberOfDataSources; }
    float GetScalingX() const { return m_vScalingX; }
    float GetScalingY() const { return m_vScalingY; }
    float GetOffset() const { return m_vOffset; }
    bool GetAutomaticRefresh() const { return m_bAutomaticRefresh; }
    unsigned GetRefreshInterval() const { return m_uiRefreshInterval; }
    Vok_UByte GetDecimals() const { return m_ubDecimals; }
    bool IsFloatForAxis() const { return m_bFloatForAxis; }
    // The value at a ring position of a source; 0 outside.
    float GetValueAt(unsigned uiSource, unsigned uiIndex) const;

protected:
    void Init();
    void DeInit();
    void CalcDecimals();
    void DrawAxis();
    void DrawData(unsigned uiSource);
    void CreateRings();

    Vok_TArray<Vok_TArray<float>> m_kData;
    unsigned m_uiBufferSize;
    unsigned m_uiReadLength;
    unsigned m_uiReadIndex;
    unsigned m_uiWriteIndex;
    bool m_bAutomaticRefresh;
    unsigned m_uiRefreshInterval;
    bool m_bRetainValues;
    float m_vScalingX;
    float m_vScalingY;
    float m_vOffset;
    float m_vPaddingX;
    float m_vPaddingY;
    unsigned m_uiLabelSpacingY;
    FontResource_t m_eFontID;
    Vok_UInt m_uiAxisColor;
    float m_vAxisLineWidth;
    Vok_UInt m_uiLineColor;
    float m_vDrawLineWidth;
    unsigned m_uiNumberOfDataSources;
    unsigned m_uiNumberLineColors;
    bool m_bInteractive;
    bool m_bFloatForAxis;
    Vok_UByte m_ubDecimals;

private:
    CGUIPlot(const CGUIPlot&);
    CGUIPlot& operator=(const CGUIPlot&);
};

#endif
