// Draws one or more series of values over a common X axis of value indices and
// a Y axis of values: as points, points joined by lines, lines, bars side by
// side, stacked lines with points or stacked bars, with axes, tick marks,
// labels and helper lines. Dragging pans the visible data window; a click can
// select an entry and show its index and value. Values come from the data pool
// (one row of an entry per series) or from AddData.
#ifndef GUICHART_H
#define GUICHART_H

#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "GUIObject.h"
#include "GUIRect.h"
#include "Vok_String.h"
#include "Vok_TArray.h"

class CGUIChart : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned CHART_CLASS_VERSION = 2;
    static constexpr unsigned CHART_CLASS_MIN_VERSION = 1;
    static constexpr Vok_UInt INDEX_AXISCOLOR = 0;
    static constexpr Vok_UInt INDEX_TEXTCOLOR = 1;
    static constexpr Vok_UInt INDEX_SELECTIONCOLOR = 2;
    static constexpr Vok_UInt INDEX_HELPERHORCOLOR = 3;
    static constexpr Vok_UInt INDEX_HELPERVERCOLOR = 4;
    static constexpr Vok_UInt INDEX_POINTCOLOR = 10;
    static constexpr Vok_UInt INDEX_LINECOLOR = 20;
    static constexpr Vok_UInt INDEX_BARCOLOR = 30;
    static constexpr Vok_UInt MAX_COLORS_PER_KIND = 10;

    // One value of a series.
    struct Data_t
    {
        float vData;
        // The sum of the values of all earlier series at the same index.
        float vOffset;
        // The 1-based position at which it was appended.
        int iNumberForLabel;
    };

    enum DataRepresentation_t : Vok_UByte
    {
        POINTS = 0,
        POINTS_AND_LINES = 1,
        LINES = 2,
        BARS = 3,
        PIE = 4,
        RING = 5,
        STACKED_LINES = 6,
        STACKED_BARS = 7
    };

    enum AxisRepresentation_t : Vok_UByte
    {
        NONE = 0,
        LINE = 1,
        LINE_AND_SCALING = 2,
        LINE_SCALING_AND_TEXT = 3
    };

    CGUIChart();
    ~CGUIChart() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool IsHighlightable() const override;
    // Rows of the entry are series, its columns value indices.
    bool SetValue(CDataPoolEntry& kEntry) override;
    using CGUIObject::SetValue;
    void OnColorPropertyChange() override { InvalidateArea(); }

    // Appends a value to the series (connected to the data pool) or to series
    // 0 (not connected). A series that does not exist takes nothing.
    void AddData(float vDataValue, unsigned uiDimension = 0);

    void SetRangeX(float vMin, float vMax);
    void SetRangeY(float vMin, float vMax);
    void SetMinValueY(float vValue);
    void SetMaxValueY(float vValue);
    void UpdateFocussedData();

    void SetImages(ImageResource_t eBackground);
    void SetStandardImages();
    void SetFont(FontResource_t eFont);
    void SetDataRepresentation(DataRepresentation_t eKind);
    void SetAxisRepresentation(AxisRepresentation_t eXAxis, AxisRepresentation_t eYAxis);
    void SetHelperLines(CGUICommonEnums::AxisAlignment_t eHelperLines);
    void SetScaling(unsigned uiScalingXAxis, unsigned uiScalingYAxis);
    void SetSelection(bool bEnable, float vTolerance);
    void SetStartingNumber(int iStartingNumber);
    void SetRestrictNavigation(bool bRestrict) { m_bRestrictNavigation = bRestrict; }
    // Colour i of a kind (0 to 9); the kind's count grows to cover it.
    void SetPointColor(unsigned uiIndex, Vok_UInt uiColor);
    void SetLineColor(unsigned uiIndex, Vok_UInt uiColor);
    void SetBarColor(unsigned uiIndex, Vok_UInt uiColor);

    Vok_UInt GetLineColor(unsigned uiIndex) const { return GetColorValue(INDEX_LINECOLOR + uiIndex); }
    Vok_UInt GetPointColor(unsigned uiIndex) const { return GetColorValue(INDEX_POINTCOLOR + uiIndex); }
    Vok_UInt GetBarColor(unsigned uiIndex) const { return GetColorValue(INDEX_BARCOLOR + uiIndex); }
    Vok_UInt GetHorizontalHelperLineColor() const { return GetColorValue(INDEX_HELPERHORCOLOR); }
    Vok_UInt GetVerticalHelperLineColor() const { return GetColorValue(INDEX_HELPERVERCOLOR); }

    const CGUIRect& GetChartArea() const { return m_kChartArea; }
    const CGUIRect& GetFocusDataArea() const { return m_kFocusDataArea; }
    const CGUIRect& GetDataBoundingBox() const { return m_kDataBoundingBox; }
    float GetChartOffsetX() const { return m_vChartOffsetX; }
    float GetChartOffsetY() const { return m_vChartOffsetY; }
    unsigned GetNumberOfCharts() const { return m_kAllData.GetQuantity(); }
    unsigned GetNumberOfValues(unsigned uiChart) const;
    // The value (and its offset); a zero value outside the data.
    Data_t GetData(unsigned uiChart, unsigned uiIndex) const;
    bool IsSelectionShown() const { return m_bShowSelection; }
    unsigned GetSelectedChartIndex() const { return m_uiSelectedChartIndex; }
    unsigned GetSelectedDataIndex() const { return m_uiSelectedDataIndex; }
    bool IsDragging() const { return m_bDraggingMode; }

    // Cuts the trailing zeros of a number written with 6 decimals.
    static Vok_String FormatString(const Vok_String& kText);
    // The data distance between two Y labels: negative, or 0 for none.
    float CalculateYLabelStepSizeInData() const;

    // Brings the bounding box up to date when data changed, and the offsets.
    void UpdateDataArea();
    void RecalculateChartArea();
    void RecalculateChartOffsets();
    void CalculateOffsets();

