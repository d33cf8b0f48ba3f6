/*
 * Implements the device-independent part of the graphics wrapper. Primitive and image calls add
 * the rendering offset and scale alpha by the global factor before reaching the float and *Impl
 * overloads, and text calls go to the font wrapper. Invalidated rectangles collect in a list in
 * which overlapping ones are merged. Once per frame, RedrawGUI makes each one the invalidated
 * rectangle, lets the GUI draw into it and refreshes it with a kind that tells its place in the
 * frame. Bitmap planes sit in a slot table whose IDs are slot index plus one, with ID 0 meaning
 * the screen or the lazily made dummy plane. DrawToBitmap saves the screen's invalidated and clip
 * rectangles and DrawToScreen restores them, so the two calls come in pairs.
 */
#include "GfxWrap.h"

#include "FntWrap.h"
#include "GUI.h"
#include "GUIBitmapPlane.h"
#include "GUIComponentManager.h"
#include "GUIImageData.h"
#include "GUINinePatch.h"
#include "GUIObject.h"
#include "GUIProfiler.h"
#include "GUITrace.h"
#include "GfxEnv.h"

#include <new>

static const char* const kpcSource = "framework/Source/Platform/general/GfxWrap";
// Timeout given to the semaphore by the image calls; if Enter still fails, they return without
// doing anything.
static const unsigned int cuiWaitForever = 0xFFFFFFFFu;

// Built-in image IDs run from -77 to -1: the table index is ID + 77.
static const Vok_Int ciImageIndexOffset = -(IMG_START_TAG + 1);

// Floats in debug lines use the string type's float form with six decimals.
static Vok_String FloatText(float vValue)
{
    const unsigned char ubDecimals = 6;
    return Vok_String(vValue, ubDecimals);
}

void CGfxWrap::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteGfxWrap();
}

// The semaphore is created before anything can enter it. The invalidated rectangle starts as
// 0,0,0,0 and the clip rectangle as non-comprehensive, and the wrapper registers itself with the
// component manager last, once its fields are set. m_uiNOFImages starts at cuiNOFImageResources
// and SetNOFImagesImpl never changes it.
CGfxWrap::CGfxWrap()
    : m_uiScreenWidth(0), m_uiScreenHeight(0), m_kInvalidatedRectList(), m_kLastFrameInvalidatedRectList(),
      m_bDoubleBufferingEnforcesFlipping(false), m_kInvalidatedRect(), m_kClippingRect(), m_vLineWidth(1.0f),
      m_pkGfxEnv(nullptr), m_uiNOFImages(cuiNOFImageResources), m_uiColor(0), m_ubAlpha(255),
      m_vGlobalAlphaFactor(1.0f), m_bInvalidationInLastFrame(true), m_kGfxWrapSemaphore(), m_vRenderingOffsetX(0.0f),
      m_vRenderingOffsetY(0.0f), m_kWrapperName("UNDEF"), m_bOptimizedBlit(true), m_bFilteredBlit(true),
      m_bForceRefresh(false), m_eScreenFormat(CGUICommonEnums::IMAGE_FORMAT), m_pkDummyBitmap(nullptr),
      m_pkDummyGUIObject(nullptr), m_apBitmaps(), m_kRealInvalidatedRect(), m_kRealClipRect(),
      m_uiUsedRenderBitmapID(0), m_bCurrentlyRedrawing(false), m_bDebugOutput(false)
{
    m_kGfxWrapSemaphore.Create("GfxWrapSemaphore");
    ResetInvalidatedRect();
    ResetCliprect();
    CGUIComponentManager::GetInstance().SetGfxWrap(this);
}

// Only the rectangle lists are emptied; the bitmap planes, the dummy plane and its object are
// freed only by DeInit.
CGfxWrap::~CGfxWrap()
{
    m_kInvalidatedRectList.RemoveAll();
    m_kLastFrameInvalidatedRectList.RemoveAll();
}

void CGfxWrap::DeInit()
{
    // Each slot is cleared before its plane is deleted, so a lookup made while a plane is
    // destroyed finds the slot empty. The table keeps its length, so later planes reuse these
    // slots from ID 1.
    for (unsigned int i = 0; i < m_apBitmaps.GetQuantity(); ++i)
    {
        CGUIBitmapPlane* pkPlane = m_apBitmaps[i];
        m_apBitmaps[i] = nullptr;
        delete pkPlane;
    }
    CGUIBitmapPlane* pkDummy = m_pkDummyBitmap;
    m_pkDummyBitmap = nullptr;
    delete pkDummy;
    CGUIObject* pkDummyObject = m_pkDummyGUIObject;
    m_pkDummyGUIObject = nullptr;
    delete pkDummyObject;
}

// Screen and state

void CGfxWrap::SetScreenSize(const unsigned int& uiWidth, const unsigned int& uiHeight)
{
    if (m_pkGfxEnv != nullptr)
    {
        m_pkGfxEnv->SetScreenSize(uiWidth, uiHeight);
    }
}

unsigned int CGfxWrap::GetScreenVerticalPPI() const
{
    return 72;
}

unsigned int CGfxWrap::GetScreenHorizontalPPI() const
{
    return 72;
}

void CGfxWrap::StoreWrapperState()
{
}

void CGfxWrap::RestoreWrapperState()
{
}

// Returns the width it replaces, so a caller can restore it after drawing.
float CGfxWrap::SetLineWidth(const float& vWidth)
{
    const float vOld = m_vLineWidth;
    m_vLineWidth = vWidth;
    return vOld;
}

