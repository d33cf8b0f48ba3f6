/*
 * Draws one or more data sources as line graphs over a pair of axes, each source kept in its own
 * ring of m_uiBufferSize float samples in m_kData. All rings share m_uiReadIndex and
 * m_uiWriteIndex. AddData stores a value at the write slot, DoAnimate moves the read slot on by
 * one and seeds it, and DrawData draws the m_uiReadLength samples that end just before the read
 * slot. UpdateWindow derives that length from width, padding and horizontal scaling, so every
 * setter touching these calls it. Vertical drags shift the zero line through m_vOffset, and the
 * settings stream in one fixed field order.
 */
#include "GUIPlot.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GfxWrap.h"

namespace
{
// Shortcut to the component manager's resource manager, used to request the font.
CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

// The number of steps of vStep from vFirst up to vLast (both included), or 0
// when the figures give no sensible count (paddings far outside the screen).
unsigned StepCount(float vFirst, float vLast, float vStep)
{
    // For vFirst 50, vLast 300 and vStep 10 this is floor(25) + 1 = 26. A negative span, a zero
    // step (infinity or NaN) or more than 100000 steps all fail the range test and give 0.
    const float vCount = std::floor((vLast - vFirst) / vStep) + 1.0f;
    return ((vCount >= 1.0f) && (vCount <= 100000.0f)) ? static_cast<unsigned>(vCount) : 0u;
}
} // namespace

// Buffer size and source count start at 0 so that Init's setters see a change and build the rings.
// The defaults mean 10 pixels per sample and 0.05 value units per pixel.
CGUIPlot::CGUIPlot()
    : CGUIObject(), CGUIColorPropertyObserver(), m_kData(), m_uiBufferSize(0), m_uiReadLength(0), m_uiReadIndex(0),
      m_uiWriteIndex(0), m_bAutomaticRefresh(false), m_uiRefreshInterval(0), m_bRetainValues(true),
      m_vScalingX(10.0f), m_vScalingY(0.05f), m_vOffset(0.0f), m_vPaddingX(50.0f), m_vPaddingY(5.0f),
      m_uiLabelSpacingY(20), m_eFontID(DUMMY_FONT), m_uiAxisColor(0xFF000000u), m_vAxisLineWidth(1.0f),
      m_uiLineColor(0xFFFF0000u), m_vDrawLineWidth(1.0f), m_uiNumberOfDataSources(0), m_uiNumberLineColors(1),
      m_bInteractive(true), m_bFloatForAxis(false), m_ubDecimals(0)
{
    Init();
}

CGUIPlot::~CGUIPlot()
{
    DeInit();
}

void CGUIPlot::Init()
{
    // Order matters: the source count comes first, while m_uiBufferSize is still 0 and its ring is
    // empty, then SetBufferSize(300) rebuilds that ring with 300 zeroed samples.
    SetNumberOfDataSources(1);
    SetBufferSize(300);
    // The refresh flag starts false, so SetRefresh sees a change and registers the timer callback.
    SetRefresh(true, 100);
    Resources().RequestFontResource(m_eFontID);
    AddColorProperty(INDEX_AXISCOLOR, false, m_uiAxisColor, DUMMY_PROPERTY);
    AddColorProperty(INDEX_LINECOLOR, false, m_uiLineColor, DUMMY_PROPERTY);
    // With spacing 20 and scaling 0.05 the first product is 1, so labels are whole numbers.
    CalcDecimals();
    UpdateWindow();
    SetXMLTag("GUIPlot");
}

void CGUIPlot::DeInit()
{
    // Undoes Init and the stream set-up: the timer callback goes first, the font is freed only
    // while a resource manager exists, and line color properties are removed for all
    // MAX_NUMBER_OF_DATA_SOURCES slots, whether added or not.
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeFontResource(m_eFontID);
    }
    m_eFontID = DUMMY_FONT;
    for (Vok_UInt i = 0; i < MAX_NUMBER_OF_DATA_SOURCES; ++i)
    {
        RemoveColorProperty(INDEX_LINECOLOR + i);
    }
}

