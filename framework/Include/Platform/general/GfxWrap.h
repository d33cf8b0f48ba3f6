// The one drawing interface of the framework. Controls draw only through its
// public operations, which add the rendering offset and the current opacity
// before the implementation's protected drawing slots see them. Every change of
// the picture is reported as an invalidated rectangle; the wrapper keeps them
// as a list of non-overlapping rectangles, and once per main-loop pass
// RedrawGUI has the object tree draw itself into each of them and has the
// picture shown. The wrapper also keeps the image-table size, the lock around
// image loading and the table of bitmap planes.
#ifndef GFXWRAP_H
#define GFXWRAP_H

#include "GUIBitmapPlane.h"
#include "GUICommonEnums.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "GUIRect.h"
#include "GUIText.h"
#include "Vok_Semaphore.h"
#include "Vok_String.h"
#include "Vok_TArray.h"
#include "Vok_TList_doubleLinked.h"

class CGfxEnv;
class CGUIImageData;
class CGUIObject;
class CGUINinePatch;

class CGfxWrap
{
    friend class CGUI;
    friend class CGUIObject;
    friend class CGUIResourceManager;
    friend class CFntWrapFreeType;

public:
    // What Refresh is told about the rectangle just drawn.
    enum RefreshCall_t : Vok_UByte
    {
        SINGLE_REFRESH = 0,
        FIRST_REFRESH_OF_FRAME = 1,
        INTERMEDIATE_REFRESH = 2,
        LAST_REFRESH_OF_FRAME = 3,
        FORCED_REFRESH = 4
    };

    // Has the component manager delete the wrapper.
    static void DeleteInstance();

    virtual unsigned int GetVirtualScreenWidth() = 0;
    virtual unsigned int GetVirtualScreenHeight() = 0;
    // Forwarded to the environment when one is set.
    virtual void SetScreenSize(const unsigned int& uiWidth, const unsigned int& uiHeight);
    virtual unsigned int GetPhysicalScreenWidth() = 0;
    virtual unsigned int GetPhysicalScreenHeight() = 0;
    // The screen's pixel format; its top byte is the bytes per pixel.
    CGUICommonEnums::ImageType_t GetScreenFormat() const { return m_eScreenFormat; }
    virtual unsigned int GetScreenVerticalPPI() const;
    virtual unsigned int GetScreenHorizontalPPI() const;
    virtual void StoreWrapperState();
    virtual void RestoreWrapperState();
    // Stores the width and returns the previous one.
    virtual float SetLineWidth(const float& vWidth);
    // The redraw cycle, once per main-loop pass.
    virtual void RedrawGUI();
    // The clip rectangle becomes the argument intersected with the rectangle
    // being drawn. Overrides call this body first.
    virtual void SetCliprect(const CGUIRect& NewClipRect) = 0;
    virtual void ResetCliprect();
    virtual void GetCliprect(CGUIRect& rkClipRect) const;
    // Called once per invalidated rectangle before the tree is drawn into it.
    virtual void ClearInvalidRect();
    // Splits the image into up to nine part blits: corners unscaled, edges
    // stretched along one axis, the centre along both.
    virtual void BlitImgNinePatch(const ImageResource_t& eID, const CGUIRect& kAbsRect, unsigned int uiTopBorder,
                                  unsigned int uiBottomBorder, unsigned int uiLeftBorder, unsigned int uiRightBorder,
                                  const unsigned char& ubAlpha);
    // Redirects drawing to a bitmap plane (0: the screen).
    virtual bool DrawToBitmap(GUIBitmapPlaneID_t eBitmapPlaneID);
    virtual bool DrawToScreen();
    // A copy of a plane's pixels, owned by the caller.
    virtual Vok_TArray<unsigned char>* GetBitmapPlaneData(GUIBitmapPlaneID_t eBitmapPlaneID);
    virtual void SetTargetLayer(const unsigned int& uiLayerID);
    virtual void SetRenderingOffset(const float& vOffsetX, const float& vOffsetY);
    // Makes a plane in the first free slot and returns its ID.
    virtual GUIBitmapPlaneID_t CreateBitmapPlane(const CGUIObject& rkParentObject, const float& vWidth,
                                                 const float& vHeight);
    virtual bool SupportCompressedFonts() const;
    // Gives the image data its own copy of the glyph's width x height bytes.
    virtual void LoadGlyphData(CGUIImageData* pkImageData, const unsigned int& uiGlyphWidth,
                               const unsigned int& uiGlyphHeight, unsigned char* pkGlyphBitmap);
    virtual void UnloadGlyphData(CGUIImageData* pkImageData);
    virtual unsigned int GetNOFImages();
    // True when the ID is legal and an image is loaded for it.
    virtual bool ImageExists(ImageResource_t eID) = 0;
    virtual void SetOptimizedBlit(const bool& bOptimizedBlit);
    virtual void SetFilteredBlit(const bool& bFilteredBlit);
    virtual void SetWindowCaption(const Vok_String& kCaption);
    virtual unsigned char* GetWorkingMemory(const unsigned int& uiSize);
    virtual void ReleaseWorkingMemory(unsigned char* pkMemory);
    virtual void SyncWorkingMemory();
    virtual void ResetWorkingMemory();
    virtual ~CGfxWrap();

