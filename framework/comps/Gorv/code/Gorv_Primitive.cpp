// Primitive buffers and the shared vertex buffers of the primitive renderer.
#include "Gorv_Primitive.h"

#include <cmath>

#include "Sond_Assert.h"
#include "Vok_Memory.h"

namespace
{
// These are process-wide Gorv_Coord3D scratch buffers. Each count is the number of records
// allocated, not the number in use.
Gorv_Coord3D* gs_pkSharedCoord3d = nullptr;
Vok_UInt gs_pkSharedCoord3d_count = 0;
Gorv_Coord3D* gs_pkSharedProjected3d = nullptr;
Vok_UInt gs_pkSharedProjected3d_count = 0;

// Grows a shared buffer to at least uiSize records. A block that is large enough is kept: with
// count 100, uiSize 50 keeps it, while uiSize 200 frees it and allocates a new block without
// copying the contents. A size of 0 or a failed allocation leaves a null buffer with count 0 and
// returns false.
bool GrowShared(Gorv_Coord3D*& rpkBuffer, Vok_UInt& ruiCount, Vok_UInt uiSize)
{
    if (rpkBuffer != nullptr && ruiCount >= uiSize)
        return true;
    if (rpkBuffer != nullptr)
        Vok_Free(rpkBuffer);
    rpkBuffer = nullptr;
    ruiCount = 0;
    if (uiSize == 0)
        return false;
    rpkBuffer = (Gorv_Coord3D*)Vok_Malloc((size_t)uiSize * sizeof(Gorv_Coord3D));
    if (rpkBuffer == nullptr)
        return false;
    ruiCount = uiSize;
    return true;
}

// Attribute pitch of a layout (colour, then UV1 or RL, then UV2).
Vok_UByte AttributePitch(Vok_UInt uiLayout)
{
    // Colour takes 4 bytes, UV1 8 and RL 4, and UV2 counts only together with UV1. Any other
    // combination gives pitch 0, which makes AddBuffer refuse the attribute buffer. This field
    // order is the one GetBuffer's offsets follow.
    switch (uiLayout & 0x74)
    {
    case Gorv_Primitive::ALF_COLOR:
        return 4;
    case Gorv_Primitive::ALF_UV1:
        return 8;
    case Gorv_Primitive::ALF_COLOR | Gorv_Primitive::ALF_UV1:
        return 12;
    case Gorv_Primitive::ALF_UV1 | Gorv_Primitive::ALF_UV2:
    case Gorv_Primitive::ALF_COLOR | Gorv_Primitive::ALF_UV1 | Gorv_Primitive::ALF_UV2:
        return 20;
    case Gorv_Primitive::ALF_RL:
        return 4;
    case Gorv_Primitive::ALF_COLOR | Gorv_Primitive::ALF_RL:
        return 8;
    default:
        return 0;
    }
}
} // namespace

Gorv_Primitive::Gorv_Primitive(Gorv_Screen* pkScreen, Vok_UInt uiLayout, Vok_UShort usSize)
    : m_uiLayout(0),
      m_pkScreen(pkScreen),
      m_uiState(SF_EMPTY),
      m_uiLockflags(0),
      m_uiLockcount(0),
      m_usBasesize(usSize),
      m_usCoordBuffersize(usSize),
      m_pkShareSource(nullptr)
{
    for (Vok_UInt i = 0; i < BT_QUANTITY; ++i)
    {
        m_apubBuffer[i] = nullptr;
        m_aubPitch[i] = 0;
        m_auiCount[i] = 0;
        m_abShared[i] = false;
    }
    // The low two bits pick the coordinate record size: 8 bytes for XY, 12 for XYZ, otherwise 0,
    // which leaves the coordinate buffer unallocated.
    const Vok_UInt uiCoord = uiLayout & 3;
    m_aubPitch[BT_COORD] = uiCoord == CLF_XY ? 8 : (uiCoord == CLF_XYZ ? 12 : 0);
    AddBuffer(BT_COORD, usSize, 0);
    m_aubPitch[BT_ATTRIB] = AttributePitch(uiLayout);
    AddBuffer(BT_ATTRIB, usSize, 0);
    if (uiLayout & NLF_NORMAL)
    {
        m_aubPitch[BT_NORMAL] = 12;
        AddBuffer(BT_NORMAL, usSize, 0);
    }
    m_uiLayout = uiLayout;
    // These pitches are set after construction so the buffers can be added later, since AddBuffer
    // rejects a type whose pitch is still 0. AddBuffer then replaces BT_INDEX's pitch according to
    // the index layout.
    m_aubPitch[BT_INDEX] = 2;
    m_aubPitch[BT_INDEXATTRIB] = 4;
    m_aubPitch[BT_TRANSFORMED] = 12;
    m_aubPitch[BT_NORMAL] = 12;
    m_aubPitch[BT_INDEXNORMAL] = 12;
}

