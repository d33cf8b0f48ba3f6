/*
 * Keeps the description of a display and the table of its layers for the graphics wrapper. Unless
 * it throws, the constructor records the screen format, size and frame buffers and adds layer 0 as
 * the main layer; further layers come through AddLayer, which refuses duplicate IDs. Layers are
 * found by ID through a linear search. The visibility, clip and object setters refuse the main
 * layer, and visibility and clip changes are passed on to UpdateLayer. The display operations here
 * (refresh, swap, init, merge buffer) are inert defaults with fixed results, and SetActiveLayerID
 * acts only once m_pkGfxWrap is set.
 */
#include "GfxEnv.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIObject.h"
#include "GUIRect.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_String.h"

static const char* const kpcSource = "framework/Source/Platform/general/GfxEnv";

// A layer's record holds two buffer pointers.
static const unsigned int cuiMaxBuffers = 2;

void CGfxEnv::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteGfxEnv();
}

// m_ubBPP is eight times the format's bytes per pixel, so a 4-byte format gives 32. More than two
// buffers is logged and throws CGUIException before any layer exists. Otherwise the uncached main
// layer with ID 0 is added at once, which also fixes the main layer ID at 0.
CGfxEnv::CGfxEnv(const SurfaceMode_t& eSurfaceMode, const CGUICommonEnums::ImageType_t& eScreenFormat,
                 const unsigned int& uiWidth, const unsigned int& uiHeight, const unsigned int& uiBufferCount,
                 void** ppkBuffers, const bool& bResizable)
    : m_eSurfaceMode(eSurfaceMode), m_eColorFormat(eScreenFormat), m_uiWidth(uiWidth), m_uiHeight(uiHeight),
      m_ubBPP(static_cast<Vok_UByte>(8 * CGUICommonEnums::GetBytesPerPixel(eScreenFormat))),
      m_uiBufferCount(uiBufferCount), m_ppkBuffers(ppkBuffers), m_bResizable(bResizable), m_bNeedsManualMerge(true),
      m_bSupportsCopy(false), m_akLayers(), m_uiActiveLayerID(0), m_uiActiveLayerIndex(0), m_pkGfxWrap(nullptr),
      m_iMainLayerID(-1), m_ubGlobalAlpha(255), m_bVSyncEnabled(true)
{
    if (uiBufferCount > cuiMaxBuffers)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxEnv::CGfxEnv: ") + Vok_String(uiBufferCount) +
                           " buffers requested, a display layer holds at most 2.\n",
                       kpcSource, Vok_String(__LINE__));
        throw CGUIException();
    }
    AddMainLayer(0, false);
}

CGfxEnv::~CGfxEnv()
{
}

// The requested size is ignored; m_uiWidth and m_uiHeight keep their constructor values.
void CGfxEnv::SetScreenSize(const unsigned int& /*uiWidth*/, const unsigned int& /*uiHeight*/)
{
}

void CGfxEnv::SetVSyncEnabled(const bool& bVSyncEnabled)
{
    m_bVSyncEnabled = bVSyncEnabled;
}

bool CGfxEnv::IsCreated() const
{
    return true;
}

CGfxEnv::SurfaceMode_t CGfxEnv::GetSurfaceMode() const
{
    return m_eSurfaceMode;
}

CGUICommonEnums::ImageType_t CGfxEnv::GetColorFormat() const
{
    return m_eColorFormat;
}

unsigned int CGfxEnv::GetWidth() const
{
    return m_uiWidth;
}

unsigned int CGfxEnv::GetHeight() const
{
    return m_uiHeight;
}

Vok_UByte CGfxEnv::GetBPP() const
{
    return m_ubBPP;
}

bool CGfxEnv::IsResizable() const
{
    return m_bResizable;
}

bool CGfxEnv::NeedsManualMerge() const
{
    return m_bNeedsManualMerge;
}

bool CGfxEnv::SupportsCopy() const
{
    return m_bSupportsCopy;
}

unsigned int CGfxEnv::GetBufferCount() const
{
    return m_uiBufferCount;
}

void** CGfxEnv::GetFrameBuffers() const
{
    return m_ppkBuffers;
}

bool CGfxEnv::IsVSyncEnabled() const
{
    return m_bVSyncEnabled;
}

