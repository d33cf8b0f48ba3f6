// Textured polygons: textures, the texture frame of each mode, the write-back
// policies, and the frame cache.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Gorv_PixelA8_Access.h"
#include "Gorv_PixelARGB32_Access.h"
#include "Gorv_PixelARGB4444_Access.h"
#include "Gorv_PixelRGB32_Access.h"
#include "Gorv_PixelRGB565_Access.h"
#include "Gorv_PolydrawTex.h"
#include "Gorv_Texture.h"
#include "PolygonFixture.h"

namespace
{
// Textures created through Texture are collected in m_apkTextures and deleted here, before the
// base fixture's own TearDown runs.
class GorvPolygonTexture : public PolygonFixture
{
protected:
    void TearDown() override
    {
        for (Gorv_Texture* pk : m_apkTextures)
            delete pk;
        PolygonFixture::TearDown();
    }

    // A texture whose texel (x, y) of level 0 is fnTexel(x, y).
    template <class FN>
    Gorv_Texture* Texture(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, FN fnTexel)
    {
        // Creates the texture with no extra mipmap levels. A creation failure is reported through
        // EXPECT, and the helper returns null without filling anything.
        Gorv_Texture* pk = m_pkScreen->CreateTexture(eFormat, uiWidth, uiHeight, 0);
        EXPECT_NE(nullptr, pk);
        if (pk == nullptr)
            return nullptr;
        m_apkTextures.push_back(pk);
        // Only level 0 is written, one texel per Put.
        Gorv_Bitmap* pkLevel = pk->GetBitmap(0);
        for (Vok_UInt y = 0; y < uiHeight; ++y)
            for (Vok_UInt x = 0; x < uiWidth; ++x)
                Put(pkLevel, x, y, fnTexel(x, y));
        return pk;
    }

    // Texturing of pkTexture in uiMode with the origin and the two axes.
    void UseTexture(Gorv_Texture* pk, Vok_UInt uiMode, Vok_UInt uiBlend, Gorv_Vector3 kOrigin, Gorv_Vector3 kU,
                    Gorv_Vector3 kV)
    {
        // Turns texturing on and stores the texture, mode, blend policy and the nine floats of
        // origin, U axis and V axis in the fixture's render state. Callers set COLOR1 and alpha
        // afterwards.
        Gorv_RenderState& rk = State();
        rk.Set(Gorv_RenderState::TEXTUREENABLE, true);
        rk.Set(Gorv_RenderState::TEXTURE, (void*)pk);
        rk.Set(Gorv_RenderState::TEXTUREMODE, uiMode);
        rk.Set(Gorv_RenderState::TEXTUREBLENDING, uiBlend);
        rk.Set(Gorv_RenderState::TEXORIGINX, kOrigin.x);
        rk.Set(Gorv_RenderState::TEXORIGINY, kOrigin.y);
        rk.Set(Gorv_RenderState::TEXORIGINZ, kOrigin.z);
        rk.Set(Gorv_RenderState::TEXUAXISX, kU.x);
        rk.Set(Gorv_RenderState::TEXUAXISY, kU.y);
        rk.Set(Gorv_RenderState::TEXUAXISZ, kU.z);
        rk.Set(Gorv_RenderState::TEXVAXISX, kV.x);
        rk.Set(Gorv_RenderState::TEXVAXISY, kV.y);
        rk.Set(Gorv_RenderState::TEXVAXISZ, kV.z);
    }

    void FillQuad(Gorv_Bitmap* pk, float fSize)
    {
        const Gorv_Coord2D akQuad[] = {{0, 0}, {fSize, 0}, {fSize, fSize}, {0, fSize}};
        // POLY_USE_RENDERSTATE makes the draw take the texture settings stored by UseTexture.
        pk->DrawPolygon(akQuad, 4, 0, Gorv_Bitmap::POLY_USE_RENDERSTATE);
    }