bool CGUIPlot::IsHighlightable() const
{
    return false;
}

void CGUIPlot::SetRefresh(bool bAutomatic, unsigned uiInterval)
{
    // Equal values return early so repeated calls change nothing; otherwise the old callback is
    // removed before any new one is added.
    if ((bAutomatic == m_bAutomaticRefresh) && (uiInterval == m_uiRefreshInterval))
    {
        return;
    }
    CGUIControlHelper::RemoveTimerCallback(this);
    m_bAutomaticRefresh = bAutomatic;
    m_uiRefreshInterval = uiInterval;
    if (bAutomatic)
    {
        CGUIControlHelper::AddTimerCallback(uiInterval, this);
    }
}

void CGUIPlot::CreateRings()
{
    // Emptying m_kData first drops every old ring, so each source gets a fresh ring of zeros and
    // all stored samples are lost. If the outer array cannot be sized, the source count falls to 0
    // and nothing is drawn.
    m_kData.SetQuantity(0, false);
    if (!m_kData.SetQuantity(m_uiNumberOfDataSources, false))
    {
        m_uiNumberOfDataSources = 0;
        return;
    }
    for (unsigned i = 0; i < m_kData.GetQuantity(); ++i)
    {
        Vok_TArray<float>& rkRing = m_kData[i];
        // A ring that cannot be had stays empty: its source is not drawn.
        if (rkRing.SetQuantity(m_uiBufferSize, false))
        {
            for (unsigned j = 0; j < rkRing.GetQuantity(); ++j)
            {
                rkRing[j] = 0.0f;
            }
        }
    }
}

void CGUIPlot::SetBufferSize(unsigned uiSize)
{
    // A size of 0 becomes 1, so the modulo steps below never divide by zero.
    if (uiSize == 0)
    {
        uiSize = 1;
    }
    if (uiSize == m_uiBufferSize)
    {
        return;
    }
    m_uiBufferSize = uiSize;
    CreateRings();
    // A ring shrunk below the current sample takes the positions along.
    m_uiReadIndex %= m_uiBufferSize;
    m_uiWriteIndex %= m_uiBufferSize;
    UpdateWindow();
}

void CGUIPlot::SetNumberOfDataSources(unsigned uiCount)
{
    // Counts above MAX_NUMBER_OF_DATA_SOURCES are ignored and the old count stays; 0 is accepted
    // and leaves no rings.
    if ((uiCount > MAX_NUMBER_OF_DATA_SOURCES) || (uiCount == m_uiNumberOfDataSources))
    {
        return;
    }
    m_uiNumberOfDataSources = uiCount;
    CreateRings();
    InvalidateArea();
}

void CGUIPlot::AddData(unsigned uiSource, float vValue)
{
    // Unknown sources, and a write slot beyond a ring that could not be allocated, are ignored
    // silently. The write slot equals the read slot after DoAnimate and lies one past it after
    // UpdateWindow.
    if ((uiSource < m_kData.GetQuantity()) && (m_uiWriteIndex < m_kData[uiSource].GetQuantity()))
    {
        m_kData[uiSource][m_uiWriteIndex] = vValue;
        InvalidateArea();
    }
}

float CGUIPlot::GetValueAt(unsigned uiSource, unsigned uiIndex) const
{
    // uiIndex is a raw ring slot, not a position relative to the newest sample; invalid pairs read
    // as 0.
    if ((uiSource < m_kData.GetQuantity()) && (uiIndex < m_kData[uiSource].GetQuantity()))
    {
        return m_kData[uiSource][uiIndex];
    }
    return 0.0f;
}

void CGUIPlot::SetLineColor(unsigned uiSource, Vok_UInt uiColor)
{
    // m_uiNumberLineColors grows to one past the highest colored source, e.g. coloring only source
    // 3 makes it 4, and WriteToStream writes that many colors.
    if (uiSource < MAX_NUMBER_OF_DATA_SOURCES)
    {
        AddColorProperty(INDEX_LINECOLOR + uiSource, false, uiColor, DUMMY_PROPERTY);
        if (uiSource >= m_uiNumberLineColors)
        {
            m_uiNumberLineColors = uiSource + 1;
        }
        InvalidateArea();
    }
}

