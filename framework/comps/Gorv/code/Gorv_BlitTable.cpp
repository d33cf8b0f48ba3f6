// Running a job through its operation's table: the destination's checks, the
// job's conditions, the first row that fits.
#include "Gorv_BlitTable.h"

#include "Gorv_BlitSupport.h"
#include "Sond_Assert.h"

// Marks the caller's file and line before asserting, so a report names the surface file and line
// that GORV_SURFACE_BLITS passed in; the message goes in as an argument to "%s", so it is never
// read as a format.
void Gorv_BlitJob::Report(const char* acMessage) const
{
    Sond_DebugMark(acFile, uiLine);
    Sond_Assert(false, "%s", acMessage);
}

namespace GorvBlitTable {

namespace {

// Types beyond the table's bits, as one bit of their own that only ANY takes.
const Vok_UShort OTHER = 1u << 14;

// Null gives NONE, types 0 to 11 their own bit, anything higher OTHER; without OTHER, type 12
// would give 1 << 12 and be read as NONE.
Vok_UShort TypeBits(const Gorv_Bitmap* pk)
{
    if (pk == nullptr)
        return NONE;
    const Vok_UInt uiType = pk->GetType();
    return uiType < 12 ? Bit(uiType) : OTHER;
}

void AssertType(const Gorv_BlitJob& k, const Gorv_Bitmap* pkChecked, Vok_UShort usTypes)
{
    // NONE is masked out, so a null checked bitmap is always reported, even by a destination whose
    // types include NONE; a type of 12 or more passes only with ANY.
    if ((TypeBits(pkChecked) & usTypes & ~NONE) == 0)
        k.Report("alpha bitmap is not the right type");
}

// The conditions that hold for the job.
Vok_UShort Conditions(const Gorv_BlitJob& k)
{
    // The bits that rows test with usNeeds and usNot; Run calls this after its checks, so the
    // rectangle here is the trimmed one.
    Vok_UShort us = 0;
    if (GorvBlitSupport::ScreenAsksForLoops(k.pkDst))
        us |= LOOPS;
    if (k.ulFlags & Gorv_Bitmap::BLIT_COLORKEY)
        us |= KEY;
    // PLAIN is set only together with OPAQUE, and never without a source.
    if (k.ubAlpha == 255)
    {
        us |= OPAQUE;
        if (k.pkSrc != nullptr && !k.pkSrc->HasAlpha())
            us |= PLAIN;
    }
    // Any flag at all, BLIT_NOCLIP included, clears NOFLAGS.
    if (k.ulFlags == 0)
        us |= NOFLAGS;
    if (k.ulFlags & Gorv_Bitmap::BLIT_COPY_ONLY_ALPHA)
        us |= ONLYALPHA;
    // A 1 x 1, 0 x 1 or 0 x 0 rectangle counts as one pixel; 1 x 2 does not.
    if (k.uiWidth <= 1 && k.uiHeight <= 1)
        us |= ONEPIXEL;
    if (k.pkDst->GetData() != nullptr)
    {
        us |= DSTPIXELS;
        // PIXELS is nested, so it implies DSTPIXELS.
        if (k.pkSrc != nullptr && k.pkSrc->GetData() != nullptr)
            us |= PIXELS;
    }
    if (k.pkAlpha != nullptr && k.pkAlpha->GetData() != nullptr)
    {
        us |= ALPHAPIXELS;
        // ALPHAOK implies ALPHAPIXELS.
        if (GorvBlitSupport::AlphaBitmapCovers(k.pkAlpha, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY))
            us |= ALPHAOK;
    }
    return us;
}

} // namespace

void Run(const Operation& kOp, Gorv_BlitJob& k)
{
    const Vok_UInt uiDst = k.pkDst->GetType();
    const Destination* pkD = kOp.pkDestinations;
    const Destination* pkEnd = pkD + kOp.uiDestinations;
    // Linear search by destination type; the first entry of that type is used.
    while (pkD != pkEnd && pkD->uiType != uiDst)
        ++pkD;
    if (pkD == pkEnd)
        return;

    // The checks run in a fixed order: ASSERT_FIRST reports before a missing source ends the call,
    // and SELF_ALPHA runs before ASSERT, so a source standing in for the alpha bitmap is the one
    // checked.
    const Vok_UShort usChecks = pkD->usChecks;
    if ((usChecks & LOCK) && !k.pkDst->IsLocked())
        k.Report("bitmap not locked");
    if (usChecks & ASSERT_FIRST)
        AssertType(k, kOp.bAlphaBitmap ? k.pkAlpha : k.pkSrc, pkD->usTypes);
    if ((usChecks & SOURCE) && k.pkSrc == nullptr)
    {
        // Without a message, a missing source ends the call silently.
        if (pkD->acNoSource != nullptr)
            k.Report(pkD->acNoSource);
        return;
    }
    if ((usChecks & DST_PIXELS) && k.pkDst->GetData() == nullptr)
        return;
    // Only when no alpha bitmap was given and the source's type is one of usSelf.
    if ((usChecks & SELF_ALPHA) && k.pkAlpha == nullptr && k.pkSrc != nullptr &&
        (TypeBits(k.pkSrc) & pkD->usSelf) != 0)
        k.pkAlpha = k.pkSrc;
    // Read after the substitution, so an alpha operation checks the source that stands in.
    Gorv_Bitmap* pkChecked = kOp.bAlphaBitmap ? k.pkAlpha : k.pkSrc;
    if (usChecks & ASSERT)
        AssertType(k, pkChecked, pkD->usTypes);
    // The trim writes into k, so BYTES, READABLE, the conditions and the drawing function all see
    // the trimmed rectangle.
    if ((usChecks & CLIP) && !GorvBlitSupport::HaveBlitRect(k.pkDst, k.pkSrc, k.ulFlags, k.uiWidth, k.uiHeight,
                                                             k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY))
        return;
    if ((usChecks & CLIP_ONLY) && !(k.ulFlags & Gorv_Bitmap::BLIT_NOCLIP) &&
        !k.pkDst->ClipBlitrect(k.pkSrc, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY))
        return;
    // Clips against the source but checks pkChecked as rows of bytes.
    if ((usChecks & BYTES) &&
        !GorvBlitSupport::ByteBitmapBlitRect(k.pkDst, k.pkSrc, pkChecked, pkD->uiBytes, k.ulFlags, k.uiWidth,
                                             k.uiHeight, k.uiSrcX, k.uiSrcY, k.iDstX, k.iDstY))
        return;
    if ((usChecks & READABLE) &&
        !GorvBlitSupport::ByteBitmapReadable(pkChecked, pkD->uiBytes, k.uiWidth, k.uiHeight, k.uiSrcX, k.uiSrcY))
        return;

    const Vok_UShort usWhen = Conditions(k);
    // Kept in the job, so the drawing function can read the conditions too.
    k.uiWhen = usWhen;
    const Vok_UShort usSrc = TypeBits(k.pkSrc);
    // An ARGB32 source given as its own alpha bitmap yields ARGB32 | SELF, so rows can tell it
    // from a separate ARGB32 alpha bitmap.
    const Vok_UShort usAlpha =
        static_cast<Vok_UShort>(TypeBits(k.pkAlpha) | (k.pkAlpha != nullptr && k.pkAlpha == k.pkSrc ? SELF : 0));
    // There is no end test: each destination's last row must take every job.
    for (const Row* pk = pkD->pkRows;; ++pk)
    {
        // A null alpha bitmap gives NONE, so only a row whose usAlpha has NONE (or ANY) takes it.
        if ((pk->usSrc & usSrc) == 0 || (pk->usAlpha & usAlpha) == 0 || (usWhen & pk->usNeeds) != pk->usNeeds ||
            (usWhen & pk->usNot) != 0)
            continue;
        // pfn wins over acMessage; a row with neither refuses the job silently.
        if (pk->pfn != nullptr)
            pk->pfn(k);
        else if (pk->acMessage != nullptr)
            k.Report(pk->acMessage);
        // The first fitting row ends the call; later rows are never tried.
        return;
    }
}

namespace {
// A job of the destination with the arguments every operation takes; the
// placement is the caller's.
Gorv_BlitJob Job(Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
                 Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                 Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha,
                 Gorv_Color cColorKey)
{
    // Value-initialised, so every field the entry does not set (placement, destination size,
    // angle) is zero.
    Gorv_BlitJob k = {};
    k.pkDst = pkDst;
    k.acFile = acFile;
    k.uiLine = uiLine;
    k.pkSrc = pkSource;
    k.pkAlpha = pkAlpha;
    k.uiWidth = uiWidth;
    k.uiHeight = uiHeight;
    k.uiSrcX = uiSrcX;
    k.uiSrcY = uiSrcY;
    k.cCol1 = cCol1;
    k.cCol2 = cCol2;
    k.ulFlags = ulFlags;
    k.ubAlpha = ubAlpha;
    k.cColorKey = cColorKey;
    return k;
}
} // namespace

void Blit(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
          Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX,
          Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha,
          Gorv_Color cColorKey)
{
    Gorv_BlitJob k = Job(pkDst, acFile, uiLine, pkSource, pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, cCol1, cCol2,
                         ulFlags, ubAlpha, cColorKey);
    k.iDstX = iDstX;
    k.iDstY = iDstY;
    Run(kOp, k);
}

// uiWidth and uiHeight hold the source size, so the clip and ALPHAOK checks work on the source
// rectangle; the destination size travels apart.
void Stretch(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
             Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
             Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
             Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    Gorv_BlitJob k = Job(pkDst, acFile, uiLine, pkSource, pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, cCol1,
                         cCol2, ulFlags, ubAlpha, cColorKey);
    k.uiDstWidth = uiDstWidth;
    k.uiDstHeight = uiDstHeight;
    k.iDstX = iDstX;
    k.iDstY = iDstY;
    Run(kOp, k);
}

void Rot(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
         Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
         Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
         Vok_Value vRotPosX, Vok_Value vRotPosY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_UByte ubAlpha,
         Gorv_Color cColorKey)
{
    // iDstX and iDstY stay zero here; a rotation's placement is vDstX and vDstY.
    Gorv_BlitJob k = Job(pkDst, acFile, uiLine, pkSource, pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, cCol1, cCol2,
                         ulFlags, ubAlpha, cColorKey);
    k.vDstX = vDstX;
    k.vDstY = vDstY;
    k.vAngle = vAngle;
    k.vStretchX = vStretchX;
    k.vStretchY = vStretchY;
    k.vRotPosX = vRotPosX;
    k.vRotPosY = vRotPosY;
    Run(kOp, k);
}

} // namespace GorvBlitTable
