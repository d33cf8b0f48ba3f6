// Stretched and rotated blits: the set-ups' exact numbers, the stretch loops and
// their clipping wrappers, and the surfaces' entries on the loop path and on the
// family path, with exact pixels.

#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_RotBlit.h"
#include "Gorv_StretchBlit.h"
#include "OnePixelBlits.h"
#include "RLEImage.h"
#include "neonloops.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Checks the stretched and rotated blits against exact numbers. It covers the 16.16 start and step
// that the stretch set-up returns, its clip and refusal rules, the low-level stretch loops and
// their clipping wrapper, and whole StretchBlit and RotBlit calls into RGB565 and A8 surfaces.
// Several pixel tests run the same call twice, once after UseLoops(true) and once after
// UseLoops(false), and expect the same pixels from both paths. Every surface is made over a buffer
// the test owns, so results are read straight from that vector or array after the blit.
const Vok_Flag BILINEAR = Gorv_Bitmap::BLIT_BILINEAR, CK = Gorv_Bitmap::BLIT_COLORKEY;

// Fixture for the stretch tests; Rotate derives from it to reuse Dest565.
class Stretch : public RasterFixture
{
protected:
    // A locked RGB565 surface of w x h pixels, all usFill.
    Gorv_Bitmap* Dest565(std::vector<uint16_t>& raus, Vok_UInt w, Vok_UInt h, uint16_t usFill = 0x1234)
    {
        // The caller's vector owns the pixels, so it must stay alive while the surface is used.
        // assign sizes it to w*h and fills every pixel, giving a known background such as the
        // default 0x1234 that tells untouched pixels from drawn ones.
        raus.assign(w * h, usFill);
        Gorv_Bitmap* pk = Make(Gorv::BM_RGB565, w, h, raus.data());
        // Returned already locked, so the caller can blit at once and read the vector afterwards.
        pk->Lock();
        return pk;
    }
};

// One row of the set-up table: an s x s source stretched onto d x d, with the horizontal start
// fxLeft and step fxStep in 16.16 that the set-up must return.
struct AxisCase
{
    const char* acWhat;
    bool bBilinear;
    Vok_UInt s, d;
    Vok_Fixed fxLeft, fxStep;
};

TEST_F(Stretch, SetUpGivesTheStartAndStepOfEachMapping)
{
    // Nearest steps are source over destination in 16.16: 10/3 = 3.333 gives 0x35555, and 3/10 =
    // 0.3 truncates to 0x4CCC. The bilinear rows pin an inset start and step instead, and a
    // 1-pixel-wide source asked for bilinear must fall back to the nearest step 1/4 = 0x4000.
    const AxisCase akCases[] = {
        {"nearest 10 onto 3: remainder offset 1", false, 10, 3, 1, 0x35555},
        {"nearest 3 onto 10", false, 3, 10, 8, 0x4CCC},
        {"bilinear 2 onto 5", true, 2, 5, 0, 0x3FFF},
        {"bilinear 4 onto 2: inset half a pixel", true, 4, 2, 0x8000, 0x20000},
        {"bilinear 6 onto 2", true, 6, 2, 0x10000 - 0x5555, (5 << 16) - 2 * (0x10000 - 0x5555)},
        {"bilinear asked, 1 pixel wide: nearest", true, 1, 4, 0, 0x4000},
    };
    // A 16 x 16 source and a 64 x 64 destination are large enough that no case is clipped.
    std::vector<uint16_t> aus(16 * 16), ausDst(64 * 64);
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 16, 16, aus.data());
    Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 64, 64, ausDst.data());
    for (const AxisCase& k : akCases)
    {
        Vok_Fixed l, t, r, b, dl, dt, dr, db, dx, dy;
        Vok_Int w, h;
        // Width and height are equal in every case, so only the horizontal outputs l, dx and w are
        // checked, and w must be the full destination size d.
        ASSERT_TRUE(Gorv_StretchBlitParam::CalcParams(pkSrc, nullptr, pkDst, k.s, k.s, 0, 0, k.d, k.d, 0, 0,
                                                      k.bBilinear ? BILINEAR : 0, l, t, r, b, dl, dt, dr, db, dx, dy,
                                                      w, h))
            << k.acWhat;
        EXPECT_EQ(k.fxLeft, l) << k.acWhat;
        EXPECT_EQ(k.fxStep, dx) << k.acWhat;
        EXPECT_EQ((Vok_Int)k.d, w) << k.acWhat;
    }
}

