/*
 * Binds the GUI's generic graphics wrapper to the Gorv raster library. CreateInstance builds the
 * wrapper, whose constructor starts the library, and then creates one library screen for each
 * display layer the GfxEnv reports; the wrapper is registered with the component manager only
 * after that succeeds. Screens live in m_pkScreens, indexed like the layers, and index 0 is the
 * main layer: it stays locked between frames and is the default drawing target held in
 * m_pkRenderBitmap. Refresh merges the other layers into the main one when the environment asks
 * for it, then unlocks, flips and relocks each screen and hands its buffers back to the
 * environment. Teardown runs in reverse order: base planes, images, screens with their extra
 * buffers, then the libraries.
 */
#include "GfxWrapGorv.h"

#include "GUIBitmapPlane.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUITrace.h"
#include "GfxEnv.h"
#include "Vok_String.h"

namespace
{
// Source tag that LogError attaches to every error, together with the line number passed in.
const char* const kpcSource = "framework/Source/Platform/Gorv/GfxWrapGorv";

void LogError(const Vok_String& kMessage, int iLine)
{
    CGUITrace::Log("ERROR: ", kMessage, kpcSource, Vok_String(iLine));
}

void LogDebug(const Vok_String& kMessage)
{
    CGUITrace::Log("DEBUG: ", kMessage, "", "");
}

// Near plane, far plane and field of view, passed to every SetView call so that all screens share
// one projection.
const Vok_Value cvNear = 1.0f;
const Vok_Value cvFar = 1000.0f;
const Vok_Value cvFOV = 75.0f;
} // namespace

// Only records the description of a pixel block that lives elsewhere; the data pointer is stored
// as given, and nothing is allocated or freed here.
void CGfxWrapGorv::CModifyableBitmap::Set(Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT,
                                          void* pkData, Vok_UInt uiPitch)
{
    m_uiType = uiType;
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
    m_ubBBT = ubBBT;
    m_pkData = pkData;
    m_uiPitch = uiPitch;
}

// Returns false without throwing when the environment is null or a wrapper is already registered.
// Exceptions from the constructor, or from screen creation, reach the caller, and in the second
// case the half-built wrapper has been deleted first.
bool CGfxWrapGorv::CreateInstance(CGfxEnv* pkGfxEnv)
{
    if (pkGfxEnv == nullptr)
    {
        LogError("no valid GfxEnv.\n", __LINE__);
        return false;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasGfxWrap())
    {
        return false;
    }
    // The constructor already starts the library (Init), so a failure there throws before
    // CreateScreen is ever reached.
    CGfxWrapGorv* pkWrap = new CGfxWrapGorv(pkGfxEnv);
    if (pkWrap == nullptr)
    {
        return false;
    }
    try
    {
        pkWrap->CreateScreen();
    }
    catch (...)
    {
        // A wrapper without its screens is not left registered.
        rkManager.SetGfxWrap(nullptr);
        delete pkWrap;
        throw;
    }
    // Registration comes last, so the manager only ever sees a wrapper whose screens exist.
    rkManager.SetGfxWrap(pkWrap);
    return true;
}

CGfxWrapGorv::CGfxWrapGorv(CGfxEnv* pkGfxEnv)
    : CGfxWrap(), m_pkGORV(nullptr), m_pkRenderBitmap(nullptr), m_pkScreens(nullptr), m_uiNumberOfScreens(0),
      m_iMainLayerIndex(-1), m_bSubpixelEnabled(false), m_pImage(), m_uiBlitFlags(Gorv_Bitmap::BLIT_BILINEAR),
      m_pkModifyableGlyphBitmap(nullptr), m_bClipEmpty(false), m_apkLayerBuffers()
{
    m_pkGfxEnv = pkGfxEnv;
    // The screen format follows the environment's depth: 16 bpp gives RGB_565, and any other
    // depth, for example 32, gives BGRA_8888.
    m_eScreenFormat = (pkGfxEnv->GetBPP() == 16) ? CGUICommonEnums::RGB_565 : CGUICommonEnums::BGRA_8888;
    m_kWrapperName = "Gorv";
    // Allocated before Init so that the catch below and DeInit always have an object to delete.
    m_pkModifyableGlyphBitmap = new CModifyableBitmap();
    try
    {
        Init();
    }
    catch (...)
    {
        // The base registered this wrapper; a wrapper that did not start must
        // not stay registered.
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        if (rkManager.HasGfxWrap() && (&rkManager.GetGfxWrap() == this))
        {
            rkManager.SetGfxWrap(nullptr);
        }
        delete m_pkModifyableGlyphBitmap;
        throw;
    }
}

