// The display environment of the host: one RGB565 main layer over two frame
// buffers in host memory, shaped like the board's (800 x 480 by default). It
// behaves as the board's display does: EndOfRefresh shows the buffer the
// wrapper named as the display buffer, and RefreshScreen copies every
// invalidated rectangle from the shown buffer into the other one, so both hold
// the whole picture before the next frame is drawn. Tests and the simulator
// read the shown picture through GetShownBuffer.
#ifndef GFXENVHOST_H
#define GFXENVHOST_H

#include "GfxEnv.h"

class CGfxEnvHost : public CGfxEnv
{
public:
    static const unsigned int DEFAULT_WIDTH = 800;
    static const unsigned int DEFAULT_HEIGHT = 480;

    // Over the host's own two 800 x 480 frame buffers (static memory, like the
    // board's video RAM; one such environment at a time).
    CGfxEnvHost();
    // Over two caller buffers of uiWidth x uiHeight RGB565 pixels each, rows
    // packed; the caller keeps them alive while the environment lives.
    CGfxEnvHost(unsigned int uiWidth, unsigned int uiHeight, void* pkBuffer0, void* pkBuffer1);
    ~CGfxEnvHost() override;

    bool UpdateLayerBuffers(const unsigned int& uiLayerID, void* pkRenderBuffer, void* pkDisplayBuffer,
                                    const unsigned int& uiWidth, const unsigned int& uiHeight) override;
    // Shows the display buffer last named for the main layer.
    void EndOfRefresh() override;
    // Copies the rectangle (clipped to the screen) from the shown buffer into
    // the drawing buffer; false when there is nothing to copy between.
    bool RefreshScreen(const CGUIRect& rkInvalidatedArea) override;
    using CGfxEnv::RefreshScreen;

    // The buffer on the display now (buffer 0 before the first refresh).
    const void* GetShownBuffer() const { return m_pkShown; }
    // The buffer the wrapper draws into next.
    const void* GetDrawBuffer() const { return m_pkRender; }
    // Bytes from one row to the next.
    unsigned int GetPitch() const { return m_uiWidth * 2; }
    // Frames shown so far.
    unsigned int GetFrameCount() const { return m_uiFrames; }

private:
    void* m_apkOwnBuffers[2];
    void* m_pkShown;
    void* m_pkRender;
    void* m_pkDisplay;
    unsigned int m_uiFrames;
};

#endif