Gorv_Primitive::~Gorv_Primitive()
{
    // Destroying a locked primitive would free memory that a caller is still using through Lock.
    SOND_ASSERT(m_uiLockcount == 0, "locked buffer destroyed (lockcount=%d)", (int)m_uiLockcount);
    // The primitive unregisters from its source first, so the source will no longer call
    // DropShares on it.
    if (m_pkShareSource != nullptr)
        m_pkShareSource->m_kShareTargets.Remove(this);
    for (Vok_UInt i = 0; i < BT_QUANTITY; ++i)
    {
        // Shared buffers belong to the source primitive and are only forgotten here, never freed.
        if (!m_abShared[i] && m_apubBuffer[i] != nullptr)
            Vok_Free(m_apubBuffer[i]);
        m_apubBuffer[i] = nullptr;
    }
    Gorv_Primitive* pkTarget = nullptr;
    // Each primitive borrowing these just-freed buffers is told to null its pointers to them.
    for (bool b = m_kShareTargets.GetFirst(pkTarget); b; b = m_kShareTargets.GetNext(pkTarget))
        pkTarget->DropShares(this);
    m_kShareTargets.RemoveAll();
}

// A source that is being destroyed calls this. Borrowed pointers are nulled without freeing, and
// the base size falls back to this primitive's own coordinate count.
void Gorv_Primitive::DropShares(Gorv_Primitive* pkSource)
{
    SOND_ASSERT(pkSource == m_pkShareSource, "Primitive recived DropShares from unknown source (%p)",
                (void*)pkSource);
    m_pkShareSource = nullptr;
    for (Vok_UInt i = 0; i < BT_QUANTITY; ++i)
    {
        if (m_abShared[i])
        {
            m_apubBuffer[i] = nullptr;
            m_abShared[i] = false;
        }
    }
    m_usBasesize = m_auiCount[BT_COORD];
}

bool Gorv_Primitive::AddBuffer(Vok_UInt uiType, Vok_UShort usSize, Vok_UInt uiLayout)
{
    if (!SOND_ASSERT(uiType < BT_QUANTITY, "Illegal type %d", (int)uiType))
        return false;
    if (m_aubPitch[uiType] == 0)
        return false;
    Vok_UInt uiRecords = usSize;
    if (uiType == BT_INDEX)
    {
        // The index layout goes into the state bits that CheckBuffer later tests, even if the
        // allocation below fails.
        m_uiState |= uiLayout;
        switch (uiLayout)
        {
        // A triangle list stores three 16-bit indices per record (6 bytes) and a line list stores
        // two (4 bytes).
        case IBLT_TRILIST:
            m_aubPitch[uiType] = 6;
            break;
        case IBLT_LINELIST:
            m_aubPitch[uiType] = 4;
            break;
        // Strips and fans store one index per record plus two extra records: usSize 10 allocates
        // 12 records of 2 bytes, while the count stays 10.
        case IBLT_STRIPE:
        case IBLT_FAN:
            m_aubPitch[uiType] = 2;
            uiRecords = (Vok_UInt)usSize + 2;
            break;
        default:
            m_aubPitch[uiType] = 2;
            break;
        }
    }
    else if (uiType == BT_INDEXATTRIB)
        m_uiState |= IALF_COLOR;
    m_auiCount[uiType] = usSize;
    // The old block is freed only when owned; a shared block stays with its source.
    if (m_apubBuffer[uiType] != nullptr && !m_abShared[uiType])
        Vok_Free(m_apubBuffer[uiType]);
    m_abShared[uiType] = false;
    m_apubBuffer[uiType] = (Vok_UByte*)Vok_Malloc((size_t)uiRecords * m_aubPitch[uiType]);
    // A buffer that cannot be had has no records either, so that nothing
    // reads or writes it by its count.
    if (m_apubBuffer[uiType] == nullptr)
    {
        m_auiCount[uiType] = 0;
        return false;
    }
    return true;
}