bool CGfxEnv::RefreshScreen(const CGUIRect& /*rkInvalidatedArea*/)
{
    return false;
}

// Each rectangle goes to the single-rectangle overload in list order. Those results are not
// collected, so the list form returns true even when every single call returned false.
bool CGfxEnv::RefreshScreen(const Vok_TListDoubleLinked<CGUIRect>& rkInvalidatedAreas)
{
    for (Vok_TListDoubleLinked<CGUIRect>::Iterator kIter = rkInvalidatedAreas.GetBegin(); kIter.IsValid(); ++kIter)
    {
        RefreshScreen(*kIter);
    }
    return true;
}

void CGfxEnv::SetCliprect(const CGUIRect& /*rkClipRect*/)
{
}

void CGfxEnv::SetWindowCaption(const Vok_String& /*rkCaption*/)
{
}

bool CGfxEnv::SwapBuffers()
{
    return false;
}

unsigned int CGfxEnv::InitDisplay()
{
    return 1;
}

void CGfxEnv::DeInitDisplay()
{
}

// Only the two pointers are recorded; the sizes are neither checked nor stored. An unknown ID
// changes nothing and returns false. Unlike the other layer setters, this one accepts the main
// layer.
bool CGfxEnv::UpdateLayerBuffers(const unsigned int& uiLayerID, void* pkRenderBuffer, void* pkDisplayBuffer,
                                 const unsigned int& /*uiWidth*/, const unsigned int& /*uiHeight*/)
{
    unsigned int uiIndex = 0;
    if (!GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return false;
    }
    m_akLayers[uiIndex].m_pkRenderBuffer = pkRenderBuffer;
    m_akLayers[uiIndex].m_pkDisplayBuffer = pkDisplayBuffer;
    return true;
}

void CGfxEnv::UpdateLayer(const LayerConfiguration_t& /*rkLayer*/, LayerUpdate_t /*eUpdate*/)
{
}

void CGfxEnv::StartOfRefresh()
{
}

void CGfxEnv::EndOfRefresh()
{
}

bool CGfxEnv::IsNull() const
{
    return false;
}

void CGfxEnv::SetDevice(void* /*pkDevice*/)
{
}

void* CGfxEnv::GetMergeBuffer() const
{
    return nullptr;
}

void CGfxEnv::InitLayer(const LayerConfiguration_t& /*rkLayer*/)
{
}

// The main layer is always index 0, because the constructor adds it first, so it is initialised
// first.
void CGfxEnv::InitLayers()
{
    for (unsigned int i = 0; i < m_akLayers.GetQuantity(); ++i)
    {
        InitLayer(m_akLayers[i]);
    }
}

// At most cuiMaxBuffers pointers are copied, and none when m_ppkBuffers is null, while
// m_uiNumBuffers still records the full count. The layer spans the whole screen: full, padded and
// visible widths all equal the screen width.
void CGfxEnv::AddMainLayer(const unsigned int& uiLayerID, const bool& bCached)
{
    LayerConfiguration_t kLayer;
    kLayer.m_uiLayerID = uiLayerID;
    kLayer.m_bCached = bCached;
    kLayer.m_bMainLayer = true;
    kLayer.m_bVisible = true;
    kLayer.m_ePixFormat = m_eColorFormat;
    kLayer.m_uiNumBuffers = m_uiBufferCount;
    if (m_ppkBuffers != nullptr)
    {
        for (unsigned int i = 0; (i < m_uiBufferCount) && (i < cuiMaxBuffers); ++i)
        {
            kLayer.m_pkBuffers[i] = m_ppkBuffers[i];
        }
    }
    kLayer.m_uiWidth = m_uiWidth;
    kLayer.m_uiPaddedWidth = m_uiWidth;
    kLayer.m_uiVisibleWidth = m_uiWidth;
    kLayer.m_uiHeight = m_uiHeight;
    kLayer.m_uiVisibleHeight = m_uiHeight;
    AddLayer(kLayer);
}

