// The board's display environment: two RGB565 frame buffers, the one just
// drawn shown at the next vsync, redrawn rectangles copied into the other.
#ifndef GFXENVRZA2M_H
#define GFXENVRZA2M_H

#include "GfxEnv.h"

// The two frame buffers: [0] frame buffer 1, [1] frame buffer 2.
extern void* RZAFrameBuffers[2];
// The index into RZAFrameBuffers of the buffer being drawn.
extern int fb_index;

// Shows the buffer just drawn from the next vsync on and waits for it; false
// when the display did not answer (reported once).
bool FlipFramebuffer();
// Copies a rectangle from the buffer just shown into the buffer drawn next.
void CopyBuffer(int iX1, int iY1, int iRectWidth, int iRectHeight);

class CGfxEnvRZA2M : public CGfxEnv
{
public:
    static bool CreateInstance(const SurfaceMode_t& eSurfaceMode, const CGUICommonEnums::ImageType_t& eScreenFormat,
                               const unsigned int& uiWidth, const unsigned int& uiHeight,
                               const unsigned int& uiBufferCount, void** ppkBuffers, const bool& bResizable);
    bool RefreshScreen(const CGUIRect& rkInvalidatedArea) override;
    using CGfxEnv::RefreshScreen;
    void EndOfRefresh() override;
    ~CGfxEnvRZA2M() override;

protected:
    CGfxEnvRZA2M(const SurfaceMode_t& eSurfaceMode, const CGUICommonEnums::ImageType_t& eScreenFormat,
                 const unsigned int& uiWidth, const unsigned int& uiHeight, const unsigned int& uiBufferCount,
                 void** ppkBuffers, const bool& bResizable);
};

#endif