    std::vector<Gorv_Texture*> m_apkTextures;
};

// Packs x at bit 11 and y at bit 5 and sets bit 0, so every texel of a 16x16 texture is distinct
// and nonzero. For example, (3,2) gives 0x1800 | 0x40 | 1 = 0x1841.
Vok_UInt Texel565(Vok_UInt x, Vok_UInt y)
{
    return (x << 11) | (y << 5) | 1;
}

TEST_F(GorvPolygonTexture, TexturesArePowersOfTwoWithFullSizeLevels)
{
    // For a 64x32 texture the shifts are 6 and 5 (64 = 2^6, 32 = 2^5) and the masks 63 and 31.
    // Asking for 10 mipmaps gives 11 levels, and level 10 is still 64 wide.
    Gorv_Texture* pk = m_pkScreen->CreateTexture(Gorv::BM_RGB565, 64, 32, 10);
    ASSERT_NE(nullptr, pk);
    EXPECT_EQ(6u, pk->GetPitchShift());
    EXPECT_EQ(5u, pk->GetHeightShift());
    EXPECT_EQ(63u, pk->GetWidthMask());
    EXPECT_EQ(31u, pk->GetHeightMask());
    EXPECT_EQ(11u, pk->GetMipMapCount());
    EXPECT_EQ(64u, pk->GetBitmap(10)->GetWidth());
    // Level 0 can be locked, and the second Lock returns null while level 0 is still held.
    ASSERT_NE(nullptr, pk->Lock(0, false));
    EXPECT_EQ(nullptr, pk->Lock(1, false));
    pk->Unlock(0, 0, 0, 0);
    delete pk;

    struct Case
    {
        Vok_UInt uiWidth, uiHeight, uiMipMaps;
        const char* acMessage;
    } const akRefused[] = {
        {16, 16, 11, "too many mipmaps (max 12)"},
        {48, 16, 0, "texturewidth not power of two. (48)"},
        {16, 24, 0, "textureheight not power of two. (24)"},
        {0, 16, 0, "texture size is 0"},
    };
    // Each refused size must make CreateTexture return null and print its message to stdout.
    for (const Case& k : akRefused)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, m_pkScreen->CreateTexture(Gorv::BM_RGB565, k.uiWidth, k.uiHeight, k.uiMipMaps));
        const std::string kOut = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, kOut.find(k.acMessage)) << kOut;
    }
}

TEST_F(GorvPolygonTexture, DirectAndPlaneModesMapTexelsToPixels)
{
    Gorv_Texture* pkTex = Texture(Gorv::BM_RGB565, 16, 16, Texel565);
    struct Case
    {
        Vok_UInt uiMode;
        Gorv_Vector3 kOrigin, kU, kV;
        int iShiftX;
    } const akCases[] = {
        {Gorv_RenderState::TM_DIRECT, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0},
        {Gorv_RenderState::TM_PLANE2D, {0, 0, 0}, {16, 0, 0}, {0, 16, 0}, 0},
        {Gorv_RenderState::TM_PLANE2D, {8, 0, 0}, {16, 0, 0}, {0, 16, 0}, 8},
    };
    for (const Case& k : akCases)
    {
        Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 16, 16);
        UseTexture(pkTex, k.uiMode, Gorv_RenderState::TB_NORMAL, k.kOrigin, k.kU, k.kV);
        FillQuad(pk, 16);
        for (Vok_UInt y = 0; y < 16; ++y)
            for (Vok_UInt x = 0; x < 16; ++x)
                ASSERT_EQ(PixelHex(Texel565((x + 16 - k.iShiftX) % 16, y)), PixelHex(Get(pk, x, y)))
                    << "mode " << k.uiMode << " at " << x << "," << y;
    }
    // Parallel axes: factors of 1.0, drawn without failing.
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 16, 16);
    UseTexture(pkTex, Gorv_RenderState::TM_PLANE2D, Gorv_RenderState::TB_NORMAL, {0, 0, 0}, {4, 4, 0}, {8, 8, 0});
    FillQuad(pk, 16);
}