void CGfxWrap::SetCliprect(const CGUIRect& NewClipRect)
{
    // The new clip is intersected with the invalidated rectangle, which keeps drawing inside the
    // area being redrawn even when the caller's clip is wider. The debug line shows whether the
    // result is still comprehensive.
    m_kClippingRect = NewClipRect;
    m_kClippingRect.InterSect(m_kInvalidatedRect);
    if (m_bDebugOutput)
    {
        Vok_String kLine("CGfxWrap::SetCliprect: Clp ");
        kLine += FloatText(m_kClippingRect.GetX1()) + " " + FloatText(m_kClippingRect.GetY1()) + " " +
                 FloatText(m_kClippingRect.GetX2()) + " " + FloatText(m_kClippingRect.GetY2());
        kLine += m_kClippingRect.IsComprehensive() ? " comprehensive.\n" : " non-comprehensive.\n";
        CGUITrace::Log("DEBUG: ", kLine, kpcSource, Vok_String(__LINE__));
    }
}

void CGfxWrap::ResetCliprect()
{
    // Only the comprehensive flag is cleared; the coordinates stay as they were.
    m_kClippingRect.SetComprehensive(false);
}

void CGfxWrap::GetCliprect(CGUIRect& rkClipRect) const
{
    rkClipRect = m_kClippingRect;
}

void CGfxWrap::ClearInvalidRect()
{
}

void CGfxWrap::SetTargetLayer(const unsigned int& /*uiLayerID*/)
{
}

void CGfxWrap::SetRenderingOffset(const float& vOffsetX, const float& vOffsetY)
{
    m_vRenderingOffsetX = vOffsetX;
    m_vRenderingOffsetY = vOffsetY;
}

void CGfxWrap::GetRenderingOffset(float& vOffsetX, float& vOffsetY) const
{
    vOffsetX = m_vRenderingOffsetX;
    vOffsetY = m_vRenderingOffsetY;
}

bool CGfxWrap::SupportCompressedFonts() const
{
    return false;
}

void CGfxWrap::LoadGlyphData(CGUIImageData* pkImageData, const unsigned int& uiGlyphWidth,
                             const unsigned int& uiGlyphHeight, unsigned char* pkGlyphBitmap)
{
    // One byte per pixel is assumed: a 12 by 16 glyph copies 192 bytes into a new array that the
    // image data takes. UnloadGlyphData does nothing here, so the copy stays with the image data.
    const unsigned int uiSize = uiGlyphWidth * uiGlyphHeight;
    unsigned char* pkCopy = new unsigned char[uiSize];
    for (unsigned int i = 0; i < uiSize; ++i)
    {
        pkCopy[i] = pkGlyphBitmap[i];
    }
    pkImageData->SetData(pkCopy);
}

void CGfxWrap::UnloadGlyphData(CGUIImageData* /*pkImageData*/)
{
}

unsigned int CGfxWrap::GetNOFImages()
{
    return m_uiNOFImages;
}

void CGfxWrap::SetOptimizedBlit(const bool& bOptimizedBlit)
{
    m_bOptimizedBlit = bOptimizedBlit;
}

void CGfxWrap::SetFilteredBlit(const bool& bFilteredBlit)
{
    m_bFilteredBlit = bFilteredBlit;
}

void CGfxWrap::SetWindowCaption(const Vok_String& kCaption)
{
    if (m_pkGfxEnv != nullptr)
    {
        m_pkGfxEnv->SetWindowCaption(kCaption);
    }
}

unsigned char* CGfxWrap::GetWorkingMemory(const unsigned int& uiSize)
{
    // Gives null rather than throwing when the request cannot be met. Release the block with
    // ReleaseWorkingMemory, which uses the matching delete[].
    return new (std::nothrow) unsigned char[uiSize];
}

void CGfxWrap::ReleaseWorkingMemory(unsigned char* pkMemory)
{
    if (pkMemory != nullptr)
    {
        delete[] pkMemory;
    }
}

void CGfxWrap::SyncWorkingMemory()
{
}

void CGfxWrap::ResetWorkingMemory()
{
}

void CGfxWrap::StartHandleDraw(const CGUIRect& crkClipRect)
{
    // Drawing is skipped entirely while no GUI instance exists.
    if (CGUI::IsCreated())
    {
        CGUI::GetInstance().HandleDraw(crkClipRect);
    }
}

void CGfxWrap::StartRedrawGUI()
{
}

void CGfxWrap::EndRedrawGUI()
{
}

void CGfxWrap::DestroyScreen()
{
}

bool CGfxWrap::SetNOFImagesImpl(unsigned int uiNOFImages)
{
    // The image count is fixed at construction, so every request is logged and refused whatever
    // its value.
    CGUITrace::Log("WARNING: ",
                   "CGfxWrap::SetNOFImagesImpl: Total number of images is fix for this GfxWrapper. Dynamic images are "
                   "not supported\n",
                   "", "");
    CGUITrace::Log("WARNING: ",
                   Vok_String(" Request for a total of ") + Vok_String(uiNOFImages) + " images has been ignored. \n", "",
                   "");
    return false;
}

void CGfxWrap::RefreshImage(const ImageResource_t& /*eID*/, void* /*pkMemory*/)
{
}

void CGfxWrap::UnloadImg(const ImageResource_t& /*eID*/)
{
}

CGUIBitmapPlane* CGfxWrap::CreateGfxDependentBitmap(GUIBitmapPlaneID_t uiNewBitmapID,
                                                    const CGUIObject& rkParentObject, const float& vWidth,
                                                    const float& vHeight)
{
    // Makes a plain bitmap plane carrying the given ID; both CreateBitmapPlane and GetDummyBitmap
    // create their planes here.
    return new CGUIBitmapPlane(uiNewBitmapID, rkParentObject, vWidth, vHeight);
}

