// The image loader: decoder table, attaching and decoding, alpha split,
// dithering.
#include "Dakt.h"

#include <cstring>

#include "Dakt_BLU.h"
#include "Dakt_Bmp.h"
#include "Dakt_Decoder.h"
#include "Dakt_DirectTarget.h"
#include "Dakt_Jpeg.h"
#include "Dakt_Limits.h"
#include "Dakt_Png.h"
#include "Dakt_RAW.h"
#include "Dakt_RLE.h"
#include "Dakt_tga.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"
#include "Vok_File.h"
#include "Vok_Log.h"

// One decoder per DecoderType slot, filled by Init and emptied by Exit; FindDecoder and
// CheckDecoder skip null slots, so before Init or after Exit no file is recognised.
Dakt_Decoder* Dakt::apkDecoders[Dakt::DECODERTYPE_QUANTITY] = {nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, nullptr};

// Passed as the file name to every log call in this file, with __LINE__ as the line.
static const char* const s_acSource = "framework/comps/Dakt/code/Dakt";

// Forwards to Vok_Log, which takes the file and line before the message.
void Dakt_Log(const char* acLevel, const char* acMessage, const char* acFile, Vok_UInt uiLine)
{
    Vok_Log(acLevel, acFile, uiLine, acMessage);
}

namespace
{
// A surface of the screen with pixels of the library's own, cleared to 0
// unless bClear is false (a direct load writes every pixel); null when the
// format has no surface or the pixels cannot be allocated.
Gorv_Bitmap* MakeSurface(Gorv_Screen* pkScreen, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                         bool bClear = true)
{
    Gorv_Bitmap* pkBitmap = pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
    // A surface created without pixels counts as an allocation failure, so callers only ever see
    // null or a surface that has data.
    if ((pkBitmap != nullptr) && (pkBitmap->GetData() == nullptr))
    {
        pkBitmap->Release();
        pkBitmap = nullptr;
    }
    if ((pkBitmap != nullptr) && bClear)
    {
        // Clears pitch times height bytes, which covers any row padding too; with a pitch of 1280
        // and a height of 480 that is 614400 bytes.
        std::memset(pkBitmap->GetData(), 0, static_cast<size_t>(pkBitmap->GetPitch()) * pkBitmap->GetHeight());
    }
    return pkBitmap;
}

// Whether a target of this format takes the decoded pixels with its Blit: the
// colour target copies the ARGB32 work surface, the alpha target an A8 one.
// A target whose Blit would leave its pixels unwritten must not be handed
// back as a loaded image.
bool TargetTakes(const Gorv_Bitmap* pkTarget, Vok_UInt eSourceFormat)
{
    switch (pkTarget->GetType())
    {
    case Gorv::BM_RGB565:
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        return (eSourceFormat == Gorv::BM_ARGB32) || (eSourceFormat == Gorv::BM_ALPHA8);
    case Gorv::BM_ALPHA8:
        return eSourceFormat == Gorv::BM_ALPHA8;
    default:
        return false;
    }
}

void ReleaseSurface(Gorv_Bitmap*& rpkBitmap)
{
    if (rpkBitmap != nullptr)
    {
        // Failure paths in Load_ImgExt release surfaces they have locked, so a locked surface is
        // unlocked before it is released.
        if (rpkBitmap->IsLocked())
        {
            rpkBitmap->Unlock(0, 0, 0, 0);
        }
        rpkBitmap->Release();
        // The caller's pointer is nulled, so a second call on the same variable does nothing.
        rpkBitmap = nullptr;
    }
}

bool Is32BitSurface(const Gorv_Bitmap* pkBitmap)
{
    return (pkBitmap->GetType() == Gorv::BM_ARGB32) || (pkBitmap->GetType() == Gorv::BM_RGB32);
}

// Copies pkSource whole into pkTarget: a plain blit at the same size, else a
// stretch blit to the target's size.
void CopyInto(Gorv_Bitmap* pkTarget, Gorv_Bitmap* pkSource, Vok_UInt uiTargetWidth, Vok_UInt uiTargetHeight,
              Vok_Flag ulStretchFlags)
{
    // Example: a 640x480 source into a 320x240 target takes the stretch path with the caller's
    // stretch flags; at equal sizes those flags are not used.
    if ((uiTargetWidth == pkSource->GetWidth()) && (uiTargetHeight == pkSource->GetHeight()))
    {
        pkTarget->Blit(pkSource, pkSource->GetWidth(), pkSource->GetHeight(), 0, 0, 0, 0, Gorv_Bitmap::BLIT_NOCLIP,
                       255, 0);
    }
    else
    {
        pkTarget->StretchBlit(pkSource, pkSource->GetWidth(), pkSource->GetHeight(), 0, 0, uiTargetWidth,
                              uiTargetHeight, 0, 0, ulStretchFlags, 255, 0);
    }
}

// Whether the decoder writes the image straight into the surfaces it is
// loaded into: an RGB565 colour surface and an A8 alpha surface (or none) of
// the image's own size, and no load flags but the stretch flags (which a copy
// at the same size does not use). Their pixels are then those of the way
// through the temporary surface, which copies at that size with a plain blit;
// the decoder writes every pixel of them.
bool DecodesDirectly(Dakt_Decoder* pkDecoder, Vok_UInt eBitmapFormat, Vok_UInt eAlphaFormat, bool bAlpha,
                     Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Flag ulFlags)
{
    // Any load flag outside LOAD_STRETCHFLAGS, such as LOAD_DITHER, rules out the direct path,
    // since those flags act on the temporary surface that a direct load skips.
    return (eBitmapFormat == Gorv::BM_RGB565) && (!bAlpha || (eAlphaFormat == Gorv::BM_ALPHA8)) &&
           ((ulFlags & ~static_cast<Vok_Flag>(Dakt::LOAD_STRETCHFLAGS)) == 0) && (uiWidth == pkDecoder->GetWidth()) &&
           (uiHeight == pkDecoder->GetHeight()) && pkDecoder->CanLoadDirect();
}

bool Attach(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Dakt::DecoderType eType)
{
    // Only this one decoder type is probed; a file of another format yields false, so Load_Img can
    // go on to the next type.
    Dakt_Decoder* pkDecoder = Dakt::CheckDecoder(pkFile, eType);
    if (pkDecoder == nullptr)
    {
        return false;
    }
    // The decoder is released whether or not the attach succeeded.
    const bool bResult = pkDecoder->AttachColorsAndAlphaMaskToBitmap(pkScreen, pkImg);
    pkDecoder->Release();
    return bResult;
}
}  // namespace

