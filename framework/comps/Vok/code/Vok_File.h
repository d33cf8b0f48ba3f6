// Byte streams through which the system reads its resources: the abstract
// Vok_File, files over a memory block (Vok_MemoryFile), over constant data read
// in place (Vok_ROMFile) and over the platform's file functions
// (Vok_PlatformFile). 16- and 32-bit values are byte-swapped when the file's byte
// order differs from the processor's (little-endian).
#ifndef VOK_FILE_H
#define VOK_FILE_H

#include "Vok_Types.h"

// Mode and status bits.
enum Vok_File_Flags : Vok_UByte
{
    FS_READACCESS = 1,
    FS_WRITEACCESS = 2,
    FS_BIGENDIAN = 4,
    FS_LITTLEENDIAN = 8,
    FS_ENUMFILES = 16
};

// The error code a file keeps until the next successful seek or the next error.
enum Vok_File_Errors : Vok_UByte
{
    ERR_NONE = 0,
    ERR_NOTOPEN = 1,
    ERR_NOWRITEACCESS = 2,
    ERR_NOREADACCESS = 3,
    ERR_ENDOFFILE = 4,
    ERR_NOSPACE = 5,
    ERR_FILESEARCH = 6,
    ERR_UNKNOWNPARAM = 7
};

class Vok_File
{
public:
    Vok_File();
    virtual ~Vok_File();

    // Counts are values; results are bytes.
    virtual Vok_UInt Read8(Vok_UByte* pubData, Vok_UInt uiCount) = 0;
    virtual Vok_UInt Read16(Vok_UShort* pusData, Vok_UInt uiCount) = 0;
    virtual Vok_UInt Read32(Vok_UInt* puiData, Vok_UInt uiCount) = 0;
    virtual Vok_UInt Write8(const Vok_UByte* pubData, Vok_UInt uiCount) = 0;
    virtual Vok_UInt Write16(const Vok_UShort* pusData, Vok_UInt uiCount) = 0;
    virtual Vok_UInt Write32(const Vok_UInt* puiData, Vok_UInt uiCount) = 0;

    // uiWhence 0: from the start; 1: from the current position (unsigned
    // wrap-around, so 0xFFFFFFFF moves back one byte); 2: from the end (offset 0
    // only). A successful seek clears the error code.
    virtual Vok_Bool Seek(Vok_UInt uiOffset, Vok_UInt uiWhence) = 0;
    virtual Vok_Bool Reset();
    virtual Vok_UInt GetFilesize() = 0;
    virtual Vok_UInt GetRemainingBytes();
    virtual Vok_UInt GetPosition() = 0;
    // The file's bytes for reading in place, or null when it has none.
    virtual const Vok_UByte* GetConstantData();

    Vok_Bool IsOpen() const { return m_uiStatus != 0; }
    Vok_File_Errors GetError() const { return m_eError; }

    // One value read into a zeroed local: a failed read gives 0.
    Vok_UByte Read8i()
    {
        Vok_UByte ubValue = 0;
        Read8(&ubValue, 1);
        return ubValue;
    }
    Vok_UShort Read16i()
    {
        Vok_UShort usValue = 0;
        Read16(&usValue, 1);
        return usValue;
    }
    Vok_UInt Read32i()
    {
        Vok_UInt uiValue = 0;
        Read32(&uiValue, 1);
        return uiValue;
    }
    Vok_UInt Write8i(Vok_UByte ubValue) { return Write8(&ubValue, 1); }

    // FS_BIGENDIAN switches swapping on; otherwise the file becomes
    // little-endian, and FS_LITTLEENDIAN switches swapping off.
    void SetEndian(Vok_UInt uiMode);

    // Reads one line of 8-bit text into pcBuffer (at most uiLen - 1 bytes and a
    // terminator). A line ends at LF, CR, CR LF, LF CR or NUL; the line end is not
    // stored. When the buffer fills first, the rest of the line is left for the
    // next call. Returns the bytes stored plus one, or 0 when uiLen is 0.
    Vok_UInt ReadString(Vok_Char* pcBuffer, Vok_UInt uiLen);

protected:
    // Whether the file is open with the access bit uiAccess (FS_READACCESS or
    // FS_WRITEACCESS); when not, sets the error code that says why.
    Vok_Bool CheckAccess(Vok_Flag uiAccess);

