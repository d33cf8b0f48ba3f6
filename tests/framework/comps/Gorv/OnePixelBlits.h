// One-pixel blits between surfaces of any two formats: a table row names the
// destination and its pixel, the source (or coverage) bitmap and its pixel, an
// optional alpha bitmap, the flags, the global alpha and the pixel expected.
#ifndef ONEPIXELBLITS_H
#define ONEPIXELBLITS_H

#include "RasterFixture.h"
#include "SurfaceTestScreen.h"

#include <cstdint>
#include <string>

enum BlitOp
{
    OP_BLIT,
    OP_BLITALPHA,
    OP_BLITCOLOR,
    OP_BLIT2COLOR
};

// Alpha bitmap of a row: none, the source itself, or a bitmap of a format.
const Vok_UInt NO_ALPHA = 0;

struct PixelCase
{
    const char* acWhat;
    bool bLoops;
    BlitOp eOp;
    Vok_UInt eDst;
    uint32_t uiDst;
    Vok_UInt eSrc;  // source of Blit/BlitAlpha, coverage bitmap of the colour blits
    uint32_t uiSrc;
    Vok_UInt eAlpha;  // alpha bitmap format of BlitAlpha, NO_ALPHA for none
    uint32_t uiAlpha;
    Vok_Flag ulFlags;
    Vok_UByte ubAlpha;
    uint32_t uiKeyOrColour;  // colour key of Blit, colour of the colour blits
    uint32_t uiExpected;
    const char* acMessage;  // a console line that must appear, or null
};

class OnePixelBlits : public RasterFixture
{
protected:
    // A 1 x 1 bitmap of the format over the low bytes of ruiPixel; types that
    // have no surface are byte bitmaps carrying the type.
    Gorv_Bitmap* Pixel(Vok_UInt eFormat, uint32_t& ruiPixel)
    {
        if (eFormat == Gorv::BM_ALPHA5_2 || eFormat == Gorv::BM_ALPHA1)
            return MakeTyped(eFormat, 1, 1, &ruiPixel);
        return Make(eFormat, 1, 1, &ruiPixel);
    }

    void Run(const PixelCase& k)
    {
        uint32_t uiDst = k.uiDst, uiSrc = k.uiSrc, uiAlpha = k.uiAlpha;
        Gorv_Bitmap* pkDst = Pixel(k.eDst, uiDst);
        Gorv_Bitmap* pkSrc = Pixel(k.eSrc, uiSrc);
        Gorv_Bitmap* pkAlpha = k.eAlpha == NO_ALPHA ? nullptr : Pixel(k.eAlpha, uiAlpha);
        pkDst->Lock();
        UseLoops(k.bLoops);
        const std::string acConsole = ConsoleOf([&] {
            switch (k.eOp)
            {
            case OP_BLIT:
                pkDst->Blit(pkSrc, 1, 1, 0, 0, 0, 0, k.ulFlags, k.ubAlpha, k.uiKeyOrColour);
                break;
            case OP_BLITALPHA:
                pkDst->BlitAlpha(pkSrc, pkAlpha, 1, 1, 0, 0, 0, 0, k.ulFlags, k.ubAlpha);
                break;
            case OP_BLITCOLOR:
                pkDst->BlitColor(pkSrc, 1, 1, 0, 0, 0, 0, k.uiKeyOrColour, k.ulFlags, k.ubAlpha);
                break;
            case OP_BLIT2COLOR:
                pkDst->Blit2Color(pkSrc, 1, 1, 0, 0, 0, 0, k.uiKeyOrColour, ~k.uiKeyOrColour, k.ulFlags, k.ubAlpha);
                break;
            }
        });
        pkDst->Unlock(0, 0, 0, 0);
        const uint32_t uiMask = k.eDst == Gorv::BM_RGB565 || k.eDst == Gorv::BM_ARGB4444 ? 0xFFFFu
                                : k.eDst == Gorv::BM_ALPHA8                             ? 0xFFu
                                                                                        : 0xFFFFFFFFu;
        EXPECT_EQ(Hex(k.uiExpected), Hex(uiDst & uiMask)) << k.acWhat;
        if (k.acMessage != nullptr)
            EXPECT_NE(std::string::npos, acConsole.find(k.acMessage)) << k.acWhat << ": " << acConsole;
        else
            EXPECT_EQ("", acConsole) << k.acWhat;
    }
};

#endif
