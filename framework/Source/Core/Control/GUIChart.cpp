/*
 * Draws one or more series of float values as points, lines, bars or their stacked forms inside a
 * plot rectangle of a GUI control, and lets the user drag the visible window and click entries to
 * select them. Values arrive through AppendData/AddData or through SetValue, where data pool rows
 * become series and columns become values; each change sets m_bIsDataAreaDirty, and the next
 * DoDraw recomputes stacking offsets, the data bounding box and the label-dependent margins before
 * it draws axes, series and the selection label. m_kFocusDataArea is the visible window in data
 * units and m_kChartArea the plot in pixels; DataToAbs and PixelToData convert between them, and
 * drawing, hit-testing and dragging all rely on both being current. Colours sit in numbered
 * colour-property slots, with a block of up to MAX_COLORS_PER_KIND slots for points, lines and
 * bars, and ReadFromStream and WriteToStream exchange the settings in one fixed field order.
 */
#include "GUIChart.h"

#include <cfloat>
#include <cmath>

#include "DataPoolEntry.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// Shorthand for the component manager's resource manager; DeInit checks HasResourceManager before
// using it, the other callers do not.
CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

// A float as an int, truncated towards zero; NaN gives 0 and values beyond
// the int range give its ends.
int TruncToInt(float vValue)
{
    // NaN is the only float that compares unequal to itself, so this test catches it.
    if (!(vValue == vValue))
    {
        return 0;
    }
    // 2147483520 is the largest float below 2^31, so any float above it lies outside int; it and
    // anything larger clamp to INT_MAX, and the mirrored bound clamps to INT_MIN.
    if (vValue >= 2147483520.0f)
    {
        return 2147483647;
    }
    if (vValue <= -2147483520.0f)
    {
        return -2147483647 - 1;
    }
    return static_cast<int>(vValue);
}

// A tick or label loop never runs for more positions than this: a window far
// wider than the plot area in data units would otherwise give steps below a
// pixel (or below float precision).
constexpr unsigned MAX_AXIS_POSITIONS = 4096;

// Whether the data representation draws stacked values.
bool IsStacked(CGUIChart::DataRepresentation_t eKind)
{
    return (eKind == CGUIChart::STACKED_LINES) || (eKind == CGUIChart::STACKED_BARS);
}

// A rectangle from two corners in any order.
CGUIRect Sorted(float vX1, float vY1, float vX2, float vY2)
{
    return CGUIRect((vX1 < vX2) ? vX1 : vX2, (vY1 < vY2) ? vY1 : vY2, (vX1 < vX2) ? vX2 : vX1,
                    (vY1 < vY2) ? vY2 : vY1);
}
} // namespace

// Members get their defaults before Init runs, because Init builds the window from
// m_vMinX..m_vMaxY and the plot rectangle from the border and offsets; these defaults give a
// window of X 0..100 and Y -50..150.
CGUIChart::CGUIChart()
    : CGUIObject(), CGUIColorPropertyObserver(), m_uiNumberPointColors(1), m_uiNumberLineColors(1),
      m_uiNumberBarColors(1), m_eImageBackground(DUMMY_IMAGE), m_kChartArea(), m_bRestrictNavigation(true),
      m_kFocusDataArea(), m_kDataBoundingBox(), m_bIsDataAreaDirty(false), m_eFont(DUMMY_FONT), m_bLabelFont(true),
      m_kAllData(), m_eDataRepresentation(POINTS_AND_LINES), m_eXAxisRepresentation(LINE_SCALING_AND_TEXT),
      m_eYAxisRepresentation(LINE_SCALING_AND_TEXT), m_bDraggingMode(false),
      m_eHelperLinesRepresentation(CGUICommonEnums::AA_BOTH), m_bEnableSelection(false), m_uiScalingXAxis(10),
      m_uiScalingYAxis(10), m_iPointsOfData(0), m_iPointsAvailible(0), m_vZoomFactorX(1.2f), m_vZoomFactorY(1.2f),
      m_iStartingNumber(0), m_vAxisLineWidth(1.0f), m_vDrawLineWidth(2.0f), m_vScaleLineLength(10.0f),
      m_vBorderSize(10.0f), m_vChartOffsetX(10.0f), m_vChartOffsetY(10.0f), m_vPointSize(3.0f),
      m_vPointSelectionTolerance(0.0f), m_vBarWidth(0.0f), m_vXUnitWidthInPx(0.0f), m_uiSelectedChartIndex(0),
      m_uiSelectedDataIndex(0), m_bShowSelection(false), m_vMinYStepSize(0.01f), m_vMinX(0.0f), m_vMaxX(100.0f),
      m_vMinY(-50.0f), m_vMaxY(150.0f)
{
    Init();
    SetXMLTag("GUIChart");
    // With the global standard-images flag set, the background is replaced by no image.
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
}

CGUIChart::~CGUIChart()
{
    DeInit();
}

void CGUIChart::Init()
{
    // Starts with one empty series, so series 0 exists for AppendData and AddData before any data
    // pool value arrives.
    m_kAllData.SetQuantity(1, false);
    m_kFocusDataArea = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    m_kDataBoundingBox = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    // Only the first slot of the point, line and bar blocks gets a default here; further
    // per-series slots come from SetPointColor, SetLineColor, SetBarColor or ReadColors.
    AddColorProperty(INDEX_AXISCOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_TEXTCOLOR, false, 0xFF9A3001u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_SELECTIONCOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_HELPERHORCOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_HELPERVERCOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_POINTCOLOR, false, 0xFF5D06E9u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_LINECOLOR, false, 0xFF4B6113u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_BARCOLOR, false, 0xFF4B6113u, DUMMY_PROPERTY);
    // Window and plot rectangle are set here so coordinate mapping works even before the first
    // draw.
    UpdateFocussedData();
    RecalculateChartArea();
    // The first draw measures the labels for the axis room.
    m_bIsDataAreaDirty = true;
}

void CGUIChart::DeInit()
{
    // Called from the destructor and at the start of ReadFromStream; it releases the background
    // image and font and drops the colour slots from the first point slot to the end of the bar
    // block, which ReadColors adds again.
    CGUIControlHelper::FreeImage(m_eImageBackground);
    m_eImageBackground = DUMMY_IMAGE;
    // Without a resource manager the font is not released, only forgotten.
    if (CGUIComponentManager::GetInstance().HasResourceManager())
    {
        Resources().FreeFontResource(m_eFont);
    }
    m_eFont = DUMMY_FONT;
    for (Vok_UInt i = INDEX_POINTCOLOR; i < INDEX_BARCOLOR + MAX_COLORS_PER_KIND; ++i)
    {
        RemoveColorProperty(i);
    }
}

bool CGUIChart::IsHighlightable() const
{
    return false;
}

// ---------------------------------------------------------------------------
// Data

unsigned CGUIChart::GetNumberOfValues(unsigned uiChart) const
{
    // Any series index past the end counts as empty, so callers can use this as a bounds check for
    // both indexes.
    return (uiChart < m_kAllData.GetQuantity()) ? m_kAllData[uiChart].GetQuantity() : 0u;
}

CGUIChart::Data_t CGUIChart::GetData(unsigned uiChart, unsigned uiIndex) const
{
    if (uiIndex < GetNumberOfValues(uiChart))
    {
        return m_kAllData[uiChart][uiIndex];
    }
    // Out-of-range reads give a zero entry instead of touching the arrays.
    return Data_t{0.0f, 0.0f, 0};
}

bool CGUIChart::HasData() const
{
    for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
    {
        if (m_kAllData[k].GetQuantity() > 0)
        {
            return true;
        }
    }
    return false;
}

