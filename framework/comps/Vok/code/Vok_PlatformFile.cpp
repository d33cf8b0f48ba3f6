// A file through the platform file functions.
#include "Vok_File.h"

#include "Vok_Platform.h"

// The access bits become fopen-style mode strings: both give "r+b", write only gives "wb", read
// only gives "rb". A mode with neither bit is refused before the platform is asked.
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
    // Only the access bits are kept as the status; the byte order goes through SetEndian.
    m_uiStatus = uiAccess;
    SetEndian(uiMode);
    m_pvHandle = Vok_PlatformFileIO::Vok_PlatformFOpen(acName, acMode);
    // On this board Vok_PlatformFOpen always returns null, so the file ends up not open with a
    // cleared status.
    if (m_pvHandle == nullptr)
    {
        m_uiStatus = 0;
        m_eError = ERR_NOTOPEN;
    }
}

// Only an open file has a handle to close; the handle and status are then reset.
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
    if (!CheckAccess(FS_READACCESS))
    {
        return 0;
    }
    // A short read is marked ERR_ENDOFFILE, but the bytes that did arrive are still counted in the
    // result.
    const Vok_UInt uiRead = Vok_PlatformFileIO::Vok_PlatformFRead(m_pvHandle, pubData, uiCount);
    if (uiRead != uiCount)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiRead;
}

template <Vok_UInt uiWidth>
Vok_UInt Vok_PlatformFile::ReadValues(Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_READACCESS))
    {
        return 0;
    }
    const Vok_UInt uiBytes = ByteCount(uiCount, uiWidth);
    // A byte count of 0xFFFFFFFF is refused before the platform is asked, with nothing read.
    if (uiBytes == 0xFFFFFFFFu)
    {
        m_eError = ERR_ENDOFFILE;
        return 0;
    }
    const Vok_UInt uiRead = Vok_PlatformFileIO::Vok_PlatformFRead(m_pvHandle, pubData, uiBytes);
    // Swaps every value the read reached, a value cut short by the end included; when nothing was
    // read the count is 0 and nothing is touched.
    if (m_bNeedSwap)
    {
        SwapValues<uiWidth>(pubData, (uiRead + uiWidth - 1) / uiWidth);
    }
    if (uiRead != uiBytes)
    {
        m_eError = ERR_ENDOFFILE;
    }
    return uiRead;
}

Vok_UInt Vok_PlatformFile::Read16(Vok_UShort* pusData, Vok_UInt uiCount)
{
    return ReadValues<2>(reinterpret_cast<Vok_UByte*>(pusData), uiCount);
}

Vok_UInt Vok_PlatformFile::Read32(Vok_UInt* puiData, Vok_UInt uiCount)
{
    return ReadValues<4>(reinterpret_cast<Vok_UByte*>(puiData), uiCount);
}

Vok_UInt Vok_PlatformFile::Write8(const Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_WRITEACCESS))
    {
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

template <Vok_UInt uiWidth>
Vok_UInt Vok_PlatformFile::WriteValues(const Vok_UByte* pubData, Vok_UInt uiCount)
{
    if (!CheckAccess(FS_WRITEACCESS))
    {
        return 0;
    }
    const Vok_UInt uiBytes = ByteCount(uiCount, uiWidth);
    if (uiBytes == 0xFFFFFFFFu)
    {
        m_eError = ERR_NOSPACE;
        return 0;
    }
    // The swapped path writes value by value, uiWidth bytes per call, and goes on after a short
    // write; the summed total is then compared with the full byte count.
    Vok_UInt uiWritten = 0;
    if (!m_bNeedSwap)
    {
        uiWritten = Vok_PlatformFileIO::Vok_PlatformFWrite(m_pvHandle, const_cast<Vok_UByte*>(pubData), uiBytes);
    }
    else
    {
        // Each value through a swapped copy, so that the caller's values stay as
        // they are.
        for (Vok_UInt i = 0; i < uiCount; ++i, pubData += uiWidth)
        {
            // A copy per value, so the caller's buffer is never changed.
            Vok_UByte aubValue[uiWidth];
            for (Vok_UInt j = 0; j < uiWidth; ++j)
            {
                aubValue[j] = pubData[j];
            }
            SwapValues<uiWidth>(aubValue, 1);
            uiWritten += Vok_PlatformFileIO::Vok_PlatformFWrite(m_pvHandle, aubValue, uiWidth);
        }
    }
    if (uiWritten != uiBytes)
    {
        m_eError = ERR_NOSPACE;
    }
    return uiWritten;
}

Vok_UInt Vok_PlatformFile::Write16(const Vok_UShort* pusData, Vok_UInt uiCount)
{
    return WriteValues<2>(reinterpret_cast<const Vok_UByte*>(pusData), uiCount);
}

Vok_UInt Vok_PlatformFile::Write32(const Vok_UInt* puiData, Vok_UInt uiCount)
{
    return WriteValues<4>(reinterpret_cast<const Vok_UByte*>(puiData), uiCount);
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
        // The size is taken first; GetFilesize seeks to the end and back, so the position read for
        // whence 1 is unchanged by it.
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
    // The offset is passed on as signed; for a writable file no bounds are checked here, so the
    // position may go past the end. Any platform failure is reported as ERR_NOSPACE; a success
    // clears the error.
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
    // Whence 2 seeks from the end and 0 from the start, the same codes Seek takes.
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