// A duplicate ID is refused before the main ID is touched. For a layer flagged as main,
// SetMainLayerID runs before the add; once a main ID exists it only warns, and the layer is still
// added with its flag set.
bool CGfxEnv::AddLayer(const LayerConfiguration_t& rkLayer)
{
    unsigned int uiIndex = 0;
    if (GetLayerIndexForID(rkLayer.m_uiLayerID, uiIndex))
    {
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGfxEnv::AddLayer: Another Layer with ID (") + Vok_String(rkLayer.m_uiLayerID) +
                           ") is already configured! Layer will not be added.\n",
                       "", "");
        return false;
    }
    if (rkLayer.m_bMainLayer)
    {
        SetMainLayerID(rkLayer.m_uiLayerID);
    }
    return m_akLayers.AddElement(rkLayer, true);
}

unsigned int CGfxEnv::GetNumberOfLayers() const
{
    return m_akLayers.GetQuantity();
}

// The first match wins, and AddLayer's duplicate check makes it the only one. ruiLayerIndex is
// written only on success.
bool CGfxEnv::GetLayerIndexForID(const unsigned int& uiLayerID, unsigned int& ruiLayerIndex) const
{
    for (unsigned int i = 0; i < m_akLayers.GetQuantity(); ++i)
    {
        if (m_akLayers[i].m_uiLayerID == uiLayerID)
        {
            ruiLayerIndex = i;
            return true;
        }
    }
    return false;
}

bool CGfxEnv::GetLayerConfig(const unsigned int& uiLayerIndex, LayerConfiguration_t& rkLayer) const
{
    if (uiLayerIndex >= m_akLayers.GetQuantity())
    {
        return false;
    }
    rkLayer = m_akLayers[uiLayerIndex];
    return true;
}

bool CGfxEnv::GetLayerConfigForID(const unsigned int& uiLayerID, LayerConfiguration_t& rkLayer) const
{
    unsigned int uiIndex = 0;
    if (!GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return false;
    }
    rkLayer = m_akLayers[uiIndex];
    return true;
}

// Returns false without a wrapper or when the ID is already active. An unknown ID falls back to
// the main layer, which becomes active and the wrapper's target, yet the call still returns false.
// Example: with layers 0 (main) and 3 and layer 3 active, SetActiveLayerID(7, true) activates
// layer 0, marks it modified and returns false. If no main layer can be found, nothing changes.
bool CGfxEnv::SetActiveLayerID(const unsigned int& uiLayerID, const bool& bMarkAsModified)
{
    if ((m_pkGfxWrap == nullptr) || (uiLayerID == m_uiActiveLayerID))
    {
        return false;
    }
    bool bResult = false;
    unsigned int uiIndex = 0;
    if (GetLayerIndexForID(uiLayerID, uiIndex))
    {
        m_uiActiveLayerID = uiLayerID;
        m_uiActiveLayerIndex = uiIndex;
        m_pkGfxWrap->SetTargetLayer(uiLayerID);
        bResult = true;
    }
    else
    {
        const unsigned int uiMainID = static_cast<unsigned int>(m_iMainLayerID);
        if ((m_iMainLayerID < 0) || !GetLayerIndexForID(uiMainID, uiIndex))
        {
            return false;
        }
        m_uiActiveLayerID = uiMainID;
        m_uiActiveLayerIndex = uiIndex;
        m_pkGfxWrap->SetTargetLayer(uiMainID);
    }
    // Marks whichever layer ended up active, either the requested one or the main fallback.
    if (bMarkAsModified)
    {
        m_akLayers[m_uiActiveLayerIndex].m_bModified = true;
    }
    return bResult;
}

void CGfxEnv::SetMainLayerID(const unsigned int& uiLayerID)
{
    // The main ID can be set only once, and int -1 means none, so an ID whose int form is -1 can
    // never become main. Any later call, even with the same ID, only logs the existing main ID.
    const int iNewID = static_cast<int>(uiLayerID);
    if ((m_iMainLayerID == -1) && (iNewID != -1))
    {
        m_iMainLayerID = iNewID;
        return;
    }
    CGUITrace::Log("WARNING: ",
                   Vok_String("CGfxEnv::SetMainLayer: Another Layer with ID (") + Vok_String(m_iMainLayerID) +
                       ") has been defined as main-layer. ignoring change\n",
                   "", "");
}

bool CGfxEnv::IsMainLayer(const unsigned int& uiLayerID) const
{
    return static_cast<int>(uiLayerID) == m_iMainLayerID;
}

