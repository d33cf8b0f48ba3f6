// The graphics wrapper on the raster engine. It starts the raster library and
// the image loader, makes one raster screen per display layer over the
// environment's frame buffers and draws every operation of the GUI into its
// drawing target: the main screen, another layer's screen or the texture of a
// bitmap plane. Once per frame Refresh flips the screens' buffers, hands the
// new buffers to the environment and copies the picture just drawn into the
// new drawing buffer.
//
// Where the operations live:
//   GfxWrapGorv.cpp        set-up, screens, drawing target, blit settings,
//                          refresh and layer merge
//   GfxWrapGorv_Draw.cpp   colour, line width, clipping, lines and shapes
//   GfxWrapGorv_Image.cpp  image table, loading, image, memory and glyph blits,
//                          bitmap plane factory
#ifndef GFXWRAPGORV_H
#define GFXWRAPGORV_H

#include "Dakt.h"
#include "GfxWrap.h"
#include "Gorv_Bitmap.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Vok_TArray.h"

class CGfxEnv;
struct LayerConfiguration_t;
class Gorv_Primitive;

class CGfxWrapGorv : public CGfxWrap
{
public:
    // A surface header over foreign pixel memory, re-pointed before each use
    // and only ever the source of a blit.
    class CModifyableBitmap : public Gorv_Bitmap
    {
    public:
        CModifyableBitmap() : Gorv_Bitmap(0, 0, Gorv::BBT_ROM) {}
        // Points the header at uiWidth x uiHeight pixels of format uiType.
        void Set(Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT, void* pkData,
                 Vok_UInt uiPitch);

        void* Lock() override { return nullptr; }
        void Unlock(Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt) override {}
        void DrawLine(const Gorv_Vector2&, const Gorv_Vector2&, Gorv_Color, Vok_Flag, Vok_Value, Vok_Value) override
        {
        }
        void DrawPolygon(const Gorv_Coord2D*, Vok_UInt, Gorv_Color, Vok_Flag) override {}
        void Clear(Gorv_Color) override {}
        void FillRect(Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32, Vok_Flag) override {}
    };

    // One display layer's screen.
    struct ScreenConfig_t
    {
        Vok_UInt uiID;
        Vok_UInt uiScreenCount;
        Gorv_Screen* pkScreen;
    };

    // Makes the wrapper on the environment, which registers itself, and its
    // screens; false for a null environment or when a wrapper exists.
    static bool CreateInstance(CGfxEnv* pkGfxEnv);

    explicit CGfxWrapGorv(CGfxEnv* pkGfxEnv);
    ~CGfxWrapGorv() override;

    bool Init();
    bool DeInit();

    // Screens for every layer of the environment, once.
    virtual void CreateScreen();
    void CreateScreen(Vok_UInt uiIndex, Vok_UInt uiLayerID, Vok_UInt eBitmapFormat, Vok_UInt uiWidth,
                      Vok_UInt uiHeight, Vok_UInt ubBufferCount, void** pkBuffers);
    void SetDefault2DView();
    void DestroyScreen() override;

    Gorv_Screen* GetScreen() const;
    Gorv_Bitmap* GetRenderBitmap() const { return m_pkRenderBitmap; }
    void SetRenderBitmap(Gorv_Bitmap* pRenderBitmap);
    void SetTargetLayer(const unsigned int& uiLayerID) override;
    Vok_UInt GetNumberOfScreens() const { return m_uiNumberOfScreens; }
    const ScreenConfig_t* GetScreenConfig(Vok_UInt uiIndex) const;

    void SetSubpixelEnabled(bool bSubpixelEnabled) { m_bSubpixelEnabled = bSubpixelEnabled; }
    void SetBlitFlags(Vok_UInt uiFlags) { m_uiBlitFlags = uiFlags; }
    Vok_UInt GetBlitFlags() const { return m_uiBlitFlags; }
    void SetOptimizedBlit(const bool& bOptimizedBlit) override;
    void SetFilteredBlit(const bool& bFilteredBlit) override;

    // The raster format of a GUI pixel format; 0 where there is none.
    static Vok_UInt GetBitmapFormat(Vok_UInt ePixFormat);

    unsigned int GetVirtualScreenWidth() override;
    unsigned int GetVirtualScreenHeight() override;
    unsigned int GetPhysicalScreenWidth() override;
    unsigned int GetPhysicalScreenHeight() override;
    float SetLineWidth(const float& vWidth) override;
    void SetCliprect(const CGUIRect& NewClipRect) override;
    bool DrawToScreen() override;
    bool ImageExists(ImageResource_t eID) override;

    // The GUI pixel format of the screen.

    // True while the clip rectangle of the GUI is empty: nothing is drawn.
    bool IsClipEmpty() const { return m_bClipEmpty; }

