// A float point.
#ifndef GUIPOINT_H
#define GUIPOINT_H

#include "Vok_Types.h"

class CGUIPoint
{
public:
    CGUIPoint() : m_vX(0.0f), m_vY(0.0f) {}
    CGUIPoint(const float& vX, const float& vY) : m_vX(vX), m_vY(vY) {}
    CGUIPoint(const CGUIPoint& rkOther) = default;
    CGUIPoint& operator=(const CGUIPoint& rkOther) = default;

    // Negates both coordinates of this point and returns it.
    CGUIPoint& operator-()
    {
        m_vX = -m_vX;
        m_vY = -m_vY;
        return *this;
    }

    Vok_Value m_vX;
    Vok_Value m_vY;
};

#endif
