// The dispatch tables of the surfaces' blits, stretches and rotations: one
// table per operation, in the manner of a fast-path table. For each
// destination format a table gives the checks the operation makes before it
// draws, and rows of (source types, alpha bitmap types, conditions) -> the
// function that draws, or the message of a combination that is refused. The
// first row that fits the job is taken: the rows of the inner loops come
// before the template rows that serve every other case, and every
// destination's rows end with a row that takes whatever is left.
//
// The surfaces' public operations build a job (Gorv_BlitJob.h) and run it
// through their operation's table; the tables themselves live with the
// families they call (Gorv_BlitRows.cpp, Gorv_StretchRows.cpp,
// Gorv_RotRows.cpp).
#ifndef GORV_BLITTABLE_H
#define GORV_BLITTABLE_H

#include "Gorv_BlitJob.h"
#include "Gorv_Config.h"
#include "Vok_Types.h"

namespace GorvBlitTable {

// ---- source and alpha bitmap columns ----------------------------------------

// A bitmap type as a bit of a row's source or alpha column.
constexpr Vok_UShort Bit(Vok_UInt uiType)
{
    return static_cast<Vok_UShort>(1u << uiType);
}

const Vok_UShort RGB32 = Bit(Gorv::BM_RGB32), ARGB32 = Bit(Gorv::BM_ARGB32), A8 = Bit(Gorv::BM_ALPHA8),
                 RGB565 = Bit(Gorv::BM_RGB565), A5_2 = Bit(Gorv::BM_ALPHA5_2), ARGB4444 = Bit(Gorv::BM_ARGB4444),
                 RLE = Bit(Gorv::BM_RGB32RLE8) | Bit(Gorv::BM_RGB32RLE16);
// No bitmap given.
const Vok_UShort NONE = 1u << 12;
// The alpha bitmap is the source itself (besides the bit of its type).
const Vok_UShort SELF = 1u << 13;
const Vok_UShort ANY = 0xFFFF;

// ---- conditions of a job ----------------------------------------------------

enum When : Vok_UShort
{
    // The destination's screen asks for the inner loops (OB_NEON).
    LOOPS = 0x1,
    // BLIT_COLORKEY is set.
    KEY = 0x2,
    // The global alpha is 255.
    OPAQUE = 0x4,
    // The global alpha is 255 and the source has no alpha of its own.
    PLAIN = 0x8,
    // No flag at all.
    NOFLAGS = 0x10,
    // BLIT_COPY_ONLY_ALPHA is set.
    ONLYALPHA = 0x20,
    // The source rectangle is at most 1 x 1.
    ONEPIXEL = 0x40,
    // The alpha bitmap is given, has pixels and covers the rectangle at the
    // source's position.
    ALPHAOK = 0x80,
    // The destination has pixels.
    DSTPIXELS = 0x100,
    // The alpha bitmap is given and has pixels.
    ALPHAPIXELS = 0x200,
    // The destination and the source have pixels.
    PIXELS = 0x400
};

// ---- checks before the rows -------------------------------------------------

// Made in this order, each when the destination asks for it. The checked
// bitmap is the alpha bitmap of an alpha operation, else the source (the
// coverage bitmap of a colour operation).
enum Check : Vok_UShort
{
    // Reports "bitmap not locked" for an unlocked destination, and goes on.
    LOCK = 0x1,
    // Reports "alpha bitmap is not the right type" unless the checked
    // bitmap's type is one of the destination's types; before the source
    // check.
    ASSERT_FIRST = 0x2,
    // A missing source ends the call, reporting the destination's message
    // when it has one.
    SOURCE = 0x4,
    // A destination without pixels ends the call.
    DST_PIXELS = 0x8,
    // A source of one of the destination's self types stands in for a
    // missing alpha bitmap.
    SELF_ALPHA = 0x10,
    // The type report of ASSERT_FIRST, made here.
    ASSERT = 0x20,
    // Trims the rectangle to the source and the clip rectangle unless
    // BLIT_NOCLIP; a destination or source without pixels, or nothing left,
    // ends the call.
    CLIP = 0x40,
    // Trims the rectangle alike, without the pixel check.
    CLIP_ONLY = 0x80,
    // The checked bitmap is read as bytes over the rectangle: another type
    // than the destination's byte type is reported, and the call ends when
    // nothing is left after clipping against the source or the bitmap cannot
    // be read so.
    BYTES = 0x100,
    // The checked bitmap is read as bytes over the source rectangle, unclipped:
    // the same report, and the call ends when it cannot be read so.
    READABLE = 0x200
};

typedef void (*Fn)(const Gorv_BlitJob& k);

// One row: the job's source type must be in usSrc and its alpha bitmap in
// usAlpha, every condition of usNeeds must hold and none of usNot. Then pfn
// draws, or, without one, acMessage is reported (a null message: nothing).
struct Row
{
    Vok_UShort usSrc;
    Vok_UShort usAlpha;
    Vok_UShort usNeeds;
    Vok_UShort usNot;
    Fn pfn;
    const char* acMessage;
};

// An operation on one destination format: its checks and its rows, the last
// of which takes every job.
struct Destination
{
    Vok_UInt uiType;
    Vok_UShort usChecks;
    // The types ASSERT_FIRST and ASSERT accept.
    Vok_UShort usTypes;
    // The source types that stand in for a missing alpha bitmap.
    Vok_UShort usSelf;
    // The type BYTES and READABLE report against.
    Vok_UInt uiBytes;
    // The message of a missing source (SOURCE), or null.
    const char* acNoSource;
    const Row* pkRows;
};

struct Operation
{
    // Whether the checked bitmap is the alpha bitmap (else the source).
    bool bAlphaBitmap;
    const Destination* pkDestinations;
    Vok_UInt uiDestinations;
};

// Runs the job through the operation's table; a destination the table does not
// list draws nothing.
void Run(const Operation& kOp, Gorv_BlitJob& k);

// The tables.
extern const Operation kBlit, kBlitAlpha, kBlitColor, kBlit2Color;
extern const Operation kStretch, kStretchAlpha, kStretchColor, kStretch2Color;
extern const Operation kRot, kRotAlpha, kRotColor, kRot2Color;

// The public operations' entries: each builds its job (reports naming acFile
// and uiLine) and runs it through its table. The unscaled blits: one entry, as
// their arguments differ only in the bitmaps and colours (pkSource is the
// coverage bitmap of the colour blits).
void Blit(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
          Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX,
          Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha,
          Gorv_Color cColorKey);
// The stretches likewise (pkSource is the coverage bitmap of the colour
// stretches).
void Stretch(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
             Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
             Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
             Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey);
// The rotations likewise (pkSource is the coverage bitmap of the colour ones).
void Rot(const Operation& kOp, Gorv_Bitmap* pkDst, const char* acFile, unsigned uiLine, Gorv_Bitmap* pkSource,
         Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX,
         Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
         Vok_Value vRotPosX, Vok_Value vRotPosY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_UByte ubAlpha,
         Gorv_Color cColorKey);

} // namespace GorvBlitTable

