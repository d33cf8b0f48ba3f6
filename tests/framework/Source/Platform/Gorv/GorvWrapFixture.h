// A graphics wrapper on the raster engine over a small double-buffered host
// display, with the protected parts the tests drive opened up, and helpers
// that read pixels of the screen's buffers.
#ifndef GORVWRAPFIXTURE_H
#define GORVWRAPFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIRect.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "Gorv_Screen.h"
#include "SurfacePng.h"

namespace gorvwraptest
{

// The host display, recording what the wrapper tells it.
class RecordingEnv : public CGfxEnvHost
{
public:
    RecordingEnv(unsigned int uiWidth, unsigned int uiHeight, void* pkBuffer0, void* pkBuffer1)
        : CGfxEnvHost(uiWidth, uiHeight, pkBuffer0, pkBuffer1)
    {
    }

    bool UpdateLayerBuffers(const unsigned int& uiLayerID, void* pkRenderBuffer, void* pkDisplayBuffer,
                            const unsigned int& uiWidth, const unsigned int& uiHeight) override
    {
        m_aUpdates.push_back({uiLayerID, pkRenderBuffer, pkDisplayBuffer, uiWidth, uiHeight});
        return CGfxEnvHost::UpdateLayerBuffers(uiLayerID, pkRenderBuffer, pkDisplayBuffer, uiWidth, uiHeight);
    }
    bool RefreshScreen(const CGUIRect& rkArea) override
    {
        m_aRefreshed.push_back(rkArea);
        return m_bCopy ? CGfxEnvHost::RefreshScreen(rkArea) : true;
    }
    using CGfxEnvHost::RefreshScreen;
    void SetCliprect(const CGUIRect& rkClipRect) override { m_aClips.push_back(rkClipRect); }

    struct Update_t
    {
        unsigned int uiID;
        void* pkRender;
        void* pkDisplay;
        unsigned int uiWidth;
        unsigned int uiHeight;
    };
    std::vector<Update_t> m_aUpdates;
    std::vector<CGUIRect> m_aRefreshed;
    std::vector<CGUIRect> m_aClips;
    // False: the display copies nothing, so the wrapper's own copy shows.
    bool m_bCopy = true;
};

class TestWrap : public CGfxWrapGorv
{
public:
    explicit TestWrap(CGfxEnv* pkEnv) : CGfxWrapGorv(pkEnv) {}

    using CGfxWrap::BlitImgExt;
    using CGfxWrap::InvalidateRect;
    using CGfxWrap::LoadImg;
    using CGfxWrap::SetInvalidatedRect;
    using CGfxWrap::SetNOFImages;
    using CGfxWrapGorv::BlitImgExtImpl;
    using CGfxWrapGorv::GetImageSize;
    using CGfxWrapGorv::UnloadImg;

    // Starts drawing one rectangle as the redraw does, clipped to all of it.
    void Begin(float vX1, float vY1, float vX2, float vY2)
    {
        SetInvalidatedRect(vX1, vY1, vX2, vY2);
        SetCliprect(CGUIRect(vX1, vY1, vX2, vY2));
    }
    // The frame's list of rectangles, as the redraw keeps it.
    void AddFrameRect(const CGUIRect& rkRect) { m_kInvalidatedRectList.AddAtEnd(rkRect); }
    void ClearFrameRects() { m_kInvalidatedRectList.RemoveAll(); }
    void SetGlobalAlphaFactor(float vFactor) { m_vGlobalAlphaFactor = vFactor; }
};

class GorvWrapFixture : public ::testing::Test
{
protected:
    void Make(unsigned int uiWidth, unsigned int uiHeight)
    {
        m_uiWidth = uiWidth;
        m_uiHeight = uiHeight;
        m_aus0.assign(static_cast<size_t>(uiWidth) * uiHeight, 0);
        m_aus1.assign(static_cast<size_t>(uiWidth) * uiHeight, 0);
        m_pkEnv.reset(new RecordingEnv(uiWidth, uiHeight, m_aus0.data(), m_aus1.data()));
        m_pkWrap = new TestWrap(m_pkEnv.get());
        m_pkWrap->CreateScreen();
    }

    void SetUp() override { Make(16, 8); }

    void TearDown() override
    {
        if (HasFailure() && (m_pkWrap != nullptr) && (m_pkWrap->GetScreen() != nullptr))
        {
            const ::testing::TestInfo* pkInfo = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string kName = zvtest::PictureDir() + "/" + pkInfo->test_suite_name() + "." +
                                      pkInfo->name() + ".png";
            zvtest::WriteSurfacePng(kName, *m_pkWrap->GetScreen()->GetActiveBitmap());
        }
        delete m_pkWrap;
        m_pkWrap = nullptr;
        m_pkEnv.reset();
    }

    Gorv_Screen* Screen() const { return m_pkWrap->GetScreen(); }
    // A pixel of the buffer being drawn into.
    uint16_t Pixel(unsigned int x, unsigned int y) const
    {
        const Gorv_Bitmap* pkActive = Screen()->GetActiveBitmap();
        return static_cast<const uint16_t*>(pkActive->GetData())[y * (pkActive->GetPitch() / 2) + x];
    }
    // A pixel of frame buffer 0 or 1.
    uint16_t BufferPixel(int iBuffer, unsigned int x, unsigned int y) const
    {
        return (iBuffer == 0 ? m_aus0 : m_aus1)[static_cast<size_t>(y) * m_uiWidth + x];
    }
    // The pixels of the drawing buffer that hold the value, as "x,y" texts.
    std::vector<std::string> PixelsOf(uint16_t usValue) const
    {
        std::vector<std::string> aPos;
        for (unsigned int y = 0; y < m_uiHeight; ++y)
            for (unsigned int x = 0; x < m_uiWidth; ++x)
                if (Pixel(x, y) == usValue)
                    aPos.push_back(std::to_string(x) + "," + std::to_string(y));
        return aPos;
    }
    // The bounding box "x1,y1-x2,y2" (inclusive) of the pixels holding the value.
    std::string BoxOf(uint16_t usValue) const
    {
        int iX1 = 1 << 30, iY1 = 1 << 30, iX2 = -1, iY2 = -1;
        for (unsigned int y = 0; y < m_uiHeight; ++y)
            for (unsigned int x = 0; x < m_uiWidth; ++x)
                if (Pixel(x, y) == usValue)
                {
                    iX1 = std::min<int>(iX1, x);
                    iY1 = std::min<int>(iY1, y);
                    iX2 = std::max<int>(iX2, x);
                    iY2 = std::max<int>(iY2, y);
                }
        if (iX2 < 0)
            return "none";
        return std::to_string(iX1) + "," + std::to_string(iY1) + "-" + std::to_string(iX2) + "," +
               std::to_string(iY2);
    }
    size_t CountOf(uint16_t usValue) const { return PixelsOf(usValue).size(); }

    unsigned int m_uiWidth = 0;
    unsigned int m_uiHeight = 0;
    std::vector<uint16_t> m_aus0;
    std::vector<uint16_t> m_aus1;
    std::unique_ptr<RecordingEnv> m_pkEnv;
    TestWrap* m_pkWrap = nullptr;
};

} // namespace gorvwraptest

#endif
