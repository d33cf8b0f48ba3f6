// Polygon fills on the display's 800 x 480 RGB565 surface, each beside cairo
// (CAIRO_FORMAT_RGB16_565, antialiasing off for the plain fills, on for the
// antialiased ones) filling the same shape: a 64-vertex ellipse of radius 200,
// plain, antialiased and at alpha 128; 1000 small triangles; and a 256 x 256
// textured quad, affine and in perspective, beside pixman's transformed
// composite. Counts filled pixels (Mpix/s) or triangles (shapes/s).

#include "Gorv_Texture.h"
#include "RasterBench.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace RasterBench;

const int VERTICES = 64, TRIANGLES = 1000, TEX = 256;
const double RADIUS = 200.0, PI = 3.14159265358979;
// Analytic area of the ellipse with radii 200 and 180, about 113097 pixels, used as the pixel
// count per fill; the 64-sided polygon is slightly smaller.
const double ELLIPSE_AREA = PI * RADIUS * (RADIUS * 0.9);

struct PolygonScene
{
    // Calls TheScene() for the screen that owns the texture, so the shared scene is built first.
    PolygonScene()
    {
        for (int i = 0; i < VERTICES; ++i)
        {
            const double a = 2.0 * PI * i / VERTICES;
            // Centred at (400, 240), with x spanning 200 to 600 and y spanning 60 to 420, so the
            // whole shape lies on the screen.
            akEllipse.push_back({(float)(W / 2 + RADIUS * std::cos(a)), (float)(H / 2 + RADIUS * 0.9 * std::sin(a))});
        }
        std::mt19937 kRandom(13);
        // Every vertex stays on the screen: starts are at least 10 pixels in, offsets reach at
        // most 8 back, and far corners reach at most x + 10 ≤ 800 and y + 10 ≤ 480.
        std::uniform_real_distribution<float> kX(10.0f, W - 10.0f), kY(10.0f, H - 10.0f), kD(-8.0f, 8.0f);
        for (int i = 0; i < TRIANGLES; ++i)
        {
            const float x = kX(kRandom), y = kY(kRandom);
            // Each triangle takes three consecutive entries, so triangle i starts at index 3 * i.
            akTriangles.push_back({x, y});
            akTriangles.push_back({x + 8.0f + kD(kRandom) / 4, y + kD(kRandom)});
            akTriangles.push_back({x + kD(kRandom), y + 8.0f + kD(kRandom) / 4});
        }
        ausCairo.assign((size_t)W * H, 0);
        pkCairoSurface = cairo_image_surface_create_for_data((unsigned char*)ausCairo.data(), CAIRO_FORMAT_RGB16_565, W,
                                                             H, cairo_format_stride_for_width(CAIRO_FORMAT_RGB16_565, W));
        pkCairo = cairo_create(pkCairoSurface);

        // The texture: random texels, its level 0 also as a pixman image.
        pkTexture = TheScene().pkScreen->CreateTexture(Gorv::BM_RGB565, TEX, TEX, 0);
        Gorv_Bitmap* pkLevel = pkTexture->GetBitmap(0);
        // Texels are written straight into level 0's memory, continuing the random sequence after
        // the triangles.
        uint16_t* pus = static_cast<uint16_t*>(pkLevel->GetData());
        for (int i = 0; i < TEX * TEX; ++i)
            pus[i] = static_cast<uint16_t>(kRandom());
        // pixman wraps the same memory with the texture's own pitch, without copying, so both
        // renderers sample identical texels.
        pxTexture = pixman_image_create_bits(PIXMAN_r5g6b5, TEX, TEX, reinterpret_cast<uint32_t*>(pus),
                                             (int)pkLevel->GetPitch());
    }

    std::vector<Gorv_Coord2D> akEllipse;
    std::vector<Gorv_Coord2D> akTriangles;
    std::vector<uint16_t> ausCairo;
    cairo_surface_t* pkCairoSurface;
    cairo_t* pkCairo;
    Gorv_Texture* pkTexture;
    pixman_image_t* pxTexture;
};

// Built on first use, outside any timed loop.
PolygonScene& ThePolygons()
{
    static PolygonScene kScene;
    return kScene;
}

