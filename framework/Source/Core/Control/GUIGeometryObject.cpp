/*
 * Draws one primitive shape (a diagonal, vertical or horizontal line, an ellipse, a rectangle, an
 * arc or a ring) inside the object's bounds, and streams its settings. Both constructors call
 * Init, which registers the border and fill colour properties before the constructor sets them.
 * Init derives m_vDimensionAdjustment from m_vThickness, and ReadFromStream recomputes it after
 * reading a new thickness; DoDraw uses it to inset outlines and diagonal lines. Drawing fills with
 * the fill colour first and then, when the thickness is non-zero, outlines in the border colour.
 */
#include "GUIGeometryObject.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GfxWrap.h"

CGUIGeometryObject::CGUIGeometryObject()
    : CGUIObject(), CGUIColorPropertyObserver(), m_eShape(PS_RECTANGLE), m_vThickness(1.0f), m_bFilled(false),
      m_vStartAngle(0.0f), m_vEndAngle(90.0f), m_vRotationAngle(0.0f), m_vRingWidth(20.0f),
      m_vDimensionAdjustment(0.0f)
{
    SetXMLTag("GUIGeometryObject");
    // Init adds both colour properties (border black, fill white); the calls below then set both
    // to black. With the default thickness of 1 the inset is 0.
    Init();
    SetColorProperty(INDEX_BORDERCOLOR, 0xFF000000u);
    SetColorProperty(INDEX_COLOR, 0xFF000000u);
}

CGUIGeometryObject::CGUIGeometryObject(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                       const float& vWidth, const float& vHeight, const Vok_UInt& uiColor,
                                       const PrimitiveShape_t& eShape, const float& vThickness,
                                       const bool& bFilled, const ObjectHandle_t& eID)
    : CGUIObject(pkParent, vX, vY, vWidth, vHeight, eID), CGUIColorPropertyObserver(), m_eShape(eShape),
      m_vThickness(vThickness), m_bFilled(bFilled), m_vStartAngle(0.0f), m_vEndAngle(90.0f),
      m_vRotationAngle(0.0f), m_vRingWidth(20.0f), m_vDimensionAdjustment(0.0f)
{
    SetXMLTag("GUIGeometryObject");
    // By this point m_vThickness already holds vThickness, so Init derives the inset from the
    // caller's value; for example, a thickness of 5 gives (5 - 1) * 0.5 = 2.
    Init();
    SetColorProperty(INDEX_BORDERCOLOR, 0xFF000000u);
    // The border always starts black; only the fill takes the caller's colour.
    SetColorProperty(INDEX_COLOR, uiColor);
}

CGUIGeometryObject::~CGUIGeometryObject()
{
}

void CGUIGeometryObject::Init()
{
    // A geometry object never takes focus, and IsHighlightable likewise returns false.
    m_bIsFocussable = false;
    AddColorProperty(INDEX_BORDERCOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR, false, 0xFFFFFFFFu, DUMMY_PROPERTY);
    // DoDraw shrinks outline and diagonal-line rectangles by this amount on every side: a
    // thickness of 3 gives 1, and a thickness of 1 gives 0.
    m_vDimensionAdjustment = (m_vThickness - 1.0f) * 0.5f;
}

bool CGUIGeometryObject::IsHighlightable() const
{
    return false;
}

void CGUIGeometryObject::SetColor(Vok_UInt uiColor)
{
    SetColorProperty(INDEX_COLOR, uiColor);
    // The redraw request makes the next DoDraw use the new colour.
    InvalidateArea();
}

void CGUIGeometryObject::SetBorderColor(Vok_UInt uiColor)
{
    SetColorProperty(INDEX_BORDERCOLOR, uiColor);
    InvalidateArea();
}

void CGUIGeometryObject::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Streams of version 3 and later hold the base-class data first, then a tagged block with
    // separate border and fill colours. Version 2 holds one colour that serves as both. Older
    // streams put this class's fields before the base-class data and have no tags, so the reads
    // follow that order.
    const unsigned uiVersion = ReadStreamingHeader(GEOMETRYOBJECT_CLASS_VERSION, GEOMETRYOBJECT_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIGeometryObject");
        m_eShape = static_cast<PrimitiveShape_t>(rkReader.ReadInt("PrimitiveShape"));
        m_vThickness = rkReader.ReadFloat("Thickness");
        SetColorProperty(INDEX_BORDERCOLOR, rkReader.ReadColor("BorderColor"));
        SetColorProperty(INDEX_COLOR, rkReader.ReadColor("FillColor"));
        m_bFilled = rkReader.ReadBool("Filled");
        // The angles are reset first, so a version-3 stream gets the default arc instead of
        // keeping values from an earlier state.
        m_vStartAngle = 0.0f;
        m_vEndAngle = 90.0f;
        m_vRotationAngle = 0.0f;
        if (uiVersion >= 4)
        {
            m_vStartAngle = rkReader.ReadFloat("StartAngle");
            m_vEndAngle = rkReader.ReadFloat("EndAngle");
            m_vRotationAngle = rkReader.ReadFloat("RotationAngle");
        }
        if (uiVersion >= 5)
        {
            // A stream older than version 5 leaves m_vRingWidth at its current value.
            m_vRingWidth = rkReader.ReadFloat("RingWidth");
        }
        rkReader.DeleteCommentTag("/GUIGeometryObject");
    }
    else if (uiVersion == 2)
    {
        CGUIObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIGeometryObject");
        const Vok_UInt uiColor = rkReader.ReadHex("Color");
        SetColorProperty(INDEX_COLOR, uiColor);
        SetColorProperty(INDEX_BORDERCOLOR, uiColor);
        m_eShape = static_cast<PrimitiveShape_t>(rkReader.ReadInt("PrimitiveShape"));
        m_vThickness = rkReader.ReadFloat("Thickness");
        m_bFilled = rkReader.ReadBool("Filled");
        rkReader.DeleteCommentTag("/GUIGeometryObject");
    }
    else
    {
        SetColorProperty(INDEX_COLOR, rkReader.ReadHex("Color"));
        m_eShape = static_cast<PrimitiveShape_t>(rkReader.ReadInt("PrimitiveShape"));
        m_vThickness = rkReader.ReadFloat("Thickness");
        m_bFilled = rkReader.ReadBool("Filled");
        CGUIObject::ReadFromStream();
    }
    // The thickness may have changed, so the inset is recomputed before the next draw.
    m_vDimensionAdjustment = (m_vThickness - 1.0f) * 0.5f;
    InvalidateArea();
}

