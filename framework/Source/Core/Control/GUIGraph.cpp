/*
 * Plots up to MAX_NUMBER_OF_FUNCTIONS caller-supplied functions over a pair of pannable axes with
 * tick labels and optional help lines, and streams its settings. A pixel maps to a value as (pixel
 * - origin) * scaling, where the origin is the object's centre plus the pan offsets; a logarithmic
 * axis raises the base to that linear value for labels and X samples, and takes the logarithm of
 * function results on Y. CalcDecimals derives label precision from spacing and scaling and is
 * rerun whenever an axis changes. The font is requested in Init and ReadFromStream and freed in
 * DeInit, which both the destructor and ReadFromStream call.
 */
#include "GUIGraph.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

namespace
{
CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

// The pixel distance of the first label position from the centre: the offset
// as an integer modulo the spacing, with the sign of the offset.
float LabelRemainder(float vOffset, unsigned uiSpacing)
{
    // For example, an offset of 47.8 with a spacing of 20 gives 7, and an offset of -47.8 gives
    // -7.
    return std::fmod(std::trunc(vOffset), static_cast<float>(uiSpacing));
}

// A float the raster engine can take as a coordinate.
bool Drawable(float vValue)
{
    return std::isfinite(vValue) && (std::fabs(vValue) < 1.0e7f);
}
} // namespace

CGUIGraph::CGUIGraph()
    : CGUIObject(), CGUIColorPropertyObserver(), m_eAxisStyleX(CGUICommonEnums::AS_LINEAR), m_vScalingX(0.05f),
      m_uiLabelSpacingX(20), m_uiValueSpacingX(5), m_uiLogBaseX(10), m_bFloatForX(false), m_ubDecimalsX(0),
      m_eAxisStyleY(CGUICommonEnums::AS_LINEAR), m_vScalingY(0.05f), m_uiLabelSpacingY(20), m_uiLogBaseY(10),
      m_bFloatForY(false), m_ubDecimalsY(0), m_vOffsetX(0.0f), m_vOffsetY(0.0f), m_eFontID(DUMMY_FONT),
      m_uiAxisColor(0xFF000000u), m_vAxisLineWidth(2.0f), m_uiLineColor(0xFF000000u), m_vDrawLineWidth(1.0f),
      m_eHelpLines(CGUICommonEnums::AA_BOTH), m_uiHelpLineColor(0xFFCCCCCCu), m_vHelpLineWidth(1.0f),
      m_pkFunction(), m_uiNumberLineColors(1), m_bInteractive(true)
{
    Init();
}

CGUIGraph::~CGUIGraph()
{
    DeInit();
}

void CGUIGraph::Init()
{
    // Every slot starts empty, so DrawData skips any function that was never set.
    m_pkFunction.SetQuantity(MAX_NUMBER_OF_FUNCTIONS, false);
    for (unsigned i = 0; i < m_pkFunction.GetQuantity(); ++i)
    {
        m_pkFunction[i] = nullptr;
    }
    // This request is paired with FreeFontResource in DeInit.
    Resources().RequestFontResource(m_eFontID);
    AddColorProperty(INDEX_AXISCOLOR, false, m_uiAxisColor, DUMMY_PROPERTY);
    AddColorProperty(INDEX_HELPERCOLOR, false, m_uiHelpLineColor, DUMMY_PROPERTY);
    // Only the first line colour is registered here, matching m_uiNumberLineColors = 1. Further
    // slots are added by SetLineColor or ReadFromStream.
    AddColorProperty(INDEX_LINECOLOR, false, m_uiLineColor, DUMMY_PROPERTY);
    SetXMLTag("GUIGraph");
    // With the defaults, a spacing of 20 times a scaling of 0.05 is exactly 1, so both axes get 0
    // decimals.
    CalcDecimals();
}

void CGUIGraph::DeInit()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // Freeing is skipped when the component manager no longer has a resource manager.
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeFontResource(m_eFontID);
    }
    m_eFontID = DUMMY_FONT;
    for (Vok_UInt i = 0; i < MAX_NUMBER_OF_FUNCTIONS; ++i)
    {
        // Every line-colour slot is removed, including ones that were never added.
        RemoveColorProperty(INDEX_LINECOLOR + i);
    }
}