CGfxWrapGorv::~CGfxWrapGorv()
{
    // The planes hold textures of the raster library: they go before it.
    CGfxWrap::DeInit();
    // DeInit returns at once if the library was never started, so a wrapper that failed in Init
    // can still be destroyed.
    DeInit();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasGfxWrap() && (&rkManager.GetGfxWrap() == this))
    {
        rkManager.SetGfxWrap(nullptr);
    }
    LogDebug("~CGfxWrapGorv called.\n");
    m_pImage.SetQuantity(0, false);
}

// Resizes the image table to m_uiNOFImages null slots before starting the library. If Gorv::Init
// returns null, it throws CGUIException, which the constructor turns into a failed construction.
bool CGfxWrapGorv::Init()
{
    m_pImage.SetQuantity(0, false);
    m_pImage.SetQuantity(m_uiNOFImages, false);
    for (Vok_UInt i = 0; i < m_pImage.GetQuantity(); ++i)
    {
        m_pImage[i] = nullptr;
    }
    m_pkGORV = Gorv::Init();
    if (m_pkGORV == nullptr)
    {
        LogError("CGfxWrapGorv::Init: Could not initialize Gorv library.\n", __LINE__);
        throw CGUIException();
    }
    LogDebug("CGfxWrapGorv::Init OK!\n");
    m_bSubpixelEnabled = false;
    Dakt::Init();
    return true;
}

// Order matters: images and screens are released while the library is still up, because
// DestroyScreen frees the extra layer buffers through m_pkGORV. Gorv::Exit comes last, and nulling
// m_pkGORV makes a second call a no-op.
bool CGfxWrapGorv::DeInit()
{
    if (m_pkGORV == nullptr)
    {
        return true;
    }
    for (Vok_UInt i = 0; i < m_uiNOFImages; ++i)
    {
        // Each image slot is unloaded through a resource id derived from its index by a fixed
        // offset.
        UnloadImg(static_cast<ImageResource_t>(static_cast<Vok_Int>(i) - 77));
    }
    delete m_pkModifyableGlyphBitmap;
    m_pkModifyableGlyphBitmap = nullptr;
    DestroyScreen();
    Dakt::Exit();
    Gorv::Exit();
    m_pkGORV = nullptr;
    return true;
}

