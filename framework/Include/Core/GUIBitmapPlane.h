// An off-screen drawing target that belongs to one GUI object. The base keeps
// the plane's geometry, its texture coordinates and the projection parameters;
// it holds no pixels. A graphics wrapper that can draw into planes derives its
// own plane from it; the base is what a wrapper without that ability makes.
#ifndef GUIBITMAPPLANE_H
#define GUIBITMAPPLANE_H

#include "GUICommonEnums.h"
#include "Vok_TArray.h"
#include "Vok_Types.h"

class CGUIObject;
class CGfxWrap;

// A plane's ID is its index in the graphics wrapper's plane table plus 1; 0
// means no plane.
typedef unsigned int GUIBitmapPlaneID_t;

class CGUIBitmapPlane
{
    friend class CGfxWrap;

public:
    // Resizing keeps the left (top) edge in place, or the centre when
    // bExpandCentered.
    virtual void SetWidth(float vWidth, bool bExpandCentered);
    virtual void SetHeight(float vHeight, bool bExpandCentered);
    // Draws the plane onto the current drawing target; the base cannot and
    // logs an ERROR.
    virtual bool DoDraw();
    virtual void GetData(Vok_TArray<unsigned char>* pkData);
    virtual void Clear(unsigned char ubRed, unsigned char ubGreen, unsigned char ubBlue, unsigned char ubAlpha);
    virtual void SetAlphaValues(unsigned char ubTopLeft, unsigned char ubBottomLeft, unsigned char ubBottomRight,
                                unsigned char ubTopRight);

    // Corner texture coordinates. A setter stores the value times the used
    // fraction of the texture; a getter divides by it (0 when it is 0).
    virtual void SetTopLeftU(float vU);
    virtual float GetTopLeftU() const;
    virtual void SetTopLeftV(float vV);
    virtual float GetTopLeftV() const;
    virtual void SetBottomLeftU(float vU);
    virtual float GetBottomLeftU() const;
    virtual void SetBottomLeftV(float vV);
    virtual float GetBottomLeftV() const;
    virtual void SetBottomRightU(float vU);
    virtual float GetBottomRightU() const;
    virtual void SetBottomRightV(float vV);
    virtual float GetBottomRightV() const;
    virtual void SetTopRightU(float vU);
    virtual float GetTopRightU() const;
    virtual void SetTopRightV(float vV);
    virtual float GetTopRightV() const;

    // Distance from the eye at which the plane appears at its own size.
    virtual float Get2DPlaneDistance();

    // 2-D placement: the plane's left (top) edge relative to the parent's left
    // (top) edge, at 1:1 scale.
    void SetXPos2D(float vXPos);
    void SetYPos2D(float vYPos);
    void SetPos2D(float vXPos, float vYPos);
    float GetXPos2D() const;
    float GetYPos2D() const;

    void ResetRotation();
    void SetPos3D(float vXPos, float vYPos, float vZPos)
    {
        m_vXPos = vXPos;
        m_vYPos = vYPos;
        m_vZPos = vZPos;
    }
    void SetXPos3D(float vXPos) { m_vXPos = vXPos; }
    void SetYPos3D(float vYPos) { m_vYPos = vYPos; }
    void SetZPos3D(float vZPos) { m_vZPos = vZPos; }
    float GetXPos() const { return m_vXPos; }
    float GetYPos() const { return m_vYPos; }
    float GetZPos() const { return m_vZPos; }
    void RotateX(float vAngle) { m_vXAngle = vAngle; }
    void RotateY(float vAngle) { m_vYAngle = vAngle; }
    void RotateZ(float vAngle) { m_vZAngle = vAngle; }
    float GetXAngle() const { return m_vXAngle; }
    float GetYAngle() const { return m_vYAngle; }
    float GetZAngle() const { return m_vZAngle; }
    GUIBitmapPlaneID_t GetID() const { return m_uiID; }
    float GetWidth() const { return m_vWidth; }
    float GetHeight() const { return m_vHeight; }
    void SetBytesPerPixel(Vok_UByte ubBPP) { m_ubBPP = ubBPP; }
    Vok_UByte GetBytesPerPixel() const { return m_ubBPP; }
    void SetFormat(CGUICommonEnums::ImageType_t eFormat) { m_eFormat = eFormat; }
    CGUICommonEnums::ImageType_t GetFormat() const { return m_eFormat; }
    void SetAutoScale(bool bAutoScale) { m_bAutoScale = bAutoScale; }
    const CGUIObject& GetParentGUIObject() const { return m_rkParentObject; }
    void EnableDepthTest() { m_bDepthTest = true; }
    void DisableDepthTest() { m_bDepthTest = false; }
    bool IsDepthTestEnabled() const { return m_bDepthTest; }
    float GetFOV() const { return m_vFOV; }
    void SetFOV(float vFOV) { m_vFOV = vFOV; }
    bool IsYFlipped() const { return m_bYFlipped; }
    void SetTopLeftUV(float vU, float vV)
    {
        SetTopLeftU(vU);
        SetTopLeftV(vV);
    }
    void SetBottomLeftUV(float vU, float vV)
    {
        SetBottomLeftU(vU);
        SetBottomLeftV(vV);
    }
    void SetBottomRightUV(float vU, float vV)
    {
        SetBottomRightU(vU);
        SetBottomRightV(vV);
    }
    void SetTopRightUV(float vU, float vV)
    {
        SetTopRightU(vU);
        SetTopRightV(vV);
    }

    static const float ms_vNear;
    static const float ms_vFar;

protected:
    CGUIBitmapPlane(GUIBitmapPlaneID_t uiNewBitmapID, const CGUIObject& rkParentObject, float vWidth, float vHeight);
    virtual ~CGUIBitmapPlane();

    // Drawing-target switches, called only by the graphics wrapper.
    virtual bool FinishDrawToBitmap();
    virtual bool DrawToBitmap();
    virtual bool DrawToScreen();

    // How far the parent's centre lies right of (below) the screen's centre.
    float GetCenterOfProjectionAbsX() const;
    float GetCenterOfProjectionAbsY() const;

    float m_vGUIObjectInitWidth;
    float m_vGUIObjectInitHeight;
    bool m_bAutoScale;
    Vok_TArray<float> m_avUVValues;
    float m_vTexUsedU;
    float m_vTexUsedV;
    unsigned int m_uiScreenWidth;
    unsigned int m_uiScreenHeight;
    float m_v2DPlaneDistance;
    bool m_bYFlipped;
    GUIBitmapPlaneID_t m_uiID;
    const CGUIObject& m_rkParentObject;
    float m_vXPos;
    float m_vYPos;
    float m_vZPos;
    float m_vXAngle;
    float m_vYAngle;
    float m_vZAngle;
    float m_vWidth;
    float m_vHeight;
    Vok_UByte m_ubBPP;
    CGUICommonEnums::ImageType_t m_eFormat;
    bool m_bDepthTest;
    float m_vFOV;

private:
    CGUIBitmapPlane(const CGUIBitmapPlane&);
    CGUIBitmapPlane& operator=(const CGUIBitmapPlane&);

    void SetUV(unsigned int uiIndex, float vValue, float vUsed);
    float GetUV(unsigned int uiIndex, float vUsed) const;
};

#endif
