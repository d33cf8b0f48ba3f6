// A read-only file over constant data, read in place.
#include "Vok_File.h"

Vok_ROMFile::Vok_ROMFile(const void* pvData, Vok_UInt uiSize)
    // Opened for reading only, so the constant block is never written.
    : Vok_MemoryFile(const_cast<void*>(pvData), uiSize, FS_READACCESS)
{
}

Vok_ROMFile::~Vok_ROMFile()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
    }
    m_uiStatus = 0;
}

const Vok_UByte* Vok_ROMFile::GetConstantData()
{
    if (!IsOpen())
    {
        m_eError = ERR_NOTOPEN;
        return nullptr;
    }
    return m_pubBase;
}