void Dakt::Init()
{
    // Once the JPEG slot is filled the table is taken as built, so repeated calls create no second
    // set; after Exit the slot is null again and Init builds a new table.
    if (apkDecoders[DECODERTYPE_JPEG] != nullptr)
    {
        return;
    }
    for (Vok_UInt i = 0; i < DECODERTYPE_QUANTITY; ++i)
    {
        apkDecoders[i] = nullptr;
    }
    // FindDecoder probes these in the table's index order, and the first decoder that accepts the
    // file wins.
    apkDecoders[DECODERTYPE_RLE] = new Dakt_RLE();
    apkDecoders[DECODERTYPE_RAW] = new Dakt_RAW();
    apkDecoders[DECODERTYPE_PNG] = new Dakt_Png();
    apkDecoders[DECODERTYPE_JPEG] = new Dakt_Jpeg();
    apkDecoders[DECODERTYPE_BMP] = new Dakt_Bmp();
    apkDecoders[DECODERTYPE_TGA] = new Dakt_Tga();
    apkDecoders[DECODERTYPE_BLU] = new Dakt_BLU();
}

void Dakt::Exit()
{
    for (Vok_UInt i = 0; i < DECODERTYPE_QUANTITY; ++i)
    {
        // Deleting a null slot does nothing, so calling Exit twice or before Init deletes nothing
        // twice.
        delete apkDecoders[i];
        apkDecoders[i] = nullptr;
    }
}

Dakt_Decoder* Dakt::FindDecoder(Vok_File* pkFile)
{
    if (pkFile == nullptr)
    {
        return nullptr;
    }
    for (Vok_UInt i = 0; i < DECODERTYPE_QUANTITY; ++i)
    {
        Dakt_Decoder* pkDecoder = apkDecoders[i];
        if (pkDecoder == nullptr)
        {
            continue;
        }
        // Each probe starts at the beginning of the file, since an earlier decoder's Init may have
        // read past it.
        pkFile->Reset();
        if (pkDecoder->Init(pkFile))
        {
            return pkDecoder;
        }
    }
    return nullptr;
}