void CGUIPlot::SetScaling(float vScalingX, float vScalingY)
{
    // NaN counts as too small as well.
    m_vScalingX = (vScalingX >= 1.0f) ? vScalingX : 1.0f;
    // The vertical scaling is kept as given; 0 or a non-finite value makes DrawData skip every
    // source. Label decimals and the visible window both depend on the scalings, so both are
    // recomputed.
    m_vScalingY = vScalingY;
    CalcDecimals();
    UpdateWindow();
}

void CGUIPlot::CalcDecimals()
{
    // Finds the smallest power of ten that makes the label step (spacing times scaling) a whole
    // number of at least 1, counting one decimal per factor tried. Spacing 20 at scaling 0.01
    // gives 0.2, then 2 at factor 10: one decimal. With no fit the loop stops at 7 decimals.
    m_ubDecimals = 0;
    for (float vFactor = 1.0f; m_ubDecimals <= 6; vFactor *= 10.0f)
    {
        const float vA = vFactor * static_cast<float>(m_uiLabelSpacingY) * m_vScalingY;
        if ((vA >= 1.0f) && (vA == std::floor(vA)))
        {
            break;
        }
        m_bFloatForAxis = true;
        ++m_ubDecimals;
    }
}

void CGUIPlot::UpdateWindow()
{
    // Samples that fit between the left padding and the right edge: width 350, padding 50 and
    // scaling 10 give 30. A negative result, or one at or above the buffer size, uses the whole
    // buffer.
    const float vLength = std::trunc((GetWidth() - m_vPaddingX) / m_vScalingX);
    if ((vLength >= 0.0f) && (vLength < static_cast<float>(m_uiBufferSize)))
    {
        m_uiReadLength = static_cast<unsigned>(vLength);
    }
    else
    {
        m_uiReadLength = m_uiBufferSize;
    }
    // The write slot is set one past the read slot.
    m_uiWriteIndex = (m_uiBufferSize > 0) ? (m_uiReadIndex + 1) % m_uiBufferSize : 0;
    InvalidateArea();
}

void CGUIPlot::SetWidth(const float& vWidth)
{
    // Base call first so UpdateWindow reads the new width.
    CGUIObject::SetWidth(vWidth);
    UpdateWindow();
}

void CGUIPlot::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    UpdateWindow();
}

void CGUIPlot::DoAnimate(const float&)
{
    if (m_uiBufferSize == 0)
    {
        return;
    }
    // In every full-size ring the new read slot takes the previous sample when m_bRetainValues is
    // set, otherwise 0, so a source with no new data draws flat or drops to zero. The write slot
    // then follows, so the next AddData overwrites that seed.
    const unsigned uiPrevious = m_uiReadIndex;
    m_uiReadIndex = (m_uiReadIndex + 1) % m_uiBufferSize;
    for (unsigned i = 0; i < m_kData.GetQuantity(); ++i)
    {
        Vok_TArray<float>& rkRing = m_kData[i];
        if (rkRing.GetQuantity() == m_uiBufferSize)
        {
            rkRing[m_uiReadIndex] = m_bRetainValues ? rkRing[uiPrevious] : 0.0f;
        }
    }
    m_uiWriteIndex = m_uiReadIndex;
    InvalidateArea();
}