void Shapes(benchmark::State& state, double dPerIteration)
{
    // A rate over elapsed time: 1000 triangles in each of 200 iterations taking 0.4 s give 500000
    // shapes/s.
    state.counters["shapes/s"] =
        benchmark::Counter(dPerIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Plain colour fills through the render state (texturing off, alpha as given).
void UsePlain(Vok_UByte ubAlpha)
{
    // The render state belongs to the shared screen, so its settings persist between benchmarks;
    // this resets the ones the plain fills depend on.
    Gorv_RenderState& rk = TheScene().pkScreen->RenderState;
    rk.Set(Gorv_RenderState::TEXTUREENABLE, false);
    // Blending is switched on only below 255, so alpha 255 takes the opaque path.
    rk.Set(Gorv_RenderState::ALPHAENABLE, ubAlpha != 255);
    rk.Set(Gorv_RenderState::ALPHA, (Vok_UInt)ubAlpha);
}

void CairoPath(cairo_t* pk, const Gorv_Coord2D* pkVertices, int iCount)
{
    // Needs at least one vertex; closing the path joins the last vertex back to the first.
    cairo_move_to(pk, pkVertices[0].x, pkVertices[0].y);
    for (int i = 1; i < iCount; ++i)
        cairo_line_to(pk, pkVertices[i].x, pkVertices[i].y);
    cairo_close_path(pk);
}

// ---- the ellipse: plain, antialiased, alpha 128 ------------------------------

void Ellipse_Gorv(benchmark::State& state, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    Scene& s = TheScene();
    PolygonScene& p = ThePolygons();
    UsePlain(ubAlpha);
    for (auto _ : state)
    {
        // POLY_USE_RENDERSTATE makes the fill follow the alpha and texture settings made by
        // UsePlain.
        s.pkDest->DrawPolygon(p.akEllipse.data(), VERTICES, 0x2A5F, ulFlags | Gorv_Bitmap::POLY_USE_RENDERSTATE);
        benchmark::ClobberMemory();
    }
    Pixels(state, ELLIPSE_AREA);
}

void Ellipse_cairo(benchmark::State& state, cairo_antialias_t eAntialias, double dAlpha)
{
    PolygonScene& p = ThePolygons();
    cairo_set_antialias(p.pkCairo, eAntialias);
    // dAlpha stands in for the engine's render-state alpha.
    cairo_set_source_rgba(p.pkCairo, 0.16, 0.75, 0.97, dAlpha);
    for (auto _ : state)
    {
        CairoPath(p.pkCairo, p.akEllipse.data(), VERTICES);
        cairo_fill(p.pkCairo);
        cairo_surface_flush(p.pkCairoSurface);
        benchmark::ClobberMemory();
    }
    Pixels(state, ELLIPSE_AREA);
}

void EllipsePlain_Gorv(benchmark::State& state) { Ellipse_Gorv(state, 0, 255); }
BENCHMARK(EllipsePlain_Gorv);
void EllipsePlain_cairo(benchmark::State& state) { Ellipse_cairo(state, CAIRO_ANTIALIAS_NONE, 1.0); }
BENCHMARK(EllipsePlain_cairo);
void EllipseAA_Gorv(benchmark::State& state) { Ellipse_Gorv(state, Gorv_Bitmap::POLY_ANTIALIAS, 255); }
BENCHMARK(EllipseAA_Gorv);
void EllipseAA_cairo(benchmark::State& state) { Ellipse_cairo(state, CAIRO_ANTIALIAS_DEFAULT, 1.0); }
BENCHMARK(EllipseAA_cairo);
void EllipseAlpha128_Gorv(benchmark::State& state) { Ellipse_Gorv(state, 0, 128); }
BENCHMARK(EllipseAlpha128_Gorv);
// 128 / 255 is the engine's alpha 128 on cairo's 0 to 1 scale.
void EllipseAlpha128_cairo(benchmark::State& state) { Ellipse_cairo(state, CAIRO_ANTIALIAS_NONE, 128.0 / 255.0); }
BENCHMARK(EllipseAlpha128_cairo);

// ---- 1000 small triangles ----------------------------------------------------

void Triangles_Gorv(benchmark::State& state)
{
    Scene& s = TheScene();
    PolygonScene& p = ThePolygons();
    UsePlain(255);
    for (auto _ : state)
    {
        for (int i = 0; i < TRIANGLES; ++i)
            s.pkDest->DrawPolygon(&p.akTriangles[3 * i], 3, 0x2A5F, Gorv_Bitmap::POLY_USE_RENDERSTATE);
        benchmark::ClobberMemory();
    }
    Shapes(state, TRIANGLES);
}
BENCHMARK(Triangles_Gorv);

void Triangles_cairo(benchmark::State& state)
{
    PolygonScene& p = ThePolygons();
    // cairo_set_source_rgb makes the source opaque again after the alpha-128 ellipse left a
    // translucent one on the shared context.
    cairo_set_antialias(p.pkCairo, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(p.pkCairo, 0.16, 0.75, 0.97);
    for (auto _ : state)
    {
        for (int i = 0; i < TRIANGLES; ++i)
        {
            CairoPath(p.pkCairo, &p.akTriangles[3 * i], 3);
            cairo_fill(p.pkCairo);
        }
        cairo_surface_flush(p.pkCairoSurface);
        benchmark::ClobberMemory();
    }
    // Counts triangles, not pixels.
    Shapes(state, TRIANGLES);
}
BENCHMARK(Triangles_cairo);

// ---- the textured quad: 256 x 256 texels at scale 1.5 turned by 30 degrees ----

const double ANGLE = 30.0 * PI / 180.0, SCALE = 1.5;

// The quad's corners on the screen: the texture's corners scaled and turned
// about the screen's centre.
std::vector<Gorv_Coord2D> QuadCorners()
{
    // A rotation matrix with the scale folded in: c = 1.299 and s = 0.75.
    const double c = std::cos(ANGLE) * SCALE, s = std::sin(ANGLE) * SCALE;
    std::vector<Gorv_Coord2D> ak;
    // Corner order matters: Textured_Gorv takes corner 1 minus corner 0 as the u axis and corner 3
    // minus corner 0 as the v axis.
    const double aa[4][2] = {{0, 0}, {TEX, 0}, {TEX, TEX}, {0, TEX}};
    for (const auto& a : aa)
    {
        const double x = a[0] - TEX / 2.0, y = a[1] - TEX / 2.0;
        // Texel corner (0, 0) becomes (-128, -128) about the centre and lands at (329.72, -22.28);
        // corner (256, 256) lands at (470.28, 502.28), so the quad runs past the top and bottom
        // edges.
        ak.push_back({(float)(W / 2 + c * x - s * y), (float)(H / 2 + s * x + c * y)});
    }
    return ak;
}

void Textured_Gorv(benchmark::State& state, bool bPerspective)
{
    Scene& s = TheScene();
    PolygonScene& p = ThePolygons();
    Gorv_RenderState& rk = s.pkScreen->RenderState;
    UsePlain(255);
    // Corners are computed once, outside the timed loop.
    const std::vector<Gorv_Coord2D> akQuad = QuadCorners();
    rk.Set(Gorv_RenderState::TEXTUREENABLE, true);
    rk.Set(Gorv_RenderState::TEXTURE, (void*)p.pkTexture);
    rk.Set(Gorv_RenderState::TEXTUREBLENDING, (Vok_UInt)Gorv_RenderState::TB_NORMAL);
    if (bPerspective)
    {
        // A plane at depth 10 whose axes run along the quad's edges in view
        // space, tilted so that its far side is smaller.
        const Gorv_Matrix3& kP = s.pkDest->GetPrescaleMatrix();
        // fSx and fSy scale offsets from the screen centre by the prescale matrix's depth entry
        // times fZ, divided by its x or y entry.
        const float fZ = 10.0f, fSx = kP[2][2] * fZ / kP[0][0], fSy = kP[2][2] * fZ / kP[1][1];
        rk.Set(Gorv_RenderState::TEXTUREMODE, (Vok_UInt)Gorv_RenderState::TM_PLANE3D);
        rk.Set(Gorv_RenderState::TEXORIGINX, (akQuad[0].x - W / 2) * fSx);
        rk.Set(Gorv_RenderState::TEXORIGINY, (akQuad[0].y - H / 2) * fSy);
        rk.Set(Gorv_RenderState::TEXORIGINZ, fZ);
        rk.Set(Gorv_RenderState::TEXUAXISX, (akQuad[1].x - akQuad[0].x) * fSx);
        rk.Set(Gorv_RenderState::TEXUAXISY, (akQuad[1].y - akQuad[0].y) * fSy);
        // Only the u axis has a depth component, so the tilt runs along the edge from corner 0 to
        // corner 1.
        rk.Set(Gorv_RenderState::TEXUAXISZ, 2.0f);
        rk.Set(Gorv_RenderState::TEXVAXISX, (akQuad[3].x - akQuad[0].x) * fSx);
        rk.Set(Gorv_RenderState::TEXVAXISY, (akQuad[3].y - akQuad[0].y) * fSy);
        rk.Set(Gorv_RenderState::TEXVAXISZ, 0.0f);
    }
    else
    {
        rk.Set(Gorv_RenderState::TEXTUREMODE, (Vok_UInt)Gorv_RenderState::TM_PLANE2D);
        // In the flat mode, origin and axes are plain screen coordinates: corner 0 and the two
        // edges leaving it.
        rk.Set(Gorv_RenderState::TEXORIGINX, akQuad[0].x);
        rk.Set(Gorv_RenderState::TEXORIGINY, akQuad[0].y);
        rk.Set(Gorv_RenderState::TEXORIGINZ, 0.0f);
        rk.Set(Gorv_RenderState::TEXUAXISX, akQuad[1].x - akQuad[0].x);
        rk.Set(Gorv_RenderState::TEXUAXISY, akQuad[1].y - akQuad[0].y);
        rk.Set(Gorv_RenderState::TEXUAXISZ, 0.0f);
        rk.Set(Gorv_RenderState::TEXVAXISX, akQuad[3].x - akQuad[0].x);
        rk.Set(Gorv_RenderState::TEXVAXISY, akQuad[3].y - akQuad[0].y);
        rk.Set(Gorv_RenderState::TEXVAXISZ, 0.0f);
    }
    for (auto _ : state)
    {
        // Drawn through the render state, which carries the texture set above.
        s.pkDest->DrawPolygon(akQuad.data(), 4, 0, Gorv_Bitmap::POLY_USE_RENDERSTATE);
        benchmark::ClobberMemory();
    }
    // Texturing is switched off after timing, so later fills on the shared render state are
    // untextured.
    rk.Set(Gorv_RenderState::TEXTUREENABLE, false);
    // The quad's area: 256 × 256 × 1.5 × 1.5 = 147456 pixels.
    Pixels(state, TEX * TEX * SCALE * SCALE);
}

void Textured_pixman(benchmark::State& state, bool bPerspective)
{
    Scene& s = TheScene();
    PolygonScene& p = ThePolygons();
    // Destination to texture: undo the turn and the scale about the centre; in
    // perspective a bottom row that shrinks one side.
    pixman_f_transform_t f;
    pixman_f_transform_init_identity(&f);
    // Each pixman_f_transform call applies its step after the earlier ones, mapping a destination
    // point to a texel. Screen corner (329.72, -22.28) goes to (-70.28, -262.28), turns to (-192,
    // -192), scales to (-128, -128) and ends at texel (0, 0).
    pixman_f_transform_translate(&f, nullptr, -W / 2.0, -H / 2.0);
    pixman_f_transform_rotate(&f, nullptr, std::cos(-ANGLE), std::sin(-ANGLE));
    pixman_f_transform_scale(&f, nullptr, 1.0 / SCALE, 1.0 / SCALE);
    pixman_f_transform_translate(&f, nullptr, TEX / 2.0, TEX / 2.0);
    if (bPerspective)
    {
        // The bottom row makes w = 1 + x / 768 for destination x, so texel coordinates are divided
        // more the further right the pixel lies: at x = 384, w = 1.5. Setting m[2][2] to 1
        // restates the identity's value.
        f.m[2][0] = 0.5 / (TEX * SCALE);
        f.m[2][2] = 1.0;
    }
    pixman_transform_t t;
    // pixman_image_set_transform takes the fixed-point form.
    pixman_transform_from_pixman_f_transform(&t, &f);
    pixman_image_set_transform(p.pxTexture, &t);
    // Nearest sampling: each destination pixel reads one texel.
    pixman_image_set_filter(p.pxTexture, PIXMAN_FILTER_NEAREST, nullptr, 0);
    // Half the side of the rotated quad's bounding box: 384 × (0.866 + 0.5) / 2 = 262.28, which
    // matches the corners traced in QuadCorners.
    const double dHalf = TEX * SCALE * (std::cos(ANGLE) + std::sin(ANGLE)) / 2.0;
    // x0 = 137, while y0 would be -22 and is clamped to 0; then w = 524, and h is clamped to 480.
    const int x0 = int(W / 2.0 - dHalf), y0 = std::max(0, int(H / 2.0 - dHalf));
    const int w = int(2 * dHalf), h = std::min(H - y0, int(2 * dHalf));
    for (auto _ : state)
    {
        // Composites the whole bounding box; outside the transformed texture, pixman's default
        // no-repeat gives transparent pixels, which OVER leaves unchanged.
        pixman_image_composite32(PIXMAN_OP_OVER, p.pxTexture, nullptr, s.pxDst, x0, y0, 0, 0, x0, y0, w, h);
        benchmark::ClobberMemory();
    }
    // Removes the transform, so the image shared through PolygonScene is untransformed again.
    pixman_image_set_transform(p.pxTexture, nullptr);
    Pixels(state, TEX * TEX * SCALE * SCALE);
}

void TexturedAffine_Gorv(benchmark::State& state) { Textured_Gorv(state, false); }
BENCHMARK(TexturedAffine_Gorv);
void TexturedAffine_pixman(benchmark::State& state) { Textured_pixman(state, false); }
BENCHMARK(TexturedAffine_pixman);
void TexturedPerspective_Gorv(benchmark::State& state) { Textured_Gorv(state, true); }
BENCHMARK(TexturedPerspective_Gorv);
void TexturedPerspective_pixman(benchmark::State& state) { Textured_pixman(state, true); }
BENCHMARK(TexturedPerspective_pixman);

} // namespace