Dakt_Decoder* Dakt::CheckDecoder(Vok_File* pkFile, Vok_UInt CheckThisDecoderType)
{
    // A missing file or an out-of-range type yields null before the table is indexed.
    if ((pkFile == nullptr) || (CheckThisDecoderType >= DECODERTYPE_QUANTITY))
    {
        return nullptr;
    }
    Dakt_Decoder* pkDecoder = apkDecoders[CheckThisDecoderType];
    if (pkDecoder == nullptr)
    {
        return nullptr;
    }
    pkFile->Reset();
    return pkDecoder->Init(pkFile) ? pkDecoder : nullptr;
}

bool Dakt::Load_Img(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt eBitmapFormat,
                    Vok_UInt eAlphaFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Flag ulFlags)
{
    if (pkImg == nullptr)
    {
        return false;
    }
    // RLE, RAW and BLU files are attached to pkImg by their own decoders; the sizes and flags are
    // not passed on and the formats play no part on this path. Each attempt probes the file from
    // its start.
    if (Load_ImgRLE(pkFile, pkScreen, pkImg, uiWidth, uiHeight, ulFlags) ||
        Load_ImgRAW(pkFile, pkScreen, pkImg, uiWidth, uiHeight, ulFlags) ||
        Load_ImgBLU(pkFile, pkScreen, pkImg, uiWidth, uiHeight, ulFlags))
    {
        return true;
    }

    Gorv_Bitmap* pkBitmap = nullptr;
    Gorv_Bitmap* pkAlpha = nullptr;
    bool bResult;
    // An alpha surface is only requested when the caller asks for an A8 one; any other alpha
    // format loads colour only.
    if (eAlphaFormat == Gorv::BM_ALPHA8)
    {
        bResult = Load_ImgExt(pkFile, pkScreen, &pkBitmap, &pkAlpha, eBitmapFormat, eAlphaFormat, uiWidth, uiHeight,
                              ulFlags);
    }
    else
    {
        bResult = Load_ImgExt(pkFile, pkScreen, &pkBitmap, nullptr, eBitmapFormat, eAlphaFormat, uiWidth, uiHeight,
                              ulFlags);
    }
    // Both are set even on failure, when Load_ImgExt leaves them null, so pkImg then receives null
    // surfaces.
    pkImg->SetAlpha(pkAlpha);
    pkImg->SetBitmap(pkBitmap);
    return bResult;
}

bool Dakt::Load_ImgRLE(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt, Vok_UInt, Vok_Flag)
{
    return Attach(pkFile, pkScreen, pkImg, DECODERTYPE_RLE);
}

bool Dakt::Load_ImgRAW(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt, Vok_UInt, Vok_Flag)
{
    if (pkImg == nullptr)
    {
        return false;
    }
    return Attach(pkFile, pkScreen, pkImg, DECODERTYPE_RAW);
}

bool Dakt::Load_ImgBLU(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt, Vok_UInt, Vok_Flag)
{
    if (pkImg == nullptr)
    {
        return false;
    }
    return Attach(pkFile, pkScreen, pkImg, DECODERTYPE_BLU);
}

