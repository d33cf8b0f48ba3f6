// Random operations on memory and ROM files over random bytes: no read or write
// may leave the file's block or the caller's buffer. The block stands for the
// board's flash or a caller's memory; the files run on the board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "BoardHeap.h"
#include "Vok_File.h"

namespace
{
struct Input
{
    const uint8_t* pubData;
    size_t tSize;
    size_t tPos;

    uint8_t Byte() { return (tPos < tSize) ? pubData[tPos++] : 0; }
    uint32_t Word()
    {
        uint32_t uiValue = 0;
        for (int i = 0; i < 4; ++i)
        {
            uiValue = (uiValue << 8) | Byte();
        }
        return uiValue;
    }
    bool Done() const { return tPos >= tSize; }
};

// A count that mostly stays small but sometimes wraps the byte size around.
uint32_t Count(Input& rkIn)
{
    const uint8_t ubKind = rkIn.Byte();
    if (ubKind < 0xF0)
    {
        return ubKind % 24;
    }
    return rkIn.Word();
}

void Exercise(Vok_File& rkFile, Input& rkIn)
{
    // Buffers sized for the small counts; a large count is only passed where the
    // file bounds what is transferred (reads stop at the block's end, writes
    // that do not fit are refused).
    uint8_t aubBuffer[24 * 4];
    memset(aubBuffer, 0x5A, sizeof(aubBuffer));
    for (int iOps = 0; iOps < 64 && !rkIn.Done(); ++iOps)
    {
        const uint8_t ubOp = rkIn.Byte() % 12;
        const uint32_t uiCount = Count(rkIn);
        const uint32_t uiRemaining = rkFile.GetRemainingBytes();
        switch (ubOp)
        {
        case 0:
            if (uiCount <= 24 * 4 || uiRemaining <= 24 * 4)
                rkFile.Read8(aubBuffer, uiCount);
            break;
        case 1:
            if (uiCount <= 24 * 2 || uiRemaining <= 24 * 4)
                rkFile.Read16(reinterpret_cast<Vok_UShort*>(aubBuffer), uiCount);
            break;
        case 2:
            if (uiCount <= 24 || uiRemaining <= 24 * 4)
                rkFile.Read32(reinterpret_cast<Vok_UInt*>(aubBuffer), uiCount);
            break;
        case 3:
            if (uiCount <= 24 * 4 || uiCount > uiRemaining)
                rkFile.Write8(aubBuffer, uiCount);
            break;
        case 4:
            if (uiCount <= 24 * 2 || static_cast<uint64_t>(uiCount) * 2 > uiRemaining)
                rkFile.Write16(reinterpret_cast<Vok_UShort*>(aubBuffer), uiCount);
            break;
        case 5:
            if (uiCount <= 24 || static_cast<uint64_t>(uiCount) * 4 > uiRemaining)
                rkFile.Write32(reinterpret_cast<Vok_UInt*>(aubBuffer), uiCount);
            break;
        case 6:
            rkFile.Seek(rkIn.Word(), rkIn.Byte() % 4);
            break;
        case 7:
            rkFile.Seek(uiCount, 1);
            break;
        case 8:
        {
            char acLine[24];
            const uint32_t uiLen = uiCount % (sizeof(acLine) + 1);
            rkFile.ReadString(acLine, uiLen);
            break;
        }
        case 9:
            rkFile.SetEndian(rkIn.Byte());
            break;
        case 10:
            rkFile.Reset();
            break;
        default:
            rkFile.Read32i();
            break;
        }
        if (rkFile.GetPosition() > rkFile.GetFilesize())
        {
            abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pubData, size_t tSize)
{
    if (tSize < 2)
    {
        return 0;
    }
    Input kIn = {pubData, tSize, 0};
    const uint8_t ubMode = kIn.Byte();
    const size_t tFileSize = kIn.Byte() % 64;
    // The file's block exactly as large as the file, so that any access beyond
    // it is caught.
    uint8_t* pubBlock = static_cast<uint8_t*>(malloc((tFileSize != 0) ? tFileSize : 1));
    for (size_t i = 0; i < tFileSize; ++i)
    {
        pubBlock[i] = kIn.Byte();
    }
    {
        zvfuzz::BoardHeap kHeap;
        if ((ubMode & 0x80) != 0)
        {
            Vok_ROMFile kFile(pubBlock, static_cast<Vok_UInt>(tFileSize));
            Exercise(kFile, kIn);
        }
        else
        {
            Vok_MemoryFile kFile((tFileSize != 0) ? pubBlock : nullptr, static_cast<Vok_UInt>(tFileSize),
                                 ubMode & 0x0F);
            Exercise(kFile, kIn);
        }
    }
    free(pubBlock);
    return 0;
}