TEST_F(Stretch, SetUpClipsAndRefuses)
{
    std::vector<uint16_t> aus(16 * 16), ausDst(32 * 32), ausAlpha(16 * 16);
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 16, 16, aus.data());
    Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 32, 32, ausDst.data());
    // The clip bounds are inclusive, here columns 5 to 31 over all rows. The clip cuts the first 5
    // columns below and also makes the set-up refuse a destination lying wholly to its left.
    pkDst->SetCliprect(5, 0, 31, 31);
    Vok_Fixed l, t, r, b, dl, dt, dr, db, dx, dy;
    Vok_Int w, h;
    // 8 onto 16 (dx 0.5), starting 5 left of the clip: the source start moves
    // by 2.5 and 5 columns go.
    ASSERT_TRUE(Gorv_StretchBlitParam::CalcParams(pkSrc, nullptr, pkDst, 8, 8, 0, 0, 16, 16, 0, 0, 0, l, t, r, b, dl,
                                                  dt, dr, db, dx, dy, w, h));
    EXPECT_EQ(0x28000, l);
    EXPECT_EQ(11, w);
    // dl, the clipped destination left edge, is 5 in 16.16.
    EXPECT_EQ(5 << 16, dl);
    // Each row changes one input of an otherwise valid call, and CalcParams must return false for
    // every row.
    struct Refusal
    {
        const char* acWhat;
        Vok_UInt sw, sh;
        Vok_Int sx, sy;
        Vok_UInt dw, dh;
        Vok_Int dx, dy;
        Gorv_Bitmap* pkAlpha;
    };
    Gorv_Bitmap* pkNarrowAlpha = Make(Gorv::BM_ALPHA8, 7, 16, ausAlpha.data());
    // Worked bounds: a 4-wide rectangle at source x 13 would reach column 17 of a 16-wide source.
    // A 4-wide destination at x 0 ends at column 3, left of the clip's column 5. The 7-wide alpha
    // bitmap cannot cover an 8-wide source rectangle.
    const Refusal akCases[] = {
        {"source x -1", 4, 4, -1, 0, 8, 8, 0, 0, nullptr},
        {"one pixel beyond the source", 4, 4, 13, 0, 8, 8, 0, 0, nullptr},
        {"destination left of the clip", 4, 4, 0, 0, 4, 4, 0, 0, nullptr},
        {"zero destination width", 4, 4, 0, 0, 0, 4, 10, 0, nullptr},
        {"zero source height", 4, 0, 0, 0, 4, 4, 10, 0, nullptr},
        {"a size beyond the 16.16 range", 4, 4, 0, 0, 40000, 4, 10, 0, nullptr},
        {"alpha bitmap one pixel narrower", 8, 4, 0, 0, 8, 8, 10, 0, pkNarrowAlpha},
    };
    for (const Refusal& k : akCases)
        EXPECT_FALSE(Gorv_StretchBlitParam::CalcParams(pkSrc, k.pkAlpha, pkDst, k.sw, k.sh, k.sx, k.sy, k.dw, k.dh,
                                                       k.dx, k.dy, 0, l, t, r, b, dl, dt, dr, db, dx, dy, w, h))
            << k.acWhat;
}

TEST_F(Stretch, NearestDoublingGivesBlocksOnBothPaths)
{
    uint16_t aus[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 2, aus);
    // Each pass gets a fresh destination, so the second pass never sees the first pass's pixels.
    for (bool bLoops : {true, false})
    {
        std::vector<uint16_t> ausDst;
        Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 4);
        UseLoops(bLoops);
        pkDst->StretchBlit(pkSrc, 2, 2, 0, 0, 4, 4, 0, 0, 0, 255, 0);
        // Nearest 2 onto 4 turns each source pixel into a 2 x 2 block, e.g. 0x2222 fills columns 2
        // to 3 of rows 0 to 1.
        const uint16_t ausExpected[16] = {0x1111, 0x1111, 0x2222, 0x2222, 0x1111, 0x1111, 0x2222, 0x2222,
                                          0x3333, 0x3333, 0x4444, 0x4444, 0x3333, 0x3333, 0x4444, 0x4444};
        for (int i = 0; i < 16; ++i)
            EXPECT_PIXEL(ausExpected[i], ausDst[i]) << "loops " << bLoops << " pixel " << i;
    }
}