bool CGfxWrap::FinishDrawToBitmap()
{
    // There is nothing to finish while the screen (ID 0) is the target.
    if (m_uiUsedRenderBitmapID == 0)
    {
        return false;
    }
    return GetBitmapPlane(m_uiUsedRenderBitmapID).FinishDrawToBitmap();
}

// Primitives

void CGfxWrap::Line(const CGUIRect& kAbsRect)
{
    // The rendering offset is added to both corners here, so the float overloads receive final
    // screen coordinates.
    Line(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
         kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY);
}

void CGfxWrap::Rect(const CGUIRect& kAbsRect)
{
    Rect(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
         kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY);
}

void CGfxWrap::FilledRect(const CGUIRect& kAbsRect)
{
    FilledRect(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
               kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY);
}

void CGfxWrap::Ellipse(const CGUIRect& kAbsRect, const bool& bFilled)
{
    Ellipse(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
            kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY, bFilled);
}

void CGfxWrap::Arc(const CGUIRect& kAbsRect, const float& vStartAngle, const float& vEndAngle,
                   const float& vRotationAngle, const bool& bFilled)
{
    Arc(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
        kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY, vStartAngle, vEndAngle,
        vRotationAngle, bFilled);
}

void CGfxWrap::Ring(const CGUIRect& kAbsRect, const float& vRingWidth, const float& vStartAngle,
                    const float& vEndAngle, const float& vRotationAngle, const bool& bFilled)
{
    Ring(kAbsRect.GetX1() + m_vRenderingOffsetX, kAbsRect.GetY1() + m_vRenderingOffsetY,
         kAbsRect.GetX2() + m_vRenderingOffsetX, kAbsRect.GetY2() + m_vRenderingOffsetY, vRingWidth, vStartAngle,
         vEndAngle, vRotationAngle, bFilled);
}

// Text, forwarded to the font wrapper

void CGfxWrap::Text(const float& vAbsX1, const float& vAbsY1, const Vok_String* lpString)
{
    // Of the font calls, only text placement gets the rendering offset; the others pass straight
    // to the font wrapper.
    CGUIComponentManager::GetInstance().GetFntWrap().Text(vAbsX1 + m_vRenderingOffsetX, vAbsY1 + m_vRenderingOffsetY,
                                                          lpString);
}

void CGfxWrap::SetFont(const FontResource_t& eFontID)
{
    CGUIComponentManager::GetInstance().GetFntWrap().SetFont(eFontID);
}

void CGfxWrap::SetFontSpacing(const float& fSpacing)
{
    CGUIComponentManager::GetInstance().GetFntWrap().SetFontSpacing(fSpacing);
}

void CGfxWrap::RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight)
{
    CGUIComponentManager::GetInstance().GetFntWrap().RequiredSpace(pkText, vWidth, vHeight);
}

void CGfxWrap::FittingNumChars(const Vok_String* pkText, float vWidthMax, unsigned int& uiNumChars,
                               const bool& bStartAtEnd)
{
    CGUIComponentManager::GetInstance().GetFntWrap().FittingNumChars(pkText, vWidthMax, uiNumChars, bStartAtEnd);
}

Vok_Int CGfxWrap::GetAscender() const
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetAscender();
}

Vok_Int CGfxWrap::GetDescender() const
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetDescender();
}

Vok_Int CGfxWrap::GetInternalLeading() const
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetInternalLeading();
}

float CGfxWrap::GetTextXPosAdjustment(CGUIText::HorAligned_t eAlignment)
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetTextXPosAdjustment(eAlignment);
}

float CGfxWrap::GetTextYPosAdjustment(CGUIText::VerAligned_t eAlignment)
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetTextYPosAdjustment(eAlignment);
}

bool CGfxWrap::SetNOFFonts(unsigned int uiNOFFonts)
{
    return CGUIComponentManager::GetInstance().GetFntWrap().SetNOFFonts(uiNOFFonts);
}

unsigned int CGfxWrap::GetNOFFonts()
{
    return CGUIComponentManager::GetInstance().GetFntWrap().GetNOFFonts();
}

void CGfxWrap::LoadFont(const FontResource_t& eFontID)
{
    CGUIComponentManager::GetInstance().GetFntWrap().LoadFont(eFontID);
}

void CGfxWrap::UnloadFont(const FontResource_t& eFontID)
{
    CGUIComponentManager::GetInstance().GetFntWrap().UnloadFont(eFontID);
}

// Images

bool CGfxWrap::IsLegalImageID(const ImageResource_t& eID) const
{
    // One unsigned comparison checks both ends. An ID below the table's first entry turns negative
    // after the offset and wraps to a huge unsigned value, and an ID one past the last gives an
    // index equal to m_uiNOFImages.
    const Vok_UInt uiIndex = static_cast<Vok_UInt>(static_cast<Vok_Int>(eID) + ciImageIndexOffset);
    return uiIndex < m_uiNOFImages;
}