// Defines the blit, stretch and rotation operations of a surface class as entries into their tables;
// their reports name the surface's file.
#define GORV_SURFACE_BLITS(Class)                                                                                  \
    void Class::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,  \
                     Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)       \
    {                                                                                                              \
        GorvBlitTable::Blit(GorvBlitTable::kBlit, this, __FILE__, __LINE__, pkSource, nullptr, uiWidth, uiHeight,  \
                            uiSrcX, uiSrcY, iDstX, iDstY, 0, 0, ulFlags, ubAlpha, cColorKey);                      \
    }                                                                                                              \
    void Class::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,        \
                          Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,         \
                          Vok_UByte ubAlpha)                                                                       \
    {                                                                                                              \
        GorvBlitTable::Blit(GorvBlitTable::kBlitAlpha, this, __FILE__, __LINE__, pkSource, pkAlpha, uiWidth,       \
                            uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, 0, 0, ulFlags, ubAlpha, 0);                    \
    }                                                                                                              \
    void Class::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,              \
                          Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,   \
                          Vok_UByte ubAlpha)                                                                       \
    {                                                                                                              \
        GorvBlitTable::Blit(GorvBlitTable::kBlitColor, this, __FILE__, __LINE__, pkAlpha, nullptr, uiWidth,        \
                            uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, cCol, 0, ulFlags, ubAlpha, 0);                 \
    }                                                                                                              \
    void Class::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,             \
                           Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,                   \
                           Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags, Vok_UByte ubAlpha)                            \
    {                                                                                                              \
        GorvBlitTable::Blit(GorvBlitTable::kBlit2Color, this, __FILE__, __LINE__, pkAlpha, nullptr, uiWidth,       \
                            uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, cCol1, cCol2, ulFlags, ubAlpha, 0);            \
    }                                                                                                              \
    void Class::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,     \
                            Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,              \
                            Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)               \
    {                                                                                                              \
        GorvBlitTable::Stretch(GorvBlitTable::kStretch, this, __FILE__, __LINE__, pkSource, nullptr, uiSrcWidth,   \
                               uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY, 0, 0, ulFlags,  \
                               ubAlpha, cColorKey);                                                                \
    }                                                                                                              \
    void Class::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,                 \
                                 Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,       \
                                 Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,              \
                                 Vok_UByte ubAlpha)                                                                \
    {                                                                                                              \
        GorvBlitTable::Stretch(GorvBlitTable::kStretchAlpha, this, __FILE__, __LINE__, pkSource, pkAlpha,          \
                               uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY, 0, \
                               0, ulFlags, ubAlpha, 0);                                                            \
    }                                                                                                              \
    void Class::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, \
                                 Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,         \
                                 Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha)         \
    {                                                                                                              \
        GorvBlitTable::Stretch(GorvBlitTable::kStretchColor, this, __FILE__, __LINE__, pkAlpha, nullptr,           \
                               uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,     \
                               cCol, 0, ulFlags, ubAlpha, 0);                                                      \
    }                                                                                                              \
    void Class::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,                 \
                                  Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,      \
                                  Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,     \
                                  Vok_Flag ulFlags, Vok_UByte ubAlpha)                                             \
    {                                                                                                              \
        GorvBlitTable::Stretch(GorvBlitTable::kStretch2Color, this, __FILE__, __LINE__, pkAlpha, nullptr,          \
                               uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX, iDstY,     \
                               cCol1, cCol2, ulFlags, ubAlpha, 0);                                                 \
    }                                                                                                              \
    void Class::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,               \
                        Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,      \
                        Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,           \
                        Vok_UByte ubAlpha, Gorv_Color cColorKey)                                                   \
    {                                                                                                              \
        GorvBlitTable::Rot(GorvBlitTable::kRot, this, __FILE__, __LINE__, pkSource, nullptr, uiWidth, uiHeight,    \
                           uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY, vRotPosX,          \
                           vRotPosY, 0, 0, ubAlpha, cColorKey);                                                    \
    }                                                                                                              \
    void Class::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,     \
                             Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,  \
                             Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,        \
                             Vok_Value vRotPosY, Vok_UByte ubAlpha)                                                \
    {                                                                                                              \
        GorvBlitTable::Rot(GorvBlitTable::kRotAlpha, this, __FILE__, __LINE__, pkSource, pkAlpha, uiWidth,         \
                           uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY,          \
                           vRotPosX, vRotPosY, 0, 0, ubAlpha, 0);                                                  \
    }                                                                                                              \
    void Class::RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,          \
                             Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,              \
                             Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,          \
                             Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)                            \
    {                                                                                                              \
        GorvBlitTable::Rot(GorvBlitTable::kRotColor, this, __FILE__, __LINE__, pkSource, nullptr, uiWidth,         \
                           uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY,          \
                           vRotPosX, vRotPosY, cCol, 0, ubAlpha, 0);                                               \
    }                                                                                                              \
    void Class::RotBlit2Color(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,         \
                              Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,            \
                              Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,      \
                              Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)       \
    {                                                                                                              \
        GorvBlitTable::Rot(GorvBlitTable::kRot2Color, this, __FILE__, __LINE__, pkSource, nullptr, uiWidth,        \
                           uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX, vStretchY,          \
                           vRotPosX, vRotPosY, cCol1, cCol2, ubAlpha, 0);                                          \
    }

#endif