bool Gorv_Primitive::CheckBuffer(Vok_UInt uiType, Vok_UShort usSize, Vok_UInt uiLayout)
{
    if (!SOND_ASSERT(uiType < BT_QUANTITY, "Illegal type %d", (int)uiType))
        return false;
    // A buffer passes only if it exists, is non-empty, holds at least usSize records and, for a
    // non-zero uiLayout, carries that layout.
    if (m_apubBuffer[uiType] == nullptr || m_auiCount[uiType] == 0)
        return false;
    if (m_auiCount[uiType] < usSize)
        return false;
    // Attribute layouts are checked against the construction layout, transformed coordinates
    // against SF_TRANSFORMED, and other layouts against the state bits set by AddBuffer.
    if (uiType == BT_ATTRIB)
        return uiLayout == 0 || (m_uiLayout & uiLayout) != 0;
    if (uiType == BT_TRANSFORMED)
        return (m_uiState & SF_TRANSFORMED) != 0;
    return uiLayout == 0 || (m_uiState & uiLayout) != 0;
}

Vok_UByte* Gorv_Primitive::GetBuffer(Vok_UInt uiType, Vok_UInt eLayout)
{
    if (!SOND_ASSERT(uiType < BT_QUANTITY, "Illegal type %d", (int)uiType))
        return nullptr;
    Vok_UByte* pub = m_apubBuffer[uiType];
    // With no layout, or for any type other than attributes, the start of the block is returned.
    if (eLayout == 0 || uiType != BT_ATTRIB)
        return pub;
    if (pub == nullptr)
        return nullptr;
    const bool bColor = (m_uiLayout & ALF_COLOR) != 0;
    // Attributes are interleaved, so this returns the offset of one field within the first record.
    // Asking for several fields, or for one the layout lacks, yields null. With COLOR|UV1|UV2, UV2
    // starts at byte 12, or at byte 8 without colour.
    switch (eLayout & m_uiLayout)
    {
    case ALF_COLOR:
        return pub;
    case ALF_UV1:
    case ALF_RL:
        return pub + (bColor ? 4 : 0);
    case ALF_UV2:
        return pub + (bColor ? 12 : 8);
    default:
        return nullptr;
    }
}

Vok_UShort Gorv_Primitive::GetCount(Vok_UInt uiType)
{
    if (!SOND_ASSERT(uiType < BT_QUANTITY, "Illegal type %d", (int)uiType))
        return 0;
    return m_auiCount[uiType];
}

Vok_UInt Gorv_Primitive::GetPitch(Vok_UInt uiType)
{
    if (!SOND_ASSERT(uiType < BT_QUANTITY, "Illegal type %d", (int)uiType))
        return 0;
    return m_aubPitch[uiType];
}

Vok_UByte* Gorv_Primitive::Lock(Vok_UInt uiType, Vok_UInt uiFlag)
{
    // Locks nest by count, but only the last lock's flag is kept, and Unlock acts on that flag.
    ++m_uiLockcount;
    m_uiLockflags = uiFlag;
    if (uiFlag != LF_READONLY && uiType == BT_COORD)
        m_uiState |= SF_LOCKED;
    return GetBuffer(uiType, 0);
}

void Gorv_Primitive::Unlock(Vok_UInt uiType)
{
    // After a writable lock, unlocking the coordinate buffer sets SF_FILLED and unlocking the
    // transformed buffer sets SF_TRANSFORMED. The lock count never drops below zero.
    if (m_uiLockflags != LF_READONLY)
    {
        if (uiType == BT_COORD)
            SetStateBits(SF_FILLED);
        else if (uiType == BT_TRANSFORMED)
            SetStateBits(SF_TRANSFORMED);
    }
    if (m_uiLockcount > 0)
        --m_uiLockcount;
}

bool Gorv_Primitive::ResizeCoordBuffer(Vok_UShort usSize)
{
    const Vok_UInt uiPitch = m_aubPitch[BT_COORD];
    // The block is reallocated only to grow past its capacity, and the old contents are not
    // copied. With capacity 64, usSize 32 keeps the block with count 32, while usSize 100
    // allocates a new 100-record block.
    if (m_apubBuffer[BT_COORD] == nullptr || m_usCoordBuffersize < usSize)
    {
        if (m_apubBuffer[BT_COORD] != nullptr && !m_abShared[BT_COORD])
            Vok_Free(m_apubBuffer[BT_COORD]);
        m_abShared[BT_COORD] = false;
        m_apubBuffer[BT_COORD] = (Vok_UByte*)Vok_Malloc((size_t)usSize * uiPitch);
        m_usCoordBuffersize = m_apubBuffer[BT_COORD] != nullptr ? usSize : 0;
    }
    // If the allocation failed, the count and base size become 0, so the transforms process
    // nothing, yet the function still returns true.
    const Vok_UShort usHeld = m_apubBuffer[BT_COORD] != nullptr ? usSize : 0;
    m_auiCount[BT_COORD] = usHeld;
    m_usBasesize = usHeld;
    // A transformed buffer is grown only if one already exists; otherwise it stays absent.
    if (m_apubBuffer[BT_TRANSFORMED] != nullptr && m_auiCount[BT_TRANSFORMED] < usSize)
    {
        if (!m_abShared[BT_TRANSFORMED])
            Vok_Free(m_apubBuffer[BT_TRANSFORMED]);
        m_abShared[BT_TRANSFORMED] = false;
        m_apubBuffer[BT_TRANSFORMED] = (Vok_UByte*)Vok_Malloc((size_t)usSize * 12);
        m_auiCount[BT_TRANSFORMED] = m_apubBuffer[BT_TRANSFORMED] != nullptr ? usSize : 0;
    }
    SetStateBits(SF_FILLED);
    return true;
}