bool CGUIGraph::IsHighlightable() const
{
    return false;
}

void CGUIGraph::SetFunction(unsigned uiIndex, CGUIGraphFunction* pkFunction)
{
    // An out-of-range index is ignored. The pointer is stored as given and called on every draw,
    // so it must stay valid while it is set.
    if (uiIndex < m_pkFunction.GetQuantity())
    {
        m_pkFunction[uiIndex] = pkFunction;
        InvalidateArea();
    }
}

void CGUIGraph::SetLineColor(unsigned uiIndex, Vok_UInt uiColor)
{
    if (uiIndex < MAX_NUMBER_OF_FUNCTIONS)
    {
        // The property is added with the colour as its value. The count grows to cover the highest
        // index set, so setting index 4 while the count is 1 makes it 5, and WriteToStream then
        // writes slots 1 to 3 as well.
        AddColorProperty(INDEX_LINECOLOR + uiIndex, false, uiColor, DUMMY_PROPERTY);
        if (uiIndex >= m_uiNumberLineColors)
        {
            m_uiNumberLineColors = uiIndex + 1;
        }
        InvalidateArea();
    }
}

void CGUIGraph::SetAxisX(CGUICommonEnums::AxisStyle_t eStyle, float vScaling, unsigned uiLabelSpacing,
                         unsigned uiLogBase)
{
    m_eAxisStyleX = eStyle;
    m_vScalingX = vScaling;
    m_uiLabelSpacingX = uiLabelSpacing;
    m_uiLogBaseX = uiLogBase;
    // The new spacing and scaling can change the label precision, so the decimals are recomputed.
    CalcDecimals();
    InvalidateArea();
}

void CGUIGraph::SetAxisY(CGUICommonEnums::AxisStyle_t eStyle, float vScaling, unsigned uiLabelSpacing,
                         unsigned uiLogBase)
{
    m_eAxisStyleY = eStyle;
    m_vScalingY = vScaling;
    m_uiLabelSpacingY = uiLabelSpacing;
    m_uiLogBaseY = uiLogBase;
    CalcDecimals();
    InvalidateArea();
}

float CGUIGraph::Lin2Log(unsigned uiBase, float vValue)
{
    // For example, base 10 and value 2 give 100.
    return std::pow(static_cast<float>(uiBase), vValue);
}

float CGUIGraph::Log2Lin(unsigned uiBase, float vValue)
{
    // Negative values have no logarithm, so the result is 0. Zero reaches log10(0) and yields
    // minus infinity, which DrawData's Drawable check drops. For example, base 10 and value 1000
    // give 3.
    if (vValue < 0.0f)
    {
        return 0.0f;
    }
    const float vLogBase = std::log10(static_cast<float>(uiBase));
    // A base of 0 or 1 has no logarithm to divide by.
    if (!(vLogBase != 0.0f) || !std::isfinite(vLogBase))
    {
        return 0.0f;
    }
    return std::log10(vValue) / vLogBase;
}

namespace
{
void AxisDecimals(CGUICommonEnums::AxisStyle_t eStyle, unsigned uiSpacing, float vScaling, bool& rbFloat,
                  Vok_UByte& rubDecimals)
{
    // Logarithmic labels are powers and rarely whole, so they always use the maximum precision.
    if (eStyle == CGUICommonEnums::AS_LOGARITHMIC)
    {
        rbFloat = true;
        rubDecimals = CGUIGraph::MAX_NUMBER_OF_DECIMALS;
        return;
    }
    rubDecimals = 0;
    // Finds the smallest power of ten, up to 10^6, that turns spacing * scaling into a whole
    // number of at least 1; the exponent becomes the decimal count. For example, spacing 20 with
    // scaling 0.025 gives 0.5 and then 5, so 1 decimal. If no power fits, including a spacing of
    // 0, the loop exits with 7.
    for (float vFactor = 1.0f; rubDecimals <= 6; vFactor *= 10.0f)
    {
        const float vA = vFactor * static_cast<float>(uiSpacing) * vScaling;
        if ((vA >= 1.0f) && (vA == std::floor(vA)))
        {
            break;
        }
        rbFloat = true;
        ++rubDecimals;
    }
}
} // namespace

