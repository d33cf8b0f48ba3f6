// A file through the platform file functions.
#include "Vok_File.h"

#include <cstdint>

#include "Vok_Platform.h"

namespace
{
void SwapValue(Vok_UByte* pubValue, Vok_UInt uiWidth)
{
    for (Vok_UInt i = 0; i < uiWidth / 2; ++i)
    {
        const Vok_UByte ubTemp = pubValue[i];
        pubValue[i] = pubValue[uiWidth - 1 - i];
        pubValue[uiWidth - 1 - i] = ubTemp;
    }
}

// Bytes of uiCount values of uiWidth bytes; false when that does not fit 32 bits.
bool ByteCount(Vok_UInt uiCount, Vok_UInt uiWidth, Vok_UInt& ruiBytes)
{
    const uint64_t ulBytes = static_cast<uint64_t>(uiCount) * uiWidth;
    ruiBytes = static_cast<Vok_UInt>(ulBytes);
    return ulBytes <= 0xFFFFFFFFu;
}
}  // namespace

Vok_PlatformFile::Vok_PlatformFile(const char* acName, Vok_UInt uiMode) : m_pvHandle(nullptr)
{
    const Vok_UInt uiAccess = uiMode & (FS_READACCESS | FS_WRITEACCESS);
    const char* acMode = nullptr;
    if (uiAccess == (FS_READACCESS | FS_WRITEACCESS))
    {
        acMode = "r+b";
    }
    else if (uiAccess == FS_WRITEACCESS)
    {
        acMode = "wb";
    }
    else if (uiAccess == FS_READACCESS)
    {
        acMode = "rb";
    }
    else
    {
        m_eError = ERR_NOTOPEN;
        return;
    }
    m_uiStatus = uiAccess;
    SetEndian(uiMode);
    m_pvHandle = Vok_PlatformFileIO::Vok_PlatformFOpen(acName, acMode);
    if (m_pvHandle == nullptr)
    {
        m_uiStatus = 0;
        m_eError = ERR_NOTOPEN;
    }
}

Vok_PlatformFile::~Vok_PlatformFile()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return;
    }
    Vok_PlatformFileIO::Vok_PlatformFClose(m_pvHandle);
    m_pvHandle = nullptr;
    m_uiStatus = 0;
}

Vok_UInt Vok_PlatformFile::Read8(Vok_UByte* pubData, Vok_UInt uiCount)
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
    const Vok_UInt uiRead = Vok_PlatformFileIO::Vok_PlatformFRead(m_pvHandle, pubData, uiCount);
    if (uiRead != uiCount)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiRead;
}

Vok_UInt Vok_PlatformFile::Read16(Vok_UShort* pusData, Vok_UInt uiCount)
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
    Vok_UInt uiBytes = 0;
    if (!ByteCount(uiCount, 2, uiBytes))
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    Vok_UByte* pubData = reinterpret_cast<Vok_UByte*>(pusData);
    const Vok_UInt uiRead = Vok_PlatformFileIO::Vok_PlatformFRead(m_pvHandle, pubData, uiBytes);
    if (m_bNeedSwap)
    {
        for (Vok_UInt i = 0; i < (uiRead + 1) / 2; ++i)
        {
            SwapValue(pubData + 2 * i, 2);
        }
    }
    if (uiRead != uiBytes)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiRead;
}

Vok_UInt Vok_PlatformFile::Read32(Vok_UInt* puiData, Vok_UInt uiCount)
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
    Vok_UInt uiBytes = 0;
    if (!ByteCount(uiCount, 4, uiBytes))
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    Vok_UByte* pubData = reinterpret_cast<Vok_UByte*>(puiData);
    const Vok_UInt uiRead = Vok_PlatformFileIO::Vok_PlatformFRead(m_pvHandle, pubData, uiBytes);
    if (m_bNeedSwap)
    {
        for (Vok_UInt i = 0; i < (uiRead + 3) / 4; ++i)
        {
            SwapValue(pubData + 4 * i, 4);
        }
    }
    if (uiRead != uiBytes)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiRead;
}

Vok_UInt Vok_PlatformFile::Write8(const Vok_UByte* pubData, Vok_UInt uiCount)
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
    const Vok_UInt uiWritten =
        Vok_PlatformFileIO::Vok_PlatformFWrite(m_pvHandle, const_cast<Vok_UByte*>(pubData), uiCount);
    if (uiWritten != uiCount)
    {
        m_eError = ERR_NOSPACE;
    }
    return uiWritten;
}