// Does nothing if the screens already exist. It throws CGUIException when the environment reports
// zero layers, or when InitMainLayer finds no usable main screen.
void CGfxWrapGorv::CreateScreen()
{
    if (m_pkScreens != nullptr)
    {
        return;
    }
    m_uiScreenWidth = m_pkGfxEnv->GetWidth();
    m_uiScreenHeight = m_pkGfxEnv->GetHeight();
    m_pkGfxEnv->SetGfxWrap(this);
    m_uiNumberOfScreens = m_pkGfxEnv->GetNumberOfLayers();
    // Layer 0 is always the main layer, and GetScreen and Refresh rely on this index.
    m_iMainLayerIndex = 0;
    if (m_uiNumberOfScreens > 0)
    {
        m_pkScreens = new ScreenConfig_t[m_uiNumberOfScreens];
        if (m_pkScreens == nullptr)
        {
            m_uiNumberOfScreens = 0;
        }
    }
    if (m_pkScreens == nullptr)
    {
        m_iMainLayerIndex = -1;
        LogError("CGfxWrapGorv::CreateScreen: Could not create screen.\n", __LINE__);
        throw CGUIException();
    }
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        m_pkScreens[i].uiID = 0;
        m_pkScreens[i].uiScreenCount = 0;
        m_pkScreens[i].pkScreen = nullptr;
    }
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        LayerConfiguration_t kLayer;
        if (!m_pkGfxEnv->GetLayerConfig(i, kLayer))
        {
            // A layer without configuration keeps a null screen and ID 0; loops over the screens
            // skip it.
            continue;
        }
        Vok_UInt uiFormat = 0;
        void** ppkBuffers = nullptr;
        // One pointer for every buffer the screen can make: those the layer
        // names, then null.
        void* apkLayerBuffers[Gorv_Screen::MAX_BUFFERS] = {kLayer.m_pkBuffers[0], kLayer.m_pkBuffers[1]};
        // The main layer draws into the environment's own frame buffers, in the environment's
        // colour format. Other layers use their own pixel format and their own buffers, topped up
        // by AllocateLayerBuffers.
        if (i == 0)
        {
            uiFormat = GetBitmapFormat(m_pkGfxEnv->GetColorFormat());
            ppkBuffers = m_pkGfxEnv->GetFrameBuffers();
        }
        else
        {
            uiFormat = GetBitmapFormat(kLayer.m_ePixFormat);
            AllocateLayerBuffers(kLayer, uiFormat, apkLayerBuffers);
            ppkBuffers = apkLayerBuffers;
        }
        CreateScreen(i, kLayer.m_uiLayerID, uiFormat, kLayer.m_uiPaddedWidth, kLayer.m_uiHeight,
                     kLayer.m_uiNumBuffers, ppkBuffers);
    }
    // Views are reset from the virtual screen size, replacing the PPI-based aspect that each
    // screen got when it was created.
    SetDefault2DView();
    m_pkGfxEnv->SetActiveLayerID(m_pkScreens[m_iMainLayerIndex].uiID, false);
    InitMainLayer();
}

void CGfxWrapGorv::CreateScreen(Vok_UInt uiIndex, Vok_UInt uiLayerID, Vok_UInt eBitmapFormat, Vok_UInt uiWidth,
                                Vok_UInt uiHeight, Vok_UInt ubBufferCount, void** pkBuffers)
{
    if (pkBuffers == nullptr)
    {
        LogError("CGfxWrapGorv::CreateScreen: Neither Gorv_DEFAULT_BITMAP_TYPE is defined nor CreateScreen() is "
                 "implemented. Screen cannot be created.\n",
                 __LINE__);
        throw CGUIException();
    }
    // If the first buffer is given, the screen wraps caller memory (BBT_RAM); otherwise the
    // library allocates its own buffers (BBT_GORV).
    const Vok_UByte ubBBT = (pkBuffers[0] != nullptr) ? Gorv::BBT_RAM : Gorv::BBT_GORV;
    Gorv_Screen* pkScreen = m_pkGORV->CreateScreen(eBitmapFormat, uiWidth, uiHeight, ubBufferCount, pkBuffers, ubBBT);
    if (pkScreen != nullptr)
    {
        // Initial aspect from the screen's pixel density; for example, 160 by 160 PPI gives 1.0.
        // SetDefault2DView later overrides it.
        const Vok_Value vAspect =
            static_cast<Vok_Value>(GetScreenHorizontalPPI()) / static_cast<Vok_Value>(GetScreenVerticalPPI());
        pkScreen->SetView(vAspect, Gorv_Vector2(1.0f, 1.0f), Gorv_Vector2(0.0f, 0.0f), cvNear, cvFar, cvFOV);
        pkScreen->RenderState.Set(Gorv_RenderState::COLOR1, pkScreen->ColorFromRGB(255, 255, 255));
        pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT, static_cast<Vok_UInt>(Gorv_RenderState::OB_NEON));
        pkScreen->RenderState.Set(Gorv_RenderState::LINEWIDTH, m_vLineWidth);
    }
    // A screen whose index has no slot cannot be tracked, so it is released at once; a null screen
    // still fills its slot with the ID and buffer count.
    if (uiIndex < m_uiNumberOfScreens)
    {
        m_pkScreens[uiIndex].pkScreen = pkScreen;
        m_pkScreens[uiIndex].uiID = uiLayerID;
        m_pkScreens[uiIndex].uiScreenCount = ubBufferCount;
    }
    else if (pkScreen != nullptr)
    {
        pkScreen->Release();
    }
}

