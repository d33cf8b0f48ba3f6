/*
 * Holds the geometry of a textured plane placed inside a parent GUI object: its size, an offset
 * from the centered position, angles, corner texture coordinates and a field of view. The base
 * drawing and pixel methods do nothing, succeed or only log, so derived planes do the rendering
 * and this class supplies the shared arithmetic. Corner UVs are stored scaled by the used fraction
 * of the texture and unscaled when read. The 2D position calls convert between an edge inside the
 * parent and the stored offset, and they place the plane at the depth where one unit spans one
 * virtual-screen pixel.
 */
#include "GUIBitmapPlane.h"

#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_String.h"

#include <cmath>

// Source tag that is passed to CGUITrace::Log together with the line number.
static const char* const kpcSource = "framework/Source/Core/GUIBitmapPlane";

const float CGUIBitmapPlane::ms_vNear = 1.0f;
const float CGUIBitmapPlane::ms_vFar = 32000.0f;

// Places of the corner coordinates in m_avUVValues.
enum UVIndex_t
{
    UV_TOPLEFT_U = 0,
    UV_TOPLEFT_V = 1,
    UV_BOTTOMLEFT_U = 2,
    UV_BOTTOMLEFT_V = 3,
    UV_BOTTOMRIGHT_U = 4,
    UV_BOTTOMRIGHT_V = 5,
    UV_TOPRIGHT_U = 6,
    UV_TOPRIGHT_V = 7,
    // The size the constructor gives m_avUVValues; the corners follow each other counter-clockwise
    // on screen: top-left, bottom-left, bottom-right, top-right.
    UV_COUNT = 8
};

// The parent's size at construction is kept as the initial reference size. A width or height of
// zero is only logged, not refused.
CGUIBitmapPlane::CGUIBitmapPlane(GUIBitmapPlaneID_t uiNewBitmapID, const CGUIObject& rkParentObject, float vWidth,
                                 float vHeight)
    : m_vGUIObjectInitWidth(rkParentObject.GetWidth()), m_vGUIObjectInitHeight(rkParentObject.GetHeight()),
      m_bAutoScale(true), m_avUVValues(), m_vTexUsedU(1.0f), m_vTexUsedV(1.0f), m_uiScreenWidth(0),
      m_uiScreenHeight(0), m_v2DPlaneDistance(0.0f), m_bYFlipped(false), m_uiID(uiNewBitmapID),
      m_rkParentObject(rkParentObject), m_vXPos(0.0f), m_vYPos(0.0f), m_vZPos(0.0f), m_vXAngle(0.0f),
      m_vYAngle(0.0f), m_vZAngle(0.0f), m_vWidth(vWidth), m_vHeight(vHeight), m_ubBPP(0),
      m_eFormat(CGUICommonEnums::IMAGE_FORMAT), m_bDepthTest(false), m_vFOV(50.0f)
{
    if ((vWidth == 0.0f) || (vHeight == 0.0f))
    {
        CGUITrace::Log("WARNING: ", "CGUIBitmapPlane: Width or Height == 0\n", "", "");
    }
    // All eight entries must exist before the setters below write to them by index.
    m_avUVValues.SetQuantity(UV_COUNT, false);
    for (unsigned int i = 0; i < m_avUVValues.GetQuantity(); ++i)
    {
        m_avUVValues[i] = 0.0f;
    }
    // The base setters: a derived plane is not built yet.
    CGUIBitmapPlane::SetTopLeftU(0.0f);
    // The defaults map the whole texture: top-left (0,0), bottom-left (0,1), bottom-right (1,1),
    // top-right (1,0), so V grows downward. Both used fractions start at 1, so the stored values
    // equal these.
    CGUIBitmapPlane::SetTopLeftV(0.0f);
    CGUIBitmapPlane::SetBottomLeftU(0.0f);
    CGUIBitmapPlane::SetBottomLeftV(1.0f);
    CGUIBitmapPlane::SetBottomRightU(1.0f);
    CGUIBitmapPlane::SetBottomRightV(1.0f);
    CGUIBitmapPlane::SetTopRightU(1.0f);
    CGUIBitmapPlane::SetTopRightV(0.0f);
}

CGUIBitmapPlane::~CGUIBitmapPlane()
{
}