void CGfxWrap::BlitImg(const ImageResource_t& eID, const float& vAbsDestX, const float& vAbsDestY)
{
    // Blits the whole image at its own size, with alpha 255 before the global factor and angle 0.
    const unsigned int uiWidth = GetImgWidth(eID);
    const unsigned int uiHeight = GetImgHeight(eID);
    BlitImgExt(eID, 0, 0, uiWidth, uiHeight, vAbsDestX, vAbsDestY, static_cast<float>(uiWidth),
               static_cast<float>(uiHeight), 255, 0.0f, 0.5f, 0.5f);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& eID, const float& vAbsDestX, const float& vAbsDestY,
                          const float& vWidth, const float& vHeight, const bool& bStretch,
                          const unsigned char& ubAlpha)
{
    if (eID == DUMMY_IMAGE)
    {
        return;
    }
    const unsigned int uiImgWidth = GetImgWidth(eID);
    const unsigned int uiImgHeight = GetImgHeight(eID);
    // Stretching maps the whole image onto the target. Without it the image is cropped to the
    // target, never scaled: a 64 by 32 image in a 40 by 50 target draws its top-left 40 by 32
    // pixels at that size. Fractional target sizes are truncated for the source rectangle.
    if (bStretch)
    {
        BlitImgExt(eID, 0, 0, uiImgWidth, uiImgHeight, vAbsDestX, vAbsDestY, vWidth, vHeight, ubAlpha, 0.0f, 0.5f,
                   0.5f);
        return;
    }
    const float vImgWidth = static_cast<float>(uiImgWidth);
    const float vImgHeight = static_cast<float>(uiImgHeight);
    const float vPartWidth = (vImgWidth < vWidth) ? vImgWidth : vWidth;
    const float vPartHeight = (vImgHeight < vHeight) ? vImgHeight : vHeight;
    BlitImgExt(eID, 0, 0, static_cast<unsigned int>(vPartWidth), static_cast<unsigned int>(vPartHeight), vAbsDestX,
               vAbsDestY, vPartWidth, vPartHeight, ubAlpha, 0.0f, 0.5f, 0.5f);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& eID, const CGUIRect& kAbsRect, const bool& bStretch,
                          const unsigned char& ubAlpha)
{
    BlitImgExt(eID, kAbsRect.GetX1(), kAbsRect.GetY1(), kAbsRect.GetWidth(), kAbsRect.GetHeight(), bStretch,
               ubAlpha);
}

void CGfxWrap::BlitImgExt(const ImageResource_t& eID, const unsigned int& uiAbsSrcX, const unsigned int& uiAbsSrcY,
                          const unsigned int& uiSrcWidth, const unsigned int& uiSrcHeight, const float& vAbsDestX,
                          const float& vAbsDestY, const float& vDestWidth, const float& vDestHeight,
                          const unsigned char& ubAlpha, const float& vAngle, const float& vRotCenterX,
                          const float& vRotCenterY)
{
    // An ID outside the table is logged as an error, while the dummy image and images not loaded
    // are skipped silently. The rendering offset and global alpha are applied here, so
    // BlitImgExtImpl gets screen coordinates and the final alpha.
    if (!IsLegalImageID(eID))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxWrap::BlitImgExt: Illegal image ID (") + Vok_String(static_cast<int>(eID)) +
                           ") supplied.\n",
                       kpcSource, Vok_String(__LINE__));
        return;
    }
    if ((eID == DUMMY_IMAGE) || !ImageExists(eID))
    {
        return;
    }
    BlitImgExtImpl(eID, uiAbsSrcX, uiAbsSrcY, uiSrcWidth, uiSrcHeight, vAbsDestX + m_vRenderingOffsetX,
                   vAbsDestY + m_vRenderingOffsetY, vDestWidth, vDestHeight, ApplyGlobalAlpha(ubAlpha), vAngle,
                   vRotCenterX, vRotCenterY);
}

void CGfxWrap::BlitImgNinePatch(const ImageResource_t& eID, const CGUIRect& kAbsRect,
                                const CGUINinePatch& kNinePatch, const unsigned char& ubAlpha)
{
    BlitImgNinePatch(eID, kAbsRect, kNinePatch.GetTop(), kNinePatch.GetBottom(), kNinePatch.GetLeft(),
                     kNinePatch.GetRight(), ubAlpha);
}

namespace
{
// One part of a nine-patch blit: source rectangle in image pixels, destination
// rectangle on the screen.
struct NinePatchPart_t
{
    int iSrcX;
    int iSrcY;
    int iSrcWidth;
    int iSrcHeight;
    float vDestX;
    float vDestY;
    float vDestWidth;
    float vDestHeight;
};

float MinOf(float a, float b)
{
    return (a < b) ? a : b;
}
} // namespace

