// Fuzz target: polygons and primitives from callers with any values. The input
// is a few steering bytes and then raw float pairs (any bit pattern: huge,
// infinite, not a number), filled plain, antialiased, unclipped, extruded and
// textured into a small surface of every format, and drawn as a 2D and a 3D
// primitive with indices from the input. Nothing may be read or written outside
// the buffers. The vertices are the caller's; what the raster engine allocates
// comes from the board's 1 MiB heap.

#include "BoardHeap.h"
#include "Gorv_Config.h"
#include "Gorv_PolyBuffers.h"
#include "Gorv_Primitive.h"
#include "Gorv_Screen.h"
#include "Gorv_Texture.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

const Vok_UInt kFormats[] = {Gorv::BM_RGB565, Gorv::BM_RGB32, Gorv::BM_ARGB32, Gorv::BM_ARGB4444, Gorv::BM_ALPHA8};

struct Target
{
    Target()
    {
        pkLibrary = Gorv::Init();
        pkScreen = pkLibrary->CreateScreen(1, Gorv::BM_RGB565, 4, 4, 1, 16);
        for (Vok_UInt i = 0; i < 5; ++i)
        {
            // Heap blocks of exactly the surface's size, so that the sanitizer
            // sees any write outside them.
            aaubPixels[i].resize((size_t)23 * 17 * (kFormats[i] == Gorv::BM_RGB32 || kFormats[i] == Gorv::BM_ARGB32
                                                          ? 4
                                                          : (kFormats[i] == Gorv::BM_ALPHA8 ? 1 : 2)));
            aaubPixels[i].shrink_to_fit();
            apkDest[i] = pkScreen->CreateBitmap(kFormats[i], 23, 17, Gorv::BBT_RAM, aaubPixels[i].data());
            apkDest[i]->Lock();
            apkTexture[i] = pkScreen->CreateTexture(kFormats[i], 8, 4, 0);
        }
        pkA8Texture = pkScreen->CreateTexture(Gorv::BM_ALPHA8, 4, 8, 0);
    }
    Gorv* pkLibrary;
    Gorv_Screen* pkScreen;
    Gorv_Bitmap* apkDest[5];
    Gorv_Texture* apkTexture[5];
    Gorv_Texture* pkA8Texture;
    std::vector<uint8_t> aaubPixels[5];
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pubData, size_t uiSize)
{
    if (uiSize < 4)
        return 0;
    const Vok_UInt uiSurface = pubData[0] % 5;
    const uint8_t ubMode = pubData[1];
    const uint8_t ubState = pubData[2];
    const uint8_t ubClip = pubData[3];
    pubData += 4;
    uiSize -= 4;

    std::vector<Gorv_Coord2D> akVertices(uiSize / 8);
    if (!akVertices.empty())
        memcpy(akVertices.data(), pubData, akVertices.size() * 8);
    const Vok_UInt uiCount = (Vok_UInt)akVertices.size();
    std::vector<Gorv_Coord2D> akCopy = akVertices;

    zvfuzz::BoardHeap kHeap;
    // Made by the first (warm-up) run and kept, like the board's screen.
    static Target k;

    Gorv_Bitmap* pkDest = k.apkDest[uiSurface];
    pkDest->SetCliprect(ubClip & 7, (ubClip >> 3) & 7, 22 - ((ubClip >> 6) & 3), 16);
    Gorv_RenderState& rk = k.pkScreen->RenderState;
    rk.Set(Gorv_RenderState::ALPHAENABLE, (ubState & 1) != 0);
    rk.Set(Gorv_RenderState::ALPHA, (Vok_UInt)(ubState * 37u));
    rk.Set(Gorv_RenderState::TEXTUREENABLE, (ubState & 2) != 0);
    rk.Set(Gorv_RenderState::TEXTURE,
           (void*)((ubState & 0x20) ? k.pkA8Texture : k.apkTexture[(ubState >> 2) % 5]));
    const Vok_UInt auiModes[4] = {Gorv_RenderState::TM_DIRECT, Gorv_RenderState::TM_PLANE2D,
                                  Gorv_RenderState::TM_PLANE3D, Gorv_RenderState::TM_UV};
    rk.Set(Gorv_RenderState::TEXTUREMODE, auiModes[(ubState >> 4) & 3]);
    rk.Set(Gorv_RenderState::TEXTUREBLENDING, (Vok_UInt)((ubState >> 6) & 3));
    rk.Set(Gorv_RenderState::CULLING, (Vok_UInt)(ubMode % 3));
    rk.Set(Gorv_RenderState::COLOR1, (Vok_UInt)0x8F12F00Fu);
    // The texture axes come from the first vertices, so the frame sees any value.
    if (uiCount >= 3)
    {
        rk.Set(Gorv_RenderState::TEXORIGINX, akVertices[0].x);
        rk.Set(Gorv_RenderState::TEXORIGINY, akVertices[0].y);
        rk.Set(Gorv_RenderState::TEXUAXISX, akVertices[1].x);
        rk.Set(Gorv_RenderState::TEXUAXISY, akVertices[1].y);
        rk.Set(Gorv_RenderState::TEXVAXISX, akVertices[2].x);
        rk.Set(Gorv_RenderState::TEXVAXISY, akVertices[2].y);
        rk.Set(Gorv_RenderState::TEXORIGINZ, akVertices[2].x);
    }

    Vok_Flag ulFlags = Gorv_Bitmap::POLY_USE_RENDERSTATE;
    if (ubMode & 0x08)
        ulFlags |= Gorv_Bitmap::POLY_ANTIALIAS;
    if (ubMode & 0x10)
        ulFlags |= Gorv_Bitmap::POLY_NOCLIP;
    if (ubMode & 0x20)
        ulFlags |= Gorv_Bitmap::POLY_EXTRUDE;
    pkDest->DrawPolygon(akCopy.empty() ? nullptr : akCopy.data(), uiCount, 0x12345678, ulFlags);

    // The same vertices as primitives, filled, in 2D and in 3D with indices.
    if (uiCount > 0 && uiCount < 2000)
    {
        const bool b3D = (ubMode & 0x40) != 0;
        Gorv_Primitive* pkPrim = k.pkScreen->CreatePrimitive(
            b3D ? Gorv_Primitive::CLF_XYZ : Gorv_Primitive::CLF_XY, (Vok_UShort)(b3D ? uiCount * 2 / 3 : uiCount), 0);
        if (pkPrim != nullptr)
        {
            Vok_UByte* pub = pkPrim->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
            const size_t uiBytes = (size_t)pkPrim->GetCount(Gorv_Primitive::BT_COORD) * pkPrim->GetPitch(Gorv_Primitive::BT_COORD);
            if (pub != nullptr && uiBytes <= akVertices.size() * 8)
                memcpy(pub, akVertices.data(), uiBytes);
            pkPrim->Unlock(Gorv_Primitive::BT_COORD);
            if (ubMode & 0x80)
            {
                const Vok_UInt auiLayouts[3] = {Gorv_Primitive::IBLT_TRILIST, Gorv_Primitive::IBLT_STRIPE,
                                                Gorv_Primitive::IBLT_FAN};
                const Vok_UShort usTriangles = (Vok_UShort)(uiSize / 6);
                pkPrim->AddBuffer(Gorv_Primitive::BT_INDEX, usTriangles, auiLayouts[ubMode % 3]);
                Vok_UByte* pubIndex = pkPrim->GetBuffer(Gorv_Primitive::BT_INDEX, 0);
                const size_t uiIndexBytes = (size_t)usTriangles * 2;
                if (pubIndex != nullptr && uiIndexBytes <= uiSize)
                    memcpy(pubIndex, pubData, uiIndexBytes);
            }
            const Vok_Flag ulPrim = Gorv_Bitmap::PRIM_FILLED | (ubMode & 0x08 ? Gorv_Bitmap::PRIM_ANTIALIAS : 0) |
                                    (ubMode & 0x20 ? Gorv_Bitmap::PRIM_FILLEDEXTRUDE : 0);
            pkDest->DrawPrimitive(pkPrim, ulPrim);
            pkDest->DrawPrimitive(pkPrim, Gorv_Matrix3(1, 0, 0, 0, 1, 0, 0, 0, 1), Gorv_Vector3(0, 0, 5), ulPrim);
            pkPrim->Release();
        }
    }
    // The filler and the primitive renderer keep their work buffers, grown to
    // the largest polygon yet, for the engine's life, as on the board. They go
    // back after each input, as when the engine ends (the next input grows them
    // afresh), so that the heap check sees only what the input itself left.
    Gorv_ExitPolyDraw();
    Gorv_Primitive::RemoveGlobalBuffer();
    return 0;
}