void CGfxWrapGorv::AllocateLayerBuffers(const LayerConfiguration_t& rkLayer, Vok_UInt eBitmapFormat,
                                        void** ppkBuffers)
{
    // A layer that names no buffer gets all of them from the library through
    // its screen. One that names its first two holds pixels of its own, which
    // the screen does not allocate around: its further buffers are allocated
    // here and freed with the screens.
    if (rkLayer.m_pkBuffers[0] == nullptr)
    {
        return;
    }
    // Buffer count capped at MAX_BUFFERS. For example, a layer naming three buffers gets one
    // allocation here, for slot 2, since slots 0 and 1 come from the layer.
    const Vok_UInt uiCount =
        (rkLayer.m_uiNumBuffers < Gorv_Screen::MAX_BUFFERS) ? rkLayer.m_uiNumBuffers : Gorv_Screen::MAX_BUFFERS;
    for (Vok_UInt i = 2; i < uiCount; ++i)
    {
        void* pkBuffer =
            m_pkGORV->AllocBitmapBuffer(eBitmapFormat, Gorv::BBT_GORV, rkLayer.m_uiPaddedWidth, rkLayer.m_uiHeight);
        if ((pkBuffer != nullptr) && !m_apkLayerBuffers.AddElement(pkBuffer, true))
        {
            m_pkGORV->FreeBitmapBuffer(pkBuffer, Gorv::BBT_GORV);
            pkBuffer = nullptr;
        }
        // A buffer that could not be allocated stays null: the screen
        // reports it and is not made.
        ppkBuffers[i] = pkBuffer;
    }
}

void CGfxWrapGorv::InitMainLayer()
{
    // A missing main screen is fatal. The log text carries a different class name from the one
    // used elsewhere in this file.
    if ((m_iMainLayerIndex < 0) || (m_pkScreens[m_iMainLayerIndex].pkScreen == nullptr))
    {
        LogError("CGfxWrapGorvwin::CreateScreen: Could not create Gorv screen.\n", __LINE__);
        throw CGUIException();
    }
    SetDefault2DView();
    Gorv_Screen* pkMain = m_pkScreens[m_iMainLayerIndex].pkScreen;
    // The main screen stays locked while drawing. Refresh unlocks it only around the flip and
    // locks it again afterwards.
    pkMain->Lock();
    m_pkRenderBitmap = pkMain;
}

void CGfxWrapGorv::SetDefault2DView()
{
    // A zero height would divide by zero, so the views keep their previous aspect.
    if (GetVirtualScreenHeight() == 0)
    {
        return;
    }
    const Vok_Value vAspect =
        static_cast<Vok_Value>(GetVirtualScreenWidth()) / static_cast<Vok_Value>(GetVirtualScreenHeight());
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        if (m_pkScreens[i].pkScreen != nullptr)
        {
            m_pkScreens[i].pkScreen->SetView(vAspect, Gorv_Vector2(1.0f, 1.0f), Gorv_Vector2(0.0f, 0.0f), cvNear,
                                             cvFar, cvFOV);
        }
    }
}

void CGfxWrapGorv::DestroyScreen()
{
    if (m_pkScreens == nullptr)
    {
        return;
    }
    LogDebug("CGfxWrapGorv::DestroyScreen: Release screen.\n");
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        if (m_pkScreens[i].pkScreen != nullptr)
        {
            m_pkScreens[i].pkScreen->Release();
            m_pkScreens[i].pkScreen = nullptr;
        }
    }
    // The extra buffers are freed only after the screens that used them have been released.
    delete[] m_pkScreens;
    m_pkScreens = nullptr;
    for (Vok_UInt i = 0; i < m_apkLayerBuffers.GetQuantity(); ++i)
    {
        m_pkGORV->FreeBitmapBuffer(m_apkLayerBuffers[i], Gorv::BBT_GORV);
    }
    m_apkLayerBuffers.SetQuantity(0, false);
    m_uiNumberOfScreens = 0;
    m_iMainLayerIndex = -1;
    m_pkRenderBitmap = nullptr;
    LogDebug("CGfxWrapGorv::DestroyScreen: Screen released.\n");
}