    // Primitives: the protected slot with the rectangle's corners plus the
    // rendering offset.
    void Line(const CGUIRect& kAbsRect);
    void Rect(const CGUIRect& kAbsRect);
    void FilledRect(const CGUIRect& kAbsRect);
    void Ellipse(const CGUIRect& kAbsRect, const bool& bFilled);
    void Arc(const CGUIRect& kAbsRect, const float& vStartAngle, const float& vEndAngle,
             const float& vRotationAngle, const bool& bFilled);
    void Ring(const CGUIRect& kAbsRect, const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
              const float& vRotationAngle, const bool& bFilled);

    // Image blits.
    void BlitImg(const ImageResource_t& eID, const float& vAbsDestX, const float& vAbsDestY);
    void BlitImgExt(const ImageResource_t& eID, const float& vAbsDestX, const float& vAbsDestY, const float& vWidth,
                    const float& vHeight, const bool& bStretch = true, const unsigned char& ubAlpha = 255);
    void BlitImgExt(const ImageResource_t& eID, const CGUIRect& kAbsRect, const bool& bStretch = true,
                    const unsigned char& ubAlpha = 255);
    void BlitImgExt(const ImageResource_t& eID, const unsigned int& uiAbsSrcX, const unsigned int& uiAbsSrcY,
                    const unsigned int& uiSrcWidth, const unsigned int& uiSrcHeight, const float& vAbsDestX,
                    const float& vAbsDestY, const float& vDestWidth, const float& vDestHeight,
                    const unsigned char& ubAlpha = 255, const float& vAngle = 0.0f, const float& vRotCenterX = 0.5f,
                    const float& vRotCenterY = 0.5f);
    void BlitImgNinePatch(const ImageResource_t& eID, const CGUIRect& kAbsRect, const CGUINinePatch& kNinePatch,
                          const unsigned char& ubAlpha = 255);
    unsigned int GetImgWidth(const ImageResource_t& eID) const;
    unsigned int GetImgHeight(const ImageResource_t& eID) const;