TEST_F(Stretch, BilinearCornersKeepTheSourceCorners)
{
    uint16_t aus[4] = {0x0000, 0xFFFF, 0xF800, 0x001F};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 2, aus);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 4);
    UseLoops(false);
    // Bilinear on the family path only; each corner pixel must equal its source corner exactly.
    pkDst->StretchBlit(pkSrc, 2, 2, 0, 0, 4, 4, 0, 0, BILINEAR, 255, 0);
    EXPECT_PIXEL(0x0000, ausDst[0]);
    EXPECT_PIXEL(0xFFFF, ausDst[3]);
    EXPECT_PIXEL(0xF800, ausDst[12]);
    EXPECT_PIXEL(0x001F, ausDst[15]);
    // The top row between black and white: 2 onto 4 steps by 1/3 - 1/65536
    // (0x5554), so columns 1 and 2 sample at fractions 85 and 170; the RGB565
    // mix weighs them as 86 and 170 (of 256) in each widened channel: 85 and
    // 169, narrowed to 0x52AA and 0xAD55.
    EXPECT_PIXEL(0x52AA, ausDst[1]);
    EXPECT_PIXEL(0xAD55, ausDst[2]);
}

TEST_F(Stretch, OnePixelSourceFillsItsRectangleOnly)
{
    uint16_t usSrc = 0xF800;
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 1, 1, &usSrc);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 16, 16, 0x0000);
    UseLoops(true);
    // A 50 x 20 rectangle at (10, 10) on a 16 x 16 surface clips to columns and rows 10 to 15.
    // Every pixel outside that 6 x 6 corner keeps the 0 background.
    pkDst->StretchBlit(pkSrc, 1, 1, 0, 0, 50, 20, 10, 10, 0, 255, 0);
    for (Vok_UInt y = 0; y < 16; ++y)
        for (Vok_UInt x = 0; x < 16; ++x)
            EXPECT_PIXEL(x >= 10 && y >= 10 ? 0xF800 : 0x0000, ausDst[y * 16 + x]) << x << "," << y;
}

TEST_F(Stretch, ColourKeyTakesTheFamilyPath)
{
    uint16_t aus[4] = {0xF800, 0x07E0, 0x07E0, 0x07E0};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 2, aus);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 4);
    // Loops are asked for, but the key must still apply. The key 0xF800 equals the top-left source
    // pixel.
    UseLoops(true);
    pkDst->StretchBlit(pkSrc, 2, 2, 0, 0, 4, 4, 0, 0, CK, 255, 0xF800);
    // The key pixel's 2 x 2 block keeps the 0x1234 background, while column 2 takes source pixel
    // 1's green.
    EXPECT_PIXEL(0x1234, ausDst[0]);
    EXPECT_PIXEL(0x07E0, ausDst[2]);
    // Bilinear: every block that holds the key pixel leaves the destination.
    std::vector<uint16_t> ausBi;
    Gorv_Bitmap* pkBi = Dest565(ausBi, 4, 4);
    pkBi->StretchBlit(pkSrc, 2, 2, 0, 0, 4, 4, 0, 0, CK | BILINEAR, 255, 0xF800);
    for (int i = 0; i < 16; ++i)
        EXPECT_PIXEL(0x1234, ausBi[i]) << i;
}

TEST_F(Stretch, ARGB32LoopPathHonoursTheGlobalAlpha)
{
    // One opaque white pixel at global alpha 128 over black lands at about half per channel on
    // both paths. In 0x7BEF red is 15 of 31, green 31 of 63 and blue 15 of 31.
    uint32_t uiSrc = 0xFFFFFFFF;
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_ARGB32, 1, 1, &uiSrc);
    for (bool bLoops : {true, false})
    {
        std::vector<uint16_t> ausDst;
        Gorv_Bitmap* pkDst = Dest565(ausDst, 2, 2, 0x0000);
        UseLoops(bLoops);
        pkDst->StretchBlit(pkSrc, 1, 1, 0, 0, 2, 2, 0, 0, 0, 128, 0);
        EXPECT_PIXEL(0x7BEF, ausDst[3]) << bLoops;
    }
}

