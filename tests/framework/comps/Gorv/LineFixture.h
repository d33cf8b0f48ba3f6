// A raster library and one surface of a chosen format over a test buffer with a
// plain background, for lines and dots: the pixels a drawing changed are read
// back as a sorted list "x,y=value" that a failing test prints.
#ifndef LINEFIXTURE_H
#define LINEFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Gorv_Config.h"
#include "Gorv_Screen.h"
#include "Gorv_Spandraw.h"

class LineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkLibrary = Gorv::Init();
        ASSERT_NE(nullptr, m_pkLibrary);
        m_pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 8, 8, 1, 0);
        ASSERT_NE(nullptr, m_pkScreen);
        // The tables the library fills at start-up, with their start-up values.
        Gorv_InitLineFilter();
        Gorv_InitGammaRamp(2.2f);
    }

    void TearDown() override
    {
        if (m_pkSurface != nullptr)
            m_pkSurface->Release();
        if (m_pkScreen != nullptr)
            m_pkScreen->Release();
        Gorv::Exit();
    }

public:
    // A locked surface of eFormat, uiBytes per pixel, every pixel uiBackground,
    // with a guard band of background bytes before and after the pixels.
    Gorv_Bitmap* Surface(Vok_UInt eFormat, Vok_UInt uiBytes, Vok_UInt uiWidth, Vok_UInt uiHeight,
                         Vok_UInt uiBackground)
    {
        if (m_pkSurface != nullptr)
            m_pkSurface->Release();
        m_uiBytes = uiBytes;
        m_uiWidth = uiWidth;
        m_uiHeight = uiHeight;
        m_uiBackground = uiBackground;
        m_aubBuffer.assign((size_t)(uiWidth * uiHeight + 2 * kGuard) * uiBytes, 0);
        for (size_t i = 0; i < m_aubBuffer.size() / uiBytes; ++i)
            Store(m_aubBuffer.data() + i * uiBytes, uiBackground);
        m_pkSurface =
            m_pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_RAM, m_aubBuffer.data() + kGuard * uiBytes);
        EXPECT_NE(nullptr, m_pkSurface);
        m_pkSurface->Lock();
        return m_pkSurface;
    }

    Gorv_Bitmap* RGB565(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBackground = 0)
    {
        return Surface(Gorv::BM_RGB565, 2, uiWidth, uiHeight, uiBackground);
    }

    Vok_UInt Pixel(Vok_Int iX, Vok_Int iY) const
    {
        return Load(m_aubBuffer.data() + (kGuard + (size_t)iY * m_uiWidth + iX) * m_uiBytes);
    }

    // Every changed pixel as "x,y=HEX", in row order.
    std::string Changed() const
    {
        std::string k;
        for (Vok_UInt y = 0; y < m_uiHeight; ++y)
            for (Vok_UInt x = 0; x < m_uiWidth; ++x)
                if (Pixel((Vok_Int)x, (Vok_Int)y) != m_uiBackground)
                    k += Entry((Vok_Int)x, (Vok_Int)y, Pixel((Vok_Int)x, (Vok_Int)y));
        return k;
    }

    // The changed pixels as a set of positions.
    std::vector<std::pair<int, int>> Covered() const
    {
        std::vector<std::pair<int, int>> ak;
        for (Vok_UInt y = 0; y < m_uiHeight; ++y)
            for (Vok_UInt x = 0; x < m_uiWidth; ++x)
                if (Pixel((Vok_Int)x, (Vok_Int)y) != m_uiBackground)
                    ak.push_back({(int)x, (int)y});
        return ak;
    }

    // The pixels as they are now, to compare two drawings.
    std::vector<Vok_UInt> Snapshot() const
    {
        std::vector<Vok_UInt> au;
        for (Vok_UInt y = 0; y < m_uiHeight; ++y)
            for (Vok_UInt x = 0; x < m_uiWidth; ++x)
                au.push_back(Pixel((Vok_Int)x, (Vok_Int)y));
        return au;
    }

    // Every pixel back to the background.
    void Reset()
    {
        for (size_t i = 0; i < m_aubBuffer.size() / m_uiBytes; ++i)
            Store(m_aubBuffer.data() + i * m_uiBytes, m_uiBackground);
    }

    // Whether the guard bands before and after the pixels are untouched.
    bool GuardsIntact() const
    {
        for (Vok_UInt i = 0; i < kGuard; ++i)
        {
            if (Load(m_aubBuffer.data() + i * m_uiBytes) != m_uiBackground)
                return false;
            if (Load(m_aubBuffer.data() + (kGuard + m_uiWidth * m_uiHeight + i) * m_uiBytes) != m_uiBackground)
                return false;
        }
        return true;
    }

    static std::string Entry(Vok_Int iX, Vok_Int iY, Vok_UInt uiValue)
    {
        char ac[40];
        std::snprintf(ac, sizeof(ac), "%d,%d=%X ", iX, iY, uiValue);
        return ac;
    }

    // Entries for a rectangle of pixels of one value.
    static std::string Block(Vok_Int iX1, Vok_Int iY1, Vok_Int iX2, Vok_Int iY2, Vok_UInt uiValue)
    {
        std::string s;
        for (Vok_Int y = iY1; y <= iY2; ++y)
            for (Vok_Int x = iX1; x <= iX2; ++x)
                s += Entry(x, y, uiValue);
        return s;
    }

    static const Vok_UInt kGuard = 64;

    Gorv* m_pkLibrary = nullptr;
    Gorv_Screen* m_pkScreen = nullptr;
    Gorv_Bitmap* m_pkSurface = nullptr;
    std::vector<Vok_UByte> m_aubBuffer;
    Vok_UInt m_uiBytes = 2;
    Vok_UInt m_uiWidth = 0;
    Vok_UInt m_uiHeight = 0;
    Vok_UInt m_uiBackground = 0;

private:
    void Store(Vok_UByte* pub, Vok_UInt v) const
    {
        for (Vok_UInt i = 0; i < m_uiBytes; ++i)
            pub[i] = (Vok_UByte)(v >> (8 * i));
    }
    Vok_UInt Load(const Vok_UByte* pub) const
    {
        Vok_UInt v = 0;
        for (Vok_UInt i = 0; i < m_uiBytes; ++i)
            v |= (Vok_UInt)pub[i] << (8 * i);
        return v;
    }
};

#endif
