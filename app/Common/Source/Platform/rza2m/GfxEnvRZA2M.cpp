// The board's display environment.
#include <math.h>
#include <string.h>

#include "FreeRTOS.h"
#include "GUIComponentManager.h"
#include "GUIRect.h"
#include "GUITrace.h"
#include "GfxEnvRZA2M.h"
#include "Vok_String.h"
#include "bsp.h"
#include "zv_board_sim.h"

static const char* const kpcSource = "app/Common/Source/Platform/rza2m/GfxEnvRZA2M";
// With 800 pixels per line and 2 bytes per pixel, one line is 1600 bytes.
static const unsigned short s_uiLineWidth = 800;
static const unsigned char BytesPerPixel = 2;

// The two buffers lie back to back in video RAM, one frame apart.
void* RZAFrameBuffers[2] = {ZvBoard_VideoRam(), ZvBoard_VideoRam() + ZV_FRAME_BYTES};
int fb_index = 0;
// Set after the first failed swap, so the error is logged only once.
static bool s_bFlipFailed = false;

bool FlipFramebuffer()
{
    bool bShown = bsp_lcd_swap_buffer() == BSP_OK;
    if (!bShown && !s_bFlipFailed)
    {
        // The display does not answer: say so once; drawing goes on.
        s_bFlipFailed = true;
        CGUITrace::Log("ERROR: ", "FlipFramebuffer: The display did not show the frame (no vsync).\n", kpcSource,
                       Vok_String(__LINE__));
    }
    // Alternates the drawing buffer between 0 and 1 after every swap, whether or not the swap
    // succeeded.
    fb_index = fb_index + 1;
    if (fb_index > 1)
    {
        fb_index = 0;
    }
    // Blocks for one tick so that other ready tasks, such as the touch task, get the CPU between
    // frames.
    vTaskDelay(1);
    return bShown;
}

void CopyBuffer(int iX1, int iY1, int iRectWidth, int iRectHeight)
{
    // The source is the buffer not being drawn, and the destination is the one at fb_index.
    const unsigned char* pSource = static_cast<const unsigned char*>(RZAFrameBuffers[(fb_index + 1) % 2]);
    unsigned char* pDest = static_cast<unsigned char*>(RZAFrameBuffers[fb_index]);
    const int iPitch = s_uiLineWidth * BytesPerPixel;
    // For example, a rectangle at (10,20) starts at (10 + 20 × 800) × 2 = 32020 bytes into each
    // buffer.
    int iOffset = (iX1 + iY1 * s_uiLineWidth) * BytesPerPixel;
    for (int iLine = 0; iLine < iRectHeight; ++iLine)
    {
        memcpy(pDest + iOffset, pSource + iOffset, static_cast<size_t>(iRectWidth) * BytesPerPixel);
        iOffset += iPitch;
    }
}

bool CGfxEnvRZA2M::CreateInstance(const SurfaceMode_t& eSurfaceMode,
                                  const CGUICommonEnums::ImageType_t& eScreenFormat, const unsigned int& uiWidth,
                                  const unsigned int& uiHeight, const unsigned int& uiBufferCount,
                                  void** ppkBuffers, const bool& bResizable)
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    // Returns false and creates nothing if an environment already exists.
    if (kManager.HasGfxEnv())
    {
        return false;
    }
    kManager.SetGfxEnv(
        new CGfxEnvRZA2M(eSurfaceMode, eScreenFormat, uiWidth, uiHeight, uiBufferCount, ppkBuffers, bResizable));
    return true;
}

CGfxEnvRZA2M::CGfxEnvRZA2M(const SurfaceMode_t& eSurfaceMode, const CGUICommonEnums::ImageType_t& eScreenFormat,
                           const unsigned int& uiWidth, const unsigned int& uiHeight,
                           const unsigned int& uiBufferCount, void** ppkBuffers, const bool& bResizable)
    : CGfxEnv(eSurfaceMode, eScreenFormat, uiWidth, uiHeight, uiBufferCount, ppkBuffers, bResizable)
{
}

CGfxEnvRZA2M::~CGfxEnvRZA2M()
{
}

bool CGfxEnvRZA2M::RefreshScreen(const CGUIRect& rkInvalidatedArea)
{
    int iX = static_cast<int>(floorf(rkInvalidatedArea.GetX1()));
    int iY = static_cast<int>(floorf(rkInvalidatedArea.GetY1()));
    // Coordinates are inclusive, hence the +1. For example, X1 = -3.5 and X2 = 10 give iX = -4 and
    // a width of 14, which the clip below turns into iX = 0 and a width of 10.
    int iWidth = static_cast<int>(rkInvalidatedArea.GetX2() - rkInvalidatedArea.GetX1()) + 1;
    int iHeight = static_cast<int>(rkInvalidatedArea.GetY2() - rkInvalidatedArea.GetY1()) + 1;
    if (iX < 0)
    {
        iWidth += iX;
        iX = 0;
    }
    if (iY < 0)
    {
        iHeight += iY;
        iY = 0;
    }
    const int iScreenWidth = static_cast<int>(m_uiWidth);
    const int iScreenHeight = static_cast<int>(m_uiHeight);
    // Clips to the screen so that CopyBuffer, which checks no bounds, stays inside both buffers.
    if (iX + iWidth > iScreenWidth)
    {
        iWidth = iScreenWidth - iX;
    }
    if (iY + iHeight > iScreenHeight)
    {
        iHeight = iScreenHeight - iY;
    }
    if (iWidth > 0 && iHeight > 0)
    {
        CopyBuffer(iX, iY, iWidth, iHeight);
    }
    // Returns true even when the clipped area was empty and nothing was copied.
    return true;
}

void CGfxEnvRZA2M::EndOfRefresh()
{
    // The swap result is ignored here; a failure is reported only in FlipFramebuffer's log.
    FlipFramebuffer();
}