TEST_F(Stretch, StretchLoopsStayInsideTheSource)
{
    // A span that would end one column past the readable source draws nothing;
    // one that ends exactly there draws.
    uint16_t ausSrc[2] = {0x1111, 0x2222};
    uint16_t ausDst[3] = {0, 0, 0};
    // The two calls differ only in the fifth argument, 3 then 2. With a step of exactly 1.0 from
    // column 0, a span of 3 needs a third column the 2-pixel row lacks, so the first call must
    // leave ausDst untouched.
    stretchblit_nearest_rgb565_rgb565_loop(ausDst, ausSrc, 6, 4, 3, 1, 0, 0, 0x10000, 0x10000, 2, 1);
    EXPECT_PIXEL(0, ausDst[0]);
    stretchblit_nearest_rgb565_rgb565_loop(ausDst, ausSrc, 6, 4, 2, 1, 0, 0, 0x10000, 0x10000, 2, 1);
    EXPECT_PIXEL(0x1111, ausDst[0]);
    EXPECT_PIXEL(0x2222, ausDst[1]);
    // Only two columns are drawn; the third keeps its 0.
    EXPECT_PIXEL(0, ausDst[2]);
    // A one-column source takes the edge path in every column (no right
    // neighbour is read).
    uint16_t ausCol[2] = {0xFFFF, 0xFFFF};
    uint16_t ausOut[4] = {};
    // A step of 0x4000 is a quarter pixel, so all four output columns fall inside the single
    // column, and each must come out pure white.
    stretchblit_bilinear_rgb565_rgb565_loop(ausOut, ausCol, 8, 2, 4, 1, 0, 0, 0x4000, 0x4000, 1, 2);
    for (uint16_t us : ausOut)
        EXPECT_PIXEL(0xFFFF, us);
}

TEST_F(Stretch, ClippingWrapperStepsFromTheUnclippedSizes)
{
    // Source row a b c d, stretched x2 onto 8 columns starting 2 left of the
    // frame: the first visible column samples source column 1.
    uint16_t ausSrc[4] = {0xA, 0xB, 0xC, 0xD};
    uint16_t ausDst[6] = {};
    // Worked numbers: an 8-wide rectangle at x -2 over a 4-pixel row gives a step of 4/8 = 0.5.
    // Clipping 2 columns advances the source by 2 x 0.5 = 1, so the 6 visible columns read source
    // columns 1, 1, 2, 2, 3, 3.
    neonloops_stretchblit_nearest_rgb565_rgb565_clip(ausDst, ausSrc, 12, 8, -2, 0, 8, 1, 4, 1, 0, 0, 6, 1);
    const uint16_t ausExpected[6] = {0xB, 0xB, 0xC, 0xC, 0xD, 0xD};
    for (int i = 0; i < 6; ++i)
        EXPECT_PIXEL(ausExpected[i], ausDst[i]) << i;
    // Nothing for a zero size or a rectangle wholly outside the frame.
    uint16_t ausNone[2] = {0x5, 0x5};
    // A zero width.
    neonloops_stretchblit_nearest_rgb565_rgb565_clip(ausNone, ausSrc, 4, 8, 0, 0, 0, 1, 4, 1, 0, 0, 2, 1);
    // The rectangle ends exactly at column 0, left of the frame.
    neonloops_stretchblit_nearest_rgb565_rgb565_clip(ausNone, ausSrc, 4, 8, -5, 0, 5, 1, 4, 1, 0, 0, 2, 1);
    // The rectangle starts at column 2 of a 2-wide frame, past its right edge.
    neonloops_stretchblit_nearest_rgb565_rgb565_clip(ausNone, ausSrc, 4, 8, 2, 0, 5, 1, 4, 1, 0, 0, 2, 1);
    EXPECT_PIXEL(0x5, ausNone[0]);
    EXPECT_PIXEL(0x5, ausNone[1]);
}