// The series grows by one with its old values kept; if growth fails the call does nothing. The
// label number is the 1-based position, e.g. the third value gets 3. Offsets are not updated here;
// the dirty flag makes UpdateDataArea recompute them at the next draw.
void CGUIChart::AppendData(float vDataValue, unsigned uiChart)
{
    if (uiChart >= m_kAllData.GetQuantity())
    {
        return;
    }
    Vok_TArray<Data_t>& rkSeries = m_kAllData[uiChart];
    const Vok_UInt uiLength = rkSeries.GetQuantity();
    if (!rkSeries.SetQuantity(uiLength + 1, true))
    {
        return;
    }
    rkSeries[uiLength].vData = vDataValue;
    rkSeries[uiLength].vOffset = 0.0f;
    rkSeries[uiLength].iNumberForLabel = static_cast<int>(uiLength + 1);
    m_bIsDataAreaDirty = true;
    InvalidateArea();
}

void CGUIChart::AddData(float vDataValue, unsigned uiDimension)
{
    // Without a data pool connector every value goes to series 0, whatever dimension is passed.
    AppendData(vDataValue, DataPoolConnectorExists() ? uiDimension : 0u);
}

void CGUIChart::CalculateOffsets()
{
    // The offset of a value is the sum of the values of all earlier series at
    // its index; a shorter earlier series adds nothing there.
    for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
    {
        // Series are visited in ascending order, so series k-1 already holds its final offsets
        // when series k reads them. Example: series 0 = [1, 2], series 1 = [3], series 2 = [4, 5]
        // give series 1 the offset [1] and series 2 the offsets [1+3 = 4, 2], the 2 coming from
        // the fallback sum because series 1 has no index 1.
        Vok_TArray<Data_t>& rkSeries = m_kAllData[k];
        for (unsigned i = 0; i < rkSeries.GetQuantity(); ++i)
        {
            float vOffset = 0.0f;
            if (k > 0)
            {
                const Vok_TArray<Data_t>& rkPrevious = m_kAllData[k - 1];
                if (i < rkPrevious.GetQuantity())
                {
                    vOffset = rkPrevious[i].vOffset + rkPrevious[i].vData;
                }
                else
                {
                    // The fallback sums series 0 to k-2 directly, skipping series k-1, which has
                    // no value at index i.
                    for (unsigned j = 0; j + 1 < k; ++j)
                    {
                        if (i < m_kAllData[j].GetQuantity())
                        {
                            vOffset += m_kAllData[j][i].vData;
                        }
                    }
                }
            }
            rkSeries[i].vOffset = vOffset;
        }
    }
}

// Rows of the entry become series and columns become value positions; Get(c, r) is read as value c
// of series r. The series count only grows here, never shrinks, and the method always returns
// true.
bool CGUIChart::SetValue(CDataPoolEntry& kEntry)
{
    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    kEntry.GetQuantity(uiColumns, uiRows);
    if (m_kAllData.GetQuantity() < uiRows)
    {
        // The series are made anew; a series array that cannot grow keeps the
        // old one.
        m_kAllData.SetQuantity(uiRows, false);
    }
    // An entry with no columns leaves the values untouched and skips recalculation and repaint,
    // though the series count may already have grown.
    if (uiColumns == 0)
    {
        return true;
    }
    // If the series array could not grow, only the existing series are filled.
    const unsigned uiSeries = (uiRows < m_kAllData.GetQuantity()) ? uiRows : m_kAllData.GetQuantity();
    for (unsigned r = 0; r < uiSeries; ++r)
    {
        Vok_TArray<Data_t>& rkSeries = m_kAllData[r];
        const unsigned uiLength = rkSeries.GetQuantity();
        // The values beyond the series' end are appended in one step; a series
        // that cannot grow keeps its length.
        if (uiLength < uiColumns)
        {
            rkSeries.SetQuantity(uiColumns, true);
        }
        // Bounded by the series' real length, so a failed growth writes only the values that
        // exist; values beyond uiColumns in a longer series stay as they are.
        for (unsigned c = 0; c < rkSeries.GetQuantity() && c < uiColumns; ++c)
        {
            const float vValue = kEntry.Get(c, r).ToFloat();
            // New positions get a zero offset and a 1-based label number; all offsets are
            // recomputed below.
            if (c >= uiLength)
            {
                rkSeries[c].vData = vValue;
                rkSeries[c].vOffset = 0.0f;
                rkSeries[c].iNumberForLabel = static_cast<int>(c + 1);
            }
            else if (rkSeries[c].vData != vValue)
            {
                rkSeries[c].vData = vValue;
            }
        }
    }
    // Offsets are recomputed here because the stacked values of every later series depend on the
    // ones just changed.
    CalculateOffsets();
    m_bIsDataAreaDirty = true;
    InvalidateArea();
    return true;
}

// ---------------------------------------------------------------------------
// Ranges and window

void CGUIChart::SetRangeX(float vMin, float vMax)
{
    // Bounds are ordered so a reversed pair still gives a valid range; the window is rebuilt from
    // it at once, without marking the data dirty.
    m_vMinX = (vMin < vMax) ? vMin : vMax;
    m_vMaxX = (vMin < vMax) ? vMax : vMin;
    UpdateFocussedData();
}

void CGUIChart::SetRangeY(float vMin, float vMax)
{
    m_vMinY = (vMin < vMax) ? vMin : vMax;
    m_vMaxY = (vMin < vMax) ? vMax : vMin;
    UpdateFocussedData();
}

void CGUIChart::SetMinValueY(float vValue)
{
    // If the new bottom lies above the current top, the old top becomes the bottom and the new
    // value the top, keeping Y1 <= Y2; e.g. window Y 0..10 with 20 becomes 10..20.
    if (vValue > m_kFocusDataArea.GetY2())
    {
        m_kFocusDataArea.SetY1(m_kFocusDataArea.GetY2());
        m_kFocusDataArea.SetY2(vValue);
    }
    else
    {
        m_kFocusDataArea.SetY1(vValue);
    }
    InvalidateArea();
}

void CGUIChart::SetMaxValueY(float vValue)
{
    // Mirror of SetMinValueY: window Y 0..10 with a new top of -5 becomes -5..0.
    if (vValue < m_kFocusDataArea.GetY1())
    {
        m_kFocusDataArea.SetY2(m_kFocusDataArea.GetY1());
        m_kFocusDataArea.SetY1(vValue);
    }
    else
    {
        m_kFocusDataArea.SetY2(vValue);
    }
    InvalidateArea();
}

void CGUIChart::UpdateFocussedData()
{
    // X bounds are copied straight from the range; Y goes through SetMinValueY then SetMaxValueY
    // so the window stays ordered at each step.
    m_kFocusDataArea.SetX1((m_vMinX < m_vMaxX) ? m_vMinX : m_vMaxX);
    m_kFocusDataArea.SetX2((m_vMinX < m_vMaxX) ? m_vMaxX : m_vMinX);
    // A range that lies wholly above the window would otherwise keep the old
    // upper bound as its lower one: the window takes the range as it is.
    if (m_vMinY > m_kFocusDataArea.GetY2())
    {
        // Example: window Y -50..150 and range 200..300. Y2 first becomes 300, then bottom 200 and
        // top 300 give 200..300; without this step SetMinValueY(200) would give 150..200 and the
        // result would be 150..300.
        m_kFocusDataArea.SetY2(m_vMaxY);
    }
    SetMinValueY(m_vMinY);
    SetMaxValueY(m_vMaxY);
    InvalidateArea();
}

// ---------------------------------------------------------------------------
// Set-up

void CGUIChart::SetImages(ImageResource_t eBackground)
{
    CGUIControlHelper::ReplaceImage(m_eImageBackground, eBackground);
    InvalidateArea();
}

void CGUIChart::SetStandardImages()
{
    SetImages(DUMMY_IMAGE);
}

void CGUIChart::SetFont(FontResource_t eFont)
{
    // A repeated font is neither released nor requested again. The dirty flag is set either way
    // because label sizes set the margins.
    if (eFont != m_eFont)
    {
        Resources().FreeFontResource(m_eFont);
        m_eFont = eFont;
        Resources().RequestFontResource(m_eFont);
    }
    m_bIsDataAreaDirty = true;
    InvalidateArea();
}

void CGUIChart::SetDataRepresentation(DataRepresentation_t eKind)
{
    m_eDataRepresentation = eKind;
    m_bIsDataAreaDirty = true;
    InvalidateArea();
}

