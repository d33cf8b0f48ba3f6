/*
 * Represents an axis-aligned rectangle by two corners, (X1, Y1) and (X2, Y2), plus the flag
 * m_bComprehensive that marks it as usable. Assign sets the flag only when both coordinates are
 * strictly ordered, so a zero-size or inverted rectangle starts unflagged. Overlap, union,
 * intersection and containment tests treat an unflagged rectangle as empty. Moves keep the flag,
 * while shrinking or intersecting can clear it. The rectangle streams as origin, width and height,
 * and the flag is recomputed on read.
 */
#include "GUIRect.h"

#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"
#include "Vok_String.h"

namespace
{
// Strict in both axes: a zero width, as in (0, 0, 0, 5), counts as unordered.
Vok_Bool IsOrdered(Vok_Value vX1, Vok_Value vY1, Vok_Value vX2, Vok_Value vY2)
{
    return (vX1 < vX2) && (vY1 < vY2);
}

Vok_Value Min(Vok_Value a, Vok_Value b)
{
    return (a < b) ? a : b;
}

Vok_Value Max(Vok_Value a, Vok_Value b)
{
    return (a > b) ? a : b;
}
} // namespace

CGUIRect::CGUIRect() : m_bComprehensive(false), m_vX1(0.0f), m_vY1(0.0f), m_vX2(0.0f), m_vY2(0.0f)
{
}

CGUIRect::CGUIRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    Assign(vX1, vY1, vX2, vY2);
}

// A negative width or height gives crossed corners and therefore an unflagged rectangle.
CGUIRect::CGUIRect(const CGUIPoint& kOriginPt, const float& vWidth, const float& vHeight)
{
    Assign(kOriginPt, vWidth, vHeight);
}

void CGUIRect::Assign(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    m_vX1 = vX1;
    m_vY1 = vY1;
    m_vX2 = vX2;
    m_vY2 = vY2;
    m_bComprehensive = IsOrdered(m_vX1, m_vY1, m_vX2, m_vY2);
}

void CGUIRect::Assign(const CGUIPoint& kOriginPt, const float& vWidth, const float& vHeight)
{
    Assign(kOriginPt.m_vX, kOriginPt.m_vY, kOriginPt.m_vX + vWidth, kOriginPt.m_vY + vHeight);
}

CGUIPoint CGUIRect::GetCenter() const
{
    return CGUIPoint(m_vX1 + (m_vX2 - m_vX1) * 0.5f, m_vY1 + (m_vY2 - m_vY1) * 0.5f);
}

CGUIRect CGUIRect::GetOriginRect() const
{
    return CGUIRect(0.0f, 0.0f, GetWidth(), GetHeight());
}

// The flag is set before Normalise because Normalise only acts on flagged rectangles. Normalising
// a zero-width rectangle calls Assign, which clears the flag again, so asking for true can still
// end false.
void CGUIRect::SetComprehensive(const Vok_Bool& bComprehensive)
{
    if (!bComprehensive)
    {
        m_bComprehensive = false;
        return;
    }
    m_bComprehensive = true;
    if (!IsOrdered(m_vX1, m_vY1, m_vX2, m_vY2))
    {
        Normalise();
    }
}

Vok_Bool CGUIRect::Overlaps(const CGUIRect& rkRect) const
{
    if (!m_bComprehensive || !rkRect.m_bComprehensive)
    {
        return false;
    }
    // Touching edges do not count: (0, 0, 10, 10) and (10, 0, 20, 10) do not overlap.
    if (rkRect.m_vX1 >= m_vX2 || rkRect.m_vX2 <= m_vX1 || rkRect.m_vY1 >= m_vY2 || rkRect.m_vY2 <= m_vY1)
    {
        return false;
    }
    return true;
}

CGUIRect& CGUIRect::Union(const CGUIRect& rkRect)
{
    // An unflagged argument adds nothing, and an unflagged target takes the argument whole,
    // corners and flag included.
    if (!rkRect.m_bComprehensive)
    {
        return *this;
    }
    if (!m_bComprehensive)
    {
        *this = rkRect;
        return *this;
    }
    m_vX1 = Min(m_vX1, rkRect.m_vX1);
    m_vY1 = Min(m_vY1, rkRect.m_vY1);
    m_vX2 = Max(m_vX2, rkRect.m_vX2);
    m_vY2 = Max(m_vY2, rkRect.m_vY2);
    return *this;
}

CGUIRect& CGUIRect::InterSect(const CGUIRect& rkRect)
{
    if (!m_bComprehensive)
    {
        return *this;
    }
    if (!rkRect.m_bComprehensive)
    {
        m_bComprehensive = false;
        return *this;
    }
    // Example: (0, 0, 10, 10) intersected with (5, 5, 20, 20) gives (5, 5, 10, 10). For disjoint
    // rectangles the corners stay crossed and only the flag marks the result as empty.
    m_vX1 = Max(m_vX1, rkRect.m_vX1);
    m_vY1 = Max(m_vY1, rkRect.m_vY1);
    m_vX2 = Min(m_vX2, rkRect.m_vX2);
    m_vY2 = Min(m_vY2, rkRect.m_vY2);
    if (!IsOrdered(m_vX1, m_vY1, m_vX2, m_vY2))
    {
        m_bComprehensive = false;
    }
    return *this;
}