bool Dakt::Load_ImgExt(Vok_File* pkFile, Gorv_Screen* pkScreen, Gorv_Bitmap** ppkBitmap, Gorv_Bitmap** ppkAlpha,
                       Vok_UInt eBitmapFormat, Vok_UInt eAlphaFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                       Vok_Flag ulFlags)
{
    // With neither out-pointer there is nothing to return; otherwise each given out-pointer is
    // nulled first, so every failure below leaves null in it.
    if ((ppkBitmap == nullptr) && (ppkAlpha == nullptr))
    {
        return false;
    }
    if (ppkBitmap != nullptr)
    {
        *ppkBitmap = nullptr;
    }
    if (ppkAlpha != nullptr)
    {
        *ppkAlpha = nullptr;
    }
    if (pkScreen == nullptr)
    {
        return false;
    }
    Dakt_Decoder* pkDecoder = FindDecoder(pkFile);
    if (pkDecoder == nullptr)
    {
        return false;
    }
    // A zero size means the image's own: for a 640x480 image with uiWidth 0 and uiHeight 200, the
    // surfaces are 640x200.
    if (uiWidth == 0)
    {
        uiWidth = pkDecoder->GetWidth();
    }
    if (uiHeight == 0)
    {
        uiHeight = pkDecoder->GetHeight();
    }
    if (!Dakt_IsSaneSize(uiWidth, uiHeight))
    {
        Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: Image size out of range.\n", s_acSource, __LINE__);
        pkDecoder->Release();
        return false;
    }

    // Alpha is produced only when the caller wants it and the image has it; otherwise pkAlpha
    // stays null.
    const bool bAlpha = (ppkAlpha != nullptr) && pkDecoder->HasAlpha();
    const bool bDirect = (ppkBitmap != nullptr) &&
                         DecodesDirectly(pkDecoder, eBitmapFormat, eAlphaFormat, bAlpha, uiWidth, uiHeight, ulFlags);
    Gorv_Bitmap* pkBitmap = nullptr;
    Gorv_Bitmap* pkAlpha = nullptr;
    bool bMade = true;
    if (ppkBitmap != nullptr)
    {
        // On the direct path the decoder writes every pixel, so the surface is not cleared first.
        pkBitmap = MakeSurface(pkScreen, eBitmapFormat, uiWidth, uiHeight, !bDirect);
        bMade = (pkBitmap != nullptr);
    }
    if (bMade && bAlpha)
    {
        pkAlpha = MakeSurface(pkScreen, eAlphaFormat, uiWidth, uiHeight, !bDirect);
        bMade = (pkAlpha != nullptr);
    }
    // If the colour surface fails, the alpha surface is never attempted; releasing the null one
    // does nothing.
    if (!bMade)
    {
        Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: No memory for the image.\n", s_acSource, __LINE__);
        ReleaseSurface(pkBitmap);
        ReleaseSurface(pkAlpha);
        pkDecoder->Release();
        return false;
    }

    if (pkBitmap != nullptr)
    {
        // Surfaces stay locked while decoding and are unlocked just before they are handed back,
        // or by ReleaseSurface on failure.
        pkBitmap->Lock();
    }
    if (pkAlpha != nullptr)
    {
        pkAlpha->Lock();
    }

    // Only an alpha surface was asked for and the image has none: the image is
    // still decoded, so that a damaged file fails, and nothing is handed back.
    bool bLoaded = false;
    if (bDirect)
    {
        Dakt_DirectTarget kTarget(pkBitmap, pkAlpha);
        bLoaded = pkDecoder->LoadDirect(kTarget);
    }
    else
    {
        // The decoder found above is passed in, so the other overload neither probes the file
        // again nor releases the decoder; that stays with this method.
        bLoaded = Load_ImgExt(pkFile, pkScreen, pkBitmap, pkAlpha, ulFlags, pkDecoder);
    }
    if (!bLoaded)
    {
        ReleaseSurface(pkBitmap);
        ReleaseSurface(pkAlpha);
        pkDecoder->Release();
        return false;
    }

    // An alpha surface is dropped, leaving null for the caller, when the decoder does not report
    // alpha after loading.
    if ((pkAlpha != nullptr) && !pkDecoder->HasAlpha())
    {
        ReleaseSurface(pkAlpha);
    }

    pkDecoder->Release();
    if (pkBitmap != nullptr)
    {
        pkBitmap->Unlock(0, 0, 0, 0);
    }
    if (pkAlpha != nullptr)
    {
        pkAlpha->Unlock(0, 0, 0, 0);
    }
    // From here the caller owns both surfaces.
    if (ppkBitmap != nullptr)
    {
        *ppkBitmap = pkBitmap;
    }
    if (ppkAlpha != nullptr)
    {
        *ppkAlpha = pkAlpha;
    }
    return true;
}