void CGUIGraph::CalcDecimals()
{
    AxisDecimals(m_eAxisStyleX, m_uiLabelSpacingX, m_vScalingX, m_bFloatForX, m_ubDecimalsX);
    AxisDecimals(m_eAxisStyleY, m_uiLabelSpacingY, m_vScalingY, m_bFloatForY, m_ubDecimalsY);
}

Vok_String CGUIGraph::LabelText(float vValue, CGUICommonEnums::AxisStyle_t eStyle, bool bFloat,
                                Vok_UByte ubDecimals, unsigned uiLogBase) const
{
    if (eStyle == CGUICommonEnums::AS_LOGARITHMIC)
    {
        return Vok_String(Lin2Log(uiLogBase, vValue), ubDecimals);
    }
    if (bFloat)
    {
        return Vok_String(vValue, ubDecimals);
    }
    // Truncation is toward zero, so 3.9 shows as 3 and -3.9 as -3. Values beyond the int range are
    // clamped to its ends.
    const float vTruncated = std::trunc(vValue);
    const int iValue = (vTruncated >= 2147483647.0f)    ? 2147483647
                       : (vTruncated <= -2147483648.0f) ? static_cast<int>(0x80000000u)
                                                        : static_cast<int>(vTruncated);
    return Vok_String(iValue);
}

void CGUIGraph::DrawAxis()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vLeft = GetAbsXPos();
    const float vTop = GetAbsYPos();
    const float vRight = GetAbsXPosREdge();
    const float vBottom = GetAbsYPosBEdge();
    const float vCenterX = GetAbsXPosCenter();
    const float vCenterY = GetAbsYPosCenter();
    // Panning moves the origin away from the centre. Tick positions stay on multiples of the
    // spacing from the origin, as derived below.
    const float vOriginX = vCenterX + m_vOffsetX;
    const float vOriginY = vCenterY + m_vOffsetY;
    const Vok_UInt uiAxisColor = GetColorValue(INDEX_AXISCOLOR);
    const Vok_UInt uiHelperColor = GetColorValue(INDEX_HELPERCOLOR);

    rkGfx.SetLineWidth(m_vAxisLineWidth);
    rkGfx.SetForegroundColor(uiAxisColor);
    rkGfx.Line(CGUIRect(vLeft, vOriginY, vRight, vOriginY));
    rkGfx.Line(CGUIRect(vOriginX, vTop, vOriginX, vBottom));
    // A font the font wrapper refuses leaves out the labels; the axes, the
    // ticks and the help lines still draw.
    const bool bLabels = CGUIControlHelper::SelectFont(m_eFontID);

    // Without a label spacing there are no label positions.
    if (m_uiLabelSpacingX > 0)
    {
        const float vSpacing = static_cast<float>(m_uiLabelSpacingX);
        const float vRemainder = LabelRemainder(m_vOffsetX, m_uiLabelSpacingX);
        float vX = vCenterX + vRemainder;
        // Starting at centre + remainder and stepping back whole spacings places ticks at origin +
        // n * spacing. For example, centre 100, offset 47 and spacing 20 give a remainder of 7 and
        // a start of 107, which is the origin 147 minus 40. The first tick then lands at or left
        // of the left edge.
        while (vX > vLeft)
        {
            vX -= vSpacing;
        }
        for (; vX <= vRight + vRemainder; vX += vSpacing)
        {
            // The tick at 107 in that example shows (107 - 147) * 0.05 = -2.
            const Vok_String kText =
                LabelText((vX - vOriginX) * m_vScalingX, m_eAxisStyleX, m_bFloatForX, m_ubDecimalsX, m_uiLogBaseX);
            if ((m_eHelpLines == CGUICommonEnums::AA_VERTICAL) || (m_eHelpLines == CGUICommonEnums::AA_BOTH))
            {
                // The help line is drawn first, with its own colour and width, so the label and
                // tick paint over it. The axis colour and width are restored right after because
                // the graphics state is shared.
                rkGfx.SetForegroundColor(uiHelperColor);
                rkGfx.SetLineWidth(m_vHelpLineWidth);
                rkGfx.Line(CGUIRect(vX, vTop, vX, vBottom));
            }
            rkGfx.SetForegroundColor(uiAxisColor);
            rkGfx.SetLineWidth(m_vAxisLineWidth);
            if (bLabels)
            {
                float vTextW = 0.0f;
                float vTextH = 0.0f;
                rkGfx.RequiredSpace(&kText, vTextW, vTextH);
                // The label is centred under the tick, just below the axis line.
                rkGfx.Text(vX - vTextW / 2.0f, vOriginY + m_vAxisLineWidth + 4.0f, &kText);
            }
            // The tick crosses the axis, reaching the line width plus 2 pixels on each side.
            rkGfx.Line(CGUIRect(vX, vOriginY - (m_vAxisLineWidth + 2.0f), vX, vOriginY + m_vAxisLineWidth + 2.0f));
        }
    }
    if (m_uiLabelSpacingY > 0)
    {
        const float vSpacing = static_cast<float>(m_uiLabelSpacingY);
        const float vRemainder = LabelRemainder(m_vOffsetY, m_uiLabelSpacingY);
        float vY = vCenterY + vRemainder;
        while (vY > vTop)
        {
            vY -= vSpacing;
        }
        for (; vY <= vBottom + vRemainder; vY += vSpacing)
        {
            const Vok_String kText =
                LabelText(-(vY - vOriginY) * m_vScalingY, m_eAxisStyleY, m_bFloatForY, m_ubDecimalsY, m_uiLogBaseY);
            if ((m_eHelpLines == CGUICommonEnums::AA_HORIZONTAL) || (m_eHelpLines == CGUICommonEnums::AA_BOTH))
            {
                rkGfx.SetForegroundColor(uiHelperColor);
                rkGfx.SetLineWidth(m_vHelpLineWidth);
                rkGfx.Line(CGUIRect(vLeft, vY, vRight, vY));
            }
            rkGfx.SetForegroundColor(uiAxisColor);
            rkGfx.SetLineWidth(m_vAxisLineWidth);
            if (bLabels)
            {
                float vTextW = 0.0f;
                float vTextH = 0.0f;
                rkGfx.RequiredSpace(&kText, vTextW, vTextH);
                // The label is right-aligned left of the Y axis and vertically centred on the
                // tick.
                rkGfx.Text(vOriginX - (m_vAxisLineWidth + 4.0f) - vTextW, vY - vTextH / 2.0f, &kText);
            }
            rkGfx.Line(CGUIRect(vOriginX - (m_vAxisLineWidth + 2.0f), vY, vOriginX + m_vAxisLineWidth + 2.0f, vY));
        }
    }
}