Vok_Bool CGUIRect::IsInside(const float& vX, const float& vY) const
{
    // Half-open: points on the X2 or Y2 edge are outside.
    return m_bComprehensive && (m_vX1 <= vX) && (vX < m_vX2) && (m_vY1 <= vY) && (vY < m_vY2);
}

Vok_Bool CGUIRect::IsInside(const CGUIPoint& kPoint) const
{
    return IsInside(kPoint.m_vX, kPoint.m_vY);
}

Vok_Bool CGUIRect::IsInside(const CGUIRect& rkRect) const
{
    // The top-left corner must lie inside (half-open), while the bottom-right may touch this
    // rectangle's X2 and Y2. The point test also requires this rectangle to be flagged.
    return rkRect.m_bComprehensive && IsInside(rkRect.m_vX1, rkRect.m_vY1) && (rkRect.m_vX2 <= m_vX2) &&
           (rkRect.m_vY2 <= m_vY2);
}

void CGUIRect::Expand(Vok_Value vValue, ExpandDirection_t eDirection)
{
    if (eDirection == EXPAND_HORIZONTAL || eDirection == EXPAND_ALL)
    {
        m_vX1 -= vValue;
        m_vX2 += vValue;
    }
    if (eDirection == EXPAND_VERTICAL || eDirection == EXPAND_ALL)
    {
        m_vY1 -= vValue;
        m_vY2 += vValue;
    }
    // Only shrinking can clear the flag, and growing never sets it. Width 4 expanded horizontally
    // by -3 gives width -2, which is unflagged.
    if (vValue < 0.0f && !IsOrdered(m_vX1, m_vY1, m_vX2, m_vY2))
    {
        m_bComprehensive = false;
    }
}

void CGUIRect::Move(const CGUIPoint& kOffset)
{
    Move(kOffset.m_vX, kOffset.m_vY);
}

void CGUIRect::Move(float vDX, float vDY)
{
    m_vX1 += vDX;
    m_vX2 += vDX;
    m_vY1 += vDY;
    m_vY2 += vDY;
}

// Keeps width and height, which are taken before the corners change.
void CGUIRect::MoveTo(float vX, float vY)
{
    const Vok_Value vWidth = GetWidth();
    const Vok_Value vHeight = GetHeight();
    m_vX1 = vX;
    m_vY1 = vY;
    m_vX2 = vX + vWidth;
    m_vY2 = vY + vHeight;
}

void CGUIRect::Normalise()
{
    // Unflagged or already ordered rectangles are left as they are.
    if (!m_bComprehensive || IsOrdered(m_vX1, m_vY1, m_vX2, m_vY2))
    {
        return;
    }
    Assign(Min(m_vX1, m_vX2), Min(m_vY1, m_vY2), Max(m_vX1, m_vX2), Max(m_vY1, m_vY2));
}

void CGUIRect::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const Vok_Int iVersion = rkReader.ReadInt("ClassVersion");
    // Class versions compare as unsigned numbers: a negative one counts as too new.
    if (static_cast<Vok_UInt>(iVersion) > static_cast<Vok_UInt>(RECT_CLASS_VERSION))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIRect::ReadFromStream: Incompatible class version! Current version is ") +
                           Vok_String("1") + ", read version is " + Vok_String(iVersion) + ".\n",
                       "framework/Source/Core/GUIRect", Vok_String(__LINE__));
        throw CGUIStreamingException(Vok_String(""), rkReader.GetCurLine(), Vok_String(""), Vok_String(""));
    }
    // A written rectangle reads back with a flag recomputed by Assign. An ordered rectangle
    // written while unflagged therefore comes back flagged.
    const Vok_Float vX = rkReader.ReadFloat("X");
    const Vok_Float vY = rkReader.ReadFloat("Y");
    const Vok_Float vWidth = rkReader.ReadFloat("Width");
    const Vok_Float vHeight = rkReader.ReadFloat("Height");
    Assign(vX, vY, vX + vWidth, vY + vHeight);
}

void CGUIRect::WriteToStream()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the same four fields in the order ReadFromStream reads them, with width and height
    // taken from the corners.
    rkWriter.WriteInt(RECT_CLASS_VERSION, "ClassVersion");
    rkWriter.WriteFloat(m_vX1, "X");
    rkWriter.WriteFloat(m_vY1, "Y");
    rkWriter.WriteFloat(m_vX2 - m_vX1, "Width");
    rkWriter.WriteFloat(m_vY2 - m_vY1, "Height");
}
