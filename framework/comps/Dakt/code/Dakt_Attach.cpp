/*
 * Hands a file's pixels to engine surfaces without decoding them. When the file exposes constant
 * data, the surfaces point straight into it; otherwise the file is read again from the start, with
 * the header into the caller's record and the rest into one block that the colour surface owns.
 * The mask borrows memory from that same source.
 */
#include "Dakt_Attach.h"

#include "Dakt.h"
#include "Dakt_Limits.h"
#include "Gorv_Screen.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

static const char* const s_acSource = "framework/comps/Dakt/code/Dakt_Attach";

bool Dakt_AttachPixels(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImgBitmap,
                       const Dakt_AttachRequest& rkRequest)
{
    Vok_UByte* pubColor = nullptr;
    Vok_UByte ubBufferType;
    const Vok_UByte* pubConstant = pkFile->GetConstantData();
    if (pubConstant != nullptr)
    {
        // The pixels start right after the header, and ROM marks memory that the surface does not
        // own.
        pubColor = const_cast<Vok_UByte*>(pubConstant) + rkRequest.uiHeaderSize;
        ubBufferType = Gorv::BBT_ROM;
    }
    else
    {
        // Everything after the header: a 1020-byte file with a 20-byte header gives a 1000-byte
        // block, which the mask at tMaskOffset shares.
        const Vok_UInt uiBlockSize = static_cast<Vok_UInt>(pkFile->GetFilesize() - rkRequest.uiHeaderSize);
        pubColor = static_cast<Vok_UByte*>(Vok_Malloc(uiBlockSize));
        if (pubColor == nullptr)
        {
            Dakt_Log("ERROR: ", rkRequest.acNoMemory, s_acSource, __LINE__);
            return false;
        }
        // Rewinding and rereading the header leaves the position at the first pixel byte.
        pkFile->Reset();
        pkFile->Read8(static_cast<Vok_UByte*>(rkRequest.pvHeader), rkRequest.uiHeaderSize);
        pkFile->Read8(pubColor, uiBlockSize);
        ubBufferType = Gorv::BBT_GORV;
    }

    Gorv_Bitmap* pkColor =
        pkScreen->CreateBitmap(rkRequest.eColorType, rkRequest.uiWidth, rkRequest.uiHeight, ubBufferType, pubColor);
    if (pkColor == nullptr)
    {
        // Without the colour surface nothing owns a copied block, and a mask
        // alone is no image.
        if (ubBufferType == Gorv::BBT_GORV)
        {
            Vok_Free(pubColor);
        }
        Dakt_Log("ERROR: ", rkRequest.acNoMemory, s_acSource, __LINE__);
        return false;
    }
    pkImgBitmap->SetBitmap(pkColor);
    pkColor->Lock();
    pkColor->Unlock(0, 0, 0, 0);

    if (rkRequest.eMaskType != Gorv::BM_UNKNWON)
    {
        // ROM, because the mask only borrows the colour block or the file's memory.
        Gorv_Bitmap* pkMask = pkScreen->CreateBitmap(rkRequest.eMaskType, rkRequest.uiWidth, rkRequest.uiHeight,
                                                     Gorv::BBT_ROM, pubColor + rkRequest.tMaskOffset);
        if (pkMask != nullptr)
        {
            pkImgBitmap->SetAlpha(pkMask);
        }
        else
        {
            // A failed mask is only logged: the image still loads as colour alone.
            Dakt_Log("ERROR: ", rkRequest.acNoMemory, s_acSource, __LINE__);
        }
    }
    return true;
}