void CGUIPlot::DrawData(unsigned uiSource)
{
    // Skips a source whose ring is missing, failed to allocate or is shorter than the window.
    if ((uiSource >= m_kData.GetQuantity()) || (m_kData[uiSource].GetQuantity() < m_uiReadLength) ||
        (m_kData[uiSource].GetQuantity() != m_uiBufferSize) || (m_uiBufferSize == 0))
    {
        return;
    }
    // Without a value scale no value has a height.
    if (!(m_vScalingY != 0.0f) || !std::isfinite(m_vScalingY))
    {
        return;
    }
    const Vok_TArray<float>& rkRing = m_kData[uiSource];
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetLineWidth(m_vDrawLineWidth);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_LINECOLOR + uiSource));
    const unsigned uiSize = m_uiBufferSize;
    // The window ends just before the read slot. Size 300, read slot 5, length 30: (5 + 600 - 30 -
    // 1) % 300 = 274, so the segments join slots 274 through 304 % 300 = 4. Adding twice the size
    // keeps the unsigned sum above zero; 64 bits keep it from overflowing.
    const unsigned uiStart = static_cast<unsigned>(
        (static_cast<unsigned long long>(m_uiReadIndex) + 2ull * uiSize - m_uiReadLength - 1ull) % uiSize);
    const float vLeft = GetAbsXPos() + m_vPaddingX;
    // The zero line is the vertical middle moved by m_vOffset; a value v is drawn v / m_vScalingY
    // pixels above it, so 1 at scaling 0.05 is 20 pixels up.
    const float vBase = GetAbsYPos() + (GetAbsYPosBEdge() - GetAbsYPos()) / 2.0f + m_vOffset;
    for (unsigned i = 0; i < m_uiReadLength; ++i)
    {
        const float vA = rkRing[(uiStart + i) % uiSize];
        const float vB = rkRing[(uiStart + i + 1) % uiSize];
        rkGfx.Line(CGUIRect(vLeft + static_cast<float>(i) * m_vScalingX, vBase - vA / m_vScalingY,
                            vLeft + static_cast<float>(i + 1) * m_vScalingX, vBase - vB / m_vScalingY));
    }
}

void CGUIPlot::DrawAxis()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vTop = GetAbsYPos();
    const float vRight = GetAbsXPosREdge();
    const float vBottom = GetAbsYPosBEdge();
    const float vHalf = (vBottom - vTop) / 2.0f;
    const float vX0 = GetAbsXPos() + m_vPaddingX;
    const float vOriginY = vTop + vHalf + m_vOffset;
    rkGfx.SetLineWidth(m_vAxisLineWidth);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_AXISCOLOR));
    // The horizontal axis follows the zero line from the left padding to the right edge; the
    // vertical axis stands at the left padding, inside the top and bottom paddings.
    rkGfx.Line(CGUIRect(vX0, vOriginY, vRight, vOriginY));
    rkGfx.Line(CGUIRect(vX0, vTop + m_vPaddingY, vX0, vBottom - m_vPaddingY));
    // A font the font wrapper refuses leaves out the labels; the axes and the
    // ticks still draw.
    const bool bLabels = CGUIControlHelper::SelectFont(m_eFontID);
    // One tick every m_vScalingX pixels from the vertical axis; StepCount gives 0 for impossible
    // figures, so the loop stays bounded.
    const unsigned uiTicks = StepCount(vX0, vRight, m_vScalingX);
    for (unsigned i = 0; i < uiTicks; ++i)
    {
        const float vX = vX0 + static_cast<float>(i) * m_vScalingX;
        rkGfx.Line(CGUIRect(vX, vOriginY - 3.0f, vX, vOriginY + 3.0f));
    }
    // A spacing of 0 leaves out the value labels and their ticks.
    if (m_uiLabelSpacingY == 0)
    {
        return;
    }
    const float vSpacing = static_cast<float>(m_uiLabelSpacingY);
    // Label rows move with the dragged zero line by the truncated offset modulo the spacing.
    // Height 200 at top 0, offset 45, spacing 20: remainder 5, vFirst 105 is pulled back by 100 to
    // 5, and StepCount(5, 200, 20) gives 10 rows, from 5 to 185, one of them on the zero line at
    // 145.
    const float vRemainder = std::fmod(std::trunc(m_vOffset), vSpacing);
    // From the zero line's label position back to the first at or above the
    // top padding, then down to the bottom padding.
    float vFirst = vTop + vHalf + vRemainder;
    const float vUpper = vTop + m_vPaddingY;
    if (vFirst > vUpper)
    {
        vFirst -= std::ceil((vFirst - vUpper) / vSpacing) * vSpacing;
    }
    const unsigned uiLabels = StepCount(vFirst, vBottom - m_vPaddingY + vRemainder, vSpacing);
    for (unsigned uiLabel = 0; uiLabel < uiLabels; ++uiLabel)
    {
        const float vY = vFirst + static_cast<float>(uiLabel) * vSpacing;
        // Maps screen y back to a value: the row at y 5, above a zero line at 145, reads 7 at
        // scaling 0.05.
        const float vValue = -(vY - vOriginY) * m_vScalingY;
        Vok_String kText;
        if (m_bFloatForAxis)
        {
            kText = Vok_String(vValue, m_ubDecimals);
        }
        else
        {
            // Whole-number labels are clamped to plus or minus 2e9 before the int cast, keeping
            // the value inside int range.
            const float vTruncated = std::trunc(vValue);
            kText = Vok_String(static_cast<int>((vTruncated > 2.0e9f) ? 2.0e9f
                                                : (vTruncated < -2.0e9f) ? -2.0e9f
                                                                         : vTruncated));
        }
        if (bLabels)
        {
            float vTextW = 0.0f;
            float vTextH = 0.0f;
            rkGfx.RequiredSpace(&kText, vTextW, vTextH);
            // The label ends 5 pixels left of the vertical axis, centered on its row.
            rkGfx.Text(vX0 - 5.0f - vTextW, vY - vTextH / 2.0f, &kText);
        }
        rkGfx.Line(CGUIRect(vX0 - 3.0f, vY, vX0 + 3.0f, vY));
    }
}