// Cuts the image into up to nine parts: corners keep their size, edges stretch along one axis and
// the centre along both. An image already as large as the target in both directions is simply
// stretched whole, and an axis the image covers gets no borders. Example: a 30 by 30 image with
// 10-pixel borders into a 100 by 20 target gives L = R = 10, T = B = 0 and three parts of height
// 20. Source columns 0-9 go to width 10 on the left, 20-29 to width 10 on the right, and 10-19
// stretch to width 80 between them.
void CGfxWrap::BlitImgNinePatch(const ImageResource_t& eID, const CGUIRect& kAbsRect, unsigned int uiTopBorder,
                                unsigned int uiBottomBorder, unsigned int uiLeftBorder, unsigned int uiRightBorder,
                                const unsigned char& ubAlpha)
{
    if (eID == DUMMY_IMAGE)
    {
        return;
    }
    const float W = static_cast<float>(GetImgWidth(eID));
    const float H = static_cast<float>(GetImgHeight(eID));
    const float x1 = kAbsRect.GetX1();
    const float y1 = kAbsRect.GetY1();
    const float x2 = kAbsRect.GetX2();
    const float y2 = kAbsRect.GetY2();
    const float DW = x2 - x1;
    const float DH = y2 - y1;

    if ((W >= DW) && (H >= DH))
    {
        BlitImgExt(eID, kAbsRect, true, ubAlpha);
        return;
    }

    float L = 0.0f;
    float R = 0.0f;
    if (W < DW)
    {
        // R is bounded by W - L so that the two source slices never overlap. Since W < DW here, L
        // + R <= W keeps the destination centre CW above zero; T, B and CH follow the same rule.
        L = MinOf(MinOf(static_cast<float>(uiLeftBorder), W), DW);
        R = MinOf(MinOf(static_cast<float>(uiRightBorder), W), W - L);
    }
    float T = 0.0f;
    float B = 0.0f;
    if (H < DH)
    {
        T = MinOf(MinOf(static_cast<float>(uiTopBorder), H), DH);
        B = MinOf(MinOf(static_cast<float>(uiBottomBorder), H), H - T);
    }

    // Source sizes are truncated to whole pixels, while destination sizes stay float.
    const int l = static_cast<int>(L);
    const int r = static_cast<int>(R);
    const int t = static_cast<int>(T);
    const int b = static_cast<int>(B);
    const int iW = static_cast<int>(W);
    const int iH = static_cast<int>(H);
    const int cw = iW - l - r;
    const int ch = iH - t - b;
    const float CW = DW - L - R;
    const float CH = DH - T - B;

    // Three rows of at most three parts each fill at most these nine slots.
    NinePatchPart_t akParts[9];
    unsigned int uiParts = 0;
    // One row of parts: left, right, centre, each only when its source width
    // is not zero.
    auto AddRow = [&](int iSrcY, int iSrcHeight, float vDestY, float vDestHeight) {
        if (l != 0)
        {
            akParts[uiParts++] = NinePatchPart_t{0, iSrcY, l, iSrcHeight, x1, vDestY, L, vDestHeight};
        }
        if (r != 0)
        {
            akParts[uiParts++] = NinePatchPart_t{iW - r, iSrcY, r, iSrcHeight, x2 - R, vDestY, R, vDestHeight};
        }
        if (cw != 0)
        {
            akParts[uiParts++] = NinePatchPart_t{l, iSrcY, cw, iSrcHeight, x1 + L, vDestY, CW, vDestHeight};
        }
    };
    if (t != 0)
    {
        AddRow(0, t, y1, T);
    }
    // The middle row is skipped when no target height remains between the borders or the image has
    // no rows between them.
    if ((CH > 0.0f) && (ch != 0))
    {
        AddRow(t, ch, y1 + T, CH);
    }
    if (b != 0)
    {
        AddRow(iH - b, b, y2 - B, B);
    }

    for (unsigned int i = 0; i < uiParts; ++i)
    {
        const NinePatchPart_t& rkPart = akParts[i];
        BlitImgExt(eID, static_cast<unsigned int>(rkPart.iSrcX), static_cast<unsigned int>(rkPart.iSrcY),
                   static_cast<unsigned int>(rkPart.iSrcWidth), static_cast<unsigned int>(rkPart.iSrcHeight),
                   rkPart.vDestX, rkPart.vDestY, rkPart.vDestWidth, rkPart.vDestHeight, ubAlpha, 0.0f, 0.5f, 0.5f);
    }
}

unsigned int CGfxWrap::GetImgWidth(const ImageResource_t& eID) const
{
    // Illegal IDs are logged and give 0; the dummy image gives 0 without a log entry.
    if (!IsLegalImageID(eID))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxWrap::GetImgWidth: Illegal image ID (") + Vok_String(static_cast<int>(eID)) +
                           ") supplied.\n",
                       kpcSource, Vok_String(__LINE__));
        return 0;
    }
    if (eID == DUMMY_IMAGE)
    {
        return 0;
    }
    return GetImgWidthImpl(eID);
}

unsigned int CGfxWrap::GetImgHeight(const ImageResource_t& eID) const
{
    if (!IsLegalImageID(eID))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxWrap::GetImgHeight: Illegal image ID (") + Vok_String(static_cast<int>(eID)) +
                           ") supplied.\n",
                       kpcSource, Vok_String(__LINE__));
        return 0;
    }
    if (eID == DUMMY_IMAGE)
    {
        return 0;
    }
    return GetImgHeightImpl(eID);
}

void CGfxWrap::LoadImg(const Vok_String& kPath, const ImageResource_t& eID)
{
    // The existence check and the load run under the semaphore, so an ID is loaded once even when
    // requested from two threads. An ID already loaded is kept, whatever the new path is.
    if (!m_kGfxWrapSemaphore.Enter(cuiWaitForever))
    {
        return;
    }
    if (!ImageExists(eID))
    {
        LoadImgImpl(kPath, eID);
    }
    m_kGfxWrapSemaphore.Leave();
}

void CGfxWrap::LoadImg(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                       const unsigned int& eImageType, const ImageResource_t& eID)
{
    // The same rule applies to an image given in memory: it is loaded only while its ID holds no
    // image.
    if (!m_kGfxWrapSemaphore.Enter(cuiWaitForever))
    {
        return;
    }
    if (!ImageExists(eID))
    {
        LoadImgImpl(pkMemory, uiWidth, uiHeight, eImageType, eID);
    }
    m_kGfxWrapSemaphore.Leave();
}

bool CGfxWrap::SetNOFImages(unsigned int uiNOFImages)
{
    if (!m_kGfxWrapSemaphore.Enter(cuiWaitForever))
    {
        return false;
    }
    const bool bResult = SetNOFImagesImpl(uiNOFImages);
    m_kGfxWrapSemaphore.Leave();
    return bResult;
}

// Colour and opacity

void CGfxWrap::SetForegroundColor(const unsigned char& ubRed, const unsigned char& ubGreen,
                                  const unsigned char& ubBlue, const unsigned char& ubAlpha)
{
    // The alpha is scaled by the global factor before it reaches the implementation.
    SetForegroundColorImpl(ubRed, ubGreen, ubBlue, ApplyGlobalAlpha(ubAlpha));
}

