// A file over a caller's memory block. Reads and writes never go beyond the
// block; a write that does not fit writes nothing.
#include "Vok_File.h"

#include "Vok_Memory.h"

// The file opens only when the mode asks for read or write access and the block is non-null with a
// non-zero size; otherwise only ERR_NOTOPEN is recorded. A big-endian mode makes every 16- and
// 32-bit value be byte-swapped on its way through; any other mode gets FS_LITTLEENDIAN added, so
// the status always names a byte order.
Vok_MemoryFile::Vok_MemoryFile(void* pvData, Vok_UInt uiSize, Vok_UInt uiMode)
    : m_uiSize(uiSize), m_pubBase(static_cast<Vok_UByte*>(pvData)), m_uiPosition(0)
{
    if (((uiMode & (FS_READACCESS | FS_WRITEACCESS)) != 0) && (uiSize != 0) && (pvData != nullptr))
    {
        if ((uiMode & FS_BIGENDIAN) != 0)
        {
            m_bNeedSwap = true;
        }
        else
        {
            uiMode |= FS_LITTLEENDIAN;
        }
        // The whole mode, access and byte-order bits together, is kept as the status.
        m_uiStatus = uiMode;
    }
    else
    {
        m_eError = ERR_NOTOPEN;
    }
}

Vok_MemoryFile::~Vok_MemoryFile()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
    }
    // Only the status is cleared: the block stays the caller's and is not freed.
    m_uiStatus = 0;
}

Vok_UInt Vok_MemoryFile::Read8(Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_READACCESS))
    {
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    // Clamp to what is left. Example: size 10, position 8, count 5 gives 2 bytes copied, position
    // 10, and ERR_ENDOFFILE set although 2 is returned.
    const Vok_UInt uiRemaining = m_uiSize - m_uiPosition;
    const Vok_UInt uiBytes = (uiCount < uiRemaining) ? uiCount : uiRemaining;
    Vok_Memcpy(pubData, m_pubBase + m_uiPosition, uiBytes);
    m_uiPosition += uiBytes;
    // Reaching the end exactly is marked too, so the next read returns 0 at once.
    if (m_uiPosition == m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiBytes;
}

template <Vok_UInt uiWidth>
Vok_UInt Vok_MemoryFile::ReadValues(Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_READACCESS))
    {
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    // Read8 clamps, so a read may stop inside a value. Example: 3 bytes left and Read16 for 2
    // values gives 3 bytes, and both values reached are swapped.
    const Vok_UInt uiBytes = Read8(pubData, ByteCount(uiCount, uiWidth));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        // The values the read reached (a value cut by the end included).
        SwapValues<uiWidth>(pubData, (uiBytes + uiWidth - 1) / uiWidth);
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Read16(Vok_UShort* pusData, Vok_UInt uiCount)
{
    return ReadValues<2>(reinterpret_cast<Vok_UByte*>(pusData), uiCount);
}

Vok_UInt Vok_MemoryFile::Read32(Vok_UInt* puiData, Vok_UInt uiCount)
{
    return ReadValues<4>(reinterpret_cast<Vok_UByte*>(puiData), uiCount);
}

Vok_UInt Vok_MemoryFile::Write8(const Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_WRITEACCESS))
    {
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    // All or nothing, compared against the room left rather than position plus count so that the
    // sum cannot wrap. A count larger than the block gives ERR_NOSPACE with nothing written.
    if (uiCount > m_uiSize - m_uiPosition)
    {
        m_eError = ERR_NOSPACE;
        return 0;
    }
    Vok_Memcpy(m_pubBase + m_uiPosition, pubData, uiCount);
    m_uiPosition += uiCount;
    if (m_uiPosition == m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiCount;
}

template <Vok_UInt uiWidth>
Vok_UInt Vok_MemoryFile::WriteValues(const Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    // Kept because Write8 moves the position past the bytes it writes.
    const Vok_UInt uiStart = m_uiPosition;
    const Vok_UInt uiBytes = Write8(pubData, ByteCount(uiCount, uiWidth));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        // Swap in the block, so that the caller's values stay as they are.
        SwapValues<uiWidth>(m_pubBase + uiStart, uiBytes / uiWidth);
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Write16(const Vok_UShort* pusData, Vok_UInt uiCount)
{
    return WriteValues<2>(reinterpret_cast<const Vok_UByte*>(pusData), uiCount);
}

Vok_UInt Vok_MemoryFile::Write32(const Vok_UInt* puiData, Vok_UInt uiCount)
{
    return WriteValues<4>(reinterpret_cast<const Vok_UByte*>(puiData), uiCount);
}

// Whence 0 is from the start, 1 from the current position and 2 from the end; the offset is
// unsigned, so from the end only 0 is allowed. The position may equal the size. A failure leaves
// the position as it was; a success clears the error, an end-of-file mark included.
Vok_Bool Vok_MemoryFile::Seek(Vok_UInt uiOffset, Vok_UInt uiWhence)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return false;
    }
    Vok_UInt uiNewPosition = 0;
    switch (uiWhence)
    {
    case 0:
        uiNewPosition = uiOffset;
        break;
    case 1:
        uiNewPosition = m_uiPosition + uiOffset;
        break;
    case 2:
        if (uiOffset != 0)
        {
            m_eError = ERR_NOSPACE;
            return false;
        }
        uiNewPosition = m_uiSize;
        break;
    default:
        m_eError = ERR_UNKNOWNPARAM;
        return false;
    }
    if (uiNewPosition > m_uiSize)
    {
        m_eError = ERR_NOSPACE;
        return false;
    }
    m_uiPosition = uiNewPosition;
    m_eError = ERR_NONE;
    return true;
}

Vok_UInt Vok_MemoryFile::GetFilesize()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    return m_uiSize;
}

Vok_UInt Vok_MemoryFile::GetPosition()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    return m_uiPosition;
}