void CGUIGraph::DrawData(unsigned uiIndex)
{
    // The index must be below MAX_NUMBER_OF_FUNCTIONS; DoDraw passes only such indices.
    CGUIGraphFunction* pkFunction = m_pkFunction[uiIndex];
    // An empty slot, or no distance between two samples, draws nothing.
    if ((pkFunction == nullptr) || (m_uiValueSpacingX == 0))
    {
        return;
    }
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetLineWidth(m_vDrawLineWidth);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_LINECOLOR + uiIndex));
    const float vSpacing = static_cast<float>(m_uiValueSpacingX);
    const float vCenterX = GetAbsXPosCenter();
    const float vOriginX = vCenterX + m_vOffsetX;
    const float vOriginY = GetAbsYPosCenter() + m_vOffsetY;
    // Pixel converts a function value to a pixel distance above the origin. With Y scaling 0.05,
    // the value 2 becomes 40 pixels and is drawn at originY - 40.
    auto Pixel = [&](float vY) {
        if (m_eAxisStyleY == CGUICommonEnums::AS_LOGARITHMIC)
        {
            return Log2Lin(m_uiLogBaseY, vY) / m_vScalingY;
        }
        return vY / m_vScalingY;
    };
    // Segment samples the function at both ends of a segment one value spacing wide, starting at
    // screen X, and converts the screen X values to data X the same way the axis labels do.
    auto Segment = [&](float vX) {
        float vX1 = (vX - vOriginX) * m_vScalingX;
        float vX2 = (vX + vSpacing - vOriginX) * m_vScalingX;
        if (m_eAxisStyleX == CGUICommonEnums::AS_LOGARITHMIC)
        {
            vX1 = Lin2Log(m_uiLogBaseX, vX1);
            vX2 = Lin2Log(m_uiLogBaseX, vX2);
        }
        const float vP1 = Pixel((*pkFunction)(vX1));
        const float vP2 = Pixel((*pkFunction)(vX2));
        // A value without a place on the screen (a pole, no Y scaling) leaves
        // a gap in the curve.
        if (Drawable(vOriginY - vP1) && Drawable(vOriginY - vP2))
        {
            rkGfx.Line(CGUIRect(vX, vOriginY - vP1, vX + vSpacing, vOriginY - vP2));
        }
    };
    const float vRight = GetAbsXPosREdge();
    const float vLeft = GetAbsXPos();
    // Samples are anchored to the centre, not to the panned origin. The walk goes right, then
    // left; the centre segment is drawn by both loops, and every segment extends rightward from
    // its start.
    for (float vX = vCenterX; vX <= vRight; vX += vSpacing)
    {
        Segment(vX);
    }
    for (float vX = vCenterX; vX >= vLeft; vX -= vSpacing)
    {
        Segment(vX);
    }
}