void CGUIChart::SetAxisRepresentation(AxisRepresentation_t eXAxis, AxisRepresentation_t eYAxis)
{
    m_eXAxisRepresentation = eXAxis;
    m_eYAxisRepresentation = eYAxis;
    m_bIsDataAreaDirty = true;
    InvalidateArea();
}

void CGUIChart::SetHelperLines(CGUICommonEnums::AxisAlignment_t eHelperLines)
{
    m_eHelperLinesRepresentation = eHelperLines;
    InvalidateArea();
}

// The dirty flag makes the next draw remeasure the margins, since the Y label texts depend on the
// tick step.
void CGUIChart::SetScaling(unsigned uiScalingXAxis, unsigned uiScalingYAxis)
{
    m_uiScalingXAxis = uiScalingXAxis;
    m_uiScalingYAxis = uiScalingYAxis;
    m_bIsDataAreaDirty = true;
    InvalidateArea();
}

void CGUIChart::SetSelection(bool bEnable, float vTolerance)
{
    // The tolerance is in pixels and widens every hit rectangle in DetectDataEntry.
    m_bEnableSelection = bEnable;
    m_vPointSelectionTolerance = vTolerance;
    InvalidateArea();
}

void CGUIChart::SetStartingNumber(int iStartingNumber)
{
    // The number is added to every X-axis label and to the index in the selection label.
    m_iStartingNumber = iStartingNumber;
    InvalidateArea();
}

namespace
{
void SetKindColor(CGUIChart& rkChart, Vok_UInt uiFirstSlot, unsigned uiIndex, Vok_UInt uiColor,
                  unsigned& ruiCount)
{
    // Indexes past the block are ignored. The count rises to index+1 so WriteColors covers every
    // slot up to it; setting index 3 while the count is 1 makes it 4.
    if (uiIndex < CGUIChart::MAX_COLORS_PER_KIND)
    {
        rkChart.AddColorProperty(uiFirstSlot + uiIndex, false, uiColor, DUMMY_PROPERTY);
        if (uiIndex >= ruiCount)
        {
            ruiCount = uiIndex + 1;
        }
        rkChart.InvalidateArea();
    }
}
} // namespace

void CGUIChart::SetPointColor(unsigned uiIndex, Vok_UInt uiColor)
{
    SetKindColor(*this, INDEX_POINTCOLOR, uiIndex, uiColor, m_uiNumberPointColors);
}

void CGUIChart::SetLineColor(unsigned uiIndex, Vok_UInt uiColor)
{
    SetKindColor(*this, INDEX_LINECOLOR, uiIndex, uiColor, m_uiNumberLineColors);
}

void CGUIChart::SetBarColor(unsigned uiIndex, Vok_UInt uiColor)
{
    SetKindColor(*this, INDEX_BARCOLOR, uiIndex, uiColor, m_uiNumberBarColors);
}

void CGUIChart::SetWidth(const float& vWidth)
{
    // The plot rectangle depends on the control size, so it is rebuilt at once.
    CGUIObject::SetWidth(vWidth);
    RecalculateChartArea();
}

void CGUIChart::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    RecalculateChartArea();
}

// ---------------------------------------------------------------------------
// Geometry

float CGUIChart::DataToAbsX(float vX) const
{
    // Linear map from data X to screen X. Example: window X 0..100, plot X 50..450: 25 maps to 50
    // + 0.25 * 400 = 150.
    return m_kChartArea.GetX1() + (vX - m_kFocusDataArea.GetX1()) / m_kFocusDataArea.GetWidth() *
                                      m_kChartArea.GetWidth();
}

float CGUIChart::DataToAbsY(float vY) const
{
    // Screen Y grows downwards, so the fraction is flipped: with window Y -50..150 and a plot
    // starting at 10 that is 200 px high, 150 maps to 10 (top) and -50 to 210 (bottom).
    return m_kChartArea.GetY1() + (1.0f - (vY - m_kFocusDataArea.GetY1()) / m_kFocusDataArea.GetHeight()) *
                                      m_kChartArea.GetHeight();
}

float CGUIChart::PixelToDataX(float vDX) const
{
    // Takes a pixel distance from the plot's left edge, not an absolute position: plot 400 px
    // wide, window X 0..100, 40 px gives 10.
    return m_kFocusDataArea.GetX1() + vDX / m_kChartArea.GetWidth() * m_kFocusDataArea.GetWidth();
}

float CGUIChart::PixelToDataY(float vDY) const
{
    // Takes a pixel distance measured downwards from the window's bottom value, so positive
    // distances give smaller values: plot 200 px high, window -50..150, 20 px gives -70. Callers
    // either take differences, which come out negative, or pass a negated height.
    return m_kFocusDataArea.GetY1() - vDY / m_kChartArea.GetHeight() * m_kFocusDataArea.GetHeight();
}

void CGUIChart::RecalculateChartArea()
{
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    // The left margin is m_vChartOffsetX (room for Y labels and ticks), the bottom margin
    // m_vChartOffsetY (room for X labels and ticks), top and right only the border. Example: a
    // control at 0,0 of 300 x 200 with all margins 10 gives 10,10,290,190.
    m_kChartArea = CGUIRect(vX + m_vChartOffsetX, vY + m_vBorderSize, vX + GetWidth() - m_vBorderSize,
                            vY + GetHeight() - m_vChartOffsetY);
}

Vok_String CGUIChart::FormatString(const Vok_String& kText)
{
    // Trims zero digits from a number's text by cutting, not rounding: "7.000001" contains
    // ".00000" and gives "7"; "12.500000" cuts at the first "0000" after the point and gives
    // "12.5"; "1.230004" has no "0000" but cuts at "000" and gives "1.23". Text without a point is
    // returned as it is.
    const unsigned uiNoZeros = kText.Find(Vok_String(".00000"));
    if (uiNoZeros != Vok_String::notfound)
    {
        return kText.SubString(0, uiNoZeros);
    }
    const unsigned uiPoint = kText.Find(Vok_String("."));
    if (uiPoint == Vok_String::notfound)
    {
        return kText;
    }
    unsigned uiCut = kText.Find(Vok_String("0000"), uiPoint + 1);
    if (uiCut == Vok_String::notfound)
    {
        uiCut = kText.Find(Vok_String("000"), uiPoint + 1);
    }
    return (uiCut == Vok_String::notfound) ? kText : kText.SubString(0, uiCut);
}

Vok_String CGUIChart::YValueText(float vValue) const
{
    // Converts with the digit argument 6 and trims the zero tail; used for Y labels and the
    // selection value.
    return FormatString(Vok_String(vValue, static_cast<unsigned char>(6)));
}

float CGUIChart::CalculateYLabelStepSizeInData() const
{
    // The pixel spacing is the plot height over ScalingY(), truncated; PixelToDataY turns it into
    // a negative data step. Steps between -1 and 0 are widened to the next power of two, e.g. -0.3
    // becomes -0.5; other steps are floored, e.g. -1.4 becomes -2. Zero, positive or non-finite
    // steps return 0, which tells callers to draw no Y ticks. Example: 200 px, ScalingY() 10 and a
    // window 200 high give 20 px and a step of -20.
    const float vPixels = std::trunc(m_kChartArea.GetHeight() / static_cast<float>(ScalingY()));
    float vStep = PixelToDataY(vPixels) - PixelToDataY(0.0f);
    if ((vStep > -1.0f) && (vStep < 0.0f))
    {
        vStep = -std::pow(2.0f, std::ceil(std::log2(-vStep)));
    }
    else
    {
        vStep = std::floor(vStep);
    }
    if (!(vStep < 0.0f) || !std::isfinite(vStep))
    {
        return 0.0f;
    }
    // Rejects a step so coarse that the window holds fewer than half of ScalingY() steps.
    if ((m_kFocusDataArea.GetHeight() / -vStep) / static_cast<float>(ScalingY()) < 0.5f)
    {
        return 0.0f;
    }
    return vStep;
}

