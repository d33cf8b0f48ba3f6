// A file over a caller's memory block. Reads and writes never go beyond the
// block; a write that does not fit writes nothing.
#include "Vok_File.h"

#include <cstdint>

#include "Vok_Memory.h"

namespace
{
void SwapBytes16(Vok_UByte* pubData, Vok_UInt uiCount)
{
    for (Vok_UInt i = 0; i < uiCount; ++i, pubData += 2)
    {
        const Vok_UByte ubTemp = pubData[0];
        pubData[0] = pubData[1];
        pubData[1] = ubTemp;
    }
}

void SwapBytes32(Vok_UByte* pubData, Vok_UInt uiCount)
{
    for (Vok_UInt i = 0; i < uiCount; ++i, pubData += 4)
    {
        Vok_UByte ubTemp = pubData[0];
        pubData[0] = pubData[3];
        pubData[3] = ubTemp;
        ubTemp = pubData[1];
        pubData[1] = pubData[2];
        pubData[2] = ubTemp;
    }
}

// Bytes of uiCount values of uiWidth bytes, or 0xFFFFFFFF when that does not fit
// 32 bits (more than any block holds).
Vok_UInt ByteCount(Vok_UInt uiCount, Vok_UInt uiWidth)
{
    const uint64_t ulBytes = static_cast<uint64_t>(uiCount) * uiWidth;
    return (ulBytes > 0xFFFFFFFFu) ? 0xFFFFFFFFu : static_cast<Vok_UInt>(ulBytes);
}
}  // namespace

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
    m_uiStatus = 0;
}

Vok_UInt Vok_MemoryFile::Read8(Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    if ((m_uiStatus & FS_READACCESS) == 0)
    {
        m_eError = ERR_NOREADACCESS;
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    const Vok_UInt uiRemaining = m_uiSize - m_uiPosition;
    const Vok_UInt uiBytes = (uiCount < uiRemaining) ? uiCount : uiRemaining;
    Vok_Memcpy(pubData, m_pubBase + m_uiPosition, uiBytes);
    m_uiPosition += uiBytes;
    if (m_uiPosition == m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Read16(Vok_UShort* pusData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    if ((m_uiStatus & FS_READACCESS) == 0)
    {
        m_eError = ERR_NOREADACCESS;
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    Vok_UByte* pubData = reinterpret_cast<Vok_UByte*>(pusData);
    const Vok_UInt uiBytes = Read8(pubData, ByteCount(uiCount, 2));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        // The values the read reached (a value cut by the end included).
        SwapBytes16(pubData, (uiBytes + 1) / 2);
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Read32(Vok_UInt* puiData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    if ((m_uiStatus & FS_READACCESS) == 0)
    {
        m_eError = ERR_NOREADACCESS;
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    Vok_UByte* pubData = reinterpret_cast<Vok_UByte*>(puiData);
    const Vok_UInt uiBytes = Read8(pubData, ByteCount(uiCount, 4));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        SwapBytes32(pubData, (uiBytes + 3) / 4);
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Write8(const Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    if ((m_uiStatus & FS_WRITEACCESS) == 0)
    {
        m_eError = ERR_NOWRITEACCESS;
        return 0;
    }
    if (m_uiPosition >= m_uiSize)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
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

Vok_UInt Vok_MemoryFile::Write16(const Vok_UShort* pusData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    const Vok_UInt uiStart = m_uiPosition;
    const Vok_UInt uiBytes = Write8(reinterpret_cast<const Vok_UByte*>(pusData), ByteCount(uiCount, 2));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        // Swap in the block, so that the caller's values stay as they are.
        SwapBytes16(m_pubBase + uiStart, uiBytes / 2);
    }
    return uiBytes;
}

Vok_UInt Vok_MemoryFile::Write32(const Vok_UInt* puiData, Vok_UInt uiCount)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    const Vok_UInt uiStart = m_uiPosition;
    const Vok_UInt uiBytes = Write8(reinterpret_cast<const Vok_UByte*>(puiData), ByteCount(uiCount, 4));
    if ((uiBytes != 0) && m_bNeedSwap)
    {
        SwapBytes32(m_pubBase + uiStart, uiBytes / 4);
    }
    return uiBytes;
}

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
