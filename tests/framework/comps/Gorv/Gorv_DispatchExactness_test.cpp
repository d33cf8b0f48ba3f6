// Every drawing operation of the five pixel-format surfaces against a recorded
// reference: each source format x destination format x alpha (or coverage)
// bitmap x colour key x filter x path (loops or templates) x global alpha, on
// small surfaces with fixed pseudo-random pixels, a clip rectangle that cuts
// the rectangles, and two geometries for the stretched and rotated blits. A
// case's record is a 64-bit hash of the destination's pixels after the call and
// of the engine's console messages (their texts, without the reporting source
// position), so that no change of which code runs may change a pixel or a
// message.
//
// The reference is tests/data/gorv_dispatch_reference.txt: one line per
// operation, destination, source, alpha or coverage bitmap and geometry; after
// them a pattern of sixteen letters, one per variant, names which of the
// line's distinct hashes (A the first, B the second, ...) the variant gave. When a change of pixels is intended, run
// the test with ZV_WRITE_DISPATCH_REFERENCE=1 to write the file anew and review
// the cases that changed.

#include "Gorv_BitmapRGB32RLE.h"
#include "RLEImage.h"
#include "RasterFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kacReference = ZV_TEST_DATA_DIR "/gorv_dispatch_reference.txt";

// ---- the operations --------------------------------------------------------

enum Op
{
    FILL,
    BLIT,
    BLIT_ALPHA,
    BLIT_COLOR,
    BLIT_2COLOR,
    STRETCH,
    STRETCH_ALPHA,
    STRETCH_COLOR,
    STRETCH_2COLOR,
    ROT,
    ROT_ALPHA,
    ROT_COLOR,
    ROT_2COLOR
};

// What an operation reads besides the destination.
enum Reads
{
    NOTHING,   // FillRect
    SOURCE,    // a source
    ALPHA,     // a source and an alpha bitmap
    COVERAGE   // a coverage (or two-colour code) bitmap
};

struct OpInfo
{
    Op eOp;
    const char* acName;
    Reads eReads;
    int iGeometries;
};

const OpInfo kaOps[] = {
    {FILL, "F", NOTHING, 1},          {BLIT, "B", SOURCE, 1},          {BLIT_ALPHA, "BA", ALPHA, 1},
    {BLIT_COLOR, "BC", COVERAGE, 1},  {BLIT_2COLOR, "B2", COVERAGE, 1}, {STRETCH, "S", SOURCE, 2},
    {STRETCH_ALPHA, "SA", ALPHA, 2},  {STRETCH_COLOR, "SC", COVERAGE, 2}, {STRETCH_2COLOR, "S2", COVERAGE, 2},
    {ROT, "R", SOURCE, 2},            {ROT_ALPHA, "RA", ALPHA, 2},     {ROT_COLOR, "RC", COVERAGE, 2},
    {ROT_2COLOR, "R2", COVERAGE, 2},
};

// ---- the bitmaps -----------------------------------------------------------

// Source, alpha and coverage bitmaps: a format with pixels of a kind, or none,
// or (as an alpha bitmap) the source itself.
enum BitmapKind
{
    K_RGB565,
    K_RGB32,
    K_ARGB32,       // with alpha, never unlocked: HasAlpha() is true
    K_ARGB32_OPAQUE, // opaque and unlocked once: HasAlpha() is false
    K_A8,
    K_A8_SMALL,     // an A8 bitmap too small for the rectangles
    K_ARGB4444,
    K_ARGB4444_OPAQUE,
    K_RLE8,
    K_RLE16,
    K_A5_2,
    K_A1,           // a type no surface draws
    K_NONE,
    K_SELF,
    K_COUNT
};

const char* const kacKindName[K_COUNT] = {"565", "32",  "8888", "8888o", "A8", "A8s", "4444",
                                          "4444o", "R8", "R16", "A52", "A1", "-", "self"};