TEST_F(Stretch, ColouredAndTwoColourStretches)
{
    uint8_t ubCover = 255;
    Gorv_Bitmap* pkCover = Make(Gorv::BM_ALPHA8, 1, 1, &ubCover);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 4, 0x0000);
    UseLoops(false);
    // Full coverage draws the colour's red as 0xF800. At global alpha 128 the same red over black
    // becomes red 15 of 31, i.e. 0x7800.
    pkDst->StretchBlitColor(pkCover, 1, 1, 0, 0, 4, 4, 0, 0, 0xFFFF0000, 0, 255);
    EXPECT_PIXEL(0xF800, ausDst[15]);
    // The background is reset so the second draw starts from black again.
    ausDst.assign(16, 0x0000);
    pkDst->StretchBlitColor(pkCover, 1, 1, 0, 0, 4, 4, 0, 0, 0xFFFF0000, 0, 128);
    EXPECT_PIXEL(0x7800, ausDst[0]);
    struct Code
    {
        uint8_t ub;
        uint16_t usExpected;
    };
    // A one-pixel code byte is stretched 2 x 2 with red as the first colour and green as the
    // second. 0xFE must give green and 0xFC red, while 0x01 and 0x00 keep the 0x1234 background.
    const Code akCodes[] = {{0xFE, 0x07E0}, {0xFC, 0xF800}, {0x01, 0x1234}, {0x00, 0x1234}};
    for (const Code& k : akCodes)
    {
        uint8_t ub = k.ub;
        Gorv_Bitmap* pkCode = Make(Gorv::BM_ALPHA8, 1, 1, &ub);
        std::vector<uint16_t> aus2;
        Gorv_Bitmap* pk2 = Dest565(aus2, 2, 2);
        pk2->StretchBlit2Color(pkCode, 1, 1, 0, 0, 2, 2, 0, 0, 0xFFFF0000, 0xFF00FF00, 0, 255);
        EXPECT_PIXEL(k.usExpected, aus2[3]) << "code byte " << (int)k.ub;
    }
    // An ARGB32 bitmap is passed where the two-colour stretch needs an alpha bitmap, so the call
    // must only report on the console.
    const std::string acConsole = ConsoleOf([&] {
        uint32_t ui = 0;
        pkDst->StretchBlit2Color(Make(Gorv::BM_ARGB32, 1, 1, &ui), 1, 1, 0, 0, 2, 2, 0, 0, 0, 0, 0, 255);
    });
    EXPECT_NE(std::string::npos,
              acConsole.find("Stretch-Blit-Color not supported, because no Alphabitmap available"));
}

TEST_F(Stretch, AlphaStretchWeighsByTheSourceOrTheMask)
{
    // The left pixel is white with alpha 0 and the right one is opaque white. Stretching 2 onto 4
    // puts column 0 in the left block and column 3 in the right one, so weighting by the source
    // alpha leaves black at 0 and white at 3.
    uint32_t auiSrc[2] = {0x00FFFFFF, 0xFFFFFFFF};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_ARGB32, 2, 1, auiSrc);
    for (bool bLoops : {true, false})
    {
        std::vector<uint16_t> ausDst;
        Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 1, 0x0000);
        UseLoops(bLoops);
        pkDst->StretchBlitAlpha(pkSrc, nullptr, 2, 1, 0, 0, 4, 1, 0, 0, 0, 255);
        EXPECT_PIXEL(0x0000, ausDst[0]) << bLoops;
        EXPECT_PIXEL(0xFFFF, ausDst[3]) << bLoops;
    }
    // RGB565 through an A8 mask too small for the rectangle draws nothing.
    uint16_t aus565[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint8_t ubMask = 255;
    Gorv_Bitmap* pk565 = Make(Gorv::BM_RGB565, 4, 1, aus565);
    Gorv_Bitmap* pkMask = Make(Gorv::BM_ALPHA8, 1, 1, &ubMask);
    for (bool bLoops : {true, false})
    {
        std::vector<uint16_t> ausDst;
        Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 1, 0x0000);
        UseLoops(bLoops);
        // A 1 x 1 mask cannot cover a 4 x 1 rectangle, so both paths must leave column 1 black.
        pkDst->StretchBlitAlpha(pk565, pkMask, 4, 1, 0, 0, 4, 1, 0, 0, 0, 255);
        EXPECT_PIXEL(0x0000, ausDst[1]) << bLoops;
    }
}