void CGfxWrap::SetForegroundColor(const unsigned int& uiColor)
{
    // The packed colour holds alpha in bits 24-31, then red, green and blue: 0x80FF0000 gives red
    // 255, green 0, blue 0 and alpha 128.
    SetForegroundColor(static_cast<unsigned char>((uiColor >> 16) & 0xFF),
                       static_cast<unsigned char>((uiColor >> 8) & 0xFF), static_cast<unsigned char>(uiColor & 0xFF),
                       static_cast<unsigned char>((uiColor >> 24) & 0xFF));
}

void CGfxWrap::SetGlobalAlpha(const unsigned char& ubAlpha)
{
    m_ubAlpha = ubAlpha;
    // The byte and its factor are kept in step; 128 gives a factor of about 0.502.
    m_vGlobalAlphaFactor = static_cast<float>(ubAlpha) / 255.0f;
}

unsigned char CGfxWrap::ApplyGlobalAlpha(unsigned char ubAlpha) const
{
    // Truncates the product: at a factor of 128/255, alpha 200 becomes 100.39 and is returned as
    // 100.
    return static_cast<unsigned char>(static_cast<float>(ubAlpha) * m_vGlobalAlphaFactor);
}

void CGfxWrap::UpdateGlobalAlpha(const unsigned char& ubAlpha)
{
    // Multiplies into the current opacity rather than replacing it, so nested opacities combine: a
    // factor of 128/255 updated with 128 becomes 64. RedrawGUI resets the opacity to 255 each
    // frame.
    SetGlobalAlpha(ApplyGlobalAlpha(ubAlpha));
}

// Invalidation and the redraw cycle

void CGfxWrap::InvalidateRect(const CGUIRect& kInvalidRect)
{
    // Empty (non-comprehensive) rectangles are dropped, as are requests made while a pass is
    // drawing. Each list entry that overlaps the new rectangle is removed and joined to it. When
    // the scan ends, the new entry overlaps none of those left, so two disjoint entries both
    // touched by one new rectangle end up as a single entry.
    if (!kInvalidRect.IsComprehensive() || m_bCurrentlyRedrawing)
    {
        return;
    }
    CGUIRect kWork(kInvalidRect);
    Vok_TListDoubleLinked<CGUIRect>::SafeIterator kIter = m_kInvalidatedRectList.GetBeginSafe();
    while (kIter.IsValid())
    {
        if ((*kIter).Overlaps(kWork))
        {
            // The grown rectangle is checked again against every entry.
            kWork.Union(*kIter);
            m_kInvalidatedRectList.Remove(kIter);
            kIter = m_kInvalidatedRectList.GetBeginSafe();
        }
        else
        {
            ++kIter;
        }
    }
    m_kInvalidatedRectList.AddAtEnd(kWork);
}

void CGfxWrap::SetInvalidatedRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    m_kInvalidatedRect.Assign(vX1, vY1, vX2, vY2);
    if (m_bDebugOutput)
    {
        CGUITrace::Log("DEBUG: ",
                       Vok_String("CGfxWrap::SetInvalidatedRect: vX1: ") + FloatText(vX1) + ", vY1: " +
                           FloatText(vY1) + ", vX2: " + FloatText(vX2) + ", vY2: " + FloatText(vY2) + ".\n",
                       kpcSource, Vok_String(__LINE__));
    }
}

void CGfxWrap::ResetInvalidatedRect()
{
    m_kInvalidatedRect.Assign(0.0f, 0.0f, 0.0f, 0.0f);
}

void CGfxWrap::ResetInvalidation()
{
    m_kInvalidatedRectList.RemoveAll();
    ResetInvalidatedRect();
}

