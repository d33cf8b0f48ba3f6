// The polygon fillers on every destination format: the same family, with the
// pixel arithmetic and the inside-span rule of each format's access class.
#include <gtest/gtest.h>

#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "PolygonFixture.h"

namespace
{
class GorvPolygonFormats : public PolygonFixture
{
};

const Gorv_Coord2D g_akSquare[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};

// What the antialiased filler leaves inside and on the left border column of
// the square (coverage 239), by format.
struct FormatCase
{
    Vok_UInt eFormat;
    Vok_UInt uiBackground;
    Vok_UInt uiColor;
    Vok_UInt uiAAInside;
    Vok_UInt uiAABorder;
};

FormatCase Case(Vok_UInt eFormat)
{
    switch (eFormat)
    {
    case Gorv::BM_RGB32:
        // Opaque inside spans are stored, top byte included; blends clear it.
        return {eFormat, 0x00102030, 0xAB405060, 0xAB405060,
                Gorv_PixelRGB32_Access::MixLinear(0x00102030, 0xAB405060, 239)};
    case Gorv::BM_ARGB32:
        // Every pixel is blended with the colour's own alpha, even inside.
        return {eFormat, 0xFF000000, 0xFFFFFFFF, Gorv_PixelARGB32_Access::MixLinearSrcAlpha(0xFF000000, 0xFFFFFFFF, 255),
                Gorv_PixelARGB32_Access::MixLinearSrcAlpha(0xFF000000, 0xFFFFFFFF, 239)};
    case Gorv::BM_ALPHA8:
        return {eFormat, 0x10, 0xF0, 0xF0, Gorv_PixelA8_Access::MixLinear(0x10, 0xF0, 239)};
    case Gorv::BM_ARGB4444:
        // As ARGB32: the colour's own alpha nibble counts on every pixel.
        return {eFormat, 0xF000, 0x8F00, Gorv_PixelARGB4444_Access::MixLinearSrcAlpha(0xF000, 0x8F00, 255),
                Gorv_PixelARGB4444_Access::MixLinearSrcAlpha(0xF000, 0x8F00, 239)};
    default:
        return {eFormat, 0x0000, 0xFFFF, 0xFFFF, Gorv_PixelRGB565_Access::MixLinear(0, 0xFFFF, 239)};
    }
}

TEST_F(GorvPolygonFormats, PlainFillStoresTheColourOnEveryFormat)
{
    for (Vok_UInt eFormat : {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ARGB4444})
    {
        const FormatCase k = Case(eFormat);
        Gorv_Bitmap* pk = Surface(eFormat, 12, 12, k.uiBackground);
        pk->DrawPolygon(g_akSquare, 4, k.uiColor, 0);
        for (Vok_UInt y = 0; y < 12; ++y)
            for (Vok_UInt x = 0; x < 12; ++x)
            {
                const bool bInside = x >= 2 && x <= 9 && y >= 2 && y <= 9;
                ASSERT_EQ(PixelHex(bInside ? k.uiColor : k.uiBackground), PixelHex(Get(pk, x, y)))
                    << "format " << eFormat << " at " << x << "," << y;
            }
        EXPECT_TRUE(TailUntouched(pk));
    }
}

TEST_F(GorvPolygonFormats, AntialiasedFillFollowsEachFormatsBlend)
{
    for (Vok_UInt eFormat : {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ALPHA8, Gorv::BM_ARGB4444})
    {
        const FormatCase k = Case(eFormat);
        Gorv_Bitmap* pk = Surface(eFormat, 12, 12, k.uiBackground);
        pk->DrawPolygon(g_akSquare, 4, k.uiColor, Gorv_Bitmap::POLY_ANTIALIAS);
        EXPECT_EQ(PixelHex(k.uiAAInside), PixelHex(Get(pk, 5, 5))) << "format " << eFormat;
        EXPECT_EQ(PixelHex(k.uiAABorder), PixelHex(Get(pk, 2, 5))) << "format " << eFormat;
        EXPECT_EQ(PixelHex(k.uiBackground), PixelHex(Get(pk, 1, 5))) << "format " << eFormat;
        EXPECT_EQ(PixelHex(k.uiBackground), PixelHex(Get(pk, 5, 11))) << "format " << eFormat;
        EXPECT_TRUE(TailUntouched(pk));
    }
}

TEST_F(GorvPolygonFormats, ArgbInsideOverOpaqueBlackLosesTwoSteps)
{
    // The blend at 255 is not an exact copy on ARGB32: 253 in each channel.
    Gorv_Bitmap* pk = Surface(Gorv::BM_ARGB32, 12, 12, 0xFF000000);
    pk->DrawPolygon(g_akSquare, 4, 0xFFFFFFFF, Gorv_Bitmap::POLY_ANTIALIAS);
    EXPECT_EQ(PixelHex(0xFFFDFDFD), PixelHex(Get(pk, 5, 5)));
    // The plain fill at full alpha stores even a transparent colour.
    pk->DrawPolygon(g_akSquare, 4, 0x00123456, 0);
    EXPECT_EQ(PixelHex(0x00123456), PixelHex(Get(pk, 5, 5)));
}

TEST_F(GorvPolygonFormats, GlobalAlphaBlendsThePlainFillByTheFormatsRule)
{
    State().Set(Gorv_RenderState::ALPHAENABLE, true);
    State().Set(Gorv_RenderState::ALPHA, (Vok_UInt)100);
    Gorv_Bitmap* pk32 = Surface(Gorv::BM_ARGB32, 12, 12, 0x00000000);
    pk32->DrawPolygon(g_akSquare, 4, 0x80FFFFFF, Gorv_Bitmap::POLY_USE_RENDERSTATE);
    EXPECT_EQ(PixelHex(Gorv_PixelARGB32_Access::MixLinearSrcAlpha(0, 0x80FFFFFF, 100)), PixelHex(Get(pk32, 5, 5)));
    Gorv_Bitmap* pkA8 = Surface(Gorv::BM_ALPHA8, 12, 12, 0);
    pkA8->DrawPolygon(g_akSquare, 4, 0xFF, Gorv_Bitmap::POLY_USE_RENDERSTATE);
    EXPECT_EQ(PixelHex(Gorv_PixelA8_Access::MixLinear(0, 0xFF, 100)), PixelHex(Get(pkA8, 5, 5)));
}
} // namespace