void CGUIGeometryObject::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Every field is written in the order the version-3-and-later branch of ReadFromStream
    // expects, angles and ring width included.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_GEOMETRYOBJECT, GEOMETRYOBJECT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIGeometryObject");
    rkWriter.WriteInt(static_cast<int>(m_eShape), "PrimitiveShape");
    rkWriter.WriteFloat(m_vThickness, "Thickness");
    rkWriter.WriteColor(GetColorProperty(INDEX_BORDERCOLOR), "BorderColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR), "FillColor");
    rkWriter.WriteBool(m_bFilled, "Filled");
    rkWriter.WriteFloat(m_vStartAngle, "StartAngle");
    rkWriter.WriteFloat(m_vEndAngle, "EndAngle");
    rkWriter.WriteFloat(m_vRotationAngle, "RotationAngle");
    rkWriter.WriteFloat(m_vRingWidth, "RingWidth");
    rkWriter.WriteCommentTag("/GUIGeometryObject");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIGeometryObject::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    const float vR = GetAbsXPosREdge();
    const float vB = GetAbsYPosBEdge();
    const float vD = m_vDimensionAdjustment;
    const CGUIRect kFull(vX, vY, vR, vB);
    const CGUIRect kInset(vX + vD, vY + vD, vR - vD, vB - vD);
    // A thickness of 0 suppresses every line and outline, but fills are still drawn.
    const bool bLines = (m_vThickness != 0.0f);

    // Plain lines use the fill colour. Only outlines switch to the border colour below.
    rkGfx.SetForegroundColor(GetColorValue(INDEX_COLOR));
    rkGfx.SetLineWidth(m_vThickness);
    switch (m_eShape)
    {
    case PS_LINE1:
        if (bLines)
        {
            // Runs from the top-left to the bottom-right corner of the inset rectangle.
            rkGfx.Line(kInset);
        }
        break;
    case PS_LINE2:
        if (bLines)
        {
            // The Y values are swapped, so the line runs from bottom-left to top-right.
            rkGfx.Line(CGUIRect(kInset.GetX1(), kInset.GetY2(), kInset.GetX2(), kInset.GetY1()));
        }
        break;
    case PS_VERTICAL_LINE:
        if (bLines)
        {
            // The line sits half a pixel left of the centre and uses the full rectangle, not the
            // inset one; for example, X from 10 to 30 gives 19.5.
            const float vLineX = vX + (vR - vX) * 0.5f - 0.5f;
            rkGfx.Line(CGUIRect(vLineX, vY, vLineX, vB));
        }
        break;
    case PS_HORIZONTAL_LINE:
        if (bLines)
        {
            const float vLineY = vY + (vB - vY) * 0.5f - 0.5f;
            rkGfx.Line(CGUIRect(vX, vLineY, vR, vLineY));
        }
        break;
    case PS_ELLIPSE:
    case PS_RECTANGLE:
    case PS_ARC:
    case PS_RING:
        // Fills cover the full rectangle, while outlines use the inset one so a thick border keeps
        // its width inside the fill area.
        if (m_bFilled)
        {
            switch (m_eShape)
            {
            case PS_ELLIPSE:
                rkGfx.Ellipse(kFull, true);
                break;
            case PS_RECTANGLE:
                rkGfx.FilledRect(kFull);
                break;
            case PS_ARC:
                rkGfx.Arc(kFull, m_vStartAngle, m_vEndAngle, m_vRotationAngle, true);
                break;
            default:
                // Only PS_RING can reach this default, because the outer case admits four shapes.
                rkGfx.Ring(kFull, m_vRingWidth, m_vStartAngle, m_vEndAngle, m_vRotationAngle, true);
                break;
            }
        }
        if (bLines)
        {
            rkGfx.SetForegroundColor(GetColorValue(INDEX_BORDERCOLOR));
            switch (m_eShape)
            {
            case PS_ELLIPSE:
                rkGfx.Ellipse(kInset, false);
                break;
            case PS_RECTANGLE:
                rkGfx.Rect(kInset);
                break;
            case PS_ARC:
                rkGfx.Arc(kInset, m_vStartAngle, m_vEndAngle, m_vRotationAngle, false);
                break;
            default:
                rkGfx.Ring(kInset, m_vRingWidth, m_vStartAngle, m_vEndAngle, m_vRotationAngle, false);
                break;
            }
        }
        break;
    default:
        // An unknown shape is logged and nothing is drawn, yet DoDraw still returns true.
        CGUITrace::Log("ERROR: ", "CGUIGeometryObject::DoDraw: Illegal shape. \n",
                       "Source/Core/Control/GUIGeometryObject", "405");
        break;
    }
    return true;
}