void CGUIChart::RecalculateChartOffsets()
{
    // Margins start at the bare border; labels and tick lengths are added below only for axes that
    // show them.
    m_vChartOffsetX = m_vBorderSize;
    m_vChartOffsetY = m_vBorderSize;
    float vWidest = 0.0f;
    float vHeight = 0.0f;
    // Labels in a font the font wrapper refuses take no room.
    if (CGUIComponentManager::GetInstance().HasGfxWrap() && CGUIControlHelper::SelectFont(m_eFont))
    {
        const float vStep = CalculateYLabelStepSizeInData();
        // Only Y labels are measured, at both ends of the data box and of the window; the widest
        // sets the left margin and the tallest also sets the room for X labels at the bottom.
        const float avLabels[4] = {m_kDataBoundingBox.GetY1(), m_kDataBoundingBox.GetY2(), m_kFocusDataArea.GetY1(),
                                   m_kFocusDataArea.GetY2()};
        CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
        for (float vLabel : avLabels)
        {
            // Each value is rounded (half up for positive values, via +0.5 and truncation) and
            // shifted by one step: 149.7 becomes 150, then 130 with a step of -20.
            const Vok_String kText = YValueText(static_cast<float>(TruncToInt(vLabel + 0.5f)) + vStep);
            float vW = 0.0f;
            float vH = 0.0f;
            rkGfx.RequiredSpace(&kText, vW, vH);
            vWidest = (vW > vWidest) ? vW : vWidest;
            vHeight = (vH > vHeight) ? vH : vHeight;
        }
    }
    // X labels only get room when the X axis shows text; scale ticks add their length for both
    // scaled kinds, and the same holds for the Y side below.
    if (m_eXAxisRepresentation == LINE_SCALING_AND_TEXT)
    {
        m_vChartOffsetY = vHeight + m_vBorderSize;
    }
    if ((m_eXAxisRepresentation == LINE_AND_SCALING) || (m_eXAxisRepresentation == LINE_SCALING_AND_TEXT))
    {
        m_vChartOffsetY += m_vScaleLineLength;
    }
    if (m_eYAxisRepresentation == LINE_SCALING_AND_TEXT)
    {
        m_vChartOffsetX = m_vBorderSize + vWidest;
    }
    if ((m_eYAxisRepresentation == LINE_AND_SCALING) || (m_eYAxisRepresentation == LINE_SCALING_AND_TEXT))
    {
        m_vChartOffsetX += m_vScaleLineLength;
    }
}

void CGUIChart::UpdateDataArea()
{
    // Runs only after a change that set the flag; otherwise the cached box and margins stay valid.
    if (!m_bIsDataAreaDirty)
    {
        return;
    }
    CalculateOffsets();
    float vX2 = 0.0f;
    float vY1 = 0.0f;
    float vY2 = 0.0f;
    // The Y range starts at 0 and only widens, so the box always contains the zero line.
    auto Widen = [&](float vValue) {
        vY1 = (vValue < vY1) ? vValue : vY1;
        vY2 = (vValue > vY2) ? vValue : vY2;
    };
    // The box's right edge is the length of the longest series, e.g. 12 for series of 12 and 7
    // values.
    for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
    {
        const float vLength = static_cast<float>(m_kAllData[k].GetQuantity());
        vX2 = (vLength > vX2) ? vLength : vX2;
    }
    if (IsStacked(m_eDataRepresentation))
    {
        // Stacked kinds measure the column sums, taken over the positions of series 0 only; a
        // longer later series does not widen Y.
        const unsigned uiColumns = GetNumberOfValues(0);
        for (unsigned c = 0; c < uiColumns; ++c)
        {
            float vSum = 0.0f;
            for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
            {
                if (c < m_kAllData[k].GetQuantity())
                {
                    vSum += m_kAllData[k][c].vData;
                }
            }
            Widen(vSum);
        }
    }
    else
    {
        for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
        {
            for (unsigned i = 0; i < m_kAllData[k].GetQuantity(); ++i)
            {
                Widen(m_kAllData[k][i].vData);
            }
        }
    }
    // The top gets 10 % headroom and the span is stretched by 10 % downwards from the new top:
    // values 0..100 give -11..110, values -20..100 give -33..110.
    vY2 = vY2 * 1.1f;
    vY1 = vY2 - (vY2 - vY1) * 1.1f;
    float vX1 = 0.0f;
    // Bars start half a unit left of 0 and the box reaches at least half a unit to the right.
    if (m_eDataRepresentation == BARS)
    {
        vX1 = -0.5f;
        vX2 = (vX2 < 0.5f) ? 0.5f : vX2;
    }
    m_kDataBoundingBox = CGUIRect(vX1, vY1, vX2, vY2);
    // Margins depend on the new box, so they are measured after it; the flag is cleared last.
    RecalculateChartOffsets();
    m_bIsDataAreaDirty = false;
}

// ---------------------------------------------------------------------------
// Drawing

bool CGUIChart::DoDraw()
{
    // The data box and margins must be current before the plot rectangle is rebuilt, since the
    // margins shape it.
    UpdateDataArea();
    RecalculateChartArea();
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    if (m_eImageBackground != DUMMY_IMAGE)
    {
        // The background covers the whole control, not only the plot.
        rkGfx.BlitImgExt(m_eImageBackground, GetAbsRect(), true, 255);
    }
    rkGfx.SetLineWidth(m_vAxisLineWidth);
    // A font the font wrapper refuses leaves out the labels; the axes and the
    // data still draw.
    m_bLabelFont = CGUIControlHelper::SelectFont(m_eFont);
    DrawXAxis();
    DrawYAxis();
    DrawAllCharts();
    DrawSelectionLabel();
    return true;
}

void CGUIChart::DrawXLabel(float vX, float vY, const Vok_String& kText, Vok_UInt uiPreviousColor)
{
    // The font is selected again for each label, and the previous foreground colour passed in is
    // restored at the end.
    if (!m_bLabelFont || !CGUIControlHelper::SelectFont(m_eFont))
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(GetColorValue(INDEX_TEXTCOLOR));
    float vW = 0.0f;
    float vH = 0.0f;
    rkGfx.RequiredSpace(&kText, vW, vH);
    // Centred under the tick, 2 px below the tick's end.
    rkGfx.Text(vX - vW / 2.0f, vY + 2.0f, &kText);
    rkGfx.SetForegroundColor(uiPreviousColor);
}

void CGUIChart::DrawYLabel(float vX, float vY, const Vok_String& kText, Vok_UInt uiPreviousColor)
{
    if (!m_bLabelFont || !CGUIControlHelper::SelectFont(m_eFont))
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(GetColorValue(INDEX_TEXTCOLOR));
    float vW = 0.0f;
    float vH = 0.0f;
    rkGfx.RequiredSpace(&kText, vW, vH);
    // Right-aligned to the tick's outer end and centred vertically on it.
    rkGfx.Text(vX - vW, vY - vH / 2.0f, &kText);
    rkGfx.SetForegroundColor(uiPreviousColor);
}