    // Text: drawn at the position plus the rendering offset; the other text
    // operations are forwarded unchanged to the font wrapper.
    void Text(const float& vAbsX1, const float& vAbsY1, const Vok_String* lpString);
    void SetFont(const FontResource_t& eFontID);
    void SetFontSpacing(const float& fSpacing);
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight);
    void FittingNumChars(const Vok_String* pkText, float vWidthMax, unsigned int& uiNumChars,
                         const bool& bStartAtEnd);
    Vok_Int GetAscender() const;
    Vok_Int GetDescender() const;
    Vok_Int GetInternalLeading() const;
    float GetTextXPosAdjustment(CGUIText::HorAligned_t eAlignment);
    float GetTextYPosAdjustment(CGUIText::VerAligned_t eAlignment);
    bool SetNOFFonts(unsigned int uiNOFFonts);
    unsigned int GetNOFFonts();
    void LoadFont(const FontResource_t& eFontID);
    void UnloadFont(const FontResource_t& eFontID);

    // Invalidation.
    void InvalidateRect(const CGUIRect& kInvalidRect);
    const CGUIRect& GetInvalidatedRect() const { return m_kInvalidatedRect; }
    // The rectangles waiting for the next redraw, pairwise non-overlapping.
    const Vok_TListDoubleLinked<CGUIRect>& GetInvalidatedRectList() const { return m_kInvalidatedRectList; }

    // Colour and opacity.
    void SetForegroundColor(const unsigned char& ubRed, const unsigned char& ubGreen, const unsigned char& ubBlue,
                            const unsigned char& ubAlpha = 255);
    void SetForegroundColor(const unsigned int& uiColor);
    unsigned int GetForegroundColor() const { return m_uiColor; }
    void SetGlobalAlpha(const unsigned char& ubAlpha);
    unsigned char GetGlobalAlpha() const { return m_ubAlpha; }
    unsigned char ApplyGlobalAlpha(unsigned char ubAlpha) const;
    void UpdateGlobalAlpha(const unsigned char& ubAlpha);
    void GetRenderingOffset(float& vOffsetX, float& vOffsetY) const;

    // Bitmap planes.
    void DeleteBitmapPlane(GUIBitmapPlaneID_t eBitmapPlaneID);
    void DeleteBitmapPlanes(const CGUIObject* pkParentObject);
    CGUIBitmapPlane& GetBitmapPlane(GUIBitmapPlaneID_t eBitmapPlaneID);

    // The plane drawn into now, 0 for the screen.
    GUIBitmapPlaneID_t GetUsedRenderBitmapID() const { return m_uiUsedRenderBitmapID; }

    void ForceRefresh() { m_bForceRefresh = true; }
    void SetDoubleBufferingEnforcesFlipping(bool bFlipping) { m_bDoubleBufferingEnforcesFlipping = bFlipping; }
    bool GetDoubleBufferingEnforcesFlipping() const { return m_bDoubleBufferingEnforcesFlipping; }
    void EnableDebugOutput() { m_bDebugOutput = true; }
    void DisableDebugOutput() { m_bDebugOutput = false; }
    Vok_String GetWrapperName() const { return m_kWrapperName; }
    void SetGfxEnv(CGfxEnv* pkGfxEnv) { m_pkGfxEnv = pkGfxEnv; }