bool CGUIPlot::DoDraw()
{
    // Axes first, so the data lines are drawn over them.
    DrawAxis();
    for (unsigned i = 0; i < m_uiNumberOfDataSources; ++i)
    {
        DrawData(i);
    }
    return true;
}

bool CGUIPlot::DoDrag(const float&, const float& vDeltaY, const float&, const float&)
{
    if (m_bInteractive)
    {
        // Only the vertical delta is used; the result tells whether the drag was taken.
        m_vOffset += vDeltaY;
        InvalidateArea();
    }
    return m_bInteractive;
}

bool CGUIPlot::DoDoubleClick(const float&, const float&)
{
    if (m_bInteractive)
    {
        m_vOffset = 0.0f;
        InvalidateArea();
    }
    return m_bInteractive;
}

void CGUIPlot::ReadFromStream()
{
    // DeInit drops the timer, the font and the line color properties, so the record is applied to
    // a bare object. Fields must be read in the order WriteToStream writes them.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(PLOT_CLASS_VERSION, PLOT_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIPlot");
    const unsigned uiSources = rkReader.ReadUInt("NumberOfDataSources");
    const unsigned uiBufferSize = rkReader.ReadUInt("BufferSize");
    // Rings longer than the screen is wide by far are a broken record, not a
    // plot: refused before anything is allocated.
    if (uiBufferSize > MAX_BUFFER_SIZE)
    {
        throw CGUIStreamingException("", rkReader.GetCurLine(), "BufferSize", Vok_String(uiBufferSize));
    }
    m_bAutomaticRefresh = rkReader.ReadBool("AutomaticRefresh");
    m_uiRefreshInterval = rkReader.ReadUInt("RefreshInterval");
    m_bRetainValues = rkReader.ReadBool("RetainValues");
    m_uiLabelSpacingY = rkReader.ReadUInt("Label-Spacing");
    const float vScalingX = rkReader.ReadFloat("ScalingX");
    const float vScalingY = rkReader.ReadFloat("ScalingY");
    m_vOffset = rkReader.ReadFloat("Offset");
    m_vPaddingX = rkReader.ReadFloat("PaddingX");
    m_vPaddingY = rkReader.ReadFloat("PaddingY");
    const FontResource_t eFont = rkReader.ReadFontID("Font");
    SetColorProperty(INDEX_AXISCOLOR, rkReader.ReadColor("AxisColor"));
    m_vAxisLineWidth = rkReader.ReadFloat("AxisLineWidth");
    const Vok_Int iColors = rkReader.ReadInt("LineColors");
    // A negative count reads as 0. Every color in the record is read so the stream stays in step,
    // but only the first MAX_NUMBER_OF_DATA_SOURCES are kept and counted.
    const Vok_UInt uiColors = (iColors > 0) ? static_cast<Vok_UInt>(iColors) : 0u;
    m_uiNumberLineColors = (uiColors < MAX_NUMBER_OF_DATA_SOURCES) ? uiColors : MAX_NUMBER_OF_DATA_SOURCES;
    for (Vok_UInt i = 0; i < uiColors; ++i)
    {
        const ColorValue_t kColor = rkReader.ReadColor("Color");
        if (i < MAX_NUMBER_OF_DATA_SOURCES)
        {
            AddColorProperty(INDEX_LINECOLOR + i, false, 0xFF000000u, DUMMY_PROPERTY);
            SetColorProperty(INDEX_LINECOLOR + i, kColor);
        }
    }
    m_vDrawLineWidth = rkReader.ReadFloat("DrawLineWidth");
    m_bInteractive = rkReader.ReadBool("Interactive");
    rkReader.DeleteCommentTag("/GUIPlot");
    // Sizes and scalings go through their setters only after the whole record is read, so the
    // rings are rebuilt and the decimals and window recomputed. A source count above the maximum
    // keeps the previous count.
    SetNumberOfDataSources(uiSources);
    SetBufferSize(uiBufferSize);
    SetScaling(vScalingX, vScalingY);
    UpdateWindow();
    m_eFontID = eFont;
    Resources().RequestFontResource(m_eFontID);
    // m_bAutomaticRefresh and m_uiRefreshInterval were set directly, so SetRefresh would return
    // early; the callback is added here instead.
    if (m_bAutomaticRefresh)
    {
        CGUIControlHelper::AddTimerCallback(m_uiRefreshInterval, this);
    }
}

