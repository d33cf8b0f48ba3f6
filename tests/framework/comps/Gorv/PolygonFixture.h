// A raster library with a small screen whose render states the polygon
// fillers read, and surfaces of any format over test buffers.
#ifndef POLYGONFIXTURE_H
#define POLYGONFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Gorv_Config.h"
#include "Gorv_Screen.h"

// Eight hex digits after "0x" fit the 16-byte array with its terminator and line up 32-bit values
// of any format in failure messages.
inline std::string PixelHex(Vok_UInt uiValue)
{
    char ac[16];
    std::snprintf(ac, sizeof(ac), "0x%08X", uiValue);
    return ac;
}

class PolygonFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkLibrary = Gorv::Init();
        ASSERT_NE(nullptr, m_pkLibrary);
        // Bitmaps are created through this 32 x 32 RGB565 screen, and State reads its render
        // state.
        m_pkScreen = m_pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 32, 32, 1, 0);
        ASSERT_NE(nullptr, m_pkScreen);
    }

    void TearDown() override
    {
        // Bitmaps are released before their screen, and the screen before the library's Exit.
        for (Gorv_Bitmap* pk : m_apkMade)
            pk->Release();
        m_apkMade.clear();
        if (m_pkScreen != nullptr)
            m_pkScreen->Release();
        Gorv::Exit();
    }

    // A surface of the screen over a buffer of uiWidth x uiHeight pixels of
    // uiBytes each, filled with uiBackground.
    Gorv_Bitmap* Surface(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBackground = 0)
    {
        const Vok_UInt uiBytes = BytesPerPixel(eFormat);
        // The buffer holds the packed pixels plus 64 bytes, all set to 0xEE; for 5 x 3 RGB565 that
        // is 30 + 64 = 94 bytes. Growing the outer vector moves the inner vectors, which keep
        // their heap blocks, so earlier bitmaps' data pointers stay valid.
        m_aaubBuffers.emplace_back((size_t)uiWidth * uiHeight * uiBytes + 64, 0xEE);
        std::vector<Vok_UByte>& rk = m_aaubBuffers.back();
        Gorv_Bitmap* pk = m_pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_RAM, rk.data());
        EXPECT_NE(nullptr, pk);
        if (pk == nullptr)
            return nullptr;
        m_apkMade.push_back(pk);
        // The background is written through Put, which follows the bitmap's pitch, before the
        // bitmap is locked and returned.
        for (Vok_UInt y = 0; y < uiHeight; ++y)
            for (Vok_UInt x = 0; x < uiWidth; ++x)
                Put(pk, x, y, uiBackground);
        pk->Lock();
        return pk;
    }

    // Only the 32-bit formats and ALPHA8 have their own sizes; every other format is treated as 2
    // bytes.
    static Vok_UInt BytesPerPixel(Vok_UInt eFormat)
    {
        switch (eFormat)
        {
        case Gorv::BM_RGB32:
        case Gorv::BM_ARGB32:
            return 4;
        case Gorv::BM_ALPHA8:
            return 1;
        default:
            return 2;
        }
    }

    // The row starts at the data pointer plus y times the pitch; the pixel is read with the width
    // that BytesPerPixel gives for the bitmap's type.
    static Vok_UInt Get(Gorv_Bitmap* pk, Vok_UInt x, Vok_UInt y)
    {
        const Vok_UByte* pub = (const Vok_UByte*)pk->GetData() + (size_t)y * pk->GetPitch();
        switch (BytesPerPixel(pk->GetType()))
        {
        case 4:
            return ((const Vok_UInt*)pub)[x];
        case 1:
            return pub[x];
        default:
            return ((const Vok_UShort*)pub)[x];
        }
    }

    static void Put(Gorv_Bitmap* pk, Vok_UInt x, Vok_UInt y, Vok_UInt v)
    {
        Vok_UByte* pub = (Vok_UByte*)pk->GetData() + (size_t)y * pk->GetPitch();
        switch (BytesPerPixel(pk->GetType()))
        {
        case 4:
            ((Vok_UInt*)pub)[x] = v;
            break;
        case 1:
            pub[x] = (Vok_UByte)v;
            break;
        default:
            ((Vok_UShort*)pub)[x] = (Vok_UShort)v;
            break;
        }
    }

    // The surface as rows of '#' (the colour), '.' (the background) and '+'
    // (anything else).
    static std::string Picture(Gorv_Bitmap* pk, Vok_UInt uiColor, Vok_UInt uiBackground)
    {
        std::string s;
        for (Vok_UInt y = 0; y < pk->GetHeight(); ++y)
        {
            for (Vok_UInt x = 0; x < pk->GetWidth(); ++x)
            {
                const Vok_UInt v = Get(pk, x, y);
                s += v == uiColor ? '#' : (v == uiBackground ? '.' : '+');
            }
            s += '\n';
        }
        return s;
    }

    // Bytes after the last pixel keep their fill.
    bool TailUntouched(Gorv_Bitmap* pk) const
    {
        // The buffer is found by matching its data pointer; a bitmap not made by Surface gives
        // false.
        for (const std::vector<Vok_UByte>& rk : m_aaubBuffers)
        {
            if (rk.data() != pk->GetData())
                continue;
            // Bytes from height times pitch to the end must still hold 0xEE; for a 5 x 3 RGB565
            // surface with a packed pitch, bytes 30 to 93 are checked.
            const size_t tEnd = (size_t)pk->GetHeight() * pk->GetPitch();
            for (size_t i = tEnd; i < rk.size(); ++i)
                if (rk[i] != 0xEE)
                    return false;
            return true;
        }
        return false;
    }

    // Tests set render states here before filling, since the polygon fillers read them from this
    // screen.
    Gorv_RenderState& State() { return m_pkScreen->RenderState; }

    Gorv* m_pkLibrary = nullptr;
    Gorv_Screen* m_pkScreen = nullptr;
    std::vector<Gorv_Bitmap*> m_apkMade;
    // One buffer per surface, kept until the fixture is destroyed so the bitmaps never outlive
    // their memory.
    std::vector<std::vector<Vok_UByte> > m_aaubBuffers;
};

#endif
