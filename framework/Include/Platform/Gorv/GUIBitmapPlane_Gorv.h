// A bitmap plane on the raster engine: the plane's pixels are a one-level
// power-of-two texture in the screen's format, its geometry a four-vertex
// quad around the plane's centre. An unscaled, unturned plane goes onto the
// drawing target as a blit; any other is drawn as a texture-mapped quad in a
// perspective view.
#ifndef GUIBITMAPPLANE_GORV_H
#define GUIBITMAPPLANE_GORV_H

#include "GUIBitmapPlane.h"
#include "Gorv_Vector3.h"
#include "Vok_Types.h"

class Gorv_Texture;
class Gorv_Primitive;
class CGfxWrapGorv;

class CGUIBitmapPlane_Gorv : public CGUIBitmapPlane
{
public:
    CGUIBitmapPlane_Gorv(GUIBitmapPlaneID_t uiNewBitmapID, const CGUIObject& rkParentObject, float vWidth,
                         float vHeight);

    void SetWidth(float vWidth, bool bExpandCentered) override;
    void SetHeight(float vHeight, bool bExpandCentered) override;
    bool DoDraw() override;
    // Copies the plane's rows (as far as the texture and the array reach).
    void GetData(Vok_TArray<unsigned char>* pkData) override;
    void Clear(unsigned char ubRed, unsigned char ubGreen, unsigned char ubBlue, unsigned char ubAlpha) override;
    // Only the first value is used: the opacity of the whole plane.
    void SetAlphaValues(unsigned char ubTopLeft, unsigned char ubBottomLeft, unsigned char ubBottomRight,
                                unsigned char ubTopRight) override;
    void SetTopLeftU(float vU) override;
    void SetTopLeftV(float vV) override;
    void SetBottomLeftU(float vU) override;
    void SetBottomLeftV(float vV) override;
    void SetBottomRightU(float vU) override;
    void SetBottomRightV(float vV) override;
    void SetTopRightU(float vU) override;
    void SetTopRightV(float vV) override;

    // Takes ownership of the texture (a previous one is deleted).
    void SetTexture(Gorv_Texture* pNewTexture);

    Gorv_Texture* GetTexture() const { return m_pkTexture; }
    Gorv_Primitive* GetPrimitive() const { return m_pkPrimitive; }
    const Gorv_Vector3& GetTexStart() const { return m_v3TexStart; }
    const Gorv_Vector3& GetTexU() const { return m_v3U; }
    const Gorv_Vector3& GetTexV() const { return m_v3V; }
    float GetTexUsedU() const { return m_vTexUsedU; }
    float GetTexUsedV() const { return m_vTexUsedV; }
    Vok_UByte GetAlpha() const { return m_ubAlpha; }

protected:
    ~CGUIBitmapPlane_Gorv() override;
    bool FinishDrawToBitmap() override;
    bool DrawToBitmap() override;

    void CreateTexture();
    void UpdateVertices();
    void UpdateUVValues();

    Gorv_Texture* m_pkTexture;
    Gorv_Primitive* m_pkPrimitive;
    Gorv_Vector3 m_v3TexStart;
    Gorv_Vector3 m_v3U;
    Gorv_Vector3 m_v3V;
    Vok_UByte m_ubAlpha;

private:
    // The graphics wrapper on the raster engine, or null when another is
    // registered.
    static CGfxWrapGorv* Wrapper();
};

#endif
