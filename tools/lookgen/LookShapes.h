// Outlines of the shapes the built-in images are made of, in pixel units.
#ifndef LOOKGEN_LOOKSHAPES_H
#define LOOKGEN_LOOKSHAPES_H

#include <vector>

#include "LookRaster.h"

namespace lookgen
{

// A rectangle from (x1, y1) to (x2, y2) with corners of radius r.
Outline RoundRect(float x1, float y1, float x2, float y2, float r);
// An ellipse around (cx, cy) with the radii rx and ry.
Outline Ellipse(float cx, float cy, float rx, float ry);
inline Outline Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }
// A bar of the given width from one point to another, with flat ends.
Outline Bar(Point kFrom, Point kTo, float vWidth);
// A line of the given width through the points, with round ends and joints.
std::vector<Outline> Stroke(const std::vector<Point>& rkPoints, float vWidth);

} // namespace lookgen

#endif