void CGUIChart::DrawXAxis()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const Vok_UInt uiAxisColor = GetColorValue(INDEX_AXISCOLOR);
    const float vX1 = m_kChartArea.GetX1();
    const float vY1 = m_kChartArea.GetY1();
    const float vY2 = m_kChartArea.GetY2();
    const float vW = m_kChartArea.GetWidth();
    rkGfx.SetForegroundColor(uiAxisColor);
    if (m_eXAxisRepresentation != NONE)
    {
        rkGfx.Line(CGUIRect(vX1, vY2, m_kChartArea.GetX2(), vY2));
    }
    // The plot width over ScalingX(), truncated, is turned into data units and floored to at least
    // 1, so ticks land on whole data X values. Example: window X 0..100, plot 400 px, ScalingX()
    // 10 give 40 px, a step of 10 and vTick 40 px.
    const float vP = std::trunc(vW / static_cast<float>(ScalingX()));
    float vStep = std::floor(PixelToDataX(vP) - PixelToDataX(0.0f));
    vStep = (vStep < 1.0f) ? 1.0f : vStep;
    const float vWindowX1 = m_kFocusDataArea.GetX1();
    // vRest is the window's left edge modulo the step, in 0..step even for negative edges, and
    // vFirst the pixel distance to the next multiple of the step. If that is over half a spacing
    // and at least one tick, the tick one step earlier is used: window 0..100 gives first 40,
    // pulled back to 0; window 3..103 gives first 28 (data 10), kept.
    const float vRest = (vWindowX1 / vStep - std::floor(vWindowX1 / vStep)) * vStep;
    const float vTick = DataToAbsX(vStep) - DataToAbsX(0.0f);
    float vFirst = DataToAbsX(vStep) - DataToAbsX(vRest);
    if ((vFirst > vP / 2.0f) && (vFirst >= vTick))
    {
        vFirst -= vTick;
    }
    // A non-positive or non-finite spacing leaves only the axis line.
    if (!(vTick > 0.0f) || !std::isfinite(vFirst))
    {
        return;
    }
    const bool bHelper = (m_eHelperLinesRepresentation == CGUICommonEnums::AA_VERTICAL) ||
                         (m_eHelperLinesRepresentation == CGUICommonEnums::AA_BOTH);
    unsigned uiCount = 0;
    // The count cap ends the loop when the pixel step is tiny or too small to advance vPos in
    // float.
    for (float vPos = vFirst; (vPos < vW) && (uiCount < MAX_AXIS_POSITIONS); vPos += vTick, ++uiCount)
    {
        const float vX = vX1 + vPos;
        if ((m_eXAxisRepresentation == LINE_AND_SCALING) || (m_eXAxisRepresentation == LINE_SCALING_AND_TEXT))
        {
            rkGfx.SetForegroundColor(uiAxisColor);
            rkGfx.Line(CGUIRect(vX, vY2 + m_vScaleLineLength, vX, vY2));
        }
        // Helper lines use the data line width and their own colour; both are set back to the axis
        // values for the next tick.
        if (bHelper)
        {
            rkGfx.SetLineWidth(m_vDrawLineWidth);
            rkGfx.SetForegroundColor(GetColorValue(INDEX_HELPERVERCOLOR));
            rkGfx.Line(CGUIRect(vX, vY1, vX, vY2));
            rkGfx.SetLineWidth(m_vAxisLineWidth);
            rkGfx.SetForegroundColor(uiAxisColor);
        }
        if (m_eXAxisRepresentation == LINE_SCALING_AND_TEXT)
        {
            // The label is the data X at the tick rounded to a whole number plus the starting
            // number, so with 5 a tick at data 10 reads 15.
            const int iLabel = TruncToInt(std::floor(PixelToDataX(vPos) + 0.5f)) + m_iStartingNumber;
            DrawXLabel(vX, vY2 + m_vScaleLineLength, Vok_String(iLabel), uiAxisColor);
        }
    }
}

void CGUIChart::DrawYAxis()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const Vok_UInt uiAxisColor = GetColorValue(INDEX_AXISCOLOR);
    const float vX1 = m_kChartArea.GetX1();
    const float vY2 = m_kChartArea.GetY2();
    const float vH = m_kChartArea.GetHeight();
    rkGfx.SetForegroundColor(uiAxisColor);
    if (m_eYAxisRepresentation != NONE)
    {
        rkGfx.Line(CGUIRect(vX1, m_kChartArea.GetY1(), vX1, vY2));
    }
    // A zero step means no Y ticks, helper lines or labels; the axis line is already drawn.
    const float vStep = CalculateYLabelStepSizeInData();
    if (vStep == 0.0f)
    {
        return;
    }
    const float vWindowY1 = m_kFocusDataArea.GetY1();
    // Tick heights are measured upwards from the plot's bottom edge; vTick is positive because the
    // step is negative and screen Y grows downwards.
    const float vRest = (vWindowY1 / vStep - std::floor(vWindowY1 / vStep)) * vStep;
    const float vFirst = DataToAbsY(0.0f) - DataToAbsY(vRest);
    const float vTick = DataToAbsY(vStep) - DataToAbsY(0.0f);
    if (!(vTick > 0.0f) || !std::isfinite(vFirst))
    {
        return;
    }
    const bool bHelper = (m_eHelperLinesRepresentation == CGUICommonEnums::AA_HORIZONTAL) ||
                         (m_eHelperLinesRepresentation == CGUICommonEnums::AA_BOTH);
    const float vLabelStep = -vStep;
    unsigned uiCount = 0;
    // The top edge is included (<=), and the count is capped as on the X axis.
    for (float vHeight = vFirst; (vHeight <= vH) && (uiCount < MAX_AXIS_POSITIONS); vHeight += vTick, ++uiCount)
    {
        const float vY = vY2 - vHeight;
        if ((m_eYAxisRepresentation == LINE_AND_SCALING) || (m_eYAxisRepresentation == LINE_SCALING_AND_TEXT))
        {
            rkGfx.SetForegroundColor(uiAxisColor);
            rkGfx.Line(CGUIRect(vX1 - m_vScaleLineLength, vY, vX1, vY));
        }
        if (bHelper)
        {
            rkGfx.SetLineWidth(m_vDrawLineWidth);
            rkGfx.SetForegroundColor(GetColorValue(INDEX_HELPERHORCOLOR));
            rkGfx.Line(CGUIRect(vX1, vY, m_kChartArea.GetX2(), vY));
            rkGfx.SetLineWidth(m_vAxisLineWidth);
            rkGfx.SetForegroundColor(uiAxisColor);
        }
        if (m_eYAxisRepresentation == LINE_SCALING_AND_TEXT)
        {
            // The label comes from the pixel height and is rounded to a multiple of the step: with
            // a step of -20 a value of 39.7 reads 40.
            const float vValue = PixelToDataY(-vHeight);
            const float vRounded = std::floor(vValue / vLabelStep + 0.5f) * vLabelStep;
            DrawYLabel(vX1 - m_vScaleLineLength, vY, YValueText(vRounded), uiAxisColor);
        }
    }
}

bool CGUIChart::IsSelected(unsigned uiChart, unsigned uiIndex) const
{
    // A selection shows only while both the last click result and the enable flag hold.
    return m_bShowSelection && m_bEnableSelection && (uiChart == m_uiSelectedChartIndex) &&
           (uiIndex == m_uiSelectedDataIndex);
}

CGUIRect CGUIChart::PointRect(unsigned uiChart, unsigned uiIndex, bool bStacked, float vHalfSize) const
{
    // Data X equals the value's index; stacked points sit at value plus offset. Indexes must be
    // valid; every caller loops inside the series length.
    const Data_t& rkData = m_kAllData[uiChart][uiIndex];
    const float vX = DataToAbsX(static_cast<float>(uiIndex));
    const float vY = DataToAbsY(bStacked ? (rkData.vData + rkData.vOffset) : rkData.vData);
    return CGUIRect(vX - vHalfSize, vY - vHalfSize, vX + vHalfSize, vY + vHalfSize);
}

CGUIRect CGUIChart::BarRect(unsigned uiChart, unsigned uiIndex) const
{
    // Bars of all series share one unit: series k starts k bar widths right of the index's pixel
    // and runs from its value to the zero line, Sorted handling negative values. m_vBarWidth must
    // already be set by DrawBars or DetectDataEntry.
    const float vLeft = std::floor(DataToAbsX(static_cast<float>(uiIndex)));
    const float vK = static_cast<float>(uiChart);
    return Sorted(std::floor(vLeft + vK * m_vBarWidth), std::ceil(DataToAbsY(m_kAllData[uiChart][uiIndex].vData)),
                  vLeft + (vK + 1.0f) * m_vBarWidth, std::ceil(DataToAbsY(0.0f)));
}

CGUIRect CGUIChart::StackedBarRect(unsigned uiChart, unsigned uiIndex) const
{
    const Data_t& rkData = m_kAllData[uiChart][uiIndex];
    const float vLeft = std::floor(DataToAbsX(static_cast<float>(uiIndex)));
    // A stacked bar spans from its offset to offset plus value, at the full bar width.
    return Sorted(vLeft, std::ceil(DataToAbsY(rkData.vOffset + rkData.vData)), vLeft + m_vBarWidth,
                  std::ceil(DataToAbsY(rkData.vOffset)));
}