const BitmapKind kaSources[] = {K_RGB565, K_RGB32, K_ARGB32, K_ARGB32_OPAQUE, K_A8, K_ARGB4444, K_ARGB4444_OPAQUE,
                                K_RLE8, K_RLE16, K_A5_2, K_A1, K_NONE};
const BitmapKind kaAlphaSources[] = {K_RGB565, K_RGB32, K_ARGB32, K_ARGB32_OPAQUE, K_A8, K_ARGB4444, K_RLE8, K_A5_2,
                                     K_NONE};
const BitmapKind kaAlphas[] = {K_NONE, K_SELF, K_A8, K_A8_SMALL, K_ARGB32, K_ARGB4444, K_A5_2};
const BitmapKind kaCoverages[] = {K_A8, K_ARGB32, K_ARGB4444, K_A5_2, K_RGB565, K_NONE};

const Vok_UInt kauiDestinations[] = {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ALPHA8,
                                     Gorv::BM_ARGB4444};

const char* DestName(Vok_UInt uiType)
{
    switch (uiType)
    {
    case Gorv::BM_RGB565:
        return "565";
    case Gorv::BM_RGB32:
        return "32";
    case Gorv::BM_ARGB32:
        return "8888";
    case Gorv::BM_ALPHA8:
        return "A8";
    default:
        return "4444";
    }
}

Vok_UInt BytesPerPixel(Vok_UInt uiType)
{
    switch (uiType)
    {
    case Gorv::BM_RGB565:
    case Gorv::BM_ARGB4444:
        return 2;
    case Gorv::BM_ALPHA8:
    case Gorv::BM_ALPHA5_2:
    case Gorv::BM_ALPHA1:
        return 1;
    default:
        return 4;
    }
}

// Source and alpha bitmaps are 9 x 7, destinations 10 x 8 clipped to
// (1, 1) - (8, 6).
const Vok_UInt SRC_W = 9, SRC_H = 7, DST_W = 10, DST_H = 8;

// A fixed pseudo-random sequence (xorshift32).
struct Random
{
    uint32_t x;
    uint32_t Next()
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
    // An alpha as in anti-aliased artwork: mostly 0 or 255, some between.
    uint32_t Alpha()
    {
        const uint32_t r = Next() % 8;
        return r < 3 ? 0 : r < 6 ? 255 : Next() & 0xFF;
    }
};

// Pixels of a kind: words of the format's size, alpha where the format has it.
std::vector<uint8_t> Pixels(BitmapKind eKind, Vok_UInt uiCount, uint32_t uiSeed)
{
    Random k{uiSeed};
    std::vector<uint8_t> aub;
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        uint32_t v = k.Next();
        switch (eKind)
        {
        case K_ARGB32:
            v = (k.Alpha() << 24) | (v & 0xFFFFFF);
            break;
        case K_ARGB32_OPAQUE:
            v |= 0xFF000000u;
            break;
        case K_ARGB4444:
            v = ((k.Alpha() >> 4) << 12) | (v & 0xFFF);
            break;
        case K_ARGB4444_OPAQUE:
            v |= 0xF000u;
            break;
        case K_A8:
        case K_A8_SMALL:
            v = k.Alpha();
            break;
        default:
            break;
        }
        for (Vok_UInt b = 0; b < (eKind == K_RGB565 || eKind == K_ARGB4444 || eKind == K_ARGB4444_OPAQUE ? 2u
                                  : eKind == K_A8 || eKind == K_A8_SMALL || eKind == K_A5_2 || eKind == K_A1 ? 1u
                                                                                                             : 4u);
             ++b)
            aub.push_back(static_cast<uint8_t>(v >> (8 * b)));
    }
    return aub;
}

