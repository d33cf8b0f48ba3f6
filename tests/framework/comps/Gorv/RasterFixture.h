// A raster library with one small RGB565 screen; surfaces made over test
// buffers, and the render state that chooses between the loop path and the
// template path.
#ifndef RASTERFIXTURE_H
#define RASTERFIXTURE_H

#include "Gorv_BitmapA8.h"
#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "neonloops.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

inline std::string HexPixel(Vok_UInt v)
{
    char ac[16];
    std::snprintf(ac, sizeof(ac), "0x%04X", v);
    return ac;
}

// A one-byte-per-pixel bitmap whose type field says another format (the
// two-colour coded format, or a format no surface exists for).
class TypedByteBitmap : public Gorv_BitmapA8
{
public:
    TypedByteBitmap(Gorv_Screen* pkScreen, Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight, void* pData)
        : Gorv_BitmapA8(pkScreen, uiWidth, uiHeight, Gorv::BBT_RAM, pData)
    {
        m_uiType = uiType;
    }
};

class RasterFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkLibrary = Gorv::Init();
        ASSERT_NE(nullptr, m_pkLibrary);
        neonloops_init();
        const Vok_UInt uiType = 1, uiFormat = Gorv::BM_RGB565, uiSize = 4, uiBuffers = 1, uiDepth = 16;
        m_pkScreen = m_pkLibrary->CreateScreen(uiType, uiFormat, uiSize, uiSize, uiBuffers, uiDepth);
        ASSERT_NE(nullptr, m_pkScreen);
    }

    void TearDown() override
    {
        for (Gorv_Bitmap* pk : m_apkMade)
            pk->Release();
        if (m_pkScreen != nullptr)
            m_pkScreen->Release();
        Gorv::Exit();
    }

public:
    // Surface over pData (kept by the test), released at the end.
    Gorv_Bitmap* Make(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, void* pData)
    {
        Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_RAM, pData);
        EXPECT_NE(nullptr, pk);
        if (pk != nullptr)
            m_apkMade.push_back(pk);
        return pk;
    }

    Gorv_Bitmap* MakeTyped(Vok_UInt uiType, Vok_UInt uiWidth, Vok_UInt uiHeight, void* pData)
    {
        Gorv_Bitmap* pk = new TypedByteBitmap(m_pkScreen, uiType, uiWidth, uiHeight, pData);
        m_apkMade.push_back(pk);
        return pk;
    }

    // true: fills and blits run the inner loops; false: the template families.
    void UseLoops(bool bLoops)
    {
        m_pkScreen->RenderState.Set(Gorv_RenderState::OPTIMIZED_BLIT,
                                    static_cast<Vok_UInt>(bLoops ? Gorv_RenderState::OB_NEON
                                                                 : Gorv_RenderState::OB_NONE));
    }

    Gorv* m_pkLibrary = nullptr;
    Gorv_Screen* m_pkScreen = nullptr;
    std::vector<Gorv_Bitmap*> m_apkMade;
};

#endif