Gorv_Screen* CGfxWrapGorv::GetScreen() const
{
    if ((m_pkScreens == nullptr) || (m_uiNumberOfScreens == 0))
    {
        return nullptr;
    }
    // Screen 0 is the main layer, so this is the main screen or null.
    return m_pkScreens[0].pkScreen;
}

const CGfxWrapGorv::ScreenConfig_t* CGfxWrapGorv::GetScreenConfig(Vok_UInt uiIndex) const
{
    if ((m_pkScreens == nullptr) || (uiIndex >= m_uiNumberOfScreens))
    {
        return nullptr;
    }
    return &m_pkScreens[uiIndex];
}

void CGfxWrapGorv::SetRenderBitmap(Gorv_Bitmap* pRenderBitmap)
{
    // A null argument is ignored and the current target stays.
    if (pRenderBitmap != nullptr)
    {
        m_pkRenderBitmap = pRenderBitmap;
    }
}

// The first screen with a matching ID becomes the target. An unknown ID, or a matching slot whose
// screen is null, leaves the target unchanged.
void CGfxWrapGorv::SetTargetLayer(const unsigned int& uiLayerID)
{
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        if (m_pkScreens[i].uiID == uiLayerID)
        {
            if (m_pkScreens[i].pkScreen != nullptr)
            {
                m_pkRenderBitmap = m_pkScreens[i].pkScreen;
            }
            return;
        }
    }
}

Gorv_Screen* CGfxWrapGorv::TargetScreen() const
{
    return (m_pkRenderBitmap != nullptr) ? m_pkRenderBitmap->GetScreen() : nullptr;
}

bool CGfxWrapGorv::DrawToScreen()
{
    // Only on success is drawing redirected back to the main screen, with views matching the new
    // virtual size.
    const bool bResult = CGfxWrap::DrawToScreen();
    if (bResult)
    {
        SetRenderBitmap(GetScreen());
        SetDefault2DView();
    }
    return bResult;
}

void CGfxWrapGorv::SetFilteredBlit(const bool& bFilteredBlit)
{
    m_bFilteredBlit = bFilteredBlit;
    // These flags are passed to the Blit calls in MergeLayer and Refresh; 0 means an unfiltered
    // copy.
    m_uiBlitFlags = bFilteredBlit ? static_cast<Vok_UInt>(Gorv_Bitmap::BLIT_BILINEAR) : 0;
}

void CGfxWrapGorv::SetOptimizedBlit(const bool& bOptimizedBlit)
{
    m_bOptimizedBlit = bOptimizedBlit;
    const Vok_UInt uiMode = bOptimizedBlit ? Gorv_RenderState::OB_NEON : Gorv_RenderState::OB_NONE;
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        if (m_pkScreens[i].pkScreen != nullptr)
        {
            m_pkScreens[i].pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT, uiMode);
        }
    }
}

// Any 32-bit layout maps to the library's single 32-bit format, so channel order is not kept.
// Unknown formats give 0.
Vok_UInt CGfxWrapGorv::GetBitmapFormat(Vok_UInt ePixFormat)
{
    switch (ePixFormat)
    {
    case CGUICommonEnums::RGB_565:
        return Gorv::BM_RGB565;
    case CGUICommonEnums::ARGB_8888:
    case CGUICommonEnums::ABGR_8888:
    case CGUICommonEnums::RGBA_8888:
    case CGUICommonEnums::BGRA_8888:
    case CGUICommonEnums::RGB_8888:
        return Gorv::BM_RGB32;
    default:
        return 0;
    }
}

unsigned int CGfxWrapGorv::GetPhysicalScreenWidth()
{
    return m_uiScreenWidth;
}