void CGUIChart::DrawPoints(unsigned uiChart, unsigned uiFirst, unsigned uiEnd, bool bStacked)
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const Vok_UInt uiPrevious = rkGfx.GetForegroundColor();
    for (unsigned i = uiFirst; i < uiEnd; ++i)
    {
        const CGUIRect kPoint = PointRect(uiChart, i, bStacked, m_vPointSize);
        // Points wholly outside the plot are skipped.
        if (kPoint.Overlaps(m_kChartArea))
        {
            rkGfx.SetForegroundColor(IsSelected(uiChart, i) ? GetColorValue(INDEX_SELECTIONCOLOR)
                                                            : GetColorValue(INDEX_POINTCOLOR + uiChart));
            rkGfx.Ellipse(kPoint, true);
        }
    }
    // The caller's colour is restored, and the line width is set to the axis width, which
    // DrawLines leaves at the data width.
    rkGfx.SetForegroundColor(uiPrevious);
    rkGfx.SetLineWidth(m_vAxisLineWidth);
}

void CGUIChart::DrawLines(unsigned uiChart, unsigned uiFirst, unsigned uiEnd, bool bStacked)
{
    const Vok_TArray<Data_t>& rkSeries = m_kAllData[uiChart];
    // A single value has no segment to draw.
    if (rkSeries.GetQuantity() < 2)
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetLineWidth(m_vDrawLineWidth);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_LINECOLOR + uiChart));
    auto Value = [&](unsigned i) { return bStacked ? (rkSeries[i].vData + rkSeries[i].vOffset) : rkSeries[i].vData; };
    // Segment i joins values i-1 and i, so starting at uiFirst (at least 1) also draws the segment
    // coming in from the value before the range.
    for (unsigned i = (uiFirst > 1) ? uiFirst : 1u; i < uiEnd; ++i)
    {
        rkGfx.Line(CGUIRect(DataToAbsX(static_cast<float>(i - 1)), DataToAbsY(Value(i - 1)),
                            DataToAbsX(static_cast<float>(i)), DataToAbsY(Value(i))));
    }
}

void CGUIChart::DrawBars(unsigned uiChart, unsigned uiFirst, unsigned uiEnd)
{
    // Bar width is 90 % of one data unit split among all series: 40 px per unit and 3 series give
    // 12 px each.
    m_vXUnitWidthInPx = DataToAbsX(1.0f) - DataToAbsX(0.0f);
    m_vBarWidth = m_vXUnitWidthInPx * 0.9f / static_cast<float>(m_kAllData.GetQuantity());
    // Bars of 1 px or less, or a NaN width, are drawn as lines for this series instead.
    if (!(m_vBarWidth > 1.0f))
    {
        DrawLines(uiChart, uiFirst, uiEnd, false);
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    for (unsigned i = uiFirst; i < uiEnd; ++i)
    {
        const CGUIRect kBar = BarRect(uiChart, i);
        if (kBar.Overlaps(m_kChartArea))
        {
            rkGfx.SetForegroundColor(IsSelected(uiChart, i) ? GetColorValue(INDEX_SELECTIONCOLOR)
                                                            : GetColorValue(INDEX_BARCOLOR + uiChart));
            rkGfx.FilledRect(kBar);
        }
    }
}

void CGUIChart::DrawStackedBars(unsigned uiChart, unsigned uiFirst, unsigned uiEnd)
{
    m_vXUnitWidthInPx = DataToAbsX(1.0f) - DataToAbsX(0.0f);
    // Stacked bars use the full 90 % since the series share a column; there is no line fallback.
    m_vBarWidth = m_vXUnitWidthInPx * 0.9f;
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    for (unsigned i = uiFirst; i < uiEnd; ++i)
    {
        const CGUIRect kBar = StackedBarRect(uiChart, i);
        if (kBar.Overlaps(m_kChartArea))
        {
            rkGfx.SetForegroundColor(IsSelected(uiChart, i) ? GetColorValue(INDEX_SELECTIONCOLOR)
                                                            : GetColorValue(INDEX_BARCOLOR + uiChart));
            rkGfx.FilledRect(kBar);
        }
    }
}

void CGUIChart::DrawAllCharts()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    CGUIRect kSavedClip;
    // Drawing is clipped to the plot inside the current clip, which is restored at the end.
    rkGfx.GetCliprect(kSavedClip);
    CGUIRect kClip(m_kChartArea);
    kClip.InterSect(kSavedClip);
    rkGfx.SetCliprect(kClip);
    // The index range reaches past both window edges so segments crossing an edge are drawn:
    // window X 3.5..20.2 gives indexes 2 up to 21; a start below 0 clamps to 0 and the end clamps
    // to the series length.
    const float vFirst = m_kFocusDataArea.GetX1() - 1.0f;
    const float vEnd = m_kFocusDataArea.GetX2() + 2.0f;
    for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
    {
        const unsigned uiLength = m_kAllData[k].GetQuantity();
        const int iFirst = TruncToInt(vFirst);
        const int iEnd = TruncToInt(vEnd);
        const unsigned uiFirst = (iFirst > 0) ? static_cast<unsigned>(iFirst) : 0u;
        const unsigned uiEnd =
            (iEnd <= 0) ? 0u : ((static_cast<unsigned>(iEnd) < uiLength) ? static_cast<unsigned>(iEnd) : uiLength);
        switch (m_eDataRepresentation)
        {
        case POINTS:
            DrawPoints(k, uiFirst, uiEnd, false);
            break;
        case POINTS_AND_LINES:
            DrawLines(k, uiFirst, uiEnd, false);
            DrawPoints(k, uiFirst, uiEnd, false);
            break;
        case LINES:
            DrawLines(k, uiFirst, uiEnd, false);
            break;
        case BARS:
            DrawBars(k, uiFirst, uiEnd);
            break;
        case STACKED_LINES:
            DrawLines(k, uiFirst, uiEnd, true);
            DrawPoints(k, uiFirst, uiEnd, true);
            break;
        case STACKED_BARS:
            DrawStackedBars(k, uiFirst, uiEnd);
            break;
        // Other kinds draw nothing.
        default:
            break;
        }
    }
    rkGfx.SetCliprect(kSavedClip);
}

void CGUIChart::DrawSelectionLabel()
{
    // The label needs a shown, enabled and still valid selection; data changes can leave the
    // stored index past the series' end.
    if (!m_bShowSelection || !m_bEnableSelection || (m_uiSelectedDataIndex >= GetNumberOfValues(m_uiSelectedChartIndex)))
    {
        return;
    }
    // The raw value is shown, not its stacked sum, and the index is shifted by the starting
    // number, e.g. "(5, 12.5)".
    const float vValue = m_kAllData[m_uiSelectedChartIndex][m_uiSelectedDataIndex].vData;
    const Vok_String kText = Vok_String("(") + Vok_String(static_cast<int>(m_uiSelectedDataIndex) + m_iStartingNumber) +
                             ", " + YValueText(vValue) + ")";
    if (!m_bLabelFont || !CGUIControlHelper::SelectFont(m_eFont))
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(GetColorValue(INDEX_TEXTCOLOR));
    float vW = 0.0f;
    float vH = 0.0f;
    rkGfx.RequiredSpace(&kText, vW, vH);
    // Centred over the plot at the control's top edge, inside the top border.
    rkGfx.Text(m_kChartArea.GetX1() + (m_kChartArea.GetWidth() - vW) / 2.0f, GetAbsYPos(), &kText);
}

// ---------------------------------------------------------------------------
// Input

