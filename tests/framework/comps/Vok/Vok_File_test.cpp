/*
 * Checks the file classes over caller-provided byte blocks. Vok_MemoryFile reads and writes at a
 * position, swaps bytes when the file is big-endian, and keeps the last failure in GetError.
 * Vok_ROMFile is read-only and also hands out its block directly. Vok_PlatformFile and the
 * platform I/O functions fail on every call. Reaching the end of the block sets ERR_ENDOFFILE even
 * when the operation succeeds, and a successful Seek resets the error to ERR_NONE.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Vok_File.h"
#include "Vok_Platform.h"

namespace
{
// Copies every character, including embedded NULs kept by a length-built string, into a byte
// vector a memory file can be built on.
std::vector<Vok_UByte> Bytes(const std::string& rkText)
{
    return std::vector<Vok_UByte>(rkText.begin(), rkText.end());
}
}  // namespace

TEST(Vok_MemoryFile, ReadToTheEndReportsEndOfFileUntilASeek)
{
    std::vector<Vok_UByte> kData = {1, 2, 3, 4};
    Vok_MemoryFile kFile(kData.data(), 4, FS_READACCESS);
    ASSERT_TRUE(kFile.IsOpen());
    EXPECT_EQ(kFile.GetError(), ERR_NONE);

    Vok_UByte aubBuffer[6] = {0};
    EXPECT_EQ(kFile.Read8(aubBuffer, 4), 4u);
    // The read that reaches the end delivers all 4 bytes but already reports ERR_ENDOFFILE. A
    // further read returns 0.
    EXPECT_EQ(kFile.GetError(), ERR_ENDOFFILE);
    EXPECT_EQ(aubBuffer[3], 4);
    EXPECT_EQ(kFile.Read8(aubBuffer, 1), 0u);
    EXPECT_EQ(kFile.GetRemainingBytes(), 0u);

    // A successful seek clears the end-of-file state.
    EXPECT_TRUE(kFile.Seek(0, 0));
    EXPECT_EQ(kFile.GetError(), ERR_NONE);
    EXPECT_EQ(kFile.GetRemainingBytes(), 4u);
}

TEST(Vok_MemoryFile, ReadsStopAtTheEndOfTheBlock)
{
    std::vector<Vok_UByte> kData = {0x11, 0x22, 0x33};
    Vok_MemoryFile kFile(kData.data(), 3, FS_READACCESS);

    // A partial read delivers what is left and touches nothing behind it.
    Vok_UByte aubBuffer[8];
    memset(aubBuffer, 0xEE, sizeof(aubBuffer));
    EXPECT_TRUE(kFile.Seek(1, 0));
    // From position 1 only 2 of the 8 bytes requested exist, so the count is 2.
    EXPECT_EQ(kFile.Read8(aubBuffer, 8), 2u);
    EXPECT_EQ(aubBuffer[0], 0x22);
    EXPECT_EQ(aubBuffer[1], 0x33);
    EXPECT_EQ(aubBuffer[2], 0xEE);

    // 2 values of 16 bits from 3 bytes give 3 bytes.
    Vok_UShort ausValues[3] = {0xEEEE, 0xEEEE, 0xEEEE};
    kFile.Reset();
    // Read16 returns bytes, not values. Two values need 4 bytes but 3 remain, so the result is 3.
    // Bytes 0x11, 0x22 read little-endian give 0x2211, and the third slot is untouched.
    EXPECT_EQ(kFile.Read16(ausValues, 2), 3u);
    EXPECT_EQ(ausValues[0], 0x2211);
    EXPECT_EQ(ausValues[2], 0xEEEE);

    // A count whose byte size does not fit 32 bits reads only what the block
    // holds, swapped or not, and writes nothing behind it.
    Vok_MemoryFile kBig(kData.data(), 3, FS_READACCESS | FS_BIGENDIAN);
    Vok_UShort ausBig[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
    // 0x80000001 * 2 wraps to 2 in 32 bits, yet the read yields the 3 bytes left, not 2.
    // Big-endian turns 0x11, 0x22 into 0x1122.
    EXPECT_EQ(kBig.Read16(ausBig, 0x80000001u), 3u);
    EXPECT_EQ(ausBig[0], 0x1122);
    EXPECT_EQ(ausBig[2], 0xEEEE);
    Vok_UInt auiBig[2] = {0xEEEEEEEEu, 0xEEEEEEEEu};
    kBig.Reset();
    // 0x40000001 * 4 wraps to 4. Only 3 bytes are read, so the second value keeps its marker.
    EXPECT_EQ(kBig.Read32(auiBig, 0x40000001u), 3u);
    EXPECT_EQ(auiBig[1], 0xEEEEEEEEu);
}

TEST(Vok_MemoryFile, SeekKeepsThePositionInsideTheBlock)
{
    struct Case
    {
        Vok_UInt uiStart;
        Vok_UInt uiOffset;
        Vok_UInt uiWhence;
        bool bResult;
        Vok_UInt uiPosition;
        Vok_File_Errors eError;
    };
    // Whence 0 counts from the start, 1 from the position and 2 from the end, where the offset is
    // added to the size: from the end, offset 1 means 5 and fails. An offset of 0xFFFFFFFF wraps
    // to one step back. A failed seek keeps the old position.
    const Case akCases[] = {
        {0, 4, 0, true, 4, ERR_NONE},          // the end itself is allowed
        {0, 5, 0, false, 0, ERR_NOSPACE},
        {1, 2, 1, true, 3, ERR_NONE},
        {3, 2, 1, false, 3, ERR_NOSPACE},
        {2, 0xFFFFFFFFu, 1, true, 1, ERR_NONE},    // one byte back
        {0, 0xFFFFFFFFu, 1, false, 0, ERR_NOSPACE},
        {1, 0, 2, true, 4, ERR_NONE},
        {1, 1, 2, false, 1, ERR_NOSPACE},
        {1, 5, 3, false, 1, ERR_UNKNOWNPARAM},
    };
    Vok_UByte aubData[4] = {1, 2, 3, 4};
    for (const Case& rkCase : akCases)
    {
        Vok_MemoryFile kFile(aubData, 4, FS_READACCESS);
        // Each case starts from a fresh file at its own start position.
        ASSERT_TRUE(kFile.Seek(rkCase.uiStart, 0));
        EXPECT_EQ(kFile.Seek(rkCase.uiOffset, rkCase.uiWhence), rkCase.bResult)
            << rkCase.uiStart << " " << rkCase.uiOffset << " " << rkCase.uiWhence;
        EXPECT_EQ(kFile.GetPosition(), rkCase.uiPosition);
        EXPECT_EQ(kFile.GetError(), rkCase.eError);
    }
}

TEST(Vok_MemoryFile, ByteOrderDecidesHowValuesAreRead)
{
    Vok_UByte aubData[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};

    Vok_MemoryFile kBig(aubData, 6, FS_READACCESS | FS_BIGENDIAN);
    // Big-endian reads 0x12, 0x34 as 0x1234 and the next four bytes as 0x56789ABC.
    EXPECT_EQ(kBig.Read16i(), 0x1234);
    EXPECT_EQ(kBig.Read32i(), 0x56789ABCu);

    Vok_MemoryFile kLittle(aubData, 6, FS_READACCESS);
    EXPECT_EQ(kLittle.Read16i(), 0x3412);
    EXPECT_EQ(kLittle.Read32i(), 0xBC9A7856u);

    // Switching the order later.
    kLittle.Reset();
    // The order can change between reads. After the big-endian 0x1234, the little-endian read of
    // 0x56, 0x78 gives 0x7856.
    kLittle.SetEndian(FS_BIGENDIAN);
    EXPECT_EQ(kLittle.Read16i(), 0x1234);
    kLittle.SetEndian(FS_LITTLEENDIAN);
    EXPECT_EQ(kLittle.Read16i(), 0x7856);
    // Neither bit: the file is marked little-endian, the swapping stays.
    kBig.Reset();
    kBig.SetEndian(0);
    EXPECT_EQ(kBig.Read16i(), 0x1234);

    // A failed read gives 0.
    EXPECT_EQ(kBig.Read32i(), 0x56789ABCu);
    // All 6 bytes are consumed here, so this read fails and reports ERR_ENDOFFILE.
    EXPECT_EQ(kBig.Read8i(), 0);
    EXPECT_EQ(kBig.GetError(), ERR_ENDOFFILE);
}

TEST(Vok_MemoryFile, WritesSwapInTheBlockAndLeaveTheCallersValues)
{
    Vok_UByte aubBlock[6] = {0};
    Vok_MemoryFile kFile(aubBlock, 6, FS_READACCESS | FS_WRITEACCESS | FS_BIGENDIAN);
    const Vok_UShort usValue = 0x1234;
    const Vok_UInt uiValue = 0x56789ABCu;
    // Counts are in bytes. The swap happens only in the block, and the checks below show the const
    // source values unchanged.
    EXPECT_EQ(kFile.Write16(&usValue, 1), 2u);
    EXPECT_EQ(kFile.Write32(&uiValue, 1), 4u);
    EXPECT_EQ(usValue, 0x1234);
    EXPECT_EQ(uiValue, 0x56789ABCu);
    const Vok_UByte aubExpected[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    EXPECT_EQ(0, memcmp(aubBlock, aubExpected, 6));
    // A write that fills the block reports ERR_ENDOFFILE, like a read.
    EXPECT_EQ(kFile.GetError(), ERR_ENDOFFILE);

    // Read back through the same file.
    kFile.Reset();
    EXPECT_EQ(kFile.Read16i(), 0x1234);
    EXPECT_EQ(kFile.Read32i(), 0x56789ABCu);

    Vok_UByte aubLittle[2] = {0};
    // Without FS_BIGENDIAN the low byte 0x34 is stored first.
    Vok_MemoryFile kLittle(aubLittle, 2, FS_WRITEACCESS);
    EXPECT_EQ(kLittle.Write16(&usValue, 1), 2u);
    EXPECT_EQ(aubLittle[0], 0x34);
    EXPECT_EQ(aubLittle[1], 0x12);
}

TEST(Vok_MemoryFile, AWriteThatDoesNotFitWritesNothing)
{
    Vok_UByte aubBlock[6] = {1, 2, 3, 4, 0x55, 0x55};
    // The file covers only 4 of the 6 bytes, so the two trailing 0x55 bytes show any write past
    // its end.
    Vok_MemoryFile kFile(aubBlock, 4, FS_WRITEACCESS | FS_BIGENDIAN);
    const Vok_UByte aubNew[3] = {9, 9, 9};
    ASSERT_TRUE(kFile.Seek(2, 0));
    // Writing 3 bytes at position 2 would need 5 of 4 bytes. Unlike a read, the whole write is
    // refused: 0 bytes, position unchanged, ERR_NOSPACE.
    EXPECT_EQ(kFile.Write8(aubNew, 3), 0u);
    EXPECT_EQ(kFile.GetError(), ERR_NOSPACE);
    EXPECT_EQ(kFile.GetPosition(), 2u);

    // Counts whose byte size wraps around 32 bits are refused as well.
    const Vok_UShort ausValues[2] = {0x0909, 0x0909};
    // The byte size wraps to 2, which would fit the 2 free bytes, but the write is still refused.
    EXPECT_EQ(kFile.Write16(ausValues, 0x80000001u), 0u);
    EXPECT_EQ(kFile.GetError(), ERR_NOSPACE);
    const Vok_UInt auiValues[1] = {0x09090909u};
    EXPECT_EQ(kFile.Write32(auiValues, 0x40000001u), 0u);

    const Vok_UByte aubExpected[6] = {1, 2, 3, 4, 0x55, 0x55};
    EXPECT_EQ(0, memcmp(aubBlock, aubExpected, 6));

    // At the end nothing more goes in.
    ASSERT_TRUE(kFile.Seek(0, 2));
    // At the end itself the error is ERR_ENDOFFILE rather than ERR_NOSPACE.
    EXPECT_EQ(kFile.Write8i(7), 0u);
    EXPECT_EQ(kFile.GetError(), ERR_ENDOFFILE);
    EXPECT_EQ(aubBlock[4], 0x55);
}

TEST(Vok_MemoryFile, AccessBitsAreEnforced)
{
    Vok_UByte aubBlock[4] = {1, 2, 3, 4};
    Vok_MemoryFile kWriteOnly(aubBlock, 4, FS_WRITEACCESS);
    Vok_UByte ubValue = 0;
    // A write-only file refuses reads with ERR_NOREADACCESS.
    EXPECT_EQ(kWriteOnly.Read8(&ubValue, 1), 0u);
    EXPECT_EQ(kWriteOnly.GetError(), ERR_NOREADACCESS);

    // A ROM file refuses writes with ERR_NOWRITEACCESS, and the block keeps its bytes.
    Vok_ROMFile kROM(aubBlock, 4);
    EXPECT_EQ(kROM.Write8i(9), 0u);
    EXPECT_EQ(kROM.GetError(), ERR_NOWRITEACCESS);
    const Vok_UShort usValue = 0x0909;
    EXPECT_EQ(kROM.Write16(&usValue, 1), 0u);
    EXPECT_EQ(aubBlock[0], 1);
}

TEST(Vok_MemoryFile, AFileThatCannotOpenRefusesEveryOperation)
{
    Vok_UByte aubBlock[4] = {1, 2, 3, 4};
    // A size of 0, a null block or no access bit each leave the file closed.
    Vok_MemoryFile kNoSize(aubBlock, 0, FS_READACCESS);
    Vok_MemoryFile kNoData(nullptr, 4, FS_READACCESS);
    Vok_MemoryFile kNoAccess(aubBlock, 4, FS_BIGENDIAN);
    Vok_ROMFile kNoROM(nullptr, 4);
    Vok_File* apkFiles[] = {&kNoSize, &kNoData, &kNoAccess, &kNoROM};
    for (Vok_File* pkFile : apkFiles)
    {
        EXPECT_FALSE(pkFile->IsOpen());
        EXPECT_EQ(pkFile->GetError(), ERR_NOTOPEN);
        // Choosing a byte order does not open it.
        pkFile->SetEndian(FS_BIGENDIAN);
        EXPECT_FALSE(pkFile->IsOpen());

        Vok_UByte ubValue = 0;
        EXPECT_EQ(pkFile->Read8(&ubValue, 1), 0u);
        EXPECT_EQ(pkFile->Write8i(1), 0u);
        EXPECT_EQ(pkFile->Read32i(), 0u);
        EXPECT_FALSE(pkFile->Seek(0, 0));
        // Reset fails like Seek on a closed file.
        EXPECT_FALSE(pkFile->Reset());
        EXPECT_EQ(pkFile->GetFilesize(), 0u);
        EXPECT_EQ(pkFile->GetPosition(), 0u);
        EXPECT_EQ(pkFile->GetRemainingBytes(), 0u);
        EXPECT_EQ(pkFile->GetConstantData(), nullptr);
        char acLine[4] = "xyz";
        EXPECT_EQ(pkFile->ReadString(acLine, 4), 0u);
        // Even on a closed file, ReadString writes the terminator at acLine[0] and returns 0.
        EXPECT_EQ(acLine[0], 0);
        EXPECT_EQ(pkFile->GetError(), ERR_NOTOPEN);
    }
    EXPECT_EQ(aubBlock[0], 1);
}

TEST(Vok_ROMFile, HandsOutItsBlockWhateverThePosition)
{
    const Vok_UByte aubData[3] = {5, 6, 7};
    Vok_ROMFile kROM(aubData, 3);
    // The pointer is the block's start whatever the position. A plain memory file returns nullptr.
    EXPECT_EQ(kROM.GetConstantData(), aubData);
    EXPECT_EQ(kROM.Read8i(), 5);
    EXPECT_EQ(kROM.GetConstantData(), aubData);
    EXPECT_EQ(kROM.GetFilesize(), 3u);

    Vok_UByte aubBlock[3] = {5, 6, 7};
    Vok_MemoryFile kMemory(aubBlock, 3, FS_READACCESS);
    EXPECT_EQ(kMemory.GetConstantData(), nullptr);
}

TEST(Vok_File, ReadStringSplitsLinesAndKeepsTheRest)
{
    struct Case
    {
        std::string kData;
        Vok_UInt uiLen;
        std::vector<std::string> akLines;  // successive calls
        Vok_UInt uiRestAt;                 // position after the calls
    };
    // A line ends at '\r', '\n', a pair of them or a NUL. The line end is consumed but the next
    // line is not: "ab\rc" stops at 3. A length of 3 holds 2 characters and the terminator. If the
    // buffer fills right before a line end, the next call skips it, so "ab\ncd" with length 3
    // gives "ab" then "cd", not an empty line.
    const Case akCases[] = {
        {"ab\r\nc", 16, {"ab"}, 4},
        {"ab\rc", 16, {"ab"}, 3},
        {"ab\n\rc", 16, {"ab"}, 4},
        {"ab\nc", 16, {"ab", "c"}, 4},
        {std::string("abc\0d", 5), 16, {"abc", "d"}, 5},
        // A line end straight after a NUL is the next (empty) line.
        {std::string("a\0\nb", 4), 16, {"a", "", "b"}, 4},
        // Two line ends of a kind merge into one.
        {"a\r\rb", 16, {"a", "b"}, 4},
        // The last line needs no line end after it.
        {"xy", 16, {"xy"}, 2},
        {"ab\ncd", 16, {"ab", "cd"}, 5},
        // A full buffer leaves the rest of the line for the next call.
        {"abcdef", 3, {"ab", "cd", "ef"}, 6},
        {"abc\nd", 3, {"ab", "c", "d"}, 5},
        {"ab\ncd", 3, {"ab", "cd"}, 5},
    };
    for (const Case& rkCase : akCases)
    {
        std::vector<Vok_UByte> kData = Bytes(rkCase.kData);
        Vok_MemoryFile kFile(kData.data(), static_cast<Vok_UInt>(kData.size()), FS_READACCESS);
        for (const std::string& rkLine : rkCase.akLines)
        {
            // One byte past uiLen is set to '#' to catch writes beyond the given length.
            std::vector<char> kBuffer(rkCase.uiLen + 1, '#');
            const Vok_UInt uiResult = kFile.ReadString(kBuffer.data(), rkCase.uiLen);
            // The result counts the terminator: "ab" gives 3.
            EXPECT_EQ(uiResult, rkLine.size() + 1) << '"' << rkLine << '"';
            EXPECT_EQ(std::string(kBuffer.data()), rkLine);
            EXPECT_EQ(kBuffer[rkCase.uiLen], '#') << "written past the length";
        }
        EXPECT_EQ(kFile.GetPosition(), rkCase.uiRestAt) << '"' << rkCase.kData << '"';
    }
}

TEST(Vok_File, ReadStringAtTheEndAndWithoutRoom)
{
    std::vector<Vok_UByte> kData = Bytes("ab");
    Vok_MemoryFile kFile(kData.data(), 2, FS_READACCESS);
    char acBuffer[4] = "zzz";
    // A length of 0 writes nothing, returns 0 and keeps the position.
    EXPECT_EQ(kFile.ReadString(acBuffer, 0), 0u);
    EXPECT_EQ(kFile.GetPosition(), 0u);
    EXPECT_EQ(acBuffer[0], 'z');

    ASSERT_TRUE(kFile.Seek(0, 2));
    // At the end, the call returns 1 and writes only the terminator, an empty line.
    EXPECT_EQ(kFile.ReadString(acBuffer, 4), 1u);
    EXPECT_EQ(acBuffer[0], 0);
}

TEST(Vok_PlatformFile, NeverOpensOnThisBoard)
{
    const Vok_UInt auiModes[] = {FS_READACCESS, FS_WRITEACCESS, FS_READACCESS | FS_WRITEACCESS | FS_BIGENDIAN, 0};
    for (Vok_UInt uiMode : auiModes)
    {
        // The file stays closed for every mode, including no access bits.
        Vok_PlatformFile kFile("StreamRuntimeConfig.xml", uiMode);
        EXPECT_FALSE(kFile.IsOpen());
        EXPECT_EQ(kFile.GetError(), ERR_NOTOPEN);
        Vok_UByte aubData[4] = {0};
        Vok_UShort ausData[2] = {0};
        Vok_UInt auiData[1] = {0};
        EXPECT_EQ(kFile.Read8(aubData, 4), 0u);
        EXPECT_EQ(kFile.Read16(ausData, 2), 0u);
        EXPECT_EQ(kFile.Read32(auiData, 1), 0u);
        EXPECT_EQ(kFile.Write8(aubData, 4), 0u);
        EXPECT_EQ(kFile.Write16(ausData, 2), 0u);
        EXPECT_EQ(kFile.Write32(auiData, 1), 0u);
        EXPECT_FALSE(kFile.Seek(0, 0));
        EXPECT_EQ(kFile.GetFilesize(), 0u);
        EXPECT_EQ(kFile.GetPosition(), 0u);
        EXPECT_EQ(kFile.GetRemainingBytes(), 0u);
        EXPECT_EQ(kFile.GetConstantData(), nullptr);
        EXPECT_EQ(kFile.GetError(), ERR_NOTOPEN);
    }
}

TEST(Vok_PlatformFileIO, EveryFunctionFails)
{
    int iDummy = 0;
    // iDummy only gives each call a non-null handle. Every function reports failure with nullptr,
    // false or 0.
    EXPECT_EQ(Vok_PlatformFileIO::Vok_PlatformFOpen("a", "rb"), nullptr);
    Vok_PlatformFileIO::Vok_PlatformFClose(&iDummy);
    EXPECT_FALSE(Vok_PlatformFileIO::Vok_PlatformFSeek(&iDummy, 0, 0));
    EXPECT_EQ(Vok_PlatformFileIO::Vok_PlatformFTell(&iDummy), 0u);
    EXPECT_EQ(Vok_PlatformFileIO::Vok_PlatformFWrite(&iDummy, &iDummy, 4), 0u);
    EXPECT_EQ(Vok_PlatformFileIO::Vok_PlatformFRead(&iDummy, &iDummy, 4), 0u);
    EXPECT_FALSE(Vok_PlatformFileIO::Vok_PlatformFindClose(&iDummy));
}