    // Bytes of uiCount values of uiWidth bytes, or 0xFFFFFFFF when that does not
    // fit 32 bits (never an exact byte count of 2- or 4-byte values).
    static Vok_UInt ByteCount(Vok_UInt uiCount, Vok_UInt uiWidth);

    // Reverses the byte order of each of uiCount values of uiWidth bytes.
    template <Vok_UInt uiWidth>
    static void SwapValues(Vok_UByte* pubData, Vok_UInt uiCount)
    {
        for (Vok_UInt i = 0; i < uiCount; ++i, pubData += uiWidth)
        {
            for (Vok_UInt j = 0; j < uiWidth / 2; ++j)
            {
                const Vok_UByte ubTemp = pubData[j];
                pubData[j] = pubData[uiWidth - 1 - j];
                pubData[uiWidth - 1 - j] = ubTemp;
            }
        }
    }

    Vok_Flag m_uiStatus;
    Vok_Bool m_bNeedSwap;
    Vok_File_Errors m_eError;

private:
    Vok_File(const Vok_File&) = delete;
    Vok_File& operator=(const Vok_File&) = delete;
};

// A file over a caller's memory block (not owned, never enlarged).
class Vok_MemoryFile : public Vok_File
{
public:
    // Opens when uiMode has an access bit, uiSize is non-zero and pvData is not
    // null; FS_BIGENDIAN in uiMode switches swapping on.
    Vok_MemoryFile(void* pvData, Vok_UInt uiSize, Vok_UInt uiMode);
    ~Vok_MemoryFile() override;

    Vok_UInt Read8(Vok_UByte* pubData, Vok_UInt uiCount) override;
    Vok_UInt Read16(Vok_UShort* pusData, Vok_UInt uiCount) override;
    Vok_UInt Read32(Vok_UInt* puiData, Vok_UInt uiCount) override;
    Vok_UInt Write8(const Vok_UByte* pubData, Vok_UInt uiCount) override;
    Vok_UInt Write16(const Vok_UShort* pusData, Vok_UInt uiCount) override;
    Vok_UInt Write32(const Vok_UInt* puiData, Vok_UInt uiCount) override;
    Vok_Bool Seek(Vok_UInt uiOffset, Vok_UInt uiWhence) override;
    Vok_UInt GetFilesize() override;
    Vok_UInt GetPosition() override;

protected:
    Vok_UInt m_uiSize;
    Vok_UByte* m_pubBase;
    Vok_UInt m_uiPosition;

private:
    template <Vok_UInt uiWidth>
    Vok_UInt ReadValues(Vok_UByte* pubData, Vok_UInt uiCount);
    template <Vok_UInt uiWidth>
    Vok_UInt WriteValues(const Vok_UByte* pubData, Vok_UInt uiCount);
};

// A read-only file over constant data (flash), handed out for reading in place.
class Vok_ROMFile : public Vok_MemoryFile
{
public:
    Vok_ROMFile(const void* pvData, Vok_UInt uiSize);
    ~Vok_ROMFile() override;

    // The block's start, whatever the position.
    const Vok_UByte* GetConstantData() override;
};

// A file through the platform file functions (none open on this board).
class Vok_PlatformFile : public Vok_File
{
public:
    Vok_PlatformFile(const char* acName, Vok_UInt uiMode);
    ~Vok_PlatformFile() override;

    Vok_UInt Read8(Vok_UByte* pubData, Vok_UInt uiCount) override;
    Vok_UInt Read16(Vok_UShort* pusData, Vok_UInt uiCount) override;
    Vok_UInt Read32(Vok_UInt* puiData, Vok_UInt uiCount) override;
    Vok_UInt Write8(const Vok_UByte* pubData, Vok_UInt uiCount) override;
    Vok_UInt Write16(const Vok_UShort* pusData, Vok_UInt uiCount) override;
    Vok_UInt Write32(const Vok_UInt* puiData, Vok_UInt uiCount) override;
    Vok_Bool Seek(Vok_UInt uiOffset, Vok_UInt uiWhence) override;
    Vok_UInt GetFilesize() override;
    Vok_UInt GetPosition() override;

protected:
    void* m_pvHandle;

private:
    template <Vok_UInt uiWidth>
    Vok_UInt ReadValues(Vok_UByte* pubData, Vok_UInt uiCount);
    template <Vok_UInt uiWidth>
    Vok_UInt WriteValues(const Vok_UByte* pubData, Vok_UInt uiCount);
};

#endif