// A run-length image of SRC_W x SRC_H pixels in units of ubBits: runs and
// literal groups over a palette with opaque, clear and translucent colours.
std::vector<uint8_t> RunLengthImage(uint8_t ubBits)
{
    const std::vector<uint32_t> auiPalette = {0xFFFF0000, 0x00000000, 0x8020C040, 0xFF0000FF, 0xC0FFFFFF, 0x40FF8000};
    std::vector<uint32_t> auiUnits;
    Random k{0x5EED0000u + ubBits};
    Vok_UInt uiLeft = SRC_W * SRC_H;
    while (uiLeft > 0)
    {
        const Vok_UInt n = 1 + k.Next() % (uiLeft < 6 ? uiLeft : 6);
        if (k.Next() % 2 == 0)
        {
            auiUnits.push_back(n);
            auiUnits.push_back(k.Next() % auiPalette.size());
        }
        else
        {
            auiUnits.push_back(0);
            auiUnits.push_back(n);
            for (Vok_UInt i = 0; i < n; ++i)
                auiUnits.push_back(k.Next() % auiPalette.size());
        }
        uiLeft -= n;
    }
    auiUnits.push_back(0);
    auiUnits.push_back(0);
    return Image(ubBits, SRC_W, SRC_H, auiPalette, auiUnits);
}

// ---- hashing ---------------------------------------------------------------

