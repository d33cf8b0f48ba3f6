// Curves become polygons of short straight edges: a quarter circle of radius r
// gets about 2 r edges, never fewer than 4, which keeps every edge well below a
// pixel long.
#include "LookShapes.h"

#include <algorithm>
#include <cmath>

namespace lookgen
{

namespace
{
const float cvPi = 3.14159265358979f;

int Steps(float vRadius, float vAngle)
{
    const int iQuarter = std::max(4, static_cast<int>(std::ceil(2.0f * vRadius)));
    return std::max(2, static_cast<int>(std::ceil(iQuarter * vAngle / (0.5f * cvPi))));
}

// Appends the arc around (cx, cy) from angle a0 to a1 (radians, y down).
void Arc(Outline& rkOut, float cx, float cy, float rx, float ry, float a0, float a1)
{
    const int iSteps = Steps(std::max(rx, ry), std::fabs(a1 - a0));
    for (int i = 0; i <= iSteps; ++i)
    {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(iSteps);
        rkOut.push_back(Point{cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}
} // namespace

Outline RoundRect(float x1, float y1, float x2, float y2, float r)
{
    r = std::max(0.0f, std::min(r, 0.5f * std::min(x2 - x1, y2 - y1)));
    Outline kOut;
    if (r <= 0.0f)
    {
        return Outline{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    }
    Arc(kOut, x2 - r, y1 + r, r, r, -0.5f * cvPi, 0.0f);
    Arc(kOut, x2 - r, y2 - r, r, r, 0.0f, 0.5f * cvPi);
    Arc(kOut, x1 + r, y2 - r, r, r, 0.5f * cvPi, cvPi);
    Arc(kOut, x1 + r, y1 + r, r, r, cvPi, 1.5f * cvPi);
    return kOut;
}

Outline Ellipse(float cx, float cy, float rx, float ry)
{
    Outline kOut;
    Arc(kOut, cx, cy, rx, ry, 0.0f, 2.0f * cvPi);
    kOut.pop_back();
    return kOut;
}

Outline Bar(Point kFrom, Point kTo, float vWidth)
{
    const float dx = kTo.x - kFrom.x;
    const float dy = kTo.y - kFrom.y;
    const float vLength = std::sqrt(dx * dx + dy * dy);
    if (vLength <= 0.0f)
    {
        return Outline();
    }
    const float nx = -dy / vLength * 0.5f * vWidth;
    const float ny = dx / vLength * 0.5f * vWidth;
    return Outline{{kFrom.x + nx, kFrom.y + ny}, {kTo.x + nx, kTo.y + ny}, {kTo.x - nx, kTo.y - ny},
                   {kFrom.x - nx, kFrom.y - ny}};
}

std::vector<Outline> Stroke(const std::vector<Point>& rkPoints, float vWidth)
{
    std::vector<Outline> akOut;
    for (size_t i = 0; i < rkPoints.size(); ++i)
    {
        akOut.push_back(Circle(rkPoints[i].x, rkPoints[i].y, 0.5f * vWidth));
        if (i + 1 < rkPoints.size())
        {
            akOut.push_back(Bar(rkPoints[i], rkPoints[i + 1], vWidth));
        }
    }
    return akOut;
}

} // namespace lookgen