void CGfxWrap::RedrawGUI()
{
    // Global opacity restarts fully opaque each frame, so a fade set through UpdateGlobalAlpha
    // does not carry over to the next frame.
    m_ubAlpha = 255;
    m_vGlobalAlphaFactor = 1.0f;

    // A pending forced refresh is sent once, before this frame's invalidations are gathered.
    if (m_bForceRefresh)
    {
        m_bForceRefresh = false;
        Refresh(FORCED_REFRESH);
    }

    if (CGUI::IsCreated())
    {
        CGUI::GetInstance().UpdateInvalidation();
    }

    if (m_bDoubleBufferingEnforcesFlipping)
    {
        // This frame's list is copied before last frame's rectangles are added, so only this
        // frame's own rectangles are kept for next time. Each rectangle is therefore drawn in two
        // consecutive frames.
        const Vok_TListDoubleLinked<CGUIRect> kThisFrame(m_kInvalidatedRectList);
        for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = m_kLastFrameInvalidatedRectList.GetBegin();
             kIter.IsValid(); ++kIter)
        {
            InvalidateRect(*kIter);
        }
        m_kLastFrameInvalidatedRectList = kThisFrame;
    }

    StartRedrawGUI();

    // With nothing to draw now and nothing drawn last frame, only the start and end hooks run.
    // After a frame that drew, one more frame passes the profiler calls with nothing to draw and
    // clears m_bInvalidationInLastFrame. The flag starts true, so the first call never returns
    // here.
    if (m_kInvalidatedRectList.IsEmpty() && !m_bInvalidationInLastFrame)
    {
        EndRedrawGUI();
        return;
    }

    CGUIProfiler& rkProfiler = CGUIComponentManager::GetInstance().GetProfiler();
    rkProfiler.StartRedraw();
    m_bInvalidationInLastFrame = false;
    if (!m_kInvalidatedRectList.IsEmpty())
    {
        m_bInvalidationInLastFrame = true;
        m_bCurrentlyRedrawing = true;
        // When a drawing call throws, the exception leaves the pass: the
        // wrapper takes invalidations again, and the rectangles of this pass
        // stay in the list for the next one.
        struct RedrawingFlag_t
        {
            bool& m_rbRedrawing;
            ~RedrawingFlag_t() { m_rbRedrawing = false; }
        } kRedrawing{m_bCurrentlyRedrawing};
        rkProfiler.StartMeasurementFPS();
        if (m_pkGfxEnv != nullptr)
        {
            m_pkGfxEnv->UpdateLayerPositions();
        }

        // One rectangle gives SINGLE_REFRESH; three give FIRST_REFRESH_OF_FRAME,
        // INTERMEDIATE_REFRESH and LAST_REFRESH_OF_FRAME in list order. The first and last
        // iterators stay valid because InvalidateRect drops every request while
        // m_bCurrentlyRedrawing is set, so the list cannot change during the loop.
        const bool bSingle = m_kInvalidatedRectList.GetQuantity() < 2;
        const Vok_TListDoubleLinked<CGUIRect>::Iterator kFirst = m_kInvalidatedRectList.GetBegin();
        const Vok_TListDoubleLinked<CGUIRect>::Iterator kLast = m_kInvalidatedRectList.GetEnd();
        for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = m_kInvalidatedRectList.GetBegin(); kIter.IsValid();
             ++kIter)
        {
            const CGUIRect& rkRect = *kIter;
            if (!rkRect.IsComprehensive())
            {
                continue;
            }
            // The invalidated rectangle is set before drawing, because SetCliprect calls made
            // during drawing are intersected with it.
            SetInvalidatedRect(rkRect.GetX1(), rkRect.GetY1(), rkRect.GetX2(), rkRect.GetY2());
            ClearInvalidRect();
            StartHandleDraw(m_kInvalidatedRect);
            rkProfiler.DisplayInvalidation(m_kInvalidatedRect);

            if (kIter == kLast)
            {
                // The overlay may draw anywhere on the screen.
                m_kInvalidatedRect.Assign(0.0f, 0.0f, static_cast<float>(GetPhysicalScreenWidth()),
                                          static_cast<float>(GetPhysicalScreenHeight()));
                rkProfiler.Draw();
                // The pass's own rectangle is restored before Refresh, so the refresh covers only
                // that rectangle.
                m_kInvalidatedRect.Assign(rkRect.GetX1(), rkRect.GetY1(), rkRect.GetX2(), rkRect.GetY2());
                rkProfiler.EndMeasurementFPS();
            }

            RefreshCall_t eKind = SINGLE_REFRESH;
            if (!bSingle)
            {
                if (kIter == kFirst)
                {
                    eKind = FIRST_REFRESH_OF_FRAME;
                }
                else if (kIter == kLast)
                {
                    eKind = LAST_REFRESH_OF_FRAME;
                }
                else
                {
                    eKind = INTERMEDIATE_REFRESH;
                }
            }
            if ((eKind == SINGLE_REFRESH) || (eKind == FIRST_REFRESH_OF_FRAME))
            {
                rkProfiler.EndRedraw();
                rkProfiler.StartRefresh();
            }
            Refresh(eKind);
            if ((eKind == SINGLE_REFRESH) || (eKind == LAST_REFRESH_OF_FRAME))
            {
                rkProfiler.EndRefresh();
            }
        }
    }

    // Every rectangle has been refreshed, so the list and the invalidated rectangle are cleared
    // for the next frame.
    EndRedrawGUI();
    ResetInvalidation();
    m_bCurrentlyRedrawing = false;
}

// Bitmap planes

GUIBitmapPlaneID_t CGfxWrap::CreateBitmapPlane(const CGUIObject& rkParentObject, const float& vWidth,
                                               const float& vHeight)
{
    // Reuses the first empty slot and grows the table only when none is free. IDs are slot index
    // plus one, which keeps 0 free for the screen: with slots [plane, empty, plane] the new plane
    // gets ID 2. A table that cannot grow gives 0.
    unsigned int uiIndex = 0;
    while ((uiIndex < m_apBitmaps.GetQuantity()) && (m_apBitmaps[uiIndex] != nullptr))
    {
        ++uiIndex;
    }
    if (uiIndex == m_apBitmaps.GetQuantity())
    {
        if (!m_apBitmaps.AddElement(nullptr, true))
        {
            return 0;
        }
    }
    const GUIBitmapPlaneID_t uiID = uiIndex + 1;
    CGUIBitmapPlane* pkPlane = CreateGfxDependentBitmap(uiID, rkParentObject, vWidth, vHeight);
    m_apBitmaps[uiIndex] = pkPlane;
    if (pkPlane != nullptr)
    {
        pkPlane->SetPos2D(0.0f, 0.0f);
    }
    return uiID;
}

CGUIBitmapPlane& CGfxWrap::GetDummyBitmap()
{
    // Made on first use with ID 0 and size 1 by 1, on a blank GUI object the wrapper owns; DeInit
    // frees both.
    if (m_pkDummyBitmap == nullptr)
    {
        if (m_pkDummyGUIObject == nullptr)
        {
            m_pkDummyGUIObject = new CGUIObject();
        }
        m_pkDummyBitmap = CreateGfxDependentBitmap(0, *m_pkDummyGUIObject, 1.0f, 1.0f);
    }
    return *m_pkDummyBitmap;
}

CGUIBitmapPlane& CGfxWrap::GetBitmapPlane(GUIBitmapPlaneID_t eBitmapPlaneID)
{
    // Never fails: ID 0 and missing planes both give the dummy plane, logged as a warning or an
    // error. Callers test GetID() == 0 to detect that fallback.
    if (eBitmapPlaneID == 0)
    {
        CGUITrace::Log("WARNING: ",
                       "CGfxWrap::GetBitmapPlane: You accessed the dummy bitmap-plane, was this really intended?\n", "",
                       "");
        return GetDummyBitmap();
    }
    if ((eBitmapPlaneID > m_apBitmaps.GetQuantity()) || (m_apBitmaps[eBitmapPlaneID - 1] == nullptr))
    {
        CGUITrace::Log("ERROR: ", "CGfxWrap::GetBitmapPlane: You tried to access a bitmap-plane that does not exist\n",
                       kpcSource, Vok_String(__LINE__));
        return GetDummyBitmap();
    }
    return *m_apBitmaps[eBitmapPlaneID - 1];
}