bool CGUIChart::DetectDataEntry(float vX, float vY)
{
    // Bar width is computed as in DrawBars and DrawStackedBars, since hit rectangles must match
    // what is drawn.
    m_vXUnitWidthInPx = DataToAbsX(1.0f) - DataToAbsX(0.0f);
    if (m_eDataRepresentation == BARS)
    {
        m_vBarWidth = m_vXUnitWidthInPx * 0.9f / static_cast<float>(m_kAllData.GetQuantity());
    }
    else if (m_eDataRepresentation == STACKED_BARS)
    {
        m_vBarWidth = m_vXUnitWidthInPx * 0.9f;
    }
    const float vTolerance = m_vPointSelectionTolerance;
    // Series and positions are tested in order and the first hit wins, so an earlier series takes
    // overlapping entries.
    for (unsigned k = 0; k < m_kAllData.GetQuantity(); ++k)
    {
        for (unsigned i = 0; i < m_kAllData[k].GetQuantity(); ++i)
        {
            CGUIRect kRect;
            switch (m_eDataRepresentation)
            {
            case BARS:
                kRect = BarRect(k, i);
                break;
            case STACKED_BARS:
                kRect = StackedBarRect(k, i);
                break;
            case POINTS:
            case POINTS_AND_LINES:
                // Points get the tolerance twice, in the half-size and in the widening below: size
                // 3 and tolerance 2 give a 14 px square.
                kRect = PointRect(k, i, false, m_vPointSize + vTolerance);
                break;
            case STACKED_LINES:
                kRect = PointRect(k, i, true, m_vPointSize + vTolerance);
                break;
            default:
                // LINES and other kinds have no hit shapes, so clicks never select there.
                return false;
            }
            kRect = CGUIRect(kRect.GetX1() - vTolerance, kRect.GetY1() - vTolerance, kRect.GetX2() + vTolerance,
                             kRect.GetY2() + vTolerance);
            // Empty rectangles, such as a bar of value 0 with no tolerance, never hit; containment
            // is half-open.
            if ((kRect.GetWidth() > 0.0f) && (kRect.GetHeight() > 0.0f) && (kRect.GetX1() <= vX) &&
                (vX < kRect.GetX2()) && (kRect.GetY1() <= vY) && (vY < kRect.GetY2()))
            {
                m_uiSelectedChartIndex = k;
                m_uiSelectedDataIndex = i;
                return true;
            }
        }
    }
    return false;
}

bool CGUIChart::DoClick(const float& vAbsX, const float& vAbsY)
{
    const bool bWasShown = m_bShowSelection;
    // Every click replaces the selection, clearing it on a miss.
    m_bShowSelection = DetectDataEntry(vAbsX, vAbsY);
    // A cleared selection takes its label away as well.
    if (m_bShowSelection || bWasShown)
    {
        InvalidateArea();
    }
    return m_bShowSelection;
}

bool CGUIChart::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // The plot is rebuilt first because the control may have moved since the last draw; a drag
    // starts only inside it.
    RecalculateChartArea();
    m_bDraggingMode = m_kChartArea.IsInside(vAbsX, vAbsY);
    return m_bDraggingMode;
}

bool CGUIChart::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    if (!m_bDraggingMode)
    {
        return false;
    }
    const float vW = m_kChartArea.GetWidth();
    const float vH = m_kChartArea.GetHeight();
    // A plot area without size has no data distance for a pixel.
    if (!(vW > 0.0f) || !(vH > 0.0f))
    {
        return true;
    }
    const CGUIRect kCopy(m_kFocusDataArea);
    // The window moves against the pointer, so the content follows it: plot 400 px wide, window
    // 100 wide, a 40 px drag right moves the window by -10.
    const float vMoveX = -vDeltaX / vW * m_kFocusDataArea.GetWidth();
    const float vMoveY = vDeltaY / vH * m_kFocusDataArea.GetHeight();
    m_kFocusDataArea.SetX1(m_kFocusDataArea.GetX1() + vMoveX);
    m_kFocusDataArea.SetX2(m_kFocusDataArea.GetX2() + vMoveX);
    m_kFocusDataArea.SetY1(m_kFocusDataArea.GetY1() + vMoveY);
    m_kFocusDataArea.SetY2(m_kFocusDataArea.GetY2() + vMoveY);
    // The move is undone if a Y bound left the float range or became NaN, or if half a pixel no
    // longer changes a bound, meaning float precision is too coarse at that size.
    const float vHalfPixel = 0.5f / vH * m_kFocusDataArea.GetHeight();
    const float vY1 = m_kFocusDataArea.GetY1();
    const float vY2 = m_kFocusDataArea.GetY2();
    if (!(vY2 <= FLT_MAX) || !(vY1 >= -FLT_MAX) || (vY2 + vHalfPixel == vY2) || (vY1 - vHalfPixel == vY1))
    {
        m_kFocusDataArea = kCopy;
        return true;
    }
    // With data and restriction on, the window is pushed back inside the data box from the last
    // UpdateDataArea: right then left, top then bottom, so a window larger than the box ends at
    // its left or bottom edge.
    if (HasData() && m_bRestrictNavigation)
    {
        const CGUIRect& rkBox = m_kDataBoundingBox;
        auto MoveX = [&](float vBy) {
            m_kFocusDataArea.SetX1(m_kFocusDataArea.GetX1() + vBy);
            m_kFocusDataArea.SetX2(m_kFocusDataArea.GetX2() + vBy);
        };
        auto MoveY = [&](float vBy) {
            m_kFocusDataArea.SetY1(m_kFocusDataArea.GetY1() + vBy);
            m_kFocusDataArea.SetY2(m_kFocusDataArea.GetY2() + vBy);
        };
        if (m_kFocusDataArea.GetX2() > rkBox.GetX2())
        {
            MoveX(rkBox.GetX2() - m_kFocusDataArea.GetX2());
        }
        if (m_kFocusDataArea.GetX1() < rkBox.GetX1())
        {
            MoveX(rkBox.GetX1() - m_kFocusDataArea.GetX1());
        }
        if (m_kFocusDataArea.GetY2() > rkBox.GetY2())
        {
            MoveY(rkBox.GetY2() - m_kFocusDataArea.GetY2());
        }
        if (m_kFocusDataArea.GetY1() < rkBox.GetY1())
        {
            MoveY(rkBox.GetY1() - m_kFocusDataArea.GetY1());
        }
    }
    InvalidateArea();
    return true;
}

bool CGUIChart::DoDragEnd(const float&, const float&)
{
    // Returns whether a drag was in progress, repainting only then.
    const bool bWasDragging = m_bDraggingMode;
    if (m_bDraggingMode)
    {
        m_bDraggingMode = false;
        InvalidateArea();
    }
    return bWasDragging;
}

// ---------------------------------------------------------------------------
// Stream record

void CGUIChart::ReadColors(const char* pcCount, Vok_UInt uiFirstSlot, unsigned& ruiCount)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_Int iCount = rkReader.ReadInt(pcCount);
    // Negative counts read as zero.
    const unsigned uiCount = (iCount > 0) ? static_cast<unsigned>(iCount) : 0u;
    // Every colour of the count is read; a kind has ten slots, so only the
    // first ten are kept.
    ruiCount = (uiCount < MAX_COLORS_PER_KIND) ? uiCount : MAX_COLORS_PER_KIND;
    for (unsigned i = 0; i < uiCount; ++i)
    {
        const ColorValue_t kColor = rkReader.ReadColor("Color");
        if (i < MAX_COLORS_PER_KIND)
        {
            // Each kept slot is added with a default first and then set to the read colour.
            AddColorProperty(uiFirstSlot + i, false, 0xFF000000u, DUMMY_PROPERTY);
            SetColorProperty(uiFirstSlot + i, kColor);
        }
    }
}

void CGUIChart::WriteColors(const char* pcCount, Vok_UInt uiFirstSlot, unsigned uiCount)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes at most one block's slots, in the order ReadColors reads them.
    const unsigned uiWritten = (uiCount < MAX_COLORS_PER_KIND) ? uiCount : MAX_COLORS_PER_KIND;
    rkWriter.WriteInt(static_cast<int>(uiWritten), pcCount);
    for (unsigned i = 0; i < uiWritten; ++i)
    {
        rkWriter.WriteColor(GetColorProperty(uiFirstSlot + i), "Color");
    }
}