bool Dakt::Load_ImgExt(Vok_File* pkFile, Gorv_Screen* pkScreen, Gorv_Bitmap* pkBitmap, Gorv_Bitmap* pkAlpha,
                       Vok_Flag ulFlags, Dakt_Decoder* pkDecoder)
{
    // Without a screen no surface can be made. Without a target there is
    // nothing to deliver, unless the caller's pass only wants the image decoded.
    if ((pkScreen == nullptr) || ((pkBitmap == nullptr) && (pkAlpha == nullptr) && (pkDecoder == nullptr)))
    {
        return false;
    }
    // Whoever found the decoder releases it: this call does so only when it probed the file
    // itself.
    const bool bOwnPass = (pkDecoder == nullptr);
    if (bOwnPass)
    {
        pkDecoder = FindDecoder(pkFile);
        if (pkDecoder == nullptr)
        {
            return false;
        }
    }

    Vok_UInt uiTempWidth = pkDecoder->GetWidth();
    Vok_UInt uiTempHeight = pkDecoder->GetHeight();
    // With LOAD_TARGETSIZE the decode surface takes the colour target's size, so the copy at the
    // end becomes a plain blit; without a colour target the flag has no effect.
    if (((ulFlags & LOAD_TARGETSIZE) != 0) && (pkBitmap != nullptr))
    {
        uiTempWidth = pkBitmap->GetWidth();
        uiTempHeight = pkBitmap->GetHeight();
    }

    bool bResult = false;
    Gorv_Bitmap* pkTemp = nullptr;
    if (!Dakt_IsSaneSize(uiTempWidth, uiTempHeight))
    {
        Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: Image size out of range.\n", s_acSource, __LINE__);
    }
    else
    {
        // The decoder always writes into a 32-bit ARGB surface; conversion to the target formats
        // happens in the blits below.
        pkTemp = MakeSurface(pkScreen, Gorv::BM_ARGB32, uiTempWidth, uiTempHeight);
        if (pkTemp == nullptr)
        {
            Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: No memory to decode the image.\n", s_acSource, __LINE__);
        }
    }
    if (pkTemp != nullptr)
    {
        // Pixels for which a damaged file holds no data stay transparent black.
        std::memset(pkTemp->GetData(), 0, static_cast<size_t>(pkTemp->GetPitch()) * uiTempHeight);
        bResult = pkDecoder->Load(pkTemp);
    }

    // Dithering runs on the ARGB32 surface before the alpha split and the copy, so the targets
    // receive the dithered values.
    if (bResult && ((ulFlags & LOAD_DITHER) != 0))
    {
        Dither_Img(pkTemp, ulFlags);
    }

    // The alpha target supplies the size only when there is no colour target; the alpha copy below
    // uses this same size.
    Vok_UInt uiTargetWidth = 0;
    Vok_UInt uiTargetHeight = 0;
    if (pkBitmap != nullptr)
    {
        uiTargetWidth = pkBitmap->GetWidth();
        uiTargetHeight = pkBitmap->GetHeight();
    }
    else if (pkAlpha != nullptr)
    {
        uiTargetWidth = pkAlpha->GetWidth();
        uiTargetHeight = pkAlpha->GetHeight();
    }
    // Only the caller's stretch bits are kept, and NOCLIP is always added.
    const Vok_Flag ulStretchFlags = (ulFlags & LOAD_STRETCHFLAGS) | Gorv_Bitmap::BLIT_NOCLIP;

    // Example: an A8 colour target fails here, since its Blit would not take the ARGB32 pixels;
    // the caller then releases the surfaces.
    if (bResult && (((pkBitmap != nullptr) && !TargetTakes(pkBitmap, Gorv::BM_ARGB32)) ||
                    ((pkAlpha != nullptr) && !TargetTakes(pkAlpha, Gorv::BM_ALPHA8))))
    {
        Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: The target format cannot take the decoded image.\n", s_acSource,
                 __LINE__);
        bResult = false;
    }

    if (bResult && (pkAlpha != nullptr) && pkDecoder->HasAlpha())
    {
        // The work surface has the temporary surface's size, so that the walk
        // over both stays inside each.
        Gorv_Bitmap* pkWork = MakeSurface(pkScreen, Gorv::BM_ALPHA8, uiTempWidth, uiTempHeight);
        if (pkWork == nullptr)
        {
            Dakt_Log("ERROR: ", "Dakt::Load_ImgExt: No memory for the alpha channel.\n", s_acSource, __LINE__);
            bResult = false;
        }
        else
        {
            // Each ARGB pixel's top byte goes to the A8 work surface and is cleared in the colour:
            // 0x80FF0000 gives alpha 0x80 and colour 0x00FF0000. The split comes before the colour
            // copy below, so the colour target gets pixels without alpha.
            Vok_UInt* puiPixel = static_cast<Vok_UInt*>(pkTemp->Lock());
            Vok_UByte* pubAlpha = static_cast<Vok_UByte*>(pkWork->Lock());
            const size_t tCount = static_cast<size_t>(uiTempWidth) * uiTempHeight;
            for (size_t i = 0; i < tCount; ++i)
            {
                pubAlpha[i] = static_cast<Vok_UByte>(puiPixel[i] >> 24);
                puiPixel[i] &= 0x00FFFFFFu;
            }
            // The alpha is copied at the target size, stretched when that differs from the decode
            // size.
            CopyInto(pkAlpha, pkWork, uiTargetWidth, uiTargetHeight, ulStretchFlags);
            pkWork->Unlock(0, 0, 0, 0);
            pkTemp->Unlock(0, 0, 0, 0);
            pkWork->Release();
        }
    }
    else if (bResult && pkDecoder->HasAlpha() && (pkBitmap != nullptr) && (pkBitmap->GetType() != Gorv::BM_ARGB32))
    {
        Vok_UInt* puiPixel = static_cast<Vok_UInt*>(pkTemp->Lock());
        const size_t tCount = static_cast<size_t>(uiTempWidth) * uiTempHeight;
        for (size_t i = 0; i < tCount; ++i)
        {
            puiPixel[i] &= 0x00FFFFFFu;
        }
        pkTemp->Unlock(0, 0, 0, 0);
    }

    if (bResult && (pkBitmap != nullptr))
    {
        CopyInto(pkBitmap, pkTemp, uiTargetWidth, uiTargetHeight, ulStretchFlags);
    }

    // The temporary surface is released on every path; the targets belong to the caller.
    ReleaseSurface(pkTemp);
    if (bOwnPass)
    {
        pkDecoder->Release();
    }
    return bResult;
}