bool CGUIGraph::DoDraw()
{
    // The axes are drawn first, so the curves paint over them.
    DrawAxis();
    for (unsigned i = 0; i < MAX_NUMBER_OF_FUNCTIONS; ++i)
    {
        DrawData(i);
    }
    return true;
}

bool CGUIGraph::DoDrag(const float& vDeltaX, const float& vDeltaY, const float&, const float&)
{
    if (m_bInteractive)
    {
        // The drag deltas move the origin with the pointer. The return value reports whether the
        // drag was handled.
        m_vOffsetX += vDeltaX;
        m_vOffsetY += vDeltaY;
        InvalidateArea();
    }
    return m_bInteractive;
}

bool CGUIGraph::DoDoubleClick(const float&, const float&)
{
    if (m_bInteractive)
    {
        // Resets the origin to the object's centre.
        m_vOffsetX = 0.0f;
        m_vOffsetY = 0.0f;
        InvalidateArea();
    }
    return m_bInteractive;
}

void CGUIGraph::ReadFromStream()
{
    // DeInit frees the current font and removes all line colours, so colours left over from before
    // the read cannot remain. The reads below must follow WriteToStream's order exactly.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Every accepted version is read with the same layout.
    ReadStreamingHeader(GRAPH_CLASS_VERSION, GRAPH_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIGraph");
    rkReader.DeleteCommentTag("X-Axis");
    m_eAxisStyleX = static_cast<CGUICommonEnums::AxisStyle_t>(rkReader.ReadUInt("AxisStyle"));
    m_vScalingX = rkReader.ReadFloat("Scaling");
    m_uiLabelSpacingX = rkReader.ReadUInt("Label-Spacing");
    m_uiLogBaseX = rkReader.ReadUInt("LogBase");
    m_uiValueSpacingX = rkReader.ReadUInt("Value-Spacing");
    rkReader.DeleteCommentTag("/X-Axis");
    rkReader.DeleteCommentTag("Y-Axis");
    m_eAxisStyleY = static_cast<CGUICommonEnums::AxisStyle_t>(rkReader.ReadUInt("AxisStyle"));
    m_vScalingY = rkReader.ReadFloat("Scaling");
    m_uiLabelSpacingY = rkReader.ReadUInt("Label-Spacing");
    m_uiLogBaseY = rkReader.ReadUInt("LogBase");
    rkReader.DeleteCommentTag("/Y-Axis");
    m_vOffsetX = rkReader.ReadFloat("OffsetX");
    m_vOffsetY = rkReader.ReadFloat("OffsetY");
    // The font ID is held locally and requested only after the whole block has been read.
    const FontResource_t eFont = rkReader.ReadFontID("Font");
    SetColorProperty(INDEX_AXISCOLOR, rkReader.ReadColor("AxisColor"));
    m_vAxisLineWidth = rkReader.ReadFloat("AxisLineWidth");
    rkReader.DeleteCommentTag("HelperLines");
    m_eHelpLines = static_cast<CGUICommonEnums::AxisAlignment_t>(rkReader.ReadUInt("AxisAlignment"));
    SetColorProperty(INDEX_HELPERCOLOR, rkReader.ReadColor("HelperColor"));
    m_vHelpLineWidth = rkReader.ReadFloat("HelperLineWidth");
    rkReader.DeleteCommentTag("/HelperLines");
    // Every colour of the count is read; a graph has ten functions, so only
    // the first ten are kept.
    const Vok_Int iColors = rkReader.ReadInt("LineColors");
    // A negative count is treated as 0. A count of 0 leaves the graph with no line-colour
    // properties.
    const Vok_UInt uiColors = (iColors > 0) ? static_cast<Vok_UInt>(iColors) : 0u;
    m_uiNumberLineColors = (uiColors < MAX_NUMBER_OF_FUNCTIONS) ? uiColors : MAX_NUMBER_OF_FUNCTIONS;
    for (Vok_UInt i = 0; i < uiColors; ++i)
    {
        const ColorValue_t kColor = rkReader.ReadColor("Color");
        if (i < MAX_NUMBER_OF_FUNCTIONS)
        {
            // DeInit removed this slot, so it is added again before the stored colour is set.
            AddColorProperty(INDEX_LINECOLOR + i, false, 0xFF000000u, DUMMY_PROPERTY);
            SetColorProperty(INDEX_LINECOLOR + i, kColor);
        }
    }
    m_vDrawLineWidth = rkReader.ReadFloat("DrawLineWidth");
    m_bInteractive = rkReader.ReadBool("Interactive");
    rkReader.DeleteCommentTag("/GUIGraph");
    m_eFontID = eFont;
    Resources().RequestFontResource(m_eFontID);
    // The axis settings were replaced, so the label precision is recomputed.
    CalcDecimals();
}

void CGUIGraph::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_GRAPH, GRAPH_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIGraph");
    rkWriter.WriteCommentTag("X-Axis");
    rkWriter.WriteUInt(m_eAxisStyleX, "AxisStyle");
    rkWriter.WriteFloat(m_vScalingX, "Scaling");
    rkWriter.WriteUInt(m_uiLabelSpacingX, "Label-Spacing");
    rkWriter.WriteUInt(m_uiLogBaseX, "LogBase");
    rkWriter.WriteUInt(m_uiValueSpacingX, "Value-Spacing");
    rkWriter.WriteCommentTag("/X-Axis");
    rkWriter.WriteCommentTag("Y-Axis");
    rkWriter.WriteUInt(m_eAxisStyleY, "AxisStyle");
    rkWriter.WriteFloat(m_vScalingY, "Scaling");
    rkWriter.WriteUInt(m_uiLabelSpacingY, "Label-Spacing");
    rkWriter.WriteUInt(m_uiLogBaseY, "LogBase");
    rkWriter.WriteCommentTag("/Y-Axis");
    rkWriter.WriteFloat(m_vOffsetX, "OffsetX");
    rkWriter.WriteFloat(m_vOffsetY, "OffsetY");
    rkWriter.WriteFontID(m_eFontID, "Font");
    rkWriter.WriteColor(GetColorProperty(INDEX_AXISCOLOR), "AxisColor");
    rkWriter.WriteFloat(m_vAxisLineWidth, "AxisLineWidth");
    rkWriter.WriteCommentTag("HelperLines");
    rkWriter.WriteUInt(m_eHelpLines, "AxisAlignment");
    rkWriter.WriteColor(GetColorProperty(INDEX_HELPERCOLOR), "HelperColor");
    rkWriter.WriteFloat(m_vHelpLineWidth, "HelperLineWidth");
    rkWriter.WriteCommentTag("/HelperLines");
    // The count is clamped to the number of slots, and that many colours are written in index
    // order, matching ReadFromStream.
    const unsigned uiColors =
        (m_uiNumberLineColors < MAX_NUMBER_OF_FUNCTIONS) ? m_uiNumberLineColors : MAX_NUMBER_OF_FUNCTIONS;
    rkWriter.WriteInt(static_cast<int>(uiColors), "LineColors");
    for (unsigned i = 0; i < uiColors; ++i)
    {
        rkWriter.WriteColor(GetColorProperty(INDEX_LINECOLOR + i), "Color");
    }
    rkWriter.WriteFloat(m_vDrawLineWidth, "DrawLineWidth");
    rkWriter.WriteBool(m_bInteractive, "Interactive");
    rkWriter.WriteCommentTag("/GUIGraph");
    WriteStreamingFooter(bWriteClassID);
}