    void MergeLayer(Vok_UInt uiScreenIndex);

    // The image of the ID, or null when there is none.
    virtual Dakt_Bitmap* GetImage(ImageResource_t eID);

    // The drawing slots of the base, public here for callers that hold this
    // wrapper.
    void Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void Ellipse(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                         const bool& bFilled) override;
    void Arc(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                     const float& vStartAngle, const float& vEndAngle, const float& vRotationAngle,
                     const bool& bFilled) override;
    void Ring(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                      const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
                      const float& vRotationAngle, const bool& bFilled) override;
    using CGfxWrap::Arc;
    using CGfxWrap::Ellipse;
    using CGfxWrap::FilledRect;
    using CGfxWrap::Line;
    using CGfxWrap::Rect;
    using CGfxWrap::Ring;

    bool Refresh(RefreshCall_t eRefreshCallType) override;

    // Draws uiSrcWidth x uiSrcHeight pixels of ARGB32 memory (0xAARRGGBB,
    // rows packed) like an image.
    virtual void BlitMemoryImpl(void* pkMemory, const unsigned int& uiSrcX, const unsigned int& uiSrcY,
                                const unsigned int& uiSrcWidth, const unsigned int& uiSrcHeight,
                                const float& vDestX, const float& vDestY, const float& vDestWidth,
                                const float& vDestHeight, const unsigned char& ubAlpha, const float& vAngle,
                                const float& vRotCenterX, const float& vRotCenterY);

    // Makes the main layer's screen, locked, the drawing target; throws when
    // the main layer has no screen.
    virtual void InitMainLayer();

protected:
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override;
    void LoadImgImpl(const Vok_String& kPath, const ImageResource_t& eID) override;
    void LoadImgImpl(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                             const unsigned int& eImageType, const ImageResource_t& eID) override;
    void UnloadImg(const ImageResource_t& eID) override;
    unsigned int GetImageSize(const ImageResource_t& eID) override;
    unsigned int GetImgWidthImpl(const ImageResource_t& eID) const override;
    unsigned int GetImgHeightImpl(const ImageResource_t& eID) const override;
    void BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiAbsSrcX,
                                const unsigned int& uiAbsSrcY, const unsigned int& uiSrcWidth,
                                const unsigned int& uiSrcHeight, const float& vAbsDestX, const float& vAbsDestY,
                                const float& vDestWidth, const float& vDestHeight, const unsigned char& ubAlpha,
                                const float& vAngle, const float& vRotCenterX, const float& vRotCenterY) override;
    void BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY) override;
    void SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                        const unsigned char& ubBlue, const unsigned char& ubAlpha) override;
    CGUIBitmapPlane* CreateGfxDependentBitmap(GUIBitmapPlaneID_t uiNewBitmapID,
                                                      const CGUIObject& rkParentObject, const float& vWidth,
                                                      const float& vHeight) override;

    // Draws an outline built for the foreground colour uiColor (a translucent
    // colour's channels scaled by the fade into COLOR1) and releases it.
    void DrawOutline(Gorv_Primitive* pkOutline, Vok_UInt uiColor, Vok_Flag ulFlags);

    // The blit an image record takes for the request (the image blit from its
    // choice of operation on).
    void BlitImage(const Dakt_Bitmap& rkImage, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiSrcWidth,
                   Vok_UInt uiSrcHeight, float vDestX, float vDestY, float vDestWidth, float vDestHeight,
                   Vok_UByte ubAlpha, float vAngle, float vRotCenterX, float vRotCenterY);
    // The table index of an image ID (wraps to a huge value below the table).
    static Vok_UInt ImageIndex(ImageResource_t eID);
    // The render states of the drawing target's screen, or null.
    Gorv_Screen* TargetScreen() const;

    Gorv* m_pkGORV;
    Gorv_Bitmap* m_pkRenderBitmap;
    ScreenConfig_t* m_pkScreens;
    Vok_UInt m_uiNumberOfScreens;
    Vok_Int m_iMainLayerIndex;
    bool m_bSubpixelEnabled;
    Vok_TArray<Dakt_Bitmap*> m_pImage;
    Vok_UInt m_uiBlitFlags;
    CModifyableBitmap* m_pkModifyableGlyphBitmap;
    bool m_bClipEmpty;
    // The buffers allocated for layers beyond the ones they name.
    Vok_TArray<void*> m_apkLayerBuffers;

private:
    // Fills the pointers a layer's screen reads beyond the two its
    // configuration names (up to the screen's limit).
    void AllocateLayerBuffers(const LayerConfiguration_t& rkLayer, Vok_UInt eBitmapFormat, void** ppkBuffers);

    CGfxWrapGorv(const CGfxWrapGorv&);
    CGfxWrapGorv& operator=(const CGfxWrapGorv&);
};

#endif