uint64_t Fnv(uint64_t h, const void* pData, size_t tBytes)
{
    const uint8_t* pub = static_cast<const uint8_t*>(pData);
    for (size_t i = 0; i < tBytes; ++i)
    {
        h ^= pub[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

const uint64_t FNV_START = 0xCBF29CE484222325ull;

std::string Encode(uint64_t h)
{
    static const char acDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
    std::string k;
    for (int i = 0; i < 11; ++i, h >>= 6)
        k += acDigits[h & 63];
    return k;
}

// The messages of a captured console, each after "Assert: " where the engine
// put its source position in front.
std::vector<std::string> Messages(const std::string& kConsole)
{
    std::vector<std::string> akLines;
    std::istringstream k(kConsole);
    std::string kLine;
    while (std::getline(k, kLine))
    {
        const size_t i = kLine.find(") Assert: ");
        akLines.push_back(i == std::string::npos ? kLine : kLine.substr(i + 10));
    }
    return akLines;
}

// ---- the cases -------------------------------------------------------------

// One line of the reference: the operation, its bitmaps and geometry; its
// sixteen variants are (colour key, bilinear, loops, global alpha below 255)
// counted as a 4-bit number in that order.
struct Group
{
    const OpInfo* pkOp;
    Vok_UInt uiDst;
    BitmapKind eSource;  // or the coverage bitmap
    BitmapKind eAlpha;
    int iGeometry;

    std::string Key() const
    {
        std::string k = std::string(pkOp->acName) + " " + DestName(uiDst) + " " +
                        (pkOp->eReads == NOTHING ? "-" : kacKindName[eSource]) + " " +
                        (pkOp->eReads == ALPHA ? kacKindName[eAlpha] : "-") + " " + std::to_string(iGeometry);
        return k;
    }
};

const int VARIANTS = 16;

std::string VariantName(int v)
{
    return std::string((v & 8) ? "key" : "nokey") + ((v & 4) ? " bilinear" : " nearest") +
           ((v & 2) ? " loops" : " templates") + ((v & 1) ? " alpha77" : " alpha255");
}

class DispatchExactness : public RasterFixture
{
protected:
    void SetUp() override
    {
        RasterFixture::SetUp();
        for (int i = 0; i < K_NONE; ++i)
            MakeSource(static_cast<BitmapKind>(i));
        for (Vok_UInt uiDst : kauiDestinations)
        {
            std::vector<uint8_t>& raub = m_kDestStart[uiDst];
            // Destinations with alpha carry every kind of it, so that laying a
            // colour over them shows how the alpha is composed.
            raub = Pixels(uiDst == Gorv::BM_ARGB32     ? K_ARGB32
                          : uiDst == Gorv::BM_ARGB4444 ? K_ARGB4444
                          : uiDst == Gorv::BM_ALPHA8   ? K_A8
                          : uiDst == Gorv::BM_RGB565   ? K_RGB565
                                                       : K_RGB32,
                          DST_W * DST_H, 0xD0000000u + uiDst);
            m_kDest[uiDst] = raub;
            Gorv_Bitmap* pk = Make(uiDst, DST_W, DST_H, m_kDest[uiDst].data());
            pk->Lock();
            m_kDestBitmap[uiDst] = pk;
        }
    }

    void MakeSource(BitmapKind eKind)
    {
        const bool bSmall = eKind == K_A8_SMALL;
        const Vok_UInt uiW = bSmall ? 4 : SRC_W, uiH = bSmall ? 3 : SRC_H;
        std::vector<uint8_t>& raub = m_aaubSource[eKind];
        Gorv_Bitmap* pk = nullptr;
        switch (eKind)
        {
        case K_RLE8:
        case K_RLE16:
        {
            raub = RunLengthImage(eKind == K_RLE8 ? 8 : 16);
            Gorv_BitmapRGB32RLE* pkRLE = static_cast<Gorv_BitmapRGB32RLE*>(
                Make(eKind == K_RLE8 ? Gorv::BM_RGB32RLE8 : Gorv::BM_RGB32RLE16, 0, 0, raub.data()));
            pkRLE->SetImageSize(static_cast<Vok_UInt>(raub.size()));
            pk = pkRLE;
            break;
        }
        case K_A5_2:
        case K_A1:
            raub = Pixels(eKind, uiW * uiH, 0xA0000000u + eKind);
            pk = MakeTyped(eKind == K_A5_2 ? Gorv::BM_ALPHA5_2 : Gorv::BM_ALPHA1, uiW, uiH, raub.data());
            break;
        default:
        {
            raub = Pixels(eKind, uiW * uiH, 0xA0000000u + eKind);
            const Vok_UInt uiType = eKind == K_RGB565                                   ? Gorv::BM_RGB565
                                    : eKind == K_RGB32                                  ? Gorv::BM_RGB32
                                    : eKind == K_ARGB32 || eKind == K_ARGB32_OPAQUE     ? Gorv::BM_ARGB32
                                    : eKind == K_ARGB4444 || eKind == K_ARGB4444_OPAQUE ? Gorv::BM_ARGB4444
                                                                                        : Gorv::BM_ALPHA8;
            // Some pixels in a block share one colour, the colour key.
            const Vok_UInt uiBytes = BytesPerPixel(uiType);
            for (Vok_UInt uiAt : {2 * uiW + 2, 2 * uiW + 3, 3 * uiW + 2, 3 * uiW + 3, 4 * uiW + 5})
                if (uiAt < uiW * uiH)
                    std::memcpy(&raub[uiAt * uiBytes], &raub[uiBytes * (1 * uiW + 1)], uiBytes);
            pk = Make(uiType, uiW, uiH, raub.data());
            if (eKind == K_ARGB32_OPAQUE || eKind == K_ARGB4444_OPAQUE)
            {
                pk->Lock();
                pk->Unlock(0, 0, 0, 0);
            }
            break;
        }
        }
        m_apkSource[eKind] = pk;
        m_auiSourceHash[eKind] = Fnv(FNV_START, raub.data(), raub.size());
    }

    // The colour key of a source: the colour part of its pixel (1, 1), which
    // the blocks above repeat.
    Gorv_Color KeyOf(BitmapKind eKind) const
    {
        const std::vector<uint8_t>& raub = m_aaubSource[eKind];
        switch (eKind)
        {
        case K_RGB565:
        {
            uint16_t us;
            std::memcpy(&us, &raub[2 * (SRC_W + 1)], 2);
            return us;
        }
        case K_ARGB4444:
        case K_ARGB4444_OPAQUE:
        {
            uint16_t us;
            std::memcpy(&us, &raub[2 * (SRC_W + 1)], 2);
            return us & 0xFFF;
        }
        case K_RGB32:
        case K_ARGB32:
        case K_ARGB32_OPAQUE:
        {
            uint32_t ui;
            std::memcpy(&ui, &raub[4 * (SRC_W + 1)], 4);
            return ui & 0xFFFFFF;
        }
        case K_A8:
            return raub[SRC_W + 1];
        default:
            return 0x123456;
        }
    }

    Gorv_Bitmap* Bitmap(BitmapKind eKind, Gorv_Bitmap* pkSource)
    {
        if (eKind == K_NONE)
            return nullptr;
        if (eKind == K_SELF)
            return pkSource;
        return m_apkSource[eKind];
    }

    // Runs one variant of a group and returns the hash of the destination and
    // the messages. The console is captured for the whole run: a line "@@" in
    // front of each case separates the cases' messages.
    void Run(const Group& g, int v)
    {
        const Vok_Flag ulFlags = ((v & 8) ? Gorv_Bitmap::BLIT_COLORKEY : 0) | ((v & 4) ? Gorv_Bitmap::BLIT_BILINEAR : 0);
        UseLoops((v & 2) != 0);
        const Vok_UByte ubAlpha = (v & 1) ? 77 : 255;
        Gorv_Bitmap* pkDst = m_kDestBitmap[g.uiDst];
        m_kDest[g.uiDst] = m_kDestStart[g.uiDst];
        pkDst->SetCliprect(1, 1, 8, 6);
        Gorv_Bitmap* pkSrc = Bitmap(g.eSource, nullptr);
        Gorv_Bitmap* pkAlpha = Bitmap(g.eAlpha, pkSrc);
        const Gorv_Color cKey = KeyOf(g.eSource);
        const Gorv_ColorARGB32 c1 = 0xC83070E0, c2 = 0x4010F030;
        const bool bGeometry1 = g.iGeometry == 1;
        // Stretches: 4 x 3 up to 9 x 7 (cut by the clip rectangle on three
        // sides), or 8 x 6 down to 5 x 4. Rotations: unturned at a fractional
        // point, or turned by 30 degrees and scaled about the centre.
        const Vok_UInt sw = bGeometry1 ? 8 : 4, sh = bGeometry1 ? 6 : 3, dw = bGeometry1 ? 5 : 9, dh = bGeometry1 ? 4 : 7;
        const Vok_Int dx = bGeometry1 ? 2 : -1, dy = bGeometry1 ? 3 : 0;
        const Vok_UInt rw = bGeometry1 ? 7 : 6, rh = bGeometry1 ? 6 : 5, rx = bGeometry1 ? 0 : 1, ry = 1;
        const float fx = bGeometry1 ? 5.3f : 1.5f, fy = bGeometry1 ? 4.1f : 0.25f;
        const float fAngle = bGeometry1 ? 0.5235988f : 0.0f, fSx = bGeometry1 ? 1.5f : 1.0f,
                    fSy = bGeometry1 ? 1.25f : 1.0f, fPos = bGeometry1 ? 0.5f : 0.0f;
        std::printf("@@\n");
        switch (g.pkOp->eOp)
        {
        case FILL:
            pkDst->FillRect(7, 4, -1, 2, (static_cast<Vok_UInt>(ubAlpha) << 24) | 0x3366CC, ulFlags);
            break;
        case BLIT:
            pkDst->Blit(pkSrc, 6, 5, 2, 1, 0, 3, ulFlags, ubAlpha, cKey);
            break;
        case BLIT_ALPHA:
            pkDst->BlitAlpha(pkSrc, pkAlpha, 6, 5, 2, 1, 0, 3, ulFlags, ubAlpha);
            break;
        case BLIT_COLOR:
            pkDst->BlitColor(pkSrc, 6, 5, 2, 1, 0, 3, c1, ulFlags, ubAlpha);
            break;
        case BLIT_2COLOR:
            pkDst->Blit2Color(pkSrc, 6, 5, 2, 1, 0, 3, c1, c2, ulFlags, ubAlpha);
            break;
        case STRETCH:
            pkDst->StretchBlit(pkSrc, sw, sh, 1, 1, dw, dh, dx, dy, ulFlags, ubAlpha, cKey);
            break;
        case STRETCH_ALPHA:
            pkDst->StretchBlitAlpha(pkSrc, pkAlpha, sw, sh, 1, 1, dw, dh, dx, dy, ulFlags, ubAlpha);
            break;
        case STRETCH_COLOR:
            pkDst->StretchBlitColor(pkSrc, sw, sh, 1, 1, dw, dh, dx, dy, c1, ulFlags, ubAlpha);
            break;
        case STRETCH_2COLOR:
            pkDst->StretchBlit2Color(pkSrc, sw, sh, 1, 1, dw, dh, dx, dy, c1, c2, ulFlags, ubAlpha);
            break;
        case ROT:
            pkDst->RotBlit(pkSrc, rw, rh, rx, ry, fx, fy, fAngle, ulFlags, fSx, fSy, fPos, fPos, ubAlpha, cKey);
            break;
        case ROT_ALPHA:
            pkDst->RotBlitAlpha(pkSrc, pkAlpha, rw, rh, rx, ry, fx, fy, fAngle, ulFlags, fSx, fSy, fPos, fPos, ubAlpha);
            break;
        case ROT_COLOR:
            pkDst->RotBlitColor(pkSrc, rw, rh, rx, ry, fx, fy, c1, fAngle, ulFlags, fSx, fSy, fPos, fPos, ubAlpha);
            break;
        case ROT_2COLOR:
            pkDst->RotBlit2Color(pkSrc, rw, rh, rx, ry, fx, fy, c1, c2, fAngle, ulFlags, fSx, fSy, fPos, fPos,
                                 ubAlpha);
            break;
        }
        std::fflush(stdout);
        m_auiPixelHash.push_back(Fnv(FNV_START, m_kDest[g.uiDst].data(), m_kDest[g.uiDst].size()));
    }

    std::vector<Group> Groups() const
    {
        std::vector<Group> ak;
        for (const OpInfo& kOp : kaOps)
            for (Vok_UInt uiDst : kauiDestinations)
                for (int iGeometry = 0; iGeometry < kOp.iGeometries; ++iGeometry)
                    switch (kOp.eReads)
                    {
                    case NOTHING:
                        ak.push_back({&kOp, uiDst, K_NONE, K_NONE, iGeometry});
                        break;
                    case SOURCE:
                        for (BitmapKind e : kaSources)
                            ak.push_back({&kOp, uiDst, e, K_NONE, iGeometry});
                        break;
                    case ALPHA:
                        for (BitmapKind e : kaAlphaSources)
                            for (BitmapKind a : kaAlphas)
                                ak.push_back({&kOp, uiDst, e, a, iGeometry});
                        break;
                    case COVERAGE:
                        for (BitmapKind e : kaCoverages)
                            ak.push_back({&kOp, uiDst, e, K_NONE, iGeometry});
                        break;
                    }
        return ak;
    }

    Gorv_Bitmap* m_apkSource[K_COUNT] = {};
    std::vector<uint8_t> m_aaubSource[K_COUNT];
    uint64_t m_auiSourceHash[K_COUNT] = {};
    std::map<Vok_UInt, std::vector<uint8_t>> m_kDestStart, m_kDest;
    std::map<Vok_UInt, Gorv_Bitmap*> m_kDestBitmap;
    std::vector<uint64_t> m_auiPixelHash;
};

TEST_F(DispatchExactness, EveryCaseDrawsAndReportsAsRecorded)
{
    const std::vector<Group> akGroups = Groups();
    ::testing::internal::CaptureStdout();
    for (const Group& g : akGroups)
        for (int v = 0; v < VARIANTS; ++v)
            Run(g, v);
    const std::string kConsole = ::testing::internal::GetCapturedStdout();

    // The messages of each case, between its "@@" and the next.
    std::vector<std::vector<std::string>> aakMessages;
    for (const std::string& k : Messages(kConsole))
    {
        if (k == "@@")
            aakMessages.emplace_back();
        else if (!aakMessages.empty())
            aakMessages.back().push_back(k);
    }
    ASSERT_EQ(m_auiPixelHash.size(), aakMessages.size());

    // No source, alpha or coverage bitmap was written to.
    for (int i = 0; i < K_NONE; ++i)
        EXPECT_EQ(m_auiSourceHash[i], Fnv(FNV_START, m_aaubSource[i].data(), m_aaubSource[i].size()))
            << kacKindName[i] << " was changed";

    // The hashes of every case, and the lines of the reference made of them.
    std::vector<std::string> akHashes;
    for (size_t tCase = 0; tCase < m_auiPixelHash.size(); ++tCase)
    {
        uint64_t h = m_auiPixelHash[tCase];
        for (const std::string& k : aakMessages[tCase])
            h = Fnv(Fnv(h, k.data(), k.size()), "\n", 1);
        akHashes.push_back(Encode(h));
    }

    if (std::getenv("ZV_WRITE_DISPATCH_REFERENCE") != nullptr)
    {
        std::ofstream kOut(kacReference);
        for (size_t i = 0; i < akGroups.size(); ++i)
        {
            std::string kPattern, kDistinct;
            std::vector<std::string> akDistinct;
            for (int v = 0; v < VARIANTS; ++v)
            {
                const std::string& k = akHashes[i * VARIANTS + v];
                size_t j = 0;
                while (j < akDistinct.size() && akDistinct[j] != k)
                    ++j;
                if (j == akDistinct.size())
                {
                    akDistinct.push_back(k);
                    kDistinct += " " + k;
                }
                kPattern += static_cast<char>('A' + j);
            }
            kOut << akGroups[i].Key() << " " << kPattern << kDistinct << "\n";
        }
        ASSERT_TRUE(kOut.good()) << "could not write " << kacReference;
        GTEST_SKIP() << "reference written to " << kacReference;
    }

    std::ifstream kIn(kacReference);
    ASSERT_TRUE(kIn.good()) << "no reference at " << kacReference;
    std::map<std::string, std::vector<std::string>> kReference;
    std::string kLine;
    while (std::getline(kIn, kLine))
    {
        std::istringstream ks(kLine);
        std::string kOp, kDst, kSrc, kAlpha, kGeometry, kPattern, kHash;
        ks >> kOp >> kDst >> kSrc >> kAlpha >> kGeometry >> kPattern;
        std::vector<std::string> akDistinct;
        while (ks >> kHash)
            akDistinct.push_back(kHash);
        std::vector<std::string>& rk = kReference[kOp + " " + kDst + " " + kSrc + " " + kAlpha + " " + kGeometry];
        for (char c : kPattern)
            if (c >= 'A' && static_cast<size_t>(c - 'A') < akDistinct.size())
                rk.push_back(akDistinct[c - 'A']);
    }

    int iFailed = 0;
    size_t tCase = 0;
    for (const Group& g : akGroups)
    {
        auto it = kReference.find(g.Key());
        for (int v = 0; v < VARIANTS; ++v, ++tCase)
        {
            if (it != kReference.end() && it->second.size() == VARIANTS && it->second[v] == akHashes[tCase])
                continue;
            if (++iFailed <= 60)
            {
                std::string kMessages;
                for (const std::string& m : aakMessages[tCase])
                    kMessages += " [" + m + "]";
                ADD_FAILURE() << g.Key() << " " << VariantName(v) << ": differs from the reference; messages now:"
                              << (kMessages.empty() ? std::string(" none") : kMessages);
            }
        }
    }
    EXPECT_EQ(0, iFailed) << "cases that differ from the reference, of " << tCase;
}

} // namespace