Vok_UByte* Gorv_Primitive::GetCoord(Vok_UInt& ruiPitch)
{
    // Once SF_TRANSFORMED is set, the transformed coordinates and their pitch replace the source
    // coordinates.
    const Vok_UInt uiType = (m_uiState & SF_TRANSFORMED) ? BT_TRANSFORMED : BT_COORD;
    ruiPitch = m_aubPitch[uiType];
    return m_apubBuffer[uiType];
}

void Gorv_Primitive::Transform2d(const Gorv_Matrix2& m, const Gorv_Vector2& t, Gorv_Coord3D* pDst,
                                 Vok_UInt uiFlags)
{
    const Vok_UByte* pubSrc = m_apubBuffer[BT_COORD];
    if (pubSrc == nullptr || pDst == nullptr)
        return;
    const Vok_UInt uiPitch = m_aubPitch[BT_COORD];
    // The loop is bounded by the smaller of the base size and the coordinate count, which can
    // differ once shares are dropped.
    const Vok_UInt uiCount = m_usBasesize < m_auiCount[BT_COORD] ? m_usBasesize : m_auiCount[BT_COORD];
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        const Vok_Value* pv = (const Vok_Value*)(pubSrc + (size_t)i * uiPitch);
        const Vok_Value x = pv[0];
        const Vok_Value y = pv[1];
        // Translation-only wins over scale-only, and both ignore the off-diagonal terms. Only x
        // and y of each destination record are written.
        if (uiFlags & TF_TRANSLATION_ONLY)
        {
            pDst[i].x = x + t.x;
            pDst[i].y = y + t.y;
        }
        else if (uiFlags & TF_SCALE_ONLY)
        {
            pDst[i].x = t.x + x * m[0][0];
            pDst[i].y = t.y + y * m[1][1];
        }
        else
        {
            pDst[i].x = m[0][0] * x + m[0][1] * y + t.x;
            pDst[i].y = m[1][0] * x + m[1][1] * y + t.y;
        }
    }
}

void Gorv_Primitive::Transform3d(const Gorv_Matrix3& m, const Gorv_Vector3& t, Gorv_Coord3D* pDest,
                                 Vok_UInt uiFlags)
{
    const Vok_UByte* pubSrc = m_apubBuffer[BT_COORD];
    if (pubSrc == nullptr || pDest == nullptr)
        return;
    const bool b3D = (m_uiLayout & CLF_Z) != 0;
    const Vok_UInt uiPitch = b3D ? 12 : 8;
    // Reading z needs 12-byte records. If the coordinate pitch is smaller than the layout
    // requires, the call writes nothing.
    if (m_aubPitch[BT_COORD] < uiPitch)
        return;
    const Vok_UInt uiCount = m_usBasesize < m_auiCount[BT_COORD] ? m_usBasesize : m_auiCount[BT_COORD];
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        const Vok_Value* pv = (const Vok_Value*)(pubSrc + (size_t)i * m_aubPitch[BT_COORD]);
        const Vok_Value x = pv[0];
        const Vok_Value y = pv[1];
        Gorv_Coord3D& r = pDest[i];
        // For 2D coordinates, TF_ASSIGN_DEPTH (all of its bits) writes only z = t.z and leaves x
        // and y in pDest as they were. The other modes set z to t.z, or derive it from x and y
        // with the matrix's third row.
        if (b3D)
        {
            const Vok_Value z = pv[2];
            if (uiFlags & TF_TRANSLATION_ONLY)
                r = {x + t.x, y + t.y, z + t.z};
            else if (uiFlags & TF_SCALE_ONLY)
                r = {t.x + x * m[0][0], t.y + y * m[1][1], t.z + z * m[2][2]};
            else
                r = {m[0][0] * x + m[0][1] * y + m[0][2] * z + t.x, m[1][0] * x + m[1][1] * y + m[1][2] * z + t.y,
                     m[2][0] * x + m[2][1] * y + m[2][2] * z + t.z};
        }
        else if ((uiFlags & TF_ASSIGN_DEPTH) == TF_ASSIGN_DEPTH)
            r.z = t.z;
        else if (uiFlags & TF_TRANSLATION_ONLY)
            r = {x + t.x, y + t.y, t.z};
        else if (uiFlags & TF_SCALE_ONLY)
            r = {t.x + x * m[0][0], t.y + y * m[1][1], t.z};
        else
            r = {m[0][0] * x + m[0][1] * y + t.x, m[1][0] * x + m[1][1] * y + t.y, m[2][0] * x + m[2][1] * y + t.z};
    }
}

