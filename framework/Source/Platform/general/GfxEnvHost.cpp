#include "GfxEnvHost.h"

#include <cstring>

#include "GUIRect.h"
#include "Vok_Types.h"

namespace
{
// The host's frame memory, two buffers of the board's size.
Vok_UShort s_aausFrameMemory[2][CGfxEnvHost::DEFAULT_WIDTH * CGfxEnvHost::DEFAULT_HEIGHT];

// A float edge as a pixel edge inside [0, uiLimit].
unsigned int Edge(float vValue, unsigned int uiLimit)
{
    if (!(vValue > 0.0f))
    {
        return 0;
    }
    if (vValue >= static_cast<float>(uiLimit))
    {
        return uiLimit;
    }
    return static_cast<unsigned int>(vValue);
}
} // namespace

CGfxEnvHost::CGfxEnvHost() : CGfxEnvHost(DEFAULT_WIDTH, DEFAULT_HEIGHT, s_aausFrameMemory[0], s_aausFrameMemory[1])
{
    // The panel starts black, as after the display controller's reset: an
    // environment made after another one does not show its last frame.
    std::memset(s_aausFrameMemory, 0, sizeof(s_aausFrameMemory));
}

CGfxEnvHost::CGfxEnvHost(unsigned int uiWidth, unsigned int uiHeight, void* pkBuffer0, void* pkBuffer1)
    : CGfxEnv(SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, uiWidth, uiHeight, 2, nullptr, false),
      m_apkOwnBuffers{pkBuffer0, pkBuffer1}, m_pkShown(pkBuffer0), m_pkRender(pkBuffer0), m_pkDisplay(pkBuffer0),
      m_uiFrames(0)
{
    // The pointer array is a member of this class, so it exists only now.
    m_ppkBuffers = m_apkOwnBuffers;
    LayerConfiguration_t& rkMain = m_akLayers[0];
    rkMain.m_pkBuffers[0] = pkBuffer0;
    rkMain.m_pkBuffers[1] = pkBuffer1;
}

CGfxEnvHost::~CGfxEnvHost()
{
}

bool CGfxEnvHost::UpdateLayerBuffers(const unsigned int& uiLayerID, void* pkRenderBuffer, void* pkDisplayBuffer,
                                     const unsigned int& uiWidth, const unsigned int& uiHeight)
{
    if (!CGfxEnv::UpdateLayerBuffers(uiLayerID, pkRenderBuffer, pkDisplayBuffer, uiWidth, uiHeight))
    {
        return false;
    }
    if (IsMainLayer(uiLayerID))
    {
        m_pkRender = pkRenderBuffer;
        m_pkDisplay = pkDisplayBuffer;
    }
    return true;
}

void CGfxEnvHost::EndOfRefresh()
{
    m_pkShown = m_pkDisplay;
    ++m_uiFrames;
}

bool CGfxEnvHost::RefreshScreen(const CGUIRect& rkInvalidatedArea)
{
    if ((m_pkShown == nullptr) || (m_pkRender == nullptr) || (m_pkShown == m_pkRender) ||
        !rkInvalidatedArea.IsComprehensive())
    {
        return false;
    }
    const unsigned int uiX1 = Edge(rkInvalidatedArea.GetX1(), m_uiWidth);
    const unsigned int uiY1 = Edge(rkInvalidatedArea.GetY1(), m_uiHeight);
    const unsigned int uiX2 = Edge(rkInvalidatedArea.GetX2(), m_uiWidth);
    const unsigned int uiY2 = Edge(rkInvalidatedArea.GetY2(), m_uiHeight);
    if ((uiX2 <= uiX1) || (uiY2 <= uiY1))
    {
        return false;
    }
    const size_t uiPitch = GetPitch();
    const size_t uiBytes = static_cast<size_t>(uiX2 - uiX1) * 2;
    const Vok_UByte* pubFrom = static_cast<const Vok_UByte*>(m_pkShown) + uiY1 * uiPitch + uiX1 * 2;
    Vok_UByte* pubTo = static_cast<Vok_UByte*>(m_pkRender) + uiY1 * uiPitch + uiX1 * 2;
    // Whole rows lie back to back: one block copy.
    if (uiBytes == uiPitch)
    {
        std::memcpy(pubTo, pubFrom, uiBytes * (uiY2 - uiY1));
        return true;
    }
    for (unsigned int y = uiY1; y < uiY2; ++y)
    {
        std::memcpy(pubTo, pubFrom, uiBytes);
        pubFrom += uiPitch;
        pubTo += uiPitch;
    }
    return true;
}