TEST_F(GorvPolygonTexture, PerspectivePlaneParallelToTheScreenIsUndistorted)
{
    Gorv_Texture* pkTex = Texture(Gorv::BM_RGB565, 16, 16, Texel565);
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 32, 32);
    // The surface's view: centre (16, 16); a plane at depth z shows one texel
    // per pixel when its axes are 16 texels long in view space at that depth.
    const Gorv_Matrix3& kP = pk->GetPrescaleMatrix();
    const float fZ = 10.0f;
    // Scales the 16-texel axis by z over the x (and, next line, y) prescale factor, times
    // kP[2][2]. That way one texel spans one pixel at depth fZ.
    const float fUx = 16.0f * kP[2][2] * fZ / kP[0][0];
    const float fVy = 16.0f * kP[2][2] * fZ / kP[1][1];
    UseTexture(pkTex, Gorv_RenderState::TM_PLANE3D, Gorv_RenderState::TB_NORMAL, {0, 0, fZ}, {fUx, 0, 0},
               {0, fVy, 0});
    const Gorv_Coord2D akQuad[] = {{16, 16}, {32, 16}, {32, 32}, {16, 32}};
    pk->DrawPolygon(akQuad, 4, 0, Gorv_Bitmap::POLY_USE_RENDERSTATE);
    // Only the interior pixels 17..30 are checked, away from the quad's edges.
    for (Vok_UInt y = 17; y < 31; ++y)
        for (Vok_UInt x = 17; x < 31; ++x)
        {
            const Vok_UInt uiTexel = Get(pk, x, y);
            // Pixels are evaluated at their integer position: texel x - 16
            // or the one before it where rounding falls short.
            const Vok_UInt uiTx = uiTexel >> 11;
            // The 0x3F mask takes back the y that Texel565 put at bit 5.
            const Vok_UInt uiTy = (uiTexel >> 5) & 0x3F;
            ASSERT_LE(uiTx, x - 16) << x << "," << y;
            ASSERT_GE(uiTx + 1, x - 16) << x << "," << y;
            ASSERT_LE(uiTy, y - 16) << x << "," << y;
            ASSERT_GE(uiTy + 1, y - 16) << x << "," << y;
        }
}

TEST_F(GorvPolygonTexture, WriteBackPoliciesBlendByMode)
{
    // An A8 texture whose coverage depends only on the column: 0, 255, 128, 0.
    Gorv_Texture* pkA8 = Texture(Gorv::BM_ALPHA8, 4, 4, [](Vok_UInt x, Vok_UInt) {
        const Vok_UInt auiT[4] = {0, 255, 128, 0};
        return auiT[x];
    });
    Gorv_Texture* pkWhite = Texture(Gorv::BM_RGB565, 4, 4, [](Vok_UInt, Vok_UInt) { return 0xFFFFu; });
    Gorv_Texture* pkBlack = Texture(Gorv::BM_RGB565, 4, 4, [](Vok_UInt, Vok_UInt) { return 0u; });
    // uiBack is the surface fill and usRed is the COLOR1 that the A8 coverage paints with.
    const Vok_UInt uiBack = 0x4208;
    const Vok_UShort usRed = 0xF800;
    struct Case
    {
        const char* acName;
        Gorv_Texture* pkTexture;
        Vok_UInt uiBlend;
        bool bAlpha;
        Vok_UInt uiAlpha;
        Vok_UInt auiExpected[3]; // columns 0, 1, 2
    } const akCases[] = {
        {"color", pkA8, Gorv_RenderState::TB_COLOR, false, 0,
         {uiBack, usRed, Gorv_PixelRGB565_Access::MixLinear(uiBack, usRed, 128)}},
        {"color alpha 255", pkA8, Gorv_RenderState::TB_COLOR, true, 255,
         {uiBack, Gorv_PixelRGB565_Access::MixLinear(uiBack, usRed, 254),
          Gorv_PixelRGB565_Access::MixLinear(uiBack, usRed, 127)}},
        {"normal alpha 0", pkWhite, Gorv_RenderState::TB_NORMAL, true, 0, {uiBack, uiBack, uiBack}},
        {"add black", pkBlack, Gorv_RenderState::TB_ADD, false, 0, {uiBack, uiBack, uiBack}},
        {"add white", pkWhite, Gorv_RenderState::TB_ADD, false, 0, {0xFFFF, 0xFFFF, 0xFFFF}},
        {"multiply", pkWhite, Gorv_RenderState::TB_MULTIPLY, false, 0, {uiBack, uiBack, uiBack}},
    };
    for (const Case& k : akCases)
    {
        Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 4, 4, uiBack);
        UseTexture(k.pkTexture, Gorv_RenderState::TM_DIRECT, k.uiBlend, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        State().Set(Gorv_RenderState::COLOR1, (Vok_UInt)usRed);
        State().Set(Gorv_RenderState::ALPHAENABLE, k.bAlpha);
        State().Set(Gorv_RenderState::ALPHA, k.uiAlpha);
        FillQuad(pk, 4);
        // Only columns 0 to 2 of row 1 are compared.
        for (Vok_UInt x = 0; x < 3; ++x)
            EXPECT_EQ(PixelHex(k.auiExpected[x]), PixelHex(Get(pk, x, 1))) << k.acName << " column " << x;
    }
}