unsigned int CGfxWrapGorv::GetPhysicalScreenHeight()
{
    return m_uiScreenHeight;
}

unsigned int CGfxWrapGorv::GetVirtualScreenWidth()
{
    // While a bitmap plane is the render target (non-zero ID that resolves to a plane with a
    // non-zero ID), its size is the virtual screen. Otherwise the physical size is used.
    if (m_uiUsedRenderBitmapID != 0)
    {
        CGUIBitmapPlane& rkPlane = GetBitmapPlane(m_uiUsedRenderBitmapID);
        if (rkPlane.GetID() != 0)
        {
            return static_cast<unsigned int>(rkPlane.GetWidth());
        }
    }
    return m_uiScreenWidth;
}

unsigned int CGfxWrapGorv::GetVirtualScreenHeight()
{
    if (m_uiUsedRenderBitmapID != 0)
    {
        CGUIBitmapPlane& rkPlane = GetBitmapPlane(m_uiUsedRenderBitmapID);
        if (rkPlane.GetID() != 0)
        {
            return static_cast<unsigned int>(rkPlane.GetHeight());
        }
    }
    return m_uiScreenHeight;
}

// Works only for a single refresh or the last one of a frame, and only when the invalidated
// rectangle is comprehensive and a main layer exists. Otherwise it returns false and nothing is
// flipped.
bool CGfxWrapGorv::Refresh(RefreshCall_t eRefreshCallType)
{
    if ((eRefreshCallType != SINGLE_REFRESH) && (eRefreshCallType != LAST_REFRESH_OF_FRAME))
    {
        return false;
    }
    if (!m_kInvalidatedRect.IsComprehensive() || (m_iMainLayerIndex == -1))
    {
        return false;
    }
    // Clip opened to the whole virtual screen so that the merge blits are not cut by the last
    // drawing clip.
    SetCliprect(CGUIRect(0.0f, 0.0f, static_cast<float>(GetVirtualScreenWidth()),
                         static_cast<float>(GetVirtualScreenHeight())));
    if (m_pkGfxEnv->NeedsManualMerge())
    {
        for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
        {
            MergeLayer(i);
        }
    }
    for (Vok_UInt i = 0; i < m_uiNumberOfScreens; ++i)
    {
        Gorv_Screen* pkScreen = m_pkScreens[i].pkScreen;
        if (pkScreen == nullptr)
        {
            continue;
        }
        // Each screen is unlocked and flipped, its active and display pixels are handed to the
        // environment, and it is locked again. This keeps the invariant that screens are locked
        // between frames.
        pkScreen->Unlock(0, 0, 0, 0);
        pkScreen->Flip(0);
        Gorv_Bitmap* pkActive = pkScreen->GetActiveBitmap();
        Gorv_Bitmap* pkDisplay = pkScreen->GetDisplayBitmap();
        if ((pkActive == nullptr) || (pkDisplay == nullptr))
        {
            pkScreen->Lock();
            continue;
        }
        // A single-buffered screen reports the same pixels as both the render buffer and the shown
        // buffer.
        if (m_pkScreens[i].uiScreenCount == 1)
        {
            void* pkPixels = pkActive->Lock();
            m_pkGfxEnv->UpdateLayerBuffers(m_pkScreens[i].uiID, pkPixels, pkPixels, pkDisplay->GetWidth(),
                                           pkDisplay->GetHeight());
            pkActive->Unlock(0, 0, 0, 0);
        }
        else
        {
            void* pkRender = pkActive->Lock();
            void* pkShown = pkDisplay->Lock();
            m_pkGfxEnv->UpdateLayerBuffers(m_pkScreens[i].uiID, pkRender, pkShown, pkDisplay->GetWidth(),
                                           pkDisplay->GetHeight());
            pkActive->Unlock(0, 0, 0, 0);
            pkDisplay->Unlock(0, 0, 0, 0);
        }
        // When the environment cannot copy, the shown frame is blitted into the new active buffer,
        // so that the next frame's partial redraw starts from current content. This is skipped
        // when the clip is empty.
        if (!m_pkGfxEnv->SupportsCopy() && (m_pkScreens[i].uiScreenCount > 1) && !m_bClipEmpty)
        {
            pkActive->Lock();
            pkActive->Blit(pkDisplay, pkDisplay->GetWidth(), pkDisplay->GetHeight(), 0, 0, 0, 0, m_uiBlitFlags, 255,
                           0);
            pkActive->Unlock(0, 0, 0, 0);
        }
        pkScreen->Lock();
    }
    m_pkGfxEnv->EndOfRefresh();
    m_pkGfxEnv->RefreshScreen(m_kInvalidatedRectList);
    return true;
}

