// The abstract file: error code, byte order and line reading shared by every
// kind of file.
#include "Vok_File.h"

#include <cstdint>

namespace
{
bool IsLineEnd(Vok_UByte ubByte)
{
    return (ubByte == 0x0A) || (ubByte == 0x0D);
}
}  // namespace

Vok_File::Vok_File() : m_uiStatus(0), m_bNeedSwap(false), m_eError(ERR_NONE)
{
}

Vok_File::~Vok_File()
{
}

Vok_Bool Vok_File::CheckAccess(Vok_Flag uiAccess)
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return false;
    }
    if ((m_uiStatus & uiAccess) == 0)
    {
        m_eError = (uiAccess == FS_WRITEACCESS) ? ERR_NOWRITEACCESS : ERR_NOREADACCESS;
        return false;
    }
    return true;
}

Vok_UInt Vok_File::ByteCount(Vok_UInt uiCount, Vok_UInt uiWidth)
{
    const uint64_t ulBytes = static_cast<uint64_t>(uiCount) * uiWidth;
    return (ulBytes > 0xFFFFFFFFu) ? 0xFFFFFFFFu : static_cast<Vok_UInt>(ulBytes);
}

Vok_Bool Vok_File::Reset()
{
    return Seek(0, 0);
}

Vok_UInt Vok_File::GetRemainingBytes()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return 0;
    }
    const Vok_UInt uiSize = GetFilesize();
    const Vok_UInt uiPosition = GetPosition();
    return (uiPosition < uiSize) ? (uiSize - uiPosition) : 0;
}

const Vok_UByte* Vok_File::GetConstantData()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
    }
    return nullptr;
}

void Vok_File::SetEndian(Vok_UInt uiMode)
{
    // A closed file must stay closed: setting a byte-order bit would make its
    // status non-zero.
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return;
    }
    const Vok_Flag uiOrderBits = FS_BIGENDIAN | FS_LITTLEENDIAN;
    if ((uiMode & FS_BIGENDIAN) != 0)
    {
        m_bNeedSwap = true;
        m_uiStatus = (m_uiStatus & ~uiOrderBits) | FS_BIGENDIAN;
    }
    else
    {
        m_uiStatus = (m_uiStatus & ~uiOrderBits) | FS_LITTLEENDIAN;
        if ((uiMode & FS_LITTLEENDIAN) != 0)
        {
            m_bNeedSwap = false;
        }
    }
}

Vok_UInt Vok_File::ReadString(Vok_Char* pcBuffer, Vok_UInt uiLen)
{
    if (uiLen == 0)
    {
        return 0;
    }
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        pcBuffer[0] = 0;
        return 0;
    }

    Vok_UInt uiStored = 0;
    Vok_UByte ubByte = 0;
    // A byte counts when the read delivered it, even when that read also
    // reported the end of the file: the last line needs no line end after it.
    while (Read8(&ubByte, 1) == 1)
    {
        if (ubByte == 0)
        {
            break;
        }
        if (IsLineEnd(ubByte))
        {
            // A second line-end byte belongs to this line end (CR LF, LF CR);
            // any other byte is left for the next call.
            Vok_UByte ubNext = 0;
            if (Read8(&ubNext, 1) == 1 && !IsLineEnd(ubNext))
            {
                Seek(GetPosition() - 1, 0);
            }
            break;
        }
        if (uiStored + 1 >= uiLen)
        {
            // The buffer is full: leave this byte for the next call.
            Seek(GetPosition() - 1, 0);
            break;
        }
        pcBuffer[uiStored] = static_cast<Vok_Char>(ubByte);
        ++uiStored;
    }
    pcBuffer[uiStored] = 0;
    return uiStored + 1;
}