void CGUIChart::ReadFromStream()
{
    // DeInit first releases image, font and per-series colour slots; the fields must then be read
    // in exactly the order WriteToStream writes them.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(CHART_CLASS_VERSION, CHART_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIChart");
    const ImageResource_t eBackground = rkReader.ReadImageID("ImageIDBackground");
    rkReader.DeleteCommentTag("Representation");
    m_eDataRepresentation = static_cast<DataRepresentation_t>(rkReader.ReadInt("DataRepresentation"));
    m_eXAxisRepresentation = static_cast<AxisRepresentation_t>(rkReader.ReadInt("X-Axis-Representation"));
    m_eYAxisRepresentation = static_cast<AxisRepresentation_t>(rkReader.ReadInt("Y-Axis-Representation"));
    const FontResource_t eFont = rkReader.ReadFontID("TextFontID");
    SetColorProperty(INDEX_TEXTCOLOR, rkReader.ReadColor("TextColor"));
    m_vAxisLineWidth = rkReader.ReadFloat("AxisLineWidth");
    SetColorProperty(INDEX_AXISCOLOR, rkReader.ReadColor("AxisColor"));
    // The stream holds the point diameter; the member is the half-size used by PointRect, written
    // back doubled.
    m_vPointSize = rkReader.ReadFloat("PointSize") / 2.0f;
    rkReader.DeleteCommentTag("/Representation");
    rkReader.DeleteCommentTag("HelperLines");
    m_eHelperLinesRepresentation = static_cast<CGUICommonEnums::AxisAlignment_t>(rkReader.ReadInt("AxisAlignment"));
    SetColorProperty(INDEX_HELPERHORCOLOR, rkReader.ReadColor("HorizontalColor"));
    SetColorProperty(INDEX_HELPERVERCOLOR, rkReader.ReadColor("VerticalColor"));
    rkReader.DeleteCommentTag("/HelperLines");
    m_vDrawLineWidth = rkReader.ReadFloat("DrawLineWidth");
    rkReader.DeleteCommentTag("DrawLineColor");
    ReadColors("LineColors", INDEX_LINECOLOR, m_uiNumberLineColors);
    rkReader.DeleteCommentTag("/DrawLineColor");
    rkReader.DeleteCommentTag("DrawPointColor");
    ReadColors("PointColors", INDEX_POINTCOLOR, m_uiNumberPointColors);
    rkReader.DeleteCommentTag("/DrawPointColor");
    rkReader.DeleteCommentTag("BarColor");
    ReadColors("BarColors", INDEX_BARCOLOR, m_uiNumberBarColors);
    rkReader.DeleteCommentTag("/BarColor");
    // Version 2 and later store both ranges; older records store only Y under other names, leaving
    // X at its current value.
    if (uiVersion >= 2)
    {
        m_vMinX = rkReader.ReadFloat("MinValueX");
        m_vMaxX = rkReader.ReadFloat("MaxValueX");
        m_vMinY = rkReader.ReadFloat("MinValueY");
        m_vMaxY = rkReader.ReadFloat("MaxValueY");
    }
    else
    {
        m_vMinY = rkReader.ReadFloat("MinValue");
        m_vMaxY = rkReader.ReadFloat("MaxValue");
    }
    m_bRestrictNavigation = rkReader.ReadBool("RestrictNavigation");
    m_uiScalingXAxis = rkReader.ReadUInt("ScalingXAxis");
    m_uiScalingYAxis = rkReader.ReadUInt("ScalingYAxis");
    m_vScaleLineLength = rkReader.ReadFloat("LengthOfScaling");
    m_vZoomFactorX = rkReader.ReadFloat("ZoomFactorX");
    m_vZoomFactorY = rkReader.ReadFloat("ZoomFactorY");
    m_iStartingNumber = rkReader.ReadInt("StartValueX");
    rkReader.DeleteCommentTag("Selection");
    m_bEnableSelection = rkReader.ReadBool("EnableSelection");
    SetColorProperty(INDEX_SELECTIONCOLOR, rkReader.ReadColor("SelectionColor"));
    m_vPointSelectionTolerance = rkReader.ReadFloat("PointSelectionTolerance");
    rkReader.DeleteCommentTag("/Selection");
    rkReader.DeleteCommentTag("/GUIChart");
    // The window is built from the ranges just read; image and font are requested only after
    // reading, since DeInit released them; then margins, then plot rectangle.
    UpdateFocussedData();
    m_eImageBackground = eBackground;
    CGUIControlHelper::RequestImage(m_eImageBackground);
    m_eFont = eFont;
    Resources().RequestFontResource(m_eFont);
    RecalculateChartOffsets();
    RecalculateChartArea();
    InvalidateArea();
}

void CGUIChart::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the four range fields under the names the version-2 branch of ReadFromStream
    // reads.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CHART, CHART_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIChart");
    rkWriter.WriteImageID(m_eImageBackground, "ImageIDBackground");
    rkWriter.WriteCommentTag("Representation");
    rkWriter.WriteInt(m_eDataRepresentation, "DataRepresentation");
    rkWriter.WriteInt(m_eXAxisRepresentation, "X-Axis-Representation");
    rkWriter.WriteInt(m_eYAxisRepresentation, "Y-Axis-Representation");
    rkWriter.WriteFontID(m_eFont, "TextFontID");
    rkWriter.WriteColor(GetColorProperty(INDEX_TEXTCOLOR), "TextColor");
    rkWriter.WriteFloat(m_vAxisLineWidth, "AxisLineWidth");
    rkWriter.WriteColor(GetColorProperty(INDEX_AXISCOLOR), "AxisColor");
    rkWriter.WriteFloat(m_vPointSize * 2.0f, "PointSize");
    rkWriter.WriteCommentTag("/Representation");
    rkWriter.WriteCommentTag("HelperLines");
    rkWriter.WriteInt(m_eHelperLinesRepresentation, "AxisAlignment");
    rkWriter.WriteColor(GetColorProperty(INDEX_HELPERHORCOLOR), "HorizontalColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_HELPERVERCOLOR), "VerticalColor");
    rkWriter.WriteCommentTag("/HelperLines");
    rkWriter.WriteFloat(m_vDrawLineWidth, "DrawLineWidth");
    rkWriter.WriteCommentTag("DrawLineColor");
    WriteColors("LineColors", INDEX_LINECOLOR, m_uiNumberLineColors);
    rkWriter.WriteCommentTag("/DrawLineColor");
    rkWriter.WriteCommentTag("DrawPointColor");
    WriteColors("PointColors", INDEX_POINTCOLOR, m_uiNumberPointColors);
    rkWriter.WriteCommentTag("/DrawPointColor");
    rkWriter.WriteCommentTag("BarColor");
    WriteColors("BarColors", INDEX_BARCOLOR, m_uiNumberBarColors);
    rkWriter.WriteCommentTag("/BarColor");
    rkWriter.WriteFloat(m_vMinX, "MinValueX");
    rkWriter.WriteFloat(m_vMaxX, "MaxValueX");
    rkWriter.WriteFloat(m_vMinY, "MinValueY");
    rkWriter.WriteFloat(m_vMaxY, "MaxValueY");
    rkWriter.WriteBool(m_bRestrictNavigation, "RestrictNavigation");
    rkWriter.WriteUInt(m_uiScalingXAxis, "ScalingXAxis");
    rkWriter.WriteUInt(m_uiScalingYAxis, "ScalingYAxis");
    rkWriter.WriteFloat(m_vScaleLineLength, "LengthOfScaling");
    rkWriter.WriteFloat(m_vZoomFactorX, "ZoomFactorX");
    rkWriter.WriteFloat(m_vZoomFactorY, "ZoomFactorY");
    rkWriter.WriteInt(m_iStartingNumber, "StartValueX");
    rkWriter.WriteCommentTag("Selection");
    rkWriter.WriteBool(m_bEnableSelection, "EnableSelection");
    rkWriter.WriteColor(GetColorProperty(INDEX_SELECTIONCOLOR), "SelectionColor");
    rkWriter.WriteFloat(m_vPointSelectionTolerance, "PointSelectionTolerance");
    rkWriter.WriteCommentTag("/Selection");
    rkWriter.WriteCommentTag("/GUIChart");
    WriteStreamingFooter(bWriteClassID);
}
