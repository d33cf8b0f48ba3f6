// Fuzz target: lines and dots from outside input on a surface of every format.
// The input is a list of drawing operations: which surface, a clip rectangle,
// end points, widths, flags (antialiasing, round caps, no-clip, patterns),
// colours, pattern scale and offset, dot centres and radii. Coordinates may be
// huge, negative, infinite or not numbers. Every surface lies in a heap block
// of exactly its size, so the sanitizer sees any write outside its pixels.
// What the raster engine allocates comes from the board's 1 MiB heap.

#include "BoardHeap.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_Config.h"
#include "Gorv_Linedraw.h"
#include "Gorv_Pattern.h"
#include "Gorv_RenderState.h"
#include "Gorv_Screen.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace
{

struct Surface
{
    Vok_UInt eFormat;
    Vok_UInt uiBytes;
    Vok_UInt uiWidth;
    Vok_UInt uiHeight;
    std::vector<uint8_t> aubPixels;
    Gorv_Bitmap* pkBitmap;
    Gorv_Pattern* pkPattern;
};

struct Target
{
    Target()
    {
        pkLibrary = Gorv::Init();
        pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 4, 4, 1, 16);
        const Vok_UInt aeFormats[][4] = {{Gorv::BM_RGB565, 2, 23, 17},
                                         {Gorv::BM_RGB32, 4, 17, 23},
                                         {Gorv::BM_ARGB32, 4, 20, 20},
                                         {Gorv::BM_ALPHA8, 1, 19, 13},
                                         {Gorv::BM_ARGB4444, 2, 21, 18}};
        for (size_t i = 0; i < kSurfaces; ++i)
        {
            const Vok_UInt* pu = aeFormats[i];
            Surface& k = akSurfaces[i];
            k.eFormat = pu[0];
            k.uiBytes = pu[1];
            k.uiWidth = pu[2];
            k.uiHeight = pu[3];
            k.aubPixels.resize(k.uiBytes * k.uiWidth * k.uiHeight);
            k.aubPixels.shrink_to_fit();
            k.pkBitmap = pkScreen->CreateBitmap(k.eFormat, k.uiWidth, k.uiHeight, Gorv::BBT_RAM, k.aubPixels.data());
            k.pkBitmap->Lock();
            const Vok_UInt auColors[] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFFFFFF, 0x40102030};
            k.pkPattern = pkScreen->CreatePattern(auColors, 5, k.pkBitmap);
        }
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    static const size_t kSurfaces = 5;
    Surface akSurfaces[kSurfaces];
};

// Reads the input front to back; zeros once it is used up.
class Reader
{
public:
    Reader(const uint8_t* pub, size_t n) : m_pub(pub), m_n(n) {}
    bool More() const { return m_n > 0; }
    uint8_t Byte()
    {
        if (m_n == 0)
            return 0;
        --m_n;
        return *m_pub++;
    }
    uint32_t Word()
    {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u = (u << 8) | Byte();
        return u;
    }
    // A coordinate: mostly in and around the surface in 1/64 pixels, now and
    // then one of the values that break arithmetic.
    Vok_Value Coord()
    {
        const uint8_t b = Byte();
        const Vok_Value avSpecial[] = {std::numeric_limits<Vok_Value>::quiet_NaN(),
                                       std::numeric_limits<Vok_Value>::infinity(),
                                       -std::numeric_limits<Vok_Value>::infinity(),
                                       1e30f,
                                       -1e30f,
                                       3.0e9f,
                                       -40000.0f,
                                       32767.5f};
        if (b < 8)
            return avSpecial[b];
        const int16_t s = (int16_t)((Byte() << 8) | Byte());
        return (Vok_Value)s / (b < 128 ? 64.0f : 1024.0f);
    }
    Vok_Value Width()
    {
        const uint8_t b = Byte();
        if (b < 4)
            return Coord();
        return (Vok_Value)b / 16.0f - 2.0f;
    }

private:
    const uint8_t* m_pub;
    size_t m_n;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    zvfuzz::BoardHeap kHeap;
    // Made by the first (warm-up) run and kept, like the board's screen.
    static Target kTarget;
    Reader r(data, size);
    Gorv_RenderState& rkState = kTarget.pkScreen->RenderState;
    rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, 0.0f);
    for (int iOp = 0; iOp < 48 && r.More(); ++iOp)
    {
        const uint8_t ubKind = r.Byte();
        Surface& k = kTarget.akSurfaces[ubKind % Target::kSurfaces];
        Gorv_Bitmap* pk = k.pkBitmap;
        rkState.Set(Gorv_RenderState::LINEPATTERN, (void*)k.pkPattern);
        switch ((ubKind >> 2) & 7)
        {
        case 0:
        {
            const uint8_t x1 = r.Byte(), y1 = r.Byte(), x2 = r.Byte(), y2 = r.Byte();
            pk->SetCliprect(x1 % 32, y1 % 32, x2, y2);
            break;
        }
        case 1:
        {
            const Vok_Value vScale = r.Width();
            rkState.Set(Gorv_RenderState::LINEPATTERNSCALE, vScale);
            rkState.Set(Gorv_RenderState::LINEPATTERNOFFSET, r.Coord());
            break;
        }
        case 2:
        case 3:
        {
            const Vok_Value vX = r.Coord(), vY = r.Coord(), vR = r.Width();
            const uint8_t ubFlags = r.Byte();
            const Vok_Flag ulFlags = (ubFlags & 1 ? Gorv_Bitmap::DOT_ANTIALIAS : 0) |
                                     (ubFlags & 2 ? Gorv_Bitmap::DOT_HQAA : 0) |
                                     (ubFlags & 4 ? Gorv_Bitmap::DOT_NOCLIP : 0);
            pk->DrawDot(vX, vY, ubFlags & 8 ? vR * 8.0f : vR, r.Word(), ulFlags);
            break;
        }
        default:
        {
            const Vok_Value x1 = r.Coord(), y1 = r.Coord(), x2 = r.Coord(), y2 = r.Coord();
            const Vok_Value vW1 = r.Width(), vW2 = r.Width();
            const uint8_t ubFlags = r.Byte();
            Vok_Flag ulFlags = (ubFlags & 1 ? Gorv_LF_ANTIALIAS : 0) | (ubFlags & 2 ? Gorv_LF_HQ_AA : 0) |
                               (ubFlags & 4 ? Gorv_LF_DO_NOT_CLIP : 0) | (ubFlags & 8 ? Gorv_LF_PATTERN : 0) |
                               (ubFlags & 16 ? Gorv_LF_ADVANCEPATTERN : 0) |
                               (ubFlags & 32 ? Gorv_LF_RESCALEPATTERN : 0) |
                               (ubFlags & 64 ? Gorv_LF_ROUND_START | Gorv_LF_ROUND_END : 0);
            if (ubFlags & 128)
                ulFlags |= r.Word() & 0x7F0F0003u;
            pk->DrawLine(Gorv_Vector2(x1, y1), Gorv_Vector2(x2, y2), r.Word(), ulFlags, vW1, vW2);
            break;
        }
        }
    }
    for (Surface& k : kTarget.akSurfaces)
        k.pkBitmap->SetCliprect(0, 0, k.uiWidth - 1, k.uiHeight - 1);
    return 0;
}