protected:
    void Init();
    void DeInit();
    void AppendData(float vDataValue, unsigned uiChart);
    bool HasData() const;

    float DataToAbsX(float vX) const;
    float DataToAbsY(float vY) const;
    float PixelToDataX(float vDX) const;
    float PixelToDataY(float vDY) const;

    void DrawXAxis();
    void DrawYAxis();
    void DrawXLabel(float vX, float vY, const Vok_String& kText, Vok_UInt uiPreviousColor);
    void DrawYLabel(float vX, float vY, const Vok_String& kText, Vok_UInt uiPreviousColor);
    void DrawAllCharts();
    void DrawPoints(unsigned uiChart, unsigned uiFirst, unsigned uiEnd, bool bStacked);
    void DrawLines(unsigned uiChart, unsigned uiFirst, unsigned uiEnd, bool bStacked);
    void DrawBars(unsigned uiChart, unsigned uiFirst, unsigned uiEnd);
    void DrawStackedBars(unsigned uiChart, unsigned uiFirst, unsigned uiEnd);
    void DrawSelectionLabel();
    bool IsSelected(unsigned uiChart, unsigned uiIndex) const;
    CGUIRect PointRect(unsigned uiChart, unsigned uiIndex, bool bStacked, float vHalfSize) const;
    CGUIRect BarRect(unsigned uiChart, unsigned uiIndex) const;
    CGUIRect StackedBarRect(unsigned uiChart, unsigned uiIndex) const;
    bool DetectDataEntry(float vX, float vY);
    unsigned ScalingX() const { return (m_uiScalingXAxis == 0) ? 1u : m_uiScalingXAxis; }
    unsigned ScalingY() const { return (m_uiScalingYAxis == 0) ? 1u : m_uiScalingYAxis; }
    Vok_String YValueText(float vValue) const;
    void ReadColors(const char* pcCount, Vok_UInt uiFirstSlot, unsigned& ruiCount);
    void WriteColors(const char* pcCount, Vok_UInt uiFirstSlot, unsigned uiCount);

    unsigned m_uiNumberPointColors;
    unsigned m_uiNumberLineColors;
    unsigned m_uiNumberBarColors;
    ImageResource_t m_eImageBackground;
    CGUIRect m_kChartArea;
    bool m_bRestrictNavigation;
    CGUIRect m_kFocusDataArea;
    CGUIRect m_kDataBoundingBox;
    bool m_bIsDataAreaDirty;
    FontResource_t m_eFont;
    // Whether the font wrapper took the font in this draw: without it the
    // labels are left out.
    bool m_bLabelFont;
    Vok_TArray<Vok_TArray<Data_t>> m_kAllData;
    DataRepresentation_t m_eDataRepresentation;
    AxisRepresentation_t m_eXAxisRepresentation;
    AxisRepresentation_t m_eYAxisRepresentation;
    bool m_bDraggingMode;
    CGUICommonEnums::AxisAlignment_t m_eHelperLinesRepresentation;
    bool m_bEnableSelection;
    unsigned m_uiScalingXAxis;
    unsigned m_uiScalingYAxis;
    int m_iPointsOfData;
    int m_iPointsAvailible;
    float m_vZoomFactorX;
    float m_vZoomFactorY;
    int m_iStartingNumber;
    float m_vAxisLineWidth;
    float m_vDrawLineWidth;
    float m_vScaleLineLength;
    float m_vBorderSize;
    float m_vChartOffsetX;
    float m_vChartOffsetY;
    float m_vPointSize;
    float m_vPointSelectionTolerance;
    float m_vBarWidth;
    float m_vXUnitWidthInPx;
    unsigned m_uiSelectedChartIndex;
    unsigned m_uiSelectedDataIndex;
    bool m_bShowSelection;
    float m_vMinYStepSize;
    float m_vMinX;
    float m_vMaxX;
    float m_vMinY;
    float m_vMaxY;

private:
    CGUIChart(const CGUIChart&);
    CGUIChart& operator=(const CGUIChart&);
};

#endif