void CGfxWrapGorv::MergeLayer(Vok_UInt uiScreenIndex)
{
    // Merges one secondary layer into the main screen's active buffer. It returns without drawing
    // for the main layer itself, for missing screens, and for layers that are hidden, unmodified
    // or of zero visible size.
    if ((m_iMainLayerIndex == -1) || (uiScreenIndex >= m_uiNumberOfScreens))
    {
        return;
    }
    const ScreenConfig_t& rkEntry = m_pkScreens[uiScreenIndex];
    Gorv_Screen* pkMain = m_pkScreens[m_iMainLayerIndex].pkScreen;
    if ((rkEntry.pkScreen == nullptr) || (pkMain == nullptr) || m_pkGfxEnv->IsMainLayer(rkEntry.uiID))
    {
        return;
    }
    LayerConfiguration_t kLayer;
    if (!m_pkGfxEnv->GetLayerConfigForID(rkEntry.uiID, kLayer) || !kLayer.m_bVisible || !kLayer.m_bModified ||
        (kLayer.m_uiVisibleWidth == 0) || (kLayer.m_uiVisibleHeight == 0))
    {
        return;
    }
    // Destination = layer position plus visible offset. For example, XPos 100, visible X 5 and
    // width 50 give a clip from 105 to 155; negative edges are clamped to 0 before the unsigned
    // clip is set.
    const Vok_Int iX = kLayer.m_iXPos + kLayer.m_iVisibleXPos;
    const Vok_Int iY = kLayer.m_iYPos + kLayer.m_iVisibleYPos;
    const Vok_Int iX2 = iX + static_cast<Vok_Int>(kLayer.m_uiVisibleWidth);
    const Vok_Int iY2 = iY + static_cast<Vok_Int>(kLayer.m_uiVisibleHeight);
    pkMain->SetCliprect(static_cast<Vok_UInt>(iX > 0 ? iX : 0), static_cast<Vok_UInt>(iY > 0 ? iY : 0),
                        static_cast<Vok_UInt>(iX2 > 0 ? iX2 : 0), static_cast<Vok_UInt>(iY2 > 0 ? iY2 : 0));
    // The main buffer stays locked between frames; lock it only when it is not,
    // and leave it as it was.
    Gorv_Bitmap* pkTarget = pkMain->GetActiveBitmap();
    Gorv_Bitmap* pkSource = rkEntry.pkScreen->GetActiveBitmap();
    if ((pkTarget == nullptr) || (pkSource == nullptr))
    {
        return;
    }
    const bool bWasLocked = pkTarget->IsLocked();
    if (!bWasLocked)
    {
        pkTarget->Lock();
    }
    // Copies the visible part of the layer's active buffer to (iX, iY), using the current blit
    // filtering and the layer alpha after the environment's global alpha is applied.
    pkTarget->Blit(pkSource, kLayer.m_uiVisibleWidth, kLayer.m_uiVisibleHeight,
                   static_cast<Vok_UInt>(kLayer.m_iVisibleXPos), static_cast<Vok_UInt>(kLayer.m_iVisibleYPos), iX, iY,
                   m_uiBlitFlags, m_pkGfxEnv->ApplyGlobalAlpha(kLayer.m_ubAlpha), 0);
    if (!bWasLocked)
    {
        pkTarget->Unlock(0, 0, 0, 0);
    }
}