TEST_F(Stretch, RunLengthSourcesEnlargeByWholeFactors)
{
    std::vector<uint8_t> aub = Image(8, 2, 2, {0xFFFF0000}, {4, 0, 0, 0});
    Gorv_BitmapRGB32RLE* pkImage = static_cast<Gorv_BitmapRGB32RLE*>(Make(Gorv::BM_RGB32RLE8, 0, 0, aub.data()));
    // The image bitmap is made as 0 x 0 and given its byte size separately before use.
    pkImage->SetImageSize(static_cast<Vok_UInt>(aub.size()));
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 8, 8, 0x0000);
    // 2 onto 5: factor 2, a 4 x 4 area.
    pkDst->StretchBlit(pkImage, 2, 2, 0, 0, 5, 5, 0, 0, 0, 255, 0);
    // Pixel (3, 3) is the last one of the 4 x 4 area and is red. Pixel (4, 4) lies just outside
    // that area and keeps 0, although a 5 x 5 rectangle was asked for.
    EXPECT_PIXEL(0xF800, ausDst[3 * 8 + 3]);
    EXPECT_PIXEL(0x0000, ausDst[4 * 8 + 4]);
    // A zero source width with a run-length image must report a division by zero rather than draw.
    EXPECT_NE(std::string::npos, ConsoleOf([&] {
                                     pkDst->StretchBlit(pkImage, 0, 2, 0, 0, 5, 5, 0, 0, 0, 255, 0);
                                 }).find("DIV by 0!"));
    uint8_t ub = 0;
    EXPECT_NE(std::string::npos, ConsoleOf([&] {
                                     // A one-bit alpha source has no stretch support, and the call
                                     // only reports that.
                                     pkDst->StretchBlit(MakeTyped(Gorv::BM_ALPHA1, 1, 1, &ub), 1, 1, 0, 0, 2, 2, 0,
                                                        0, 0, 255, 0);
                                 }).find("stretchblit not supported"));
}

TEST_F(Stretch, A8StretchesFillOnePixelAndKeyTheLowByte)
{
    uint8_t ubSrc = 200;
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_ALPHA8, 1, 1, &ubSrc);
    std::vector<uint8_t> aubDst(16 * 16, 0);
    Gorv_Bitmap* pkDst = Make(Gorv::BM_ALPHA8, 16, 16, aubDst.data());
    pkDst->Lock();
    UseLoops(true);
    // A 10 x 10 fill at (10, 10) on a 16 x 16 A8 surface clips to 6 x 6, so exactly 36 bytes
    // become 200.
    pkDst->StretchBlit(pkSrc, 1, 1, 0, 0, 10, 10, 10, 10, 0, 255, 0);
    int iCount = 0;
    for (uint8_t ub : aubDst)
        iCount += ub == 200;
    EXPECT_EQ(36, iCount);
    // Same size without filtering reproduces the image; the key's low byte
    // keeps 0x80 out.
    uint8_t aubImage[4] = {1, 0x80, 3, 4};
    uint8_t aubCopy[4] = {9, 9, 9, 9};
    Gorv_Bitmap* pkImage = Make(Gorv::BM_ALPHA8, 2, 2, aubImage);
    Gorv_Bitmap* pkCopy = Make(Gorv::BM_ALPHA8, 2, 2, aubCopy);
    pkCopy->Lock();
    // For A8 only the key's low byte, 0x80, is compared, so the 0x80 pixel is skipped and keeps
    // its 9. NOCLIP with equal sizes copies the other three.
    pkCopy->StretchBlit(pkImage, 2, 2, 0, 0, 2, 2, 0, 0, Gorv_Bitmap::BLIT_NOCLIP | CK, 255, 0x180);
    const uint8_t aubExpected[4] = {1, 9, 3, 4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(aubExpected[i], aubCopy[i]) << i;
}

// Rotation tests under their own name, reusing Stretch's Dest565 helper.
class Rotate : public Stretch
{
};

