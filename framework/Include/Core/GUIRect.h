// A float rectangle x1, y1, x2, y2 (x2 and y2 lie outside it) with a stored
// validity flag. Construction and assignment set the flag when x1 < x2 and
// y1 < y2; the coordinate setters leave it unchanged. Only valid rectangles
// overlap, unite, intersect or contain points.
#ifndef GUIRECT_H
#define GUIRECT_H

#include "GUIPoint.h"
#include "Vok_Types.h"

class CGUIRect
{
public:
    enum ExpandDirection_t : Vok_UByte
    {
        EXPAND_HORIZONTAL = 0,
        EXPAND_VERTICAL = 1,
        EXPAND_ALL = 2
    };

    CGUIRect();
    CGUIRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2);
    CGUIRect(const CGUIPoint& kOriginPt, const float& vWidth, const float& vHeight);
    CGUIRect(const CGUIRect& rkOther) = default;
    CGUIRect& operator=(const CGUIRect& rkOther) = default;

    void Assign(const float& vX1, const float& vY1, const float& vX2, const float& vY2);
    void Assign(const CGUIPoint& kOriginPt, const float& vWidth, const float& vHeight);

    Vok_Value GetX1() const { return m_vX1; }
    Vok_Value GetY1() const { return m_vY1; }
    Vok_Value GetX2() const { return m_vX2; }
    Vok_Value GetY2() const { return m_vY2; }
    Vok_Value GetWidth() const { return m_vX2 - m_vX1; }
    Vok_Value GetHeight() const { return m_vY2 - m_vY1; }
    CGUIPoint GetTopLeft() const { return CGUIPoint(m_vX1, m_vY1); }
    CGUIPoint GetCenter() const;
    // A rectangle at (0, 0) of the same size.
    CGUIRect GetOriginRect() const;

    // The setters store one coordinate; the validity flag is not touched.
    void SetX1(const Vok_Value& vX1) { m_vX1 = vX1; }
    void SetY1(const Vok_Value& vY1) { m_vY1 = vY1; }
    void SetX2(const Vok_Value& vX2) { m_vX2 = vX2; }
    void SetY2(const Vok_Value& vY2) { m_vY2 = vY2; }
    void SetWidth(const Vok_Value& vWidth) { m_vX2 = m_vX1 + vWidth; }
    void SetHeight(const Vok_Value& vHeight) { m_vY2 = m_vY1 + vHeight; }

    Vok_Bool IsComprehensive() const { return m_bComprehensive; }
    // True also orders the corners when they are not.
    void SetComprehensive(const Vok_Bool& bComprehensive);

    Vok_Bool Overlaps(const CGUIRect& rkRect) const;
    CGUIRect& Union(const CGUIRect& rkRect);
    CGUIRect& InterSect(const CGUIRect& rkRect);

    Vok_Bool IsInside(const float& vX, const float& vY) const;
    Vok_Bool IsInside(const CGUIPoint& kPoint) const;
    Vok_Bool IsInside(const CGUIRect& rkRect) const;

    // Grows (v > 0) or shrinks (v < 0) the rectangle on both sides; shrinking
    // past empty makes it invalid.
    void Expand(Vok_Value vValue, ExpandDirection_t eDirection);

    void Move(const CGUIPoint& kOffset);
    void Move(float vDX, float vDY);
    void MoveTo(float vX, float vY);

    // Orders the corners of a valid rectangle and recomputes the flag.
    void Normalise();

    // Record: "ClassVersion" (1), "X", "Y", "Width", "Height".
    void ReadFromStream();
    void WriteToStream();

private:
    static constexpr Vok_Int RECT_CLASS_VERSION = 1;

    Vok_Bool m_bComprehensive;
    Vok_Value m_vX1;
    Vok_Value m_vY1;
    Vok_Value m_vX2;
    Vok_Value m_vY2;
};

#endif