void CGfxWrap::DeleteBitmapPlane(GUIBitmapPlaneID_t eBitmapPlaneID)
{
    // ID 0 and IDs past the table are ignored; the freed slot can be reused by CreateBitmapPlane.
    if ((eBitmapPlaneID == 0) || (eBitmapPlaneID > m_apBitmaps.GetQuantity()))
    {
        return;
    }
    CGUIBitmapPlane* pkPlane = m_apBitmaps[eBitmapPlaneID - 1];
    m_apBitmaps[eBitmapPlaneID - 1] = nullptr;
    delete pkPlane;
}

void CGfxWrap::DeleteBitmapPlanes(const CGUIObject* pkParentObject)
{
    // Removes every plane whose parent is the given object, which may be several.
    for (unsigned int i = 0; i < m_apBitmaps.GetQuantity(); ++i)
    {
        CGUIBitmapPlane* pkPlane = m_apBitmaps[i];
        if ((pkPlane != nullptr) && (&pkPlane->GetParentGUIObject() == pkParentObject))
        {
            // A plane that is being drawn into (its object died while it drew
            // its snapshot) hands the drawing back to the screen first.
            if (m_uiUsedRenderBitmapID == i + 1)
            {
                DrawToScreen();
            }
            m_apBitmaps[i] = nullptr;
            delete pkPlane;
        }
    }
}

bool CGfxWrap::DrawToBitmap(GUIBitmapPlaneID_t eBitmapPlaneID)
{
    // The screen is asked for first, so that asking for it while drawing
    // to it already gives DrawToScreen's warning.
    if (eBitmapPlaneID == 0)
    {
        return DrawToScreen();
    }
    // Asking again for the current target keeps it, without finishing or saving anything.
    if (eBitmapPlaneID == m_uiUsedRenderBitmapID)
    {
        return true;
    }
    // Switching from one plane to another finishes drawing to the first plane before changing
    // target.
    if (m_uiUsedRenderBitmapID != 0)
    {
        FinishDrawToBitmap();
    }
    CGUIBitmapPlane& rkPlane = GetBitmapPlane(eBitmapPlaneID);
    if (rkPlane.GetID() == 0)
    {
        CGUITrace::Log("WARNING: ",
                       "CGfxWrap::Draw2Bitmap: You tried to draw to the dummy bitmap! RenderTarget NOT changed.\n", "",
                       "");
        return false;
    }
    m_uiUsedRenderBitmapID = eBitmapPlaneID;
    // The screen's invalidated and clip rectangles are saved, then both are set to the plane's
    // bounds so that its whole area can be drawn. The invalidated rectangle must be set first,
    // because SetCliprect intersects with it.
    m_kRealInvalidatedRect = m_kInvalidatedRect;
    GetCliprect(m_kRealClipRect);
    const bool bResult = rkPlane.DrawToBitmap();
    SetInvalidatedRect(0.0f, 0.0f, rkPlane.GetWidth(), rkPlane.GetHeight());
    SetCliprect(CGUIRect(0.0f, 0.0f, rkPlane.GetWidth(), rkPlane.GetHeight()));
    return bResult;
}

bool CGfxWrap::DrawToScreen()
{
    if (m_uiUsedRenderBitmapID == 0)
    {
        CGUITrace::Log("WARNING: ", "CGfxWrap::DrawToScreen: You are already drawing to the screen!\n", "", "");
        return false;
    }
    // The saved rectangles come back invalidated first, then clip, for the same intersection
    // reason. The ID is cleared before the plane's DrawToScreen runs, so the wrapper already
    // reports the screen as its target.
    FinishDrawToBitmap();
    CGUIBitmapPlane& rkPlane = GetBitmapPlane(m_uiUsedRenderBitmapID);
    m_kInvalidatedRect = m_kRealInvalidatedRect;
    SetCliprect(m_kRealClipRect);
    m_uiUsedRenderBitmapID = 0;
    return rkPlane.DrawToScreen();
}

Vok_TArray<unsigned char>* CGfxWrap::GetBitmapPlaneData(GUIBitmapPlaneID_t eBitmapPlaneID)
{
    // The caller gets a new array of width × height × bytes per pixel, zeroed: a 10 by 4 plane at
    // 2 bytes per pixel gives 80 bytes. A zero size leaves the array empty.
    CGUIBitmapPlane& rkPlane = GetBitmapPlane(eBitmapPlaneID);
    const int iSize = static_cast<int>(rkPlane.GetWidth()) * static_cast<int>(rkPlane.GetHeight()) *
                      static_cast<int>(rkPlane.GetBytesPerPixel());
    Vok_TArray<unsigned char>* pkData = new Vok_TArray<unsigned char>();
    if ((iSize > 0) && pkData->SetQuantity(static_cast<unsigned int>(iSize), false))
    {
        for (int i = 0; i < iSize; ++i)
        {
            (*pkData)[static_cast<unsigned int>(i)] = 0;
        }
    }
    // The plane is made the target only for the read; afterwards the previous target, whether
    // screen or plane, is restored.
    const GUIBitmapPlaneID_t uiSaved = m_uiUsedRenderBitmapID;
    DrawToBitmap(eBitmapPlaneID);
    rkPlane.GetData(pkData);
    DrawToBitmap(uiSaved);
    return pkData;
}