TEST_F(Rotate, SetUpOfAnUnturnedImage)
{
    std::vector<uint16_t> aus(64 * 64);
    Gorv_Bitmap* pkDst = Make(Gorv::BM_RGB565, 64, 64, aus.data());
    Gorv_RotBlitEdgeLeft aL[3];
    Gorv_RotBlitEdgeRight aR[3];
    Vok_Int iL = 0, iR = 0, iEy = 0;
    Vok_Fixed fxAU = 0, fxAV = 0;
    // An unturned 40 x 30 rectangle at (10, 20) and scale 1 needs one left edge and one right
    // edge. It spans x 10 to 50 and ends at row 50 (20 + 30), with fxAV 1.0 and fxAU 0.
    ASSERT_TRUE(Gorv_RotBlitParam::RotBlitCalc(pkDst, 40, 30, 0, 0, 10.0f, 20.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, aL,
                                               aR, iL, iR, iEy, fxAU, fxAV));
    EXPECT_EQ(1, iL);
    EXPECT_EQ(1, iR);
    EXPECT_EQ(50, iEy);
    EXPECT_EQ(0x10000, fxAV);
    EXPECT_EQ(0, fxAU);
    EXPECT_EQ(20, aR[0].y1);
    EXPECT_EQ(50, aR[0].sx >> 16);
    EXPECT_EQ(10, aL[0].sx >> 16);
    // With bilinear filtering fxAV becomes 65536 * 39 / 40 = 63897 for the 40-pixel width.
    ASSERT_TRUE(Gorv_RotBlitParam::RotBlitCalc(pkDst, 40, 30, 0, 0, 10.0f, 20.0f, 0.0f, BILINEAR, 1.0f, 1.0f, 0.0f,
                                               0.0f, aL, aR, iL, iR, iEy, fxAU, fxAV));
    EXPECT_EQ(65536 * 39 / 40, fxAV);
    // Scales below 656/65536, negative ones and non-numbers draw nothing.
    for (float v : {655.0f / 65536.0f, -1.0f, NAN})
        EXPECT_FALSE(Gorv_RotBlitParam::RotBlitCalc(pkDst, 4, 4, 0, 0, 10.0f, 20.0f, 0.0f, 0, v, 1.0f, 0.0f, 0.0f,
                                                    aL, aR, iL, iR, iEy, fxAU, fxAV));
}

TEST_F(Rotate, UnturnedRotationCopiesAndScaleTwoMakesBlocks)
{
    uint16_t aus[6] = {0x1, 0x2, 0x3, 0x4, 0x5, 0x6};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 3, 2, aus);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 8, 8, 0x0000);
    // Scale 1, no turn, at (1, 1): the 3 x 2 source is copied into columns 1 to 3 and rows 1 to 2,
    // and every other pixel stays 0.
    pkDst->RotBlit(pkSrc, 3, 2, 0, 0, 1.0f, 1.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    for (Vok_UInt y = 0; y < 8; ++y)
        for (Vok_UInt x = 0; x < 8; ++x)
        {
            const bool bIn = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_PIXEL(bIn ? aus[(y - 1) * 3 + (x - 1)] : 0, ausDst[y * 8 + x]) << x << "," << y;
        }
    std::vector<uint16_t> ausBig;
    Gorv_Bitmap* pkBig = Dest565(ausBig, 8, 8, 0x0000);
    // Scale 2 at the origin: single pixels of the enlarged image are pinned, and (0, 4) lies
    // outside it.
    pkBig->RotBlit(pkSrc, 3, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0, 2.0f, 2.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_PIXEL(0x1, ausBig[1 * 8 + 1]);
    EXPECT_PIXEL(0x2, ausBig[0 * 8 + 2]);
    EXPECT_PIXEL(0x6, ausBig[3 * 8 + 5]);
    EXPECT_PIXEL(0x0, ausBig[4 * 8 + 0]);
}

TEST_F(Rotate, QuarterTurnStandsARowUp)
{
    uint16_t aus[2] = {0xA, 0xB};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 1, aus);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 8, 8, 0x0000);
    // 1.5707964 is pi/2 as a float, a quarter turn. The 2 x 1 row then stands at column 3, 0xA at
    // row 2 and 0xB at row 3, and nothing else is drawn.
    pkDst->RotBlit(pkSrc, 2, 1, 0, 0, 4.0f, 2.0f, 1.5707964f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_PIXEL(0xA, ausDst[2 * 8 + 3]);
    EXPECT_PIXEL(0xB, ausDst[3 * 8 + 3]);
    int iDrawn = 0;
    for (uint16_t us : ausDst)
        iDrawn += us != 0;
    EXPECT_EQ(2, iDrawn);
}