// Refuses the main layer and unknown IDs. Asking for the value the layer already has returns false
// without calling UpdateLayer, so true means the visibility really changed.
bool CGfxEnv::SetLayerVisible(const unsigned int& uiLayerID, const bool& bVisible)
{
    unsigned int uiIndex = 0;
    if (IsMainLayer(uiLayerID) || !GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return false;
    }
    if (m_akLayers[uiIndex].m_bVisible == bVisible)
    {
        return false;
    }
    m_akLayers[uiIndex].m_bVisible = bVisible;
    UpdateLayer(m_akLayers[uiIndex], LU_VISIBILITY);
    return true;
}

bool CGfxEnv::SetLayerVisibleSize(const unsigned int& uiLayerID, const unsigned int& uiWidth,
                                  const unsigned int& uiHeight)
{
    unsigned int uiIndex = 0;
    if (IsMainLayer(uiLayerID) || !GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return false;
    }
    LayerConfiguration_t& rkLayer = m_akLayers[uiIndex];
    // Each axis is taken only if it does not exceed the layer's full size. A 200 by 100 layer
    // asked for 250 by 80 keeps its visible width and gets a visible height of 80. UpdateLayer
    // runs and true is returned even when neither axis changed.
    if (uiWidth <= rkLayer.m_uiWidth)
    {
        rkLayer.m_uiVisibleWidth = uiWidth;
    }
    if (uiHeight <= rkLayer.m_uiHeight)
    {
        rkLayer.m_uiVisibleHeight = uiHeight;
    }
    UpdateLayer(rkLayer, LU_CLIPRECT);
    return true;
}

bool CGfxEnv::SetLayerVisiblePos(const unsigned int& uiLayerID, const int& iXPos, const int& iYPos)
{
    unsigned int uiIndex = 0;
    if (IsMainLayer(uiLayerID) || !GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return false;
    }
    LayerConfiguration_t& rkLayer = m_akLayers[uiIndex];
    // A negative coordinate leaves that axis as it was, so (-1, 40) moves the layer only
    // vertically.
    if (iXPos >= 0)
    {
        rkLayer.m_iVisibleXPos = iXPos;
    }
    if (iYPos >= 0)
    {
        rkLayer.m_iVisibleYPos = iYPos;
    }
    UpdateLayer(rkLayer, LU_CLIPRECT);
    return true;
}

// The main layer cannot carry an object. A second object is refused while one is connected;
// passing null disconnects, after which another object may be set.
void CGfxEnv::SetObjectForLayerID(const unsigned int& uiLayerID, CGUIObject* pkObject)
{
    unsigned int uiIndex = 0;
    if (IsMainLayer(uiLayerID) || !GetLayerIndexForID(uiLayerID, uiIndex))
    {
        return;
    }
    LayerConfiguration_t& rkLayer = m_akLayers[uiIndex];
    if ((pkObject != nullptr) && (rkLayer.m_pkConnectedObject != nullptr))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGfxEnv::SetObjectForLayerID: already registered object for layer-id: ") +
                           Vok_String(uiLayerID) + "\n",
                       kpcSource, Vok_String(__LINE__));
        return;
    }
    rkLayer.m_pkConnectedObject = pkObject;
}

void CGfxEnv::UpdateLayerPositions()
{
    // Each non-main layer with a connected object takes that object's absolute position, cast to
    // integer. The graphics wrapper calls this at the start of each redraw pass.
    for (unsigned int i = 0; i < m_akLayers.GetQuantity(); ++i)
    {
        LayerConfiguration_t& rkLayer = m_akLayers[i];
        if (!rkLayer.m_bMainLayer && (rkLayer.m_pkConnectedObject != nullptr))
        {
            rkLayer.m_iXPos = static_cast<Vok_Int>(rkLayer.m_pkConnectedObject->GetAbsXPos());
            rkLayer.m_iYPos = static_cast<Vok_Int>(rkLayer.m_pkConnectedObject->GetAbsYPos());
        }
    }
}

unsigned char CGfxEnv::ApplyGlobalAlpha(const unsigned char& ubAlpha) const
{
    // Integer scaling by the environment's own alpha, truncated: 200 at a global alpha of 128
    // gives 25600 / 255 = 100. The default of 255 returns the input unchanged.
    return static_cast<unsigned char>((static_cast<unsigned int>(ubAlpha) * m_ubGlobalAlpha) / 255u);
}