void Dakt::Dither_Img(Gorv_Bitmap* pkBitmap, Vok_Flag)
{
    if (pkBitmap == nullptr)
    {
        return;
    }
    // Rows of any other format are narrower than 32 bits a pixel: they are
    // reported and left alone.
    if (!SOND_ASSERT(Is32BitSurface(pkBitmap), "Dakt::Dither_Img does not support bitmap formats other than 32 bit"))
    {
        return;
    }
    // A 2x2 ordered pattern chosen by the parity of x and y: even rows add 4 and -1, odd rows -4
    // and 1.
    static const Vok_Int aiMatrix[4] = {4, -1, -4, 1};
    Vok_UByte* pubRow = static_cast<Vok_UByte*>(pkBitmap->Lock());
    if (pubRow != nullptr)
    {
        const Vok_UInt uiWidth = pkBitmap->GetWidth();
        const Vok_UInt uiHeight = pkBitmap->GetHeight();
        const Vok_UInt uiPitch = pkBitmap->GetPitch();
        for (Vok_UInt y = 0; y < uiHeight; ++y, pubRow += uiPitch)
        {
            Vok_UInt* puiPixel = reinterpret_cast<Vok_UInt*>(pubRow);
            for (Vok_UInt x = 0; x < uiWidth; ++x)
            {
                const Vok_Int iOffset = aiMatrix[(y & 1) * 2 + (x & 1)];
                Vok_UInt uiResult = 0;
                // Only the three channels at bits 0, 8 and 16 are dithered and written back.
                for (Vok_UInt uiShift = 0; uiShift <= 16; uiShift += 8)
                {
                    Vok_Int iChannel = static_cast<Vok_Int>((puiPixel[x] >> uiShift) & 0xFF);
                    // Adding the offset and rounding down to a multiple of 8 leaves 32 levels per
                    // channel: 100 at (0,0) gives 104, at (1,0) gives 96.
                    iChannel = (iChannel + iOffset) & ~7;
                    // A negative sum stays negative after the mask, so 2 - 4 gives -8 and is
                    // clamped to 0; 253 + 4 gives 256, clamped to 255.
                    if (iChannel < 0)
                    {
                        iChannel = 0;
                    }
                    else if (iChannel > 255)
                    {
                        iChannel = 255;
                    }
                    uiResult |= static_cast<Vok_UInt>(iChannel) << uiShift;
                }
                puiPixel[x] = uiResult;
            }
        }
    }
    pkBitmap->Unlock(0, 0, 0, 0);
}