// With bExpandCentered false, the left edge that GetXPos2D reports stays fixed. Example: parent
// width 200, width 100 changed to 60, offset 0 becomes -20, and GetXPos2D gives 50 both before (0
// + 50) and after (-20 + 70). With true, the offset is kept, so the plane grows or shrinks about
// its center. The parent's current width becomes the new reference.
void CGUIBitmapPlane::SetWidth(float vWidth, bool bExpandCentered)
{
    if (!bExpandCentered)
    {
        m_vXPos -= (m_vWidth - vWidth) * 0.5f;
    }
    m_vWidth = vWidth;
    m_vGUIObjectInitWidth = m_rkParentObject.GetWidth();
}

// Same rule on the vertical axis: with bExpandCentered false, GetYPos2D keeps its value.
void CGUIBitmapPlane::SetHeight(float vHeight, bool bExpandCentered)
{
    if (!bExpandCentered)
    {
        m_vYPos -= (m_vHeight - vHeight) * 0.5f;
    }
    m_vHeight = vHeight;
    m_vGUIObjectInitHeight = m_rkParentObject.GetHeight();
}

// The base plane cannot draw, so it reports an error and returns false.
bool CGUIBitmapPlane::DoDraw()
{
    CGUITrace::Log("ERROR: ",
                   "DoDraw of an CGUIBaseBitmap has been called! This may happen, if the used GfxWrapper does not "
                   "support render2Bitmap\n",
                   kpcSource, Vok_String(__LINE__));
    return false;
}

void CGUIBitmapPlane::GetData(Vok_TArray<unsigned char>* /*pkData*/)
{
}

void CGUIBitmapPlane::Clear(unsigned char /*ubRed*/, unsigned char /*ubGreen*/, unsigned char /*ubBlue*/,
                            unsigned char /*ubAlpha*/)
{
}

void CGUIBitmapPlane::SetAlphaValues(unsigned char /*ubTopLeft*/, unsigned char /*ubBottomLeft*/,
                                     unsigned char /*ubBottomRight*/, unsigned char /*ubTopRight*/)
{
}

// Stores the value scaled by the used fraction: with vUsed 0.5, setting 1.0 stores 0.5.
void CGUIBitmapPlane::SetUV(unsigned int uiIndex, float vValue, float vUsed)
{
    m_avUVValues[uiIndex] = vValue * vUsed;
}

// Undoes the scaling of SetUV, so a stored 0.5 with vUsed 0.5 reads back as 1.0. A used fraction
// of zero reads as 0 rather than dividing by zero.
float CGUIBitmapPlane::GetUV(unsigned int uiIndex, float vUsed) const
{
    if (vUsed == 0.0f)
    {
        return 0.0f;
    }
    return m_avUVValues[uiIndex] / vUsed;
}

// Each corner accessor pairs a U place with m_vTexUsedU, or a V place with m_vTexUsedV.
void CGUIBitmapPlane::SetTopLeftU(float vU)
{
    SetUV(UV_TOPLEFT_U, vU, m_vTexUsedU);
}

float CGUIBitmapPlane::GetTopLeftU() const
{
    return GetUV(UV_TOPLEFT_U, m_vTexUsedU);
}

void CGUIBitmapPlane::SetTopLeftV(float vV)
{
    SetUV(UV_TOPLEFT_V, vV, m_vTexUsedV);
}

float CGUIBitmapPlane::GetTopLeftV() const
{
    return GetUV(UV_TOPLEFT_V, m_vTexUsedV);
}

void CGUIBitmapPlane::SetBottomLeftU(float vU)
{
    SetUV(UV_BOTTOMLEFT_U, vU, m_vTexUsedU);
}

float CGUIBitmapPlane::GetBottomLeftU() const
{
    return GetUV(UV_BOTTOMLEFT_U, m_vTexUsedU);
}

void CGUIBitmapPlane::SetBottomLeftV(float vV)
{
    SetUV(UV_BOTTOMLEFT_V, vV, m_vTexUsedV);
}

float CGUIBitmapPlane::GetBottomLeftV() const
{
    return GetUV(UV_BOTTOMLEFT_V, m_vTexUsedV);
}

void CGUIBitmapPlane::SetBottomRightU(float vU)
{
    SetUV(UV_BOTTOMRIGHT_U, vU, m_vTexUsedU);
}

float CGUIBitmapPlane::GetBottomRightU() const
{
    return GetUV(UV_BOTTOMRIGHT_U, m_vTexUsedU);
}

void CGUIBitmapPlane::SetBottomRightV(float vV)
{
    SetUV(UV_BOTTOMRIGHT_V, vV, m_vTexUsedV);
}

float CGUIBitmapPlane::GetBottomRightV() const
{
    return GetUV(UV_BOTTOMRIGHT_V, m_vTexUsedV);
}