// What an access class's blend and add make of one destination pixel: the
// pixel formulas are each format's own (checked in the pixel access tests).
template <class A, class P>
Vok_UInt Blended(Vok_UInt uiDst, Vok_UInt uiSrc, Vok_UByte ubAlpha)
{
    // The reference value: the access class's own BlendPixel, applied to a copy of the destination
    // pixel.
    P px = (P)uiDst;
    A::BlendPixel(&px, (P)uiSrc, ubAlpha);
    return px;
}
template <class A, class P>
Vok_UInt Added(Vok_UInt uiDst, Vok_UInt uiSrc)
{
    P px = (P)uiDst;
    A::AddPixel(&px, (P)uiSrc);
    return px;
}

// Every destination format takes its texels through the same textured fillers:
// a texture of the surface's own format is copied texel for texel (alpha
// included), blended by the global alpha or added; an A8 texture is the
// coverage of COLOR1, in affine and in perspective mapping.
TEST_F(GorvPolygonTexture, EveryFormatWritesItsTexelsByTheWriteBackPolicy)
{
    // Per format: the background, the first texel value, COLOR1 and the reference blend and add
    // for that pixel type.
    struct Format
    {
        Vok_UInt eFormat;
        Vok_UInt uiBack, uiTexelBase, uiColor1;
        Vok_UInt (*fnBlend)(Vok_UInt, Vok_UInt, Vok_UByte);
        Vok_UInt (*fnAdd)(Vok_UInt, Vok_UInt);
    };
    const Format akFormats[] = {
        {Gorv::BM_RGB32, 0x00406080, 0xAB102030, 0x00F08010,
         Blended<Gorv_PixelRGB32_Access, Gorv_PixelRGB32>, Added<Gorv_PixelRGB32_Access, Gorv_PixelRGB32>},
        {Gorv::BM_ARGB32, 0x80406080, 0x7F102030, 0xC0F08010,
         Blended<Gorv_PixelARGB32_Access, Gorv_PixelARGB32>, Added<Gorv_PixelARGB32_Access, Gorv_PixelARGB32>},
        {Gorv::BM_ARGB4444, 0x8468, 0x7123, 0xCF81,
         Blended<Gorv_PixelARGB4444_Access, Gorv_PixelARGB4444>,
         Added<Gorv_PixelARGB4444_Access, Gorv_PixelARGB4444>},
        {Gorv::BM_ALPHA8, 0x40, 0x10, 0xC0, Blended<Gorv_PixelA8_Access, Gorv_PixelA8>,
         Added<Gorv_PixelA8_Access, Gorv_PixelA8>},
    };
    // Coverage per column: none, full, half and the small value 7.
    const Vok_UInt auiCoverage[4] = {0, 255, 128, 7};
    for (const Format& f : akFormats)
    {
        // Texel (x, y) differs in every pixel; it fits every format's width.
        auto Texel = [&](Vok_UInt x, Vok_UInt y) { return f.uiTexelBase + x * 4 + y; };
        Gorv_Texture* pkOwn = Texture(f.eFormat, 4, 4, Texel);
        Gorv_Texture* pkA8 = Texture(Gorv::BM_ALPHA8, 4, 4, [&](Vok_UInt x, Vok_UInt) { return auiCoverage[x]; });
        const Vok_UInt uiColor = f.uiColor1;
        struct Case
        {
            const char* acName;
            Gorv_Texture* pkTexture;
            Vok_UInt uiBlend;
            bool bAlpha;
            std::function<Vok_UInt(Vok_UInt, Vok_UInt)> fnExpected;
        } const akCases[] = {
            {"normal", pkOwn, Gorv_RenderState::TB_NORMAL, false, [&](Vok_UInt x, Vok_UInt y) { return Texel(x, y); }},
            {"normal alpha 100", pkOwn, Gorv_RenderState::TB_NORMAL, true,
             [&](Vok_UInt x, Vok_UInt y) { return f.fnBlend(f.uiBack, Texel(x, y), 100); }},
            {"add", pkOwn, Gorv_RenderState::TB_ADD, false,
             [&](Vok_UInt x, Vok_UInt y) { return f.fnAdd(f.uiBack, Texel(x, y)); }},
            {"color", pkA8, Gorv_RenderState::TB_COLOR, false,
             [&](Vok_UInt x, Vok_UInt) {
                 // Zero coverage must leave the background exactly, not a blend by 0.
                 return auiCoverage[x] == 0 ? f.uiBack : f.fnBlend(f.uiBack, uiColor, (Vok_UByte)auiCoverage[x]);
             }},
        };
        for (const Case& k : akCases)
            for (Vok_UInt uiMode : {(Vok_UInt)Gorv_RenderState::TM_DIRECT, (Vok_UInt)Gorv_RenderState::TM_PLANE3D})
            {
                Gorv_Bitmap* pk = Surface(f.eFormat, 4, 4, f.uiBack);
                if (uiMode == Gorv_RenderState::TM_DIRECT)
                    UseTexture(k.pkTexture, uiMode, k.uiBlend, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
                else
                {
                    // A plane parallel to the screen at depth 10, one texel
                    // per pixel from the surface's corner.
                    const Gorv_Matrix3& kP = pk->GetPrescaleMatrix();
                    // fSx and fSy convert one pixel into view units at depth 10. The 4-long axes
                    // stretch the 4 texels over the 4 pixels, and the origin at -2 of each lines
                    // texel 0 up with pixel 0.
                    const float fZ = 10.0f, fSx = kP[2][2] * fZ / kP[0][0], fSy = kP[2][2] * fZ / kP[1][1];
                    UseTexture(k.pkTexture, uiMode, k.uiBlend, {-2 * fSx, -2 * fSy, fZ}, {4 * fSx, 0, 0},
                               {0, 4 * fSy, 0});
                }
                State().Set(Gorv_RenderState::COLOR1, uiColor);
                State().Set(Gorv_RenderState::ALPHAENABLE, k.bAlpha);
                // Alpha 100 is stored for every case but only used where ALPHAENABLE is true.
                State().Set(Gorv_RenderState::ALPHA, 100u);
                FillQuad(pk, 4);
                for (Vok_UInt y = 0; y < 4; ++y)
                    for (Vok_UInt x = 0; x < 4; ++x)
                    {
                        // In perspective a pixel takes the texel at its
                        // position or, where rounding falls short, the one
                        // before it.
                        const Vok_UInt uiGot = Get(pk, x, y);
                        // The direct mode must match exactly. In perspective, the texel left of,
                        // above, or diagonally before the pixel is also accepted.
                        const bool bMatch = uiGot == k.fnExpected(x, y) ||
                                            (uiMode == Gorv_RenderState::TM_PLANE3D &&
                                             ((x > 0 && uiGot == k.fnExpected(x - 1, y)) ||
                                              (y > 0 && uiGot == k.fnExpected(x, y - 1)) ||
                                              (x > 0 && y > 0 && uiGot == k.fnExpected(x - 1, y - 1))));
                        EXPECT_TRUE(bMatch) << "format " << f.eFormat << ", " << k.acName << ", mode " << uiMode
                                            << " at " << x << "," << y << ": " << PixelHex(uiGot) << " for "
                                            << PixelHex(k.fnExpected(x, y));
                    }
            }
    }
}

TEST_F(GorvPolygonTexture, FormatMismatchIsReportedAndDrawsNothing)
{
    // An A8 texture on an RGB565 surface with the normal policy is refused with a message. Pixel
    // 0x1234 stays as filled.
    Gorv_Texture* pkA8 = Texture(Gorv::BM_ALPHA8, 4, 4, [](Vok_UInt, Vok_UInt) { return 255u; });
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 4, 4, 0x1234);
    UseTexture(pkA8, Gorv_RenderState::TM_DIRECT, Gorv_RenderState::TB_NORMAL, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    testing::internal::CaptureStdout();
    FillQuad(pk, 4);
    const std::string kOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, kOut.find("texture format does not match destination format")) << kOut;
    EXPECT_EQ(0x1234u, Get(pk, 1, 1));

    // The color policy accepts only an A8 texture, so an RGB565 one is refused with its own
    // message.
    Gorv_Texture* pk565 = Texture(Gorv::BM_RGB565, 4, 4, [](Vok_UInt, Vok_UInt) { return 0xFFFFu; });
    UseTexture(pk565, Gorv_RenderState::TM_DIRECT, Gorv_RenderState::TB_COLOR, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    testing::internal::CaptureStdout();
    FillQuad(pk, 4);
    const std::string kColorOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, kColorOut.find("texture has to be alpha8 type for color blendmode")) << kColorOut;
}