namespace
{
// Writes uiCount values of uiWidth bytes, each byte-reversed when bSwap is set;
// returns the bytes written.
Vok_UInt WriteValues(void* pvHandle, const Vok_UByte* pubData, Vok_UInt uiCount, Vok_UInt uiWidth,
                     Vok_UInt uiBytes, bool bSwap)
{
    if (!bSwap)
    {
        return Vok_PlatformFileIO::Vok_PlatformFWrite(pvHandle, const_cast<Vok_UByte*>(pubData), uiBytes);
    }
    Vok_UInt uiTotal = 0;
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        Vok_UByte aubValue[4];
        for (Vok_UInt j = 0; j < uiWidth; ++j)
        {
            aubValue[j] = pubData[i * uiWidth + j];
        }
        SwapValue(aubValue, uiWidth);
        uiTotal += Vok_PlatformFileIO::Vok_PlatformFWrite(pvHandle, aubValue, uiWidth);
    }
    return uiTotal;
}
}  // namespace

Vok_UInt Vok_PlatformFile::Write16(const Vok_UShort* pusData, Vok_UInt uiCount)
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
    Vok_UInt uiBytes = 0;
    if (!ByteCount(uiCount, 2, uiBytes))
    {
        m_eError = ERR_NOSPACE;
        return 0;
    }
    const Vok_UInt uiWritten = WriteValues(m_pvHandle, reinterpret_cast<const Vok_UByte*>(pusData), uiCount, 2,
                                           uiBytes, m_bNeedSwap);
    if (uiWritten != uiBytes)
    {
        m_eError = ERR_NOSPACE;
    }
    return uiWritten;
}

Vok_UInt Vok_PlatformFile::Write32(const Vok_UInt* puiData, Vok_UInt uiCount)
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
    Vok_UInt uiBytes = 0;
    if (!ByteCount(uiCount, 4, uiBytes))
    {
        m_eError = ERR_NOSPACE;
        return 0;
    }
    const Vok_UInt uiWritten = WriteValues(m_pvHandle, reinterpret_cast<const Vok_UByte*>(puiData), uiCount, 4,
                                           uiBytes, m_bNeedSwap);
    if (uiWritten != uiBytes)
    {
        m_eError = ERR_NOSPACE;
    }
    return uiWritten;
}

Vok_Bool Vok_PlatformFile::Seek(Vok_UInt uiOffset, Vok_UInt uiWhence)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return false;
    }
    // A file open for reading only cannot be positioned beyond its end.
    if ((m_uiStatus & FS_WRITEACCESS) == 0)
    {
        const Vok_UInt uiSize = GetFilesize();
        Vok_UInt uiNewPosition = 0;
        switch (uiWhence)
        {
        case 0:
            uiNewPosition = uiOffset;
            break;
        case 1:
            uiNewPosition = GetPosition() + uiOffset;
            break;
        case 2:
            if (uiOffset != 0)
            {
                m_eError = ERR_NOSPACE;
                return false;
            }
            uiNewPosition = uiSize;
            break;
        default:
            m_eError = ERR_UNKNOWNPARAM;
            return false;
        }
        if (uiNewPosition > uiSize)
        {
            m_eError = ERR_NOSPACE;
            return false;
        }
    }
    if (!Vok_PlatformFileIO::Vok_PlatformFSeek(m_pvHandle, static_cast<Vok_Int>(uiOffset), uiWhence))
    {
        m_eError = ERR_NOSPACE;
        return false;
    }
    m_eError = ERR_NONE;
    return true;
}

Vok_UInt Vok_PlatformFile::GetFilesize()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    // Through the platform functions directly: Seek asks for the size itself.
    const Vok_UInt uiPosition = Vok_PlatformFileIO::Vok_PlatformFTell(m_pvHandle);
    Vok_PlatformFileIO::Vok_PlatformFSeek(m_pvHandle, 0, 2);
    const Vok_UInt uiSize = Vok_PlatformFileIO::Vok_PlatformFTell(m_pvHandle);
    Vok_PlatformFileIO::Vok_PlatformFSeek(m_pvHandle, static_cast<Vok_Int>(uiPosition), 0);
    return uiSize;
}

Vok_UInt Vok_PlatformFile::GetPosition()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    return Vok_PlatformFileIO::Vok_PlatformFTell(m_pvHandle);
}