void CGUIBitmapPlane::SetTopRightU(float vU)
{
    SetUV(UV_TOPRIGHT_U, vU, m_vTexUsedU);
}

float CGUIBitmapPlane::GetTopRightU() const
{
    return GetUV(UV_TOPRIGHT_U, m_vTexUsedU);
}

void CGUIBitmapPlane::SetTopRightV(float vV)
{
    SetUV(UV_TOPRIGHT_V, vV, m_vTexUsedV);
}

float CGUIBitmapPlane::GetTopRightV() const
{
    return GetUV(UV_TOPRIGHT_V, m_vTexUsedV);
}

// Returns the camera distance at which the virtual screen's width exactly fills the horizontal
// field of view, so one unit at that depth is one pixel: d = (W/2) / tan(FOV/2). With W 800 and
// FOV 90, tan 45° is 1 and d is 400; with the default FOV of 50, d is about 858. The result is
// cached and recomputed only when the virtual screen size differs from the one last seen.
float CGUIBitmapPlane::Get2DPlaneDistance()
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    const unsigned int uiScreenWidth = rkGfxWrap.GetVirtualScreenWidth();
    const unsigned int uiScreenHeight = rkGfxWrap.GetVirtualScreenHeight();
    if ((uiScreenWidth == m_uiScreenWidth) && (uiScreenHeight == m_uiScreenHeight))
    {
        return m_v2DPlaneDistance;
    }
    m_uiScreenWidth = uiScreenWidth;
    m_uiScreenHeight = uiScreenHeight;
    float vHalfAngle = m_vFOV * 0.5f;
    // A zero half angle would make the tangent zero, so 1 degree is used instead.
    if (vHalfAngle == 0.0f)
    {
        vHalfAngle = 1.0f;
    }
    const float vPi = 3.14159265358979f;
    m_v2DPlaneDistance =
        (static_cast<float>(uiScreenWidth) * 0.5f) * (1.0f / std::tan(vHalfAngle * vPi / 180.0f));
    return m_v2DPlaneDistance;
}

// Converts a left edge inside the parent to an offset from the horizontally centered position.
// Example: parent width 200, plane width 60 and vXPos 70 give an offset of 0. Z is set to the 2D
// plane distance so that the plane draws at pixel scale.
void CGUIBitmapPlane::SetXPos2D(float vXPos)
{
    m_vXPos = vXPos - (m_rkParentObject.GetWidth() - m_vWidth) * 0.5f;
    m_vZPos = Get2DPlaneDistance();
}

void CGUIBitmapPlane::SetYPos2D(float vYPos)
{
    m_vYPos = vYPos - (m_rkParentObject.GetHeight() - m_vHeight) * 0.5f;
    m_vZPos = Get2DPlaneDistance();
}

void CGUIBitmapPlane::SetPos2D(float vXPos, float vYPos)
{
    SetXPos2D(vXPos);
    SetYPos2D(vYPos);
}

// The inverse of SetXPos2D, using the parent's current width.
float CGUIBitmapPlane::GetXPos2D() const
{
    return m_vXPos + (m_rkParentObject.GetWidth() - m_vWidth) * 0.5f;
}

float CGUIBitmapPlane::GetYPos2D() const
{
    return m_vYPos + (m_rkParentObject.GetHeight() - m_vHeight) * 0.5f;
}

void CGUIBitmapPlane::ResetRotation()
{
    m_vXAngle = 0.0f;
    m_vYAngle = 0.0f;
    m_vZAngle = 0.0f;
}

bool CGUIBitmapPlane::FinishDrawToBitmap()
{
    return true;
}

bool CGUIBitmapPlane::DrawToBitmap()
{
    return true;
}

bool CGUIBitmapPlane::DrawToScreen()
{
    return true;
}

// Horizontal offset of the parent's center from the center of the virtual screen. Example: a
// parent at 100 with width 200 on an 800-wide screen gives 200 - 400 = -200.
float CGUIBitmapPlane::GetCenterOfProjectionAbsX() const
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    return m_rkParentObject.GetAbsXPos() + m_rkParentObject.GetWidth() * 0.5f -
           static_cast<float>(rkGfxWrap.GetVirtualScreenWidth()) * 0.5f;
}

float CGUIBitmapPlane::GetCenterOfProjectionAbsY() const
{
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    return m_rkParentObject.GetAbsYPos() + m_rkParentObject.GetHeight() * 0.5f -
           static_cast<float>(rkGfxWrap.GetVirtualScreenHeight()) * 0.5f;
}