// The frame is made again for another texture size or another destination,
// not only when a texture state changes.
TEST_F(GorvPolygonTexture, FrameFollowsTheTextureAndTheDestination)
{
    Gorv_Texture* pkSmall = Texture(Gorv::BM_RGB565, 4, 4, Texel565);
    Gorv_Texture* pkLarge = Texture(Gorv::BM_RGB565, 8, 8, Texel565);
    Gorv_Bitmap* pk = Surface(Gorv::BM_RGB565, 8, 8);
    // A 4-texel texture on 8-long axes spans 8 pixels, so pixel 4 shows texel 2.
    UseTexture(pkSmall, Gorv_RenderState::TM_PLANE2D, Gorv_RenderState::TB_NORMAL, {0, 0, 0}, {8, 0, 0}, {0, 8, 0});
    FillQuad(pk, 8);
    EXPECT_EQ(PixelHex(Texel565(2, 0)), PixelHex(Get(pk, 4, 0))); // the 4-texel texture over 8 pixels
    // Only the texture changes. The 8-texel texture on the same axes now gives texel 4 at pixel 4.
    State().Set(Gorv_RenderState::TEXTURE, (void*)pkLarge);
    FillQuad(pk, 8);
    EXPECT_EQ(PixelHex(Texel565(4, 0)), PixelHex(Get(pk, 4, 0))); // scaled by its own size
    EXPECT_TRUE(State().GetBool(Gorv_RenderState::I_TEXMATVALID));

    // TM_UV draws nothing and leaves the cache flag as it was.
    Gorv_Bitmap* pkOther = Surface(Gorv::BM_RGB565, 8, 8, 0x0101);
    // After this mode change and the TM_UV draw, I_TEXMATVALID reads false, and pkOther keeps its
    // fill 0x0101.
    State().Set(Gorv_RenderState::TEXTUREMODE, (Vok_UInt)Gorv_RenderState::TM_UV);
    FillQuad(pkOther, 8);
    EXPECT_EQ(0x0101u, Get(pkOther, 4, 4));
    EXPECT_FALSE(State().GetBool(Gorv_RenderState::I_TEXMATVALID));
}
} // namespace
