// Polygon tools over vertex arrays: the turning sense of a polygon and the
// one-unit outward extrusion of the extrude flag of the polygon entries.
#ifndef GORV_POLYTOOL_H
#define GORV_POLYTOOL_H

#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"
#include "Vok_Types.h"

// True when the polygon turns clockwise in the engine's sense (the sum of
// x(i) * (y(i+1) - y(i-1)) over integer-truncated coordinates is negative);
// false for fewer than three vertices.
bool Gorv_Orientation2D_Polygon(Vok_UInt uiCount, const Gorv_Vector2* akVertices);
bool Gorv_Orientation2D_Polygon(Vok_UInt uiCount, const Gorv_Vector3* akVertices);

// Moves every vertex (x and y of uiNb records uiPitch bytes apart) one unit
// outward along the bisector of its edge normals; the hint bits 0x100 (CW)
// and 0x200 (CCW) of ulFlags give the orientation, else it is computed.
void Gorv_Extrude_Polygon(void* pubValue, Vok_UInt uiPitch, Vok_UInt uiNb, Vok_Flag ulFlags);

#endif