void CGUIPlot::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_PLOT, PLOT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIPlot");
    rkWriter.WriteUInt(m_uiNumberOfDataSources, "NumberOfDataSources");
    rkWriter.WriteUInt(m_uiBufferSize, "BufferSize");
    rkWriter.WriteBool(m_bAutomaticRefresh, "AutomaticRefresh");
    rkWriter.WriteUInt(m_uiRefreshInterval, "RefreshInterval");
    rkWriter.WriteBool(m_bRetainValues, "RetainValues");
    rkWriter.WriteUInt(m_uiLabelSpacingY, "Label-Spacing");
    rkWriter.WriteFloat(m_vScalingX, "ScalingX");
    rkWriter.WriteFloat(m_vScalingY, "ScalingY");
    rkWriter.WriteFloat(m_vOffset, "Offset");
    rkWriter.WriteFloat(m_vPaddingX, "PaddingX");
    rkWriter.WriteFloat(m_vPaddingY, "PaddingY");
    rkWriter.WriteFontID(m_eFontID, "Font");
    rkWriter.WriteColor(GetColorProperty(INDEX_AXISCOLOR), "AxisColor");
    rkWriter.WriteFloat(m_vAxisLineWidth, "AxisLineWidth");
    // Capped as in ReadFromStream, so a written record reads back with the same color count.
    const unsigned uiColors =
        (m_uiNumberLineColors < MAX_NUMBER_OF_DATA_SOURCES) ? m_uiNumberLineColors : MAX_NUMBER_OF_DATA_SOURCES;
    rkWriter.WriteInt(static_cast<int>(uiColors), "LineColors");
    for (unsigned i = 0; i < uiColors; ++i)
    {
        rkWriter.WriteColor(GetColorProperty(INDEX_LINECOLOR + i), "Color");
    }
    rkWriter.WriteFloat(m_vDrawLineWidth, "DrawLineWidth");
    rkWriter.WriteBool(m_bInteractive, "Interactive");
    rkWriter.WriteCommentTag("/GUIPlot");
    WriteStreamingFooter(bWriteClassID);
}