void Gorv_Primitive::Project3d(const Gorv_Matrix3& kScale, const Gorv_Vector2& kCenter, Vok_Value vNear,
                               Vok_Value vFar, const Gorv_Coord3D* pSrc, Gorv_Coord3D* pDest, Vok_UInt uiCount,
                               Vok_UInt /*uiFlags*/)
{
    // Without a destination, the shared projected buffer is grown to uiCount and used, even when
    // pSrc is null.
    if (pDest == nullptr)
    {
        if (!ResizeGlobalProjectedBuffer(uiCount))
            return;
        pDest = gs_pkSharedProjected3d;
    }
    if (pSrc == nullptr)
        return;
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        const Gorv_Coord3D s = pSrc[i];
        // Points with depth outside [vNear, vFar], or with a NaN depth, get z 0 and keep their
        // previous x and y.
        if (!(s.z >= vNear && s.z <= vFar))
        {
            pDest[i].z = 0.0f;
            continue;
        }
        // Perspective divides by w = kScale[2][2]·z. For example, with scale diagonal 100, 100, 1,
        // centre (320, 240) and point (2, 1, 4), w is 4, the result is (370, 265), and z is 0.25.
        const Vok_Value w = kScale[2][2] * s.z;
        pDest[i].x = kCenter.x + (s.x / w) * kScale[0][0];
        pDest[i].y = kCenter.y + (s.y / w) * kScale[1][1];
        pDest[i].z = 1.0f / w;
    }
    m_uiState |= SF_PROJECTED;
}

// This forgets the shared blocks without freeing them, which is why RemoveGlobalBuffer frees them
// before calling it.
void Gorv_Primitive::InitGlobals()
{
    gs_pkSharedCoord3d = nullptr;
    gs_pkSharedCoord3d_count = 0;
    gs_pkSharedProjected3d = nullptr;
    gs_pkSharedProjected3d_count = 0;
}

bool Gorv_Primitive::ResizeGlobalCoordBuffer(Vok_UInt uiSize)
{
    return GrowShared(gs_pkSharedCoord3d, gs_pkSharedCoord3d_count, uiSize);
}

bool Gorv_Primitive::ResizeGlobalProjectedBuffer(Vok_UInt uiSize)
{
    return GrowShared(gs_pkSharedProjected3d, gs_pkSharedProjected3d_count, uiSize);
}

Gorv_Coord3D* Gorv_Primitive::GetSharedCoords(Vok_UInt& ruiPitch)
{
    // Shared records have a fixed 12-byte pitch.
    ruiPitch = 12;
    return gs_pkSharedCoord3d;
}

Gorv_Coord3D* Gorv_Primitive::GetSharedProjected(Vok_UInt& ruiPitch)
{
    ruiPitch = 12;
    return gs_pkSharedProjected3d;
}

Vok_UInt Gorv_Primitive::GetSharedCoordsCount()
{
    return gs_pkSharedCoord3d_count;
}

Vok_UInt Gorv_Primitive::GetSharedProjectedCount()
{
    return gs_pkSharedProjected3d_count;
}

// Both shared blocks are freed and their pointers and counts reset, so the next resize allocates
// fresh blocks.
void Gorv_Primitive::RemoveGlobalBuffer()
{
    if (gs_pkSharedCoord3d != nullptr)
        Vok_Free(gs_pkSharedCoord3d);
    if (gs_pkSharedProjected3d != nullptr)
        Vok_Free(gs_pkSharedProjected3d);
    InitGlobals();
}