TEST_F(Rotate, DegenerateSizesDrawNothingOrSampleNearest)
{
    uint16_t aus[2] = {0xA, 0xB};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 1, aus);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 8, 8, 0x0000);
    // Zero width, then zero height, each with bilinear, a turn and a pivot: neither call may draw.
    pkDst->RotBlit(pkSrc, 0, 1, 0, 0, 1.0f, 1.0f, 0.3f, BILINEAR, 1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
    pkDst->RotBlit(pkSrc, 2, 0, 0, 0, 1.0f, 1.0f, 0.3f, BILINEAR, 1.0f, 1.0f, 0.5f, 0.5f, 255, 0);
    for (uint16_t us : ausDst)
        EXPECT_PIXEL(0, us);
    // One row high with bilinear filtering: nearest sampling, as without it.
    std::vector<uint16_t> ausNear;
    Gorv_Bitmap* pkNear = Dest565(ausNear, 8, 8, 0x0000);
    // Drawn into pkDst, which is still all 0 after the two empty calls, so its whole buffer can be
    // compared with pkNear's nearest result.
    pkDst->RotBlit(pkSrc, 2, 1, 0, 0, 1.0f, 1.0f, 0.0f, BILINEAR, 3.0f, 3.0f, 0.0f, 0.0f, 255, 0);
    pkNear->RotBlit(pkSrc, 2, 1, 0, 0, 1.0f, 1.0f, 0.0f, 0, 3.0f, 3.0f, 0.0f, 0.0f, 255, 0);
    EXPECT_EQ(ausNear, ausDst);
    // A rectangle beyond the source draws nothing.
    std::vector<uint16_t> ausOut;
    Gorv_Bitmap* pkOut = Dest565(ausOut, 8, 8, 0x0000);
    // A 3-wide rectangle from column 0 of a 2-pixel source.
    pkOut->RotBlit(pkSrc, 3, 1, 0, 0, 1.0f, 1.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255, 0);
    for (uint16_t us : ausOut)
        EXPECT_PIXEL(0, us);
}

TEST_F(Rotate, AlphaColourAndTwoColourRotations)
{
    uint16_t aus[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    uint8_t aubZero[4] = {0, 0, 0, 0}, aubFull[4] = {255, 255, 255, 255};
    Gorv_Bitmap* pkSrc = Make(Gorv::BM_RGB565, 2, 2, aus);
    Gorv_Bitmap* pkZero = Make(Gorv::BM_ALPHA8, 2, 2, aubZero);
    Gorv_Bitmap* pkFull = Make(Gorv::BM_ALPHA8, 2, 2, aubFull);
    std::vector<uint16_t> ausDst;
    Gorv_Bitmap* pkDst = Dest565(ausDst, 4, 4, 0x0000);
    // An all-zero mask leaves the black background, and a full mask writes the white source,
    // checked at (1, 1).
    pkDst->RotBlitAlpha(pkSrc, pkZero, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_PIXEL(0x0000, ausDst[0]);
    pkDst->RotBlitAlpha(pkSrc, pkFull, 2, 2, 0, 0, 0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_PIXEL(0xFFFF, ausDst[5]);
    std::vector<uint16_t> ausCol;
    Gorv_Bitmap* pkCol = Dest565(ausCol, 4, 4, 0x0000);
    // The colour's top byte is 0, yet a full mask still draws it as red 0xF800.
    pkCol->RotBlitColor(pkFull, 2, 2, 0, 0, 0.0f, 0.0f, 0x00FF0000, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
    EXPECT_PIXEL(0xF800, ausCol[5]);
    uint8_t aubCode[4] = {0xFE, 0xFE, 0xF8, 0xF8};
    Gorv_Bitmap* pkCode = Make(Gorv::BM_ALPHA8, 2, 2, aubCode);
    std::vector<uint16_t> aus2;
    Gorv_Bitmap* pk2 = Dest565(aus2, 4, 4, 0x1234);
    // The top row holds code 0xFE and the bottom row 0xF8. Pixel (1, 0) must take the second
    // colour, green, and (0, 1) must keep the 0x1234 background.
    pk2->RotBlit2Color(pkCode, 2, 2, 0, 0, 0.0f, 0.0f, 0xFFFF0000, 0xFF00FF00, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f,
                       255);
    EXPECT_PIXEL(0x07E0, aus2[1]);
    EXPECT_PIXEL(0x1234, aus2[4]);
    uint8_t ub = 0;
    EXPECT_NE(std::string::npos, ConsoleOf([&] {
                                     // An ALPHA5_2 source passed to RotBlitAlpha only reports the
                                     // missing support.
                                     pk2->RotBlitAlpha(MakeTyped(Gorv::BM_ALPHA5_2, 1, 1, &ub), nullptr, 1, 1, 0, 0,
                                                       0.0f, 0.0f, 0.0f, 0, 1.0f, 1.0f, 0.0f, 0.0f, 255);
                                 }).find("stretchblit not supported"));
}

} // namespace