protected:
    // Registers the wrapper with the component manager.
    CGfxWrap();

    // Drawing slots of the implementation; coordinates include the rendering
    // offset.
    virtual void Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2) = 0;
    virtual void Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) = 0;
    virtual void FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) = 0;
    virtual void Ellipse(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                         const bool& bFilled) = 0;
    virtual void Arc(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                     const float& vStartAngle, const float& vEndAngle, const float& vRotationAngle,
                     const bool& bFilled) = 0;
    virtual void Ring(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                      const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
                      const float& vRotationAngle, const bool& bFilled) = 0;
    // Shows what was drawn; once per drawn rectangle with its kind.
    virtual bool Refresh(RefreshCall_t eRefreshCallType) = 0;
    // Has the GUI root draw the tree clipped to the rectangle.
    virtual void StartHandleDraw(const CGUIRect& crkClipRect);
    virtual void StartRedrawGUI();
    virtual void EndRedrawGUI();
    virtual void DestroyScreen();
    virtual bool SetNOFImagesImpl(unsigned int uiNOFImages);
    virtual void LoadImgImpl(const Vok_String& kPath, const ImageResource_t& eID) = 0;
    virtual void LoadImgImpl(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                             const unsigned int& eImageType, const ImageResource_t& eID) = 0;
    virtual void RefreshImage(const ImageResource_t& eID, void* pkMemory);
    virtual void UnloadImg(const ImageResource_t& eID);
    virtual unsigned int GetImageSize(const ImageResource_t& eID) = 0;
    virtual unsigned int GetImgWidthImpl(const ImageResource_t& eID) const = 0;
    virtual unsigned int GetImgHeightImpl(const ImageResource_t& eID) const = 0;
    virtual void BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiAbsSrcX,
                                const unsigned int& uiAbsSrcY, const unsigned int& uiSrcWidth,
                                const unsigned int& uiSrcHeight, const float& vAbsDestX, const float& vAbsDestY,
                                const float& vDestWidth, const float& vDestHeight, const unsigned char& ubAlpha,
                                const float& vAngle, const float& vRotCenterX, const float& vRotCenterY) = 0;
    // Draws raw image data at the position; ALPHA_8 data (glyphs) as coverage
    // in the foreground colour with the colour's alpha.
    virtual void BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY) = 0;
    virtual void SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                        const unsigned char& ubBlue, const unsigned char& ubAlpha) = 0;
    virtual CGUIBitmapPlane* CreateGfxDependentBitmap(GUIBitmapPlaneID_t uiNewBitmapID,
                                                      const CGUIObject& rkParentObject, const float& vWidth,
                                                      const float& vHeight);
    virtual bool FinishDrawToBitmap();

    // Image loading for the resource manager, under the wrapper's lock; an
    // image already loaded is left as it is.
    void LoadImg(const Vok_String& kPath, const ImageResource_t& eID);
    void LoadImg(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                 const unsigned int& eImageType, const ImageResource_t& eID);
    bool SetNOFImages(unsigned int uiNOFImages);

    void SetInvalidatedRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2);
    void ResetInvalidatedRect();
    // True when the ID indexes the image table.
    bool IsLegalImageID(const ImageResource_t& eID) const;

    // Deletes every bitmap plane and the dummy plane; called by the GUI root
    // at shutdown.
    void DeInit();

    unsigned int m_uiScreenWidth;
    unsigned int m_uiScreenHeight;
    Vok_TListDoubleLinked<CGUIRect> m_kInvalidatedRectList;
    Vok_TListDoubleLinked<CGUIRect> m_kLastFrameInvalidatedRectList;
    bool m_bDoubleBufferingEnforcesFlipping;
    CGUIRect m_kInvalidatedRect;
    CGUIRect m_kClippingRect;
    float m_vLineWidth;
    CGfxEnv* m_pkGfxEnv;
    unsigned int m_uiNOFImages;
    unsigned int m_uiColor;
    Vok_UByte m_ubAlpha;
    float m_vGlobalAlphaFactor;
    bool m_bInvalidationInLastFrame;
    Vok_Semaphore m_kGfxWrapSemaphore;
    float m_vRenderingOffsetX;
    float m_vRenderingOffsetY;
    Vok_String m_kWrapperName;
    bool m_bOptimizedBlit;
    bool m_bFilteredBlit;
    bool m_bForceRefresh;
    CGUICommonEnums::ImageType_t m_eScreenFormat;
    CGUIBitmapPlane* m_pkDummyBitmap;
    CGUIObject* m_pkDummyGUIObject;
    Vok_TArray<CGUIBitmapPlane*> m_apBitmaps;
    CGUIRect m_kRealInvalidatedRect;
    CGUIRect m_kRealClipRect;
    GUIBitmapPlaneID_t m_uiUsedRenderBitmapID;
    bool m_bCurrentlyRedrawing;
    bool m_bDebugOutput;

private:
    CGfxWrap(const CGfxWrap&);
    CGfxWrap& operator=(const CGfxWrap&);

    CGUIBitmapPlane& GetDummyBitmap();
    // Empties the list and resets the rectangle being drawn.
    void ResetInvalidation();
};

#endif
